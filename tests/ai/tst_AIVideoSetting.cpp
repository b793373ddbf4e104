#include "AIVideoSetting.h"

#include "MeetingTestEngine.h"
#include "OrvaSdkAdaptor.h"
#include "VideoEffectItem.h"
#include "VirtualBackgroundItem.h"
#include "ZeBubbleWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeDialog.h"
#include "ZeSwitchButton.h"
#include "ZeTableView.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeVideoCell.h"
#include "ZeVideoFrameWatch.h"
#include "ZeWidgetShot.h"
#include "ui_AIVideoSetting.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSlotLocalPreviewFlip = 62;
constexpr int kSlotStartCamera = 65;
constexpr int kSlotStopCamera = 66;
constexpr int kSlotBeauty = 156;
const QColor kSelectedFrame(56, 118, 255);
const QColor kHoverFrame(96, 146, 255);

AIItem record(int section, int index, const QString &id, bool selected = false, bool isSystem = true)
{
    AIItem item;
    item.section = section;
    item.index = index;
    item.id = id;
    item.selected = selected;
    item.isSystem = isSystem;
    return item;
}

// One tile painted into a picture the size of its cell.
QImage paintTile(QAbstractItemDelegate &delegate, const AIItem &item, bool hovered)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QVariant::fromValue(item), Qt::UserRole + 1);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), delegate.sizeHint(option, model.index(0, 0)));
    if (hovered)
        option.state |= QStyle::State_MouseOver;
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

// Answers the next modal dialog with the button of that sign once it is shown.
void answerNextDialog(int sign, const QString &shot)
{
    QTimer::singleShot(0, qApp, [sign, shot] {
        QTRY_VERIFY(qobject_cast<ZeDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<ZeDialog *>(QApplication::activeModalWidget());
        if (!shot.isEmpty())
            ZeWidgetShot::save(dialog, shot);
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->isVisible() && button->text() == (sign == 1 ? QStringLiteral("确定") : QStringLiteral("取消"))) {
                button->click();
                return;
            }
        }
        Q_EMIT dialog->clickedButton(sign);
        dialog->close();
    });
}

// The preview as the X server shows it (the cell may draw through OpenGL, which a grab misses).
QImage previewOnScreen(AIVideoSetting &panel)
{
    QWidget *video = panel.form()->videoContainer;
    const QPoint origin = video->mapToGlobal(QPoint(0, 0));
    return video->screen()->grabWindow(0, origin.x(), origin.y(), video->width(), video->height()).toImage();
}

// The share of the preview's pixels near a colour (every fourth pixel of every fourth row).
double previewShare(const QImage &picture, const QColor &colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int hits = 0;
    int all = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4, ++all)
            hits += near(image.pixelColor(x, y), colour) ? 1 : 0;
    }
    return all ? double(hits) / all : 0.0;
}

const QColor kOwnPictureColour(230, 120, 40); // what addOwn stores
const QColor kPreviewEmpty(0x1f, 0x20, 0x25); // the preview area without a picture

} // namespace

/// The tiles and the effects panel in both placements, against the stand-in engine (preview,
/// effects, mirroring) under a window manager.
class tst_AIVideoSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void tileSizes_data();
    void tileSizes();
    void tilePainting_data();
    void tilePainting();
    void closeMarkClicks();

    void previewFollowsShowAndHide();
    void engineAnswerDecidesTheEffects();
    void meetingPlacementShowsTheEffects();
    void forbiddingMeetingShowsOnlyTheNotice();
    void addTipFollowsTheColumn_data();
    void addTipFollowsTheColumn();
    void deletingAsksFirst();
    void refusalsAreToasts_data();
    void refusalsAreToasts();
    void strengthRowReachesTheEngine();
    void homeMirroring();

private:
    QString folder() const;
    void addOwn(int count);
    QModelIndex indexOf(AIVideoSetting &panel, const QString &id) const;
    void clearStore();

    MeetingTestEngine _engine;
    ZeTestWindowManager _wm;
    QTemporaryDir _files;
    QString _chosen;
};

void tst_AIVideoSetting::initTestCase()
{
    QVERIFY(QResource::registerResource(ZeTestEnv::buildDir() + QStringLiteral("/bin/ZeVirtualBackground.rcc")));
    QResource::registerResource(ZeTestEnv::buildDir() + QStringLiteral("/bin/ZeMeetingkit.rcc"));
    if (!_wm.ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
    QString error;
    QVERIFY2(_engine.start(&error), qPrintable(error));
    QTRY_VERIFY(OrvaSdkAdaptor::getInstance()->aiVideoCanUse());
    ZeAIVideoManager::setFileChooser([this](QWidget *) { return _chosen; });
}

void tst_AIVideoSetting::cleanupTestCase()
{
    ZeAIVideoManager::setFileChooser(nullptr);
}

QString tst_AIVideoSetting::folder() const
{
    return ZeConfig::userVbgDirectory(QString::number(OrvaSdkAdaptor::getInstance()->userInfo.userId));
}

void tst_AIVideoSetting::clearStore()
{
    ZeCache *cache = ZeCache::instance();
    for (const QString &key : {ZeCacheKey::videoVirtualBg(), ZeCacheKey::videoBeauty(), ZeCacheKey::videoFilter()})
        cache->set(QString(), key);
    cache->set(std::vector<std::string>(), ZeCacheKey::videoVirtualBgList());
    cache->set(false, ZeCacheKey::videoMirror());
    QDir(folder()).removeRecursively();
}

void tst_AIVideoSetting::init()
{
    clearStore();
    ZeAIVideoManager::instance()->onMeetingDisableVirtualBackground(false);
}

void tst_AIVideoSetting::addOwn(int count)
{
    QImage image(640, 360, QImage::Format_RGB32);
    image.fill(QColor(230, 120, 40));
    _chosen = _files.filePath(QStringLiteral("own.png"));
    image.save(_chosen);
    QWidget parent;
    for (int i = 0; i < count; ++i)
        QVERIFY(ZeAIVideoManager::instance()->addItem(parent));
}

QModelIndex tst_AIVideoSetting::indexOf(AIVideoSetting &panel, const QString &id) const
{
    QAbstractItemModel *model = panel.form()->vbList->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data(Qt::UserRole + 1).value<AIItem>().id == id)
                return index;
        }
    }
    return {};
}

void tst_AIVideoSetting::tileSizes_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QSize>("hint");
    QTest::newRow("home background") << true << QSize(112, 63) << QPoint(4, 4) << QSize(128, 79);
    QTest::newRow("meeting background") << true << QSize(80, 45) << QPoint(2, 4) << QSize(92, 61);
    QTest::newRow("home effect, 18 px text") << false << QSize(60, 60) << QPoint(8, 4) << QSize(84, 94);
    QTest::newRow("meeting effect, 16 px text") << false << QSize(48, 48) << QPoint(2, 8) << QSize(60, 84);
    QTest::newRow("W 59 takes the small text line") << false << QSize(59, 59) << QPoint(0, 0) << QSize(67, 87);
}

void tst_AIVideoSetting::tileSizes()
{
    QFETCH(bool, background);
    QFETCH(QSize, size);
    QFETCH(QPoint, offset);
    QFETCH(QSize, hint);
    QWidget parent;
    std::unique_ptr<QAbstractItemDelegate> delegate;
    if (background)
        delegate = std::make_unique<VirtualBackgroundItem>(size, offset, &parent, true);
    else
        delegate = std::make_unique<VideoEffectItem>(size, offset, true, nullptr);
    QCOMPARE(delegate->sizeHint(QStyleOptionViewItem(), QModelIndex()), hint);
}

void tst_AIVideoSetting::tilePainting_data()
{
    QTest::addColumn<AIItem>("item");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("frame"); // invalid: no frame
    QTest::addColumn<QColor>("inside");
    QTest::newRow("none, selected") << record(0, -2, "clear", true) << false << kSelectedFrame << QColor(229, 231, 241);
    QTest::newRow("add, hovered") << record(0, -1, "add") << true << kHoverFrame << QColor(229, 231, 241);
    QTest::newRow("blur, plain") << record(0, 0, "blur") << false << QColor() << QColor();
    QTest::newRow("no record paints nothing") << AIItem() << true << QColor() << QColor(Qt::white);
}

void tst_AIVideoSetting::tilePainting()
{
    QFETCH(AIItem, item);
    QFETCH(bool, hovered);
    QFETCH(QColor, frame);
    QFETCH(QColor, inside);
    QWidget parent;
    VirtualBackgroundItem tile(QSize(112, 63), QPoint(4, 4), &parent, true);
    const QImage image = paintTile(tile, item, hovered);
    // The frame runs along the tile's edge, 4 px in (the tile's white outline covers its inner half).
    const QColor edge = image.pixelColor(image.width() / 2, 4);
    if (frame.isValid())
        QVERIFY2(near(edge, frame), qPrintable(edge.name()));
    else
        QVERIFY2(!near(edge, kSelectedFrame) && !near(edge, kHoverFrame), qPrintable(edge.name()));
    if (inside.isValid())
        QVERIFY(near(image.pixelColor(12, image.height() / 2), inside));
    QString name = QString::fromLatin1(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("_"));
    if (!ZeWidgetShot::folder().isEmpty())
        image.save(ZeWidgetShot::folder() + QStringLiteral("/ai_tile_") + name + QStringLiteral(".png"));
}

void tst_AIVideoSetting::closeMarkClicks()
{
    addOwn(1);
    QWidget parent;
    VirtualBackgroundItem tile(QSize(112, 63), QPoint(4, 4), &parent, true);
    const AIItem own = record(0, 7, "vbc_00", false, false);
    const QImage hovered = paintTile(tile, own, true);
    // The close mark sits on the picture's top-right corner, 8 px into it; the probe is on its disc,
    // beside the cross.
    const QPoint mark(4 + 2 + 116 - 8 + 3, 4 + 2 - 6 + 7);
    QVERIFY2(hovered.pixelColor(mark).lightness() < 100, qPrintable(hovered.pixelColor(mark).name()));
    QVERIFY2(paintTile(tile, own, false).pixelColor(mark).lightness() > 100, "no mark without the pointer");

    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), QVariant::fromValue(own), Qt::UserRole + 1);
    model.setData(model.index(0, 1), QVariant::fromValue(record(0, 2, "vb_01")), Qt::UserRole + 1);
    QSignalSpy clicks(&tile, &VirtualBackgroundItem::onDidClick);
    QSignalSpy closes(&tile, &VirtualBackgroundItem::onDidClickCloseBtn);
    const auto release = [&](const QModelIndex &index, QPoint at, Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonRelease, at, button, button, Qt::NoModifier);
        QVERIFY(tile.editorEvent(&event, &model, QStyleOptionViewItem(), index));
    };
    release(model.index(0, 0), mark, Qt::LeftButton);
    release(model.index(0, 0), QPoint(40, 40), Qt::LeftButton);
    release(model.index(0, 1), mark, Qt::LeftButton); // a built-in picture under the last mark
    release(model.index(0, 0), mark, Qt::RightButton);
    QMouseEvent press(QEvent::MouseButtonPress, mark, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(tile.editorEvent(&press, &model, QStyleOptionViewItem(), model.index(0, 0)));
    QCOMPARE(closes.size(), 1);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.last().at(0).toModelIndex().column(), 1);
}

void tst_AIVideoSetting::previewFollowsShowAndHide()
{
    std::unique_ptr<ZeAIVideoSetting> panel(ZeAIVideoSetting::create(false, true, false, nullptr));
    auto *effects = static_cast<AIVideoSetting *>(panel.get());
    const int started = _engine.count(kSlotStartCamera);
    const int stopped = _engine.count(kSlotStopCamera);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    ZeVideoCell *cell = effects->previewCell();
    QVERIFY(cell);
    QTRY_COMPARE(_engine.count(kSlotStartCamera), started + 1);
    QTRY_VERIFY(cell->isVisible());
    // The tool window is centred on its screen.
    const QRect screen = panel->screen()->availableGeometry();
    QTRY_VERIFY(qAbs(panel->frameGeometry().center().x() - screen.center().x()) < 40);
    panel->hide();
    _engine.settle();
    QCOMPARE(_engine.count(kSlotStopCamera), stopped + 1);
    QVERIFY(!effects->previewCell());
    QVERIFY(!cell->parent());
    panel->show();
    QCOMPARE(effects->previewCell(), cell);
    QTRY_COMPARE(_engine.count(kSlotStartCamera), started + 2);
    // The meeting window deletes its panel also while it is shown: the camera goes off with it.
    QTRY_VERIFY(cell->isVisible());
    panel.reset();
    _engine.settle();
    QCOMPARE(_engine.count(kSlotStopCamera), stopped + 2);
    QVERIFY(!cell->parent());
}

void tst_AIVideoSetting::engineAnswerDecidesTheEffects()
{
    // The home window passes "not usable"; the engine's own answer counts, now and later.
    std::unique_ptr<ZeAIVideoSetting> panel(ZeAIVideoSetting::create(true, false, false, nullptr));
    auto *effects = static_cast<AIVideoSetting *>(panel.get());
    QVERIFY(indexOf(*effects, QStringLiteral("blur")).isValid());
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    Q_EMIT bridge->sigCanUseVideoVirtualBackground(false);
    QVERIFY(!ZeAIVideoManager::instance()->canUse());
    QVERIFY(!indexOf(*effects, QStringLiteral("blur")).isValid());
    QVERIFY(indexOf(*effects, QStringLiteral("clear")).isValid());
    Q_EMIT bridge->sigCanUseVideoVirtualBackground(true);
    QVERIFY(ZeAIVideoManager::instance()->canUse());
    QVERIFY(indexOf(*effects, QStringLiteral("blur")).isValid());
    // The beauty and filter pages are built but not offered.
    QTabWidget *tabs = effects->form()->itemContainer;
    QVERIFY(!tabs->isTabVisible(1) && !tabs->isTabVisible(2));
    QVERIFY(!tabs->tabBar()->isEnabled());
}

void tst_AIVideoSetting::meetingPlacementShowsTheEffects()
{
    addOwn(1);
    std::unique_ptr<ZeAIVideoSetting> panel(ZeAIVideoSetting::create(false, true, false, nullptr));
    auto *effects = static_cast<AIVideoSetting *>(panel.get());
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QCOMPARE(panel->size(), QSize(420 + 2 * panel->shadowOffset(), 464 + 2 * panel->shadowOffset()));
    QCOMPARE(effects->form()->vbList->model()->columnCount(), 4);
    QVERIFY(!effects->form()->titleView->isHidden());
    QVERIFY(effects->form()->widgetCbFlip->isHidden());
    QTRY_VERIFY(effects->previewCell() && effects->previewCell()->isVisible());

    const QModelIndex blur = indexOf(*effects, QStringLiteral("blur"));
    QVERIFY(blur.isValid());
    QTest::mouseClick(effects->form()->vbList->viewport(), Qt::LeftButton, {},
                      effects->form()->vbList->visualRect(blur).center());
    QTRY_COMPARE(ZeCache::instance()->getString(ZeCacheKey::videoVirtualBg()), QStringLiteral("blur"));
    // The stand-in's preview with the blur on it: a picture, not the empty area, and not the
    // own picture yet.
    // The cell pulls its frames; a watch of the preview's pushed ones counts them coming.
    const ZeVideoFrameWatch preview(QStringLiteral("LocalPreviewID"));
    QSignalSpy frames(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigVideoFrameReady);
    QTRY_VERIFY(frames.size() >= 6);
    QTRY_VERIFY(previewShare(previewOnScreen(*effects), kPreviewEmpty) < 0.1);
    QVERIFY(previewShare(previewOnScreen(*effects), kOwnPictureColour) < 0.05);
    ZeWidgetShot::saveFromScreen(panel.get(), QStringLiteral("ai_meeting_blur"));

    const QModelIndex own = indexOf(*effects, QStringLiteral("vbc_00"));
    QVERIFY(own.isValid());
    QTest::mouseClick(effects->form()->vbList->viewport(), Qt::LeftButton, {},
                      effects->form()->vbList->visualRect(own).center());
    QTRY_COMPARE(ZeCache::instance()->getString(ZeCacheKey::videoVirtualBg()), QStringLiteral("vbc_00"));
    // The own picture fills everything around the figure.
    QTRY_VERIFY(previewShare(previewOnScreen(*effects), kOwnPictureColour) > 0.5);
    ZeWidgetShot::saveFromScreen(panel.get(), QStringLiteral("ai_meeting_picture"));
}

void tst_AIVideoSetting::forbiddingMeetingShowsOnlyTheNotice()
{
    std::unique_ptr<ZeAIVideoSetting> panel(ZeAIVideoSetting::create(false, true, true, nullptr));
    auto *effects = static_cast<AIVideoSetting *>(panel.get());
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    for (int i = 0; i < 2; ++i) {
        ZeAIVideoManager::instance()->fetchItems(0);
        QVERIFY(effects->form()->vbList->isHidden());
        QVERIFY(effects->noticeLabel() && effects->noticeLabel()->isVisible());
        QCOMPARE(effects->noticeLabel()->text(), QStringLiteral("该会议不支持虚拟背景"));
    }
    QCOMPARE(effects->findChildren<QLabel *>(QStringLiteral("noticeLabel")).size(), 1);
    ZeWidgetShot::saveFromScreen(panel.get(), QStringLiteral("ai_meeting_forbidden"));
}

void tst_AIVideoSetting::addTipFollowsTheColumn_data()
{
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("column");
    // Home: none, blur and 6 built-ins, then the own pictures, then add; 5 columns.
    QTest::newRow("first column") << 2 << 0;
    QTest::newRow("middle column") << 0 << 3;
    QTest::newRow("last column") << 1 << 4;
}

void tst_AIVideoSetting::addTipFollowsTheColumn()
{
    QFETCH(int, own);
    QFETCH(int, column);
    addOwn(own);
    std::unique_ptr<ZeAIVideoSetting> panel(ZeAIVideoSetting::create(true, false, false, nullptr));
    auto *effects = static_cast<AIVideoSetting *>(panel.get());
    panel->resize(700, 640);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    ZeTableView *list = effects->form()->vbList;
    const QModelIndex add = indexOf(*effects, QStringLiteral("add"));
    QCOMPARE(add.column(), column);
    QTest::mouseMove(list->viewport(), list->visualRect(add).center());
    QTRY_VERIFY(effects->tipBubble() && effects->tipBubble()->isVisible());
    ZeBubbleWidget *tip = effects->tipBubble();
    const QRect tile(list->viewport()->mapToGlobal(list->visualRect(add).topLeft()), list->visualRect(add).size());
    QTRY_COMPARE(tip->geometry().bottom() + 1, tile.top() + 8);
    if (column == 0)
        QCOMPARE(tip->x(), tile.x());
    else if (column == 4)
        QCOMPARE(tip->x() + tip->width(), tile.x() + tile.width());
    else
        QVERIFY(qAbs(tip->geometry().center().x() - tile.center().x()) <= 1);
    ZeWidgetShot::saveFromScreen(panel.get(), QStringLiteral("ai_add_tip_column_%1").arg(column));
    QTest::mouseMove(list->viewport(), list->visualRect(indexOf(*effects, QStringLiteral("blur"))).center());
    QTRY_VERIFY(!tip->isVisible());
}

void tst_AIVideoSetting::deletingAsksFirst()
{
    addOwn(1);
    std::unique_ptr<ZeAIVideoSetting> panel(ZeAIVideoSetting::create(true, false, false, nullptr));
    auto *effects = static_cast<AIVideoSetting *>(panel.get());
    panel->resize(700, 640);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    const QModelIndex own = indexOf(*effects, QStringLiteral("vbc_00"));
    answerNextDialog(0, QStringLiteral("ai_delete_question"));
    QMetaObject::invokeMethod(effects, "onDidClickCloseBtn", Q_ARG(QModelIndex, own));
    QVERIFY2(indexOf(*effects, QStringLiteral("vbc_00")).isValid(), "cancel keeps the picture");
    answerNextDialog(1, QString());
    QMetaObject::invokeMethod(effects, "onDidClickCloseBtn", Q_ARG(QModelIndex, indexOf(*effects, "vbc_00")));
    QVERIFY(!indexOf(*effects, QStringLiteral("vbc_00")).isValid());
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/vbc_00.jpg")));
    // Nine tiles in two rows of five: the cell the add tile left shows empty, not a second add tile.
    QStringList tiles;
    QAbstractItemModel *model = effects->form()->vbList->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            tiles << model->index(row, column).data(Qt::UserRole + 1).value<AIItem>().id;
    }
    QCOMPARE(tiles.size(), 10);
    QCOMPARE(tiles.count(QStringLiteral("add")), 1);
    QCOMPARE(tiles.last(), QString());
}

void tst_AIVideoSetting::refusalsAreToasts_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("too small") << 1 << QStringLiteral("添加失败，图片最小支持160*160");
    QTest::newRow("too large") << 2 << QStringLiteral("图片尺寸大于10M");
    QTest::newRow("unreadable") << 3 << QStringLiteral("添加失败，文件可能已经损坏或编码格式暂不支持");
    QTest::newRow("no file chosen") << 0 << QString();
    QTest::newRow("too many") << 4 << QString();
}

void tst_AIVideoSetting::refusalsAreToasts()
{
    QFETCH(int, reason);
    QFETCH(QString, text);
    std::unique_ptr<ZeAIVideoSetting> panel(ZeAIVideoSetting::create(true, false, false, nullptr));
    panel->resize(700, 640);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QVERIFY(QMetaObject::invokeMethod(panel.get(), "onAddItemFail",
                                      Q_ARG(ZeAIVideoManager::FailReason, ZeAIVideoManager::FailReason(reason))));
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    if (text.isEmpty()) {
        QVERIFY(!toast || !toast->isVisible() || toast->parentWidget() != panel.get());
        return;
    }
    QVERIFY(toast);
    bool found = false;
    for (QLabel *label : toast->findChildren<QLabel *>())
        found = found || label->text() == text;
    QVERIFY(found);
    ZeWidgetShot::saveFromScreen(panel.get(), QStringLiteral("ai_toast_%1").arg(reason));
    toast->close();
}

void tst_AIVideoSetting::strengthRowReachesTheEngine()
{
    std::unique_ptr<ZeAIVideoSetting> panel(ZeAIVideoSetting::create(true, false, false, nullptr));
    auto *effects = static_cast<AIVideoSetting *>(panel.get());
    panel->resize(700, 640);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    AIItem smooth = record(1, 1, QStringLiteral("Smooth"));
    smooth.level = 50;
    ZeAIVideoManager::instance()->selectItem(smooth);
    effects->form()->itemContainer->setCurrentIndex(1);
    QVERIFY(!effects->form()->effectLevel->isHidden());
    QCOMPARE(effects->form()->effectSlider->value(), 50);
    effects->form()->effectSlider->setValue(70);
    _engine.settle();
    QCOMPARE(_engine.last(kSlotBeauty).value(QStringLiteral("level")).toInt(), 70);
    QCOMPARE(ZeCache::instance()->getInt32(ZeCacheKey::videoBeauty() + QStringLiteral("_Smooth"), 0), 70);
    QTest::mousePress(effects->form()->clearBtn, Qt::LeftButton);
    _engine.settle();
    QCOMPARE(_engine.last(kSlotBeauty).value(QStringLiteral("level")).toInt(), 0);
    QTest::mouseRelease(effects->form()->clearBtn, Qt::LeftButton);
    _engine.settle();
    QCOMPARE(_engine.last(kSlotBeauty).value(QStringLiteral("level")).toInt(), 70);
    QCOMPARE(ZeCache::instance()->getInt32(ZeCacheKey::videoBeauty() + QStringLiteral("_Smooth"), 0), 70);
    // Back on the background tab the strength row goes and the slider no longer reaches the engine.
    effects->form()->itemContainer->setCurrentIndex(0);
    QVERIFY(effects->form()->effectLevel->isHidden());
    const int beauty = _engine.count(kSlotBeauty);
    effects->form()->effectSlider->setValue(10);
    _engine.settle();
    QCOMPARE(_engine.count(kSlotBeauty), beauty);
    ZeCache::instance()->set(0, ZeCacheKey::videoBeauty() + QStringLiteral("_Smooth"));
}

void tst_AIVideoSetting::homeMirroring()
{
    std::unique_ptr<ZeAIVideoSetting> panel(ZeAIVideoSetting::create(true, false, false, nullptr));
    auto *effects = static_cast<AIVideoSetting *>(panel.get());
    QVERIFY(panel->openedFromHomeSettings());
    panel->resize(700, 640);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QVERIFY(effects->form()->titleView->isHidden());
    QCOMPARE(effects->form()->vbList->model()->columnCount(), 5);
    QVERIFY(effects->form()->flipContainer->isHidden());
    QTRY_VERIFY(effects->previewCell() && effects->previewCell()->isVisible());
    QTRY_VERIFY(previewShare(previewOnScreen(*effects), kPreviewEmpty) < 0.1);
    ZeWidgetShot::saveFromScreen(panel.get(), QStringLiteral("ai_home_mirror_off"));

    effects->form()->cbVideoFlip->click();
    _engine.settle();
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false));
    QVERIFY(!effects->form()->flipContainer->isHidden());
    QVERIFY(effects->mirrorSwitch()->isChecked());
    QCOMPARE(_engine.last(kSlotLocalPreviewFlip).value(QStringLiteral("flip")).toBool(), true);
    ZeWidgetShot::saveFromScreen(panel.get(), QStringLiteral("ai_home_mirror_on"));

    // "Far-end display" while open; leaving the page mirrors again.
    effects->mirrorSwitch()->setChecked(false);
    Q_EMIT effects->mirrorSwitch()->sigCheckedChanged(false);
    _engine.settle();
    QCOMPARE(_engine.last(kSlotLocalPreviewFlip).value(QStringLiteral("flip")).toBool(), false);
    panel->hide();
    _engine.settle();
    QVERIFY(effects->mirrorSwitch()->isChecked());
    QCOMPARE(_engine.last(kSlotLocalPreviewFlip).value(QStringLiteral("flip")).toBool(), true);

    // Mirroring off: the switch hides and the engine's flip goes off.
    panel->show();
    effects->form()->cbVideoFlip->click();
    _engine.settle();
    QVERIFY(effects->form()->flipContainer->isHidden());
    QCOMPARE(_engine.last(kSlotLocalPreviewFlip).value(QStringLiteral("flip")).toBool(), false);
}

ZE_TEST_MAIN(tst_AIVideoSetting)
#include "tst_AIVideoSetting.moc"
