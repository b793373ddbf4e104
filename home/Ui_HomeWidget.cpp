#include "Ui_HomeWidget.h"

#include "HomeAvaterWidget.h"
#include "HomeLeftMenuItemButton.h"
#include "ImageButton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("HomeWidget", text);
}

template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

HomeLeftMenuItemButton *listButton(QWidget *parent, const char *name, int width, bool autoExclusive)
{
    auto *button = named<HomeLeftMenuItemButton>(parent, name);
    button->setFixedSize(width, 54);
    button->setCheckable(true);
    button->setAutoExclusive(autoExclusive);
    return button;
}

ImageButton *moduleButton(QWidget *parent, const char *name, int minimum, int icon)
{
    auto *button = named<ImageButton>(parent, name);
    button->setMinimumSize(minimum, minimum);
    button->setIconSize(QSize(icon, icon));
    button->setCheckable(true);
    return button;
}

// A list entry with its red dot: the dot is placed by hand over the button's right end, so it is
// not in the container's layout.
QWidget *dottedEntry(QWidget *parent, const char *name, const char *buttonName, const char *dotName,
                     HomeLeftMenuItemButton **button, QLabel **dot)
{
    auto *container = named<QWidget>(parent, name);
    container->setFixedSize(260, 54);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    *button = listButton(container, buttonName, 260, true);
    layout->addWidget(*button);
    *dot = named<QLabel>(container, dotName);
    (*dot)->setFixedSize(7, 7);
    (*dot)->setStyleSheet(QStringLiteral("background:#F5222D;border-radius:3px;"));
    return container;
}

} // namespace

void Ui_HomeWidget::setupUi(QWidget *HomeWidget)
{
    HomeWidget->setObjectName(QStringLiteral("HomeWidget"));
    HomeWidget->resize(1006, 572);
    HomeWidget->setMinimumHeight(572);
    HomeWidget->setMaximumHeight(572);
    gridLayout = new QGridLayout(HomeWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    trueWidget = named<QWidget>(HomeWidget, "trueWidget");
    auto *column = new QVBoxLayout(trueWidget);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    _buildTitle();
    mainWindow = named<QWidget>(trueWidget, "mainWindow");
    auto *row = new QHBoxLayout(mainWindow);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    column->addWidget(title);
    column->addWidget(mainWindow, 1);
    _buildModuleBar();
    outStackedWidget = named<QStackedWidget>(mainWindow, "outStackedWidget");
    outStackedWidget->setMaximumWidth(942);
    row->addWidget(moduleBar);
    row->addWidget(outStackedWidget, 1);
    _buildMeetingsPage();
    outpage2 = named<QWidget>(outStackedWidget, "outpage2");
    _buildWebPage(outpage2, 2, &gridLayout_3, "gridLayout_3");
    outpage3 = named<QWidget>(outStackedWidget, "outpage3");
    _buildWebPage(outpage3, 3, &gridLayout_2, "gridLayout_2");
    _buildSettingsPage();
    for (QWidget *page : {outpage1, outpage2, outpage3, outpage4})
        outStackedWidget->addWidget(page);
    gridLayout->addWidget(trueWidget, 0, 0);
    retranslateUi(HomeWidget);
    outStackedWidget->setCurrentIndex(0);
}

void Ui_HomeWidget::_buildTitle()
{
    title = named<QWidget>(trueWidget, "title");
    title->setFixedHeight(24);
    auto *layout = new QHBoxLayout(title);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 10, 0);
    paddingWindowBlack = named<QWidget>(title, "paddingWindowBlack");
    paddingWindowBlack->setFixedWidth(64);
    paddingWindowGray = named<QWidget>(title, "paddingWindowGray");
    paddingWindowGray->setFixedWidth(260);
    bt_minimize = named<ImageButton>(title, "bt_minimize");
    bt_minimize->setFixedSize(20, 20);
    bt_minimize->setIconSize(QSize(12, 12));
    widget_5 = named<QWidget>(title, "widget_5");
    widget_5->setFixedWidth(10);
    bt_close = named<ImageButton>(title, "bt_close");
    bt_close->setFixedSize(20, 20);
    bt_close->setIconSize(QSize(12, 12));
    layout->addWidget(paddingWindowBlack);
    layout->addWidget(paddingWindowGray);
    layout->addStretch(1);
    layout->addWidget(bt_minimize);
    layout->addWidget(widget_5);
    layout->addWidget(bt_close);
}

void Ui_HomeWidget::_buildModuleBar()
{
    moduleBar = named<QWidget>(mainWindow, "moduleBar");
    moduleBar->setFixedWidth(64);
    auto *layout = new QVBoxLayout(moduleBar);
    layout->setSpacing(22);
    layout->setContentsMargins(7, 4, 7, 36);
    widget_head = named<HomeAvaterWidget>(moduleBar, "widget_head");
    widget_head->setFixedSize(38, 38);
    layout->addWidget(widget_head, 0, Qt::AlignHCenter);
    widget_6 = named<QWidget>(moduleBar, "widget_6");
    auto *modules = new QVBoxLayout(widget_6);
    modules->setSpacing(16);
    modules->setContentsMargins(0, 0, 0, 0);
    ckbt_conf = moduleButton(widget_6, "ckbt_conf", 50, 24);
    ckbt_conf->setChecked(true);
    ckbt_adress = moduleButton(widget_6, "ckbt_adress", 50, 24);
    ckbt_folder = moduleButton(widget_6, "ckbt_folder", 50, 24);
    for (ImageButton *button : {ckbt_conf, ckbt_adress, ckbt_folder})
        modules->addWidget(button, 0, Qt::AlignHCenter);
    layout->addWidget(widget_6);
    layout->addStretch(1);
    ckbt_notice = moduleButton(moduleBar, "ckbt_notice", 24, 24);
    ckbt_notice->setAutoExclusive(false);
    ckbt_set = moduleButton(moduleBar, "ckbt_set", 40, 24);
    layout->addWidget(ckbt_notice, 0, Qt::AlignHCenter);
    layout->addWidget(ckbt_set, 0, Qt::AlignHCenter);
}

void Ui_HomeWidget::_buildMeetingsPage()
{
    outpage1 = named<QWidget>(outStackedWidget, "outpage1");
    auto *row = new QHBoxLayout(outpage1);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    confList = named<QWidget>(outpage1, "confList");
    confList->setFixedWidth(260);
    auto *list = new QVBoxLayout(confList);
    list->setSpacing(0);
    list->setContentsMargins(0, 10, 0, 0);
    ckbt_conf_join = listButton(confList, "ckbt_conf_join", 259, true);
    ckbt_conf_join->setChecked(true);
    ckbt_conf_sharescreen = listButton(confList, "ckbt_conf_sharescreen", 259, true);
    ckbt_conf_sponsor = listButton(confList, "ckbt_conf_sponsor", 259, true);
    ckbt_conf_host = listButton(confList, "ckbt_conf_host", 259, true);
    widget_3 = dottedEntry(confList, "widget_3", "ckbt_conf_live", "live_L", &ckbt_conf_live, &live_L);
    widget_2 = dottedEntry(confList, "widget_2", "ckbt_conf_me", "schedule_L", &ckbt_conf_me, &schedule_L);
    ckbt_conf_edu = listButton(confList, "ckbt_conf_edu", 259, true);
    for (QWidget *entry : std::initializer_list<QWidget *>{ckbt_conf_join, ckbt_conf_sharescreen, ckbt_conf_sponsor,
                                                           ckbt_conf_host, widget_3, widget_2, ckbt_conf_edu})
        list->addWidget(entry);
    list->addStretch(1);
    widget = named<QWidget>(outpage1, "widget");
    auto *right = new QVBoxLayout(widget);
    right->setSpacing(0);
    right->setContentsMargins(0, 0, 0, 0);
    warningWidgetP1 = _buildWarningStrip(widget, 1);
    confStackedWidget = named<QStackedWidget>(widget, "confStackedWidget");
    right->addWidget(warningWidgetP1);
    right->addWidget(confStackedWidget, 1);
    row->addWidget(confList);
    row->addWidget(widget, 1);
}

void Ui_HomeWidget::_buildWebPage(QWidget *page, int strip, QGridLayout **grid, const char *gridName)
{
    auto *column = new QVBoxLayout(page);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget *warning = _buildWarningStrip(page, strip);
    if (strip == 2) {
        warningWidgetP2 = warning;
        line = named<QWidget>(warning, "line");
        line->setFixedWidth(1);
        line->setStyleSheet(QStringLiteral("border:none;\nbackground: #EBEBEB;"));
        static_cast<QHBoxLayout *>(warning->layout())->insertWidget(0, line);
    } else {
        warningWidgetP3 = warning;
    }
    column->addWidget(warning);
    *grid = new QGridLayout;
    (*grid)->setObjectName(QLatin1String(gridName));
    (*grid)->setContentsMargins(0, 0, 0, 0);
    column->addLayout(*grid, 1);
}

void Ui_HomeWidget::_buildSettingsPage()
{
    outpage4 = named<QWidget>(outStackedWidget, "outpage4");
    auto *row = new QHBoxLayout(outpage4);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    setList = named<QWidget>(outpage4, "setList");
    setList->setFixedWidth(260);
    auto *list = new QVBoxLayout(setList);
    list->setSpacing(0);
    list->setContentsMargins(0, 10, 0, 0);
    ckbt_set_general = listButton(setList, "ckbt_set_general", 259, true);
    ckbt_set_general->setChecked(true);
    ckbt_set_meeting = listButton(setList, "ckbt_set_meeting", 259, true);
    ckbt_set_record = listButton(setList, "ckbt_set_record", 259, true);
    ckbt_set_audio = listButton(setList, "ckbt_set_audio", 259, true);
    ckbt_set_vedio = listButton(setList, "ckbt_set_vedio", 259, true);
    ckbt_set_ai = listButton(setList, "ckbt_set_ai", 259, true);
    ckbt_set_manager = listButton(setList, "ckbt_set_manager", 259, true);
    ckbt_set_feedback = listButton(setList, "ckbt_set_feedback", 259, true);
    ckbt_set_about = listButton(setList, "ckbt_set_about", 259, true);
    for (HomeLeftMenuItemButton *button :
         {ckbt_set_general, ckbt_set_meeting, ckbt_set_record, ckbt_set_audio, ckbt_set_vedio, ckbt_set_ai,
          ckbt_set_manager, ckbt_set_feedback, ckbt_set_about})
        list->addWidget(button);
    list->addStretch(1);
    widget_4 = named<QWidget>(outpage4, "widget_4");
    auto *right = new QVBoxLayout(widget_4);
    right->setSpacing(0);
    right->setContentsMargins(0, 0, 0, 0);
    warningWidgetP4 = _buildWarningStrip(widget_4, 4);
    setStackedWidget = named<QStackedWidget>(widget_4, "setStackedWidget");
    right->addWidget(warningWidgetP4);
    right->addWidget(setStackedWidget, 1);
    row->addWidget(setList);
    row->addWidget(widget_4, 1);
}

QWidget *Ui_HomeWidget::_buildWarningStrip(QWidget *parent, int strip)
{
    const QByteArray n = QByteArray::number(strip);
    auto *warning = named<QWidget>(parent, QByteArray("warningWidgetP" + n).constData());
    warning->setFixedHeight(32);
    auto *row = new QHBoxLayout(warning);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto *container = named<QWidget>(warning, QByteArray("widget_p" + n + "_warning").constData());
    auto *inner = new QHBoxLayout(container);
    inner->setSpacing(6);
    inner->setContentsMargins(16, 0, 16, 0);
    auto *tip = named<QPushButton>(container, QByteArray("bt_version_tip" + n).constData());
    tip->setIcon(QIcon(QStringLiteral(":/res/meeting/version_tip.png")));
    tip->setFixedSize(16, 16);
    auto *text = named<QPushButton>(container, QByteArray("bt_p" + n + "_warning").constData());
    inner->addWidget(tip);
    inner->addWidget(text);
    inner->addStretch(1);
    row->addWidget(container, 1);
    QPushButton **tips[] = {&bt_version_tip1, &bt_version_tip2, &bt_version_tip3, &bt_version_tip4};
    QPushButton **texts[] = {&bt_p1_warning, &bt_p2_warning, &bt_p3_warning, &bt_p4_warning};
    QWidget **containers[] = {&widget_p1_warning, &widget_p2_warning, &widget_p3_warning, &widget_p4_warning};
    *tips[strip - 1] = tip;
    *texts[strip - 1] = text;
    *containers[strip - 1] = container;
    return warning;
}

void Ui_HomeWidget::retranslateUi(QWidget *HomeWidget)
{
    Q_UNUSED(HomeWidget)
    ckbt_conf->setText(tr("会议"));
    ckbt_adress->setText(tr("通讯录"));
    ckbt_folder->setText(tr("文件夹"));
    ckbt_conf_join->setText(tr("加入会议"));
    ckbt_conf_sharescreen->setText(tr("共享屏幕"));
    ckbt_conf_sponsor->setText(tr("发起会议"));
    ckbt_conf_host->setText(tr("主持会议"));
    ckbt_conf_live->setText(tr("我的直播"));
    ckbt_conf_me->setText(tr("我的会议"));
    ckbt_conf_edu->setText(tr("我的培训"));
    ckbt_set_general->setText(tr("通用"));
    ckbt_set_meeting->setText(tr("云会议室"));
    ckbt_set_record->setText(tr("录制"));
    ckbt_set_audio->setText(tr("音频"));
    ckbt_set_vedio->setText(tr("视频"));
    ckbt_set_ai->setText(tr("虚拟背景与美颜"));
    ckbt_set_manager->setText(tr("管理"));
    ckbt_set_feedback->setText(tr("反馈"));
    ckbt_set_about->setText(tr("关于"));
    for (QPushButton *text : {bt_p1_warning, bt_p2_warning, bt_p3_warning, bt_p4_warning})
        text->setText(tr("发现新版本，立即更新！"));
}
