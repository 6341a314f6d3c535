<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings store cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program to open folders was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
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
</TS>
