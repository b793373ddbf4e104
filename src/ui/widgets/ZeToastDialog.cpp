#include "ZeToastDialog.h"

#include "ZeFramelessHelper.h"
#include "ZeHDPIScaling.h"
#include "ZeTools.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QStyleOption>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kMaxToastWidth = 420;
constexpr int kTextPixelSize = 12;
constexpr int kIconSize = 16;
constexpr int kIconExtraWidth = 25;
constexpr int kIconExtraHeight = 4;
constexpr int kCustomHeight = 32;
constexpr int kBottomGap = 50; // a bottom toast keeps clear of the window's bottom bar
constexpr qreal kBoxRadius = 3;
// What an opaque toast window draws its see-through box over: the box then shows as it does over a
// mid-grey desktop.
const QColor kOpaqueGround(128, 128, 128);

// The kit's placements: 0 top, 1 bottom, anything else centre.
constexpr int kKitTop = 0;
constexpr int kKitBottom = 1;
constexpr int kKitCentre = 2;

// The height of the tallest line of the text as a label lays it out: glyphs from fallback fonts
// (Chinese text in a Latin font) make lines taller than the font's own height.
int lineHeightOf(const QFont &font, const QString &text)
{
    int height = QFontMetrics(font).height();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        if (textLine.isValid()) {
            textLine.setLineWidth(1e6);
            height = qMax(height, int(std::ceil(textLine.height())));
        }
        layout.endLayout();
    }
    return height;
}

QRect primaryArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

ZeToastDialog::ZeToastDialog(QWidget *parent, const QString &labelStyleSheet, bool custom)
    : QWidget(parent)
{
    if (!parent) {
        // No window to lie over: a small top-level window that takes no focus, with a title that
        // names it in a window list.
        setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowTitle(tr("提示"));
    }
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // A window of its own is see-through only where a compositing manager draws it so; without one
    // its transparent pixels would show black around and through the box.
    _opaque = !parent && !ZeHDPIScaling::isWMCompositionEnable();
    if (!_opaque)
        setAttribute(Qt::WA_TranslucentBackground);
    setMaximumWidth(kMaxToastWidth);
    setMinimumSize(0, 0);

    _textLabel = new QLabel(this);
    auto *outer = new QVBoxLayout(this);
    if (!custom) {
        outer->setContentsMargins(0, 9, 0, 9);
        outer->addWidget(_textLabel, 1, Qt::AlignCenter);
        _textLabel->setAlignment(Qt::AlignCenter);
        _textLabel->setStyleSheet(
            labelStyleSheet.isEmpty()
                ? QStringLiteral("color: white; background: transparent; font: 400 %1px \"Microsoft YaHei\";")
                      .arg(kTextPixelSize)
                : labelStyleSheet);
        return;
    }
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    auto *trueWidget = new QWidget(this);
    _box = trueWidget;
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    trueWidget->setStyleSheet(QStringLiteral("background-color:white;border-radius:3px;"));
    auto *shadow = new QGraphicsDropShadowEffect(trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#3D000000")));
    shadow->setBlurRadius(15);
    trueWidget->setGraphicsEffect(shadow);
    outer->setContentsMargins(2, 1, 2, 3);
    outer->addWidget(trueWidget, 1, Qt::AlignCenter);

    auto *inner = new QHBoxLayout(trueWidget);
    inner->setContentsMargins(20, 7, 20, 7);
    _iconLabel = new QLabel(trueWidget);
    inner->addWidget(_iconLabel, 1, Qt::AlignCenter);
    _textLabel->setParent(trueWidget);
    inner->addWidget(_textLabel, 1, Qt::AlignHCenter | Qt::AlignBottom);
    _textLabel->setStyleSheet(
        labelStyleSheet.isEmpty()
            ? QStringLiteral("color: white; background: transparent; font: 400 %1px;").arg(kTextPixelSize)
            : labelStyleSheet);
}

ZeToastDialog::~ZeToastDialog()
{
    Q_EMIT dialogDestory();
    delete _textLabel;
    _textLabel = nullptr;
    if (_watched)
        _watched->removeEventFilter(this);
}

int ZeToastDialog::_labelChrome() const
{
    // What the label's frame and margins take beside its text: the toast's own sheet puts a border
    // on every widget in it.
    _textLabel->ensurePolished();
    return _textLabel->width() - _textLabel->contentsRect().width();
}

void ZeToastDialog::show(ZeToast::ZeLevel level, const QString &text)
{
    _position = ZeToast::Center;
    if (level != ZeToast::Plain && level != ZeToast::Plain2)
        setStyleSheet(QStringLiteral("QWidget { background-color: #99000000; border: 1px;border-radius: 3px; }"));
    const int limit = _textLimit();
    const QFont font = _measureFont();
    _textLabel->setFont(font);
    const QFontMetrics metrics(font);
    const int textWidth = ZeTools::horizontalAdvance(metrics, text);
    if (textWidth > limit) {
        QString wrapped = text;
        const int lines = ZeTools::textWrapContent(wrapped, metrics, limit);
        setFixedWidth(limit + 40);
        setFixedHeight(lines * lineHeightOf(font, wrapped) + (lines - 1) * metrics.leading() + 18);
        _textLabel->setText(wrapped);
    } else {
        setFixedWidth(textWidth + 40);
        setFixedHeight(lineHeightOf(font, text) + metrics.leading() + 18);
        _textLabel->setFixedWidth(textWidth + _labelChrome());
        _textLabel->setText(text);
    }
    _updatePos();
    _watchAndShow();
}

void ZeToastDialog::showCustomToast(const QString &text, ZeToast::ZeToastPosition position, const QString &textColor,
                                    const QString &backgroundColor, bool singleLine, QString iconPath, QPoint point)
{
    int extraWidth = 0;
    int extraHeight = 0;
    if (_iconLabel && !iconPath.isEmpty()) {
        _iconLabel->setFixedSize(kIconSize, kIconSize);
        _iconLabel->setScaledContents(true);
        _iconLabel->setPixmap(QPixmap(iconPath));
        extraWidth = kIconExtraWidth;
        extraHeight = kIconExtraHeight;
    } else if (_iconLabel) {
        _iconLabel->hide();
    }
    _position = position;
    // The label's colours and size first, so that the text is measured in the font it is drawn in.
    _textLabel->setStyleSheet(
        QStringLiteral("QLabel{background-color:%1;color:%2;font-size: 12px}").arg(backgroundColor, textColor));
    const int limit = _textLimit();
    const QFont font = _measureFont();
    _textLabel->setFont(font);
    const QFontMetrics metrics(font);
    const int textWidth = ZeTools::horizontalAdvance(metrics, text);
    const int wrapLimit = singleLine ? textWidth + 40 : limit;
    if (textWidth > wrapLimit) {
        QString wrapped = text;
        const int lines = ZeTools::textWrapContent(wrapped, metrics, wrapLimit);
        setFixedWidth(wrapLimit + 50 + extraWidth);
        setFixedHeight(lines < 2 ? kCustomHeight + extraHeight
                                 : lines * lineHeightOf(font, wrapped) + (lines - 1) * metrics.leading() + 18);
        _textLabel->setText(wrapped);
    } else {
        setFixedWidth(textWidth + 40 + extraWidth);
        setFixedHeight(kCustomHeight + extraHeight);
        _textLabel->setFixedWidth(textWidth + _labelChrome());
        _textLabel->setText(text);
    }
    if (position == ZeToast::Top || position == ZeToast::Center || position == ZeToast::Bottom) {
        _updatePos();
    } else if (parentWidget()) {
        move(point);
    } else {
        move(primaryArea().topLeft() + point);
    }
    _watchAndShow();
}

bool ZeToastDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _watched && event->type() == QEvent::Move)
        _updatePos();
    return QWidget::eventFilter(watched, event);
}

void ZeToastDialog::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    if (_opaque)
        painter.fillRect(rect(), kOpaqueGround);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void ZeToastDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _cutToTheBox();
}

void ZeToastDialog::_cutToTheBox()
{
    if (!_opaque)
        return;
    if (layout())
        layout()->activate();
    QPainterPath box;
    box.addRoundedRect(QRectF(_box ? _box->geometry() : rect()), kBoxRadius, kBoxRadius);
    setMask(QRegion(box.toFillPolygon().toPolygon()));
}

void ZeToastDialog::_updatePos()
{
    QWidget *over = parentWidget();
    if (!over) {
        const QRect area = primaryArea();
        const int x = area.left() + (area.width() - width()) / 2;
        int y = area.top() + (area.height() - height()) / 2;
        if (_position == ZeToast::Top)
            y = area.top();
        else if (_position == ZeToast::Bottom)
            y = area.top() + area.height() - height() - kBottomGap;
        move(x, y);
        return;
    }
    if (_position == ZeToast::Top)
        ZeFramelessHelper::moveToFrameLessWidgetPosition(this, over, kKitTop);
    else if (_position == ZeToast::Bottom)
        ZeFramelessHelper::moveToFrameLessWidgetPosition(this, over, kKitBottom);
    else if (_position == ZeToast::Center)
        ZeFramelessHelper::moveToFrameLessWidgetPosition(this, over, kKitCentre);
    else
        ZeFramelessHelper::moveToFrameLessCenter(this, over);
}

QWidget *ZeToastDialog::_filterWidget() const
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return parentWidget();
}

int ZeToastDialog::_textLimit() const
{
    const int parentWidth = parentWidget() ? parentWidget()->width() : primaryArea().width();
    return maximumWidth() > parentWidth ? parentWidth - 60 : kMaxToastWidth - 40;
}

QFont ZeToastDialog::_measureFont() const
{
    _textLabel->ensurePolished();
    QFont font = _textLabel->font();
    font.setPixelSize(kTextPixelSize);
    return font;
}

void ZeToastDialog::_watchAndShow()
{
    if (_watched)
        _watched->removeEventFilter(this);
    _watched = _filterWidget();
    if (_watched)
        _watched->installEventFilter(this);
    _cutToTheBox();
    QWidget::show();
}

#include "moc_ZeToastDialog.cpp"
