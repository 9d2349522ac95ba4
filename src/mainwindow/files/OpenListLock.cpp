#include "mainwindow/files/OpenListLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {
QString canonical(const QString& path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QFileInfo(path).absoluteFilePath() : resolved;
}
} // namespace

OpenListLock::OpenListLock(QString settingsDir) : dir_(std::move(settingsDir)) {}

OpenListLock::~OpenListLock() = default;

QString OpenListLock::lockFileOf(const QString& listPath) const
{
    const QByteArray hash = QCryptographicHash::hash(canonical(listPath).toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(dir_).filePath(QStringLiteral("open-list-") + QString::fromLatin1(hash.left(16))
                               + QStringLiteral(".lock"));
}

bool OpenListLock::take(const QString& listPath)
{
    drop();
    takenPath_ = canonical(listPath);
    if (held_ && takenPath_ == heldPath_) {
        takingHeld_ = true; // open here already
        return true;
    }
    auto lock = std::make_unique<QLockFile>(lockFileOf(takenPath_));
    lock->setStaleLockTime(0); // held as long as the editor runs; a dead editor's mark is stale at once
    if (lock->tryLock(0)) {
        taken_ = std::move(lock);
        return true;
    }
    // A folder that cannot be written makes no mark, and there is nothing to warn about.
    return lock->error() != QLockFile::LockFailedError;
}

void OpenListLock::keep()
{
    if (!takingHeld_) {
        held_ = std::move(taken_);
        heldPath_ = held_ ? takenPath_ : QString();
    }
    drop();
}

void OpenListLock::drop()
{
    taken_.reset();
    takenPath_.clear();
    takingHeld_ = false;
}

void OpenListLock::release()
{
    drop();
    held_.reset();
    heldPath_.clear();
}
