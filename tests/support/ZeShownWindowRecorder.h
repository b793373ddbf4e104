#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

// Notes every top-level window the program shows, so that a check can tell which of the program's
// windows the roads reach. Each window class shown is written once per process, one class name a
// line, appended to the file named by the environment variable ZE_SHOWN_WINDOWS (nothing is written
// without it: several processes of one road append to the same file). The first window of each
// class is also photographed with ZeWidgetShot as "window_<class>_<language>" (language "en" or
// "zh", as the program chooses its language from the system locale) as it first paints; a window
// with a web page again from the screen a moment later, when its page has arrived. GUI thread only.
class ZeShownWindowRecorder : public QObject
{
public:
    // Installs the recorder as an application-wide event filter (once; later calls do nothing).
    // Needs the application object.
    static void install();
    // The class of a widget as C++ knows it, without namespaces: also for classes without Q_OBJECT,
    // which the meta-object would report under their base's name.
    static QString classOf(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ZeShownWindowRecorder();
    void record(const QString &name);
    void photograph(QWidget *window, const QString &name);

    QString _file;
    QString _language;
    QSet<QString> _recorded;
    QSet<QString> _photographed;
};
