#include "Ui_MediaManualSettingPage.h"

#include "ZeComboBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

template <class T>
T *manualMake(QWidget *parent, const char *name)
{
    T *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// An option of the audio panel: its label above its combo box.
void manualAudioOption(QVBoxLayout *layout, QLabel *label, ZeComboBox *box)
{
    auto *block = new QVBoxLayout;
    block->setSpacing(7);
    block->setContentsMargins(0, 10, 0, 0);
    block->addWidget(label);
    block->addWidget(box);
    layout->addLayout(block);
}

} // namespace

void Ui_MediaManualSettingPage::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("MediaManualSettingPage"));
    page->resize(792, 666);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(11, 0, 38, 9);
    layout->setSpacing(8);

    auto *top = new QHBoxLayout;
    bt_AudioManual_back = manualMake<QPushButton>(page, "bt_AudioManual_back");
    bt_AudioManual_back->setIcon(QIcon(QStringLiteral(":/res/login/icon-back@2x.png")));
    bt_AudioManual_back->setIconSize(QSize(16, 16));
    bt_AudioManual_back->setStyleSheet(QStringLiteral("text-align : left;"));
    bt_AudioManual_back->setFixedHeight(36);
    bt_AudioManual_back->setCursor(Qt::PointingHandCursor);
    top->addWidget(bt_AudioManual_back);
    top->addStretch(1);
    layout->addLayout(top);
    auto *rule = manualMake<QFrame>(page, "line");
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: rgb(235, 235, 235);"));
    line = rule;
    layout->addWidget(line);

    label_AudioManual_notice = manualMake<QLabel>(page, "label_AudioManual_notice");
    label_AudioManual_notice->setWordWrap(true);
    layout->addWidget(label_AudioManual_notice);
    auto *noticeRow = new QHBoxLayout;
    noticeRow->setSpacing(0);
    label_AudioManual_notice_2 = manualMake<QLabel>(page, "label_AudioManual_notice_2");
    label_AudioManual_notice_click = manualMake<QLabel>(page, "label_AudioManual_notice_click");
    label_AudioManual_notice_click->setCursor(Qt::PointingHandCursor);
    noticeRow->addWidget(label_AudioManual_notice_2);
    noticeRow->addWidget(label_AudioManual_notice_click);
    noticeRow->addStretch(1);
    layout->addLayout(noticeRow);

    stackedWidget = manualMake<QStackedWidget>(page, "stackedWidget");
    page_Audio = manualMake<QWidget>(nullptr, "page_Audio");
    auto *audio = new QVBoxLayout(page_Audio);
    audio->setContentsMargins(0, 0, 0, 0);
    widget_3 = manualMake<QWidget>(page_Audio, "widget_3");
    auto *osRow = new QVBoxLayout(widget_3);
    osRow->setContentsMargins(0, 0, 0, 0);
    comboBox_AudioManual_useOsHandle = manualMake<ZeComboBox>(widget_3, "comboBox_AudioManual_useOsHandle");
    osRow->addWidget(comboBox_AudioManual_useOsHandle);
    label_AudioManual_notice_3 = manualMake<QLabel>(page_Audio, "label_AudioManual_notice_3");
    audio->addWidget(label_AudioManual_notice_3);
    audio->addWidget(widget_3);
    label_AudioManual_notice_4 = manualMake<QLabel>(page_Audio, "label_AudioManual_notice_4");
    label_AudioManual_notice_4->setFixedHeight(20);
    comboBox_AudioManual_cleanReplyVoice = manualMake<ZeComboBox>(page_Audio, "comboBox_AudioManual_cleanReplyVoice");
    manualAudioOption(audio, label_AudioManual_notice_4, comboBox_AudioManual_cleanReplyVoice);
    label_5 = manualMake<QLabel>(page_Audio, "label_5");
    comboBox_AudioManual_backgroundNoise = manualMake<ZeComboBox>(page_Audio, "comboBox_AudioManual_backgroundNoise");
    manualAudioOption(audio, label_5, comboBox_AudioManual_backgroundNoise);
    widget_13 = manualMake<QWidget>(page_Audio, "widget_13");
    auto *enhance = new QHBoxLayout(widget_13);
    enhance->setContentsMargins(0, 10, 0, 0);
    cb_enhanceVoice = manualMake<QCheckBox>(widget_13, "cb_enhanceVoice");
    pb_enhanceVoiceInfo = manualMake<QPushButton>(widget_13, "pb_enhanceVoiceInfo");
    pb_enhanceVoiceInfo->setIcon(QIcon(QStringLiteral(":/res/SettingsPage/waitcomment.png")));
    pb_enhanceVoiceInfo->setIconSize(QSize(12, 12));
    lb_enhanceVoice = manualMake<QLabel>(widget_13, "lb_enhanceVoice");
    enhance->addWidget(cb_enhanceVoice);
    enhance->addWidget(pb_enhanceVoiceInfo);
    enhance->addWidget(lb_enhanceVoice);
    enhance->addStretch(1);
    audio->addWidget(widget_13);
    audio->addStretch(1);
    for (ZeComboBox *box : {comboBox_AudioManual_useOsHandle, comboBox_AudioManual_cleanReplyVoice,
                            comboBox_AudioManual_backgroundNoise})
        box->setFixedSize(526, 32);
    stackedWidget->addWidget(page_Audio);

    page_Video = manualMake<QWidget>(nullptr, "page_Video");
    auto *grid = new QGridLayout(page_Video);
    grid->setContentsMargins(0, 10, 0, 0);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(7);
    label = manualMake<QLabel>(page_Video, "label");
    comboBox_VideoManual_encodeSpeed = manualMake<ZeComboBox>(page_Video, "comboBox_VideoManual_encodeSpeed");
    label_2 = manualMake<QLabel>(page_Video, "label_2");
    comboBox_VideoManual_decodeSpeed = manualMake<ZeComboBox>(page_Video, "comboBox_VideoManual_decodeSpeed");
    label_3 = manualMake<QLabel>(page_Video, "label_3");
    comboBox_VideoManual_capture = manualMake<ZeComboBox>(page_Video, "comboBox_VideoManual_capture");
    label_4 = manualMake<QLabel>(page_Video, "label_4");
    comboBox_VideoManual_render = manualMake<ZeComboBox>(page_Video, "comboBox_VideoManual_render");
    grid->addWidget(label, 0, 0);
    grid->addWidget(comboBox_VideoManual_encodeSpeed, 1, 0);
    grid->addWidget(label_2, 0, 1);
    grid->addWidget(comboBox_VideoManual_decodeSpeed, 1, 1);
    grid->addWidget(label_3, 2, 0);
    grid->addWidget(comboBox_VideoManual_capture, 3, 0);
    grid->addWidget(label_4, 2, 1);
    grid->addWidget(comboBox_VideoManual_render, 3, 1);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);
    for (ZeComboBox *box : {comboBox_VideoManual_encodeSpeed, comboBox_VideoManual_decodeSpeed,
                            comboBox_VideoManual_capture, comboBox_VideoManual_render})
        box->setFixedSize(302, 32);
    stackedWidget->addWidget(page_Video);
    layout->addWidget(stackedWidget);

    // The restart hints, each under its column of the video panel.
    widget_hints = manualMake<QWidget>(page, "widget_hints");
    widget_hints->setFixedHeight(20);
    auto *hints = new QHBoxLayout(widget_hints);
    hints->setContentsMargins(0, 0, 0, 0);
    hints->setSpacing(0);
    label_rebot = manualMake<QLabel>(widget_hints, "label_rebot");
    label_6 = manualMake<QLabel>(widget_hints, "label_6");
    label_rebot_2 = manualMake<QLabel>(widget_hints, "label_rebot_2");
    label_8 = manualMake<QLabel>(widget_hints, "label_8");
    for (QLabel *link : {label_rebot, label_rebot_2})
        link->setCursor(Qt::PointingHandCursor);
    auto *left = new QHBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(label_rebot);
    left->addWidget(label_6);
    left->addStretch(1);
    auto *right = new QHBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(label_rebot_2);
    right->addWidget(label_8);
    right->addStretch(1);
    auto *leftBox = new QWidget(widget_hints);
    leftBox->setFixedWidth(326);
    leftBox->setLayout(left);
    auto *rightBox = new QWidget(widget_hints);
    rightBox->setLayout(right);
    hints->addWidget(leftBox);
    hints->addWidget(rightBox, 1);
    layout->addWidget(widget_hints);
    layout->addStretch(1);
    retranslateUi(page);
}

void Ui_MediaManualSettingPage::retranslateUi(QWidget *)
{
    bt_AudioManual_back->setText(tr("返回"));
    label_AudioManual_notice_click->setText(tr("恢复默认配置"));
    label_AudioManual_notice_3->setText(tr("使用操作系统进行音频处理"));
    label_AudioManual_notice_4->setText(tr("回声消除"));
    label_5->setText(tr("背景噪音抑制"));
    cb_enhanceVoice->setText(tr("增强您的声音"));
    label->setText(tr("视频编码硬件加速"));
    label_2->setText(tr("视频解码硬件加速"));
    label_3->setText(tr("视频采集方法"));
    label_4->setText(tr("视频渲染方法"));
    label_rebot->setText(tr("重启"));
    label_6->setText(tr("后配置生效"));
    label_rebot_2->setText(tr("重启"));
    label_8->setText(tr("后配置生效"));
}
