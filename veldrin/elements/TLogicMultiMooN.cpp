/*
 * A voting gate that counts its True effective inputs and compares the count with an adjustable
 * threshold. The base gate holds inputs, layout and menus, while this class supplies the state and
 * the symbol. The published property and the menu command both set the threshold through
 * SetNumReqd, which limits it, evaluates again and repaints.
 */
#include "TLogicMultiMooN.h"

#include "TPrompter.h"
#include "ValueEditors.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int kDefaultNumReqd = 2;
} // namespace

const TClassInfo& TLogicMultiMooN::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicMultiMooN", &TLogicMultiOp::StaticClass(),
                     [](TComponent* owner) { return new TLogicMultiMooN(owner); });
        PublishProperties(c);
        c.Int<TLogicMultiMooN>("NumReqd", &TLogicMultiMooN::NumReqd, &TLogicMultiMooN::SetNumReqd,
                               kDefaultNumReqd);
        return c;
    }();
    return info;
}

TLogicMultiMooN::TLogicMultiMooN(TComponent* owner) : TLogicMultiGate(owner) {
    // The gates' table, and one row more.
    DeclarePopup({{"Set number of required inputs", [this] { SetNumReqdClick(); }, true}});
    // Evaluate is still pure while the base constructor runs, so the first evaluation belongs
    // here; 0 inputs against 2 required gives False.
    Reevaluate();
}

bool TLogicMultiMooN::Evaluate() const {
    int count = 0;
    for (int i = 0; i < InputCount(); ++i)
        if (Input(i).Effective()) ++count;
    // With 2 required, inputs True, False, True count 2 and give True.
    return count >= numReqd_;
}

void TLogicMultiMooN::SetNumReqd(int numReqd) {
    if (numReqd == numReqd_) return;
    // Out-of-range numbers go to the nearer bound: 0 becomes 1 and 12 becomes 9.
    numReqd_ = std::clamp(numReqd, kMinNumReqd, kMaxNumReqd);
    // Set before Reevaluate, so that consumers are sent the state even when it comes out the same.
    SetForceUpdate(true);
    Reevaluate();
    update();
}

void TLogicMultiMooN::SetNumReqdClick() {
    const QString text = Prompter().InputBox(
        "Value Editor", "Enter a new M value (1..9) for " + Name(), QString::number(numReqd_));
    int value = kDefaultNumReqd;
    if (const std::optional<int> number = ToInt32(text))
        value = *number;
    else
        Prompter().ShowMessage(text + " is not a valid number\rEConvertError\r'" + text +
                               "' is not a valid integer value");
    SetNumReqd(value);
}

void TLogicMultiMooN::PaintSymbol(QPainter& canvas) {
    // "Any" one letter below the other, each two thirds of a line lower, then the number.
    const int x = Width() / 2 - 3;
    const int lineHeight = QFontMetrics(canvas.font()).height();
    int y = 1;
    for (const char* letter : {"A", "n"}) {
        PaintText(canvas, x, y, letter);
        // With a line height of 15 the letters stand at y 1, 11 and 21, and the number at 37.
        y += 2 * lineHeight / 3;
    }
    PaintText(canvas, x, y, "y");
    PaintText(canvas, x, y + lineHeight + 1, QString::number(numReqd_));
}
