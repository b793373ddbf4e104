#include "ZeAICaptionItemView.h"

#include "ZeApplication.h"
#include "ZeTools.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSizePolicy>

#include <cmath>

namespace {

constexpr int kCaptionNameLength = 10;

// Lines may break before an ideograph or at a space; other characters stay together.
bool isCaptionBreak(QChar character)
{
    const ushort code = character.unicode();
    return (code >= 0x4E00 && code <= 0x9FA5) || code == 0x20;
}

} // namespace

ZeAICaptionItemView::ZeAICaptionItemView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    setMinimumHeight(20);
    const QFont font(QStringLiteral("Microsoft YaHei"));
    _nameLabel = new QLabel(this);
    _nameLabel->setObjectName(QStringLiteral("nameLabel"));
    _nameLabel->setFont(font);
    _nameLabel->setStyleSheet(QStringLiteral("color:#99FFFFFF;font-weight:500;font-size:14px;"));
    _nameLabel->setTextFormat(Qt::PlainText);
    QSizePolicy keep = _nameLabel->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    _nameLabel->setSizePolicy(keep);
    _contentLabel = new QLabel(this);
    _contentLabel->setObjectName(QStringLiteral("contentLabel"));
    _contentLabel->setFont(font);
    _contentLabel->setStyleSheet(QStringLiteral("color:#FFFFFFFF;font-weight:500;font-size:14px"));
    _contentLabel->setTextFormat(Qt::PlainText);
    _contentLabel->setWordWrap(false);
    // The content label takes the width the layout gives it, not the width of its text.
    _contentLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_nameLabel, 0, Qt::AlignTop);
    layout->addWidget(_contentLabel, 1, Qt::AlignVCenter);
}

void ZeAICaptionItemView::setDisplayName(const QString &name, bool show) const
{
    QString text = name.size() > kCaptionNameLength ? name.left(kCaptionNameLength) + QStringLiteral("...") : name;
    // The caption follows the name in a label of its own: a Chinese interface writes it straight
    // after the colon, other languages after a blank.
    text +=
        ZeApplication::currentLanguage().startsWith(QLatin1String("zh")) ? QStringLiteral(":") : QStringLiteral(": ");
    _nameLabel->setVisible(show);
    _nameLabel->setText(text);
}

void ZeAICaptionItemView::setDisplayContent(const QString &content, bool lastLineOnly)
{
    _content = content;
    _lastLineOnly = lastLineOnly;
    if (isVisible())
        updateDisplayContent();
}

int ZeAICaptionItemView::_lineWidth() const
{
    const QFontMetrics metrics = _contentLabel->fontMetrics();
    return _contentLabel->width() - int(std::round(metrics.lineSpacing() * devicePixelRatioF()));
}

bool ZeAICaptionItemView::horizontalAdvance(const QString &text) const
{
    return ZeTools::horizontalAdvance(_contentLabel->fontMetrics(), text) > _lineWidth();
}

void ZeAICaptionItemView::updateDisplayContent() const
{
    if (_content.isEmpty()) {
        _contentLabel->setText(QString());
        return;
    }
    const QStringList lines = handleContent(_content);
    if (lines.isEmpty()) {
        _contentLabel->setText(QString());
        return;
    }
    if (_lastLineOnly) {
        _contentLabel->setText(lines.last());
        return;
    }
    QString text;
    if (lines.size() >= 2) {
        // An empty last line counts as one of the two: the line before it stands alone.
        const QString &last = lines.last();
        text = last.isEmpty() ? lines.at(lines.size() - 2) : lines.at(lines.size() - 2) + QLatin1Char('\n') + last;
    } else {
        text = lines.first();
    }
    removeSplit(text, QStringLiteral("\n"));
    _contentLabel->setText(text);
}

QStringList ZeAICaptionItemView::handleContent(const QString &content) const
{
    const QFontMetrics metrics = _contentLabel->fontMetrics();
    const int lineWidth = _lineWidth();
    if (ZeTools::horizontalAdvance(metrics, content) <= lineWidth)
        return {content};
    QStringList lines;
    QString line;
    QString word;
    for (const QChar character : content) {
        if (wrapContent(character, word, line, lineWidth)) {
            removeSplit(line, QStringLiteral("\n"));
            if (!line.isEmpty())
                lines.append(line);
            line.clear();
        }
    }
    if (word.isEmpty()) {
        if (!line.isEmpty())
            lines.append(line);
    } else if (ZeTools::horizontalAdvance(metrics, line + word) <= lineWidth) {
        lines.append(line + word);
    } else {
        lines.append(line);
        lines.append(word);
    }
    return lines;
}

bool ZeAICaptionItemView::wrapContent(QChar character, QString &word, QString &line, int lineWidth) const
{
    if (!isCaptionBreak(character)) {
        word.append(character);
        return false;
    }
    const QFontMetrics metrics = _contentLabel->fontMetrics();
    const QString candidate = word.isEmpty() ? line + character : line + word;
    if (ZeTools::horizontalAdvance(metrics, candidate) <= lineWidth) {
        word.append(character);
        line.append(word);
        word.clear();
        return false;
    }
    // The word, with the break character, starts the next line.
    word.append(character);
    return true;
}

void ZeAICaptionItemView::removeSplit(QString &text, const QString &separator) const
{
    if (separator.isEmpty())
        return;
    while (text.startsWith(separator))
        text.remove(0, separator.size());
    while (text.endsWith(separator))
        text.chop(separator.size());
}

void ZeAICaptionItemView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        setDisplayContent(_content, _lastLineOnly);
}

void ZeAICaptionItemView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateDisplayContent();
}

#include "moc_ZeAICaptionItemView.cpp"
