#include "ZeRejoinConfDialog.h"

#include "ui_ZeRejoinConfDialog.h"

#include <QGraphicsDropShadowEffect>

ZeRejoinConfDialog::ZeRejoinConfDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::ZeRejoinConfDialog>())
{
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_dialog_rejoinmeeting.qss")));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->content);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 0x4D));
    _ui->content->setGraphicsEffect(shadow);
    setModal(true);
    connect(_ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

ZeRejoinConfDialog::~ZeRejoinConfDialog() = default;

bool ZeRejoinConfDialog::modalFromContainer(const QWidget &)
{
    return exec() == QDialog::Accepted;
}

#include "moc_ZeRejoinConfDialog.cpp"
