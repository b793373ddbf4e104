#include "whiteboard.h"

#include "AutoResizeHandler.h"
#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeHDPIScaling.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeUiCompat.h"
#include "paint_toolbar_notice.h"
#include "whiteboard_tool.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include <vector>

namespace {

const QColor kBoardColor(235, 235, 235);
constexpr int kWhiteboardPencil = 2;
constexpr int kWhiteboardMarker = 15;
constexpr int kWhiteboardEraser = 25;
// The user's point is kept only after it moved more than this many pixels in x or in y.
constexpr int kWhiteboardMinStep = 10;
constexpr int kWhiteboardActivateMs = 500;
constexpr int kWhiteboardRequestMs = 1000;
constexpr int kWhiteboardLateRepaintMs = 500;
const QString kEraserWireColor = QStringLiteral("#00000000");

QCursor whiteboardCursor(const char *path, const QPoint &hotSpot)
{
    const QPixmap picture(QString::fromLatin1(path));
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    return QCursor(picture.scaled(20, 20, Qt::KeepAspectRatio, Qt::FastTransformation), hotSpot.x(), hotSpot.y());
}

// A segment of a stroke; a segment of length zero is a dot, as the round cap draws it.
void whiteboardSegment(QPainter &painter, const QPoint &from, const QPoint &to)
{
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
}

// Draws one received chunk, continuing from `start` unless its x is -1, and answers the point the
// next chunk of the same key continues from: (-1, -1) after a finished chunk or one that draws
// nothing. The chunk's points are drawn where they are; the painter clips what lies outside.
QPoint whiteboardPaintChunk(QPainter &painter, const ZEUI::UILine &line, const QPoint &start)
{
    const QVector<QPoint> &points = line.points;
    if (line.type == 0 || points.isEmpty())
        return QPoint(-1, -1);
    const bool fromStart = start.x() != -1;
    QPoint last = fromStart ? start : points.first();
    if (points.size() == 1) {
        whiteboardSegment(painter, last, points.first());
        last = points.first();
    } else {
        for (int i = 1; i < points.size(); ++i) {
            whiteboardSegment(painter, i == 1 ? last : points.at(i - 1), points.at(i));
        }
        last = points.last();
    }
    return line.finished ? QPoint(-1, -1) : last;
}

// A colour text the board accepts: "#" and hexadecimal digits only.
bool whiteboardColorText(const QString &text)
{
    if (!text.startsWith(QLatin1Char('#')) || text.size() < 2)
        return false;
    for (int i = 1; i < text.size(); ++i) {
        if (!isxdigit(text.at(i).toLatin1()))
            return false;
    }
    return true;
}

QImage::Format whiteboardCanvasFormat()
{
    return QImage::Format_ARGB32;
}

} // namespace

whiteboard::whiteboard(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    _buildForm();
    qRegisterMetaType<ZEUI::UILine>("ZEUI::UILine");

    // Named as the whiteboard it is: the product's name alone (what the service's name keys hold)
    // says nothing of the window.
    setWindowTitle(tr("白板"));

    setTitleBar(_title, true);
    setBackgroundColor(QColor(235, 235, 235, 255));
    setResizeEnable(false);
    setFramelessAttribute(ZEFL::Resizable, false);
    // Without a shadow or border the window keeps the form's size exactly.
    setFramelessAttribute(ZEFL::Effect, false);
    resize(1120, 662);
    if (QScreen *screen = ZeUiCompat::screenAt(pos()) ? ZeUiCompat::screenAt(pos()) : QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

    _bridge = OrvaSdkAdaptor::getInstance();
    connect(_bridge, &OrvaSdkAdaptor::sigWhiteboardReceiveLine, this, &whiteboard::onWhiteboardRecvLine);
    connect(_bridge, &OrvaSdkAdaptor::sigWhiteboardClean, this, &whiteboard::onWhiteboardClean);

    setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_whiteboard.qss")));

    _boardPen.setCapStyle(Qt::RoundCap);
    _boardPen.setJoinStyle(Qt::RoundJoin);
    _toolWidth = kWhiteboardPencil;
    _toolColor = QStringLiteral("#2081bf");
    changePenColor(_toolWidth, _toolColor);
    _currentLine = _emptyLine();
    _currentLine.color = kEraserWireColor;

    _title->setAttribute(Qt::WA_Hover);
    _title->installEventFilter(this);
    _label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _label->setText(QStringLiteral("vemora"));

    connect(_min, &QAbstractButton::clicked, this, [this] {
        showMinimized();
        _whiteboardTool->hide();
    });
    connect(_cancel, &QAbstractButton::clicked, this, &whiteboard::onCloseWhiteboard);
    connect(_max, &QAbstractButton::clicked, this, [this] {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
        _updateMaxIcon();
        _resized = true;
        update();
    });
    _updateMaxIcon();
    _setToolCursor();

    _activateTimer = new QTimer(this);
    _activateTimer->setObjectName(QStringLiteral("whiteboardActivateTimer"));
    _activateTimer->setSingleShot(true);
    _activateTimer->setInterval(kWhiteboardActivateMs);
    connect(_activateTimer, &QTimer::timeout, this, [this] { ZeFramelessWidget::activateWindow(); });
    _requestTimer = new QTimer(this);
    _requestTimer->setObjectName(QStringLiteral("whiteboardRequestTimer"));
    _requestTimer->setSingleShot(true);
    _requestTimer->setInterval(kWhiteboardRequestMs);
    connect(_requestTimer, &QTimer::timeout, this, &whiteboard::getAllLines);
    _repaintTimer = new QTimer(this);
    _repaintTimer->setObjectName(QStringLiteral("whiteboardRepaintTimer"));
    _repaintTimer->setSingleShot(true);
    _repaintTimer->setInterval(kWhiteboardLateRepaintMs);
    connect(_repaintTimer, &QTimer::timeout, this, [this] {
        update();
        _repaintAtOnce = true;
    });

    const QStringList downloads = QStandardPaths::standardLocations(QStandardPaths::DownloadLocation);
    _savePicturePath = downloads.isEmpty() ? QString() : downloads.first();
    init();
}

whiteboard::~whiteboard()
{
    if (_saveDialog) {
        _saveDialog->close();
        _saveDialog->deleteLater();
    }
    if (_closeNotice)
        _closeNotice->deleteLater();
    delete _whiteboardTool;
}

void whiteboard::_buildForm()
{
    setObjectName(QStringLiteral("whiteboard"));
    resize(1120, 662);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    _title = new QWidget(this);
    _title->setObjectName(QStringLiteral("title"));
    auto *titleRow = new QHBoxLayout(_title);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto *left = new QHBoxLayout;
    left->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *middle = new QHBoxLayout;
    middle->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    _label = new QLabel(_title);
    _label->setObjectName(QStringLiteral("label"));
    middle->addWidget(_label);
    middle->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *right = new QHBoxLayout;
    right->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const auto button = [this, right](const char *name, const char *icon) {
        auto *b = new ImageButton(_title);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(27);
        b->setIconSize(QSize(12, 12));
        b->setIcon(QLatin1String(icon));
        right->addWidget(b);
        return b;
    };
    _min = button("min", ":/res/Common/title_min.png");
    _max = button("max", ":/res/meeting/meeting_max.png");
    _cancel = button("cancel", ":/res/Common/title_close.png");
    titleRow->addLayout(left, 1);
    titleRow->addLayout(middle, 1);
    titleRow->addLayout(right, 1);

    _paint = new QWidget(this);
    _paint->setObjectName(QStringLiteral("paint"));
    _paint->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(_title, 1);
    column->addWidget(_paint, 25);
}

void whiteboard::init()
{
    const QScreen *screen = ZeUiCompat::screenAt(geometry().topLeft());
    _pixelRatio = screen ? screen->devicePixelRatio() : devicePixelRatioF();
    initImage();
    _whiteboardTool = new whiteboard_tool;
    connect(_whiteboardTool, &whiteboard_tool::sendActionNum, this, &whiteboard::onSendAction);
    connect(_whiteboardTool, &whiteboard_tool::sendColorNum, this, &whiteboard::onSendColor);
    connect(_whiteboardTool, &whiteboard_tool::sigSavePicture, this, &whiteboard::onSavePicture);
    _placeTool();
    if (ZeHDPIScaling::isWidgetCompositionEnabled())
        _whiteboardTool->setAttribute(Qt::WA_TranslucentBackground);
    _whiteboardTool->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint
                                    | Qt::WindowStaysOnTopHint);
    _whiteboardTool->show();
}

void whiteboard::_placeTool()
{
    // Placed once, centred over the window below the title; the user may drag it away.
    _title->layout()->activate();
    const QPoint title = _title->mapToGlobal(QPoint(0, 0));
    const QPoint label = _label->mapToGlobal(QPoint(0, 0));
    _whiteboardTool->move(title.x() + width() / 2 - _whiteboardTool->width() / 2, label.y() + _label->height() + 60);
}

void whiteboard::initImage()
{
    const int w = qMax(0, contentWidth() - 2);
    const int h = qMax(0, contentHeight() - _title->height() - 2);
    _canvas = QImage(int(w * _pixelRatio), int(h * _pixelRatio), whiteboardCanvasFormat());
    _canvas.setDevicePixelRatio(_pixelRatio);
    _canvas.fill(kBoardColor);
}

paint_toolbar_notice *whiteboard::closeNotice() const
{
    return _closeNotice;
}

QPoint whiteboard::canvasOrigin() const
{
    const QMargins m = contentsMargins();
    return QPoint(m.left() + 1, m.top() + _title->height());
}

QPoint whiteboard::canvasPointAt(const QPoint &windowPos) const
{
    const QMargins m = contentsMargins();
    return windowPos - QPoint(m.left(), m.top() + _title->height());
}

ZEUI::UILine whiteboard::_emptyLine()
{
    ZEUI::UILine line;
    line.color.clear();
    return line;
}

void whiteboard::changeTitleName(const QString &name)
{
    _label->setText(name + QLatin1Char(' ') + tr("正在分享白板"));
}

void whiteboard::setWhiteboardEnabled(bool enabled)
{
    _whiteboardEnabled = enabled;
}

void whiteboard::setSavePicturePath(const QString &path)
{
    UILogImpl("UI", 2, "%s, path: %s", "setSavePicturePath", path.toUtf8().constData());
    if (path == _savePicturePath)
        return;
    if (path.isEmpty() || !QDir(path).exists()) {
        UILogImpl("UI", 2, "%s,error path: %s not exists", "setSavePicturePath", path.toUtf8().constData());
        return;
    }
    _savePicturePath = path;
    if (!_savePicturePath.endsWith(QLatin1Char('/')) && !_savePicturePath.endsWith(QDir::separator()))
        _savePicturePath += QDir::separator();
}

void whiteboard::showAndActive(bool activate)
{
    show();
    if (activate)
        _activateTimer->start();
}

bool whiteboard::changePenColor(int width, const QString &color)
{
    _boardPen.setWidthF(qreal(width) / _pixelRatio);
    if (color.contains(kEraserWireColor)) {
        _boardPen.setColor(kBoardColor);
    } else if (color != QLatin1String("#0") && width != kWhiteboardEraser) {
        const QString rgb = color.left(7);
        if (!whiteboardColorText(rgb) || rgb.size() != 7)
            return false;
        QColor c(rgb);
        c.setAlpha(255);
        _boardPen.setColor(c);
    } else {
        _boardPen.setColor(kBoardColor);
    }
    return true;
}

void whiteboard::_setToolCursor()
{
    if (_toolWidth == kWhiteboardEraser)
        setCursor(whiteboardCursor(":/res/AnnotationBoard/mouseeraser.png", QPoint(10, 10)));
    else if (_toolWidth == kWhiteboardPencil || _toolWidth == kWhiteboardMarker)
        setCursor(whiteboardCursor(":/res/AnnotationBoard/mousepen.png", QPoint(0, 0)));
}

void whiteboard::onSendAction(int num)
{
    if (num == 0) {
        _bridge->cleanWhiteboard();
        return;
    }
    _toolWidth = num;
    if (num == kWhiteboardPencil || num == kWhiteboardMarker || num == kWhiteboardEraser)
        _setToolCursor();
    changePenColor(_toolWidth, _toolColor);
}

void whiteboard::onSendColor(int num)
{
    static const char *const colors[] = {"#181818", "#2081bf", "#ff6666", "#ffc766"};
    if (num >= 1 && num <= 4)
        _toolColor = QLatin1String(colors[num - 1]);
    changePenColor(_toolWidth, _toolColor);
}

bool whiteboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _title) {
        if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverEnter) {
            _overTitleBar = true;
            setCursor(Qt::ArrowCursor);
        } else if (event->type() == QEvent::HoverLeave) {
            _overTitleBar = false;
            _setToolCursor();
        }
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

void whiteboard::_paintSegment(const QPoint &from, const QPoint &to, int width, const QString &color)
{
    QPainter painter(&_canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    changePenColor(width, color);
    painter.setPen(_boardPen);
    whiteboardSegment(painter, from, to);
}

void whiteboard::mousePressEvent(QMouseEvent *event)
{
    if (_overTitleBar || _title->geometry().contains(event->pos())) {
        BaseFramelessWidget::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    _whiteboardTool->hideColorToolbar();
    _isDrawing = true;
    _currentLine = _emptyLine();
    _currentLine.type = 1;
    _currentLine.color = _toolColor;
    _currentLine.width = _toolWidth;
    _currentLine.points.append(canvasPointAt(event->pos()));
}

void whiteboard::mouseMoveEvent(QMouseEvent *event)
{
    BaseFramelessWidget::mouseMoveEvent(event);
    if (!_isDrawing || _overTitleBar)
        return;
    const QPoint point = canvasPointAt(event->pos());
    if (!_currentLine.points.isEmpty()) {
        const QPoint last = _currentLine.points.last();
        if (qAbs(point.x() - last.x()) <= kWhiteboardMinStep && qAbs(point.y() - last.y()) <= kWhiteboardMinStep)
            return;
        _paintSegment(last, point, _currentLine.width, _currentLine.color);
    }
    _currentLine.points.append(point);
    update();
}

void whiteboard::mouseReleaseEvent(QMouseEvent *event)
{
    BaseFramelessWidget::mouseReleaseEvent(event);
    const bool drawing = _isDrawing;
    _isDrawing = false;
    if (drawing && !_currentLine.points.isEmpty()) {
        // The release point ends the stroke as the others see it: its segment (a dot for a click
        // without movement) is painted here too, not only after the next rebuild.
        const QPoint point = canvasPointAt(event->pos());
        _paintSegment(_currentLine.points.last(), point, _currentLine.width, _currentLine.color);
        _currentLine.points.append(point);
        _currentLine.finished = true;
        StoredLine stored;
        stored.line = _currentLine;
        stored.storedPoints = _currentLine.points;
        stored.reference = QSize(_lastCanvasWidth, _lastCanvasHeight);
        _localLines.append(stored);
        sendLineToSDK(_currentLine);
        _currentLine = _emptyLine();
    }
    update();
}

void whiteboard::sendLineToSDK(ZEUI::UILine &line)
{
    // Normalised against the whole window, title bar and margins included, as the peers expect.
    ZEUI::UILine normalised = line;
    normalised.mapping(1000.0f / float(width()), 1000.0f / float(height()));
    std::vector<OrvaSDK::ZeLinePoint> points;
    points.reserve(size_t(normalised.points.size()));
    for (const QPoint &p : normalised.points)
        points.push_back({p.x(), p.y()});
    const QByteArray color =
        (line.width == kWhiteboardEraser ? kEraserWireColor : line.color + QStringLiteral("ff")).toUtf8();
    const QByteArray id = QUuid::createUuid().toString().remove(QLatin1Char('{')).remove(QLatin1Char('}'))
                              .remove(QLatin1Char('-')).toUtf8();
    OrvaSDK::ZeLine record;
    record.width = line.width;
    record.color = color.constData();
    record.targetUri = "";
    record.id = id.constData();
    record.points = points.data();
    record.pointCount = int32_t(points.size());
    record.finished = line.finished;
    record.requestAll = false;
    _bridge->sendWhiteboardLine(record);
}

void whiteboard::getAllLines()
{
    UILogImpl("UI", 2, "%s [PAINT] getAllLines", "operator()");
    OrvaSDK::ZeLine request;
    request.requestAll = true;
    _bridge->sendWhiteboardLine(request);
    _waitingForLines = false;
}

void whiteboard::onWhiteboardRecvLine(ZEUI::UILine line)
{
    if (_waitingForLines) {
        _repaintAtOnce = false;
        return;
    }
    line.mapping(float(width()) / 1000.0f, float(height()) / 1000.0f);
    StoredLine stored;
    stored.line = line;
    stored.storedPoints = line.points;
    stored.reference = QSize(_lastCanvasWidth, _lastCanvasHeight);
    _recvLines[line.lineKey].append(stored);

    const auto entry = _lastRecvPoints.find(line.lineKey);
    const QPoint start = entry == _lastRecvPoints.end() ? QPoint(-1, -1) : entry.value();
    QPoint next(-1, -1);
    if (changePenColor(line.width, line.color)) {
        QPainter painter(&_canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(_boardPen);
        next = whiteboardPaintChunk(painter, line, start);
    } else if (!_badColorKeys.contains(line.lineKey)) {
        _badColorKeys.insert(line.lineKey);
        UILogImpl("UI", 1, "%s, refused colour text of key %s", "onWhiteboardRecvLine",
                  line.lineKey.toUtf8().constData());
    }
    _lastRecvPoints.insert(line.lineKey, next);

    if (_repaintAtOnce)
        update();
    else if (!_repaintTimer->isActive())
        _repaintTimer->start();
}

void whiteboard::onWhiteboardClean()
{
    _needClean = true;
    update();
}

void whiteboard::reset()
{
    _needClean = false;
    initImage();
    _currentLine = _emptyLine();
    _localLines.clear();
    _recvLines.clear();
}

void whiteboard::_redrawLine(QPainter &painter, StoredLine &stored, bool rescale)
{
    ZEUI::UILine &line = stored.line;
    if (rescale && stored.reference.width() > 0 && stored.reference.height() > 0) {
        // Mapped from the points as stored, so repeated resizing does not add up truncations.
        line.points = stored.storedPoints;
        line.mapping(float(_canvas.width()) / float(stored.reference.width()),
                     float(_canvas.height()) / float(stored.reference.height()));
    } else {
        stored.storedPoints = line.points;
        stored.reference = _canvas.size();
    }
    if (line.type == 0 || line.points.isEmpty() || !changePenColor(line.width, line.color))
        return;
    painter.setPen(_boardPen);
    if (line.points.size() == 1) {
        whiteboardSegment(painter, line.points.first(), line.points.first());
        return;
    }
    for (int i = 1; i < line.points.size(); ++i)
        whiteboardSegment(painter, line.points.at(i - 1), line.points.at(i));
}

void whiteboard::redrawLocalLines(QPainter &painter, bool rescale)
{
    for (StoredLine &stored : _localLines)
        _redrawLine(painter, stored, rescale);
}

void whiteboard::redrawRecvLines(QPainter &painter, bool rescale)
{
    for (auto it = _recvLines.begin(); it != _recvLines.end(); ++it) {
        for (StoredLine &stored : it.value())
            _redrawLine(painter, stored, rescale);
    }
}

QVector<QVector<QPoint>> whiteboard::storedPoints() const
{
    QVector<QVector<QPoint>> all;
    for (const StoredLine &stored : _localLines)
        all.append(stored.line.points);
    for (auto it = _recvLines.cbegin(); it != _recvLines.cend(); ++it) {
        for (const StoredLine &stored : it.value())
            all.append(stored.line.points);
    }
    return all;
}

void whiteboard::paintEvent(QPaintEvent *event)
{
    BaseFramelessWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (_whiteboardTool->isHidden() && !_savingPicture && !isMinimized())
        _whiteboardTool->show();
    if (_needClean) {
        reset();
        painter.drawImage(canvasOrigin(), _canvas);
        return;
    }
    if (_screenSwitched || _resized) {
        initImage();
        bool rescale = false;
        if (_screenSwitched) {
            _screenSwitched = false;
            UILogImpl("UI", 2, "%s", "screenChanged");
        } else {
            rescale = !isMoving();
            if (rescale)
                UILogImpl("UI", 2, "%s", "sizeChanged");
            _resized = false;
        }
        _lastCanvasWidth = _canvas.width();
        _lastCanvasHeight = _canvas.height();
        QPainter canvasPainter(&_canvas);
        canvasPainter.setRenderHint(QPainter::Antialiasing);
        redrawLocalLines(canvasPainter, rescale);
        redrawRecvLines(canvasPainter, rescale);
        canvasPainter.end();
        update();
        return;
    }
    painter.drawImage(canvasOrigin(), _canvas);
}

void whiteboard::resizeEvent(QResizeEvent *event)
{
    BaseFramelessWidget::resizeEvent(event);
    _resized = true;
    update();
}

void whiteboard::onScreenChanged(const QScreen *screen)
{
    if (screen)
        _pixelRatio = screen->devicePixelRatio();
    _screenSwitched = true;
    update();
    BaseFramelessWidget::onScreenChanged(screen);
}

void whiteboard::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    if (_waitingForLines && !_requestTimer->isActive()) {
        _lastCanvasWidth = width();
        _lastCanvasHeight = height();
        _requestTimer->start();
    }
}

void whiteboard::changeEvent(QEvent *event)
{
    BaseFramelessWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        _updateMaxIcon();
}

void whiteboard::_updateMaxIcon()
{
    _max->setIcon(isMaximized() ? QStringLiteral(":/res/meeting/ic_meeting_over.png")
                                : QStringLiteral(":/res/meeting/meeting_max.png"));
}

void whiteboard::closeEvent(QCloseEvent *event)
{
    if (_saveDialog) {
        _saveDialog->close();
        _saveDialog->deleteLater();
    }
    event->ignore();
}

void whiteboard::onCloseWhiteboard()
{
    UILogImpl("UI", 2, "%s ", "onCloseWhiteboard");
    if (!_closeNotice) {
        _closeNotice = new paint_toolbar_notice(paint_toolbar_notice::CloseWhiteboard);
        _closeNotice->setWindowModality(Qt::ApplicationModal);
        _closeNotice->setWindowFlags(_closeNotice->windowFlags() | Qt::FramelessWindowHint
                                     | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
        _closeNotice->setMoveToCenterWhenVisible(true);
        connect(_closeNotice, &paint_toolbar_notice::closeWhiteboard, this, &whiteboard::onClose);
    }
    _closeNotice->setWhiteboardEnabled(_whiteboardEnabled);
    _closeNotice->show();
}

void whiteboard::onClose()
{
    _bridge->stopWhiteboard();
    Q_EMIT closewhiteboard();
}

void whiteboard::onSavePicture()
{
    _savingPicture = true;
    _whiteboardTool->hideColorToolbar();
    _whiteboardTool->hide();
    auto *dialog = new QFileDialog(this, QString(), QString(), QString());
    _saveDialog = dialog;
    dialog->setObjectName(QStringLiteral("whiteboardSaveDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setWindowTitle(tr("另存为"));
    dialog->setDirectory(_savePicturePath);
    dialog->setNameFilter(QStringLiteral("*.png"));
    const int answer = dialog->exec();
    if (answer == QDialog::Accepted && _saveDialog) {
        const QStringList files = dialog->selectedFiles();
        // The picture is the canvas alone, at its device pixel size, whatever the extension.
        if (!files.isEmpty() && !_canvas.save(files.first(), "PNG")) {
            UILogImpl("UI", 1, "%s, the picture could not be written", "onSavePicture");
            ZeToast::instance()->show(this, tr("图片保存失败"));
        }
    }
    if (_saveDialog)
        _saveDialog->deleteLater();
    _whiteboardTool->show();
    _savingPicture = false;
}

#include "moc_whiteboard.cpp"
