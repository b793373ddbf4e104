// The remembered accounts of the login window: the drop-down, the field rules and automatic login.
#include "LoginWindow.h"

#include "HomeWindowWarmUp.h"
#include "LoginAccountItemDelegate.h"
#include "LoginAccountStore.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ui_LoginWindow.h"

#include <QListView>
#include <QStandardItemModel>
#include <QTimer>

namespace {

const QString kAutoLoginOn = QStringLiteral("TRUE");
const QString kAutoLoginOff = QStringLiteral("FALSE");
constexpr int kAutoLoginDelayMs = 500;
// Within the automatic login's wait, once this window has had time to show and paint.
constexpr int kHomeWarmUpDelayMs = 150;

} // namespace

void LoginWindow::loadLoginAccountFromDB()
{
    _historyUserInfo = LoginAccountStore::load();
}

void LoginWindow::setAccountMessage()
{
    auto *view = new QListView(m_ui->tv_account);
    m_ui->tv_account->setView(view);
    auto *model = new QStandardItemModel(m_ui->tv_account);
    for (const auto &entry : qAsConst(_historyUserInfo)) {
        model->appendRow(new QStandardItem(entry.first));
        UILogImpl("UI", 2, "%s, historyUserInfo: %s", __FUNCTION__, qUtf8Printable(entry.first));
    }
    auto *delegate = new LoginAccountItemDelegate(this);
    connect(delegate, &LoginAccountItemDelegate::removeItem, this, &LoginWindow::onRemoveAccountRow);
    m_ui->tv_account->setItemDelegate(delegate);
    // Setting the model makes the newest account current, which runs the rule for a picked account.
    m_ui->tv_account->setModel(model);
    if (_historyUserInfo.isEmpty()) {
        UILogImpl("UI", 2, "%s, _historyUserInfo.isEmpty", __FUNCTION__);
        return;
    }
    m_ui->tv_password->setText(_historyUserInfo.first().second.trimmed());
}

void LoginWindow::loadAutoLoginFromDB()
{
    if (ZeCache::instance()->getString(ZeCacheKey::autoLoginStatus()) != kAutoLoginOn) {
        m_ui->cb_auto_login->setChecked(false);
        return;
    }
    m_ui->cb_auto_login->setChecked(true);
    if (m_creatType != CreatType_Start)
        return;
    m_ui->bt_login->setEnabled(false);
    if (!_historyUserInfo.isEmpty()) {
        m_account = _historyUserInfo.first().first;
        m_password = _historyUserInfo.first().second;
    }
    // Started even without an account: its handler stops at once and signs in only with one.
    m_autoLoginTimer->start(kAutoLoginDelayMs);
    // The wait is spent anyway: the home window's pictures are read in it, so that the hand-over
    // after the sign-in does not decode them on the way to the home window's first show.
    auto *warmUp = new QTimer(this);
    warmUp->setObjectName(QStringLiteral("homeWarmUpTimer"));
    warmUp->setSingleShot(true);
    connect(warmUp, &QTimer::timeout, this, [warmUp] {
        HomeWindowWarmUp::run();
        warmUp->deleteLater();
    });
    warmUp->start(kHomeWarmUpDelayMs);
}

void LoginWindow::updateLoginAccountToDB(const QString &account, const QString &password)
{
    LoginAccountStore::save(account, password);
}

void LoginWindow::updateAutoLoginToDB(bool on)
{
    ZeCache::instance()->set(on ? kAutoLoginOn : kAutoLoginOff, ZeCacheKey::autoLoginStatus());
}

void LoginWindow::deleteAccountInfo(QString &account)
{
    for (int i = 0; i < _historyUserInfo.size(); ++i) {
        if (_historyUserInfo.at(i).first == account) {
            _historyUserInfo.removeAt(i);
            break;
        }
    }
    LoginAccountStore::remove(account);
}

void LoginWindow::onRemoveAccountRow(int row)
{
    auto *model = qobject_cast<QStandardItemModel *>(m_ui->tv_account->model());
    if (!model || row < 0 || row >= model->rowCount())
        return;
    QString account = model->item(row, 0)->text();
    // The text already in the field stays until the user edits it.
    const QString shown = m_ui->tv_account->currentText();
    model->removeRow(row);
    m_ui->tv_account->hidePopup();
    m_ui->tv_account->setEditText(shown);
    deleteAccountInfo(account);
}

void LoginWindow::onAccountComboEditTextChanged(const QString &text)
{
    QString password;
    for (const auto &entry : qAsConst(_historyUserInfo)) {
        if (!text.isEmpty() && entry.first == text) {
            password = entry.second;
            break;
        }
    }
    m_ui->tv_password->setText(password);
    if (_historyUserInfo.isEmpty()) {
        m_ui->cb_remember_password->setChecked(true);
        m_ui->cb_auto_login->setChecked(true);
    }
}

void LoginWindow::onAccountComboCurrentIndexChanged(const QString &account)
{
    for (const auto &entry : qAsConst(_historyUserInfo)) {
        if (entry.first == account) {
            m_ui->tv_password->setText(entry.second);
            m_lastFailedAccount.clear();
            m_failCount = 0;
            m_ui->label_login_error->hide();
            break;
        }
    }
    if (!m_ui->tv_password->text().isEmpty())
        m_ui->cb_remember_password->setChecked(true);
}

void LoginWindow::onAccountTextChange(const QString &text)
{
    if (_isAccountLogin() && !text.isEmpty() && !m_ui->tv_password->text().isEmpty())
        m_ui->bt_login->setEnabled(true);
}

void LoginWindow::onAccountPwdChange(const QString &text)
{
    if (text.isEmpty()) {
        m_ui->bt_login->setEnabled(false);
        m_ui->label_login_error->hide();
        return;
    }
    if (!m_ui->tv_account->currentText().isEmpty())
        m_ui->bt_login->setEnabled(true);
}
