#pragma once

#include "ZeMenuItem.h"

#include <QMediaPlaylist>
#include <QMenu>
#include <QVector>

/// The media player's play-mode menu: sequence, loop one, loop all and random, the current mode
/// selected. Used once: it deletes itself when it hides. GUI thread only.
class ZePlayerMenu : public QMenu
{
    Q_OBJECT
    Q_DISABLE_COPY(ZePlayerMenu)
public:
    ZePlayerMenu(QMediaPlaylist::PlaybackMode mode, QWidget *parent);
    ~ZePlayerMenu() override;

    QMediaPlaylist::PlaybackMode selectedMode() const { return _mode; }
    /// The normal, hover and selected looks of a mode's entry.
    static QVector<ZeMenuItemContent> contentWithMode(QMediaPlaylist::PlaybackMode mode);

Q_SIGNALS:
    void playModeChanged(QMediaPlaylist::PlaybackMode mode);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void setupAction(QMediaPlaylist::PlaybackMode mode);

    QMediaPlaylist::PlaybackMode _mode;
};
