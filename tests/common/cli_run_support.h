#pragma once
// Runs the built zerwinta-cli (ZERWINTA_CLI_PATH, defined for the tests that run it) as a
// user would, and keeps what it left: exit status, standard output and error.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace zw::test {

struct Run {
    int exitCode = -1; // -1 when the program did not end normally within two minutes
    QByteArray out;
    QString err;
};

// `inChild`, when given, runs in the new process before the program.
inline Run runCli(const QStringList &arguments, const std::function<void()> &inChild = {})
{
    QProcess process;
    if (inChild)
        process.setChildProcessModifier(inChild);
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
