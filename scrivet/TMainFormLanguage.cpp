// TMainForm's language switch and its About box.
#include "TMainForm.h"

#include "FormResources.h"
#include "LanguageModules.h"
#include "ScrivetTexts.h"
#include "TAboutBox.h"
#include "TAsInheritedReader.h"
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
    const auto module = FindLanguageModule(item->data().toInt(), ProgramFile);
    if (!module) return;
    const QString fontName = FontName->currentText();
    const QString fontSize = FontSize->text();
    // Every window is checked against the module before it is installed: a module that does not
    // fit them is reported in the language in use, and nothing changes.
    TFormReaders readers = ReadAllForms(*module);
    InstallResourceModule(module);
    ApplyForms(readers);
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
