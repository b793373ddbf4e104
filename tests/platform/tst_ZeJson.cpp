#include "ZeJson.h"
#include "ZeTestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTest>

#include <limits>

class tst_ZeJson : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseValues_data();
    void parseValues();
    void parseRejects_data();
    void parseRejects();
    void acceptsWhatQtAccepts_data();
    void acceptsWhatQtAccepts();
    void roundTrip();
    void serializeScalars_data();
    void serializeScalars();
    void largeIntegersRoundTrip_data();
    void largeIntegersRoundTrip();
    void refusesTooDeepNesting();
};

void tst_ZeJson::parseValues_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("object") << QByteArray(R"({"a":1,"b":"x"})")
                            << QVariant(QVariantMap{{"a", 1.0}, {"b", QStringLiteral("x")}});
    QTest::newRow("array") << QByteArray("[true,false,null]") << QVariant(QVariantList{true, false, QVariant()});
    QTest::newRow("bare number") << QByteArray("42") << QVariant(42.0);
    QTest::newRow("bare string, unicode") << QByteArray(R"("\u4f1a\u8bae")") << QVariant(QStringLiteral("会议"));
    QTest::newRow("surrounding blanks") << QByteArray("  {\"k\" : [] }\n") << QVariant(QVariantMap{{"k", QVariantList{}}});
    // Qt keeps a lone surrogate as it is; no UTF-8 text can hold one, so the kit gives U+FFFD.
    QTest::newRow("lone surrogate escape") << QByteArray(R"(["\ud800x","\udc00"])")
                                           << QVariant(QVariantList{QStringLiteral("\ufffdx"), QStringLiteral("\ufffd")});
}

void tst_ZeJson::parseValues()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariant, expected);
    bool ok = false;
    QString error = QStringLiteral("stale");
    const QVariant value = ZeJson::parse(text, &ok, &error);
    QVERIFY(ok);
    QVERIFY(error.isEmpty());
    QCOMPARE(value, expected);
}

void tst_ZeJson::parseRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated object") << QByteArray(R"({"a":)");
    QTest::newRow("two values") << QByteArray("1,2");
    QTest::newRow("trailing garbage") << QByteArray("{} x");
    QTest::newRow("closing bracket smuggled") << QByteArray("1],[2");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
}

void tst_ZeJson::parseRejects()
{
    QFETCH(QByteArray, text);
    bool ok = true;
    QString error;
    const QVariant value = ZeJson::parse(text, &ok, &error);
    QVERIFY(!ok);
    QVERIFY(!value.isValid());
    QVERIFY(!error.isEmpty());
}

// The program's payloads (engine callbacks, the cloud configuration, page messages, stored files)
// were written for Qt's parser: the kit takes exactly the texts Qt takes, with the same values, and
// refuses what Qt refuses. Each row asks Qt too, so a row that misjudges Qt fails on its own.
void tst_ZeJson::acceptsWhatQtAccepts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QByteArray controls = "[\"";
    for (char c = 1; c < 0x20; ++c)
        controls += c;
    controls += "\"]";
    QTest::newRow("line feed and tab in a string") << QByteArray("{\"a\":\"x\ny\tz\"}") << true;
    QTest::newRow("every control character in a string") << controls << true;
    QTest::newRow("zero byte in a string") << QByteArray("[\"a\0b\"]", 7) << true;
    QTest::newRow("control character in a name") << QByteArray("{\"a\tb\":1}") << true;
    QTest::newRow("unknown escapes") << QByteArray(R"(["\a\q\'\x41"])") << true;
    QTest::newRow("escaped line feed") << QByteArray("[\"a\\\nb\"]") << true;
    QTest::newRow("escaped zero byte") << QByteArray("[\"a\\\0b\"]", 8) << true;
    QTest::newRow("known escapes") << QByteArray(R"(["\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00"])") << true;
    QTest::newRow("escaped start of a two-byte character") << QByteArray("[\"\\\xc3\xa9\"]") << false;
    QTest::newRow("short unicode escape") << QByteArray(R"(["\u00"])") << false;
    QTest::newRow("surrogate written in UTF-8") << QByteArray("[\"\xed\xa0\x80\"]") << false;
    QTest::newRow("overlong UTF-8") << QByteArray("[\"\xc0\x80\"]") << false;
    QTest::newRow("unterminated string") << QByteArray(R"({"a":"b)") << false;
    QTest::newRow("point without a fraction") << QByteArray("[1.,0.,-0.,1.e5,0.e1]") << true;
    QTest::newRow("fraction without an integer") << QByteArray("[.5,-.5,.5e1]") << true;
    QTest::newRow("plain numbers") << QByteArray("[0,-0,12,-3.25,1E+2,1.5e-3,12345678901234567890123]") << true;
    QTest::newRow("lone minus") << QByteArray("[-]") << false;
    QTest::newRow("lone point") << QByteArray("[.]") << false;
    QTest::newRow("exponent without digits") << QByteArray("[1e]") << false;
    QTest::newRow("leading zero") << QByteArray("[01]") << false;
    QTest::newRow("plus sign") << QByteArray("[+1]") << false;
    QTest::newRow("too large") << QByteArray("[1e400]") << false;
    QTest::newRow("too small") << QByteArray("[1e-400]") << false;
    QTest::newRow("hexadecimal") << QByteArray("[0x10]") << false;
    QTest::newRow("blanks everywhere") << QByteArray(" \r\n\t{ \"a\" : [ 1 , 2 ] } \n") << true;
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf{\"a\":1}") << true;
    QTest::newRow("form feed is no blank") << QByteArray("[\f1]") << false;
    QTest::newRow("repeated name") << QByteArray(R"({"a":1,"a":2})") << true;
    QTest::newRow("zero byte after the value") << QByteArray("{\"a\":1}\0", 8) << false;
    QTest::newRow("value after a zero byte") << QByteArray("{\"a\":1}\0{\"b\":2}", 15) << false;
    QTest::newRow("zero byte between members") << QByteArray("{\"a\":1,\0\"b\":2}", 14) << false;
    QTest::newRow("garbage after the value") << QByteArray("[1] x") << false;
    QTest::newRow("second value") << QByteArray("[1][2]") << false;
    QTest::newRow("trailing comma") << QByteArray("[1,]") << false;
    QTest::newRow("missing value") << QByteArray(R"({"a":})") << false;
    QTest::newRow("word that is no literal") << QByteArray("[tru]") << false;
    QTest::newRow("nested 1024 deep") << QByteArray(1024, '[') + QByteArray(1024, ']') << true;
    QTest::newRow("nested 1025 deep") << QByteArray(1025, '[') + QByteArray(1025, ']') << false;
}

void tst_ZeJson::acceptsWhatQtAccepts()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QJsonParseError qtError{};
    const QJsonDocument qt = QJsonDocument::fromJson(text, &qtError);
    QVERIFY2((qtError.error == QJsonParseError::NoError) == accepted, qPrintable(qtError.errorString()));
    bool ok = !accepted;
    QString error;
    const QVariant value = ZeJson::parse(text, &ok, &error);
    QVERIFY2(ok == accepted, qPrintable(error));
    QCOMPARE(error.isEmpty(), accepted);
    if (accepted)
        QCOMPARE(QJsonValue::fromVariant(value), qt.isObject() ? QJsonValue(qt.object()) : QJsonValue(qt.array()));
}

void tst_ZeJson::roundTrip()
{
    const QVariantMap original{
        {"name", QStringLiteral("张三")},
        {"list", QVariantList{1.0, QStringLiteral("two"), QVariantMap{{"three", true}}}},
        {"empty", QVariantMap{}},
        {"none", QVariant()},
    };
    bool ok = false;
    QCOMPARE(ZeJson::parse(ZeJson::serialize(original), &ok), QVariant(original));
    QVERIFY(ok);
    QCOMPARE(ZeJson::parse(ZeJson::serialize(original, true), &ok), QVariant(original));
}

void tst_ZeJson::serializeScalars_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("int") << QVariant(7) << QByteArray("7");
    QTest::newRow("string with quote") << QVariant(QStringLiteral("a\"b")) << QByteArray(R"("a\"b")");
    QTest::newRow("null") << QVariant() << QByteArray("null");
    QTest::newRow("string list") << QVariant(QStringList{"x", "y"}) << QByteArray(R"(["x","y"])");
    QTest::newRow("hash") << QVariant(QVariantHash{{"k", false}}) << QByteArray(R"({"k":false})");
}

void tst_ZeJson::serializeScalars()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, text);
    QCOMPARE(ZeJson::serialize(value), text);
}

void tst_ZeJson::largeIntegersRoundTrip_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("id above 2^53") << QByteArray("44444444444444444") << QVariant(qlonglong(44444444444444444));
    QTest::newRow("2^53 + 1") << QByteArray("9007199254740993") << QVariant(qlonglong(9007199254740993));
    QTest::newRow("most negative") << QByteArray("-9223372036854775808")
                                   << QVariant(std::numeric_limits<qlonglong>::min());
    QTest::newRow("largest unsigned") << QByteArray("18446744073709551615")
                                      << QVariant(std::numeric_limits<qulonglong>::max());
    QTest::newRow("inside an object") << QByteArray(R"({"n":2,"uid":44444444444444444})")
                                      << QVariant(QVariantMap{{"uid", qlonglong(44444444444444444)}, {"n", 2.0}});
    QTest::newRow("inside an array") << QByteArray("[1,-44444444444444444,[7777777777777777777]]")
                                     << QVariant(QVariantList{1.0, qlonglong(-44444444444444444),
                                                              QVariantList{qlonglong(7777777777777777777)}});
    QTest::newRow("fractions stay doubles") << QByteArray("[0.1,-2.5,1e+300]")
                                            << QVariant(QVariantList{0.1, -2.5, 1e300});
}

void tst_ZeJson::largeIntegersRoundTrip()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariant, value);
    bool ok = false;
    const QVariant parsed = ZeJson::parse(text, &ok);
    QVERIFY(ok);
    QCOMPARE(parsed, value);
    // Written back digit for digit, from the parsed tree and from values the program builds.
    QCOMPARE(ZeJson::serialize(parsed), text);
    QCOMPARE(ZeJson::serialize(value), text);
}

void tst_ZeJson::refusesTooDeepNesting()
{
    bool ok = true;
    QString error;
    QVERIFY(!ZeJson::parse(QByteArray(100000, '['), &ok, &error).isValid());
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    // Nesting that real payloads use is fine.
    const QByteArray nested = QByteArray(100, '[') + QByteArray(100, ']');
    QVERIFY(ZeJson::parse(nested, &ok).isValid());
    QVERIFY(ok);
}

ZE_TEST_MAIN(tst_ZeJson)
#include "tst_ZeJson.moc"
