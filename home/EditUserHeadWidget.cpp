#include "EditUserHeadWidget.h"

#include "UILogImpl.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EditUserHeadWidget::EditUserHeadWidget(QWidget *parent)
    : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("EditUserHeadWidget"));
    setWindowTitle(tr("修改头像"));
    setFixedSize(320, 140);
    auto *column = new QVBoxLayout(this);
    auto *note = new QLabel(tr("当前版本暂不支持修改头像"), this);
    note->setObjectName(QStringLiteral("lb_note"));
    note->setAlignment(Qt::AlignCenter);
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("bt_close"));
    column->addWidget(note, 1);
    column->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

EditUserHeadWidget::~EditUserHeadWidget() = default;

void EditUserHeadWidget::onLoadImage(const QString &path)
{
    UILogImpl("UI", 3, "%s %s: no avatar editing in this version", __FUNCTION__, path.toUtf8().constData());
}

void EditUserHeadWidget::onReLoadImage()
{
    UILogImpl("UI", 3, "%s: no avatar editing in this version", __FUNCTION__);
}
