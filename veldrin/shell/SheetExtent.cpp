/*
 * Works out sheet sizes for the resize command. Minimum measures what lies on the panel,
 * FieldValue turns the typed text into numbers, and Fitted adjusts one side so that the sheet
 * matches the proportions of a printed page. Bad text, a missing page size and an overflow are
 * reported as EError.
 */
#include "SheetExtent.h"

#include "EError.h"
#include "Format.h"
#include "TLogicDescription.h"
#include "TLogicElement.h"
#include "TLogicTitle.h"
#include "TPanel.h"
#include "TgcMultiPolyline.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int kExtentStep = 50;
constexpr int kExtentMargin = 100;

bool CountsForExtent(const TControl* control) {
    return dynamic_cast<const TLogicElement*>(control) || dynamic_cast<const TLogicTitle*>(control) ||
           dynamic_cast<const TLogicDescription*>(control);
}

// Integer division drops the remainder: 230 becomes 200 + 100 = 300, and 249 also gives 300, so an
// extent of zero or more keeps over 50 pixels of room.
int Rounded(int extent) { return extent / kExtentStep * kExtentStep + kExtentMargin; }

int Product(int a, int b) {
    // Multiplied in 64 bits so that the range test sees the true product.
    const int64_t product = int64_t(a) * int64_t(b);
    if (product > std::numeric_limits<int32_t>::max() || product < std::numeric_limits<int32_t>::min())
        throw EError("Integer overflow");
    return int(product);
}

} // namespace

namespace SheetExtent {

QSize Minimum(const TPanel* panel, const TgcMultiPolyline* host) {
    int right = 0;
    int bottom = 0;
    if (panel)
        for (const TControl* control : panel->ControlList())
            if (CountsForExtent(control)) {
                right = std::max(right, control->Left() + control->Width());
                bottom = std::max(bottom, control->Top() + control->Height());
            }
    const QPoint lines = host ? host->MaxPointExtent() : QPoint(0, 0);
    return {Rounded(std::max(right, lines.x())), Rounded(std::max(bottom, lines.y()))};
}

QSize Fitted(const QSize& current, const QSize& typed, const QSize& page) {
    if (page.width() <= 0 || page.height() <= 0)
        throw EError("There is no default printer currently selected");
    // On a 3000 by 2000 page, an unchanged width and a typed height of 600 give 600 * 3000 / 2000
    // = 900 wide; a new width of 900 gives a height of 600. Multiplying before dividing loses less
    // to rounding.
    if (typed.width() == current.width())
        return {Product(typed.height(), page.width()) / page.height(), typed.height()};
    return {typed.width(), Product(typed.width(), page.height()) / page.width()};
}

int FieldValue(const QString& text) {
    bool ok = false;
    // Decimal whole numbers only: an empty field, "12.5" and "0x10" are refused, while a negative
    // number passes.
    const int value = text.toInt(&ok, 10);
    if (!ok) throw EError(Format("'%s' is not a valid integer value", {text}));
    return value;
}

} // namespace SheetExtent
