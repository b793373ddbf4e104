#include "Ui_HomeWidget.h"

#include "HomeAvaterWidget.h"
#include "HomeLeftMenuItemButton.h"
#include "ImageButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The form's pages, lists and strips sit edge to edge: their layouts have no margins.
template <typename Layout> Layout *flatLayout(QWidget *owner, int spacing = 0)
{
    auto *layout = new Layout(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

using ListButton = HomeLeftMenuItemButton *Ui_HomeWidget::*;

// A list entry: its button, object name and text, in the order the list shows them.
struct ListEntry
{
    ListButton button;
    const char *name;
    const char *text;
};

const ListEntry kMeetingList[] = {
    {&Ui_HomeWidget::ckbt_conf_join, "ckbt_conf_join", QT_TRANSLATE_NOOP("HomeWidget", "加入会议")},
    {&Ui_HomeWidget::ckbt_conf_sharescreen, "ckbt_conf_sharescreen", QT_TRANSLATE_NOOP("HomeWidget", "共享屏幕")},
    {&Ui_HomeWidget::ckbt_conf_sponsor, "ckbt_conf_sponsor", QT_TRANSLATE_NOOP("HomeWidget", "发起会议")},
    {&Ui_HomeWidget::ckbt_conf_host, "ckbt_conf_host", QT_TRANSLATE_NOOP("HomeWidget", "主持会议")},
    {&Ui_HomeWidget::ckbt_conf_live, "ckbt_conf_live", QT_TRANSLATE_NOOP("HomeWidget", "我的直播")},
    {&Ui_HomeWidget::ckbt_conf_me, "ckbt_conf_me", QT_TRANSLATE_NOOP("HomeWidget", "我的会议")},
    {&Ui_HomeWidget::ckbt_conf_edu, "ckbt_conf_edu", QT_TRANSLATE_NOOP("HomeWidget", "我的培训")},
};

const ListEntry kSettingsList[] = {
    {&Ui_HomeWidget::ckbt_set_general, "ckbt_set_general", QT_TRANSLATE_NOOP("HomeWidget", "通用")},
    {&Ui_HomeWidget::ckbt_set_meeting, "ckbt_set_meeting", QT_TRANSLATE_NOOP("HomeWidget", "云会议室")},
    {&Ui_HomeWidget::ckbt_set_record, "ckbt_set_record", QT_TRANSLATE_NOOP("HomeWidget", "录制")},
    {&Ui_HomeWidget::ckbt_set_audio, "ckbt_set_audio", QT_TRANSLATE_NOOP("HomeWidget", "音频")},
    {&Ui_HomeWidget::ckbt_set_vedio, "ckbt_set_vedio", QT_TRANSLATE_NOOP("HomeWidget", "视频")},
    {&Ui_HomeWidget::ckbt_set_ai, "ckbt_set_ai", QT_TRANSLATE_NOOP("HomeWidget", "虚拟背景与美颜")},
    {&Ui_HomeWidget::ckbt_set_manager, "ckbt_set_manager", QT_TRANSLATE_NOOP("HomeWidget", "管理")},
    {&Ui_HomeWidget::ckbt_set_feedback, "ckbt_set_feedback", QT_TRANSLATE_NOOP("HomeWidget", "反馈")},
    {&Ui_HomeWidget::ckbt_set_about, "ckbt_set_about", QT_TRANSLATE_NOOP("HomeWidget", "关于")},
};

// The two meeting entries with a red dot: the dot is placed by hand over the button's right end,
// so it sits in a container of its own and not in the container's layout.
struct DottedEntry
{
    ListButton button;
    QWidget *Ui_HomeWidget::*container;
    const char *containerName;
    QLabel *Ui_HomeWidget::*dot;
    const char *dotName;
};

const DottedEntry kDottedEntries[] = {
    {&Ui_HomeWidget::ckbt_conf_live, &Ui_HomeWidget::widget_3, "widget_3", &Ui_HomeWidget::live_L, "live_L"},
    {&Ui_HomeWidget::ckbt_conf_me, &Ui_HomeWidget::widget_2, "widget_2", &Ui_HomeWidget::schedule_L, "schedule_L"},
};

struct ModuleEntry
{
    ImageButton *Ui_HomeWidget::*button;
    const char *name;
    const char *text;
};

const ModuleEntry kModules[] = {
    {&Ui_HomeWidget::ckbt_conf, "ckbt_conf", QT_TRANSLATE_NOOP("HomeWidget", "会议")},
    {&Ui_HomeWidget::ckbt_adress, "ckbt_adress", QT_TRANSLATE_NOOP("HomeWidget", "通讯录")},
    {&Ui_HomeWidget::ckbt_folder, "ckbt_folder", QT_TRANSLATE_NOOP("HomeWidget", "文件夹")},
};

HomeLeftMenuItemButton *listButton(QWidget *parent, const char *name, int width)
{
    auto *button = named<HomeLeftMenuItemButton>(parent, name);
    button->setFixedSize(width, 54);
    button->setCheckable(true);
    button->setAutoExclusive(true);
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

// Builds a list's buttons in table order into `layout`; the dotted entries get their container.
template <size_t N>
void buildList(Ui_HomeWidget &form, QWidget *list, QVBoxLayout *layout, const ListEntry (&entries)[N])
{
    for (const ListEntry &entry : entries) {
        const DottedEntry *dotted = nullptr;
        for (const DottedEntry &candidate : kDottedEntries)
            if (candidate.button == entry.button)
                dotted = &candidate;
        if (!dotted) {
            form.*entry.button = listButton(list, entry.name, 259);
            layout->addWidget(form.*entry.button);
            continue;
        }
        QWidget *container = named<QWidget>(list, dotted->containerName);
        container->setFixedSize(260, 54);
        form.*entry.button = listButton(container, entry.name, 260);
        flatLayout<QHBoxLayout>(container)->addWidget(form.*entry.button);
        QLabel *dot = named<QLabel>(container, dotted->dotName);
        dot->setFixedSize(7, 7);
        dot->setStyleSheet(QStringLiteral("background:#F5222D;border-radius:3px;"));
        form.*dotted->container = container;
        form.*dotted->dot = dot;
        layout->addWidget(container);
    }
    layout->addStretch(1);
}

} // namespace

void Ui_HomeWidget::setupUi(QWidget *HomeWidget)
{
    HomeWidget->setObjectName(QStringLiteral("HomeWidget"));
    HomeWidget->resize(1006, 572);
    HomeWidget->setMinimumHeight(572);
    HomeWidget->setMaximumHeight(572);
    gridLayout = flatLayout<QGridLayout>(HomeWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    trueWidget = named<QWidget>(HomeWidget, "trueWidget");
    auto *column = flatLayout<QVBoxLayout>(trueWidget);
    _buildTitle();
    mainWindow = named<QWidget>(trueWidget, "mainWindow");
    auto *row = flatLayout<QHBoxLayout>(mainWindow);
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
    auto *layout = flatLayout<QHBoxLayout>(title);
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
    constexpr int kBarWidth = 64;
    moduleBar->setFixedWidth(kBarWidth);
    auto *layout = new QVBoxLayout(moduleBar);
    layout->setSpacing(22);
    // The module buttons span the bar: their titles are wider than the icons in English ("Meetings").
    layout->setContentsMargins(0, 4, 0, 36);
    widget_head = named<HomeAvaterWidget>(moduleBar, "widget_head");
    widget_head->setFixedSize(38, 38);
    layout->addWidget(widget_head, 0, Qt::AlignHCenter);
    widget_6 = named<QWidget>(moduleBar, "widget_6");
    auto *modules = flatLayout<QVBoxLayout>(widget_6, 16);
    for (const ModuleEntry &module : kModules) {
        this->*module.button = moduleButton(widget_6, module.name, 50, 24);
        (this->*module.button)->setMinimumWidth(kBarWidth);
        modules->addWidget(this->*module.button, 0, Qt::AlignHCenter);
    }
    ckbt_conf->setChecked(true);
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
    auto *row = flatLayout<QHBoxLayout>(outpage1);
    confList = named<QWidget>(outpage1, "confList");
    confList->setFixedWidth(260);
    auto *list = flatLayout<QVBoxLayout>(confList);
    list->setContentsMargins(0, 10, 0, 0);
    buildList(*this, confList, list, kMeetingList);
    ckbt_conf_join->setChecked(true);
    widget = named<QWidget>(outpage1, "widget");
    auto *right = flatLayout<QVBoxLayout>(widget);
    warningWidgetP1 = _buildWarningStrip(widget, 1);
    confStackedWidget = named<QStackedWidget>(widget, "confStackedWidget");
    right->addWidget(warningWidgetP1);
    right->addWidget(confStackedWidget, 1);
    row->addWidget(confList);
    row->addWidget(widget, 1);
}

void Ui_HomeWidget::_buildWebPage(QWidget *page, int strip, QGridLayout **grid, const char *gridName)
{
    auto *column = flatLayout<QVBoxLayout>(page);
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
    auto *row = flatLayout<QHBoxLayout>(outpage4);
    setList = named<QWidget>(outpage4, "setList");
    setList->setFixedWidth(260);
    auto *list = flatLayout<QVBoxLayout>(setList);
    list->setContentsMargins(0, 10, 0, 0);
    buildList(*this, setList, list, kSettingsList);
    ckbt_set_general->setChecked(true);
    widget_4 = named<QWidget>(outpage4, "widget_4");
    auto *right = flatLayout<QVBoxLayout>(widget_4);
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
    auto *row = flatLayout<QHBoxLayout>(warning);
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
    for (const ModuleEntry &module : kModules)
        (this->*module.button)->setText(tr(module.text));
    for (const ListEntry &entry : kMeetingList)
        (this->*entry.button)->setText(tr(entry.text));
    for (const ListEntry &entry : kSettingsList)
        (this->*entry.button)->setText(tr(entry.text));
    for (QPushButton *text : {bt_p1_warning, bt_p2_warning, bt_p3_warning, bt_p4_warning})
        text->setText(tr("发现新版本，立即更新！"));
}
