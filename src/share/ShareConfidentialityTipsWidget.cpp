#include "ShareConfidentialityTipsWidget.h"

#include "ui_ShareConfidentialityTipsWidget.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QTimer>

namespace {

const char kTipsStyleSheet[] = ":/stylesheet/style_ShareConfidentialityTipsWidget.qss";
const char kTipsGradientPlaceholder[] = "##<qlineargradient>##";
const char kTipsInactiveGradient[] = "rgba(105, 174, 255, 0.3), stop:1 rgba(56, 118, 255, 0.3)";
const char kTipsActiveGradient[] = "rgba(105, 174, 255, 1), stop:1 rgba(56, 118, 255, 1)";

} // namespace

ShareConfidentialityTipsWidget::ShareConfidentialityTipsWidget(QWidget *parent, QWidget *anchor)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::ShareConfidentialityTipsWidget>())
{
    _ui->setupUi(this);
    _applyButtonLook(false);

    // The dialog sits under the picker's top edge; re-centring it at every show would move it away.
    setMoveToCenterWhenVisible(false);
    if (anchor) {
        const QRect area = anchor->geometry();
        const int x = int(float((area.left() + area.right()) / 2) - float(width()) / 2.0f);
        move(x, area.top() + 30);
    }

    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->containerWidget);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, int(0.24 * 255)));
    shadow->setBlurRadius(8);
    _ui->containerWidget->setGraphicsEffect(shadow);

    _ui->contentLabel->setText(
        QStringLiteral("<font color = #cc393946 >%1</font>")
            .arg(tr("Vemora提醒您，请不要在“共享屏幕”的情况下，进行涉及财务转账的操作。"))
        + QStringLiteral("<font color = #ff6666 >%2</font>")
              .arg(tr("警惕不法分子仿冒公检法、校园借贷和客服等使用“共享屏幕”功能进行诈骗。")));
    _updateButtonText();

    _countdownTimer = new QTimer(this);
    _countdownTimer->setObjectName(QStringLiteral("countdownTimer"));
    _countdownTimer->setInterval(1000);
    connect(_countdownTimer, &QTimer::timeout, this, &ShareConfidentialityTipsWidget::_onCountdownTick);
    _countdownTimer->start();
}

ShareConfidentialityTipsWidget::~ShareConfidentialityTipsWidget() = default;

void ShareConfidentialityTipsWidget::on_confirmBtn_clicked()
{
    if (_remainingSeconds == 0)
        Q_EMIT confirm();
}

void ShareConfidentialityTipsWidget::_onCountdownTick()
{
    if (_remainingSeconds > 0)
        --_remainingSeconds;
    if (_remainingSeconds == 0 && _countdownTimer) {
        _applyButtonLook(true);
        _countdownTimer->stop();
        _countdownTimer->deleteLater();
        _countdownTimer = nullptr;
    }
    _updateButtonText();
}

void ShareConfidentialityTipsWidget::_applyButtonLook(bool active)
{
    QString sheet = readStyleSheet(QString::fromLatin1(kTipsStyleSheet));
    sheet.replace(QLatin1String(kTipsGradientPlaceholder),
                  QLatin1String(active ? kTipsActiveGradient : kTipsInactiveGradient), Qt::CaseSensitive);
    setStyleSheet(sheet);
}

void ShareConfidentialityTipsWidget::_updateButtonText()
{
    _ui->confirmBtn->setText(_remainingSeconds >= 1 ? tr("知道了(%1s)").arg(_remainingSeconds) : tr("知道了"));
}

#include "moc_ShareConfidentialityTipsWidget.cpp"
