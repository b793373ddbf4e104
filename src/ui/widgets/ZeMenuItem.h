#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <memory>

namespace Ui {
class ZeMenuItem;
}

enum ZeMenuItemState {
    ZeMenuItemNormal = 0,
    ZeMenuItemHover = 1,
    ZeMenuItemSelected = 2,
};

/// What a menu row shows in one state.
struct ZeMenuItemContent
{
    QVariant payload;  // what the row reports when pressed (the first content's counts)
    QString text;      // title; empty keeps the previous one
    QString textColor; // a style-sheet colour such as "#53bbff"
    QString icon;      // a picture path; empty hides the icon
};

/// One row of a pop-up menu drawn as a widget (the media player's playback modes): an optional icon
/// and a title whose look follows the row's state (normal, hover, selected), reporting a press with
/// its payload. Built without a parent; its owner reparents it (usually into a QWidgetAction).
/// GUI thread only.
class ZeMenuItem : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeMenuItem)
public:
    /// Entry i is the content of state i; at least one entry.
    explicit ZeMenuItem(const QVector<ZeMenuItemContent> &contents);
    ~ZeMenuItem() override;

    void setContent(ZeMenuItemState state, const ZeMenuItemContent &content);
    void setSelected(bool selected);
    void setIconSize(int width, int height);
    void setSpace(int space);
    void setMargin(int top, int right, int bottom, int left);
    ZeMenuItemState state() const { return _state; }

Q_SIGNALS:
    void pressed(QVariant payload);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void on_title_pressed();

private:
    void dealContentsWithState(ZeMenuItemState state);
    void _press();

    std::unique_ptr<Ui::ZeMenuItem> const _ui;
    QVariant _payload;
    QMap<ZeMenuItemState, ZeMenuItemContent> _contents;
    ZeMenuItemState _state = ZeMenuItemNormal;
};
