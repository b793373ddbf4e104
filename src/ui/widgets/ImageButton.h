#pragma once

#include <QColor>
#include <QPushButton>
#include <QSize>
#include <QString>

class QLabel;
class QVBoxLayout;

/// The push button nearly every window uses: a picture above a text line, with separate pictures,
/// text colours and backgrounds for its normal, hover and checked looks. Set up from code or from a
/// style sheet through its properties (`qproperty-icon: url(...)` style keys). The look is kept in
/// a small state number and applied at the next paint after it changes. The button's own
/// QPushButton text is never set; the text lives in the text label. GUI thread only.
class ImageButton : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageButton)
    Q_PROPERTY(QString icon READ icon WRITE setIcon)
    Q_PROPERTY(QString hoverIcon READ hoverIcon WRITE setHoverIcon)
    Q_PROPERTY(QString checkedIcon READ checkedIcon WRITE setCheckedIcon)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor textCheckedColor READ textCheckedColor WRITE setTextCheckedColor)
    Q_PROPERTY(QColor textHoverColor READ textHoverColor WRITE setTextHoverColor)
    Q_PROPERTY(int fontWeight READ fontWeight WRITE setFontWeight)
    Q_PROPERTY(QString checkedBackground READ checkedBackground WRITE setCheckedBackground)
public:
    enum Status {
        Normal = 0,
        Hover = 1,
        Checked = 2,
    };
    Q_ENUM(Status)

    explicit ImageButton(QWidget *parent = nullptr);
    ~ImageButton() override;

    QString icon() const { return _icon; }
    void setIcon(const QString &path);
    QString hoverIcon() const { return _hoverIcon; }
    void setHoverIcon(const QString &path);
    QString checkedIcon() const { return _checkedIcon; }
    void setCheckedIcon(const QString &path);
    QColor textColor() const { return _textColor; }
    void setTextColor(const QColor &color);
    QColor textCheckedColor() const { return _textCheckedColor; }
    void setTextCheckedColor(const QColor &color);
    QColor textHoverColor() const { return _textHoverColor; }
    void setTextHoverColor(const QColor &color);
    int fontWeight() const { return _fontWeight; }
    void setFontWeight(const int &weight);
    QString checkedBackground() const { return _checkedBackground; }
    void setCheckedBackground(const QString &fragment);

    /// Hides QPushButton::setText: the text goes to the text label only.
    void setText(const QString &text) const;
    void setIconSize(const QSize &size);
    void setTextSize(const QSize &size);
    QSize textSize() const { return _textSize; }
    void setSpacing(int spacing);
    int spacing() const { return _spacing; }
    void setBackgroundColor(const QString &color);
    void setBackgroundHoverColor(const QString &color);

    void forceRefreshDisplay();
    QRect iconGeometry() const;
    QSize actualIconSize() const;
    QFont textFont() const;
    QString fontStyle() const;
    /// The look the next paint applies.
    Status wantedStatus() const { return _status; }
    void updateStatus(Status status);

public Q_SLOTS:
    void toggleChanged(bool checked);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void _refresh();
    void _reloadIcon() const;
    void _applyTextColor(const QColor &color) const;
    void _updateBackground();
    void _updateCheckedBackground();
    void _updateTextSize() const;

    QLabel *_iconLabel = nullptr;
    QLabel *_textLabel = nullptr;
    QVBoxLayout *_layout = nullptr;
    QString _icon;
    QString _checkedIcon;
    QString _hoverIcon;
    QString _currentImage;
    QColor _textColor;
    QColor _textCheckedColor;
    QColor _textHoverColor;
    Status _status = Normal;
    int _displayedStatus = 3; // 3: no look applied yet, the next paint applies one
    int _fontWeight = 400;
    int _spacing = 0;
    QSize _textSize = QSize(0, 0);
    QString _backgroundHoverColor;
    QString _backgroundColor;
    QString _checkedBackground;
};
