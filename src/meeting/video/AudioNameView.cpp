#include "AudioNameView.h"

#include "ui_AudioNameView.h"

#include <QFrame>
#include <QPainterPath>
#include <QRegion>

AudioNameView::AudioNameView(QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui::AudioNameView>())
{
    _ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    _ui->wgt_container->setStyleSheet(
        QStringLiteral("background-color: rgba(0, 0, 0, 0.6);border-top-right-radius: 2px;"));
    _ui->lb_audio->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0.1);"));
    _ui->lb_name->setStyleSheet(
        QStringLiteral("color: white;background-color: rgba(0, 0, 0, 0.1); font-size: 12px;"));
    _volumeBackground = new QFrame(_ui->lb_audio);
    _volumeBackground->setObjectName(QStringLiteral("volume_bg"));
    _volumeBackground->setStyleSheet(QStringLiteral("#volume_bg{ background-color: transparent;}"));
    _volumeLevel = new QFrame(_volumeBackground);
    _volumeLevel->setStyleSheet(QStringLiteral("background-color: rgba(20, 131, 235, 255); border-radius: 0px;"));
    _adjustVolumeFrame();
}

AudioNameView::~AudioNameView() = default;

void AudioNameView::_adjustVolumeFrame()
{
    // The level fills the microphone's capsule from the bottom.
    _volumeBackground->setGeometry(5, 1, 6, 9);
    _volumeLevel->setGeometry(0, 9, _volumeBackground->width(), 0);
    QPainterPath capsule;
    capsule.addEllipse(QRectF(_volumeBackground->rect()));
    _volumeBackground->setMask(QRegion(capsule.toFillPolygon().toPolygon()));
}

void AudioNameView::setVolume(int level)
{
    if (!_volumeBackground->isVisibleTo(_ui->lb_audio))
        return;
    const int height = _volumeBackground->height();
    const int h = qBound(0, level, 100) * height / 100;
    _volumeLevel->setGeometry(0, height - h, _volumeBackground->width(), h);
}

void AudioNameView::setMute(bool muted)
{
    _volumeBackground->setVisible(!muted);
    _ui->lb_audio->setPixmap(QPixmap(muted ? QStringLiteral(":/res/meeting/meeting_audio_mute.png")
                                           : QStringLiteral(":/res/meeting/meeting_audio_unmute.png")));
}

void AudioNameView::setName(const QString &name)
{
    _name = name;
    _ui->lb_name->setText(name);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    updateElideName();
}

void AudioNameView::updateElideName() const
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    const QLayout *row = _ui->horizontalLayout;
    const QMargins margins = row->contentsMargins();
    const int room =
        parent->width() - _ui->lb_audio->width() - margins.left() - margins.right() - row->spacing();
    _ui->lb_name->setText(_ui->lb_name->fontMetrics().elidedText(_name, Qt::ElideRight, qMax(0, room)));
}

void AudioNameView::setNameLbVisible(bool visible)
{
    if (_ui->lb_name)
        _ui->lb_name->setVisible(visible);
}

void AudioNameView::setAudioIconVisible(bool visible)
{
    _ui->lb_audio->setVisible(visible);
}

QString AudioNameView::shownName() const
{
    return _ui->lb_name->text();
}

QRect AudioNameView::volumeLevelGeometry() const
{
    return _volumeLevel->geometry();
}

bool AudioNameView::isMeterVisible() const
{
    return _volumeBackground->isVisibleTo(_ui->lb_audio);
}

void AudioNameView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _adjustVolumeFrame();
    updateElideName();
}

void AudioNameView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateElideName();
}

#include "moc_AudioNameView.cpp"
