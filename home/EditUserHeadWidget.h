#pragma once

#include <QString>
#include <QWidget>

/// The avatar editor. Picking, cropping and uploading a picture are not part of this version:
/// the editor says so and offers to close; it never reports an upload that did not happen. GUI
/// thread only.
class EditUserHeadWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(EditUserHeadWidget)
public:
    explicit EditUserHeadWidget(QWidget *parent = nullptr);
    ~EditUserHeadWidget() override;

    void onLoadImage(const QString &path);
    void onReLoadImage();

Q_SIGNALS:
    void sig_upload_user_photo_clicked();
    void onEditedUserPhotoError();
};
