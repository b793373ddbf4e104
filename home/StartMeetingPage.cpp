#include "StartMeetingPage.h"

#include "EntrySeamPage.h"
#include "UILogImpl.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

StartMeetingPage::StartMeetingPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StartMeetingPage"));
    QBoxLayout *column = EntrySeamPage::build(this, tr("发起会议"), &_title);
    _numberLabel = new QLabel(this);
    _numberLabel->setObjectName(QStringLiteral("lb_meeting_number"));
    column->insertWidget(1, _numberLabel);
    _startButton = EntrySeamPage::addActionButton(this, column, tr("发起会议"), "bt_start");
    _startButton->setEnabled(false);
    connect(_startButton, &QPushButton::clicked, this, [this] {
        if (!_number.isEmpty())
            Q_EMIT sigMeetingStart(_number);
    });
}

StartMeetingPage::~StartMeetingPage() = default;

void StartMeetingPage::setMainWidget(QWidget *mainWidget)
{
    _mainWidget = mainWidget;
}

void StartMeetingPage::setMeetingNum(const QString &number)
{
    _number = number;
    _numberLabel->setText(tr("云会议室号：%1").arg(number));
    _startButton->setEnabled(!number.isEmpty());
}

void StartMeetingPage::setConfConfig(const QString &roomText, const QString &text2, const QString &text6,
                                     const QString &number, const QString &password, const QString &text4,
                                     const QString &text5, const QString &text7)
{
    _confConfig = QStringList{roomText, text2, text6, number, password, text4, text5, text7};
}

void StartMeetingPage::closeDialog()
{
    UILogImpl("UI", 3, "%s::%s: no invitation dialogs in this version", "StartMeetingPage", __FUNCTION__);
}

QSet<QWidget *> StartMeetingPage::includeDragRegionWidgets() const
{
    return {_title};
}
