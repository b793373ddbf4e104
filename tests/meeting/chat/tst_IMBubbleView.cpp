#include "IMBubbleView.h"
#include "IMManager.h"
#include "ZeApplicationObserver.h"
#include "ZeTestMain.h"
#include "ZeTextFit.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// The latest-message bubble and its texts: how a page message record is read and shortened to
// the bubble's three lines, how the bubble elides and paints them, and its face codes.
class tst_IMBubbleView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void parsedRecord_data();
    void parsedRecord();
    void bubbleTexts_data();
    void bubbleTexts();
    void faceCodes();
    void faceCodesNextToEachOther_data();
    void faceCodesNextToEachOther();
    void labelsElideAndKeepTheirSize();
    void theRowHoldsTheWholeToWhomText_data();
    void theRowHoldsTheWholeToWhomText();
    void anyButtonClicksAndTheArrowPointsDown_data();
    void anyButtonClicksAndTheArrowPointsDown();
};

namespace {

// The meeting window's dark video under the bubble; a palette, so that no style reaches the bubble.
void bubbleDarkHost(QWidget &host)
{
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, QColor(0x1A, 0x1E, 0x29));
    host.setPalette(palette);
    host.setAutoFillBackground(true);
}

} // namespace

void tst_IMBubbleView::cleanup()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

void tst_IMBubbleView::parsedRecord_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("msgType");
    QTest::addColumn<QString>("msgId");
    QTest::addColumn<QString>("fromName");
    QTest::addColumn<quint64>("sendtime");
    QTest::addColumn<int>("chatType");
    QTest::addColumn<int>("withdraw");
    QTest::newRow("every field") << R"({"sequence":4,"msgType":0,"msgId":"m-1","from":"a","to":"","fromName":"Alice",)"
                                    R"("toName":"","sendtime":1700000000123,"content":"hi","chatType":1,"withdraw":0})"
                                 << 0 << "m-1" << "Alice" << quint64(1700000000123ULL) << 1 << 0;
    QTest::newRow("numbers as texts") << R"({"msgType":"1","msgId":42,"sendtime":"1700000000999","withdraw":"1"})" << 1
                                      << "42" << "" << quint64(1700000000999ULL) << 0 << 1;
    QTest::newRow("not JSON") << "not json at all" << 0 << "" << "" << quint64(0) << 0 << 0;
    QTest::newRow("an array") << R"([1,2])" << 0 << "" << "" << quint64(0) << 0 << 0;
    QTest::newRow("values that do not convert") << R"({"msgType":"picture","fromName":{"a":1},"chatType":true})" << 0
                                                << "" << "" << quint64(0) << 0 << 0;
}

void tst_IMBubbleView::parsedRecord()
{
    QFETCH(QString, json);
    const ZeChatMessage message = IMManager::_parseChatMessage(json);
    QTEST(message.msgType, "msgType");
    QTEST(message.msgId, "msgId");
    QTEST(message.fromName, "fromName");
    QTEST(message.sendtime, "sendtime");
    QTEST(message.chatType, "chatType");
    QTEST(message.withdraw, "withdraw");
}

void tst_IMBubbleView::bubbleTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("to everyone") << "zh_CN" << R"({"fromName":"Alice","content":"大家好","chatType":0})"
                                 << QStringList{"Alice", "对所有人说：", "大家好"};
    QTest::newRow("to you") << "zh_CN" << R"({"fromName":"Bob","content":"稍后沟通","chatType":1})"
                            << QStringList{"Bob", "对你说：", "稍后沟通"};
    QTest::newRow("picture") << "zh_CN" << R"({"fromName":"Alice","msgType":1,"content":"a.png"})"
                             << QStringList{"Alice", "对所有人说：", "[图片]"};
    QTest::newRow("file") << "zh_CN" << R"({"fromName":"Chen","msgType":2,"content":"report.pdf"})"
                          << QStringList{"Chen", "对所有人说：", "[文件]"};
    QTest::newRow("face codes") << "zh_CN" << R"({"fromName":"A","content":"好 /::) 和 /:ok/:ok 与 /:zz"})"
                                << QStringList{"A", "对所有人说：", "好 [表情] 和 [表情][表情] 与 /:zz"};
    QTest::newRow("faces are case-sensitive") << "zh_CN" << R"({"fromName":"A","content":"/:OK /::d"})"
                                              << QStringList{"A", "对所有人说：", "/:OK [表情]"};
    QTest::newRow("a line mark") << "zh_CN" << R"({"fromName":"A","content":"第一行<br>第二行<br>第三行"})"
                                 << QStringList{"A", "对所有人说：", "第一行..."};
    QTest::newRow("another type unchanged") << "zh_CN" << R"({"fromName":"A","msgType":7,"content":"/::) x<br>y"})"
                                            << QStringList{"A", "对所有人说：", "/::) x..."};
    QTest::newRow("withdrawal") << "zh_CN" << R"({"fromName":"Alice","content":"大家好","withdraw":1,"chatType":1})"
                                << QStringList{"Alice", "撤回了一条消息", ""};
    QTest::newRow("not JSON") << "zh_CN" << "<script>alert(1)</script>" << QStringList{"", "对所有人说：", ""};
    QTest::newRow("English: to you") << "en_US" << R"({"fromName":"Bob","content":"hi","chatType":1})"
                                     << QStringList{"Bob", " said to you:", "hi"};
    QTest::newRow("English: picture") << "en_US" << R"({"fromName":"A","msgType":1})"
                                      << QStringList{"A", " said to everyone:", "[Picture]"};
    QTest::newRow("English: file") << "en_US" << R"({"fromName":"A","msgType":2})"
                                   << QStringList{"A", " said to everyone:", "[File]"};
    QTest::newRow("English: face codes") << "en_US" << R"json({"fromName":"A","content":"ok /::)"})json"
                                         << QStringList{"A", " said to everyone:", "ok [Emoji]"};
    QTest::newRow("English: withdrawal") << "en_US" << R"({"fromName":"A","withdraw":1})"
                                         << QStringList{"A", " recalled a message", ""};
}

void tst_IMBubbleView::bubbleTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, json);
    QFETCH(QStringList, texts);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    IMBubbleView bubble(nullptr);
    QCOMPARE(IMManager::bubbleTexts(IMManager::_parseChatMessage(json), bubble.getFaceList()), texts);
}

void tst_IMBubbleView::faceCodes()
{
    IMBubbleView bubble(nullptr);
    const QStringList faces = bubble.getFaceList();
    QCOMPARE(faces.size(), 90);
    QCOMPARE(faces.first(), QStringLiteral("/::)"));
    QCOMPARE(faces.last(), QStringLiteral("/:ok"));
    QCOMPARE(faces.at(42), QStringLiteral("/:handclap"));
    QCOMPARE(QSet<QString>(faces.cbegin(), faces.cend()).size(), 90);
    for (const QString &face : faces)
        QVERIFY2(face.startsWith(QLatin1String("/:")), qPrintable(face));
}

// Codes side by side, inside words, cut off, behind a lead that is no code, and codes that share
// a beginning; then lists of other shapes, where the first listed code of those found at one place
// wins as when the codes are replaced one after the other (an empty list: the bubble's own).
void tst_IMBubbleView::faceCodesNextToEachOther_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("shown");
    const QStringList bubbles;
    QTest::newRow("side by side") << bubbles << "/::)/::D/::(" << "[表情][表情][表情]";
    QTest::newRow("inside words") << bubbles << "好/::)好/:ok了" << "好[表情]好[表情]了";
    QTest::newRow("a shared beginning") << bubbles << "/:,@o/:,@-D/:,@P/::,@" << "[表情][表情][表情][表情]";
    QTest::newRow("letters after a code") << bubbles << "/:byebye /:badly" << "[表情]bye [表情]ly";
    QTest::newRow("a lead that is no code, then a code") << bubbles << "/:/:ok /:zz/::D" << "/:[表情] /:zz[表情]";
    QTest::newRow("cut off at the end") << bubbles << "稍等 /::" << "稍等 /::";
    QTest::newRow("the mark itself and a code") << bubbles << "[表情]/:ok" << "[表情][表情]";
    QTest::newRow("a slash and a colon apart") << bubbles << "/ :) :/ ok" << "/ :) :/ ok";
    QTest::newRow("shorter code listed first") << QStringList{"/:ab", "/:abc"} << "/:abc /:ab" << "[表情]c [表情]";
    QTest::newRow("longer code listed first") << QStringList{"/:abc", "/:ab"} << "/:abc /:ab" << "[表情] [表情]";
    QTest::newRow("a code holding a lead, listed first") << QStringList{"/:x/:a", "/:ab"} << "/:x/:ab" << "[表情]b";
    QTest::newRow("a code holding a lead, listed last") << QStringList{"/:ab", "/:x/:a"} << "/:x/:ab" << "/:x[表情]";
    QTest::newRow("a code without a lead goes while a lead is left")
        << QStringList{"hi", "/:ok"} << "hi /:ok hi" << "[表情] [表情] [表情]";
    QTest::newRow("a code without a lead stays once no lead is left")
        << QStringList{"/:ok", "hi"} << "hi /:ok hi" << "hi [表情] hi";
}

void tst_IMBubbleView::faceCodesNextToEachOther()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, content);
    QFETCH(QString, shown);
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    IMBubbleView bubble(nullptr);
    ZeChatMessage message;
    message.fromName = QStringLiteral("A");
    message.content = content;
    const QStringList texts = IMManager::bubbleTexts(message, codes.isEmpty() ? bubble.getFaceList() : codes);
    QCOMPARE(texts.value(2), shown);
}

void tst_IMBubbleView::labelsElideAndKeepTheirSize()
{
    QWidget host;
    host.resize(400, 200);
    bubbleDarkHost(host);
    auto *bubble = new IMBubbleView(&host);
    QCOMPARE(bubble->size(), QSize(200, 66));
    bubble->move(40, 60);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    bubble->setNameString(QStringLiteral("Alice"));
    QCOMPARE(bubble->nameLabel()->text(), QStringLiteral("Alice"));
    const QString longName = QStringLiteral("欧阳Maximilian Alexander-Wang");
    bubble->setNameString(longName);
    const QString shown = bubble->nameLabel()->text();
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(bubble->nameLabel()->fontMetrics().horizontalAdvance(shown) <= 100);

    const QString longContent = QStringLiteral("请不发言的同事关掉麦克风并保持会场安静，谢谢大家的配合与支持");
    bubble->setMessageString(longContent);
    const QString excerpt = bubble->contentLabel()->text();
    QVERIFY(excerpt.endsWith(QChar(0x2026)));
    QVERIFY(bubble->contentLabel()->fontMetrics().horizontalAdvance(excerpt) <= bubble->contentLabel()->width());
    // The whole message in its tooltip, and none once it fits.
    QCOMPARE(bubble->contentLabel()->toolTip(), longContent);
    bubble->setMessageString(QStringLiteral("谢谢"));
    QVERIFY(bubble->contentLabel()->toolTip().isEmpty());
    bubble->setMessageString(longContent);
    bubble->setTargetNameString(QStringLiteral("对所有人说："));
    QCOMPARE(bubble->targetLabel()->text(), QStringLiteral("对所有人说："));
    ZeWidgetShot::save(&host, QStringLiteral("IMBubbleView_long_texts"));

    bubble->setTargetNameString(QString());
    bubble->setMessageString(QString());
    QCOMPARE(bubble->contentLabel()->text(), QString());
    QCOMPARE(bubble->size(), QSize(200, 66));
}

void tst_IMBubbleView::theRowHoldsTheWholeToWhomText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("nameWhole"); // the row holds the sender's whole name beside the to-whom text
    QTest::newRow("to everyone") << "zh_CN"
                                 << R"({"fromName":"Alice Wang","content":"大家好"})" << true;
    QTest::newRow("English: to you") << "en_US" << R"({"fromName":"Alice Wang","content":"hi","chatType":1})"
                                     << true;
    QTest::newRow("English: to everyone") << "en_US" << R"({"fromName":"Alice Wang","content":"hi"})" << true;
    QTest::newRow("English: to everyone, long name")
        << "en_US"
        << R"({"fromName":"Maximilian Alexander-Wang","content":"Hello all"})" << false;
    QTest::newRow("English: withdrawal, long name")
        << "en_US" << R"({"fromName":"Maximilian Alexander-Wang","withdraw":1})" << false;
}

void tst_IMBubbleView::theRowHoldsTheWholeToWhomText()
{
    QFETCH(QString, language);
    QFETCH(QString, json);
    QFETCH(bool, nameWhole);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    QWidget host;
    host.resize(400, 200);
    bubbleDarkHost(host);
    auto *bubble = new IMBubbleView(&host);
    bubble->move(40, 60);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const ZeChatMessage message = IMManager::_parseChatMessage(json);
    const QStringList texts = IMManager::bubbleTexts(message, bubble->getFaceList());
    bubble->setNameString(texts.at(0));
    bubble->setTargetNameString(texts.at(1));
    bubble->setMessageString(texts.at(2));
    // The bubble keeps its size in every language, the to-whom text shows whole and nothing is
    // cut at its right edge; a name that leaves no room for it ends in an ellipsis, and the whole
    // line is the tooltip.
    QCOMPARE(bubble->size(), QSize(200, 66));
    QLabel *target = bubble->targetLabel();
    QCOMPARE(target->text(), texts.at(1));
    QVERIFY(target->geometry().right() < bubble->container()->width());
    for (QLabel *label : {bubble->nameLabel(), target, bubble->contentLabel()}) {
        const ZeTextFit::Measure measure = ZeTextFit::measure(label);
        QVERIFY2(!measure.cut(), qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
    }
    QLabel *name = bubble->nameLabel();
    QCOMPARE(name->text() == texts.at(0), nameWhole);
    QCOMPARE(name->toolTip(), nameWhole ? QString() : texts.at(0) + texts.at(1));
    QCOMPARE(bubble->toolTip(), name->toolTip());
    ZeWidgetShot::save(&host, QStringLiteral("IMBubbleView_row_%1").arg(QString::fromLatin1(QTest::currentDataTag())
                                                                            .replace(QLatin1Char(' '), QLatin1Char('_'))
                                                                            .remove(QLatin1Char(':'))
                                                                            .remove(QLatin1Char(','))));
}

void tst_IMBubbleView::anyButtonClicksAndTheArrowPointsDown_data()
{
    QTest::addColumn<QString>("hostSheet");
    QTest::newRow("host without a style sheet") << QString();
    // As the meeting window: a sheet of its own, which the bubble's labels then inherit from.
    QTest::newRow("host with a style sheet") << QStringLiteral("#titlebar { background: #1A1E29; }");
}

void tst_IMBubbleView::anyButtonClicksAndTheArrowPointsDown()
{
    QFETCH(QString, hostSheet);
    QWidget host;
    host.resize(300, 150);
    bubbleDarkHost(host);
    host.setStyleSheet(hostSheet);
    auto *bubble = new IMBubbleView(&host);
    bubble->move(20, 30);
    bubble->setNameString(QStringLiteral("Alice Wang"));
    bubble->setTargetNameString(QStringLiteral("对所有人说："));
    bubble->setMessageString(QStringLiteral("大家好 [表情] 今天的议程已经发到群里了"));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QSignalSpy clicked(bubble, &IMBubbleView::clicked);
    QTest::mouseClick(bubble, Qt::RightButton, Qt::NoModifier, QPoint(100, 20));
    QTest::mouseClick(bubble, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    QCOMPARE(clicked.size(), 2);

    // The arrow below the white body: its tip column is white, the corner beside it is not.
    const QImage picture = host.grab().toImage();
    const QPoint tip = bubble->mapTo(&host, QPoint(22, bubble->height() - 3));
    const QPoint beside = bubble->mapTo(&host, QPoint(5, bubble->height() - 3));
    QCOMPARE(QColor(picture.pixel(tip)).lightness(), 255);
    QVERIFY(QColor(picture.pixel(beside)).lightness() < 100);
    QCOMPARE(QColor(picture.pixel(bubble->mapTo(&host, QPoint(bubble->width() - 6, 6)))), QColor(Qt::white));
    QCOMPARE(bubble->nameLabel()->palette().color(QPalette::WindowText), QColor(56, 118, 255));
    ZeWidgetShot::save(&host, QStringLiteral("IMBubbleView-") + QLatin1String(QTest::currentDataTag()));
}

ZE_TEST_MAIN(tst_IMBubbleView)
#include "tst_IMBubbleView.moc"
