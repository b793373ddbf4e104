#include "ACEStatisticsDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ACEStatisticsDialog::ACEStatisticsDialog(QWidget *parent, const QString &dataFolder)
    : QWidget(parent, Qt::Window)
    , _dataFolder(dataFolder)
{
    setObjectName(QStringLiteral("ACEStatisticsDialog"));
    setWindowTitle(tr("回声消除统计"));
    setFixedSize(360, 160);
    auto *column = new QVBoxLayout(this);
    auto *folder = new QLabel(tr("转储目录：%1").arg(dataFolder), this);
    folder->setObjectName(QStringLiteral("lb_folder"));
    folder->setWordWrap(true);
    auto *start = new QPushButton(tr("开始音频转储"), this);
    start->setObjectName(QStringLiteral("bt_enable_dump"));
    column->addWidget(folder);
    column->addStretch(1);
    column->addWidget(start);
    connect(start, &QPushButton::clicked, this, &ACEStatisticsDialog::sigEnableAudioDump);
}

ACEStatisticsDialog::~ACEStatisticsDialog() = default;
