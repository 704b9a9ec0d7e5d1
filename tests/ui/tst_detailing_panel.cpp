// The detailing rules beside the member data: each rule's numbers and verdict in the
// window's language, and nothing but the captions without a section.

#include "platform/qt/translations.h"
#include "ui/detailing_panel.h"

#include <QtTest>

using namespace zw;

class tst_detailing_panel : public QObject {
    Q_OBJECT

private slots:
    void rulesWithTheirNumbersInBothLanguages()
    {
        installLanguage(0);
        DetailingPanel panel;
        QCOMPARE(panel.rowTexts(DetailingRule::BarSpacing),
                 (QStringList{"Odstęp w świetle ≥ max(φ; dg + 5; 20) mm (8.2(2))", "", "", ""}));
        // 16 bars of 40 mm on 0,5 m, a = 0,05 m: As = 201,06 cm² > 0,04 Ac = 78,54 cm²; the
        // clear spacing 2 · 0,2 · sin(π/16) − 40 mm = 38,0 mm against max(40; 21; 20) mm.
        panel.setChecks(checkDetailing({0.5, 435, 0}, barsOfDiameter(16, 40, 0.05), {}));
        QCOMPARE(panel.rowTexts(DetailingRule::MaximumSteel),
                 (QStringList{"As ≤ As,max (9.5.2(3))", "201,06 cm²", "≤ 78,54 cm²", "nie spełnia"}));
        QCOMPARE(
            panel.rowTexts(DetailingRule::BarSpacing),
            (QStringList{"Odstęp w świetle ≥ max(φ; dg + 5; 20) mm (8.2(2))", "38,0 mm", "≥ 40,0 mm", "nie spełnia"}));
        QCOMPARE(panel.rowTexts(DetailingRule::BarCount).mid(1), (QStringList{"16 szt.", "≥ 4 szt.", "spełnia"}));
        installLanguage(1);
        panel.setLanguage(1);
        QCOMPARE(panel.rowTexts(DetailingRule::BarCount),
                 (QStringList{"Number of bars nb ≥ 4 (9.5.2(4))", "16 bars", "≥ 4 bars", "holds"}));
        panel.setChecks(std::nullopt);
        QCOMPARE(panel.rowTexts(DetailingRule::BarCount).mid(1), (QStringList{"", "", ""}));
    }
};

QTEST_MAIN(tst_detailing_panel)
#include "tst_detailing_panel.moc"
