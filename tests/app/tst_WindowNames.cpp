#include "AboutDialog.h"
#include "DtmfDialog.h"
#include "InvitedCallingDialog.h"
#include "NetTestDTDialog.h"
#include "QuitHintDialog.h"
#include "ShareOtherSourceSelect.h"
#include "UpgradeDialog.h"
#include "ZeTestMain.h"
#include "ZeTextBrowser.h"
#include "livePlayerWideget.h"
#include "paint_toolbar_notice.h"
#include "privacyNotice.h"
#include "whiteboard.h"

#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

// The names the taskbar and the window list show: each window's says what it is, in the
// program's language, not the product's name alone nor a word of its buttons. (The standard
// question dialog takes its title or subject: tst_ZeDialog.)
class tst_WindowNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void nameSaysWhatTheWindowIs_data();
    void nameSaysWhatTheWindowIs();

private:
    QTranslator _english;
};

namespace {

struct Named
{
    const char *window;
    std::function<QWidget *()> make;
    const char *chinese;
    const char *english;
};

const std::vector<Named> &windows()
{
    static const std::vector<Named> list = {
        {"incoming call", [] { return new InvitedCallingDialog(); }, "来电", "Incoming Call"},
        {"network test figures", [] { return new NetTestDTDialog(); }, "网络测试详情", "Network Test Details"},
        {"upgrade offer", [] { return new UpgradeDialog(); }, "检查升级", "Check for Updates"},
        {"installation ended", [] { return new QuitHintDialog(); }, "安装结束", "Installation Ended"},
        {"licence text", [] { return new ZeTextBrowser(); }, "开源许可证", "Open Source License"},
        {"about", [] { return new AboutDialog(); }, "关于", "About"},
        {"privacy notice", [] { return new privacyNotice(nullptr); }, "隐私声明", "Privacy Notice"},
        {"live player", [] { return new livePlayerWideget(); }, "直播播放", "Live Player"},
        {"whiteboard", [] { return new whiteboard(); }, "白板", "Whiteboard"},
        {"close whiteboard question", [] { return new paint_toolbar_notice(paint_toolbar_notice::CloseWhiteboard); },
         "关闭白板", "Close whiteboard"},
        {"clear whiteboard question", [] { return new paint_toolbar_notice(paint_toolbar_notice::ClearWhiteboard); },
         "清除白板", "Clear whiteboard"},
        {"clear annotations question", [] { return new paint_toolbar_notice(paint_toolbar_notice::ClearAnnotation); },
         "清除提示", "Clear Annotations"},
        {"video input", [] { return new ShareOtherSourceSelect(false); }, "视频输入", "Video Input"},
        {"keypad", [] { return new DtmfDialog(); }, "键盘", "Keyboard"},
    };
    return list;
}

} // namespace

void tst_WindowNames::cleanup()
{
    QCoreApplication::removeTranslator(&_english);
}

void tst_WindowNames::nameSaysWhatTheWindowIs_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    for (int i = 0; i < int(windows().size()); ++i) {
        const Named &window = windows()[size_t(i)];
        QTest::addRow("%s, Chinese", window.window) << i << "zh_CN" << QString::fromUtf8(window.chinese);
        QTest::addRow("%s, English", window.window) << i << "en_US" << QString::fromUtf8(window.english);
    }
}

void tst_WindowNames::nameSaysWhatTheWindowIs()
{
    QFETCH(int, index);
    QFETCH(QString, language);
    QFETCH(QString, name);
    if (language == QLatin1String("en_US")) {
        QVERIFY(_english.load(QStringLiteral(":/translations/en_US.qm")));
        QVERIFY(QCoreApplication::installTranslator(&_english));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    const std::unique_ptr<QWidget> window(windows()[size_t(index)].make());
    QCOMPARE(window->windowTitle(), name);
    // A title bar that reads a text reads the window's name (the video input's bar read nothing).
    if (auto *bar = window->findChild<QLabel *>(QStringLiteral("title_label")))
        QCOMPARE(bar->text(), name);
}

ZE_TEST_MAIN(tst_WindowNames)

#include "tst_WindowNames.moc"
