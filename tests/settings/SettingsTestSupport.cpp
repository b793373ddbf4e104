#include "SettingsTestSupport.h"

#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "Ui_HomeWidget.h"
#include "ZeApplicationObserver.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeDialog.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QTimer>

void SettingsTestSupport::answerDialog(QObject *context, int sign, const std::function<void(ZeDialog *)> &before)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, sign, before] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<ZeDialog *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            poll->stop();
            poll->deleteLater();
            if (before)
                before(dialog);
            Q_EMIT dialog->clickedButton(sign);
            dialog->done(sign);
            return;
        }
    });
    poll->start(20);
}

QString SettingsTestSupport::toastText()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

QWidget *SettingsTestSupport::toastWidget()
{
    return ZeToast::instance()->currentToast();
}

void SettingsTestSupport::switchLanguage(const QString &language)
{
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    // Each nested layout posts its parent's request while it runs: let them all settle.
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

void SettingsTestSupport::setCloudValues(const QMap<QString, QString> &values)
{
    QJsonObject group;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        group.insert(it.key(), it.value());
    const QByteArray json = QJsonDocument(QJsonObject{{"settings", group}}).toJson(QJsonDocument::Compact);
    OrvaSDK::ZeCloudConfigResult result;
    result.text = OrvaSDK::ZeString(json.constData(), json.size());
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(result);
}

void SettingsTestSupport::fire(QTimer *timer)
{
    if (timer->isSingleShot())
        timer->stop();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

HomeWidget *SettingsTestSupport::showSettings(HomeTestSession &session, QAbstractButton *(*tab)(HomeWidget *))
{
    switchLanguage(QStringLiteral("zh_CN"));
    auto *home = new HomeWidget(nullptr);
    home->show();
    if (!QTest::qWaitForWindowExposed(home)) {
        delete home;
        return nullptr;
    }
    session.settle();
    QTest::mouseClick(home->form()->ckbt_set, Qt::LeftButton);
    if (tab)
        QTest::mouseClick(tab(home), Qt::LeftButton);
    return home;
}
