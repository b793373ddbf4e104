#include "MeetingCommonTools.h"

#include "OrvaSdkAdaptor.h"

#include <QDir>

#include <string>

namespace {

// Media sharing stops at 1080p: 1920 x 1080 pixels.
constexpr qint64 kMaxVideoPixels = 2073600;

} // namespace

QStringList MeetingCommonTools::filterIllegalFile(QStringList &files, int &reason)
{
    return filterIllegalFile(files, reason, [](const QString &nativePath) {
        const std::wstring path = nativePath.toStdWString();
        return OrvaSdkAdaptor::getInstance()->getMediaFileType(path.c_str());
    });
}

QStringList MeetingCommonTools::filterIllegalFile(const QStringList &files, int &reason, const MediaTypeProbe &probe)
{
    QStringList result;
    result.reserve(files.size());
    for (const QString &file : files) {
        const OrvaSDK::ZeMediaFileType type = probe(QDir::toNativeSeparators(file));
        if (type.type == 0) {
            reason = NotRecognised;
            continue;
        }
        // 64-bit, so that absurd sizes from a damaged file cannot wrap around to a small number.
        if (qint64(type.width) * qint64(type.height) > kMaxVideoPixels) {
            reason = ResolutionTooHigh;
            continue;
        }
        result.append(file);
    }
    return result;
}
