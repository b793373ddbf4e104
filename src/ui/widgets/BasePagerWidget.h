#pragma once

#include <QWidget>

/// The abstract base of the home window's pages and the settings pages. GUI thread only; a page is
/// owned by the stack that shows it.
class BasePagerWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(BasePagerWidget)
public:
    explicit BasePagerWidget(QWidget *parent = nullptr);
    ~BasePagerWidget() override;

    /// Every page implements it; the home window and the settings stack never call it.
    virtual void onPagerStateChanged(bool) = 0;
    QString readStyleSheet(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
};
