// The table of the main window's fields holds together: every control, element, name and
// line belongs to one field, the text format's and the report's lines run from 1 without
// a gap, and each start text is a number of the field's kind.

#include "analysis/inputs/input_fields.h"
#include "platform/numbers/number_text.h"

#include <QTest>

#include <functional>
#include <set>
#include <string>

using namespace zw;

using Column = std::function<std::string(const FieldRow &)>;
Q_DECLARE_METATYPE(Column)

class tst_InputFields : public QObject {
    Q_OBJECT

private slots:
    void columnIsUnique_data()
    {
        QTest::addColumn<Column>("column");
        QTest::newRow("control") << Column([](const FieldRow &r) { return std::string(r.control); });
        QTest::newRow("name") << Column([](const FieldRow &r) { return std::string(r.name); });
        QTest::newRow("element") << Column([](const FieldRow &r) { return std::string(r.element); });
        QTest::newRow("report symbol") << Column([](const FieldRow &r) { return std::string(r.symbol); });
        QTest::newRow("switched caption") << Column(
            [](const FieldRow &r) { return r.captionRow == kFixedCaption ? "" : std::to_string(r.captionRow); });
    }

    // Empty cells (a field without an element, a report line or a switched caption) do not count.
    void columnIsUnique()
    {
        QFETCH(Column, column);
        std::set<std::string> seen;
        for (const FieldRow &row : kMainWindowFields) {
            const std::string cell = column(row);
            QVERIFY2(cell.empty() || seen.insert(cell).second, cell.c_str());
        }
    }

    void linesRunFromOne_data()
    {
        QTest::addColumn<int FieldRow::*>("line");
        QTest::newRow("text format") << &FieldRow::textLine;
        QTest::newRow("report") << &FieldRow::reportLine;
    }

    void linesRunFromOne()
    {
        QFETCH(int FieldRow::*, line);
        std::multiset<int> lines;
        for (const FieldRow &row : kMainWindowFields)
            if (row.*line > 0)
                lines.insert(row.*line);
        int expected = 1;
        for (const int l : lines)
            QCOMPARE(l, expected++);
    }

    // Each field has a caption, an element (the XML file carries every field), a text line
    // only with an element, and its start text as the default of an optional element.
    void rowsAreComplete()
    {
        for (const FieldRow &row : kMainWindowFields) {
            const QByteArray control(row.control.data(), qsizetype(row.control.size()));
            QVERIFY2((row.captionRow == kFixedCaption) != row.label.empty(), control);
            QVERIFY2((row.elementUse == ElementUse::none) == row.element.empty(), control);
            QVERIFY2(row.textLine == 0 || row.elementUse != ElementUse::none, control);
            QVERIFY2((row.elementUse == ElementUse::optional) == !row.elementDefault.empty(), control);
            // A file without the element gives the field's start text.
            QVERIFY2(row.elementUse != ElementUse::optional || row.elementDefault == row.startText, control);
            // A saved project keeps every input its results depend on.
            QVERIFY2(row.elementUse != ElementUse::none, control);
            QVERIFY2((row.reportLine == 0) == row.symbol.empty(), control);
            QVERIFY2(!row.range.low || !row.range.high || *row.range.low < *row.range.high, control);
        }
    }

    // What the window starts with is what a lenient read of the field takes as a number.
    void startTextsAreNumbers()
    {
        for (const FieldRow &row : kMainWindowFields) {
            const QByteArray control(row.control.data(), qsizetype(row.control.size()));
            QVERIFY2(row.whole ? parseInteger(row.startText).has_value() : parseReal(row.startText).has_value(),
                     control);
        }
    }
};

QTEST_APPLESS_MAIN(tst_InputFields)
#include "tst_input_fields.moc"
