#pragma once

#include "BaseFramelessDialog.h"

#include <memory>

class Ui_ServerConfigDialog;

/// The set-server dialog of the signed-out windows: a server host (a name with at least one dot,
/// or an IPv4 address) and the HTTP and HTTPS ports, kept as typed. Each opener makes it without a
/// parent, runs it modally and deletes it afterwards. OK checks the host and that both ports are
/// given, hands the three texts to the server settings (which give the engine its REST server and
/// store them) and emits `sigOKButtonClicked`; the default button does the same with the cloud
/// configuration's values, unchecked. Cancel and the close button store nothing. GUI thread only.
class ServerConfigDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ServerConfigDialog)
public:
    explicit ServerConfigDialog(QWidget *parent = nullptr);
    ~ServerConfigDialog() override;

    /// Whether `host` is a server host the dialog accepts.
    [[nodiscard]] static bool isValidHost(const QString &host);

public Q_SLOTS:
    void onOKButtonClicked();
    void onDefaultButtonClicked();

Q_SIGNALS:
    void sigOKButtonClicked();

private:
    void initServer();
    void _apply(const QString &host, const QString &httpPort, const QString &httpsPort);

    std::unique_ptr<Ui_ServerConfigDialog> _ui;
};
