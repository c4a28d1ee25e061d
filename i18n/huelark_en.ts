<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name></name>
    <message id="aboutTitle">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="addToFavourites">
        <source>Add to favourites</source>
        <translation>Add to favourites</translation>
    </message>
    <message id="appVersion">
        <source>App Version</source>
        <translation>App Version</translation>
    </message>
    <message id="autoSystem">
        <source>Auto (System)</source>
        <translation>Auto (System)</translation>
    </message>
    <message id="background">
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="chooseColor">
        <source>Choose a color</source>
        <translation>Choose a color</translation>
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
    <message id="codeCopied">
        <source>Code %1 copied!</source>
        <translation>Code %1 copied!</translation>
    </message>
    <message id="contrastLabel">
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message id="contrastPairsLabel">
        <source>Contrast Pairs</source>
        <translation>Contrast Pairs</translation>
    </message>
    <message id="copyCode">
        <source>Copy %1</source>
        <translation>Copy %1</translation>
    </message>
    <message id="copyOfName">
        <source>Copy of %1</source>
        <translation>Copy of %1</translation>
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
    <message id="importAction">
        <source>Import</source>
        <translation>Import</translation>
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
    <message id="myPalettes">
        <source>My Palettes</source>
        <translation>My Palettes</translation>
    </message>
    <message id="newPaletteName">
        <source>New Palette</source>
        <translation>New Palette</translation>
    </message>
    <message id="noPalettesMatch">
        <source>No palettes match</source>
        <translation>No palettes match</translation>
    </message>
    <message id="noPalettesYet">
        <source>You haven't saved any palettes yet.</source>
        <translation>You haven't saved any palettes yet.</translation>
    </message>
    <message id="noticeDismiss">
        <source>Dismiss</source>
        <translation>Dismiss</translation>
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
    <message id="pickFromScreen">
        <source>Pick a color from the screen</source>
        <translation>Pick a color from the screen</translation>
    </message>
    <message id="preferencesReset">
        <source>The preferences could not be read and were reset. The damaged copy is kept in %1</source>
        <translation>The preferences could not be read and were reset. The damaged copy is kept in %1</translation>
    </message>
    <message id="preferencesResetNotKept">
        <source>The preferences could not be read and were reset.</source>
        <translation>The preferences could not be read and were reset.</translation>
    </message>
    <message id="removeFromFavourites">
        <source>Remove from favourites</source>
        <translation>Remove from favourites</translation>
    </message>
    <message id="searchByColor">
        <source>Search by a color</source>
        <translation>Search by a color</translation>
    </message>
    <message id="searchPalettes">
        <source>Search by name or #color</source>
        <translation>Search by name or #color</translation>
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
    <message id="textContrastColor">
        <source>Color for Text/Contrast</source>
        <translation>Color for Text/Contrast</translation>
    </message>
    <message id="textLabel">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="themeLabel">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Light</translation>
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
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>View licenses</translation>
    </message>
</context>
</TS>
