<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>SharedText</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Veuillez choisir un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>The settings store cannot be written.</source>
        <translation>Impossible d’écrire dans le stockage des paramètres.</translation>
    </message>
    <message>
        <source>No program to open folders was found.</source>
        <translation>Aucun programme pour ouvrir les dossiers n’a été trouvé.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
</TS>
