#include "QuickApplication.h"
#include "ZEQUICKEVENT.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"
#include "ZeWidgetHooks.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>

namespace {

// Receives the dialog's named event the way a subscriber of the event library would.
class ClickListener : public QObject
{
    Q_OBJECT
public:
    QList<int> signs;
public Q_SLOTS:
    void on_sigZeDialogClickedButton(int sign) { signs.append(sign); }
};

QList<ZeDialogButton *> buttonsOf(const ZeDialog &dialog)
{
    return dialog.findChildren<ZeDialogButton *>();
}

ZeDialogButton *buttonWithSign(const ZeDialog &dialog, int sign)
{
    for (ZeDialogButton *button : buttonsOf(dialog)) {
        if (button->sign() == sign)
            return button;
    }
    return nullptr;
}

template <typename T> T *child(const ZeDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// Checks the label's text as a reader sees it, without asking the wrapper: it has more than one
// line, every line's visible text fits the label's width, and joining the lines (without the blank the wrapper
// puts before a continued line) gives back the original text, every word kept.
bool isWrappedFor(const QLabel *label, const QString &original, QString *why)
{
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    if (lines.size() < 2) {
        *why = QStringLiteral("not wrapped: %1").arg(label->text());
        return false;
    }
    QString joined;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int width = label->fontMetrics().horizontalAdvance(line);
        if (width > label->width()) {
            *why = QStringLiteral("line %1 is %2 px wide in %3 px: %4").arg(i).arg(width).arg(label->width()).arg(line);
            return false;
        }
        // A line neither starts nor ends with the space it was broken at.
        if (line.startsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char(' '))) {
            *why = QStringLiteral("line %1 has a space at an end: \"%2\"").arg(i).arg(line);
            return false;
        }
        if (i > 0 && original.mid(joined.size()).startsWith(QLatin1Char(' ')))
            joined += QLatin1Char(' ');
        joined += line;
    }
    if (joined != original) {
        *why = QStringLiteral("text changed: %1").arg(joined);
        return false;
    }
    return true;
}

#define VERIFY_WRAPPED(label, original)                                                                                \
    do {                                                                                                               \
        QString why;                                                                                                   \
        QVERIFY2(isWrappedFor(label, original, &why), qPrintable(why));                                                \
    } while (false)

const QString kLongText =
    QStringLiteral("会议即将结束，请确认是否需要继续录制当前会议的内容，录制文件将保存到本地文件夹中，"
                   "稍后可以在设置页面中查看和管理所有已经保存的录制文件以及相关的记录");

} // namespace

// The standard message dialog: signs in adding order, the three ways a click is reported, the
// close button, countdown buttons, the content and bottom layouts, check boxes and language changes.
class tst_ZeDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickReportsTheSignThreeWays();
    void modalRunReturnsTheClickedSign();
    void closeButtonIsNotAButton();
    void countdownCountsDownThenClicks();
    void plainMessageHasNoCloseButtonAndWrapsAtShow();
    void emptyTextsHideTheirLines_data();
    void emptyTextsHideTheirLines();
    void messageIsWrappedToTheLabel();
    void titleLineOnlyWhenAsked();
    void checkBoxesReportTheirType();
    void progressBottomTakesNoButtons();
    void languageChangeKeepsTheCallersTexts();
    void windowNamedByWhatItShowsOnTop_data();
    void windowNamedByWhatItShowsOnTop();
    void conflictQuestionFillsItsLines();
    void platformAdjustments_data();
    void platformAdjustments();
};

void tst_ZeDialog::clickReportsTheSignThreeWays()
{
    ClickListener listener;
    QuickApplication::subscibeEvent(&listener, ZEQUICKEVENT::sigZeDialogClickedButton.toLocal8Bit());
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    dialog.setSubTitle(QStringLiteral("确定要退出登录吗？"));
    dialog.setMessage(QStringLiteral("退出后将无法收到会议邀请"));
    dialog.addButton(QStringLiteral("取消"), ZeDialogButton::Secondary);
    dialog.addButton(QStringLiteral("确定"), ZeDialogButton::Primary);
    QSignalSpy clicked(&dialog, &ZeDialog::clickedButton);
    QSignalSpy closed(&dialog, &ZeDialog::sigCloseAction);
    dialog.showCenter(nullptr, false);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ZeWidgetShot::save(&dialog, QStringLiteral("ZeDialog_message"));

    ZeDialogButton *cancel = buttonWithSign(dialog, 0);
    ZeDialogButton *confirm = buttonWithSign(dialog, 1);
    QVERIFY(cancel && confirm);
    QCOMPARE(cancel->text(), QStringLiteral("取消"));
    QCOMPARE(cancel->size(), QSize(80, 32));
    // Added buttons sit at the right end of the row, in order.
    QVERIFY(cancel->x() < confirm->x());
    QVERIFY(confirm->geometry().right() > dialog.width() - 40);

    QTest::mouseClick(confirm, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(dialog.result(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(closed.count(), 0);
    QTRY_COMPARE(listener.signs, QList<int>{1});
    QuickApplication::UnsubscribeEvent(&listener);
}

void tst_ZeDialog::modalRunReturnsTheClickedSign()
{
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    dialog.setMessage(QStringLiteral("是否结束会议？"));
    dialog.addButton(QStringLiteral("取消"), ZeDialogButton::Secondary);
    dialog.addButton(QStringLiteral("结束会议"), ZeDialogButton::Danger, 0, 96);
    QCOMPARE(buttonWithSign(dialog, 1)->width(), 96);
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(buttonWithSign(dialog, 1), Qt::LeftButton);
    });
    dialog.showCenter(nullptr, true);
    QCOMPARE(dialog.result(), 1);
}

void tst_ZeDialog::closeButtonIsNotAButton()
{
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    dialog.setMessage(QStringLiteral("是否离开会议？"));
    dialog.addButton(QStringLiteral("取消"), ZeDialogButton::Secondary);
    dialog.addButton(QStringLiteral("离开"), ZeDialogButton::Primary);
    QSignalSpy clicked(&dialog, &ZeDialog::clickedButton);
    QSignalSpy closed(&dialog, &ZeDialog::sigCloseAction);
    auto *close = child<QAbstractButton>(dialog, "closeBtn");
    QVERIFY(close);
    QTimer::singleShot(0, &dialog, [close] { QTest::mouseClick(close, Qt::LeftButton); });
    dialog.showCenter(nullptr, true);
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(clicked.count(), 0);
}

void tst_ZeDialog::countdownCountsDownThenClicks()
{
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    dialog.setMessage(QStringLiteral("主持人邀请您打开摄像头"));
    dialog.addButton(QStringLiteral("拒绝"), ZeDialogButton::Secondary);
    dialog.addButton(QStringLiteral("同意(%1s)"), ZeDialogButton::Primary, 3);
    QSignalSpy clicked(&dialog, &ZeDialog::clickedButton);
    dialog.showCenter(nullptr, false);
    ZeDialogButton *agree = buttonWithSign(dialog, 1);
    QCOMPARE(agree->text(), QStringLiteral("同意(3s)"));
    QTRY_COMPARE_WITH_TIMEOUT(agree->text(), QStringLiteral("同意(2s)"), 1500);
    QTRY_COMPARE_WITH_TIMEOUT(agree->text(), QStringLiteral("同意(1s)"), 1500);
    QVERIFY(clicked.isEmpty());
    QVERIFY(clicked.wait(20000));
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(dialog.result(), 1);
    QVERIFY(!dialog.isVisible());
    // The last second is not shown as 0.
    QCOMPARE(agree->text(), QStringLiteral("同意(1s)"));
}

void tst_ZeDialog::plainMessageHasNoCloseButtonAndWrapsAtShow()
{
    ZeDialog dialog(ZeDialog::ContentPlain, ZeDialog::BottomButtons);
    dialog.setMessage(kLongText);
    dialog.addButton(QStringLiteral("我知道了"), ZeDialogButton::Primary);
    auto *message = child<QLabel>(dialog, "lb_msg_p5");
    QCOMPARE(message->text(), kLongText);
    dialog.showCenter(nullptr, false);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!child<QWidget>(dialog, "closeBtn")->isVisible());
    // The long line does not widen the dialog far beyond its designed 420 pixels.
    QVERIFY(dialog.width() < 480);
    VERIFY_WRAPPED(message, kLongText);
    ZeWidgetShot::save(&dialog, QStringLiteral("ZeDialog_plain"));

    dialog.hide();
    const QString other = kLongText + kLongText;
    dialog.setMessage(other);
    QCOMPARE(message->text(), other);
    dialog.show();
    VERIFY_WRAPPED(message, other);
}

void tst_ZeDialog::emptyTextsHideTheirLines_data()
{
    QTest::addColumn<QString>("subTitle");
    QTest::addColumn<QString>("message");
    QTest::newRow("both") << QStringLiteral("标题") << QStringLiteral("说明");
    QTest::newRow("message only") << QString() << QStringLiteral("说明");
    QTest::newRow("sub-title only") << QStringLiteral("标题") << QString();
}

void tst_ZeDialog::emptyTextsHideTheirLines()
{
    QFETCH(QString, subTitle);
    QFETCH(QString, message);
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    dialog.setSubTitle(subTitle);
    dialog.setMessage(message);
    dialog.addButton(QStringLiteral("确定"), ZeDialogButton::Primary);
    dialog.showCenter(nullptr, false);
    QCOMPARE(child<QLabel>(dialog, "lb_subTitle_p1")->isVisible(), !subTitle.isEmpty());
    QCOMPARE(child<QLabel>(dialog, "lb_msg_p1")->isVisible(), !message.isEmpty());
    // Only the chosen page adds to the dialog's size.
    QVERIFY(!child<QWidget>(dialog, "contentWidget_p2")->isVisibleTo(&dialog));
    QVERIFY(!child<QWidget>(dialog, "contentWidget_p5")->isVisibleTo(&dialog));
}

void tst_ZeDialog::messageIsWrappedToTheLabel()
{
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    dialog.setSubTitle(QStringLiteral("录制提醒"));
    dialog.setMessage(kLongText);
    auto *message = child<QLabel>(dialog, "lb_msg_p1");
    QCOMPARE(message->width(), 380);
    VERIFY_WRAPPED(message, kLongText);
    dialog.addButton(QStringLiteral("确定"), ZeDialogButton::Primary);
    dialog.showCenter(nullptr, false);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ZeWidgetShot::save(&dialog, QStringLiteral("ZeDialog_wrapped"));

    // Latin text breaks only between words: each word stays whole on one line.
    const QString english = QStringLiteral("The meeting will end soon, please confirm whether the recording of "
                                           "this meeting should go on; recordings are kept in the local folder");
    dialog.setMessage(english);
    VERIFY_WRAPPED(message, english);
    const QStringList lines = message->text().split(QLatin1Char('\n'));
    for (const QString &word : english.split(QLatin1Char(' '))) {
        const bool whole = std::any_of(lines.cbegin(), lines.cend(), [&word](const QString &line) {
            return line.split(QLatin1Char(' ')).contains(word);
        });
        QVERIFY2(whole, qPrintable(word));
    }
}

void tst_ZeDialog::titleLineOnlyWhenAsked()
{
    ZeDialog plain(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    plain.setTitle(QStringLiteral("提示"));
    plain.showCenter(nullptr, false);
    QVERIFY(child<QLabel>(plain, "titleLabel")->isVisible());
    QVERIFY(!child<QWidget>(plain, "line")->isVisible());
    plain.setTitle(QString());
    QVERIFY(!child<QLabel>(plain, "titleLabel")->isVisible());

    ZeDialog lined(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr, true);
    lined.setTitle(QStringLiteral("提示"));
    lined.showCenter(nullptr, false);
    QVERIFY(child<QWidget>(lined, "line")->isVisible());
    QCOMPARE(child<QLabel>(lined, "titleLabel")->height(), child<QWidget>(lined, "titleBar")->height());
}

void tst_ZeDialog::checkBoxesReportTheirType()
{
    qRegisterMetaType<ZeDialog::CheckBoxType>();
    ZeDialog dialog(ZeDialog::ContentJoinOptions, ZeDialog::BottomButtons);
    dialog.setSubTitle(QStringLiteral("加入会议"));
    dialog.addCheckBox(QStringLiteral("不再提示"), ZeDialog::CheckBoxExtra);
    dialog.addButton(QStringLiteral("取消"), ZeDialogButton::Secondary);
    dialog.addButton(QStringLiteral("加入"), ZeDialogButton::Primary);
    QSignalSpy changes(&dialog, &ZeDialog::sigCheckBoxChange);
    dialog.showCenter(nullptr, false);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ZeWidgetShot::save(&dialog, QStringLiteral("ZeDialog_joinOptions"));

    auto *extra = child<QCheckBox>(dialog, "cb_2");
    QVERIFY(extra);
    // The added box sits at the left end of the button row, left of every button.
    for (ZeDialogButton *button : buttonsOf(dialog))
        QVERIFY(extra->geometry().right() < button->geometry().left());
    extra->setChecked(true);
    dialog.setCheckBoxState(ZeDialog::CheckBoxMute, true);
    dialog.setCheckBoxState(ZeDialog::CheckBoxCamera, true);
    dialog.setCheckBoxState(ZeDialog::CheckBoxCamera, false);
    dialog.setCheckBoxState(ZeDialog::CheckBoxExtra2, true);
    QCOMPARE(changes.count(), 4);
    const QList<QPair<int, bool>> expected{{2, true}, {1, true}, {0, true}, {0, false}};
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(changes.at(i).at(0).value<ZeDialog::CheckBoxType>(), ZeDialog::CheckBoxType(expected.at(i).first));
        QCOMPARE(changes.at(i).at(1).toBool(), expected.at(i).second);
    }
    QVERIFY(!buttonWithSign(dialog, 2));
}

void tst_ZeDialog::progressBottomTakesNoButtons()
{
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomProgress);
    dialog.setMessage(QStringLiteral("正在下载"));
    dialog.addButton(QStringLiteral("取消"), ZeDialogButton::Secondary);
    dialog.addButton(new ZeDialogButton(ZeDialogButton::Primary, &dialog));
    dialog.showCenter(nullptr, false);
    QCOMPARE(child<QStackedWidget>(dialog, "bottomStackedWidget")->height(), 46);
    QVERIFY(!buttonWithSign(dialog, 0));

    ZeDialog buttons(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    QCOMPARE(child<QStackedWidget>(buttons, "bottomStackedWidget")->height(), 56);
}

void tst_ZeDialog::languageChangeKeepsTheCallersTexts()
{
    ZeDialog dialog(ZeDialog::ContentJoinOptions, ZeDialog::BottomButtons);
    dialog.setSubTitle(QStringLiteral("Weekly review"));
    dialog.showCenter(nullptr, false);
    const QString title = dialog.windowTitle();
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en_US.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    QTRY_COMPARE(child<QCheckBox>(dialog, "cb_mute_p4")->text(), QStringLiteral("Mute when joining"));
    QCOMPARE(child<QLabel>(dialog, "lb_subTitle_p4")->text(), QStringLiteral("Weekly review"));
    QCOMPARE(dialog.windowTitle(), title);
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(child<QCheckBox>(dialog, "cb_mute_p4")->text(), QStringLiteral("入会时静音"));
}

void tst_ZeDialog::conflictQuestionFillsItsLines()
{
    ZeDialog dialog(ZeDialog::ContentConflict, ZeDialog::BottomButtons);
    dialog.setSubTitle(QStringLiteral("会议号：8000001"));
    dialog.setMessage(QStringLiteral("会议主题：周例会"));
    dialog.addButton(QStringLiteral("取消"), ZeDialogButton::Secondary);
    dialog.addButton(QStringLiteral("结束并加入"), ZeDialogButton::Primary);
    dialog.showCenter(nullptr, false);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(child<QLabel>(dialog, "lb_msg1_p3")->text(), QStringLiteral("会议号：8000001"));
    QCOMPARE(child<QLabel>(dialog, "lb_msg2_p3")->text(), QStringLiteral("会议主题：周例会"));
    ZeWidgetShot::save(&dialog, QStringLiteral("ZeDialog_conflict"));
}

void tst_ZeDialog::platformAdjustments_data()
{
    QTest::addColumn<QByteArray>("issue");
    QTest::addColumn<QByteArray>("cpu");
    QTest::addColumn<bool>("uosStyle");
    QTest::addColumn<bool>("wordWrap");
    QTest::newRow("other system") << QByteArray("Debian GNU/Linux 12") << QByteArray() << false << false;
    QTest::newRow("UnionTech UOS") << QByteArray("UnionTech OS Desktop 20") << QByteArray() << true << false;
    QTest::newRow("990 processor") << QByteArray("Kylin V10") << QByteArray("Kirin 990") << false << true;
    QTest::newRow("9006C processor") << QByteArray("Kylin V10") << QByteArray("Kirin 9006C") << false << true;
}

void tst_ZeDialog::platformAdjustments()
{
    QFETCH(QByteArray, issue);
    QFETCH(QByteArray, cpu);
    QFETCH(bool, uosStyle);
    QFETCH(bool, wordWrap);
    // The probes grep the system files; answer as such a system would.
    ZeSystemInfo::setProbeSource([issue, cpu](const QString &command) -> QByteArray {
        if (command.contains(QLatin1String("/etc/issue")))
            return issue;
        if (command.contains(QLatin1String("cpuinfo")) && !cpu.isEmpty()
            && (command.contains(QLatin1String("'990'")) ? cpu.contains("990") : cpu.contains("9006")))
            return cpu;
        return QByteArray();
    });
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    dialog.setMessage(QStringLiteral("设备已断开"));
    ZeSystemInfo::setProbeSource({});
    QCOMPARE(child<QLabel>(dialog, "lb_subTitle_p1")->styleSheet(),
             uosStyle ? QStringLiteral("font-size: 14px; font-weight: 520;color: #393946") : QString());
    QCOMPARE(child<QLabel>(dialog, "lb_msg_p1")->wordWrap(), wordWrap);
}

// The taskbar and the window list tell the questions apart by their names: the title, else the
// subject line, else the name the caller gives a plain message; the product's name only when the
// dialog shows none of them.
void tst_ZeDialog::windowNamedByWhatItShowsOnTop_data()
{
    QTest::addColumn<int>("content");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subTitle");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("named"); // empty: the product's name
    QTest::newRow("a tool's notice: its title") << int(ZeDialog::ContentMessage) << "签到" << "主持人发起签到：" << ""
                                             << "签到";
    QTest::newRow("the logout question: its subject") << int(ZeDialog::ContentMessage) << "" << "退出登录" << ""
                                                   << "退出登录";
    QTest::newRow("an empty title: the subject") << int(ZeDialog::ContentMessage) << "" << "检测到当前环境存在回声"
                                              << "" << "检测到当前环境存在回声";
    QTest::newRow("a rich subject: its words, on one line")
        << int(ZeDialog::ContentMessage) << "" << "<b>入会</b>\n提醒" << "" << "入会 提醒";
    QTest::newRow("joining options: the subject") << int(ZeDialog::ContentJoinOptions) << "" << "设置默认入会方式" << ""
                                               << "设置默认入会方式";
    QTest::newRow("a plain message named by its caller")
        << int(ZeDialog::ContentPlain) << "" << "" << "已被移出会议" << "已被移出会议";
    QTest::newRow("a subject outranks the caller's name")
        << int(ZeDialog::ContentMessage) << "" << "退出登录" << "别的名字" << "退出登录";
    QTest::newRow("the conflict page: its heading, not the number")
        << int(ZeDialog::ContentConflict) << "" << "会议号：8000001" << "" << "您有一场会议正在进行";
    QTest::newRow("nothing: the product's name") << int(ZeDialog::ContentPlain) << "" << "" << "" << "";
}

void tst_ZeDialog::windowNamedByWhatItShowsOnTop()
{
    QFETCH(int, content);
    QFETCH(QString, title);
    QFETCH(QString, subTitle);
    QFETCH(QString, windowName);
    QFETCH(QString, named);
    ZeDialog dialog(ZeDialog::DialogContentType(content), ZeDialog::BottomButtons);
    if (!title.isNull())
        dialog.setTitle(title);
    if (!subTitle.isEmpty())
        dialog.setSubTitle(subTitle);
    if (!windowName.isEmpty())
        dialog.setWindowName(windowName);
    QCOMPARE(dialog.windowTitle(), named.isEmpty() ? ZeWidgetHooks::currentAppName() : named);
    // The name is kept over a change of language.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en_US.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The caller's texts stay as given; the conflict page's heading is the form's, translated.
    const QString english_ = content == int(ZeDialog::ContentConflict)
                                 ? QCoreApplication::translate("ZeDialog", named.toUtf8().constData())
                                 : named;
    QCOMPARE(dialog.windowTitle(), named.isEmpty() ? ZeWidgetHooks::currentAppName() : english_);
    QCoreApplication::removeTranslator(&english);
}

ZE_TEST_MAIN(tst_ZeDialog)
#include "tst_ZeDialog.moc"
