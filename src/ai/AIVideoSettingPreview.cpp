// The effects panel's own parts: the camera preview while it is shown, the strength row of the
// beauty and filter tabs, the mirroring switches and the texts of a language change.
#include "AIVideoSetting.h"

#include "BaseTabBarTitleWidget.h"
#include "OrvaSdkAdaptor.h"
#include "ZeVideoCell.h"
#include "ZeApplication.h"
#include "ZeBubbleWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeContainerWidget.h"
#include "ZeMeetingDefines.h"
#include "ZeRenderManager.h"
#include "ZeSwitchButton.h"
#include "ui_AIVideoSetting.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMoveEvent>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>

namespace {

const char kPreviewSourceId[] = "LocalPreviewID";
// The preview cell's host must be laid out in its window before the engine draws into it.
constexpr int kPreviewDelayMs = 100;

} // namespace

void AIVideoSetting::showEvent(QShowEvent *event)
{
    if (!_fromHome)
        moveToScreenCenter(nullptr);
    ZeAIVideoSetting::showEvent(event);
    if (_fromHome)
        _refreshMirror();
    _refreshEffectUI(_ui->itemContainer->currentIndex());
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->getClientConfig("all");
    if (!_cell) {
        _cell = ZeRenderManager::instance()->getZeVideoCell(0, ZeRenderGetOrigin_VideoEffectPreview);
        if (_cell) {
            _cell->setLocalPreview(true);
            _previewLayout->addWidget(_cell);
        }
    }
    QTimer::singleShot(kPreviewDelayMs, this, [this] {
        if (!isVisible())
            return;
        _ui->videoContainer->show();
        if (_cell)
            _cell->show();
        _ui->widgetIndicator->raise();
    });
    _mirror = ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false);
    connect(bridge, &OrvaSdkAdaptor::sigVideoFrameReady, this, &AIVideoSetting::onVideoFrameReady,
            Qt::UniqueConnection);
    _previewOpen = true;
    // A panel hidden again within the delay has stopped the preview already: it is not restarted.
    QTimer::singleShot(kPreviewDelayMs, this, [this] {
        if (_previewOpen)
            OrvaSdkAdaptor::getInstance()->startPreview();
    });
}

void AIVideoSetting::hideEvent(QHideEvent *event)
{
    _closePreview();
    _ui->videoContainer->hide();
    if (_tip)
        _tip->hide();
    ZeAIVideoSetting::hideEvent(event);
}

void AIVideoSetting::_closePreview()
{
    if (_previewOpen) {
        _previewOpen = false;
        _restoreMirrorOnHide();
        OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
        disconnect(bridge, &OrvaSdkAdaptor::sigVideoFrameReady, this, &AIVideoSetting::onVideoFrameReady);
        bridge->stopPreview();
    }
    if (_cell) {
        _previewLayout->removeWidget(_cell);
        _cell->setRecycle(true);
        _cell = nullptr;
    }
}

void AIVideoSetting::onVideoFrameReady(QString dataSourceId, SDKVideoFrameWrapper videoFrame)
{
    if (!_cell || dataSourceId != QLatin1String(kPreviewSourceId))
        return;
    _cell->requestRender(videoFrame, _mirror);
    _cell->update();
}

void AIVideoSetting::moveEvent(QMoveEvent *event)
{
    ZeAIVideoSetting::moveEvent(event);
    if (ZeContainerWidget *container = ZeContainerWidget::get(_ui->videoContainer))
        container->updateContainerPos();
}

void AIVideoSetting::_refreshEffectUI(int section)
{
    if (section != _ui->itemContainer->currentIndex())
        return;
    if (section == 0) {
        _ui->effectLevel->hide();
    } else {
        _currentEffect = ZeAIVideoManager::instance()->getSelectedItem(section);
        if (_currentEffect.index < 1) {
            _ui->effectSlider->setValue(0);
            _ui->effectLevel->hide();
            _ui->widgetIndicator->setVisible(!_ui->flipContainer->isHidden());
        } else {
            _ui->effectSlider->setValue(_currentEffect.level);
            _ui->widgetIndicator->show();
            _ui->effectLevel->show();
        }
    }
    _ui->clearBtn->setEnabled(_ui->effectSlider->value() >= 1);
}

void AIVideoSetting::onEffectSliderChanged(int value)
{
    if (_ui->itemContainer->currentIndex() == 0)
        return;
    _ui->clearBtn->setEnabled(value >= 1);
    _currentEffect.level = value;
    ZeAIVideoManager::instance()->updateEffectLevel(_currentEffect, true);
}

void AIVideoSetting::onPressClear()
{
    // The picture without the effect while the button is held.
    AIItem plain = _currentEffect;
    plain.level = 0;
    ZeAIVideoManager::instance()->updateEffectLevel(plain, false);
}

void AIVideoSetting::onReleaseClear()
{
    ZeAIVideoManager::instance()->updateEffectLevel(_currentEffect, false);
}

void AIVideoSetting::_showLevelLabel()
{
    QSlider *slider = _ui->effectSlider;
    if (!_levelLabel) {
        _levelLabel = new QLabel(_ui->effectLevel);
        _levelLabel->setObjectName(QStringLiteral("levelLabel"));
        _levelLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
        QFont font = _levelLabel->font();
        font.setPixelSize(10);
        font.setWeight(QFont::Normal);
        _levelLabel->setFont(font);
        _levelLabel->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.8);"));
        _levelLabel->setMinimumWidth(16);
        _levelLabel->setMaximumHeight(12);
    }
    _levelLabel->setText(QString::number(slider->sliderPosition()));
    _levelLabel->adjustSize();
    const double ratio = slider->maximum() > 0 ? double(slider->sliderPosition()) / slider->maximum() : 0.0;
    const int x = int(slider->x() + ratio * (slider->width() - 8) + (ratio < 0.5 ? 15 : 5));
    _levelLabel->move(x, 1);
    _levelLabel->show();
}

bool AIVideoSetting::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _ui->effectSlider) {
        if (event->type() == QEvent::Enter) {
            _showLevelLabel();
            return true;
        }
        if (event->type() == QEvent::Leave) {
            if (_levelLabel)
                _levelLabel->hide();
            return true;
        }
    } else if (watched == _ui->itemContainer->tabBar() && event->type() == QEvent::Wheel && isVisible()) {
        return true;
    }
    return ZeAIVideoSetting::eventFilter(watched, event);
}

void AIVideoSetting::_buildMirrorSwitch()
{
    if (!_fromHome) {
        _ui->widgetCbFlip->hide();
        _ui->flipContainer->hide();
        return;
    }
    if (!_mirrorSwitch) {
        _mirrorSwitch = new ZeSwitchButton(_ui->flipContainer);
        _mirrorSwitch->setObjectName(QStringLiteral("mirrorSwitch"));
        _ui->flipContainer->layout()->addWidget(_mirrorSwitch);
        connect(_mirrorSwitch, &ZeSwitchButton::sigCheckedChanged, this, &AIVideoSetting::_onVideoFlipStateChanged);
        connect(_ui->cbVideoFlip, &QCheckBox::clicked, this, &AIVideoSetting::_onFlipCheckedChanged);
    }
    _mirrorSwitch->setTextOn(tr("我看自己"));
    _mirrorSwitch->setTextOff(tr("他人看我"));
    if (ZeApplication::currentLanguage() == QLatin1String("en_US"))
        _mirrorSwitch->setFixedSize(200, 32);
    else
        _mirrorSwitch->setFixedSize(144, 32);
}

void AIVideoSetting::_refreshMirror()
{
    if (!_fromHome || !_mirrorSwitch)
        return;
    const bool mirror = ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false);
    _ui->cbVideoFlip->setChecked(mirror);
    _ui->flipContainer->setVisible(mirror);
    _ui->widgetIndicator->setVisible(mirror || !_ui->effectLevel->isHidden());
    _ui->flipContainer->raise();
    _ui->widgetIndicator->raise();
    if (mirror)
        OrvaSdkAdaptor::getInstance()->setLocalPreviewFlip(_mirrorSwitch->isChecked());
    else
        _mirrorSwitch->setChecked(true);
}

void AIVideoSetting::_onFlipCheckedChanged(bool checked)
{
    ZeCache::instance()->set(checked, ZeCacheKey::videoMirror());
    _refreshMirror();
    if (!checked)
        OrvaSdkAdaptor::getInstance()->setLocalPreviewFlip(false);
}

void AIVideoSetting::_onVideoFlipStateChanged(bool flip)
{
    OrvaSdkAdaptor::getInstance()->setLocalPreviewFlip(flip);
}

void AIVideoSetting::_restoreMirrorOnHide()
{
    if (!_fromHome || !_mirrorSwitch)
        return;
    // The far-end view is only a look while the panel is open: leaving it mirrors again.
    if (ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false) && !_mirrorSwitch->isChecked()) {
        _mirrorSwitch->setChecked(true);
        _onFlipCheckedChanged(true);
    }
}

void AIVideoSetting::changeEvent(QEvent *event)
{
    ZeAIVideoSetting::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !_ui)
        return;
    _ui->retranslateUi(this);
    const QString titles[3] = {tr("虚拟背景"), tr("美颜"), tr("滤镜")};
    for (int i = 0; i < 3; ++i) {
        if (_tabTitles[i])
            _tabTitles[i]->setTitle(titles[i]);
    }
    const int current = _ui->itemContainer->currentIndex();
    if (current == 1 || current == 2) {
        _ui->itemContainer->setCurrentIndex(0);
        _ui->itemContainer->setCurrentIndex(current);
    }
    // Made again with the new text at the next hover.
    delete _tip.data();
    _buildMirrorSwitch();
}
