// The sheet commands of the diagram window.
#include "TLogicForm.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPopupMenu.h"
#include "Format.h"
#include "TPrompter.h"
#include "TTabSheet.h"
#include "ValueEditors.h"

void TLogicForm::SheetRenameExecute() {
    TTabSheet* sheet = PageControl1->ActivePage();
    if (!sheet) return;
    // Whatever EditDescription returns becomes the caption, with no check here for an empty or
    // repeated one.
    sheet->SetCaption(EditDescription(sheet, sheet->Caption()));
}

void TLogicForm::SheetDeleteExecute() {
    TTabSheet* sheet = PageControl1->ActivePage();
    if (!sheet) return;
    const QString question = Format("OK to delete sheet %s", {sheet->Caption()});
    // No and Cancel both leave the sheet alone.
    if (Prompter().MessageDlg(question, mtConfirmation, mbYesNoCancel, "Confirm") != mbYes) return;
    const int index = PageControl1->ActivePageIndex();
    if (index == 0 && PageControl1->PageCount() == 1) {
        // The title outlives its sheet: it moves to the new one.
        if (LogicCounter) LogicCounter->SetParent(nullptr);
        // The title has been detached by now, so it does not go down with the sheet's children.
        TComponent::Free(sheet);
        SheetNewExecute();
        // Relies on SheetNewExecute having made the new sheet the active one; the title's new
        // parent below depends on that too.
        PageControl1->ActivePage()->SetCaption("Main");
        if (LogicCounter) LogicCounter->SetParent(CurrentLogicPanel);
        return;
    }
    if (index > 0) {
        TComponent::Free(sheet);
        // index was read before the sheet was freed. Deleting the sheet at index 2 shows the one
        // at index 1.
        PageControl1->SetActivePageIndex(index - 1);
        PageControl1Change();
    }
}

void TLogicForm::SheetEditCaptionExecute() {
    if (!LogicCounter) return;
    LogicCounter->BringToFront();
    LogicCounter->TitleMenu()->SetPopupComponent(LogicCounter);
    // Opens the menu at the title's lower left corner, converted to screen coordinates.
    LogicCounter->TitleMenu()->Popup(LogicCounter->ClientToScreen(QPoint(0, LogicCounter->Height())));
}
