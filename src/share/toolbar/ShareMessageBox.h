#pragma once

#include <QWidget>

class QLabel;
class QPaintEvent;
class QPoint;
class QVBoxLayout;

/// A white speech bubble with a pointer on its top edge and one line of dark text: a reusable
/// bubble of the share toolbar's folder (the bar itself shows its tips with ZeBubbleWidget). A
/// frameless, mouse-transparent window. GUI thread only.
class ShareMessageBox : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareMessageBox)
public:
    explicit ShareMessageBox(QWidget *parent);
    ~ShareMessageBox() override;

    /// One line of plain text; the bubble's width follows it.
    void updateMessage(const QString &text);
    /// Moves the bubble to `position` (global) and shows it.
    void moveTo(const QPoint &position);

    QLabel *messageLabel() const { return _messageLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *_messageLabel = nullptr;
    QVBoxLayout *_layout = nullptr;
    int _pointerX = 10;
    int _pointerWidth = 6;
    int _pointerHeight = 6;
};
