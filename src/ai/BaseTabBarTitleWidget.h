#pragma once

#include <QWidget>

class QLabel;

/// A tab's title with a blue underline while the tab is the selected one. Its width follows the
/// title's text, at least 50 px. GUI thread only.
class BaseTabBarTitleWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BaseTabBarTitleWidget)
public:
    BaseTabBarTitleWidget(QWidget *parent, const QString &title);
    ~BaseTabBarTitleWidget() override;

    void setTitle(const QString &title);
    void setSelected(bool selected);
    QString title() const;
    bool isSelected() const;

private:
    QLabel *_title = nullptr;
    QLabel *_line = nullptr;
};
