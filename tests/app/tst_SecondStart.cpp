#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Last: the X headers define names (Bool, None, Status) that the Qt headers use.
#include "ZeX11Windows.h"

// The built program started twice, as a desktop does when the user opens a join link while the
// program runs: the later start hands the link to the running instance and ends, and the running
// instance joins. Both processes share a private home, XDG folders and runtime folder (where the
// one-instance lock and socket live), so no other program on the machine takes part. What the
// running instance did is read from the engine's journal.
class tst_SecondStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void linkToTheRunningLoginWindowJoinsWithoutAnAccount();
    void furtherLinksDuringAMeetingWithoutAnAccountSignInNoMore();

private:
    std::unique_ptr<QProcess> _start(const QStringList &arguments);
    // A later start handing `link` over; true once it ended confirmed.
    bool _handOver(const QString &link);
    // The running instance's log lines so far that hold `fragment`.
    int _logged(const QString &fragment) const;
    // The journal's requests of this name so far, with their arguments.
    QList<QJsonObject> _requests(const QString &name) const;

    QTemporaryDir _home;
};

void tst_SecondStart::initTestCase()
{
    QVERIFY(_home.isValid());
    const QString runtime = _home.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // No privacy notice: the first window is the login window, which takes the link.
    QFile cloud(_home.filePath(QStringLiteral("all_config.json")));
    QVERIFY(cloud.open(QIODevice::WriteOnly));
    cloud.write(QJsonDocument(QJsonObject{{QStringLiteral("showLicenseInfo"), QStringLiteral("false")}}).toJson());
}

std::unique_ptr<QProcess> tst_SecondStart::_start(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = _home.path();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("RTCSDK_STANDIN_JOURNAL"), home + QStringLiteral("/journal.jsonl"));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(home);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(ZeTestEnv::buildDir() + QStringLiteral("/bin/vemora-client"), arguments);
    return process;
}

QList<QJsonObject> tst_SecondStart::_requests(const QString &name) const
{
    QList<QJsonObject> found;
    QFile file(_home.filePath(QStringLiteral("journal.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return found;
    while (!file.atEnd()) {
        const QJsonObject entry = QJsonDocument::fromJson(file.readLine()).object();
        if (entry.value(QStringLiteral("name")).toString() == name)
            found << entry.value(QStringLiteral("args")).toObject();
    }
    return found;
}

bool tst_SecondStart::_handOver(const QString &link)
{
    const auto later = _start({link});
    return later->waitForFinished(30000) && later->exitStatus() == QProcess::NormalExit && later->exitCode() == 0;
}

int tst_SecondStart::_logged(const QString &fragment) const
{
    int count = 0;
    for (const QJsonObject &line : _requests(QStringLiteral("log")))
        count += line.value(QStringLiteral("line")).toString().contains(fragment) ? 1 : 0;
    return count;
}

void tst_SecondStart::linkToTheRunningLoginWindowJoinsWithoutAnAccount()
{
    const auto first = _start({});
    QVERIFY(first->waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(ZeX11Windows::hasMappedWindow(long(first->processId())), 30000);

    // The later start hands the link over, is confirmed and ends; it starts no engine of its own.
    const auto second = _start({QStringLiteral("vemora://joinmeeting?number=8000001&displayName=Guest")});
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(_requests(QStringLiteral("init")).size(), 1);

    // Nobody is signed in: the running instance joins without an account, under the link's name,
    // then calls the link's meeting.
    QTRY_COMPARE_WITH_TIMEOUT(_requests(QStringLiteral("makeCall")).size(), 1, 30000);
    const QList<QJsonObject> logins = _requests(QStringLiteral("anomousLogin"));
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins.first().value(QStringLiteral("displayName")).toString(), QStringLiteral("Guest"));
    const QJsonObject call = _requests(QStringLiteral("makeCall")).first();
    QCOMPARE(call.value(QStringLiteral("number")).toString(), QStringLiteral("8000001"));
    QCOMPARE(call.value(QStringLiteral("displayName")).toString(), QStringLiteral("Guest"));
    QTRY_VERIFY_WITH_TIMEOUT(ZeX11Windows::hasMappedWindow(long(first->processId())), 30000);

    // The end of the session closes the running instance through its normal shutdown.
    first->terminate();
    QVERIFY(first->waitForFinished(30000));
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(_requests(QStringLiteral("shutdown")).size(), 1);
}

// A meeting joined without an account through a link, then more links for other meetings: each
// one made the hidden join window sign in anonymously again and stacked another leave question.
// The links go to the meeting window, which keeps one question open, for the newest link.
void tst_SecondStart::furtherLinksDuringAMeetingWithoutAnAccountSignInNoMore()
{
    QFile::remove(_home.filePath(QStringLiteral("journal.jsonl")));
    const auto first = _start({});
    QVERIFY(first->waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(ZeX11Windows::hasMappedWindow(long(first->processId())), 30000);
    QVERIFY(_handOver(QStringLiteral("vemora://joinmeeting?number=8000001&displayName=Guest")));
    QTRY_COMPARE_WITH_TIMEOUT(_requests(QStringLiteral("makeCall")).size(), 1, 30000);

    QVERIFY(_handOver(QStringLiteral("vemora://joinmeeting?number=8000002&displayName=Guest")));
    QTRY_COMPARE_WITH_TIMEOUT(_logged(QStringLiteral("a meeting runs: the link is left to its window")), 1, 30000);
    QVERIFY(_handOver(QStringLiteral("vemora://joinmeeting?number=8000003&displayName=Guest")));
    QTRY_COMPARE_WITH_TIMEOUT(_logged(QStringLiteral("a meeting runs: the link is left to its window")), 2, 30000);
    // The second link's question closed for the third's.
    QTRY_COMPARE_WITH_TIMEOUT(_logged(QStringLiteral("a newer link closes the open question")), 1, 30000);
    QCOMPARE(_requests(QStringLiteral("anomousLogin")).size(), 1);
    QCOMPARE(_requests(QStringLiteral("makeCall")).size(), 1);

    first->terminate();
    QVERIFY(first->waitForFinished(30000));
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(_requests(QStringLiteral("shutdown")).size(), 1);
}

ZE_TEST_MAIN(tst_SecondStart)

#include "tst_SecondStart.moc"
