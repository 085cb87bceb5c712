#pragma once

#include "TActionPictures.h"
#include "TComponent.h"
#include "TDiagramServices.h"

#include <QHash>
#include <QLockFile>
#include <QMainWindow>
#include <QPointer>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "TLogicTitle.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TgcMultiPolyline.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QTimer;
class QToolButton;
class TAboutBox;
class THelpText;
class TLogicTitle;
class TPageControl;
class TPanel;
class TPopupMenu;
class TScrollBox;
class TStreamObject;
class TControl;
class TgcMultiPolyline;
class TLogicLine;
class TLogicOIForm;
class TSheetSelection;
class TDiagramHistory;
class TSheetZoom;

// The diagram window: actions, menus, toolbar, status bar and the page control that owns the
// whole diagram. It is also the component "LogicForm" that diagram files refer to
// ("LogicForm.PopupMenu1").
class TLogicForm : public QMainWindow, public TComponent {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicForm)
public:
    // The file name of a diagram that was never saved; Save asks for a name instead.
    static constexpr char kUntitledFileName[] = "Untitled.txt";

    explicit TLogicForm(QWidget* parent = nullptr);
    ~TLogicForm() override;

    // State of the window.
    QString FileName;
    TLogicMode LogicMode = lmDesign;
    TPageControl* PageControl1 = nullptr;
    // Guarded: a sheet or title freed by any command (or the inspector) leaves none behind.
    QPointer<TLogicTitle> LogicCounter;
    QPointer<TScrollBox> CurrentScrollBox;
    QPointer<TPanel> CurrentLogicPanel;
    QPointer<TgcMultiPolyline> CurrentMultiPolyline;
    TPopupMenu* PopupMenu1 = nullptr;
    // The windows the program makes beside this one at start: the About box and the help window.
    QPointer<TAboutBox> AboutBox;
    QPointer<THelpText> HelpText;
    // The object inspector, made on its first opening.
    QPointer<TLogicOIForm> LogicOIForm;
    // The elements selected on the active sheet in Design mode.
    TSheetSelection* Selection() const { return selection_; }
    // The undo history of the diagram's design edits.
    TDiagramHistory* History() const;
    // The zoom of the active sheet (View menu, Ctrl+wheel); status panel kZoomPanel shows it.
    TSheetZoom* Zoom() const { return zoom_; }
    static constexpr int kZoomPanel = 2;

    QAction* Action(const QString& name) const;
    QStringList ActionNames() const;
    // The hint an action was given ("short|long"); the status bar shows the long part.
    static QString ActionHint(const QAction* action);
    QToolButton* ToolButton(const QString& actionName) const;
    QMenu* MainMenu(int index) const;
    QString StatusPanelText(int panel) const;
    void SetStatusPanelText(int panel, const QString& text);

    QString NextComponentName(const QString& base);
    void CreateDiagramTitle();
    void ResetSheets();
    void SheetNewExecute();
    void PageControl1Change();
    void FileLogicModeExecute();
    void SetLogicMode(TLogicMode mode);
    void FormCreate();
    void FormShow();
    void FileExit1Execute();
    void HelpAboutExecute();
    void HelpShowExecute();
    void HelpInspectObjectsExecute();

    // View commands: the active sheet's zoom.
    void ViewZoomInExecute();
    void ViewZoomOutExecute();
    void ViewZoomActualExecute();
    void ViewZoomFitExecute();

    // Placement.
    void LogicAddInputExecute();
    void LogicAddPushBtnExecute();
    void LogicAddNotExecute();
    void LogicAddOneShotExecute();
    void LogicAddDelayExecute();
    void LogicAddSetResetExecute();
    void LogicAddAndExecute();
    void LogicAddOrExecute();
    void LogicAddAnyMExecute();
    void LogicAddConnSinkExecute();
    void LogicAddConnSourceExecute();
    void LogicAddMemoExecute();
    void LogicAddLineExecute();

    // Sheet commands.
    void SheetRenameExecute();
    void SheetDeleteExecute();
    void SheetEditCaptionExecute();

    // Diagram files.
    void FileNewExecute();
    void FileOpen1Execute();
    void FileSave1Execute();
    void FileSaveAs1Execute();
    void WriteDiagram();
    // True when the file was read; false after the error box and the fresh diagram.
    bool ReadDiagram();
    void RecoverAfterFailedOpen();
    void RestoreTitle();

    // Edit commands (LogicFormEdit.cpp).
    void EditUndoExecute();
    void EditRedoExecute();
    void EditCutExecute();
    void EditCopyExecute();
    void EditPasteExecute();
    void EditSelectAllExecute();

    // Printing, resizing and exporting sheets.
    void FilePrintExecute();
    void SheetResizeExecute();
    void FileExportExecute();

    // The desktop session (LogicFormDesktop.cpp): a file opened by name (the command line, the
    // recent files), the recent files, the window's place, the changed mark and the kept
    // unsaved diagrams.
    // What Open does once the file is chosen: its messages, and a fresh diagram on failure.
    void OpenFile(const QString& path);
    void OpenRecentFile(const QString& path);
    QStringList RecentFiles() const;
    QMenu* RecentFilesMenu() const { return recentFilesMenu_; }
    // Whether the diagram differs from the one last opened or saved (the title's asterisk). The
    // window looks after every command, click and key in Design mode, every minute and at exit.
    bool Modified() const { return modified_; }
    // picture: the diagram just written by PictureOfDiagram, looked at instead of writing it
    // again.
    void CheckModified(TStreamObject* picture = nullptr);
    // Keeps the diagram (when changed) in the user's data folder as this session's recovery
    // file; false, with a status bar message, when it cannot be written.
    bool KeepUnsavedDiagram();
    // This session's recovery file; empty until the diagram was first kept.
    QString RecoveryPath() const { return recoveryPath_; }
    void FileRecoverExecute();

    // Replaces the page control by a new, empty one named "PageControl1", with a font of its own
    // or the window's.
    void CreatePageControl(bool ownFont);
    // Folders the file dialogs start in.
    QString OpenDialogFolder;
    QString SaveDialogFolder;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    QAction* AddAction(const QString& name, const QString& category, const QString& caption,
                       const QString& hint, const QKeySequence& shortcut, TActionPicture picture,
                       void (TLogicForm::*handler)());
    void ConnectPageControl();
    QPoint SnappedScrollPosition() const;
    // Creates an element of the class on the active sheet, names it, lets setUp set its
    // properties, places it in from the visible corner and, when asked, gives it a line stub on
    // its output.
    TControl* AddElement(const TClassInfo& elementClass, const QString& baseName, bool outputLine,
                         const std::function<void(TControl*)>& setUp = {});
    TLogicLine* AddLogicLine();
    void LayoutPageControl();
    // Makes the sheet at index active, as a click on its tab does.
    void ShowSheet(int index);

    void CreateDesktopSession();
    void StartDesktopSession();
    void EndDesktopSession();
    void MarkUnchanged();
    // Saved: the undo history stays, its clean state is here.
    void MarkSaved();
    void CreateEditHistory();
    void UpdateEditActions();
    void SetModified(bool modified);
    void AddRecentFile(const QString& path);
    void UpdateRecentFilesMenu();
    void UpdateDesktopActions();
    void ForgetOwnRecovery();
    // The diagram as its file holds it, written once for both the check and the copy kept.
    TStreamObject PictureOfDiagram() const;
    // KeepUnsavedDiagram right after CheckModified with the same picture.
    bool KeepCheckedDiagram(const TStreamObject* picture);
    bool SetAsideChangedDiagram();
    void SaySetAside();
    bool modified_ = false;
    std::size_t currentDigest_ = 0;
    bool savedDigestKnown_ = false;
    std::size_t savedDigest_ = 0;
    std::size_t keptDigest_ = 0;
    QString recoveryPath_;
    std::unique_ptr<QLockFile> recoveryLock_;
    QMenu* recentFilesMenu_ = nullptr;
    QTimer* keepTimer_ = nullptr;
    QTimer* checkTimer_ = nullptr;

    // Names new objects while the diagram has no title: past every number in use.
    int fallbackCount_ = 0;
    QHash<QString, QAction*> actions_;
    QStringList actionOrder_;
    QList<QMenu*> menus_;
    QToolBar* toolBar_ = nullptr;
    QLabel* panels_[3] = {nullptr, nullptr, nullptr};
    QWidget* clientArea_ = nullptr;
    TSheetSelection* selection_ = nullptr;
    TDiagramHistory* history_ = nullptr;
    TSheetZoom* zoom_ = nullptr;
    bool shown_ = false;
    // What the diagram's objects ask of this window, installed while the window lives.
    std::optional<TDiagramServicesScope> services_;
};
