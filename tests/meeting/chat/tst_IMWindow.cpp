#include "IMChatFixture.h"
#include "IMManager.h"
#include "IMStatusManager.h"
#include "IMWebView.h"
#include "IMWindow.h"
#include "IMWindowManagerClose.h"
#include "ImageButton.h"
#include "WebLoadFailView.h"
#include "QuickApplication.h"
#include "ZEQUICKEVENT.h"
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTranslator>
#include <QWebEnginePage>

namespace {

// The unread counts the manager publishes, as the toolbar and the menus receive them.
class ImWindowUnreadEvents : public QObject
{
    Q_OBJECT
public:
    ImWindowUnreadEvents() { QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigIMUnreadCountDidChanged.toLatin1()); }
    ~ImWindowUnreadEvents() override { QuickApplication::UnsubscribeEvent(this); }
    int last = -1;
public Q_SLOTS:
    void on_sigIMUnreadCountDidChanged(int count) { last = count; }
};

QString imWindowPageText(IMWebView *view, const QString &selector)
{
    return IMChatFixture::js(view->page(),
                             QStringLiteral("Array.from(document.querySelectorAll(%1)).map(e => e.textContent).join('|')")
                                 .arg(IMChatFixture::jsString(selector)))
        .toString();
}

} // namespace

// The chat window as the user meets it, against the stand-in's chat page under a window manager:
// its form, a conversation with the unread tag while it is hidden, shown and minimised, its close
// and maximise buttons, and a close from the window's frame.
class tst_IMWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void formShowsTheChatPage();
    void flagsReachThePageOnceItIsThere();
    void conversationAndUnreadTag();
    void closeButtonHidesUntilShownAgain();
    void frameCloseOnlyHides();
    void maxButtonRestoresTheGeometry_data();
    void maxButtonRestoresTheGeometry();
    void conversationRunsAtTheTimeFactor();
    void pageThatDoesNotLoadShowsTheFailurePanel();

private:
    IMChatFixture _fixture;
    ZeTestWindowManager _wm;
    IMWebView *_view = nullptr;
    QPointer<IMWindow> _window;
};

void tst_IMWindow::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    QVERIFY(_wm.ensureRunning());
}

void tst_IMWindow::init()
{
    _view = _fixture.runChat();
    QVERIFY(_view);
    _window = IMManager::instance()->imWindow();
    IMChatFixture::js(_view->page(), QStringLiteral("window.standinChat.quiet()"));
}

void tst_IMWindow::cleanup()
{
    _fixture.standin().setTimeFactor(1);
    IMManager::instance()->exitMeeting();
    // The window goes with a deferred delete.
    QTRY_VERIFY(!_window);
    _view = nullptr;
}

void tst_IMWindow::formShowsTheChatPage()
{
    IMManager *chat = IMManager::instance();
    // Loaded hidden.
    QVERIFY(!_window->isVisible());
    QCOMPARE(chat->getDisplayState(), IMDisplayLoaded);
    // The form's 360 x 580, and the pixel the frameless kit's border adds without a compositor.
    QVERIFY2(_window->size() == QSize(360, 580) || _window->size() == QSize(361, 581),
             qPrintable(QStringLiteral("%1 x %2").arg(_window->width()).arg(_window->height())));
    chat->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    QCOMPARE(_window->windowTitle(), QStringLiteral("聊天"));
    QCOMPARE(_window->titleLabel()->text(), QStringLiteral("聊天"));
    QCOMPARE(chat->getDisplayState(), IMDisplayShown);
    IMChatFixture::receive(_view, IMChatFixture::message(QStringLiteral("w-1"), QStringLiteral("Alice Wang"),
                                                         QStringLiteral("下午三点继续评审")));
    QTRY_COMPARE(imWindowPageText(_view, QStringLiteral(".message .text")), QStringLiteral("下午三点继续评审"));
    ZeWidgetShot::saveFromScreen(_window, QStringLiteral("IMWindow"));
}

void tst_IMWindow::flagsReachThePageOnceItIsThere()
{
    // The manager passes the hold flag as soon as the load starts; the host flag is not set yet.
    // Both reach the page once it has loaded, and nothing ran into the page before it existed.
    // The page keeps what it was told out of sight, in its hidden state element.
    const QString state = QStringLiteral("document.getElementById('state').getAttribute('data-%1')");
    QTRY_COMPARE(IMChatFixture::js(_view->page(), state.arg(QLatin1String("hold"))).toString(), QStringLiteral("false"));
    QCOMPARE(IMChatFixture::js(_view->page(), state.arg(QLatin1String("host"))).toString(), QStringLiteral("true"));
    QVERIFY(IMChatFixture::js(_view->page(), QStringLiteral("document.getElementById('state').hidden")).toBool());
    QVERIFY2(IMChatFixture::engineLog(QStringLiteral("is not a function")).isEmpty(),
             qPrintable(IMChatFixture::engineLog(QStringLiteral("is not a function")).join(QLatin1Char('\n'))));
}

void tst_IMWindow::conversationAndUnreadTag()
{
    IMManager *chat = IMManager::instance();
    ImWindowUnreadEvents unread;
    QSignalSpy relayed(_window, &IMWindow::sigMessageFromH5);

    // Hidden: a message to all and a private one count, and the page marks the private one.
    IMChatFixture::receive(_view, IMChatFixture::message(QStringLiteral("u-1"), QStringLiteral("Alice Wang"),
                                                         QStringLiteral("大家好")));
    IMChatFixture::receive(_view, IMChatFixture::message(QStringLiteral("u-2"), QStringLiteral("Bob Li"),
                                                         QStringLiteral("稍后单独沟通"), 1));
    QTRY_COMPARE(unread.last, 2);
    QCOMPARE(relayed.size(), 2);
    QCOMPARE(imWindowPageText(_view, QStringLiteral(".message .who .private")), QStringLiteral(" 私聊"));

    // Shown: the tag clears, and what comes while it is shown is not counted.
    chat->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    QTRY_COMPARE(unread.last, 0);
    IMChatFixture::receive(_view, IMChatFixture::message(QStringLiteral("u-3"), QStringLiteral("Alice Wang"),
                                                         QStringLiteral("收到"), 0));
    QTRY_COMPARE(relayed.size(), 3);
    QCOMPARE(chat->getUnreadCount(), 0u);

    // The user's own message is listed by the page, not reported as a received one.
    IMChatFixture::js(_view->page(), QStringLiteral("document.getElementById('input').value = '我这边没问题'; "
                                                    "document.getElementById('send').click(); true"));
    QTRY_COMPARE(imWindowPageText(_view, QStringLiteral(".message.own .text")), QStringLiteral("我这边没问题"));
    QCOMPARE(relayed.size(), 3);

    // Minimised: counted again, and the tag clears when the window comes back.
    QTest::mouseClick(_window->minButton(), Qt::LeftButton);
    QTRY_COMPARE(chat->getDisplayState(), IMDisplayMinimized);
    IMChatFixture::receive(_view, IMChatFixture::message(QStringLiteral("u-4"), QStringLiteral("Bob Li"),
                                                         QStringLiteral("在吗"), 1));
    QTRY_COMPARE(unread.last, 1);
    chat->show();
    QTRY_COMPARE(chat->getDisplayState(), IMDisplayShown);
    QTRY_COMPARE(unread.last, 0);
    QCOMPARE(imWindowPageText(_view, QStringLiteral(".message .who .private")), QStringLiteral(" 私聊| 私聊"));
}

void tst_IMWindow::closeButtonHidesUntilShownAgain()
{
    IMManager *chat = IMManager::instance();
    chat->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    QSignalSpy restored(_window, &IMWindow::sigIMWindowDidDeminiaturize);

    QTest::mouseClick(_window->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!_window->isVisible());
    QCOMPARE(_window->displayMark(), 2);
    QCOMPARE(chat->getDisplayState(), IMDisplayMinimized);
    // The page stays: chat still runs, hidden.
    QCOMPARE(chat->imWindow(), _window);
    // A state change of the hidden window is no restore.
    _window->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    QCOMPARE(restored.size(), 0);
    QCOMPARE(chat->getDisplayState(), IMDisplayMinimized);

    chat->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    QCOMPARE(_window->displayMark(), 1);
    QCOMPARE(chat->getDisplayState(), IMDisplayShown);
}

void tst_IMWindow::frameCloseOnlyHides()
{
    IMManager *chat = IMManager::instance();
    chat->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    imAskToCloseAsTheWindowManager(_window);
    QTRY_VERIFY(!_window->isVisible());
    QCOMPARE(_window->displayMark(), 2);
    QCOMPARE(chat->getDisplayState(), IMDisplayMinimized);
    // The page was not ended: it still answers, and the window comes back with it.
    QVERIFY(!IMChatFixture::js(_view->page(), QStringLiteral("window.standinChat.calls.join()"))
                 .toString()
                 .contains(QStringLiteral("closeWs")));
    chat->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    QVERIFY(IMChatFixture::waitForChatPage(_view, 5000));
}

void tst_IMWindow::maxButtonRestoresTheGeometry_data()
{
    QTest::addColumn<bool>("maximisedElsewhere"); // maximised once by other means than the button
    QTest::newRow("by the button") << false;
    QTest::newRow("by other means") << true;
}

void tst_IMWindow::maxButtonRestoresTheGeometry()
{
    QFETCH(bool, maximisedElsewhere);
    IMManager::instance()->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    _window->move(200, 150);
    QTRY_COMPARE(_window->pos(), QPoint(200, 150));
    const QRect before = _window->geometry();
    const QString maxIcon = QStringLiteral(":/res/meeting/meeting_max.png");
    const QString restoreIcon = QStringLiteral(":/res/meeting/ic_meeting_over.png");

    if (maximisedElsewhere) {
        // Nothing saved by the button yet: it restores to the form's place and size.
        _window->showMaximized();
        QTRY_COMPARE(_window->windowState(), Qt::WindowMaximized);
        QTest::mouseClick(_window->maxButton(), Qt::LeftButton);
        QTRY_COMPARE(_window->geometry(), QRect(0, 0, 360, 580));
        QCOMPARE(_window->maxButtonIcon(), maxIcon);
        return;
    }
    QTest::mouseClick(_window->maxButton(), Qt::LeftButton);
    QTRY_COMPARE(_window->windowState(), Qt::WindowMaximized);
    QTRY_VERIFY(_window->width() > 360 && _window->height() > 580);
    QCOMPARE(_window->maxButtonIcon(), restoreIcon);
    ZeWidgetShot::saveFromScreen(_window, QStringLiteral("IMWindow-maximised"));
    QTest::mouseClick(_window->maxButton(), Qt::LeftButton);
    QTRY_COMPARE(_window->geometry(), before);
    QCOMPARE(_window->windowState(), Qt::WindowNoState);
    QCOMPARE(_window->maxButtonIcon(), maxIcon);
}

// The long meeting's page conversation, one message every two seconds of the scenario's time,
// runs at the stand-in's time factor like the scenario's own timers: at fifty times the rate, 25
// messages come in about a second instead of 50 s.
void tst_IMWindow::conversationRunsAtTheTimeFactor()
{
    IMManager::instance()->exitMeeting();
    QTRY_VERIFY(!_window);
    _fixture.standin().setTimeFactor(50);
    _view = _fixture.runChat(IMChatFixture::config(QStringLiteral("8000060"), QStringLiteral("m-chat-long")));
    QVERIFY(_view);
    _window = IMManager::instance()->imWindow();
    // The page may have sent some while the chat was being set up, before the spy listened.
    QSignalSpy relayed(_window, &IMWindow::sigMessageFromH5);
    const uint unreadBefore = IMManager::instance()->getUnreadCount();
    QTRY_VERIFY2(relayed.size() >= 25, qPrintable(QString::number(relayed.size())));
    QCOMPARE(IMManager::instance()->getUnreadCount(), unreadBefore + uint(relayed.size()));
}

// A chat page that does not load (nothing answers at its address) shows the web view's failure
// panel over the page, never the engine's error page, and its retry loads the chat page again.
void tst_IMWindow::pageThatDoesNotLoadShowsTheFailurePanel()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1/chat/index.html").arg(probe.serverPort());
    probe.close();
    IMWindow window;
    window.loadWeb(address);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    IMWebView *view = window.webView();
    QTRY_VERIFY(view->loadFailView() && view->loadFailView()->isVisible());
    WebLoadFailView *panel = view->loadFailView();
    QCOMPARE(panel->geometry(), view->geometry());
    QVERIFY(!view->isPageLoaded());
    auto *retry = panel->findChild<QPushButton *>(QStringLiteral("btn_refresh"));
    QVERIFY(retry && retry->isVisible());
    ZeWidgetShot::saveFromScreen(&window, QStringLiteral("IMWindow-page-failed"));

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en_US.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    QTRY_COMPARE(retry->text(), QStringLiteral("Refresh"));
    ZeWidgetShot::saveFromScreen(&window, QStringLiteral("IMWindow-page-failed_en"));
    QCoreApplication::removeTranslator(&english);

    // The retry asks for the chat page again; it fails again, as nothing answers still.
    QSignalSpy finished(view, &ZeWebView::sigLoadFinished);
    QTest::mouseClick(retry, Qt::LeftButton);
    QVERIFY(view->isLoadInProgress());
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(view->page()->requestedUrl(), QUrl(address));
    QVERIFY(panel->isVisible());
}

ZE_TEST_MAIN(tst_IMWindow)
#include "tst_IMWindow.moc"
