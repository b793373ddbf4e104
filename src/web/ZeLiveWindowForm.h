#pragma once

class ImageButton;
class QGridLayout;
class QLabel;
class QWidget;

/// The form the live window and the live player share: a 32 px dark title bar ("titlebar") with
/// the title label "lb_title" and the buttons "bt_min", "bt_max" and "bt_close", above the web
/// view's container "widget_container". The widgets are children of the window; GUI thread only.
struct ZeLiveWindowForm
{
    /// Builds the form on `window`.
    void setupUi(QWidget *window);

    QWidget *titlebar = nullptr;
    QLabel *lb_title = nullptr;
    ImageButton *bt_min = nullptr;
    ImageButton *bt_max = nullptr;
    ImageButton *bt_close = nullptr;
    QWidget *widget_container = nullptr;
    QGridLayout *gridLayout = nullptr; // receives the web view
};
