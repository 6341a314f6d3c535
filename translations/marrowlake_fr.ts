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

Convertisseur : %1

Copyright 2026 Quillmoor. Logiciel propriétaire : tous droits réservés. Aucune licence de copie, de modification ou de redistribution n’est accordée.</translation>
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
        <translation>Utilisation : marrowlake [FICHIER|DOSSIER]...
Convertit un lot de photos JPEG en vignettes JPEG.

Les fichiers, et chaque fichier de l’arborescence de chaque dossier, entrent dans la
liste dans l’ordre donné. Un fichier absent, illisible ou qui n’est pas un fichier
ordinaire est signalé sur la sortie d’erreur standard et laissé de côté.

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Paramètres : $XDG_CONFIG_HOME/Quillmoor/Marrowlake Imaging.conf
(~/.config/Quillmoor/Marrowlake Imaging.conf si XDG_CONFIG_HOME n’est pas défini).
Une clé s’y règle à la main :
  Converters=N   nombre de convertisseurs qu’une conversion fait tourner à la fois
                 (un nombre entier d’au moins 1 ; par défaut : un par processeur logique)
</translation>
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
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The skin file %1 cannot be read: %2</source>
        <translation>Le fichier d’habillage %1 ne peut pas être lu : %2</translation>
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
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Stop after the files being converted; press it again to stop those too</source>
        <translation>Arrêter après les fichiers en cours de conversion ; appuyer de nouveau pour arrêter aussi ceux-ci</translation>
    </message>
    <message>
        <source>Remove the selected file from the list (in the list)</source>
        <translation>Retirer de la liste le fichier sélectionné (dans la liste)</translation>
    </message>
    <message>
        <source>Open the File, Edit, Options or Help menu</source>
        <translation>Ouvrir le menu « Fichier », « Édition », « Options » ou « Aide »</translation>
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
        <translation>Ajout des fichiers : %1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Invalid picture: %1</source>
        <translation>Image non valide : %1</translation>
    </message>
    <message>
        <source>JPG File(s)</source>
        <translation>Fichier(s) JPG</translation>
    </message>
    <message>
        <source>Press %1 to stop after the files being converted.</source>
        <translation>Appuyez sur %1 pour arrêter après les fichiers en cours de conversion.</translation>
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
        <translation>Le côté le plus long prend un nombre de pixels ; une image plus petite garde sa taille</translation>
    </message>
    <message>
        <source>&amp;Fit in box…</source>
        <translation>&amp;Ajuster au cadre…</translation>
    </message>
    <message>
        <source>The picture fits within a width and height in pixels; a smaller picture keeps its size</source>
        <translation>L’image tient dans une largeur et une hauteur en pixels ; une image plus petite garde sa taille</translation>
    </message>
    <message>
        <source>Keep &amp;sub-folders</source>
        <translation>Conserver les &amp;sous-dossiers</translation>
    </message>
    <message>
        <source>Each thumbnail keeps its folder below the folder that holds every file of the run. Only with &quot;Save results to this folder:&quot;.</source>
        <translation>Chaque vignette garde son dossier sous le dossier qui contient tous les fichiers de la conversion. Uniquement avec « Enregistrer les résultats dans ce dossier : ».</translation>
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
        <translation>La date, l’appareil et le copyright sont conservés ; les données GPS, les notes du fabricant, XMP et IPTC ne le sont pas</translation>
    </message>
    <message>
        <source>Keep &amp;all</source>
        <translation>&amp;Tout conserver</translation>
    </message>
    <message>
        <source>EXIF with GPS data, XMP, IPTC and comments are kept; the embedded preview is not</source>
        <translation>Les données EXIF avec la position GPS, XMP, IPTC et les commentaires sont conservés ; l’aperçu intégré ne l’est pas</translation>
    </message>
    <message>
        <source>&amp;Long edge (%1 px)…</source>
        <translation>&amp;Grand côté (%1 px)…</translation>
    </message>
    <message>
        <source>&amp;Fit in box (%1)…</source>
        <translation>&amp;Ajuster au cadre (%1)…</translation>
    </message>
    <message>
        <source>Pixels of the longer side (1 to %1):</source>
        <translation>Pixels du côté le plus long (1 à %1) :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Width × height in pixels (each 1 to %1):</source>
        <translation>Largeur × hauteur en pixels (chacune de 1 à %1) :</translation>
    </message>
    <message>
        <source>Please type whole numbers of pixels from 1 to %1. The thumbnail size was not changed.</source>
        <translation>Veuillez saisir des nombres entiers de pixels de 1 à %1. La taille des vignettes n’a pas été modifiée.</translation>
    </message>
</context>
</TS>
