#pragma once
// The interaction chart: axes, dotted grid with its values, the curves of the two bar
// layouts, the fire curves, the design point and the load cases' markers, painted from
// a ChartValue on any paint device. The chart window, the printout, the chart files, the report and the batch tool
// all draw through paintChart, so they show the same drawing for the same value and size.
//
// Model axes: M [kNm] to the right, N [kN] upward. Pixels: origin at the top-left
// corner, x to the right, y downward; W and H are the image's width and height.
//   column of M = Poczatek_X + rnd(M × Skala_X)
//   row of N    = rnd(H − N × Skala_Y) − Poczatek_Y
// rnd rounds halves to the even neighbour; a value it cannot round (too large, not a
// number) raises FloatingPointError, as does an overflowing scale.

#include "analysis/section/chart_value.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class QPaintDevice;

namespace zw {

class Canvas;

// The chart window's state fields: the drawn model range, the scales and the pixel
// origin, as the last repaint left them. The readout uses them between repaints.
struct ChartScale {
    std::int64_t Poczatek_X = 0; // column of M = 0
    std::int64_t Poczatek_Y = 0; // H minus the row of N = 0
    double M_Od = -1.0;          // kNm, left end of the drawn range
    double N_Od = -1.0;          // kN, bottom end
    double M_Do = 1.0;           // kNm, right end
    double N_Do = 1.0;           // kN, top end
    double Skala_X = 1.0;        // pixels per kNm
    double Skala_Y = 1.0;        // pixels per kN
};

// The creation values, which serve until the first repaint.
void Inicjuj_Skale(ChartScale &scale);

// The drawn range (the extremes M_Min … N_Max of the two normal curves widened by 3 % of
// their spans) mapped onto a W × H image with 5 pixels to spare on each side.
void Licz_Skale(ChartScale &scale, const ChartValue &value, int width, int height);

// The repaint (FormPaint): white background, the scale from the value's extremes, then
// the curves, grid and axes if current (with the fire curves if those are current too),
// and the design point if there is one, then over current curves the load cases'
// markers (the selected ones last) with their names, each clear of the axes' texts, the
// markers and the other names, set aside with a leader line where the place beside its
// marker is taken. Over current fire curves each case's fire point is marked too, hollow,
// and a legend in the bottom right corner tells the two kinds of marker apart. Curves
// integrated otherwise than over the grid's
// gross section are named in the top right corner (the value's note). Writes only `scale`
// and the drawing. A failure leaves what was drawn so far.
void paintChart(Canvas &canvas, ChartScale &scale, const ChartValue &value);
// The same on the whole device (an image, an SVG generator, …), one logical pixel a unit:
// on an image made for a screen of another pixel ratio, the same chart at its resolution.
void paintChart(QPaintDevice &device, ChartScale &scale, const ChartValue &value);

// A load case's label on its marker: its name (UTF-8), a longer one as its first seven
// characters and "…".
QString markerLabel(const std::string &name);

// The load case whose marker or fire point covers the pixel `point` of an image `height`
// pixels high painted with `scale`, the topmost where markers overlap; none over
// out-of-date curves.
std::optional<std::size_t> loadCaseAt(const ChartScale &scale, const ChartValue &value, int height, QPoint point);

// The selected load cases' markers alone, with the scale of the repaint that drew the
// chart. Over a chart painted with no case selected, they give the drawing paintChart
// gives with them selected: a selected marker covers its unselected self, and is drawn
// last either way.
void paintSelectedLoadCases(QPaintDevice &device, const ChartScale &scale, const ChartValue &value);

// The chart as the window would show it at this size.
QImage renderChart(QSize size, const ChartValue &value);

// The pointer readout " (M; N)" with "%8.3f" and the decimal comma, for the pixel (x, y)
// of an image `height` pixels high, with the scale of the last repaint.
QString chartReadout(const ChartScale &scale, int height, int x, int y);

} // namespace zw
