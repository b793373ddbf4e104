#include "ZeShareSelectionWidget.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeDialog.h"
#include "ZeFundation.h"
#include "ZeLabelLine.h"
#include "ZeShareSelectionCell.h"
#include "ZeShareSelectionWidgetDataSource.h"
#include "ZeShareWindowPictures.h"
#include "ZeTools.h"
#include "ui_ZeShareSelectionWidget.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLayoutItem>
#include <QPalette>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPickerWidth = 916;
constexpr int kPickerHeight = 656;
constexpr int kOptionAudio = 1;
constexpr int kOptionFluent = 2;
constexpr int kOptionForbid = 4;
constexpr int kOptionHideWindow = 8;

ZeShareSelectionWidget::ChannelSource &pickerChannelSource()
{
    static ZeShareSelectionWidget::ChannelSource source;
    return source;
}

ZeShareSelectionWidget::AppListSource &pickerAppListSource()
{
    static ZeShareSelectionWidget::AppListSource source;
    return source;
}

int playbackChannels()
{
    if (pickerChannelSource())
        return pickerChannelSource()();
    return OrvaSdkAdaptor::getInstance()->getAudioPCMFormat().channels;
}

bool pickerInEnglish()
{
    return ZeApplication::currentLanguage() == QLatin1String("en_US");
}

// The two questions' fixed heights, in every language whose texts fit them.
constexpr int kSpeakerQuestionHeight = 200;
constexpr int kConflictQuestionHeight = 170;
// How far the gap under the message, the gap under the title bar and the spacing between the
// subject and the message may give way to the texts.
constexpr int kQuestionLeastGapBelow = 4;
constexpr int kQuestionLeastGapAbove = 4;
constexpr int kQuestionLeastSpacing = 4;
constexpr int kQuestionSqueezePasses = 8;

// Sets the question's texts in the font they are drawn in: the dialog's own style comes only when it
// shows, after it wrapped the message at the label's width in the default font. A wrapped line
// goes on after a line feed and a space, so the message is wrapped here a space narrower, and the
// dialog keeps those lines; the space is taken out again, so that every line starts at the
// message's left edge.
void setQuestionTexts(ZeDialog *question, const QString &subTitle, const QString &message)
{
    question->setStyleSheet(question->readStyleSheet(QStringLiteral(":/stylesheet/style_base_dialog.qss")));
    question->ensurePolished();
    question->setSubTitle(subTitle);
    QString wrapped = message;
    if (auto *label = question->findChild<QLabel *>(QStringLiteral("lb_msg_p1"))) {
        const QFontMetrics metrics = label->fontMetrics();
        ZeTools::textWrapContent(wrapped, metrics, label->maximumWidth() - metrics.horizontalAdvance(QLatin1Char(' ')));
        wrapped.replace(QStringLiteral("\n "), QStringLiteral("\n"));
    }
    question->setMessage(wrapped);
}

// The gap above the subject, under the title bar: the spacer before the dialog's content.
QSpacerItem *gapAboveSubject(ZeDialog *question)
{
    auto *content = question->findChild<QWidget *>(QStringLiteral("contentStackedWidget"));
    QLayout *around = content && content->parentWidget() ? content->parentWidget()->layout() : nullptr;
    const int at = around ? around->indexOf(content) : -1;
    return at > 0 ? around->itemAt(at - 1)->spacerItem() : nullptr;
}

// Takes up to `excess` pixels from `gap`, no further than `least`; returns what is left to take.
int shrinkGap(QSpacerItem *gap, int excess, int least)
{
    if (!gap || excess <= 0)
        return excess;
    const int now = gap->sizeHint().height();
    const int given = qMin(excess, qMax(0, now - least));
    gap->changeSize(gap->sizeHint().width(), now - given, QSizePolicy::Minimum, QSizePolicy::Fixed);
    return excess - given;
}

// The gap below the message, the one above the subject and the spacing between them give way, in
// this order and no further than their least, to `excess` pixels the question's texts need.
void squeezeGaps(ZeDialog *question, int excess)
{
    auto *column = question->findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_7"));
    if (!column)
        return;
    for (int i = 0; excess > 0 && i < column->count(); ++i)
        excess = shrinkGap(column->itemAt(i)->spacerItem(), excess, kQuestionLeastGapBelow);
    excess = shrinkGap(gapAboveSubject(question), excess, kQuestionLeastGapAbove);
    const int gaps = column->count() - 1;
    if (excess > 0 && gaps > 0)
        column->setSpacing(qMax(kQuestionLeastSpacing, column->spacing() - (excess + gaps - 1) / gaps));
    // The layouts and the size hints they keep, from the column out to the question's.
    for (QWidget *widget = column->parentWidget(); widget && widget != question; widget = widget->parentWidget()) {
        if (widget->layout())
            widget->layout()->invalidate();
        widget->updateGeometry();
    }
    question->layout()->invalidate();
}

// Lays the question out now, its own layout first, then the layout of each widget in it, which
// would otherwise wait for the event loop.
void layOut(ZeDialog *question)
{
    question->layout()->activate();
    for (QWidget *widget : question->findChildren<QWidget *>())
        if (widget->layout())
            widget->layout()->activate();
}

// What the question's subject and message lack of their lines' height, laid out as it is now.
int shortfallOf(ZeDialog *question)
{
    layOut(question);
    int shortfall = 0;
    for (const char *name : {"lb_subTitle_p1", "lb_msg_p1"}) {
        const auto *label = question->findChild<QLabel *>(QLatin1String(name));
        if (!label || !label->isVisibleTo(question))
            continue;
        // Lines whose glyphs fit the label's height lack only blank leading.
        if (!label->wordWrap() && ZeLabelLine::inkFits(label, label->text(), label->height()))
            continue;
        const int wanted = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        shortfall += std::max(0, wanted - label->height());
    }
    return shortfall;
}

// Gives the question's subject and message what they lack of their lines' height (a longer
// language, a screen of larger fonts), rather than cut them: first from the gaps around them, a
// pixel at a time as the layout hands them on, then by growing the question by the rest; never
// shrinks it.
void growQuestion(ZeDialog *question)
{
    if (!question->layout())
        return;
    int shortfall = shortfallOf(question);
    // A layout short of its minimum shares the lack among its items: each pass measures again.
    for (int pass = 0; shortfall > 0 && pass < kQuestionSqueezePasses; ++pass) {
        squeezeGaps(question, shortfall);
        shortfall = shortfallOf(question);
    }
    if (shortfall > 0)
        question->setFixedHeight(question->height() + shortfall);
}

// Grows its question again whenever it shows or is laid out anew.
class QuestionGrowth : public QObject
{
public:
    explicit QuestionGrowth(ZeDialog *question)
        : QObject(question)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest
            || event->type() == QEvent::FontChange)
            growQuestion(static_cast<ZeDialog *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

// Keeps the question at its fixed height: the gaps around the message give way to a message that
// needs the room, so that the message stays whole above the buttons; a message that needs more
// still makes the question taller, by what it lacks.
void fitQuestion(ZeDialog *question, int height)
{
    question->setFixedHeight(height);
    if (!question->layout())
        return;
    squeezeGaps(question, question->layout()->minimumSize().height() - height);
    growQuestion(question);
    // Again as it shows and as it is laid out anew: a screen of other fonts may need more.
    question->installEventFilter(new QuestionGrowth(question));
}

} // namespace

void ZeShareSelectionWidget::setPlaybackChannelSource(ChannelSource source)
{
    pickerChannelSource() = std::move(source);
}

void ZeShareSelectionWidget::setAppListSource(AppListSource source)
{
    pickerAppListSource() = std::move(source);
}

ZeShareSelectionWidget::ZeShareSelectionWidget(QWidget *parent, ZeShareSelectionWidgetDataSource *dataSource,
                                               QPoint anchor, bool hideForbid)
    : BaseFramelessWidget(parent)
    , _ui(std::make_unique<Ui::ZeShareSelectionWidget>())
    , _dataSource(dataSource)
    , _anchor(anchor)
    , _windowPictures(std::make_shared<ZeShareWindowPictures>())
{
    _ui->setupUi(this);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Button, Qt::white);
    palette.setBrush(QPalette::Base, Qt::white);
    palette.setBrush(QPalette::Window, Qt::white);
    setPalette(palette);
    // A window list names the picker by its heading.
    setWindowTitle(tr("请选择共享内容"));
    _ui->titleWidget->setStyleSheet(QStringLiteral("background-color: rgb(42, 46, 51);"));
    _ui->titleWidget->setAttribute(Qt::WA_StyledBackground);
    setTitleBar(_ui->titleWidget, true);
    _ui->gridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    if (hideForbid)
        _ui->checkBox_forbid->hide();
    refreshShareOptions();
    _ui->previousBtn->hide();
    _ui->nextBtn->hide();
    _ui->btClose->setStyleSheet(QStringLiteral("#btClose{border:none;}  #btClose:hover{background-color:#CCFF6666;} "
                                               "#btClose:pressed{background-color:#FF6666;}"));
    _ui->btClose->setIcon(QStringLiteral(":/res/meeting/meeting_close.png"));
    connect(_ui->btClose, &QPushButton::clicked, this, &ZeShareSelectionWidget::onCloseClicked);

    _appWatcher = new QFutureWatcher<QVector<ShareSource>>(this);
    connect(_appWatcher, &QFutureWatcherBase::finished, this, &ZeShareSelectionWidget::_onAppFetchFinished);
    updateDataSource();

    // Only the computer-sound and small-window boxes are offered; the other two keep their bits.
    _ui->checkBox_fluent->hide();
    _ui->checkBox_forbid->hide();
    if (pickerInEnglish())
        _ui->horizontalLayout->setSpacing(12);
    resize(kPickerWidth, kPickerHeight);
}

ZeShareSelectionWidget::~ZeShareSelectionWidget()
{
    // A fetch still running keeps its pool task; its result is dropped with the watcher.
    _appWatcher->disconnect(this);
    _disposeDialog(_conflictDialog);
    _disposeDialog(_speakerDialog);
}

void ZeShareSelectionWidget::_disposeDialog(QPointer<ZeDialog> &dialog)
{
    if (!dialog)
        return;
    // Closing ends a modal run of the dialog; the run's frame still uses the object, so it goes later.
    dialog->close();
    dialog->deleteLater();
    dialog = nullptr;
}

ZeDialog *ZeShareSelectionWidget::conflictDialog() const
{
    return _conflictDialog;
}

ZeDialog *ZeShareSelectionWidget::speakerDialog() const
{
    return _speakerDialog;
}

ZeShareSelectionCell *ZeShareSelectionWidget::tile(int position) const
{
    const int row = position / kTilesPerRow;
    const int column = position % kTilesPerRow;
    if (QLayoutItem *item = _ui->gridLayout->itemAtPosition(row, column)) {
        if (auto *cell = qobject_cast<ZeShareSelectionCell *>(item->widget()))
            return cell;
    }
    return findChild<ZeShareSelectionCell *>(QStringLiteral("shareItem%1_%2").arg(row).arg(column));
}

void ZeShareSelectionWidget::disableContent(bool disabled)
{
    _contentDisabled = disabled;
    updateDataSource();
}

void ZeShareSelectionWidget::updateDataSource()
{
    _windowPictures->forget();
    _sources.clear();
    if (!_contentDisabled) {
        _listMonitors();
        _sources += _monitors;
    }
    if (_dataSource)
        _sources += _dataSource->shareItemsMediaDataSource();

    if (_contentDisabled) {
        _sourceCount = _sources.size();
        _refreshCurrentPage();
    } else if (!_appListLoaded) {
        // The first list is read at once, so that the picker opens complete.
        QVector<ShareSource> windows;
        ZeFundation::GetWindowAppTopList(windows);
        _sources += windows;
        _sourceCount = _sources.size();
        _appListLoaded = true;
    } else if (_appWatcher->isRunning()) {
        // The running fetch still merges its windows; the next drawing of the page shows them.
        _appRedrawCancelled = true;
        return;
    } else {
        _startAppFetch();
    }

    if (_sources.isEmpty())
        hide();
    else
        _recheckConflictDialog();
}

void ZeShareSelectionWidget::_listMonitors()
{
    _monitors.clear();
    const OrvaSDK::ZeArray<OrvaSDK::ZeMonitorInfo> *monitors = OrvaSdkAdaptor::getInstance()->getMonitorList();
    if (!monitors)
        return;
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QString primaryName = primary ? primary->name() : QString();
    for (int32_t i = 0; i < monitors->size(); ++i) {
        ShareSource screen(ShareSourceType_Screen);
        const OrvaSDK::ZeString &name = (*monitors)[i].id;
        screen.name = QString::fromUtf8(name.c_str(), int(name.length));
        screen.icon = QStringLiteral(":/res/meeting/share_monitor.png");
        // A first screen that is not the primary one is numbered 1, as the second one is.
        screen.title = screen.name == primaryName ? tr("当前屏幕") : tr("共享屏幕%1").arg(i == 0 ? 1 : i);
        _monitors.append(screen);
    }
}

void ZeShareSelectionWidget::_startAppFetch()
{
    _appRedrawCancelled = false;
    AppListSource source = pickerAppListSource();
    // The worker fills a list of its own and touches nothing of the picker.
    _appWatcher->setFuture(QtConcurrent::run([source] {
        QVector<ShareSource> windows;
        if (source)
            source(windows);
        else
            ZeFundation::GetWindowAppTopList(windows);
        return windows;
    }));
}

void ZeShareSelectionWidget::_onAppFetchFinished()
{
    _sources += _appWatcher->result();
    _sourceCount = _sources.size();
    if (_appRedrawCancelled) {
        _appRedrawCancelled = false;
        return;
    }
    _refreshCurrentPage();
}

void ZeShareSelectionWidget::reloadItems()
{
    _refreshCurrentPage();
}

void ZeShareSelectionWidget::_refreshPageButtons()
{
    _ui->previousBtn->setVisible(_page >= 1);
    _ui->nextBtn->setVisible(_sourceCount > (_page + 1) * kTilesPerPage);
}

void ZeShareSelectionWidget::_refreshCurrentPage()
{
    _refreshPageButtons();
    // The page's windows not read yet, together over one connection.
    QVector<quint64> windows;
    for (int i = _page * kTilesPerPage; i < qMin(_sources.size(), (_page + 1) * kTilesPerPage); ++i) {
        if (_sources.at(i).type == ShareSourceType_AppWindow)
            windows.append(_sources.at(i).handle);
    }
    _windowPictures->read(windows);
    for (int k = 0; k < kTilesPerPage; ++k) {
        const int i = _page * kTilesPerPage + k;
        ZeShareSelectionCell *cell = tile(k);
        if (!cell)
            continue;
        _ui->gridLayout->setAlignment(cell, Qt::AlignLeft | Qt::AlignTop);
        if (i >= _sources.size()) {
            cell->setSource(ShareSource());
            cell->hide();
            continue;
        }
        cell->setTopLevelRenderWidget(this);
        cell->setWindowPictures(_windowPictures);
        cell->setSource(_sources.at(i));
        cell->setConnection(
            connect(cell, &ZeShareSelectionCell::selectedSource, this, &ZeShareSelectionWidget::_onSourceSelected));
        cell->show();
        if (_selected.type != ShareSourceType_Empty)
            cell->compare(_selected);
        else if (i == 0)
            cell->select(); // the first source starts selected
    }
}

void ZeShareSelectionWidget::_onSourceSelected(const ShareSource &source, bool doubleClick)
{
    _selected = source;
    _remarkTiles();
    if (doubleClick)
        on_shareButton_clicked();
}

void ZeShareSelectionWidget::_remarkTiles()
{
    for (int k = 0; k < _sources.size() && k < kTilesPerPage; ++k) {
        ZeShareSelectionCell *cell = tile(k);
        if (!cell)
            continue;
        if (_selected.type == ShareSourceType_Empty) {
            if (ZeShareSelectionCell *first = tile(0))
                first->select();
            return;
        }
        cell->compare(_selected);
    }
}

void ZeShareSelectionWidget::on_previousBtn_clicked()
{
    _page = qMax(_page - 1, 0);
    _refreshCurrentPage();
}

void ZeShareSelectionWidget::on_nextBtn_clicked()
{
    _page = qMin(_page + 1, _sources.size() / kTilesPerPage);
    _refreshCurrentPage();
}

// ---- Options

void ZeShareSelectionWidget::refreshShareOptions()
{
    if (_dataSource)
        _options = _dataSource->shareItemsDefaultOptions();
    UILogImpl("UI", 3, "track audio capture value, fresh option value:%d", _options);
    // Each box that changes reports the whole set, as a click on it would.
    const int options = _options;
    _ui->checkBox_audio->setChecked(options & kOptionAudio);
    _ui->checkBox_fluent->setChecked(options & kOptionFluent);
    _ui->checkBox_forbid->setChecked(options & kOptionForbid);
    _ui->checkBox_hideWin->setChecked(options & kOptionHideWindow);
}

void ZeShareSelectionWidget::_setOption(int bit, int state, const char *logFormat)
{
    if (state != 0)
        _options |= bit;
    else
        _options &= ~bit;
    UILogImpl("UI", 3, logFormat, state);
    Q_EMIT onShareOptionChanged(_options);
}

void ZeShareSelectionWidget::on_checkBox_audio_stateChanged(int state)
{
    _setOption(kOptionAudio, state, "track audio capture value, selection widget value changed:%d");
}

void ZeShareSelectionWidget::on_checkBox_fluent_stateChanged(int state)
{
    _setOption(kOptionFluent, state, "track audio capture value, fluent value changed:%d");
}

void ZeShareSelectionWidget::on_checkBox_forbid_stateChanged(int state)
{
    _setOption(kOptionForbid, state, "track audio capture value, forbid value changed:%d");
}

void ZeShareSelectionWidget::on_checkBox_hideWin_stateChanged(int state)
{
    _setOption(kOptionHideWindow, state, "track audio capture value, hide value changed:%d");
}

// ---- The choice and its questions

void ZeShareSelectionWidget::on_shareButton_clicked()
{
    if (!_dataSource)
        return;
    if (_ui->checkBox_audio->isChecked()) {
        const int channels = playbackChannels();
        UILogImpl("UI", 2, "%s pcmFormat.numChannels = %d", "_checkPCMFormat", channels);
        if (channels == 1) {
            _showSpeakerDialog();
            return;
        }
    }
    _checkConflict();
}

void ZeShareSelectionWidget::_showSpeakerDialog()
{
    if (!_speakerDialog) {
        _speakerDialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr);
        setQuestionTexts(
            _speakerDialog, tr("建议使用双声道扬声器"),
            tr("检测到您正在使用单声道扬声器，为保证高保真音频分享，需系统支持双声道播放，否则在同时进行共享时采集电脑"
               "声音和语音说话时，可能会产生回声。建议使用支持双声道的扬声器，或者关闭共享时采集电脑声音。"));
        _speakerDialog->addButton(tr("取消"), ZeDialogButton::Secondary);
        _speakerDialog->addButton(tr("仍要共享"), ZeDialogButton::Primary);
        fitQuestion(_speakerDialog, kSpeakerQuestionHeight);

        connect(_speakerDialog, &ZeDialog::clickedButton, this, [this](int sign) { _dialogAnswer = sign; });
        connect(_speakerDialog, &ZeDialog::sigCloseAction, this, [this] { _dialogAnswer = 0; });
    }
    _dialogAnswer = 0;
    // The question runs its own event loop: the meeting may end meanwhile and take the picker along.
    QPointer<ZeShareSelectionWidget> self(this);
    _speakerDialog->showCenter(this, true);
    if (!self)
        return;
    _disposeDialog(_speakerDialog);
    if (_dialogAnswer == 1 && _dataSource)
        _checkConflict();
}

void ZeShareSelectionWidget::_checkConflict()
{
    if (!_dataSource)
        return;
    const ShareSource chosen = _selected;
    if (!_dataSource->isShareConflicted(chosen)) {
        Q_EMIT onShareClick(chosen);
        return;
    }
    if (!_conflictDialog) {
        _conflictDialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr);
        setQuestionTexts(_conflictDialog, tr("发起共享"), tr("他人正在共享，发起新共享将替换他人共享，确定继续共享？"));
        _conflictDialog->addButton(tr("取消"), ZeDialogButton::Secondary);
        _conflictDialog->addButton(tr("确定"), ZeDialogButton::Primary);
        fitQuestion(_conflictDialog, kConflictQuestionHeight);
        connect(_conflictDialog, &ZeDialog::clickedButton, this, [this](int sign) { _dialogAnswer = sign; });
        connect(_conflictDialog, &ZeDialog::sigCloseAction, this, [this] { _dialogAnswer = 0; });
    }
    _dialogAnswer = 0;
    QPointer<ZeShareSelectionWidget> self(this);
    _conflictDialog->showCenter(this, true);
    if (!self || !_dataSource)
        return;
    if (_dialogAnswer == 1)
        Q_EMIT onShareClick(chosen);
}

void ZeShareSelectionWidget::_recheckConflictDialog()
{
    if (!_conflictDialog || !_conflictDialog->isVisible())
        return;
    if (_sources.isEmpty() || _selected.type == ShareSourceType_Empty) {
        _conflictDialog->hide();
        return;
    }
    bool whiteboardListed = false;
    bool otherListed = false;
    for (const ShareSource &source : qAsConst(_sources)) {
        if (source.type == ShareSourceType_Whiteboard)
            whiteboardListed = true;
        else
            otherListed = true;
    }
    const bool whiteboardChosen = _selected.type == ShareSourceType_Whiteboard;
    if ((whiteboardChosen && !whiteboardListed) || (!whiteboardChosen && !otherListed))
        _conflictDialog->hide();
}

void ZeShareSelectionWidget::onCloseClicked()
{
    Q_EMIT onCloseClick();
}

// ---- Window events

void ZeShareSelectionWidget::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    refreshShareOptions();
    // Shown again: the windows as they are now.
    _windowPictures->forget();
    _refreshCurrentPage();
}

void ZeShareSelectionWidget::closeEvent(QCloseEvent *event)
{
    if (_conflictDialog)
        _conflictDialog->close();
    BaseFramelessWidget::closeEvent(event);
}

void ZeShareSelectionWidget::onScreenChanged(const QScreen *screen)
{
    BaseFramelessWidget::onScreenChanged(screen);
    QTimer::singleShot(0, this, [this] { _refreshCurrentPage(); });
}

#include "moc_ZeShareSelectionWidget.cpp"
