#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QWidget;

// Notes every top-level window the program shows, so that a check can tell which of the program's
// windows the roads reach. Each window class shown is written once per process, one class name a
// line, appended to the file named by the environment variable ZE_SHOWN_WINDOWS (nothing is written
// without it: several processes of one road append to the same file).
//
// The first window of each class is also photographed with ZeWidgetShot as
// "window_<class>_<language>" (language "en" or "zh", as the program chooses its language from the
// system locale) as it first paints. A window whose content arrives later (a web page, video, the
// first figures) is kept in view until the readiness rule's condition for it holds, and then
// photographed again: that picture replaces any earlier one of its class, while a first-paint
// picture of such a class never replaces one already taken (by an earlier road, which may have
// reached the ready state). Windows of a class keep being watched until one of them was ready; a
// watched window is looked at when it shows and as it draws, and asked to draw now and then: a
// page or a video surface may put new content on the screen without drawing the window. A road that closes a
// window soon after it shows waits for settled() first, so that its content had time to come.
// GUI thread only.
class ZeShownWindowRecorder : public QObject
{
public:
    // What a window's ready picture waits for, checked on the window again and again while it is
    // shown, and where the picture is read from.
    struct Readiness
    {
        std::function<bool(QWidget *window)> ready; // null: the first paint is the window's picture
        bool fromScreen = true; // the X server's screen, else the window's own painting
    };
    // The rule that tells, for a window just shown and painted, what its ready picture waits for.
    using Rule = std::function<Readiness(QWidget *window, const QString &className)>;

    // Installs the recorder as an application-wide event filter (once; later calls do nothing).
    // Needs the application object.
    static void install(Rule rule = Rule());
    // True unless `window` still waits for its ready condition or its ready picture is about to be
    // taken (always true without a recorder, or once the window is gone).
    static bool settled(const QWidget *window);
    // The class of a widget as C++ knows it, without namespaces: also for classes without Q_OBJECT,
    // which the meta-object would report under their base's name.
    static QString classOf(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Watched
    {
        QPointer<QWidget> window;
        QString name;
        Readiness readiness;
        QElapsedTimer lastLook; // a draw soon after a look is not looked at
    };
    struct Shot
    {
        QPointer<QWidget> window;
        QString name;
    };

    explicit ZeShownWindowRecorder(Rule rule);
    void record(const QString &name);
    void photograph(QWidget *window, const QString &name);
    void firstPaint(QWidget *window, const QString &name);
    // Looks at the watched window `only` (and forgets the watched windows that are gone).
    void checkWatched(QWidget *only);
    void takeReadyPicture(const Shot &shot, bool fromScreen);
    QString shotName(const QString &name) const;

    static ZeShownWindowRecorder *_self;

    QString _file;
    QString _language;
    Rule _rule;
    QSet<QString> _recorded;
    QSet<QString> _photographed;
    QSet<QString> _ready; // classes whose ready picture this process took
    QList<Watched> _watched;
    QList<Shot> _shooting; // ready pictures about to be taken
    QTimer *_redraw; // asks the watched windows to draw, while there are any
    bool _checking = false;
};
