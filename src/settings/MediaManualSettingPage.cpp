#include "MediaManualSettingPage.h"

#include "AutoResizeHandler.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "Ui_MediaManualSettingPage.h"
#include "ZeApplication.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeComboBox.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTimer>

namespace {

// The restart waits for the reset values to be stored and the question to close.
constexpr int kManualRestartDelayMs = 500;

struct ManualEntry
{
    const char *text;
    bool fixed; ///< a technical name, the same in every language
    int type;
};

// The options in table order. The entries' order is their stored index, so it is part of the
// store's format. Capture and render are read by the engine only at start-up.
struct ManualOption
{
    const char *combo;
    int name;
    QString (*indexKey)();
    QString (*valueKey)();
    int defaultValue;
    ZeMediaManualType panel;
    bool restartOnly;
    std::initializer_list<ManualEntry> entries;
};

const ManualOption kManualOptions[] = {
    {"comboBox_AudioManual_useOsHandle", 0, &ZeCacheKey::useOsHandle, &ZeCacheKey::useOsHandleData, 2,
     ZeMediaManualType_Audio, false, {{QT_TRANSLATE_NOOP("MediaManualSettingPage", "关闭"), false, 2},
                                      {QT_TRANSLATE_NOOP("MediaManualSettingPage", "自动"), false, 1}}},
    {"comboBox_AudioManual_cleanReplyVoice", 1, &ZeCacheKey::cleanReplyVoice, &ZeCacheKey::cleanReplyVoiceData, 0,
     ZeMediaManualType_Audio, false, {{QT_TRANSLATE_NOOP("MediaManualSettingPage", "自动"), false, 0},
                                      {QT_TRANSLATE_NOOP("MediaManualSettingPage", "增强"), false, 6},
                                      {QT_TRANSLATE_NOOP("MediaManualSettingPage", "关闭"), false, 2}}},
    {"comboBox_AudioManual_backgroundNoise", 2, &ZeCacheKey::backNoise, &ZeCacheKey::backNoiseData, 0,
     ZeMediaManualType_Audio, false,
     {{QT_TRANSLATE_NOOP("MediaManualSettingPage", "自动"), false, 0},
      {QT_TRANSLATE_NOOP("MediaManualSettingPage", "关闭"), false, 2},
      {QT_TRANSLATE_NOOP("MediaManualSettingPage", "低"), false, 3},
      {QT_TRANSLATE_NOOP("MediaManualSettingPage", "中(有键盘声，旁边说话声干扰时使用)"), false, 4},
      {QT_TRANSLATE_NOOP("MediaManualSettingPage", "高(适合更嘈杂环境)"), false, 5}}},
    {"comboBox_VideoManual_encodeSpeed", 5, &ZeCacheKey::encodeSpeed, &ZeCacheKey::encodeSpeedData, 0,
     ZeMediaManualType_Video, false, {{QT_TRANSLATE_NOOP("MediaManualSettingPage", "自动"), false, 0},
                                      {QT_TRANSLATE_NOOP("MediaManualSettingPage", "禁用（软编码）"), false, 7}}},
    {"comboBox_VideoManual_decodeSpeed", 6, &ZeCacheKey::decodeSpeed, &ZeCacheKey::decodeSpeedData, 0,
     ZeMediaManualType_Video, false, {{QT_TRANSLATE_NOOP("MediaManualSettingPage", "自动"), false, 0},
                                      {QT_TRANSLATE_NOOP("MediaManualSettingPage", "禁用（软解码）"), false, 7}}},
    {"comboBox_VideoManual_capture", 7, &ZeCacheKey::cpature, &ZeCacheKey::cpatureData, 0, ZeMediaManualType_Video,
     true, {{QT_TRANSLATE_NOOP("MediaManualSettingPage", "自动"), false, 0}, {"Capture A", true, 11}, {"Capture B", true, 12}}},
    {"comboBox_VideoManual_render", 8, &ZeCacheKey::render, &ZeCacheKey::renderData, 0, ZeMediaManualType_Video, true,
     {{QT_TRANSLATE_NOOP("MediaManualSettingPage", "自动"), false, 0},
      {"Render A", true, 9},
      {"Render B", true, 13},
      {"Software", true, 14},
      {"OpenGL", true, 15}}},
};

const ManualOption *manualOption(const QObject *combo)
{
    if (!combo)
        return nullptr;
    for (const ManualOption &option : kManualOptions) {
        if (combo->objectName() == QLatin1String(option.combo))
            return &option;
    }
    return nullptr;
}

QString manualEntryText(const ManualEntry &entry)
{
    return entry.fixed ? QString::fromUtf8(entry.text) : QCoreApplication::translate("MediaManualSettingPage", entry.text);
}

} // namespace

MediaManualSettingPage::MediaManualSettingPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(std::make_unique<Ui_MediaManualSettingPage>())
{
    setObjectName(QStringLiteral("MediaManualSettingPage"));
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_settings_mediaManual.qss")));
    _ui->setupUi(this);
    for (QWidget *w : std::initializer_list<QWidget *>{_ui->bt_AudioManual_back, _ui->label_AudioManual_notice_click,
                                                       _ui->label_rebot, _ui->label_rebot_2, _ui->lb_enhanceVoice,
                                                       _ui->label_AudioManual_notice})
        w->installEventFilter(this);
    for (const ManualOption &option : kManualOptions) {
        auto *box = findChild<ZeComboBox *>(QLatin1String(option.combo));
        box->setStyle(QStyleFactory::create(QStringLiteral("windows")));
        box->setView(new QListView(box));
        for (const ManualEntry &entry : option.entries) {
            OrvaSDK::ZeMediaManualItem item;
            item.name = option.name;
            item.type = entry.type;
            box->addItem(manualEntryText(entry), QVariant::fromValue(item));
        }
        connect(box, qOverload<int>(&QComboBox::activated), this, &MediaManualSettingPage::onComboActivated);
    }
    updateConfig();
    _ui->widget_13->hide();
    _ui->widget_3->hide();
    _ui->label_AudioManual_notice_3->hide();
    _restartTimer = new QTimer(this);
    _restartTimer->setObjectName(QStringLiteral("mediaManualRestartTimer"));
    _restartTimer->setSingleShot(true);
    _restartTimer->setInterval(kManualRestartDelayMs);
    connect(_restartTimer, &QTimer::timeout, this, &MediaManualSettingPage::_restart);
    setCurrentStackWidget(ZeMediaManualType_Audio);
}

MediaManualSettingPage::~MediaManualSettingPage()
{
    if (_question)
        _question->deleteLater();
}

QList<QComboBox *> MediaManualSettingPage::_combos() const
{
    QList<QComboBox *> combos;
    for (const ManualOption &option : kManualOptions)
        combos << findChild<QComboBox *>(QLatin1String(option.combo));
    return combos;
}

void MediaManualSettingPage::updateConfig()
{
    ZeCache *cache = ZeCache::instance();
    for (const ManualOption &option : kManualOptions) {
        QComboBox *box = findChild<QComboBox *>(QLatin1String(option.combo));
        const int index = cache->getInt32(option.indexKey(), 0);
        box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
    }
    // Capture and render are not pushed: the bridge reads them from the store at start-up.
    QVector<OrvaSDK::ZeMediaManualItem> items;
    const auto push = [&items](int name, int type) {
        OrvaSDK::ZeMediaManualItem item;
        item.name = name;
        item.type = type;
        items << item;
    };
    push(0, cache->getInt32(ZeCacheKey::useOsHandleData(), 2));
    push(1, cache->getInt32(ZeCacheKey::cleanReplyVoiceData(), 0));
    push(2, cache->getInt32(ZeCacheKey::backNoiseData(), 0));
    push(4, cache->getBool(ZeCacheKey::enhanceVoice(), false) ? 1 : 0);
    push(5, cache->getInt32(ZeCacheKey::encodeSpeedData(), 0));
    push(6, cache->getInt32(ZeCacheKey::decodeSpeedData(), 0));
    OrvaSdkAdaptor::getInstance()->setManualMedia(items);
}

void MediaManualSettingPage::onComboActivated(int index)
{
    const ManualOption *option = manualOption(sender());
    auto *box = qobject_cast<QComboBox *>(sender());
    if (!option || !box || index < 0 || index >= box->count())
        return;
    const OrvaSDK::ZeMediaManualItem item = box->itemData(index).value<OrvaSDK::ZeMediaManualItem>();
    ZeCache *cache = ZeCache::instance();
    cache->set(index, option->indexKey());
    cache->set(int(item.type), option->valueKey());
    if (option->name == 7) {
        _ui->label_rebot->show();
        _ui->label_6->show();
        return;
    }
    if (option->name == 8) {
        _ui->label_rebot_2->show();
        _ui->label_8->show();
        return;
    }
    UILogImpl("UI", 2, "(ManualMedia) user choose item name:%d type:%d", int(item.name), int(item.type));
    OrvaSdkAdaptor::getInstance()->setManualMedia({item});
}

void MediaManualSettingPage::on_cb_enhanceVoice_stateChanged(int)
{
    // The voice enhancement row is not offered in this version; its stored flag is still pushed
    // at start-up.
}

void MediaManualSettingPage::setCurrentStackWidget(ZeMediaManualType type)
{
    _type = type;
    for (QLabel *hint : {_ui->label_6, _ui->label_rebot, _ui->label_8, _ui->label_rebot_2})
        hint->hide();
    _fillTexts();
}

void MediaManualSettingPage::_fillTexts()
{
    if (_type == ZeMediaManualType_Audio) {
        _ui->stackedWidget->setCurrentWidget(_ui->page_Audio);
        _notice = tr("通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，"
                     "请勿随意修改配置，出现音频问题时，请在");
        _ui->label_AudioManual_notice_2->setText(tr("专业人员的帮助下进行音频配置。如果您不小心进行了修改，您还可一键"));
    } else if (_type == ZeMediaManualType_Video) {
        _ui->stackedWidget->setCurrentWidget(_ui->page_Video);
        _notice = tr("通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，"
                     "请勿随意修改配置，出现视频问题时，请在");
        _ui->label_AudioManual_notice_2->setText(tr("专业人员的帮助下进行视频频配置。如果您不小心进行了修改，您还可一键"));
    } else {
        return;
    }
    _fitNotice();
}

void MediaManualSettingPage::_fitNotice()
{
    // The notice's first part ends mid-sentence, which its second row continues. Wrapped where the
    // label runs out, its last word or two would stand alone on a line before that row: when it
    // does not fit on one line it breaks after its last full sentence that fits instead.
    QLabel *label = _ui->label_AudioManual_notice;
    QString text = _notice;
    const int width = label->contentsRect().width();
    const QFontMetrics metrics(label->font());
    if (width > 0 && metrics.horizontalAdvance(text) > width) {
        for (int at = text.size() - 1; at > 0; --at) {
            const QChar c = text.at(at);
            const bool sentenceEnd = c == QChar(0x3002)
                                     || ((c == QLatin1Char('.') || c == QLatin1Char('!')) && at + 1 < text.size()
                                         && text.at(at + 1).isSpace());
            if (sentenceEnd && at + 1 < text.size() && metrics.horizontalAdvance(text.left(at + 1)) <= width) {
                text = text.left(at + 1) + QLatin1Char('\n') + text.mid(at + 1).trimmed();
                break;
            }
        }
    }
    if (label->text() != text)
        label->setText(text);
}

bool MediaManualSettingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _ui->label_AudioManual_notice) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            _fitNotice();
        return BasePagerWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return BasePagerWidget::eventFilter(watched, event);
    if (watched == _ui->bt_AudioManual_back) {
        QWidget *shown = _ui->stackedWidget->currentWidget();
        if (shown && shown->objectName() == QLatin1String("page_Audio"))
            Q_EMIT mediaManualBack(ZeMediaManualType_Audio);
        else if (shown && shown->objectName() == QLatin1String("page_Video"))
            Q_EMIT mediaManualBack(ZeMediaManualType_Video);
        return true;
    }
    if (watched == _ui->label_AudioManual_notice_click)
        _askRestore();
    else if (watched == _ui->label_rebot || watched == _ui->label_rebot_2)
        _restart();
    return BasePagerWidget::eventFilter(watched, event);
}

void MediaManualSettingPage::_askRestore()
{
    if (_question)
        _question->deleteLater();
    _question = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr, false);
    _question->setObjectName(QStringLiteral("mediaManualRestoreQuestion"));
    _question->setMessage(tr("确认要恢复默认配置吗?确定后客户端将重启"));
    _question->addButton(tr("取消"), ZeDialogButton::Secondary);
    _question->addButton(tr("确定"), ZeDialogButton::Primary);
    ZeDialog *question = _question;
    connect(question, &ZeDialog::clickedButton, this, [this, question](int sign) {
        if (sign == 1)
            _restoreDefaults();
        question->close();
        question->deleteLater();
    });
    connect(question, &ZeDialog::sigCloseAction, this, [question] {
        question->close();
        question->deleteLater();
    });
    QWidget *over = QApplication::activeWindow() ? QApplication::activeWindow() : window();
    question->showCenter(over, false);
}

void MediaManualSettingPage::_restoreDefaults()
{
    const QList<QComboBox *> combos = _combos();
    for (QComboBox *box : combos)
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &MediaManualSettingPage::onComboActivated);
    for (const ManualOption &option : kManualOptions) {
        if (option.panel == _type && (_type == ZeMediaManualType_Audio || _type == ZeMediaManualType_Video))
            findChild<QComboBox *>(QLatin1String(option.combo))->setCurrentIndex(0);
    }
    // Should the restart not happen, later settings of an index are no user choices.
    for (QComboBox *box : combos)
        disconnect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &MediaManualSettingPage::onComboActivated);
    _restartTimer->start();
}

void MediaManualSettingPage::_restart()
{
    if (ZeApplication *app = ZeApplication::instance())
        app->reboot();
    else
        UILogImpl("UI", 1, "%s, no application object to restart", __FUNCTION__);
}

void MediaManualSettingPage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    BasePagerWidget::paintEvent(event);
}

void MediaManualSettingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        for (const ManualOption &option : kManualOptions) {
            QComboBox *box = findChild<QComboBox *>(QLatin1String(option.combo));
            int index = 0;
            for (const ManualEntry &entry : option.entries) {
                if (!entry.fixed && index < box->count())
                    box->setItemText(index, manualEntryText(entry));
                ++index;
            }
        }
        _fillTexts();
    }
    BasePagerWidget::changeEvent(event);
}

#include "moc_MediaManualSettingPage.cpp"
