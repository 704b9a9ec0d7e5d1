// The real file and print dialogs behind the main window's file commands: what they
// show, and that the filter chosen in them, not the file name, decides the format.

#include "collected_errors_support.h"

#include "analysis/unt_struktury.h"
#include "ui/unt_obwiednia.h"
#include "ui/unt_wykres.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Runs `handle` on the dialog that the next event loop shows modally; a dialog that a
// failed check left open is cancelled, so the test goes on.
template <class Dialog>
void whenShown(std::function<void(Dialog *)> handle)
{
    QTimer::singleShot(0, [handle] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<Dialog *>(modal))
            handle(dialog);
        else
            QFAIL("the expected dialog is not shown");
        if (auto *open = qobject_cast<QDialog *>(modal); open && open->isVisible())
            open->reject();
    });
}

} // namespace

class tst_MainWindowFilesDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveDialog();
    void openDialog();
    void cancelledPrintDialog();

private:
    void click(const char *button) const
    {
        QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }

    std::unique_ptr<CollectedErrors> errors;
    std::unique_ptr<Tfrm_Obwiednia> window;
    QTemporaryDir dir;
};

void tst_MainWindowFilesDialogs::init()
{
    zw::Zeruj_Stan();
    errors = std::make_unique<CollectedErrors>();
    window = std::make_unique<Tfrm_Obwiednia>();
    window->findChild<QTimer *>(QStringLiteral("t_Licznik_"))->stop();
}

void tst_MainWindowFilesDialogs::cleanup()
{
    QVERIFY2(errors->messages.isEmpty(), qPrintable(errors->messages.join(u'\n')));
    window.reset();
    errors.reset();
}

void tst_MainWindowFilesDialogs::saveDialog()
{
    const QString path = dir.filePath(QStringLiteral("dane.txt"));
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Zapisywanie danych"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("txt"));
        QCOMPARE(dialog->nameFilters(), QStringList({"Pliki tekstowe (*.txt)", "Pliki konfiguracyjne (*.xml)",
                                                     "Wszystkie pliki (*)"}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Pliki tekstowe (*.txt)"));
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(),
                 QStringLiteral("dane_obwiednia"));
        const auto *encodings = dialog->findChild<QComboBox *>(QStringLiteral("encodings"));
        QVERIFY(encodings);
        QCOMPARE(encodings->count(), 4);
        QCOMPARE(encodings->itemText(3), QStringLiteral("UTF-8"));

        // A ".txt" name with the XML filter: an XML file.
        dialog->selectNameFilter(QStringLiteral("Pliki konfiguracyjne (*.xml)"));
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog checks the name first
    });
    click("btn_Zapisz_");

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readLine().startsWith("<?xml"));
}

void tst_MainWindowFilesDialogs::openDialog()
{
    const QString path = dir.filePath(QStringLiteral("dane.xml"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0,7\r\n0,07\r\n30\r\n1,5\r\n400\r\n210\r\n0\r\n400\r\n210\r\n8\r\n3,14\r\n");
    }
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Wczytywanie danych"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QVERIFY(dialog->findChild<QComboBox *>(QStringLiteral("encodings")));
        // A ".xml" name with the text filter: read as a text file.
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog checks the name first
    });
    click("btn_Wczytaj_");
    QCOMPARE(window->field(zw::field::Srednica)->text(), QStringLiteral("0,7"));
    QCOMPARE(window->field(zw::field::PolePret)->text(), QStringLiteral("3,14"));
}

void tst_MainWindowFilesDialogs::cancelledPrintDialog()
{
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btn_Oblicz_")), Qt::LeftButton);
    window->chartWindow()->hide();
    const QSize chartSize = window->chartWindow()->size();
    whenShown<QPrintDialog>([](QPrintDialog *dialog) { dialog->reject(); });
    click("btn_Wydruk_");
    QCOMPARE(window->chartWindow()->size(), chartSize);
}

QTEST_MAIN(tst_MainWindowFilesDialogs)
#include "tst_main_window_files_dialogs.moc"
