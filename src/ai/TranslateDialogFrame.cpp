#include "TranslateDialogFrame.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

TranslateDialogFrame::Parts TranslateDialogFrame::build(QVBoxLayout *dialogLayout, QWidget *dialog,
                                                        const QString &title, const Names &names)
{
    auto *frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    dialogLayout->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *titleBar = new QWidget(frame);
    titleBar->setObjectName(QLatin1String(names.titleBar));
    titleBar->setFixedHeight(22);
    auto *titleLayout = new QVBoxLayout(titleBar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(0);
    auto *label = new QLabel(title, titleBar);
    label->setObjectName(QLatin1String(names.title));
    label->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(label, 1);
    auto *rule = new QLabel(titleBar);
    rule->setObjectName(QLatin1String(names.rule));
    rule->setFixedHeight(1);
    titleLayout->addWidget(rule);
    column->addWidget(titleBar);
    return {frame, column, titleBar};
}
