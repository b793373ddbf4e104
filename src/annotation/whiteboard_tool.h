#pragma once

#include "BaseFramelessWidget.h"

class QLabel;
class QTimer;
class QToolButton;
class paint_toolbar_color;
class paint_toolbar_notice;

/// The whiteboard's floating tool bar: pencil, marker, eraser, clear, colour and save, each a
/// captioned button. It reports tools by the stroke width they draw with (2 pencil, 15 marker, 25
/// eraser, 0 clear the board) and colours by number (1 black, 2 blue, 3 red, 4 yellow); it asks
/// before clearing for everybody and shows the colour popup while the mouse is over the colour
/// button. The whiteboard window owns it; it owns its question and its popup. GUI thread only.
class whiteboard_tool : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(whiteboard_tool)
public:
    explicit whiteboard_tool(QWidget *parent = nullptr);
    ~whiteboard_tool() override;

    /// Hides the colour popup when it exists (a drawing press, a save).
    void hideColorToolbar();

    /// The popup, once the mouse went over the colour button; null before.
    paint_toolbar_color *colorPopup() const { return _colorPopup; }
    /// The question before clearing, once the clear button was clicked; null before.
    paint_toolbar_notice *clearNotice() const { return _clearNotice; }

Q_SIGNALS:
    void sendActionNum(int num);
    void sendColorNum(int num);
    void sigSavePicture();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void onRecvColorNum(int num);
    void onRecvClear();
    void onTimerEvent();

private:
    enum Tool
    {
        Pencil = 2,
        Marker = 15,
        Eraser = 25,
    };
    QToolButton *_addColumn(const char *labelName, const char *buttonName, const QString &caption);
    void _chooseTool(Tool tool);
    void _askClear();
    void _showColorPopup();
    void _applyToolStyle();

    QLabel *_labelPencil = nullptr;
    QToolButton *_btPencil = nullptr;
    QLabel *_labelMarkpen = nullptr;
    QToolButton *_btMarkpen = nullptr;
    QLabel *_labelEraser = nullptr;
    QToolButton *_btEraser = nullptr;
    QLabel *_labelClear = nullptr;
    QToolButton *_btClear = nullptr;
    QLabel *_labelColor = nullptr;
    QToolButton *_btColor = nullptr;
    QLabel *_lbSave = nullptr;
    QToolButton *_btSave = nullptr;
    paint_toolbar_color *_colorPopup = nullptr;   // owned, made at the first hover
    paint_toolbar_notice *_clearNotice = nullptr; // owned, made at the first clear
    QTimer *_popupTimer = nullptr;                // child
    Tool _tool = Pencil;
    int _popupCountdown = 0;
};
