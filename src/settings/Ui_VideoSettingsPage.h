#pragma once

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;
class ZeComboBox;
class ZeSlider;

/// The video page's form, built in code with the designer's object names and texts (translation
/// context "VideoSettingsPage").
class Ui_VideoSettingsPage
{
    Q_DECLARE_TR_FUNCTIONS(VideoSettingsPage)

public:
    void setupUi(QWidget *VideoSettingsPage);
    void retranslateUi(QWidget *VideoSettingsPage);

    QWidget *frame_gl = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QLabel *label_9 = nullptr;
    ZeComboBox *cb_camera = nullptr;
    QCheckBox *check_camera_mirror = nullptr;
    QWidget *widget_denoise = nullptr;
    QCheckBox *check_videodenoising = nullptr;
    QPushButton *pb_denoiseInfo = nullptr;
    QWidget *widget_lightAdjust = nullptr;
    QCheckBox *check_lightadjust = nullptr;
    QPushButton *pb_lightAdjustInfo = nullptr;
    QComboBox *cb_lightAdjust = nullptr;
    QLabel *lb_dark = nullptr;
    ZeSlider *slider_lightAdjust = nullptr;
    QLabel *lb_light = nullptr;
    QWidget *widget_3 = nullptr;
    QLabel *label_noVideo = nullptr;
    QLabel *label_troubleshoot = nullptr;
    QLabel *label_mediaManual = nullptr;
    QLabel *label_meeting = nullptr;
    QCheckBox *checkBox_video = nullptr;
};
