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
        <translation>Incorrect verification code. Please enter it again</translation>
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
        <translation>This email address does not exist</translation>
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
    <message>
        <source>您登录失败过于频繁，请30分钟后再试</source>
        <translation>Too many failed sign-ins. Please try again in 30 minutes</translation>
    </message>
    <message>
        <source>登录失败，用户名或密码不正确</source>
        <translation>Sign-in failed: incorrect user name or password</translation>
    </message>
    <message>
        <source>设备序列号为空</source>
        <translation>The device serial number is empty</translation>
    </message>
    <message>
        <source>终端没有管理员</source>
        <translation>The terminal has no administrator</translation>
    </message>
    <message>
        <source>非法设备序列号</source>
        <translation>Invalid device serial number</translation>
    </message>
    <message>
        <source>登录手机号冲突，请使用“+国家码-手机号”的模式输入，如“+86-13812345678”。</source>
        <translation>This phone number is ambiguous. Enter it as “+country code-number”, for example “+86-13812345678”.</translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation>Wrong password. Please enter it again</translation>
    </message>
    <message>
        <source>新密码不对</source>
        <translation>The new password is not valid</translation>
    </message>
    <message>
        <source>验证码刚给指定的手机号码发送过，请使用该验证码或90秒后重新申请验证码</source>
        <translation>A code was just sent to this number. Use that code, or request a new one in 90 seconds</translation>
    </message>
    <message>
        <source>手机号已注册</source>
        <translation>This phone number is already registered</translation>
    </message>
    <message>
        <source>验证码格式错误</source>
        <translation>Wrong verification code format</translation>
    </message>
    <message>
        <source>申请验证码过于频繁，请稍后再申请</source>
        <translation>Codes were requested too often. Please request again later</translation>
    </message>
    <message>
        <source>验证码无效</source>
        <translation>Invalid verification code</translation>
    </message>
    <message>
        <source>该用户还未使用Vemora应用</source>
        <translation>This user does not use the Vemora app yet</translation>
    </message>
    <message>
        <source>密码已过期，请重置密码</source>
        <translation>Your password has expired. Please reset it</translation>
    </message>
    <message>
        <source>手机号码注册失败，请在注册号码前加0</source>
        <translation>Registration with this phone number failed. Put a 0 in front of the number</translation>
    </message>
    <message>
        <source>该用户不是您的联系人</source>
        <translation>This user is not one of your contacts</translation>
    </message>
    <message>
        <source>联系人标识不正确</source>
        <translation>Invalid contact identifier</translation>
    </message>
    <message>
        <source>无法搜到该手机号</source>
        <translation>This phone number cannot be found</translation>
    </message>
    <message>
        <source>该用户目前不在线</source>
        <translation>This user is not online</translation>
    </message>
    <message>
        <source>该用户已经在您的联系人列表中</source>
        <translation>This user is already in your contacts</translation>
    </message>
    <message>
        <source>非法用户标识</source>
        <translation>Invalid user identifier</translation>
    </message>
    <message>
        <source>密码格式不正确</source>
        <translation>Invalid password format</translation>
    </message>
    <message>
        <source>您无权删除该文件</source>
        <translation>You are not allowed to delete this file</translation>
    </message>
    <message>
        <source>云会议室不属于任何单位，无法录制。</source>
        <translation>The cloud meeting room belongs to no organization and cannot record.</translation>
    </message>
    <message>
        <source>录制的存储空间已满，您无法开始录制。请删除已有的录制视频，或联系管理员购买更多存储空间。</source>
        <translation>The recording storage is full, so you cannot start recording. Delete old recordings, or ask your administrator to buy more storage.</translation>
    </message>
    <message>
        <source>修改失败</source>
        <translation>The change failed</translation>
    </message>
    <message>
        <source>添加成功</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>终端已有管理员</source>
        <translation>The terminal already has an administrator</translation>
    </message>
    <message>
        <source>您和要添加的终端在不同的模式下</source>
        <translation>You and the terminal you are adding are in different modes</translation>
    </message>
    <message>
        <source>该设备已有企业归属，不能再被绑定</source>
        <translation>This device already belongs to an enterprise and cannot be bound again</translation>
    </message>
    <message>
        <source>该终端只能观看，不能呼叫</source>
        <translation>This terminal can only watch, not call</translation>
    </message>
    <message>
        <source>这台Vemora不是由您管理或者您不是Vemora家庭圈成员</source>
        <translation>You do not manage this Vemora device, or you are not in its family circle</translation>
    </message>
    <message>
        <source>您不是该会议室的管理员</source>
        <translation>You are not an administrator of this meeting room</translation>
    </message>
    <message>
        <source>您和要添加的成员在不同的模式下</source>
        <translation>You and the member you are adding are in different modes</translation>
    </message>
    <message>
        <source>您搜索的Vemora尚未绑定</source>
        <translation>The Vemora device you searched for is not bound yet</translation>
    </message>
    <message>
        <source>无效的号码, 请重新输入</source>
        <translation>Invalid number, please enter again</translation>
    </message>
    <message>
        <source>无效的请求</source>
        <translation>Invalid request</translation>
    </message>
    <message>
        <source>注册不成功，不支持使用该号段或用户名包含敏感信息</source>
        <translation>Registration failed: this number range is not supported, or the user name contains sensitive words</translation>
    </message>
    <message>
        <source>邮箱已存在</source>
        <translation>This email address is already in use</translation>
    </message>
    <message>
        <source>账户被锁定</source>
        <translation>The account is locked</translation>
    </message>
    <message>
        <source>登录失败，请使用指定的客户端登录！</source>
        <translation>Sign-in failed. Please sign in with the designated client!</translation>
    </message>
    <message>
        <source>您的操作过于频繁，请30分钟后再试</source>
        <translation>Too many attempts. Please try again in 30 minutes</translation>
    </message>
    <message>
        <source>密码输入错误次数过多，请30分钟后再试</source>
        <translation>Too many wrong passwords. Please try again in 30 minutes</translation>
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
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文（简体）</source>
        <translation>中文（简体）</translation>
    </message>
    <message>
        <source>中文（繁體）</source>
        <translation>中文（繁體）</translation>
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
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>win_buttons</source>
        <translation>win_buttons</translation>
    </message>
</context>
<context>
    <name>JoinMeetingNotice</name>
    <message>
        <source>链接已复制到剪切板中</source>
        <translation>The link has been copied to the clipboard</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>ZeBubbleWidget</name>
    <message>
        <source>会议中共享内容以独立窗口弹出</source>
        <translation>During meetings, the shared content is displayed in an independent pop-up window</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>ZeProgressHUD</name>
    <message>
        <source>加载中...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Requesting video...</translation>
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
        <translation>We will store and use your personal information in strict accordance with the laws, and we will not give it to any third party for use without your consent. We use industry-leading security measures to protect your personal information. You can review the </translation>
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
        <translation>Agree</translation>
    </message>
    <message>
        <source>隐私声明</source>
        <translation>Privacy Notice</translation>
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
        <translation>You have been kicked out of the meeting by the host</translation>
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
        <translation>The invitation has been copied to the clipboard</translation>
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
        <translation>Got it</translation>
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
        <translation>Password will expire</translation>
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
        <translation>Log In Again</translation>
    </message>
    <message>
        <source>企业管理员重置您的密码，请重新登录</source>
        <translation>Your administrator reset your password, you need to log in again.</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全性，重置密码后，才能登录</source>
        <translation>Your organization password policy has been changed, you can only log in after resetting the password</translation>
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
    <message>
        <source>虚拟背景</source>
        <translation>Virtual background</translation>
    </message>
    <message>
        <source>正在打包上传日志...</source>
        <translation>Packing and uploading logs...</translation>
    </message>
    <message>
        <source>公告</source>
        <translation>Announcement</translation>
    </message>
    <message>
        <source>消息中心</source>
        <translation>Notice Center</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>已被移出会议</source>
        <translation>Removed from the Meeting</translation>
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
    <message>
        <source>支持中心</source>
        <translation>Support Center</translation>
    </message>
</context>
<context>
    <name>CommonSettingsPage</name>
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
        <translation>Are you sure you want to log out?</translation>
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
        <translation>Set up server</translation>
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
        <translation>Route selection</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>设置代理</source>
        <translation>Set Up Proxy</translation>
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
        <translation>Do not disturb during calls</translation>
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
        <translation>Sound when someone joins</translation>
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
        <translation>Email not set</translation>
    </message>
    <message>
        <source>验证</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set Up</translation>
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
        <translation>Public Lines</translation>
    </message>
    <message>
        <source>外网</source>
        <translation>Internet</translation>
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
        <translation>When the device performance is insufficient, prioritize ensuring the smoothness of audio and video.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>无法使用该名称，请重新输入</source>
        <translation>This name cannot be used. Please enter another one</translation>
    </message>
    <message>
        <source>端口号输入错误</source>
        <translation>Invalid port number</translation>
    </message>
</context>
<context>
    <name>ConferenceSettingsPage</name>
    <message>
        <source>开启等候室之后，参会者加入会议时先进入等候室等待，需要主持人批准之后正式入会</source>
        <translation>After enabling the waiting room, the participants will enter the waiting room when they join the meeting, and formally join the meeting after the host approves</translation>
    </message>
    <message>
        <source>系统配置了会议审批功能，默认情况下云会议室必须预约且经过审批才能使用。</source>
        <translation>The meeting room needs to be scheduled and approved before it can be used.</translation>
    </message>
    <message>
        <source>会议室最大允许50个成员同时发送内容</source>
        <translation>Maximum 50 members are allowed to send content at the same time</translation>
    </message>
    <message>
        <source>仅主持人可查看和分享会议号、密码、链接等会议信息</source>
        <translation>Only the host can view and share meeting information, such as the meeting ID, password, and link.</translation>
    </message>
    <message>
        <source>主持密码不能为空</source>
        <translation>Host password cannot be empty</translation>
    </message>
    <message>
        <source>仅支持6位数字密码</source>
        <translation>Only 6-digit passwords are supported</translation>
    </message>
    <message>
        <source>智能静音（第6位以后的与会者自动静音）</source>
        <translation>Intelligent mute (the participants after the 6th are automatically muted)</translation>
    </message>
    <message>
        <source>全部静音（所有参会者入会后自动静音）</source>
        <translation>Mute all (all participants are automatically muted after joining the conference)</translation>
    </message>
    <message>
        <source>不静音</source>
        <translation>Don't mute</translation>
    </message>
    <message>
        <source>所有用户</source>
        <translation>All users</translation>
    </message>
    <message>
        <source>通讯录用户</source>
        <translation>Address book users</translation>
    </message>
    <message>
        <source>所有非匿名用户</source>
        <translation>All non-anonymous users</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>会议号</source>
        <translation>Meeting number</translation>
    </message>
    <message>
        <source>容量</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>立即升级</source>
        <translation>Upgrade Now</translation>
    </message>
    <message>
        <source>入会密码</source>
        <translation>Admission password</translation>
    </message>
    <message>
        <source>仅支持6位数字的密码</source>
        <translation>Only 6-digit passwords are supported</translation>
    </message>
    <message>
        <source>6位数字（为保证会议安全，请设置入会密码）</source>
        <translation>6 digits (Please set a meeting password to enhance security)</translation>
    </message>
    <message>
        <source>主持密码</source>
        <translation>Host password</translation>
    </message>
    <message>
        <source>6位数字（必填）</source>
        <translation>6 digits (Required)</translation>
    </message>
    <message>
        <source>入会静音模式</source>
        <translation>Silent Mode for Joining a Conference</translation>
    </message>
    <message>
        <source>允许呼入</source>
        <translation>Allow incoming calls</translation>
    </message>
    <message>
        <source>通话</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>通话字幕</source>
        <translation>Enable subtitles</translation>
    </message>
    <message>
        <source>开启等候室</source>
        <translation>Enable waiting room</translation>
    </message>
    <message>
        <source>您在此处的更改将应用于该会议号所有已预约的会议</source>
        <translation>Your changes here will be applied to all scheduled meetings of this meeting number</translation>
    </message>
    <message>
        <source>允许在主持人入会前加入</source>
        <translation>Attendees can join before the host</translation>
    </message>
    <message>
        <source>参会者入会时必须开启摄像头</source>
        <translation>Participants must turn on the camera when joining the meeting</translation>
    </message>
    <message>
        <source>仅主持人可发起会议邀请</source>
        <translation>Only the host can send invitations</translation>
    </message>
    <message>
        <source>显示参会者入会和退会动态</source>
        <translation>Show participants joining or leaving</translation>
    </message>
    <message>
        <source>显示会议号</source>
        <translation>Show meeting number</translation>
    </message>
    <message>
        <source>仅允许预约呼叫</source>
        <translation>Only allow scheduled calls</translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation>Recording settings</translation>
    </message>
    <message>
        <source>超高清录制（1080P）</source>
        <translation>Ultra HD recording (1080p)</translation>
    </message>
    <message>
        <source>只录制主会场或发言者画面</source>
        <translation>Record main venue or speaker only</translation>
    </message>
    <message>
        <source>录制视频中叠加终端名称</source>
        <translation>Overlay terminal name</translation>
    </message>
    <message>
        <source>允许多路录制</source>
        <translation>Enable multi-channel recording</translation>
    </message>
    <message>
        <source>所有入会终端声音单独录制</source>
        <translation>Record the audio of each terminal separately</translation>
    </message>
    <message>
        <source>所有入会终端单独录制</source>
        <translation>Record each terminal separately</translation>
    </message>
    <message>
        <source>强制录制</source>
        <translation>Force recording</translation>
    </message>
    <message>
        <source>自动生成会议纪要</source>
        <translation>Generate meeting minutes automatically</translation>
    </message>
    <message>
        <source>安全设置</source>
        <translation>Security Settings</translation>
    </message>
    <message>
        <source>媒体加密</source>
        <translation>Media Encryption</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>同声传译</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <source>会议水印设置</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>开启明水印</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>会议中的画面嵌入隐形水印</source>
        <translation>Invisible watermark is embedded in the picture in the meeting</translation>
    </message>
    <message>
        <source>内容共享</source>
        <translation>Content sharing</translation>
    </message>
    <message>
        <source>会议允许多路内容共享</source>
        <translation>Allow more than one participant to send content</translation>
    </message>
    <message>
        <source>需要管理员广播才能收看内容共享</source>
        <translation>Administrator broadcast is required to watch content</translation>
    </message>
</context>
<context>
    <name>RecordSettingsPage</name>
    <message>
        <source>开启仅音频录制后，会中开启录制，仅录制会议音频，不录制视频画面</source>
        <translation>After enabling this function, only audio is recorded rather than video.</translation>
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
        <source>录制分辨率：</source>
        <translation>Recording Resolution:</translation>
    </message>
    <message>
        <source>只录制主会场或发言者画面</source>
        <translation>Record main venue or speaker only</translation>
    </message>
    <message>
        <source>录制视频中叠加终端名称</source>
        <translation>Overlay terminal name</translation>
    </message>
    <message>
        <source>允许多路录制</source>
        <translation>Enable multi-channel recording</translation>
    </message>
    <message>
        <source>所有入会终端声音单独录制</source>
        <translation>Record the audio of each terminal separately</translation>
    </message>
    <message>
        <source>所有入会终端单独录制</source>
        <translation>Record each terminal separately</translation>
    </message>
    <message>
        <source>强制录制</source>
        <translation>Force recording</translation>
    </message>
    <message>
        <source>录制自动生成会议纪要</source>
        <translation>Generate meeting minutes automatically</translation>
    </message>
    <message>
        <source>仅音频录制</source>
        <translation>Record meeting audio only</translation>
    </message>
</context>
<context>
    <name>ManagerSettingPage</name>
    <message>
        <source>请在网页上登录云视讯管理平台:</source>
        <translation>Please log in to the cloud meeting management platform on the webpage:</translation>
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
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>音频输出</source>
        <translation>Audio Output</translation>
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
        <translation>Mute microphone when joining</translation>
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
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>视频输入</source>
        <translation>Video Input</translation>
    </message>
    <message>
        <source>视频镜像</source>
        <translation>Video Mirroring</translation>
    </message>
    <message>
        <source>视频降噪</source>
        <translation>Video noise reduction</translation>
    </message>
    <message>
        <source>强弱光环境调节</source>
        <translation>Light adjustment</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>看不到视频?</source>
        <translation>Can't see video?</translation>
    </message>
    <message>
        <source>点击进行故障排查</source>
        <translation>Click to troubleshoot</translation>
    </message>
    <message>
        <source>专业调试模式</source>
        <translation>Professional mode</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off video when joining</translation>
    </message>
</context>
<context>
    <name>MediaManualSettingPage</name>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>增强</source>
        <translation>Enhanced</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中(有键盘声，旁边说话声干扰时使用)</source>
        <translation>Medium (for keyboard noise or people talking nearby)</translation>
    </message>
    <message>
        <source>高(适合更嘈杂环境)</source>
        <translation>High (for noisier places)</translation>
    </message>
    <message>
        <source>禁用（软编码）</source>
        <translation>Disable (Software Encoding)</translation>
    </message>
    <message>
        <source>禁用（软解码）</source>
        <translation>Disable (Software Decoding)</translation>
    </message>
    <message>
        <source>通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，出现音频问题时，请在</source>
        <translation>Usually there is nothing to set: the system picks the best option for you. Unless you know what a change does, leave these settings alone. If audio problems occur, </translation>
    </message>
    <message>
        <source>专业人员的帮助下进行音频配置。如果您不小心进行了修改，您还可一键</source>
        <translation>ask a specialist for help. Changed something by mistake? </translation>
    </message>
    <message>
        <source>通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，出现视频问题时，请在</source>
        <translation>Usually there is nothing to set: the system picks the best option for you. Unless you know what a change does, leave these settings alone. If video problems occur, </translation>
    </message>
    <message>
        <source>专业人员的帮助下进行视频频配置。如果您不小心进行了修改，您还可一键</source>
        <translation>ask a specialist for help. Changed something by mistake? </translation>
    </message>
    <message>
        <source>确认要恢复默认配置吗?确定后客户端将重启</source>
        <translation>Are you sure you want to restore the default settings? The client will restart after the confirmation.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>恢复默认配置</source>
        <translation>Restore Default Settings</translation>
    </message>
    <message>
        <source>使用操作系统进行音频处理</source>
        <translation>Audio Processing via the Operating System</translation>
    </message>
    <message>
        <source>回声消除</source>
        <translation>Echo Cancellation</translation>
    </message>
    <message>
        <source>背景噪音抑制</source>
        <translation>Background Noise Suppression</translation>
    </message>
    <message>
        <source>增强您的声音</source>
        <translation>Enhance your voice</translation>
    </message>
    <message>
        <source>视频编码硬件加速</source>
        <translation>Video Coding Hardware Acceleration</translation>
    </message>
    <message>
        <source>视频解码硬件加速</source>
        <translation>Video Decoding Hardware Acceleration</translation>
    </message>
    <message>
        <source>视频采集方法</source>
        <translation>Video Capture Method</translation>
    </message>
    <message>
        <source>视频渲染方法</source>
        <translation>Video Rendering Method</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>后配置生效</source>
        <translation> to take effect</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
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
        <translation>Uploading log</translation>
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
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>呼叫视频客服</source>
        <translation>Call video support </translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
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
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Powered By</source>
        <translation>Powered By</translation>
    </message>
    <message>
        <source>About Qt/LGPL </source>
        <translation>About Qt/LGPL </translation>
    </message>
</context>
<context>
    <name>JoinMeetingPage</name>
    <message>
        <source>加入会议</source>
        <translation>Join a Meeting</translation>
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
        <translation>Your personal conference room, ready to invite others to hold a multi-party video conference</translation>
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
    <message>
        <source>该账号没有个人专属会议室，无法发起会议</source>
        <translation>This account has no personal meeting room and cannot start a meeting.</translation>
    </message>
</context>
<context>
    <name>HostMeetingPage</name>
    <message>
        <source>主持会议</source>
        <translation>Meeting</translation>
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
        <translation>Share your screen to a terminal or a meeting, without camera or microphone</translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation>Start Sharing</translation>
    </message>
    <message>
        <source>请输入云会议号或终端号</source>
        <translation>Enter meeting ID or terminal ID</translation>
    </message>
    <message>
        <source>暂不支持与手机号共享桌面,请重新输入云会议室号或终端号</source>
        <translation>Sharing content with phone user is not supported, please enter the meeting ID or Endpoint ID</translation>
    </message>
    <message>
        <source>暂不支持与特服号共享桌面，请重新输入云会议号或终端号</source>
        <translation>Sharing with a service number is not supported. Please enter a cloud meeting room or terminal number</translation>
    </message>
</context>
<context>
    <name>ScheduleMeetingDialog</name>
    <message>
        <source>会议提醒</source>
        <translation>Meeting Reminder</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join a Meeting</translation>
    </message>
    <message>
        <source>您有一个会议即将召开：</source>
        <translation>You will have a meeting to join: </translation>
    </message>
    <message>
        <source>发起人:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>See Detail</translation>
    </message>
</context>
<context>
    <name>ZeRejoinConfDialog</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>检测到您上次异常退出，是否要恢复会议</source>
        <translation>You exited abnormally last time. Resume the meeting?</translation>
    </message>
    <message>
        <source>立即入会</source>
        <translation>Join now</translation>
    </message>
    <message>
        <source>重新入会</source>
        <translation>Rejoin the Meeting</translation>
    </message>
</context>
<context>
    <name>ACEStatisticsDialog</name>
    <message>
        <source>Aec 调试开关窗口</source>
        <translation>AEC debug switch window</translation>
    </message>
    <message>
        <source>调试AEC用户须知:</source>
        <translation>Notes for users debugging the AEC:</translation>
    </message>
    <message>
        <source>1.本窗口作为音频调试使用;</source>
        <translation>1. This window is for audio debugging;</translation>
    </message>
    <message>
        <source>2.打开调试开关之后，将会在通话过程中生成调试文件（保存路径：%1）</source>
        <translation>2. With the switch on, debug files are written during calls (saved in: %1)</translation>
    </message>
    <message>
        <source>3.本文件不会自动上传；如果用户有音频方面问题，可以打开调试开关进行通话，通话结束之后把调试文件发送给Vemora科技的研发人员；</source>
        <translation>3. The files are not uploaded automatically. If you have audio problems, turn the switch on, make a call, and after the call send the debug files to Vemora's developers;</translation>
    </message>
    <message>
        <source>4.APP关闭之后，调试开关自动关闭，无需用户再次打开调试窗口关闭调试。</source>
        <translation>4. The switch turns itself off when the app closes; there is no need to come back here to turn it off.</translation>
    </message>
    <message>
        <source>调试开关</source>
        <translation>Debug switch</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Check for Updates</translation>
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
        <translation>Your app is up to date</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>您当前版本过低，请安装新版本</source>
        <translation>Your version is too old. Please install the new version</translation>
    </message>
    <message>
        <source>下载中...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Download completed</translation>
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
        <translation>Check for Updates</translation>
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
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Download completed</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download failed</translation>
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
    <message>
        <source>正在升级</source>
        <translation>Upgrading</translation>
    </message>
</context>
<context>
    <name>QuitHintDialog</name>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>安装结束</source>
        <translation>Installation Ended</translation>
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
        <translation>version number:</translation>
    </message>
    <message>
        <source>检测升级中</source>
        <translation>Checking for updates</translation>
    </message>
    <message>
        <source>下载中: </source>
        <translation>Downloading</translation>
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
        <translation>Your co-host permissions have been revoked</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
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
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>头像编辑</source>
        <translation>Edit Avatar</translation>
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
        <translation>Register</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation>I have read and agree to the</translation>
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
        <translation>Enter code</translation>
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
        <translation>Logging in…</translation>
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
        <translation>Forgot Password</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>输入验证码</source>
        <translation>Enter code</translation>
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
        <translation>Your login authentication has expired. Please log in again</translation>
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
        <translation>s Resend</translation>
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
        <translation>8-16 characters: A-Z, a-z, 0-9, symbols</translation>
    </message>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation>8-16 characters: A-Z, a-z, 0-9</translation>
    </message>
    <message>
        <source>s后重新发送</source>
        <translation>s Resend</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Resend</translation>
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
        <translation>Password must include uppercase and lowercase letters and numbers.</translation>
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
        <translation>Send</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>+86</source>
        <translation>+86</translation>
    </message>
    <message>
        <source>《个人隐私政策》</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>已支持</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>双重验证</source>
        <translation>Two-Step Verification</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Forgot Password</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，输入密码后，才能登录</source>
        <translation>Your administrator has raised password security: enter your password to log in</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Get Code</translation>
    </message>
    <message>
        <source>验证码无效</source>
        <translation>Invalid verification code</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，输入手机验证，才能登录</source>
        <translation>Your administrator has raised password security: verify your phone to log in</translation>
    </message>
    <message>
        <source>设置个人信息</source>
        <translation>Set Up Your Profile</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Please enter a user name</translation>
    </message>
    <message>
        <source>密码由8～16位数字、大小写字母组成</source>
        <translation>8-16 characters: A-Z, a-z, 0-9</translation>
    </message>
    <message>
        <source>请先阅读并勾选协议</source>
        <translation>Please read and accept the agreements first</translation>
    </message>
    <message>
        <source>当前环境是互联网，请使用短信方式登录</source>
        <translation>You are on the internet. Please log in with an SMS code</translation>
    </message>
    <message>
        <source>externalId参数错误，请检查参数是否正确！</source>
        <translation>The link's externalId is not valid. Please check the link and try again.</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Please enter your password</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Please enter your phone number</translation>
    </message>
    <message>
        <source>链接请求</source>
        <translation>Link Request</translation>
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
        <translation>Your account is logged in from another device, and you are forced to log out. If this is not your own operation, your password may have been leaked. It is suggested that you change your password.</translation>
    </message>
    <message>
        <source>您的登录认证已经失效，请重新登录</source>
        <translation>Your login authentication has expired. Please log in again</translation>
    </message>
    <message>
        <source>重新登录</source>
        <translation>Log In Again</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>网络异常，请稍后重试</source>
        <translation>Network error. Please try again later</translation>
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
        <translation>Old Password</translation>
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
        <translation>Two passwords do not match, please re-enter</translation>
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
        <translation>The new password is the same as the old one. Please enter a different password</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母和字符组成</source>
        <translation>8-16 characters: A-Z, a-z, 0-9, symbols</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>8-16 characters: A-Z, a-z, 0-9</translation>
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
        <translation>Old Password</translation>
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
        <source>8-16位数字、大小写字母和字符组成</source>
        <translation>8-16 characters: A-Z, a-z, 0-9, symbols</translation>
    </message>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation>8-16 characters: A-Z, a-z, 0-9</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>8-16 characters: A-Z, a-z, 0-9</translation>
    </message>
    <message>
        <source>两次输入不一致，请检查后重新输入</source>
        <translation>Two passwords do not match, please re-enter</translation>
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
        <translation>The new password is the same as the old one. Please enter a different password</translation>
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
        <translation>Your organization password policy has been changed, you can only log in after resetting the password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>密码必须:</source>
        <translation>Password requirements:</translation>
    </message>
    <message>
        <source>• 至少为8个字符，最长不超过16个字符</source>
        <translation>• At least 8 characters and no more than 16 characters</translation>
    </message>
    <message>
        <source>• 包含数字、大小写字母和符号</source>
        <translation>• Contains A-Z, a-z, 0-9 and symbols</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>两次密码不一致，请检查后重新输入</source>
        <translation>The passwords do not match. Please check and enter them again</translation>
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
        <translation>• Contains numbers, uppercase and lowercase letters</translation>
    </message>
    <message>
        <source>请修改初始密码</source>
        <translation>Please change your initial password.</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation>The new password is the same as the old one. Please enter a different password</translation>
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
        <translation>Closing the window will exit the meeting. Continue?</translation>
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
        <translation>You are already in a meeting. Leave it and join the new one?</translation>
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
        <source>会议室已设置&quot;需要主持人广播才能收看内容共享&quot;，请打开会控进行设置</source>
        <translation>The option Broadcast Shared Content by Host Only is enabled, please use the meeting control platform to set it</translation>
    </message>
    <message>
        <source>去设置</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>会议室已设置&quot;需要主持人广播才能收看内容共享&quot;，请等待主持人指定内容共享</source>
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
        <translation>The meeting has not started</translation>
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
        <translation>Go to Settings</translation>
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
        <translation>Operation is too frequent, please try again in 1 minute</translation>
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
        <translation>, please click the button to sign in.</translation>
    </message>
    <message>
        <source>请点击下方按钮，完成签到。</source>
        <translation>Please click the button to sign in.</translation>
    </message>
    <message>
        <source>签到已结束：</source>
        <translation>Sign-in has ended:</translation>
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
        <translation>Evaluation</translation>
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
        <translation>Your co-host permissions have been revoked</translation>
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
        <translation>Evaluation is in progress (Evaluated)</translation>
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
        <translation>You have already signed in</translation>
    </message>
    <message>
        <source>系统发生未知错误</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>签到参数有误，请稍后重试</source>
        <translation>Invalid sign-in parameters. Please try again later.</translation>
    </message>
    <message>
        <source>无效的用户ID，请您重新登录Vemora客户端进行签到</source>
        <translation>Invalid user ID. Please log in to the Vemora app again to sign in</translation>
    </message>
    <message>
        <source>无效的企业ID，请您重新登录Vemora客户端进行签到</source>
        <translation>Invalid enterprise ID. Please log in to the Vemora app again to sign in</translation>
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
        <translation>Invalid sign-in. Please try again later.</translation>
    </message>
    <message>
        <source>签到已结束，请在主持人下次发起时再进行签到</source>
        <translation>Sign-in has ended. Please sign in the next time the host starts one.</translation>
    </message>
    <message>
        <source>签到已删除，请稍后重试</source>
        <translation>The sign-in was deleted. Please try again later.</translation>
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
        <translation>You have been forbidden to listen by the host</translation>
    </message>
    <message>
        <source>主屏已锁定</source>
        <translation>Screen is locked</translation>
    </message>
    <message>
        <source> 解锁 </source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>Local Recording</translation>
    </message>
    <message>
        <source>暂停中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>录制中</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>结束共享</source>
        <translation>Stop Sharing</translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation>Start Sharing</translation>
    </message>
    <message>
        <source>回首页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>已连接成功</source>
        <translation>Connected successfully</translation>
    </message>
</context>
<context>
    <name>ApplyRequesetDetailDialog</name>
    <message>
        <source>申请发言</source>
        <translation>Requests to Speak</translation>
    </message>
</context>
<context>
    <name>MeetingMuteRequestDialog</name>
    <message>
        <source>主持人希望您解除静音</source>
        <translation>The host asks you to unmute</translation>
    </message>
    <message>
        <source>保持静音</source>
        <translation>Keep mute</translation>
    </message>
    <message>
        <source>解除静音</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>请求解除静音</source>
        <translation>Unmute Request</translation>
    </message>
</context>
<context>
    <name>AudioModeDialog</name>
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
        <translation>Got it</translation>
    </message>
    <message>
        <source>语音模式</source>
        <translation>Voice Mode</translation>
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
        <translation>invites you to a video call...</translation>
    </message>
    <message>
        <source>来电</source>
        <translation>Incoming Call</translation>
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
        <translation>Connected successfully</translation>
    </message>
    <message>
        <source>结束共享</source>
        <translation>Stop Sharing</translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation>Start Sharing</translation>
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
    <message>
        <source>您正在观看</source>
        <translation>You are watching </translation>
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
        <translation>Raise Hand</translation>
    </message>
    <message>
        <source>取消举手</source>
        <translation>Lower Hand</translation>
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
        <source>，如需同时录制视频，请前往客户端&quot;设置 - 录制&quot;修改。</source>
        <translation>. To record video as well, the room's owner can change it under Settings - Recording in the client.</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Got it</translation>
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
        <translation>Don't Leave</translation>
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
        <translation>Cloud Recording in Progress</translation>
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
        <source>遥控摄像头</source>
        <translation>Remote Camera Control</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/res/meeting/diableFunction.png&quot;/&gt;&lt;span&gt;    默认控制当前大窗口中的参会终端摄像头；或者双击视频窗口，全屏后再进行遥控&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/res/meeting/diableFunction.png&quot;/&gt;&lt;span&gt;    By default the camera of the participant endpoint in the current large window is controlled; or double-click a video window, make it full screen and control it then&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Only the presenter can annotate</translation>
    </message>
    <message>
        <source>隐藏视频小窗口</source>
        <translation>Hide mini video window</translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation>Start Sharing</translation>
    </message>
    <message>
        <source>当前屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>共享屏幕%1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>建议使用双声道扬声器</source>
        <translation>Use a Dual-Channel Speaker</translation>
    </message>
    <message>
        <source>检测到您正在使用单声道扬声器，为保证高保真音频分享，需系统支持双声道播放，否则在同时进行共享时采集电脑声音和语音说话时，可能会产生回声。建议使用支持双声道的扬声器，或者关闭共享时采集电脑声音。</source>
        <translation>A single-channel speaker was detected. To keep shared audio faithful the system must play in two channels, otherwise capturing the computer's sound while speaking can cause echo. Use a two-channel speaker or turn off capturing the computer's sound.</translation>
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
        <source>安全提醒</source>
        <translation>Safety alert</translation>
    </message>
    <message>
        <source>Vemora提醒您，请不要在“共享屏幕”的情况下，进行涉及财务转账的操作。</source>
        <translation>Vemora reminds you: never make money transfers while you share your screen. </translation>
    </message>
    <message>
        <source>警惕不法分子仿冒公检法、校园借贷和客服等使用“共享屏幕”功能进行诈骗。</source>
        <translation>Beware of fraudsters who pose as the police, campus lenders or customer service and ask you to share your screen.</translation>
    </message>
    <message>
        <source>知道了(%1s)</source>
        <translation>Got it (%1s)</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>ShareItemFocusWidget</name>
    <message>
        <source>共享区域</source>
        <translation>Shared Area</translation>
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
    </message>
    <message>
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
        <translation>The system CPU usage is too high. Check the usage of other applications</translation>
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
    <message>
        <source>本地不支持修改名称</source>
        <translation>Renaming is not supported here</translation>
    </message>
    <message>
        <source>改名成功</source>
        <translation>Renamed</translation>
    </message>
    <message>
        <source>录制完成，录制视频已保存到云会议室管理员的文件夹中</source>
        <translation>Recording completed, recorded video has been saved to the folder of the meeting room administrator</translation>
    </message>
    <message>
        <source>录制参数错误</source>
        <translation>Wrong recording parameters</translation>
    </message>
    <message>
        <source>没有录制权限</source>
        <translation>You are not allowed to record</translation>
    </message>
    <message>
        <source>云会议室不属于任何企业，无法录制</source>
        <translation>The cloud meeting room belongs to no enterprise and cannot record</translation>
    </message>
    <message>
        <source>录制的存储空间已满，您无法开始录制</source>
        <translation>The recording storage is full. You cannot start recording</translation>
    </message>
    <message>
        <source>云会议室存储空间已满，不能再发起录制</source>
        <translation>The cloud meeting room's storage is full. No more recordings can be started</translation>
    </message>
    <message>
        <source>所属部门的云会议室存储空间已满，不能再发起录制</source>
        <translation>Your department's cloud meeting room storage is full. No more recordings can be started</translation>
    </message>
    <message>
        <source>所属企业的云会议室存储空间已满，不能再发起录制</source>
        <translation>Your enterprise's cloud meeting room storage is full. No more recordings can be started</translation>
    </message>
    <message>
        <source>未知原因，无法发起录制</source>
        <translation>Recording cannot be started for an unknown reason</translation>
    </message>
    <message>
        <source>云会议室不属于任何单位，无法录制</source>
        <translation>The cloud meeting room belongs to no organization and cannot record</translation>
    </message>
    <message>
        <source>录制的存储空间已满，录制服务暂时不可用</source>
        <translation>The recording storage is full. Recording is unavailable for now</translation>
    </message>
    <message>
        <source>本地录制视频已保存指定文件夹</source>
        <translation>Locally recorded video has been saved in the specified folder</translation>
    </message>
    <message>
        <source>退出直播</source>
        <translation>Exit Live</translation>
    </message>
    <message>
        <source>结束直播</source>
        <translation>End Live</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Media Files(*.wmv *.mp4 *.mpeg *.avi *.mov *.rmvb *.mkv *.3gp *.mp3 *.wav *.wma)</source>
        <translation>Media Files(*.wmv *.mp4 *.mpeg *.avi *.mov *.rmvb *.mkv *.3gp *.mp3 *.wav *.wma)</translation>
    </message>
    <message>
        <source>视频分辨率过高，目前不支持超过1080p的视频共享</source>
        <translation>The video's resolution is too high: videos above 1080p cannot be shared</translation>
    </message>
    <message>
        <source>无法识别该文件</source>
        <translation>Failed to identify the file.</translation>
    </message>
    <message>
        <source>有%1人发起了内容共享</source>
        <translation>%1 members have initiated content sharing</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <source>等待主持人指定内容共享</source>
        <translation>Waiting for the host to choose the shared content</translation>
    </message>
    <message>
        <source>你</source>
        <translation>Your</translation>
    </message>
    <message>
        <source>的共享正在被远端查看</source>
        <translation> share is being viewed remotely</translation>
    </message>
    <message>
        <source>的共享正在被广播</source>
        <translation>'s share is being broadcast</translation>
    </message>
    <message>
        <source>当前屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>共享屏幕%1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>当前网络已断开，请稍后重试</source>
        <translation>The network is disconnected. Please try again later</translation>
    </message>
    <message>
        <source>当前网络状况差，共享屏幕质量不佳</source>
        <translation>The network is poor, so the shared screen's quality is low</translation>
    </message>
    <message>
        <source>共享内容路数已达上限，无法发起更多的共享。请等待其他参会者停止共享后再重试</source>
        <translation>The number of shared contents has reached its limit. Please try again after another participant stops sharing</translation>
    </message>
    <message>
        <source>网络质量不佳</source>
        <translation>Poor network quality</translation>
    </message>
    <message>
        <source>网络连接正常</source>
        <translation>Network connection is good</translation>
    </message>
    <message>
        <source>已经使用</source>
        <translation>Using</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>encryption</translation>
    </message>
    <message>
        <source>人正在等候室</source>
        <translation> entered the waiting room</translation>
    </message>
    <message>
        <source>您已被主持人允许收听</source>
        <translation>The host has allowed you to listen</translation>
    </message>
    <message>
        <source>主持人已解除静音，您的麦克风仍保持关闭</source>
        <translation>The host has lifted the mute. Your mic stays off</translation>
    </message>
    <message>
        <source>会控台</source>
        <translation>Meeting Console</translation>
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
        <translation>Scan the QR code with WeChat to invite friends to join in one tap</translation>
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
        <translation>Scan the QR code with WeChat to invite friends to join in one tap</translation>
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
        <translation>Don't worry. Please refresh or exit and try again</translation>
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
        <translation>Go to Settings &gt; Video / Audio to join meetings with your camera off or your microphone muted.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>FirstVideoDialog</name>
    <message>
        <source>体验第一次视频通话</source>
        <translation>Experience Your First Video Call</translation>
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
    <message>
        <source>注册账号</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>会议密码错误，请重新输入</source>
        <translation>Wrong meeting password. Please enter it again</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>您确定要退出登录吗？</source>
        <translation>Are you sure you want to log out?</translation>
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
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Jitter (ms)</translation>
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
        <translation>Bit rate (kbps)</translation>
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
        <translation>Media Encryption</translation>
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
    <message>
        <source>通话统计</source>
        <translation>Call Statistics</translation>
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
        <translation>Testing your network... </translation>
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
        <translation>Network received: </translation>
    </message>
    <message>
        <source>网络发送:</source>
        <translation>Network sent: </translation>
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
        <translation>excellent</translation>
    </message>
    <message>
        <source>较好</source>
        <translation>good</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>fair</translation>
    </message>
    <message>
        <source>较弱</source>
        <translation>poor</translation>
    </message>
    <message>
        <source>很弱</source>
        <translation>very poor</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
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
        <translation>Out of Order</translation>
    </message>
    <message>
        <source>网络测试详情</source>
        <translation>Network Test Details</translation>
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
    <message>
        <source>拨打终端会议号：</source>
        <translation>Dial the meeting number from a terminal:</translation>
    </message>
    <message>
        <source>邀请信息已复制到剪切板中</source>
        <translation>The invitation has been copied to the clipboard</translation>
    </message>
    <message>
        <source>入会链接已复制到剪切板中</source>
        <translation>The join link has been copied to the clipboard</translation>
    </message>
    <message>
        <source>云会议室号已复制到剪切板中</source>
        <translation>The meeting room number has been copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>info_show</name>
    <message>
        <source>会议号：</source>
        <translation>Meeting Number: </translation>
    </message>
    <message>
        <source>复制会议号</source>
        <translation>Copy Number</translation>
    </message>
    <message>
        <source>会议密码：</source>
        <translation>Meeting Password: </translation>
    </message>
    <message>
        <source>会议链接：</source>
        <translation>Meeting Link: </translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
</context>
<context>
    <name>InfoShow</name>
    <message>
        <source>云会议号已复制到剪切板中</source>
        <translation>The meeting number has been copied to the clipboard</translation>
    </message>
    <message>
        <source>入会链接已复制到剪切板中</source>
        <translation>The join link has been copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>AudioPageDialog</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>音频输入</source>
        <translation>Audio Input</translation>
    </message>
    <message>
        <source>音频输出</source>
        <translation>Audio Output</translation>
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
        <translation> said to you:</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>撤回了一条消息</source>
        <translation> recalled a message</translation>
    </message>
    <message>
        <source>对所有人说：</source>
        <translation> said to everyone:</translation>
    </message>
    <message>
        <source>[表情]</source>
        <translation>[Emoji]</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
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
    <message>
        <source>Text file(*.txt);</source>
        <translation>Text file(*.txt);</translation>
    </message>
</context>
<context>
    <name>AIVideoSetting</name>
    <message>
        <source>虚拟背景</source>
        <translation>Virtual background</translation>
    </message>
    <message>
        <source>视频镜像</source>
        <translation>Video Mirroring</translation>
    </message>
    <message>
        <source>该会议不支持虚拟背景</source>
        <translation>The meeting does not support virtual backgrounds.</translation>
    </message>
    <message>
        <source>添加失败，图片最小支持160*160</source>
        <translation>Failed to add, the minimum size of the image is 160 * 160</translation>
    </message>
    <message>
        <source>图片尺寸大于10M</source>
        <translation>Picture size greater than 10M</translation>
    </message>
    <message>
        <source>添加失败，文件可能已经损坏或编码格式暂不支持</source>
        <translation>Failed to add. The file may be damaged or the encoding format is not supported</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Delete picture</translation>
    </message>
    <message>
        <source>背景图片删除后需重新上传，确定删除此图片？</source>
        <translation>Delete this image?</translation>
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
        <source>上传16:9比例图片效果最佳</source>
        <translation>Pictures in 16:9 look best</translation>
    </message>
    <message>
        <source>我看自己</source>
        <translation>Local Display</translation>
    </message>
    <message>
        <source>他人看我</source>
        <translation>Far-end Display</translation>
    </message>
    <message>
        <source>美颜</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>滤镜</source>
        <translation>Filters</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Annotation</name>
    <message>
        <source>标注</source>
        <translation>Annotation</translation>
    </message>
</context>
<context>
    <name>Annotation_ToolBar</name>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>铅笔</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>擦除</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>标注工具栏</source>
        <translation>Annotation Toolbar</translation>
    </message>
</context>
<context>
    <name>BasePullWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>BaseScrollBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>BaseTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CompereWindow</name>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>会控台</source>
        <translation>Meeting Console</translation>
    </message>
</context>
<context>
    <name>DouleClickBaseWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DtmfDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Keyboard</translation>
    </message>
</context>
<context>
    <name>DualWindow</name>
    <message>
        <source>的共享</source>
        <translation> is sharing</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>GroupHandler</name>
    <message>
        <source>结束分组讨论失败</source>
        <translation>Failed to end the breakout rooms</translation>
    </message>
    <message>
        <source>分组讨论</source>
        <translation>Breakout Rooms</translation>
    </message>
    <message>
        <source>进入分组</source>
        <translation>Joining breakout room</translation>
    </message>
    <message>
        <source>您已加入“%1”，且拥有&lt;font color=&quot;#3876FF&quot;&gt;分组管理员&lt;/font&gt;的权限</source>
        <translation>You have entered breakout room “%1”, and have &lt;font color=&quot;#3876FF&quot;&gt;admin rights for the room&lt;/font&gt;</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>您已加入“%1”</source>
        <translation>You have entered breakout room “%1”</translation>
    </message>
    <message>
        <source>知道了（%1s）</source>
        <translation>OK (%1s)</translation>
    </message>
    <message>
        <source>返回主会议</source>
        <translation>Back to original meeting</translation>
    </message>
    <message>
        <source>分组讨论结束，您已返回主会议</source>
        <translation>All breakout rooms are closed</translation>
    </message>
    <message>
        <source>授予分组管理员</source>
        <translation>Assign Room Admin</translation>
    </message>
    <message>
        <source>您已被主持人授予“%1”分组管理员的权限</source>
        <translation>You have admin rights for room “%1”</translation>
    </message>
    <message>
        <source>取消分组管理员</source>
        <translation>Remove Room Admin</translation>
    </message>
    <message>
        <source>您已被主持人取消“%1”分组管理员的权限</source>
        <translation>You will no longer have any admin rights.</translation>
    </message>
    <message>
        <source>结束分组讨论</source>
        <translation>Back to main meeting</translation>
    </message>
    <message>
        <source>确定结束分组讨论返回主会议？</source>
        <translation>End the breakout room and return to the main meeting?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>小组返回主会议</source>
        <translation>Back to main meeting</translation>
    </message>
    <message>
        <source>本人离开会议</source>
        <translation>Hang Up</translation>
    </message>
</context>
<context>
    <name>HandupDialog</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>主持人已将您静音，请切换到大窗口举手发言</source>
        <translation>The host has muted you. Switch to the main window and raise your hand to speak.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>举手发言</source>
        <translation>Raise Hand</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>设置服务器</source>
        <translation>Set up server</translation>
    </message>
    <message>
        <source>设置代理</source>
        <translation>Set Up Proxy</translation>
    </message>
</context>
<context>
    <name>MeetingSettings</name>
    <message>
        <source>人脸识别</source>
        <translation>Face Recognition</translation>
    </message>
    <message>
        <source>申请发言</source>
        <translation>Request to Speak</translation>
    </message>
    <message>
        <source>虚拟背景和美颜</source>
        <translation>Beauty Filter</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>聊天</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>遥控摄像头</source>
        <translation>Control Camera</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>同声传译</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>虚拟背景</source>
        <translation>Virtual background</translation>
    </message>
    <message>
        <source>取消申请发言</source>
        <translation>Cancel Request</translation>
    </message>
    <message>
        <source>退出遥控模式</source>
        <translation>Exit Control Mode</translation>
    </message>
    <message>
        <source>当前没有可以控制的摄像头</source>
        <translation>No remote camera currently</translation>
    </message>
</context>
<context>
    <name>MeetingTipsView</name>
    <message>
        <source>已经使用 SM4 加密</source>
        <translation>You are using SM4 encryption</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>取消全屏</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full Screen</translation>
    </message>
</context>
<context>
    <name>MyLiveH5Window</name>
    <message>
        <source>直播</source>
        <translation>Live</translation>
    </message>
</context>
<context>
    <name>MyLivePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Text file(*.txt);</source>
        <translation>Text file(*.txt);</translation>
    </message>
</context>
<context>
    <name>MyMeetingsPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>OrvaSdkAdaptor</name>
    <message>
        <source>昨天</source>
        <translation>Yesterday</translation>
    </message>
</context>
<context>
    <name>ProxyAlert</name>
    <message>
        <source>测试结果</source>
        <translation>Test Results</translation>
    </message>
    <message>
        <source>win_buttons</source>
        <translation>win_buttons</translation>
    </message>
    <message>
        <source>代理连接测试失败，网络问题</source>
        <translation>Proxy connection test failed, network problem</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&lt;font color = black&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color = black&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color = blue&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color = blue&gt;%1&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RegisterWithPhone</name>
    <message>
        <source>验证手机号码</source>
        <translation>Verify phone number</translation>
    </message>
    <message>
        <source>+86</source>
        <translation>+86</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>验证码不正确，请检查后重新输入</source>
        <translation>The verification code is incorrect, please re-enter it</translation>
    </message>
    <message>
        <source>验证</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>已有账号，</source>
        <translation>Have an account? </translation>
    </message>
    <message>
        <source>登录入会</source>
        <translation>Log in to join</translation>
    </message>
    <message>
        <source>输入手机号</source>
        <translation>Input your phone number</translation>
    </message>
    <message>
        <source>输入验证码</source>
        <translation>Enter code</translation>
    </message>
    <message>
        <source>点击验证即表示同意</source>
        <translation>By clicking Verify you agree to the </translation>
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
        <source>请输入正确的手机号码</source>
        <translation>Please enter the correct mobile phone number</translation>
    </message>
    <message>
        <source>s后重新发送</source>
        <translation>s Resend</translation>
    </message>
</context>
<context>
    <name>ServerConfigDialog</name>
    <message>
        <source>设置服务器</source>
        <translation>Set up server</translation>
    </message>
    <message>
        <source>请输入服务器地址</source>
        <translation>Please enter the server address</translation>
    </message>
    <message>
        <source>服务器地址:</source>
        <translation>Server Address:</translation>
    </message>
    <message>
        <source>HTTP端口:</source>
        <translation>HTTP Port:</translation>
    </message>
    <message>
        <source>HTTPS端口:</source>
        <translation>HTTPS Port:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>服务器地址输入非法，请输入有效的地址或IP</source>
        <translation>Invalid server address, host address or IP is needed</translation>
    </message>
    <message>
        <source>端口号输入错误</source>
        <translation>Invalid port number</translation>
    </message>
</context>
<context>
    <name>ShareMediaPlayer</name>
    <message>
        <source>个本地文件</source>
        <translation> local file(s)</translation>
    </message>
    <message>
        <source>0个本地文件</source>
        <translation>0 local files</translation>
    </message>
    <message>
        <source>媒体播放器</source>
        <translation>Media Player</translation>
    </message>
</context>
<context>
    <name>ShareMoreWidget</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>挂断</source>
        <translation>Hang Up</translation>
    </message>
    <message>
        <source>聊天</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>ShareOperationButton</name>
    <message>
        <source>停止共享</source>
        <translation>Stop Sharing</translation>
    </message>
    <message>
        <source>暂停共享</source>
        <translation>Pause Sharing</translation>
    </message>
    <message>
        <source>继续共享</source>
        <translation>Resume Sharing</translation>
    </message>
</context>
<context>
    <name>ShareOtherSourceSelect</name>
    <message>
        <source>请输入正确的网络视频地址</source>
        <translation>Please enter a valid network video address</translation>
    </message>
    <message>
        <source>视频输入</source>
        <translation>Video Input</translation>
    </message>
    <message>
        <source>网络视频设备</source>
        <translation>Network Video Equipment</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ShareOtherSourceVideo</name>
    <message>
        <source>共享视频流</source>
        <translation>Shared Video Stream</translation>
    </message>
</context>
<context>
    <name>ShareReminder</name>
    <message>
        <source>···</source>
        <translation>···</translation>
    </message>
</context>
<context>
    <name>ShareToolbarButton</name>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>参会者</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>Share</translation>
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
        <source>关闭摄像头</source>
        <translation>Stop Video</translation>
    </message>
    <message>
        <source>开启摄像头</source>
        <translation>Start Video</translation>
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
        <translation>Raise Hand</translation>
    </message>
    <message>
        <source>取消举手</source>
        <translation>Lower Hand</translation>
    </message>
    <message>
        <source>结束发言</source>
        <translation>End Speech</translation>
    </message>
</context>
<context>
    <name>ShareToolbarInfoWidget</name>
    <message>
        <source>您的屏幕共享已暂停</source>
        <translation>Share Paused</translation>
    </message>
    <message>
        <source>会议信息</source>
        <translation>Meeting Information</translation>
    </message>
</context>
<context>
    <name>SuspendWaitRoomWidget</name>
    <message>
        <source>等待入会</source>
        <translation>On Hold</translation>
    </message>
    <message>
        <source>主持人稍后邀请您入会</source>
        <translation>The meeting host will let you in soon</translation>
    </message>
</context>
<context>
    <name>ThirdLoginWindow</name>
    <message>
        <source>其他账号登录</source>
        <translation>Login with SSO</translation>
    </message>
    <message>
        <source>使用认证机构登录</source>
        <translation>Use certification authority to log in</translation>
    </message>
    <message>
        <source>使用SSO登录</source>
        <translation>SSO Login</translation>
    </message>
    <message>
        <source>记住企业域名</source>
        <translation>Remember this</translation>
    </message>
    <message>
        <source>查找我的企业域名</source>
        <translation>Go search</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>企业的域名</source>
        <translation>Company domain name</translation>
    </message>
    <message>
        <source>第三方登录</source>
        <translation>Use certification authority to log in</translation>
    </message>
    <message>
        <source>请选择认证机构</source>
        <translation>Choose a certification authority</translation>
    </message>
    <message>
        <source>SSO登录</source>
        <translation>SSO Login</translation>
    </message>
    <message>
        <source>请输入您企业的电子邮件</source>
        <translation>Please enter your business email address</translation>
    </message>
    <message>
        <source>搜索企业域名</source>
        <translation>Search company domain name</translation>
    </message>
    <message>
        <source>未找到匹配域名</source>
        <translation>Domain name not found</translation>
    </message>
    <message>
        <source>企业域名不存在，请重新输入</source>
        <translation>Invalid domain name, please try again</translation>
    </message>
</context>
<context>
    <name>VirtualBackgroundItem</name>
    <message>
        <source>添加图片</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>背景虚化</source>
        <translation>Blur</translation>
    </message>
</context>
<context>
    <name>WaitingRoomBubbleView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>人在等候室</source>
        <translation>entered the waiting room</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Never prompt</translation>
    </message>
    <message>
        <source>查看等候室</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>ZeAIVideoManager</name>
    <message>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>ZeDebugWidget</name>
    <message>
        <source>视频码流分析</source>
        <translation>Video Streams</translation>
    </message>
    <message>
        <source>音频码流分析</source>
        <translation>Audio Streams</translation>
    </message>
</context>
<context>
    <name>ZeDownloadSaver</name>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Saving failed</translation>
    </message>
</context>
<context>
    <name>ZeMeetingBubbleView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>人在等候室</source>
        <translation>entered the waiting room</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Never prompt</translation>
    </message>
    <message>
        <source>查看等候室</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>ZeMenuItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ZePlayerAudioBackground</name>
    <message>
        <source>正在播放音频文件</source>
        <translation>Sharing audio file</translation>
    </message>
</context>
<context>
    <name>ZePlayerMediaItem</name>
    <message>
        <source>· </source>
        <translation>· </translation>
    </message>
</context>
<context>
    <name>ZePlayerMenu</name>
    <message>
        <source>单个循环</source>
        <translation>Loop one</translation>
    </message>
    <message>
        <source>列表循环</source>
        <translation>Loop all</translation>
    </message>
    <message>
        <source>随机播放</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>顺序播放</source>
        <translation>Sequence</translation>
    </message>
</context>
<context>
    <name>ZeWebEnginePage</name>
    <message>
        <source>选择图片</source>
        <translation>Choose a Picture</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Choose a File</translation>
    </message>
</context>
<context>
    <name>annotation_toolbar_save</name>
    <message>
        <source>图片保存失败</source>
        <translation>Failed to save the picture</translation>
    </message>
    <message>
        <source>浏览文件夹</source>
        <translation>Browse for Folder</translation>
    </message>
    <message>
        <source>请选择您需要的目的文件夹：</source>
        <translation>Choose the destination folder:</translation>
    </message>
    <message>
        <source>若要查看子文件夹，请单击文件夹旁边的符号。</source>
        <translation>To see subfolders, click the symbol beside a folder.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>annotationdelegate</name>
    <message>
        <source>图片保存失败</source>
        <translation>Failed to save the picture</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>paint_toolbar_notice</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>关闭白板</source>
        <translation>Close whiteboard</translation>
    </message>
    <message>
        <source>关闭白板将会使通话中的所有人退出白板功能</source>
        <translation>Closing the whiteboard will cause all people in the call to exit the whiteboard</translation>
    </message>
    <message>
        <source>您没有权限关闭白板</source>
        <translation>Can't close the whiteboard</translation>
    </message>
    <message>
        <source>清除提示</source>
        <translation>Clear Annotations</translation>
    </message>
    <message>
        <source>您将清除所有人的标注内容，请确认是否继续？</source>
        <translation>You will clear everyone's annotations. Continue?</translation>
    </message>
    <message>
        <source>清除白板</source>
        <translation>Clear whiteboard</translation>
    </message>
    <message>
        <source>    确定清除白板中的所有内容？</source>
        <translation>    Clear everything on the whiteboard?</translation>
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
    <name>recordFinishNotice</name>
    <message>
        <source>录制完成，录制视频已保存到云会议室管理员的文件夹中</source>
        <translation>Recording completed, recorded video has been saved to the folder of the meeting room administrator</translation>
    </message>
    <message>
        <source>录制完成</source>
        <translation>Recording Complete</translation>
    </message>
</context>
<context>
    <name>waterMark</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>whiteboard</name>
    <message>
        <source>正在分享白板</source>
        <translation>sharing whiteboard</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>Failed to save the picture</translation>
    </message>
    <message>
        <source>白板</source>
        <translation>Whiteboard</translation>
    </message>
</context>
<context>
    <name>whiteboard_tool</name>
    <message>
        <source>铅笔</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>擦除</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>白板工具栏</source>
        <translation>Whiteboard Toolbar</translation>
    </message>
</context>
<context>
    <name>ShareToolbar</name>
    <message>
        <source>共享工具栏</source>
        <translation>Share Toolbar</translation>
    </message>
</context>
<context>
    <name>ZeToastDialog</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>ZeLinkOpener</name>
    <message>
        <source>无法打开链接，链接地址已复制，可粘贴到浏览器中打开</source>
        <translation>The link could not be opened. Its address has been copied: paste it into a browser.</translation>
    </message>
    <message>
        <source>无法打开链接：链接地址无效</source>
        <translation>The link could not be opened: its address is not valid.</translation>
    </message>
</context>
<context>
    <name>H5LoadWidget</name>
    <message>
        <source>网页</source>
        <translation>Web Page</translation>
    </message>
</context>
<context>
    <name>ShareScreen_SuspendedWindow</name>
    <message>
        <source>悬浮窗</source>
        <translation>Floating Window</translation>
    </message>
</context>
<context>
    <name>ZeContainerWidget</name>
    <message>
        <source>视频浮层</source>
        <translation>Video Overlay</translation>
    </message>
</context>
<context>
    <name>paint_toolbar_color</name>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ZeTextBrowser</name>
    <message>
        <source>开源许可证</source>
        <translation>Open Source License</translation>
    </message>
</context>
<context>
    <name>livePlayerWideget</name>
    <message>
        <source>直播播放</source>
        <translation>Live Player</translation>
    </message>
</context>
</TS>
