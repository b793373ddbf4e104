#include "ImageButton.h"
#include "MenuButton.h"
#include "SuspendWaitRoomWidget.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString kMenuNormal = QStringLiteral(":/res/meeting/camera_normal.png");
const QString kMenuHover = QStringLiteral(":/res/meeting/camera_hover.png");
const QString kMenuDisabled = QStringLiteral(":/res/meeting/camera_disabled.png");

void menuEnter(QWidget *widget)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
}

void menuLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

} // namespace

// The floating window's button (its looks, hover, width fitting and badge) and its waiting-room
// notice.
class tst_MenuButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void widthFitsTheCaption_data();
    void widthFitsTheCaption();
    void badgePadding_data();
    void badgePadding();
    void hoverLooks_data();
    void hoverLooks();
    void setNormalWhileHovered();
    void disabledStaysDisabled();
    void clickIsReEmitted();
    void waitRoomNoticeIsCentred();
};

void tst_MenuButton::widthFitsTheCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty") << QString();
    QTest::newRow("long") << QStringLiteral("一段比六十像素宽得多的按钮文字");
}

void tst_MenuButton::widthFitsTheCaption()
{
    QFETCH(QString, caption);
    MenuButton button(caption, kMenuNormal, kMenuHover, kMenuDisabled, nullptr, 60, 42, 10);
    QFont font;
    font.setPixelSize(10);
    const int expected = qMax(60, QFontMetrics(font).horizontalAdvance(caption));
    QCOMPARE(button.minimumWidth(), expected);
    QCOMPARE(button.maximumWidth(), expected);
    QCOMPARE(button.minimumHeight(), 42);
    QCOMPARE(button.maximumHeight(), 42);
    if (!caption.isEmpty())
        QVERIFY(expected > 60);

    // Fitting a wider caption later widens the button; a narrower one never shrinks it.
    button.resetState(caption + caption, kMenuNormal, kMenuHover, false);
    QVERIFY(button.minimumWidth() >= expected);
    const int widened = button.minimumWidth();
    button.resetState(QString(), kMenuNormal, kMenuHover, false);
    QCOMPARE(button.minimumWidth(), widened);
}

void tst_MenuButton::badgePadding_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("5") << 5 << QStringLiteral("5  ");
    QTest::newRow("42") << 42 << QStringLiteral("42 ");
    QTest::newRow("100") << 100 << QStringLiteral("100  ");
    QTest::newRow("250") << 250 << QStringLiteral("250");
}

void tst_MenuButton::badgePadding()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    MenuButton button(QString(), kMenuNormal, kMenuHover, kMenuDisabled, nullptr, 60, 42, 10);
    QVERIFY(!button.isBadgeShown());
    button.showLabel(count);
    QVERIFY(button.isBadgeShown());
    QCOMPARE(button.badgeText(), text);
}

void tst_MenuButton::hoverLooks_data()
{
    QTest::addColumn<bool>("normal");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("hoverIcon");
    QTest::addColumn<QColor>("hoverColour");
    QTest::newRow("normal") << true << true << kMenuHover << QColor(0x53, 0xBB, 0xFF);
    QTest::newRow("toggled") << false << true << kMenuHover << QColor(0xff, 0x66, 0x66);
    QTest::newRow("disabled") << true << false << kMenuDisabled << QColor(Qt::gray);
}

void tst_MenuButton::hoverLooks()
{
    QFETCH(bool, normal);
    QFETCH(bool, enabled);
    QFETCH(QString, hoverIcon);
    QFETCH(QColor, hoverColour);
    MenuButton button(QStringLiteral("摄像头"), kMenuNormal, kMenuHover, kMenuDisabled, nullptr, 60, 42, 10);
    button.setChecked(QStringLiteral("摄像头"), kMenuNormal, kMenuHover, normal);
    button.resetEnableState(enabled);
    menuEnter(&button);
    QVERIFY(button.isHovered());
    QCOMPARE(button.shownIcon(), hoverIcon);
    QCOMPARE(button.captionColor(), hoverColour);
    menuLeave(&button);
    QVERIFY(!button.isHovered());
    QCOMPARE(button.shownIcon(), enabled ? kMenuNormal : kMenuDisabled);
    QCOMPARE(button.captionColor(), enabled ? QColor(Qt::white) : QColor(Qt::gray));
}

void tst_MenuButton::setNormalWhileHovered()
{
    const QString levelIcon = QStringLiteral(":/res/meeting/mic_normal_lev3@3x.png");
    const QString micHover = QStringLiteral(":/res/meeting/mic_hover.png");
    MenuButton button(QString(), kMenuNormal, kMenuHover, QString(), nullptr, 60, 42, 10);
    menuEnter(&button);
    button.setNormal(QString(), levelIcon, micHover);
    QCOMPARE(button.shownIcon(), micHover);
    menuLeave(&button);
    QCOMPARE(button.shownIcon(), levelIcon);
}

void tst_MenuButton::disabledStaysDisabled()
{
    MenuButton button(QString(), kMenuNormal, kMenuHover, kMenuDisabled, nullptr, 60, 42, 10);
    button.resetEnableState(false);
    QCOMPARE(button.shownIcon(), kMenuDisabled);
    button.setNormal(QString(), QStringLiteral(":/res/meeting/open_camera_click.png"),
                     QStringLiteral(":/res/meeting/open_camera_hover.png"));
    QCOMPARE(button.shownIcon(), kMenuDisabled);
    button.resetEnableState(true);
    QCOMPARE(button.shownIcon(), QStringLiteral(":/res/meeting/open_camera_click.png"));
}

void tst_MenuButton::clickIsReEmitted()
{
    MenuButton button(QString(), kMenuNormal, kMenuHover, kMenuDisabled, nullptr, 60, 42, 10);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &MenuButton::clicked);
    auto *inner = button.findChild<ImageButton *>(QStringLiteral("button"));
    QVERIFY(inner);
    QTest::mouseClick(inner, Qt::LeftButton, {}, inner->rect().center());
    QCOMPARE(clicked.count(), 1);
}

void tst_MenuButton::waitRoomNoticeIsCentred()
{
    // The program's own resources hold no style sheet for the notice: the default look.
    QWidget host;
    host.resize(240, 135);
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *notice = new SuspendWaitRoomWidget(&host);
    layout->addWidget(notice);
    host.setStyleSheet(QStringLiteral("background-color: #242936; color: white;"));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(notice->titleLabel()->text(), QStringLiteral("等待入会"));
    QCOMPARE(notice->descriptionLabel()->text(), QStringLiteral("主持人稍后邀请您入会"));
    for (QLabel *label : {notice->titleLabel(), notice->descriptionLabel()}) {
        const QRect area = label->geometry();
        QVERIFY2(qAbs(area.center().x() - notice->width() / 2) <= 1, qPrintable(label->text()));
        QVERIFY(label->sizeHint().width() <= area.width());
    }
    const int middle = (notice->titleLabel()->geometry().top() + notice->descriptionLabel()->geometry().bottom()) / 2;
    QVERIFY(qAbs(middle - notice->height() / 2) <= 2);
    ZeWidgetShot::save(&host, QStringLiteral("share_floating_waitroom_notice"));
}

ZE_TEST_MAIN(tst_MenuButton)
#include "tst_MenuButton.moc"
