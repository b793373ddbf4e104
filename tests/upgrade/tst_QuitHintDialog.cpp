#include "QuitHintDialog.h"
#include "ZeFramelessProbe.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// A desktop that composites translucent windows, or one that does not (the display of this test).
class QuitHintProbe : public IZeFramelessProbe
{
public:
    explicit QuitHintProbe(bool composited)
        : _composited(composited)
    {
    }
    bool isPlatformX11() const override { return true; }
    bool isCompositionEnabled() const override { return _composited; }

private:
    bool _composited;
};

// The darkest pixel of the outermost `width` pixels of `image`.
int darkestEdge(const QImage &image, int width)
{
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool edge = x < width || y < width || x >= image.width() - width || y >= image.height() - width;
            if (edge)
                darkest = qMin(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

} // namespace

// The hint that ends an installation ("升级安装失败"), as the X server shows it: without a
// compositing manager the window is opaque and has no transparent shadow margin, which the server
// would fill with black; with one, it keeps its soft shadow.
class tst_QuitHintDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void noBlackFrameWithoutComposition_data();
    void noBlackFrameWithoutComposition();
    void shadowWithComposition();
};

void tst_QuitHintDialog::cleanup()
{
    ZeFramelessProbe::install(nullptr);
}

void tst_QuitHintDialog::noBlackFrameWithoutComposition_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QString();
    QTest::newRow("English") << QStringLiteral("en_US");
}

void tst_QuitHintDialog::noBlackFrameWithoutComposition()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/translations/%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    ZeFramelessProbe::install(std::make_unique<QuitHintProbe>(false));
    QuitHintDialog hint(nullptr);
    hint.setContentText(QCoreApplication::translate("DialogContext", "升级安装失败"));
    QVERIFY(!hint.testAttribute(Qt::WA_TranslucentBackground));
    hint.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hint));
    auto *ok = hint.findChild<QPushButton *>(QStringLiteral("bt_ok"));
    QVERIFY(ok && ok->isVisible());
    if (!language.isEmpty())
        QCOMPARE(ok->text(), QStringLiteral("OK"));
    // The window's own pixels on the screen, once its content is drawn.
    QImage shown;
    QTRY_VERIFY((shown = QGuiApplication::primaryScreen()->grabWindow(hint.winId()).toImage(),
                 !shown.isNull() && qGray(shown.pixel(shown.width() / 2, shown.height() / 4)) > 200));
    QVERIFY2(darkestEdge(shown, 6) > 80, "the window's edge is drawn black");
    const auto *text = hint.findChild<QLabel *>(QStringLiteral("lb_text"));
    QVERIFY(text->width() >= text->fontMetrics().horizontalAdvance(text->text()) || text->wordWrap());
    QVERIFY(!ZeWidgetShot::saveFromScreen(&hint, QStringLiteral("QuitHintDialog_failed_") + QTest::currentDataTag())
                 .isEmpty());
    QCoreApplication::removeTranslator(&translator);
}

void tst_QuitHintDialog::shadowWithComposition()
{
    ZeFramelessProbe::install(std::make_unique<QuitHintProbe>(true));
    QuitHintDialog hint(nullptr);
    QVERIFY(hint.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(hint.findChild<QWidget *>(QStringLiteral("trueWidget"))->graphicsEffect());
}

ZE_TEST_MAIN(tst_QuitHintDialog)
#include "tst_QuitHintDialog.moc"
