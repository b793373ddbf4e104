// The far-end camera dialog against the stand-in engine: the commands that pressed, held,
// dragged-out and released buttons send, the capability bits, a change of participant and hiding
// while the camera moves.
#include "../notices/NoticeTestSupport.h"
#include "QuickApplication.h"
#include "StandinTestClient.h"
#include "ToolbarTestSupport.h"
#include "VideoTestSupport.h"
#include "ZEQUICKEVENT.h"
#include "ZeFECCDialog.h"
#include "ZeFECCOperationWidget.h"
#include "ZeApplicationObserver.h"
#include "ZeTestMain.h"
#include "ZeTextFit.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

constexpr int kFarEndControl = 129;
constexpr int kPanTiltZoom = 2 | 4 | 16;

} // namespace

class tst_ZeFECCDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowListNamesIt();
    void initTestCase();
    void init();
    void cleanup();
    void pressAndRelease_data();
    void pressAndRelease();
    void capability_data();
    void capability();
    void changeOfParticipantStopsThePreviousOne();
    void hidingStopsAMovement();
    void noCommandIsNotSent();
    void shot();
    void sizeInEachLanguage_data();
    void sizeInEachLanguage();

private:
    void _setCapability(int capability, int participantId, const QString &uri);
    QStringList _sentSince(int count) const; // "command@uri" for every command sent after `count`
    int _sent() const { return ToolbarTestSupport::requests(_journal, kFarEndControl).size(); }
    ZeFECCButton *_buttonNamed(const QString &name) const { return _dialog->findChild<ZeFECCButton *>(name); }

    StandinTestClient _standin;
    QTemporaryDir _dir;
    QString _journal;
    std::unique_ptr<QWidget> _window;
    ZeFECCDialog *_dialog = nullptr;
};

void tst_ZeFECCDialog::initTestCase()
{
    QVERIFY(_dir.isValid());
    _journal = ToolbarTestSupport::useJournal(_dir.path());
    QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") + QStringLiteral("/bin/ZeFECC.rcc"));
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
}

void tst_ZeFECCDialog::init()
{
    _window = std::make_unique<QWidget>();
    _window->resize(800, 600);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    _dialog = new ZeFECCDialog(_window.get());
    _setCapability(kPanTiltZoom, 1, QStringLiteral("alice@x"));
    QVERIFY(_dialog->isVisible());
}

void tst_ZeFECCDialog::cleanup()
{
    _window.reset();
    _dialog = nullptr;
}

void tst_ZeFECCDialog::_setCapability(int capability, int participantId, const QString &uri)
{
    QuickApplication::publishEvent(ZEQUICKEVENT::sigFeccSetCapability.toLatin1(), Qt::AutoConnection, capability,
                                   participantId, uri);
    QTRY_COMPARE(_dialog->callUri(), uri);
    QTRY_COMPARE(_dialog->pad()->callUri(), uri);
}

QStringList tst_ZeFECCDialog::_sentSince(int count) const
{
    QStringList sent;
    const QList<QJsonObject> all = ToolbarTestSupport::requests(_journal, kFarEndControl);
    for (int i = count; i < all.size(); ++i) {
        if (all.at(i).value("value").toInt() != 10)
            sent << QStringLiteral("bad value");
        sent << QStringLiteral("%1@%2")
                    .arg(all.at(i).value("command").toInt())
                    .arg(all.at(i).value("callUri").toString());
    }
    return sent;
}

void tst_ZeFECCDialog::pressAndRelease_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>(
        "steps"); // p press, t long press fires, l pointer leaves, r release inside, o release outside
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("click left: step and stop") << "btn_left"
                                               << "p r" << QStringList{"1", "4"};
    QTest::newRow("hold left: turn and stop") << "btn_left"
                                              << "p t r" << QStringList{"0", "4"};
    QTest::newRow("click right") << "btn_right"
                                 << "p r" << QStringList{"3", "4"};
    QTest::newRow("hold up") << "btn_up"
                             << "p t r" << QStringList{"5", "9"};
    QTest::newRow("click down") << "btn_down"
                                << "p r" << QStringList{"8", "9"};
    QTest::newRow("hold zoom in") << "btn_zoomIn"
                                  << "p t r" << QStringList{"10", "14"};
    QTest::newRow("click zoom out") << "btn_zoomOut"
                                    << "p r" << QStringList{"13", "14"};
    QTest::newRow("turn, then released outside: still stops") << "btn_left"
                                                              << "p t o" << QStringList{"0", "4"};
    QTest::newRow("turn, then dragged out: stops at once") << "btn_up"
                                                           << "p t l o" << QStringList{"5", "9"};
    QTest::newRow("dragged out before the turn: nothing") << "btn_left"
                                                          << "p l t o" << QStringList{};
    QTest::newRow("released outside before the turn: nothing") << "btn_right"
                                                               << "p o t" << QStringList{};
}

void tst_ZeFECCDialog::pressAndRelease()
{
    QFETCH(QString, button);
    QFETCH(QString, steps);
    QFETCH(QStringList, commands);
    ZeFECCButton *b = _buttonNamed(button);
    QVERIFY(b);
    QVERIFY(b->isEnabled() && b->isVisible());
    const int before = _sent();
    const QPoint centre = b->rect().center();
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("p")) {
            QTest::mousePress(b, Qt::LeftButton, {}, centre);
            QVERIFY(b->longPressTimer()->isActive());
            QCOMPARE(b->longPressTimer()->interval(), 300);
        } else if (step == QLatin1String("t")) {
            NoticeTestSupport::fireTimers(b->longPressTimer());
        } else if (step == QLatin1String("l")) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(b, &leave);
        } else if (step == QLatin1String("r")) {
            QTest::mouseRelease(b, Qt::LeftButton, {}, centre);
        } else if (step == QLatin1String("o")) {
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-20, -20));
        }
    }
    QStringList expected;
    for (const QString &c : commands)
        expected << c + QStringLiteral("@alice@x");
    QCOMPARE(_sentSince(before), expected);
    QVERIFY(!b->longPressTimer()->isActive());
    QVERIFY2(!_dialog->pad()->isMoving(), "every movement that started was stopped");
}

void tst_ZeFECCDialog::capability_data()
{
    QTest::addColumn<int>("capability");
    QTest::addColumn<bool>("pan");
    QTest::addColumn<bool>("tilt");
    QTest::addColumn<bool>("zoom");
    QTest::newRow("pan only") << 2 << true << false << false;
    QTest::newRow("tilt only") << 4 << false << true << false;
    QTest::newRow("zoom only") << 16 << false << false << true;
    QTest::newRow("all three") << 22 << true << true << true;
}

void tst_ZeFECCDialog::capability()
{
    QFETCH(int, capability);
    QFETCH(bool, pan);
    QFETCH(bool, tilt);
    QFETCH(bool, zoom);
    _setCapability(capability, 2, QStringLiteral("bob@x"));
    QTRY_COMPARE(_buttonNamed("btn_left")->isEnabled(), pan);
    QCOMPARE(_buttonNamed("btn_right")->isEnabled(), pan);
    QCOMPARE(_buttonNamed("btn_up")->isEnabled(), tilt);
    QCOMPARE(_buttonNamed("btn_down")->isEnabled(), tilt);
    QCOMPARE(_dialog->zoomInButton()->isVisible(), zoom);
    QCOMPARE(_dialog->zoomOutButton()->isVisible(), zoom);
    QVERIFY(_dialog->isVisible());
    // No capability: the dialog closes.
    QuickApplication::publishEvent(ZEQUICKEVENT::sigFeccSetCapability.toLatin1(), Qt::AutoConnection, 0, 2,
                                   QStringLiteral("bob@x"));
    QTRY_VERIFY(!_dialog->isVisible());
}

void tst_ZeFECCDialog::changeOfParticipantStopsThePreviousOne()
{
    ZeFECCButton *left = _buttonNamed("btn_left");
    const int before = _sent();
    QTest::mousePress(left, Qt::LeftButton, {}, left->rect().center());
    NoticeTestSupport::fireTimers(left->longPressTimer());
    QVERIFY(_dialog->pad()->isMoving());
    // Whichever of the dialog and the pad hears of the new participant first, the stop goes to
    // the participant whose camera turns.
    _setCapability(kPanTiltZoom, 7, QStringLiteral("carol@x"));
    QCOMPARE(_sentSince(before), (QStringList{"0@alice@x", "4@alice@x"}));
    QVERIFY(!_dialog->pad()->isMoving());
    QTest::mouseRelease(left, Qt::LeftButton, {}, left->rect().center());
    QCOMPARE(_sentSince(before).mid(2), QStringList{"4@carol@x"});
    // The same participant again sends no stop.
    const int again = _sent();
    _setCapability(kPanTiltZoom, 7, QStringLiteral("carol@x"));
    QCOMPARE(_sentSince(again), QStringList());
}

void tst_ZeFECCDialog::hidingStopsAMovement()
{
    const int before = _sent();
    _dialog->hide();
    QCOMPARE(_sentSince(before), QStringList()); // nothing moved
    _dialog->show();
    ZeFECCButton *down = _buttonNamed("btn_down");
    QTest::mousePress(down, Qt::LeftButton, {}, down->rect().center());
    NoticeTestSupport::fireTimers(down->longPressTimer());
    _dialog->hide();
    QCOMPARE(_sentSince(before), (QStringList{"7@alice@x", "9@alice@x"}));
}

void tst_ZeFECCDialog::noCommandIsNotSent()
{
    const int before = _sent();
    _dialog->onFECCOperationOccurred(ZeFECCButton::NoCommand);
    _dialog->pad()->onFECCOperationOccurred(ZeFECCButton::NoCommand);
    QCOMPARE(_sentSince(before), QStringList());
    QSignalSpy closed(_dialog, &ZeFECCDialog::closeRemoteCamera);
    _dialog->findChild<QPushButton *>(QStringLiteral("bt_close"))->click();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!_dialog->isVisible());
}

void tst_ZeFECCDialog::shot()
{
    QVERIFY(QTest::qWaitForWindowExposed(_dialog));
    QVERIFY(!ZeWidgetShot::saveFromScreen(_dialog, QStringLiteral("fecc_dialog")).isEmpty());
    _setCapability(2, 3, QStringLiteral("dave@x"));
    QVERIFY(!ZeWidgetShot::saveFromScreen(_dialog, QStringLiteral("fecc_dialog_pan_only")).isEmpty());
}

void tst_ZeFECCDialog::sizeInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("formSize"); // the note's lines fit the form's 280 x 240
    QTest::newRow("zh") << QStringLiteral("zh_CN") << true;
    QTest::newRow("en") << QStringLiteral("en_US") << false;
}

void tst_ZeFECCDialog::sizeInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, formSize);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto restore = qScopeGuard(
        [] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    ZeFECCDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *note = dialog.findChild<QLabel *>(QStringLiteral("label_note"));
    QVERIFY(note);
    QCOMPARE(dialog.width(), 280);
    if (formSize)
        QCOMPARE(dialog.height(), 240);
    else
        QVERIFY2(dialog.height() > 240, qPrintable(QString::number(dialog.height())));
    // The note whole, inside the dialog, not a pixel short of its lines; grown, the dialog is not a
    // pixel taller than its lines and their margin need.
    const ZeTextFit::Measure measure = ZeTextFit::measure(note);
    QVERIFY2(measure.measured && !measure.cut(), qPrintable(measure.text));
    QVERIFY(note->height() >= note->heightForWidth(note->width()));
    const QRect inDialog(note->mapTo(&dialog, QPoint()), note->size());
    QVERIFY(dialog.rect().contains(inDialog));
    // The label centres its lines: below the last one lies at least the margin of the note's sides,
    // not the 3 px a picture taller than the text's line left in Chinese.
    const int linesBottom = inDialog.top() + (note->height() + note->heightForWidth(note->width())) / 2;
    QVERIFY2(dialog.height() - linesBottom >= 10, qPrintable(QString::number(dialog.height() - linesBottom)));
    // The label centres its lines in its row: a pixel of rounding may fall below them.
    if (!formSize)
        QVERIFY2(dialog.height() - inDialog.bottom() - 1 >= 10 && dialog.height() - inDialog.bottom() - 1 <= 11,
                 qPrintable(QString::number(dialog.height() - inDialog.bottom() - 1)));
    ZeWidgetShot::save(&dialog, QStringLiteral("fecc_dialog_size_") + QLatin1String(QTest::currentDataTag()));
}

void tst_ZeFECCDialog::windowListNamesIt()
{
    QCOMPARE(_dialog->windowTitle(), QCoreApplication::translate("ZeFECCDialog", "遥控摄像头"));
}

ZE_TEST_MAIN(tst_ZeFECCDialog)
#include "tst_ZeFECCDialog.moc"
