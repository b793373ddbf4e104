#include "IMWebView.h"

#include "IMWebBridge.h"
#include "IMWebEnginePage.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeConfig.h"
#include "ZeOfferedFileName.h"
#include "ZeWebOrigin.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrlQuery>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace {

const QString kAboutBlank = QStringLiteral("about:blank");

QByteArray imBoolText(bool value)
{
    return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

} // namespace

IMWebView::IMWebView(QWidget *parent) : ZeWebView(parent, nullptr)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IMWebView"));
    setViewDataHandler(new ZeWebViewDataHandlerImpl(this));
    registerWebChannelObject(QStringLiteral("qtBridge"), new IMWebBridge(this));
    _page = new IMWebEnginePage(this);
    connect(_page, &IMWebEnginePage::sigSaveChatMsg, this, &IMWebView::onSaveChatMsg);
    setPage(_page);
    qRegisterMetaType<OrvaSDK::ZeDownloadStatusInfo>("ZeDownloadStatusInfo");
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigDownloadResult, this, &IMWebView::onDownloadResult);
}

IMWebView::~IMWebView() = default;

QString IMWebView::jsQuoted(const QString &text)
{
    QString quoted;
    quoted.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            quoted += QLatin1String("\\\\");
            break;
        case '\'':
            quoted += QLatin1String("\\'");
            break;
        case '\n':
            quoted += QLatin1String("\\n");
            break;
        case '\r':
            quoted += QLatin1String("\\r");
            break;
        case 0x2028:
            quoted += QLatin1String("\\u2028");
            break;
        case 0x2029:
            quoted += QLatin1String("\\u2029");
            break;
        default:
            quoted += c;
        }
    }
    return quoted;
}

void IMWebView::loadIM(const QString &url)
{
    if (url.isEmpty())
        return;
    const QUrl address(url);
    _chatOrigin = address;
    _page->setChatOrigin(address);
    // The address carries the user's security key; the page's console lines never show it.
    const QUrlQuery query(address);
    _page->setMaskedTexts({query.queryItemValue(QStringLiteral("securityKey"), QUrl::FullyDecoded),
                           query.queryItemValue(QStringLiteral("securityKey"), QUrl::FullyEncoded)});
    load(address);
}

QString IMWebView::url() const
{
    return page() ? page()->url().toString() : QString();
}

bool IMWebView::_fromChatPage(const char *func) const
{
    const QUrl shown = page() ? page()->url() : QUrl();
    if (!IMWebEnginePage::isSameOrigin(shown, _chatOrigin)) {
        UILogImpl("UI", 1, "IMWebView bridge call refused, func = %s, origin = %s", func,
                  ZeWebOrigin::forLog(shown).toUtf8().constData());
        return false;
    }
    return isBridgeCallerTrusted(func);
}

void IMWebView::messageFromH5(QString msg)
{
    if (_fromChatPage("messageFromH5"))
        Q_EMIT sigMessageFromH5(msg);
}

void IMWebView::withdrawMsg(QString msg)
{
    if (_fromChatPage("withdrawMsg"))
        Q_EMIT sigWithdrawMsg(msg);
}

void IMWebView::imFileSaveAs(QString msg)
{
    if (_fromChatPage("imFileSaveAs"))
        Q_EMIT sigIMFileSaveAs(msg);
}

void IMWebView::imFileOpen(QString msg)
{
    if (_fromChatPage("imFileOpen"))
        Q_EMIT sigIMFileOpen(msg);
}

void IMWebView::imFileCancelDownload(QString msg)
{
    if (_fromChatPage("imFileCancelDownload"))
        Q_EMIT sigIMFileCancelDownload(msg);
}

void IMWebView::close()
{
    page()->runJavaScript(QStringLiteral("window.closeWs()"), QWebEngineScript::MainWorld, [](const QVariant &result) {
        UILogImpl("UI", 2, "IMWebView::close ==> js result: %s", result.toString().toUtf8().constData());
    });
    ZeWebView::close();
}

void IMWebView::onHold(bool hold)
{
    if (url() == kAboutBlank)
        return;
    const QString script = QStringLiteral("window.isHold(%1)").arg(QString::fromLatin1(imBoolText(hold)));
    page()->runJavaScript(script, QWebEngineScript::MainWorld, [hold](const QVariant &result) {
        UILogImpl("UI", 2, "IMWebView::onHold ==> onHold=%d, js result: %s", hold ? 1 : 0,
                  result.toString().toUtf8().constData());
    });
}

void IMWebView::isHost(bool host)
{
    if (url() == kAboutBlank)
        return;
    const QString script = QStringLiteral("window.isHost(%1)").arg(QString::fromLatin1(imBoolText(host)));
    page()->runJavaScript(script, QWebEngineScript::MainWorld, [host](const QVariant &result) {
        UILogImpl("UI", 2, "IMWebView::isHost ==> isHost=%d, js result: %s", host ? 1 : 0,
                  result.toString().toUtf8().constData());
    });
}

void IMWebView::imFileDownloadProgress(const QString &msgId, double progress)
{
    // The id is the page's own; quoted, it stays one string argument whatever it holds.
    page()->runJavaScript(
        QStringLiteral("window.imFileDownloadProgress('%1', %2)").arg(jsQuoted(msgId), QString::number(progress)));
}

void IMWebView::imFileDownloadStatus(const QString &msgId, int status)
{
    const QByteArray idForLog = _page->forLog(msgId).toUtf8();
    page()->runJavaScript(QStringLiteral("window.imFileDownloadStatus('%1', %2)").arg(jsQuoted(msgId)).arg(status),
                          QWebEngineScript::MainWorld, [idForLog, status](const QVariant &result) {
                              UILogImpl("UI", 2, "IMWebView::imFileDownloadStatus ==> msgId=%s, status=%d, js result: %s",
                                        idForLog.constData(), status, result.toString().toUtf8().constData());
                          });
}

void IMWebView::onSaveChatMsg(QString url)
{
    if (!_fromChatPage("onSaveChatMsg"))
        return;
    _pendingSave = url;
    OrvaSdkAdaptor::getInstance()->downloadFile(url, ZeConfig::appDataDirectory());
}

void IMWebView::onDownloadResult(OrvaSDK::ZeDownloadStatusInfo info)
{
    const QString address = QString::fromUtf8(info.url.c_str());
    if (_pendingSave.isEmpty() || address != _pendingSave)
        return;
    if (info.state != 2) {
        UILogImpl("UI", 2, "%s download failed, status=%d, url=%s", "onDownloadResult", int(info.state),
                  QUrl(address).toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toUtf8().constData());
        return;
    }
    const QString localPath = QString::fromUtf8(info.filePath.c_str());
    const QString name = ZeOfferedFileName::clean(QString::fromUtf8(info.fileName.c_str()), QStringLiteral("file"));
    const QString proposal =
        QStringLiteral("%1/%2").arg(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), name);
    const QString chosen = QFileDialog::getSaveFileName(this, tr("保存文件"), proposal, tr("Text file(*.txt);"),
                                                        nullptr, QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
    if (chosen.isEmpty()) {
        if (QFileInfo(localPath).isFile())
            QFile::remove(localPath);
        return;
    }
    if (QFileInfo(chosen).absoluteFilePath() == QFileInfo(localPath).absoluteFilePath())
        return;
    if (QFileInfo(chosen).isFile())
        QFile::remove(chosen);
    QFile::rename(localPath, chosen);
}

#include "moc_IMWebView.cpp"
