#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

class ContentToolMenuDelegate;
class ContentToolMenuItem;
namespace Ui {
class ContentToolMenu;
}

/// A sectioned menu of check items for someone watching shared content, filled from its delegate,
/// with one marked item per section after a click and a small pointer above its left part.
/// GUI thread only.
class ContentToolMenu : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ContentToolMenu)
public:
    explicit ContentToolMenu(QWidget *parent = nullptr);
    ~ContentToolMenu() override;

    /// Not owned. Builds the rows again from it, replacing any built before; null builds nothing.
    void setDelegate(ContentToolMenuDelegate *delegate);
    /// Marks the item; the other marks of its section stay.
    void setChecked(int section, int index);

    QList<ContentToolMenuItem *> sectionItems(int section) const { return _sections.value(section); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void _clearRows();
    void _onItemClicked(int section, int index);

    Ui::ContentToolMenu *_ui;
    ContentToolMenuDelegate *_delegate = nullptr;
    QMap<int, QList<ContentToolMenuItem *>> _sections; // check items by section, in index order
};
