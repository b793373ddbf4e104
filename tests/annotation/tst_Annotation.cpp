#include "Annotation.h"
#include "Annotation_ToolBar.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "ZeSystemInfo.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeVideoCoverProxyWidget.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QResource>
#include <QTest>
#include <QTimer>

namespace {

const QString kAnnBob = QStringLiteral("bob@annotation.example.test");
constexpr int kAnnSendSlot = 118; // sendAnnotationLine in the stand-in's journal

void annMouse(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press, moves through `points` and a release at the last one.
void annStroke(QWidget *widget, const QVector<QPoint> &points, Qt::MouseButton button = Qt::LeftButton)
{
    annMouse(widget, QEvent::MouseButtonPress, points.first(), button);
    for (const QPoint &p : points.mid(1))
        annMouse(widget, QEvent::MouseMove, p, button);
    annMouse(widget, QEvent::MouseButtonRelease, points.last(), button);
}

ZEUI::UILine annLine(const QString &key, int seq, QVector<QPoint> points, bool finished, int type = 2,
                     const QString &colour = QStringLiteral("#2081bfff"), int width = 6)
{
    ZEUI::UILine line;
    line.lineKey = key;
    line.seq = seq;
    line.points = std::move(points);
    line.finished = finished;
    line.type = type;
    line.color = colour;
    line.width = width;
    return line;
}

QImage annRender(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool annPainted(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 128;
}

// Rows painted in column x.
int annThickness(const QImage &image, int x)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        rows += annPainted(image, x, y) ? 1 : 0;
    return rows;
}

} // namespace

// The overlay over shared content: the stroke space shared with the engine, capturing a stroke,
// chunks joined by key, the pen, and fitting the overlay to the picture.
class tst_Annotation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void sentPointsAreNormalisedByTruncation_data();
    void sentPointsAreNormalisedByTruncation();
    void sentRecordByTool_data();
    void sentRecordByTool();
    void receivedPointsAreScaledToTheOverlay();
    void receivedLinesFollowTarget();
    void captureRules_data();
    void captureRules();
    void viewerStrokesVanishOldestFirst();
    void chunksJoinByKeyAndSeq_data();
    void chunksJoinByKeyAndSeq();
    void outsideChunksDrawNothingOrClip();
    void strokesThatNeverMoveAreDots_data();
    void strokesThatNeverMoveAreDots();
    void cleanEmptiesTheSharersOverlay();
    void penWidthColourAndComposition();
    void fitting_data();
    void fitting();
    void contentCellWithStrokes();

private:
    QJsonObject _lastSent() const;
    StandinTestClient _standin;
    Annotation_ToolBar *_toolBar = nullptr;
};

void tst_Annotation::initTestCase()
{
    // The tool pictures, cursors and style sheets come from the meeting kit bundle.
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") + QStringLiteral("/bin/ZeMeetingkit.rcc")));
    ZeSystemInfo::_bSupportDirectRendering = false;
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    _toolBar = new Annotation_ToolBar(nullptr);
}

void tst_Annotation::init()
{
    _toolBar->resumeAnnotationAction(); // pencil and red for every case
    _toolBar->clickTimer()->stop();
}

QJsonObject tst_Annotation::_lastSent() const
{
    return QJsonDocument::fromJson(_standin.lastArguments(kAnnSendSlot)).object().value(QStringLiteral("line")).toObject();
}

void tst_Annotation::sentPointsAreNormalisedByTruncation_data()
{
    QTest::addColumn<QSize>("overlay");
    QTest::addColumn<QPoint>("drawn");
    QTest::addColumn<QPoint>("sent");
    QTest::newRow("centre of 500 x 250") << QSize(500, 250) << QPoint(250, 125) << QPoint(500, 500);
    QTest::newRow("corner of 500 x 250") << QSize(500, 250) << QPoint(1, 1) << QPoint(2, 4);
    QTest::newRow("599 on 600 truncates") << QSize(600, 600) << QPoint(599, 599) << QPoint(998, 998);
    QTest::newRow("1 on 600 truncates") << QSize(600, 600) << QPoint(1, 1) << QPoint(1, 1);
}

void tst_Annotation::sentPointsAreNormalisedByTruncation()
{
    QFETCH(QSize, overlay);
    QFETCH(QPoint, drawn);
    QFETCH(QPoint, sent);
    Annotation annotation(_toolBar, false, nullptr, QPoint(0, 0));
    annotation.setVideoCellContentInfo(kAnnBob, false, false);
    annotation.setFixedSize(overlay);
    annStroke(&annotation, {drawn}); // a click: the release point alone
    const QJsonArray points = _lastSent().value(QStringLiteral("points")).toArray();
    QCOMPARE(points.size(), 1);
    QCOMPARE(QPoint(points.at(0).toArray().at(0).toInt(), points.at(0).toArray().at(1).toInt()), sent);
}

void tst_Annotation::sentRecordByTool_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("colour");
    QTest::newRow("pencil") << 1 << 3 << QStringLiteral("#2081bfff");
    QTest::newRow("highlighter") << 2 << 18 << QStringLiteral("#2081bfff");
    QTest::newRow("eraser") << 3 << 30 << QStringLiteral("#00000000");
}

void tst_Annotation::sentRecordByTool()
{
    QFETCH(int, tool);
    QFETCH(int, width);
    QFETCH(QString, colour);
    Annotation annotation(_toolBar, false, nullptr, QPoint(0, 0));
    annotation.setVideoCellContentInfo(kAnnBob, false, false);
    annotation.setFixedSize(400, 300);
    annotation.recvAction(static_cast<AnnotationAction>(tool));
    annotation.recvColor(AnnotationColorBlue);
    annStroke(&annotation, {QPoint(10, 10), QPoint(100, 10), QPoint(200, 150)});
    const QJsonObject line = _lastSent();
    QCOMPARE(line.value(QStringLiteral("width")).toInt(), width);
    QCOMPARE(line.value(QStringLiteral("color")).toString(), colour);
    QCOMPARE(line.value(QStringLiteral("targetUri")).toString(), kAnnBob);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(line.value(QStringLiteral("id")).toString()).hasMatch());
    QCOMPARE(line.value(QStringLiteral("finished")).toBool(), true);
    QCOMPARE(line.value(QStringLiteral("requestAll")).toBool(), false);
    QCOMPARE(line.value(QStringLiteral("pointCount")).toInt(), 3);
}

void tst_Annotation::receivedPointsAreScaledToTheOverlay()
{
    Annotation annotation(_toolBar, true, nullptr, QPoint(0, 0));
    annotation.setFixedSize(333, 333);
    annotation.onAnnotationRecvLine(annLine(QStringLiteral("k"), 1, {QPoint(500, 500)}, true));
    QCOMPARE(annotation.lines().size(), 1);
    QCOMPARE(annotation.lines().first().points.first(), QPoint(166, 166));
}

void tst_Annotation::receivedLinesFollowTarget()
{
    // A viewer never draws received lines; a sharer filtering by target keeps only its own.
    Annotation viewer(_toolBar, false, nullptr, QPoint(0, 0));
    viewer.onAnnotationRecvLine(annLine(QStringLiteral("k"), 1, {QPoint(1, 1)}, true));
    QVERIFY(viewer.lines().isEmpty());
    Annotation sharer(_toolBar, true, nullptr, QPoint(0, 0));
    sharer.setShareItemFocusContentInfo(true, true);
    ZEUI::UILine other = annLine(QStringLiteral("k"), 1, {QPoint(1, 1)}, true);
    other.targetUri = kAnnBob;
    sharer.onAnnotationRecvLine(other);
    QVERIFY(sharer.lines().isEmpty());
    other.targetUri = OrvaSdkAdaptor::getInstance()->getCallUri();
    sharer.onAnnotationRecvLine(other);
    QCOMPARE(sharer.lines().size(), 1);
}

void tst_Annotation::captureRules_data()
{
    QTest::addColumn<bool>("sharer");
    QTest::addColumn<bool>("annotating");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("button");
    QTest::addColumn<QVector<QPoint>>("path");
    QTest::addColumn<int>("points"); // of the finished stroke; -1: no stroke
    // The press point is not recorded; the first move always is. From (50, 50), (60, 60) is 10 away
    // both ways and dropped, (61, 50) is 11 away horizontally and (61, 61) 11 vertically; the
    // release point is kept without the test.
    const QVector<QPoint> line{QPoint(50, 50), QPoint(50, 50), QPoint(60, 60), QPoint(61, 50), QPoint(61, 61)};
    QTest::newRow("right button") << false << false << 1 << int(Qt::RightButton) << line << -1;
    QTest::newRow("mouse tool") << false << false << 0 << int(Qt::LeftButton) << line << -1;
    // Clear, close and save are actions, not tools: after the mouse tool they start no stroke.
    QTest::newRow("clear") << false << false << 4 << int(Qt::LeftButton) << line << -1;
    QTest::newRow("close") << false << false << 5 << int(Qt::LeftButton) << line << -1;
    QTest::newRow("save") << false << false << 6 << int(Qt::LeftButton) << line << -1;
    QTest::newRow("sharer not annotating") << true << false << 1 << int(Qt::LeftButton) << line << -1;
    QTest::newRow("10 dropped, 11 kept") << false << false << 1 << int(Qt::LeftButton) << line << 4;
    QTest::newRow("sharer annotating") << true << true << 2 << int(Qt::LeftButton) << line << 4;
    QTest::newRow("click without a move") << false << false << 1 << int(Qt::LeftButton) << QVector<QPoint>{QPoint(5, 5)} << 1;
}

void tst_Annotation::captureRules()
{
    QFETCH(bool, sharer);
    QFETCH(bool, annotating);
    QFETCH(int, tool);
    QFETCH(int, button);
    QFETCH(QVector<QPoint>, path);
    QFETCH(int, points);
    Annotation annotation(_toolBar, sharer, nullptr, QPoint(0, 0));
    annotation.setFixedSize(400, 300);
    annotation.annotating = annotating;
    annotation.recvAction(AnnotationActionMouse);
    annotation.recvAction(static_cast<AnnotationAction>(tool));
    const int sentBefore = _standin.requestCount(kAnnSendSlot);
    annStroke(&annotation, path, static_cast<Qt::MouseButton>(button));
    if (points < 0) {
        QVERIFY(annotation.lines().isEmpty());
        QCOMPARE(_standin.requestCount(kAnnSendSlot), sentBefore);
        return;
    }
    QCOMPARE(annotation.lines().size(), 1);
    QCOMPARE(annotation.lines().first().points.size(), points);
    QCOMPARE(annotation.lines().first().points.last(), path.last());
    // Only a viewer sends; the sharer's strokes reach the others inside the captured picture.
    QCOMPARE(_standin.requestCount(kAnnSendSlot), sentBefore + (sharer ? 0 : 1));
}

void tst_Annotation::viewerStrokesVanishOldestFirst()
{
    Annotation annotation(_toolBar, false, nullptr, QPoint(0, 0));
    annotation.setFixedSize(400, 300);
    annStroke(&annotation, {QPoint(10, 10), QPoint(10, 10), QPoint(100, 10)});
    annStroke(&annotation, {QPoint(10, 200), QPoint(10, 200), QPoint(100, 200)});
    QCOMPARE(annotation.lines().size(), 2);
    // Each release schedules one removal, and a removal takes the oldest stroke.
    annotation.removeLastLocalDrawedLine();
    QCOMPARE(annotation.lines().size(), 1);
    QCOMPARE(annotation.lines().first().points.last(), QPoint(100, 200));
    QTRY_VERIFY(annotation.lines().isEmpty());
}

void tst_Annotation::chunksJoinByKeyAndSeq_data()
{
    QTest::addColumn<QVector<ZEUI::UILine>>("lines");
    QTest::addColumn<bool>("joined");
    // The second chunk's first point (500, 500) is where the first chunk ended for the engine;
    // joined, the drawing runs (200, 100) -> (200, 300); on its own (500, 500) -> (200, 300).
    const ZEUI::UILine first = annLine(QStringLiteral("a"), 4, {QPoint(100, 100), QPoint(200, 100)}, false);
    const ZEUI::UILine second = annLine(QStringLiteral("a"), 4, {QPoint(500, 500), QPoint(200, 300)}, true);
    const ZEUI::UILine otherSeq = annLine(QStringLiteral("b"), 9, {QPoint(900, 50)}, true);
    ZEUI::UILine finishedFirst = first;
    finishedFirst.finished = true;
    const ZEUI::UILine none = annLine(QStringLiteral("a"), 4, {QPoint(800, 800)}, false, 0);
    const ZEUI::UILine empty = annLine(QStringLiteral("a"), 4, {}, false);
    QTest::newRow("same key and seq") << QVector<ZEUI::UILine>{first, second} << true;
    QTest::newRow("another seq between") << QVector<ZEUI::UILine>{first, otherSeq, second} << false;
    QTest::newRow("after a finished chunk") << QVector<ZEUI::UILine>{finishedFirst, second} << false;
    QTest::newRow("type 0 between keeps the point") << QVector<ZEUI::UILine>{first, none, second} << true;
    QTest::newRow("no points between keeps the point") << QVector<ZEUI::UILine>{first, empty, second} << true;
}

void tst_Annotation::chunksJoinByKeyAndSeq()
{
    QFETCH(QVector<ZEUI::UILine>, lines);
    QFETCH(bool, joined);
    Annotation annotation(_toolBar, true, nullptr, QPoint(0, 0));
    annotation.setFixedSize(1000, 1000); // the engine's space, unscaled
    // A paint after every chunk, as chunks arrive apart: what was painted before is kept, and the
    // continuation carries over to the next paint.
    for (const ZEUI::UILine &line : qAsConst(lines)) {
        annotation.onAnnotationRecvLine(line);
        annRender(&annotation);
    }
    const QImage image = annRender(&annotation);
    QVERIFY(annPainted(image, 150, 100)); // the first chunk
    QCOMPARE(annPainted(image, 200, 200), joined);
    QCOMPARE(annPainted(image, 350, 400), !joined);
    QVERIFY(!annPainted(image, 800, 800)); // type 0 never draws
}

void tst_Annotation::outsideChunksDrawNothingOrClip()
{
    Annotation annotation(_toolBar, true, nullptr, QPoint(0, 0));
    annotation.setFixedSize(200, 200);
    // An unreadable colour draws nothing (and is logged once per key).
    annotation.onAnnotationRecvLine(annLine(QStringLiteral("z"), 1, {QPoint(0, 500), QPoint(1000, 500)}, true, 2,
                                            QStringLiteral("#zz")));
    QImage image = annRender(&annotation);
    QVERIFY(!annPainted(image, 100, 100));
    // A chunk of 100,000 points, half of them outside the surface, is drawn and clipped.
    QVector<QPoint> many;
    many.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        many.append(QPoint(-1000 + (i % 3000), 500));
    annotation.onAnnotationRecvLine(annLine(QStringLiteral("h"), 2, many, true));
    image = annRender(&annotation);
    QVERIFY(annPainted(image, 100, 100));
}

void tst_Annotation::strokesThatNeverMoveAreDots_data()
{
    QTest::addColumn<bool>("sharer");
    QTest::addColumn<QVector<ZEUI::UILine>>("received");
    QTest::addColumn<QVector<QPoint>>("drawn");
    const QPoint at(500, 500);
    const ZEUI::UILine one = annLine(QStringLiteral("d"), 1, {at}, true, 2, QStringLiteral("#2081bfff"), 20);
    ZEUI::UILine twice = one;
    twice.points = {at, at};
    ZEUI::UILine started = one;
    started.finished = false;
    QTest::newRow("a received point") << true << QVector<ZEUI::UILine>{one} << QVector<QPoint>{};
    QTest::newRow("a received point given twice") << true << QVector<ZEUI::UILine>{twice} << QVector<QPoint>{};
    QTest::newRow("a point continued on the spot") << true << QVector<ZEUI::UILine>{started, one} << QVector<QPoint>{};
    QTest::newRow("the sharer's own click") << true << QVector<ZEUI::UILine>{} << QVector<QPoint>{at};
    QTest::newRow("a viewer's own click") << false << QVector<ZEUI::UILine>{} << QVector<QPoint>{at};
}

void tst_Annotation::strokesThatNeverMoveAreDots()
{
    QFETCH(bool, sharer);
    QFETCH(QVector<ZEUI::UILine>, received);
    QFETCH(QVector<QPoint>, drawn);
    Annotation annotation(_toolBar, sharer, nullptr, QPoint(0, 0));
    annotation.setFixedSize(1000, 1000); // the engine's space, unscaled
    annotation.annotating = true;
    for (const ZEUI::UILine &line : qAsConst(received))
        annotation.onAnnotationRecvLine(line);
    if (!drawn.isEmpty()) {
        annotation.setShareItemFocusContentInfo(false, false);
        annotation.recvAction(AnnotationActionPencil);
        annStroke(&annotation, drawn);
    }
    const QImage image = annRender(&annotation);
    if (QTest::currentDataTag() == QLatin1String("a received point"))
        ZeWidgetShot::save(&annotation, QStringLiteral("annotation_received_dot"));
    // A dot of the pen's width where the stroke was (the received pen is 20 wide), and nothing
    // beyond it.
    QVERIFY(annPainted(image, 500, 500));
    if (!received.isEmpty())
        QVERIFY(annPainted(image, 500, 505));
    QVERIFY(!annPainted(image, 500, 540));
    QVERIFY(!annPainted(image, 540, 500));
}

void tst_Annotation::cleanEmptiesTheSharersOverlay()
{
    Annotation annotation(_toolBar, true, nullptr, QPoint(0, 0));
    annotation.setFixedSize(200, 200);
    annotation.onAnnotationRecvLine(annLine(QStringLiteral("a"), 1, {QPoint(0, 500), QPoint(1000, 500)}, true));
    QVERIFY(annPainted(annRender(&annotation), 100, 100));
    // The engine's clean: the strokes already painted go too.
    annotation.onAnnotationClean();
    QVERIFY(annotation.lines().isEmpty());
    QVERIFY(!annPainted(annRender(&annotation), 100, 100));
    // A stroke after the clean is painted afresh; a resize repaints what is held at the new size.
    annotation.onAnnotationRecvLine(annLine(QStringLiteral("b"), 2, {QPoint(500, 0), QPoint(500, 1000)}, true));
    annotation.setFixedSize(300, 300);
    const QImage image = annRender(&annotation);
    QVERIFY(annPainted(image, 100, 150));
    QVERIFY(!annPainted(image, 150, 150));
}

void tst_Annotation::penWidthColourAndComposition()
{
    // Content of 1920 x 1080 in a 640 x 360 cell: strokes are in content pixels, a third on screen.
    Annotation viewer(_toolBar, false, nullptr, QPoint(0, 0));
    viewer.setContentGeometry(QSize(640, 360), QSize(1920, 1080));
    viewer.setRect(QRect(0, 0, 640, 360), QRect(0, 0, 1920, 1080));
    QCOMPARE(viewer.widthScale(), 3.0f);
    viewer.recvAction(AnnotationActionHighlighter);
    annStroke(&viewer, {QPoint(20, 100), QPoint(20, 100), QPoint(300, 100)});
    QImage image = annRender(&viewer);
    QCOMPARE(annThickness(image, 150), 6);
    // "#ff6666ff" from the engine paints as opaque (255, 102, 102), as "#ff6666" does.
    Annotation sharer(_toolBar, true, nullptr, QPoint(0, 0));
    sharer.setFixedSize(1000, 1000);
    sharer.onAnnotationRecvLine(annLine(QStringLiteral("c"), 1, {QPoint(100, 500), QPoint(900, 500)}, true, 2,
                                        QStringLiteral("#ff6666ff"), 20));
    image = annRender(&sharer);
    QCOMPARE(QColor(image.pixel(500, 500)), QColor(255, 102, 102));
    // The sharer's eraser replaces what is under it by almost transparent white.
    sharer.onAnnotationRecvLine(annLine(QStringLiteral("e"), 2, {QPoint(500, 0), QPoint(500, 1000)}, true, 3,
                                        QStringLiteral("#00000000"), 40));
    image = annRender(&sharer);
    QVERIFY(!annPainted(image, 500, 500));
    QVERIFY(annPainted(image, 300, 500));
    // A viewer's eraser is sent but not drawn locally.
    Annotation eraserViewer(_toolBar, false, nullptr, QPoint(0, 0));
    eraserViewer.setFixedSize(400, 300);
    eraserViewer.recvAction(AnnotationActionEraser);
    annStroke(&eraserViewer, {QPoint(20, 100), QPoint(20, 100), QPoint(300, 100)});
    QVERIFY(!annPainted(annRender(&eraserViewer), 150, 100));
}

void tst_Annotation::fitting_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("16:9") << QSize(1280, 720) << QSize(640, 360) << QPoint(0, 0);
    QTest::newRow("wider") << QSize(1920, 800) << QSize(640, 266) << QPoint(0, 47);
    QTest::newRow("4:3, 479.99 truncated") << QSize(1024, 768) << QSize(479, 360) << QPoint(80, 0);
    QTest::newRow("no content size") << QSize(0, 0) << QSize(640, 360) << QPoint(0, 0);
}

void tst_Annotation::fitting()
{
    QFETCH(QSize, content);
    QFETCH(QSize, size);
    QFETCH(QPoint, offset);
    Annotation annotation(_toolBar, false, nullptr, QPoint(0, 0));
    annotation.setContentGeometry(QSize(640, 360), content);
    QCOMPARE(annotation.size(), size);
    QCOMPARE(annotation.contentOffset(), offset);
}

void tst_Annotation::contentCellWithStrokes()
{
    VideoCell cell(nullptr, false);
    cell.resize(640, 360);
    OrvaSDK::ZeVideoStreamInfo info = VideoTestSupport::stream(kAnnBob, 5, true, QStringLiteral("Bob 的共享"));
    info.contentWidth = 1280;
    info.contentHeight = 720;
    cell.setVideoInfo(info);
    cell.setAnnotationState(_toolBar, true, false);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    Annotation *overlay = cell.annotationOverlay();
    QVERIFY(overlay);
    QTRY_VERIFY(overlay->isVisible());
    overlay->recvColor(AnnotationColorBlue);
    annStroke(overlay, {QPoint(60, 60), QPoint(60, 60), QPoint(200, 120), QPoint(320, 90), QPoint(480, 240)});
    overlay->recvAction(AnnotationActionHighlighter);
    overlay->recvColor(AnnotationColorYellow);
    annStroke(overlay, {QPoint(80, 300), QPoint(80, 300), QPoint(300, 290), QPoint(560, 310)});
    QCOMPARE(overlay->lines().size(), 2);
    QVERIFY(!ZeWidgetShot::save(&cell, QStringLiteral("annotation_content_cell_strokes")).isEmpty());
}

ZE_TEST_MAIN(tst_Annotation)
#include "tst_Annotation.moc"
