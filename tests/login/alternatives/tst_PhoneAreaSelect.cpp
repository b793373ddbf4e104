#include "PhoneAreaItem.h"
#include "PhoneAreaSelect.h"
#include "ZeCutTextWatch.h"
#include "ZeApplicationObserver.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

QJsonArray phoneAreaTableRows()
{
    QFile file(QStringLiteral(":/raw/countries.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).array();
}

PhoneAreaItem phoneAreaRow(const PhoneAreaSelect &picker, int row)
{
    auto *view = picker.findChild<QListView *>(QStringLiteral("listView"));
    return view->model()->index(row, 0).data(Qt::UserRole + 1).value<PhoneAreaItem>();
}

// A picker of `mode` shown in `owner`, as its owners show it under a field.
PhoneAreaSelect *shownPicker(QWidget &owner, int mode)
{
    owner.resize(300, 280);
    auto *picker = new PhoneAreaSelect(mode, &owner);
    picker->move(10, 10);
    owner.show();
    picker->show();
    return picker;
}

} // namespace

// The country-code table in the resource tree and the picker that lists it.
class tst_PhoneAreaSelect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapeClosesTheList();
    void cleanup();
    void tableHoldsEveryRowWithItsMembers();
    void englishNamesAreSpelledAsEnglishWritesThem_data();
    void englishNamesAreSpelledAsEnglishWritesThem();
    void rowsAreSortedAndNamedInTheLanguage_data();
    void rowsAreSortedAndNamedInTheLanguage();
    void matchCountryCode_data();
    void matchCountryCode();
    void nameToCodeMap();
    void unreadableTableGivesAnEmptyList_data();
    void unreadableTableGivesAnEmptyList();
    void rowsArePaintedPerMode();
    void everyNameShowsWhole_data();
    void everyNameShowsWhole();
    void clickOnRowCallsOnceAndHides();
    void outsidePressClosesAndIsSwallowed();
};

void tst_PhoneAreaSelect::cleanup()
{
    PhoneAreaSelect::setTablePath(QStringLiteral(":/raw/countries.json"));
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

void tst_PhoneAreaSelect::tableHoldsEveryRowWithItsMembers()
{
    const QJsonArray rows = phoneAreaTableRows();
    QCOMPARE(rows.size(), 227);
    const QStringList members = {"csName", "pinyin", "ctName", "id", "code", "enName", "pinyins", "initial"};
    QSet<int> ids;
    QSet<QString> keys;
    const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{0,3}$"));
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        QCOMPARE(row.keys().size(), members.size());
        for (const QString &member : members)
            QVERIFY2(row.value(member).isString() && !row.value(member).toString().isEmpty(), qPrintable(member));
        QVERIFY2(digits.match(row.value("code").toString()).hasMatch(), qPrintable(row.value("code").toString()));
        QCOMPARE(row.value("pinyins").toString().remove(QLatin1Char(' ')), row.value("pinyin").toString());
        ids.insert(row.value("id").toString().toInt());
        keys.insert(row.value("pinyin").toString());
    }
    QCOMPARE(ids.size(), 227);
    QVERIFY(!ids.contains(59) && !ids.contains(195) && ids.contains(1) && ids.contains(229));
    QCOMPARE(keys.size(), 227);
    QCOMPARE(rows.first().toObject().value("enName").toString(), QStringLiteral("Afghanistan"));
    QCOMPARE(rows.last().toObject().value("enName").toString(), QStringLiteral("Zimbabwe"));
}

// The English names are written in English letters and punctuation (no full-width comma, no blank
// before a comma), and the names that were misspelt read as their countries are called. The rows
// keep their order: codes are matched in it.
void tst_PhoneAreaSelect::englishNamesAreSpelledAsEnglishWritesThem_data()
{
    QTest::addColumn<QString>("pinyin");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("Ethiopia") << "aisaiebiya" << "251" << "Ethiopia";
    QTest::newRow("Papua New Guinea") << "babuyaxinjineiya" << "675" << "Papua New Guinea";
    QTest::newRow("Bulgaria") << "baojialiya" << "359" << "Bulgaria";
    QTest::newRow("Hong Kong") << "zhongguoxianggang" << "852" << "Hong Kong, China";
}

void tst_PhoneAreaSelect::englishNamesAreSpelledAsEnglishWritesThem()
{
    QFETCH(QString, pinyin);
    QFETCH(QString, code);
    QFETCH(QString, name);
    const QJsonArray rows = phoneAreaTableRows();
    const QRegularExpression english(QStringLiteral("^[A-Z][A-Za-z.'()-]*(,? [A-Za-z.'()-]+)*$"));
    int previousId = 0;
    bool found = false;
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        const QString enName = row.value("enName").toString();
        QVERIFY2(english.match(enName).hasMatch(), qPrintable(enName));
        const int id = row.value("id").toString().toInt();
        QVERIFY2(id > previousId, qPrintable(enName));
        previousId = id;
        if (row.value("pinyin").toString() == pinyin) {
            found = true;
            QCOMPARE(row.value("code").toString(), code);
            QCOMPARE(enName, name);
        }
    }
    QVERIFY(found);
}

void tst_PhoneAreaSelect::rowsAreSortedAndNamedInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("china");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("simplified") << "zh_CN" << "中国" << "阿尔巴尼亚" << "中国香港";
    QTest::newRow("English") << "en_US" << "China" << "Albania" << "Hong Kong, China";
    QTest::newRow("traditional") << "zh_TW" << "中國" << "阿爾巴尼亞" << "中國香港";
}

void tst_PhoneAreaSelect::rowsAreSortedAndNamedInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, china);
    QFETCH(QString, first);
    QFETCH(QString, last);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    PhoneAreaSelect picker(0, nullptr);
    QCOMPARE(picker.rowCount(), 227);
    QCOMPARE(phoneAreaRow(picker, 0).name, first);
    QCOMPARE(phoneAreaRow(picker, 226).name, last);
    int chinaRow = -1;
    for (int row = 0; row < picker.rowCount(); ++row) {
        if (phoneAreaRow(picker, row).name == china)
            chinaRow = row;
    }
    QVERIFY(chinaRow >= 0);
    QCOMPARE(phoneAreaRow(picker, chinaRow).code, 86);
}

void tst_PhoneAreaSelect::matchCountryCode_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("code");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("1") << "1" << "1";
    QTest::newRow("Anguilla sorts before Canada") << "12645550100" << "1264";
    QTest::newRow("Canada sorts before Jamaica") << "18765550100" << "1";
    QTest::newRow("China") << "8613800000000" << "86";
    QTest::newRow("United Kingdom") << "447700900123" << "44";
    QTest::newRow("Russia and Kazakhstan share 7") << "79001234567" << "7";
    QTest::newRow("a plus sign is no digit") << "+8613800000000" << "";
}

void tst_PhoneAreaSelect::matchCountryCode()
{
    QFETCH(QString, digits);
    QFETCH(QString, code);
    PhoneAreaSelect picker(1, nullptr);
    QCOMPARE(picker.matchCountryCode(digits), code);
}

void tst_PhoneAreaSelect::nameToCodeMap()
{
    PhoneAreaSelect picker(0, nullptr);
    QMap<QString, int> map{{QStringLiteral("stale"), 1}};
    picker.loadJsonInfoIntoMap(map);
    QCOMPARE(map.size(), 227);
    QCOMPARE(map.value(QStringLiteral("中国")), 86);
    QCOMPARE(map.value(QStringLiteral("安圭拉岛")), 1264);
    QVERIFY(!map.contains(QStringLiteral("stale")));
}

void tst_PhoneAreaSelect::unreadableTableGivesAnEmptyList_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("an object, not an array") << QByteArray(R"({"csName":"中国","code":"86"})");
    QTest::newRow("damaged") << QByteArray(R"([{"csName":"中国","code":"86")");
}

void tst_PhoneAreaSelect::unreadableTableGivesAnEmptyList()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("countries.json"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    PhoneAreaSelect::setTablePath(path);
    PhoneAreaSelect picker(0, nullptr);
    QCOMPARE(picker.rowCount(), 0);
    QVERIFY(picker.matchCountryCode(QStringLiteral("8613800000000")).isEmpty());
    QMap<QString, int> map{{QStringLiteral("stale"), 1}};
    picker.loadJsonInfoIntoMap(map);
    QVERIFY(map.isEmpty());
}

void tst_PhoneAreaSelect::rowsArePaintedPerMode()
{
    for (int mode : {0, 1}) {
        QWidget owner;
        PhoneAreaSelect *picker = shownPicker(owner, mode);
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        auto *view = picker->findChild<QListView *>(QStringLiteral("listView"));
        view->setCurrentIndex(view->model()->index(1, 0));
        QCOMPARE(view->sizeHintForRow(0), 25);
        QVERIFY(!ZeWidgetShot::save(&owner, QStringLiteral("PhoneAreaSelect-mode%1").arg(mode)).isEmpty());
    }
}

void tst_PhoneAreaSelect::everyNameShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("mode");
    for (const char *language : {"en_US", "zh_CN"}) {
        for (int mode : {0, 1})
            QTest::addRow("%s, mode %d", language, mode) << QString::fromLatin1(language) << mode;
    }
}

void tst_PhoneAreaSelect::everyNameShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(int, mode);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto restore =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    QWidget owner;
    PhoneAreaSelect *picker = shownPicker(owner, mode);
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto *view = picker->findChild<QListView *>(QStringLiteral("listView"));
    // Page by page through the whole list, "United Arab Emirates" and "Papua New Guinea" included.
    const int rows = view->model()->rowCount();
    QVERIFY(rows > 200);
    QStringList faults;
    for (int row = 0; row < rows; row += 4) {
        view->scrollTo(view->model()->index(row, 0), QAbstractItemView::PositionAtTop);
        faults << ZeCutTextWatch::faultsIn(picker);
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    view->scrollTo(view->model()->index(rows - 1, 0));
    QVERIFY(
        !ZeWidgetShot::save(&owner, QStringLiteral("PhoneAreaSelect-%1-mode%2-end").arg(language).arg(mode)).isEmpty());
}

void tst_PhoneAreaSelect::clickOnRowCallsOnceAndHides()
{
    QWidget owner;
    owner.resize(300, 280);
    auto *picker = new PhoneAreaSelect(0, &owner);
    int calls = 0;
    int chosen = 0;
    picker->selectCallback = [&](int code, const QString &) {
        ++calls;
        chosen = code;
    };
    owner.show();
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto *view = picker->findChild<QListView *>(QStringLiteral("listView"));
    int anguilla = -1;
    for (int row = 0; row < picker->rowCount(); ++row) {
        if (phoneAreaRow(*picker, row).code == 1264)
            anguilla = row;
    }
    QVERIFY(anguilla >= 0);
    view->scrollTo(view->model()->index(anguilla, 0));
    const QRect rect = view->visualRect(view->model()->index(anguilla, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(calls, 1);
    QCOMPARE(chosen, 1264);
    QVERIFY(!picker->isVisible());
}

void tst_PhoneAreaSelect::outsidePressClosesAndIsSwallowed()
{
    QWidget owner;
    owner.resize(400, 400);
    auto *button = new QPushButton(QStringLiteral("elsewhere"), &owner);
    button->setGeometry(10, 350, 100, 30);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto *picker = new PhoneAreaSelect(0, nullptr);
    picker->setParent(&owner);
    picker->move(10, 10);
    picker->show();
    QVERIFY(picker->isVisible());
    QSignalSpy clicked(button, &QPushButton::clicked);
    // A press over the picker passes on and leaves it open.
    QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(picker->isVisible());
    QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!picker->isVisible());
    QCOMPARE(clicked.count(), 0);
    // Closed, it no longer watches the program's presses.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void tst_PhoneAreaSelect::escapeClosesTheList()
{
    QWidget owner;
    owner.resize(400, 400);
    auto *field = new QLineEdit(&owner);
    field->setGeometry(10, 350, 200, 30);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto *picker = new PhoneAreaSelect(0, nullptr);
    picker->setParent(&owner);
    picker->move(10, 10);
    int chosen = 0;
    picker->selectCallback = [&chosen](int, QString) { ++chosen; };
    picker->show();
    field->setFocus();
    QSignalSpy typed(field, &QLineEdit::textEdited);
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!picker->isVisible());
    // Gone for good: a later click where its rows were chooses nothing, and keys reach the field.
    QTest::mouseClick(&owner, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(chosen, 0);
    QTest::keyClicks(field, QStringLiteral("1"));
    QCOMPARE(typed.count(), 1);
}

ZE_TEST_MAIN(tst_PhoneAreaSelect)
#include "tst_PhoneAreaSelect.moc"
