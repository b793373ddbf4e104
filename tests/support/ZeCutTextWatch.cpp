#include "ZeCutTextWatch.h"

#include "ZePaintedTexts.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTextFit.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {

// How long a text must stay cut, unchanged, before it is noted: longer than a panel's animation or
// a layout that settles over a few passes, far shorter than anyone reads a window.
constexpr int kSettleMs = 600;
constexpr int kRecheckMs = 200;
// A text with fewer pixels than this to spare is noted (not failed) as near its limit.
constexpr int kNearPixels = 4;

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Qt's own file dialog lays out Qt's own texts, which the program neither writes nor places.
bool inQtFileDialog(const QWidget *widget)
{
    return qobject_cast<const QFileDialog *>(widget->window()) != nullptr;
}

// The item view whose rows `object` paints: its viewport.
QAbstractItemView *viewOf(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    auto *view = widget ? qobject_cast<QAbstractItemView *>(widget->parentWidget()) : nullptr;
    return view && view->viewport() == widget && !inQtFileDialog(view) ? view : nullptr;
}

bool isTextWidget(const QObject *object)
{
    const bool text = qobject_cast<const QLabel *>(object) || qobject_cast<const QAbstractButton *>(object)
                      || qobject_cast<const QLineEdit *>(object);
    return text && !inQtFileDialog(static_cast<const QWidget *>(object));
}

} // namespace

ZeCutTextWatch *ZeCutTextWatch::_self = nullptr;

void ZeCutTextWatch::install(ProgramText isProgramText, InChinese inChinese)
{
    if (_self || !qApp)
        return;
    if (!inChinese)
        inChinese = [] { return QLocale::system().language() == QLocale::Chinese; };
    _self = new ZeCutTextWatch(std::move(isProgramText), std::move(inChinese));
    _self->setParent(qApp);
    qApp->installEventFilter(_self);
    // A picture is taken when the test holds the window ready to be seen: a cut in it is noted at
    // once, however soon the window changes afterwards.
    ZeWidgetShot::setInspector([](QWidget *shown) {
        if (_self)
            _self->inspect(shown);
    });
}

QStringList ZeCutTextWatch::cuts()
{
    return _self ? _self->_cuts : QStringList();
}

bool ZeCutTextWatch::passed()
{
    const QStringList found = cuts();
    for (const QString &line : found)
        std::fprintf(stderr, "FAIL! a text is not shown whole: %s\n", qPrintable(line));
    return found.isEmpty();
}

ZeCutTextWatch::ZeCutTextWatch(ProgramText isProgramText, InChinese inChinese)
    : _isProgramText(std::move(isProgramText))
    , _inChinese(std::move(inChinese))
    , _notesFile(QString::fromLocal8Bit(qgetenv("ZE_TEXT_FIT_NOTES")))
    , _recheck(new QTimer(this))
{
    _recheck->setInterval(kRecheckMs);
    connect(_recheck, &QTimer::timeout, this, &ZeCutTextWatch::recheck);
}

void ZeCutTextWatch::checkTitle(const QWidget *window)
{
    // Qt's own windows (menus, tooltips, a combo box's list) are named by what opened them.
    const QString name = ZeShownWindowRecorder::classOf(window);
    if (qobject_cast<const QMenu *>(window)
        || (name.size() > 1 && name.at(0) == QLatin1Char('Q') && name.at(1).isUpper()))
        return;
    const QString title = window->windowTitle();
    static const QStringList placeholders{QStringLiteral("Form"), QStringLiteral("Dialog"), QStringLiteral("Widget"),
                                          QStringLiteral("MainWindow")};
    QString fault;
    if (title.trimmed().isEmpty() || placeholders.contains(title.trimmed()))
        fault = QStringLiteral("%1 is titled \"%2\"").arg(name, title);
    // A text written in Chinese in a window of another language: an untranslated title.
    else if (!_inChinese() && std::any_of(title.cbegin(), title.cend(), [](QChar c) {
                 return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff;
             }))
        fault = QStringLiteral("%1 is titled \"%2\", not in the program's language").arg(name, title);
    note(QStringLiteral("title: %1 \"%2\"").arg(name, title));
    if (!fault.isEmpty())
        confirm(fault);
}

void ZeCutTextWatch::inspect(QWidget *shown)
{
    if (!shown)
        return;
    QList<QWidget *> widgets = shown->findChildren<QWidget *>();
    widgets.prepend(shown);
    for (QWidget *widget : qAsConst(widgets)) {
        if (auto *view = qobject_cast<QAbstractItemView *>(widget);
            view && view->isVisible() && !inQtFileDialog(view)) {
            // Seen cut in the picture: noted at once.
            const QStringList rows = itemFaults(view);
            for (const QString &row : rows)
                confirm(row);
        }
        if (!isTextWidget(widget) || !widget->isVisible())
            continue;
        QString text;
        const QString found = fault(widget, &text);
        if (found.isEmpty())
            continue;
        // Seen cut in the picture: noted unless the same text gets its room at once (a layout the
        // picture came before), however soon the widget then changes or goes.
        _fine.remove(widget);
        Suspect seen{widget, stateOf(widget), text, found, QElapsedTimer(), true};
        seen.since.start();
        _suspects.insert(widget, seen);
        _recheck->start();
    }
}

bool ZeCutTextWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && isTextWidget(watched))
        review(static_cast<QWidget *>(watched));
    // An item view's rows are measured by painting them again: after the paint, never inside it.
    if (event->type() == QEvent::Paint && !ZePaintedTexts::recording()) {
        if (QAbstractItemView *view = viewOf(watched); view && !_itemSuspects.contains(view)) {
            _itemSuspects.insert(view, ItemSuspects{view, {}});
            _recheck->start();
        }
    }
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
        checkTitle(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}

QString ZeCutTextWatch::stateOf(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QPoint at = window ? widget->mapTo(window, QPoint()) : QPoint();
    QString state = QStringLiteral("%1|%2@%3,%4|%5|%6|%7|")
                        .arg(widget->isVisible())
                        .arg(sizeText(widget->size()))
                        .arg(at.x())
                        .arg(at.y())
                        .arg(window ? sizeText(window->size()) : QString())
                        .arg(widget->font().key())
                        .arg(widget->toolTip());
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        state += label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        state += button->text();
    else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        state += edit->text() + QLatin1Char('|') + edit->placeholderText();
    return state;
}

QString ZeCutTextWatch::fault(const QWidget *widget, QString *text)
{
    const ZeTextFit::Measure measure = ZeTextFit::measure(widget);
    *text = measure.text;
    if (!measure.measured)
        return QString();
    const QString found = verdict(measure, ZeTextFit::describe(widget));
    if (found.isEmpty() && measure.slack() < kNearPixels && !measure.shortened && !measure.wraps)
        note(QStringLiteral("near its limit (%1 px to spare): %2 \"%3\"")
                 .arg(measure.slack())
                 .arg(ZeTextFit::describe(widget), measure.text));
    return found;
}

bool ZeCutTextWatch::ellipsisIsTheProgramsOwn(const QString &text) const
{
    // The program's own text with its ellipsis ("Loading…"): another mark in its place no longer
    // matches it. One that stands in a filled-in argument ("Alice Wa… said") still does.
    if (!_isProgramText || !_isProgramText(text))
        return false;
    QString marked = text;
    marked.replace(QChar(0x2026), QChar(0x25a1));
    return !_isProgramText(marked);
}

QString ZeCutTextWatch::verdict(const ZeTextFit::Measure &measure, const QString &described) const
{
    // One line per text in the reports, however many lines it has.
    QString oneLine = measure.text;
    oneLine.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    const QString where = QStringLiteral("%1 \"%2\"").arg(described, oneLine);
    if (measure.cut()) {
        return QStringLiteral("%1 needs %2 in %3%4")
            .arg(where, sizeText(measure.needed), sizeText(measure.room),
                 measure.clipped   ? QStringLiteral(", its parents cut it")
                 : measure.covered ? QStringLiteral(", a widget laid over it hides it")
                                   : QString());
    }
    if (measure.shortened && ZeTextFit::isLink(measure.whole))
        return QStringLiteral("%1 is the link \"%2\" shortened").arg(where, measure.whole);
    if (measure.shortened && measure.wholeFits)
        return QStringLiteral("%1 is \"%2\" shortened where the whole fits").arg(where, measure.whole);
    if (measure.shortened && _isProgramText && _isProgramText(measure.whole))
        return QStringLiteral("%1 is the program's \"%2\" shortened").arg(where, measure.whole);
    if (measure.elided && !ellipsisIsTheProgramsOwn(measure.text))
        return QStringLiteral("%1 is shortened, and no tooltip holds its whole").arg(where);
    return QString();
}

QStringList ZeCutTextWatch::faultsIn(QWidget *root, ProgramText isProgramText)
{
    ZeCutTextWatch watch(std::move(isProgramText), [] { return false; });
    watch._notesFile.clear();
    QStringList found;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        QString text;
        if (isTextWidget(widget)) {
            const QString fault = watch.fault(widget, &text);
            if (!fault.isEmpty())
                found << fault;
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            found << watch.itemFaults(view);
    }
    return found;
}

QStringList ZeCutTextWatch::itemFaults(QAbstractItemView *view) const
{
    QStringList found;
    const QString described = ZeTextFit::describe(view);
    const QVector<ZeTextFit::Measure> measures = ZeTextFit::measureItems(view);
    for (const ZeTextFit::Measure &measure : measures) {
        const QString fault = verdict(measure, described + QStringLiteral(" > ") + measure.item);
        if (!fault.isEmpty())
            found << fault;
    }
    return found;
}

void ZeCutTextWatch::reviewItems(QAbstractItemView *view)
{
    const QHash<QString, QElapsedTimer> seen = _itemSuspects.value(view).since;
    _itemSuspects.remove(view);
    const QWindow *shown = view->window()->windowHandle();
    if (!view->isVisible() || !shown || !shown->isExposed())
        return;
    const QStringList found = itemFaults(view);
    ItemSuspects still{view, {}};
    for (const QString &fault : found) {
        // A cut row noted once it lasted: a list being filled or scrolled is not.
        QElapsedTimer since = seen.value(fault);
        if (!since.isValid())
            since.start();
        if (since.hasExpired(kSettleMs))
            confirm(fault);
        else
            still.since.insert(fault, since);
    }
    if (!still.since.isEmpty())
        _itemSuspects.insert(view, still);
}

void ZeCutTextWatch::review(QWidget *widget)
{
    const QString state = stateOf(widget);
    const auto suspect = _suspects.find(widget);
    if (suspect == _suspects.end()) {
        // The same text in the same room was found whole before: nothing to measure again.
        if (_fine.value(widget) == state)
            return;
        QString text;
        const QString found = fault(widget, &text);
        if (found.isEmpty()) {
            _fine.insert(widget, state);
            return;
        }
        _fine.remove(widget);
        Suspect added{widget, state, text, found, QElapsedTimer(), false};
        added.since.start();
        _suspects.insert(widget, added);
        _recheck->start();
        const QPointer<QWidget> guard(widget);
        QTimer::singleShot(0, this, [this, guard] { reviewLaidOut(guard); });
        return;
    }
    if (state == suspect->state) {
        // Only what a window shows on the screen is seen: a window not exposed yet (a busy machine
        // is slow to map it) starts the cut's time anew.
        const QWindow *shown = widget->window()->windowHandle();
        if (!shown || !shown->isExposed()) {
            suspect->since.start();
            return;
        }
        if (suspect->since.hasExpired(kSettleMs)) {
            // On a busy machine the window may not have been laid out yet however long it was
            // shown: its pending layouts first, and a text that then moves is looked at anew.
            const QPointer<QWidget> guard(widget);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (!guard)
                return;
            if (stateOf(widget) != suspect->state) {
                review(widget);
                return;
            }
            confirm(suspect->fault);
            _suspects.erase(suspect);
        }
        return;
    }
    QString text;
    const QString found = fault(widget, &text);
    if (!widget->isVisible()) {
        // Hidden (a panel folding away, a window closing) before the cut had lasted: not noted,
        // unless a picture showed it.
        if (suspect->photographed)
            confirm(suspect->fault);
        _suspects.erase(suspect);
        return;
    }
    if (text != suspect->text) {
        // The text changed while it was cut, after a layout pass or in a picture: the user saw it
        // cut, however short a time.
        if (suspect->laidOut || suspect->photographed)
            confirm(suspect->fault);
        _suspects.erase(suspect);
        review(widget);
        return;
    }
    if (found.isEmpty()) {
        // The same text got its room: the cut was a moment of a layout or an animation.
        _suspects.erase(suspect);
        _fine.insert(widget, state);
        return;
    }
    suspect->state = state;
    suspect->fault = found;
    suspect->since.start();
}

void ZeCutTextWatch::reviewLaidOut(QWidget *widget)
{
    if (!widget || !_suspects.contains(widget))
        return;
    const QPointer<QWidget> guard(widget);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (!guard)
        return;
    review(widget);
    const auto suspect = _suspects.find(widget);
    if (suspect != _suspects.end() && suspect->widget == widget)
        suspect->laidOut = true;
}

void ZeCutTextWatch::recheck()
{
    const QList<const QWidget *> suspects = _suspects.keys();
    for (const QWidget *key : suspects) {
        const auto suspect = _suspects.constFind(key);
        if (suspect == _suspects.constEnd())
            continue;
        if (!suspect->widget) {
            if (suspect->photographed)
                confirm(suspect->fault);
            _suspects.remove(key);
            continue;
        }
        review(suspect->widget);
    }
    const QList<const QAbstractItemView *> views = _itemSuspects.keys();
    for (const QAbstractItemView *key : views) {
        const QPointer<QAbstractItemView> view = _itemSuspects.value(key).view;
        if (view)
            reviewItems(view);
        else
            _itemSuspects.remove(key);
    }
    if (_suspects.isEmpty() && _itemSuspects.isEmpty())
        _recheck->stop();
}

void ZeCutTextWatch::confirm(const QString &found)
{
    // Once per widget and text: its room may differ from one look to the next.
    const QString key = found.left(found.lastIndexOf(QLatin1Char('"')) + 1);
    if (_cutKeys.contains(key))
        return;
    _cutKeys.insert(key);
    _cuts << found;
    std::fprintf(stderr, "ZeCutTextWatch: a text is not shown whole: %s\n", qPrintable(found));
    note(QStringLiteral("cut: %1").arg(found));
}

void ZeCutTextWatch::note(const QString &line)
{
    if (_notesFile.isEmpty() || _notes.contains(line))
        return;
    _notes.insert(line);
    QDir().mkpath(QFileInfo(_notesFile).absolutePath());
    QFile file(_notesFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}
