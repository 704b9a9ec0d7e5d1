// The load-case window as the user sees it: the cells' texts with the decimal comma, the
// design point's row, failing rows marked, the values blank while the curves are out of
// date, pasting, adding and deleting rows, undoing and redoing each change, CSV import and
// export through the dialogs, the markers on the chart, the cases in the XML input file,
// both languages.

#include "analysis/member/load_cases.h"
#include "files/load_case_file.h"
#include "main_window_support.h"
#include "rgb_support.h"
#include "small_disk_support.h"
#include "ui/load_case_model.h"
#include "ui/load_case_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>

#include <cmath>

using zw::LoadCase;
using zw::LoadCaseModel;
using zw::test::countPixels;
using zw::test::kFails;
using zw::test::kHolds;
using zw::test::kFirePoint;
using zw::test::kYellow;

namespace {

const QColor kFailingRow(255, 214, 170);

// Start values: N from about -350 to 6600 kN, M up to about 360 kNm.
const std::vector<LoadCase> kCases{{"K1", 1000, 100}, {"K2", 1000, 1000}, {"K3", 20000, 0}, {"K4", 1000, -100}};

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(u'.', u',');
}

// A utilisation as shown: rounded up at the decimals.
QString fixedUp(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return fixed(std::ceil(value * scale) / scale, decimals);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class tst_LoadCaseWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { f_.reset(); }

    void buttonOpensTheWindowInTheFreePlace();
    void cellsAsTheUserSeesThem();
    void utilisationIsRoundedUp();
    void designPointRowFollowsTheFields();
    void valuesBlankWhileCurvesAreOutOfDate();
    void fireColumnsWithFireCurves();
    void editingChecksTheNumber_data();
    void editingChecksTheNumber();
    void typedCellsReadAsPasteDoes();
    void aCellThatDoesNotReadKeepsItsEditor();
    void theWindowsOwnTablePastesBackWhole_data();
    void theWindowsOwnTablePastesBackWhole();
    void sameNamesAndSquashLoadsAreSaid();
    void pasteAddAndDelete();
    void badPastePastesNothing();
    void pasteIsBounded_data();
    void pasteIsBounded();
    void changesAreUndoneAndRedone_data();
    void changesAreUndoneAndRedone();
    void aChangeRedrawsTheMarkersOnce_data();
    void aChangeRedrawsTheMarkersOnce();
    void headerClickSortsAndUndoes_data();
    void headerClickSortsAndUndoes();
    void sortByEtaWaitsForTheCurves();
    void projectLoadStartsAfreshAndUndoReachesTheSavedState();
    void importOfWindows1250IsTold();
    void csvExportAndImport();
    void failedExportKeepsTheOldFile();
    void markersOnTheChart();
    void firePointsOnTheChart();
    void casesTravelInTheXmlFile();
    void followsTheLanguage();
    void noVerdictOnInputsNotAsTyped_data();
    void noVerdictOnInputsNotAsTyped();
    void gridErrorIsMarked();
    void derivationReachedAndReadByKeys_data();
    void derivationReachedAndReadByKeys();

private:
    LoadCaseModel &model() const { return f_->window->loadCaseWindow()->model(); }
    QTableView *table() const { return f_->window->loadCaseWindow()->table(); }
    QString cell(int row, int column) const { return model().index(row, column).data().toString(); }
    // Every cell of the table as shown, a row a line, the columns' captions first.
    QString tableTexts() const;
    // The cells of the user's rows with the captions above them, as a person copies them
    // out of the window into a spreadsheet: tab-separated, a row a line.
    QString copiedTable() const;
    // Types into whatever has the keyboard focus, as the keys of a person land.
    void typeKeys(const QString &text) const;
    void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void showWindow() const;
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers) const { QTest::keyClick(table(), key, modifiers); }
    void calculate() const { f_->button("btn_Oblicz_")->click(); }
    // A click on the column's caption, as the user sorts.
    void clickHeader(LoadCaseModel::Column column) const;
    // The user's cases' names, top down.
    QStringList names() const;
    void click(const char *name) const
    {
        f_->window->loadCaseWindow()->findChild<QPushButton *>(QLatin1String(name))->click();
    }

    std::unique_ptr<MainWindowFixture> f_;
    QTemporaryDir dir_;
};

void tst_LoadCaseWindow::init()
{
    f_ = std::make_unique<MainWindowFixture>();
}

QString tst_LoadCaseWindow::tableTexts() const
{
    QStringList lines;
    QStringList cells;
    for (int column = 0; column < model().columnCount(); ++column)
        cells << model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    lines << cells.join(u'|');
    for (int row = 0; row < model().rowCount(); ++row) {
        cells.clear();
        for (int column = 0; column < model().columnCount(); ++column)
            cells << cell(row, column);
        lines << cells.join(u'|');
    }
    return lines.join(u'\n');
}

QString tst_LoadCaseWindow::copiedTable() const
{
    const QStringList lines = tableTexts().split(u'\n');
    QStringList copied{lines.front()};
    copied += lines.mid(2); // the design point's row is not a case
    return copied.join(u'\n').replace(u'|', u'\t');
}

void tst_LoadCaseWindow::clickHeader(LoadCaseModel::Column column) const
{
    QHeaderView *header = table()->horizontalHeader();
    const int section = model().columnIndex(column);
    QVERIFY(section >= 0);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                             header->height() / 2));
}

QStringList tst_LoadCaseWindow::names() const
{
    QStringList shown;
    for (int row = 1; row < model().rowCount(); ++row)
        shown << cell(row, LoadCaseModel::ColName);
    return shown;
}

void tst_LoadCaseWindow::typeKeys(const QString &text) const
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void tst_LoadCaseWindow::typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void tst_LoadCaseWindow::showWindow() const
{
    zw::LoadCaseWindow *window = f_->window->loadCaseWindow();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    table()->setFocus();
}

void tst_LoadCaseWindow::buttonOpensTheWindowInTheFreePlace()
{
    QPushButton *button = f_->button("btn_Przypadki_");
    QVERIFY(button);
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("pnl_Przyciski_"));
    QCOMPARE(button->geometry(), QRect(265, 8, 120, 25));
    QCOMPARE(button->text(), QStringLiteral("Przypadki obciążenia"));
    QVERIFY(!f_->window->loadCaseWindow()->isVisible());
    f_->window->show();
    button->click();
    QVERIFY(f_->window->loadCaseWindow()->isVisible());
    QCOMPARE(f_->window->loadCaseWindow()->windowTitle(), QStringLiteral("Przypadki obciążenia"));
    QCOMPARE(f_->window->loadCaseWindow()->windowIcon().pixmap(32).toImage(),
             f_->window->windowIcon().pixmap(32).toImage());
}

void tst_LoadCaseWindow::cellsAsTheUserSeesThem()
{
    model().setCases(kCases);
    calculate();
    QCOMPARE(model().rowCount(), 5);
    QCOMPARE(model().columnCount(), LoadCaseModel::kColumnsWithoutFire);
    QCOMPARE(model().headerData(LoadCaseModel::ColEta, Qt::Horizontal, Qt::DisplayRole).toString(), "η");

    // K1: inside both curves, its values as the check gives them.
    const zw::LoadCaseCheck k1 = zw::checkLoadCase(kCases[0], f_->curves());
    QCOMPARE(cell(1, LoadCaseModel::ColName), "K1");
    QCOMPARE(cell(1, LoadCaseModel::ColNEd), "1000,000");
    QCOMPARE(cell(1, LoadCaseModel::ColMEd), "100,000");
    QCOMPARE(cell(1, LoadCaseModel::ColMRdA), fixed(*k1.normal.A.MRd, 3));
    QCOMPARE(cell(1, LoadCaseModel::ColMRdB), fixed(*k1.normal.B.MRd, 3));
    QCOMPARE(cell(1, LoadCaseModel::ColEtaA), fixedUp(k1.normal.A.eta, 4));
    QCOMPARE(cell(1, LoadCaseModel::ColEtaB), fixedUp(k1.normal.B.eta, 4));
    QCOMPARE(cell(1, LoadCaseModel::ColEta), fixedUp(std::max(k1.normal.A.eta, k1.normal.B.eta), 4));
    QVERIFY(k1.normal.eta > 0.1 && k1.normal.eta < 1);
    QCOMPARE(cell(1, LoadCaseModel::ColVerdict), "spełnia");
    QVERIFY(!model().index(1, LoadCaseModel::ColVerdict).data(Qt::BackgroundRole).isValid());

    // K2 and K3 fail: the verdict word and the row's colour; K3 lies beyond the curves' N.
    for (int row : {2, 3}) {
        QCOMPARE(cell(row, LoadCaseModel::ColVerdict), "nie spełnia");
        for (int column = 0; column < model().columnCount(); ++column)
            QCOMPARE(model().index(row, column).data(Qt::BackgroundRole).value<QColor>(), kFailingRow);
    }
    QVERIFY(cell(2, LoadCaseModel::ColEta).toDouble() == 0); // a comma, never a point
    QVERIFY(cell(2, LoadCaseModel::ColEta).contains(u','));
    QCOMPARE(cell(3, LoadCaseModel::ColMRdA), "—");

    // A negative MEd is checked as its size: K4 has K1's utilisation.
    QCOMPARE(cell(4, LoadCaseModel::ColMEd), "-100,000");
    QCOMPARE(cell(4, LoadCaseModel::ColEta), cell(1, LoadCaseModel::ColEta));

    // Only names and forces of the user's cases can be edited.
    QVERIFY(model().flags(model().index(1, LoadCaseModel::ColMEd)) & Qt::ItemIsEditable);
    QVERIFY(!(model().flags(model().index(1, LoadCaseModel::ColEta)) & Qt::ItemIsEditable));
    QVERIFY(!(model().flags(model().index(0, LoadCaseModel::ColNEd)) & Qt::ItemIsEditable));
}

// K1 scaled along its ray: the utilisation scales with it, and one a hair above four
// decimals reads the next one up, so a case just over its capacity never reads 1,0000.
void tst_LoadCaseWindow::utilisationIsRoundedUp()
{
    calculate();
    const double eta = zw::checkLoadCase(kCases[0], f_->curves()).normal.eta;
    const auto scaled = [&](const char *name, double wanted) {
        return LoadCase{name, kCases[0].NEd * wanted / eta, kCases[0].MEd * wanted / eta};
    };
    model().setCases({scaled("a", 0.50002), scaled("b", 1.00001)});
    calculate();
    QCOMPARE(cell(1, LoadCaseModel::ColEta), "0,5001");
    QCOMPARE(cell(1, LoadCaseModel::ColVerdict), "spełnia");
    QCOMPARE(cell(2, LoadCaseModel::ColEta), "1,0001");
    QCOMPARE(cell(2, LoadCaseModel::ColVerdict), "nie spełnia");
}

void tst_LoadCaseWindow::designPointRowFollowsTheFields()
{
    calculate();
    f_->edit("lbe_NEd_")->setText("1000");
    f_->edit("lbe_MEd_")->setText("100,5");
    QCOMPARE(cell(0, LoadCaseModel::ColName), "z pól NEd, MEd");
    QCOMPARE(cell(0, LoadCaseModel::ColNEd), "1000,000");
    QCOMPARE(cell(0, LoadCaseModel::ColMEd), "100,500");
    QCOMPARE(cell(0, LoadCaseModel::ColVerdict), "spełnia");
    f_->edit("lbe_MEd_")->setText("5000");
    QCOMPARE(cell(0, LoadCaseModel::ColVerdict), "nie spełnia");
    // A text that is no number stays as typed, without values.
    f_->edit("lbe_MEd_")->setText("1.5");
    QCOMPARE(cell(0, LoadCaseModel::ColMEd), "1.5");
    QCOMPARE(cell(0, LoadCaseModel::ColEta), QString());
    QVERIFY(f_->errors.messages.isEmpty());
}

void tst_LoadCaseWindow::valuesBlankWhileCurvesAreOutOfDate()
{
    model().setCases(kCases);
    QCOMPARE(cell(1, LoadCaseModel::ColEta), QString()); // nothing calculated yet
    calculate();
    QVERIFY(f_->resultButtonsEnabled());
    QVERIFY(!cell(1, LoadCaseModel::ColEta).isEmpty());

    f_->edit("lbe_Fck_")->setText("40");
    QVERIFY(f_->resultButtonsDisabled());
    for (int row = 0; row < model().rowCount(); ++row)
        for (int column = LoadCaseModel::ColMRdA; column < model().columnCount(); ++column)
            QCOMPARE(cell(row, column), QString());
    QCOMPARE(cell(1, LoadCaseModel::ColNEd), "1000,000");
    QVERIFY(!model().index(2, 0).data(Qt::BackgroundRole).isValid());

    calculate();
    QCOMPARE(cell(2, LoadCaseModel::ColVerdict), "nie spełnia");
}

// With fire curves the fire forces follow MEd and the fire results the normal ones. An empty
// fire force is the fire load level ηfi (0,7) times the case's, checked first order.
void tst_LoadCaseWindow::fireColumnsWithFireCurves()
{
    model().setCases(kCases);
    f_->edit("lbe_Glebokosc_")->setText("0,05");
    calculate();
    QVERIFY(f_->curves().fire);
    QCOMPARE(model().columnCount(), LoadCaseModel::kColumnsWithoutFire + 6);
    QCOMPARE(model().columnIndex(LoadCaseModel::ColNEdFi), LoadCaseModel::ColMEd + 1);
    QCOMPARE(model().columnIndex(LoadCaseModel::ColMEdFi), LoadCaseModel::ColMEd + 2);
    const int etaFire = model().columnIndex(LoadCaseModel::ColEtaFire);
    QCOMPARE(model().headerData(etaFire, Qt::Horizontal, Qt::DisplayRole).toString(), "η pożar");
    const zw::CheckedCurves fire{(*f_->curves().fire)[0], (*f_->curves().fire)[1], std::nullopt};
    const auto fireCells = [&](double NEdFi, double MEdFi) {
        const zw::LoadCaseCheck k1 = zw::checkLoadCase({"", NEdFi, MEdFi}, fire);
        QCOMPARE(cell(1, model().columnIndex(LoadCaseModel::ColMRdFireA)), fixed(*k1.normal.A.MRd, 3));
        QCOMPARE(cell(1, etaFire), fixedUp(k1.normal.eta, 4));
        QCOMPARE(cell(1, model().columnIndex(LoadCaseModel::ColVerdictFire)),
                 k1.normal.holds ? "spełnia" : "nie spełnia");
    };
    QCOMPARE(cell(1, model().columnIndex(LoadCaseModel::ColNEdFi)), QString());
    fireCells(700, 70);
    // Typed fire forces are checked as typed.
    QVERIFY(model().setData(model().index(1, model().columnIndex(LoadCaseModel::ColNEdFi)), "900", Qt::EditRole));
    QVERIFY(model().setData(model().index(1, model().columnIndex(LoadCaseModel::ColMEdFi)), "95", Qt::EditRole));
    QCOMPARE(cell(1, model().columnIndex(LoadCaseModel::ColNEdFi)), "900,000");
    fireCells(900, 95);
}

void tst_LoadCaseWindow::editingChecksTheNumber_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    QTest::newRow("NEd with a comma") << int(LoadCaseModel::ColNEd) << "1500,25"
                                      << "1500,250" << false;
    QTest::newRow("MEd negative") << int(LoadCaseModel::ColMEd) << "-12,5"
                                  << "-12,500" << false;
    QTest::newRow("NEd with a point") << int(LoadCaseModel::ColNEd) << "1500.25"
                                      << "1500,250" << false;
    QTest::newRow("NEd in groups of three") << int(LoadCaseModel::ColNEd) << "4 500,5"
                                            << "4500,500" << false;
    QTest::newRow("NEd a word") << int(LoadCaseModel::ColNEd) << "abc"
                                << "1000,000" << true;
    QTest::newRow("MEd beyond a double") << int(LoadCaseModel::ColMEd) << "1E400"
                                         << "100,000" << true;
    QTest::newRow("name on one line") << int(LoadCaseModel::ColName) << "a\tb\nc"
                                      << "a b c" << false;
}

void tst_LoadCaseWindow::editingChecksTheNumber()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);

    model().setCases({kCases[0]});
    QCOMPARE(model().setData(model().index(1, column), typed, Qt::EditRole), !refused);
    QCOMPARE(cell(1, column), shown);
    QCOMPARE(f_->errors.messages.size(), refused ? 1 : 0);
    if (refused)
        QVERIFY2(f_->errors.messages.front().contains(typed), qPrintable(f_->errors.messages.front()));
}

// A cell takes every number a paste takes: thousands split by a blank, a decimal point; Tab
// goes on to the next cell's editor, where the next keys land.
void tst_LoadCaseWindow::typedCellsReadAsPasteDoes()
{
    model().setCases({kCases[0]});
    showWindow();
    table()->setCurrentIndex(model().index(1, LoadCaseModel::ColNEd));
    typeKeys("4 500,5");
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    typeKey(Qt::Key_Tab);
    QCOMPARE(cell(1, LoadCaseModel::ColNEd), "4500,500");
    typeKeys("120.5");
    typeKey(Qt::Key_Return); // committed once the key is handled, as the delegate queues it
    QTRY_COMPARE(cell(1, LoadCaseModel::ColMEd), "120,500");
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
    QCOMPARE(f_->window->loadCaseWindow()->cellProblemText(), QString());
}

// A text that does not read stays in its open editor, the window says why in its language,
// the case keeps its value, and neither Tab nor a click on another cell moves the keys on.
void tst_LoadCaseWindow::aCellThatDoesNotReadKeepsItsEditor()
{
    model().setCases({kCases[0]});
    showWindow();
    zw::LoadCaseWindow *window = f_->window->loadCaseWindow();
    table()->setCurrentIndex(model().index(1, LoadCaseModel::ColNEd));
    typeKeys("12x");
    typeKey(Qt::Key_Tab);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), "12x");
    QCOMPARE(cell(1, LoadCaseModel::ColNEd), "1000,000");
    QCOMPARE(window->cellProblemText(), "'12x' nie jest liczbą: wpisz ją z przecinkiem lub kropką dziesiętną (120,5 "
                                        "lub 4 500)");
    QVERIFY(f_->errors.messages.isEmpty());

    // A click on the name cell leaves the editor where it is, with its text.
    const QRect name = table()->visualRect(model().index(1, LoadCaseModel::ColName));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, name.center());
    QCOMPARE(QApplication::focusWidget(), editor);
    QCOMPARE(editor->text(), "12x");
    QCOMPARE(table()->currentIndex(), model().index(1, LoadCaseModel::ColNEd));

    // Mended, it goes in.
    typeKey(Qt::Key_Backspace);
    typeKeys("5");
    typeKey(Qt::Key_Return);
    QTRY_COMPARE(cell(1, LoadCaseModel::ColNEd), "125,000");
    QCOMPARE(cell(1, LoadCaseModel::ColMEd), "100,000");
    QCOMPARE(window->cellProblemText(), QString());

    // In English the window says it in English.
    f_->window->img_English_Click();
    table()->setCurrentIndex(model().index(1, LoadCaseModel::ColMEd));
    table()->setFocus();
    typeKeys("1,2,3");
    typeKey(Qt::Key_Return);
    QTest::qWait(10);
    QCOMPARE(window->cellProblemText(),
             "'1,2,3' is not a number: type it with a decimal comma or point (120,5 or 4 500)");
    QCOMPARE(cell(1, LoadCaseModel::ColMEd), "100,000");
}

void tst_LoadCaseWindow::theWindowsOwnTablePastesBackWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Polish captions") << 0;
    QTest::newRow("English captions") << 1;
}

// Copied out of the window with its captions, the table pastes back as the same cases,
// fire forces and the member's moments included.
void tst_LoadCaseWindow::theWindowsOwnTablePastesBackWhole()
{
    QFETCH(int, language);
    if (language == 1)
        f_->window->img_English_Click();
    std::vector<LoadCase> cases{kCases[0], kCases[1]};
    cases[0].M01 = -40;
    cases[0].MEdz = 15;
    cases[0].NEdFi = 650;
    cases[1].MEdFi = 80.5;
    model().setCases(cases);
    f_->edit("lbe_Glebokosc_")->setText("0,05");
    calculate();
    QVERIFY(model().columnIndex(LoadCaseModel::ColNEdFi) > 0);
    QVERIFY(model().columnIndex(LoadCaseModel::ColM01) > 0);
    const QString copied = copiedTable();
    model().setCases({});
    QGuiApplication::clipboard()->setText(copied);
    table()->setCurrentIndex(model().index(0, 0));
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
    QCOMPARE(model().cases(), cases);
}

// Two cases of one name are marked on their name cells, each tooltip naming the other row;
// a case above the squash load says NRd,max, the curves' largest N, in its tooltip and its
// derivation, not only "—".
void tst_LoadCaseWindow::sameNamesAndSquashLoadsAreSaid()
{
    const QColor sameName(255, 200, 200);
    model().setCases({{"K1", 1000, 100}, {"K2", 1000, 50}, {"K1", 20000, 0}});
    calculate();
    const auto nameCell = [&](int row, int role) { return model().index(row, LoadCaseModel::ColName).data(role); };
    QCOMPARE(nameCell(1, Qt::BackgroundRole).value<QColor>(), sameName);
    QCOMPARE(nameCell(3, Qt::BackgroundRole).value<QColor>(), sameName);
    QVERIFY(nameCell(2, Qt::BackgroundRole).value<QColor>() != sameName);
    QCOMPARE(nameCell(1, Qt::ToolTipRole).toString(), "Inny przypadek ma tę samą nazwę: wiersz 3");
    QVERIFY(!nameCell(2, Qt::ToolTipRole).isValid());

    double largestA = -1e300, largestB = -1e300;
    for (const auto &point : f_->curves().A)
        largestA = std::max(largestA, point.N);
    for (const auto &point : f_->curves().B)
        largestB = std::max(largestB, point.N);
    const double NRdMax = std::min(largestA, largestB);
    const QString squash = "NEd powyżej NRd,max = " + fixed(NRdMax, 3) + " kN: przekrój nie przeniesie siły osiowej";
    QCOMPARE(cell(3, LoadCaseModel::ColMRdA), "—");
    QCOMPARE(model().index(3, LoadCaseModel::ColMRdA).data(Qt::ToolTipRole).toString(), squash);
    QCOMPARE(nameCell(3, Qt::ToolTipRole).toString(), "Inny przypadek ma tę samą nazwę: wiersz 1\n" + squash);
    QVERIFY(!model().index(1, LoadCaseModel::ColMRdA).data(Qt::ToolTipRole).isValid());
    table()->setCurrentIndex(model().index(3, LoadCaseModel::ColName));
    const QString details = f_->window->loadCaseWindow()->detailsText();
    QVERIFY2(details.contains("NEd = 20000,00 kN powyżej NRd,max = " + fixed(NRdMax, 2) + " kN"), qPrintable(details));

    // Renamed, neither is marked any more.
    QVERIFY(model().setData(model().index(3, LoadCaseModel::ColName), "K3", Qt::EditRole));
    QVERIFY(nameCell(1, Qt::BackgroundRole).value<QColor>() != sameName);
    QVERIFY(!nameCell(1, Qt::ToolTipRole).isValid());
}

void tst_LoadCaseWindow::pasteAddAndDelete()
{
    calculate();
    model().setCases({kCases[0]});
    QGuiApplication::clipboard()->setText("Nazwa\tNEd\tMEd\nA\t1500\t20,5\n\nB\t-100\t0\n");
    table()->setCurrentIndex(model().index(1, 0));
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
    // Pasted after the current row and selected.
    QCOMPARE(model().rowCount(), 4);
    QCOMPARE(cell(2, LoadCaseModel::ColName), "A");
    QCOMPARE(cell(2, LoadCaseModel::ColMEd), "20,500");
    QCOMPARE(cell(3, LoadCaseModel::ColNEd), "-100,000");
    QVERIFY(!cell(3, LoadCaseModel::ColVerdict).isEmpty());
    QCOMPARE(table()->selectionModel()->selectedRows().size(), 2);

    // Add: a new case at the end whatever the current row, named by its number.
    table()->setCurrentIndex(model().index(2, 0));
    click("btn_Dodaj_");
    QCOMPARE(model().rowCount(), 5);
    QCOMPARE(cell(2, LoadCaseModel::ColName), "A");
    QCOMPARE(cell(4, LoadCaseModel::ColName), "4");
    QCOMPARE(cell(4, LoadCaseModel::ColNEd), "0,000");
    QCOMPARE(cell(4, LoadCaseModel::ColEta), "0,0000");

    // Delete: the key, then the button, on the selected rows; the design point's row stays.
    table()->clearSelection();
    table()->selectionModel()->select(model().index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table()->selectionModel()->select(model().index(4, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(table(), Qt::Key_Delete);
    QCOMPARE(model().rowCount(), 3);
    QCOMPARE(cell(1, LoadCaseModel::ColName), "K1");
    QCOMPARE(cell(2, LoadCaseModel::ColName), "B");
    table()->selectAll();
    click("btn_Usun_");
    QCOMPARE(model().rowCount(), 1);
    QVERIFY(model().cases().empty());
}

void tst_LoadCaseWindow::badPastePastesNothing()
{
    model().setCases({kCases[0]});
    QGuiApplication::clipboard()->setText("A\t1500\t20\nB\tdużo\t0\n");
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(model().rowCount(), 2);
    QCOMPARE(f_->errors.messages.size(), 1);
    QVERIFY2(f_->errors.messages.front().contains("schowek") && f_->errors.messages.front().contains("wiersz 2"),
             qPrintable(f_->errors.messages.front()));
}

void tst_LoadCaseWindow::pasteIsBounded_data()
{
    QTest::addColumn<int>("held"); // cases in the list before
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("error"); // part of the message; empty: pasted
    QTest::newRow("more than 4 MiB, refused before it is read")
        << 0 << "A\t1\t2\n" + QString(4 * 1024 * 1024, u' ') << "ma więcej niż 4194304 bajtów";
    QTest::newRow("10001 cases") << 0 << QString("A\t1\t2\n").repeated(10001) << "wiersz 10001: więcej niż 10000";
    QTest::newRow("beyond 10000 with the list") << 9999 << "A\t1\t2\nB\t1\t2\n"
                                                << "z 2 wklejonymi zawierałaby ich więcej niż 10000";
    QTest::newRow("up to 10000 with the list") << 9999 << "A\t1\t2\n" << QString();
}

void tst_LoadCaseWindow::pasteIsBounded()
{
    QFETCH(int, held);
    QFETCH(QString, paste);
    QFETCH(QString, error);
    model().setCases(std::vector<LoadCase>(std::size_t(held), kCases[0]));
    QGuiApplication::clipboard()->setText(paste);
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    if (error.isEmpty()) {
        QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
        QCOMPARE(model().cases().size(), std::size_t(held) + 1);
    } else {
        QCOMPARE(f_->errors.messages.size(), 1);
        QVERIFY2(f_->errors.messages.front().contains(error), qPrintable(f_->errors.messages.front().left(300)));
        QCOMPARE(model().cases().size(), std::size_t(held));
    }
}

void tst_LoadCaseWindow::changesAreUndoneAndRedone_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("row"); // edited
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("name edited") << "edit" << 1 << int(LoadCaseModel::ColName) << "Słup S1";
    QTest::newRow("NEd edited") << "edit" << 1 << int(LoadCaseModel::ColNEd) << "1234,5678";
    QTest::newRow("M01 set") << "edit" << 1 << int(LoadCaseModel::ColM01) << "-30,25";
    // The only M01 in the list: its column goes and comes back.
    QTest::newRow("M01 cleared") << "edit" << 5 << int(LoadCaseModel::ColM01) << "";
    QTest::newRow("paste of rows") << "paste" << 0 << 0 << "A\t1500\t20,5\nB\t-100\t0\nC\t7\t8\n";
    QTest::newRow("rows apart deleted") << "delete" << 0 << 0 << "";
    QTest::newRow("CSV imported") << "import" << 0 << 0 << "X;1;2\nY;3;4\n";
    QTest::newRow("case added") << "add" << 0 << 0 << "";
}

void tst_LoadCaseWindow::changesAreUndoneAndRedone()
{
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);

    // The last case with an M01, checked against the curves.
    std::vector<LoadCase> start = kCases;
    start.push_back({"K5", 1000, 100, 40.125});
    f_->window->loadCaseWindow()->setCases(start);
    calculate();
    const QString before = tableTexts();

    if (action == "edit") {
        // In the cell as the user types.
        f_->window->loadCaseWindow()->show();
        const QModelIndex index = model().index(row, model().columnIndex(LoadCaseModel::Column(column)));
        table()->setCurrentIndex(index);
        table()->edit(index);
        auto *editor = table()->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText(typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view takes the text after the key
    } else if (action == "paste") {
        QGuiApplication::clipboard()->setText(typed);
        table()->setCurrentIndex(model().index(2, 0));
        key(Qt::Key_V, Qt::ControlModifier);
    } else if (action == "delete") {
        table()->selectionModel()->select(model().index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table()->selectionModel()->select(model().index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table()->selectionModel()->select(model().index(4, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        key(Qt::Key_Delete, Qt::NoModifier);
    } else if (action == "import") {
        const QString path = dir_.filePath("wczytane.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(typed.toUtf8());
        file.close();
        f_->choices.fileAnswers.push_back({path, 1});
        click("btn_WczytajCsv_");
    } else {
        click("btn_Dodaj_");
    }
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
    const QString after = tableTexts();
    QVERIFY(after != before);
    const std::vector<LoadCase> casesAfter = model().cases();

    // One step back, and forward by either key; once more back, nothing further to undo.
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tableTexts(), before);
    QVERIFY(model().cases() == start);
    key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(tableTexts(), after);
    QVERIFY(model().cases() == casesAfter);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tableTexts(), before);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tableTexts(), after);
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
}

// Each redraw of the chart draws every marker, which at 10,000 cases takes a while: a
// change of the list redraws them once, not at each of its steps.
void tst_LoadCaseWindow::aChangeRedrawsTheMarkersOnce_data()
{
    QTest::addColumn<QString>("action");
    for (const char *action : {"paste", "undo", "redo", "delete", "undo delete", "sort"})
        QTest::newRow(action) << action;
}

void tst_LoadCaseWindow::aChangeRedrawsTheMarkersOnce()
{
    QFETCH(QString, action);
    f_->window->loadCaseWindow()->setCases(kCases);
    calculate();
    showWindow();
    QGuiApplication::clipboard()->setText("A\t1500\t20,5\nB\t-100\t0\nC\t7\t8\n");
    table()->setCurrentIndex(model().index(2, 0));
    const auto paste = [&] { key(Qt::Key_V, Qt::ControlModifier); };
    const auto remove = [&] {
        table()->selectAll();
        key(Qt::Key_Delete, Qt::NoModifier);
    };
    if (action == "undo" || action == "redo")
        paste();
    if (action == "redo" || action == "undo delete")
        action == "redo" ? key(Qt::Key_Z, Qt::ControlModifier) : remove();
    if (action == "delete")
        table()->selectAll(); // the highlight, drawn when the rows are selected
    const int rows = model().rowCount();

    int redraws = 0;
    const QMetaObject::Connection counting = connect(f_->window->loadCaseWindow(), &zw::LoadCaseWindow::markersChanged,
                                                     this, [&] { ++redraws; });
    if (action == "paste")
        paste();
    else if (action == "undo" || action == "undo delete")
        key(Qt::Key_Z, Qt::ControlModifier);
    else if (action == "redo")
        key(Qt::Key_Y, Qt::ControlModifier);
    else if (action == "delete")
        key(Qt::Key_Delete, Qt::NoModifier);
    else
        clickHeader(LoadCaseModel::ColMEd);
    disconnect(counting);
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
    QVERIFY(model().rowCount() != rows || action == "sort");
    QCOMPARE(redraws, 1);
}

// At the same NEd a larger moment has the larger η; P2's NEd is 1 kN less, which cannot
// turn round η of moments five times apart. p3 is beyond the squash load.
const std::vector<LoadCase> kSortCases{{"P10", 1000, 200}, {"P2", 999, 50}, {"P1", 1000, 10}, {"p3", 20000, 0}};

void tst_LoadCaseWindow::headerClickSortsAndUndoes_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");
    QTest::newRow("name, numbers by value, either letter case") << int(LoadCaseModel::ColName) << QStringList{"P1", "P2", "p3", "P10"}
                                            << QStringList{"P10", "p3", "P2", "P1"};
    // P10 and P1 alike: they keep their order both ways.
    QTest::newRow("NEd, alike keep their order") << int(LoadCaseModel::ColNEd) << QStringList{"P2", "P10", "P1", "p3"}
                                                 << QStringList{"p3", "P10", "P1", "P2"};
    QTest::newRow("MEd") << int(LoadCaseModel::ColMEd) << QStringList{"p3", "P1", "P2", "P10"}
                         << QStringList{"P10", "P2", "P1", "p3"};
    QTest::newRow("η, beyond the squash load the largest") << int(LoadCaseModel::ColEta)
                                                           << QStringList{"P1", "P2", "P10", "p3"}
                                                           << QStringList{"p3", "P10", "P2", "P1"};
}

void tst_LoadCaseWindow::headerClickSortsAndUndoes()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    f_->window->loadCaseWindow()->setCases(kSortCases);
    calculate();
    showWindow();
    const QStringList start = names();
    const QString before = tableTexts();
    const QString verdictP10 = cell(1 + int(start.indexOf("P10")), LoadCaseModel::ColVerdict);

    clickHeader(LoadCaseModel::Column(column));
    QCOMPARE(names(), ascending);
    // Each row keeps its own values and verdict.
    const int k = int(ascending.indexOf("P10")) + 1;
    QCOMPARE(cell(k, LoadCaseModel::ColMEd), "200,000");
    QCOMPARE(cell(k, LoadCaseModel::ColVerdict), verdictP10);
    if (column == LoadCaseModel::ColEta) {
        // What the user reads in the η column goes up.
        for (int row = 2; row < model().rowCount(); ++row)
            QVERIFY2(cell(row - 1, LoadCaseModel::ColEta).replace(u',', u'.').toDouble()
                             <= cell(row, LoadCaseModel::ColEta).replace(u',', u'.').toDouble()
                         || cell(row, LoadCaseModel::ColEta) == "∞",
                     qPrintable(tableTexts()));
    }
    clickHeader(LoadCaseModel::Column(column));
    QCOMPARE(names(), descending);

    // One undo step for each sort: back to the ascending order, then to the list as it was.
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(names(), ascending);
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tableTexts(), before);
    key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(names(), ascending);

    // A column that does not sort leaves the list and the undo steps as they are.
    clickHeader(LoadCaseModel::ColMRdA);
    QCOMPARE(names(), ascending);
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tableTexts(), before);
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
}

void tst_LoadCaseWindow::sortByEtaWaitsForTheCurves()
{
    f_->window->loadCaseWindow()->setCases(kSortCases);
    showWindow();
    clickHeader(LoadCaseModel::ColEta);
    QCOMPARE(names(), (QStringList{"P10", "P2", "P1", "p3"}));
    QCOMPARE(f_->errors.messages.size(), 1);
    QVERIFY2(f_->errors.messages.front().contains("Oblicz"), qPrintable(f_->errors.messages.front()));
}

void tst_LoadCaseWindow::projectLoadStartsAfreshAndUndoReachesTheSavedState()
{
    f_->window->loadCaseWindow()->setCases(kCases);
    const QString xml = dir_.filePath("projekt.xml");
    f_->choices.fileAnswers.push_back({xml, 2});
    f_->button("btn_Zapisz_")->click();
    QVERIFY(!f_->window->isWindowModified());

    // Edited and undone: the saved cases again, and the title says so.
    model().setData(model().index(1, LoadCaseModel::ColNEd), "1500", Qt::EditRole);
    QVERIFY(f_->window->isWindowModified());
    key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!f_->window->isWindowModified());
    key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(f_->window->isWindowModified());
    key(Qt::Key_Z, Qt::ControlModifier);

    // The project loaded, its list is a new start: the edit undone before it is not redone.
    f_->choices.fileAnswers.push_back({xml, 2});
    f_->button("btn_Wczytaj_")->click();
    const QString loaded = tableTexts();
    QVERIFY(model().cases() == kCases);
    for (const Qt::Key pressed : {Qt::Key_Y, Qt::Key_Z}) {
        key(pressed, Qt::ControlModifier);
        QCOMPARE(tableTexts(), loaded);
        QVERIFY(!f_->window->isWindowModified());
    }
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
}

void tst_LoadCaseWindow::importOfWindows1250IsTold()
{
    const QString path = dir_.filePath("przypadki_1250.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\x8C"
               "ciana;1;2\n\xAF"
               "uraw;3;4\n");
    file.close();
    f_->choices.fileAnswers.push_back({path, 1});
    click("btn_WczytajCsv_");
    QVERIFY(f_->errors.messages.isEmpty());
    QCOMPARE(model().cases().size(), std::size_t{2});
    QCOMPARE(cell(1, LoadCaseModel::ColName), "Ściana");
    QCOMPARE(f_->choices.messages.size(), 1);
    QCOMPARE(f_->choices.messages.front().text, "\"" + path
                                                    + "\" nie jest tekstem UTF-8; odczytano go jako Windows-1250 "
                                                      "(strona kodowa polskiego arkusza kalkulacyjnego): sprawdź "
                                                      "nazwy jego przypadków");
}

void tst_LoadCaseWindow::csvExportAndImport()
{
    model().setCases(kCases);
    // Out of date: nothing to export, said before any dialog.
    click("btn_ZapiszCsv_");
    QCOMPARE(f_->errors.messages.size(), 1);
    QVERIFY(f_->choices.fileDialogs.isEmpty());

    calculate();
    const QString path = dir_.filePath("przypadki.csv");
    f_->choices.fileAnswers.push_back({path, 1});
    click("btn_ZapiszCsv_");
    QCOMPARE(f_->errors.messages.size(), 1);
    QCOMPARE(f_->choices.fileDialogs.back().title, QStringLiteral("Zapisywanie przypadków obciążenia"));
    QCOMPARE(fileBytes(path),
             zw::formatLoadCaseTable(kCases, model().columnChecks(), zw::loadCaseColumns(kCases, {}, false)));
    const QList<QByteArray> lines = fileBytes(path).split('\n');
    QCOMPARE(lines.size(), 6); // header, four cases, nothing after the last line end
    QVERIFY2(lines[2].startsWith("K2; 1000,000; 1000,000; "), lines[2].constData());

    // A name a spreadsheet would run as a formula is written after an apostrophe.
    model().setData(model().index(1, LoadCaseModel::ColName), "=HYPERLINK(\"x\")", Qt::EditRole);
    f_->choices.fileAnswers.push_back({path, 1});
    click("btn_ZapiszCsv_");
    QVERIFY2(fileBytes(path).split('\n')[1].startsWith("\"'=HYPERLINK(\"\"x\"\")\"; 1000,000; "),
             fileBytes(path).constData());
    model().setData(model().index(1, LoadCaseModel::ColName), "K1", Qt::EditRole);
    f_->choices.fileAnswers.push_back({path, 1});
    click("btn_ZapiszCsv_");

    // Read back into an emptied list: the same cases.
    model().setCases({});
    f_->choices.fileAnswers.push_back({path, 1});
    click("btn_WczytajCsv_");
    QCOMPARE(f_->choices.fileDialogs.back().title, QStringLiteral("Wczytywanie przypadków obciążenia"));
    QCOMPARE(model().cases().size(), kCases.size());
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        QCOMPARE(model().cases()[i].name, kCases[i].name);
        QCOMPARE(model().cases()[i].NEd, kCases[i].NEd);
        QCOMPARE(model().cases()[i].MEd, kCases[i].MEd);
    }
    QCOMPARE(cell(2, LoadCaseModel::ColVerdict), "nie spełnia");

    // A file that is not a list of cases changes nothing.
    const QString bad = dir_.filePath("zly.csv");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("K1; 1; 2\nK2; x; 3\n");
    file.close();
    f_->choices.fileAnswers.push_back({bad, 1});
    click("btn_WczytajCsv_");
    QCOMPARE(f_->errors.messages.size(), 2);
    QVERIFY2(f_->errors.messages.back().contains(bad), qPrintable(f_->errors.messages.back()));
    QCOMPARE(model().cases().size(), kCases.size());
}

void tst_LoadCaseWindow::failedExportKeepsTheOldFile()
{
    const SmallDisk disk("64k");
    if (!disk.mounted)
        QSKIP("a full disk is made by mounting a small tmpfs, which needs root");
    const QString path = disk.dir.filePath("przypadki.csv");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents\r\n");
    old.close();
    fill(disk.dir.filePath("filler"));

    model().setCases(std::vector<LoadCase>(200, kCases[0]));
    calculate();
    f_->choices.fileAnswers.push_back({path, 1});
    click("btn_ZapiszCsv_");
    QCOMPARE(f_->errors.messages.size(), 1);
    QVERIFY2(f_->errors.messages.front().contains(path), qPrintable(f_->errors.messages.front()));
    QCOMPARE(fileBytes(path), QByteArray("old contents\r\n"));
}

void tst_LoadCaseWindow::markersOnTheChart()
{
    calculate();
    const QImage before = f_->window->chartWindow()->picture();
    QCOMPARE(countPixels(before, kHolds) + countPixels(before, kFails), 0);

    model().setCases(kCases);
    const QImage withCases = f_->window->chartWindow()->picture();
    QVERIFY(countPixels(withCases, kHolds) > 40); // K1 and K4, at the same point
    QVERIFY(countPixels(withCases, kFails) > 80); // K2 and K3, beyond the range
    QCOMPARE(countPixels(withCases, kYellow), 0);

    // Selecting a row highlights its marker; clearing the selection takes the highlight away.
    table()->selectRow(1);
    QVERIFY(countPixels(f_->window->chartWindow()->picture(), kYellow) > 100);
    table()->clearSelection();
    QCOMPARE(countPixels(f_->window->chartWindow()->picture(), kYellow), 0);

    // Typing a design point leaves the chart as it is; editing a case moves its marker.
    int repaints = 0;
    const QMetaObject::Connection counting = connect(f_->window->loadCaseWindow(), &zw::LoadCaseWindow::markersChanged,
                                                     this, [&] { ++repaints; });
    f_->edit("lbe_NEd_")->setText("1234");
    QCOMPARE(repaints, 0);
    model().setData(model().index(1, LoadCaseModel::ColMEd), "5", Qt::EditRole);
    disconnect(counting);
    QCOMPARE(repaints, 1);

    // Out of date: no markers; an empty list: the chart as before.
    f_->edit("lbe_Fck_")->setText("40");
    QCOMPARE(countPixels(f_->window->chartWindow()->picture(), kHolds), 0);
    f_->edit("lbe_Fck_")->setText("50");
    model().setCases({});
    calculate();
    QCOMPARE(f_->window->chartWindow()->picture(), before);
}

// With fire curves each case's fire point is marked too, hollow in its own colour, where its
// typed fire forces put it (the table's row 1, under the design point's); without them none is.
void tst_LoadCaseWindow::firePointsOnTheChart()
{
    model().setCases({{"K1", 1000, 100}});
    calculate();
    QCOMPARE(countPixels(f_->window->chartWindow()->picture(), kFirePoint), 0);
    f_->edit("lbe_Glebokosc_")->setText("0,05");
    calculate();
    QVERIFY(countPixels(f_->window->chartWindow()->picture(), kFirePoint) > 40); // the point and the legend
    const QImage before = f_->window->chartWindow()->picture();
    QVERIFY(model().setData(model().index(1, model().columnIndex(LoadCaseModel::ColMEdFi)), "300", Qt::EditRole));
    QVERIFY(f_->window->chartWindow()->picture() != before);
    QVERIFY(countPixels(f_->window->chartWindow()->picture(), kFirePoint) > 40);
}

void tst_LoadCaseWindow::casesTravelInTheXmlFile()
{
    model().setCases(kCases);
    const QString xml = dir_.filePath("dane.xml");
    const QString text = dir_.filePath("dane.txt");
    f_->choices.fileAnswers.push_back({xml, 2});
    f_->button("btn_Zapisz_")->click();
    QVERIFY(f_->choices.messages.isEmpty());
    f_->choices.fileAnswers.push_back({text, 1});
    f_->button("btn_Zapisz_")->click();
    QVERIFY(fileBytes(xml).contains("<przypadek nazwa=\"K3\" NEd=\"20000\" MEd=\"0\"/>"));
    QCOMPARE(fileBytes(text).count('\n'), 11);
    // Saved as text, the list is not in the file, and the user is told so.
    QCOMPARE(f_->choices.messages.size(), 1);
    QVERIFY2(f_->choices.messages.front().text.contains("XML"), qPrintable(f_->choices.messages.front().text));

    // A file without cases keeps the list; one with cases replaces it.
    model().setCases({{"X", 1, 2}});
    f_->choices.fileAnswers.push_back({text, 1});
    f_->button("btn_Wczytaj_")->click();
    QCOMPARE(model().cases().size(), std::size_t{1});
    f_->choices.fileAnswers.push_back({xml, 2});
    f_->button("btn_Wczytaj_")->click();
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
    QCOMPARE(model().cases().size(), kCases.size());
    QCOMPARE(model().cases()[3].MEd, -100.0);

    // A bad list changes neither the fields nor the list.
    QFile file(xml);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes =
        file.readAll().replace("<sred>0,5</sred>", "<sred>0,7</sred>").replace("MEd=\"1000\"", "MEd=\"x\"");
    file.close();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    model().setCases({{"X", 1, 2}});
    f_->choices.fileAnswers.push_back({xml, 2});
    f_->button("btn_Wczytaj_")->click();
    QCOMPARE(f_->errors.messages.size(), 1);
    QVERIFY2(f_->errors.messages.front().contains("przypadek obciążenia 2 (\"K2\")"),
             qPrintable(f_->errors.messages.front()));
    QCOMPARE(f_->edit("lbe_Srednica_")->text(), "0,5");
    QCOMPARE(model().cases().size(), std::size_t{1});
}

void tst_LoadCaseWindow::followsTheLanguage()
{
    model().setCases(kCases);
    calculate();
    f_->window->img_English_Click();
    zw::LoadCaseWindow *window = f_->window->loadCaseWindow();
    QCOMPARE(window->windowTitle(), "Load cases");
    QCOMPARE(f_->button("btn_Przypadki_")->text(), "Load cases");
    QCOMPARE(model().headerData(LoadCaseModel::ColVerdict, Qt::Horizontal, Qt::DisplayRole).toString(), "Verdict");
    QCOMPARE(cell(1, LoadCaseModel::ColVerdict), "holds");
    QCOMPARE(cell(2, LoadCaseModel::ColVerdict), "fails");
    QCOMPARE(window->findChild<QPushButton *>("btn_ZapiszCsv_")->text(), "Export CSV…");
    // The report's title block, each caption naming its field.
    const auto caption = [&](zw::TitleField field) {
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->buddy() == window->titleFields()->edit(field))
                return label->text();
        return QString();
    };
    QCOMPARE(caption(zw::TitleField::project), "Project:");
    QCOMPARE(caption(zw::TitleField::checker), "Checked by:");
    f_->window->img_Polski_Click();
    QCOMPARE(caption(zw::TitleField::project), "Projekt:");
    QCOMPARE(caption(zw::TitleField::element), "Element:");
    QCOMPARE(caption(zw::TitleField::author), "Autor:");
    QCOMPARE(caption(zw::TitleField::checker), "Sprawdził:");
    QCOMPARE(cell(0, LoadCaseModel::ColName), "z pól NEd, MEd");
    QCOMPARE(window->findChild<QPushButton *>("btn_Dodaj_")->text(), "Dodaj");
}

void tst_LoadCaseWindow::noVerdictOnInputsNotAsTyped_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("line"); // after the note

    QTest::newRow("Polish, not a number") << "lbe_Srednica_"
                                          << "0.8" << false << "Średnica: '0.8' nie jest liczbą — obliczono z 0,5";
    QTest::newRow("English, not a number") << "lbe_Srednica_"
                                           << "0.8" << true << "Diameter: '0.8' is not a number — computed with 0,5";
    QTest::newRow("English, a minus dropped")
        << "lbe_Fyd_Pozar_"
        << "-500" << true << "fyd,fi: '-500' with its minus dropped — computed with 500";
    QTest::newRow("Polish, a cover corrected")
        << "lbe_Otulina_"
        << "0,3" << false
        << "Otulina (a): '0,3' jest większa niż promień — obliczono z jednej dziesiątej promienia, 0,025";
    QTest::newRow("English, fck outside its range")
        << "lbe_Fck_"
        << "120" << true << "fck: '120' lies outside the plausible range 8 to 100 MPa";
}

// The verdicts read "—" and the line above the table names the field; the values stay.
// A plausible typed value brings the verdicts back.
void tst_LoadCaseWindow::noVerdictOnInputsNotAsTyped()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(bool, english);
    QFETCH(QString, line);
    const QString note = english
                             ? "No verdict: the curves were computed from inputs other than typed, or from "
                               "implausible ones."
                             : "Brak werdyktu: obliczono z innych danych niż wpisane albo z danych niewiarygodnych.";
    model().setCases(kCases);
    if (english)
        f_->window->img_English_Click();
    QLineEdit *edit = f_->edit(qPrintable(control));
    const QString typed = edit->text();
    edit->setText(text);
    calculate();
    const QLabel *label = f_->window->loadCaseWindow()->findChild<QLabel *>("lbl_BrakWerdyktu_");
    QVERIFY(!label->isHidden());
    QCOMPARE(label->text(), note + "\n" + line);
    for (int row = 0; row < model().rowCount(); ++row) {
        QCOMPARE(cell(row, LoadCaseModel::ColVerdict), "—");
        QVERIFY(model().index(row, 0).data(Qt::BackgroundRole) != QVariant(kFailingRow));
    }
    QVERIFY(!cell(2, LoadCaseModel::ColEta).isEmpty());
    // The chart's markers, whose shapes are verdicts, are left out.
    const QImage chart = f_->window->chartWindow()->picture();
    QCOMPARE(countPixels(chart, kHolds) + countPixels(chart, kFails), 0);
    // Nor are the cases exported with their verdicts.
    const qsizetype dialogs = f_->choices.fileDialogs.size();
    click("btn_ZapiszCsv_");
    QCOMPARE(f_->errors.messages, QStringList{note + "\n" + line});
    QCOMPARE(f_->choices.fileDialogs.size(), dialogs);

    edit->setText(typed);
    calculate();
    QVERIFY(label->isHidden());
    QCOMPARE(cell(2, LoadCaseModel::ColVerdict), english ? "fails" : "nie spełnia");
    QVERIFY(countPixels(f_->window->chartWindow()->picture(), kFails) > 0);
}

// On a grid of 10 × 10 the exact curves give at 2000 kN an MRd A of 333,8 kNm against the
// grid's 340,2: that case's η cell is marked and its tooltip gives the exact values; at
// -200 kN the grid errs on the safe side. With exact integration nothing is marked.
void tst_LoadCaseWindow::gridErrorIsMarked()
{
    const QColor marked(255, 240, 120);
    f_->edit("lbe_podziaX_")->setText("10");
    f_->edit("lbe_podziaY_")->setText("10");
    calculate();
    model().setCases({{"c", 2000, 100}, {"g", -200, 10}});
    QCOMPARE(model().index(1, LoadCaseModel::ColEta).data(Qt::BackgroundRole), QVariant(marked));
    QCOMPARE(model().index(1, LoadCaseModel::ColName).data(Qt::ToolTipRole).toString(),
             "Całkowanie dokładne: MRd A = 333,8 kNm, MRd B = 324,1 kNm, η = 0,404 (siatka: MRd A = 340,2 kNm, "
             "MRd B = 330,8 kNm, η = 0,396). Siatka zawyża nośność o ponad 1 %: zalecane całkowanie dokładne.");
    QVERIFY(!model().index(2, LoadCaseModel::ColEta).data(Qt::BackgroundRole).isValid());
    QVERIFY(model().index(2, LoadCaseModel::ColName).data(Qt::ToolTipRole).isNull());
    f_->window->img_English_Click();
    QVERIFY(model()
                .index(1, LoadCaseModel::ColEta)
                .data(Qt::ToolTipRole)
                .toString()
                .endsWith("exact integration is recommended."));

    f_->window->chartWindow()->findChild<QAction *>("act_Dokladne_")->trigger();
    calculate();
    QVERIFY(model().index(1, LoadCaseModel::ColName).data(Qt::ToolTipRole).isNull());
    QVERIFY(!model().index(1, LoadCaseModel::ColEta).data(Qt::BackgroundRole).isValid());
}

QTEST_MAIN(tst_LoadCaseWindow)
#include "tst_load_case_window.moc"

void tst_LoadCaseWindow::derivationReachedAndReadByKeys_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    QTest::newRow("dark") << dark;
}

// Tab goes on from the table (no editor open) to the derivation, which the keys select and
// copy; the pane with the focus is framed in the selection's colour, in a light and a dark
// palette alike, and the frame goes with the focus.
void tst_LoadCaseWindow::derivationReachedAndReadByKeys()
{
    QFETCH(QPalette, palette);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    calculate();
    model().setCases({kCases[0]});
    showWindow();
    table()->setCurrentIndex(model().index(1, LoadCaseModel::ColName));
    auto *details = f_->window->loadCaseWindow()->findChild<QPlainTextEdit *>(QStringLiteral("txt_Szczegoly_"));
    QVERIFY(details);
    const QRgb frame = palette.color(QPalette::Highlight).rgb();
    const auto framed = [frame](QWidget *pane) {
        const QImage image = pane->grab().toImage();
        // Two pixels wide, at the left edge, where the table's row numbers start inside it.
        return image.pixel(0, image.height() / 2) == frame && image.pixel(1, image.height() / 2) == frame;
    };
    QVERIFY(framed(table()));
    QVERIFY(!framed(details));

    typeKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), details);
    QVERIFY(framed(details));
    QVERIFY(!framed(table()));
    typeKey(Qt::Key_A, Qt::ControlModifier);
    typeKey(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(details->toPlainText().contains(QStringLiteral("K1")));
    QCOMPARE(QApplication::clipboard()->text(), details->toPlainText());
}
