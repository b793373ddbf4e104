#include "Annotation.h"
#include "Annotation_ToolBar.h"
#include "StandinTestClient.h"
#include "VideoTestSupport.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "annotationdelegate.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The stand-in's journal slots of the calls the delegate makes.
constexpr int kDelPauseSlot = 96;
constexpr int kDelResumeSlot = 97;
constexpr int kDelStateSlot = 119;

// Answers the delegate's modal file question, once it is asked, from inside its own event loop.
void delAnswerQuestion(annotationdelegate *delegate, const QString &file)
{
    ZeTestModal::whenVisible(
        delegate, [delegate]() -> QWidget * { return delegate->fileQuestion(); },
        [file](QWidget *asked) {
            auto *question = static_cast<QFileDialog *>(asked);
            if (file.isEmpty()) {
                question->reject();
                return;
            }
            question->selectFile(file);
            static_cast<QDialog *>(question)->accept(); // as the Save button does
        });
}

} // namespace

// The sharer's side of annotation: the overlay over the shared area, switching it, saving the
// area with the capture paused meanwhile, stacking a shared window's overlay and the share tool
// bar's zone.
class tst_AnnotationDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void overlayFollowsFrameThenArea();
    void switchingTellsTheEngine();
    void saveFromTheOverlay_data();
    void saveFromTheOverlay();
    void saveForTheMeetingWindow();
    void stackingResults();
    void toolBarZone();

private:
    int _count(int slot) const { return _standin.requestCount(slot); }
    StandinTestClient _standin;
    Annotation_ToolBar *_toolBar = nullptr;
    QWidget *_frame = nullptr;
};

void tst_AnnotationDelegate::initTestCase()
{
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") + QStringLiteral("/bin/ZeMeetingkit.rcc")));
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    _toolBar = new Annotation_ToolBar(nullptr);
}

void tst_AnnotationDelegate::init()
{
    _frame = new QWidget;
    _frame->setGeometry(100, 100, 800, 600);
    _frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(_frame));
}

void tst_AnnotationDelegate::cleanup()
{
    delete _frame;
    _frame = nullptr;
}

void tst_AnnotationDelegate::overlayFollowsFrameThenArea()
{
    annotationdelegate delegate(_frame, 12, 48, false);
    delegate.isMonitorShare(_toolBar, false, true, true);
    QVERIFY(!delegate.overlay()); // made only when annotation is first switched on
    delegate.createAnnotation(_toolBar);
    Annotation *overlay = delegate.overlay();
    QVERIFY(overlay);
    // No area yet: the frame inset by half its margins, 6 at the sides and bottom, 24 at the top.
    QCOMPARE(overlay->geometry(), QRect(106, 124, 788, 570));
    QVERIFY(overlay->annotating);
    delegate.updateAnnotation(200, 150, 640, 360);
    QCOMPARE(overlay->geometry(), QRect(200, 150, 640, 360));
    // A second call keeps the overlay it made.
    delegate.createAnnotation(_toolBar);
    QCOMPARE(delegate.overlay(), overlay);
}

void tst_AnnotationDelegate::switchingTellsTheEngine()
{
    annotationdelegate delegate(_frame, 12, 48, false);
    delegate.isMonitorShare(_toolBar, false, true, true);
    const int before = _count(kDelStateSlot);
    delegate.createAnnotation(_toolBar);
    QCOMPARE(_count(kDelStateSlot), before + 1);
    QCOMPARE(QJsonDocument::fromJson(_standin.lastArguments(kDelStateSlot)).object().value(QStringLiteral("active")).toBool(), true);
    delegate.onAnnotationCellAction(AnnotationActionHighlighter);
    QCOMPARE(delegate.sharerTool(), int(AnnotationActionHighlighter));
    delegate.onAnnotationSwitch(false);
    QCOMPARE(_count(kDelStateSlot), before + 2);
    QCOMPARE(QJsonDocument::fromJson(_standin.lastArguments(kDelStateSlot)).object().value(QStringLiteral("active")).toBool(), false);
    QCOMPARE(delegate.sharerTool(), int(AnnotationActionMouse));
    QVERIFY(!delegate.overlay()->annotating);
    // On again: the overlay takes the bar's tool and announces it.
    QSignalSpy sponsor(&delegate, &annotationdelegate::sigSponsorAnnotationAction);
    delegate.onAnnotationSwitch(true);
    QVERIFY(delegate.overlay()->annotating);
    QCOMPARE(sponsor.size(), 1);
    AnnotationAction barTool = AnnotationActionMouse;
    AnnotationColor barColour = AnnotationColorRed;
    _toolBar->updateActionColor(barTool, barColour);
    QCOMPARE(int(sponsor.first().first().value<AnnotationAction>()), int(barTool));
}

void tst_AnnotationDelegate::saveFromTheOverlay_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("typed"); // empty: the question is cancelled
    QTest::addColumn<QString>("saved");
    QTest::newRow("saved") << false << QStringLiteral("shared.png") << QStringLiteral("shared.png");
    QTest::newRow("cancelled") << false << QString() << QString();
    QTest::newRow("share paused by the user") << true << QStringLiteral("shared.png") << QStringLiteral("shared.png");
    // The picture is a PNG file whatever name is typed.
    QTest::newRow("typed without an extension") << false << QStringLiteral("shared") << QStringLiteral("shared.png");
}

void tst_AnnotationDelegate::saveFromTheOverlay()
{
    QFETCH(bool, paused);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    const bool accept = !typed.isEmpty();
    QTemporaryDir dir;
    const QString file = dir.filePath(accept ? saved : QStringLiteral("shared.png"));
    annotationdelegate delegate(_frame, 12, 48, false);
    delegate.isMonitorShare(_toolBar, false, false, true); // no content annotation: the overlay asks itself
    delegate.createAnnotation(_toolBar);
    delegate.updateAnnotation(120, 130, 300, 200);
    delegate.setContentPause(paused ? 1 : 0);
    _toolBar->show();
    QSignalSpy done(&delegate, &annotationdelegate::saveAnnotationDone);
    const int pauses = _count(kDelPauseSlot);
    const int resumes = _count(kDelResumeSlot);
    delegate.overlay()->recvAction(AnnotationActionSavePicture); // through the overlay, as a click does
    // The picture is taken a moment later, once the program's own windows over the area are out of
    // it; nothing is paused and nothing asked before.
    QTimer *picture = delegate.pictureTimer();
    QVERIFY(picture && picture->isActive());
    QVERIFY(!_frame->mask().isEmpty());
    QCOMPARE(_count(kDelPauseSlot), pauses);
    picture->start(0);
    delAnswerQuestion(&delegate, accept ? dir.filePath(typed) : QString());
    QTRY_VERIFY(!picture->isActive());
    QVERIFY(!delegate.fileQuestion());
    QVERIFY(_frame->mask().isEmpty());
    QCOMPARE(QFileInfo::exists(file), accept);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), accept ? 1 : 0);
    if (accept)
        QCOMPARE(QImage(file).size(), QSize(300, 200));
    QCOMPARE(_count(kDelPauseSlot), pauses + (paused ? 0 : 1));
    QVERIFY(!_toolBar->isVisible());
    QVERIFY(done.isEmpty()); // half a second after the question
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(_count(kDelResumeSlot), resumes + (paused ? 0 : 1));
    QVERIFY(_toolBar->isVisible());
    QVERIFY(!delegate.overlay()->saving);
    _toolBar->hide();
}

void tst_AnnotationDelegate::saveForTheMeetingWindow()
{
    QTemporaryDir dir;
    annotationdelegate delegate(_frame, 12, 48, false);
    delegate.isMonitorShare(_toolBar, false, true, true);
    delegate.createAnnotation(_toolBar);
    delegate.updateAnnotation(120, 130, 300, 200);
    QSignalSpy done(&delegate, &annotationdelegate::saveAnnotationDone);
    // With content annotation the meeting window asks for the folder: no question of its own.
    const int pauses = _count(kDelPauseSlot);
    delegate.overlay()->recvAction(AnnotationActionSavePicture);
    QVERIFY(!delegate.fileQuestion());
    QCOMPARE(_count(kDelPauseSlot), pauses);
    const QString file = dir.filePath(QStringLiteral("meeting.png"));
    delegate.setDualcontentAnnotationSaveInfos(file);
    QTimer *picture = delegate.pictureTimer();
    QVERIFY(picture && picture->isActive());
    picture->start(0);
    QTRY_COMPARE(QImage(file).size(), QSize(300, 200));
    QTRY_COMPARE(done.size(), 1);
    // An empty name saves nothing and only brings the tool bar back.
    delegate.setDualcontentAnnotationSaveInfos(QString());
    QTRY_COMPARE(done.size(), 2);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    // A file that cannot be written is reported, not taken as saved.
    delegate.setDualcontentAnnotationSaveInfos(dir.filePath(QStringLiteral("missing/x.png")));
    picture->start(0);
    QTRY_COMPARE(done.size(), 3);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing/x.png"))));
    _toolBar->hide();
}

void tst_AnnotationDelegate::stackingResults()
{
    annotationdelegate delegate(_frame, 12, 48, true);
    delegate.isMonitorShare(_toolBar, false, true, true);
    delegate.createAnnotation(_toolBar);
    const struct
    {
        bool top;
        bool changed;
        int stacking;
    } steps[] = {{true, true, 0}, {true, false, 0}, {false, true, 1}, {false, false, 1}, {true, true, 0}};
    for (const auto &step : steps) {
        QCOMPARE(delegate.setAPPShareAnnotationOnTheTop(step.top), step.changed);
        QCOMPARE(delegate.stacking(), step.stacking);
        QCOMPARE(bool(delegate.overlay()->windowFlags() & Qt::WindowStaysOnTopHint), step.top);
        QVERIFY(delegate.overlay()->isVisible());
    }
}

void tst_AnnotationDelegate::toolBarZone()
{
    annotationdelegate window(_frame, 12, 48, true);
    window.isMonitorShare(_toolBar, false, true, true);
    window.createAnnotation(_toolBar);
    window.onAnnotationCellAction(AnnotationActionPencil);
    QSignalSpy sponsor(&window, &annotationdelegate::sigSponsorAnnotationAction);
    window.isEnterShareToolBarZone(true);
    window.isEnterShareToolBarZone(true); // already inside: nothing again
    QVERIFY(window.inToolBarZone());
    window.isEnterShareToolBarZone(false);
    QCOMPARE(sponsor.size(), 2);
    QCOMPARE(int(sponsor.at(0).first().value<AnnotationAction>()), int(AnnotationActionMouse));
    QCOMPARE(int(sponsor.at(1).first().value<AnnotationAction>()), int(AnnotationActionPencil));
    // A window share decides from the pointer: outside the overlay is the bar's zone.
    window.updateAnnotation(200, 200, 400, 300);
    window.appShareMouseHandle(QPoint(10, 10));
    QVERIFY(window.inToolBarZone());
    window.appShareMouseHandle(QPoint(300, 300));
    QVERIFY(!window.inToolBarZone());
    // A whole monitor that is not a window share has no zone.
    annotationdelegate monitor(_frame, 12, 48, false);
    monitor.isMonitorShare(_toolBar, true, true, true);
    monitor.createAnnotation(_toolBar);
    monitor.onAnnotationCellAction(AnnotationActionPencil);
    monitor.isEnterShareToolBarZone(true);
    QVERIFY(!monitor.inToolBarZone());
}

ZE_TEST_MAIN(tst_AnnotationDelegate)
#include "tst_AnnotationDelegate.moc"
