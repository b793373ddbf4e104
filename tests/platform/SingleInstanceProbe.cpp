// A process of its own around QtSingleApplication, for the single-instance tests:
//   SingleInstanceProbe <id> [message] [timeout ms]
// The first instance prints "ready" and then one line per message received, the text in base64, and
// ends on the message "quit". A later instance sends its message ("hello" when none is given) and
// ends with 0 when it was delivered, 1 otherwise.
#include "QtSingleApplication.h"

#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QString id = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("probe");
    const QString message = argc > 2 ? QString::fromUtf8(argv[2]) : QStringLiteral("hello");
    const int timeout = argc > 3 ? QString::fromLatin1(argv[3]).toInt() : 5000;
    QtSingleApplication app(id, argc, argv);
    if (app.isRunning())
        return app.sendMessage(message, timeout) ? 0 : 1;

    QTextStream out(stdout);
    QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [&out](const QString &text) {
        out << "message " << text.toUtf8().toBase64() << '\n';
        out.flush();
        if (text == QLatin1String("quit"))
            QCoreApplication::quit();
    });
    out << "ready\n";
    out.flush();
    return app.exec();
}
