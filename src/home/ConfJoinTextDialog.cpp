#include "ConfJoinTextDialog.h"

#include "ZeCloudConfigPresenter.h"
#include "ZeTools.h"
#include "ui_ConfJoinTextDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>

namespace {

// Widths the two elided lines may take inside the link box.
constexpr int kInviterLineWidth = 310;
constexpr int kLinkLineWidth = 308;
constexpr int kDialogHeight = 500;

const QString kSettingKey = QStringLiteral("joinMeetingSetting");

// A block is on when the setting names its word anywhere, as the service writes a free list.
struct Groups
{
    bool client = false;
    bool terminal = false;
    bool phone = false;
};

Groups readGroups(const QString &setting)
{
    return {setting.contains(QLatin1String("showMeetingCopyUrl")),
            setting.contains(QLatin1String("showMeetingOrvaInviteUrl")),
            setting.contains(QLatin1String("showMeetingPhoneInviteUrl"))};
}

QString setting()
{
    return ZeCloudConfigPresenter::shareInstance()->getValue(kSettingKey);
}

} // namespace

ConfJoinTextDialog::ConfJoinTextDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::ConfJoinTextDialog>())
{
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_confjointext.qss"));
    setWindowTitle(tr("邀请文本"));
    _ui->bt_close->setIconSize(QSize(12, 12));
    setTitleBar(_ui->trueWidget);
    setBackgroundEnable(true);
    connect(_ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
    connect(_ui->bt_copy, &QPushButton::clicked, this, &ConfJoinTextDialog::onCopyClicked);

    // With fewer than three blocks the dialog shrinks to what is left.
    const QLayout::SizeConstraint constraint =
        setting().split(QLatin1Char(',')).size() < 3 ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint;
    _ui->gridLayout->setSizeConstraint(constraint);
    _ui->verticalLayout_2->setSizeConstraint(constraint);
    _applyGroups();
    setFixedHeight(kDialogHeight);
    for (QLabel *label : _ui->widgetlink->findChildren<QLabel *>())
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

ConfJoinTextDialog::~ConfJoinTextDialog() = default;

void ConfJoinTextDialog::_applyGroups()
{
    const Groups groups = readGroups(setting());
    for (QWidget *label : {static_cast<QWidget *>(_ui->lb_title3), static_cast<QWidget *>(_ui->lb_11)})
        label->setVisible(groups.client);
    for (QWidget *label : {_ui->lb_title4, _ui->lb_21, _ui->lb_22})
        label->setVisible(groups.terminal);
    for (QWidget *label : {_ui->lb_title_phone, _ui->lb_link_number, _ui->lb_pstn, _ui->lb_voice})
        label->setVisible(groups.phone);
}

void ConfJoinTextDialog::setLinkText(const QString &name, const QString &link, const QString &roomNumber,
                                     const QString &password, const QString &dialNumber, const QString &voiceInput,
                                     const QString &otherNumber)
{
    _inviter = name;
    _link = link;
    _hasPassword = !password.isEmpty();
    _setInviterLine();
    _ui->lb_11->setText(link);
    _ui->lb_21->setText(ZeTools::joinLabel(tr("拨打云会议室号："), roomNumber));
    _ui->lb_22->setText(ZeTools::joinLabel(tr("入会密码："), password));
    if (readGroups(setting()).terminal)
        _ui->lb_22->setVisible(_hasPassword);
    _ui->lb_link_number->setText(ZeTools::joinLabel(tr("点击拨打号码："), dialNumber));
    _ui->lb_voice->setText(ZeTools::joinLabel(tr("按语音提示输入："), voiceInput));
    _ui->lb_pstn->setText(ZeTools::joinLabel(tr("或拨打："), otherNumber));
}

void ConfJoinTextDialog::_setInviterLine()
{
    const QString line = _inviter + QLatin1Char(' ') + tr("邀请您参加视频会议");
    const QString shown = QFontMetrics(_ui->lb_title2->font()).elidedText(line, Qt::ElideRight, kInviterLineWidth);
    _ui->lb_title2->setText(shown);
    _ui->lb_title2->setToolTip(shown == line ? QString() : line);
}

QString ConfJoinTextDialog::_invitationText() const
{
    const QString lf = QStringLiteral("\n");
    const Groups groups = readGroups(setting());
    QString text = _inviter + QLatin1Char(' ') + tr("邀请您参加视频会议") + lf + lf;
    if (groups.client)
        text += _ui->lb_title3->text() + lf + _link + lf + lf;
    if (groups.terminal) {
        text += _ui->lb_title4->text() + lf + _ui->lb_21->text();
        if (_hasPassword)
            text += lf + _ui->lb_22->text();
    }
    if (groups.phone) {
        text += lf + lf;
        for (const QLabel *label : {_ui->lb_title_phone, _ui->lb_link_number, _ui->lb_voice, _ui->lb_pstn})
            text += label->text() + lf;
    }
    return text;
}

void ConfJoinTextDialog::onCopyClicked()
{
    QApplication::clipboard()->setText(_invitationText(), QClipboard::Clipboard);
    Q_EMIT sigCopyText();
    close();
}

void ConfJoinTextDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    _setInviterLine();
    _ui->lb_11->setText(QFontMetrics(_ui->lb_11->font()).elidedText(_link, Qt::ElideRight, kLinkLineWidth));
    _ui->lb_11->setToolTip(_ui->lb_11->text() == _link ? QString() : _link);
    _growToTheLines();
}

void ConfJoinTextDialog::_growToTheLines()
{
    // The value lines wrap within the fixed width; the dialog grows downwards to hold them.
    QLayout *outer = layout();
    if (!outer || !outer->hasHeightForWidth())
        return;
    outer->activate();
    const int needed = outer->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void ConfJoinTextDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The value lines carry data after their prefixes; keep them and redo only the form's titles.
        _ui->lb_title1->setText(tr("邀请文本"));
        _ui->lb_title3->setText(tr("客户端入会链接："));
        _ui->lb_title4->setText(tr("硬件终端入会："));
        _ui->lb_title_phone->setText(tr("电话语音入会："));
        _ui->bt_copy->setText(tr("复制邀请文本"));
        setWindowTitle(tr("邀请文本"));
        _setInviterLine();
    }
    BaseFramelessDialog::changeEvent(event);
}

#include "moc_ConfJoinTextDialog.cpp"
