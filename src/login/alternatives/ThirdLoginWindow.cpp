#include "ThirdLoginWindow.h"

#include "AutoResizeHandler.h"
#include "DialogContext.h"
#include "H5LoadWidget.h"
#include "H5Manager.h"
#include "LoginMenu.h"
#include "OrvaSdkAdaptor.h"
#include "ProxyDialog.h"
#include "SSOLoginWebPage.h"
#include "ServerConfigDialog.h"
#include "SignOnAttempt.h"
#include "ThirdLoginCompanyItem.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeRowFit.h"
#include "ZeSchemeHandler.h"
#include "ZeWebView.h"
#include "ui_ThirdLoginWindow.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QListView>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QUrl>

namespace {

const char *const kThirdLoginCallbackPrefix = "vemora://thridauth?";
constexpr int kThirdLoginProviderRole = Qt::UserRole + 1;
constexpr int kThirdLoginListHeight = 120;

QString thirdLoginText(const OrvaSDK::ZeString &text)
{
    return QString::fromUtf8(text.c_str());
}

// A sign-on page is opened only at a web address of its own: https with a host. A page address
// from the service answer that is anything else (a file, another scheme) is refused.
bool thirdLoginOpenable(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

ThirdLoginWindow::ThirdLoginWindow(QWidget *parent, QPoint pos)
    : BaseFramelessWidget(parent)
    , _ui(std::make_unique<Ui_ThirdLoginWindow>())
{
    if (!pos.isNull())
        move(pos);
    _ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_thirdLoginWindow.qss")));
    setWindowTitle(tr("其他账号登录"));

    setTitleBar(_ui->titlebar, true);
    _ui->error_label->hide();
    // A message longer than the field goes on to a second line rather than out of the window.
    _ui->error_label->setWordWrap(true);
    _ui->stackedWidget->setCurrentIndex(0);
    _ui->stackedWidget_2->setCurrentIndex(0);
    _ui->sso_lineedit->setPlaceholderText(tr("企业的域名"));
    _ui->sso_lineedit->setTextMargins(16, 0, 0, 0);
    // No icon shows on the field's right: the text keeps 16 px on its left, as the form has it,
    // and runs on to near the right border, where the e-mail placeholder needs the room.
    _ui->sso_lineedit->setPaddingRight(4);
    _ui->sso_lineedit->setClearMode(false);
    _ui->company_name_lineedit->setReadOnly(true);
    _ui->company_name_lineedit->setIconVisible(false);
    _ui->company_name_lineedit->setClearMode(false);
    _ui->continue_btn->setEnabled(false);
    _ui->arrow_btn->setIcon(QStringLiteral(":/res/home/ic_arrow_down.png"));
    _ui->arrow_btn->setHoverIcon(QStringLiteral(":/res/home/ic_arrow_down_hover.png"));
    // The tick box and the search link share a row where both fit, as in Chinese; where the
    // language's texts need more than the window's fixed width, the link goes under the box.
    ZeRowFit::install(_ui->domainOptionsLayout, _ui->page_2);

    connect(_ui->close_btn, &QPushButton::clicked, this, &ThirdLoginWindow::windowClose);
    connect(_ui->back_btn, &QPushButton::clicked, this, &ThirdLoginWindow::windowClose);

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigGetThirdCompanyInfo, this, &ThirdLoginWindow::getThirdCompanyInfoResult);
    connect(bridge, &OrvaSdkAdaptor::sigGetSSOInfo, this, &ThirdLoginWindow::getSSOInfoResult);
    bridge->getThirdLoginCompanyInfo();

    ZeCache *cache = ZeCache::instance();
    _ui->checkBox->setChecked(cache->getBool(ZeCacheKey::ssoRememberDomain(), false));
    connect(_ui->checkBox, &QCheckBox::clicked, this, [](bool checked) {
        ZeCache::instance()->set(QString(), ZeCacheKey::ssoLoginDomain());
        ZeCache::instance()->set(checked, ZeCacheKey::ssoRememberDomain());
    });

    connect(H5Manager::getInstance(), &H5Manager::sigThirdLogin, this, &ThirdLoginWindow::onThirdLogin);
    connect(_ui->sso_lineedit, &QLineEdit::textChanged, this, &ThirdLoginWindow::onSSOLineTextChanged);

    _loginMenu = new LoginMenu(this, _ui->more_btn);
    _ui->more_btn->setMenu(_loginMenu->getMenu());
    connect(_loginMenu, &LoginMenu::sigSetServerActionTriggered, this, &ThirdLoginWindow::onActionServerConfig);
    connect(_loginMenu, &LoginMenu::sigSetProxyActionTriggered, this, &ThirdLoginWindow::onActionProxy);
    connect(_loginMenu, &LoginMenu::sigAboutActionTriggered, this, &ThirdLoginWindow::onActionAbout);
    connect(_ui->min_btn, &QPushButton::clicked, this, &ThirdLoginWindow::showMinimized);

    if (cache->getBool(ZeCacheKey::ssoRememberDomain(), false))
        _ui->sso_lineedit->setText(cache->getString(ZeCacheKey::ssoLoginDomain()));
    connect(_ui->company_name_lineedit, &BaseLineEdit::clicked, this, &ThirdLoginWindow::on_arrow_btn_clicked);
    connect(_ui->sso_lineedit, &BaseLineEdit::focusIn, this,
            [this] { _ui->sso_frame->setStyleSheet(QStringLiteral("#sso_frame{border: 1px solid #3876FF}")); });
    connect(_ui->sso_lineedit, &BaseLineEdit::focusOut, this,
            [this] { _ui->sso_frame->setStyleSheet(QStringLiteral("#sso_frame{border: 1px solid #D8D8D8}")); });
}

ThirdLoginWindow::~ThirdLoginWindow()
{
    // A window that goes waits for no answer any more.
    if (_attempting)
        SignOnAttempt::end();
    _closeSignInPage();
}

H5LoadWidget *ThirdLoginWindow::signInPage() const
{
    return _h5Widget;
}

bool ThirdLoginWindow::isEmail(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[a-zA-Z0-9_-][+.a-zA-Z0-9_-]*@[a-zA-Z0-9_-]+(\\.[a-zA-Z0-9_-]+)+$"));
    return pattern.match(text).hasMatch();
}

bool ThirdLoginWindow::_isEmailMode() const
{
    return _ui->search_btn->isHidden();
}

void ThirdLoginWindow::on_third_login_btn_clicked()
{
    _ui->stackedWidget->setCurrentIndex(1);
    _ui->stackedWidget_2->setCurrentIndex(1);
    _ui->continue_btn->setEnabled(!_companyInfos.empty());
    setWindowTitle(tr("第三方登录"));
    _ui->subtitle->setText(tr("请选择认证机构"));
}

void ThirdLoginWindow::on_sso_login_btn_clicked()
{
    _ui->stackedWidget->setCurrentIndex(2);
    _ui->stackedWidget_2->setCurrentIndex(1);
    _ui->continue_btn->setEnabled(!_ui->sso_lineedit->text().isEmpty());
    setWindowTitle(tr("SSO登录"));
    _ui->subtitle->setText(tr("使用SSO登录"));
    _ui->sso_lineedit->clearFocus();
}

void ThirdLoginWindow::on_search_btn_clicked()
{
    switchSSOStatus(true);
}

void ThirdLoginWindow::switchSSOStatus(bool emailMode)
{
    _ui->checkBox->setHidden(emailMode);
    _ui->search_btn->setHidden(emailMode);
    _ui->sso_lineedit->setPlaceholderText(emailMode ? tr("请输入您企业的电子邮件") : tr("企业的域名"));
    _ui->sso_lineedit->clear();
    _ui->subtitle->setText(emailMode ? tr("搜索企业域名") : tr("使用SSO登录"));
    _ui->error_label->hide();
}

void ThirdLoginWindow::on_back_btn_2_clicked()
{
    hiddenListView();
    // Back gives up the page that was opened: its answer is no longer waited for.
    if (_attempting) {
        _attempting = false;
        SignOnAttempt::end();
    }
    if (_ui->stackedWidget->currentIndex() == 2 && _isEmailMode()) {
        switchSSOStatus(false);
        ZeCache *cache = ZeCache::instance();
        if (cache->getBool(ZeCacheKey::ssoRememberDomain(), false))
            _ui->sso_lineedit->setText(cache->getString(ZeCacheKey::ssoLoginDomain()));
        return;
    }
    _ui->stackedWidget->setCurrentIndex(0);
    _ui->stackedWidget_2->setCurrentIndex(0);
    _ui->subtitle->setText(tr("其他账号登录"));
}

void ThirdLoginWindow::onSSOLineTextChanged(const QString &text)
{
    _ui->continue_btn->setEnabled(!text.isEmpty());
}

void ThirdLoginWindow::getThirdCompanyInfoResult(std::vector<OrvaSDK::ZeThirdPlatformInfo> result)
{
    _companyInfos = std::move(result);
    if (!_companyInfos.empty()) {
        _chosen = _companyInfos.front();
        _ui->company_name_lineedit->setText(thirdLoginText(_chosen.name));
        if (_ui->stackedWidget->currentIndex() == 1)
            _ui->continue_btn->setEnabled(true);
    }
    // A list that arrives after the drop-down was first opened replaces its rows.
    if (_model)
        _fillProviderRows();
}

void ThirdLoginWindow::_fillProviderRows()
{
    _model->clear();
    for (const OrvaSDK::ZeThirdPlatformInfo &info : _companyInfos) {
        auto *item = new QStandardItem;
        item->setData(QVariant::fromValue(info), kThirdLoginProviderRole);
        _model->appendRow(item);
    }
    if (_model->rowCount() > 0)
        _listView->setCurrentIndex(_model->index(0, 0));
}

void ThirdLoginWindow::on_arrow_btn_clicked()
{
    if (_listView && _listView->isVisible()) {
        hiddenListView();
        return;
    }
    if (!_listView) {
        _model = new QStandardItemModel(this);
        _listView = new QListView(this);
        _listView->setObjectName(QStringLiteral("providerList"));
        _listView->setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_host_listview.qss")));
        _listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _listView->setItemDelegate(new ThirdLoginCompanyItem(this));
        _listView->setModel(_model);
        _fillProviderRows();
        connect(_listView, &QListView::clicked, this, &ThirdLoginWindow::listViewClicked);
    }
    auto *shadow = new QGraphicsDropShadowEffect(_listView);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 66));
    _listView->setGraphicsEffect(shadow);
    const QPoint below = _ui->third_frame->mapTo(this, QPoint(0, _ui->third_frame->height()));
    _listView->setGeometry(below.x(), below.y(), _ui->third_frame->width(), kThirdLoginListHeight);
    _listView->show();
    _listView->raise();
    _ui->arrow_btn->setIcon(QStringLiteral(":/res/home/ic_arrow_up.png"));
    _ui->arrow_btn->setHoverIcon(QStringLiteral(":/res/home/ic_arrow_up_hover.png"));
}

void ThirdLoginWindow::listViewClicked(const QModelIndex &index)
{
    if (index.row() >= 0 && size_t(index.row()) < _companyInfos.size()) {
        _chosen = _companyInfos[size_t(index.row())];
        _ui->company_name_lineedit->setText(thirdLoginText(_chosen.name));
    }
    hiddenListView();
}

void ThirdLoginWindow::hiddenListView()
{
    if (!_listView)
        return;
    _listView->hide();
    _ui->arrow_btn->setIcon(QStringLiteral(":/res/home/ic_arrow_down.png"));
    _ui->arrow_btn->setHoverIcon(QStringLiteral(":/res/home/ic_arrow_down_hover.png"));
}

void ThirdLoginWindow::mousePressEvent(QMouseEvent *event)
{
    BaseFramelessWidget::mousePressEvent(event);
    hiddenListView();
}

void ThirdLoginWindow::resizeEvent(QResizeEvent *event)
{
    BaseFramelessWidget::resizeEvent(event);
    hiddenListView();
}

void ThirdLoginWindow::on_continue_btn_clicked()
{
    const int page = _ui->stackedWidget->currentIndex();
    if (page == 1) {
        _openSignOnPage(thirdLoginText(_chosen.url), false);
        return;
    }
    if (page != 2)
        return;
    const QString text = _ui->sso_lineedit->text();
    if (_isEmailMode()) {
        if (isEmail(text))
            OrvaSdkAdaptor::getInstance()->getSSOInfoWithEmail(text.toUtf8().constData());
        else
            showErrorInfo(tr("未找到匹配域名"));
        return;
    }
    if (ZeCache::instance()->getBool(ZeCacheKey::ssoRememberDomain(), false))
        ZeCache::instance()->set(text, ZeCacheKey::ssoLoginDomain());
    if (isEmail(text)) {
        showErrorInfo(tr("企业域名不存在，请重新输入"));
        return;
    }
    _ui->error_label->clear();
    _ui->error_label->hide();
    OrvaSdkAdaptor::getInstance()->getSSOInfoWithEmail(text.toUtf8().constData());
}

void ThirdLoginWindow::getSSOInfoResult(OrvaSDK::ZeSSOInfo info, QString errorInfo)
{
    const bool emailMode = _isEmailMode();
    if (!errorInfo.isEmpty()) {
        showErrorInfo(emailMode ? tr("未找到匹配域名") : tr("企业域名不存在，请重新输入"));
        return;
    }
    if (emailMode) {
        switchSSOStatus(false);
        _ui->sso_lineedit->setText(thirdLoginText(info.domain));
        return;
    }
    _openSignOnPage(thirdLoginText(info.url), info.openType == 1);
}

void ThirdLoginWindow::_openSignOnPage(const QString &address, bool inApp)
{
    const QUrl url(address);
    if (!thirdLoginOpenable(url)) {
        UILogImpl("UI", 1, "%s refused a sign-on page that is not an https address with a host", __FUNCTION__);
        return;
    }
    // The page carries the attempt's state to the identity provider, which hands it back with
    // its answer.
    _attempting = true;
    const QUrl page = SignOnAttempt::begin(url);
    _closeSignInPage();
    if (!inApp) {
        QDesktopServices::openUrl(page);
        return;
    }
    // A window of its own, with the one page type that catches the callback link; closed by the
    // callback, and closing it gives up the attempt.
    _h5Widget = new H5LoadWidget(nullptr, false,
                                 [](ZeWebView *view) -> ZeWebEnginePage * { return new SSOLoginWebPage(view); });
    _h5Widget->installEventFilter(this);
    _h5Widget->setWindowTitle(windowTitle());
    if (auto *signOnPage = qobject_cast<SSOLoginWebPage *>(_h5Widget->webView()->page())) {
        // The page tells the sign-on's own documents from those of other origins it is led to.
        signOnPage->beginSignOn(page);
        // Queued: the page reports from inside the engine's navigation call, and the sign-in
        // closes the page and this window. The report counts as the page's own only while the
        // page is still this window's sign-on page.
        connect(
            signOnPage, &SSOLoginWebPage::sigCallbackCaught, this,
            [this, signOn = QPointer<SSOLoginWebPage>(signOnPage)](const QString &link, SSOLoginWebPage::Catch how,
                                                                   const QString &origin) {
                const QVariantMap items = SSOLoginWebPage::splitQuery(link);
                if (!signOn || !_h5Widget || _h5Widget->webView()->page() != signOn) {
                    _takeCallback(items, SignOnAttempt::Source::Elsewhere,
                                  QStringLiteral("the sign-on page that caught it is not the window's any more"));
                    return;
                }
                if (how == SSOLoginWebPage::Catch::Own) {
                    _takeCallback(items, SignOnAttempt::Source::OwnPage, QString());
                    return;
                }
                QString why = QString::fromLatin1(SSOLoginWebPage::reason(how));
                if (!origin.isEmpty())
                    why += QStringLiteral(", origin = ") + origin;
                _takeCallback(items, SignOnAttempt::Source::Elsewhere, why);
            },
            Qt::QueuedConnection);
    }
    _h5Widget->show();
    _h5Widget->loadUrl(page);
}

bool ThirdLoginWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _h5Widget && event->type() == QEvent::Close && _attempting) {
        UILogImpl("UI", 2, "%s the sign-on page was closed: its answer is no longer waited for", "ThirdLoginWindow");
        _attempting = false;
        SignOnAttempt::end();
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

void ThirdLoginWindow::showErrorInfo(const QString &text)
{
    _ui->error_label->setText(text);
    _ui->error_label->show();
}

void ThirdLoginWindow::_closeSignInPage()
{
    if (!_h5Widget)
        return;
    _h5Widget->removeEventFilter(this);
    _h5Widget->close();
    _h5Widget->deleteLater();
    _h5Widget = nullptr;
}

void ThirdLoginWindow::onThirdLogin(QString url)
{
    // Any page of the default web profile can hand the program this link, and so can any program
    // through the scheme intake: it signs in only as the answer to the page this window opened,
    // once, with that attempt's state, and only as a link of its own form.
    if (!url.startsWith(QLatin1String(kThirdLoginCallbackPrefix))) {
        UILogImpl("UI", 1, "%s refused a link that is not a sign-on callback", __FUNCTION__);
        return;
    }
    _takeCallback(SSOLoginWebPage::splitQuery(url), SignOnAttempt::Source::Elsewhere,
                  QStringLiteral("it came through the scheme handler of the web pages or the desktop's link"));
}

void ThirdLoginWindow::_takeCallback(const QVariantMap &items, SignOnAttempt::Source source, const QString &elsewhere)
{
    if (!_attempting || !SignOnAttempt::isPending()) {
        UILogImpl("UI", 1, "%s refused a sign-on callback: no sign-on of this window waits for one", "onThirdLogin");
        return;
    }
    if (!SignOnAttempt::take(items, source, elsewhere))
        return;
    _attempting = false;
    const QByteArray code = items.value(QStringLiteral("code")).toString().toUtf8();
    const QByteArray type = items.value(QStringLiteral("type")).toString().toUtf8();
    _closeSignInPage();
    UILogImpl("UI", 2, "sso: %s", "onThirdLogin");
    OrvaSdkAdaptor::getInstance()->SSOLogin(code.constData(), type.constData());
    Q_EMIT sigThirdLoginWindowClose(true, frameGeometry().topLeft());
}

void ThirdLoginWindow::windowClose()
{
    if (_attempting) {
        _attempting = false;
        SignOnAttempt::end();
    }
    Q_EMIT sigThirdLoginWindowClose(false, frameGeometry().topLeft());
}

void ThirdLoginWindow::onActionAbout()
{
    DialogContext::getInstance()->onAboutExec();
}

void ThirdLoginWindow::onActionServerConfig()
{
    ServerConfigDialog dialog(nullptr);
    dialog.exec();
}

void ThirdLoginWindow::onActionProxy()
{
    if (_proxyDialog) {
        _proxyDialog->setHidden(false);
        return;
    }
    _proxyDialog = new ProxyDialog(nullptr); // kept for later requests; deleted with this window
    connect(this, &QObject::destroyed, _proxyDialog, &QObject::deleteLater);
    _proxyDialog->exec();
}

#include "moc_ThirdLoginWindow.cpp"
