#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>
#include <string>
#include <vector>

using namespace OrvaSDK;

namespace {

// The answers the code requests get, in arrival order, as "name code [text]".
class CodeRecorder : public IOrvaSDKCallbacks
{
public:
    std::vector<std::string> answers() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _answers;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _answers.clear();
    }
    void onLoginStateChanged(ZeLoginState state, ZeError error, const ZeAccountInfo &account) override
    {
        const std::string message = account.text16.c_str();
        _add("login " + std::to_string(state) + " " + std::to_string(error) + (message.empty() ? "" : " " + message));
    }
    void onSendVerifyCodeShortMessageResult(const ZeBaseResult &result) override
    {
        _add("send " + std::to_string(result.code));
    }
    void onCheckVerifyCodeResult(const ZeBaseResult &result) override { _add("check " + std::to_string(result.code)); }
    void onRegisterNewUserError(const ZeNewRegisterResult &result) override
    {
        _add("register " + std::to_string(result.code));
    }
    void onAuthCompositeResult(const ZeBaseResult &result) override
    {
        _add("composite " + std::to_string(result.code));
    }

private:
    void _add(const std::string &answer)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _answers.push_back(answer);
    }
    mutable std::mutex _mutex;
    std::vector<std::string> _answers;
};

} // namespace

// The verification codes of the default scenario: what each request answers after which codes
// were sent. Each step is a request; the answers are compared in order.
class tst_StandinCodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void answers_data();
    void answers();

private:
    void _run(const QString &step);
    StandinTestClient _client;
    CodeRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinCodes::initTestCase()
{
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
}

void tst_StandinCodes::init()
{
    _client.reset();
    _client.flush();
    _recorder.clear();
}

// "send <account> <type>", "code <phone> <code>", "password <account> <password>",
// "check <phone> <code>", "register <phone> <code>", "reset <account> <password> <code>"
void tst_StandinCodes::_run(const QString &step)
{
    const QStringList w = step.split(QLatin1Char(' '));
    const QByteArray a = w.value(1).toUtf8();
    const QByteArray b = w.value(2).toUtf8();
    const QByteArray c = w.value(3).toUtf8();
    IOrvaSDK *engine = _client.engine;
    if (w[0] == QLatin1String("send")) {
        const ZeVerificationCodeType type = ZeVerificationCodeType(b.toInt());
        const ZeVerificationCodeDevice channel =
            a.contains('@') ? ZeVerificationCodeDevice_Email : ZeVerificationCodeDevice_Sms;
        engine->sendVerifyCode(a.constData(), "", &type, &channel);
    } else if (w[0] == QLatin1String("code")) {
        engine->loginVemoraByVerifyCode(a.constData(), b.constData(), "", true);
    } else if (w[0] == QLatin1String("password")) {
        engine->login(a.constData(), b.constData(), "false");
    } else if (w[0] == QLatin1String("check")) {
        engine->checkVerifyCode(a.constData(), b.constData());
    } else if (w[0] == QLatin1String("register")) {
        engine->newUserRegistration("", a.constData(), "New", "Abcdefg1", b.constData(), "false");
    } else if (w[0] == QLatin1String("reset")) {
        const ZeVerificationCodeDevice channel = ZeVerificationCodeDevice_Sms;
        engine->forgetCodeChangeCode(a.constData(), b.constData(), c.constData(), &channel);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    _client.flush();
}

void tst_StandinCodes::answers_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("answers"); // a successful sign-in is "login 0 0"
    const QString bob = QStringLiteral(" {\"account\":\"+86-13800000002\"}");
    QTest::newRow("known phone, its code")
        << QStringList{"send +86-13800000000 0", "code 13800000000 123456"} << QStringList{"send 0", "login 0 0"};
    QTest::newRow("known phone, wrong code") << QStringList{"send +86-13800000000 0", "code +86-13800000000 246810"}
                                             << QStringList{"send 0", "login 3 4103"};
    QTest::newRow("new number, the code sent to it")
        << QStringList{"send +86-13900000001 0", "code +86-13900000001 246810"}
        << QStringList{"send 0", "login 3 2004"};
    QTest::newRow("new number, no code sent")
        << QStringList{"code +86-13900000001 246810"} << QStringList{"login 3 4103"};
    QTest::newRow("recovery, unknown phone") << QStringList{"send +86-13900000001 1"} << QStringList{"send 2036"};
    QTest::newRow("recovery, unknown e-mail") << QStringList{"send nobody@vemora.test 1"} << QStringList{"send 600003"};
    QTest::newRow("registration, taken phone") << QStringList{"send 86-13800000000 2"} << QStringList{"send 2032"};
    QTest::newRow("code check") << QStringList{"send +86-13900000002 2", "check 86-13900000002 111111",
                                               "check 86-13900000002 246810"}
                                << QStringList{"send 0", "check 2034", "check 0"};
    QTest::newRow("registration, wrong then right code")
        << QStringList{"send +86-13900000003 2", "register +86-13900000003 111111", "register +86-13900000003 246810",
                       "password 13900000003 Abcdefg1"}
        << QStringList{"send 0", "register 2034", "login 0 0", "login 0 0"};
    QTest::newRow("reset without the recovery code")
        << QStringList{"send +86-13800000000 0", "reset +86-13800000000 Fresh2025 123456"}
        << QStringList{"send 0", "composite 2034"};
    QTest::newRow("reset with the recovery code")
        << QStringList{"send +86-13800000000 1", "reset +86-13800000000 Fresh2025 123456",
                       "password demo@vemora.test Demo@2024", "password demo@vemora.test Fresh2025"}
        << QStringList{"send 0", "login 0 0", "login 3 4104", "login 0 0"};
    QTest::newRow("two-step, password then code")
        << QStringList{"password bob@vemora.test Bob@2024", "send +86-13800000002 0", "code +86-13800000002 112233"}
        << QStringList{"login 3 2043" + bob, "send 0", "login 0 0"};
    QTest::newRow("two-step, code then password")
        << QStringList{"code 13800000002 112233", "password +86-13800000002 Bob@2024"}
        << QStringList{"login 3 2043" + bob, "login 0 0"};
    QTest::newRow("two-step, one factor twice") << QStringList{"code 13800000002 112233", "code 13800000002 112233"}
                                                << QStringList{"login 3 2043" + bob, "login 3 2043" + bob};
}

void tst_StandinCodes::answers()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, answers);
    for (const QString &step : steps)
        _run(step);
    QStringList seen;
    for (const std::string &answer : _recorder.answers())
        seen << QString::fromStdString(answer);
    QCOMPARE(seen, answers);
    // The next row starts signed out.
    _client.engine->logout();
    _client.flush();
}

ZE_TEST_MAIN(tst_StandinCodes)
#include "tst_StandinCodes.moc"
