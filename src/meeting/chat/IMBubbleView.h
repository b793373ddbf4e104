#pragma once

#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;

/// The speech bubble over the meeting window that shows the latest chat message while the chat
/// window is not shown: the sender, to whom it went and a one-line excerpt, with an arrow down to
/// the toolbar's button. A child of the meeting window's top-level widget; the chat manager makes,
/// fills, places, hides and deletes it. It also knows the chat's face codes, which the manager
/// replaces in excerpts. GUI thread only.
class IMBubbleView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(IMBubbleView)
public:
    explicit IMBubbleView(QWidget *parent);
    ~IMBubbleView() override;

    /// The sender, elided at the right to 100 pixels, or to less where the to-whom text needs the
    /// room; the whole line is then the tooltip.
    void setNameString(const QString &name);
    /// To whom the message went, unchanged and whole; the bubble keeps its width.
    void setTargetNameString(const QString &target);
    /// The excerpt, elided at the right to the content label's current width.
    void setMessageString(const QString &message);
    /// The chat's 90 face codes in their fixed order, each beginning with "/:".
    QStringList getFaceList() const;

    QLabel *nameLabel() const { return _name; }
    QLabel *targetLabel() const { return _desc; }
    QLabel *contentLabel() const { return _content; }
    QWidget *container() const { return _container; }

Q_SIGNALS:
    /// Any mouse button released over the bubble.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /// The sender in what the row leaves beside the to-whom text.
    void _fitTopRow();

    QString _fullName;
    QWidget *_container = nullptr; // widget_container: the white body above the arrow
    QHBoxLayout *_topRow = nullptr; // the name and the to-whom text
    QLabel *_name = nullptr;       // lb_name
    QLabel *_desc = nullptr;       // lb_desc
    QLabel *_content = nullptr;    // lb_content
};
