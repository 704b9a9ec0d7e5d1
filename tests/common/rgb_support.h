#pragma once
// The colours the pictures must show, as the toolkit names them, for pixel checks.

#include <QImage>
#include <QRgb>

namespace zw::test {

inline const QRgb kWhite = qRgb(255, 255, 255);
inline const QRgb kBlack = qRgb(0, 0, 0);
inline const QRgb kGray = qRgb(128, 128, 128);
inline const QRgb kGreen = qRgb(0, 128, 0);
inline const QRgb kBlue = qRgb(0, 0, 255);
inline const QRgb kRed = qRgb(255, 0, 0);
inline const QRgb kYellow = qRgb(255, 255, 0);
// The load cases' markers: holding, failing.
inline const QRgb kHolds = qRgb(128, 0, 128);
inline const QRgb kFails = qRgb(255, 140, 0);
// A case's fire point, hollow.
inline const QRgb kFirePoint = qRgb(176, 0, 0);

// How many pixels of the image have the colour.
inline int countPixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace zw::test
