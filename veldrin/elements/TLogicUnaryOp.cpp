/*
 * The common part of the one-input kinds: it publishes the input's source, derives two extra
 * colours from the state, and unbinds the input on destruction. Each override that extends the
 * base calls the base version first.
 */
#include "TLogicUnaryOp.h"

#include "TLogicLine.h"
#include "TPrompter.h"

#include <new>

const TClassInfo& TLogicUnaryOp::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TLogicUnaryOp", &TLogicElement::StaticClass());
        // The reference is declared with the line class, although the accessors take any
        // component.
        c.Ref<TLogicUnaryOp, TComponent>("LogicInputSource", &TLogicLine::StaticClass(),
                                         &TLogicUnaryOp::LogicInputSource,
                                         &TLogicUnaryOp::SetLogicInputSource);
        return c;
    }();
    return info;
}

TLogicUnaryOp::TLogicUnaryOp(TComponent* owner) : TSingleInputElement(owner) {}

void TLogicUnaryOp::ModeChanged() {
    TSingleInputElement::ModeChanged();
    update(); // the input switch looks different in the two modes
}

void TLogicUnaryOp::SetStateColors(bool state) {
    TSingleInputElement::SetStateColors(state);
    darkColor_ = state ? clGreen : clMaroon;
    faceColor_ = state ? kSoftGreen : kSoftRed;
}

// Runs while the element is going away, so no exception from the unbinding is let out: running out
// of memory is reported in a box and anything else is dropped.
void TLogicUnaryOp::UnbindInputsOnDestroy() {
    try {
        SetLogicInputSource(nullptr);
    } catch (const std::bad_alloc& e) {
        Prompter().MessageDlg(QStringLiteral("Trapped exception: ") + QString::fromUtf8(e.what()),
                              mtInformation, mbOK);
    } catch (...) {
        // The element goes away whatever its line does.
    }
}
