// The source tree keeps its layers: a library includes only its own headers and those of
// the libraries drawn below it in the README's picture, and the calculation's shared state
// is included nowhere outside the calculation (and its own tests and benchmarks, which
// measure its routines).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

const QString kSourceDir = QStringLiteral(ZW_SOURCE_DIR);

// The project headers the sources of `folder` include ("analysis/section/chart_value.h"), each
// with the file that includes it, as "file: header".
QStringList includesIn(const QString &folder)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([a-z_]+(?:/[a-z_]+)*/[^\"/]+)\""),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    QDirIterator files(kSourceDir + u'/' + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            QTest::qFail(qPrintable("cannot read " + path), __FILE__, __LINE__);
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : include.globalMatch(text))
            found << QDir(kSourceDir).relativeFilePath(path) + QStringLiteral(": ") + match.captured(1);
    }
    return found;
}

QString folderOf(const QString &header)
{
    return header.left(header.lastIndexOf(u'/'));
}

// Whether the header belongs to the folder or to one of its rooms (analysis/member is analysis).
bool within(const QString &header, const QString &folder)
{
    const QString headerFolder = folderOf(header);
    return headerFolder == folder || headerFolder.startsWith(folder + u'/');
}

} // namespace

class tst_Layers : public QObject {
    Q_OBJECT

private slots:
    void includesOnlyLowerLayers_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("below"); // the folders it may include besides its own
        const QStringList numbers{"platform/numbers"};
        const QStringList core = numbers + QStringList{"analysis"};
        const QStringList pictures = core + QStringList{"platform/qt", "painting"};
        const QStringList documents = pictures + QStringList{"files", "packaging"};
        QTest::newRow("platform/numbers") << "platform/numbers" << QStringList{};
        QTest::newRow("analysis") << "analysis" << numbers;
        QTest::newRow("platform/qt") << "platform/qt" << numbers;
        // The files speak the installed language through the platform's translations.
        QTest::newRow("files") << "files" << (core + QStringList{"platform/qt"});
        QTest::newRow("painting") << "painting" << (core + QStringList{"platform/qt"});
        QTest::newRow("documents") << "documents" << documents;
        QTest::newRow("ui") << "ui" << (documents + QStringList{"documents"});
        QTest::newRow("packaging") << "packaging" << QStringList{};
    }

    void includesOnlyLowerLayers()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, below);
        QStringList wrong;
        for (const QString &include : includesIn(folder)) {
            const QString header = include.section(QStringLiteral(": "), 1);
            if (!within(header, folder) && std::none_of(below.begin(), below.end(), [&](const QString &lower) {
                    return within(header, lower);
                }))
                wrong << include;
        }
        QCOMPARE(wrong, QStringList{});
    }

    void stateOnlyInTheCalculation()
    {
        const QString state = QStringLiteral("analysis/section/unt_struktury.h");
        QStringList wrong;
        for (const QString &folder : QDir(kSourceDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (folder == "analysis" || folder == "bench" || folder == "build" || folder.startsWith(u'.'))
                continue;
            for (const QString &include : includesIn(folder))
                if (include.endsWith(state) && !include.startsWith(QStringLiteral("tests/analysis/")))
                    wrong << include;
        }
        QCOMPARE(wrong, QStringList{});
    }
};

QTEST_APPLESS_MAIN(tst_Layers)
#include "tst_layers.moc"
