#include "ErrorCodeHelper.h"

#include "UILogImpl.h"
#include "ZeApplicationObserver.h"
#include "ZeCapability.h"
#include "ZeConfig.h"
#include "ZeJson.h"
#include "ZeRegularFile.h"

#include <QFile>
#include <QMutexLocker>
#include <QTimer>
#include <QVariantMap>

namespace {

const char kBuiltInTable[] = ":/raw/errorcode.json";
// The table holds a few thousand short texts.
constexpr qint64 kMaxErrorTableBytes = 4 * 1024 * 1024;

QMap<QString, QString> toTable(const QVariantMap &object)
{
    QMap<QString, QString> table;
    for (auto it = object.cbegin(); it != object.cend(); ++it)
        table.insert(it.key(), it.value().userType() == QMetaType::QString ? it.value().toString() : QString());
    return table;
}

} // namespace

QMutex ErrorCodeHelper::_mutex;
QScopedPointer<ErrorCodeHelper> ErrorCodeHelper::_self;

ErrorCodeHelper *ErrorCodeHelper::instance()
{
    if (_self.isNull()) {
        QMutexLocker locker(&_mutex);
        if (_self.isNull())
            _self.reset(new ErrorCodeHelper());
    }
    return _self.data();
}

ErrorCodeHelper::ErrorCodeHelper()
    : _refreshTimer(new QTimer(this))
{}

ErrorCodeHelper::~ErrorCodeHelper() = default;

void ErrorCodeHelper::initErrorCode(const QString &path)
{
    // The downloaded table lies in the user's folders: only a regular file of a sane size is read,
    // anything else is logged and the built-in table is used.
    QByteArray bytes;
    bool downloaded = false;
    if (!path.isEmpty()) {
        QString reason;
        switch (ZeRegularFile::read(path, kMaxErrorTableBytes, &bytes, &reason)) {
        case ZeRegularFile::Status::Read:
            downloaded = true;
            bytes.replace("\r\n", "\n"); // as a text-mode read gave it
            break;
        case ZeRegularFile::Status::Refused:
            UILogImpl("UI", 1, "%s ignored %s: %s", "initErrorCode", path.toUtf8().constData(),
                      reason.toUtf8().constData());
            break;
        case ZeRegularFile::Status::Missing:
            break;
        }
    }
    if (!downloaded) {
        QFile file(QString::fromLatin1(kBuiltInTable));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            bytes = file.readAll();
    }
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);

    bool ok = false;
    const QVariant document = ZeJson::parse(bytes, &ok);
    if (!ok || document.userType() != QMetaType::QVariantMap)
        return;
    const QVariantMap root = document.toMap();

    const QPair<const char *, QMap<QString, QString> *> languages[] = {
        {"zh_CN", &_zhCN},
        {"zh_TW", &_zhTW},
        {"en_US", &_enUS},
    };
    for (const auto &language : languages) {
        const QVariant member = root.value(QLatin1String(language.first));
        if (member.userType() == QMetaType::QVariantMap)
            *language.second = toTable(member.toMap());
    }
}

QString ErrorCodeHelper::description(const QString &reason) const
{
    return description(reason, ZeApplicationObserver::instance()->currentLanguage());
}

QString ErrorCodeHelper::description(const QString &reason, const QString &language) const
{
    if (language == QLatin1String("zh_CN"))
        return _zhCN.value(reason);
    if (language == QLatin1String("zh_TW"))
        return _zhTW.value(reason);
    return _enUS.value(reason);
}

QString ErrorCodeHelper::apiResponseDescription(int code) const
{
    switch (code) {
    case 1001:
        return tr("无效的号码，请重新输入");
    case 1024:
    case 2036:
        return tr("手机号尚未注册");
    case 1030:
        return tr("您登录失败过于频繁，请30分钟后再试");
    case 2001:
        return tr("用户名或密码不正确");
    case 2004:
    case 2012:
    case 2021:
        return tr("登录失败，用户名或密码不正确");
    case 2006:
        return tr("设备序列号为空");
    case 2007:
    case 4003:
        return tr("终端没有管理员");
    case 2008:
        return tr("非法设备序列号");
    case 2009:
        return tr("登录手机号冲突，请使用“+国家码-手机号”的模式输入，如“+86-13812345678”。");
    case 2013:
        return tr("密码输入有误，请重新输入");
    case 2014:
        return tr("新密码不对");
    case 2016:
        return tr("账号异常被限制登录，可拨打售后电话") + ZeConfig::afterSaleCustomerService() + tr("协助处理");
    case 2030:
        return tr("手机号码格式错误");
    case 2031:
        return tr("验证码刚给指定的手机号码发送过，请使用该验证码或90秒后重新申请验证码");
    case 2032:
        return tr("手机号已注册");
    case 2033:
        return tr("验证码格式错误");
    case 2034:
        return tr("验证码不正确，请重新输入");
    case 2035:
        return tr("申请验证码过于频繁，请稍后再申请");
    case 2037:
    case 2038:
        return tr("验证码无效");
    case 2039:
        return tr("该用户还未使用Vemora应用");
    case 2040:
        return tr("密码已过期，请重置密码");
    case 2050:
        return tr("手机号码注册失败，请在注册号码前加0");
    case 2060:
        return tr("该用户不是您的联系人");
    case 2061:
        return tr("联系人标识不正确");
    case 2070:
        return tr("无法搜到该手机号");
    case 3010:
        return tr("该用户目前不在线");
    case 3060:
        return tr("该用户已经在您的联系人列表中");
    case 3061:
        return tr("非法用户标识");
    case 3069:
        return tr("无法使用该用户名，请重新输入");
    case 3080:
        return tr("密码格式不正确");
    case 3902:
        return tr("您无权删除该文件");
    case 3903:
        return tr("云会议室不属于任何单位，无法录制。");
    case 3904:
        return tr("录制的存储空间已满，您无法开始录制。请删除已有的录制视频，或联系管理员购买更多存储空间。");
    case 3907:
        return tr("修改失败");
    case 4001:
        return tr("添加成功");
    case 4002:
        return tr("终端已有管理员");
    case 4100:
    case 4101:
    case 4102:
    case 4106:
        return tr("您的操作过于频繁，请24小时后再试");
    case 4103:
        return tr("您登录失败过于频繁，请30分钟后再试");
    case 4108:
        return tr("您和要添加的终端在不同的模式下");
    case 4109:
        return tr("该设备已有企业归属，不能再被绑定");
    case 4121:
        return tr("该终端只能观看，不能呼叫");
    case 5001:
        return tr("这台Vemora不是由您管理或者您不是Vemora家庭圈成员");
    case 5003:
        return tr("您不是该会议室的管理员");
    case 7003:
        return tr("您和要添加的成员在不同的模式下");
    case 8001:
        return tr("您搜索的Vemora尚未绑定");
    case 8002:
        return tr("无效的号码, 请重新输入");
    case 8005:
        return tr("无效的请求");
    case 10010:
    case 1000010:
        return tr("注册不成功，不支持使用该号段或用户名包含敏感信息");
    case 600001:
        return tr("邮箱已存在");
    case 600003:
        return tr("邮箱不存在");
    case 1000003:
        return tr("账户被锁定");
    case 1000004:
        return tr("登录失败，请使用指定的客户端登录！");
    case 1000016:
        return tr("您的操作过于频繁，请30分钟后再试");
    case 1000017:
        return tr("密码输入错误次数过多，请30分钟后再试");
    case 40000017:
        return tr("账号已停用，如需恢复请联系管理员！");
    default:
        break;
    }
    UILogImpl("UI", 2, "API resonese error code: %d", code);
    return tr("无法连接服务器，请稍后重试");
}

QString ErrorCodeHelper::callResponseDescription(int code, const QString &reason) const
{
    UILogImpl("UI", 2, "%s, code: %d, reason:%s", "callResponseDescription", code, reason.toUtf8().constData());
    if (code <= 0)
        return reason == QLatin1String("SIG:491") ? tr("已在其他终端处理") : QString();
    if (code == 1002)
        return tr("无法连接服务器，请稍后重试");
    if (code == 1006)
        return tr("无效的号码，请重新输入");
    return QString();
}

bool ErrorCodeHelper::isSupportDynamicErrorMsg(int code) const
{
    if (code == 4104)
        return false;
    return ZeCapability::instance()->checkCapabilityState(OrvaSDK::ZeAbilityDynamicErrorCode);
}

void ErrorCodeHelper::stopCycleCheck()
{
    if (_refreshTimer->isActive())
        _refreshTimer->stop();
}

#include "moc_ErrorCodeHelper.cpp"
