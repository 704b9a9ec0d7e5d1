#pragma once
// A main window for a test, with the person at the screen scripted, the failures
// collected and the user's settings of its own. The timer is stopped so that the section
// view changes only when a test ticks it.

#include "analysis/section/chart_value.h"
#include "collected_errors_support.h"
#include "platform/qt/translations.h"
#include "scripted_choices_support.h"
#include "settings_support.h"
#include "ui/unt_obwiednia.h"
#include "ui/unt_wykres.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

struct MainWindowFixture {
    MainWindowFixture() { start(); }

    // The program started (again): a new main window, with the settings so far.
    void start()
    {
        window.reset();
        window = std::make_unique<Tfrm_Obwiednia>();
        timer()->stop();
    }

    // Shows the window and waits until it is active; its first activation shows the
    // about message, which the scripted choices record.
    bool showActive() const
    {
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    QLineEdit *edit(const char *name) const { return window->findChild<QLineEdit *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(QLatin1String(name)); }
    QTimer *timer() const { return window->findChild<QTimer *>(QStringLiteral("t_Licznik_")); }

    bool resultButtonsEnabled() const
    {
        return button("btn_Kropka_")->isEnabled() && button("btn_Wydruk_")->isEnabled()
               && button("btn_ZapiszMN_")->isEnabled();
    }
    bool resultButtonsDisabled() const
    {
        return !button("btn_Kropka_")->isEnabled() && !button("btn_Wydruk_")->isEnabled()
               && !button("btn_ZapiszMN_")->isEnabled();
    }

    // The chart of the window's results in the installed language, blank without results.
    zw::ChartValue resultsChart() const
    {
        return window->results() ? zw::chartValue(*window->results(), zw::translated) : zw::ChartValue{};
    }
    // The curves of the window's results, which the test needs.
    const zw::CheckedCurves &curves() const { return window->results().value().curves; }

    IsolatedSettings settings;
    ScriptedChoices choices;
    CollectedErrors errors;
    std::unique_ptr<Tfrm_Obwiednia> window;
};
