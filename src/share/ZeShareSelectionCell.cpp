#include "ZeShareSelectionCell.h"

#include "ScreenGrabber.h"
#include "XRootGrabber.h"
#include "ZeShareWindowPictures.h"
#include "ui_ZeShareSelectionCell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {

// The looks of the card; each keeps its three declarations apart with runs of 35 blanks.
const QString kCellBlanks = QString(35, QLatin1Char(' '));
const QString kCellNormalLook = QStringLiteral("border:3px solid #ffffff;") + kCellBlanks
                                + QStringLiteral("border-radius:2px;") + kCellBlanks
                                + QStringLiteral("background-color: rgb(255, 255, 255);");
const QString kCellHighlightLook = QStringLiteral("border:3px solid #b3e2ff;") + kCellBlanks
                                   + QStringLiteral("border-radius:2px;") + kCellBlanks
                                   + QStringLiteral("background-color: rgb(179, 225, 255);");
const QString kCellSelectedLook = QStringLiteral("border:3px solid #3cb4ff;") + kCellBlanks
                                  + QStringLiteral("border-radius:2px;") + kCellBlanks
                                  + QStringLiteral("background-color: rgb(179, 225, 255);");

// A window's tile: its picture, or a drawn window where the picture cannot be read, on the dark
// ground of the picker's other drawn tiles.
const QColor kCellWindowGround(42, 46, 51);
const QColor kCellWindowLine(200, 205, 214);
const QColor kCellWindowTitleBar(61, 139, 242);
constexpr int kCellWindowInset = 6;

bool onlyWaylandWorks()
{
    return !ZeShareWindowPictures::canReadWindows();
}

QPixmap windowCard(const QImage &window, const QSize &size, qreal ratio)
{
    QPixmap card((QSizeF(size) * ratio).toSize());
    card.setDevicePixelRatio(ratio);
    card.fill(kCellWindowGround);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    if (!window.isNull()) {
        QRectF target(QPointF(0, 0),
                      QSizeF(window.size())
                          .scaled(area.size() - QSizeF(2 * kCellWindowInset, 2 * kCellWindowInset), Qt::KeepAspectRatio));
        target.moveCenter(area.center());
        painter.drawImage(target, window);
        return card;
    }
    // A window: a frame with its title bar and two lines of content.
    QRectF frame(0, 0, 88, 60);
    frame.moveCenter(area.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCellWindowTitleBar);
    painter.drawRoundedRect(QRectF(frame.topLeft(), QSizeF(frame.width(), 14)), 3, 3);
    painter.setPen(QPen(kCellWindowLine, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 3, 3);
    painter.drawLine(QPointF(frame.left() + 14, frame.top() + 30), QPointF(frame.right() - 14, frame.top() + 30));
    painter.drawLine(QPointF(frame.left() + 14, frame.top() + 42), QPointF(frame.right() - 34, frame.top() + 42));
    return card;
}

QScreen *screenNamed(const QString &name)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace

ZeShareSelectionCell::ZeShareSelectionCell(QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui::ZeShareSelectionCell>())
{
    _ui->setupUi(this);
    _showNormalLook();
    // Named here so that the translation tools collect them; the tiles translate them when shown.
    (void)tr("白板");
    (void)tr("音视频文件");
    (void)tr("屏幕的部分区域");
    (void)tr("其他视频源");
    _clickTimer = new QTimer(this);
    _clickTimer->setObjectName(QStringLiteral("clickTimer"));
    _clickTimer->setSingleShot(true);
    _clickTimer->setInterval(kClickDelayMs);
    connect(_clickTimer, &QTimer::timeout, this, &ZeShareSelectionCell::_onClickTimeout);
    installEventFilter(this);
}

ZeShareSelectionCell::~ZeShareSelectionCell()
{
    _unregisterThumbnail();
    disconnect(_connection);
}

QString ZeShareSelectionCell::caption() const
{
    return _ui->label->text();
}

void ZeShareSelectionCell::setConnection(const QMetaObject::Connection &connection)
{
    disconnect(_connection);
    _connection = connection;
}

void ZeShareSelectionCell::setTopLevelRenderWidget(QWidget *widget)
{
    _topLevelRenderWidget = widget;
    _updatePictureRect();
}

void ZeShareSelectionCell::_updatePictureRect()
{
    if (!_topLevelRenderWidget)
        return;
    _pictureRect = QRect(_ui->imageLabel->mapTo(_topLevelRenderWidget, QPoint(0, 0)), _ui->imageLabel->size());
}

void ZeShareSelectionCell::setSource(const ShareSource &source)
{
    if (_source.type != ShareSourceType_Empty) {
        // The same thing again keeps its picture: a screen capture or a window thumbnail is costly.
        if (source.type == _source.type) {
            if (source.type == ShareSourceType_AppWindow && source.handle == _source.handle) {
                refresh();
                return;
            }
            if (source.type == ShareSourceType_Screen && source.name == _source.name)
                return;
            if (source.type != ShareSourceType_AppWindow && source.type != ShareSourceType_Screen
                && !source.name.isEmpty())
                return;
        }
        if (_source.type == ShareSourceType_AppWindow)
            _unregisterThumbnail();
        else
            _ui->imageLabel->setPixmap(QPixmap());
    }
    _source = source;

    switch (_source.type) {
    case ShareSourceType_Empty:
        _ui->label->setText(QStringLiteral("   "));
        // Drawn with the page, once: a repaint now would draw the card under it again for every tile.
        _ui->label->update();
        break;
    case ShareSourceType_Screen:
        _ui->label->setText(_source.title.isEmpty() ? _source.name : _source.title);
        _showScreenPicture();
        break;
    case ShareSourceType_AppWindow: {
        // "Application - Document": the document part tells the windows of one application apart.
        const QString part = _source.name.split(QStringLiteral(" - ")).last();
        // The caption row is fixed; before the first show the label has not got its width yet.
        const QMargins margins = _ui->horizontalLayout->contentsMargins();
        const int width = _ui->titleWidget->width() - margins.left() - margins.right();
        _ui->label->setText(_ui->label->fontMetrics().elidedText(part, Qt::ElideRight, width));
        // Drawn with the page, once: a repaint now would draw the card under it again for every tile.
        _ui->label->update();
        updateThumbnail(_source);
        break;
    }
    default: {
        const QByteArray key = _source.name.toUtf8();
        _ui->label->setText(QCoreApplication::translate("ZeShareSelectionCell", key.constData()));
        const QPixmap icon(_source.icon);
        _ui->imageLabel->setPixmap(icon.isNull() ? QPixmap()
                                                 : icon.scaled(_ui->imageLabel->size(), Qt::KeepAspectRatioByExpanding,
                                                               Qt::FastTransformation));
        break;
    }
    }
}

void ZeShareSelectionCell::_showScreenPicture()
{
    QScreen *screen = screenNamed(_source.name);
    if (!screen)
        return;
    // Where only Wayland works, other programs' pixels cannot be read from the X server.
    if (onlyWaylandWorks()) {
        if (_source.handle == 0)
            return;
        bool ok = true;
        _ui->imageLabel->setScaledContents(true);
        _ui->imageLabel->setPixmap(ScreenGrabber::grabEntireWindow(ok, screen, _source.handle));
        return;
    }
    const QImage root = XRootGrabber::grabRootWindow();
    if (!root.isNull())
        _ui->imageLabel->setPixmap(QPixmap::fromImage(root));
}

bool ZeShareSelectionCell::compare(const ShareSource &source)
{
    bool same = source.type == _source.type && source.name == _source.name;
    if (same && source.type == ShareSourceType_AppWindow)
        same = source.id == _source.id;
    if (same)
        _showSelectedLook();
    else
        _showNormalLook();
    return same;
}

void ZeShareSelectionCell::select()
{
    _showSelectedLook();
    Q_EMIT selectedSource(_source, false);
}

void ZeShareSelectionCell::refresh()
{
    if (_source.type != ShareSourceType_AppWindow)
        return;
    // The picker's picture of the window, read once for all its pages; a tile on its own reads the
    // window as it is now. Without a readable picture (no such window on this display, a
    // minimised one, only Wayland) a drawn one stands in.
    QImage window;
    if (_windowPictures)
        window = _windowPictures->picture(_source.handle);
    else if (!onlyWaylandWorks())
        window = XRootGrabber::grabWindow(_source.handle);
    _ui->imageLabel->setPixmap(windowCard(window, _ui->imageLabel->minimumSize(), devicePixelRatioF()));
}

void ZeShareSelectionCell::updateThumbnail(const ShareSource &source)
{
    Q_UNUSED(source)
    refresh();
}

void ZeShareSelectionCell::updateThrumbil(const ShareSource &source)
{
    Q_UNUSED(source)
    refresh();
}

void ZeShareSelectionCell::_unregisterThumbnail()
{
    _ui->imageLabel->setPixmap(QPixmap());
}

void ZeShareSelectionCell::mousePressEvent(QMouseEvent *event)
{
    _clickTimer->start(kClickDelayMs);
    QWidget::mousePressEvent(event);
}

void ZeShareSelectionCell::_onClickTimeout()
{
    _showSelectedLook();
    _clickTimer->stop();
    Q_EMIT selectedSource(_source, false);
}

void ZeShareSelectionCell::mouseDoubleClickEvent(QMouseEvent *event)
{
    _clickTimer->stop();
    _showSelectedLook();
    // Not handed on: the default handling presses again, which would report a single click too.
    event->accept();
    Q_EMIT selectedSource(_source, true);
}

void ZeShareSelectionCell::enterEvent(QEvent *event)
{
    if (_state != 1)
        _showHighlightLook();
    QWidget::enterEvent(event);
}

void ZeShareSelectionCell::leaveEvent(QEvent *event)
{
    if (_state != 1)
        _showNormalLook();
    QWidget::leaveEvent(event);
}

void ZeShareSelectionCell::showEvent(QShowEvent *event)
{
    _devicePixelRatio = devicePixelRatioF();
    if (_topLevelRenderWidget)
        updateThumbnail(_source);
    QWidget::showEvent(event);
}

void ZeShareSelectionCell::hideEvent(QHideEvent *event)
{
    if (_source.type == ShareSourceType_AppWindow)
        _unregisterThumbnail();
    QWidget::hideEvent(event);
}

bool ZeShareSelectionCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::ScreenChangeInternal && _topLevelRenderWidget) {
        const qreal ratio = devicePixelRatioF();
        if (!qFuzzyCompare(ratio, _devicePixelRatio)) {
            _devicePixelRatio = ratio;
            _updatePictureRect();
            refresh();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ZeShareSelectionCell::_setLookSheet(const QString &sheet)
{
    // Setting a sheet polishes the card again even when it is the same one, at every comparison.
    if (_ui->itemWidget->styleSheet() != sheet)
        _ui->itemWidget->setStyleSheet(sheet);
}

void ZeShareSelectionCell::_showNormalLook()
{
    _setLookSheet(kCellNormalLook);
    _state = 0;
    _look = 0;
}

void ZeShareSelectionCell::_showHighlightLook()
{
    _setLookSheet(kCellHighlightLook);
    _look = 1;
}

void ZeShareSelectionCell::_showSelectedLook()
{
    _setLookSheet(kCellSelectedLook);
    _state = 1;
    _look = 2;
}

#include "moc_ZeShareSelectionCell.cpp"
