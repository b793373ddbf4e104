#pragma once

#include <QObject>

class QWidget;

/// The offer to rejoin a meeting that ended when the program stopped during it. Modal over a
/// container widget of the caller's; true when the user accepts. GUI thread only.
class ZeRejoinConfDialog : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeRejoinConfDialog)
public:
    explicit ZeRejoinConfDialog(QObject *parent = nullptr);
    ~ZeRejoinConfDialog() override;

    /// Runs the offer modally over `container`'s window; returns when the user has chosen.
    bool modalFromContainer(const QWidget &container);

Q_SIGNALS:
    /// The offer is on the screen (tests and the owner may answer it from here).
    void sigShown(QWidget *dialog);
};
