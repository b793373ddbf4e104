#pragma once

#include "ZeTextFit.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemView;
class QTimer;
class QWidget;

// Finds, in a run of the program, every label, button and line edit placeholder that does not show
// its whole text (ZeTextFit): each is looked at as it draws, and noted once it has stayed so a
// moment or showed another text after it, so that a panel caught in the middle of its animation or
// of a layout pass is not; and every text of a widget a test photographs (ZeWidgetShot), as the
// picture is taken, which is noted however soon the widget changes or goes, unless the same text
// gets its room at once. A text
// shortened with an ellipsis counts as whole when its tooltip has it, unless that whole text is one
// of the program's own (`ProgramText`), which are never shortened: only the service's data (names,
// subjects, addresses) may be. With ZE_TEXT_FIT_NOTES naming a file, every cut and every text with
// less than a few pixels to spare is appended to it, for whoever changes the wording. Also cut: a
// text that shows an ellipsis no tooltip accounts for (its whole is lost), one shortened though
// its whole would fit its line, a link shortened at all, and an item view's rows as its delegate
// paints them (ZePaintedTexts). GUI thread only.
class ZeCutTextWatch : public QObject
{
public:
    using ProgramText = std::function<bool(const QString &text)>;
    using InChinese = std::function<bool()>;

    // Installs the watch as an application-wide event filter (once; later calls do nothing).
    // `inChinese` tells whether the program shows its Chinese texts now (without it: whether the
    // system's language is Chinese).
    static void install(ProgramText isProgramText = ProgramText(), InChinese inChinese = InChinese());
    // The cuts noted so far, one line each: the window, the widget, the text and its room.
    static QStringList cuts();
    // True when nothing was noted; otherwise writes the cuts to stderr and returns false.
    [[nodiscard]] static bool passed();
    // What is wrong now with each text `root` and its children show, item views' rows included,
    // judged as the watch judges them but at once, without waiting for a cut to last.
    static QStringList faultsIn(QWidget *root, ProgramText isProgramText = ProgramText());

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A widget found cutting its text, not yet noted: a cut is noted once it has lasted, or once
    // the widget shows another text (the cut one was seen); it is dropped when the same text gets
    // its room (a moment of a layout or an animation) or the widget hides first, unless a picture
    // was taken of it cut.
    struct Suspect
    {
        QPointer<QWidget> widget;
        QString state;
        QString text;
        QString fault;
        QElapsedTimer since;
        bool photographed; // a picture was taken of it cut
        // A turn of the event loop, the layouts it had pending done, left it cut: before that a
        // paint (an expose the X server sent meanwhile) may have come ahead of a pending layout.
        bool laidOut = false;
    };

    ZeCutTextWatch(ProgramText isProgramText, InChinese inChinese);
    void review(QWidget *widget);
    // Looks at a suspect again once the layouts pending when it was seen are done.
    void reviewLaidOut(QWidget *widget);
    // A window shown without a title a window list could name it by, or with one in another
    // language than the program's.
    void checkTitle(const QWidget *window);
    // Every text `shown` and its children show, as a picture of them is taken.
    void inspect(QWidget *shown);
    // What the text's look depends on: when it is unchanged, so is the verdict.
    static QString stateOf(const QWidget *widget);
    // What is wrong with the text `widget` shows now; empty when nothing is.
    QString fault(const QWidget *widget, QString *text);
    // What is wrong with a measured text; empty when nothing is.
    QString verdict(const ZeTextFit::Measure &measure, const QString &described) const;
    // `text` (holding an ellipsis) is one of the program's own texts with its ellipsis.
    bool ellipsisIsTheProgramsOwn(const QString &text) const;
    // What is wrong with the rows `view` draws now.
    QStringList itemFaults(QAbstractItemView *view) const;
    // Notes the cut rows of `view` that have lasted.
    void reviewItems(QAbstractItemView *view);
    void recheck();
    void confirm(const QString &found);
    void note(const QString &line);

    static ZeCutTextWatch *_self;

    ProgramText _isProgramText;
    InChinese _inChinese;
    QString _notesFile;
    QHash<const QWidget *, QString> _fine; // the state each widget was last found whole in
    QHash<const QWidget *, Suspect> _suspects;
    // An item view to measure, with the faults of its rows not yet noted and since when.
    struct ItemSuspects
    {
        QPointer<QAbstractItemView> view;
        QHash<QString, QElapsedTimer> since;
    };
    QHash<const QAbstractItemView *, ItemSuspects> _itemSuspects;
    QStringList _cuts;
    QSet<QString> _cutKeys; // the widgets and texts of the cuts
    QSet<QString> _notes;   // the lines written to the notes file
    QTimer *_recheck;
};
