#pragma once

#include "BaseFramelessWidget.h"
#include "ICompereWindow.h"

#include <QString>

class QLabel;

/// The host console (meeting-control) window: a frameless window with a title and a close button
/// that is to show the service's meeting-control page. It keeps the address it was given; the page
/// itself is shown once the web view is part of this window, so until then it shows no content and
/// never reports a loaded page. With no parent it is a top-level window. Closing only hides it; the
/// owner deletes it. GUI thread only.
class CompereWindow : public BaseFramelessWidget, public ICompereWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(CompereWindow)
public:
    explicit CompereWindow(QWidget *parent = nullptr);
    ~CompereWindow() override;

    /// Keeps the address (with the edition's customer key), titles the window (elided at 200 px)
    /// and, unless told to stay hidden, shows, restores and activates it.
    void loadCompere(const QString &title, const QString &url, bool stayHidden) override;
    /// Forgets the page: the address becomes empty.
    void reset();
    QString address() const { return _address; }
    QString title() const { return _title; }
    QString getHostNumber() const override;
    QWidget *widget() override { return this; }
    /// The meeting window asks while annotation and sharing start and stop; the console keeps its
    /// own stacking, so the request has no effect.
    void setIsTop(bool top) override { Q_UNUSED(top) }

private:
    QLabel *_titleLabel = nullptr;
    QString _title;
    QString _address;
};
