#include "ZeVideoFrameWatch.h"

#include "OrvaSdkAdaptor.h"

void ZeVideoFrameWatch::watch(const QString &sourceId)
{
    if (sourceId == _sourceId)
        return;
    close();
    if (sourceId.isEmpty())
        return;
    _sourceId = sourceId;
    OrvaSdkAdaptor::getInstance()->watchVideoFrames(_sourceId);
}

void ZeVideoFrameWatch::close()
{
    if (_sourceId.isEmpty())
        return;
    OrvaSdkAdaptor::getInstance()->unwatchVideoFrames(_sourceId);
    _sourceId.clear();
}
