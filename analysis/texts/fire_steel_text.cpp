/*
 * Chooses between two complete translated sentences by whether the bars lie inside the reduced
 * section.
 */
#include "analysis/texts/fire_steel_text.h"

namespace zw {

std::string fireSteelText(bool barsInsideReduced, Translator translator)
{
    // QT_TRANSLATE_NOOP yields the literal unchanged and only marks it for lupdate; translator
    // does the lookup.
    return barsInsideReduced
               ? translator("FireSteel", QT_TRANSLATE_NOOP("FireSteel", "bars inside the reduced section: fire "
                                                                        "curves with fyd and Es"))
               : translator("FireSteel", QT_TRANSLATE_NOOP("FireSteel", "bars outside the reduced section: fire "
                                                                        "curves with fyd,fi and Es,fi"));
}

} // namespace zw
