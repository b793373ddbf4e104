#include "CellState.h"

#include "AutoResizeHandler.h"
#include "ZeImageView.h"
#include "ui_CellState.h"

CellState::CellState(QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui::CellState>())
{
    _ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_meeting_cell_state.qss")));
    _avatar = new ZeImageView(this);
    setAvatarSize(parent ? parent->size() : size());
    _avatar->enableCircleImage();
    connect(_avatar, &ZeImageView::sigImageLoadFinished, this, &CellState::sigImageLoadFinished);
    _ui->lb_video_state_icon->hide();
    _ui->lb_video_state->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.6);"));
    setVideoState(QString(), false);
}

CellState::~CellState() = default;

void CellState::setAvatarSize(const QSize &cellSize)
{
    if (!_avatar)
        return;
    _avatar->hide();
    int side = 56;
    if (cellSize.width() >= 960 && cellSize.height() >= 540)
        side = 88;
    else if (cellSize.width() >= 480 && cellSize.height() >= 270)
        side = 72;
    _avatar->setFixedSize(side, side);
    _avatar->updateTextAvatarRect(QSize(side, side));
    _avatar->move(width() / 2 - side / 2, height() / 2 - side / 2);
    _avatar->update();
    _avatar->show();
    _ui->wgt_video_state->setFixedWidth(cellSize.width());
    _placeRow();
    _avatar->raise();
}

void CellState::_placeRow()
{
    // Two pixels below the avatar, across the cell's width.
    _ui->wgt_video_state->move(x(), y() + _avatar->y() + _avatar->height() + 2);
}

void CellState::setVideoStateVisible(bool textVisible, bool iconVisible)
{
    _ui->lb_video_state->setVisible(textVisible);
    _placeRow();
    _ui->lb_video_state_icon->setVisible(iconVisible);
}

void CellState::setVideoStateIconVisible(bool visible)
{
    _ui->lb_video_state_icon->setVisible(visible);
}

void CellState::setVideoState(const QString &text, bool topAligned)
{
    _ui->horizontalLayout->setAlignment(topAligned ? Qt::AlignTop : Qt::AlignCenter);
    _ui->lb_video_state->setText(text);
}

void CellState::queryAndSetAvatar(const QString &url, const QString &fallback)
{
    if (url == _avatarUrl && fallback == _fallbackAvatar)
        return;
    _avatarUrl = url;
    _fallbackAvatar = fallback;
    if (!fallback.isEmpty())
        _avatar->setFailedPixmap(fallback);
    _avatar->setUrl(url, false, false);
}

void CellState::setAvatarVisible(bool visible)
{
    _avatar->setVisible(visible);
}

void CellState::setDisplayName(const QString &name)
{
    if (!_avatar)
        return;
    setAvatarSize(size());
    _avatar->setDisplayName(name);
}

QString CellState::videoStateText() const
{
    return _ui->lb_video_state->text();
}

bool CellState::isVideoStateVisible() const
{
    return !_ui->lb_video_state->isHidden();
}

bool CellState::isVideoStateIconVisible() const
{
    return !_ui->lb_video_state_icon->isHidden();
}

Qt::Alignment CellState::videoStateAlignment() const
{
    return _ui->horizontalLayout->alignment();
}

QRect CellState::stateRowGeometry() const
{
    return _ui->wgt_video_state->geometry();
}

#include "moc_CellState.cpp"
