#include "files/report_value.h"

#include "platform/numbers/errors.h"

#include <QCoreApplication>

namespace zw {

ReportValue reportValue(const std::optional<CalculationResults> &results)
{
    if (!results)
        throw Error(QCoreApplication::translate("zw::ReportValue",
                                                "The report needs current results: calculate the curves first")
                        .toStdString());
    return {{results->design}, results->inputs,      results->integration, results->section,
            results->curves,   results->exactCurves, chartValue(*results)};
}

} // namespace zw
