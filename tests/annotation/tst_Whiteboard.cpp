#include "IOrvaSDKCallbacks.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeApplicationObserver.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"
#include "paint_toolbar_color.h"
#include "paint_toolbar_notice.h"
#include "whiteboard.h"
#include "whiteboard_tool.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

constexpr int kWbSendLine = 114;
constexpr int kWbStop = 112;
constexpr int kWbClean = 113;
const QColor kWbBoard(235, 235, 235);

// The canvas pixel at a canvas point (logical pixels).
QColor wbPixel(const whiteboard &board, const QPoint &point)
{
    const qreal ratio = board.canvas().devicePixelRatio();
    return board.canvas().pixelColor(int(point.x() * ratio), int(point.y() * ratio));
}

bool wbDrawn(const whiteboard &board, const QPoint &point)
{
    return wbPixel(board, point) != kWbBoard;
}

void wbMouse(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, target->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A stroke drawn with the mouse through canvas points: press at the first, moves, release at the last.
void wbDraw(whiteboard &board, const QVector<QPoint> &canvasPoints, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint origin = board.canvasPointAt(QPoint(0, 0)) * -1;
    wbMouse(&board, QEvent::MouseButtonPress, canvasPoints.first() + origin, button);
    for (int i = 1; i < canvasPoints.size() - 1; ++i)
        wbMouse(&board, QEvent::MouseMove, canvasPoints.at(i) + origin, button);
    wbMouse(&board, QEvent::MouseButtonRelease, canvasPoints.last() + origin, button);
}

ZEUI::UILine wbChunk(const QString &key, const QVector<QPoint> &points, bool finished,
                     const QString &color = QStringLiteral("#ff6666ff"), int type = 2)
{
    ZEUI::UILine line;
    line.lineKey = key;
    line.points = points;
    line.finished = finished;
    line.color = color;
    line.width = 6;
    line.type = type;
    return line;
}

// Runs the board's request for existing strokes now instead of waiting out its timer.
bool wbFireRequest(whiteboard &board)
{
    auto *timer = board.findChild<QTimer *>(QStringLiteral("whiteboardRequestTimer"));
    if (!timer || !timer->isActive())
        return false;
    timer->stop();
    return QMetaObject::invokeMethod(timer, "timeout");
}

QStringList wbLabels(const QWidget *tool, const QString &colour)
{
    QStringList names;
    for (const char *name : {"label_pencil", "label_markpen", "label_eraser"}) {
        const auto *label = tool->findChild<QLabel *>(QLatin1String(name));
        if (label && label->palette().color(QPalette::WindowText) == QColor(colour))
            names << QLatin1String(name);
    }
    return names;
}

} // namespace

// The whiteboard window as a real window against the stand-in engine: the user's strokes and what
// reaches the engine, received chunks and their continuation, the request for existing strokes,
// clearing, rescaling, saving and closing; and its tool bar.
class tst_Whiteboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void titleByLanguage_data();
    void titleByLanguage();
    void sentStroke_data();
    void sentStroke();
    void capture_data();
    void capture();
    void receivedChunks_data();
    void receivedChunks();
    void earlyStrokeComesBackAfterTheRequest();
    void engineBoard_data();
    void engineBoard();
    void badInput();
    void cleanAtTheNextPaint();
    void resizeRescalesFromTheStoredPoints();
    void saveFolder();
    void savePicture();
    void close_data();
    void close();
    void toolBar();
    void toolBarColourPopup();
    void toolBarClear();

private:
    /// A shown board past its request for existing strokes.
    whiteboard *_openBoard(bool pastRequest = true);
    QJsonObject _lastSent() const;

    StandinTestClient _standin;
    std::unique_ptr<whiteboard> _board;
};

void tst_Whiteboard::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
    QVERIFY(QResource::registerResource(ZeTestEnv::buildDir() + QStringLiteral("/bin/ZeMeetingkit.rcc")));
}

void tst_Whiteboard::init()
{
    // Every board starts empty at the engine too.
    OrvaSdkAdaptor::getInstance()->cleanWhiteboard();
    _standin.flush();
    QCoreApplication::processEvents();
}

void tst_Whiteboard::cleanup()
{
    _board.reset();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<paint_toolbar_notice *>(w) || qobject_cast<QFileDialog *>(w))
            w->hide();
    }
    if (ZeToast::instance()->currentToast())
        ZeToast::instance()->onATimerOut();
}

whiteboard *tst_Whiteboard::_openBoard(bool pastRequest)
{
    _board = std::make_unique<whiteboard>();
    _board->showAndActive(false);
    if (!QTest::qWaitForWindowExposed(_board.get()))
        return nullptr;
    if (pastRequest) {
        if (!wbFireRequest(*_board) || _board->waitingForLines())
            return nullptr;
        _standin.flush();
        QCoreApplication::processEvents();
    }
    QTest::qWait(0);
    return _board.get();
}

QJsonObject tst_Whiteboard::_lastSent() const
{
    return QJsonDocument::fromJson(_standin.lastArguments(kWbSendLine)).object().value(QStringLiteral("line")).toObject();
}

void tst_Whiteboard::titleByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("Whiteboard");
    QTest::newRow("simplified Chinese") << QStringLiteral("zh_CN") << QStringLiteral("白板");
}

void tst_Whiteboard::titleByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, false);
    whiteboard board;
    // Named as the whiteboard it is, in the language of the program, not by the product's name.
    QCOMPARE(board.windowTitle(), name);
    QCOMPARE(board.size(), QSize(1120, 662));
    // The sharer's name replaces the placeholder once the meeting window knows it.
    QCOMPARE(board.titleLabel()->text(), QStringLiteral("vemora"));
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), false);
    board.changeTitleName(QStringLiteral("Ann"));
    QCOMPARE(board.titleLabel()->text(), QStringLiteral("Ann 正在分享白板"));
}

void tst_Whiteboard::sentStroke_data()
{
    QTest::addColumn<QString>("tool");  // the tool bar's button, empty: the initial pencil
    QTest::addColumn<int>("colour");    // the popup's colour number, 0: none chosen
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("wire");
    QTest::newRow("initial pencil in blue") << QString() << 0 << 2 << QStringLiteral("#2081bfff");
    QTest::newRow("marker in red") << QStringLiteral("bt_markpen") << 3 << 15 << QStringLiteral("#ff6666ff");
    QTest::newRow("pencil in black") << QStringLiteral("bt_pencil") << 1 << 2 << QStringLiteral("#181818ff");
    QTest::newRow("eraser, whatever the colour") << QStringLiteral("bt_eraser") << 4 << 25 << QStringLiteral("#00000000");
}

void tst_Whiteboard::sentStroke()
{
    QFETCH(QString, tool);
    QFETCH(int, colour);
    QFETCH(int, width);
    QFETCH(QString, wire);
    whiteboard *board = _openBoard();
    QVERIFY(board);
    if (!tool.isEmpty()) {
        // The initial tool is the pencil: choose another first so that its click counts.
        board->tool()->findChild<QToolButton *>(QStringLiteral("bt_eraser"))->click();
        board->tool()->findChild<QToolButton *>(tool)->click();
        if (tool == QLatin1String("bt_eraser")) {
            board->tool()->findChild<QToolButton *>(QStringLiteral("bt_pencil"))->click();
            board->tool()->findChild<QToolButton *>(tool)->click();
        }
    }
    if (colour)
        QVERIFY(QMetaObject::invokeMethod(board->tool(), "onRecvColorNum", Q_ARG(int, colour)));
    QCOMPARE(board->toolWidth(), width);
    const int sent = _standin.requestCount(kWbSendLine);
    // Strokes are normalised against the whole 1120 x 662 window, title bar included, so canvas
    // point (560, 331) is the middle of the stroke space.
    QCOMPARE(board->size(), QSize(1120, 662));
    const QPoint middle(560, 331);
    wbDraw(*board, {middle, middle + QPoint(40, 0), middle + QPoint(40, 30)});
    QCOMPARE(_standin.requestCount(kWbSendLine), sent + 1);
    const QJsonObject line = _lastSent();
    QCOMPARE(line.value(QStringLiteral("width")).toInt(), width);
    QCOMPARE(line.value(QStringLiteral("color")).toString(), wire);
    QCOMPARE(line.value(QStringLiteral("targetUri")).toString(), QString());
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(line.value(QStringLiteral("id")).toString()).hasMatch(),
             qPrintable(line.value(QStringLiteral("id")).toString()));
    QCOMPARE(line.value(QStringLiteral("finished")).toBool(), true);
    QCOMPARE(line.value(QStringLiteral("requestAll")).toBool(), false);
    const QJsonArray points = line.value(QStringLiteral("points")).toArray();
    QCOMPARE(points.size(), 3);
    const auto point = [&points](int i) {
        return QPoint(points.at(i).toArray().at(0).toInt(), points.at(i).toArray().at(1).toInt());
    };
    QCOMPARE(point(0), QPoint(500, 500));
    // 40 px of 1120 and 30 px of 662, truncated.
    QCOMPARE(point(2), QPoint(535, 545));
    // The eraser paints in the board's colour; the others in their colour, opaque.
    const QColor painted = wbPixel(*board, middle + QPoint(20, 0));
    if (width == 25)
        QCOMPARE(painted, kWbBoard);
    else
        QCOMPARE(painted.name(), wire.left(7));
}

void tst_Whiteboard::capture_data()
{
    QTest::addColumn<QVector<QPoint>>("points"); // canvas points: press, moves, release
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("sentPoints"); // -1: nothing sent
    QTest::addColumn<QPoint>("paintedAt");
    QTest::newRow("a right button draws and sends nothing")
        << QVector<QPoint>{{100, 100}, {200, 100}, {300, 100}} << int(Qt::RightButton) << -1 << QPoint(-1, -1);
    QTest::newRow("10 px in both directions is dropped")
        << QVector<QPoint>{{100, 100}, {110, 110}, {110, 110}} << int(Qt::LeftButton) << 2 << QPoint(105, 105);
    QTest::newRow("11 px in x alone is kept")
        << QVector<QPoint>{{100, 100}, {111, 100}, {111, 100}} << int(Qt::LeftButton) << 3 << QPoint(106, 100);
    QTest::newRow("a click without movement is a dot of two equal points")
        << QVector<QPoint>{{150, 150}, {150, 150}} << int(Qt::LeftButton) << 2 << QPoint(150, 150);
    // The segment to the release point shows at once, as the others see it.
    QTest::newRow("the release segment is painted")
        << QVector<QPoint>{{100, 200}, {105, 205}, {400, 200}} << int(Qt::LeftButton) << 2 << QPoint(300, 200);
}

void tst_Whiteboard::capture()
{
    QFETCH(QVector<QPoint>, points);
    QFETCH(int, button);
    QFETCH(int, sentPoints);
    QFETCH(QPoint, paintedAt);
    whiteboard *board = _openBoard();
    QVERIFY(board);
    const int sent = _standin.requestCount(kWbSendLine);
    wbDraw(*board, points, Qt::MouseButton(button));
    if (sentPoints < 0) {
        QCOMPARE(_standin.requestCount(kWbSendLine), sent);
        QVERIFY(board->storedPoints().isEmpty());
        QVERIFY(!wbDrawn(*board, QPoint(200, 100)));
        return;
    }
    QCOMPARE(_standin.requestCount(kWbSendLine), sent + 1);
    QCOMPARE(_lastSent().value(QStringLiteral("pointCount")).toInt(), sentPoints);
    QCOMPARE(board->storedPoints().size(), 1);
    QCOMPARE(board->storedPoints().first().size(), sentPoints);
    QVERIFY(wbDrawn(*board, paintedAt));
}

void tst_Whiteboard::receivedChunks_data()
{
    QTest::addColumn<QVector<ZEUI::UILine>>("chunks");
    QTest::addColumn<QPoint>("gap");   // between two chunks, in canvas pixels
    QTest::addColumn<bool>("joined");  // the gap is drawn
    // Points in the 1000 x 1000 space; the 1120 x 662 window maps x by 1.12 and y by 0.662.
    const QString a = QStringLiteral("key-a");
    const QString b = QStringLiteral("key-b");
    QTest::newRow("one key, three chunks: one connected line")
        << QVector<ZEUI::UILine>{wbChunk(a, {{100, 300}, {200, 300}}, false), wbChunk(a, {{400, 300}, {500, 300}}, false),
                                 wbChunk(a, {{700, 300}, {800, 300}}, true)}
        << QPoint(336, 198) << true;
    QTest::newRow("after a finished chunk the next starts at its own first point")
        << QVector<ZEUI::UILine>{wbChunk(a, {{100, 300}, {200, 300}}, true), wbChunk(a, {{400, 300}, {500, 300}}, true)}
        << QPoint(336, 198) << false;
    QTest::newRow("two interleaved keys continue separately")
        << QVector<ZEUI::UILine>{wbChunk(a, {{100, 300}, {200, 300}}, false), wbChunk(b, {{100, 600}, {200, 600}}, false),
                                 wbChunk(a, {{400, 300}, {500, 300}}, true), wbChunk(b, {{400, 600}, {500, 600}}, true)}
        << QPoint(336, 198) << true;
    QTest::newRow("interleaved keys do not join each other")
        << QVector<ZEUI::UILine>{wbChunk(a, {{100, 300}, {200, 300}}, false), wbChunk(b, {{100, 600}, {200, 600}}, false),
                                 wbChunk(a, {{400, 300}, {500, 300}}, true)}
        << QPoint(336, 298) << false;
    QTest::newRow("a chunk of type 0 draws nothing and breaks the line")
        << QVector<ZEUI::UILine>{wbChunk(a, {{100, 300}, {200, 300}}, false),
                                 wbChunk(a, {{250, 300}}, false, QStringLiteral("#ff6666ff"), 0),
                                 wbChunk(a, {{400, 300}, {500, 300}}, true)}
        << QPoint(336, 198) << false;
    QTest::newRow("a chunk without points draws nothing and breaks the line")
        << QVector<ZEUI::UILine>{wbChunk(a, {{100, 300}, {200, 300}}, false), wbChunk(a, {}, false),
                                 wbChunk(a, {{400, 300}, {500, 300}}, true)}
        << QPoint(336, 198) << false;
}

void tst_Whiteboard::receivedChunks()
{
    QFETCH(QVector<ZEUI::UILine>, chunks);
    QFETCH(QPoint, gap);
    QFETCH(bool, joined);
    whiteboard *board = _openBoard();
    QVERIFY(board);
    for (const ZEUI::UILine &chunk : chunks)
        board->onWhiteboardRecvLine(chunk);
    // The first chunk's own segment (x 112 to 224 at y 198) is drawn in its colour, made opaque.
    QCOMPARE(wbPixel(*board, QPoint(168, 198)).name(), QStringLiteral("#ff6666"));
    QCOMPARE(wbDrawn(*board, gap), joined);
}

void tst_Whiteboard::earlyStrokeComesBackAfterTheRequest()
{
    // Another participant's stroke the engine keeps.
    const OrvaSDK::ZeLinePoint points[] = {{100, 500}, {900, 500}};
    OrvaSDK::ZeLine kept;
    kept.width = 6;
    kept.color = "#2081bfff";
    kept.id = "0123456789abcdef0123456789abcdef";
    kept.points = points;
    kept.pointCount = 2;
    kept.finished = true;
    _standin.engine->sendWhiteboardLine(&kept);
    _standin.flush();

    whiteboard *board = _openBoard(false);
    QVERIFY(board);
    QVERIFY(board->waitingForLines());
    // Delivered before the request: dropped.
    board->onWhiteboardRecvLine(wbChunk(QStringLiteral("early"), {{100, 500}, {900, 500}}, true));
    QVERIFY(board->storedPoints().isEmpty());
    QVERIFY(!wbDrawn(*board, QPoint(560, 331)));
    const int requests = _standin.requestCount(kWbSendLine);
    QVERIFY(wbFireRequest(*board));
    QVERIFY(!board->waitingForLines());
    QCOMPARE(_standin.requestCount(kWbSendLine), requests + 1);
    QCOMPARE(_lastSent().value(QStringLiteral("requestAll")).toBool(), true);
    QCOMPARE(_lastSent().value(QStringLiteral("pointCount")).toInt(), 0);
    // The engine's answer delivers the kept stroke again.
    QTRY_COMPARE(board->storedPoints().size(), 1);
    QCOMPARE(board->storedPoints().first(), (QVector<QPoint>{{112, 331}, {1008, 331}}));
    QCOMPARE(wbPixel(*board, QPoint(560, 331)).name(), QStringLiteral("#2081bf"));
    // The repaint after a burst of early strokes waits for its timer.
    auto *repaint = board->findChild<QTimer *>(QStringLiteral("whiteboardRepaintTimer"));
    QVERIFY(repaint);
    QTRY_VERIFY(!repaint->isActive());
}

void tst_Whiteboard::engineBoard_data()
{
    QTest::addColumn<int>("end"); // 0 none, the engine request kWbClean or kWbStop
    QTest::addColumn<QStringList>("chunks"); // "<key>:<seq>:<points>:<finished>" in arrival order
    const QStringList kept = {QStringLiteral("long:1:16:0"), QStringLiteral("long:1:16:0"),
                              QStringLiteral("long:1:8:1"), QStringLiteral("short:2:3:1")};
    QTest::newRow("kept strokes come back in chunks of 16") << 0 << kept;
    QTest::newRow("a clean empties the board") << kWbClean << QStringList();
    QTest::newRow("a stop empties the board") << kWbStop << QStringList();
}

void tst_Whiteboard::engineBoard()
{
    QFETCH(int, end);
    QFETCH(QStringList, chunks);
    // A stroke of 40 points sent in two pieces under one id, then one of 3.
    std::vector<OrvaSDK::ZeLinePoint> points;
    for (int i = 0; i < 40; ++i)
        points.push_back({10 + i * 20, 300});
    const auto send = [this](const char *id, const OrvaSDK::ZeLinePoint *from, int count, bool finished) {
        OrvaSDK::ZeLine line;
        line.width = 2;
        line.color = "#181818ff";
        line.id = id;
        line.points = from;
        line.pointCount = count;
        line.finished = finished;
        _standin.engine->sendWhiteboardLine(&line);
    };
    send("long", points.data(), 20, false);
    send("long", points.data() + 20, 20, true);
    send("short", points.data(), 3, true);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (end == kWbClean)
        bridge->cleanWhiteboard();
    else if (end == kWbStop)
        bridge->stopWhiteboard();
    _standin.flush();

    QSignalSpy received(bridge, &OrvaSdkAdaptor::sigWhiteboardReceiveLine);
    OrvaSDK::ZeLine request;
    request.requestAll = true;
    bridge->sendWhiteboardLine(request);
    // The engine delivers on its worker; the spy records there, before the flush returns.
    _standin.flush();
    QStringList got;
    std::vector<QPoint> joined;
    for (const QList<QVariant> &args : received) {
        const auto line = args.first().value<ZEUI::UILine>();
        got << QStringLiteral("%1:%2:%3:%4").arg(line.lineKey).arg(line.seq).arg(line.points.size()).arg(int(line.finished));
        if (line.lineKey == QLatin1String("long"))
            joined.insert(joined.end(), line.points.cbegin(), line.points.cend());
    }
    QCOMPARE(got, chunks);
    if (!chunks.isEmpty()) {
        // In order, nothing lost or repeated between the two pieces.
        QCOMPARE(joined.size(), size_t(40));
        QCOMPARE(joined.front(), QPoint(10, 300));
        QCOMPARE(joined.back(), QPoint(790, 300));
    }
}

void tst_Whiteboard::badInput()
{
    whiteboard *board = _openBoard();
    QVERIFY(board);
    // A colour that is no colour draws nothing; the stroke is kept.
    board->onWhiteboardRecvLine(wbChunk(QStringLiteral("zz"), {{100, 300}, {900, 300}}, true, QStringLiteral("#zz")));
    QVERIFY(!wbDrawn(*board, QPoint(560, 198)));
    QCOMPARE(board->storedPoints().size(), 1);
    // "#0" and a colour holding "#00000000" paint in the board's colour.
    board->onWhiteboardRecvLine(wbChunk(QStringLiteral("c"), {{100, 400}, {900, 400}}, true, QStringLiteral("#0")));
    board->onWhiteboardRecvLine(
        wbChunk(QStringLiteral("d"), {{100, 500}, {900, 500}}, true, QStringLiteral("#00000000")));
    QCOMPARE(wbPixel(*board, QPoint(560, 264)), kWbBoard);
    QCOMPARE(wbPixel(*board, QPoint(560, 331)), kWbBoard);
    // A chunk of 100,000 points, most of them far outside the board, is drawn where it lies.
    QVector<QPoint> many;
    many.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        many.append(i % 2 ? QPoint(500, 600) : QPoint(2000000 + i, -3000000));
    many[many.size() - 2] = QPoint(500, 600);
    many.last() = QPoint(800, 600);
    board->onWhiteboardRecvLine(wbChunk(QStringLiteral("huge"), many, true));
    QCOMPARE(wbPixel(*board, QPoint(728, 397)).name(), QStringLiteral("#ff6666"));
    QTest::qWait(0);
    QVERIFY(board->isVisible());
}

void tst_Whiteboard::cleanAtTheNextPaint()
{
    whiteboard *board = _openBoard();
    QVERIFY(board);
    wbDraw(*board, {{100, 100}, {300, 100}});
    board->onWhiteboardRecvLine(wbChunk(QStringLiteral("open"), {{100, 500}, {200, 500}}, false));
    QVERIFY(wbDrawn(*board, QPoint(168, 331)));
    board->onWhiteboardClean();
    // Honoured at the next paint.
    QTRY_VERIFY(!wbDrawn(*board, QPoint(200, 100)));
    QVERIFY(!wbDrawn(*board, QPoint(168, 331)));
    QVERIFY(board->storedPoints().isEmpty());
    // The unfinished remote stroke goes on from where it was.
    board->onWhiteboardRecvLine(wbChunk(QStringLiteral("open"), {{400, 500}, {500, 500}}, true));
    QVERIFY(wbDrawn(*board, QPoint(336, 331)));
}

void tst_Whiteboard::resizeRescalesFromTheStoredPoints()
{
    whiteboard *board = _openBoard();
    QVERIFY(board);
    const QMargins m = board->contentsMargins();
    const int chrome = m.left() + m.right() + 2;
    board->resize(1000 + chrome, board->height());
    QTRY_COMPARE(board->canvas().width(), 1000);
    QTest::qWait(0);
    wbDraw(*board, {{101, 50}, {333, 77}});
    QCOMPARE(board->storedPoints(), (QVector<QVector<QPoint>>{{{101, 50}, {333, 77}}}));
    const QImage before = board->canvas().copy();

    board->resize(1500 + chrome, board->height());
    QTRY_COMPARE(board->canvas().width(), 1500);
    QTRY_COMPARE(board->storedPoints(), (QVector<QVector<QPoint>>{{{151, 50}, {499, 77}}}));
    // Back to the first size: the first points again, not the truncation of the truncation.
    board->resize(1000 + chrome, board->height());
    QTRY_COMPARE(board->canvas().width(), 1000);
    QTRY_COMPARE(board->storedPoints(), (QVector<QVector<QPoint>>{{{101, 50}, {333, 77}}}));
    QTRY_VERIFY(wbDrawn(*board, QPoint(200, 61)));
    QCOMPARE(board->canvas().size(), before.size());
}

void tst_Whiteboard::saveFolder()
{
    whiteboard board;
    const QString downloads = board.savePicturePath();
    board.setSavePicturePath(QStringLiteral("/nonexistent/whiteboard/folder"));
    QCOMPARE(board.savePicturePath(), downloads);
    QTemporaryDir dir;
    board.setSavePicturePath(dir.path());
    QCOMPARE(board.savePicturePath(), dir.path() + QLatin1Char('/'));
}

void tst_Whiteboard::savePicture()
{
    whiteboard *board = _openBoard();
    QVERIFY(board);
    wbDraw(*board, {{100, 100}, {300, 100}});
    QTemporaryDir dir;
    board->setSavePicturePath(dir.path());
    const QString file = dir.filePath(QStringLiteral("board.jpg"));
    QString openedIn;
    bool toolHidden = false;
    ZeTestModal::whenVisible(this, [] { return QApplication::activeModalWidget(); },
                             [&](QWidget *w) {
                                 auto *dialog = qobject_cast<QFileDialog *>(w);
                                 QVERIFY(dialog);
                                 QCOMPARE(dialog->windowTitle(), QStringLiteral("另存为"));
                                 openedIn = dialog->directory().absolutePath();
                                 toolHidden = !board->tool()->isVisible();
                                 dialog->selectFile(file);
                                 static_cast<QDialog *>(dialog)->accept();
                             });
    QVERIFY(QMetaObject::invokeMethod(board->tool(), "sigSavePicture"));
    QCOMPARE(openedIn, QDir(dir.path()).absolutePath());
    QVERIFY(toolHidden);
    QVERIFY(board->tool()->isVisible());
    // PNG whatever the name says, the canvas alone at its pixel size.
    QImageReader reader(file);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), board->canvas().size());

    // A folder that cannot be written says so.
    ZeTestModal::whenVisible(this, [] { return QApplication::activeModalWidget(); },
                             [&](QWidget *w) {
                                 auto *dialog = qobject_cast<QFileDialog *>(w);
                                 dialog->selectFile(QStringLiteral("/proc/whiteboard.png"));
                                 static_cast<QDialog *>(dialog)->accept();
                             });
    QVERIFY(QMetaObject::invokeMethod(board->tool(), "sigSavePicture"));
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    QVERIFY(toast && toast->textLabel());
    QCOMPARE(toast->textLabel()->text(), QStringLiteral("图片保存失败"));

    // Cancel writes nothing.
    const int files = QDir(dir.path()).entryList(QDir::Files).size();
    ZeTestModal::whenVisible(this, [] { return QApplication::activeModalWidget(); },
                             [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    QVERIFY(QMetaObject::invokeMethod(board->tool(), "sigSavePicture"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), files);
}

void tst_Whiteboard::close_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("may close") << true;
    QTest::newRow("may not close") << false;
}

void tst_Whiteboard::close()
{
    QFETCH(bool, allowed);
    whiteboard *board = _openBoard();
    QVERIFY(board);
    board->setWhiteboardEnabled(allowed);
    QSignalSpy closed(board, &whiteboard::closewhiteboard);
    const int stops = _standin.requestCount(kWbStop);
    board->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    paint_toolbar_notice *notice = board->closeNotice();
    QVERIFY(notice);
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    QCOMPARE(notice->mode(), int(paint_toolbar_notice::CloseWhiteboard));
    QCOMPARE(notice->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->isVisible(), allowed);
    ZeWidgetShot::save(notice, allowed ? QStringLiteral("whiteboard_close_notice")
                                       : QStringLiteral("whiteboard_close_notice_no_right"));
    notice->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    QVERIFY(!notice->isVisible());
    _standin.flush();
    QCOMPARE(closed.count(), allowed ? 1 : 0);
    QCOMPARE(_standin.requestCount(kWbStop), stops + (allowed ? 1 : 0));
    // The window stays until its owner deletes it; the window system cannot close it either.
    board->close();
    QVERIFY(board->isVisible());
}

void tst_Whiteboard::toolBar()
{
    whiteboard *board = _openBoard();
    QVERIFY(board);
    whiteboard_tool *tool = board->tool();
    QVERIFY(QTest::qWaitForWindowExposed(tool));
    QCOMPARE(tool->size(), QSize(320, 76));
    QSignalSpy actions(tool, &whiteboard_tool::sendActionNum);
    for (const char *name : {"bt_markpen", "bt_markpen", "bt_eraser", "bt_pencil", "bt_pencil"})
        tool->findChild<QToolButton *>(QLatin1String(name))->click();
    QCOMPARE(actions.count(), 3);
    QCOMPARE((QVector<int>{actions.at(0).at(0).toInt(), actions.at(1).at(0).toInt(), actions.at(2).at(0).toInt()}),
             (QVector<int>{15, 25, 2}));
    QCOMPARE(board->toolWidth(), 2);
    // The tools not chosen have grey captions.
    QCOMPARE(wbLabels(tool, QStringLiteral("#8a8f99")), (QStringList{QStringLiteral("label_markpen"),
                                                                      QStringLiteral("label_eraser")}));
    // Over the title bar the arrow; back on the board the tool's cursor.
    QHoverEvent enter(QEvent::HoverMove, QPointF(10, 10), QPointF(5, 5));
    QApplication::sendEvent(board->findChild<QWidget *>(QStringLiteral("title")), &enter);
    QCOMPARE(board->cursor().shape(), Qt::ArrowCursor);
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(10, 10));
    QApplication::sendEvent(board->findChild<QWidget *>(QStringLiteral("title")), &leave);
    QVERIFY(board->cursor().shape() != Qt::ArrowCursor);

    wbDraw(*board, {{100, 100}, {300, 140}});
    board->onWhiteboardRecvLine(wbChunk(QStringLiteral("peer"), {{100, 600}, {500, 400}, {900, 600}}, true));
    board->update();
    QTest::qWait(0);
    ZeWidgetShot::save(board, QStringLiteral("whiteboard_local_and_received_strokes"));
    ZeWidgetShot::save(tool, QStringLiteral("whiteboard_tool"));
    QVERIFY(board->canvas().save(QDir(ZeWidgetShot::folder()).filePath(QStringLiteral("whiteboard_canvas.png")), "PNG"));
}

void tst_Whiteboard::toolBarColourPopup()
{
    whiteboard *board = _openBoard();
    QVERIFY(board);
    whiteboard_tool *tool = board->tool();
    QVERIFY(QTest::qWaitForWindowExposed(tool));
    auto *colour = tool->findChild<QToolButton *>(QStringLiteral("bt_color"));
    QHoverEvent hover(QEvent::HoverMove, QPointF(5, 5), QPointF(4, 4));
    QApplication::sendEvent(colour, &hover);
    paint_toolbar_color *popup = tool->colorPopup();
    QVERIFY(popup);
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(popup->pos(), colour->mapToGlobal(QPoint(-colour->width(), colour->height() + 5)));
    ZeWidgetShot::save(popup, QStringLiteral("whiteboard_tool_colour_popup"));
    // Hidden at the third tick after the last move over the button.
    QVERIFY(QMetaObject::invokeMethod(tool, "onTimerEvent"));
    QVERIFY(QMetaObject::invokeMethod(tool, "onTimerEvent"));
    QVERIFY(popup->isVisible());
    QApplication::sendEvent(colour, &hover);
    QVERIFY(QMetaObject::invokeMethod(tool, "onTimerEvent"));
    QVERIFY(QMetaObject::invokeMethod(tool, "onTimerEvent"));
    QVERIFY(popup->isVisible());
    QVERIFY(QMetaObject::invokeMethod(tool, "onTimerEvent"));
    QVERIFY(!popup->isVisible());

    // Red: the number goes to the board, the button turns red and stays so after a tool change.
    QSignalSpy colours(tool, &whiteboard_tool::sendColorNum);
    popup->findChild<QToolButton *>(QStringLiteral("bt_red"))->click();
    QCOMPARE(colours.count(), 1);
    QCOMPARE(colours.first().first().toInt(), 3);
    QCOMPARE(board->toolColor(), QStringLiteral("#ff6666"));
    tool->findChild<QToolButton *>(QStringLiteral("bt_markpen"))->click();
    QVERIFY(colour->styleSheet().contains(QStringLiteral("red.png")));
    // Outside 1 to 4 nothing changes.
    QVERIFY(QMetaObject::invokeMethod(tool, "onRecvColorNum", Q_ARG(int, 9)));
    QCOMPARE(colours.count(), 1);
    // A press on the board hides the popup.
    QApplication::sendEvent(colour, &hover);
    QVERIFY(popup->isVisible());
    wbDraw(*board, {{100, 100}, {100, 100}});
    QVERIFY(!popup->isVisible());
}

void tst_Whiteboard::toolBarClear()
{
    whiteboard *board = _openBoard();
    QVERIFY(board);
    whiteboard_tool *tool = board->tool();
    wbDraw(*board, {{100, 100}, {300, 100}});
    QSignalSpy actions(tool, &whiteboard_tool::sendActionNum);
    const int cleans = _standin.requestCount(kWbClean);
    auto *clear = tool->findChild<QToolButton *>(QStringLiteral("bt_clear"));
    clear->click();
    paint_toolbar_notice *notice = tool->clearNotice();
    QVERIFY(notice);
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    QCOMPARE(notice->mode(), int(paint_toolbar_notice::ClearWhiteboard));
    ZeWidgetShot::save(notice, QStringLiteral("whiteboard_clear_notice"));
    notice->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
    QCOMPARE(actions.count(), 0);
    QCOMPARE(_standin.requestCount(kWbClean), cleans);
    // The same question again; OK clears for everybody, and the engine's clean empties the board.
    clear->click();
    QCOMPARE(tool->clearNotice(), notice);
    QVERIFY(notice->isVisible());
    notice->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    QCOMPARE(actions.count(), 1);
    QCOMPARE(actions.first().first().toInt(), 0);
    QCOMPARE(_standin.requestCount(kWbClean), cleans + 1);
    _standin.flush();
    QTRY_VERIFY(board->storedPoints().isEmpty());
    QTRY_VERIFY(!wbDrawn(*board, QPoint(200, 100)));
}

ZE_TEST_MAIN(tst_Whiteboard)

#include "tst_Whiteboard.moc"
