#pragma once

#include <QLineEdit>

/// A line edit that reports left clicks and offers no selection, copy or paste by mouse or keys.
/// GUI thread only.
class ZeQLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeQLineEdit)
public:
    ZeQLineEdit();
    explicit ZeQLineEdit(QWidget *parent);
    ~ZeQLineEdit() override;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
