#include "ShareToolbar.h"

#include "AutoResizeHandler.h"
#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "RecordView.h"
#include "ShareMoreWidget.h"
#include "ShareToolbarInfoWidget.h"
#include "ShareToolbarMeetingInfoProvider.h"
#include "UILogImpl.h"
#include "ZeBubbleWidget.h"
#include "ZeHDPIScaling.h"
#include "ZeResourceManager.h"
#include "ZeSystemInfo.h"
#include "ZeTools.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cstdlib>

// Construction, release and the operations the meeting window calls. Placement, folding, the mouse
// and the tips are in ShareToolbarMotion.cpp.

namespace {

const QString kShareToolbarBundle = QStringLiteral("ZeShareToolbar.rcc");
constexpr int kShareToolbarSlots = 7;
constexpr int kKylinButtonWidth = 44;
constexpr int kKylinWidthWithoutRecord = 380;
// A pause or resume from outside shows the strip's new look for a second before the bar folds.
constexpr int kShareToolbarFoldDelayMs = 1000;
// A folded composited bar stops repainting once the fold has been drawn.
constexpr int kShareToolbarRepaintStopMs = 100;

bool stbIsKylin()
{
    return ZeSystemInfo::systemOS() < 2;
}

QWidget *stbPlainWidget(QWidget *parent, const QString &name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

template <typename Layout>
Layout *stbLayout(QWidget *owner, const QString &name, int spacing = 0)
{
    auto *layout = new Layout(owner);
    layout->setObjectName(name);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

ShareToolbar::ShareToolbar(QWidget *parent, const QString &shareScreenName, bool shareJoinMode,
                           annotationPauseState pauseState, bool recording, bool unused)
    : QWidget(parent)
{
    Q_UNUSED(unused)
    qRegisterMetaType<ShareEvent>("ShareEvent");
    // 1. The form, its pictures and window kind; the display mode is chosen once, for the form.
    _buildForm();
    ZeResourceManager::registerResource(kShareToolbarBundle);
    setWindowFlags(Qt::SubWindow | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    _shareScreenName = shareScreenName;
    _widgetComposition = ZeHDPIScaling::isWidgetCompositionEnabled();
    _recordView = std::make_shared<RecordView>(true, this);

    // 2. The look, and the place at the top of the shared screen.
    _contentWidget->setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/qss/style_shareToolbar.qss")));
    _moveHCenter();

    // 3. One translucent window, or a bar and a strip window under it.
    if (_widgetComposition) {
        setAttribute(Qt::WA_TranslucentBackground);
        _infoWidget = new ShareToolbarInfoWidget(this);
        _shareToolbarInfoContainer->show();
        _infoContainerLayout->addWidget(_infoWidget);
        _shareToolbarContainer->installEventFilter(this);
    } else {
        _contentLayout->setContentsMargins(0, 0, 0, 0);
        resize(width(), 56);
        _shareToolbarOptionContainer->setStyleSheet(QStringLiteral("border-radius:0px"));
        _shareToolbarInfoContainer->hide();
        _infoWidget = new ShareToolbarInfoWidget(nullptr);
        _infoWidget->showAnchor(this);
    }

    // 4. The bar folds unless the mouse comes. The two delays are objects so that they can be driven.
    _foldDelayTimer = new QTimer(this);
    _foldDelayTimer->setSingleShot(true);
    _foldDelayTimer->setInterval(kShareToolbarFoldDelayMs);
    connect(_foldDelayTimer, &QTimer::timeout, this, &ShareToolbar::_hidden);
    _repaintStopTimer = new QTimer(this);
    _repaintStopTimer->setSingleShot(true);
    _repaintStopTimer->setInterval(kShareToolbarRepaintStopMs);
    connect(_repaintStopTimer, &QTimer::timeout, this, [this] {
        if (!_expanded)
            setUpdatesEnabled(false);
    });
    _startHideTimer();

    // 5. The buttons.
    _setupButtons(shareJoinMode, recording);

    // 6. Pause and stop.
    _applyPauseState(pauseState);
    _infoWidget->updateStopBtnOperationType(OperationType_Stop);
    connect(_infoWidget, &ShareToolbarInfoWidget::stopBtnClicked, this, &ShareToolbar::_onStopClicked);

    // 7. Network, measures, tip bubble and the waiting-room badge.
    updateNetworkLevel(NetworkLevel_4);
    _barHeight = height();
    _infoHeight = _infoWidget->height();
    _tipBubble = new ZeBubbleWidget(QString(), this, ZeBubbleWidget::TopAtStart);
    _tipBubble->setStartPos(10);
    _tipBubble->setSingleLine(true);
    _tipBubble->setText(QString());
    // The tips carry the engine's encryption name: text, never markup.
    _tipBubble->setTextFormat(Qt::PlainText);
    _waitingRoomBadge = new QLabel(_shareToolbarOptionContainer);
    _waitingRoomBadge->setObjectName(QStringLiteral("waitingRoomBadge"));
    _waitingRoomBadge->setAlignment(Qt::AlignCenter);
    _waitingRoomBadge->setTextFormat(Qt::PlainText);
    _waitingRoomBadge->setStyleSheet(QStringLiteral("background-color: rgba(239, 55, 55, 1); color: white; "
                                                    "border-radius: 9px; font-weight: 500; font-size: 12px;"));
    _waitingRoomBadge->hide();
}

ShareToolbar::~ShareToolbar()
{
    // Before the parts go: the filter reads them.
    qApp->removeEventFilter(this);
    QuickApplication::UnsubscribeEvent(this);
    ZeResourceManager::unregisterResource(kShareToolbarBundle);
    if (_hideTimer) {
        _hideTimer->stop();
        delete _hideTimer;
        _hideTimer = nullptr;
    }
    if (_moreWidget) {
        _moreWidget->close();
        delete _moreWidget;
    }
    delete _infoWidget;
    _infoWidget = nullptr;
    delete _foldAnimation;
    _foldAnimation = nullptr;
    delete _unfoldAnimation;
    _unfoldAnimation = nullptr;
    if (_tipBubble) {
        _tipBubble->close();
        delete _tipBubble;
        _tipBubble = nullptr;
    }
}

void ShareToolbar::_buildForm()
{
    setObjectName(QStringLiteral("ShareToolbar"));
    // A window list names the bar while the meeting window is out of the way of the share.
    setWindowTitle(tr("共享工具栏"));
    resize(484, 94);
    setMouseTracking(true);
    auto *outer = stbLayout<QVBoxLayout>(this, QStringLiteral("verticalLayout_2"));

    _contentWidget = stbPlainWidget(this, QStringLiteral("contentWidget"));
    _contentWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    _contentWidget->setMaximumHeight(94);
    _contentWidget->setMouseTracking(true);
    outer->addWidget(_contentWidget, 0, Qt::AlignHCenter);
    _contentLayout = stbLayout<QHBoxLayout>(_contentWidget, QStringLiteral("horizontalLayout_2"));
    _contentLayout->setContentsMargins(0, 10, 0, 0);

    _shareToolbarContainer = stbPlainWidget(_contentWidget, QStringLiteral("shareToolbarContainer"));
    _shareToolbarContainer->setMouseTracking(true);
    _contentLayout->addWidget(_shareToolbarContainer, 8, Qt::AlignHCenter);
    auto *column = stbLayout<QVBoxLayout>(_shareToolbarContainer, QStringLiteral("verticalLayout"));

    _shareToolbarOptionContainer = stbPlainWidget(_shareToolbarContainer, QStringLiteral("shareToolbarOptionContainer"));
    _shareToolbarOptionContainer->setFixedHeight(56);
    _shareToolbarOptionContainer->setCursor(Qt::ArrowCursor);
    _shareToolbarOptionContainer->setAttribute(Qt::WA_StyledBackground);
    column->addWidget(_shareToolbarOptionContainer);
    auto *options = stbLayout<QHBoxLayout>(_shareToolbarOptionContainer,
                                           QStringLiteral("shareToolbarContentHorizontalLayout"));

    _toolbarButtonWidget = stbPlainWidget(_shareToolbarOptionContainer, QStringLiteral("toolbarButtonWidget"));
    options->addWidget(_toolbarButtonWidget);
    auto *buttons = stbLayout<QHBoxLayout>(_toolbarButtonWidget, QStringLiteral("horizontalLayout"), 16);
    buttons->setContentsMargins(24, 0, 24, 0);
    for (int slot = 0; slot < kShareToolbarSlots; ++slot) {
        auto *button = new ShareToolbarButton(_toolbarButtonWidget);
        button->setObjectName(QStringLiteral("toolbarButton_%1").arg(slot));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setMinimumSize(slot == 5 ? 56 : 44, 56);
        button->setMaximumHeight(56);
        button->setCursor(Qt::ArrowCursor);
        buttons->addWidget(button);
    }

    _collapseWidget = stbPlainWidget(_shareToolbarOptionContainer, QStringLiteral("collapseWidget"));
    _collapseWidget->setFixedSize(20, 56);
    options->addWidget(_collapseWidget);
    auto *collapseLayout = stbLayout<QHBoxLayout>(_collapseWidget, QStringLiteral("collapseWidgetHorizontalLayout"));
    _collapseBtn = new ImageButton(_collapseWidget);
    _collapseBtn->setObjectName(QStringLiteral("collapseBtn"));
    _collapseBtn->setFixedSize(20, 56);
    _collapseBtn->setCursor(Qt::PointingHandCursor);
    _collapseBtn->setIconSize(QSize(12, 12));
    collapseLayout->addWidget(_collapseBtn);
    connect(_collapseBtn, &ImageButton::pressed, this, &ShareToolbar::on_collapseBtn_pressed);

    _shareToolbarInfoContainer = stbPlainWidget(_shareToolbarContainer, QStringLiteral("shareToolbarInfoContainer"));
    _shareToolbarInfoContainer->setMouseTracking(true);
    column->addWidget(_shareToolbarInfoContainer, 0, Qt::AlignHCenter);
    _infoContainerLayout = stbLayout<QHBoxLayout>(_shareToolbarInfoContainer, QStringLiteral("horizontalLayout_3"));
}

void ShareToolbar::_setupButtons(bool shareJoinMode, bool recording)
{
    const auto buttons = _toolbarButtonWidget->findChildren<ShareToolbarButton *>();
    const bool kylin = stbIsKylin();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    for (ShareToolbarButton *button : buttons) {
        const QString name = button->objectName();
        bool ok = false;
        const int slot = name.mid(name.lastIndexOf(QLatin1Char('_')) + 1).toInt(&ok);
        if (!ok || slot < 0 || slot >= kShareToolbarSlots)
            continue;
        const int type = 1 << slot;
        const bool stays = shareJoinMode ? (type == STBType_More || type == STBType_Participants
                                            || type == STBType_HostMeeting || type == STBType_Share)
                                         : !(type == STBType_Annotate || type == STBType_Record || type == STBType_Hand);
        if (!stays)
            button->hide();
        else if (button->isHidden())
            button->show();
        STBState state = STBState_0;
        if (type == STBType_Camera)
            state = bridge && bridge->isCameraClosed() ? STBState_1 : STBState_0;
        else if (type == STBType_Mic)
            state = bridge && bridge->isMicMuted() ? STBState_1 : STBState_0;
        else if (type == STBType_Record)
            state = recording ? STBState_1 : STBState_0;
        button->buttonWithType(STBType(type), state);
        const bool stateful = type == STBType_Camera || type == STBType_Mic || type == STBType_Record;
        button->setEvent(stateful && state == STBState_1 ? STBEvent_Pressed : STBEvent_Normal, false);
        connect(button, &ShareToolbarButton::click, this, &ShareToolbar::_onButtonClick);
        if (kylin) {
            button->setFixedWidth(kKylinButtonWidth);
            // A title wider than the narrow button widens it again, as every redraw does.
            button->updateButtonContent(button->buttonEvent());
        }
    }
}

void ShareToolbar::_applyPauseState(annotationPauseState state)
{
    switch (state) {
    case annotationPauseState_Pause:
    case annotationPauseState_PauseNoAnnotate:
        _infoWidget->addPauseDelegate(this);
        _infoWidget->updatePauseBtnOperationType(OperationType_Pause);
        connect(_infoWidget, &ShareToolbarInfoWidget::pauseBtnClicked, this, &ShareToolbar::_onPauseClicked);
        break;
    case annotationPauseState_NoPause:
    case annotationPauseState_None:
        _infoWidget->hidePauseBtn(true);
        _infoWidget->setStyleSheet(_infoWidget->styleSheet()
                                   + (ZeHDPIScaling::isWMCompositionEnable()
                                          ? QStringLiteral("\nborder-bottom-left-radius: 3px;")
                                          : QStringLiteral("\nborder-bottom-left-radius: 0px;")));
        if (state == annotationPauseState_None && !_widgetComposition)
            _infoWidget->showAnchor(this);
        break;
    default:
        break;
    }
    if (state == annotationPauseState_PauseNoAnnotate || state == annotationPauseState_None) {
        if (ShareToolbarButton *annotate = button(1))
            annotate->hide();
    }
}

ShareToolbarButton *ShareToolbar::button(int slot) const
{
    return _toolbarButtonWidget->findChild<ShareToolbarButton *>(QStringLiteral("toolbarButton_%1").arg(slot),
                                                                 Qt::FindDirectChildrenOnly);
}

ShareMoreWidget *ShareToolbar::moreWidget() const
{
    return _moreWidget;
}

QScreen *ShareToolbar::shareScreen() const
{
    return _shareScreen;
}

// ---- Operations of the meeting window ------------------------------------------------------------

void ShareToolbar::meetingInfoProvider(ShareToolbarMeetingInfoProvider *provider)
{
    _provider = provider;
}

void ShareToolbar::setRecordBtnVisible(bool visible)
{
    _recordBtnVisible = visible;
    if (ShareToolbarButton *record = button(4))
        record->setVisible(visible);
    // The narrow buttons of Kylin leave the bar too wide without the record button.
    if (!visible && stbIsKylin()) {
        setFixedWidth(kKylinWidthWithoutRecord);
        _shareToolbarContainer->setFixedWidth(kKylinWidthWithoutRecord);
        _infoWidget->setInfoContainerMargin(0, 18);
    }
}

void ShareToolbar::updateRecordState(bool recording)
{
    ShareToolbarButton *record = button(4);
    if (!_recordBtnVisible || !record)
        return;
    record->buttonWithType(STBType_Record, recording ? STBState_1 : STBState_0);
    record->setEvent(STBEvent_Normal, false);
}

void ShareToolbar::updateCameraState(bool on)
{
    if (ShareToolbarButton *camera = button(5)) {
        camera->buttonWithType(STBType_Camera, on ? STBState_0 : STBState_1);
        camera->setEvent(STBEvent_Normal, false);
    }
}

void ShareToolbar::updateMicState(bool on)
{
    if (ShareToolbarButton *mic = button(6)) {
        mic->buttonWithType(STBType_Mic, on ? STBState_0 : STBState_1);
        mic->setEvent(on ? STBEvent_Normal : STBEvent_Pressed, false);
    }
}

void ShareToolbar::forceMute(MicForceState state)
{
    if (ShareToolbarButton *mic = button(6)) {
        mic->buttonWithType(STBType_Hand, STBState(state));
        mic->setEvent(STBEvent_Normal, false);
    }
}

void ShareToolbar::updateParticipantsNumber(unsigned int count, bool host)
{
    if (ShareToolbarButton *participants = button(2)) {
        participants->updateParticipantsNumber(count);
        participants->buttonWithType(host ? STBType_HostMeeting : STBType_Participants, STBState_0);
        participants->setEvent(STBEvent_Normal, false);
    }
}

void ShareToolbar::updateHostBtn(bool host)
{
    if (ShareToolbarButton *participants = button(2)) {
        participants->buttonWithType(host ? STBType_HostMeeting : STBType_Participants, STBState_0);
        participants->setEvent(STBEvent_Normal, false);
    }
}

void ShareToolbar::enableWithType(STBType type, bool enabled)
{
    const unsigned int bits = unsigned(type);
    if (bits == 0 || (bits & (bits - 1)) != 0)
        return;
    int slot = 0;
    while ((1u << slot) != bits)
        ++slot;
    ShareToolbarButton *target = button(slot);
    if (!target)
        return;
    target->buttonWithType(type, target->buttonState());
    target->setEvent(enabled ? STBEvent_Normal : STBEvent_Disabled, false);
}

void ShareToolbar::updateWaitingRoomNumber(unsigned int count)
{
    adjustSize();
    _waitingRoomCount = count;
    if (count == 0) {
        _waitingRoomBadge->hide();
        return;
    }
    const QString text = count > 999 ? QStringLiteral("999+") : QString::number(count);
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setWeight(0);
    font.setPixelSize(10);
    _waitingRoomBadge->setFont(font);
    _waitingRoomBadge->setStyleSheet(
        QStringLiteral("background-color: rgba(239, 55, 55, 1); color: white; border-radius: 7px; font-weight: 500;"
                       "font-family: \"Microsoft YaHei\"; font-size: 10px;"));
    _waitingRoomBadge->ensurePolished();
    const int width = std::max(14, ZeTools::horizontalAdvance(_waitingRoomBadge->fontMetrics(), text) + 4);
    _waitingRoomBadge->setFixedSize(width, 14);
    const ShareToolbarButton *participants = button(2);
    _waitingRoomBadge->move((participants ? participants->x() : 0) + 37, 7);
    _waitingRoomBadge->setText(text);
    _waitingRoomBadge->show();
    _waitingRoomBadge->raise();
}

void ShareToolbar::updateNetworkLevel(NetworkLevel level)
{
    _infoWidget->updateNetworkLevel(QStringLiteral(":/icons/contentbar_net_%1.png").arg(int(level)));
}

void ShareToolbar::updateMeetingNumber(const QString &number)
{
    _meetingNumber = number;
    _infoWidget->updateMeetingNumber(number);
}

void ShareToolbar::updateVolume(int level)
{
    if (_shareToolbarContainer->y() > 0) {
        _expanded = true;
        // An open bar whose hide timer stopped folds after the next level, but not away from under
        // the pointer: its leave starts the timer.
        if (!_isPointerOnTheBar())
            _startHideTimer();
    }
    if (!_expanded)
        return;
    if (ShareToolbarButton *mic = button(6))
        mic->updateVolume(level);
}

void ShareToolbar::pauseShare()
{
    _infoWidget->updatePauseBtnOperationType(OperationType_Resume);
    _showPausedLook(true);
    _foldDelayTimer->start();
}

void ShareToolbar::resumeShare()
{
    _infoWidget->updatePauseBtnOperationType(OperationType_Pause);
    _showPausedLook(false);
    _foldDelayTimer->start();
}

void ShareToolbar::_showPausedLook(bool paused)
{
    _infoWidget->updateShareStateChanged(paused);
}

void ShareToolbar::enableIM(bool enabled)
{
    if (!_moreWidget)
        _ensureMoreMenu();
    _moreWidget->setEnable(ShareMoreOption_Chat, enabled);
}

void ShareToolbar::updateIMNumber(unsigned int count)
{
    if (ShareToolbarButton *more = button(0))
        more->updateNumber(count);
    if (!_moreWidget)
        _ensureMoreMenu();
    _moreWidget->updateMessageNumber(count);
}

void ShareToolbar::transparentInputMouseEvent(bool on)
{
    _passThrough = on;
    if (!on)
        return;
    _stopHideTimer();
    _hidden();
}

void ShareToolbar::updateShareScreenName(const QString &name)
{
    if (name == _shareScreenName)
        return;
    _shareScreenName = name;
    _moveHCenter();
}

void ShareToolbar::screenDisplayChanged()
{
}

void ShareToolbar::buttonsChanged()
{
    if (!isVisible())
        return; // showEvent sizes and centres the bar
    if (_contentWidget->layout())
        _contentWidget->layout()->activate();
    _contentWidget->adjustSize();
    resize(_contentWidget->width(), _barHeight);
    _moveHCenter();
    if (!_widgetComposition)
        _anchorStrip();
}

QRect ShareToolbar::effectiveArea() const
{
    if (_widgetComposition)
        return _shareToolbarContainer->geometry();
    return QRect(0, 0, width(), height() + _infoHeight);
}

RecordParam ShareToolbar::recordParam()
{
    RecordParam param;
    param.rect = QRect();
    param.menuPos = QPoint(0, _shareToolbarContainer->y() + _shareToolbarOptionContainer->height());
    param.anchorWidget = button(4);
    param.menuParent = nullptr;
    return param;
}

bool ShareToolbar::didShareOperationButtonShouldBeClicked()
{
    return !(_provider && _provider->isSharedAppIconic());
}

// ---- What the user does -------------------------------------------------------------------------

void ShareToolbar::_onButtonClick(STBType type, STBState state)
{
    const int kind = int(type);
    if (kind == STBType_More) {
        _ensureMoreMenu();
        const ShareToolbarButton *more = button(0);
        if (!more)
            return;
        const QPoint origin = more->mapToGlobal(QPoint(0, 0));
        _moreWidget->showWithAnchor(QPoint(origin.x() - std::abs(more->width() - _moreWidget->width()) / 2,
                                           origin.y() + _shareToolbarOptionContainer->height() + 5));
    } else if (kind < STBType_Record) {
        Q_EMIT eventReport(ShareEvent(kind));
    } else if (kind > 127) {
        Q_EMIT eventReport(ShareEvent(kind + int(state)));
    } else if (kind == STBType_Camera || kind == STBType_Mic) {
        Q_EMIT eventReport(ShareEvent(kind + (state == STBState_1 ? 0 : 1)));
    } else if (kind == STBType_Record) {
        const ShareToolbarButton *record = button(4);
        Q_EMIT eventReport(ShareEvent(kind + (record && record->buttonState() == STBState_1 ? 0 : 1)));
    }
    if (_moreWidget && _moreWidget->isVisible())
        _moreWidget->activateWindow();
}

void ShareToolbar::_ensureMoreMenu()
{
    if (_moreWidget)
        return;
    _moreWidget = new ShareMoreWidget(nullptr);
    connect(_moreWidget, &ShareMoreWidget::click, this,
            [this](ShareMoreOption option) { Q_EMIT eventReport(ShareEvent(int(option))); });
}

void ShareToolbar::on_sigSetupSharetoolbarRecordingSelectionMenuStates(
    RecordingSelectionMenu::RecordingType recordingType, bool inRecording)
{
    if (recordingType == RecordingSelectionMenu::LocalRecordingType)
        Q_EMIT eventReport(inRecording ? ShareEvent_StartLocalRecord : ShareEvent_StopLocalRecord);
    else if (recordingType == RecordingSelectionMenu::CloudRecordingType)
        Q_EMIT eventReport(inRecording ? ShareEvent_StartCloudRecord : ShareEvent_StopCloudRecord);
}

void ShareToolbar::_onPauseClicked(OperationType type)
{
    const bool pausing = type == OperationType_Pause;
    Q_EMIT eventReport(pausing ? ShareEvent_PauseShare : ShareEvent_ResumeShare);
    _showPausedLook(pausing);
}

void ShareToolbar::_onStopClicked(OperationType type)
{
    Q_UNUSED(type)
    Q_EMIT eventReport(ShareEvent_StopShare);
    UILogImpl("UI", 2, "%s shareToolBar stop", __FUNCTION__);
}

void ShareToolbar::on_collapseBtn_pressed()
{
    _hidden();
}

#include "moc_ShareToolbar.cpp"
