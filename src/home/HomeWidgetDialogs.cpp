// The home window's own dialogs: they leave the screen with the window and come back over it, and
// the questions among them give way to a call that must be answered.

#include "HomeWidget.h"

#include "DialogContext.h"
#include "UILogImpl.h"
#include "ZeFramelessHelper.h"

#include <QApplication>
#include <QDialog>

#include <utility>

namespace {

// The dialogs shown over the home window: top-level dialogs whose parent lives in it.
QList<QDialog *> shownHomeDialogs(const QWidget *home)
{
    QList<QDialog *> shown;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (dialog && dialog != home && dialog->isVisible() && dialog->parentWidget()
            && dialog->parentWidget()->window() == home)
            shown << dialog;
    }
    return shown;
}

} // namespace

void HomeWidget::_hideDialogsWithWindow()
{
    // The window manager keeps a dialog above its window only while both are on the screen: a
    // dialog left there while the window is away, or shown before the window is back, is a window
    // of its own by then, and the window covers it, dimmed by the dialog's backdrop.
    for (QDialog *dialog : shownHomeDialogs(this)) {
        // A modal dialog runs a loop of its own, which hiding it would end as if it were answered.
        if (dialog->isModal())
            continue;
        dialog->hide();
        _dialogsAway << dialog;
    }
}

void HomeWidget::_showDialogsAgain()
{
    // Hidden again before it was back: the dialogs wait for the next show.
    if (!isVisible())
        return;
    if (_avDefaultGuide) {
        _avDefaultGuide->show();
        ZeFramelessHelper::moveToFrameLessCenter(_avDefaultGuide, this);
    }
    const QList<QPointer<QWidget>> away = std::exchange(_dialogsAway, {});
    for (const QPointer<QWidget> &dialog : away) {
        if (dialog && dialog != _avDefaultGuide)
            dialog->show();
    }
    // A modal dialog stayed on the screen while the window was away: it goes back on top.
    for (QDialog *dialog : shownHomeDialogs(this)) {
        if (dialog->isModal())
            dialog->raise();
    }
}

void HomeWidget::_putAwayModalDialogs()
{
    // A modal dialog holds every other window of the program, the call's among them: the call
    // comes first, as if the user had cancelled the question.
    DialogContext::getInstance()->putAwayUpgradeOffers();
    for (QDialog *dialog : shownHomeDialogs(this)) {
        if (!dialog->isModal())
            continue;
        UILogImpl("UI", 2, "%s: %s put away for the call", "onCallInvited", dialog->metaObject()->className());
        dialog->reject();
    }
}
