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
</TS>
