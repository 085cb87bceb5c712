#pragma once

#include "TComponent.h"
#include "TMObjectInspector.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QStringListModel;
class QTabBar;
class QTableWidget;
class QTimer;
class QToolButton;
class TCollection;
class TInspectorLink;

// The runtime object inspector: lists every object of the live diagram, shows the published
// properties (or event handlers) of the one selected, and changes them through their setters
// while the diagram runs. It steps into sub-objects and collections, inserts and deletes
// collection items, deletes objects, changes their stacking order and saves the listing.
//
// The window never keeps a bare pointer it cannot vouch for: it links with the root and with the
// selected object, so it hears when either goes away and shows the root instead, and it reaches
// a sub-object by walking the steps from the selected object again each time it needs it.
class TLogicOIForm : public QWidget {
    Q_OBJECT
public:
    // root gives the object whose owned components are offered; it is asked again on every
    // showing, since a new diagram brings a new one.
    explicit TLogicOIForm(std::function<TComponent*()> root, QWidget* parent = nullptr);
    ~TLogicOIForm() override;

    // Says why an object may not be deleted here (empty text: it may). The root itself never may.
    void SetDeletionGuard(std::function<QString(const TComponent*)> guard);

    // Handlers, named after the controls and events they serve.
    void FormShow();
    void FormChange();
    void ObjectChange();
    void cmInsert();
    void cmDelete();
    void cmFront();
    void cmBack();
    void cmRefresh();
    void cmClose();
    void cmAbout();
    void cmSave();
    void cmTop();
    void cmPreview();
    void cmStretch();
    void pmAutoRefreshClick();
    void cmInspectObject();
    void AutoRefreshTimerTimer();

    // What the window shows, for the tests and the benchmark.
    QComboBox* FormsList() const { return cbForms_; }
    QComboBox* ObjectsList() const { return cbObjects_; }
    QTableWidget* Grid() const { return sg_; }
    QTabBar* Tabs() const { return pc_; }
    QWidget* HeaderBar() const { return hb_; }
    QMenu* MainPopup() const { return pmMain_; }
    QTimer* RefreshTimer() const { return timer_; }
    QToolButton* Button(const QString& hint) const;
    QAction* MenuItem(const QString& caption) const;
    QWidget* ActiveEditor() const { return editing_ ? activeEditor_ : nullptr; }
    QString CellText(int row, int column) const;
    QString StatusText(int panel) const;
    QString HeaderText() const;
    const QString& Path() const { return path_; }
    bool SteppedIn() const { return steppedIn_; }
    bool CollectionMode() const { return collectionMode_; }
    int EditingRow() const { return editingRow_; }
    // The object the grid shows, reached afresh from the selected one; none when it is gone.
    TPersistent* CurrentObject() const;
    // Selects the objects list's entry with this text, as a user picking it does.
    bool SelectObject(const QString& entryText);
    // Moves the grid's selection to a row, as a click does (opening its editor).
    void SelectRow(int row);
    // Commits the open in-place editor; false when its text could not be converted.
    bool CommitEditor();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // One step from the selected object to the current one: a property, or a collection item.
    struct TStep {
        QString property;
        int item = -1;
    };
    struct TEntry {
        QString text;
        TComponent* object = nullptr;
        QStringList names; // the owners' names from the root down, then the object's own
    };

    void CreateControls();
    void CreateMenus();
    void SelectRoot();
    void FillObjects();
    void AddOwned(TComponent* owner, QStringList names);
    TComponent* LiveEntryObject(int index) const;
    void TabChange();
    void FillGrid(TPersistent* object, TPropKinds kinds);
    void ListCollection(TCollection* collection);
    void SetRows(int count);
    void SetRow(int row, const QString& name, const QString& type, const QString& value,
                const QString& info);
    void ShowHeader(const QString& className);
    void SetStatus(int panel, const QString& text);
    void ShowCount(int count);
    void UpdateCommands();
    void SelectCell(int row);
    void OpenEditor(int row);
    void PlaceEditor();
    void HideEditor();
    void RowHint(int row);
    void ColorEdit();
    void OIException(const QString& message);
    void ComponentRemoved(TComponent* component);
    void Forget();
    QString NamePart() const;
    int CurrentRow() const;
    QStringList ComponentNames(const TPropInfo& prop) const;
    TComponent* SelectedComponent() const;

    std::function<TComponent*()> rootProvider_;
    std::function<QString(const TComponent*)> deletionGuard_;
    std::unique_ptr<TInspectorLink, TComponentDeleter> link_;
    TMObjectInspector oi_;

    TComponent* root_ = nullptr;
    TComponent* base_ = nullptr; // the selected object; linked
    std::vector<TStep> steps_;
    std::vector<TEntry> entries_;
    QString path_;
    QString propertyName_;
    QStringList valueLines_;
    bool previewOn_ = false;
    bool stretch_ = false;
    bool modified_ = false;
    bool editing_ = false;
    bool steppedIn_ = false;
    bool collectionMode_ = false;
    bool stayOnTop_ = false;
    bool autoRefresh_ = false;
    bool resetPending_ = false;
    bool reshowing_ = false;
    int editingRow_ = -1;
    int lastTab_ = 0;

    QComboBox* cbForms_ = nullptr;
    QComboBox* cbObjects_ = nullptr;
    QStringListModel* objectsModel_ = nullptr;
    QList<QToolButton*> buttons_;
    QWidget* hb_ = nullptr;
    QLabel* hbPanels_[3] = {};
    QTabBar* pc_ = nullptr;
    QTableWidget* sg_ = nullptr;
    QPlainTextEdit* m_ = nullptr;
    QListWidget* clb_ = nullptr;
    QLineEdit* e_ = nullptr;
    QComboBox* cb_ = nullptr;
    QKeySequenceEdit* hk_ = nullptr;
    QWidget* activeEditor_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QGroupBox* imageGroup_ = nullptr;
    QLabel* image_ = nullptr;
    QStatusBar* status_ = nullptr;
    QLabel* statusPanels_[5] = {};
    QMenu* pmMain_ = nullptr;
    QMenu* pmImage_ = nullptr;
    QTimer* timer_ = nullptr;
};
