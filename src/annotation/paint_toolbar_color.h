#pragma once

#include "BaseWidget.h"

class QToolButton;

/// The small colour popup of the annotation and whiteboard tool bars: four round colour buttons
/// that report a colour number (1 black, 2 blue, 3 red, 4 yellow). The tool bar that opens it
/// places, shows and hides it and maps the number to its own colour. GUI thread only.
class paint_toolbar_color : public BaseWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(paint_toolbar_color)
public:
    enum ColorNum
    {
        Black = 1,
        Blue = 2,
        Red = 3,
        Yellow = 4,
    };

    explicit paint_toolbar_color(QWidget *parent = nullptr);
    ~paint_toolbar_color() override;

Q_SIGNALS:
    void sendColorNum(int num);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *_addButton(const char *name, int num, bool minimumSize);
};
