/*
 * Keeps the recent list and the window geometry in QSettings, and unsaved diagrams as files in one
 * folder, so no state is held in memory between calls. A kept diagram's three files share one
 * stem, and its ".txt" path is the handle passed around. A session takes a path from
 * NewRecoveryPath, locks it with LockRecovery and then saves with WriteRecovery; the lock has to
 * come first and stay alive, or another running program would list the diagram as left over.
 * KeptDiagrams finds what ended sessions left, RecoveredFileName gives its former name and
 * RemoveRecovery clears it.
 */
#include "DesktopSession.h"

#include "DiagramFile.h"
#include "EError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const char kRecentFilesKey[] = "RecentFiles";
const char kGeometryKey[] = "MainWindow/Geometry";

// "<session>.name" beside "<session>.txt".
QString NamePath(const QString& path) {
    // The last four characters are cut unseen, so path must end in ".txt": "a/s.txt" gives
    // "a/s.name".
    QString name = path;
    name.chop(4);
    return name + ".name";
}

// "<session>.lock" beside "<session>.txt" while its session runs.
QString LockPath(const QString& path) {
    QString name = path;
    name.chop(4);
    return name + ".lock";
}

// Relative paths are resolved against the current folder, but symbolic links are not followed, so
// a link and its target count as two files.
bool SameFile(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
} // namespace

namespace DesktopSession {

QStringList WithRecentFile(const QStringList& list, const QString& path) {
    QStringList result{path};
    // The size is tested before each append and path already takes one place: a full list of 8
    // without path keeps its first 7 entries.
    for (const QString& entry : list)
        if (!SameFile(entry, path) && result.size() < kRecentFileCount) result << entry;
    return result;
}

QStringList WithoutRecentFile(const QStringList& list, const QString& path) {
    QStringList result;
    for (const QString& entry : list)
        if (!SameFile(entry, path)) result << entry;
    return result;
}

QStringList RecentFiles() {
    QStringList list = QSettings().value(kRecentFilesKey).toStringList();
    // Blank entries go before the cut, so that they use up none of the places.
    list.removeAll(QString());
    return list.mid(0, kRecentFileCount);
}

void SetRecentFiles(const QStringList& list) {
    QSettings().setValue(kRecentFilesKey, list);
}

QByteArray WindowGeometry() {
    return QSettings().value(kGeometryKey).toByteArray();
}

void SetWindowGeometry(const QByteArray& geometry) {
    QSettings().setValue(kGeometryKey, geometry);
}

QString RecoveryFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty location is passed on as empty; joined with "unsaved" it would name a folder under
    // the current one.
    return data.isEmpty() ? QString() : QDir(data).filePath("unsaved");
}

QString NewRecoveryPath() {
    // Fixed-width UTC fields from year to millisecond make name order the order of time, which
    // KeptDiagrams relies on when it sorts by name. The process id separates two programs that ask
    // in the same millisecond.
    const QString session = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz") + "-" +
                            QString::number(QCoreApplication::applicationPid());
    return QDir(RecoveryFolder()).filePath(session + ".txt");
}

std::unique_ptr<QLockFile> LockRecovery(const QString& path) {
    // The lock file is created in this folder, which may not exist before the first save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(LockPath(path));
    // With 0, age alone does not make the lock stale, so a session may stay open for days and keep
    // it.
    lock->setStaleLockTime(0);
    lock->tryLock(0);
    return lock;
}

QStringList KeptDiagrams(const QString& except) {
    const QString folder = RecoveryFolder();
    if (folder.isEmpty()) return {};
    QStringList kept;
    for (const QFileInfo& info : QDir(folder).entryInfoList({"*.txt"}, QDir::Files, QDir::Name))
        if (except.isEmpty() || info.absoluteFilePath() != QFileInfo(except).absoluteFilePath()) {
            // A lock another running session holds; one left by a program that ended is stale
            // and taken away.
            // Stale only when its program has ended, however old it is.
            QLockFile lock(LockPath(info.absoluteFilePath()));
            lock.setStaleLockTime(0);
            // The lock taken here is released when it goes out of scope at the end of the round,
            // so listing a diagram does not claim it.
            if (lock.tryLock(0)) kept << info.absoluteFilePath();
        }
    return kept;
}

void WriteRecovery(const QString& path, const QByteArray& diagramText, const QString& fileName) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw EError(QString("Cannot create folder \"%1\"").arg(QDir::toNativeSeparators(folder)));
    // The diagram first: it is the work; its name only says where it came from.
    DiagramFile::WriteFile(path, diagramText);
    DiagramFile::WriteFile(NamePath(path), fileName.toUtf8());
}

QString RecoveredFileName(const QString& path) {
    QFile file(NamePath(path));
    if (!file.open(QIODevice::ReadOnly)) return "Untitled.txt";
    const QString name = QString::fromUtf8(file.readAll());
    return name.isEmpty() ? QString("Untitled.txt") : name;
}

bool RemoveRecovery(const QString& path) {
    QFile::remove(NamePath(path));
    QFile::remove(path);
    // Judged by what is left on disk, so a diagram that had no name file, or was already gone,
    // counts as removed.
    return !QFileInfo::exists(path) && !QFileInfo::exists(NamePath(path));
}

} // namespace DesktopSession
