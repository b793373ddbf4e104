#pragma once

#include <QSharedPointer>
#include <QString>

#include <cstdint>

/// What a render host's drawing child does with the stream it shows. Pull renderers only need
/// the source; push renderers also take the decoded frames handed to the host. No virtual
/// destructor: the children are deleted as the widgets they also are.
class ZeVideoRender
{
public:
    virtual void setVideoInfo(const QString &sourceId, bool isContent, int width, int height) = 0;
    virtual void initBuffer(int /*byteCount*/) {}
    virtual void requestRender(const QSharedPointer<uint8_t> & /*data*/, int /*byteSize*/, int /*width*/,
                               int /*height*/, int /*aspectNumerator*/, int /*aspectDenominator*/, int /*rotation*/,
                               bool /*mirror*/)
    {
    }
    virtual void clearDraw() {}
    /// True for renderers that draw pushed frames; the host hands frames only to those.
    virtual bool takesPushedFrames() const { return false; }

protected:
    ~ZeVideoRender() = default;
};
