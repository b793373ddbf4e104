// Speed of chat while a meeting runs: a long conversation's page messages through the chat window's
// relay into the chat manager, with the bubble shown over the meeting window and answered as the
// meeting window answers it (goal: at least 5,000 messages a second on one core), and the bubble's
// face-code replacement of a 1,000-character text with 20 codes (goal: under 100 µs).
// Run under a display, on one core:
//   xvfb-run -a -s "-screen 0 1920x1080x24" taskset -c 2 build/bench/bench_ChatMessages
#include "BenchSkip.h"
#include "IMBubbleView.h"
#include "IMManager.h"
#include "IMWindow.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeChatMessage.h"
#include "ZEQUICKEVENT.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPoint>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <vector>

namespace {

constexpr char kBenchChatMeeting[] = "m-bench-chat";

QApplication &benchChatApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    // Never destroyed: the web engine's exit would otherwise run after the main thread's storage.
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// The meeting window's part: a dark top level that answers the manager's bubble event with the
// bubble above its "more" button.
class BenchChatMeetingWindow : public QWidget
{
    Q_OBJECT
public:
    BenchChatMeetingWindow()
    {
        setGeometry(100, 100, 960, 600);
        setStyleSheet(QStringLiteral("BenchChatMeetingWindow { background: #1A1E29; }"));
        show();
        QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigHandleShowIMBubbleView.toLatin1());
    }
    ~BenchChatMeetingWindow() override { QuickApplication::UnsubscribeEvent(this); }
    int answered = 0;
public Q_SLOTS:
    void on_sigHandleShowIMBubbleView(bool toolBarVisible)
    {
        ++answered;
        IMManager::instance()->showIMBubbleView(this, QPoint(20, 540), toolBarVisible);
    }
};

// A long conversation: texts of every length up to a screenful, face codes, line breaks, private
// messages, pictures and files, each message with its own id.
// Bytes the program holds on the allocator's heaps.
size_t heapInUse()
{
    const struct mallinfo2 heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

std::vector<QString> benchChatConversation(int count)
{
    const QStringList texts{
        QStringLiteral("大家好 /::)"),
        QStringLiteral("下午三点继续评审，请提前看一下文档"),
        QStringLiteral("OK /::D /:,@P"),
        QStringLiteral("第一行<br>第二行<br>第三行"),
        QString(400, QChar(0x8BC4)),
        QStringLiteral("稍后单独沟通一下 \\\"引号\\\" 和 & # = + %"),
    };
    std::vector<QString> messages;
    messages.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const int msgType = i % 11 == 0 ? 2 : (i % 7 == 0 ? 1 : 0);
        messages.push_back(QStringLiteral(R"({"sequence":%1,"msgType":%2,"msgId":"bench-%1","from":"1000%3@vemora.test",)"
                                          R"("to":"","fromName":"Member %3","toName":"","sendtime":1700000000123,)"
                                          R"("content":"%4","chatType":%5,"withdraw":0})")
                               .arg(i)
                               .arg(msgType)
                               .arg(i % 9)
                               .arg(msgType == 2 ? QStringLiteral("report.pdf") : texts.at(i % texts.size()))
                               .arg(i % 3 == 0 ? 1 : 0));
    }
    return messages;
}

// The signed-in user's meeting window, made once for all the benchmarks.
BenchChatMeetingWindow &benchChatMeetingWindow()
{
    benchChatApplication();
    ZeCache::instance()->initWithUserId(5001);
    ZeCache::instance()->set(true, ZeCacheKey::alwaysShowToolbar());
    static BenchChatMeetingWindow *window = new BenchChatMeetingWindow; // never destroyed, as the application
    return *window;
}

// The chat of a meeting, loaded and hidden, as the meeting window configures it.
IMWindow *startBenchChat()
{
    IMManager *chat = IMManager::instance();
    chat->exitMeeting();
    chat->configMeeting({{"url", "data:text/html,<title>chat</title>"},
                         {"isHost", "false"},
                         {"isHold", "false"},
                         {"id", "windows:10001"},
                         {"meetingNumber", "6000001"},
                         {"meetingId", kBenchChatMeeting},
                         {"mpvc", ""},
                         {"version", "3.2.1.45"}});
    OrvaSDK::ZeIMPermission permission;
    permission.meetingId = kBenchChatMeeting;
    permission.chatSwitch = "on";
    permission.secondChatSwitch = "";
    permission.waiterChatToHost = "on";
    chat->onUpdatePermission(permission);
    chat->loadIM();
    return chat->imWindow();
}

void BM_MessageBurst(benchmark::State &state)
{
    BenchChatMeetingWindow &meetingWindow = benchChatMeetingWindow();
    IMManager *chat = IMManager::instance();
    IMWindow *window = startBenchChat();
    if (!window) {
        BenchSkip::skip(state, "the chat window was not made");
        return;
    }
    const std::vector<QString> conversation = benchChatConversation(5000);
    // Messages that arrive together are handed on one after the other; the queued bubble events,
    // the meeting window's answers and the bubble's paint follow once the burst is through.
    const int burst = int(state.range(0));
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < burst; ++i) {
            window->onMessageFromH5(conversation[next]);
            next = (next + 1) % conversation.size();
        }
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * burst);
    if (!chat->bubbleView() || !chat->bubbleView()->isVisible() || meetingWindow.answered == 0)
        state.SkipWithError("the bubble did not show");
    state.counters["unread"] = double(chat->getUnreadCount());
    chat->exitMeeting();
    QCoreApplication::processEvents();
}

// What the client keeps per chat message of a long meeting: the heap in use (the allocator's own
// count, mallinfo2) after 7,000 page messages, each with an id of its own, went through the relay
// into the manager while the chat window stays closed (every one of them then unread), less the
// heap in use before, per message (goal: at most 0.5 KB). The bubble shows and hides as in the
// meeting; the conversation's texts are made before the count starts.
void BM_MemoryPerKeptMessage(benchmark::State &state)
{
    benchChatMeetingWindow();
    IMManager *chat = IMManager::instance();
    IMWindow *window = startBenchChat();
    if (!window) {
        BenchSkip::skip(state, "the chat window was not made");
        return;
    }
    constexpr int kMessages = 7000;
    const std::vector<QString> conversation = benchChatConversation(kMessages);
    const auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int i = 0; i < 100; ++i) // the bubble, its timer and the caches of a first message
        window->onMessageFromH5(conversation[size_t(i)]);
    settle();
    chat->exitMeeting();
    settle();
    if (!(window = startBenchChat())) {
        BenchSkip::skip(state, "the chat window was not made again");
        return;
    }
    settle();
    double perMessage = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        for (const QString &message : conversation)
            window->onMessageFromH5(message);
        settle();
        perMessage = (double(heapInUse()) - double(before)) / kMessages;
    }
    state.counters["bytes_per_message"] = perMessage;
    state.counters["unread"] = double(chat->getUnreadCount());
    chat->exitMeeting();
    settle();
}

void BM_FaceCodeReplacement(benchmark::State &state)
{
    benchChatApplication();
    IMBubbleView bubble(nullptr);
    const QStringList faces = bubble.getFaceList();
    // 20 codes spread over plain text, 1,000 characters in all.
    QString text;
    for (int i = 0; text.size() < 1000; ++i) {
        text += QStringLiteral("会议纪要第%1条，请大家确认 ").arg(i);
        if (i < 20)
            text += faces.at((i * 7) % faces.size());
    }
    text.truncate(1000);
    ZeChatMessage message;
    message.msgType = 0;
    message.fromName = QStringLiteral("Alice Wang");
    message.content = text;
    if (text.count(QLatin1String("/:")) < 20) {
        BenchSkip::skip(state, "the text holds fewer than 20 face codes");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(IMManager::bubbleTexts(message, faces));
}

} // namespace

// Per message with a paint after each, and in bursts of 100.
BENCHMARK(BM_MessageBurst)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoryPerKeptMessage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceCodeReplacement)->Unit(benchmark::kMicrosecond);

#include "bench_ChatMessages.moc"
