#include "JoinMeetingPage.h"

#include "CallRecordItem.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeAvatarCache.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeDialog.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeTools.h"
#include "ui_JoinMeetingPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>

namespace {

const QString kService188Key = QStringLiteral("showService188");
// Schedule changes come in bursts (a meeting edited on the web sends several); the next-meeting
// request waits this long after the first one so that a burst asks once.
constexpr int kLatestMeetingDelayMs = 3000;
// The form's width of each joining option.
constexpr int kOptionWidth = 139;
// The form's width of the next meeting's join button, and the room its text keeps from each side
// of the border where a language's text needs more.
constexpr int kEnterWidth = 80;
constexpr int kEnterTextGap = 10;

ZeCallRecord recordAt(const QModelIndex &index)
{
    return index.data(CallRecordItem::RecordRole).value<ZeCallRecord>();
}

} // namespace

JoinMeetingPage::JoinMeetingPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(std::make_unique<Ui::JoinMeetingPage>())
{
    _latestMeeting.code = -1; // nothing announced yet
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_conf_joinmeeting.qss")));
    _ui->setupUi(this);
    ZeCloudConfigPresenter::shareInstance()->subscript(this, {kService188Key});
    _fitOptions();
    initHistoryList();

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigCallHistory, this, &JoinMeetingPage::onCallHistoryCallback);
    onCallHistoryCallback(bridge->currentCallHestoryList());

    _ui->et_meeting_number->clear();
    _ui->label->setScaledContents(true);
    connect(_ui->bt_join_meeting, &QPushButton::clicked, this, &JoinMeetingPage::onJoinMeetingClicked);
    connect(_ui->et_meeting_number, &QLineEdit::returnPressed, this, &JoinMeetingPage::onJoinMeetingClicked);
    connect(_ui->et_meeting_number, &QLineEdit::textChanged, this, &JoinMeetingPage::onMeetingNumberChanged);

    qRegisterMetaType<OrvaSDK::ZeTheLatestMeetingResult>("ZeTheLatestMeetingResult");
    qRegisterMetaType<OrvaSDK::ZeScheduleEvent>("ZeScheduleEvent");
    connect(bridge, &OrvaSdkAdaptor::sigLatestMeeting, this, &JoinMeetingPage::onLatestMeeting);
    connect(bridge, &OrvaSdkAdaptor::sigScheduledEvent, this, &JoinMeetingPage::onScheduleEvent);

    _latestMeetingTimer = new QTimer(this);
    _latestMeetingTimer->setObjectName(QStringLiteral("latestMeetingTimer"));
    _latestMeetingTimer->setSingleShot(true);
    _latestMeetingTimer->setInterval(kLatestMeetingDelayMs);
    connect(_latestMeetingTimer, &QTimer::timeout, this, &JoinMeetingPage::_onLatestMeetingDue);

    setScheduleViewVisible(false);
    loadAVDefaultSetting();
    connect(ZeAvatarCache::instance(), &ZeAvatarCache::sigAvatarCacheFinished, this,
            [this] { _ui->tvw_cdr->viewport()->update(); });
}

JoinMeetingPage::~JoinMeetingPage()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    if (_avDefaultDialog)
        _avDefaultDialog->deleteLater();
}

bool JoinMeetingPage::isMuteCamera() const
{
    return _ui->cb_camera->isChecked();
}

bool JoinMeetingPage::isMuteAudio() const
{
    return _ui->cb_mic->isChecked();
}

void JoinMeetingPage::loadAVDefaultSetting()
{
    ZeCache *cache = ZeCache::instance();
    _ui->cb_camera->setChecked(cache->getBool(ZeCacheKey::cameraMuteDefault(), false));
    _ui->cb_mic->setChecked(cache->getBool(ZeCacheKey::micMuteDefault(), false));
}

void JoinMeetingPage::clearMeetingNumber()
{
    _ui->et_meeting_number->clear();
}

void JoinMeetingPage::SetAvdsDialogVsible(bool visible)
{
    if (!_avDefaultDialog)
        return;
    if (visible) {
        _avDefaultDialog->setWindowFlags(_avDefaultDialog->windowFlags() | Qt::WindowStaysOnTopHint);
        _avDefaultDialog->showCenter(QApplication::activeWindow(), false);
    } else {
        _avDefaultDialog->hide();
    }
}

QSet<QWidget *> JoinMeetingPage::includeDragRegionWidgets() const
{
    return {_ui->tv_title};
}

void JoinMeetingPage::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it.key() != kService188Key)
            continue;
        if (_historyModel)
            removeFromMode(ZeConfig::preSaleCustomerService());
        else
            OrvaSdkAdaptor::getInstance()->callHistory();
    }
}

void JoinMeetingPage::_fitOptions()
{
    // The joining options keep the form's width where their texts fit it, as in Chinese, and grow
    // to their texts where a language needs more; the stretch beside them gives the room.
    // Only the two options are polished for it: the page's other widgets are styled when shown.
    for (QCheckBox *option : {_ui->cb_camera, _ui->cb_mic}) {
        option->ensurePolished();
        option->setFixedWidth(std::max(kOptionWidth, option->sizeHint().width()));
    }
    // So does the next meeting's join button ("入会" in its 80 px, "Join meeting" 10 px clear of
    // each side of its border).
    QPushButton *enter = _ui->confEnterBtn;
    enter->ensurePolished();
    const int textWidth = ZeTools::horizontalAdvance(enter->fontMetrics(), enter->text());
    enter->setFixedWidth(std::max(kEnterWidth, textWidth + 2 * kEnterTextGap));
}

void JoinMeetingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        _fitOptions();
        // The form's field is empty and unmasked; applying the form again resets it so.
        _ui->et_meeting_number->setText(QString());
        _ui->et_meeting_number->setInputMask(QString());
        if (_latestMeeting.code == 0)
            onLatestMeeting(OrvaSDK::ZeTheLatestMeetingResult(_latestMeeting));
    }
    QWidget::changeEvent(event);
}

// History list

void JoinMeetingPage::initHistoryList()
{
    QTreeView *view = _ui->tvw_cdr;
    _historyModel = new QStandardItemModel(view);
    _filterModel = new QSortFilterProxyModel(view);
    _filterModel->setSourceModel(_historyModel);
    _filterModel->setFilterCaseSensitivity(Qt::CaseSensitive);
    auto *delegate = new CallRecordItem(view);
    view->setModel(_filterModel);
    view->setItemDelegate(delegate);
    view->viewport()->setAttribute(Qt::WA_Hover);
    connect(delegate, &CallRecordItem::callButtonClicked, this, &JoinMeetingPage::onItemDoubleClicked);
    connect(delegate, &CallRecordItem::itemClicked, this, &JoinMeetingPage::onItemClicked);
}

CallRecordItem *JoinMeetingPage::_listDelegate() const
{
    return qobject_cast<CallRecordItem *>(_ui->tvw_cdr->itemDelegate());
}

void JoinMeetingPage::clearCDRModel()
{
    _historyModel->clear();
    _filterModel->setFilterFixedString(QString());
}

void JoinMeetingPage::addToCDRModel(AddToViewTreeTye place, const ZeCallRecord &record)
{
    if (ZeCloudConfigPresenter::shareInstance()->getValue(kService188Key) == QLatin1String("true")
        && record.number == ZeConfig::preSaleCustomerService())
        return;
    auto *item = new QStandardItem(record.displayName + record.number);
    item->setData(QVariant::fromValue(record), CallRecordItem::RecordRole);
    item->setEditable(false);
    switch (place) {
    case AddToTop:
        _historyModel->insertRow(0, item);
        break;
    case AddToSecond:
        _historyModel->insertRow(qMin(1, _historyModel->rowCount()), item);
        break;
    case AddToEnd:
        _historyModel->appendRow(item);
        break;
    }
}

void JoinMeetingPage::removeFromMode(const QString &number)
{
    for (int row = 0; row < _historyModel->rowCount(); ++row) {
        if (recordAt(_historyModel->index(row, 0)).number == number) {
            _historyModel->removeRow(row);
            return;
        }
    }
}

void JoinMeetingPage::onCallHistoryCallback(const QList<ZeCallRecord> &records)
{
    clearCDRModel();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    ZeAvatarCache *avatars = ZeAvatarCache::instance();
    for (const ZeCallRecord &record : records) {
        avatars->cacheFromAvatarURL(record.avatarUrl);
        if (bridge->isMyMeetingRoom(record.number)) {
            removeFromMode(record.number);
            addToCDRModel(AddToTop, record);
        } else {
            addToCDRModel(AddToEnd, record);
        }
    }
}

void JoinMeetingPage::userMeetingNumber(const QString &number)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->requestingTheLatestMeetingInterFace();
    const QList<ZeCallRecord> history = bridge->currentCallHestoryList();
    for (ZeCallRecord record : history) {
        if (record.number != number)
            continue;
        removeFromMode(record.number);
        record.callType = 3;
        record.typeIcon = QImage(QStringLiteral(":/res/home/myself.png"));
        addToCDRModel(AddToTop, record);
        return;
    }
    const UserInfo user = bridge->userInfoCopy();
    ZeCallRecord own;
    own.displayName = user.meetingRoomName.isEmpty() ? user.displayName : user.meetingRoomName;
    own.number = user.meetingRoomNumber;
    own.callType = 3;
    own.deviceType = QStringLiteral("CONFERENCE");
    own.timeText = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm"));
    own.isOwnRoomEntry = true;
    own.roomIcon = QImage(QStringLiteral(":/res/home/conf_room.png"));
    own.typeIcon = QImage(QStringLiteral(":/res/home/myself.png"));
    removeFromMode(own.number);
    addToCDRModel(AddToTop, own);
}

void JoinMeetingPage::onMeetingNumberChanged(const QString &text)
{
    const QString trimmed = text.trimmed();
    const int before = _filterModel->rowCount();
    if (CallRecordItem *delegate = _listDelegate())
        delegate->searchText(trimmed);
    // A fixed string: "*" and "." in a number are themselves, as the highlighting takes them.
    _filterModel->setFilterFixedString(trimmed);
    if (_filterModel->rowCount() == before)
        _ui->tvw_cdr->viewport()->update();
}

void JoinMeetingPage::onItemClicked(const QModelIndex &index)
{
    _selectedRecord = recordAt(index);
    BaseLineEdit *field = _ui->et_meeting_number;
    field->blockSignals(true);
    field->setText(_selectedRecord.number);
    field->updateCloseButtonState();
    field->blockSignals(false);
}

void JoinMeetingPage::onItemDoubleClicked(const QModelIndex &index)
{
    _selectedRecord = recordAt(index);
    if (!_promptTestLetsJoin())
        return;
    Q_EMIT sigMeetingStart(_selectedRecord.number, QString(), _selectedRecord.displayName);
}

// Joining and the defaults prompt

bool JoinMeetingPage::_promptTestLetsJoin()
{
    ZeCache *cache = ZeCache::instance();
    const bool shown = cache->getBool(ZeCacheKey::cameraMicSettingDisplayed(), false);
    const bool cameraDefault = cache->getBool(ZeCacheKey::cameraMuteDefault(), false);
    const bool micDefault = cache->getBool(ZeCacheKey::micMuteDefault(), false);
    const bool differ = isMuteCamera() != cameraDefault || isMuteAudio() != micDefault;
    if (differ && !cameraDefault && !micDefault && !shown) {
        presentAVDefaultSettingDialog();
        return false;
    }
    cache->set(false, ZeCacheKey::useMicCameraMuteDefault());
    return true;
}

void JoinMeetingPage::onJoinMeetingClicked()
{
    const QString number = _ui->et_meeting_number->text();
    if (number.isEmpty()) {
        ZeToast::instance()->show(this, tr("请输入云会议号或终端号"), ZeToast::Info);
        return;
    }
    if (!_promptTestLetsJoin())
        return;
    Q_EMIT sigMeetingStart(number, QString(), _selectedRecord.displayName);
}

void JoinMeetingPage::presentAVDefaultSettingDialog()
{
    if (!_avDefaultDialog) {
        _avDefaultDialog = new ZeDialog(ZeDialog::ContentJoinOptions, ZeDialog::BottomButtons, nullptr, false);
        _avDefaultDialog->setObjectName(QStringLiteral("avDefaultPrompt"));
        _avDefaultDialog->setSubTitle(tr("设置默认入会方式"));
        _avDefaultDialog->addButton(tr("暂不设置"), ZeDialogButton::Secondary);
        _avDefaultDialog->addButton(tr("确定"), ZeDialogButton::Primary);
        const auto release = [this] {
            if (!_avDefaultDialog)
                return;
            ZeDialog *dialog = _avDefaultDialog;
            _avDefaultDialog = nullptr;
            dialog->close();
            dialog->deleteLater();
        };
        connect(_avDefaultDialog, &ZeDialog::clickedButton, this, [this, release](int sign) {
            release();
            onAVDefaultSettingDidChanged(sign == 1);
        });
        connect(_avDefaultDialog, &ZeDialog::sigCloseAction, this, release);
        connect(_avDefaultDialog, &ZeDialog::sigCheckBoxChange, this, [this](ZeDialog::CheckBoxType type, bool on) {
            if (type == ZeDialog::CheckBoxCamera)
                onVideoDefaultDidChanged(on);
            else if (type == ZeDialog::CheckBoxMute)
                onAudioDefaultDidChanged(on);
        });
    }
    _avDefaultDialog->setCheckBoxState(ZeDialog::CheckBoxCamera, isMuteCamera());
    _avDefaultDialog->setCheckBoxState(ZeDialog::CheckBoxMute, isMuteAudio());
    _avDefaultDialog->showCenter(QApplication::activeWindow(), false);
    ZeCache::instance()->set(true, ZeCacheKey::cameraMicSettingDisplayed());
}

void JoinMeetingPage::onVideoDefaultDidChanged(bool isVideoMute)
{
    _ui->cb_camera->setChecked(isVideoMute);
}

void JoinMeetingPage::onAudioDefaultDidChanged(bool isAudioMute)
{
    _ui->cb_mic->setChecked(isAudioMute);
}

void JoinMeetingPage::onAVDefaultSettingDidChanged(bool saveToDB)
{
    ZeCache *cache = ZeCache::instance();
    if (saveToDB) {
        cache->set(isMuteCamera(), ZeCacheKey::cameraMuteDefault());
        cache->set(isMuteAudio(), ZeCacheKey::micMuteDefault());
    }
    // The prompt may have come from the field or from a row: join with the number that raised it.
    QString number = _ui->et_meeting_number->text();
    if (number.isEmpty())
        number = _selectedRecord.number;
    if (number.isEmpty()) {
        ZeToast::instance()->show(this, tr("请输入云会议号或终端号"), ZeToast::Info);
        return;
    }
    cache->set(false, ZeCacheKey::useMicCameraMuteDefault());
    Q_EMIT sigMeetingStart(number, QString(), QString());
}

// The next scheduled meeting

void JoinMeetingPage::onScheduleEvent(OrvaSDK::ZeScheduleEvent, bool)
{
    UILogImpl("UI", 2, "%s", "onScheduleEvent");
    if (_latestMeetingPending)
        return;
    UILogImpl("UI", 2, "%s requestingTheLatestMeetingInterFace", "onScheduleEvent");
    _latestMeetingPending = true;
    _latestMeetingTimer->start();
}

void JoinMeetingPage::_onLatestMeetingDue()
{
    _latestMeetingPending = false;
    OrvaSdkAdaptor::getInstance()->requestingTheLatestMeetingInterFace();
    UILogImpl("UI", 2, "%s recovery state", "onScheduleEvent");
}

void JoinMeetingPage::onLatestMeeting(const OrvaSDK::ZeTheLatestMeetingResult &resp)
{
    _latestMeeting = resp;
    const QString title = QString::fromUtf8(resp.title.c_str());
    if (resp.code != 0 || title.isEmpty()) {
        setScheduleViewVisible(false);
        return;
    }
    _latestMeetingNumber = QString::fromUtf8(resp.number.c_str());
    _latestScheduleEventId = QString::fromUtf8(resp.scheduleEventId.c_str());
    _ui->confNameLabel->setText(title);
    _ui->confDuringLabel->setText(_getDisplayDuring(resp.startTime, resp.endTime));
    setScheduleViewVisible(true);
}

QString JoinMeetingPage::_getDisplayDuring(qint64 startMs, qint64 endMs)
{
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(startMs);
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(endMs);
    const qint64 days = start.date().daysTo(end.date());
    const QString from = start.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString to = end.toString(QStringLiteral("HH:mm"));
    if (days < 1)
        return QStringLiteral("%1 ~ %2").arg(from, to);
    return QStringLiteral("%1 ~ %2+%3").arg(from, to).arg(days);
}

void JoinMeetingPage::setScheduleViewVisible(bool visible)
{
    _ui->scheduleView->setVisible(visible);
}

void JoinMeetingPage::on_confEnterBtn_clicked()
{
    if (_latestMeetingNumber.isEmpty())
        return;
    Q_EMIT sigMeetingStart(_latestMeetingNumber, _latestScheduleEventId, QString());
}

#include "moc_JoinMeetingPage.cpp"
