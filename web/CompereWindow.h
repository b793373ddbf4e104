#pragma once

#include "BaseFramelessWidget.h"

#include <QString>

class QLabel;
class QPushButton;

/// The host console: the service's meeting-control page in a frameless window. The page comes
/// with the embedded web view; until then the window shows its title and a close button and keeps
/// the address it was given, so that nothing pretends a page was loaded. Its owner makes it,
/// usually without a parent, and deletes it. GUI thread only.
class CompereWindow : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(CompereWindow)
public:
    explicit CompereWindow(QWidget *parent = nullptr);
    ~CompereWindow() override;

    /// Keeps the address, shows the title (elided to 200 pixels) and shows the window unless
    /// `stayHidden` is true.
    void loadCompere(const QString &title, const QString &url, bool stayHidden);
    /// Forgets the page: the address becomes empty.
    void reset();

    QString address() const { return _address; }
    QString titleText() const;

private:
    QLabel *_titleLabel = nullptr;
    QPushButton *_closeButton = nullptr;
    QString _address;
};
