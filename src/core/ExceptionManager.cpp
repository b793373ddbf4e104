#include "ExceptionManager.h"

#include "UILogImpl.h"
#include "ZeCrashHandler.h"
#include "ZeDumpDescriptor.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

ExceptionManager *ExceptionManager::instance()
{
    // Engine threads may ask first; a function-local static is made exactly once.
    static QScopedPointer<ExceptionManager> self(new ExceptionManager());
    return self.data();
}

ExceptionManager::ExceptionManager()
    : QObject(nullptr)
{
}

ExceptionManager::~ExceptionManager() = default;

void ExceptionManager::setCrashDirectorySource(std::function<QString()> source)
{
    QMutexLocker lock(&_mutex);
    _crashDirectorySource = std::move(source);
}

QString ExceptionManager::crashDirectory() const
{
    std::function<QString()> source;
    QString logDir;
    {
        QMutexLocker lock(&_mutex);
        source = _crashDirectorySource;
        logDir = _logDir;
    }
    QString dir;
    if (source)
        dir = source();
    else if (!logDir.isEmpty())
        dir = logDir + QStringLiteral("/crash");
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

void ExceptionManager::init(const QString &appName, const QString &logDir)
{
    {
        QMutexLocker lock(&_mutex);
        _appName = appName;
        _logDir = logDir;
        if (_initialised)
            return; // the handler is made once per process
        _initialised = true;
    }
    const QString folder = generateDumpFolder();
    if (folder.isEmpty()) {
        UILogImpl("UI", 1, "%s: no crash folder, crash dumps are off", __FUNCTION__);
        return;
    }
    auto descriptor = std::make_unique<ZeDumpDescriptor>(folder.toUtf8());
    auto handler = std::make_unique<ZeCrashHandler>(*descriptor, &ExceptionManager::dumpCallback, nullptr);
    if (!handler->isInstalled())
        UILogImpl("UI", 1, "%s: the crash handler could not be installed for %s", __FUNCTION__,
                  folder.toUtf8().constData());
    QMutexLocker lock(&_mutex);
    _descriptor = std::move(descriptor);
    _handler = std::move(handler);
}

void ExceptionManager::checkAndUpload()
{
    const QStringList dumps = _dumpFiles();
    {
        QMutexLocker lock(&_mutex);
        _offeredDumps = dumps;
    }
    if (!dumps.isEmpty())
        Q_EMIT uploadCrashDump();
}

void ExceptionManager::didUploadCrashDump()
{
    QStringList uploaded;
    {
        QMutexLocker lock(&_mutex);
        uploaded.swap(_offeredDumps);
    }
    // Only what was offered went up; a dump written since then waits for the next upload.
    for (const QString &file : qAsConst(uploaded))
        QFile::remove(file);
    const QString crash = crashDirectory();
    if (!crash.isEmpty() && isCrashFolderEmpty()) {
        QDir(crash).removeRecursively();
    } else if (!crash.isEmpty()) {
        // Day folders the upload has emptied go; the handler moves to today's folder below.
        QDir crashDir(crash);
        const QStringList days = crashDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &day : days) {
            if (QDir(crashDir.filePath(day)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                crashDir.rmdir(day);
        }
    }
    const QString today = generateDumpFolder();
    QMutexLocker lock(&_mutex);
    if (_handler && !today.isEmpty())
        _handler->setDumpDirectory(today.toUtf8());
}

bool ExceptionManager::isCrashFolderEmpty() const
{
    const QString crash = crashDirectory();
    if (crash.isEmpty() || !QFileInfo(crash).isDir())
        return true;
    QDirIterator it(crash, {QStringLiteral("*.dmp")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile() && !info.isSymLink())
            return false;
    }
    return true;
}

QStringList ExceptionManager::_dumpFiles() const
{
    QStringList files;
    const QString crash = crashDirectory();
    if (crash.isEmpty() || !QFileInfo(crash).isDir())
        return files;
    QDirIterator it(crash, {QStringLiteral("*.dmp")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile() && !info.isSymLink())
            files.append(path);
    }
    return files;
}

QString ExceptionManager::generateDumpFolder()
{
    const QString crash = crashDirectory();
    if (crash.isEmpty())
        return QString(); // never a day folder at the file system's root
    const QString path = crash + QDate::currentDate().toString(QStringLiteral("/yyyy_MM_dd/"));
    if (QFileInfo(path).isDir()) {
        if (isCrashFolderEmpty()) {
            QDir(crash).removeRecursively();
            QDir().mkpath(path);
        }
    } else {
        QDir().mkpath(path);
    }
    return path;
}

bool ExceptionManager::dumpCallback(const ZeDumpDescriptor &descriptor, void *context, bool succeeded)
{
    Q_UNUSED(descriptor)
    Q_UNUSED(context)
    return succeeded;
}

#include "moc_ExceptionManager.cpp"
