#pragma once

#include <QString>

/// The engine start-up record that the application object fills and hands to
/// `OrvaSdkAdaptor::init`. Eleven texts, all empty when the record is made.
///
/// The client credential, client id and client secret are secrets of the installation: they come
/// from its settings file (`fromInstallSettings`), are handed to the engine and nowhere else, and
/// are never logged or shown.
struct ZeMeetingKitConfigs
{
    QString serverAddress;    ///< host, colon, port; empty: taken from the server settings
    QString clientCredential; ///< 64 hexadecimal digits
    QString logPath;          ///< the engine's log folder; empty or unusable: "<app data>/log"
    QString kitText4;
    QString clientId;     ///< 24 letters and digits
    QString clientSecret; ///< 32 letters and digits
    QString kitText7;
    QString kitText8;
    QString kitText9;
    QString kitText10;
    QString kitText11;

    /// The record as the application fills it: the three credentials from the installation's
    /// settings file and the application's log folder; the other texts stay empty.
    static ZeMeetingKitConfigs fromInstallSettings();
};
