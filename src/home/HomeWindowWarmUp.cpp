#include "HomeWindowWarmUp.h"

#include <QDirIterator>
#include <QPixmap>

QStringList HomeWindowWarmUp::folders()
{
    // The home form and its entry pages, the settings pages, the profile popup.
    return {QStringLiteral(":/res/home"), QStringLiteral(":/res/ConferencePage"), QStringLiteral(":/res/SettingsPage"),
            QStringLiteral(":/res/profile")};
}

int HomeWindowWarmUp::run()
{
    int read = 0;
    for (const QString &folder : folders()) {
        QDirIterator pictures(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (pictures.hasNext()) {
            // QPixmap's file load keeps what it decoded in the cache under the file's key.
            const QPixmap picture(pictures.next());
            if (!picture.isNull())
                ++read;
        }
    }
    return read;
}
