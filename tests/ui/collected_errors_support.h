#pragma once
// Collects the messages of failures that reach the error guard, instead of showing them.
// Installed for as long as it lives.

#include "platform/qt/error_reporter.h"

#include <QStringList>

class CollectedErrors {
public:
    CollectedErrors()
    {
        zw::setErrorReporter([this](QObject *, const QString &message) { messages.append(message); });
    }
    ~CollectedErrors() { zw::setErrorReporter({}); }
    CollectedErrors(const CollectedErrors &) = delete;
    CollectedErrors &operator=(const CollectedErrors &) = delete;

    QStringList messages;
};
