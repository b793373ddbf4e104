#include "ZePlayerMenu.h"

#include <QHideEvent>
#include <QWidgetAction>

ZePlayerMenu::ZePlayerMenu(QMediaPlaylist::PlaybackMode mode, QWidget *parent)
    : QMenu(parent)
    , _mode(mode)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    for (QMediaPlaylist::PlaybackMode entry :
         {QMediaPlaylist::Sequential, QMediaPlaylist::CurrentItemInLoop, QMediaPlaylist::Loop, QMediaPlaylist::Random})
        setupAction(entry);
}

ZePlayerMenu::~ZePlayerMenu() = default;

QVector<ZeMenuItemContent> ZePlayerMenu::contentWithMode(QMediaPlaylist::PlaybackMode mode)
{
    QString title;
    QString icon;
    switch (mode) {
    case QMediaPlaylist::CurrentItemInLoop:
        title = tr("单个循环");
        icon = QStringLiteral("signle_play");
        break;
    case QMediaPlaylist::Loop:
        title = tr("列表循环");
        icon = QStringLiteral("loop_play");
        break;
    case QMediaPlaylist::Random:
        title = tr("随机播放");
        icon = QStringLiteral("random_play");
        break;
    default:
        title = tr("顺序播放");
        icon = QStringLiteral("playMode");
        break;
    }
    const QVariant payload = QVariant(int(mode));
    const QString path = QStringLiteral(":/icons/%1_%2.png");
    return {
        {payload, title, QStringLiteral("#99ffffff"), path.arg(icon, QStringLiteral("normal"))},
        {payload, QString(), QStringLiteral("#cc53bbff"), path.arg(icon, QStringLiteral("hover"))},
        {payload, QString(), QStringLiteral("#53bbff"), path.arg(icon, QStringLiteral("click"))},
    };
}

void ZePlayerMenu::setupAction(QMediaPlaylist::PlaybackMode mode)
{
    auto *action = new QWidgetAction(this);
    auto *item = new ZeMenuItem(contentWithMode(mode));
    item->setIconSize(16, 16);
    item->setSpace(12);
    item->setMargin(9, 20, 9, 20);
    item->setSelected(mode == _mode);
    action->setDefaultWidget(item); // the action owns the row from here on
    addAction(action);
    connect(item, &ZeMenuItem::pressed, this, [this](const QVariant &payload) {
        _mode = QMediaPlaylist::PlaybackMode(payload.toInt());
        Q_EMIT playModeChanged(_mode);
        hide();
    });
}

void ZePlayerMenu::hideEvent(QHideEvent *event)
{
    QMenu::hideEvent(event);
    deleteLater();
}

#include "moc_ZePlayerMenu.cpp"
