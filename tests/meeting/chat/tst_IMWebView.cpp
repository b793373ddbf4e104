#include "IMChatFixture.h"
#include "IMCommandHandler.h"
#include "IMWebEnginePage.h"
#include "IMWebView.h"
#include "OrvaSdkAdaptor.h"
#include "WebKitTestSupport.h"
#include "ZeConfig.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <optional>

// The chat page's view against the service's chat page on the stand-in: what the page's bridge
// calls hand on, which pages may call it, the save-chat-record flow, the page functions the
// client runs, and where the page may go.
class tst_IMWebView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void bridgeCallsCarryThePageText_data();
    void bridgeCallsCarryThePageText();
    void anotherSiteIsNotAnswered();
    void saveLinks_data();
    void saveLinks();
    void onlyTheLatestSaveAsks();
    void recordInThePagesLanguage_data();
    void recordInThePagesLanguage();
    void anotherSiteCannotWriteTheRecord();
    void refusedReportsLeaveTheRecord_data();
    void refusedReportsLeaveTheRecord();
    void saveDialogOutcomes_data();
    void saveDialogOutcomes();
    void pageFunctions();
    void noPageFunctionBeforeThePageIsThere();
    void blankPageRunsNoScript();
    void emptyAddressKeepsThePage();
    void consoleLinesAreMaskedAndOneLine();
    void mainFrameKeepsToTheChatPage_data();
    void mainFrameKeepsToTheChatPage();
    void fileIdsStayOneArgument();

private:
    /// Shows the chat page of the own room (no scripted conversation) in a fresh view, in the
    /// client's language `language`.
    void _showChatPage(const QString &language = QStringLiteral("zh_CN"));
    QString _chatAddress(const QString &language = QStringLiteral("zh_CN")) const;
    /// The page's record link, which names the page's language.
    QString _saveAddress(const QString &number) const;
    QString _elsewhere(const QString &path) const;
    QVariant _js(const QString &script) { return IMChatFixture::js(_view->page(), script); }
    /// Saves the chat log through the page's link into a file chosen in the save dialog, and reads
    /// it back into `text`; false when no file came.
    bool _saveRecord(QString *text);

    IMChatFixture _fixture;
    std::unique_ptr<QWidget> _host;
    IMWebView *_view = nullptr;
};

void tst_IMWebView::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    QVERIFY(!IMChatFixture::chatBase().isEmpty());
}

void tst_IMWebView::init()
{
    WebKitTestSupport::clearLog();
    _host = std::make_unique<QWidget>();
    _host->resize(360, 580);
    auto *layout = new QVBoxLayout(_host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    _view = new IMWebView(_host.get());
    layout->addWidget(_view);
    _host->show();
}

void tst_IMWebView::cleanup()
{
    _view = nullptr;
    _host.reset();
}

QString tst_IMWebView::_chatAddress(const QString &language) const
{
    return IMCommandHandler::makeLoadURL(IMChatFixture::config(), language);
}

QString tst_IMWebView::_saveAddress(const QString &number) const
{
    return QStringLiteral("https://im.vemora.localhost:%1/chat/saveChatMsg?meeting=%2&locale=zh-CN")
        .arg(IMChatFixture::webPort())
        .arg(number);
}

QString tst_IMWebView::_elsewhere(const QString &path) const
{
    return QStringLiteral("https://pages.elsewhere.localhost:%1%2").arg(IMChatFixture::webPort()).arg(path);
}

void tst_IMWebView::_showChatPage(const QString &language)
{
    _view->loadIM(_chatAddress(language));
    QVERIFY(IMChatFixture::waitForChatPage(_view));
    QTRY_VERIFY(_view->isPageLoaded());
}

void tst_IMWebView::bridgeCallsCarryThePageText_data()
{
    QTest::addColumn<QString>("call"); // the page's bridge function
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("message") << "messageFromH5" << QByteArray(SIGNAL(sigMessageFromH5(QString)));
    QTest::newRow("withdrawal") << "withdrawMsg" << QByteArray(SIGNAL(sigWithdrawMsg(QString)));
    QTest::newRow("save a file") << "imFileSaveAs" << QByteArray(SIGNAL(sigIMFileSaveAs(QString)));
    QTest::newRow("open a file") << "imFileOpen" << QByteArray(SIGNAL(sigIMFileOpen(QString)));
    QTest::newRow("cancel a file") << "imFileCancelDownload" << QByteArray(SIGNAL(sigIMFileCancelDownload(QString)));
}

void tst_IMWebView::bridgeCallsCarryThePageText()
{
    QFETCH(QString, call);
    QFETCH(QByteArray, signal);
    _showChatPage();
    QSignalSpy spy(_view, signal.constData());
    // Handed on as written: not parsed, not trimmed, not re-encoded.
    const QString text = QStringLiteral(" {\"msgId\":\"m-'1\",\"content\":\"你好 \\\"世界\\\"\\n<br>\"} ");
    _js(QStringLiteral("window.qtBridge.%1(%2); true").arg(call, IMChatFixture::jsString(text)));
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toString(), text);
}

void tst_IMWebView::anotherSiteIsNotAnswered()
{
    QSignalSpy messages(_view, &IMWebView::sigMessageFromH5);
    _view->loadIM(_elsewhere(QStringLiteral("/probe.html")));
    QTRY_VERIFY(_view->url().contains(QLatin1String("pages.elsewhere.localhost")));
    // Asked as the channel would: the page shown decides, not the caller.
    _view->messageFromH5(QStringLiteral("{}"));
    _view->onSaveChatMsg(_saveAddress(QStringLiteral("6000001")));
    QCOMPARE(messages.size(), 0);
    QVERIFY(_view->pendingSaveAddress().isEmpty());
    QVERIFY(!WebKitTestSupport::logged(QStringLiteral("bridge call refused, func = messageFromH5")).isEmpty());
}

void tst_IMWebView::saveLinks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("saves");
    QTest::newRow("the record link") << "/chat/saveChatMsg?meeting=6000001&locale=zh-CN" << true;
    QTest::newRow("named in the query") << "/chat/export?next=saveChatMsg" << true;
    QTest::newRow("another case") << "/chat/SaveChatMsg?meeting=6000001" << false;
}

void tst_IMWebView::saveLinks()
{
    QFETCH(QString, path);
    QFETCH(bool, saves);
    _showChatPage();
    const QString before = _view->url();
    QSignalSpy asked(_view->imPage(), &IMWebEnginePage::sigSaveChatMsg);
    const QString target = QStringLiteral("https://im.vemora.localhost:%1%2").arg(IMChatFixture::webPort()).arg(path);
    // A save asks where to put the record once it is downloaded; the dialog is cancelled so that
    // nothing stays open.
    std::optional<IMSaveDialogAnswer> answer;
    if (saves)
        answer.emplace(QString());
    // The record link is the page's own; the others are followed as a click would.
    if (QTest::currentDataTag() == QLatin1String("the record link"))
        _js(QStringLiteral("document.getElementById('save-record').click(); true"));
    else
        _js(QStringLiteral("location.href = '%1'; true").arg(target));
    if (saves) {
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toString(), target);
        QCOMPARE(_view->pendingSaveAddress(), target);
        QCOMPARE(_view->url(), before);
    } else {
        QTRY_VERIFY(_view->url().contains(QLatin1String("SaveChatMsg")));
        QCOMPARE(asked.size(), 0);
        QVERIFY(_view->pendingSaveAddress().isEmpty());
    }
    if (saves)
        QTRY_VERIFY_WITH_TIMEOUT(answer->answered(), 15000);
}

void tst_IMWebView::onlyTheLatestSaveAsks()
{
    _showChatPage();
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("record.txt"));
    IMSaveDialogAnswer answer(chosen);
    QSignalSpy results(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigDownloadResult);
    _view->onSaveChatMsg(_saveAddress(QStringLiteral("7000001")));
    _view->onSaveChatMsg(_saveAddress(QStringLiteral("7000002")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(chosen), 15000);
    QTRY_COMPARE(results.size(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(answer.dialogs(), 1);
    QFile saved(chosen);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(saved.readAll()).startsWith(QStringLiteral("会议 7000002 的聊天记录")));
    // The proposal is the record's name in the user's download folder.
    QCOMPARE(QFileInfo(answer.proposal()).fileName(), QStringLiteral("聊天记录-7000002.txt"));
}

// The page speaks the client's language, English for one it does not speak; the record its link
// asks for comes written and named in it, and holds the conversation as the page shows it: the
// others' messages with the times they were sent, a recalled one as recalled, the user's own.
// What the participants wrote stays as they wrote it.
void tst_IMWebView::recordInThePagesLanguage_data()
{
    QTest::addColumn<QString>("language"); // the client's
    QTest::addColumn<QString>("send");     // the page's send button
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("record"); // with %1 for the time of the user's own message
    QTest::newRow("English") << "en_US"
                             << "Send"
                             << "Chat log-6000001.txt"
                             << "Chat log of meeting 6000001\n[03:04:05] Alice Wang: 大家好 /::)\n"
                                "[03:04:15] Bob Li (private): 稍后单独沟通一下\n"
                                "[03:04:25] Chen Hao: This message was recalled\n"
                                "[03:04:35] Alice Wang: [Image] whiteboard.png\n[%1] Me: See you at 10\n";
    QTest::newRow("Simplified Chinese") << "zh_CN"
                                        << "发送"
                                        << "聊天记录-6000001.txt"
                                        << "会议 6000001 的聊天记录\n[03:04:05] Alice Wang：大家好 /::)\n"
                                           "[03:04:15] Bob Li（私聊）：稍后单独沟通一下\n"
                                           "[03:04:25] Chen Hao：此消息已撤回\n"
                                           "[03:04:35] Alice Wang：[图片] whiteboard.png\n[%1] 我：See you at 10\n";
    QTest::newRow("Traditional Chinese") << "zh_TW"
                                         << "傳送"
                                         << "聊天紀錄-6000001.txt"
                                         << "會議 6000001 的聊天紀錄\n[03:04:05] Alice Wang：大家好 /::)\n"
                                            "[03:04:15] Bob Li（私聊）：稍后单独沟通一下\n"
                                            "[03:04:25] Chen Hao：此訊息已撤回\n"
                                            "[03:04:35] Alice Wang：[圖片] whiteboard.png\n[%1] 我：See you at 10\n";
    QTest::newRow("a language the pages do not speak")
        << "fr_FR"
        << "Send"
        << "Chat log-6000001.txt"
        << "Chat log of meeting 6000001\n[03:04:05] Alice Wang: 大家好 /::)\n"
           "[03:04:15] Bob Li (private): 稍后单独沟通一下\n[03:04:25] Chen Hao: This message was recalled\n"
           "[03:04:35] Alice Wang: [Image] whiteboard.png\n[%1] Me: See you at 10\n";
}

void tst_IMWebView::recordInThePagesLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, send);
    QFETCH(QString, name);
    QFETCH(QString, record);
    _showChatPage(language);
    QTRY_COMPARE(_js(QStringLiteral("document.getElementById('send').textContent")).toString(), send);
    // The others write at times of their own; one of them takes a message back.
    const auto at = [](int seconds) {
        return QString::number(QDateTime(QDate(2026, 1, 2), QTime(3, 4, seconds)).toMSecsSinceEpoch());
    };
    const QString message = QStringLiteral("window.standinChat.receive({msgType: %1, msgId: '%2', fromName: '%3', "
                                           "chatType: %4, content: '%5', sendtime: %6}); true");
    _js(message.arg(0)
            .arg(QStringLiteral("r-1"), QStringLiteral("Alice Wang"))
            .arg(0)
            .arg(QStringLiteral("大家好 /::)"), at(5)));
    _js(message.arg(0)
            .arg(QStringLiteral("r-2"), QStringLiteral("Bob Li"))
            .arg(1)
            .arg(QStringLiteral("稍后单独沟通一下"), at(15)));
    _js(message.arg(0)
            .arg(QStringLiteral("r-3"), QStringLiteral("Chen Hao"))
            .arg(0)
            .arg(QStringLiteral("taken back"), at(25)));
    _js(message.arg(1)
            .arg(QStringLiteral("r-4"), QStringLiteral("Alice Wang"))
            .arg(0)
            .arg(QStringLiteral("whiteboard.png"), at(35)));
    _js(QStringLiteral("window.standinChat.withdraw({msgId: 'r-3', withdraw: 1}); true"));
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    _js(QStringLiteral("document.getElementById('input').value = 'See you at 10';"
                       "document.getElementById('send').click(); true"));
    QTRY_COMPARE(_js(QStringLiteral("document.querySelectorAll('.message').length")).toInt(), 5);
    ZeWidgetShot::saveFromScreen(_host.get(), QStringLiteral("IMWebView_page_") + language);
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("record.txt"));
    IMSaveDialogAnswer answer(chosen);
    _js(QStringLiteral("document.getElementById('save-record').click(); true"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(chosen), 15000);
    const QDateTime after = QDateTime::currentDateTime().addMSecs(1000);
    QCOMPARE(QFileInfo(answer.proposal()).fileName(), name);
    QFile saved(chosen);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    // The user's own message carries the time it was sent.
    const int own = text.lastIndexOf(QLatin1Char('['));
    const QTime sent = QTime::fromString(text.mid(own + 1, 8), QStringLiteral("HH:mm:ss"));
    QVERIFY2(sent.isValid(), qPrintable(text));
    QDateTime sentAt(before.date(), sent);
    if (sentAt < before.addSecs(-1))
        sentAt = sentAt.addDays(1); // sent after midnight
    QVERIFY2(sentAt >= before.addSecs(-1) && sentAt <= after, qPrintable(text));
    QCOMPARE(text, record.arg(sent.toString(QStringLiteral("HH:mm:ss"))));
}

// A page of another site in the same web engine sends a report of its own to the chat host, as
// any page may send a form: the service refuses it, and the record holds what the chat page shows.
void tst_IMWebView::anotherSiteCannotWriteTheRecord()
{
    _showChatPage();
    _js(QStringLiteral("window.standinChat.receive({msgType: 0, msgId: 'r-1', fromName: 'Alice Wang', chatType: 0, "
                       "content: 'hello', sendtime: Date.now()}); true"));
    QWebEngineView foreign;
    QSignalSpy loaded(&foreign, &QWebEngineView::loadFinished);
    foreign.load(QUrl(_elsewhere(QStringLiteral("/probe.html"))));
    QVERIFY(loaded.wait(20000));
    const QString forged = QStringLiteral("https://im.vemora.localhost:%1/chat/record").arg(IMChatFixture::webPort());
    const auto sent = [&foreign] {
        return IMChatFixture::js(foreign.page(), QStringLiteral("window.forgedDone === true")).toBool();
    };
    // A new page load would start the record anew, a line would join it.
    for (const QString &report : {QStringLiteral("{meeting: '6000001', page: 'forged'}"),
                                  QStringLiteral("{meeting: '6000001', page: 'forged', lines: [{id: 'x', time: 0, "
                                                 "name: 'Mallory', text: 'forged'}]}")}) {
        IMChatFixture::js(foreign.page(),
                          QStringLiteral("window.forgedDone = false; fetch('%1', {method: 'POST', mode: 'no-cors', "
                                         "body: JSON.stringify(%2)}).then(function () { window.forgedDone = true; }, "
                                         "function () { window.forgedDone = true; }); true")
                              .arg(forged, report));
        QTRY_VERIFY_WITH_TIMEOUT(sent(), 15000);
    }
    QTRY_VERIFY(!IMChatFixture::engineLog(QStringLiteral("/chat/record 403")).isEmpty());
    QString text;
    QVERIFY(_saveRecord(&text));
    QVERIFY2(text.contains(QStringLiteral("Alice Wang：hello")) && !text.contains(QLatin1String("Mallory")),
             qPrintable(text));
}

void tst_IMWebView::refusedReportsLeaveTheRecord_data()
{
    QTest::addColumn<QString>("body"); // a script giving the report's body
    QTest::addColumn<int>("status");
    const QString line = QStringLiteral("JSON.stringify({meeting: '6000001', page: 'p-%1', lines: [%2]})");
    QTest::newRow("no JSON") << "'{not json'" << 400;
    QTest::newRow("lines that are no list") << "JSON.stringify({meeting: '6000001', page: 'p-1', lines: 'x'})" << 400;
    QTest::newRow("a line without its id") << line.arg(2).arg("{time: 1, name: 'Mallory', text: 'forged'}") << 400;
    QTest::newRow("a time that is no time") << line.arg(3).arg("{id: 'x', time: 'noon', text: 'forged'}") << 400;
    QTest::newRow("a good line beside a bad one")
        << line.arg(4).arg("{id: 'x', time: 1, text: 'forged'}, {id: 'y', time: -1, text: 'forged'}") << 400;
    QTest::newRow("a text longer than a message")
        << line.arg(5).arg("{id: 'x', time: 1, text: 'forged'.repeat(1000)}") << 400;
    QTest::newRow("more than the service reads")
        << line.arg(6).arg("{id: 'x', time: 1, text: 'forged'.repeat(12000)}") << 413;
}

// The chat page's own origin sending what no chat page sends: each report is refused whole, and
// the record still holds what the page shows.
void tst_IMWebView::refusedReportsLeaveTheRecord()
{
    QFETCH(QString, body);
    QFETCH(int, status);
    _showChatPage();
    _js(QStringLiteral("window.standinChat.receive({msgType: 0, msgId: 'r-1', fromName: 'Alice Wang', chatType: 0, "
                       "content: 'hello', sendtime: Date.now()}); true"));
    _js(QStringLiteral("window.refused = 0; fetch(location.origin + '/chat/record', {method: 'POST', body: %1})"
                       ".then(function (r) { window.refused = r.status; }, function () { window.refused = -1; }); true")
            .arg(body));
    QTRY_VERIFY_WITH_TIMEOUT(_js(QStringLiteral("window.refused")).toInt() != 0, 15000);
    const int answered = _js(QStringLiteral("window.refused")).toInt();
    if (status == 413) {
        // The server answers before it reads the body and closes: the page may see the answer or
        // only the closed connection.
        QVERIFY2(answered == status || answered == -1, qPrintable(QString::number(answered)));
        QTRY_VERIFY(!IMChatFixture::engineLog(QStringLiteral("/chat/record 413")).isEmpty());
    } else {
        QCOMPARE(answered, status);
    }
    QString text;
    QVERIFY(_saveRecord(&text));
    QVERIFY2(text.contains(QStringLiteral("Alice Wang：hello")) && !text.contains(QLatin1String("forged")),
             qPrintable(text));
}

void tst_IMWebView::saveDialogOutcomes_data()
{
    QTest::addColumn<QString>("choice"); // "" cancels, "own" the downloaded file, "existing", "new"
    QTest::newRow("cancelled") << "";
    QTest::newRow("the downloaded file itself") << "own";
    QTest::newRow("an existing file") << "existing";
    QTest::newRow("a new file") << "new";
}

void tst_IMWebView::saveDialogOutcomes()
{
    QFETCH(QString, choice);
    _showChatPage();
    QTemporaryDir target;
    QString chosen;
    if (choice == QLatin1String("existing") || choice == QLatin1String("new")) {
        chosen = target.filePath(QStringLiteral("record.txt"));
        if (choice == QLatin1String("existing")) {
            QFile old(chosen);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older record that is much longer than the new one will be, so that a partial write shows "
                      "........................................................................................");
        }
    }
    // The engine keeps a download under the digest of its address in the client's data folder.
    const QString address = _saveAddress(QStringLiteral("6000001"));
    const QString downloaded = QDir(ZeConfig::appDataDirectory())
                                   .filePath(QString::fromLatin1(
                                       QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Md5).toHex()));
    QFile::remove(downloaded);
    if (choice == QLatin1String("own"))
        chosen = downloaded;
    QSignalSpy results(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigDownloadResult);
    IMSaveDialogAnswer answer(chosen, choice == QLatin1String("new") ? QStringLiteral("IMWebView-save-dialog")
                                                                     : QString());
    _view->onSaveChatMsg(address);
    QTRY_VERIFY_WITH_TIMEOUT(answer.answered(), 15000);
    QTRY_COMPARE(results.size(), 1);
    if (choice.isEmpty()) {
        QTRY_VERIFY(!QFile::exists(downloaded));
        return;
    }
    const QString kept = choice == QLatin1String("own") ? downloaded : chosen;
    QTRY_VERIFY(QFile::exists(kept));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.startsWith(QStringLiteral("会议 6000001 的聊天记录")) && !text.contains(QLatin1String("older")),
             qPrintable(text));
    if (choice != QLatin1String("own"))
        QVERIFY(!QFile::exists(downloaded));
}

void tst_IMWebView::pageFunctions()
{
    _showChatPage();
    _view->onHold(true);
    _view->isHost(false);
    _view->imFileDownloadProgress(QStringLiteral("m-1"), 37.5);
    _view->imFileDownloadStatus(QStringLiteral("m-1"), 2);
    QTRY_COMPARE(_js(QStringLiteral("window.standinChat.calls.join(';')")).toString(),
                 QStringLiteral("isHold(true);isHost(false);progress(m-1,37.5);status(m-1,2)"));
}

void tst_IMWebView::noPageFunctionBeforeThePageIsThere()
{
    // Asked while the page loads (the chat manager passes the hold flag right after the load
    // starts): nothing runs into the document that is not the chat page yet.
    _view->loadIM(_chatAddress());
    _view->onHold(true);
    _view->isHost(true);
    QVERIFY(IMChatFixture::waitForChatPage(_view));
    QTRY_VERIFY(_view->isPageLoaded());
    _js(QStringLiteral("1"));
    QCOMPARE(_js(QStringLiteral("window.standinChat.calls.join(';')")).toString(), QString());
    QVERIFY(WebKitTestSupport::logged(QStringLiteral("IMWebView::onHold")).isEmpty());
    QVERIFY(IMChatFixture::engineLog(QStringLiteral("is not a function")).isEmpty());
    // Once it is there, it is told.
    _view->onHold(true);
    QTRY_COMPARE(_js(QStringLiteral("window.standinChat.calls.join(';')")).toString(), QStringLiteral("isHold(true)"));
}

void tst_IMWebView::blankPageRunsNoScript()
{
    _view->load(QUrl(QStringLiteral("about:blank")));
    QTRY_COMPARE(_view->url(), QStringLiteral("about:blank"));
    _view->onHold(true);
    _view->isHost(true);
    _view->onHold(false);
    _view->isHost(false);
    // A script that ran answers through the log; give every answer the time to come.
    _js(QStringLiteral("1"));
    QCoreApplication::processEvents();
    QVERIFY(WebKitTestSupport::logged(QStringLiteral("IMWebView::onHold")).isEmpty());
    QVERIFY(WebKitTestSupport::logged(QStringLiteral("IMWebView::isHost")).isEmpty());
}

void tst_IMWebView::emptyAddressKeepsThePage()
{
    _showChatPage();
    const QString shown = _view->url();
    _view->loadIM(QString());
    _js(QStringLiteral("1"));
    QCOMPARE(_view->url(), shown);
    QCOMPARE(_js(QStringLiteral("document.documentElement.getAttribute('data-bridge')")).toString(),
             QStringLiteral("connected"));
}

void tst_IMWebView::consoleLinesAreMaskedAndOneLine()
{
    _showChatPage();
    const QString key = QUrlQuery(QUrl(_chatAddress())).queryItemValue(QStringLiteral("securityKey"));
    QVERIFY(!key.isEmpty());
    const QString marker = QStringLiteral("chat-console-%1").arg(QDateTime::currentMSecsSinceEpoch());
    _js(QStringLiteral("console.error('%1 key=%2\\nnext line'); true").arg(marker, key));
    QTRY_VERIFY_WITH_TIMEOUT(!IMChatFixture::engineLog(marker).isEmpty(), 10000);
    const QStringList lines = IMChatFixture::engineLog(marker);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("level: 2, message: %1 key=***\\nnext line").arg(marker)),
             qPrintable(lines.first()));
    QVERIFY(!lines.first().contains(key));
}

void tst_IMWebView::mainFrameKeepsToTheChatPage_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("toBrowser");
    QTest::newRow("another site") << _elsewhere(QStringLiteral("/")) << true;
    QTest::newRow("the chat host on another port") << QStringLiteral("https://im.vemora.localhost:1/chat/") << true;
    QTest::newRow("a local file") << QStringLiteral("file:///etc/passwd") << false;
}

void tst_IMWebView::mainFrameKeepsToTheChatPage()
{
    QFETCH(QString, target);
    QFETCH(bool, toBrowser);
    IMDesktopRequests desktop;
    _showChatPage();
    const QString shown = _view->url();
    _js(QStringLiteral("location.href = '%1'; true").arg(target));
    if (toBrowser) {
        QTRY_COMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened.first(), QUrl(target));
    } else {
        // The web engine itself keeps a web page from local files; either way nothing opens.
        _js(QStringLiteral("1"));
        QCoreApplication::processEvents();
        QVERIFY(desktop.opened.isEmpty());
    }
    QCOMPARE(_view->url(), shown);
    QCOMPARE(_js(QStringLiteral("document.documentElement.getAttribute('data-bridge')")).toString(),
             QStringLiteral("connected"));
}

void tst_IMWebView::fileIdsStayOneArgument()
{
    _showChatPage();
    _js(QStringLiteral("window.hacked = false; true"));
    const QString id = QStringLiteral("a'b\\\"c');window.hacked=true;//\n");
    _view->imFileDownloadProgress(id, 50);
    _view->imFileDownloadStatus(id, 3);
    const QString expected = QStringLiteral("progress(%1,50);status(%1,3)").arg(id);
    QTRY_COMPARE(_js(QStringLiteral("window.standinChat.calls.join(';')")).toString(), expected);
    QCOMPARE(_js(QStringLiteral("window.hacked")).toBool(), false);
}

bool tst_IMWebView::_saveRecord(QString *text)
{
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("record.txt"));
    IMSaveDialogAnswer answer(chosen);
    _js(QStringLiteral("document.getElementById('save-record').click(); true"));
    if (!QTest::qWaitFor([&chosen] { return QFile::exists(chosen); }, 15000))
        return false;
    QFile saved(chosen);
    if (!saved.open(QIODevice::ReadOnly))
        return false;
    *text = QString::fromUtf8(saved.readAll());
    return true;
}

ZE_TEST_MAIN(tst_IMWebView)
#include "tst_IMWebView.moc"
