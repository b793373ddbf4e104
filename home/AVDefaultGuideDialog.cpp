#include "AVDefaultGuideDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AVDefaultGuideDialog::AVDefaultGuideDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("AVDefaultGuideDialog"));
    resize(420, 220);
    setStyleSheet(QStringLiteral("#AVDefaultGuideDialog{background: white;} #lb_title{font-size: 18px;}"
                                 " #lb_subtitle{font-size: 12px; color: rgba(57, 57, 70, 0.8);}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 28, 40, 24);
    layout->setSpacing(12);
    auto *title = new QLabel(tr("入会时关闭摄像头/麦克风"), this);
    title->setObjectName(QStringLiteral("lb_title"));
    auto *subtitle = new QLabel(tr("您可以进入设置 > 视频/音频，配置入会时默认关闭摄像头和麦克风"), this);
    subtitle->setObjectName(QStringLiteral("lb_subtitle"));
    subtitle->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("bt_cancel"));
    cancel->setFixedSize(80, 32);
    auto *go = new QPushButton(tr("前往设置"), this);
    go->setObjectName(QStringLiteral("bt_gosetting"));
    go->setFixedSize(80, 32);
    buttons->addWidget(cancel);
    buttons->addWidget(go);
    layout->addLayout(buttons);
    setBackgroundEnable(true);
    connect(cancel, &QPushButton::clicked, this, [this] { Q_EMIT sigGoSetting(false); });
    connect(go, &QPushButton::clicked, this, [this] {
        Q_EMIT sigGoSetting(true);
        close();
    });
}

AVDefaultGuideDialog::~AVDefaultGuideDialog() = default;
