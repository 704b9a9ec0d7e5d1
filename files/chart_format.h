#pragma once
// The formats a chart file may have, told by the file name's suffix.

#include <QString>

#include <optional>

namespace zw {

enum class ChartFormat { Png, Svg, Pdf };

// The format a file name's suffix stands for (.png, .svg, .pdf, in any case); nothing
// for any other name.
std::optional<ChartFormat> chartFormatOf(const QString &fileName);

// The suffix of a format, without the dot.
QString chartSuffix(ChartFormat format);

} // namespace zw
