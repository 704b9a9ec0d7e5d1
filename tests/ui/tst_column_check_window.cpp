// The column check in the load-case window: the worked example typed into the fields, the
// table's columns with and without a member, member texts it cannot take, and the details
// pane's derivation for each branch in both languages.

#include "analysis/member/column_check.h"
#include "main_window_support.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"
#include "ui/load_case_model.h"
#include "ui/load_case_window.h"
#include "ui/member_fields_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>

#include <cmath>

using zw::LoadCase;
using zw::LoadCaseModel;
using zw::MemberField;

Q_DECLARE_METATYPE(zw::LoadCase)

namespace {

// The worked example: D 0,5 m, a 0,05 m, 8 bars of 3,1416 cm², C30, γc 1,5, fyd 434,78 MPa,
// Es 200 GPa; a braced member of l0 6 m, φef 1; NEd 1500 kN, MEd 80 kNm, M01 40 kNm.
const std::vector<std::pair<const char *, const char *>> kExampleFields{
    {"lbe_Srednica_", "0,5"}, {"lbe_Otulina_", "0,05"}, {"lbe_Fck_", "30"},        {"lbe_gammaC_", "1,5"},
    {"lbe_Fyd_", "434,78"},   {"lbe_Es_", "200"},       {"lbe_Liczba_Pret_", "8"}, {"lbe_Pole_Pret", "3,1416"},
};

LoadCase exampleCase(double NEd = 1500, double MEd = 80, double M01 = 40)
{
    LoadCase c{"S1", NEd, MEd};
    c.M01 = M01;
    return c;
}

} // namespace

class tst_ColumnCheckWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { f_.reset(); }

    void workedExample();
    void memberTextsItCannotTake_data();
    void memberTextsItCannotTake();
    void generalMethodGivesTheVerdict();
    void generalMethodColumns_data();
    void generalMethodColumns();
    void detailsOfEachBranch_data();
    void detailsOfEachBranch();
    void memberTravelsInTheProject();
    void sectionFactorsMakeTheCurvesOutOfDate();
    void noMethodNoteWhereTheMethodMattersLittle_data();
    void noMethodNoteWhereTheMethodMattersLittle();

private:
    zw::LoadCaseWindow *window() const { return f_->window->loadCaseWindow(); }
    LoadCaseModel &model() const { return window()->model(); }
    QString cell(int row, LoadCaseModel::Column column) const
    {
        const int index = model().columnIndex(column);
        return index < 0 ? QStringLiteral("(no column)") : model().index(row, index).data().toString();
    }
    void calculate() const { f_->button("btn_Oblicz_")->click(); }
    void setMember(MemberField field, const QString &text) const
    {
        QWidget *control = window()->memberFields()->control(field);
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setText(text);
        else if (auto *box = qobject_cast<QCheckBox *>(control))
            box->setChecked(text == "1");
        else
            qobject_cast<QComboBox *>(control)->setCurrentIndex(text == "general" ? 2 : text == "stiffness" ? 1 : 0);
    }

    std::unique_ptr<MainWindowFixture> f_;
};

void tst_ColumnCheckWindow::init()
{
    f_ = std::make_unique<MainWindowFixture>();
    for (const auto &[name, text] : kExampleFields)
        f_->edit(name)->setText(QString::fromUtf8(text));
}

void tst_ColumnCheckWindow::workedExample()
{
    model().setCases({{"S0", 1500, 80}});
    calculate();
    // Without a member and without the optional inputs: today's table.
    QCOMPARE(model().columnCount(), LoadCaseModel::kColumnsWithoutFire);

    model().setCases({exampleCase()});
    setMember(MemberField::length, "6");
    setMember(MemberField::creepRatio, "1");
    QCOMPARE(model().columnIndex(LoadCaseModel::ColM01), LoadCaseModel::ColMEd + 1);
    QCOMPARE(model().columnIndex(LoadCaseModel::ColMEdd) + 1, model().columnIndex(LoadCaseModel::ColMRdA));
    QCOMPARE(cell(1, LoadCaseModel::ColM01), "40,000");
    // The header's tip tells what an empty cell stands for.
    QCOMPARE(model().headerData(model().columnIndex(LoadCaseModel::ColM01), Qt::Horizontal, Qt::ToolTipRole).toString(),
             "moment na drugim końcu; puste: MEd (moment stały)");
    QCOMPARE(cell(1, LoadCaseModel::ColMEdz), QString());
    QCOMPARE(cell(1, LoadCaseModel::ColLambda), "48,00");
    QCOMPARE(cell(1, LoadCaseModel::ColLambdaLim), "39,05");
    QVERIFY2(cell(1, LoadCaseModel::ColMEdd).startsWith("163,03"), qPrintable(cell(1, LoadCaseModel::ColMEdd)));
    // The capacity and the utilisation of (design moment, NEd).
    const auto checkedAt = [&] {
        const double MEdd = model().columnChecks().at(0).MEdd.value();
        const zw::LoadCaseCheck plain = zw::checkLoadCase({"", 1500, MEdd}, f_->curves());
        QCOMPARE(cell(1, LoadCaseModel::ColMRdA), QString::fromStdString(zw::formatFixed(*plain.normal.A.MRd, 3)));
        QCOMPARE(cell(1, LoadCaseModel::ColEta), QString::fromStdString(zw::formatFixedUp(plain.normal.eta, 4)));
    };
    checkedAt();

    // The design point's row is checked as a column too, and its derivation is named as its row.
    f_->edit("lbe_NEd_")->setText("1500");
    f_->edit("lbe_MEd_")->setText("80");
    QCOMPARE(cell(0, LoadCaseModel::ColLambda), "48,00");
    window()->table()->selectRow(0);
    QVERIFY2(window()->detailsText().startsWith("Przypadek „z pól NEd, MEd”: NEd = 1500,00 kN, MEd = 80,00 kNm"),
             qPrintable(window()->detailsText()));

    setMember(MemberField::method, "stiffness");
    QVERIFY2(cell(1, LoadCaseModel::ColMEdd).startsWith("140,85"), qPrintable(cell(1, LoadCaseModel::ColMEdd)));
    checkedAt();

    // Every caption fits its column, and the window opens inside the screen.
    const QTableView *table = window()->table();
    const QFontMetrics metrics(table->horizontalHeader()->font());
    for (int c = 0; c < model().columnCount(); ++c)
        QVERIFY(table->columnWidth(c)
                >= metrics.horizontalAdvance(model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()));
    QVERIFY(window()->screen()->availableGeometry().size().expandedTo(window()->size())
            == window()->screen()->availableGeometry().size());

    // The member's l0 emptied: no member, today's columns again.
    model().setCases({{"S0", 1500, 80}});
    setMember(MemberField::length, "");
    QCOMPARE(model().columnCount(), LoadCaseModel::kColumnsWithoutFire);

    // A case with a moment about the second axis shows it, without a member too, and is
    // checked with the resultant moment.
    LoadCase twoAxes{"Z", 1500, 60};
    twoAxes.MEdz = 80;
    model().setCases({twoAxes});
    QCOMPARE(cell(1, LoadCaseModel::ColMEdz), "80,000");
    QCOMPARE(model().columnIndex(LoadCaseModel::ColLambda), -1);
    const zw::LoadCaseCheck resultant = zw::checkLoadCase({"", 1500, 100}, f_->curves());
    QCOMPARE(cell(1, LoadCaseModel::ColEta), QString::fromStdString(zw::formatFixedUp(resultant.normal.eta, 4)));
    QVERIFY(f_->errors.messages.isEmpty());
}

// The general method's verdict stands in the table where the first-order check of the
// same case holds: l0 12 m, φef 1, NEd 2000 kN, M02 150, M01 100 kNm finds no equilibrium
// (λfail 0,4872 … 0,4882 by the independent iteration of tst_general_method), while the
// section carries 150 kNm at 2000 kN (η below 1); at l0 7 m, NEd 1500 kN and a constant
// 100 kNm the column stands (λfail about 1,23).
void tst_ColumnCheckWindow::generalMethodGivesTheVerdict()
{
    model().setCases({exampleCase(2000, 150, 100), exampleCase(1500, 100, 100)});
    setMember(MemberField::length, "12");
    setMember(MemberField::creepRatio, "1");
    setMember(MemberField::method, "general");
    calculate();
    QCOMPARE(cell(1, LoadCaseModel::ColVerdict), "nie spełnia");
    QVERIFY2(cell(1, LoadCaseModel::ColEta).replace(',', '.').toDouble() < 1, qPrintable(cell(1, LoadCaseModel::ColEta)));
    setMember(MemberField::length, "7");
    QCOMPARE(cell(2, LoadCaseModel::ColVerdict), "spełnia");
    QVERIFY(f_->errors.messages.isEmpty());
}

void tst_ColumnCheckWindow::generalMethodColumns_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<LoadCase>("loadCase");
    QTest::addColumn<double>("MEdII");      // kNm, 0 for none
    QTest::addColumn<double>("lambdaFrom"); // the independent iteration's bounds on λfail
    QTest::addColumn<double>("lambdaTo");
    // l0 7 m, φef 1, NEd 1500 kN, a constant 100 kNm: MEd,II 168,850 kNm, equilibrium under
    // 1,22979 times the loads and none under 1,23225 times (layout A, governing).
    QTest::newRow("in equilibrium") << "7" << exampleCase(1500, 100, 100) << 168.85 << 1.22979 << 1.23225;
    // l0 12 m, NEd 2000 kN, M02 150, M01 100 kNm: none at the design loads; layout B governs
    // with equilibrium under 0,48720 and none under 0,48817 times the loads.
    QTest::newRow("without equilibrium") << "12" << exampleCase(2000, 150, 100) << 0.0 << 0.48720 << 0.48817;
}

// Under the general method the table shows MEd,II, λfail (rounded down) and ηgeneral = 1 /
// λfail (rounded up) in place of MEd,d, as the command line's table has them; the other
// methods keep MEd,d.
void tst_ColumnCheckWindow::generalMethodColumns()
{
    QFETCH(QString, length);
    QFETCH(LoadCase, loadCase);
    model().setCases({loadCase});
    setMember(MemberField::length, length);
    setMember(MemberField::creepRatio, "1");
    setMember(MemberField::method, "general");
    calculate();
    QCOMPARE(model().columnIndex(LoadCaseModel::ColMEdd), -1);
    const int first = model().columnIndex(LoadCaseModel::ColMEdII);
    QCOMPARE(model().columnIndex(LoadCaseModel::ColLambdaLim) + 1, first);
    QCOMPARE(model().columnIndex(LoadCaseModel::ColLambdaFail), first + 1);
    QCOMPARE(model().columnIndex(LoadCaseModel::ColEtaGeneral), first + 2);
    QCOMPARE(model().columnIndex(LoadCaseModel::ColEtaGeneral) + 1, model().columnIndex(LoadCaseModel::ColMRdA));
    QCOMPARE(model().headerData(first, Qt::Horizontal, Qt::DisplayRole).toString(), "MEd,II [kNm]");
    QCOMPARE(model().headerData(first + 1, Qt::Horizontal, Qt::DisplayRole).toString(), "λfail");
    QCOMPARE(model().headerData(first + 2, Qt::Horizontal, Qt::DisplayRole).toString(), "η ogólna");

    // MEd,II within the discretisation's 0,1 %.
    QFETCH(double, MEdII);
    const QString shownMEdII = cell(1, LoadCaseModel::ColMEdII);
    if (MEdII > 0)
        QVERIFY2(std::fabs(QString(shownMEdII).replace(',', '.').toDouble() - MEdII) <= 1e-3 * MEdII,
                 qPrintable(shownMEdII));
    else
        QCOMPARE(shownMEdII, "—");
    QFETCH(double, lambdaFrom);
    QFETCH(double, lambdaTo);
    const QString lambda = cell(1, LoadCaseModel::ColLambdaFail);
    const QString eta = cell(1, LoadCaseModel::ColEtaGeneral);
    // λfail with 4 decimals rounded down, η with 4 rounded up.
    QCOMPARE(lambda.size(), lambda.indexOf(',') + 5);
    QCOMPARE(eta.size(), eta.indexOf(',') + 5);
    const double shownLambda = QString(lambda).replace(',', '.').toDouble();
    const double shownEta = QString(eta).replace(',', '.').toDouble();
    QVERIFY2(shownLambda >= std::floor(lambdaFrom * 1e4) / 1e4 && shownLambda <= lambdaTo, qPrintable(lambda));
    QVERIFY2(shownEta >= 1 / lambdaTo && shownEta <= std::ceil(1e4 / lambdaFrom) / 1e4, qPrintable(eta));
    QCOMPARE(cell(1, LoadCaseModel::ColVerdict), shownEta <= 1 ? "spełnia" : "nie spełnia");

    // Another method: MEd,d again, no general columns.
    setMember(MemberField::method, "curvature");
    QVERIFY(model().columnIndex(LoadCaseModel::ColMEdd) >= 0);
    for (const LoadCaseModel::Column column :
         {LoadCaseModel::ColMEdII, LoadCaseModel::ColLambdaFail, LoadCaseModel::ColEtaGeneral})
        QCOMPARE(model().columnIndex(column), -1);
    QVERIFY(f_->errors.messages.isEmpty());
}

void tst_ColumnCheckWindow::memberTextsItCannotTake_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("l0 no number") << int(MemberField::length) << "6 m"
                                  << "Długość efektywna l0 [m]: „6 m” nie jest";
    QTest::newRow("l0 too long") << int(MemberField::length) << "150"
                                 << "Długość efektywna l0 [m]: 150 poza zakresem 0 … 100";
    QTest::newRow("φef negative") << int(MemberField::creepRatio) << "-1"
                                  << "Efektywny współczynnik pełzania φef: -1 poza zakresem";
    QTest::newRow("ηfi above 1") << int(MemberField::fireLoadLevel) << "1,5"
                                 << "Poziom obciążenia w pożarze ηfi: 1,5 poza zakresem 0 … 1";
}

// A member text the check cannot take: no verdict for any case ("—"), no marker, and a line
// naming the field by its caption; mended, the verdicts come back.
void tst_ColumnCheckWindow::memberTextsItCannotTake()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, line);

    model().setCases({exampleCase()});
    calculate();
    setMember(MemberField::length, "6");
    QCOMPARE(cell(1, LoadCaseModel::ColVerdict), "spełnia");
    QVERIFY(window()->problemsText().isEmpty());
    setMember(static_cast<MemberField>(field), text);
    QVERIFY2(window()->problemsText().contains(line), qPrintable(window()->problemsText()));
    for (const auto column : {LoadCaseModel::ColEta, LoadCaseModel::ColVerdict, LoadCaseModel::ColMRdA})
        QCOMPARE(cell(1, column), "—");
    QVERIFY(model().markers().empty());
    QVERIFY(window()->detailsText().isEmpty());
    // The table's file would have no verdict to write: it is refused.
    QVERIFY_THROWS_EXCEPTION(zw::Error, model().resultsTable());
    setMember(static_cast<MemberField>(field), field == int(MemberField::length) ? "6" : "0,5");
    QVERIFY(window()->problemsText().isEmpty());
    QVERIFY(cell(1, LoadCaseModel::ColVerdict) != "—");
    QVERIFY(f_->errors.messages.isEmpty());
}

void tst_ColumnCheckWindow::detailsOfEachBranch_data()
{
    // The member (l0, φef, braced, method), the case, the language, the bars and the fire
    // depth, and lines the pane must hold.
    QTest::addColumn<QStringList>("member");
    QTest::addColumn<QList<double>>("forces"); // NEd, MEd, M01
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<QString>("fireDepth");
    QTest::addColumn<QStringList>("lines");
    const QStringList example{"6", "1", "1", "curvature"};
    const QList<double> exampleForces{1500, 80, 40};
    const QStringList bars{"8", "3,1416"};
    QTest::newRow("no member") << QStringList{"", "1", "1", "curvature"} << exampleForces << 0 << bars << "0"
                               << QStringList{
                                      "Bez danych pręta (l0 puste lub 0): pierwszy rząd, MEd,d = M02 = 80,00 kNm"};
    QTest::newRow("tension") << example << QList<double>{-200, 80, 40} << 0 << bars << "0"
                             << QStringList{"NEd = -200,00 kN ≤ 0 (rozciąganie)"};
    QTest::newRow("not slender") << QStringList{"2", "1", "1", "curvature"} << exampleForces << 0 << bars << "0"
                                 << QStringList{
                                        "λ = l0 / i = 2 / 0,125 = 16,00", "słup niesmukły",
                                        "MEd,d = max(m02; NEd · e0) = max(87,50; 30,00) = 87,50 kNm, decyduje m02"};
    QTest::newRow("nominal curvature") << example << exampleForces << 0 << bars << "0"
                                       << QStringList{"n = NEd / (Ac fcd)",
                                                      "ω = As fyd / (Ac fcd)",
                                                      "λ = l0 / i = 6 / 0,125 = 48,00",
                                                      "rm = M01 / M02 = 40,00 / 80,00 = 0,5000",
                                                      "A = 1 / (1 + 0,2 φef)",
                                                      "B = √(1 + 2ω)",
                                                      "C = 1,7 − rm = 1,7 − 0,5000 = 1,2000 (słup usztywniony)",
                                                      "= 39,05 (EN 1992-1-1 5.8.3.1)",
                                                      "ei = l0 / 400 = 6 / 400 = 0,015 m",
                                                      "m02 = |M02| + NEd · ei = 80,00 + 1500,00 · 0,015 = 102,50 kNm",
                                                      "m01 = M01 + NEd · ei = 40,00 + 1500,00 · 0,015 = 62,50 kNm",
                                                      "e0 = max(D/30; 20 mm) = 0,02 m",
                                                      "λ = 48,00 > λlim = 39,05: słup smukły",
                                                      "M0e = max(0,6 m02 + 0,4 m01; 0,4 m02)",
                                                      "Metoda nominalnej krzywizny",
                                                      "Kr = ",
                                                      "β = 0,35 + fck/200 − λ/150",
                                                      "Kφ = max(1; 1 + β φef)",
                                                      "d = D/2 + rs/√2",
                                                      "1/r = Kr · Kφ · εyd / (0,45 d)",
                                                      "M2 = NEd · (1/r) · l0² / 10",
                                                      "MEd,d = max(M0e + M2; m02; m01 + 0,5 M2; NEd · e0)",
                                                      "= 163,03 kNm, decyduje M0e + M2",
                                                      "Przy NEd: MRd A = "};
    QTest::newRow("nominal curvature in English")
        << example << exampleForces << 1 << bars << "0"
        << QStringList{"λ = 48,00 > λlim = 39,05: slender, second-order effects", "Nominal curvature method",
                       "= 163,03 kNm, governed by M0e + M2", "C = 1,7 − rm = 1,7 − 0,5000 = 1,2000 (braced)"};
    QTest::newRow("nominal stiffness") << QStringList{"6", "1", "1", "stiffness"} << exampleForces << 0 << bars << "0"
                                       << QStringList{"Metoda nominalnej sztywności",
                                                      "ρ = As / Ac",
                                                      "Ecm = 22 · ((fck + 8)/10)^0,3",
                                                      "Ecd = Ecm / 1,2",
                                                      "Ic = π D⁴ / 64",
                                                      "Is = As · rs² / 2",
                                                      "k1 = √(fck / 20)",
                                                      "k2 = min(0,20; n λ / 170)",
                                                      "Kc = k1 k2 / (1 + φef)",
                                                      "EI = Kc Ecd Ic + Ks Es Is",
                                                      "NB = π² EI / l0²",
                                                      "1 + (π²/8) / (NB/NEd − 1)",
                                                      "= 140,85 kNm, decyduje M0e · (1 + …)"};
    QTest::newRow("buckling") << QStringList{"20", "1", "1", "stiffness"} << exampleForces << 0 << bars << "0"
                              << QStringList{"słup traci stateczność (wyboczenie); η = ∞, nie spełnia"};
    QTest::newRow("ρ below 0,002")
        << QStringList{"6", "1", "1", "stiffness"} << exampleForces << 0 << QStringList{"4", "0,9"} << "0"
        << QStringList{"ρ = 0,0018 < 0,002: metoda nominalnej sztywności nie ma zastosowania", "Przy NEd: MRd A = "};
    QTest::newRow("unbraced, double curvature")
        << QStringList{"6", "0", "0", "curvature"} << QList<double>{1500, 80, -40} << 0 << bars << "0"
        << QStringList{"rm = M01 / M02 = -40,00 / 80,00 = -0,5000", "C = 0,7 (słup nieusztywniony)"};
    QTest::newRow("braced, double curvature: a negative rm in parentheses")
        << example << QList<double>{1500, 80, -40} << 0 << bars << "0"
        << QStringList{"C = 1,7 − rm = 1,7 − (−0,5000) = 2,2000 (słup usztywniony)"};
    QTest::newRow("a bar's area to four significant digits")
        << example << exampleForces << 0 << QStringList{"16", "1,13097335529233"} << "0"
        << QStringList{"As = nb · A0 = 16 · 1,131 cm² = 18,096 cm²"};
    QTest::newRow("above the squash load")
        << QStringList{"", "1", "1", "curvature"} << QList<double>{20000, 80, 40} << 0 << bars << "0"
        << QStringList{"Przy NEd: MRd A = — kNm, MRd B = — kNm", "NEd = 20000,00 kN powyżej NRd,max = "};
    QTest::newRow("the second-order moment more than doubles the first-order one")
        << QStringList{"9", "1", "1", "curvature"} << exampleForces << 0 << bars << "0"
        << QStringList{"MEd,d / M0e = ", "> 2: moment drugiego rzędu ponad dwukrotnie przewyższa moment pierwszego "
                                         "rzędu; wynik silnie zależy od metody"};
    QTest::newRow("close to buckling under nominal stiffness")
        << QStringList{"11", "1", "1", "stiffness"} << exampleForces << 1 << bars << "0"
        << QStringList{"NEd / NB = 1500,00 / ", "> 0,7: close to buckling; the result depends strongly on the method "
                                                "(consider the general method, EN 1992-1-1 5.8.6)"};
    // The model column of l0 7 m, φef 1 under NEd 1500 kN and a constant 100 kNm: MEd,II
    // 168,85 kNm and λfail between 1,22979 and 1,23225 by the independent iteration
    // (tst_general_method), so ηgeneral 0,81…: holds.
    const QStringList general{"7", "1", "1", "general"};
    const QList<double> generalForces{1500, 100, 100};
    QTest::newRow("general method")
        << general << generalForces << 1 << bars << "0"
        << QStringList{"General method (EN 1992-1-1 5.8.6): model column pinned at both ends",
                       "λ = 56,00, λlim = 22,78: the general method includes the second-order effects whatever the "
                       "slenderness",
                       "εc1' = εc1 · (1 + φef) = 2,1619 · (1 + 1) = 4,3238 ‰",
                       "ei = l0 / 400 = 7 / 400 = 0,0175 m",
                       "MEd,II = 168,8",
                       "Governing layout A (the smaller λfail): ηgeneral = 1 / λfail = 1 / 1,23",
                       " = 0,81",
                       ": holds",
                       "First order at NEd and |M02|: MRd A = "};
    // l0 12 m, NEd 2000 kN, M02 150, M01 100 kNm: no equilibrium, λfail 0,4872 … 0,4882.
    QTest::newRow("general method without equilibrium, fire first order")
        << QStringList{"12", "1", "1", "general"} << QList<double>{2000, 150, 100} << 0 << bars << "0,05"
        << QStringList{"Metoda ogólna (EN 1992-1-1 5.8.6)", "MEd,II = — (brak równowagi)", "= 1 / 0,48",
                       "Metoda ogólna dotyczy tylko sprawdzenia podstawowego: sprawdzenie pożarowe pozostaje w "
                       "pierwszym rzędzie.",
                       "Pożar, pierwszy rząd (bez imperfekcji i efektów drugiego rzędu)"};
    QTest::newRow("fire") << example << exampleForces << 0 << bars << "0,05"
                          << QStringList{"Pożar, pierwszy rząd (bez imperfekcji i efektów drugiego rzędu), poziom "
                                         "obciążenia ηfi = 0,7:",
                                         "NEd,fi = ηfi · NEd = 0,7 · 1500,00 = 1050,00 kN",
                                         "MEd,fi = ηfi · M02 = 0,7 · 80,00 = 56,00 kNm", "Pożar: MRd A = "};
}

void tst_ColumnCheckWindow::detailsOfEachBranch()
{
    QFETCH(QStringList, member);
    QFETCH(QList<double>, forces);
    QFETCH(int, language);
    QFETCH(QStringList, bars);
    QFETCH(QString, fireDepth);
    QFETCH(QStringList, lines);

    f_->edit("lbe_Liczba_Pret_")->setText(bars[0]);
    f_->edit("lbe_Pole_Pret")->setText(bars[1]);
    f_->edit("lbe_Glebokosc_")->setText(fireDepth);
    model().setCases({exampleCase(forces[0], forces[1], forces[2])});
    for (const MemberField field :
         {MemberField::length, MemberField::creepRatio, MemberField::braced, MemberField::method})
        setMember(field, member[static_cast<int>(field)]);
    calculate();
    if (language == 1)
        f_->window->img_English_Click();
    window()->table()->selectRow(1);
    const QString details = window()->detailsText();
    for (const QString &line : lines)
        QVERIFY2(details.contains(line), qPrintable(line + "\n--- not in ---\n" + details));
    QVERIFY(f_->errors.messages.isEmpty());
}

void tst_ColumnCheckWindow::noMethodNoteWhereTheMethodMattersLittle_data()
{
    QTest::addColumn<QStringList>("member");
    // The worked example: MEd,d = 163,03 kNm against M0e = 0,6 · 102,50 + 0,4 · 62,50 =
    // 86,50 kNm, 1,88 times; by stiffness NB is far above NEd = 1500 kN.
    QTest::newRow("nominal curvature, 1,88 times") << QStringList{"6", "1", "1", "curvature"};
    QTest::newRow("nominal stiffness, far from NB") << QStringList{"6", "1", "1", "stiffness"};
}

void tst_ColumnCheckWindow::noMethodNoteWhereTheMethodMattersLittle()
{
    QFETCH(QStringList, member);
    f_->edit("lbe_Liczba_Pret_")->setText("8");
    f_->edit("lbe_Pole_Pret")->setText("3,1416");
    model().setCases({exampleCase(1500, 80, 40)});
    for (const MemberField field :
         {MemberField::length, MemberField::creepRatio, MemberField::braced, MemberField::method})
        setMember(field, member[static_cast<int>(field)]);
    calculate();
    window()->table()->selectRow(1);
    const QString details = window()->detailsText();
    QVERIFY2(details.contains("MEd,d = max("), qPrintable(details));
    QVERIFY2(!details.contains("zależy od metody"), qPrintable(details));
}

// Saved as XML with the project, loaded back into the fields and the check; a file
// without member data (any older file) brings the start texts.
void tst_ColumnCheckWindow::memberTravelsInTheProject()
{
    QTemporaryDir dir;
    const QString withMember = dir.filePath("slup.xml");
    const QString without = dir.filePath("przekroj.xml");
    f_->choices.fileAnswers.push_back({without, 2});
    f_->button("btn_Zapisz_")->click();
    const zw::MemberTexts typed{"6", "1", "0", "stiffness", "0,6", "", "", "", "", "", "0", "", "", "S", "", "", "0"};
    for (const auto &row : zw::kMemberFields)
        setMember(row.id, QString::fromStdString(typed[static_cast<std::size_t>(row.id)]));
    QVERIFY(model().memberTexts() == typed);
    QVERIFY(f_->window->isWindowModified());
    f_->choices.fileAnswers.push_back({withMember, 2});
    f_->button("btn_Zapisz_")->click();
    QVERIFY(!f_->window->isWindowModified());

    f_->choices.fileAnswers.push_back({without, 2});
    f_->button("btn_Wczytaj_")->click();
    QVERIFY(model().memberTexts() == zw::startMemberTexts());
    QCOMPARE(qobject_cast<QLineEdit *>(window()->memberFields()->control(MemberField::length))->text(), QString());
    f_->choices.fileAnswers.push_back({withMember, 2});
    f_->button("btn_Wczytaj_")->click();
    QVERIFY(model().memberTexts() == typed);
    QVERIFY(window()->memberFields()->texts() == typed);
    QCOMPARE(qobject_cast<QComboBox *>(window()->memberFields()->control(MemberField::method))->currentIndex(), 1);
    QVERIFY(!f_->window->isWindowModified());
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
}

// The section's factors change the curves: typing one makes them out of date, as typing a
// field of the main window does; the member's other data leave them as they are. With αcc 1
// the example (fck 30, γc 1,5) gives fcd = 30 / 1,5 = 20 MPa.
void tst_ColumnCheckWindow::sectionFactorsMakeTheCurvesOutOfDate()
{
    calculate();
    QVERIFY(f_->window->results());
    setMember(MemberField::length, "6");
    QVERIFY(f_->window->results());
    setMember(MemberField::alphaCc, "1");
    QVERIFY(!f_->window->results());
    QVERIFY(!f_->button("btn_Wydruk_")->isEnabled());
    calculate();
    QVERIFY(f_->window->results());
    QVERIFY2(std::fabs(f_->window->results()->design.fcd - 20) < 1e-6,
             qPrintable(QString::number(f_->window->results()->design.fcd)));
    setMember(MemberField::boredPile, "1");
    QVERIFY(!f_->window->results());
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
}

QTEST_MAIN(tst_ColumnCheckWindow)
#include "tst_column_check_window.moc"
