#include "FolderPage.h"
#include "MyLivePage.h"
#include "NoticeCenterWeb.h"
#include "ZeDownloadSaver.h"
#include "ZeHomePageLink.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <utility>

// The rules of the home window's web pages that need no page: how join and host links are read,
// the live manager address, which folder callbacks may run, how a notice is mapped and quoted
// for its page, and which names a saved download may take.
class tst_HomePageRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsJoinAndHostLinks_data();
    void readsJoinAndHostLinks();
    void buildsTheLiveManagerAddress_data();
    void buildsTheLiveManagerAddress();
    void folderCallbacks_data();
    void folderCallbacks();
    void mapsANoticeForItsPage();
    void quotesNoticesAsOneScriptString_data();
    void quotesNoticesAsOneScriptString();
    void savedNames_data();
    void savedNames();
    void longestNamesCanBeSaved_data();
    void longestNamesCanBeSaved();
    void savesStartInAFolderThatExists_data();
    void savesStartInAFolderThatExists();
};

void tst_HomePageRules::readsJoinAndHostLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("callNumber");
    QTest::addColumn<QString>("meetingNumber");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("scheduleId");
    QTest::addColumn<QString>("startTime");
    QTest::addColumn<QString>("password");
    const int join = ZeHomePageLink::Join;
    const int host = ZeHomePageLink::Host;
    QTest::newRow("join with country code, schedule and start")
        << "vemora://call?number=1234&cCode=+86-&scheduledMeetingId=77&startTime=1715000000000" << join << "+86-1234"
        << "" << "" << "77" << "1715000000000" << "";
    QTest::newRow("country code null") << "vemora://call?number=12345678&cCode=null" << join << "12345678" << ""
                                       << "" << "" << "" << "";
    QTest::newRow("number stops at its item") << "vemora://call?a=1&number=555&b=2" << join << "555" << "" << ""
                                              << "" << "" << "";
    QTest::newRow("user by id") << "vemora://call?uid=77" << join << "uid=77" << "" << "" << "" << "" << "";
    QTest::newRow("user room with password") << "vemora://calluserroom?uid=555&password=9876" << join << "uid=555"
                                             << "" << "" << "" << "" << "9876";
    QTest::newRow("host with a title that says call")
        << "vemora://hostmeeting?number=9001&scheduledMeetingId=12&title=call review" << host << "" << "9001"
        << "call review" << "12" << "" << "";
    QTest::newRow("title keeps only its own value")
        << "vemora://hostmeeting?title=周会&number=9001&x=1" << host << "" << "9001" << "周会" << "" << "" << "";
    QTest::newRow("live manage link") << "https://live.vemora.localhost/live/liveVideo/pcclient/manage?liveId=5"
                                      << int(ZeHomePageLink::Other) << "" << "" << "" << "" << "" << "";
    QTest::newRow("other host") << "vemora://callcenter?number=1" << int(ZeHomePageLink::Other) << "" << "" << ""
                                << "" << "" << "";
}

void tst_HomePageRules::readsJoinAndHostLinks()
{
    QFETCH(QString, link);
    const ZeHomePageLink read = ZeHomePageLink::parse(link);
    QTEST(int(read.kind), "kind");
    QTEST(read.callNumber, "callNumber");
    QTEST(read.meetingNumber, "meetingNumber");
    QTEST(read.title, "title");
    QTEST(read.scheduleId, "scheduleId");
    QTEST(read.startTime, "startTime");
    QTEST(read.password, "password");
}

void tst_HomePageRules::buildsTheLiveManagerAddress_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("serverName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("chat page") << "https://live.x/nop/live/chat?liveId=5&conferenceNumber=9001&version=2&userInEnterprise=1"
                               << "zone.example.com"
                               << "https://live.x/nop/live/liveManage?livingNo=9001&action=start&liveId=5&version=2"
                                  "&customizedkey=&userInEnterprise=1&securityKey=sk-1&random1234=1&locale=zh_CN"
                                  "&h=https://cloud.example.com";
    QTest::newRow("no query, schemed server")
        << "file:///p/6/1.0.0/build/chat.html" << "http://a.zone"
        << "file:///p/6/1.0.0/build/chat.html?livingNo=&action=start&liveId=&version=&customizedkey="
           "&userInEnterprise=&securityKey=sk-1&random1234=1&locale=zh_CN&h=http://a.cloud";
    QTest::newRow("repeated key keeps the last") << "https://l/x?liveId=1&liveId=2" << "https://s"
                                                 << "https://l/x?livingNo=&action=start&liveId=2&version="
                                                    "&customizedkey=&userInEnterprise=&securityKey=sk-1"
                                                    "&random1234=1&locale=zh_CN&h=https://s";
}

void tst_HomePageRules::buildsTheLiveManagerAddress()
{
    QFETCH(QString, request);
    QFETCH(QString, serverName);
    // 9000 * 3 + 234: the number wraps into 1000..9999.
    QTEST(MyLivePage::liveManagerUrl(request, QStringLiteral("sk-1"), 27234, QStringLiteral("zh_CN"), serverName),
          "expected");
    for (quint32 r : {0u, 8999u, 9000u, 4294967295u}) {
        const QString url = MyLivePage::liveManagerUrl(request, QString(), r, QString(), serverName);
        const int n = url.mid(url.indexOf(QLatin1String("&random")) + 7, 4).toInt();
        QVERIFY2(n >= 1000 && n <= 9999, qPrintable(url));
    }
}

void tst_HomePageRules::folderCallbacks_data()
{
    QTest::addColumn<QString>("callback");
    QTest::addColumn<QString>("script");
    QTest::newRow("name") << "refreshList" << "refreshList();";
    QTest::newRow("name with brackets") << "refreshList()" << "refreshList();";
    QTest::newRow("dotted name with $") << "a.b$c" << "a.b$c();";
    QTest::newRow("worst input: alert(1);x") << "alert(1);x" << "";
    QTest::newRow("quote") << "refresh'List" << "";
    QTest::newRow("space") << "refresh List" << "";
    QTest::newRow("semicolon") << "refreshList;" << "";
    QTest::newRow("argument in brackets") << "refreshList(1)" << "";
    QTest::newRow("starts with a digit") << "1refresh" << "";
    QTest::newRow("empty part") << "a..b" << "";
}

void tst_HomePageRules::folderCallbacks()
{
    QFETCH(QString, callback);
    QTEST(FolderPage::callbackScript(callback), "script");
}

void tst_HomePageRules::mapsANoticeForItsPage()
{
    const QString notice = QStringLiteral(
        R"({"msgType":5,"msgTitle":"t","extra":"{\"showType\":\"1\",\"imgUrls\":[\"https://a/1.png\",\"https://a/2.png\"]}"})");
    const QJsonObject mapped = QJsonDocument::fromJson(NoticeCenterWeb::mapReceiveMsg(notice, 3).toUtf8()).object();
    QCOMPARE(mapped.value(QStringLiteral("imgUrls")).toString(), QStringLiteral("https://a/1.png,https://a/2.png"));
    QVERIFY(!mapped.contains(QStringLiteral("extra")));
    QCOMPARE(mapped.value(QStringLiteral("unreadNum")).toInt(), 3);
    QCOMPARE(mapped.value(QStringLiteral("msgTitle")).toString(), QStringLiteral("t"));
    // Not a JSON object: the page gets the text as it came.
    QCOMPARE(NoticeCenterWeb::mapReceiveMsg(QStringLiteral("plain 'text'"), 3), QStringLiteral("plain 'text'"));
}

void tst_HomePageRules::quotesNoticesAsOneScriptString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("quote and backslash") << R"(it's a\b)" << R"('it\'s a\\b')";
    QTest::newRow("line breaks") << "a\r\nb" << R"('a\r\nb')";
    QTest::newRow("separators") << QString::fromUtf8("a\u2028b\u2029") << R"('a\u2028b\u2029')";
    QTest::newRow("worst input: closes the string and calls") << "'); alert(1); ('" << R"('\'); alert(1); (\'')";
}

void tst_HomePageRules::quotesNoticesAsOneScriptString()
{
    QFETCH(QString, text);
    QTEST(NoticeCenterWeb::scriptString(text), "literal");
}

void tst_HomePageRules::savedNames_data()
{
    QTest::addColumn<QString>("serverName");
    QTest::addColumn<QString>("name");
    QTest::newRow("quoted") << "\"邀请码-61.txt\"" << "邀请码-61.txt";
    QTest::newRow("path parts dropped, not hidden") << "\"../../.bashrc\"" << "bashrc";
    QTest::newRow("backslash path") << "a\\b\\c.txt" << "c.txt";
    QTest::newRow("only dots") << "\"..\"" << "invitation-codes.txt";
    QTest::newRow("control characters") << "a\nb.txt" << "ab.txt";
    QTest::newRow("empty") << "" << "invitation-codes.txt";
    // Names that file systems refuse or that read as another name.
    QTest::newRow("304 characters") << QString(300, QLatin1Char('a')) + ".txt" << QString(251, QLatin1Char('a')) + ".txt";
    QTest::newRow("124 Chinese characters") << QString(124, QChar(0x4E2D)) + ".txt" << QString(83, QChar(0x4E2D)) + ".txt";
    QTest::newRow("right-to-left override") << QStringLiteral("codes\u202Etxt.exe") << "codestxt.exe";
}

void tst_HomePageRules::savedNames()
{
    QFETCH(QString, serverName);
    QTEST(ZeDownloadSaver::plainFileName(serverName, QStringLiteral("invitation-codes.txt")), "name");
}

// The longest names the rule leaves are still names a file can be saved under.
void tst_HomePageRules::longestNamesCanBeSaved_data()
{
    QTest::addColumn<QString>("serverName");
    QTest::newRow("304 characters") << QString(300, QLatin1Char('a')) + ".txt";
    QTest::newRow("124 Chinese characters") << QString(124, QChar(0x4E2D));
}

void tst_HomePageRules::longestNamesCanBeSaved()
{
    QFETCH(QString, serverName);
    QTemporaryDir folder;
    QFile source(folder.filePath(QStringLiteral("downloaded")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    QVERIFY(source.write("codes") > 0);
    source.close();
    const QString target = folder.filePath(ZeDownloadSaver::plainFileName(serverName, QStringLiteral("x.txt")));
    QVERIFY(ZeDownloadSaver::replaceWith(source.fileName(), target, nullptr));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("codes"));
}

// A save starts in a folder that exists: a missing one would make the file dialog start in the
// program's working folder.
void tst_HomePageRules::savesStartInAFolderThatExists_data()
{
    QTest::addColumn<bool>("downloads");
    QTest::addColumn<bool>("documents");
    QTest::addColumn<QString>("expected");
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QTest::newRow("download folder") << true << true << downloads;
    QTest::newRow("no download folder") << false << true << documents;
    QTest::newRow("neither") << false << false << QDir::homePath();
}

void tst_HomePageRules::savesStartInAFolderThatExists()
{
    QFETCH(bool, downloads);
    QFETCH(bool, documents);
    for (const auto &[location, wanted] : {std::pair{QStandardPaths::DownloadLocation, downloads},
                                          std::pair{QStandardPaths::DocumentsLocation, documents}}) {
        QDir folder(QStandardPaths::writableLocation(location));
        QVERIFY(folder.path() != QDir::homePath());
        QVERIFY(wanted ? folder.mkpath(QStringLiteral(".")) : folder.removeRecursively());
    }
    QTEST(ZeDownloadSaver::proposedFolder(), "expected");

    QString proposed;
    ZeDownloadSaver::setSaveDialog([&](QWidget *, const QString &, const QString &path) {
        proposed = path;
        return QString();
    });
    ZeDownloadSaver::askForTarget(nullptr, QStringLiteral("codes.txt"), QString());
    ZeDownloadSaver::setSaveDialog({});
    QFETCH(QString, expected);
    QCOMPARE(proposed, expected + QStringLiteral("/codes.txt"));
}

ZE_TEST_MAIN(tst_HomePageRules)
#include "tst_HomePageRules.moc"
