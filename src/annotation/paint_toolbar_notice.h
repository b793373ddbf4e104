#pragma once

#include "BaseFramelessDialog.h"

namespace Ui {
class paint_toolbar_notice;
}

/// The question asked before an action that reaches every participant: closing the whiteboard
/// (mode 1), clearing the whiteboard (mode 2) or clearing all annotations (mode 3). It answers
/// only by signals and hides itself after any answer; its owner acts on the signal and decides
/// how long the dialog lives. A dialog keeps its mode for life. GUI thread only.
class paint_toolbar_notice : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(paint_toolbar_notice)
public:
    enum Mode
    {
        CloseWhiteboard = 1,
        ClearWhiteboard = 2,
        ClearAnnotation = 3,
    };

    explicit paint_toolbar_notice(int mode, QWidget *parent = nullptr);
    ~paint_toolbar_notice() override;

    int mode() const { return _mode; }
    /// Mode 1: whether this participant may close the whiteboard. Without the right the dialog
    /// only says so and OK just closes it. Passed before every showing.
    void setWhiteboardEnabled(bool enabled);
    bool whiteboardEnabled() const { return _whiteboardEnabled; }

Q_SIGNALS:
    void closeWhiteboard();
    void clearDraw();
    /// True on OK, false on Cancel; the close button of the title row sends only sigClosed.
    void clearAnnotation(bool flag);
    void sigClosed();

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    void _retranslate();

    Ui::paint_toolbar_notice *_ui = nullptr; // deleted by the destructor
    int _mode;
    bool _whiteboardEnabled = true;
};
