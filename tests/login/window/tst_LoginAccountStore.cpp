#include "LoginAccountItemDelegate.h"
#include "LoginAccountStore.h"
#include "LoginWindow.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeInstallSettings.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Runs statements on the database behind the store's back, as an older installation or a damaged
// disk would leave it.
void exec(const QStringList &statements)
{
    QSqlDatabase db = ZeConfig::database();
    QVERIFY(db.open());
    for (const QString &sql : statements) {
        QSqlQuery query(db);
        QVERIFY2(query.exec(sql), qPrintable(sql));
    }
    db.close();
}

QString storedColumn(const QString &account)
{
    QSqlDatabase db = ZeConfig::database();
    if (!db.open())
        return QStringLiteral("<no db>");
    QString value = QStringLiteral("<no row>");
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("select password from login_info where username = ?"));
        query.addBindValue(account);
        if (query.exec() && query.next())
            value = query.value(0).toString();
    }
    db.close();
    return value;
}

QStringList accounts()
{
    QStringList names;
    for (const auto &entry : LoginAccountStore::load())
        names << entry.first;
    return names;
}

void removeDatabase()
{
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    const QFileInfo database(ZeConfig::databasePath());
    if (database.isDir() && !database.isSymLink())
        QDir(database.filePath()).removeRecursively();
    for (const char *suffix : {"", "-journal"})
        QFile::remove(database.filePath() + QLatin1String(suffix));
}

// The database's copies set aside as damaged, of whatever kind (files, folders, FIFOs, links).
QStringList damagedCopies()
{
    const QFileInfo database(ZeConfig::databasePath());
    return database.dir().entryList({database.fileName() + QStringLiteral("*.damaged-*")},
                                    QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Another program's SQLite database at `path`, with a table of its own.
void makeForeignDatabase(const QString &path)
{
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec(QStringLiteral("create table notes(body text)")));
        QVERIFY(query.exec(QStringLiteral("insert into notes values('not the login table')")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
}

template <class T = QWidget>
T *childLoginAccountStore(QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

} // namespace

// Remembered accounts: the table and its password forms, then the login window's drop-down and
// field rules on top of it.
class tst_LoginAccountStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void missingOrEmptyDatabaseGivesNoAccounts();
    void damagedDatabaseIsSetAsideAndMadeAgain();
    void oddOrDamagedDatabaseIsSetAside_data();
    void oddOrDamagedDatabaseIsSetAside();
    void busyDatabaseIsNotSetAside();
    void newestSavedComesFirst();
    void newestSavedAgainIsNotWritten();
    void protectedColumnNeverHoldsTheClearText();
    void legacyRowIsReadAndConverted();
    void failedInsertKeepsTheRow();
    void quoteInAnAccount();
    void emptyAccountIsRefused();

    void accountFieldRules();
    void pickedAccountFillsThePassword();
    void deleteIconForgetsTheAccount();
    void automaticLoginRecord_data();
    void automaticLoginRecord();
    void automaticLoginWithoutAccount();
    void delegateRowsAndIcon();
};

void tst_LoginAccountStore::init()
{
    removeDatabase();
    QDir folder = QFileInfo(ZeConfig::databasePath()).dir();
    for (const QString &copy : damagedCopies()) {
        const QFileInfo info(folder.filePath(copy));
        QVERIFY(info.isDir() && !info.isSymLink() ? QDir(info.filePath()).removeRecursively() : folder.remove(copy));
    }
    ZeCache::instance()->remove(ZeCacheKey::autoLoginStatus());
}

void tst_LoginAccountStore::missingOrEmptyDatabaseGivesNoAccounts()
{
    QVERIFY(LoginAccountStore::load().isEmpty());
    // Loading made the table.
    QVERIFY(LoginAccountStore::save(QStringLiteral("a@vemora.test"), QString()));
    removeDatabase();
    QFile empty(ZeConfig::databasePath());
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(LoginAccountStore::load().isEmpty());
    QVERIFY(LoginAccountStore::save(QStringLiteral("b@vemora.test"), QStringLiteral("Pw@12345")));
    QCOMPARE(accounts(), QStringList{QStringLiteral("b@vemora.test")});
}

// A database file that is no database (a damaged disk, a file put in its place): it is set aside
// under a dated name and a new one takes its place, so a sign-in is remembered again; what the
// application store keeps for the accounts stays.
void tst_LoginAccountStore::damagedDatabaseIsSetAsideAndMadeAgain()
{
    QVERIFY(LoginAccountStore::save(QStringLiteral("kept@vemora.test"), QStringLiteral("Kept@1234")));
    const QString key = ZeCache::instance()->getString(QStringLiteral("vemora://qt.app.service/login/accountPasswordKey"));
    QVERIFY(!key.isEmpty());
    ZeCache::instance()->set(QStringLiteral("TRUE"), ZeCacheKey::autoLoginStatus());
    removeDatabase();
    const QByteArray garbage(4096, '\x5a');
    for (const QString &path : {ZeConfig::databasePath(), ZeConfig::databasePath() + QStringLiteral("-journal")}) {
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        QVERIFY(damaged.write(garbage) == garbage.size());
    }

    // The window's start reads the accounts: none, and the damaged files are kept aside.
    {
        LoginWindow window(LoginWindow::CreatType_Logout);
        QCOMPARE(childLoginAccountStore<QComboBox>(window, "tv_account")->count(), 0);
        window.updateLoginAccountToDB(QStringLiteral("demo@vemora.test"), QStringLiteral("Demo@2024"));
    }
    const QStringList kept = damagedCopies().filter(QRegularExpression(QStringLiteral("^linux_pc_client\\.db\\.")));
    QCOMPARE(kept.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^linux_pc_client\\.db\\.damaged-\\d{8}T\\d{6}\\.\\d{6}Z$"))
                 .match(kept.first())
                 .hasMatch(),
             qPrintable(kept.first()));
    QFile keptCopy(QFileInfo(ZeConfig::databasePath()).dir().filePath(kept.first()));
    QVERIFY(keptCopy.open(QIODevice::ReadOnly));
    QCOMPARE(keptCopy.readAll(), garbage);
    // The journal of the damaged file is not applied to the new one (SQLite drops one it cannot read).
    QVERIFY(!QFile::exists(ZeConfig::databasePath() + QStringLiteral("-journal")));

    // The sign-in was remembered, with its password, and is offered again.
    QCOMPARE(LoginAccountStore::load(),
             (QList<LoginAccountStore::Entry>{{QStringLiteral("demo@vemora.test"), QStringLiteral("Demo@2024")}}));
    QCOMPARE(ZeCache::instance()->getString(QStringLiteral("vemora://qt.app.service/login/accountPasswordKey")), key);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::autoLoginStatus()), QStringLiteral("TRUE"));
    LoginWindow window(LoginWindow::CreatType_Logout);
    QCOMPARE(childLoginAccountStore<QComboBox>(window, "tv_account")->currentText(), QStringLiteral("demo@vemora.test"));
}

void tst_LoginAccountStore::oddOrDamagedDatabaseIsSetAside_data()
{
    QTest::addColumn<QString>("place"); // "database" or "journal": whose place the damage takes
    QTest::addColumn<QString>("what");
    QTest::newRow("damaged below an intact first page") << "database" << "damaged inside";
    QTest::newRow("a folder") << "database" << "folder";
    QTest::newRow("a FIFO") << "database" << "fifo";
    QTest::newRow("a link to another program's database") << "database" << "link";
    QTest::newRow("a link to /dev/zero") << "database" << "zero";
    QTest::newRow("a journal that is a link to another database") << "journal" << "link";
}

// Whatever makes the database unreadable (malformed pages under a first page that reads well, a
// folder, a FIFO or a link in its place) is set aside once and a new database remembers the next
// sign-in; a link is never followed, so the file it points to stays as it was. A journal that is
// no regular file goes alone: the accounts stay.
void tst_LoginAccountStore::oddOrDamagedDatabaseIsSetAside()
{
    QFETCH(QString, place);
    QFETCH(QString, what);
    QVERIFY(LoginAccountStore::save(QStringLiteral("kept@vemora.test"), QStringLiteral("Kept@1234")));
    const QString path = ZeConfig::databasePath() + (place == QLatin1String("journal") ? "-journal" : "");
    QTemporaryDir elsewhere;
    const QString foreign = elsewhere.filePath(QStringLiteral("other.sqlite"));
    makeForeignDatabase(foreign);
    const QByteArray foreignBytes = [&foreign] {
        QFile file(foreign);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!foreignBytes.isEmpty());
    if (what == QLatin1String("damaged inside")) {
        // Rows over many pages, then the table's root page overwritten: the schema on the first
        // page still reads, every statement on the table finds the pages malformed.
        for (int i = 0; i < 300; ++i)
            QVERIFY(LoginAccountStore::save(QStringLiteral("user%1@vemora.test").arg(i), QString(40, QLatin1Char('p'))));
        QFile database(ZeConfig::databasePath());
        QVERIFY(database.open(QIODevice::ReadWrite));
        QVERIFY(database.size() > 8 * 4096);
        QVERIFY(database.seek(4096));
        QVERIFY(database.write(QByteArray(4096, '\x6b')) == 4096);
    } else if (place == QLatin1String("database")) {
        removeDatabase();
    }
    if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
        QVERIFY(QDir(path).mkdir(QStringLiteral("inside")));
    } else if (what == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (what != QLatin1String("damaged inside")) {
        QVERIFY(QFile::link(what == QLatin1String("zero") ? QStringLiteral("/dev/zero") : foreign, path));
    }

    const QStringList before = damagedCopies();
    const QList<LoginAccountStore::Entry> loaded = LoginAccountStore::load();
    const bool saved = LoginAccountStore::save(QStringLiteral("demo@vemora.test"), QStringLiteral("Demo@2024"));
    // The file a link pointed to was never written.
    QFile after(foreign);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), foreignBytes);
    QVERIFY(saved);
    if (place == QLatin1String("journal"))
        QCOMPARE(loaded.size(), 1);
    else
        QVERIFY(loaded.isEmpty());
    QStringList expected{QStringLiteral("demo@vemora.test")};
    if (place == QLatin1String("journal"))
        expected << QStringLiteral("kept@vemora.test");
    QCOMPARE(accounts(), expected);
    QCOMPARE(LoginAccountStore::load().first().second, QStringLiteral("Demo@2024"));

    // Set aside once, under the name of what it stood for, as the thing it was.
    const QStringList kept = damagedCopies();
    QCOMPARE(kept.size(), before.size() + 1);
    const QFileInfo copy(QFileInfo(path).dir().filePath(kept.last()));
    QVERIFY2(copy.fileName().startsWith(QFileInfo(path).fileName() + QStringLiteral(".damaged-")),
             qPrintable(copy.fileName()));
    if (what == QLatin1String("folder"))
        QVERIFY(copy.isDir() && QFileInfo::exists(copy.filePath() + QStringLiteral("/inside")));
    if (what == QLatin1String("link") || what == QLatin1String("zero"))
        QVERIFY(copy.isSymLink());
    QVERIFY(QFileInfo(path).isFile() || place == QLatin1String("journal"));
    QVERIFY(!QFileInfo(ZeConfig::databasePath()).isSymLink());
}

// A database another connection holds is not damaged: it is left alone.
void tst_LoginAccountStore::busyDatabaseIsNotSetAside()
{
    QVERIFY(LoginAccountStore::save(QStringLiteral("kept@vemora.test"), QString()));
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(ZeConfig::databasePath());
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        QVERIFY(lock.exec(QStringLiteral("begin exclusive")));
        // Each of the save's statements waits out SQLite's busy time (five seconds by default)
        // before it gives up; the outcome is the same after a twentieth of a second.
        ZeConfig::database().setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        const bool saved = LoginAccountStore::save(QStringLiteral("other@vemora.test"), QString());
        ZeConfig::database().setConnectOptions(QString());
        QVERIFY(!saved);
        QVERIFY(lock.exec(QStringLiteral("rollback")));
        holder.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    QVERIFY(damagedCopies().isEmpty());
    QCOMPARE(accounts(), QStringList{QStringLiteral("kept@vemora.test")});
}

void tst_LoginAccountStore::newestSavedComesFirst()
{
    for (const char *account : {"first@vemora.test", "second@vemora.test", "third@vemora.test"})
        QVERIFY(LoginAccountStore::save(QLatin1String(account), QStringLiteral("Pw@12345")));
    QVERIFY(LoginAccountStore::save(QStringLiteral("first@vemora.test"), QStringLiteral("Other@123")));
    const auto entries = LoginAccountStore::load();
    QCOMPARE(accounts(), (QStringList{"first@vemora.test", "third@vemora.test", "second@vemora.test"}));
    QCOMPARE(entries.first().second, QStringLiteral("Other@123"));
}

void tst_LoginAccountStore::newestSavedAgainIsNotWritten()
{
    QVERIFY(LoginAccountStore::save(QStringLiteral("demo@vemora.test"), QStringLiteral("Demo@2024")));
    const QString stored = storedColumn(QStringLiteral("demo@vemora.test"));
    // Each write seals the password with a fresh nonce: an unchanged column was not written.
    QVERIFY(LoginAccountStore::save(QStringLiteral("demo@vemora.test"), QStringLiteral("Demo@2024")));
    QCOMPARE(storedColumn(QStringLiteral("demo@vemora.test")), stored);
    // Another password, or the same one once another account is newer, is written.
    QVERIFY(LoginAccountStore::save(QStringLiteral("demo@vemora.test"), QStringLiteral("Other@2024")));
    QVERIFY(storedColumn(QStringLiteral("demo@vemora.test")) != stored);
    QVERIFY(LoginAccountStore::save(QStringLiteral("alice@vemora.test"), QStringLiteral("Alice@2024")));
    QVERIFY(LoginAccountStore::save(QStringLiteral("demo@vemora.test"), QStringLiteral("Other@2024")));
    QCOMPARE(accounts(), (QStringList{"demo@vemora.test", "alice@vemora.test"}));
    // Remembered without its password: the empty column is the current form.
    QVERIFY(LoginAccountStore::save(QStringLiteral("demo@vemora.test"), QString()));
    QCOMPARE(storedColumn(QStringLiteral("demo@vemora.test")), QString());
    QVERIFY(LoginAccountStore::save(QStringLiteral("demo@vemora.test"), QString()));
    QCOMPARE(LoginAccountStore::load().first(), LoginAccountStore::Entry(QStringLiteral("demo@vemora.test"), QString()));
}

void tst_LoginAccountStore::protectedColumnNeverHoldsTheClearText()
{
    const QString password = QStringLiteral("Demo@2024");
    QVERIFY(LoginAccountStore::save(QStringLiteral("demo@vemora.test"), password));
    QVERIFY(LoginAccountStore::save(QStringLiteral("again@vemora.test"), password));
    const QString first = storedColumn(QStringLiteral("demo@vemora.test"));
    const QString second = storedColumn(QStringLiteral("again@vemora.test"));
    QVERIFY(first.startsWith(QLatin1String("v2:")));
    QVERIFY(!first.contains(password));
    QVERIFY(!QByteArray::fromBase64(first.mid(3).toLatin1()).contains(password.toUtf8()));
    // A fresh nonce each time: the same password never gives the same column twice.
    QVERIFY(first != second);
    QCOMPARE(LoginAccountStore::load().last().second, password);
    // A damaged column decodes to no password rather than to garbage.
    exec({QStringLiteral("update login_info set password = 'v2:AAAA' || substr(password, 8) where username = "
                         "'again@vemora.test'")});
    QCOMPARE(LoginAccountStore::load().first().second, QString());
    // Without the key in the application store nothing can be read back.
    ZeCache::instance()->remove(QStringLiteral("vemora://qt.app.service/login/accountPasswordKey"));
    QCOMPARE(LoginAccountStore::unprotect(first), QString());
}

void tst_LoginAccountStore::legacyRowIsReadAndConverted()
{
    const QChar key = ZeInstallSettings::legacyAccountKey();
    const QString legacy = LoginAccountStore::legacyScramble(QStringLiteral("Old@2019"), key);
    QVERIFY(!legacy.startsWith(QLatin1String("v2:")));
    QCOMPARE(LoginAccountStore::_toXOREncryptUncrypt(LoginAccountStore::_toXOREncryptUncrypt(legacy, key), key), legacy);
    exec({QStringLiteral("create table login_info(username text primary key,password text)"),
          QStringLiteral("insert into login_info values('old@vemora.test', '%1')").arg(legacy),
          QStringLiteral("insert into login_info values('   ', 'x')"),
          QStringLiteral("insert into login_info values(' spaced@vemora.test ', '')")});
    const auto entries = LoginAccountStore::load();
    QCOMPARE(entries.size(), 2); // the blank account is skipped
    QCOMPARE(entries.at(0), qMakePair(QStringLiteral("spaced@vemora.test"), QString()));
    QCOMPARE(entries.at(1), qMakePair(QStringLiteral("old@vemora.test"), QStringLiteral("Old@2019")));
    // A legacy column that is not Base64 of anything reads as no password.
    QCOMPARE(LoginAccountStore::unprotect(LoginAccountStore::_toXOREncryptUncrypt(QStringLiteral("!!"), key)), QString());

    LoginWindow window(LoginWindow::CreatType_Logout);
    window.updateLoginAccountToDB(QStringLiteral("old@vemora.test"), QStringLiteral("Old@2019"));
    QVERIFY(storedColumn(QStringLiteral("old@vemora.test")).startsWith(QLatin1String("v2:")));
    QCOMPARE(LoginAccountStore::load().first().second, QStringLiteral("Old@2019"));
}

void tst_LoginAccountStore::failedInsertKeepsTheRow()
{
    QVERIFY(LoginAccountStore::save(QStringLiteral("keep@vemora.test"), QStringLiteral("Keep@1234")));
    exec({QStringLiteral("create trigger refuse before insert on login_info when new.username = 'keep@vemora.test' "
                         "begin select raise(abort, 'refused'); end")});
    QVERIFY(!LoginAccountStore::save(QStringLiteral("keep@vemora.test"), QStringLiteral("New@12345")));
    QCOMPARE(LoginAccountStore::load(), (QList<LoginAccountStore::Entry>{{"keep@vemora.test", "Keep@1234"}}));
}

void tst_LoginAccountStore::quoteInAnAccount()
{
    const QString odd = QStringLiteral("o'brien\"; drop table login_info; --@vemora.test");
    QVERIFY(LoginAccountStore::save(odd, QStringLiteral("Pw@12345")));
    QVERIFY(LoginAccountStore::save(QStringLiteral("other@vemora.test"), QString()));
    QCOMPARE(accounts(), (QStringList{"other@vemora.test", odd}));
    QVERIFY(LoginAccountStore::remove(odd));
    QCOMPARE(accounts(), QStringList{QStringLiteral("other@vemora.test")});
}

void tst_LoginAccountStore::emptyAccountIsRefused()
{
    QVERIFY(!LoginAccountStore::save(QString(), QStringLiteral("x")));
    QVERIFY(LoginAccountStore::load().isEmpty());
}

void tst_LoginAccountStore::accountFieldRules()
{
    // No account remembered: the first edit ticks both boxes.
    {
        LoginWindow window(LoginWindow::CreatType_Logout);
        auto *remember = childLoginAccountStore<QCheckBox>(window, "cb_remember_password");
        auto *autoLogin = childLoginAccountStore<QCheckBox>(window, "cb_auto_login");
        QVERIFY(!remember->isChecked() && !autoLogin->isChecked());
        childLoginAccountStore<QComboBox>(window, "tv_account")->setEditText(QStringLiteral("n"));
        QVERIFY(remember->isChecked() && autoLogin->isChecked());
    }
    QVERIFY(LoginAccountStore::save(QStringLiteral("kept@vemora.test"), QStringLiteral("Kept@1234")));
    QVERIFY(LoginAccountStore::save(QStringLiteral("bare@vemora.test"), QString()));
    LoginWindow window(LoginWindow::CreatType_Logout);
    auto *account = childLoginAccountStore<QComboBox>(window, "tv_account");
    auto *password = childLoginAccountStore<QLineEdit>(window, "tv_password");
    auto *login = childLoginAccountStore<QPushButton>(window, "bt_login");
    struct Step
    {
        const char *typed;
        const char *password;
        bool loginEnabled;
    };
    const Step steps[] = {{"kept@vemora.test", "Kept@1234", true},
                          {"kept@vemora.tes", "", false}, // a prefix is another account
                          {"KEPT@vemora.test", "", false}, // so is another case
                          {"kept@vemora.test", "Kept@1234", true},
                          {"bare@vemora.test", "", false},
                          {"", "", false}};
    for (const Step &s : steps) {
        account->setEditText(QLatin1String(s.typed));
        QCOMPARE(password->text(), QLatin1String(s.password));
        QCOMPARE(login->isEnabled(), s.loginEnabled);
    }
    // A typed password with an account enables the button; clearing it disables it again.
    account->setEditText(QStringLiteral("someone@vemora.test"));
    password->setText(QStringLiteral("x"));
    QVERIFY(login->isEnabled());
    password->clear();
    QVERIFY(!login->isEnabled());
}

void tst_LoginAccountStore::pickedAccountFillsThePassword()
{
    QVERIFY(LoginAccountStore::save(QStringLiteral("bare@vemora.test"), QString()));
    QVERIFY(LoginAccountStore::save(QStringLiteral("kept@vemora.test"), QStringLiteral("Kept@1234")));
    LoginWindow window(LoginWindow::CreatType_Logout);
    auto *account = childLoginAccountStore<QComboBox>(window, "tv_account");
    auto *password = childLoginAccountStore<QLineEdit>(window, "tv_password");
    auto *remember = childLoginAccountStore<QCheckBox>(window, "cb_remember_password");
    // The newest account is current after the build, with its password.
    QCOMPARE(account->currentText(), QStringLiteral("kept@vemora.test"));
    QCOMPARE(password->text(), QStringLiteral("Kept@1234"));
    QVERIFY(remember->isChecked());
    remember->setChecked(false);
    account->setCurrentIndex(1);
    QCOMPARE(password->text(), QString());
    QVERIFY(!remember->isChecked()); // an account without password leaves the box as it was
    account->setCurrentIndex(0);
    QCOMPARE(password->text(), QStringLiteral("Kept@1234"));
    QVERIFY(remember->isChecked());
}

void tst_LoginAccountStore::deleteIconForgetsTheAccount()
{
    QVERIFY(LoginAccountStore::save(QStringLiteral("old@vemora.test"), QString()));
    QVERIFY(LoginAccountStore::save(QStringLiteral("new@vemora.test"), QStringLiteral("New@12345")));
    LoginWindow window(LoginWindow::CreatType_Logout);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *account = childLoginAccountStore<QComboBox>(window, "tv_account");
    account->showPopup();
    auto *view = qobject_cast<QListView *>(account->view());
    QTRY_VERIFY(view->isVisible());
    QVERIFY(!ZeWidgetShot::saveFromScreen(view->window(), QStringLiteral("LoginWindow_accounts")).isEmpty());
    // A press on the first row's icon removes it at once; the field keeps its text until edited.
    const QRect row = view->visualRect(view->model()->index(0, 0));
    const QPoint icon = LoginAccountItemDelegate::deleteIconRect(row).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, icon);
    QCOMPARE(account->count(), 1);
    QCOMPARE(account->itemText(0), QStringLiteral("old@vemora.test"));
    QCOMPARE(account->currentText(), QStringLiteral("new@vemora.test"));
    QCOMPARE(accounts(), QStringList{QStringLiteral("old@vemora.test")});
}

void tst_LoginAccountStore::automaticLoginRecord_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("timerStarted");
    QTest::newRow("on at start") << "TRUE" << 0 << true << true;
    QTest::newRow("on after logout") << "TRUE" << 1 << true << false;
    QTest::newRow("on after kick-out") << "TRUE" << 2 << true << false;
    QTest::newRow("lower case is off") << "true" << 0 << false << false;
    QTest::newRow("off") << "FALSE" << 0 << false << false;
    QTest::newRow("nothing stored") << "" << 0 << false << false;
}

void tst_LoginAccountStore::automaticLoginRecord()
{
    QFETCH(QString, stored);
    QFETCH(int, kind);
    QFETCH(bool, ticked);
    QFETCH(bool, timerStarted);
    QVERIFY(LoginAccountStore::save(QStringLiteral("kept@vemora.test"), QStringLiteral("Kept@1234")));
    if (!stored.isEmpty())
        ZeCache::instance()->set(stored, ZeCacheKey::autoLoginStatus());
    LoginWindow window(static_cast<LoginWindow::CreatType>(kind));
    QCOMPARE(childLoginAccountStore<QCheckBox>(window, "cb_auto_login")->isChecked(), ticked);
    QTimer *autoTimer = nullptr;
    for (QTimer *t : window.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        autoTimer = (t->isActive() && t->interval() == 500) ? t : autoTimer;
    QCOMPARE(autoTimer != nullptr, timerStarted);
    if (timerStarted)
        QVERIFY(!childLoginAccountStore(window, "bt_login")->isEnabled());
    // The home window's pictures are read within the automatic login's wait, and only for it.
    const auto *warmUp = window.findChild<QTimer *>(QStringLiteral("homeWarmUpTimer"));
    QCOMPARE(warmUp && warmUp->isActive(), timerStarted);
    if (warmUp)
        QVERIFY(warmUp->isSingleShot() && warmUp->interval() < autoTimer->interval());

    window.updateAutoLoginToDB(true);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::autoLoginStatus()), QStringLiteral("TRUE"));
    window.updateAutoLoginToDB(false);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::autoLoginStatus()), QStringLiteral("FALSE"));
}

void tst_LoginAccountStore::automaticLoginWithoutAccount()
{
    ZeCache::instance()->set(QStringLiteral("TRUE"), ZeCacheKey::autoLoginStatus());
    LoginWindow window(LoginWindow::CreatType_Start);
    auto *login = childLoginAccountStore<QPushButton>(window, "bt_login");
    QVERIFY(!login->isEnabled());
    // The timer fires, finds nothing to sign in with and stops; the button stays off until typing.
    auto *autoTimer = window.findChild<QTimer *>(QStringLiteral("autoLoginTimer"));
    QVERIFY(autoTimer && autoTimer->isActive());
    QMetaObject::invokeMethod(autoTimer, "timeout", Qt::DirectConnection);
    QVERIFY(!autoTimer->isActive());
    QCOMPARE(childLoginAccountStore<QWidget>(window, "stackedWidget")->property("currentIndex").toInt(), 0);
    QVERIFY(!login->isEnabled());
    childLoginAccountStore<QComboBox>(window, "tv_account")->setEditText(QStringLiteral("a@vemora.test"));
    childLoginAccountStore<QLineEdit>(window, "tv_password")->setText(QStringLiteral("x"));
    QVERIFY(login->isEnabled());
}

void tst_LoginAccountStore::delegateRowsAndIcon()
{
    LoginAccountItemDelegate delegate;
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("  a@vemora.test  ")));
    QStyleOptionViewItem option;
    option.rect = QRect(0, 64, 272, 32);
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(272, 32));
    QCOMPARE(LoginAccountItemDelegate::deleteIconRect(option.rect), QRect(250, 74, 12, 12));

    QSignalSpy removed(&delegate, &LoginAccountItemDelegate::removeItem);
    struct Press
    {
        QPoint at;
        Qt::MouseButton button;
        bool handled;
        int emitted;
    };
    const Press presses[] = {{{255, 80}, Qt::LeftButton, true, 1},
                             {{100, 80}, Qt::LeftButton, true, 0},
                             {{255, 80}, Qt::RightButton, false, 0}};
    for (const Press &p : presses) {
        removed.clear();
        QMouseEvent press(QEvent::MouseButtonPress, p.at, p.button, p.button, Qt::NoModifier);
        QCOMPARE(delegate.editorEvent(&press, &model, option, model.index(0, 0)), p.handled);
        QCOMPARE(removed.count(), p.emitted);
    }

    // Only the hovered or selected row is painted blue with the icon.
    for (bool hovered : {false, true}) {
        QImage image(272, 32, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        option.rect = QRect(0, 0, 272, 32);
        option.state = hovered ? QStyle::State_MouseOver : QStyle::State_None;
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();
        QCOMPARE(image.pixelColor(2, 2) == QColor(QStringLiteral("#3876FF")), hovered);
        QCOMPARE(image.pixelColor(256, 16).red() > 200, hovered); // the white cross of the icon
    }
}

ZE_TEST_MAIN(tst_LoginAccountStore)
#include "tst_LoginAccountStore.moc"
