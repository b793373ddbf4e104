#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

class QTimer;
class ZeSwitchButton;

/// The state of a ZeSwitchButton: its look, its two rectangles and the slider animation. Made by
/// the switch without a Qt parent and deleted by the switch's destructor; its timer is a child of
/// the switch. GUI thread only.
class ZeSwitchButtonPrivate : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeSwitchButtonPrivate)
public:
    explicit ZeSwitchButtonPrivate(ZeSwitchButton *owner);
    ~ZeSwitchButtonPrivate() override;

    struct Data
    {
        int borderRadius = 3;
        QString textOn;
        QString textOff;
        QColor backgroundColor = QColor(38, 39, 48, 229);
        QColor sliderColor = QColor(255, 255, 255, 51);
        QColor textColor = QColor(255, 255, 255, 255);
        QColor checkedTextColor = QColor(255, 255, 255, 153);
        int margin = 1;
        int fontSize = 12;
    };

    /// Lays the background over the whole switch and the slider on the checked (left) or unchecked
    /// (right) half.
    void resize();
    int sliderWidth() const;

    ZeSwitchButton *const _q;
    Data _data;
    QRect _backgroundRect;
    QRect _sliderRect;
    int _targetX = 0;
    int _step = 0;
    QTimer *_timer = nullptr;
    bool _checked = true;

private Q_SLOTS:
    void _updateValue();
};
