#pragma once
// Small file helpers for the tests of the file formats.

#include "analysis/calculation_results.h"
#include "files/input_set.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace zw::test {

// Creates (or replaces) the file with exactly these bytes.
void writeBytes(const QString &path, const QByteArray &bytes);

// The file's bytes; fails the test when it cannot be read.
QByteArray readBytes(const QString &path);

// The texts of an input set given as a list (UTF-8).
InputTexts inputTexts(const QStringList &texts);

// The texts of a reading as a list, for QCOMPARE.
QStringList readTexts(const InputSetReading &reading);

// Field texts typed into the window, by control name.
using FieldTexts = QList<QPair<QString, QString>>;

// The program's fields at their start texts, then the given ones typed in, then
// "Obliczenia" with the given integration: the results the desktop program computes;
// fails the test without curves.
CalculationResults calculateDirectly(const FieldTexts &texts, const IntegrationOptions &options = {});

} // namespace zw::test
