#include "DtmfDialog.h"
#include "HandupDialog.h"
#include "MeetingTipsView.h"
#include "WaitingRoomBubbleView.h"
#include "ZeApplicationObserver.h"
#include "ZeMeetingBubbleView.h"
#include "recordFinishNotice.h"

#include "ZeTestMain.h"
#include "ZeTextFit.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QResource>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// The keypad, the title-bar tip, the two bottom-bar bubbles, the recording notice and the
// raise-hand notice: what each shows, where its arrow lands, how it hides itself and what its
// buttons report.
class tst_MenuViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keypadReportsEveryKey();
    void keypadElidesAtTheLeft();
    void keypadDialsTypedKeys_data();
    void keypadDialsTypedKeys();
    void arrowPlacement_data();
    void arrowPlacement();
    void tipFitsItsText_data();
    void tipFitsItsText();
    void waitingRoomBubbleButtons_data();
    void waitingRoomBubbleButtons();
    void waitingRoomBubbleFitsItsTip_data();
    void waitingRoomBubbleFitsItsTip();
    void meetingBubbleHighlightsTheCount();
    void meetingBubbleHoldsItsTexts_data();
    void meetingBubbleHoldsItsTexts();
    void meetingBubbleHidesItself();
    void meetingBubbleRemembersDoNotRemind();
    void recordNoticeHidesAfterItsTime();
    void raiseHandNoticeEndsItsRun();
};

void tst_MenuViews::initTestCase()
{
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") + QStringLiteral("/bin/ZeMeetingkit.rcc")));
}

void tst_MenuViews::keypadReportsEveryKey()
{
    DtmfDialog keypad;
    QSignalSpy keys(&keypad, &DtmfDialog::sigDtmfDialogKeyChanged);
    keypad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keypad));
    const QStringList names = {"bt_key1", "bt_key2", "bt_key3", "bt_key4", "bt_key5", "bt_key6",
                               "bt_key7", "bt_key8", "bt_key9", "bt_keystar", "bt_key0", "bt_keypound"};
    for (const QString &name : names) {
        keypad.findChild<QPushButton *>(name)->click();
        // The first keys fit the line.
        if (name == QLatin1String("bt_key3"))
            QCOMPARE(keypad.shownText(), QStringLiteral("123"));
    }
    QStringList reported;
    for (const QList<QVariant> &key : keys)
        reported << key.first().toString();
    QCOMPARE(reported.join(QString()), QStringLiteral("123456789*0#"));
    QVERIFY(keypad.shownText().endsWith(QStringLiteral("*0#")));
    ZeWidgetShot::save(&keypad, QStringLiteral("DtmfDialog"));

    // Reopening starts with an empty line; closing only hides.
    keypad.findChild<QPushButton *>(QStringLiteral("bt_close"))->click();
    QVERIFY(keypad.isHidden());
    keypad.reset();
    QVERIFY(keypad.shownText().isEmpty());
}

void tst_MenuViews::keypadElidesAtTheLeft()
{
    DtmfDialog keypad;
    keypad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keypad));
    QSignalSpy keys(&keypad, &DtmfDialog::sigDtmfDialogKeyChanged);
    for (int i = 0; i < 60; ++i)
        keypad.appendKey(QString::number(i % 10));
    // Every key is reported, however little of the line shows.
    QCOMPARE(keys.size(), 60);
    const QString shown = keypad.shownText();
    QVERIFY2(shown.startsWith(QChar(0x2026)), qPrintable(shown));
    // The newest key is the last one shown.
    QVERIFY(shown.endsWith(QLatin1Char('9')));
    QFont font;
    font.setPointSize(30);
    QVERIFY(QFontMetrics(font).horizontalAdvance(shown) <= keypad.valueLabel()->width());
    ZeWidgetShot::save(&keypad, QStringLiteral("DtmfDialog_elided"));
}

// Keys typed into the keypad's window dial as clicks on its keys do: the digits, "*" and "#" of the
// main keys and of the number pad, also while a key button has the focus; a key held down dials
// once; other keys and shortcuts dial nothing.
void tst_MenuViews::keypadDialsTypedKeys_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<QString>("focus"); // a key button that has the focus, or none
    QTest::addColumn<QString>("dialled");
    const QList<int> all{Qt::Key_1,        Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7,
                         Qt::Key_8,        Qt::Key_9, Qt::Key_0, Qt::Key_Asterisk, Qt::Key_NumberSign};
    QTest::newRow("main keys") << all << Qt::KeyboardModifiers() << false << QString() << "1234567890*#";
    QTest::newRow("number pad") << all << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << QString()
                                << "1234567890*#";
    QTest::newRow("a key button has the focus")
        << QList<int>{Qt::Key_9, Qt::Key_NumberSign} << Qt::KeyboardModifiers() << false << "bt_key5" << "9#";
    QTest::newRow("held down") << QList<int>{Qt::Key_7} << Qt::KeyboardModifiers() << true << QString() << "";
    QTest::newRow("letters and blanks")
        << QList<int>{Qt::Key_A, Qt::Key_Space, Qt::Key_Plus} << Qt::KeyboardModifiers() << false << QString() << "";
    QTest::newRow("a shortcut") << QList<int>{Qt::Key_1} << Qt::KeyboardModifiers(Qt::ControlModifier) << false
                                << QString() << "";
}

void tst_MenuViews::keypadDialsTypedKeys()
{
    QFETCH(QList<int>, codes);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, repeat);
    QFETCH(QString, focus);
    QFETCH(QString, dialled);
    DtmfDialog keypad;
    keypad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keypad));
    QWidget *target = &keypad;
    if (!focus.isEmpty()) {
        target = keypad.findChild<QPushButton *>(focus);
        target->setFocusPolicy(Qt::StrongFocus);
        target->setFocus();
    }
    QSignalSpy keys(&keypad, &DtmfDialog::sigDtmfDialogKeyChanged);
    for (int code : codes) {
        const QString text = code == Qt::Key_Asterisk     ? QStringLiteral("*")
                             : code == Qt::Key_NumberSign ? QStringLiteral("#")
                             : code >= Qt::Key_0 && code <= Qt::Key_9 ? QString(QChar(code))
                                                                      : QString();
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text, repeat);
        QApplication::sendEvent(target, &press);
    }
    QStringList reported;
    for (const QList<QVariant> &key : keys)
        reported << key.first().toString();
    QCOMPARE(reported.join(QString()), dialled);
    if (dialled.isEmpty())
        QVERIFY(keypad.shownText().isEmpty());
    else
        QVERIFY(keypad.shownText().endsWith(dialled.right(3)));
}

void tst_MenuViews::arrowPlacement_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("left");
    QTest::newRow("tip at 100") << "tip" << 100.0 << 82.0;
    QTest::newRow("tip at 0") << "tip" << 0.0 << -18.0;
    QTest::newRow("waiting room at 100") << "waiting" << 100.0 << 77.5;
    QTest::newRow("waiting room at 22.5") << "waiting" << 22.5 << 0.0;
    QTest::newRow("meeting bubble at 100") << "bubble" << 100.0 << 77.5;
    QTest::newRow("meeting bubble at 10.5") << "bubble" << 10.5 << -12.0;
}

void tst_MenuViews::arrowPlacement()
{
    QFETCH(QString, view);
    QFETCH(double, x);
    QFETCH(double, left);
    QWidget parent;
    parent.resize(400, 300);
    auto *anchor = new QWidget(&parent);
    // The anchor's centre at x.
    anchor->setGeometry(int(x) - 10, 0, 20, 20);
    const double centre = anchor->x() + anchor->width() / 2.0;
    if (view == QLatin1String("tip")) {
        MeetingTipsView tip;
        QCOMPARE(double(tip.translateX(float(x))), left);
        QCOMPARE(double(tip.getXDependingOnArrow(anchor)), double(tip.translateX(float(centre))));
    } else if (view == QLatin1String("waiting")) {
        WaitingRoomBubbleView bubble;
        QCOMPARE(double(bubble.translateX(float(x))), left);
        QCOMPARE(double(bubble.getXDependingOnArrow(anchor)), double(bubble.translateX(float(centre))));
    } else {
        ZeMeetingBubbleView bubble;
        QCOMPARE(bubble.translateX(x), left);
        QCOMPARE(bubble.getXDependingOnArrow(anchor), bubble.translateX(centre));
    }
}

void tst_MenuViews::tipFitsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("network") << QStringLiteral("网络连接正常");
    QTest::newRow("encryption") << QStringLiteral("已经使用 AES-256 加密");
}

void tst_MenuViews::tipFitsItsText()
{
    QFETCH(QString, text);
    QWidget window;
    window.resize(500, 200);
    auto *tip = new MeetingTipsView(&window);
    tip->setTips(text);
    tip->adjustSize();
    tip->move(20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(tip->tips(), text);
    auto *label = tip->findChild<QLabel *>();
    QVERIFY(label);
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    QVERIFY(tip->rect().contains(label->mapTo(tip, label->rect().bottomRight())));
    ZeWidgetShot::save(tip, QStringLiteral("MeetingTipsView_") + QString::fromLatin1(QTest::currentDataTag()));
}

void tst_MenuViews::waitingRoomBubbleButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("signal"); // 0 never prompt, 1 check, 2 close
    QTest::newRow("do not remind") << "btn_never_prompt" << 0;
    QTest::newRow("view") << "btn_view" << 1;
    QTest::newRow("close") << "wrb_btn_close" << 2;
}

void tst_MenuViews::waitingRoomBubbleButtons()
{
    QFETCH(QString, button);
    QFETCH(int, signal);
    // The program's font, whose Chinese fallback makes "查看等候室" wider than the form's button.
    const QFont before = QApplication::font();
    QFont programFont;
    programFont.setFamily(QStringLiteral("Noto Sans"));
    QApplication::setFont(programFont);
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    QWidget window;
    window.resize(700, 400);
    auto *bubble = new WaitingRoomBubbleView(&window);
    QSignalSpy never(bubble, &WaitingRoomBubbleView::sigNeverPromptBtnClicked);
    QSignalSpy check(bubble, &WaitingRoomBubbleView::sigCheckBtnClicked);
    QSignalSpy close(bubble, &WaitingRoomBubbleView::sigCloseBtnClicked);
    bubble->setupUI(5, QStringLiteral("人正在等候室"));
    bubble->move(40, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bubble->countText(), QStringLiteral("5"));
    QCOMPARE(bubble->tipsText(), QStringLiteral("人正在等候室"));
    // The bubble keeps its size; each button lies wholly inside it and shows its whole text.
    QCOMPARE(bubble->size(), QSize(160, 76));
    for (const char *name : {"btn_never_prompt", "btn_view"}) {
        auto *shown = bubble->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(bubble->rect().contains(QRect(shown->mapTo(bubble, QPoint(0, 0)), shown->size())), name);
        QVERIFY2(shown->width() >= shown->fontMetrics().horizontalAdvance(shown->text()), name);
        QVERIFY2(shown->toolTip().isEmpty(), name);
    }
    if (signal == 0)
        ZeWidgetShot::save(bubble, QStringLiteral("WaitingRoomBubbleView"));
    bubble->findChild<QPushButton *>(button)->click();
    QVERIFY(bubble->isHidden());
    QCOMPARE(never.size(), signal == 0 ? 1 : 0);
    QCOMPARE(check.size(), signal == 1 ? 1 : 0);
    QCOMPARE(close.size(), signal == 2 ? 1 : 0);
}

void tst_MenuViews::waitingRoomBubbleFitsItsTip_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tips");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("formSize"); // the form's 160 x 76 hold the texts
    QTest::newRow("zh") << QStringLiteral("zh_CN") << QStringLiteral("人正在等候室") << 12 << true;
    // Three digits need a few pixels more than the form's width leaves, at the rows' least margins.
    QTest::newRow("zh 128") << QStringLiteral("zh_CN") << QStringLiteral("人正在等候室") << 128 << false;
    QTest::newRow("zh 1000") << QStringLiteral("zh_CN") << QStringLiteral("人正在等候室") << 1000 << false;
    QTest::newRow("en") << QStringLiteral("en_US") << QStringLiteral(" entered the waiting room") << 12 << false;
    QTest::newRow("en 1000") << QStringLiteral("en_US") << QStringLiteral(" entered the waiting room") << 1000
                             << false;
}

void tst_MenuViews::waitingRoomBubbleFitsItsTip()
{
    QFETCH(QString, language);
    QFETCH(QString, tips);
    QFETCH(int, count);
    QFETCH(bool, formSize);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto restore = qScopeGuard(
        [] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    QWidget window;
    window.resize(400, 200);
    auto *bubble = new WaitingRoomBubbleView(&window);
    bubble->setupUI(count, tips);
    bubble->move(40, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bubble->tipsText(), tips);
    auto *label = bubble->findChild<QLabel *>(QStringLiteral("lb_tips"));
    auto *close = bubble->findChild<QWidget *>(QStringLiteral("wrb_btn_close"));
    QVERIFY(label && close);
    const QList<QWidget *> texts{bubble->findChild<QLabel *>(QStringLiteral("lb_num")), label,
                                 bubble->findChild<QPushButton *>(QStringLiteral("btn_never_prompt")),
                                 bubble->findChild<QPushButton *>(QStringLiteral("btn_view"))};
    // What is wrong with the bubble's texts as it is laid out now; empty when nothing is.
    const auto fault = [&]() -> QString {
        bubble->layout()->activate();
        for (QWidget *shown : texts) {
            if (!shown)
                return QStringLiteral("a text is missing");
            if (!bubble->rect().contains(QRect(shown->mapTo(bubble, QPoint(0, 0)), shown->size())))
                return shown->objectName() + QStringLiteral(" leaves the bubble");
            const ZeTextFit::Measure measure = ZeTextFit::measure(shown);
            if (!measure.measured || measure.slack() < 0 || measure.cut() || measure.text.contains(QChar(0x2026)))
                return QStringLiteral("%1 \"%2\" needs %3 px in %4")
                    .arg(shown->objectName(), measure.text)
                    .arg(measure.needed.width())
                    .arg(measure.room.width());
        }
        if (label->geometry().right() >= close->geometry().left())
            return QStringLiteral("the tip runs into the close button");
        if (!bubble->rect().contains(close->mapTo(bubble, close->rect().bottomRight())))
            return QStringLiteral("the close button leaves the bubble");
        return QString();
    };
    // Every text shows whole, never shortened and not a pixel short: the bubble keeps the form's
    // size where they fit it, whatever the language, and grows to the right (its pointer stays
    // where it points) by what they lack where they need more.
    QCOMPARE(bubble->height(), 76);
    if (formSize)
        QCOMPARE(bubble->width(), 160);
    else
        QVERIFY(bubble->width() > 160);
    QCOMPARE(label->text(), tips);
    const QString found = fault();
    QVERIFY2(found.isEmpty(), qPrintable(found));
    for (QWidget *shown : texts) {
        QVERIFY2(shown->toolTip().isEmpty(), qPrintable(shown->objectName()));
        if (language == QLatin1String("en_US"))
            QVERIFY2(!ZeTextFit::measure(shown).text.contains(QChar(0x67e5))
                         && !ZeTextFit::measure(shown).text.contains(QChar(0x4e0d)),
                     qPrintable(shown->objectName()));
    }
    ZeWidgetShot::save(bubble, QStringLiteral("WaitingRoomBubbleView_tip_") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    if (!formSize) {
        // Grown by no more than the texts need: a pixel narrower, one of them would not fit.
        const int grown = bubble->width();
        bubble->setFixedWidth(grown - 1);
        bubble->layout()->activate();
        const QFontMetrics metrics = label->fontMetrics();
        const QRect ink = metrics.tightBoundingRect(tips);
        const int tipsWidth = qMax(metrics.horizontalAdvance(tips), ink.right() + 1) - qMin(0, ink.left());
        QVERIFY2(label->width() < tipsWidth || !fault().isEmpty(), qPrintable(QString::number(grown)));
    }
}

void tst_MenuViews::meetingBubbleHighlightsTheCount()
{
    QWidget window;
    window.resize(700, 400);
    auto *bubble = new ZeMeetingBubbleView(&window);
    bubble->setupUi(3, QStringLiteral("有%1人发起了内容共享"), QStringLiteral("查看"));
    bubble->move(40, 200);
    window.show();
    bubble->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(bubble->tipsText().contains(QLatin1Char('3')), qPrintable(bubble->tipsText()));
    QVERIFY(!bubble->tipsText().contains(QStringLiteral("%1")));
    QCOMPARE(bubble->buttonText(), QStringLiteral("查看"));
    ZeWidgetShot::save(bubble, QStringLiteral("ZeMeetingBubbleView"));
}

void tst_MenuViews::meetingBubbleHoldsItsTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("formWidth"); // the form's 200 pixels hold the buttons' row
    QTest::newRow("zh") << QStringLiteral("zh_CN") << true;
    QTest::newRow("en") << QStringLiteral("en_US") << true; // "Never prompt" and "View" fit it too
}

void tst_MenuViews::meetingBubbleHoldsItsTexts()
{
    QFETCH(QString, language);
    QFETCH(bool, formWidth);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto restore =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    QWidget window;
    window.resize(700, 400);
    // As the meeting window fills its content-on-hold bubble.
    auto *bubble = new ZeMeetingBubbleView(&window);
    bubble->setupUi(12, QCoreApplication::translate("MeetingWindow", "有%1人发起了内容共享"),
                    QCoreApplication::translate("MeetingWindow", "查看"));
    const QSize placed = bubble->size();
    bubble->move(40, 120);
    window.show();
    bubble->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Its size is decided before it shows, where its owner places it by its height, and holds.
    QCOMPARE(bubble->size(), placed);
    QVERIFY(bubble->width() >= 200 && bubble->height() >= 80);
    QCOMPARE(bubble->width() == 200, formWidth);
    for (const char *name : {"lb_tips", "btn_never_prompt", "btn_view"}) {
        auto *shown = bubble->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(shown && bubble->rect().contains(QRect(shown->mapTo(bubble, QPoint(0, 0)), shown->size())), name);
        const ZeTextFit::Measure measure = ZeTextFit::measure(shown);
        QVERIFY2(measure.measured && !measure.cut(),
                 qPrintable(QLatin1String(name) + QStringLiteral(": ") + measure.text));
    }
    ZeWidgetShot::save(bubble, QStringLiteral("ZeMeetingBubbleView_") + QLatin1String(QTest::currentDataTag()));
}

void tst_MenuViews::meetingBubbleHidesItself()
{
    QWidget window;
    auto *bubble = new ZeMeetingBubbleView(&window);
    bubble->setAutoHiddenTimeout(20000);
    window.show();
    bubble->show();
    QVERIFY(bubble->hideTimer()->isActive());
    QCOMPARE(bubble->hideTimer()->interval(), 20000);
    bubble->hideTimer()->stop();
    QMetaObject::invokeMethod(bubble->hideTimer(), "timeout");
    QVERIFY(bubble->isHidden());
    // Without a time it stays.
    bubble->setAutoHiddenTimeout(0);
    bubble->show();
    QVERIFY(!bubble->hideTimer()->isActive());
    bubble->hide();
    QVERIFY(!bubble->hideTimer()->isActive());
}

void tst_MenuViews::meetingBubbleRemembersDoNotRemind()
{
    QWidget window;
    auto *bubble = new ZeMeetingBubbleView(&window);
    QSignalSpy check(bubble, &ZeMeetingBubbleView::sigCheckBtnClicked);
    window.show();
    bubble->show();
    QVERIFY(!bubble->isPromptVisible());
    bubble->findChild<QPushButton *>(QStringLiteral("btn_view"))->click();
    QCOMPARE(check.size(), 1);
    QVERIFY(bubble->isHidden());
    bubble->show();
    bubble->findChild<QPushButton *>(QStringLiteral("btn_never_prompt"))->click();
    QVERIFY(bubble->isPromptVisible());
    bubble->reset();
    QVERIFY(bubble->isPromptVisible());
}

void tst_MenuViews::recordNoticeHidesAfterItsTime()
{
    recordFinishNotice notice;
    notice.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    notice.setAttribute(Qt::WA_TranslucentBackground);
    const QString text = QStringLiteral("录制完成，录制视频已保存到云会议室管理员的文件夹中");
    notice.setDescription(text);
    notice.adjustSize();
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QCOMPARE(notice.description(), text);
    auto *label = notice.findChild<QLabel *>();
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    ZeWidgetShot::save(&notice, QStringLiteral("recordFinishNotice"));
    QVERIFY(notice.hideTimer()->isActive());
    QCOMPARE(notice.hideTimer()->interval(), 3000);
    QMetaObject::invokeMethod(notice.hideTimer(), "timeout");
    QVERIFY(notice.isHidden());
}

void tst_MenuViews::raiseHandNoticeEndsItsRun()
{
    HandupDialog dialog;
    bool shot = false;
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(dialog.isVisible());
        shot = !ZeWidgetShot::save(&dialog, QStringLiteral("HandupDialog")).isEmpty();
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        dialog.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    });
    dialog.exec();
    QVERIFY(shot);
    QVERIFY(dialog.isHidden());
}

ZE_TEST_MAIN(tst_MenuViews)
#include "tst_MenuViews.moc"
