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
        <translation>mail isn't exist</translation>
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
<context>
    <name>privacyNotice</name>
    <message>
        <source>服务协议和隐私政策</source>
        <translation>Service Agreement and Privacy Policy</translation>
    </message>
    <message>
        <source>感谢您信任并使用Vemora！我们非常重视您的隐私保护和个人信息保护，特别提示您阅读并充分理解“服务协议”和“隐私政策”各条款。</source>
        <translation>Thank you for trusting and using Vemora Meeting! We take your privacy and personal information seriously. Please be sure that you read and fully understand our Service Agreement and Privacy Policy.</translation>
    </message>
    <message>
        <source>我们会严格按照法律规定存储和使用您的个人信息，未经您同意，我们不会提供给任何第三方进行使用。我们会采用业界领先的安全措施保护您的个人信息安全。 您可以阅读</source>
        <translation>We will store and use your personal information in strict accordance with the laws, and we will not give it to any third party for use without your consent. We use industry-leading security measures to protect your personal information.You can review the </translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>Service Agreement </translation>
    </message>
    <message>
        <source>和</source>
        <translation>and </translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Privacy Policy </translation>
    </message>
    <message>
        <source>了解详细信息。如您同意，请点击“同意”开始接受我们的服务。</source>
        <translation>for more information and click Agree to start using our services.</translation>
    </message>
    <message>
        <source>暂不使用</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>同意 </source>
        <translation> Agree</translation>
    </message>
</context>
<context>
    <name>HomeWidget</name>
    <message>
        <source>会议</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>通讯录</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join a Meeting</translation>
    </message>
    <message>
        <source>共享屏幕</source>
        <translation>Share Screen</translation>
    </message>
    <message>
        <source>发起会议</source>
        <translation>Start a Meeting</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation>Host a Meeting</translation>
    </message>
    <message>
        <source>我的直播</source>
        <translation>My Live</translation>
    </message>
    <message>
        <source>我的会议</source>
        <translation>My Meetings</translation>
    </message>
    <message>
        <source>我的培训</source>
        <translation>My Training</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>云会议室</source>
        <translation>Cloud meeting room</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>虚拟背景与美颜</source>
        <translation>Beauty Filter</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>发现新版本，立即更新！</source>
        <translation>Found a new version, update now?</translation>
    </message>
    <message>
        <source>连接号码无效，请核对后重新输入</source>
        <translation>The connection number is invalid. Please check and re-enter</translation>
    </message>
    <message>
        <source>您已被主持人移出会议</source>
        <translation>You have been kicked out of the meeting by the administrator</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>链接已复制到剪切板中</source>
        <translation>The link has been copied to the clipboard</translation>
    </message>
    <message>
        <source>邀请信息已复制到剪切板中</source>
        <translation>Has copied to the clipboard</translation>
    </message>
    <message>
        <source>图片格式不正确，请重新选择</source>
        <translation>The picture format is incorrect, please select again</translation>
    </message>
    <message>
        <source>录制文件即将到期提醒</source>
        <translation>Recording files are about to expire</translation>
    </message>
    <message>
        <source>等</source>
        <translation> and others, </translation>
    </message>
    <message>
        <source>个文件将于</source>
        <translation> files in all, will expire in </translation>
    </message>
    <message>
        <source>天后到期，到期后文件将被删除，若需保留文件请前往下载</source>
        <translation> days and will then be deleted. Download them to keep them.</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>See Detail</translation>
    </message>
    <message>
        <source>本周不再提醒</source>
        <translation>Do not remind me again this week</translation>
    </message>
    <message>
        <source>密码即将到期</source>
        <translation>Password will be expired</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全性，您的密码即将到期，请您尽快修改密码</source>
        <translation>Your administrator has raised password security and your password is about to expire. Please change it soon.</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Never prompt</translation>
    </message>
    <message>
        <source>重新登录</source>
        <translation>Re-login</translation>
    </message>
    <message>
        <source>企业管理员重置您的密码，请重新登录</source>
        <translation>Your administrator reset your password ,you need re-log in.</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全性，重置密码后，才能登录</source>
        <translation>Your organization password policy has been changed, you can only login after resetting the password</translation>
    </message>
    <message>
        <source>无法连接服务器，请检查网络设置</source>
        <translation>Cannot connect to the server, please check the network settings</translation>
    </message>
    <message>
        <source>上传日志成功</source>
        <translation>The log upload succeeded</translation>
    </message>
    <message>
        <source>上传日志失败</source>
        <translation>The log upload failed</translation>
    </message>
</context>
<context>
    <name>ProfileWidget</name>
    <message>
        <source>无企业归属</source>
        <translation>No company ownership</translation>
    </message>
    <message>
        <source>创建企业</source>
        <translation>Create company</translation>
    </message>
    <message>
        <source>下载手机版</source>
        <translation>Download mobile App</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>138****0000</source>
        <translation>138****0000</translation>
    </message>
</context>
<context>
    <name>CommonSettingsPage</name>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>您确定要退出登录吗？</source>
        <translation>Are you sure you want to logout？</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>管理员禁止修改</source>
        <translation>Administrator set to not allow username change</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>Emoji and special symbols are not supported</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>邮箱修改后需要打开验证邮件进行激活</source>
        <translation>After the mailbox is modified, you need to open the verification email for activation</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>设置服务器</source>
        <translation>Setup server</translation>
    </message>
    <message>
        <source>更改服务器地址后 , 点击&quot;修改&quot;按钮客户端会自动重启 , 再次登录后生效</source>
        <translation>Click “Modify” button after changing the server address, PC client will be re-started automatically.</translation>
    </message>
    <message>
        <source>服务器地址  : </source>
        <translation>Server Address:</translation>
    </message>
    <message>
        <source>  HTTP端口  :</source>
        <translation>HTTP Port:</translation>
    </message>
    <message>
        <source>  HTTPS端口  :</source>
        <translation>HTTPS Port:</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Language selection</translation>
    </message>
    <message>
        <source>路由线路选择</source>
        <translation>Route Route selection</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>设置代理</source>
        <translation>Setup Proxy</translation>
    </message>
    <message>
        <source>网络测试</source>
        <translation>Network Test</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>双显示器</source>
        <translation>Dual monitors</translation>
    </message>
    <message>
        <source>启用双显示器模式</source>
        <translation>Use dual monitors</translation>
    </message>
    <message>
        <source>通话</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>通话中免打扰</source>
        <translation>Show not disturbed in call</translation>
    </message>
    <message>
        <source>云会议断线重呼</source>
        <translation>Cloud Conference Recovery</translation>
    </message>
    <message>
        <source>主持会议免打扰</source>
        <translation>Do not disturb when hosting a meeting</translation>
    </message>
    <message>
        <source>入会提示音</source>
        <translation>Sound of enter meeting</translation>
    </message>
    <message>
        <source>始终显示会议操作栏</source>
        <translation>Always show meeting controls</translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation>Face Recognition</translation>
    </message>
    <message>
        <source>广播本地电子铭牌</source>
        <translation>Broadcast Electronic Nameplate</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>共享内容时采集电脑声音</source>
        <translation>Capture computer sound when sharing content</translation>
    </message>
    <message>
        <source>共享内容画面增强</source>
        <translation>Enhance the image quality of sharing content</translation>
    </message>
    <message>
        <source>共享内容独立弹窗模式</source>
        <translation>Display the shared content in a pop-up window</translation>
    </message>
    <message>
        <source>回显本地共享内容</source>
        <translation>Display the locally shared content</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>节能模式</source>
        <translation>Energy Saving Mode</translation>
    </message>
    <message>
        <source>邮箱（已验证）</source>
        <translation>Email validated</translation>
    </message>
    <message>
        <source>邮箱（未验证）</source>
        <translation>Email not validated</translation>
    </message>
    <message>
        <source>邮箱（未设置）</source>
        <translation>Email unvalidated</translation>
    </message>
    <message>
        <source>验证</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>邮箱格式有误</source>
        <translation>Email format error</translation>
    </message>
    <message>
        <source>邮箱已存在，请重新输入</source>
        <translation>Email already exists</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>验证邮箱</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>邮箱已修改成功，验证邮件已发送至您的邮箱，请查收。点击邮件中的“激活”按钮，完成邮箱验证。</source>
        <translation>The mailbox has been modified successfully, and the verification mail has been sent to your mailbox, please check. Click the &quot;activate&quot; button in the mail to complete the mailbox verification.</translation>
    </message>
    <message>
        <source>服务器地址输入非法，请输入有效的地址或IP</source>
        <translation>Invalid server address, host address or IP is needed</translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>自有线路</source>
        <translation>Private Lines</translation>
    </message>
    <message>
        <source>公共线路</source>
        <translation>Utility Lines</translation>
    </message>
    <message>
        <source>外网</source>
        <translation>Intrenet</translation>
    </message>
    <message>
        <source>内网</source>
        <translation>Intranet</translation>
    </message>
    <message>
        <source>在两个显示器上分别显示参会者的视频和屏幕共享内容</source>
        <translation>Show participant's video and screen sharing content on separate screens</translation>
    </message>
    <message>
        <source>会议中共享内容以独立窗口弹出</source>
        <translation>During meetings, the shared content is displayed in an independent pop-up window</translation>
    </message>
    <message>
        <source>当前设备性能不足时，优先保障音视频不卡顿</source>
        <translation>When the device performance is insufficient, prioritize ensuring the smooth of audio and video.</translation>
    </message>
</context>
<context>
    <name>ConferenceSettingsPage</name>
    <message>
        <source>云会议室</source>
        <translation>Cloud meeting room</translation>
    </message>
</context>
<context>
    <name>RecordSettingsPage</name>
    <message>
        <source>录制</source>
        <translation>Recording</translation>
    </message>
</context>
<context>
    <name>ManagerSettingPage</name>
    <message>
        <source>管理</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>请在网页上登录云视讯管理平台:</source>
        <translation>Please log in to the cloud meeting management platform on the webpage：</translation>
    </message>
    <message>
        <source>云视讯管理平台</source>
        <translation>Cloud meeting management platform</translation>
    </message>
    <message>
        <source>更方便的管理企业资源</source>
        <translation>More convenient management of enterprise resources</translation>
    </message>
    <message>
        <source>立即进入</source>
        <translation>Enter now</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>音频输出</source>
        <translation> Audio Output</translation>
    </message>
    <message>
        <source>如果您无法听到声音, 请切换扬声器</source>
        <translation>If you can't hear the sound, switch the speakers</translation>
    </message>
    <message>
        <source>检测扬声器</source>
        <translation>Test Speaker</translation>
    </message>
    <message>
        <source>已检测到语音输入，如果无法听到自己的声音，请检测扬声器</source>
        <translation>Voice input has been detected, if you can't hear your voice, please check the speaker</translation>
    </message>
    <message>
        <source>音频输入</source>
        <translation>Audio Input</translation>
    </message>
    <message>
        <source>自动调整麦克风音量</source>
        <translation>Automatically adjust microphone volume</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Test Microphone</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>入会时麦克风静音</source>
        <translation>Audio mute when join meeting</translation>
    </message>
    <message>
        <source>检测到回音时自动静音</source>
        <translation>Mute when echo is detected</translation>
    </message>
    <message>
        <source>请求解除静音的权限</source>
        <translation>Permission to request unmute</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>主持人解除本地静音时，需要本人确认</source>
        <translation>When the host cancels the local mute, you need to confirm yourself</translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>MediaManualSettingPage</name>
    <message>
        <source>手动设置</source>
        <translation>Manual settings</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>请输入您的宝贵意见和建议</source>
        <translation>Please enter your valuable comments and suggestions</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Vemora服务号</source>
        <translation>Service account</translation>
    </message>
    <message>
        <source>电话客服：</source>
        <translation>Customer hotline:</translation>
    </message>
    <message>
        <source>视频客服：%1(Vemora号)</source>
        <translation>Video service: %1 (Vemora number)</translation>
    </message>
    <message>
        <source>官网网站：&lt;a style='text-decoration: underline; color: #3876FF;'; href='%1'&gt;%1&lt;/a&gt;</source>
        <translation>Web site: &lt;a style='text-decoration: underline; color: #3876FF;'; href='%1'&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>日志上传中</source>
        <translation>upload log</translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>视频客服</source>
        <translation>Video service</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>检测升级</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>检查升级中</source>
        <translation>Checking for updates</translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>Service Agreement</translation>
    </message>
    <message>
        <source>和</source>
        <translation> and </translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>企业名称</source>
        <translation>Enterprise name</translation>
    </message>
    <message>
        <source>版本号: </source>
        <translation>version number:</translation>
    </message>
</context>
<context>
    <name>JoinMeetingPage</name>
    <message>
        <source>加入会议</source>
        <translation>Join a Meeting</translation>
    </message>
    <message>
        <source>请输入云会议室号或终端号</source>
        <translation>Enter a cloud meeting room or terminal number</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off the camera when joining</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>Mute when joining</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>请输入云会议号或终端号</source>
        <translation>Enter meeting ID or terminal ID</translation>
    </message>
    <message>
        <source>入会</source>
        <translation>Join meeting</translation>
    </message>
    <message>
        <source>最近通话</source>
        <translation>Recent calls</translation>
    </message>
    <message>
        <source>设置默认入会方式</source>
        <translation>Set the default joining method</translation>
    </message>
    <message>
        <source>暂不设置</source>
        <translation>Not set temporarily</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>StartMeetingPage</name>
    <message>
        <source>发起会议</source>
        <translation>Instant Meeting</translation>
    </message>
    <message>
        <source>您的个人专属会议室, 随时邀请他人召开多方视频会议</source>
        <translation>Your personal conference room, ready to invite others to hold multi-party video conference</translation>
    </message>
    <message>
        <source>已设置入会密码</source>
        <translation>A meeting password has been set</translation>
    </message>
    <message>
        <source>未设置入会密码</source>
        <translation>The meeting password is not set</translation>
    </message>
    <message>
        <source>开始会议</source>
        <translation>Start a Meeting</translation>
    </message>
    <message>
        <source>微信邀请</source>
        <translation>Invite Via WeChat</translation>
    </message>
    <message>
        <source>复制入会链接</source>
        <translation>Copy the join link</translation>
    </message>
    <message>
        <source>复制邀请文本</source>
        <translation>Copy Text</translation>
    </message>
</context>
<context>
    <name>HostMeetingPage</name>
    <message>
        <source>主持会议</source>
        <translation>Host a Meeting</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>输入云会议室号</source>
        <translation>Please Input Meeting ID</translation>
    </message>
    <message>
        <source>我的云会议室</source>
        <translation>My Cloud Conference</translation>
    </message>
    <message>
        <source>云会议号输入有误，请核对后重新输入</source>
        <translation>Wrong meeting ID, please check your input and retry</translation>
    </message>
</context>
<context>
    <name>ShareScreenPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>共享屏幕</source>
        <translation>Share Screens</translation>
    </message>
    <message>
        <source>本地或会议中共享屏幕，无音视频入会</source>
        <translation>Share screens in endpoint or conferences, audio&amp;video is off</translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation>Share Start</translation>
    </message>
    <message>
        <source>请输入云会议号或终端号</source>
        <translation>Enter meeting ID or terminal ID</translation>
    </message>
    <message>
        <source>暂不支持与手机号共享桌面,请重新输入云会议室号或终端号</source>
        <translation>Sharing content with phone user is not supported, please enter the meeting ID or Endpoint ID</translation>
    </message>
</context>
<context>
    <name>ScheduleMeetingDialog</name>
    <message>
        <source>会议提醒</source>
        <translation>Meeting reminder</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join a Meeting</translation>
    </message>
    <message>
        <source>会议号：%1    开始时间：%2</source>
        <translation>Meeting: %1    Starts: %2</translation>
    </message>
    <message>
        <source>您有一个会议即将召开：</source>
        <translation>You will have a meeting to join</translation>
    </message>
    <message>
        <source>发起人:</source>
        <translation>Promoter:</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>See Detail</translation>
    </message>
</context>
<context>
    <name>ZeRejoinConfDialog</name>
    <message>
        <source>恢复会议</source>
        <translation>Resume meeting</translation>
    </message>
    <message>
        <source>您上次异常退出了会议，是否重新加入？</source>
        <translation>Your last meeting ended unexpectedly. Join it again?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>重新加入</source>
        <translation>Rejoin</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>检测到您上次异常退出，是否要恢复会议</source>
        <translation>Your last abnormal exit has been detected. Do you want to resume the meeting</translation>
    </message>
    <message>
        <source>立即入会</source>
        <translation>Join now</translation>
    </message>
</context>
<context>
    <name>ACEStatisticsDialog</name>
    <message>
        <source>回声消除统计</source>
        <translation>Echo cancellation statistics</translation>
    </message>
    <message>
        <source>转储目录：%1</source>
        <translation>Dump folder: %1</translation>
    </message>
    <message>
        <source>开始音频转储</source>
        <translation>Start the audio dump</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>检查更新失败，请稍后重试</source>
        <translation>Failed to check for updates. Please try again later</translation>
    </message>
    <message>
        <source>已经是最新版本</source>
        <translation>It is already the latest version</translation>
    </message>
    <message>
        <source>升级安装完成，请重启客户端，点击确认将退出客户端</source>
        <translation>After the upgrade installation is completed, please restart the client. Click OK to exit the client</translation>
    </message>
    <message>
        <source>升级安装失败</source>
        <translation>Upgrade installation failed</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>检查升级</source>
        <translation>Check upgrades</translation>
    </message>
    <message>
        <source>检测到新版本</source>
        <translation>New version detected</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>version number</translation>
    </message>
    <message>
        <source>稍后提示</source>
        <translation>Prompt later</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update immediately</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>Software Version:</translation>
    </message>
    <message>
        <source>您的应用已是新版本</source>
        <translation>Your app is already a new version</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>您当前版本过低，请安装新版本</source>
        <translation>Your version is too old, please install the new version</translation>
    </message>
    <message>
        <source>下载中...</source>
        <translation>downloading...</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>download completed</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download Failed</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>upgrade_detail_dialog</name>
    <message>
        <source>检查升级</source>
        <translation>Check upgrades</translation>
    </message>
    <message>
        <source>新版本</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>version number</translation>
    </message>
    <message>
        <source>稍后提示</source>
        <translation>Prompt later</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update immediately</translation>
    </message>
    <message>
        <source>版本号:</source>
        <translation>version number:</translation>
    </message>
    <message>
        <source>下载中...</source>
        <translation>downloading...</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>download completed</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>download failed</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>UpgradingDialog</name>
    <message>
        <source>升级中，请稍后</source>
        <translation>Upgrading, please wait</translation>
    </message>
</context>
<context>
    <name>QuitHintDialog</name>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>版本: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>检测升级</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>Service Agreement</translation>
    </message>
    <message>
        <source>和</source>
        <translation> and </translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>企业名称</source>
        <translation>Enterprise name</translation>
    </message>
    <message>
        <source>版本号: </source>
        <translation>version number: </translation>
    </message>
    <message>
        <source>检测升级中</source>
        <translation>Checking for updates</translation>
    </message>
    <message>
        <source>下载中: </source>
        <translation>Downloading: </translation>
    </message>
    <message>
        <source>安装中</source>
        <translation>Installing</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>CoChairDialog</name>
    <message>
        <source>联席主持人</source>
        <translation>Co-host</translation>
    </message>
    <message>
        <source>主持人设置您为联席主持人</source>
        <translation>You are the co-host now</translation>
    </message>
    <message>
        <source>主持人已收回了您的联席主持人权限</source>
        <translation>You have been revoked co-host permissions</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Ignore</translation>
    </message>
</context>
<context>
    <name>EditUserHeadWidget</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>仅支持jpg/jpeg/png格式的图片</source>
        <translation>Only jpg, jpeg and png pictures are supported</translation>
    </message>
    <message>
        <source>重新上传</source>
        <translation>Re-upload</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.bmp *.jpg *.jpeg)</source>
        <translation>Images (*.png *.xpm *.bmp *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>账号密码登录</source>
        <translation>Account password</translation>
    </message>
    <message>
        <source>手机验证码登录</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Regist</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation>I have read and agree</translation>
    </message>
    <message>
        <source>其他账号登录</source>
        <translation>Login with SSO</translation>
    </message>
    <message>
        <source>加入会议 </source>
        <translation>Join</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Phone or email</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>忘记了？</source>
        <translation>Forgot?</translation>
    </message>
    <message>
        <source>域名</source>
        <translation>Domain name</translation>
    </message>
    <message>
        <source>账户或密码错误，或超时</source>
        <translation>Invalid user name or password.</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>请输入您的手机号</source>
        <translation>Input your phone number</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>验证码错误</source>
        <translation>Verification code error</translation>
    </message>
    <message>
        <source> 加入会议</source>
        <translation>Join The Meeting</translation>
    </message>
    <message>
        <source>输入终端号/云会议号</source>
        <translation>Enter Terminal ID / Meeting ID</translation>
    </message>
    <message>
        <source>会议中显示的名字</source>
        <translation>Display Name</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off my video</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>Audio mute</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>登录中.....</source>
        <translation>Login…</translation>
    </message>
    <message>
        <source>手机号找回密码</source>
        <translation>Retrieve by Mobile</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>China</translation>
    </message>
    <message>
        <source>邮箱找回密码</source>
        <translation>Retrieve by E-mail</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>找回密码</source>
        <translation>Forget Password</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>如果忘记密码请点击“忘记了”找回密码</source>
        <translation>The username or password is incorrect. If you forget the password, please find password in the login window.</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>输入验证码</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>账号/邮箱</source>
        <translation>Account or email</translation>
    </message>
    <message>
        <source>服务器地址输入非法，请输入有效的地址或IP</source>
        <translation>Invalid server address, host address or IP is needed</translation>
    </message>
    <message>
        <source>用户名或密码不正确</source>
        <translation>Incorrect username or password</translation>
    </message>
    <message>
        <source>您的登录认证已经失效，请重新登录</source>
        <translation>Your login authentication has expired. Please login again</translation>
    </message>
    <message>
        <source>无法连接服务器，请稍后重试</source>
        <translation>Unable to connect to server. Please try again &lt;br/&gt; later</translation>
    </message>
    <message>
        <source>登录超时，请检查您的网络或者本机防火墙配置</source>
        <translation>Login timeout, please check your network or local firewall configuration</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>链接请求将服务器切换为 %1，是否继续？</source>
        <translation>The link asks to switch the server to %1. Continue?</translation>
    </message>
    <message>
        <source>链接请求以 %1 的身份登录，是否继续？</source>
        <translation>The link asks to sign in as %1. Continue?</translation>
    </message>
    <message>
        <source>手机号输入有误，请重新输入</source>
        <translation>The mobile phone number is entered incorrectly. Please re-enter it</translation>
    </message>
    <message>
        <source>秒后可重新发送</source>
        <translation>S Resend</translation>
    </message>
    <message>
        <source>验证码已发送</source>
        <translation>Verification code sent successfully</translation>
    </message>
    <message>
        <source>邮箱号找回密码</source>
        <translation>Retrieve by E-mail</translation>
    </message>
    <message>
        <source>请输入您的邮箱号</source>
        <translation>Please enter your email</translation>
    </message>
    <message>
        <source>请输入邮箱</source>
        <translation>Please enter your email</translation>
    </message>
    <message>
        <source>邮箱格式错误</source>
        <translation>Email format error</translation>
    </message>
    <message>
        <source>手机号输入有误，请检查后重新输入</source>
        <translation>Wrong phone number, please re-enter</translation>
    </message>
    <message>
        <source>已向</source>
        <translation>Sent SMS code to</translation>
    </message>
    <message>
        <source>发送验证码信息</source>
        <translation>.</translation>
    </message>
    <message>
        <source>发送验证码短信</source>
        <translation> </translation>
    </message>
    <message>
        <source>8-16位数字、大小写字母和字符组成</source>
        <translation>8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation>8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
    <message>
        <source>s后重新发送</source>
        <translation>s Resend</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Resent</translation>
    </message>
    <message>
        <source>验证码不正确，请检查后重新输入</source>
        <translation>The verification code is incorrect, please re-enter it.</translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>Service Agreement</translation>
    </message>
    <message>
        <source>和</source>
        <translation> and </translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>请输入您的名称</source>
        <translation>Please enter your name</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>Password must include case letters and numbers.</translation>
    </message>
    <message>
        <source>请输入您的企业邮箱</source>
        <translation>Please enter your corporate email address</translation>
    </message>
    <message>
        <source>邮件格式错误</source>
        <translation>Email format error</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>Emoji and special symbols are not supported</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>send</translation>
    </message>
</context>
<context>
    <name>KickoutDialog</name>
    <message>
        <source>下线通知</source>
        <translation>Logout notification</translation>
    </message>
    <message>
        <source>您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的密码很可能已经泄露，建议您修改密码。</source>
        <translation>Your account is logged in from another device, and you are forced to logout. If this is not your own operation, your password may have been leaked. It is suggested that you change your password.</translation>
    </message>
    <message>
        <source>您的登录认证已经失效，请重新登录</source>
        <translation>Your login authentication has expired. Please login again</translation>
    </message>
    <message>
        <source>重新登录</source>
        <translation>Re-login</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PassWordDialog</name>
    <message>
        <source>修改密码</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>当前密码</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation>Wrong password. Please retry.</translation>
    </message>
    <message>
        <source>请输入当前密码</source>
        <translation>Please input old password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>两次输入不一致，请检查后重新输入</source>
        <translation>Two passwords do not match, Please re-enter</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation>The password you changed is same as last time, please re-enter password</translation>
    </message>
</context>
<context>
    <name>SimPlePasswordDialog</name>
    <message>
        <source>修改密码</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>当前密码</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation>Wrong password. Please retry</translation>
    </message>
    <message>
        <source>请输入当前密码</source>
        <translation>Please input old password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>8-16位数字、大小写字母和字符组成</source>
        <translation>8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation>8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
    <message>
        <source>两次输入不一致，请检查后重新输入</source>
        <translation>Two passwords do not match, Please re-enter</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation>The password you changed is same as last time, please re-enter password</translation>
    </message>
</context>
<context>
    <name>RePasswordDialog</name>
    <message>
        <source>重置密码</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，重置密码后，才能登录</source>
        <translation>Your organization password policy has been changed, you can only login after resetting the password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>密码必须:</source>
        <translation>Password need:</translation>
    </message>
    <message>
        <source>• 至少为8个字符，最长不超过16个字符</source>
        <translation>At least 8 characters and no more than 16 characters</translation>
    </message>
    <message>
        <source>• 包含数字、大小写字母和符号</source>
        <translation>Contains numbers, uppercase and lowercase letters, and symbols</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>两次密码不一致，请检查后重新输入</source>
        <translation>Two passwords do not match,Please re_enter</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>• 包含数字、大小写字母</source>
        <translation>Contains numbers, uppercase and lowercase letters</translation>
    </message>
    <message>
        <source>请修改初始密码</source>
        <translation>Please change your initial password.</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation>The password you changed is same as last time, please re-enter password</translation>
    </message>
    <message>
        <source>密码必须由8-16位数字、大小写字母和字符组成</source>
        <translation>Password must consist of 8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
    <message>
        <source>密码必须由8~16位数字、大小写字母组成</source>
        <translation>Password must consist of 8-16 digits, uppercase and lowercase letters.</translation>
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
<context>
    <name>InoutReminderView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source> 离开了会议</source>
        <translation> left the meeting</translation>
    </message>
    <message>
        <source> 加入了会议</source>
        <translation> joined the meeting</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>MeetingControlManager</name>
    <message>
        <source>签到</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <source>主持人发起签到：</source>
        <translation>Please sign in:</translation>
    </message>
    <message>
        <source>距签到结束还有</source>
        <translation>Time left </translation>
    </message>
    <message>
        <source>，请点击下方按钮，完成签到。</source>
        <translation>, Please click button to sign in.</translation>
    </message>
    <message>
        <source>请点击下方按钮，完成签到。</source>
        <translation>Please click button to sign in.</translation>
    </message>
    <message>
        <source>签到已结束：</source>
        <translation>Sign in has been ended：</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>答题</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>主持人发起答题：</source>
        <translation>Quiz is started:</translation>
    </message>
    <message>
        <source>距答题结束还有%1，请点击下方按钮，完成答题。</source>
        <translation>Time left: %1. Please click the button and start to answer.</translation>
    </message>
    <message>
        <source>请点击下方按钮，完成答题。</source>
        <translation>Please click the button and start to answer.</translation>
    </message>
    <message>
        <source>开始答题</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>答题已结束</source>
        <translation>Quiz has been ended:</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>答题结果</source>
        <translation>Quiz Result</translation>
    </message>
    <message>
        <source>主持人公布答题结果：</source>
        <translation>The quiz result is available now:</translation>
    </message>
    <message>
        <source>请点击下方按钮，查看答题结果。</source>
        <translation>Please click the button and check the result.</translation>
    </message>
    <message>
        <source>查看结果</source>
        <translation>Check Result</translation>
    </message>
    <message>
        <source>评价</source>
        <translation>Evalution</translation>
    </message>
    <message>
        <source>主持人发起评价：</source>
        <translation>Evaluation is started:</translation>
    </message>
    <message>
        <source>距评价结束还有%1，请点击下方按钮，完成评价。</source>
        <translation>Time left: %1. Please click the button and start to evaluate.</translation>
    </message>
    <message>
        <source>请点击下方按钮，完成评价。</source>
        <translation>Please click the button and start to evaluate.</translation>
    </message>
    <message>
        <source>开始评价</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>评价已结束</source>
        <translation>Evaluation has been ended</translation>
    </message>
    <message>
        <source>主持人结束了评价</source>
        <translation>The host has ended the evaluation</translation>
    </message>
    <message>
        <source>投票</source>
        <translation>Vote</translation>
    </message>
    <message>
        <source>主持人发起投票：</source>
        <translation>The host initiates a vote</translation>
    </message>
    <message>
        <source>距投票结束还有%1，请点击下方按钮，完成投票</source>
        <translation>The voting will end after %1. Please click the button below to start voting</translation>
    </message>
    <message>
        <source>请点击下方按钮，完成投票</source>
        <translation>Please click the button below to start voting</translation>
    </message>
    <message>
        <source>开始投票</source>
        <translation>Start voting</translation>
    </message>
    <message>
        <source>投票已结束</source>
        <translation>Voting has ended</translation>
    </message>
    <message>
        <source>投票结果</source>
        <translation>Vote Results</translation>
    </message>
    <message>
        <source>主持人公布投票结果</source>
        <translation>The host announces the voting results</translation>
    </message>
    <message>
        <source>请点击下方按钮，查看投票结果。</source>
        <translation>Please click the button below to view the voting results.</translation>
    </message>
    <message>
        <source>联席主持人</source>
        <translation>Co-host</translation>
    </message>
    <message>
        <source>主持人设置您为联席主持人</source>
        <translation>You are the co-host now</translation>
    </message>
    <message>
        <source>主持人已收回了您的联席主持人权限</source>
        <translation>You have been revoked co-host permissions</translation>
    </message>
    <message>
        <source>主持人已在%1结束签到。</source>
        <translation>The host ended the sign-in at %1.</translation>
    </message>
    <message>
        <source>主持人在%1结束答题</source>
        <translation>The host ended the quiz at %1</translation>
    </message>
    <message>
        <source>主持人在%1结束评价</source>
        <translation>The host ended the evaluation at %1</translation>
    </message>
    <message>
        <source>主持人在%1结束投票</source>
        <translation>The host ended the vote at %1</translation>
    </message>
    <message>
        <source>签到进行中</source>
        <translation>Sign-in is in progress</translation>
    </message>
    <message>
        <source>签到进行中 (已签到)</source>
        <translation>Sign-in is in progress (Signed)</translation>
    </message>
    <message>
        <source>答题进行中</source>
        <translation>Quiz is in progress</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <source>答题结果公布中</source>
        <translation>Answer is being announced</translation>
    </message>
    <message>
        <source>评价进行中</source>
        <translation>Evaluation is in progress</translation>
    </message>
    <message>
        <source>评价进行中（已评价）</source>
        <translation>Evaluation is in progress(Evaluated)</translation>
    </message>
    <message>
        <source>投票进行中</source>
        <translation>Voting in progress</translation>
    </message>
    <message>
        <source>投票结果公布中</source>
        <translation>Voting results are being announced</translation>
    </message>
    <message>
        <source>页面地址无效</source>
        <translation>Invalid page address</translation>
    </message>
    <message>
        <source>签到成功</source>
        <translation>Signed in successfully</translation>
    </message>
    <message>
        <source>您已重复签到</source>
        <translation>Sign in repeat</translation>
    </message>
    <message>
        <source>系统发生未知错误</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>签到参数有误，请稍后重试</source>
        <translation>Your sign in has Invalid input parameter, please retry later.</translation>
    </message>
    <message>
        <source>无效的用户ID，请您重新登录Vemora客户端进行签到</source>
        <translation>Invalid user id, please re-login Vemora APP to sign in again</translation>
    </message>
    <message>
        <source>无效的企业ID，请您重新登录Vemora客户端进行签到</source>
        <translation>Invalid enterprise id, please re-login Vemora APP to sign in again</translation>
    </message>
    <message>
        <source>无效的云会议号码，请稍后重试</source>
        <translation>Invalid conference id, please retry later.</translation>
    </message>
    <message>
        <source>服务器内部错误，请稍后重试</source>
        <translation>Unknown error, please retry later.</translation>
    </message>
    <message>
        <source>无效的签到，请稍后重试</source>
        <translation>Sign in invalid</translation>
    </message>
    <message>
        <source>签到已结束，请在主持人下次发起时再进行签到</source>
        <translation>Sign in expired</translation>
    </message>
    <message>
        <source>签到已删除，请稍后重试</source>
        <translation>Sign in deleted</translation>
    </message>
</context>
<context>
    <name>InteractiveToolH5Window</name>
    <message>
        <source>投票</source>
        <translation>Vote</translation>
    </message>
</context>
<context>
    <name>AnswerFinishedWidget</name>
    <message>
        <source>答案提交成功</source>
        <translation>The answer has been submitted.</translation>
    </message>
    <message>
        <source>请等待主持人公布答题结果</source>
        <translation>Please wait for the quiz result.</translation>
    </message>
</context>
<context>
    <name>MeetingNotifyWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>本地录制 00:00:00</source>
        <translation>Local Recording 00:00:00</translation>
    </message>
    <message>
        <source>云端录制 </source>
        <translation>Cloud Recording </translation>
    </message>
    <message>
        <source>主会场模式</source>
        <translation>Main venue mode</translation>
    </message>
    <message>
        <source>您已被主持人禁止收听</source>
        <translation>You have been forbidden to listen by host</translation>
    </message>
    <message>
        <source>主屏已锁定</source>
        <translation>Screen is locked</translation>
    </message>
    <message>
        <source> 解锁 </source>
        <translation> Unlock </translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>Local Recording</translation>
    </message>
    <message>
        <source>暂停中</source>
        <translation>Pausing</translation>
    </message>
    <message>
        <source>录制中</source>
        <translation>In Recording</translation>
    </message>
    <message>
        <source>结束共享</source>
        <translation>Share Stop</translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation>Share Start</translation>
    </message>
    <message>
        <source>回首页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>已连接成功</source>
        <translation>Connect successfully</translation>
    </message>
</context>
<context>
    <name>ApplyRequesetDetailDialog</name>
    <message>
        <source>申请发言</source>
        <translation>Apply speaking</translation>
    </message>
</context>
<context>
    <name>MeetingMuteRequestDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>主持人希望您解除静音</source>
        <translation>The host hopes you to unmute</translation>
    </message>
    <message>
        <source>保持静音</source>
        <translation>Keep mute</translation>
    </message>
    <message>
        <source>解除静音</source>
        <translation>Unmute</translation>
    </message>
</context>
<context>
    <name>AudioModeDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>会议室已超出通话时长上限，转为语音模式，可联系管理员处理</source>
        <translation>The conference has exceeded the maximum call duration limit and switched to voice call mode</translation>
    </message>
    <message>
        <source>退出语音模式</source>
        <translation>Exit voice mode</translation>
    </message>
    <message>
        <source>语音模式限制已解除，你可以开启摄像头</source>
        <translation>Voice call mode restrictions have been lifted, you can turn on the camera</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Ignore</translation>
    </message>
</context>
<context>
    <name>InvitedCallingDialog</name>
    <message>
        <source>视频通话</source>
        <translation>Video Call</translation>
    </message>
    <message>
        <source>邀请您视频通话</source>
        <translation>invite you to a video call...</translation>
    </message>
</context>
<context>
    <name>DarkWatermarkToast</name>
    <message>
        <source>本次会议已开启隐形水印，请勿截屏和翻拍会议画面</source>
        <translation>Invisible watermark has been turned on, please don't take screenshots</translation>
    </message>
</context>
<context>
    <name>ConlictMeetingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>您有一场会议正在进行</source>
        <translation>You have a meeting in progress</translation>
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
        <source>结束会议，进入新会议？</source>
        <translation>End that meeting and enter a new meeting?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ContentShareWidget</name>
    <message>
        <source>已连接成功</source>
        <translation>Connect successfully</translation>
    </message>
    <message>
        <source>结束共享</source>
        <translation>Share Stop</translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation>Share Start</translation>
    </message>
</context>
<context>
    <name>ContentToolWidget</name>
    <message>
        <source>您正在观看张三的共享</source>
        <translation>You are watching the share</translation>
    </message>
    <message>
        <source>的共享</source>
        <translation> is sharing contents</translation>
    </message>
</context>
<context>
    <name>ZeToolBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ZeToolBarController</name>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>取消全屏</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>主持直播</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>参会者</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>窗口布局</source>
        <translation>Switch Layout</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>打开摄像头</source>
        <translation>Start Video</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation>Stop Video</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>取消静音</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>举手发言</source>
        <translation>Hands Up</translation>
    </message>
    <message>
        <source>取消举手</source>
        <translation>Cancel Hands up</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>挂断</source>
        <translation>Hang Up</translation>
    </message>
    <message>
        <source>关闭字幕</source>
        <translation>Disable Subtitle</translation>
    </message>
    <message>
        <source>开启字幕</source>
        <translation>Enable Subtitle</translation>
    </message>
    <message>
        <source>邀请</source>
        <translation>Invitation</translation>
    </message>
</context>
<context>
    <name>RecordPresenter</name>
    <message>
        <source>MM月dd日_HH:mm</source>
        <translation>MM-dd_HH:mm</translation>
    </message>
</context>
<context>
    <name>RecordView</name>
    <message>
        <source>，如需同时录制视频，请前往客户端"设置 - 录制"修改。</source>
        <translation>. To record video as well, the room's owner can change it under Settings - Recording in the client.</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>仅音频录制中</source>
        <translation>Audio-only recording</translation>
    </message>
    <message>
        <source>该会议室已开启仅音频录制%1功能%2</source>
        <translation>This meeting room records audio only%1%2</translation>
    </message>
    <message>
        <source>会议录制中，离开会议后是否停止录制</source>
        <translation>The meeting is recording. Do you want to stop recording when you leave the meeting?</translation>
    </message>
    <message>
        <source>暂不退会</source>
        <translation>Not Leave</translation>
    </message>
    <message>
        <source>停止录制并退会</source>
        <translation>Stop Recording</translation>
    </message>
</context>
<context>
    <name>RecordingSelectionMenu</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>Local Recording</translation>
    </message>
    <message>
        <source>云端录制</source>
        <translation>Cloud Recording</translation>
    </message>
    <message>
        <source>停止本地录制</source>
        <translation>Stop Local Recording</translation>
    </message>
    <message>
        <source>停止云端录制</source>
        <translation>Stop Cloud Recording</translation>
    </message>
    <message>
        <source>远端云录制中</source>
        <translation>In Cloud Recording</translation>
    </message>
</context>
<context>
    <name>RecordingSelectionMenuItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>Local Recording</translation>
    </message>
</context>
<context>
    <name>ZeFECCDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>遥控摄像头</source>
        <translation>Remote Camera Control</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=":/res/meeting/diableFunction.png"/&gt;&lt;span&gt;    默认控制当前大窗口中的参会终端摄像头；或者双击视频窗口，全屏后再进行遥控&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=":/res/meeting/diableFunction.png"/&gt;&lt;span&gt;    By default the camera of the participant in the large window is controlled; or double-click a video window, make it full screen and control it then&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ZeFECCOperationWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ZeMeetingCallWindow</name>
    <message>
        <source>会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>会议号：%1</source>
        <translation>Meeting: %1</translation>
    </message>
    <message>
        <source>%1 邀请您加入会议</source>
        <translation>%1 invites you to a meeting</translation>
    </message>
    <message>
        <source>会议中</source>
        <translation>In the meeting</translation>
    </message>
    <message>
        <source>正在加入会议…</source>
        <translation>Joining the meeting…</translation>
    </message>
    <message>
        <source>接听</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
</context>
<context>
    <name>ZeShareSelectionWidget</name>
    <message>
        <source>请选择共享内容</source>
        <translation>Select content to share</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>共享时采集电脑声音</source>
        <translation>Capture computer sound</translation>
    </message>
    <message>
        <source>优先保障共享视频流畅度</source>
        <translation>Optimize screen share for video</translation>
    </message>
    <message>
        <source>共享内容时禁止他人批注</source>
        <translation>Only promoter can annotate</translation>
    </message>
    <message>
        <source>隐藏视频小窗口</source>
        <translation>Hide mini video window</translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation>Share Start</translation>
    </message>
    <message>
        <source>当前屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>共享屏幕%1</source>
        <translation>Share Screens%1</translation>
    </message>
    <message>
        <source>建议使用双声道扬声器</source>
        <translation>Use a Dual-Channel Speaker</translation>
    </message>
    <message>
        <source>检测到您正在使用单声道扬声器，为保证高保真音频分享，需系统支持双声道播放，否则在同时进行共享时采集电脑声音和语音说话时，可能会产生回声。建议使用支持双声道的扬声器，或者关闭共享时采集电脑声音。</source>
        <translation>A single-channel speaker was detected. To keep shared audio faithful, the system must play in two channels; otherwise capturing the computer's sound while you speak can cause echo. Use a two-channel speaker, or turn off capturing the computer's sound.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>仍要共享</source>
        <translation>Share anyway</translation>
    </message>
    <message>
        <source>发起共享</source>
        <translation>Initiate Content Sharing</translation>
    </message>
    <message>
        <source>他人正在共享，发起新共享将替换他人共享，确定继续共享？</source>
        <translation>Other participants are sharing. The content you start will replace theirs. Continue?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZeShareSelectionCell</name>
    <message>
        <source>屏幕的部分区域</source>
        <translation>Portion of Screen</translation>
    </message>
    <message>
        <source>白板</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>音视频文件</source>
        <translation>Media files</translation>
    </message>
    <message>
        <source>其他视频源</source>
        <translation>Other Video</translation>
    </message>
</context>
<context>
    <name>ShareConfidentialityTipsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>安全提醒</source>
        <translation>Safety alert</translation>
    </message>
    <message>
        <source>Vemora提醒您，请不要在“共享屏幕”的情况下，进行涉及财务转账的操作。</source>
        <translation>Vemora reminds you not to operate financial transfer in the case of sharing screen.</translation>
    </message>
    <message>
        <source>警惕不法分子仿冒公检法、校园借贷和客服等使用“共享屏幕”功能进行诈骗。</source>
        <translation>Watch out for lawbreakers who use the sharing screen function to defraud by counterfeiting public security organs, campus loans and customer service.</translation>
    </message>
    <message>
        <source>知道了(%1s)</source>
        <translation>Know(%1s)</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Know</translation>
    </message>
</context>
<context>
    <name>ShareItemFocusWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MeetingWindow</name>
    <message>
        <source>该翻译通道已失效，请重新选择</source>
        <translation>The translation channel is no longer available, please choose again</translation>
    </message>
    <message>
        <source>同声传译期间不能使用AI字幕</source>
        <translation>AI captions are not available during interpretation</translation>
    </message>
    <message>
        <source>分组讨论期间不能使用AI字幕</source>
        <translation>AI captions are not available in a breakout group</translation>
    </message>
    <message>
        <source>Vemora</source>
        <translation>Vemora</translation>
    </message>
    <message>
        <source>云视频演示体验</source>
        <translation>Cloud Video Demo</translation>
    </message>
    <message>
        <source>Vemora支持中心</source>
        <translation>Vemora Support Center</translation>
    </message>
    <message>
        <source>回声数据已收集 将在通话结束后自动上传</source>
        <translation>Echo data collected. It will be uploaded after the call.</translation>
    </message>
    <message>
        <source>共享过程中不能最小化窗口</source>
        <translation>The window cannot be minimized during the sharing process</translation>
        <source>主持人已允许您发言</source>
        <translation>The host has allowed you to speak</translation>
    </message>
    <message>
        <source>主持人已强制关闭您的摄像头</source>
        <translation>The host has turned off your camera</translation>
    </message>
    <message>
        <source>主持人已强制静音，如需发言，请点击</source>
        <translation>The host has muted everyone. To speak, click </translation>
    </message>
    <message>
        <source>举手发言</source>
        <translation>Raise Hand</translation>
    </message>
    <message>
        <source>按钮请求主持人同意</source>
        <translation> to ask the host</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>参会者</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>人</source>
        <translation> people</translation>
    </message>
    <message>
        <source>等</source>
        <translation> and </translation>
    </message>
    <message>
        <source>申请发言</source>
        <translation> asking to speak</translation>
    </message>
    <message>
        <source>发言请求已发送，请等待主持人同意</source>
        <translation>Your request to speak has been sent. Please wait for the host</translation>
    </message>
    <message>
        <source>号码不正确</source>
        <translation>The number is incorrect</translation>
    </message>
    <message>
        <source>您已被主持人取消静音</source>
        <translation>You have been un-muted by the host</translation>
    </message>
    <message>
        <source>您已被主持人静音</source>
        <translation>You have been muted by the host</translation>
    </message>
    <message>
        <source>摄像头已关闭</source>
        <translation>Your camera is off</translation>
    </message>
    <message>
        <source>本地网络不佳</source>
        <translation>Your network is poor</translation>
    </message>
    <message>
        <source>网络状况不佳</source>
        <translation>The network is poor</translation>
    </message>
    <message>
        <source>检测到系统已静音,您可能无法听到其他人的声音，建议调整音量</source>
        <translation>It is detected that your speaker has been muted, so you may not be able to hear from others. Please adjust the speaker volume.</translation>
    </message>
    <message>
        <source>系统cpu占用过高，请检查其他应用使用情况</source>
        <translation>The system cpu usage is too high. Check the usage of other applications</translation>
    </message>
    <message>
        <source>正在呼叫</source>
        <translation>Calling </translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>设备已切换为: 扬声器(</source>
        <translation>Device switched to: Speaker (</translation>
    </message>
    <message>
        <source>设备已切换为: 麦克风(</source>
        <translation>Device switched to: Microphone (</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>邀请您视频通话</source>
        <translation> invites you to a video call</translation>
    </message>
    <message>
        <source>麦克风已开启</source>
        <translation>Your mic is on</translation>
    </message>
    <message>
        <source>麦克风已静音</source>
        <translation>Your mic is muted</translation>
    </message>
    <message>
        <source>主持人已经关闭聊天权限</source>
        <translation>The host has closed chat permissions</translation>
    </message>
</context>
<context>
    <name>ConfJoinWechatDialog</name>
    <message>
        <source>微信邀请</source>
        <translation>Invite Via WeChat</translation>
    </message>
    <message>
        <source>微信扫描二维码，邀请朋友一键入会</source>
        <translation>Use WeChat to scan the QR code and invite friends to type in the meeting</translation>
    </message>
</context>
<context>
    <name>confJoinWechatDialog</name>
    <message>
        <source>微信邀请</source>
        <translation>Invite Via WeChat</translation>
    </message>
    <message>
        <source>微信扫描二维码，邀请朋友一键入会</source>
        <translation>Use WeChat to scan the QR code and invite friends to type in the meeting</translation>
    </message>
</context>
<context>
    <name>ConfJoinLinkDialog</name>
    <message>
        <source>入会链接邀请</source>
        <translation>Link invitation</translation>
    </message>
    <message>
        <source>将链接发送给参会者，点击链接即可加入会议！</source>
        <translation>Send the link to attendees and click on it to join the meeting!</translation>
    </message>
    <message>
        <source>复制入会链接</source>
        <translation>Copy the join link</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>ConfJoinTextDialog</name>
    <message>
        <source>邀请文本</source>
        <translation>Invitation text</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>邀请您参加视频会议</source>
        <translation>is inviting you to a video meeting</translation>
    </message>
    <message>
        <source>客户端入会链接：</source>
        <translation>Client inbound links:</translation>
    </message>
    <message>
        <source>硬件终端入会：</source>
        <translation>Using hardware terminal to join the meeting</translation>
    </message>
    <message>
        <source>拨打云会议室号：</source>
        <translation>Call cloud conference number:</translation>
    </message>
    <message>
        <source>入会密码：</source>
        <translation>Call Password:</translation>
    </message>
    <message>
        <source>电话语音入会：</source>
        <translation>Join meeting by phone:</translation>
    </message>
    <message>
        <source>点击链接拨号：</source>
        <translation>Click the link to dial:</translation>
    </message>
    <message>
        <source>点击拨打号码：</source>
        <translation>Click the link to call the number: </translation>
    </message>
    <message>
        <source>或拔打：</source>
        <translation>Or call:</translation>
    </message>
    <message>
        <source>或拨打：</source>
        <translation>Or call:</translation>
    </message>
    <message>
        <source>按语音提示输入：</source>
        <translation>Follow voice instructions:</translation>
    </message>
    <message>
        <source>复制邀请文本</source>
        <translation>Copy Text</translation>
    </message>
    <message>
        <source>xxxxxx</source>
        <translation>xxxxxx</translation>
    </message>
</context>
<context>
    <name>CallRecordItem</name>
    <message>
        <source>进入</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>呼叫</source>
        <translation>Call</translation>
    </message>
</context>
<context>
    <name>FaceOptionsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation>Face Recognition</translation>
    </message>
    <message>
        <source>广播本地电子铭牌</source>
        <translation>Broadcast Electronic Nameplate</translation>
    </message>
    <message>
        <source>显示远端人脸信息</source>
        <translation>Display face information</translation>
    </message>
    <message>
        <source>铭牌模式</source>
        <translation>Nameplate mode</translation>
    </message>
    <message>
        <source>扫描框模式</source>
        <translation>Scan box mode</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NameplateItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>ZeModifyNameDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>Emoji and special symbols are not supported</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>WebLoadFailView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>页面加载失败</source>
        <translation>Page load failed</translation>
    </message>
    <message>
        <source>别紧张，请刷新或退出重试</source>
        <translation>Don&apos;t be nervous, please refresh or exit and try again</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>ZeWebView</name>
    <message>
        <source>浏览器打开</source>
        <translation>Open in Browser</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Open Dev Tool</source>
        <translation>Open Dev Tool</translation>
    </message>
    <message>
        <source>Close Dev Tool</source>
        <translation>Close Dev Tool</translation>
    </message>
    <message>
        <source>Dev Tools</source>
        <translation>Dev Tools</translation>
    </message>
</context>
<context>
    <name>AVDefaultGuideDialog</name>
    <message>
        <source>入会时关闭摄像头/麦克风</source>
        <translation>Turn off video / audio mute</translation>
    </message>
    <message>
        <source>您可以进入设置 &gt; 视频/音频，配置入会时默认关闭摄像头和麦克风</source>
        <translation>Go to Settings &gt; Video / Audio, and configure turn off video or audio mute when joining the conference.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FirstVideoDialog</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>体验第一次视频通话</source>
        <translation>To Experience the first video call</translation>
    </message>
    <message>
        <source>的用户呼叫了Vemora体验中心</source>
        <translation> of users called the Vemora Experience Center</translation>
    </message>
    <message>
        <source>立即体验</source>
        <translation>Start Now</translation>
    </message>
</context>
<context>
    <name>MeetingWindow</name>
    <message>
        <source>该翻译通道已失效，请重新选择</source>
        <translation>The translation channel is no longer available, please choose again</translation>
    </message>
    <message>
        <source>Vemora</source>
        <translation>Vemora</translation>
    </message>
    <message>
        <source>云视频演示体验</source>
        <translation>Cloud Video Demo</translation>
    </message>
    <message>
        <source>Vemora支持中心</source>
        <translation>Vemora Support Center</translation>
    </message>
    <message>
        <source>回声数据已收集 将在通话结束后自动上传</source>
        <translation>Echo data collected. It will be uploaded after the call.</translation>
    </message>
    <message>
        <source>共享过程中不能最小化窗口</source>
        <translation>The window cannot be minimized during the sharing process</translation>
        <source>主持人已允许您发言</source>
        <translation>The host has allowed you to speak</translation>
    </message>
    <message>
        <source>主持人已强制关闭您的摄像头</source>
        <translation>The host has turned off your camera</translation>
    </message>
    <message>
        <source>主持人已强制静音，如需发言，请点击</source>
        <translation>The host has muted everyone. To speak, click </translation>
    </message>
    <message>
        <source>举手发言</source>
        <translation>Raise Hand</translation>
    </message>
    <message>
        <source>按钮请求主持人同意</source>
        <translation> to ask the host</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>参会者</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>人</source>
        <translation> people</translation>
    </message>
    <message>
        <source>等</source>
        <translation> and </translation>
    </message>
    <message>
        <source>申请发言</source>
        <translation> asking to speak</translation>
    </message>
    <message>
        <source>发言请求已发送，请等待主持人同意</source>
        <translation>Your request to speak has been sent. Please wait for the host</translation>
    </message>
    <message>
        <source>号码不正确</source>
        <translation>The number is incorrect</translation>
    </message>
    <message>
        <source>您已被主持人取消静音</source>
        <translation>You have been un-muted by the host</translation>
    </message>
    <message>
        <source>您已被主持人静音</source>
        <translation>You have been muted by the host</translation>
    </message>
    <message>
        <source>摄像头已关闭</source>
        <translation>Your camera is off</translation>
    </message>
    <message>
        <source>本地网络不佳</source>
        <translation>Your network is poor</translation>
    </message>
    <message>
        <source>网络状况不佳</source>
        <translation>The network is poor</translation>
    </message>
    <message>
        <source>检测到系统已静音,您可能无法听到其他人的声音，建议调整音量</source>
        <translation>It is detected that your speaker has been muted, so you may not be able to hear from others. Please adjust the speaker volume.</translation>
    </message>
    <message>
        <source>系统cpu占用过高，请检查其他应用使用情况</source>
        <translation>The system cpu usage is too high. Check the usage of other applications</translation>
    </message>
    <message>
        <source>正在呼叫</source>
        <translation>Calling </translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>设备已切换为: 扬声器(</source>
        <translation>Device switched to: Speaker (</translation>
    </message>
    <message>
        <source>设备已切换为: 麦克风(</source>
        <translation>Device switched to: Microphone (</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>邀请您视频通话</source>
        <translation> invites you to a video call</translation>
    </message>
    <message>
        <source>麦克风已开启</source>
        <translation>Your mic is on</translation>
    </message>
    <message>
        <source>麦克风已静音</source>
        <translation>Your mic is muted</translation>
    </message>
    <message>
        <source>主持人已经关闭聊天权限</source>
        <translation>The host has closed chat permissions</translation>
    </message>
</context>
<context>
    <name>AVDefaultSettingDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>设置默认入会方式</source>
        <translation>Set the default joining method</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off my video</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>Audio mute</translation>
    </message>
    <message>
        <source>暂不设置</source>
        <translation>Not set temporarily</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>joinmeetingwithurl</name>
    <message>
        <source>加入会议</source>
        <translation>Join a Meeting</translation>
    </message>
    <message>
        <source>无效的号码，请重新输入</source>
        <translation>Invalid number, please enter again</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off my video</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>Audio mute</translation>
    </message>
    <message>
        <source>输入终端号/会议号</source>
        <translation>Enter Terminal ID / Meeting ID</translation>
    </message>
    <message>
        <source>会议中显示的名字</source>
        <translation>Display Name</translation>
    </message>
</context>
<context>
    <name>ZeAICaptionMenu</name>
    <message>
        <source>我说的语言</source>
        <translation>My Language</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>字幕显示的语言</source>
        <translation>Subtitle Language</translation>
    </message>
    <message>
        <source>中英双语</source>
        <translation>Chinese and English</translation>
    </message>
</context>
<context>
    <name>TranslationDialog</name>
    <message>
        <source>同声传译</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <source>请选择翻译语言通道</source>
        <translation>Please select a translation language channel</translation>
    </message>
    <message>
        <source>关闭翻译通道</source>
        <translation>Turn off interpretation channel</translation>
    </message>
    <message>
        <source>关闭原音</source>
        <translation>Turn off original sound</translation>
    </message>
    <message>
        <source>开启原音</source>
        <translation>Turn on original sound</translation>
    </message>
</context>
<context>
    <name>TranslatorDialog</name>
    <message>
        <source>同声传译</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <source>管理员已经指定您为传译员</source>
        <translation>The administrator has designated you as an interpreter</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>EN</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TranslatePassView</name>
    <message>
        <source>英语</source>
        <translation>EN</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>CN</translation>
    </message>
</context>
<context>
    <name>ProxyDialog</name>
    <message>
        <source>代理设置</source>
        <translation>Proxy Settings</translation>
    </message>
    <message>
        <source>HTTP代理</source>
        <translation>HTTP Proxy</translation>
    </message>
    <message>
        <source>主机名</source>
        <translation>Host Name</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>同步代理设置失败，请检查浏览器代理设置后重试</source>
        <translation>Failed to synchronize proxy settings. Please check your browser proxy settings and try again</translation>
    </message>
    <message>
        <source>更改代理设置后，客户端会自动重启</source>
        <translation>After changing the proxy settings, the client will restart automatically</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>不使用代理</source>
        <translation>Do not use proxy</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>同步默认浏览器代理</source>
        <translation>Synchronize default browser proxy</translation>
    </message>
</context>
<context>
    <name>NetWorkDataShow</name>
    <message>
        <source>网络探测</source>
        <translation>Network detection</translation>
    </message>
    <message>
        <source>通道名称</source>
        <translation>Channel name</translation>
    </message>
    <message>
        <source>网络带宽(kbps)</source>
        <translation>Network bandwidth(kbps)</translation>
    </message>
    <message>
        <source>使用带宽(kbps)</source>
        <translation>Bandwidth used (kbps)</translation>
    </message>
    <message>
        <source>丢包率(%)</source>
        <translation>Packet loss(%)</translation>
    </message>
    <message>
        <source>往返延时(ms)</source>
        <translation>Round-trip delay(ms)</translation>
    </message>
    <message>
        <source>抖动(ms)</source>
        <translation>Shake(ms)</translation>
    </message>
    <message>
        <source>发送 </source>
        <translation>Send</translation>
    </message>
    <message>
        <source>接收 </source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>内容分享</source>
        <translation>Content sharing</translation>
    </message>
    <message>
        <source>分辨率 </source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>帧率(fps)</source>
        <translation>Frame rate(fps)</translation>
    </message>
    <message>
        <source>码率(kbps)</source>
        <translation>Bit rate((kbps)</translation>
    </message>
    <message>
        <source>音频接收 </source>
        <translation>Audio receiving</translation>
    </message>
    <message>
        <source>音频发送 </source>
        <translation>Audio transmission</translation>
    </message>
    <message>
        <source>视频接收 </source>
        <translation>Video receiving</translation>
    </message>
    <message>
        <source>视频发送 </source>
        <translation>Video transmission</translation>
    </message>
    <message>
        <source>媒体加密</source>
        <translation>Media Encrypt</translation>
    </message>
    <message>
        <source>加密算法</source>
        <translation>Encryption Algorithm</translation>
    </message>
    <message>
        <source>与会者</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>编解码器</source>
        <translation>Codec</translation>
    </message>
</context>
<context>
    <name>NetTestDialog</name>
    <message>
        <source>网络测试</source>
        <translation>Network Test</translation>
    </message>
    <message>
        <source>正在测试你的网络  </source>
        <translation>Testing your network..</translation>
    </message>
    <message>
        <source>当前线路</source>
        <translation>Current Route</translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>网络接收:</source>
        <translation>Network received:</translation>
    </message>
    <message>
        <source>网络发送:</source>
        <translation>Network sent:</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>See Detail</translation>
    </message>
    <message>
        <source>重新测试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>无法链接到服务器，请联系您的IT管理员</source>
        <translation>Unable to link to the server, please contact your IT administrator</translation>
    </message>
    <message>
        <source>非常好</source>
        <translation>nice</translation>
    </message>
    <message>
        <source>较好</source>
        <translation>good</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>common</translation>
    </message>
    <message>
        <source>较弱</source>
        <translation>poor</translation>
    </message>
    <message>
        <source>很弱</source>
        <translation>weak</translation>
    </message>
</context>
<context>
    <name>NetTestDTDialog</name>
    <message>
        <source>查看详情</source>
        <translation>See Detail</translation>
    </message>
    <message>
        <source>网络接收</source>
        <translation>Network received</translation>
    </message>
    <message>
        <source>网络发送</source>
        <translation>Network sent</translation>
    </message>
    <message>
        <source>测试带宽</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>网络丢包</source>
        <translation>Packet Loss</translation>
    </message>
    <message>
        <source>抖动</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>往返时间</source>
        <translation>RTT</translation>
    </message>
    <message>
        <source>乱序</source>
        <translation>Disorder</translation>
    </message>
</context>
<context>
    <name>InviteLink</name>
    <message>
        <source>邀请</source>
        <translation>Invitation</translation>
    </message>
    <message>
        <source>邀请链接</source>
        <translation>Invitation link</translation>
    </message>
    <message>
        <source>通讯录</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>客户端入会链接：</source>
        <translation>Client inbound links:</translation>
    </message>
    <message>
        <source>硬件终端入会：</source>
        <translation>Using hardware terminal to join the meeting</translation>
    </message>
    <message>
        <source>会议密码：</source>
        <translation>Meeting Password:</translation>
    </message>
    <message>
        <source>电话语音入会：</source>
        <translation>Join meeting by phone:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>的云会议室</source>
        <translation>'s cloud conference</translation>
    </message>
    <message>
        <source>邀请您参加视频会议</source>
        <translation>is inviting you to a video meeting</translation>
    </message>
    <message>
        <source>拨打云会议室号：</source>
        <translation>Call cloud conference number:</translation>
    </message>
    <message>
        <source>入会密码：</source>
        <translation>Call Password:</translation>
    </message>
    <message>
        <source>点击拨打号码：</source>
        <translation>Click the link to call the number: </translation>
    </message>
    <message>
        <source>或拨打：</source>
        <translation>Or call:</translation>
    </message>
    <message>
        <source>按语音提示输入：</source>
        <translation>Follow voice instructions:</translation>
    </message>
</context>
<context>
    <name>info_show</name>
    <message>
        <source>会议号：</source>
        <translation>Meeting Number:</translation>
    </message>
    <message>
        <source>复制会议号</source>
        <translation>Copy Number</translation>
    </message>
    <message>
        <source>会议密码：</source>
        <translation>Meeting Password:</translation>
    </message>
    <message>
        <source>会议链接：</source>
        <translation>Meeting Link:</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copy Link</translation>
    </message>
</context>
<context>
    <name>InfoShow</name>
    <message>
        <source>云会议号已复制到剪切板中</source>
        <translation>Has copied to the clipboard</translation>
    </message>
    <message>
        <source>入会链接已复制到剪切板中</source>
        <translation>Has copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>AudioPageDialog</name>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>音频输入</source>
        <translation>Audio Input</translation>
    </message>
    <message>
        <source>音频输出</source>
        <translation> Audio Output</translation>
    </message>
    <message>
        <source>视频输入</source>
        <translation>Video Input</translation>
    </message>
    <message>
        <source>视频镜像</source>
        <translation>Video Mirroring</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>共享内容时采集电脑声音</source>
        <translation>Capture computer sound when sharing content</translation>
    </message>
    <message>
        <source>双显示器</source>
        <translation>Dual monitors</translation>
    </message>
    <message>
        <source>启用双显示器模式</source>
        <translation>Use dual monitors</translation>
    </message>
    <message>
        <source>通话</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>始终显示会议操作栏</source>
        <translation>Always show meeting controls</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>节能模式</source>
        <translation>Energy Saving Mode</translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>在两个显示器上分别显示参会者的视频和屏幕共享内容</source>
        <translation>Show participant's video and screen sharing content on separate screens</translation>
    </message>
    <message>
        <source>当前设备性能不足时，优先保障音视频不卡顿</source>
        <translation>When the device performance is insufficient, prioritize ensuring the smooth of audio and video.</translation>
    </message>
</context>
<context>
    <name>IMManager</name>
    <message>
        <source>对你说：</source>
        <translation> talk to you:</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>IMWindow</name>
    <message>
        <source>聊天</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>IMWebView</name>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
</context>
</TS>
