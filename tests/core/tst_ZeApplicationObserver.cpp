#include "ZeApplicationObserver.h"
#include "ZeLangEvent.h"
#include "ZeShutdownWatchdog.h"
#include "ZeTestMain.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Receives whatever is sent to it and remembers the language events.
class EventSink : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == static_cast<QEvent::Type>(ZeLangEvent::EventType))
            ++languageEvents;
        return QObject::event(event);
    }
    int languageEvents = 0;
};

struct ChildResult
{
    bool finished = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = -1;
    QByteArray output;
};

// Runs this program as a child doing one job (see the constructor).
ChildResult runChild(const QString &option, const QMap<QString, QString> &environment, int timeoutMs = 30000)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        env.insert(it.key(), it.value());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {option});
    ChildResult result;
    result.finished = child.waitForFinished(timeoutMs);
    result.status = child.exitStatus();
    result.code = child.exitCode();
    result.output = child.readAll();
    return result;
}

const QString kChildOptionZeApplicationObserver = QStringLiteral("--ze-observer-child=");

QString childModeZeApplicationObserver()
{
    for (const QString &arg : QCoreApplication::arguments()) {
        if (arg.startsWith(kChildOptionZeApplicationObserver))
            return arg.mid(kChildOptionZeApplicationObserver.size());
    }
    return QString();
}

QString translated(const char *source)
{
    return QCoreApplication::translate("ZeApplicationObserver", source);
}

QAction *trayItem(int index)
{
    auto *tray = ZeApplicationObserver::instance()->findChild<QSystemTrayIcon *>();
    return tray && tray->contextMenu() ? tray->contextMenu()->actions().value(index) : nullptr;
}

// Child "locale": the observer made under the system locale the parent chose.
int localeChild()
{
    const QString expected = qEnvironmentVariable("ZE_TEST_EXPECTED");
    const bool english = expected == QLatin1String("en_US");
    const QString exitText = english ? QStringLiteral("Exit") : QStringLiteral("退出");
    const QString current = ZeApplicationObserver::instance()->currentLanguage();
    if (current != expected) {
        std::fprintf(stderr, "current language %s\n", qPrintable(current));
        return 1;
    }
    if (translated("退出") != exitText || !trayItem(1) || trayItem(1)->text() != exitText) {
        std::fprintf(stderr, "wrong translation\n");
        return 1;
    }
    return 0;
}

// Child "exit-finishes" / "exit-hangs": the user picks Exit in the tray; the marker file tells the
// parent how far the process came.
int exitChild(bool hang)
{
    QFile marker(qEnvironmentVariable("ZE_TEST_MARKER"));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 1;
    ZeApplicationObserver *observer = ZeApplicationObserver::instance();
    int quits = 0;
    QObject::connect(observer, &ZeApplicationObserver::onQuit, observer, [&quits] { ++quits; });
    QAction *exit = trayItem(1);
    if (!exit)
        return 1;
    QTimer::singleShot(0, observer, [exit] {
        exit->trigger();
        exit->trigger(); // a second Exit while shutting down changes nothing
    });
    QCoreApplication::exec();
    marker.write("onQuit=" + QByteArray::number(quits) + " loop=left armed="
                 + QByteArray::number(qint64(ZeShutdownWatchdog::armedDelay().count())));
    if (hang) {
        // The engine shutdown never returns: the watchdog's time comes and it ends the process.
        ZeShutdownWatchdog::expire();
        std::this_thread::sleep_for(std::chrono::seconds(50));
    } else {
        // The shutdown finished: once the program stands the watchdog down, its time passes
        // without a word.
        ZeShutdownWatchdog::disarm();
        ZeShutdownWatchdog::expire();
    }
    marker.write(" shutdown=done");
    return 0;
}

// Child "close-<tray>-<comes back>" (each "yes" or "no"): a main window's close button on a desktop
// with or without a tray, with or without a meeting to come back from; the marker file tells
// whether the window hid and whether the program was told to end.
int closeChild(bool tray, bool comesBack)
{
    QFile marker(qEnvironmentVariable("ZE_TEST_MARKER"));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 1;
    ZeApplicationObserver::setSystemTraySource([tray] { return tray; });
    ZeApplicationObserver *observer = ZeApplicationObserver::instance();
    int quits = 0;
    QObject::connect(observer, &ZeApplicationObserver::onQuit, observer, [&quits] { ++quits; });
    QWidget window;
    window.show();
    observer->closeMainWindow(&window, comesBack);
    marker.write("hidden=" + QByteArray::number(window.isHidden() ? 1 : 0) + " onQuit=" + QByteArray::number(quits));
    return 0;
}

} // namespace

class tst_ZeApplicationObserver : public QObject
{
    Q_OBJECT

public:
    tst_ZeApplicationObserver()
    {
        const QString mode = childModeZeApplicationObserver();
        if (mode == QLatin1String("locale"))
            std::_Exit(localeChild());
        if (mode.startsWith(QLatin1String("exit-")))
            std::_Exit(exitChild(mode == QLatin1String("exit-hangs")));
        if (mode.startsWith(QLatin1String("close-"))) {
            const QStringList parts = mode.split(QLatin1Char('-'));
            std::_Exit(closeChild(parts.value(1) == QLatin1String("yes"), parts.value(2) == QLatin1String("yes")));
        }
    }

private Q_SLOTS:
    void initTestCase();
    void languageTable();
    void languageEvent_data();
    void languageEvent();
    void languageEventGoesOnToItsTarget();
    void startsInTheSystemLanguage_data();
    void startsInTheSystemLanguage();
    void buttonFocusOutline_data();
    void buttonFocusOutline();
    void otherWidgetsKeepTheirStyle();
    void trayActivation_data();
    void trayActivation();
    void minimiseHidesTheActivationWindow();
    void exitLeavesThroughTheShutdown_data();
    void exitLeavesThroughTheShutdown();
    void qtDialogsSpeakTheInterfaceLanguage_data();
    void qtDialogsSpeakTheInterfaceLanguage();
    void placeholderOfAStyledFieldIsFaded_data();
    void placeholderOfAStyledFieldIsFaded();
    void closingAMainWindowEndsTheProgramOnlyWithoutATray_data();
    void closingAMainWindowEndsTheProgramOnlyWithoutATray();

private:
    ZeApplicationObserver *_observer = nullptr;
    // Runs this program as a child in `mode` and compares the marker it leaves.
    void _childLeavesMarker(const QString &mode, const QByteArray &marker);
    QSystemTrayIcon *_tray = nullptr;
};

void tst_ZeApplicationObserver::initTestCase()
{
    _observer = ZeApplicationObserver::instance();
    QVERIFY(_observer);
    QCOMPARE(ZeApplicationObserver::instance(), _observer);
    _tray = _observer->findChild<QSystemTrayIcon *>();
    QVERIFY(_tray);
    QVERIFY(_tray->contextMenu());
    QCOMPARE(_tray->contextMenu()->actions().size(), 2);
}

void tst_ZeApplicationObserver::languageTable()
{
    const QMap<QString, QString> supported = _observer->supportedLanguages();
    QCOMPARE(supported.keys(), (QStringList{"en_US", "zh_CN", "zh_TW"}));
    QCOMPARE(supported.value("en_US"), QStringLiteral("English"));
    QCOMPARE(supported.value("zh_CN"), QStringLiteral("中文（简体）"));
    QCOMPARE(supported.value("zh_TW"), QStringLiteral("中文（繁體）"));
    const QMap<QString, ZeLang> table = _observer->defaultLanguage();
    QCOMPARE(table.keys(), (QStringList{"English", "中文（简体）", "中文（繁體）"}));
    QCOMPARE(table.value("English").code, QStringLiteral("zh-EN;0;en"));
}

void tst_ZeApplicationObserver::languageEvent_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("zh_TW") << "zh_TW" << "zh_TW";
    QTest::newRow("zh-hant") << "zh-hant" << "zh_TW";
    QTest::newRow("2") << "2" << "zh_TW";
    QTest::newRow("en_US") << "en_US" << "en_US";
    QTest::newRow("en") << "en" << "en_US";
    QTest::newRow("0") << "0" << "en_US";
    QTest::newRow("zh-EN") << "zh-EN" << "en_US";
    QTest::newRow("zh_CN") << "zh_CN" << "zh_CN";
    QTest::newRow("1") << "1" << "zh_CN";
    QTest::newRow("zh-hans") << "zh-hans" << "zh_CN";
    // Only whole tags count: none of these is a tag of the English row.
    QTest::newRow("zh") << "zh" << "zh_CN";
    QTest::newRow("empty") << "" << "zh_CN";
    QTest::newRow("part of a code") << "EN;0" << "zh_CN";
    QTest::newRow("zh-Hans, case counts") << "zh-Hans" << "zh_CN";
    QTest::newRow("de_DE") << "de_DE" << "zh_CN";
}

void tst_ZeApplicationObserver::languageEvent()
{
    QFETCH(QString, language);
    QFETCH(QString, chosen);
    // Start from a language that differs, so each row's switch is seen.
    const QString other = chosen == QLatin1String("zh_TW") ? QStringLiteral("en_US") : QStringLiteral("zh_TW");
    _observer->setUpNewTranslator(other, true);
    QCOMPARE(_observer->currentLanguage(), other);

    QSignalSpy changed(_observer, &ZeApplicationObserver::onLanguageChanged);
    QCoreApplication::postEvent(qApp, new ZeLangEvent(language));
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), chosen);
    QCOMPARE(_observer->currentLanguage(), chosen);

    const bool english = chosen == QLatin1String("en_US");
    QCOMPARE(translated("退出"), english ? QStringLiteral("Exit") : QStringLiteral("退出"));
    const QList<QAction *> items = _tray->contextMenu()->actions();
    QCOMPARE(items.at(0)->text(), english ? QStringLiteral("Min") : QStringLiteral("最小化"));
    QCOMPARE(items.at(1)->text(), english ? QStringLiteral("Exit") : QStringLiteral("退出"));
}

void tst_ZeApplicationObserver::languageEventGoesOnToItsTarget()
{
    _observer->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    EventSink sink;
    QSignalSpy changed(_observer, &ZeApplicationObserver::onLanguageChanged);
    QCoreApplication::postEvent(&sink, new ZeLangEvent(QStringLiteral("en_US")));
    QTRY_COMPARE(sink.languageEvents, 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(_observer->currentLanguage(), QStringLiteral("en_US"));
}

void tst_ZeApplicationObserver::startsInTheSystemLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("en_US") << "en_US.UTF-8" << "en_US";
    QTest::newRow("zh_TW") << "zh_TW.UTF-8" << "zh_TW";
    QTest::newRow("de_DE falls back") << "de_DE.UTF-8" << "zh_CN";
}

void tst_ZeApplicationObserver::startsInTheSystemLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QTemporaryDir dir; // holds the child's private home
    QVERIFY(dir.isValid());
    const ChildResult child = runChild(kChildOptionZeApplicationObserver + QStringLiteral("locale"),
                                       {{"LC_ALL", locale}, {"ZE_TEST_EXPECTED", language}, {"TMPDIR", dir.path()}});
    QVERIFY2(child.finished && child.status == QProcess::NormalExit && child.code == 0, child.output.constData());
}

void tst_ZeApplicationObserver::buttonFocusOutline_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mouse focus hides the frame") << "" << int(Qt::MouseFocusReason) << "outline:none;";
    QTest::newRow("appended once") << "outline:none;" << int(Qt::MouseFocusReason) << "outline:none;";
    QTest::newRow("focus by code") << "color:red;" << int(Qt::OtherFocusReason) << "color:red;outline:none;";
    QTest::newRow("tab shows it again") << "color:red;outline:none;" << int(Qt::TabFocusReason) << "color:red;";
    QTest::newRow("every occurrence removed")
        << "outline:none;color:red;outline:none;" << int(Qt::TabFocusReason) << "color:red;";
    QTest::newRow("shift-tab shows it too") << "outline:none;" << int(Qt::BacktabFocusReason) << "";
    QTest::newRow("tab leaves others alone") << "color:red;" << int(Qt::TabFocusReason) << "color:red;";
    QTest::newRow("capitals are another text")
        << "OUTLINE:NONE;" << int(Qt::MouseFocusReason) << "OUTLINE:NONE;outline:none;";
    // A bare declaration after rules would make Qt reject the whole sheet.
    QTest::newRow("rules get a rule of their own")
        << "#b{border:none;} #b:hover{color:red;}" << int(Qt::MouseFocusReason)
        << "#b{border:none;} #b:hover{color:red;}*{outline:none;}";
    QTest::newRow("tab removes that rule")
        << "#b{border:none;}*{outline:none;}" << int(Qt::TabFocusReason) << "#b{border:none;}";
}

void tst_ZeApplicationObserver::buttonFocusOutline()
{
    QFETCH(QString, sheet);
    QFETCH(int, reason);
    QFETCH(QString, expected);
    QPushButton button;
    button.setStyleSheet(sheet);
    QFocusEvent focusIn(QEvent::FocusIn, static_cast<Qt::FocusReason>(reason));
    QCoreApplication::sendEvent(&button, &focusIn);
    QCOMPARE(button.styleSheet(), expected);
}

void tst_ZeApplicationObserver::otherWidgetsKeepTheirStyle()
{
    QLineEdit edit;
    edit.setStyleSheet(QStringLiteral("color:red;"));
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(&edit, &focusIn);
    QCOMPARE(edit.styleSheet(), QStringLiteral("color:red;"));

    QPushButton button;
    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(&button, &focusOut);
    QCOMPARE(button.styleSheet(), QString());
}

void tst_ZeApplicationObserver::trayActivation_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("activations");
    QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << 1;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 1;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << 1;
    QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << 1;
    QTest::newRow("context menu") << int(QSystemTrayIcon::Context) << 0;
}

void tst_ZeApplicationObserver::trayActivation()
{
    QFETCH(int, reason);
    QFETCH(int, activations);
    QSignalSpy activated(_observer, &ZeApplicationObserver::onActivate);
    Q_EMIT _tray->activated(static_cast<QSystemTrayIcon::ActivationReason>(reason));
    QCOMPARE(activated.size(), activations);
}

void tst_ZeApplicationObserver::minimiseHidesTheActivationWindow()
{
    QAction *minimise = _tray->contextMenu()->actions().at(0);
    minimise->trigger(); // no activation window: nothing happens

    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ZeApplicationObserver::setActivationWindowSource([&window] { return &window; });
    minimise->trigger();
    ZeApplicationObserver::setActivationWindowSource({});
    QVERIFY(window.isHidden());
}

void tst_ZeApplicationObserver::exitLeavesThroughTheShutdown_data()
{
    QTest::addColumn<QString>("shutdown");
    QTest::addColumn<QByteArray>("marker");
    // Exit leaves the shutdown five seconds before the watchdog ends the process.
    QTest::newRow("shutdown finishes") << "finishes" << QByteArray("onQuit=1 loop=left armed=5000 shutdown=done");
    QTest::newRow("shutdown hangs") << "hangs" << QByteArray("onQuit=1 loop=left armed=5000");
}

void tst_ZeApplicationObserver::_childLeavesMarker(const QString &mode, const QByteArray &marker)
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString markerPath = dir.filePath(QStringLiteral("marker"));
    // The child's private home goes inside this folder, so an ended child leaves nothing behind.
    const ChildResult child = runChild(kChildOptionZeApplicationObserver + mode,
                                       {{"ZE_TEST_MARKER", markerPath}, {"TMPDIR", dir.path()}});
    QVERIFY2(child.finished, child.output.constData());
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    QFile file(markerPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().trimmed(), marker);
}

void tst_ZeApplicationObserver::exitLeavesThroughTheShutdown()
{
    QFETCH(QString, shutdown);
    QFETCH(QByteArray, marker);
    _childLeavesMarker(QStringLiteral("exit-") + shutdown, marker);
}

void tst_ZeApplicationObserver::qtDialogsSpeakTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lookIn"); // the file dialog's folder label
    QTest::newRow("Simplified Chinese") << "zh_CN" << QStringLiteral("查找范围：");
    QTest::newRow("Traditional Chinese") << "zh_TW" << QStringLiteral("尋找於：");
    QTest::newRow("English") << "en_US" << QStringLiteral("Look in:");
}

void tst_ZeApplicationObserver::qtDialogsSpeakTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, lookIn);
    _observer->setUpNewTranslator(language, true);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
    // The program's own table is still the one for its texts.
    QCOMPARE(translated("退出"), language == QLatin1String("en_US") ? QStringLiteral("Exit") : QStringLiteral("退出"));
    _observer->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

void tst_ZeApplicationObserver::placeholderOfAStyledFieldIsFaded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fieldSheet");
    QTest::addColumn<QString>("windowSheet");
    QTest::addColumn<bool>("ownPlaceholder");
    QTest::addColumn<QColor>("placeholder"); // invalid: the toolkit's own placeholder colour
    const QColor faded(57, 57, 70, 153);
    QTest::newRow("line edit, its sheet's colour") << "line" << "QLineEdit{color:#393946;}" << "" << false << faded;
    QTest::newRow("text edit, its sheet's colour") << "text" << "QTextEdit{color:#393946;}" << "" << false << faded;
    QTest::newRow("plain text edit, its sheet's colour")
        << "plain" << "QPlainTextEdit{color:#393946;}" << "" << false << faded;
    QTest::newRow("the window's sheet sets the colour") << "line" << "" << "QWidget{color:#393946;}" << false << faded;
    QTest::newRow("a sheet without a colour") << "line" << "QLineEdit{border:1px solid red;}" << "" << false << QColor();
    QTest::newRow("no sheet") << "line" << "" << "" << false << QColor();
    QTest::newRow("a placeholder colour of its own")
        << "line" << "QLineEdit{color:#393946;}" << "" << true << QColor(10, 20, 30, 200);
}

void tst_ZeApplicationObserver::placeholderOfAStyledFieldIsFaded()
{
    QFETCH(QString, kind);
    QFETCH(QString, fieldSheet);
    QFETCH(QString, windowSheet);
    QFETCH(bool, ownPlaceholder);
    QFETCH(QColor, placeholder);
    QWidget window;
    window.setStyleSheet(windowSheet);
    QWidget *field = kind == QLatin1String("line")   ? static_cast<QWidget *>(new QLineEdit(&window))
                     : kind == QLatin1String("text") ? static_cast<QWidget *>(new QTextEdit(&window))
                                                     : static_cast<QWidget *>(new QPlainTextEdit(&window));
    const QColor toolkit = field->palette().color(QPalette::PlaceholderText);
    field->setStyleSheet(fieldSheet);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A window sets its fields' own placeholder colour once its style sheet is in place.
    if (ownPlaceholder) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Active, QPalette::PlaceholderText, placeholder);
        field->setPalette(palette);
    }
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::PlaceholderText),
             placeholder.isValid() ? placeholder : toolkit);
}

void tst_ZeApplicationObserver::closingAMainWindowEndsTheProgramOnlyWithoutATray_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("marker");
    QTest::newRow("tray: the window hides") << "yes-no" << QByteArray("hidden=1 onQuit=0");
    QTest::newRow("tray and a meeting: the window hides") << "yes-yes" << QByteArray("hidden=1 onQuit=0");
    QTest::newRow("no tray, a meeting to come back from: the window hides")
        << "no-yes" << QByteArray("hidden=1 onQuit=0");
    QTest::newRow("no tray, nothing left: the program ends") << "no-no" << QByteArray("hidden=1 onQuit=1");
}

void tst_ZeApplicationObserver::closingAMainWindowEndsTheProgramOnlyWithoutATray()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, marker);
    _childLeavesMarker(QStringLiteral("close-") + mode, marker);
}

ZE_TEST_MAIN(tst_ZeApplicationObserver)
#include "tst_ZeApplicationObserver.moc"
