#include "UILogImpl.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vemora-client"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vemora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/com.vemora.linuxclient.png")));
    QApplication::setStyle(QStringLiteral("Fusion"));
    UILogImpl("UI", 2, "%s, arguments = %d", __FUNCTION__, argc);

    // The program has no window of its own yet: once the start-up steps have run, it leaves the
    // event loop instead of idling invisibly.
    if (QApplication::topLevelWidgets().isEmpty())
        QTimer::singleShot(0, &app, [] { QApplication::quit(); });
    return app.exec();
}
