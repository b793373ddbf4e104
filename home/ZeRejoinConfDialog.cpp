#include "ZeRejoinConfDialog.h"

#include "ZeDialog.h"

#include <QTimer>

ZeRejoinConfDialog::ZeRejoinConfDialog(QObject *parent)
    : QObject(parent)
{
}

ZeRejoinConfDialog::~ZeRejoinConfDialog() = default;

bool ZeRejoinConfDialog::modalFromContainer(const QWidget &container)
{
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    dialog.setObjectName(QStringLiteral("ZeRejoinConfDialog"));
    dialog.setSubTitle(tr("恢复会议"));
    dialog.setMessage(tr("您上次异常退出了会议，是否重新加入？"));
    dialog.addButton(tr("取消"), ZeDialogButton::Secondary);
    dialog.addButton(tr("重新加入"), ZeDialogButton::Primary);
    int chosen = -1;
    connect(&dialog, &ZeDialog::clickedButton, this, [&chosen](int sign) { chosen = sign; });
    QTimer::singleShot(0, &dialog, [this, &dialog] { Q_EMIT sigShown(&dialog); });
    dialog.showCenter(const_cast<QWidget *>(container.window()), true);
    return chosen == 1;
}
