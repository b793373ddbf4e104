#pragma once

#include <QImage>
#include <QWidget>

class QTimer;

/// A transparent widget that draws one ring picture stretched to its size and, while started,
/// turns it about its centre by 10 degrees every 25 ms (a full turn in 900 ms). Its users size,
/// place, show, start and stop it. GUI thread only.
class AvatorRotataAnimationWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AvatorRotataAnimationWidget)
public:
    explicit AvatorRotataAnimationWidget(QWidget *parent = nullptr);
    ~AvatorRotataAnimationWidget() override;

    void startCircle();
    void stopCircel();

    bool isRunning() const { return _running; }
    int angle() const { return _angle; }
    /// The turn timer, for those who drive the turning step by step.
    QTimer *timer() const { return _timer; }

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void onTimeout();

private:
    QImage _image;
    QTimer *_timer;
    bool _running = false;
    int _angle = 0;
};
