#include "app/texcept.h"

#include "packaging/program_info.h"
#include "platform/qt/choices.h"
#include "platform/qt/error_reporter.h"
#include "ui/unt_language.h"
#include "ui/unt_obwiednia.h"

#include <memory>

TExcept::TExcept()
{
    zw::setErrorReporter([this](QObject *sender, const QString &message) { Obsluz_Wyjatek(sender, message); });
}

TExcept::~TExcept()
{
    zw::setErrorReporter({});
}

void TExcept::Obsluz_Wyjatek(QObject *, const QString &E)
{
    zw::choices().message(QApplication::activeWindow(), QString::fromUtf8(zw::kTytulAplikacji),
                          QCoreApplication::translate("TExcept", kLeadIn) + QStringLiteral(" \r\n") + E);
}

TAplikacja::TAplikacja(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool TAplikacja::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    zw::guard(receiver, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

int zerwinta(int argc, char **argv)
{
    // Installed before the application and any window exist, so failures while the
    // windows are created are reported too.
    TExcept except;
    TAplikacja application(argc, argv);
    // The name the window system shows for the program. Window captions stay as the
    // windows set them; the message boxes carry the title themselves.
    QApplication::setApplicationName(QString::fromUtf8(zw::kTytulAplikacji));
    // The user's settings (the language chosen last) live under the program's own name.
    QApplication::setOrganizationName(QString::fromUtf8(zw::kTytulAplikacji));
    // Ties the windows to the desktop entry, whose icon some desktops show for them.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZERWINTA_APP_ID));
    std::unique_ptr<Tfrm_Obwiednia> frm_Obwiednia;
    zw::guard(nullptr, [&] { frm_Obwiednia = std::make_unique<Tfrm_Obwiednia>(); });
    if (!frm_Obwiednia)
        return 1;
    // The program ends when its main window closes. Left to the application's own quit, a
    // load-case window with a cell being edited stayed open and the process kept running.
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, [] { QCoreApplication::exit(0); });
    frm_Obwiednia->show();
    // `zerwinta FILE`, as a file manager starts it: the file loaded as "Wczytaj dane" loads it.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        zw::guard(frm_Obwiednia.get(), [&] { frm_Obwiednia->openInputFile(arguments.at(1)); });
    return QApplication::exec();
}
