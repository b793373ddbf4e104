#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class QListView;
class QModelIndex;
class QStandardItemModel;

/// The country-code popup list of the signed-out windows. Its rows come from the country-code table
/// in the resource tree; a click on a row hands the row's code and name to `selectCallback` and hides
/// the popup, and a press anywhere outside the visible popup hides it too. While the table is not in
/// the resource tree the list is empty: nothing can be chosen and `matchCountryCode` finds nothing,
/// so owners keep their "+86" default. GUI thread only.
class PhoneAreaSelect : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(PhoneAreaSelect)
public:
    /// `kind` 0 shows the name before the code, 1 the code before the name.
    PhoneAreaSelect(int kind, QWidget *parent);
    ~PhoneAreaSelect() override;

    /// Resizes the popup and fixes its minimum and maximum size to the same values.
    void resizeContent(int width, int height);
    /// The first code of the list, in list order, that `digits` begins with; empty when none does.
    QString matchCountryCode(const QString &digits) const;
    int kind() const { return _kind; }
    /// The number of listed rows.
    int rowCount() const;

    /// Set by the owner before it shows the popup: the chosen row's code and name.
    std::function<void(int code, QString name)> selectCallback;

    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void on_listView_clicked(const QModelIndex &index);

private:
    void loadJsonInfo();

    int _kind = 0;
    QListView *_listView = nullptr;
    QStandardItemModel *_model = nullptr;
    QVector<QString> codeList; // the code of every row as decimal text, in list order
};
