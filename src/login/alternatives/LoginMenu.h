#pragma once

#include <QObject>

#include <memory>

class QMenu;
class QWidget;

/// The "more" menu of a login-type window's menu button: about, server and proxy. Until its entries
/// exist the menu is empty. GUI thread only; owned by the window that made it.
class LoginMenu : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(LoginMenu)
public:
    LoginMenu(QWidget *owner, QWidget *anchor);
    ~LoginMenu() override;

    /// The menu to set on the button; owned by this object.
    QMenu *getMenu() const;

Q_SIGNALS:
    void sigAboutActionTriggered(bool checked);
    void sigSetServerActionTriggered(bool checked);
    void sigSetProxyActionTriggered(bool checked);

private:
    std::unique_ptr<QMenu> _menu; // no parent: it may outlive the button it is set on
};
