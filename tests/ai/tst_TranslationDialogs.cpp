#include "BaseFramelessDialog.h"
#include "MeetingTestEngine.h"
#include "OrvaSdkAdaptor.h"
#include "TransLateAdapator.h"
#include "TranslateItemView.h"
#include "TranslatePassView.h"
#include "TranslationDialog.h"
#include "TranslatorDialog.h"
#include "ZeApplicationObserver.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace OrvaSDK;
using Translate::TransLateAdapator;
using Translate::TranlationSource;

namespace {

enum {
    DialogsSendTranslationLanguageConfig = 167,
    DialogsSetAudioCompressLimit = 173,
    DialogsOpenLanguageChannel = 195,
};

struct LanguageEntry
{
    int id;
    std::string chinese;
    std::string english;
};

// Sends the meeting's channels as the service's offer (type 1); `announced` is the count the
// message claims (0: the entries present). Entries past those present have no texts.
void offer(MeetingTestEngine &engine, const std::vector<LanguageEntry> &languages, int announced = 0,
           int first = -1, int second = -1, bool isTranslator = false)
{
    engine.inject([languages, announced, first, second, isTranslator](IOrvaSDKCallbacks *cb) {
        ZeTranlationSource message;
        message.type = 1;
        const int present = int(languages.size());
        message.languages.resize(std::max(present, announced));
        for (int i = 0; i < message.languages.size(); ++i) {
            const bool here = i < present;
            message.languages[i].languageId = here ? languages[size_t(i)].id : 0;
            message.languages[i].chineseName = here ? languages[size_t(i)].chinese.c_str() : nullptr;
            message.languages[i].englishName = here ? languages[size_t(i)].english.c_str() : nullptr;
        }
        message.listenerOriginalSound = true;
        message.interpreterFirstLanguageId = first;
        message.interpreterSecondLanguageId = second;
        message.isInterpreter = isTranslator;
        cb->onTranslatioWSMessageRecieved(message);
    });
    QTRY_VERIFY(TransLateAdapator::getInstance()->getTranslation().valid);
}

const std::vector<LanguageEntry> kWithUnknown = {
    {1, "中文", "Chinese"}, {2, "英语", "English"}, {12, "斯瓦希里语", "Swahili"}, {13, "克林贡语", "Klingon"}};
const std::vector<LanguageEntry> kBriefing = {{1, "中文", "Chinese"}, {2, "英语", "English"}, {3, "日语", "Japanese"}};

TranslateItemView *rowOf(const TranslationDialog &dialog, int languageId)
{
    for (TranslateItemView *row : dialog.languageRows()) {
        if (row->languageId() == languageId)
            return row;
    }
    return nullptr;
}

void choose(TranslateItemView *row)
{
    QVERIFY(row);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
}

QList<int> checkedIds(const TranslationDialog &dialog)
{
    QList<int> ids;
    for (TranslateItemView *row : dialog.languageRows()) {
        if (row->isChecked())
            ids << row->languageId();
    }
    return ids;
}

// Presses one side of the switch as the user does.
void press(TranslatePassView &view, QFrame *side)
{
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, side->geometry().center());
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, side->geometry().center());
}

} // namespace

// The listener's channel dialog with its rows and original-sound settings, the interpreter's
// confirmation and the interpreter's floating switch.
class tst_TranslationDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void rowsAreChosenById();
    void checkPicturesFollowTheState();
    void sliderSetsTheLimit();
    void confirmationSendsTheChoice();
    void refreshKeepsTheOpenedChannel();
    void countLargerThanTheEntries();
    void interpreterDialog();
    void switchSendsOnlyOnChange();
    void originalSoundRowsShowTheirTitles_data();
    void originalSoundRowsShowTheirTitles();

private:
    MeetingTestEngine _engine;
};

void tst_TranslationDialogs::initTestCase()
{
    QString error;
    QVERIFY2(_engine.start(&error), qPrintable(error));
    ZeCallStateInfo call;
    call.number = "8000051";
    call.meetingId = "m-8000051";
    TransLateAdapator::getInstance()->setCallStateInfo(call);
    // The service's answer is left out: the channel is opened by the confirmation itself.
    _engine.standin().setAnswer(DialogsSendTranslationLanguageConfig, 0, [](IOrvaSDKCallbacks *) {});
}

void tst_TranslationDialogs::init()
{
    TransLateAdapator::getInstance()->resetAdaptor();
    _engine.settle();
}

void tst_TranslationDialogs::rowsAreChosenById()
{
    offer(_engine, kWithUnknown);
    TranslationDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.languageRows().size(), 4);
    QStringList texts;
    for (TranslateItemView *row : dialog.languageRows())
        texts << row->text();
    QCOMPARE(texts, (QStringList{"中文", "英语", "斯瓦希里语", "克林贡语"}));
    // No channel yet: the no-channel row is chosen and the original sound cannot be set.
    QVERIFY(dialog.closeTranslateRow()->isChecked());
    QVERIFY(dialog.closeOriginalRow()->isDisabled());
    QVERIFY(!dialog.slider()->isVisible());
    // Languages outside the flag table have no flag.
    QVERIFY(!rowOf(dialog, 12)->flagLabel()->isVisible());
    QVERIFY(rowOf(dialog, 2)->flagLabel()->isVisible());

    // Two languages without a flag of their own stay apart: only the chosen one is checked.
    choose(rowOf(dialog, 12));
    QCOMPARE(checkedIds(dialog), QList<int>{12});
    QCOMPARE(dialog.chosenLanguageId(), 12);
    QVERIFY(!dialog.closeTranslateRow()->isChecked());
    QVERIFY(!dialog.closeOriginalRow()->isDisabled());
    QVERIFY(dialog.slider()->isVisible());
    ZeWidgetShot::save(&dialog, QStringLiteral("TranslationDialog-swahili"));
    choose(rowOf(dialog, 13));
    QCOMPARE(checkedIds(dialog), QList<int>{13});

    // The rows scroll: every channel is reachable in the area.
    QScrollArea *area = dialog.languageArea();
    area->ensureWidgetVisible(rowOf(dialog, 13));
    QVERIFY(rowOf(dialog, 13)->visibleRegion().boundingRect().height() > 0);

    // The no-channel row clears every language and the original-sound choice.
    choose(dialog.closeOriginalRow());
    QVERIFY(dialog.chosenCloseOriginal());
    choose(dialog.closeTranslateRow());
    QVERIFY(checkedIds(dialog).isEmpty());
    QCOMPARE(dialog.chosenLanguageId(), -1);
    QVERIFY(!dialog.chosenCloseOriginal());
    QVERIFY(dialog.openOriginalRow()->isChecked());
    QVERIFY(dialog.closeOriginalRow()->isDisabled());
    QVERIFY(!dialog.slider()->isVisible());
}

void tst_TranslationDialogs::checkPicturesFollowTheState()
{
    offer(_engine, kBriefing);
    TranslationDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Unchecked, checked, and checked but disabled (the original sound without a channel).
    const QString unchecked = rowOf(dialog, 1)->checkPicture();
    const QString disabled = dialog.openOriginalRow()->checkPicture();
    choose(rowOf(dialog, 1));
    const QString checked = rowOf(dialog, 1)->checkPicture();
    QCOMPARE(dialog.openOriginalRow()->checkPicture(), checked);
    QCOMPARE((QSet<QString>{unchecked, checked, disabled}).size(), 3);
    for (const QString &picture : {unchecked, checked, disabled})
        QVERIFY2(QFile::exists(picture), qPrintable(picture));
    // A checked row cannot be unchecked by a click.
    choose(rowOf(dialog, 1));
    QCOMPARE(checkedIds(dialog), QList<int>{1});
}

void tst_TranslationDialogs::sliderSetsTheLimit()
{
    offer(_engine, kBriefing);
    TranslationDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    choose(rowOf(dialog, 2));
    QVERIFY(dialog.slider()->isVisible());
    dialog.slider()->setValue(30);
    QCOMPARE(TransLateAdapator::getInstance()->getlimit(), 0.3f);
    QCOMPARE(_engine.last(DialogsSetAudioCompressLimit).value("limit").toDouble(), double(0.3f));
    // A new dialog starts where the slider was left.
    TranslationDialog again(nullptr);
    QCOMPARE(again.slider()->value(), 30);

    // Closing the original sound hides the slider; confirming so puts the limit back to the middle.
    choose(dialog.closeOriginalRow());
    QVERIFY(!dialog.slider()->isVisible());
    dialog.sureButton()->click();
    QCOMPARE(TransLateAdapator::getInstance()->getlimit(), 0.5f);
    QCOMPARE(_engine.last(DialogsSetAudioCompressLimit).value("limit").toDouble(), 0.5);
}

void tst_TranslationDialogs::confirmationSendsTheChoice()
{
    offer(_engine, kBriefing);
    TranslationDialog dialog(nullptr);
    QSignalSpy closed(&dialog, &TranslationDialog::sigTranslateDialogClose);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    choose(rowOf(dialog, 3));
    choose(dialog.closeOriginalRow());
    const int opened = _engine.count(DialogsOpenLanguageChannel);
    dialog.sureButton()->click();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(_engine.last(DialogsSendTranslationLanguageConfig).value("text4").toString(),
             QStringLiteral(R"({"confNo":"8000051","languageId":3,"meetingId":"m-8000051","originalEnable":false})"));
    QCOMPARE(_engine.count(DialogsOpenLanguageChannel), opened + 1);
    QCOMPARE(_engine.last(DialogsOpenLanguageChannel).value("languageId").toInt(), 3);
    QCOMPARE(_engine.last(DialogsOpenLanguageChannel).value("flag2").toBool(), true);
}

void tst_TranslationDialogs::refreshKeepsTheOpenedChannel()
{
    offer(_engine, kBriefing);
    TransLateAdapator::getInstance()->confirmTranslateSetting(3, false, true);
    TranslationDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(checkedIds(dialog), QList<int>{3});
    QVERIFY(dialog.openOriginalRow()->isChecked());
    QVERIFY(dialog.slider()->isVisible());

    // A new offer with one more language rebuilds the rows around the opened channel.
    offer(_engine, {{1, "中文", "Chinese"}, {2, "英语", "English"}, {3, "日语", "Japanese"}, {4, "法语", "French"}});
    dialog.refreshTranslationDialog();
    QCOMPARE(dialog.languageRows().size(), 4);
    QCOMPARE(checkedIds(dialog), QList<int>{3});
    QVERIFY(!dialog.closeTranslateRow()->isChecked());

    // Once the channel is closed, a refresh shows no channel.
    TransLateAdapator::getInstance()->reset();
    dialog.refreshTranslationDialog();
    QVERIFY(checkedIds(dialog).isEmpty());
    QVERIFY(dialog.closeTranslateRow()->isChecked());
    QVERIFY(!dialog.slider()->isVisible());
}

void tst_TranslationDialogs::countLargerThanTheEntries()
{
    offer(_engine, kBriefing, 50);
    TranslationDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.languageRows().size(), 3);
}

void tst_TranslationDialogs::interpreterDialog()
{
    offer(_engine, kBriefing, 0, 1, 2, true);
    TranslatorDialog dialog(nullptr);
    QSignalSpy sure(&dialog, &TranslatorDialog::sigSureTranslate);
    dialog.setData(TransLateAdapator::getInstance()->getTranslation());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.testFramelessAttribute(ZEFL::Moveable));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(dialog.originalLabel()->text(), QStringLiteral("中文"));
    QCOMPARE(dialog.translateLabel()->text(), QStringLiteral("英语"));
    QVERIFY(!dialog.originalImage()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!dialog.translateImage()->pixmap(Qt::ReturnByValue).isNull());
    ZeWidgetShot::save(&dialog, QStringLiteral("TranslatorDialog"));
    // The frameless kit grows a window by its border or shadow, as it grows this reference.
    BaseFramelessDialog reference(nullptr);
    reference.setFixedSize(100, 100);
    reference.setTitleBar(new QWidget(&reference));
    QCOMPARE(dialog.size(), QSize(438, 228) + (reference.size() - QSize(100, 100)));
    dialog.sureButton()->click();
    QCOMPARE(sure.count(), 1);
    const TranlationSource confirmed = sure.at(0).at(0).value<TranlationSource>();
    QCOMPARE(confirmed.originalLanguageId, 1);
    QCOMPARE(confirmed.translateLanguageId, 2);

    // In English the names are the English ones.
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    dialog.setData(confirmed);
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    QCOMPARE(dialog.originalLabel()->text(), QStringLiteral("Chinese"));
    QCOMPARE(dialog.translateLabel()->text(), QStringLiteral("English"));
}

void tst_TranslationDialogs::switchSendsOnlyOnChange()
{
    offer(_engine, kBriefing, 0, 1, 2, true);
    QWidget window;
    window.resize(400, 200);
    auto *view = new TranslatePassView(&window);
    QSignalSpy changed(view, &TranslatePassView::sigToLanguageIdChanged);
    view->setData(TransLateAdapator::getInstance()->getTranslation());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view->move(100, 80);
    QCOMPARE(view->size(), QSize(194, 36));
    QCOMPARE(view->leftLabel()->text(), QStringLiteral("中文"));
    QCOMPARE(view->rightLabel()->text(), QStringLiteral("英语"));
    // The second language is spoken first.
    QCOMPARE(view->currentLanguageId(), 2);
    const QString rightPicture = view->switchPicture();
    ZeWidgetShot::save(view, QStringLiteral("TranslatePassView-right"));

    // The side already spoken into asks nothing; the other side switches once per press.
    press(*view, view->rightFrame());
    QCOMPARE(changed.count(), 0);
    press(*view, view->leftFrame());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QCOMPARE(view->currentLanguageId(), 1);
    QVERIFY(view->switchPicture() != rightPicture);
    QVERIFY2(QFile::exists(view->switchPicture()), qPrintable(view->switchPicture()));
    QVERIFY2(QFile::exists(rightPicture), qPrintable(rightPicture));
    ZeWidgetShot::save(view, QStringLiteral("TranslatePassView-left"));
    press(*view, view->leftFrame());
    QCOMPARE(changed.count(), 1);
    press(*view, view->rightFrame());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), 2);
    QCOMPARE(view->switchPicture(), rightPicture);
    // A press does not drag the switch.
    QCOMPARE(view->pos(), QPoint(100, 80));
}

void tst_TranslationDialogs::originalSoundRowsShowTheirTitles_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
    // "Turn on original sound" is wider than the form's row.
    QTest::newRow("English") << QStringLiteral("en_US");
}

void tst_TranslationDialogs::originalSoundRowsShowTheirTitles()
{
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    offer(_engine, kWithUnknown);
    TranslationDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const TranslateItemView *row : {dialog.closeOriginalRow(), dialog.openOriginalRow()}) {
        const auto *label = row->findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    }
    ZeWidgetShot::save(&dialog, QStringLiteral("TranslationDialog_") + language);
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

ZE_TEST_MAIN(tst_TranslationDialogs)
#include "tst_TranslationDialogs.moc"
