#include "ZeApplicationObserver.h"

#include "ConfigurationManager.h"
#include "UILogImpl.h"
#include "ZeLangEvent.h"
#include "ZeShutdownWatchdog.h"
#include "ZeToolkitTranslator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMutex>
#include <QMutexLocker>
#include <QPalette>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTranslator>
#include <QWidget>

namespace {

const char kNoOutline[] = "outline:none;";
// A style sheet made of rules ("#name{...}") cannot take a bare declaration after them: Qt would
// reject the whole sheet. It gets the declaration as a rule of its own.
const char kNoOutlineRule[] = "*{outline:none;}";
const char kFallbackLanguage[] = "zh_CN";

// A placeholder is drawn in its field's text colour at this opacity, as the login window's fields
// draw theirs (#393946 at 153 of 255).
constexpr double kPlaceholderOpacity = 0.6;

std::function<QWidget *()> &activationWindowSource()
{
    static std::function<QWidget *()> source;
    return source;
}

std::function<bool()> &systemTraySource()
{
    static std::function<bool()> source;
    return source;
}

bool isKeyboardFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

} // namespace

QScopedPointer<ZeApplicationObserver> ZeApplicationObserver::_self;

ZeApplicationObserver *ZeApplicationObserver::instance()
{
    static QMutex mutex;
    if (_self.isNull()) {
        QMutexLocker lock(&mutex);
        if (_self.isNull()) {
            _self.reset(new ZeApplicationObserver());
            // The tray menu is a widget: it has to go while the application object still exists,
            // not with the other statics after main has returned.
            qAddPostRoutine(&ZeApplicationObserver::_destroyInstance);
        }
    }
    return _self.data();
}

void ZeApplicationObserver::_destroyInstance()
{
    _self.reset();
}

void ZeApplicationObserver::setActivationWindowSource(std::function<QWidget *()> source)
{
    activationWindowSource() = std::move(source);
}

bool ZeApplicationObserver::hasSystemTray()
{
    const std::function<bool()> &source = systemTraySource();
    return source ? source() : QSystemTrayIcon::isSystemTrayAvailable();
}

void ZeApplicationObserver::setSystemTraySource(std::function<bool()> source)
{
    systemTraySource() = std::move(source);
}

void ZeApplicationObserver::closeMainWindow(QWidget *window, bool comesBack)
{
    if (window)
        window->hide();
    if (comesBack || hasSystemTray())
        return;
    UILogImpl("UI", 2, "%s: no tray to come back from, the program ends", __FUNCTION__);
    quit();
}

ZeApplicationObserver::ZeApplicationObserver()
    : QObject(nullptr)
{
    qApp->installEventFilter(this);
    _languages = defaultLanguage();
    setupTrayIcon();
    const QString systemLocale = QLocale::system().name();
    UILogImpl("UI", 2, "locale language - %s", systemLocale.toUtf8().constData());
    _translator = new QTranslator(qApp);
    _qtTranslator = new ZeToolkitTranslator(qApp);
    setUpNewTranslator(systemLocale, false);
}

QString ZeApplicationObserver::currentLanguage() const
{
    return _currentLanguage;
}

QMap<QString, QString> ZeApplicationObserver::supportedLanguages() const
{
    QMap<QString, QString> languages;
    for (auto it = _languages.cbegin(); it != _languages.cend(); ++it)
        languages.insert(it.value().locale.name(), it.key());
    return languages;
}

QMap<QString, ZeLang> ZeApplicationObserver::defaultLanguage() const
{
    QMap<QString, ZeLang> table;
    table.insert(tr("English"), ZeLang{QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("zh-EN;0;en")});
    table.insert(tr("中文（简体）"), ZeLang{QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("1;zh-hans")});
    table.insert(tr("中文（繁體）"), ZeLang{QLocale(QLocale::Chinese, QLocale::Taiwan), QStringLiteral("2;zh-hant")});
    return table;
}

QString ZeApplicationObserver::_matchLanguage(const QString &language) const
{
    // A whole locale name or one whole tag of a row's code: "zh" is no tag of any row.
    const QMap<QString, ZeLang> table = defaultLanguage();
    for (const ZeLang &row : table) {
        if (language == row.locale.name() || row.code.split(QLatin1Char(';')).contains(language))
            return row.locale.name();
    }
    return QString();
}

void ZeApplicationObserver::setUpNewTranslator(const QString &language, bool switching)
{
    QString chosen = _matchLanguage(language);
    if (chosen.isEmpty())
        chosen = QLatin1String(kFallbackLanguage);
    _currentLanguage = chosen;
    const QString path = getQmFile(chosen, switching);
    QCoreApplication::removeTranslator(_translator);
    if (_translator->load(path))
        QCoreApplication::installTranslator(_translator);
    else
        UILogImpl("UI", 1, "%s: cannot load %s", __FUNCTION__, path.toUtf8().constData());
    _loadQtTranslation(chosen);
    _retranslateTray();
}

QString ZeApplicationObserver::getQmFile(const QString &language, bool switching)
{
    Q_UNUSED(switching)
    QString name = QLatin1String(kFallbackLanguage);
    const QString matched = _matchLanguage(language);
    if (!matched.isEmpty())
        name = matched;
    Q_EMIT onLanguageChanged(name);
    if (_trayIcon)
        _trayIcon->setToolTip(ConfigurationManager::getInstance()->getLoginWindowConfig()->trayToolTip);
    return QStringLiteral(":/translations/") + name;
}

void ZeApplicationObserver::_loadQtTranslation(const QString &language)
{
    // Qt's own dialogs (the file dialogs) and the buttons it labels speak the interface's
    // language through the toolkit's table, installed beside the program's; the system's Qt
    // translations package supplies it. Without it they stay in English.
    QCoreApplication::removeTranslator(_qtTranslator);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (_qtTranslator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(_qtTranslator);
    else
        UILogImpl("UI", 1, "%s: no Qt translation for %s in %s", __FUNCTION__, language.toUtf8().constData(),
                  folder.toUtf8().constData());
}

void ZeApplicationObserver::setupTrayIcon()
{
    const ConfigurationManager *config = ConfigurationManager::getInstance();
    _trayIcon = new QSystemTrayIcon(this);
    _trayIcon->setToolTip(config->getLoginWindowConfig()->trayToolTip);
    _trayIcon->setIcon(QIcon(config->getCommonConfig()->iconPath));
    connect(_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason != QSystemTrayIcon::Context)
            Q_EMIT onActivate();
    });

    _minAction = new QAction(tr("最小化"), this);
    connect(_minAction, &QAction::triggered, this, [this] {
        if (QWidget *window = _activationWindow())
            window->hide();
    });
    _exitAction = new QAction(tr("退出"), this);
    connect(_exitAction, &QAction::triggered, this, &ZeApplicationObserver::quit);

    _trayMenu.addAction(_minAction);
    _trayMenu.addAction(_exitAction);
    _trayIcon->setContextMenu(&_trayMenu);
    _trayIcon->show();
}

void ZeApplicationObserver::_retranslateTray()
{
    if (_minAction)
        _minAction->setText(tr("最小化"));
    if (_exitAction)
        _exitAction->setText(tr("退出"));
}

QWidget *ZeApplicationObserver::_activationWindow() const
{
    const std::function<QWidget *()> &source = activationWindowSource();
    return source ? source() : nullptr;
}

bool ZeApplicationObserver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *button = qobject_cast<QAbstractButton *>(watched)) {
            const bool keyboard = isKeyboardFocus(static_cast<QFocusEvent *>(event)->reason());
            const QString sheet = button->styleSheet();
            const bool hidden = sheet.contains(QLatin1String(kNoOutline));
            if (!hidden && !keyboard) {
                const bool rules = sheet.contains(QLatin1Char('{'));
                button->setStyleSheet(sheet + QLatin1String(rules ? kNoOutlineRule : kNoOutline));
            } else if (hidden && keyboard) {
                QString shown = sheet;
                shown.remove(QLatin1String(kNoOutlineRule), Qt::CaseSensitive);
                shown.remove(QLatin1String(kNoOutline), Qt::CaseSensitive);
                button->setStyleSheet(shown);
            }
        }
    } else if (event->type() == QEvent::PaletteChange) {
        // After the style sheet has set the palette (a filter sees the polish event before the
        // style acts on it); the fade's own change finds the colours apart and stops there.
        if (watched->isWidgetType())
            _fadePlaceholder(static_cast<QWidget *>(watched));
    } else if (event->type() == static_cast<QEvent::Type>(ZeLangEvent::EventType)) {
        if (auto *langEvent = dynamic_cast<ZeLangEvent *>(event))
            setUpNewTranslator(langEvent->language, true);
    }
    return false; // observes only; every event goes on to its target
}

void ZeApplicationObserver::_fadePlaceholder(QWidget *widget)
{
    // A style sheet that sets a field's text colour gives its placeholder that colour too (Qt 5),
    // so a hint such as a sample host name reads as a value. A placeholder colour of its own, set
    // by the field's window, differs from the text colour and stays.
    if (!qobject_cast<QLineEdit *>(widget) && !qobject_cast<QTextEdit *>(widget)
        && !qobject_cast<QPlainTextEdit *>(widget))
        return;
    QPalette palette = widget->palette();
    bool faded = false;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = palette.color(group, QPalette::Text);
        if (palette.color(group, QPalette::PlaceholderText) != text)
            continue;
        QColor hint = text;
        hint.setAlphaF(text.alphaF() * kPlaceholderOpacity);
        palette.setColor(group, QPalette::PlaceholderText, hint);
        faded = true;
    }
    if (faded)
        widget->setPalette(palette);
}

void ZeApplicationObserver::quit()
{
    if (_quitting)
        return;
    _quitting = true;
    Q_EMIT onQuit();
    if (_trayIcon)
        _trayIcon->hide();
    ZeShutdownWatchdog::arm();
    QCoreApplication::exit(0);
}

#include "moc_ZeApplicationObserver.cpp"
