#include "ZeWebViewPresenter.h"

#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeConfig.h"
#include "ZeWebOrigin.h"
#include "ZeWebViewDynUpsHander.h"
#include "ZeWebViewDynUpsModule.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>
#include <QtConcurrent>

namespace {

QString presenterText(const OrvaSDK::ZeString &text)
{
    return QString::fromUtf8(text.c_str());
}

} // namespace

ZeWebViewPresenter::ZeWebViewPresenter(ZeWebViewDynUpsModule *module, ZeWebViewDynUpsHander *view)
    : QObject(nullptr), _module(module), _view(view)
{
    connect(this, &QObject::destroyed, this, [this] { QuickApplication::UnsubscribeEvent(this); },
            Qt::DirectConnection);
    QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigDynUpsDidFinishDownloadModule.toUtf8(), -1);
    connect(&_watcher, &QFutureWatcher<OrvaSDK::ZeDynUpsInfo>::finished, this,
            &ZeWebViewPresenter::onGetDynUpsModuleInfo);
}

ZeWebViewPresenter::~ZeWebViewPresenter()
{
    // The lookup may still run on its pool thread; its answer has nobody to reach.
    _watcher.disconnect(this);
    QuickApplication::UnsubscribeEvent(this);
}

void ZeWebViewPresenter::toLocalUrl(const QUrl &url, Callback callback)
{
    _callback = std::move(callback);
    _url = url;
    const auto type = OrvaSDK::ZeDynUpsModuleType(_module ? _module->moduleType() : 0);
    // A lookup still pending is dropped with its future: only the latest one is answered.
    _watcher.setFuture(QtConcurrent::run(
        [type] { return OrvaSdkAdaptor::getInstance()->getDynUpsModuleInfoWithType(type, QString()); }));
}

void ZeWebViewPresenter::onGetDynUpsModuleInfo()
{
    if (!_callback)
        return;
    // Taken out first: the callback may start the next lookup, which stores a callback of its own.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    const OrvaSDK::ZeDynUpsInfo info = _watcher.result();
    if (!isUsable(info)) {
        UILogImpl("UI", 2, "%s info is invalid!", "onGetDynUpsModuleInfo");
        callback(QUrl());
        return;
    }
    const QPair<QString, QString> redirect = _view ? _view->redirectInfo() : QPair<QString, QString>();
    callback(localUrlFor(info, _url, _module, redirect, ZeConfig::dynUpsDirectory()));
}

bool ZeWebViewPresenter::isUsable(const OrvaSDK::ZeDynUpsInfo &info)
{
    return !info.filePath.isEmpty() && !info.entry.isEmpty();
}

QUrl ZeWebViewPresenter::localUrlFor(const OrvaSDK::ZeDynUpsInfo &info, const QUrl &requested,
                                     ZeWebViewDynUpsModule *module, const QPair<QString, QString> &redirect,
                                     const QString &packageFolder)
{
    if (!module || !isUsable(info))
        return QUrl();
    QVariantMap entries = QJsonDocument::fromJson(info.entry.c_str()).object().toVariantMap();
    entries.insert(QStringLiteral("redirectPageName"), redirect.first);
    const QString folder = QString::fromLocal8Bit(info.filePath.c_str());
    const QString pagePath = folder + QLatin1Char('/') + module->entry(entries);
    // The record comes from the engine's download: a page is used only when it is a file inside
    // the record's folder, and that folder lies inside the package folder the client gave.
    if (!QFileInfo(pagePath).isFile() || !ZeWebOrigin::isInsideFolder(folder, packageFolder)
        || !ZeWebOrigin::isInsideFolder(pagePath, folder)) {
        UILogImpl("UI", 2, "%s html is not exists! htmlFilePath = %s", "onGetDynUpsModuleInfo",
                  pagePath.toUtf8().constData());
        return QUrl();
    }
    QString query = requested.query(QUrl::PrettyDecoded);
    const QString extra = module->extraQuery();
    if (!extra.isEmpty() && !query.contains(extra))
        query += extra;
    if (!redirect.second.isEmpty() && !query.contains(redirect.second))
        query += redirect.second;
    // The page's own file address: "file:///" and an absolute path would give four slashes.
    QUrl local = QUrl::fromLocalFile(QFileInfo(pagePath).absoluteFilePath());
    local.setQuery(query, QUrl::TolerantMode);
    if (requested.hasFragment())
        local.setFragment(requested.fragment(QUrl::PrettyDecoded), QUrl::TolerantMode);
    return local;
}

QString ZeWebViewPresenter::describe(const OrvaSDK::ZeDynUpsInfo &info)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("{\"type\": %1, \"platform\": \"%2\", \"version\": \"%3\", \"filePath\": \"%4\", "
                          "\"entry\": \"%5\", \"forceUpdate\": %6, \"fromDownLoadFinish\": %7, }")
        .arg(QString::number(int(info.type)), presenterText(info.platform), presenterText(info.version),
             presenterText(info.filePath), presenterText(info.entry), flag(info.forceUpdate),
             flag(info.fromDownLoadFinish));
}

void ZeWebViewPresenter::on_sigDynUpsDidFinishDownloadModule(OrvaSDK::ZeDynUpsModuleType type,
                                                             OrvaSDK::ZeDynUpsInfo info)
{
    Q_UNUSED(type) // the record carries its own type
    if (!isUsable(info)) {
        UILogImpl("UI", 2, "%s info is invalid!", "on_sigDynUpsDidFinishDownloadModule");
        return;
    }
    UILogImpl("UI", 2, "%s info: %s", "on_sigDynUpsDidFinishDownloadModule", describe(info).toUtf8().constData());
    if (!_module || !_view || int(info.type) != _module->moduleType() || !info.forceUpdate)
        return;
    // The page shown is itself a package page: mapping it again rebuilds its path in the new
    // package and keeps its query and fragment.
    toLocalUrl(_view->currentlyUrl(), [this](const QUrl &url) {
        if (!url.isValid() || url.isEmpty()) {
            // Nothing to show from the new package: the page shown stays.
            UILogImpl("UI", 1, "%s no page in the updated package, the page shown stays",
                      "on_sigDynUpsDidFinishDownloadModule");
            return;
        }
        _view->forceUpdate(url);
    });
}

#include "moc_ZeWebViewPresenter.cpp"
