#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>

class QLabel;
class QMouseEvent;
class ShareOperationButtonClickResponseDelegate;

/// What an operation button of the share toolbar's strip does.
enum OperationType : int {
    OperationType_Stop = 0,
    OperationType_Pause = 1,
    OperationType_Resume = 2,
};
Q_DECLARE_METATYPE(OperationType)

/// A red button of the share toolbar's strip with an icon and a title: stop, pause or resume. A
/// pause button turns into a resume button on each accepted press and back; a delegate may refuse
/// the press. It only reports `click`. GUI thread only.
class ShareOperationButton : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareOperationButton)
public:
    explicit ShareOperationButton(QWidget *parent = nullptr);
    ~ShareOperationButton() override;

    /// Sets the type's look and redraws; a type outside 0..2 keeps title, icon and style.
    void updateOperationType(OperationType type);
    OperationType operationType() const { return _type; }
    /// Not owned; null accepts every press.
    void addDelegate(ShareOperationButtonClickResponseDelegate *delegate);
    void fixIconSize(const QString &path, double ratio);

    QWidget *contentWidget() const { return _contentWidget; }
    QLabel *titleLabel() const { return _titleLabel; }
    QLabel *iconLabel() const { return _iconLabel; }
    QString iconPath() const { return _icon; }

Q_SIGNALS:
    void click(OperationType type);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void _buttonWithOpertionType(OperationType type);
    void _update();

    QWidget *_contentWidget = nullptr;
    QWidget *_iconWidget = nullptr;
    QLabel *_iconLabel = nullptr;
    QLabel *_titleLabel = nullptr;
    OperationType _type = OperationType_Stop;
    QString _title;
    QString _icon;
    bool _iconSized = false;
    ShareOperationButtonClickResponseDelegate *_delegate = nullptr;
};
