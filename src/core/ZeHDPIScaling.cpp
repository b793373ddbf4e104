#include "ZeHDPIScaling.h"

#include "ZeSystemInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QX11Info>

namespace {

void setVariable(const char *name, const QString &value)
{
    qputenv(name, value.toUtf8());
}

// Kylin V10 SP1 under Wayland: the factor for each desktop scale step.
QString kylinWaylandFactor(double ratio)
{
    if (qFuzzyCompare(ratio, 1.5))
        return QStringLiteral("0.75");
    if (qFuzzyCompare(ratio, 1.75))
        return QStringLiteral("0.875");
    if (qFuzzyCompare(ratio, 2.0))
        return QStringLiteral("1");
    return QStringLiteral("1.25");
}

} // namespace

void ZeHDPIScaling::initDpiScaling()
{
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    applyScaleEnvironment();
}

void ZeHDPIScaling::applyScaleEnvironment()
{
    if (ZeSystemInfo::isWayland() && ZeSystemInfo::systemOS() == 2 && ZeSystemInfo::uosVersion() > 1049) {
        setVariable("QT_AUTO_SCREEN_SCALE_FACTOR", QStringLiteral("0"));
    } else if (ZeSystemInfo::isWayland() && ZeSystemInfo::systemOS() == 1) {
        setVariable("QT_SCALE_FACTOR", kylinWaylandFactor(ZeSystemInfo::systemScaleRatio()));
    } else if (ZeSystemInfo::isFTCpu() && ZeSystemInfo::systemOS() == 2) {
        if (qFuzzyCompare(ZeSystemInfo::systemScaleRatio(), 1.25))
            setVariable("QT_SCALE_FACTOR", QStringLiteral("1.1"));
    } else {
        const double ratio = ZeSystemInfo::systemScaleRatio();
        setVariable("QT_SCALE_FACTOR", ratio > 0 ? QString::number(ratio, 'g', 6) : QStringLiteral("1.25"));
    }
    if (ZeSystemInfo::systemOS() == 2 && ZeSystemInfo::isZhaoXinCpu())
        setVariable("QT_AUTO_SCREEN_SCALE_FACTOR", QStringLiteral("0"));
}

bool ZeHDPIScaling::isWMCompositionEnable()
{
    if (!QX11Info::isPlatformX11())
        return false;
    return QX11Info::isCompositingManagerRunning();
}

bool ZeHDPIScaling::isWidgetCompositionEnabled()
{
    if (ZeSystemInfo::isIntelCpu())
        return false;
    if (!isWMCompositionEnable())
        return false;
    return qGuiApp && qGuiApp->devicePixelRatio() <= 1.0;
}
