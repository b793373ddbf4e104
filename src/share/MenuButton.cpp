#include "MenuButton.h"

#include "FrameLayout.h"
#include "ImageButton.h"
#include "ZeTools.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace {

const char kMenuToggledHoverColour[] = "#ff6666";
const char kMenuBadgeStyle[] = "QLabel{border:0px;color: %1; font-size: 8px;}";

// A colour text "#rrggbb" as an opaque colour; anything else reads as black.
QColor menuColourOf(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('#'));
    bool ok = false;
    const uint rgb = digits.toUInt(&ok, 16);
    return QColor::fromRgb(QRgb(0xff000000u | (ok ? rgb : 0u)));
}

} // namespace

MenuButton::MenuButton(const QString &text, const QString &icon, const QString &hoverIcon,
                       const QString &disabledIcon, QWidget *parent, int width, int height, int fontPixelSize)
    : QWidget(parent)
    , _hoverIcon(hoverIcon)
    , _icon(icon)
    , _disabledIcon(disabledIcon)
{
    QFont font;
    font.setWeight(QFont::Normal);
    font.setPixelSize(fontPixelSize);
    const int fitted = qMax(width, ZeTools::horizontalAdvance(QFontMetrics(font), text));
    setMinimumWidth(fitted);
    setMaximumWidth(fitted);
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    _frameLayout = new FrameLayout(0, 5, 5);
    _frameLayout->setContentsMargins(0, 0, 0, 0);
    _badgeLayout = new QHBoxLayout();
    _badgeLayout->setContentsMargins(0, 0, 0, 0);
    _badge = new QLabel(this);
    _badge->setObjectName(QStringLiteral("badge"));
    _badge->setAlignment(Qt::AlignRight | Qt::AlignTop);
    _badge->setStyleSheet(QString::fromLatin1(kMenuBadgeStyle).arg(QStringLiteral("white")));
    _badgeLayout->addWidget(_badge, 0, Qt::AlignRight | Qt::AlignTop);

    _button = new ImageButton(this);
    _button->setObjectName(QStringLiteral("button"));
    _button->setSpacing(4);
    _button->setIconSize(QSize(30, 23));
    _button->setTextColor(_textColor);
    _button->setText(text);
    _button->setFont(font);
    _show(icon);
    _button->resize(size());

    _frameLayout->addItem(_badgeLayout);
    _frameLayout->addWidget(_button);
    _frameLayout->setSpacing(5);
    setLayout(_frameLayout);
    _badge->hide();

    connect(_button, &ImageButton::clicked, this, &MenuButton::onClicked);
    if (cursor().shape() != Qt::PointingHandCursor)
        setCursor(Qt::PointingHandCursor);
    _button->setFocusPolicy(Qt::ClickFocus);
}

MenuButton::~MenuButton() = default;

void MenuButton::onClicked()
{
    Q_EMIT clicked();
}

void MenuButton::_store(const QString &text, const QString &icon, const QString &hoverIcon)
{
    _text = text;
    _button->setText(text);
    _icon = icon;
    _hoverIcon = hoverIcon;
}

void MenuButton::_show(const QString &icon)
{
    _shownIcon = icon;
    _button->setIcon(icon);
}

void MenuButton::_applyHoverColours()
{
    QColor colour;
    if (_disabled)
        colour = Qt::gray;
    else
        colour = menuColourOf(_normal ? _textHoverColor : QString::fromLatin1(kMenuToggledHoverColour));
    _button->setTextColor(colour);
    _button->setTextHoverColor(colour);
}

void MenuButton::_applyRestColour()
{
    _button->setTextColor(_disabled ? QColor(Qt::gray) : _textColor);
}

void MenuButton::setChecked(const QString &text, const QString &icon, const QString &hoverIcon, bool normal)
{
    _normal = normal;
    _store(text, icon, hoverIcon);
    _applyRestColour();
    _show(icon);
}

void MenuButton::setChecked(const QString &text, const QString &icon, const QString &hoverIcon)
{
    _normal = !_normal;
    _store(text, icon, hoverIcon);
    _applyRestColour();
    _show(_disabled ? _disabledIcon : hoverIcon);
}

void MenuButton::setNormal(const QString &text, const QString &icon, const QString &hoverIcon)
{
    _store(text, icon, hoverIcon);
    if (_hovered) {
        _applyHoverColours();
        _show(_disabled ? _disabledIcon : hoverIcon);
    } else {
        _applyRestColour();
        _show(_disabled ? _disabledIcon : icon);
    }
}

void MenuButton::resetState(const QString &text, const QString &icon, const QString &hoverIcon, bool disabled)
{
    _disabled = disabled;
    _normal = true;
    _store(text, icon, hoverIcon);
    _show(icon);
    const int textWidth = ZeTools::horizontalAdvance(QFontMetrics(_button->textFont()), text);
    const int fitted = qMax(width(), textWidth);
    setMinimumWidth(fitted);
    setMaximumWidth(fitted);
    _button->resize(size());
}

void MenuButton::resetEnableState(bool enabled)
{
    _disabled = !enabled;
    _applyRestColour();
    _button->setEnabled(enabled);
    _button->setTextHoverColor(_disabled ? QColor(Qt::gray) : QColor(Qt::white));
    _badge->setStyleSheet(QString::fromLatin1(kMenuBadgeStyle).arg(_disabled ? QStringLiteral("gray")
                                                                              : QStringLiteral("white")));
    _show(_disabled ? _disabledIcon : _icon);
}

void MenuButton::onWindowStateChange(Qt::WindowState state)
{
    if (state == Qt::WindowFullScreen) {
        resetState(QCoreApplication::translate("MenuButton", "取消全屏"),
                   QStringLiteral(":/res/meeting/quit_full_screen_normal.png"),
                   QStringLiteral(":/res/meeting/quit_full_screen_hover.png"), false);
    } else {
        resetState(QCoreApplication::translate("MenuButton", "全屏"), QStringLiteral(":/res/meeting/full_screen_normal.png"),
                   QStringLiteral(":/res/meeting/full_screen_hover.png"), false);
    }
}

void MenuButton::showLabel(int count)
{
    // One and two digits are padded so that the badge keeps its place at the corner.
    QString text = QString::number(count);
    if (count >= 10 && count <= 99)
        text += QLatin1Char(' ');
    else if (count <= 100)
        text += QStringLiteral("  ");
    _badge->setText(text);
    _badge->show();
}

void MenuButton::setText(const QString &text)
{
    _button->setText(text);
}

void MenuButton::setTextHoverColor(const QString &color)
{
    _textHoverColor = color;
}

QColor MenuButton::captionColor() const
{
    return _button->textColor();
}

QString MenuButton::badgeText() const
{
    return _badge->text();
}

bool MenuButton::isBadgeShown() const
{
    return !_badge->isHidden();
}

void MenuButton::enterEvent(QEvent *event)
{
    _hovered = true;
    _applyHoverColours();
    _show(_disabled ? _disabledIcon : _hoverIcon);
    QWidget::enterEvent(event);
}

void MenuButton::leaveEvent(QEvent *event)
{
    _hovered = false;
    _applyRestColour();
    _show(_disabled ? _disabledIcon : _icon);
    QWidget::leaveEvent(event);
}

#include "moc_MenuButton.cpp"
