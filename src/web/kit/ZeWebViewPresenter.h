#pragma once

#include "ZeEngineMetaTypes.h"

#include <QFutureWatcher>
#include <QObject>
#include <QUrl>

#include <functional>

class ZeWebViewDynUpsHander;
class ZeWebViewDynUpsModule;

/// Maps the addresses a web view is asked to load to the page of the locally installed web
/// package of its module, and reloads the view when the engine reports a forced update of that
/// package. The engine is asked for the installed package on a pool thread; the answer comes back
/// through a future watcher on the GUI thread, where everything else of the presenter runs. Only
/// the latest lookup is answered, with the latest callback.
///
/// The view owns the presenter (no Qt parent) and schedules its deletion with itself; module and
/// view are not owned.
class ZeWebViewPresenter : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeWebViewPresenter)
public:
    using Callback = std::function<void(const QUrl &)>;

    ZeWebViewPresenter(ZeWebViewDynUpsModule *module, ZeWebViewDynUpsHander *view);
    ~ZeWebViewPresenter() override;

    /// Starts a lookup for `url`. `callback` later receives, on the GUI thread and after this
    /// call has returned, the local page's `file:` address, or an empty address when no usable
    /// package page exists (the caller then uses the server address).
    void toLocalUrl(const QUrl &url, Callback callback);

    /// The local address for `requested` given an installed package record, or an empty address
    /// with the reason logged. Pure apart from reading the file system and the module.
    static QUrl localUrlFor(const OrvaSDK::ZeDynUpsInfo &info, const QUrl &requested, ZeWebViewDynUpsModule *module,
                            const QPair<QString, QString> &redirect, const QString &packageFolder);
    /// Whether a record names both its folder and its entries.
    static bool isUsable(const OrvaSDK::ZeDynUpsInfo &info);
    /// One line describing a record for the log.
    static QString describe(const OrvaSDK::ZeDynUpsInfo &info);

private Q_SLOTS:
    void on_sigDynUpsDidFinishDownloadModule(OrvaSDK::ZeDynUpsModuleType type, OrvaSDK::ZeDynUpsInfo info);
    void onGetDynUpsModuleInfo();

private:
    ZeWebViewDynUpsModule *_module;
    ZeWebViewDynUpsHander *_view;
    Callback _callback;
    QUrl _url;
    QFutureWatcher<OrvaSDK::ZeDynUpsInfo> _watcher;
};
