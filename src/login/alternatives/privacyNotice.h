#pragma once

#include "BaseWidget.h"
#include "ZeCloudConfigInterface.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QUrl;

namespace Ui {
class privacyNotice;
}

/// Asks the user, before the first use, to accept the service agreement and the privacy policy.
/// Accepting stores the acceptance for this installation and lets start-up go on; refusing ends the
/// process at once, before anything has been signed in or stored.
///
/// Made once by main without a parent, frameless, translucent and application-modal; deletes
/// itself when it closes. The agreement links follow the cloud configuration's four URL keys.
/// GUI thread only; the callback runs inside the click handler.
class privacyNotice : public BaseWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(privacyNotice)
public:
    explicit privacyNotice(QWidget *parent);
    ~privacyNotice() override;

    /// Whether start-up shows the notice: the service asks for it (the cloud value
    /// "showLicenseInfo" is exactly "true"), the edition's login type is not "ovik", and it was not
    /// accepted before.
    static bool isNeeded();
    static bool isNeeded(bool accepted, const QString &loginType, const QString &showLicenseInfo);

    /// Replaces the callback: true after acceptance, false after refusal.
    void setCallBack(std::function<void(bool)> callback);

    void onCloudConfigChanged(QMap<QString, QString> changed) override;

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_bt_agree_clicked();
    void on_bt_no_clicked();
    void sltOpenURL(const QUrl &url);
    void onLanguageChanged();
    void onService();
    void onPrivacy();

private:
    QString _url(const char *key, const char *englishKey) const;
    void _onCopyAvailable(bool available);

    std::unique_ptr<Ui::privacyNotice> _ui;
    std::function<void(bool)> _callback;
    QMap<QString, QString> _urls; // the four URL keys' current values
};
