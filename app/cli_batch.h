#pragma once
// Many input sets in one command: each input's outputs named after it in one folder, the
// inputs computed on a pool of threads, each with a calculation state of its own.

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

namespace zw {
class FileSet;
class SharedSync;
} // namespace zw

namespace zw::cli {

// OUTDIR/<the input's file name without its last suffix><ending>.
QString batchOutputPath(const QString &outDir, const QString &input, const QString &ending);

// A file that a run reads or writes, and how messages name it: "the input \"pal1.txt\"",
// "--csv", "-o of \"pal1.txt\"".
struct NamedFile {
    QString path;
    QString name;
};

// A message naming an output that would be written onto a file the run reads, or two
// outputs that would be one file; empty when every output is a file of its own. Files are
// compared as the system finds them, through symbolic links: by device and inode where
// they exist, else by their canonical folder and name. Character devices (/dev/null) are
// no files to lose, and may be named by any number of outputs.
QString outputClash(const QList<NamedFile> &reads, const QList<NamedFile> &outputs);

// A message when the folder cannot be written into: files that exist in it are then only
// written in place, so every one of `targets` must be a regular file that we may write;
// empty otherwise.
QString unwritableFolder(const QString &folder, const QStringList &targets);

// How many workers to start for `wanted` runs at once when each run needs about
// `bytesPerRun` and all of them together may have `budget`: fewer when they would not
// fit, but always one.
constexpr int workersWithinMemory(int wanted, std::uint64_t bytesPerRun, std::uint64_t budget)
{
    if (wanted <= 1 || bytesPerRun == 0 || budget / bytesPerRun >= std::uint64_t(wanted))
        return std::max(wanted, 1);
    return std::max(int(budget / bytesPerRun), 1);
}

// Half of the memory the system can give without swapping (MemAvailable, else the free
// memory), the budget of a batch's workers.
std::uint64_t batchMemoryBudget();

// Computes the inputs with `compute` on up to `workers` threads at once, each call with
// an input and the shared sync of `outDir`'s file system; it writes the input's outputs
// as a set to commit. The sets are committed in the order of the inputs while the next
// ones are computed, each sync for all the sets computed meanwhile. A failure
// names the input as "zerwinta-cli: <message>" and the next input goes on; the messages
// of an input, its warnings too, go to standard error whole and in the order of the
// inputs. True when every input succeeded.
bool computeEach(const QStringList &inputs, const QString &outDir, int workers,
                 const std::function<std::unique_ptr<FileSet>(const QString &, SharedSync &)> &compute);

// A batch's hold on its output folder for as long as it lives, which tells whether
// another batch holds the folder too (an advisory lock: a file system without such locks
// tells of none).
class FolderClaim {
public:
    explicit FolderClaim(const QString &folder);
    ~FolderClaim();
    FolderClaim(const FolderClaim &) = delete;
    FolderClaim &operator=(const FolderClaim &) = delete;

    bool shared() const { return shared_; }

private:
    int handle_;
    bool shared_ = false;
};

} // namespace zw::cli
