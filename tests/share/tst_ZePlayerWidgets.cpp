#include "ZeMenuItem.h"
#include "ZePlayerAudioBackground.h"
#include "ZePlayerMediaItem.h"
#include "ZePlayerMenu.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

// The media player's small widgets: a playlist row's states under the mouse, the play-mode menu,
// and the record player's arm and record from frame to frame.
class tst_ZePlayerWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowStates_data();
    void rowStates();
    void rowClearButtonReportsTheRow();
    void menuEntries_data();
    void menuEntries();
    void menuChoiceAndDeletion();
    void recordPlayerFrames();
    void recordPlayerWithoutPictures();
};

namespace {

QString kPlayerBundlePath()
{
    return ZeTestEnv::buildDir() + QStringLiteral("/bin/ZePlayer.rcc");
}

void sendPlayerEvent(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void tst_ZePlayerWidgets::rowStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("leftMargin");
    QTest::addColumn<int>("stateUnderMouse");
    QTest::newRow("normal") << 0 << "clip #1 100%.mp4" << "#e5ffffff" << 16 << 1;
    QTest::newRow("current") << 2 << "· clip #1 100%.mp4" << "#53bbff" << 12 << 2;
}

void tst_ZePlayerWidgets::rowStates()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(int, leftMargin);
    QFETCH(int, stateUnderMouse);
    ZePlayerMediaItem row(QStringLiteral("clip #1 100%.mp4"));
    row.updateItemState(ZePlayerMediaItem::ItemState(state));
    row.show();
    QCOMPARE(row.size(), QSize(220, 36));
    QCOMPARE(row.titleLabel()->text(), text);
    QVERIFY2(row.titleLabel()->styleSheet().contains(colour), qPrintable(row.titleLabel()->styleSheet()));
    QCOMPARE(row.titleLabel()->geometry().left(), leftMargin);
    QVERIFY(row.clearButton()->isHidden());

    sendPlayerEvent(&row, QEvent::Enter);
    QCOMPARE(int(row.itemState()), stateUnderMouse);
    QVERIFY(row.clearButton()->isVisible());
    ZeWidgetShot::save(&row, QStringLiteral("player_row_") + QTest::currentDataTag());
    sendPlayerEvent(&row, QEvent::Leave);
    QCOMPARE(int(row.itemState()), state);
    QCOMPARE(row.titleLabel()->text(), text);
    QVERIFY(row.clearButton()->isHidden());
}

void tst_ZePlayerWidgets::rowClearButtonReportsTheRow()
{
    ZePlayerMediaItem row(QStringLiteral("a.mp4"));
    QSignalSpy deleted(&row, &ZePlayerMediaItem::deleteMedia);
    row.show();
    sendPlayerEvent(&row, QEvent::Enter);
    QTest::mousePress(row.clearButton(), Qt::LeftButton);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).value<ZePlayerMediaItem *>(), &row);
}

void tst_ZePlayerWidgets::menuEntries_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("selectedEntry");
    QTest::newRow("sequential") << 2 << 0;
    QTest::newRow("loop one") << 1 << 1;
    QTest::newRow("loop all") << 3 << 2;
    QTest::newRow("random") << 4 << 3;
    QTest::newRow("once: none selected") << 0 << -1;
}

void tst_ZePlayerWidgets::menuEntries()
{
    QFETCH(int, mode);
    QFETCH(int, selectedEntry);
    QWidget parent;
    auto *menu = new ZePlayerMenu(QMediaPlaylist::PlaybackMode(mode), &parent);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 4);
    const QVector<int> order{2, 1, 3, 4};
    const QStringList titles{QStringLiteral("顺序播放"), QStringLiteral("单个循环"), QStringLiteral("列表循环"),
                             QStringLiteral("随机播放")};
    for (int i = 0; i < 4; ++i) {
        auto *item = qobject_cast<ZeMenuItem *>(qobject_cast<QWidgetAction *>(actions.at(i))->defaultWidget());
        QVERIFY(item);
        QCOMPARE(item->state() == ZeMenuItemSelected, i == selectedEntry);
        const QVector<ZeMenuItemContent> contents = ZePlayerMenu::contentWithMode(QMediaPlaylist::PlaybackMode(order.at(i)));
        QCOMPARE(contents.at(0).payload.toInt(), order.at(i));
        QCOMPARE(contents.at(0).text, titles.at(i));
        QVERIFY(contents.at(1).text.isEmpty() && contents.at(2).text.isEmpty());
        QCOMPARE((QStringList{contents.at(0).textColor, contents.at(1).textColor, contents.at(2).textColor}),
                 (QStringList{QStringLiteral("#99ffffff"), QStringLiteral("#cc53bbff"), QStringLiteral("#53bbff")}));
    }
    QVERIFY(ZePlayerMenu::contentWithMode(QMediaPlaylist::PlaybackMode(0)).at(0).icon.endsWith("playMode_normal.png"));
}

void tst_ZePlayerWidgets::menuChoiceAndDeletion()
{
    QVERIFY(QResource::registerResource(kPlayerBundlePath()));
    QWidget parent;
    QPointer<ZePlayerMenu> menu = new ZePlayerMenu(QMediaPlaylist::Sequential, &parent);
    QSignalSpy chosen(menu.data(), &ZePlayerMenu::playModeChanged);
    menu->popup(QPoint(100, 100));
    QTRY_VERIFY(menu->isVisible());
    ZeWidgetShot::save(menu, QStringLiteral("player_menu"));
    auto *random = qobject_cast<QWidgetAction *>(menu->actions().at(3))->defaultWidget();
    QTest::mousePress(random, Qt::LeftButton, Qt::NoModifier, random->rect().center());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<QMediaPlaylist::PlaybackMode>(), QMediaPlaylist::Random);
    QTRY_VERIFY(menu.isNull());
    QResource::unregisterResource(kPlayerBundlePath());
}

void tst_ZePlayerWidgets::recordPlayerFrames()
{
    QVERIFY(QResource::registerResource(kPlayerBundlePath()));
    ZePlayerAudioBackground record(nullptr);
    record.frameTimer()->stop(); // frames are drawn here one by one
    record.show();
    QVERIFY(QTest::qWaitForWindowExposed(&record));
    const int start = record.recordAngle();
    for (int i = 0; i < 10; ++i)
        record.repaint();
    QCOMPARE(record.armAngle(), 0);
    QCOMPARE(record.recordAngle(), start + 10);

    record.play(false);
    for (int i = 0; i < 40; ++i)
        record.repaint();
    QCOMPARE(record.armAngle(), ZePlayerAudioBackground::kArmRestAngle);
    const int stopped = record.recordAngle();
    ZeWidgetShot::save(&record, QStringLiteral("player_record_stopped"));

    record.play(true);
    for (int i = 0; i < 12; ++i)
        record.repaint();
    QCOMPARE(record.armAngle(), ZePlayerAudioBackground::kArmRestAngle + 12);
    QCOMPARE(record.recordAngle(), stopped + 12);
    QResource::unregisterResource(kPlayerBundlePath());
}

void tst_ZePlayerWidgets::recordPlayerWithoutPictures()
{
    // Without the bundle the pictures are empty: only the text is drawn, and the frames go on.
    ZePlayerAudioBackground record(nullptr);
    record.frameTimer()->stop();
    record.play(false);
    record.show();
    QVERIFY(QTest::qWaitForWindowExposed(&record));
    const int start = record.armAngle();
    for (int i = 0; i < 3; ++i)
        record.repaint();
    QCOMPARE(record.armAngle(), start - 3);
    QVERIFY(QTest::qWaitFor([&record] { return !record.grab().isNull(); }));
}

ZE_TEST_MAIN(tst_ZePlayerWidgets)
#include "tst_ZePlayerWidgets.moc"
