#include "ShareMessageBox.h"
#include "ShareReminder.h"
#include "ShareToolbarButton.h"
#include "ZeResourceManager.h"
#include "ZeTestMain.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

QString stbIconPath(const QString &name)
{
    return QStringLiteral(":/icons/%1.png").arg(name);
}

int stbTextWidth(const QLabel *label, const QString &text)
{
    return ZeTools::horizontalAdvance(label->fontMetrics(), text);
}

// A button of `type` in `state`, drawn in its normal look and shown, as the bar has them.
std::unique_ptr<ShareToolbarButton> shownButton(STBType type, STBState state)
{
    auto button = std::make_unique<ShareToolbarButton>();
    button->buttonWithType(type, state);
    button->setEvent(STBEvent_Normal, false);
    button->show();
    return button;
}

} // namespace

// The share toolbar's buttons (their looks per kind and state, the mouse, the width, the level
// icon and the badge), the number badge on its own and the message bubble.
class tst_ShareToolbarButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void looks_data();
    void looks();
    void rowsAddWithoutEmptying();
    void unknownKindEmptiesTheTables();
    void pressAndRelease_data();
    void pressAndRelease();
    void recordReleaseKeepsTheTitle();
    void disabledSwallowsTheMouse();
    void widthGrowsAndNeverShrinks();
    void volume_data();
    void volume();
    void participantsCount();
    void badgePlacement();
    void badgeLeavesTheIconClear_data();
    void badgeLeavesTheIconClear();
    void reminderSizes_data();
    void reminderSizes();
    void reminderDisabledText();
    void messageBox();
};

void tst_ShareToolbarButton::initTestCase()
{
    QVERIFY(ZeResourceManager::registerResource(QStringLiteral("ZeShareToolbar.rcc")));
}

void tst_ShareToolbarButton::looks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QStringList>("icons"); // normal, hover, pressed, disabled ("" for none)

    QTest::newRow("more") << 1 << 0 << "更多" << "#44B5FF"
                          << QStringList{stbIconPath("more_normal"), stbIconPath("more_hover"),
                                         stbIconPath("more_pressed"), QString()};
    QTest::newRow("annotate") << 2 << 0 << "标注" << "#44B5FF"
                              << QStringList{stbIconPath("ano_normal"), stbIconPath("ano_hover"),
                                             stbIconPath("ano_click"), stbIconPath("ano_disable")};
    QTest::newRow("participants") << 4 << 0 << "参会者(0)" << "#44B5FF"
                                  << QStringList{stbIconPath("icon_part_normal"), stbIconPath("icon_part_hover"),
                                                 stbIconPath("icon_part_click"), stbIconPath("icon_part_disable")};
    QTest::newRow("host meeting") << 5 << 0 << "主持会议(0)" << "#44B5FF"
                                  << QStringList{stbIconPath("icon_part_normal"), stbIconPath("icon_part_hover"),
                                                 stbIconPath("icon_part_click"), stbIconPath("icon_part_disable")};
    QTest::newRow("share") << 8 << 0 << "共享" << "#44B5FF"
                           << QStringList{stbIconPath("share_normal"), stbIconPath("share_hover"),
                                          stbIconPath("share_click"), stbIconPath("share_disable")};
    QTest::newRow("record idle") << 16 << 0 << "开始录制" << "#44B5FF"
                                 << QStringList{stbIconPath("start_record_normal"), stbIconPath("start_record_hover"),
                                                stbIconPath("start_record_click"), stbIconPath("start_record_disable")};
    QTest::newRow("recording") << 16 << 1 << "停止录制" << "#FF6666"
                               << QStringList{stbIconPath("stop_record_normal"), stbIconPath("stop_record_hover"),
                                              stbIconPath("stop_record_click"), stbIconPath("stop_record_disable")};
    QTest::newRow("camera on") << 32 << 0 << "关闭摄像头" << "#44B5FF"
                               << QStringList{stbIconPath("camera_normal"), stbIconPath("camera_hover"),
                                              stbIconPath("camera_click"), ":/res/meeting/camera_disabled.png"};
    QTest::newRow("camera off") << 32 << 1 << "开启摄像头" << "#FF6666"
                                << QStringList{stbIconPath("open_camera_click"), stbIconPath("open_camera_hover"),
                                               stbIconPath("open_camera_click"), QString()};
    QTest::newRow("microphone live") << 64 << 0 << "静音" << "#44B5FF"
                                     << QStringList{stbIconPath("mic_normal_lev0@3x"), stbIconPath("mic_hover"),
                                                    stbIconPath("mic_click"), QString()};
    QTest::newRow("microphone muted") << 64 << 1 << "取消静音" << "#FF6666"
                                      << QStringList{stbIconPath("open_mic_click"), stbIconPath("open_mic_hover"),
                                                     stbIconPath("open_mic_click"), QString()};
    QTest::newRow("raise hand") << 128 << 0 << "举手发言" << "#44B5FF"
                                << QStringList{stbIconPath("hands_up_normal"), stbIconPath("hands_up_hover"),
                                               stbIconPath("hands_up_click"), stbIconPath("hands_up_disable")};
    QTest::newRow("lower hand") << 128 << 2 << "取消举手" << "#44B5FF"
                                << QStringList{stbIconPath("hands_down_normal"), stbIconPath("hands_down_hover"),
                                               stbIconPath("hands_down_click"), stbIconPath("hands_down_disable")};
    QTest::newRow("end speaking") << 128 << 3 << "结束发言" << "#44B5FF"
                                  << QStringList{stbIconPath("end_speaker_normal"), stbIconPath("end_speaker_hover"),
                                                 stbIconPath("end_speaker_click"), QString()};
}

void tst_ShareToolbarButton::looks()
{
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(QString, title);
    QFETCH(QString, hover);
    QFETCH(QStringList, icons);
    auto button = shownButton(STBType(type), STBState(state));
    QCOMPARE(button->titleLabel()->text(), title);
    QCOMPARE(button->titleColour(), QStringLiteral("#CCFFFFFF"));
    for (int look = 0; look < 4; ++look) {
        QCOMPARE(button->icons().value(look), icons.at(look));
        button->updateButtonContent(STBEvent(look));
        if (!icons.at(look).isEmpty())
            QCOMPARE(button->currentIcon(), icons.at(look));
        // Every look but hover and pressed shows one of the two common colours.
        if (look == 1)
            QCOMPARE(button->titleColour(), hover);
        if (look == 3)
            QCOMPARE(button->titleColour(), QStringLiteral("#4CFFFFFF"));
        QCOMPARE(button->titleLabel()->text(), title);
    }
    // Every picture of the row is in the bundle, at three times the icon's size.
    for (const QString &icon : icons) {
        if (icon.isEmpty() || !icon.startsWith(QLatin1String(":/icons/")))
            continue;
        const QPixmap picture(icon);
        QVERIFY2(!picture.isNull(), qPrintable(icon));
        QCOMPARE(picture.size(), button->iconLabel()->size() * 3);
    }
    ZeWidgetShot::save(button.get(), QStringLiteral("ShareToolbarButton_%1_%2").arg(type).arg(state));
}

void tst_ShareToolbarButton::rowsAddWithoutEmptying()
{
    auto button = shownButton(STBType_Camera, STBState_0);
    button->buttonWithType(STBType_Camera, STBState_1);
    // The off row names no disabled picture: the on row's stays.
    QCOMPARE(button->icons().value(STBEvent_Disabled), QStringLiteral(":/res/meeting/camera_disabled.png"));
    button->updateButtonContent(STBEvent_Pressed);
    QCOMPARE(button->titleColour(), QStringLiteral("#CCFFFFFF"));
    QCOMPARE(button->currentIcon(), stbIconPath("open_camera_click"));
}

void tst_ShareToolbarButton::unknownKindEmptiesTheTables()
{
    auto button = shownButton(STBType_Share, STBState_0);
    button->buttonWithType(STBType(3), STBState_0);
    QVERIFY(button->icons().isEmpty());
    button->updateButtonContent(STBEvent_Hover);
    // Only the colours change; the previous title and picture stay.
    QCOMPARE(button->titleLabel()->text(), QStringLiteral("共享"));
    QCOMPARE(button->currentIcon(), stbIconPath("share_normal"));
    QCOMPARE(button->titleColour(), QStringLiteral("#CCFFFFFF"));
    button->buttonWithType(STBType_Hand, STBState_1);
    QVERIFY(button->icons().isEmpty());
}

void tst_ShareToolbarButton::pressAndRelease_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("onPress");   // type, state; empty for none
    QTest::addColumn<QList<int>>("onRelease"); // type, state; empty for none
    QTest::addColumn<int>("stateAfter");
    QTest::addColumn<QString>("titleAfter");

    QTest::newRow("more") << 1 << 0 << QList<int>{1, 0} << QList<int>{} << 1 << "更多";
    QTest::newRow("share, state 1") << 8 << 1 << QList<int>{8, 0} << QList<int>{} << 0 << "共享";
    QTest::newRow("host meeting") << 5 << 0 << QList<int>{5, 0} << QList<int>{} << 1 << "主持会议(0)";
    QTest::newRow("camera off") << 32 << 1 << QList<int>{32, 1} << QList<int>{} << 1 << "开启摄像头";
    QTest::newRow("microphone live") << 64 << 0 << QList<int>{64, 0} << QList<int>{} << 0 << "静音";
    QTest::newRow("hand 0 to 2") << 128 << 0 << QList<int>{} << QList<int>{128, 0} << 2 << "取消举手";
    QTest::newRow("hand 2 to 0") << 128 << 2 << QList<int>{} << QList<int>{128, 2} << 0 << "举手发言";
    QTest::newRow("hand 3 to 0") << 128 << 3 << QList<int>{} << QList<int>{128, 3} << 0 << "举手发言";
    QTest::newRow("record idle") << 16 << 0 << QList<int>{} << QList<int>{16, 1} << 1 << "开始录制";
}

void tst_ShareToolbarButton::pressAndRelease()
{
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(QList<int>, onPress);
    QFETCH(QList<int>, onRelease);
    QFETCH(int, stateAfter);
    QFETCH(QString, titleAfter);
    auto button = shownButton(STBType(type), STBState(state));
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    QSignalSpy clicks(button.get(), &ShareToolbarButton::click);
    QTest::mousePress(button.get(), Qt::LeftButton);
    QCOMPARE(button->buttonEvent(), STBEvent_Pressed);
    QCOMPARE(clicks.count(), onPress.isEmpty() ? 0 : 1);
    if (!onPress.isEmpty()) {
        QCOMPARE(clicks.takeFirst(), (QVariantList{QVariant::fromValue(STBType(onPress.at(0))),
                                                   QVariant::fromValue(STBState(onPress.at(1)))}));
    }
    QTest::mouseRelease(button.get(), Qt::LeftButton);
    QCOMPARE(clicks.count(), onRelease.isEmpty() ? 0 : 1);
    if (!onRelease.isEmpty()) {
        QCOMPARE(clicks.takeFirst(), (QVariantList{QVariant::fromValue(STBType(onRelease.at(0))),
                                                   QVariant::fromValue(STBState(onRelease.at(1)))}));
    }
    QCOMPARE(int(button->buttonState()), stateAfter);
    QCOMPARE(button->titleLabel()->text(), titleAfter);
}

void tst_ShareToolbarButton::recordReleaseKeepsTheTitle()
{
    auto button = shownButton(STBType_Record, STBState_0);
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    QTest::mousePress(button.get(), Qt::LeftButton);
    QTest::mouseRelease(button.get(), Qt::LeftButton);
    // The look is still the pressed one: it changes when the window reports the recording.
    QCOMPARE(button->buttonEvent(), STBEvent_Pressed);
    QCOMPARE(button->titleLabel()->text(), QStringLiteral("开始录制"));
    button->buttonWithType(STBType_Record, button->buttonState());
    button->setEvent(STBEvent_Normal, false);
    QCOMPARE(button->titleLabel()->text(), QStringLiteral("停止录制"));
}

void tst_ShareToolbarButton::disabledSwallowsTheMouse()
{
    auto button = shownButton(STBType_Camera, STBState_0);
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    button->setEvent(STBEvent_Disabled, false);
    QSignalSpy clicks(button.get(), &ShareToolbarButton::click);
    QTest::mousePress(button.get(), Qt::LeftButton);
    QTest::mouseRelease(button.get(), Qt::LeftButton);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button.get(), &enter);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(button->buttonEvent(), STBEvent_Disabled);
    QCOMPARE(button->currentIcon(), QStringLiteral(":/res/meeting/camera_disabled.png"));
}

void tst_ShareToolbarButton::widthGrowsAndNeverShrinks()
{
    auto button = shownButton(STBType_Share, STBState_0);
    const int narrow = button->width();
    button->updateParticipantsNumber(123456);
    button->buttonWithType(STBType_HostMeeting, STBState_0);
    button->setEvent(STBEvent_Normal, false);
    const int wide = stbTextWidth(button->titleLabel(), QStringLiteral("主持会议(123456)")) + 4;
    QVERIFY(wide > narrow);
    QCOMPARE(button->width(), wide);
    button->buttonWithType(STBType_Share, STBState_0);
    button->setEvent(STBEvent_Normal, false);
    QCOMPARE(button->titleLabel()->text(), QStringLiteral("共享"));
    QCOMPARE(button->width(), wide);
}

void tst_ShareToolbarButton::volume_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("icon");
    QTest::newRow("57") << 0 << 0 << 57 << stbIconPath("mic_normal_lev5@3x");
    QTest::newRow("250 stops at 9") << 0 << 0 << 250 << stbIconPath("mic_normal_lev9@3x");
    QTest::newRow("-5 is 0") << 0 << 0 << -5 << stbIconPath("mic_normal_lev0@3x");
    QTest::newRow("muted ignores") << 1 << 0 << 57 << stbIconPath("open_mic_click");
    QTest::newRow("hovered ignores") << 0 << 1 << 57 << stbIconPath("mic_hover");
}

void tst_ShareToolbarButton::volume()
{
    QFETCH(int, state);
    QFETCH(int, look);
    QFETCH(int, level);
    QFETCH(QString, icon);
    auto button = shownButton(STBType_Mic, STBState(state));
    button->setEvent(STBEvent(look), false);
    button->updateVolume(level);
    QCOMPARE(button->currentIcon(), icon);
    QVERIFY(!button->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
}

void tst_ShareToolbarButton::participantsCount()
{
    auto button = shownButton(STBType_Participants, STBState_0);
    button->updateParticipantsNumber(7);
    QCOMPARE(button->titleLabel()->text(), QStringLiteral("参会者(0)"));
    button->buttonWithType(STBType_Participants, STBState_0);
    button->setEvent(STBEvent_Normal, false);
    QCOMPARE(button->titleLabel()->text(), QStringLiteral("参会者(7)"));
    // Showing a participants button makes its badge, hidden.
    QVERIFY(button->badge());
    QVERIFY(button->badge()->isHidden());
}

void tst_ShareToolbarButton::badgePlacement()
{
    QWidget host;
    host.resize(200, 60);
    auto *more = new ShareToolbarButton(&host);
    more->buttonWithType(STBType_More, STBState_0);
    more->setEvent(STBEvent_Normal, false);
    more->setGeometry(0, 0, 80, 56);
    auto *share = new ShareToolbarButton(&host);
    share->buttonWithType(STBType_Share, STBState_0);
    share->setEvent(STBEvent_Normal, false);
    share->setGeometry(100, 0, 80, 56);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const auto expectedX = [](const ShareToolbarButton *button) {
        const int iconRight = button->iconLabel()->x() + button->iconLabel()->width();
        const int width = button->badge()->width();
        return iconRight + width <= button->width() ? iconRight - 10 : button->width() - width;
    };
    more->updateNumber(5);
    QVERIFY(more->badge()->isVisible());
    QCOMPARE(more->badge()->pos(), QPoint(expectedX(more), 0));
    QCOMPARE(more->badge()->x(), more->iconLabel()->x() + more->iconLabel()->width() - 10);
    // Too narrow for the badge beside the icon: it sits at the button's right edge.
    more->setFixedWidth(more->iconLabel()->width() + 4);
    more->updateNumber(100);
    QCOMPARE(more->badge()->pos(), QPoint(more->width() - more->badge()->width(), 0));
    more->updateNumber(0);
    QVERIFY(more->badge()->isHidden());

    share->updateNumber(3);
    QCOMPARE(share->badge()->pos(), QPoint(expectedX(share), 0));
    // The disabled look dims the badge's text, the count stays.
    share->setEvent(STBEvent_Disabled, false);
    QVERIFY(!share->badge()->isBadgeEnabled());
    QCOMPARE(share->badge()->label()->text(), QStringLiteral("3"));
    ZeWidgetShot::save(&host, QStringLiteral("ShareToolbarButton_badges"));
}

void tst_ShareToolbarButton::badgeLeavesTheIconClear_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("count");
    QTest::newRow("more, 5") << int(STBType_More) << 5u;
    QTest::newRow("more, 99") << int(STBType_More) << 99u;
    QTest::newRow("more, 100") << int(STBType_More) << 100u;
}

// Every pixel the icon draws is the same with the badge shown as without it: the badge lies beside
// or above the icon's strokes (the more icon's three dots), never over them.
void tst_ShareToolbarButton::badgeLeavesTheIconClear()
{
    QFETCH(int, type);
    QFETCH(uint, count);
    QWidget host;
    host.setStyleSheet(QStringLiteral("background-color:#2B2B2B;"));
    host.resize(120, 60);
    auto *button = new ShareToolbarButton(&host);
    button->buttonWithType(STBType(type), STBState_0);
    button->setEvent(STBEvent_Normal, false);
    button->setGeometry(0, 0, 80, 56);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QImage bare = button->grab().toImage();
    button->updateNumber(count);
    QVERIFY(button->badge()->isVisible());
    const QImage badged = button->grab().toImage();
    const QRect icon = button->iconLabel()->geometry();
    const QImage strokes = button->iconLabel()->pixmap(Qt::ReturnByValue).toImage().scaled(icon.size());
    QVERIFY(!strokes.isNull());
    int drawn = 0;
    for (int y = 0; y < strokes.height(); ++y) {
        for (int x = 0; x < strokes.width(); ++x) {
            if (qAlpha(strokes.pixel(x, y)) < 32)
                continue;
            ++drawn;
            const QPoint at = icon.topLeft() + QPoint(x, y);
            QVERIFY2(bare.pixel(at) == badged.pixel(at),
                     qPrintable(QStringLiteral("the badge %1 covers the icon at %2, %3")
                                    .arg(button->badge()->geometry().width())
                                    .arg(at.x())
                                    .arg(at.y())));
        }
    }
    QVERIFY(drawn > 0);
    ZeWidgetShot::save(&host, QStringLiteral("ShareToolbarButton_badge_%1_%2").arg(type).arg(count));
}

void tst_ShareToolbarButton::reminderSizes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("more, 5") << 1 << 5u << "5";
    QTest::newRow("more, 99") << 1 << 99u << "99";
    QTest::newRow("more, 100") << 1 << 100u << "···";
    QTest::newRow("other, 5") << 8 << 5u << "5";
    QTest::newRow("other, 99") << 8 << 99u << "99";
    QTest::newRow("other, 100") << 8 << 100u << "···";
}

void tst_ShareToolbarButton::reminderSizes()
{
    QFETCH(int, kind);
    QFETCH(uint, count);
    QFETCH(QString, text);
    QWidget host;
    auto *badge = new ShareReminder(&host, kind);
    badge->updateNumber(count);
    QCOMPARE(badge->label()->text(), text);
    const int w = stbTextWidth(badge->label(), text);
    QCOMPARE(badge->height(), 18);
    QCOMPARE(badge->inner()->size(), badge->size());
    if (kind == 1) {
        const int width = w + 2 < 7 ? 18 : w + 14;
        QCOMPARE(badge->width(), width);
        QCOMPARE(badge->label()->geometry(), QRect((width - (w + 2)) / 2, 3, w + 2, 12));
        QCOMPARE(badge->label()->alignment(), Qt::Alignment(Qt::AlignCenter));
    } else if (w < 13) {
        QCOMPARE(badge->width(), 18);
        QCOMPARE(badge->label()->geometry(), QRect(3, 3, 12, 12));
    } else {
        QCOMPARE(badge->width(), w + 12);
        QCOMPARE(badge->label()->geometry(), QRect(6, 3, w, 12));
    }
    host.resize(60, 40);
    host.setStyleSheet(QStringLiteral("background-color: #1a1c21;"));
    host.show();
    badge->show();
    ZeWidgetShot::save(&host, QStringLiteral("ShareReminder_%1_%2").arg(kind).arg(count));
}

void tst_ShareToolbarButton::reminderDisabledText()
{
    ShareReminder badge(nullptr, 1);
    badge.updateNumber(42);
    badge.updateEnable(false);
    QVERIFY(badge.label()->styleSheet().contains(QLatin1String("color:#4CFFFFFF;")));
    QCOMPARE(badge.label()->text(), QStringLiteral("42"));
    badge.updateEnable(true);
    QVERIFY(badge.label()->styleSheet().contains(QLatin1String("color:#FFFFFF;")));
}

void tst_ShareToolbarButton::messageBox()
{
    ShareMessageBox bubble(nullptr);
    bubble.updateMessage(QString());
    QCOMPARE(bubble.width(), 16);
    QCOMPARE(bubble.height(), 34);
    const QString text = QStringLiteral("网络质量不佳 <b>x</b>");
    bubble.updateMessage(text);
    QCOMPARE(bubble.width(), stbTextWidth(bubble.messageLabel(), text) + 16);
    QCOMPARE(bubble.messageLabel()->textFormat(), Qt::PlainText);
    bubble.moveTo(QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    QCOMPARE(bubble.pos(), QPoint(40, 40));
    QVERIFY(bubble.testAttribute(Qt::WA_TransparentForMouseEvents));
    ZeWidgetShot::save(&bubble, QStringLiteral("ShareMessageBox"));
}

ZE_TEST_MAIN(tst_ShareToolbarButton)
#include "tst_ShareToolbarButton.moc"
