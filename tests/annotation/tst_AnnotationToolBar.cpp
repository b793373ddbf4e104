#include "Annotation_ToolBar.h"
#include "AnnotationAction.h"
#include "ZeTestEnglish.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"
#include "annotation_toolbar_save.h"
#include "paint_toolbar_color.h"
#include "paint_toolbar_notice.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHoverEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QResource>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

namespace {

QToolButton *tbButton(QWidget *parent, const char *name)
{
    return parent->findChild<QToolButton *>(QLatin1String(name));
}

QList<int> tbActions(const QSignalSpy &spy)
{
    QList<int> actions;
    for (const QList<QVariant> &arguments : spy)
        actions.append(arguments.at(0).value<AnnotationAction>());
    return actions;
}

void tbHover(QWidget *widget)
{
    QHoverEvent event(QEvent::HoverMove, QPointF(5, 5), QPointF(4, 4));
    QApplication::sendEvent(widget, &event);
}

// The button's normal look is its selected picture.
bool tbSelected(QWidget *bar, const char *name)
{
    return tbButton(bar, name)->styleSheet().section(QStringLiteral("QToolButton:hover"), 0, 0).contains(QStringLiteral("_selected"));
}

void tbUnlock(Annotation_ToolBar &bar)
{
    QMetaObject::invokeMethod(bar.clickTimer(), "timeout");
}

} // namespace

// The floating tool bar with its colour popup and clear question, the confirmation dialog's
// modes, and the save dialog that makes the pictures' folder.
class tst_AnnotationToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void toolClicksAndTheLock();
    void clearQuestion_data();
    void clearQuestion();
    void hidingTheBarDropsTheQuestionUnanswered();
    void popupNumbersToColours_data();
    void popupNumbersToColours();
    void popupHides();
    void resumeActionAndMouse();
    void noticeModes_data();
    void noticeModes();
    void noticeKeepsItsEdges_data();
    void noticeKeepsItsEdges();
    void saveMakesTheDatedFolder();
    void saveCancelAndConfirmWithoutAClick();
    void saveFolderThatCannotBeMade();
    void saveUnsafeMeetingNumber();
};

void tst_AnnotationToolBar::initTestCase()
{
    // The tool pictures, cursors and style sheets come from the meeting kit bundle.
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") + QStringLiteral("/bin/ZeMeetingkit.rcc")));
    qRegisterMetaType<AnnotationAction>("AnnotationAction");
    qRegisterMetaType<AnnotationColor>("AnnotationColor");
}

void tst_AnnotationToolBar::toolClicksAndTheLock()
{
    Annotation_ToolBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(bar.size(), QSize(432, 78));
    QSignalSpy actions(&bar, &Annotation_ToolBar::sigAnnotationAction);
    // The current tool again: nothing announced, yet the buttons are locked for a second.
    tbButton(&bar, "bt_pencil")->click();
    QVERIFY(actions.isEmpty());
    QVERIFY(!bar.clicksEnabled());
    tbButton(&bar, "bt_eraser")->click();
    QVERIFY(actions.isEmpty());
    tbUnlock(bar);
    tbButton(&bar, "bt_eraser")->click();
    tbButton(&bar, "bt_mouse")->click(); // within the second: ignored
    QCOMPARE(tbActions(actions), QList<int>{AnnotationActionEraser});
    QCOMPARE(bar.currentAction(), AnnotationActionEraser);
    QVERIFY(tbSelected(&bar, "bt_eraser"));
    QVERIFY(!tbSelected(&bar, "bt_pencil"));
    // The lock ends by its own timer too.
    QTRY_VERIFY(bar.clicksEnabled());
    tbButton(&bar, "bt_markPen")->click();
    QCOMPARE(tbActions(actions), (QList<int>{AnnotationActionEraser, AnnotationActionHighlighter}));
    // Save and close leave the tool as it is and are not locked.
    tbButton(&bar, "bt_save")->click();
    bar.findChild<QAbstractButton *>(QStringLiteral("bt_close"))->click();
    QCOMPARE(tbActions(actions).mid(2), (QList<int>{AnnotationActionSavePicture, AnnotationActionClose}));
    QCOMPARE(bar.currentAction(), AnnotationActionHighlighter);
}

void tst_AnnotationToolBar::clearQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("emitted");
    // With the pencil current: the overlays stop drawing (0) while the question is open.
    QTest::newRow("OK") << QStringLiteral("pushButton") << QList<int>{0, 1, 4};
    QTest::newRow("Cancel") << QStringLiteral("pushButton_2") << QList<int>{0, 1, 1};
    QTest::newRow("close") << QStringLiteral("bt_close") << QList<int>{0, 1};
}

void tst_AnnotationToolBar::clearQuestion()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, emitted);
    Annotation_ToolBar bar;
    bar.show();
    QSignalSpy actions(&bar, &Annotation_ToolBar::sigAnnotationAction);
    tbButton(&bar, "bt_clean")->click();
    paint_toolbar_notice *notice = bar.clearNotice();
    QVERIFY(notice);
    QCOMPARE(notice->mode(), int(paint_toolbar_notice::ClearAnnotation));
    QTRY_VERIFY(notice->isVisible());
    notice->findChild<QAbstractButton *>(answer)->click();
    QCOMPARE(tbActions(actions), emitted);
    QTRY_VERIFY(!bar.clearNotice()); // dropped a second later
}

void tst_AnnotationToolBar::hidingTheBarDropsTheQuestionUnanswered()
{
    Annotation_ToolBar bar;
    bar.show();
    tbButton(&bar, "bt_clean")->click();
    QPointer<paint_toolbar_notice> notice = bar.clearNotice();
    QTRY_VERIFY(notice && notice->isVisible());
    QSignalSpy actions(&bar, &Annotation_ToolBar::sigAnnotationAction);
    bar.hide();
    QVERIFY(!bar.clearNotice());
    QTRY_VERIFY(!notice);
    QVERIFY(actions.isEmpty());
}

void tst_AnnotationToolBar::popupNumbersToColours_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("colour");
    QTest::newRow("1 black") << 1 << int(AnnotationColorBlack);
    QTest::newRow("2 blue") << 2 << int(AnnotationColorBlue);
    QTest::newRow("3 red") << 3 << int(AnnotationColorRed);
    QTest::newRow("4 yellow") << 4 << int(AnnotationColorYellow);
    QTest::newRow("9 keeps blue") << 9 << int(AnnotationColorBlue);
}

void tst_AnnotationToolBar::popupNumbersToColours()
{
    QFETCH(int, number);
    QFETCH(int, colour);
    Annotation_ToolBar bar;
    bar.show();
    bar.onRecvColorFlag(2);
    tbHover(tbButton(&bar, "bt_color"));
    paint_toolbar_color *popup = bar.colorPopup();
    QVERIFY(popup);
    QSignalSpy colours(&bar, &Annotation_ToolBar::sigAnnotationColor);
    // The popup's buttons report their numbers; an unknown number re-announces the colour.
    if (number <= 4) {
        QSignalSpy numbers(popup, &paint_toolbar_color::sendColorNum);
        const char *names[] = {"", "bt_black", "bt_blue", "bt_red", "bt_yellow"};
        tbButton(popup, names[number])->click();
        QCOMPARE(numbers.size(), 1);
        QCOMPARE(numbers.first().first().toInt(), number);
    } else {
        bar.onRecvColorFlag(number);
    }
    QCOMPARE(colours.size(), 1);
    QCOMPARE(int(colours.first().first().value<AnnotationColor>()), colour);
    QCOMPARE(int(bar.currentColor()), colour);
}

void tst_AnnotationToolBar::popupHides()
{
    Annotation_ToolBar bar;
    bar.move(300, 300);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QToolButton *colourButton = tbButton(&bar, "bt_color");
    tbHover(colourButton);
    paint_toolbar_color *popup = bar.colorPopup();
    QVERIFY(popup && popup->isVisible());
    // Below the colour button, shifted left by its width.
    const QPoint global = colourButton->mapToGlobal(QPoint(0, 0));
    QCOMPARE(popup->pos(), QPoint(global.x() - colourButton->width(), global.y() + colourButton->height() + 5));
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const QString shot = ZeWidgetShot::save(&bar, QStringLiteral("annotation_toolbar"));
    QVERIFY(!shot.isEmpty());
    QVERIFY(!ZeWidgetShot::save(popup, QStringLiteral("annotation_toolbar_colour_popup")).isEmpty());
    // By ticks: two to three seconds after the last hover.
    bar.onTimerEvent();
    bar.onTimerEvent();
    QVERIFY(popup->isVisible());
    bar.onTimerEvent();
    QVERIFY(!popup->isVisible());
    // A hover again, then moving the bar hides it at once.
    tbHover(colourButton);
    QVERIFY(popup->isVisible());
    bar.move(bar.pos() + QPoint(40, 0));
    QTRY_VERIFY(!popup->isVisible());
    // A hover again, then hiding the bar takes the popup with it.
    tbHover(colourButton);
    QVERIFY(popup->isVisible());
    bar.hide();
    QVERIFY(!popup->isVisible());
}

void tst_AnnotationToolBar::resumeActionAndMouse()
{
    Annotation_ToolBar bar;
    bar.show();
    bar.onRecvColorFlag(4);
    tbButton(&bar, "bt_eraser")->click();
    QSignalSpy actions(&bar, &Annotation_ToolBar::sigAnnotationAction);
    QSignalSpy colours(&bar, &Annotation_ToolBar::sigAnnotationColor);
    bar.resumeAnnotationMouse();
    QCOMPARE(tbActions(actions), QList<int>{AnnotationActionMouse});
    // Only the mouse looks selected afterwards.
    const char *tools[] = {"bt_mouse", "bt_pencil", "bt_markPen", "bt_eraser"};
    for (const char *tool : tools)
        QCOMPARE(tbSelected(&bar, tool), tool == tools[0]);
    bar.resumeAnnotationAction();
    QCOMPARE(tbActions(actions), (QList<int>{AnnotationActionMouse, AnnotationActionPencil}));
    QCOMPARE(colours.size(), 1);
    QCOMPARE(int(colours.first().first().value<AnnotationColor>()), int(AnnotationColorRed));
    AnnotationAction action = AnnotationActionMouse;
    AnnotationColor colour = AnnotationColorBlue;
    bar.updateActionColor(action, colour);
    QCOMPARE(int(action), int(AnnotationActionPencil));
    QCOMPARE(int(colour), int(AnnotationColorRed));
}

void tst_AnnotationToolBar::noticeModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("shot");
    QTest::newRow("close whiteboard") << 1 << true << QStringLiteral("closeWhiteboard") << QStringLiteral("annotation_notice_close_whiteboard");
    QTest::newRow("close whiteboard, not allowed") << 1 << false << QString() << QStringLiteral("annotation_notice_close_whiteboard_denied");
    QTest::newRow("clear whiteboard") << 2 << true << QStringLiteral("clearDraw") << QStringLiteral("annotation_notice_clear_whiteboard");
    QTest::newRow("clear annotation") << 3 << true << QStringLiteral("clearAnnotation") << QStringLiteral("annotation_notice_clear_annotation");
}

void tst_AnnotationToolBar::noticeModes()
{
    QFETCH(int, mode);
    QFETCH(bool, allowed);
    QFETCH(QString, signal);
    QFETCH(QString, shot);
    paint_toolbar_notice notice(mode);
    notice.setWhiteboardEnabled(allowed);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QVERIFY(!ZeWidgetShot::save(&notice, shot).isEmpty());
    // The close button sits at the right end of the title row, and the answers keep a margin
    // above the bottom edge, as in a dialog of the program.
    auto *close = notice.findChild<QWidget *>(QStringLiteral("bt_close"));
    const QRect closeRect(close->mapTo(&notice, QPoint(0, 0)), close->size());
    // (its icon is drawn in its middle)
    QVERIFY2(notice.width() - closeRect.center().x() <= 24, qPrintable(QString::number(closeRect.center().x())));
    auto *ok = notice.findChild<QWidget *>(QStringLiteral("pushButton"));
    const int okBottom = ok->mapTo(&notice, QPoint(0, ok->height())).y();
    QVERIFY2(notice.height() - okBottom >= 12, qPrintable(QStringLiteral("%1 of %2").arg(okBottom).arg(notice.height())));
    QSignalSpy closeSpy(&notice, &paint_toolbar_notice::closeWhiteboard);
    QSignalSpy clearSpy(&notice, &paint_toolbar_notice::clearDraw);
    QSignalSpy annotationSpy(&notice, &paint_toolbar_notice::clearAnnotation);
    QSignalSpy closedSpy(&notice, &paint_toolbar_notice::sigClosed);
    // Without the right to close, only OK is offered and it answers nothing.
    QCOMPARE(notice.findChild<QPushButton *>(QStringLiteral("pushButton_2"))->isVisible(), allowed);
    notice.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    QCOMPARE(closeSpy.size(), signal == QLatin1String("closeWhiteboard") ? 1 : 0);
    QCOMPARE(clearSpy.size(), signal == QLatin1String("clearDraw") ? 1 : 0);
    QCOMPARE(annotationSpy.size(), signal == QLatin1String("clearAnnotation") ? 1 : 0);
    if (!annotationSpy.isEmpty())
        QCOMPARE(annotationSpy.first().first().toBool(), true);
    QVERIFY(!notice.isVisible());
}

// Each question is named by its heading; its close button stays at the title bar's right end and
// its question as far from the right edge as from the left, in Chinese and in English, whose
// questions widen the dialog.
void tst_AnnotationToolBar::noticeKeepsItsEdges_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("english");
    for (const bool english : {false, true}) {
        const char *language = english ? "English" : "Chinese";
        QTest::addRow("close whiteboard, %s", language) << 1 << english;
        QTest::addRow("clear whiteboard, %s", language) << 2 << english;
        QTest::addRow("clear annotation, %s", language) << 3 << english;
    }
}

void tst_AnnotationToolBar::noticeKeepsItsEdges()
{
    QFETCH(int, mode);
    QFETCH(bool, english);
    const ZeTestEnglish inEnglish(english);
    QVERIFY(inEnglish.ready());
    paint_toolbar_notice notice(mode);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    auto *heading = notice.findChild<QLabel *>(QStringLiteral("label"));
    auto *question = notice.findChild<QLabel *>(QStringLiteral("label_2"));
    auto *close = notice.findChild<QAbstractButton *>(QStringLiteral("bt_close"));
    QCOMPARE(notice.windowTitle(), heading->text());
    const QRect closeAt(close->mapTo(&notice, QPoint()), close->size());
    QCOMPARE(closeAt.size(), QSize(24, 24));
    QVERIFY2(notice.width() - 1 - closeAt.right() <= 8, qPrintable(QString::number(notice.width() - closeAt.right())));
    // The question's widest line ends at least its indent before the label's right edge.
    QTextDocument layout;
    layout.setDefaultFont(question->font());
    layout.setPlainText(question->text());
    layout.setTextWidth(question->contentsRect().width() - question->indent());
    QVERIFY2(layout.idealWidth() + question->indent() * 2 <= question->width(),
             qPrintable(QStringLiteral("%1 + 2 x %2 > %3").arg(layout.idealWidth()).arg(question->indent()).arg(question->width())));
    QVERIFY(!ZeWidgetShot::save(&notice, QStringLiteral("annotation_notice_%1_%2").arg(mode).arg(english ? "en" : "zh"))
                 .isEmpty());
}

void tst_AnnotationToolBar::saveMakesTheDatedFolder()
{
    QTemporaryDir root;
    annotation_toolbar_save dialog;
    dialog.setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 8)); });
    QString number = QStringLiteral("123456");
    dialog.setFileFolderName(number);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!ZeWidgetShot::save(&dialog, QStringLiteral("annotation_save_dialog")).isEmpty());
    QSignalSpy announced(&dialog, &annotation_toolbar_save::saveFileFolderPath);
    const QString expected = root.path() + QStringLiteral("//123456_标注图片_20240305090708");
    dialog.chooseFolder(root.path());
    dialog.findChild<QPushButton *>(QStringLiteral("right"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toString(), expected);
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("123456_标注图片_20240305090708"))).isDir());
    // The same folder again in the same second: the folder exists and the same path is announced.
    dialog.chooseFolder(root.path());
    dialog.findChild<QPushButton *>(QStringLiteral("right"))->click();
    QCOMPARE(announced.at(1).first().toString(), expected);
    QCOMPARE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

void tst_AnnotationToolBar::saveCancelAndConfirmWithoutAClick()
{
    QTemporaryDir root;
    annotation_toolbar_save dialog;
    dialog.setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 8)); });
    QString number = QStringLiteral("77");
    dialog.setFileFolderName(number);
    QSignalSpy announced(&dialog, &annotation_toolbar_save::saveFileFolderPath);
    // Before any folder: confirming announces nothing to save into.
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("right"))->click();
    QCOMPARE(announced.takeFirst().first().toString(), QString());
    dialog.chooseFolder(root.path());
    dialog.findChild<QPushButton *>(QStringLiteral("right"))->click();
    const QString made = announced.takeFirst().first().toString();
    QVERIFY(made.endsWith(QStringLiteral("//77_标注图片_20240305090708")));
    // Confirming without a new click reuses the folder made last time.
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("right"))->click();
    QCOMPARE(announced.takeFirst().first().toString(), made);
    // Both cancels announce an empty path and make nothing.
    dialog.chooseFolder(root.path());
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    QCOMPARE(announced.takeFirst().first().toString(), QString());
    dialog.show();
    dialog.findChild<QToolButton *>(QStringLiteral("title_cancel"))->click();
    QCOMPARE(announced.takeFirst().first().toString(), QString());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

void tst_AnnotationToolBar::saveFolderThatCannotBeMade()
{
    // A plain file where the folder should go: nothing can be made under it.
    QTemporaryDir root;
    const QString blocker = root.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    annotation_toolbar_save dialog;
    QString number = QStringLiteral("5");
    dialog.setFileFolderName(number);
    QSignalSpy announced(&dialog, &annotation_toolbar_save::saveFileFolderPath);
    dialog.chooseFolder(blocker);
    dialog.findChild<QPushButton *>(QStringLiteral("right"))->click();
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toString(), QString());
    // Nor is the failed folder reused by a later confirmation.
    dialog.findChild<QPushButton *>(QStringLiteral("right"))->click();
    QCOMPARE(announced.at(1).first().toString(), QString());
}

void tst_AnnotationToolBar::saveUnsafeMeetingNumber()
{
    QTemporaryDir root;
    annotation_toolbar_save dialog;
    dialog.setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 8)); });
    QString number = QStringLiteral("../../x");
    dialog.setFileFolderName(number);
    QSignalSpy announced(&dialog, &annotation_toolbar_save::saveFileFolderPath);
    dialog.chooseFolder(root.path());
    dialog.findChild<QPushButton *>(QStringLiteral("right"))->click();
    const QString made = announced.first().first().toString();
    // The folder stays inside the chosen one, with no way up in its name.
    const QFileInfo info(made);
    QVERIFY(info.isDir());
    QCOMPARE(QDir(info.absolutePath()).canonicalPath(), QDir(root.path()).canonicalPath());
    QVERIFY(!info.fileName().contains(QLatin1Char('/')));
    QVERIFY(!info.fileName().startsWith(QLatin1Char('.')));
}

ZE_TEST_MAIN(tst_AnnotationToolBar)
#include "tst_AnnotationToolBar.moc"
