#pragma once
// Small file helpers for the tests of the file formats.

#include "analysis/section/calculation_results.h"
#include "files/input_set.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zw::test {

// Creates (or replaces) the file with exactly these bytes.
void writeBytes(const QString &path, const QByteArray &bytes);

// The file's bytes; fails the test when it cannot be read.
QByteArray readBytes(const QString &path);

// The texts of an input set given as a list (UTF-8).
InputTexts inputTexts(const QStringList &texts);

// A project of these parts, the rest at their start values.
Project project(const InputTexts &texts, const std::vector<LoadCase> &loadCases = {},
                IntegrationOptions integration = {}, const MemberTexts &member = startMemberTexts(),
                const TitleTexts &title = {});

// The texts of a reading as a list, for QCOMPARE.
QStringList readTexts(const InputSetReading &reading);

// What `read` returns when it reads the named pipe `fifo` without waiting for a writer;
// nothing when it waits (it is then given a writer that closes at once, so it ends).
std::optional<QString> readOfPipe(const QString &fifo, const std::function<QString()> &read);

// Field texts typed into the window, by control name.
using FieldTexts = QList<QPair<QString, QString>>;

// The program's fields at their start texts, then the given ones typed in, then
// "Obliczenia" with the given integration: the results the desktop program computes;
// fails the test without curves.
CalculationResults calculateDirectly(const FieldTexts &texts, const IntegrationOptions &options = {});

} // namespace zw::test
