#pragma once
// The user's settings for a test in a folder of their own, empty at first: nothing the
// person running the tests chose counts, and nothing a test chooses stays. The
// organisation's name is the program's, as the program sets it.

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

struct IsolatedSettings {
    IsolatedSettings()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zerwinta"));
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, dir.path());
    }

    QTemporaryDir dir;
};
