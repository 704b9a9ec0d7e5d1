#pragma once
// Whole-file reads of a bounded size, whole-file writes that either succeed or leave the
// old file as it was, and the way a file is named in error messages.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zw {

// The file as messages name it: its path in the system's notation, in quotes.
std::string fileLabel(const QString &path);

// The whole file, when it holds at most `limit` bytes; FileError naming the file for one
// that cannot be opened or read and, before reading anything, for a larger one, which no
// file of the `kind` read is (marked for translation, context "FileAccess"), and for anything but a regular file (a
// folder, a pipe, a device), which is refused without waiting for it.
QByteArray readFileContents(const QString &path, qint64 limit,
                            const char *kind = QT_TRANSLATE_NOOP("FileAccess", "input data file"));

class SharedSync;

// Files written together, all or none. add() writes each one in full beside its target
// (checking every write, also the last one that a full disk refuses) and syncs it to the
// disk; commit() puts them in their targets' places only once every one was written. A
// file whose folder does not let us create files, and a target that is not a regular file
// (a device, a pipe), are written directly into the target, at commit(), before the others
// take their places; a regular file written in place keeps its old contents whole when its
// new ones find no space. A target that is a folder is refused before any file takes its
// place. Every failure throws FileError naming the file and the system's
// reason; files added but not committed leave nothing behind.
class FileSet {
public:
    // With a SharedSync, the files are not synced one by one: commit() first has the
    // shared sync done once for all the sets written since its last one.
    explicit FileSet(SharedSync *shared = nullptr);
    ~FileSet();
    FileSet(const FileSet &) = delete;
    FileSet &operator=(const FileSet &) = delete;

    void add(const QString &path, const QByteArray &bytes);
    void commit();

private:
    struct Pending;
    SharedSync *shared_;
    std::vector<std::unique_ptr<Pending>> pending_;
    std::uint64_t ticket_ = 0; // the shared sync's count of files written, up to this set's
};

// One sync of a folder's file system for the files of many FileSets: syncing many small
// files one by one costs a disk flush each, which is most of the time of a batch of
// small input sets. Made before the sets' files are written, so that the sync reports
// every failure to write them back.
class SharedSync {
public:
    explicit SharedSync(const QString &folder);
    ~SharedSync();
    SharedSync(const SharedSync &) = delete;
    SharedSync &operator=(const SharedSync &) = delete;

    // A file on this file system was written and waits for the sync; by any thread. The
    // count of files written, this one included.
    std::uint64_t written();
    // Syncs the file system unless every file up to the count `upTo` was written before a
    // sync began, by one thread at a time; FileError naming the folder when writing back
    // failed, then and at every later call.
    void syncWritten(std::uint64_t upTo);
    // Whether the open file lies on the file system that syncWritten() syncs.
    bool covers(int handle) const;

private:
    QString folder_;
    int handle_;
    std::atomic<std::uint64_t> written_ = 0; // files written
    std::uint64_t synced_ = 0;                // of them, the ones before the last sync began
    std::string failure_;
};

// Removes the files that FileSets sharing a sync left beside `targets` when their run was
// killed before it could commit them: those whose run has ended, never those of a run
// still going on; no other file is touched.
void removeStaleStaging(const QStringList &targets);

// Creates or replaces one file with `bytes`, as a FileSet of one.
void saveFileContents(const QString &path, const QByteArray &bytes);

} // namespace zw
