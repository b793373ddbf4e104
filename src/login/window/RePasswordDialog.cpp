#include "RePasswordDialog.h"

#include "OrvaSdkAdaptor.h"
#include "PassWordDialog.h"
#include "ui_RePasswordDialog.h"

#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>

RePasswordDialog::RePasswordDialog(const QString &account, const QString &oldPassword, const QString &verifyCode,
                                   LoginType loginType, bool twoStepVerified, QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui_RePasswordDialog)
    , m_account(account)
    , m_oldPassword(oldPassword)
    , m_verifyCode(verifyCode)
    , m_loginType(loginType)
    , m_twoStepVerified(twoStepVerified)
{
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_RePassword.qss")));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::gray);
    shadow->setBlurRadius(5);
    _ui->trueWidget->setGraphicsEffect(shadow);

    // The form gives the close button no icon size; without one its picture label stays 0 x 0
    // and the button is an invisible hot spot.
    _ui->bt_close->setIconSize(QSize(10, 10));
    connect(_ui->bt_close, &QPushButton::clicked, this, &RePasswordDialog::close);
    connect(_ui->bt_cancel, &QPushButton::clicked, this, &RePasswordDialog::onCancleClicked);
    _ui->lb_err1->hide();
    _ui->lb_err2->hide();
    _ui->bt_ok->setEnabled(false);
    _ui->le_checkPassword->installEventFilter(this);
    connect(_ui->le_newPassword, &QLineEdit::editingFinished, this, &RePasswordDialog::onNewPasswordEditingFinsh);
    connect(_ui->le_checkPassword, &QLineEdit::editingFinished, this, &RePasswordDialog::onVerifyPasswordEditingFinsh);
    connect(_ui->le_newPassword, &QLineEdit::textChanged, this, &RePasswordDialog::onNewPasswordEdit);
    connect(_ui->le_checkPassword, &QLineEdit::textChanged, this, &RePasswordDialog::onVerPasswordEdit);
    connect(_ui->bt_ok, &QPushButton::clicked, this, &RePasswordDialog::onChangeButtonClicked);
    connect(_ui->cb_newSwitch, &QCheckBox::clicked, this, &RePasswordDialog::on_switch_toggled);
    connect(_ui->cb_checkSwitch, &QCheckBox::clicked, this, &RePasswordDialog::on_switch_toggled);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigPasswordChange, this, &RePasswordDialog::onPasswordChangeCallback);
    if (!bridge->userInfo.accountFlag13)
        _ui->label_5->setText(tr("• 包含数字、大小写字母"));
    if (bridge->userInfo.mustChangePassword())
        _ui->label_2->setText(tr("请修改初始密码"));
}

RePasswordDialog::~RePasswordDialog()
{
    delete _ui;
}

bool RePasswordDialog::onNewPasswordEditingFinsh()
{
    const QString fresh = _ui->le_newPassword->text();
    if (fresh == m_oldPassword) {
        _ui->lb_err1->setText(tr("您修改的密码与上次相同，请重新输入修改的密码"));
        _ui->lb_err1->show();
        return false;
    }
    if (PassWordDialog::passwordCheckIsStrong(fresh)) {
        _ui->lb_err1->hide();
        return true;
    }
    _ui->lb_err1->setText(OrvaSdkAdaptor::getInstance()->userInfo.accountFlag13
                              ? tr("密码必须由8-16位数字、大小写字母和字符组成")
                              : tr("密码必须由8~16位数字、大小写字母组成"));
    _ui->lb_err1->show();
    return false;
}

bool RePasswordDialog::onVerifyPasswordEditingFinsh()
{
    const bool same = _ui->le_newPassword->text() == _ui->le_checkPassword->text();
    _ui->lb_err2->setVisible(!same);
    return same;
}

void RePasswordDialog::onNewPasswordEdit(QString text)
{
    if (text.isEmpty()) {
        _ui->lb_err1->hide();
        _ui->bt_ok->setEnabled(false);
        return;
    }
    if (text == m_oldPassword) {
        _ui->lb_err1->setText(tr("您修改的密码与上次相同，请重新输入修改的密码"));
        _ui->lb_err1->show();
    } else {
        _ui->lb_err1->hide();
    }
    _ui->bt_ok->setEnabled(!_ui->le_checkPassword->text().isEmpty());
}

void RePasswordDialog::onVerPasswordEdit(QString text)
{
    _ui->bt_ok->setEnabled(!text.isEmpty() && !_ui->le_newPassword->text().isEmpty());
}

void RePasswordDialog::onChangeButtonClicked()
{
    if (!onNewPasswordEditingFinsh() || !onVerifyPasswordEditingFinsh())
        return;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QByteArray fresh = _ui->le_checkPassword->text().toUtf8();
    const QByteArray account = m_account.toUtf8();
    const QByteArray code = m_verifyCode.toUtf8();
    switch (m_loginType) {
    case PasswordLogin: {
        const QByteArray old = m_oldPassword.toUtf8();
        const bool sendCode = bridge->userInfo.mustChangePassword() && m_twoStepVerified;
        _pending = true;
        bridge->changePassword(account.constData(), old.constData(), fresh.constData(), sendCode ? code.constData() : "");
        break;
    }
    case VerifyCodeLogin:
        _pending = true;
        bridge->changePassword(account.constData(), "", fresh.constData(), code.constData());
        break;
    }
}

void RePasswordDialog::onPasswordChangeCallback(bool isSuccess, QString errorMsg)
{
    Q_UNUSED(errorMsg)
    // Another dialog's request is none of this dialog's business.
    if (!_pending)
        return;
    _pending = false;
    if (isSuccess)
        accept();
    Q_EMIT sgPasswordChange(isSuccess, _ui->le_checkPassword->text(), m_account);
}

void RePasswordDialog::on_switch_toggled(bool checked)
{
    const QString name = sender() ? sender()->objectName() : QString();
    const QLineEdit::EchoMode mode = checked ? QLineEdit::Normal : QLineEdit::Password;
    if (name == QLatin1String("cb_newSwitch"))
        _ui->le_newPassword->setEchoMode(mode);
    else if (name == QLatin1String("cb_checkSwitch"))
        _ui->le_checkPassword->setEchoMode(mode);
}

void RePasswordDialog::onCancleClicked()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (bridge->userInfo.mustChangePassword()) {
        bridge->logout();
        bridge->clearCacheLoginInfo();
    }
    close();
}

bool RePasswordDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _ui->le_checkPassword && event->type() == QEvent::FocusIn)
        onNewPasswordEditingFinsh();
    return BaseFramelessDialog::eventFilter(watched, event);
}

void RePasswordDialog::keyPressEvent(QKeyEvent *event)
{
    // Return confirms even while the button is disabled; every other key, Escape included, is
    // consumed so that it cannot close the dialog.
    if (event->key() == Qt::Key_Return)
        onChangeButtonClicked();
}

#include "moc_RePasswordDialog.cpp"
