#pragma once

#include <QLocale>
#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTextEdit;
class QToolBar;
class QToolButton;
class TParaAttributes;
class TRuler;
class TRulerMarker;
class TTextAttributes;

// Scrivet's only window: the formatting toolbar, the ruler with its three indent markers, the
// rich-text editor and the status bar, with the file, edit and formatting commands. Every
// handler runs through the command runner; every question goes through the Prompter.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Ruler pixels per point of indent, and the margin on each side of the text.
    static constexpr double kRulerScale = 4.0 / 3.0;
    static constexpr int kGutter = 6;
    // The window's size when it first opens, unless its toolbar needs more width.
    static constexpr int kDesignedWidth = 625;
    static constexpr int kDesignedHeight = 460;

    // programFile: the program file the language modules lie beside (by default the running
    // program's); locale: the user's locale, whose language the window switches to at start.
    explicit TMainForm(QWidget* parent = nullptr, const QString& programFile = {},
                       const QLocale& locale = QLocale());
    ~TMainForm() override;

    QString ProgramFile;

    // The program's arguments after its name; FormShow opens the first when it names a file.
    QStringList CommandLine;

    QString DocumentName;
    bool SyncingControls = false;
    int DragOffset = 0;
    bool DraggingMarker = false;

    // Commands.
    QAction* FileNewCmd;
    QAction* FileOpenCmd;
    QAction* FileSaveCmd;
    QAction* FileSaveAsCmd;
    QAction* FilePrintCmd;
    QAction* FileExitCmd;
    QAction* EditUndoCmd;
    QAction* EditCutCmd;
    QAction* EditCopyCmd;
    QAction* EditPasteCmd;
    QAction* EditFontCmd;
    QAction* LanguageEnglish;
    QAction* LanguageFrench;
    QAction* LanguageGerman;
    QAction* HelpAboutCmd;

    // Controls.
    QToolBar* StandardToolBar;
    QComboBox* FontName;
    QLineEdit* FontSize;
    QToolButton* UpDown1Up;
    QToolButton* UpDown1Down;
    QAction* BoldButton;
    QAction* ItalicButton;
    QAction* UnderlineButton;
    QActionGroup* AlignGroup;
    QAction* LeftAlign;
    QAction* CenterAlign;
    QAction* RightAlign;
    QAction* BulletsButton;
    TRuler* Ruler;
    QTextEdit* Editor;
    QLabel* StatusPanels[3];

    static constexpr int kUpDownMin = 0;
    static constexpr int kUpDownMax = 100;

    TTextAttributes ActiveTextAttributes();
    TParaAttributes Paragraph();

    // Handlers.
    void FormShow();
    void FileNew();
    void FileOpen();
    void FileSave();
    void FileSaveAs();
    void FilePrint();
    void FileExit();
    void EditUndo();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void SelectFont();
    void SelectionChange();
    void RichEditChange();
    void ActionList2Update();
    void BoldButtonClick();
    void ItalicButtonClick();
    void UnderlineButtonClick();
    void AlignButtonClick(QAction* button);
    void BulletsButtonClick();
    void FontNameChange(int itemIndex);
    void FontSizeChange();
    // One step of UpDown1: +1 or -1, within its range, written into FontSize.
    void UpDown1Click(int step);
    void RulerItemMouseDown(TRulerMarker& marker, int x);
    void RulerItemMouseMove(TRulerMarker& marker, int x);
    void FirstIndMouseUp();
    void LeftIndMouseUp();
    void RightIndMouseUp();
    void ShowHint(const QString& hint);
    void FilesDropped(const QStringList& paths);
    void HelpAbout();
    // Installs the language module of the item's locale and re-reads the window from it; does
    // nothing, silently, when there is no module for it.
    void SwitchLanguage(QAction* item);

    void FillFontList();
    void ShowDocumentName(const QString& name);
    // Asks about unsaved changes; stops the calling command (EAbort) unless it may go on.
    void ConfirmDiscard();
    void BuildRuler();
    void ApplyEditMargins();
    void OpenDocument(const QString& path);
    void ShowCaretPosition();
    void ShowModifiedState(bool modified);
    bool IsUntitled() const;
    // Where printing goes when the system has no printer: a PDF beside the document.
    QString PdfOutputPath() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void ConnectEditor();
    void SaveTo(const QString& path);
    QString ProgramFolder() const;
    // The check marks of the language items: only the language last switched to.
    void ShowLanguageChecks();
    QAction* checkedLanguage_ = nullptr;
    // The values last shown, so that caret moves leave unchanged controls alone.
    QString shownFontName_;
    QString shownCaretPosition_;
    bool shown_ = false;
};
