#include "Annotation_ToolBar.h"

#include "ImageButton.h"
#include "ZEFL.h"
#include "ZeHDPIScaling.h"
#include "paint_toolbar_color.h"
#include "paint_toolbar_notice.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kToolBarClickLockMs = 1000;   // a second click within this is ignored
constexpr int kToolBarNoticeDropMs = 1000;  // the answered clear question lives this much longer
constexpr int kToolBarPopupSeconds = 3;     // ticks the colour popup outlives the last hover move
constexpr int kToolBarColumnClean = 4;
constexpr int kToolBarColumnColor = 5;
constexpr int kToolBarColumnSave = 6;
// A tool column's least width, and the room a title keeps on either side.
constexpr int kToolBarColumnWidth = 52;
constexpr int kToolBarTitleGap = 6;

const char *const kToolBarImages[] = {"mouse", "pencil", "highlighter", "eraser", "clean", nullptr, "save"};

QString toolBarButtonSheet(const QString &normal, const QString &active)
{
    return QStringLiteral("QToolButton{border: 0px; image: url(:/res/AnnotationBoard/%1.png);}"
                          "QToolButton:hover{border: 0px; image: url(:/res/AnnotationBoard/%2.png);}"
                          "QToolButton:pressed{border: 0px; image: url(:/res/AnnotationBoard/%2.png);}")
        .arg(normal, active);
}

const QString &toolBarLabelSelected()
{
    static const QString sheet = QStringLiteral("QLabel{color:#87BEFF; font-size: 13px;}");
    return sheet;
}

const QString &toolBarLabelNormal()
{
    static const QString sheet = QStringLiteral("QLabel{color:white; font-size: 13px;}");
    return sheet;
}

const char *toolBarColorImage(AnnotationColor color)
{
    switch (color) {
    case AnnotationColorBlack: return "black";
    case AnnotationColorBlue: return "blue";
    case AnnotationColorYellow: return "yellow";
    default: return "red";
    }
}

} // namespace

Annotation_ToolBar::Annotation_ToolBar(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    setObjectName(QStringLiteral("Annotation_ToolBar"));
    resize(432, 78);
    setMinimumSize(432, 78);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    const char *names[][2] = {{"lb_mouse", "bt_mouse"},   {"lb_pencil", "bt_pencil"}, {"lb_markPen", "bt_markPen"},
                              {"lb_eraser", "bt_eraser"}, {"lb_clean", "bt_clean"},   {"lb_color", "bt_color"},
                              {"lb_save", "bt_save"}};
    for (int i = 0; i < 7; ++i)
        _columns[i] = _addColumn(names[i][0], names[i][1]);
    row->addStretch(1);
    auto *closeColumn = new QVBoxLayout;
    closeColumn->setContentsMargins(0, 4, 4, 0);
    _closeButton = new ImageButton(this);
    _closeButton->setObjectName(QStringLiteral("bt_close"));
    _closeButton->setFixedHeight(24);
    _closeButton->setMinimumWidth(24);
    _closeButton->setIconSize(QSize(12, 12));
    _closeButton->setIcon(QStringLiteral(":/res/AnnotationBoard/close.png"));
    _closeButton->setHoverIcon(QStringLiteral(":/res/AnnotationBoard/close_hover.png"));
    closeColumn->addWidget(_closeButton, 0, Qt::AlignRight | Qt::AlignTop);
    closeColumn->addStretch(1);
    row->addLayout(closeColumn);

    setWindowFlags(windowFlags() | Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    setFramelessAttribute(ZEFL::Resizable, false);
    setFramelessAttribute(ZEFL::Effect, false);
    setAttribute(Qt::WA_TranslucentBackground);
    // The bar paints its own dark rounded body; the frameless base must not fill it white.
    setBackgroundColor(Qt::transparent);
    setTitleBar(this); // the whole bar drags
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_annotation_toolbar.qss"));

    for (int tool = AnnotationActionMouse; tool <= AnnotationActionEraser; ++tool) {
        _setToolLook(tool, tool == _current);
        connect(_columns[tool].button, &QToolButton::clicked, this,
                [this, tool] { _onToolClicked(static_cast<AnnotationAction>(tool)); });
    }
    for (int column : {kToolBarColumnClean, kToolBarColumnSave}) {
        _columns[column].button->setStyleSheet(
            toolBarButtonSheet(QLatin1String(kToolBarImages[column]),
                               QLatin1String(kToolBarImages[column]) + QStringLiteral("_selected")));
        _columns[column].label->setStyleSheet(toolBarLabelNormal());
    }
    _columns[kToolBarColumnColor].label->setStyleSheet(toolBarLabelNormal());
    onRecvColorFlag(paint_toolbar_color::Red); // the colour button's look; nobody listens yet
    connect(_columns[kToolBarColumnClean].button, &QToolButton::clicked, this, &Annotation_ToolBar::_onClean);
    connect(_columns[kToolBarColumnSave].button, &QToolButton::clicked, this,
            [this] { Q_EMIT sigAnnotationAction(AnnotationActionSavePicture); });
    connect(_closeButton, &QAbstractButton::clicked, this, [this] {
        if (_colorPopup)
            _colorPopup->hide();
        Q_EMIT sigAnnotationAction(AnnotationActionClose);
    });
    QToolButton *colorButton = _columns[kToolBarColumnColor].button;
    colorButton->setAttribute(Qt::WA_Hover);
    colorButton->installEventFilter(this);

    _secondTimer = new QTimer(this);
    _secondTimer->setInterval(1000);
    connect(_secondTimer, &QTimer::timeout, this, &Annotation_ToolBar::onTimerEvent);
    _secondTimer->start();
    _clickTimer = new QTimer(this);
    _clickTimer->setSingleShot(true);
    _clickTimer->setInterval(kToolBarClickLockMs);
    connect(_clickTimer, &QTimer::timeout, this, [this] { _clicksEnabled = true; });
    _retranslate();
}

Annotation_ToolBar::~Annotation_ToolBar()
{
    delete _colorPopup;
    delete _clearNotice.data();
}

Annotation_ToolBar::ToolColumn Annotation_ToolBar::_addColumn(const char *label, const char *button)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    ToolColumn result;
    result.label = new QLabel(this);
    result.label->setObjectName(QLatin1String(label));
    result.label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    result.button = new QToolButton(this);
    result.button->setObjectName(QLatin1String(button));
    result.button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    result.button->setMinimumWidth(kToolBarColumnWidth);
    result.button->setCursor(Qt::PointingHandCursor);
    column->addWidget(result.label, 1);
    column->addWidget(result.button, 2);
    static_cast<QHBoxLayout *>(layout())->addLayout(column);
    return result;
}

void Annotation_ToolBar::_setToolLook(int action, bool selected)
{
    if (action < AnnotationActionMouse || action > AnnotationActionEraser)
        return;
    const QString image = QLatin1String(kToolBarImages[action]);
    const QString selectedImage = image + QStringLiteral("_selected");
    _columns[action].button->setStyleSheet(toolBarButtonSheet(selected ? selectedImage : image, selectedImage));
    _columns[action].label->setStyleSheet(selected ? toolBarLabelSelected() : toolBarLabelNormal());
}

paint_toolbar_notice *Annotation_ToolBar::clearNotice() const
{
    return _clearNotice.data();
}

void Annotation_ToolBar::updateActionColor(AnnotationAction &action, AnnotationColor &color) const
{
    action = _current;
    color = _color;
}

void Annotation_ToolBar::changeClickState()
{
    _setToolLook(_previous, false);
}

void Annotation_ToolBar::resumeAnnotationAction()
{
    _previous = _current;
    changeClickState();
    _current = AnnotationActionPencil;
    _setToolLook(_current, true);
    Q_EMIT sigAnnotationAction(_current);
    onRecvColorFlag(paint_toolbar_color::Red);
}

void Annotation_ToolBar::resumeAnnotationMouse()
{
    _previous = _current;
    changeClickState();
    _current = AnnotationActionMouse;
    _setToolLook(_current, true);
    Q_EMIT sigAnnotationAction(_current);
}

void Annotation_ToolBar::_onToolClicked(AnnotationAction action)
{
    if (!_clicksEnabled)
        return;
    // Also a click on the current tool locks: quick double clicks must not flicker the overlays.
    _clicksEnabled = false;
    _clickTimer->start();
    if (action == _current)
        return;
    _previous = _current;
    changeClickState();
    _current = action;
    _setToolLook(_current, true);
    Q_EMIT sigAnnotationAction(_current);
}

void Annotation_ToolBar::_onClean()
{
    // The overlays stop drawing while the question is open.
    Q_EMIT sigAnnotationAction(AnnotationActionMouse);
    delete _clearNotice.data();
    auto *notice = new paint_toolbar_notice(paint_toolbar_notice::ClearAnnotation, nullptr);
    notice->setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    _clearNotice = notice;
    connect(notice, &paint_toolbar_notice::clearAnnotation, this, [this](bool clear) {
        Q_EMIT sigAnnotationAction(_current);
        if (clear)
            Q_EMIT sigAnnotationAction(AnnotationActionClear);
        _dropNoticeLater();
    });
    connect(notice, &paint_toolbar_notice::sigClosed, this, [this] {
        Q_EMIT sigAnnotationAction(_current);
        _dropNoticeLater();
    });
    notice->show();
}

void Annotation_ToolBar::_dropNoticeLater()
{
    QPointer<paint_toolbar_notice> notice = _clearNotice;
    QTimer::singleShot(kToolBarNoticeDropMs, this, [this, notice] {
        if (!notice)
            return;
        if (_clearNotice == notice)
            _clearNotice = nullptr;
        notice->deleteLater();
    });
}

void Annotation_ToolBar::onRecvColorFlag(int num)
{
    switch (num) {
    case paint_toolbar_color::Black: _color = AnnotationColorBlack; break;
    case paint_toolbar_color::Blue: _color = AnnotationColorBlue; break;
    case paint_toolbar_color::Red: _color = AnnotationColorRed; break;
    case paint_toolbar_color::Yellow: _color = AnnotationColorYellow; break;
    default: break;
    }
    const QString image = QLatin1String(toolBarColorImage(_color));
    _columns[kToolBarColumnColor].button->setStyleSheet(toolBarButtonSheet(image, image + QStringLiteral("_selected")));
    Q_EMIT sigAnnotationColor(_color);
}

void Annotation_ToolBar::onTimerEvent()
{
    if (_popupCountdown <= 0)
        return;
    if (--_popupCountdown == 0 && _colorPopup)
        _colorPopup->hide();
}

void Annotation_ToolBar::_showColorPopup()
{
    if (!_colorPopup) {
        _colorPopup = new paint_toolbar_color(nullptr);
        if (ZeHDPIScaling::isWidgetCompositionEnabled())
            _colorPopup->setAttribute(Qt::WA_TranslucentBackground);
        _colorPopup->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
                                    | Qt::WindowStaysOnTopHint);
        connect(_colorPopup, &paint_toolbar_color::sendColorNum, this, &Annotation_ToolBar::onRecvColorFlag);
    }
    const QToolButton *button = _columns[kToolBarColumnColor].button;
    const QPoint global = button->mapToGlobal(QPoint(0, 0));
    _colorPopup->move(global.x() - button->width(), global.y() + button->height() + 5);
    _colorPopup->show();
}

bool Annotation_ToolBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _columns[kToolBarColumnColor].button) {
        if (event->type() == QEvent::HoverMove) {
            _popupCountdown = kToolBarPopupSeconds;
            _showColorPopup();
            return true;
        }
        if (event->type() == QEvent::Hide && _colorPopup) {
            // A popup left over a bar that is gone would pick colours for nothing.
            _popupCountdown = 0;
            _colorPopup->hide();
        }
        if (event->type() == QEvent::Hide && _clearNotice && !_clearNotice->isHidden()) {
            // The bar is going away: an open question must not answer for it later.
            _clearNotice->disconnect(this);
            _clearNotice->close();
            _clearNotice->deleteLater();
            _clearNotice = nullptr;
            return true;
        }
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

void Annotation_ToolBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(36, 41, 54));
    if (ZeHDPIScaling::isWidgetCompositionEnabled()) {
        painter.setPen(Qt::transparent);
        painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 5, 5);
    } else {
        painter.setPen(QColor(36, 41, 54));
        painter.drawRect(rect());
    }
    painter.end();
    BaseFramelessWidget::paintEvent(event);
}

void Annotation_ToolBar::moveEvent(QMoveEvent *event)
{
    if (_colorPopup)
        _colorPopup->hide();
    BaseFramelessWidget::moveEvent(event);
}

void Annotation_ToolBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    BaseFramelessWidget::changeEvent(event);
}

void Annotation_ToolBar::_retranslate()
{
    setWindowTitle(tr("标注工具栏"));
    _columns[0].label->setText(tr("鼠标"));
    _columns[1].label->setText(tr("铅笔"));
    _columns[2].label->setText(tr("荧光笔"));
    _columns[3].label->setText(tr("擦除"));
    _columns[4].label->setText(tr("清除"));
    _columns[5].label->setText(tr("颜色"));
    _columns[6].label->setText(tr("保存"));
    _fitColumns();
}

void Annotation_ToolBar::_fitColumns()
{
    // Each tool's column is as wide as its title with a gap on either side, at least the form's
    // width, and its icon and title share that width: the titles of a longer language stand
    // apart, each centred over its icon, and the bar grows with them.
    for (const ToolColumn &column : _columns) {
        column.label->ensurePolished();
        const int width =
            std::max(kToolBarColumnWidth,
                     column.label->fontMetrics().horizontalAdvance(column.label->text()) + 2 * kToolBarTitleGap);
        column.label->setFixedWidth(width);
        column.button->setFixedWidth(width);
    }
}

#include "moc_Annotation_ToolBar.cpp"
