// The Edit commands of the diagram window: undo and redo of design edits, and cut, copy and
// paste of the selection as fragment text on the Clipboard.
#include "DiagramFragment.h"
#include "DiagramTitle.h"
#include "SheetSelection.h"
#include "TComponentStreamer.h"
#include "TDiagramHistory.h"
#include "TLogicElement.h"
#include "TLogicForm.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TgcMultiPolyline.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUndoStack>

namespace {
const char kNothingToPaste[] = "The Clipboard holds no diagram elements to paste.";

// Names the target of an undo step: one element gives its own name, three give "3 elements", an
// empty list "0 elements". It reads the live control, so call it before that control is deleted.
QString Subject(const std::vector<TControl*>& elements) {
    if (elements.size() == 1) return elements.front()->Name();
    return QString("%1 elements").arg(elements.size());
}
} // namespace

// Until this has run, UpdateEditActions returns at once, as history_ is still null. From here on,
// the stack's two signals refresh the Edit actions.
void TLogicForm::CreateEditHistory() {
    history_ = new TDiagramHistory(this, this);
    // After an undo or redo the sheets and the selection are looked at again.
    history_->Applied = [this] {
        // The lookup is made only while LogicCounter is null, because a search that finds no title
        // shows the user a message.
        if (!LogicCounter) LogicCounter = RestoredDiagramTitle(PageControl1);
        PageControl1Change();
    };
    QUndoStack* stack = history_->Stack();
    connect(stack, &QUndoStack::indexChanged, this, [this] { UpdateEditActions(); });
    connect(stack, &QUndoStack::cleanChanged, this, [this] { UpdateEditActions(); });
    UpdateEditActions();
}

void TLogicForm::UpdateEditActions() {
    if (!history_) return;
    const bool design = LogicMode == lmDesign;
    QUndoStack* stack = history_ ? history_->Stack() : nullptr;
    const QString undo = stack ? stack->undoText() : QString();
    const QString redo = stack ? stack->redoText() : QString();
    // The step's name follows the command: a step named "Paste 3 elements" makes the item read
    // "Undo Paste 3 elements".
    Action("EditUndo")->setText(undo.isEmpty() ? "&Undo" : "&Undo " + undo);
    Action("EditRedo")->setText(redo.isEmpty() ? "&Redo" : "&Redo " + redo);
    Action("EditUndo")->setEnabled(design && stack && stack->canUndo());
    Action("EditRedo")->setEnabled(design && stack && stack->canRedo());
    for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditSelectAll"})
        Action(name)->setEnabled(design);
}

TDiagramHistory* TLogicForm::History() const {
    return history_;
}

// After the step the digest is taken from the history, without another look at the diagram.
// Undoing back to the saved design therefore clears the changed mark, unless no saved digest is
// known, as after Recover, when the mark stays.
void TLogicForm::EditUndoExecute() {
    if (LogicMode != lmDesign) return;
    CheckModified(); // an edit not yet seen is a step of its own first
    history_->Stack()->undo();
    currentDigest_ = history_->Digest();
    SetModified(!savedDigestKnown_ || currentDigest_ != savedDigest_);
}

void TLogicForm::EditRedoExecute() {
    if (LogicMode != lmDesign) return;
    // An edit not yet seen becomes a new step here. Pushing a step makes QUndoStack drop the
    // undone ones, so redo() then has nothing to do.
    CheckModified();
    history_->Stack()->redo();
    currentDigest_ = history_->Digest();
    SetModified(!savedDigestKnown_ || currentDigest_ != savedDigest_);
}

void TLogicForm::EditCopyExecute() {
    if (LogicMode != lmDesign) return;
    const std::vector<TControl*> elements = selection_->Elements();
    if (elements.empty()) {
        SetStatusPanelText(0, "Nothing is selected.");
        return;
    }
    const QByteArray text = DiagramFragment::Write(elements, PageControl1);
    auto* data = new QMimeData;
    data->setData(DiagramFragment::kMimeType, text);
    data->setText(QString::fromUtf8(text));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void TLogicForm::EditCutExecute() {
    if (LogicMode != lmDesign) return;
    const std::vector<TControl*> elements = selection_->Elements();
    if (elements.empty()) {
        SetStatusPanelText(0, "Nothing is selected.");
        return;
    }
    // Earlier edits become a step of their own first, so that the step recorded at the end holds
    // the deletion alone. The copy and the step's name both read the elements and must come before
    // DeleteSelected.
    CheckModified();
    EditCopyExecute();
    history_->NameNextStep("Cut " + Subject(elements));
    selection_->DeleteSelected();
    CheckModified();
}

void TLogicForm::EditPasteExecute() {
    if (LogicMode != lmDesign || !CurrentLogicPanel || !CurrentMultiPolyline) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QByteArray text;
    // Our own format wins over plain text. With neither on the Clipboard the text stays empty,
    // Read throws, and the paste ends in the catch below.
    if (data && data->hasFormat(DiagramFragment::kMimeType))
        text = data->data(DiagramFragment::kMimeType);
    else if (data && data->hasText())
        text = data->text().toUtf8();
    // The look after the last click or key has made every earlier edit a step: the paste is one
    // of its own without another look first, which on a large diagram costs as much as the paste.
    // A paste that fails takes back the names it drew.
    const int count = LogicCounter ? LogicCounter->Count() : 0;
    // Drawing names can move the title's count or this fallback, so both are noted before the
    // first name is drawn.
    const int fallback = fallbackCount_;
    std::vector<TControl*> pasted;
    try {
        DiagramFragment::TFragment fragment = DiagramFragment::Read(text);
        DiagramFragment::Rename(fragment, CurrentMultiPolyline, [this](const QString& base) {
            // A drawn name may already belong to a component of the diagram, so names are drawn
            // until one is free. If LogicNot12 is drawn and exists, the next one is tried.
            QString name = NextComponentName(base);
            while (PageControl1->FindComponent(name))
                name = NextComponentName(base);
            return name;
        });
        std::vector<QRect> taken;
        for (TControl* c : CurrentLogicPanel->ControlList())
            if (TSheetSelection::Selectable(c)) taken.push_back(c->BoundsRect());
        // The offset is sought along the diagonal up to the panel's longer side. For a 30 by 30
        // element pasted over its original, a step of 8 would overlap at 0, 8, 16 and 24 and come
        // clear at (32, 32).
        const int limit = std::max(CurrentLogicPanel->Width(), CurrentLogicPanel->Height());
        DiagramFragment::Shift(
            fragment, DiagramFragment::ClearOffset(DiagramFragment::Bounds(fragment), taken,
                                                   TLogicElement::kGridSize, limit));
        TComponentStreamer::TObjectReader reader(PageControl1, this);
        for (const TStreamObject& line : fragment.lines)
            reader.Create(line, CurrentMultiPolyline);
        for (const TStreamObject& other : fragment.others)
            if (auto* control = dynamic_cast<TControl*>(reader.Create(other, CurrentLogicPanel)))
                pasted.push_back(control);
        // Finish stays inside the try, so a failure in it also puts the counters back.
        reader.Finish();
    } catch (const std::exception&) {
        if (LogicCounter) LogicCounter->SetCount(count);
        fallbackCount_ = fallback;
        SetStatusPanelText(0, kNothingToPaste);
        return;
    }
    // The old selection is replaced only now, so a failed paste leaves it as it was.
    selection_->Clear();
    for (TControl* control : pasted)
        if (TSheetSelection::Selectable(control)) selection_->Select(control);
    // The name must be set before CheckModified, which records the paste as a step.
    history_->NameNextStep("Paste " + Subject(pasted));
    CheckModified();
}

// Adds to the present selection without clearing it, on the current sheet only. Hidden controls
// are passed over.
void TLogicForm::EditSelectAllExecute() {
    if (LogicMode != lmDesign || !CurrentLogicPanel) return;
    for (TControl* c : CurrentLogicPanel->ControlList())
        if (TSheetSelection::Selectable(c) && c->isVisible()) selection_->Select(c);
}
