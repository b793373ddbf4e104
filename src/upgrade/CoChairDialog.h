#pragma once

#include "BaseFramelessDialog.h"

namespace Ui {
class CoChairDialog;
}

/// The notice that the host made the user co-host, or withdrew that right. Made once by the
/// dialog context and kept with its last notice; it drags itself with any mouse button instead of
/// using the frameless kit's title bar. GUI thread only.
class CoChairDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(CoChairDialog)
public:
    explicit CoChairDialog(QWidget *parent = nullptr);
    ~CoChairDialog() override;

    void setIsCochair(bool isCochair);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::CoChairDialog *_ui;
    int _anchorX = 0; ///< the last pointer position on the screen
    int _anchorY = 0;
};
