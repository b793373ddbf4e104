#include "RecordSettingsPage.h"

#include "ButtonHoverWatcher.h"
#include "ConfigurationManager.h"
#include "ErrorCodeHelper.h"
#include "MeetingRoomConfigUpdate.h"
#include "UILogImpl.h"
#include "Ui_RecordSettingsPage.h"
#include "ZeBubbleWidget.h"
#include "ZeComboBox.h"
#include "ZeMeetingRoomSettings.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyleFactory>

namespace {

const char *const kRecordResolutions[] = {"720P", "1080P", "4K", "8K"};

// The switches of the page: the update key and whether it travels as the number 0/1.
struct RecordSwitch
{
    const char *box;
    const char *key;
    bool numeric;
};
const RecordSwitch kRecordSwitches[] = {
    {"box_onlyMainImage", "onlyMainImage", true},
    {"box_addDeviceName", "addDeviceName", false},
    {"box_multipleRecord", "multipleRecord", true},
    {"box_separateRecordAudio", "separateRecordAudio", true},
    {"box_allowSeparateRecord", "allowSeparateRecord", true},
    {"box_forceRecord", "forceRecord", true},
    {"box_transcription", "transcription", false},
    {"box_onlyAudioRecord", "recordMode", true},
};

QString recordUtf8(const OrvaSDK::ZeString &text)
{
    return QString::fromUtf8(text.c_str());
}

void recordSetChecked(QCheckBox *box, bool checked)
{
    if (box->isChecked() != checked)
        box->setChecked(checked);
}

} // namespace

RecordSettingsPage::RecordSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(std::make_unique<Ui_RecordSettingsPage>())
{
    setObjectName(QStringLiteral("RecordSettingsPage"));
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_recordSettingsPage.qss")));
    _ui->setupUi(this);
    _ui->widget_localRecord->hide();
    qRegisterMetaType<OrvaSDK::ZeClientConfigResult>("ZeClientConfigResult");
    qRegisterMetaType<OrvaSDK::ZeCloudMeetingRoomResult>("ZeCloudMeetingRoomResult");
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigMeetingRoomConfig, this,
            &RecordSettingsPage::loadConSetting);
    connect(MeetingRoomConfigUpdate::instance(), &MeetingRoomConfigUpdate::sigUpdateResult, this,
            [this](QObject *page, int code) {
                if (page == this)
                    updateConfConfigResult(code);
            });
    for (QCheckBox *box : {_ui->box_onlyMainImage, _ui->box_addDeviceName, _ui->box_multipleRecord,
                           _ui->box_allowSeparateRecord, _ui->box_separateRecordAudio, _ui->box_forceRecord,
                           _ui->box_transcription, _ui->box_onlyAudioRecord})
        connect(box, &QCheckBox::stateChanged, this, &RecordSettingsPage::checkBoxStateChanged);
    connect(_ui->cbBox_recordresolutions, &QComboBox::currentTextChanged, this,
            &RecordSettingsPage::recordresolutionComboBoxChanged);
    _ui->onlyAudiotipsBtn->installEventFilter(
        new ButtonHoverWatcher(_ui->onlyAudiotipsBtn, [this] { _tipEnter(); }, [this] { _tipLeave(); }));
}

RecordSettingsPage::~RecordSettingsPage() = default;

QString RecordSettingsPage::loginType() const
{
    return ConfigurationManager::getInstance()->getLoginType();
}

int RecordSettingsPage::strResolution2IntVal(const QString &text)
{
    for (int i = 0; i < 4; ++i) {
        if (text == QLatin1String(kRecordResolutions[i]))
            return i + 1;
    }
    return 1;
}

QString RecordSettingsPage::nResolution2StrResolution(int value)
{
    return value >= 1 && value <= 4 ? QLatin1String(kRecordResolutions[value - 1]) : QString();
}

void RecordSettingsPage::pageWillAppear()
{
    UILogImpl("UI", 3, "%s Enter", "RecordSettingsPage::pageWillAppear");
    _loaded = false;
    OrvaSdkAdaptor::getInstance()->getMeetingRoomConfig();
}

void RecordSettingsPage::pageWillDisappear()
{
    UILogImpl("UI", 3, "%s, %d pending", "RecordSettingsPage::pageWillDisappear",
              int(MeetingRoomConfigUpdate::instance()->pending(this).size()));
    updateConfConfig();
}

void RecordSettingsPage::loadConSetting(const OrvaSDK::ZeCloudMeetingRoomResult &result)
{
    if (!isVisible() || result.code != 0)
        return;
    _copy = result;
    OrvaSdkAdaptor::getInstance()->setMeetingRoomConfig(result);
    // Changes still waiting for their batch stay the user's: they are shown over the answer.
    MeetingRoomConfigUpdate::instance()->applyPending(this, &_copy);
    reloadUI();
}

void RecordSettingsPage::reloadUI()
{
    _loaded = false;
    OrvaSDK::ZeCloudMeetingRoomResult room = OrvaSdkAdaptor::getInstance()->meetingRoomConfig();
    MeetingRoomConfigUpdate::instance()->applyPending(this, &room);
    _ui->box_multipleRecord->setVisible(room.showMultipleRecord);
    _ui->box_separateRecordAudio->setVisible(room.showSeparateRecordAudio);
    _ui->box_allowSeparateRecord->setVisible(room.showAllowSeparateRecord);
    _ui->box_forceRecord->setVisible(room.showForceRecord);
    if (loginType() != QLatin1String("ovik"))
        initRecordComboxItem(room);
    else
        _ui->cbBox_recordresolutions->hide();
    recordSetChecked(_ui->box_onlyMainImage, room.onlyMainImage != 0);
    recordSetChecked(_ui->box_addDeviceName, room.addDeviceName);
    recordSetChecked(_ui->box_multipleRecord, room.multipleRecord != 0);
    recordSetChecked(_ui->box_separateRecordAudio, room.separateRecordAudio);
    recordSetChecked(_ui->box_allowSeparateRecord, room.allowSeparateRecord);
    recordSetChecked(_ui->box_forceRecord, room.forceRecord);
    _ui->box_transcription->setVisible(room.showTranscription);
    recordSetChecked(_ui->box_transcription, room.transcription);
    _ui->box_onlyAudioRecord->setVisible(room.showOnlyAudioRecord);
    _ui->onlyAudiotipsBtn->setVisible(room.showOnlyAudioRecord);
    recordSetChecked(_ui->box_onlyAudioRecord, room.recordMode == 1);
    _loaded = true;
}

void RecordSettingsPage::initRecordComboxItem(const OrvaSDK::ZeCloudMeetingRoomResult &room)
{
    _resolutionReady = false;
    const QString limit = recordUtf8(room.resolutionLimit);
    const QString ceiling = recordUtf8(room.resolutionCeiling);
    const QString chosen = recordUtf8(room.recordingResolution);
    int entries = 1;
    if (!limit.isEmpty())
        entries = qMin(strResolution2IntVal(limit), 2);
    else if (OrvaSdkAdaptor::getInstance()->userInfoCopy().clientConfig.hrRecordAllowed())
        entries = 2;

    ZeComboBox *box = _ui->cbBox_recordresolutions;
    box->setStyle(QStyleFactory::create(QStringLiteral("windows")));
    box->setView(new QListView(box));
    box->installEventFilter(this);
    box->clear();
    auto *edit = new QLineEdit(box);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setStyleSheet(QStringLiteral("font-size:12px;"));
    box->setLineEdit(edit);
    for (int value = entries; value >= 1; --value)
        box->addItem(nResolution2StrResolution(value));

    const int c = strResolution2IntVal(ceiling);
    int shown = 1;
    if (!chosen.isEmpty()) {
        shown = strResolution2IntVal(chosen);
        if (!ceiling.isEmpty())
            shown = qMin(shown, c);
    } else if (room.hrRecord) {
        shown = ceiling.isEmpty() || c > 1 ? 2 : 1;
    }
    edit->setText(nResolution2StrResolution(shown));
    _resolutionReady = true;
}

void RecordSettingsPage::recordresolutionComboBoxChanged(const QString &text)
{
    if (!_resolutionReady)
        return;
    UILogImpl("UI", 2, "%s current text:%s", __FUNCTION__, text.toUtf8().constData());
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    const int value = strResolution2IntVal(text);
    if (value == 1)
        update->record(this, QStringLiteral("hrRecord"), false);
    else if (value == 2)
        update->record(this, QStringLiteral("hrRecord"), true);
    update->record(this, QStringLiteral("recordingResolution"), text);
    (void)ZeMeetingRoomSettings::apply(&_copy, QStringLiteral("recordingResolution"), text);
    createUpdateConfTimer();
}

void RecordSettingsPage::checkBoxStateChanged(int state)
{
    if (!_loaded || !sender())
        return;
    const QString name = sender()->objectName();
    const int on = state != 0 ? 1 : 0;
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    for (const RecordSwitch &s : kRecordSwitches) {
        if (name != QLatin1String(s.box))
            continue;
        const QVariant value = s.numeric ? QVariant(on) : QVariant(on != 0);
        (void)ZeMeetingRoomSettings::apply(&_copy, QLatin1String(s.key), value);
        update->record(this, QLatin1String(s.key), value);
        // Each terminal's audio alone, or each terminal whole: not both.
        QCheckBox *other = nullptr;
        if (on && name == QLatin1String("box_separateRecordAudio"))
            other = _ui->box_allowSeparateRecord;
        else if (on && name == QLatin1String("box_allowSeparateRecord"))
            other = _ui->box_separateRecordAudio;
        if (other) {
            const QString otherKey = other == _ui->box_allowSeparateRecord ? QStringLiteral("allowSeparateRecord")
                                                                          : QStringLiteral("separateRecordAudio");
            update->record(this, otherKey, 0);
            (void)ZeMeetingRoomSettings::apply(&_copy, otherKey, 0);
            if (other->isChecked())
                other->setChecked(false);
        }
        createUpdateConfTimer();
        return;
    }
}

void RecordSettingsPage::updateConfConfigResult(int code)
{
    if (code == 0 || !isVisible())
        return; // a success is in the bridge's record already; a hidden page loads anew when shown
    ZeToast::instance()->show(window(), ErrorCodeHelper::instance()->apiResponseDescription(code), ZeToast::Info);
    // The boxes return to what the service holds, and changes made since go with the refusal.
    MeetingRoomConfigUpdate::instance()->drop(this);
    _copy = OrvaSdkAdaptor::getInstance()->meetingRoomConfig();
    reloadUI();
}

void RecordSettingsPage::createUpdateConfTimer()
{
    MeetingRoomConfigUpdate::instance()->schedule(this, [this] { updateConfConfig(); });
}

void RecordSettingsPage::updateConfConfig()
{
    MeetingRoomConfigUpdate::instance()->send(this, recordUtf8(_copy.roomId));
}

void RecordSettingsPage::_tipEnter()
{
    QPushButton *button = _ui->onlyAudiotipsBtn;
    button->setIcon(QIcon(QStringLiteral(":/res/SettingsPage/iwaitcomment.png")));
    if (!_bubble)
        _bubble = new ZeBubbleWidget(QString(), this, ZeBubbleWidget::BottomCentred);
    _bubble->setText(tr("开启仅音频录制后，会中开启录制，仅录制会议音频，不录制视频画面"));
    _bubble->show();
    const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
    _bubble->move(topLeft.x() + button->width() / 2 - _bubble->width() / 2, topLeft.y() - _bubble->height());
}

void RecordSettingsPage::_tipLeave()
{
    if (_bubble)
        _bubble->hide();
    _ui->onlyAudiotipsBtn->setIcon(QIcon(QStringLiteral(":/res/SettingsPage/waitcomment.png")));
}

bool RecordSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *box = qobject_cast<QComboBox *>(watched);
        if (box && !box->hasFocus())
            return true;
    }
    return BasePagerWidget::eventFilter(watched, event);
}

void RecordSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    BasePagerWidget::changeEvent(event);
}

#include "moc_RecordSettingsPage.cpp"
