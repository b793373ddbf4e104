#include "MeetingTestEngine.h"

#include "OrvaSdkAdaptor.h"
#include "ZeMeetingKitConfigs.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

bool MeetingTestEngine::start(QString *error)
{
    if (!_standin.load(error))
        return false;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (bridge->init(ZeMeetingKitConfigs()) != 0) {
        *error = QStringLiteral("the engine did not start");
        return false;
    }
    QSignalSpy login(bridge, &OrvaSdkAdaptor::sigLoginResult);
    bridge->login(std::string("demo@vemora.test"), std::string("Demo@2024"));
    const bool signedIn = QTest::qWaitFor([&] {
        for (const auto &arguments : login)
            if (arguments.at(0).value<OrvaSDK::ZeLoginState>() == OrvaSDK::ZeLoginState_LoggedIn)
                return true;
        return false;
    });
    if (!signedIn) {
        *error = QStringLiteral("the demo user could not sign in");
        return false;
    }
    // The login window fills these from the account record; the meeting reads them.
    bridge->userInfo.loginText1 = QStringLiteral("demo@vemora.test");
    bridge->userInfo.callUri = bridge->getCallUri();
    settle();
    return true;
}

QJsonObject MeetingTestEngine::last(int slot) const
{
    return QJsonDocument::fromJson(_standin.lastArguments(slot)).object();
}

void MeetingTestEngine::inject(const StandinCallback &callback)
{
    _standin.inject(callback);
    settle();
}

void MeetingTestEngine::settle()
{
    _standin.flush();
    QCoreApplication::sendPostedEvents();
}
