#pragma once

#include <QObject>
#include <QString>

#include <atomic>

/// The address of the service's server: host name without scheme or port, and the HTTP and HTTPS
/// ports as decimal texts.
struct ServerPort
{
    QString serverName;
    QString httpPort;
    QString httpsPort;
};

/// The server the client talks to, held in memory and in the application store, with defaults for
/// whatever is not stored, and handed to the engine as its REST server ("host:httpsPort").
///
/// GUI thread, except that the bridge reads and clears the pending-update flag in its login-state
/// callback; the flag is set on the GUI thread before the sign-out it waits for.
class UIConfig : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(UIConfig)
public:
    static UIConfig *getInstance();
    ~UIConfig() override;

    /// Defaults first, then whatever the store holds.
    void initConfig();
    /// Reads the stored texts; an empty one is replaced by its default, which is stored.
    void loadServerPortFromDB();
    void updateServerPortToDB();
    /// Hands "host:httpsPort" to the engine, then stores the three texts. Invoked by name by the
    /// bridge when a pending change is applied after sign-out.
    Q_INVOKABLE void updateRestServer();
    /// Points the engine at the default cloud server for one request flow; nothing is stored.
    void forceToCloudServer();
    /// Whether the host contains the default server host.
    bool isZoneServer() const;
    /// The stored host, or the default host when none is stored (the in-memory host is stored then).
    QString getServerFromDB();

    bool isNeedUpdateServer() const;
    void setNeedUpdateServer(bool need);

    /// The application name for window titles.
    QString getAppName() const;

    static QString defaultCloudServerHost();

    /// The server record; callers assign its texts before they call updateRestServer.
    ServerPort serverPort;
    /// Whether the server was last found outside the office network (the login window's network
    /// check writes it; its sign-in reads it).
    bool internet = false;

private:
    UIConfig();

    std::atomic<bool> needUpdateServer{false}; // hand the address over once the account has signed out
};
