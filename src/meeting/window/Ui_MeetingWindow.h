#pragma once

class ImageButton;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;

/// The meeting window's form: the title bar (network level, lock, clock; title, information and
/// watermark buttons; the window buttons), the video holder with the bottom bar holder under it,
/// and the side-panel column. Every widget is a child of the window that `setupUi` builds into;
/// the form object keeps plain pointers and owns nothing.
class Ui_MeetingWindow
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *titlebar = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    ImageButton *bt_net_level = nullptr;
    ImageButton *bt_lock = nullptr;
    QLabel *tv_meeting_time = nullptr;
    QHBoxLayout *title_tools_button_container = nullptr;
    QLabel *tv_meeting_number = nullptr;
    QToolButton *bt_info_show = nullptr;
    QToolButton *bt_dark_watermark_show = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    ImageButton *bt_min = nullptr;
    ImageButton *bt_max = nullptr;
    ImageButton *bt_close = nullptr;
    QWidget *wgt_container = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QWidget *wgt_call = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *video_holder = nullptr;
    QWidget *camerawidget = nullptr;
    QWidget *bottom_bar_holder = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QWidget *bottom_bar = nullptr;
    QWidget *wgt_sidebar = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;

    void setupUi(QWidget *window);
    void retranslateUi(QWidget *window);
};
