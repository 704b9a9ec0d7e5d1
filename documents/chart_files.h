#pragma once
// The interaction chart as a file: PNG (the pixels of the window at its size), SVG and
// PDF (the same drawing as lines and texts). The chart window's "Zapisz wykres…" and the
// batch tool's --chart write through here.

#include "analysis/section/chart_value.h"
#include "files/chart_format.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace zw {

// The whole file of the chart of `value` drawn at `size` (pixels; for SVG and PDF the
// picture's size at 96 dots per inch).
QByteArray chartFileContents(ChartFormat format, QSize size, const ChartValue &value);

// Writes the chart in the format of the file name's suffix, all or nothing. A name
// without one of the three suffixes throws FileError naming the file.
void writeChartFile(const QString &fileName, QSize size, const ChartValue &value);

} // namespace zw
