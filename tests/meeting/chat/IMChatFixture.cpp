#include "IMChatFixture.h"

#include "IMManager.h"
#include "IMWebView.h"
#include "IMWindow.h"
#include "OrvaSdkAdaptor.h"
#include "StandinWebControl.h"
#include "WebKitTestSupport.h"
#include "ZeConfig.h"
#include "ZeTestEnv.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLineEdit>
#include <QJsonObject>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>

bool IMChatFixture::start(QString *error)
{
    if (!ZeTestEnv::trustStandinWeb(error))
        return false;
    WebKitTestSupport::WebControls controls;
    if (!WebKitTestSupport::startSignedIn(&_standin, &controls, error))
        return false;
    IMManager::instance();
    return true;
}

QString IMChatFixture::chatBase()
{
    return OrvaSdkAdaptor::getInstance()->getIMH5Url();
}

QVariantMap IMChatFixture::config(const QString &number, const QString &meetingId)
{
    return {{"url", chatBase()},      {"isHost", "false"},          {"isHold", "false"},
            {"id", "windows:10001"},  {"meetingNumber", number},    {"meetingId", meetingId},
            {"mpvc", ""},             {"version", "3.2.1.45"}};
}

int IMChatFixture::webPort()
{
    QLibrary library(QStringLiteral("librtcsdk.so"));
    const auto port = reinterpret_cast<StandinWebPortFunction>(library.resolve("standinWebPort"));
    return port ? port() : 0;
}

QVariant IMChatFixture::js(QWebEnginePage *page, const QString &script, int timeoutMs)
{
    auto answer = std::make_shared<QVariant>();
    auto done = std::make_shared<bool>(false);
    page->runJavaScript(script, [answer, done](const QVariant &value) {
        *answer = value;
        *done = true;
    });
    if (!QTest::qWaitFor([done] { return *done; }, timeoutMs))
        qWarning("the page did not answer: %s", qPrintable(script));
    return *answer;
}

bool IMChatFixture::waitForChatPage(IMWebView *view, int timeoutMs)
{
    return QTest::qWaitFor(
        [view] {
            const QUrl shown(view->url());
            return shown.host() == QLatin1String("im.vemora.localhost")
                   && js(view->page(), QStringLiteral("document.documentElement.getAttribute('data-bridge')"), 2000)
                              .toString()
                          == QLatin1String("connected");
        },
        timeoutMs);
}

QString IMChatFixture::message(const QString &msgId, const QString &fromName, const QString &content, int chatType,
                               int msgType)
{
    const QJsonObject record{{"sequence", 1},       {"msgType", msgType}, {"msgId", msgId},
                             {"from", "10002@vemora.test"}, {"to", ""},   {"fromName", fromName},
                             {"toName", ""},        {"sendtime", 1700000000123.0}, {"content", content},
                             {"chatType", chatType}, {"withdraw", 0}};
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

QString IMChatFixture::jsString(const QString &text)
{
    // A JSON string is a JavaScript string literal.
    const QByteArray json = QJsonDocument(QJsonObject{{"t", text}}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(5, json.size() - 6));
}

void IMChatFixture::receive(IMWebView *view, const QString &json)
{
    view->page()->runJavaScript(QStringLiteral("window.standinChat.receive(%1)").arg(jsString(json)));
}

void IMChatFixture::withdraw(IMWebView *view, const QString &json)
{
    view->page()->runJavaScript(QStringLiteral("window.standinChat.withdraw(%1)").arg(jsString(json)));
}

bool IMChatFixture::pushPermission(const QString &meetingId, const QString &chat, const QString &second,
                                   const QString &waiter)
{
    const std::string id = meetingId.toStdString(), c = chat.toStdString(), s = second.toStdString(),
                      w = waiter.toStdString();
    bool arrived = false;
    QObject context;
    QObject::connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigIMPermissionDidChanged, &context,
                     [&arrived](const OrvaSDK::ZeIMPermission &) { arrived = true; });
    _standin.inject([id, c, s, w](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeIMPermission permission;
        permission.chatSwitch = c.c_str();
        permission.meetingId = id.c_str();
        permission.secondChatSwitch = s.c_str();
        permission.waiterChatToHost = w.c_str();
        cb->onIMPermissionChanged(permission);
    });
    const bool delivered = QTest::qWaitFor([&arrived] { return arrived; }, 10000);
    // The manager's slot runs from the same queue right after the spy's.
    QCoreApplication::processEvents();
    return delivered;
}

IMWebView *IMChatFixture::runChat(const QVariantMap &config)
{
    IMManager *chat = IMManager::instance();
    chat->configMeeting(config);
    if (!pushPermission(config.value(QStringLiteral("meetingId")).toString(), QStringLiteral("on"), QString()))
        return nullptr;
    chat->loadIM();
    if (!chat->imWindow() || !waitForChatPage(chat->imWindow()->webView()))
        return nullptr;
    return chat->imWindow()->webView();
}

QStringList IMChatFixture::engineLog(const QString &text)
{
    // The bridge starts the engine without a log folder of its own, so it logs into the data folder.
    QStringList lines;
    QFile file(ZeConfig::appDataDirectory() + QStringLiteral("/log/rtcsdk.log"));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.contains(text))
            lines << line;
    }
    return lines;
}

IMSaveDialogAnswer::IMSaveDialogAnswer(const QString &path, const QString &shot)
    : _path(path), _shot(shot), _timer(std::make_unique<QTimer>())
{
    _timer->setInterval(50);
    QObject::connect(_timer.get(), &QTimer::timeout, _timer.get(), [this] { _poll(); });
    _timer->start();
}

IMSaveDialogAnswer::~IMSaveDialogAnswer() = default;

void IMSaveDialogAnswer::_poll()
{
    QFileDialog *dialog = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<QFileDialog *>(widget); candidate && candidate->isVisible())
            dialog = candidate;
        // Replacing an existing file is confirmed.
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible() && _answered) {
            if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                yes->click();
        }
    }
    if (!dialog || _answered)
        return;
    ++_dialogs;
    const QStringList selected = dialog->selectedFiles();
    _proposal = selected.isEmpty() ? QString() : selected.first();
    if (!_shot.isEmpty())
        ZeWidgetShot::saveFromScreen(dialog, _shot);
    _answered = true;
    if (_path.isEmpty()) {
        dialog->reject();
        return;
    }
    // The name field has the focus once the dialog shows, and then selectFile() leaves it alone:
    // the path is typed as a user would.
    dialog->setDirectory(QFileInfo(_path).absolutePath());
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(_path).fileName());
    else
        dialog->selectFile(_path);
    // Queued: accepting an existing file asks to replace it in a nested loop, which this timer
    // (not re-entered while its slot runs) must stay free to answer.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); // protected in the file dialog
}

IMDesktopRequests::IMDesktopRequests()
{
    for (const char *scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

IMDesktopRequests::~IMDesktopRequests()
{
    for (const char *scheme : {"file", "http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

#include "moc_IMChatFixture.cpp"
