#include "BaseScrollBar.h"
#include "DouleClickBaseWidget.h"
#include "ZeLoadingWidget.h"
#include "ZeProgressHUD.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

namespace {

void tick(ZeLoadingWidget &spinner, int times)
{
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(&spinner, "_onTimeout"));
}

bool sameIcon(const QIcon &icon, const QString &path)
{
    return icon.pixmap(12, 12).toImage() == QIcon(path).pixmap(12, 12).toImage();
}

// Records double clicks that reach it from its children.
class DoubleClickTarget : public QWidget
{
public:
    int doubleClicks = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        ++doubleClicks;
        event->accept();
    }
};

} // namespace

// The loading overlay and its spinner, the slim list scroll bar and the double-click pass-through.
class tst_LoadingAndScrollBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void overlayFollowsItsParent();
    void overlayStartsAndStops();
    void spinnerAngleWraps();
    void scrollBarIgnoresANullView();
    void scrollBarFollowsTheList();
    void scrollBarButtonsStopAtTheEnds();
    void doubleClickReachesTheParent();
};

void tst_LoadingAndScrollBar::overlayFollowsItsParent()
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    auto *hud = new ZeProgressHUD(&parent);
    QVERIFY(!hud->isVisible());
    parent.resize(800, 600);
    QCOMPARE(hud->size(), QSize(800, 600));
    hud->startLoading();
    auto *box = hud->findChild<QWidget *>(QStringLiteral("hud_wgt"));
    auto *backdrop = hud->findChild<QWidget *>(QStringLiteral("container_wgt"));
    QTRY_COMPARE(box->size(), QSize(140, 108));
    QTRY_COMPARE(box->mapTo(hud, box->rect().center()), backdrop->mapTo(hud, backdrop->rect().center()));
    hud->setBackgroundEnabled(true);
    QCOMPARE(backdrop->styleSheet(), QStringLiteral("background-color: rgba(0, 0, 0, 0.25);"));
    ZeWidgetShot::save(&parent, QStringLiteral("ZeProgressHUD"));
    hud->setBackgroundEnabled(false);
    QCOMPARE(backdrop->styleSheet(), QStringLiteral("background: transparent;"));
}

void tst_LoadingAndScrollBar::overlayStartsAndStops()
{
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    auto *hud = new ZeProgressHUD(&parent);
    auto *label = hud->findChild<QLabel *>(QStringLiteral("label_msg"));
    QCOMPARE(label->text(), QStringLiteral("加载中..."));
    hud->setLoadingText(QStringLiteral("正在检测代理"));
    QCOMPARE(label->text(), QStringLiteral("正在检测代理"));
    auto *spinner = hud->findChild<ZeLoadingWidget *>(QStringLiteral("loading_wgt"));
    QVERIFY(spinner);
    QCOMPARE(spinner->size(), QSize(36, 36));
    hud->startLoading();
    QVERIFY(hud->isVisible());
    QCOMPARE(hud->size(), parent.size());
    QVERIFY(spinner->isLoading());
    QTRY_VERIFY(spinner->angle() > 0);
    hud->stopLoading();
    QVERIFY(!hud->isVisible());
    QVERIFY(!spinner->isLoading());
    const int angle = spinner->angle();
    hud->startLoading();
    QCOMPARE(spinner->angle(), angle);
    hud->stopLoading();
}

void tst_LoadingAndScrollBar::spinnerAngleWraps()
{
    ZeLoadingWidget spinner;
    QCOMPARE(spinner.angle(), 0);
    tick(spinner, 36);
    QCOMPARE(spinner.angle(), 360);
    tick(spinner, 1);
    QCOMPARE(spinner.angle(), 10);
}

void tst_LoadingAndScrollBar::scrollBarIgnoresANullView()
{
    QWidget host;
    auto *bar = new BaseScrollBar(&host);
    const QRect before = bar->geometry();
    bar->bindListView(nullptr);
    QCOMPARE(bar->parentWidget(), &host);
    QCOMPARE(bar->geometry(), before);
    QVERIFY(bar->styleSheet().contains(QLatin1String("rgba(230, 230, 230, 0.9)")));
    QVERIFY(bar->readStyleSheet(QStringLiteral(":/stylesheet/none.qss")).isEmpty());
}

void tst_LoadingAndScrollBar::scrollBarFollowsTheList()
{
    QListWidget list;
    for (int i = 0; i < 100; ++i)
        list.addItem(QStringLiteral("+%1 国家或地区").arg(i));
    list.resize(240, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto *bar = new BaseScrollBar(&list);
    bar->bindListView(&list);
    QCOMPARE(bar->parentWidget(), &list);
    QCOMPARE(bar->geometry(), QRect(240 - 16, 0, 16, 200));
    bar->show();
    QTRY_COMPARE(bar->geometry(), QRect(240 - 12, 0, 12, 200));
    auto *slider = bar->findChild<QSlider *>(QStringLiteral("verticalSlider"));
    QTRY_COMPARE(slider->maximum(), list.verticalScrollBar()->maximum());
    QCOMPARE(slider->minimum(), list.verticalScrollBar()->minimum());
    QVERIFY(slider->maximum() > 10);
    ZeWidgetShot::save(&list, QStringLiteral("BaseScrollBar"));

    list.verticalScrollBar()->setValue(7);
    QCOMPARE(slider->value(), 7);
    slider->setValue(3);
    QCOMPARE(list.verticalScrollBar()->value(), 3);
}

void tst_LoadingAndScrollBar::scrollBarButtonsStopAtTheEnds()
{
    QListWidget list;
    for (int i = 0; i < 60; ++i)
        list.addItem(QStringLiteral("+%1").arg(i));
    list.resize(200, 150);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto *bar = new BaseScrollBar(&list);
    bar->bindListView(&list);
    bar->show();
    auto *slider = bar->findChild<QSlider *>(QStringLiteral("verticalSlider"));
    QTRY_COMPARE(slider->maximum(), list.verticalScrollBar()->maximum());
    QVERIFY(slider->maximum() > 0);
    auto *up = bar->findChild<QPushButton *>(QStringLiteral("up_bt"));
    auto *down = bar->findChild<QPushButton *>(QStringLiteral("down_bt"));

    QCOMPARE(slider->value(), slider->minimum());
    up->click();
    QCOMPARE(slider->value(), slider->minimum());
    down->click();
    QCOMPARE(slider->value(), slider->minimum() + 1);
    QCOMPARE(list.verticalScrollBar()->value(), slider->value());
    slider->setValue(slider->maximum());
    down->click();
    QCOMPARE(slider->value(), slider->maximum());
    up->click();
    QCOMPARE(slider->value(), slider->maximum() - 1);

    QTest::mousePress(up, Qt::LeftButton);
    QVERIFY(sameIcon(up->icon(), QStringLiteral(":/res/login/up-clicked.png")));
    QTest::mouseRelease(up, Qt::LeftButton);
    QVERIFY(sameIcon(up->icon(), QStringLiteral(":/res/login/scrollup.png")));
    QTest::mousePress(down, Qt::LeftButton);
    QVERIFY(sameIcon(down->icon(), QStringLiteral(":/res/login/down-clicked.png")));
    QTest::mouseRelease(down, Qt::LeftButton);
    QVERIFY(sameIcon(down->icon(), QStringLiteral(":/res/login/scrolldown.png")));
}

void tst_LoadingAndScrollBar::doubleClickReachesTheParent()
{
    DoubleClickTarget parent;
    parent.resize(300, 200);
    auto *child = new DouleClickBaseWidget(&parent);
    child->setGeometry(10, 10, 100, 80);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(child->objectName(), QStringLiteral("DouleClickBaseWidget"));
    QTest::mouseDClick(child, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(parent.doubleClicks, 1);
}

ZE_TEST_MAIN(tst_LoadingAndScrollBar)
#include "tst_LoadingAndScrollBar.moc"
