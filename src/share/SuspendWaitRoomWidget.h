#pragma once

#include <QWidget>

class QLabel;

/// The notice that takes the video tile's place in the floating meeting window while the
/// participant waits in the waiting room: "等待入会" over "主持人稍后邀请您入会", centred. Its
/// style sheet comes from a run-time bundle; without it the lines keep the default look. GUI
/// thread only.
class SuspendWaitRoomWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(SuspendWaitRoomWidget)
public:
    explicit SuspendWaitRoomWidget(QWidget *parent = nullptr);
    ~SuspendWaitRoomWidget() override;

    QLabel *titleLabel() const { return _titleLabel; }
    QLabel *descriptionLabel() const { return _descriptionLabel; }

private:
    QLabel *_titleLabel = nullptr;       // child
    QLabel *_descriptionLabel = nullptr; // child
};
