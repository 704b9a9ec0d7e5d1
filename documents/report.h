#pragma once
// The calculation report: a PDF on A4, its texts as text, in Polish or English. Page 1
// holds the title block, the inputs with their units, the design values with the
// formulas the calculation uses, the section of both bar layouts, the results of each
// curve and the accuracy; page 2 the interaction chart with its legend and units, the
// section dimensioned with the strain diagram of the governing case at MRd beside it, then
// the load cases of the request with their check and the reinforcement search it carries,
// on as many more pages as they need.
// The window's "Raport PDF…" and the batch tool's --report write it.

#include "files/report_value.h"

#include <QByteArray>
#include <QString>

namespace zw {

// The whole PDF.
QByteArray reportPdf(const ReportValue &value, const ReportRequest &request);

// Writes the report to the file, all or nothing.
void writeReport(const QString &fileName, const ReportValue &value, const ReportRequest &request);

} // namespace zw
