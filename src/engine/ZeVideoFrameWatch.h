#pragma once

#include <QString>

/// An open watch on one source's pushed video frames: while it is open, the bridge copies that
/// source's frames out of the engine and emits them (`OrvaSdkAdaptor::sigVideoFrameReady`). A
/// window part that draws pushed frames holds one for the source it draws; parts that pull their
/// frames need none. Closed when it is destroyed. GUI thread.
class ZeVideoFrameWatch
{
    Q_DISABLE_COPY(ZeVideoFrameWatch)
public:
    ZeVideoFrameWatch() = default;
    explicit ZeVideoFrameWatch(const QString &sourceId) { watch(sourceId); }
    ~ZeVideoFrameWatch() { close(); }

    /// Watches `sourceId` instead of the source watched so far; an empty id closes the watch.
    void watch(const QString &sourceId);
    void close();
    const QString &sourceId() const { return _sourceId; }

private:
    QString _sourceId;
};
