// The real file and print dialogs behind the main window's file commands: what they
// show, and that a name's ".txt" or ".xml" decides the format over the filter chosen.

#include "collected_errors_support.h"
#include "settings_support.h"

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
    void suffixFollowsTheFilter_data();
    void suffixFollowsTheFilter();
    void cancelledPrintDialog();

private:
    void click(const char *button) const
    {
        QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }

    // The files saved here are kept as the next run's recent files: in the test's own settings.
    IsolatedSettings settings;
    std::unique_ptr<CollectedErrors> errors;
    std::unique_ptr<Tfrm_Obwiednia> window;
    QTemporaryDir dir;
};

void tst_MainWindowFilesDialogs::init()
{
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
        QCOMPARE(dialog->nameFilters(),
                 QStringList({"Pliki tekstowe (*.txt)", "Pliki konfiguracyjne (*.xml)", "Wszystkie pliki (*)"}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Pliki tekstowe (*.txt)"));
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(),
                 QStringLiteral("dane_obwiednia"));
        const auto *encodings = dialog->findChild<QComboBox *>(QStringLiteral("encodings"));
        QVERIFY(encodings);
        QCOMPARE(encodings->count(), 4);
        QCOMPARE(encodings->itemText(3), QStringLiteral("UTF-8"));

        // A ".txt" name with the XML filter: a text file, as its name says.
        dialog->selectNameFilter(QStringLiteral("Pliki konfiguracyjne (*.xml)"));
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog checks the name first
    });
    click("btn_Zapisz_");

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine(), QByteArray("0,5\r\n"));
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
        // A ".xml" name holding text: read as the text it holds.
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog checks the name first
    });
    click("btn_Wczytaj_");
    QCOMPARE(window->field(zw::Field::diameter)->text(), QStringLiteral("0,7"));
    QCOMPARE(window->field(zw::Field::barArea)->text(), QStringLiteral("3,14"));
}

void tst_MainWindowFilesDialogs::suffixFollowsTheFilter_data()
{
    QTest::addColumn<QByteArray>("button");
    // The filter picked in each use of the dialog, 0-based; -1 keeps the one it offers.
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QString>("typed"); // in the last use, without a suffix
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start"); // of the file written

    const QByteArray xml("<?xml version");
    const QByteArray text("0,5\r\n0,05\r\n");
    QTest::newRow("input set, XML") << QByteArray("btn_Zapisz_") << QList<int>{1} << "dane"
                                    << "dane.xml" << xml;
    QTest::newRow("input set, XML offered again") << QByteArray("btn_Zapisz_") << QList<int>{1, -1} << "dane"
                                                  << "dane.xml" << xml;
    QTest::newRow("input set, XML and back to text") << QByteArray("btn_Zapisz_") << QList<int>{1, 0} << "dane"
                                                     << "dane.txt" << text;
    QTest::newRow("input set, all files") << QByteArray("btn_Zapisz_") << QList<int>{2} << "dane"
                                          << "dane.txt" << text;
    QTest::newRow("curves, CSV") << QByteArray("btn_ZapiszMN_") << QList<int>{1} << "wyniki"
                                 << "wyniki.csv"
                                 << QByteArray("M_A [kNm];N_A [kN];M_B [kNm];N_B [kN]\r\n0,000;-351,480;");
}

void tst_MainWindowFilesDialogs::suffixFollowsTheFilter()
{
    QFETCH(QByteArray, button);
    QFETCH(QList<int>, picks);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);

    QTemporaryDir empty; // no file names for the name field to complete
    click("btn_Oblicz_");
    window->chartWindow()->hide();
    for (qsizetype use = 0; use < picks.size(); ++use) {
        const int pick = picks[use];
        const QString name = use + 1 == picks.size() ? typed : QStringLiteral("earlier%1").arg(use);
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            auto *filters = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(filters);
            // The user picks the filter from the list with the arrow keys.
            if (pick >= 0) {
                filters->setFocus();
                for (int step = 0; step < filters->count(); ++step)
                    QTest::keyClick(filters, Qt::Key_Up);
                for (int step = 0; step < pick; ++step)
                    QTest::keyClick(filters, Qt::Key_Down);
                QCOMPARE(filters->currentIndex(), pick);
            }
            dialog->selectFile(empty.filePath(name));
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog checks the name first
        });
        click(button);
    }

    QFile file(empty.filePath(written));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(written));
    QVERIFY2(file.readAll().startsWith(start), qPrintable(written));
    QVERIFY(!QFile::exists(empty.filePath(typed)));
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
