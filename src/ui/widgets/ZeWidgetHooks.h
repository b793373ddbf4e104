#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

/// What the shared widgets need of services that sit beside them rather than below (the server
/// settings' application name, the avatar cache's text avatars). The application installs the hooks
/// at start-up; a hook left empty gives the documented default. GUI thread only.
struct ZeWidgetHooks
{
    /// The application name used as dialog title.
    std::function<QString()> appName;
    /// A round picture of `size` with the initials of `name`.
    std::function<QPixmap(const QString &name, const QSize &size)> textAvatarImage;

    static void install(ZeWidgetHooks hooks);
    /// The installed hook, or the edition's display name.
    static QString currentAppName();
    /// The installed hook, or a null picture (the view then draws no text avatar).
    static QPixmap currentTextAvatarImage(const QString &name, const QSize &size);
};
