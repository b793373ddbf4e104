#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeConfig.h"
#include "ZeEngineMetaTypes.h"
#include "ZeImageView.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeWidgetHooks.h"
#include "ZeWidgetShot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kDownloadSlot = 185;
const QString kContact = QStringLiteral(":/res/meeting/contact_big.png");

OrvaSdkAdaptor *bridge()
{
    return OrvaSdkAdaptor::getInstance();
}

void setTextAvatars(bool on)
{
    bridge()->userInfo.clientConfig.avatarMode = on ? 0 : 1;
}

// A picture with a red left quarter, a green middle half and a blue right quarter.
QString writePicture(const QString &path, const QSize &size = QSize(200, 100))
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 4, size.height(), Qt::red);
    painter.fillRect(size.width() / 4, 0, size.width() / 2, size.height(), Qt::green);
    painter.fillRect(size.width() * 3 / 4, 0, size.width() / 4, size.height(), Qt::blue);
    painter.end();
    image.save(path, "PNG");
    return path;
}

OrvaSDK::ZeDownloadStatusInfo result(int state, const QString &url, const QString &path)
{
    OrvaSDK::ZeDownloadStatusInfo info;
    info.state = state;
    info.url = url.toLatin1().constData();
    info.filePath = path.toUtf8().constData();
    return info;
}

} // namespace

// The image view: local files, the avatar cache and downloads through the engine bridge, text
// avatars when the service asks for them, and the three display styles.
class tst_ZeImageView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void remoteUrlIsDownloadedOnceIntoTheCache();
    void emptyCacheFileCountsAsMissing();
    void downloadResultsForOtherUrlsAreIgnored();
    void failedDownloadEndsInTheFailureState();
    void unreadableDownloadShowsTheTextAvatar();
    void defaultContactPictureWithTextAvatars();
    void localFiles_data();
    void localFiles();
    void profilePicturesAreNotAnnounced();
    void onlyTheFirstFailurePictureCounts();
    void circleModeClipsToTheLargerSide();
    void cropTakesTheMiddle_data();
    void cropTakesTheMiddle();
    void textAvatarComesFromTheHook();

private:
    int _downloads() const { return _standin.requestCount(kDownloadSlot); }
    StandinTestClient _standin;
};

void tst_ZeImageView::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(bridge()->init(configs), 0);
    QVERIFY(QDir::setCurrent(ZeTestEnv::home()));
}

void tst_ZeImageView::init()
{
    setTextAvatars(false);
}

void tst_ZeImageView::remoteUrlIsDownloadedOnceIntoTheCache()
{
    const QString url = QStringLiteral("https://files.example.test/avatar/alice.png");
    ZeImageView first;
    first.resize(60, 60);
    QSignalSpy finished(&first, &ZeImageView::sigImageLoadFinished);
    const int before = _downloads();
    first.setUrl(url);
    QCOMPARE(first.loadState(), int(ZeImageView::Loading));
    QCOMPARE(_downloads(), before + 1);
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kDownloadSlot)).object();
    QCOMPARE(args.value(QStringLiteral("url")).toString(), url);
    QCOMPARE(args.value(QStringLiteral("saveFolder")).toString(), ZeConfig::avatarDirectory());

    // The file lands under the URL's digest, as the engine names it. The stand-in answers the request
    // from its own thread with a text file under that name; the picture is written once that answer
    // is in, so the stand-in cannot write over it.
    const QString cached = first.cacheFilePath(url);
    QCOMPARE(QFileInfo(cached).dir().path(), ZeConfig::avatarDirectory());
    QCOMPARE(QFileInfo(cached).fileName().size(), 32);
    QTRY_COMPARE(finished.count(), 1);
    writePicture(cached);
    Q_EMIT bridge()->sigDownloadResult(result(2, url, cached));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(first.loadState(), int(ZeImageView::Succeeded));
    QCOMPARE(first.succeededPixmap().size(), QSize(200, 100));

    // A second view of the same URL reads the cached file and asks for nothing.
    ZeImageView second;
    second.setUrl(url);
    QCOMPARE(second.loadState(), int(ZeImageView::Succeeded));
    QCOMPARE(_downloads(), before + 1);
}

void tst_ZeImageView::emptyCacheFileCountsAsMissing()
{
    const QString url = QStringLiteral("https://files.example.test/avatar/empty.png");
    ZeImageView view;
    QFile empty(view.cacheFilePath(url));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    const int before = _downloads();
    view.setUrl(url);
    QCOMPARE(_downloads(), before + 1);
    QCOMPARE(view.loadState(), int(ZeImageView::Loading));
}

void tst_ZeImageView::downloadResultsForOtherUrlsAreIgnored()
{
    ZeImageView view;
    QSignalSpy finished(&view, &ZeImageView::sigImageLoadFinished);
    view.setUrl(QStringLiteral("https://files.example.test/avatar/bob.png"));
    const QString other = writePicture(QDir(ZeTestEnv::home()).filePath(QStringLiteral("other.png")));
    Q_EMIT bridge()->sigDownloadResult(result(2, QStringLiteral("https://files.example.test/avatar/carol.png"), other));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(view.loadState(), int(ZeImageView::Loading));
}

void tst_ZeImageView::failedDownloadEndsInTheFailureState()
{
    const QString url = QStringLiteral("https://files.example.test/avatar/missing.png");
    ZeImageView view;
    view.setFailedPixmap(QStringLiteral(":/res/home/info_warning.png"));
    QSignalSpy finished(&view, &ZeImageView::sigImageLoadFinished);
    view.setUrl(url);
    Q_EMIT bridge()->sigDownloadResult(result(3, url, QString()));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(view.loadState(), int(ZeImageView::Failed));
    QVERIFY(!view.isShowingTextAvatar());
}

void tst_ZeImageView::unreadableDownloadShowsTheTextAvatar()
{
    // The stand-in engine writes a text file under the URL's file name and reports it from its own
    // thread; the result reaches the view through the bridge's queued signal.
    const QString url = QStringLiteral("https://files.example.test/avatar/notapicture.png");
    ZeImageView view;
    QSignalSpy finished(&view, &ZeImageView::sigImageLoadFinished);
    view.setUrl(url);
    QVERIFY(finished.wait(20000));
    QCOMPARE(view.loadState(), int(ZeImageView::Failed));
    QVERIFY(view.isShowingTextAvatar());
}

void tst_ZeImageView::defaultContactPictureWithTextAvatars()
{
    setTextAvatars(true);
    ZeImageView view;
    QSignalSpy finished(&view, &ZeImageView::sigImageLoadFinished);
    const int before = _downloads();
    view.setUrl(kContact);
    QVERIFY(view.isShowingTextAvatar());
    QVERIFY(view.succeededPixmap().isNull());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(_downloads(), before);

    setTextAvatars(false);
    ZeImageView plain;
    QSignalSpy plainFinished(&plain, &ZeImageView::sigImageLoadFinished);
    plain.setUrl(kContact);
    QCOMPARE(plain.loadState(), int(ZeImageView::Succeeded));
    QCOMPARE(plainFinished.count(), 1);
}

void tst_ZeImageView::localFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("localOnly");
    QTest::addColumn<bool>("keepFailed");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("textAvatar");
    QTest::newRow("existing picture") << QStringLiteral("me.png") << true << false << false
                                      << int(ZeImageView::Succeeded) << false;
    QTest::newRow("file URL") << QStringLiteral("file-url.png") << true << false << false << int(ZeImageView::Succeeded)
                              << false;
    QTest::newRow("missing, text avatar")
        << QStringLiteral("gone.png") << false << false << false << int(ZeImageView::Failed) << true;
    QTest::newRow("missing, failure picture")
        << QStringLiteral("gone.png") << false << false << true << int(ZeImageView::Failed) << false;
    QTest::newRow("remote address read as a file") << QStringLiteral("https://files.example.test/x.png") << false
                                                   << true << false << int(ZeImageView::Failed) << true;
    QTest::newRow("empty address") << QString() << false << false << true << int(ZeImageView::Failed) << true;
}

void tst_ZeImageView::localFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    QFETCH(bool, localOnly);
    QFETCH(bool, keepFailed);
    QFETCH(int, state);
    QFETCH(bool, textAvatar);
    QString url = name;
    if (!name.isEmpty() && !name.contains(QLatin1String("://"))) {
        url = QDir(ZeTestEnv::home()).filePath(name);
        if (create)
            writePicture(url);
        if (name.startsWith(QLatin1String("file-url")))
            url = QUrl::fromLocalFile(url).toString();
    }
    ZeImageView view;
    QSignalSpy finished(&view, &ZeImageView::sigImageLoadFinished);
    const int before = _downloads();
    view.setUrl(url, localOnly, keepFailed);
    QCOMPARE(view.loadState(), state);
    QCOMPARE(view.isShowingTextAvatar(), textAvatar);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(_downloads(), before);
}

void tst_ZeImageView::profilePicturesAreNotAnnounced()
{
    QVERIFY(QDir().mkpath(QDir::current().filePath(QStringLiteral("zeprofile"))));
    const QString path = writePicture(QDir::current().filePath(QStringLiteral("zeprofile/me.png")));
    ZeImageView view;
    QSignalSpy finished(&view, &ZeImageView::sigImageLoadFinished);
    view.setUrl(path);
    QCOMPARE(view.loadState(), int(ZeImageView::Succeeded));
    QCOMPARE(finished.count(), 0);
}

void tst_ZeImageView::onlyTheFirstFailurePictureCounts()
{
    ZeImageView view;
    view.setFailedPixmap(QStringLiteral(":/res/home/info_warning.png"));
    QCOMPARE(view.failedPixmap().size(), QSize(32, 32));
    view.setFailedPixmap(kContact);
    QCOMPARE(view.failedPixmap().size(), QSize(32, 32));

    // With text avatars the default contact picture is not loaded: the text avatar stands in.
    setTextAvatars(true);
    ZeImageView text;
    text.setFailedPixmap(kContact);
    QVERIFY(text.failedPixmap().isNull());
    QVERIFY(text.isShowingTextAvatar());
    // Nothing was loaded, so a later picture may still be set.
    text.setFailedPixmap(QStringLiteral(":/res/home/info_warning.png"));
    QCOMPARE(text.failedPixmap().size(), QSize(32, 32));
}

void tst_ZeImageView::circleModeClipsToTheLargerSide()
{
    ZeImageView view;
    view.resize(40, 30);
    view.enableCircleImage();
    view.setUrl(writePicture(QDir(ZeTestEnv::home()).filePath(QStringLiteral("circle.png"))));
    QCOMPARE(view.succeededPixmap().size(), QSize(40, 40));
    QVERIFY(view.succeededPixmap().hasAlphaChannel());
    const QImage picture = view.succeededPixmap().toImage();
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(20, 20)), 255);
    QVERIFY(ZeImageView::generatePixmap(QPixmap(), 20).isNull());
    QCOMPARE(ZeImageView::scaledPixmap(view.succeededPixmap(), 10, 0).size(), QSize(10, 10));
}

void tst_ZeImageView::cropTakesTheMiddle_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QRect>("source");
    QTest::newRow("wide picture, square view") << QSize(200, 100) << QSize(50, 50) << QRect(50, 0, 100, 100);
    QTest::newRow("tall picture, square view") << QSize(100, 300) << QSize(50, 50) << QRect(0, 100, 100, 100);
    QTest::newRow("wide picture, wide view") << QSize(400, 100) << QSize(100, 50) << QRect(100, 0, 200, 100);
    QTest::newRow("view without height") << QSize(200, 100) << QSize(50, 0) << QRect(100, 0, 0, 100);
}

void tst_ZeImageView::cropTakesTheMiddle()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, view);
    QFETCH(QRect, source);
    QCOMPARE(ZeImageView::cropRect(picture, view), source);
}

void tst_ZeImageView::textAvatarComesFromTheHook()
{
    QList<QPair<QString, QSize>> calls;
    ZeWidgetHooks hooks;
    hooks.textAvatarImage = [&calls](const QString &name, const QSize &size) {
        calls.append({name, size});
        QPixmap picture(size);
        picture.fill(QColor(QStringLiteral("#3876FF")));
        return picture;
    };
    ZeWidgetHooks::install(hooks);
    setTextAvatars(true);

    QWidget window;
    auto *view = new ZeImageView(&window);
    view->setGeometry(10, 10, 48, 48);
    view->setDisplayName(QStringLiteral("张三"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).second, QSize(48, 48));
    view->setDisplayName(QStringLiteral("张三"));
    QCOMPARE(calls.size(), 1);
    view->updateTextAvatarRect(QSize(80, 80));
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(1), qMakePair(QStringLiteral("张三"), QSize(80, 80)));
    view->setUrl(QString());
    QVERIFY(view->isShowingTextAvatar());
    window.resize(68, 68);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ZeWidgetShot::save(&window, QStringLiteral("ZeImageView_textAvatar"));

    // The mode is read again by setDisplayName; without text avatars nothing is drawn anew.
    setTextAvatars(false);
    view->setDisplayName(QStringLiteral("张三"));
    view->updateTextAvatarRect(QSize(20, 20));
    QCOMPARE(calls.size(), 2);
    ZeWidgetHooks::install({});
}

ZE_TEST_MAIN(tst_ZeImageView)
#include "tst_ZeImageView.moc"
