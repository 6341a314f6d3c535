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
</context>
</TS>
