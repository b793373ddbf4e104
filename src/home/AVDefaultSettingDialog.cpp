#include "AVDefaultSettingDialog.h"

#include "ui_AVDefaultSettingDialog.h"

#include <QEvent>
#include <QTimer>

namespace {

// The answer waits until the dialog is gone from the screen.
constexpr int kAnswerDelayMs = 50;

// A partly checked box keeps the state it had.
bool stateOf(int state, bool kept)
{
    if (state == Qt::Checked)
        return true;
    if (state == Qt::Unchecked)
        return false;
    return kept;
}

} // namespace

AVDefaultSettingDialog::AVDefaultSettingDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::AVDefaultSettingDialog>())
{
    _ui->setupUi(this);
    setBackgroundEnable(true);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_avdefaultsettingdialog.qss"));
    setTitleBar(_ui->trueWidget);
    _ui->bt_close->setIconSize(QSize(12, 12));
    connect(_ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
    connect(_ui->bt_cancel, &QPushButton::clicked, this, [this] { _answerLater(false); });
    connect(_ui->bt_confirm, &QPushButton::clicked, this, [this] { _answerLater(true); });
    connect(_ui->checkBox_video, &QCheckBox::stateChanged, this, [this](int state) {
        _videoMute = stateOf(state, _videoMute);
        Q_EMIT sigVideoMuteDidChanged(_videoMute);
    });
    connect(_ui->checkBox_mic, &QCheckBox::stateChanged, this, [this](int state) {
        _audioMute = stateOf(state, _audioMute);
        Q_EMIT sigAudioMuteDidChanged(_audioMute);
    });
}

AVDefaultSettingDialog::~AVDefaultSettingDialog() = default;

void AVDefaultSettingDialog::loadAVDefaultSettingFromJoinMeetingPage(bool isVideoMute, bool isAudioMute)
{
    _ui->checkBox_video->setChecked(isVideoMute);
    _ui->checkBox_mic->setChecked(isAudioMute);
    _videoMute = isVideoMute;
    _audioMute = isAudioMute;
}

void AVDefaultSettingDialog::_answerLater(bool saveToDB)
{
    close();
    QTimer::singleShot(kAnswerDelayMs, this,
                       [this, saveToDB] { Q_EMIT sigAVDefaultSettingDidChanged(_videoMute, _audioMute, saveToDB); });
}

void AVDefaultSettingDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    BaseFramelessDialog::changeEvent(event);
}

#include "moc_AVDefaultSettingDialog.cpp"
