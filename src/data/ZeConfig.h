#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

/// Where the client keeps its files: the application data folder and its sub-folders, the
/// resource paths beside the program, and the local SQLite database. Folder functions create the
/// folder (and its missing parents, as private 0700 folders) when they are asked for it and return
/// the cleaned path without a trailing separator; a folder that cannot be made is still returned.
///
/// Used only through its static functions. The database connection belongs to the GUI thread.
class ZeConfig : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeConfig)
public:
    /// The platform's writable application data location. A location ending in "Vemora" has
    /// every "Vemora" in it replaced by the edition's folder name. Creates nothing.
    static QString appDataDirectory();
    static QString logDirectory();
    static QString crashDirectory();
    static QString avatarDirectory();
    static QString appPkgDirectory();
    static QString profileDirectory();
    static QString vbgDirectory();
    /// The virtual-background folder of one account (callers pass the user id in decimal). An id
    /// that is not a plain folder name ("..", one with a separator) gives an empty text.
    static QString userVbgDirectory(const QString &id);
    static QString recordDirectory();
    static QString AEDumperDirectory();
    static QString dynUpsDirectory();
    /// The file path of the audio-dump archive; only the data folder is created.
    static QString AEDumperZipDirectory();
    static QString databasePath();

    /// "<program folder>/../resources/", not cleaned.
    static QString resPath();
    static QString ringResPath();
    static QString alertResPath();
    static QString localRecordResourceDirectory();

    /// The application's default SQLite connection to databasePath(), not opened here. It is
    /// registered once and handed out again on later calls, so a connection in use stays valid.
    static QSqlDatabase database();

    static QString webViewDebuggingPort();
    static QString webViewDebuggingUrl();
    /// Turns web-view debugging on for the rest of the run; there is no way back.
    static void enableWebViewDebugging();
    static bool isWebViewDebuggingEnabled();

    /// The service's pre-sales and after-sales call numbers.
    static QString preSaleCustomerService();
    static QString afterSaleCustomerService();

private:
    ZeConfig() = delete;
    /// Makes sure `path` exists, then appends the separator and `name` and makes that folder.
    static void cd(QString &path, const QString &name);
    static QString subFolder(QString path, const QString &name);

    static bool _webViewDebuggingEnabled;
};
