#pragma once
// The section view: a to-scale picture of the cross-section with its half axes, the
// outline, the fire-reduced outline and the bars of one of the two layouts. Drawn the
// same for the main window and for anything that copies its picture.

#include "analysis/section/section_geometry.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class QPaintDevice;
class QPainter;

namespace zw {

class Canvas;

// Where the section lands in an image of a given size: the world window from -R to R
// in both directions, mapped with 5 pixels to spare on each side.
struct SectionMapping {
    double scale = 0;         // s, pixels per metre (the smaller of the two directions)
    std::int64_t originX = 0; // ox, column of the centre
    std::int64_t originY = 0; // oy, the centre's row is height - oy
    int height = 0;           // H of the image

    SectionMapping(double R, int width, int imageHeight);
    std::int64_t column(long double x) const; // x in metres, to the right
    std::int64_t row(long double y) const;    // y in metres, upward; row 0 at the top
};

// Paints the whole picture on the canvas (its size is W × H): white background, grey
// half axes "x" and "y", black outline of radius R, a bored pile's design outline dotted
// black for 0 < Rd < R, a red outline of radius Rf only for 0 < Rf < R, and the n bars,
// green for layout A or blue for layout B. The geometry comes from sectionGeometry() (and
// boredPileGeometry()); any cover correction has been applied by the caller.
// No input stops the drawing.
void paintSection(Canvas &canvas, const SectionGeometry &geometry, bool layoutB);
// The same on the whole device, one logical pixel a unit: on an image made for a screen
// of another pixel ratio, the same picture at its resolution.
void paintSection(QPaintDevice &device, const SectionGeometry &geometry, bool layoutB);

// What a dimensioned drawing writes, each text as its caller formats the numbers.
struct SectionDimensions {
    QString diameter;     // "D = 0,6 m", under the section
    QString cover;        // "a = 0,06 m", the outline to the centre of bar 0
    QString clearCover;   // "c = 50 mm", the outline to the face of bar 0
    QString bars;         // "10 × φ20", at the bar on the right
    QString spacing;      // "s = 128 mm", the clear distance between two neighbouring bars
    QString fireDiameter; // "Dfi = 0,5 m" at the reduced outline; empty: none is marked
};

// The section view as paintSection draws it, in a square at the left of a surface of `size`
// units of the painter (which may be scaled and moved), dimensioned: the diameter under it,
// and in a column to its right the other texts, each joined by a thin grey line to what it
// measures, marked in black. Returns the square's box.
QRect paintDimensionedSection(QPainter &painter, QSize size, const SectionGeometry &geometry, bool layoutB,
                              const SectionDimensions &dimensions);

} // namespace zw
