#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "ImageButton.h"
#include "MuItemDelegate.h"
#include "OrvaSdkAdaptor.h"
#include "RecentMeetingInfo.h"
#include "ShareScreenPage.h"
#include "TextRecorder.h"
#include "ZeCallRecord.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace {

ZeCallRecord recordShareScreenPage(const QString &name, const QString &number)
{
    ZeCallRecord result;
    result.displayName = name;
    result.number = number;
    return result;
}

QStringList rows(QListView *list)
{
    QStringList numbers;
    if (!list || !list->model())
        return numbers;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        numbers << list->model()->index(row, 0).data(Qt::UserRole + 1).value<RecentMeetingInfo>().number;
    return numbers;
}

} // namespace

// The share-screen page inside the home window, against the stand-in engine with the demo account
// signed in: starts, refusals, the drop-down of recent numbers and page changes.
class tst_ShareScreenPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startThenRefusal_data();
    void startThenRefusal();
    void manyStartsOneError();
    void connectedCallEndsTheListening();
    void emptyFieldOnlyToasts();
    void typingFiltersTheRecentNumbers();
    void arrowListsTheOwnRoomFirstOnce();
    void pickingARowFillsTheField();
    void pageChangesOtherThanThisPageClear_data();
    void pageChangesOtherThanThisPageClear();
    void rowsColourTheSearchHit_data();
    void rowsColourTheSearchHit();

private:
    QListView *_list() const { return _page->findChild<QListView *>(QStringLiteral("recentListView")); }
    void _feedHistory();

    HomeTestSession _session;
    std::unique_ptr<HomeWidget> _home;
    ShareScreenPage *_page = nullptr;
    QLineEdit *_field = nullptr;
};

void tst_ShareScreenPage::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_ShareScreenPage::init()
{
    _home = std::make_unique<HomeWidget>(nullptr);
    // The home window's pages ask for the call history as they are made; its answer must not
    // replace a history a test feeds later.
    _session.settle();
    _page = new ShareScreenPage(_home.get());
    _page->setWindowFlags(Qt::Window);
    _page->resize(633, 570);
    _page->show();
    QVERIFY(QTest::qWaitForWindowExposed(_page));
    _field = _page->findChild<QLineEdit *>(QStringLiteral("number_lineEdit"));
    QVERIFY(_field);
}

void tst_ShareScreenPage::cleanup()
{
    _home.reset();
    _page = nullptr;
}

void tst_ShareScreenPage::_feedHistory()
{
    QMetaObject::invokeMethod(
        _page, "onCallHistoryCallback",
        Q_ARG(QList<ZeCallRecord>,
              (QList<ZeCallRecord>{recordShareScreenPage(QStringLiteral("Demo User's room"), QStringLiteral("6000001")),
                                   recordShareScreenPage(QStringLiteral("张三8号"), QStringLiteral("123")),
                                   recordShareScreenPage(QStringLiteral("Li Si"), QStringLiteral("8000001")),
                                   recordShareScreenPage(QStringLiteral("Wang"), QStringLiteral("5555"))})));
}

void tst_ShareScreenPage::startThenRefusal_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("abandoned");
    QTest::newRow("mobile number") << 1008 << true;
    QTest::newRow("special-service number") << 1009 << true;
    QTest::newRow("other error") << 1010 << false;
}

void tst_ShareScreenPage::startThenRefusal()
{
    QFETCH(int, error);
    QFETCH(bool, abandoned);
    QSignalSpy starts(_page, &ShareScreenPage::sigMeetingStart);
    QTest::keyClicks(_field, QStringLiteral("12345"));
    QTest::mouseClick(_page->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.at(0).at(0).toString(), QStringLiteral("12345"));
    QCOMPARE(starts.at(0).at(1).value<MeetingStartType>(), MeetingStartType_Start);
    QVERIFY(_field->text().isEmpty());
    QTRY_VERIFY(!_list());

    Q_EMIT OrvaSdkAdaptor::getInstance()->sigCallError(error);
    QCOMPARE(starts.count(), abandoned ? 2 : 1);
    if (abandoned) {
        QVERIFY(starts.at(1).at(0).toString().isEmpty());
        QCOMPARE(starts.at(1).at(1).value<MeetingStartType>(), MeetingStartType_StartFailed);
        ZeWidgetShot::saveFromScreen(_page, QStringLiteral("ShareScreenPage-refused-%1").arg(error));
    }
    // Listening ended at the first error: a second one is not this page's.
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigCallError(1008);
    QCOMPARE(starts.count(), abandoned ? 2 : 1);
}

void tst_ShareScreenPage::manyStartsOneError()
{
    QSignalSpy starts(_page, &ShareScreenPage::sigMeetingStart);
    for (const char *number : {"111", "222", "333"}) {
        _field->setText(QLatin1String(number));
        QTest::keyClick(_field, Qt::Key_Return);
    }
    QCOMPARE(starts.count(), 3);
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigCallError(1008);
    QCOMPARE(starts.count(), 4);
    QCOMPARE(starts.last().at(1).value<MeetingStartType>(), MeetingStartType_StartFailed);
}

void tst_ShareScreenPage::connectedCallEndsTheListening()
{
    QSignalSpy starts(_page, &ShareScreenPage::sigMeetingStart);
    _field->setText(QStringLiteral("8000001"));
    QTest::keyClick(_field, Qt::Key_Return);
    OrvaSDK::ZeCallStateInfo connecting;
    connecting.callState = OrvaSDK::ZeCallState_Connecting;
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigConfStateChanged(connecting);
    OrvaSDK::ZeCallStateInfo connected;
    connected.callState = OrvaSDK::ZeCallState_Connected;
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigConfStateChanged(connected);
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigCallError(1008);
    QCOMPARE(starts.count(), 1);

    // Connecting alone keeps listening.
    QTest::keyClicks(_field, QStringLiteral("13800000001"));
    QTest::keyClick(_field, Qt::Key_Return);
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigConfStateChanged(connecting);
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigCallError(1008);
    QCOMPARE(starts.count(), 3);
}

void tst_ShareScreenPage::emptyFieldOnlyToasts()
{
    QSignalSpy starts(_page, &ShareScreenPage::sigMeetingStart);
    QTest::mouseClick(_page->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
    QCOMPARE(starts.count(), 0);
    // No start, no listening: an error now is someone else's.
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigCallError(1008);
    QCOMPARE(starts.count(), 0);
    ZeWidgetShot::save(_page, QStringLiteral("ShareScreenPage"));
}

void tst_ShareScreenPage::typingFiltersTheRecentNumbers()
{
    _feedHistory();
    QTest::keyClicks(_field, QStringLiteral("8"));
    QTRY_VERIFY(_list());
    QCOMPARE(rows(_list()), (QStringList{"123", "8000001"})); // the name "张三8号" matches too
    const QRect frame(_page->findChild<QWidget *>(QStringLiteral("frame"))->mapTo(_page, QPoint(0, 0)),
                      _page->findChild<QWidget *>(QStringLiteral("frame"))->size());
    QCOMPARE(_list()->geometry(), QRect(frame.left(), frame.bottom() + 5, frame.width(), 150));
    ZeWidgetShot::save(_page, QStringLiteral("ShareScreenPage-dropdown"));
    QTest::keyClicks(_field, QStringLiteral("x"));
    QTRY_VERIFY(!_list());

    // An empty history keeps the numbers that were there.
    QMetaObject::invokeMethod(_page, "onCallHistoryCallback", Q_ARG(QList<ZeCallRecord>, QList<ZeCallRecord>()));
    _field->setText(QStringLiteral("555"));
    QTRY_VERIFY(_list());
    QCOMPARE(rows(_list()), QStringList{"5555"});
}

void tst_ShareScreenPage::arrowListsTheOwnRoomFirstOnce()
{
    const QString own = OrvaSdkAdaptor::getInstance()->userInfoCopy().meetingRoomNumber;
    QVERIFY(!own.isEmpty());
    auto *arrow = _page->findChild<ImageButton *>(QStringLiteral("arrow_buttton"));
    QTest::mouseClick(arrow, Qt::LeftButton);
    QTRY_VERIFY(_list());
    QCOMPARE(rows(_list()).value(0), own);
    QTest::mouseClick(arrow, Qt::LeftButton);
    QTRY_VERIFY(!_list());

    QMetaObject::invokeMethod(
        _page, "onCallHistoryCallback",
        Q_ARG(QList<ZeCallRecord>, (QList<ZeCallRecord>{recordShareScreenPage(QStringLiteral("a"), QStringLiteral("8000001")),
                                                        recordShareScreenPage(QStringLiteral("room"), own),
                                                        recordShareScreenPage(QStringLiteral("b"), QStringLiteral("8000002"))})));
    QTest::mouseClick(arrow, Qt::LeftButton);
    QTRY_VERIFY(_list());
    QCOMPARE(rows(_list()), (QStringList{own, "8000001", "8000002"}));
    QVERIFY(_field->text().isEmpty());
}

void tst_ShareScreenPage::pickingARowFillsTheField()
{
    _feedHistory();
    QTest::keyClicks(_field, QStringLiteral("800"));
    QTRY_VERIFY(_list());
    QListView *list = _list();
    const QRect row = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QCOMPARE(_field->text(), QStringLiteral("8000001"));
    QTRY_VERIFY(!_list());
    QCOMPARE(_page->focusWidget(), _field); // the window itself may not be active under Xvfb
}

void tst_ShareScreenPage::pageChangesOtherThanThisPageClear_data()
{
    QTest::addColumn<int>("outIndex");
    QTest::addColumn<int>("confIndex");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("this page") << 0 << 1 << false;
    QTest::newRow("join page") << 0 << 0 << true;
    QTest::newRow("meeting list only") << 0 << -1 << true;
    QTest::newRow("settings") << 3 << -1 << true;
    QTest::newRow("this page's index in another stack") << 1 << 1 << true;
}

void tst_ShareScreenPage::pageChangesOtherThanThisPageClear()
{
    QFETCH(int, outIndex);
    QFETCH(int, confIndex);
    QFETCH(bool, cleared);
    _feedHistory();
    QTest::keyClicks(_field, QStringLiteral("8"));
    QTRY_VERIFY(_list());
    Q_EMIT _home->sigStackCurrentIndexChanged(outIndex, confIndex);
    QCOMPARE(_field->text().isEmpty(), cleared);
    if (cleared)
        QTRY_VERIFY(!_list());
    else
        QVERIFY(_list());
}

void tst_ShareScreenPage::rowsColourTheSearchHit_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QColor>>("colours");
    const QColor name(57, 57, 57, 204);
    const QColor number(57, 57, 57, 127);
    const QColor hit(0x38, 0x76, 0xFF);
    QTest::newRow("no search") << QString() << "Li Si" << QStringList{"Li Si", "8000001"}
                               << QList<QColor>{name, number};
    QTest::newRow("8 in both columns") << "8"
                                       << "张三8号" << QStringList{"张三", "8", "号", "000001"}
                                       << QList<QColor>{name, hit, name, number};
    QTest::newRow("hit only in the cut-off part of a long name")
        << "ZZ" << QString(QStringLiteral("A").repeated(120) + QStringLiteral("ZZ")) << QStringList{"8000001"}
        << QList<QColor>{number};
}

void tst_ShareScreenPage::rowsColourTheSearchHit()
{
    QFETCH(QString, search);
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    QFETCH(QList<QColor>, colours);
    _field->blockSignals(true);
    _field->setText(search);
    _field->blockSignals(false);
    QMetaObject::invokeMethod(_page, "textChanged", Q_ARG(QString, search));
    ShareScreenA::MuItemDelegate delegate(_page);
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(QVariant::fromValue(RecentMeetingInfo{QStringLiteral("8000001"), name}), Qt::UserRole + 1);
    model.appendRow(item);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 360, 34);
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(360, 34));
    TextRecorder recorder;
    {
        QPainter painter(&recorder);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    for (int i = 0; i < texts.size(); ++i) {
        const TextRecorder::Piece *piece = recorder.find(texts.at(i));
        QVERIFY2(piece, qPrintable(texts.at(i)));
        QCOMPARE(piece->colour, colours.at(i));
    }
    for (const TextRecorder::Piece &piece : recorder.pieces)
        if (piece.text == QLatin1String("ZZ"))
            QFAIL("a hit in the cut-off part of the name was drawn");
    if (name.size() > 100) {
        // The long name is cut with an ellipsis before the number column.
        bool elided = false;
        for (const TextRecorder::Piece &piece : recorder.pieces)
            elided = elided || piece.text.endsWith(QChar(0x2026));
        QVERIFY(elided);
    }
}

ZE_TEST_MAIN(tst_ShareScreenPage)
#include "tst_ShareScreenPage.moc"
