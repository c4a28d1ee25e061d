pragma Singleton
import QtQuick

// Code points of the Material icon font that the screens use.
QtObject {
    readonly property string fontFamily: "Material Icons"
    readonly property string menu: "\ue5d2"
    readonly property string arrowBack: "\ue5c4"
    readonly property string close: "\ue5cd"
    readonly property string swapHoriz: "\ue8d4"
    readonly property string casino: "\ueb40"
    readonly property string palette: "\ue40a"
    readonly property string contentCopy: "\ue14d"
    readonly property string errorOutline: "\ue001"
    readonly property string save: "\ue161"
    readonly property string colorize: "\ue3b8"
    readonly property string deleteBin: "\ue872"
    readonly property string history: "\ue889"
    readonly property string settings: "\ue8b8"
    readonly property string infoOutline: "\ue88f"
    readonly property string description: "\ue873"
    readonly property string brightness: "\ue3ab"
    readonly property string language: "\ue894"
    readonly property string chevronRight: "\ue5cc"
    readonly property string edit: "\ue3c9"
    readonly property string share: "\ue80d"
    readonly property string email: "\ue0be"
    readonly property string openInNew: "\ue89e"
    readonly property string folderOpen: "\ue2c8"
    readonly property string pictureAsPdf: "\ue415"
    readonly property string fileDownload: "\ue2c4"
    readonly property string fileUpload: "\ue2c6"
}
