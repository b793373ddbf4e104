// Started by tst_VideoFallback with GL switched off for the X connection: probes, builds a pooled
// cell's render host and a push renderer the way the program does, and prints what it got.
#include "StandinTestClient.h"
#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "YUVDisplayLabel.h"
#include "ZeDirectRenderingProbe.h"
#include "ZeSystemInfo.h"
#include "ZeTestEnv.h"
#include "ZeVideoRenderWidget.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

#include <cstdlib>
#include <cstring>

namespace {

// How often a text stands in the engine's log files under the test's home.
int logCount(const QString &text)
{
    int count = 0;
    QDirIterator files(ZeTestEnv::home(), {QStringLiteral("rtcsdk.log")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            count += QString::fromUtf8(file.readAll()).count(text);
    }
    return count;
}

} // namespace

int main(int argc, char *argv[])
{
    ZeTestEnv::setUp();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    StandinTestClient standin;
    QString error;
    if (!VideoTestSupport::startEngine(standin, &error)) {
        out << "error=" << error << '\n';
        return 1;
    }
    const bool direct = ZeDirectRenderingProbe::probeOnce();
    out << "probe=" << (direct ? 1 : 0) << '\n';
    out << "cached=" << (ZeSystemInfo::isSupportDirectRendering() ? 1 : 0) << '\n';
    VideoCell cell(nullptr, false);
    cell.resize(320, 180);
    QWidget *child = cell.renderWidget()->renderChild();
    out << "child=" << (child ? child->metaObject()->className() : "none") << '\n';
    // A pulled-style frame reaches the screen through the painted label.
    if (auto *label = qobject_cast<YUVDisplayLabel *>(child)) {
        OrvaSDK::ZeVideoFrame frame;
        frame.size = 64 * 36 * 4;
        frame.data = static_cast<uint8_t *>(std::malloc(frame.size));
        std::memset(frame.data, 0xff, frame.size);
        frame.width = 64;
        frame.height = 36;
        label->resize(320, 180);
        label->showFrame(frame);
        const QImage shot = label->grab().toImage();
        out << "painted=" << (qGray(shot.pixel(160, 90)) > 200 ? 1 : 0) << '\n';
    }
    out << "probeLines=" << logCount(QStringLiteral("no OpenGL context can be made")) << '\n';
    out << "painterLines=" << (logCount(QStringLiteral("UIRender not support direct rendering use painter")) > 0 ? 1 : 0)
        << '\n';
    out.flush();
    return 0;
}
