#pragma once

#include "IZeCloudConfigSource.h"
#include "ZeCloudConfigInterface.h"
#include "ZeCloudConfigModel.h"
#include "ZeEngineMetaTypes.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QVariant>

/// The process-wide cloud configuration: the compiled-in defaults, then the override file
/// "all_config.json" of the working folder, then every configuration the engine delivers, each
/// merged into one table by its merge rule. Answers `getValue` for the whole program and tells
/// subscribers which of their keys changed.
///
/// Made before the application object exists and kept until the process ends; lives on the GUI
/// thread, where readers and subscribers call it. Engine results are queued to it.
class ZeCloudConfigPresenter : public QObject, public IZeCloudConfigSource
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeCloudConfigPresenter)
public:
    static ZeCloudConfigPresenter *shareInstance();
    ~ZeCloudConfigPresenter() override;

    QString getValue(const QString &key) const;

    /// Sets the subscriber's keys (replacing earlier ones) and calls it at once with each key and
    /// its current value. The subscriber is not owned and must unsubscribe before it dies.
    void subscript(ZeCloudConfigInterface *subscriber, const QList<QString> &keys);
    void unSubscript(ZeCloudConfigInterface *subscriber);

    bool isPriorityCloudControlConfig() const;

    /// Merges the override file into the table; called once at start-up. Only a regular file of
    /// at most a few MiB is read (see ZeRegularFile); anything else is logged and ignored.
    void loadLocalJson();
    /// Asks the engine for the configuration of an enterprise, only when the override file exists.
    void updateConfig(bool afterLogin, const QString &enterpriseId);

    bool hasLocalJson() const;
    QString packConfigPath() const;
    bool isJsonValue(const QString &key) const;
    /// Parses the text as a JSON object and writes each of its members into the map as text.
    void fromJsonValue(QMap<QString, QString> &map, const QString &text) const;

    // IZeCloudConfigSource
    QString value(const QString &key) const override;
    /// Reloads the defaults unless cloud priority is on or the override file exists.
    void onPrivateCapabilityChanged() override;

public Q_SLOTS:
    void onCloudConfigResult(const OrvaSDK::ZeCloudConfigResult &result);
    void onLoginResult(OrvaSDK::ZeLoginState state, int error, const OrvaSDK::ZeAccountInfo &account);

private:
    ZeCloudConfigPresenter();
    /// The keys of a parsed document by the rules of the override file or of the engine's result.
    QMap<QString, QString> _collect(const QVariantMap &document, bool fromEngine) const;
    bool _isSkipped(const QString &group, const QString &key, bool fromEngine) const;
    /// Tells each subscriber, once, the changed keys it watches.
    void _notify(const QMap<QString, QString> &changed);
    void _logRefusedLocalJson();

    static QMutex _mutex;
    static QScopedPointer<ZeCloudConfigPresenter> _self;

    ZeCloudConfigModel _model;
    QMap<ZeCloudConfigInterface *, QList<QString>> _subscribers;
    QMap<QString, QString> _guardedKeys; // key -> the one group in which it is not taken
    QList<QString> _neverTakenKeys;
    QString _refusedLocalJson; // why the override file was not read, until it is logged
};
