#include "LoginMenu.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidgetAction>

namespace {

// A missing key reads as an empty text, which the built-in defaults would otherwise fill.
void loginMenuCloud(const QString &about, const QString &server)
{
    QJsonObject values;
    values.insert(QStringLiteral("showMineAbout"), about);
    values.insert(QStringLiteral("showServerConfig"), server);
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("meeting"), values}}).toJson();
    OrvaSDK::ZeCloudConfigResult config;
    config.text = json.constData();
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(config);
}

QStringList loginMenuEntries(const LoginMenu &menu)
{
    QStringList texts;
    for (QAction *action : menu.getMenu()->actions()) {
        auto *entry = qobject_cast<QWidgetAction *>(action);
        auto *label = entry ? qobject_cast<QLabel *>(entry->defaultWidget()) : nullptr;
        texts << (label ? label->text() : QStringLiteral("?"));
    }
    return texts;
}

const QString kMenuAbout = QStringLiteral("关于");
const QString kMenuServer = QStringLiteral("设置服务器");
const QString kMenuProxy = QStringLiteral("设置代理");

} // namespace

// The signed-out windows' more menu: which entries the cloud switches show, in which order, what
// they emit and where the menu shows.
class tst_LoginMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesFollowTheExactSwitch_data();
    void entriesFollowTheExactSwitch();
    void switchesKeepTheOrder();
    void entriesEmitTheirSignals();
    void menuSitsCentredUnderItsButton();
};

void tst_LoginMenu::entriesFollowTheExactSwitch_data()
{
    QTest::addColumn<QString>("about");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("both missing (empty)") << QString() << QString() << QStringList{kMenuProxy};
    QTest::newRow("both true") << "true" << "true" << QStringList{kMenuAbout, kMenuServer, kMenuProxy};
    QTest::newRow("True") << "True" << "true" << QStringList{kMenuServer, kMenuProxy};
    QTest::newRow("1") << "true" << "1" << QStringList{kMenuAbout, kMenuProxy};
    QTest::newRow("leading blank") << " true" << " true" << QStringList{kMenuProxy};
}

void tst_LoginMenu::entriesFollowTheExactSwitch()
{
    QFETCH(QString, about);
    QFETCH(QString, server);
    QFETCH(QStringList, entries);
    loginMenuCloud(about, server);
    QWidget owner;
    LoginMenu menu(&owner, &owner);
    QCOMPARE(loginMenuEntries(menu), entries);
    QCOMPARE(menu.getMenu()->parent(), &owner);
}

void tst_LoginMenu::switchesKeepTheOrder()
{
    loginMenuCloud(QStringLiteral("false"), QStringLiteral("false"));
    QWidget owner;
    LoginMenu menu(&owner, &owner);
    QCOMPARE(loginMenuEntries(menu), QStringList{kMenuProxy});
    loginMenuCloud(QStringLiteral("false"), QStringLiteral("true"));
    loginMenuCloud(QStringLiteral("true"), QStringLiteral("true"));
    QCOMPARE(loginMenuEntries(menu), (QStringList{kMenuAbout, kMenuServer, kMenuProxy}));
    loginMenuCloud(QStringLiteral("true"), QStringLiteral("false"));
    QCOMPARE(loginMenuEntries(menu), (QStringList{kMenuAbout, kMenuProxy}));
    loginMenuCloud(QStringLiteral("true"), QStringLiteral("true"));
    // "true" again for an entry that is there adds no second one.
    loginMenuCloud(QStringLiteral("true"), QStringLiteral("true"));
    QCOMPARE(loginMenuEntries(menu), (QStringList{kMenuAbout, kMenuServer, kMenuProxy}));
    loginMenuCloud(QStringLiteral("false"), QStringLiteral("false"));
    loginMenuCloud(QStringLiteral("true"), QStringLiteral("false"));
    loginMenuCloud(QStringLiteral("true"), QStringLiteral("true"));
    QCOMPARE(loginMenuEntries(menu), (QStringList{kMenuAbout, kMenuServer, kMenuProxy}));
    // A change of other keys changes nothing.
    QMap<QString, QString> unrelated{{QStringLiteral("showChat"), QStringLiteral("false")}};
    menu.onCloudConfigChanged(unrelated);
    QCOMPARE(loginMenuEntries(menu).size(), 3);
}

void tst_LoginMenu::entriesEmitTheirSignals()
{
    loginMenuCloud(QStringLiteral("true"), QStringLiteral("true"));
    QWidget owner;
    LoginMenu menu(&owner, &owner);
    QSignalSpy about(&menu, &LoginMenu::sigAboutActionTriggered);
    QSignalSpy server(&menu, &LoginMenu::sigSetServerActionTriggered);
    QSignalSpy proxy(&menu, &LoginMenu::sigSetProxyActionTriggered);
    const QList<QAction *> actions = menu.getMenu()->actions();
    actions.at(1)->trigger();
    QCOMPARE(server.count(), 1);
    QCOMPARE(about.count() + proxy.count(), 0);
    actions.at(2)->trigger();
    actions.at(0)->trigger();
    QCOMPARE(proxy.count(), 1);
    QCOMPARE(about.count(), 1);
}

void tst_LoginMenu::menuSitsCentredUnderItsButton()
{
    loginMenuCloud(QStringLiteral("true"), QStringLiteral("true"));
    QWidget owner;
    owner.resize(320, 200);
    auto *button = new QPushButton(QStringLiteral("…"), &owner);
    button->setGeometry(250, 10, 20, 20);
    auto *menu = new LoginMenu(&owner, button);
    button->setMenu(menu->getMenu());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    for (const QPoint &at : {QPoint(100, 100), QPoint(400, 300)}) {
        owner.move(at);
        QTRY_COMPARE(button->mapToGlobal(QPoint(0, 0)).x() >= at.x(), true);
        menu->getMenu()->popup(QPoint(0, 0));
        QTRY_VERIFY(menu->getMenu()->isVisible());
        const QPoint anchor = button->mapToGlobal(QPoint(0, 0));
        const QRect shown = menu->getMenu()->geometry();
        QVERIFY(shown.width() > button->width());
        QCOMPARE(shown.x(), int(anchor.x() - shown.width() * 0.5 + button->width() * 0.5));
        QCOMPARE(shown.y(), anchor.y() + button->height() - 2);
        if (at.x() == 100)
            QVERIFY(!ZeWidgetShot::save(menu->getMenu(), QStringLiteral("LoginMenu")).isEmpty());
        menu->getMenu()->hide();
    }
}

ZE_TEST_MAIN(tst_LoginMenu)
#include "tst_LoginMenu.moc"
