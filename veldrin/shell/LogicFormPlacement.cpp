// The add commands of the diagram window: each element kind, a logic line, a description.
#include "EError.h"
#include "Format.h"
#include "Grid.h"
#include "TLogicConnSink.h"
#include "TLogicConnSource.h"
#include "TLogicDelay.h"
#include "TLogicDescription.h"
#include "TLogicForm.h"
#include "TLogicInput.h"
#include "TLogicLine.h"
#include "TLogicMultiAnd.h"
#include "TLogicMultiMooN.h"
#include "TLogicMultiOr.h"
#include "TLogicNot.h"
#include "TLogicOneShot.h"
#include "TLogicSetReset.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TgcMultiPolyline.h"

// Gives the scrolled distance on the grid, so that what is added at a fixed place appears in the
// part of the sheet in view and stays aligned. Without a scroll box it is (0, 0).
QPoint TLogicForm::SnappedScrollPosition() const {
    if (!CurrentScrollBox) return {};
    return {SnapToGrid(CurrentScrollBox->HorzScrollBar()->Position()),
            SnapToGrid(CurrentScrollBox->VertScrollBar()->Position())};
}

// Creates the element with PageControl1 as argument, puts it on the current panel, names it, and
// moves it by the scroll position. With outputLine it also adds a line fed by the element, so two
// names are drawn, the element's first. Throws EError when the sheet lacks a part, before anything
// is created.
TControl* TLogicForm::AddElement(const TClassInfo& elementClass, const QString& baseName,
                                 bool outputLine, const std::function<void(TControl*)>& setUp) {
    if (!CurrentLogicPanel || !CurrentScrollBox || !CurrentMultiPolyline)
        throw EError("The sheet has no drawing panel");
    auto* element = dynamic_cast<TControl*>(elementClass.Create(PageControl1));
    if (!element) throw EError(Format("Class %s not found", {elementClass.Name()}));
    element->SetParent(CurrentLogicPanel);
    element->SetName(NextComponentName(baseName));
    // setUp may be empty. It runs before the bounds are read, so a size or place it sets is the
    // one used below.
    if (setUp) setUp(element);
    const QPoint scroll = SnappedScrollPosition();
    element->SetBounds(element->Left() + scroll.x(), element->Top() + scroll.y(), element->Width(),
                       element->Height());
    // Taken after SetBounds, so the scroll offset is already in it. An element at left 100, top
    // 40, 60 wide and 30 high gives (210, 55): 50 beyond its right edge, at half its height.
    const QPoint stubEnd(element->Left() + element->Width() + 50,
                         element->Top() + element->Height() / 2);
    element->Invalidate();
    if (!outputLine) return element;
    TLogicLine* line = AddLogicLine();
    // The line was created at the default place of AddLogicLine; it is tied to the element first,
    // and then its end is moved to stubEnd.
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

void TLogicForm::LogicAddInputExecute() { AddElement(TLogicInput::StaticClass(), "LogicInput", true); }

// The cast relies on AddElement having created the class passed to it. The name is replaced only
// after the output line has drawn its own, as the count read here must be the one that line left;
// without a title the number is 0.
void TLogicForm::LogicAddPushBtnExecute() {
    auto* input = static_cast<TLogicInput*>(AddElement(TLogicInput::StaticClass(), "LogicInput", true));
    // The pushbutton shares its number with its output line; the counter does not move.
    input->SetName("LogicPB" + QString::number(LogicCounter ? LogicCounter->Count() : 0));
    input->SetOneShot(true);
    input->Invalidate();
}

void TLogicForm::LogicAddNotExecute() { AddElement(TLogicNot::StaticClass(), "LogicNot", true); }
void TLogicForm::LogicAddOneShotExecute() {
    AddElement(TLogicOneShot::StaticClass(), "LogicOneShot", true);
}
// The delay type is set through setUp, so it is in place before the element is positioned and its
// line attached.
void TLogicForm::LogicAddDelayExecute() {
    AddElement(TLogicDelay::StaticClass(), "LogicDelay", true,
               [](TControl* delay) { static_cast<TLogicDelay*>(delay)->SetDelayType(dtOn); });
}
void TLogicForm::LogicAddSetResetExecute() {
    AddElement(TLogicSetReset::StaticClass(), "LogicSetReset", true);
}
void TLogicForm::LogicAddAndExecute() { AddElement(TLogicMultiAnd::StaticClass(), "LogicMultiAnd", true); }
void TLogicForm::LogicAddOrExecute() { AddElement(TLogicMultiOr::StaticClass(), "LogicMultiOr", true); }
void TLogicForm::LogicAddAnyMExecute() {
    AddElement(TLogicMultiMooN::StaticClass(), "LogicMultiAnyM", true);
}
void TLogicForm::LogicAddConnSinkExecute() {
    AddElement(TLogicConnSink::StaticClass(), "LogicSink", true);
}
// Passing false leaves out the output line, so only one name is drawn; the description below does
// the same.
void TLogicForm::LogicAddConnSourceExecute() {
    AddElement(TLogicConnSource::StaticClass(), "LogicSource", false);
}
void TLogicForm::LogicAddMemoExecute() {
    AddElement(TLogicDescription::StaticClass(), "LogicDescription", false);
}
void TLogicForm::LogicAddLineExecute() { AddLogicLine(); }
