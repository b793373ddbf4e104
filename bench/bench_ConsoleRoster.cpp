// The host console's roster (goal: its rows within 1 s of the click), under a display; a plain
// program that prints its figures. The stand-in runs three meetings of 110, 1,100 and 5,100
// participants (a copy of the default scenario with them added); for each, the demo account joins,
// the meeting's console loads its page hidden as the meeting controller has it load when the
// meeting names its console, and the console is then opened five times as the toolbar's
// participants button opens it (`loadCompere`, shown), each time after its close button. The
// clock runs from the click to the moment the shown page lists every participant of the call and
// the user from the service's roster; the hidden load is timed alone beside it.
#include "BenchBuildFolder.h"
#include "CompereWindow.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "WebTestSupport.h"
#include "ZeTestEnv.h"
#include "ZeWebView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const int kSizes[] = {110, 1100, 5100};
constexpr int kClicks = 5;
constexpr int kPatienceMs = 30000;

// 8000110, 8001100 and 8005100: numbers the default scenario does not use.
QString meetingNumber(int size)
{
    return QStringLiteral("80%1").arg(size, 5, 10, QLatin1Char('0'));
}

// The default scenario with one meeting per size, every participant in it from the connect on.
bool writeScenario(const QString &path)
{
    QFile defaults(QStringLiteral(ZE_DEFAULT_SCENARIO));
    if (!defaults.open(QIODevice::ReadOnly))
        return false;
    QJsonObject scenario = QJsonDocument::fromJson(defaults.readAll()).object();
    QJsonArray meetings = scenario.value(QStringLiteral("meetings")).toArray();
    for (const int size : kSizes) {
        QJsonArray participants;
        for (int i = 0; i < size; ++i)
            participants.append(QJsonObject{
                {QStringLiteral("name"), QStringLiteral("Participant %1").arg(i + 1)},
                {QStringLiteral("callUri"), QStringLiteral("3%1@vemora.test").arg(i, 5, 10, QLatin1Char('0'))},
                {QStringLiteral("camera"), false},
                {QStringLiteral("microphone"), i % 2 == 0}});
        meetings.append(QJsonObject{{QStringLiteral("number"), meetingNumber(size)},
                                    {QStringLiteral("subject"), QStringLiteral("Console of %1").arg(size)},
                                    {QStringLiteral("meetingId"), QStringLiteral("m-") + meetingNumber(size)},
                                    {QStringLiteral("participants"), participants}});
    }
    scenario.insert(QStringLiteral("meetings"), meetings);
    QFile written(path);
    return written.open(QIODevice::WriteOnly) && written.write(QJsonDocument(scenario).toJson()) > 0;
}

// The rows the page lists from the service's roster; -1 before it has the roster.
int liveRows(CompereWindow *console)
{
    const QVariant rows = WebTestSupport::runScript(
        console->webView(),
        QStringLiteral("(function () { var b = document.getElementById('members');"
                       " return b && b.getAttribute('data-roster') === 'live' ? b.rows.length : -1; })()"));
    return rows.isValid() ? rows.toInt() : -1;
}

bool listsAll(CompereWindow *console, int expected)
{
    return QTest::qWaitFor([&] { return liveRows(console) == expected; }, kPatienceMs);
}

qint64 median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    ZeTestEnv::setUp();
    // The stand-in's web certificates of this program's build, wherever it is run from.
    BenchBuildFolder::use();
    const QString scenario = QDir::homePath() + QStringLiteral("/console-scenario.json");
    if (!writeScenario(scenario)) {
        std::fprintf(stderr, "cannot write the scenario\n");
        return 1;
    }
    qputenv("RTCSDK_STANDIN_SCENARIO", scenario.toUtf8());
    QApplication app(argc, argv);
    StandinTestClient standin;
    WebKitTestSupport::WebControls controls;
    QString error;
    if (!WebTestSupport::startServiceWithPackages(&standin, &controls, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Each call's state as the bridge reports it: the next call waits for the last one's end.
    int state = OrvaSDK::ZeCallState_Disconnected;
    QObject::connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigConfStateChanged, &app,
                     [&state](const OrvaSDK::ZeCallStateInfo &info) { state = info.callState; });
    std::printf("%-8s %-24s %-34s %-10s\n", "rows", "hidden load (ms)", "click to rows, median of 5 (ms)", "slowest");
    for (const int size : kSizes) {
        const QString number = meetingNumber(size);
        standin.engine->makeCall(number.toUtf8().constData(), "", OrvaSDK::ZeCallMode_Normal, "Demo User", "", "",
                                 false, false);
        if (!QTest::qWaitFor([&state] { return state == OrvaSDK::ZeCallState_Connected; }, kPatienceMs)) {
            std::fprintf(stderr, "the call to %s did not connect\n", qPrintable(number));
            return 1;
        }
        const QString address = WebKitTestSupport::serviceAddress(
            controls, QStringLiteral("meeting.vemora.localhost"),
            QStringLiteral("/members?conferenceNo=%1&securityKey=sk-demo-10001").arg(number));
        const int expected = size + 1; // and the user
        // The meeting's console, made hidden with the meeting, loads its page when the meeting
        // names it.
        auto console = std::make_unique<CompereWindow>(nullptr);
        console->hide();
        QElapsedTimer clock;
        clock.start();
        console->loadCompere(QStringLiteral("Console"), address, true);
        if (!listsAll(console.get(), expected)) {
            std::fprintf(stderr, "the hidden page of %s did not list its %d rows\n", qPrintable(number), expected);
            return 1;
        }
        const qint64 hidden = clock.elapsed();
        QVector<qint64> clicks;
        for (int i = 0; i < kClicks; ++i) {
            clock.restart();
            console->loadCompere(QStringLiteral("Console"), address, false);
            if (!QTest::qWaitForWindowExposed(console.get(), kPatienceMs) || !listsAll(console.get(), expected)) {
                std::fprintf(stderr, "the console of %s did not list its %d rows\n", qPrintable(number), expected);
                return 1;
            }
            clicks << clock.elapsed();
            console->closeAction();
        }
        std::printf("%-8d %-24lld %-34lld %-10lld\n", expected, hidden, median(clicks),
                    *std::max_element(clicks.cbegin(), clicks.cend()));
        std::fflush(stdout);
        console.reset();
        standin.engine->dropCall();
        if (!QTest::qWaitFor([&state] { return state == OrvaSDK::ZeCallState_Disconnected; }, kPatienceMs)) {
            std::fprintf(stderr, "the call to %s did not end\n", qPrintable(number));
            return 1;
        }
    }
    OrvaSdkAdaptor::getInstance()->shutdown();
    return 0;
}
