#pragma once

#include "BaseWidget.h"
#include "ZeCloudConfigInterface.h"

class QLabel;
class QLayout;
class QPushButton;
class QVBoxLayout;
class ZeImageView;

/// The form of the profile popup, built in code with the designer's object names.
class Ui_ProfileWidget
{
public:
    void setupUi(QWidget *ProfileWidget);
    void retranslateUi(QWidget *ProfileWidget);

    QVBoxLayout *verticalLayout_10 = nullptr;
    QWidget *trueWidget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget_profile = nullptr;
    QWidget *widget_2 = nullptr;
    QWidget *widget_head = nullptr;
    ZeImageView *profileWidget = nullptr;
    QWidget *widget_3 = nullptr;
    QLabel *lb_name = nullptr;
    QLabel *lb_phone = nullptr;
    QWidget *widget_1 = nullptr;
    QLabel *lb_icon = nullptr;
    QLabel *lb_companyname = nullptr;
    QWidget *line = nullptr;
    QWidget *widget = nullptr;
    QPushButton *btn_profile_create = nullptr;
    QPushButton *btn_profile_download = nullptr;
    QPushButton *btn_profile_guide = nullptr;
};

/// The profile popup beside the home window's module bar: the user's picture, name, phone and
/// enterprise, and the create-enterprise, mobile-download and user-guide entries, each shown by
/// its cloud switch. A child of the home window's content widget, above its other areas. GUI
/// thread only.
class ProfileWidget : public BaseWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(ProfileWidget)
public:
    explicit ProfileWidget(QWidget *parent);
    ~ProfileWidget() override;

    void onCloudConfigChanged(QMap<QString, QString> changed) override;
    const Ui_ProfileWidget &form() const { return *_ui; }
    /// The phone text as the popup shows it: the number after the country code's "-".
    static QString phoneText(const QString &phoneNumber);
    /// The addresses the download and guide entries open.
    static QString downloadUrl();
    static QString guideUrl(const QString &cloudGuideUrl);

public Q_SLOTS:
    void updateUserPhoto();
    void updateUserInfo();
    /// True when the popup is not under the mouse, so an outside press should close it.
    bool isShouldIntercept(QObject *obj);

Q_SIGNALS:
    void on_edit_user_info_clicked(QString path);
    void on_profile_create_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_btn_profile_download_clicked();
    void on_btn_profile_guide_clicked();
    void on_btn_profile_create_clicked();

private:
    void editUserInfoClicked();
    void _updateCompanyUi();
    void _setConstraint(bool fixed);

    Ui_ProfileWidget *_ui = nullptr; // owned, deleted by the destructor
    QPushButton *_btnInfoHead = nullptr;
};
