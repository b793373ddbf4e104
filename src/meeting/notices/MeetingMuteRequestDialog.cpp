#include "MeetingMuteRequestDialog.h"

#include "ui_MeetingMuteRequestDialog.h"

#include <QColor>
#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QTimer>

const char g_strHostUnmuteText[] = QT_TRANSLATE_NOOP("MeetingMuteRequestDialog", "主持人希望您解除静音");

namespace {
// The host's request lapses after a minute; the last seconds are counted down on screen.
constexpr int kRequestSeconds = 60;
constexpr int kShownSeconds = 5;
constexpr int kCountdownTickMs = 1000;

QString requestText()
{
    return QCoreApplication::translate("MeetingMuteRequestDialog", g_strHostUnmuteText);
}
} // namespace

MeetingMuteRequestDialog::MeetingMuteRequestDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::MeetingMuteRequestDialog)
{
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_upgrade.qss")));
    setWindowFlags(windowFlags() | Qt::WindowFlags(0x813));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#444444")));
    shadow->setBlurRadius(20);
    _ui->trueWidget->setGraphicsEffect(shadow);
    _ui->label->setText(requestText());

    connect(_ui->bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
    connect(_ui->bt_ok, &QPushButton::clicked, this, &MeetingMuteRequestDialog::onMuteRequestAction);
}

MeetingMuteRequestDialog::~MeetingMuteRequestDialog()
{
    delete _ui;
}

void MeetingMuteRequestDialog::loadMuteData(QVariantMap info)
{
    _info = info;
    delete _timer;
    _timer = nullptr;
    _secondsLeft = kRequestSeconds;
    _ui->label->setText(requestText());
    _timer = new QTimer(this);
    connect(_timer, &QTimer::timeout, this, &MeetingMuteRequestDialog::onChangePrompt);
    _timer->start(kCountdownTickMs);
}

void MeetingMuteRequestDialog::onMuteRequestAction()
{
    Q_EMIT sgUnmute(_info);
}

void MeetingMuteRequestDialog::onChangePrompt()
{
    --_secondsLeft;
    if (_secondsLeft <= 0) {
        // The request lapsed: close without unmuting.
        _secondsLeft = kRequestSeconds;
        _timer->stop();
        _timer->deleteLater();
        _timer = nullptr;
        _ui->label->setText(requestText());
        close();
        return;
    }
    if (_secondsLeft <= kShownSeconds) {
        _ui->label->setText(
            QObject::tr("<font color = black>%1</font>").arg(requestText())
            + QObject::tr("<font color = blue>%1</font>").arg(QStringLiteral("（%1s）").arg(_secondsLeft)));
    }
}

#include "moc_MeetingMuteRequestDialog.cpp"
