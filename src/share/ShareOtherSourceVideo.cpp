#include "ShareOtherSourceVideo.h"

#include "OpenGLDisplay.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "VideoCell.h"
#include "ZeResourceManager.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char kPreviewPlayerBundle[] = "ZePlayer.rcc";
const char kPreviewStyleSheet[] = ":/qss/style_shareOtherWidgets.qss";
const char kPreviewMaxIcon[] = ":/res/meeting/meeting_max.png";
const char kPreviewRestoreIcon[] = ":/res/meeting/ic_meeting_over.png";

} // namespace

const char *const ShareOtherSourceVideo::kPreviewSourceId = "MediaFileLocalPreviewID";

ShareOtherSourceVideo::ShareOtherSourceVideo(videoType type, QWidget *parent, const QString &title)
    : BaseFramelessWidget(parent)
    , _type(type)
    , _title(title)
{
    _buildForm();
    ZeResourceManager::registerResource(QString::fromLatin1(kPreviewPlayerBundle));

    setFramelessAttribute(ZEFL::Effect, false);
    if (!readStyleSheet(QString::fromLatin1(kPreviewStyleSheet)).isEmpty())
        setFramelessStyleSheet(QString::fromLatin1(kPreviewStyleSheet));
    setTitleBar(_titleBar, false);
    setBackgroundColor(QColor(36, 41, 54, 255));

    _minButton->setStyleSheet(
        QStringLiteral(" #pushButton_min{border:none;} #pushButton_min:hover{background-color: #35393c;}"));
    _minButton->setIcon(QIcon(QStringLiteral(":/res/meeting/meeting_min.png")));
    _maxButton->setStyleSheet(
        QStringLiteral(" #pushButton_max{border:none;} #pushButton_max:hover{background-color: #35393c;}"));
    _maxButton->setIcon(QIcon(QString::fromLatin1(kPreviewMaxIcon)));
    _closeButton->setStyleSheet(
        QStringLiteral(" #pushButton_close{border:none;} #pushButton_close:hover{background-color: #FF6666;}"));
    _closeButton->setIcon(QIcon(QStringLiteral(":/res/meeting/meeting_close.png")));
    connect(_minButton, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(_closeButton, &QPushButton::clicked, this, &ShareOtherSourceVideo::closeSiginal);
    connect(_maxButton, &QPushButton::clicked, this, &ShareOtherSourceVideo::_onMaximiseClicked);

    _display = new OpenGLDisplay(this);
    _display->setObjectName(QStringLiteral("sourceVideoDisplay"));
    _videoLayout->addWidget(_display);

    qRegisterMetaType<SDKVideoFrameWrapper>("SDKVideoFrameWrapper");
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigVideoFrameReady, this,
            &ShareOtherSourceVideo::onVideoFrameReady);
    _frameWatch.watch(QString::fromLatin1(kPreviewSourceId));

    moveToScreenCenter(nullptr);
    show();
    raise();
}

ShareOtherSourceVideo::~ShareOtherSourceVideo()
{
    // No stopCamera here: that would switch off the user's own camera. Ending the content capture
    // releases the second device.
    ZeResourceManager::unregisterResource(QString::fromLatin1(kPreviewPlayerBundle));
}

void ShareOtherSourceVideo::_buildForm()
{
    setObjectName(QStringLiteral("ShareOtherSourceVideo"));
    resize(831, 507);
    // Named as its title bar reads.
    setWindowTitle(tr("共享视频流"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    _titleBar = new QWidget(this);
    _titleBar->setObjectName(QStringLiteral("title"));
    _titleBar->setFixedHeight(32);
    auto *titleLayout = new QHBoxLayout(_titleBar);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    titleLayout->setSpacing(2);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    _titleLabel = new QLabel(tr("共享视频流"), _titleBar);
    _titleLabel->setObjectName(QStringLiteral("title_label"));
    _titleLabel->setStyleSheet(QStringLiteral("font: 14px;\ncolor: rgb(255, 254, 251);"));
    titleLayout->addWidget(_titleLabel);
    titleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const auto makeButton = [this, titleLayout](const char *name) {
        auto *button = new QPushButton(_titleBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumSize(32, 32);
        titleLayout->addWidget(button);
        return button;
    };
    _minButton = makeButton("pushButton_min");
    _maxButton = makeButton("pushButton_max");
    _closeButton = makeButton("pushButton_close");
    outer->addWidget(_titleBar);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("trueWidget"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    _videoLayout = new QVBoxLayout();
    _videoLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    bodyLayout->addLayout(_videoLayout);
    outer->addWidget(body, 1);
}

void ShareOtherSourceVideo::_onMaximiseClicked()
{
    if (!isMaximized()) {
        showMaximized();
        _maxButton->setIcon(QIcon(QString::fromLatin1(kPreviewRestoreIcon)));
        _maxButton->setProperty("iconPath", QString::fromLatin1(kPreviewRestoreIcon));
    } else {
        showNormal();
        _maxButton->setIcon(QIcon(QString::fromLatin1(kPreviewMaxIcon)));
        _maxButton->setProperty("iconPath", QString::fromLatin1(kPreviewMaxIcon));
    }
}

void ShareOtherSourceVideo::onVideoFrameReady(QString dataSourceId, SDKVideoFrameWrapper videoFrame)
{
    if (dataSourceId != QLatin1String(kPreviewSourceId))
        return;
    const qint64 needed = qint64(videoFrame.width) * qint64(videoFrame.height) * 3 / 2;
    if (videoFrame.width <= 0 || videoFrame.height <= 0 || !videoFrame.data || qint64(videoFrame.size) < needed) {
        // A damaged frame would make the surface read past its buffer.
        if (!_badFrameLogged) {
            _badFrameLogged = true;
            UILogImpl("UI", 1, "%s, frame not drawn: %dx%d, %llu bytes", "ShareOtherSourceVideo::onVideoFrameReady",
                      videoFrame.width, videoFrame.height, static_cast<unsigned long long>(videoFrame.size));
        }
        return;
    }
    _lastBufferSize = int(needed);
    _display->initBuffer(_lastBufferSize);
    _display->requestRender(videoFrame.data, int(videoFrame.size), videoFrame.width, videoFrame.height,
                            videoFrame.aspectNumerator, videoFrame.aspectDenominator, videoFrame.rotation, false);
    ++_framesDrawn;
    _videoLayout->update();
}

void ShareOtherSourceVideo::clearPreview()
{
    if (!_sourceCell)
        return;
    quint64 renderId = _sourceCell->videoRenderId();
    OrvaSdkAdaptor::getInstance()->clearOtherLocalPreview(renderId);
}

void ShareOtherSourceVideo::releaseSourceVideo()
{
    clearPreview();
    if (_sourceCell) {
        _sourceCell->setRecycle(true);
        _sourceCell = nullptr;
    }
}

void ShareOtherSourceVideo::closeEvent(QCloseEvent *event)
{
    Q_EMIT closeSiginal();
    BaseFramelessWidget::closeEvent(event);
}

void ShareOtherSourceVideo::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
}

#include "moc_ShareOtherSourceVideo.cpp"
