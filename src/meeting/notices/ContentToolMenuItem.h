#pragma once

#include <QWidget>

class QLabel;

/// One row of the content tool menu: a section title, or a check item with its check mark at the
/// left. Every press reports the row's section and index. GUI thread only.
class ContentToolMenuItem : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ContentToolMenuItem)
public:
    ContentToolMenuItem(QWidget *parent, bool isSectionTitle, bool bright);
    ~ContentToolMenuItem() override;

    void setTitleText(const QString &text);
    void setSectionIndex(int section, int index);
    /// A section title has no mark and ignores this.
    void setChecked(bool checked);

    bool isSectionTitle() const { return _isSectionTitle; }
    bool isChecked() const;
    int section() const { return _section; }
    int index() const { return _index; }
    QLabel *titleLabel() const { return _title; }

Q_SIGNALS:
    void sigClicked(int section, int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _placeTitle();

    bool _isSectionTitle;
    int _section = 0;
    int _index = 0;
    QLabel *_title = nullptr;
    QLabel *_checkMark = nullptr; // check items only
};
