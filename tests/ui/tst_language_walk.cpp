// Every text a person meets, walked in each language after switching with the flags: the
// windows' titles, captions, hints, table headers and cells, the context menus, the
// dialogs the program opens (titles, filters, proposed names), its messages and
// questions, and the report. English shows no Polish letter and no common Polish word;
// Polish no common English word. Qt's own dialogs, shown for real, speak the language too.

#include "document_tools_support.h"
#include "main_window_support.h"

#include "ui/load_case_window.h"
#include "ui/reinforcement_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace zw;

namespace {

// Common Polish words that carry no Polish letter.
const QStringList kPolishWords{
    "dane",          "danych",     "wykres",         "wykresu",     "raport",
    "raportu",       "pliki",      "plik",           "pliku",       "zapisz",
    "zapisywanie",   "wczytaj",    "wczytywanie",    "przekroj",    "obliczenia",
    "oblicz",        "nie",        "jest",           "tak",         "oraz",
    "lub",           "dla",        "przy",           "przypadki",   "przypadek",
    "obciazenia",    "wynik",      "wyniki",         "pozar",       "krzywe",
    "krzywa",        "siatka",     "uklad",          "zbrojenie",   "prety",
    "pret",          "dokument",   "obraz",          "arkusz",      "kodowanie",
    "wszystkie",     "tekstowe",   "konfiguracyjne", "strona",      "nazwa",
    "wersja",        "spelnia",    "brak",           "punkt",       "dokladne",
    "koniec",        "drukowanie", "anuluj",         "otulina",     "srednica",
    "podzial",       "liczba",     "pole",           "jak",         "gdy",
    "jego",          "puste",      "moment na",      "sprawdzenie", "zasady",
    "wyprowadzenie", "rysunek",    "netto",          "dobierz",     "szukaj",
    "zastosuj",      "decyduje",   "dodaj",          "schowek",     "kliknij",
    "wartosc",       "przyjmuja",  "granica",        "modul",       "penetracji",
    "ognia",
};

// Common English words.
const QStringList kEnglishWords{
    "the",      "and",     "file",       "files",   "save",     "load",     "chart",    "report",    "cases",
    "case",     "name",    "look",       "cancel",  "open",     "type",     "size",     "date",      "modified",
    "print",    "printer", "error",      "not",     "with",     "of",       "for",      "from",      "results",
    "curves",   "curve",   "fire",       "section", "layout",   "holds",    "fails",    "verdict",   "delete",
    "add",      "import",  "export",     "search",  "apply",    "bars",     "exit",     "calculate", "draw",
    "grid",     "cover",   "diameter",   "number",  "version",  "click",    "all",      "text",      "image",
    "document", "drawing", "directory",  "folder",  "back",     "forward",  "detail",   "view",      "list",
    "create",   "new",     "properties", "yes",     "encoding", "options",  "strength", "factor",    "yield",
    "modulus",  "depth",   "none",       "inputs",  "page",     "lightest", "closest",
};

// Texts right in either language: each flag's hint is in the language it switches to.
const QStringList kEitherLanguage{"wersja polska", "english version"};

// The runtime messages Polish mode shows in English, as the program always has, and the
// print dialog's hint on page ranges, which Qt's Polish translation leaves in English.
const QList<QRegularExpression> kEnglishInPolish{
    QRegularExpression(QStringLiteral("'[^']*' is not a valid floating point value")),
    QRegularExpression(QStringLiteral("Floating point (overflow|division by zero)")),
    QRegularExpression(QStringLiteral("Invalid floating point operation")),
    QRegularExpression(QStringLiteral("Out of memory")),
    QRegularExpression(QStringLiteral("^\\w+ pages or ranges separated by commas\\..* prints pages [0-9, and]+\\.$")),
};

const QRegularExpression kPolishLetter(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));

QRegularExpression wordsPattern(const QStringList &words)
{
    return QRegularExpression(QStringLiteral("\\b(") + words.join(u'|') + QStringLiteral(")\\b"),
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::UseUnicodePropertiesOption);
}

// Where a text of the other language shows, as "place: text"; nothing when all is right.
QStringList findings(const QMultiMap<QString, QString> &texts, int jezyk)
{
    static const QRegularExpression polishWords = wordsPattern(kPolishWords);
    static const QRegularExpression englishWords = wordsPattern(kEnglishWords);
    QStringList found;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        QString text = it.value();
        for (const QString &exempt : kEitherLanguage)
            text.remove(exempt);
        if (jezyk == 0)
            for (const QRegularExpression &exempt : kEnglishInPolish)
                text.remove(exempt);
        const bool wrong = jezyk == 1 ? text.contains(kPolishLetter) || text.contains(polishWords)
                                      : text.contains(englishWords);
        if (wrong)
            found << it.key() + QStringLiteral(": ") + it.value();
    }
    return found;
}

QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?=\\w)")));
}

// The headers of a view, and its cells when `cells`, with their tips.
void addView(QMultiMap<QString, QString> &texts, const QString &where, const QAbstractItemView *view, bool cells)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
        for (int c = 0; c < model->columnCount(); ++c)
            texts.insert(where + QStringLiteral(" header"), model->headerData(c, Qt::Horizontal, role).toString());
        if (!cells)
            continue;
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                texts.insert(where + QStringLiteral(" cell"), model->index(r, c).data(role).toString());
    }
}

// Every text a widget and its children show: titles, captions, hints, menus, headers,
// item lists, the cells of the program's own tables.
void addWidgetTexts(QMultiMap<QString, QString> &texts, QWidget *top, bool cells)
{
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *w : widgets) {
        const QString where = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        if (w->isWindow())
            texts.insert(where + QStringLiteral(" title"), w->windowTitle());
        texts.insert(where + QStringLiteral(" hint"), w->toolTip());
        if (const auto *label = qobject_cast<QLabel *>(w))
            texts.insert(where, withoutMnemonic(label->text()));
        if (const auto *button = qobject_cast<QAbstractButton *>(w))
            texts.insert(where, withoutMnemonic(button->text()));
        if (const auto *group = qobject_cast<QGroupBox *>(w))
            texts.insert(where, group->title());
        if (const auto *combo = qobject_cast<QComboBox *>(w); combo && combo->isEditable() == false)
            for (int i = 0; i < combo->count(); ++i)
                texts.insert(where + QStringLiteral(" item"), combo->itemText(i));
        if (const auto *edit = qobject_cast<QLineEdit *>(w))
            texts.insert(where + QStringLiteral(" placeholder"), edit->placeholderText());
        if (const auto *plain = qobject_cast<QPlainTextEdit *>(w))
            texts.insert(where, plain->toPlainText());
        if (const auto *view = qobject_cast<QAbstractItemView *>(w))
            addView(texts, where, view, cells);
        for (const QAction *action : w->actions())
            texts.insert(where + QStringLiteral(" menu"), withoutMnemonic(action->text()));
    }
}

} // namespace

class tst_LanguageWalk : public QObject {
    Q_OBJECT
private slots:
    void everyText_data();
    void everyText();
    void qtDialogs_data();
    void qtDialogs();
    void proposedNamesFollowTheLanguage_data();
    void proposedNamesFollowTheLanguage();
};

void tst_LanguageWalk::everyText_data()
{
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<QStringList>("flags"); // clicked in turn after start-up
    QTest::newRow("English") << 1 << QStringList{"img_English_"};
    QTest::newRow("Polish, after English") << 0 << QStringList{"img_English_", "img_Polski_"};
}

void tst_LanguageWalk::everyText()
{
    QFETCH(int, jezyk);
    QFETCH(QStringList, flags);
    MainWindowFixture f;
    QTemporaryDir dir;
    QVERIFY(f.showActive());
    for (const QString &flag : flags)
        QTest::mouseClick(f.window->findChild<QWidget *>(flag), Qt::LeftButton);
    QCOMPARE(f.window->language(), jezyk);
    f.choices.messages.clear(); // the about message of the start, in Polish
    Tfrm_Wykres *chart = f.window->chartWindow();
    LoadCaseWindow *cases = f.window->loadCaseWindow();
    const auto action = [&](const char *name) { return chart->findChild<QAction *>(QLatin1String(name)); };
    const auto casesButton = [&](const char *name) { return cases->findChild<QPushButton *>(QLatin1String(name)); };

    // A column with fire, a design point and load cases, integrated exactly over the net section.
    f.edit("lbe_Glebokosc_")->setText("0,05");
    f.edit("lbe_NEd_")->setText("1000");
    f.edit("lbe_MEd_")->setText("100");
    action("act_Dokladne_")->trigger();
    action("act_Netto_")->trigger();
    cases->setMemberTexts({"6", "1", "1", "curvature", "0,7", "12", "16", "0"});
    cases->model().setCases({{"K1", 1000, 100}, {"K2", 3000, 1000}});
    f.button("btn_Oblicz_")->click();
    f.button("btn_Kropka_")->click();
    f.button("btn_Przypadki_")->click();
    casesButton("btn_Zbrojenie_")->click();
    f.window->reinforcementWindow()->search();

    // Every dialog the windows open, cancelled but for the report and a text file.
    f.button("btn_Wczytaj_")->click();
    f.button("btn_ZapiszMN_")->click();
    action("mi_ZapiszWykres_")->trigger();
    // A load-case file with a line that does not read.
    QFile csv(dir.filePath("k.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly) && csv.write("K3;abc;100\r\n") > 0);
    csv.close();
    f.choices.fileAnswers.push_back({csv.fileName(), 1});
    casesButton("btn_WczytajCsv_")->click();
    casesButton("btn_ZapiszCsv_")->click();
    f.choices.fileAnswers.push_back({dir.filePath("r.pdf"), 1});
    action("mi_Raport_")->trigger();
    f.button("btn_Wydruk_")->click();
    f.choices.fileAnswers.push_back({dir.filePath("d.txt"), 1});
    f.button("btn_Zapisz_")->click();
    // A design point that is not a number, read strictly.
    f.edit("lbe_NEd_")->setText("abc");
    f.button("btn_Kropka_")->click();
    // A field falling back to its default; the load cases' file asked for without results.
    f.edit("lbe_gammaC_")->setText("x");
    casesButton("btn_ZapiszCsv_")->click();
    // Closing with unsaved changes asks first; the question is closed without an answer.
    QVERIFY(!f.window->close());
    QCOMPARE(f.choices.printDialogs, 1);

    QMultiMap<QString, QString> texts;
    for (QWidget *top : QApplication::topLevelWidgets())
        addWidgetTexts(texts, top, true);
    // The context menu of a field, Qt's own.
    const std::unique_ptr<QMenu> fieldMenu(f.edit("lbe_Fck_")->createStandardContextMenu());
    for (const QAction *item : fieldMenu->actions())
        texts.insert(QStringLiteral("field menu"), withoutMnemonic(item->text()));
    for (const ScriptedChoices::Message &m : f.choices.messages)
        texts.insert(QStringLiteral("message"), m.caption + u'\n' + m.text);
    for (const ScriptedChoices::Question &q : f.choices.questions)
        texts.insert(QStringLiteral("question"), q.caption + u'\n' + q.text + u'\n' + q.answers.join(u'\n'));
    for (const FileDialogSettings &d : f.choices.fileDialogs) {
        // A proposed name; a file the user chose is a name of theirs.
        const QString proposed = QFileInfo(d.fileName).fileName() == d.fileName ? d.fileName : QString();
        texts.insert(QStringLiteral("file dialog"), d.title + u'\n' + d.filter + u'\n' + proposed);
    }
    for (const QString &error : f.errors.messages)
        texts.insert(QStringLiteral("error"), error);
    texts.insert(QStringLiteral("report"), test::pdfText(dir.filePath("r.pdf")));

    // The walk reached what it means to check.
    QCOMPARE(f.choices.fileDialogs.size(), 7);
    QCOMPARE(f.errors.messages.size(), 3);
    QCOMPARE(f.choices.questions.size(), 1);
    QVERIFY(QFile::exists(dir.filePath("r.pdf")));
    QVERIFY(f.window->fallbackMarked(f.edit("lbe_gammaC_")));

    const QStringList found = findings(texts, jezyk);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n----\n"))));
}

void tst_LanguageWalk::qtDialogs_data()
{
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<QByteArray>("button"); // clicked to open the dialog; empty: closing the window
    QTest::addColumn<QByteArray>("dialog"); // the dialog's class
    QTest::newRow("Polish, open dialog") << 0 << QByteArray("btn_Wczytaj_") << QByteArray("QFileDialog");
    QTest::newRow("Polish, save dialog") << 0 << QByteArray("btn_Zapisz_") << QByteArray("QFileDialog");
    QTest::newRow("Polish, print dialog") << 0 << QByteArray("btn_Wydruk_") << QByteArray("QPrintDialog");
    QTest::newRow("Polish, question") << 0 << QByteArray() << QByteArray("QMessageBox");
    QTest::newRow("English, save dialog") << 1 << QByteArray("btn_Zapisz_") << QByteArray("QFileDialog");
    QTest::newRow("English, print dialog") << 1 << QByteArray("btn_Wydruk_") << QByteArray("QPrintDialog");
    QTest::newRow("English, question") << 1 << QByteArray() << QByteArray("QMessageBox");
}

// Qt's own dialogs and message boxes, as the program opens them for real: Qt's texts in
// them come in the language of the flags, switched at run time (Polish after English here).
void tst_LanguageWalk::qtDialogs()
{
    QFETCH(int, jezyk);
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, dialog);
    IsolatedSettings settings;
    CollectedErrors errors;
    Tfrm_Obwiednia window;
    window.findChild<QTimer *>(QStringLiteral("t_Licznik_"))->stop();
    window.img_English_Click();
    if (jezyk == 0)
        window.img_Polski_Click();
    window.findChild<QPushButton *>(QStringLiteral("btn_Oblicz_"))->click();
    window.chartWindow()->hide();

    QMultiMap<QString, QString> texts;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal)
            return;
        shown = QString::fromLatin1(modal->metaObject()->className());
        addWidgetTexts(texts, modal, false);
        modal->reject();
    });
    if (button.isEmpty()) {
        // Closing with a changed field asks first; the question, closed, keeps the window.
        window.field(Field::fck)->setText(QStringLiteral("30"));
        QVERIFY(!window.close());
    } else {
        window.findChild<QPushButton *>(QLatin1String(button))->click();
    }
    QCOMPARE(shown, QString::fromLatin1(dialog));
    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(u'\n')));
    const QStringList found = findings(texts, jezyk);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n----\n"))));
}

void tst_LanguageWalk::proposedNamesFollowTheLanguage_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::newRow("input data") << QByteArray("btn_Zapisz_") << "dane_obwiednia"
                                << "data";
    QTest::newRow("curves") << QByteArray("btn_ZapiszMN_") << "wyniki_M-N"
                            << "results_M-N";
    QTest::newRow("load cases") << QByteArray("btn_ZapiszCsv_") << "przypadki_obciazenia"
                                << "load_cases";
}

// A dialog proposes its name in the language shown; a file the person chose stays
// proposed in either language.
void tst_LanguageWalk::proposedNamesFollowTheLanguage()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    MainWindowFixture f;
    QTemporaryDir dir;
    f.window->loadCaseWindow()->model().setCases({{"K1", 1000, 100}});
    f.button("btn_Oblicz_")->click();
    QPushButton *open = f.window->findChild<QPushButton *>(QLatin1String(button));
    if (!open)
        open = f.window->loadCaseWindow()->findChild<QPushButton *>(QLatin1String(button));
    const auto proposed = [&] {
        open->click();
        return f.choices.fileDialogs.constLast().fileName;
    };
    QCOMPARE(proposed(), polish);
    f.window->img_English_Click();
    QCOMPARE(proposed(), english);
    f.window->img_Polski_Click();
    QCOMPARE(proposed(), polish);

    const QString chosen = dir.filePath(QStringLiteral("k.csv"));
    f.choices.fileAnswers.push_back({chosen, 2});
    open->click();
    f.window->img_English_Click();
    QCOMPARE(proposed(), chosen);
    QVERIFY2(f.errors.messages.isEmpty(), qPrintable(f.errors.messages.join(u'\n')));
}

QTEST_MAIN(tst_LanguageWalk)
#include "tst_language_walk.moc"
