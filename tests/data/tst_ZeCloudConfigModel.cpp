#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeCloudConfigModel.h"
#include "ZeTestMain.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

QStringList g_linesZeCloudConfigModel;

void captureLineZeCloudConfigModel(const char *line)
{
    g_linesZeCloudConfigModel.append(QString::fromUtf8(line));
}

using Table = QMap<QString, QString>;

} // namespace

class tst_ZeCloudConfigModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void editionDefaults_data();
    void editionDefaults();
    void constructionFillsEnglishAgreements();
    void merge_data();
    void merge();
    void mergingTheWholeTableReportsNothing();
    void reloadingDefaultsResetsAndReports();
    void mergeWritesOneLogLine();
    void string2int_data();
    void string2int();

private:
    QString _packType;
};

void tst_ZeCloudConfigModel::init()
{
    _packType = ZeApp::_packType;
    g_linesZeCloudConfigModel.clear();
}

void tst_ZeCloudConfigModel::cleanup()
{
    ZeApp::_packType = _packType;
    ZeLogSink::install(nullptr);
}

void tst_ZeCloudConfigModel::editionDefaults_data()
{
    QTest::addColumn<QString>("packType");
    QTest::addColumn<Table>("expected");

    const Table standard{
        {"allowLoginType", "allowAccountPasswordLogin,allowVerificationLogin"},
        {"allowVerificationLogin", "allowVerificationLogin"},
        {"showService188", "true"},
        {"showLoginForgotPwd", "true"},
        {"joinMeetingSetting", "showMeetingCopyUrl,showMeetingOrvaInviteUrl,showMeetingPhoneInviteUrl"},
        {"meetingShareMode", "enableShareMeetingByCOPY,enableShareMeetingByQRCode"},
        {"showChat", "true"},
        {"priorityCloudControlConfig", "false"},
        {"httpPort", "80"},
        {"httpsPort", "443"},
        {"copyRightContent", ""},
    };
    Table other = standard;
    other["allowLoginType"] = "allowAccountPasswordLogin";
    other["allowVerificationLogin"] = "";
    other["showService188"] = "false";
    other["showLoginForgotPwd"] = "false";
    other["joinMeetingSetting"] = "showMeetingCopyUrl,showMeetingOrvaInviteUrl";
    other["meetingShareMode"] = "enableShareMeetingByCOPY";

    QTest::newRow("pack type 0") << "prd" << standard;
    QTest::newRow("pack type 1") << "customprd" << other;
    QTest::newRow("pack type 2") << "pri" << other;
    QTest::newRow("pack type 3") << "custompri" << other;
}

void tst_ZeCloudConfigModel::editionDefaults()
{
    QFETCH(QString, packType);
    QFETCH(Table, expected);
    ZeApp::_packType = packType;

    ZeCloudConfigModel model;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(model.getValue(it.key()), it.value());
    QCOMPARE(model.getValue("host"), ZeCloudConfigModel::defaultServerHost());
    QCOMPARE(model.getValue("never set"), QString());
    QCOMPARE(model.getValue("enterpriseid"), QString());
    QCOMPARE(model.getValue("proxyHost"), QString());
    QCOMPARE(model.staticConfigKeys(),
             (QVector<QString>{"proxyType", "proxyMode", "proxyHost", "proxyPort", "proxyUsername", "proxyPassword"}));
}

void tst_ZeCloudConfigModel::constructionFillsEnglishAgreements()
{
    ZeCloudConfigModel model;
    const QUrl privacy(model.getValue("privacyLicenseUrl"));
    QCOMPARE(privacy.scheme(), QString("https"));
    QCOMPARE(privacy.path(), QString("/agreement/privacy-agreement.html"));
    QCOMPARE(QUrlQuery(privacy).queryItemValue("version"), QString("1640161432662"));
    QVERIFY(QUrlQuery(privacy).hasQueryItem("custom"));
    QCOMPARE(QUrl(model.getValue("serviceLicenseUrl")).path(), QString("/agreement/vemora-agreement.html"));
    QCOMPARE(model.getValue("privacyLicenseEnUrl"), model.getValue("privacyLicenseUrl"));
    QCOMPARE(model.getValue("serviceLicenseEnUrl"), model.getValue("serviceLicenseUrl"));
}

void tst_ZeCloudConfigModel::merge_data()
{
    QTest::addColumn<QList<Table>>("earlier");
    QTest::addColumn<Table>("incoming");
    QTest::addColumn<Table>("changed");
    QTest::addColumn<Table>("values");

    QTest::newRow("carried empty clears the key")
        << QList<Table>{} << Table{{"showChat", ""}} << Table{{"showChat", ""}} << Table{{"showChat", ""}};
    QTest::newRow("not carried again falls back to the default")
        << QList<Table>{{{"showChat", ""}}} << Table{} << Table{{"showChat", "true"}} << Table{{"showChat", "true"}};
    QTest::newRow("not carried keeps a set value")
        << QList<Table>{{{"showChat", "false"}}} << Table{{"showFecc", "false"}} << Table{{"showFecc", "false"}}
        << Table{{"showChat", "false"}, {"showFecc", "false"}};
    QTest::newRow("same value is no change")
        << QList<Table>{} << Table{{"showChat", "true"}} << Table{} << Table{{"showChat", "true"}};
    QTest::newRow("comparison keeps letter case")
        << QList<Table>{} << Table{{"showChat", "True"}} << Table{{"showChat", "True"}} << Table{{"showChat", "True"}};
    QTest::newRow("new key without default") << QList<Table>{} << Table{{"enterpriseid", "E-17"}}
                                             << Table{{"enterpriseid", "E-17"}} << Table{{"enterpriseid", "E-17"}};
    QTest::newRow("key without default cleared stays empty")
        << QList<Table>{{{"ck", "brand"}}} << Table{{"ck", ""}} << Table{{"ck", ""}} << Table{{"ck", ""}};
    QTest::newRow("key without default not carried keeps its value")
        << QList<Table>{{{"ck", "brand"}}} << Table{{"showChat", "false"}} << Table{{"showChat", "false"}}
        << Table{{"ck", "brand"}};
    QTest::newRow("Chinese agreement alone leaves the English one")
        << QList<Table>{} << Table{{"privacyLicenseUrl", "https://p.test/zh"}}
        << Table{{"privacyLicenseUrl", "https://p.test/zh"}} << Table{{"privacyLicenseUrl", "https://p.test/zh"}};
    QTest::newRow("English agreement carried empty is filled again")
        << QList<Table>{{{"privacyLicenseUrl", "https://p.test/zh"}}} << Table{{"privacyLicenseEnUrl", ""}}
        << Table{{"privacyLicenseEnUrl", "https://p.test/zh"}} << Table{{"privacyLicenseEnUrl", "https://p.test/zh"}};
    QTest::newRow("English agreement carried empty, nothing else")
        << QList<Table>{} << Table{{"privacyLicenseEnUrl", ""}} << Table{} << Table{};
    QTest::newRow("English agreement carried with a value")
        << QList<Table>{} << Table{{"serviceLicenseEnUrl", "https://s.test/en"}}
        << Table{{"serviceLicenseEnUrl", "https://s.test/en"}} << Table{{"serviceLicenseEnUrl", "https://s.test/en"}};
}

void tst_ZeCloudConfigModel::merge()
{
    QFETCH(QList<Table>, earlier);
    QFETCH(Table, incoming);
    QFETCH(Table, changed);
    QFETCH(Table, values);

    ZeCloudConfigModel model;
    const QString chinesePrivacy = model.getValue("privacyLicenseUrl");
    for (const Table &layer : earlier)
        model.setData(layer);
    const QString englishPrivacy = model.getValue("privacyLicenseEnUrl");

    QCOMPARE(model.setData(incoming), changed);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QCOMPARE(model.getValue(it.key()), it.value());
    if (!incoming.contains("privacyLicenseEnUrl"))
        QCOMPARE(model.getValue("privacyLicenseEnUrl"), englishPrivacy);
    QCOMPARE(englishPrivacy, chinesePrivacy); // the fallback only ever fills an empty value
}

void tst_ZeCloudConfigModel::mergingTheWholeTableReportsNothing()
{
    ZeCloudConfigModel model;
    model.setData({{"showChat", "false"}, {"enterpriseid", "E"}, {"copyRightContent", ""}});
    Table whole;
    for (const char *key : {"showChat", "enterpriseid", "host", "httpPort", "privacyLicenseUrl", "privacyLicenseEnUrl",
                            "serviceLicenseEnUrl", "allowLoginType", "WindowsUpgrade"})
        whole.insert(key, model.getValue(key));
    QCOMPARE(model.setData(whole), Table());
    QCOMPARE(model.setData(Table()), Table());
}

void tst_ZeCloudConfigModel::reloadingDefaultsResetsAndReports()
{
    ZeCloudConfigModel model;
    model.setData({{"showChat", "false"}, {"host", "zone.test"}, {"enterpriseid", "E"}, {"showFecc", "true"}});

    const Table changed = model.loadDefaultData();
    QCOMPARE(changed, (Table{{"showChat", "true"}, {"host", ZeCloudConfigModel::defaultServerHost()}}));
    QCOMPARE(model.getValue("showChat"), QString("true"));
    QCOMPARE(model.getValue("enterpriseid"), QString("E")); // keys without a default stay

    // The edition may have changed meanwhile: the defaults are built anew for it.
    ZeApp::_packType = "pri";
    QCOMPARE(model.loadDefaultData().value("allowLoginType"), QString("allowAccountPasswordLogin"));
    QCOMPARE(model.getValue("showService188"), QString("false"));
}

void tst_ZeCloudConfigModel::mergeWritesOneLogLine()
{
    ZeCloudConfigModel model;
    ZeLogSink::install(&captureLineZeCloudConfigModel);
    model.setData({{"ck", "brand"}, {"WindowsAddress", "https://dl.test/pkg"}, {"showAppUpgrade", "false"}});
    QCOMPARE(g_linesZeCloudConfigModel, QStringList{"UI setData, show appUpgrade:false, windows upgrade:true, ck:brand, "
                                  "address:https://dl.test/pkg"});
}

void tst_ZeCloudConfigModel::string2int_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("expected");
    QTest::newRow("port") << "8080" << 0 << 8080;
    QTest::newRow("empty") << "" << 3128 << 3128;
    QTest::newRow("trailing letter") << "80a" << 3128 << 3128;
    QTest::newRow("negative") << "-5" << 0 << -5;
    QTest::newRow("hexadecimal is not base 10") << "0x10" << 7 << 7;
    QTest::newRow("too large for int") << "99999999999" << 1 << 1;
}

void tst_ZeCloudConfigModel::string2int()
{
    QFETCH(QString, text);
    QFETCH(int, fallback);
    QFETCH(int, expected);
    QCOMPARE(ZeCloudConfigModel::string2int(text, fallback), expected);
}

ZE_TEST_MAIN(tst_ZeCloudConfigModel)
#include "tst_ZeCloudConfigModel.moc"
