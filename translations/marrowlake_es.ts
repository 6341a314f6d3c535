<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>FileListView</name>
    <message>
        <source>Files to convert</source>
        <translation>Archivos que convertir</translation>
    </message>
    <message>
        <source>The photographs to convert, in order. Drag an entry to move it; double-click it or press Delete to remove it.</source>
        <translation>Las fotos que convertir, en orden. Arrastre una entrada para moverla; haga doble clic en ella o pulse Supr para quitarla.</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Arrastre y suelte archivos aquí. Haga doble clic en un elemento para quitarlo. Mueva la línea | a la derecha y fuera de la ventana para ver los nombres completos.</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>el nombre no es UTF-8 válido</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>la carpeta no se puede leer</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>Se omitió %n archivo: una carpeta que no se puede leer o un nombre que no es UTF-8 válido. Los detalles indican cada uno.</numerusform>
            <numerusform>Se omitieron %n archivos: una carpeta que no se puede leer o un nombre que no es UTF-8 válido. Los detalles indican cada uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>Se omitió %n carpeta: una carpeta que no se puede leer o un nombre que no es UTF-8 válido. Los detalles indican cada uno.</numerusform>
            <numerusform>Se omitieron %n carpetas: una carpeta que no se puede leer o un nombre que no es UTF-8 válido. Los detalles indican cada uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) and %1 were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>Se omitieron %n archivo y %1: una carpeta que no se puede leer o un nombre que no es UTF-8 válido. Los detalles indican cada uno.</numerusform>
            <numerusform>Se omitieron %n archivos y %1: una carpeta que no se puede leer o un nombre que no es UTF-8 válido. Los detalles indican cada uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n carpeta</numerusform>
            <numerusform>%n carpetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Añadir archivos - Mantenga pulsada Ctrl para seleccionar varios archivos</translation>
    </message>
    <message>
        <source>All JPEG (*.jpg *.JPG);;Pictures (*.jpg *.jpeg *.jpe *.jfif *.png *.webp)</source>
        <translation>Todos los JPEG (*.jpg *.JPG);;Imágenes (*.jpg *.jpeg *.jpe *.jfif *.png *.webp)</translation>
    </message>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Introduzca la extensión de los archivos que cargar:

(* para todos los archivos, txt para todos los archivos txt, doc para todos los archivos doc, etc.)</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>Thumbnail Size</source>
        <translation>Tamaño de las miniaturas</translation>
    </message>
    <message>
        <source>Output JPG Quality Option</source>
        <translation>Calidad JPG de salida</translation>
    </message>
    <message>
        <source>Smart-Detect</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Fixed Quality:</source>
        <translation>Calidad fija:</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Opción de guardado</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Guardar los resultados en esta carpeta:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Guardar los resultados en la carpeta del archivo original</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Tamaño de las miniaturas</translation>
    </message>
    <message>
        <source>Each thumbnail&apos;s width and height, in percent of its picture&apos;s</source>
        <translation>El ancho y el alto de cada miniatura, en porcentaje de los de su imagen</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Calidad fija</translation>
    </message>
    <message>
        <source>The JPEG quality of every thumbnail when Fixed Quality is chosen</source>
        <translation>La calidad JPEG de todas las miniaturas cuando se elige «Calidad fija»</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>The folder the thumbnails are saved in</source>
        <translation>La carpeta en la que se guardan las miniaturas</translation>
    </message>
    <message>
        <source>Set in Options &gt; Thumbnail size</source>
        <translation>Establecido en Opciones &gt; Tamaño de las miniaturas</translation>
    </message>
    <message>
        <source>The desktop folder cannot be found.</source>
        <translation>No se puede encontrar la carpeta del escritorio.</translation>
    </message>
</context>
<context>
    <name>OptionsRules</name>
    <message>
        <source>%1 px long edge</source>
        <translation>Lado largo %1 px</translation>
    </message>
    <message>
        <source>fits %1 × %2</source>
        <translation>cabe en %1 × %2</translation>
    </message>
    <message>
        <source>%1 will automatically detect the image quality of each input JPG file and use this information to create a similar quality output JPG file.

%2 will use the same image quality for every output JPG file.</source>
        <translation>Con «%1», se detecta la calidad de imagen de cada archivo JPG de entrada y se usa para crear un archivo JPG de salida de calidad similar.

Con «%2», todos los archivos JPG de salida tienen la misma calidad de imagen.</translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>¿Quiere que este programa abra la carpeta donde se guardan estos archivos de ejemplo (para que pueda verlos antes de trabajar con ellos)?</translation>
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
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo regular</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>el nombre no es UTF-8 válido</translation>
    </message>
</context>
<context>
    <name>StoredValues</name>
    <message>
        <source>Type mismatch: &quot;%1&quot; is not a whole number.</source>
        <translation>Tipos incompatibles: «%1» no es un número entero.</translation>
    </message>
    <message>
        <source>Invalid property value: %1 lies outside %2 to %3.</source>
        <translation>Valor de propiedad no válido: %1 está fuera del intervalo de %2 a %3.</translation>
    </message>
    <message>
        <source>Type mismatch: &quot;%1&quot; is neither true nor false.</source>
        <translation>Tipos incompatibles: «%1» no es ni verdadero ni falso.</translation>
    </message>
</context>
</TS>
