#pragma once

#include "BaseWidget.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <functional>

class MuItemDelegate;
class QListView;
class QModelIndex;
class QStandardItemModel;

/// The country-code popup list of the signed-out windows. Its rows come from the country-code table
/// in the resource tree, sorted by the transcription of the simplified-Chinese name and named in
/// the language current when the picker is made; each row's `PhoneAreaItem` sits at Qt::UserRole + 1.
/// A click on a row hands the row's code and name to `selectCallback` and hides the popup; a press
/// anywhere outside the visible popup, or Escape, hides it and is consumed. An unreadable or malformed table
/// gives an empty list: nothing can be chosen and `matchCountryCode` finds nothing. GUI thread only.
class PhoneAreaSelect : public BaseWidget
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
    /// Reads the table afresh: simplified-Chinese name to code, in file order (a later row of the
    /// same name wins); empty when the table cannot be read.
    void loadJsonInfoIntoMap(QMap<QString, int> &map) const;
    /// The table read by every picker made from now on (tests point it at their own files).
    static void setTablePath(const QString &path);

    /// Set by the owner before it shows the popup: the chosen row's code and name.
    std::function<void(int code, QString name)> selectCallback;

    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void on_listView_clicked(const QModelIndex &index);

private:
    void loadJsonInfo();

    int _kind = 0;
    QListView *listView = nullptr;
    QStandardItemModel *_model = nullptr;
    MuItemDelegate *_delegate = nullptr;
    QVector<QString> codeList; // the code of every row as decimal text, in list order
};
