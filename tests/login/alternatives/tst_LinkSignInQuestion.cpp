#include "LinkSignInQuestion.h"
#include "ZeDialog.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace {

ZeDialog *shownQuestion()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<ZeDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// The questions a link asks before it signs in as someone or moves the client to another server:
// Escape declines them as "cancel" does, and they stand on the screen, over the window that asks
// or, while that window is hidden, in the middle of the screen.
class tst_LinkSignInQuestion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapeDeclinesOnTheScreen_data();
    void escapeDeclinesOnTheScreen();
};

void tst_LinkSignInQuestion::escapeDeclinesOnTheScreen_data()
{
    QTest::addColumn<bool>("serverChange");
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<QString>("language");
    QTest::newRow("sign in, over its window") << false << true << "zh_CN";
    QTest::newRow("sign in, window hidden") << false << false << "zh_CN";
    QTest::newRow("server, over its window") << true << true << "zh_CN";
    QTest::newRow("server, window hidden") << true << false << "zh_CN";
    QTest::newRow("sign in, in English") << false << true << "en_US";
    QTest::newRow("server, in English") << true << true << "en_US";
}

void tst_LinkSignInQuestion::escapeDeclinesOnTheScreen()
{
    QFETCH(bool, serverChange);
    QFETCH(bool, windowShown);
    QFETCH(QString, language);
    QTranslator english;
    if (language == QLatin1String("en_US")) {
        QVERIFY(english.load(QStringLiteral(":/translations/en_US.qm")));
        QCoreApplication::installTranslator(&english);
    }
    // A window that asks, off the middle of the screen, as the login-side windows stand.
    QWidget asking;
    asking.resize(328, 428);
    asking.move(80, 60);
    if (windowShown) {
        asking.show();
        QVERIFY(QTest::qWaitForWindowExposed(&asking));
    }
    QRect placed;
    QString message;
    bool escaped = false;
    ZeTestModal::whenVisible(
        &asking, [] { return shownQuestion(); },
        [&](QWidget *widget) {
            auto *dialog = static_cast<ZeDialog *>(widget);
            placed = dialog->frameGeometry();
            message = dialog->findChild<QLabel *>(QStringLiteral("lb_msg_p5"))->text();
            ZeWidgetShot::save(dialog,
                               QStringLiteral("LinkSignInQuestion_%1_%2")
                                   .arg(serverChange ? QStringLiteral("server") : QStringLiteral("signIn"), language));
            QTest::keyClick(dialog, Qt::Key_Escape);
            escaped = !LinkSignInQuestion::isOpen(&asking) || !dialog->isVisible();
            // A question that stays after Escape is closed here, so that the test goes on to fail.
            if (dialog->isVisible() && LinkSignInQuestion::isOpen(&asking))
                escaped = !LinkSignInQuestion::withdraw(&asking);
        });
    const bool confirmed = serverChange
                               ? LinkSignInQuestion::confirmServerChange(&asking, QStringLiteral("b.example.test"))
                               : LinkSignInQuestion::confirmTokenLogin(&asking, QStringLiteral("Guest"));
    QCoreApplication::removeTranslator(&english);
    // On the screen, whole, and over its window while that is shown.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(
        available.contains(placed),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
    const QPoint centre = windowShown ? asking.frameGeometry().center() : available.center();
    QVERIFY2((placed.center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centre %1,%2").arg(placed.center().x()).arg(placed.center().y())));
    QVERIFY2(escaped, "Escape left the question open");
    QVERIFY(!confirmed);
    QVERIFY(!LinkSignInQuestion::isOpen(&asking));
    QVERIFY(message.contains(serverChange ? QStringLiteral("b.example.test") : QStringLiteral("Guest")));
    QCOMPARE(message.contains(QLatin1String("Continue?")), language == QLatin1String("en_US"));
}

ZE_TEST_MAIN(tst_LinkSignInQuestion)
#include "tst_LinkSignInQuestion.moc"
