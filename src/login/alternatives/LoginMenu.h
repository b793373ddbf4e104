#pragma once

#include "ZeCloudConfigInterface.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QMenu;
class QWidget;
class QWidgetAction;

/// The "more" menu of the signed-out windows' more buttons: about, set server and set proxy. The
/// first two follow the cloud switches "showMineAbout" and "showServerConfig" while the menu lives
/// (only the exact text "true" shows them); set proxy is always there. The menu acts on nothing:
/// each entry emits its signal and the owner opens the dialog. Its Qt parent and the menu's are the
/// owner window; the anchor is the more button, under which the menu is centred each time it shows.
/// GUI thread only.
class LoginMenu : public QObject, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(LoginMenu)
public:
    LoginMenu(QWidget *owner, QWidget *anchor);
    ~LoginMenu() override;

    /// The menu to set on the button; destroyed with the owner window.
    QMenu *getMenu() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

public Q_SLOTS:
    void onAboutActionTriggered(bool checked);
    void onSetServerActionTriggered(bool checked);
    void onSetProxyActionTriggered(bool checked);

Q_SIGNALS:
    void sigAboutActionTriggered(bool checked);
    void sigSetServerActionTriggered(bool checked);
    void sigSetProxyActionTriggered(bool checked);

private:
    QLabel *_createLabel(const QString &text);
    QWidgetAction *_createActionWidget(const QString &text, void (LoginMenu::*handler)(bool));
    void _removeEntry(QPointer<QWidgetAction> &entry);

    QPointer<QMenu> _menu;
    QPointer<QWidget> _anchor;
    QPointer<QWidgetAction> _aboutAction;
    QPointer<QWidgetAction> _serverAction;
    QPointer<QWidgetAction> _proxyAction;
};
