#include "LoginMenu.h"

#include "ZeCloudConfigPresenter.h"
#include "ZeHDPIScaling.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

namespace {

const QString kLoginMenuAboutKey = QStringLiteral("showMineAbout");
const QString kLoginMenuServerKey = QStringLiteral("showServerConfig");

bool loginMenuSwitchOn(const QString &value)
{
    return value == QLatin1String("true");
}

} // namespace

LoginMenu::LoginMenu(QWidget *owner, QWidget *anchor)
    : QObject(owner)
    , _anchor(anchor)
{
    ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
    cloud->subscript(this, {kLoginMenuAboutKey, kLoginMenuServerKey});
    _menu = new QMenu(owner);
    if (loginMenuSwitchOn(cloud->getValue(kLoginMenuAboutKey))) {
        _aboutAction = _createActionWidget(tr("关于"), &LoginMenu::onAboutActionTriggered);
        _menu->addAction(_aboutAction);
    }
    if (loginMenuSwitchOn(cloud->getValue(kLoginMenuServerKey))) {
        _serverAction = _createActionWidget(tr("设置服务器"), &LoginMenu::onSetServerActionTriggered);
        _menu->addAction(_serverAction);
    }
    _proxyAction = _createActionWidget(tr("设置代理"), &LoginMenu::onSetProxyActionTriggered);
    _menu->addAction(_proxyAction);

    _menu->installEventFilter(this);
    _menu->setWindowFlags(_menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    int radius = 0;
    int margin = 0;
    if (ZeHDPIScaling::isCompositionEnabled()) {
        _menu->setAttribute(Qt::WA_TranslucentBackground);
        auto *shadow = new QGraphicsDropShadowEffect(_menu);
        shadow->setOffset(0, 3);
        shadow->setColor(QColor(0, 0, 0, 61));
        shadow->setBlurRadius(8);
        _menu->setGraphicsEffect(shadow);
        radius = 3;
        margin = 5;
    }
    _menu->setStyleSheet(QStringLiteral("QMenu{background:rgba(255,255,255,1);border-radius:%1px;padding-top:4px;"
                                        "padding-bottom:4px;margin:%2px;}QMenu::item{height:32px;}")
                             .arg(radius)
                             .arg(margin));
}

LoginMenu::~LoginMenu()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    // A menu rebuilt by its owner goes with the object that made it, not only with the owner.
    delete _menu.data();
}

QMenu *LoginMenu::getMenu() const
{
    return _menu;
}

QLabel *LoginMenu::_createLabel(const QString &text)
{
    // The action takes the label as its default widget and owns it from then on.
    auto *label = new QLabel(text); // owned by its QWidgetAction
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("QLabel{color:rgba(57,57,70,0.6);font-size:12px;font-weight:400;border:none;"
                                        "padding:8px 16px 8px 16px;height:32px;}"
                                        "QLabel:hover{background-color:rgba(242,244,248,1);}"));
    return label;
}

QWidgetAction *LoginMenu::_createActionWidget(const QString &text, void (LoginMenu::*handler)(bool))
{
    auto *action = new QWidgetAction(_menu);
    action->setDefaultWidget(_createLabel(text));
    connect(action, &QWidgetAction::triggered, this, handler);
    return action;
}

void LoginMenu::_removeEntry(QPointer<QWidgetAction> &entry)
{
    if (!entry)
        return;
    _menu->removeAction(entry);
    entry->deleteLater();
    entry = nullptr;
}

void LoginMenu::onCloudConfigChanged(QMap<QString, QString> changed)
{
    if (!_menu)
        return;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        const bool on = loginMenuSwitchOn(it.value());
        if (it.key() == kLoginMenuAboutKey) {
            if (!on) {
                _removeEntry(_aboutAction);
            } else if (!_aboutAction) {
                _aboutAction = _createActionWidget(tr("关于"), &LoginMenu::onAboutActionTriggered);
                _menu->insertAction(_serverAction ? _serverAction.data() : _proxyAction.data(), _aboutAction);
            }
        } else if (it.key() == kLoginMenuServerKey) {
            if (!on) {
                _removeEntry(_serverAction);
            } else if (!_serverAction) {
                _serverAction = _createActionWidget(tr("设置服务器"), &LoginMenu::onSetServerActionTriggered);
                _menu->insertAction(_proxyAction, _serverAction);
            }
        }
    }
}

bool LoginMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Placed on every show: the owner window may have moved since the last one.
    if (watched == _menu && event->type() == QEvent::Show && _anchor) {
        const QPoint anchorTopLeft = _anchor->mapToGlobal(QPoint(0, 0));
        const int x = int(anchorTopLeft.x() - _menu->width() * 0.5 + _anchor->width() * 0.5);
        const int y = anchorTopLeft.y() + _anchor->height() - 2;
        _menu->move(x, y);
    }
    return QObject::eventFilter(watched, event);
}

void LoginMenu::onAboutActionTriggered(bool checked)
{
    Q_EMIT sigAboutActionTriggered(checked);
}

void LoginMenu::onSetServerActionTriggered(bool checked)
{
    Q_EMIT sigSetServerActionTriggered(checked);
}

void LoginMenu::onSetProxyActionTriggered(bool checked)
{
    Q_EMIT sigSetProxyActionTriggered(checked);
}

#include "moc_LoginMenu.cpp"
