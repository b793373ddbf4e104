#include "ZeJson.h"
#include "ZeTestMain.h"

#include <QSignalSpy>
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
