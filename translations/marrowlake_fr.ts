<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ConverterFolder</name>
    <message>
        <source>not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>cannot create a folder</source>
        <translation>impossible de créer un dossier</translation>
    </message>
</context>
<context>
    <name>ConverterInstall</name>
    <message>
        <source>mounted noexec (%1)</source>
        <translation>monté avec noexec (%1)</translation>
    </message>
    <message>
        <source>the converter did not answer</source>
        <translation>le convertisseur n’a pas répondu</translation>
    </message>
    <message>
        <source>the converter does not run here</source>
        <translation>le convertisseur ne fonctionne pas ici</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder in %1: %2</source>
        <translation>Impossible de créer un dossier temporaire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write the converter to %1: %2</source>
        <translation>Impossible d’écrire le convertisseur dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot start the converter in %1: %2</source>
        <translation>Impossible de lancer le convertisseur dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No folder for the converter is set</source>
        <translation>Aucun dossier n’est défini pour le convertisseur</translation>
    </message>
</context>
<context>
    <name>ConverterReasons</name>
    <message>
        <source>damaged or incomplete picture</source>
        <translation>image endommagée ou incomplète</translation>
    </message>
    <message>
        <source>damaged or incomplete %1</source>
        <translation>fichier %1 endommagé ou incomplet</translation>
    </message>
    <message>
        <source>damaged or incomplete picture (%1)</source>
        <translation>image endommagée ou incomplète (%1)</translation>
    </message>
    <message>
        <source>damaged or incomplete %1 (%2)</source>
        <translation>fichier %1 endommagé ou incomplet (%2)</translation>
    </message>
    <message>
        <source>not a JPEG, PNG or WebP picture</source>
        <translation>ce n’est pas une image JPEG, PNG ou WebP</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>animated WebP is not supported</source>
        <translation>les WebP animés ne sont pas pris en charge</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>l’image n’a aucun pixel</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>le fichier ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <source>the file could not be read to its end (read error)</source>
        <translation>le fichier n’a pas pu être lu jusqu’au bout (erreur de lecture)</translation>
    </message>
    <message>
        <source>the converter could not use the file (%1)</source>
        <translation>le convertisseur n’a pas pu utiliser le fichier (%1)</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the converter&apos;s limit of %3 megapixels</source>
        <translation>l’image fait %1 × %2 pixels, plus que la limite de %3 mégapixels du convertisseur</translation>
    </message>
    <message>
        <source>the thumbnail would be %1 × %2 pixels, more than the converter&apos;s limit of %3 megapixels</source>
        <translation>la vignette ferait %1 × %2 pixels, plus que la limite de %3 mégapixels du convertisseur</translation>
    </message>
    <message>
        <source>the JPEG has more progressive scans than the converter&apos;s limit of %1</source>
        <translation>le JPEG comporte plus de passes progressives que la limite de %1 du convertisseur</translation>
    </message>
    <message>
        <source>the picture needs more memory than the converter may use</source>
        <translation>l’image demande plus de mémoire que le convertisseur ne peut en utiliser</translation>
    </message>
    <message>
        <source>damaged WebP (%1)</source>
        <translation>fichier WebP endommagé (%1)</translation>
    </message>
    <message>
        <source>the picture needs more memory than the converter may use (%1)</source>
        <translation>l’image demande plus de mémoire que le convertisseur ne peut en utiliser (%1)</translation>
    </message>
    <message>
        <source>the picture is over the converter&apos;s limits (%1)</source>
        <translation>l’image dépasse les limites du convertisseur (%1)</translation>
    </message>
    <message>
        <source>the converter ended with exit code %1</source>
        <translation>le convertisseur s’est terminé avec le code de sortie %1</translation>
    </message>
    <message>
        <source>the thumbnail could not be written (%1)</source>
        <translation>la vignette n’a pas pu être écrite (%1)</translation>
    </message>
    <message>
        <source>the converter refused its command line (%1)</source>
        <translation>le convertisseur a refusé sa ligne de commande (%1)</translation>
    </message>
    <message>
        <source>the converter ended with exit code %1 (%2)</source>
        <translation>le convertisseur s’est terminé avec le code de sortie %1 (%2)</translation>
    </message>
    <message>
        <source>the thumbnail would be %1 × %2 pixels, and the converter makes no side longer than %3 pixels</source>
        <translation>la vignette ferait %1 × %2 pixels, et le convertisseur ne crée aucun côté de plus de %3 pixels</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Veuillez envoyer une capture d’écran de ce message par courriel à %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l’application</translation>
    </message>
</context>
<context>
    <name>PictureHeader</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Invalid picture: Unsupported image format</source>
        <translation>Image non valide&#xa0;: format d’image non pris en charge</translation>
    </message>
    <message>
        <source>Invalid picture: damaged header</source>
        <translation>Image non valide&#xa0;: en-tête endommagé</translation>
    </message>
</context>
<context>
    <name>ProcessRunner</name>
    <message>
        <source>Please wait.. %1</source>
        <translation>Veuillez patienter… %1</translation>
    </message>
    <message>
        <source>%1, Please wait.. %2</source>
        <translation>%1, veuillez patienter… %2</translation>
    </message>
</context>
<context>
    <name>Quality</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>could not be started</source>
        <translation>n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>the converter stopped unexpectedly</source>
        <translation>le convertisseur s’est arrêté de manière inattendue</translation>
    </message>
    <message>
        <source>no thumbnail was written: %1</source>
        <translation>aucune vignette n’a été écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>the thumbnail is %1 × %2 pixels instead of %3 × %4</source>
        <translation>la vignette fait %1 × %2 pixels au lieu de %3 × %4</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Arrêté après %1 sur %n fichier.</numerusform>
            <numerusform>Arrêté après %1 sur %n fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %n files could not be converted.</source>
        <extracomment>Every file failed: both numbers are the same count.</extracomment>
        <translation>
            <numerusform>%n fichier sur %n n’a pas pu être converti.</numerusform>
            <numerusform>%n fichiers sur %n n’ont pas pu être convertis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be converted.</source>
        <translation>
            <numerusform>%n fichier sur %1 n’a pas pu être converti.</numerusform>
            <numerusform>%n fichiers sur %1 n’ont pas pu être convertis.</numerusform>
        </translation>
    </message>
    <message>
        <source>The converter could not be started: %1</source>
        <translation>Le convertisseur n’a pas pu être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Aucun fichier ajouté.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Le dossier n’existe pas. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>this program holds no converter</source>
        <translation>ce programme ne contient aucun convertisseur</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>Ressource introuvable</translation>
    </message>
    <message>
        <source>Invalid list entry</source>
        <translation>Entrée de liste non valide</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Traitement&#xa0;: %1</translation>
    </message>
    <message>
        <source>No free name for the thumbnail</source>
        <translation>Aucun nom libre pour la vignette</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails were saved under new names so that no file was replaced.</source>
        <translation>
            <numerusform>%n vignette a été enregistrée sous un nouveau nom afin qu’aucun fichier ne soit remplacé.</numerusform>
            <numerusform>%n vignettes ont été enregistrées sous de nouveaux noms afin qu’aucun fichier ne soit remplacé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files that came to thumbnails&apos; names while they were replaced were kept under new names.</source>
        <translation>
            <numerusform>%n fichier apparu sous le nom d’une vignette pendant son remplacement a été conservé sous un nouveau nom.</numerusform>
            <numerusform>%n fichiers apparus sous les noms de vignettes pendant leur remplacement ont été conservés sous de nouveaux noms.</numerusform>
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
        <translation>%1 n’est pas un dossier, la vignette ne peut donc pas y être enregistrée</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>le dossier %1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
</context>
</TS>
