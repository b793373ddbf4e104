#pragma once

#include "BaseFramelessDialog.h"

#include <QPointer>
#include <QString>

class BasePullWidget;
class Ui_ProxyDialog;

/// The proxy settings of the client and their one stored form: an HTTP proxy (the engine's and the
/// application-wide one), a forced media address and a SOCKS5 proxy, kept together as one JSON
/// record in the encrypted application store. The record is applied at start-up
/// (`setProxyFormCache`); a change takes effect through a restart.
///
/// The dialog edits the HTTP proxy only: its kind (none, manual, or the system's as found when it
/// was stored), host and port. Made without a parent and run modally by its openers (the general
/// settings page, the signed-out windows' menus), which delete it afterwards. Cancel and close
/// change nothing; a confirmation stores the whole record, the other two proxies as they were
/// loaded, applies the HTTP proxy and restarts the program.
///
/// The record holds the SOCKS5 password: it stays in the encrypted store and in memory only, and no
/// part of it is ever logged.
///
/// GUI thread only.
class ProxyDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ProxyDialog)
public:
    /// One record; the fields carry the names of their JSON keys.
    struct ProxySetting
    {
        int type = 0; ///< HTTP proxy: 0 none, 1 manual, 2 the system's
        QString host;
        int port = 0;
        int udpType = 0; ///< media forwarding: 0 off, 1 manual
        QString udpHost;
        int udpPort = 0;
        int socks5Type = 0; ///< SOCKS5 proxy: 0 off, 1 manual
        QString socks5Host;
        int socks5Port = 0;
        QString username; ///< SOCKS5 credentials; the HTTP proxy has none
        QString password;
        bool authChecked = false;
        QString displayName; ///< carried through unchanged
    };

    /// Builds the form, loads the stored record (or the cloud preset) and, when it holds an HTTP
    /// proxy, applies that proxy at once.
    explicit ProxyDialog(QWidget *parent = nullptr);
    ~ProxyDialog() override;

    /// Applies the stored record to the application's network proxy and to the engine; with
    /// nothing stored and no cloud preset it changes nothing. Called once at start-up, after the
    /// import of older data and before the server address goes to the engine.
    static void setProxyFormCache();

    /// Fills `setting` from the stored record, or from the cloud preset when nothing is stored;
    /// with neither, `setting` is left as it is.
    static void _readCacheForProxy(ProxySetting &setting);

    /// The record as a JSON object text with all thirteen keys, and back; a text that is not a
    /// JSON object gives the default record.
    static QString toJson(const ProxySetting &setting);
    static ProxySetting fromJson(const QString &text);

    /// The dialog's current record: loaded at construction, replaced by a confirmation.
    ProxySetting proxySetting() const { return _proxySetting; }
    void setProxySetting(const ProxySetting &setting) { _proxySetting = setting; }

    /// Writes the current record to the store, replacing the whole previous one.
    void _setCacheForProxy();
    /// Applies the HTTP part of the current record now, whatever its kind.
    void _changeProxy();

    /// The kind the page shows (0 none, 1 manual, 2 the system's).
    int chosenKind() const { return _chosenKind; }
    /// The open pull-down list of kinds, or null.
    BasePullWidget *pullList() const;
    Ui_ProxyDialog *form() const { return _ui; }

public Q_SLOTS:
    /// Shows the page's fields for a kind: none hides them; manual fills them from the record; the
    /// system's looks the system proxy up and shows the error line when there is none.
    void onCmbTypeChanged(int kind);

private Q_SLOTS:
    void onLE1Edit(const QString &text);
    void onLE2Edit(const QString &text);
    void onBTOKClicked();
    /// Opens the kinds' list under the kind field, or toggles the open one.
    void showListView();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static void _applyHttpProxy(const ProxySetting &setting, const char *caller);
    void _loadPage();
    void _updateOkButton();
    void _closeListView();
    static QString _kindText(int kind);

    Ui_ProxyDialog *_ui;
    ProxySetting _proxySetting;
    int _chosenKind = 0;
    QPointer<BasePullWidget> _pullList; // child of the kind field's parent, at most one
};
