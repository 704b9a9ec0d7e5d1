#pragma once
// Runs the built zerwinta-cli (ZERWINTA_CLI_PATH, defined for the tests that run it) as a
// user would, and keeps what it left: exit status, standard output and error.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace zw::test {

struct Run {
    int exitCode = -1; // -1 when the program did not end normally within two minutes
    QByteArray out;
    QString err;
};

inline Run runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(ZERWINTA_CLI_PATH, arguments);
    Run run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace zw::test
