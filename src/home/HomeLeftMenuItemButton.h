#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

class QLabel;

/// A wide entry of the home window's meeting and settings lists: a 32 x 32 picture and a text in
/// a row. The picture path is the `icon` property, so that the home window's style sheet picks
/// each button's picture by object name; the button's own QPushButton text stays empty, so the
/// style never draws a second text over the label. GUI thread only.
class HomeLeftMenuItemButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(HomeLeftMenuItemButton)
    Q_PROPERTY(QString icon READ getIcon WRITE setIcon)
public:
    explicit HomeLeftMenuItemButton(QWidget *parent = nullptr);
    ~HomeLeftMenuItemButton() override;

    /// Sets the text label; the push button's own text stays empty.
    void setText(const QString &text);
    QString text() const;
    void setTextColor(const QColor &color);
    void setIcon(const QString &path);
    QString getIcon() const { return _icon; }
    void updateImage();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *_textLabel = nullptr;
    QLabel *_imageLabel = nullptr;
    QString _icon;
};
