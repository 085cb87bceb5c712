// TMainForm's language switch and its About box.
#include "TMainForm.h"

#include "FormResources.h"
#include "LanguageModules.h"
#include "ScrivetTexts.h"
#include "TAboutBox.h"
#include "TPrompter.h"
#include "TTextAttributes.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

using namespace ScrivetTexts;

void TMainForm::ShowLanguageChecks() {
    for (QAction* item : {LanguageEnglish, LanguageFrench, LanguageGerman})
        item->setChecked(item == checkedLanguage_);
}

void TMainForm::SwitchLanguage(QAction* item) {
    // A click has already toggled the item's check mark: it moves only once the switch succeeds.
    ShowLanguageChecks();
    const bool untitled = IsUntitled();
    const auto previous = InstalledResourceModule();
    if (!LoadLanguageModule(item->data().toInt(), ProgramFile)) return;
    const QString fontName = FontName->currentText();
    const QString fontSize = FontSize->text();
    try {
        ReloadAllForms();
    } catch (...) {
        // A module that does not fit the windows is not kept: texts and windows stay as they were.
        InstallResourceModule(previous);
        throw;
    }
    checkedLanguage_ = item;
    ShowLanguageChecks();

    // Re-reading the window reset the toolbar's fields: the text keeps the font they showed.
    TTextAttributes attributes = ActiveTextAttributes();
    if (!fontName.isEmpty()) attributes.SetName(fontName);
    bool sizeOk = false;
    const int size = fontSize.trimmed().toInt(&sizeOk);
    if (sizeOk && size > 0) attributes.SetSize(size);

    // The caption names the document in the new language ("Untitled" too).
    ShowDocumentName(untitled ? LoadStr(kUntitled) : DocumentName);
    RichEditChange();
    SelectionChange();
    FontName->lineEdit()->deselect();
    BuildRuler();
    if (isVisible()) Editor->setFocus();
}

void TMainForm::HelpAbout() {
    TAboutBox box(this);
    Prompter().ExecDialog(box);
}
