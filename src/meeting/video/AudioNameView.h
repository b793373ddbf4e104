#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AudioNameView;
}
class QFrame;

/// The name strip at a cell's bottom left: microphone state with a level meter inside the
/// microphone picture, and the participant's name elided to the cell's width.
class AudioNameView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AudioNameView)
public:
    explicit AudioNameView(QWidget *parent = nullptr);
    ~AudioNameView() override;

    void setName(const QString &name);
    void updateElideName() const;
    void setNameLbVisible(bool visible);
    void setAudioIconVisible(bool visible);
    void setMute(bool muted);
    void setVolume(int level);

    QString name() const { return _name; }
    QString shownName() const;
    QRect volumeLevelGeometry() const;
    bool isMeterVisible() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void _adjustVolumeFrame();

    std::unique_ptr<Ui::AudioNameView> const _ui;
    QFrame *_volumeBackground = nullptr;
    QFrame *_volumeLevel = nullptr;
    QString _name;
};
