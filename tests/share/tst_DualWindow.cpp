#include "BaseTitleBar.h"
#include "DualWindow.h"
#include "VideoCell.h"
#include "ZeRenderManager.h"
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

QAbstractButton *dwButton(DualWindow &window, const char *name)
{
    return window.titleBar()->findChild<QAbstractButton *>(QString::fromLatin1(name));
}

QSize dwDefaultSize(const DualWindow &window)
{
    const int s = window.shadowOffset();
    return QSize((256 + s) * 2, (159 + s) * 2);
}

QSize dwSmallSize(const DualWindow &window)
{
    const int s = window.shadowOffset();
    return QSize((120 + s) * 2, 2 * s + 165);
}

VideoCell *dwPoolCell(int index)
{
    const QVector<ZeVideoCell *> cells = ZeRenderManager::instance()->remoteCells();
    return index < cells.size() ? qobject_cast<VideoCell *>(cells.at(index)) : nullptr;
}

} // namespace

// The second-display window as a real top-level window: what its close requests report, the
// content window's small look and maximise button, its first placement, its title and the cell
// it holds. Minimising and maximising go through openbox.
class tst_DualWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closeRequestsAreReportedNotObeyed_data();
    void closeRequestsAreReportedNotObeyed();
    void contentWindowTakesItsPlaceOnlyOnFirstShow();
    void contentTitleKeepsTheSharingSuffix();
    void holdsOneCellAndGivesTheOldOneBack();
    void contentMinimiseShrinksAndMaximiseRestores();
    void dualMinimiseGoesThroughTheWindowManager();
    void cleanupTestCase();

private:
    bool _ensureWindowManager();
    ZeTestWindowManager _wm;
};

bool tst_DualWindow::_ensureWindowManager()
{
    return ZeTestWindowManager::isRunning() || _wm.ensureRunning();
}

void tst_DualWindow::cleanupTestCase()
{
    _wm.stop();
}

void tst_DualWindow::closeRequestsAreReportedNotObeyed_data()
{
    QTest::addColumn<bool>("button");
    QTest::newRow("title bar's close button") << true;
    QTest::newRow("close from elsewhere") << false;
}

void tst_DualWindow::closeRequestsAreReportedNotObeyed()
{
    QFETCH(bool, button);
    DualWindow window(DualWindowType::Dual, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy closes(&window, &DualWindow::sigCloseAction);
    if (button)
        QTest::mouseClick(dwButton(window, "bt_close"), Qt::LeftButton);
    else
        window.close();
    QCOMPARE(closes.count(), 1);
    QCOMPARE(closes.first().first().toBool(), button);
    QVERIFY(window.isVisible());

    window.takeClose();
    QVERIFY(!window.isVisible());
    QCOMPARE(closes.count(), 1);
}

void tst_DualWindow::contentWindowTakesItsPlaceOnlyOnFirstShow()
{
    DualWindow window(DualWindowType::Multi, false);
    const QPoint initial(140, 90);
    window.setInitialPosition(initial);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.pos(), initial);
    QTRY_COMPARE(window.size(), dwDefaultSize(window));

    window.hide();
    const QPoint moved(300, 200);
    window.move(moved);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.pos(), moved);
    window.takeClose();
}

void tst_DualWindow::contentTitleKeepsTheSharingSuffix()
{
    DualWindow window(DualWindowType::Multi, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.size(), dwDefaultSize(window));
    const QString suffix = QStringLiteral("的共享");

    window.setTitle(QStringLiteral("Alice Wang"));
    QCOMPARE(window.shownTitle(), QStringLiteral("Alice Wang") + suffix);
    ZeWidgetShot::saveFromScreen(&window, QStringLiteral("dual_window_content_default"));

    const QString longName = QStringLiteral("上海研发中心第三产品部门年度评审会议特邀嘉宾欧阳长名字先生的演示稿件");
    window.setTitle(longName);
    const QString shown = window.shownTitle();
    QVERIFY2(shown.endsWith(suffix), qPrintable(shown));
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    const auto *label = window.titleBar()->findChild<QLabel *>(QStringLiteral("lb_title"));
    QVERIFY(label);
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= window.titleBar()->titleWidth());
    QTest::qWait(0);
    ZeWidgetShot::saveFromScreen(&window, QStringLiteral("dual_window_content_long_title"));

    // The second-display window shows the meeting's title as it is.
    DualWindow dual(DualWindowType::Dual, false);
    dual.setTitle(longName);
    QCOMPARE(dual.shownTitle(), longName);
    window.takeClose();
}

void tst_DualWindow::holdsOneCellAndGivesTheOldOneBack()
{
    VideoCell *first = dwPoolCell(0);
    VideoCell *second = dwPoolCell(1);
    QVERIFY(first && second);
    auto window = std::make_unique<DualWindow>(DualWindowType::Dual, false);
    first->setRecycle(false);
    window->setVideoCell(first);
    QCOMPARE(window->videoCell(), first);
    QVERIFY(window->isAncestorOf(first));

    // The same cell again changes nothing: it is not handed back to the pool.
    window->setVideoCell(first);
    QVERIFY(!first->isRecycled());
    QVERIFY(window->isAncestorOf(first));

    second->setRecycle(false);
    window->setVideoCell(second);
    QVERIFY(first->isRecycled());
    QVERIFY(!window->isAncestorOf(first));
    QVERIFY(window->isAncestorOf(second));

    window->setVideoCell(nullptr);
    QVERIFY(second->isRecycled());
    QVERIFY(!window->videoCell());

    // A held cell goes back to the pool with the window, not with it.
    QPointer<VideoCell> held(first);
    first->setRecycle(false);
    window->setVideoCell(first);
    window.reset();
    QVERIFY(held);
    QVERIFY(held->isRecycled());
}

void tst_DualWindow::contentMinimiseShrinksAndMaximiseRestores()
{
    QVERIFY(_ensureWindowManager());
    DualWindow window(DualWindowType::Multi, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.size(), dwDefaultSize(window));

    QTest::mouseClick(dwButton(window, "bt_minimize"), Qt::LeftButton);
    QVERIFY(window.isSmallLook());
    QTRY_COMPARE(window.size(), dwSmallSize(window));
    QVERIFY(!window.windowState().testFlag(Qt::WindowMinimized));
    QVERIFY(dwButton(window, "bt_minimize")->isHidden());
    window.setTitle(QStringLiteral("Bob Li"));
    ZeWidgetShot::saveFromScreen(&window, QStringLiteral("dual_window_content_small"));

    // The first press of maximise brings the default look back, the second maximises.
    QTest::mouseClick(dwButton(window, "bt_maximize"), Qt::LeftButton);
    QVERIFY(!window.isSmallLook());
    QTRY_COMPARE(window.size(), dwDefaultSize(window));
    QVERIFY(!dwButton(window, "bt_minimize")->isHidden());
    QTest::mouseClick(dwButton(window, "bt_maximize"), Qt::LeftButton);
    QTRY_VERIFY(window.windowState().testFlag(Qt::WindowMaximized));
    window.takeClose();
}

void tst_DualWindow::dualMinimiseGoesThroughTheWindowManager()
{
    QVERIFY(_ensureWindowManager());
    DualWindow window(DualWindowType::Dual, false);
    QSignalSpy minimised(&window, &DualWindow::sigMinimizedChanged);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(dwButton(window, "bt_minimize"), Qt::LeftButton);
    QTRY_VERIFY(window.isMinimized());
    QCOMPARE(minimised.count(), 1);
    window.showNormal();
    QTRY_VERIFY(!window.isMinimized());
    QCOMPARE(minimised.count(), 2);
    window.takeClose();
}

ZE_TEST_MAIN(tst_DualWindow)

#include "tst_DualWindow.moc"
