#pragma once

#include "BaseFramelessDialog.h"

#include <QString>

#include <memory>

namespace Ui {
class ConfJoinLinkDialog;
}

/// Shows the join link of the user's own meeting room and copies it to the clipboard. The start
/// page makes it once and fills it before every show. GUI thread only.
class ConfJoinLinkDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ConfJoinLinkDialog)
public:
    explicit ConfJoinLinkDialog(QWidget *parent = nullptr);
    ~ConfJoinLinkDialog() override;

    void setLink(const QString &link);

public Q_SLOTS:
    /// Copies the link, closes the dialog and then reports the copy.
    void onCopyClicked();

Q_SIGNALS:
    void sigCloseDialog();

protected:
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void _showLink();

    std::unique_ptr<Ui::ConfJoinLinkDialog> _ui;
    QString _link; // the join link as given, whole
};
