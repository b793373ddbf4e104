#include "ServerConfigDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ServerConfigDialog::ServerConfigDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("服务器设置"), this);
    auto *close = new QPushButton(tr("关闭"), this);
    layout->addWidget(title);
    layout->addWidget(close, 0, Qt::AlignRight);
    setTitleBar(title);
    connect(close, &QPushButton::clicked, this, &ServerConfigDialog::reject);
}

ServerConfigDialog::~ServerConfigDialog() = default;

#include "moc_ServerConfigDialog.cpp"
