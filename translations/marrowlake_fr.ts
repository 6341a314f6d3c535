<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Marrowlake Imaging</source>
        <translation>À propos de Marrowlake Imaging</translation>
    </message>
    <message>
        <source>
Turns a batch of JPEG photographs into thumbnail JPEGs.

Converter: %1

Copyright 2026 Quillmoor. Proprietary software: all rights reserved. No licence to copy, modify or redistribute it is granted.</source>
        <translation>
Convertit un lot de photos JPEG en vignettes JPEG.

Convertisseur&#xa0;: %1

Copyright 2026 Quillmoor. Logiciel propriétaire&#xa0;: tous droits réservés. Aucune licence de copie, de modification ou de redistribution n’est accordée.</translation>
    </message>
    <message>
        <source>not part of this build</source>
        <translation>absent de cette version</translation>
    </message>
    <message>
        <source>cannot be written out (%1)</source>
        <translation>ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>cannot be started (%1)</source>
        <translation>ne peut pas être lancé (%1)</translation>
    </message>
    <message>
        <source>did not answer</source>
        <translation>n’a pas répondu</translation>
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
        <translation>Utilisation&#xa0;: marrowlake [FICHIER|DOSSIER]...
Convertit un lot de photos JPEG en vignettes JPEG.

Les fichiers, et chaque fichier de l’arborescence de chaque dossier, entrent dans la
liste dans l’ordre donné. Un fichier absent, illisible ou qui n’est pas un fichier
ordinaire est signalé sur la sortie d’erreur standard et laissé de côté.

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Paramètres&#xa0;: $XDG_CONFIG_HOME/Quillmoor/Marrowlake Imaging.conf
(~/.config/Quillmoor/Marrowlake Imaging.conf si XDG_CONFIG_HOME n’est pas défini).
Une clé s’y règle à la main&#xa0;:
  Converters=N   nombre de convertisseurs qu’une conversion fait tourner à la fois
                 (un nombre entier d’au moins 1&#x202f;; par défaut&#xa0;: un par processeur logique)
</translation>
    </message>
</context>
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
    <message>
        <source>the sub-folder %1 is a symbolic link or not a folder, so the thumbnail is not saved through it</source>
        <translation>le sous-dossier %1 est un lien symbolique ou n’est pas un dossier : la vignette n’y est donc pas enregistrée</translation>
    </message>
    <message>
        <source>the thumbnail&apos;s name is too long for the file system</source>
        <translation>le nom de la vignette est trop long pour le système de fichiers</translation>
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
    <name>FileListView</name>
    <message>
        <source>Files to convert</source>
        <translation>Fichiers à convertir</translation>
    </message>
    <message>
        <source>The photographs to convert, in order. Drag an entry to move it; double-click it or press Delete to remove it.</source>
        <translation>Les photos à convertir, dans l’ordre. Faites glisser une entrée pour la déplacer&#x202f;; double-cliquez dessus ou appuyez sur Suppr pour la retirer.</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Glissez-déposez des fichiers ici. Double-cliquez sur un élément pour le retirer. Déplacez la ligne | vers la droite et hors de la fenêtre pour voir les noms complets.</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>le nom n’est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>le dossier ne peut pas être lu</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>%n fichier a été ignoré&#xa0;: un dossier qui ne peut pas être lu ou un nom qui n’est pas en UTF-8 valide. Les détails les indiquent un par un.</numerusform>
            <numerusform>%n fichiers ont été ignorés&#xa0;: un dossier qui ne peut pas être lu ou un nom qui n’est pas en UTF-8 valide. Les détails les indiquent un par un.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>%n dossier a été ignoré&#xa0;: un dossier qui ne peut pas être lu ou un nom qui n’est pas en UTF-8 valide. Les détails les indiquent un par un.</numerusform>
            <numerusform>%n dossiers ont été ignorés&#xa0;: un dossier qui ne peut pas être lu ou un nom qui n’est pas en UTF-8 valide. Les détails les indiquent un par un.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) and %1 were left out: a folder that cannot be read, or a name that is not valid UTF-8. The details list each.</source>
        <translation>
            <numerusform>%n fichier et %1 ont été ignorés&#xa0;: un dossier qui ne peut pas être lu ou un nom qui n’est pas en UTF-8 valide. Les détails les indiquent un par un.</numerusform>
            <numerusform>%n fichiers et %1 ont été ignorés&#xa0;: un dossier qui ne peut pas être lu ou un nom qui n’est pas en UTF-8 valide. Les détails les indiquent un par un.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n dossier</numerusform>
            <numerusform>%n dossiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeptChoice</name>
    <message>
        <source>The choice &quot;%1&quot; could not be kept for the next start: %2</source>
        <translation>Le choix «&#x202f;%1&#x202f;» n’a pas pu être conservé pour le prochain démarrage&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Ajouter des fichiers – Maintenez Ctrl enfoncée pour sélectionner plusieurs fichiers</translation>
    </message>
    <message>
        <source>All JPEG (*.jpg *.JPG);;Pictures (*.jpg *.jpeg *.jpe *.jfif *.png *.webp)</source>
        <translation>Tous les JPEG (*.jpg *.JPG);;Images (*.jpg *.jpeg *.jpe *.jfif *.png *.webp)</translation>
    </message>
    <message>
        <source>Enter file extension to load:

(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Saisissez l’extension des fichiers à charger&#xa0;:

(* pour tous les fichiers, txt pour tous les fichiers txt, doc pour tous les fichiers doc, etc.)</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>Thumbnail Size</source>
        <translation>Taille des vignettes</translation>
    </message>
    <message>
        <source>Output JPG Quality Option</source>
        <translation>Qualité JPG en sortie</translation>
    </message>
    <message>
        <source>Smart-Detect</source>
        <translation>Détection auto</translation>
    </message>
    <message>
        <source>Fixed Quality:</source>
        <translation>Qualité fixe&#xa0;:</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Option d’enregistrement</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Enregistrer les résultats dans ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Enregistrer les résultats dans le dossier du fichier d’origine</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Taille des vignettes</translation>
    </message>
    <message>
        <source>Each thumbnail&apos;s width and height, in percent of its picture&apos;s</source>
        <translation>Largeur et hauteur de chaque vignette, en pourcentage de celles de son image</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Qualité fixe</translation>
    </message>
    <message>
        <source>The JPEG quality of every thumbnail when Fixed Quality is chosen</source>
        <translation>La qualité JPEG de chaque vignette lorsque «&#x202f;Qualité fixe&#x202f;» est choisi</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>The folder the thumbnails are saved in</source>
        <translation>Le dossier où les vignettes sont enregistrées</translation>
    </message>
    <message>
        <source>Set in Options &gt; Thumbnail size</source>
        <translation>Défini dans Options &gt; Taille des vignettes</translation>
    </message>
    <message>
        <source>The desktop folder cannot be found.</source>
        <translation>Le dossier du bureau est introuvable.</translation>
    </message>
</context>
<context>
    <name>OptionsRules</name>
    <message>
        <source>%1 px long edge</source>
        <translation>Grand côté %1 px</translation>
    </message>
    <message>
        <source>fits %1 × %2</source>
        <translation>tient dans %1 × %2</translation>
    </message>
    <message>
        <source>%1 will automatically detect the image quality of each input JPG file and use this information to create a similar quality output JPG file.

%2 will use the same image quality for every output JPG file.</source>
        <translation>Avec «&#x202f;%1&#x202f;», la qualité d’image de chaque fichier JPG d’entrée est détectée et sert à créer un fichier JPG de sortie de qualité similaire.

Avec «&#x202f;%2&#x202f;», chaque fichier JPG de sortie reçoit la même qualité d’image.</translation>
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
    <name>Presets</name>
    <message>
        <source>Preset %1 has no name.</source>
        <translation>Le préréglage %1 n’a pas de nom.</translation>
    </message>
    <message>
        <source>Preset %1: its %2 %3 cannot be read.</source>
        <translation>Préréglage %1 : la valeur %3 de %2 est illisible.</translation>
    </message>
    <message>
        <source>Preset %1: an earlier preset has this name.</source>
        <translation>Préréglage %1 : un préréglage précédent porte ce nom.</translation>
    </message>
    <message>
        <source>Preset %1: %2</source>
        <translation>Préréglage %1 : %2</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Vignettes</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un préréglage doit avoir un nom.</translation>
    </message>
    <message>
        <source>No folder is chosen for its outputs.</source>
        <translation>Aucun dossier n’est choisi pour ses sorties.</translation>
    </message>
    <message>
        <source>No sub-folder is named for its outputs.</source>
        <translation>Aucun sous-dossier n’est nommé pour ses sorties.</translation>
    </message>
    <message>
        <source>%1 is not a folder name: it must not hold / or \, nor be . or ..</source>
        <translation>%1 n’est pas un nom de dossier : il ne doit contenir ni / ni \, ni être . ou ..</translation>
    </message>
    <message>
        <source>There is a preset named %1 already.</source>
        <translation>Un préréglage nommé %1 existe déjà.</translation>
    </message>
    <message>
        <source>The quality could not be detected</source>
        <translation>La qualité n’a pas pu être détectée</translation>
    </message>
    <message>
        <source>A WebP picture holds at most %1 pixels a side</source>
        <translation>Une image WebP a au plus %1 pixels de côté</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) in the settings could not be read and were left out.</source>
        <translation>
            <numerusform>%n préréglage des paramètres était illisible et a été ignoré.</numerusform>
            <numerusform>%n préréglages des paramètres étaient illisibles et ont été ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Le dossier %1 n’existe pas</translation>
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
    <name>RowPlan</name>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>Source: %1, %2</source>
        <translation>Source : %1, %2</translation>
    </message>
    <message>
        <source>Will not be converted: %1</source>
        <translation>Ne sera pas convertie : %1</translation>
    </message>
    <message>
        <source>Thumbnail: %1, saved as %2</source>
        <translation>Vignette : %1, enregistrée sous %2</translation>
    </message>
    <message>
        <source>New thumbnail</source>
        <translation>Nouvelle vignette</translation>
    </message>
    <message>
        <source>Replaces our earlier thumbnail</source>
        <translation>Remplace notre vignette précédente</translation>
    </message>
    <message>
        <source>Kept as &quot;(%1)&quot; beside a file of yours</source>
        <translation>Enregistrée en « (%1) » à côté d’un de vos fichiers</translation>
    </message>
    <message>
        <source>Up to date: left as it is</source>
        <translation>À jour : laissée telle quelle</translation>
    </message>
    <message>
        <source>Up to date, made again</source>
        <translation>À jour, refaite quand même</translation>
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
    <message>
        <source>The thumbnail&apos;s name is too long for the file system</source>
        <translation>Le nom de la vignette est trop long pour le système de fichiers</translation>
    </message>
    <message>
        <source>No error was reported during the run: the details say why each file could not be converted.</source>
        <translation>Aucune erreur n’a été signalée pendant le traitement&#xa0;: les détails indiquent pourquoi chaque fichier n’a pas pu être converti.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 outputs could not be written.</source>
        <extracomment>%n outputs (thumbnails and presets&apos; outputs) not written among %1.</extracomment>
        <translation>
            <numerusform>%n sortie sur %1 n’a pas pu être écrite.</numerusform>
            <numerusform>%n sorties sur %1 n’ont pas pu être écrites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs were written.</source>
        <translation>
            <numerusform>%n sortie a été écrite.</numerusform>
            <numerusform>%n sorties ont été écrites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails were already up to date.</source>
        <translation>
            <numerusform>%n vignette était déjà à jour.</numerusform>
            <numerusform>%n vignettes étaient déjà à jour.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Voulez-vous que ce logiciel ouvre le dossier où sont enregistrés ces fichiers d’exemple (pour que vous puissiez les voir avant de travailler avec eux)&#x202f;?</translation>
    </message>
</context>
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
    <message>
        <source>The folder %1 could not be opened: the desktop&apos;s program for opening folders reported a failure.</source>
        <translation>Le dossier %1 n’a pas pu être ouvert&#xa0;: le programme du bureau qui ouvre les dossiers a signalé un échec.</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 cannot be read: %2</source>
        <translation>Le fichier d’habillage %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The skin file %1 is not UTF-8 text.</source>
        <translation>Le fichier d’habillage %1 n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The skin file %1 is not a style sheet that can be read.</source>
        <translation>Le fichier d’habillage %1 n’est pas une feuille de style lisible.</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce type</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8</source>
        <translation>le nom n’est pas en UTF-8 valide</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>checking %n more…</source>
        <translation>
            <numerusform>encore %n à vérifier…</numerusform>
            <numerusform>encore %n à vérifier…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n up to date</source>
        <translation>
            <numerusform>%n à jour</numerusform>
            <numerusform>%n à jour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n would be converted</source>
        <translation>
            <numerusform>%n serait convertie</numerusform>
            <numerusform>%n seraient converties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 done</source>
        <translation>
            <numerusform>%n sur %1 terminée</numerusform>
            <numerusform>%n sur %1 terminées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>environ %n seconde restante</numerusform>
            <numerusform>environ %n secondes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>environ %n minute restante</numerusform>
            <numerusform>environ %n minutes restantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoredValues</name>
    <message>
        <source>Type mismatch: &quot;%1&quot; is not a whole number.</source>
        <translation>Incompatibilité de type&#xa0;: «&#x202f;%1&#x202f;» n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>Invalid property value: %1 lies outside %2 to %3.</source>
        <translation>Valeur de propriété non valide&#xa0;: %1 n’est pas comprise entre %2 et %3.</translation>
    </message>
    <message>
        <source>Type mismatch: &quot;%1&quot; is neither true nor false.</source>
        <translation>Incompatibilité de type&#xa0;: «&#x202f;%1&#x202f;» n’est ni vrai ni faux.</translation>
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
<context>
    <name>WindowPlacement</name>
    <message>
        <source>Window size and place</source>
        <translation>Taille et position de la fenêtre</translation>
    </message>
</context>
<context>
    <name>marrowlake::MainMenu</name>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Add JPG File(s)…</source>
        <translation>&amp;Ajouter des fichiers JPG…</translation>
    </message>
    <message>
        <source>Add All JPG File(s) In &amp;Folder…</source>
        <translation>Ajouter tous les JPG d’un &amp;dossier…</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>Charger les fichiers d’&amp;exemple</translation>
    </message>
    <message>
        <source>S&amp;tart Converting</source>
        <translation>&amp;Lancer la conversion</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Remove Selected</source>
        <translation>&amp;Retirer la sélection</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Marrowlake Imaging</source>
        <translation>À &amp;propos de Marrowlake Imaging</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the Keyboard Shortcuts box: the keys, then what they do.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Stop after the files being converted; press it again to stop those too</source>
        <translation>Arrêter après les fichiers en cours de conversion&#x202f;; appuyer de nouveau pour arrêter aussi ceux-ci</translation>
    </message>
    <message>
        <source>Remove the selected file from the list (in the list)</source>
        <translation>Retirer de la liste le fichier sélectionné (dans la liste)</translation>
    </message>
    <message>
        <source>Open the File, Edit, Options or Help menu</source>
        <translation>Ouvrir le menu «&#x202f;Fichier&#x202f;», «&#x202f;Édition&#x202f;», «&#x202f;Options&#x202f;» ou «&#x202f;Aide&#x202f;»</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv</translation>
    </message>
    <message>
        <source>Move a slider by 1 or by 5</source>
        <translation>Déplacer un curseur de 1 ou de 5</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Aller au contrôle suivant ou précédent</translation>
    </message>
</context>
<context>
    <name>marrowlake::MainWindow</name>
    <message>
        <source>Add JPG File(s)</source>
        <translation>Ajouter des fichiers JPG</translation>
    </message>
    <message>
        <source>Add All JPG File(s) In Folder</source>
        <translation>Ajouter tous les JPG d’un dossier</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Charger les fichiers d’exemple</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Lancer la conversion</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Progression de la conversion</translation>
    </message>
    <message>
        <source>How far the conversion has come, and the file being converted</source>
        <translation>L’avancement de la conversion et le fichier en cours de conversion</translation>
    </message>
    <message>
        <source>Adding files: %1</source>
        <translation>Ajout des fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Image non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>JPG File(s)</source>
        <translation>Fichier(s) JPG</translation>
    </message>
    <message>
        <source>Press %1 to stop after the files being converted.</source>
        <translation>Appuyez sur %1 pour arrêter après les fichiers en cours de conversion.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>What the next run would do with the listed files, or how far the run has come</source>
        <translation>Ce que la prochaine conversion ferait des fichiers de la liste, ou où en est la conversion</translation>
    </message>
</context>
<context>
    <name>marrowlake::OptionsMenu</name>
    <message>
        <source>&amp;Thumbnail size</source>
        <translation>&amp;Taille des vignettes</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Taille des vignettes</translation>
    </message>
    <message>
        <source>&amp;Percent (size slider)</source>
        <translation>&amp;Pourcentage (curseur de taille)</translation>
    </message>
    <message>
        <source>Each side is the size slider&apos;s percent of the picture&apos;s</source>
        <translation>Chaque côté mesure le pourcentage de celui de l’image fixé par le curseur de taille</translation>
    </message>
    <message>
        <source>&amp;Long edge…</source>
        <translation>&amp;Grand côté…</translation>
    </message>
    <message>
        <source>The longer side becomes a number of pixels; a smaller picture keeps its size</source>
        <translation>Le côté le plus long prend un nombre de pixels&#x202f;; une image plus petite garde sa taille</translation>
    </message>
    <message>
        <source>&amp;Fit in box…</source>
        <translation>&amp;Ajuster au cadre…</translation>
    </message>
    <message>
        <source>The picture fits within a width and height in pixels; a smaller picture keeps its size</source>
        <translation>L’image tient dans une largeur et une hauteur en pixels&#x202f;; une image plus petite garde sa taille</translation>
    </message>
    <message>
        <source>Keep &amp;sub-folders</source>
        <translation>Conserver les &amp;sous-dossiers</translation>
    </message>
    <message>
        <source>Each thumbnail keeps its folder below the folder that holds every file of the run. Only with &quot;Save results to this folder:&quot;.</source>
        <translation>Chaque vignette garde son dossier sous le dossier qui contient tous les fichiers de la conversion. Uniquement avec «&#x202f;Enregistrer les résultats dans ce dossier&#xa0;:&#x202f;».</translation>
    </message>
    <message>
        <source>Keep file &amp;dates</source>
        <translation>Conserver les &amp;dates des fichiers</translation>
    </message>
    <message>
        <source>Each thumbnail gets its photo&apos;s modification time</source>
        <translation>Chaque vignette reçoit la date de modification de sa photo</translation>
    </message>
    <message>
        <source>&amp;Metadata</source>
        <translation>&amp;Métadonnées</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>&amp;Colour profile only</source>
        <translation>&amp;Profil colorimétrique uniquement</translation>
    </message>
    <message>
        <source>Only the colour profile is kept</source>
        <translation>Seul le profil colorimétrique est conservé</translation>
    </message>
    <message>
        <source>Keep EXIF &amp;without location</source>
        <translation>Conserver l’EXIF &amp;sans localisation</translation>
    </message>
    <message>
        <source>Date, camera and copyright are kept; GPS data, maker notes, XMP and IPTC are not</source>
        <translation>La date, l’appareil et le copyright sont conservés&#x202f;; les données GPS, les notes du fabricant, XMP et IPTC ne le sont pas</translation>
    </message>
    <message>
        <source>Keep &amp;all</source>
        <translation>&amp;Tout conserver</translation>
    </message>
    <message>
        <source>EXIF with GPS data, XMP, IPTC and comments are kept; the embedded preview is not</source>
        <translation>Les données EXIF avec la position GPS, XMP, IPTC et les commentaires sont conservés&#x202f;; l’aperçu intégré ne l’est pas</translation>
    </message>
    <message>
        <source>&amp;Long edge (%1 px)…</source>
        <translation>&amp;Grand côté (%1&#xa0;px)…</translation>
    </message>
    <message>
        <source>&amp;Fit in box (%1)…</source>
        <translation>&amp;Ajuster au cadre (%1)…</translation>
    </message>
    <message>
        <source>Pixels of the longer side (1 to %1):</source>
        <translation>Pixels du côté le plus long (1 à %1)&#xa0;:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Width × height in pixels (each 1 to %1):</source>
        <translation>Largeur × hauteur en pixels (chacune de 1 à %1)&#xa0;:</translation>
    </message>
    <message>
        <source>Please type whole numbers of pixels from 1 to %1. The thumbnail size was not changed.</source>
        <translation>Veuillez saisir des nombres entiers de pixels de 1 à %1. La taille des vignettes n’a pas été modifiée.</translation>
    </message>
    <message>
        <source>Keep sub-folders</source>
        <translation>Conserver les sous-dossiers</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>Conserver les dates des fichiers</translation>
    </message>
    <message>
        <source>Report &amp;errors at the end</source>
        <translation>Signaler les &amp;erreurs à la fin</translation>
    </message>
    <message>
        <source>A file that cannot be converted does not stop the run with an error report; the closing box lists it with its reason</source>
        <translation>Un fichier qui ne peut pas être converti n’interrompt pas le traitement par un rapport d’erreur&#xa0;; le message final l’indique avec sa raison</translation>
    </message>
    <message>
        <source>Report errors at the end</source>
        <translation>Signaler les erreurs à la fin</translation>
    </message>
    <message>
        <source>&amp;Presets…</source>
        <translation>P&amp;réréglages…</translation>
    </message>
    <message>
        <source>Named output settings; each one ticked adds an output for every photo of a run</source>
        <translation>Réglages de sortie nommés ; chacun coché ajoute une sortie pour chaque photo d’une conversion</translation>
    </message>
    <message>
        <source>Only &amp;new or changed photos</source>
        <translation>Seulement les photos &amp;nouvelles ou modifiées</translation>
    </message>
    <message>
        <source>A photo whose thumbnail was made from it as it is now, with the same settings, is not converted again</source>
        <translation>Une photo dont la vignette a été faite à partir d’elle telle qu’elle est, avec les mêmes réglages, n’est pas convertie de nouveau</translation>
    </message>
    <message>
        <source>Only new or changed photos</source>
        <translation>Seulement les photos nouvelles ou modifiées</translation>
    </message>
</context>
<context>
    <name>marrowlake::PresetsDialog</name>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>A ticked preset adds one output for every photo of a run</source>
        <translation>Un préréglage coché ajoute une sortie pour chaque photo d’une conversion</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Re&amp;nommer…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Grand côté</translation>
    </message>
    <message>
        <source>Fit in box</source>
        <translation>Ajuster au cadre</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Smart-Detect</source>
        <translation>Détection auto</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>Largest file:</source>
        <translation>Fichier le plus gros :</translation>
    </message>
    <message>
        <source>Colour profile only</source>
        <translation>Profil colorimétrique uniquement</translation>
    </message>
    <message>
        <source>Keep EXIF without location</source>
        <translation>Conserver l’EXIF sans localisation</translation>
    </message>
    <message>
        <source>Keep all</source>
        <translation>Tout conserver</translation>
    </message>
    <message>
        <source>Metadata:</source>
        <translation>Métadonnées :</translation>
    </message>
    <message>
        <source>Keep file dates</source>
        <translation>Conserver les dates des fichiers</translation>
    </message>
    <message>
        <source>Save in this folder:</source>
        <translation>Enregistrer dans ce dossier :</translation>
    </message>
    <message>
        <source>Folder of the outputs</source>
        <translation>Dossier des sorties</translation>
    </message>
    <message>
        <source>Choose the folder of the outputs</source>
        <translation>Choisir le dossier des sorties</translation>
    </message>
    <message>
        <source>Save in a sub-folder beside each original:</source>
        <translation>Enregistrer dans un sous-dossier à côté de chaque original :</translation>
    </message>
    <message>
        <source>Name of the sub-folder</source>
        <translation>Nom du sous-dossier</translation>
    </message>
    <message>
        <source>%1: %2 The presets are saved once it is set.</source>
        <translation>%1 : %2 Les préréglages seront enregistrés dès que ce sera corrigé.</translation>
    </message>
    <message>
        <source>Name of the new preset:</source>
        <translation>Nom du nouveau préréglage :</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>New name of the preset:</source>
        <translation>Nouveau nom du préréglage :</translation>
    </message>
    <message>
        <source>Remove the preset %1? Its outputs already written stay where they are.</source>
        <translation>Supprimer le préréglage %1 ? Les sorties déjà écrites restent où elles sont.</translation>
    </message>
    <message>
        <source>Size mode</source>
        <translation>Mode de taille</translation>
    </message>
    <message>
        <source>Percent of each side</source>
        <translation>Pourcentage de chaque côté</translation>
    </message>
    <message>
        <source>Pixels of the longer side</source>
        <translation>Pixels du grand côté</translation>
    </message>
    <message>
        <source>Width of the box</source>
        <translation>Largeur du cadre</translation>
    </message>
    <message>
        <source>Height of the box</source>
        <translation>Hauteur du cadre</translation>
    </message>
    <message>
        <source>Fixed quality</source>
        <translation>Qualité fixe</translation>
    </message>
</context>
</TS>
