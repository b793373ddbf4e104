#include "Ui_VideoSettingsPage.h"

#include "ZeComboBox.h"
#include "ZeSlider.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

template <class T>
T *videoMake(QWidget *parent, const char *name)
{
    T *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QHBoxLayout *videoRowLayout(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

} // namespace

void Ui_VideoSettingsPage::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("VideoSettingsPage"));
    page->resize(792, 666);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(14, 14, 38, 0);
    pageLayout->setSpacing(16);
    frame_gl = videoMake<QWidget>(page, "frame_gl");
    frame_gl->setFixedHeight(365);
    frame_gl->setAttribute(Qt::WA_StyledBackground);
    pageLayout->addWidget(frame_gl);

    scrollArea = videoMake<QScrollArea>(page, "scrollArea");
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollAreaWidgetContents = videoMake<QWidget>(nullptr, "scrollAreaWidgetContents");
    QWidget *c = scrollAreaWidgetContents;
    auto *content = new QVBoxLayout(c);
    // The last row keeps the page's top margin from the bottom edge; where the rows need more than
    // the room below the preview, the area scrolls.
    content->setContentsMargins(0, 0, 0, 14);
    content->setSpacing(10);

    label_9 = videoMake<QLabel>(c, "label_9");
    label_9->setWhatsThis(QStringLiteral("style_title"));
    cb_camera = videoMake<ZeComboBox>(c, "cb_camera");
    cb_camera->setFixedHeight(32);
    check_camera_mirror = videoMake<QCheckBox>(c, "check_camera_mirror");
    content->addWidget(label_9);
    content->addWidget(cb_camera);
    content->addWidget(check_camera_mirror);

    // Rows of options this version does not offer: built, hidden by the page.
    widget_denoise = videoMake<QWidget>(c, "widget_denoise");
    QHBoxLayout *denoise = videoRowLayout(widget_denoise);
    check_videodenoising = videoMake<QCheckBox>(widget_denoise, "check_videodenoising");
    pb_denoiseInfo = videoMake<QPushButton>(widget_denoise, "pb_denoiseInfo");
    pb_denoiseInfo->setIcon(QIcon(QStringLiteral(":/res/SettingsPage/waitcomment.png")));
    denoise->addWidget(check_videodenoising);
    denoise->addWidget(pb_denoiseInfo);
    denoise->addStretch(1);
    content->addWidget(widget_denoise);
    widget_lightAdjust = videoMake<QWidget>(c, "widget_lightAdjust");
    QHBoxLayout *light = videoRowLayout(widget_lightAdjust);
    check_lightadjust = videoMake<QCheckBox>(widget_lightAdjust, "check_lightadjust");
    pb_lightAdjustInfo = videoMake<QPushButton>(widget_lightAdjust, "pb_lightAdjustInfo");
    pb_lightAdjustInfo->setIcon(QIcon(QStringLiteral(":/res/SettingsPage/waitcomment.png")));
    cb_lightAdjust = videoMake<QComboBox>(widget_lightAdjust, "cb_lightAdjust");
    lb_dark = videoMake<QLabel>(widget_lightAdjust, "lb_dark");
    slider_lightAdjust = videoMake<ZeSlider>(widget_lightAdjust, "slider_lightAdjust");
    lb_light = videoMake<QLabel>(widget_lightAdjust, "lb_light");
    for (QWidget *w : std::initializer_list<QWidget *>{check_lightadjust, pb_lightAdjustInfo, cb_lightAdjust, lb_dark,
                                                        slider_lightAdjust, lb_light})
        light->addWidget(w);
    light->addStretch(1);
    content->addWidget(widget_lightAdjust);
    widget_3 = videoMake<QWidget>(c, "widget_3");
    QHBoxLayout *trouble = videoRowLayout(widget_3);
    label_noVideo = videoMake<QLabel>(widget_3, "label_noVideo");
    label_troubleshoot = videoMake<QLabel>(widget_3, "label_troubleshoot");
    label_mediaManual = videoMake<QLabel>(widget_3, "label_mediaManual");
    for (QLabel *l : {label_noVideo, label_troubleshoot, label_mediaManual})
        trouble->addWidget(l);
    trouble->addStretch(1);
    content->addWidget(widget_3);

    label_meeting = videoMake<QLabel>(c, "label_meeting");
    label_meeting->setWhatsThis(QStringLiteral("style_title"));
    checkBox_video = videoMake<QCheckBox>(c, "checkBox_video");
    content->addSpacing(10);
    content->addWidget(label_meeting);
    content->addWidget(checkBox_video);
    content->addStretch(1);
    scrollArea->setWidget(c);
    pageLayout->addWidget(scrollArea, 1);
    retranslateUi(page);
}

void Ui_VideoSettingsPage::retranslateUi(QWidget *)
{
    label_9->setText(tr("视频输入"));
    check_camera_mirror->setText(tr("视频镜像"));
    check_videodenoising->setText(tr("视频降噪"));
    check_lightadjust->setText(tr("强弱光环境调节"));
    if (cb_lightAdjust->count() == 0)
        cb_lightAdjust->addItems({tr("自动"), tr("手动")});
    else {
        cb_lightAdjust->setItemText(0, tr("自动"));
        cb_lightAdjust->setItemText(1, tr("手动"));
    }
    label_noVideo->setText(tr("看不到视频?"));
    label_troubleshoot->setText(tr("点击进行故障排查"));
    label_mediaManual->setText(tr("专业调试模式"));
    label_meeting->setText(tr("会议"));
    checkBox_video->setText(tr("入会时关闭摄像头"));
}
