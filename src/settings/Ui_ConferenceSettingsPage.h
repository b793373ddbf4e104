#pragma once

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class ZeComboBox;

/// The cloud meeting room page's form, built in code with the designer's object names and texts
/// (translation context "ConferenceSettingsPage").
class Ui_ConferenceSettingsPage
{
    Q_DECLARE_TR_FUNCTIONS(ConferenceSettingsPage)

public:
    void setupUi(QWidget *ConferenceSettingsPage);
    void retranslateUi(QWidget *ConferenceSettingsPage);

    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QVBoxLayout *contentLayout = nullptr;
    QLabel *label = nullptr;
    QLineEdit *le_name = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *lb_meetingNum = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *lb_allowMaxContentNum = nullptr;
    QPushButton *bt_ContentUpdate = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *lb_meetingPWWarning = nullptr;
    QLineEdit *le_meetingPW = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *lb_controlPWWarning = nullptr;
    QLineEdit *le_controlPW = nullptr;
    QLabel *label_8 = nullptr;
    ZeComboBox *cbb_autoMute = nullptr;
    QLabel *label_9 = nullptr;
    ZeComboBox *cbb_allowCallScope = nullptr;
    QLabel *label_10 = nullptr;
    QCheckBox *box_tra = nullptr;
    QCheckBox *box_enableWaitingRoom = nullptr;
    QPushButton *waitcomment_btn = nullptr;
    QLabel *label_15 = nullptr;
    QCheckBox *box_allowEnterBeforePresenter = nullptr;
    QLabel *label_16 = nullptr;
    QCheckBox *cb_forceOnCamera = nullptr;
    QWidget *widget_4 = nullptr;
    QCheckBox *box_onlyOwnerInvite = nullptr;
    QPushButton *onlyOwnerInvite_tips_btn = nullptr;
    QCheckBox *box_inoutReminder = nullptr;
    QCheckBox *box_displayConfNo = nullptr;
    QCheckBox *box_onlyScheduledCall = nullptr;
    QPushButton *onlyScheduleCall_tips_btn = nullptr;
    QWidget *record_widget = nullptr;
    QLabel *label_11 = nullptr;
    QCheckBox *box_hrRecord = nullptr;
    QCheckBox *box_onlyMainImage = nullptr;
    QCheckBox *box_addDeviceName = nullptr;
    QCheckBox *box_multipleRecord = nullptr;
    QCheckBox *box_separateRecordAudio = nullptr;
    QCheckBox *box_allowSeparateRecord = nullptr;
    QCheckBox *box_forceRecord = nullptr;
    QCheckBox *box_transcription = nullptr;
    QLabel *label_12 = nullptr;
    QLabel *label_14 = nullptr;
    QRadioButton *rb_encryptAuto = nullptr;
    QRadioButton *rb_encryptAES256 = nullptr;
    QRadioButton *rb_encryptSM4 = nullptr;
    QWidget *widget_Advance = nullptr;
    QLabel *label_3 = nullptr;
    QCheckBox *box_translate = nullptr;
    QLabel *label_13 = nullptr;
    QCheckBox *box_watermark = nullptr;
    QCheckBox *box_invisibleWatermark = nullptr;
    QLabel *lb_share = nullptr;
    QWidget *widget_content_live = nullptr;
    QCheckBox *box_content_live = nullptr;
    QPushButton *bt_content_on_hold_comment = nullptr;
    QCheckBox *box_content_on_hold = nullptr;
};
