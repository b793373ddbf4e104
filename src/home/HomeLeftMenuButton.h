#pragma once

#include <QPushButton>
#include <QString>

class QLabel;

/// The vertical variant (picture above text, with a normal and a checked picture). Kept for the
/// style sheets that name it; no window of this version makes one.
class HomeLeftMenuButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(HomeLeftMenuButton)
    Q_PROPERTY(QString normalIcon READ normalIcon WRITE setNormalIcon)
    Q_PROPERTY(QString checkedIcon READ checkedIcon WRITE setCheckedIcon)
public:
    explicit HomeLeftMenuButton(QWidget *parent = nullptr);
    ~HomeLeftMenuButton() override;

    void setText(const QString &text);
    QString normalIcon() const { return _normalIcon; }
    void setNormalIcon(const QString &path);
    QString checkedIcon() const { return _checkedIcon; }
    void setCheckedIcon(const QString &path);

public Q_SLOTS:
    void checkChanged(bool checked);

private:
    QLabel *_imageLabel = nullptr;
    QLabel *_textLabel = nullptr;
    QString _normalIcon;
    QString _checkedIcon;
};
