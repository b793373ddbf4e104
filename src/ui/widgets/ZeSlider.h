#pragma once

#include <QSlider>

/// The brightness slider of the video settings: it marks the centre of its range with a dot and
/// draws a bar from the centre to the value once the value is far enough from it. GUI thread only.
class ZeSlider : public QSlider
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeSlider)
public:
    explicit ZeSlider(QWidget *parent = nullptr);
    ~ZeSlider() override;

    /// What paintEvent adds over the standard slider, in widget coordinates.
    struct Marks
    {
        bool dot = false;
        QPoint centre;
        bool bar = false;
        QLine line;
    };
    Marks marks() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
