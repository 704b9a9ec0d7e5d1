#pragma once
// The application's error reporter: every failure that leaves a handler, a paint or a
// timer tick ends up here and is shown in a plain message box titled "Zerwinta"; the
// program then goes on.

#include <QApplication>
#include <QString>

class QObject;

// The lead-in of the error message; the error's own message follows on the next line.
inline constexpr const char *kLeadIn = QT_TRANSLATE_NOOP("TExcept", "An error occurred while the program was running:");

class TExcept {
public:
    // Installs Obsluz_Wyjatek as the reporter of the error guard.
    TExcept();
    // Goes back to the guard's fallback reporter.
    ~TExcept();
    TExcept(const TExcept &) = delete;
    TExcept &operator=(const TExcept &) = delete;

    // Shows the lead-in followed by E, the error's message, and waits for OK.
    // Sender, the object whose event failed, is not used.
    void Obsluz_Wyjatek(QObject *Sender, const QString &E);
};

// The application object. Its notify is the last resort of the error guard: an
// exception that gets past a handler's own guard still never crosses the event loop.
class TAplikacja : public QApplication {
public:
    TAplikacja(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// The program: installs the reporter, creates the application and the main window, runs
// the message loop until the main window closes. Returns the exit code.
int zerwinta(int argc, char **argv);
