#include "platform/qt/error_reporter.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <exception>
#include <new>

namespace zw {
namespace {

ErrorReporter &installedReporter()
{
    static ErrorReporter reporter;
    return reporter;
}

QString currentExceptionMessage()
{
    try {
        throw;
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Out of memory");
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("zw::ErrorReporter", "Unknown error");
    }
}

} // namespace

void setErrorReporter(ErrorReporter reporter)
{
    installedReporter() = std::move(reporter);
}

void reportCurrentException(QObject *sender) noexcept
{
    try {
        const QString message = currentExceptionMessage();
        if (const ErrorReporter &reporter = installedReporter())
            reporter(sender, message);
        else
            qCritical("%s", qUtf8Printable(message));
    } catch (...) {
        // The reporter itself failed (e.g. no memory left for the message box): the
        // diagnostic output is all that is left, and the event loop must go on.
        qCritical("error while reporting an error");
    }
}

} // namespace zw
