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
    <name>CloseMeetingAlert</name>
    <message>
        <source>退出会议</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>关闭窗口退出会议，是否确认</source>
        <translation>Close the window will exit the meeting, Continue?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Sure</translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>离开会议前，您可以在会控中设置联席主持人继续主持会议</source>
        <translation>To keep the meeting running, please assign a co-host before leaving the meeting</translation>
    </message>
    <message>
        <source>结束全体会议</source>
        <translation>End meeting for all</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join a Meeting</translation>
    </message>
    <message>
        <source>您已经在会议中，是否离开当前会议，加入新会议</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFactory</name>
    <message>
        <source>检测到当前环境存在回声</source>
        <translation>Echo Detected</translation>
    </message>
    <message>
        <source>可能您离终端太近，麦克风和扬声器已自动关闭，请调整音量键或点击按钮开启声音。</source>
        <translation>Perhaps because you are too close to the terminal, you have been muted automatically. Please adjust the volume or click the button to unmute.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>开启声音</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>入会提醒</source>
        <translation>Turn on the camera to join the meeting</translation>
    </message>
    <message>
        <source>主持人已禁止关闭摄像头入会，请开启摄像头</source>
        <translation>This meeting does not allow the camera to be turned off, please turn on the camera</translation>
    </message>
    <message>
        <source>开启摄像头</source>
        <translation>Turn on camera</translation>
    </message>
    <message>
        <source>会议室已设置"需要主持人广播才能收看内容共享"，请打开会控进行设置</source>
        <translation>The option Broadcast Shared Content by Host Only is enabled, please use the meeting control platform to set it</translation>
    </message>
    <message>
        <source>去设置</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>会议室已设置"需要主持人广播才能收看内容共享"，请等待主持人指定内容共享</source>
        <translation>The option Broadcast Shared Content by Host Only is enabled, please wait for the host to specify content sharing</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>主持人请求开启您的摄像头，是否马上开启?</source>
        <translation>The host requires you to turn on your camera. Turn it on now?</translation>
    </message>
    <message>
        <source>保持关闭</source>
        <translation>No</translation>
    </message>
    <message>
        <source>同意开启</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>会议未开始</source>
        <translation>The meeting did not start</translation>
    </message>
    <message>
        <source>主持人有另一场会议正在进行，请等待主持人开始会议后加入</source>
        <translation>The host has another meeting in progress. Please join after the host starts this meeting</translation>
    </message>
    <message>
        <source>会议号：</source>
        <translation>Meeting Number:</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Topic:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>允许访问您的摄像头</source>
        <translation>Allow Camera Access</translation>
    </message>
    <message>
        <source>当您入会前预览本地画面，在会议中开启摄像头，使用虚拟背景、美颜时，需要开启视频权限；如果您未授权视频权限，则无法使用上述功能</source>
        <translation>Video permission is needed to preview yourself before joining, turn on the camera in a meeting, and use virtual backgrounds or beauty effects; without it these features are unavailable</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>To Set</translation>
    </message>
</context>
<context>
    <name>MeetingStateWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>请输入会议密码</source>
        <translation>Please enter meeting password</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>密码输入有误, 请重新输入</source>
        <translation>Password is entered incorrectly. Please re-enter it</translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation>Password is entered incorrectly. Please re-enter it</translation>
    </message>
    <message>
        <source>密码输入错误次数过多，请1分钟后再试</source>
        <translation>operation is too frequent, please try again in 1 minute</translation>
    </message>
    <message>
        <source>请稍等，主持人稍后邀请您入会</source>
        <translation>The meeting host will let you in soon</translation>
    </message>
    <message>
        <source>会议主题</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>会议时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation>Leave</translation>
    </message>
</context>
<context>
    <name>CallCenterWebView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
