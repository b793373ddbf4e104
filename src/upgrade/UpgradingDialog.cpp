#include "UpgradingDialog.h"

#include "ui_UpgradingDialog.h"

#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace {

// One turn in 20 ticks of 200 ms: the spinner turns every 4 s.
constexpr int kSpinIntervalMs = 200;
constexpr int kSpinStepDegrees = 18;
const QPoint kSpinnerOrigin(160, 80);

const char kCloseButtonStyle[] = "QPushButton{border:none;background:transparent;"
                                 "image:url(:/res/meeting/mainCloseNormal.png);}"
                                 "QPushButton:hover{image:url(:/res/meeting/mainCloseHover.png);}";

} // namespace

UpgradingDialog::UpgradingDialog(QWidget *parent)
    : QDialog(parent)
    , _ui(new Ui::UpgradingDialog)
    , _timer(new QTimer(this))
{
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    _ui->bt_close->setStyleSheet(QString::fromLatin1(kCloseButtonStyle));
    _timer->setObjectName(QStringLiteral("spinTimer"));
    _timer->setInterval(kSpinIntervalMs);
    connect(_timer, &QTimer::timeout, this, &UpgradingDialog::onTimeout);
    _timer->start();
    connect(_ui->bt_close, &QPushButton::clicked, _timer, &QTimer::stop);
    connect(_ui->bt_close, &QPushButton::clicked, this, &QDialog::reject);
}

UpgradingDialog::~UpgradingDialog()
{
    delete _ui;
}

void UpgradingDialog::onTimeout()
{
    _angle = (_angle + kSpinStepDegrees) % 360;
    update();
}

void UpgradingDialog::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const QPixmap spinner(QStringLiteral(":/res/loading2x.png"));
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Turned about its own centre, its unturned top-left corner at the origin.
    const int halfWidth = spinner.width() / 2;
    const int halfHeight = spinner.height() / 2;
    painter.translate(kSpinnerOrigin);
    painter.translate(halfWidth, halfHeight);
    painter.rotate(_angle);
    painter.translate(-halfWidth, -halfHeight);
    painter.drawPixmap(0, 0, spinner);
}

#include "moc_UpgradingDialog.cpp"
