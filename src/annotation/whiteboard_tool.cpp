#include "whiteboard_tool.h"

#include "AutoResizeHandler.h"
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

namespace {

// The colour popup hides this many tool bar ticks after the mouse last moved over the colour
// button: between two and three seconds.
constexpr int kWhiteboardPopupTicks = 3;
constexpr int kWhiteboardTickMs = 1000;
const QColor kWhiteboardToolBackground(36, 41, 54);

// The image rule of one button: its picture, and the "_selected" picture while hovered (and
// pressed, unless `hoverOnly`).
QString whiteboardButtonRule(const char *button, const char *image, bool hoverOnly = false)
{
    const QString base = QStringLiteral(":/res/AnnotationBoard/%1").arg(QLatin1String(image));
    QString rule = QStringLiteral("QToolButton#%1{border:0px;image:url(%2.png);}"
                                  "QToolButton#%1:hover{border:0px;image:url(%2_selected.png);}")
                       .arg(QLatin1String(button), base);
    if (!hoverOnly)
        rule += QStringLiteral("QToolButton#%1:pressed{border:0px;image:url(%2_selected.png);}")
                    .arg(QLatin1String(button), base);
    return rule;
}

} // namespace

whiteboard_tool::whiteboard_tool(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    setObjectName(QStringLiteral("whiteboard_tool"));
    setWindowTitle(tr("白板工具栏"));
    resize(320, 76);
    auto *row = new QHBoxLayout(this);
    // Longer translations of the titles widen the bar (its layout's minimum) instead of running
    // the titles into each other.
    row->setSpacing(8);
    row->setContentsMargins(20, 0, 20, 1);
    _btPencil = _addColumn("label_pencil", "bt_pencil", tr("铅笔"));
    _labelPencil = findChild<QLabel *>(QStringLiteral("label_pencil"));
    _btMarkpen = _addColumn("label_markpen", "bt_markpen", tr("荧光笔"));
    _labelMarkpen = findChild<QLabel *>(QStringLiteral("label_markpen"));
    _btEraser = _addColumn("label_eraser", "bt_eraser", tr("擦除"));
    _labelEraser = findChild<QLabel *>(QStringLiteral("label_eraser"));
    _btClear = _addColumn("label_clear", "bt_clear", tr("清除"));
    _labelClear = findChild<QLabel *>(QStringLiteral("label_clear"));
    _btColor = _addColumn("label_color", "bt_color", tr("颜色"));
    _labelColor = findChild<QLabel *>(QStringLiteral("label_color"));
    _btSave = _addColumn("lb_save", "bt_save", tr("保存"));
    _lbSave = findChild<QLabel *>(QStringLiteral("lb_save"));
    _lbSave->setStyleSheet(QStringLiteral("QLabel{color:#ffffff;font-family:\"Microsoft YaHei\";font-size:13px;}"));

    // The whiteboard starts with the pencil too, so choosing it here sends nothing.
    _tool = Pencil;
    _popupTimer = new QTimer(this);
    _popupTimer->setObjectName(QStringLiteral("whiteboardToolPopupTimer"));
    _popupTimer->setInterval(kWhiteboardTickMs);
    connect(_popupTimer, &QTimer::timeout, this, &whiteboard_tool::onTimerEvent);
    _popupTimer->start();
    setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_whiteboard_tool.qss")));

    // Dragged by any free spot; the drawing buttons are not drag handles, the save button is.
    setFramelessAttribute(ZEFL::Resizable, false);
    setFramelessAttribute(ZEFL::Effect, false);
    setTitleBar(this, false);
    addExcludeItems({_btPencil, _btMarkpen, _btEraser, _btClear, _btColor});

    _btColor->setAttribute(Qt::WA_Hover);
    _btColor->installEventFilter(this);
    connect(_btPencil, &QToolButton::clicked, this, [this] { _chooseTool(Pencil); });
    connect(_btMarkpen, &QToolButton::clicked, this, [this] { _chooseTool(Marker); });
    connect(_btEraser, &QToolButton::clicked, this, [this] { _chooseTool(Eraser); });
    connect(_btClear, &QToolButton::clicked, this, &whiteboard_tool::_askClear);
    connect(_btSave, &QToolButton::clicked, this, &whiteboard_tool::sigSavePicture);
}

whiteboard_tool::~whiteboard_tool()
{
    delete _clearNotice;
    delete _colorPopup;
}

QToolButton *whiteboard_tool::_addColumn(const char *labelName, const char *buttonName, const QString &caption)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    auto *label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(labelName));
    label->setAlignment(Qt::AlignCenter);
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(buttonName));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setCursor(Qt::PointingHandCursor);
    column->addWidget(label, 1);
    column->addWidget(button, 2);
    static_cast<QHBoxLayout *>(layout())->addLayout(column);
    return button;
}

void whiteboard_tool::hideColorToolbar()
{
    if (_colorPopup)
        _colorPopup->hide();
}

void whiteboard_tool::_chooseTool(Tool tool)
{
    if (tool == _tool)
        return;
    _tool = tool;
    Q_EMIT sendActionNum(int(tool));
    _applyToolStyle();
}

void whiteboard_tool::_applyToolStyle()
{
    struct Entry
    {
        Tool tool;
        const char *button;
        const char *label;
        const char *image;
    };
    static const Entry entries[] = {
        {Pencil, "bt_pencil", "label_pencil", "pencil"},
        {Marker, "bt_markpen", "label_markpen", "highlighter"},
        {Eraser, "bt_eraser", "label_eraser", "eraser"},
    };
    QString sheet = QStringLiteral("QLabel{font-family:\"Microsoft YaHei\";font-size:13px;color:#ffffff;}");
    for (const Entry &e : entries) {
        if (e.tool == _tool) {
            sheet += QStringLiteral("QToolButton#%1{border:0px;image:url(:/res/AnnotationBoard/%2_selected.png);}")
                         .arg(QLatin1String(e.button), QLatin1String(e.image));
        } else {
            sheet += whiteboardButtonRule(e.button, e.image);
            sheet += QStringLiteral("QLabel#%1{color:#8a8f99;}").arg(QLatin1String(e.label));
        }
    }
    sheet += whiteboardButtonRule("bt_clear", "clear");
    sheet += whiteboardButtonRule("bt_color", "blue", true);
    sheet += whiteboardButtonRule("bt_save", "save");
    setStyleSheet(sheet);
}

void whiteboard_tool::_askClear()
{
    if (!_clearNotice) {
        _clearNotice = new paint_toolbar_notice(paint_toolbar_notice::ClearWhiteboard);
        _clearNotice->setWindowModality(Qt::ApplicationModal);
        _clearNotice->setWindowFlags(_clearNotice->windowFlags() | Qt::FramelessWindowHint
                                     | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
        connect(_clearNotice, &paint_toolbar_notice::clearDraw, this, &whiteboard_tool::onRecvClear);
    }
    _clearNotice->show();
}

void whiteboard_tool::onRecvClear()
{
    Q_EMIT sendActionNum(0);
}

void whiteboard_tool::_showColorPopup()
{
    _popupCountdown = kWhiteboardPopupTicks;
    if (!_colorPopup) {
        _colorPopup = new paint_toolbar_color;
        if (ZeHDPIScaling::isWidgetCompositionEnabled())
            _colorPopup->setAttribute(Qt::WA_TranslucentBackground);
        _colorPopup->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint
                                    | Qt::WindowStaysOnTopHint);
        connect(_colorPopup, &paint_toolbar_color::sendColorNum, this, &whiteboard_tool::onRecvColorNum);
    }
    const QPoint at = _btColor->mapToGlobal(QPoint(0, 0));
    _colorPopup->move(at.x() - _btColor->width(), at.y() + _btColor->height() + 5);
    _colorPopup->show();
}

void whiteboard_tool::onRecvColorNum(int num)
{
    static const char *const images[] = {"black", "blue", "red", "yellow"};
    if (num < 1 || num > 4)
        return;
    Q_EMIT sendColorNum(num);
    // The button's own sheet outweighs the tool bar's, so the colour stays through tool changes.
    _btColor->setStyleSheet(whiteboardButtonRule("bt_color", images[num - 1]));
}

void whiteboard_tool::onTimerEvent()
{
    if (_popupCountdown <= 0)
        return;
    if (--_popupCountdown == 0)
        hideColorToolbar();
}

bool whiteboard_tool::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _btColor) {
        if (event->type() == QEvent::HoverMove) {
            _showColorPopup();
            return true;
        }
        if (event->type() == QEvent::Move)
            hideColorToolbar();
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

void whiteboard_tool::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kWhiteboardToolBackground);
    if (ZeHDPIScaling::isWidgetCompositionEnabled()) {
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 5, 5);
    } else {
        painter.setPen(kWhiteboardToolBackground);
        painter.drawRect(rect());
    }
}

#include "moc_whiteboard_tool.cpp"
