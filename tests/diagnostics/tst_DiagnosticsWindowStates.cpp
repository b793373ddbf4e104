#include "ImageButton.h"
#include "NetWorkDataShow.h"
#include "ZeDebugWidget.h"
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"

#include <QTest>
#include <QWidget>
#include <QX11Info>

#include <memory>

// The title buttons of the statistics window and the diagnostics panel under a window manager,
// which alone keeps a window maximised or minimised: the states and the maximise button's icon.
class tst_DiagnosticsWindowStates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void titleButtons_data();
    void titleButtons();

private:
    ZeTestWindowManager _wm;
};

namespace {

const char kMaximiseIcon[] = ":/res/meeting/meeting_max.png";
const char kRestoreIcon[] = ":/res/meeting/ic_meeting_over.png";

bool showsIcon(const ImageButton *button, const char *path)
{
    return button->icon() == QLatin1String(path);
}

} // namespace

void tst_DiagnosticsWindowStates::initTestCase()
{
    if (!QX11Info::isPlatformX11())
        ZE_SKIP_OR_FAIL_UNDER_CI("needs an X11 display");
    if (!ZeTestWindowManager::isRunning() && !ZeTestWindowManager::isOpenboxInstalled())
        ZE_SKIP_OR_FAIL_UNDER_CI("openbox is not installed");
    QVERIFY(_wm.ensureRunning());
    // A window shown in the first moments after a freshly started openbox announced itself is now
    // and then never mapped: a plain window is shown until the window manager maps one.
    QWidget first;
    first.resize(100, 100);
    bool mapped = false;
    for (int attempt = 0; attempt < 3 && !mapped; ++attempt) {
        first.show();
        mapped = QTest::qWaitForWindowExposed(&first, 3000);
        first.hide();
    }
    QVERIFY(mapped);
}

void tst_DiagnosticsWindowStates::cleanupTestCase()
{
    _wm.stop();
}

void tst_DiagnosticsWindowStates::titleButtons_data()
{
    QTest::addColumn<bool>("statistics");
    QTest::newRow("statistics window") << true;
    QTest::newRow("diagnostics panel") << false;
}

void tst_DiagnosticsWindowStates::titleButtons()
{
    QFETCH(bool, statistics);
    std::unique_ptr<QWidget> window;
    if (statistics)
        window = std::make_unique<NetWorkDataShow>();
    else
        window = std::make_unique<ZeDebugWidget>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QSize normal = window->size();
    auto *maximise = window->findChild<ImageButton *>(QStringLiteral("bt_max"));
    auto *minimise = window->findChild<ImageButton *>(QStringLiteral("bt_min"));
    QVERIFY(maximise && minimise);
    QVERIFY(showsIcon(maximise, kMaximiseIcon));

    QTest::mouseClick(maximise, Qt::LeftButton);
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->width() > normal.width());
    QVERIFY(showsIcon(maximise, kRestoreIcon));

    QTest::mouseClick(maximise, Qt::LeftButton);
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), normal);
    QVERIFY(showsIcon(maximise, kMaximiseIcon));

    QTest::mouseClick(minimise, Qt::LeftButton);
    QTRY_VERIFY(window->isMinimized());
    QVERIFY(showsIcon(maximise, kRestoreIcon));
    window->showNormal();
    QTRY_VERIFY(!window->isMinimized());
}

ZE_TEST_MAIN(tst_DiagnosticsWindowStates)
#include "tst_DiagnosticsWindowStates.moc"
