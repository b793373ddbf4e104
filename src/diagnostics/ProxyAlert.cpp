#include "ProxyAlert.h"

#include "ImageButton.h"
#include "ZEFL.h"
#include "ui_ProxyAlert.h"

ProxyAlert::ProxyAlert(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui_ProxyAlert>())
{
    _ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/ProxyAlert.qss"));
    setTitleBar(_ui->titleBar);
    roundCorner(_ui->contentView, ZEFL::RoundCornerDirects(ZEFL::LeftBottom | ZEFL::RightBottom));
    connect(_ui->closeBtn, &QPushButton::clicked, this, &ProxyAlert::accept);
    connect(_ui->okBtn, &QPushButton::clicked, this, &ProxyAlert::accept);
}

ProxyAlert::~ProxyAlert() = default;

void ProxyAlert::setMessage(const QString &message)
{
    _ui->msgLabel->setText(message);
}

#include "moc_ProxyAlert.cpp"
