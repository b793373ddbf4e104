#include "MySchemeHandler.h"
#include "UILogImpl.h"
#include "ZeTestMain.h"
#include "ZeWebLinkMarks.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTest>

// The page links' routes as a pure function over every scheme and host, which pages may open
// them, and what a refused link leaves behind.
class tst_MySchemeHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void routes_data();
    void routes();
    void trustedInitiators_data();
    void trustedInitiators();
    void aJoinLinkFromAForeignPageDoesNothing();
    void linksWithoutAnInitiatorGoByTheirMark_data();
    void linksWithoutAnInitiatorGoByTheirMark();
    void signOnCallbackComesFromAnyPage();

private:
    MySchemeHandler _handler{nullptr};
};

namespace {

QStringList &schemeTestLog()
{
    static QStringList lines;
    return lines;
}

QMutex &schemeTestLogMutex()
{
    static QMutex mutex;
    return mutex;
}

QString schemeTestSignalName(MySchemeHandler::Signal signal)
{
    switch (signal) {
    case MySchemeHandler::Signal::MeetingStart:
        return QStringLiteral("meeting");
    case MySchemeHandler::Signal::CompereStart:
        return QStringLiteral("compere");
    case MySchemeHandler::Signal::FileDownloadUrl:
        return QStringLiteral("browser");
    case MySchemeHandler::Signal::VideoPreview:
        return QStringLiteral("preview");
    case MySchemeHandler::Signal::ThirdLogin:
        return QStringLiteral("signOn");
    case MySchemeHandler::Signal::LiveStart:
        return QStringLiteral("live");
    case MySchemeHandler::Signal::LiveCompereStart:
        return QStringLiteral("liveControl");
    case MySchemeHandler::Signal::LivePlayback:
        return QStringLiteral("playback");
    case MySchemeHandler::Signal::NoticeParentCallback:
        return QStringLiteral("noticeParent");
    case MySchemeHandler::Signal::AnnouncementWebHeight:
        return QStringLiteral("height");
    case MySchemeHandler::Signal::OpenNotificationCenter:
        return QStringLiteral("noticeCentre");
    }
    return QString();
}

// "signal:argument|argument" per emission, in order; a number for the height.
QStringList schemeTestDescribe(const QVector<MySchemeHandler::Emission> &emissions)
{
    QStringList out;
    for (const MySchemeHandler::Emission &e : emissions) {
        const QString args = e.signal == MySchemeHandler::Signal::AnnouncementWebHeight ? QString::number(e.number)
                                                                                        : e.texts.join(QLatin1Char('|'));
        out << schemeTestSignalName(e.signal) + QLatin1Char(':') + args;
    }
    return out;
}

} // namespace

void tst_MySchemeHandler::init()
{
    QMutexLocker locker(&schemeTestLogMutex());
    schemeTestLog().clear();
    ZeLogSink::install([](const char *line) {
        QMutexLocker locker(&schemeTestLogMutex());
        schemeTestLog() << QString::fromUtf8(line);
    });
}

void tst_MySchemeHandler::routes_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("expected");
    const auto self = [](const char *text) { return QString::fromUtf8(text); };

    const QString live = self("vantio-call://join?orvaNumber=9001&livingNo=77");
    QTest::newRow("live start then meeting start") << live << QStringList{"live:" + live, "meeting:9001|"};
    QTest::newRow("call number up to the end") << self("vantio-call://join?orvaNumber=9001")
                                               << QStringList{"meeting:9001|"};
    QTest::newRow("control meeting")
        << self("vantio-controlmeeting://x?conferenceRoomNumber=9001&title=R%26D%20review&scheduledMeetingId=5")
        << QStringList{"compere:5|9001|R&D review"};
    QTest::newRow("host meeting, title last") << self("vemora://hostmeeting?number=9001&scheduledMeetingId=55&title=Weekly")
                                              << QStringList{"compere:55|9001|Weekly"};
    QTest::newRow("title with & inside keeps the schedule id")
        << self("vemora://hostmeeting?number=9001&title=R%26D&scheduledMeetingId=55")
        << QStringList{"compere:55|9001|R&D"};
    QTest::newRow("title with call inside is no join")
        << self("vemora://hostmeeting?number=9001&title=call%20centre%20review") << QStringList{"compere:|9001|call centre review"};
    QTest::newRow("Chinese title") << self("vemora://hostmeeting?number=1&title=%E5%91%A8%E4%BC%9A")
                                   << QStringList{QStringLiteral("compere:|1|周会")};
    QTest::newRow("join with schedule id") << self("vemora://call?number=8000001&scheduledMeetingId=s-1")
                                           << QStringList{"meeting:8000001|s-1"};
    QTest::newRow("uid number") << self("vemora://call?uid=123") << QStringList{"meeting:uid=123|"};
    QTest::newRow("number before uid") << self("vemora://call?uid=123&number=9") << QStringList{"meeting:9|"};
    QTest::newRow("whole country code") << self("vemora://call?cCode=%2B852-&number=12345678")
                                        << QStringList{"meeting:+852-12345678|"};
    QTest::newRow("country code without number") << self("vemora://call?cCode=%2B86-") << QStringList{};
    QTest::newRow("user room") << self("vemora://calluserroom?number=6000002") << QStringList{"meeting:6000002|"};
    const QString signOn = self("vemora://thridauth?code=abc&type=1&callback=https://idp.example/cb");
    QTest::newRow("sign-on with a callback item") << signOn << QStringList{"signOn:" + signOn};
    QTest::newRow("notice height") << self("vemora://notice-center?height=320") << QStringList{"height:320"};
    QTest::newRow("notice height not a number") << self("vemora://notice-center?height=tall")
                                                << QStringList{"height:0"};
    const QString parent = self("vemora://noticeparent?callback=refresh%28%29&fromPage=folder");
    QTest::newRow("notice parent") << parent << QStringList{"noticeParent:" + parent + "|refresh()|folder"};
    QTest::newRow("notice centre") << self("vemora://open-message") << QStringList{"noticeCentre:"};
    QTest::newRow("browser with url") << self("vemora://openbrowser?url=aHR0cHM6Ly9leGFtcGxlLmNvbS9hP2I9MQ==")
                                      << QStringList{"browser:https://example.com/a?b=1"};
    QTest::newRow("browser without url") << self("vemora://openbrowser") << QStringList{"browser:"};
    QTest::newRow("preview, Base64 with + and /")
        << self("vantio-open://open?url=aHR0cHM6Ly9saXZlLnZlbW9yYS5sb2NhbGhvc3QvcD94PX5%2Bfj4%2BPg==")
        << QStringList{"preview:https://live.vemora.localhost/p?x=~~~>>>"};
    QTest::newRow("preview up to a zero byte") << self("vantio-open://open?url=aHR0cHM6Ly9hLmV4YW1wbGUvAHRhaWw=")
                                               << QStringList{"preview:https://a.example/"};
    QTest::newRow("preview without url") << self("vantio-open://open?x=1") << QStringList{"preview:"};
    QTest::newRow("vantio-open without open?") << self("vantio-open://play?url=aHR0cHM6Ly9leGFtcGxlLmNvbS8=")
                                               << QStringList{};
    const QString control = self("vantio-controllive://x?liveId=4");
    QTest::newRow("live control") << control << QStringList{"liveControl:" + control};
    const QString playback = self("vantio-playback://x?recordId=2");
    QTest::newRow("playback") << playback << QStringList{"playback:" + playback};
    QTest::newRow("vantio-close") << self("vantio-close://x?number=9001") << QStringList{};
    QTest::newRow("unknown host") << self("vemora://elsewhere?number=9001") << QStringList{};
    QTest::newRow("another scheme") << self("https://meeting.example/call?number=1") << QStringList{};
}

void tst_MySchemeHandler::routes()
{
    QFETCH(QString, link);
    QFETCH(QStringList, expected);
    QCOMPARE(schemeTestDescribe(MySchemeHandler::route(QUrl(link))), expected);
}

void tst_MySchemeHandler::trustedInitiators_data()
{
    QTest::addColumn<QString>("initiator");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("no initiator") << QString() << false;
    QTest::newRow("service page") << QStringLiteral("https://meeting.vemora.localhost:4433") << true;
    QTest::newRow("service host in capitals") << QStringLiteral("https://MEETING.vemora.localhost") << true;
    QTest::newRow("service host over http") << QStringLiteral("http://meeting.vemora.localhost") << false;
    QTest::newRow("foreign site") << QStringLiteral("https://pages.elsewhere.localhost") << false;
    QTest::newRow("look-alike host") << QStringLiteral("https://meeting.vemora.localhost.evil.example") << false;
    QTest::newRow("opaque origin") << QStringLiteral("null") << false;
    QTest::newRow("file pages") << QStringLiteral("file://") << true;
    QTest::newRow("file of another machine") << QStringLiteral("file://server") << false;
    QTest::newRow("program pages") << QStringLiteral("qrc:") << true;
    QTest::newRow("other scheme") << QStringLiteral("chrome-extension://abc") << false;
}

void tst_MySchemeHandler::trustedInitiators()
{
    QFETCH(QString, initiator);
    QFETCH(bool, trusted);
    const QStringList hosts{QStringLiteral("meeting.vemora.localhost"), QStringLiteral("live.vemora.localhost")};
    QCOMPARE(MySchemeHandler::isTrustedInitiator(QUrl(initiator), hosts), trusted);
}

void tst_MySchemeHandler::aJoinLinkFromAForeignPageDoesNothing()
{
    QSignalSpy meetings(&_handler, &MySchemeHandler::sigMeetingStart);
    QSignalSpy consoles(&_handler, &MySchemeHandler::sigCompereStart);
    const QUrl foreign(QStringLiteral("https://pages.elsewhere.localhost:4433"));
    QVERIFY(!_handler.handle(QUrl(QStringLiteral("vemora://call?number=8000001&scheduledMeetingId=s-1")), foreign));
    QVERIFY(!_handler.handle(QUrl(QStringLiteral("vemora://hostmeeting?number=8000001")), QUrl(QStringLiteral("null"))));
    QCOMPARE(meetings.count(), 0);
    QCOMPARE(consoles.count(), 0);
    QMutexLocker locker(&schemeTestLogMutex());
    const QStringList refusals = schemeTestLog().filter(QStringLiteral("refused a link of an untrusted page"));
    QCOMPARE(refusals.size(), 2);
    // The origin only: neither the number nor the link's route.
    QVERIFY2(refusals.first().endsWith(QStringLiteral("origin = https://pages.elsewhere.localhost:4433")),
             qPrintable(refusals.first()));
    QVERIFY(refusals.last().endsWith(QStringLiteral("origin = null")));
    QVERIFY(!schemeTestLog().join(QLatin1Char('\n')).contains(QStringLiteral("8000001")));
}

void tst_MySchemeHandler::linksWithoutAnInitiatorGoByTheirMark_data()
{
    using Mark = ZeWebLinkMarks::Mark;
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("initiator");
    QTest::addColumn<bool>("routed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no initiator, no mark") << int(Mark::None) << "" << false << "no page and no load of the program";
    QTest::newRow("the program's own load") << int(Mark::Own) << "" << true << "";
    QTest::newRow("a redirect from elsewhere") << int(Mark::Refused) << "" << false << "redirected from a page";
    QTest::newRow("a redirect from elsewhere of a service page's link")
        << int(Mark::Refused) << "https://meeting.vemora.localhost" << false << "redirected from a page";
    QTest::newRow("own mark, foreign initiator")
        << int(Mark::Own) << "https://pages.elsewhere.localhost" << false << "of an untrusted page";
}

// A link that reaches the handler without a page of origin is the program's own only with the
// mark of the load that the program started for it; a redirect from elsewhere is refused even
// with a service page as its initiator. A mark serves one request.
void tst_MySchemeHandler::linksWithoutAnInitiatorGoByTheirMark()
{
    QFETCH(int, mark);
    QFETCH(QString, initiator);
    QFETCH(bool, routed);
    QFETCH(QString, refusal);
    ZeWebLinkMarks::clear();
    QSignalSpy meetings(&_handler, &MySchemeHandler::sigMeetingStart);
    const QUrl link(QStringLiteral("vemora://call?number=8000001"));
    ZeWebLinkMarks::mark(link, ZeWebLinkMarks::Mark(mark));
    // Another link's mark is not this one's.
    ZeWebLinkMarks::mark(QUrl(QStringLiteral("vemora://call?number=8000002")), ZeWebLinkMarks::Mark::Own);
    QCOMPARE(_handler.handle(link, QUrl(initiator)), routed);
    QCOMPARE(meetings.count(), routed ? 1 : 0);
    {
        QMutexLocker locker(&schemeTestLogMutex());
        const QStringList refusals = schemeTestLog().filter(QStringLiteral("MySchemeHandler refused a link"));
        QCOMPARE(refusals.size(), routed ? 0 : 1);
        if (!routed)
            QVERIFY2(refusals.first().contains(refusal), qPrintable(refusals.first()));
    }
    // The mark is spent: the same request again is nobody's.
    QVERIFY(!_handler.handle(link, QUrl()));
    QCOMPARE(meetings.count(), routed ? 1 : 0);
    // A sign-on callback goes to the sign-on window whatever its mark: the window checks its state.
    QSignalSpy signOn(&_handler, &MySchemeHandler::sigThirdLogin);
    const QUrl callback(QStringLiteral("vemora://thridauth?code=c&type=1&state=s"));
    ZeWebLinkMarks::mark(callback, ZeWebLinkMarks::Mark(mark));
    QVERIFY(_handler.handle(callback, QUrl(initiator)));
    QCOMPARE(signOn.count(), 1);
    ZeWebLinkMarks::clear();
}

void tst_MySchemeHandler::signOnCallbackComesFromAnyPage()
{
    QSignalSpy signOn(&_handler, &MySchemeHandler::sigThirdLogin);
    QSignalSpy meetings(&_handler, &MySchemeHandler::sigMeetingStart);
    const QString link = QStringLiteral("vemora://thridAuth?code=secret-code&type=1");
    QVERIFY(_handler.handle(QUrl(link), QUrl(QStringLiteral("https://idp.example"))));
    QCOMPARE(signOn.count(), 1);
    QCOMPARE(signOn.first().first().toString(), QUrl(link).toString());
    QCOMPARE(meetings.count(), 0);
    // The code signs in: it never reaches the log.
    QMutexLocker locker(&schemeTestLogMutex());
    QVERIFY(!schemeTestLog().join(QLatin1Char('\n')).contains(QStringLiteral("secret-code")));
}

ZE_TEST_MAIN(tst_MySchemeHandler)
#include "tst_MySchemeHandler.moc"
