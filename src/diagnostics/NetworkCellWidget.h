#pragma once

#include <QWidget>

class QLabel;

/// One cell of the call statistics table: a text in grey, 13 px, on the dark window, with 1 px grey
/// lines on the sides its border type names, so that the cells draw the table's grid. The text is
/// always plain: cells hold participant names, which must never be read as markup. GUI thread
/// only; owned by the table that holds it.
class NetworkCellWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(NetworkCellWidget)
public:
    /// The sides that carry a line.
    enum borderType {
        HeaderFirst = 0, ///< left, top, right, bottom: the first cell of a header row
        Header = 1,      ///< top, right, bottom: the other cells of a header row
        RowFirst = 2,    ///< left, right, bottom: the first cell of a data row
        Row = 3,         ///< right, bottom: the other cells of a data row
        Title = 4,       ///< none: section titles (and any other value)
    };

    NetworkCellWidget(QWidget *parent, borderType type, bool centred);
    ~NetworkCellWidget() override;

    void setText(const QString &text);
    QString text() const;
    borderType type() const { return _type; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *_label; // child
    borderType _type;
};
