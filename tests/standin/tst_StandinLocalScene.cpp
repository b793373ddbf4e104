#include "StandinLocalScene.h"

#include "ZeTestMain.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kSceneTestWidth = 640;
constexpr int kSceneTestHeight = 360;

QColor sceneColourAt(const StandinLocalScene &scene, double x, double y)
{
    return QColor::fromRgb(scene.picture().at(int(x * scene.width()), int(y * scene.height())));
}

// How much neighbouring pixels differ along the book shelf: high when it is sharp, low when blurred.
int sceneShelfDetail(const StandinLocalScene &scene)
{
    const int y = int(0.25 * scene.height());
    int detail = 0;
    for (int x = int(0.73 * scene.width()); x < int(0.95 * scene.width()); ++x) {
        const QColor a = QColor::fromRgb(scene.picture().at(x, y));
        const QColor b = QColor::fromRgb(scene.picture().at(x + 1, y));
        detail += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
    return detail;
}

// A scaled picture keeps its colour up to the scaler's rounding.
bool sceneNear(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 && std::abs(a.blue() - b.blue()) <= 4;
}

} // namespace

/// The stand-in's local camera picture: each effect the client asks for is visible where a user
/// looks for it, and the figure stays as it is under a background effect.
class tst_StandinLocalScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backgroundEffectsLeaveTheFigure();
    void unreadablePictureIsGreyAndLoggedOnce();
    void beautyFilterAndMirror();

private:
    std::vector<std::string> _lines;
};

void tst_StandinLocalScene::backgroundEffectsLeaveTheFigure()
{
    StandinLocalScene scene(kSceneTestWidth, kSceneTestHeight, [this](const char *line) { _lines.push_back(line); });
    StandinLocalEffects effects;
    scene.paint(0, effects);
    QCOMPARE(scene.size(), uint64_t(kSceneTestWidth * kSceneTestHeight * 3 / 2));
    const QColor face = sceneColourAt(scene, 0.5, 0.3);
    const QColor sky = sceneColourAt(scene, 0.12, 0.3);
    const int sharp = sceneShelfDetail(scene);

    effects.virtualBgMode = 1;
    scene.paint(0, effects);
    QVERIFY2(sceneShelfDetail(scene) * 4 < sharp, "blur hides the books");
    QCOMPARE(sceneColourAt(scene, 0.5, 0.3), face);

    QTemporaryDir dir;
    QImage red(320, 180, QImage::Format_RGB32);
    red.fill(QColor(220, 30, 40));
    const QString path = dir.filePath(QStringLiteral("red.png"));
    QVERIFY(red.save(path));
    effects.virtualBgMode = 2;
    effects.virtualBgImage = path.toStdString();
    scene.paint(0, effects);
    QVERIFY(sceneNear(sceneColourAt(scene, 0.12, 0.3), QColor(220, 30, 40)));
    QVERIFY(sceneNear(sceneColourAt(scene, 0.95, 0.95), QColor(220, 30, 40)));
    QCOMPARE(sceneColourAt(scene, 0.5, 0.3), face);

    effects.virtualBgMode = 0;
    scene.paint(0, effects);
    QCOMPARE(sceneColourAt(scene, 0.12, 0.3), sky);
    QVERIFY(_lines.empty());
}

void tst_StandinLocalScene::unreadablePictureIsGreyAndLoggedOnce()
{
    _lines.clear();
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.jpg"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture\n");
    file.close();
    StandinLocalScene scene(kSceneTestWidth, kSceneTestHeight, [this](const char *line) { _lines.push_back(line); });
    StandinLocalEffects effects;
    effects.virtualBgMode = 2;
    for (const QString &path : {text, dir.filePath(QStringLiteral("missing.jpg"))}) {
        effects.virtualBgImage = path.toStdString();
        for (uint64_t frame = 0; frame < 3; ++frame)
            scene.paint(frame, effects);
        QCOMPARE(sceneColourAt(scene, 0.9, 0.9), QColor(128, 128, 128));
        QVERIFY(QString::fromStdString(_lines.back()).contains(path));
    }
    QCOMPARE(_lines.size(), size_t(2));
}

void tst_StandinLocalScene::beautyFilterAndMirror()
{
    StandinLocalScene scene(kSceneTestWidth, kSceneTestHeight, nullptr);
    StandinLocalEffects effects;
    scene.paint(0, effects);
    const QColor face = sceneColourAt(scene, 0.5, 0.3);
    const QColor left = sceneColourAt(scene, 0.12, 0.3);
    const QColor right = sceneColourAt(scene, 0.88, 0.3);

    effects.beautyStyle = 1;
    effects.beautyLevel = 100;
    scene.paint(0, effects);
    QVERIFY2(sceneColourAt(scene, 0.5, 0.3).lightness() > face.lightness() + 20, "beauty lightens the face");
    QCOMPARE(sceneColourAt(scene, 0.12, 0.3), left);
    effects.beautyLevel = 0;
    scene.paint(0, effects);
    QCOMPARE(sceneColourAt(scene, 0.5, 0.3), face);

    // Filter 19 is a dark tint: at full strength it darkens the whole picture.
    effects.filterStyle = 19;
    effects.filterLevel = 100;
    scene.paint(0, effects);
    QVERIFY(sceneColourAt(scene, 0.5, 0.3).lightness() < face.lightness() - 40);
    QVERIFY(sceneColourAt(scene, 0.12, 0.3).lightness() < left.lightness() - 40);
    effects.filterStyle = 0;

    effects.flip = true;
    scene.paint(0, effects);
    QCOMPARE(sceneColourAt(scene, 0.12, 0.3), right);
    QCOMPARE(sceneColourAt(scene, 0.88, 0.3), left);
}

ZE_TEST_MAIN(tst_StandinLocalScene)
#include "tst_StandinLocalScene.moc"
