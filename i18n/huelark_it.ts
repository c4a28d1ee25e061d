<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name></name>
    <message id="aboutTitle">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="accessibilityView">
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message id="achromatopsia">
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
    <message id="addToFavourites">
        <source>Add to favourites</source>
        <translation>Aggiungi alle preferite</translation>
    </message>
    <message id="apcaBand15">
        <source>Lc 15: non-text elements</source>
        <translation>Lc 15: elementi non testuali</translation>
    </message>
    <message id="apcaBand30">
        <source>Lc 30: spot text such as placeholders</source>
        <translation>Lc 30: testi accessori come i suggerimenti</translation>
    </message>
    <message id="apcaBand45">
        <source>Lc 45: large text and headlines</source>
        <translation>Lc 45: testo grande e titoli</translation>
    </message>
    <message id="apcaBand60">
        <source>Lc 60: other text</source>
        <translation>Lc 60: altro testo</translation>
    </message>
    <message id="apcaBand75">
        <source>Lc 75: body text</source>
        <translation>Lc 75: testo continuo</translation>
    </message>
    <message id="apcaBand90">
        <source>Lc 90: preferred for body text</source>
        <translation>Lc 90: ideale per il testo continuo</translation>
    </message>
    <message id="apcaHeading">
        <source>APCA lightness contrast</source>
        <translation>Contrasto di luminosità APCA</translation>
    </message>
    <message id="appVersion">
        <source>App Version</source>
        <translation>Versione dell'app</translation>
    </message>
    <message id="auditCellName">
        <source>%1 on %2: ratio %3 to 1, Lc %4, %5</source>
        <translation>%1 su %2: rapporto %3 a 1, Lc %4, %5</translation>
    </message>
    <message id="auditCollisionsHeading">
        <source>Colors that collide</source>
        <translation>Colori che si confondono</translation>
    </message>
    <message id="auditCollisionsHint">
        <source>Pairs that normal vision tells apart but that look alike with a full deficiency (OKLab distance under %1).</source>
        <translation>Coppie distinte per la visione normale che con un deficit completo sembrano uguali (distanza OKLab sotto %1).</translation>
    </message>
    <message id="auditNoColors">
        <source>This palette has no colors to check.</source>
        <translation>Questa palette non ha colori da verificare.</translation>
    </message>
    <message id="auditPairsHeading">
        <source>Contrast of every pair</source>
        <translation>Contrasto di ogni coppia</translation>
    </message>
    <message id="auditPairsHint">
        <source>Each row's color as text on each column's color: WCAG ratio, APCA Lc and the level reached.</source>
        <translation>Il colore di ogni riga come testo sul colore di ogni colonna: rapporto WCAG, Lc APCA e livello raggiunto.</translation>
    </message>
    <message id="auditTruncated">
        <source>Only the first %1 colors of this palette are checked.</source>
        <translation>Si verificano solo i primi %1 colori di questa palette.</translation>
    </message>
    <message id="autoSystem">
        <source>Auto (System)</source>
        <translation>Auto(Sistema)</translation>
    </message>
    <message id="background">
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message id="backgroundCssName">
        <source>Background as CSS color text</source>
        <translation>Sfondo come testo di colore CSS</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="channelBlue">
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message id="channelGreen">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="channelRed">
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message id="chooseColor">
        <source>Choose a color</source>
        <translation>Scegli un colore</translation>
    </message>
    <message id="chooseFormats">
        <source>Choose formats</source>
        <translation>Scegli i formati</translation>
    </message>
    <message id="chooseFormatsDone">
        <source>Done choosing</source>
        <translation>Fine scelta</translation>
    </message>
    <message id="chooseImageSeed">
        <source>Choose a color to start from.</source>
        <translation>Scegli un colore da cui partire.</translation>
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
    <message id="cmykNaiveNote">
        <source>naive device CMYK, not color-managed</source>
        <translation>CMYK di dispositivo semplice, senza gestione del colore</translation>
    </message>
    <message id="codeCopied">
        <source>Code %1 copied!</source>
        <translation>Codice %1 copiato!</translation>
    </message>
    <message id="collisionName">
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message id="colorFormats">
        <source>Color Formats</source>
        <translation>Formati colore</translation>
    </message>
    <message id="colorMappedToSrgb">
        <source>This color lies outside sRGB: the formats show the nearest sRGB color (CSS gamut mapping). The color as given:</source>
        <translation>Questo colore è fuori dallo spazio sRGB: i formati mostrano il colore sRGB più vicino (mappatura della gamma CSS). Il colore così come è stato dato:</translation>
    </message>
    <message id="colorModel">
        <source>Color model</source>
        <translation>Modello di colore</translation>
    </message>
    <message id="colorSwatch">
        <source>Color %1</source>
        <translation>Colore %1</translation>
    </message>
    <message id="colorTextInvalid">
        <source>Not a CSS color: look at character %1</source>
        <translation>Non è un colore CSS: controlla il carattere %1</translation>
    </message>
    <message id="contrastHigh">
        <source>High contrast</source>
        <translation>Contrasto alto</translation>
    </message>
    <message id="contrastLabel">
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message id="contrastLevelLabel">
        <source>Contrast level</source>
        <translation>Livello di contrasto</translation>
    </message>
    <message id="contrastMedium">
        <source>Medium contrast</source>
        <translation>Contrasto medio</translation>
    </message>
    <message id="contrastPairsLabel">
        <source>Contrast Pairs</source>
        <translation>Coppie a Contrasto</translation>
    </message>
    <message id="contrastReduced">
        <source>Reduced contrast</source>
        <translation>Contrasto ridotto</translation>
    </message>
    <message id="contrastSampleBody">
        <source>Body text at 16 pixels reads like this.</source>
        <translation>Il testo normale a 16 pixel si legge così.</translation>
    </message>
    <message id="contrastSampleLarge">
        <source>Large text, 24 bold</source>
        <translation>Testo grande, 24 grassetto</translation>
    </message>
    <message id="contrastSampleName">
        <source>Sample: text %1 on background %2</source>
        <translation>Esempio: testo %1 su sfondo %2</translation>
    </message>
    <message id="contrastSampleUi">
        <source>Button</source>
        <translation>Pulsante</translation>
    </message>
    <message id="contrastStandard">
        <source>Standard contrast</source>
        <translation>Contrasto standard</translation>
    </message>
    <message id="contrastSwap">
        <source>Swap text and background</source>
        <translation>Scambia testo e sfondo</translation>
    </message>
    <message id="contrastTextColor">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="contrastTitle">
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message id="copyBackground">
        <source>Copy background %1</source>
        <translation>Copia lo sfondo %1</translation>
    </message>
    <message id="copyCode">
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message id="copyFormat">
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message id="copyOfName">
        <source>Copy of %1</source>
        <translation>Copia di %1</translation>
    </message>
    <message id="copySchemeRole">
        <source>Copy %1, %2, %3</source>
        <translation>Copia %1, %2, %3</translation>
    </message>
    <message id="copyText">
        <source>Copy text %1</source>
        <translation>Copia il testo %1</translation>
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
    <message id="cssColorHint">
        <source>For example #1e88e5, rgb(30 136 229), hsl(208 79% 51%), oklch(0.62 0.17 251) or a color name</source>
        <translation>Per esempio #1e88e5, rgb(30 136 229), hsl(208 79% 51%), oklch(0.62 0.17 251) o il nome di un colore</translation>
    </message>
    <message id="cssColorLabel">
        <source>Any CSS color</source>
        <translation>Qualsiasi colore CSS</translation>
    </message>
    <message id="darkSchemeHeading">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="darkSchemeRoleName">
        <source>%1 (dark)</source>
        <translation>%1 (scuro)</translation>
    </message>
    <message id="deuteranomaly">
        <source>Deuteranomaly</source>
        <translation>Deuteranomalia</translation>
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
    <message id="exportDialogTitle">
        <source>Export palette</source>
        <translation>Esporta la palette</translation>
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
    <message id="fileDialogEmptyFolder">
        <source>No matching files here</source>
        <translation>Nessun file corrispondente</translation>
    </message>
    <message id="fileDialogFileName">
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message id="fileDialogFilter">
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message id="fileDialogFolderName">
        <source>%1, folder</source>
        <translation>%1, cartella</translation>
    </message>
    <message id="fileDialogHome">
        <source>Home folder</source>
        <translation>Cartella Home</translation>
    </message>
    <message id="fileDialogUp">
        <source>Up one folder</source>
        <translation>Cartella superiore</translation>
    </message>
    <message id="findingSeeds">
        <source>Looking for colors… %1%</source>
        <translation>Ricerca dei colori… %1%</translation>
    </message>
    <message id="fixBackground">
        <source>Fix background</source>
        <translation>Correggi lo sfondo</translation>
    </message>
    <message id="fixHeading">
        <source>Nearest passing color</source>
        <translation>Colore più vicino che supera</translation>
    </message>
    <message id="fixName">
        <source>%1 to %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message id="fixTarget">
        <source>Target</source>
        <translation>Obiettivo</translation>
    </message>
    <message id="fixText">
        <source>Fix text</source>
        <translation>Correggi il testo</translation>
    </message>
    <message id="formatsTitle">
        <source>Formats</source>
        <translation>Formati</translation>
    </message>
    <message id="fromImage">
        <source>From image…</source>
        <translation>Da immagine…</translation>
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
    <message id="hsvNotCssNote">
        <source>not a CSS syntax</source>
        <translation>non è una sintassi CSS</translation>
    </message>
    <message id="hueLabel">
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message id="imageDialogAction">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="imageDialogTitle">
        <source>Open an image</source>
        <translation>Apri un'immagine</translation>
    </message>
    <message id="imageFilter">
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message id="imageOpenFailed">
        <source>The image could not be read: %1</source>
        <translation>Non è stato possibile leggere l'immagine: %1</translation>
    </message>
    <message id="imageSeedsTitle">
        <source>Colors from an image</source>
        <translation>Colori da un'immagine</translation>
    </message>
    <message id="imageTooLarge">
        <source>it is larger than 256 MiB or 64 megapixels</source>
        <translation>è più grande di 256 MiB o 64 megapixel</translation>
    </message>
    <message id="importAction">
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message id="importDialogTitle">
        <source>Import a palette</source>
        <translation>Importa una palette</translation>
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
    <message id="largeTextLevel">
        <source>Large text</source>
        <translation>Testo grande</translation>
    </message>
    <message id="levelFails">
        <source>%1: fails</source>
        <translation>%1: non superato</translation>
    </message>
    <message id="levelPasses">
        <source>%1: passes</source>
        <translation>%1: superato</translation>
    </message>
    <message id="lightSchemeHeading">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="lightSchemeRoleName">
        <source>%1 (light)</source>
        <translation>%1 (chiaro)</translation>
    </message>
    <message id="markFail">
        <source>Fail</source>
        <translation>No</translation>
    </message>
    <message id="markLarge">
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message id="moreActions">
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Sposta in giù</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Sposta in su</translation>
    </message>
    <message id="materialSchemeLabel">
        <source>Material Scheme (light and dark)</source>
        <translation>Schema Material (chiaro e scuro)</translation>
    </message>
    <message id="myPalettes">
        <source>My Palettes</source>
        <translation>Le mie Palette</translation>
    </message>
    <message id="navigateBack">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="newPaletteName">
        <source>New Palette</source>
        <translation>Nuova Palette</translation>
    </message>
    <message id="noCollisions">
        <source>No collisions</source>
        <translation>Nessun colore si confonde</translation>
    </message>
    <message id="noFixFound">
        <source>No tone of either color reaches the target.</source>
        <translation>Nessun tono dei due colori raggiunge l'obiettivo.</translation>
    </message>
    <message id="noFormatsShown">
        <source>No format is shown: choose some below.</source>
        <translation>Nessun formato è visibile: scegline qualcuno qui sotto.</translation>
    </message>
    <message id="noPalettesMatch">
        <source>No palettes match</source>
        <translation>Nessuna palette corrisponde</translation>
    </message>
    <message id="noPalettesYet">
        <source>You haven't saved any palettes yet.</source>
        <translation>Non hai ancora salvato nessuna palette.</translation>
    </message>
    <message id="noRecentColors">
        <source>The colors you copy or pick with the eyedropper appear here.</source>
        <translation>Qui compaiono i colori che copi o prelevi con il contagocce.</translation>
    </message>
    <message id="notAnImage">
        <source>it is not an image that can be read</source>
        <translation>non è un'immagine leggibile</translation>
    </message>
    <message id="noticeDismiss">
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message id="normalTextLevel">
        <source>Normal text</source>
        <translation>Testo normale</translation>
    </message>
    <message id="oklchEditorTitle">
        <source>OKLCH</source>
        <translation>OKLCH</translation>
    </message>
    <message id="opacityLabel">
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message id="opacityValue">
        <source>opacity %1%</source>
        <translation>opacità %1%</translation>
    </message>
    <message id="openMenu">
        <source>Open menu</source>
        <translation>Apri il menu</translation>
    </message>
    <message id="pairAccessibleName">
        <source>%1: background %2, text %3, contrast %4 : 1</source>
        <translation>%1: sfondo %2, testo %3, contrasto %4 : 1</translation>
    </message>
    <message id="pairFails">
        <source>This pair misses the target. Apply the nearest color that reaches it:</source>
        <translation>Questa coppia non raggiunge l'obiettivo. Applica il colore più vicino che lo raggiunge:</translation>
    </message>
    <message id="pairPasses">
        <source>This pair reaches the target.</source>
        <translation>Questa coppia raggiunge l'obiettivo.</translation>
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
    <message id="pickBackgroundFromScreen">
        <source>Pick the background from the screen</source>
        <translation>Preleva dallo schermo lo sfondo</translation>
    </message>
    <message id="pickFromScreen">
        <source>Pick a color from the screen</source>
        <translation>Preleva un colore dallo schermo</translation>
    </message>
    <message id="pickTextFromScreen">
        <source>Pick the text color from the screen</source>
        <translation>Preleva dallo schermo il colore del testo</translation>
    </message>
    <message id="preferencesReset">
        <source>The preferences could not be read and were reset. The damaged copy is kept in %1</source>
        <translation>Non è stato possibile leggere le preferenze, che sono state reimpostate. La copia danneggiata è conservata in %1</translation>
    </message>
    <message id="preferencesResetNotKept">
        <source>The preferences could not be read and were reset.</source>
        <translation>Non è stato possibile leggere le preferenze, che sono state reimpostate.</translation>
    </message>
    <message id="protanomaly">
        <source>Protanomaly</source>
        <translation>Protanomalia</translation>
    </message>
    <message id="recentColorsTitle">
        <source>Recent colors</source>
        <translation>Colori recenti</translation>
    </message>
    <message id="removeFromFavourites">
        <source>Remove from favourites</source>
        <translation>Togli dalle preferite</translation>
    </message>
    <message id="replaceFileAction">
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message id="replaceFileText">
        <source>A file with this name already exists in %1. Replacing it overwrites what it holds.</source>
        <translation>In %1 esiste già un file con questo nome. Sostituendolo, il suo contenuto viene sovrascritto.</translation>
    </message>
    <message id="replaceFileTitle">
        <source>Replace “%1”?</source>
        <translation>Sostituire “%1”?</translation>
    </message>
    <message id="saveCopyDialogTitle">
        <source>Save a copy</source>
        <translation>Salva una copia</translation>
    </message>
    <message id="schemeVariantLabel">
        <source>Scheme variant</source>
        <translation>Variante dello schema</translation>
    </message>
    <message id="searchByColor">
        <source>Search by a color</source>
        <translation>Cerca per colore</translation>
    </message>
    <message id="searchPalettes">
        <source>Search by name or #color</source>
        <translation>Cerca per nome o #colore</translation>
    </message>
    <message id="severityName">
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message id="severityValue">
        <source>Severity %1%</source>
        <translation>Gravità %1%</translation>
    </message>
    <message id="shareAskingDesktop">
        <source>Asking the desktop…</source>
        <translation>In attesa del desktop…</translation>
    </message>
    <message id="shareCopiedToClipboard">
        <source>Copied to the clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message id="shareCopySaved">
        <source>Copy saved to %1</source>
        <translation>Copia salvata in %1</translation>
    </message>
    <message id="shareNeedsDesktopSession">
        <source>Needs a desktop session</source>
        <translation>Richiede una sessione desktop</translation>
    </message>
    <message id="shareNeedsFileManager">
        <source>Needs a file manager on the desktop</source>
        <translation>Richiede un file manager sul desktop</translation>
    </message>
    <message id="showColors">
        <source>Show the colors</source>
        <translation>Mostra i colori</translation>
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
    <message id="srgbGamutEnds">
        <source>The mark on the chroma track is where sRGB ends at this lightness and hue (chroma %1).</source>
        <translation>Il segno sulla barra del croma indica dove finisce lo spazio sRGB a questa luminosità e tinta (croma %1).</translation>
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
    <message id="saturationBrightness">
        <source>Saturation and brightness</source>
        <translation>Saturazione e luminosità</translation>
    </message>
    <message id="saturationBrightnessValue">
        <source>Saturation %1 %, brightness %2 %</source>
        <translation>Saturazione %1 %, luminosità %2 %</translation>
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
    <message id="targetLarge">
        <source>Large text 3:1</source>
        <translation>Testo grande 3:1</translation>
    </message>
    <message id="targetUi">
        <source>UI components 3:1</source>
        <translation>Componenti 3:1</translation>
    </message>
    <message id="textContrastColor">
        <source>Color for Text/Contrast</source>
        <translation>Colore per Testo/Contrasto</translation>
    </message>
    <message id="textCssName">
        <source>Text color as CSS color text</source>
        <translation>Colore del testo come testo di colore CSS</translation>
    </message>
    <message id="textLabel">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="themeFormatAndroid">
        <source>Android theme (colors.xml)</source>
        <translation>Tema Android (colors.xml)</translation>
    </message>
    <message id="themeFormatCompose">
        <source>Jetpack Compose theme (Kotlin)</source>
        <translation>Tema Jetpack Compose (Kotlin)</translation>
    </message>
    <message id="themeFormatCss">
        <source>Web theme (CSS, light and dark)</source>
        <translation>Tema web (CSS, chiaro e scuro)</translation>
    </message>
    <message id="themeFormatFlutter">
        <source>Flutter theme (Dart)</source>
        <translation>Tema Flutter (Dart)</translation>
    </message>
    <message id="themeFormatTokens">
        <source>Theme as design tokens (light and dark)</source>
        <translation>Tema come design token (chiaro e scuro)</translation>
    </message>
    <message id="themeLabel">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="tritanomaly">
        <source>Tritanomaly</source>
        <translation>Tritanomalia</translation>
    </message>
    <message id="uiComponentsLevel">
        <source>UI components</source>
        <translation>Componenti dell'interfaccia</translation>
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
    <message id="useImageSeed">
        <source>Start from %1</source>
        <translation>Parti da %1</translation>
    </message>
    <message id="variantContent">
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message id="variantExpressive">
        <source>Expressive</source>
        <translation>Espressivo</translation>
    </message>
    <message id="variantFidelity">
        <source>Fidelity</source>
        <translation>Fedele</translation>
    </message>
    <message id="variantFruitSalad">
        <source>Fruit salad</source>
        <translation>Macedonia</translation>
    </message>
    <message id="variantMonochrome">
        <source>Monochrome</source>
        <translation>Monocromatico</translation>
    </message>
    <message id="variantNeutral">
        <source>Neutral</source>
        <translation>Neutro</translation>
    </message>
    <message id="variantRainbow">
        <source>Rainbow</source>
        <translation>Arcobaleno</translation>
    </message>
    <message id="variantTonalSpot">
        <source>Tonal spot</source>
        <translation>Tonale</translation>
    </message>
    <message id="variantVibrant">
        <source>Vibrant</source>
        <translation>Vivace</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Visualizza licenze</translation>
    </message>
    <message id="visionHeading">
        <source>As seen with a color-vision deficiency</source>
        <translation>Come appare con un deficit della visione dei colori</translation>
    </message>
    <message id="visionSampleName">
        <source>%1: text %2 on background %3</source>
        <translation>%1: testo %2 su sfondo %3</translation>
    </message>
    <message id="wcagHeading">
        <source>WCAG 2 contrast ratio</source>
        <translation>Rapporto di contrasto WCAG 2</translation>
    </message>
    <message id="wcagRatioName">
        <source>Contrast ratio %1 to 1</source>
        <translation>Rapporto di contrasto %1 a 1</translation>
    </message>
</context>
</TS>
