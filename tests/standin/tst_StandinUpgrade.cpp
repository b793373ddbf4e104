#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeConfig.h"
#include "ZeEngineMetaTypes.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace OrvaSDK;

// The stand-in's client upgrade as the bridge receives it, for the scenario that
// RTCSDK_STANDIN_SCENARIO names (one per test run, see CMakeLists.txt) or for the built-in
// default: the check's record from the `upgrade` entry, the download's progress, the copy it
// writes into the package folder and its answer (the scenario's `expectDownload`), and a stop.
class tst_StandinUpgrade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void checkAnswersFromTheScenario();
    void releaseNotesInTheClientsLanguage_data();
    void releaseNotesInTheClientsLanguage();
    void downloadWritesTheCopy();
    void stopEndsTheDownloadAtOnce();

private:
    QString _copyPath() const;
    QString _releaseNoteOfTheCheck();

    StandinTestClient _standin;
    QJsonObject _offer;    ///< the scenario's `upgrade` entry; empty for the default scenario
    QJsonObject _expected; ///< the scenario's `expectDownload`
    QByteArray _bytes;     ///< the offered package file
};

void tst_StandinUpgrade::initTestCase()
{
    const QString scenario = qEnvironmentVariable("RTCSDK_STANDIN_SCENARIO");
    if (!scenario.isEmpty()) {
        QFile file(scenario);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        _offer = root.value(QStringLiteral("upgrade")).toObject();
        _expected = root.value(QStringLiteral("expectDownload")).toObject();
        QFile package(QFileInfo(scenario).dir().filePath(_offer.value(QStringLiteral("packageFile")).toString()));
        QVERIFY(package.open(QIODevice::ReadOnly));
        _bytes = package.readAll();
    }
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
}

QString tst_StandinUpgrade::_releaseNoteOfTheCheck()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy answers(bridge, &OrvaSdkAdaptor::sigUpgradeCheckResult);
    bridge->upgradeCheck("desktop_amd64", "release", "linux_qt");
    if (!QTest::qWaitFor([&answers] { return !answers.isEmpty(); }))
        return QStringLiteral("(no answer)");
    return QString::fromUtf8(answers.first().first().value<ZeUpgradeCheckResult>().releaseNote.c_str());
}

QString tst_StandinUpgrade::_copyPath() const
{
    return ZeConfig::appPkgDirectory() + QLatin1Char('/') + _offer.value(QStringLiteral("packageName")).toString();
}

void tst_StandinUpgrade::checkAnswersFromTheScenario()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy answers(bridge, &OrvaSdkAdaptor::sigUpgradeCheckResult);
    bridge->upgradeCheck("desktop_amd64", "release", "linux_qt");
    QTRY_COMPARE(answers.size(), 1);
    const auto record = answers.first().first().value<ZeUpgradeCheckResult>();
    QCOMPARE(record.code, 0);
    if (_offer.isEmpty()) {
        // The default scenario offers nothing newer.
        QCOMPARE(QString::fromUtf8(record.version.c_str()), QStringLiteral("0.0.0"));
        QVERIFY(QString::fromUtf8(record.packageName.c_str()).isEmpty());
        return;
    }
    const QString name = _offer.value(QStringLiteral("packageName")).toString();
    QCOMPARE(QString::fromUtf8(record.version.c_str()), _offer.value(QStringLiteral("version")).toString());
    QCOMPARE(record.minVersionNumber, _offer.value(QStringLiteral("minVersionNumber")).toInt());
    QCOMPARE(QString::fromUtf8(record.packageName.c_str()), name);
    // Notes by language are the next test's.
    if (_offer.value(QStringLiteral("releaseNote")).isString())
        QCOMPARE(QString::fromUtf8(record.releaseNote.c_str()), _offer.value(QStringLiteral("releaseNote")).toString());
    QCOMPARE(QString::fromUtf8(record.downloadPath.c_str()), QStringLiteral("https://download.vemora.test/") + name);
    // The file's own hash unless the scenario gives one.
    const QString hash =
        _offer.contains(QStringLiteral("sha256"))
            ? _offer.value(QStringLiteral("sha256")).toString()
            : QString::fromLatin1(QCryptographicHash::hash(_bytes, QCryptographicHash::Sha256).toHex());
    QCOMPARE(QString::fromUtf8(record.sha256.c_str()), hash);
}

// The check names no language: the notes are those of the language the client gave the engine,
// the English ones for a language the scenario has no notes in.
void tst_StandinUpgrade::releaseNotesInTheClientsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notesOf");
    QTest::newRow("English") << "en_US" << "en-US";
    QTest::newRow("Simplified Chinese") << "zh_CN" << "zh-CN";
    QTest::newRow("Traditional Chinese, no notes of its own") << "zh_TW" << "en-US";
    QTest::newRow("a language the service does not speak") << "fr_FR" << "en-US";
}

void tst_StandinUpgrade::releaseNotesInTheClientsLanguage()
{
    const QJsonObject notes = _offer.value(QStringLiteral("releaseNote")).toObject();
    if (notes.isEmpty())
        QSKIP("this scenario's notes are one text for every language");
    QFETCH(QString, language);
    QFETCH(QString, notesOf);
    OrvaSdkAdaptor::getInstance()->updateLocale(language);
    QCOMPARE(_releaseNoteOfTheCheck(), notes.value(notesOf).toString());
}

void tst_StandinUpgrade::downloadWritesTheCopy()
{
    if (_expected.contains(QStringLiteral("stops")))
        QSKIP("this scenario's download runs until it is stopped");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy progress(bridge, &OrvaSdkAdaptor::sigUpgradeDownloadPercent);
    QSignalSpy results(bridge, &OrvaSdkAdaptor::sigUpgradeDownloadResult);
    const QStringList before = QDir(ZeConfig::appPkgDirectory()).entryList(QDir::Files);
    bridge->upgradeDownload();
    QTRY_COMPARE(results.size(), 1);
    if (_offer.isEmpty()) {
        QCOMPARE(results.first().at(0).toInt(), 1);
        QCOMPARE(results.first().at(1).toString(), QStringLiteral("no package to download"));
        return;
    }
    QCOMPARE(results.first().at(0).toInt(), _expected.value(QStringLiteral("code")).toInt());
    QCOMPARE(results.first().at(1).toString(), _expected.value(QStringLiteral("body")).toString());
    const QString bytes = _expected.value(QStringLiteral("bytes")).toString();
    if (bytes == QLatin1String("none")) {
        // Nothing reported, nothing written: not in the folder, not where the name points.
        QVERIFY(progress.isEmpty());
        QCOMPARE(QDir(ZeConfig::appPkgDirectory()).entryList(QDir::Files), before);
        QVERIFY(!QFile::exists(QDir::cleanPath(_copyPath())));
        return;
    }
    // From 0 to 100 (or to where the download broke off) in even steps, before the answer.
    const double reached = _expected.value(QStringLiteral("percent")).toDouble(100.0);
    QVERIFY(progress.size() > 2);
    QCOMPARE(progress.first().first().toDouble(), 0.0);
    QCOMPARE(progress.last().first().toDouble(), reached);
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress.at(i).first().toDouble() > progress.at(i - 1).first().toDouble());
    QFile copy(_copyPath());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const QByteArray written = copy.readAll();
    if (bytes == QLatin1String("part")) {
        // What was written until it broke off stays, and only that.
        QCOMPARE(written, _bytes.left(int(_bytes.size() * reached / 100.0)));
        return;
    }
    QCOMPARE(written.size(), _bytes.size());
    if (bytes == QLatin1String("same")) {
        QCOMPARE(written, _bytes);
    } else {
        int differing = 0;
        for (int i = 0; i < written.size(); ++i)
            differing += written.at(i) != _bytes.at(i) ? 1 : 0;
        QCOMPARE(differing, 1);
    }
}

void tst_StandinUpgrade::stopEndsTheDownloadAtOnce()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy results(bridge, &OrvaSdkAdaptor::sigUpgradeDownloadResult);
    // Nothing runs: a stop answers nothing.
    bridge->upgradeStopDownload();
    _standin.flush();
    QCoreApplication::processEvents();
    QCOMPARE(results.size(), 0);
    if (!_expected.contains(QStringLiteral("stops")))
        return;
    QSignalSpy progress(bridge, &OrvaSdkAdaptor::sigUpgradeDownloadPercent);
    bridge->upgradeDownload();
    QTRY_VERIFY(!progress.isEmpty());
    QVERIFY(QFile::exists(_copyPath()));
    // A second request while it runs changes nothing.
    bridge->upgradeDownload();
    bridge->upgradeStopDownload();
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(results.first().at(0).toInt(), 1);
    QCOMPARE(results.first().at(1).toString(), QStringLiteral("download stopped"));
    QVERIFY(!QFile::exists(_copyPath()));
    const int reported = progress.size();
    _standin.flush();
    QCoreApplication::processEvents();
    QCOMPARE(progress.size(), reported);
    QCOMPARE(results.size(), 1);
}

ZE_TEST_MAIN(tst_StandinUpgrade)
#include "tst_StandinUpgrade.moc"
