<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Marrowlake Imaging</source>
        <translation>Über Marrowlake Imaging</translation>
    </message>
    <message>
        <source>
Turns a batch of JPEG photographs into thumbnail JPEGs.

Converter: %1

Copyright 2026 Quillmoor. Proprietary software: all rights reserved. No licence to copy, modify or redistribute it is granted.</source>
        <translation>
Wandelt eine Reihe von JPEG-Fotos in JPEG-Vorschaubilder um.

Konverter: %1

Copyright 2026 Quillmoor. Proprietäre Software: alle Rechte vorbehalten. Es wird keine Lizenz erteilt, sie zu kopieren, zu verändern oder weiterzugeben.</translation>
    </message>
    <message>
        <source>not part of this build</source>
        <translation>in dieser Programmversion nicht enthalten</translation>
    </message>
    <message>
        <source>cannot be written out (%1)</source>
        <translation>kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>cannot be started (%1)</source>
        <translation>kann nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>did not answer</source>
        <translation>hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: marrowlake [FILE|FOLDER]...
Turns a batch of JPEG photographs into thumbnail JPEGs.

The files, and every file in the tree of each folder, start in the list in the order
given. A file that is missing, unreadable or not a regular file is named on standard
error and left out.

  -h, --help     show this help and exit
      --version  show the version and exit

Settings: $XDG_CONFIG_HOME/Quillmoor/Marrowlake Imaging.conf
(~/.config/Quillmoor/Marrowlake Imaging.conf when XDG_CONFIG_HOME is not set).
One key there is set by hand:
  Converters=N   how many converters a run keeps going at once (a whole number of
                 at least 1; default: one per logical processor)
</source>
        <translation>Aufruf: marrowlake [DATEI|ORDNER]...
Wandelt eine Reihe von JPEG-Fotos in JPEG-Vorschaubilder um.

Die Dateien und jede Datei im Baum jedes Ordners kommen in der angegebenen
Reihenfolge in die Liste. Eine Datei, die fehlt, nicht lesbar oder keine reguläre
Datei ist, wird in der Standardfehlerausgabe genannt und ausgelassen.

  -h, --help     diese Hilfe anzeigen und beenden
      --version  die Version anzeigen und beenden

Einstellungen: $XDG_CONFIG_HOME/Quillmoor/Marrowlake Imaging.conf
(~/.config/Quillmoor/Marrowlake Imaging.conf, wenn XDG_CONFIG_HOME nicht gesetzt ist).
Ein Schlüssel darin wird von Hand gesetzt:
  Converters=N   wie viele Konverter eine Umwandlung gleichzeitig laufen lässt (eine
                 ganze Zahl ab 1; Vorgabe: einer je logischem Prozessor)
</translation>
    </message>
</context>
<context>
    <name>ConverterFolder</name>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>cannot create a folder</source>
        <translation>Ordner kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>ConverterInstall</name>
    <message>
        <source>mounted noexec (%1)</source>
        <translation>mit noexec eingehängt (%1)</translation>
    </message>
    <message>
        <source>the converter did not answer</source>
        <translation>der Konverter hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the converter does not run here</source>
        <translation>der Konverter läuft hier nicht</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder in %1: %2</source>
        <translation>In %1 kann kein temporärer Ordner erstellt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the converter to %1: %2</source>
        <translation>Der Konverter kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot start the converter in %1: %2</source>
        <translation>Der Konverter kann in %1 nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>No folder for the converter is set</source>
        <translation>Es ist kein Ordner für den Konverter festgelegt</translation>
    </message>
</context>
<context>
    <name>ConverterReasons</name>
    <message>
        <source>damaged or incomplete picture</source>
        <translation>beschädigtes oder unvollständiges Bild</translation>
    </message>
    <message>
        <source>damaged or incomplete %1</source>
        <translation>beschädigte oder unvollständige %1-Datei</translation>
    </message>
    <message>
        <source>damaged or incomplete picture (%1)</source>
        <translation>beschädigtes oder unvollständiges Bild (%1)</translation>
    </message>
    <message>
        <source>damaged or incomplete %1 (%2)</source>
        <translation>beschädigte oder unvollständige %1-Datei (%2)</translation>
    </message>
    <message>
        <source>not a JPEG, PNG or WebP picture</source>
        <translation>kein JPEG-, PNG- oder WebP-Bild</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>animated WebP is not supported</source>
        <translation>animiertes WebP wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>das Bild hat keine Pixel</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>die Datei kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>the file could not be read to its end (read error)</source>
        <translation>die Datei konnte nicht bis zum Ende gelesen werden (Lesefehler)</translation>
    </message>
    <message>
        <source>the converter could not use the file (%1)</source>
        <translation>der Konverter konnte die Datei nicht verwenden (%1)</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the converter&apos;s limit of %3 megapixels</source>
        <translation>das Bild hat %1 × %2 Pixel, mehr als die Obergrenze des Konverters von %3 Megapixel</translation>
    </message>
    <message>
        <source>the thumbnail would be %1 × %2 pixels, more than the converter&apos;s limit of %3 megapixels</source>
        <translation>das Vorschaubild hätte %1 × %2 Pixel, mehr als die Obergrenze des Konverters von %3 Megapixel</translation>
    </message>
    <message>
        <source>the JPEG has more progressive scans than the converter&apos;s limit of %1</source>
        <translation>das JPEG hat mehr progressive Scans als die Obergrenze des Konverters von %1</translation>
    </message>
    <message>
        <source>the picture needs more memory than the converter may use</source>
        <translation>das Bild braucht mehr Speicher, als der Konverter verwenden darf</translation>
    </message>
    <message>
        <source>damaged WebP (%1)</source>
        <translation>beschädigte WebP-Datei (%1)</translation>
    </message>
    <message>
        <source>the picture needs more memory than the converter may use (%1)</source>
        <translation>das Bild braucht mehr Speicher, als der Konverter verwenden darf (%1)</translation>
    </message>
    <message>
        <source>the picture is over the converter&apos;s limits (%1)</source>
        <translation>das Bild überschreitet die Grenzen des Konverters (%1)</translation>
    </message>
    <message>
        <source>the converter ended with exit code %1</source>
        <translation>der Konverter wurde mit dem Exit-Code %1 beendet</translation>
    </message>
    <message>
        <source>the thumbnail could not be written (%1)</source>
        <translation>das Vorschaubild konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the converter refused its command line (%1)</source>
        <translation>der Konverter hat seine Befehlszeile abgelehnt (%1)</translation>
    </message>
    <message>
        <source>the converter ended with exit code %1 (%2)</source>
        <translation>der Konverter wurde mit dem Exit-Code %1 beendet (%2)</translation>
    </message>
    <message>
        <source>the thumbnail would be %1 × %2 pixels, and the converter makes no side longer than %3 pixels</source>
        <translation>das Vorschaubild hätte %1 × %2 Pixel, und der Konverter erstellt keine Seite, die länger als %3 Pixel ist</translation>
    </message>
    <message>
        <source>the sub-folder %1 is a symbolic link or not a folder, so the thumbnail is not saved through it</source>
        <translation>der Unterordner %1 ist eine symbolische Verknüpfung oder kein Ordner, darum wird das Vorschaubild nicht darin gespeichert</translation>
    </message>
    <message>
        <source>the thumbnail&apos;s name is too long for the file system</source>
        <translation>der Name des Vorschaubilds ist zu lang für das Dateisystem</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Bitte senden Sie ein Bildschirmfoto dieser Meldung per E-Mail an %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
</context>
<context>
    <name>FileListView</name>
    <message>
        <source>Files to convert</source>
        <translation>Umzuwandelnde Dateien</translation>
    </message>
    <message>
        <source>The photographs to convert, in order. Drag an entry to move it; double-click it or press Delete to remove it.</source>
        <translation>Die umzuwandelnden Fotos in ihrer Reihenfolge. Ziehen Sie einen Eintrag, um ihn zu verschieben; doppelklicken Sie darauf oder drücken Sie Entf, um ihn zu entfernen.</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Dateien hierher ziehen und ablegen. Doppelklick auf einen Eintrag entfernt ihn. Linie | nach rechts aus dem Fenster ziehen, um die vollständigen Namen zu sehen.</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>der Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>der Ordner kann nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>%n Datei wurde ausgelassen: ein Ordner, der nicht gelesen werden kann, oder ein Name, der kein gültiges UTF-8 ist. Die Details führen jeden einzeln auf.</numerusform>
            <numerusform>%n Dateien wurden ausgelassen: ein Ordner, der nicht gelesen werden kann, oder ein Name, der kein gültiges UTF-8 ist. Die Details führen jeden einzeln auf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>%n Ordner wurde ausgelassen: ein Ordner, der nicht gelesen werden kann, oder ein Name, der kein gültiges UTF-8 ist. Die Details führen jeden einzeln auf.</numerusform>
            <numerusform>%n Ordner wurden ausgelassen: ein Ordner, der nicht gelesen werden kann, oder ein Name, der kein gültiges UTF-8 ist. Die Details führen jeden einzeln auf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) and %1 were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>%n Datei und %1 wurden ausgelassen: ein Ordner, der nicht gelesen werden kann, oder ein Name, der kein gültiges UTF-8 ist. Die Details führen jeden einzeln auf.</numerusform>
            <numerusform>%n Dateien und %1 wurden ausgelassen: ein Ordner, der nicht gelesen werden kann, oder ein Name, der kein gültiges UTF-8 ist. Die Details führen jeden einzeln auf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n Ordner</numerusform>
            <numerusform>%n Ordner</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeptChoice</name>
    <message>
        <source>The choice &quot;%1&quot; could not be kept for the next start: %2</source>
        <translation>Die Wahl „%1“ konnte nicht für den nächsten Start gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Datei(en) hinzufügen – Strg gedrückt halten, um mehrere Dateien auszuwählen</translation>
    </message>
    <message>
        <source>All JPEG (*.jpg *.JPG);;Pictures (*.jpg *.jpeg *.jpe *.jfif *.png *.webp)</source>
        <translation>Alle JPEG (*.jpg *.JPG);;Bilder (*.jpg *.jpeg *.jpe *.jfif *.png *.webp)</translation>
    </message>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Geben Sie die Dateiendung der zu ladenden Dateien ein:

(* für alle Dateien, txt für alle TXT-Dateien, doc für alle DOC-Dateien usw.)</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>Thumbnail Size</source>
        <translation>Vorschaubildgröße</translation>
    </message>
    <message>
        <source>Output JPG Quality Option</source>
        <translation>Qualität der JPG-Ausgabe</translation>
    </message>
    <message>
        <source>Smart-Detect</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Fixed Quality:</source>
        <translation>Feste Qualität:</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Speicheroption</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Ergebnisse in diesem Ordner speichern:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Ergebnisse im Ordner der Originaldatei speichern</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Vorschaubildgröße</translation>
    </message>
    <message>
        <source>Each thumbnail&apos;s width and height, in percent of its picture&apos;s</source>
        <translation>Breite und Höhe jedes Vorschaubilds in Prozent der Maße seines Bildes</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Feste Qualität</translation>
    </message>
    <message>
        <source>The JPEG quality of every thumbnail when Fixed Quality is chosen</source>
        <translation>Die JPEG-Qualität jedes Vorschaubilds, wenn „Feste Qualität“ gewählt ist</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>The folder the thumbnails are saved in</source>
        <translation>Der Ordner, in dem die Vorschaubilder gespeichert werden</translation>
    </message>
    <message>
        <source>Set in Options &gt; Thumbnail size</source>
        <translation>Festgelegt unter Optionen &gt; Vorschaubildgröße</translation>
    </message>
    <message>
        <source>The desktop folder cannot be found.</source>
        <translation>Der Schreibtischordner kann nicht gefunden werden.</translation>
    </message>
</context>
<context>
    <name>OptionsRules</name>
    <message>
        <source>%1 px long edge</source>
        <translation>Lange Kante %1 px</translation>
    </message>
    <message>
        <source>fits %1 × %2</source>
        <translation>passt in %1 × %2</translation>
    </message>
    <message>
        <source>%1 will automatically detect the image quality of each input JPG file and use this information to create a similar quality output JPG file.

%2 will use the same image quality for every output JPG file.</source>
        <translation>Mit „%1“ wird die Bildqualität jeder JPG-Eingabedatei erkannt und daraus eine JPG-Ausgabedatei ähnlicher Qualität erzeugt.

Mit „%2“ erhält jede JPG-Ausgabedatei dieselbe Bildqualität.</translation>
    </message>
</context>
<context>
    <name>PictureHeader</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Invalid picture: Unsupported image format</source>
        <translation>Ungültiges Bild: Nicht unterstütztes Bildformat</translation>
    </message>
    <message>
        <source>Invalid picture: damaged header</source>
        <translation>Ungültiges Bild: beschädigter Dateikopf</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Preset %1 has no name.</source>
        <translation>Vorgabe %1 hat keinen Namen.</translation>
    </message>
    <message>
        <source>Preset %1: its %2 %3 cannot be read.</source>
        <translation>Vorgabe %1: der Wert %3 von %2 ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Preset %1: an earlier preset has this name.</source>
        <translation>Vorgabe %1: eine frühere Vorgabe hat diesen Namen.</translation>
    </message>
    <message>
        <source>Preset %1: %2</source>
        <translation>Vorgabe %1: %2</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Eine Vorgabe braucht einen Namen.</translation>
    </message>
    <message>
        <source>No folder is chosen for its outputs.</source>
        <translation>Für ihre Ausgaben ist kein Ordner gewählt.</translation>
    </message>
    <message>
        <source>No sub-folder is named for its outputs.</source>
        <translation>Für ihre Ausgaben ist kein Unterordner genannt.</translation>
    </message>
    <message>
        <source>%1 is not a folder name: it must not hold / or \, nor be . or ..</source>
        <translation>%1 ist kein Ordnername: er darf weder / noch \ enthalten und nicht . oder .. sein</translation>
    </message>
    <message>
        <source>There is a preset named %1 already.</source>
        <translation>Es gibt bereits eine Vorgabe namens %1.</translation>
    </message>
    <message>
        <source>The quality could not be detected</source>
        <translation>Die Qualität konnte nicht erkannt werden</translation>
    </message>
    <message>
        <source>A WebP picture holds at most %1 pixels a side</source>
        <translation>Ein WebP-Bild hat höchstens %1 Pixel je Seite</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) in the settings could not be read and were left out.</source>
        <translation>
            <numerusform>%n Vorgabe in den Einstellungen war nicht lesbar und wurde ausgelassen.</numerusform>
            <numerusform>%n Vorgaben in den Einstellungen waren nicht lesbar und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Der Ordner %1 existiert nicht</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Bitte warten … %1</translation>
    </message>
    <message>
        <source>%1, Please wait.. %2</source>
        <translation>%1, bitte warten … %2</translation>
    </message>
</context>
<context>
    <name>Quality</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
</context>
<context>
    <name>RowPlan</name>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>Source: %1, %2</source>
        <translation>Quelle: %1, %2</translation>
    </message>
    <message>
        <source>Will not be converted: %1</source>
        <translation>Wird nicht umgewandelt: %1</translation>
    </message>
    <message>
        <source>Thumbnail: %1, saved as %2</source>
        <translation>Vorschaubild: %1, gespeichert als %2</translation>
    </message>
    <message>
        <source>New thumbnail</source>
        <translation>Neues Vorschaubild</translation>
    </message>
    <message>
        <source>Replaces our earlier thumbnail</source>
        <translation>Ersetzt unser früheres Vorschaubild</translation>
    </message>
    <message>
        <source>Kept as &quot;(%1)&quot; beside a file of yours</source>
        <translation>Als „(%1)“ neben einer Ihrer Dateien gespeichert</translation>
    </message>
    <message>
        <source>Up to date: left as it is</source>
        <translation>Aktuell: bleibt, wie es ist</translation>
    </message>
    <message>
        <source>Up to date, made again</source>
        <translation>Aktuell, wird neu erstellt</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>could not be started</source>
        <translation>konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>the converter stopped unexpectedly</source>
        <translation>der Konverter wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>no thumbnail was written: %1</source>
        <translation>es wurde kein Vorschaubild geschrieben: %1</translation>
    </message>
    <message>
        <source>the thumbnail is %1 × %2 pixels instead of %3 × %4</source>
        <translation>das Vorschaubild hat %1 × %2 Pixel statt %3 × %4</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Nach %1 von %n Datei angehalten.</numerusform>
            <numerusform>Nach %1 von %n Dateien angehalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %n files could not be converted.</source>
        <extracomment>Every file failed: both numbers are the same count.</extracomment>
        <translation>
            <numerusform>%n von %n Datei konnte nicht umgewandelt werden.</numerusform>
            <numerusform>%n von %n Dateien konnten nicht umgewandelt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted.</source>
        <translation>
            <numerusform>%n von %1 Dateien konnte nicht umgewandelt werden.</numerusform>
            <numerusform>%n von %1 Dateien konnten nicht umgewandelt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The converter could not be started: %1</source>
        <translation>Der Konverter konnte nicht gestartet werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails were saved under new names so that no file was replaced.</source>
        <translation>
            <numerusform>%n Vorschaubild wurde unter einem neuen Namen gespeichert, damit keine Datei ersetzt wurde.</numerusform>
            <numerusform>%n Vorschaubilder wurden unter neuen Namen gespeichert, damit keine Datei ersetzt wurde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files that came to thumbnails&apos; names while they were replaced were kept under new names.</source>
        <translation>
            <numerusform>%n Datei, die während des Ersetzens unter dem Namen eines Vorschaubilds auftauchte, wurde unter einem neuen Namen aufbewahrt.</numerusform>
            <numerusform>%n Dateien, die während des Ersetzens unter den Namen von Vorschaubildern auftauchten, wurden unter neuen Namen aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Der Ordner existiert nicht. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>this program holds no converter</source>
        <translation>dieses Programm enthält keinen Konverter</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>Ressource nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid list entry</source>
        <translation>Ungültiger Listeneintrag</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Verarbeitung: %1</translation>
    </message>
    <message>
        <source>No free name for the thumbnail</source>
        <translation>Kein freier Name für das Vorschaubild</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s name is too long for the file system</source>
        <translation>Der Name des Vorschaubilds ist zu lang für das Dateisystem</translation>
    </message>
    <message>
        <source>No error was reported during the run: the details say why each file could not be converted.</source>
        <translation>Während des Laufs wurde kein Fehler gemeldet: Die Details nennen für jede Datei, warum sie nicht umgewandelt werden konnte.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 outputs could not be written.</source>
        <extracomment>%n outputs (thumbnails and presets&apos; outputs) not written among %1.</extracomment>
        <translation>
            <numerusform>%n von %1 Ausgaben konnte nicht geschrieben werden.</numerusform>
            <numerusform>%n von %1 Ausgaben konnten nicht geschrieben werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs were written.</source>
        <translation>
            <numerusform>%n Ausgabe wurde geschrieben.</numerusform>
            <numerusform>%n Ausgaben wurden geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails were already up to date.</source>
        <translation>
            <numerusform>%n Vorschaubild war bereits aktuell.</numerusform>
            <numerusform>%n Vorschaubilder waren bereits aktuell.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Soll dieses Programm den Ordner öffnen, in dem diese Beispieldateien liegen (damit Sie sie ansehen können, bevor Sie mit ihnen arbeiten)?</translation>
    </message>
</context>
<context>
    <name>SharedText</name>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte wählen Sie einen Ordner:</translation>
    </message>
    <message>
        <source>The settings store cannot be written.</source>
        <translation>In den Einstellungsspeicher kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No program to open folders was found.</source>
        <translation>Es wurde kein Programm zum Öffnen von Ordnern gefunden.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: the desktop&apos;s program for opening folders reported a failure.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden: Das Programm des Desktops zum Öffnen von Ordnern hat einen Fehler gemeldet.</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 cannot be read: %2</source>
        <translation>Die Skin-Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The skin file %1 is not UTF-8 text.</source>
        <translation>Die Skin-Datei %1 ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The skin file %1 is not a style sheet that can be read.</source>
        <translation>Die Skin-Datei %1 ist kein lesbares Stylesheet.</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>der Name ist kein gültiges UTF-8</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>checking %n more…</source>
        <translation>
            <numerusform>%n wird noch geprüft…</numerusform>
            <numerusform>%n werden noch geprüft…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n up to date</source>
        <translation>
            <numerusform>%n aktuell</numerusform>
            <numerusform>%n aktuell</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would be converted</source>
        <translation>
            <numerusform>%n würde umgewandelt</numerusform>
            <numerusform>%n würden umgewandelt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n von %1 fertig</numerusform>
            <numerusform>%n von %1 fertig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>noch etwa %n Sekunde</numerusform>
            <numerusform>noch etwa %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>noch etwa %n Minute</numerusform>
            <numerusform>noch etwa %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoredValues</name>
    <message>
        <source>Type mismatch: &quot;%1&quot; is not a whole number.</source>
        <translation>Typen unverträglich: „%1“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Invalid property value: %1 lies outside %2 to %3.</source>
        <translation>Ungültiger Eigenschaftswert: %1 liegt außerhalb von %2 bis %3.</translation>
    </message>
    <message>
        <source>Type mismatch: &quot;%1&quot; is neither true nor false.</source>
        <translation>Typen unverträglich: „%1“ ist weder wahr noch falsch.</translation>
    </message>
</context>
<context>
    <name>Subfolders</name>
    <message>
        <source>%1 is not a folder, so the thumbnail cannot be saved in it</source>
        <translation>%1 ist kein Ordner, daher kann das Vorschaubild nicht darin gespeichert werden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>der Ordner %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Window size and place</source>
        <translation>Fenstergröße und -lage</translation>
    </message>
</context>
<context>
    <name>marrowlake::MainMenu</name>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Add JPG File(s)…</source>
        <translation>JPG-Dateien &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>Add All JPG File(s) In &amp;Folder…</source>
        <translation>Alle JPG-Dateien im &amp;Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>Beispieldateien &amp;laden</translation>
    </message>
    <message>
        <source>S&amp;tart Converting</source>
        <translation>Umwandlung &amp;starten</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove Selected</source>
        <translation>Auswahl &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkombinationen</translation>
    </message>
    <message>
        <source>&amp;About Marrowlake Imaging</source>
        <translation>Ü&amp;ber Marrowlake Imaging</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the Keyboard Shortcuts box: the keys, then what they do.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Stop after the files being converted; press it again to stop those too</source>
        <translation>Nach den gerade umgewandelten Dateien anhalten; erneut drücken, um auch diese anzuhalten</translation>
    </message>
    <message>
        <source>Remove the selected file from the list (in the list)</source>
        <translation>Die ausgewählte Datei aus der Liste entfernen (in der Liste)</translation>
    </message>
    <message>
        <source>Open the File, Edit, Options or Help menu</source>
        <translation>Das Menü „Datei“, „Bearbeiten“, „Optionen“ oder „Hilfe“ öffnen</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild aufwärts</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild abwärts</translation>
    </message>
    <message>
        <source>Move a slider by 1 or by 5</source>
        <translation>Einen Schieberegler um 1 oder um 5 verschieben</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Zum nächsten oder vorherigen Bedienelement wechseln</translation>
    </message>
</context>
<context>
    <name>marrowlake::MainWindow</name>
    <message>
        <source>Add JPG File(s)</source>
        <translation>JPG-Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add All JPG File(s) In Folder</source>
        <translation>Alle JPG-Dateien im Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Beispieldateien laden</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Umwandlung starten</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Fortschritt der Umwandlung</translation>
    </message>
    <message>
        <source>How far the conversion has come, and the file being converted</source>
        <translation>Wie weit die Umwandlung ist und welche Datei gerade umgewandelt wird</translation>
    </message>
    <message>
        <source>Adding files: %1</source>
        <translation>Dateien werden hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkombinationen</translation>
    </message>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Ungültiges Bild: %1</translation>
    </message>
    <message>
        <source>JPG File(s)</source>
        <translation>JPG-Datei(en)</translation>
    </message>
    <message>
        <source>Press %1 to stop after the files being converted.</source>
        <translation>Drücken Sie %1, um nach den gerade umgewandelten Dateien anzuhalten.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>What the next run would do with the listed files, or how far the run has come</source>
        <translation>Was der nächste Lauf mit den aufgelisteten Dateien tun würde, oder wie weit der Lauf ist</translation>
    </message>
</context>
<context>
    <name>marrowlake::OptionsMenu</name>
    <message>
        <source>&amp;Thumbnail size</source>
        <translation>&amp;Vorschaubildgröße</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Vorschaubildgröße</translation>
    </message>
    <message>
        <source>&amp;Percent (size slider)</source>
        <translation>&amp;Prozent (Größenregler)</translation>
    </message>
    <message>
        <source>Each side is the size slider&apos;s percent of the picture&apos;s</source>
        <translation>Jede Seite beträgt den am Größenregler eingestellten Prozentsatz der Seite des Bildes</translation>
    </message>
    <message>
        <source>&amp;Long edge…</source>
        <translation>&amp;Lange Kante…</translation>
    </message>
    <message>
        <source>The longer side becomes a number of pixels; a smaller picture keeps its size</source>
        <translation>Die längere Seite erhält eine feste Anzahl Pixel; ein kleineres Bild behält seine Größe</translation>
    </message>
    <message>
        <source>&amp;Fit in box…</source>
        <translation>In &amp;Rahmen einpassen…</translation>
    </message>
    <message>
        <source>The picture fits within a width and height in pixels; a smaller picture keeps its size</source>
        <translation>Das Bild wird in eine Breite und Höhe in Pixeln eingepasst; ein kleineres Bild behält seine Größe</translation>
    </message>
    <message>
        <source>Keep &amp;sub-folders</source>
        <translation>&amp;Unterordner beibehalten</translation>
    </message>
    <message>
        <source>Each thumbnail keeps its folder below the folder that holds every file of the run. Only with &quot;Save results to this folder:&quot;.</source>
        <translation>Jedes Vorschaubild behält seinen Ordner unterhalb des Ordners, der alle Dateien der Umwandlung enthält. Nur mit „Ergebnisse in diesem Ordner speichern:“.</translation>
    </message>
    <message>
        <source>Keep file &amp;dates</source>
        <translation>&amp;Dateidatum beibehalten</translation>
    </message>
    <message>
        <source>Each thumbnail gets its photo&apos;s modification time</source>
        <translation>Jedes Vorschaubild erhält die Änderungszeit seines Fotos</translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation>&amp;Metadaten</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>&amp;Colour profile only</source>
        <translation>Nur &amp;Farbprofil</translation>
    </message>
    <message>
        <source>Only the colour profile is kept</source>
        <translation>Nur das Farbprofil wird beibehalten</translation>
    </message>
    <message>
        <source>Keep EXIF &amp;without location</source>
        <translation>EXIF &amp;ohne Standort beibehalten</translation>
    </message>
    <message>
        <source>Date, camera and copyright are kept; GPS data, maker notes, XMP and IPTC are not</source>
        <translation>Datum, Kamera und Urheberrecht werden beibehalten; GPS-Daten, Herstellerangaben, XMP und IPTC nicht</translation>
    </message>
    <message>
        <source>Keep &amp;all</source>
        <translation>&amp;Alle beibehalten</translation>
    </message>
    <message>
        <source>EXIF with GPS data, XMP, IPTC and comments are kept; the embedded preview is not</source>
        <translation>EXIF mit GPS-Daten, XMP, IPTC und Kommentare werden beibehalten; die eingebettete Vorschau nicht</translation>
    </message>
    <message>
        <source>&amp;Long edge (%1 px)…</source>
        <translation>&amp;Lange Kante (%1 px)…</translation>
    </message>
    <message>
        <source>&amp;Fit in box (%1)…</source>
        <translation>In &amp;Rahmen einpassen (%1)…</translation>
    </message>
    <message>
        <source>Pixels of the longer side (1 to %1):</source>
        <translation>Pixel der längeren Seite (1 bis %1):</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Width × height in pixels (each 1 to %1):</source>
        <translation>Breite × Höhe in Pixeln (jeweils 1 bis %1):</translation>
    </message>
    <message>
        <source>Please type whole numbers of pixels from 1 to %1. The thumbnail size was not changed.</source>
        <translation>Bitte geben Sie ganze Pixelzahlen von 1 bis %1 ein. Die Vorschaubildgröße wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Keep sub-folders</source>
        <translation>Unterordner beibehalten</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>Dateidatum beibehalten</translation>
    </message>
    <message>
        <source>Report &amp;errors at the end</source>
        <translation>&amp;Fehler am Ende melden</translation>
    </message>
    <message>
        <source>A file that cannot be converted does not stop the run with an error report; the closing box lists it with its reason</source>
        <translation>Eine Datei, die nicht umgewandelt werden kann, hält den Lauf nicht mit einer Fehlermeldung an; die Abschlussmeldung nennt sie mit ihrem Grund</translation>
    </message>
    <message>
        <source>Report errors at the end</source>
        <translation>Fehler am Ende melden</translation>
    </message>
    <message>
        <source>&amp;Presets…</source>
        <translation>&amp;Vorgaben…</translation>
    </message>
    <message>
        <source>Named output settings; each one ticked adds an output for every photo of a run</source>
        <translation>Benannte Ausgabeeinstellungen; jede angehakte fügt jedem Foto eines Laufs eine Ausgabe hinzu</translation>
    </message>
    <message>
        <source>Only &amp;new or changed photos</source>
        <translation>Nur &amp;neue oder geänderte Fotos</translation>
    </message>
    <message>
        <source>A photo whose thumbnail was made from it as it is now, with the same settings, is not converted again</source>
        <translation>Ein Foto, dessen Vorschaubild aus ihm in seinem jetzigen Zustand mit denselben Einstellungen erstellt wurde, wird nicht erneut umgewandelt</translation>
    </message>
    <message>
        <source>Only new or changed photos</source>
        <translation>Nur neue oder geänderte Fotos</translation>
    </message>
</context>
<context>
    <name>marrowlake::PresetsDialog</name>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>A ticked preset adds one output for every photo of a run</source>
        <translation>Eine angehakte Vorgabe fügt jedem Foto eines Laufs eine Ausgabe hinzu</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lange Kante</translation>
    </message>
    <message>
        <source>Fit in box</source>
        <translation>In Rahmen einpassen</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Smart-Detect</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source>Largest file:</source>
        <translation>Größte Datei:</translation>
    </message>
    <message>
        <source>Colour profile only</source>
        <translation>Nur Farbprofil</translation>
    </message>
    <message>
        <source>Keep EXIF without location</source>
        <translation>EXIF ohne Standort beibehalten</translation>
    </message>
    <message>
        <source>Keep all</source>
        <translation>Alle beibehalten</translation>
    </message>
    <message>
        <source>Metadata:</source>
        <translation>Metadaten:</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>Dateidatum beibehalten</translation>
    </message>
    <message>
        <source>Save in this folder:</source>
        <translation>In diesem Ordner speichern:</translation>
    </message>
    <message>
        <source>Folder of the outputs</source>
        <translation>Ordner der Ausgaben</translation>
    </message>
    <message>
        <source>Choose the folder of the outputs</source>
        <translation>Ordner der Ausgaben wählen</translation>
    </message>
    <message>
        <source>Save in a sub-folder beside each original:</source>
        <translation>In einem Unterordner neben jedem Original speichern:</translation>
    </message>
    <message>
        <source>Name of the sub-folder</source>
        <translation>Name des Unterordners</translation>
    </message>
    <message>
        <source>%1: %2 The presets are saved once it is set.</source>
        <translation>%1: %2 Die Vorgaben werden gespeichert, sobald das behoben ist.</translation>
    </message>
    <message>
        <source>Name of the new preset:</source>
        <translation>Name der neuen Vorgabe:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>New name of the preset:</source>
        <translation>Neuer Name der Vorgabe:</translation>
    </message>
    <message>
        <source>Remove the preset %1? Its outputs already written stay where they are.</source>
        <translation>Vorgabe %1 entfernen? Bereits geschriebene Ausgaben bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Size mode</source>
        <translation>Größenart</translation>
    </message>
    <message>
        <source>Percent of each side</source>
        <translation>Prozent jeder Seite</translation>
    </message>
    <message>
        <source>Pixels of the longer side</source>
        <translation>Pixel der längeren Seite</translation>
    </message>
    <message>
        <source>Width of the box</source>
        <translation>Breite des Rahmens</translation>
    </message>
    <message>
        <source>Height of the box</source>
        <translation>Höhe des Rahmens</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Feste Qualität</translation>
    </message>
</context>
</TS>
