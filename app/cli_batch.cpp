#include "app/cli_batch.h"
#include "app/cli_messages.h"

#include "files/file_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zw::cli {

QString batchOutputPath(const QString &outDir, const QString &input, const QString &ending)
{
    return QDir(outDir).filePath(QFileInfo(input).completeBaseName() + ending);
}

namespace {

// The file a path names as the system finds it, links followed: its device and inode
// where it exists, else its canonical folder (or, with none, its clean absolute folder)
// and its name; empty for a character device (/dev/null, a terminal), which any number
// of outputs may share.
QString fileIdentity(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return S_ISCHR(status.st_mode) ? QString()
                                       : QString::number(status.st_dev) + ':' + QString::number(status.st_ino);
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? QDir::cleanPath(file.absolutePath()) : folder) + '/' + file.fileName();
}

QString label(const QString &path)
{
    return QString::fromStdString(fileLabel(path));
}

} // namespace

QString outputClash(const QList<NamedFile> &reads, const QList<NamedFile> &outputs)
{
    struct Use {
        const NamedFile *file;
        bool read;
    };
    QHash<QString, Use> taken; // the file's identity -> its first use
    for (const NamedFile &read : reads)
        taken.insert(fileIdentity(read.path), {&read, true});
    for (const NamedFile &output : outputs) {
        const QString identity = fileIdentity(output.path);
        if (identity.isEmpty())
            continue;
        const auto use = taken.constFind(identity);
        if (use == taken.constEnd())
            taken.insert(identity, {&output, false});
        else if (use->read)
            return QCoreApplication::translate("CommandLine", "%1: the output %2 would replace %3")
                .arg(output.name, label(output.path), use->file->name);
        else
            return QCoreApplication::translate("CommandLine", "%1 and %2 would both write %3")
                .arg(use->file->name, output.name, label(output.path));
    }
    return {};
}

QString unwritableFolder(const QString &folder, const QStringList &targets)
{
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
        return {};
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    for (const QString &target : targets)
        if (const QFileInfo file(target); !file.isFile() || !file.isWritable())
            return QCoreApplication::translate("CommandLine", "Cannot write in the folder %1: %2")
                .arg(label(folder), why);
    return {};
}

std::uint64_t batchMemoryBudget()
{
    QFile meminfo("/proc/meminfo");
    if (meminfo.open(QIODevice::ReadOnly))
        for (QByteArray line = meminfo.readLine(); !line.isEmpty(); line = meminfo.readLine())
            if (line.startsWith("MemAvailable:"))
                return line.mid(13).trimmed().split(' ').value(0).toULongLong() * 1024 / 2;
    return std::uint64_t(::sysconf(_SC_AVPHYS_PAGES)) * std::uint64_t(::sysconf(_SC_PAGESIZE)) / 2;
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
    const pid_t parent = ::getpid();
    for (qsizetype k = 0; k < workers; ++k) {
        const qsizetype first = count * k / workers, last = count * (k + 1) / workers;
        shares.push_back(inputs.mid(first, last - first));
        auto process = std::make_unique<QProcess>();
        process->setChildProcessModifier([parent] {
            // A worker dies with the batch, however the batch ends (a kill -9 too), and a
            // write to a pipe whose reader is gone fails with an error, not a signal.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(kExitFailure);
            ::signal(SIGPIPE, SIG_IGN);
        });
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
            tell(QCoreApplication::translate("CommandLine", "the computation of %1 ended abnormally (%2); outputs of "
                                                            "these inputs may be missing")
                     .arg(shares[k].join(", "), process.errorString())
                     .toStdString());
    }
    std::fflush(stderr);
    return !allDone ? kExitFailure : allHold ? 0 : kExitCaseFails;
}

} // namespace zw::cli
