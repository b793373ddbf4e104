#pragma once

#include <QColor>
#include <QWidget>

class ZeSwitchButtonPrivate;

/// An animated two-segment switch (the AI video settings). Checked means the slider rests on the
/// left segment. A click on the other segment flips the state at once; the slider then travels a
/// tenth of the width every 30 ms and `sigCheckedChanged` follows when it arrives. setChecked
/// changes the state without animation or signal. GUI thread only.
class ZeSwitchButton : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeSwitchButton)
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)
    Q_PROPERTY(QString textOn READ textOn WRITE setTextOn)
    Q_PROPERTY(QString textOff READ textOff WRITE setTextOff)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor sliderColor READ sliderColor WRITE setSliderColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor checkedTextColor READ checkedTextColor WRITE setCheckedTextColor)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize)
public:
    explicit ZeSwitchButton(QWidget *parent = nullptr);
    ~ZeSwitchButton() override;

    int borderRadius() const;
    void setBorderRadius(int radius);
    QString textOn() const;
    void setTextOn(const QString &text);
    QString textOff() const;
    void setTextOff(const QString &text);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QColor sliderColor() const;
    void setSliderColor(const QColor &color);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QColor checkedTextColor() const;
    void setCheckedTextColor(const QColor &color);
    int fontSize() const;
    void setFontSize(int size);

    bool isChecked() const;
    void setChecked(bool checked);
    /// Where the slider is now, in widget coordinates.
    QRect sliderRect() const;
    bool isAnimating() const;

Q_SIGNALS:
    void sigCheckedChanged(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class ZeSwitchButtonPrivate;
    ZeSwitchButtonPrivate *const _d; // deleted by the destructor
};
