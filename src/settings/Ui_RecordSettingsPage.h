#pragma once

#include <QCoreApplication>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class ZeComboBox;

/// The recording page's form, built in code with the designer's object names and texts
/// (translation context "RecordSettingsPage").
class Ui_RecordSettingsPage
{
    Q_DECLARE_TR_FUNCTIONS(RecordSettingsPage)

public:
    void setupUi(QWidget *RecordSettingsPage);
    void retranslateUi(QWidget *RecordSettingsPage);

    QWidget *trueWidget = nullptr;
    QWidget *widget_localRecord = nullptr;
    QLabel *label_localRecord = nullptr;
    QWidget *widget_cloudRecord = nullptr;
    QLabel *label_cloudRecord = nullptr;
    QWidget *recordResWidget = nullptr;
    QLabel *label = nullptr;
    ZeComboBox *cbBox_recordresolutions = nullptr;
    QCheckBox *box_onlyMainImage = nullptr;
    QCheckBox *box_addDeviceName = nullptr;
    QCheckBox *box_multipleRecord = nullptr;
    QCheckBox *box_separateRecordAudio = nullptr;
    QCheckBox *box_allowSeparateRecord = nullptr;
    QCheckBox *box_forceRecord = nullptr;
    QCheckBox *box_transcription = nullptr;
    QCheckBox *box_onlyAudioRecord = nullptr;
    QPushButton *onlyAudiotipsBtn = nullptr;
};
