#include "CompereWindow.h"
#include "HomeTestSession.h"
#include "HostMeetingItem.h"
#include "HostMeetingPage.h"
#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "ZeCallRecord.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QFrame>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

ZeCallRecord record(const QString &name, const QString &number)
{
    ZeCallRecord result;
    result.displayName = name;
    result.number = number;
    return result;
}

} // namespace

// The host page against the stand-in engine with the demo account (own room 6000001, "Demo User's
// room") signed in: host-console requests and replies, the console's title, the drop-down.
class tst_HostMeetingPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void ownRoomThroughTheStandin();
    void unknownNumberToastsAndOpensNothing();
    void titleChoices_data();
    void titleChoices();
    void twoRepliesLeaveOneConsole();
    void replyWithoutRequestIsIgnored();
    void emptyFieldAsksNothing();
    void dropDown();
    void hidingClearsTheField();
    void consoleOperations();

private:
    QLineEdit *_field() const { return _page->findChild<QLineEdit *>(QStringLiteral("number_input")); }
    QListView *_list() const { return _page->findChild<QListView *>(QStringLiteral("hostHistoryList")); }
    QPushButton *_button(const char *name) const { return _page->findChild<QPushButton *>(QLatin1String(name)); }
    void _feed(const QList<ZeCallRecord> &records);
    void _reply(const QString &url, const QString &name);

    HomeTestSession _session;
    std::unique_ptr<QWidget> _host;
    HostMeetingPage *_page = nullptr;
};

void tst_HostMeetingPage::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->userInfoCopy().meetingRoomNumber, QStringLiteral("6000001"));
}

void tst_HostMeetingPage::init()
{
    _host = std::make_unique<QWidget>();
    _host->resize(682, 548);
    _page = new HostMeetingPage(_host.get());
    _page->resize(682, 548);
    _host->show();
    QVERIFY(QTest::qWaitForWindowExposed(_host.get()));
    _session.settle();
}

void tst_HostMeetingPage::cleanup()
{
    _host.reset();
    _page = nullptr;
    _session.settle();
    QApplication::processEvents();
}

void tst_HostMeetingPage::_feed(const QList<ZeCallRecord> &records)
{
    QVERIFY(QMetaObject::invokeMethod(_page, "onCallHistoryCallback", Q_ARG(QList<ZeCallRecord>, records)));
}

void tst_HostMeetingPage::_reply(const QString &url, const QString &name)
{
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigHostMeetingUrl(url, name);
    QApplication::processEvents();
}

void tst_HostMeetingPage::ownRoomThroughTheStandin()
{
    QCOMPARE(_page->findChild<QLabel *>(QStringLiteral("self_conf_name"))->text(), QStringLiteral("Demo User's room"));
    QCOMPARE(_page->findChild<QLabel *>(QStringLiteral("self_conf_num"))->text(), QStringLiteral("6000001"));
    ZeWidgetShot::saveFromScreen(_host.get(), QStringLiteral("host_page"));
    QTest::mouseClick(_button("list_host_btn"), Qt::LeftButton);
    QTRY_VERIFY(_page->getCompereWindow());
    CompereWindow *console = _page->getCompereWindow();
    QCOMPARE(_session.lastArguments(HomeTestSlots::getHostMeetingUrl).value("text").toString(),
             QStringLiteral("6000001"));
    QCOMPARE(console->title(), QStringLiteral("Demo User's room(6000001)"));
    QVERIFY(!console->parentWidget());
    QTRY_VERIFY(_page->isCompereWindowVisible());
    const QUrlQuery query(QUrl(console->address()).query());
    QCOMPARE(query.queryItemValue(QStringLiteral("number")), QStringLiteral("6000001"));
    QVERIFY(QTest::qWaitForWindowExposed(console));
    ZeWidgetShot::saveFromScreen(console, QStringLiteral("host_console"));
}

void tst_HostMeetingPage::unknownNumberToastsAndOpensNothing()
{
    QTest::keyClicks(_field(), QStringLiteral("12345"));
    QTest::mouseClick(_button("input_host_btn"), Qt::LeftButton);
    QTRY_VERIFY(ZeToast::instance()->currentToast());
    QCOMPARE(ZeToast::instance()->currentToast()->findChild<QLabel *>()->text(),
             QStringLiteral("云会议号输入有误，请核对后重新输入"));
    QVERIFY(!_page->getCompereWindow());
    ZeWidgetShot::saveFromScreen(_host.get(), QStringLiteral("host_page_wrong_number_toast"));
}

void tst_HostMeetingPage::titleChoices_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("pickedRow");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    const QString any = QStringLiteral("https://meeting.vemora.test/host?number=");
    QTest::newRow("typed own number") << "6000001" << -1 << any + "6000001"
                                      << "Demo User's room(6000001)";
    QTest::newRow("picked row") << "" << 1 << any + "8000001"
                                << "Li Si(8000001)";
    QTest::newRow("typed number, reply's name") << "8000002" << -1 << any + "8000002"
                                                << "Board meeting(8000002)";
    // An address that merely contains the own number is not the own room.
    QTest::newRow("own number inside another address") << "8000002" << -1 << any + "8000002&r=6000001"
                                                       << "Board meeting(8000002)";
    // The picked row is another number than the one typed afterwards.
    QTest::newRow("picked row, then another number typed") << "8000002" << 1 << any + "8000002"
                                                           << "Board meeting(8000002)";
}

void tst_HostMeetingPage::titleChoices()
{
    QFETCH(QString, typed);
    QFETCH(int, pickedRow);
    QFETCH(QString, url);
    QFETCH(QString, title);
    _feed({record(QStringLiteral("Demo User's room"), QStringLiteral("6000001")),
           record(QStringLiteral("Li Si"), QStringLiteral("8000001"))});
    if (pickedRow >= 0) {
        _button("historyBtn")->click();
        QTRY_VERIFY(_list()->isVisible());
        const QModelIndex index = _list()->model()->index(pickedRow, 0);
        _list()->setCurrentIndex(index);
        QTest::mouseClick(_list()->viewport(), Qt::LeftButton, Qt::NoModifier, _list()->visualRect(index).center());
        QVERIFY(!_list()->isVisible());
    }
    if (!typed.isEmpty()) {
        _field()->clear();
        QTest::keyClicks(_field(), typed);
    }
    // The stand-in does not answer, so that the test chooses the address of the reply.
    _session.standin.setAnswer(HomeTestSlots::getHostMeetingUrl, 0, StandinCallback());
    QTest::mouseClick(_button("input_host_btn"), Qt::LeftButton);
    _session.settle();
    _reply(url, QStringLiteral("Board meeting"));
    _session.standin.clearAnswer(HomeTestSlots::getHostMeetingUrl);
    QVERIFY(_page->getCompereWindow());
    QCOMPARE(_page->getCompereWindow()->title(), title);
}

void tst_HostMeetingPage::twoRepliesLeaveOneConsole()
{
    QTest::mouseClick(_button("list_host_btn"), Qt::LeftButton);
    QTRY_VERIFY(_page->getCompereWindow());
    QPointer<CompereWindow> first = _page->getCompereWindow();
    QTest::mouseClick(_button("list_host_btn"), Qt::LeftButton);
    QTRY_VERIFY(_page->getCompereWindow() != first);
    QTRY_VERIFY(!first);
    QVERIFY(_page->isCompereWindowVisible());
    int consoles = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        consoles += qobject_cast<CompereWindow *>(widget) ? 1 : 0;
    QCOMPARE(consoles, 1);
}

void tst_HostMeetingPage::replyWithoutRequestIsIgnored()
{
    _reply(QStringLiteral("https://meeting.vemora.test/host?number=6000001"), QStringLiteral("x"));
    QVERIFY(!_page->getCompereWindow());
    _reply(QString(), QString());
    QVERIFY(!ZeToast::instance()->currentToast()
            || ZeToast::instance()->currentToast()->findChild<QLabel *>()->text()
                   != QStringLiteral("云会议号输入有误，请核对后重新输入"));
}

void tst_HostMeetingPage::emptyFieldAsksNothing()
{
    _session.settle();
    const int before = _session.requests(HomeTestSlots::getHostMeetingUrl);
    QTest::mouseClick(_button("input_host_btn"), Qt::LeftButton);
    _session.settle();
    QCOMPARE(_session.requests(HomeTestSlots::getHostMeetingUrl), before);
}

void tst_HostMeetingPage::dropDown()
{
    auto *arrow = _page->findChild<ImageButton *>(QStringLiteral("historyBtn"));
    // An empty history: the button stays checked, the list hidden.
    _feed({});
    arrow->click();
    QVERIFY(arrow->isChecked());
    QVERIFY(!_list()->isVisible());
    arrow->click();
    QVERIFY(!arrow->isChecked());

    _feed({record(QStringLiteral("Demo User's room"), QStringLiteral("6000001")),
           record(QStringLiteral("Li Si"), QStringLiteral("8000001")),
           record(QStringLiteral("Wang"), QStringLiteral("123"))});
    arrow->click();
    QTRY_VERIFY(_list()->isVisible());
    QFrame *input = _page->findChild<QFrame *>(QStringLiteral("inputView"));
    QCOMPARE(_list()->size(), QSize(input->width(), 182));
    QCOMPARE(_list()->model()->rowCount(), 3);
    ZeWidgetShot::saveFromScreen(_host.get(), QStringLiteral("host_page_dropdown"));
    // Typing filters as a fixed string; no match closes the list.
    QTest::keyClicks(_field(), QStringLiteral("00"));
    QCOMPARE(_list()->model()->rowCount(), 2);
    QVERIFY(_list()->isVisible());
    QCOMPARE(_page->findChild<HostMeetingItem *>()->currentSearchText(), QStringLiteral("00"));
    QTest::keyClicks(_field(), QStringLiteral("*"));
    QCOMPARE(_list()->model()->rowCount(), 0);
    QVERIFY(!_list()->isVisible());
    QVERIFY(!arrow->isChecked());
    // Clearing the field opens the whole list again.
    _field()->clear();
    QVERIFY(_list()->isVisible());
    QCOMPARE(_list()->model()->rowCount(), 3);
    // Picking a row fills the field and closes the list.
    const QModelIndex wang = _list()->model()->index(2, 0);
    QTest::mouseClick(_list()->viewport(), Qt::LeftButton, Qt::NoModifier, _list()->visualRect(wang).center());
    QCOMPARE(_field()->text(), QStringLiteral("123"));
    QVERIFY(!_list()->isVisible());
    arrow->click();
    QCOMPARE(_list()->model()->rowCount(), 3);
    // A press on the page closes it.
    QTest::mouseClick(_page, Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
    QVERIFY(!_list()->isVisible());
}

void tst_HostMeetingPage::hidingClearsTheField()
{
    _feed({record(QStringLiteral("Li Si"), QStringLiteral("8000001"))});
    QTest::keyClicks(_field(), QStringLiteral("800"));
    QVERIFY(_list()->isVisible());
    _page->hide();
    QVERIFY(_field()->text().isEmpty());
    QVERIFY(!_list()->isVisible());
    _page->show();
    QCOMPARE(_list()->model()->rowCount(), 1);
    QVERIFY(!_list()->isVisible());
}

void tst_HostMeetingPage::consoleOperations()
{
    QVERIFY(!_page->isCompereWindowVisible());
    _page->hideCompereWindow();
    _page->hideAndResetCompereWindow();
    _page->destroyCompereWindow();
    QTest::mouseClick(_button("list_host_btn"), Qt::LeftButton);
    QTRY_VERIFY(_page->isCompereWindowVisible());
    QPointer<CompereWindow> console = _page->getCompereWindow();
    _page->hideCompereWindow();
    QVERIFY(console && !console->isVisible());
    QCOMPARE(_page->getCompereWindow(), console.data());
    _page->hideAndResetCompereWindow();
    QVERIFY(!_page->getCompereWindow());
    QVERIFY(console->address().isEmpty());
    QTRY_VERIFY(!console);
    QTest::mouseClick(_button("list_host_btn"), Qt::LeftButton);
    QTRY_VERIFY(_page->getCompereWindow());
    console = _page->getCompereWindow();
    _page->destroyCompereWindow();
    QVERIFY(!_page->getCompereWindow());
    QTRY_VERIFY(!console);
}

ZE_TEST_MAIN(tst_HostMeetingPage)
#include "tst_HostMeetingPage.moc"
