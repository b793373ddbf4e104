#include "EditUserHeadWidget.h"

#include "EditUserProfileWidget.h"
#include "ErrorCodeHelper.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZEFL.h"
#include "ZeConfig.h"
#include "ZeImageView.h"
#include "ZeToastDialog.h"
#include "ZeTools.h"
#include "ui_EditUserHeadWidget.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char kPreviewFallback[] = ":/res/meeting/contact_big.png";
const char kCanvasPlaceholder[] = ":/res/meeting/contact_edit_profile.png";
const char kLastFolderKey[] = "ZeLastFilePath";
constexpr int kImageQuality = 100;

EditUserHeadWidget::FileChooser &fileChooser()
{
    static EditUserHeadWidget::FileChooser chooser;
    return chooser;
}

QString md5Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex()).toLower();
}

// The working file's name: one per account, so that two accounts on one machine never share it.
QString workingFileName()
{
    const UserInfo &user = OrvaSdkAdaptor::getInstance()->userInfo;
    return md5Hex(user.accountText15 + QString::number(user.userId));
}

} // namespace

void EditUserHeadWidget::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

QString EditUserHeadWidget::startFolder(const QString &lastFolder)
{
    // The folder of the last picture while it is there; else where the user keeps pictures, not
    // the folder the program happened to be started from.
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

QString EditUserHeadWidget::settingsFilePath()
{
    // Kept with the user's application data rather than in the working folder, which may be any
    // folder the program was started from, read-only or shared with other users.
    return ZeConfig::appDataDirectory() + QDir::separator() + QStringLiteral("ZeSetting.ini");
}

EditUserHeadWidget::EditUserHeadWidget(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::EditUserHeadWidget>())
{
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setWindowTitle(tr("头像编辑"));

    _styleText = BaseWidget::readStyleSheet(QStringLiteral(":/stylesheet/style_edituserinfo.qss"));
    setTitleBar(_ui->truewidget);
    setFramelessAttributes(framelessAttributes() & ~QFlags<ZEFL::FramelessAttribute>(ZEFL::Moveable));
    setBackgroundEnable(true);

    _ui->profileEditShow->setFailedPixmap(QLatin1String(kPreviewFallback));
    _ui->profileEditShow->setUrl(OrvaSdkAdaptor::getInstance()->userInfo.profile, false, false);
    getCachePath();

    // The preview fetches the current avatar; once it has it, the canvas shows it too.
    connect(_ui->profileEditShow, &ZeImageView::sigImageLoadFinished, this, &EditUserHeadWidget::getCachePath);
    connect(_ui->zoomSlider, &QSlider::sliderMoved, this, [this](int value) { onZoomValueChanged(value); });
    connect(_ui->widget_edit, &EditUserProfileWidget::sigImgFromRect, this, &EditUserHeadWidget::grabImgFromWidget);

    qRegisterMetaType<OrvaSDK::ZeUserProfileType>("ZeUserProfileType");
    qRegisterMetaType<OrvaSDK::ZeUpdateProfileResult>("ZeUpdateProfileResult");
}

EditUserHeadWidget::~EditUserHeadWidget() = default;

void EditUserHeadWidget::onReLoadImage()
{
    getCachePath();
    const QString picture = OrvaSdkAdaptor::getInstance()->userInfo.profile;
    _ui->profileEditShow->setFailedPixmap(QLatin1String(kPreviewFallback));
    _ui->profileEditShow->setUrl(picture.isEmpty() ? QLatin1String(kPreviewFallback) : picture);
    _showZoomOnSlider();
}

void EditUserHeadWidget::onLoadImage(QString path)
{
    _chosenPicture = path;
    _ui->widget_edit->onLoadImage(path);
}

void EditUserHeadWidget::onZoomValueChanged(double value)
{
    _ui->widget_edit->onZoomValueChanged(value);
}

void EditUserHeadWidget::grabImgFromWidget()
{
    const QPixmap image = _ui->widget_edit->grab(_ui->widget_edit->rect());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, _avatarSuffix().toLatin1().constData(), kImageQuality);
    QFile file(getProfilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (file.write(bytes) != bytes.size())
            UILogImpl("UI", 1, "%s write failed: %s", __FUNCTION__, file.fileName().toUtf8().constData());
    } else {
        UILogImpl("UI", 1, "%s cannot open %s", __FUNCTION__, file.fileName().toUtf8().constData());
    }
    _ui->profileEditShow->setSucceedPixmap(image);
}

void EditUserHeadWidget::closeEvent(QCloseEvent *event)
{
    disconnect(_resultConnection);
    BaseFramelessDialog::closeEvent(event);
    if (_profileFolder.isEmpty())
        return;
    const bool existed = QFileInfo::exists(_profileFolder);
    if (ZeTools::deleteFileOrFolder(_profileFolder) && existed)
        UILogImpl("UI", 2, "%s AppDataLoca isDeleted is True", "closeEvent");
}

void EditUserHeadWidget::showEvent(QShowEvent *event)
{
    disconnect(_resultConnection);
    _resultConnection = connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigUpdateProfileResult, this,
                                &EditUserHeadWidget::onUpdatePhotoResult);
    BaseFramelessDialog::showEvent(event);
    setStyleSheet(_styleText);
}

void EditUserHeadWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    BaseFramelessDialog::changeEvent(event);
}

void EditUserHeadWidget::on_btn_close_clicked()
{
    close();
}

void EditUserHeadWidget::on_btn_cancel_clicked()
{
    close();
}

void EditUserHeadWidget::on_btn_upload_clicked()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    const QString lastFolder = startFolder(settings.value(QLatin1String(kLastFolderKey)).toString());
    const QString caption = QStringLiteral("Open Image");
    // The editor's note names the formats it takes: the dialog offers only those.
    const QString filter = tr("Images (*.png *.jpg *.jpeg)");
    const QString name = fileChooser() ? fileChooser()(this, caption, lastFolder, filter)
                                       : QFileDialog::getOpenFileName(this, caption, lastFolder, filter);
    if (!QFile::exists(name)) {
        if (!name.isEmpty())
            Q_EMIT onEditedUserPhotoError();
        return;
    }
    settings.setValue(QLatin1String(kLastFolderKey), name.left(name.lastIndexOf(QLatin1Char('/'))));
    // A name typed into the dialog may still be of another format than the note promises.
    const QByteArray format = QImageReader::imageFormat(name);
    if (format != "png" && format != "jpeg") {
        UILogImpl("UI", 1, "%s refused a picture that is neither PNG nor JPEG", __FUNCTION__);
        Q_EMIT onEditedUserPhotoError();
        return;
    }
    if (QImageReader(name).canRead()) {
        _chosenPicture = name;
        _ui->widget_edit->onLoadImage(name);
        _showZoomOnSlider();
    } else {
        Q_EMIT onEditedUserPhotoError();
    }
}

void EditUserHeadWidget::on_btn_save_clicked()
{
    OrvaSdkAdaptor::getInstance()->updateProfile(OrvaSDK::ZeUserProfileType_Avatar,
                                                 getProfilePath().toUtf8().constData());
}

void EditUserHeadWidget::onUpdatePhotoResult(OrvaSDK::ZeUpdateProfileResult result)
{
    if (result.profileType != OrvaSDK::ZeUserProfileType_Avatar)
        return;
    const QString address = QString::fromUtf8(result.avatarUrl.c_str());
    if (result.code != 0) {
        UILogImpl("UI", 2, "%s error = %d, profilePicture = %s", "onUpdatePhotoResult", int(result.code),
                  address.toUtf8().constData());
        // The service refused the upload: say why over the editor, which stays open for another try.
        ZeToast::instance()->show(this, ErrorCodeHelper::instance()->apiResponseDescription(result.code));
        return;
    }
    OrvaSdkAdaptor::getInstance()->userInfo.profile = address;
    Q_EMIT sig_upload_user_photo_clicked();
    close();
}

void EditUserHeadWidget::on_btn_min_clicked()
{
    _ui->widget_edit->onZoomOutImage();
    _showZoomOnSlider();
}

void EditUserHeadWidget::on_btn_max_clicked()
{
    _ui->widget_edit->onZoomInImage();
    _showZoomOnSlider();
}

QString EditUserHeadWidget::getProfilePath()
{
    _profileFolder = ZeConfig::profileDirectory();
    QDir().mkpath(_profileFolder);
    return _profileFolder + QDir::separator() + workingFileName();
}

void EditUserHeadWidget::getCachePath()
{
    const QString folder = ZeConfig::avatarDirectory();
    QDir().mkpath(folder);
    const QString name = md5Hex(OrvaSdkAdaptor::getInstance()->userInfo.profile);
    const QString path = QDir::toNativeSeparators(folder + QDir::separator() + name);
    if (QPixmap(path).isNull())
        _ui->widget_edit->onLoadImage(QLatin1String(kCanvasPlaceholder));
    else
        _ui->widget_edit->onLoadImage(folder + QDir::separator() + name);
}

QString EditUserHeadWidget::_avatarSuffix() const
{
    const QString path = !_chosenPicture.isEmpty()
                             ? _chosenPicture
                             : ZeConfig::profileDirectory() + QDir::separator() + workingFileName();
    const QByteArray format = QImageReader::imageFormat(path);
    if (format.isEmpty()) {
        UILogImpl("UI", 2, "%s path = %s", "_avatarSuffix", path.toUtf8().constData());
        return QStringLiteral("png");
    }
    return QString::fromLatin1(format);
}

void EditUserHeadWidget::_showZoomOnSlider()
{
    // Truncation, so that zooming down from 2.0 shows 89, 79 ... rather than 90, 80 ...
    _ui->zoomSlider->setValue(int((_ui->widget_edit->getZoomValue() - 1) * 100));
}

#include "moc_EditUserHeadWidget.cpp"
