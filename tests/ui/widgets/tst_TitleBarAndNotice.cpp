#include "BaseTitleBar.h"
#include "ButtonHoverWatcher.h"
#include "ImageButton.h"
#include "JoinMeetingNotice.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

const QString kRestoreIcon = QStringLiteral(":/res/meeting/ic_meeting_over.png");
const QString kMaximiseIcon = QStringLiteral(":/res/meeting/meeting_max.png");

ImageButton *maximizeButton(BaseTitleBar *bar)
{
    return bar->findChild<ImageButton *>(QStringLiteral("bt_maximize"));
}

bool sendEnterLeave(QObject *target, QEvent::Type type)
{
    QEvent event(type);
    return QApplication::sendEvent(target, &event);
}

} // namespace

// The title bar's state signals and maximise picture, the hover watcher and the join notice.
class tst_TitleBarAndNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleBarFollowsTheWindowState();
    void maximizeActionTellsTheCurrentState();
    void hidingTheTitleKeepsTheButtons();
    void hoverWatcherRunsItsFunctionsAndConsumesTheEvents();
    void hoverWatcherSwapsPicturesWhenGiven();
    void noticeIconsAndColours_data();
    void noticeIconsAndColours();
    void noticeHidesThreeSecondsAfterItAppears();
};

void tst_TitleBarAndNotice::titleBarFollowsTheWindowState()
{
    QWidget window;
    window.resize(400, 200);
    auto *bar = new BaseTitleBar(&window);
    bar->setGeometry(0, 0, 400, 41);
    QSignalSpy maximized(bar, &BaseTitleBar::maximizedChanged);
    QSignalSpy minimized(bar, &BaseTitleBar::minimizedChanged);

    window.setWindowState(Qt::WindowMaximized);
    QCOMPARE(maximized.count(), 1);
    QCOMPARE(maximized.at(0).at(0).toBool(), true);
    QTRY_COMPARE(maximizeButton(bar)->icon(), kRestoreIcon);

    // A change that keeps the window maximised signals nothing but refreshes the picture.
    maximizeButton(bar)->setIcon(QStringLiteral(":/res/Common/title_min.png"));
    window.setWindowState(Qt::WindowMaximized | Qt::WindowActive);
    QCOMPARE(maximized.count(), 1);
    QTRY_COMPARE(maximizeButton(bar)->icon(), kRestoreIcon);

    window.setWindowState(Qt::WindowMinimized);
    QCOMPARE(maximized.count(), 2);
    QCOMPARE(maximized.at(1).at(0).toBool(), false);
    QCOMPARE(minimized.count(), 1);
    QVERIFY(bar->isMinimized());
    QTRY_COMPARE(maximizeButton(bar)->icon(), kMaximiseIcon);

    window.setWindowState(Qt::WindowNoState);
    QCOMPARE(minimized.count(), 2);
    QVERIFY(!bar->isMinimized());
}

void tst_TitleBarAndNotice::maximizeActionTellsTheCurrentState()
{
    QWidget window;
    auto *bar = new BaseTitleBar(&window);
    QSignalSpy maximize(bar, &BaseTitleBar::maximizeAction);
    QSignalSpy minimize(bar, &BaseTitleBar::minimizeAction);
    QSignalSpy close(bar, &BaseTitleBar::closeAction);
    QTest::mouseClick(maximizeButton(bar), Qt::LeftButton);
    window.setWindowState(Qt::WindowMaximized);
    QTest::mouseClick(maximizeButton(bar), Qt::LeftButton);
    QCOMPARE(maximize.count(), 2);
    QCOMPARE(maximize.at(0).at(0).toBool(), false);
    QCOMPARE(maximize.at(1).at(0).toBool(), true);
    QTest::mouseClick(bar->findChild<QAbstractButton *>(QStringLiteral("bt_minimize")), Qt::LeftButton);
    QTest::mouseClick(bar->findChild<QAbstractButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
    QCOMPARE(minimize.count(), 1);
    QCOMPARE(close.count(), 1);
    // The bar itself changes nothing.
    QVERIFY(window.windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(bar->excludeItems().size(), 3);
}

void tst_TitleBarAndNotice::hidingTheTitleKeepsTheButtons()
{
    QWidget window;
    window.resize(404, 41);
    auto *bar = new BaseTitleBar(&window);
    bar->setGeometry(0, 0, 404, 41);
    bar->setTitle(QStringLiteral("双屏显示"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ZeWidgetShot::save(bar, QStringLiteral("BaseTitleBar"));
    auto *title = bar->findChild<QLabel *>(QStringLiteral("lb_title"));
    QCOMPARE(title->text(), QStringLiteral("双屏显示"));
    QCOMPARE(bar->titleWidth(), title->width() - 30);

    auto *close = bar->findChild<QWidget *>(QStringLiteral("bt_close"));
    const QPoint before = close->mapTo(bar, QPoint(0, 0));
    bar->setActionVisible(BaseTitleBar::Title, false);
    QTRY_VERIFY(!title->isVisible());
    QVERIFY(close->isVisible());
    QCOMPARE(close->mapTo(bar, QPoint(0, 0)), before);

    bar->setActionVisible(BaseTitleBar::Close, false);
    QVERIFY(!close->isVisible());
    bar->setActionVisible(BaseTitleBar::Action(9), false);
}

void tst_TitleBarAndNotice::hoverWatcherRunsItsFunctionsAndConsumesTheEvents()
{
    QPushButton button;
    button.setIcon(QIcon(QStringLiteral(":/res/Common/title_min.png")));
    const qint64 iconKey = button.icon().cacheKey();
    int entered = 0;
    int left = 0;
    auto *watcher = new ButtonHoverWatcher(
        &button, [&entered] { ++entered; }, [&left] { ++left; });
    button.installEventFilter(watcher);
    QVERIFY(sendEnterLeave(&button, QEvent::Enter));
    QVERIFY(sendEnterLeave(&button, QEvent::Leave));
    QVERIFY(sendEnterLeave(&button, QEvent::Enter));
    QCOMPARE(entered, 2);
    QCOMPARE(left, 1);
    // No pictures set: the button keeps its own.
    QCOMPARE(button.icon().cacheKey(), iconKey);

    // Without functions only the events are consumed.
    QPushButton other;
    ButtonHoverWatcher empty(nullptr, {}, {});
    other.installEventFilter(&empty);
    QVERIFY(sendEnterLeave(&other, QEvent::Enter));
}

void tst_TitleBarAndNotice::hoverWatcherSwapsPicturesWhenGiven()
{
    QPushButton button;
    ButtonHoverWatcher watcher(&button, {}, {});
    watcher.setHoveredIcon(QStringLiteral(":/res/Common/line_edit_clear_hover.png"), 2);
    watcher.setIcon(QStringLiteral(":/res/Common/line_edit_clear.png"), 4);
    button.installEventFilter(&watcher);
    sendEnterLeave(&button, QEvent::Enter);
    QCOMPARE(button.iconSize(), QSize(16, 16));
    const qint64 hovered = button.icon().cacheKey();
    sendEnterLeave(&button, QEvent::Leave);
    QCOMPARE(button.iconSize(), QSize(8, 8));
    QVERIFY(button.icon().cacheKey() != hovered);
}

void tst_TitleBarAndNotice::noticeIconsAndColours_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("color");
    QTest::addColumn<bool>("hasPicture");
    QTest::addColumn<QString>("style");
    QTest::newRow("warning, grey") << 0 << 0 << true << QStringLiteral("color:#4a4a4a;");
    QTest::newRow("success, red") << 1 << 1 << true << QStringLiteral("color:red;");
    QTest::newRow("disabled function") << 2 << 0 << true << QStringLiteral("color:#4a4a4a;");
    QTest::newRow("unknown icon and colour") << 7 << 5 << false << QString();
}

void tst_TitleBarAndNotice::noticeIconsAndColours()
{
    QFETCH(int, icon);
    QFETCH(int, color);
    QFETCH(bool, hasPicture);
    QFETCH(QString, style);
    JoinMeetingNotice notice;
    notice.setNotice(QStringLiteral("会议链接已复制"), JoinMeetingNotice::NoticeIconStyle(icon),
                     JoinMeetingNotice::NoticeTextColor(color));
    auto *title = notice.findChild<QLabel *>(QStringLiteral("lb_title"));
    auto *picture = notice.findChild<QLabel *>(QStringLiteral("label"));
    QCOMPARE(title->text(), QStringLiteral("会议链接已复制"));
    QCOMPARE(title->styleSheet(), style);
    QCOMPARE(!picture->pixmap(Qt::ReturnByValue).isNull(), hasPicture);
    QVERIFY(picture->hasScaledContents());
    QCOMPARE(picture->size(), QSize(16, 16));
}

void tst_TitleBarAndNotice::noticeHidesThreeSecondsAfterItAppears()
{
    JoinMeetingNotice notice;
    notice.setNoticeTitle(QStringLiteral("链接已复制到剪切板中"), false);
    QVERIFY(notice.isWindow());
    QVERIFY(notice.windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    const QList<QTimer *> timers = notice.findChildren<QTimer *>();
    QCOMPARE(timers.size(), 1);
    QTimer *hideTimer = timers.first();
    QVERIFY(hideTimer->isSingleShot());
    QCOMPARE(hideTimer->interval(), 3000);
    QVERIFY(!hideTimer->isActive());

    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    ZeWidgetShot::save(&notice, QStringLiteral("JoinMeetingNotice"));
    QVERIFY(hideTimer->isActive());
    // Showing it again while it is up changes nothing: the same timer keeps running.
    notice.show();
    QCOMPARE(notice.findChildren<QTimer *>().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!notice.isVisible(), 5000);
    QVERIFY(!hideTimer->isActive());

    // Shown again after it was hidden early, it gets its full time again.
    notice.setNoticeTitle(QStringLiteral("网络异常"), true);
    notice.show();
    notice.hide();
    notice.show();
    QVERIFY(hideTimer->isActive());
    QVERIFY(hideTimer->remainingTime() > 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!notice.isVisible(), 5000);
}

ZE_TEST_MAIN(tst_TitleBarAndNotice)
#include "tst_TitleBarAndNotice.moc"
