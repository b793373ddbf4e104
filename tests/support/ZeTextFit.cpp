#include "ZeTextFit.h"

#include "ZePaintedTexts.h"
#include "ZeShownWindowRecorder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextOption>
#include <QToolButton>
#include <QToolTip>

#include <cmath>

namespace {

// Advances are rounded to whole pixels: one pixel more than the room is no cut yet.
constexpr int kWidthTolerance = 1;
// A line's height counts the font's leading and room for its tallest glyphs: a quarter of it may
// pass the room's edge before a glyph is cut.
int heightTolerance(const QFontMetrics &metrics)
{
    return qMax(1, metrics.height() / 4);
}
// What Qt's styles leave between a button's icon and its caption.
constexpr int kIconTextGap = 4;
// What QLineEdit keeps between its contents rectangle and its text.
constexpr int kLineEditMarginX = 2;
constexpr int kLineEditMarginY = 1;
const QChar kEllipsis(0x2026);

QString plainOf(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// A button's caption as drawn: a single '&' marks the mnemonic and is not shown, "&&" shows one.
QString withoutMnemonics(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                shown += text.at(++i);
            continue;
        }
        shown += text.at(i);
    }
    return shown;
}

// What the parents leave visible of `widget`, in its own coordinates. A scroll area's content
// moves under its viewport, so the walk ends there: a row scrolled out of view is not cut.
QRect visibleArea(const QWidget *widget)
{
    QRect visible = widget->rect();
    QPoint offset;
    const QWidget *child = widget;
    while (!child->isWindow() && child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        if (area && area->viewport() == parent)
            break;
        offset += child->pos();
        visible &= parent->rect().translated(-offset);
        child = parent;
    }
    return visible;
}

// Whether `sibling` draws over what lies beneath it: a text, a picture or a filled background.
bool drawsOver(const QWidget *sibling)
{
    if (sibling->autoFillBackground() || sibling->testAttribute(Qt::WA_StyledBackground))
        return true;
    if (const auto *label = qobject_cast<const QLabel *>(sibling))
        return !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull();
    return qobject_cast<const QAbstractButton *>(sibling) || qobject_cast<const QLineEdit *>(sibling);
}

// Whether a sibling stacked above `widget` hides a part of `inked` (in the widget's coordinates)
// by more than the tolerances.
bool coveredBySibling(const QWidget *widget, const QRect &inked, int vertical)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent || widget->isWindow())
        return false;
    const QObjectList &siblings = parent->children();
    for (int i = siblings.indexOf(const_cast<QWidget *>(widget)) + 1; i > 0 && i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
        if (!sibling || sibling->isWindow() || !sibling->isVisible() || !drawsOver(sibling))
            continue;
        const QRect over = sibling->geometry().translated(-widget->pos()) & inked;
        if (over.width() > kWidthTolerance && over.height() > vertical)
            return true;
    }
    return false;
}

// `shown` is `whole` shortened with ellipses: each piece between them stands in `whole`, in order.
bool shortenedFrom(const QString &shown, const QString &whole)
{
    if (!shown.contains(kEllipsis) || whole.isEmpty() || whole == shown)
        return false;
    int from = 0;
    const QStringList pieces = shown.split(kEllipsis);
    for (const QString &piece : pieces) {
        const QString trimmed = piece.trimmed();
        const int at = whole.indexOf(trimmed, from);
        if (at < 0)
            return false;
        from = at + trimmed.size();
    }
    return true;
}

// How far a line's ink stays inside its line box: at each end, the first glyph's left bearing and
// the last one's right bearing; above and below, what the font keeps for taller and deeper glyphs
// than this text's. Blank, they may pass the room's edge unseen.
QMargins inkInsets(const QFontMetrics &metrics, const QString &line)
{
    if (line.isEmpty() || line.contains(QLatin1Char('\n')))
        return QMargins();
    const QRect ink = metrics.tightBoundingRect(line);
    if (ink.isEmpty())
        return QMargins();
    const int advance = metrics.horizontalAdvance(line);
    // The line box's top is the ascent above the baseline, its bottom the descent below; a glyph
    // that reaches above or below them (a fallback font's, taller than the label's) gives a margin
    // below 0. A pixel of a glyph's overhang past the advance at either end is not counted.
    return QMargins(qMax(0, ink.left()), metrics.ascent() + ink.top(), qMax(0, advance - ink.right() - 1),
                    metrics.height() - metrics.ascent() - ink.bottom() - 1);
}

// `size` placed in `room` as `alignment` places it.
QRect placed(const QRect &room, const QSize &size, Qt::Alignment alignment)
{
    return QStyle::alignedRect(Qt::LeftToRight, alignment, size, room);
}

// Whether `measure`'s text is `tooltip` shortened; if so, whether the whole would fit its room on
// one line; otherwise, whether it shows an ellipsis all the same (shortened with its whole lost).
void noteShortening(ZeTextFit::Measure &measure, const QString &tooltip, const QFontMetrics &metrics)
{
    measure.shortened = shortenedFrom(measure.text, tooltip);
    if (measure.shortened) {
        measure.whole = tooltip;
        measure.wholeFits = !tooltip.contains(QLatin1Char('\n'))
                            && metrics.horizontalAdvance(tooltip) <= measure.room.width() + kWidthTolerance
                            && metrics.height() <= measure.room.height() + heightTolerance(metrics);
    } else {
        measure.elided = measure.text.contains(kEllipsis);
    }
}

// `drawn` is where the text's line boxes are laid out, `ink` (of a single line) how far its ink
// stays inside its box.
void finish(ZeTextFit::Measure &measure, const QWidget *widget, const QRect &room, const QRect &drawn,
            const QMargins &ink = QMargins())
{
    const QRect inked = drawn.marginsRemoved(ink);
    measure.room = room.size();
    measure.needed = inked.size();
    const QRect area = visibleArea(widget);
    // A text wholly out of its parents' view (a folded panel's, a row scrolled away) is not shown,
    // not cut; a widget of no size at all is a text lost.
    if (!widget->rect().isEmpty() && !area.intersects(inked))
        return;
    measure.measured = true;
    // A line box's height is more than its glyphs need: without the ink of a single line, a part
    // of it may pass the edges before a glyph is cut.
    const int vertical = ink.isNull() ? heightTolerance(widget->fontMetrics()) / 2 : kWidthTolerance;
    const auto beyond = [&inked, vertical](const QRect &edges) {
        return inked.left() < edges.left() - kWidthTolerance || inked.right() > edges.right() + kWidthTolerance
               || inked.top() < edges.top() - vertical || inked.bottom() > edges.bottom() + vertical;
    };
    measure.clipped = beyond(area);
    measure.overflows = beyond(room);
    measure.covered = coveredBySibling(widget, inked, vertical);
    noteShortening(measure, plainOf(widget->toolTip()), widget->fontMetrics());
}

ZeTextFit::Measure measureLabel(const QLabel *label)
{
    ZeTextFit::Measure measure;
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
        return measure;
    // The room as QLabel lays its text out: its contents rectangle less its margin and its indent.
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (alignment & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (alignment & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (alignment & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (alignment & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QRect drawn;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        document.setDefaultTextOption(option);
        document.setHtml(label->text());
        document.setTextWidth(label->wordWrap() ? room.width() : -1);
        const QSize needed(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
        // The document spans the room's width; its lines are aligned within it.
        drawn = placed(room, needed, (alignment & Qt::AlignVertical_Mask) | (alignment & Qt::AlignHorizontal_Mask));
        measure.text = document.toPlainText();
    } else {
        const QFontMetrics metrics = label->fontMetrics();
        if (!label->wordWrap() && !label->text().contains(QLatin1Char('\n'))) {
            // One line: its line box, in which the ink is measured (a fallback font's glyphs may
            // reach past the box of the label's font, which the text's bounding box then counts).
            drawn = placed(room, QSize(metrics.horizontalAdvance(label->text()), metrics.height()), alignment);
        } else {
            const int flags = int(alignment) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            drawn = metrics.boundingRect(room, flags, label->text());
        }
        measure.text = label->text();
    }
    measure.wraps = label->wordWrap();
    finish(measure, label, room, drawn,
           rich || label->wordWrap() ? QMargins() : inkInsets(label->fontMetrics(), label->text()));
    return measure;
}

ZeTextFit::Measure measureButton(const QAbstractButton *button)
{
    ZeTextFit::Measure measure;
    const QString shown = withoutMnemonics(button->text());
    if (shown.isEmpty())
        return measure;
    const QFontMetrics metrics = button->fontMetrics();
    // A single line's box is the font's line, whatever its glyphs' bounding box.
    QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
    if (!shown.contains(QLatin1Char('\n')))
        text.setHeight(metrics.height());
    const bool hasIcon = !button->icon().isNull();
    const QSize icon = hasIcon ? button->iconSize() : QSize();
    QSize needed(text.width() + (hasIcon ? icon.width() + kIconTextGap : 0), qMax(text.height(), icon.height()));
    QRect room;
    QStyle *style = button->style();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.features = QStyleOptionButton::None;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->menu())
            option.features |= QStyleOptionButton::HasMenu;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (push->menu())
            room.setRight(room.right() - style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, push));
    } else if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const bool check = qobject_cast<const QCheckBox *>(button);
        room = style->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
                                     button);
    } else if (const auto *tool = qobject_cast<const QToolButton *>(button)) {
        Qt::ToolButtonStyle kind = tool->toolButtonStyle();
        if (kind == Qt::ToolButtonFollowStyle)
            kind = Qt::ToolButtonStyle(style->styleHint(QStyle::SH_ToolButtonStyle, nullptr, tool));
        if (kind == Qt::ToolButtonIconOnly && hasIcon)
            return measure;
        QStyleOptionToolButton option;
        option.initFrom(tool);
        option.text = tool->text();
        option.icon = tool->icon();
        option.iconSize = tool->iconSize();
        option.toolButtonStyle = kind;
        option.subControls = QStyle::SC_ToolButton;
        if (tool->menu() || tool->popupMode() == QToolButton::MenuButtonPopup)
            option.subControls |= QStyle::SC_ToolButtonMenu;
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
        room = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool)
                   .adjusted(frame, frame, -frame, -frame);
        if (kind == Qt::ToolButtonTextUnderIcon && hasIcon)
            needed = QSize(qMax(text.width(), icon.width()), icon.height() + kIconTextGap + text.height());
        else if (kind == Qt::ToolButtonTextOnly || !hasIcon)
            needed = text;
    } else {
        room = button->contentsRect();
    }
    measure.text = shown;
    QMargins ink = inkInsets(metrics, shown);
    // The icon stands before the caption.
    if (hasIcon)
        ink.setLeft(0);
    finish(measure, button, room, placed(room, needed, Qt::AlignCenter), ink);
    return measure;
}

ZeTextFit::Measure measurePlaceholder(const QLineEdit *edit)
{
    ZeTextFit::Measure measure;
    if (!edit->text().isEmpty() || edit->placeholderText().isEmpty())
        return measure;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins())
               .adjusted(kLineEditMarginX, kLineEditMarginY, -kLineEditMarginX, -kLineEditMarginY);
    // Buttons laid over the field (its actions, a password eye) hide what lies beneath them.
    const QList<QWidget *> children = edit->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children) {
        if (!child->isVisible() || !child->geometry().intersects(room))
            continue;
        if (child->geometry().center().x() < room.center().x())
            room.setLeft(child->geometry().right() + 1);
        else
            room.setRight(child->geometry().left() - 1);
    }
    const QFontMetrics metrics = edit->fontMetrics();
    const QSize needed(metrics.horizontalAdvance(edit->placeholderText()), metrics.height());
    measure.text = edit->placeholderText();
    const Qt::Alignment alignment = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
    finish(measure, edit, room, placed(room, needed, alignment), inkInsets(metrics, edit->placeholderText()));
    return measure;
}

} // namespace

ZeTextFit::Measure measurePainted(QAbstractItemView *view, const ZePaintedTexts::Text &painted)
{
    ZeTextFit::Measure measure;
    measure.measured = true;
    measure.text = painted.text;
    measure.room = painted.clip.size();
    const QFontMetrics metrics(painted.font);
    // Its ink, not its line box: a fallback font's box is taller than the glyphs it draws.
    const QRect ink = metrics.tightBoundingRect(painted.text).translated(painted.baseline);
    const QRect box = ink.isEmpty() ? painted.box : ink;
    const QRect &clip = painted.clip;
    measure.needed = box.size();
    measure.overflows = box.left() < clip.left() - kWidthTolerance || box.right() > clip.right() + kWidthTolerance
                        || box.top() < clip.top() - kWidthTolerance || box.bottom() > clip.bottom() + kWidthTolerance;
    // The viewport's sides cut a row's text; its top and bottom only scroll it.
    const QRect visible = visibleArea(view->viewport());
    measure.clipped = box.left() < visible.left() - kWidthTolerance || box.right() > visible.right() + kWidthTolerance;
    const QModelIndex index = view->indexAt(box.center());
    measure.item = QStringLiteral("row %1").arg(index.row());
    if (!measure.text.contains(kEllipsis))
        return measure;
    // The row's tooltip: the model's, else what the delegate shows where the text is.
    QString tooltip = index.data(Qt::ToolTipRole).toString();
    if (tooltip.isEmpty() && index.isValid()) {
        const QPoint at = box.center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view->viewport(), &help);
        if (QToolTip::isVisible()) {
            tooltip = QToolTip::text();
            QToolTip::hideText();
        }
    }
    noteShortening(measure, plainOf(tooltip), metrics);
    // The painter clips only a text longer than its box: the box a shortened text had is not known.
    measure.wholeFits = false;
    return measure;
}

bool ZeTextFit::Measure::cut() const
{
    return measured && (overflows || clipped || covered);
}

ZeTextFit::Measure ZeTextFit::measure(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return Measure();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return measureLabel(label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return measureButton(button);
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return measurePlaceholder(edit);
    return Measure();
}

QVector<ZeTextFit::Measure> ZeTextFit::measureItems(QAbstractItemView *view)
{
    QVector<Measure> measures;
    if (!view || !view->isVisible() || !view->model())
        return measures;
    const QVector<ZePaintedTexts::Text> painted = ZePaintedTexts::of(view->viewport());
    for (const ZePaintedTexts::Text &text : painted) {
        if (!text.text.trimmed().isEmpty() && text.clip.intersects(text.box))
            measures << measurePainted(view, text);
    }
    return measures;
}

bool ZeTextFit::isLink(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://"))
           || trimmed.startsWith(QLatin1String("www."));
}

QString ZeTextFit::describe(const QWidget *widget)
{
    if (!widget)
        return QString();
    QStringList path;
    path << (widget->objectName().isEmpty() ? ZeShownWindowRecorder::classOf(widget) : widget->objectName());
    for (const QWidget *above = widget->parentWidget(); above; above = above->parentWidget()) {
        const QString name = ZeShownWindowRecorder::classOf(above);
        // Qt's own classes tell nothing about where a widget is; the program's forms do.
        const bool qtClass = name.size() > 1 && name.at(0) == QLatin1Char('Q') && name.at(1).isUpper();
        if (!qtClass || above->isWindow())
            path.prepend(name);
        if (above->isWindow())
            break;
    }
    return path.join(QStringLiteral(" > "));
}
