// The program as a Debian desktop gets it: what `cmake --install` puts in place passes
// the desktop's own validators, the manual page covers every option of --help, and the
// .deb that CPack makes holds those same files and depends on the Qt 6 runtime.

#include "packaging/program_info.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Installs the build tree under a temporary prefix, has CPack make a .deb from the same tree, and
// checks both with the desktop's and Debian's own command-line tools. Qt Test calls initTestCase
// before the tests; it fills the paths and the rendered manual page that they read, and if it
// fails none of them runs. Outside programs go through run(), which hands back the exit code and
// both output streams, except for gio, which needs an environment of its own. What the tests write
// goes beside the prefix in the scratch directory, never into it, because the installed tree is
// later compared with the package file by file.
const QString kAppId = QStringLiteral(ZERWINTA_APP_ID);

// exitCode stays -1 unless the program ended normally, so a program that did not start, hung or
// crashed cannot pass for one that returned 0.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks until the program ends, for at most 300000 ms, that is five minutes. The two streams are
// kept apart because several tests demand an empty error stream.
Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, so the tools print untranslated UTF-8 whatever
    // the user's language is; the tests match English headings and decode the output as UTF-8.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // man wraps to this width instead of the terminal's, which keeps the page's layout the same on
    // each machine.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // waitForFinished returns false on a timeout and when the program could not be started; a
    // crash still counts as finished and shows only in exitStatus. In these cases the output is
    // dropped and err says which program it was.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit) {
        result.err = program + QStringLiteral(" did not finish: ") + process.errorString();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in and so has
// to expand inside the test to end it. The message gives the error stream first, then the output.
#define VERIFY_RAN(result) QVERIFY2((result).exitCode == 0, qPrintable((result).err + (result).out))

} // namespace

class tst_InstalledFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installsTheProgramFiles_data();
    void installsTheProgramFiles();
    void installedCommandLineDrawsCharts();
    void desktopEntryPassesItsValidator();
    void metadataPassesItsValidator();
    void projectFilesAreKnownByTheirRootElement_data();
    void projectFilesAreKnownByTheirRootElement();
    void manualPageRenders();
    void manualPageExplainsEveryHelpOption_data();
    void manualPageExplainsEveryHelpOption();
    void versionIsTheSameInProgramPageAndPackage();
    void packageHoldsTheInstalledFiles();
    void packageDependsOnTheQtRuntime();

private:
    // Takes a path relative to the prefix, such as "bin/zerwinta", and does not check that it
    // exists.
    QString installed(const QString &path) const { return prefix_ + QLatin1Char('/') + path; }
    QString packageField(const QString &field) const;

    // Owns the prefix, the package and the files the tests write; the directory is deleted with
    // the test object.
    QTemporaryDir scratch_;
    QString prefix_;
    QString package_;
    Run manualPage_; // as `man -l` shows the installed page
};

// The install comes first because man reads the installed page.
void tst_InstalledFiles::initTestCase()
{
    QVERIFY(scratch_.isValid());
    prefix_ = scratch_.filePath(QStringLiteral("usr"));
    VERIFY_RAN(run(QStringLiteral(ZW_CMAKE),
                   {QStringLiteral("--install"), QStringLiteral(ZW_BUILD_DIR), QStringLiteral("--prefix"), prefix_}));
    // The result is not checked here: a page that does not render fails manualPageRenders, while
    // tests that do not need the page still run.
    manualPage_ = run(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"),
                                              installed(QStringLiteral("share/man/man1/zerwinta-cli.1"))});
    const QString packageDir = scratch_.filePath(QStringLiteral("package"));
    // -B puts the package into the scratch directory, so a .deb left in the build tree by earlier
    // work cannot be picked up below.
    VERIFY_RAN(run(QStringLiteral(ZW_CPACK),
                   {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                    QStringLiteral(ZW_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), packageDir}));
    const QStringList debs = QDir(packageDir).entryList({QStringLiteral("zerwinta_*.deb")});
    // Ends the set-up when there is no package, so first() is not called on an empty list, and
    // when there are several, where the choice would be arbitrary.
    QCOMPARE(debs.size(), 1);
    package_ = QDir(packageDir).filePath(debs.first());
}

void tst_InstalledFiles::installsTheProgramFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("iconSize"); // 0: not a PNG icon
    QTest::newRow("desktop program") << QStringLiteral("bin/zerwinta") << 0;
    QTest::newRow("command line") << QStringLiteral("bin/zerwinta-cli") << 0;
    QTest::newRow("desktop entry") << QStringLiteral("share/applications/%1.desktop").arg(kAppId) << 0;
    QTest::newRow("metadata") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId) << 0;
    QTest::newRow("manual page") << QStringLiteral("share/man/man1/zerwinta-cli.1") << 0;
    QTest::newRow("project file type") << QStringLiteral("share/mime/packages/%1.xml").arg(kAppId) << 0;
    QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/zerwinta.svg") << 0;
    // One arg() call replaces both %1 marks: 16 gives hicolor/16x16/apps/zerwinta.png.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("icon %d", size) << QStringLiteral("share/icons/hicolor/%1x%1/apps/zerwinta.png").arg(size)
                                       << size;
}

// An empty file counts as not installed, and what lies under bin/ must also be executable.
void tst_InstalledFiles::installsTheProgramFiles()
{
    QFETCH(QString, path);
    QFETCH(int, iconSize);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path + QStringLiteral(" is not installed")));
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(file.isExecutable());
    if (iconSize > 0) {
        const QImage icon(file.filePath());
        // An image that cannot be read has size 0 × 0 and fails here, before any pixel of it is
        // asked for.
        QCOMPARE(icon.size(), QSize(iconSize, iconSize));
        QVERIFY(icon.hasAlphaChannel());
        // The picture, not an empty canvas: its centre is opaque.
        QCOMPARE(qAlpha(icon.pixel(iconSize / 2, iconSize / 2)), 255);
    }
}

// The chart and report writers are a plug-in the command line finds beside its installed
// place, not in the build tree.
void tst_InstalledFiles::installedCommandLineDrawsCharts()
{
    const QString chart = scratch_.filePath(QStringLiteral("wykres.png"));
    // No project file is passed, so the run relies on the program's own input, and no size is
    // given for the chart.
    const Run drawing = run(installed(QStringLiteral("bin/zerwinta-cli")),
                            {QStringLiteral("--chart"), chart, QStringLiteral("-o"), scratch_.filePath("wyniki.txt")});
    // Compared before the exit code so that a failure shows the program's message and not just a
    // number.
    QCOMPARE(drawing.err, QString());
    QCOMPARE(drawing.exitCode, 0);
    QCOMPARE(QImage(chart).size(), QSize(482, 460));
}

void tst_InstalledFiles::desktopEntryPassesItsValidator()
{
    const QString entry = installed(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
    const Run validation = run(QStringLiteral("desktop-file-validate"), {entry});
    VERIFY_RAN(validation);
    // Exit code 0 is not enough: anything the validator prints, even a mere hint, fails the test.
    QCOMPARE(validation.out + validation.err, QString());
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // The lines sought below include their line end, so a longer value does not pass:
    // "Icon=zerwinta\n" is not found in "Icon=zerwinta-cli\n".
    const QString text = QString::fromUtf8(file.readAll());
    // A file manager opens a project with the program, which loads the file it is given.
    for (const char *line : {"Exec=zerwinta %f\n", "MimeType=application/x-zerwinta-project;\n", "Icon=zerwinta\n",
                             "Categories=Science;Engineering;\n", "GenericName[pl]=Krzywe interakcji N-M\n"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
}

void tst_InstalledFiles::metadataPassesItsValidator()
{
    const QString metadata = installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId));
    // --no-net keeps the validator from checking links over the network, so the result does not
    // depend on a connection.
    const Run validation = run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                                QStringLiteral("--explain"), metadata});
    VERIFY_RAN(validation);
    // Warnings and errors fail the test by their "W: " and "E: " marks; messages of a lower level
    // are let through.
    QVERIFY2(!validation.out.contains(QLatin1String("W: ")) && !validation.out.contains(QLatin1String("E: ")),
             qPrintable(validation.out));
}

// The installed MIME type, taken into a user's MIME database as the desktop's tools take it,
// tells a project by its root element from any other XML file.
void tst_InstalledFiles::projectFilesAreKnownByTheirRootElement_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    QTest::newRow("a project") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dane_obwiednia>\n"
                                             "    <Srednica>0,5</Srednica>\n</dane_obwiednia>\n")
                               << QStringLiteral("application/x-zerwinta-project");
    QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config><a/></config>\n")
                               << QStringLiteral("application/xml");
    QTest::newRow("other XML naming the root element in a comment")
        << QByteArray("<?xml version=\"1.0\"?>\n<!-- not a dane_obwiednia -->\n<config/>\n")
        << QStringLiteral("application/xml");
}

void tst_InstalledFiles::projectFilesAreKnownByTheirRootElement()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    const QString data = scratch_.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data + QStringLiteral("/mime/packages")));
    const QString package = QStringLiteral("share/mime/packages/%1.xml").arg(kAppId);
    // The scratch directory outlives a data row, and QFile::copy refuses to overwrite, so from the
    // second row on the earlier copy has to go first.
    QFile::remove(data + QStringLiteral("/mime/packages/") + QFileInfo(package).fileName());
    QVERIFY(QFile::copy(installed(package), data + QStringLiteral("/mime/packages/") + QFileInfo(package).fileName()));
    // Compiles the package file into the database that gio looks types up in; without this step
    // the copied XML has no effect.
    VERIFY_RAN(run(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")}));
    // The rows share one file name, so the extension cannot tell them apart and only the content
    // decides.
    const QString file = scratch_.filePath(QStringLiteral("project.xml"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
    // Closing flushes the content to disk before gio, another process, reads it.
    out.close();
    QProcess gio;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The user's data directory is the scratch one, holding the new type, while /usr/share
    // supplies the system's types such as application/xml. Types installed elsewhere on the
    // machine stay out of the result.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
    gio.setProcessEnvironment(environment);
    gio.start(QStringLiteral("gio"), {QStringLiteral("info"), QStringLiteral("-a"),
                                      QStringLiteral("standard::content-type"), file});
    QVERIFY(gio.waitForFinished(60000));
    const QString info = QString::fromUtf8(gio.readAllStandardOutput());
    // The line end makes the match exact: application/xml would otherwise also be found in a
    // longer type that begins with it.
    QVERIFY2(info.contains(QStringLiteral("standard::content-type: ") + type + u'\n'), qPrintable(info));
}

void tst_InstalledFiles::manualPageRenders()
{
    const Run &page = manualPage_;
    VERIFY_RAN(page);
    // --warnings makes man report formatting problems on the error stream, and the exit code can
    // be 0 all the same.
    QCOMPARE(page.err, QString());
    for (const char *heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS"})
        QVERIFY2(page.out.contains(QRegularExpression(QStringLiteral("^%1$").arg(QLatin1String(heading)),
                                                      QRegularExpression::MultilineOption)),
                 heading);
    // simplified() turns line breaks and runs of spaces into single spaces, so the sentence is
    // found even where man wrapped it.
    QVERIFY(page.out.simplified().contains(
        QStringLiteral("zerwinta-cli - N-M interaction curves of a circular reinforced-concrete section")));
}

// The rows come from the installed program's own --help, so a new option is tested without a
// change here.
void tst_InstalledFiles::manualPageExplainsEveryHelpOption_data()
{
    QTest::addColumn<QString>("option");
    const Run help = run(installed(QStringLiteral("bin/zerwinta-cli")), {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // The option column of --help: "  -o, --output <FILE>  Write ..." and "  --grid-x <N>  ...".
    static const QRegularExpression optionLine(QStringLiteral("^  (-[^<]*?)(?: <[^>]*>)?(?:  |$)"),
                                               QRegularExpression::MultilineOption);
    // From "  -o, --output <FILE>  Write ..." the first expression captures "-o, --output", and
    // this one splits it into the rows -o and --output. Inner hyphens belong to the name, so
    // --grid-x stays whole.
    static const QRegularExpression optionName(QStringLiteral("--?[A-Za-z][A-Za-z0-9-]*"));
    int options = 0;
    for (const auto &line : optionLine.globalMatch(help.out)) {
        for (const auto &name : optionName.globalMatch(line.captured(1))) {
            QTest::newRow(qPrintable(name.captured())) << name.captured();
            ++options;
        }
    }
    // No rows would mean that the layout of --help no longer fits the expressions, so that is a
    // failure and not a pass with nothing tested.
    QVERIFY2(options > 0, qPrintable(help.out));
}

void tst_InstalledFiles::manualPageExplainsEveryHelpOption()
{
    QFETCH(QString, option);
    const QString &page = manualPage_.out;
    const qsizetype options = page.indexOf(QStringLiteral("\nOPTIONS\n"));
    const qsizetype end = page.indexOf(QStringLiteral("\nEXIT STATUS\n"));
    // indexOf gives -1 for a missing heading; the two conditions reject that for either one, and
    // also headings in the wrong order.
    QVERIFY2(options > 0 && end > options, "no OPTIONS section");
    // An entry of the section starts a line with the option.
    const QRegularExpression entry(
        QStringLiteral("\n {7}(-[^\n]*, )?%1( |,|\n)").arg(QRegularExpression::escape(option)));
    // The seven spaces are the indent of an entry, and the optional group lets the option follow
    // another: "-o, --output FILE" serves both -o and --output. The character required after the
    // name keeps --grid from being satisfied by --grid-x.
    QVERIFY2(page.mid(options, end - options).contains(entry),
             qPrintable(option + QStringLiteral(" has no entry under OPTIONS of the manual page")));
}

void tst_InstalledFiles::versionIsTheSameInProgramPageAndPackage()
{
    const Run version = run(installed(QStringLiteral("bin/zerwinta-cli")), {QStringLiteral("--version")});
    VERIFY_RAN(version);
    const QString expected = QStringLiteral(ZERWINTA_VERSION);
    QCOMPARE(version.out, QStringLiteral("zerwinta-cli %1\n").arg(expected));
    // An exact match, so a Debian revision appended to the package's version would fail here.
    QCOMPARE(packageField(QStringLiteral("Version")), expected);
    // The version is escaped because its dots would otherwise match any character. Only spaces may
    // stand between it and the page's name, as many as the width needs.
    QVERIFY(manualPage_.out.contains(QRegularExpression(
        QStringLiteral("\nZerwinta %1 +ZERWINTA-CLI\\(1\\)\n").arg(QRegularExpression::escape(expected)))));
}

// dpkg-deb prints the bare value when asked for a single field. A failed run gives an empty
// string, which neither the name check nor the library search in packageDependsOnTheQtRuntime
// accepts.
QString tst_InstalledFiles::packageField(const QString &field) const
{
    const Run info = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package_, field});
    return info.exitCode == 0 ? info.out.trimmed() : QString();
}

void tst_InstalledFiles::packageHoldsTheInstalledFiles()
{
    QSet<QString> installedFiles;
    // Directories are left out, and each path is rewritten as the package names it: bin/zerwinta
    // under the prefix becomes usr/bin/zerwinta.
    for (QDirIterator it(prefix_, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        installedFiles.insert(QStringLiteral("usr/") + QDir(prefix_).relativeFilePath(it.next()));
    // Guards the comparison below, which two empty sets would pass.
    QVERIFY(installedFiles.contains(QStringLiteral("usr/bin/zerwinta")));

    const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), package_});
    VERIFY_RAN(contents);
    QSet<QString> packaged;
    for (const QString &line : contents.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The listing looks like that of tar: a leading d marks a directory, and the path follows
        // the first " ./", so "-rwxr-xr-x ... ./usr/bin/zerwinta" gives usr/bin/zerwinta.
        if (!line.startsWith(QLatin1Char('d')))
            packaged.insert(line.section(QStringLiteral(" ./"), 1));
    }
    // Equality works both ways: a file missing from the package fails, and so does one that only
    // the package has.
    QCOMPARE(packaged, installedFiles);
}

void tst_InstalledFiles::packageDependsOnTheQtRuntime()
{
    QCOMPARE(packageField(QStringLiteral("Package")), QStringLiteral("zerwinta"));
    const QString depends = packageField(QStringLiteral("Depends"));
    // Each library must begin an entry of the list and carry a minimum version. The space after
    // the name means that a package whose name merely starts the same way does not count.
    for (const char *library :
         {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6", "libqt6xml6"})
        QVERIFY2(depends.contains(QRegularExpression(QStringLiteral("(^|, )%1 \\(>= ").arg(QLatin1String(library)))),
                 qPrintable(QLatin1String(library) + QStringLiteral(" missing from Depends: ") + depends));
}

// The Q_OBJECT class is defined in a source file and not in a header, so its moc output has to be
// included after it.
QTEST_MAIN(tst_InstalledFiles)
#include "tst_installed_files.moc"
