#include "Ui_ConferenceSettingsPage.h"

#include "ZeComboBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

template <class T>
T *roomMake(QWidget *parent, const char *name)
{
    T *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QPushButton *roomTipButton(QWidget *parent, const char *name)
{
    auto *b = roomMake<QPushButton>(parent, name);
    b->setFixedSize(20, 20);
    b->setIcon(QIcon(QStringLiteral(":/res/SettingsPage/waitcomment.png")));
    b->setIconSize(QSize(12, 12));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A row of widgets with a stretch at the end.
QWidget *roomRow(QWidget *parent, const char *name, std::initializer_list<QWidget *> items, int spacing = 8)
{
    auto *row = roomMake<QWidget>(parent, name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *w : items) {
        w->setParent(row);
        layout->addWidget(w);
    }
    layout->addStretch(1);
    return row;
}

QLabel *roomTitle(QWidget *parent, const char *name)
{
    auto *l = roomMake<QLabel>(parent, name);
    l->setWhatsThis(QStringLiteral("style_title"));
    return l;
}

} // namespace

void Ui_ConferenceSettingsPage::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("ConferenceSettingsPage"));
    page->resize(800, 1560);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = roomMake<QScrollArea>(page, "scrollArea");
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollAreaWidgetContents = roomMake<QWidget>(nullptr, "scrollAreaWidgetContents");
    QWidget *c = scrollAreaWidgetContents;
    // In the scroll area before its widgets are made: the area shows what it is given, which
    // polishes it at once; made after, the widgets are styled when the page is first shown.
    scrollArea->setWidget(c);
    contentLayout = new QVBoxLayout(c);
    contentLayout->setContentsMargins(14, 14, 38, 20);
    contentLayout->setSpacing(10);

    // name, number, capacity
    label = roomMake<QLabel>(c, "label");
    le_name = roomMake<QLineEdit>(c, "le_name");
    le_name->setFixedHeight(32);
    label_2 = roomMake<QLabel>(c, "label_2");
    lb_meetingNum = roomMake<QLabel>(c, "lb_meetingNum");
    lb_meetingNum->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_4 = roomMake<QLabel>(c, "label_4");
    lb_allowMaxContentNum = roomMake<QLabel>(c, "lb_allowMaxContentNum");
    bt_ContentUpdate = roomMake<QPushButton>(c, "bt_ContentUpdate");
    bt_ContentUpdate->setFixedHeight(24);
    bt_ContentUpdate->setCursor(Qt::PointingHandCursor);
    for (QLabel *l : {label, label_2, label_4})
        l->setWhatsThis(QStringLiteral("style_label"));
    contentLayout->addWidget(label);
    contentLayout->addWidget(le_name);
    contentLayout->addWidget(roomRow(c, "numberRow", {label_2, lb_meetingNum}));
    contentLayout->addWidget(roomRow(c, "capacityRow", {label_4, lb_allowMaxContentNum, bt_ContentUpdate}));

    // passwords: a title row with its warning, then the field
    label_6 = roomMake<QLabel>(c, "label_6");
    lb_meetingPWWarning = roomMake<QLabel>(c, "lb_meetingPWWarning");
    le_meetingPW = roomMake<QLineEdit>(c, "le_meetingPW");
    le_meetingPW->setFixedHeight(32);
    label_7 = roomMake<QLabel>(c, "label_7");
    lb_controlPWWarning = roomMake<QLabel>(c, "lb_controlPWWarning");
    le_controlPW = roomMake<QLineEdit>(c, "le_controlPW");
    le_controlPW->setFixedHeight(32);
    label_6->setWhatsThis(QStringLiteral("style_label"));
    label_7->setWhatsThis(QStringLiteral("style_label"));
    contentLayout->addWidget(roomRow(c, "meetingPWRow", {label_6, lb_meetingPWWarning}));
    contentLayout->addWidget(le_meetingPW);
    contentLayout->addWidget(roomRow(c, "controlPWRow", {label_7, lb_controlPWWarning}));
    contentLayout->addWidget(le_controlPW);

    // mute mode and call-in scope
    label_8 = roomMake<QLabel>(c, "label_8");
    cbb_autoMute = roomMake<ZeComboBox>(c, "cbb_autoMute");
    cbb_autoMute->setFixedHeight(32);
    label_9 = roomMake<QLabel>(c, "label_9");
    cbb_allowCallScope = roomMake<ZeComboBox>(c, "cbb_allowCallScope");
    cbb_allowCallScope->setFixedHeight(32);
    label_8->setWhatsThis(QStringLiteral("style_label"));
    label_9->setWhatsThis(QStringLiteral("style_label"));
    for (QWidget *w : std::initializer_list<QWidget *>{label_8, cbb_autoMute, label_9, cbb_allowCallScope})
        contentLayout->addWidget(w);

    // the call section
    label_10 = roomTitle(c, "label_10");
    box_tra = roomMake<QCheckBox>(c, "box_tra");
    box_enableWaitingRoom = roomMake<QCheckBox>(c, "box_enableWaitingRoom");
    waitcomment_btn = roomTipButton(c, "waitcomment_btn");
    label_15 = roomMake<QLabel>(c, "label_15");
    box_allowEnterBeforePresenter = roomMake<QCheckBox>(c, "box_allowEnterBeforePresenter");
    label_16 = roomMake<QLabel>(c, "label_16");
    cb_forceOnCamera = roomMake<QCheckBox>(c, "cb_forceOnCamera");
    box_onlyOwnerInvite = roomMake<QCheckBox>(c, "box_onlyOwnerInvite");
    onlyOwnerInvite_tips_btn = roomTipButton(c, "onlyOwnerInvite_tips_btn");
    box_inoutReminder = roomMake<QCheckBox>(c, "box_inoutReminder");
    box_displayConfNo = roomMake<QCheckBox>(c, "box_displayConfNo");
    box_onlyScheduledCall = roomMake<QCheckBox>(c, "box_onlyScheduledCall");
    onlyScheduleCall_tips_btn = roomTipButton(c, "onlyScheduleCall_tips_btn");
    label_15->setWhatsThis(QStringLiteral("style_note"));
    label_16->setWhatsThis(QStringLiteral("style_note"));
    contentLayout->addWidget(label_10);
    contentLayout->addWidget(box_tra);
    contentLayout->addWidget(roomRow(c, "waitingRoomRow", {box_enableWaitingRoom, waitcomment_btn}, 2));
    contentLayout->addWidget(label_15);
    contentLayout->addWidget(box_allowEnterBeforePresenter);
    contentLayout->addWidget(label_16);
    contentLayout->addWidget(cb_forceOnCamera);
    widget_4 = roomRow(c, "widget_4", {box_onlyOwnerInvite, onlyOwnerInvite_tips_btn}, 2);
    contentLayout->addWidget(widget_4);
    contentLayout->addWidget(box_inoutReminder);
    contentLayout->addWidget(box_displayConfNo);
    contentLayout->addWidget(roomRow(c, "scheduledCallRow", {box_onlyScheduledCall, onlyScheduleCall_tips_btn}, 2));

    // the recording group, which this page never shows
    record_widget = roomMake<QWidget>(c, "record_widget");
    auto *recordLayout = new QVBoxLayout(record_widget);
    recordLayout->setContentsMargins(0, 0, 0, 0);
    label_11 = roomTitle(record_widget, "label_11");
    recordLayout->addWidget(label_11);
    for (QCheckBox **box : {&box_hrRecord, &box_onlyMainImage, &box_addDeviceName, &box_multipleRecord,
                            &box_separateRecordAudio, &box_allowSeparateRecord, &box_forceRecord, &box_transcription}) {
        *box = new QCheckBox(record_widget);
        recordLayout->addWidget(*box);
    }
    box_hrRecord->setObjectName(QStringLiteral("box_hrRecord"));
    box_onlyMainImage->setObjectName(QStringLiteral("box_onlyMainImage"));
    box_addDeviceName->setObjectName(QStringLiteral("box_addDeviceName"));
    box_multipleRecord->setObjectName(QStringLiteral("box_multipleRecord"));
    box_separateRecordAudio->setObjectName(QStringLiteral("box_separateRecordAudio"));
    box_allowSeparateRecord->setObjectName(QStringLiteral("box_allowSeparateRecord"));
    box_forceRecord->setObjectName(QStringLiteral("box_forceRecord"));
    box_transcription->setObjectName(QStringLiteral("box_transcription"));
    contentLayout->addWidget(record_widget);

    // security: media encryption
    label_12 = roomTitle(c, "label_12");
    label_14 = roomMake<QLabel>(c, "label_14");
    auto *encryptRow = roomMake<QWidget>(c, "encryptRow");
    auto *encryptLayout = new QHBoxLayout(encryptRow);
    encryptLayout->setContentsMargins(0, 0, 0, 0);
    encryptLayout->setSpacing(24);
    label_14->setParent(encryptRow);
    encryptLayout->addWidget(label_14);
    rb_encryptAuto = roomMake<QRadioButton>(encryptRow, "rb_encryptAuto");
    rb_encryptAES256 = roomMake<QRadioButton>(encryptRow, "rb_encryptAES256");
    rb_encryptSM4 = roomMake<QRadioButton>(encryptRow, "rb_encryptSM4");
    for (QRadioButton *b : {rb_encryptAuto, rb_encryptAES256, rb_encryptSM4})
        encryptLayout->addWidget(b);
    encryptLayout->addStretch(1);
    contentLayout->addWidget(label_12);
    contentLayout->addWidget(encryptRow);

    // advanced: interpretation
    widget_Advance = roomMake<QWidget>(c, "widget_Advance");
    auto *advanceLayout = new QVBoxLayout(widget_Advance);
    advanceLayout->setContentsMargins(0, 0, 0, 0);
    label_3 = roomTitle(widget_Advance, "label_3");
    box_translate = roomMake<QCheckBox>(widget_Advance, "box_translate");
    advanceLayout->addWidget(label_3);
    advanceLayout->addWidget(box_translate);
    contentLayout->addWidget(widget_Advance);

    // watermark
    label_13 = roomTitle(c, "label_13");
    box_watermark = roomMake<QCheckBox>(c, "box_watermark");
    box_invisibleWatermark = roomMake<QCheckBox>(c, "box_invisibleWatermark");
    contentLayout->addWidget(label_13);
    contentLayout->addWidget(box_watermark);
    contentLayout->addWidget(box_invisibleWatermark);

    // sharing several contents at once
    lb_share = roomTitle(c, "lb_share");
    box_content_live = roomMake<QCheckBox>(c, "box_content_live");
    bt_content_on_hold_comment = roomTipButton(c, "bt_content_on_hold_comment");
    widget_content_live = roomRow(c, "widget_content_live", {box_content_live, bt_content_on_hold_comment}, 2);
    box_content_on_hold = roomMake<QCheckBox>(c, "box_content_on_hold");
    contentLayout->addWidget(lb_share);
    contentLayout->addWidget(widget_content_live);
    contentLayout->addWidget(box_content_on_hold);
    contentLayout->addStretch(1);

    pageLayout->addWidget(scrollArea);
    retranslateUi(page);
}

void Ui_ConferenceSettingsPage::retranslateUi(QWidget *)
{
    label->setText(tr("名称"));
    label_2->setText(tr("会议号"));
    label_4->setText(tr("容量"));
    bt_ContentUpdate->setText(tr("立即升级"));
    label_6->setText(tr("入会密码"));
    lb_meetingPWWarning->setText(tr("仅支持6位数字的密码"));
    le_meetingPW->setPlaceholderText(tr("6位数字（为保证会议安全，请设置入会密码）"));
    label_7->setText(tr("主持密码"));
    lb_controlPWWarning->setText(tr("仅支持6位数字的密码"));
    le_controlPW->setPlaceholderText(tr("6位数字（必填）"));
    label_8->setText(tr("入会静音模式"));
    label_9->setText(tr("允许呼入"));
    label_10->setText(tr("通话"));
    box_tra->setText(tr("通话字幕"));
    box_enableWaitingRoom->setText(tr("开启等候室"));
    label_15->setText(tr("您在此处的更改将应用于该会议号所有已预约的会议"));
    box_allowEnterBeforePresenter->setText(tr("允许在主持人入会前加入"));
    label_16->setText(tr("您在此处的更改将应用于该会议号所有已预约的会议"));
    cb_forceOnCamera->setText(tr("参会者入会时必须开启摄像头"));
    box_onlyOwnerInvite->setText(tr("仅主持人可发起会议邀请"));
    box_inoutReminder->setText(tr("显示参会者入会和退会动态"));
    box_displayConfNo->setText(tr("显示会议号"));
    box_onlyScheduledCall->setText(tr("仅允许预约呼叫"));
    label_11->setText(tr("录制设置"));
    box_hrRecord->setText(tr("超高清录制（1080P）"));
    box_onlyMainImage->setText(tr("只录制主会场或发言者画面"));
    box_addDeviceName->setText(tr("录制视频中叠加终端名称"));
    box_multipleRecord->setText(tr("允许多路录制"));
    box_separateRecordAudio->setText(tr("所有入会终端声音单独录制"));
    box_allowSeparateRecord->setText(tr("所有入会终端单独录制"));
    box_forceRecord->setText(tr("强制录制"));
    box_transcription->setText(tr("自动生成会议纪要"));
    label_12->setText(tr("安全设置"));
    label_14->setText(tr("媒体加密"));
    rb_encryptAuto->setText(tr("自适应"));
    rb_encryptAES256->setText(QStringLiteral("AES 256"));
    rb_encryptSM4->setText(QStringLiteral("SM4"));
    label_3->setText(tr("高级设置"));
    box_translate->setText(tr("同声传译"));
    label_13->setText(tr("会议水印设置"));
    box_watermark->setText(tr("开启明水印"));
    box_invisibleWatermark->setText(tr("会议中的画面嵌入隐形水印"));
    lb_share->setText(tr("内容共享"));
    box_content_live->setText(tr("会议允许多路内容共享"));
    box_content_on_hold->setText(tr("需要管理员广播才能收看内容共享"));
}
