<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</TS>
