#pragma once

#include <QString>
#include <QWidget>

/// The common base of the home window's web pages while their web content is not part of this
/// version: a blank page that keeps the address it would load, so that the address the server
/// configuration gave reaches the page. GUI thread only.
class ZeBlankWebPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeBlankWebPage)
public:
    ZeBlankWebPage(const QString &address, QWidget *parent);
    ~ZeBlankWebPage() override;

    QString address() const { return _address; }

protected:
    void setAddress(const QString &address) { _address = address; }
    /// Logs that `operation` has no web content to act on.
    void logUnavailable(const char *operation) const;

private:
    QString _address;
};
