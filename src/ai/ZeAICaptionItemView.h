#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

/// One caption bubble: the speaker's name and a colon, then the latest one or two lines of what
/// they said, broken at ideographs and spaces to fit the bubble's width. Texts are plain text.
/// GUI thread only.
class ZeAICaptionItemView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeAICaptionItemView)
public:
    explicit ZeAICaptionItemView(QWidget *parent);

    void setItemId(const QString &id) { _itemId = id; }
    QString itemId() const { return _itemId; }
    /// A name over 10 characters is cut to 10 and "..."; a colon follows; `show` shows the label.
    void setDisplayName(const QString &name, bool show) const;
    /// Stores the text and whether only its last wrapped line shows, redrawing when visible.
    void setDisplayContent(const QString &content, bool lastLineOnly);
    /// True when the text does not fit on one line.
    bool horizontalAdvance(const QString &text) const;
    /// The text broken into the lines that fit the bubble.
    QStringList handleContent(const QString &content) const;

    QLabel *nameLabel() const { return _nameLabel; }
    QLabel *contentLabel() const { return _contentLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateDisplayContent() const;
    int _lineWidth() const;
    bool wrapContent(QChar character, QString &word, QString &line, int lineWidth) const;
    void removeSplit(QString &text, const QString &separator) const;

    QLabel *_nameLabel = nullptr;
    QLabel *_contentLabel = nullptr;
    QString _content;
    bool _lastLineOnly = false;
    QString _itemId;
};
