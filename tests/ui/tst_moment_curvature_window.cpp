// The moment–curvature chart of the load-case window's selected case: opened from the
// table's context menu or with Ctrl+K, the curves of both layouts at the case's NEd with
// the member's creep, the case's largest moment marked and named, why each curve ends,
// following the selection and the language, closed with Escape.
//
// Expected numbers come from the general method's independent calculation
// (scripts/general_method_reference.py, as tests/analysis/tst_general_method.cpp quotes
// them) and from the nominal method's hand-worked example.

#include "main_window_support.h"
#include "rgb_support.h"
#include "ui/load_case_model.h"
#include "ui/load_case_window.h"
#include "ui/member_fields_panel.h"
#include "ui/moment_curvature_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTableView>

#include <cmath>
#include <optional>

using zw::LoadCase;
using zw::LoadCaseModel;
using zw::MemberField;
using zw::test::kBlue;
using zw::test::kFails;
using zw::test::kGreen;
using zw::test::kHolds;

namespace {

// The worked example: D 0,5 m, a 0,05 m, 8 bars of 3,1416 cm², C30, γc 1,5, fyd 434,78 MPa, Es 200 GPa.
const std::vector<std::pair<const char *, const char *>> kExampleFields{
    {"lbe_Srednica_", "0,5"}, {"lbe_Otulina_", "0,05"}, {"lbe_Fck_", "30"},        {"lbe_gammaC_", "1,5"},
    {"lbe_Fyd_", "434,78"},   {"lbe_Es_", "200"},       {"lbe_Liczba_Pret_", "8"}, {"lbe_Pole_Pret", "3,1416"},
};

// A point of a curve known beforehand, and the colour it is drawn in.
struct CurvePointSeen {
    double kappa = 0; // 1/km
    double M = 0;     // kNm
    QRgb colour = 0;
};

} // namespace

Q_DECLARE_METATYPE(zw::LoadCase)
Q_DECLARE_METATYPE(std::optional<CurvePointSeen>)

class tst_MomentCurvatureWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { f_.reset(); }

    void chartOfTheSelectedCase_data();
    void chartOfTheSelectedCase();
    void followsTheSelectionTheLanguageAndCloses();
    void noChartSaysWhy();

private:
    zw::LoadCaseWindow *window() const { return f_->window->loadCaseWindow(); }
    zw::MomentCurvatureWindow *chart() const { return window()->momentCurvatureWindow(); }
    void calculate() const { f_->button("btn_Oblicz_")->click(); }
    void setMember(MemberField field, const QString &text) const
    {
        QWidget *control = window()->memberFields()->control(field);
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setText(text);
        else
            qobject_cast<QComboBox *>(control)->setCurrentIndex(text == "general" ? 2 : text == "stiffness" ? 1 : 0);
    }
    // The chart opened from the context menu's action, with row `row` selected.
    void openChart(int row) const
    {
        window()->table()->selectRow(row);
        QAction *action = window()->findChild<QAction *>("act_MomentKrzywizna_");
        QVERIFY(action);
        // In the table's context menu, and Ctrl+K.
        QCOMPARE(window()->table()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(window()->table()->actions().contains(action));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        action->trigger();
        QVERIFY(chart() && chart()->isVisible());
    }
    // How many pixels of the colour lie within `radius` units of the chart's (κ, M).
    int pixelsNear(double kappa, double M, QRgb colour, int radius) const
    {
        const QPoint at = chart()->frame().at(kappa, M);
        int n = 0;
        for (int y = at.y() - radius; y <= at.y() + radius; ++y)
            for (int x = at.x() - radius; x <= at.x() + radius; ++x)
                n += chart()->picture().valid(x, y) && chart()->picture().pixel(x, y) == colour;
        return n;
    }

    std::unique_ptr<MainWindowFixture> f_;
};

void tst_MomentCurvatureWindow::init()
{
    f_ = std::make_unique<MainWindowFixture>();
    for (const auto &[name, text] : kExampleFields)
        f_->edit(name)->setText(QString::fromUtf8(text));
}

void tst_MomentCurvatureWindow::chartOfTheSelectedCase_data()
{
    QTest::addColumn<QStringList>("member"); // l0, φef, method
    QTest::addColumn<LoadCase>("loadCase");
    QTest::addColumn<QStringList>("texts"); // each found in the lines above the chart
    QTest::addColumn<QRgb>("mark");         // the mark's colour, 0 for none
    QTest::addColumn<double>("markedM");    // kNm, the row of the mark
    QTest::addColumn<std::optional<CurvePointSeen>>("seen");

    LoadCase slender{"S1", 1500, 100};
    slender.M01 = 100;
    // l0 7 m, φef 1, NEd 1500 kN, a constant 100 kNm: MEd,II 168,850 kNm, λfail 1,23 (holds),
    // layout A governing; εcu1' = 3,5 · (1 + 1) = 7 ‰.
    QTest::newRow("general method: MEd,II marked")
        << QStringList{"7", "1", "general"} << slender
        << QStringList{"Przypadek „S1”: moment–krzywizna przy NEd = 1500,00 kN, φef = 1", "Zaznaczono: MEd,II = 168,8",
                       " kNm, największy moment słupa modelowego (metoda ogólna), na układzie A",
                       "Układ A: krzywa kończy się, gdy włókno górne osiąga εcu1' = 7,000 ‰, przy κ = ",
                       "Układ B: krzywa kończy się, gdy włókno górne osiąga εcu1' = 7,000 ‰"}
        << kHolds << 168.85 << std::optional<CurvePointSeen>();
    // l0 12 m, NEd 2000 kN, M02 150, M01 100 kNm: no equilibrium, nothing to mark.
    LoadCase unstable{"S2", 2000, 150};
    unstable.M01 = 100;
    QTest::newRow("general method without equilibrium")
        << QStringList{"12", "1", "general"} << unstable
        << QStringList{"Nie zaznaczono punktu: słup modelowy nie znajduje równowagi pod obciążeniami obliczeniowymi "
                       "(metoda ogólna, MEd,II —)"}
        << QRgb(0) << 0.0 << std::optional<CurvePointSeen>();
    // Nominal curvature, l0 6 m, φef 1, NEd 1500, MEd 80, M01 40 kNm: MEd,d 163,03 kNm by hand.
    LoadCase example{"P", 1500, 80};
    example.M01 = 40;
    QTest::newRow("nominal curvature: MEd,d marked")
        << QStringList{"6", "1", "curvature"} << example
        << QStringList{"Zaznaczono: MEd,d = 163,03 kNm, moment obliczeniowy metody nominalnej (nie metody ogólnej)"}
        << kHolds << 163.03 << std::optional<CurvePointSeen>();
    // No member, N 0, φef 0: layout A's curve ends at its largest moment, 193,157 kNm at
    // κ 28,604 1/km (the top fibre at 3,5 ‰); 100 kNm first order marked.
    QTest::newRow("no member at N 0: the end of the curve")
        << QStringList{"", "0", "curvature"} << LoadCase{"Z", 0, 100}
        << QStringList{"Zaznaczono: MEd = 100,00 kNm, pierwszy rząd (bez elementu)",
                       "Układ A: krzywa kończy się, gdy włókno górne osiąga εcu1' = 3,500 ‰, przy κ = 28,604 1/km"}
        << kHolds << 100.0 << std::optional(CurvePointSeen{28.6040327088, 193.156766556, kGreen});
    // N 1000 kN, φef 1: layout A's largest moment is 293,007 kNm; 400 kNm lies above it and
    // fails the section: the line is drawn, no point on the curve.
    QTest::newRow("above the curve's largest moment")
        << QStringList{"", "1", "curvature"} << LoadCase{"Z", 1000, 400}
        << QStringList{"Zaznaczono: MEd = 400,00 kNm", "; powyżej największego momentu krzywej",
                       "Układ A: krzywa kończy się, gdy włókno górne osiąga εcu1' = 7,000 ‰, przy κ = 33,238 1/km"}
        << QRgb(0) << 400.0 << std::optional<CurvePointSeen>();
    // N 4550 kN, φef 0: layout A's curve ends at κ 2,633 1/km, where N is no longer carried;
    // the interaction curves, whose largest N is 18 MPa · 0,19635 m² + 8 · 3,1416 cm² · 400 MPa
    // (the bars at 2 ‰) = 4540 kN, do not carry it: the case fails.
    QTest::newRow("near the squash load")
        << QStringList{"", "0", "curvature"} << LoadCase{"Z", 4550, 5}
        << QStringList{"Układ A: krzywa kończy się przy κ = 2,633 1/km, gdzie żaden płaski stan odkształcenia nie "
                       "przenosi już NEd"}
        << kFails << 5.0 << std::optional<CurvePointSeen>();
    // N 6000 kN is beyond the section under this law (about 4620 kN): no curve at all.
    QTest::newRow("beyond the section") << QStringList{"", "0", "curvature"} << LoadCase{"Z", 6000, 5}
                                        << QStringList{"Układ A: NEd przekracza nośność przekroju",
                                                       "Układ B: NEd przekracza nośność przekroju"}
                                        << QRgb(0) << 5.0 << std::optional<CurvePointSeen>();
}

void tst_MomentCurvatureWindow::chartOfTheSelectedCase()
{
    QFETCH(QStringList, member);
    QFETCH(LoadCase, loadCase);
    window()->model().setCases({loadCase});
    setMember(MemberField::length, member[0]);
    setMember(MemberField::creepRatio, member[1]);
    setMember(MemberField::method, member[2]);
    calculate();
    openChart(1);

    QFETCH(QStringList, texts);
    const QString shown = chart()->texts().join(u'\n');
    for (const QString &text : texts)
        QVERIFY2(shown.contains(text), qPrintable(shown + "\n--- lacks ---\n" + text));
    QVERIFY2(chart()->noChartText().isEmpty(), qPrintable(chart()->noChartText()));

    const QImage &picture = chart()->picture();
    QCOMPARE(picture.size(), chart()->size() * chart()->devicePixelRatioF());
    // Both curves drawn where N is carried, neither where it is not.
    const bool curves = loadCase.NEd < 6000;
    QCOMPARE(zw::test::countPixels(picture, kGreen) > 100, curves);
    QCOMPARE(zw::test::countPixels(picture, kBlue) > 100, curves);

    QFETCH(QRgb, mark);
    QFETCH(double, markedM);
    if (mark) {
        // The mark in its moment's row, on the governing curve: its colour there, the
        // curve's beside it.
        const QPoint at = chart()->frame().at(0, markedM);
        int inRow = 0;
        for (int x = 0; x < picture.width(); ++x)
            inRow += picture.pixel(x, at.y()) == mark;
        QVERIFY2(inRow >= 5, qPrintable(QString::number(inRow)));
        int column = 0;
        while (picture.pixel(column, at.y()) != mark)
            ++column;
        const double kappa = (column - chart()->frame().plot.left()) * chart()->frame().kappaTo
                             / chart()->frame().plot.width();
        QVERIFY2(pixelsNear(kappa, markedM, kGreen, 10) + pixelsNear(kappa, markedM, kBlue, 10) > 0,
                 qPrintable(QString::number(kappa)));
    } else {
        QCOMPARE(zw::test::countPixels(picture, kHolds), 0);
        QCOMPARE(zw::test::countPixels(picture, kFails), 0);
    }
    QFETCH(std::optional<CurvePointSeen>, seen);
    if (seen)
        QVERIFY2(pixelsNear(seen->kappa, seen->M, seen->colour, 2) > 0,
                 qPrintable(QStringLiteral("(%1, %2)").arg(seen->kappa).arg(seen->M)));
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
}

// The chart follows the selected case and the language, and Escape closes it.
void tst_MomentCurvatureWindow::followsTheSelectionTheLanguageAndCloses()
{
    window()->model().setCases({{"K1", 1000, 100}, {"K2", 0, 100}});
    setMember(MemberField::creepRatio, "1");
    calculate();
    window()->show();
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    window()->table()->selectRow(1);
    QTest::keyClick(window()->table(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(chart() && chart()->isVisible());
    QVERIFY2(chart()->texts().front().startsWith("Przypadek „K1”: moment–krzywizna przy NEd = 1000,00 kN, φef = 1"),
             qPrintable(chart()->texts().front()));
    QCOMPARE(chart()->windowTitle(), "Moment–krzywizna");
    window()->table()->selectRow(2);
    QVERIFY2(chart()->texts().front().startsWith("Przypadek „K2”: moment–krzywizna przy NEd = 0,00 kN"),
             qPrintable(chart()->texts().front()));
    // An edit of the case's NEd redraws it at the new force.
    window()->model().setData(window()->model().index(2, LoadCaseModel::ColNEd), "500", Qt::EditRole);
    QVERIFY2(chart()->texts().front().contains("NEd = 500,00 kN"), qPrintable(chart()->texts().front()));

    f_->window->img_English_Click();
    QCOMPARE(chart()->windowTitle(), "Moment–curvature");
    QCOMPARE(window()->findChild<QAction *>("act_MomentKrzywizna_")->text(), "&Moment–curvature of the selected case…");
    const QStringList english = chart()->texts();
    QVERIFY2(english.front().startsWith("Case \"K2\": moment–curvature at NEd = 500,00 kN, φef = 1"),
             qPrintable(english.front()));
    QVERIFY2(english[1].startsWith("Marked: MEd = 100,00 kNm, first order (no member), on layout "),
             qPrintable(english[1]));
    QVERIFY2(english[2].startsWith("Layout A: the curve ends where the top fibre reaches εcu1' = 7,000 ‰, at κ = "),
             qPrintable(english[2]));
    f_->window->img_Polski_Click();

    // The offscreen platform keeps the load-case window active: the chart is made so, as a
    // click on it would.
    QApplication::setActiveWindow(chart());
    QCOMPARE(QApplication::activeWindow(), chart());
    QTest::keyClick(chart(), Qt::Key_Escape);
    QVERIFY(!chart()->isVisible());
    QVERIFY(window()->isVisible());
    QVERIFY2(f_->errors.messages.isEmpty(), qPrintable(f_->errors.messages.join('\n')));
}

// Without a case to draw, the window says why instead of drawing anything.
void tst_MomentCurvatureWindow::noChartSaysWhy()
{
    window()->model().setCases({{"K1", 1000, 100}});
    openChart(1);
    QCOMPARE(chart()->noChartText(),
             "Wyniki przypadków obciążenia są nieaktualne: najpierw oblicz krzywe (Obliczenia)");
    QVERIFY(chart()->picture().isNull());
    calculate();
    // The calculation lays the table out anew: the case is selected again.
    QCOMPARE(chart()->noChartText(), "Zaznacz przypadek obciążenia w tabeli: jego krzywe moment–krzywizna są "
                                     "rysowane przy jego NEd");
    window()->table()->selectRow(1);
    QVERIFY2(chart()->noChartText().isEmpty(), qPrintable(chart()->noChartText()));
    QVERIFY(!chart()->picture().isNull());
    // The member's l0 not a number: no verdict, no chart, and the line names the field.
    setMember(MemberField::length, "6 m");
    QVERIFY2(chart()->noChartText().contains("Długość efektywna l0 [m]"), qPrintable(chart()->noChartText()));
    QVERIFY(chart()->picture().isNull());
    setMember(MemberField::length, "");
    window()->table()->selectRow(1);
    QVERIFY2(chart()->noChartText().isEmpty(), qPrintable(chart()->noChartText()));
}

QTEST_MAIN(tst_MomentCurvatureWindow)
#include "tst_moment_curvature_window.moc"
