#include "ZeAIVideoManager.h"

#include "MeetingTestEngine.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QBuffer>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace {

constexpr int kSlotDownloadFile = 185;
constexpr int kSlotVirtualBgMode = 153;
constexpr int kSlotVirtualBgImg = 154;
constexpr int kSlotFilter = 155;
constexpr int kManagerSlotBeauty = 156;
const int kBuiltInCount = 6; // the bundle's vb_00 ... vb_05

std::vector<std::string> stdList(const QStringList &list)
{
    std::vector<std::string> values;
    for (const QString &text : list)
        values.push_back(text.toStdString());
    return values;
}

QStringList ids(const QList<AIItem> &list)
{
    QStringList result;
    for (const AIItem &item : list)
        result.append(item.id);
    return result;
}

// The lines the program logs, kept by a sink the test puts in front of the engine's.
QStringList &loggedLines()
{
    static QStringList lines;
    return lines;
}
ZeLogSink::Writer s_engineSink = nullptr;

// Engine callbacks log from the engine's thread.
QMutex s_logMutex;

void captureLine(const char *line)
{
    {
        QMutexLocker lock(&s_logMutex);
        loggedLines().append(QString::fromUtf8(line));
    }
    if (s_engineSink)
        s_engineSink(line);
}

int logCount(const QString &text)
{
    QMutexLocker lock(&s_logMutex);
    return loggedLines().filter(text).size();
}

quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// A small PNG whose header announces a size; its pixel data is a few bytes.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    const auto be32 = [](quint32 v) {
        QByteArray b;
        for (int shift = 24; shift >= 0; shift -= 8)
            b.append(char((v >> shift) & 0xff));
        return b;
    };
    const auto chunk = [&be32](const QByteArray &kind, const QByteArray &data) {
        return be32(quint32(data.size())) + kind + data + be32(crc32Of(kind + data));
    };
    // A few bytes of pixel data (qCompress puts the length before the zlib stream).
    const QByteArray pixels = qCompress(QByteArray(16, '\0')).mid(4);
    return QByteArray::fromHex("89504e470d0a1a0a")
           + chunk("IHDR", be32(width) + be32(height) + QByteArray::fromHex("0806000000")) + chunk("IDAT", pixels)
           + chunk("IEND", QByteArray());
}

} // namespace

/// The effects manager against the stand-in engine, signed in as the demo user: the lists and the
/// stored choices, the can-use and meeting rules, own pictures and the service's pictures.
class tst_ZeAIVideoManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void backgroundList_data();
    void backgroundList();
    void selectedItemIndex_data();
    void selectedItemIndex();
    void selectItemPerSection_data();
    void selectItemPerSection();
    void choicesAreChecked_data();
    void choicesAreChecked();

    void cannotUseTurnsTheBackgroundOffEveryTime();
    void meetingForbidsKeepsTheChoice();
    void loginResultClearsTheEngineEffects();
    void staleServiceChoiceFallsBackToBlur();
    void storedBeautyStrengthsAreApplied();

    void ownPictureLimits_data();
    void ownPictureLimits();
    void deletingTheChosenPictureSelectsNone();
    void numberingSkipsUsedNumbers_data();
    void numberingSkipsUsedNumbers();

    void servicePicturesDownloadOnce();
    void incompleteServiceSetIsNotStored();
    void foreignAndFailedDownloads();

private:
    QString folder() const;
    void setConfiguration(const QStringList &urls, bool useDefault);
    void addOwn(int count);
    QString makeImage(const QString &name, int width, int height, const char *format);
    QList<AIItem> fetch(int section);

    MeetingTestEngine _engine;
    ZeAIVideoManager *_manager = nullptr;
    QTemporaryDir _files;
    QWidget _parent;
    QString _chosen;
};

void tst_ZeAIVideoManager::initTestCase()
{
    QVERIFY(QResource::registerResource(ZeTestEnv::buildDir() + QStringLiteral("/bin/ZeVirtualBackground.rcc")));
    QString error;
    QVERIFY2(_engine.start(&error), qPrintable(error));
    s_engineSink = ZeLogSink::current();
    ZeLogSink::install(&captureLine);
    _manager = ZeAIVideoManager::instance();
    ZeAIVideoManager::setFileChooser([this](QWidget *) { return _chosen; });
}

QString tst_ZeAIVideoManager::folder() const
{
    return ZeConfig::userVbgDirectory(QString::number(OrvaSdkAdaptor::getInstance()->userInfo.userId));
}

void tst_ZeAIVideoManager::init()
{
    ZeCache *cache = ZeCache::instance();
    for (const QString &key : {ZeCacheKey::videoVirtualBg(), ZeCacheKey::videoBeauty(), ZeCacheKey::videoFilter(),
                               ZeCacheKey::selectedRemoteVirtualBgUrl()})
        cache->set(QString(), key);
    cache->set(std::vector<std::string>(), ZeCacheKey::videoVirtualBgList());
    cache->set(std::vector<std::string>(), ZeCacheKey::remoteVirtualBgUrls());
    QDir(folder()).removeRecursively();
    _chosen.clear();
    setConfiguration({}, true);
    _manager->setAddUploadBtnVisible(true);
    _manager->onMeetingDisableVirtualBackground(false);
    _manager->onCanUseVideoVirtualBackground(true);
    _engine.settle();
}

void tst_ZeAIVideoManager::cleanup()
{
    _manager->onCanUseVideoVirtualBackground(false);
}

void tst_ZeAIVideoManager::setConfiguration(const QStringList &urls, bool useDefault)
{
    const std::vector<std::string> texts = stdList(urls);
    _engine.inject([texts, useDefault](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeClientConfigResult result;
        result.customization.texts12.resize(int32_t(texts.size()));
        for (size_t i = 0; i < texts.size(); ++i)
            result.customization.texts12[int32_t(i)] = texts[i].c_str();
        result.flag4 = useDefault;
        cb->onClientConfigResult(result);
    });
}

QList<AIItem> tst_ZeAIVideoManager::fetch(int section)
{
    QSignalSpy items(_manager, &ZeAIVideoManager::onItemsChanged);
    _manager->fetchItems(section);
    if (items.isEmpty())
        return {};
    return items.first().at(0).value<QList<AIItem>>();
}

QString tst_ZeAIVideoManager::makeImage(const QString &name, int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    const QString path = _files.filePath(name);
    image.save(path, format);
    return path;
}

void tst_ZeAIVideoManager::addOwn(int count)
{
    _chosen = makeImage(QStringLiteral("own.png"), 320, 180, "PNG");
    for (int i = 0; i < count; ++i)
        QVERIFY(_manager->addItem(_parent));
}

void tst_ZeAIVideoManager::backgroundList_data()
{
    QTest::addColumn<bool>("canUse");
    QTest::addColumn<int>("own");
    QTest::addColumn<bool>("addOffered");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("addListed");
    const int base = 2 + kBuiltInCount; // none, blur, the built-ins
    QTest::newRow("effects off: the none entry only") << false << 0 << true << 1 << false;
    QTest::newRow("effects on, default set") << true << 0 << true << base + 1 << true;
    QTest::newRow("8 own pictures keep the add entry") << true << 8 << true << base + 8 + 1 << true;
    QTest::newRow("9 own pictures drop it") << true << 9 << true << base + 9 << false;
    QTest::newRow("the view configuration hides it") << true << 0 << false << base << false;
}

void tst_ZeAIVideoManager::backgroundList()
{
    QFETCH(bool, canUse);
    QFETCH(int, own);
    QFETCH(bool, addOffered);
    QFETCH(int, entries);
    QFETCH(bool, addListed);
    addOwn(own);
    _manager->setAddUploadBtnVisible(addOffered);
    _manager->onCanUseVideoVirtualBackground(canUse);
    const QList<AIItem> list = fetch(0);
    QCOMPARE(list.size(), entries);
    QCOMPARE(list.first().id, QStringLiteral("clear"));
    QVERIFY2(list.first().selected, "nothing stored selects the none entry");
    QCOMPARE(ids(list).contains(QStringLiteral("add")), addListed);
    if (canUse) {
        QCOMPARE(list.at(1).id, QStringLiteral("blur"));
        QCOMPARE(list.at(2).id, QStringLiteral("vb_00"));
        for (int j = 0; j < own; ++j) {
            const AIItem &item = list.at(2 + kBuiltInCount + j);
            QVERIFY(item.id.startsWith(QLatin1String("vbc_")));
            QVERIFY(!item.isSystem);
            QCOMPARE(item.index, 1 + kBuiltInCount + j);
        }
    }
}

void tst_ZeAIVideoManager::selectedItemIndex_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("isSystem");
    QTest::newRow("nothing stored") << QString() << "clear" << -2 << false;
    QTest::newRow("blur") << "blur" << "blur" << 0 << true;
    QTest::newRow("built-in") << "vb_02" << "vb_02" << 3 << true;
    QTest::newRow("own picture after the image list") << "vbc_01" << "vbc_01" << 1 + kBuiltInCount + 1 << false;
    QTest::newRow("service picture not downloaded") << "vbr_03" << "vbr_03" << 4 << false;
    QTest::newRow("old id v3") << "v3" << "vb_02" << 3 << true;
    QTest::newRow("old id v10 (not shipped)") << "v10" << "vb_09" << 9 << false;
}

void tst_ZeAIVideoManager::selectedItemIndex()
{
    QFETCH(QString, stored);
    QFETCH(QString, id);
    QFETCH(int, index);
    QFETCH(bool, isSystem);
    ZeCache::instance()->set(stdList({QStringLiteral("vbc_00"), QStringLiteral("vbc_01")}),
                             ZeCacheKey::videoVirtualBgList());
    ZeCache::instance()->set(stored, ZeCacheKey::videoVirtualBg());
    const AIItem item = _manager->getSelectedItem(0);
    QCOMPARE(item.id, id);
    QCOMPARE(item.index, index);
    QCOMPARE(item.isSystem, isSystem);
    QVERIFY(item.selected);
    if (!stored.isEmpty())
        QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoVirtualBg()), id);
}

void tst_ZeAIVideoManager::selectItemPerSection_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("none: mode 0") << 0 << -2 << "clear" << 0 << kSlotVirtualBgMode << "mode" << 0;
    QTest::newRow("blur: mode 1") << 0 << 0 << "blur" << 0 << kSlotVirtualBgMode << "mode" << 1;
    QTest::newRow("picture: mode 2") << 0 << 2 << "vb_01" << 0 << kSlotVirtualBgMode << "mode" << 2;
    QTest::newRow("beauty: style and level") << 1 << 2 << "Whiten" << 35 << kManagerSlotBeauty << "level" << 35;
    QTest::newRow("filter: style and level") << 2 << 20 << "Retro" << 60 << kSlotFilter << "style" << 20;
}

void tst_ZeAIVideoManager::selectItemPerSection()
{
    QFETCH(int, section);
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(int, level);
    QFETCH(int, slot);
    QFETCH(QString, key);
    QFETCH(int, value);
    const int before = _engine.count(slot);
    AIItem item;
    item.section = section;
    item.index = index;
    item.id = id;
    item.level = level;
    QSignalSpy items(_manager, &ZeAIVideoManager::onItemsChanged);
    _manager->selectItem(item);
    _engine.settle();
    QCOMPARE(_engine.count(slot), before + 1);
    QCOMPARE(_engine.last(slot).value(key).toInt(), value);
    QCOMPARE(ZeCache::instance()->getString(ZeAIVideoManager::getSectionKey(section)), id);
    QVERIFY(!items.isEmpty());
    QCOMPARE(items.last().at(1).toInt(), section);
    if (section == 0 && index > 0) {
        // The engine gets a fresh copy of the built-in picture in the user's folder.
        const QString path = _engine.last(kSlotVirtualBgImg).value(QStringLiteral("path")).toString();
        QCOMPARE(path, folder() + QStringLiteral("/vb_01.jpg"));
        QCOMPARE(QImageReader(path).size(), QSize(1280, 720));
        QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::selectedRemoteVirtualBgUrl()), QString());
    }
}

void tst_ZeAIVideoManager::choicesAreChecked_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valid");
    const int own = 1 + kBuiltInCount; // the own pictures' first index: blur and the built-ins before
    QTest::newRow("the add entry") << 0 << -1 << "add" << false;
    QTest::newRow("none") << 0 << -2 << "clear" << true;
    QTest::newRow("none without an id") << 0 << -2 << "" << false;
    QTest::newRow("a built-in id at any index") << 0 << 40 << "vb_03" << true;
    QTest::newRow("an own id at its index") << 0 << own << "vbc_00" << true;
    QTest::newRow("an own id at another index") << 0 << own + 1 << "vbc_00" << false;
    QTest::newRow("an own id nobody stored") << 0 << own << "vbc_05" << false;
    QTest::newRow("a preset at its position") << 1 << 1 << "Smooth" << true;
    QTest::newRow("a preset at another position") << 1 << 1 << "Whiten" << false;
    QTest::newRow("a filter position past the list") << 2 << 21 << "Retro" << false;
    QTest::newRow("no such section") << 3 << 0 << "clear" << false;
}

void tst_ZeAIVideoManager::choicesAreChecked()
{
    QFETCH(int, section);
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(bool, valid);
    ZeCache::instance()->set(stdList({QStringLiteral("vbc_00")}), ZeCacheKey::videoVirtualBgList());
    const int requests = _engine.count(kSlotVirtualBgMode) + _engine.count(kManagerSlotBeauty) + _engine.count(kSlotFilter);
    const int logged = logCount(QStringLiteral("AIVideo => item invalided"));
    AIItem item;
    item.section = section;
    item.index = index;
    item.id = id;
    _manager->selectItem(item);
    _engine.settle();
    const int after = _engine.count(kSlotVirtualBgMode) + _engine.count(kManagerSlotBeauty) + _engine.count(kSlotFilter);
    QCOMPARE(after > requests, valid);
    QCOMPARE(logCount(QStringLiteral("AIVideo => item invalided")), logged + (valid ? 0 : 1));
    const QString key = ZeAIVideoManager::getSectionKey(section);
    if (!key.isEmpty())
        QCOMPARE(ZeCache::instance()->getString(key), valid ? id : QString());
}

void tst_ZeAIVideoManager::cannotUseTurnsTheBackgroundOffEveryTime()
{
    ZeCache::instance()->set(QStringLiteral("blur"), ZeCacheKey::videoVirtualBg());
    const int before = _engine.count(kSlotVirtualBgMode);
    _manager->onCanUseVideoVirtualBackground(false);
    _manager->onCanUseVideoVirtualBackground(false);
    _engine.settle();
    QCOMPARE(_engine.count(kSlotVirtualBgMode), before + 2);
    QCOMPARE(_engine.last(kSlotVirtualBgMode).value(QStringLiteral("mode")).toInt(), 0);
    QCOMPARE(fetch(0).size(), 1);
    _manager->onCanUseVideoVirtualBackground(true);
    _engine.settle();
    QCOMPARE(_engine.last(kSlotVirtualBgMode).value(QStringLiteral("mode")).toInt(), 1);
}

void tst_ZeAIVideoManager::meetingForbidsKeepsTheChoice()
{
    ZeCache::instance()->set(QStringLiteral("blur"), ZeCacheKey::videoVirtualBg());
    QSignalSpy items(_manager, &ZeAIVideoManager::onItemsChanged);
    _manager->onMeetingDisableVirtualBackground(true);
    _engine.settle();
    QCOMPARE(_engine.last(kSlotVirtualBgMode).value(QStringLiteral("mode")).toInt(), 0);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoVirtualBg()), QStringLiteral("blur"));
    QVERIFY2(items.isEmpty(), "forbidding sends no list");
    QVERIFY(_manager->meetingDisablesVirtualBackground());
    _manager->onMeetingDisableVirtualBackground(false);
    _engine.settle();
    QCOMPARE(_engine.last(kSlotVirtualBgMode).value(QStringLiteral("mode")).toInt(), 1);
    QVERIFY(!items.isEmpty());
}

void tst_ZeAIVideoManager::loginResultClearsTheEngineEffects()
{
    const int beauty = _engine.count(kManagerSlotBeauty);
    const int filter = _engine.count(kSlotFilter);
    // The same user signs in again, so the per-user store stays the one the tests use.
    const qint64 user = OrvaSdkAdaptor::getInstance()->userInfo.userId;
    _engine.inject([user](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeAccountInfo account;
        account.userId = user;
        cb->onLoginStateChanged(OrvaSDK::ZeLoginState_LoggedIn, OrvaSDK::ZeError_None, account);
    });
    QVERIFY(!_manager->canUse());
    QCOMPARE(_engine.last(kSlotVirtualBgMode).value(QStringLiteral("mode")).toInt(), 0);
    QCOMPARE(_engine.count(kManagerSlotBeauty), beauty + 1);
    QCOMPARE(_engine.count(kSlotFilter), filter + 1);
    for (int slot : {kManagerSlotBeauty, kSlotFilter}) {
        QCOMPARE(_engine.last(slot).value(QStringLiteral("style")).toInt(), 0);
        QCOMPARE(_engine.last(slot).value(QStringLiteral("level")).toInt(), 0);
    }
    // The next "usable" reloads everything.
    ZeCache::instance()->set(QStringLiteral("blur"), ZeCacheKey::videoVirtualBg());
    _manager->onCanUseVideoVirtualBackground(true);
    _engine.settle();
    QCOMPARE(_engine.last(kSlotVirtualBgMode).value(QStringLiteral("mode")).toInt(), 1);
    QCOMPARE(fetch(0).size(), 3 + kBuiltInCount);
}

void tst_ZeAIVideoManager::staleServiceChoiceFallsBackToBlur()
{
    // A built-in choice while the service's set replaces the built-ins.
    ZeCache::instance()->set(QStringLiteral("vb_03"), ZeCacheKey::videoVirtualBg());
    setConfiguration({}, false);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoVirtualBg()), QStringLiteral("blur"));
    QCOMPARE(_engine.last(kSlotVirtualBgMode).value(QStringLiteral("mode")).toInt(), 1);

    // A service choice whose address is no longer configured.
    ZeCache::instance()->set(QStringLiteral("vbr_00"), ZeCacheKey::videoVirtualBg());
    ZeCache::instance()->set(QStringLiteral("https://files.vemora.test/vbg/old.jpg"),
                             ZeCacheKey::selectedRemoteVirtualBgUrl());
    fetch(0);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoVirtualBg()), QStringLiteral("blur"));

    // An own picture is never replaced.
    addOwn(1);
    AIItem own = _manager->getSelectedItem(0);
    own.id = QStringLiteral("vbc_00");
    own.index = 1;
    _manager->selectItem(own);
    fetch(0);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoVirtualBg()), QStringLiteral("vbc_00"));
}

void tst_ZeAIVideoManager::storedBeautyStrengthsAreApplied()
{
    ZeCache *cache = ZeCache::instance();
    cache->set(QStringLiteral("Smooth"), ZeCacheKey::videoBeauty());
    cache->set(40, ZeCacheKey::videoBeauty() + QStringLiteral("_Whiten"));
    cache->set(0, ZeCacheKey::videoBeauty() + QStringLiteral("_Blush"));
    cache->set(25, ZeCacheKey::videoBeauty() + QStringLiteral("_Smooth"));
    const int before = _engine.count(kManagerSlotBeauty);
    _manager->onCanUseVideoVirtualBackground(false);
    _manager->onCanUseVideoVirtualBackground(true);
    _engine.settle();
    // Each load applies Smooth 25 and Whiten 40, never Blush.
    QCOMPARE(_engine.count(kManagerSlotBeauty), before + 4);
    QCOMPARE(_engine.last(kManagerSlotBeauty).value(QStringLiteral("style")).toInt(), 2);
    QCOMPARE(_engine.last(kManagerSlotBeauty).value(QStringLiteral("level")).toInt(), 40);
    cache->set(QString(), ZeCacheKey::videoBeauty());
    for (const char *preset : {"_Whiten", "_Blush", "_Smooth"})
        cache->set(0, ZeCacheKey::videoBeauty() + QLatin1String(preset));
}

void tst_ZeAIVideoManager::ownPictureLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("reason"); // -1: added
    QTest::addColumn<QSize>("stored");
    const auto picture = [](int w, int h, const char *format) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(200, 90, 40));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    QByteArray exact = picture(400, 300, "PNG");
    exact.append(QByteArray(int(ZeAIVideoManager::kMaxImageBytes) - exact.size(), '\0'));
    QByteArray tooLarge = exact + QByteArray(1, '\0');
    QTest::newRow("159 x 400") << "narrow.png" << picture(159, 400, "PNG") << 1 << QSize();
    QTest::newRow("160 x 160 passes") << "square.png" << picture(160, 160, "PNG") << -1 << QSize(160, 160);
    QTest::newRow("exactly 10,485,760 bytes passes") << "big.png" << exact << -1 << QSize(400, 300);
    QTest::newRow("10,485,761 bytes") << "bigger.png" << tooLarge << 2 << QSize();
    QTest::newRow("a text file named photo.jpg") << "photo.jpg" << QByteArray("just some words\n") << 1 << QSize();
    QTest::newRow("header announces 100000 x 100000") << "huge.png" << pngHeaderOnly(100000, 100000) << 3 << QSize();
    QTest::newRow("jpg 4000 x 3000 is scaled") << "photo.jpg" << picture(4000, 3000, "JPG") << -1 << QSize(960, 720);
    QTest::newRow("jpg 200 x 200 is scaled up") << "small.jpg" << picture(200, 200, "JPG") << -1 << QSize(720, 720);
    QTest::newRow("JPG is not scaled") << "photo.JPG" << picture(4000, 3000, "JPG") << -1 << QSize(4000, 3000);
    QTest::newRow("png is not scaled") << "photo.png" << picture(1600, 900, "PNG") << -1 << QSize(1600, 900);
}

void tst_ZeAIVideoManager::ownPictureLimits()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, reason);
    QFETCH(QSize, stored);
    QFile file(_files.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    _chosen = file.fileName();
    QSignalSpy failed(_manager, &ZeAIVideoManager::onAddItemFail);
    const bool added = _manager->addItem(_parent);
    QCOMPARE(added, reason < 0);
    QStringList own;
    for (const std::string &id : ZeCache::instance()->getVector(ZeCacheKey::videoVirtualBgList()))
        own.append(QString::fromStdString(id));
    if (reason >= 0) {
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).value<ZeAIVideoManager::FailReason>(), ZeAIVideoManager::FailReason(reason));
        QVERIFY(own.isEmpty());
        QVERIFY2(QDir(folder()).entryList({QStringLiteral("vbc_*")}, QDir::Files).isEmpty(), "nothing half-written");
        return;
    }
    QCOMPARE(own, QStringList{QStringLiteral("vbc_00")});
    const QString target = folder() + QStringLiteral("/vbc_00.jpg");
    QImageReader reader(target);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), stored);
}

void tst_ZeAIVideoManager::deletingTheChosenPictureSelectsNone()
{
    addOwn(2);
    QList<AIItem> list = fetch(0);
    AIItem first = list.at(2 + kBuiltInCount);
    AIItem second = list.at(3 + kBuiltInCount);
    QCOMPARE(first.id, QStringLiteral("vbc_00"));
    _manager->selectItem(second);
    _engine.settle();
    QCOMPARE(_engine.last(kSlotVirtualBgImg).value(QStringLiteral("path")).toString(),
             folder() + QStringLiteral("/vbc_01.jpg"));
    // Deleting another one keeps the choice; the thumbnail goes with the picture.
    QVERIFY(QFile::exists(ZeAIVideoManager::getIconPath(first)));
    _manager->deleteItem(first);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoVirtualBg()), QStringLiteral("vbc_01"));
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/vbc_00.jpg")));
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/vbc_00_thumbnail.jpg")));
    AIItem system = list.at(2);
    QVERIFY(!_manager->deleteImage(system));
    // Deleting the chosen one switches the background off.
    list = fetch(0);
    second = list.at(2 + kBuiltInCount);
    QCOMPARE(second.id, QStringLiteral("vbc_01"));
    _manager->deleteItem(second);
    _engine.settle();
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoVirtualBg()), QStringLiteral("clear"));
    QCOMPARE(_engine.last(kSlotVirtualBgMode).value(QStringLiteral("mode")).toInt(), 0);
}

void tst_ZeAIVideoManager::numberingSkipsUsedNumbers_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("next");
    QTest::newRow("vbc_00 and vbc_03 on disk") << QStringList{"vbc_00", "vbc_03"} << QStringList{"vbc_00", "vbc_03"}
                                               << "vbc_01";
    QTest::newRow("after vbc_99") << QStringList{"vbc_99"} << QStringList{"vbc_99"} << "vbc_00";
    QTest::newRow("a stored id whose file is gone") << QStringList{} << QStringList{"vbc_00"} << "vbc_01";
    QTest::newRow("a file nobody lists") << QStringList{"vbc_00"} << QStringList{} << "vbc_01";
}

void tst_ZeAIVideoManager::numberingSkipsUsedNumbers()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, stored);
    QFETCH(QString, next);
    const QString dir = folder();
    for (const QString &name : files)
        QVERIFY(QImage(200, 200, QImage::Format_RGB32).save(dir + QLatin1Char('/') + name + QStringLiteral(".jpg")));
    ZeCache::instance()->set(stdList(stored), ZeCacheKey::videoVirtualBgList());
    addOwn(1); // 320 x 180
    QCOMPARE(ids(fetch(0)).filter(QStringLiteral("vbc_")).last(), next);
    QCOMPARE(QImageReader(dir + QLatin1Char('/') + next + QStringLiteral(".jpg")).size(), QSize(320, 180));
    for (const QString &name : files)
        QCOMPARE(QImageReader(dir + QLatin1Char('/') + name + QStringLiteral(".jpg")).size(), QSize(200, 200));
}

void tst_ZeAIVideoManager::servicePicturesDownloadOnce()
{
    const QStringList urls{QStringLiteral("https://files.vemora.test/vbg/01.jpg"),
                           QStringLiteral("https://files.vemora.test/vbg/02.jpg"),
                           QStringLiteral("https://files.vemora.test/vbg/03.jpg")};
    const int before = _engine.count(kSlotDownloadFile);
    setConfiguration(urls, false);
    QTRY_COMPARE(ids(fetch(0)), (QStringList{"clear", "blur", "vbr_00", "vbr_01", "vbr_02", "add"}));
    QCOMPARE(_engine.count(kSlotDownloadFile), before + 3);
    QCOMPARE(_engine.last(kSlotDownloadFile).value(QStringLiteral("url")).toString(), urls.last());
    QTRY_COMPARE(ZeCache::instance()->getVector(ZeCacheKey::remoteVirtualBgUrls()).size(), size_t(3));

    // The same configuration with every picture present downloads nothing.
    setConfiguration(urls, false);
    QCOMPARE(_engine.count(kSlotDownloadFile), before + 3);

    // Choosing a service picture stores its address; a changed list removes and downloads all.
    QList<AIItem> list = fetch(0);
    _manager->selectItem(list[3]);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::selectedRemoteVirtualBgUrl()), urls.at(1));
    const QStringList changed{urls.at(2), urls.at(0)};
    setConfiguration(changed, false);
    QCOMPARE(_engine.count(kSlotDownloadFile), before + 5);
    QTRY_COMPARE(ids(fetch(0)), (QStringList{"clear", "blur", "vbr_00", "vbr_01", "add"}));
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoVirtualBg()), QStringLiteral("blur"));

    // Back to the built-in set: the downloaded files stay.
    setConfiguration(changed, true);
    QCOMPARE(ids(fetch(0)).mid(0, 3), (QStringList{"clear", "blur", "vb_00"}));
    QVERIFY(QFile::exists(folder() + QStringLiteral("/vbr_00.jpg")));
}

void tst_ZeAIVideoManager::incompleteServiceSetIsNotStored()
{
    // The second address delivers a text file: it is removed, and the set stays incomplete.
    const QStringList urls{QStringLiteral("https://files.vemora.test/vbg/01.jpg"),
                           QStringLiteral("https://files.vemora.test/vbg/notes.jpg")};
    const int refused = logCount(QStringLiteral("not a usable picture"));
    setConfiguration(urls, false);
    QTRY_COMPARE(logCount(QStringLiteral("not a usable picture")), refused + 1);
    QTRY_VERIFY(QFile::exists(folder() + QStringLiteral("/vbr_00.jpg")));
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/vbr_01.jpg")));
    QVERIFY(ZeCache::instance()->getVector(ZeCacheKey::remoteVirtualBgUrls()).empty());
    QCOMPARE(ids(fetch(0)), (QStringList{"clear", "blur", "vbr_00", "add"}));

    // An HTML page delivered for a configured address is removed too.
    const QString page = folder() + QStringLiteral("/page.html");
    QFile html(page);
    QVERIFY(html.open(QIODevice::WriteOnly));
    html.write("<!DOCTYPE html><html><body>Not found</body></html>\n");
    html.close();
    const std::string url = urls.at(1).toStdString();
    const std::string path = page.toStdString();
    _engine.inject([url, path](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeDownloadStatusInfo info;
        info.state = 2;
        info.url = url.c_str();
        info.filePath = path.c_str();
        cb->onDownloadStatusChanged(info);
    });
    QVERIFY(!QFile::exists(page));
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/vbr_01.jpg")));
}

void tst_ZeAIVideoManager::foreignAndFailedDownloads()
{
    const QStringList urls{QStringLiteral("https://files.vemora.test/vbg/01.jpg"),
                           QStringLiteral("https://unreachable.vemora.test/vbg/05.jpg"),
                           QStringLiteral("file:///etc/passwd")};
    const int failed = logCount(QStringLiteral("download failed, status = 3"));
    const int skipped = logCount(QStringLiteral("not a web address"));
    const int downloads = _engine.count(kSlotDownloadFile);
    setConfiguration(urls, false);
    QCOMPARE(_engine.count(kSlotDownloadFile), downloads + 2);
    QTRY_COMPARE(logCount(QStringLiteral("download failed, status = 3")), failed + 1);
    QCOMPARE(logCount(QStringLiteral("not a web address")), skipped + 1);
    QTRY_VERIFY(QFile::exists(folder() + QStringLiteral("/vbr_00.jpg")));

    // Another part's download (an avatar) changes nothing here.
    const QString avatar = folder() + QStringLiteral("/avatar");
    QVERIFY(QFile(avatar).open(QIODevice::WriteOnly));
    _engine.inject([avatar](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeDownloadStatusInfo info;
        info.state = 2;
        info.url = "https://avatar.vemora.test/1/1.png";
        const std::string path = avatar.toStdString();
        info.filePath = path.c_str();
        cb->onDownloadStatusChanged(info);
    });
    QVERIFY(QFile::exists(avatar));
    QCOMPARE(ids(fetch(0)), (QStringList{"clear", "blur", "vbr_00", "add"}));
}

ZE_TEST_MAIN(tst_ZeAIVideoManager)
#include "tst_ZeAIVideoManager.moc"
