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
    try {
        write();
    } catch (const FileError &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

class tst_FileAccess : public QObject {
    Q_OBJECT

private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void deviceIsWrittenNotReplaced_data();
    void deviceIsWrittenNotReplaced();
    void filesOfASetAreWrittenAllOrNone();
    void readingIsBounded_data();
    void readingIsBounded();
};

void tst_FileAccess::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("size");
    // A few bytes stay in a write buffer until the file is closed; a larger file is
    // refused while it is written.
    QTest::newRow("an input set") << 100;
    QTest::newRow("a chart picture") << 40000;
}

void tst_FileAccess::fullDiskKeepsTheOldFile()
{
    QFETCH(int, size);
    const SmallDisk disk("64k");
    if (!disk.mounted)
        QSKIP("a full disk is made by mounting a small tmpfs, which needs root");
    const QString path = disk.dir.filePath("dane_obwiednia.txt");
    writeBytes(path, "old contents\r\n");
    fill(disk.dir.filePath("filler"));

    const QString message = fileErrorOf([&] { saveFileContents(path, QByteArray(size, '1')); });
    QVERIFY2(message.contains(path) && message.contains("No space left on device"), qPrintable(message));
    QCOMPARE(readBytes(path), QByteArray("old contents\r\n"));
    QCOMPARE(QDir(disk.dir.path()).entryList(QDir::Files), (QStringList{"dane_obwiednia.txt", "filler"}));
}

void tst_FileAccess::deviceIsWrittenNotReplaced_data()
{
    QTest::addColumn<unsigned>("minor"); // of the memory devices, major 1
    QTest::addColumn<QString>("message");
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
    QVERIFY2(message.isEmpty() ? error.isNull() : error.contains(path) && error.contains(message), qPrintable(error));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISCHR(status.st_mode));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{"device"});
}

void tst_FileAccess::filesOfASetAreWrittenAllOrNone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath("wykres.png");
    const QString kept = dir.filePath("pozar_M-N.txt");
    writeBytes(kept, "earlier fire curves\r\n");
    const QString unwritable = dir.filePath("no such folder/wyniki_M-N.txt");

    const QString message = fileErrorOf([&] {
        FileSet set;
        set.add(first, "picture");
        set.add(kept, "new fire curves\r\n");
        set.add(unwritable, "curves\r\n");
        set.commit();
    });
    QVERIFY2(message.contains(unwritable), qPrintable(message));
    QVERIFY(!QFile::exists(first));
    QCOMPARE(readBytes(kept), QByteArray("earlier fire curves\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"pozar_M-N.txt"});

    FileSet set;
    set.add(first, "picture");
    set.add(kept, "new fire curves\r\n");
    set.commit();
    QCOMPARE(readBytes(first), QByteArray("picture"));
    QCOMPARE(readBytes(kept), QByteArray("new fire curves\r\n"));
}

void tst_FileAccess::readingIsBounded_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("refused");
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
        QCOMPARE(bytes, QByteArray(size, '\0'));
    }
}

QTEST_GUILESS_MAIN(tst_FileAccess)
#include "tst_file_access.moc"
