#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The frame of the small value dialogs: a word-wrapped prompt, one value control under it, and
// "OK" (default) and "Cancel" (also Escape) under that, all placed in dialog units of the dialog's
// font (AverageCharSize.h). The dialog has a fixed border and opens centred on the screen.
class TValueDialog : public QDialog {
public:
    QLabel* PromptLabel() const { return prompt_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    int HorzUnits(int n) const;
    int VertUnits(int n) const;

protected:
    TValueDialog(const QString& caption, const QString& prompt, QWidget* parent);

    // Places the value control, of the given size, under the prompt and the buttons under it, and
    // sizes the dialog: 180 units wide, or wider when the value control needs it.
    void PlaceValue(QWidget* value, const QSize& size);

    static constexpr int kValueWidthUnits = 164;

private:
    QSize charSize_;
    QLabel* prompt_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
