#pragma once

#include <QString>

#include <functional>

class ZeAwakeEvent;

// Decides whether a text handed to the program (first argument, or a second start's message) is a
// custom-scheme request for this client and turns it into a ZeAwakeEvent. GUI thread only.
class ZeSchemeHandler
{
public:
    static const QString ZeScheme_Protocol_Public;  // "vemora"
    static const QString ZeScheme_Protocol_Private; // empty: a text without a scheme
    static const QString ZeScheme_Host_JoinMeeting;
    static const QString ZeScheme_Host_WXLocal;
    static const QString ZeScheme_Host_ThirdLogin;

    // The request as a new event owned by the caller, or null when the text is not for this client.
    [[nodiscard]] static ZeAwakeEvent *dealWithUrl(const QString &url);

    // The request text as it may be written to the log: the values of passwords, tokens, the external
    // sign-in code and its state, the external user id and the encoded work-chat payload are
    // replaced by "***", whatever the case of their names; user information and the fragment are
    // left out.
    static QString textForLog(const QString &url);

    // Where the cloud value "schemeWindows" (an extra accepted scheme) is read. The cloud configuration
    // service installs its reader when it is made; without one the value counts as empty.
    using CloudValueReader = std::function<QString(const QString &key)>;
    static void setCloudValueReader(CloudValueReader reader);

private:
    ZeSchemeHandler() = delete;
};
