<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Marrowlake Imaging</source>
        <translation>Acerca de Marrowlake Imaging</translation>
    </message>
    <message>
        <source>
Turns a batch of JPEG photographs into thumbnail JPEGs.

Converter: %1

Copyright 2026 Quillmoor. Proprietary software: all rights reserved. No licence to copy, modify or redistribute it is granted.</source>
        <translation>
Convierte un lote de fotos JPEG en miniaturas JPEG.

Conversor: %1

Copyright 2026 Quillmoor. Software privativo: todos los derechos reservados. No se concede ninguna licencia para copiarlo, modificarlo ni redistribuirlo.</translation>
    </message>
    <message>
        <source>not part of this build</source>
        <translation>no incluido en esta compilación</translation>
    </message>
    <message>
        <source>cannot be written out (%1)</source>
        <translation>no se puede escribir (%1)</translation>
    </message>
    <message>
        <source>cannot be started (%1)</source>
        <translation>no se puede iniciar (%1)</translation>
    </message>
    <message>
        <source>did not answer</source>
        <translation>no ha respondido</translation>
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
        <translation>Uso: marrowlake [ARCHIVO|CARPETA]...
Convierte un lote de fotos JPEG en miniaturas JPEG.

Los archivos, y cada archivo del árbol de cada carpeta, entran en la lista en el orden
indicado. Un archivo que falta, que no se puede leer o que no es un archivo normal se
nombra en la salida de error estándar y se deja fuera.

  -h, --help     mostrar esta ayuda y salir
      --version  mostrar la versión y salir

Configuración: $XDG_CONFIG_HOME/Quillmoor/Marrowlake Imaging.conf
(~/.config/Quillmoor/Marrowlake Imaging.conf si XDG_CONFIG_HOME no está definida).
Una clave se establece allí a mano:
  Converters=N   cuántos conversores mantiene en marcha a la vez una conversión (un
                 número entero de al menos 1; predeterminado: uno por procesador lógico)
</translation>
    </message>
</context>
<context>
    <name>ConverterFolder</name>
    <message>
        <source>not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>cannot create a folder</source>
        <translation>no se puede crear una carpeta</translation>
    </message>
</context>
<context>
    <name>ConverterInstall</name>
    <message>
        <source>mounted noexec (%1)</source>
        <translation>montado con noexec (%1)</translation>
    </message>
    <message>
        <source>the converter did not answer</source>
        <translation>el conversor no respondió</translation>
    </message>
    <message>
        <source>the converter does not run here</source>
        <translation>el conversor no funciona aquí</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder in %1: %2</source>
        <translation>No se puede crear una carpeta temporal en %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the converter to %1: %2</source>
        <translation>No se puede escribir el conversor en %1: %2</translation>
    </message>
    <message>
        <source>Cannot start the converter in %1: %2</source>
        <translation>No se puede iniciar el conversor en %1: %2</translation>
    </message>
    <message>
        <source>No folder for the converter is set</source>
        <translation>No hay ninguna carpeta definida para el conversor</translation>
    </message>
</context>
<context>
    <name>ConverterReasons</name>
    <message>
        <source>damaged or incomplete picture</source>
        <translation>imagen dañada o incompleta</translation>
    </message>
    <message>
        <source>damaged or incomplete %1</source>
        <translation>archivo %1 dañado o incompleto</translation>
    </message>
    <message>
        <source>damaged or incomplete picture (%1)</source>
        <translation>imagen dañada o incompleta (%1)</translation>
    </message>
    <message>
        <source>damaged or incomplete %1 (%2)</source>
        <translation>archivo %1 dañado o incompleto (%2)</translation>
    </message>
    <message>
        <source>not a JPEG, PNG or WebP picture</source>
        <translation>no es una imagen JPEG, PNG ni WebP</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo regular</translation>
    </message>
    <message>
        <source>animated WebP is not supported</source>
        <translation>no se admiten WebP animados</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>la imagen no tiene píxeles</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>no se puede abrir el archivo (%1)</translation>
    </message>
    <message>
        <source>the file could not be read to its end (read error)</source>
        <translation>no se pudo leer el archivo hasta el final (error de lectura)</translation>
    </message>
    <message>
        <source>the converter could not use the file (%1)</source>
        <translation>el conversor no pudo usar el archivo (%1)</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the converter&apos;s limit of %3 megapixels</source>
        <translation>la imagen tiene %1 × %2 píxeles, más que el límite de %3 megapíxeles del conversor</translation>
    </message>
    <message>
        <source>the thumbnail would be %1 × %2 pixels, more than the converter&apos;s limit of %3 megapixels</source>
        <translation>la miniatura tendría %1 × %2 píxeles, más que el límite de %3 megapíxeles del conversor</translation>
    </message>
    <message>
        <source>the JPEG has more progressive scans than the converter&apos;s limit of %1</source>
        <translation>el JPEG tiene más barridos progresivos que el límite de %1 del conversor</translation>
    </message>
    <message>
        <source>the picture needs more memory than the converter may use</source>
        <translation>la imagen necesita más memoria de la que puede usar el conversor</translation>
    </message>
    <message>
        <source>damaged WebP (%1)</source>
        <translation>archivo WebP dañado (%1)</translation>
    </message>
    <message>
        <source>the picture needs more memory than the converter may use (%1)</source>
        <translation>la imagen necesita más memoria de la que puede usar el conversor (%1)</translation>
    </message>
    <message>
        <source>the picture is over the converter&apos;s limits (%1)</source>
        <translation>la imagen supera los límites del conversor (%1)</translation>
    </message>
    <message>
        <source>the converter ended with exit code %1</source>
        <translation>el conversor terminó con el código de salida %1</translation>
    </message>
    <message>
        <source>the thumbnail could not be written (%1)</source>
        <translation>no se pudo escribir la miniatura (%1)</translation>
    </message>
    <message>
        <source>the converter refused its command line (%1)</source>
        <translation>el conversor rechazó su línea de comandos (%1)</translation>
    </message>
    <message>
        <source>the converter ended with exit code %1 (%2)</source>
        <translation>el conversor terminó con el código de salida %1 (%2)</translation>
    </message>
    <message>
        <source>the thumbnail would be %1 × %2 pixels, and the converter makes no side longer than %3 pixels</source>
        <translation>la miniatura tendría %1 × %2 píxeles, y el conversor no crea ningún lado de más de %3 píxeles</translation>
    </message>
    <message>
        <source>the sub-folder %1 is a symbolic link or not a folder, so the thumbnail is not saved through it</source>
        <translation>la subcarpeta %1 es un enlace simbólico o no es una carpeta, así que la miniatura no se guarda en ella</translation>
    </message>
    <message>
        <source>the thumbnail&apos;s name is too long for the file system</source>
        <translation>el nombre de la miniatura es demasiado largo para el sistema de archivos</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Envíe una captura de pantalla de este mensaje por correo electrónico a %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
</context>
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
    <name>KeptChoice</name>
    <message>
        <source>The choice &quot;%1&quot; could not be kept for the next start: %2</source>
        <translation>La opción «%1» no se pudo conservar para el próximo inicio: %2</translation>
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
    <name>PictureHeader</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo regular</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Invalid picture: Unsupported image format</source>
        <translation>Imagen no válida: formato de imagen no compatible</translation>
    </message>
    <message>
        <source>Invalid picture: damaged header</source>
        <translation>Imagen no válida: cabecera dañada</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Preset %1 has no name.</source>
        <translation>El ajuste %1 no tiene nombre.</translation>
    </message>
    <message>
        <source>Preset %1: its %2 %3 cannot be read.</source>
        <translation>Ajuste %1: el valor %3 de %2 no se puede leer.</translation>
    </message>
    <message>
        <source>Preset %1: an earlier preset has this name.</source>
        <translation>Ajuste %1: un ajuste anterior tiene este nombre.</translation>
    </message>
    <message>
        <source>Preset %1: %2</source>
        <translation>Ajuste %1: %2</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un ajuste necesita un nombre.</translation>
    </message>
    <message>
        <source>No folder is chosen for its outputs.</source>
        <translation>No se ha elegido ninguna carpeta para sus salidas.</translation>
    </message>
    <message>
        <source>No sub-folder is named for its outputs.</source>
        <translation>No se ha indicado ninguna subcarpeta para sus salidas.</translation>
    </message>
    <message>
        <source>%1 is not a folder name: it must not hold / or \, nor be . or ..</source>
        <translation>%1 no es un nombre de carpeta: no puede contener / ni \, ni ser . o ..</translation>
    </message>
    <message>
        <source>There is a preset named %1 already.</source>
        <translation>Ya hay un ajuste llamado %1.</translation>
    </message>
    <message>
        <source>The quality could not be detected</source>
        <translation>No se pudo detectar la calidad</translation>
    </message>
    <message>
        <source>A WebP picture holds at most %1 pixels a side</source>
        <translation>Una imagen WebP tiene como máximo %1 píxeles por lado</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) in the settings could not be read and were left out.</source>
        <translation>
            <numerusform>%n ajuste de la configuración no se pudo leer y se omitió.</numerusform>
            <numerusform>%n ajustes de la configuración no se pudieron leer y se omitieron.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>La carpeta %1 no existe</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Espere… %1</translation>
    </message>
    <message>
        <source>%1, Please wait.. %2</source>
        <translation>%1, espere… %2</translation>
    </message>
</context>
<context>
    <name>Quality</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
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
        <translation>Original: %1, %2</translation>
    </message>
    <message>
        <source>Will not be converted: %1</source>
        <translation>No se convertirá: %1</translation>
    </message>
    <message>
        <source>Thumbnail: %1, saved as %2</source>
        <translation>Miniatura: %1, guardada como %2</translation>
    </message>
    <message>
        <source>New thumbnail</source>
        <translation>Miniatura nueva</translation>
    </message>
    <message>
        <source>Replaces our earlier thumbnail</source>
        <translation>Sustituye nuestra miniatura anterior</translation>
    </message>
    <message>
        <source>Kept as &quot;(%1)&quot; beside a file of yours</source>
        <translation>Guardada como «(%1)» junto a un archivo suyo</translation>
    </message>
    <message>
        <source>Up to date: left as it is</source>
        <translation>Al día: se deja como está</translation>
    </message>
    <message>
        <source>Up to date, made again</source>
        <translation>Al día, se vuelve a crear</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>could not be started</source>
        <translation>no se pudo iniciar</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>the converter stopped unexpectedly</source>
        <translation>el conversor se detuvo inesperadamente</translation>
    </message>
    <message>
        <source>no thumbnail was written: %1</source>
        <translation>no se escribió ninguna miniatura: %1</translation>
    </message>
    <message>
        <source>the thumbnail is %1 × %2 pixels instead of %3 × %4</source>
        <translation>la miniatura tiene %1 × %2 píxeles en lugar de %3 × %4</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Detenido tras %1 de %n archivo.</numerusform>
            <numerusform>Detenido tras %1 de %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %n files could not be converted.</source>
        <extracomment>Every file failed: both numbers are the same count.</extracomment>
        <translation>
            <numerusform>%n de %n archivo no se pudo convertir.</numerusform>
            <numerusform>%n de %n archivos no se pudieron convertir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted.</source>
        <translation>
            <numerusform>%n de %1 archivos no se pudo convertir.</numerusform>
            <numerusform>%n de %1 archivos no se pudieron convertir.</numerusform>
        </translation>
    </message>
    <message>
        <source>The converter could not be started: %1</source>
        <translation>No se pudo iniciar el conversor: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails were saved under new names so that no file was replaced.</source>
        <translation>
            <numerusform>%n miniatura se guardó con un nombre nuevo para no reemplazar ningún archivo.</numerusform>
            <numerusform>%n miniaturas se guardaron con nombres nuevos para no reemplazar ningún archivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files that came to thumbnails&apos; names while they were replaced were kept under new names.</source>
        <translation>
            <numerusform>%n archivo que apareció con el nombre de una miniatura mientras se reemplazaba se conservó con un nombre nuevo.</numerusform>
            <numerusform>%n archivos que aparecieron con los nombres de miniaturas mientras se reemplazaban se conservaron con nombres nuevos.</numerusform>
        </translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>No se añadió ningún archivo.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La carpeta no existe. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>this program holds no converter</source>
        <translation>este programa no contiene ningún conversor</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>Recurso no encontrado</translation>
    </message>
    <message>
        <source>Invalid list entry</source>
        <translation>Entrada de lista no válida</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Procesando: %1</translation>
    </message>
    <message>
        <source>No free name for the thumbnail</source>
        <translation>No hay ningún nombre libre para la miniatura</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s name is too long for the file system</source>
        <translation>El nombre de la miniatura es demasiado largo para el sistema de archivos</translation>
    </message>
    <message>
        <source>No error was reported during the run: the details say why each file could not be converted.</source>
        <translation>No se informó de ningún error durante el proceso: los detalles indican por qué no se pudo convertir cada archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 outputs could not be written.</source>
        <extracomment>%n outputs (thumbnails and presets&apos; outputs) not written among %1.</extracomment>
        <translation>
            <numerusform>%n de %1 salidas no se pudo escribir.</numerusform>
            <numerusform>%n de %1 salidas no se pudieron escribir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs were written.</source>
        <translation>
            <numerusform>%n salida se escribió.</numerusform>
            <numerusform>%n salidas se escribieron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails were already up to date.</source>
        <translation>
            <numerusform>%n miniatura ya estaba actualizada.</numerusform>
            <numerusform>%n miniaturas ya estaban actualizadas.</numerusform>
        </translation>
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
    <message>
        <source>The folder %1 could not be opened: the desktop&apos;s program for opening folders reported a failure.</source>
        <translation>No se pudo abrir la carpeta %1: el programa del escritorio para abrir carpetas informó de un fallo.</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de apariencia %1: %2</translation>
    </message>
    <message>
        <source>The skin file %1 is not UTF-8 text.</source>
        <translation>El archivo de apariencia %1 no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The skin file %1 is not a style sheet that can be read.</source>
        <translation>El archivo de apariencia %1 no es una hoja de estilo legible.</translation>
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
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>checking %n more…</source>
        <translation>
            <numerusform>queda %n por comprobar…</numerusform>
            <numerusform>quedan %n por comprobar…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n up to date</source>
        <translation>
            <numerusform>%n al día</numerusform>
            <numerusform>%n al día</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would be converted</source>
        <translation>
            <numerusform>se convertiría %n</numerusform>
            <numerusform>se convertirían %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n de %1 hecha</numerusform>
            <numerusform>%n de %1 hechas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n con error</numerusform>
            <numerusform>%n con error</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>queda %n segundo aproximadamente</numerusform>
            <numerusform>quedan %n segundos aproximadamente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>queda %n minuto aproximadamente</numerusform>
            <numerusform>quedan %n minutos aproximadamente</numerusform>
        </translation>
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
<context>
    <name>Subfolders</name>
    <message>
        <source>%1 is not a folder, so the thumbnail cannot be saved in it</source>
        <translation>%1 no es una carpeta, así que la miniatura no se puede guardar en ella</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Window size and place</source>
        <translation>Tamaño y posición de la ventana</translation>
    </message>
</context>
<context>
    <name>marrowlake::MainMenu</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Add JPG File(s)…</source>
        <translation>Añadir archivos &amp;JPG…</translation>
    </message>
    <message>
        <source>Add All JPG File(s) In &amp;Folder…</source>
        <translation>Añadir todos los JPG de una &amp;carpeta…</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>Cargar archivos de &amp;ejemplo</translation>
    </message>
    <message>
        <source>S&amp;tart Converting</source>
        <translation>&amp;Iniciar conversión</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Remove Selected</source>
        <translation>&amp;Quitar la selección</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;About Marrowlake Imaging</source>
        <translation>Acerca &amp;de Marrowlake Imaging</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the Keyboard Shortcuts box: the keys, then what they do.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Stop after the files being converted; press it again to stop those too</source>
        <translation>Detener tras los archivos que se están convirtiendo; pulse de nuevo para detener también esos</translation>
    </message>
    <message>
        <source>Remove the selected file from the list (in the list)</source>
        <translation>Quitar de la lista el archivo seleccionado (en la lista)</translation>
    </message>
    <message>
        <source>Open the File, Edit, Options or Help menu</source>
        <translation>Abrir el menú «Archivo», «Editar», «Opciones» o «Ayuda»</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Move a slider by 1 or by 5</source>
        <translation>Mover un deslizador 1 o 5 posiciones</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Ir al control siguiente o anterior</translation>
    </message>
</context>
<context>
    <name>marrowlake::MainWindow</name>
    <message>
        <source>Add JPG File(s)</source>
        <translation>Añadir archivos JPG</translation>
    </message>
    <message>
        <source>Add All JPG File(s) In Folder</source>
        <translation>Añadir todos los JPG de una carpeta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Cargar archivos de ejemplo</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Iniciar conversión</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Progreso de la conversión</translation>
    </message>
    <message>
        <source>How far the conversion has come, and the file being converted</source>
        <translation>El avance de la conversión y el archivo que se está convirtiendo</translation>
    </message>
    <message>
        <source>Adding files: %1</source>
        <translation>Añadiendo archivos: %1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Imagen no válida: %1</translation>
    </message>
    <message>
        <source>JPG File(s)</source>
        <translation>Archivo(s) JPG</translation>
    </message>
    <message>
        <source>Press %1 to stop after the files being converted.</source>
        <translation>Pulse %1 para detener tras los archivos que se están convirtiendo.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>What the next run would do with the listed files, or how far the run has come</source>
        <translation>Lo que haría la próxima conversión con los archivos de la lista, o cuánto ha avanzado la conversión</translation>
    </message>
</context>
<context>
    <name>marrowlake::OptionsMenu</name>
    <message>
        <source>&amp;Thumbnail size</source>
        <translation>&amp;Tamaño de las miniaturas</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Tamaño de las miniaturas</translation>
    </message>
    <message>
        <source>&amp;Percent (size slider)</source>
        <translation>&amp;Porcentaje (deslizador de tamaño)</translation>
    </message>
    <message>
        <source>Each side is the size slider&apos;s percent of the picture&apos;s</source>
        <translation>Cada lado mide el porcentaje del de la imagen fijado con el deslizador de tamaño</translation>
    </message>
    <message>
        <source>&amp;Long edge…</source>
        <translation>&amp;Lado largo…</translation>
    </message>
    <message>
        <source>The longer side becomes a number of pixels; a smaller picture keeps its size</source>
        <translation>El lado más largo pasa a medir un número de píxeles; una imagen más pequeña conserva su tamaño</translation>
    </message>
    <message>
        <source>&amp;Fit in box…</source>
        <translation>&amp;Ajustar al marco…</translation>
    </message>
    <message>
        <source>The picture fits within a width and height in pixels; a smaller picture keeps its size</source>
        <translation>La imagen cabe en un ancho y un alto en píxeles; una imagen más pequeña conserva su tamaño</translation>
    </message>
    <message>
        <source>Keep &amp;sub-folders</source>
        <translation>Conservar las &amp;subcarpetas</translation>
    </message>
    <message>
        <source>Each thumbnail keeps its folder below the folder that holds every file of the run. Only with &quot;Save results to this folder:&quot;.</source>
        <translation>Cada miniatura conserva su carpeta bajo la carpeta que contiene todos los archivos de la conversión. Solo con «Guardar los resultados en esta carpeta:».</translation>
    </message>
    <message>
        <source>Keep file &amp;dates</source>
        <translation>Conservar las &amp;fechas de los archivos</translation>
    </message>
    <message>
        <source>Each thumbnail gets its photo&apos;s modification time</source>
        <translation>Cada miniatura recibe la fecha de modificación de su foto</translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation>&amp;Metadatos</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>&amp;Colour profile only</source>
        <translation>Solo el &amp;perfil de color</translation>
    </message>
    <message>
        <source>Only the colour profile is kept</source>
        <translation>Solo se conserva el perfil de color</translation>
    </message>
    <message>
        <source>Keep EXIF &amp;without location</source>
        <translation>Conservar EXIF &amp;sin ubicación</translation>
    </message>
    <message>
        <source>Date, camera and copyright are kept; GPS data, maker notes, XMP and IPTC are not</source>
        <translation>Se conservan la fecha, la cámara y el copyright; los datos GPS, las notas del fabricante, XMP e IPTC no</translation>
    </message>
    <message>
        <source>Keep &amp;all</source>
        <translation>Conservar &amp;todo</translation>
    </message>
    <message>
        <source>EXIF with GPS data, XMP, IPTC and comments are kept; the embedded preview is not</source>
        <translation>Se conservan EXIF con los datos GPS, XMP, IPTC y los comentarios; la vista previa incrustada no</translation>
    </message>
    <message>
        <source>&amp;Long edge (%1 px)…</source>
        <translation>&amp;Lado largo (%1 px)…</translation>
    </message>
    <message>
        <source>&amp;Fit in box (%1)…</source>
        <translation>&amp;Ajustar al marco (%1)…</translation>
    </message>
    <message>
        <source>Pixels of the longer side (1 to %1):</source>
        <translation>Píxeles del lado más largo (1 a %1):</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Width × height in pixels (each 1 to %1):</source>
        <translation>Ancho × alto en píxeles (cada uno de 1 a %1):</translation>
    </message>
    <message>
        <source>Please type whole numbers of pixels from 1 to %1. The thumbnail size was not changed.</source>
        <translation>Escriba números enteros de píxeles de 1 a %1. El tamaño de las miniaturas no se ha cambiado.</translation>
    </message>
    <message>
        <source>Keep sub-folders</source>
        <translation>Conservar las subcarpetas</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>Conservar las fechas de los archivos</translation>
    </message>
    <message>
        <source>Report &amp;errors at the end</source>
        <translation>Informar de los &amp;errores al final</translation>
    </message>
    <message>
        <source>A file that cannot be converted does not stop the run with an error report; the closing box lists it with its reason</source>
        <translation>Un archivo que no se puede convertir no detiene el proceso con un informe de error; el mensaje final lo indica con su motivo</translation>
    </message>
    <message>
        <source>Report errors at the end</source>
        <translation>Informar de los errores al final</translation>
    </message>
    <message>
        <source>&amp;Presets…</source>
        <translation>A&amp;justes…</translation>
    </message>
    <message>
        <source>Named output settings; each one ticked adds an output for every photo of a run</source>
        <translation>Ajustes de salida con nombre; cada uno marcado añade una salida para cada foto de una conversión</translation>
    </message>
    <message>
        <source>Only &amp;new or changed photos</source>
        <translation>Solo fotos &amp;nuevas o modificadas</translation>
    </message>
    <message>
        <source>A photo whose thumbnail was made from it as it is now, with the same settings, is not converted again</source>
        <translation>Una foto cuya miniatura se hizo a partir de ella tal como está ahora, con los mismos ajustes, no se vuelve a convertir</translation>
    </message>
    <message>
        <source>Only new or changed photos</source>
        <translation>Solo fotos nuevas o modificadas</translation>
    </message>
</context>
<context>
    <name>marrowlake::PresetsDialog</name>
    <message>
        <source>Presets</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>A ticked preset adds one output for every photo of a run</source>
        <translation>Un ajuste marcado añade una salida para cada foto de una conversión</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Cambiar &amp;nombre…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lado largo</translation>
    </message>
    <message>
        <source>Fit in box</source>
        <translation>Ajustar al marco</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Smart-Detect</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Largest file:</source>
        <translation>Archivo máximo:</translation>
    </message>
    <message>
        <source>Colour profile only</source>
        <translation>Solo el perfil de color</translation>
    </message>
    <message>
        <source>Keep EXIF without location</source>
        <translation>Conservar EXIF sin ubicación</translation>
    </message>
    <message>
        <source>Keep all</source>
        <translation>Conservar todo</translation>
    </message>
    <message>
        <source>Metadata:</source>
        <translation>Metadatos:</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>Conservar las fechas de los archivos</translation>
    </message>
    <message>
        <source>Save in this folder:</source>
        <translation>Guardar en esta carpeta:</translation>
    </message>
    <message>
        <source>Folder of the outputs</source>
        <translation>Carpeta de las salidas</translation>
    </message>
    <message>
        <source>Choose the folder of the outputs</source>
        <translation>Elegir la carpeta de las salidas</translation>
    </message>
    <message>
        <source>Save in a sub-folder beside each original:</source>
        <translation>Guardar en una subcarpeta junto a cada original:</translation>
    </message>
    <message>
        <source>Name of the sub-folder</source>
        <translation>Nombre de la subcarpeta</translation>
    </message>
    <message>
        <source>%1: %2 The presets are saved once it is set.</source>
        <translation>%1: %2 Los ajustes se guardarán en cuanto se corrija.</translation>
    </message>
    <message>
        <source>Name of the new preset:</source>
        <translation>Nombre del nuevo ajuste:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>New name of the preset:</source>
        <translation>Nuevo nombre del ajuste:</translation>
    </message>
    <message>
        <source>Remove the preset %1? Its outputs already written stay where they are.</source>
        <translation>¿Quitar el ajuste %1? Las salidas ya escritas se quedan donde están.</translation>
    </message>
    <message>
        <source>Size mode</source>
        <translation>Modo de tamaño</translation>
    </message>
    <message>
        <source>Percent of each side</source>
        <translation>Porcentaje de cada lado</translation>
    </message>
    <message>
        <source>Pixels of the longer side</source>
        <translation>Píxeles del lado largo</translation>
    </message>
    <message>
        <source>Width of the box</source>
        <translation>Ancho del marco</translation>
    </message>
    <message>
        <source>Height of the box</source>
        <translation>Alto del marco</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Calidad fija</translation>
    </message>
</context>
</TS>
