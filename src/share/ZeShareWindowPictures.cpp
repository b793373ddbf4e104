#include "ZeShareWindowPictures.h"

#include "XRootGrabber.h"
#include "ZeSystemInfo.h"

namespace {

constexpr int kUnionTechOs = 2;

} // namespace

bool ZeShareWindowPictures::canReadWindows()
{
    return !(ZeSystemInfo::systemOS() == kUnionTechOs && ZeSystemInfo::canOnlyUseWayland());
}

void ZeShareWindowPictures::read(const QVector<quint64> &handles)
{
    QVector<unsigned long> missing;
    for (const quint64 handle : handles) {
        if (!_pictures.contains(handle) && !missing.contains(static_cast<unsigned long>(handle)))
            missing.append(static_cast<unsigned long>(handle));
    }
    if (missing.isEmpty())
        return;
    const QVector<QImage> pictures =
        canReadWindows() ? XRootGrabber::grabWindows(missing) : QVector<QImage>(missing.size());
    for (int i = 0; i < missing.size(); ++i)
        _pictures.insert(quint64(missing.at(i)), pictures.at(i));
}

QImage ZeShareWindowPictures::picture(quint64 handle)
{
    read({handle});
    return _pictures.value(handle);
}
