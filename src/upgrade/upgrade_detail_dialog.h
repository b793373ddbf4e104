#pragma once

#include "BaseFramelessDialog.h"
#include "UpgradeDialogType.h"

#include <QLayout>
#include <QList>
#include <QSize>

namespace Ui {
class upgrade_detail_dialog;
}

/// The larger upgrade dialog with the new version's release notes, opened from the home
/// window's hint and from the about settings page's check. Like the compact dialog it only shows
/// the look the dialog context gives it and reports each button with its current look; it never
/// closes itself, except after opening the download page. GUI thread only.
class upgrade_detail_dialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(upgrade_detail_dialog)
public:
    explicit upgrade_detail_dialog(QWidget *parent = nullptr);
    ~upgrade_detail_dialog() override;

    /// Applies a look; `notes` are shown as plain text.
    void setCustomDialogStyle(UpgradeDialogType type, QString version, QString notes);
    UpgradeDialogType currentType() const { return _type; }

public Q_SLOTS:
    void onDownloadPercent(int value);

Q_SIGNALS:
    void sgOKClickAction(UpgradeDialogType type);
    void sgLaterClickAction(UpgradeDialogType type);
    void sgCloseClickAction(UpgradeDialogType type);

protected Q_SLOTS:
    void btOKClickAction();
    void btLaterClickAction();
    void btCloseAction();

private:
    void _setSizeConstraint(QLayout::SizeConstraint constraint);

    Ui::upgrade_detail_dialog *_ui;
    /// The form's size limits of the three widgets whose layouts the looks constrain: the fixed
    /// constraint of the failed look overwrites them, the other looks put them back.
    struct SizeLimits
    {
        QWidget *widget;
        QSize minimum;
        QSize maximum;
    };
    QList<SizeLimits> _formLimits;
    UpgradeDialogType _type = UpgradeDialogTypeNewVersion;
};
