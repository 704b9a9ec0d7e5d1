// The section view on the main window: drawn from the field texts on every paint and
// timer tick, alternating the bar layouts, and drawing a too large cover corrected, which
// only the calculation writes into its field.
// Pixel positions worked out by hand: the 258 × 258 picture of a 0,5 m section has its
// centre at (129, 129) and 496 pixels per metre.

#include "main_window_support.h"

#include "ui/up_down.h"

#include "rgb_support.h"

#include <QTest>
#include <QToolButton>

#include <cmath>
#include <numbers>

using namespace zw;
using namespace zw::test;

namespace {

// The pixel at `radius` metres from the centre, `degrees` clockwise from the top.
QRgb pixelAt(const QImage &image, double radius, double degrees)
{
    const double phi = degrees * std::numbers::pi / 180;
    return image.pixel(qRound(129 + 496 * radius * std::sin(phi)), qRound(129 - 496 * radius * std::cos(phi)));
}

// Is `colour` within 2 pixels of that point (for 1-pixel outlines)?
bool near(const QImage &image, double radius, double degrees, QRgb colour)
{
    const double phi = degrees * std::numbers::pi / 180;
    const int x = qRound(129 + 496 * radius * std::sin(phi));
    const int y = qRound(129 - 496 * radius * std::cos(phi));
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.pixel(x + dx, y + dy) == colour)
                return true;
    return false;
}

} // namespace

class tst_MainWindowSection : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void drawnOnShow();
    void timerAlternatesLayouts();
    void sixBars();
    void fireDepth_data();
    void fireDepth();
    void coverKeptOnRedraws_data();
    void coverKeptOnRedraws();
    void coverKeptWhileDiameterIsTyped();
    void coverCorrectedByCalculation();

private:
    std::unique_ptr<MainWindowFixture> f;
};

void tst_MainWindowSection::init()
{
    f = std::make_unique<MainWindowFixture>();
}

void tst_MainWindowSection::cleanup()
{
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));
    f.reset();
}

void tst_MainWindowSection::drawnOnShow()
{
    QCOMPARE(countPixels(f->window->sectionPicture(), kBlack), 0);
    QVERIFY(f->showActive());
    QTRY_VERIFY(countPixels(f->window->sectionPicture(), kBlack) > 0);
    const QImage &picture = f->window->sectionPicture();
    QCOMPARE(picture.size(), QSize(258, 258));
    QCOMPARE(picture.pixel(2, 129), kWhite);
    QCOMPARE(picture.pixel(5, 129), kBlack);
    QCOMPARE(pixelAt(picture, 0.2, 45), kGreen);
}

void tst_MainWindowSection::timerAlternatesLayouts()
{
    Tfrm_Obwiednia &w = *f->window;
    w.Rysuj_Przekroj();
    QStringList seen;
    for (int tick = 0; tick < 4; ++tick) {
        const QImage &picture = w.sectionPicture();
        const bool a = pixelAt(picture, 0.2, 45) == kGreen && pixelAt(picture, 0.2, 135) == kGreen
                       && pixelAt(picture, 0.2, 225) == kGreen && pixelAt(picture, 0.2, 315) == kGreen;
        const bool b = pixelAt(picture, 0.2, 0) == kBlue && pixelAt(picture, 0.2, 90) == kBlue
                       && pixelAt(picture, 0.2, 180) == kBlue && pixelAt(picture, 0.2, 270) == kBlue;
        seen << (a && !b ? "A" : b && !a ? "B" : "?");
        w.t_Licznik_Timer();
    }
    QCOMPARE(seen, QStringList({"A", "B", "A", "B"}));
    // The ticks change the picture only, never the results' state.
    QVERIFY(f->resultButtonsDisabled());
}

void tst_MainWindowSection::sixBars()
{
    QTest::mouseClick(f->window->findChild<zw::UpDown *>()->upButton(), Qt::LeftButton);
    QCOMPARE(f->edit("lbe_Liczba_Pret_")->text(), QStringLiteral("6"));
    f->window->Rysuj_Przekroj();
    for (double angle : {30, 90, 150, 210, 270, 330})
        QCOMPARE(pixelAt(f->window->sectionPicture(), 0.2, angle), kGreen);
    f->window->t_Licznik_Timer();
    for (double angle : {0, 60, 120, 180, 240, 300})
        QCOMPARE(pixelAt(f->window->sectionPicture(), 0.2, angle), kBlue);
}

void tst_MainWindowSection::fireDepth_data()
{
    QTest::addColumn<QString>("depth");
    QTest::addColumn<bool>("redCircle");
    QTest::newRow("0,05") << "0,05" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("0,25, the radius") << "0,25" << false;
    QTest::newRow("0,3") << "0,3" << false;
}

void tst_MainWindowSection::fireDepth()
{
    QFETCH(QString, depth);
    QFETCH(bool, redCircle);
    f->edit("lbe_Glebokosc_")->setText(depth);
    f->window->t_Licznik_Timer();
    const QImage &picture = f->window->sectionPicture();
    QCOMPARE(countPixels(picture, kRed) > 0, redCircle);
    if (redCircle) {
        // A circle of 0,2 m: 99 pixels from the centre, between the layout-B bars at 0° and 90°.
        QVERIFY(near(picture, 0.2, 45, kRed));
        QVERIFY(near(picture, 0.2, 225, kRed));
        QVERIFY(!near(picture, 0.15, 45, kRed));
    }
}

void tst_MainWindowSection::coverKeptOnRedraws_data()
{
    QTest::addColumn<bool>("timerTick"); // else a paint of the window
    QTest::newRow("timer tick") << true;
    QTest::newRow("paint") << false;
}

void tst_MainWindowSection::coverKeptOnRedraws()
{
    QFETCH(bool, timerTick);
    // Results as after a calculation, then a cover larger than the radius.
    f->edit("lbe_Otulina_")->setText(QStringLiteral("0,3"));
    f->window->takeResults(CalculationResults{});
    if (timerTick)
        f->window->t_Licznik_Timer();
    else
        QVERIFY(f->showActive());
    // Drawn corrected, the bars (layout B after the tick, A on the first paint) on the
    // circle of 0,25 - 0,025 = 0,225 m ...
    const double firstBar = timerTick ? 0 : 45;
    QTRY_COMPARE(pixelAt(f->window->sectionPicture(), 0.225, firstBar), timerTick ? kBlue : kGreen);
    QCOMPARE(pixelAt(f->window->sectionPicture(), 0.225, firstBar + 90), timerTick ? kBlue : kGreen);
    // ... but the field and the results stay as they were.
    QCOMPARE(f->edit("lbe_Otulina_")->text(), QStringLiteral("0,3"));
    QVERIFY(f->window->results());
    QVERIFY(f->resultButtonsEnabled());
}

void tst_MainWindowSection::coverKeptWhileDiameterIsTyped()
{
    // "0,7" typed over the diameter passes through "0": the redraws on the way draw a
    // section of 1e-8 m and leave the cover of 0,05 in its field.
    QLineEdit *diameter = f->edit("lbe_Srednica_");
    diameter->clear();
    for (const QString &typed : {QStringLiteral("0"), QStringLiteral("0,"), QStringLiteral("0,7")}) {
        diameter->setText(typed);
        f->window->t_Licznik_Timer();
        f->window->repaint();
    }
    QCOMPARE(f->edit("lbe_Otulina_")->text(), QStringLiteral("0,05"));
    QTest::mouseClick(f->button("btn_Oblicz_"), Qt::LeftButton);
    QCOMPARE(f->window->results()->inputs[Field::cover], 0.05);
}

void tst_MainWindowSection::coverCorrectedByCalculation()
{
    QVERIFY(f->showActive());
    f->edit("lbe_Otulina_")->setText(QStringLiteral("0,3"));
    QTest::mouseClick(f->button("btn_Oblicz_"), Qt::LeftButton);
    QCOMPARE(f->edit("lbe_Otulina_")->text(), QStringLiteral("0,025"));
    // The run goes on with the corrected cover and ends with valid results.
    QVERIFY(f->window->results());
    QVERIFY(f->resultButtonsEnabled());
    QCOMPARE(f->window->results()->inputs[Field::cover], 0.025);
    QCOMPARE(f->window->results()->section.n, 4);
    QVERIFY(std::abs(f->window->results()->section.Rc - 0.225) < 1e-8);
}

QTEST_MAIN(tst_MainWindowSection)
#include "tst_main_window_section.moc"
