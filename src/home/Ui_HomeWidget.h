#pragma once

#include "HomeAvaterWidget.h"
#include "HomeLeftMenuItemButton.h"
#include "ImageButton.h"

#include <QCoreApplication>

class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

/// The home window's form, built in code with the designer's object names, sizes and texts (the
/// texts in the translation context "HomeWidget").
class Ui_HomeWidget
{
    Q_DECLARE_TR_FUNCTIONS(HomeWidget)

public:
    void setupUi(QWidget *HomeWidget);
    void retranslateUi(QWidget *HomeWidget);

    QGridLayout *gridLayout = nullptr;
    QWidget *trueWidget = nullptr;
    QWidget *title = nullptr;
    QWidget *paddingWindowBlack = nullptr;
    QWidget *paddingWindowGray = nullptr;
    ImageButton *bt_minimize = nullptr;
    QWidget *widget_5 = nullptr;
    ImageButton *bt_close = nullptr;
    QWidget *mainWindow = nullptr;
    QWidget *moduleBar = nullptr;
    HomeAvaterWidget *widget_head = nullptr;
    QWidget *widget_6 = nullptr;
    ImageButton *ckbt_conf = nullptr;
    ImageButton *ckbt_adress = nullptr;
    ImageButton *ckbt_folder = nullptr;
    ImageButton *ckbt_notice = nullptr;
    ImageButton *ckbt_set = nullptr;
    QStackedWidget *outStackedWidget = nullptr;

    QWidget *outpage1 = nullptr;
    QWidget *confList = nullptr;
    HomeLeftMenuItemButton *ckbt_conf_join = nullptr;
    HomeLeftMenuItemButton *ckbt_conf_sharescreen = nullptr;
    HomeLeftMenuItemButton *ckbt_conf_sponsor = nullptr;
    HomeLeftMenuItemButton *ckbt_conf_host = nullptr;
    QWidget *widget_3 = nullptr;
    HomeLeftMenuItemButton *ckbt_conf_live = nullptr;
    QLabel *live_L = nullptr;
    QWidget *widget_2 = nullptr;
    HomeLeftMenuItemButton *ckbt_conf_me = nullptr;
    QLabel *schedule_L = nullptr;
    HomeLeftMenuItemButton *ckbt_conf_edu = nullptr;
    QWidget *widget = nullptr;
    QStackedWidget *confStackedWidget = nullptr;

    QWidget *outpage2 = nullptr;
    QWidget *line = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QWidget *outpage3 = nullptr;
    QGridLayout *gridLayout_2 = nullptr;

    QWidget *outpage4 = nullptr;
    QWidget *setList = nullptr;
    HomeLeftMenuItemButton *ckbt_set_general = nullptr;
    HomeLeftMenuItemButton *ckbt_set_meeting = nullptr;
    HomeLeftMenuItemButton *ckbt_set_record = nullptr;
    HomeLeftMenuItemButton *ckbt_set_audio = nullptr;
    HomeLeftMenuItemButton *ckbt_set_vedio = nullptr;
    HomeLeftMenuItemButton *ckbt_set_ai = nullptr;
    HomeLeftMenuItemButton *ckbt_set_manager = nullptr;
    HomeLeftMenuItemButton *ckbt_set_feedback = nullptr;
    HomeLeftMenuItemButton *ckbt_set_about = nullptr;
    QWidget *widget_4 = nullptr;
    QStackedWidget *setStackedWidget = nullptr;

    // The four warning strips, one above each outer page's content (index 0 to 3).
    QWidget *warningWidgetP1 = nullptr;
    QWidget *warningWidgetP2 = nullptr;
    QWidget *warningWidgetP3 = nullptr;
    QWidget *warningWidgetP4 = nullptr;
    QWidget *widget_p1_warning = nullptr;
    QWidget *widget_p2_warning = nullptr;
    QWidget *widget_p3_warning = nullptr;
    QWidget *widget_p4_warning = nullptr;
    QPushButton *bt_version_tip1 = nullptr;
    QPushButton *bt_version_tip2 = nullptr;
    QPushButton *bt_version_tip3 = nullptr;
    QPushButton *bt_version_tip4 = nullptr;
    QPushButton *bt_p1_warning = nullptr;
    QPushButton *bt_p2_warning = nullptr;
    QPushButton *bt_p3_warning = nullptr;
    QPushButton *bt_p4_warning = nullptr;

private:
    void _buildTitle();
    void _buildModuleBar();
    void _buildMeetingsPage();
    void _buildWebPage(QWidget *page, int strip, QGridLayout **grid, const char *gridName);
    void _buildSettingsPage();
    QWidget *_buildWarningStrip(QWidget *parent, int strip);
};
