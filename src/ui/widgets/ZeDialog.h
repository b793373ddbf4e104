#pragma once

#include "BaseFramelessDialog.h"
#include "ZeDialogButton.h"

#include <memory>

namespace Ui {
class ZeDialog;
}

/// The one message dialog every part of the client uses to ask the user something. The caller picks
/// one of five content layouts and one of two bottom layouts, fills in a title, sub-title and
/// message, adds buttons in order (signs 0, 1, 2 ... in that order), connects `clickedButton` and
/// shows it with showCenter. A click reports the button's sign as the named event
/// "sigZeDialogClickedButton", as `clickedButton` and as the modal result, then hides the dialog;
/// the title-bar close button emits `sigCloseAction` instead (a modal run then returns 0). Escape
/// never closes it. The caller owns the dialog and deletes it, usually in its click handler.
/// GUI thread only.
class ZeDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeDialog)
public:
    enum DialogContentType {
        ContentMessage = 0,     // bold sub-title above a message
        ContentInput = 1,       // sub-title, a text field, a message
        ContentConflict = 2,    // the conflicting-meeting question
        ContentJoinOptions = 3, // sub-title and the camera and microphone check boxes
        ContentPlain = 4,       // a plain message, no sub-title, no close button
    };
    Q_ENUM(DialogContentType)
    enum DialogBottomType {
        BottomButtons = 0,  // the button row, 56 px
        BottomProgress = 1, // a progress bar, 46 px
    };
    Q_ENUM(DialogBottomType)
    enum CheckBoxType {
        CheckBoxCamera = 0,
        CheckBoxMute = 1,
        CheckBoxExtra = 2,
        CheckBoxExtra2 = 3,
    };
    Q_ENUM(CheckBoxType)

    ZeDialog(DialogContentType contentType, DialogBottomType bottomType, QWidget *parent = nullptr,
             bool showTitleLine = false);
    ~ZeDialog() override;

    /// The window is named after what the dialog shows on top: its title, else its subject line
    /// (the subtitle, or the conflict page's heading); a dialog with neither is named by
    /// `setWindowName`, else by the program's name.
    void setTitle(const QString &title);
    void setSubTitle(const QString &subTitle);
    void setMessage(const QString &message);
    /// The window's name where the dialog shows neither title nor subject (a plain message).
    void setWindowName(const QString &name);
    /// Adds a button of the style at the right of the earlier ones; `width` 0 keeps its own width.
    /// Does nothing with the progress bottom.
    void addButton(const QString &title, ZeDialogButton::Style style, unsigned char countdown = 0, int width = 0);
    /// The same for a button the caller built (its look and title are the caller's).
    void addButton(ZeDialogButton *button, unsigned char countdown = 0);
    /// A check box at the left end of the button row; it reports `sigCheckBoxChange` with `type`.
    void addCheckBox(const QString &text, CheckBoxType type);
    void setCheckBoxState(CheckBoxType type, bool checked);
    void showCenter(QWidget *parent, bool modal);
    void deleteClose();
    void hideCloseButton();
    /// The message label's text width plus 24.
    float getPageHeight(float unused);

    DialogContentType contentType() const { return _contentType; }
    DialogBottomType bottomType() const { return _bottomType; }

Q_SIGNALS:
    void clickedButton(int sign);
    void sigCloseAction();
    void clickedCheckBox(int state);
    void sigCheckBoxChange(ZeDialog::CheckBoxType type, bool state);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void clostBtnAction();

private:
    void _onButtonClicked(int sign);
    void _onCheckBoxStateChanged(int state);
    void _applyTitle(const QString &title);
    void _applySubTitle(const QString &subTitle);
    void _applyMessage(const QString &message);
    void _applyWindowName();
    void _appendButton(ZeDialogButton *button, unsigned char countdown);
    void _refreshSizeHints();

    std::unique_ptr<Ui::ZeDialog> const _ui;
    DialogContentType _contentType;
    DialogBottomType _bottomType;
    QString _baseStyleSheet;
    bool _hideTitleLine;
    int _nextSign = 0;
    // What the caller set, kept so that a language change re-translates the form around it.
    QString _title;
    QString _subTitle;
    QString _message;
    QString _windowName;
    bool _titleSet = false;
    bool _subTitleSet = false;
    bool _messageSet = false;
};
