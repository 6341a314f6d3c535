<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
</TS>
