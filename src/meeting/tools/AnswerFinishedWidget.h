#pragma once

#include <QWidget>

/// The panel the answer window shows in place of a quiz page once the answer was submitted
/// before the deadline: a check mark, "答案提交成功" and a line asking to wait for the results.
/// GUI thread only.
class AnswerFinishedWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AnswerFinishedWidget)
public:
    explicit AnswerFinishedWidget(QWidget *parent = nullptr);
    ~AnswerFinishedWidget() override;
};
