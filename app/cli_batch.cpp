#include "app/cli_batch.h"
#include "app/cli_messages.h"

#include "analysis/parallel.h"
#include "files/file_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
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

namespace {

// One input's outcome: its outputs waiting to be committed, and its messages.
struct InputOutcome {
    std::unique_ptr<FileSet> files;
    std::string messages;
    bool failed = false;
    bool done = false; // computed, waiting to be committed
};

// The failure of an input, named in its message: that input's alone, its outputs not
// written, whatever the others do.
void fail(InputOutcome &outcome, const QString &input, const std::string &why)
{
    const std::string label = fileLabel(input);
    tell(why.find(label) == std::string::npos ? label + ": " + why : why);
    outcome.failed = true;
}

} // namespace

bool computeEach(const QStringList &inputs, const QString &outDir, int workers,
                 const std::function<std::unique_ptr<FileSet>(const QString &, SharedSync &)> &compute)
{
    // Computed sets wait on the disk for a sync, which is most of a batch's time: one sync
    // takes at least a group of them (all the sets computed by then). The workers stay at
    // most a few groups ahead of the commits, so that few sets wait at any time, should
    // the run be stopped.
    constexpr std::size_t kSetsPerSync = 64;
    constexpr std::size_t kAhead = 4 * kSetsPerSync;
    const auto count = std::size_t(inputs.size());
    SharedSync shared(outDir);
    std::vector<InputOutcome> outcomes(count);
    std::mutex lock;
    std::condition_variable changed;
    std::size_t committed = 0; // the inputs committed and told, in their order
    std::future<void> computing = std::async(std::launch::async, [&] {
        eachInParallel(count, unsigned(std::max(workers, 1)), [&] {
            return [&](std::size_t k) {
                {
                    std::unique_lock held(lock);
                    changed.wait(held, [&] { return k < committed + kAhead; });
                }
                InputOutcome &outcome = outcomes[k];
                heldMessages = &outcome.messages;
                try {
                    outcome.files = compute(inputs[qsizetype(k)], shared);
                } catch (const std::exception &e) {
                    fail(outcome, inputs[qsizetype(k)], e.what());
                } catch (...) {
                    // Whatever ends an input's computation, the commits wait for it no longer.
                    fail(outcome, inputs[qsizetype(k)],
                         QCoreApplication::translate("CommandLine", "the computation failed").toStdString());
                }
                heldMessages = nullptr;
                {
                    const std::lock_guard held(lock);
                    outcome.done = true;
                }
                changed.notify_all();
            };
        });
    });
    bool allDone = true;
    for (std::size_t k = 0, groupEnd = 0; k < count; ++k) {
        if (k == groupEnd)
            groupEnd = std::min(k + kSetsPerSync, count);
        {
            std::unique_lock held(lock);
            changed.wait(held, [&] { return outcomes[k].done && outcomes[groupEnd - 1].done; });
        }
        InputOutcome &outcome = outcomes[k];
        heldMessages = &outcome.messages;
        try {
            if (outcome.files)
                outcome.files->commit();
        } catch (const std::exception &e) {
            fail(outcome, inputs[qsizetype(k)], e.what());
        }
        heldMessages = nullptr;
        allDone = allDone && !outcome.failed;
        std::fwrite(outcome.messages.data(), 1, outcome.messages.size(), stderr);
        outcome = {};
        {
            const std::lock_guard held(lock);
            committed = k + 1;
        }
        changed.notify_all();
    }
    computing.get();
    std::fflush(stderr);
    return allDone;
}

FolderClaim::FolderClaim(const QString &folder)
    : handle_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // The first batch takes the folder alone for a moment; a batch that finds it taken
    // knows another one is writing there. Each then holds its share until it ends.
    if (handle_ < 0)
        return;
    shared_ = ::flock(handle_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::flock(handle_, LOCK_SH);
}

FolderClaim::~FolderClaim()
{
    if (handle_ >= 0)
        ::close(handle_);
}

} // namespace zw::cli
