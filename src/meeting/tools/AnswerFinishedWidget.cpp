#include "AnswerFinishedWidget.h"

#include "ImageButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

AnswerFinishedWidget::AnswerFinishedWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AnswerFinishedWidget"));
    resize(888, 460);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(20, 172, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *iconRow = new QHBoxLayout();
    iconRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *icon = new ImageButton(this);
    icon->setObjectName(QStringLiteral("iconButton"));
    icon->setFixedSize(44, 44);
    icon->setIconSize(QSize(44, 44));
    icon->setIcon(QStringLiteral(":/res/meeting/answer_finished.svg"));
    icon->setFocusPolicy(Qt::NoFocus);
    iconRow->addWidget(icon);
    iconRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(iconRow);
    layout->addSpacing(20);

    auto *finished = new QLabel(tr("答案提交成功"), this);
    finished->setObjectName(QStringLiteral("labelFinished"));
    finished->setAlignment(Qt::AlignCenter);
    finished->setStyleSheet(QStringLiteral("QLabel{font-size:14px; font-weight:400; color:#393946;}"));
    layout->addWidget(finished);
    layout->addSpacing(10);

    auto *result = new QLabel(tr("请等待主持人公布答题结果"), this);
    result->setObjectName(QStringLiteral("labelResult"));
    result->setAlignment(Qt::AlignCenter);
    result->setStyleSheet(QStringLiteral("QLabel{font-size:12px; font-weight:400; color:#cc353541;}"));
    layout->addWidget(result);
    layout->addItem(new QSpacerItem(20, 172, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

AnswerFinishedWidget::~AnswerFinishedWidget() = default;

#include "moc_AnswerFinishedWidget.cpp"
