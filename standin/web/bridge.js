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

// Calls `name` on the page bridge with the arguments that follow (a function last takes the
// answer) when the view offers that call: views publish different objects as "qtBridge", and a
// call the object lacks would be a script error. Returns whether the call went out.
window.standinCall = function (name) {
    "use strict";
    var bridge = window.qtBridge;
    if (!bridge || typeof bridge[name] !== "function")
        return false;
    bridge[name].apply(bridge, Array.prototype.slice.call(arguments, 1));
    return true;
};

// What the home pages share: the page's query, the scenario's data and what the page got from the
// client through the bridge. The last is for the tests, never for the user: the gateway keys and
// configuration keys (never a gateway value) go into the attributes of a hidden element.
(function () {
    "use strict";
    window.standinQuery = function (name) {
        return new URLSearchParams(location.search).get(name) || "";
    };
    window.standinData = window.standinData || {};
    window.standinShowBridgeInfo = function (element) {
        element.hidden = true;
        function done(keys, info) {
            element.setAttribute("data-gateway", keys.join(","));
            element.setAttribute("data-config", Object.keys(info).sort().join(","));
            element.setAttribute("data-abilities", Array.isArray(info.abilities) ? info.abilities.join(",") : "none");
            element.setAttribute("data-ready", "true");
        }
        function withConfig(keys) {
            var asked = standinCall("getCacheData", "configInfo", function (config) {
                var info = {};
                try { info = JSON.parse(config || "{}"); } catch (e) { info = {}; }
                done(keys, info);
            });
            if (!asked)
                done(keys, {});
        }
        onQtBridge(function () {
            var asked = standinCall("getApiGatewayParams", function (gateway) {
                var keys = [];
                try { keys = Object.keys(JSON.parse(atob(gateway || ""))).sort(); } catch (e) { keys = ["unreadable"]; }
                withConfig(keys);
            });
            if (!asked)
                withConfig(["none"]);
        });
    };
})();
