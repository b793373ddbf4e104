#pragma once

#include <QCoreApplication>

class QLabel;
class QPushButton;
class QStackedWidget;
class QCheckBox;
class QWidget;
class ZeComboBox;

/// The manual media page's form, built in code with the designer's object names and texts
/// (translation context "MediaManualSettingPage").
class Ui_MediaManualSettingPage
{
    Q_DECLARE_TR_FUNCTIONS(MediaManualSettingPage)

public:
    void setupUi(QWidget *MediaManualSettingPage);
    void retranslateUi(QWidget *MediaManualSettingPage);

    QPushButton *bt_AudioManual_back = nullptr;
    QWidget *line = nullptr;
    QLabel *label_AudioManual_notice = nullptr;
    QLabel *label_AudioManual_notice_2 = nullptr;
    QLabel *label_AudioManual_notice_click = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_Audio = nullptr;
    QWidget *widget_3 = nullptr;
    QLabel *label_AudioManual_notice_3 = nullptr;
    ZeComboBox *comboBox_AudioManual_useOsHandle = nullptr;
    QLabel *label_AudioManual_notice_4 = nullptr;
    ZeComboBox *comboBox_AudioManual_cleanReplyVoice = nullptr;
    QLabel *label_5 = nullptr;
    ZeComboBox *comboBox_AudioManual_backgroundNoise = nullptr;
    QWidget *widget_13 = nullptr;
    QCheckBox *cb_enhanceVoice = nullptr;
    QPushButton *pb_enhanceVoiceInfo = nullptr;
    QLabel *lb_enhanceVoice = nullptr;
    QWidget *page_Video = nullptr;
    QLabel *label = nullptr;
    ZeComboBox *comboBox_VideoManual_encodeSpeed = nullptr;
    QLabel *label_2 = nullptr;
    ZeComboBox *comboBox_VideoManual_decodeSpeed = nullptr;
    QLabel *label_3 = nullptr;
    ZeComboBox *comboBox_VideoManual_capture = nullptr;
    QLabel *label_4 = nullptr;
    ZeComboBox *comboBox_VideoManual_render = nullptr;
    QWidget *widget_hints = nullptr;
    QLabel *label_rebot = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_rebot_2 = nullptr;
    QLabel *label_8 = nullptr;
};
