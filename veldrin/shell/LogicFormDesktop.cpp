// The desktop session of the diagram window: a file opened by name (the command line, the recent
// files), the recent files and the window's place kept in the user's settings, the changed mark
// in the title, and the changed diagram kept in the user's data folder so that no work is lost
// when the program ends: Exit and the close box still never ask.
#include "CommandRunner.h"
#include "DesktopSession.h"
#include "DiagramChanges.h"
#include "TComponentStreamer.h"
#include "TDiagramHistory.h"
#include "THelpText.h"
#include "TLogicForm.h"
#include "TPageControl.h"
#include "TPrompter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QUndoStack>

namespace {

const char kCaption[] = "Veldrin Executive";
// How often a changed diagram is kept while it stays changed.
constexpr int kKeepInterval = 60 * 1000;

// Tells the window after every click, double click, key and drop on a widget anywhere in the
// program: the moments a design edit (a drag, a context menu command, a value editor, the
// inspector) has just ended.
class TEditWatcher : public QObject {
public:
    TEditWatcher(std::function<void(QWidget*)> edited, QObject* parent)
        : QObject(parent), edited_(std::move(edited)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyRelease:
        case QEvent::Drop:
            if (watched->isWidgetType()) edited_(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void(QWidget*)> edited_;
};

} // namespace

void TLogicForm::CreateDesktopSession() {
    AddAction("FileRecover", "File", "Reco&ver unsaved diagram",
              "Recover|Open the diagram whose unsaved changes were kept", QKeySequence(),
              TActionPicture::None, &TLogicForm::FileRecoverExecute);
    recentFilesMenu_ = new QMenu("Recent &files", this);
    for (int i = 0; i < DesktopSession::kRecentFileCount; ++i) {
        QAction* item = recentFilesMenu_->addAction(QString());
        connect(item, &QAction::triggered, this,
                Guarded([this, item] { OpenRecentFile(item->data().toString()); }));
    }
    QMenu* file = MainMenu(0);
    QAction* exit = Action("FileExit1");
    file->insertMenu(exit, recentFilesMenu_);
    file->insertAction(exit, Action("FileRecover"));
    file->insertSeparator(exit);

    checkTimer_ = new QTimer(this);
    checkTimer_->setSingleShot(true);
    checkTimer_->setInterval(0);
    // The click or key that undid or redid a step needs no look: the history knows the diagram.
    connect(checkTimer_, &QTimer::timeout, this, Guarded([this] {
                if (!history_->TakeCurrent()) CheckModified();
            }));
    keepTimer_ = new QTimer(this);
    keepTimer_->setObjectName("KeepTimer");
    keepTimer_->setInterval(kKeepInterval);
    connect(keepTimer_, &QTimer::timeout, this, Guarded([this] { KeepUnsavedDiagram(); }));
    // Every placement and sheet command, and whatever the mouse and keys do in Design mode, may
    // have changed the diagram: the window looks once the event has been handled.
    // Typing in the help window is no design edit: it is left out.
    const auto scheduleCheck = [this](QWidget* widget) {
        if (LogicMode == lmDesign && !checkTimer_->isActive() && widget->window() != HelpText)
            checkTimer_->start();
    };
    qApp->installEventFilter(new TEditWatcher(scheduleCheck, this));
    for (const QString& name : ActionNames()) {
        const QString category = Action(name)->property("veldrinCategory").toString();
        if (category == "Logic" || category == "Sheet")
            connect(Action(name), &QAction::triggered, checkTimer_,
                    [this] { checkTimer_->start(); });
        // A sheet command's step is named after the command.
        if (category == "Sheet")
            connect(Action(name), &QAction::triggered, this, [this, name] {
                QString caption = Action(name)->text().remove('&');
                if (caption.endsWith("...")) caption.chop(3);
                history_->NameNextStep(caption);
            });
    }

    const QByteArray geometry = DesktopSession::WindowGeometry();
    if (!geometry.isEmpty()) restoreGeometry(geometry);
    UpdateRecentFilesMenu();
    UpdateDesktopActions();
}

void TLogicForm::StartDesktopSession() {
    MarkUnchanged();
    const int kept = int(DesktopSession::KeptDiagrams(recoveryPath_).size());
    if (kept == 1)
        SetStatusPanelText(0, "Unsaved work was kept: File > Recover unsaved diagram opens it.");
    else if (kept > 1)
        SetStatusPanelText(0, QString("Unsaved work was kept (%1 diagrams): File > Recover unsaved "
                                      "diagram opens the newest.")
                                  .arg(kept));
    UpdateDesktopActions();
}

void TLogicForm::EndDesktopSession() {
    DesktopSession::SetWindowGeometry(saveGeometry());
    keepTimer_->stop();
    TStreamObject picture = PictureOfDiagram();
    CheckModified(&picture);
    if (!modified_) {
        ForgetOwnRecovery(); // saved, or thrown away by New: nothing to keep
        return;
    }
    // The window is going: the status bar would not be seen, so a failure is shown in a box.
    if (!KeepCheckedDiagram(&picture)) Prompter().MessageDlg(StatusPanelText(0), mtError, mbOK);
}

bool TLogicForm::SetAsideChangedDiagram() {
    // Open never asks, by the window's rule: a changed diagram it replaces stays kept for Recover.
    TStreamObject picture = PictureOfDiagram();
    CheckModified(&picture);
    if (!modified_ || !KeepCheckedDiagram(&picture)) return false;
    // No longer this session's: offered by Recover like the work of an earlier session.
    recoveryPath_.clear();
    recoveryLock_.reset();
    keptDigest_ = 0;
    return true;
}

void TLogicForm::SaySetAside() {
    SetStatusPanelText(0, "The changed diagram was kept: File > Recover unsaved diagram opens it.");
}

void TLogicForm::OpenFile(const QString& path) {
    const bool setAside = SetAsideChangedDiagram();
    const QFileInfo info(path);
    FileName = info.isRelative() ? info.absoluteFilePath() : path;
    OpenDialogFolder = info.absolutePath();
    SetStatusPanelText(1, info.fileName());
    if (ReadDiagram()) AddRecentFile(FileName);
    MarkUnchanged();
    UpdateDesktopActions();
    if (setAside) SaySetAside(); // after the read, whose elements report into the status bar
}

void TLogicForm::OpenRecentFile(const QString& path) {
    if (path.isEmpty()) return;
    if (!QFileInfo(path).isFile()) {
        DesktopSession::SetRecentFiles(DesktopSession::WithoutRecentFile(RecentFiles(), path));
        UpdateRecentFilesMenu();
        UpdateDesktopActions();
        SetStatusPanelText(0, QString("\"%1\" no longer exists: it was taken off the recent files.")
                                  .arg(QFileInfo(path).fileName()));
        return;
    }
    OpenFile(path);
}

QStringList TLogicForm::RecentFiles() const {
    return DesktopSession::RecentFiles();
}

void TLogicForm::AddRecentFile(const QString& path) {
    DesktopSession::SetRecentFiles(DesktopSession::WithRecentFile(RecentFiles(), path));
    UpdateRecentFilesMenu();
    UpdateDesktopActions();
}

void TLogicForm::UpdateRecentFilesMenu() {
    const QStringList list = RecentFiles();
    const QList<QAction*> items = recentFilesMenu_->actions();
    for (int i = 0; i < items.size(); ++i) {
        const QString path = list.value(i);
        QString shown = QDir::toNativeSeparators(path);
        items[i]->setText(QString("&%1 %2").arg(i + 1).arg(shown.replace("&", "&&")));
        items[i]->setData(path);
        items[i]->setStatusTip(QDir::toNativeSeparators(path));
        items[i]->setVisible(!path.isEmpty());
    }
}

void TLogicForm::UpdateDesktopActions() {
    if (!recentFilesMenu_) return;
    const bool design = LogicMode == lmDesign;
    recentFilesMenu_->menuAction()->setEnabled(design && !RecentFiles().isEmpty());
    Action("FileRecover")
        ->setEnabled(design && !DesktopSession::KeptDiagrams(recoveryPath_).isEmpty());
}

TStreamObject TLogicForm::PictureOfDiagram() const {
    return PageControl1 ? TComponentStreamer::WriteTree(PageControl1) : TStreamObject();
}

// One look at the diagram serves both the undo history (a difference is a step) and the changed
// mark (the digest of the design against the one saved).
void TLogicForm::CheckModified(TStreamObject* picture) {
    if (!PageControl1) return;
    if (history_->Root() != PageControl1)
        history_->Reset(PageControl1);
    else
        history_->Record(picture);
    currentDigest_ = history_->Digest();
    SetModified(!savedDigestKnown_ || currentDigest_ != savedDigest_);
}

void TLogicForm::MarkUnchanged() {
    history_->Reset(PageControl1);
    savedDigest_ = history_->Digest();
    savedDigestKnown_ = true;
    SetModified(false);
}

void TLogicForm::MarkSaved() {
    CheckModified();
    history_->Stack()->setClean();
    savedDigest_ = currentDigest_;
    savedDigestKnown_ = true;
    SetModified(false);
}

void TLogicForm::SetModified(bool modified) {
    if (modified && !keepTimer_->isActive()) keepTimer_->start();
    if (!modified) keepTimer_->stop();
    if (modified == modified_) return;
    modified_ = modified;
    setWindowTitle(modified ? QString("*") + kCaption : QString(kCaption));
}

bool TLogicForm::KeepUnsavedDiagram() {
    TStreamObject picture = PictureOfDiagram();
    CheckModified(&picture);
    return KeepCheckedDiagram(&picture);
}

bool TLogicForm::KeepCheckedDiagram(const TStreamObject* picture) {
    if (!modified_) return true;
    const std::size_t digest = currentDigest_;
    if (!recoveryPath_.isEmpty() && digest == keptDigest_ && QFileInfo(recoveryPath_).isFile())
        return true; // kept as it stands
    if (recoveryPath_.isEmpty()) {
        recoveryPath_ = DesktopSession::NewRecoveryPath();
        recoveryLock_ = DesktopSession::LockRecovery(recoveryPath_);
    }
    try {
        DesktopSession::WriteRecovery(recoveryPath_, DiagramChanges::DiagramText(*picture),
                                      FileName);
    } catch (const std::exception& e) {
        SetStatusPanelText(0, "Unsaved work could not be kept: " + QString::fromUtf8(e.what()));
        return false;
    }
    keptDigest_ = digest;
    return true;
}

void TLogicForm::ForgetOwnRecovery() {
    if (!recoveryPath_.isEmpty()) DesktopSession::RemoveRecovery(recoveryPath_);
    recoveryPath_.clear();
    recoveryLock_.reset();
    keptDigest_ = 0;
    UpdateDesktopActions();
}

void TLogicForm::FileRecoverExecute() {
    const QStringList kept = DesktopSession::KeptDiagrams(recoveryPath_);
    if (kept.isEmpty()) {
        SetStatusPanelText(0, "No unsaved diagram was kept.");
        UpdateDesktopActions();
        return;
    }
    const QString path = kept.last();
    const QString name = DesktopSession::RecoveredFileName(path);
    const bool setAside = SetAsideChangedDiagram();
    FileName = path;
    const bool read = ReadDiagram();
    if (setAside) SaySetAside();
    if (!read) { // the error box was shown and the diagram is a fresh one
        MarkUnchanged();
        UpdateDesktopActions();
        return;
    }
    // Under its old name, changed: Save writes it there (or asks for a name when it had none).
    FileName = name;
    SetStatusPanelText(1, QFileInfo(name).fileName());
    savedDigestKnown_ = false;
    SetModified(true);
    // This session keeps it from now on; the copy of the earlier session goes once that is done.
    if (KeepUnsavedDiagram()) DesktopSession::RemoveRecovery(path);
    UpdateDesktopActions();
}
