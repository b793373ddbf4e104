#include "ZeHDPIScaling.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGraphicsEffect>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <cmath>

namespace {

const QString kLongTextZeToast = QStringLiteral("网络连接已断开，正在尝试重新连接服务器，请检查本机的网络设置或稍后再试一次");

ZeToastDialog *current()
{
    return ZeToast::instance()->currentToast();
}

QFontMetrics metricsOf(const ZeToastDialog *toast)
{
    return QFontMetrics(toast->textLabel()->font());
}

int textWidth(const ZeToastDialog *toast, const QString &text)
{
    return metricsOf(toast).horizontalAdvance(text);
}

int linesOf(const ZeToastDialog *toast)
{
    return toast->textLabel()->text().count(QLatin1Char('\n')) + 1;
}

// The tallest line of the toast's text as the label lays it out (Chinese glyphs come from a
// fallback font that is taller than the label's own).
int lineHeight(const ZeToastDialog *toast)
{
    int height = metricsOf(toast).height();
    for (const QString &line : toast->textLabel()->text().split(QLatin1Char('\n'))) {
        QTextLayout layout(line, toast->textLabel()->font());
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        textLine.setLineWidth(100000);
        height = qMax(height, int(std::ceil(textLine.height())));
        layout.endLayout();
    }
    return height;
}

int wrappedHeight(const ZeToastDialog *toast)
{
    const int n = linesOf(toast);
    return n * lineHeight(toast) + (n - 1) * metricsOf(toast).leading() + 18;
}

bool hasDarkBox(const ZeToastDialog *toast)
{
    return toast->styleSheet().contains(QLatin1String("#99000000"));
}

} // namespace

// Toasts: one at a time, two seconds each, sized from the text's real width, placed in their
// parent, and safe when their parent goes away.
class tst_ZeToast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void withoutAnyWindowTheToastUsesThePrimaryScreen();
    void aWindowOfItsOwnWithoutCompositing_data();
    void aWindowOfItsOwnWithoutCompositing();
    void init();
    void cleanup();
    void shortTextIsFortyPixelsWider();
    void longTextWrapsAtTheLimit_data();
    void longTextWrapsAtTheLimit();
    void levelsWithTheDarkBox_data();
    void levelsWithTheDarkBox();
    void aNewToastReplacesTheOldAtOnce();
    void aToastOfADestroyedParentIsForgotten();
    void singleLineCustomToastNeverWraps();
    void iconMakesTheCustomToastLarger();
    void customToastPlacement_data();
    void customToastPlacement();

private:
    QWidget *_parent = nullptr;
};

void tst_ZeToast::initTestCase()
{
    QVERIFY(!QApplication::activeWindow());
}

void tst_ZeToast::withoutAnyWindowTheToastUsesThePrimaryScreen()
{
    ZeToast::instance()->show(nullptr, QStringLiteral("日志上传中"), ZeToast::Notice);
    ZeToastDialog *toast = current();
    QVERIFY(toast);
    QVERIFY(toast->isWindow());
    QVERIFY(toast->isVisible());
    // A window of its own: a window list names it.
    QCOMPARE(toast->windowTitle(), QCoreApplication::translate("ZeToastDialog", "提示"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(toast->geometry().center().x(), area.center().x());
    QVERIFY(qAbs(toast->geometry().center().y() - area.center().y()) <= 1);
    QCOMPARE(toast->width(), textWidth(toast, QStringLiteral("日志上传中")) + 40);
    QPointer<ZeToastDialog> guard(toast);
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 4000);
}

void tst_ZeToast::aWindowOfItsOwnWithoutCompositing_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain, Chinese") << false << QStringLiteral("日志上传中");
    QTest::newRow("plain, English") << false << QStringLiteral("Uploading the log");
    QTest::newRow("custom, Chinese") << true << QStringLiteral("链接已复制");
    QTest::newRow("custom, English") << true << QStringLiteral("Link copied");
}

// Without a compositing manager a window cannot be see-through: a toast that is a window of its own
// is drawn opaque and cut to its rounded box, so that what lies around the box shows, and the box
// keeps its look instead of a black rectangle.
void tst_ZeToast::aWindowOfItsOwnWithoutCompositing()
{
    QFETCH(bool, custom);
    QFETCH(QString, text);
    if (ZeHDPIScaling::isWMCompositionEnable())
        QSKIP("a compositing manager runs on this display");
    // Something to lie over, which takes no focus: the toast finds no active window.
    QWidget below;
    below.setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    below.setAttribute(Qt::WA_ShowWithoutActivating);
    below.setStyleSheet(QStringLiteral("background: #ff00ff;"));
    below.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));
    QVERIFY(!QApplication::activeWindow());
    if (custom)
        ZeToast::instance()->showCustomToast(text, nullptr, ZeToast::Center, QStringLiteral("#393946"),
                                             QStringLiteral("white"), true, QString(), false, QPoint());
    else
        ZeToast::instance()->show(nullptr, text, ZeToast::Notice);
    ZeToastDialog *toast = current();
    QVERIFY(toast && toast->isWindow());
    // It stays while it is looked at; its two seconds run afterwards.
    auto *hideTimer = ZeToast::instance()->findChild<QTimer *>(QStringLiteral("toastTimer"));
    QVERIFY(hideTimer && hideTimer->isActive());
    hideTimer->stop();
    QVERIFY(QTest::qWaitForWindowExposed(toast));
    toast->raise();
    const QRect box = toast->geometry();
    const auto onScreen = [box] {
        QGuiApplication::sync();
        return QGuiApplication::primaryScreen()->grabWindow(0, box.x(), box.y(), box.width(), box.height()).toImage();
    };
    // The box: dark and see-through-looking for the plain toast, the caller's white for the custom one.
    const QPoint inside(6, box.height() / 2);
    const QColor expected = custom ? QColor(Qt::white) : QColor(0x33, 0x33, 0x33);
    QColor shown;
    QTRY_VERIFY2((shown = onScreen().pixelColor(inside), qAbs(shown.value() - expected.value()) < 24),
                 qPrintable(shown.name()));
    // Its corner: what lies beneath.
    // (The window beneath may still be drawing on a busy machine: exposed is not yet painted.)
    QTRY_COMPARE(onScreen().pixelColor(0, 0), QColor(0xff, 0x00, 0xff));
    const QRect around = box.adjusted(-20, -20, 20, 20);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, around.x(), around.y(), around.width(), around.height())
        .save(ZeWidgetShot::folder() + QStringLiteral("/ZeToast_window_%1.png")
                                           .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("_"))));
    QPointer<ZeToastDialog> guard(toast);
    hideTimer->start(0);
    QTRY_VERIFY(guard.isNull());
}

void tst_ZeToast::init()
{
    _parent = new QWidget;
    _parent->setStyleSheet(QStringLiteral("background-color: #F2F4F7;"));
    _parent->resize(600, 400);
    _parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(_parent));
}

void tst_ZeToast::cleanup()
{
    delete _parent;
    _parent = nullptr;
    QVERIFY(!current());
}

void tst_ZeToast::shortTextIsFortyPixelsWider()
{
    const QString text = QStringLiteral("链接已复制");
    ZeToast::instance()->show(_parent, text, ZeToast::Info);
    ZeToastDialog *toast = current();
    QVERIFY(toast);
    QCOMPARE(toast->parentWidget(), _parent);
    QVERIFY(!toast->isWindow());
    QVERIFY(toast->isVisible());
    const QFontMetrics m = metricsOf(toast);
    QCOMPARE(toast->width(), textWidth(toast, text) + 40);
    QCOMPARE(toast->height(), lineHeight(toast) + m.leading() + 18);
    QCOMPARE(toast->textLabel()->text(), text);
    QCOMPARE(toast->pos(), QPoint((600 - toast->width()) / 2, (400 - toast->height()) / 2));
    ZeWidgetShot::saveFromScreen(_parent, QStringLiteral("ZeToast_plain"));
}

void tst_ZeToast::longTextWrapsAtTheLimit_data()
{
    QTest::addColumn<int>("parentWidth");
    QTest::addColumn<int>("limit");
    QTest::newRow("narrow parent: its width less 60") << 300 << 240;
    QTest::newRow("wide parent: 380") << 800 << 380;
}

void tst_ZeToast::longTextWrapsAtTheLimit()
{
    QFETCH(int, parentWidth);
    QFETCH(int, limit);
    _parent->resize(parentWidth, 400);
    ZeToast::instance()->show(_parent, kLongTextZeToast + kLongTextZeToast, ZeToast::Info);
    ZeToastDialog *toast = current();
    QVERIFY(toast);
    QCOMPARE(toast->width(), limit + 40);
    QVERIFY(linesOf(toast) > 1);
    QCOMPARE(toast->height(), wrappedHeight(toast));
    QString wrapped = kLongTextZeToast + kLongTextZeToast;
    ZeTools::textWrapContent(wrapped, metricsOf(toast), limit);
    QCOMPARE(toast->textLabel()->text(), wrapped);
    if (parentWidth == 300)
        ZeWidgetShot::saveFromScreen(_parent, QStringLiteral("ZeToast_wrapped"));
}

void tst_ZeToast::levelsWithTheDarkBox_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("dark");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("3 (log upload)") << 3 << true;
}

void tst_ZeToast::levelsWithTheDarkBox()
{
    QFETCH(int, level);
    QFETCH(bool, dark);
    ZeToast::instance()->show(_parent, QStringLiteral("提示"), ZeToast::ZeLevel(level));
    QCOMPARE(hasDarkBox(current()), dark);
}

void tst_ZeToast::aNewToastReplacesTheOldAtOnce()
{
    ZeToast::instance()->show(_parent, QStringLiteral("第一条"));
    QPointer<ZeToastDialog> first = current();
    QElapsedTimer clock;
    clock.start();
    ZeToast::instance()->show(_parent, QStringLiteral("第二条"));
    QPointer<ZeToastDialog> second = current();
    QVERIFY(second && second != first);
    QVERIFY(!first || !first->isVisible());
    QTRY_VERIFY(first.isNull());
    QVERIFY(second->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 4000);
    // Coarse timers may fire up to 5 % early.
    QVERIFY(clock.elapsed() >= 1900);
}

void tst_ZeToast::aToastOfADestroyedParentIsForgotten()
{
    auto *window = new QWidget;
    window->resize(300, 200);
    window->show();
    ZeToast::instance()->show(window, QStringLiteral("设备已断开"));
    QVERIFY(current());
    delete window;
    QVERIFY(!current());
    ZeToast::instance()->show(_parent, QStringLiteral("设备已连接"));
    QVERIFY(current());
    QCOMPARE(current()->parentWidget(), _parent);
    QPointer<ZeToastDialog> guard(current());
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 4000);
}

void tst_ZeToast::singleLineCustomToastNeverWraps()
{
    const QString text = kLongTextZeToast + kLongTextZeToast;
    ZeToast::instance()->showCustomToast(text, _parent, ZeToast::Center, QStringLiteral("#4A4A4A"),
                                         QStringLiteral("white"), true);
    ZeToastDialog *toast = current();
    QVERIFY(!toast->textLabel()->text().contains(QLatin1Char('\n')));
    QCOMPARE(toast->width(), textWidth(toast, text) + 40);
    QCOMPARE(toast->height(), 32);
    QVERIFY(toast->graphicsEffect());

    ZeToast::instance()->showCustomToast(text, _parent, ZeToast::Center, QStringLiteral("#4A4A4A"),
                                         QStringLiteral("white"), false);
    toast = current();
    QVERIFY(toast->textLabel()->text().contains(QLatin1Char('\n')));
    QCOMPARE(toast->width(), 380 + 50);
    QCOMPARE(toast->height(), wrappedHeight(toast));
}

void tst_ZeToast::iconMakesTheCustomToastLarger()
{
    const QString text = QStringLiteral("已开始录制");
    ZeToast::instance()->showCustomToast(text, _parent, ZeToast::Top, QStringLiteral("#4A4A4A"),
                                         QStringLiteral("white"));
    const QSize plain = current()->size();
    ZeToast::instance()->showCustomToast(text, _parent, ZeToast::Top, QStringLiteral("#4A4A4A"),
                                         QStringLiteral("white"), false,
                                         QStringLiteral(":/res/dialog/dialog-succes.png"));
    ZeToastDialog *toast = current();
    QCOMPARE(toast->size(), plain + QSize(25, 4));
    QVERIFY(!toast->graphicsEffect());
    ZeWidgetShot::saveFromScreen(_parent, QStringLiteral("ZeToast_customIcon"));

    // A picture that cannot be loaded still takes the icon's room.
    ZeToast::instance()->showCustomToast(text, _parent, ZeToast::Top, QStringLiteral("#4A4A4A"),
                                         QStringLiteral("white"), false, QStringLiteral(":/res/none.png"));
    QCOMPARE(current()->size(), plain + QSize(25, 4));
}

void tst_ZeToast::customToastPlacement_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("top") << 0 << QPoint();
    QTest::newRow("centre") << 1 << QPoint();
    QTest::newRow("bottom") << 2 << QPoint();
    QTest::newRow("caller's point") << 3 << QPoint(30, 40);
}

void tst_ZeToast::customToastPlacement()
{
    QFETCH(int, position);
    QFETCH(QPoint, point);
    ZeToast::instance()->showCustomToast(QStringLiteral("已静音"), _parent, ZeToast::ZeToastPosition(position),
                                         QStringLiteral("white"), QStringLiteral("rgba(57,57,70,0.8)"), false,
                                         QString(), false, point);
    ZeToastDialog *toast = current();
    const int x = (600 - toast->width()) / 2;
    const QPoint expected[] = {QPoint(x, 0), QPoint(x, (400 - toast->height()) / 2),
                               QPoint(x, 400 - toast->height() - 50), point};
    QCOMPARE(toast->pos(), expected[position]);
}

ZE_TEST_MAIN(tst_ZeToast)
#include "tst_ZeToast.moc"
