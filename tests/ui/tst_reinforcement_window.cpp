// "Dobierz zbrojenie": a search of the fields' section shows the chosen set first and
// applies it; a set that fails cannot be applied; a setting that does not read is named by
// its caption; the texts follow the language; from the load-case window, with the detailing
// rules of the section beside the member data, the chosen set goes into the main window.

#include "collected_errors_support.h"
#include "main_window_support.h"
#include "platform/qt/translations.h"

#include "analysis/calculation_run.h"
#include "files/text_fields_host.h"
#include "platform/numbers/number_text.h"
#include "ui/load_case_window.h"
#include "ui/reinforcement_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace zw;

namespace {

QPushButton *button(const QWidget &window, const QString &text)
{
    for (QPushButton *b : window.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QLineEdit *fieldAfter(const QWidget &window, const QString &caption)
{
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->text() == caption)
            return qobject_cast<QLineEdit *>(label->buddy());
    return nullptr;
}

} // namespace

class tst_reinforcement_window : public QObject {
    Q_OBJECT

    TextFieldsHost texts_;
    std::vector<LoadCase> cases_{{.name = "K1", .NEd = 2200, .MEd = 180, .M01 = 90},
                                 {.name = "K2", .NEd = 600, .MEd = 100}};

    ReinforcementWindow::InputsProvider inputs()
    {
        return [this] { return DesignInputs{texts_, {}, {.l0 = 6, .phiEf = 1}, {}, cases_}; };
    }

private slots:
    void init()
    {
        installLanguage(0);
        startAfresh();
        texts_ = TextFieldsHost();
        texts_.setText(Field::fck, "30");
        texts_.setText(Field::gammaC, "1,5");
    }

    void searchShowsTheChosenSetAndApplyHandsItOver()
    {
        ReinforcementWindow window(inputs());
        std::optional<BarSet> applied;
        connect(&window, &ReinforcementWindow::applied, this, [&](const BarSet &bars) { applied = bars; });
        window.search();
        QTableWidget *table = window.table();
        QVERIFY(table->rowCount() > 1);
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("spełnia"));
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
        table->setCurrentCell(last, 0);
        QVERIFY(!apply->isEnabled());

        installLanguage(1);
        window.setLanguage(1);
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("holds"));
        QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Governing"));
        QVERIFY(window.summary()->text().startsWith(QStringLiteral("Lightest set: ")));
    }

    void fromTheLoadCaseWindowIntoTheMainWindow()
    {
        MainWindowFixture f;
        f.edit("lbe_Fck_")->setText("30");
        f.edit("lbe_gammaC_")->setText("1,5");
        f.button("btn_Oblicz_")->click();
        LoadCaseWindow &cases = *f.window->loadCaseWindow();
        cases.setMemberTexts({"6", "1", "1", "curvature", "0,7", "12", "16", "0"});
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
        button(design, QStringLiteral("Zastosuj"))->click();
        QCOMPARE(f.edit("lbe_Liczba_Pret_")->text(), table->item(0, 0)->text());
        const double A0 = barArea_cm2(table->item(0, 1)->text().toDouble());
        QCOMPARE(f.edit("lbe_Pole_Pret")->text(), QString::fromStdString(formatGeneral(A0)));
        // As any edit: the curves are out of date until "Obliczenia".
        QVERIFY(f.resultButtonsDisabled());
        QVERIFY(!cases.model().hasResults());
    }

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
        CollectedErrors errors;
        button(window, QStringLiteral("Szukaj"))->click();
        QCOMPARE(errors.messages, QStringList{message});
        QCOMPARE(window.table()->rowCount(), 0);
    }
};

QTEST_MAIN(tst_reinforcement_window)
#include "tst_reinforcement_window.moc"
