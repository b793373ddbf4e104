// Connects a stand-in page to the client's page bridge. Pages call onQtBridge(function (bridge) {...});
// outside the client (no transport) the callbacks never run and the page says so.
(function () {
    "use strict";
    var waiting = [];
    window.qtBridge = null;
    window.onQtBridge = function (callback) {
        if (window.qtBridge)
            callback(window.qtBridge);
        else
            waiting.push(callback);
    };
    function connect() {
        if (typeof qt === "undefined" || !qt.webChannelTransport || typeof QWebChannel === "undefined") {
            document.documentElement.setAttribute("data-bridge", "none");
            return;
        }
        new QWebChannel(qt.webChannelTransport, function (channel) {
            window.qtBridge = channel.objects.qtBridge || null;
            document.documentElement.setAttribute("data-bridge", window.qtBridge ? "connected" : "none");
            if (!window.qtBridge)
                return;
            waiting.splice(0).forEach(function (callback) { callback(window.qtBridge); });
        });
    }
    if (document.readyState === "loading")
        document.addEventListener("DOMContentLoaded", connect);
    else
        connect();
})();
