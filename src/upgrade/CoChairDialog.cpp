#include "CoChairDialog.h"

#include "ui_CoChairDialog.h"

#include <QColor>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>

CoChairDialog::CoChairDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::CoChairDialog)
{
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_cochair.qss")));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Dialog);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#444444")));
    shadow->setBlurRadius(5);
    _ui->trueWidget->setGraphicsEffect(shadow);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(tr("联席主持人"));
    _ui->bt_ok->setText(tr("知道了"));
    _ui->bt_close->setIconSize(QSize(12, 12));
    _ui->bt_close->setIcon(QStringLiteral(":/res/dialog/ic_close.png"));
    _ui->bt_close->setHoverIcon(QStringLiteral(":/res/dialog/ic_close_hover.png"));
    connect(_ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
    connect(_ui->bt_ok, &QPushButton::clicked, this, &QDialog::accept);
}

CoChairDialog::~CoChairDialog()
{
    delete _ui;
}

void CoChairDialog::setIsCochair(bool isCochair)
{
    _ui->lb_title->setText(tr("联席主持人"));
    _ui->lb_detail->setText(isCochair ? tr("主持人设置您为联席主持人") : tr("主持人已收回了您的联席主持人权限"));
}

void CoChairDialog::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->globalPos();
    _anchorX = at.x();
    _anchorY = at.y();
}

void CoChairDialog::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->globalPos();
    move(pos() + QPoint(at.x() - _anchorX, at.y() - _anchorY));
    _anchorX = at.x();
    _anchorY = at.y();
}

void CoChairDialog::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->globalPos();
    move(pos() + QPoint(at.x() - _anchorX, at.y() - _anchorY));
}

void CoChairDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        setWindowTitle(tr("联席主持人"));
        _ui->bt_ok->setText(tr("知道了"));
    }
    BaseFramelessDialog::changeEvent(event);
}

#include "moc_CoChairDialog.cpp"
