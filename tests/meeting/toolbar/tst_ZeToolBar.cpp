// The toolbar widget with a small data source: buttons and their sizes after a rebuild, badges,
// the indicator form, single refreshes, and auto-hide with the real cursor under a window manager.
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"
#include "ZeTextFit.h"
#include "ZeToolBar.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

using Type = ZeToolBarButton::ZeToolBarButtonType;

namespace {

// Answers from plain fields; counts what the toolbar reports.
class TestSource : public ZeToolBarDelegate
{
public:
    QList<Type> left{ZeToolBarButton::TypeMore, ZeToolBarButton::TypeLayout, ZeToolBarButton::TypeRecord,
                     ZeToolBarButton::TypeCaptions, ZeToolBarButton::TypeCaptionLanguage};
    QList<Type> right{ZeToolBarButton::TypeCamera, ZeToolBarButton::TypeHangUp};
    QMap<int, QString> titles;
    QMap<int, int> numbers;
    QMap<int, ZeToolBarButton::ZeToolBarButtonCornType> corners;
    QSet<int> disabled;
    QList<bool> visible; // every report, in order
    QList<int> clicks;

    int numerOfBarBottom(ZeToolBarPosition p) override { return (p == ZeToolBarPositionLeft ? left : right).size(); }
    Type barBottomBarButtonType(int i, ZeToolBarPosition p) override
    {
        return (p == ZeToolBarPositionLeft ? left : right).value(i, ZeToolBarButton::TypeNone);
    }
    QString barBottomTitle(int, ZeToolBarPosition, Type t) override { return titles.value(t, QStringLiteral("按钮")); }
    QColor barBottomTitleColor(int, ZeToolBarPosition, Type) override { return Qt::white; }
    QColor barBottomTitleHoverColor(int, ZeToolBarPosition, Type) override { return Qt::cyan; }
    QColor barBottomTitleDisabledColor(int, ZeToolBarPosition, Type) override { return Qt::gray; }
    QString barBottomIcon(int, ZeToolBarPosition, Type) override
    {
        return QStringLiteral(":/res/meeting/more_normal.png");
    }
    QString barBottomHoverIcon(int, ZeToolBarPosition, Type) override
    {
        return QStringLiteral(":/res/meeting/more_hover.png");
    }
    QString barBottomDisabledIcon(int, ZeToolBarPosition, Type) override { return QStringLiteral("disabled.png"); }
    bool barBottomButtonEnabled(int, ZeToolBarPosition, Type t) override { return !disabled.contains(t); }
    bool barBottomButtonHidden(int, ZeToolBarPosition, Type) override { return false; }
    void barBottomButtonClicked(int, ZeToolBarPosition, Type t) override { clicks << t; }
    int barBottomButtonCornerNumber(int, ZeToolBarPosition, Type t) override { return numbers.value(t); }
    ZeToolBarButton::ZeToolBarButtonCornType barBottomButtonCornerType(int, ZeToolBarPosition, Type t) override
    {
        return corners.value(t, ZeToolBarButton::CornSmallNumber);
    }
    void barBottomVisable(bool v) override { visible << v; }
};

} // namespace

class tst_ZeToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void rebuildLaysOutTheGroups();
    void longTitleWidensItsButton();
    void titleNearTheWidthKeepsIt_data();
    void titleNearTheWidthKeepsIt();
    void badges_data();
    void badges();
    void indicatorStaysNarrowAfterRefresh();
    void disabledButtonUsesDisabledLook();
    void unknownTypesAnswerNothing();
    void rebuildInsideAClickKeepsTheButtonAlive();
    void alwaysShownRunsNoTimer();
    void settingsMenuKeepsTheBarShown();
    void autoHideWithTheRealCursor();

private:
    ZeToolBarButton *_button(Type type) const;

    ZeTestWindowManager _wm;
    std::unique_ptr<QWidget> _window;
    TestSource _source;
    ZeToolBar *_bar = nullptr;
};

void tst_ZeToolBar::initTestCase() {}

void tst_ZeToolBar::init()
{
    _source = TestSource();
    _window = std::make_unique<QWidget>();
    _window->setGeometry(100, 100, 900, 400);
    _bar = new ZeToolBar(_window.get(), &_source);
    _bar->setHiddenPolicy(ZeToolBarHidenPolicyAlwaysShow);
    _bar->move(0, 300);
    _window->show();
    // A window manager that has just started may miss the first map request: show it again.
    if (!QTest::qWaitForWindowExposed(_window.get())) {
        _window->hide();
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }
}

void tst_ZeToolBar::cleanup()
{
    _window.reset();
    _bar = nullptr;
}

ZeToolBarButton *tst_ZeToolBar::_button(Type type) const
{
    for (ZeToolBarPosition p : {ZeToolBarPositionLeft, ZeToolBarPositionRight}) {
        for (ZeToolBarButton *b : _bar->buttons(p)) {
            if (b->type() == type)
                return b;
        }
    }
    return nullptr;
}

void tst_ZeToolBar::rebuildLaysOutTheGroups()
{
    QCOMPARE(_bar->objectName(), QStringLiteral("ZeToolBar"));
    auto *layout = qobject_cast<QHBoxLayout *>(_bar->layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(16, 7, 16, 7));
    QCOMPARE(_bar->buttons(ZeToolBarPositionLeft).size(), 5);
    QCOMPARE(_bar->buttons(ZeToolBarPositionRight).size(), 2);
    for (ZeToolBarButton *b : _bar->buttons(ZeToolBarPositionLeft) + _bar->buttons(ZeToolBarPositionRight)) {
        QCOMPARE(b->height(), 41);
        if (!b->isIndicator())
            QCOMPARE(b->width(), 50);
    }
    QCOMPARE(_button(ZeToolBarButton::TypeLayout)->actualIconSize(), QSize(40, 23));
    QVERIFY(_button(ZeToolBarButton::TypeCaptionLanguage)->isIndicator());
    // The right group sits at the right end, after the stretch.
    _bar->resize(_window->width(), _bar->height());
    QTRY_VERIFY(_button(ZeToolBarButton::TypeHangUp)->geometry().right() > _bar->width() - 16 - 5);
    _bar->setButtonSpace(20);
    QCOMPARE(layout->spacing(), 20);
    QCOMPARE(_bar->button(ZeToolBarButton::TypeCamera), nullptr);
    QCOMPARE(_bar->button(ZeToolBarButton::TypeRecord), _button(ZeToolBarButton::TypeRecord));
    ZeToolBarButton *record = _button(ZeToolBarButton::TypeRecord);
    QCOMPARE(_bar->getXDependingOnArrow(ZeToolBarButton::TypeRecord), float(record->x()) + 25.0F - 21.0F);
    QVERIFY(!ZeWidgetShot::save(_bar, QStringLiteral("toolbar_widget")).isEmpty());
}

void tst_ZeToolBar::longTitleWidensItsButton()
{
    const QString title = QStringLiteral("一个很长很长的按钮标题");
    _source.titles[ZeToolBarButton::TypeRecord] = title;
    _bar->reload(ZeToolBarButton::TypeRecord);
    QFont font;
    font.setWeight(50);
    font.setPixelSize(11);
    const int expected = qMax(50, ZeTools::horizontalAdvance(QFontMetrics(font), title));
    QVERIFY(expected > 50);
    // As wide as the title and the glyphs' edges; the title shows whole.
    ZeToolBarButton *button = _button(ZeToolBarButton::TypeRecord);
    QVERIFY(button->width() >= expected && button->width() <= expected + 4);
    const auto *label = button->findChild<QLabel *>(QStringLiteral("textLabel"));
    QVERIFY(label);
    QTRY_VERIFY2(!ZeTextFit::measure(label).cut(), qPrintable(label->text()));
}

void tst_ZeToolBar::titleNearTheWidthKeepsIt_data()
{
    QTest::addColumn<int>("advance"); // the title's width in the button's font
    QTest::newRow("48 px") << 48;
    QTest::newRow("49 px") << 49;
    QTest::newRow("50 px") << 50;
    QTest::newRow("52 px") << 52;
}

void tst_ZeToolBar::titleNearTheWidthKeepsIt()
{
    QFETCH(int, advance);
    QFont font;
    font.setWeight(50);
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    // A title of that width, of letters whose ink stays within their advances.
    QString title;
    for (int wide = 0; wide < 12 && title.isEmpty(); ++wide) {
        for (int narrow = 0; narrow < 24 && title.isEmpty(); ++narrow) {
            const QString tried = QString(wide, QLatin1Char('n')) + QString(narrow, QLatin1Char('l'));
            if (metrics.horizontalAdvance(tried) == advance)
                title = tried;
        }
    }
    if (title.isEmpty())
        QSKIP("no title of that width in this font");
    _source.titles[ZeToolBarButton::TypeRecord] = title;
    _bar->reload(ZeToolBarButton::TypeRecord);
    // The form's 50 x 41 while the title's glyphs fit it, as wide as they are beyond.
    ZeToolBarButton *button = _button(ZeToolBarButton::TypeRecord);
    QCOMPARE(button->size(), QSize(qMax(50, advance), 41));
    const auto *label = button->findChild<QLabel *>(QStringLiteral("textLabel"));
    QVERIFY(label);
    QTRY_VERIFY2(!ZeTextFit::measure(label).cut() && ZeTextFit::measure(label).slack() >= 0, qPrintable(title));
}

void tst_ZeToolBar::badges_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text"); // empty: hidden
    QTest::newRow("badge 5") << 1 << 5 << "5";
    QTest::newRow("badge 99") << 1 << 99 << "99";
    QTest::newRow("badge 100") << 1 << 100 << "...";
    QTest::newRow("badge 0") << 1 << 0 << "";
    QTest::newRow("small badge 999") << 2 << 999 << "999";
    QTest::newRow("small badge 1000") << 2 << 1000 << "999+";
    QTest::newRow("small badge -1") << 2 << -1 << "";
    QTest::newRow("plain number 7") << 0 << 7 << "7";
    QTest::newRow("plain number 0") << 0 << 0 << "";
}

void tst_ZeToolBar::badges()
{
    QFETCH(int, corner);
    QFETCH(int, number);
    QFETCH(QString, text);
    _source.numbers[ZeToolBarButton::TypeMore] = number;
    _source.corners[ZeToolBarButton::TypeMore] = ZeToolBarButton::ZeToolBarButtonCornType(corner);
    _bar->reload(ZeToolBarButton::TypeMore);
    ZeToolBarButton *more = _button(ZeToolBarButton::TypeMore);
    QLabel *label = corner == 0 ? more->numberLabel() : more->badgeLabel();
    QCOMPARE(label->isVisible() ? label->text() : QString(), text);
    if (text.isEmpty())
        return;
    // Sizes from the measuring fonts of the code (the badge family may fall back to another font).
    QFont font;
    if (corner == 2)
        font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setWeight(corner == 2 ? 0 : 50);
    font.setPixelSize(corner == 0 ? 8 : corner == 1 ? 12 : 10);
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    if (corner == 0) {
        QCOMPARE(label->size(), QSize(textWidth, 10));
        QCOMPARE(label->x(), more->iconGeometry().right() + 1 + 2);
        return;
    }
    const int side = corner == 1 ? 18 : 14;
    QCOMPARE(label->size(), QSize(qMax(side, textWidth + 4), side));
    QCOMPARE(label->x(), more->width() - label->width());
    QCOMPARE(label->y(), ((more->height() - 1) - (side - 1)) / 2 - (corner == 1 ? 5 : 10));
}

void tst_ZeToolBar::indicatorStaysNarrowAfterRefresh()
{
    _source.titles[ZeToolBarButton::TypeCaptionLanguage] = QStringLiteral("一个长标题");
    _bar->reload(ZeToolBarButton::TypeCaptionLanguage);
    ZeToolBarButton *indicator = _button(ZeToolBarButton::TypeCaptionLanguage);
    QVERIFY(indicator->isIndicator());
    QCOMPARE(indicator->width(), 12);
    QCOMPARE(indicator->contentsMargins(), QMargins(0, 0, 0, 10));
}

void tst_ZeToolBar::disabledButtonUsesDisabledLook()
{
    _source.disabled.insert(ZeToolBarButton::TypeRecord);
    _bar->reload(ZeToolBarButton::TypeRecord);
    ZeToolBarButton *record = _button(ZeToolBarButton::TypeRecord);
    QVERIFY(!record->isEnabled());
    QCOMPARE(record->icon(), QStringLiteral("disabled.png"));
    QCOMPARE(record->hoverIcon(), QStringLiteral("disabled.png"));
    QCOMPARE(record->textColor(), QColor(Qt::gray));
    QCOMPARE(record->textHoverColor(), QColor(Qt::gray));
}

void tst_ZeToolBar::unknownTypesAnswerNothing()
{
    QCOMPARE(_bar->button(ZeToolBarButton::TypeInvite), nullptr);
    QCOMPARE(_bar->getXDependingOnArrow(ZeToolBarButton::TypeInvite), 0.0F);
    QCOMPARE(_bar->getXDependingOnArrow(ZeToolBarButton::TypeHangUp), 0.0F);
    _bar->reload(ZeToolBarButton::TypeInvite);
    _bar->reload(7, ZeToolBarPositionLeft);
    _bar->reload(0, ZeToolBarPosition(5));
    _bar->showCornerNumber(3, ZeToolBarButton::TypeHangUp);
}

void tst_ZeToolBar::rebuildInsideAClickKeepsTheButtonAlive()
{
    ZeToolBarButton *record = _button(ZeToolBarButton::TypeRecord);
    QPointer<ZeToolBarButton> watch(record);
    // The rebuild runs inside the clicked button's own signal.
    connect(
        record, &QPushButton::clicked, _bar, [this] { _bar->reload(); }, Qt::DirectConnection);
    QTest::mouseClick(record, Qt::LeftButton);
    QCOMPARE(_source.clicks, QList<int>{ZeToolBarButton::TypeRecord});
    QVERIFY(_button(ZeToolBarButton::TypeRecord) != record);
    QTRY_VERIFY(watch.isNull());
}

void tst_ZeToolBar::alwaysShownRunsNoTimer()
{
    QVERIFY(!_bar->findChild<QTimer *>(QStringLiteral("mouseMoveTimer")));
    _bar->setHiddenPolicy(ZeToolBarHidenPolicyAutoHide);
    QTimer *poll = _bar->findChild<QTimer *>(QStringLiteral("mouseMoveTimer"));
    QVERIFY(poll);
    QVERIFY(poll->isActive());
    QCOMPARE(poll->interval(), 300);
    QVERIFY(_bar->isVisible());
    _bar->setHiddenPolicy(ZeToolBarHidenPolicyAlwaysShow);
    QTRY_VERIFY(!_bar->findChild<QTimer *>(QStringLiteral("mouseMoveTimer")));
}

void tst_ZeToolBar::autoHideWithTheRealCursor()
{
    // The cursor test runs last, under a window manager, with a window made after it started.
    if (!_wm.ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager for the cursor test");
    cleanup();
    init();
    _bar->setHiddenPolicy(ZeToolBarHidenPolicyAutoHide);
    _source.visible.clear();
    const auto poll = [this] { QMetaObject::invokeMethod(_bar, "mouseMoveTimeOut", Qt::DirectConnection); };
    const QPoint inside = _window->mapToGlobal(QPoint(200, 100));
    const QPoint overBar = _bar->mapToGlobal(QPoint(200, 20));

    // Resting on the bar keeps it: no rest timer starts.
    QCursor::setPos(overBar);
    QTRY_COMPARE(QCursor::pos(), overBar);
    poll();
    poll();
    QVERIFY(!_bar->findChild<QTimer *>(QStringLiteral("autoHiddenTimer")));

    // Resting inside the window, off the bar: the first resting poll starts the 3000 ms timer.
    QCursor::setPos(inside);
    QTRY_COMPARE(QCursor::pos(), inside);
    poll(); // moved
    QVERIFY(!_bar->findChild<QTimer *>(QStringLiteral("autoHiddenTimer")));
    poll(); // resting
    QTimer *rest = _bar->findChild<QTimer *>(QStringLiteral("autoHiddenTimer"));
    QVERIFY(rest);
    QCOMPARE(rest->interval(), 3000);
    QVERIFY(_source.visible.isEmpty());
    QMetaObject::invokeMethod(_bar, "autoHiddenTimerTimeOut", Qt::DirectConnection);
    QVERIFY(_bar->isHidden());
    QCOMPARE(_source.visible, QList<bool>{false});

    // Movement inside shows it again; the delegate hears it once.
    const QPoint moved = inside + QPoint(30, 10);
    QCursor::setPos(moved);
    QTRY_COMPARE(QCursor::pos(), moved);
    poll();
    poll();
    QVERIFY(_bar->isVisible());
    QCOMPARE(_source.visible, (QList<bool>{false, true}));

    // Leaving the window hides it at the next poll, once.
    const QPoint outside = _window->mapToGlobal(QPoint(_window->width() + 50, 50));
    QCursor::setPos(outside);
    QTRY_COMPARE(QCursor::pos(), outside);
    poll();
    poll();
    QVERIFY(_bar->isHidden());
    QCOMPARE(_source.visible, (QList<bool>{false, true, false}));
}

void tst_ZeToolBar::settingsMenuKeepsTheBarShown()
{
    _bar->setHiddenPolicy(ZeToolBarHidenPolicyAutoHide);
    _bar->setMeetingSettingShow(true);
    QMetaObject::invokeMethod(_bar, "autoHiddenTimerTimeOut", Qt::DirectConnection);
    QVERIFY(_bar->isVisible());
    _bar->setMeetingSettingShow(false);
    QMetaObject::invokeMethod(_bar, "autoHiddenTimerTimeOut", Qt::DirectConnection);
    QVERIFY(_bar->isHidden());
}

ZE_TEST_MAIN(tst_ZeToolBar)
#include "tst_ZeToolBar.moc"
