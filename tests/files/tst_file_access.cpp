// Writing files so that no failure costs the user a file: a full disk, a device as the
// target, several files as one set; and reading input files of a bounded size.

#include "files/file_access.h"
#include "files_support.h"
#include "platform/numbers/errors.h"
#include "small_disk_support.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace zw;
using zw::test::readBytes;
using zw::test::writeBytes;

namespace {

// The message of the FileError that `write` throws, or a null string when it throws none.
template <typename Write>
QString fileErrorOf(Write write)
{
    // Only a FileError is turned into a message; another exception goes on to QTest and fails the
    // test. The null string, unlike an empty one, tells "nothing was thrown" apart from an error
    // without text, and callers check it with isNull().
    try {
        write();
    } catch (const FileError &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Writes one set of files as `add` adds them, alone or sharing the sync of their folder
// with other sets.
template <typename Add>
void writeSet(bool sharedSync, const QString &folder, Add add)
{
    // Declared before the set, which keeps a pointer to it, so that it is destroyed after the set.
    std::optional<SharedSync> shared;
    if (sharedSync)
        shared.emplace(folder);
    FileSet set(shared ? &*shared : nullptr);
    // An exception from adding or committing passes through to the caller, and the set is
    // destroyed on the way; the tests then look at what is left in the folder.
    add(set);
    set.commit();
}

} // namespace

class tst_FileAccess : public QObject {
    Q_OBJECT

private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void deviceIsWrittenNotReplaced_data();
    void deviceIsWrittenNotReplaced();
    void filesOfASetAreWrittenAllOrNone_data();
    void filesOfASetAreWrittenAllOrNone();
    void replacedFileKeepsItsPermissionsAndLinks_data();
    void replacedFileKeepsItsPermissionsAndLinks();
    void setsSharingASyncAreCommittedOneByOne();
    void readingIsBounded_data();
    void readingIsBounded();
};

void tst_FileAccess::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("sharedSync");
    QTest::addColumn<int>("spaceLeft"); // bytes free on the disk
    // A few bytes stay in a write buffer until the file is closed; a larger file is
    // refused while it is written, or, with some space left, after a part of it.
    for (const bool shared : {false, true}) {
        // The loop makes each of the three cases twice, for a set alone and for one sharing a
        // sync, as the two may meet the full disk at different steps.
        const char *how = shared ? ", sharing a sync" : "";
        QTest::addRow("an input set%s", how) << 100 << shared << 0;
        QTest::addRow("a chart picture%s", how) << 40000 << shared << 0;
        QTest::addRow("a chart picture larger than the space left%s", how) << 40000 << shared << 4096;
    }
}

void tst_FileAccess::fullDiskKeepsTheOldFile()
{
    QFETCH(int, size);
    QFETCH(bool, sharedSync);
    QFETCH(int, spaceLeft);
    const SmallDisk disk("64k");
    if (!disk.mounted)
        QSKIP("a full disk is made by mounting a small tmpfs, which needs root");
    const QString path = disk.dir.filePath("dane_obwiednia.txt");
    writeBytes(path, "old contents\r\n");
    // The gap file holds spaceLeft bytes while the filler takes the rest of the disk; removing it
    // frees just that room. With 4096 bytes a picture of 40000 starts to be written and then
    // fails; with 0 the gap is an empty file.
    const QString gap = disk.dir.filePath("gap");
    writeBytes(gap, QByteArray(spaceLeft, 'x'));
    fill(disk.dir.filePath("filler"));
    QVERIFY(QFile::remove(gap));

    const QString message = fileErrorOf(
        [&] { writeSet(sharedSync, disk.dir.path(), [&](FileSet &set) { set.add(path, QByteArray(size, '1')); }); });
    // The user must learn both which file failed and why, so the path and the system's reason are
    // looked for.
    QVERIFY2(message.contains(path) && message.contains("No space left on device"), qPrintable(message));
    QCOMPARE(readBytes(path), QByteArray("old contents\r\n"));
    // The exact listing also shows that no partly written file stays behind.
    QCOMPARE(QDir(disk.dir.path()).entryList(QDir::Files), (QStringList{"dane_obwiednia.txt", "filler"}));
}

void tst_FileAccess::deviceIsWrittenNotReplaced_data()
{
    QTest::addColumn<unsigned>("minor"); // of the memory devices, major 1
    QTest::addColumn<QString>("message");
    // On Linux, major 1 with minor 3 is the null device and with minor 7 the device that answers
    // every write with "no space left".
    QTest::newRow("null device takes the bytes") << 3u << QString();
    QTest::newRow("full device refuses them") << 7u << "No space left on device";
}

void tst_FileAccess::deviceIsWrittenNotReplaced()
{
    QFETCH(unsigned, minor);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("device");
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        QSKIP("making a device node needs root");

    const QString error = fileErrorOf([&] { saveFileContents(path, "0,5\r\n"); });
    // For an empty expected message nothing may have been thrown at all; otherwise the error must
    // hold both the path and the reason.
    QVERIFY2(message.isEmpty() ? error.isNull() : error.contains(path) && error.contains(message), qPrintable(error));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    // Had the file been replaced by renaming a new one over it, a regular file would stand here.
    QVERIFY(S_ISCHR(status.st_mode));
    // QDir::System is needed for the listing to include device nodes; a leftover beside the device
    // would show too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{"device"});
}

void tst_FileAccess::filesOfASetAreWrittenAllOrNone_data()
{
    QTest::addColumn<bool>("sharedSync");
    QTest::newRow("alone") << false;
    QTest::newRow("sharing a sync") << true;
}

void tst_FileAccess::filesOfASetAreWrittenAllOrNone()
{
    QFETCH(bool, sharedSync);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath("wykres.png");
    const QString kept = dir.filePath("pozar_M-N.txt");
    writeBytes(kept, "earlier fire curves\r\n");
    // The folder does not exist, so this file cannot be made. It is added last, after the other
    // two, to show that files already accepted into the set are not put in place either.
    const QString unwritable = dir.filePath("no such folder/wyniki_M-N.txt");

    const QString message = fileErrorOf([&] {
        writeSet(sharedSync, dir.path(), [&](FileSet &set) {
            set.add(first, "picture");
            set.add(kept, "new fire curves\r\n");
            set.add(unwritable, "curves\r\n");
        });
    });
    QVERIFY2(message.contains(unwritable), qPrintable(message));
    QVERIFY(!QFile::exists(first));
    QCOMPARE(readBytes(kept), QByteArray("earlier fire curves\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"pozar_M-N.txt"});

    // The same two files without the failing one go through: one is created and the other
    // replaced.
    writeSet(sharedSync, dir.path(), [&](FileSet &set) {
        set.add(first, "picture");
        set.add(kept, "new fire curves\r\n");
    });
    QCOMPARE(readBytes(first), QByteArray("picture"));
    QCOMPARE(readBytes(kept), QByteArray("new fire curves\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"pozar_M-N.txt", "wykres.png"}));
}

void tst_FileAccess::replacedFileKeepsItsPermissionsAndLinks_data()
{
    filesOfASetAreWrittenAllOrNone_data();
}

void tst_FileAccess::replacedFileKeepsItsPermissionsAndLinks()
{
    QFETCH(bool, sharedSync);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("pal1_M-N.txt");
    const QString link = dir.filePath("latest_M-N.txt");
    const QString fresh = dir.filePath("pal2_M-N.txt");
    writeBytes(file, "earlier curves\r\n");
    // Mode 0640, which differs from what a new file gets under the common umask 022, so that lost
    // permissions would show.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QVERIFY(QFile::link(file, link));

    writeSet(sharedSync, dir.path(), [&](FileSet &set) {
        // The set is given the link, not the file: the bytes must land in the file it points to
        // and the link must stay a link.
        set.add(link, "new curves\r\n");
        set.add(fresh, "curves\r\n");
    });
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(file), QByteArray("new curves\r\n"));
    // The mask leaves out Qt's separate owner bits (0x7000) and keeps the user, group and other
    // bits, giving 0x0640 here.
    QCOMPARE(QFile::permissions(file) & 0x0777,
             QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup);
    // A new file gets the permissions that any new file gets under the process's umask.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    struct stat made {};
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &made), 0);
    // With a umask of 022, for example, this is 0666 & ~022 = 0644.
    QCOMPARE(made.st_mode & 0777, 0666 & ~umask);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"latest_M-N.txt", "pal1_M-N.txt", "pal2_M-N.txt"}));
}

// Sets sharing a sync take their places one by one: a set that fails leaves the others'
// files as they were.
void tst_FileAccess::setsSharingASyncAreCommittedOneByOne()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir folder(dir.path());
    // Declared before the sets that point to it, so it outlives them.
    SharedSync shared(dir.path());
    FileSet first(&shared), failing(&shared), last(&shared);
    first.add(folder.filePath("pal1_M-N.txt"), "curves 1\r\n");
    failing.add(folder.filePath("pal2_M-N.txt"), "curves 2\r\n");
    last.add(folder.filePath("pal3_M-N.txt"), "curves 3\r\n");
    // add() has already written a staged file whose name begins with the target's. Deleting it
    // makes the later commit of this set fail while the other two are untouched.
    const QStringList staged = folder.entryList({"pal2_M-N.txt*"}, QDir::Files);
    QCOMPARE(staged.size(), 1);
    QVERIFY(folder.remove(staged.front()));

    first.commit();
    // The sets not yet committed have no file under a final name.
    QCOMPARE(folder.entryList({"*.txt"}, QDir::Files), QStringList{"pal1_M-N.txt"});
    const QString message = fileErrorOf([&] { failing.commit(); });
    QVERIFY2(message.contains(folder.filePath("pal2_M-N.txt")), qPrintable(message));
    last.commit();
    // The full listing, without a name filter, shows that the failed set left nothing behind.
    QCOMPARE(folder.entryList(QDir::Files), (QStringList{"pal1_M-N.txt", "pal3_M-N.txt"}));
    QCOMPARE(readBytes(folder.filePath("pal3_M-N.txt")), QByteArray("curves 3\r\n"));
}

void tst_FileAccess::readingIsBounded_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("refused");
    // The limit of 1000 bytes is itself allowed; the first refused size is 1001.
    QTest::newRow("at the limit") << qint64(1000) << false;
    QTest::newRow("a byte over it") << qint64(1001) << true;
    QTest::newRow("a gigabyte") << (qint64(1) << 30) << true;
}

void tst_FileAccess::readingIsBounded()
{
    QFETCH(qint64, size);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dane_obwiednia.txt");
    {
        // Sparse: it takes no room on the disk, but reading it whole would take its size.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
    }
    QByteArray bytes;
    const QString message = fileErrorOf([&] { bytes = readFileContents(path, 1000); });
    if (refused) {
        QVERIFY2(message.contains(path) && message.contains("larger than 1000 bytes"), qPrintable(message));
    } else {
        QVERIFY2(message.isNull(), qPrintable(message));
        // The unwritten range of a sparse file reads as zero bytes, so the content is known
        // without writing it.
        QCOMPARE(bytes, QByteArray(size, '\0'));
    }
}

QTEST_GUILESS_MAIN(tst_FileAccess)
#include "tst_file_access.moc"
