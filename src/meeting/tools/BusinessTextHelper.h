#pragma once

#include <QMap>
#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QVariant>

namespace OrvaSDK {
struct ZeInteractiveToolInfo;
}

/// The process-wide store of the wording the service pushes with each interactive-tool message
/// (alert titles, messages, buttons, hint texts), keyed by the tool's text type and the text id
/// ("3-5" is text 5 of text type 3). Every lookup carries a built-in default for a slot the service
/// left empty. Texts are never removed, so what one meeting pushed stays for the next. Also the
/// small time formats the alerts and countdowns show. GUI thread only (creation is guarded).
class BusinessTextHelper : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(BusinessTextHelper)
public:
    static BusinessTextHelper *instance();
    ~BusinessTextHelper() override;

    /// Stores the texts of one message under `type` (the message's text type); a record with an
    /// error or without texts changes nothing.
    void writeDataFrom(const OrvaSDK::ZeInteractiveToolInfo &info, int type);
    /// The pushed text, even an empty one, or `defaultText` (logging the miss).
    QString getTextWith(unsigned int type, int textId, const QString &defaultText) const;
    /// The text after the time mark "{0}", without the separator that followed the time; the text
    /// itself when it has no mark.
    QString getTextWithoutTime(const QString &text) const;
    /// A paragraph with every occurrence of `time` in blue.
    QString getInformativeRichText(const QString &text, const QString &time) const;
    /// "hh:mm:ss", each at least two digits.
    QString getMMSSFromSS(int seconds) const;
    /// "mm:ss" below an hour, else "hh:mm:ss".
    QString getTimeStrFromSeconds(int seconds) const;
    /// The local time of `seconds` since the epoch in `format`.
    QString timestampSwitchTime(unsigned int seconds, const QString &format) const;

private:
    BusinessTextHelper();

    static QScopedPointer<BusinessTextHelper> _self;
    QMap<QString, QVariant> _contentMap;
};
