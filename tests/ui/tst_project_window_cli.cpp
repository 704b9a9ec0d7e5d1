// One project in the window and on the command line: loaded with "Wczytaj dane" and
// computed, its load-case table is, cell by cell, the table of zerwinta-cli --check
// (member data and stored cases included). Loading tells what the file holds that the
// program passed over; the detailing rules and the search give no verdict on inputs the
// calculation did not take as typed, as the load-case table does not.

#include "cli_run_support.h"
#include "main_window_support.h"

#include "files/text_fields_host.h"
#include "ui/load_case_model.h"
#include "ui/load_case_window.h"
#include "ui/reinforcement_window.h"
#include "ui/unt_language.h"

#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace zw;

namespace {

// A column with second order (l0 7,5 m, φef 1,2, nominal stiffness) in fire (a fire depth
// of 0,03 m): every case gives its fire forces, so that both tables show the same inputs.
const QByteArray kProject =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<dane_obwiednia>\r\n"
    "  <sred>0,6</sred>\r\n  <otul>0,06</otul>\r\n  <fck>35</fck>\r\n  <wsp>1,5</wsp>\r\n  <fyd>420</fyd>\r\n"
    "  <Es>205</Es>\r\n  <glebokosc>0,03</glebokosc>\r\n  <fyd_pozar>380</fyd_pozar>\r\n  <Es_pozar>180</Es_pozar>\r\n"
    "  <liczba_pretow>10</liczba_pretow>\r\n  <pole_preta>3,14</pole_preta>\r\n  <podzial_X>40</podzial_X>\r\n"
    "  <podzial_Y>60</podzial_Y>\r\n  <l0>7,5</l0>\r\n  <fi_ef>1,2</fi_ef>\r\n  <metoda>stiffness</metoda>\r\n"
    "  <przypadki_obciazenia>\r\n"
    "    <przypadek nazwa=\"K1\" NEd=\"1500\" MEd=\"120,5\" NEd_fi=\"1000\" MEd_fi=\"80\"/>\r\n"
    "    <przypadek nazwa=\"K2\" NEd=\"2500\" MEd=\"80\" M01=\"-40\" NEd_fi=\"1700\" MEd_fi=\"50\"/>\r\n"
    "    <przypadek nazwa=\"K3\" NEd=\"800\" MEd=\"150\" MEdz=\"60\" M01z=\"20\" NEd_fi=\"500\" MEd_fi=\"90\"/>\r\n"
    "    <przypadek nazwa=\"K4\" NEd=\"4200\" MEd=\"420\" NEd_fi=\"3000\" MEd_fi=\"300\"/>\r\n"
    "  </przypadki_obciazenia>\r\n</dane_obwiednia>\r\n";

// The command line's header of each of the window's columns.
const std::map<LoadCaseModel::Column, QString> kCliHeaders{
    {LoadCaseModel::ColName, "name"},
    {LoadCaseModel::ColNEd, "NEd [kN]"},
    {LoadCaseModel::ColMEd, "MEd [kNm]"},
    {LoadCaseModel::ColM01, "M01 [kNm]"},
    {LoadCaseModel::ColMEdz, "MEdz [kNm]"},
    {LoadCaseModel::ColM01z, "M01z [kNm]"},
    {LoadCaseModel::ColLambda, "lambda"},
    {LoadCaseModel::ColLambdaLim, "lambda_lim"},
    {LoadCaseModel::ColMEdd, "MEd_d [kNm]"},
    {LoadCaseModel::ColMEdII, "MEd_II [kNm]"},
    {LoadCaseModel::ColLambdaFail, "lambda_fail"},
    {LoadCaseModel::ColEtaGeneral, "eta_general"},
    {LoadCaseModel::ColMRdA, "MRd_A [kNm]"},
    {LoadCaseModel::ColMRdB, "MRd_B [kNm]"},
    {LoadCaseModel::ColEtaA, "eta_A"},
    {LoadCaseModel::ColEtaB, "eta_B"},
    {LoadCaseModel::ColEta, "eta"},
    {LoadCaseModel::ColVerdict, "verdict"},
    {LoadCaseModel::ColNEdFi, "NEd_fi [kN]"},
    {LoadCaseModel::ColMEdFi, "MEd_fi [kNm]"},
    {LoadCaseModel::ColMRdFireA, "MRd_fire_A [kNm]"},
    {LoadCaseModel::ColMRdFireB, "MRd_fire_B [kNm]"},
    {LoadCaseModel::ColEtaFire, "eta_fire"},
    {LoadCaseModel::ColVerdictFire, "verdict_fire"},
};

// A window cell as the command line writes it: no value is an empty field there, ∞ "inf",
// the verdicts OK and NOT OK.
QString asCli(const QString &cell)
{
    if (cell == QStringLiteral("—"))
        return {};
    if (cell == QStringLiteral("∞"))
        return QStringLiteral("inf");
    if (cell == napis(Napis::Spelnia, 0))
        return QStringLiteral("OK");
    if (cell == napis(Napis::NieSpelnia, 0))
        return QStringLiteral("NOT OK");
    return cell;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

} // namespace

class tst_ProjectWindowCli : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        installLanguage(0);
        QVERIFY(dir_.isValid());
    }

    void checkTableIsTheCommandLines_data();
    void checkTableIsTheCommandLines();
    void loadingTellsWhatWasPassedOver();
    void noVerdictOnInputsNotTakenAsTyped();
    void searchSettingsArePartOfTheProject();

private:
    QTemporaryDir dir_;
};

void tst_ProjectWindowCli::checkTableIsTheCommandLines_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<int>("columns");
    QTest::newRow("nominal stiffness") << QByteArray("stiffness") << 21;
    // MEd,II, λfail and η general in place of MEd,d.
    QTest::newRow("general method") << QByteArray("general") << 23;
}

void tst_ProjectWindowCli::checkTableIsTheCommandLines()
{
    QFETCH(QByteArray, method);
    QFETCH(int, columns);
    const QString path = dir_.filePath("pal.xml");
    writeFile(path, QByteArray(kProject).replace("<metoda>stiffness</metoda>", "<metoda>" + method + "</metoda>"));
    MainWindowFixture f;
    f.choices.fileAnswers.push_back({path, 1});
    f.button("btn_Wczytaj_")->click();
    f.button("btn_Oblicz_")->click();
    QVERIFY2(f.errors.messages.isEmpty(), qPrintable(f.errors.messages.join('\n')));
    const LoadCaseModel &model = f.window->loadCaseWindow()->model();

    const test::Run run = test::runCli({"--check", path});
    QVERIFY2(run.exitCode == 3, qPrintable(QString::number(run.exitCode) + " " + run.err));
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(run.out).split("\r\n", Qt::SkipEmptyParts))
        rows << line.split("; ");
    // The design point's row first in the window, then the stored cases.
    QCOMPARE(rows.size(), model.rowCount());
    QCOMPARE(rows[0].size(), model.columnCount());
    int compared = 0;
    bool failing = false;
    for (int column = 0; column < model.columnCount(); ++column) {
        const LoadCaseModel::Column which = model.columnAt(column);
        const QString header = kCliHeaders.at(which);
        const qsizetype cliColumn = rows[0].indexOf(header);
        QVERIFY2(cliColumn >= 0, qPrintable(header));
        for (int row = 1; row < model.rowCount(); ++row) {
            const QString window = asCli(model.data(model.index(row, column), Qt::DisplayRole).toString());
            QVERIFY2(rows[row][cliColumn] == window,
                     qPrintable(QStringLiteral("%1, row %2: command line '%3', window '%4'")
                                    .arg(header)
                                    .arg(row)
                                    .arg(rows[row][cliColumn], window)));
            failing = failing || window == QStringLiteral("NOT OK");
            ++compared;
        }
    }
    QCOMPARE(compared, 4 * columns);
    // The member and the fire are in both: a column's slenderness, a failing case.
    QVERIFY(failing);
    QCOMPARE(rows[1][rows[0].indexOf("lambda")], QStringLiteral("50,00")); // 7,5 m / (0,6 m / 4)
}

void tst_ProjectWindowCli::loadingTellsWhatWasPassedOver()
{
    const QString path = dir_.filePath("pal.xml");
    writeFile(path, QByteArray(kProject).replace("<fi_ef>", "<phi_ef>").replace("</fi_ef>", "</phi_ef>"));
    MainWindowFixture f;
    f.choices.fileAnswers.push_back({path, 1});
    f.button("btn_Wczytaj_")->click();
    QVERIFY2(f.errors.messages.isEmpty(), qPrintable(f.errors.messages.join('\n')));
    // In the window's language, Polish at start.
    QCOMPARE(f.choices.messages.size(), 1);
    QCOMPARE(f.choices.messages[0].text,
             "\"" + path + QStringLiteral("\": element <phi_ef> jest nieznany programowi; został pominięty"));
    // The rest is loaded: the member's length and the cases.
    QCOMPARE(f.window->loadCaseWindow()->model().memberTexts()[0], std::string("7,5"));
    QCOMPARE(f.window->loadCaseWindow()->model().cases().size(), std::size_t(4));
}

void tst_ProjectWindowCli::noVerdictOnInputsNotTakenAsTyped()
{
    MainWindowFixture f;
    // "0.6" is no number with a decimal comma: the calculation takes the start 0,5.
    f.edit("lbe_Srednica_")->setText("0.6");
    f.button("btn_Oblicz_")->click();
    LoadCaseWindow &cases = *f.window->loadCaseWindow();
    cases.model().setCases({{"K1", 1000, 50}});
    const QStringList rule = cases.detailing()->rowTexts(DetailingRule::MinimumSteel);
    QCOMPARE(rule.size(), 4);
    QVERIFY(!rule[1].isEmpty()); // the value is shown
    QCOMPARE(rule[3], QStringLiteral("—"));
    // Typed as the calculation takes it, the verdict is back.
    f.edit("lbe_Srednica_")->setText("0,5");
    f.button("btn_Oblicz_")->click();
    QCOMPARE(cases.detailing()->rowTexts(DetailingRule::MinimumSteel)[3], napis(Napis::Spelnia, 0));

    // The search on the same inputs: refused with the load-case table's words.
    TextFieldsHost texts;
    texts.setText(Field::diameter, "0.6");
    ReinforcementWindow search([&] { return DesignInputs{texts, {}, {}, {}, {{"K1", 1000, 50}}, {}}; });
    try {
        search.search();
        QFAIL("the search ran on a diameter it did not take as typed");
    } catch (const Error &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains("0.6"), e.what());
    }
    QCOMPARE(search.table()->rowCount(), 0);
    // And on a member field the check cannot take.
    texts.setText(Field::diameter, "0,5");
    ReinforcementWindow member([&] {
        return DesignInputs{texts,
                            {},
                            {},
                            {},
                            {{"K1", 1000, 50}},
                            readMember({"6 m", "0", "1", "curvature", "0,7", "12", "16", "0"}).problems};
    });
    try {
        member.search();
        QFAIL("the search ran on a member length it did not take as typed");
    } catch (const Error &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains("'6 m'"), e.what());
    }
}

// Loaded with the project, saved with it, and a change of them marks the project modified.
void tst_ProjectWindowCli::searchSettingsArePartOfTheProject()
{
    const QString path = dir_.filePath("pal.xml");
    writeFile(path, QByteArray(kProject).replace("<l0>", "<dobor_srednice>16, 20</dobor_srednice>\r\n  <l0>"));
    MainWindowFixture f;
    f.choices.fileAnswers.push_back({path, 1});
    f.button("btn_Wczytaj_")->click();
    QVERIFY2(f.errors.messages.isEmpty(), qPrintable(f.errors.messages.join('\n')));
    ReinforcementWindow &search = *f.window->reinforcementWindow();
    QCOMPARE(search.searchTexts()[static_cast<std::size_t>(SearchField::diameters)], std::string("16, 20"));
    QVERIFY(!f.window->isWindowModified());
    search.setSearchTexts({"6-10", "16, 20", "", "0", "1"});
    QVERIFY(f.window->isWindowModified());
    // "Zapisz dane" into the same file keeps them.
    f.choices.fileAnswers.push_back({path, 1});
    f.button("btn_Zapisz_")->click();
    QVERIFY(!f.window->isWindowModified());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("  <dobor_liczba_pretow>6-10</dobor_liczba_pretow>\r\n"
                                     "  <dobor_srednice>16, 20</dobor_srednice>\r\n"));
}

QTEST_MAIN(tst_ProjectWindowCli)
#include "tst_project_window_cli.moc"
