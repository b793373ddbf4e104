#include "BaseLabel.h"

#include "ZeApplicationObserver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>

BaseLabel::BaseLabel(QWidget *parent)
    : QLabel(parent)
{
    _menu = new QMenu(this);
    _copyAction = new QAction(this);
    _copyAction->setShortcut(QKeySequence::Copy);
    _copyAction->setShortcutContext(Qt::ApplicationShortcut);
    _copyAction->setShortcutVisibleInContextMenu(true);
    _selectAllAction = new QAction(this);
    _selectAllAction->setShortcut(QKeySequence::SelectAll);
    _selectAllAction->setShortcutContext(Qt::ApplicationShortcut);
    _selectAllAction->setShortcutVisibleInContextMenu(true);
    _menu->addAction(_copyAction);
    _menu->addSeparator();
    _menu->addAction(_selectAllAction);
    connect(_copyAction, &QAction::triggered, this, &BaseLabel::_copy);
    connect(_selectAllAction, &QAction::triggered, this, &BaseLabel::_selectAll);
    _retitle();
}

BaseLabel::~BaseLabel() = default;

void BaseLabel::contextMenuEvent(QContextMenuEvent *event)
{
    Q_UNUSED(event)
    _copyAction->setEnabled(hasSelectedText());
    _menu->exec(QCursor::pos());
}

void BaseLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _retitle();
    QLabel::changeEvent(event);
}

void BaseLabel::_retitle()
{
    // not translated: the menu follows the interface language itself, without translation entries.
    const QString language = ZeApplicationObserver::instance()->currentLanguage();
    if (language == QLatin1String("en-US") || language == QLatin1String("en_US")) {
        _copyAction->setText(QStringLiteral("Copy\tCtrl+C"));
        _selectAllAction->setText(QStringLiteral("Select All\tCtrl+A"));
    } else if (language == QLatin1String("zh-CN") || language == QLatin1String("zh_CN")) {
        _copyAction->setText(QStringLiteral("复制\tCtrl+C"));
        _selectAllAction->setText(QStringLiteral("选择全部\tCtrl+A"));
    } else {
        _copyAction->setText(QStringLiteral("複製\tCtrl+C"));
        _selectAllAction->setText(QStringLiteral("選擇全部\tCtrl+A"));
    }
}

void BaseLabel::_copy()
{
    QApplication::clipboard()->setText(selectedText(), QClipboard::Clipboard);
}

void BaseLabel::_selectAll()
{
    setSelection(0, text().length());
}

#include "moc_BaseLabel.cpp"
