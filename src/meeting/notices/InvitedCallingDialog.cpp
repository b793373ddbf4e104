#include "InvitedCallingDialog.h"

#include "ZeResourceManager.h"
#include "ZeTools.h"
#include "ui_InvitedCallingDialog.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QStringList>

namespace {
const QString kDefaultAvatar = QStringLiteral(":/res/home/contact_big.png");
const QString kInvitedMeetingKit = QStringLiteral("ZeMeetingkit.rcc");
} // namespace

InvitedCallingDialog::InvitedCallingDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::InvitedCallingDialog)
{
    // The dialog's style sheet and button pictures ship in the meeting kit.
    ZeResourceManager::registerResource(kInvitedMeetingKit);
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_invited_call_dialog.qss")));
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(tr("来电"));
    _ui->avatarWidget->enableCircleImage();
    _ui->avatarWidget->setUrl(kDefaultAvatar, true);
    _ui->buttonClose->setCursor(Qt::PointingHandCursor);
    _ui->btInviteAccept->setCursor(Qt::PointingHandCursor);
    _ui->btInviteDrop->setCursor(Qt::PointingHandCursor);

    connect(_ui->buttonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ui->btInviteDrop, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ui->btInviteAccept, &QPushButton::clicked, this, &QDialog::accept);
}

InvitedCallingDialog::~InvitedCallingDialog()
{
    delete _ui;
    ZeResourceManager::unregisterResource(kInvitedMeetingKit);
}

void InvitedCallingDialog::setInvitedName(const QString &name)
{
    _ui->invitedCallName->setText(elidedLineText(_ui->invitedCallName, 2, name));
}

void InvitedCallingDialog::setInvitedAvatar(const QString &url)
{
    const QString address = url.isEmpty() ? kDefaultAvatar : url;
    _ui->avatarWidget->setDisplayName(_ui->invitedCallName->text());
    _ui->avatarWidget->setFailedPixmap(kDefaultAvatar);
    _ui->avatarWidget->setUrl(address);
}

void InvitedCallingDialog::accept()
{
    _answered = true;
    BaseFramelessDialog::accept();
}

void InvitedCallingDialog::reject()
{
    _answered = true;
    BaseFramelessDialog::reject();
}

void InvitedCallingDialog::closeEvent(QCloseEvent *event)
{
    BaseFramelessDialog::closeEvent(event);
    // Closing the window by any means drops the call, once.
    if (!_answered)
        reject();
}

QString InvitedCallingDialog::elidedLineText(const QWidget *widget, int lines, const QString &text)
{
    if (lines <= 0 || !widget)
        return QString();
    const QFontMetrics metrics(widget->font());
    const int width = widget->width();
    if (lines == 1)
        return metrics.elidedText(text, Qt::ElideRight, width);

    const int room = width - 1;
    QStringList cut;
    QString rest = text;
    while (!rest.isEmpty()) {
        if (ZeTools::horizontalAdvance(metrics, rest) <= room) {
            cut << rest;
            break;
        }
        int fits = 0;
        while (fits < rest.size() && ZeTools::horizontalAdvance(metrics, rest.left(fits + 1)) <= room)
            ++fits;
        // A character wider than the whole line still takes a line of its own, so the cut advances.
        fits = qMax(fits, 1);
        cut << rest.left(fits);
        rest = rest.mid(fits);
        if (cut.size() == lines) {
            if (!rest.isEmpty()) {
                QString last = cut.last() + QStringLiteral("...");
                while (ZeTools::horizontalAdvance(metrics, last) > room && last.size() > 3)
                    last.remove(last.size() - 4, 1);
                cut.last() = last;
            }
            break;
        }
    }
    return cut.join(QLatin1Char('\n'));
}

#include "moc_InvitedCallingDialog.cpp"
