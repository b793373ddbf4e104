#pragma once

#include "ZeLang.h"

#include <QMap>
#include <QMenu>
#include <QObject>
#include <QScopedPointer>
#include <QString>

#include <functional>

class QAction;
class QSystemTrayIcon;
class QTranslator;
class QWidget;

// Watches the whole application: owns the tray icon and its menu, the user-interface translator
// (with the toolkit's own for Qt's dialogs) and the current language, shows the focus frame of
// buttons only when they were reached by the keyboard, and fades the placeholders of text fields
// whose style sheet sets their text colour. Made on first use, after the application object; lives
// on the GUI thread until the application object goes.
class ZeApplicationObserver : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeApplicationObserver)
public:
    static ZeApplicationObserver *instance();

    /// The locale name whose translation is installed, such as "en_US".
    QString currentLanguage() const;
    /// Locale name to display name of every supported language, in locale-name order.
    QMap<QString, QString> supportedLanguages() const;
    /// A new language table: display name to row.
    QMap<QString, ZeLang> defaultLanguage() const;

    /// Makes the language current and installs its translation. `switching` is true for a change
    /// asked while the program runs, false at start-up.
    void setUpNewTranslator(const QString &language, bool switching);
    /// Picks the translation for the language, announces it and returns its resource path.
    QString getQmFile(const QString &language, bool switching);
    void setupTrayIcon();

    /// The window the tray's minimise item hides: the single-instance application's activation
    /// window. The application object sets it; without it the item does nothing.
    static void setActivationWindowSource(std::function<QWidget *()> source);

    /// Whether the desktop shows tray icons: the tray is then the way back to a hidden window and
    /// its Exit the way out. Asked anew each time, since a panel may come or go while the program
    /// runs.
    static bool hasSystemTray();
    /// Stands in for the desktop's answer (tests); an empty source asks the desktop again.
    static void setSystemTraySource(std::function<bool()> source);
    /// The close button of a main window (sign-in, home, join without an account). With a tray,
    /// or while `comesBack` (a meeting runs from which the window returns), the window only hides.
    /// Otherwise nothing would be left to bring it back: the program ends as the tray's Exit ends it.
    void closeMainWindow(QWidget *window, bool comesBack);

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /// Ends the program from the tray: announces it, then leaves the event loop so the normal
    /// shutdown runs. A watchdog ends the process should that shutdown hang.
    void quit();

Q_SIGNALS:
    void onActivate();
    void onQuit();
    void onLanguageChanged(const QString &language);

private:
    ZeApplicationObserver();
    static void _destroyInstance();
    QString _matchLanguage(const QString &language) const;
    void _refreshTray(bool visible, const QString &language);
    void _retranslateTray();
    QWidget *_activationWindow() const;
    static void _fadePlaceholder(QWidget *widget);
    void _loadQtTranslation(const QString &language);

    static QScopedPointer<ZeApplicationObserver> _self;

    QSystemTrayIcon *_trayIcon = nullptr;
    QAction *_minAction = nullptr;
    QAction *_exitAction = nullptr;
    QMenu _trayMenu;
    QString _currentLanguage = QStringLiteral("zh_CN");
    QMap<QString, ZeLang> _languages;
    QTranslator *_translator = nullptr;   // child of the application object
    QTranslator *_qtTranslator = nullptr; // Qt's own texts (ZeToolkitTranslator); same owner
    bool _quitting = false;
};
