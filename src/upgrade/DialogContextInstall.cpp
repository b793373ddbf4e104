// The dialog context's package checks and installation: the hash cache, both verifications, the
// install thread with its installing dialog, and the outcome's hint.

#include "ConfigurationManager.h"
#include "DialogContext.h"
#include "DoDpkgThread.h"
#include "QuitHintDialog.h"
#include "UILogImpl.h"
#include "UpgradeDialog.h"
#include "UpgradePackage.h"
#include "UpgradeState.h"
#include "UpgradingDialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>

QString DialogContext::_getFileSha256(const QString &path) const
{
    return UpgradePackage::fileSha256(path);
}

DialogContext::CachedHash DialogContext::_stamp(const QString &path)
{
    const QFileInfo info(path);
    CachedHash entry;
    if (info.isFile()) {
        entry.size = info.size();
        entry.modified = info.lastModified();
    }
    return entry;
}

QString DialogContext::_cachedSha256(const QString &path)
{
    {
        const CachedHash now = _stamp(path);
        QMutexLocker locker(&_hashCacheMutex);
        const auto cached = _hashCache.constFind(path);
        if (cached != _hashCache.cend() && !cached->hash.isEmpty()
            && cached->hash != QLatin1String(UpgradePackage::kHashError) && now.size >= 0 && cached->size == now.size
            && cached->modified == now.modified)
            return cached->hash;
    }
    // Hashed outside the lock: the other side only waits for a lookup, never for a file. The
    // stamp is taken first, so a change while hashing makes the entry stale, never wrongly fresh.
    const CachedHash before = _stamp(path);
    const QString hash = _getFileSha256(path);
    QMutexLocker locker(&_hashCacheMutex);
    _hashCache.insert(path, {hash, before.size, before.modified});
    return hash;
}

bool DialogContext::isAppFileExist() const
{
    const QString path = _versionInfo.packageFile();
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool DialogContext::isAppSha256Available()
{
    const QString path = _versionInfo.packageFile();
    if (path.isEmpty())
        return false;
    return !_versionInfo.sha256.isEmpty() && _cachedSha256(path) == _versionInfo.sha256;
}

bool DialogContext::noCacheAppSha256Available()
{
    const QString path = _versionInfo.packageFile();
    if (path.isEmpty())
        return false;
    const CachedHash before = _stamp(path);
    const QString hash = _getFileSha256(path);
    {
        QMutexLocker locker(&_hashCacheMutex);
        _hashCache.insert(path, {hash, before.size, before.modified});
    }
    return !_versionInfo.sha256.isEmpty() && hash == _versionInfo.sha256;
}

void DialogContext::onDpkgAction()
{
    if (_dpkgThread) {
        // The running one's outcome would be lost, and two package tools would compete.
        UILogImpl("UI", 1, "Upgrade: %s refused a second installation while one runs", "onDpkgAction");
        return;
    }
    // Always the checked name in the package folder, never a path taken from elsewhere.
    const QString path = _versionInfo.packageFile();
    UILogImpl("UI", 2, "Upgrade: %s path:%s", "onDpkgAction", path.toUtf8().constData());
    auto *thread =
        new DoDpkgThread(path, _versionInfo.sha256, ConfigurationManager::getInstance()->getCommonConfig()->packageName,
                         nullptr); // deletes itself when it has finished
    _dpkgThread = thread;
    connect(thread, &DoDpkgThread::sigDpkgFinished, this, &DialogContext::onDpkgFinished);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QObject::destroyed, this, &DialogContext::onDpkgThreadDestory);
    thread->start(QThread::InheritPriority);
    _setState(UpgradeStateInstalling);

    QPointer<DialogContext> self(this);
    UpgradingDialog dialog(nullptr);
    _upgradingDialog = &dialog;
    dialog.exec();
    if (self)
        _upgradingDialog = nullptr;
}

void DialogContext::onDpkgFinished(bool ok)
{
    if (_upgradingDialog)
        _upgradingDialog->close();
    QuitHintDialog hint(nullptr);
    if (ok) {
        _setState(UpgradeStateFinished);
        hint.setContentText(tr("升级安装完成，请重启客户端，点击确认将退出客户端"));
        hint.exec();
        QCoreApplication::quit();
        return;
    }
    if (_upgradeDialog)
        _upgradeDialog->setCustomDialogStyle(UpgradeDialogTypeInstallFailed, QString());
    _setState(UpgradeStateFinished);
    hint.setContentText(tr("升级安装失败"));
    hint.exec();
    hint.close();
}

void DialogContext::onDpkgThreadDestory(QObject *obj)
{
    if (obj == _dpkgThread)
        _dpkgThread = nullptr;
}
