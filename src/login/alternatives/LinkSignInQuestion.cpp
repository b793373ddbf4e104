#include "LinkSignInQuestion.h"

#include "UILogImpl.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QKeyEvent>

namespace {

// Escape on a dialog, wherever its focus is (a button passes the key on to the dialog): the click
// of one of its buttons.
class LinkQuestionEscape : public QObject
{
public:
    LinkQuestionEscape(ZeDialog *dialog, int sign) : QObject(dialog), _dialog(dialog), _sign(sign) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == _dialog && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                for (ZeDialogButton *button : _dialog->findChildren<ZeDialogButton *>()) {
                    if (button->sign() == _sign) {
                        button->click();
                        return true;
                    }
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ZeDialog *_dialog;
    int _sign;
};

// The loop of the question open for each asking window.
QHash<const QWidget *, QEventLoop *> &openQuestions()
{
    static QHash<const QWidget *, QEventLoop *> questions;
    return questions;
}

} // namespace

// The texts keep the login window's translation context: it asked these questions first, and the
// translations are filed under it.
bool LinkSignInQuestion::confirmTokenLogin(QWidget *parent, const QString &userName)
{
    return _ask(parent, QCoreApplication::translate("LoginWindow", "链接请求以 %1 的身份登录，是否继续？").arg(userName));
}

bool LinkSignInQuestion::confirmServerChange(QWidget *parent, const QString &host)
{
    return _ask(parent, QCoreApplication::translate("LoginWindow", "链接请求将服务器切换为 %1，是否继续？").arg(host));
}

bool LinkSignInQuestion::isOpen(const QWidget *parent)
{
    return openQuestions().contains(parent);
}

bool LinkSignInQuestion::withdraw(const QWidget *parent)
{
    QEventLoop *loop = openQuestions().value(parent);
    if (!loop)
        return false;
    UILogImpl("UI", 2, "%s a newer link closed the open question", "LinkSignInQuestion");
    loop->quit();
    return true;
}

void LinkSignInQuestion::answerEscapeWith(ZeDialog *dialog, int sign)
{
    if (dialog)
        dialog->installEventFilter(new LinkQuestionEscape(dialog, sign));
}

// Runs a standard question dialog with "confirm" and "cancel" buttons; closing it declines.
bool LinkSignInQuestion::_ask(QWidget *parent, const QString &message)
{
    Q_ASSERT(!isOpen(parent));
    ZeDialog dialog(ZeDialog::ContentPlain, ZeDialog::BottomButtons, parent, false);
    dialog.setMessage(message);
    dialog.setWindowName(QCoreApplication::translate("LoginWindow", "链接请求"));
    dialog.addButton(QCoreApplication::translate("LoginWindow", "取消"), ZeDialogButton::Secondary);
    dialog.addButton(QCoreApplication::translate("LoginWindow", "确认"), ZeDialogButton::Primary);
    answerEscapeWith(&dialog, 0);
    QEventLoop loop;
    bool confirmed = false;
    QObject::connect(&dialog, &ZeDialog::clickedButton, &loop, [&](int sign) {
        confirmed = sign == 1;
        loop.quit();
    });
    QObject::connect(&dialog, &ZeDialog::sigCloseAction, &loop, &QEventLoop::quit);
    openQuestions().insert(parent, &loop);
    dialog.showCenter(parent, false);
    // Over the window that asks while it is shown; a hidden one has no place to stand over.
    if (!parent || !parent->isVisible())
        dialog.moveToScreenCenter(nullptr);
    loop.exec();
    openQuestions().remove(parent);
    dialog.hide();
    return confirmed;
}
