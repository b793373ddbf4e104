#pragma once

#include "QtSingleApplication.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeSystemInfo.h"

#include <QMap>
#include <QString>

class ZeApplication;

/// The program's application object, for code that runs while it exists.
#define zeApp (ZeApplication::instance())

/// The program's application object: one running instance, the receiver of custom-scheme requests
/// (from the command line and from later starts), the keep-awake flag set, restarts and the current
/// user-interface language.
///
/// Its constructor does the start-up that needs an application object but must come before any
/// window: a restarted process waits for its predecessor, a request on the command line is taken in,
/// the crash handler is installed and the engine is started through the bridge (the only place it
/// starts), and the application observer is hooked up. A process that finds another instance running
/// does none of this; it only hands its argument on (see main).
///
/// GUI thread only. Built on main's stack before any other Qt object, destroyed when main returns.
class ZeApplication : public QtSingleApplication
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeApplication)
    Q_PROPERTY(QString language READ language)
public:
    /// The event loop's result that asks for a restart: main then leaves the engine running, since
    /// the restart command has already started the process that takes over.
    static constexpr int RestartExitCode = 723;
    /// What a second start without arguments sends to the running instance.
    static const QString WakeUpMessage;

    ZeApplication(const QString &appId, int &argc, char **argv);
    ~ZeApplication() override;

    /// The application object, or null while the program's object is not a ZeApplication (tests).
    static ZeApplication *instance();

    /// The locale name of the user-interface language, such as "zh_CN" or "en_US".
    QString language() const;
    /// The same for code that may run without the application object.
    static QString currentLanguage();
    /// Locale name to display name of every language the client offers.
    QMap<QString, QString> supportedLanguages() const;

    /// Starts the restart command and ends the event loop with RestartExitCode. The command is the
    /// edition's, unless the environment variable VEMORA_RESTART_COMMAND names another (a build run
    /// from its own folder, tests).
    void reboot();
    static QString restartCommand();

    /// Adds (on) or removes the flags, then hands the whole set to the desktop.
    void setSystemRequiredFlag(ZeSystemInfo::SystemRequiredFlags flags, bool on);
    ZeSystemInfo::SystemRequiredFlags systemRequiredFlags() const { return _systemRequiredFlags; }

    /// Makes "Noto Sans" the font of every widget.
    void updateAppFont();

public Q_SLOTS:
    /// The intake of a custom-scheme request: from the command line, or a later start's message.
    void onSchemeReceived(const QString &scheme);

private:
    void _takeFirstArgument(const QStringList &arguments);
    void _waitForPredecessor(QStringList &arguments);
    void _startServices();
    void _onQuit();
    static void _logLanguage(const char *what, const QString &language);

    QString _scheme;                                        // the request text being handled
    ZeSystemInfo::SystemRequiredFlags _systemRequiredFlags; // the keep-awake flags held
    ZeMeetingKitConfigs _sdkConfigs;                        // the engine's start-up record
};
