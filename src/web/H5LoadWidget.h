#pragma once

#include "BaseFramelessWidget.h"

#include <QUrl>

class QLabel;

/// A frameless window for one service web page (a scheduled meeting's details): a title and a
/// close button. It keeps the address it was given; the page is shown once the web view is part of
/// this window, so until then it shows no content and never reports a loaded page or a finished
/// schedule. The close button emits `sigH5LoadViewClose` and leaves closing to the owner. GUI
/// thread only.
class H5LoadWidget : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(H5LoadWidget)
public:
    /// `closeWhenScheduleFinishes`: the page's report of a finished schedule is to close the window.
    H5LoadWidget(QWidget *parent, bool closeWhenScheduleFinishes);
    ~H5LoadWidget() override;

    void loadUrl(const QUrl &url);
    QUrl url() const { return _url; }
    bool closesWhenScheduleFinishes() const { return _closeWhenScheduleFinishes; }

Q_SIGNALS:
    void sigH5LoadViewClose();

private:
    QLabel *_titleLabel = nullptr;
    QUrl _url;
    bool _closeWhenScheduleFinishes = false;
};
