#include "files/file_access.h"

#include "files/message_text.h"
#include "files/staging_owner.h"
#include "platform/numbers/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zw {

namespace {

std::string reason(const QFileDevice &file)
{
    return file.errorString().toStdString();
}

// The failure of a write, which needs the system's reason (a full disk, a quota).
[[noreturn]] void cannotWrite(const QString &path, const std::string &why)
{
    throw FileError(
        message("FileAccess", QT_TRANSLATE_NOOP("FileAccess", "Cannot write %1: %2"), {fileLabel(path), why}));
}

// Writes all of `bytes` into the open file from its start, having the file system reserve
// their space first (a regular file), so that a full disk refuses before a byte of the old
// contents is overwritten, and the message gives the system's own reason.
void writeAll(int handle, const QString &path, const QByteArray &bytes, bool reserve)
{
    if (reserve && !bytes.isEmpty())
        if (const int error = ::posix_fallocate(handle, 0, bytes.size()); error != 0)
            cannotWrite(path, std::strerror(error));
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(handle, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            cannotWrite(path, std::strerror(n < 0 ? errno : ENOSPC));
        done += n;
    }
}

// Has the file's data reach the disk, so that every error shows here and not after the
// old file is gone.
void syncToDisk(int handle, const QString &path)
{
    if (::fsync(handle) != 0)
        cannotWrite(path, std::strerror(errno));
}

// Whether the target is written in place: a device or pipe cannot be replaced by a
// regular file, and a file in a folder that we may not create files in can only be
// overwritten.
bool writesInPlace(const QString &path)
{
    const QFileInfo target(path);
    if (!target.exists())
        return false;
    if (!target.isFile())
        return !target.isDir();
    return !QFileInfo(QFileInfo(target.canonicalFilePath()).absolutePath()).isWritable();
}

// A regular file is opened without truncating it: its old contents stay whole until the
// space of the new ones is reserved, and are cut to the new length only after them.
void writeInPlace(const QString &path, const QByteArray &bytes)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (handle < 0)
        throw FileError(message("FileAccess", QT_TRANSLATE_NOOP("FileAccess", "Cannot create %1: %2"),
                                {fileLabel(path), std::strerror(errno)}));
    QFile file; // closes the handle however this ends
    file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    struct stat status {};
    const bool regular = ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
    writeAll(handle, path, bytes, regular);
    if (regular) {
        if (::ftruncate(handle, bytes.size()) != 0)
            cannotWrite(path, std::strerror(errno));
        syncToDisk(handle, path);
    }
}

// The file that writing `path` replaces: the target of a symbolic link, else the path.
QByteArray replacedFile(const QString &path)
{
    const QFileInfo target(path);
    return QFile::encodeName(target.isSymLink() ? target.symLinkTarget() : path);
}

// A file is staged beside the one it replaces as "<that file>.<owner>_<number>.part", its
// owner the run that writes it (stagingOwner()); earlier runs named no owner,
// "<that file>.<number>.part".
constexpr char kStagingSuffix[] = ".part";

} // namespace

std::string fileLabel(const QString &path)
{
    return ('"' + QDir::toNativeSeparators(path) + '"').toStdString();
}

QByteArray readFileContents(const QString &path, qint64 limit, const char *kind)
{
    const auto tooLarge = [&] {
        return FileError(
            message("FileAccess",
                    QT_TRANSLATE_NOOP("FileAccess", "%1 is larger than %2 bytes, which no %3 is; it was not read"),
                    {fileLabel(path), std::to_string(limit), translated("FileAccess", kind)}));
    };
    // Opened without blocking and looked at before reading: opening a pipe waits for a
    // writer, and reading a device may never end.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        throw FileError(message("FileAccess", QT_TRANSLATE_NOOP("FileAccess", "Cannot open %1: %2"),
                                {fileLabel(path), std::strerror(errno)}));
    QFile file;
    file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    if (::fstat(handle, &status) != 0)
        throw FileError(message("FileAccess", QT_TRANSLATE_NOOP("FileAccess", "Cannot read %1: %2"),
                                {fileLabel(path), std::strerror(errno)}));
    if (!S_ISREG(status.st_mode)) {
        const char *what = S_ISDIR(status.st_mode)    ? QT_TRANSLATE_NOOP("FileAccess", "a folder")
                           : S_ISFIFO(status.st_mode) ? QT_TRANSLATE_NOOP("FileAccess", "a pipe")
                           : S_ISSOCK(status.st_mode) ? QT_TRANSLATE_NOOP("FileAccess", "a socket")
                                                      : QT_TRANSLATE_NOOP("FileAccess", "a device");
        throw FileError(message("FileAccess",
                                QT_TRANSLATE_NOOP("FileAccess", "%1 is %2, which no %3 is; it was not read"),
                                {fileLabel(path), translated("FileAccess", what), translated("FileAccess", kind)}));
    }
    if (status.st_size > limit)
        throw tooLarge();
    // The file may grow while it is read: one byte more than allowed shows it.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        throw FileError(message("FileAccess", QT_TRANSLATE_NOOP("FileAccess", "Cannot read %1: %2"),
                                {fileLabel(path), reason(file)}));
    if (bytes.size() > limit)
        throw tooLarge();
    return bytes;
}

namespace {

// A file written in full beside its target without syncing it, which takes the target's
// place at replaceTarget() and is removed when dropped before that. It is made as a new
// file gets made (the process's umask applies), with the permissions of the file it
// replaces; a target that is a symbolic link has the file it links to replaced.
class UnsyncedFile {
public:
    UnsyncedFile(const QString &path, const QByteArray &bytes, SharedSync &shared) : path_(path)
    {
        final_ = replacedFile(path);
        struct stat replaced {};
        const bool replaces = ::stat(final_.constData(), &replaced) == 0;
        // Files are staged by several threads at once.
        static std::atomic<unsigned> made = 0;
        int handle = -1;
        for (int attempt = 0; handle < 0 && attempt < 100; ++attempt) {
            // A name taken by a file of another run is passed over for the next one.
            const QByteArray name =
                final_ + '.' + stagingOwner() + '_' + QByteArray::number(++made) + kStagingSuffix;
            handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (handle >= 0)
                written_.name = name;
            else if (errno != EEXIST)
                break;
        }
        if (handle < 0)
            throw FileError(message("FileAccess", QT_TRANSLATE_NOOP("FileAccess", "Cannot create %1: %2"),
                                    {fileLabel(path), std::strerror(errno)}));
        QFile file;
        file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
        if (replaces && ::fchmod(handle, replaced.st_mode & 07777) != 0)
            cannotWrite(path, std::strerror(errno));
        writeAll(handle, path, bytes, true);
        // A file that the shared sync does not reach is synced on its own.
        if (!shared.covers(handle))
            syncToDisk(handle, path);
        ticket_ = shared.written();
    }

    // The shared sync's count of files written, this one included.
    std::uint64_t ticket() const { return ticket_; }

    void replaceTarget()
    {
        if (::rename(written_.name.constData(), final_.constData()) != 0)
            cannotWrite(path_, std::strerror(errno));
        written_.name.clear();
    }

private:
    // The file written, removed with this one while it exists.
    struct Written {
        QByteArray name;
        Written() = default;
        Written(const Written &) = delete;
        Written &operator=(const Written &) = delete;
        ~Written()
        {
            if (!name.isEmpty())
                ::unlink(name.constData());
        }
    };
    QString path_;     // as the caller named the target
    QByteArray final_; // the file that is replaced
    Written written_;
    std::uint64_t ticket_ = 0;
};

} // namespace

struct FileSet::Pending {
    QString path;
    QByteArray bytes;                       // for a target written in place, at commit
    std::unique_ptr<QSaveFile> staged;      // written and synced, not yet in the target's place
    std::unique_ptr<UnsyncedFile> unsynced; // written, waiting for the shared sync
};

FileSet::FileSet(SharedSync *shared) : shared_(shared)
{
}
FileSet::~FileSet() = default; // a staged file not committed is removed with its owner

void FileSet::add(const QString &path, const QByteArray &bytes)
{
    auto pending = std::make_unique<Pending>();
    pending->path = path;
    if (writesInPlace(path)) {
        pending->bytes = bytes;
    } else if (shared_) {
        pending->unsynced = std::make_unique<UnsyncedFile>(path, bytes, *shared_);
        ticket_ = std::max(ticket_, pending->unsynced->ticket());
    } else {
        pending->staged = std::make_unique<QSaveFile>(path);
        QSaveFile &file = *pending->staged;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw FileError(message("FileAccess", QT_TRANSLATE_NOOP("FileAccess", "Cannot create %1: %2"),
                                    {fileLabel(path), reason(file)}));
        writeAll(file.handle(), path, bytes, true);
        syncToDisk(file.handle(), path);
    }
    pending_.push_back(std::move(pending));
}

void FileSet::commit()
{
    // A folder in a target's place would refuse its rename after others took theirs.
    for (const auto &pending : pending_)
        if (QFileInfo(pending->path).isDir())
            cannotWrite(pending->path, translated("FileAccess", QT_TRANSLATE_NOOP("FileAccess", "it is a folder")));
    if (shared_)
        shared_->syncWritten(ticket_);
    // Writes in place can fail half-way (a full device); renames hardly fail. So the
    // former go first, while every other target still holds its old contents.
    for (const auto &pending : pending_)
        if (!pending->staged && !pending->unsynced)
            writeInPlace(pending->path, pending->bytes);
    for (const auto &pending : pending_) {
        if (pending->staged && !pending->staged->commit())
            cannotWrite(pending->path, reason(*pending->staged));
        if (pending->unsynced)
            pending->unsynced->replaceTarget();
    }
    pending_.clear();
}

SharedSync::SharedSync(const QString &folder)
    : folder_(folder), handle_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (handle_ < 0)
        throw FileError(message("FileAccess", QT_TRANSLATE_NOOP("FileAccess", "Cannot open the folder %1: %2"),
                                {fileLabel(folder), std::strerror(errno)}));
}

SharedSync::~SharedSync()
{
    ::close(handle_);
}

std::uint64_t SharedSync::written()
{
    return ++written_;
}

void SharedSync::syncWritten(std::uint64_t upTo)
{
    if (upTo > synced_ && failure_.empty()) {
        // A file written by another thread while the sync runs waits for the next one.
        const std::uint64_t written = written_;
        if (::syncfs(handle_) != 0)
            failure_ = message("FileAccess", QT_TRANSLATE_NOOP("FileAccess", "Cannot write the files in %1: %2"),
                               {fileLabel(folder_), std::strerror(errno)});
        synced_ = written;
    }
    if (!failure_.empty())
        throw FileError(failure_);
}

bool SharedSync::covers(int handle) const
{
    struct stat file {};
    struct stat folder {};
    return ::fstat(handle, &file) == 0 && ::fstat(handle_, &folder) == 0 && file.st_dev == folder.st_dev;
}

void removeStaleStaging(const QStringList &targets)
{
    const auto digits = [](QStringView text) {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    };
    // A file is another run's while that run goes on; a file of no owner is an earlier
    // version's, whose runs wrote one folder at a time.
    const auto stale = [&](QStringView tag) {
        if (digits(tag))
            return true;
        const qsizetype underscore = tag.lastIndexOf(u'_');
        return underscore > 0 && digits(tag.mid(underscore + 1))
               && stagingOwnerState(tag.left(underscore)) == StagingOwnerState::ended;
    };
    QHash<QString, QSet<QString>> names; // folder -> the names of the files replaced there
    for (const QString &target : targets) {
        const QFileInfo replaced(QFile::decodeName(replacedFile(target)));
        names[replaced.absolutePath()].insert(replaced.fileName());
    }
    for (auto folder = names.cbegin(); folder != names.cend(); ++folder) {
        QDir dir(folder.key());
        const QString pattern = QString("*.*") + kStagingSuffix;
        for (const QString &entry : dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System)) {
            const QStringView staged = QStringView(entry).chopped(qsizetype(std::strlen(kStagingSuffix)));
            const qsizetype dot = staged.lastIndexOf(u'.');
            if (folder->contains(staged.left(dot).toString()) && stale(staged.mid(dot + 1)))
                dir.remove(entry);
        }
    }
}

void saveFileContents(const QString &path, const QByteArray &bytes)
{
    FileSet file;
    file.add(path, bytes);
    file.commit();
}

} // namespace zw
