#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

/// The cloud configuration table: one flat map of text values keyed by text (switches "true" or
/// "false", names, numbers, comma-separated lists). Every layer of values (compiled-in defaults,
/// the override file, the engine's result) enters it through the one merge rule of setData.
///
/// Owned by the cloud configuration service and used only on the thread that runs it (the GUI
/// thread, or the start-up code before the application object exists); it takes no lock.
class ZeCloudConfigModel : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeCloudConfigModel)
public:
    explicit ZeCloudConfigModel(QObject *parent = nullptr);
    ~ZeCloudConfigModel() override;

    /// The current value of the key; an empty text when the key has none.
    QString getValue(const QString &key) const;

    /// Merges `data`: a key the data carries takes the data's value, even an empty one; a key it
    /// does not carry keeps its value, or falls back to its default when that value is empty.
    /// Returns every key whose value differs from its value before the merge, with the new value.
    QMap<QString, QString> setData(const QMap<QString, QString> &data);

    /// Rebuilds the compiled-in defaults for the current edition and merges them, which resets
    /// every key that has a default. Returns the keys that changed, as setData does.
    QMap<QString, QString> loadDefaultData();

    /// The keys the engine's result may not set (the proxy settings).
    QVector<QString> staticConfigKeys() const;

    /// The text as a base-10 integer; `defaultValue` when it is empty or not a valid integer.
    static int string2int(const QString &text, int defaultValue);
    static QString bool2String(bool value);

    /// The English agreement pages fall back to the Chinese ones while they are empty.
    void addExtraData();

    /// The host the client talks to when nothing else is configured; also the default of "host".
    static QString defaultServerHost();

private:
    static QMap<QString, QString> _compiledDefaults();

    QMap<QString, QString> _data;
    QMap<QString, QString> _defaults;
    QVector<QString> _staticKeys;
};
