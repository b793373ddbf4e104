#include "ZeAwakeEvent.h"
#include "ZeSchemeHandler.h"
#include "ZeTestMain.h"

#include <QMetaProperty>
#include <QObject>
#include <QVariantMap>

#include <memory>

namespace {

QString b64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QString b64(const QString &text)
{
    return b64(text.toUtf8());
}

// The value every property has unless a row says otherwise.
QVariant emptyValue(const QMetaProperty &property)
{
    return property.userType() == QMetaType::Bool ? QVariant(false) : QVariant(QString());
}

} // namespace

class tst_ZeSchemeHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void dealWithUrl_data();
    void dealWithUrl();
    void cloudScheme();
    void copyParsesAgain();
    void textForLog_data();
    void textForLog();
};

void tst_ZeSchemeHandler::cleanup()
{
    ZeSchemeHandler::setCloudValueReader({});
}

void tst_ZeSchemeHandler::dealWithUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("kind");           // 0: not a request for this client
    QTest::addColumn<QVariantMap>("fields"); // every property not named here is empty / false
    QTest::addColumn<bool>("audioValid");
    QTest::addColumn<bool>("videoValid");

    const QVariantMap none;
    QTest::newRow("join with number and audio mute")
        << "vemora://joinmeeting?number=123&autoAudioMute=1" << 2
        << QVariantMap{{"number", "123"}, {"autoAudioMute", true}} << true << false;
    QTest::newRow("scheme and host in capitals")
        << "VEMORA://JoinMeeting?number=123" << 2 << QVariantMap{{"number", "123"}} << false << false;
    QTest::newRow("work-chat host") << "vemora://wxworklocal?number=77" << 3 << QVariantMap{{"number", "77"}} << false
                                    << false;
    QTest::newRow("external authentication result")
        << "vemora://thridauth?code=abc&type=wx&personId=p1" << 4
        << QVariantMap{{"code", "abc"}, {"type", "wx"}, {"personId", "p1"}} << false << false;
    QTest::newRow("other host drops the items")
        << "vemora://somewhere?number=123&autoAudioMute=1" << 1 << none << false << false;
    QTest::newRow("no host") << "vemora:?number=5" << 1 << none << false << false;
    QTest::newRow("text without scheme") << "hello there" << 1 << none << false << false;
    QTest::newRow("web address refused") << "https://example.com/joinmeeting?number=1" << 0 << none << false << false;
    QTest::newRow("empty text is kind 1") << "" << 1 << none << false << false;

    for (const QString &value : {QStringLiteral("false"), QStringLiteral("FaLsE"), QStringLiteral("0"), QString()}) {
        QTest::addRow("autoVideoMute '%s' is false", qPrintable(value))
            << "vemora://joinmeeting?autoVideoMute=" + value << 2 << QVariantMap{{"autoVideoMute", false}} << false
            << true;
    }
    QTest::newRow("autoVideoMute yes is true")
        << "vemora://joinmeeting?autoVideoMute=yes" << 2 << QVariantMap{{"autoVideoMute", true}} << false << true;
    QTest::newRow("first occurrence counts")
        << "vemora://joinmeeting?number=1&number=2" << 2 << QVariantMap{{"number", "1"}} << false << false;
    QTest::newRow("topic item is ignored")
        << "vemora://joinmeeting?topic=Weekly&number=1" << 2 << QVariantMap{{"number", "1"}} << false << false;
    QTest::newRow("plus stays a plus") << "vemora://joinmeeting?displayName=a+b" << 2
                                       << QVariantMap{{"displayName", "a+b"}} << false << false;
    QTest::newRow("other item names are ignored")
        << "vemora://joinmeeting?Number=1&foo=bar" << 2 << none << false << false;

    // Base64 values are decoded only when they decode to real text.
    QTest::newRow("Base64 display name") << "vemora://joinmeeting?displayName=" + b64(QStringLiteral("张三")) << 2
                                         << QVariantMap{{"displayName", QStringLiteral("张三")}} << false << false;
    QTest::newRow("four plain letters stay")
        << "vemora://joinmeeting?displayName=Test" << 2 << QVariantMap{{"displayName", "Test"}} << false << false;
    QTest::newRow("name with a blank stays") << "vemora://joinmeeting?displayName=Ann%20Lee" << 2
                                             << QVariantMap{{"displayName", "Ann Lee"}} << false << false;
    QTest::newRow("decoding with control character stays")
        << "vemora://joinmeeting?pwd=" + b64(QByteArray("a\x01z")) << 2
        << QVariantMap{{"pwd", b64(QByteArray("a\x01z"))}} << false << false;
    QTest::newRow("trailing terminator is cut") << "vemora://joinmeeting?userName=" + b64(QByteArray("bob\0", 4)) << 2
                                                << QVariantMap{{"userName", "bob"}} << false << false;
    QTest::newRow("embedded zero byte stays")
        << "vemora://joinmeeting?userName=" + b64(QByteArray("bo\0b", 4)) << 2
        << QVariantMap{{"userName", b64(QByteArray("bo\0b", 4))}} << false << false;
    QTest::newRow("uid is never decoded") << "vemora://joinmeeting?uid=" + b64(QStringLiteral("user")) << 2
                                          << QVariantMap{{"uid", b64(QStringLiteral("user"))}} << false << false;

    // The work-chat payload.
    const QString joinPayload = b64(QStringLiteral(R"({"number":"999","autoAudioMute":false})"));
    QTest::newRow("payload wins over the query")
        << "vemora://wxworklocal?number=123&param=" + joinPayload << 3
        << QVariantMap{{"number", "999"}, {"param", R"({"number":"999","autoAudioMute":false})"}} << true << false;
    QTest::newRow("payload without mute empties the query's")
        << "vemora://wxworklocal?autoAudioMute=1&param=" + b64(QStringLiteral(R"({"number":"1"})")) << 3
        << QVariantMap{{"number", "1"}, {"param", R"({"number":"1"})"}} << true << false;
    QTest::newRow("payload that is not JSON empties covered fields")
        << "vemora://wxworklocal?number=5&pwd=" + b64(QStringLiteral("secret"))
               + "&param=" + b64(QStringLiteral("no json"))
        << 3 << QVariantMap{{"param", "no json"}} << false << false;
    QTest::newRow("payload number as JSON number")
        << "vemora://wxworklocal?param=" + b64(QStringLiteral(R"({"number":42})")) << 3
        << QVariantMap{{"param", R"({"number":42})"}} << false << false;
    QTest::newRow("param that is not Base64 is kept as sent")
        << "vemora://wxworklocal?number=5&param=%7Bx%7D" << 3 << QVariantMap{{"number", "5"}, {"param", "{x}"}} << false
        << false;
    const QString fullPayload =
        QStringLiteral(
            R"({"pwd":"%1","uid":"u1","topic":"%2","displayName":"%3","username":"%4","userpwd":"%5",)"
            R"("withMcuDetect":true,"quitWhenCallFinish":"true","autoVideoMute":"true","loginType":"login",)"
            R"("loginToken":"tok","externalId":"e1","externalUserId":"eu1","httpPort":"80","httpsPort":"443",)"
            R"("accessServer":"srv","loginPath":"/p"})")
            .arg(b64(QStringLiteral("p4ss")), b64(QStringLiteral("周会")), b64(QStringLiteral("李四")),
                 b64(QStringLiteral("li")), b64(QStringLiteral("pw")));
    QTest::newRow("payload members and their reading rules") << "vemora://wxworklocal?param=" + b64(fullPayload) << 3
                                                             << QVariantMap{{"pwd", "p4ss"},
                                                                            {"uid", "u1"},
                                                                            {"topic", QStringLiteral("周会")},
                                                                            {"displayName", QStringLiteral("李四")},
                                                                            {"userName", "li"},
                                                                            {"userPassword", "pw"},
                                                                            {"withMcuDetect", true},
                                                                            {"autoVideoMute", true},
                                                                            {"loginType", "login"},
                                                                            {"loginToken", "tok"},
                                                                            {"externalId", "e1"},
                                                                            {"externalUserId", "eu1"},
                                                                            {"httpPort", "80"},
                                                                            {"httpsPort", "443"},
                                                                            {"accessServer", "srv"},
                                                                            {"loginPath", "/p"},
                                                                            {"param", fullPayload}}
                                                             << false << true;
    QTest::newRow("pretty payload on several lines")
        << "vemora://wxworklocal?param=" + b64(QStringLiteral("{\n  \"number\": \"8\"\n}\n")) << 3
        << QVariantMap{{"number", "8"}, {"param", "{\n  \"number\": \"8\"\n}\n"}} << false << false;
    QTest::newRow("contentOnlyMode query counts without payload boolean")
        << "vemora://wxworklocal?param=" + b64(QStringLiteral("{}")) + "&contentOnlyMode=1" << 3
        << QVariantMap{{"param", "{}"}, {"contentOnlyMode", true}} << false << false;
    QTest::newRow("payload boolean wins over contentOnlyMode query")
        << "vemora://wxworklocal?param=" + b64(QStringLiteral(R"({"contentOnlyMode":false})")) + "&contentOnlyMode=1"
        << 3 << QVariantMap{{"param", R"({"contentOnlyMode":false})"}} << false << false;
}

void tst_ZeSchemeHandler::dealWithUrl()
{
    QFETCH(QString, url);
    QFETCH(int, kind);
    QFETCH(QVariantMap, fields);
    QFETCH(bool, audioValid);
    QFETCH(bool, videoValid);

    std::unique_ptr<ZeAwakeEvent> event(ZeSchemeHandler::dealWithUrl(url));
    if (kind == 0) {
        QVERIFY(!event);
        return;
    }
    QVERIFY(event);
    QCOMPARE(static_cast<int>(event->awakeType()), kind);
    QCOMPARE(static_cast<int>(static_cast<QEvent *>(event.get())->type()), 1002);
    QCOMPARE(event->url(), kind == 1 ? QString() : url);
    QCOMPARE(event->valid(), !fields.value(QStringLiteral("number")).toString().isEmpty());
    QCOMPARE(event->autoAudioValid(), audioValid);
    QCOMPARE(event->autoVideoValid(), videoValid);

    const QMetaObject *meta = event->metaObject();
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 24);
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        const QVariant expected = fields.value(name, emptyValue(property));
        const QVariant actual = property.read(event.get());
        if (actual != expected)
            QFAIL(qPrintable(
                QStringLiteral("%1: got '%2', expected '%3'").arg(name, actual.toString(), expected.toString())));
    }
}

void tst_ZeSchemeHandler::cloudScheme()
{
    const QString url = QStringLiteral("zemeet://joinmeeting?number=9");
    std::unique_ptr<ZeAwakeEvent> refused(ZeSchemeHandler::dealWithUrl(url));
    QVERIFY(!refused);

    QStringList asked;
    ZeSchemeHandler::setCloudValueReader([&asked](const QString &key) {
        asked << key;
        return QStringLiteral("zemeet");
    });
    std::unique_ptr<ZeAwakeEvent> accepted(ZeSchemeHandler::dealWithUrl(url));
    QVERIFY(accepted);
    QCOMPARE(accepted->awakeType(), ZeAwakeJoinMeeting);
    QCOMPARE(accepted->number(), QStringLiteral("9"));
    QCOMPARE(asked, QStringList{QStringLiteral("schemeWindows")});

    // The cloud value is only read when the fixed schemes do not match.
    asked.clear();
    std::unique_ptr<ZeAwakeEvent> ownScheme(ZeSchemeHandler::dealWithUrl(QStringLiteral("vemora://joinmeeting")));
    QVERIFY(ownScheme);
    QVERIFY(asked.isEmpty());
}

void tst_ZeSchemeHandler::copyParsesAgain()
{
    const QString url =
        QStringLiteral("vemora://joinmeeting?number=123&autoVideoMute=1&displayName=") + b64(QStringLiteral("王五"));
    std::unique_ptr<ZeAwakeEvent> event(ZeSchemeHandler::dealWithUrl(url));
    QVERIFY(event);
    event->setNumber(QStringLiteral("changed"));
    event->setAutoVideoMute(false);

    std::unique_ptr<ZeAwakeEvent> copy(event->copy());
    std::unique_ptr<ZeAwakeEvent> fresh(ZeSchemeHandler::dealWithUrl(url));
    QVERIFY(copy.get() != event.get());
    QCOMPARE(copy->awakeType(), event->awakeType());
    QCOMPARE(copy->number(), QStringLiteral("123"));
    const QMetaObject *meta = copy->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        QCOMPARE(meta->property(i).read(copy.get()), meta->property(i).read(fresh.get()));
}

void tst_ZeSchemeHandler::textForLog_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("logged");

    QTest::newRow("password") << "vemora://joinmeeting?number=1&pwd=secret"
                              << "vemora://joinmeeting?number=1&pwd=***";
    QTest::newRow("all secret items")
        << "vemora://thridauth?userPassword=a&loginToken=b&code=c&param=d&userName=e&state=f"
        << "vemora://thridauth?userPassword=***&loginToken=***&code=***&param=***&userName=e&state=***";
    // The external user id signs its holder in: it is a credential like the others.
    QTest::newRow("external user id") << "vemora://joinmeeting?number=1&externalId=corp&externalUserId=u42"
                                      << "vemora://joinmeeting?number=1&externalId=corp&externalUserId=***";
    QTest::newRow("repeated item") << "vemora://joinmeeting?pwd=1&pwd=2"
                                   << "vemora://joinmeeting?pwd=***&pwd=***";
    QTest::newRow("encoded item name") << "vemora://joinmeeting?p%77d=secret"
                                       << "vemora://joinmeeting?p%77d=***";
    QTest::newRow("names in any case") << "vemora://thridauth?PWD=a&LoginToken=b&PARAM=eyJ4IjoxfQ==&Number=1"
                                       << "vemora://thridauth?PWD=***&LoginToken=***&PARAM=***&Number=1";
    QTest::newRow("encoded name in capitals") << "vemora://joinmeeting?P%57D=secret"
                                              << "vemora://joinmeeting?P%57D=***";
    QTest::newRow("fragment dropped") << "vemora://joinmeeting?pwd=x&number=1#pwd=y"
                                      << "vemora://joinmeeting?pwd=***&number=1";
    QTest::newRow("fragment before the query dropped") << "vemora://joinmeeting#a?pwd=x"
                                                       << "vemora://joinmeeting";
    QTest::newRow("user information dropped") << "vemora://user:pa@ss@joinmeeting?number=1"
                                              << "vemora://joinmeeting?number=1";
    QTest::newRow("at sign in the query kept") << "vemora://joinmeeting?displayName=a@b&pwd=1"
                                               << "vemora://joinmeeting?displayName=a@b&pwd=***";
    QTest::newRow("user information without query") << "vemora://me:secret@joinmeeting/x"
                                                    << "vemora://joinmeeting/x";
    QTest::newRow("user information without a scheme") << "//user:pa@ss@joinmeeting?number=1"
                                                      << "//joinmeeting?number=1";
    QTest::newRow("authority only before the query") << "vemora:joinmeeting?code=://x/&e://b@c=1"
                                                     << "vemora:joinmeeting?code=***&e://b@c=1";
    QTest::newRow("no query") << "vemora://joinmeeting"
                              << "vemora://joinmeeting";
    QTest::newRow("item without value") << "vemora://joinmeeting?pwd&number=1"
                                        << "vemora://joinmeeting?pwd&number=1";
    QTest::newRow("similar names untouched") << "vemora://joinmeeting?pwd2=x&mypwd=y"
                                             << "vemora://joinmeeting?pwd2=x&mypwd=y";
}

void tst_ZeSchemeHandler::textForLog()
{
    QFETCH(QString, url);
    QFETCH(QString, logged);
    QCOMPARE(ZeSchemeHandler::textForLog(url), logged);
}

ZE_TEST_MAIN(tst_ZeSchemeHandler)
#include "tst_ZeSchemeHandler.moc"
