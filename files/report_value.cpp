/*
 * Copies a run's results into the value the report shows, or throws when there are none.
 */
#include "files/report_value.h"

#include "files/message_text.h"
#include "platform/numbers/errors.h"

#include <QCoreApplication>

namespace zw {

ReportValue reportValue(const std::optional<CalculationResults> &results)
{
    if (!results)
        throw Error(
            message("ReportValue",
                    QT_TRANSLATE_NOOP("ReportValue", "The report needs current results: press \"Calculate\" first")));
    // The inner braces fill the DesignValues base; the rest follow ReportValue's member order and
    // must change with it.
    return {{results->design},
            results->inputs,
            results->integration,
            results->section,
            results->curves,
            results->exactCurves,
            chartValue(*results, translated)};
}

} // namespace zw
