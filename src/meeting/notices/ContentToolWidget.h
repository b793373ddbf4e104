#pragma once

#include <QWidget>

namespace Ui {
class ContentToolWidget;
}

/// The banner over shared content telling whose share the user watches, with a tool button at
/// its right end. GUI thread only.
class ContentToolWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ContentToolWidget)
public:
    explicit ContentToolWidget(QWidget *parent = nullptr);
    ~ContentToolWidget() override;

    /// Sets the banner's text and width (256 to 356 pixels, a long name cut at its end); returns
    /// the width.
    int setContentOwerName(const QString &name);

    /// The banner's font, in which its widths are measured.
    static QFont bannerFont();

Q_SIGNALS:
    void sigtoolButtonClicked();

private:
    Ui::ContentToolWidget *_ui;
};
