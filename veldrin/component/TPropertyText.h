#pragma once

#include "TStreamValue.h"

#include <QString>

// Property values in the text form a diagram file writes them: True, 500, dtOn, LogicLine6,
// 'Pump 1', [fsBold], nil.
namespace TPropertyText {
// Values that a file spreads over several lines come back on one line.
QString ToText(TStreamValue value);
// Raises the text parser's message ("... on line 1") when the text is not one value.
TStreamValue FromText(const QString& text);
} // namespace TPropertyText
