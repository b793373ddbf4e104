#include "TranslationDialog.h"

#include "TransLateAdapator.h"
#include "TranslateDialogFrame.h"
#include "UILogImpl.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kOpenOriginalWidth = 120;

QFont heavierFont(const QFont &base)
{
    QFont font(base);
    font.setWeight(87);
    return font;
}

QScrollArea *listenerScrollArea(QWidget *parent, const char *name, QWidget *content)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(QLatin1String(name));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setBackgroundRole(QPalette::Base);
    area->setWidget(content);
    return area;
}

} // namespace

TranslationDialog::TranslationDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    _buildForm();
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_TranslationDialog.qss"));
    setWindowTitle(tr("同声传译"));

    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::getInstance();
    _languageId = adapter->getLastLanguageId();
    _closeOriginal = adapter->getCloseOriginal();

    qRegisterMetaType<TranslateItemView::Area>("TranslateItemView::Area");
    _closeTranslate->setText(tr("关闭翻译通道"));
    _closeOriginalRow->setText(tr("关闭原音"));
    _closeOriginalRow->setArea(TranslateItemView::CloseOriginal);
    _openOriginalRow->setText(tr("开启原音"));
    _openOriginalRow->setArea(TranslateItemView::OpenOriginal);
    // The form's width holds the Chinese title; a longer translation widens the row, whose volume
    // control follows on the same line.
    _openOriginalRow->setFixedWidth(std::max(kOpenOriginalWidth, _openOriginalRow->sizeHint().width()));
    for (TranslateItemView *row : {_closeTranslate, _closeOriginalRow, _openOriginalRow})
        connect(row, &TranslateItemView::checkStateChanged, this, &TranslationDialog::onCheckStateChanged);

    if (_languageId == -1) {
        _openOriginalRow->setDisabled(true);
        _closeOriginalRow->setDisabled(true);
    }
    if (_closeOriginal)
        _closeOriginalRow->setChecked(true);
    else
        _openOriginalRow->setChecked(true);
    if (_languageId == -1)
        _closeTranslate->setChecked(true);

    _buildLanguageRows();
    _areaLayout->addStretch();

    showOriginalVoiceSlider(_languageId > 0 && !_closeOriginal);

    _slider->setRange(0, 100);
    _slider->setValue(50);
    connect(_slider, &QSlider::valueChanged, this, &TranslationDialog::sliderValueChanged);
    // A stored limit other than the middle is sent to the engine once more by the slider's report.
    _slider->setValue(int(adapter->getlimit() * 100.0f));

    _chooseLabel->setFont(heavierFont(_chooseLabel->font()));
    _slider->setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_tranlationSlider.qss")));
}

TranslationDialog::~TranslationDialog() = default;

void TranslationDialog::_buildForm()
{
    setFixedSize(436, 351);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(9, 9, 9, 9);
    main->setSpacing(0);
    const TranslateDialogFrame::Parts parts =
        TranslateDialogFrame::build(main, this, tr("同声传译"), {"widget", "title", "line"});
    QFrame *frame = parts.frame;
    QVBoxLayout *column = parts.column;
    setTitleBar(parts.titleBar);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(20, 12, 20, 0);
    body->setSpacing(12);
    _chooseLabel = new QLabel(tr("请选择翻译语言通道"), frame);
    _chooseLabel->setObjectName(QStringLiteral("choose_label"));
    body->addWidget(_chooseLabel);
    _closeTranslate = new TranslateItemView(frame, QString(), TranslateItemView::CloseTranslate, -1);
    _closeTranslate->setObjectName(QStringLiteral("close_translate"));
    body->addWidget(_closeTranslate);
    column->addLayout(body);

    auto *areaContent = new QWidget;
    _areaLayout = new QVBoxLayout(areaContent);
    _areaLayout->setObjectName(QStringLiteral("area_verticalLayout"));
    _areaLayout->setContentsMargins(20, 16, 0, 8);
    _areaLayout->setSpacing(16);
    _areaScroll = listenerScrollArea(frame, "area_scrollArea", areaContent);
    // The dialog's height holds three channels: a meeting with more shows the bar, so that the
    // last ones can be reached and are seen to be there.
    _areaScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _areaScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(_areaScroll, 1);

    auto *line2 = new QWidget(frame);
    line2->setObjectName(QStringLiteral("line2"));
    line2->setFixedHeight(1);
    column->addWidget(line2);

    auto *originalContent = new QWidget;
    auto *originalLayout = new QVBoxLayout(originalContent);
    originalLayout->setContentsMargins(20, 25, 0, 0);
    originalLayout->setSpacing(16);
    _closeOriginalRow = new TranslateItemView(originalContent, QString(), TranslateItemView::CloseOriginal, -1);
    _closeOriginalRow->setObjectName(QStringLiteral("close_original"));
    originalLayout->addWidget(_closeOriginalRow);
    auto *voiceRow = new QWidget(originalContent);
    voiceRow->setObjectName(QStringLiteral("widget2"));
    auto *voiceLayout = new QHBoxLayout(voiceRow);
    voiceLayout->setContentsMargins(0, 0, 0, 0);
    voiceLayout->setSpacing(0);
    _openOriginalRow = new TranslateItemView(voiceRow, QString(), TranslateItemView::OpenOriginal, -1);
    _openOriginalRow->setObjectName(QStringLiteral("open_original"));
    // The row is as wide as its text: the volume control follows it on the same line.
    _openOriginalRow->setFixedWidth(kOpenOriginalWidth);
    voiceLayout->addWidget(_openOriginalRow);
    voiceLayout->addSpacing(12);
    _voiceSmall = new QLabel(voiceRow);
    _voiceSmall->setObjectName(QStringLiteral("voice_image"));
    _voiceSmall->setFixedSize(17, 17);
    _voiceSmall->setScaledContents(true);
    _voiceSmall->setPixmap(QPixmap(QStringLiteral(":/res/meeting/tranlate/icon -voicesmall@3x.png")));
    voiceLayout->addWidget(_voiceSmall);
    _slider = new QSlider(Qt::Horizontal, voiceRow);
    _slider->setObjectName(QStringLiteral("horizontalSlider"));
    _slider->setFixedWidth(166);
    voiceLayout->addWidget(_slider);
    voiceLayout->addSpacing(4);
    _voiceBig = new QLabel(voiceRow);
    _voiceBig->setObjectName(QStringLiteral("voice_image1"));
    _voiceBig->setFixedSize(21, 17);
    _voiceBig->setScaledContents(true);
    _voiceBig->setPixmap(QPixmap(QStringLiteral(":/res/meeting/tranlate/icon-voicebig@3x.png")));
    voiceLayout->addWidget(_voiceBig);
    voiceLayout->addStretch();
    originalLayout->addWidget(voiceRow);
    auto *originalScroll = listenerScrollArea(frame, "original_scrollArea", originalContent);
    originalScroll->setFixedHeight(25 + 20 + 16 + 20 + 2);
    originalScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    originalScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(originalScroll);

    auto *bottom = new QWidget(frame);
    bottom->setObjectName(QStringLiteral("bottom_widget"));
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 8, 20, 12);
    bottomLayout->addStretch();
    _sureButton = new QPushButton(tr("确定"), bottom);
    _sureButton->setObjectName(QStringLiteral("sure_btn"));
    _sureButton->setFixedSize(80, 32);
    bottomLayout->addWidget(_sureButton);
    column->addWidget(bottom);
    connect(_sureButton, &QPushButton::clicked, this, &TranslationDialog::on_sure_btn_clicked);
}

void TranslationDialog::_buildLanguageRows()
{
    const Translate::TranlationSource state = Translate::TransLateAdapator::getInstance()->getTranslation();
    QWidget *content = _areaScroll->widget();
    for (const Translate::Language &language : state.languages) {
        const auto area = TranslateItemView::Area(Translate::TransLateAdapator::languageArea(language));
        auto *row = new TranslateItemView(content, Translate::TransLateAdapator::displayName(language), area,
                                          language.languageId);
        row->setChecked(language.languageId == _languageId);
        _areaLayout->addWidget(row);
        connect(row, &TranslateItemView::checkStateChanged, this, &TranslationDialog::onCheckStateChanged);
        _rows.append(row);
    }
}

void TranslationDialog::showOriginalVoiceSlider(bool show)
{
    _voiceSmall->setVisible(show);
    _slider->setVisible(show);
    _voiceBig->setVisible(show);
}

void TranslationDialog::_updateSliderGroup()
{
    showOriginalVoiceSlider(_languageId > 0 && !_closeOriginal);
}

void TranslationDialog::refreshTranslationDialog()
{
    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::getInstance();
    _languageId = adapter->getLastLanguageId();
    _closeOriginal = adapter->getCloseOriginal();
    if (_languageId != -1) {
        _closeTranslate->setChecked(false);
        _openOriginalRow->setDisabled(false);
        _closeOriginalRow->setDisabled(false);
    } else {
        _openOriginalRow->setDisabled(true);
        _closeOriginalRow->setDisabled(true);
        _closeTranslate->setChecked(true);
    }

    while (QLayoutItem *item = _areaLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _rows.clear();
    _buildLanguageRows();
    _areaLayout->addStretch();

    if (_languageId <= 0) {
        _openOriginalRow->setChecked(true);
        _closeOriginalRow->setChecked(false);
        showOriginalVoiceSlider(false);
        _closeOriginal = false;
    } else if (_closeOriginal) {
        _closeOriginalRow->setChecked(true);
        _openOriginalRow->setChecked(false);
        showOriginalVoiceSlider(false);
    } else {
        _openOriginalRow->setChecked(true);
        showOriginalVoiceSlider(true);
        _closeOriginalRow->setChecked(false);
    }
}

void TranslationDialog::onCheckStateChanged(bool ischecked, TranslateItemView::Area area, int languageId)
{
    if (!ischecked) {
        _updateSliderGroup();
        return;
    }
    switch (area) {
    case TranslateItemView::CloseOriginal:
        _closeOriginalRow->setChecked(true);
        _openOriginalRow->setChecked(false);
        _closeOriginal = true;
        showOriginalVoiceSlider(false);
        return;
    case TranslateItemView::OpenOriginal:
        _openOriginalRow->setChecked(true);
        _closeOriginalRow->setChecked(false);
        _closeOriginal = false;
        showOriginalVoiceSlider(_languageId >= 1);
        return;
    default:
        break;
    }
    // The no-channel row is the one without a channel id; a language outside the flag table is
    // still a channel.
    if (area == TranslateItemView::CloseTranslate && languageId == -1) {
        _closeTranslate->setChecked(true);
        for (TranslateItemView *row : qAsConst(_rows))
            row->setChecked(false);
        _openOriginalRow->setDisabled(true);
        _closeOriginalRow->setDisabled(true);
        _openOriginalRow->setChecked(true);
        _closeOriginalRow->setChecked(false);
        _closeOriginal = false;
        _languageId = -1;
        showOriginalVoiceSlider(false);
        return;
    }
    _closeTranslate->setChecked(false);
    for (TranslateItemView *row : qAsConst(_rows))
        row->setChecked(row->languageId() == languageId);
    _openOriginalRow->setDisabled(false);
    _closeOriginalRow->setDisabled(false);
    _languageId = languageId;
    _updateSliderGroup();
}

void TranslationDialog::sliderValueChanged(int value)
{
    Translate::TransLateAdapator::getInstance()->setAudioCompressLimit(float(double(value) / 100.0));
}

void TranslationDialog::on_sure_btn_clicked()
{
    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::getInstance();
    UILogImpl("UI", 2, "%s, languageId:%d, closeOriginal:%d", __FUNCTION__, _languageId, _closeOriginal ? 1 : 0);
    if (_languageId <= 0 || _closeOriginal)
        adapter->setAudioCompressLimit(0.5f);
    adapter->confirmTranslateSetting(_languageId, _closeOriginal, true);
    Q_EMIT sigTranslateDialogClose();
}

#include "moc_TranslationDialog.cpp"
