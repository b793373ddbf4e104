#include "VideoSettingsPage.h"

#include "Ui_VideoSettingsPage.h"
#include "VideoCaptureManager.h"
#include "ZeAIVideoManager.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeComboBox.h"
#include "ZeContainerWidget.h"
#include "ZeMeetingDefines.h"
#include "ZeRenderManager.h"
#include "ZeSharedGLContext.h"
#include "ZeSystemInfo.h"
#include "ZeVideoCapture.h"
#include "ZeVideoCell.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QStyleFactory>
#include <QTimer>

namespace {

const char kVideoPreviewSourceId[] = "LocalPreviewID";
// The engine's first frames after the page is made show a camera still starting; the cell must be
// laid out before it is drawn into; the engine is asked only once the show has settled.
constexpr int kVideoFramesDelayMs = 1000;
constexpr int kVideoStartDelayMs = 100;
constexpr int kVideoAttachDelayMs = 10;

} // namespace

VideoSettingsPage::VideoSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(std::make_unique<Ui_VideoSettingsPage>())
{
    setObjectName(QStringLiteral("VideoSettingsPage"));
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_settings_video_linux.qss")));
    _ui->setupUi(this);
    _ui->label_troubleshoot->installEventFilter(this);
    _ui->label_mediaManual->installEventFilter(this);
    _mirror = ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false);
    initDevicesList();
    initRender();
    initMirrorSetting();
    _ui->widget_denoise->hide();
    _ui->widget_lightAdjust->hide();
    _ui->widget_3->hide();
    reloadVideoDefault();
    connect(_ui->checkBox_video, &QCheckBox::stateChanged, this, [](int state) {
        ZeCache::instance()->set(state == Qt::Checked, ZeCacheKey::cameraMuteDefault());
    });
    _framesTimer = _singleShot("videoFramesTimer", kVideoFramesDelayMs);
    connect(_framesTimer, &QTimer::timeout, this, [this] { _framesEnabled = true; });
    _framesTimer->start();
    _ui->cb_camera->setMaxVisibleItems(3);
    _ui->cb_camera->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    ZeAIVideoManager::instance()->onCanUseVideoVirtualBackground(bridge->aiVideoCanUse());
    qRegisterMetaType<OrvaSDK::ZeMediaDevErrorParam>("ZeMediaDevErrorParam");
    connect(bridge, &OrvaSdkAdaptor::sigDeviceError, this, &VideoSettingsPage::onDeviceError);

    _startTimer = _singleShot("videoStartTimer", kVideoStartDelayMs);
    connect(_startTimer, &QTimer::timeout, this, [this] {
        if (_rendering) // a page hidden within the delay has stopped already
            OrvaSdkAdaptor::getInstance()->startPreview();
    });
    _attachTimer = _singleShot("videoAttachTimer", kVideoAttachDelayMs);
    connect(_attachTimer, &QTimer::timeout, this, [this] {
        if (!_cell)
            return;
        // A GL cell where video draws with GL: the home window may have been made before anything
        // drew GL.
        if (ZeSystemInfo::isSupportDirectRendering())
            ZeSharedGLContext::readyForGLChildren(this);
        _previewLayout->addWidget(_cell);
        _cell->show();
    });
}

VideoSettingsPage::~VideoSettingsPage()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (!bridge->isCameraClosed())
        bridge->stopCamera(1);
    if (_cell) {
        _cell->setRecycle(true);
        _cell = nullptr;
    }
}

QTimer *VideoSettingsPage::_singleShot(const char *name, int ms)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setSingleShot(true);
    timer->setInterval(ms);
    return timer;
}

QString VideoSettingsPage::cameraDisplayName(const QString &devId, const QString &devName)
{
    QString name = devId.split(QLatin1Char('_')).first();
    if (name.isEmpty())
        name = devName;
    if (name.contains(QLatin1Char(':'))) {
        const QStringList parts = name.split(QLatin1Char(':'));
        if (parts.first().trimmed() == parts.last().trimmed())
            name = parts.first();
    }
    const int cut = name.indexOf(QLatin1String(" ("));
    if (cut > 0)
        name = name.left(cut);
    return name + QLatin1Char('_') + (devId.isEmpty() ? QString() : devId.right(1));
}

void VideoSettingsPage::initDevicesList()
{
    _ui->cb_camera->setStyle(QStyleFactory::create(QStringLiteral("windows")));
    _ui->cb_camera->setView(new QListView(_ui->cb_camera));
    connect(VideoCaptureManager::instance(), &VideoCaptureManager::devicesListUpdated, this,
            &VideoSettingsPage::updateDevicesList);
    connect(_ui->cb_camera, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VideoSettingsPage::onCameraSelected);
}

void VideoSettingsPage::updateDevicesList()
{
    QComboBox *box = _ui->cb_camera;
    disconnect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &VideoSettingsPage::onCameraSelected);
    const QList<ZeVideoCapture> cameras = VideoCaptureManager::instance()->devices();
    box->clear();
    for (const ZeVideoCapture &camera : cameras) {
        const QString text = cameraDisplayName(camera.devId, camera.devName);
        if (camera.isSelected)
            box->insertItem(0, text, QVariant::fromValue(camera));
        else
            box->addItem(text, QVariant::fromValue(camera));
    }
    box->setCurrentIndex(0);
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &VideoSettingsPage::onCameraSelected);
}

void VideoSettingsPage::onCameraSelected()
{
    const QVariant data = _ui->cb_camera->currentData();
    const ZeVideoCapture camera = data.canConvert<ZeVideoCapture>() ? data.value<ZeVideoCapture>() : ZeVideoCapture();
    VideoCaptureManager *manager = VideoCaptureManager::instance();
    manager->choseDevice(camera.devId, false);
    manager->updateVideoChooseDevice(camera.devName);
    ZeCache::instance()->set(camera.devId, ZeCacheKey::captureVideo());
}

void VideoSettingsPage::initRender()
{
    _rendering = false;
    _previewLayout = new QHBoxLayout(_ui->frame_gl);
    _previewLayout->setContentsMargins(0, 0, 0, 0);
    _previewLayout->setSpacing(0);
    qRegisterMetaType<SDKVideoFrameWrapper>("SDKVideoFrameWrapper");
    _ui->frame_gl->installEventFilter(this);
    installEventFilter(this);
}

void VideoSettingsPage::initMirrorSetting()
{
    _ui->check_camera_mirror->setChecked(ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false));
    connect(_ui->check_camera_mirror, &QCheckBox::clicked, this, &VideoSettingsPage::onVideoMirronChecked,
            Qt::UniqueConnection);
}

void VideoSettingsPage::onVideoMirronChecked(bool checked)
{
    ZeCache::instance()->set(checked, ZeCacheKey::videoMirror());
    _mirror = checked;
    Q_EMIT isFlip(checked);
}

void VideoSettingsPage::reloadVideoDefault()
{
    _ui->checkBox_video->setChecked(ZeCache::instance()->getBool(ZeCacheKey::cameraMuteDefault(), false));
}

void VideoSettingsPage::showEvent(QShowEvent *event)
{
    updateDevicesList();
    initMirrorSetting();
    if (!_cell) {
        _cell = ZeRenderManager::instance()->getZeVideoCell(0, ZeRenderGetOrigin_VideoSettingPreview);
        if (_cell)
            _cell->setLocalPreview(true);
    }
    startRender();
    BasePagerWidget::showEvent(event);
    _attachTimer->start();
}

void VideoSettingsPage::startRender()
{
    if (_rendering)
        return;
    _rendering = true;
    _startTimer->start();
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigVideoFrameReady, this,
            &VideoSettingsPage::onVideoFrameReady, Qt::UniqueConnection);
}

void VideoSettingsPage::stopRender()
{
    if (!_rendering)
        return;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->stopCamera(1);
    bridge->stopPreview();
    _rendering = false;
}

void VideoSettingsPage::hideEvent(QHideEvent *event)
{
    stopRender();
    if (_cell) {
        _cell->setRecycle(true);
        _previewLayout->removeWidget(_cell);
        _cell = nullptr;
    }
    BasePagerWidget::hideEvent(event);
}

void VideoSettingsPage::onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &videoFrame)
{
    if (dataSourceId != QLatin1String(kVideoPreviewSourceId) || !_cell || !_framesEnabled)
        return;
    _cell->requestRender(videoFrame, _mirror);
}

void VideoSettingsPage::moveEvent(QMoveEvent *event)
{
    BasePagerWidget::moveEvent(event);
    if (ZeContainerWidget *container = ZeContainerWidget::get(_ui->frame_gl))
        container->updateContainerPos();
}

void VideoSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    BasePagerWidget::changeEvent(event);
}

bool VideoSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    return BasePagerWidget::eventFilter(watched, event);
}

void VideoSettingsPage::onDeviceError(const OrvaSDK::ZeMediaDevErrorParam &)
{
    // Camera problems show as a missing or frozen preview; the page has nothing to add.
}

#include "moc_VideoSettingsPage.cpp"
