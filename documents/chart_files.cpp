/*
 * Turns an interaction chart into the bytes of a PNG, SVG or PDF file and saves them under a name
 * whose suffix picks the format. Each format is composed in memory by its own helper, and the
 * finished bytes are then handed on to be written. PNG encodes a rendered image, while SVG and PDF
 * run the same paintChart on a vector device with a fresh ChartScale.
 */
#include "documents/chart_files.h"

#include "files/file_access.h"
#include "painting/chart_painting.h"
#include "platform/numbers/errors.h"
#include "platform/qt/canvas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace zw {

namespace {

constexpr int kScreenDpi = 96;

QByteArray pngContents(QSize size, const ChartValue &value)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!renderChart(size, value).save(&buffer, "PNG"))
        throw FileError(QCoreApplication::translate("zw::ChartFiles", "Cannot encode the chart as PNG").toStdString());
    return bytes;
}

QByteArray svgContents(QSize size, const ChartValue &value)
{
    QByteArray bytes;
    // Not opened here: the SVG generator opens a closed device itself when painting begins.
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // With the view box equal to the size, one SVG unit is one chart pixel.
    generator.setViewBox(QRect(QPoint(), size));
    generator.setResolution(kScreenDpi);
    generator.setTitle(QCoreApplication::translate("zw::ChartFiles", kChartTitleEn));
    ChartScale scale;
    paintChart(generator, scale, value);
    return bytes;
}

QByteArray pdfContents(QSize size, const ChartValue &value)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter, then the writer, before bytes is returned; the PDF is
        // completed only when painting ends.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Zerwinta"));
        writer.setTitle(QCoreApplication::translate("zw::ChartFiles", kChartTitleEn));
        // Pixels over 96 give inches: a 960 × 480 chart gets a page of 10 × 5 inches, without
        // margins.
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(size) / kScreenDpi, QPageSize::Inch), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        // One pixel of the window becomes 1/96 inch; the page is the picture.
        painter.scale(static_cast<double>(writer.width()) / size.width(),
                      static_cast<double>(writer.height()) / size.height());
        Canvas canvas(painter, size);
        ChartScale scale;
        paintChart(canvas, scale, value);
    }
    return bytes;
}

} // namespace

QByteArray chartFileContents(ChartFormat format, QSize size, const ChartValue &value)
{
    switch (format) {
    case ChartFormat::Png:
        return pngContents(size, value);
    case ChartFormat::Svg:
        return svgContents(size, value);
    case ChartFormat::Pdf:
        return pdfContents(size, value);
    }
    return {};
}

void writeChartFile(const QString &fileName, QSize size, const ChartValue &value)
{
    const auto format = chartFormatOf(fileName);
    if (!format)
        throw FileError(QCoreApplication::translate("zw::ChartFiles", "%1: the chart is written as .png, .svg or .pdf; "
                                                                      "the file name ends in none of them")
                            .arg(QString::fromStdString(fileLabel(fileName)))
                            .toStdString());
    // The contents are complete before saving starts, so a failed PNG encoding throws with the
    // target file untouched.
    saveFileContents(fileName, chartFileContents(*format, size, value));
}

} // namespace zw
