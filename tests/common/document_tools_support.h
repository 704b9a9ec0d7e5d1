#pragma once
// Reading the drawings and documents the program writes with tools of their own: an XML
// parser for SVG, the poppler tools for PDF.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStack>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <optional>

namespace zw::test {

// The ends of every polyline and path segment of an SVG drawn with the stroke colour
// (as "#rrggbb"), the stroke inherited from enclosing groups. Nothing when the file is
// not well-formed XML.
inline std::optional<QSet<QPoint>> svgStrokePoints(const QByteArray &svg, const QString &stroke)
{
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    QXmlStreamReader reader(svg);
    QStack<QString> strokes;
    strokes.push(QStringLiteral("none"));
    QSet<QPoint> points;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            strokes.pop();
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const auto attributes = reader.attributes();
        strokes.push(attributes.hasAttribute("stroke") ? attributes.value("stroke").toString() : strokes.top());
        QString coordinates;
        if (reader.name() == QLatin1String("polyline"))
            coordinates = attributes.value("points").toString();
        else if (reader.name() == QLatin1String("path"))
            coordinates = attributes.value("d").toString();
        if (coordinates.isEmpty() || strokes.top() != stroke)
            continue;
        QList<double> values;
        for (const auto &match : number.globalMatch(coordinates))
            values << match.captured().toDouble();
        for (qsizetype i = 0; i + 1 < values.size(); i += 2)
            points.insert(QPointF(values[i], values[i + 1]).toPoint());
    }
    if (reader.hasError())
        return std::nullopt;
    return points;
}

// The output of a tool, or nothing when it cannot be run or fails.
inline std::optional<QByteArray> toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The text of a PDF as pdftotext reads it, in reading order.
inline QString pdfText(const QString &pdf)
{
    return QString::fromUtf8(toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(""));
}

// The number of raster images a PDF holds, as pdfimages lists them (-1 on failure).
inline int pdfImageCount(const QString &pdf)
{
    const auto list = toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // Two header lines, then one line per image.
    return list ? static_cast<int>(list->trimmed().split('\n').size()) - 2 : -1;
}

// A page of a PDF rendered by pdftoppm at the resolution (a null image on failure).
inline QImage pdfPage(const QString &pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    if (!toolOutput(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                     QStringLiteral("-l"), number, QStringLiteral("-singlefile"), pdf, prefix}))
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace zw::test
