#pragma once

#include "BaseFramelessDialog.h"
#include "TranslateItemView.h"

#include <QList>

class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QVBoxLayout;

/// The listener's interpretation dialog: the channel to hear (or none), the original sound on or
/// off and its volume. Everything it knows and does goes through the interpretation adapter; only
/// the volume reaches the engine before the confirm button. The meeting window makes it on the "more"
/// menu's interpretation button and deletes it when it closes. GUI thread only.
class TranslationDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(TranslationDialog)
public:
    explicit TranslationDialog(QWidget *parent);
    ~TranslationDialog() override;

    /// Reads the engine's channel again and rebuilds the rows from the adapter's state.
    void refreshTranslationDialog();
    void showOriginalVoiceSlider(bool show);

    int chosenLanguageId() const { return _languageId; }
    bool chosenCloseOriginal() const { return _closeOriginal; }
    QList<TranslateItemView *> languageRows() const { return _rows; }
    TranslateItemView *closeTranslateRow() const { return _closeTranslate; }
    TranslateItemView *closeOriginalRow() const { return _closeOriginalRow; }
    TranslateItemView *openOriginalRow() const { return _openOriginalRow; }
    QSlider *slider() const { return _slider; }
    QPushButton *sureButton() const { return _sureButton; }
    QScrollArea *languageArea() const { return _areaScroll; }

public Q_SLOTS:
    void onCheckStateChanged(bool ischecked, TranslateItemView::Area area, int languageId);
    void sliderValueChanged(int value);
    void on_sure_btn_clicked();

Q_SIGNALS:
    void sigTranslateDialogClose();

private:
    void _buildForm();
    void _buildLanguageRows();
    void _updateSliderGroup();

    QList<TranslateItemView *> _rows; // owned by their Qt parents
    int _languageId = -1;
    bool _closeOriginal = false;

    QLabel *_chooseLabel = nullptr;
    TranslateItemView *_closeTranslate = nullptr;
    QScrollArea *_areaScroll = nullptr;
    QVBoxLayout *_areaLayout = nullptr;
    TranslateItemView *_closeOriginalRow = nullptr;
    TranslateItemView *_openOriginalRow = nullptr;
    QLabel *_voiceSmall = nullptr;
    QSlider *_slider = nullptr;
    QLabel *_voiceBig = nullptr;
    QPushButton *_sureButton = nullptr;
};
