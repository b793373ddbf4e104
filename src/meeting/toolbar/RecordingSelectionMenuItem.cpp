#include "RecordingSelectionMenuItem.h"

#include "ZeTools.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

const QString RecordingSelectionMenuItem::RecordingMenuItemTitleKey = QStringLiteral("recordingMenuItemTitleKey");
const QString RecordingSelectionMenuItem::RecordingMenuItemTitleColorKey =
    QStringLiteral("recordingMenuItemTitleColorKey");
const QString RecordingSelectionMenuItem::RecordingMenuItemIconVisibilityKey =
    QStringLiteral("recordingMenuItemIconVisibilityKey");

RecordingSelectionMenuItem::RecordingSelectionMenuItem(QWidget *parent, const QString &title, bool iconVisible)
    : QWidget(parent)
    , _title(title)
    , _isIconVisible(iconVisible)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RecordingSelectionMenuItem"));
    resize(355, 211);
    setWindowTitle(tr("Form"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    _containerWidget = new QWidget(this);
    _containerWidget->setObjectName(QStringLiteral("containerWidget"));
    _containerWidget->setAttribute(Qt::WA_StyledBackground, true);
    outer->addWidget(_containerWidget);
    _containerLayout = new QHBoxLayout(_containerWidget);
    _containerLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    _containerLayout->setContentsMargins(16, 6, 16, 6);
    _labelTitle = new QLabel(_containerWidget);
    _labelTitle->setObjectName(QStringLiteral("label_title"));
    _labelTitle->setText(tr("本地录制"));
    _containerLayout->addWidget(_labelTitle);
    _labelIcon = new QLabel(_containerWidget);
    _labelIcon->setObjectName(QStringLiteral("label_icon"));
    _labelIcon->setFixedSize(12, 12);
    _labelIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _labelIcon->setScaledContents(true);
    _labelIcon->setAlignment(Qt::AlignCenter);
    _containerLayout->addWidget(_labelIcon);

    setTitle(title);
    setIconVisible(iconVisible);
    setAttribute(Qt::WA_Hover);
    installEventFilter(this);
    setStyleSheet(QStringLiteral("QLabel { font-size: 12px; font-weight: 400; color: rgba(255, 255, 255, 0.8); }\n"
                                 "#containerWidget { background-color: rgba(35, 36, 51, 0.96); }\n"
                                 "#containerWidget:hover { background-color: rgba(68, 181, 255, 0.8); }"));
}

RecordingSelectionMenuItem::~RecordingSelectionMenuItem() = default;

void RecordingSelectionMenuItem::setTitle(const QString &title)
{
    _title = title;
    _labelTitle->setText(title);
    adjustSize();
}

void RecordingSelectionMenuItem::setTitleColor(TitleColor color)
{
    if (color == TitleColorNormal)
        _labelTitle->setStyleSheet(QStringLiteral("color: white;"));
    else if (color == TitleColorDisabled)
        _labelTitle->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.4);"));
}

void RecordingSelectionMenuItem::setIconVisible(bool visible)
{
    _isIconVisible = visible;
    // The picture comes from a bundle registered at run time; without it the label stays empty.
    _labelIcon->setPixmap(visible ? QPixmap(QStringLiteral(":/icons/meeting_recording.png")) : QPixmap());
}

QSize RecordingSelectionMenuItem::getMenuItemSizeHint() const
{
    _labelTitle->ensurePolished(); // the style sheet sets the font
    const QMargins margins = _containerLayout->contentsMargins();
    const int width = ZeTools::horizontalAdvance(_labelTitle->fontMetrics(), _labelTitle->text()) + margins.left()
                      + _containerLayout->spacing() + margins.right() + _labelIcon->width();
    return QSize(width, height());
}

bool RecordingSelectionMenuItem::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void RecordingSelectionMenuItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        _isPressed = true;
}

void RecordingSelectionMenuItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && _isPressed) {
        _isPressed = false;
        Q_EMIT sigMenuItemDidClicked(this);
    }
}

#include "moc_RecordingSelectionMenuItem.cpp"
