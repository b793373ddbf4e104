#pragma once

#include "ZeMediaRecords.h"

#include <QString>
#include <QStringList>

#include <functional>

/// Checks on the media files a user picks for sharing. GUI thread.
class MeetingCommonTools
{
public:
    /// Why a file was removed: the last removed file's reason is reported.
    enum IllegalFileReason {
        ResolutionTooHigh = 1, ///< the video has more pixels than 1920 x 1080
        NotRecognised = 2,     ///< the engine does not know the file's media type
    };

    /// Answers a file's media type and video size for its native path.
    using MediaTypeProbe = std::function<OrvaSDK::ZeMediaFileType(const QString &nativePath)>;

    /// The files of `files` that may be shared, in order; `files` itself is left as it is. For every
    /// file removed `reason` is set to its `IllegalFileReason`; it is left alone when none is. The
    /// engine is asked for each file's type.
    static QStringList filterIllegalFile(QStringList &files, int &reason);
    /// The same with another source of media types.
    static QStringList filterIllegalFile(const QStringList &files, int &reason, const MediaTypeProbe &probe);

private:
    MeetingCommonTools() = delete;
};
