#pragma once

#include "BaseFramelessDialog.h"
#include "ZeEngineMetaTypes.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class EditUserHeadWidget;
}

/// The avatar editor: the signed-in user's picture, or a chosen picture file, in a square canvas
/// that the user zooms and drags. Every change renders the visible square into the preview and into
/// a working file in the profile folder; saving hands that file to the engine bridge's profile
/// update. A successful upload takes the new picture address into the bridge's user record and
/// closes the dialog; closing deletes the profile folder. Made once by the avatar button and
/// reused. GUI thread only; the bridge's result arrives through a queued connection.
class EditUserHeadWidget : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(EditUserHeadWidget)
public:
    /// Asks for a picture file to open: (parent, caption, start folder, filter) → path, empty when
    /// cancelled. The default shows the standard open-file dialog; tests hand paths instead.
    using FileChooser =
        std::function<QString(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;
    /// Replaces the file chooser of every editor; an empty one restores the standard dialog.
    static void setFileChooser(FileChooser chooser);
    /// The settings file that remembers the folder of the last chosen picture.
    static QString settingsFilePath();
    /// Where the file dialog opens: `lastFolder` while it exists, else the user's pictures folder,
    /// else the home folder.
    static QString startFolder(const QString &lastFolder);

    explicit EditUserHeadWidget(QWidget *parent = nullptr);
    ~EditUserHeadWidget() override;

    /// Puts the current avatar into the canvas and the preview; used when opening without a file.
    void onReLoadImage();
    /// Records `path` as the chosen picture and loads it into the canvas.
    void onLoadImage(QString path);

public Q_SLOTS:
    void onZoomValueChanged(double value);
    void grabImgFromWidget();

Q_SIGNALS:
    /// The avatar changed on the service; emitted just before the dialog closes.
    void sig_upload_user_photo_clicked();
    /// A chosen file is missing or is not a picture.
    void onEditedUserPhotoError();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_btn_close_clicked();
    void on_btn_cancel_clicked();
    void on_btn_upload_clicked();
    void on_btn_save_clicked();
    void onUpdatePhotoResult(OrvaSDK::ZeUpdateProfileResult result);
    void on_btn_min_clicked();
    void on_btn_max_clicked();
    QString getProfilePath();
    void getCachePath();

private:
    /// Qt's name of the format the working file is written in.
    QString _avatarSuffix() const;
    void _showZoomOnSlider();

    std::unique_ptr<Ui::EditUserHeadWidget> const _ui;
    QString _chosenPicture; // last picture loaded from a file; never cleared
    QString _styleText;
    QString _profileFolder;                    // recorded by getProfilePath()
    QMetaObject::Connection _resultConnection; // alive while the dialog is shown
};
