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

// What the home pages share: the page's query, the scenario's data and a line that says which
// gateway keys and configuration keys the page got from the client (never a gateway value).
(function () {
    "use strict";
    window.standinQuery = function (name) {
        return new URLSearchParams(location.search).get(name) || "";
    };
    window.standinData = window.standinData || {};
    window.standinShowBridgeInfo = function (element) {
        onQtBridge(function (bridge) {
            bridge.getApiGatewayParams(function (gateway) {
                var keys = [];
                try { keys = Object.keys(JSON.parse(atob(gateway || ""))).sort(); } catch (e) { keys = ["unreadable"]; }
                bridge.getCacheData("configInfo", function (config) {
                    var info = {};
                    try { info = JSON.parse(config || "{}"); } catch (e) { info = {}; }
                    var abilities = Array.isArray(info.abilities) ? info.abilities.join(",") : "none";
                    element.textContent = "gateway: " + keys.join(",") + " · config: " + Object.keys(info).sort().join(",")
                        + " · abilities: " + abilities;
                    element.setAttribute("data-ready", "true");
                });
            });
        });
    };
})();
