// "Dobierz zbrojenie": a search of the fields' section shows the chosen set first and
// applies it; a set that fails cannot be applied; a setting that does not read is named by
// its caption; the texts follow the language; from the load-case window, with the detailing
// rules of the section beside the member data, the chosen set goes into the main window;
// the report carries the search while it was made on the report's inputs.

#include "collected_errors_support.h"
#include "document_tools_support.h"
#include "main_window_support.h"
#include "platform/qt/translations.h"

#include "analysis/section/calculation_run.h"
#include "files/text_fields_host.h"
#include "platform/numbers/number_text.h"
#include "platform/qt/translations.h"
#include "ui/load_case_window.h"
#include "ui/reinforcement_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace zw;

namespace {

// Finds a button by the caption it shows, compared exactly, so the caption asked for must be in
// the window's current language. Null when no button matches; the callers click the result
// unchecked.
QPushButton *button(const QWidget &window, const QString &text)
{
    for (QPushButton *b : window.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Goes from the caption to the field through the label's buddy, as the person reads the window.
// Null when no label has the caption, and also when the buddy is absent or is not a QLineEdit.
QLineEdit *fieldAfter(const QWidget &window, const QString &caption)
{
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->text() == caption)
            return qobject_cast<QLineEdit *>(label->buddy());
    return nullptr;
}

} // namespace

// One object serves every test and data row. init() resets the language and texts_ before each,
// but cases_ is not reset, so a test that needs other cases has to edit a copy.
class tst_reinforcement_window : public QObject {
    Q_OBJECT

    TextFieldsHost texts_;
    // K1's NEd of 2200 is what the 5,06 cm² expected in the main-window test rests on; another
    // force here changes that text.
    std::vector<LoadCase> cases_{{.name = "K1", .NEd = 2200, .MEd = 180, .M01 = 90},
                                 {.name = "K2", .NEd = 600, .MEd = 100}};

    // The returned function captures `this` and builds the inputs at each call, from texts_ and
    // cases_ as they are then. It must not be called after the test object is gone.
    ReinforcementWindow::InputsProvider inputs()
    {
        return [this] { return DesignInputs{texts_, {}, {.l0 = 6, .phiEf = 1}, {}, cases_, {}}; };
    }

private slots:
    void init()
    {
        // Needed before each test because the first one below ends with language 1 installed,
        // while the captions looked up here are Polish.
        installLanguage(0); // the window alone, in the program's start language
        texts_ = TextFieldsHost();
        texts_.setText(Field::fck, "30");
        texts_.setText(Field::gammaC, "1,5");
    }

    void searchShowsTheChosenSetAndApplyHandsItOver()
    {
        ReinforcementWindow window(inputs());
        // Stays empty until the signal comes, so a signal that is never emitted is told apart from
        // a set with unexpected bars.
        std::optional<BarSet> applied;
        connect(&window, &ReinforcementWindow::applied, this, [&](const BarSet &bars) { applied = bars; });
        window.search();
        QTableWidget *table = window.table();
        // The first row has to hold and the last has to fail, so a single row could not serve both
        // checks.
        QVERIFY(table->rowCount() > 1);
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("spełnia"));
        // Ties the summary to the table's first row: 8 bars of 16 mm there would need "Najlżejszy
        // zestaw: 8 × φ16". What follows the diameter is left free.
        QVERIFY(window.summary()->text().startsWith(QStringLiteral("Najlżejszy zestaw: ") + table->item(0, 0)->text()
                                                    + QStringLiteral(" × φ") + table->item(0, 1)->text()));
        QPushButton *apply = button(window, QStringLiteral("Zastosuj"));
        QVERIFY(apply->isEnabled());
        apply->click();
        QVERIFY(applied);
        QCOMPARE(QString::number(applied->nb), table->item(0, 0)->text());

        // A lighter set that fails is listed with what rejects it, and cannot be applied.
        const int last = table->rowCount() - 1;
        QCOMPARE(table->item(last, 6)->text(), QStringLiteral("nie spełnia"));
        // Moving the current cell is enough to choose another set; the button's state has to
        // follow the current row without a new search.
        table->setCurrentCell(last, 0);
        QVERIFY(!apply->isEnabled());

        // As the main window switches: the translations, then the window's texts.
        installLanguage(1);
        window.setLanguage(1);
        // No search is run after the switch, so these texts show that the rows already in the
        // table are translated in place.
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("holds"));
        QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Governing"));
        QVERIFY(window.summary()->text().startsWith(QStringLiteral("Lightest set: ")));
    }

    void fromTheLoadCaseWindowIntoTheMainWindow()
    {
        MainWindowFixture f;
        f.edit("lbe_Fck_")->setText("30");
        f.edit("lbe_gammaC_")->setText("1,5");
        // Computes before the set is applied, so that the disabled result buttons checked at the
        // end come from applying it and not from a window that never computed.
        f.button("btn_Oblicz_")->click();
        LoadCaseWindow &cases = *f.window->loadCaseWindow();
        cases.setMemberTexts({"6", "1", "1", "curvature", "0,7", "12", "16", "0"});
        // With these cases the four bars give 4 · 2,02 = 8,08 cm², above the 5,06 cm² that K1 asks
        // for, hence the verdict "spełnia". mid(1) below drops the rule's own caption, which
        // rowTexts puts first.
        cases.model().setCases(cases_);
        // The start section: 4 bars of 2,02 cm² (16 mm), As,min = 0,10 · 2200 / 435 = 5,06 cm².
        QCOMPARE(cases.detailing()->rowTexts(DetailingRule::MinimumSteel).mid(1),
                 (QStringList{"8,08 cm²", "≥ 5,06 cm²", "spełnia"}));

        cases.findChild<QPushButton *>("btn_Zbrojenie_")->click();
        ReinforcementWindow &design = *f.window->reinforcementWindow();
        QVERIFY(design.isVisible());
        design.search();
        QVERIFY(f.errors.messages.isEmpty());
        QTableWidget *table = design.table();
        // No row is selected by hand: after a search, the button hands over the first row, which
        // the comparisons below read.
        button(design, QStringLiteral("Zastosuj"))->click();
        QCOMPARE(f.edit("lbe_Liczba_Pret_")->text(), table->item(0, 0)->text());
        // The table gives the diameter in millimetres, the main window's field the area of one
        // bar: 16 mm is π · 1,6² / 4 ≈ 2,01 cm².
        const double A0 = barArea_cm2(table->item(0, 1)->text().toDouble());
        QCOMPARE(f.edit("lbe_Pole_Pret")->text(), QString::fromStdString(formatGeneral(A0)));
        // The field, narrower than the area's seventeen digits, shows them from the start.
        QCOMPARE(f.edit("lbe_Pole_Pret")->cursorPosition(), 0);
        // As any edit: the curves are out of date until "Obliczenia".
        QVERIFY(f.resultButtonsDisabled());
        // The load-case results rest on the same section, so they have to go together with the
        // curves.
        QVERIFY(!cases.model().hasResults());
    }

    // "after" is empty, one of the words "apply", "case" and "member", or else the object name of
    // a main-window field. Applying the chosen set keeps the search in the report although it
    // changes the bar fields; a change to the section's diameter, a case or the member data takes
    // it out.
    void theReportCarriesASearchOnItsInputs_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<QString>("after"); // what the person does after the search: a field edited, ...
        QTest::addColumn<bool>("reported");
        QTest::newRow("no search") << false << "" << false;
        QTest::newRow("a search on the report's inputs") << true << "" << true;
        QTest::newRow("the chosen set applied") << true << "apply" << true;
        QTest::newRow("the section edited") << true << "lbe_Srednica_" << false;
        QTest::newRow("a case edited") << true << "case" << false;
        QTest::newRow("the member edited") << true << "member" << false;
    }

    // Plays the person's steps in order: search, change, compute, report. The computation comes
    // after the change because an edit puts the results out of date.
    void theReportCarriesASearchOnItsInputs()
    {
        QFETCH(bool, search);
        QFETCH(QString, after);
        QFETCH(bool, reported);
        MainWindowFixture f;
        f.edit("lbe_Fck_")->setText("30");
        f.edit("lbe_gammaC_")->setText("1,5");
        LoadCaseWindow &cases = *f.window->loadCaseWindow();
        cases.setMemberTexts({"6", "1", "1", "curvature", "0,7", "12", "16", "0"});
        cases.model().setCases(cases_);
        ReinforcementWindow &design = *f.window->reinforcementWindow();
        QStringList chosen; // the first row of the window's table
        if (search) {
            design.search();
            // Read before anything is edited, so that the report is compared with what the search
            // showed at the time.
            for (int column = 0; column < design.table()->columnCount(); ++column)
                chosen << design.table()->item(0, column)->text();
        }
        if (after == "apply") {
            button(design, QStringLiteral("Zastosuj"))->click();
        } else if (after == "case") {
            // A copy, since cases_ is shared with the data rows that follow. Only K2's MEd
            // changes, from 100 to 110.
            std::vector<LoadCase> edited = cases_;
            edited[1].MEd = 110;
            cases.model().setCases(edited);
        } else if (after == "member") {
            // Differs from the texts set above in the first one alone, "7" for "6".
            cases.setMemberTexts({"7", "1", "1", "curvature", "0,7", "12", "16", "0"});
        } else if (!after.isEmpty()) {
            f.edit(qPrintable(after))->setText("0,6");
        }
        f.button("btn_Oblicz_")->click();
        QTemporaryDir dir;
        // Queued before the action is triggered, because the file question is answered while
        // trigger() runs.
        f.choices.fileAnswers.push_back({dir.filePath("raport.pdf"), 1});
        f.window->chartWindow()->findChild<QAction *>("mi_Raport_")->trigger();
        QVERIFY2(f.errors.messages.isEmpty(), qPrintable(f.errors.messages.join('\n')));
        // Text taken from a PDF may be broken or spaced differently from the source, so line
        // breaks become spaces and all spaces go; "Dobór zbrojenia" is then sought as one word.
        const QString text = test::pdfText(dir.filePath("raport.pdf")).simplified().remove(' ');
        // Comparing with `reported` checks both directions: the heading must be there when
        // expected and absent otherwise.
        QVERIFY2(text.contains(QStringLiteral("Dobórzbrojenia")) == reported, qPrintable(text));
        if (reported)
            QVERIFY2(text.contains(chosen.join("").remove(' ')), qPrintable(chosen.join(' ') + "\n---\n" + text));
    }

    // Each message is the caption, a colon and the reason with the typed text in it. "12.5" fails
    // as it is not whole millimetres; "2-16" has the form of a range, but starts below the lower
    // bound of 4.
    void aSettingThatDoesNotReadIsNamedByItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("diameters")
            << "Średnice prętów [mm]"
            << "12.5"
            << "Średnice prętów [mm]: '12.5' nie jest listą średnic prętów w pełnych milimetrach";
        QTest::newRow("bar counts out of bounds")
            << "Liczba prętów (od-do)"
            << "2-16"
            << "Liczba prętów (od-do): liczby prętów 2-16 nie są zakresem w granicach 4-16";
    }

    void aSettingThatDoesNotReadIsNamedByItsCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ReinforcementWindow window(inputs());
        QLineEdit *field = fieldAfter(window, caption);
        QVERIFY(field);
        field->setText(text);
        // Has to exist before the click, so that the message raised by it is collected.
        CollectedErrors errors;
        button(window, QStringLiteral("Szukaj"))->click();
        QCOMPARE(errors.messages, QStringList{message});
        // A refused setting must leave the table empty, with no search made on the remaining
        // settings.
        QCOMPARE(window.table()->rowCount(), 0);
    }
};

QTEST_MAIN(tst_reinforcement_window)
#include "tst_reinforcement_window.moc"
