#pragma once

#include "BaseFramelessWidget.h"
#include "SignOnAttempt.h"
#include "ZeEngineMetaTypes.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <vector>

class H5LoadWidget;
class LoginMenu;
class ProxyDialog;
class QListView;
class QModelIndex;
class QStandardItemModel;
class Ui_ThirdLoginWindow;

/// The single-sign-on window, shown in the login window's place: an identity provider chosen from
/// the service's list (its page opens in the system browser), or an enterprise found by its domain
/// or an e-mail address (its page opens in the in-app dialog or the system browser, as the
/// enterprise's settings say). Opening a page begins the sign-on attempt (`SignOnAttempt`), bound
/// to the state the page's address carries (the service's own, or one the attempt adds); the
/// callback link that answers it starts the engine's sign-on login, once. The in-app dialog's page
/// (`SSOLoginWebPage`) hands its callback straight to this window, which takes it there also
/// without a state when the page caught it from the sign-on's own document or servers (and the
/// service's address carried no state of its own); a callback from the system browser comes
/// through the login window's scheme intake, one from any other page through the page manager,
/// and either needs the state. The
/// attempt ends with the callback taken, with the in-app page closed, with Back and with the
/// window. Pages are opened only at https addresses with a host.
///
/// `sigThirdLoginWindowClose` reports the end; its receiver destroys the window during the
/// emission. GUI thread only.
class ThirdLoginWindow : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ThirdLoginWindow)
public:
    ThirdLoginWindow(QWidget *parent, QPoint pos);
    ~ThirdLoginWindow() override;

    [[nodiscard]] static bool isEmail(const QString &text);
    /// The in-app sign-on dialog last opened, null when none is open.
    H5LoadWidget *signInPage() const;

public Q_SLOTS:
    /// A callback link, from the web pages' scheme handler or forwarded by the login window's
    /// scheme intake. Taken only while an attempt of this window is pending, and only with its
    /// state: these links never come from the attempt's own page.
    void onThirdLogin(QString url);

Q_SIGNALS:
    void sigThirdLoginWindowClose(bool isLogin, QPoint pos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void on_third_login_btn_clicked();
    void on_sso_login_btn_clicked();
    void on_back_btn_2_clicked();
    void on_search_btn_clicked();
    void on_arrow_btn_clicked();
    void on_continue_btn_clicked();
    void windowClose();
    void getThirdCompanyInfoResult(std::vector<OrvaSDK::ZeThirdPlatformInfo> result);
    void getSSOInfoResult(OrvaSDK::ZeSSOInfo info, QString errorInfo);
    void listViewClicked(const QModelIndex &index);
    void onSSOLineTextChanged(const QString &text);

private:
    /// A callback's query items from `source` (`elsewhere`: where, for the log): the sign-on login
    /// when they answer this window's attempt.
    void _takeCallback(const QVariantMap &items, SignOnAttempt::Source source, const QString &elsewhere);
    void onActionAbout();
    void onActionServerConfig();
    void onActionProxy();
    void switchSSOStatus(bool emailMode);
    void hiddenListView();
    void showErrorInfo(const QString &text);
    bool _isEmailMode() const;
    void _fillProviderRows();
    /// Begins the attempt and opens `address` in the system browser or the in-app dialog; refuses
    /// anything but https with a host.
    void _openSignOnPage(const QString &address, bool inApp);
    /// Closes and forgets the in-app dialog, if any, without giving up the attempt.
    void _closeSignInPage();

    std::unique_ptr<Ui_ThirdLoginWindow> _ui;
    std::vector<OrvaSDK::ZeThirdPlatformInfo> _companyInfos;
    QListView *_listView = nullptr;       // child of the window, made on the first opening
    QPointer<H5LoadWidget> _h5Widget;     // no parent: a window of its own
    OrvaSDK::ZeThirdPlatformInfo _chosen; // the chosen provider
    QStandardItemModel *_model = nullptr; // made with the list view
    QPointer<ProxyDialog> _proxyDialog;   // no parent; kept for later requests
    LoginMenu *_loginMenu = nullptr;      // child of the window
    bool _attempting = false;             // this window's sign-on attempt is pending
};
