/*
 * Keeps the suffix spellings in one switch, which the lookup by file name also goes through, so
 * both directions agree.
 */
#include "files/chart_format.h"

#include <QFileInfo>

namespace zw {

std::optional<ChartFormat> chartFormatOf(const QString &fileName)
{
    // Just the part after the last dot counts: "a.svg.PNG" gives "png".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (ChartFormat format : {ChartFormat::Png, ChartFormat::Svg, ChartFormat::Pdf})
        if (suffix == chartSuffix(format))
            return format;
    return std::nullopt;
}

QString chartSuffix(ChartFormat format)
{
    switch (format) {
    case ChartFormat::Png:
        return QStringLiteral("png");
    case ChartFormat::Svg:
        return QStringLiteral("svg");
    case ChartFormat::Pdf:
        return QStringLiteral("pdf");
    }
    return {};
}

} // namespace zw
