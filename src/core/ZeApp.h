#pragma once

#include <QObject>
#include <QString>

class IZeCloudConfigSource;

// Edition facts the rest of the program asks: version texts, the version number sent to the
// service, the package type, the application key and whether the edition is a private deployment.
// Used only through its static members, on the GUI thread.
class ZeApp : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeApp)
public:
    // How the login window last classified the server it talks to.
    enum PrivateFromCapability : int {
        NotReported = 0,
        PrivateDeployment = 1,
        PublicService = 2,
    };

    static QString appRealVersion();
    static QString appVersion();
    static QString appRevision();
    static QString appVersionForUA();
    static int appPackType();
    static QString appCK();
    static bool isPrivate(bool fromCapability = false);
    static bool onlyJoinMeetings();
    static void setPrivateFromCapability(PrivateFromCapability value);

    // The user-agent number of a version text "a.b.c[...]": a × 10000 + b × 100 + c, or "0" when
    // the text has fewer than three parts. A part that is not a number counts as 0.
    static QString versionForUA(const QString &version);

    // The cloud configuration that appCK and setPrivateFromCapability consult; null (the state at
    // start) means no cloud values and nobody to tell. Not owned.
    static void setCloudConfigSource(IZeCloudConfigSource *source);

    // The package-type text of the build: "prd", "pri", "customprd" or "custompri".
    static QString _packType;
    static PrivateFromCapability isPrivateFromCapability;

private:
    ZeApp() = delete;
};
