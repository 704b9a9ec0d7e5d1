#pragma once
// The toolkit's named colours the windows and pictures use, with their RGB values.

#include <QColor>

namespace zw {

inline const QColor clWhite(255, 255, 255);
inline const QColor clBlack(0, 0, 0);
inline const QColor clGray(128, 128, 128);
inline const QColor clGreen(0, 128, 0);
inline const QColor clBlue(0, 0, 255);
inline const QColor clRed(255, 0, 0);
inline const QColor clYellow(255, 255, 0);
inline const QColor clLime(0, 255, 0);
inline const QColor clMoneyGreen(192, 220, 192);
// The load cases' markers on the chart, apart from the curves' green, blue and red.
inline const QColor clLoadCaseHolds(128, 0, 128);
inline const QColor clLoadCaseFails(255, 140, 0);
// A case's fire point: hollow, a darker red than the fire curves it is checked against.
inline const QColor clFireLoadCase(176, 0, 0);

} // namespace zw
