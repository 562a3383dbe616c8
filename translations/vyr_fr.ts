<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../src/widgets/accessibility.cpp" line="225"/>
        <source>Last message: %1</source>
        <translation>Dernier message&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <location filename="../src/shell/about_box.cpp" line="61"/>
        <location filename="../src/widgets/dialog_buttons.h" line="23"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="182"/>
        <location filename="../src/shell/find_game_dlg.cpp" line="163"/>
        <location filename="../src/shell/history_window.cpp" line="42"/>
        <location filename="../src/shell/restore_dlg.cpp" line="72"/>
        <location filename="../src/widgets/dialog_buttons.h" line="25"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="59"/>
        <location filename="../src/shell/find_game_dlg.cpp" line="164"/>
        <location filename="../src/widgets/dialog_buttons.h" line="24"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <location filename="../src/app/editor_app.cpp" line="30"/>
        <source>Show the options and end.</source>
        <translation>Affiche les options et quitte.</translation>
    </message>
    <message>
        <location filename="../src/app/editor_app.cpp" line="34"/>
        <source>Show the version and end.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <location filename="../src/app/editor_app.cpp" line="39"/>
        <source>Edits the settings of the racing game VYR.</source>
        <translation>Modifie les réglages du jeu de course VYR.</translation>
    </message>
    <message>
        <location filename="../src/app/editor_app.cpp" line="44"/>
        <source>A .vye set file to open in place of the last one.</source>
        <translation>Un fichier de réglages .vye à ouvrir à la place du dernier.</translation>
    </message>
    <message>
        <location filename="../src/app/editor_app.cpp" line="95"/>
        <source>give at most one FILE</source>
        <translation>donnez au plus un FILE</translation>
    </message>
    <message>
        <location filename="../src/app/editor_app.cpp" line="97"/>
        <source>Try &apos;vyr-editor --help&apos;.</source>
        <translation>Essayez «&#xa0;vyr-editor --help&#xa0;».</translation>
    </message>
</context>
<context>
    <name>JamRunner</name>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="88"/>
        <location filename="../src/bitmaps/jam_runner.cpp" line="358"/>
        <source>%1: %2</source>
        <extracomment>The teams a converter was not started for, then why.
----------
A team, then its bitmap&apos;s file name.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="89"/>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>JamWatcher</name>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="52"/>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="53"/>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="56"/>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="57"/>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="277"/>
        <source>%1: %2</source>
        <extracomment>A team, then what went wrong with its converter.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="277"/>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>PaletteImage</name>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="45"/>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="46"/>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="47"/>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="48"/>
        <source>dull red</source>
        <translation>rouge terne</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="49"/>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="50"/>
        <location filename="../src/editors/palette_image.cpp" line="53"/>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="51"/>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="52"/>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="54"/>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="59"/>
        <source>%1 %2</source>
        <extracomment>A palette entry: its run of shades, then its number (&quot;grey 12&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="62"/>
        <source>colour %1</source>
        <translation>couleur %1</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <location filename="../src/widgets/prompter.cpp" line="62"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/widgets/prompter.cpp" line="67"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/widgets/prompter.cpp" line="72"/>
        <location filename="../src/widgets/prompter.cpp" line="86"/>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>RowName</name>
    <message>
        <location filename="../src/widgets/row_name.h" line="25"/>
        <source>Team %1</source>
        <translation>Écurie %1</translation>
    </message>
    <message>
        <location filename="../src/widgets/row_name.h" line="33"/>
        <source>Driver %1</source>
        <translation>Pilote %1</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <location filename="../src/widgets/command.cpp" line="23"/>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>SetHistory</name>
    <message>
        <location filename="../src/shell/set_history.h" line="80"/>
        <source>Names and car numbers</source>
        <translation>Noms et numéros des voitures</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="81"/>
        <source>Teams and drivers performance</source>
        <translation>Performances des écuries et des pilotes</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="82"/>
        <source>Standard options</source>
        <translation>Options standard</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="83"/>
        <source>Speed limit and car damage</source>
        <translation>Limitation de vitesse et dégâts</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="84"/>
        <source>Race laps</source>
        <translation>Tours de course</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="85"/>
        <source>Pitlane order</source>
        <translation>Ordre des stands</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="86"/>
        <source>Driving aids</source>
        <translation>Aides au pilotage</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="87"/>
        <source>Cockpit colours</source>
        <translation>Couleurs des cockpits</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="88"/>
        <source>Bitmaps</source>
        <translation>Images des écuries</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="89"/>
        <source>Import from qelstate.sav</source>
        <translation>Importation de qelstate.sav</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="90"/>
        <source>Import from vyr.exe</source>
        <translation>Importation de vyr.exe</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="91"/>
        <source>Game folder</source>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="92"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="93"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="95"/>
        <source>Open %1</source>
        <translation>Ouverture de %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/shell/about_box.cpp" line="16"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../src/shell/about_box.cpp" line="35"/>
        <source>Settings editor for the racing game VYR.
Written by the VYR Editor developers,
with thanks to the players who mapped
the game&apos;s files.</source>
        <translation>Éditeur de réglages du jeu de course VYR.
Écrit par les développeurs de VYR Editor,
avec nos remerciements aux joueurs qui ont
percé les secrets des fichiers du jeu.</translation>
    </message>
    <message>
        <location filename="../src/shell/about_box.cpp" line="43"/>
        <source>Free software under the GNU General Public
License, version 3 or later. It comes with
no warranty.</source>
        <translation>Logiciel libre sous licence GNU General Public
License, version 3 ou ultérieure. Il est fourni
sans aucune garantie.</translation>
    </message>
</context>
<context>
    <name>TAidsDlg</name>
    <message>
        <location filename="../src/editors/aids_dlg.cpp" line="27"/>
        <source>Driving Aids</source>
        <translation>Aides au pilotage</translation>
    </message>
    <message>
        <location filename="../src/editors/aids_dlg.cpp" line="59"/>
        <source>%1, %2</source>
        <extracomment>A driving aid&apos;s check box: the aid, then the level.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/editors/aids_dlg.cpp" line="73"/>
        <source>Original</source>
        <translation>Valeurs d’origine</translation>
    </message>
    <message>
        <location filename="../src/editors/aids_dlg.cpp" line="75"/>
        <source>Click here for original VYR values.</source>
        <translation>Cliquez ici pour les valeurs d’origine de VYR.</translation>
    </message>
</context>
<context>
    <name>TBitmapDlg</name>
    <message>
        <location filename="../src/bitmaps/bitmap_dlg.cpp" line="21"/>
        <source>Bitmap Viewer</source>
        <translation>Visionneuse d’images</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/bitmap_dlg.cpp" line="35"/>
        <source>No bitmap shown</source>
        <translation>Aucune image affichée</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/bitmap_dlg.cpp" line="71"/>
        <source>Bitmap %1</source>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>TChangesDlg</name>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="26"/>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="36"/>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="39"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="39"/>
        <source>Old</source>
        <translation>Avant</translation>
    </message>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="39"/>
        <source>New</source>
        <translation>Après</translation>
    </message>
</context>
<context>
    <name>TCockpitDlg</name>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="37"/>
        <source>Cockpit</source>
        <translation>Cockpit</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="37"/>
        <source>cockpit</source>
        <translation>cockpit</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="38"/>
        <source>Mirrors</source>
        <translation>Rétroviseurs</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="38"/>
        <source>mirrors</source>
        <translation>rétroviseurs</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="39"/>
        <source>Front wing</source>
        <translation>Aileron avant</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="39"/>
        <source>front wing</source>
        <translation>aileron avant</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="59"/>
        <source>team without a name</source>
        <translation>écurie sans nom</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="60"/>
        <source>Cockpit colour of %1, %2: %3</source>
        <translation>Couleur de cockpit de %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="78"/>
        <source>Cockpit Colors</source>
        <translation>Couleurs des cockpits</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="112"/>
        <source>Space or Enter picks another colour.</source>
        <translation>Espace ou Entrée choisit une autre couleur.</translation>
    </message>
</context>
<context>
    <name>TCompareWindow</name>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="48"/>
        <source>checked</source>
        <translation>coché</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="49"/>
        <source>partly checked</source>
        <translation>partiellement coché</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="52"/>
        <source>not checked</source>
        <translation>non coché</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="59"/>
        <source>%1, %2</source>
        <extracomment>%1 is what the box takes (&quot;Take Race laps, Monza from season97.vye&quot;), %2 its state (&quot;checked&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="70"/>
        <source>1 field</source>
        <translation>1 champ</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="70"/>
        <source>%1 fields</source>
        <translation>%1 champs</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="85"/>
        <source>1 other byte</source>
        <translation>1 autre octet</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="85"/>
        <source>%1 other bytes</source>
        <translation>%1 autres octets</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="88"/>
        <location filename="../src/shell/compare_window.cpp" line="588"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="95"/>
        <source>This set and %1 hold the same values.</source>
        <translation>Ce jeu de réglages et %1 contiennent les mêmes valeurs.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="99"/>
        <source>%1 differs between this set and %2.</source>
        <extracomment>%1 is what differs: &quot;1 field&quot;, &quot;1 other byte&quot;.</extracomment>
        <translation>%1 diffère entre ce jeu de réglages et %2.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="101"/>
        <source>%1 differ between this set and %2.</source>
        <extracomment>%1 is what differs: &quot;3 fields&quot;, &quot;2 fields and 4 other bytes&quot;.</extracomment>
        <translation>%1 diffèrent entre ce jeu de réglages et %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/compare_window.cpp" line="115"/>
        <source>%n other byte(s) are the saved state&apos;s checksum, which exports and imports of qelstate.sav renew in this set without counting that as a change of the set.</source>
        <translation>
            <numerusform>%n autre octet est la somme de contrôle de qelstate.sav, que les exportations et importations de qelstate.sav renouvellent dans ce jeu de réglages sans la compter comme une modification.</numerusform>
            <numerusform>%n autres octets sont la somme de contrôle de qelstate.sav, que les exportations et importations de qelstate.sav renouvellent dans ce jeu de réglages sans la compter comme une modification.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="134"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="147"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="150"/>
        <source>Part of a field&apos;s name or value</source>
        <translation>Partie du nom ou de la valeur d’un champ</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="154"/>
        <location filename="../src/shell/compare_window.cpp" line="158"/>
        <source>Clear filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="164"/>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="169"/>
        <source>&amp;Take into my set</source>
        <translation>&amp;Prendre dans mes réglages</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="172"/>
        <source>Brings the checked fields of the other side into this set: one step that Edit › Undo takes back.</source>
        <translation>Reprend les champs cochés de l’autre côté dans ce jeu de réglages&#xa0;: une seule étape, que l’on défait par Édition › Annuler.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="178"/>
        <source>&amp;Copy as text</source>
        <translation>&amp;Copier en texte</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="225"/>
        <source>Compare with %1</source>
        <translation>Comparer avec %1</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="228"/>
        <location filename="../src/shell/compare_window.cpp" line="282"/>
        <location filename="../src/shell/compare_window.cpp" line="630"/>
        <location filename="../src/shell/main_form_dialogs.cpp" line="95"/>
        <source>This set</source>
        <translation>Ce jeu de réglages</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="234"/>
        <source>Compare with Game Files</source>
        <translation>Comparer avec les fichiers du jeu</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="235"/>
        <source>the current folder</source>
        <translation>le dossier courant</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="246"/>
        <source>There is no qelstate.sav in %1, so its fields are left out.</source>
        <translation>Il n’y a pas de qelstate.sav dans %1, ses champs sont donc laissés de côté.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="249"/>
        <location filename="../src/shell/compare_window.cpp" line="260"/>
        <source>%1 Its fields are left out.</source>
        <extracomment>%1 is a message that ends with its full stop.</extracomment>
        <translation>%1 Ses champs sont laissés de côté.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="251"/>
        <source>qelstate.sav cannot be read (%1), so its fields are left out.</source>
        <translation>qelstate.sav ne peut pas être lu (%1), ses champs sont donc laissés de côté.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="258"/>
        <source>There is no vyr.exe in %1, so its fields are left out.</source>
        <translation>Il n’y a pas de vyr.exe dans %1, ses champs sont donc laissés de côté.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="262"/>
        <source>vyr.exe cannot be read (%1), so its fields are left out.</source>
        <translation>vyr.exe ne peut pas être lu (%1), ses champs sont donc laissés de côté.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="268"/>
        <location filename="../src/shell/main_form_dialogs.cpp" line="96"/>
        <source>the game files</source>
        <translation>les fichiers du jeu</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="271"/>
        <source>The game folder %1 holds neither a readable qelstate.sav nor vyr.exe: there is nothing to compare with. Check the game folder in Configure.</source>
        <translation>Le dossier du jeu %1 ne contient ni qelstate.sav ni vyr.exe lisible&#xa0;: il n’y a rien à comparer. Vérifiez le dossier du jeu dans Configurer.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="278"/>
        <source>The game&apos;s files already hold this set: an export would change nothing.</source>
        <translation>Les fichiers du jeu contiennent déjà ce jeu de réglages&#xa0;: une exportation ne changerait rien.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="280"/>
        <source>An export would change %1 in the game.</source>
        <translation>Une exportation changerait %1 dans le jeu.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="282"/>
        <source>In the game</source>
        <translation>Dans le jeu</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="294"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="419"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="430"/>
        <source>Values: %1 → %2</source>
        <translation>Valeurs&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="494"/>
        <source>%1 (taken with %2)</source>
        <translation>%1 (pris avec %2)</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="496"/>
        <source>One byte of the set file holds this field and %1, so they are taken together</source>
        <translation>Un même octet du fichier de réglages contient ce champ et %1, ils sont donc pris ensemble</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="506"/>
        <source>Take all of %1 from %2</source>
        <translation>Prendre tout %1 dans %2</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="515"/>
        <location filename="../src/shell/compare_window.cpp" line="592"/>
        <source>Take %1 from %2</source>
        <translation>Prendre %1 dans %2</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="609"/>
        <source>%1: %2</source>
        <extracomment>%1 is the field refused, %2 the message that says why.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_game.cpp" line="108"/>
        <source>What the Game Changed</source>
        <translation>Ce que le jeu a changé</translation>
    </message>
</context>
<context>
    <name>TConfigDlg</name>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="30"/>
        <source>Editor Configuration</source>
        <translation>Configuration de l’éditeur</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="36"/>
        <source>VYR path</source>
        <translation>Chemin de VYR</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="39"/>
        <source>Write path to vyr.exe.</source>
        <translation>Saisissez le chemin de vyr.exe.</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="43"/>
        <source>&amp;Find the Game...</source>
        <translation>&amp;Trouver le jeu…</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="46"/>
        <source>Looks for vyr.exe and qelstate.sav in the usual places and lets you choose the folder; nothing is changed until OK.</source>
        <translation>Cherche vyr.exe et qelstate.sav aux emplacements habituels et vous laisse choisir le dossier&#xa0;; rien n’est changé avant OK.</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="50"/>
        <source>&amp;Play command</source>
        <translation>Commande de &amp;lancement</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="54"/>
        <source>empty: the editor starts vyr.exe itself</source>
        <translation>vide&#xa0;: l’éditeur lance lui-même vyr.exe</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="57"/>
        <source>Your own command for Game › Play, for another launcher: the program and its arguments, separated by blanks, &quot;quoted&quot; where one holds a blank; %GAME% stands for the game folder. No shell reads it.</source>
        <extracomment>%GAME% is a word of the command and stays as it is.</extracomment>
        <translation>Votre propre commande pour Jeu › Jouer, pour un autre lanceur&#xa0;: le programme et ses arguments, séparés par des espaces, entre &quot;guillemets droits&quot; quand l’un d’eux contient un espace&#xa0;; %GAME% représente le dossier du jeu. Aucun shell ne la lit.</translation>
    </message>
</context>
<context>
    <name>TFindGameDlg</name>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="36"/>
        <source>Find the Game</source>
        <translation>Trouver le jeu</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="39"/>
        <location filename="../src/shell/find_game_dlg.cpp" line="118"/>
        <source>Looking for VYR in the usual places...</source>
        <translation>Recherche de VYR aux emplacements habituels…</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="48"/>
        <source>Folders that hold VYR</source>
        <translation>Dossiers qui contiennent VYR</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="55"/>
        <source>&amp;Use This Folder</source>
        <translation>&amp;Utiliser ce dossier</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/find_game_dlg.cpp" line="119"/>
        <source>Looking for VYR in the usual places... found in %n folder(s) so far.</source>
        <translation>
            <numerusform>Recherche de VYR aux emplacements habituels… trouvé dans %n dossier jusqu’ici.</numerusform>
            <numerusform>Recherche de VYR aux emplacements habituels… trouvé dans %n dossiers jusqu’ici.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/find_game_dlg.cpp" line="144"/>
        <source>too long to use: a set keeps at most %n character(s)</source>
        <extracomment>The second line of a folder&apos;s row in the list.</extracomment>
        <translation>
            <numerusform>trop long pour servir&#xa0;: un jeu de réglages garde au plus %n caractère</numerusform>
            <numerusform>trop long pour servir&#xa0;: un jeu de réglages garde au plus %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="153"/>
        <source>VYR was not found in the usual places. Type its folder as VYR path in the configuration.</source>
        <translation>VYR n’a pas été trouvé aux emplacements habituels. Saisissez son dossier comme chemin de VYR dans la configuration.</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="155"/>
        <source>VYR is in these folders. Choose the one the editor is to use:</source>
        <translation>VYR se trouve dans ces dossiers. Choisissez celui que l’éditeur doit utiliser&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/find_game_dlg.cpp" line="157"/>
        <source>The search stopped after %n second(s), with places left to look into.</source>
        <translation>
            <numerusform>La recherche s’est arrêtée au bout de %n seconde, avant d’avoir vu tous les emplacements.</numerusform>
            <numerusform>La recherche s’est arrêtée au bout de %n secondes, avant d’avoir vu tous les emplacements.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/find_game_dlg.cpp" line="162"/>
        <source>Looked into %n folder(s); nothing was changed.</source>
        <translation>
            <numerusform>%n dossier examiné&#xa0;; rien n’a été changé.</numerusform>
            <numerusform>%n dossiers examinés&#xa0;; rien n’a été changé.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <location filename="../src/shell/history_window.cpp" line="21"/>
        <location filename="../src/shell/history_window.cpp" line="31"/>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/history_window.cpp" line="23"/>
        <source>Click a step, or go to it with the arrow keys and press Enter, to take the set back to it. The last %n step(s) are kept.</source>
        <translation>
            <numerusform>Cliquez sur une étape, ou allez-y avec les flèches et appuyez sur Entrée, pour ramener le jeu de réglages à cette étape. Seule la dernière étape (%n) est gardée.</numerusform>
            <numerusform>Cliquez sur une étape, ou allez-y avec les flèches et appuyez sur Entrée, pour ramener le jeu de réglages à cette étape. Les %n dernières étapes sont gardées.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/shell/history_window.cpp" line="86"/>
        <source>Start</source>
        <extracomment>The first row: the set before the oldest step kept.</extracomment>
        <translation>Début</translation>
    </message>
    <message>
        <location filename="../src/shell/history_window.cpp" line="90"/>
        <source>%1 (last saved)</source>
        <translation>%1 (enregistré)</translation>
    </message>
</context>
<context>
    <name>TJamProgressDlg</name>
    <message>
        <location filename="../src/bitmaps/jam_progress_dlg.cpp" line="13"/>
        <source>Converting Progress</source>
        <translation>Progression de la conversion</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_progress_dlg.cpp" line="23"/>
        <source>Bitmaps converted</source>
        <translation>Images converties</translation>
    </message>
</context>
<context>
    <name>TJamRunningDlg</name>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="16"/>
        <source>Converting Bitmaps</source>
        <translation>Conversion des images</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="19"/>
        <source>vyrjam.exe is converting the bitmaps of these teams:</source>
        <translation>vyrjam.exe convertit les images de ces écuries&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="25"/>
        <source>Team</source>
        <translation>Écurie</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="25"/>
        <source>Running for</source>
        <translation>En cours depuis</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="31"/>
        <source>Teams still converting</source>
        <translation>Écuries en cours de conversion</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="39"/>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="41"/>
        <source>Ends the converters of this run; the others are not touched.</source>
        <translation>Arrête les convertisseurs lancés cette fois-ci&#xa0;; les autres ne sont pas touchés.</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="94"/>
        <source>Stopping...</source>
        <translation>Arrêt en cours…</translation>
    </message>
</context>
<context>
    <name>TJamsDlg</name>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="32"/>
        <source>Team Bitmaps</source>
        <translation>Images des écuries</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="58"/>
        <source>Write here bitmap file name with full path to it.</source>
        <translation>Saisissez ici le nom du fichier image avec son chemin complet.</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="65"/>
        <source>Click here to select bitmap file.</source>
        <translation>Cliquez ici pour choisir le fichier image.</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="73"/>
        <source>Click here to see bitmap.</source>
        <translation>Cliquez ici pour voir l’image.</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="124"/>
        <source>team %1</source>
        <translation>écurie %1</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="125"/>
        <source>Bitmap file of %1</source>
        <translation>Fichier image de %1</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="126"/>
        <source>Choose bitmap file of %1</source>
        <translation>Choisir le fichier image de %1</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="127"/>
        <source>Show bitmap of %1</source>
        <translation>Afficher l’image de %1</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="147"/>
        <source>Bitmap (*.bmp)</source>
        <translation>Image bitmap (*.bmp)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="44"/>
        <source>Names and Car Numbers</source>
        <translation>Noms et numéros des voitures</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="45"/>
        <source>Teams and Drivers Performance</source>
        <translation>Performances écuries et pilotes</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="46"/>
        <source>Standard VYR Options</source>
        <translation>Options standard de VYR</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="47"/>
        <source>Speed Limit and Car Damage</source>
        <translation>Limitation de vitesse et dégâts</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="48"/>
        <source>Number of laps in 100% races</source>
        <translation>Tours des courses à 100&#xa0;%</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="49"/>
        <source>Pitlane Teams Order</source>
        <translation>Ordre des écuries aux stands</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="50"/>
        <source>Driving Aids</source>
        <translation>Aides au pilotage</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="51"/>
        <source>Cockpit Colors</source>
        <translation>Couleurs des cockpits</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="52"/>
        <source>Bitmaps</source>
        <translation>Images des écuries</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="200"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="213"/>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="224"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="225"/>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="226"/>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="227"/>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="228"/>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="229"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="244"/>
        <source>Play (F5): export both files and start the game</source>
        <translation>Jouer (F5)&#xa0;: exporter les deux fichiers et lancer le jeu</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="255"/>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="267"/>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="270"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="295"/>
        <source>Run vyrjam.exe</source>
        <translation>Lancer vyrjam.exe</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="296"/>
        <source>Import from qelstate.sav</source>
        <translation>Importer depuis qelstate.sav</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="297"/>
        <source>Export to qelstate.sav</source>
        <translation>Exporter vers qelstate.sav</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="298"/>
        <source>Import from vyr.exe</source>
        <translation>Importer depuis vyr.exe</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="299"/>
        <source>Export to vyr.exe</source>
        <translation>Exporter vers vyr.exe</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="358"/>
        <source>Changes the game&apos;s files: Edit › Undo cannot take it back.</source>
        <translation>Modifie les fichiers du jeu&#xa0;: impossible à défaire par Édition › Annuler.</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="421"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="421"/>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="19"/>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="20"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="29"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="30"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="31"/>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="35"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="36"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="41"/>
        <source>Con&amp;figure...</source>
        <translation>Con&amp;figurer…</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="43"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="46"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="47"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="52"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="56"/>
        <source>&amp;Undo</source>
        <extracomment>Followed by a blank and the step&apos;s name: &quot;Undo Race laps&quot;.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="62"/>
        <source>&amp;Redo</source>
        <extracomment>Followed by a blank and the step&apos;s name: &quot;Redo Race laps&quot;.</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="70"/>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="74"/>
        <source>&amp;Check Set...</source>
        <translation>&amp;Vérifier le jeu de réglages…</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="83"/>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="90"/>
        <source>Import from &amp;qelstate.sav</source>
        <translation>Importer depuis &amp;qelstate.sav</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="91"/>
        <source>Import from &amp;vyr.exe</source>
        <translation>Importer depuis &amp;vyr.exe</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="92"/>
        <source>&amp;Export to qelstate.sav (cannot be undone)</source>
        <translation>&amp;Exporter vers qelstate.sav (irréversible)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="93"/>
        <source>Export to vyr.e&amp;xe (cannot be undone)</source>
        <translation>Exporter vers vyr.e&amp;xe (irréversible)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="94"/>
        <source>&amp;Run vyrjam.exe (cannot be undone)</source>
        <translation>&amp;Lancer vyrjam.exe (irréversible)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="95"/>
        <source>&amp;Play: export both and start the game (cannot be undone)</source>
        <translation>&amp;Jouer&#xa0;: exporter les deux et lancer le jeu (irréversible)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="96"/>
        <source>Import What the Game &amp;Changed...</source>
        <translation>Importer ce que le jeu a &amp;changé…</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="121"/>
        <source>&amp;Compare with set file...</source>
        <translation>&amp;Comparer avec un fichier de réglages…</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="122"/>
        <source>Compare with &amp;game files...</source>
        <translation>Comparer avec les fichiers du &amp;jeu…</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="123"/>
        <source>Res&amp;tore game files...</source>
        <translation>Res&amp;taurer les fichiers du jeu…</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="145"/>
        <source>%1 (missing)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="153"/>
        <source>&amp;Clear list</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_parts.h" line="23"/>
        <source>Zazir save (*.vye)</source>
        <translation>Sauvegarde Zazir (*.vye)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="27"/>
        <source>CSV or text table (*.csv *.txt *.tsv)</source>
        <translation>Tableau CSV ou texte (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="28"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="35"/>
        <source>CSV, cells separated by commas (*.csv)</source>
        <translation>CSV, cellules séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="36"/>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation>CSV, cellules séparées par des points-virgules (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="37"/>
        <source>CSV, cells separated by tabs (*.csv)</source>
        <translation>CSV, cellules séparées par des tabulations (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="42"/>
        <source>CSV, cells separated by %1s (*.csv)</source>
        <extracomment>%1 is the separator&apos;s English name, as vyr-set takes it (&quot;comma&quot;).</extracomment>
        <translation>CSV, cellules séparées par des «&#xa0;%1&#xa0;» (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="86"/>
        <source>&amp;Export Table</source>
        <translation>E&amp;xporter un tableau</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="88"/>
        <source>&amp;Import Table</source>
        <translation>&amp;Importer un tableau</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="164"/>
        <source>Import %1 from %2</source>
        <translation>Importation de %1 depuis %2</translation>
    </message>
</context>
<context>
    <name>TNamesDlg</name>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="104"/>
        <source>1st driver number</source>
        <translation>Numéro du 1er pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="105"/>
        <source>2nd driver number</source>
        <translation>Numéro du 2e pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="106"/>
        <source>1st driver name</source>
        <translation>Nom du 1er pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="107"/>
        <source>2nd driver name</source>
        <translation>Nom du 2e pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="108"/>
        <source>1st driver</source>
        <translation>1er pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="109"/>
        <source>2nd driver</source>
        <translation>2e pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="150"/>
        <source>Team and driver names</source>
        <translation>Noms des écuries et des pilotes</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="156"/>
        <source>Teams</source>
        <translation>Écuries</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="157"/>
        <source>Drivers</source>
        <translation>Pilotes</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="196"/>
        <source>Team name</source>
        <translation>Nom de l’écurie</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="196"/>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="203"/>
        <location filename="../src/editors/names_dlg.cpp" line="274"/>
        <source>Team %1</source>
        <translation>Écurie %1</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="210"/>
        <source>Team %1 name</source>
        <translation>Nom de l’écurie %1</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="211"/>
        <source>Team %1 engine name</source>
        <translation>Nom du moteur de l’écurie %1</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="231"/>
        <location filename="../src/editors/names_dlg.cpp" line="234"/>
        <location filename="../src/editors/names_dlg.cpp" line="296"/>
        <source>Select driver</source>
        <translation>Sélectionner le pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="232"/>
        <source>Team %1, %2 selected</source>
        <translation>Écurie %1, %2 sélectionné</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="242"/>
        <location filename="../src/editors/names_dlg.cpp" line="249"/>
        <source>Team %1, %2</source>
        <translation>Écurie %1, %2</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="291"/>
        <source>Select</source>
        <translation>Choix</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="291"/>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
</context>
<context>
    <name>TOptions2Dlg</name>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="40"/>
        <source>= %1 kph</source>
        <translation>= %1 km/h</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="46"/>
        <source>Aditional Options</source>
        <translation>Options supplémentaires</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="65"/>
        <source>Speed limit</source>
        <translation>Limitation de vitesse</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="67"/>
        <source>Speed limit in mph</source>
        <translation>Limitation de vitesse en mph</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="74"/>
        <source>No speed limit</source>
        <translation>Pas de limitation de vitesse</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="84"/>
        <source>Car damage</source>
        <translation>Dégâts des voitures</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="87"/>
        <source>Hiting wall</source>
        <translation>Choc contre un mur</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="87"/>
        <source>Hiting car</source>
        <translation>Choc contre une voiture</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="99"/>
        <location filename="../src/editors/options2_dlg.cpp" line="101"/>
        <source>%1 scale</source>
        <translation>%1, curseur</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="103"/>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="105"/>
        <source>Save records when racing less than 100% race length</source>
        <translation>Enregistrer les records des courses de moins de 100&#xa0;% de la distance</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="114"/>
        <source>Original</source>
        <translation>Valeurs d’origine</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <location filename="../src/editors/options_dlg.cpp" line="146"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../src/editors/options_dlg.cpp" line="332"/>
        <source>%1 scale</source>
        <translation>%1, curseur</translation>
    </message>
    <message>
        <location filename="../src/editors/options_dlg.cpp" line="339"/>
        <source>%1 in %2</source>
        <extracomment>An edit&apos;s name for a screen reader: what it holds, in its unit (&quot;Race length in %&quot;).</extracomment>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>TPaletteDlg</name>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="54"/>
        <source>Colour choice %1: %2, picked</source>
        <translation>Choix de couleur %1&#xa0;: %2, retenu</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="55"/>
        <source>Colour choice %1: %2</source>
        <translation>Choix de couleur %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="71"/>
        <source>Cockpit colors</source>
        <translation>Couleurs des cockpits</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="75"/>
        <source>Cockpit colour picker</source>
        <translation>Sélecteur de couleur de cockpit</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="87"/>
        <source>Space marks this colour, Enter picks it and closes.</source>
        <translation>Espace marque cette couleur, Entrée la choisit et ferme.</translation>
    </message>
</context>
<context>
    <name>TPerformDlg</name>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="49"/>
        <source>Power in
Practices &amp; Race</source>
        <translation>Puissance en
essais et course</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="49"/>
        <source>Team power in practices and races.</source>
        <translation>Puissance de l’écurie en essais et en course.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="50"/>
        <source>Power in
Qualifying</source>
        <translation>Puissance en
qualifications</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="50"/>
        <source>Team power in qualifying.</source>
        <translation>Puissance de l’écurie en qualifications.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="51"/>
        <source>Car Failure</source>
        <translation>Casse</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="51"/>
        <source>Car failure probability.</source>
        <translation>Probabilité de casse de la voiture.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="52"/>
        <location filename="../src/editors/perform_dlg.cpp" line="55"/>
        <source>Grip in
Practices &amp; Race</source>
        <translation>Adhérence en
essais et course</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="52"/>
        <location filename="../src/editors/perform_dlg.cpp" line="55"/>
        <source>Driver grip in practices and race.</source>
        <translation>Adhérence du pilote en essais et en course.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="53"/>
        <location filename="../src/editors/perform_dlg.cpp" line="56"/>
        <source>Grip in
Qualifying</source>
        <translation>Adhérence en
qualifications</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="53"/>
        <location filename="../src/editors/perform_dlg.cpp" line="56"/>
        <source>Driver grip in qualifying.</source>
        <translation>Adhérence du pilote en qualifications.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="54"/>
        <location filename="../src/editors/perform_dlg.cpp" line="57"/>
        <source>Random Grip</source>
        <translation>Adhérence aléatoire</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="54"/>
        <location filename="../src/editors/perform_dlg.cpp" line="57"/>
        <source>Random range of grip.</source>
        <translation>Marge aléatoire de l’adhérence.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="84"/>
        <source>Power +</source>
        <translation>Puissance +</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="84"/>
        <source>Increase power to all teams.</source>
        <translation>Augmente la puissance de toutes les écuries.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="85"/>
        <source>Power -</source>
        <translation>Puissance -</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="85"/>
        <source>Decrease power to all teams.</source>
        <translation>Diminue la puissance de toutes les écuries.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="86"/>
        <source>Failure +</source>
        <translation>Casse +</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="86"/>
        <source>Increase failure probability to all teams.</source>
        <translation>Augmente la probabilité de casse de toutes les écuries.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="87"/>
        <source>Failure -</source>
        <translation>Casse -</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="87"/>
        <source>Decrease failure probability to all teams.</source>
        <translation>Diminue la probabilité de casse de toutes les écuries.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="88"/>
        <location filename="../src/editors/perform_dlg.cpp" line="92"/>
        <source>Grip +</source>
        <translation>Adhérence +</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="88"/>
        <location filename="../src/editors/perform_dlg.cpp" line="92"/>
        <source>Increase grip to all drivers.</source>
        <translation>Augmente l’adhérence de tous les pilotes.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="89"/>
        <location filename="../src/editors/perform_dlg.cpp" line="93"/>
        <source>Grip -</source>
        <translation>Adhérence -</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="89"/>
        <location filename="../src/editors/perform_dlg.cpp" line="93"/>
        <source>Decrease grip to all drivers.</source>
        <translation>Diminue l’adhérence de tous les pilotes.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="90"/>
        <location filename="../src/editors/perform_dlg.cpp" line="94"/>
        <source>Rnd Grip +</source>
        <translation>Aléatoire +</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="90"/>
        <location filename="../src/editors/perform_dlg.cpp" line="94"/>
        <source>Increase random grip to all drivers.</source>
        <translation>Augmente l’adhérence aléatoire de tous les pilotes.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="91"/>
        <location filename="../src/editors/perform_dlg.cpp" line="95"/>
        <source>Rnd Grip -</source>
        <translation>Aléatoire -</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="91"/>
        <location filename="../src/editors/perform_dlg.cpp" line="95"/>
        <source>Decrease random grip to all drivers.</source>
        <translation>Diminue l’adhérence aléatoire de tous les pilotes.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="108"/>
        <source>Step of power and failure</source>
        <translation>Pas de la puissance et de la casse</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="109"/>
        <source>Step of 1st driver grip</source>
        <translation>Pas de l’adhérence du 1er pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="110"/>
        <source>Step of 2nd driver grip</source>
        <translation>Pas de l’adhérence du 2e pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="115"/>
        <location filename="../src/editors/perform_dlg.cpp" line="117"/>
        <location filename="../src/editors/perform_dlg.cpp" line="119"/>
        <source>Original</source>
        <translation>Valeurs d’origine</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="116"/>
        <location filename="../src/editors/perform_dlg.cpp" line="118"/>
        <location filename="../src/editors/perform_dlg.cpp" line="120"/>
        <source>Original VYR values.</source>
        <translation>Valeurs d’origine de VYR.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="147"/>
        <source>Team %1 power in practices and race</source>
        <translation>Puissance de l’écurie %1 en essais et en course</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="148"/>
        <source>Team %1 power in qualifying</source>
        <translation>Puissance de l’écurie %1 en qualifications</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="149"/>
        <source>Team %1 car failure</source>
        <translation>Casse de l’écurie %1</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="150"/>
        <source>Team %1, 1st driver grip</source>
        <translation>Écurie %1, adhérence du 1er pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="151"/>
        <source>Team %1, 1st driver grip in qualifying</source>
        <translation>Écurie %1, adhérence du 1er pilote en qualifications</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="152"/>
        <source>Team %1, 1st driver random grip</source>
        <translation>Écurie %1, adhérence aléatoire du 1er pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="153"/>
        <source>Team %1, 2nd driver grip</source>
        <translation>Écurie %1, adhérence du 2e pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="154"/>
        <source>Team %1, 2nd driver grip in qualifying</source>
        <translation>Écurie %1, adhérence du 2e pilote en qualifications</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="155"/>
        <source>Team %1, 2nd driver random grip</source>
        <translation>Écurie %1, adhérence aléatoire du 2e pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="163"/>
        <source>Teams and drivers performance</source>
        <translation>Performances des écuries et des pilotes</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="167"/>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="168"/>
        <source>1st Driver</source>
        <translation>1er pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="169"/>
        <source>2nd Driver</source>
        <translation>2e pilote</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="366"/>
        <source>For all drivers</source>
        <translation>Pour tous les pilotes</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="398"/>
        <source>Increase and decrease value.</source>
        <translation>Valeur des augmentations et diminutions.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="402"/>
        <source>&amp;Step:</source>
        <translation>&amp;Pas&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TPitLineDlg</name>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="81"/>
        <source>[team %1]</source>
        <translation>[écurie %1]</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="87"/>
        <source>Pit position %1: %2</source>
        <translation>Stand %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="217"/>
        <source>Pitlane order</source>
        <translation>Ordre des stands</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="224"/>
        <source>Pit lane order</source>
        <translation>Ordre des stands</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="226"/>
        <source>Teams from the first pit position down; Ctrl+Up and Ctrl+Down move the selected team.</source>
        <translation>Les écuries depuis le premier stand&#xa0;; Ctrl+Haut et Ctrl+Bas déplacent l’écurie sélectionnée.</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="252"/>
        <source>Move up.</source>
        <translation>Monter.</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="252"/>
        <source>Move team up</source>
        <translation>Monter l’écurie</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="253"/>
        <source>Move down.</source>
        <translation>Descendre.</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="253"/>
        <source>Move team down</source>
        <translation>Descendre l’écurie</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="270"/>
        <source>Original</source>
        <translation>Valeurs d’origine</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="271"/>
        <source>Original VYR order.</source>
        <translation>Ordre d’origine de VYR.</translation>
    </message>
</context>
<context>
    <name>TRaceLapsDlg</name>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="29"/>
        <source>Number of laps for 100% races</source>
        <translation>Nombre de tours des courses à 100&#xa0;%</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="46"/>
        <source>Number of laps for 100% race.</source>
        <translation>Nombre de tours d’une course à 100&#xa0;%.</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="49"/>
        <source>Laps in %1</source>
        <translation>Tours à %1</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="73"/>
        <source>Percentage for multiplying laps.</source>
        <translation>Pourcentage à appliquer au nombre de tours.</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="74"/>
        <source>Percentage of laps</source>
        <translation>Pourcentage des tours</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="79"/>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="81"/>
        <source>Click for multiplying values.</source>
        <translation>Cliquez pour multiplier les valeurs.</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="90"/>
        <source>Original</source>
        <translation>Valeurs d’origine</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="92"/>
        <source>Click for original VYR values.</source>
        <translation>Cliquez pour les valeurs d’origine de VYR.</translation>
    </message>
</context>
<context>
    <name>TRestoreDlg</name>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="28"/>
        <source>the current folder</source>
        <translation>le dossier courant</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="37"/>
        <source>Restore Game Files</source>
        <translation>Restaurer les fichiers du jeu</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="47"/>
        <source>Backups</source>
        <translation>Copies de sauvegarde</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="52"/>
        <source>Backup</source>
        <extracomment>Column: the backup&apos;s file.</extracomment>
        <translation>Copie</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="54"/>
        <source>Restores</source>
        <extracomment>Column: the game&apos;s file the backup restores.</extracomment>
        <translation>Fichier du jeu</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="56"/>
        <source>Taken</source>
        <extracomment>Column: when the backup was taken.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="58"/>
        <source>Size</source>
        <extracomment>Column: the backup&apos;s size.</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="68"/>
        <source>&amp;Restore...</source>
        <translation>&amp;Restaurer…</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="118"/>
        <source>Backups in %1, kept by the first export of each file:</source>
        <translation>Copies de sauvegarde dans %1, faites à la première exportation de chaque fichier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="130"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="134"/>
        <source>not a file</source>
        <extracomment>In the column &quot;Taken&quot;: the backup is something other than a file.</extracomment>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="136"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="141"/>
        <source>There are no backups here yet: the first export to qelstate.sav or vyr.exe keeps the game&apos;s file as it was.</source>
        <translation>Il n’y a encore aucune copie de sauvegarde ici&#xa0;: la première exportation vers qelstate.sav ou vyr.exe garde le fichier du jeu tel qu’il était.</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="143"/>
        <source>Restoring puts the backup back as the game&apos;s file and keeps the backup. The set is not changed.</source>
        <translation>La restauration remet la copie à la place du fichier du jeu et garde la copie. Le jeu de réglages n’est pas modifié.</translation>
    </message>
</context>
</TS>
