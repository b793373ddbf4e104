#pragma once

#include <QWidget>

class QEvent;
class QMouseEvent;

/// One row of the caption language menu: a section title, a check box or a 1 px separator. A press
/// anywhere on a check-box row checks its box, and the row lights up under the mouse. GUI thread
/// only.
class ZeAICaptionMenuItem : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeAICaptionMenuItem)
public:
    enum Type {
        Title = 0,
        CBItem = 1,
        LINE = 2,
    };
    Q_ENUM(Type)

    ZeAICaptionMenuItem(QWidget *parent, ZeAICaptionMenuItem::Type type);

    void setItemText(const QString &text) const;
    /// The title or line label, or the check box; null for other types.
    QWidget *itemWidget() const { return _itemWidget; }
    Type type() const { return _type; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *_itemWidget = nullptr;
    Type _type;
};
