#pragma once

#include "ZeWebViewDataHandler.h"

/// The program's page data handler: the engine bridge's gateway text unchanged, and one cache key,
/// "configInfo", which a page may store and which reads back as the client's current capability
/// list and service host. Every other key is ignored or reads empty. GUI thread only.
class ZeWebViewDataHandlerImpl : public ZeWebViewDataHandler
{
public:
    explicit ZeWebViewDataHandlerImpl(QObject *parent = nullptr);

    QString getApiGatewayParams() override;
    void setCacheData(const QString &key, const QString &value) override;
    QString getCacheData(const QString &key) override;
};
