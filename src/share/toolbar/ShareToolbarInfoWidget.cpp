#include "ShareToolbarInfoWidget.h"

#include "ZeHDPIScaling.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kInfoSharingStyle = QStringLiteral("background-color: #2394DC;");
const QString kInfoPausedStyle = QStringLiteral("background-color: #FFAD52;");

QLabel *makeInfoIcon(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(12, 12);
    label->setCursor(Qt::PointingHandCursor);
    label->setMouseTracking(true);
    label->setScaledContents(true);
    return label;
}

} // namespace

ShareToolbarInfoWidget::ShareToolbarInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShareToolbarInfoWidget"));
    // A window list names it: the details of the meeting the bar shares into.
    setWindowTitle(tr("会议信息"));
    resize(404, 28);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    _shareToolbarInfoWidget = new QWidget(this);
    _shareToolbarInfoWidget->setObjectName(QStringLiteral("shareToolbarInfoWidget"));
    _shareToolbarInfoWidget->setMouseTracking(true);
    outer->addWidget(_shareToolbarInfoWidget, 0, Qt::AlignHCenter);
    auto *row = new QHBoxLayout(_shareToolbarInfoWidget);
    row->setObjectName(QStringLiteral("horizontalLayout_4"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    _pauseShareBtn = new ShareOperationButton(_shareToolbarInfoWidget);
    _pauseShareBtn->setObjectName(QStringLiteral("pauseShareBtn"));
    _pauseShareBtn->setMinimumWidth(112);
    _pauseShareBtn->setMaximumHeight(28);
    _pauseShareBtn->setCursor(Qt::PointingHandCursor);
    row->addWidget(_pauseShareBtn);

    _meetingInfoContainer = new QWidget(_shareToolbarInfoWidget);
    _meetingInfoContainer->setObjectName(QStringLiteral("shareToolbarMeetingInfoContainer"));
    _meetingInfoContainer->setMinimumWidth(180);
    _meetingInfoContainer->setMouseTracking(true);
    _meetingInfoContainer->setAttribute(Qt::WA_StyledBackground);
    _meetingInfoContainer->setStyleSheet(kInfoSharingStyle);
    row->addWidget(_meetingInfoContainer);
    _meetingInfoContainerLayout = new QHBoxLayout(_meetingInfoContainer);
    _meetingInfoContainerLayout->setObjectName(QStringLiteral("horizontalLayout_5"));
    _meetingInfoContainerLayout->setSpacing(0);
    _meetingInfoContainerLayout->setContentsMargins(28, 0, 34, 0);
    _meetingInfoWidget = new QWidget(_meetingInfoContainer);
    _meetingInfoWidget->setObjectName(QStringLiteral("shareToolbarMeetingInfoWidget"));
    _meetingInfoWidget->setMouseTracking(true);
    _meetingInfoContainerLayout->addWidget(_meetingInfoWidget);
    auto *infoRow = new QHBoxLayout(_meetingInfoWidget);
    infoRow->setObjectName(QStringLiteral("horizontalLayout_6"));
    infoRow->setSpacing(8);
    infoRow->setContentsMargins(0, 0, 0, 0);
    auto *icons = new QWidget(_meetingInfoWidget);
    icons->setObjectName(QStringLiteral("meetingInfoWidget"));
    icons->setFixedWidth(28);
    icons->setMouseTracking(true);
    auto *iconRow = new QHBoxLayout(icons);
    iconRow->setObjectName(QStringLiteral("meetingInfoHorizontalLayout"));
    iconRow->setSpacing(4);
    iconRow->setContentsMargins(0, 8, 0, 8);
    _networkInfoLabel = makeInfoIcon(icons, QStringLiteral("networkInfoLabel"));
    _securityInfoLabel = makeInfoIcon(icons, QStringLiteral("securityInfoLabel"));
    _securityInfoLabel->setPixmap(QPixmap(QStringLiteral(":/icons/contentbar_lock.png")));
    iconRow->addWidget(_networkInfoLabel);
    iconRow->addWidget(_securityInfoLabel);
    infoRow->addWidget(icons);
    _meetingNumberLabel = new QLabel(_meetingInfoWidget);
    _meetingNumberLabel->setObjectName(QStringLiteral("meetingNumberLabel"));
    _meetingNumberLabel->setAlignment(Qt::AlignCenter);
    // The number comes from the service: shown as text, never as markup.
    _meetingNumberLabel->setTextFormat(Qt::PlainText);
    infoRow->addWidget(_meetingNumberLabel);

    _stopShareBtn = new ShareOperationButton(_shareToolbarInfoWidget);
    _stopShareBtn->setObjectName(QStringLiteral("stopShareBtn"));
    _stopShareBtn->setMinimumWidth(112);
    _stopShareBtn->setMaximumHeight(28);
    _stopShareBtn->setCursor(Qt::PointingHandCursor);
    row->addWidget(_stopShareBtn);

    setWindowFlags(Qt::SubWindow | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, ZeHDPIScaling::isWMCompositionEnable());
    // not translated: the name of a font.
    _meetingNumberLabel->setStyleSheet(QStringLiteral("font:12px \"微软雅黑 Light\";color: #FFFFFF;"));
    connect(_pauseShareBtn, &ShareOperationButton::click, this, &ShareToolbarInfoWidget::pauseBtnClicked);
    connect(_stopShareBtn, &ShareOperationButton::click, this, &ShareToolbarInfoWidget::stopBtnClicked);
}

ShareToolbarInfoWidget::~ShareToolbarInfoWidget() = default;

void ShareToolbarInfoWidget::addPauseDelegate(ShareOperationButtonClickResponseDelegate *delegate)
{
    _pauseShareBtn->addDelegate(delegate);
}

void ShareToolbarInfoWidget::updatePauseBtnOperationType(OperationType type)
{
    _pauseShareBtn->updateOperationType(type);
}

void ShareToolbarInfoWidget::updateStopBtnOperationType(OperationType type)
{
    _stopShareBtn->updateOperationType(type);
}

void ShareToolbarInfoWidget::hidePauseBtn(bool hide)
{
    // The button's width is the one the layout gives it, also before the strip was first shown.
    layout()->activate();
    const int buttonWidth = _pauseShareBtn->width();
    _pauseShareBtn->setVisible(!hide);
    const int base = _baseWidth > 0 ? _baseWidth : width();
    _baseWidth = hide ? base - buttonWidth : base + buttonWidth;
    setFixedWidth(_baseWidth);
    _fitInfoText();
}

void ShareToolbarInfoWidget::_fitInfoText()
{
    _meetingInfoWidget->layout()->setSizeConstraint(QLayout::SetFixedSize);
    _meetingNumberLabel->adjustSize();
    // The strip grows about its centre where the number or the paused notice needs more than its
    // width (as in English), and gives the room back to a shorter text.
    if (_baseWidth <= 0)
        _baseWidth = width();
    // From the text outwards, each layout at once, not at the next event loop pass: the strip's
    // width is decided from the sizes they give.
    _meetingInfoWidget->layout()->activate();
    _meetingInfoContainerLayout->activate();
    _shareToolbarInfoWidget->layout()->activate();
    const int needed = _shareToolbarInfoWidget->sizeHint().width();
    const int fitted = std::max(_baseWidth, needed);
    if (fitted == width())
        return;
    const int centre = x() + width() / 2;
    setFixedWidth(fitted);
    move(centre - fitted / 2, y());
}

void ShareToolbarInfoWidget::updateShareStateChanged(bool paused)
{
    if (paused) {
        _meetingNumberLabel->setText(tr("您的屏幕共享已暂停"));
        _meetingInfoContainer->setStyleSheet(kInfoPausedStyle);
    } else {
        _meetingNumberLabel->setText(_meetingNumber);
        _meetingInfoContainer->setStyleSheet(kInfoSharingStyle);
    }
    _fitInfoText();
}

void ShareToolbarInfoWidget::updateMeetingNumber(const QString &number)
{
    if (number == _meetingNumber)
        return;
    _meetingNumber = number;
    _meetingNumberLabel->setText(number);
    _fitInfoText();
}

void ShareToolbarInfoWidget::updateNetworkLevel(const QString &path)
{
    _networkIcon = path;
    _networkInfoLabel->setPixmap(QPixmap(path));
}

void ShareToolbarInfoWidget::showAnchor(QWidget *anchor)
{
    if (!anchor)
        return;
    // The strip's own layout may still have to grow it to its buttons' widths.
    layout()->activate();
    const QRect rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignHCenter, size(), anchor->geometry());
    move(rect.x(), rect.top() + anchor->height());
    show();
}

void ShareToolbarInfoWidget::setInfoContainerMargin(int left, int right)
{
    _meetingInfoContainerLayout->setContentsMargins(left, 0, right, 0);
}

void ShareToolbarInfoWidget::moveContainer(int y, bool flag)
{
    move(x(), y);
    if (flag && y >= 0)
        _shareToolbarInfoWidget->move(0, 0);
    else if (!flag && y <= 0)
        _shareToolbarInfoWidget->move(0, y);
}

#include "moc_ShareToolbarInfoWidget.cpp"
