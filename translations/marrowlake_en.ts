<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>FolderScan</name>
    <message numerus="yes">
        <source>%n file(s) were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>%n file was left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</numerusform>
            <numerusform>%n files were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>%n folder was left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</numerusform>
            <numerusform>%n folders were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) and %1 were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>%n file and %1 were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</numerusform>
            <numerusform>%n files and %1 were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message numerus="yes">
        <source>%n preset(s) in the settings could not be read and were left out.</source>
        <translation>
            <numerusform>%n preset in the settings could not be read and was left out.</numerusform>
            <numerusform>%n presets in the settings could not be read and were left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Stopped after %1 of %n files.</numerusform>
            <numerusform>Stopped after %1 of %n files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %n files could not be converted.</source>
        <extracomment>Every file failed: both numbers are the same count.</extracomment>
        <translation>
            <numerusform>%n of %n files could not be converted.</numerusform>
            <numerusform>%n of %n files could not be converted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted.</source>
        <translation>
            <numerusform>%n of %1 files could not be converted.</numerusform>
            <numerusform>%n of %1 files could not be converted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails were saved under new names so that no file was replaced.</source>
        <translation>
            <numerusform>%n thumbnail was saved under a new name so that no file was replaced.</numerusform>
            <numerusform>%n thumbnails were saved under new names so that no file was replaced.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files that came to thumbnails&apos; names while they were replaced were kept under new names.</source>
        <translation>
            <numerusform>%n file that came to a thumbnail&apos;s name while it was replaced was kept under a new name.</numerusform>
            <numerusform>%n files that came to thumbnails&apos; names while they were replaced were kept under new names.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 outputs could not be written.</source>
        <extracomment>%n outputs (thumbnails and presets&apos; outputs) not written among %1.</extracomment>
        <translation>
            <numerusform>%n of %1 outputs could not be written.</numerusform>
            <numerusform>%n of %1 outputs could not be written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs were written.</source>
        <translation>
            <numerusform>%n output was written.</numerusform>
            <numerusform>%n outputs were written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails were already up to date.</source>
        <translation>
            <numerusform>%n thumbnail was already up to date.</numerusform>
            <numerusform>%n thumbnails were already up to date.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>checking %n more…</source>
        <translation>
            <numerusform>checking %n more…</numerusform>
            <numerusform>checking %n more…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n up to date</source>
        <translation>
            <numerusform>%n up to date</numerusform>
            <numerusform>%n up to date</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would be converted</source>
        <translation>
            <numerusform>%n would be converted</numerusform>
            <numerusform>%n would be converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n of %1 done</numerusform>
            <numerusform>%n of %1 done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>about %n second left</numerusform>
            <numerusform>about %n seconds left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>about %n minute left</numerusform>
            <numerusform>about %n minutes left</numerusform>
        </translation>
    </message>
</context>
</TS>
