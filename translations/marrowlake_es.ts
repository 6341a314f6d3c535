<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>SharedText</name>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
    <message>
        <source>The settings store cannot be written.</source>
        <translation>No se puede escribir en el almacén de configuración.</translation>
    </message>
    <message>
        <source>No program to open folders was found.</source>
        <translation>No se encontró ningún programa para abrir carpetas.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
</TS>
