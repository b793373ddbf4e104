#pragma once

#include <QWidget>

/// A small level indicator: a white capsule that fills blue from the bottom with the peak (a
/// fraction of its height). Fixed at 9 x 16 pixels. GUI thread only.
class EllipseWave : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(EllipseWave)
public:
    explicit EllipseWave(QWidget *parent = nullptr);
    ~EllipseWave() override;

    /// Stores the level (0 empty, 1 full) and schedules a repaint.
    void updatePeak(float peak);
    float peak() const { return _peak; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    float _peak = 0;
};
