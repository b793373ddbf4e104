#pragma once

#include "BaseFramelessWidget.h"
#include "ICompereWindow.h"
#include "ZeEngineMetaTypes.h"
#include "ZeWebViewDynUpsModule.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class ZeWebView;

namespace Ui {
class CompereWindow;
}

/// The host console of a meeting: a frameless top-level window with the service's meeting-control
/// page (participants or the shared-desktop controls), which a local web package of module type 4
/// may supply. Besides the page it does two things for it: it maximises and restores itself when
/// the page asks ("switch2fullscreen", "switch2normalscreen"), and it saves the reports the page
/// exports, downloading remote ones through the engine into the application data folder first,
/// then asking the user where to put them.
///
/// Made without parent by the meeting controller (one per meeting), the home window and its host
/// page; the close button only hides it, its owner deletes it. GUI thread only; download results
/// of every requester arrive here, and only the last export address is answered.
class CompereWindow : public BaseFramelessWidget, public ZeWebViewDynUpsModule, public ICompereWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(CompereWindow)
public:
    /// Asks for the file an export is saved to: (parent, caption, proposed path) -> chosen path,
    /// empty when cancelled.
    using SaveDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &proposed)>;

    explicit CompereWindow(QWidget *parent = nullptr);
    ~CompereWindow() override;

    /// Keeps the address (with the edition's customer key) and loads it when it names a host and
    /// no load is running, titles the window (elided at 200 px) and, unless told to stay hidden,
    /// shows, restores and activates it. The page already loaded from the same address is kept and
    /// only shown: it follows the meeting by itself, and a load costs seconds. An address that
    /// differs in any item (a new security key, a token, another tab or meeting) loads.
    void loadCompere(const QString &title, const QString &url, bool hidden) override;
    /// Loads an empty page and forgets the address.
    void reset();
    QString getHostNumber() const override;
    QWidget *widget() override { return this; }
    /// The meeting window asks while annotation and sharing start and stop; the console keeps its
    /// own stacking, so the request has no effect.
    void setIsTop(bool top) override { Q_UNUSED(top) }

    // ZeWebViewDynUpsModule
    int moduleType() const override;
    QString entry(const QMap<QString, QVariant> &entries) const override;
    QString extraQuery() const override;

    /// Saves the export at `url`: a web address through the engine's download, a file of the
    /// application data folder directly; anything else is refused with a log line.
    void saveFile(const QString &url);

    /// The name an export is offered under: the server's name (without its quotes) as one plain
    /// file name (`ZeOfferedFileName::clean`); else the address's last part; else "export.xlsx".
    /// Pure.
    static QString exportFileName(const QString &serverName, const QString &url);
    /// Replaces the save dialog of every console (tests answer it); an empty hook restores it.
    static void setSaveDialog(SaveDialog dialog);

    // What owners and tests look at
    QString address() const { return _url; }
    QString title() const { return _title; }
    bool isLoading() const { return _loading; }
    /// The page of the last load has loaded without failure and shows.
    bool isPageReady() const { return _pageReady; }
    QString exportAddress() const { return _exportUrl; }
    ZeWebView *webView() const { return _webView; }

public Q_SLOTS:
    void onMaxButtonClicked();
    void closeAction();
    void loadFinished(bool result);
    void reloadByError();
    void setMinSize(float width, float height);
    void onWebRequestService(QUrl url, QString scheme);
    void onDownloadResult(const OrvaSDK::ZeDownloadStatusInfo &result);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString _askForTarget(const QString &name);
    /// Puts a copy of `source` at `target` through a temporary file beside it, so that the file
    /// already there stays when anything fails; tells the user of a failure.
    bool _replaceWith(const QString &source, const QString &target);
    void _updateMaxIcon();
    /// Whether the page shown is the console of `address`: the same page of the same meeting and
    /// tab, loaded without failure (the other query items change from one address to the next).
    bool _showsConsoleOf(const QString &address) const;

    std::unique_ptr<Ui::CompereWindow> _ui;
    ZeWebView *_webView = nullptr; // child
    QString _url;                  // the page address, with the customer key
    QString _title;
    bool _loading = false;
    QString _loadedUrl;      // the address of the last load started
    bool _pageReady = false; // that load has finished without failure
    QString _exportUrl;
};
