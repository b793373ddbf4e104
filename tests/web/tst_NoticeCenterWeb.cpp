#include "NoticeCenterWeb.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The notice window's pure rules (which notices are announcements, how high their popup is) and
// what it keeps until its pages exist.
class tst_NoticeCenterWeb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isAnnounceNotice_data();
    void isAnnounceNotice();
    void widgetHeight_data();
    void widgetHeight();
    void descriptionHeightFollowsItsLines();
    void windowKeepsWhatItWasAsked();
};

void tst_NoticeCenterWeb::isAnnounceNotice_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("announcement");
    QTest::newRow("showType in extra") << R"({"msgType":5,"extra":"{\"showType\":\"1\"}"})" << true;
    QTest::newRow("showType empty still counts") << R"({"extra":"{\"showType\":\"\"}"})" << true;
    QTest::newRow("extra without showType") << R"({"msgType":13,"extra":"{\"imgUrls\":[]}"})" << false;
    QTest::newRow("showType outside extra") << R"({"showType":"1","extra":"{}"})" << false;
    QTest::newRow("extra as an object is no text") << R"({"extra":{"showType":"1"}})" << false;
    QTest::newRow("no extra") << R"({"msgType":13})" << false;
    QTest::newRow("not JSON") << "showType" << false;
    QTest::newRow("empty object") << "{}" << false;
    QTest::newRow("an array") << R"([{"extra":"{\"showType\":1}"}])" << false;
}

void tst_NoticeCenterWeb::isAnnounceNotice()
{
    QFETCH(QString, json);
    QFETCH(bool, announcement);
    QCOMPARE(NoticeCenterWeb::isAnnounceNotice(json), announcement);
}

void tst_NoticeCenterWeb::widgetHeight_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("unread");
    QTest::addColumn<int>("height");
    QTest::newRow("type 13 with others unread") << R"({"msgType":13})" << 2 << 208 + 11;
    QTest::newRow("type 13 alone drops the count line") << R"({"msgType":13})" << 0 << 208 - 30 + 11;
    QTest::newRow("type 15") << R"({"msgType":15})" << 1 << 283 + 11;
    QTest::newRow("type as text") << R"({"msgType":"15"})" << 1 << 283 + 11;
    QTest::newRow("type 5 without a description") << R"({"msgType":5})" << 3 << 0;
    QTest::newRow("unknown type") << R"({"msgType":99})" << 1 << 11;
    QTest::newRow("unknown type alone, never below 0") << R"({"msgType":99})" << 0 << 0;
    QTest::newRow("no type") << R"({"msgDesc":"x"})" << 1 << 11;
    QTest::newRow("not JSON") << "<html>" << 1 << 0;
    QTest::newRow("empty object") << "{}" << 1 << 0;
}

void tst_NoticeCenterWeb::widgetHeight()
{
    QFETCH(QString, json);
    QFETCH(int, unread);
    QFETCH(int, height);
    NoticeCenterWeb window(nullptr);
    QCOMPARE(window.getWidgetHeight(json, unread), height);
    QCOMPARE(window.unreadNum(), unread);
}

void tst_NoticeCenterWeb::descriptionHeightFollowsItsLines()
{
    // A description's lines come from wrapping it at 246 pixels in 12-pixel text.
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    QString word = QStringLiteral("公告");
    QString longText;
    while (metrics.horizontalAdvance(longText) < 3 * 246)
        longText += word;
    NoticeCenterWeb window(nullptr);
    const int oneLine = window.getWidgetHeight(QStringLiteral(R"({"msgType":5,"msgDesc":"短"})"), 1);
    QCOMPARE(oneLine, 18 + 168 + 11);
    const int several = window.getWidgetHeight(QStringLiteral(R"({"msgType":5,"msgDesc":"%1"})").arg(longText), 1);
    QVERIFY2(several >= 4 * 18 + 168 + 11, qPrintable(QString::number(several)));
    QCOMPARE((several - 168 - 11) % 18, 0);
}

void tst_NoticeCenterWeb::windowKeepsWhatItWasAsked()
{
    NoticeCenterWeb window(nullptr);
    QSignalSpy detail(&window, &NoticeCenterWeb::onReceiveH5Msg);
    QSignalSpy closed(&window, &NoticeCenterWeb::sigCloseAction);
    const QString longTitle = QStringLiteral("消息中心").repeated(12);
    window.loadNotice(longTitle, NoticeUrlType_Detail);
    QCOMPARE(window.noticeType(), int(NoticeUrlType_Detail));
    QCOMPARE(window.windowTitle(), longTitle);
    auto *label = window.findChild<QLabel *>(QStringLiteral("titleLabel"));
    QVERIFY(label);
    QVERIFY(label->text().endsWith(QStringLiteral("...")));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= 200);
    window.loadNotice(QStringLiteral("公告"), NoticeUrlType_Announcement);
    QCOMPARE(window.titleText(), QStringLiteral("公告"));
    window.sendMessage(QStringLiteral(R"({"msgType":13})"));
    QCOMPARE(window.lastMessage(), QStringLiteral(R"({"msgType":13})"));
    window.noticeCenter(QStringLiteral("{\"id\":1}"));
    QCOMPARE(detail.count(), 1);
    QCOMPARE(detail.at(0).at(0).toString(), QStringLiteral("{\"id\":1}"));
    window.resize(420, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *close = window.findChild<QPushButton *>(QStringLiteral("bt_close"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    // Closing only reports; the owner decides whether the window goes.
    QVERIFY(window.isVisible());
    ZeWidgetShot::save(&window, QStringLiteral("NoticeCenterWeb"));
}

ZE_TEST_MAIN(tst_NoticeCenterWeb)
#include "tst_NoticeCenterWeb.moc"
