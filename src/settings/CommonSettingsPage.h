#pragma once

#include "BasePagerWidget.h"
#include "ZeCloudConfigInterface.h"
#include "ZeEngineMetaTypes.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class NetTestDTDialog;
class NetTestDialog;
class QComboBox;
class QPushButton;
class QTimer;
class Ui_CommonSettingsPage;
class ZeBubbleWidget;
class ZeDialog;

/// One network route of the route list, in list order after the system default.
struct RouteInfo
{
    bool ownLine = false; ///< the site is the enterprise's own, not the public one
    QString siteName;
    QString routeCode; ///< saved in the engine when the route is chosen
    bool external = false;
    int number = 0; ///< shown in the item text
};

/// The general page of the home window's settings stack, made once by the home window and kept
/// for its lifetime: display name and e-mail address, password, face labels, server address and
/// ports, network route, language, automatic login, proxy and network test, call, dual-display,
/// sharing and energy-saving options, logout. The widgets come from its designer form; the data
/// from the engine bridge, the key-value store, the cloud configuration and the server settings.
/// GUI thread only; engine answers arrive as bridge signals queued to it.
///
/// The sources are split by concern: this file's pair (frame, profile, password, face labels,
/// logout), CommonSettingsPageNetwork.cpp (server, route, language, login, proxy, network test)
/// and CommonSettingsPageOptions.cpp (meeting options and their tip bubbles).
class CommonSettingsPage : public BasePagerWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(CommonSettingsPage)
public:
    explicit CommonSettingsPage(QWidget *parent = nullptr);
    ~CommonSettingsPage() override;

    /// True disables the display-name field.
    void forbidChangeName(bool forbid);
    /// Closes the page's change-password dialogs if they are open.
    void closeReady();
    /// Opens the change-password dialog for the enterprise's rule (made on first use, kept).
    void showChangePwdDialog();
    /// Makes a change-password dialog (`strongPassword`: the enterprise's strong rule) with the
    /// parent. The dialogs belong to the login library above this one, so the program registers
    /// the maker; without one the page logs and opens nothing.
    using ChangePwdDialogMaker = std::function<QWidget *(bool strongPassword, QWidget *parent)>;
    static void setChangePwdDialogMaker(ChangePwdDialogMaker maker);
    /// The page became the visible settings page: e-mail state and share-audio option again.
    void commonSettingViewAppear();
    /// The settings were left while this page was current.
    void commonSettingViewDisappear();

    /// The name with the characters the rules do not allow removed. `enterpriseRule`, else
    /// `defaultRule`, is the engine's list of character-class bodies separated by ";" (the name
    /// keeps what they match); with neither, the built-in rule removes emoji and symbols outside
    /// Latin, CJK and full-width forms.
    static QString filterName(const QString &name, const QString &enterpriseRule, const QString &defaultRule);
    /// Whether the text passes as a server host: two or more dot-separated labels of letters,
    /// digits and hyphens, 3 to 255 characters.
    static bool isValidHost(const QString &host);
    /// The route list's text of one route in the current language.
    static QString routeText(const RouteInfo &route);

    void onPagerStateChanged(bool) override {}
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

    // For tests: the form and the page's timers and dialogs.
    Ui_CommonSettingsPage *form() const { return _ui; }
    QTimer *changeNameTimer() const { return _changeNameTimer; }
    QTimer *symbolTimer() const { return _symbolTimer; }
    QTimer *lowPerfTimer() const { return _lowPerfTimer; }
    ZeDialog *emailDialog() const;
    ZeBubbleWidget *tipBubble(int index) const { return _tipBubbles[index]; }
    NetTestDialog *netTestDialog() const;
    NetTestDTDialog *netTestDetailsDialog() const;
    const QVector<RouteInfo> &routes() const { return _routeList; }

public Q_SLOTS:
    /// Named event of the bridge: its own energy-saving decision while the user has not chosen.
    void on_sigLowPerfMode(bool isLowPerfMode);

Q_SIGNALS:
    /// The page has logged out: confirmed logout, server changed or reset.
    void sigLogout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    // Connected by name through the form.
    void on_cb_no_disturb_in_call_stateChanged(int state);
    void on_cb_recall_stateChanged(int state);
    void on_cb_hostMeeting_noDisturb_stateChanged(int state);
    void on_cb_enter_sound_stateChanged(int state);
    void on_cb_alwaysShowToolbar_stateChanged(int state);

    void onNametextEdited(const QString &text);
    void onNameEditingFinished();
    void slotHideFinishedLabel();
    void onUpdateProfileResult(const OrvaSDK::ZeUpdateProfileResult &result);
    void onEmailClicked();
    void onPasswordClicked();
    void onLogoutClicked();
    void onChangeHostClicked();
    void onResetHostClicked();
    void onSelectRoute(const QString &text);
    void onSelectLange(const QString &text);
    void updateAutoLoginToDB();
    void onSetProxyClicked();
    void onNetTestClicked();
    void onNetTestCallback(const OrvaSDK::ZeNetTestResult &result);
    void onNetTestDTClcked();
    void onRouteListRecvdata(const OrvaSDK::ZeRouteListResult &result);
    void onClientConfigCallback(const OrvaSDK::ZeClientConfigResult &result);

private:
    void refreshEmailStatus();
    void _showProfileFailure(const OrvaSDK::ZeUpdateProfileResult &result);
    void _showEmailChangedDialog();
    void loadFace();
    void loadAutoLoginState();
    void loadLang();
    void loadRoute();
    void resetRouteItemText();
    void refreshHost();
    void _logoutForServerChange(const char *caller, const QString &host, const QString &httpPort,
                                const QString &httpsPort);
    static void _prepareComboBox(QComboBox *combo, QObject *filter);
    void _initCallOptions();
    void _initDualWindowSettings();
    void _initMultiShareContentSettings();
    void refreshShareCaptureAudio();
    void _initPerModeSettings();
    void _initTipBubbles();
    void _showTipBubble(int index, QPushButton *button);
    void _hideTipBubble(int index, QPushButton *button);
    void _reloadStoredOptions();

    bool _alwaysShowToolbar = true;
    Ui_CommonSettingsPage *_ui;
    QTimer *_changeNameTimer;   // child, single shot: the name field stays locked after a refusal
    QTimer *_symbolTimer;       // child, single shot: how long the removed-characters note shows
    QTimer *_lowPerfTimer;      // child, single shot: the stored energy-saving mode goes to the engine
    QPointer<NetTestDialog> _netTestDialog;
    QPointer<NetTestDTDialog> _netTestDTDialog;
    bool _netTesting = false; // a network test was asked of the engine and is unanswered
    // The last network test answer
    int _netTestCode = 0;
    QString _netTestMessage;
    int _rxLevel = 0;
    int _txLevel = 0;
    double _netTestValues[8] = {};
    bool _strongPassword = false; // which change-password dialog opens
    int _selectedRoute = 0;
    QVector<RouteInfo> _routeList;
    QString _enterpriseNameCharacters;
    QString _defaultNameCharacters;
    QString _lastName; // the display name last known to be accepted
    QPointer<ZeDialog> _emailDialog;
    ZeBubbleWidget *_tipBubbles[3] = {nullptr, nullptr, nullptr}; // children, made on first hover
    QPointer<QWidget> _strongPwdDialog;
    QPointer<QWidget> _simplePwdDialog;
    bool _shareAudioConnected = false;
    bool _multiShareConnected = false;
};
