#pragma once
// The drawing surface the pictures are painted on: the toolkit's canvas calls over a
// QPainter on any paint device (an image, an SVG generator, a PDF writer, a printer),
// without antialiasing (lines, shapes and text) so that every pixel of an image is where
// it is put. On a vector device the same calls become lines and texts.
//
// Pixel rule, the same for every primitive: a box or a line given by two corners covers
// the pixels from the first corner up to, but not including, the second one. So
// fillRect(0, 0, W, H) fills a W × H image exactly, lineTo(x, y) leaves the end pixel
// (x, y) undrawn, and an ellipse in the box (x1, y1)–(x2, y2) touches columns x1 … x2 − 1
// and rows y1 … y2 − 1. Coordinates far outside the image are clipped in 64 bits, so a
// line to a distant point keeps its slope across the image.
//
// A pen of width 2 adds the row above a horizontal line and the column left of a
// vertical one. A dotted pen draws one pixel in three, starting with the first. With a
// solid brush the gaps of a dotted line and the background of a text are filled with
// the brush colour; with a clear brush they stay transparent.
//
// Text is black DejaVu Sans unless set otherwise; a font size in points is taken at
// 96 dots per inch (10 points are 13 pixels), whatever the screen.
//
// On an image made for a screen of pixel ratio r (QImage::setDevicePixelRatio) the units
// are logical pixels of r × r image pixels each: the picture keeps its layout and the rule
// above, with "pixel" read as "unit", while lines, outlines and texts are drawn at the
// image's full resolution. Pens are a whole number of image pixels wide (at least one),
// so that every line of a width looks the same.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace zw {

enum class PenStyle { Solid, Dot };
enum class BrushStyle { Solid, Clear };

class Canvas {
public:
    // Paints on the whole device, one logical pixel a unit (one device pixel but on an
    // image made for a screen of another pixel ratio).
    explicit Canvas(QPaintDevice &device);
    // Paints with a painter that is already active (and may be scaled and moved, e.g. to
    // a box on a report page) on a surface of `size` units.
    Canvas(QPainter &painter, QSize size);

    int width() const;
    int height() const;

    // A width below 1 counts as 1.
    void setPen(const QColor &colour, int width, PenStyle style = PenStyle::Solid);
    void setBrush(const QColor &colour, BrushStyle style = BrushStyle::Solid);
    void setBrushStyle(BrushStyle style);
    void setFontSize(int points);
    void setFontColour(const QColor &colour);

    // Fills the box with the brush colour (no outline), whatever the brush style.
    void fillRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void moveTo(std::int64_t x, std::int64_t y);
    // A line with the pen from the current position; the end becomes the current position.
    void lineTo(std::int64_t x, std::int64_t y);
    // The ellipse inscribed in the box: outline with the pen, inside with the brush.
    void ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // Text with its top-left corner at (x, y); with a solid brush its background (the
    // text's advance by the font's height) is filled with the brush colour, with a clear
    // brush it is transparent.
    void textOut(std::int64_t x, std::int64_t y, const QString &text);
    // The advance of the text in the current font, in pixels.
    int textWidth(const QString &text) const;
    // The font's height: the height of the box textOut fills behind a text.
    int textHeight() const;

private:
    void applyPen(Qt::PenCapStyle cap, double dashOffset = 0);
    // The pen's width in units, rounded to whole image pixels at the screen's ratio.
    double sharpPenWidth() const;
    // A line at the screen's resolution: the clipped part of (x0, y0)–(x1, y1) covering
    // along its main axis the units from the start up to, not including, the end.
    void sharpLine(long double x0, long double y0, long double x1, long double y1, const QLineF &clipped,
                   long double skipped, bool joint);

    void setUp();

    std::optional<QPainter> ownPainter_;
    QPainter &painter_;
    QSize size_;
    // Image pixels a unit, for an image made for a screen; 1 paints as the device has it.
    qreal ratio_ = 1;
    QColor penColour_ = Qt::black;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColour_ = Qt::white;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QFont font_;
    QColor fontColour_ = Qt::black;
    std::int64_t penX_ = 0;
    std::int64_t penY_ = 0;
    bool continued_ = false; // the current position is the end of a line
};

} // namespace zw
