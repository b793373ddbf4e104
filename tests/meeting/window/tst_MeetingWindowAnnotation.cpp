#include "Annotation.h"
#include "AnnotationHandler.h"
#include "Annotation_ToolBar.h"
#include "MeetingSettings.h"
#include "MeetingShareFixture.h"
#include "MeetingWindow.h"
#include "ShareItemFocusWidget.h"
#include "ShareToolbar.h"
#include "ShareToolbarButton.h"
#include "ShareToolbarInfoWidget.h"
#include "VideoCell.h"
#include "ZeApplicationObserver.h"
#include "ZeMeetingDataProvider.h"
#include "ZePictureCheck.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "ZeWidgetShot.h"
#include "annotation_toolbar_save.h"
#include "annotationdelegate.h"
#include "paint_toolbar_notice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace OrvaSDK;

namespace {

Annotation_ToolBar *mwaToolBar()
{
    return AnnotationHandler::getInstance()->getAnnotattationToolbarPtr();
}

// The strokes the tests draw: a participant's blue highlighter.
const QRgb kMwaStroke = qRgb(0x20, 0x81, 0xbf);
// The colour of the share's frame and of the share bar's strip.
const QRgb kMwaShareBlue = qRgb(0x23, 0x94, 0xdc);
constexpr int kMwaTolerance = 24;

// The screen as the X server shows it, in device pixels.
QImage mwaScreen()
{
    QGuiApplication::sync();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Where `widget` is on the screen's picture.
QRect mwaOnScreen(const QWidget *widget)
{
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return QRect((QPointF(global.topLeft()) * ratio).toPoint(), (QSizeF(global.size()) * ratio).toSize());
}

// Horizontal bands a tenth of the height apart, the height of the screen's middle eight tenths.
QRect mwaStrokeBand(const QImage &screen, int tenth)
{
    const int y = screen.height() * tenth / 10;
    return QRect(0, y - 4, screen.width(), 9);
}

} // namespace

// Annotation in the meeting window: a viewer annotates a participant's content from the "more"
// menu's entry, the sharer from the share bar's button, with the sharer's overlay following a
// shared window's visible area, and the pictures' names.
class tst_MeetingWindowAnnotation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void pushNeedsContent();
    void viewerAnnotatesContent();
    void sharerAnnotatesTheScreen();
    void overlayFollowsTheSharedWindow();
    void sharerSaveAsksOneQuestion_data();
    void sharerSaveAsksOneQuestion();
    void pictureNames();
    void strokesUnderTheFileQuestion_data();
    void strokesUnderTheFileQuestion();
    void strokesStayWhileTheClearQuestionIsOpen_data();
    void strokesStayWhileTheClearQuestionIsOpen();
    void savedPictureHoldsTheShareOnly();

private:
    /// A meeting whose screen the user shares and annotates, with a participant's strokes across the
    /// screen on it: the overlay, or null.
    Annotation *_annotateTheSharedScreen();
    /// Whether the service keeps the shared content (the meeting window then asks for a folder).
    void _contentLive(bool live);

    MeetingShareFixture _fixture;
};

void tst_MeetingWindowAnnotation::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowAnnotation::cleanupTestCase()
{
    _fixture.stop();
}

void tst_MeetingWindowAnnotation::cleanup()
{
    _fixture.close();
}

void tst_MeetingWindowAnnotation::pushNeedsContent()
{
    QVERIFY(_fixture.join());
    const int starts = _fixture.session.requests(MeetingShareSlots::startAnnotation);
    _fixture.window()->onPushAnnotation();
    QVERIFY(!_fixture.window()->isAnnotationActive());
    QVERIFY(!mwaToolBar()->isVisible());
    QCOMPARE(_fixture.session.requests(MeetingShareSlots::startAnnotation), starts);
}

void tst_MeetingWindowAnnotation::viewerAnnotatesContent()
{
    // Evan shares from 5 s after the call connects.
    QVERIFY(_fixture.join(QStringLiteral("8000044")));
    MeetingWindow *window = _fixture.window();
    QTRY_VERIFY_WITH_TIMEOUT(_fixture.session.data()->memberInfo().hasContent, 15000);
    // The "more" menu's "标注" shows once content is present (the clock tick checks) and switches
    // annotation on.
    MeetingSettings *menu = window->findChild<MeetingSettings *>();
    QVERIFY(menu);
    QToolButton *entry = menu->button(MeetingSettings::buttontype_notice);
    QVERIFY(entry);
    QTRY_VERIFY_WITH_TIMEOUT(!entry->isHidden(), 5000);
    const int starts = _fixture.session.requests(MeetingShareSlots::startAnnotation);
    entry->click();
    QTRY_VERIFY(window->isAnnotationActive());
    QCOMPARE(_fixture.session.requests(MeetingShareSlots::startAnnotation), starts + 1);
    QTRY_VERIFY(mwaToolBar()->isVisible());
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("meeting_annotation_viewer"));
    // The tool bar's close ends annotation; a second close within the debounce is ignored.
    window->onRecvAnnotationAction(AnnotationActionClose, false);
    QVERIFY(!window->isAnnotationActive());
    QTRY_VERIFY(!mwaToolBar()->isVisible());
    window->onPushAnnotation();
    window->onRecvAnnotationAction(AnnotationActionClose, false); // within the debounce: ignored
    QVERIFY(window->isAnnotationActive());
    window->onPushAnnotation();
    QVERIFY(!window->isAnnotationActive());
    QTRY_VERIFY(!mwaToolBar()->isVisible());
}

void tst_MeetingWindowAnnotation::sharerAnnotatesTheScreen()
{
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    QVERIFY(_fixture.share(ShareSourceType_Screen));
    QTRY_VERIFY_WITH_TIMEOUT(window->shareToolbar() && window->shareToolbar()->isVisible(), 20000);
    // The share bar's "标注" shows while a screen is shared.
    ShareToolbarButton *annotate = window->shareToolbar()->button(1);
    QVERIFY(annotate);
    QTRY_VERIFY_WITH_TIMEOUT(annotate->isVisible(), 5000);
    const int starts = _fixture.session.requests(MeetingShareSlots::startAnnotation);
    QTest::mouseClick(annotate, Qt::LeftButton);
    QTRY_VERIFY(window->isAnnotationActive());
    QCOMPARE(_fixture.session.requests(MeetingShareSlots::startAnnotation), starts + 1);
    QTRY_VERIFY(window->shareFocusWidget() && window->shareFocusWidget()->annotationDelegate());
    annotationdelegate *delegate = window->shareFocusWidget()->annotationDelegate();
    QTRY_VERIFY(delegate->overlay());
    Annotation *overlay = delegate->overlay();
    QVERIFY(overlay->annotating);
    QTRY_VERIFY(mwaToolBar()->isVisible());
    // A participant's stroke aimed at the user's share is drawn on the screen.
    const std::string self = OrvaSdkAdaptor::getInstance()->getCallUri().toStdString();
    _fixture.session.standin.inject([self](IOrvaSDKCallbacks *cb) {
        IZePaintLineParam line;
        line.number1 = 1;
        line.number2 = 6;
        line.color = "#2081bfff";
        line.text2 = "frank-1";
        line.text3 = self.c_str();
        line.points.resize(2);
        line.points[0] = ZePaintPoint{100, 500};
        line.points[1] = ZePaintPoint{900, 500};
        line.flag = true;
        cb->onAnnotationReceiveLine(line);
    });
    QTRY_COMPARE(overlay->lines().size(), 1);
    // Off again: the overlay stays but no longer draws.
    QTest::mouseClick(annotate, Qt::LeftButton);
    QTRY_VERIFY(!window->isAnnotationActive());
    QVERIFY(!overlay->annotating);
    QCOMPARE(delegate->sharerTool(), 0);
}

void tst_MeetingWindowAnnotation::overlayFollowsTheSharedWindow()
{
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    QVERIFY(_fixture.share(ShareSourceType_Screen));
    QTRY_VERIFY_WITH_TIMEOUT(window->shareFocusWidget() && window->shareFocusWidget()->annotationDelegate(), 20000);
    annotationdelegate *delegate = window->shareFocusWidget()->annotationDelegate();
    // The visible areas the engine reports for a shared window, in the screen's pixels.
    const struct
    {
        QRect reported;
        QRect area;
    } reports[] = {
        {QRect(200, 150, 800, 600), QRect(200, 150, 800, 600)},
        // Minimised: far off every screen, the overlay shrinks to nothing.
        {QRect(-32000, -32000, 800, 600), QRect()},
        // A corner just off the screen: the screen is found 28 pixels inside.
        {QRect(-10, -10, 800, 600), QRect(-10, -10, 800, 600)},
    };
    for (const auto &report : reports) {
        window->appAnnotationHandle(report.reported.x(), report.reported.y(), report.reported.width(),
                                    report.reported.height());
        QCOMPARE(delegate->area(), report.area);
    }
}

void tst_MeetingWindowAnnotation::sharerSaveAsksOneQuestion_data()
{
    // Whether the service keeps the shared content, at the share's start and at the save: it
    // decides between the meeting's folder question and the frame's own picture question.
    QTest::addColumn<bool>("liveAtStart");
    QTest::addColumn<bool>("liveAtSave");
    QTest::newRow("content not kept") << false << false;
    QTest::newRow("content kept") << true << true;
    QTest::newRow("kept from the share's middle") << false << true;
    QTest::newRow("no longer kept") << true << false;
}

void tst_MeetingWindowAnnotation::_contentLive(bool live)
{
    _fixture.session.standin.inject([live](IOrvaSDKCallbacks *cb) {
        ZeConfProperty property;
        property.enableContentLive = live;
        cb->onConfPropertyChanged(property);
    });
    QTRY_COMPARE(bool(_fixture.session.data()->annotationInfo()->flag), live);
}

void tst_MeetingWindowAnnotation::sharerSaveAsksOneQuestion()
{
    QFETCH(bool, liveAtStart);
    QFETCH(bool, liveAtSave);
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    const auto contentLive = [this](bool live) { _contentLive(live); };
    contentLive(liveAtStart);
    QVERIFY(_fixture.share(ShareSourceType_Screen));
    QTRY_VERIFY_WITH_TIMEOUT(window->shareToolbar() && window->shareToolbar()->isVisible(), 20000);
    ShareToolbarButton *annotate = window->shareToolbar()->button(1);
    QTRY_VERIFY_WITH_TIMEOUT(annotate->isVisible(), 5000);
    QTest::mouseClick(annotate, Qt::LeftButton);
    QTRY_VERIFY(window->isAnnotationActive());
    QTRY_VERIFY(window->shareFocusWidget() && window->shareFocusWidget()->annotationDelegate()
                && window->shareFocusWidget()->annotationDelegate()->overlay());
    QTRY_VERIFY(mwaToolBar()->isVisible());
    contentLive(liveAtSave);

    // Every question that comes is noted and answered with its cancel.
    QObject context;
    auto folders = std::make_shared<int>(0);
    auto pictures = std::make_shared<int>(0);
    const std::function<void()> watch = [&context, folders, pictures, &watch] {
        ZeTestModal::whenVisible(
            &context,
            []() -> QWidget * {
                annotation_toolbar_save *folder = AnnotationHandler::getInstance()->getAnnotationToolbarSavePtr();
                if (folder && folder->isVisible())
                    return folder;
                return qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            },
            [folders, pictures, &watch](QWidget *question) {
                if (auto *file = qobject_cast<QFileDialog *>(question)) {
                    ++*pictures;
                    // Drawn by itself: the dialog has not reached the screen yet when it is answered.
                    ZeWidgetShot::save(file, QStringLiteral("meeting_annotation_save_picture_question"));
                    file->reject();
                } else {
                    ++*folders;
                    ZeWidgetShot::saveFromScreen(question, QStringLiteral("meeting_annotation_save_folder_question"));
                    QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("cancel")), Qt::LeftButton);
                }
                watch(); // and the next one, if another comes
            });
    };
    watch();
    auto *save = mwaToolBar()->findChild<QToolButton *>(QStringLiteral("bt_save"));
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);
    // The save is over once the tool bar is back, 500 ms after its question was answered.
    QTRY_VERIFY(*folders + *pictures > 0);
    QTRY_VERIFY(mwaToolBar()->isVisible());
    QCOMPARE(*folders, liveAtSave ? 1 : 0);
    QCOMPARE(*pictures, liveAtSave ? 0 : 1);
}

void tst_MeetingWindowAnnotation::pictureNames()
{
    QTemporaryDir dir;
    const QDateTime when(QDate(2024, 3, 5), QTime(9, 7, 8));
    const QString first = MeetingWindow::ownContentPicturePath(dir.path(), QStringLiteral("Tess"), when);
    QCOMPARE(first, dir.path() + QStringLiteral("//Tess_20240305090708.png"));
    QFile file(first);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The same second again does not overwrite the picture.
    QCOMPARE(MeetingWindow::ownContentPicturePath(dir.path(), QStringLiteral("Tess"), when),
             dir.path() + QStringLiteral("//Tess_20240305090708(1).png"));
    // A display name cannot lead out of the chosen folder.
    const QFileInfo unsafe(MeetingWindow::ownContentPicturePath(dir.path(), QStringLiteral("../../x"), when));
    QCOMPARE(QDir(unsafe.absolutePath()).canonicalPath(), QDir(dir.path()).canonicalPath());
    QVERIFY(!unsafe.fileName().startsWith(QLatin1Char('.')));
}

Annotation *tst_MeetingWindowAnnotation::_annotateTheSharedScreen()
{
    if (!_fixture.join() || !_fixture.share(ShareSourceType_Screen))
        return nullptr;
    MeetingWindow *window = _fixture.window();
    if (!QTest::qWaitFor([window] { return window->shareToolbar() && window->shareToolbar()->button(1)->isVisible(); },
                         20000))
        return nullptr;
    QTest::mouseClick(window->shareToolbar()->button(1), Qt::LeftButton);
    annotationdelegate *delegate = nullptr;
    if (!QTest::qWaitFor(
            [window, &delegate] {
                delegate = window->shareFocusWidget() ? window->shareFocusWidget()->annotationDelegate() : nullptr;
                return window->isAnnotationActive() && delegate && delegate->overlay() && mwaToolBar()->isVisible();
            },
            10000))
        return nullptr;
    Annotation *overlay = delegate->overlay();
    // Eight strokes across the shared screen, a tenth of its height apart.
    const std::string self = OrvaSdkAdaptor::getInstance()->getCallUri().toStdString();
    _fixture.session.standin.inject([self](IOrvaSDKCallbacks *cb) {
        for (int tenth = 1; tenth <= 8; ++tenth) {
            IZePaintLineParam line;
            line.number1 = tenth;
            line.number2 = 8;
            line.color = "#2081bfff";
            line.text2 = "frank-1";
            line.text3 = self.c_str();
            line.points.resize(2);
            line.points[0] = ZePaintPoint{0, tenth * 100};
            line.points[1] = ZePaintPoint{1000, tenth * 100};
            line.flag = true;
            cb->onAnnotationReceiveLine(line);
        }
    });
    if (!QTest::qWaitFor([overlay] { return overlay->lines().size() == 8; }, 10000))
        return nullptr;
    // Drawn where the user sees them.
    if (!QTest::qWaitFor(
            [] {
                const QImage screen = mwaScreen();
                return ZePictureCheck::colourShare(screen, mwaStrokeBand(screen, 5), kMwaStroke, kMwaTolerance) > 0.3;
            },
            10000))
        return nullptr;
    return overlay;
}

void tst_MeetingWindowAnnotation::strokesUnderTheFileQuestion_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "zh_CN";
    QTest::newRow("English") << "en_US";
}

// The frame's own question for the picture's file is a window of the program over the share: the
// strokes stay under it, not across its list of files, and stay drawn around it.
void tst_MeetingWindowAnnotation::strokesUnderTheFileQuestion()
{
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto chinese =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    QVERIFY(_annotateTheSharedScreen());
    _contentLive(false);
    auto strokes = std::make_shared<double>(-1);
    auto around = std::make_shared<double>(-1);
    QObject context;
    ZeTestModal::whenVisible(
        &context, []() -> QWidget * { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); },
        [strokes, around, language](QWidget *question) {
            // The list of files, in the view the dialog shows (details or icons).
            QWidget *list = nullptr;
            for (QAbstractItemView *view : question->findChildren<QAbstractItemView *>()) {
                if (view->isVisible() && (!list || view->width() * view->height() > list->width() * list->height()))
                    list = view;
            }
            // Once the question has drawn itself on the screen: its list is mostly its white ground.
            if (list && QTest::qWaitForWindowExposed(question)
                && QTest::qWaitFor(
                    [list] { return ZePictureCheck::mostCommonShare(mwaScreen(), mwaOnScreen(list)) > 0.5; }, 10000)) {
                const QImage screen = mwaScreen();
                *strokes = ZePictureCheck::colourShare(screen, mwaOnScreen(list), kMwaStroke, kMwaTolerance);
                *around = ZePictureCheck::colourShare(screen, mwaStrokeBand(screen, 1), kMwaStroke, kMwaTolerance);
                screen.copy(mwaOnScreen(question).adjusted(-160, -120, 160, 120))
                    .save(ZeWidgetShot::folder()
                          + QStringLiteral("/meeting_annotation_file_question_%1.png").arg(language));
            }
            static_cast<QFileDialog *>(question)->reject();
        });
    QTest::mouseClick(mwaToolBar()->findChild<QToolButton *>(QStringLiteral("bt_save")), Qt::LeftButton);
    QTRY_VERIFY(*strokes >= 0);
    QCOMPARE(*strokes, 0.0);
    QVERIFY(*around > 0.3);
    QTRY_VERIFY(mwaToolBar()->isVisible());
}

void tst_MeetingWindowAnnotation::strokesStayWhileTheClearQuestionIsOpen_data()
{
    strokesUnderTheFileQuestion_data();
}

// The question before everybody's strokes are cleared is asked over them: they stay drawn while it is
// open and after it is cancelled, and the question itself is not drawn over.
void tst_MeetingWindowAnnotation::strokesStayWhileTheClearQuestionIsOpen()
{
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto chinese =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    Annotation *overlay = _annotateTheSharedScreen();
    QVERIFY(overlay);
    QTest::mouseClick(mwaToolBar()->findChild<QToolButton *>(QStringLiteral("bt_clean")), Qt::LeftButton);
    paint_toolbar_notice *question = mwaToolBar()->clearNotice();
    QVERIFY(question);
    QVERIFY(QTest::qWaitForWindowExposed(question));
    // The question's card, from its title to its buttons (its shadow is see-through).
    const QRect asked = mwaOnScreen(question->findChild<QWidget *>(QStringLiteral("widget")))
                            .united(mwaOnScreen(question->findChild<QWidget *>(QStringLiteral("pushButton"))));
    QTRY_VERIFY(ZePictureCheck::colourShare(mwaScreen(), asked, kMwaStroke, kMwaTolerance) == 0.0);
    const QImage screen = mwaScreen();
    screen.copy(asked.adjusted(-160, -120, 160, 120))
        .save(ZeWidgetShot::folder() + QStringLiteral("/meeting_annotation_clear_question_%1.png").arg(language));
    for (int tenth = 1; tenth <= 8; ++tenth) {
        const QRect band = mwaStrokeBand(screen, tenth);
        if (!band.intersects(asked))
            QVERIFY2(ZePictureCheck::colourShare(screen, band, kMwaStroke, kMwaTolerance) > 0.3,
                     qPrintable(QStringLiteral("band %1").arg(tenth)));
    }
    QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("pushButton_2")), Qt::LeftButton);
    QTRY_VERIFY(!question->isVisible());
    QCOMPARE(overlay->lines().size(), 8);
    QTRY_VERIFY(ZePictureCheck::colourShare(mwaScreen(), mwaStrokeBand(screen, 5), kMwaStroke, kMwaTolerance) > 0.3);
}

// The saved picture is what the participants see of the share: the shared screen with the strokes,
// without the program's own windows over it (the share's frame, the share bar and its strip, any
// other window of the program).
void tst_MeetingWindowAnnotation::savedPictureHoldsTheShareOnly()
{
    QVERIFY(_annotateTheSharedScreen());
    MeetingWindow *window = _fixture.window();
    // A window of the program over the shared screen, as the floating video window is.
    QWidget own;
    own.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    own.setStyleSheet(QStringLiteral("background: #ff00ff;"));
    own.setGeometry(QGuiApplication::primaryScreen()->geometry().right() - 400, 600, 300, 200);
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    const QRect ownOnScreen = mwaOnScreen(&own);
    const QRgb ownColour = qRgb(0xff, 0x00, 0xff);
    QTRY_VERIFY(ZePictureCheck::colourShare(mwaScreen(), ownOnScreen, ownColour, kMwaTolerance) > 0.9);
    const QRect bar = mwaOnScreen(window->shareToolbar()).united(mwaOnScreen(window->shareToolbar()->infoWidget()));
    const QRect frameEdge(0, 100, 4, 600);
    QVERIFY(ZePictureCheck::colourShare(mwaScreen(), frameEdge, kMwaShareBlue, kMwaTolerance) > 0.9);

    _contentLive(false);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shared.png"));
    QObject context;
    ZeTestModal::whenVisible(
        &context, []() -> QWidget * { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); },
        [file](QWidget *question) {
            auto *dialog = static_cast<QFileDialog *>(question);
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept(); // as its save button does
        });
    QTest::mouseClick(mwaToolBar()->findChild<QToolButton *>(QStringLiteral("bt_save")), Qt::LeftButton);
    // The compositing manager, a process of its own, draws the screen without the program's
    // windows in its own time: the picture's settling time waits for it here, as a fast desktop's
    // would have it.
    QTimer *settle = window->shareFocusWidget()->annotationDelegate()->pictureTimer();
    QVERIFY(settle && settle->isActive());
    settle->stop();
    QTRY_COMPARE(ZePictureCheck::colourShare(mwaScreen(), ownOnScreen, ownColour, kMwaTolerance), 0.0);
    settle->start(0);
    QTRY_VERIFY(QFileInfo::exists(file));
    QTRY_VERIFY(mwaToolBar()->isVisible());
    const QImage picture(file);
    QVERIFY(!picture.isNull());
    picture.save(ZeWidgetShot::folder() + QStringLiteral("/meeting_annotation_saved_picture.png"));
    QCOMPARE(picture.size(), mwaScreen().size());
    QVERIFY(ZePictureCheck::colourShare(picture, mwaStrokeBand(picture, 5), kMwaStroke, kMwaTolerance) > 0.3);
    QCOMPARE(ZePictureCheck::colourShare(picture, ownOnScreen, ownColour, kMwaTolerance), 0.0);
    QCOMPARE(ZePictureCheck::colourShare(picture, frameEdge, kMwaShareBlue, kMwaTolerance), 0.0);
    QCOMPARE(ZePictureCheck::colourShare(picture, bar, kMwaShareBlue, kMwaTolerance), 0.0);
    // The program's windows are back on the screen.
    QTRY_VERIFY(ZePictureCheck::colourShare(mwaScreen(), ownOnScreen, ownColour, kMwaTolerance) > 0.9);
    QVERIFY(own.isVisible());
}

ZE_TEST_MAIN(tst_MeetingWindowAnnotation)
#include "tst_MeetingWindowAnnotation.moc"
