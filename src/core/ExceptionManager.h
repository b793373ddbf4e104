#pragma once

#include <QMutex>
#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ZeCrashHandler;
class ZeDumpDescriptor;

// Makes a crash of the client leave a dump file (".dmp") in a folder of the day, and has the engine
// bridge upload the dumps later. The bridge connects to both signals when it starts; it asks
// checkAndUpload and didUploadCrashDump from engine threads, which is why the folder operations
// take no GUI-thread state and the list of offered dumps is guarded.
class ExceptionManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ExceptionManager)
public:
    static ExceptionManager *instance();
    ~ExceptionManager() override;

    /// Where the crash folder is. The application sets it to the data layer's crash directory
    /// before init; without it the crash folder is "crash" inside the log folder given to init.
    void setCrashDirectorySource(std::function<QString()> source);
    /// The crash folder, without a trailing separator; empty while no folder is known.
    QString crashDirectory() const;

    /// Records the texts; the first call also installs the crash handler for today's dump folder.
    void init(const QString &appName, const QString &logDir);
    /// Offers the dumps to the bridge (uploadCrashDump) when the crash folder holds any, and
    /// remembers which ones were offered.
    void checkAndUpload();
    /// After a successful upload: removes the dumps that were offered, tidies the folders and
    /// points the handler at today's folder.
    void didUploadCrashDump();
    [[nodiscard]] bool isCrashFolderEmpty() const;
    /// Today's dump folder (crash folder + "/yyyy_MM_dd/"), made when missing. With no dump in the
    /// crash folder the whole crash folder is cleared first when today's folder already exists.
    QString generateDumpFolder();

    /// The handler's completion callback; runs inside the crashed process's signal handler.
    static bool dumpCallback(const ZeDumpDescriptor &descriptor, void *context, bool succeeded);

Q_SIGNALS:
    void uploadCrashDump();
    void logDumpPath(QString &path);

private:
    ExceptionManager();
    QStringList _dumpFiles() const;

    QString _logDir;
    QString _appName;
    mutable QMutex _mutex; // guards everything below
    std::function<QString()> _crashDirectorySource;
    QStringList _offeredDumps;
    bool _initialised = false;
    std::unique_ptr<ZeDumpDescriptor> _descriptor;
    std::unique_ptr<ZeCrashHandler> _handler;
};
