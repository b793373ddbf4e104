#include "ProxyAlert.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

// The proxy dialog's message dialog: its text and its two ways out.
class tst_ProxyAlert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageText_data();
    void messageText();
    void bothButtonsAccept_data();
    void bothButtonsAccept();
};

void tst_ProxyAlert::messageText_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("default") << false << "" << "代理连接测试失败，网络问题";
    QTest::newRow("empty") << true << "" << "";
    QTest::newRow("given") << true << "SOCKS5 代理无法连接" << "SOCKS5 代理无法连接";
}

void tst_ProxyAlert::messageText()
{
    QFETCH(bool, set);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    ProxyAlert alert(nullptr);
    if (set)
        alert.setMessage(message);
    alert.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alert));
    QCOMPARE(alert.findChild<QLabel *>(QStringLiteral("msgLabel"))->text(), shown);
    QCOMPARE(alert.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("测试结果"));
    if (!set)
        QVERIFY(!ZeWidgetShot::save(&alert, QStringLiteral("ProxyAlert")).isEmpty());
}

void tst_ProxyAlert::bothButtonsAccept_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("OK") << "okBtn";
    QTest::newRow("close") << "closeBtn";
}

void tst_ProxyAlert::bothButtonsAccept()
{
    QFETCH(QString, button);
    ProxyAlert alert(nullptr);
    QTimer::singleShot(0, &alert, [&alert, button] {
        QTest::mouseClick(alert.findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(alert.exec(), int(QDialog::Accepted));
}

ZE_TEST_MAIN(tst_ProxyAlert)
#include "tst_ProxyAlert.moc"
