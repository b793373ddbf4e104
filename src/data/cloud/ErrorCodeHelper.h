#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QScopedPointer>
#include <QString>

class QTimer;

/// Turns the error identifiers that reach the user interface into texts: the engine's reason keys
/// ("SIG:422") through a three-language table loaded from a JSON file, the service's account-
/// operation result codes and call failures through fixed rules. An empty text means no text;
/// callers choose their own fallback. Loaded on the GUI thread at start-up and read there after.
class ErrorCodeHelper : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ErrorCodeHelper)
public:
    static ErrorCodeHelper *instance();
    ~ErrorCodeHelper() override;

    /// Loads a table file; a path naming no file loads the built-in table. A file that cannot be
    /// read or parsed changes nothing, and only the languages the file holds as objects are replaced.
    void initErrorCode(const QString &path);

    /// The text of a reason key in the current user-interface language.
    QString description(const QString &reason) const;
    /// The text of a reason key in `language`: "zh_CN" or "zh_TW" pick the Chinese tables, any
    /// other name the English one. No fallback to another language.
    QString description(const QString &reason, const QString &language) const;

    QString apiResponseDescription(int code) const;
    QString callResponseDescription(int code, const QString &reason) const;
    /// Whether a text sent by the server may be shown for the code instead of a local text.
    bool isSupportDynamicErrorMsg(int code) const;

    void stopCycleCheck();

private:
    ErrorCodeHelper();

    static QMutex _mutex;
    static QScopedPointer<ErrorCodeHelper> _self;

    QTimer *_refreshTimer = nullptr; // child; nothing starts it, logout stops it
    QMap<QString, QString> _zhCN;
    QMap<QString, QString> _zhTW;
    QMap<QString, QString> _enUS;
};
