#include "H5LoadWidget.h"
#include "H5Manager.h"
#include "WebTestSupport.h"
#include "ZeTestMain.h"
#include "ZeWebEnginePage.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace WebKitTestSupport;
using namespace WebTestSupport;

namespace {

// The sign-on window's page type stands in here: any ZeWebEnginePage of the view.
class LoadWidgetTestPage : public ZeWebEnginePage
{
    Q_OBJECT
public:
    using ZeWebEnginePage::ZeWebEnginePage;
};

} // namespace

// The single-page window's two forms, its closing rules and the page it installs, with the
// stand-in's schedule page: its join link starts the meeting and closes the details.
class tst_H5LoadWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void forms_data();
    void forms();
    void closingRules_data();
    void closingRules();
    void pageMakerGivesTheViewItsPage();
    void scheduleDetailsJoinClosesTheWindow();
    void plainFormOnAServicePage();

private:
    StandinTestClient _standin;
    WebControls _controls;
};

void tst_H5LoadWidget::initTestCase()
{
    QString error;
    QVERIFY2(startServiceWithPackages(&_standin, &_controls, &error), qPrintable(error));
    H5Manager::init();
}

void tst_H5LoadWidget::forms_data()
{
    QTest::addColumn<bool>("details");
    QTest::addColumn<QSize>("size");
    QTest::newRow("plain") << false << QSize(800, 500);
    QTest::newRow("schedule details") << true << QSize(520, 310);
}

void tst_H5LoadWidget::forms()
{
    QFETCH(bool, details);
    QFETCH(QSize, size);
    H5LoadWidget window(nullptr, details);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (details) {
        QCOMPARE(window.size(), size);
    } else {
        // The frameless kit adds its border or shadow around the form's size.
        QVERIFY(window.width() >= size.width() && window.width() - size.width() <= 2 * window.shadowOffset());
        QCOMPARE(window.height() - size.height(), window.width() - size.width());
    }
    auto *title = window.findChild<QWidget *>(QStringLiteral("title"));
    auto *minimize = window.findChild<QPushButton *>(QStringLiteral("bt_minimize"));
    auto *maximize = window.findChild<QPushButton *>(QStringLiteral("bt_maximize"));
    auto *close = window.findChild<QPushButton *>(QStringLiteral("bt_close"));
    QVERIFY(title && minimize && maximize && close);
    QVERIFY(!maximize->isVisible());
    QCOMPARE(title->isVisible(), !details);
    QCOMPARE(minimize->isVisible(), !details);
    QCOMPARE(close->isVisible(), !details);
    QCOMPARE(title->height(), 24);
    if (details) {
        // The strip keeps its place, so the page starts below it as in the plain form.
        QVERIFY(title->sizePolicy().retainSizeWhenHidden());
        QPushButton *corner = window.cornerCloseButton();
        QVERIFY(corner && corner->isVisible());
        QCOMPARE(corner->parentWidget(), &window);
        QCOMPARE(corner->geometry(), QRect(size.width() - 32, 12, 20, 20));
        QCOMPARE(corner->iconSize(), QSize(10, 10));
        QVERIFY(!corner->icon().isNull());
    } else {
        QVERIFY(!window.cornerCloseButton());
        QCOMPARE(minimize->size(), QSize(24, 24));
    }
    // The view fills the page area below the strip, inside the frame's one-pixel margins.
    const QMargins kit = window.contentsMargins();
    QTRY_COMPARE(window.webView()->height(), window.height() - kit.top() - kit.bottom() - 2 - 24);
    QCOMPARE(window.webView()->width(), window.width() - kit.left() - kit.right() - 2);
}

void tst_H5LoadWidget::closingRules_data()
{
    QTest::addColumn<bool>("details");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("closes");
    for (const bool details : {false, true}) {
        const char *form = details ? "details" : "plain";
        for (const char *trigger : {"meeting start", "console start", "schedule finished"})
            QTest::addRow("%s: %s", form, trigger) << details << QString::fromLatin1(trigger) << (details ? 1 : 0);
        QTest::addRow("%s: its close button", form) << details << QStringLiteral("close button") << 1;
    }
}

void tst_H5LoadWidget::closingRules()
{
    QFETCH(bool, details);
    QFETCH(QString, trigger);
    QFETCH(int, closes);
    H5LoadWidget window(nullptr, details);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy closed(&window, &H5LoadWidget::sigH5LoadViewClose);
    H5Manager *manager = H5Manager::getInstance();
    // Twice: a second request of the same kind, from another view, reports nothing new.
    for (int i = 0; i < 2; ++i) {
        if (trigger == QLatin1String("meeting start"))
            Q_EMIT manager->sigMeetingStart(QStringLiteral("8000001"), QStringLiteral("s-8000001"));
        else if (trigger == QLatin1String("console start"))
            Q_EMIT manager->sigCompereStart(QStringLiteral("s-8000001"), QStringLiteral("8000001"), QStringLiteral("x"));
        else if (trigger == QLatin1String("schedule finished"))
            Q_EMIT window.webView()->sigScheduleMeetingFinished();
        else if (window.isVisible())
            QTest::mouseClick(details ? window.cornerCloseButton()
                                      : window.findChild<QPushButton *>(QStringLiteral("bt_close")),
                              Qt::LeftButton);
    }
    QCOMPARE(closed.count(), closes);
    QCOMPARE(window.isVisible(), closes == 0);
}

void tst_H5LoadWidget::pageMakerGivesTheViewItsPage()
{
    {
        H5LoadWidget plain(nullptr, false);
        auto *page = qobject_cast<ZeWebEnginePage *>(plain.webView()->page());
        QVERIFY(page);
        QCOMPARE(page->webView(), plain.webView());
    }
    ZeWebView *madeFor = nullptr;
    H5LoadWidget window(nullptr, false, [&madeFor](ZeWebView *view) {
        madeFor = view;
        return new LoadWidgetTestPage(view);
    });
    QCOMPARE(madeFor, window.webView());
    auto *page = qobject_cast<LoadWidgetTestPage *>(window.webView()->page());
    QVERIFY(page);
    // The page reaches its view through its Qt parent.
    QCOMPARE(page->parent(), window.webView());
    QCOMPARE(page->webView(), window.webView());
}

void tst_H5LoadWidget::scheduleDetailsJoinClosesTheWindow()
{
    QWidget home;
    home.resize(1000, 640);
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    auto *details = new H5LoadWidget(&home, true);
    QSignalSpy closed(details, &H5LoadWidget::sigH5LoadViewClose);
    QSignalSpy meetings(H5Manager::getInstance(), &H5Manager::sigMeetingStart);
    details->loadUrl(QUrl(serviceAddress(_controls, QStringLiteral("meeting.vemora.localhost"),
                                         QStringLiteral("/schedule/detail?securityKey=sk-demo-10001&id=s-8000001"))));
    details->show();
    QVERIFY(QTest::qWaitForWindowExposed(details));
    QTRY_COMPARE(elementText(details->webView(), QStringLiteral("title")), QStringLiteral("Weekly product review"));
    QCOMPARE(elementText(details->webView(), QStringLiteral("number")), QStringLiteral("8000001"));
    QTRY_VERIFY(!runScript(details->webView(), QStringLiteral("document.getElementById('start').textContent"))
                     .toString()
                     .isEmpty());
    ZeWidgetShot::saveFromScreen(details, QStringLiteral("H5LoadWidget_schedule_details"));
    // The key never reaches the log.
    QVERIFY(!allLog().contains(QStringLiteral("sk-demo-10001")));

    clickElement(details->webView(), QStringLiteral("join"));
    QTRY_COMPARE(meetings.count(), 1);
    QCOMPARE(meetings.first(), (QList<QVariant>{QStringLiteral("8000001"), QStringLiteral("s-8000001")}));
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!details->isVisible());
    delete details;
}

void tst_H5LoadWidget::plainFormOnAServicePage()
{
    H5LoadWidget window(nullptr, false);
    // Until its page gives a title, the window is named as a web page, not by the form ("Form").
    QCOMPARE(window.windowTitle(), QCoreApplication::translate("H5LoadWidget", "网页"));
    window.loadUrl(QUrl(serviceAddress(_controls, QStringLiteral("meeting.vemora.localhost"), QStringLiteral("/"))));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy finished(&window, &H5LoadWidget::sigH5LoadViewClose);
    QTRY_VERIFY(!window.webView()->title().isEmpty() && !window.webView()->isLoadInProgress());
    // A window list shows what the page calls itself.
    QTRY_COMPARE(window.windowTitle(), window.webView()->title());
    ZeWidgetShot::saveFromScreen(&window, QStringLiteral("H5LoadWidget_plain"));
    // The page's report of a finished schedule is no reason for the plain form to go.
    Q_EMIT window.webView()->sigScheduleMeetingFinished();
    QCOMPARE(finished.count(), 0);
    QVERIFY(window.isVisible());
}

ZE_TEST_MAIN(tst_H5LoadWidget)
#include "tst_H5LoadWidget.moc"
