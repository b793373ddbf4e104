#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>

class QLabel;
class QMouseEvent;

/// One selectable row of the listener's interpretation dialog: a check mark, an optional flag and a
/// text. A click selects an unselected, enabled row; a selected row cannot be unselected by a click.
/// GUI thread only.
class TranslateItemView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(TranslateItemView)
public:
    /// What a row stands for; 1 to 10 are the rows of the language table.
    enum Area {
        CloseTranslate = 0,
        Chinese = 1,
        English = 2,
        Arabic = 3,
        German = 4,
        Russian = 5,
        French = 6,
        Korean = 7,
        Japanese = 8,
        Spanish = 9,
        Italian = 10,
        CloseOriginal = 11,
        OpenOriginal = 12,
    };
    Q_ENUM(Area)

    TranslateItemView(QWidget *parent, const QString &text, TranslateItemView::Area area, int languageId);

    void setText(const QString &text);
    QString text() const;
    void setArea(TranslateItemView::Area area) { _area = area; }
    Area getArea() const { return _area; }
    int languageId() const { return _languageId; }
    void setLanguageId(int languageId) { _languageId = languageId; }
    void setChecked(bool checked);
    bool isChecked() const { return _checked; }
    /// Greys the row and makes it ignore clicks; the widget itself stays enabled.
    void setDisabled(bool disabled);
    bool isDisabled() const { return _disabled; }
    /// The check mark's picture now shown.
    QString checkPicture() const { return _checkPicture; }
    QLabel *flagLabel() const { return _flag; }

    /// The check pictures: unchecked, checked, checked and disabled.
    static QString checkPictureFor(bool checked, bool disabled);

Q_SIGNALS:
    void checkStateChanged(bool ischeck, TranslateItemView::Area area, int languageId);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void _showCheck();

    QLabel *_check = nullptr;
    QLabel *_flag = nullptr;
    QLabel *_label = nullptr;
    bool _checked = false;
    bool _disabled = false;
    Area _area;
    int _languageId = -1;
    QString _checkPicture;
};

Q_DECLARE_METATYPE(TranslateItemView::Area)
