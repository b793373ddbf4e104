#include "ZeToolBarButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QRect>

namespace {

constexpr int kMinWidth = 50;
constexpr int kHeight = 41;

QFont makeFont(int pixelSize, int weight, const QString &family = QString())
{
    QFont f;
    if (!family.isEmpty())
        f.setFamily(family);
    f.setWeight(weight);
    f.setPixelSize(pixelSize);
    return f;
}

// What a title needs across in `font`: its advance, and what its first and last glyphs' ink
// reaches past it (an italic's or a fallback font's overhang), and not a pixel more.
int titleWidth(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(text);
    const QRect ink = metrics.tightBoundingRect(text);
    if (ink.isEmpty())
        return advance;
    return qMax(advance, ink.right() + 1) - qMin(0, ink.left());
}

} // namespace

ZeToolBarButton::ZeToolBarButton(QWidget *parent)
    : ImageButton(parent)
{
    QPushButton::setFont(makeFont(11, 50));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setIconSize(QSize(28, 23));
    setSpacing(3);
    _numberLabel = new QLabel(this);
    _numberLabel->setFixedSize(50, 20);
    _numberLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _numberLabel->setStyleSheet(QStringLiteral("QLabel{border:0px;color: white;font-size: 8px;}"));
    _numberLabel->hide();
    _badgeLabel = new QLabel(this);
    _badgeLabel->setAlignment(Qt::AlignCenter);
    _badgeLabel->setStyleSheet(QStringLiteral("background-color: rgba(239, 55, 55, 1); color: white; border-radius: "
                                              "9px; font-weight: 500; font-size: 12px;"));
    _badgeLabel->hide();
}

ZeToolBarButton::~ZeToolBarButton()
{
    _numberLabel->deleteLater();
    _badgeLabel->deleteLater();
}

void ZeToolBarButton::setText(const QString &text)
{
    // As wide as the title in the font its label draws it in (which its style may make wider than
    // the button's own), its glyphs' ink included.
    const int title = qMax(titleWidth(makeFont(11, 50), text), titleWidth(textFont(), text));
    const int width = qMax(kMinWidth, title);
    // The same title at the same size is laid out already; a refresh of the button (a level of
    // the microphone, a count) leaves it as it is.
    if (_titleLaidOut && text == _title && minimumSize() == QSize(width, kHeight)
        && maximumSize() == QSize(width, kHeight))
        return;
    setMinimumWidth(width);
    setMaximumWidth(width);
    setMinimumHeight(kHeight);
    setMaximumHeight(kHeight);
    _title = text;
    ImageButton::setText(text);
    // The image button sizes its title label when the text changes, from the width it had then;
    // a font change makes it size the label again for the width set above.
    QEvent fontChange(QEvent::FontChange);
    QCoreApplication::sendEvent(this, &fontChange);
    // Place the icon and the newly sized title now: a label that was empty was centred as a
    // point, and the fixed-size button gets no resize that would lay it out again.
    if (QLayout *l = layout()) {
        l->invalidate();
        l->setGeometry(rect());
    }
    _titleLaidOut = true;
}

void ZeToolBarButton::setTextColor(const QColor &color, ZeToolBarButtonStatus status)
{
    if (status == StatusNormal || status == StatusDisabled)
        ImageButton::setTextColor(color);
    if (status == StatusHover || status == StatusDisabled)
        ImageButton::setTextHoverColor(color);
}

void ZeToolBarButton::setIcon(const QString &path, ZeToolBarButtonStatus status)
{
    if (status == StatusNormal || status == StatusDisabled)
        ImageButton::setIcon(path);
    if (status == StatusHover || status == StatusDisabled)
        ImageButton::setHoverIcon(path);
}

void ZeToolBarButton::showNum(int number, ZeToolBarButtonCornType type)
{
    const int iconRight = iconGeometry().right() + 1;
    switch (type) {
    case CornSmallNumber: {
        if (number < 1) {
            _numberLabel->hide();
            return;
        }
        const QString text = QString::number(number);
        const int textWidth = QFontMetrics(makeFont(8, 50)).horizontalAdvance(text);
        _numberLabel->setText(text);
        _numberLabel->setFixedSize(textWidth, 10);
        _numberLabel->move(iconRight + 2, 0);
        _numberLabel->show();
        const int width = qMax(this->width(), iconRight + 2 + textWidth + 4);
        setMinimumWidth(width);
        setMaximumWidth(width);
        return;
    }
    case CornBadge:
    case CornSmallBadge: {
        if (number <= 0) {
            _badgeLabel->hide();
            return;
        }
        const bool small = type == CornSmallBadge;
        const int limit = small ? 999 : 99;
        const QString text = number > limit ? (small ? QStringLiteral("999+") : QStringLiteral("..."))
                                            : QString::number(number);
        const QFont measure = small ? makeFont(10, 0, QStringLiteral("Microsoft YaHei")) : makeFont(12, 50);
        const int side = small ? 14 : 18;
        const int w = qMax(side, QFontMetrics(measure).horizontalAdvance(text) + 4);
        _badgeLabel->setText(text);
        _badgeLabel->setFixedSize(w, side);
        _badgeLabel->move(width() - w, ((height() - 1) - (side - 1)) / 2 - (small ? 10 : 5));
        const QString sheet =
            small ? QStringLiteral("background-color: rgba(239, 55, 55, 1); color: white; border-radius: 7px; "
                                   "font-weight: 500;font-family: \"Microsoft YaHei\"; font-size: 10px;")
                  : QStringLiteral("background-color: rgba(239, 55, 55, 1); color: white; border-radius: 9px; "
                                   "font-weight: 500;font-family: \"Microsoft YaHei\"; font-size: 12px;");
        // Setting a style sheet parses it and restyles the label: done when the form changes, not
        // for every new count.
        if (_badgeLabel->styleSheet() != sheet)
            _badgeLabel->setStyleSheet(sheet);
        _badgeLabel->show();
        return;
    }
    }
}

void ZeToolBarButton::setNumTextColor(const QColor &color, bool skip)
{
    if (skip)
        return;
    QPalette palette = _numberLabel->palette();
    palette.setColor(QPalette::All, _numberLabel->backgroundRole(), color);
    palette.setColor(QPalette::All, _numberLabel->foregroundRole(), color);
    _numberLabel->setPalette(palette);
}

void ZeToolBarButton::setIndicator(bool indicator)
{
    _indicator = indicator;
    if (!indicator)
        return;
    setFixedWidth(12);
    setIconSize(QSize(12, 12));
    setBackgroundColor(QStringLiteral("#00FFFFFF"));
    setBackgroundHoverColor(QStringLiteral("#33FFFFFF"));
    setContentsMargins(0, 0, 0, 10);
}

#include "moc_ZeToolBarButton.cpp"
