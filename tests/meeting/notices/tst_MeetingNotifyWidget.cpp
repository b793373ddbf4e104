#include "InoutReminderView.h"
#include "MeetingNotifyWidget.h"
#include "NoticeTestSupport.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestMain.h"
#include "ZeWatermark.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace NoticeTestSupport;
using Type = MeetingNotifyWidget::NotifyType;

namespace {

QString labelOf(const QWidget *item)
{
    const QLabel *label = item ? item->findChild<QLabel *>() : nullptr;
    return label ? label->text() : QStringLiteral("<no label>");
}

QToolButton *buttonOf(const QWidget *item)
{
    return item ? item->findChild<QToolButton *>() : nullptr;
}

// Whether the item's icon button shows a picture (the recording dot blinks by swapping it).
bool showsIcon(const QWidget *item)
{
    const QToolButton *button = buttonOf(item);
    return button && !button->icon().pixmap(8, 8).isNull();
}

void setCloudValue(const QString &key, const QString &value)
{
    OrvaSDK::ZeCloudConfigResult config;
    const QByteArray json = QStringLiteral("{\"meeting\":{\"%1\":\"%2\"}}").arg(key, value).toUtf8();
    config.text = json.constData();
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(config);
}

OrvaSDK::ZeWatermarkInfo watermarkInfo(const char *text, int kind)
{
    OrvaSDK::ZeWatermarkInfo info;
    info.text2 = "other";
    info.text = text;
    info.kind = kind;
    return info;
}

template <typename T> T *partMeetingNotifyWidget(const QWidget *strip, const char *name)
{
    T *found = strip->findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

// The meeting window's video area, covered by the strip as the window lays it out.
struct HostMeetingNotifyWidget
{
    QWidget window;
    MeetingNotifyWidget *strip;
    explicit HostMeetingNotifyWidget(bool cccLocked = false)
        : strip(new MeetingNotifyWidget(&window, cccLocked))
    {
        window.resize(960, 540);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(strip);
        // The meeting video behind; only the host itself is dark, not its children.
        window.setObjectName(QStringLiteral("video"));
        window.setStyleSheet(QStringLiteral("#video{background: #1C2331;}"));
        window.show();
    }
    // The items of the notice column from the top down.
    QList<QWidget *> column() const
    {
        QList<QWidget *> widgets;
        auto *layout = qobject_cast<QVBoxLayout *>(partMeetingNotifyWidget<QWidget>(strip, "wgt_notice")->layout()->itemAt(0)->layout());
        for (int i = 0; layout && i < layout->count(); ++i)
            widgets << layout->itemAt(i)->widget();
        return widgets;
    }
};

} // namespace

// The notification strip: its notice column (kinds, looks, order, limit), the recording clocks, the
// cloud recording states, chairman mode, the page buttons and their lock, the share panel, the
// watermark, the reminders, reset and what it leaves behind.
class tst_MeetingNotifyWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void itemsOfEachKind_data();
    void itemsOfEachKind();
    void secondAddKeepsOneItemAndClock();
    void newItemsGoBelowAndKeepTheirPlaces();
    void columnHoldsAtMostNineItems();
    void interactiveToolTakesEveryLook();
    void updateChangesOnlyWhatIsGiven();
    void buttonItemsReportTheirKind();
    void localClockTicksAndBlinks();
    void cloudStatesDriveTheItem();
    void chairmanModeFollowsTheCloudSwitch_data();
    void chairmanModeFollowsTheCloudSwitch();
    void cloudChangeRemovesChairmanMode();
    void pageButtonsAndTheCallCentreLock();
    void pageButtonsReportClicks();
    void nextButtonLooks();
    void sharePanelLooksAndLock();
    void contentAndWhiteboardBothOnDisableShare();
    void watermarkFollowsItsSwitch();
    void watermarkRaisedKeepsButtonsAbove();
    void remindersMadeOnFirstUse();
    void resetClearsTheMeeting();
    void closedUntilShownOrActivated();
    void destructionClearsTheCoverProperty();
    void shot();
};

void tst_MeetingNotifyWidget::initTestCase()
{
    QVERIFY(registerMeetingKit());
    qRegisterMetaType<MeetingNotifyWidget::NotifyType>();
}

void tst_MeetingNotifyWidget::init()
{
    setCloudValue(QStringLiteral("showChairmanMode"), QStringLiteral("true"));
}

void tst_MeetingNotifyWidget::itemsOfEachKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("hasButton");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<bool>("hasIcon");

    QTest::newRow("local recording") << 1 << QStringLiteral("本地录制 00:00:00") << true << QString() << true;
    QTest::newRow("cloud recording") << 2 << QStringLiteral("云端录制 ") << true << QString() << true;
    QTest::newRow("interactive tool") << 8 << QString() << true << QString() << false;
    QTest::newRow("apply to speak") << 16 << QString() << true << QString() << false;
    QTest::newRow("chairman mode") << 32 << QStringLiteral("主会场模式") << false << QString() << false;
    QTest::newRow("listen forbidden") << 64 << QStringLiteral("您已被主持人禁止收听") << true << QString() << true;
    QTest::newRow("screen locked") << 128 << QStringLiteral("主屏已锁定") << true << QStringLiteral(" 解锁 ") << false;
}

void tst_MeetingNotifyWidget::itemsOfEachKind()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(bool, hasButton);
    QFETCH(QString, buttonText);
    QFETCH(bool, hasIcon);

    HostMeetingNotifyWidget host;
    host.strip->addNotify(Type(type));
    QWidget *item = host.strip->notifyItem(Type(type));
    QVERIFY(item);
    QCOMPARE(host.column(), QList<QWidget *>{item});
    QVERIFY(item->isVisible());
    QCOMPARE(labelOf(item), label);
    QCOMPARE(buttonOf(item) != nullptr, hasButton);
    if (hasButton)
        QCOMPARE(buttonOf(item)->text(), buttonText);
    QCOMPARE(showsIcon(item), hasIcon);
    // Button items carry the named label and button the style sheets address.
    const bool buttonLook = type == 8 || type == 16 || type == 128;
    QCOMPARE(item->findChild<QLabel *>(QStringLiteral("notifyTextLabel")) != nullptr, buttonLook);
    QCOMPARE(item->findChild<QToolButton *>(QStringLiteral("notifyTextButton")) != nullptr, buttonLook);

    QPointer<QWidget> gone = item;
    host.strip->removeNotify(Type(type));
    QVERIFY(!host.strip->notifyItem(Type(type)));
    QVERIFY(host.column().isEmpty());
    QTRY_VERIFY(gone.isNull());
}

void tst_MeetingNotifyWidget::secondAddKeepsOneItemAndClock()
{
    HostMeetingNotifyWidget host;
    host.strip->addNotify(MeetingNotifyWidget::CloudRecordNotify);
    QWidget *first = host.strip->notifyItem(MeetingNotifyWidget::CloudRecordNotify);
    host.strip->onRecordStateChanged(OrvaSDK::ZeCloudRecordState(1));
    fireTimers(host.strip->cloudRecordTimer(), 2);
    host.strip->addNotify(MeetingNotifyWidget::CloudRecordNotify);
    QCOMPARE(host.strip->notifyItem(MeetingNotifyWidget::CloudRecordNotify), first);
    QCOMPARE(host.column().size(), 1);
    // The clock was not restarted: the next tick goes on from two seconds.
    fireTimers(host.strip->cloudRecordTimer());
    QCOMPARE(labelOf(first), QStringLiteral("云端录制 00:00:03"));

    // Kinds outside the table build nothing.
    for (int other : {0, 3, 4, 7, 9, 17, 256})
        host.strip->addNotify(Type(other));
    QCOMPARE(host.strip->notifyCount(), 1);
}

void tst_MeetingNotifyWidget::newItemsGoBelowAndKeepTheirPlaces()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    strip->addNotify(MeetingNotifyWidget::ListenForbiddenNotify);
    strip->addNotify(MeetingNotifyWidget::LocalRecordNotify);
    strip->addNotify(MeetingNotifyWidget::ApplySpeakNotify);
    QWidget *listen = strip->notifyItem(MeetingNotifyWidget::ListenForbiddenNotify);
    QWidget *local = strip->notifyItem(MeetingNotifyWidget::LocalRecordNotify);
    QWidget *apply = strip->notifyItem(MeetingNotifyWidget::ApplySpeakNotify);
    QCOMPARE(host.column(), (QList<QWidget *>{listen, local, apply}));
    QTRY_VERIFY(listen->y() < local->y() && local->y() < apply->y());

    strip->removeNotify(MeetingNotifyWidget::LocalRecordNotify);
    QCOMPARE(host.column(), (QList<QWidget *>{listen, apply}));
    strip->addNotify(MeetingNotifyWidget::LocalRecordNotify);
    local = strip->notifyItem(MeetingNotifyWidget::LocalRecordNotify);
    QCOMPARE(host.column(), (QList<QWidget *>{listen, apply, local}));
    // Removing an absent kind changes nothing.
    strip->removeNotify(MeetingNotifyWidget::ScreenLockedNotify);
    QCOMPARE(host.column(), (QList<QWidget *>{listen, apply, local}));
}

void tst_MeetingNotifyWidget::columnHoldsAtMostNineItems()
{
    HostMeetingNotifyWidget host;
    for (int type : {1, 2, 8, 16, 32, 64, 128})
        host.strip->addNotify(Type(type));
    QCOMPARE(host.strip->notifyCount(), 7);
    // Only a change of look brings in kinds beyond the table.
    host.strip->changeNotifyStyle(Type(256), MeetingNotifyWidget::TextNotifyStyle);
    host.strip->changeNotifyStyle(Type(512), MeetingNotifyWidget::IconNotifyStyle);
    QCOMPARE(host.strip->notifyCount(), 9);
    host.strip->changeNotifyStyle(Type(1024), MeetingNotifyWidget::ButtonNotifyStyle);
    QCOMPARE(host.strip->notifyCount(), 9);
    QVERIFY(!host.strip->notifyItem(Type(1024)));
    QCOMPARE(host.column().size(), 9);
    // A freed place takes the next item.
    host.strip->removeNotify(Type(256));
    host.strip->changeNotifyStyle(Type(1024), MeetingNotifyWidget::ButtonNotifyStyle);
    QVERIFY(host.strip->notifyItem(Type(1024)));
    QCOMPARE(host.column().size(), 9);
}

void tst_MeetingNotifyWidget::interactiveToolTakesEveryLook()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    const Type tool = MeetingNotifyWidget::InteractiveToolNotify;
    strip->addNotify(tool);
    QVERIFY(buttonOf(strip->notifyItem(tool)));

    strip->changeNotifyStyle(tool, MeetingNotifyWidget::TextNotifyStyle);
    QVERIFY(strip->notifyItem(tool));
    QVERIFY(!buttonOf(strip->notifyItem(tool)));
    strip->updateNotify(tool, QStringLiteral("投票进行中"), QString(), QString());
    QCOMPARE(labelOf(strip->notifyItem(tool)), QStringLiteral("投票进行中"));

    strip->changeNotifyStyle(tool, MeetingNotifyWidget::IconNotifyStyle);
    QVERIFY(strip->notifyItem(tool)->findChild<QWidget *>(QStringLiteral("notifyBackground")));
    QVERIFY(!strip->notifyItem(tool)->findChild<QToolButton *>(QStringLiteral("notifyTextButton")));
    // A new look starts from the default texts.
    QCOMPARE(labelOf(strip->notifyItem(tool)), QString());

    strip->changeNotifyStyle(tool, MeetingNotifyWidget::ButtonNotifyStyle);
    QVERIFY(strip->notifyItem(tool)->findChild<QToolButton *>(QStringLiteral("notifyTextButton")));
    QCOMPARE(host.column().size(), 1);

    strip->changeNotifyStyle(tool, MeetingNotifyWidget::NotifyStyle(7));
    QVERIFY(!strip->notifyItem(tool));
    QVERIFY(host.column().isEmpty());
}

void tst_MeetingNotifyWidget::updateChangesOnlyWhatIsGiven()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    const Type apply = MeetingNotifyWidget::ApplySpeakNotify;
    strip->updateNotify(apply, QStringLiteral("ignored"), QStringLiteral("ignored"), QString());
    QVERIFY(!strip->notifyItem(apply));

    strip->addNotify(apply);
    strip->updateNotify(apply, QStringLiteral("张三 申请发言"), QStringLiteral("查看"), QString());
    QWidget *item = strip->notifyItem(apply);
    QCOMPARE(labelOf(item), QStringLiteral("张三 申请发言"));
    QCOMPARE(buttonOf(item)->text(), QStringLiteral("查看"));
    strip->updateNotify(apply, QString(), QStringLiteral("打开"), QString());
    QCOMPARE(labelOf(item), QStringLiteral("张三 申请发言"));
    QCOMPARE(buttonOf(item)->text(), QStringLiteral("打开"));
    strip->updateNotify(apply, QStringLiteral("2人申请发言"), QString(), QString());
    QCOMPARE(labelOf(item), QStringLiteral("2人申请发言"));
    QCOMPARE(buttonOf(item)->text(), QStringLiteral("打开"));
    strip->updateNotify(apply, QString(), QString(), QStringLiteral(":res/Common/redpoint.png"));
    QVERIFY(showsIcon(item));
}

void tst_MeetingNotifyWidget::buttonItemsReportTheirKind()
{
    HostMeetingNotifyWidget host;
    QSignalSpy clicked(host.strip, &MeetingNotifyWidget::sigNotifyBtnClicked);
    for (int type : {8, 16, 128})
        host.strip->addNotify(Type(type));
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    for (int type : {128, 8, 16})
        QTest::mouseClick(buttonOf(host.strip->notifyItem(Type(type))), Qt::LeftButton);
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.at(0).at(0).value<Type>(), MeetingNotifyWidget::ScreenLockedNotify);
    QCOMPARE(clicked.at(1).at(0).value<Type>(), MeetingNotifyWidget::InteractiveToolNotify);
    QCOMPARE(clicked.at(2).at(0).value<Type>(), MeetingNotifyWidget::ApplySpeakNotify);
}

void tst_MeetingNotifyWidget::localClockTicksAndBlinks()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    QVERIFY(!strip->localRecordTimer()->isActive());
    strip->addNotify(MeetingNotifyWidget::LocalRecordNotify);
    QWidget *item = strip->notifyItem(MeetingNotifyWidget::LocalRecordNotify);
    QVERIFY(strip->localRecordTimer()->isActive());
    QCOMPARE(strip->localRecordTimer()->interval(), 1000);
    QCOMPARE(buttonOf(item)->size(), QSize(8, 8));

    fireTimers(strip->localRecordTimer());
    QCOMPARE(labelOf(item), QStringLiteral("本地录制 00:00:01"));
    QVERIFY(!showsIcon(item));
    fireTimers(strip->localRecordTimer());
    QCOMPARE(labelOf(item), QStringLiteral("本地录制 00:00:02"));
    QVERIFY(showsIcon(item));
    fireTimers(strip->localRecordTimer(), 3600);
    QCOMPARE(labelOf(item), QStringLiteral("本地录制 01:00:02"));

    // Stopping the recording stops the clock; the next one starts from zero.
    strip->removeNotify(MeetingNotifyWidget::LocalRecordNotify);
    QVERIFY(!strip->localRecordTimer()->isActive());
    strip->addNotify(MeetingNotifyWidget::LocalRecordNotify);
    item = strip->notifyItem(MeetingNotifyWidget::LocalRecordNotify);
    QCOMPARE(labelOf(item), QStringLiteral("本地录制 00:00:00"));
    fireTimers(strip->localRecordTimer());
    QCOMPARE(labelOf(item), QStringLiteral("本地录制 00:00:01"));
}

void tst_MeetingNotifyWidget::cloudStatesDriveTheItem()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    auto state = [strip](int number) { strip->onRecordStateChanged(OrvaSDK::ZeCloudRecordState(number)); };
    auto label = [strip] { return labelOf(strip->notifyItem(MeetingNotifyWidget::CloudRecordNotify)); };

    state(1);
    QWidget *item = strip->notifyItem(MeetingNotifyWidget::CloudRecordNotify);
    QVERIFY(item);
    QCOMPARE(label(), QStringLiteral("云端录制 "));
    fireTimers(strip->cloudRecordTimer());
    QCOMPARE(label(), QStringLiteral("云端录制 00:00:01"));
    QVERIFY(!showsIcon(item));

    state(2);
    QCOMPARE(strip->notifyItem(MeetingNotifyWidget::CloudRecordNotify), item);
    fireTimers(strip->cloudRecordTimer());
    QCOMPARE(label(), QStringLiteral("云端录制 暂停中"));
    QVERIFY(showsIcon(item));
    state(4);
    fireTimers(strip->cloudRecordTimer());
    QCOMPARE(label(), QStringLiteral("云端录制 录制中"));
    // The clock ran on through the pause: state 1 shows all four seconds.
    state(1);
    fireTimers(strip->cloudRecordTimer());
    QCOMPARE(label(), QStringLiteral("云端录制 00:00:04"));

    state(0);
    QVERIFY(!strip->notifyItem(MeetingNotifyWidget::CloudRecordNotify));
    QVERIFY(!strip->cloudRecordTimer()->isActive());
    state(3);
    QVERIFY(!strip->notifyItem(MeetingNotifyWidget::CloudRecordNotify));
    state(1);
    fireTimers(strip->cloudRecordTimer());
    QCOMPARE(label(), QStringLiteral("云端录制 00:00:01"));
}

void tst_MeetingNotifyWidget::chairmanModeFollowsTheCloudSwitch_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("shown");
    QTest::newRow("true") << QStringLiteral("true") << true;
    QTest::newRow("True") << QStringLiteral("True") << false;
    QTest::newRow("false") << QStringLiteral("false") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_MeetingNotifyWidget::chairmanModeFollowsTheCloudSwitch()
{
    QFETCH(QString, value);
    QFETCH(bool, shown);
    setCloudValue(QStringLiteral("showChairmanMode"), value);
    HostMeetingNotifyWidget host;
    host.strip->onNotificationChanged(MeetingNotifyWidget::ChairmanNoticeMode, true, QString());
    QCOMPARE(host.strip->notifyItem(MeetingNotifyWidget::ChairmanModeNotify) != nullptr, shown);
    host.strip->onNotificationChanged(MeetingNotifyWidget::ChairmanNoticeMode, false, QString());
    QVERIFY(!host.strip->notifyItem(MeetingNotifyWidget::ChairmanModeNotify));
}

void tst_MeetingNotifyWidget::cloudChangeRemovesChairmanMode()
{
    HostMeetingNotifyWidget host;
    host.strip->onNotificationChanged(MeetingNotifyWidget::ChairmanNoticeMode, true, QString());
    host.strip->addNotify(MeetingNotifyWidget::ListenForbiddenNotify);
    QVERIFY(host.strip->notifyItem(MeetingNotifyWidget::ChairmanModeNotify));
    setCloudValue(QStringLiteral("showChairmanMode"), QStringLiteral("TRUE"));
    QVERIFY(!host.strip->notifyItem(MeetingNotifyWidget::ChairmanModeNotify));
    QVERIFY(host.strip->notifyItem(MeetingNotifyWidget::ListenForbiddenNotify));
}

void tst_MeetingNotifyWidget::pageButtonsAndTheCallCentreLock()
{
    for (bool locked : {false, true}) {
        HostMeetingNotifyWidget host(locked);
        MeetingNotifyWidget *strip = host.strip;
        auto *next = partMeetingNotifyWidget<QToolButton>(strip, "bt_next_page");
        auto *pre = partMeetingNotifyWidget<QToolButton>(strip, "bt_pre_page");
        // The layout hides both before it knows the pages.
        strip->onNextButton(false);
        strip->onPreButton(false);
        strip->onNextButton(true);
        strip->onPreButton(true);
        QCOMPARE(next->isVisible(), !locked);
        QCOMPARE(pre->isVisible(), !locked);
        // The layout's own page notification does not ask the lock.
        strip->onNotificationChanged(MeetingNotifyWidget::NextPageMode, true, QString());
        strip->onNotificationChanged(MeetingNotifyWidget::PrePageMode, true, QString());
        QVERIFY(next->isVisible());
        QVERIFY(pre->isVisible());
        strip->onNextButton(false);
        strip->onPreButton(false);
        QVERIFY(!next->isVisible());
        QVERIFY(!pre->isVisible());
        // Video-state notifications and unknown modes change nothing.
        strip->onNotificationChanged(MeetingNotifyWidget::NotifyMode(1), true, QString());
        strip->onNotificationChanged(MeetingNotifyWidget::NotifyMode(9), true, QString());
        QVERIFY(!next->isVisible());

        // Locking hides the next page at once; the home button is not locked.
        strip->onNotificationChanged(MeetingNotifyWidget::NextPageMode, true, QString());
        strip->setCCCLocked(true);
        QVERIFY(!next->isVisible());
        strip->onNextButton(true);
        QVERIFY(!next->isVisible());
        strip->setPreHomeButton(true);
        QVERIFY(partMeetingNotifyWidget<QToolButton>(strip, "bt_pre_home")->isVisible());
        strip->setCCCLocked(false);
        strip->onNextButton(true);
        QVERIFY(next->isVisible());
    }
}

void tst_MeetingNotifyWidget::pageButtonsReportClicks()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    strip->onNextButton(true);
    strip->onPreButton(true);
    strip->setPreHomeButton(true);
    strip->setShareStatus(false);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QSignalSpy next(strip, &MeetingNotifyWidget::sigNextPageClicked);
    QSignalSpy pre(strip, &MeetingNotifyWidget::sigPrePageClicked);
    QSignalSpy home(strip, &MeetingNotifyWidget::sigPreHomeClicked);
    QSignalSpy share(strip, &MeetingNotifyWidget::sigContentShareClicked);
    QTest::mouseClick(partMeetingNotifyWidget<QToolButton>(strip, "bt_next_page"), Qt::LeftButton);
    QTest::mouseClick(partMeetingNotifyWidget<QToolButton>(strip, "bt_pre_page"), Qt::LeftButton);
    QTest::mouseClick(partMeetingNotifyWidget<QToolButton>(strip, "bt_pre_home"), Qt::LeftButton);
    QTest::mouseClick(partMeetingNotifyWidget<QPushButton>(strip, "share_button"), Qt::LeftButton);
    QCOMPARE((QList<int>{next.count(), pre.count(), home.count(), share.count()}), (QList<int>{1, 1, 1, 1}));
}

void tst_MeetingNotifyWidget::nextButtonLooks()
{
    HostMeetingNotifyWidget host;
    auto *next = partMeetingNotifyWidget<QToolButton>(host.strip, "bt_next_page");
    host.strip->setNextButtontype(Qt::ToolButtonTextUnderIcon);
    host.strip->setNextButtonText(QStringLiteral("2/5"));
    QCOMPARE(next->size(), QSize(52, 68));
    QCOMPARE(next->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(next->styleSheet().contains(QLatin1String("padding-top: 14px")));
    QCOMPARE(next->text(), QStringLiteral("2/5"));
    host.strip->setNextButtontype(Qt::ToolButtonIconOnly);
    QCOMPARE(next->size(), QSize(52, 48));
    QVERIFY(next->styleSheet().contains(QLatin1String("padding-top: 5px")));
}

void tst_MeetingNotifyWidget::sharePanelLooksAndLock()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    auto *button = partMeetingNotifyWidget<QPushButton>(strip, "share_button");
    auto *status = partMeetingNotifyWidget<QLabel>(strip, "status_label");
    auto *background = partMeetingNotifyWidget<QLabel>(strip, "shareBackground");
    QVERIFY(!button->isVisible() && !status->isVisible() && !background->isVisible());

    strip->setShareStatus(true);
    QVERIFY(button->isVisible() && background->isVisible());
    QVERIFY(!status->isVisible());
    QCOMPARE(button->text(), QStringLiteral("结束共享"));
    QVERIFY(button->styleSheet().contains(QLatin1String("#FF6666")));

    strip->setShareStatus(false);
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), QStringLiteral("已连接成功"));
    QCOMPARE(button->text(), QStringLiteral("开始共享"));
    QVERIFY(button->styleSheet().contains(QLatin1String("#44B5FF")));

    strip->setLocked(true);
    strip->setShareStatus(true);
    QCOMPARE(button->text(), QStringLiteral("开始共享"));
    QVERIFY(status->isVisible());
    strip->setLocked(false);
    strip->setShareStatus(true);
    QCOMPARE(button->text(), QStringLiteral("结束共享"));

    // Hiding the panel keeps the page buttons where they are.
    strip->onNextButton(true);
    QTRY_VERIFY(partMeetingNotifyWidget<QToolButton>(strip, "bt_next_page")->isVisible());
    const QPoint nextAt = partMeetingNotifyWidget<QToolButton>(strip, "bt_next_page")->pos();
    strip->setContentShareHidden(true);
    QVERIFY(!background->isVisible());
    QVERIFY(!partMeetingNotifyWidget<QWidget>(strip, "contentShare_widget")->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(partMeetingNotifyWidget<QToolButton>(strip, "bt_next_page")->pos(), nextAt);
    strip->setContentShareHidden(false);
    QVERIFY(background->isVisible());
}

void tst_MeetingNotifyWidget::contentAndWhiteboardBothOnDisableShare()
{
    HostMeetingNotifyWidget host;
    auto *button = partMeetingNotifyWidget<QPushButton>(host.strip, "share_button");
    host.strip->setShareStatus(true);
    host.strip->updateContentAndWhiteboardState(true, true);
    QVERIFY(!button->isEnabled());
    QVERIFY(button->styleSheet().contains(QLatin1String("rgb(199, 218, 255)")));
    host.strip->updateContentAndWhiteboardState(true, false);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("开始共享"));
    QVERIFY(button->styleSheet().contains(QLatin1String("#44B5FF")));
}

void tst_MeetingNotifyWidget::watermarkFollowsItsSwitch()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    strip->setWatermark(watermarkInfo("tiled", 0), false);
    QVERIFY(!strip->watermark());

    strip->setWatermark(watermarkInfo("张三 8000001", 1), false);
    ZeWatermark *watermark = strip->watermark();
    QVERIFY(watermark);
    QVERIFY(watermark->isVisible());
    QCOMPARE(watermark->geometry(), strip->rect());
    host.window.resize(1100, 600);
    QTRY_COMPARE(watermark->size(), strip->size());

    // Any other switch value hides it; switching on again reuses it.
    strip->setWatermark(watermarkInfo("张三 8000001", 2), false);
    QVERIFY(!watermark->isVisible());
    strip->setWatermark(watermarkInfo("", 1), false);
    QVERIFY(!watermark->isVisible());
    strip->setWatermark(watermarkInfo("李四", 1), false);
    QCOMPARE(strip->watermark(), watermark);
    QVERIFY(watermark->isVisible());
    // Not raised, it lies beneath everything the strip shows.
    const QList<QWidget *> stack = strip->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(stack.value(0), static_cast<QWidget *>(watermark));
}

void tst_MeetingNotifyWidget::watermarkRaisedKeepsButtonsAbove()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    strip->setWatermark(watermarkInfo("张三 8000001", 1), true);
    const QList<QWidget *> stack = strip->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    const int mark = stack.indexOf(strip->watermark());
    QVERIFY(mark >= 0);
    QVERIFY(stack.indexOf(partMeetingNotifyWidget<QLabel>(strip, "shareBackground")) < mark);
    QVERIFY(stack.indexOf(partMeetingNotifyWidget<QWidget>(strip, "widget_2")) > mark);
    QVERIFY(stack.indexOf(partMeetingNotifyWidget<QWidget>(strip, "wgt_notice")) > mark);

    // A button above the watermark still takes the click.
    strip->addNotify(MeetingNotifyWidget::ScreenLockedNotify);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QSignalSpy clicked(strip, &MeetingNotifyWidget::sigNotifyBtnClicked);
    QToolButton *unlock = buttonOf(strip->notifyItem(MeetingNotifyWidget::ScreenLockedNotify));
    QTRY_VERIFY(unlock->isVisible() && unlock->width() > 0);
    QWidget *hit = host.window.childAt(unlock->mapTo(&host.window, unlock->rect().center()));
    QCOMPARE(hit, static_cast<QWidget *>(unlock));
    QTest::mouseClick(unlock, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void tst_MeetingNotifyWidget::remindersMadeOnFirstUse()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    strip->onNotificationChanged(MeetingNotifyWidget::ReminderMode, true, QString());
    QVERIFY(!strip->reminderView());
    strip->onInOutReminder(QStringLiteral("张三"), QStringLiteral("in"));
    InoutReminderView *view = strip->reminderView();
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), partMeetingNotifyWidget<QWidget>(strip, "widget_3"));
    QVERIFY(view->isVisible());
    QVERIFY(view->isExpanded());
    QCOMPARE(view->entries().size(), 1);
    QVERIFY(view->hideTimer()->isActive());

    strip->onNotificationChanged(MeetingNotifyWidget::ReminderMode, false, QString());
    QVERIFY(!view->isVisible());
    strip->onInOutReminder(QStringLiteral("李四"), QStringLiteral("out"));
    QCOMPARE(strip->reminderView(), view);
    QVERIFY(view->isVisible());
    QCOMPARE(view->entries().size(), 2);
}

void tst_MeetingNotifyWidget::resetClearsTheMeeting()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    for (int type : {1, 2, 16, 64, 128})
        strip->addNotify(Type(type));
    strip->onRecordStateChanged(OrvaSDK::ZeCloudRecordState(1));
    fireTimers(strip->localRecordTimer(), 5);
    fireTimers(strip->cloudRecordTimer(), 7);
    strip->onNextButton(true);
    strip->onPreButton(true);
    strip->setPreHomeButton(true);
    strip->onInOutReminder(QStringLiteral("张三"), QStringLiteral("in"));
    QPointer<InoutReminderView> view = strip->reminderView();

    strip->reset();
    QCOMPARE(strip->notifyCount(), 0);
    QVERIFY(host.column().isEmpty());
    QVERIFY(!strip->localRecordTimer()->isActive());
    QVERIFY(!strip->cloudRecordTimer()->isActive());
    for (const char *name : {"bt_next_page", "bt_pre_page", "bt_pre_home"})
        QVERIFY2(!partMeetingNotifyWidget<QToolButton>(strip, name)->isVisible(), name);
    QVERIFY(!strip->reminderView());
    QTRY_VERIFY(view.isNull());

    // The next meeting's recordings count from zero.
    strip->addNotify(MeetingNotifyWidget::LocalRecordNotify);
    strip->onRecordStateChanged(OrvaSDK::ZeCloudRecordState(1));
    fireTimers(strip->localRecordTimer());
    fireTimers(strip->cloudRecordTimer());
    QCOMPARE(labelOf(strip->notifyItem(MeetingNotifyWidget::LocalRecordNotify)), QStringLiteral("本地录制 00:00:01"));
    QCOMPARE(labelOf(strip->notifyItem(MeetingNotifyWidget::CloudRecordNotify)), QStringLiteral("云端录制 00:00:01"));
    // And the next reminder makes a new view.
    strip->onInOutReminder(QStringLiteral("李四"), QStringLiteral("in"));
    QVERIFY(strip->reminderView());
    QCOMPARE(strip->reminderView()->entries().size(), 1);
}

void tst_MeetingNotifyWidget::closedUntilShownOrActivated()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    QVERIFY(!strip->isClosed());
    strip->close();
    QVERIFY(strip->isClosed());
    strip->activeWidget();
    QVERIFY(!strip->isClosed());
    strip->close();
    strip->show();
    QVERIFY(!strip->isClosed());
}

void tst_MeetingNotifyWidget::destructionClearsTheCoverProperty()
{
    QWidget videoArea;
    auto *strip = new MeetingNotifyWidget(&videoArea, false);
    videoArea.setProperty("ze.video.proxy.widget", QVariant::fromValue(static_cast<QObject *>(strip)));
    delete strip;
    QVERIFY(!videoArea.property("ze.video.proxy.widget").isValid());
    // A strip without a parent leaves nothing behind either.
    delete new MeetingNotifyWidget(nullptr, true);
}

void tst_MeetingNotifyWidget::shot()
{
    HostMeetingNotifyWidget host;
    MeetingNotifyWidget *strip = host.strip;
    strip->addNotify(MeetingNotifyWidget::LocalRecordNotify);
    strip->onRecordStateChanged(OrvaSDK::ZeCloudRecordState(1));
    fireTimers(strip->localRecordTimer(), 2);
    fireTimers(strip->cloudRecordTimer(), 65);
    strip->onNotificationChanged(MeetingNotifyWidget::ChairmanNoticeMode, true, QString());
    strip->addNotify(MeetingNotifyWidget::ListenForbiddenNotify);
    strip->addNotify(MeetingNotifyWidget::ApplySpeakNotify);
    strip->updateNotify(MeetingNotifyWidget::ApplySpeakNotify, QStringLiteral("张三 等2人申请发言"),
                        QStringLiteral("查看"), QString());
    strip->addNotify(MeetingNotifyWidget::ScreenLockedNotify);
    strip->setNextButtontype(Qt::ToolButtonTextUnderIcon);
    strip->setNextButtonText(QStringLiteral("1/3"));
    strip->onNextButton(true);
    strip->onPreButton(true);
    strip->setPreHomeButton(true);
    strip->onInOutReminder(QStringLiteral("张三"), QStringLiteral("in"));
    strip->onInOutReminder(QStringLiteral("Alexander Maximilian Fitzgerald-Worthington"), QStringLiteral("out"));
    strip->setWatermark(watermarkInfo("张三 8000001", 1), false);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QVERIFY(!ZeWidgetShot::save(&host.window, QStringLiteral("MeetingNotifyWidget")).isEmpty());

    // A share-join meeting: the share panel, and the watermark raised under the buttons.
    strip->setShareStatus(true);
    strip->setWatermark(watermarkInfo("张三 8000001", 1), true);
    QVERIFY(!ZeWidgetShot::save(&host.window, QStringLiteral("MeetingNotifyWidget-share")).isEmpty());
}

ZE_TEST_MAIN(tst_MeetingNotifyWidget)
#include "tst_MeetingNotifyWidget.moc"
