#include "ScheduleMeetingDialog.h"

#include "ZeFramelessHelper.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(const OrvaSDK::ZeString &value)
{
    return QString::fromUtf8(value.c_str());
}

} // namespace

ScheduleMeetingDialog::ScheduleMeetingDialog(const OrvaSDK::ZeScheduleMeetingInfo &info, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ScheduleMeetingDialog"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ScheduleMeetingDialog{background:white;border:1px solid #E0E0E0;border-radius:6px;}"));
    setFixedSize(360, 170);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    auto *title = new QLabel(tr("会议提醒"), this);
    title->setStyleSheet(QStringLiteral("font-size:14px;font-weight:500;color:rgba(57,57,70,0.9);"));
    _subject = new QLabel(this);
    _subject->setObjectName(QStringLiteral("lb_subject"));
    _details = new QLabel(this);
    _details->setObjectName(QStringLiteral("lb_details"));
    _details->setStyleSheet(QStringLiteral("color:rgba(57,57,70,0.6);"));
    auto *buttons = new QHBoxLayout;
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("bt_close"));
    auto *join = new QPushButton(tr("加入会议"), this);
    join->setObjectName(QStringLiteral("bt_join"));
    join->setStyleSheet(QStringLiteral("QPushButton{color:white;background:#2C73DC;border:none;border-radius:4px;"
                                       "padding:6px 14px;}"));
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addWidget(join);
    column->addWidget(title);
    column->addWidget(_subject);
    column->addWidget(_details);
    column->addStretch(1);
    column->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &ScheduleMeetingDialog::closeDialog);
    connect(join, &QPushButton::clicked, this, [this] {
        const QString number = _number;
        const QString scheduleId = _scheduleId;
        closeDialog();
        Q_EMIT sigmeetingStart(number, scheduleId);
    });
    _apply(info);
}

ScheduleMeetingDialog::~ScheduleMeetingDialog() = default;

void ScheduleMeetingDialog::showParentWidget(QWidget *parent)
{
    if (_closed)
        return;
    show();
    if (parent)
        ZeFramelessHelper::moveToFrameLessCenter(this, parent);
    raise();
}

void ScheduleMeetingDialog::refreshDetail(const OrvaSDK::ZeScheduleMeetingInfo &info)
{
    _apply(info);
}

void ScheduleMeetingDialog::closeDialog()
{
    if (_closed)
        return;
    _closed = true;
    hide();
    Q_EMIT sigScheduleDialogClose();
    deleteLater();
}

void ScheduleMeetingDialog::h5Close()
{
    closeDialog();
}

void ScheduleMeetingDialog::_apply(const OrvaSDK::ZeScheduleMeetingInfo &info)
{
    _number = text(info.number);
    _scheduleId = text(info.scheduleId);
    _subject->setText(text(info.title));
    const QString start = QDateTime::fromMSecsSinceEpoch(info.startTime).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    _details->setText(tr("会议号：%1    开始时间：%2").arg(_number, start));
}
