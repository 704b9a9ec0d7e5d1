#pragma once
// The formats a chart file may have, told by the file name's suffix.

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace zw {

// The chart's title in Polish and English: the caption of the main window and the chart
// window (the first row of the caption table) and, translated, the title a chart file carries.
inline constexpr const char *kChartTitlePl = "Krzywa interakcji N-M, przekrój kołowy";
inline constexpr const char *kChartTitleEn = QT_TRANSLATE_NOOP("zw::ChartFiles",
                                                               "N-M interaction curve, circular section");

enum class ChartFormat { Png, Svg, Pdf };

// The format a file name's suffix stands for (.png, .svg, .pdf, in any case); nothing
// for any other name.
std::optional<ChartFormat> chartFormatOf(const QString &fileName);

// The suffix of a format, without the dot.
QString chartSuffix(ChartFormat format);

} // namespace zw
