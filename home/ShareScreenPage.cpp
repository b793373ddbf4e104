#include "ShareScreenPage.h"

#include "EntrySeamPage.h"
#include "OrvaSdkAdaptor.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

ShareScreenPage::ShareScreenPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShareScreenPage"));
    QBoxLayout *column = EntrySeamPage::build(this, tr("共享屏幕"), &_title);
    _numberEdit = new QLineEdit(this);
    _numberEdit->setObjectName(QStringLiteral("et_share_number"));
    _numberEdit->setPlaceholderText(tr("请输入云会议室号"));
    _numberEdit->setFixedHeight(36);
    _numberEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,32}")), _numberEdit));
    column->insertWidget(1, _numberEdit);
    _shareButton = EntrySeamPage::addActionButton(this, column, tr("共享屏幕"), "bt_share");
    _shareButton->setEnabled(false);
    connect(_numberEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { _shareButton->setEnabled(!text.isEmpty()); });
    connect(_shareButton, &QPushButton::clicked, this, &ShareScreenPage::_onShareClicked);
    // Only a refusal of this page's own start counts; the home window decides within its wait.
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigCallError, this, [this](int error) {
        if (_startingNumber.isEmpty() || (error != 1008 && error != 1009))
            return;
        const QString number = _startingNumber;
        _startingNumber.clear();
        Q_EMIT sigMeetingStart(number, MeetingStartType_StartFailed);
    });
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigConfStateChanged, this,
            [this](const OrvaSDK::ZeCallStateInfo &info) {
                if (info.callState != 2)
                    _startingNumber.clear();
            });
}

ShareScreenPage::~ShareScreenPage() = default;

QSet<QWidget *> ShareScreenPage::includeDragRegionWidgets() const
{
    return {_title};
}

void ShareScreenPage::_onShareClicked()
{
    const QString number = _numberEdit->text();
    if (number.isEmpty())
        return;
    _startingNumber = number;
    Q_EMIT sigMeetingStart(number, MeetingStartType_Start);
}
