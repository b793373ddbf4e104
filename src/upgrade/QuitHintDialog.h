#pragma once

#include "BaseFramelessDialog.h"

namespace Ui {
class QuitHintDialog;
}

/// The one-button hint that tells how an installation ended. Made by the dialog context for one
/// showing, without a parent, and run modally; after a successful installation the context quits
/// when it closes. GUI thread only.
class QuitHintDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(QuitHintDialog)
public:
    explicit QuitHintDialog(QWidget *parent = nullptr);
    ~QuitHintDialog() override;

    void setContentText(const QString &text);
    QString contentText() const;

private:
    Ui::QuitHintDialog *_ui;
};
