#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "UILogImpl.h"
#include "ZeAvatarCache.h"
#include "ZeCallRecord.h"
#include "ZeConfig.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kQueryParticipantSlot = 55;
constexpr int kDownloadSlot = 185;

QStringList g_linesZeAvatarCache;

void captureLineZeAvatarCache(const char *line)
{
    g_linesZeAvatarCache.append(QString::fromUtf8(line));
}

QString digest(const QString &url)
{
    return QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString avatarFile(const QString &url)
{
    return ZeConfig::avatarDirectory() + QDir::separator() + digest(url);
}

QByteArray pngBytes(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

OrvaSDK::ZeCallableInfo participant(const char *callUri, const char *avatarUrl)
{
    OrvaSDK::ZeCallableInfo info;
    info.callUri = callUri;
    info.avatarUrl = avatarUrl;
    return info;
}

ZeCallRecord callRecord(const QString &number, const QString &deviceType, const QString &avatarUrl)
{
    ZeCallRecord record;
    record.number = number;
    record.deviceType = deviceType;
    record.avatarUrl = avatarUrl;
    return record;
}

// Rows of the image that hold text (near-white pixels).
int textHeight(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

// The built-in picture of a participant's kind; it is what a missing or broken avatar shows.
QImage softDefault()
{
    const QImage picture(ZeAvatarCache::instance()->getDefaultAvatar(QStringLiteral("SOFT"), QString()));
    return picture;
}

class tst_ZeAvatarCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void participantIsAskedOnce();
    void participantResults();
    void retrieveByDeviceType_data();
    void retrieveByDeviceType();
    void participantAnswerThroughTheEngine();
    void downloadThroughTheEngine();
    void failedDownloadIsNotRetried();
    void fileFromAnEarlierRunIsTaken();
    void invalidAndForeignDownloads();
    void serviceNumbersKeepTheirPicture();
    void defaultPictures_data();
    void defaultPictures();
    void avatarName_data();
    void avatarName();
    void textAvatarFontSizes();
    void roundedCorners();
    void clearKeepsDownloads();
    void manyNewAvatarsDownloadAFewAtATime();

private:
    void _answerDownloads(int state, const QByteArray &content);
    void _deliverQueued();

    StandinTestClient _standin;
};

void tst_ZeAvatarCache::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
    ZeAvatarCache::instance();
}

void tst_ZeAvatarCache::init()
{
    g_linesZeAvatarCache.clear();
    ZeLogSink::install(&captureLineZeAvatarCache);
}

void tst_ZeAvatarCache::cleanup()
{
    ZeLogSink::install(nullptr);
    _standin.clearAnswer(kDownloadSlot);
    _standin.clearAnswer(kQueryParticipantSlot);
    ZeAvatarCache::instance()->clear();
}

// The engine stores a download in the folder under the URL's digest; the stand-in is told to do so.
void tst_ZeAvatarCache::_answerDownloads(int state, const QByteArray &content)
{
    _standin.setAnswer(kDownloadSlot, 0, [this, state, content](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
        const QJsonObject request = QJsonDocument::fromJson(_standin.lastArguments(kDownloadSlot)).object();
        const QString url = request.value("url").toString();
        if (state == 2) {
            QFile file(QDir(ZeConfig::avatarDirectory()).filePath(digest(url)));
            if (file.open(QIODevice::WriteOnly))
                file.write(content);
        }
        OrvaSDK::ZeDownloadStatusInfo info;
        info.state = state;
        info.url = url.toUtf8().constData();
        callbacks->onDownloadStatusChanged(info);
    });
}

void tst_ZeAvatarCache::_deliverQueued()
{
    _standin.flush();
    QCoreApplication::sendPostedEvents();
}

void tst_ZeAvatarCache::participantIsAskedOnce()
{
    _standin.setAnswer(kQueryParticipantSlot, 0, {});
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    const int before = _standin.requestCount(kQueryParticipantSlot);
    cache->cache("alice@SOFT");
    cache->cache("alice@SOFT");
    QVERIFY(_standin.waitForRequest(kQueryParticipantSlot, before + 1, 5000));
    _deliverQueued();
    QCOMPARE(_standin.requestCount(kQueryParticipantSlot), before + 1);
    QCOMPARE(
        QJsonDocument::fromJson(_standin.lastArguments(kQueryParticipantSlot)).object().value("callUri").toString(),
        QString("alice@SOFT"));
    QCOMPARE(cache->retrieve("alice@SOFT"), QString(":/res/meeting/contact_big.png")); // still waiting

    cache->cache(QString());
    QCOMPARE(_standin.requestCount(kQueryParticipantSlot), before + 1);
    QCOMPARE(g_linesZeAvatarCache, (QStringList{"UI cache =====> reqCount=1", "UI cache callUri is Empty"}));
}

void tst_ZeAvatarCache::participantResults()
{
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    QSignalSpy finished(cache, &ZeAvatarCache::sigAvatarCacheFinished);

    cache->onGetParticipantInfoResult(participant("bob@HARD", "https://a.test/bob.png"));
    QCOMPARE(cache->retrieve("bob@HARD"), QString("https://a.test/bob.png"));
    cache->onGetParticipantInfoResult(participant("carol@TVBOX", ""));
    QCOMPARE(cache->retrieve("carol@TVBOX"), QString(":/res/meeting/meeting_avatar_tvbox.png"));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0).at(0).toString(), QString("bob@HARD"));

    // A device picture is no avatar: the address keeps waiting and shows its default picture.
    _standin.setAnswer(kQueryParticipantSlot, 0, {});
    cache->cache("dave@H323");
    cache->onGetParticipantInfoResult(participant("dave@H323", "https://a.test/deviceavatars/h323.png"));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(cache->retrieve("dave@H323"), QString(":/res/meeting/meeting_avatar_323.png"));
    QCOMPARE(g_linesZeAvatarCache, (QStringList{"UI onGetParticipantInfoResult =====> rspCount=1",
                                   "UI onGetParticipantInfoResult =====> rspCount=2", "UI cache =====> reqCount=1"}));
}

void tst_ZeAvatarCache::retrieveByDeviceType_data()
{
    QTest::addColumn<QString>("callUri");
    QTest::addColumn<QString>("picture");
    QTest::newRow("TV box") << "x@TVBOX"
                            << ":/res/meeting/meeting_avatar_tvbox.png";
    QTest::newRow("digits alone are the device type") << "900100"
                                                      << ":/res/meeting/contact_big.png";
    QTest::newRow("last @ counts") << "a@b@PSTN"
                                   << ":/res/meeting/meeting_avatar_pstn.png";
    QTest::newRow("meeting room") << "r@CONFNO"
                                  << ":/res/meeting/cloud_big.png";
}

void tst_ZeAvatarCache::retrieveByDeviceType()
{
    QFETCH(QString, callUri);
    QFETCH(QString, picture);
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    QCOMPARE(cache->retrieve(callUri), QString()); // unknown address
    cache->onGetParticipantInfoResult(participant(callUri.toUtf8().constData(), ""));
    QCOMPARE(cache->retrieve(callUri), picture);
    QCOMPARE(cache->retrieve(QString()), QString());
}

void tst_ZeAvatarCache::participantAnswerThroughTheEngine()
{
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    _standin.setAnswer(kQueryParticipantSlot, 0, [](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
        callbacks->onGetParticipantInfoResult(participant("erin@SOFT", "https://a.test/erin.png"));
    });
    QSignalSpy finished(cache, &ZeAvatarCache::sigAvatarCacheFinished);
    cache->cache("erin@SOFT");
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.at(0).at(0).toString(), QString("erin@SOFT"));
    QCOMPARE(cache->retrieve("erin@SOFT"), QString("https://a.test/erin.png"));
}

void tst_ZeAvatarCache::downloadThroughTheEngine()
{
    const QString url = QStringLiteral("https://a.test/avatars/frank.png?size=96");
    _answerDownloads(2, pngBytes(QSize(12, 8), Qt::red));
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    QSignalSpy finished(cache, &ZeAvatarCache::sigAvatarCacheFinished);
    const int before = _standin.requestCount(kDownloadSlot);

    cache->cacheFromAvatarURL(url);
    cache->cacheFromAvatarURL(url); // while it runs
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.at(0).at(0).toString(), url);
    const QJsonObject request = QJsonDocument::fromJson(_standin.lastArguments(kDownloadSlot)).object();
    QCOMPARE(request.value("saveFolder").toString(), ZeConfig::avatarDirectory());

    cache->cacheFromAvatarURL(url); // and after it
    _deliverQueued();
    QCOMPARE(_standin.requestCount(kDownloadSlot), before + 1);

    const QImage image = cache->getAvatar(callRecord("900200", "SOFT", url));
    QCOMPARE(image.size(), QSize(12, 8));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
}

void tst_ZeAvatarCache::failedDownloadIsNotRetried()
{
    const QString url = QStringLiteral("https://a.test/avatars/gina.png");
    _answerDownloads(3, QByteArray());
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    QSignalSpy finished(cache, &ZeAvatarCache::sigAvatarCacheFinished);
    const int before = _standin.requestCount(kDownloadSlot);

    cache->cacheFromAvatarURL(url);
    QVERIFY(_standin.waitForRequest(kDownloadSlot, before + 1, 5000));
    _deliverQueued();
    QCOMPARE(finished.count(), 0);
    QVERIFY(g_linesZeAvatarCache.contains("UI onDownloadResult download failed, status=3, url=" + url));

    cache->cacheFromAvatarURL(url);
    _deliverQueued();
    QCOMPARE(_standin.requestCount(kDownloadSlot), before + 1);
    QCOMPARE(cache->getAvatar(callRecord("900201", "SOFT", url)), softDefault()); // the default picture
}

void tst_ZeAvatarCache::fileFromAnEarlierRunIsTaken()
{
    const QString url = QStringLiteral("https://a.test/avatars/hank.png");
    {
        QFile file(avatarFile(url));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(QSize(5, 5), Qt::blue));
    }
    const int before = _standin.requestCount(kDownloadSlot);
    ZeAvatarCache::instance()->cacheFromAvatarURL(url);
    _deliverQueued();
    QCOMPARE(_standin.requestCount(kDownloadSlot), before);
    QCOMPARE(g_linesZeAvatarCache, QStringList{"UI CallHistory: cacheFromAvatarURL already in cache: " + digest(url)});
    QCOMPARE(ZeAvatarCache::instance()->getAvatar(callRecord("1", "SOFT", url)).size(), QSize(5, 5));

    // A file that does not decode gives the default picture.
    const QString broken = QStringLiteral("https://a.test/avatars/broken.png");
    {
        QFile file(avatarFile(broken));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an image");
    }
    QCOMPARE(ZeAvatarCache::instance()->getAvatar(callRecord("1", "SOFT", broken)), softDefault());
}

void tst_ZeAvatarCache::invalidAndForeignDownloads()
{
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    const int before = _standin.requestCount(kDownloadSlot);
    cache->cacheFromAvatarURL(QString());
    cache->cacheFromAvatarURL(QStringLiteral("http://[::1"));
    QCOMPARE(g_linesZeAvatarCache, QStringList{"UI CallHistory: cacheFromAvatarURL url is invalid, url=http://[::1"});
    _deliverQueued();
    QCOMPARE(_standin.requestCount(kDownloadSlot), before);

    // A result for a download the cache did not start changes nothing.
    QSignalSpy finished(cache, &ZeAvatarCache::sigAvatarCacheFinished);
    OrvaSDK::ZeDownloadStatusInfo info;
    info.state = 2;
    info.url = "https://a.test/other.png";
    cache->onDownloadResult(info);
    QCOMPARE(finished.count(), 0);
}

void tst_ZeAvatarCache::serviceNumbersKeepTheirPicture()
{
    const QString url = QStringLiteral("https://a.test/avatars/service.png");
    {
        QFile file(avatarFile(url));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(QSize(3, 3), Qt::green));
    }
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    cache->cacheFromAvatarURL(url);
    g_linesZeAvatarCache.clear();
    QVERIFY(cache->getAvatar(callRecord(ZeConfig::afterSaleCustomerService(), "SOFT", url)).size() != QSize(3, 3));
    QCOMPARE(g_linesZeAvatarCache, QStringList{"UI getAvatar avatarUrl is Empty model.meetingNumber "
                                  + ZeConfig::afterSaleCustomerService()});
    QCOMPARE(cache->getAvatar(callRecord("2", "SOFT", QString())), softDefault());
}

void tst_ZeAvatarCache::defaultPictures_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("meeting");
    QTest::newRow("SOFT") << "SOFT"
                          << ":/res/home/contact_big.png"
                          << ":/res/meeting/contact_big.png";
    QTest::newRow("DESK") << "DESK"
                          << ":/res/home/contact_big.png"
                          << ":/res/meeting/contact_big.png";
    QTest::newRow("H323") << "H323"
                          << ":/res/home/meeting_avatar_323.png"
                          << ":/res/meeting/meeting_avatar_323.png";
    QTest::newRow("CONFERENCE") << "CONFERENCE"
                                << ":/res/meeting/cloud_big.png"
                                << ":/res/meeting/cloud_big.png";
    QTest::newRow("TEL") << "TEL"
                         << ":/res/home/contact_big.png"
                         << ":/res/meeting/meeting_avatar_pstn.png";
    QTest::newRow("PSTNGW") << "PSTNGW"
                            << ":/res/home/contact_big.png"
                            << ":/res/meeting/meeting_avatar_pstn.png";
    QTest::newRow("SHTL") << "SHTL"
                          << ":/res/home/contact_big.png"
                          << ":/res/meeting/meeting_avatar_monitor.png";
    QTest::newRow("lower case is another type") << "h323"
                                                << ":/res/home/contact_big.png"
                                                << ":/res/meeting/contact_big.png";
    QTest::newRow("empty") << ""
                           << ":/res/home/contact_big.png"
                           << ":/res/meeting/contact_big.png";
}

void tst_ZeAvatarCache::defaultPictures()
{
    QFETCH(QString, type);
    QFETCH(QString, home);
    QFETCH(QString, meeting);
    QCOMPARE(ZeAvatarCache::instance()->getDefaultAvatar(type, QString()), home);
    QCOMPARE(ZeAvatarCache::instance()->getMeetingDefaultAvatar(type), meeting);
}

void tst_ZeAvatarCache::avatarName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Tom") << "Tom"
                         << "T";
    QTest::newRow("letter wins wherever it stands") << "张三Tom"
                                                    << "T";
    QTest::newRow("lower-case letter") << "3m"
                                       << "M";
    QTest::newRow("last two ideographs") << "张三丰"
                                         << "三丰";
    QTest::newRow("one ideograph") << "王"
                                   << "王";
    QTest::newRow("ideographs only") << "1张2"
                                     << "张";
    QTest::newRow("digits") << "123"
                            << "1";
    QTest::newRow("punctuation") << "#1"
                                 << "#";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_ZeAvatarCache::avatarName()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(ZeAvatarCache::instance()->getAvatarName(name), shown);
}

void tst_ZeAvatarCache::textAvatarFontSizes()
{
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    const QPixmap large = cache->getTextAvatarImage("Hal", QSize(96, 96));
    QCOMPARE(large.size(), QSize(96, 96));
    QVERIFY(!large.hasAlphaChannel());
    const QImage image = large.toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(0, 160, 230)); // the outline

    const int h96 = textHeight(large);
    const int h95 = textHeight(cache->getTextAvatarImage("Hal", QSize(95, 95)));
    const int h72 = textHeight(cache->getTextAvatarImage("Hal", QSize(72, 72)));
    const int h71 = textHeight(cache->getTextAvatarImage("Hal", QSize(71, 71)));
    QVERIFY2(h96 > h95, qPrintable(QString("%1 %2").arg(h96).arg(h95)));
    QCOMPARE(h95, h72);
    QVERIFY2(h72 > h71, qPrintable(QString("%1 %2").arg(h72).arg(h71)));
    QVERIFY(h71 > 0);
}

void tst_ZeAvatarCache::roundedCorners()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);

    QImage rounded = image;
    ZeAvatarCache::processImage(&rounded, QSize(20, 20), 8);
    QCOMPARE(rounded.size(), QSize(20, 20));
    QVERIFY(rounded.hasAlphaChannel());
    QCOMPARE(qAlpha(rounded.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(rounded.pixel(10, 10)), 255);

    QImage square = image;
    ZeAvatarCache::processImage(&square, QSize(-1, 30), -5);
    QCOMPARE(square.size(), QSize(40, 20)); // a negative side keeps the size
    QCOMPARE(qAlpha(square.pixel(0, 0)), 255);

    ZeAvatarCache::processImage(nullptr, QSize(10, 10), 3);
}

void tst_ZeAvatarCache::clearKeepsDownloads()
{
    const QString url = QStringLiteral("https://a.test/avatars/ivan.png");
    _answerDownloads(2, pngBytes(QSize(4, 4), Qt::yellow));
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    cache->onGetParticipantInfoResult(participant("ivan@SOFT", "https://a.test/ivan.png"));
    QSignalSpy finished(cache, &ZeAvatarCache::sigAvatarCacheFinished);
    cache->cacheFromAvatarURL(url);
    cache->clear(); // the meeting window goes while the download runs
    QCOMPARE(cache->retrieve("ivan@SOFT"), QString());
    QVERIFY(finished.wait(20000));
    QCOMPARE(cache->getAvatar(callRecord("3", "SOFT", url)).size(), QSize(4, 4));
}

// Histories that name hundreds of new avatars (a flood of them, or one from a hostile service):
// a few downloads run at a time, the next starts as one ends, and only the newest hundred wait.
void tst_ZeAvatarCache::manyNewAvatarsDownloadAFewAtATime()
{
    const auto url = [](int n) { return QStringLiteral("https://a.test/flood/%1.png").arg(n); };
    _standin.setAnswer(kDownloadSlot, 0, {}); // the engine keeps them all running
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    const int before = _standin.requestCount(kDownloadSlot);
    for (int n = 0; n < 300; ++n)
        cache->cacheFromAvatarURL(url(n));
    _deliverQueued();
    QCOMPARE(_standin.requestCount(kDownloadSlot) - before, 8);
    QVERIFY(g_linesZeAvatarCache.contains("UI CallHistory: cacheFromAvatarURL too many avatars wait, dropped url="
                                          + url(8)));

    // One ends: the oldest download still waiting starts, one of the newest hundred.
    OrvaSDK::ZeDownloadStatusInfo ended;
    const QByteArray first = url(0).toUtf8();
    ended.url = first.constData();
    ended.state = 3;
    cache->onDownloadResult(ended);
    _deliverQueued();
    QCOMPARE(_standin.requestCount(kDownloadSlot) - before, 9);
    QCOMPARE(QJsonDocument::fromJson(_standin.lastArguments(kDownloadSlot)).object().value("url").toString(), url(200));
    // A dropped one is asked for again when a history lists it again; it waits its turn.
    cache->cacheFromAvatarURL(url(8));
    _deliverQueued();
    QCOMPARE(_standin.requestCount(kDownloadSlot) - before, 9);

    // The rest end; nothing stays running for the tests after this one.
    for (int n = 1; n < 300; ++n) {
        const QByteArray text = url(n).toUtf8();
        ended.url = text.constData();
        cache->onDownloadResult(ended);
    }
    const QByteArray again = url(8).toUtf8();
    ended.url = again.constData();
    cache->onDownloadResult(ended);
    _deliverQueued();
    QCOMPARE(_standin.requestCount(kDownloadSlot) - before, 9 + 100);
}

ZE_TEST_MAIN(tst_ZeAvatarCache)
#include "tst_ZeAvatarCache.moc"
