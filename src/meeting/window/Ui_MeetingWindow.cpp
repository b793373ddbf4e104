#include "Ui_MeetingWindow.h"

#include "ImageButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kMaxExtent = 16777215; // QWIDGETSIZE_MAX

ImageButton *makeImageButton(QWidget *parent, const char *name, int side, int iconSide)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(side, side);
    button->setIconSize(QSize(iconSide, iconSide));
    return button;
}

QSpacerItem *makeSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

void Ui_MeetingWindow::setupUi(QWidget *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MeetingWindow"));
    window->resize(960, 628);
    window->setMinimumSize(960, 628);

    verticalLayout = new QVBoxLayout(window);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    // Title bar: three groups of equal stretch, so the title stays centred whatever the sides hold.
    titlebar = new QWidget(window);
    titlebar->setObjectName(QStringLiteral("titlebar"));
    titlebar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    titlebar->setMinimumSize(0, 32);
    titlebar->setMaximumSize(kMaxExtent, 32);
    horizontalLayout_4 = new QHBoxLayout(titlebar);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(12);
    horizontalLayout_2->setContentsMargins(9, -1, -1, -1);
    bt_net_level = makeImageButton(titlebar, "bt_net_level", 20, 20);
    bt_lock = makeImageButton(titlebar, "bt_lock", 20, 20);
    tv_meeting_time = new QLabel(titlebar);
    tv_meeting_time->setObjectName(QStringLiteral("tv_meeting_time"));
    tv_meeting_time->setLineWidth(0);
    horizontalLayout_2->addWidget(bt_net_level);
    horizontalLayout_2->addWidget(bt_lock);
    horizontalLayout_2->addWidget(tv_meeting_time);
    horizontalLayout_2->addItem(makeSpacer());

    title_tools_button_container = new QHBoxLayout();
    title_tools_button_container->setObjectName(QStringLiteral("title_tools_button_container"));
    title_tools_button_container->setSpacing(5);
    tv_meeting_number = new QLabel(titlebar);
    tv_meeting_number->setObjectName(QStringLiteral("tv_meeting_number"));
    tv_meeting_number->setLineWidth(0);
    tv_meeting_number->setAlignment(Qt::AlignCenter);
    bt_info_show = new QToolButton(titlebar);
    bt_info_show->setObjectName(QStringLiteral("bt_info_show"));
    bt_dark_watermark_show = new QToolButton(titlebar);
    bt_dark_watermark_show->setObjectName(QStringLiteral("bt_dark_watermark_show"));
    bt_dark_watermark_show->setFixedSize(15, 15);
    title_tools_button_container->addItem(makeSpacer());
    title_tools_button_container->addWidget(tv_meeting_number);
    title_tools_button_container->addWidget(bt_info_show);
    title_tools_button_container->addWidget(bt_dark_watermark_show);
    title_tools_button_container->addItem(makeSpacer());

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(-1, 0, 0, -1);
    bt_min = makeImageButton(titlebar, "bt_min", 32, 12);
    bt_max = makeImageButton(titlebar, "bt_max", 32, 12);
    bt_close = makeImageButton(titlebar, "bt_close", 32, 12);
    horizontalLayout->addItem(makeSpacer());
    horizontalLayout->addWidget(bt_min);
    horizontalLayout->addWidget(bt_max);
    horizontalLayout->addWidget(bt_close);

    horizontalLayout_4->addLayout(horizontalLayout_2, 1);
    horizontalLayout_4->addLayout(title_tools_button_container, 1);
    horizontalLayout_4->addLayout(horizontalLayout, 1);
    verticalLayout->addWidget(titlebar);

    // Below the title bar: the call column (video, then the toolbar) beside the side panel.
    wgt_container = new QWidget(window);
    wgt_container->setObjectName(QStringLiteral("wgt_container"));
    horizontalLayout_3 = new QHBoxLayout(wgt_container);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);

    wgt_call = new QWidget(wgt_container);
    wgt_call->setObjectName(QStringLiteral("wgt_call"));
    verticalLayout_2 = new QVBoxLayout(wgt_call);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    video_holder = new QWidget(wgt_call);
    video_holder->setObjectName(QStringLiteral("video_holder"));
    camerawidget = new QWidget(video_holder);
    camerawidget->setObjectName(QStringLiteral("camerawidget"));
    camerawidget->setGeometry(650, 320, 300, 210);
    verticalLayout_2->addWidget(video_holder);

    bottom_bar_holder = new QWidget(wgt_call);
    bottom_bar_holder->setObjectName(QStringLiteral("bottom_bar_holder"));
    bottom_bar_holder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bottom_bar_holder->setMinimumSize(0, 56);
    bottom_bar_holder->setMaximumSize(kMaxExtent, 56);
    horizontalLayout_5 = new QHBoxLayout(bottom_bar_holder);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(0);
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
    bottom_bar = new QWidget(bottom_bar_holder);
    bottom_bar->setObjectName(QStringLiteral("bottom_bar"));
    bottom_bar->setMinimumSize(0, 56);
    bottom_bar->setMaximumSize(kMaxExtent, 56);
    horizontalLayout_5->addItem(new QSpacerItem(0, 60, QSizePolicy::Minimum, QSizePolicy::Preferred));
    horizontalLayout_5->addWidget(bottom_bar, 1);
    horizontalLayout_5->addItem(new QSpacerItem(0, 60, QSizePolicy::Minimum, QSizePolicy::Preferred));
    verticalLayout_2->addWidget(bottom_bar_holder);

    wgt_sidebar = new QWidget(wgt_container);
    wgt_sidebar->setObjectName(QStringLiteral("wgt_sidebar"));
    wgt_sidebar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    wgt_sidebar->setMinimumWidth(0);
    wgt_sidebar->setMaximumWidth(360);
    verticalLayout_3 = new QVBoxLayout(wgt_sidebar);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    horizontalLayout_3->addWidget(wgt_call);
    horizontalLayout_3->addWidget(wgt_sidebar);
    verticalLayout->addWidget(wgt_container);

    retranslateUi(window);
}

void Ui_MeetingWindow::retranslateUi(QWidget *window)
{
    window->setWindowTitle(QCoreApplication::translate("MeetingWindow", "Vemora"));
}
