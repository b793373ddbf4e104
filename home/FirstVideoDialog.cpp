#include "FirstVideoDialog.h"

#include <QHBoxLayout>
#include <QPushButton>

FirstVideoDialog::FirstVideoDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("FirstVideoDialog"));
    resize(420, 120);
    setStyleSheet(QStringLiteral("#FirstVideoDialog{background: white;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->addStretch();
    auto *close = new QPushButton(tr("取消"), this);
    close->setObjectName(QStringLiteral("bt_close"));
    auto *call = new QPushButton(tr("确定"), this);
    call->setObjectName(QStringLiteral("bt_call"));
    layout->addWidget(close);
    layout->addWidget(call);
    connect(close, &QPushButton::clicked, this, [this] { Q_EMIT sigCall188(true); });
    connect(call, &QPushButton::clicked, this, [this] { Q_EMIT sigCall188(false); });
}

FirstVideoDialog::~FirstVideoDialog() = default;
