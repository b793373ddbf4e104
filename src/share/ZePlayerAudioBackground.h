#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

class QTimer;
class QVBoxLayout;

/// The record player drawn over the media player's video area while an audio file is shared: the
/// tone arm swings onto the record and the record turns while the file plays, and the arm swings
/// off when it stops. Repainted every 15 ms by its own timer. GUI thread only.
class ZePlayerAudioBackground : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZePlayerAudioBackground)
public:
    static constexpr int kFrameMs = 15;
    static constexpr int kArmRestAngle = -30;

    explicit ZePlayerAudioBackground(QWidget *parent);
    ~ZePlayerAudioBackground() override;

    void play(bool playing);
    bool isPlaying() const { return _playing; }
    int armAngle() const { return _armAngle; }
    int recordAngle() const { return _recordAngle; }
    QTimer *frameTimer() const { return _timer.get(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *_layout = nullptr;
    std::unique_ptr<QTimer> _timer;
    int _armAngle = 0;
    int _recordAngle = 0;
    QPixmap _arm;
    QPixmap _record;
    bool _playing = true;
};
