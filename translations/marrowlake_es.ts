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
</context>
</TS>
