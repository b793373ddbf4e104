#include "AudioModeDialog.h"

#include "ui_AudioModeDialog.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QScreen>

AudioModeDialog::AudioModeDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::AudioModeDialog)
{
    _ui->setupUi(this);
    resize(420, 146);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_audiomodedialog.qss")));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::WindowFlags(0x12));
    auto *shadow = new QGraphicsDropShadowEffect(_ui->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#4D000000")));
    shadow->setBlurRadius(5);
    _ui->trueWidget->setGraphicsEffect(shadow);
    connect(_ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
    connect(_ui->bt_confirm, &QPushButton::clicked, this, &QWidget::close);
}

AudioModeDialog::~AudioModeDialog()
{
    delete _ui;
}

void AudioModeDialog::setDialogType(DialogType type)
{
    _type = type;
    _ui->lb_title->setText(getCurrentTitle());
    _ui->lb_des->setText(getCurrentDesc());
}

QString AudioModeDialog::getCurrentTitle() const
{
    return _type == AudioModeLimited ? tr("提示") : tr("退出语音模式");
}

QString AudioModeDialog::getCurrentDesc() const
{
    return _type == AudioModeLimited ? tr("会议室已超出通话时长上限，转为语音模式，可联系管理员处理")
                                     : tr("语音模式限制已解除，你可以开启摄像头");
}

#include "moc_AudioModeDialog.cpp"
