#include "MeetingTestEngine.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "ZEQUICKEVENT.h"
#include "ZeAICaptionHandler.h"
#include "ZeAICaptionItemView.h"
#include "ZeAICaptionMenu.h"
#include "ZeAICaptionView.h"
#include "ZeApplicationObserver.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

using namespace OrvaSDK;

namespace {

enum { SetAICaptionLanguage = 178 };

// The named events the caption side publishes, as the toolbar and the record view receive them.
class CaptionEventSink : public QObject
{
    Q_OBJECT
public:
    QList<bool> raised;
    QList<bool> menuVisible;

public Q_SLOTS:
    void on_sigAICaptionViewRaised(bool value) { raised << value; }
    void on_sigAICaptionMenuVisible(bool value) { menuVisible << value; }
};

// A meeting window's video area with the toolbar's holder along its bottom, as the caption side
// finds them.
struct CaptionArea
{
    QWidget window;
    QWidget *toolbar = nullptr;
    std::unique_ptr<ZeAICaptionHandler> handler;

    CaptionArea()
    {
        window.resize(1280, 720);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(40, 44, 52));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        toolbar = new QWidget(&window);
        toolbar->setGeometry(0, 656, 1280, 64);
        toolbar->setAutoFillBackground(true);
        handler = std::make_unique<ZeAICaptionHandler>(&window);
    }
    ~CaptionArea() { handler.reset(); }
};

ZeAICaptionInfo captionRecord(const char *speakerId, const char *name, const char *text,
                              const char *translated = "", int language = 1)
{
    ZeAICaptionInfo info;
    info.speakerId = speakerId;
    info.speakerName = name;
    info.text = text;
    info.translatedText = translated;
    info.textLanguage = language;
    info.translatedLanguage = language == 1 ? 2 : 1;
    return info;
}

// A timer's run, as its expiry would end it.
bool fire(QTimer *timer)
{
    if (!timer || !timer->isActive())
        return false;
    timer->stop();
    return QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

void setLanguage(const QString &language)
{
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
}

} // namespace

// The caption handler's switching, language requests, hide timer and stacking; the overlay's
// speakers and placement; the language menu's choices and placement.
class tst_ZeAICaptionHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void switchingWaitsOnlyWhenNotClicked();
    void speakerLanguageReachesTheEngineOnlyWhileOn();
    void hideTimerHidesAndTheNextRecordRefills();
    void hiddenWindowFillsWithoutShowing();
    void releaseIgnoresRecords();
    void defaultLanguage_data();
    void defaultLanguage();
    void overlayFollowsTheZOrder();
    void speakerNames_data();
    void speakerNames();
    void twoSpeakersKeepTheirBubbles();
    void bothLanguagesShowChineseOnTop();
    void anchorRule_data();
    void anchorRule();
    void menuSitsAboveItsAnchorAndReportsItsVisibility();
    void menuTexts_data();
    void menuTexts();

private:
    int _sent() const { return _engine.count(SetAICaptionLanguage); }
    int _lastLanguage() const { return _engine.last(SetAICaptionLanguage).value("language").toInt(); }
    // Shows the area and switches captions on by a click, as the toolbar's button does.
    void _switchOn(CaptionArea &area);

    MeetingTestEngine _engine;
    CaptionEventSink _events;
};

void tst_ZeAICaptionHandler::initTestCase()
{
    QString error;
    QVERIFY2(_engine.start(&error), qPrintable(error));
    QuickApplication::subscibeEvent(&_events, ZEQUICKEVENT::sigAICaptionViewRaised.toUtf8());
    QuickApplication::subscibeEvent(&_events, ZEQUICKEVENT::sigAICaptionMenuVisible.toUtf8());
}

void tst_ZeAICaptionHandler::cleanup()
{
    setLanguage(QStringLiteral("zh_CN"));
    OrvaSdkAdaptor::getInstance()->forbidEnglishCaptions = false;
    _events.raised.clear();
    _events.menuVisible.clear();
}

void tst_ZeAICaptionHandler::_switchOn(CaptionArea &area)
{
    area.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.window));
    area.handler->handleAICaptionView(&area.window, &area.window, true);
    QVERIFY(fire(area.handler->enableTimer()));
}

void tst_ZeAICaptionHandler::switchingWaitsOnlyWhenNotClicked()
{
    CaptionArea area;
    ZeAICaptionHandler &handler = *area.handler;
    // Without an overlay (no click yet) nothing is asked of the engine.
    const int before = _sent();
    handler.setEnableAICaption(true, false);
    QVERIFY(!handler.enableTimer()->isActive());
    QCOMPARE(_sent(), before);

    // The click applies at once.
    handler.handleAICaptionView(&area.window, &area.window, true);
    QCOMPARE(handler.enableTimer()->interval(), 0);
    QVERIFY(fire(handler.enableTimer()));
    QCOMPARE(_sent(), before + 1);
    QCOMPARE(_lastLanguage(), int(ZeAICaptionLanguage_Chinese));

    // Switching off is sent at once; a later switch-on only after its delay.
    handler.setEnableAICaption(false, false);
    QCOMPARE(_sent(), before + 2);
    QCOMPARE(_lastLanguage(), int(ZeAICaptionLanguage_None));
    handler.setEnableAICaption(true, false);
    QVERIFY(handler.enableTimer()->isActive());
    QCOMPARE(handler.enableTimer()->interval(), ZeAICaptionHandler::kDelayedEnableMs);
    QCOMPARE(_sent(), before + 2);
    QVERIFY(fire(handler.enableTimer()));
    QCOMPARE(_sent(), before + 3);
    QCOMPARE(_lastLanguage(), int(ZeAICaptionLanguage_Chinese));

    // Off within the delay: 0 goes out, and the delayed switch-on finds captions off.
    handler.setEnableAICaption(true, false);
    handler.setEnableAICaption(false, false);
    QCOMPARE(_sent(), before + 4);
    QCOMPARE(_lastLanguage(), int(ZeAICaptionLanguage_None));
    QVERIFY(fire(handler.enableTimer()));
    QCOMPARE(_sent(), before + 4);
    QVERIFY(!handler.isEnableAICaption());
}

void tst_ZeAICaptionHandler::speakerLanguageReachesTheEngineOnlyWhileOn()
{
    CaptionArea area;
    ZeAICaptionHandler &handler = *area.handler;
    area.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.window));
    handler.handleAICaptionMenu(&area.window, area.toolbar);
    ZeAICaptionMenu *menu = handler.captionMenu();
    QVERIFY(menu && menu->isVisible());

    // Captions are off: choosing the spoken language asks nothing.
    const int before = _sent();
    menu->speakerGroup()->button(ZeAICaptionMenu::EN)->click();
    QCOMPARE(menu->speakerLanguage(), ZeAICaptionMenu::EN);
    QCOMPARE(_sent(), before);

    // Switched on, the menu's choice is the one sent; a change while on goes out at once.
    handler.handleAICaptionView(&area.window, &area.window, true);
    QVERIFY(fire(handler.enableTimer()));
    QCOMPARE(_sent(), before + 1);
    QCOMPARE(_lastLanguage(), int(ZeAICaptionLanguage_English));
    menu->speakerGroup()->button(ZeAICaptionMenu::CN)->click();
    QCOMPARE(_sent(), before + 2);
    QCOMPARE(_lastLanguage(), int(ZeAICaptionLanguage_Chinese));
    // Choosing the checked language again changes nothing.
    menu->speakerGroup()->button(ZeAICaptionMenu::CN)->click();
    QCOMPARE(_sent(), before + 2);

    // The caption language only changes what the overlay shows.
    menu->captionGroup()->button(ZeAICaptionMenu::CN_EN)->click();
    QCOMPARE(handler.captionView()->aiCaptionLanguage(), ZeAICaptionMenu::CN_EN);
    QCOMPARE(_sent(), before + 2);

    // Switching off hides the menu.
    handler.handleAICaptionView(&area.window, &area.window, false);
    QVERIFY(!menu->isVisible());
}

void tst_ZeAICaptionHandler::hideTimerHidesAndTheNextRecordRefills()
{
    CaptionArea area;
    _switchOn(area);
    ZeAICaptionHandler &handler = *area.handler;
    ZeAICaptionView *view = handler.captionView();
    QVERIFY(!view->isVisible());

    // The engine's records reach the overlay through the bridge.
    _engine.inject([](IOrvaSDKCallbacks *cb) {
        cb->onAICaptionInfoChanged(captionRecord("10002", "Alice Wang", "大家好，我们开始吧"));
    });
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(view->captionSpeakers(), QStringList{"10002"});
    QVERIFY(handler.hideTimer()->isActive());
    QCOMPARE(handler.hideTimer()->interval(), ZeAICaptionHandler::kHideAfterMs);

    // A new record starts the wait again; when it ends the overlay hides and empties.
    handler.onAICaptionInfoChanged(captionRecord("10003", "Bob Li", "Thanks, Alice", "谢谢", 2));
    QVERIFY(fire(handler.hideTimer()));
    QVERIFY(!view->isVisible());
    QVERIFY(view->captionSpeakers().isEmpty());

    handler.onAICaptionInfoChanged(captionRecord("10003", "Bob Li", "Next item", "下一项", 2));
    QVERIFY(view->isVisible());
    QCOMPARE(view->captionSpeakers(), QStringList{"10003"});
    QVERIFY(handler.hideTimer()->isActive());
    // A window state change may hide the band for a moment; the next place brings it back.
    handler.updateAICaptionViewPos(true);
    QVERIFY(!view->isVisible());
    handler.updateAICaptionViewPos(false);
    QVERIFY(view->isVisible());
}

void tst_ZeAICaptionHandler::hiddenWindowFillsWithoutShowing()
{
    CaptionArea area;
    _switchOn(area);
    ZeAICaptionHandler &handler = *area.handler;
    area.window.hide();
    handler.onAICaptionInfoChanged(captionRecord("10002", "Alice Wang", "会议纪要稍后发出"));
    ZeAICaptionView *view = handler.captionView();
    QCOMPARE(view->captionSpeakers(), QStringList{"10002"});
    QVERIFY(!handler.hideTimer()->isActive());
    QVERIFY(!view->isVisibleTo(&area.window));
}

void tst_ZeAICaptionHandler::releaseIgnoresRecords()
{
    CaptionArea area;
    _switchOn(area);
    ZeAICaptionHandler &handler = *area.handler;
    handler.onAICaptionInfoChanged(captionRecord("10002", "Alice Wang", "我们下次再聊"));
    QVERIFY(handler.captionView()->isVisible());
    // The meeting's end hides and empties the band; the engine's captions end with the call.
    const int before = _sent();
    handler.release();
    QCOMPARE(_sent(), before);
    QVERIFY(!handler.captionView()->isVisible());
    QVERIFY(handler.isEnableAICaption());
    handler.onAICaptionInfoChanged(captionRecord("10002", "Alice Wang", "还在吗"));
    QVERIFY(!handler.captionView()->isVisible());
    QVERIFY(handler.captionView()->captionSpeakers().isEmpty());
    // A late switch-on after the meeting ended asks nothing more.
    handler.setEnableAICaption(true, false);
    QVERIFY(!handler.enableTimer()->isActive());
    QCOMPARE(_sent(), before);
    // Switched off before the end, release has nothing to do: the next switch-on applies.
    CaptionArea off;
    _switchOn(off);
    off.handler->handleAICaptionView(&off.window, &off.window, false);
    off.handler->release();
    off.handler->handleAICaptionView(&off.window, &off.window, true);
    QVERIFY(fire(off.handler->enableTimer()));
    QCOMPARE(_lastLanguage(), int(ZeAICaptionLanguage_Chinese));
}

void tst_ZeAICaptionHandler::defaultLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("forbidden");
    QTest::addColumn<int>("expected");
    QTest::newRow("Chinese interface") << "zh_CN" << false << int(ZeAICaptionMenu::CN);
    QTest::newRow("English interface") << "en_US" << false << int(ZeAICaptionMenu::EN);
    QTest::newRow("English interface, English captions forbidden") << "en_US" << true << int(ZeAICaptionMenu::CN);
    QTest::newRow("Chinese interface, English captions forbidden") << "zh_CN" << true << int(ZeAICaptionMenu::CN);
}

void tst_ZeAICaptionHandler::defaultLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, forbidden);
    QFETCH(int, expected);
    setLanguage(language);
    OrvaSdkAdaptor::getInstance()->forbidEnglishCaptions = forbidden;
    CaptionArea area;
    _switchOn(area);
    ZeAICaptionHandler &handler = *area.handler;
    QCOMPARE(handler.isSupportEnglishLang(), !forbidden);
    QCOMPARE(int(handler.captionView()->aiCaptionLanguage()), expected);
    QCOMPARE(_lastLanguage(), expected == ZeAICaptionMenu::EN ? int(ZeAICaptionLanguage_English)
                                                              : int(ZeAICaptionLanguage_Chinese));
    handler.handleAICaptionMenu(&area.window, area.toolbar);
    QCOMPARE(int(handler.captionMenu()->speakerLanguage()), expected);
    QCOMPARE(int(handler.captionMenu()->captionLanguage()), expected);

    // A reset goes back to the default after the user's own choice.
    handler.captionMenu()->speakerGroup()->button(expected == ZeAICaptionMenu::EN ? ZeAICaptionMenu::CN
                                                                                    : ZeAICaptionMenu::EN)
        ->click();
    handler.setEnableAICaption(false, true);
    QCOMPARE(int(handler.captionMenu()->speakerLanguage()), expected);
    QCOMPARE(handler.captionMenu()->speakerGroup()->checkedId(), expected);
}

void tst_ZeAICaptionHandler::overlayFollowsTheZOrder()
{
    CaptionArea area;
    _switchOn(area);
    ZeAICaptionHandler &handler = *area.handler;
    auto *video = new QWidget(&area.window);
    video->setGeometry(0, 0, 1280, 656);
    handler.captionViewUnderStack(video);
    QList<QObject *> order = area.window.children();
    QVERIFY(order.indexOf(handler.captionView()) < order.indexOf(video));

    // When the widget it was stacked under is raised, the band goes back on top and says so.
    video->raise();
    order = area.window.children();
    QVERIFY(order.indexOf(handler.captionView()) > order.indexOf(video));
    QTRY_VERIFY(!_events.raised.isEmpty());
    QCOMPARE(_events.raised.last(), true);
}

void tst_ZeAICaptionHandler::speakerNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownName");
    const QString zh = QStringLiteral("zh_CN");
    QTest::newRow("ten characters") << zh << "Alice Wang"
                                    << "各位好"
                                    << "Alice Wang:";
    QTest::newRow("longer: cut at ten") << zh << "Alexandra Wang"
                                        << "各位好"
                                        << "Alexandra ...:";
    QTest::newRow("Chinese, cut at ten") << zh << "司马相如与卓文君的故事"
                                         << "好"
                                         << "司马相如与卓文君的故...:";
    QTest::newRow("markup in the name") << zh << "<img src=file:///etc/passwd>"
                                        << "好"
                                        << "<img src=f...:";
    QTest::newRow("markup in the text") << zh << "Bob"
                                        << "<b>bold</b> <img src=file:///etc/passwd>"
                                        << "Bob:";
    // English writes a blank after the colon, before the caption's own label (an English caption:
    // the English interface shows the English ones).
    QTest::newRow("English: blank after the colon") << QStringLiteral("en_US") << "Alice Wang"
                                                    << "Hello, everyone"
                                                    << "Alice Wang: ";
    QTest::newRow("Traditional Chinese") << QStringLiteral("zh_TW") << "Alice Wang"
                                         << "大家好"
                                         << "Alice Wang:";
}

void tst_ZeAICaptionHandler::speakerNames()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shownName);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto chinese =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    CaptionArea area;
    _switchOn(area);
    const std::string nameUtf8 = name.toStdString();
    const std::string textUtf8 = text.toStdString();
    const int textLanguage = language == QLatin1String("en_US") ? 2 : 1;
    area.handler->onAICaptionInfoChanged(captionRecord("10009", nameUtf8.c_str(), textUtf8.c_str(), "", textLanguage));
    ZeAICaptionItemView *item = area.handler->captionView()->firstItem();
    QTRY_COMPARE(item->contentLabel()->text(), text);
    QCOMPARE(item->nameLabel()->text(), shownName);
    // Names and texts are never read as markup.
    QCOMPARE(item->nameLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(item->contentLabel()->textFormat(), Qt::PlainText);
}

void tst_ZeAICaptionHandler::twoSpeakersKeepTheirBubbles()
{
    CaptionArea area;
    _switchOn(area);
    ZeAICaptionHandler &handler = *area.handler;
    ZeAICaptionView *view = handler.captionView();
    const auto ids = [view] {
        return QStringList{view->firstItem()->itemId(),
                           view->secondItem()->isVisible() ? view->secondItem()->itemId() : QString()};
    };
    handler.onAICaptionInfoChanged(captionRecord("10002", "Alice Wang", "我们先看上周的数据"));
    QCOMPARE(ids(), (QStringList{"10002", ""}));
    handler.onAICaptionInfoChanged(captionRecord("10003", "Bob Li", "The numbers look good", "数据不错", 2));
    QCOMPARE(ids(), (QStringList{"10002", "10003"}));
    // Alice speaks again: she keeps the upper bubble.
    handler.onAICaptionInfoChanged(captionRecord("10002", "Alice Wang", "转化率提高了百分之五"));
    QCOMPARE(ids(), (QStringList{"10002", "10003"}));
    QCOMPARE(view->firstItem()->contentLabel()->text(), QStringLiteral("转化率提高了百分之五"));
    // Bob's Chinese is the translation of what he said.
    QCOMPARE(view->secondItem()->contentLabel()->text(), QStringLiteral("数据不错"));
    ZeWidgetShot::save(&area.window, QStringLiteral("ZeAICaptionView-two-speakers"));
    // A third speaker takes the bubble of the one who dropped out (Bob spoke before Alice).
    handler.onAICaptionInfoChanged(captionRecord("10004", "Chen Hao", "我补充一点"));
    QCOMPARE(ids(), (QStringList{"10002", "10004"}));
    QCOMPARE(view->captionSpeakers(), (QStringList{"10002", "10004"}));

    // A text longer than the line takes the band alone.
    const std::string longText(400, 'a');
    handler.onAICaptionInfoChanged(captionRecord("10003", "Bob Li", longText.c_str()));
    QCOMPARE(view->captionSpeakers(), QStringList{"10003"});
    QVERIFY(!view->secondItem()->isVisible());
}

void tst_ZeAICaptionHandler::bothLanguagesShowChineseOnTop()
{
    CaptionArea area;
    _switchOn(area);
    ZeAICaptionHandler &handler = *area.handler;
    handler.handleAICaptionMenu(&area.window, area.toolbar);
    handler.captionMenu()->captionGroup()->button(ZeAICaptionMenu::CN_EN)->click();
    handler.onAICaptionInfoChanged(captionRecord("10003", "Bob Li", "Let us move on", "我们继续", 2));
    ZeAICaptionView *view = handler.captionView();
    QCOMPARE(view->firstItem()->contentLabel()->text(), QStringLiteral("我们继续"));
    QCOMPARE(view->secondItem()->contentLabel()->text(), QStringLiteral("Let us move on"));
    QVERIFY(view->firstItem()->nameLabel()->isVisible());
    QVERIFY(!view->secondItem()->nameLabel()->isVisible());
    ZeWidgetShot::save(&area.window, QStringLiteral("ZeAICaptionView-both-languages"));
}

void tst_ZeAICaptionHandler::anchorRule_data()
{
    QTest::addColumn<int>("anchorKind");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<int>("top");
    // The band is 77 high, its margins 100/0/80/12.
    QTest::newRow("the video area itself") << 0 << QPoint(100, 720 - 77 - 12) << 0;
    QTest::newRow("a sibling: just above it") << 1 << QPoint(0, 656 - 77) << 0;
    // The anchor lies in another widget (its position is in that widget's coordinates).
    QTest::newRow("foreign anchor keeps 32 px above its top") << 2 << QPoint(100 + 40, 600 + 32 + 12 - 77) << 32;
}

void tst_ZeAICaptionHandler::anchorRule()
{
    QFETCH(int, anchorKind);
    QFETCH(QPoint, expected);
    QFETCH(int, top);
    CaptionArea area;
    auto *other = new QWidget(&area.window);
    other->setGeometry(200, 0, 400, 700);
    auto *foreign = new QWidget(other);
    foreign->setGeometry(40, 600, 200, 60);
    ZeAICaptionHandler &handler = *area.handler;
    handler.setAICaptionViewMargins(100, 0, 80, 12);
    QWidget *anchors[] = {&area.window, area.toolbar, foreign};
    area.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.window));
    handler.handleAICaptionView(&area.window, anchors[anchorKind], true);
    ZeAICaptionView *view = handler.captionView();
    QCOMPARE(view->height(), 77);
    QCOMPARE(view->width(), 1280 - 100 - 80);
    QCOMPARE(view->pos(), expected);
    QCOMPARE(view->margins().top(), top);
}

void tst_ZeAICaptionHandler::menuSitsAboveItsAnchorAndReportsItsVisibility()
{
    CaptionArea area;
    area.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.window));
    auto *button = new QWidget(area.toolbar);
    button->setGeometry(600, 8, 48, 48);
    button->show();
    ZeAICaptionHandler &handler = *area.handler;
    handler.handleAICaptionMenu(&area.window, button);
    ZeAICaptionMenu *menu = handler.captionMenu();
    QVERIFY(handler.isAICaptionMenuVisible());
    QVERIFY(menu->width() >= 120);
    QVERIFY(menu->height() >= 248);
    // Centred on the button, its pointer 4 px above the button's top.
    const QPoint buttonTop = button->mapTo(&area.window, QPoint(button->width() / 2, 0));
    QCOMPARE(menu->x() + menu->width() / 2, buttonTop.x());
    QCOMPARE(menu->y() + menu->height() + 4, buttonTop.y());
    QTRY_COMPARE(_events.menuVisible, QList<bool>{true});

    // A press on the button is the button's own (it toggles the menu); a press elsewhere hides it.
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(menu->isVisible());
    QTest::mousePress(menu, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(menu, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(menu->isVisible());
    QTest::mousePress(&area.window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QVERIFY(!menu->isVisible());
    QTRY_COMPARE(_events.menuVisible, (QList<bool>{true, false}));

    // The button's click toggles.
    handler.handleAICaptionMenu(&area.window, button);
    QVERIFY(menu->isVisible());
    handler.handleAICaptionMenu(&area.window, button);
    QVERIFY(!menu->isVisible());
    QTRY_COMPARE(_events.menuVisible, (QList<bool>{true, false, true, false}));
}

void tst_ZeAICaptionHandler::menuTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("spokenTitle");
    QTest::newRow("Chinese") << "zh_CN" << "我说的语言";
    QTest::newRow("English") << "en_US" << "";
}

void tst_ZeAICaptionHandler::menuTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, spokenTitle);
    setLanguage(language);
    CaptionArea area;
    area.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.window));
    auto *button = new QWidget(area.toolbar);
    button->setGeometry(600, 8, 48, 48);
    button->show();
    area.handler->handleAICaptionMenu(&area.window, button);
    ZeAICaptionMenu *menu = area.handler->captionMenu();
    QStringList texts;
    for (QLabel *label : menu->findChildren<QLabel *>())
        texts << label->text();
    for (QAbstractButton *box : menu->speakerGroup()->buttons() + menu->captionGroup()->buttons()) {
        texts << box->text();
        // Every choice fits the menu.
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) < menu->width(), qPrintable(box->text()));
    }
    if (spokenTitle.isEmpty())
        spokenTitle = ZeAICaptionMenu::tr("我说的语言");
    QVERIFY2(texts.contains(spokenTitle), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(texts.contains(QStringLiteral("English")));
    if (language == QLatin1String("en_US"))
        QVERIFY2(!texts.join(QString()).contains(QStringLiteral("语言")), qPrintable(texts.join(QLatin1Char('|'))));
    ZeWidgetShot::save(menu, QStringLiteral("ZeAICaptionMenu-%1").arg(language));
}

ZE_TEST_MAIN(tst_ZeAICaptionHandler)
#include "tst_ZeAICaptionHandler.moc"
