// The two languages: the flags switch exactly the listed captions, switching back restores
// every start-up caption, the about message comes in the language selected, and the
// program starts in the language chosen last.

#include "main_window_support.h"

#include "about_settings.h"
#include "ui/unt_wykres.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QSettings>
#include <QTest>

using namespace zw;

namespace {

// The tests compare the whole message, so each "\r\n" counts, and so does the space after "w" in
// the first Polish line. The macros are string literals that the compiler joins to their
// neighbours; fromUtf8 is needed for the Polish letters.
const QString kAboutPl = QString::fromUtf8("Program został wykonany w \r\n" ZERWINTA_DEPARTMENT_PL
                                           "\r\n" ZERWINTA_INSTITUTION_PL ".\r\n"
                                           "Uwagi, zauważone błędy - proszę przesłać info na\r\n" ZERWINTA_CONTACT);
const QString kAboutEn = QString::fromUtf8("Program designed by\r\n" ZERWINTA_DEPARTMENT_EN
                                           "\r\n" ZERWINTA_INSTITUTION_EN ".\r\n"
                                           "Comments, bugs - please send info to\r\n" ZERWINTA_CONTACT);

// Every text the person can see on the main window: titles, label and button captions,
// hints, keyed by the control they belong to.
QMap<QString, QString> captions(const Tfrm_Obwiednia &window)
{
    // Keys are the object name plus " text" or " hint", such as "btn_Oblicz_ text"; english_data()
    // spells its keys the same way. Controls with equal names share a key, and the last one found
    // wins.
    QMap<QString, QString> all;
    all[QStringLiteral("title")] = window.windowTitle();
    all[QStringLiteral("chart title")] = window.chartWindow()->windowTitle();
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (const auto *label = qobject_cast<const QLabel *>(w))
            all[name + QStringLiteral(" text")] = label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            all[name + QStringLiteral(" text")] = button->text();
        // A control without a hint gets no key, so comparing two whole maps also notices a hint
        // that appeared or vanished.
        if (!w->toolTip().isEmpty())
            all[name + QStringLiteral(" hint")] = w->toolTip();
    }
    return all;
}

} // namespace

// Each test, and each data row, gets its own window from init(). The tests press the flags through
// clickFlag() and take snapshots with captions(), so one comparison covers the texts of the main
// window at once. Messages the window shows are read from the fixture's choices, while its errors
// fail the test in cleanup().
class tst_MainWindowLanguage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstActivationShowsPolishAboutOnce();
    void english_data();
    void english();
    void englishAndBackRestoresEverything();
    void captionsStayClear_data();
    void captionsStayClear();
    void aboutFollowsLanguage();
    void languageLeavesStateAlone();
    void chosenLastAtNextStart_data();
    void chosenLastAtNextStart();
    void calculationMessageFollowsLanguage_data();
    void calculationMessageFollowsLanguage();

private:
    void clickFlag(const char *name);
    std::unique_ptr<MainWindowFixture> f;
};

void tst_MainWindowLanguage::init()
{
    f = std::make_unique<MainWindowFixture>();
}

void tst_MainWindowLanguage::cleanup()
{
    // Fails a test in which the window reported an error even if the test's own checks passed.
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));
    f.reset();
}

// Looks the control up as a plain QWidget, so it serves the flags and the logo alike. Callers
// holding a QString pass qPrintable(), whose buffer lives until the call has ended.
void tst_MainWindowLanguage::clickFlag(const char *name)
{
    QTest::mouseClick(f->window->findChild<QWidget *>(QLatin1String(name)), Qt::LeftButton);
}

void tst_MainWindowLanguage::firstActivationShowsPolishAboutOnce()
{
    QVERIFY(f->showActive());
    // QCOMPARE leaves the test when it fails, so messages[0] is read only when there is one.
    QCOMPARE(f->choices.messages.size(), 1);
    QCOMPARE(f->choices.messages[0].caption, QStringLiteral("Zerwinta"));
    QCOMPARE(f->choices.messages[0].text, kAboutPl);

    // Later activations show nothing, also after switching to English.
    clickFlag("img_English_");
    // The window is active already, so another one must take the activation away first; otherwise
    // activateWindow() would bring no second activation to test. Both waits make sure the change
    // really happened.
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    QCOMPARE(f->choices.messages.size(), 1);
}

void tst_MainWindowLanguage::english_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // The key names the row and is also the key looked up in captions(). The text goes through
    // fromUtf8 because of letters such as the Δ in "grid ΔN [kN]".
    const auto row = [](const char *key, const char *text) {
        QTest::newRow(key) << QString::fromLatin1(key) << QString::fromUtf8(text);
    };
    // There are 30 rows, as many as the changes counted in english(). A newly translated caption
    // needs a row here and a higher count there.
    row("title", "N-M interaction curve, circular section");
    row("chart title", "N-M interaction curve, circular section");
    row("btn_Oblicz_ text", "Calculate");
    row("btn_Kropka_ text", "Draw (NEd, MEd)");
    row("btn_ZapiszMN_ text", "Save M-N");
    row("btn_Wydruk_ text", "Print");
    row("btn_Koniec_ text", "Exit");
    row("btn_Przypadki_ text", "Load cases");
    row("lbe_skok_N_EditLabel text", "grid ΔN [kN]");
    row("lbe_skok_M_EditLabel text", "grid ΔM [kNm]");
    row("lbe_Srednica_EditLabel text", "Diameter [m]");
    row("lbe_Otulina_EditLabel text", "Cover (a) [m]");
    row("lbe_podziaX_EditLabel text", "grid X");
    row("lbe_podziaY_EditLabel text", "grid Y");
    row("lbe_Glebokosc_EditLabel text", "Fire depth [m]");
    row("lbe_Liczba_Pret_EditLabel text", "Number of bars");
    row("lbe_Pole_PretEditLabel text", "Bar area A0 [cm2]");
    row("btn_Wczytaj_ text", "Load data");
    row("btn_Zapisz_ text", "Save data");
    row("lbl_Wersja_ text", "version 3.0");
    row("img_LogoQeld_ hint", "Qeld, click for info");
    row("lbe_Fck_ hint", "compressive strength");
    row("lbe_gammaC_ hint", "partial factor");
    row("lbe_Srednica_ hint", "section diameter");
    row("lbe_Otulina_ hint", "cover");
    row("lbe_Fyd_ hint", "yield strength");
    row("lbe_Es_ hint", "modulus of elasticity");
    row("lbe_Glebokosc_ hint", "fire penetration depth");
    row("lbe_Fyd_Pozar_ hint", "yield strength");
    row("lbe_Es_Pozar_ hint", "modulus of elasticity");
}

void tst_MainWindowLanguage::english()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    // The chart window stays hidden: its title changes all the same.
    QVERIFY(f->showActive());
    const QMap<QString, QString> before = captions(*f->window);
    clickFlag("img_English_");
    QCOMPARE(f->window->language(), 1);
    QVERIFY(!f->window->chartWindow()->isVisible());
    const QMap<QString, QString> after = captions(*f->window);
    QCOMPARE(after.value(key), text);
    // Exactly the 21 targets of the caption table and the nine fields' hints change,
    // nothing else (the flags' hints stay, each in its own language).
    int changed = 0;
    // Walks the keys seen before the click: a text that vanished reads as empty and counts as
    // changed, while a key that is new afterwards is not counted.
    for (auto it = before.begin(); it != before.end(); ++it)
        changed += after.value(it.key()) != it.value();
    QCOMPARE(changed, 30);
    QCOMPARE(after.value(QStringLiteral("lbe_Fck_EditLabel text")), QStringLiteral("fck [MPa]"));
}

void tst_MainWindowLanguage::englishAndBackRestoresEverything()
{
    QVERIFY(f->showActive());
    const QMap<QString, QString> start = captions(*f->window);
    clickFlag("img_English_");
    // Without this check the test would also pass if the flags did nothing at all.
    QVERIFY(captions(*f->window) != start);
    clickFlag("img_Polski_");
    QCOMPARE(f->window->language(), 0);
    QCOMPARE(captions(*f->window), start);
    // The Polish flag while Polish is shown changes nothing.
    clickFlag("img_Polski_");
    QCOMPARE(captions(*f->window), start);
}

void tst_MainWindowLanguage::captionsStayClear_data()
{
    QTest::addColumn<QString>("flag");
    QTest::newRow("Polish") << "img_Polski_";
    QTest::newRow("English") << "img_English_";
}

// No field's caption runs into another control or caption, or out of its panel, in either
// language: the English captions are longer.
void tst_MainWindowLanguage::captionsStayClear()
{
    QFETCH(QString, flag);
    QVERIFY(f->showActive());
    clickFlag(qPrintable(flag));
    int captions = 0;
    for (const QLabel *label : f->window->findChildren<QLabel *>()) {
        // isVisible() is true only when the window itself is shown, hence showActive() above.
        if (!label->objectName().endsWith(QStringLiteral("EditLabel")) || !label->isVisible())
            continue;
        ++captions;
        const QWidget *panel = label->parentWidget();
        // The panel's rect() and the label's geometry() are both in the panel's coordinates. The
        // same holds for the siblings below, which is why only direct children are taken: a deeper
        // control's geometry is relative to another parent.
        QVERIFY2(panel->rect().contains(label->geometry()), qPrintable(label->text()));
        for (const QWidget *sibling : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (sibling != label && sibling->isVisible())
                QVERIFY2(!sibling->geometry().intersects(label->geometry()),
                         qPrintable(label->text() + QStringLiteral(" runs into ") + sibling->objectName()));
    }
    // Guards the loop itself: were the labels renamed or hidden, it would skip them and check
    // nothing.
    QCOMPARE(captions, 17);
}

void tst_MainWindowLanguage::aboutFollowsLanguage()
{
    QVERIFY(f->showActive());
    // Drops the message of the first activation, so that entries 0 and 1 belong to the two clicks
    // on the logo.
    f->choices.messages.clear();
    clickFlag("img_English_");
    clickFlag("img_LogoQeld_");
    clickFlag("img_Polski_");
    clickFlag("img_LogoQeld_");
    QCOMPARE(f->choices.messages.size(), 2);
    QCOMPARE(f->choices.messages[0].caption, QStringLiteral("Zerwinta"));
    QCOMPARE(f->choices.messages[0].text, kAboutEn);
    QCOMPARE(f->choices.messages[1].caption, QStringLiteral("Zerwinta"));
    QCOMPARE(f->choices.messages[1].text, kAboutPl);
}

void tst_MainWindowLanguage::languageLeavesStateAlone()
{
    QVERIFY(f->showActive());
    f->edit("lbe_Fck_")->setText(QStringLiteral("30"));
    QTest::mouseClick(f->button("btn_Oblicz_"), Qt::LeftButton);
    QVERIFY(f->window->results());
    clickFlag("img_English_");
    // The flag may change captions only: the calculated results, the buttons enabled by them and
    // the typed 30 must all survive it.
    QVERIFY(f->window->results());
    QVERIFY(f->resultButtonsEnabled());
    QCOMPARE(f->edit("lbe_Fck_")->text(), QStringLiteral("30"));
}

void tst_MainWindowLanguage::chosenLastAtNextStart_data()
{
    // An empty value writes nothing to the settings. "jezyk" is the number expected from
    // language(): 0 for Polish, 1 for English.
    QTest::addColumn<QString>("kept"); // in the settings before the first start, if anything
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<QString>("about");
    QTest::newRow("none chosen yet") << QString() << QStringList() << 0 << kAboutPl;
    QTest::newRow("English") << QString() << QStringList{"img_English_"} << 1 << kAboutEn;
    QTest::newRow("English, then Polish") << QString() << QStringList{"img_English_", "img_Polski_"} << 0 << kAboutPl;
    QTest::newRow("Polish over an English start")
        << QStringLiteral("en") << QStringList{"img_Polski_"} << 0 << kAboutPl;
    // An unknown code must fall back to Polish, with the Polish message.
    QTest::newRow("a language the program does not know") << QStringLiteral("xx") << QStringList() << 0 << kAboutPl;
}

// Started again, the program shows every caption as it was when it ended, and its about
// message in that language.
void tst_MainWindowLanguage::chosenLastAtNextStart()
{
    QFETCH(QString, kept);
    QFETCH(QStringList, flags);
    QFETCH(int, jezyk);
    QFETCH(QString, about);
    if (!kept.isEmpty()) {
        // init() has already started a window, so the program is started once more after the value
        // is written, to begin with it.
        QSettings().setValue(QStringLiteral("language"), kept);
        f->start();
    }
    QVERIFY(f->showActive());
    for (const QString &flag : flags)
        clickFlag(qPrintable(flag));
    const QMap<QString, QString> atEnd = captions(*f->window);

    f->start();
    // The message from the earlier activation is in the same list. It is cleared before
    // showActive(), because the first activation is what shows the new window's message.
    f->choices.messages.clear();
    QVERIFY(f->showActive());
    QCOMPARE(f->window->language(), jezyk);
    QCOMPARE(captions(*f->window), atEnd);
    QCOMPARE(f->choices.messages.size(), 1);
    QCOMPARE(f->choices.messages[0].text, about);
}

void tst_MainWindowLanguage::calculationMessageFollowsLanguage_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("message");
    QTest::newRow("Polish") << "img_Polski_"
                            << "za duża wartość głębokości opalenia";
    QTest::newRow("English") << "img_English_"
                             << "the fire depth exceeds the section's radius";
}

// The run's own message, a fire depth beyond the radius, in the window's language.
void tst_MainWindowLanguage::calculationMessageFollowsLanguage()
{
    QFETCH(QString, flag);
    QFETCH(QString, message);
    clickFlag(qPrintable(flag));
    // The diameter starts at 0,5 m, so the radius is 0,25 m and a depth of 0,3 m lies beyond it.
    f->edit("lbe_Glebokosc_")->setText("0,3");
    f->choices.messages.clear();
    f->button("btn_Oblicz_")->click();
    // The text must arrive as an ordinary message: reported as an error, it would fail the test in
    // cleanup().
    QCOMPARE(f->choices.messages.size(), 1);
    QCOMPARE(f->choices.messages[0].text, message);
}

QTEST_MAIN(tst_MainWindowLanguage)
#include "tst_main_window_language.moc"
