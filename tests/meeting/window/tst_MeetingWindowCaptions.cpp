#include "AudioNameView.h"
#include "MeetingCallFixture.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "SubtitleBar.h"
#include "TransLateAdapator.h"
#include "TranslateItemView.h"
#include "TranslatePassView.h"
#include "TranslationDialog.h"
#include "TranslatorDialog.h"
#include "VideoCell.h"
#include "ZeAICaptionHandler.h"
#include "ZeAICaptionItemView.h"
#include "ZeAICaptionMenu.h"
#include "ZeAICaptionView.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingWindow.h"
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <string>
#include <vector>

using namespace OrvaSDK;

namespace {

enum {
    SendTranslationLanguageConfig = 167,
    SetAICaptionLanguage = 178,
    OpenLanguageChannel = 195,
    OpenLanguageTranslatorChanel = 196,
    ResetLanguageChannel = 197,
};

QString captionsToast()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->isVisible() && toast->textLabel() ? toast->textLabel()->text() : QString();
}

struct Channel
{
    int id;
    std::string chinese;
    std::string english;
};

const std::vector<Channel> kBriefing = {
    {1, "中文", "Chinese"}, {2, "英语", "English"}, {3, "日语", "Japanese"}, {12, "斯瓦希里语", "Swahili"}};

// One interpretation message of the service; the texts live as long as the object.
struct Interpretation
{
    int type = 1;
    std::vector<Channel> channels = kBriefing;
    int languageId = -1;
    bool originalEnable = true;
    std::string chineseName;
    std::string englishName;
    int first = -1;
    int second = -1;
    bool closeListenerChannel = false;
    bool isTranslator = false;

    void send(MeetingTestEngine &engine) const
    {
        const Interpretation copy = *this;
        engine.inject([copy](IOrvaSDKCallbacks *cb) {
            ZeTranlationSource message;
            message.type = copy.type;
            message.interpreterUri = copy.isTranslator ? "10001@vemora.test" : "";
            message.languages.resize(int(copy.channels.size()));
            for (size_t i = 0; i < copy.channels.size(); ++i) {
                message.languages[int(i)].languageId = copy.channels[i].id;
                message.languages[int(i)].chineseName = copy.channels[i].chinese.c_str();
                message.languages[int(i)].englishName = copy.channels[i].english.c_str();
            }
            message.listenerLanguageId = copy.languageId;
            message.listenerOriginalSound = copy.originalEnable;
            message.listenerChineseName = copy.chineseName.c_str();
            message.listenerEnglishName = copy.englishName.c_str();
            message.interpreterFirstLanguageId = copy.first;
            message.interpreterSecondLanguageId = copy.second;
            message.closeListenerChannel = copy.closeListenerChannel;
            message.isInterpreter = copy.isTranslator;
            cb->onTranslatioWSMessageRecieved(message);
        });
    }
};

struct ConfCaption
{
    std::string action = "add";
    std::string content = "欢迎参加同传简报 Welcome";
    std::string location = "bottom";
    std::string fontSize = "middle";
    std::string transparency = "50";
    std::string background = "#1F3A8A";
    std::string font = "#FFD700";

    void send(MeetingTestEngine &engine) const
    {
        const ConfCaption copy = *this;
        engine.inject([copy](IOrvaSDKCallbacks *cb) {
            ZeConfCaption record;
            record.actionstr = copy.action.c_str();
            record.content = copy.content.c_str();
            record.location = copy.location.c_str();
            record.fontSize = copy.fontSize.c_str();
            record.transparency = copy.transparency.c_str();
            record.backgroundColor = copy.background.c_str();
            record.fontColor = copy.font.c_str();
            cb->onConfCaptionChanged(record);
        });
    }
};

void cancelConfCaption(MeetingTestEngine &engine)
{
    ConfCaption cancel;
    cancel.action = "cancel";
    cancel.send(engine);
}

void sendCaption(MeetingTestEngine &engine, const char *id, const char *name, const char *text, const char *translated,
                 int language)
{
    const std::string idText = id;
    const std::string nameText = name;
    const std::string spoken = text;
    const std::string other = translated;
    engine.inject([=](IOrvaSDKCallbacks *cb) {
        ZeAICaptionInfo info;
        info.speakerId = idText.c_str();
        info.speakerName = nameText.c_str();
        info.text = spoken.c_str();
        info.translatedText = other.c_str();
        info.textLanguage = language;
        info.translatedLanguage = language == 1 ? 2 : 1;
        cb->onAICaptionInfoChanged(info);
    });
}

TranslateItemView *listenerRow(TranslationDialog *dialog, int languageId)
{
    for (TranslateItemView *row : dialog->languageRows()) {
        if (row->languageId() == languageId)
            return row;
    }
    return nullptr;
}

void pressSide(TranslatePassView *view, QFrame *side)
{
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, side->geometry().center());
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, side->geometry().center());
}

} // namespace

// The main meeting window's captions and interpretation against the stand-in engine: the host's
// conference caption in the subtitle bar, the AI captions button with its overlay and language
// menu, where the overlay hangs, the interpretation messages with their toasts and dialogs, the
// interpreter's switch, and what the meeting's end releases. Under a window manager: the overlay,
// the menu and the switch are placed on the top-level window.
class tst_MeetingWindowCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void confCaption_data();
    void confCaption();
    void captionButton_data();
    void captionButton();
    void captionsFromTheButtonAndTheMenu();
    void overlayAnchor_data();
    void overlayAnchor();
    void administratorNotices_data();
    void administratorNotices();
    void listenerMessages_data();
    void listenerMessages();
    void refusedChannelIsToldToTheUser();
    void interpreterSwitch();
    void leavingReleasesEverything();

private:
    // Joins the meeting and waits until the engine has said whether captions are offered.
    void _join(const QString &number = QStringLiteral("8000051"));
    ZeToolBarButton *_captionsButton() const { return _fixture.toolButton(ZeToolBarButton::TypeCaptions); }
    ZeToolBarButton *_indicator() const { return _fixture.toolButton(ZeToolBarButton::TypeCaptionLanguage); }

    MeetingCallFixture _fixture;
    ZeTestWindowManager _wm;
};

void tst_MeetingWindowCaptions::initTestCase()
{
    if (!_wm.ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowCaptions::cleanup()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    ZeCache::instance()->set(true, ZeCacheKey::alwaysShowToolbar());
    OrvaSdkAdaptor::getInstance()->forbidEnglishCaptions = false;
}

void tst_MeetingWindowCaptions::cleanupTestCase()
{
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowCaptions::_join(const QString &number)
{
    QVERIFY(_fixture.call(number));
    QVERIFY(_fixture.waitConnected());
    QTRY_VERIFY(_captionsButton());
    if (number == QLatin1String("8000051"))
        QTRY_VERIFY(!_captionsButton()->isHidden());
}

void tst_MeetingWindowCaptions::confCaption_data()
{
    QTest::addColumn<QString>("transparency");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QColor>("shownBackground");
    QTest::addColumn<QColor>("shownText");
    QTest::addColumn<int>("pointSize");
    const QColor blue(0x1F, 0x3A, 0x8A);
    const QColor gold(0xFF, 0xD7, 0x00);
    QTest::newRow("half, bottom") << "50" << "#1F3A8A" << "#FFD700" << "bottom" << "middle" << 127 << blue << gold << 22;
    QTest::newRow("above 100, top") << "150" << "#1F3A8A" << "#FFD700" << "top" << "small" << 255 << blue << gold << 18;
    QTest::newRow("not a number, middle") << "x" << "#1F3A8A" << "#FFD700" << "middle" << "big" << 0 << blue << gold
                                          << 26;
    // Damaged values: a huge percentage and a colour that is no colour give the bar's defaults.
    QTest::newRow("1e9 and #zzzzzz") << "1e9" << "#zzzzzz" << "#zzzzzz" << "bottom" << "middle" << 255
                                     << QColor(Qt::black) << QColor(Qt::white) << 22;
}

void tst_MeetingWindowCaptions::confCaption()
{
    QFETCH(QString, transparency);
    QFETCH(QString, background);
    QFETCH(QString, font);
    QFETCH(QString, location);
    QFETCH(QString, size);
    QFETCH(int, alpha);
    QFETCH(QColor, shownBackground);
    QFETCH(QColor, shownText);
    QFETCH(int, pointSize);
    if (!_fixture.window())
        _join();
    MeetingWindow *window = _fixture.window();
    ConfCaption caption;
    caption.transparency = transparency.toStdString();
    caption.background = background.toStdString();
    caption.font = font.toStdString();
    caption.location = location.toStdString();
    caption.fontSize = size.toStdString();
    caption.content = "<b>欢迎</b> <img src=file:///etc/passwd> Welcome";
    caption.send(_fixture.engine());
    SubtitleBar *bar = window->subtitleBar();
    QVERIFY(bar);
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->label()->text(), QStringLiteral("<b>欢迎</b> <img src=file:///etc/passwd> Welcome"));
    QCOMPARE(bar->label()->textFormat(), Qt::PlainText);
    QCOMPARE(bar->label()->font().pointSize(), pointSize);
    auto *fill = bar->findChild<QWidget *>(QStringLiteral("trueWidget"));
    QVERIFY(fill);
    const QColor shown = fill->palette().color(fill->backgroundRole());
    QCOMPARE(shown.alpha(), alpha);
    QCOMPARE(shown.rgb(), shownBackground.rgb());
    QCOMPARE(bar->label()->palette().color(bar->label()->foregroundRole()).rgb(), shownText.rgb());
    // Where the bar sits in the video area.
    auto *area = window->findChild<QWidget *>(QStringLiteral("video_holder"));
    QVERIFY(area);
    QCOMPARE(bar->parentWidget(), area);
    QCOMPARE(bar->width(), area->width());
    if (location == QLatin1String("top"))
        QCOMPARE(bar->y(), 0);
    else if (location == QLatin1String("bottom"))
        QCOMPARE(bar->y() + bar->label()->height(), area->height());
    else
        QVERIFY(qAbs(bar->y() + bar->label()->height() / 2 - area->height() / 2) <= 1);
    // The cells' name strips stay in sight: under a bottom bar they rise above it.
    const auto cells = [area] {
        QList<VideoCell *> shown;
        const QList<VideoCell *> all = area->findChildren<VideoCell *>();
        for (VideoCell *cell : all) {
            if (cell->isVisible() && cell->audioNameView() && cell->audioNameView()->isVisible())
                shown << cell;
        }
        return shown;
    };
    const QRect barShown(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    const auto namesClear = [&cells, &barShown] {
        const QList<VideoCell *> shown = cells();
        return !shown.isEmpty() && std::none_of(shown.cbegin(), shown.cend(), [&barShown](VideoCell *cell) {
            const AudioNameView *strip = cell->audioNameView();
            return QRect(strip->mapToGlobal(QPoint(0, 0)), strip->size()).intersects(barShown);
        });
    };
    QTRY_VERIFY(namesClear());
    const auto lifted = [&cells] {
        const QList<VideoCell *> shown = cells();
        return std::any_of(shown.cbegin(), shown.cend(), [](VideoCell *cell) { return cell->nameStripLift() > 0; });
    };
    QCOMPARE(lifted(), location == QLatin1String("bottom"));
    if (location != QLatin1String("middle"))
        ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindowCaptions-subtitle-%1").arg(location));

    // "cancel" takes the caption away, and the names go back to the cells' bottom; a restart of
    // the bar (a resize) does not bring it back.
    cancelConfCaption(_fixture.engine());
    QTRY_VERIFY(!bar->isVisible());
    QTRY_VERIFY(!lifted());
    window->resize(window->size() + QSize(0, 1));
    QTest::qWait(0);
    QVERIFY(!bar->isVisible());
}

void tst_MeetingWindowCaptions::captionButton_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("forbidEnglish");
    QTest::addColumn<bool>("interpretation");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("indicator");
    QTest::addColumn<QString>("whyNot"); // the tooltip of the unusable button and its arrow
    QTest::newRow("offered") << true << false << false << true << true << QString();
    QTest::newRow("English captions forbidden: no language menu") << true << true << false << true << false << QString();
    QTest::newRow("interpretation runs: captions unusable")
        << true << false << true << false << true << QStringLiteral("同声传译期间不能使用AI字幕");
    QTest::newRow("support withdrawn") << false << false << false << false << false << QString();
}

void tst_MeetingWindowCaptions::captionButton()
{
    QFETCH(bool, supported);
    QFETCH(bool, forbidEnglish);
    QFETCH(bool, interpretation);
    QFETCH(bool, enabled);
    QFETCH(bool, indicator);
    QFETCH(QString, whyNot);
    _join();
    MeetingTestEngine &engine = _fixture.engine();
    // Captions were on: a withdrawn support must switch them off.
    QTest::mouseClick(_captionsButton(), Qt::LeftButton);
    QTRY_COMPARE(engine.last(SetAICaptionLanguage).value("language").toInt(), 1);
    // The flag comes with the client configuration; the next support report reads it.
    OrvaSdkAdaptor::getInstance()->forbidEnglishCaptions = forbidEnglish;
    if (interpretation)
        Interpretation().send(engine);
    engine.inject([supported](IOrvaSDKCallbacks *cb) { cb->onAICaptionLanguageSupportResult(supported); });
    QCOMPARE(!_captionsButton()->isHidden(), supported);
    QCOMPARE(!_indicator()->isHidden(), indicator);
    QCOMPARE(_captionsButton()->isEnabled() && supported, enabled);
    QCOMPARE(_captionsButton()->toolTip(), whyNot);
    QCOMPARE(_indicator()->toolTip(), whyNot);
    if (!whyNot.isEmpty()) {
        // The pointer over the button that does nothing shows why (tooltips show in the active
        // window, as the meeting window is under the user's pointer).
        _fixture.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(_fixture.window()));
        // From beside it: a pointer already resting there would not move onto it.
        QTest::mouseMove(_fixture.window(), QPoint(10, _fixture.window()->height() / 2));
        QTest::mouseMove(_captionsButton(), _captionsButton()->rect().center());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), whyNot);
        ZeWidgetShot::saveFromScreen(_fixture.window(), QStringLiteral("MeetingWindow_captionsUnusable"));
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->inherits("QTipLabel"))
                ZeWidgetShot::saveFromScreen(top, QStringLiteral("MeetingWindow_captionsUnusable_tooltip"));
        }
        QToolTip::hideText();
    }
    ZeAICaptionHandler *handler = _fixture.window()->aiCaptionHandler();
    QCOMPARE(handler->isEnableAICaption(), enabled);
    if (!enabled) {
        QCOMPARE(engine.last(SetAICaptionLanguage).value("language").toInt(), 0);
        QVERIFY(!handler->captionView()->isVisible());
    }
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowCaptions::captionsFromTheButtonAndTheMenu()
{
    _join();
    MeetingWindow *window = _fixture.window();
    MeetingTestEngine &engine = _fixture.engine();
    QTest::mouseClick(_captionsButton(), Qt::LeftButton);
    QTRY_COMPARE(engine.last(SetAICaptionLanguage).value("language").toInt(), 1);
    ZeAICaptionView *view = window->aiCaptionHandler()->captionView();
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), window->topLevelWidget());
    // The overlay shows with the first record, then with both speakers.
    QVERIFY(!view->isVisible());
    sendCaption(engine, "10002@vemora.test", "Alice Wang", "大家好，我们开始今天的简报",
                "Hello everyone, let us start today's briefing", 1);
    QTRY_VERIFY(view->isVisible());
    sendCaption(engine, "10003@vemora.test", "Bob Li", "Thanks Alice, the numbers look good",
                "谢谢爱丽丝，数字看起来不错", 2);
    QTRY_COMPARE(view->captionSpeakers(), (QStringList{"10002@vemora.test", "10003@vemora.test"}));
    QCOMPARE(view->secondItem()->contentLabel()->text(), QStringLiteral("谢谢爱丽丝，数字看起来不错"));
    // It hangs over the toolbar, across the window between its margins.
    auto *holder = window->findChild<QWidget *>(QStringLiteral("bottom_bar_holder"));
    QCOMPARE(view->anchorView(), holder);
    QCOMPARE(view->geometry().bottom() + 1, holder->mapTo(window->topLevelWidget(), QPoint(0, 0)).y());
    // The band's shade leaves out the name strip of the cell under it (Alice's, at the bottom
    // left) and darkens the rest of its bottom edge.
    // What the band itself paints, over nothing.
    QImage band(view->size(), QImage::Format_ARGB32_Premultiplied);
    band.fill(Qt::transparent);
    view->render(&band, QPoint(), QRegion(), QWidget::DrawChildren);
    int stripsUnder = 0;
    for (VideoCell *cell : window->findChildren<VideoCell *>()) {
        AudioNameView *strip = cell->audioNameView();
        if (!strip || !strip->isVisible())
            continue;
        const QRect onBand(view->mapFrom(window->topLevelWidget(), strip->mapTo(window->topLevelWidget(), QPoint())),
                           strip->size());
        if (!view->rect().intersects(onBand))
            continue;
        ++stripsUnder;
        const QPoint inside(onBand.left() + 8, onBand.center().y());
        QVERIFY(view->rect().contains(inside));
        QCOMPARE(qAlpha(band.pixel(inside)), 0);
        const QPoint beside(onBand.right() + 8, band.height() - 2);
        QVERIFY(qAlpha(band.pixel(beside)) > 200);
    }
    QCOMPARE(stripsUnder, 1);
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindowCaptions-overlay"));

    // The indicator opens the language menu above itself; English reaches the engine.
    QTest::mouseClick(_indicator(), Qt::LeftButton);
    ZeAICaptionMenu *menu = window->aiCaptionHandler()->captionMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->parentWidget(), window->topLevelWidget());
    QVERIFY(menu->geometry().bottom() < _indicator()->mapTo(window->topLevelWidget(), QPoint(0, 0)).y());
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindowCaptions-menu"));
    QTest::mouseClick(menu->speakerGroup()->button(ZeAICaptionMenu::EN), Qt::LeftButton);
    QTRY_COMPARE(engine.last(SetAICaptionLanguage).value("language").toInt(), 2);

    // The window's state changes hide the band for the moment; a resize brings it back.
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    sendCaption(engine, "10002@vemora.test", "Alice Wang", "第一项是发布计划", "The first item is the release plan", 1);
    QTRY_VERIFY(view->isVisible());
    QTRY_COMPARE(view->width(), window->topLevelWidget()->width() - view->margins().left() - view->margins().right());
    window->showNormal();
    QTRY_VERIFY(!window->isMaximized());

    // Switched off from the button: 0 goes out, the band and the menu go.
    QTest::mouseClick(_captionsButton(), Qt::LeftButton);
    QTRY_COMPARE(engine.last(SetAICaptionLanguage).value("language").toInt(), 0);
    QVERIFY(!view->isVisible());
    QVERIFY(!menu->isVisible());
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowCaptions::overlayAnchor_data()
{
    QTest::addColumn<int>("toolbar"); // 0 shown, 1 holder hidden, 2 holder shown without the bar
    QTest::addColumn<bool>("subtitleAtBottom");
    QTest::addColumn<bool>("alwaysShow");
    QTest::addColumn<int>("expected"); // 0 the holder, 1 the subtitle bar, 2 the top-level window
    const char *toolbars[] = {"toolbar shown", "toolbar hidden", "holder without bar"};
    for (int toolbar = 0; toolbar < 3; ++toolbar) {
        for (bool bottom : {true, false}) {
            for (bool always : {true, false}) {
                int expected = 0;
                if (toolbar == 1)
                    expected = bottom ? 1 : 2;
                else
                    expected = bottom && always ? 1 : 0;
                QTest::addRow("%s, subtitle %s, %s", toolbars[toolbar], bottom ? "at bottom" : "at top",
                              always ? "always shown" : "auto-hidden")
                    << toolbar << bottom << always << expected;
            }
        }
    }
}

void tst_MeetingWindowCaptions::overlayAnchor()
{
    QFETCH(int, toolbar);
    QFETCH(bool, subtitleAtBottom);
    QFETCH(bool, alwaysShow);
    QFETCH(int, expected);
    if (!_fixture.window())
        _join();
    MeetingWindow *window = _fixture.window();
    if (!window->aiCaptionHandler()->isEnableAICaption()) {
        QTest::mouseClick(_captionsButton(), Qt::LeftButton);
        QTRY_VERIFY(window->aiCaptionHandler()->isEnableAICaption());
    }
    auto *holder = window->findChild<QWidget *>(QStringLiteral("bottom_bar_holder"));
    auto *bar = window->findChild<QWidget *>(QStringLiteral("bottom_bar"));
    QVERIFY(holder && bar);
    ZeCache::instance()->set(alwaysShow, ZeCacheKey::alwaysShowToolbar());
    holder->setVisible(toolbar != 1);
    bar->setVisible(toolbar != 2);
    // A conference caption showing is what moves the anchor.
    ConfCaption caption;
    caption.location = subtitleAtBottom ? "bottom" : "top";
    caption.send(_fixture.engine());
    QTRY_VERIFY(window->subtitleBar() && window->subtitleBar()->isVisible());
    QWidget *anchors[] = {holder, window->subtitleBar(), window->topLevelWidget()};
    ZeAICaptionView *view = window->aiCaptionHandler()->captionView();
    QTRY_COMPARE(view->anchorView(), anchors[expected]);

    cancelConfCaption(_fixture.engine());
    QTRY_VERIFY(!window->subtitleBar()->isVisible());
    holder->show();
    bar->show();
}

void tst_MeetingWindowCaptions::administratorNotices_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("toast");
    QTest::newRow("turned off, Chinese") << "zh_CN" << 0 << "管理员已为您关闭翻译通道";
    QTest::newRow("turned off, English") << "en_US" << 0
                                         << "The administrator has turned off translation channel for you";
    QTest::newRow("assigned, Chinese") << "zh_CN" << 2 << "管理员已为您指定翻译通道为英语通道";
    QTest::newRow("assigned, English") << "en_US" << 2 << "The administrator has set English translation channel for you";
}

void tst_MeetingWindowCaptions::administratorNotices()
{
    QFETCH(QString, language);
    QFETCH(int, languageId);
    QFETCH(QString, toast);
    if (!_fixture.window())
        _join();
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    MeetingTestEngine &engine = _fixture.engine();
    Interpretation().send(engine);
    const int configs = engine.count(SendTranslationLanguageConfig);
    Interpretation assignment;
    assignment.type = 2;
    assignment.languageId = languageId;
    if (languageId > 0) {
        assignment.chineseName = "英语";
        assignment.englishName = "English";
    }
    assignment.send(engine);
    QTRY_COMPARE(captionsToast(), toast);
    // The assignment is configured for the listener; the service's answer opens the channel.
    QTRY_COMPARE(engine.count(SendTranslationLanguageConfig), configs + 1);
    QCOMPARE(engine.last(SendTranslationLanguageConfig).value("text4").toString(),
             QStringLiteral(R"({"confNo":"8000051","languageId":%1,"meetingId":"m-8000051","originalEnable":true})")
                 .arg(languageId));
    QTRY_COMPARE(engine.last(OpenLanguageChannel).value("languageId").toInt(), languageId);
}

void tst_MeetingWindowCaptions::listenerMessages_data()
{
    QTest::addColumn<bool>("withChannels");
    QTest::addColumn<bool>("closeListenerChannel");
    QTest::addColumn<QStringList>("requests");
    // The requests the message leads to, as slot:argument.
    QTest::newRow("channels offered") << true << false << QStringList{"196:-1"};
    QTest::newRow("channels offered, listener's closed") << true << true << QStringList{"195:-1", "197:false"};
    QTest::newRow("no channels any more") << false << false << QStringList{"196:-1", "195:-1", "197:true"};
}

void tst_MeetingWindowCaptions::listenerMessages()
{
    QFETCH(bool, withChannels);
    QFETCH(bool, closeListenerChannel);
    QFETCH(QStringList, requests);
    if (!_fixture.window())
        _join();
    MeetingWindow *window = _fixture.window();
    MeetingTestEngine &engine = _fixture.engine();
    Interpretation().send(engine);
    window->showTranlateDialog();
    QPointer<TranslationDialog> dialog = window->translationDialog();
    QVERIFY(dialog && dialog->isVisible());
    const int counts[] = {engine.count(OpenLanguageChannel), engine.count(OpenLanguageTranslatorChanel),
                          engine.count(ResetLanguageChannel)};
    Interpretation message;
    if (!withChannels)
        message.channels.clear();
    message.closeListenerChannel = closeListenerChannel;
    message.send(engine);
    engine.settle();
    QStringList seen;
    if (engine.count(OpenLanguageTranslatorChanel) > counts[1])
        seen << QStringLiteral("196:%1").arg(engine.last(OpenLanguageTranslatorChanel).value("languageId").toInt());
    if (engine.count(OpenLanguageChannel) > counts[0])
        seen << QStringLiteral("195:%1").arg(engine.last(OpenLanguageChannel).value("languageId").toInt());
    if (engine.count(ResetLanguageChannel) > counts[2])
        seen << QStringLiteral("197:%1").arg(engine.last(ResetLanguageChannel).value("flag").toBool() ? "true" : "false");
    QCOMPARE(seen, requests);
    // Without channels the listener's dialog has nothing to offer and closes; the captions button is
    // usable again.
    if (withChannels) {
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(!_captionsButton()->isEnabled());
        QVERIFY(!_captionsButton()->toolTip().isEmpty());
        QTRY_COMPARE(dialog->languageRows().size(), 4);
    } else {
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QVERIFY(_captionsButton()->isEnabled());
        QVERIFY(_captionsButton()->toolTip().isEmpty());
    }
    if (dialog)
        dialog->close();
}

void tst_MeetingWindowCaptions::refusedChannelIsToldToTheUser()
{
    if (!_fixture.window())
        _join();
    MeetingWindow *window = _fixture.window();
    MeetingTestEngine &engine = _fixture.engine();
    // Channel 99 is offered but not one the service keeps: it refuses the configuration.
    Interpretation offer;
    offer.channels.push_back({99, "克林贡语", "Klingon"});
    offer.send(engine);
    window->showTranlateDialog();
    TranslationDialog *dialog = window->translationDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    TranslateItemView *row = listenerRow(dialog, 99);
    QVERIFY(row);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    ZeWidgetShot::save(dialog, QStringLiteral("MeetingWindowCaptions-listener"));
    QTest::mouseClick(dialog->sureButton(), Qt::LeftButton);
    QTRY_VERIFY(!window->translationDialog());
    QTRY_COMPARE(captionsToast(), QStringLiteral("该翻译通道已失效，请重新选择"));
}

void tst_MeetingWindowCaptions::interpreterSwitch()
{
    _join(QStringLiteral("8000151"));
    MeetingWindow *window = _fixture.window();
    MeetingTestEngine &engine = _fixture.engine();
    Interpretation booth;
    booth.channels = {{1, "中文", "Chinese"}, {2, "英语", "English"}};
    booth.first = 1;
    booth.second = 2;
    booth.isTranslator = true;
    // The assignment may come again (a reconnect, a changed pair): each is confirmed.
    for (int round = 0; round < 3; ++round) {
        const int opened = engine.count(OpenLanguageTranslatorChanel);
        booth.send(engine);
        QTRY_VERIFY(window->translatorDialog() && window->translatorDialog()->isVisible());
        // The second language opens at once.
        QCOMPARE(engine.count(OpenLanguageTranslatorChanel), opened + 1);
        QCOMPARE(engine.last(OpenLanguageTranslatorChanel).value("languageId").toInt(), 2);
        if (round == 0)
            ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindowCaptions-interpreter"));
        QTest::mouseClick(window->translatorDialog()->sureButton(), Qt::LeftButton);
        QTRY_VERIFY(!window->translatorDialog());
        QVERIFY(window->translatePassView() && window->translatePassView()->isVisible());
    }
    TranslatePassView *pass = window->translatePassView();
    QWidget *top = window->topLevelWidget();
    QCOMPARE(pass->parentWidget(), top);
    QCOMPARE(pass->geometry().bottom() + 1, top->height() - 76);
    QVERIFY(qAbs(pass->geometry().center().x() - top->width() / 2) <= 2);
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindowCaptions-switch"));

    // One channel request per press, however often the assignment was confirmed.
    int opened = engine.count(OpenLanguageTranslatorChanel);
    pressSide(pass, pass->leftFrame());
    QCOMPARE(engine.count(OpenLanguageTranslatorChanel), opened + 1);
    QCOMPARE(engine.last(OpenLanguageTranslatorChanel).value("languageId").toInt(), 1);
    pressSide(pass, pass->rightFrame());
    QCOMPARE(engine.count(OpenLanguageTranslatorChanel), opened + 2);
    QCOMPARE(engine.last(OpenLanguageTranslatorChanel).value("languageId").toInt(), 2);

    // The switch follows the window: away while it is hidden, back and placed when it shows.
    window->hide();
    QVERIFY(pass->isHidden());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(pass->isVisible());
    QCOMPARE(pass->geometry().bottom() + 1, top->height() - 76);
    // A bigger window places it again.
    window->resize(window->size() + QSize(100, 80));
    QTRY_COMPARE(pass->geometry().bottom() + 1, top->height() - 76);

    // The administrator's listener assignment ends the interpreter's part.
    Interpretation assignment;
    assignment.type = 2;
    assignment.languageId = 1;
    assignment.chineseName = "中文";
    assignment.englishName = "Chinese";
    assignment.send(engine);
    QTRY_VERIFY(!window->translatePassView());
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowCaptions::leavingReleasesEverything()
{
    _join();
    MeetingWindow *window = _fixture.window();
    MeetingTestEngine &engine = _fixture.engine();
    QTest::mouseClick(_captionsButton(), Qt::LeftButton);
    QTRY_VERIFY(window->aiCaptionHandler()->isEnableAICaption());
    Interpretation().send(engine);
    window->showTranlateDialog();
    QPointer<TranslationDialog> dialog = window->translationDialog();
    QVERIFY(dialog);
    const int resets = engine.count(ResetLanguageChannel);
    QVERIFY(_fixture.finish());
    QVERIFY(!dialog);
    // The meeting's channels are reset for good; the adapter forgets the meeting's message.
    QVERIFY(engine.count(ResetLanguageChannel) > resets);
    QCOMPARE(engine.last(ResetLanguageChannel), (QJsonObject{{"flag", true}}));
    QVERIFY(!Translate::TransLateAdapator::getInstance()->getTranslation().valid);
}

ZE_TEST_MAIN(tst_MeetingWindowCaptions)
#include "tst_MeetingWindowCaptions.moc"
