#include "ImageButton.h"

#include "ZeIconPixmaps.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

const char kTransparentLabel[] = "background-color:transparent;";

} // namespace

ImageButton::ImageButton(QWidget *parent)
    : QPushButton(parent)
{
    _iconLabel = new QLabel(this);
    _iconLabel->setObjectName(QStringLiteral("imageLabel"));
    _iconLabel->setAlignment(Qt::AlignCenter);
    _iconLabel->setStyleSheet(QStringLiteral("QLabel{background-color:transparent;}"));

    _textLabel = new QLabel(this);
    _textLabel->setObjectName(QStringLiteral("textLabel"));
    _textLabel->setAlignment(Qt::AlignCenter);
    _textLabel->setScaledContents(false);

    _layout = new QVBoxLayout(this);
    _layout->addWidget(_iconLabel, 0, Qt::AlignHCenter);
    _layout->addWidget(_textLabel, 0, Qt::AlignHCenter);
    _layout->setSpacing(_spacing);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setAlignment(Qt::AlignCenter);

    setStyleSheet(styleSheet() + QStringLiteral("border:none;"));
    connect(this, &QAbstractButton::toggled, this, &ImageButton::toggleChanged);
    setTextColor(Qt::white);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    installEventFilter(this);
    setIconSize(QSize(0, 0));
    setTextSize(QSize(0, 0));
}

ImageButton::~ImageButton() = default;

void ImageButton::setIcon(const QString &path)
{
    if (_icon == path && _currentImage == path)
        return;
    _icon = path;
    _currentImage = path;
    _reloadIcon();
}

void ImageButton::setHoverIcon(const QString &path)
{
    _hoverIcon = path;
    if (_displayedStatus == Hover)
        _refresh();
}

void ImageButton::setCheckedIcon(const QString &path)
{
    _checkedIcon = path;
}

void ImageButton::setTextColor(const QColor &color)
{
    _textColor = color;
    _applyTextColor(color);
}

void ImageButton::setTextCheckedColor(const QColor &color)
{
    _textCheckedColor = color;
}

void ImageButton::setTextHoverColor(const QColor &color)
{
    _textHoverColor = color;
}

void ImageButton::setFontWeight(const int &weight)
{
    _fontWeight = weight;
}

void ImageButton::setCheckedBackground(const QString &fragment)
{
    _checkedBackground = fragment;
}

void ImageButton::setText(const QString &text) const
{
    if (_textLabel->text() == text)
        return;
    _textLabel->setText(text);
    _updateTextSize();
}

void ImageButton::setIconSize(const QSize &size)
{
    const QSize before = _iconLabel->size();
    QAbstractButton::setIconSize(size);
    _iconLabel->resize(iconSize());
    _iconLabel->setFixedSize(iconSize());
    if (_iconLabel->size() != before && !_currentImage.isEmpty())
        _reloadIcon();
}

void ImageButton::setTextSize(const QSize &size)
{
    _textSize = size;
    _textLabel->resize(size);
    _textLabel->setFixedSize(size);
}

void ImageButton::setSpacing(int spacing)
{
    _spacing = spacing;
    _layout->setSpacing(spacing);
}

void ImageButton::setBackgroundColor(const QString &color)
{
    _backgroundColor = color;
    update();
}

void ImageButton::setBackgroundHoverColor(const QString &color)
{
    _backgroundHoverColor = color;
    update();
}

void ImageButton::forceRefreshDisplay()
{
    _reloadIcon();
}

QRect ImageButton::iconGeometry() const
{
    return _iconLabel->geometry();
}

QSize ImageButton::actualIconSize() const
{
    return _iconLabel->size();
}

QFont ImageButton::textFont() const
{
    return _textLabel->font();
}

QString ImageButton::fontStyle() const
{
    return QStringLiteral("font: ") + QString::number(font().pixelSize()) + QStringLiteral("px ") + QLatin1Char('"')
           + font().family() + QLatin1Char('"') + QLatin1Char(';') + QStringLiteral("font-weight:")
           + QString::number(_fontWeight);
}

void ImageButton::updateStatus(Status status)
{
    if (status == _status)
        return;
    _status = status;
    update();
}

void ImageButton::toggleChanged(bool checked)
{
    _status = checked ? Checked : Normal;
}

bool ImageButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::FontChange) {
        _textLabel->setStyleSheet(fontStyle());
        _updateTextSize();
    }
    return QPushButton::eventFilter(watched, event);
}

void ImageButton::enterEvent(QEvent *event)
{
    updateStatus(isEnabled() ? Hover : Normal);
    QPushButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent *event)
{
    updateStatus(isChecked() ? Checked : Normal);
    QPushButton::leaveEvent(event);
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    updateStatus(Hover);
    QPushButton::mousePressEvent(event);
}

void ImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (isChecked())
        updateStatus(Checked);
    else
        updateStatus(_status == Hover ? Hover : Normal);
    QPushButton::mouseReleaseEvent(event);
}

void ImageButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (_status != _displayedStatus) {
        _displayedStatus = _status;
        _refresh();
    }
}

void ImageButton::showEvent(QShowEvent *event)
{
    _displayedStatus = 3;
    QPushButton::showEvent(event);
}

void ImageButton::resizeEvent(QResizeEvent *event)
{
    _displayedStatus = 3;
    QPushButton::resizeEvent(event);
    _updateTextSize();
}

void ImageButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _refresh();
    QPushButton::changeEvent(event);
}

bool ImageButton::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        _displayedStatus = 3;
    return QPushButton::event(event);
}

void ImageButton::_refresh()
{
    switch (_displayedStatus) {
    case Hover:
        if (!_hoverIcon.isEmpty()) {
            _currentImage = _hoverIcon;
            _reloadIcon();
        }
        _updateBackground();
        _applyTextColor(_textHoverColor);
        break;
    case Normal:
        _updateCheckedBackground();
        _applyTextColor(_textColor);
        _currentImage = _icon;
        _updateBackground();
        _reloadIcon();
        break;
    case Checked:
        _updateCheckedBackground();
        _applyTextColor(_textCheckedColor);
        _updateBackground();
        if (!_checkedIcon.isEmpty()) {
            _currentImage = _checkedIcon;
            _reloadIcon();
        }
        break;
    default:
        break;
    }
}

// The label gets the picture at its own size, shared with every button that shows it there: a
// label that scales its picture keeps two copies of it and makes them again at every change of
// the look, which the buttons of a meeting's video cells and toolbar have every second.
void ImageButton::_reloadIcon() const
{
    if (_currentImage.isEmpty())
        _iconLabel->clear();
    else
        _iconLabel->setPixmap(
            ZeIconPixmaps::pixmap(_currentImage, _iconLabel->contentsRect().size(), _iconLabel->devicePixelRatioF()));
}

void ImageButton::_applyTextColor(const QColor &color) const
{
    if (!color.isValid())
        return;
    QPalette palette = _textLabel->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(color, Qt::SolidPattern));
    _textLabel->setPalette(palette);
}

void ImageButton::_updateBackground()
{
    if (_backgroundHoverColor.isEmpty() && _backgroundColor.isEmpty())
        return;
    if (_displayedStatus == Normal && !_backgroundColor.isEmpty())
        setStyleSheet(QStringLiteral("background-color:") + _backgroundColor + QStringLiteral(";border:none;"));
    else if (_displayedStatus == Hover && !_backgroundHoverColor.isEmpty())
        setStyleSheet(QStringLiteral("background-color:") + _backgroundHoverColor + QStringLiteral(";border:none;"));
}

void ImageButton::_updateCheckedBackground()
{
    if (_checkedBackground.isEmpty())
        return;
    QString sheet = styleSheet();
    if (_displayedStatus == Checked) {
        if (sheet.contains(_checkedBackground))
            return;
        setStyleSheet(sheet + _checkedBackground);
        const QString labelSheet = _textLabel->styleSheet();
        if (!labelSheet.contains(QLatin1String(kTransparentLabel)))
            _textLabel->setStyleSheet(labelSheet + QLatin1Char(';') + QLatin1String(kTransparentLabel));
        return;
    }
    if (!sheet.contains(_checkedBackground))
        return;
    sheet.remove(_checkedBackground);
    setStyleSheet(sheet);
}

void ImageButton::_updateTextSize() const
{
    if (_textLabel->text().isEmpty()) {
        _textLabel->setFixedSize(0, 0);
        return;
    }
    const QFontMetrics metrics(_textLabel->font());
    if (_textSize == QSize(0, 0))
        _textLabel->setFixedSize(width(), metrics.height());
    else
        _textLabel->setFixedSize(qMax(_textSize.width(), width()), qMax(_textSize.height(), metrics.height()));
}

#include "moc_ImageButton.cpp"
