#include "BaseLineEdit.h"

#include "ImageButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QMouseEvent>
#include <QResizeEvent>

BaseLineEdit::BaseLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    _actionButton = new ImageButton(this);
    _actionButton->hide();
    _actionButton->setIconSize(_iconSize);
    _actionButton->setFixedSize(_iconSize);
    _actionButton->setCursor(Qt::ArrowCursor);
    _actionButton->setStyleSheet(QStringLiteral("background-color:%1; border:none;").arg(QStringLiteral("#F8F9FA")));
    _actionButton->setIcon(QStringLiteral(":/res/Common/line_edit_clear.png"));
    _actionButton->setHoverIcon(QStringLiteral(":/res/Common/line_edit_clear_hover.png"));

    _layout = new QHBoxLayout(this);
    _layout->addStretch();
    _layout->addWidget(_actionButton);
    _layout->setAlignment(Qt::AlignRight);
    _layout->setContentsMargins(0, 0, _paddingRight, 0);

    connect(_actionButton, &QAbstractButton::clicked, this, &BaseLineEdit::actionClick);
    connect(this, &QLineEdit::textChanged, this, &BaseLineEdit::updateCloseButton);
    _setRightTextMargin(_actionButton->width() + _paddingRight);
    _actionButton->installEventFilter(this);
    installEventFilter(this);
    setClearButtonEnabled(false);
}

BaseLineEdit::~BaseLineEdit() = default;

void BaseLineEdit::setIcon(const QString &path)
{
    _actionButton->setIcon(path);
}

void BaseLineEdit::setHoverIcon(const QString &path)
{
    _actionButton->setHoverIcon(path);
}

void BaseLineEdit::setIconSize(const QSize &size)
{
    if (size == _iconSize)
        return;
    _iconSize = size;
    _actionButton->setIconSize(size);
    _actionButton->setFixedSize(size);
    _setRightTextMargin(_actionButton->width());
}

void BaseLineEdit::setIconVisible(bool visible)
{
    _actionButton->setVisible(visible);
}

void BaseLineEdit::setClearMode(bool on)
{
    _clearMode = on;
}

void BaseLineEdit::setPaddingRight(int padding)
{
    _paddingRight = padding;
    QResizeEvent event(QSize(-1, -1), QSize(-1, -1));
    QCoreApplication::sendEvent(this, &event);
}

void BaseLineEdit::setReadOnly(bool readOnly)
{
    QLineEdit::setReadOnly(readOnly);
    if (readOnly)
        setStyleSheet(QStringLiteral("selection-color: black;selection-background-color: transparent;"));
}

void BaseLineEdit::numberInput(int maxLength)
{
    setMaxLength(maxLength);
    setValidator(new QIntValidator(this));
}

void BaseLineEdit::createDownArrowView()
{
    setReadOnly(true);
    setIconVisible(true);
    setClearMode(false);
    setIconSize(QSize(12, 12));
    setIcon(QStringLiteral(":/res/home/ic_arrow_down.png"));
    setHoverIcon(QStringLiteral(":/res/home/ic_arrow_down_hover.png"));
}

void BaseLineEdit::updateCloseButtonState()
{
    updateCloseButton(text());
}

bool BaseLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _actionButton
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        setFocus(Qt::OtherFocusReason);
    return QLineEdit::eventFilter(watched, event);
}

void BaseLineEdit::focusInEvent(QFocusEvent *event)
{
    _focused = true;
    QLineEdit::focusInEvent(event);
    updateCloseButton(text());
    Q_EMIT focusIn();
}

void BaseLineEdit::focusOutEvent(QFocusEvent *event)
{
    _focused = false;
    QLineEdit::focusOutEvent(event);
    if (_clearMode)
        updateCloseButton(text());
    Q_EMIT focusOut();
}

void BaseLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // A drop-down field always shows its arrow, so its text keeps clear of it.
    const bool button = _clearMode ? !text().isEmpty() && _focused : !_actionButton->isHidden();
    const int right = button ? _actionButton->width() + _paddingRight : _paddingRight;
    _setRightTextMargin(right);
    _layout->setContentsMargins(0, 0, _paddingRight, 0);
}

void BaseLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QLineEdit::mousePressEvent(event);
}

void BaseLineEdit::actionClick()
{
    setFocus(Qt::OtherFocusReason);
    if (_clearMode)
        setText(QString());
    else
        Q_EMIT actionClicked();
}

void BaseLineEdit::updateCloseButton(const QString &text)
{
    if (!_clearMode)
        return;
    const bool visible = _focused && !text.isEmpty();
    if (!_actionButton->isHidden() == visible)
        return;
    _actionButton->setVisible(visible);
    _setRightTextMargin(visible ? _actionButton->width() + _paddingRight : 0);
}

void BaseLineEdit::_setRightTextMargin(int right)
{
    // Only the right side is the button's: the owner's margins on the other sides stay.
    QMargins margins = textMargins();
    margins.setRight(right);
    setTextMargins(margins);
}

#include "moc_BaseLineEdit.cpp"
