#pragma once
// A small file system of its own, to fill up: the full disk of the tests that writing
// never costs the user the old file.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A small file system of its own (root may mount one), unmounted when done.
struct SmallDisk {
    QTemporaryDir dir;
    bool mounted = false;

    explicit SmallDisk(const QString &size)
    {
        mounted = dir.isValid()
                  && QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", dir.path()}) == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute("umount", {dir.path()});
    }
};

// Fills the file system with one file until it refuses more.
inline void fill(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(512, 'x');
    while (file.write(block) == block.size()) {
    }
}
