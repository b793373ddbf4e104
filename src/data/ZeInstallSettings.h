#pragma once

#include <QChar>
#include <QString>

/// Settings of one installation that must not be compiled into the program: secrets and switches
/// that the packaging supplies. Read from an INI file on every call:
/// - the file named by the environment variable VEMORA_INSTALL_SETTINGS when it is set;
/// - else "<program folder>/../etc/client.conf";
/// - a missing file or key gives the built-in default.
///
/// Keys (quote a value that holds a comma, or QSettings reads it as a list):
///   [store]  key=<text>               encryption key of the key-value stores; default: the key
///                                     existing stores were written with
///   [engine] clientCredential=<text>  the engine's client credential (64 hex digits); default empty
///            clientId=<text>          the engine's client id (24 characters); default empty
///            clientSecret=<text>      the engine's client secret (32 characters); default empty
///   [web]    debugging=true|false     remote debugging of the web views; default false
///            siteHost=<host>          host of the service's public web site (download and support
///                                     pages); default www.vemora.com
///            consoleHost=<host>       host of the enterprise management console, opened as
///                                     https://<host>/console; default console.vemora.test
///   [accounts] legacyKey=<character>  the key character of remembered passwords written by older
///                                     installations; default the character they were written with
///
/// The values are secrets: never log or show them.
class ZeInstallSettings
{
public:
    static QString filePath();

    static QString storeKey();
    static QString engineClientCredential();
    static QString engineClientId();
    static QString engineClientSecret();
    static bool webDebugging();
    static QString webSiteHost();
    static QString consoleHost();
    static QChar legacyAccountKey();

private:
    ZeInstallSettings() = delete;
    static QString _text(const char *key);
};
