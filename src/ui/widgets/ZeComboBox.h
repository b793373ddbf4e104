#pragma once

#include <QComboBox>

/// A combo box that ignores the mouse wheel and opens its list a little below the field.
/// GUI thread only.
class ZeComboBox : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeComboBox)
public:
    explicit ZeComboBox(QWidget *parent = nullptr);
    ~ZeComboBox() override;

    void showPopup() override;
    void hidePopup() override;

protected:
    void wheelEvent(QWheelEvent *event) override;
};
