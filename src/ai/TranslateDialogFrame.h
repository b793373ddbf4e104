#pragma once

#include <QString>

class QFrame;
class QVBoxLayout;
class QWidget;

/// The panel both interpretation dialogs draw in: a frame named "frame" in the dialog's own layout,
/// holding a column whose first row is the 22 px title bar, the title centred over a 1 px rule. The
/// object names of the bar, the title and the rule stay each dialog's own, because its style sheet
/// names them, and so does the title's text, which each dialog translates in its own context.
class TranslateDialogFrame
{
public:
    struct Names
    {
        const char *titleBar;
        const char *title;
        const char *rule;
    };
    struct Parts
    {
        QFrame *frame;
        QVBoxLayout *column; ///< the frame's rows, the title bar already the first
        QWidget *titleBar;
    };

    static Parts build(QVBoxLayout *dialogLayout, QWidget *dialog, const QString &title, const Names &names);

private:
    TranslateDialogFrame() = delete;
};
