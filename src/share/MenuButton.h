#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class FrameLayout;
class ImageButton;
class QHBoxLayout;
class QLabel;

/// An icon button with an optional caption and a small counter badge, as the floating meeting
/// window's button row uses it. It swaps its icon and caption colours between a normal, a toggled,
/// a hovered and a disabled look; a click on the inner button is re-emitted as `clicked()`. The
/// owner keeps the button's state (which icon means what) and tells the button which look to show.
/// GUI thread only.
class MenuButton : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(MenuButton)
public:
    /// Fixed to `height` and to the larger of `width` and the caption's width in a `fontPixelSize`
    /// font.
    MenuButton(const QString &text, const QString &icon, const QString &hoverIcon, const QString &disabledIcon,
               QWidget *parent, int width, int height, int fontPixelSize);
    ~MenuButton() override;

    /// Toggles the look (normal ↔ toggled) and stores the caption and icons; shows the hover icon,
    /// as the mouse is over the button when the user toggles it.
    virtual void setChecked(const QString &text, const QString &icon, const QString &hoverIcon);
    /// Sets the look (`normal` false: toggled) and stores the caption and icons; shows the icon.
    virtual void setChecked(const QString &text, const QString &icon, const QString &hoverIcon, bool normal);
    virtual void resetEnableState(bool enabled);

    /// Stores the caption and icons and shows the one that fits the hover state.
    void setNormal(const QString &text, const QString &icon, const QString &hoverIcon);
    /// Back to the normal look, enabled or not; widens the button when the caption needs it.
    void resetState(const QString &text, const QString &icon, const QString &hoverIcon, bool disabled);
    bool isHovered() const { return _hovered; }
    void onWindowStateChange(Qt::WindowState state);
    /// Shows the counter badge with `count`, padded so that one and two digits keep its width.
    void showLabel(int count);
    /// Shows a caption without storing it.
    void setText(const QString &text);
    void setTextHoverColor(const QString &color);

    // What the button shows now, for its owner's tests.
    QString shownIcon() const { return _shownIcon; }
    QColor captionColor() const;
    QString badgeText() const;
    bool isBadgeShown() const;
    bool isNormalLook() const { return _normal; }
    bool isDisabledLook() const { return _disabled; }

public Q_SLOTS:
    void onClicked();

Q_SIGNALS:
    void clicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void _store(const QString &text, const QString &icon, const QString &hoverIcon);
    void _show(const QString &icon);
    void _applyHoverColours();
    void _applyRestColour();

    FrameLayout *_frameLayout = nullptr; // the widget's layout
    QHBoxLayout *_badgeLayout = nullptr; // an item of the frame layout
    ImageButton *_button = nullptr;      // child
    QLabel *_badge = nullptr;            // child, hidden until showLabel
    QString _text;
    QString _hoverIcon;
    QString _icon;
    QString _disabledIcon;
    QString _textHoverColor = QStringLiteral("#53BBFF");
    QColor _textColor = QColor(255, 255, 255, 255);
    bool _normal = true;
    bool _disabled = false;
    bool _hovered = false;
    QString _shownIcon;
};
