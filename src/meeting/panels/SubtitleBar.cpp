#include "SubtitleBar.h"

#include "ZeLabelTicker.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int kHeight = 50;
constexpr int kPointSizes[] = {18, 22, 26};

enum Location {
    Top = 0,
    Middle = 1,
    Bottom = 2,
};

void setRoleColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, role, colour);
    widget->setPalette(palette);
}

} // namespace

SubtitleBar::SubtitleBar(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _trueWidget = new QWidget(this);
    _trueWidget->setObjectName(QStringLiteral("trueWidget"));
    _trueWidget->setFixedHeight(kHeight);
    _trueWidget->setAutoFillBackground(true);
    outer->addWidget(_trueWidget, 0, 0);
    auto *inner = new QGridLayout(_trueWidget);
    inner->setContentsMargins(0, 0, 0, 0);
    _ticker = new ZeLabelTicker(_trueWidget);
    _ticker->setFixedHeight(kHeight);
    _ticker->hide();
    inner->addWidget(_ticker, 0, 0);
    _label = new QLabel(_trueWidget);
    _label->setFixedHeight(kHeight);
    _label->setAlignment(Qt::AlignCenter);
    // The host's caption is shown as written, never as markup.
    _label->setTextFormat(Qt::PlainText);
    _label->hide();
    inner->addWidget(_label, 0, 0);
    connect(_ticker, &ZeLabelTicker::finish, this, &SubtitleBar::onTimeout);
}

void SubtitleBar::startSubtitle(int location, bool scroll, int sizeCode, int width, int areaHeight,
                                const QColor &textColor, const QColor &backgroundColor, const QString &text,
                                QPoint areaTopLeft)
{
    _ticker->stop();
    setRoleColour(_trueWidget, _trueWidget->backgroundRole(), backgroundColor);
    for (QWidget *line : {static_cast<QWidget *>(_ticker), static_cast<QWidget *>(_label)}) {
        setRoleColour(line, QPalette::Text, textColor);
        setRoleColour(line, line->foregroundRole(), textColor);
    }
    resize(width, kHeight);
    QFont font;
    if (sizeCode >= 0 && sizeCode < int(sizeof(kPointSizes) / sizeof(kPointSizes[0])))
        font.setPointSize(kPointSizes[sizeCode]);
    _ticker->setFont(font);
    _label->setFont(font);
    QWidget *shown = _label;
    if (scroll) {
        _label->hide();
        _ticker->show();
        _ticker->start();
        _ticker->setTickerText(text);
        shown = _ticker;
    } else {
        _ticker->hide();
        _label->show();
        _label->setText(text);
    }
    const int x = areaTopLeft.x();
    const int y = areaTopLeft.y();
    const int h = shown->height();
    switch (location) {
    case Top:
        move(x, y);
        break;
    case Middle:
        move(x, y + areaHeight / 2 - h / 2);
        break;
    case Bottom:
        move(x, y + areaHeight - h);
        break;
    default:
        break;
    }
    show();
}

void SubtitleBar::onTimeout()
{
    _ticker->start();
}

void SubtitleBar::_restartTicker()
{
    if (_ticker->isHidden())
        return;
    _ticker->stop();
    _ticker->start();
}

void SubtitleBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _restartTicker();
    Q_EMIT visibleChanged(true);
}

void SubtitleBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _restartTicker();
}

void SubtitleBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    Q_EMIT visibleChanged(false);
}

#include "moc_SubtitleBar.cpp"
