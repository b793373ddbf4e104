#include "AIVideoSetting.h"
#include "MeetingCallFixture.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ZeAIVideoManager.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTableView.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeVideoCell.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QResource>
#include <QScreen>
#include <QTest>

using namespace OrvaSDK;

namespace {

constexpr int kEffectsSlotVirtualBgMode = 153;

int effectsTiles(AIVideoSetting *panel)
{
    auto *list = panel->findChild<ZeTableView *>(QStringLiteral("vbList"));
    int tiles = 0;
    for (int row = 0; list && row < list->model()->rowCount(); ++row) {
        for (int column = 0; column < list->model()->columnCount(); ++column)
            tiles += list->model()->index(row, column).data(Qt::UserRole + 1).value<AIItem>().id.isEmpty() ? 0 : 1;
    }
    return tiles;
}

// The share of the preview's pixels on the screen that show a picture rather than the empty area.
double effectsPictureShare(AIVideoSetting *panel)
{
    QWidget *video = panel->findChild<QWidget *>(QStringLiteral("videoContainer"));
    const QPoint origin = video->mapToGlobal(QPoint(0, 0));
    const QImage image = video->screen()
                             ->grabWindow(0, origin.x(), origin.y(), video->width(), video->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    int picture = 0;
    int all = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4, ++all) {
            const QColor c = image.pixelColor(x, y);
            picture += qAbs(c.red() - 0x1f) + qAbs(c.green() - 0x20) + qAbs(c.blue() - 0x25) > 40 ? 1 : 0;
        }
    }
    return all ? double(picture) / all : 0.0;
}

} // namespace

// The main meeting window's effects panel, through its entry point (the "more" menu's
// virtual-background button calls it): made once per window in the meeting placement, shown,
// raised and activated at every call, deleted with the window; a meeting that forbids virtual
// backgrounds shows only the notice.
class tst_MeetingWindowEffects : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void panelIsMadeOnceAndGoesWithTheWindow();
    void forbiddingMeetingShowsTheNotice();

private:
    MeetingCallFixture _fixture;
};

void tst_MeetingWindowEffects::initTestCase()
{
    QVERIFY(QResource::registerResource(ZeTestEnv::buildDir() + QStringLiteral("/bin/ZeVirtualBackground.rcc")));
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowEffects::init()
{
    ZeCache::instance()->set(QStringLiteral("blur"), ZeCacheKey::videoVirtualBg());
    QVERIFY(_fixture.call(QStringLiteral("8000001")));
    QVERIFY(_fixture.waitConnected());
    _fixture.engine().settle();
}

void tst_MeetingWindowEffects::cleanup()
{
    QVERIFY(_fixture.finish());
    ZeCache::instance()->set(QString(), ZeCacheKey::videoVirtualBg());
}

void tst_MeetingWindowEffects::panelIsMadeOnceAndGoesWithTheWindow()
{
    MeetingWindow *window = _fixture.window();
    QVERIFY(!window->aiVideoWidget());
    const int started = _fixture.engine().count(MeetingTestEngine::StartCamera);
    window->onPopAiVideoWidget();
    QPointer<ZeAIVideoSetting> panel = window->aiVideoWidget();
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QVERIFY(!panel->openedFromHomeSettings());
    QVERIFY(panel->isWindow() && (panel->windowFlags() & Qt::Tool));
    QVERIFY(!panel->parentWidget());
    auto *effects = static_cast<AIVideoSetting *>(panel.data());
    QCOMPARE(effects->backgroundColumns(), 4);
    // The engine's answer, not the window's: the stand-in allows effects, so the list is there.
    QCOMPARE(effectsTiles(effects), 2 + 6 + 1); // none, blur, the six built-ins, add
    QTRY_VERIFY(effects->previewCell() && effects->previewCell()->isVisible());
    // In a call the camera is open already: the preview only marks itself open.
    QCOMPARE(_fixture.engine().count(MeetingTestEngine::StartCamera), started);
    // The meeting's own local frames show in the preview.
    QTRY_VERIFY(effectsPictureShare(effects) > 0.9);
    ZeWidgetShot::saveFromScreen(panel, QStringLiteral("MeetingWindow-effects-panel"));

    panel->hide();
    window->onPopAiVideoWidget();
    QCOMPARE(window->aiVideoWidget(), panel.data());
    QTRY_VERIFY(panel->isVisible());

    QVERIFY(_fixture.finish());
    QTRY_VERIFY(!panel);
    // The store keeps the choice for the next meeting.
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::videoVirtualBg()), QStringLiteral("blur"));
    QVERIFY(!ZeAIVideoManager::instance()->meetingDisablesVirtualBackground());
}

void tst_MeetingWindowEffects::forbiddingMeetingShowsTheNotice()
{
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        ZeConfProperty property;
        property.MeetingDisableVB = true;
        cb->onConfPropertyChanged(property);
    });
    _fixture.engine().settle();
    QCOMPARE(_fixture.engine().last(kEffectsSlotVirtualBgMode).value(QStringLiteral("mode")).toInt(), 0);
    MeetingWindow *window = _fixture.window();
    window->onPopAiVideoWidget();
    auto *effects = static_cast<AIVideoSetting *>(window->aiVideoWidget());
    QVERIFY(effects);
    QVERIFY(QTest::qWaitForWindowExposed(effects));
    QVERIFY(effects->noticeLabel() && effects->noticeLabel()->isVisible());
    QCOMPARE(effects->noticeLabel()->text(), QStringLiteral("该会议不支持虚拟背景"));
    QVERIFY(effects->findChild<ZeTableView *>(QStringLiteral("vbList"))->isHidden());
    QTRY_VERIFY(effects->previewCell() && effects->previewCell()->isVisible());
    QTRY_VERIFY(effectsPictureShare(effects) > 0.9);
    ZeWidgetShot::saveFromScreen(effects, QStringLiteral("MeetingWindow-effects-forbidden"));
}

ZE_TEST_MAIN(tst_MeetingWindowEffects)
#include "tst_MeetingWindowEffects.moc"
