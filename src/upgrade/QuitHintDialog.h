#pragma once

#include "BaseFramelessDialog.h"

namespace Ui {
class QuitHintDialog;
}

/// The one-button hint that tells how an installation ended. Made by the dialog context for one
/// showing, without a parent, and run modally; after a successful installation the context quits
/// when it closes. A soft shadow where the desktop composites translucent windows, else an opaque
/// window with a thin edge. GUI thread only.
class QuitHintDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(QuitHintDialog)
public:
    explicit QuitHintDialog(QWidget *parent = nullptr);
    ~QuitHintDialog() override;

    void setContentText(const QString &text);
    QString contentText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::QuitHintDialog *_ui;
    bool _composited = false; // fixed when made: translucent with a shadow, or opaque with an edge
};
