#include "CallRecordItem.h"
#include "TextRecorder.h"
#include "ZeCallRecord.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <vector>

namespace {

ZeCallRecord recordCallRecordItem(const QString &name, const QString &number, bool ownRoom = false)
{
    ZeCallRecord result;
    result.displayName = name;
    result.number = number;
    result.timeText = QStringLiteral("09:30");
    result.isOwnRoomEntry = ownRoom;
    return result;
}

} // namespace

// The recent-call rows: their size, the places of their buttons, the colours of a search hit and
// which mouse gestures ask to join or to pick the row.
class tst_CallRecordItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void rowsAreAsWideAsTheListAnd52High();
    void buttonRectangles_data();
    void buttonRectangles();
    void searchHitColours_data();
    void searchHitColours();
    void ownRoomRowHasNoTimeAndAnEnterButton();
    void gestures_data();
    void gestures();
    void clickThroughTheView();

private:
    void _paint(TextRecorder &recorder, const ZeCallRecord &row, bool hover);

    QStandardItemModel _model;
    std::unique_ptr<QTreeView> _view;
    CallRecordItem *_delegate = nullptr;
};

void tst_CallRecordItem::init()
{
    _model.clear();
    for (const ZeCallRecord &row : {recordCallRecordItem(QStringLiteral("Demo User's room"), QStringLiteral("6000001"), true),
                                    recordCallRecordItem(QStringLiteral("张三"), QStringLiteral("8000123")),
                                    recordCallRecordItem(QStringLiteral("Li Si"), QStringLiteral("13800000001"))}) {
        auto *item = new QStandardItem(row.displayName + row.number);
        item->setData(QVariant::fromValue(row), CallRecordItem::RecordRole);
        _model.appendRow(item);
    }
    _view = std::make_unique<QTreeView>();
    _view->setHeaderHidden(true);
    _view->setRootIsDecorated(false);
    _view->setModel(&_model);
    _delegate = new CallRecordItem(_view.get());
    _view->setItemDelegate(_delegate);
    _view->viewport()->setAttribute(Qt::WA_Hover);
    _view->resize(700, 300);
    _view->show();
    QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
}

void tst_CallRecordItem::_paint(TextRecorder &recorder, const ZeCallRecord &row, bool hover)
{
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(QVariant::fromValue(row), CallRecordItem::RecordRole);
    model.appendRow(item);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 700, 52);
    option.state = hover ? QStyle::State_MouseOver : QStyle::State_None;
    QPainter painter(&recorder);
    _delegate->paint(&painter, option, model.index(0, 0));
}

void tst_CallRecordItem::rowsAreAsWideAsTheListAnd52High()
{
    QStyleOptionViewItem option;
    option.widget = _view.get();
    QCOMPARE(_delegate->sizeHint(option, _model.index(0, 0)), QSize(_view->width(), 52));
    QCOMPARE(_view->visualRect(_model.index(1, 0)).height(), 52);
    _delegate->setScaleRatio(1.5);
    QCOMPARE(_delegate->sizeHint(option, _model.index(0, 0)).height(), 78);
}

void tst_CallRecordItem::buttonRectangles_data()
{
    QTest::addColumn<bool>("ownRoom");
    QTest::addColumn<QRect>("button");
    // A row at (0, 52) of 700 pixels: its right edge is x 699.
    QTest::newRow("call button") << false << QRect(519, 62, 80, 32);
    QTest::newRow("enter button") << true << QRect(599, 62, 80, 28);
}

void tst_CallRecordItem::buttonRectangles()
{
    QFETCH(bool, ownRoom);
    QFETCH(QRect, button);
    QCOMPARE(_delegate->buttonRect(QRect(0, 52, 700, 52), ownRoom), button);
}

void tst_CallRecordItem::searchHitColours_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QColor>>("colours");
    const QColor name(57, 57, 70, 204);
    const QColor light(57, 57, 70, 127);
    const QColor hit(0x38, 0x76, 0xFF);
    const QColor after(57, 57, 57, 204);
    QTest::newRow("no search: number lighter")
        << QString() << QStringList{"Li Si", "13800000001"} << QList<QColor>{name, light};
    QTest::newRow("hit in the middle of the number")
        << "000" << QStringList{"Li Si", "138", "000", "00001"} << QList<QColor>{name, name, hit, after};
    QTest::newRow("search missing from the number keeps it dark")
        << "Si" << QStringList{"Li ", "Si", "13800000001"} << QList<QColor>{name, hit, name};
    QTest::newRow("only the first hit") << "0" << QStringList{"138", "0", "0000001"} << QList<QColor>{name, hit, after};
}

void tst_CallRecordItem::searchHitColours()
{
    QFETCH(QString, search);
    QFETCH(QStringList, texts);
    QFETCH(QList<QColor>, colours);
    _delegate->searchText(search);
    TextRecorder recorder;
    _paint(recorder, recordCallRecordItem(QStringLiteral("Li Si"), QStringLiteral("13800000001")), false);
    for (int i = 0; i < texts.size(); ++i) {
        const TextRecorder::Piece *piece = recorder.find(texts.at(i));
        QVERIFY2(piece, qPrintable(texts.at(i)));
        QCOMPARE(piece->colour, colours.at(i));
    }
    // The pieces of a highlighted text follow each other from left to right.
    if (texts.size() == 4)
        QVERIFY(recorder.find(texts.at(1))->at.x() < recorder.find(texts.at(2))->at.x()
                && recorder.find(texts.at(2))->at.x() < recorder.find(texts.at(3))->at.x());
}

void tst_CallRecordItem::ownRoomRowHasNoTimeAndAnEnterButton()
{
    TextRecorder own;
    _paint(own, recordCallRecordItem(QStringLiteral("Demo User's room"), QStringLiteral("6000001"), true), true);
    QVERIFY(own.find(QStringLiteral("进入")));
    QVERIFY(!own.find(QStringLiteral("呼叫")));
    QVERIFY(!own.find(QStringLiteral("09:30")));

    TextRecorder other;
    _paint(other, recordCallRecordItem(QStringLiteral("Li Si"), QStringLiteral("13800000001")), true);
    QVERIFY(other.find(QStringLiteral("呼叫")));
    QCOMPARE(other.find(QStringLiteral("呼叫"))->colour, QColor(Qt::white));
    QVERIFY(other.find(QStringLiteral("09:30")));

    TextRecorder idle;
    _paint(idle, recordCallRecordItem(QStringLiteral("Li Si"), QStringLiteral("13800000001")), false);
    QVERIFY(!idle.find(QStringLiteral("呼叫")));
}

void tst_CallRecordItem::gestures_data()
{
    QTest::addColumn<bool>("ownRoom");
    QTest::addColumn<QString>("events"); // r: left release, R: right release, d: double-click
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("signals"); // c: callButtonClicked, i: itemClicked
    const QPoint callButton(540, 20);
    const QPoint enterButton(620, 20);
    const QPoint elsewhere(200, 20);
    QTest::newRow("left click on the call button") << false << "r" << callButton << "c";
    QTest::newRow("left click elsewhere") << false << "r" << elsewhere << "i";
    QTest::newRow("right click on the call button") << false << "R" << callButton << "i";
    QTest::newRow("own room: enter button") << true << "r" << enterButton << "c";
    QTest::newRow("own room: where the call button would be") << true << "r" << callButton << "i";
    QTest::newRow("double-click elsewhere joins once") << false << "rdr" << elsewhere << "ic";
    QTest::newRow("double-click on the button joins once") << false << "rdr" << callButton << "c";
    QTest::newRow("two separate clicks") << false << "rr" << callButton << "cc";
    QTest::newRow("double-click, then a click") << false << "rdrr" << elsewhere << "ici";
}

void tst_CallRecordItem::gestures()
{
    QFETCH(bool, ownRoom);
    QFETCH(QString, events);
    QFETCH(QPoint, at);
    QFETCH(QString, signals);
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(QVariant::fromValue(recordCallRecordItem(QStringLiteral("x"), QStringLiteral("1"), ownRoom)),
                  CallRecordItem::RecordRole);
    model.appendRow(item);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 700, 52);

    QString emitted;
    connect(_delegate, &CallRecordItem::callButtonClicked, this, [&emitted] { emitted += QLatin1Char('c'); });
    connect(_delegate, &CallRecordItem::itemClicked, this, [&emitted] { emitted += QLatin1Char('i'); });
    for (const QChar step : events) {
        const bool doubleClick = step == QLatin1Char('d');
        const Qt::MouseButton button = step == QLatin1Char('R') ? Qt::RightButton : Qt::LeftButton;
        QMouseEvent event(doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonRelease, at, button,
                          doubleClick ? button : Qt::NoButton, Qt::NoModifier);
        QVERIFY(_delegate->editorEvent(&event, &model, option, model.index(0, 0)));
    }
    QCOMPARE(emitted, signals);
    disconnect(_delegate, nullptr, this, nullptr);
}

void tst_CallRecordItem::clickThroughTheView()
{
    QSignalSpy joined(_delegate, &CallRecordItem::callButtonClicked);
    QSignalSpy picked(_delegate, &CallRecordItem::itemClicked);
    const QRect row = _view->visualRect(_model.index(2, 0));
    QTest::mouseClick(_view->viewport(), Qt::LeftButton, Qt::NoModifier, row.topLeft() + QPoint(200, 20));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).value<QModelIndex>().row(), 2);
    QTest::mouseClick(_view->viewport(), Qt::LeftButton, Qt::NoModifier, _delegate->buttonRect(row, false).center());
    QCOMPARE(joined.count(), 1);
    QCOMPARE(joined.at(0).at(0).value<QModelIndex>().row(), 2);

    _delegate->searchText(QStringLiteral("00"));
    QTest::mouseMove(_view->viewport(), row.center());
    _view->viewport()->update();
    ZeWidgetShot::save(_view.get(), QStringLiteral("CallRecordItem"));
}

ZE_TEST_MAIN(tst_CallRecordItem)
#include "tst_CallRecordItem.moc"
