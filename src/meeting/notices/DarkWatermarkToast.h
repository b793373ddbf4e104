#pragma once

#include "BaseWidget.h"

class QFrame;
class QGraphicsDropShadowEffect;
class QHBoxLayout;
class QLabel;
class QTimer;

/// A passive one-line notice that the meeting carries an invisible watermark. It takes no clicks;
/// the self-hiding form goes away three seconds after it was made, the lasting one when its owner
/// closes it. GUI thread only.
class DarkWatermarkToast : public BaseWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(DarkWatermarkToast)
public:
    DarkWatermarkToast(QWidget *parent, bool autoHide);
    ~DarkWatermarkToast() override;

    void setContentTextSize(int pixelSize);

    QTimer *hideTimer() const { return _hideTimer; }

private Q_SLOTS:
    void onTimerEvent();

private:
    QHBoxLayout *_horizontalLayout = nullptr;
    QFrame *_frame = nullptr;
    QHBoxLayout *_horizontalLayout2 = nullptr;
    QLabel *_content = nullptr;
    QGraphicsDropShadowEffect *_shadow = nullptr;
    QTimer *_hideTimer = nullptr; // only in the self-hiding form
};
