#include "Annotation.h"
#include "AnnotationHandler.h"
#include "Annotation_ToolBar.h"
#include "MeetingSettings.h"
#include "MeetingShareFixture.h"
#include "MeetingWindow.h"
#include "ShareItemFocusWidget.h"
#include "ShareToolbar.h"
#include "ShareToolbarButton.h"
#include "VideoCell.h"
#include "ZeMeetingDataProvider.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "ZeWidgetShot.h"
#include "annotationdelegate.h"
#include "annotation_toolbar_save.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace OrvaSDK;

namespace {


Annotation_ToolBar *mwaToolBar()
{
    return AnnotationHandler::getInstance()->getAnnotattationToolbarPtr();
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

private:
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

void tst_MeetingWindowAnnotation::sharerSaveAsksOneQuestion()
{
    QFETCH(bool, liveAtStart);
    QFETCH(bool, liveAtSave);
    QVERIFY(_fixture.join());
    MeetingWindow *window = _fixture.window();
    const auto contentLive = [this, window](bool live) {
        _fixture.session.standin.inject([live](IOrvaSDKCallbacks *cb) {
            ZeConfProperty property;
            property.enableContentLive = live;
            cb->onConfPropertyChanged(property);
        });
        QTRY_COMPARE(bool(_fixture.session.data()->annotationInfo()->flag), live);
        Q_UNUSED(window)
    };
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

ZE_TEST_MAIN(tst_MeetingWindowAnnotation)
#include "tst_MeetingWindowAnnotation.moc"
