#pragma once

#include "BaseFramelessDialog.h"

#include <QPixmap>
#include <QString>

#include <memory>

namespace Ui {
class confJoinWechatDialog;
}

/// Shows the join link of the user's own meeting room as a QR code for a phone to scan. The start
/// page makes it once, hands it the current link before every show and deletes it. GUI thread only.
class ConfJoinWechatDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ConfJoinWechatDialog)
public:
    explicit ConfJoinWechatDialog(QWidget *parent = nullptr);
    ~ConfJoinWechatDialog() override;

    /// Keeps the link and shows its code at the picture label's size; an empty link clears it.
    void setUrl(const QString &url);
    QString url() const { return _url; }

    /// Renders the text's QR symbol with `scale` pixels per module and no margin into `out`.
    /// Leaves `out` untouched when the text is empty or too long for a symbol.
    static void GernerateQRCode(const QString &text, QPixmap &out, int scale);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::confJoinWechatDialog> _ui;
    QString _url;
};
