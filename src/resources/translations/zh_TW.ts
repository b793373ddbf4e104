<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>ErrorCodeHelper</name>
    <message>
        <source>无效的号码，请重新输入</source>
        <translation>無效的號碼，請重新輸入</translation>
    </message>
    <message>
        <source>用户名或密码不正确</source>
        <translation>使用者名稱或密碼不正確</translation>
    </message>
    <message>
        <source>验证码不正确，请重新输入</source>
        <translation>驗證碼不正確，請重新輸入</translation>
    </message>
    <message>
        <source>邮箱不存在</source>
        <translation>郵箱不存在</translation>
    </message>
    <message>
        <source>账号已停用，如需恢复请联系管理员！</source>
        <translation>帳號已停用，如需恢復請聯絡管理員！</translation>
    </message>
    <message>
        <source>无法连接服务器，请稍后重试</source>
        <translation>無法連線伺服器，請稍後重試</translation>
    </message>
    <message>
        <source>已在其他终端处理</source>
        <translation>已在其他終端處理</translation>
    </message>
</context>
<context>
    <name>ZeDialog</name>
    <message>
        <source>这是一个大标题</source>
        <translation>這是一個大標題</translation>
    </message>
    <message>
        <source>这是说明文字-可以换行-也可以单独显示</source>
        <translation>這是說明文字-可以換行-也可以單獨顯示</translation>
    </message>
    <message>
        <source>您有一场会议正在进行</source>
        <translation>您有一場會議正在進行</translation>
    </message>
    <message>
        <source>会议号：</source>
        <translation>會議號：</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>會議主題：</translation>
    </message>
    <message>
        <source>结束会议，进入新会议？</source>
        <translation>結束會議，進入新會議？</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>入會時關閉攝像頭</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>入會時靜音</translation>
    </message>
</context>
<context>
    <name>JoinMeetingNotice</name>
    <message>
        <source>链接已复制到剪切板中</source>
        <translation>鏈接已複製到剪切板中</translation>
    </message>
</context>
<context>
    <name>ZeBubbleWidget</name>
    <message>
        <source>会议中共享内容以独立窗口弹出</source>
        <translation>會議中共享內容以獨立視窗彈出</translation>
    </message>
</context>
<context>
    <name>ZeProgressHUD</name>
    <message>
        <source>加载中...</source>
        <translation>載入中...</translation>
    </message>
</context>
<context>
    <name>privacyNotice</name>
    <message>
        <source>服务协议和隐私政策</source>
        <translation>服務協議和隱私政策</translation>
    </message>
    <message>
        <source>感谢您信任并使用Vemora！我们非常重视您的隐私保护和个人信息保护，特别提示您阅读并充分理解“服务协议”和“隐私政策”各条款。</source>
        <translation>感謝您信任並使用Vemora！我們非常重視您的隱私保護和個人資訊保護，特別提示您閱讀並充分理解“服務協議”和“隱私政策”各條款。</translation>
    </message>
    <message>
        <source>我们会严格按照法律规定存储和使用您的个人信息，未经您同意，我们不会提供给任何第三方进行使用。我们会采用业界领先的安全措施保护您的个人信息安全。 您可以阅读</source>
        <translation>我們會嚴格按照法律規定儲存和使用您的個人資訊，未經您同意，我們不會提供給任何第三方進行使用。我們會採用業界領先的安全措施保護您的個人資訊安全。 您可以閱讀</translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>《服務協議》</translation>
    </message>
    <message>
        <source>和</source>
        <translation>和</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>《隱私政策》</translation>
    </message>
    <message>
        <source>了解详细信息。如您同意，请点击“同意”开始接受我们的服务。</source>
        <translation>了解詳細資訊。如您同意，請點擊“同意”開始接受我們的服務。</translation>
    </message>
    <message>
        <source>暂不使用</source>
        <translation>暫不使用</translation>
    </message>
    <message>
        <source>同意 </source>
        <translation>同意 </translation>
    </message>
</context>
<context>
    <name>HomeWidget</name>
    <message>
        <source>会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共享屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发起会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的直播</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的培训</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云会议室</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>虚拟背景与美颜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反馈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发现新版本，立即更新！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接号码无效，请核对后重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已被主持人移出会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileWidget</name>
    <message>
        <source>无企业归属</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建企业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载手机版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>138****0000</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonSettingsPage</name>
    <message>
        <source>通用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您确定要退出登录吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConferenceSettingsPage</name>
    <message>
        <source>云会议室</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordSettingsPage</name>
    <message>
        <source>录制</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManagerSettingPage</name>
    <message>
        <source>管理</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>音频</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>视频</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaManualSettingPage</name>
    <message>
        <source>手动设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>反馈</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinMeetingPage</name>
    <message>
        <source>加入会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入云会议室号或终端号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartMeetingPage</name>
    <message>
        <source>发起会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云会议室号：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostMeetingPage</name>
    <message>
        <source>主持会议</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareScreenPage</name>
    <message>
        <source>共享屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入云会议室号</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleMeetingDialog</name>
    <message>
        <source>会议提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议号：%1    开始时间：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZeRejoinConfDialog</name>
    <message>
        <source>恢复会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您上次异常退出了会议，是否重新加入？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新加入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ACEStatisticsDialog</name>
    <message>
        <source>回声消除统计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转储目录：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始音频转储</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditUserHeadWidget</name>
    <message>
        <source>修改头像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前版本暂不支持修改头像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZeMeetingCallWindow</name>
    <message>
        <source>会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议号：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IMManager</name>
    <message>
        <source>对你说：</source>
        <translation>對你說：</translation>
    </message>
    <message>
        <source>对所有人说：</source>
        <translation>對所有人說：</translation>
    </message>
    <message>
        <source>撤回了一条消息</source>
        <translation>撤回了一條訊息</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>儲存檔案</translation>
    </message>
</context>
<context>
    <name>IMWindow</name>
    <message>
        <source>聊天</source>
        <translation>聊天</translation>
    </message>
</context>
<context>
    <name>IMWebView</name>
    <message>
        <source>保存文件</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Text file(*.txt);</source>
        <translation>文字檔案(*.txt);</translation>
    </message>
</context>
<context>
    <name>MeetingWindow</name>
    <message>
        <source>主持人已经关闭聊天权限</source>
        <translation>主持人已經關閉聊天權限</translation>
    </message>
</context>
</TS>
