#include "ErrorCodeHelper.h"
#include "UILogImpl.h"
#include "ZeCapability.h"
#include "ZeConfig.h"
#include "ZeJson.h"
#include "ZeTestMain.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList g_lines;

void captureLineErrorCodeHelper(const char *line)
{
    g_lines.append(QString::fromUtf8(line));
}

OrvaSDK::ZeCapabilityResult capabilities(const QVector<int> &types)
{
    OrvaSDK::ZeCapabilityResult result;
    OrvaSDK::ZeArray<OrvaSDK::ZeAbilityType> array;
    array.data = new OrvaSDK::ZeAbilityType[types.size()];
    array.count = types.size();
    for (int i = 0; i < types.size(); ++i)
        array.data[i] = static_cast<OrvaSDK::ZeAbilityType>(types.at(i));
    result.abilities = array;
    return result;
}

const char kKicked[] = "您已被主持人移出会议";

} // namespace

class tst_ErrorCodeHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void builtInTableHoldsTheListedKeys();
    void builtInTexts_data();
    void builtInTexts();
    void currentLanguageIsTheObserversOne();
    void tableFiles_data();
    void tableFiles();
    void apiResponse_data();
    void apiResponse();
    void callResponse_data();
    void callResponse();
    void translations_data();
    void translations();
    void dynamicErrorTexts();

private:
    QString _writeFile(const QByteArray &content);
    QTemporaryDir _dir;
    int _files = 0;
};

void tst_ErrorCodeHelper::init()
{
    ErrorCodeHelper::instance()->initErrorCode(QString()); // back to the built-in table
    g_lines.clear();
    ZeLogSink::install(&captureLineErrorCodeHelper);
}

void tst_ErrorCodeHelper::cleanup()
{
    ZeLogSink::install(nullptr);
}

QString tst_ErrorCodeHelper::_writeFile(const QByteArray &content)
{
    const QString path = _dir.filePath(QStringLiteral("table%1.json").arg(++_files));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

void tst_ErrorCodeHelper::builtInTableHoldsTheListedKeys()
{
    QFile file(":/raw/errorcode.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    bool ok = false;
    const QVariantMap root = ZeJson::parse(file.readAll(), &ok).toMap();
    QVERIFY(ok);
    QCOMPARE(root.value("version").toString(), QString("3.4.015"));
    const QStringList zhCN = root.value("zh_CN").toMap().keys();
    const QStringList zhTW = root.value("zh_TW").toMap().keys();
    const QStringList enUS = root.value("en_US").toMap().keys();
    QCOMPARE(zhCN.size(), 278);
    QCOMPARE(zhTW.size(), 272);
    QCOMPARE(enUS.size(), 273);

    QMap<QString, int> perDomain;
    for (const QString &key : zhCN)
        ++perDomain[key.section(':', 0, 0)];
    QCOMPARE(perDomain,
             (QMap<QString, int>{
                 {"CCC", 29}, {"CHARGE", 112}, {"PS", 1}, {"REC", 26}, {"SIG", 106}, {"STATE", 1}, {"SURV", 3}}));

    QSet<QString> missingTW(zhCN.cbegin(), zhCN.cend());
    missingTW.subtract(QSet<QString>(zhTW.cbegin(), zhTW.cend()));
    QCOMPARE(missingTW,
             (QSet<QString>{"CHARGE:645", "CHARGE:646", "CHARGE:647", "CHARGE:648", "CHARGE:706", "CHARGE:707"}));
    QSet<QString> missingEN(zhCN.cbegin(), zhCN.cend());
    missingEN.subtract(QSet<QString>(enUS.cbegin(), enUS.cend()));
    QCOMPARE(missingEN, (QSet<QString>{"CCC:600", "CCC:601", "CCC:602", "CCC:603", "CCC:604"}));
}

void tst_ErrorCodeHelper::builtInTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");

    QTest::newRow("SIG:422 zh_CN") << "SIG:422"
                                   << "zh_CN" << kKicked;
    QTest::newRow("SIG:422 zh_TW") << "SIG:422"
                                   << "zh_TW"
                                   << "您已被主持人移出會議";
    QTest::newRow("SIG:422 en_US") << "SIG:422"
                                   << "en_US"
                                   << "You are kicked out by chairman.";
    QTest::newRow("zh_HK reads English") << "SIG:422"
                                         << "zh_HK"
                                         << "You are kicked out by chairman.";
    QTest::newRow("en_GB reads English") << "SIG:420"
                                         << "en_GB"
                                         << "Invalid Number.";
    QTest::newRow("zh_cn is not zh_CN") << "SIG:424"
                                        << "zh_cn"
                                        << "The meeting has ended.";
    QTest::newRow("empty language reads English") << "SIG:424"
                                                  << ""
                                                  << "The meeting has ended.";
    QTest::newRow("SIG:420 zh_CN") << "SIG:420"
                                   << "zh_CN"
                                   << "号码不正确";
    QTest::newRow("CHARGE:670 en_US") << "CHARGE:670"
                                      << "en_US"
                                      << "You have a meeting in progress, please end the meeting first";
    QTest::newRow("line break and placeholders kept")
        << "CHARGE:459"
        << "zh_CN"
        << "帐户余额不足，无法支持此呼叫。\n请联系管理员%s%s，及时为帐户充值。";
    QTest::newRow("STATE:200 English is Chinese") << "STATE:200"
                                                  << "en_US"
                                                  << "成功";
    QTest::newRow("SIG:491 empty zh_CN") << "SIG:491"
                                         << "zh_CN"
                                         << "";
    QTest::newRow("SIG:491 empty zh_TW") << "SIG:491"
                                         << "zh_TW"
                                         << "";
    QTest::newRow("SIG:491 empty en_US") << "SIG:491"
                                         << "en_US"
                                         << "";
    QTest::newRow("CCC:600 zh_CN") << "CCC:600"
                                   << "zh_CN"
                                   << "用户已被其他座席服务";
    QTest::newRow("CCC:600 no English, no fallback") << "CCC:600"
                                                     << "en_US"
                                                     << "";
    QTest::newRow("CHARGE:645 no traditional, no fallback") << "CHARGE:645"
                                                            << "zh_TW"
                                                            << "";
    QTest::newRow("CHARGE:645 English") << "CHARGE:645"
                                        << "en_US"
                                        << "The licence has expired, please contact the administrator.";
    QTest::newRow("key is case-sensitive") << "sig:422"
                                           << "zh_CN"
                                           << "";
    QTest::newRow("unknown code") << "SIG:9999"
                                  << "zh_CN"
                                  << "";
}

void tst_ErrorCodeHelper::builtInTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QString, text);
    QCOMPARE(ErrorCodeHelper::instance()->description(key, language), text);
}

void tst_ErrorCodeHelper::currentLanguageIsTheObserversOne()
{
    // Before any language is chosen the observer answers simplified Chinese.
    QCOMPARE(ErrorCodeHelper::instance()->description("SIG:422"), QString(kKicked));
}

void tst_ErrorCodeHelper::tableFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("zhCN");
    QTest::addColumn<QString>("zhTW");
    QTest::addColumn<QString>("enUS");

    const QString tw = "您已被主持人移出會議";
    const QString en = "You are kicked out by chairman.";
    QTest::newRow("only English replaces only English")
        << QByteArray(R"({"version":"9","en_US":{"SIG:422":"Removed by the host."}})") << kKicked << tw
        << "Removed by the host.";
    QTest::newRow("Chinese as an array is ignored")
        << QByteArray(R"({"zh_CN":["x"],"zh_TW":{"SIG:422":"新"}})") << kKicked << "新" << en;
    QTest::newRow("a language is replaced whole") << QByteArray(R"({"zh_CN":{"SIG:1":"一"}})") << "" << tw << en;
    QTest::newRow("value that is not a string is empty")
        << QByteArray(R"({"en_US":{"SIG:422":5}})") << kKicked << tw << "";
    QTest::newRow("not JSON keeps the tables") << QByteArray("{\"en_US\": {") << kKicked << tw << en;
    QTest::newRow("array document keeps the tables") << QByteArray(R"([{"en_US":{}}])") << kKicked << tw << en;
    QTest::newRow("empty file keeps the tables") << QByteArray() << kKicked << tw << en;
    QTest::newRow("NUL ends the text") << QByteArray(R"({"en_US":{"SIG:422":"Cut."}})").append('\0').append("garbage")
                                       << kKicked << tw << "Cut.";
}

void tst_ErrorCodeHelper::tableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, zhCN);
    QFETCH(QString, zhTW);
    QFETCH(QString, enUS);

    ErrorCodeHelper *helper = ErrorCodeHelper::instance();
    helper->initErrorCode(_writeFile(content));
    QCOMPARE(helper->description("SIG:422", "zh_CN"), zhCN);
    QCOMPARE(helper->description("SIG:422", "zh_TW"), zhTW);
    QCOMPARE(helper->description("SIG:422", "en_US"), enUS);
    QCOMPARE(g_lines, QStringList());

    // A path naming no file falls back to the built-in table.
    helper->initErrorCode(_dir.filePath("missing.json"));
    QCOMPARE(helper->description("SIG:422", "en_US"), QString("You are kicked out by chairman."));
}

void tst_ErrorCodeHelper::apiResponse_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("logged");

    const QString fallback = "无法连接服务器，请稍后重试";
    QTest::newRow("1001") << 1001 << "无效的号码，请重新输入" << false;
    QTest::newRow("2036") << 2036 << "手机号尚未注册" << false;
    QTest::newRow("2012") << 2012 << "登录失败，用户名或密码不正确" << false;
    QTest::newRow("4101 shares 4106") << 4101 << "您的操作过于频繁，请24小时后再试" << false;
    QTest::newRow("8002 ASCII comma") << 8002 << "无效的号码, 请重新输入" << false;
    QTest::newRow("1000010") << 1000010 << "注册不成功，不支持使用该号段或用户名包含敏感信息" << false;
    QTest::newRow("40000017") << 40000017 << "账号已停用，如需恢复请联系管理员！" << false;
    QTest::newRow("2016 with the service number")
        << 2016 << "账号异常被限制登录，可拨打售后电话" + ZeConfig::afterSaleCustomerService() + "协助处理" << false;
    QTest::newRow("4104 falls to the default") << 4104 << fallback << true;
    QTest::newRow("4105 falls to the default") << 4105 << fallback << true;
    QTest::newRow("0") << 0 << fallback << true;
    QTest::newRow("negative") << -1 << fallback << true;
}

void tst_ErrorCodeHelper::apiResponse()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, logged);
    QCOMPARE(ErrorCodeHelper::instance()->apiResponseDescription(code), text);
    QCOMPARE(g_lines, logged ? QStringList{QStringLiteral("UI API resonese error code: %1").arg(code)} : QStringList());
}

void tst_ErrorCodeHelper::callResponse_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");

    QTest::newRow("0 SIG:491") << 0 << "SIG:491"
                               << "已在其他终端处理";
    QTest::newRow("negative SIG:491") << -2 << "SIG:491"
                                      << "已在其他终端处理";
    QTest::newRow("0 lower case") << 0 << "sig:491"
                                  << "";
    QTest::newRow("0 other reason") << 0 << "SIG:422"
                                    << "";
    QTest::newRow("0 empty reason") << 0 << ""
                                    << "";
    QTest::newRow("5 SIG:491") << 5 << "SIG:491"
                               << "";
    QTest::newRow("1002") << 1002 << ""
                          << "无法连接服务器，请稍后重试";
    QTest::newRow("1006") << 1006 << "SIG:404"
                          << "无效的号码，请重新输入";
}

void tst_ErrorCodeHelper::callResponse()
{
    QFETCH(int, code);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    QCOMPARE(ErrorCodeHelper::instance()->callResponseDescription(code, reason), text);
    QCOMPARE(g_lines,
             QStringList{QStringLiteral("UI callResponseDescription, code: %1, reason:%2").arg(code).arg(reason)});
}

void tst_ErrorCodeHelper::translations_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    const QString service = ZeConfig::afterSaleCustomerService();
    QTest::newRow("en 2001") << "en_US" << 2001 << "Incorrect username or password";
    QTest::newRow("en 2016")
        << "en_US" << 2016
        << "Your account is restricted from logging in, please call our after-sales service center "
           "at "
               + service + ".";
    QTest::newRow("en default") << "en_US" << 4104 << "Unable to connect to server. Please try again later";
    QTest::newRow("en 600003") << "en_US" << 600003 << "This email address does not exist";
    QTest::newRow("en 4103") << "en_US" << 4103 << "Too many failed sign-ins. Please try again in 30 minutes";
    // A text that was once shown as written in every language is translated as well.
    QTest::newRow("en 1030") << "en_US" << 1030 << "Too many failed sign-ins. Please try again in 30 minutes";
    QTest::newRow("en 8002") << "en_US" << 8002 << "Invalid number, please enter again";
    QTest::newRow("tw 2001") << "zh_TW" << 2001 << "使用者名稱或密碼不正確";
    QTest::newRow("tw 2030") << "zh_TW" << 2030 << "手機號碼格式錯誤";
}

void tst_ErrorCodeHelper::translations()
{
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(QString, text);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(ErrorCodeHelper::instance()->apiResponseDescription(code), text);
    if (language == QLatin1String("en_US"))
        QCOMPARE(ErrorCodeHelper::instance()->callResponseDescription(0, "SIG:491"),
                 QString("Processed at another device"));
    else
        QCOMPARE(ErrorCodeHelper::instance()->callResponseDescription(0, "SIG:491"), QString("已在其他終端處理"));
    QCoreApplication::removeTranslator(&translator);
}

void tst_ErrorCodeHelper::dynamicErrorTexts()
{
    ErrorCodeHelper *helper = ErrorCodeHelper::instance();
    QVERIFY(!helper->isSupportDynamicErrorMsg(2001)); // no answer from the service yet

    ZeCapability::instance()->onReportCapabilityResult(capabilities({15, 18}));
    QVERIFY(helper->isSupportDynamicErrorMsg(2001));
    QVERIFY(helper->isSupportDynamicErrorMsg(0));
    QVERIFY(!helper->isSupportDynamicErrorMsg(4104));

    ZeCapability::instance()->onReportCapabilityResult(capabilities({15}));
    QVERIFY(!helper->isSupportDynamicErrorMsg(2001));

    helper->stopCycleCheck(); // nothing runs; must not fail
}

ZE_TEST_MAIN(tst_ErrorCodeHelper)
#include "tst_ErrorCodeHelper.moc"
