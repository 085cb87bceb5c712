/*
 * Answers each question by building the matching Qt or value dialog on the stack, running it
 * modally and copying its result into a TAnswer. Ask picks the runner by kind; message boxes and
 * file dialogs have their own, while the others end in RunDialog. The functions after Ask convert
 * print ranges and file filters between this library's forms and Qt's.
 */
#include "TQtPrompter.h"

#include "TInputQueryDialog.h"
#include "TListSelectDialog.h"
#include "TMemoEditDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>

namespace {

// One row ties our button to Qt's and to the caption shown, so the table is read in both
// directions: to build a box and to translate the click.
struct TQtButton {
    TMsgDlgBtn button;
    QMessageBox::StandardButton standard;
    const char* caption;
};

constexpr TQtButton kQtButtons[] = {
    {mbYes, QMessageBox::Yes, "&Yes"},
    {mbNo, QMessageBox::No, "&No"},
    {mbOK, QMessageBox::Ok, "OK"},
    {mbCancel, QMessageBox::Cancel, "Cancel"},
    {mbAbort, QMessageBox::Abort, "&Abort"},
    {mbRetry, QMessageBox::Retry, "&Retry"},
    {mbIgnore, QMessageBox::Ignore, "&Ignore"},
};

QMessageBox::StandardButton QtButton(TMsgDlgBtn button) {
    const auto* found = std::ranges::find(kQtButtons, button, &TQtButton::button);
    // A value outside the table, such as a combination of buttons, gives NoButton.
    return found != std::end(kQtButtons) ? found->standard : QMessageBox::NoButton;
}

QMessageBox::Icon QtIcon(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

TAnswer RunMessageBox(const TQuestion& question) {
    QMessageBox box(QtIcon(question.type), question.caption, question.prompt, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Goes through the table rather than the bits of the set. Each caption is set explicitly, so
    // the box shows these texts and not the ones Qt or the platform would choose.
    for (const TQtButton& qtButton : kQtButtons)
        if (question.buttons & qtButton.button)
            box.addButton(qtButton.standard)->setText(qtButton.caption);
    box.setDefaultButton(QtButton(DefaultButton(question.buttons)));
    // Qt reports this button as clicked on Escape or the close box. With mbYesNo that is No, so
    // the answer comes back accepted with mbNo, just as if No had been pressed.
    box.setEscapeButton(box.button(QtButton(EscapeButton(question.buttons))));
    box.exec();
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    TAnswer answer;
    // A click that matches no row leaves the answer unaccepted, and MessageDlg then falls back to
    // EscapeButton.
    for (const TQtButton& qtButton : kQtButtons)
        if (qtButton.standard == clicked) {
            answer.accepted = true;
            answer.button = qtButton.button;
        }
    return answer;
}

// Runs a dialog; takeValue copies the dialog's value into the answer.
template <class TDialog, class TTakeValue>
TAnswer RunDialog(TDialog& dialog, TTakeValue takeValue) {
    TAnswer answer;
    answer.accepted = dialog.exec() == QDialog::Accepted;
    // Runs after a Cancel too, so the answer may carry a value although accepted is false; callers
    // must test accepted first.
    takeValue(answer);
    return answer;
}

// Works for any dialog with a Text() method, which the three value dialogs provide.
template <class TDialog> TAnswer RunValueDialog(TDialog& dialog) {
    return RunDialog(dialog, [&](TAnswer& answer) { answer.text = dialog.Text(); });
}

// Does not use RunDialog because acceptance here also needs at least one selected file; constFirst
// must not be called on an empty list.
TAnswer RunFileDialog(const TQuestion& question) {
    QFileDialog dialog(QApplication::activeWindow(), question.caption, question.file.folder,
                       QtFileFilter(question.file.filter));
    const bool save = question.kind == TQuestionKind::SaveFile;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening demands an existing one.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(question.file.defaultExt);
    // Qt's option is the negative of ours, hence the inversion.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !question.file.overwritePrompt);
    if (!question.file.fileName.isEmpty()) dialog.selectFile(question.file.fileName);
    TAnswer answer;
    answer.accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (answer.accepted) answer.text = dialog.selectedFiles().constFirst();
    return answer;
}

TAnswer RunPrintDialog(const TQuestion& question) {
    // Stands in when the caller gives no printer. It is declared before the dialog, so it outlives
    // the dialog that points to it.
    QPrinter ownPrinter;
    QPrinter* printer = question.printer ? question.printer : &ownPrinter;
    const TPrintOptions& options = question.print;
    QPrintDialog dialog(printer, QApplication::activeWindow());
    QAbstractPrintDialog::PrintDialogOptions flags = dialog.options();
    // Sets or clears just these two options and keeps the others the dialog starts with.
    flags.setFlag(QAbstractPrintDialog::PrintPageRange, options.offerPageRange);
    flags.setFlag(QAbstractPrintDialog::PrintSelection, options.offerSelection);
    dialog.setOptions(flags);
    if (options.offerPageRange) {
        dialog.setMinMax(options.minPage, options.maxPage);
        // The dialog takes its opening page range from the printer, so the range is set there
        // before exec.
        printer->setFromTo(options.fromPage, options.toPage);
    }
    // The dialog writes the choice to the printer, so the answer is read from there and not from
    // the dialog.
    return RunDialog(dialog, [&](TAnswer& answer) {
        answer.print.range = PrintRange(printer->printRange());
        answer.print.fromPage = printer->fromPage();
        answer.print.toPage = printer->toPage();
    });
}

} // namespace

TAnswer TQtPrompter::Ask(const TQuestion& question) {
    switch (question.kind) {
    case TQuestionKind::Message:
        return RunMessageBox(question);
    case TQuestionKind::Input: {
        TInputQueryDialog dialog(question.caption, question.prompt, question.text);
        return RunValueDialog(dialog);
    }
    case TQuestionKind::ListSelect: {
        TListSelectDialog dialog(question.caption, question.prompt, question.items, question.text);
        return RunValueDialog(dialog);
    }
    case TQuestionKind::Memo: {
        TMemoEditDialog dialog(question.controlSize, question.caption, question.prompt,
                               question.text);
        return RunValueDialog(dialog);
    }
    case TQuestionKind::OpenFile:
    case TQuestionKind::SaveFile:
        return RunFileDialog(question);
    case TQuestionKind::Print:
        return RunPrintDialog(question);
    case TQuestionKind::Font: {
        QFontDialog dialog(question.font, QApplication::activeWindow());
        return RunDialog(dialog, [&](TAnswer& answer) { answer.font = dialog.selectedFont(); });
    }
    case TQuestionKind::Color: {
        QColorDialog dialog(question.color, QApplication::activeWindow());
        return RunDialog(dialog, [&](TAnswer& answer) { answer.color = dialog.selectedColor(); });
    }
    case TQuestionKind::Dialog:
        // A question without a dialog is answered like a Cancel.
        if (!question.dialog) break;
        // Nothing to copy: the caller owns the dialog and reads its values itself.
        return RunDialog(*question.dialog, [](TAnswer&) {});
    }
    return {};
}

TPrintRange PrintRange(QPrinter::PrintRange range) {
    switch (range) {
    case QPrinter::Selection:
        return prSelection;
    case QPrinter::PageRange:
        return prPageNums;
    // Ranges without a counterpart in TPrintRange, such as QPrinter::CurrentPage, become
    // prAllPages.
    default:
        break;
    }
    return prAllPages;
}

QPrinter::PrintRange QtPrintRange(TPrintRange range) {
    switch (range) {
    case prSelection:
        return QPrinter::Selection;
    case prPageNums:
        return QPrinter::PageRange;
    case prAllPages:
        break;
    }
    return QPrinter::AllPages;
}

// Example: "Logic Text Files (*.txt)|*.txt|All files (*.*)|*.*" splits into four parts and gives
// "Logic Text Files (*.txt);;All files (*.*)".
QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    // Without a "|" the filter is empty or already in Qt's form.
    if (parts.size() < 2) return filter;
    QStringList entries;
    // Takes the parts in pairs; a last description without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // "Text files (*.txt)" already names its patterns: show them once.
        if (description.endsWith(')') && description.contains('('))
            description = description.left(description.lastIndexOf('(')).trimmed();
        // Qt separates patterns by spaces: "*.txt;*.log" becomes "*.txt *.log".
        const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        entries << (description.isEmpty() ? "(" + patterns + ")"
                                          : description + " (" + patterns + ")");
    }
    return entries.join(";;");
}
