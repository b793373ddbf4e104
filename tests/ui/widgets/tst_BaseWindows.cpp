#include "AutoResizeHandler.h"
#include "BaseFramelessDialog.h"
#include "BaseFramelessWidget.h"
#include "BaseQStyleItemDelegate.h"
#include "BaseTitleBar.h"
#include "BaseWidget.h"
#include "ZeFramelessHelper.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// The backdrop a dialog lays over its parent: the only child with its style sheet.
QWidget *backdropOf(QWidget *covered)
{
    const QList<QWidget *> children = covered->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->styleSheet().startsWith(QLatin1String("background-color: rgba(0, 0, 0, 0.3)")))
            return child;
    }
    return nullptr;
}

QPoint centreOf(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
               const QPoint &global = QPoint())
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(global.isNull() ? widget->mapToGlobal(local) : global), button,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A dialog whose show and hide go through the base class only.
class TestDialog : public BaseFramelessDialog
{
public:
    using BaseFramelessDialog::BaseFramelessDialog;
    bool moveable() { return testFramelessAttribute(ZEFL::Moveable); }
};

// A frameless window with a title bar that holds a button; records close actions.
class TitledWindow : public BaseFramelessWidget
{
public:
    TitledWindow()
    {
        resize(400, 300);
        bar = new QWidget(this);
        bar->setGeometry(0, 0, 400, 40);
        auto *layout = new QHBoxLayout(bar);
        button = new QPushButton(QStringLiteral("按钮"), bar);
        layout->addStretch();
        layout->addWidget(button);
    }
    bool moving() const { return framelessHelper()->framelessState().testFlag(ZeFramelessHelper::FS_Moving); }
    QWidget *bar = nullptr;
    QPushButton *button = nullptr;
};

} // namespace

// The base windows: dialogs that ignore Escape and dim their parent, panels that drag themselves and
// centre on their screen, and frameless windows wired to their title bars.
class tst_BaseWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapeLeavesTheDialogOpen();
    void backdropDimsTheParentAndFollowsIt();
    void backdropCoversTheContainerWithoutParent();
    void backdropNeedsSomethingToCover();
    void panelPressStartsDragOnlyInside_data();
    void panelPressStartsDragOnlyInside();
    void showMaximizedWithoutPanelsIsFullScreen();
    void autoResizeCentresOnlyNormalWidgets();
    void outOfScreenIsStrictlyLarger_data();
    void outOfScreenIsStrictlyLarger();
    void plainTitleBarExcludesButtonsOnlyWhenAsked_data();
    void plainTitleBarExcludesButtonsOnlyWhenAsked();
    void titleBarRequestsDriveTheWindow();
    void styleSheetIsReadAndMissingFileIsEmpty();
    void delegateScalesValues();
};

void tst_BaseWindows::escapeLeavesTheDialogOpen()
{
    TestDialog dialog;
    dialog.resize(200, 120);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void tst_BaseWindows::backdropDimsTheParentAndFollowsIt()
{
    QWidget parent;
    parent.setContentsMargins(5, 6, 7, 8);
    parent.resize(500, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    TestDialog dialog(&parent);
    dialog.resize(200, 120);
    dialog.setBackgroundEnable(true);
    QVERIFY(!dialog.moveable());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QPointer<QWidget> first = backdropOf(&parent);
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->geometry(), parent.contentsRect());
    ZeWidgetShot::saveFromScreen(&parent, QStringLiteral("BaseFramelessDialog_backdrop"));

    parent.resize(640, 480);
    QCOMPARE(first->geometry(), parent.contentsRect());

    dialog.hide();
    QVERIFY(!first->isVisible());
    QTRY_VERIFY(first.isNull());

    dialog.show();
    QPointer<QWidget> second = backdropOf(&parent);
    QVERIFY(second);
    QCOMPARE(second->geometry(), parent.contentsRect());
    dialog.close();
    QTRY_VERIFY(second.isNull());
    QVERIFY(!backdropOf(&parent));
}

void tst_BaseWindows::backdropCoversTheContainerWithoutParent()
{
    QWidget container;
    container.resize(300, 200);
    container.show();
    TestDialog dialog;
    dialog.resize(120, 80);
    dialog.setContainerWidget(&container);
    dialog.setBackgroundEnable(true);
    dialog.show();
    QWidget *backdrop = backdropOf(&container);
    QVERIFY(backdrop);
    QCOMPARE(backdrop->geometry(), container.contentsRect());
}

void tst_BaseWindows::backdropNeedsSomethingToCover()
{
    const int before = QApplication::allWidgets().size();
    TestDialog dialog;
    dialog.setBackgroundEnable(true);
    dialog.show();
    QCOMPARE(QApplication::allWidgets().size(), before + 1);

    // A container that goes away before the dialog shows is not covered.
    auto *container = new QWidget;
    dialog.hide();
    dialog.setContainerWidget(container);
    delete container;
    dialog.show();
    QVERIFY(dialog.isVisible());
}

void tst_BaseWindows::panelPressStartsDragOnlyInside_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("drags");
    QTest::newRow("left inside") << QPoint(10, 12) << int(Qt::LeftButton) << true;
    QTest::newRow("left on row 0") << QPoint(10, 0) << int(Qt::LeftButton) << false;
    QTest::newRow("left on column 0") << QPoint(0, 10) << int(Qt::LeftButton) << false;
    QTest::newRow("right inside") << QPoint(10, 12) << int(Qt::RightButton) << false;
}

void tst_BaseWindows::panelPressStartsDragOnlyInside()
{
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(bool, drags);
    BaseWidget panel(nullptr, true, false);
    panel.setGeometry(100, 100, 200, 150);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QPoint start = panel.pos();

    sendMouse(&panel, QEvent::MouseButtonPress, press, Qt::MouseButton(button));
    const QPoint target(350, 260);
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), QPointF(target), Qt::NoButton, Qt::MouseButtons(button),
                     Qt::NoModifier);
    QApplication::sendEvent(&panel, &move);
    QCOMPARE(panel.pos(), drags ? target - press : start);

    sendMouse(&panel, QEvent::MouseButtonRelease, press, Qt::MouseButton(button));
    QMouseEvent later(QEvent::MouseMove, QPointF(50, 50), QPointF(400, 300), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&panel, &later);
    QCOMPARE(panel.pos(), drags ? target - press : start);
}

void tst_BaseWindows::showMaximizedWithoutPanelsIsFullScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (screen->size() != screen->availableSize())
        QSKIP("the test screen reserves space for panels");
    BaseWidget panel(nullptr, false, false);
    panel.resize(100, 80);
    panel.showMaximized();
    QVERIFY(panel.isFullScreen());
}

void tst_BaseWindows::autoResizeCentresOnlyNormalWidgets()
{
    QWidget widget;
    widget.setGeometry(10, 10, 200, 100);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    AutoResizeHandler::doAutoResize(&widget, false);
    QCOMPARE(widget.pos(), QPoint(10, 10));
    AutoResizeHandler::doAutoResize(&widget, true);
    QCOMPARE(widget.pos(),
             QPoint(screen.left() + (screen.width() - 200) / 2, screen.top() + (screen.height() - 100) / 2));

    QWidget maximised;
    maximised.setGeometry(10, 10, 200, 100);
    maximised.setWindowState(Qt::WindowMaximized);
    AutoResizeHandler::doAutoResize(&maximised, true);
    QCOMPARE(maximised.pos(), QPoint(10, 10));
    QWidget full;
    full.setGeometry(10, 10, 200, 100);
    full.setWindowState(Qt::WindowFullScreen);
    AutoResizeHandler::doAutoResize(&full, true);
    QCOMPARE(full.pos(), QPoint(10, 10));
}

void tst_BaseWindows::outOfScreenIsStrictlyLarger_data()
{
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("extraHeight");
    QTest::addColumn<bool>("out");
    QTest::newRow("exactly the available area") << 0 << 0 << false;
    QTest::newRow("one pixel wider") << 1 << 0 << true;
    QTest::newRow("one pixel taller") << 0 << 1 << true;
    QTest::newRow("smaller") << -10 << -10 << false;
}

void tst_BaseWindows::outOfScreenIsStrictlyLarger()
{
    QFETCH(int, extraWidth);
    QFETCH(int, extraHeight);
    QFETCH(bool, out);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget widget;
    widget.move(available.topLeft());
    widget.resize(available.width() + extraWidth, available.height() + extraHeight);
    QCOMPARE(AutoResizeHandler::isOutScreen(&widget), out);
}

void tst_BaseWindows::plainTitleBarExcludesButtonsOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("exclude");
    QTest::newRow("buttons excluded") << true;
    QTest::newRow("nothing excluded") << false;
}

void tst_BaseWindows::plainTitleBarExcludesButtonsOnlyWhenAsked()
{
    QFETCH(bool, exclude);
    TitledWindow window;
    window.setTitleBar(window.bar, exclude);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint onButton = centreOf(window.button);
    sendMouse(&window, QEvent::MouseButtonPress, window.mapFromGlobal(onButton), Qt::LeftButton, onButton);
    QCOMPARE(window.moving(), !exclude);
    sendMouse(&window, QEvent::MouseButtonRelease, window.mapFromGlobal(onButton), Qt::LeftButton, onButton);

    // The bare title bar starts a drag either way.
    const QPoint onBar = window.bar->mapToGlobal(QPoint(20, 20));
    sendMouse(&window, QEvent::MouseButtonPress, window.mapFromGlobal(onBar), Qt::LeftButton, onBar);
    QVERIFY(window.moving());
    sendMouse(&window, QEvent::MouseButtonRelease, window.mapFromGlobal(onBar), Qt::LeftButton, onBar);
}

void tst_BaseWindows::titleBarRequestsDriveTheWindow()
{
    BaseFramelessWidget window;
    window.resize(400, 300);
    auto *bar = new BaseTitleBar(&window);
    bar->setGeometry(0, 0, 400, 41);
    bar->setTitle(QStringLiteral("标题栏"));
    window.setTitleBar(bar, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ZeWidgetShot::save(&window, QStringLiteral("BaseFramelessWidget_titleBar"));

    auto *close = bar->findChild<QAbstractButton *>(QStringLiteral("bt_close"));
    auto *maximize = bar->findChild<QAbstractButton *>(QStringLiteral("bt_maximize"));
    QVERIFY(close && maximize);

    // The buttons do not start a window drag.
    const QPoint onClose = centreOf(close);
    sendMouse(&window, QEvent::MouseButtonPress, window.mapFromGlobal(onClose), Qt::LeftButton, onClose);
    QVERIFY(!window.framelessHelper()->framelessState().testFlag(ZeFramelessHelper::FS_Moving));
    sendMouse(&window, QEvent::MouseButtonRelease, window.mapFromGlobal(onClose), Qt::LeftButton, onClose);

    QSignalSpy maximizeSpy(bar, &BaseTitleBar::maximizeAction);
    QTest::mouseClick(maximize, Qt::LeftButton);
    QCOMPARE(maximizeSpy.count(), 1);
    QCOMPARE(maximizeSpy.at(0).at(0).toBool(), false);
    QTRY_VERIFY(window.windowState().testFlag(Qt::WindowMaximized));

    QTest::mouseClick(maximize, Qt::LeftButton);
    QCOMPARE(maximizeSpy.at(1).at(0).toBool(), true);
    QTRY_VERIFY(!window.windowState().testFlag(Qt::WindowMaximized));

    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

void tst_BaseWindows::styleSheetIsReadAndMissingFileIsEmpty()
{
    const QString sheet = AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_base_title.qss"));
    QVERIFY(sheet.contains(QLatin1String("#lb_title")));
    QCOMPARE(BaseWidget::readStyleSheet(QStringLiteral(":/stylesheet/style_base_title.qss")), sheet);
    QVERIFY(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/no_such_file.qss")).isEmpty());
}

void tst_BaseWindows::delegateScalesValues()
{
    BaseQStyleItemDelegate delegate;
    QCOMPARE(delegate.scaleValue(7), 7);
    delegate.setScaleRatio(1.5);
    QCOMPARE(delegate.scaleValue(7), 11);
    QCOMPARE(delegate.scaleValue(3), 5);
}

ZE_TEST_MAIN(tst_BaseWindows)
#include "tst_BaseWindows.moc"
