#pragma once

#include <QString>

class QUrl;

/// Opens service addresses of the upgrade and about dialogs (the download page, the agreements)
/// in the desktop's browser. The addresses come from the cloud configuration, that is from the
/// service: only an https address with a host is opened, anything else (another scheme, a local
/// file, a text that is no address) is refused with a log line. GUI thread only.
class HttpsLinkOpener
{
public:
    HttpsLinkOpener() = delete;

    /// The address parsed tolerantly; true when it was handed to the desktop.
    static bool open(const QString &address, const char *caller);
    static bool isAllowed(const QUrl &url);
};
