#include "BaseLineEdit.h"
#include "BasePullWidget.h"
#include "OrvaSdkAdaptor.h"
#include "ProxyDialog.h"
#include "ProxyJournal.h"
#include "ZeApplication.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZePictureCheck.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"
#include "ui_ProxyDialog.h"

#include <algorithm>

#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkProxy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The proxy dialog as its openers run it, under the program's application object against the
// stand-in engine: what it shows for what is stored, the kinds' list, the fields' rules, and a
// confirmation that stores the record, applies the proxy and restarts the program.
class tst_ProxyDialogWindow : public QObject
{
    Q_OBJECT
public:
    explicit tst_ProxyDialogWindow(const QString &journal)
        : _journal(journal)
    {
    }

private Q_SLOTS:
    void init();
    void cleanup();
    void nothingStored();
    void storedManualProxyIsAppliedAtOpen();
    void storedSystemProxy_data();
    void storedSystemProxy();
    void kindsList();
    void kindsReadAsChoices_data();
    void kindsReadAsChoices();
    void manualAfterNoneRestoresTheRecord();
    void portField_data();
    void portField();
    void placeholdersReadAsHints_data();
    void placeholdersReadAsHints();
    void confirm_data();
    void confirm();

private:
    ProxyJournal _journal; // the engine's proxy requests
};

namespace {

const char kSecret[] = "Pr0xy-S3cret!";

QString storedManual()
{
    return QStringLiteral(R"({"type":1,"host":"proxy.example.test","port":3128,"udpType":1,"udpHost":"m.example.test",)"
                          R"("udpPort":5000,"socks5Type":1,"socks5Host":"s.example.test","socks5Port":1080,)"
                          R"("username":"user","password":"%1","authChecked":true,"displayName":"kept"})")
        .arg(QLatin1String(kSecret));
}

// The darkest grey level (0 black, 255 white) of `area` in `picture`: how dark a text's strokes
// are drawn.
int darkestGrey(const QImage &picture, const QRect &area)
{
    int darkest = 255;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    return darkest;
}

QJsonObject httpRequest(const QString &host, int port)
{
    return QJsonObject{{"type", 1},
                       {"proxy", QJsonObject{{"host", host}, {"port", port}, {"user", ""}, {"password", ""}}}};
}

} // namespace

void tst_ProxyDialogWindow::init()
{
    ZeCache::instance()->remove(ZeCacheKey::proxy());
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    _journal.newRequests();
}

void tst_ProxyDialogWindow::cleanup()
{
    qunsetenv("http_proxy");
    qunsetenv("https_proxy");
    qunsetenv("VEMORA_RESTART_COMMAND");
}

void tst_ProxyDialogWindow::nothingStored()
{
    ProxyDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Ui_ProxyDialog *ui = dialog.form();
    QCOMPARE(ui->cmd_type->text(), QStringLiteral("不使用代理"));
    QVERIFY(!ui->le_host->isVisible() && !ui->le_port->isVisible() && !ui->label_error->isVisible());
    QVERIFY(!ui->bt_ok->isEnabled());
    QCOMPARE(dialog.size(), QSize(468, 400));
    QVERIFY(!ui->tabWidget->tabBar()->isVisible());
    QCOMPARE(ui->tabWidget->count(), 1);
    QVERIFY(_journal.newRequests().isEmpty());
    ZeWidgetShot::save(&dialog, QStringLiteral("proxy_dialog_nothing_stored"));
}

void tst_ProxyDialogWindow::storedManualProxyIsAppliedAtOpen()
{
    ZeCache::instance()->set(storedManual(), ZeCacheKey::proxy());
    ProxyDialog dialog;
    Ui_ProxyDialog *ui = dialog.form();
    // Applied when the dialog opens, before anything is confirmed.
    QCOMPARE(_journal.newRequests(), QJsonArray{httpRequest(QStringLiteral("proxy.example.test"), 3128)});
    QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("proxy.example.test"));
    QCOMPARE(QNetworkProxy::applicationProxy().port(), quint16(3128));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(ui->cmd_type->text(), QStringLiteral("手动"));
    QCOMPARE(ui->le_host->text(), QStringLiteral("proxy.example.test"));
    QCOMPARE(ui->le_port->text(), QStringLiteral("3128"));
    QVERIFY(ui->le_host->isVisible() && ui->le_port->isVisible() && !ui->label_error->isVisible());
    QVERIFY(ui->bt_ok->isEnabled());
    ZeWidgetShot::save(&dialog, QStringLiteral("proxy_dialog_manual"));

    // Cancel changes nothing.
    QTest::mouseClick(ui->bt_cancel, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::proxy()), storedManual());
    QVERIFY(_journal.newRequests().isEmpty());
}

void tst_ProxyDialogWindow::storedSystemProxy_data()
{
    QTest::addColumn<bool>("systemProxy");
    QTest::newRow("the system has a proxy") << true;
    QTest::newRow("the system has none") << false;
}

void tst_ProxyDialogWindow::storedSystemProxy()
{
    QFETCH(bool, systemProxy);
    if (systemProxy) {
        qputenv("http_proxy", "http://sys.example.test:8118");
        qputenv("https_proxy", "http://sys.example.test:8118");
    }
    ZeCache::instance()->set(QStringLiteral(R"({"type":2,"host":"stored.example.test","port":8080})"),
                             ZeCacheKey::proxy());
    ProxyDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Ui_ProxyDialog *ui = dialog.form();
    QCOMPARE(dialog.chosenKind(), 2);
    QCOMPARE(ui->cmd_type->text(), QStringLiteral("同步默认浏览器代理"));
    // What was stored when the system proxy was chosen, whatever the lookup finds now.
    QCOMPARE(ui->le_host->text(), QStringLiteral("stored.example.test"));
    QCOMPARE(ui->le_port->text(), QStringLiteral("8080"));
    QCOMPARE(ui->label_error->isVisible(), !systemProxy);
    QCOMPARE(_journal.newRequests(), QJsonArray{httpRequest(QStringLiteral("stored.example.test"), 8080)});
    if (!systemProxy) {
        // Wrapped to its width where it is too long.
        for (const QString &line : ui->label_error->text().split(QLatin1Char('\n')))
            QVERIFY2(ui->label_error->fontMetrics().horizontalAdvance(line) <= 414, qPrintable(line));
        ZeWidgetShot::save(&dialog, QStringLiteral("proxy_dialog_system_proxy_error"));
    }
}

void tst_ProxyDialogWindow::kindsList()
{
    ProxyDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Ui_ProxyDialog *ui = dialog.form();
    BaseLineEdit *field = ui->cmd_type;
    QVERIFY(!dialog.pullList());

    // Under the field, 2 px wider on each side, 8 px lower, two rows of 32 px.
    QTest::mouseClick(field, Qt::LeftButton);
    QPointer<BasePullWidget> list = dialog.pullList();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->parentWidget(), field->parentWidget());
    QCOMPARE(list->geometry(), QRect(field->x() - 2, field->y() + field->height() + 8, field->width() + 4, 73));
    QCOMPARE(list->listWidget()->count(), 2);
    QCOMPARE(list->listWidget()->item(0)->text(), QStringLiteral("  不使用代理"));
    QCOMPARE(list->listWidget()->item(1)->text(), QStringLiteral("  手动"));
    ZeWidgetShot::save(&dialog, QStringLiteral("proxy_dialog_kinds_list"));

    // The field toggles the same list; its arrow does too.
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(list && !list->isVisible());
    QTest::mouseClick(field->actionButton(), Qt::LeftButton);
    QVERIFY(list && list->isVisible());
    QCOMPARE(dialog.pullList(), list.data());

    // A press anywhere else on the dialog removes it.
    QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(5, dialog.height() - 5));
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(5, dialog.height() - 5));
    QTRY_VERIFY(!list);
    QVERIFY(!dialog.pullList());
    QCOMPARE(dialog.size(), QSize(468, 400));

    // Choosing a row sets the kind, shows its fields and closes the list.
    QTest::mouseClick(field, Qt::LeftButton);
    list = dialog.pullList();
    QListWidget *rows = list->listWidget();
    QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(1)).center());
    QTRY_VERIFY(!list);
    QCOMPARE(dialog.chosenKind(), 1);
    QCOMPARE(field->text(), QStringLiteral("手动"));
    QVERIFY(ui->le_host->isVisible() && ui->le_port->isVisible());
}

void tst_ProxyDialogWindow::kindsReadAsChoices_data()
{
    placeholdersReadAsHints_data(); // the two languages
}

void tst_ProxyDialogWindow::kindsReadAsChoices()
{
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    ProxyDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    BaseLineEdit *field = dialog.form()->cmd_type;
    QTest::mouseClick(field, Qt::LeftButton);
    QPointer<BasePullWidget> list = dialog.pullList();
    QVERIFY(list && list->isVisible());
    ZeWidgetShot::save(&dialog, QStringLiteral("proxy_dialog_kinds_list_%1").arg(language));
    // Both rows read as choices: their words as dark as the field's, not the hairline strokes of
    // entries that cannot be chosen (a Latin face's thinnest weight, in English).
    const QImage picture = ZePictureCheck::grabbedPicture(&dialog);
    const int fieldInk = darkestGrey(picture, ZePictureCheck::areaIn(field));
    QVERIFY2(fieldInk < 100, qPrintable(QString::number(fieldInk)));
    QListWidget *kinds = list->listWidget();
    for (int row = 0; row < kinds->count(); ++row) {
        QVERIFY(kinds->item(row)->flags() & Qt::ItemIsEnabled);
        const QRect rowRect = kinds->visualItemRect(kinds->item(row))
                                  .translated(kinds->viewport()->mapTo(&dialog, QPoint(0, 0)));
        const qreal ratio = picture.devicePixelRatio();
        const QRect rowArea(rowRect.topLeft() * ratio, rowRect.size() * ratio);
        const int rowInk = darkestGrey(picture, rowArea);
        QVERIFY2(rowInk <= fieldInk + 30, qPrintable(QStringLiteral("row %1: %2 against the field's %3")
                                                         .arg(row).arg(rowInk).arg(fieldInk)));
    }
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

void tst_ProxyDialogWindow::manualAfterNoneRestoresTheRecord()
{
    ZeCache::instance()->set(storedManual(), ZeCacheKey::proxy());
    ProxyDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Ui_ProxyDialog *ui = dialog.form();
    ui->le_host->setText(QStringLiteral("typed.example.test"));
    ui->le_port->setText(QStringLiteral("9999"));
    dialog.onCmbTypeChanged(0);
    QVERIFY(!ui->le_host->isVisible());
    dialog.onCmbTypeChanged(1);
    QCOMPARE(ui->le_host->text(), QStringLiteral("proxy.example.test"));
    QCOMPARE(ui->le_port->text(), QStringLiteral("3128"));
}

void tst_ProxyDialogWindow::portField_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("ok");
    QTest::newRow("digits") << "p.example.test" << "8080" << "8080" << true;
    QTest::newRow("letters are refused") << "p.example.test" << "8a0b" << "80" << true;
    QTest::newRow("highest port") << "p.example.test" << "65535" << "65535" << true;
    QTest::newRow("over 65535") << "p.example.test" << "70000" << "70000" << false;
    QTest::newRow("port 0") << "p.example.test" << "0" << "0" << false;
    QTest::newRow("empty port") << "p.example.test" << "" << "" << false;
    QTest::newRow("empty host") << "" << "8080" << "8080" << false;
}

void tst_ProxyDialogWindow::portField()
{
    QFETCH(QString, host);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, ok);
    ProxyDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.onCmbTypeChanged(1);
    Ui_ProxyDialog *ui = dialog.form();
    QTest::keyClicks(ui->le_host, host);
    QTest::keyClicks(ui->le_port, typed);
    QCOMPARE(ui->le_port->text(), shown);
    QCOMPARE(ui->bt_ok->isEnabled(), ok);
}

void tst_ProxyDialogWindow::placeholdersReadAsHints_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
    QTest::newRow("English") << QStringLiteral("en_US");
}

void tst_ProxyDialogWindow::placeholdersReadAsHints()
{
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    ProxyDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.onCmbTypeChanged(1);
    Ui_ProxyDialog *ui = dialog.form();
    QVERIFY(ui->le_host->text().isEmpty() && ui->le_port->text().isEmpty());
    QVERIFY(!ui->bt_ok->isEnabled());
    // The sample host and port are hints: fainter than what the user types, so that a dialog whose
    // confirm button stays disabled does not look filled in.
    for (QLineEdit *field : {static_cast<QLineEdit *>(ui->le_host), static_cast<QLineEdit *>(ui->le_port)}) {
        QVERIFY(!field->placeholderText().isEmpty());
        const QColor text = field->palette().color(QPalette::Active, QPalette::Text);
        const QColor hint = field->palette().color(QPalette::Active, QPalette::PlaceholderText);
        QVERIFY2(hint.alpha() < text.alpha(), qPrintable(hint.name(QColor::HexArgb)));
    }
    ZeWidgetShot::save(&dialog, QStringLiteral("proxy_dialog_manual_empty_%1").arg(language));
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

void tst_ProxyDialogWindow::confirm_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QJsonObject>("http");     // the stored HTTP part
    QTest::addColumn<QJsonObject>("engine");   // the engine's request at the confirmation
    QTest::addColumn<QString>("appProxyHost"); // empty: no application proxy
    QTest::newRow("no proxy") << 0 << QJsonObject{{"type", 0}, {"host", ""}, {"port", 0}}
                              << httpRequest(QString(), 0) << QString();
    QTest::newRow("manual") << 1 << QJsonObject{{"type", 1}, {"host", "new.example.test"}, {"port", 8888}}
                            << httpRequest(QStringLiteral("new.example.test"), 8888)
                            << QStringLiteral("new.example.test");
}

void tst_ProxyDialogWindow::confirm()
{
    QFETCH(int, kind);
    QFETCH(QJsonObject, http);
    QFETCH(QJsonObject, engine);
    QFETCH(QString, appProxyHost);
    QTemporaryDir work;
    const QString marker = work.filePath(QStringLiteral("restarted"));
    qputenv("VEMORA_RESTART_COMMAND", QStringLiteral("touch \"%1\"").arg(marker).toUtf8());
    ZeCache::instance()->set(storedManual(), ZeCacheKey::proxy());

    ProxyDialog dialog;
    Ui_ProxyDialog *ui = dialog.form();
    _journal.newRequests();
    // The filled fields stay filled for "no proxy": they are emptied in the stored record only.
    dialog.onCmbTypeChanged(1);
    ui->le_host->setText(QStringLiteral("new.example.test"));
    ui->le_port->setText(QStringLiteral("8888"));
    if (kind == 0) {
        QTest::mouseClick(ui->cmd_type, Qt::LeftButton);
        QListWidget *rows = dialog.pullList()->listWidget();
        QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(0)).center());
    }
    QCOMPARE(dialog.chosenKind(), kind);

    // Run as the openers run it; the restart ends every event loop with 723.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, &dialog, [&] {
        if (!dialog.isVisible() || !ui->bt_ok->isEnabled())
            return;
        answer.stop();
        QTest::mouseClick(ui->bt_ok, Qt::LeftButton);
    });
    answer.start();
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.exec();
        ran = true;
    });
    QCOMPARE(QCoreApplication::exec(), ZeApplication::RestartExitCode);
    QVERIFY(ran);
    QVERIFY(!dialog.isVisible());
    QTRY_VERIFY(QFile::exists(marker));

    // The whole record is stored, the other proxies as they were loaded.
    QJsonObject expected = QJsonDocument::fromJson(storedManual().toUtf8()).object();
    for (auto it = http.begin(); it != http.end(); ++it)
        expected.insert(it.key(), it.value());
    QCOMPARE(QJsonDocument::fromJson(ZeCache::instance()->getString(ZeCacheKey::proxy()).toUtf8()).object(), expected);
    QCOMPARE(_journal.newRequests(), QJsonArray{engine});
    const QNetworkProxy app = QNetworkProxy::applicationProxy();
    if (appProxyHost.isEmpty()) {
        QCOMPARE(app.type(), QNetworkProxy::NoProxy);
    } else {
        QCOMPARE(app.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(app.hostName(), appProxyHost);
    }

    // The password lives in the encrypted store only: no log, no journal line holds it.
    for (const QString &root : {ZeTestEnv::home(), QFileInfo(_journal.path()).path()}) {
        QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!path.endsWith(QLatin1String(".log")) && !path.endsWith(QLatin1String(".jsonl")))
                continue;
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(kSecret), qPrintable(path));
        }
    }
}

int main(int argc, char *argv[])
{
    ZeTestEnv::setUp();
    // The stand-in reads where its journal goes when the application object loads it.
    QTemporaryDir journalDir;
    const QString journal = journalDir.filePath(QStringLiteral("journal.jsonl"));
    qputenv("RTCSDK_STANDIN_JOURNAL", QFile::encodeName(journal));
    int appArgc = 1;
    ZeApplication app(QStringLiteral("tst_ProxyDialogWindow"), appArgc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    int result = 0;
    {
        tst_ProxyDialogWindow test(journal);
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    OrvaSdkAdaptor::getInstance()->shutdown();
    return result;
}

#include "tst_ProxyDialogWindow.moc"
