<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Permission non accordée</translation>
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
</TS>
