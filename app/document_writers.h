#pragma once
// The chart files and the report as the command line writes them. They are drawn with the
// GUI part of Qt, which a run without a chart or report never loads: the drawing lives in
// a plug-in that the command line loads only for a run that asks for one.

#include "analysis/section/chart_value.h"
#include "files/chart_format.h"
#include "files/report_value.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QtPlugin>

#include <memory>

namespace zw {

class DocumentWriters {
public:
    virtual ~DocumentWriters() = default;
    // The application object the drawing needs (its texts need fonts, which need the GUI
    // part); it never opens a window.
    virtual std::unique_ptr<QCoreApplication> application(int &argc, char **argv) = 0;
    virtual QByteArray chartFile(ChartFormat format, QSize size, const ChartValue &value) = 0;
    virtual QByteArray report(const ReportValue &value, const ReportRequest &request) = 0;
};

// The plug-in's file, from the command line's own place: the same relative path in the
// build tree as in the installed tree. Throws FileError naming the file when it cannot
// be loaded.
DocumentWriters &loadDocumentWriters();

} // namespace zw

#define ZW_DOCUMENT_WRITERS_IID "org.zerwinta.DocumentWriters/1"
Q_DECLARE_INTERFACE(zw::DocumentWriters, ZW_DOCUMENT_WRITERS_IID)
