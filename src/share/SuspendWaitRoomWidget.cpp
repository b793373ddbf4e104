#include "SuspendWaitRoomWidget.h"

#include <QFile>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char kWaitRoomStyleSheet[] = ":/stylesheet/style_SuspendWaitRoomWidget.qss";

} // namespace

SuspendWaitRoomWidget::SuspendWaitRoomWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SuspendWaitRoomWidget"));
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(12);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    _titleLabel = new QLabel(tr("等待入会"), this);
    _titleLabel->setObjectName(QStringLiteral("title_label"));
    _titleLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(_titleLabel, 0, Qt::AlignHCenter);
    _descriptionLabel = new QLabel(tr("主持人稍后邀请您入会"), this);
    _descriptionLabel->setObjectName(QStringLiteral("des_label"));
    _descriptionLabel->setFixedHeight(18);
    _descriptionLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(_descriptionLabel, 0, Qt::AlignHCenter);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    setAttribute(Qt::WA_StyledBackground);
    QFile file(QString::fromLatin1(kWaitRoomStyleSheet));
    if (file.open(QIODevice::ReadOnly))
        setStyleSheet(tr(file.readAll().constData()));
}

SuspendWaitRoomWidget::~SuspendWaitRoomWidget() = default;

#include "moc_SuspendWaitRoomWidget.cpp"
