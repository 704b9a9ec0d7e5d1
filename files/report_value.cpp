#include "files/report_value.h"

#include "platform/numbers/errors.h"
#include "platform/qt/translations.h"

namespace zw {

ReportValue reportValue(const std::optional<CalculationResults> &results)
{
    if (!results)
        throw Error("The report needs current results: press \"Obliczenia\" first");
    return {{results->design},
            results->inputs,
            results->integration,
            results->section,
            results->curves,
            results->exactCurves,
            chartValue(*results, translated)};
}

} // namespace zw
