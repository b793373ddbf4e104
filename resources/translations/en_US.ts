<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ErrorCodeHelper</name>
    <message>
        <source>无效的号码，请重新输入</source>
        <translation>Invalid number, please enter again</translation>
    </message>
    <message>
        <source>手机号尚未注册</source>
        <translation>The number has not been registered.</translation>
    </message>
    <message>
        <source>用户名或密码不正确</source>
        <translation>Incorrect username or password</translation>
    </message>
    <message>
        <source>账号异常被限制登录，可拨打售后电话</source>
        <translation>Your account is restricted from logging in, please call our after-sales service center at </translation>
    </message>
    <message>
        <source>协助处理</source>
        <translation>.</translation>
    </message>
    <message>
        <source>手机号码格式错误</source>
        <translation>Wrong format of phone number</translation>
    </message>
    <message>
        <source>验证码不正确，请重新输入</source>
        <translation>wrong verification Code</translation>
    </message>
    <message>
        <source>无法使用该用户名，请重新输入</source>
        <translation>This user name is unavailable, please re-enter</translation>
    </message>
    <message>
        <source>您的操作过于频繁，请24小时后再试</source>
        <translation>Your operation is too frequent, please try again in 24 hours</translation>
    </message>
    <message>
        <source>邮箱不存在</source>
        <translation>mail isn&apos;t exist</translation>
    </message>
    <message>
        <source>账号已停用，如需恢复请联系管理员！</source>
        <translation>The account has been disabled. For recovery, please contact the administrator!</translation>
    </message>
    <message>
        <source>无法连接服务器，请稍后重试</source>
        <translation>Unable to connect to server. Please try again later</translation>
    </message>
    <message>
        <source>已在其他终端处理</source>
        <translation>Processed at another device</translation>
    </message>
</context>
<context>
    <name>ZeApplicationObserver</name>
    <message>
        <source>最小化</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>ZeDialog</name>
    <message>
        <source>这是一个大标题</source>
        <translation>This is a heading</translation>
    </message>
    <message>
        <source>这是说明文字-可以换行-也可以单独显示</source>
        <translation>This is the description - it may wrap or stand alone</translation>
    </message>
    <message>
        <source>您有一场会议正在进行</source>
        <translation>You have a meeting in progress</translation>
    </message>
    <message>
        <source>会议号：</source>
        <translation>Meeting ID: </translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Topic: </translation>
    </message>
    <message>
        <source>结束会议，进入新会议？</source>
        <translation>End that meeting and join the new one?</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off camera when joining</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>Mute when joining</translation>
    </message>
</context>
<context>
    <name>JoinMeetingNotice</name>
    <message>
        <source>链接已复制到剪切板中</source>
        <translation>The link has been copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>ZeBubbleWidget</name>
    <message>
        <source>会议中共享内容以独立窗口弹出</source>
        <translation>Shared content opens in a separate window during meetings</translation>
    </message>
</context>
<context>
    <name>ZeProgressHUD</name>
    <message>
        <source>加载中...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>VideoCell</name>
    <message>
        <source>共享内容请求中...</source>
        <translation>Shared content request in progress</translation>
    </message>
    <message>
        <source>视频请求中...</source>
        <translation>Video is requesting...</translation>
    </message>
    <message>
        <source>正在共享音频文件</source>
        <translation>Sharing audio file</translation>
    </message>
    <message>
        <source>正在接听手机电话</source>
        <translation>Answering a mobile phone call</translation>
    </message>
</context>
<context>
    <name>CellState</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>正在接听手机电话</source>
        <translation>Answering a mobile phone call</translation>
    </message>
</context>
<context>
    <name>AudioNameView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
