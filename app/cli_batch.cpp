#include "app/cli_batch.h"
#include "app/cli_messages.h"

#include "files/file_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

#include <cstdio>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace zw::cli {

QString batchOutputPath(const QString &outDir, const QString &input, const QString &ending)
{
    return QDir(outDir).filePath(QFileInfo(input).completeBaseName() + ending);
}

QString outputClash(const QString &outDir, const QStringList &inputs, const QStringList &endings)
{
    QHash<QString, QString> owner; // absolute file -> the input it belongs to
    for (const QString &input : inputs)
        owner.insert(QFileInfo(input).absoluteFilePath(), input);
    for (const QString &input : inputs)
        for (const QString &ending : endings) {
            const QString output = QFileInfo(batchOutputPath(outDir, input, ending)).absoluteFilePath();
            const auto taken = owner.constFind(output);
            if (taken == owner.constEnd()) {
                owner.insert(output, input);
                continue;
            }
            if (QFileInfo(*taken).absoluteFilePath() == output)
                return "--batch: the output " + QDir::toNativeSeparators(output) + " of " + input
                       + " would replace the input " + *taken;
            return "--batch: " + *taken + " and " + input + " would both write " + QDir::toNativeSeparators(output);
        }
    return {};
}

bool computeEach(const QStringList &inputs, const QString &outDir,
                 const std::function<std::unique_ptr<FileSet>(const QString &, SharedSync &)> &compute)
{
    // Outputs wait on the disk for their group's sync; a group keeps few of them waiting
    // at any time, should the run be stopped.
    constexpr qsizetype kSetsPerSync = 64;
    bool allDone = true;
    const auto failed = [&](const QString &input, const std::exception &e) {
        std::string message = e.what();
        const std::string label = fileLabel(input);
        if (message.find(label) == std::string::npos)
            message = label + ": " + message;
        tell(message);
        allDone = false;
    };
    for (qsizetype first = 0; first < inputs.size(); first += kSetsPerSync) {
        SharedSync shared(outDir);
        std::vector<std::pair<QString, std::unique_ptr<FileSet>>> written;
        for (const QString &input : inputs.mid(first, kSetsPerSync)) {
            try {
                written.emplace_back(input, compute(input, shared));
            } catch (const std::exception &e) {
                failed(input, e);
            }
        }
        for (auto &[input, files] : written) {
            try {
                files->commit();
            } catch (const std::exception &e) {
                failed(input, e);
            }
        }
    }
    return allDone;
}

int computeInWorkers(const QStringList &inputs, const QStringList &arguments, int workers)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    std::vector<QStringList> shares;
    const qsizetype count = inputs.size();
    for (qsizetype k = 0; k < workers; ++k) {
        const qsizetype first = count * k / workers, last = count * (k + 1) / workers;
        shares.push_back(inputs.mid(first, last - first));
        auto process = std::make_unique<QProcess>();
        process->start(QCoreApplication::applicationFilePath(), QStringList(arguments) << "--" << shares.back());
        processes.push_back(std::move(process));
    }
    bool allDone = true, allHold = true;
    for (std::size_t k = 0; k < processes.size(); ++k) {
        QProcess &process = *processes[k];
        const bool finished = process.waitForFinished(-1);
        const QByteArray messages = process.readAllStandardError();
        std::fwrite(messages.constData(), 1, static_cast<std::size_t>(messages.size()), stderr);
        const bool normal = finished && process.exitStatus() == QProcess::NormalExit;
        if (normal && (process.exitCode() == 0 || process.exitCode() == kExitCaseFails)) {
            allHold = allHold && process.exitCode() == 0;
            continue;
        }
        allDone = false;
        if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != kExitFailure)
            tell("the computation of " + shares[k].join(", ").toStdString() + " ended abnormally ("
                 + process.errorString().toStdString() + "); outputs of these inputs may be missing");
    }
    std::fflush(stderr);
    return !allDone ? kExitFailure : allHold ? 0 : kExitCaseFails;
}

} // namespace zw::cli
