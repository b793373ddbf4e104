#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class CellState;
}
class ZeImageView;

/// What a cell shows while it has no picture: the participant's round avatar and a state line
/// (optionally with an icon) under it. The cell decides what to show; this widget only draws.
class CellState : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CellState)
public:
    /// `parent` is required: its size sizes the avatar.
    explicit CellState(QWidget *parent);
    ~CellState() override;

    void setVideoState(const QString &text, bool topAligned);
    void setVideoStateVisible(bool textVisible, bool iconVisible);
    void setVideoStateIconVisible(bool visible);
    void queryAndSetAvatar(const QString &url, const QString &fallback);
    void setAvatarVisible(bool visible);
    void setAvatarSize(const QSize &cellSize);
    void setDisplayName(const QString &name);

    ZeImageView *avatar() const { return _avatar; }
    QString videoStateText() const;
    bool isVideoStateVisible() const;
    bool isVideoStateIconVisible() const;
    Qt::Alignment videoStateAlignment() const;
    QString avatarUrl() const { return _avatarUrl; }
    QString fallbackAvatar() const { return _fallbackAvatar; }
    QRect stateRowGeometry() const;

Q_SIGNALS:
    void sigImageLoadFinished();

private:
    void _placeRow();

    std::unique_ptr<Ui::CellState> const _ui;
    ZeImageView *_avatar = nullptr;
    QString _avatarUrl;
    QString _fallbackAvatar;
};
