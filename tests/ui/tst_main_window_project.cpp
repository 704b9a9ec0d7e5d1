// The project file of the main window: the file last loaded or saved is proposed again,
// Ctrl+S saves to it, the caption names it and marks unsaved changes, the open dialog
// lists the recent files, and closing with unsaved changes asks first.

#include "input_files_support.h"
#include "main_window_support.h"

#include "ui/load_case_model.h"
#include "ui/load_case_window.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace zw;
using zw::test::kStartTextFile;
using zw::test::kStartXmlFile;

namespace {

// The bare window title for each language, as expected while no project file is known. The tests
// append " — " and the file name, then the "[*]" placeholder, so a change of either text shows up
// in the caption tests first.
const QString kPolishCaption = QStringLiteral("Krzywa interakcji N-M, przekrój kołowy");
const QString kEnglishCaption = QStringLiteral("N-M interaction curve, circular section");

// Returns the raw bytes: without QIODevice::Text the "\r\n" line ends survive, which the text file
// tests compare and count. A file that cannot be opened gives an empty array, so an expected
// QByteArray() stands for "no such file" but would match an empty file too.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Scoped because the unscoped enum below also has a Save: Action::Save picks the button to click,
// plain Save is an answer. The unscoped one converts to int, so Save is 0, Discard 1, Cancel 2 and
// CloseTheBox 3, which leaves -1 free for "no question expected".
enum class Action { Save, Load };
// The answers of the question before closing, in their order.
enum Answer { Save, Discard, Cancel, CloseTheBox };

} // namespace

// Each test scripts the answers to the dialogs through f->choices, works the window as a user
// would, then checks what the fixture recorded: dialogs, questions, messages and errors. Files go
// to a temporary directory, so real paths are written and read.
class tst_MainWindowProject : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around every test function and every data row, so each row
    // starts with a new window, an empty directory and empty records. No row may rely on what
    // another one saved.
    void init();
    void cleanup();

    void saveProposesTheProjectFile_data();
    void saveProposesTheProjectFile();
    void ctrlSSavesToTheProjectFile();
    void ctrlOLoads();
    void captionNamesTheFileAndMarksChanges_data();
    void captionNamesTheFileAndMarksChanges();
    void openDialogListsTheLastEightFiles();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
    void loadCasesLeftOutOfATextFileKeepTheWindowOpen();
    void textFileSaysWhatItLeavesOut_data();
    void textFileSaysWhatItLeavesOut();
    void loadingATextFileLeavesTheRest_data();
    void loadingATextFileLeavesTheRest();

private:
    // Clicks the save or load button with the file dialog's answer prepared. The filter defaults
    // to 1 even for .xml names; pass another value where the chosen filter matters.
    void useFile(Action action, const QString &path, int filter = 1) const
    {
        // The answer has to be queued before the click, since the dialog is opened and answered
        // while the click is handled. With nothing queued the dialog counts as cancelled, which
        // several tests use on purpose.
        f->choices.fileAnswers.push_back(FileChoice{path, filter});
        QTest::mouseClick(f->button(action == Action::Save ? "btn_Zapisz_" : "btn_Wczytaj_"), Qt::LeftButton);
    }
    // Sends the key with Ctrl held, to the window itself and not to a field.
    void key(int key) const { QTest::keyClick(f->window.get(), Qt::Key(key), Qt::ControlModifier); }
    // Joined into one text so that a failing check prints the errors the window reported.
    QString errors() const { return f->errors.messages.join(u'\n'); }

    std::unique_ptr<MainWindowFixture> f;
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_MainWindowProject::init()
{
    f = std::make_unique<MainWindowFixture>();
    dir = std::make_unique<QTemporaryDir>();
    // Shortcuts such as Ctrl+S need an active window. If this check fails in init(), Qt Test does
    // not run the test function.
    QVERIFY(f->showActive());
}

void tst_MainWindowProject::cleanup()
{
    // The window goes first, while its directory still exists; QTemporaryDir deletes the directory
    // with its contents when destroyed. Left to the members' destructors the order would be the
    // reverse, as dir is declared last.
    f.reset();
    dir.reset();
}

void tst_MainWindowProject::saveProposesTheProjectFile_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("fileName");
    // The filter index expected in the next save dialog: 2 for the .xml names, 1 for the .txt
    // name.
    QTest::addColumn<int>("filter");
    QTest::newRow("after saving XML") << Action::Save << "pal_P1.xml" << 2;
    QTest::newRow("after saving text") << Action::Save << "pal_P1.txt" << 1;
    QTest::newRow("after loading") << Action::Load << "pal_P2.xml" << 2;
}

void tst_MainWindowProject::saveProposesTheProjectFile()
{
    QFETCH(Action, action);
    QFETCH(QString, fileName);
    QFETCH(int, filter);

    const QString path = dir->filePath(fileName);
    if (action == Action::Load) {
        // The file is local to this block, so it is flushed and closed before the window loads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kStartXmlFile);
    }
    // Filter 3 differs from each expected index, so the test fails if the next dialog merely
    // repeats the filter chosen last. For "pal_P1.txt" the answer is 3 and the proposal must be 1.
    useFile(action, path, 3);
    QTest::mouseClick(f->button("btn_Zapisz_"), Qt::LeftButton); // cancelled
    // last() is the cancelled dialog; the one answered in useFile() was recorded before it.
    QCOMPARE(f->choices.fileDialogs.last().title, QStringLiteral("Zapisywanie danych"));
    QCOMPARE(f->choices.fileDialogs.last().fileName, path);
    QCOMPARE(f->choices.fileDialogs.last().filterIndex, filter);
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(errors()));
}

void tst_MainWindowProject::ctrlSSavesToTheProjectFile()
{
    // No project file yet: the save dialog is shown.
    const QString path = dir->filePath("pal_P1.xml");
    f->choices.fileAnswers.push_back(FileChoice{path, 1});
    key(Qt::Key_S);
    QCOMPARE(f->choices.fileDialogs.size(), 1);
    QCOMPARE(f->choices.fileDialogs[0].title, QStringLiteral("Zapisywanie danych"));
    // The dialog was answered with filter 1 and an .xml name, and XML is expected: the name's
    // ending decides the format, not the filter.
    QCOMPARE(readFile(path), kStartXmlFile);

    // Then Ctrl+S saves to it without a dialog.
    f->edit("lbe_Fck_")->setText("30");
    key(Qt::Key_S);
    // Still 1: a second dialog would have been recorded even though no answer is queued for it.
    QCOMPARE(f->choices.fileDialogs.size(), 1);
    // Comparing the whole file also shows that nothing but the edited value has changed.
    QCOMPARE(readFile(path), QByteArray(kStartXmlFile).replace("<fck>50</fck>", "<fck>30</fck>"));
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(errors()));
}

void tst_MainWindowProject::ctrlOLoads()
{
    const QString path = dir->filePath("dane.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The line ends in the pattern make it match a whole line "50", not the digits inside a longer
    // number such as 500.
    file.write(QByteArray(kStartTextFile).replace("\r\n50\r\n", "\r\n30\r\n"));
    // Closed by hand because the file object lives until the end of the function; otherwise the
    // window could read a file not yet flushed.
    file.close();
    f->choices.fileAnswers.push_back(FileChoice{path, 1});
    key(Qt::Key_O);
    QCOMPARE(f->choices.fileDialogs.size(), 1);
    QCOMPARE(f->choices.fileDialogs[0].title, QStringLiteral("Wczytywanie danych"));
    QCOMPARE(f->edit("lbe_Fck_")->text(), QStringLiteral("30"));
}

void tst_MainWindowProject::captionNamesTheFileAndMarksChanges_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<Action>("action");
    // Without the "[*]" placeholder, which the test appends itself.
    QTest::addColumn<QString>("caption");
    QTest::newRow("Polish, saved") << false << Action::Save << kPolishCaption + " — pal_P1.xml";
    QTest::newRow("English, saved") << true << Action::Save << kEnglishCaption + " — pal_P1.xml";
    QTest::newRow("Polish, loaded") << false << Action::Load << kPolishCaption + " — pal_P1.xml";
}

void tst_MainWindowProject::captionNamesTheFileAndMarksChanges()
{
    QFETCH(bool, english);
    QFETCH(Action, action);
    QFETCH(QString, caption);

    // With no project file the title has no "[*]" either.
    QCOMPARE(f->window->windowTitle(), kPolishCaption);
    const QString path = dir->filePath("pal_P1.xml");
    if (action == Action::Load) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kStartXmlFile);
    }
    useFile(action, path);
    // The language is switched after the file is used, so the title has to be built anew and still
    // name the file. The switch itself must not count as a change.
    if (english)
        QTest::mouseClick(f->window->findChild<QWidget *>("img_English_"), Qt::LeftButton);
    // "[*]" is where the title shows "*" while the window is modified.
    QCOMPARE(f->window->windowTitle(), caption + "[*]");
    QVERIFY(!f->window->isWindowModified());

    // Typing the old value back clears the mark, so the state has to come from comparing with the
    // file's contents, not from a flag set by any edit: 0,5 to 0,8 is modified, back to 0,5 is
    // not.
    f->edit("lbe_Srednica_")->setText("0,8");
    QVERIFY(f->window->isWindowModified());
    f->edit("lbe_Srednica_")->setText("0,5");
    QVERIFY(!f->window->isWindowModified());
    // The design point, the chart steps, the grid and the integration options are the file's too.
    for (const char *control : {"lbe_NEd_", "lbe_MEd_", "lbe_skok_M_", "lbe_skok_N_", "lbe_podziaX_", "lbe_podziaY_"}) {
        // The start text is remembered to be put back below. The 400 must differ from the start
        // text of every control in the list, or the first check fails.
        const QString text = f->edit(control)->text();
        f->edit(control)->setText("400");
        QVERIFY2(f->window->isWindowModified(), control);
        f->edit(control)->setText(text);
        QVERIFY2(!f->window->isWindowModified(), control);
    }
    // Triggering a checkable option twice brings it back to its saved state.
    for (QAction *option : {f->window->chartWindow()->exactAction(), f->window->chartWindow()->netAction()}) {
        option->trigger();
        QVERIFY2(f->window->isWindowModified(), qPrintable(option->text()));
        option->trigger();
        QVERIFY2(!f->window->isWindowModified(), qPrintable(option->text()));
    }

    // So is the report's title block.
    for (const TitleFieldRow &row : kTitleFields) {
        QLineEdit *edit = f->window->loadCaseWindow()->titleFields()->edit(row.id);
        QTest::keyClicks(edit, "S1");
        QVERIFY2(f->window->isWindowModified(), row.element.data());
        // The title fields start empty, so clearing one restores what the file holds.
        edit->clear();
        QVERIFY2(!f->window->isWindowModified(), row.element.data());
    }

    // P1 goes into row 0, and the next edit into row 1 below it. Row 1 is also the one removed
    // after saving, so the file then holds a row the window no longer has.
    LoadCaseModel &cases = f->window->loadCaseWindow()->model();
    cases.insertCases(0, {LoadCase{"P1", 400, 300}});
    QVERIFY(f->window->isWindowModified());
    cases.setData(cases.index(1, LoadCaseModel::ColMEd), "250", Qt::EditRole);
    QVERIFY(f->window->isWindowModified());
    // Saved with the cases, the file and the window agree again.
    QTest::keyClick(f->window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f->window->isWindowModified());
    cases.removeRowsOf({1});
    QVERIFY(f->window->isWindowModified());
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(errors()));
}

void tst_MainWindowProject::openDialogListsTheLastEightFiles()
{
    // Kept newest first, as the dialog is expected to list them: p9 at index 0 down to p1 at index
    // 8.
    QStringList saved;
    for (int k = 1; k <= 9; ++k) {
        saved.prepend(dir->filePath(QStringLiteral("p%1.txt").arg(k)));
        useFile(Action::Save, saved.first());
    }
    // Loading one of them puts it first, once.
    useFile(Action::Load, saved[3]);
    // Index 3 is p6, so the expected order becomes p6, p9, p8, p7, p5, p4, p3, p2, p1, and mid(0,
    // 8) drops p1. An entry listed twice would show p6 again and push p2 out.
    saved.move(3, 0);
    QTest::mouseClick(f->button("btn_Wczytaj_"), Qt::LeftButton); // cancelled
    QCOMPARE(f->choices.fileDialogs.last().title, QStringLiteral("Wczytywanie danych"));
    QCOMPARE(f->choices.fileDialogs.last().history, saved.mid(0, 8));
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(errors()));
}

void tst_MainWindowProject::closingWithUnsavedChangesAsks_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("saved");   // a project file before the change
    QTest::addColumn<bool>("changed"); // fck typed after it
    // An Answer as int, or -1 where no question may appear.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs"); // answer to a save dialog; empty: cancelled
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("file"); // the project file at the end

    const QByteArray start = kStartXmlFile;
    const QByteArray changed = QByteArray(kStartXmlFile).replace("<fck>50</fck>", "<fck>30</fck>");
    QTest::newRow("nothing changed: no question") << false << true << false << -1 << "" << true << start;
    QTest::newRow("save to the project file") << false << true << true << int(Save) << "" << true << changed;
    QTest::newRow("save, no file yet, dialog cancelled")
        << false << false << true << int(Save) << "" << false << QByteArray();
    QTest::newRow("save, no file yet, saved in the dialog")
        << false << false << true << int(Save) << "pal_P1.xml" << true << changed;
    // The folder "no" does not exist in the temporary directory, so writing fails: one error is
    // expected and the window must stay open with its data.
    QTest::newRow("save fails: stays open")
        << false << false << true << int(Save) << "no/folder/pal_P1.xml" << false << QByteArray();
    QTest::newRow("discard") << false << true << true << int(Discard) << "" << true << start;
    QTest::newRow("cancel") << false << true << true << int(Cancel) << "" << false << start;
    QTest::newRow("box closed: cancel") << false << true << true << int(CloseTheBox) << "" << false << start;
    QTest::newRow("English, discard") << true << false << true << int(Discard) << "" << true << QByteArray();
}

void tst_MainWindowProject::closingWithUnsavedChangesAsks()
{
    QFETCH(bool, english);
    QFETCH(bool, saved);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closed);
    QFETCH(QByteArray, file);

    const QString path = dir->filePath("pal_P1.xml");
    if (saved)
        useFile(Action::Save, path);
    if (english)
        QTest::mouseClick(f->window->findChild<QWidget *>("img_English_"), Qt::LeftButton);
    if (changed)
        f->edit("lbe_Fck_")->setText("30");
    // Nothing is queued for CloseTheBox, as a question without a scripted answer stands for the
    // box being closed. Nothing is queued for -1 either.
    if (answer != CloseTheBox && answer >= 0)
        f->choices.askAnswers.push_back(answer);
    if (!saveAs.isEmpty())
        f->choices.fileAnswers.push_back(FileChoice{dir->filePath(saveAs), 1});
    // Counted here because the rows with a project file have already used one save dialog to
    // create it.
    const int dialogsBefore = int(f->choices.fileDialogs.size());

    QTest::mouseClick(f->button("btn_Koniec_"), Qt::LeftButton);

    QCOMPARE(f->window->isVisible(), !closed);
    QCOMPARE(f->choices.questions.size(), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        const ScriptedChoices::Question question = f->choices.questions[0];
        QCOMPARE(question.caption, QStringLiteral("Zerwinta"));
        QCOMPARE(question.text, english ? QStringLiteral("The data have changed and are not saved in a file. "
                                                         "Save the changes?")
                                        : QStringLiteral("Dane zostały zmienione i nie są zapisane w pliku. "
                                                         "Zapisać zmiany?"));
        QCOMPARE(question.answers, english ? QStringList({"Save", "Don't save", "Cancel"})
                                           : QStringList({"Zapisz", "Nie zapisuj", "Anuluj"}));
    }
    // A save with no project file asks for a name; one to the project file does not.
    QCOMPARE(int(f->choices.fileDialogs.size()) - dialogsBefore, answer == Save && !saved ? 1 : 0);
    // The file checked is pal_P1.xml whatever saveAs says, so the failing row compares a missing
    // file with an empty array.
    QCOMPARE(readFile(path), file);
    // The "no/" prefix marks the one row whose save fails; every other row must report no error.
    QCOMPARE(f->errors.messages.size(), saveAs.startsWith("no/") ? 1 : 0);
}

void tst_MainWindowProject::loadCasesLeftOutOfATextFileKeepTheWindowOpen()
{
    const QString path = dir->filePath("pal_P1.txt");
    // Saved before the case is inserted, so this save leaves nothing out and shows no message of
    // its own.
    useFile(Action::Save, path);
    f->window->loadCaseWindow()->model().insertCases(0, {LoadCase{"P1", 400, 300}});
    f->edit("lbe_Fck_")->setText("30");
    f->choices.askAnswers.push_back(Save);
    QTest::mouseClick(f->button("btn_Koniec_"), Qt::LeftButton);

    // The eleven values are saved, the user is told the cases are not, and nothing closes.
    QCOMPARE(readFile(path), QByteArray(kStartTextFile).replace("\r\n50\r\n", "\r\n30\r\n"));
    QCOMPARE(f->choices.messages.size(), 2); // the about message, then this one
    QVERIFY2(f->choices.messages[1].text.contains("XML"), qPrintable(f->choices.messages[1].text));
    QVERIFY(f->window->isVisible());
    // The answer was Save, but the case is not in the text file, so the window still differs from
    // its project file.
    QVERIFY(f->window->isWindowModified());
}

void tst_MainWindowProject::textFileSaysWhatItLeavesOut_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("typed"); // "control=text"
    QTest::addColumn<bool>("exact");
    QTest::addColumn<bool>("net");
    QTest::addColumn<bool>("cases");
    QTest::addColumn<QString>("leftOut"); // empty: no message

    QTest::newRow("only the eleven values") << false << QStringList{"lbe_Fck_=30"} << false << false << false << "";
    // NEd starts as "0", so typing "0" leaves nothing worth a message although the text file has
    // no line for it.
    QTest::newRow("a value at its start text") << false << QStringList{"lbe_NEd_=0"} << false << false << false << "";
    QTest::newRow("load cases") << false << QStringList{} << false << false << true << "Przypadki obciążenia";
    // The names are expected in a fixed order, not in the order typed: NEd is set first here, yet
    // MEd is named first.
    QTest::newRow("everything")
        << false << QStringList{"lbe_NEd_=1500",   "lbe_MEd_=80",     "lbe_skok_M_=50",
                                "lbe_skok_N_=500", "lbe_podziaX_=60", "lbe_podziaY_=120"}
        << true << true << true
        << "MEd [kNm], NEd [kN], skok M [kNm], skok N [kN], podział X, podział Y, Całkowanie dokładne, Przekrój netto, "
           "Przypadki obciążenia";
    QTest::newRow("English, grid and net")
        << true << QStringList{"lbe_podziaY_=80"} << false << true << false << "grid Y, Net section";
}

// Saving as text keeps the eleven lines and names, in one message, whatever else is set.
void tst_MainWindowProject::textFileSaysWhatItLeavesOut()
{
    QFETCH(bool, english);
    QFETCH(QStringList, typed);
    QFETCH(bool, exact);
    QFETCH(bool, net);
    QFETCH(bool, cases);
    QFETCH(QString, leftOut);

    if (english)
        QTest::mouseClick(f->window->findChild<QWidget *>("img_English_"), Qt::LeftButton);
    // Each entry is split at its first "=": "lbe_NEd_=1500" gives the control "lbe_NEd_" and the
    // text "1500".
    for (const QString &entry : typed)
        f->edit(qPrintable(entry.section('=', 0, 0)))->setText(entry.section('=', 1));
    if (exact)
        f->window->chartWindow()->exactAction()->trigger();
    if (net)
        f->window->chartWindow()->netAction()->trigger();
    if (cases)
        f->window->loadCaseWindow()->model().insertCases(0, {LoadCase{"P1", 400, 300}});
    // Taken after the set-up so that messages shown earlier, such as the about message, do not
    // count.
    const qsizetype before = f->choices.messages.size();
    const QString path = dir->filePath("pal_P1.txt");
    useFile(Action::Save, path);

    // Counts line ends, so the last of the eleven lines must end with one too.
    QCOMPARE(readFile(path).count("\r\n"), 11);
    QCOMPARE(f->choices.messages.size() - before, leftOut.isEmpty() ? 0 : 1);
    if (!leftOut.isEmpty()) {
        const QString message = f->choices.messages.last().text;
        QVERIFY2(message.contains(english ? "not saved: " + leftOut + ". Save the data as XML"
                                          : "nie zapisano: " + leftOut + ". Zapisz dane w formacie XML"),
                 qPrintable(message));
    }
    // What the text file leaves out stays unsaved.
    QCOMPARE(f->window->isWindowModified(), !leftOut.isEmpty());
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(errors()));
}

void tst_MainWindowProject::loadingATextFileLeavesTheRest_data()
{
    QTest::addColumn<bool>("exact"); // else NEd typed
    QTest::newRow("a field without a line") << false;
    QTest::newRow("an integration option") << true;
}

// A text file holds the eleven values only: the other fields and the options stay as they
// are, and as the file does not hold them the window is marked modified.
void tst_MainWindowProject::loadingATextFileLeavesTheRest()
{
    QFETCH(bool, exact);
    const QString path = dir->filePath("pal_P1.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kStartTextFile).replace("\r\n50\r\n", "\r\n30\r\n"));
    file.close();
    // Changed before loading, so that a load which reset the rest to its start values would be
    // noticed.
    if (exact)
        f->window->chartWindow()->exactAction()->trigger();
    else
        f->edit("lbe_NEd_")->setText("1500");
    useFile(Action::Load, path);
    QCOMPARE(f->edit("lbe_Fck_")->text(), QStringLiteral("30"));
    // In the option row NEd was not touched and keeps its start text; in the other row the typed
    // 1500 must survive.
    QCOMPARE(f->edit("lbe_NEd_")->text(), exact ? QStringLiteral("0") : QStringLiteral("1500"));
    QCOMPARE(f->window->chartWindow()->exactAction()->isChecked(), exact);
    QVERIFY(f->window->isWindowModified());
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(errors()));
}

QTEST_MAIN(tst_MainWindowProject)
#include "tst_main_window_project.moc"
