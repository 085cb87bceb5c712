// The add commands of the diagram window: each element kind, a logic line, a description.
#include "EError.h"
#include "Format.h"
#include "Globals.h"
#include "TClassRegistry.h"
#include "TLogicForm.h"
#include "TLogicLine.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPropertyText.h"
#include "TPropertyValues.h"
#include "TScrollBox.h"
#include "TgcMultiPolyline.h"

namespace {
// Sets a published property from its text form, through its writer.
void SetProperty(TComponent* object, const QString& name, const QString& text) {
    const TPropInfo* prop = object->ClassInfo().FindProperty(name);
    if (!prop) throw EError(Format("Property %s does not exist", {name}));
    TPropertyValues::Apply(object, *prop, TPropertyText::FromText(text));
}
} // namespace

QPoint TLogicForm::SnappedScrollPosition() const {
    if (!CurrentScrollBox) return {};
    return {SnapToGrid(CurrentScrollBox->HorzScrollBar()->Position()),
            SnapToGrid(CurrentScrollBox->VertScrollBar()->Position())};
}

TControl* TLogicForm::AddElement(const QString& className, const QString& baseName,
                                 const QString& property, const QString& value, bool outputLine) {
    if (!CurrentLogicPanel || !CurrentScrollBox || !CurrentMultiPolyline)
        throw EError("The sheet has no drawing panel");
    auto* element = dynamic_cast<TControl*>(FindClass(className).Create(PageControl1));
    if (!element) throw EError(Format("Class %s not found", {className}));
    element->SetParent(CurrentLogicPanel);
    element->SetName(NextComponentName(baseName));
    if (!property.isEmpty()) SetProperty(element, property, value);
    const QPoint scroll = SnappedScrollPosition();
    element->SetBounds(element->Left() + scroll.x(), element->Top() + scroll.y(), element->Width(),
                       element->Height());
    const QPoint stubEnd(element->Left() + element->Width() + 50,
                         element->Top() + element->Height() / 2);
    element->Invalidate();
    if (!outputLine) return element;
    TLogicLine* line = AddLogicLine();
    line->SetLogicInputSource(element);
    line->MovePointTo(-1, stubEnd.x(), stubEnd.y());
    return element;
}

TLogicLine* TLogicForm::AddLogicLine() {
    if (!CurrentMultiPolyline) throw EError("The sheet has no drawing panel");
    const QPoint s = SnappedScrollPosition();
    TLogicLine* line = CurrentMultiPolyline->CreateLine({QPoint(s.x() + 50, s.y() + 50),
                                                         QPoint(s.x() + 100, s.y() + 50)});
    line->SetName(NextComponentName("LogicLine"));
    return line;
}

void TLogicForm::LogicAddInputExecute() { AddElement("TLogicInput", "LogicInput", {}, {}, true); }

void TLogicForm::LogicAddPushBtnExecute() {
    TControl* input = AddElement("TLogicInput", "LogicInput", {}, {}, true);
    // The pushbutton shares its number with its output line; the counter does not move.
    input->SetName("LogicPB" + QString::number(LogicCounter ? LogicCounter->Count() : 0));
    SetProperty(input, "OneShot", "True");
    input->Invalidate();
}

void TLogicForm::LogicAddNotExecute() { AddElement("TLogicNot", "LogicNot", {}, {}, true); }
void TLogicForm::LogicAddOneShotExecute() { AddElement("TLogicOneShot", "LogicOneShot", {}, {}, true); }
void TLogicForm::LogicAddDelayExecute() {
    AddElement("TLogicDelay", "LogicDelay", "DelayType", "dtOn", true);
}
void TLogicForm::LogicAddSetResetExecute() {
    AddElement("TLogicSetReset", "LogicSetReset", {}, {}, true);
}
void TLogicForm::LogicAddAndExecute() { AddElement("TLogicMultiAnd", "LogicMultiAnd", {}, {}, true); }
void TLogicForm::LogicAddOrExecute() { AddElement("TLogicMultiOr", "LogicMultiOr", {}, {}, true); }
void TLogicForm::LogicAddAnyMExecute() {
    AddElement("TLogicMultiMooN", "LogicMultiAnyM", {}, {}, true);
}
void TLogicForm::LogicAddConnSinkExecute() { AddElement("TLogicConnSink", "LogicSink", {}, {}, true); }
void TLogicForm::LogicAddConnSourceExecute() {
    AddElement("TLogicConnSource", "LogicSource", {}, {}, false);
}
void TLogicForm::LogicAddMemoExecute() {
    AddElement("TLogicDescription", "LogicDescription", {}, {}, false);
}
void TLogicForm::LogicAddLineExecute() { AddLogicLine(); }
