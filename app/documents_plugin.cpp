// The plug-in the command line loads to draw chart files and the report.

#include "app/document_writers.h"
#include "documents/chart_files.h"
#include "documents/report.h"

#include <QGuiApplication>
#include <QObject>

namespace {

// Passes the command line's drawing calls on to the chart and report functions and keeps no state.
// Qt creates the root instance, and Q_INTERFACES lets qobject_cast find zw::DocumentWriters in it.
// The argc and argv given to application() must outlive the object it returns.
class DocumentsPlugin : public QObject, public zw::DocumentWriters {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZW_DOCUMENT_WRITERS_IID)
    Q_INTERFACES(zw::DocumentWriters)

public:
    std::unique_ptr<QCoreApplication> application(int &argc, char **argv) override
    {
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    QByteArray chartFile(zw::ChartFormat format, QSize size, const zw::ChartValue &value) override
    {
        return zw::chartFileContents(format, size, value);
    }
    QByteArray report(const zw::ReportValue &value, const zw::ReportRequest &request) override
    {
        return zw::reportPdf(value, request);
    }
};

} // namespace

#include "documents_plugin.moc"
