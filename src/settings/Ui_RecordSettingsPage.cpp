#include "Ui_RecordSettingsPage.h"

#include "ZeComboBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox *recordBox(QWidget *parent, const char *name, const QFont &font)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(font);
    return box;
}

} // namespace

void Ui_RecordSettingsPage::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("RecordSettingsPage"));
    page->resize(792, 666);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    trueWidget = new QWidget(page);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    pageLayout->addWidget(trueWidget);
    auto *layout = new QVBoxLayout(trueWidget);
    layout->setSpacing(20);
    layout->setContentsMargins(14, 14, 38, 0);

    // The local-recording section: the folder belongs to the local recording manager.
    widget_localRecord = new QWidget(trueWidget);
    widget_localRecord->setObjectName(QStringLiteral("widget_localRecord"));
    auto *localLayout = new QVBoxLayout(widget_localRecord);
    localLayout->setContentsMargins(0, 0, 0, 0);
    label_localRecord = new QLabel(widget_localRecord);
    label_localRecord->setObjectName(QStringLiteral("label_localRecord"));
    localLayout->addWidget(label_localRecord);
    layout->addWidget(widget_localRecord);

    QFont twelve = page->font();
    twelve.setPointSize(12);
    widget_cloudRecord = new QWidget(trueWidget);
    widget_cloudRecord->setObjectName(QStringLiteral("widget_cloudRecord"));
    widget_cloudRecord->setMaximumHeight(336);
    auto *cloud = new QVBoxLayout(widget_cloudRecord);
    cloud->setSpacing(8);
    cloud->setContentsMargins(0, 0, 0, 0);
    label_cloudRecord = new QLabel(widget_cloudRecord);
    label_cloudRecord->setObjectName(QStringLiteral("label_cloudRecord"));
    label_cloudRecord->setFont(twelve);
    cloud->addWidget(label_cloudRecord);

    recordResWidget = new QWidget(widget_cloudRecord);
    recordResWidget->setObjectName(QStringLiteral("recordResWidget"));
    auto *resRow = new QHBoxLayout(recordResWidget);
    resRow->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(recordResWidget);
    label->setObjectName(QStringLiteral("label"));
    cbBox_recordresolutions = new ZeComboBox(recordResWidget);
    cbBox_recordresolutions->setObjectName(QStringLiteral("cbBox_recordresolutions"));
    cbBox_recordresolutions->setMinimumWidth(80);
    cbBox_recordresolutions->setFixedHeight(28);
    resRow->addWidget(label);
    resRow->addWidget(cbBox_recordresolutions);
    resRow->addStretch(1);
    cloud->addWidget(recordResWidget);

    box_onlyMainImage = recordBox(widget_cloudRecord, "box_onlyMainImage", twelve);
    box_addDeviceName = recordBox(widget_cloudRecord, "box_addDeviceName", twelve);
    box_addDeviceName->setMinimumHeight(28);
    box_multipleRecord = recordBox(widget_cloudRecord, "box_multipleRecord", twelve);
    box_separateRecordAudio = recordBox(widget_cloudRecord, "box_separateRecordAudio", twelve);
    box_allowSeparateRecord = recordBox(widget_cloudRecord, "box_allowSeparateRecord", twelve);
    box_forceRecord = recordBox(widget_cloudRecord, "box_forceRecord", twelve);
    box_transcription = recordBox(widget_cloudRecord, "box_transcription", twelve);
    for (QCheckBox *box : {box_onlyMainImage, box_addDeviceName, box_multipleRecord, box_separateRecordAudio,
                           box_allowSeparateRecord, box_forceRecord, box_transcription})
        cloud->addWidget(box);
    auto *audioRow = new QWidget(widget_cloudRecord);
    audioRow->setObjectName(QStringLiteral("audioRecordRow"));
    auto *audioLayout = new QHBoxLayout(audioRow);
    audioLayout->setContentsMargins(0, 0, 0, 0);
    audioLayout->setSpacing(2);
    box_onlyAudioRecord = recordBox(audioRow, "box_onlyAudioRecord", twelve);
    onlyAudiotipsBtn = new QPushButton(audioRow);
    onlyAudiotipsBtn->setObjectName(QStringLiteral("onlyAudiotipsBtn"));
    onlyAudiotipsBtn->setFixedSize(20, 20);
    onlyAudiotipsBtn->setFocusPolicy(Qt::NoFocus);
    onlyAudiotipsBtn->setIcon(QIcon(QStringLiteral(":/res/SettingsPage/waitcomment.png")));
    onlyAudiotipsBtn->setIconSize(QSize(12, 12));
    audioLayout->addWidget(box_onlyAudioRecord);
    audioLayout->addWidget(onlyAudiotipsBtn);
    audioLayout->addStretch(1);
    cloud->addWidget(audioRow);
    layout->addWidget(widget_cloudRecord);
    layout->addStretch(1);
    retranslateUi(page);
}

void Ui_RecordSettingsPage::retranslateUi(QWidget *)
{
    label_localRecord->setText(tr("本地录制"));
    label_cloudRecord->setText(tr("云端录制"));
    label->setText(tr("录制分辨率："));
    box_onlyMainImage->setText(tr("只录制主会场或发言者画面"));
    box_addDeviceName->setText(tr("录制视频中叠加终端名称"));
    box_multipleRecord->setText(tr("允许多路录制"));
    box_separateRecordAudio->setText(tr("所有入会终端声音单独录制"));
    box_allowSeparateRecord->setText(tr("所有入会终端单独录制"));
    box_forceRecord->setText(tr("强制录制"));
    box_transcription->setText(tr("录制自动生成会议纪要"));
    box_onlyAudioRecord->setText(tr("仅音频录制"));
}
