pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Huelark
import Huelark.Services

// The first screen: the logo on a dark backdrop for two seconds from its
// first frame, then the home page takes its place for good. The home page is
// built in the background meanwhile, so the switch itself costs no time.
Page {
    id: root
    objectName: "splashScreen"

    // The incubator of the home page, from the first frame on.
    property var homeBuild: null
    property bool handedOver: false
    // The window the first frame was drawn in, to time the home page's own.
    property var shownIn: null

    background: Rectangle {
        color: Theme.splashBackground
    }

    ShadowedImageCard {
        id: logo
        anchors.centerIn: parent
        anchors.verticalCenterOffset: logo.shadowOffsetY / 2
        source: "qrc:/assets/logo_full.png"
        cardSize: 150
        radius: 24
        shadowColor: Theme.splashShadow
        shadowBlur: 15
        shadowOffsetY: 5
    }

    LoggingCategory {
        id: startupLog
        name: "huelark.startup"
        defaultLogLevel: LoggingCategory.Info
    }

    Component {
        id: homePage
        HomePage {
            objectName: "homePage"
        }
    }

    // When the first frame was drawn, by the program's clock.
    property real shownAt: 0

    // Timers run on the animation clock, which falls behind the program's
    // clock when frames are slow (it lagged half a second on a loaded
    // machine): so look at the program's clock on every frame's tick, and
    // whenever it is stepped.
    Timer {
        id: handOver
        objectName: "handOver"
        interval: 16
        repeat: true
        onTriggered: root.handOverWhenDue()
    }

    Connections {
        target: Clock
        function onAdvanced() {
            root.handOverWhenDue();
        }
    }

    function handOverWhenDue() {
        if (!handOver.running || Clock.now() - root.shownAt < 2000)
            return;
        handOver.stop();
        root.showHome();
    }

    // afterAnimating comes on this thread just before each frame is drawn.
    Connections {
        id: firstFrame
        target: root.Window.window
        function onAfterAnimating() {
            firstFrame.enabled = false;
            root.shownIn = root.Window.window;
            root.shownAt = Clock.now();
            console.info(startupLog, "Splash screen: first frame");
            handOver.start();
            root.buildHome();
        }
    }

    Connections {
        id: homeFrame
        enabled: root.handedOver
        target: root.shownIn
        function onAfterAnimating() {
            homeFrame.target = null;
            console.info(startupLog, "Home page: first frame");
        }
    }

    StackView.onRemoved: root.discardHome()
    Component.onDestruction: root.discardHome()

    function buildHome() {
        const view = root.StackView.view;
        if (!view)
            return;
        root.homeBuild = homePage.incubateObject(view, { visible: false }, Qt.Asynchronous);
        root.homeBuild.onStatusChanged = status => {
            if (status === Component.Ready)
                console.info(startupLog, "Home page: built");
        };
    }

    function showHome() {
        // Taken down meanwhile: nothing to replace.
        if (root.handedOver || !root.homeBuild || root.StackView.status !== StackView.Active)
            return;
        // Slower than two seconds (a loaded machine): finish it now.
        if (root.homeBuild.status === Component.Loading)
            root.homeBuild.forceCompletion();
        if (root.homeBuild.status !== Component.Ready) {
            console.error(startupLog, "The home page could not be built");
            return;
        }
        root.handedOver = true;
        console.info(startupLog, "Home page replaces the splash screen");
        root.StackView.view.replace(root, root.homeBuild.object);
    }

    function discardHome() {
        if (root.handedOver || !root.homeBuild)
            return;
        const build = root.homeBuild;
        root.homeBuild = null;
        if (build.status === Component.Ready)
            build.object.destroy();
        else
            build.onStatusChanged = status => {
                if (status === Component.Ready)
                    build.object.destroy();
            };
    }
}
