// The main window driven as a person would: its form, the change handling of the fields,
// the calculate and design-point buttons, the grid steps and the bar-count up-down.

#include "main_window_support.h"

#include "painting/chart_painting.h"
#include "ui/up_down.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace zw;

namespace {

// The 13 fields whose change invalidates the results, and the four that do not.
const QStringList kCalculationInputs{
    "lbe_Fck_",       "lbe_gammaC_",    "lbe_Srednica_", "lbe_Otulina_",     "lbe_Fyd_",
    "lbe_Es_",        "lbe_podziaX_",   "lbe_podziaY_",  "lbe_Liczba_Pret_", "lbe_Pole_Pret",
    "lbe_Glebokosc_", "lbe_Fyd_Pozar_", "lbe_Es_Pozar_",
};
// Only the drawing depends on these four, so editing them keeps the results. Together with the
// list above they give enterCalculates_data its 17 field rows.
const QStringList kOtherFields{"lbe_MEd_", "lbe_NEd_", "lbe_skok_M_", "lbe_skok_N_"};

// Does the chart window show the chart of the window's results (blank without them)?
bool chartIsCurrent(const Tfrm_Obwiednia &window)
{
    // The expected picture is drawn again at the size of the one on the window, so the comparison
    // is pixel by pixel and holds whatever size the window has. Without results an empty
    // ChartValue is drawn, so the same check also covers the blank chart.
    const QImage &picture = window.chartWindow()->picture();
    const auto &results = window.results();
    return picture == renderChart(picture.size(), results ? chartValue(*results, translated) : ChartValue{});
}

// Whether the window's results show the design point.
bool pointShown(const Tfrm_Obwiednia &window)
{
    // The first operand guards the second: results() is an optional, and it must hold a value
    // before designPoint is read through the arrow.
    return window.results() && window.results()->designPoint;
}

// True only if each pixel is opaque white, since qRgb sets alpha to 255. The scan stops at the
// first other pixel. An image without pixels counts as blank.
bool blank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// rows for the slot of the same name, which then runs once per row. init() and cleanup() run
// around each row, so a row cannot lean on what an earlier one typed or calculated.
class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these two by their exact names. Renamed, they would run as ordinary tests and
    // f would stay null in the others.
    void init();
    void cleanup();

    void window();
    void controlGeometry_data();
    void controlGeometry();
    void fields_data();
    void fields();
    void tabOrder();
    void startState();
    void timerRunsFromStart();

    void minusSigns_data();
    void minusSigns();
    void pastedMinusSigns();
    void invalidation_data();
    void invalidation();
    void sameTextChangesNothing();
    void gridSteps_data();
    void gridSteps();
    void digitsOnly();
    void enterCalculates_data();
    void enterCalculates();
    void barCountUpDown();
    void designPoint_data();
    void designPoint();
    void exitCloses();
    void fallbackMarks_data();
    void fallbackMarks();
    void fireSteelBesideTheFireFields_data();
    void fireSteelBesideTheFireFields();

private:
    // Holds a window only between init() and cleanup(). The _data slots run before init(), so they
    // must not use it.
    std::unique_ptr<MainWindowFixture> f;
};

// A failed check here makes Qt Test skip the row's test function, so the test bodies can count on
// a window that is shown and active, as the keyboard and focus steps need.
void tst_MainWindow::init()
{
    f = std::make_unique<MainWindowFixture>();
    QVERIFY(f->showActive());
    // Drops whatever was recorded while the window was built and shown, so that the list holds
    // only what the test itself causes.
    f->choices.messages.clear();
}

// Acts as a last check on every test: a message in the error list fails it even if its own
// comparisons passed.
void tst_MainWindow::cleanup()
{
    // designPoint provokes error messages on purpose and compares the list itself, so it is
    // exempt. currentTestFunction() returns a plain char pointer; the QByteArray on the right
    // makes this a comparison of the text and not of two addresses.
    QVERIFY2(f->errors.messages.isEmpty() || QTest::currentTestFunction() == QByteArray("designPoint"),
             qPrintable(f->errors.messages.join(u'\n')));
    // Destroys the old window before the next one is built. Left to the assignment in init(), the
    // new fixture would be constructed while the old one still existed.
    f.reset();
}

void tst_MainWindow::window()
{
    Tfrm_Obwiednia &w = *f->window;
    // The start size is also the minimum, so the window can only grow, and by little: 612 − 604 =
    // 8 pixels in width and 363 − 352 = 11 in height.
    QCOMPARE(w.size(), QSize(604, 352));
    QCOMPARE(w.minimumSize(), QSize(604, 352));
    QCOMPARE(w.maximumSize(), QSize(612, 363));
    QCOMPARE(w.windowTitle(), QStringLiteral("Krzywa interakcji N-M, przekrój kołowy"));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(w.font().family(), QStringLiteral("DejaVu Sans"));
    // pixelSize() gives -1 for a font set in points, so this also requires a font sized in pixels,
    // which the fixed pixel positions of controlGeometry rely on.
    QCOMPARE(w.font().pixelSize(), 11);
    const auto *section = w.findChild<QFrame *>("pnl_Przekroj_");
    QCOMPARE(section->palette().color(QPalette::Window), QColor(192, 220, 192));
    // Widening the window keeps the button panel's right margin.
    w.resize(610, 352);
    // The panel starts 595 wide at x = 5 and so ends at 600, 4 pixels from the right edge of 604.
    // At 610 the same margin needs 610 − 5 − 4 = 601.
    QCOMPARE(w.findChild<QFrame *>("pnl_Przyciski_")->width(), 601);
}

void tst_MainWindow::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // within the parent panel
    // The object name serves both as the row's tag and as its first column, so a failure names the
    // control directly.
    const auto row = [](const char *name, int x, int y, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h);
    };
    // The three panels leave gaps of 5 pixels: this one ends at 5 + 330 = 335 and the next starts
    // at 340; both end at 5 + 260 = 265 and the button panel starts at 270. A change to one of
    // these numbers usually means moving its neighbours too.
    row("pnl_Dane_", 5, 5, 330, 260);
    row("pnl_Przekroj_", 340, 5, 260, 260);
    row("pnl_Przyciski_", 5, 270, 595, 76);
    // The picture fills its panel of 260 by 260 except for a border one pixel wide: 1 + 258 + 1 =
    // 260.
    row("img_Przekroj_", 1, 1, 258, 258);
    row("lbe_Fck_", 5, 25, 75, 21);
    row("lbe_gammaC_", 5, 65, 75, 21);
    row("lbe_Srednica_", 85, 25, 75, 21);
    row("lbe_Otulina_", 86, 65, 75, 21);
    row("lbe_Fyd_", 170, 25, 75, 21);
    row("lbe_Es_", 250, 25, 75, 21);
    row("lbe_MEd_", 170, 65, 75, 21);
    row("lbe_NEd_", 250, 65, 75, 21);
    row("lbe_skok_M_", 4, 105, 75, 21);
    row("lbe_skok_N_", 85, 105, 75, 21);
    row("lbe_podziaX_", 5, 145, 75, 21);
    row("lbe_podziaY_", 85, 145, 75, 21);
    row("lbe_Liczba_Pret_", 22, 185, 80, 21);
    // The up-down joins the bar-count field without a gap: the field starts at 22 and is 80 wide,
    // and 22 + 80 = 102.
    row("upd_Liczba_Pret_", 102, 185, 16, 21);
    row("lbe_Pole_Pret", 22, 235, 75, 21);
    row("lbe_Glebokosc_", 170, 105, 75, 21);
    row("lbe_Fyd_Pozar_", 170, 145, 75, 21);
    row("lbe_Es_Pozar_", 170, 185, 75, 21);
    row("pnl_Pozar_", 270, 115, 33, 61);
    row("btn_Wczytaj_", 169, 230, 75, 25);
    row("btn_Zapisz_", 250, 230, 75, 25);
    row("btn_Oblicz_", 5, 8, 120, 25);
    row("btn_Kropka_", 5, 43, 120, 25);
    row("btn_Wydruk_", 135, 8, 120, 25);
    row("btn_ZapiszMN_", 135, 43, 120, 25);
    row("btn_Koniec_", 265, 43, 120, 25);
    row("pnl_Polski_", 400, 8, 56, 26);
    row("pnl_English_", 400, 43, 56, 25);
    row("pnl_LogoQeld_", 470, 10, 116, 56);
}

void tst_MainWindow::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // findChild searches the whole tree below the window, so the panel a control sits in need not
    // be given. The null check must come before the geometry is read, as a renamed control is
    // simply not found.
    const auto *control = f->window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // isVisible() is true only if the parents are shown as well, so this depends on init() having
    // shown the window.
    QVERIFY(control->isVisible());
}

void tst_MainWindow::fields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QColor>("colour");
    // The colour of a field that has none of its own. It comes from the application and not from a
    // field, because the window does not exist yet when the rows are made.
    const QColor none = QApplication::palette().color(QPalette::Base);
    const QColor yellow(255, 255, 0);
    const QColor lime(0, 255, 0);
    const QColor red(255, 0, 0);
    // The texts are those of a fresh window, with a comma as the decimal sign. Other tests build
    // on them: the up-down is expected to start from 4 bars, and the grid steps from 100 and 1000.
    QTest::newRow("fck") << "lbe_Fck_"
                         << "fck [MPa]"
                         << "50"
                         << "wytrzymałość na ściskanie" << yellow;
    QTest::newRow("gamma_C") << "lbe_gammaC_"
                             << "gamma_C"
                             << "1,4"
                             << "współczynnik częściowy" << yellow;
    QTest::newRow("diameter") << "lbe_Srednica_"
                              << "Średnica [m]"
                              << "0,5"
                              << "średnica przekroju" << yellow;
    QTest::newRow("cover") << "lbe_Otulina_"
                           << "Otulina (a) [m]"
                           << "0,05"
                           << "otulina" << yellow;
    QTest::newRow("fyd") << "lbe_Fyd_"
                         << "fyd [MPa]"
                         << "435"
                         << "granica plastyczności" << lime;
    QTest::newRow("Es") << "lbe_Es_"
                        << "Es [GPa]"
                        << "200"
                        << "moduł sprężystości" << lime;
    QTest::newRow("MEd") << "lbe_MEd_"
                         << "MEd [kNm]"
                         << "0"
                         << "" << none;
    QTest::newRow("NEd") << "lbe_NEd_"
                         << "NEd [kN]"
                         << "0"
                         << "" << none;
    QTest::newRow("grid M") << "lbe_skok_M_"
                            << "skok M [kNm]"
                            << "100"
                            << "" << none;
    QTest::newRow("grid N") << "lbe_skok_N_"
                            << "skok N [kN]"
                            << "1000"
                            << "" << none;
    QTest::newRow("division X") << "lbe_podziaX_"
                                << "podział X"
                                << "50"
                                << "" << none;
    QTest::newRow("division Y") << "lbe_podziaY_"
                                << "podział Y"
                                << "100"
                                << "" << none;
    QTest::newRow("bar count") << "lbe_Liczba_Pret_"
                               << "Liczba prętów"
                               << "4"
                               << "" << lime;
    QTest::newRow("bar area") << "lbe_Pole_Pret"
                              << "Pole A0 [cm2]"
                              << "2,02"
                              << "" << lime;
    QTest::newRow("fire depth") << "lbe_Glebokosc_"
                                << "Głębokość opalenia [m]"
                                << "0"
                                << "głębokość penetracji ognia" << red;
    QTest::newRow("fire fyd") << "lbe_Fyd_Pozar_"
                              << "fyd [MPa]"
                              << "435"
                              << "granica plastyczności" << red;
    QTest::newRow("fire Es") << "lbe_Es_Pozar_"
                             << "Es [GPa]"
                             << "200"
                             << "moduł sprężystości" << red;
}

void tst_MainWindow::fields()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(QColor, colour);
    QLineEdit *edit = f->edit(name.toLatin1());
    QVERIFY(edit);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->toolTip(), hint);
    QCOMPARE(edit->palette().color(QPalette::Base), colour);
    // The text colour has no column of its own: it follows from the red background of the three
    // fire fields, where black gives way to white.
    const bool fire = colour == QColor(255, 0, 0);
    QCOMPARE(edit->palette().color(QPalette::Text), fire ? QColor(Qt::white) : QColor(Qt::black));
    const QLabel *label = Tfrm_Obwiednia::editLabel(edit);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    // The caption stands above its edit.
    QCOMPARE(label->x(), edit->x());
    // QRect::bottom() is the last row inside the rectangle, so this and the next check allow 0 to
    // 4 free rows between caption and field. For a field at y = 25 the caption may end at row 20
    // to 24.
    QVERIFY(label->geometry().bottom() < edit->y());
    QVERIFY(label->geometry().bottom() >= edit->y() - 5);
}

void tst_MainWindow::tabOrder()
{
    const QStringList expected{
        "lbe_Fck_",         "lbe_gammaC_",      "lbe_Srednica_", "lbe_Otulina_",   "lbe_Fyd_",       "lbe_Es_",
        "lbe_MEd_",         "lbe_NEd_",         "lbe_skok_M_",   "lbe_skok_N_",    "lbe_podziaX_",   "lbe_podziaY_",
        "lbe_Liczba_Pret_", "upd_Liczba_Pret_", "lbe_Pole_Pret", "lbe_Glebokosc_", "lbe_Fyd_Pozar_", "lbe_Es_Pozar_",
        "btn_Wczytaj_",     "btn_Zapisz_",      "btn_Oblicz_",   "btn_Kropka_",    "btn_Wydruk_",    "btn_ZapiszMN_",
        "btn_Przypadki_",   "btn_Koniec_",      "img_Polski_",   "img_English_",   "img_LogoQeld_",
    };
    QStringList chain;
    QWidget *first = f->edit("lbe_Fck_");
    QWidget *w = first;
    // The focus chain is a ring, so the walk ends when it is back at the first field. The
    // condition has to come last, because w equals first at the start and the loop would otherwise
    // not run.
    do {
        // The ring also contains widgets that Tab does not stop at, such as labels and panels, and
        // these are left out. Disabled controls are not filtered, so the buttons that are disabled
        // at the start still belong in the expected list.
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    QCOMPARE(chain, expected);
}

void tst_MainWindow::startState()
{
    QVERIFY(f->resultButtonsDisabled());
    QVERIFY(f->button("btn_Oblicz_")->isEnabled());
    QVERIFY(f->edit("lbe_Liczba_Pret_")->isReadOnly());
    QCOMPARE(f->edit("lbe_Liczba_Pret_")->alignment(), Qt::AlignCenter);
    QCOMPARE(f->edit("lbe_Pole_Pret")->alignment(), Qt::AlignCenter);
    QCOMPARE(f->window->findChild<QLabel *>("lbl_Wersja_")->text(), QStringLiteral("wersja 3.0"));
    QCOMPARE(f->window->findChild<QLabel *>("lbl_Wersja_")->font().pixelSize(), 13);
    QCOMPARE(f->window->findChild<QWidget *>("img_Polski_")->toolTip(), QStringLiteral("wersja polska"));
    QCOMPARE(f->window->findChild<QWidget *>("img_English_")->toolTip(), QStringLiteral("english version"));
    QCOMPARE(f->window->findChild<QWidget *>("img_LogoQeld_")->toolTip(), QStringLiteral("Qeld, kliknij po info"));
    // In milliseconds. timerRunsFromStart waits 2500, which leaves time for two ticks of this
    // interval.
    QCOMPARE(f->timer()->interval(), 1000);
    QVERIFY(!f->window->results());
    QVERIFY(!f->window->showsLayoutB());
    QCOMPARE(f->window->language(), 0);
    // The chart window exists from the start and is merely hidden, so its picture can be compared
    // even when no results are there.
    QVERIFY(f->window->chartWindow());
    QVERIFY(!f->window->chartWindow()->isVisible());
}

void tst_MainWindow::timerRunsFromStart()
{
    // A window as the program creates it, its timer left running: within a tick or two the
    // section view shows layout B, in blue.
    Tfrm_Obwiednia window;
    // This window is a local one beside the fixture's. It is not shown, which does not matter,
    // because the section is read from its picture and not from the screen.
    QVERIFY(!window.showsLayoutB());
    // Counts the pixels of pure blue. It fetches the picture anew at each call, because the wait
    // below repeats it while the timer is redrawing the section.
    const auto blueBars = [&] {
        const QImage &picture = window.sectionPicture();
        int blue = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                blue += picture.pixel(x, y) == qRgb(0, 0, 255);
        return blue;
    };
    // The macro keeps processing events while it polls, and without that the timer could not fire.
    // The picture is searched only once layout B is on, and more than 50 blue pixels are asked
    // for, so a few stray ones do not pass.
    QTRY_VERIFY_WITH_TIMEOUT(window.showsLayoutB() && blueBars() > 50, 2500);
}

void tst_MainWindow::minusSigns_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // Minus signs are dropped only at the start of the text. Behind a digit they stay, as the last
    // two rows show, even though the text is then no number.
    QTest::newRow("minus then 5") << "-5"
                                  << "5";
    QTest::newRow("two minus signs then 5") << "--5"
                                            << "5";
    QTest::newRow("5 then minus") << "5-"
                                  << "5-";
    QTest::newRow("minus inside") << "1-2"
                                  << "1-2";
}

void tst_MainWindow::minusSigns()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QLineEdit *fck = f->edit("lbe_Fck_");
    fck->clear();
    // The keys arrive one at a time, so the field reacts to each intermediate text: in the second
    // row each minus is removed on its own before the 5 comes.
    QTest::keyClicks(fck, keys);
    QCOMPARE(fck->text(), text);
}

// A paste delivers both minus signs in a single change, unlike typing. Taking off just one sign
// per change would leave "-5" here.
void tst_MainWindow::pastedMinusSigns()
{
    QLineEdit *fck = f->edit("lbe_Fck_");
    fck->clear();
    QApplication::clipboard()->setText(QStringLiteral("--5"));
    QTest::keyClick(fck, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fck->text(), QStringLiteral("5"));
}

void tst_MainWindow::invalidation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("invalidates");
    // Each field name becomes a row tag, so a failure shows which field was handled wrongly.
    for (const QString &name : kCalculationInputs)
        QTest::newRow(qPrintable(name)) << name << true;
    for (const QString &name : kOtherFields)
        QTest::newRow(qPrintable(name)) << name << false;
}

void tst_MainWindow::invalidation()
{
    QFETCH(QString, name);
    QFETCH(bool, invalidates);
    // The order matters: the point can only be shown on existing results, and both must be there
    // before the edit, or their disappearance would prove nothing.
    QTest::mouseClick(f->button("btn_Oblicz_"), Qt::LeftButton);
    QVERIFY(f->window->results());
    QVERIFY(f->resultButtonsEnabled());
    QTest::mouseClick(f->button("btn_Kropka_"), Qt::LeftButton);
    QVERIFY(pointShown(*f->window));

    QLineEdit *edit = f->edit(name.toLatin1());
    // The bar count is read-only and ignores typed keys, so its row changes it through the
    // up-down, from 4 to 6. The other fields get a 1, which those that accept only digits take
    // too.
    if (edit->isReadOnly())
        QTest::mouseClick(f->window->findChild<zw::UpDown *>()->upButton(), Qt::LeftButton);
    else
        QTest::keyClick(edit, Qt::Key_1);

    QCOMPARE(f->window->results().has_value(), !invalidates);
    // In the rows for NEd and MEd the point stays shown after the edit: a new text there does not
    // take it away.
    QCOMPARE(pointShown(*f->window), !invalidates);
    QCOMPARE(f->resultButtonsEnabled(), !invalidates);
    QCOMPARE(f->resultButtonsDisabled(), invalidates);
    // The chart is repainted at once: blank while the curves are out of date.
    QVERIFY(chartIsCurrent(*f->window));
    // With results the chart must contain something drawn. This keeps the comparison above from
    // passing on two pictures that are both empty.
    QCOMPARE(blank(f->window->chartWindow()->picture()), invalidates);
}

void tst_MainWindow::sameTextChangesNothing()
{
    QTest::mouseClick(f->button("btn_Oblicz_"), Qt::LeftButton);
    QVERIFY(f->window->results());
    for (const QString &name : kCalculationInputs) {
        QLineEdit *edit = f->edit(name.toLatin1());
        // Writes each field's own text back. One calculation serves for the whole loop, so a
        // single field that dropped the results would fail the checks after it.
        edit->setText(edit->text());
    }
    QVERIFY(f->window->results());
    QVERIFY(f->resultButtonsEnabled());
}

void tst_MainWindow::gridSteps_data()
{
    QTest::addColumn<QString>("stepM");
    QTest::addColumn<QString>("stepN");
    QTest::addColumn<int>("skokM");
    QTest::addColumn<int>("skokN");
    QTest::newRow("typed values") << "250"
                                  << "500" << 250 << 500;
    // A typed 0 and an empty field are different cases: 0 is raised to 1, while an empty field
    // falls back to its start value, 100 for M and 1000 for N.
    QTest::newRow("M of 0 counts as 1") << "0"
                                        << "1000" << 1 << 1000;
    QTest::newRow("empty N gives 1000") << "100"
                                        << "" << 100 << 1000;
    QTest::newRow("empty M gives 100") << ""
                                       << "0" << 100 << 1;
}

void tst_MainWindow::gridSteps()
{
    QFETCH(QString, stepM);
    QFETCH(QString, stepN);
    QFETCH(int, skokM);
    QFETCH(int, skokN);
    QTest::mouseClick(f->button("btn_Oblicz_"), Qt::LeftButton);
    // Held by value, so it keeps the old picture when the chart window paints a new one.
    const QImage before = f->window->chartWindow()->picture();
    f->edit("lbe_skok_M_")->clear();
    // For an empty text keyClicks sends nothing, and the field stays as clear() left it.
    QTest::keyClicks(f->edit("lbe_skok_M_"), stepM);
    f->edit("lbe_skok_N_")->clear();
    QTest::keyClicks(f->edit("lbe_skok_N_"), stepN);
    QCOMPARE(f->window->results()->inputs[Field::stepM], double(skokM));
    QCOMPARE(f->window->results()->inputs[Field::stepN], double(skokN));
    // The results stay valid, and the chart shows them with the new grid at once.
    QVERIFY(f->window->results());
    QVERIFY(f->resultButtonsEnabled());
    QVERIFY(chartIsCurrent(*f->window));
    // The picture may stay the same only if both steps equal the start values. The row with an
    // empty N is that case: M = 100 is typed again and N falls back to 1000. Each other row must
    // change the grid.
    QCOMPARE(f->window->chartWindow()->picture() == before, skokM == 100 && skokN == 1000);
}

void tst_MainWindow::digitsOnly()
{
    for (const char *name : {"lbe_skok_M_", "lbe_skok_N_", "lbe_podziaX_", "lbe_podziaY_"}) {
        QLineEdit *edit = f->edit(name);
        edit->clear();
        // Minus, letter, comma and space are refused one by one without stopping the keys after
        // them, so 1, 2 and 3 get through and join up.
        QTest::keyClicks(edit, QStringLiteral("-1a,2 e3"));
        QCOMPARE(edit->text(), QStringLiteral("123"));
    }
    // The bar count cannot be typed into at all.
    QTest::keyClicks(f->edit("lbe_Liczba_Pret_"), QStringLiteral("8"));
    QCOMPARE(f->edit("lbe_Liczba_Pret_")->text(), QStringLiteral("4"));
}

void tst_MainWindow::enterCalculates_data()
{
    QTest::addColumn<QString>("name");
    // The 17 fields and the up-down below make 18 rows: Return has to calculate from whichever of
    // them has the focus.
    for (const QString &name : kCalculationInputs + kOtherFields)
        QTest::newRow(qPrintable(name)) << name;
    QTest::newRow("upd_Liczba_Pret_") << QStringLiteral("upd_Liczba_Pret_");
}

void tst_MainWindow::enterCalculates()
{
    QFETCH(QString, name);
    auto *control = f->window->findChild<QWidget *>(name);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Return);
    // No button was clicked, so the results can only come from the key. The calculation also
    // brings up the chart window, which is hidden until then.
    QVERIFY(f->window->results());
    QVERIFY(f->resultButtonsEnabled());
    QVERIFY(f->window->chartWindow()->isVisible());
    QCOMPARE(f->curves().A.size(), std::size_t(129));
}

void tst_MainWindow::barCountUpDown()
{
    auto *upDown = f->window->findChild<zw::UpDown *>("upd_Liczba_Pret_");
    QLineEdit *count = f->edit("lbe_Liczba_Pret_");
    QStringList seen;
    // Six steps of 2 lead from 4 to 16. The seventh click shows that the count stops there and
    // does not wrap round; the way down ends at 4 in the same manner.
    for (int i = 0; i < 7; ++i) {
        QTest::mouseClick(upDown->upButton(), Qt::LeftButton);
        seen << count->text();
    }
    QCOMPARE(seen, QStringList({"6", "8", "10", "12", "14", "16", "16"}));
    seen.clear();
    for (int i = 0; i < 7; ++i) {
        QTest::mouseClick(upDown->downButton(), Qt::LeftButton);
        seen << count->text();
    }
    QCOMPARE(seen, QStringList({"14", "12", "10", "8", "6", "4", "4"}));
    // The arrow keys step it too, in the field and on the up-down.
    QTest::keyClick(count, Qt::Key_Up);
    // The field is read-only for typing, yet it still has to pass the arrow keys on to the
    // up-down.
    QCOMPARE(count->text(), QStringLiteral("6"));
    QTest::keyClick(upDown, Qt::Key_Down);
    QCOMPARE(count->text(), QStringLiteral("4"));
    // A count written into the field by other means (a loaded file) is stepped from.
    count->setText(QStringLiteral("10"));
    QTest::mouseClick(upDown->upButton(), Qt::LeftButton);
    // The last step had left the count at 4. A position kept by the up-down itself would give 6
    // here, so it has to read the field first.
    QCOMPARE(count->text(), QStringLiteral("12"));
}

void tst_MainWindow::designPoint_data()
{
    QTest::addColumn<QString>("ned");
    QTest::addColumn<QString>("med");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("storedNEd");
    QTest::addColumn<double>("storedMEd");
    QTest::addColumn<bool>("shown");
    // Before the button, the calculation has stored NEd = 7 and MEd = 3.
    QTest::newRow("both numbers") << "1500"
                                  << "-120,5"
                                  << "" << 1500.0 << -120.5 << true;
    QTest::newRow("point on the chart") << "1500"
                                        << "100"
                                        << "" << 1500.0 << 100.0 << true;
    QTest::newRow("letter in NEd") << "a"
                                   << "50"
                                   << "'a' is not a valid floating point value" << 7.0 << 3.0 << false;
    QTest::newRow("letter in MEd keeps the new NEd")
        << "1500"
        << "x"
        << "'x' is not a valid floating point value" << 1500.0 << 3.0 << false;
    // Only a comma is taken as the decimal sign, so 1.5 is refused like a letter.
    QTest::newRow("decimal point") << "1.5"
                                   << "0"
                                   << "'1.5' is not a valid floating point value" << 7.0 << 3.0 << false;
}

void tst_MainWindow::designPoint()
{
    QFETCH(QString, ned);
    QFETCH(QString, med);
    QFETCH(QString, error);
    QFETCH(double, storedNEd);
    QFETCH(double, storedMEd);
    QFETCH(bool, shown);
    // Start values that differ from those of the rows, so a value left over from the calculation
    // cannot pass for a newly read one.
    f->edit("lbe_NEd_")->setText(QStringLiteral("7"));
    f->edit("lbe_MEd_")->setText(QStringLiteral("3"));
    QTest::mouseClick(f->button("btn_Oblicz_"), Qt::LeftButton);
    QCOMPARE(f->window->results()->inputs[Field::designForce], 7.0);
    // Calculating alone shows no point, although both fields hold valid numbers.
    QVERIFY(!pointShown(*f->window));
    // The user moves the chart window aside and closes it.
    Tfrm_Wykres *chart = f->window->chartWindow();
    chart->move(chart->pos() + QPoint(40, 30));
    // Read back after the move and not computed, so the later comparison uses the position the
    // window really took.
    const QPoint place = chart->pos();
    chart->close();
    QVERIFY(!chart->isVisible());

    // Neither field invalidates the results, so the button below works on the calculation made
    // above.
    f->edit("lbe_NEd_")->setText(ned);
    f->edit("lbe_MEd_")->setText(med);
    QTest::mouseClick(f->button("btn_Kropka_"), Qt::LeftButton);
    // Shown, the point is drawn at once.
    QVERIFY(chartIsCurrent(*f->window));
    // The whole list is compared: a valid pair must leave it empty, and a bad text must give
    // exactly one message.
    QCOMPARE(f->errors.messages, error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(pointShown(*f->window), shown);
    // A failed read leaves designPoint empty, so it may be dereferenced only in the rows that show
    // it.
    if (shown) {
        QCOMPARE(f->window->results()->designPoint->N, storedNEd);
        QCOMPARE(f->window->results()->designPoint->M, storedMEd);
    }
    // The point is shown on the chart window, back at its place; a failed read shows nothing.
    QCOMPARE(chart->isVisible(), shown);
    if (shown) {
        QCOMPARE(chart->pos(), place);
        QCOMPARE(chart->picture(), renderChart(chart->picture().size(), f->resultsChart()));
    }
    // The results stay valid either way; the program goes on.
    QVERIFY(f->resultButtonsEnabled());
    QVERIFY(f->window->isVisible());
}

void tst_MainWindow::exitCloses()
{
    QTest::mouseClick(f->button("btn_Oblicz_"), Qt::LeftButton);
    // The chart window is open as well, so the exit button is tried with both windows on the
    // screen.
    QVERIFY(f->window->chartWindow()->isVisible());
    // Closed, not only hidden: the application's loop ends with it, as the program's does.
    QTimer::singleShot(0, f->button("btn_Koniec_"),
                       [this] { QTest::mouseClick(f->button("btn_Koniec_"), Qt::LeftButton); });
    // Limits the wait: if the click does not end the loop, exit(1) does so after 10 seconds, and
    // the comparison below fails with 1 instead of hanging. The timer is local, so it cannot fire
    // into a later test.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(10000);
    // The click is queued with a zero timer and comes only once this loop runs. Made before
    // exec(), it would have no loop to end.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!f->window->isVisible());
}

void tst_MainWindow::fallbackMarks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note"); // the default named, in Polish; empty: no mark
    QTest::newRow("fck abc") << "lbe_Fck_"
                             << "abc"
                             << "obliczenia przyjmują wartość domyślną 50.";
    // The default is not the start text: this field starts with 2,02, but an unreadable text
    // counts as 0.
    QTest::newRow("bar area with a point") << "lbe_Pole_Pret"
                                           << "3.14"
                                           << "obliczenia przyjmują wartość domyślną 0.";
    QTest::newRow("division X empty") << "lbe_podziaX_"
                                      << ""
                                      << "obliczenia przyjmują wartość domyślną 50.";
    QTest::newRow("fire Es empty") << "lbe_Es_Pozar_"
                                   << ""
                                   << "obliczenia przyjmują wartość domyślną 200.";
    // The point makes the text unreadable even though the default happens to be the same number,
    // 1,4. The mark depends on whether the text could be read, not on the value used in the end.
    QTest::newRow("gamma_C with a point") << "lbe_gammaC_"
                                          << "1.4"
                                          << "obliczenia przyjmują wartość domyślną 1,4.";
    // Read strictly by "Pokaż (NEd, MEd)", which reports such a text itself.
    QTest::newRow("NEd abc") << "lbe_NEd_"
                             << "abc"
                             << "";
}

void tst_MainWindow::fallbackMarks()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, note);
    // A fresh window must carry no mark, or the check after the edit could pass without the edit
    // having any effect.
    for (QLineEdit *edit : f->window->findChildren<QLineEdit *>())
        QVERIFY2(!f->window->fallbackMarked(edit), qPrintable(edit->objectName()));
    QLineEdit *edit = f->edit(name.toLatin1());
    const QString hint = edit->toolTip();
    const QColor colour = edit->palette().color(QPalette::Base);
    // The mark must appear on the change itself; no calculation is started in this test.
    edit->setText(text);

    const bool marked = !note.isEmpty();
    QCOMPARE(f->window->fallbackMarked(edit), marked);
    // A frame in the panel around the field, which keeps its colour.
    const QImage panel = edit->parentWidget()->grab().toImage();
    // The pixel just left of the field at half its height, in the panel's coordinates. For
    // lbe_Fck_ at (5, 25), 21 high, that is (4, 35).
    const QPoint left(edit->x() - 1, edit->y() + edit->height() / 2);
    QCOMPARE(panel.pixelColor(left) == QColor(255, 128, 0), marked);
    QCOMPARE(edit->palette().color(QPalette::Base), colour);
    if (!marked) {
        QCOMPARE(edit->toolTip(), hint);
        return;
    }
    // The note is added behind the field's own hint. The bar area and the X division have no hint,
    // and for them the first condition holds by itself.
    QVERIFY2(edit->toolTip().startsWith(hint) && edit->toolTip().endsWith(note), qPrintable(edit->toolTip()));
    // A mark already standing must change its language with the window. The switch back to Polish
    // is needed because the hint saved above is Polish and is compared again at the end.
    QTest::mouseClick(f->window->findChild<QWidget *>("img_English_"), Qt::LeftButton);
    QVERIFY2(edit->toolTip().contains("the calculation takes the default"), qPrintable(edit->toolTip()));
    QTest::mouseClick(f->window->findChild<QWidget *>("img_Polski_"), Qt::LeftButton);

    // Corrected, the mark goes.
    edit->setText(QStringLiteral("12"));
    // 12 can be read in each of the marked fields, so one correction serves for all these rows.
    QVERIFY(!f->window->fallbackMarked(edit));
    QCOMPARE(edit->toolTip(), hint);
    // Grabs the panel again, since the earlier image still shows the frame.
    QCOMPARE(edit->parentWidget()->grab().toImage().pixelColor(left) == QColor(255, 128, 0), false);
}

// Below the fire fields the window says which steel values the fire curves took: the bars
// of a cover a = 0,05 m (radius 8 mm) stay inside the reduced section while the burning
// depth is at most 0,05 − 0,008 = 0,042 m, and keep fyd and Es; deeper, they take the fire
// values. In the free strip, whole, over no other control, in the window's language.
void tst_MainWindow::fireSteelBesideTheFireFields_data()
{
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    // With a depth of 0 there is nothing to report, and the label stays empty in both languages,
    // even after a calculation.
    QTest::newRow("no fire") << "0" << QString() << QString();
    // 0,03 lies below the limit of 0,042 and 0,08 in the last row above it, so the two rows take
    // one side each.
    QTest::newRow("bars inside the reduced section")
        << "0,03"
        << "pręty wewnątrz przekroju zredukowanego: krzywe pożarowe z fyd i Es"
        << "bars inside the reduced section: fire curves with fyd and Es";
    QTest::newRow("bars outside the reduced section")
        << "0,08"
        << "pręty poza przekrojem zredukowanym: krzywe pożarowe z fyd,fi i Es,fi"
        << "bars outside the reduced section: fire curves with fyd,fi and Es,fi";
}

void tst_MainWindow::fireSteelBesideTheFireFields()
{
    QFETCH(QString, depth);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    f->edit("lbe_Otulina_")->setText("0,05");
    // This area gives the bar radius of 8 mm: π · 0,8² = 2,0106 cm². A different value would shift
    // the limiting depth that the rows are chosen around.
    f->edit("lbe_Pole_Pret")->setText("2,0106");
    f->edit("lbe_Glebokosc_")->setText(depth);
    const auto *label = f->window->findChild<QLabel *>("lbl_StalPozar_");
    QVERIFY(label);
    // Entering the depth is not enough: the label speaks about calculated curves and stays empty
    // until there are some.
    QCOMPARE(label->text(), QString());
    f->button("btn_Oblicz_")->click();
    QCOMPARE(label->text(), polish);
    f->window->img_English_Click();
    // The text changes with the language alone, without a new calculation.
    QCOMPARE(label->text(), english);
    // The whole text in its strip, no control moved or covered.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QStringLiteral("%1 pixels high").arg(label->heightForWidth(label->width()))));
    // Only direct children of the same parent are taken, because their rectangles share one
    // coordinate system with the label's. Hidden siblings may overlap it.
    for (const QWidget *sibling : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (sibling != label && sibling->isVisible())
            QVERIFY2(!sibling->geometry().intersects(label->geometry()), qPrintable(sibling->objectName()));
    // Out of date with the inputs, it says nothing.
    f->edit("lbe_Glebokosc_")->setText("0,02");
    // 0,02 differs from the depth in each row, so this is a real change that invalidates the
    // results, and the label must empty along with them.
    QCOMPARE(label->text(), QString());
}

// Supplies main() with a QApplication, which the widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_MainWindow)
#include "tst_main_window.moc"
