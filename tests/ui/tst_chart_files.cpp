// The chart window's file commands: "Zapisz wykres…" (the context menu and Ctrl+S), the
// three formats read back with their own tools and the same PNG as the batch tool's; and
// "Raport PDF…", in the window's language, naming the input file the fields hold.

#include "main_window_support.h"

#include "document_tools_support.h"
#include "painting/chart_painting.h"
#include "rgb_support.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

using namespace zw;

// Drives the chart window's save and report actions from a started main window and reads the
// written files back from a temporary folder. Each test gets its own window and folder from init.
// Most tests calculate first, queue an answer for the file dialog, then set off the command by its
// shortcut or action; the queue has to be filled beforehand, because an empty one counts as a
// cancelled dialog. Failures land in the fixture's collected messages, so a test for success
// checks that list is empty and a test for refusal checks its text.
class tst_ChartFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void contextMenu_data();
    void contextMenu();
    void formats_data();
    void formats();
    void windowPngEqualsBatchPng();
    void failedWriteIsReported();
    void report_data();
    void report();
    void reportOnlyForCurrentResults();
    void reportRefusedOnInputsNotAsTyped();

private:
    // Looks the action up by object name under the chart window, not the main window; an unknown
    // name gives null, which the callers do not test for.
    QAction *action(const char *name) const { return f->window->chartWindow()->findChild<QAction *>(name); }
    void calculate() const { f->button("btn_Oblicz_")->click(); }
    QString saveChart(const QString &fileName, int filter) const;

    std::unique_ptr<MainWindowFixture> f;
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_ChartFiles::init()
{
    // The fixture's constructor already starts the program, so the scripted choices, the error
    // collector and the test's own settings are in place before the window is built.
    f = std::make_unique<MainWindowFixture>();
    dir = std::make_unique<QTemporaryDir>();
}

void tst_ChartFiles::cleanup()
{
    // The window goes before the folder its files were written to.
    f.reset();
    dir.reset();
}

// Ctrl+S in the chart window with the file dialog answered.
QString tst_ChartFiles::saveChart(const QString &fileName, int filter) const
{
    // The filter index counts from 1 in the order of the dialog's filter text: 1 is PNG, 2 SVG and
    // 3 PDF.
    f->choices.fileAnswers.push_back({dir->filePath(fileName), filter});
    // The key goes to the native window, as a real key press would, so that the action's shortcut
    // is matched. The handle exists only once the chart window has been shown, so callers
    // calculate and wait for it to be active first.
    QTest::keyClick(f->window->chartWindow()->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    // This is the path as typed. When the name has no suffix, the written file has another name
    // and the caller must build its path itself.
    return dir->filePath(fileName);
}

void tst_ChartFiles::contextMenu_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("saveCaption");
    QTest::addColumn<QString>("reportCaption");
    QTest::newRow("Polish") << false << "Zapisz wykres…"
                            << "Raport PDF…";
    QTest::newRow("English") << true << "Save chart…"
                             << "PDF report…";
}

void tst_ChartFiles::contextMenu()
{
    QFETCH(bool, english);
    QFETCH(QString, saveCaption);
    QFETCH(QString, reportCaption);
    // The program starts in Polish, so only the English row has to switch.
    if (english)
        f->window->img_English_Click();
    Tfrm_Wykres *chart = f->window->chartWindow();
    QCOMPARE(chart->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(chart->actions().contains(action("mi_ZapiszWykres_")));
    QVERIFY(chart->actions().contains(action("mi_Raport_")));
    QCOMPARE(action("mi_ZapiszWykres_")->text(), saveCaption);
    QCOMPARE(action("mi_ZapiszWykres_")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(action("mi_Raport_")->text(), reportCaption);
}

void tst_ChartFiles::formats_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::newRow("PNG filter") << "wykres" << 1 << "wykres.png";
    QTest::newRow("SVG filter") << "wykres" << 2 << "wykres.svg";
    QTest::newRow("PDF filter") << "wykres" << 3 << "wykres.pdf";
    // Filter 3 alone would give a PDF; the typed suffix makes it an SVG instead, and its capitals
    // are kept in the file name.
    QTest::newRow("the name's suffix wins") << "wykres.SVG" << 3 << "wykres.SVG";
}

void tst_ChartFiles::formats()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QVERIFY(f->showActive());
    calculate();
    Tfrm_Wykres *chart = f->window->chartWindow();
    // Calculating brings the chart window up, and Ctrl+S reaches it only when it is active.
    QVERIFY(QTest::qWaitForWindowActive(chart));
    saveChart(typed, filter);
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join('\n')));
    QCOMPARE(f->choices.fileDialogs.size(), 1);
    QCOMPARE(f->choices.fileDialogs.constFirst().filter,
             QStringLiteral("Obraz PNG (*.png)|*.png|Rysunek SVG (*.svg)|*.svg|Dokument PDF (*.pdf)|*.pdf"));
    const QString path = dir->filePath(written);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    // Exactly one file means that nothing was left under the name without its suffix, such as an
    // empty "wykres" beside "wykres.png".
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 1);

    // Lower case, so that the "wykres.SVG" row takes the SVG branch.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "png") {
        // Images of different pixel formats never compare equal, so the loaded file is brought to
        // RGB32 before it is compared with the window's picture.
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), chart->picture());
    } else if (suffix == "svg") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto green = test::svgStrokePoints(file.readAll(), QStringLiteral("#008000"));
        QVERIFY(green);
        // Every point of curve A where the window puts its pixel.
        ChartScale scale;
        // This image is painted only for the scale that paintChart fills in; it has the size of
        // the window's picture, so the scale is the same as the window's.
        QImage image(chart->picture().size(), QImage::Format_RGB32);
        paintChart(image, scale, f->resultsChart());
        for (const TSilaMoment &point : f->curves().A) {
            // M runs right from the origin and N runs up, while pixel rows count down, hence the
            // subtraction from the height. Each product is rounded to a whole pixel before the
            // whole-number origin is applied.
            const QPoint pixel(
                static_cast<int>(scale.Poczatek_X + std::lrint(point.M * scale.Skala_X)),
                static_cast<int>(image.height() - scale.Poczatek_Y - std::lrint(point.N * scale.Skala_Y)));
            QVERIFY2(green->contains(pixel), qPrintable(QString("%1,%2").arg(pixel.x()).arg(pixel.y())));
        }
    } else {
        const QString text = test::pdfText(path);
        // The axis letters and some of the scale's numbers must be extractable as text, not drawn
        // as shapes.
        for (const char *part : {"M", "N", "1000", "2000", "100", "300"})
            QVERIFY2(text.contains(part), qPrintable(text));
        // No embedded image: the chart is in the PDF as lines and text rather than as a pasted
        // bitmap.
        QCOMPARE(test::pdfImageCount(path), 0);
        const QImage page = test::pdfPage(path, 1, 96);
        QVERIFY(!page.isNull());
        int green = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                green += page.pixel(x, y) == test::kGreen;
        // Only pixels of exactly the curve's green count, so blended edge pixels add nothing; more
        // than 200 of them show a drawn curve and not a few stray dots.
        QVERIFY(green > 200);
    }
}

void tst_ChartFiles::windowPngEqualsBatchPng()
{
    QVERIFY(f->showActive());
    calculate();
    Tfrm_Wykres *chart = f->window->chartWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    // The batch picture can only be equal if it has this same size, so a changed window size shows
    // up here and not as an unexplained difference below.
    QCOMPARE(chart->picture().size(), QSize(482, 460));
    const QString fromWindow = saveChart("okno.png", 1);

    const QString fromBatch = dir->filePath("wsadowo.png");
    QProcess cli;
    // The batch tool gets no input file and the test types nothing into the window, so both sides
    // calculate from their starting values. The results text is sent to the temporary folder too.
    cli.start(ZERWINTA_CLI_PATH, {"--chart", fromBatch, "-o", dir->filePath("wyniki.txt")});
    // Waits up to two minutes; false also covers a program that could not be started.
    QVERIFY(cli.waitForFinished(120000));
    QCOMPARE(cli.exitCode(), 0);

    const QImage window(fromWindow);
    // Two images that failed to load would compare equal, so the window's file must be shown to be
    // readable first.
    QVERIFY(!window.isNull());
    QCOMPARE(window, QImage(fromBatch));
}

void tst_ChartFiles::failedWriteIsReported()
{
    QVERIFY(f->showActive());
    calculate();
    QVERIFY(QTest::qWaitForWindowActive(f->window->chartWindow()));
    // The folder in the path does not exist, so the file cannot be created.
    saveChart("no such folder/wykres.png", 1);
    QCOMPARE(f->errors.messages.size(), 1);
    QVERIFY2(f->errors.messages.constFirst().contains("wykres.png"), qPrintable(f->errors.messages.constFirst()));
}

void tst_ChartFiles::report_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("after"); // what the person does before calculating: an option ticked, a field edited
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Polish, after loading a file")
        << false << true << "" << QStringList{"Raport obliczeń", "dane_slupa.txt", "Średnica", "= 0,6 m"};
    // Without a loaded file the diameter is the starting 0,5 m, while the file's is 0,6 m, so the
    // expected number also tells which inputs were used.
    QTest::newRow("English, typed fields")
        << true << false << "" << QStringList{"Calculation report", "none (values typed in the fields)", "= 0,5 m"};
    // The integration options change no input: the inputs are still the file's.
    QTest::newRow("loaded, exact integration ticked")
        << false << true << "act_Dokladne_" << QStringList{"dane_slupa.txt", "= 0,6 m"};
    QTest::newRow("loaded, net section ticked") << false << true << "act_Netto_" << QStringList{"dane_slupa.txt"};
    // One edited field is enough to drop the file's name from the report, though the diameter read
    // from the file stays 0,6 m.
    QTest::newRow("loaded, a field edited")
        << false << true << "lbe_Fck_" << QStringList{"brak (dane wpisane w polach)", "= 0,6 m"};
}

void tst_ChartFiles::report()
{
    QFETCH(bool, english);
    QFETCH(bool, loaded);
    QFETCH(QString, after);
    QFETCH(QStringList, expected);
    if (loaded) {
        QFile input(dir->filePath("dane_slupa.txt"));
        QVERIFY(input.open(QIODevice::WriteOnly));
        // One value to a line with decimal commas; the first, 0,6, is the diameter the report must
        // show.
        input.write("0,6\r\n0,05\r\n50\r\n1,4\r\n435\r\n200\r\n0\r\n435\r\n200\r\n4\r\n2,02\r\n");
        // Closing flushes the text to disk before the program reads it.
        input.close();
        f->choices.fileAnswers.push_back({input.fileName(), 1});
        f->button("btn_Wczytaj_")->click();
    }
    if (english)
        f->window->img_English_Click();
    // Names beginning with "act_" are options of the chart window to trigger; other names are
    // input fields, which get 45 in place of the file's 50.
    if (after.startsWith("act_"))
        action(qPrintable(after))->trigger();
    else if (!after.isEmpty())
        f->edit(qPrintable(after))->setText("45");
    // Comes after the option or the edit, since either puts the earlier results out of date and
    // the report is offered for current ones only.
    calculate();
    QVERIFY(action("mi_Raport_")->isEnabled());
    f->choices.fileAnswers.push_back({dir->filePath("raport"), 1});
    action("mi_Raport_")->trigger();
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join('\n')));
    // The last dialog, because loading the input file has already recorded one.
    QCOMPARE(f->choices.fileDialogs.constLast().filter,
             english ? QStringLiteral("PDF document (*.pdf)|*.pdf") : QStringLiteral("Dokument PDF (*.pdf)|*.pdf"));

    // Spaces are removed here and from each expected part, so the spacing of the extracted text
    // does not matter: "= 0,6 m" is looked for as "=0,6m". Line breaks stay.
    const QString text = test::pdfText(dir->filePath("raport.pdf")).remove(' ');
    for (QString part : expected)
        QVERIFY2(text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
}

// The action follows the results: disabled at the start, enabled by a calculation and disabled
// again by an edit, with no need to show the window.
void tst_ChartFiles::reportOnlyForCurrentResults()
{
    QVERIFY(!action("mi_Raport_")->isEnabled());
    calculate();
    QVERIFY(action("mi_Raport_")->isEnabled());
    f->edit("lbe_Fck_")->setText("40");
    QVERIFY(!action("mi_Raport_")->isEnabled());
}

// A report states verdicts: none when a field was not taken as typed or is not plausible,
// and no file is asked for.
void tst_ChartFiles::reportRefusedOnInputsNotAsTyped()
{
    f->edit("lbe_Fck_")->setText("abc");
    f->edit("lbe_Es_")->setText("350");
    // The calculation still goes through: 50 stands in for the text that is no number, and 350 is
    // used although it lies outside 100 to 300. The report action is therefore enabled and can
    // give its reasons.
    calculate();
    // The scripted dialog records itself before it looks for an answer, so an unchanged count
    // proves that none was opened, not merely that it was cancelled.
    const qsizetype dialogs = f->choices.fileDialogs.size();
    action("mi_Raport_")->trigger();
    // One message carries both reasons, a line for each field.
    QCOMPARE(f->errors.messages,
             QStringList{"Brak werdyktu: obliczono z innych danych niż wpisane albo z danych niewiarygodnych.\n"
                         "fck: 'abc' nie jest liczbą — obliczono z 50\n"
                         "Es: '350' leży poza wiarygodnym zakresem od 100 do 300 GPa"});
    QCOMPARE(f->choices.fileDialogs.size(), dialogs);
}

QTEST_MAIN(tst_ChartFiles)
#include "tst_chart_files.moc"
