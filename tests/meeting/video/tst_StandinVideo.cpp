#include "NativeGLRenderWidget.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "VideoTestSupport.h"
#include "YUVDisplayLabel.h"
#include "ZeDirectRenderingProbe.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"
#include "ZeVideoRenderWidget.h"
#include "ZeWidgetShot.h"

#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstdlib>

namespace {

constexpr int kGetVideoFrame = 69;
constexpr int kDrawGLFrame = 213;

struct Pulled
{
    bool ok = false;
    OrvaSDK::ZeVideoFrame frame;
    ~Pulled() { std::free(frame.data); }
};

} // namespace

// The stand-in's video for the cells: pulled pictures are the pushed ones at each source's size and
// turn, and its GL renderers draw them into the client's context.
class tst_StandinVideo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pullsServeEachSourcesPicture_data();
    void pullsServeEachSourcesPicture();
    void unknownSourcesServeNothing();
    void labelShowsTheTurnedSourceUpright();
    void glRendererDrawsTheSource();

private:
    StandinTestClient _standin;
};

void tst_StandinVideo::initTestCase()
{
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    QVERIFY2(VideoTestSupport::joinDemoMeeting(_standin, QStringLiteral("standin-p1"), &error), qPrintable(error));
}

void tst_StandinVideo::pullsServeEachSourcesPicture_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rotation");
    QTest::newRow("1080p") << QStringLiteral("standin-p0") << QSize(1920, 1080) << 0;
    QTest::newRow("turned") << QStringLiteral("standin-p1") << QSize(640, 360) << 3;
    QTest::newRow("local camera") << QStringLiteral("LocalPreviewID") << QSize(640, 360) << 0;
}

void tst_StandinVideo::pullsServeEachSourcesPicture()
{
    QFETCH(QString, source);
    QFETCH(QSize, size);
    QFETCH(int, rotation);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    Pulled argb;
    argb.ok = bridge->getVideoFrame(source, false, argb.frame, OrvaSDK::ZeVideoFormat_ARGB);
    QVERIFY(argb.ok);
    QCOMPARE(QSize(argb.frame.width, argb.frame.height), size);
    QCOMPARE(argb.frame.rotation, rotation);
    QCOMPARE(argb.frame.size, quint64(size.width()) * quint64(size.height()) * 4);
    Pulled i420;
    i420.ok = bridge->getVideoFrame(source, false, i420.frame, OrvaSDK::ZeVideoFormat_I420);
    QVERIFY(i420.ok);
    QCOMPARE(i420.frame.size, quint64(size.width()) * quint64(size.height()) * 3 / 2);
    // Opaque pixels of the participant's picture, not an empty buffer.
    const auto *pixels = reinterpret_cast<const quint32 *>(argb.frame.data);
    QCOMPARE(qAlpha(pixels[0]), 255);
}

void tst_StandinVideo::unknownSourcesServeNothing()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    for (const QString &source : {QStringLiteral("standin-p7"), QStringLiteral("nobody"), QString()}) {
        Pulled pulled;
        QVERIFY(!bridge->getVideoFrame(source, false, pulled.frame, OrvaSDK::ZeVideoFormat_ARGB));
        QVERIFY(!pulled.frame.data);
    }
    // Counted like every other request.
    QVERIFY(_standin.requestCount(kGetVideoFrame) >= 3);
}

void tst_StandinVideo::labelShowsTheTurnedSourceUpright()
{
    const bool direct = ZeSystemInfo::_bSupportDirectRendering;
    ZeSystemInfo::_bSupportDirectRendering = false;
    ZeVideoRenderWidget host;
    host.initRender(false);
    ZeSystemInfo::_bSupportDirectRendering = direct;
    host.resize(640, 360);
    host.setVideoInfo(QStringLiteral("standin-p1"), false, 640, 360);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *label = qobject_cast<YUVDisplayLabel *>(host.renderChild());
    QVERIFY(label);
    QTRY_VERIFY(label->holdsFrame());
    QCOMPARE(label->frameSize(), QSize(360, 640));
    QCOMPARE(label->drawingRect(), QRect((640 - 202) / 2, 0, 202, 360));
    ZeWidgetShot::save(&host, QStringLiteral("StandinVideo-turned-label"));
}

void tst_StandinVideo::glRendererDrawsTheSource()
{
    if (!ZeDirectRenderingProbe::canCreateContext())
        QSKIP("no OpenGL context can be made here; the painted path is checked above");
    NativeGLRenderWidget widget;
    widget.resize(480, 270);
    widget.setVideoInfo(QStringLiteral("standin-p0"), false, 1920, 1080);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTRY_VERIFY(widget.glRender() != 0);
    const int draws = _standin.requestCount(kDrawGLFrame);
    QTRY_VERIFY(_standin.requestCount(kDrawGLFrame) > draws + 2);
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kDrawGLFrame)).object();
    QCOMPARE(args.value(QStringLiteral("sourceId")).toString(), QStringLiteral("standin-p0"));
    QCOMPARE(args.value(QStringLiteral("width")).toInt(), 480);
    QCOMPARE(args.value(QStringLiteral("height")).toInt(), 270);
    QCOMPARE(args.value(QStringLiteral("isContent")).toBool(), false);
    // The stand-in's picture in its participant's strong colour, not the cleared black nor the
    // white of a quad drawn without its shader.
    const QImage image = widget.grabFramebuffer();
    bool coloured = false;
    for (int x = 0; x < image.width() && !coloured; x += 8) {
        const QColor c = image.pixelColor(x, image.height() / 2);
        coloured = qMax(c.red(), qMax(c.green(), c.blue())) - qMin(c.red(), qMin(c.green(), c.blue())) > 100;
    }
    QVERIFY(coloured);
    ZeWidgetShot::save(&widget, QStringLiteral("StandinVideo-gl-1080p"));
    // Without a source nothing is asked.
    widget.setVideoInfo(QString(), false, 0, 0);
    widget.update();
    const int before = _standin.requestCount(kDrawGLFrame);
    QCoreApplication::processEvents();
    QCOMPARE(_standin.requestCount(kDrawGLFrame), before);
}

ZE_TEST_MAIN(tst_StandinVideo)
#include "tst_StandinVideo.moc"
