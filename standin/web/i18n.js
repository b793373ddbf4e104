// The stand-in pages' own words in the user's language. A page includes this file after data.js.
// Its language is the address's "locale" item, else its "lang" item (the client sends one or the
// other, as "en-US", "en_US", "zh-CN", "zh_TW"...), else the language the client gave the engine
// (`standinData.locale`, which the service's data script carries); a language the pages do not
// speak, and none at all, is English.
//
// The English text is the key: an element with a "data-text" attribute shows its own text in the
// page's language, one with "data-text-placeholder" its placeholder; scripts call
// standinText("Downloading {0}%", 40). What the scenario writes (names, titles, messages) never
// goes through here, and the elements that show it carry "data-scenario".
(function () {
    "use strict";
    // English: [Simplified Chinese, Traditional Chinese]
    var texts = {
        // Shared
        "Cancel": ["取消", "取消"],
        "Close": ["关闭", "關閉"],
        "Details": ["详情", "詳情"],
        "Host": ["主持", "主持"],
        "Join": ["加入", "加入"],
        "Meeting ID {0}": ["会议号 {0}", "會議號 {0}"],
        "Meeting control": ["会议控制", "會議控制"],
        "Open in browser": ["在浏览器中打开", "在瀏覽器中開啟"],
        "Submit": ["提交", "提交"],
        "Not sent yet": ["未发送", "未傳送"],
        "Sent": ["已发送", "已傳送"],
        // Contacts
        "Contacts": ["通讯录", "通訊錄"],
        "Call": ["呼叫", "撥打"],
        "Join room": ["进入会议室", "進入會議室"],
        // Cloud folder
        "Cloud folder": ["云文件夹", "雲端資料夾"],
        "My recordings": ["我的录制", "我的錄製"],
        "Shared with me": ["共享给我", "與我共享"],
        "Refresh": ["刷新", "重新整理"],
        "{0} day left": ["剩余 {0} 天", "剩餘 {0} 天"],
        "{0} days left": ["剩余 {0} 天", "剩餘 {0} 天"],
        // My meetings and the scheduled meeting's page
        "My meetings": ["我的会议", "我的會議"],
        "Meeting details": ["会议详情", "會議詳情"],
        "Meeting ID:": ["会议号：", "會議號："],
        "Start time:": ["开始时间：", "開始時間："],
        "Join meeting": ["加入会议", "加入會議"],
        "Host meeting": ["主持会议", "主持會議"],
        "Done": ["完成", "完成"],
        "No such meeting ({0})": ["没有这场会议（{0}）", "沒有這場會議（{0}）"],
        // Notices
        "Notices": ["消息中心", "訊息中心"],
        "Notice": ["消息详情", "訊息詳情"],
        "Announcement": ["公告", "公告"],
        "View": ["查看", "檢視"],
        "View all": ["查看全部", "檢視全部"],
        "No notices yet": ["暂无消息", "暫無訊息"],
        "Meeting reminders and the service's announcements appear here.": ["会议提醒和服务公告会显示在这里。",
                                                                           "會議提醒和服務公告會顯示在這裡。"],
        // Live broadcasts
        "Live broadcasts": ["直播", "直播"],
        "Manage": ["管理", "管理"],
        "Playback": ["回放", "回放"],
        "Preview": ["预览", "預覽"],
        "Invitation codes": ["邀请码", "邀請碼"],
        "Manage broadcast": ["直播管理", "直播管理"],
        "Go to the live room": ["进入直播间", "進入直播間"],
        "Live room": ["直播间", "直播間"],
        "Start broadcast": ["开始直播", "開始直播"],
        "Broadcast playback": ["直播回放", "直播回放"],
        "Broadcast preview": ["直播预览", "直播預覽"],
        // Meeting control (participants and the shared desktop)
        "Participants": ["成员", "成員"],
        "Participant": ["参会者", "參會者"],
        "Camera": ["摄像头", "攝影機"],
        "Microphone": ["麦克风", "麥克風"],
        "On": ["开", "開"],
        "Off": ["关", "關"],
        "Full screen": ["全屏", "全螢幕"],
        "Exit full screen": ["退出全屏", "結束全螢幕"],
        "Export sign-ins": ["导出签到", "匯出簽到"],
        "Export votes": ["导出投票", "匯出投票"],
        "Shared desktop": ["共享桌面", "共享桌面"],
        "Back to participants": ["返回成员", "返回成員"],
        "The meeting is not in progress: these are its planned participants, not a live list.":
            ["会议尚未进行：以下是计划参会的成员，并非实时名单。", "會議尚未進行：以下是計劃參會的成員，並非即時名單。"],
        "The participants could not be loaded: the service does not answer. Trying again...":
            ["无法加载成员：服务没有响应，正在重试……", "無法載入成員：服務沒有回應，正在重試……"],
        "The participants could not be loaded: this page has no service address.":
            ["无法加载成员：本页面没有服务地址。", "無法載入成員：本頁面沒有服務位址。"],
        "Shared desktop controls": ["共享桌面控制", "共享桌面控制"],
        "Mute all": ["全体静音", "全體靜音"],
        "Lock meeting": ["锁定会议", "鎖定會議"],
        "Stop sharing": ["结束共享", "結束共享"],
        // Meeting chat
        "Meeting chat": ["会议聊天", "會議聊天"],
        "Me": ["我", "我"],
        "Private": ["私聊", "私聊"],
        "[Image]": ["[图片]", "[圖片]"],
        "Not downloaded": ["未下载", "未下載"],
        "Downloading": ["下载中", "下載中"],
        "Downloading {0}%": ["下载中 {0}%", "下載中 {0}%"],
        "Downloaded": ["已下载", "已下載"],
        "Download failed": ["下载失败", "下載失敗"],
        "Open": ["打开", "開啟"],
        "Save as": ["另存为", "另存新檔"],
        "This message was recalled": ["此消息已撤回", "此訊息已撤回"],
        "Type a message": ["输入消息", "輸入訊息"],
        "Send": ["发送", "傳送"],
        "Save chat log": ["保存聊天记录", "儲存聊天紀錄"],
        // Service desk
        "Call center": ["呼叫中心", "客服中心"],
        "Service desk": ["服务台", "服務台"],
        "Connecting you to an agent…": ["您好，客服正在为您接通", "您好，客服正在為您接通"],
        "Hide page": ["收起页面", "收起頁面"],
        // Invitation
        "Meeting invitation": ["会议邀请", "會議邀請"],
        // Interactive tools
        "Vote": ["投票", "投票"],
        "No time limit": ["不限时", "不限時"],
        "{0} second left": ["剩余 {0} 秒", "剩餘 {0} 秒"],
        "{0} seconds left": ["剩余 {0} 秒", "剩餘 {0} 秒"],
        "Option A": ["方案 A", "方案 A"],
        "Option B": ["方案 B", "方案 B"],
        "Quiz": ["答题", "答題"],
        "The quiz has ended": ["已结束", "已結束"],
        "Don't submit": ["不提交", "不提交"],
        "Results": ["结果", "結果"],
        "Option {0}": ["选项 {0}", "選項 {0}"],
        "Sign-in": ["签到", "簽到"],
        "Evaluation": ["评价", "評價"],
        "Sent: {0} of 5 stars": ["已发送：{0} 星", "已傳送：{0} 星"],
        // The identity provider's sign-in
        "Sign in": ["登录", "登入"],
        "Sign in: {0}": ["登录：{0}", "登入：{0}"],
        "Account": ["账号", "帳號"],
        "Password": ["密码", "密碼"],
        "Enter your account and password.": ["请输入账号和密码", "請輸入帳號和密碼"],
        "Canceled": ["已取消", "已取消"],
        // The service's front page
        "Vemora meeting service (stand-in)": ["Vemora 会议服务（模拟）", "Vemora 會議服務（模擬）"]
    };

    function languageOf(tag) {
        var t = String(tag || "").trim().replace(/_/g, "-").toLowerCase();
        if (t === "zh-tw" || t === "zh-hk" || t === "zh-mo" || t.indexOf("zh-hant") === 0)
            return "zh-TW";
        if (t === "zh" || t.indexOf("zh-") === 0)
            return "zh-CN";
        return "en-US";
    }

    var query = new URLSearchParams(location.search);
    var asked = query.get("locale") || query.get("lang") || (window.standinData && window.standinData.locale) || "";
    var language = languageOf(asked);
    var column = {"zh-CN": 0, "zh-TW": 1}[language];

    /// The page's language: "en-US", "zh-CN" or "zh-TW".
    window.standinLanguage = language;
    /// The text in the page's language, "{0}", "{1}"... replaced by the arguments that follow.
    window.standinText = function (english) {
        var row = texts[english];
        var text = row && column !== undefined ? row[column] : english;
        var args = Array.prototype.slice.call(arguments, 1);
        return text.replace(/\{(\d+)\}/g, function (whole, n) { return n < args.length ? String(args[n]) : whole; });
    };
    /// "{0} day left" or "{0} days left" by the count, in the page's language.
    window.standinCount = function (one, many, count) {
        return standinText(Number(count) === 1 ? one : many, count);
    };
    /// The query item that hands the page's language on to an address the page builds.
    window.standinLocaleItem = function () {
        return "locale=" + encodeURIComponent(language);
    };

    /// Fills a heading with the page's words (English keys, joined by " · ") and, after them, the
    /// scenario's own text (a meeting's subject...) in an element of its own, when there is one.
    window.standinHeading = function (element, words, data) {
        element.textContent = words.map(function (w) { return standinText(w); }).join(" · ");
        if (!data)
            return;
        var own = document.createElement("span");
        own.setAttribute("data-scenario", "");
        own.textContent = data;
        element.appendChild(document.createTextNode(" · "));
        element.appendChild(own);
    };

    function apply() {
        document.documentElement.lang = language;
        // Form controls take the page's face: the engine's own default for a page in English is a
        // serif one. The pages ask for the Simplified Chinese face; Traditional Chinese has glyphs
        // of its own.
        var faces = document.createElement("style");
        faces.textContent = "input, button, textarea, select { font-family: inherit; }"
            + " html:lang(zh-TW) body { font-family: \"Noto Sans CJK TC\", sans-serif; }";
        document.head.insertBefore(faces, document.head.firstChild);
        var shown = document.querySelectorAll("[data-text]");
        for (var i = 0; i < shown.length; ++i) {
            var e = shown[i];
            if (!e.hasAttribute("data-text-key"))
                e.setAttribute("data-text-key", e.textContent.trim());
            e.textContent = standinText(e.getAttribute("data-text-key"));
        }
        var placeholders = document.querySelectorAll("[data-text-placeholder]");
        for (var j = 0; j < placeholders.length; ++j)
            placeholders[j].placeholder = standinText(placeholders[j].getAttribute("data-text-placeholder"));
    }
    if (document.readyState === "loading")
        document.addEventListener("DOMContentLoaded", apply);
    else
        apply();
})();
