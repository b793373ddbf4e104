#include "MeetingNotifyWidget.h"

#include "InoutReminderView.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeResourceManager.h"
#include "ZeWatermark.h"
#include "ui_MeetingNotifyWidget.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QtMath>

const QString MeetingNotifyWidget::Notify_Label_Title = QStringLiteral("labelTitle");
const QString MeetingNotifyWidget::Notify_Icon_Name = QStringLiteral("iconName");
const QString MeetingNotifyWidget::Notify_Button_Title = QStringLiteral("buttonTitle");

namespace {
const QString kChairmanModeKey = QStringLiteral("showChairmanMode");
// The blinking dot of the recording items; the path is written without a slash after the colon.
const QString kRedPoint = QStringLiteral(":res/Common/redpoint.png");
// A single blank names no picture: the dot's "off" half second.
const QString kNoIcon = QStringLiteral(" ");
// Kinds beyond the seven shown today may come in through changeNotifyStyle; nine items still fit
// the column above the page buttons.
constexpr int kMaxItems = 9;
// The recording clocks count whole seconds.
constexpr int kClockTickMs = 1000;
// The video area records its cover widget in this property of the strip's parent.
const char kCoverProperty[] = "ze.video.proxy.widget";
} // namespace

MeetingNotifyWidget::MeetingNotifyWidget(QWidget *parent, bool cccLocked)
    : QWidget(parent)
    , _ui(new Ui::MeetingNotifyWidget)
{
    _ui->setupUi(this);
    _displayTable = {
        {LocalRecordNotify, {{Notify_Label_Title, tr("本地录制 00:00:00")}, {Notify_Icon_Name, kRedPoint}}},
        {CloudRecordNotify, {{Notify_Label_Title, tr("云端录制 ")}, {Notify_Icon_Name, kRedPoint}}},
        {ChairmanModeNotify, {{Notify_Label_Title, tr("主会场模式")}}},
        {ListenForbiddenNotify,
         {{Notify_Label_Title, tr("您已被主持人禁止收听")},
          {Notify_Icon_Name, QStringLiteral(":res/meeting/volume_mute_speaker.png")}}},
        {ScreenLockedNotify, {{Notify_Label_Title, tr("主屏已锁定")}, {Notify_Button_Title, tr(" 解锁 ")}}},
    };
    ZeCloudConfigPresenter::shareInstance()->subscript(this, {kChairmanModeKey});

    // The strip's style sheet and some of its pictures ship in the meeting kit, not in the program.
    ZeResourceManager::registerResource(QStringLiteral("ZeMeetingkit.rcc"));

    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_StyledBackground);
    QFile styleFile(QStringLiteral(":/stylesheet/style_meeting_notification.qss"));
    if (styleFile.open(QIODevice::ReadOnly | QIODevice::Text))
        setStyleSheet(tr(styleFile.readAll().constData()));

    _ui->bt_pre_home->hide();
    const int iconSide = qRound(12 * devicePixelRatioF());
    _ui->bt_next_page->setIconSize(QSize(iconSide, iconSide));
    _ui->bt_pre_page->setIconSize(QSize(iconSide, iconSide));
    _ui->bt_next_page->setStyleSheet(_nextButtonStyleSheet(5));

    connect(_ui->bt_next_page, &QToolButton::clicked, this, &MeetingNotifyWidget::sigNextPageClicked);
    connect(_ui->bt_pre_page, &QToolButton::clicked, this, &MeetingNotifyWidget::sigPrePageClicked);
    connect(_ui->bt_pre_home, &QToolButton::clicked, this, &MeetingNotifyWidget::sigPreHomeClicked);
    connect(_ui->share_button, &QPushButton::clicked, this, &MeetingNotifyWidget::sigContentShareClicked);

    _shareBackground = new QLabel(this);
    _shareBackground->setObjectName(QStringLiteral("shareBackground"));
    _shareBackground->setPixmap(QPixmap(QStringLiteral(":/res/meeting/layout_item_background.png")));
    _shareBackground->setScaledContents(true);
    _shareBackground->lower();
    _shareBackground->hide();
    _ui->share_button->hide();
    _ui->status_label->hide();

    _isCCCLocked = cccLocked;
    _ui->noticeLayout->setSpacing(10);
    _ui->noticeLayout->setContentsMargins(0, 5, 0, 0);

    _localRecordTimer = new QTimer(this);
    _cloudRecordTimer = new QTimer(this);
    connect(_localRecordTimer, &QTimer::timeout, this, &MeetingNotifyWidget::onLocalRecordTimerEvent);
    connect(_cloudRecordTimer, &QTimer::timeout, this, &MeetingNotifyWidget::onCloudRecordTimerEvent);
    _localRecordTime = QTime(0, 0, 0, 0);
    _cloudRecordTime = QTime(0, 0, 0, 0);

    // Hiding the share panel must not move the page buttons.
    QSizePolicy policy = _ui->contentShare_widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    _ui->contentShare_widget->setSizePolicy(policy);
}

MeetingNotifyWidget::~MeetingNotifyWidget()
{
    // The video area must not keep pointing at a cover that is gone.
    if (QWidget *owner = parentWidget())
        owner->setProperty(kCoverProperty, QVariant());
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    delete _ui;
}

QString MeetingNotifyWidget::_nextButtonStyleSheet(int paddingTop) const
{
    return QStringLiteral("QToolButton{border: 0px;border-radius: 3px;padding-top: %1px; background: #CC000000; "
                          "qproperty-icon: url(:/res/meeting/turning_page_next.png); color: rgba(255, 255, 255, "
                          "0.8);font-size: 12px;qproperty-iconSize: 24px 24px;} QToolButton:hover{border: "
                          "0px;border-radius: 3px;background: "
                          "#CC3876FF;qproperty-icon::url(:/res/meeting/turning_page_next.png);qproperty-iconSize: "
                          "24px 24px;} ")
        .arg(paddingTop);
}

QString MeetingNotifyWidget::_defaultText(int type, const QString &key) const
{
    return _displayTable.value(type).value(key);
}

void MeetingNotifyWidget::addNotify(NotifyType type)
{
    if (_items.contains(type))
        return;
    switch (type) {
    case LocalRecordNotify:
        _addIconNotify(type);
        _localRecordTimer->start(kClockTickMs);
        break;
    case CloudRecordNotify:
        _addIconNotify(type);
        _cloudRecordTimer->start(kClockTickMs);
        break;
    case ListenForbiddenNotify:
        _addIconNotify(type);
        break;
    case InteractiveToolNotify:
    case ApplySpeakNotify:
    case ScreenLockedNotify:
        _addButtonNotify(type);
        break;
    case ChairmanModeNotify:
        _addTextNotify(type);
        break;
    }
}

void MeetingNotifyWidget::removeNotify(NotifyType type)
{
    _removeItem(type);
    if (type == LocalRecordNotify) {
        _localRecordTimer->stop();
        _localRecordTime = QTime(0, 0, 0, 0);
    } else if (type == CloudRecordNotify) {
        _cloudRecordTimer->stop();
        _cloudRecordTime = QTime(0, 0, 0, 0);
    }
}

void MeetingNotifyWidget::updateNotify(NotifyType type, const QString &label, const QString &buttonText,
                                       const QString &iconName)
{
    QWidget *item = _items.value(type);
    if (!item)
        return;
    if (!label.isEmpty()) {
        if (auto *text = item->findChild<QLabel *>())
            text->setText(label);
    }
    auto *button = item->findChild<QToolButton *>();
    if (!button)
        return;
    if (!buttonText.isEmpty())
        button->setText(buttonText);
    if (!iconName.isEmpty())
        button->setIcon(QIcon(iconName));
}

void MeetingNotifyWidget::changeNotifyStyle(NotifyType type, NotifyStyle style)
{
    _removeItem(type);
    switch (style) {
    case IconNotifyStyle:
        _addIconNotify(type);
        break;
    case TextNotifyStyle:
        _addTextNotify(type);
        break;
    case ButtonNotifyStyle:
        _addButtonNotify(type);
        break;
    }
}

QWidget *MeetingNotifyWidget::_newItem(QHBoxLayout **outer)
{
    // Every item hugs the left edge of the column: its inner part, then a stretch.
    auto *item = new QWidget(this);
    *outer = new QHBoxLayout(item);
    (*outer)->setContentsMargins(6, 0, 0, 0);
    (*outer)->setSpacing(0);
    (*outer)->setAlignment(Qt::AlignVCenter);
    return item;
}

void MeetingNotifyWidget::_addIconNotify(NotifyType type)
{
    if (_items.size() >= kMaxItems)
        return;
    QHBoxLayout *outer = nullptr;
    QWidget *item = _newItem(&outer);

    auto *background = new QWidget(item);
    background->setObjectName(QStringLiteral("notifyBackground"));
    background->setAttribute(Qt::WA_StyledBackground);
    background->setStyleSheet(QStringLiteral("#notifyBackground{background:#99000000;border-radius: 3px;}"));
    auto *inner = new QHBoxLayout(background);
    inner->setContentsMargins(12, 6, 12, 6);
    inner->setSpacing(5);

    auto *icon = new QToolButton(background);
    icon->setStyleSheet(QStringLiteral("QToolButton{border:0px;}"));
    icon->setIcon(QIcon(_defaultText(type, Notify_Icon_Name)));
    if (type == LocalRecordNotify || type == CloudRecordNotify)
        icon->setFixedSize(8, 8);
    auto *label = new QLabel(_defaultText(type, Notify_Label_Title), background);
    label->setStyleSheet(QStringLiteral("QLabel{border-radius: 3px;color: white;font-size: 14px;}"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    inner->addWidget(icon);
    inner->addWidget(label);

    outer->addWidget(background);
    outer->addStretch();
    _storeItem(type, item);
}

void MeetingNotifyWidget::_addButtonNotify(NotifyType type)
{
    if (_items.size() >= kMaxItems)
        return;
    QHBoxLayout *outer = nullptr;
    QWidget *item = _newItem(&outer);

    auto *background = new QWidget(item);
    background->setObjectName(QStringLiteral("notifyBackground"));
    background->setAttribute(Qt::WA_StyledBackground);
    background->setStyleSheet(QStringLiteral("QWidget{background:#99000000;border-radius: 3px;}"));
    auto *inner = new QHBoxLayout(background);
    inner->setContentsMargins(12, 6, 12, 6);
    inner->setSpacing(12);

    auto *label = new QLabel(_defaultText(type, Notify_Label_Title), background);
    label->setObjectName(QStringLiteral("notifyTextLabel"));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("QLabel{color: white;font-size: 14px;}"));
    auto *button = new QToolButton(background);
    button->setObjectName(QStringLiteral("notifyTextButton"));
    button->setFixedSize(56, 20);
    button->setStyleSheet(QStringLiteral(
        "QToolButton{background: rgba(56, 118, 255, 1);border-radius: 3px;color: white;font-size: 12px;}"));
    button->setText(_defaultText(type, Notify_Button_Title));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QToolButton::clicked, this, [this, type] { Q_EMIT sigNotifyBtnClicked(type); });
    inner->addWidget(label);
    inner->addWidget(button);

    outer->addWidget(background);
    outer->addStretch();
    _storeItem(type, item);
}

void MeetingNotifyWidget::_addTextNotify(NotifyType type)
{
    if (_items.size() >= kMaxItems)
        return;
    QHBoxLayout *outer = nullptr;
    QWidget *item = _newItem(&outer);
    auto *label = new QLabel(_defaultText(type, Notify_Label_Title), item);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral(
        "QLabel{ background:rgba(0, 0, 0, 0.6);border-radius: 3px; color: white;font-size: 14px; padding: 9px;}"));
    outer->addWidget(label);
    outer->addStretch();
    _storeItem(type, item);
}

void MeetingNotifyWidget::_storeItem(NotifyType type, QWidget *item)
{
    _items[type] = item;
    _appendMissingItems();
}

void MeetingNotifyWidget::_appendMissingItems()
{
    // In kind order, below what is shown already: items keep their places until removed.
    for (auto it = _items.cbegin(); it != _items.cend(); ++it) {
        if (_ui->noticeLayout->indexOf(it.value()) < 0) {
            _ui->noticeLayout->addWidget(it.value());
            it.value()->show();
        }
    }
}

void MeetingNotifyWidget::_removeItem(NotifyType type)
{
    const auto it = _items.find(type);
    if (it != _items.end()) {
        QWidget *item = it.value();
        const int index = _ui->noticeLayout->indexOf(item);
        item->setParent(nullptr);
        item->hide();
        if (index >= 0)
            delete _ui->noticeLayout->takeAt(index);
        item->deleteLater();
        _items.erase(it);
    }
    _appendMissingItems();
}

void MeetingNotifyWidget::reset()
{
    const QList<NotifyType> kinds = _items.keys();
    for (NotifyType type : kinds)
        _removeItem(type);
    _items.clear();
    // The clocks belong to the meeting that is left: the next recording item starts from 00:00:00.
    _localRecordTimer->stop();
    _localRecordTime = QTime(0, 0, 0, 0);
    _cloudRecordTimer->stop();
    _cloudRecordTime = QTime(0, 0, 0, 0);
    _ui->bt_next_page->hide();
    _ui->bt_pre_page->hide();
    _ui->bt_pre_home->hide();
    if (_reminderView) {
        _reminderView->hide();
        _reminderView->deleteLater();
        _reminderView = nullptr;
    }
}

void MeetingNotifyWidget::onNotificationChanged(NotifyMode mode, bool flag, const QString &text)
{
    Q_UNUSED(text)
    switch (mode) {
    case NextPageMode:
        if (_ui->bt_next_page->isVisibleTo(this) != flag)
            _ui->bt_next_page->setVisible(flag);
        break;
    case PrePageMode:
        if (_ui->bt_pre_page->isVisibleTo(this) != flag)
            _ui->bt_pre_page->setVisible(flag);
        break;
    case ReminderMode:
        if (_reminderView && _reminderView->isVisible())
            _reminderView->hide();
        break;
    case ChairmanNoticeMode:
        if (!flag)
            removeNotify(ChairmanModeNotify);
        else if (ZeCloudConfigPresenter::shareInstance()->getValue(kChairmanModeKey) == QLatin1String("true"))
            addNotify(ChairmanModeNotify);
        break;
    }
}

void MeetingNotifyWidget::onInOutReminder(const QString &name, const QString &kind)
{
    if (!_reminderView) {
        _reminderView = new InoutReminderView(this);
        _ui->verticalLayout_4->addWidget(_reminderView);
    }
    _reminderView->loadInoutData(name, kind);
    if (_reminderView->isHidden()) {
        _reminderView->show();
        _reminderView->refreshReminder();
    }
}

void MeetingNotifyWidget::setWatermark(const OrvaSDK::ZeWatermarkInfo &info, bool raise)
{
    const QString text = info.kind == 1 ? QString::fromUtf8(info.text.c_str()) : QString();
    if (text.isEmpty()) {
        if (_watermark) {
            _watermark->hide();
            _watermark->setWatermark(QString());
        }
        return;
    }
    if (!_watermark) {
        _watermark = new ZeWatermark(this);
        _watermark->setGeometry(rect());
    }
    _watermark->setWatermark(text);
    _watermark->show();
    if (raise) {
        // The watermark covers the video, but notices and page buttons stay clickable above it.
        _watermark->raise();
        _shareBackground->stackUnder(_watermark);
        _ui->widget_2->raise();
        _ui->wgt_notice->raise();
    } else {
        _watermark->lower();
    }
}

void MeetingNotifyWidget::setShareStatus(bool sharing)
{
    if (_isLocked)
        return;
    _ui->share_button->show();
    _shareBackground->show();
    if (sharing) {
        _ui->share_button->setText(tr("结束共享"));
        _ui->status_label->hide();
        _ui->share_button->setStyleSheet(
            QStringLiteral("QPushButton{background-color: #FF6666; border-radius: 3px;color: #FFFFFF;}"));
    } else {
        _ui->share_button->setText(tr("开始共享"));
        _ui->status_label->show();
        _ui->status_label->setStyleSheet(QStringLiteral("QLabel{font-size: 20px;color: #FFFFFF;line-height: 32px;}"));
        _ui->share_button->setStyleSheet(
            QStringLiteral("QPushButton{background-color: #44B5FF; border-radius: 3px;color: #FFFFFF;}"));
    }
}

void MeetingNotifyWidget::updateContentAndWhiteboardState(bool content, bool whiteboard)
{
    _contentState = content;
    _whiteboardState = whiteboard;
    const bool both = content && whiteboard;
    if (both)
        _ui->share_button->setStyleSheet(
            QStringLiteral("QPushButton{background-color: rgb(199, 218, 255); border-radius: 3px;color: #FFFFFF;}"));
    else
        setShareStatus(false);
    _ui->share_button->setEnabled(!both);
}

void MeetingNotifyWidget::setLocked(bool locked)
{
    _isLocked = locked;
}

void MeetingNotifyWidget::setContentShareHidden(bool hidden)
{
    _shareBackground->setHidden(hidden);
    _ui->contentShare_widget->setHidden(hidden);
}

void MeetingNotifyWidget::setCCCLocked(bool locked)
{
    if (locked)
        _ui->bt_next_page->hide();
    _isCCCLocked = locked;
}

void MeetingNotifyWidget::setNextButtontype(Qt::ToolButtonStyle style)
{
    _ui->bt_next_page->setToolButtonStyle(style);
    if (style == Qt::ToolButtonTextUnderIcon) {
        // Room for the page count under the arrow.
        _ui->bt_next_page->setMaximumSize(52, 68);
        _ui->bt_next_page->setFixedSize(52, 68);
        _ui->bt_next_page->setStyleSheet(_nextButtonStyleSheet(14));
    } else {
        _ui->bt_next_page->setFixedSize(52, 48);
        _ui->bt_next_page->setStyleSheet(_nextButtonStyleSheet(5));
    }
}

void MeetingNotifyWidget::setNextButtonText(const QString &text)
{
    _ui->bt_next_page->setText(text);
}

void MeetingNotifyWidget::setPreHomeButton(bool visible)
{
    _ui->bt_pre_home->setVisible(visible);
}

QWidget *MeetingNotifyWidget::getNoticeWidget() const
{
    return _ui->wgt_notice;
}

void MeetingNotifyWidget::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it.key() == kChairmanModeKey && it.value() != QLatin1String("true"))
            removeNotify(ChairmanModeNotify);
    }
}

void MeetingNotifyWidget::onPreButton(bool flag)
{
    if (flag && _isCCCLocked)
        return;
    _ui->bt_pre_page->setVisible(flag);
}

void MeetingNotifyWidget::onNextButton(bool flag)
{
    if (flag && _isCCCLocked)
        return;
    _ui->bt_next_page->setVisible(flag);
}

void MeetingNotifyWidget::onRecordStateChanged(OrvaSDK::ZeCloudRecordState response)
{
    _cloudRecordState = int(response);
    if (_cloudRecordState == 1 || _cloudRecordState == 2 || _cloudRecordState == 4)
        addNotify(CloudRecordNotify);
    else
        removeNotify(CloudRecordNotify);
}

QString MeetingNotifyWidget::_cloudTitle() const
{
    QString title = tr("云端录制 ");
    switch (_cloudRecordState) {
    case 1:
        title += _cloudRecordTime.toString(QStringLiteral("hh:mm:ss"));
        break;
    case 2:
        title += tr("暂停中");
        break;
    case 4:
        title += tr("录制中");
        break;
    default:
        break;
    }
    return title;
}

void MeetingNotifyWidget::onLocalRecordTimerEvent()
{
    _localRecordTime = _localRecordTime.addSecs(1);
    const QString label =
        QStringLiteral("%1 %2").arg(tr("本地录制"), _localRecordTime.toString(QStringLiteral("hh:mm:ss")));
    const QString icon = _localRecordTime.second() % 2 == 0 ? kRedPoint : kNoIcon;
    updateNotify(LocalRecordNotify, label, QString(), icon);
}

void MeetingNotifyWidget::onCloudRecordTimerEvent()
{
    // States 2 and 4 keep the clock running: what state 1 shows later includes that time.
    _cloudRecordTime = _cloudRecordTime.addSecs(1);
    const QString icon = _cloudRecordTime.second() % 2 == 0 ? kRedPoint : kNoIcon;
    updateNotify(CloudRecordNotify, _cloudTitle(), QString(), icon);
}

void MeetingNotifyWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _shareBackground->resize(size());
    if (_watermark)
        _watermark->resize(size());
}

void MeetingNotifyWidget::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    _closed = true;
}

void MeetingNotifyWidget::showEvent(QShowEvent *event)
{
    _closed = false;
    QWidget::showEvent(event);
}

#include "moc_MeetingNotifyWidget.cpp"
