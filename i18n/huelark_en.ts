<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name></name>
    <message id="aboutTitle">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="accessibilityView">
        <source>Accessibility</source>
        <translation>Accessibility</translation>
    </message>
    <message id="achromatopsia">
        <source>Achromatopsia</source>
        <translation>Achromatopsia</translation>
    </message>
    <message id="addToFavourites">
        <source>Add to favourites</source>
        <translation>Add to favourites</translation>
    </message>
    <message id="apcaBand15">
        <source>Lc 15: non-text elements</source>
        <translation>Lc 15: non-text elements</translation>
    </message>
    <message id="apcaBand30">
        <source>Lc 30: spot text such as placeholders</source>
        <translation>Lc 30: spot text such as placeholders</translation>
    </message>
    <message id="apcaBand45">
        <source>Lc 45: large text and headlines</source>
        <translation>Lc 45: large text and headlines</translation>
    </message>
    <message id="apcaBand60">
        <source>Lc 60: other text</source>
        <translation>Lc 60: other text</translation>
    </message>
    <message id="apcaBand75">
        <source>Lc 75: body text</source>
        <translation>Lc 75: body text</translation>
    </message>
    <message id="apcaBand90">
        <source>Lc 90: preferred for body text</source>
        <translation>Lc 90: preferred for body text</translation>
    </message>
    <message id="apcaHeading">
        <source>APCA lightness contrast</source>
        <translation>APCA lightness contrast</translation>
    </message>
    <message id="appVersion">
        <source>App Version</source>
        <translation>App Version</translation>
    </message>
    <message id="auditCellName">
        <source>%1 on %2: ratio %3 to 1, Lc %4, %5</source>
        <translation>%1 on %2: ratio %3 to 1, Lc %4, %5</translation>
    </message>
    <message id="auditCollisionsHeading">
        <source>Colors that collide</source>
        <translation>Colors that collide</translation>
    </message>
    <message id="auditCollisionsHint">
        <source>Pairs that normal vision tells apart but that look alike with a full deficiency (OKLab distance under %1).</source>
        <translation>Pairs that normal vision tells apart but that look alike with a full deficiency (OKLab distance under %1).</translation>
    </message>
    <message id="auditNoColors">
        <source>This palette has no colors to check.</source>
        <translation>This palette has no colors to check.</translation>
    </message>
    <message id="auditPairsHeading">
        <source>Contrast of every pair</source>
        <translation>Contrast of every pair</translation>
    </message>
    <message id="auditPairsHint">
        <source>Each row's color as text on each column's color: WCAG ratio, APCA Lc and the level reached.</source>
        <translation>Each row's color as text on each column's color: WCAG ratio, APCA Lc and the level reached.</translation>
    </message>
    <message id="auditTruncated">
        <source>Only the first %1 colors of this palette are checked.</source>
        <translation>Only the first %1 colors of this palette are checked.</translation>
    </message>
    <message id="autoSystem">
        <source>Auto (System)</source>
        <translation>Auto (System)</translation>
    </message>
    <message id="background">
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message id="backgroundCssName">
        <source>Background as CSS color text</source>
        <translation>Background as CSS color text</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="channelBlue">
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message id="channelGreen">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="channelRed">
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message id="chooseColor">
        <source>Choose a color</source>
        <translation>Choose a color</translation>
    </message>
    <message id="chooseFormats">
        <source>Choose formats</source>
        <translation>Choose formats</translation>
    </message>
    <message id="chooseFormatsDone">
        <source>Done choosing</source>
        <translation>Done choosing</translation>
    </message>
    <message id="chooseImageSeed">
        <source>Choose a color to start from.</source>
        <translation>Choose a color to start from.</translation>
    </message>
    <message id="chooseSecondColorMessage">
        <source>Choose a second color to generate the contrast pairs.</source>
        <translation>Choose a second color to generate the contrast pairs.</translation>
    </message>
    <message id="clearSearch">
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="cmykNaiveNote">
        <source>naive device CMYK, not color-managed</source>
        <translation>naive device CMYK, not color-managed</translation>
    </message>
    <message id="codeCopied">
        <source>Code %1 copied!</source>
        <translation>Code %1 copied!</translation>
    </message>
    <message id="collisionName">
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message id="colorFormats">
        <source>Color Formats</source>
        <translation>Color Formats</translation>
    </message>
    <message id="colorMappedToSrgb">
        <source>This color lies outside sRGB: the formats show the nearest sRGB color (CSS gamut mapping). The color as given:</source>
        <translation>This color lies outside sRGB: the formats show the nearest sRGB color (CSS gamut mapping). The color as given:</translation>
    </message>
    <message id="colorModel">
        <source>Color model</source>
        <translation>Color model</translation>
    </message>
    <message id="colorSwatch">
        <source>Color %1</source>
        <translation>Color %1</translation>
    </message>
    <message id="colorTextInvalid">
        <source>Not a CSS color: look at character %1</source>
        <translation>Not a CSS color: look at character %1</translation>
    </message>
    <message id="contrastHigh">
        <source>High contrast</source>
        <translation>High contrast</translation>
    </message>
    <message id="contrastLabel">
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message id="contrastLevelLabel">
        <source>Contrast level</source>
        <translation>Contrast level</translation>
    </message>
    <message id="contrastMedium">
        <source>Medium contrast</source>
        <translation>Medium contrast</translation>
    </message>
    <message id="contrastPairsLabel">
        <source>Contrast Pairs</source>
        <translation>Contrast Pairs</translation>
    </message>
    <message id="contrastReduced">
        <source>Reduced contrast</source>
        <translation>Reduced contrast</translation>
    </message>
    <message id="contrastSampleBody">
        <source>Body text at 16 pixels reads like this.</source>
        <translation>Body text at 16 pixels reads like this.</translation>
    </message>
    <message id="contrastSampleLarge">
        <source>Large text, 24 bold</source>
        <translation>Large text, 24 bold</translation>
    </message>
    <message id="contrastSampleName">
        <source>Sample: text %1 on background %2</source>
        <translation>Sample: text %1 on background %2</translation>
    </message>
    <message id="contrastSampleUi">
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message id="contrastStandard">
        <source>Standard contrast</source>
        <translation>Standard contrast</translation>
    </message>
    <message id="contrastSwap">
        <source>Swap text and background</source>
        <translation>Swap text and background</translation>
    </message>
    <message id="contrastTextColor">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="contrastTitle">
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message id="copyBackground">
        <source>Copy background %1</source>
        <translation>Copy background %1</translation>
    </message>
    <message id="copyCode">
        <source>Copy %1</source>
        <translation>Copy %1</translation>
    </message>
    <message id="copyFormat">
        <source>Copy %1</source>
        <translation>Copy %1</translation>
    </message>
    <message id="copyOfName">
        <source>Copy of %1</source>
        <translation>Copy of %1</translation>
    </message>
    <message id="copySchemeRole">
        <source>Copy %1, %2, %3</source>
        <translation>Copy %1, %2, %3</translation>
    </message>
    <message id="copyText">
        <source>Copy text %1</source>
        <translation>Copy text %1</translation>
    </message>
    <message id="createPaletteFromColor">
        <source>Create a Palette from this Color</source>
        <translation>Create a Palette from this Color</translation>
    </message>
    <message id="createdOnDate">
        <source>Created on: %1</source>
        <translation>Created on: %1</translation>
    </message>
    <message id="creatingPdf">
        <source>Creating PDF...</source>
        <translation>Creating PDF...</translation>
    </message>
    <message id="cssColorHint">
        <source>For example #1e88e5, rgb(30 136 229), hsl(208 79% 51%), oklch(0.62 0.17 251) or a color name</source>
        <translation>For example #1e88e5, rgb(30 136 229), hsl(208 79% 51%), oklch(0.62 0.17 251) or a color name</translation>
    </message>
    <message id="cssColorLabel">
        <source>Any CSS color</source>
        <translation>Any CSS color</translation>
    </message>
    <message id="darkSchemeHeading">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="darkSchemeRoleName">
        <source>%1 (dark)</source>
        <translation>%1 (dark)</translation>
    </message>
    <message id="deuteranomaly">
        <source>Deuteranomaly</source>
        <translation>Deuteranomaly</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="duplicatePalette">
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message id="enterHexValue">
        <source>Enter the HEX value</source>
        <translation>Enter the HEX value</translation>
    </message>
    <message id="enterName">
        <source>Enter a name</source>
        <translation>Enter a name</translation>
    </message>
    <message id="exportAs">
        <source>Export as</source>
        <translation>Export as</translation>
    </message>
    <message id="exportDialogTitle">
        <source>Export palette</source>
        <translation>Export palette</translation>
    </message>
    <message id="exportFormatAse">
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message id="exportFormatCss">
        <source>CSS custom properties</source>
        <translation>CSS custom properties</translation>
    </message>
    <message id="exportFormatGpl">
        <source>GIMP palette</source>
        <translation>GIMP palette</translation>
    </message>
    <message id="exportFormatScss">
        <source>SCSS variables</source>
        <translation>SCSS variables</translation>
    </message>
    <message id="exportFormatTailwind">
        <source>Tailwind CSS v4 theme</source>
        <translation>Tailwind CSS v4 theme</translation>
    </message>
    <message id="exportFormatTokens">
        <source>Design tokens</source>
        <translation>Design tokens</translation>
    </message>
    <message id="exportPalette">
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message id="favouritesOnly">
        <source>Favourites only</source>
        <translation>Favourites only</translation>
    </message>
    <message id="fileDialogEmptyFolder">
        <source>No matching files here</source>
        <translation>No matching files here</translation>
    </message>
    <message id="fileDialogFileName">
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message id="fileDialogFilter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="fileDialogFolderName">
        <source>%1, folder</source>
        <translation>%1, folder</translation>
    </message>
    <message id="fileDialogHome">
        <source>Home folder</source>
        <translation>Home folder</translation>
    </message>
    <message id="fileDialogUp">
        <source>Up one folder</source>
        <translation>Up one folder</translation>
    </message>
    <message id="findingSeeds">
        <source>Looking for colors… %1%</source>
        <translation>Looking for colors… %1%</translation>
    </message>
    <message id="fixBackground">
        <source>Fix background</source>
        <translation>Fix background</translation>
    </message>
    <message id="fixHeading">
        <source>Nearest passing color</source>
        <translation>Nearest passing color</translation>
    </message>
    <message id="fixName">
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message id="fixTarget">
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message id="fixText">
        <source>Fix text</source>
        <translation>Fix text</translation>
    </message>
    <message id="formatsTitle">
        <source>Formats</source>
        <translation>Formats</translation>
    </message>
    <message id="fromImage">
        <source>From image…</source>
        <translation>From image…</translation>
    </message>
    <message id="generateNewColor">
        <source>Generate New Color</source>
        <translation>Generate New Color</translation>
    </message>
    <message id="generatePalette">
        <source>Generate Palette</source>
        <translation>Generate Palette</translation>
    </message>
    <message id="generatedPalette">
        <source>Generated Palette</source>
        <translation>Generated Palette</translation>
    </message>
    <message id="generatedWith">
        <source>Generated with Huelark App</source>
        <translation>Generated with Huelark App</translation>
    </message>
    <message id="headerLine">
        <source>Background %1 / Text %2</source>
        <translation>Background %1 / Text %2</translation>
    </message>
    <message id="hexToRgbTitle">
        <source>HEX -&gt; RGB Conversion</source>
        <translation>HEX -&gt; RGB Conversion</translation>
    </message>
    <message id="highFidelityLabel">
        <source>High Fidelity Palette (for colors)</source>
        <translation>High Fidelity Palette (for colors)</translation>
    </message>
    <message id="hsvNotCssNote">
        <source>not a CSS syntax</source>
        <translation>not a CSS syntax</translation>
    </message>
    <message id="hueLabel">
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message id="imageDialogAction">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="imageDialogTitle">
        <source>Open an image</source>
        <translation>Open an image</translation>
    </message>
    <message id="imageFilter">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="imageOpenFailed">
        <source>The image could not be read: %1</source>
        <translation>The image could not be read: %1</translation>
    </message>
    <message id="imageSeedsTitle">
        <source>Colors from an image</source>
        <translation>Colors from an image</translation>
    </message>
    <message id="imageTooLarge">
        <source>it is larger than 256 MiB or 64 megapixels</source>
        <translation>it is larger than 256 MiB or 64 megapixels</translation>
    </message>
    <message id="importAction">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="importDialogTitle">
        <source>Import a palette</source>
        <translation>Import a palette</translation>
    </message>
    <message id="importFileTooLarge">
        <source>the file is larger than %1 MiB</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message id="importFilterAll">
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message id="importFilterPalettes">
        <source>Palette files</source>
        <translation>Palette files</translation>
    </message>
    <message id="importNotRegularFile">
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message id="importPalette">
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message id="languageLabel">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="largeTextLevel">
        <source>Large text</source>
        <translation>Large text</translation>
    </message>
    <message id="levelFails">
        <source>%1: fails</source>
        <translation>%1: fails</translation>
    </message>
    <message id="levelPasses">
        <source>%1: passes</source>
        <translation>%1: passes</translation>
    </message>
    <message id="lightSchemeHeading">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="lightSchemeRoleName">
        <source>%1 (light)</source>
        <translation>%1 (light)</translation>
    </message>
    <message id="markFail">
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message id="markLarge">
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message id="moreActions">
        <source>More options</source>
        <translation>More options</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message id="materialSchemeLabel">
        <source>Material Scheme (light and dark)</source>
        <translation>Material Scheme (light and dark)</translation>
    </message>
    <message id="myPalettes">
        <source>My Palettes</source>
        <translation>My Palettes</translation>
    </message>
    <message id="navigateBack">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="newPaletteName">
        <source>New Palette</source>
        <translation>New Palette</translation>
    </message>
    <message id="noCollisions">
        <source>No collisions</source>
        <translation>No collisions</translation>
    </message>
    <message id="noFixFound">
        <source>No tone of either color reaches the target.</source>
        <translation>No tone of either color reaches the target.</translation>
    </message>
    <message id="noFormatsShown">
        <source>No format is shown: choose some below.</source>
        <translation>No format is shown: choose some below.</translation>
    </message>
    <message id="noPalettesMatch">
        <source>No palettes match</source>
        <translation>No palettes match</translation>
    </message>
    <message id="noPalettesYet">
        <source>You haven't saved any palettes yet.</source>
        <translation>You haven't saved any palettes yet.</translation>
    </message>
    <message id="noRecentColors">
        <source>The colors you copy or pick with the eyedropper appear here.</source>
        <translation>The colors you copy or pick with the eyedropper appear here.</translation>
    </message>
    <message id="notAnImage">
        <source>it is not an image that can be read</source>
        <translation>it is not an image that can be read</translation>
    </message>
    <message id="noticeDismiss">
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message id="normalTextLevel">
        <source>Normal text</source>
        <translation>Normal text</translation>
    </message>
    <message id="oklchEditorTitle">
        <source>OKLCH</source>
        <translation>OKLCH</translation>
    </message>
    <message id="opacityLabel">
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message id="opacityValue">
        <source>opacity %1%</source>
        <translation>opacity %1%</translation>
    </message>
    <message id="openMenu">
        <source>Open menu</source>
        <translation>Open menu</translation>
    </message>
    <message id="pairAccessibleName">
        <source>%1: background %2, text %3, contrast %4 : 1</source>
        <translation>%1: background %2, text %3, contrast %4 : 1</translation>
    </message>
    <message id="pairFails">
        <source>This pair misses the target. Apply the nearest color that reaches it:</source>
        <translation>This pair misses the target. Apply the nearest color that reaches it:</translation>
    </message>
    <message id="pairPasses">
        <source>This pair reaches the target.</source>
        <translation>This pair reaches the target.</translation>
    </message>
    <message id="paletteDeleteFailed">
        <source>The palette could not be deleted: %1</source>
        <translation>The palette could not be deleted: %1</translation>
    </message>
    <message id="paletteDeletedNotice">
        <source>%1 deleted</source>
        <translation>%1 deleted</translation>
    </message>
    <message id="paletteDetail">
        <source>Palette Detail</source>
        <translation>Palette Detail</translation>
    </message>
    <message id="paletteDuplicateFailed">
        <source>The palette could not be duplicated: %1</source>
        <translation>The palette could not be duplicated: %1</translation>
    </message>
    <message id="paletteExported">
        <source>Palette exported to %1</source>
        <translation>Palette exported to %1</translation>
    </message>
    <message id="paletteExportFailed">
        <source>The palette could not be exported: %1</source>
        <translation>The palette could not be exported: %1</translation>
    </message>
    <message id="paletteImported" numerus="yes">
        <source>Imported %1: %n color(s)</source>
        <translation>
            <numerusform>Imported %1: %n color</numerusform>
            <numerusform>Imported %1: %n colors</numerusform>
        </translation>
    </message>
    <message id="paletteFlagFailed">
        <source>The favourite could not be saved: %1</source>
        <translation>The favourite could not be saved: %1</translation>
    </message>
    <message id="paletteImportFailed">
        <source>%1 could not be imported: %2</source>
        <translation>%1 could not be imported: %2</translation>
    </message>
    <message id="paletteRenameFailed">
        <source>The palette could not be renamed: %1</source>
        <translation>The palette could not be renamed: %1</translation>
    </message>
    <message id="paletteRestoreFailed">
        <source>The palette could not be restored: %1</source>
        <translation>The palette could not be restored: %1</translation>
    </message>
    <message id="paletteSaved">
        <source>Palette saved successfully!</source>
        <translation>Palette saved successfully!</translation>
    </message>
    <message id="paletteSaveFailed">
        <source>The palette could not be saved: %1</source>
        <translation>The palette could not be saved: %1</translation>
    </message>
    <message id="pickBackgroundFromScreen">
        <source>Pick the background from the screen</source>
        <translation>Pick the background from the screen</translation>
    </message>
    <message id="pickFromScreen">
        <source>Pick a color from the screen</source>
        <translation>Pick a color from the screen</translation>
    </message>
    <message id="pickTextFromScreen">
        <source>Pick the text color from the screen</source>
        <translation>Pick the text color from the screen</translation>
    </message>
    <message id="preferencesReset">
        <source>The preferences could not be read and were reset. The damaged copy is kept in %1</source>
        <translation>The preferences could not be read and were reset. The damaged copy is kept in %1</translation>
    </message>
    <message id="preferencesResetNotKept">
        <source>The preferences could not be read and were reset.</source>
        <translation>The preferences could not be read and were reset.</translation>
    </message>
    <message id="protanomaly">
        <source>Protanomaly</source>
        <translation>Protanomaly</translation>
    </message>
    <message id="recentColorsTitle">
        <source>Recent colors</source>
        <translation>Recent colors</translation>
    </message>
    <message id="removeFromFavourites">
        <source>Remove from favourites</source>
        <translation>Remove from favourites</translation>
    </message>
    <message id="replaceFileAction">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="replaceFileText">
        <source>A file with this name already exists in %1. Replacing it overwrites what it holds.</source>
        <translation>A file with this name already exists in %1. Replacing it overwrites what it holds.</translation>
    </message>
    <message id="replaceFileTitle">
        <source>Replace “%1”?</source>
        <translation>Replace “%1”?</translation>
    </message>
    <message id="saveCopyDialogTitle">
        <source>Save a copy</source>
        <translation>Save a copy</translation>
    </message>
    <message id="schemeVariantLabel">
        <source>Scheme variant</source>
        <translation>Scheme variant</translation>
    </message>
    <message id="searchByColor">
        <source>Search by a color</source>
        <translation>Search by a color</translation>
    </message>
    <message id="searchPalettes">
        <source>Search by name or #color</source>
        <translation>Search by name or #color</translation>
    </message>
    <message id="severityName">
        <source>Severity</source>
        <translation>Severity</translation>
    </message>
    <message id="severityValue">
        <source>Severity %1%</source>
        <translation>Severity %1%</translation>
    </message>
    <message id="shareAskingDesktop">
        <source>Asking the desktop…</source>
        <translation>Asking the desktop…</translation>
    </message>
    <message id="shareCopiedToClipboard">
        <source>Copied to the clipboard</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message id="shareCopySaved">
        <source>Copy saved to %1</source>
        <translation>Copy saved to %1</translation>
    </message>
    <message id="shareNeedsDesktopSession">
        <source>Needs a desktop session</source>
        <translation>Needs a desktop session</translation>
    </message>
    <message id="shareNeedsFileManager">
        <source>Needs a file manager on the desktop</source>
        <translation>Needs a file manager on the desktop</translation>
    </message>
    <message id="showColors">
        <source>Show the colors</source>
        <translation>Show the colors</translation>
    </message>
    <message id="sortName">
        <source>By name</source>
        <translation>By name</translation>
    </message>
    <message id="sortNewest">
        <source>Newest first</source>
        <translation>Newest first</translation>
    </message>
    <message id="sortOldest">
        <source>Oldest first</source>
        <translation>Oldest first</translation>
    </message>
    <message id="sortPalettes">
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message id="srgbGamutEnds">
        <source>The mark on the chroma track is where sRGB ends at this lightness and hue (chroma %1).</source>
        <translation>The mark on the chroma track is where sRGB ends at this lightness and hue (chroma %1).</translation>
    </message>
    <message id="storeCompactionFailed">
        <source>The palette store could not be compacted (%1). Your palettes are saved.</source>
        <translation>The palette store could not be compacted (%1). Your palettes are saved.</translation>
    </message>
    <message id="storeDamaged" numerus="yes">
        <source>%n saved palette(s) could not be read. A copy of the damaged data is kept in %1</source>
        <translation>
            <numerusform>%n saved palette could not be read. A copy of the damaged data is kept in %1</numerusform>
            <numerusform>%n saved palettes could not be read. A copy of the damaged data is kept in %1</numerusform>
        </translation>
    </message>
    <message id="storeDamagedUncounted">
        <source>Some saved palettes could not be read. A copy of the damaged data is kept in %1</source>
        <translation>Some saved palettes could not be read. A copy of the damaged data is kept in %1</translation>
    </message>
    <message id="storeRecover">
        <source>Recover</source>
        <translation>Recover</translation>
    </message>
    <message id="storeRecovered" numerus="yes">
        <source>%n palette(s) recovered</source>
        <translation>
            <numerusform>%n palette recovered</numerusform>
            <numerusform>%n palettes recovered</numerusform>
        </translation>
    </message>
    <message id="storeRecoverFailed">
        <source>The palettes could not be recovered: %1</source>
        <translation>The palettes could not be recovered: %1</translation>
    </message>
    <message id="randomColorTitle">
        <source>Random Color Generator</source>
        <translation>Random Color Generator</translation>
    </message>
    <message id="renamePalette">
        <source>Rename Palette</source>
        <translation>Rename Palette</translation>
    </message>
    <message id="rgbToHexTitle">
        <source>RGB -&gt; HEX Conversion</source>
        <translation>RGB -&gt; HEX Conversion</translation>
    </message>
    <message id="sampleText">
        <source>This is a sample text for readability.</source>
        <translation>This is a sample text for readability.</translation>
    </message>
    <message id="saturationBrightness">
        <source>Saturation and brightness</source>
        <translation>Saturation and brightness</translation>
    </message>
    <message id="saturationBrightnessValue">
        <source>Saturation %1 %, brightness %2 %</source>
        <translation>Saturation %1 %, brightness %2 %</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="savePalette">
        <source>Save Palette</source>
        <translation>Save Palette</translation>
    </message>
    <message id="screenshotFailed">
        <source>Screenshot capture failed.</source>
        <translation>Screenshot capture failed.</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="shareByEmail">
        <source>Send by e-mail</source>
        <translation>Send by e-mail</translation>
    </message>
    <message id="shareCopyToClipboard">
        <source>Copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message id="shareDesktopNoAnswer">
        <source>the desktop did not answer in time</source>
        <translation>the desktop did not answer in time</translation>
    </message>
    <message id="shareEmailFailed">
        <source>The e-mail could not be prepared: %1</source>
        <translation>The e-mail could not be prepared: %1</translation>
    </message>
    <message id="shareFileFailed">
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message id="shareFileIsLink">
        <source>%1 is a symbolic link; it was not followed.</source>
        <translation>%1 is a symbolic link; it was not followed.</translation>
    </message>
    <message id="shareFileNotPlain">
        <source>%1 is not a plain file of yours; it was left alone.</source>
        <translation>%1 is not a plain file of yours; it was left alone.</translation>
    </message>
    <message id="shareFolderUnsafe">
        <source>%1 is not a private folder: it must be yours, not a link, and closed to other users.</source>
        <translation>%1 is not a private folder: it must be yours, not a link, and closed to other users.</translation>
    </message>
    <message id="shareMessage">
        <source>Here's the palette I created: </source>
        <translation>Here's the palette I created: </translation>
    </message>
    <message id="shareOpenFailed">
        <source>No application could open the PDF.</source>
        <translation>No application could open the PDF.</translation>
    </message>
    <message id="shareOpenInViewer">
        <source>Open in viewer</source>
        <translation>Open in viewer</translation>
    </message>
    <message id="shareSaveCopy">
        <source>Save a copy…</source>
        <translation>Save a copy…</translation>
    </message>
    <message id="shareSaveCopyFailed">
        <source>The copy could not be saved: %1</source>
        <translation>The copy could not be saved: %1</translation>
    </message>
    <message id="shareSheetTitle">
        <source>Share palette</source>
        <translation>Share palette</translation>
    </message>
    <message id="shareShowInFolder">
        <source>Show in folder</source>
        <translation>Show in folder</translation>
    </message>
    <message id="shareShowInFolderFailed">
        <source>The file manager could not show the PDF: %1</source>
        <translation>The file manager could not show the PDF: %1</translation>
    </message>
    <message id="sharingError">
        <source>Error during sharing:</source>
        <translation>Error during sharing:</translation>
    </message>
    <message id="softwareLicenses">
        <source>Software licenses</source>
        <translation>Software licenses</translation>
    </message>
    <message id="standardLabel">
        <source>Standard Palette (for UI/Text)</source>
        <translation>Standard Palette (for UI/Text)</translation>
    </message>
    <message id="startingColor">
        <source>Starting Color</source>
        <translation>Starting Color</translation>
    </message>
    <message id="startupDataFolder">
        <source>Huelark cannot create the folder where it keeps its data: %1</source>
        <translation>Huelark cannot create the folder where it keeps its data: %1</translation>
    </message>
    <message id="startupFailedTitle">
        <source>Huelark could not start</source>
        <translation>Huelark could not start</translation>
    </message>
    <message id="startupNoDataFolder">
        <source>Huelark cannot find the folder where it keeps its data.</source>
        <translation>Huelark cannot find the folder where it keeps its data.</translation>
    </message>
    <message id="startupPaletteStore">
        <source>Huelark cannot open the palettes kept in %1</source>
        <translation>Huelark cannot open the palettes kept in %1</translation>
    </message>
    <message id="tapToChange">
        <source>Tap to change</source>
        <translation>Tap to change</translation>
    </message>
    <message id="tapToChoose">
        <source>Tap to choose</source>
        <translation>Tap to choose</translation>
    </message>
    <message id="targetLarge">
        <source>Large text 3:1</source>
        <translation>Large text 3:1</translation>
    </message>
    <message id="targetUi">
        <source>UI components 3:1</source>
        <translation>UI components 3:1</translation>
    </message>
    <message id="textContrastColor">
        <source>Color for Text/Contrast</source>
        <translation>Color for Text/Contrast</translation>
    </message>
    <message id="textCssName">
        <source>Text color as CSS color text</source>
        <translation>Text color as CSS color text</translation>
    </message>
    <message id="textLabel">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="themeFormatAndroid">
        <source>Android theme (colors.xml)</source>
        <translation>Android theme (colors.xml)</translation>
    </message>
    <message id="themeFormatCompose">
        <source>Jetpack Compose theme (Kotlin)</source>
        <translation>Jetpack Compose theme (Kotlin)</translation>
    </message>
    <message id="themeFormatCss">
        <source>Web theme (CSS, light and dark)</source>
        <translation>Web theme (CSS, light and dark)</translation>
    </message>
    <message id="themeFormatFlutter">
        <source>Flutter theme (Dart)</source>
        <translation>Flutter theme (Dart)</translation>
    </message>
    <message id="themeFormatTokens">
        <source>Theme as design tokens (light and dark)</source>
        <translation>Theme as design tokens (light and dark)</translation>
    </message>
    <message id="themeLabel">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="tritanomaly">
        <source>Tritanomaly</source>
        <translation>Tritanomaly</translation>
    </message>
    <message id="uiComponentsLevel">
        <source>UI components</source>
        <translation>UI components</translation>
    </message>
    <message id="unnamedPalette">
        <source>Unnamed Palette</source>
        <translation>Unnamed Palette</translation>
    </message>
    <message id="creditLine">
        <source>Colors and palettes, made by the Huelark developers.</source>
        <translation>Colors and palettes, made by the Huelark developers.</translation>
    </message>
    <message id="licensesTitle">
        <source>Licenses</source>
        <translation>Licenses</translation>
    </message>
    <message id="useImageSeed">
        <source>Start from %1</source>
        <translation>Start from %1</translation>
    </message>
    <message id="variantContent">
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message id="variantExpressive">
        <source>Expressive</source>
        <translation>Expressive</translation>
    </message>
    <message id="variantFidelity">
        <source>Fidelity</source>
        <translation>Fidelity</translation>
    </message>
    <message id="variantFruitSalad">
        <source>Fruit salad</source>
        <translation>Fruit salad</translation>
    </message>
    <message id="variantMonochrome">
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message id="variantNeutral">
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message id="variantRainbow">
        <source>Rainbow</source>
        <translation>Rainbow</translation>
    </message>
    <message id="variantTonalSpot">
        <source>Tonal spot</source>
        <translation>Tonal spot</translation>
    </message>
    <message id="variantVibrant">
        <source>Vibrant</source>
        <translation>Vibrant</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>View licenses</translation>
    </message>
    <message id="visionHeading">
        <source>As seen with a color-vision deficiency</source>
        <translation>As seen with a color-vision deficiency</translation>
    </message>
    <message id="visionSampleName">
        <source>%1: text %2 on background %3</source>
        <translation>%1: text %2 on background %3</translation>
    </message>
    <message id="wcagHeading">
        <source>WCAG 2 contrast ratio</source>
        <translation>WCAG 2 contrast ratio</translation>
    </message>
    <message id="wcagRatioName">
        <source>Contrast ratio %1 to 1</source>
        <translation>Contrast ratio %1 to 1</translation>
    </message>
</context>
</TS>
