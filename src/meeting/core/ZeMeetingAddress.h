#pragma once

#include <QPair>
#include <QString>
#include <QVector>

/// A page address built item by item in a fixed order, with percent-encoded values, and the
/// shapes of addresses that may go to the log (keys without values: a host console address or a
/// members address may carry a token or the security key).
class ZeMeetingAddress
{
public:
    /// `base` is used as given, including any query it already has.
    explicit ZeMeetingAddress(QString base);
    void add(const QString &key, const QString &value);
    void addIfSet(const QString &key, const QString &value);
    /// The address; the value of `withoutValueOf` (when given) left out.
    QString text(const QString &withoutValueOf = QString()) const;

    /// `url` with one more percent-encoded query item; a "?" is added when it has no query.
    static QString withQueryItem(const QString &url, const QString &key, const QString &value);
    /// Scheme, host, path and the query's keys only.
    static QString forLog(const QString &url);

private:
    QString _base;
    QVector<QPair<QString, QString>> _items;
};
