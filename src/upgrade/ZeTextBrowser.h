#pragma once

#include "BaseFramelessDialog.h"

namespace Ui {
class ZeTextBrowser;
}

/// A read-only viewer of one text file, with a close button: the licence text of the about
/// dialog and the about settings page. Application-modal while shown; each opening makes a new
/// viewer, which deletes itself when it is closed. It cannot be dragged. GUI thread only.
class ZeTextBrowser : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeTextBrowser)
public:
    explicit ZeTextBrowser(QWidget *parent = nullptr);
    ~ZeTextBrowser() override;

    /// Shows the file's text, read as UTF-8 whatever the locale, its terminal-wrapped paragraphs
    /// (see reflowed) joined; a file that cannot be opened changes nothing.
    void loadFile(const QString &path);
    QString text() const;
    /// The text with the lines of each paragraph that was wrapped at a terminal's width joined
    /// into one line; a text without such long lines comes back unchanged.
    static QString reflowed(const QString &text);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void on_bt_close_clicked();

private:
    Ui::ZeTextBrowser *_ui;
};
