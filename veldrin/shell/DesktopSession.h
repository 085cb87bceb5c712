#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

// What the diagram window keeps between sessions: the recent files and the window's place in the
// user's settings (QSettings), the unsaved diagram in the user's data folder
// (QStandardPaths::AppDataLocation). Tests enable QStandardPaths' test mode and point QSettings
// at a folder of their own first.
namespace DesktopSession {

// How many diagrams the recent list holds.
inline constexpr int kRecentFileCount = 8;

// The list with path first, once (an earlier entry for the same file goes), at most
// kRecentFileCount long.
QStringList WithRecentFile(const QStringList& list, const QString& path);
// The list without path.
QStringList WithoutRecentFile(const QStringList& list, const QString& path);
QStringList RecentFiles();
void SetRecentFiles(const QStringList& list);

// The window's saved geometry (QWidget::saveGeometry), empty when none was saved.
QByteArray WindowGeometry();
void SetWindowGeometry(const QByteArray& geometry);

// The unsaved diagrams kept in the user's data folder, one per session that had changes: the
// diagram as a text file "<session>.txt" and, beside it, "<session>.name" with the name the
// diagram had.
QString RecoveryFolder();
// A new path for this session's kept diagram: the time and the process make it unique.
QString NewRecoveryPath();
// Marks path as the kept diagram of a running session, for as long as the lock lives, so that
// another Veldrin running at the same time does not offer it as kept work.
std::unique_ptr<QLockFile> LockRecovery(const QString& path);
// The kept diagrams, oldest first, without except and without those of running sessions.
QStringList KeptDiagrams(const QString& except = {});
// Writes the diagram text to path and its name beside it, each whole or not at all (QSaveFile).
// Raises "Cannot create file "%s". %s" or "Cannot create folder "%s"" on failure.
void WriteRecovery(const QString& path, const QByteArray& diagramText, const QString& fileName);
// The name the diagram kept at path had; "Untitled.txt" when it had none or its name is gone.
QString RecoveredFileName(const QString& path);
// Removes a kept diagram and its name; true when neither is left.
bool RemoveRecovery(const QString& path);

} // namespace DesktopSession
