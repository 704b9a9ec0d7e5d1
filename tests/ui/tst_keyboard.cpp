// The keyboard reaches everything: the languages and the about box by their keys, the
// flags and the logo in the tab order, shown with the focus and clicked with Space, the
// chart window's context menu with Shift+F10 and the Menu key, and its entries by the keys
// shown beside them.

#include "main_window_support.h"

#include "ui/unt_language.h"

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace zw;

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

Q_DECLARE_METATYPE(Key)

class tst_Keyboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void languageKeys_data();
    void languageKeys();
    void aboutWithF1_data();
    void aboutWithF1();
    void focusShownOnPictures();
    void loadCasesWithCtrlL_data();
    void loadCasesWithCtrlL();
    void chartMenuFromTheKeyboard_data();
    void chartMenuFromTheKeyboard();
    void chartMenuKeys_data();
    void chartMenuKeys();

private:
    // Gives the control the focus and presses the key there.
    void press(const char *control, Key key);
    // The control of that name in any of the program's windows.
    QWidget *widget(const char *name) const;
    std::unique_ptr<MainWindowFixture> f;
};

void tst_Keyboard::init()
{
    f = std::make_unique<MainWindowFixture>();
    QVERIFY(f->showActive());
    f->choices.messages.clear();
}

void tst_Keyboard::cleanup()
{
    QVERIFY2(f->errors.messages.isEmpty(), qPrintable(f->errors.messages.join(u'\n')));
    f.reset();
}

QWidget *tst_Keyboard::widget(const char *name) const
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = window->objectName() == QLatin1String(name) ? window
                                                                       : window->findChild<QWidget *>(QLatin1String(name)))
            return found;
    return nullptr;
}

void tst_Keyboard::press(const char *control, Key key)
{
    QWidget *target = widget(control);
    QVERIFY(target);
    target->window()->show();
    target->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target->window()));
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, key.key, key.modifiers);
}

void tst_Keyboard::languageKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("control"); // that has the focus
    QTest::addColumn<Key>("key");
    QTest::addColumn<int>("to");
    const Key english{Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier};
    const Key polish{Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier};
    const Key space{Qt::Key_Space, Qt::NoModifier};
    QTest::newRow("Ctrl+Shift+E in a field") << 0 << "lbe_Fck_" << english << 1;
    QTest::newRow("Ctrl+Shift+P on a button") << 1 << "btn_Oblicz_" << polish << 0;
    QTest::newRow("Ctrl+Shift+E while English") << 1 << "lbe_NEd_" << english << 1;
    QTest::newRow("Ctrl+Shift+E in the load-case table") << 0 << "tbl_Przypadki_" << english << 1;
    QTest::newRow("Ctrl+Shift+P in the chart window") << 1 << "pnl_Wykres_" << polish << 0;
    QTest::newRow("Space on the British flag") << 0 << "img_English_" << space << 1;
    QTest::newRow("Space on the Polish flag") << 1 << "img_Polski_" << space << 0;
    QTest::newRow("Space on the logo") << 1 << "img_LogoQeld_" << space << 1;
}

void tst_Keyboard::languageKeys()
{
    QFETCH(int, from);
    QFETCH(QString, control);
    QFETCH(Key, key);
    QFETCH(int, to);
    if (from == 1)
        QTest::mouseClick(widget("img_English_"), Qt::LeftButton);
    QCOMPARE(f->window->language(), from);
    press(qPrintable(control), key);
    QCOMPARE(f->window->language(), to);
    QCOMPARE(f->window->windowTitle(), napis(Napis::Tytul, to));
    QCOMPARE(f->button("btn_Oblicz_")->text(), napis(Napis::Oblicz, to));
}

void tst_Keyboard::aboutWithF1_data()
{
    QTest::addColumn<int>("jezyk");
    QTest::newRow("Polish") << 0;
    QTest::newRow("English") << 1;
}

// F1 shows the about message wherever the focus is, as a click on the logo does; so does
// Space on the logo.
void tst_Keyboard::aboutWithF1()
{
    QFETCH(int, jezyk);
    if (jezyk == 1)
        QTest::mouseClick(widget("img_English_"), Qt::LeftButton);
    press("lbe_Otulina_", {Qt::Key_F1, Qt::NoModifier});
    press("img_LogoQeld_", {Qt::Key_Space, Qt::NoModifier});
    QCOMPARE(f->choices.messages.size(), 2);
    for (const ScriptedChoices::Message &message : f->choices.messages) {
        QCOMPARE(message.caption, QStringLiteral("Zerwinta"));
        QCOMPARE(message.text, napis(Napis::OProgramie, jezyk));
    }
}

// Tab goes on from "Koniec" to the flags and the logo (the whole order is the main
// window's test's), each showing the focus: its picture is framed, until Tab goes on.
void tst_Keyboard::focusShownOnPictures()
{
    const char *names[] = {"img_Polski_", "img_English_", "img_LogoQeld_"};
    QMap<QString, QImage> unframed;
    for (const char *name : names)
        unframed[name] = widget(name)->grab().toImage();
    widget("btn_Koniec_")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), widget("btn_Koniec_"));
    for (const char *name : names) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widget(name));
        QVERIFY2(widget(name)->grab().toImage() != unframed[name], name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (const char *name : names)
        QVERIFY2(widget(name)->grab().toImage() == unframed[name], name);
}

void tst_Keyboard::loadCasesWithCtrlL_data()
{
    QTest::addColumn<QString>("control"); // that has the focus
    QTest::newRow("in a field of the main window") << "lbe_Fck_";
    QTest::newRow("in the chart window") << "pnl_Wykres_";
}

// Ctrl+L brings the load-case window up from any window; its button says so.
void tst_Keyboard::loadCasesWithCtrlL()
{
    QFETCH(QString, control);
    QWidget *loadCases = widget("frm_Przypadki");
    QVERIFY(loadCases);
    QVERIFY(!loadCases->isVisible());
    press(qPrintable(control), {Qt::Key_L, Qt::ControlModifier});
    QVERIFY(loadCases->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(loadCases));
    QCOMPARE(widget("btn_Przypadki_")->toolTip(), "Ctrl+L");
}

void tst_Keyboard::chartMenuFromTheKeyboard_data()
{
    QTest::addColumn<Key>("key");
    QTest::newRow("Shift+F10") << Key{Qt::Key_F10, Qt::ShiftModifier};
    QTest::newRow("Menu") << Key{Qt::Key_Menu, Qt::NoModifier};
}

// The chart window's context menu opens at the chart's top-left corner, its entries with
// their keys beside them.
void tst_Keyboard::chartMenuFromTheKeyboard()
{
    QFETCH(Key, key);
    f->button("btn_Oblicz_")->click();
    Tfrm_Wykres *chart = f->window->chartWindow();
    chart->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), chart);
    QStringList entries;
    QPoint at;
    QTimer::singleShot(0, chart, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        at = menu->pos();
        for (const QAction *action : menu->actions())
            entries << action->text() + u'\t'
                           + (action->isShortcutVisibleInContextMenu() ? action->shortcut().toString() : QString());
        menu->close();
    });
    QTest::keyClick(chart, key.key, key.modifiers);
    QCOMPARE(entries,
             (QStringList{QStringLiteral("Całkowanie dokładne\tCtrl+E"), QStringLiteral("Przekrój netto\tCtrl+N"),
                          QStringLiteral("Zapisz wykres…\tCtrl+S"), QStringLiteral("Raport PDF…\tCtrl+R")}));
    QCOMPARE(at, chart->chartImage()->mapToGlobal(QPoint()));
}

void tst_Keyboard::chartMenuKeys_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("checked"); // the option the key checks, if any
    QTest::addColumn<QString>("dialog");  // the title of the file dialog it opens, if any
    const auto ctrl = [](Qt::Key key) { return Key{key, Qt::ControlModifier}; };
    QTest::newRow("Ctrl+E") << ctrl(Qt::Key_E) << "act_Dokladne_" << QString();
    QTest::newRow("Ctrl+N") << ctrl(Qt::Key_N) << "act_Netto_" << QString();
    QTest::newRow("Ctrl+S") << ctrl(Qt::Key_S) << QString() << "Zapisywanie wykresu";
    QTest::newRow("Ctrl+R") << ctrl(Qt::Key_R) << QString() << "Zapisywanie raportu";
}

// In the chart window the menu's keys do what its entries do.
void tst_Keyboard::chartMenuKeys()
{
    QFETCH(Key, key);
    QFETCH(QString, checked);
    QFETCH(QString, dialog);
    f->button("btn_Oblicz_")->click();
    Tfrm_Wykres *chart = f->window->chartWindow();
    chart->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), chart);
    QTest::keyClick(chart, key.key, key.modifiers);
    for (QAction *option : {chart->exactAction(), chart->netAction()})
        QCOMPARE(option->isChecked(), option->objectName() == checked);
    // A changed integration makes the curves out of date.
    QCOMPARE(f->window->results().has_value(), checked.isEmpty());
    QCOMPARE(f->choices.fileDialogs.size(), dialog.isEmpty() ? 0 : 1);
    if (!dialog.isEmpty())
        QCOMPARE(f->choices.fileDialogs[0].title, dialog);
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
