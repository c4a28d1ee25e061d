<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name></name>
    <message id="aboutTitle">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="addToFavourites">
        <source>Add to favourites</source>
        <translation>Aggiungi alle preferite</translation>
    </message>
    <message id="appVersion">
        <source>App Version</source>
        <translation>Versione dell'app</translation>
    </message>
    <message id="autoSystem">
        <source>Auto (System)</source>
        <translation>Auto(Sistema)</translation>
    </message>
    <message id="background">
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="chooseColor">
        <source>Choose a color</source>
        <translation>Scegli un colore</translation>
    </message>
    <message id="chooseSecondColorMessage">
        <source>Choose a second color to generate the contrast pairs.</source>
        <translation>Scegli un secondo colore per generare le coppie a contrasto.</translation>
    </message>
    <message id="clearSearch">
        <source>Clear search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="codeCopied">
        <source>Code %1 copied!</source>
        <translation>Codice %1 copiato!</translation>
    </message>
    <message id="contrastLabel">
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message id="contrastPairsLabel">
        <source>Contrast Pairs</source>
        <translation>Coppie a Contrasto</translation>
    </message>
    <message id="copyCode">
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message id="copyOfName">
        <source>Copy of %1</source>
        <translation>Copia di %1</translation>
    </message>
    <message id="createPaletteFromColor">
        <source>Create a Palette from this Color</source>
        <translation>Crea una Palette da questo Colore</translation>
    </message>
    <message id="createdOnDate">
        <source>Created on: %1</source>
        <translation>Creata il: %1</translation>
    </message>
    <message id="creatingPdf">
        <source>Creating PDF...</source>
        <translation>Creazione del PDF...</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message id="duplicatePalette">
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message id="enterHexValue">
        <source>Enter the HEX value</source>
        <translation>Inserisci il valore HEX</translation>
    </message>
    <message id="enterName">
        <source>Enter a name</source>
        <translation>Inserisci un nome</translation>
    </message>
    <message id="exportAs">
        <source>Export as</source>
        <translation>Esporta come</translation>
    </message>
    <message id="exportFormatAse">
        <source>Adobe Swatch Exchange</source>
        <translation>Adobe Swatch Exchange</translation>
    </message>
    <message id="exportFormatCss">
        <source>CSS custom properties</source>
        <translation>Proprietà personalizzate CSS</translation>
    </message>
    <message id="exportFormatGpl">
        <source>GIMP palette</source>
        <translation>Palette GIMP</translation>
    </message>
    <message id="exportFormatScss">
        <source>SCSS variables</source>
        <translation>Variabili SCSS</translation>
    </message>
    <message id="exportFormatTailwind">
        <source>Tailwind CSS v4 theme</source>
        <translation>Tema Tailwind CSS v4</translation>
    </message>
    <message id="exportFormatTokens">
        <source>Design tokens</source>
        <translation>Design token</translation>
    </message>
    <message id="exportPalette">
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message id="favouritesOnly">
        <source>Favourites only</source>
        <translation>Solo preferite</translation>
    </message>
    <message id="generateNewColor">
        <source>Generate New Color</source>
        <translation>Genera Nuovo Colore</translation>
    </message>
    <message id="generatePalette">
        <source>Generate Palette</source>
        <translation>Genera Palette</translation>
    </message>
    <message id="generatedPalette">
        <source>Generated Palette</source>
        <translation>Palette Generata</translation>
    </message>
    <message id="generatedWith">
        <source>Generated with Huelark App</source>
        <translation>Generata con Huelark App</translation>
    </message>
    <message id="headerLine">
        <source>Background %1 / Text %2</source>
        <translation>Sfondo %1 / Testo %2</translation>
    </message>
    <message id="hexToRgbTitle">
        <source>HEX -&gt; RGB Conversion</source>
        <translation>Conversione HEX -&gt; RGB</translation>
    </message>
    <message id="highFidelityLabel">
        <source>High Fidelity Palette (for colors)</source>
        <translation>Palette Fedele (per colori)</translation>
    </message>
    <message id="importAction">
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message id="importFileTooLarge">
        <source>the file is larger than %1 MiB</source>
        <translation>il file supera %1 MiB</translation>
    </message>
    <message id="importFilterAll">
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message id="importFilterPalettes">
        <source>Palette files</source>
        <translation>File di palette</translation>
    </message>
    <message id="importNotRegularFile">
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message id="importPalette">
        <source>Import…</source>
        <translation>Importa…</translation>
    </message>
    <message id="languageEnglish">
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message id="languageItalian">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="languageLabel">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="myPalettes">
        <source>My Palettes</source>
        <translation>Le mie Palette</translation>
    </message>
    <message id="newPaletteName">
        <source>New Palette</source>
        <translation>Nuova Palette</translation>
    </message>
    <message id="noPalettesMatch">
        <source>No palettes match</source>
        <translation>Nessuna palette corrisponde</translation>
    </message>
    <message id="noPalettesYet">
        <source>You haven't saved any palettes yet.</source>
        <translation>Non hai ancora salvato nessuna palette.</translation>
    </message>
    <message id="noticeDismiss">
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message id="paletteDeleteFailed">
        <source>The palette could not be deleted: %1</source>
        <translation>Impossibile eliminare la palette: %1</translation>
    </message>
    <message id="paletteDeletedNotice">
        <source>%1 deleted</source>
        <translation>%1 eliminata</translation>
    </message>
    <message id="paletteDetail">
        <source>Palette Detail</source>
        <translation>Dettaglio Palette</translation>
    </message>
    <message id="paletteDuplicateFailed">
        <source>The palette could not be duplicated: %1</source>
        <translation>Impossibile duplicare la palette: %1</translation>
    </message>
    <message id="paletteExported">
        <source>Palette exported to %1</source>
        <translation>Palette esportata in %1</translation>
    </message>
    <message id="paletteExportFailed">
        <source>The palette could not be exported: %1</source>
        <translation>Impossibile esportare la palette: %1</translation>
    </message>
    <message id="paletteImported" numerus="yes">
        <source>Imported %1: %n color(s)</source>
        <translation>
            <numerusform>%1 importata: %n colore</numerusform>
            <numerusform>%1 importata: %n colori</numerusform>
        </translation>
    </message>
    <message id="paletteFlagFailed">
        <source>The favourite could not be saved: %1</source>
        <translation>Impossibile salvare la preferita: %1</translation>
    </message>
    <message id="paletteImportFailed">
        <source>%1 could not be imported: %2</source>
        <translation>Impossibile importare %1: %2</translation>
    </message>
    <message id="paletteRenameFailed">
        <source>The palette could not be renamed: %1</source>
        <translation>Impossibile rinominare la palette: %1</translation>
    </message>
    <message id="paletteRestoreFailed">
        <source>The palette could not be restored: %1</source>
        <translation>Impossibile ripristinare la palette: %1</translation>
    </message>
    <message id="paletteSaved">
        <source>Palette saved successfully!</source>
        <translation>Palette salvata con successo!</translation>
    </message>
    <message id="paletteSaveFailed">
        <source>The palette could not be saved: %1</source>
        <translation>Impossibile salvare la palette: %1</translation>
    </message>
    <message id="pickFromScreen">
        <source>Pick a color from the screen</source>
        <translation>Preleva un colore dallo schermo</translation>
    </message>
    <message id="preferencesReset">
        <source>The preferences could not be read and were reset. The damaged copy is kept in %1</source>
        <translation>Non è stato possibile leggere le preferenze, che sono state reimpostate. La copia danneggiata è conservata in %1</translation>
    </message>
    <message id="preferencesResetNotKept">
        <source>The preferences could not be read and were reset.</source>
        <translation>Non è stato possibile leggere le preferenze, che sono state reimpostate.</translation>
    </message>
    <message id="removeFromFavourites">
        <source>Remove from favourites</source>
        <translation>Togli dalle preferite</translation>
    </message>
    <message id="searchByColor">
        <source>Search by a color</source>
        <translation>Cerca per colore</translation>
    </message>
    <message id="searchPalettes">
        <source>Search by name or #color</source>
        <translation>Cerca per nome o #colore</translation>
    </message>
    <message id="sortName">
        <source>By name</source>
        <translation>Per nome</translation>
    </message>
    <message id="sortNewest">
        <source>Newest first</source>
        <translation>Prima le più recenti</translation>
    </message>
    <message id="sortOldest">
        <source>Oldest first</source>
        <translation>Prima le meno recenti</translation>
    </message>
    <message id="sortPalettes">
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message id="storeCompactionFailed">
        <source>The palette store could not be compacted (%1). Your palettes are saved.</source>
        <translation>Non è stato possibile compattare l'archivio delle palette (%1). Le tue palette sono salvate.</translation>
    </message>
    <message id="storeDamaged" numerus="yes">
        <source>%n saved palette(s) could not be read. A copy of the damaged data is kept in %1</source>
        <translation>
            <numerusform>Non è stato possibile leggere %n palette salvata. Una copia dei dati danneggiati è conservata in %1</numerusform>
            <numerusform>Non è stato possibile leggere %n palette salvate. Una copia dei dati danneggiati è conservata in %1</numerusform>
        </translation>
    </message>
    <message id="storeDamagedUncounted">
        <source>Some saved palettes could not be read. A copy of the damaged data is kept in %1</source>
        <translation>Non è stato possibile leggere alcune palette salvate. Una copia dei dati danneggiati è conservata in %1</translation>
    </message>
    <message id="storeRecover">
        <source>Recover</source>
        <translation>Recupera</translation>
    </message>
    <message id="storeRecovered" numerus="yes">
        <source>%n palette(s) recovered</source>
        <translation>
            <numerusform>%n palette recuperata</numerusform>
            <numerusform>%n palette recuperate</numerusform>
        </translation>
    </message>
    <message id="storeRecoverFailed">
        <source>The palettes could not be recovered: %1</source>
        <translation>Impossibile recuperare le palette: %1</translation>
    </message>
    <message id="randomColorTitle">
        <source>Random Color Generator</source>
        <translation>Generatore Colori Casuali</translation>
    </message>
    <message id="renamePalette">
        <source>Rename Palette</source>
        <translation>Rinomina Palette</translation>
    </message>
    <message id="rgbToHexTitle">
        <source>RGB -&gt; HEX Conversion</source>
        <translation>Conversione RGB -&gt; HEX</translation>
    </message>
    <message id="sampleText">
        <source>This is a sample text for readability.</source>
        <translation>Questo è un testo di esempio per la leggibilità.</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="savePalette">
        <source>Save Palette</source>
        <translation>Salva Palette</translation>
    </message>
    <message id="screenshotFailed">
        <source>Screenshot capture failed.</source>
        <translation>La cattura dello screenshot è fallita.</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="shareByEmail">
        <source>Send by e-mail</source>
        <translation>Invia per e-mail</translation>
    </message>
    <message id="shareCopyToClipboard">
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message id="shareDesktopNoAnswer">
        <source>the desktop did not answer in time</source>
        <translation>il desktop non ha risposto in tempo</translation>
    </message>
    <message id="shareEmailFailed">
        <source>The e-mail could not be prepared: %1</source>
        <translation>Impossibile preparare l'e-mail: %1</translation>
    </message>
    <message id="shareFileFailed">
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message id="shareFileIsLink">
        <source>%1 is a symbolic link; it was not followed.</source>
        <translation>%1 è un collegamento simbolico; non è stato seguito.</translation>
    </message>
    <message id="shareFileNotPlain">
        <source>%1 is not a plain file of yours; it was left alone.</source>
        <translation>%1 non è un tuo file normale; è stato lasciato com'è.</translation>
    </message>
    <message id="shareFolderUnsafe">
        <source>%1 is not a private folder: it must be yours, not a link, and closed to other users.</source>
        <translation>%1 non è una cartella privata: deve essere tua, non un collegamento, e chiusa agli altri utenti.</translation>
    </message>
    <message id="shareMessage">
        <source>Here's the palette I created: </source>
        <translation>Ecco la palette che ho creato: </translation>
    </message>
    <message id="shareOpenFailed">
        <source>No application could open the PDF.</source>
        <translation>Nessuna applicazione ha potuto aprire il PDF.</translation>
    </message>
    <message id="shareOpenInViewer">
        <source>Open in viewer</source>
        <translation>Apri nel visualizzatore</translation>
    </message>
    <message id="shareSaveCopy">
        <source>Save a copy…</source>
        <translation>Salva una copia…</translation>
    </message>
    <message id="shareSaveCopyFailed">
        <source>The copy could not be saved: %1</source>
        <translation>Impossibile salvare la copia: %1</translation>
    </message>
    <message id="shareSheetTitle">
        <source>Share palette</source>
        <translation>Condividi la palette</translation>
    </message>
    <message id="shareShowInFolder">
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message id="shareShowInFolderFailed">
        <source>The file manager could not show the PDF: %1</source>
        <translation>Il gestore dei file non ha potuto mostrare il PDF: %1</translation>
    </message>
    <message id="sharingError">
        <source>Error during sharing:</source>
        <translation>Errore durante la condivisione:</translation>
    </message>
    <message id="softwareLicenses">
        <source>Software licenses</source>
        <translation>Licenze software</translation>
    </message>
    <message id="standardLabel">
        <source>Standard Palette (for UI/Text)</source>
        <translation>Palette Standard (per UI/Testi)</translation>
    </message>
    <message id="startingColor">
        <source>Starting Color</source>
        <translation>Colore di Partenza</translation>
    </message>
    <message id="startupDataFolder">
        <source>Huelark cannot create the folder where it keeps its data: %1</source>
        <translation>Huelark non riesce a creare la cartella in cui conserva i suoi dati: %1</translation>
    </message>
    <message id="startupFailedTitle">
        <source>Huelark could not start</source>
        <translation>Impossibile avviare Huelark</translation>
    </message>
    <message id="startupNoDataFolder">
        <source>Huelark cannot find the folder where it keeps its data.</source>
        <translation>Huelark non trova la cartella in cui conserva i suoi dati.</translation>
    </message>
    <message id="startupPaletteStore">
        <source>Huelark cannot open the palettes kept in %1</source>
        <translation>Huelark non riesce ad aprire le palette conservate in %1</translation>
    </message>
    <message id="tapToChange">
        <source>Tap to change</source>
        <translation>Tocca per cambiare</translation>
    </message>
    <message id="tapToChoose">
        <source>Tap to choose</source>
        <translation>Tocca per scegliere</translation>
    </message>
    <message id="textContrastColor">
        <source>Color for Text/Contrast</source>
        <translation>Colore per Testo/Contrasto</translation>
    </message>
    <message id="textLabel">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="themeLabel">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="unnamedPalette">
        <source>Unnamed Palette</source>
        <translation>Palette senza nome</translation>
    </message>
    <message id="creditLine">
        <source>Colors and palettes, made by the Huelark developers.</source>
        <translation>Colori e palette, dagli sviluppatori di Huelark.</translation>
    </message>
    <message id="licensesTitle">
        <source>Licenses</source>
        <translation>Licenze</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Visualizza licenze</translation>
    </message>
</context>
</TS>
