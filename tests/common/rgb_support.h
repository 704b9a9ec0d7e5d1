#pragma once
// The colours the pictures must show, as the toolkit names them, for pixel checks.

#include <QRgb>

namespace zw::test {

inline const QRgb kWhite = qRgb(255, 255, 255);
inline const QRgb kBlack = qRgb(0, 0, 0);
inline const QRgb kGray = qRgb(128, 128, 128);
inline const QRgb kGreen = qRgb(0, 128, 0);
inline const QRgb kBlue = qRgb(0, 0, 255);
inline const QRgb kRed = qRgb(255, 0, 0);

} // namespace zw::test
