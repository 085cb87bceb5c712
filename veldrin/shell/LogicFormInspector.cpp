// The diagram window's object inspector command.
#include "Format.h"
#include "TLogicForm.h"
#include "TLogicOIForm.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPrompter.h"
#include "TScrollBox.h"
#include "TTabSheet.h"
#include "TgcMultiPolyline.h"

namespace {
// The inspector may not delete what the window builds each sheet from: the page control, a
// sheet, or a sheet's scroll box, drawing panel or polyline host. The window would be left
// without the parts its placement commands draw on (and a sheet takes the title with it).
QString DeletionRefusal(const TLogicForm& form, const TComponent* c) {
    if (dynamic_cast<const TTabSheet*>(c))
        return Format("%s is a sheet: delete it with the Sheet menu instead.", {c->Name()});
    const auto* panel = dynamic_cast<const TPanel*>(c);
    if (c == form.PageControl1 || dynamic_cast<const TScrollBox*>(c) ||
        dynamic_cast<const TgcMultiPolyline*>(c) ||
        (panel && dynamic_cast<const TScrollBox*>(panel->Parent())))
        return Format("%s is part of a sheet and cannot be deleted on its own.", {c->Name()});
    return {};
}
} // namespace

void TLogicForm::HelpInspectObjectsExecute() {
    if (Prompter().MessageDlg("Here be dragons...", mtWarning, mbCancel | mbIgnore, "Warning") !=
        mbIgnore)
        return;
    if (!LogicOIForm) {
        LogicOIForm =
            new TLogicOIForm([this] { return static_cast<TComponent*>(PageControl1); }, this);
        LogicOIForm->SetDeletionGuard(
            [this](const TComponent* c) { return DeletionRefusal(*this, c); });
    }
    LogicOIForm->show();
    LogicOIForm->raise();
}
