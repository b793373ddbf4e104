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
    <name>DialogContext</name>
    <message>
        <source>检查更新失败，请稍后重试</source>
        <translation>檢查更新失敗，請稍後重試</translation>
    </message>
    <message>
        <source>已经是最新版本</source>
        <translation>已經是最新版本</translation>
    </message>
    <message>
        <source>升级安装完成，请重启客户端，点击确认将退出客户端</source>
        <translation>升級安裝完成，請重啟客戶端，點擊確認將退出客戶端</translation>
    </message>
    <message>
        <source>升级安装失败</source>
        <translation>升級安裝失敗</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>检查升级</source>
        <translation>檢查升級</translation>
    </message>
    <message>
        <source>检测到新版本</source>
        <translation>檢測到新版本</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>版本號</translation>
    </message>
    <message>
        <source>稍后提示</source>
        <translation>稍後提示</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>版本號：</translation>
    </message>
    <message>
        <source>您的应用已是新版本</source>
        <translation>您的應用已是新版本</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>您当前版本过低，请安装新版本</source>
        <translation>您當前版本過低，請安裝新版本</translation>
    </message>
    <message>
        <source>下载中...</source>
        <translation>下載中...</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>upgrade_detail_dialog</name>
    <message>
        <source>检查升级</source>
        <translation>檢查升級</translation>
    </message>
    <message>
        <source>新版本</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>版本號</translation>
    </message>
    <message>
        <source>稍后提示</source>
        <translation>稍後提示</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>版本号:</source>
        <translation>版本號:</translation>
    </message>
    <message>
        <source>下载中...</source>
        <translation>下載中...</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>UpgradingDialog</name>
    <message>
        <source>升级中，请稍后</source>
        <translation>升級中，請稍後</translation>
    </message>
</context>
<context>
    <name>QuitHintDialog</name>
    <message>
        <source>确认</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>版本: </source>
        <translation>版本: </translation>
    </message>
    <message>
        <source>检测升级</source>
        <translation>檢測升級</translation>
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
        <source>《隐私协议》</source>
        <translation>《隱私協議》</translation>
    </message>
    <message>
        <source>企业名称</source>
        <translation>企業名稱</translation>
    </message>
    <message>
        <source>版本号: </source>
        <translation>版本號: </translation>
    </message>
    <message>
        <source>检测升级中</source>
        <translation>檢測升級中</translation>
    </message>
    <message>
        <source>下载中: </source>
        <translation>下載中: </translation>
    </message>
    <message>
        <source>安装中</source>
        <translation>安裝中</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2 版權所有。</translation>
    </message>
</context>
<context>
    <name>CoChairDialog</name>
    <message>
        <source>联席主持人</source>
        <translation>聯席主持人</translation>
    </message>
    <message>
        <source>主持人设置您为联席主持人</source>
        <translation>主持人設置您為聯席主持人</translation>
    </message>
    <message>
        <source>主持人已收回了您的联席主持人权限</source>
        <translation>主持人已收回了您的聯席主持人權限</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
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
    <name>ProxyDialog</name>
    <message>
        <source>代理设置</source>
        <translation>代理設定</translation>
    </message>
    <message>
        <source>HTTP代理</source>
        <translation>HTTP代理</translation>
    </message>
    <message>
        <source>主机名</source>
        <translation>主機名稱</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>同步代理设置失败，请检查浏览器代理设置后重试</source>
        <translation>同步代理設定失敗，請檢查瀏覽器代理設定後重試</translation>
    </message>
    <message>
        <source>更改代理设置后，客户端会自动重启</source>
        <translation>更改代理設定後，用戶端會自動重新啟動</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>不使用代理</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>同步默认浏览器代理</source>
        <translation>同步預設瀏覽器代理</translation>
    </message>
</context>
<context>
    <name>NetWorkDataShow</name>
    <message>
        <source>网络探测</source>
        <translation>網路探測</translation>
    </message>
    <message>
        <source>通道名称</source>
        <translation>通道名稱</translation>
    </message>
    <message>
        <source>网络带宽(kbps)</source>
        <translation>網路頻寬(kbps)</translation>
    </message>
    <message>
        <source>使用带宽(kbps)</source>
        <translation>使用頻寬(kbps)</translation>
    </message>
    <message>
        <source>丢包率(%)</source>
        <translation>丟包率(%)</translation>
    </message>
    <message>
        <source>往返延时(ms)</source>
        <translation>往返延遲(ms)</translation>
    </message>
    <message>
        <source>抖动(ms)</source>
        <translation>抖動(ms)</translation>
    </message>
    <message>
        <source>发送 </source>
        <translation>傳送 </translation>
    </message>
    <message>
        <source>接收 </source>
        <translation>接收 </translation>
    </message>
    <message>
        <source>内容分享</source>
        <translation>內容分享</translation>
    </message>
    <message>
        <source>分辨率 </source>
        <translation>解析度 </translation>
    </message>
    <message>
        <source>帧率(fps)</source>
        <translation>影格率(fps)</translation>
    </message>
    <message>
        <source>码率(kbps)</source>
        <translation>碼率(kbps)</translation>
    </message>
    <message>
        <source>音频接收 </source>
        <translation>音訊接收 </translation>
    </message>
    <message>
        <source>音频发送 </source>
        <translation>音訊傳送 </translation>
    </message>
    <message>
        <source>视频接收 </source>
        <translation>視訊接收 </translation>
    </message>
    <message>
        <source>视频发送 </source>
        <translation>視訊傳送 </translation>
    </message>
    <message>
        <source>媒体加密</source>
        <translation>媒體加密</translation>
    </message>
    <message>
        <source>加密算法</source>
        <translation>加密演算法</translation>
    </message>
    <message>
        <source>与会者</source>
        <translation>與會者</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>编解码器</source>
        <translation>編解碼器</translation>
    </message>
</context>
<context>
    <name>NetTestDialog</name>
    <message>
        <source>网络测试</source>
        <translation>網路測試</translation>
    </message>
    <message>
        <source>正在测试你的网络  </source>
        <translation>正在測試你的網路  </translation>
    </message>
    <message>
        <source>当前线路</source>
        <translation>目前線路</translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>网络接收:</source>
        <translation>網路接收:</translation>
    </message>
    <message>
        <source>网络发送:</source>
        <translation>網路傳送:</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>查看詳情</translation>
    </message>
    <message>
        <source>重新测试</source>
        <translation>重新測試</translation>
    </message>
    <message>
        <source>无法链接到服务器，请联系您的IT管理员</source>
        <translation>無法連線到伺服器，請聯絡您的IT管理員</translation>
    </message>
    <message>
        <source>非常好</source>
        <translation>非常好</translation>
    </message>
    <message>
        <source>较好</source>
        <translation>較好</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>较弱</source>
        <translation>較弱</translation>
    </message>
    <message>
        <source>很弱</source>
        <translation>很弱</translation>
    </message>
</context>
<context>
    <name>NetTestDTDialog</name>
    <message>
        <source>查看详情</source>
        <translation>查看詳情</translation>
    </message>
    <message>
        <source>网络接收</source>
        <translation>網路接收</translation>
    </message>
    <message>
        <source>网络发送</source>
        <translation>網路傳送</translation>
    </message>
    <message>
        <source>测试带宽</source>
        <translation>測試頻寬</translation>
    </message>
    <message>
        <source>网络丢包</source>
        <translation>網路丟包</translation>
    </message>
    <message>
        <source>抖动</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>往返时间</source>
        <translation>往返時間</translation>
    </message>
    <message>
        <source>乱序</source>
        <translation>亂序</translation>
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
    <message>
        <source>同声传译期间不能使用AI字幕</source>
        <translation>同聲傳譯期間不能使用AI字幕</translation>
    </message>
    <message>
        <source>分组讨论期间不能使用AI字幕</source>
        <translation>分組討論期間不能使用AI字幕</translation>
    </message>
</context>
</TS>
