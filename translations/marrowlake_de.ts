<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</TS>
