#include "KickoutDialog.h"

#include "ui_KickoutDialog.h"

#include <QGraphicsDropShadowEffect>

KickoutDialog::KickoutDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui_KickoutDialog)
{
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_kickout.qss")));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::gray);
    shadow->setBlurRadius(5);
    _ui->trueWidget->setGraphicsEffect(shadow);
    setTitleBar(_ui->title);
    connect(_ui->closeButton, &QPushButton::clicked, this, &KickoutDialog::close);
    connect(_ui->generalSnconflictOKButton, &QPushButton::clicked, this, &KickoutDialog::reject);
    connect(_ui->generalReLoginButton, &QPushButton::clicked, this, &KickoutDialog::accept);
}

KickoutDialog::~KickoutDialog()
{
    delete _ui;
}

void KickoutDialog::setKickoutByAuthFail(OrvaSDK::ZeKickOutReason reason)
{
    switch (static_cast<int>(reason)) {
    case OrvaSDK::ZeKickOutReason_Network:
        // This sentence has no English entry: it shows as written in every language.
        _ui->label->setText(tr("网络异常，请稍后重试"));
        break;
    case OrvaSDK::ZeKickOutReason_SignedInElsewhere:
    case OrvaSDK::ZeKickOutReason_SignedInElsewhere2:
        _ui->label->setText(tr("您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的密码很可能已经泄露，建议您修改密码。"));
        break;
    default:
        _ui->label->setText(tr("您的登录认证已经失效，请重新登录"));
        break;
    }
}

#include "moc_KickoutDialog.cpp"
