#include "EditUserHeadWidget.h"
#include "EditUserProfileWidget.h"
#include "ErrorCodeHelper.h"
#include "HomeAvaterWidget.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "JoinMeetingNotice.h"
#include "OrvaSdkAdaptor.h"
#include "ProfileWidget.h"
#include "Ui_HomeWidget.h"
#include "ZeConfig.h"
#include "ZeImageView.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

template <typename T> T *child(QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    Q_ASSERT(widget);
    return widget;
}

// The profile folder. Asking the configuration for it makes it, so the tests ask once.
QString profileFolder()
{
    static const QString folder = ZeConfig::profileDirectory();
    return folder;
}

// The working file the editor writes: named after the account, in the profile folder.
QString workingFile()
{
    const UserInfo &user = OrvaSdkAdaptor::getInstance()->userInfo;
    const QByteArray name =
        QCryptographicHash::hash((user.accountText15 + QString::number(user.userId)).toUtf8(), QCryptographicHash::Md5)
            .toHex();
    return profileFolder() + QDir::separator() + QString::fromLatin1(name);
}

// A picture whose left half is red and right half blue, so that a rendered square shows where
// the picture sits.
QString writeHalves(const QDir &folder, const QString &name, QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    const QString path = folder.filePath(name);
    image.save(path, format, 100);
    return path;
}

void drag(QWidget *canvas, QPoint from, QPoint to)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &release);
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qBlue(pixel) < 60;
}

struct Chooser
{
    QString answer;
    int calls = 0;
    QString caption;
    QString folder;
    QString filter;
};

} // namespace

// The avatar editor and its canvas, against the stand-in engine with the demo account signed in:
// zoom, drag, the working file, choosing a file through the editor's file-chooser seam, saving.
class tst_EditUserHeadWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void zoomButtonsStepToTwoAndBack();
    void onlyDraggingTheHandleZooms();
    void dragMovesByTheMouseAndNeverUncovers_data();
    void dragMovesByTheMouseAndNeverUncovers();
    void workingFileFormat_data();
    void workingFileFormat();
    void noAvatarShowsThePlaceholder();
    void choosingAFile_data();
    void choosingAFile();
    void dialogStartsWhereTheUserKeepsPictures_data();
    void dialogStartsWhereTheUserKeepsPictures();
    void saveUploadsTheSquareAndCloses();
    void uploadResults_data();
    void uploadResults();
    void closingDeletesTheProfileFolder();
    void standinRefusesAFileThatIsNotAPicture();
    void opensFromTheHomeWindowsProfilePopup();
    void languageChangeKeepsThePicture();
    void shots();

private:
    EditUserProfileWidget *_canvas() const { return child<EditUserProfileWidget>(_editor.get(), "widget_edit"); }
    QSlider *_slider() const { return child<QSlider>(_editor.get(), "zoomSlider"); }
    void _show();

    HomeTestSession _session;
    QTemporaryDir _files;
    std::unique_ptr<EditUserHeadWidget> _editor;
    std::unique_ptr<QWidget> _window;
    Chooser _chooser;
    QString _savedProfile;
};

void tst_EditUserHeadWidget::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    QVERIFY(_files.isValid());
}

void tst_EditUserHeadWidget::cleanupTestCase()
{
    EditUserHeadWidget::setFileChooser({});
    _session.finish();
}

void tst_EditUserHeadWidget::init()
{
    _savedProfile = OrvaSdkAdaptor::getInstance()->userInfo.profile;
    QDir(profileFolder()).removeRecursively();
    QFile::remove(EditUserHeadWidget::settingsFilePath());
    _chooser = Chooser();
    EditUserHeadWidget::setFileChooser(
        [this](QWidget *, const QString &caption, const QString &folder, const QString &filter) {
            ++_chooser.calls;
            _chooser.caption = caption;
            _chooser.folder = folder;
            _chooser.filter = filter;
            return _chooser.answer;
        });
    _window = std::make_unique<QWidget>();
    _window->resize(800, 600);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    _editor = std::make_unique<EditUserHeadWidget>(_window.get());
    HomeTestSession::clearLog();
}

void tst_EditUserHeadWidget::cleanup()
{
    _editor.reset();
    _window.reset();
    OrvaSdkAdaptor::getInstance()->userInfo.profile = _savedProfile;
}

void tst_EditUserHeadWidget::_show()
{
    _editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(_editor.get()));
}

void tst_EditUserHeadWidget::zoomButtonsStepToTwoAndBack()
{
    _editor->onLoadImage(writeHalves(QDir(_files.path()), QStringLiteral("zoom.png"), QSize(400, 300), "PNG"));
    _show();
    EditUserProfileWidget *canvas = _canvas();
    // Fitted in single precision: 400 / (300 / 270) comes out just under 360.
    QCOMPARE(canvas->baseSize(), QSize(359, 270));
    auto *zoomIn = child<QPushButton>(_editor.get(), "btn_max");
    auto *zoomOut = child<QPushButton>(_editor.get(), "btn_min");
    QSignalSpy squares(canvas, &EditUserProfileWidget::sigImgFromRect);
    for (int click = 1; click <= 9; ++click) {
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QVERIFY2(canvas->getZoomValue() < 2.0, qPrintable(QString::number(click)));
    }
    // The tenth click lands on the bound itself, not a rounding error short of it.
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QCOMPARE(canvas->getZoomValue(), 2.0);
    QCOMPARE(_slider()->value(), 100);
    QCOMPARE(squares.count(), 10);
    // The working file holds the square as shown at 2.0.
    QImage stored(workingFile());
    QCOMPARE(stored.size(), QSize(270, 270));
    QCOMPARE(stored.pixel(134, 135), canvas->grab().toImage().pixel(134, 135));
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QCOMPARE(canvas->getZoomValue(), 2.0);
    QCOMPARE(squares.count(), 10);

    QList<int> shown;
    for (int click = 0; click < 10; ++click) {
        QTest::mouseClick(zoomOut, Qt::LeftButton);
        shown << _slider()->value();
    }
    QCOMPARE(shown, (QList<int>{89, 79, 69, 59, 49, 39, 29, 19, 9, 0}));
    QCOMPARE(canvas->getZoomValue(), 1.0);
    QTest::mouseClick(zoomOut, Qt::LeftButton);
    QCOMPARE(squares.count(), 20);
}

void tst_EditUserHeadWidget::onlyDraggingTheHandleZooms()
{
    _editor->onLoadImage(writeHalves(QDir(_files.path()), QStringLiteral("slider.png"), QSize(300, 300), "PNG"));
    _show();
    QSlider *slider = _slider();
    // A click on the groove pages the handle along without zooming.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, 5));
    QVERIFY(slider->value() != 0);
    QCOMPARE(_canvas()->getZoomValue(), 1.0);
    // Dragging the handle does.
    slider->setSliderDown(true);
    slider->setSliderPosition(50);
    slider->setSliderDown(false);
    QCOMPARE(_canvas()->getZoomValue(), 1.5);
}

void tst_EditUserHeadWidget::dragMovesByTheMouseAndNeverUncovers_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("redUntil"); // first blue column of the rendered square, 270 when none

    // A 540 x 270 picture shows its middle; the colour edge sits at the square's centre.
    QTest::newRow("wide, sideways") << QSize(540, 270) << QPoint(50, 0) << QPoint(50, 0) << 185;
    QTest::newRow("wide, up and down is locked") << QSize(540, 270) << QPoint(-20, 40) << QPoint(-20, 0) << 115;
    QTest::newRow("wide, past the left edge") << QSize(540, 270) << QPoint(500, 0) << QPoint(135, 0) << 270;
    QTest::newRow("wide, past the right edge") << QSize(540, 270) << QPoint(-500, 0) << QPoint(-135, 0) << 0;
    QTest::newRow("square cannot move") << QSize(300, 300) << QPoint(60, 60) << QPoint(0, 0) << 135;
    QTest::newRow("tall, only up and down") << QSize(270, 540) << QPoint(40, -30) << QPoint(0, -30) << 135;
}

void tst_EditUserHeadWidget::dragMovesByTheMouseAndNeverUncovers()
{
    QFETCH(QSize, picture);
    QFETCH(QPoint, step);
    QFETCH(QPoint, offset);
    QFETCH(int, redUntil);
    _editor->onLoadImage(writeHalves(QDir(_files.path()), QStringLiteral("drag.png"), picture, "PNG"));
    _show();
    EditUserProfileWidget *canvas = _canvas();
    const QPoint start(135, 135);
    drag(canvas, start, start + step);
    QCOMPARE(canvas->offset(), offset);
    // Painting again never moves the picture further.
    canvas->repaint();
    QCOMPARE(canvas->offset(), offset);
    const QImage square = canvas->grab().toImage();
    for (int x = 0; x < 270; ++x) {
        for (int y : {0, 135, 269}) {
            // Smooth scaling blends the colours next to the edge.
            if (qAbs(x - redUntil) <= 2)
                continue;
            const QRgb pixel = square.pixel(x, y);
            const bool blue = qBlue(pixel) > 200 && qRed(pixel) < 60;
            // Every pixel is the picture's, never the canvas behind it, and the edge is where the
            // mouse took it.
            QVERIFY2(isRed(pixel) || blue, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            QVERIFY2(isRed(pixel) == (x < redUntil), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

void tst_EditUserHeadWidget::workingFileFormat_data()
{
    QTest::addColumn<QString>("chosen"); // Qt format name of the chosen file, empty for none
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("jpeg") << QStringLiteral("jpeg") << QByteArray("jpeg");
    QTest::newRow("png") << QStringLiteral("png") << QByteArray("png");
    QTest::newRow("bmp") << QStringLiteral("bmp") << QByteArray("bmp");
    QTest::newRow("none chosen") << QString() << QByteArray("png");
}

void tst_EditUserHeadWidget::workingFileFormat()
{
    QFETCH(QString, chosen);
    QFETCH(QByteArray, written);
    if (chosen.isEmpty()) {
        _editor->onReLoadImage();
        QVERIFY(HomeTestSession::logged(QStringLiteral("_avatarSuffix path = ") + workingFile()));
    } else {
        const QString name = QStringLiteral("picture.") + chosen;
        _editor->onLoadImage(
            writeHalves(QDir(_files.path()), name, QSize(320, 280), chosen.toUpper().toLatin1().constData()));
    }
    QCOMPARE(QImageReader::imageFormat(workingFile()), written);
    // The format sticks to the chosen file while it exists, also for a later opening on the avatar.
    _editor->onReLoadImage();
    QCOMPARE(QImageReader::imageFormat(workingFile()), written);
}

void tst_EditUserHeadWidget::noAvatarShowsThePlaceholder()
{
    OrvaSdkAdaptor::getInstance()->userInfo.profile.clear();
    _editor->onReLoadImage();
    QCOMPARE(_canvas()->picturePath(), QStringLiteral(":/res/meeting/contact_edit_profile.png"));
    QCOMPARE(_canvas()->baseSize(), QSize(270, 270));
    QCOMPARE(_slider()->value(), 0);
}

void tst_EditUserHeadWidget::choosingAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("remembered");
    QTest::newRow("cancelled") << QStringLiteral("cancel") << false << false << false;
    QTest::newRow("missing file") << QStringLiteral("missing") << true << false << false;
    QTest::newRow("not a picture") << QStringLiteral("text") << true << false << true;
    QTest::newRow("picture") << QStringLiteral("picture") << false << true << true;
    // The note says jpg, jpeg and png: a picture of another format typed into the dialog is refused.
    QTest::newRow("bitmap picture") << QStringLiteral("bitmap") << true << false << true;
}

void tst_EditUserHeadWidget::choosingAFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, error);
    QFETCH(bool, loaded);
    QFETCH(bool, remembered);
    QDir folder(_files.path());
    folder.mkpath(QStringLiteral("pick"));
    QDir pick(folder.filePath(QStringLiteral("pick")));
    if (kind == QLatin1String("missing")) {
        _chooser.answer = pick.filePath(QStringLiteral("gone.png"));
    } else if (kind == QLatin1String("text")) {
        _chooser.answer = pick.filePath(QStringLiteral("notes.png"));
        QFile text(_chooser.answer);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture\n");
    } else if (kind == QLatin1String("picture")) {
        _chooser.answer = writeHalves(pick, QStringLiteral("face.jpg"), QSize(450, 270), "JPEG");
    } else if (kind == QLatin1String("bitmap")) {
        _chooser.answer = writeHalves(pick, QStringLiteral("face.bmp"), QSize(450, 270), "BMP");
    }
    {
        QSettings settings(EditUserHeadWidget::settingsFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("ZeLastFilePath"), _files.path());
    }
    _show();
    const QString before = _canvas()->picturePath();
    QSignalSpy errors(_editor.get(), &EditUserHeadWidget::onEditedUserPhotoError);
    QTest::mouseClick(child<QPushButton>(_editor.get(), "btn_upload"), Qt::LeftButton);

    QCOMPARE(_chooser.calls, 1);
    QCOMPARE(_chooser.caption, QStringLiteral("Open Image"));
    QCOMPARE(_chooser.folder, _files.path());
    QCOMPARE(_chooser.filter, QStringLiteral("Images (*.png *.jpg *.jpeg)"));
    QCOMPARE(errors.count(), error ? 1 : 0);
    QCOMPARE(_canvas()->picturePath(), loaded ? _chooser.answer : before);
    if (loaded) {
        QCOMPARE(_canvas()->baseSize(), QSize(450, 270));
        QCOMPARE(QImageReader::imageFormat(workingFile()), QByteArray("jpeg"));
    }
    QSettings settings(EditUserHeadWidget::settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("ZeLastFilePath")).toString(), remembered ? pick.path() : _files.path());
    QVERIFY(_editor->isVisible());
}

void tst_EditUserHeadWidget::dialogStartsWhereTheUserKeepsPictures_data()
{
    QTest::addColumn<QString>("stored");   // "none", "gone" (a folder that was removed) or "kept"
    QTest::addColumn<bool>("pictures");    // the user has a pictures folder
    QTest::addColumn<QString>("expected"); // "pictures", "home" or "kept"
    QTest::newRow("first time, pictures folder") << "none" << true << "pictures";
    QTest::newRow("first time, no pictures folder") << "none" << false << "home";
    QTest::newRow("last folder removed since") << "gone" << true << "pictures";
    QTest::newRow("last folder") << "kept" << true << "kept";
}

void tst_EditUserHeadWidget::dialogStartsWhereTheUserKeepsPictures()
{
    QFETCH(QString, stored);
    QFETCH(bool, pictures);
    QFETCH(QString, expected);
    const QString picturesFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(!picturesFolder.isEmpty());
    QVERIFY(picturesFolder.startsWith(QDir::homePath())); // the test's own home
    if (pictures)
        QVERIFY(QDir().mkpath(picturesFolder));
    else
        QVERIFY(QDir(picturesFolder).removeRecursively());
    const QString kept = QDir(_files.path()).filePath(QStringLiteral("kept"));
    QVERIFY(QDir().mkpath(kept));
    if (stored != QLatin1String("none")) {
        QSettings settings(EditUserHeadWidget::settingsFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("ZeLastFilePath"), stored == QLatin1String("kept")
                                                                ? kept
                                                                : QDir(_files.path()).filePath(QStringLiteral("gone")));
    }
    _show();
    QTest::mouseClick(child<QPushButton>(_editor.get(), "btn_upload"), Qt::LeftButton);
    QCOMPARE(_chooser.calls, 1);
    const QString folder = expected == QLatin1String("pictures") ? picturesFolder
                           : expected == QLatin1String("home")   ? QDir::homePath()
                                                                 : kept;
    QCOMPARE(_chooser.folder, folder);
}

void tst_EditUserHeadWidget::saveUploadsTheSquareAndCloses()
{
    _editor->onLoadImage(writeHalves(QDir(_files.path()), QStringLiteral("upload.png"), QSize(400, 400), "PNG"));
    _show();
    QTest::mouseClick(child<QPushButton>(_editor.get(), "btn_max"), Qt::LeftButton);
    QFile working(workingFile());
    QVERIFY(working.open(QIODevice::ReadOnly));
    const QByteArray square = working.readAll();
    working.close();
    QVERIFY(!square.isEmpty());

    QSignalSpy uploaded(_editor.get(), &EditUserHeadWidget::sig_upload_user_photo_clicked);
    QTest::mouseClick(child<QPushButton>(_editor.get(), "btn_save"), Qt::LeftButton);
    QTRY_COMPARE(uploaded.count(), 1);
    QVERIFY(!_editor->isVisible());
    QVERIFY(!QFileInfo::exists(profileFolder()));
    const QString address = OrvaSdkAdaptor::getInstance()->userInfo.profile;
    const QString prefix =
        QStringLiteral("https://avatar.vemora.test/%1/").arg(OrvaSdkAdaptor::getInstance()->userInfo.userId);
    QVERIFY2(address.startsWith(prefix) && address.endsWith(QLatin1String(".png")), qPrintable(address));
    QCOMPARE(_session.lastArguments(31).value(QStringLiteral("type")).toInt(), 2);
    QCOMPARE(_session.lastArguments(31).value(QStringLiteral("value")).toString(), workingFile());

    // The new address downloads what was uploaded.
    ZeImageView view;
    view.setUrl(address);
    QTRY_COMPARE(view.loadState(), int(ZeImageView::Succeeded));
    QFile downloaded(view.cacheFilePath(address));
    QVERIFY(downloaded.open(QIODevice::ReadOnly));
    QCOMPARE(downloaded.readAll(), square);

    // Each save is an upload of its own, under a new address.
    _editor->onReLoadImage();
    _show();
    QTest::mouseClick(child<QPushButton>(_editor.get(), "btn_save"), Qt::LeftButton);
    QTRY_COMPARE(uploaded.count(), 2);
    QVERIFY(OrvaSdkAdaptor::getInstance()->userInfo.profile != address);
}

void tst_EditUserHeadWidget::uploadResults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("taken");
    QTest::newRow("success") << 2 << 0 << true << true;
    QTest::newRow("refused") << 2 << 3907 << true << false;
    QTest::newRow("another field") << 0 << 0 << true << false;
    QTest::newRow("while closed") << 2 << 0 << false << false;
}

void tst_EditUserHeadWidget::uploadResults()
{
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(bool, shown);
    QFETCH(bool, taken);
    _editor->onLoadImage(writeHalves(QDir(_files.path()), QStringLiteral("result.png"), QSize(300, 300), "PNG"));
    _show();
    if (!shown)
        _editor->close();
    QSignalSpy uploaded(_editor.get(), &EditUserHeadWidget::sig_upload_user_photo_clicked);
    QSignalSpy errors(_editor.get(), &EditUserHeadWidget::onEditedUserPhotoError);
    const QString before = OrvaSdkAdaptor::getInstance()->userInfo.profile;
    const QString address = QStringLiteral("https://avatar.vemora.test/results/new.png");
    _session.inject([type, code, address](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeUpdateProfileResult result;
        result.profileType = type;
        result.code = code;
        result.avatarUrl = address.toUtf8().constData();
        cb->onUpdateProfileResult(result);
    });
    QCOMPARE(uploaded.count(), taken ? 1 : 0);
    QCOMPARE(OrvaSdkAdaptor::getInstance()->userInfo.profile, taken ? address : before);
    QCOMPARE(_editor->isVisible(), shown && !taken);
    // A refused upload says why over the editor, which stays open with its square for another try.
    QCOMPARE(errors.count(), 0);
    if (code != 0) {
        ZeToastDialog *toast = ZeToast::instance()->currentToast();
        QVERIFY(toast);
        QCOMPARE(toast->parentWidget(), _editor.get());
        const QString text = ErrorCodeHelper::instance()->apiResponseDescription(code);
        QVERIFY(!toast->findChildren<QLabel *>().isEmpty());
        bool found = false;
        for (QLabel *label : toast->findChildren<QLabel *>())
            found = found || label->text() == text;
        QVERIFY2(found, qPrintable(text));
        QVERIFY(QFileInfo::exists(workingFile()));
        QVERIFY(
            HomeTestSession::logged(QStringLiteral("onUpdatePhotoResult error = 3907, profilePicture = ") + address));
        ZeWidgetShot::saveFromScreen(_editor.get(), QStringLiteral("avatar_editor_refused"));
    }
}

void tst_EditUserHeadWidget::closingDeletesTheProfileFolder()
{
    for (const char *button : {"btn_cancel", "btn_close"}) {
        _editor->onLoadImage(writeHalves(QDir(_files.path()), QStringLiteral("close.png"), QSize(300, 300), "PNG"));
        _show();
        QVERIFY(QFileInfo::exists(workingFile()));
        HomeTestSession::clearLog();
        QTest::mouseClick(child<QPushButton>(_editor.get(), button), Qt::LeftButton);
        QVERIFY2(!_editor->isVisible(), button);
        QVERIFY2(!QFileInfo::exists(profileFolder()), button);
        QVERIFY2(HomeTestSession::logged(QStringLiteral("closeEvent AppDataLoca isDeleted is True")), button);
    }
    // Escape does not close the dialog.
    _show();
    QTest::keyClick(_editor.get(), Qt::Key_Escape);
    QVERIFY(_editor->isVisible());
}

void tst_EditUserHeadWidget::standinRefusesAFileThatIsNotAPicture()
{
    const QString path = QDir(_files.path()).filePath(QStringLiteral("upload.txt"));
    QFile text(path);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("plain text\n");
    text.close();
    QList<OrvaSDK::ZeUpdateProfileResult> results;
    QObject context;
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigUpdateProfileResult, &context,
            [&results](const OrvaSDK::ZeUpdateProfileResult &result) { results << result; });
    OrvaSdkAdaptor::getInstance()->updateProfile(OrvaSDK::ZeUserProfileType_Avatar, path.toUtf8().constData());
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(results.first().code != 0);
    QCOMPARE(QString::fromUtf8(results.first().avatarUrl.c_str()), QString());
}

void tst_EditUserHeadWidget::opensFromTheHomeWindowsProfilePopup()
{
    _editor.reset();
    HomeWidget home(nullptr);
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    _session.settle();
    HomeAvaterWidget *avatar = home.form()->widget_head;
    // A click anywhere on the round picture lands on the avatar's button.
    for (const QPoint &point : {avatar->rect().center(), QPoint(4, 34), QPoint(34, 34)})
        QCOMPARE(avatar->childAt(point), child<QPushButton>(avatar, "avatarButton"));
    QTest::mouseClick(child<QPushButton>(avatar, "avatarButton"), Qt::LeftButton);
    ProfileWidget *popup = avatar->profilePopup();
    QVERIFY(popup->isVisible());
    QTest::mouseClick(child<QPushButton>(popup, "btn_info_head"), Qt::LeftButton);
    EditUserHeadWidget *editor = avatar->editor();
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QCOMPARE(editor->parentWidget(), &home);
    ZeWidgetShot::saveFromScreen(&home, QStringLiteral("avatar_editor_over_home"));

    // A file that is not a picture: the home window says so.
    _chooser.answer = QDir(_files.path()).filePath(QStringLiteral("home.png"));
    QFile text(_chooser.answer);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("text\n");
    text.close();
    QTest::mouseClick(child<QPushButton>(editor, "btn_upload"), Qt::LeftButton);
    QVERIFY(home.noticePopup());
    QCOMPARE(child<QLabel>(home.noticePopup(), "lb_title")->text(), QStringLiteral("图片格式不正确，请重新选择"));

    // A saved picture becomes the home window's avatar.
    _chooser.answer = writeHalves(QDir(_files.path()), QStringLiteral("home-face.png"), QSize(300, 300), "PNG");
    QTest::mouseClick(child<QPushButton>(editor, "btn_upload"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(editor, "btn_save"), Qt::LeftButton);
    QTRY_VERIFY(!editor->isVisible());
    auto *picture = child<ZeImageView>(avatar, "avatarPicture");
    QTRY_COMPARE(picture->loadState(), int(ZeImageView::Succeeded));
    const QImage shown = picture->succeededPixmap().toImage();
    QVERIFY(!shown.isNull());
    QVERIFY(isRed(shown.pixel(shown.width() / 4, shown.height() / 2)));
    ZeWidgetShot::saveFromScreen(&home, QStringLiteral("avatar_editor_home_after_upload"));
}

void tst_EditUserHeadWidget::languageChangeKeepsThePicture()
{
    const QString picture = writeHalves(QDir(_files.path()), QStringLiteral("english.png"), QSize(300, 300), "PNG");
    _editor->onLoadImage(picture);
    _show();
    QTest::mouseClick(child<QPushButton>(_editor.get(), "btn_max"), Qt::LeftButton);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en_US.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    const struct
    {
        const char *name;
        const char *text;
    } texts[] = {{"btn_upload", "Re-upload"}, {"btn_cancel", "Cancel"}, {"btn_save", "Save"}};
    // The language change is posted; it reaches the dialog on the event loop.
    for (const auto &text : texts)
        QTRY_COMPARE(child<QPushButton>(_editor.get(), text.name)->text(), QLatin1String(text.text));
    QCOMPARE(child<QLabel>(_editor.get(), "lb_preview")->text(), QStringLiteral("Preview"));
    auto *tips = child<QLabel>(_editor.get(), "label_tips");
    QVERIFY(tips->width() >= tips->fontMetrics().horizontalAdvance(tips->text()));
    // The picture, its zoom and the slider are data, not texts of the form.
    QCOMPARE(_canvas()->picturePath(), picture);
    QCOMPARE(_slider()->value(), 10);
    ZeWidgetShot::saveFromScreen(_editor.get(), QStringLiteral("avatar_editor_en_US"));
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(child<QPushButton>(_editor.get(), "btn_save")->text(), QStringLiteral("保存"));
}

void tst_EditUserHeadWidget::shots()
{
    OrvaSdkAdaptor::getInstance()->userInfo.profile.clear();
    _editor->onReLoadImage();
    _show();
    QVERIFY(!ZeWidgetShot::saveFromScreen(_editor.get(), QStringLiteral("avatar_editor_placeholder")).isEmpty());
    _editor->onLoadImage(writeHalves(QDir(_files.path()), QStringLiteral("shot.png"), QSize(540, 400), "PNG"));
    QVERIFY(!ZeWidgetShot::saveFromScreen(_editor.get(), QStringLiteral("avatar_editor_picture")).isEmpty());
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(child<QPushButton>(_editor.get(), "btn_max"), Qt::LeftButton);
    drag(_canvas(), QPoint(135, 135), QPoint(175, 110));
    QVERIFY(!ZeWidgetShot::saveFromScreen(_editor.get(), QStringLiteral("avatar_editor_zoomed")).isEmpty());
}

ZE_TEST_MAIN(tst_EditUserHeadWidget)
#include "tst_EditUserHeadWidget.moc"
