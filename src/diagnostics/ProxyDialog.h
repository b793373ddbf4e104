#pragma once

#include "BaseFramelessDialog.h"

#include <QString>

/// The proxy settings of the client and their one stored form: an HTTP proxy (the engine's and the
/// application-wide one), a forced media address and a SOCKS5 proxy, kept together as one JSON
/// record in the encrypted application store. The record is applied at start-up
/// (`setProxyFormCache`); a change takes effect through a restart.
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

    /// Loads the stored record (or the cloud preset).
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

private:
    static void _applyHttpProxy(const ProxySetting &setting, const char *caller);

    ProxySetting _proxySetting;
};
