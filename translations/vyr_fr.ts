<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../src/widgets/accessibility.cpp" line="+225"/>
        <source>Last message: %1</source>
        <translation>Dernier message&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <location filename="../src/shell/about_box.cpp" line="+61"/>
        <location filename="../src/widgets/dialog_buttons.h" line="+23"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="+170"/>
        <location filename="../src/shell/find_game_dlg.cpp" line="+163"/>
        <location filename="../src/shell/history_window.cpp" line="+42"/>
        <location filename="../src/shell/restore_dlg.cpp" line="+72"/>
        <location filename="../src/widgets/dialog_buttons.h" line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="-104"/>
        <location line="+105"/>
        <location filename="../src/widgets/dialog_buttons.h" line="-1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Driving aids</name>
    <message>
        <location filename="../src/model/text/labels.h" line="+27"/>
        <source>Rookie</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semi Pro</source>
        <translation>Semi-pro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Auto-breaking</source>
        <translation>Freinage automatique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatic gearbox</source>
        <translation>Boîte automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spining help</source>
        <translation>Aide anti-tête-à-queue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Indestructable</source>
        <translation>Indestructible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gear help</source>
        <translation>Aide aux rapports</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best line</source>
        <translation>Trajectoire idéale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throttle help</source>
        <translation>Aide à l’accélération</translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <location filename="../src/app/editor_app.cpp" line="+35"/>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show the windows in LANG for this run: %1 (in place of the configuration&apos;s choice).</source>
        <translation>Affiche les fenêtres en LANG pour cette fois&#xa0;: %1 (au lieu du choix de la configuration).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show the options and end.</source>
        <translation>Affiche les options et quitte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the version and end.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edits the settings of the racing game VYR.</source>
        <translation>Modifie les réglages du jeu de course VYR.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A .vye set file to open in place of the last one.</source>
        <translation>Un fichier de réglages .vye à ouvrir à la place du dernier.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>give at most one FILE</source>
        <translation>donnez au plus un FILE</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <source>Try &apos;vyr-editor --help&apos;.</source>
        <translation>Essayez «&#xa0;vyr-editor --help&#xa0;».</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>no language &apos;%1&apos;: choose %2</source>
        <translation>pas de langue «&#xa0;%1&#xa0;»&#xa0;: choisissez %2</translation>
    </message>
</context>
<context>
    <name>JamRunner</name>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="+83"/>
        <location line="+264"/>
        <source>%1: %2</source>
        <extracomment>The teams a converter was not started for, then why.
----------
A team, then its bitmap&apos;s file name.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>JamWatcher</name>
    <message>
        <location line="+188"/>
        <source>%1: %2</source>
        <extracomment>A team, then what went wrong with its converter.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/cli/read_input.cpp" line="+87"/>
        <location filename="../src/model/files/file_io_posix.cpp" line="+197"/>
        <location filename="../src/model/files/file_io_win.cpp" line="+145"/>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <location filename="../src/model/files/file_io_posix.cpp" line="+2"/>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/files/file_io_win.cpp" line="+1"/>
        <source>no file of a known kind</source>
        <translation>aucun fichier d’un type connu</translation>
    </message>
    <message>
        <location filename="../src/model/files/file_io_win.cpp" line="-3"/>
        <location line="+57"/>
        <location line="+442"/>
        <location line="+42"/>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <location filename="../src/model/text/errors.cpp" line="+15"/>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O error %1</source>
        <translation>Erreur d’entrée-sortie %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur entière valide</translation>
    </message>
    <message>
        <location filename="../src/model/text/messages.h" line="+21"/>
        <source>%1 don&apos;t exist.</source>
        <translation>%1 n’existe pas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error in %1!</source>
        <translation>Erreur dans %1&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to save changes?</source>
        <translation>Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the current folder</source>
        <translation>le dossier courant</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>qelstate.sav exported to %1 (the original is kept as qelstate.sav.bak)</source>
        <translation>qelstate.sav exporté vers %1 (l’original est gardé sous le nom qelstate.sav.bak)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>vyr.exe exported to %1 (the original is kept as vyr.exe.bak)</source>
        <translation>vyr.exe exporté vers %1 (l’original est gardé sous le nom vyr.exe.bak)</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>vyrjam.exe started for %n team(s) in %1</source>
        <translation>
            <numerusform>vyrjam.exe lancé pour %n écurie dans %1</numerusform>
            <numerusform>vyrjam.exe lancé pour %n écuries dans %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 exported to %2</source>
        <translation>%1 exporté vers %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 imported from %2</source>
        <translation>%1 importé depuis %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: done (Edit › Undo takes it back)</source>
        <translation>%1&#xa0;: fait (Édition › Annuler le défait)</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 from %2 changes %n value(s) of the set. Import it?</source>
        <translation>
            <numerusform>%1 de %2 change %n valeur du jeu de réglages. L’importer&#xa0;?</numerusform>
            <numerusform>%1 de %2 change %n valeurs du jeu de réglages. L’importer&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 from %2 holds what the set holds; nothing was changed.</source>
        <translation>%1 de %2 contient ce que contient le jeu de réglages&#xa0;; rien n’a été changé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[no file name]</source>
        <translation>[pas de nom de fichier]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qelstate.sav don&apos;t exist.<byte value="xd"/>
Check VYR path in File/Config.</source>
        <translation>Qelstate.sav n’existe pas.<byte value="xd"/>
Vérifiez le chemin de VYR dans Fichier › Configurer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error in qelstate.sav file!</source>
        <translation>Erreur dans le fichier qelstate.sav&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vyr.exe don&apos;t exist.<byte value="xd"/>
Check VYR path in File/Config.</source>
        <translation>vyr.exe n’existe pas.<byte value="xd"/>
Vérifiez le chemin de VYR dans Fichier › Configurer.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The file %1 is only %n byte(s) long, shorter than the game&apos;s vyr.exe (at least %2 bytes), so neither the file nor the set was changed.</source>
        <translation>
            <numerusform>Le fichier %1 ne fait que %n octet, moins que le vyr.exe du jeu (au moins %2 octets)&#xa0;: ni le fichier ni le jeu de réglages n’ont été modifiés.</numerusform>
            <numerusform>Le fichier %1 ne fait que %n octets, moins que le vyr.exe du jeu (au moins %2 octets)&#xa0;: ni le fichier ni le jeu de réglages n’ont été modifiés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 n’est pas un fichier ordinaire (c’est %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a symbolic link that leads round in a circle to no file.</source>
        <translation>%1 est un lien symbolique qui tourne en rond sans mener à aucun fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a symbolic link that leads to no file.</source>
        <translation>%1 est un lien symbolique qui ne mène à aucun fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is larger than %2 bytes, more than is ever read from it.</source>
        <translation>%1 dépasse %2 octets, plus que ce qui en est jamais lu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup %1 could not be made: %2</source>
        <translation>La copie de sauvegarde %1 n’a pas pu être faite&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was written to %1: every byte of it would be zero, and a file of zeros cannot be told from a damaged one.</source>
        <translation>Rien n’a été écrit dans %1&#xa0;: chacun de ses octets serait nul, et un fichier de zéros ne se distingue pas d’un fichier abîmé.</translation>
    </message>
    <message>
        <location filename="../src/model/sharing/set_take.cpp" line="+118"/>
        <location filename="../src/model/text/messages.h" line="+15"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/model/text/messages.h" line="+11"/>
        <source>%1<byte value="xd"/>
%2: %3</source>
        <translation>%1<byte value="xd"/>
%2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file %1 was left as it is, since it could not be read: %2</source>
        <translation>Le fichier de paramètres %1 a été laissé tel quel, car il n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Put %1 back as %2?<byte value="xd"/>
The present %2 is replaced; the backup is kept.</source>
        <translation>Remettre %1 à la place de %2&#xa0;?<byte value="xd"/>
Le %2 actuel est remplacé&#xa0;; la copie est gardée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was put back from %2. The backup is kept.</source>
        <translation>%1 a été remis depuis %2. La copie est gardée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already holds what %2 holds; nothing was written.</source>
        <translation>%1 contient déjà ce que contient %2&#xa0;; rien n’a été écrit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no backup %1, so nothing was restored.</source>
        <translation>Il n’y a pas de copie de sauvegarde %1, rien n’a donc été restauré.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a file, so nothing was restored.</source>
        <translation>%1 n’est pas un fichier, rien n’a donc été restauré.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2 bytes long but %3 is %4: they are not the same build of the game, so %3 was not changed.</source>
        <translation>%1 fait %2 octets mais %3 en fait %4&#xa0;: ils ne viennent pas de la même version du jeu, %3 n’a donc pas été modifié.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 was not restored: %2. It is as it was; the backup is kept.</source>
        <translation>%1 n’a pas été restauré&#xa0;: %2. Il est tel qu’il était&#xa0;; la copie est gardée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Driver numbers must be between 1-40.</source>
        <translation>Les numéros des pilotes doivent être compris entre 1 et 40.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All values must be between 3-127</source>
        <translation>Toutes les valeurs doivent être comprises entre 3 et 127</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range check error</source>
        <translation>Erreur de vérification des limites</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every value of the set is one the editors would store.</source>
        <translation>Chaque valeur du jeu de réglages est de celles que les éditeurs enregistreraient.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These values of the set would not be stored by the editors, or the game is known to go wrong on them:</source>
        <translation>Ces valeurs du jeu de réglages ne seraient pas enregistrées par les éditeurs, ou le jeu est connu pour mal les supporter&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>vyrjam.exe could not be started for these teams:</source>
        <translation>vyrjam.exe n’a pas pu être lancé pour ces écuries&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>vyrjam.exe is neither in %1 nor on the PATH</source>
        <translation>vyrjam.exe n’est ni dans %1 ni dans le PATH</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not marked as a program that may be started: make it one with chmod +x, as described in %2</source>
        <translation>%1 n’est pas marqué comme un programme qui peut être lancé&#xa0;: rendez-le exécutable avec chmod +x, comme l’explique %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a Windows program and this system has no handler for it: set up Wine as described in %2</source>
        <translation>%1 est un programme Windows et ce système n’a rien pour le lancer&#xa0;: installez Wine comme l’explique %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a program this system can start</source>
        <translation>%1 n’est pas un programme que ce système sait lancer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is a Windows program and the Wine that is to start it is missing: set up Wine as described in %2</source>
        <translation>%1 est un programme Windows et le Wine qui doit le lancer est absent&#xa0;: installez Wine comme l’explique %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 names a program to start it (on its first line) that is missing</source>
        <translation>%1 désigne (sur sa première ligne) un programme pour le lancer qui est absent</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+25"/>
        <source>%1 is a 32-bit Windows program and this system has only the 64-bit Wine: install wine32:i386 as described in %2</source>
        <translation>%1 est un programme Windows 32 bits et ce système n’a que le Wine 64 bits&#xa0;: installez wine32:i386 comme l’explique %2</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>%1 could not be started: %2</source>
        <translation>%1 n’a pas pu être lancé&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is a Windows program, and Wine, which starts it on this system, is not installed: set up Wine as described in %2</source>
        <translation>%1 est un programme Windows, et Wine, qui le lance sur ce système, n’est pas installé&#xa0;: installez Wine comme l’explique %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is a DOS program, and DOSBox, which starts it on this system, is not installed: install DOSBox as described in %2</source>
        <translation>%1 est un programme DOS, et DOSBox, qui le lance sur ce système, n’est pas installé&#xa0;: installez DOSBox comme l’explique %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is neither a Windows nor a DOS program, so the editor does not know what starts it: give the command that does as your own in Configure, as described in %2</source>
        <translation>%1 n’est ni un programme Windows ni un programme DOS, l’éditeur ne sait donc pas ce qui le lance&#xa0;: donnez la commande qui le lance comme la vôtre dans Configurer, comme l’explique %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your own command for Play has a quote that is not closed, so it was not started: %1</source>
        <translation>Votre propre commande pour Jouer a un guillemet qui n’est pas fermé, elle n’a donc pas été lancée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VYR could not be started: %1: %2</source>
        <translation>VYR n’a pas pu être lancé&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no such program</source>
        <translation>programme introuvable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VYR started in %1</source>
        <translation>VYR lancé dans %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VYR has ended.</source>
        <translation>VYR s’est terminé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VYR has ended: %1.</source>
        <translation>VYR s’est terminé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it exited with status %1</source>
        <translation>il s’est arrêté avec le code %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it was killed by signal %1</source>
        <translation>il a été tué par le signal %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it was killed by signal %1 (SIG%2)</source>
        <translation>il a été tué par le signal %1 (SIG%2)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it crashed with exception %1</source>
        <translation>il a planté avec l’exception %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VYR is still running and may be using its files, so what it writes may replace the export, or the export may fail. Export all the same?</source>
        <translation>VYR tourne encore et utilise peut-être ses fichiers&#xa0;: ce qu’il écrit peut remplacer l’exportation, ou l’exportation peut échouer. Exporter quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYR is still running and may be using its files. Export both files and start it once more all the same?</source>
        <translation>VYR tourne encore et utilise peut-être ses fichiers. Exporter les deux fichiers et le relancer quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VYR has changed qelstate.sav while it ran (records, or options set in the game). Look at what it changed, to take it into the set?<byte value="xd"/>
(Later: Game › Import What the Game Changed.)</source>
        <translation>VYR a modifié qelstate.sav pendant la partie (records, ou options réglées dans le jeu). Voir ce qu’il a changé, pour le reprendre dans le jeu de réglages&#xa0;?<byte value="xd"/>
(Plus tard&#xa0;: Jeu › Importer ce que le jeu a changé.)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The bitmap names of these teams are not UTF-8, so vyrjam.exe, a Windows program, gets them with the sign &quot;�&quot; in place of each byte that is not, and will not find those files:</source>
        <translation>Les noms des images de ces écuries ne sont pas en UTF-8&#xa0;: vyrjam.exe, un programme Windows, les reçoit avec le signe «&#xa0;�&#xa0;» à la place de chaque octet qui ne l’est pas, et ne trouvera pas ces fichiers&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Run vyrjam.exe all the same?</source>
        <translation>Lancer vyrjam.exe quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wine is setting up %1 for its first start, which takes a minute or so; its own window &quot;The Wine configuration is being updated&quot; closes by itself.</source>
        <translation>Wine prépare %1 pour son premier lancement, ce qui prend environ une minute&#xa0;; sa propre fenêtre «&#xa0;The Wine configuration is being updated&#xa0;» se ferme d’elle-même.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>vyrjam.exe is still converting the bitmaps of the last run. Wait until it has ended, or press Stop in the window &quot;Converting Bitmaps&quot;, then run it again.</source>
        <translation>vyrjam.exe convertit encore les images du lancement précédent. Attendez qu’il ait fini, ou appuyez sur Arrêter dans la fenêtre «&#xa0;Conversion des images&#xa0;», puis relancez-le.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>vyrjam.exe did not convert the bitmaps of these teams:</source>
        <translation>vyrjam.exe n’a pas converti les images de ces écuries&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>vyrjam.exe exited with status %1</source>
        <translation>vyrjam.exe s’est arrêté avec le code %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>vyrjam.exe crashed with exception %1</source>
        <translation>vyrjam.exe a planté avec l’exception %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>vyrjam.exe was stopped</source>
        <translation>vyrjam.exe a été arrêté</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>vyrjam.exe was killed by signal %1</source>
        <translation>vyrjam.exe a été tué par le signal %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vyrjam.exe was killed by signal %1 (SIG%2)</source>
        <translation>vyrjam.exe a été tué par le signal %1 (SIG%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is missing</source>
        <translation>%1 est absent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is older than the run</source>
        <translation>%1 est plus ancien que le lancement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>vyrjam.exe was still running after %1 (no longer watched)</source>
        <translation>vyrjam.exe tournait encore au bout de %1 (il n’est plus surveillé)</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: not a set file, saved-state file or game executable (%2 bytes).</source>
        <translation>%1&#xa0;: ni un fichier de réglages, ni un qelstate.sav, ni un exécutable du jeu (%2 octets).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: a game folder may have at most %2 characters, its final / included.</source>
        <translation>%1&#xa0;: un dossier du jeu a au plus %2 caractères, / final compris.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The old %1 is kept as %2.</source>
        <translation>L’ancien %1 est gardé sous le nom %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: not a plain file; nothing changed.</source>
        <translation>%1&#xa0;: pas un fichier ordinaire&#xa0;; rien n’a changé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Read beyond end of file (a %1 has %2 bytes)</source>
        <translation>Lecture au-delà de la fin du fichier (un %1 fait %2 octets)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not a set dump: arrays and objects are nested more than %1 deep</source>
        <translation>pas un vidage de jeu de réglages&#xa0;: tableaux et objets imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the key &quot;%1&quot; is given twice in one object</source>
        <translation>la clé «&#xa0;%1&#xa0;» est donnée deux fois dans un même objet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(its values are read from a file named vyr.exe)</source>
        <translation>(ses valeurs sont lues dans un fichier nommé vyr.exe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>checksum holds</source>
        <translation>somme de contrôle juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no checksum</source>
        <translation>pas de somme de contrôle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>checksum renewed</source>
        <translation>somme de contrôle renouvelée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Row %1, column &quot;%2&quot;: %3</source>
        <translation>Ligne %1, colonne «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A name here holds at most %1 characters.</source>
        <translation>Un nom a ici au plus %1 caractères.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game&apos;s names hold Latin-1 characters only (no €, no Greek, no Cyrillic).</source>
        <translation>Les noms du jeu n’ont que des caractères Latin-1 (pas de €, pas de grec, pas de cyrillique).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select driver is yes or no.</source>
        <translation>Sélection du pilote vaut oui ou non.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This seat holds no car number, so its cells stay empty.</source>
        <translation>Ce baquet n’a pas de numéro de voiture, ses cellules restent donc vides.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a row of this table.</source>
        <translation>%1 n’est pas une ligne de ce tableau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already in row %2.</source>
        <translation>%1 est déjà à la ligne %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The table has no row for %1; every row must be there.</source>
        <translation>Le tableau n’a pas de ligne pour %1&#xa0;; toutes les lignes doivent y être.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is empty: the first row must hold the column captions.</source>
        <translation>Le fichier est vide&#xa0;: la première ligne doit contenir les titres des colonnes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first row has no column &quot;%1&quot;.</source>
        <translation>La première ligne n’a pas de colonne «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The first row holds &quot;%1&quot;, which is not a column of this table.</source>
        <translation>La première ligne contient «&#xa0;%1&#xa0;», qui n’est pas une colonne de ce tableau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The first row holds the column &quot;%1&quot; twice.</source>
        <translation>La première ligne contient deux fois la colonne «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Row %1 has too few cells.</source>
        <translation>La ligne %1 a trop peu de cellules.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row %1 has too many cells.</source>
        <translation>La ligne %1 a trop de cellules.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Row %1 has a quoted cell that is not closed on its line.</source>
        <translation>La ligne %1 a une cellule entre guillemets qui n’est pas fermée sur sa ligne.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file begins with the UTF-8 mark but is not UTF-8 text; save it from the spreadsheet as CSV UTF-8.</source>
        <translation>Le fichier commence par la marque UTF-8 mais n’est pas du texte UTF-8&#xa0;; enregistrez-le depuis le tableur en CSV UTF-8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is UTF-16 text, which a table is not read in; save it from the spreadsheet as CSV UTF-8.</source>
        <translation>Le fichier est du texte UTF-16, dans lequel un tableau n’est pas lu&#xa0;; enregistrez-le depuis le tableur en CSV UTF-8.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A cell cannot hold a NUL byte.</source>
        <translation>Une cellule ne peut pas contenir d’octet NUL.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A cell cannot hold a line break (or a quote in it is not closed).</source>
        <translation>Une cellule ne peut pas contenir de saut de ligne (ou un guillemet n’y est pas fermé).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Cells must be separated by commas, semicolons or tabs.</source>
        <translation> Les cellules doivent être séparées par des virgules, des points-virgules ou des tabulations.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name cannot hold control characters (tabs, line breaks).</source>
        <translation>Un nom ne peut pas contenir de caractères de contrôle (tabulations, sauts de ligne).</translation>
    </message>
    <message>
        <location filename="../src/model/sections/aids_section.cpp" line="+40"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="+175"/>
        <source>Driving aids, %1: %2</source>
        <translation>Aides au pilotage, %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/model/sections/speed_section.cpp" line="+107"/>
        <source>must be 0 or 1</source>
        <translation>doit être 0 ou 1</translation>
    </message>
    <message>
        <location filename="../src/model/sections/names_section.cpp" line="+27"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="-118"/>
        <source>team %1 1st driver</source>
        <translation>1er pilote de l’écurie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="+1"/>
        <source>team %1 2nd driver</source>
        <translation>2e pilote de l’écurie %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="+218"/>
        <source>Car number, %1</source>
        <translation>Numéro de la voiture, %1</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Team name, team %1</source>
        <translation>Nom de l’écurie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine name, team %1</source>
        <translation>Nom du moteur de l’écurie %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Driver name, %1</source>
        <translation>Nom du pilote, %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>also the number of %1</source>
        <translation>numéro déjà pris par le %1</translation>
    </message>
    <message>
        <location filename="../src/model/sections/perform_section.cpp" line="+107"/>
        <source>Performance, team %1 power in practices and race</source>
        <translation>Performances, puissance de l’écurie %1 en essais et en course</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 power in qualifying</source>
        <translation>Performances, puissance de l’écurie %1 en qualifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 car failure</source>
        <translation>Performances, casse de l’écurie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance, team %1 1st driver grip</source>
        <translation>Performances, écurie %1, adhérence du 1er pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 1st driver grip in qualifying</source>
        <translation>Performances, écurie %1, adhérence du 1er pilote en qualifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 1st driver random grip</source>
        <translation>Performances, écurie %1, adhérence aléatoire du 1er pilote</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance, team %1 2nd driver grip</source>
        <translation>Performances, écurie %1, adhérence du 2e pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 2nd driver grip in qualifying</source>
        <translation>Performances, écurie %1, adhérence du 2e pilote en qualifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 2nd driver random grip</source>
        <translation>Performances, écurie %1, adhérence aléatoire du 2e pilote</translation>
    </message>
    <message>
        <location filename="../src/model/sections/pit_order_section.cpp" line="+21"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="-104"/>
        <source>Pit lane position %1</source>
        <translation>Stand %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>must be a team 1-14, each team once</source>
        <translation>doit être une écurie de 1 à 14, chacune une seule fois</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>each team once: also at position %1</source>
        <translation>chaque écurie une seule fois&#xa0;: déjà à la position %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>team %1 at no position</source>
        <translation>écurie %1 à aucun stand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pit lane order</source>
        <translation>Ordre des stands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>each team once</source>
        <translation>chaque écurie une seule fois</translation>
    </message>
    <message>
        <location filename="../src/model/sections/race_laps_section.cpp" line="+92"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="-1"/>
        <source>Race laps, %1</source>
        <translation>Tours de course, %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/sections/section.h" line="+119"/>
        <source>no NUL in its first %n byte(s)</source>
        <translation>
            <numerusform>pas de NUL dans son premier octet</numerusform>
            <numerusform>pas de NUL dans ses %n premiers octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>must be at most %n character(s)</source>
        <translation>
            <numerusform>doit compter au plus %n caractère</numerusform>
            <numerusform>doit compter au plus %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>must be %1-%2</source>
        <translation>doit être entre %1 et %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (%3)</source>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/model/sections/speed_section.cpp" line="-3"/>
        <source>Speed limit and car damage, Speed limit in mph</source>
        <translation>Limitation de vitesse et dégâts, limitation de vitesse en mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>must be mph x 324 + 392 for %1-%2 mph</source>
        <translation>doit valoir mph × 324 + 392 pour %1 à %2 mph</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speed limit and car damage, No speed limit</source>
        <translation>Limitation de vitesse et dégâts, pas de limitation de vitesse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed limit and car damage, Hiting wall</source>
        <translation>Limitation de vitesse et dégâts, choc contre un mur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit and car damage, Hiting car</source>
        <translation>Limitation de vitesse et dégâts, choc contre une voiture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit and car damage, half of Hiting car</source>
        <translation>Limitation de vitesse et dégâts, moitié de choc contre une voiture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>must be Hiting car div 2, %1</source>
        <translation>doit valoir choc contre une voiture div 2, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed limit and car damage, Save records when racing less than 100% race length</source>
        <translation>Limitation de vitesse et dégâts, enregistrer les records des courses de moins de 100&#xa0;% de la distance</translation>
    </message>
    <message>
        <location filename="../src/model/sharing/set_compare.cpp" line="-117"/>
        <source>seat %1</source>
        <translation>place %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Quickrace grid position</source>
        <translation>Place sur la grille en course rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quickrace track</source>
        <translation>Circuit de la course rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quickrace length</source>
        <translation>Distance de la course rapide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Race length</source>
        <translation>Distance de la course</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qualifying length</source>
        <translation>Durée des qualifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice length</source>
        <translation>Durée des essais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show distance in, 1st byte</source>
        <translation>Distances en, 1er octet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show distance in, 2nd byte</source>
        <translation>Distances en, 2e octet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player cars only</source>
        <translation>Voitures des joueurs seules</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Car realism failures</source>
        <translation>Pannes du réalisme des voitures</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fade speed</source>
        <translation>Vitesse des fondus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disable joystick control in menus</source>
        <translation>Désactiver le joystick dans les menus</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dial number</source>
        <translation>Numéro à appeler</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Standard option %1</source>
        <translation>Option standard %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cockpit colour, team %1</source>
        <translation>Couleur du cockpit, écurie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirrors colour, team %1</source>
        <translation>Couleur des rétroviseurs, écurie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front wing colour, team %1</source>
        <translation>Couleur de l’aileron avant, écurie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Power in practices and race, team %1</source>
        <translation>Puissance en essais et en course, écurie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power in qualifying, team %1</source>
        <translation>Puissance en qualifications, écurie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Car failure, team %1</source>
        <translation>Casse, écurie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hiting wall</source>
        <translation>Choc contre un mur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hiting car</source>
        <translation>Choc contre une voiture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Car damage value 3</source>
        <translation>Valeur de dégâts 3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Seat of car %1</source>
        <translation>Place de la voiture %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver %1 name</source>
        <translation>Nom du pilote %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 name</source>
        <translation>Nom de l’écurie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 engine name</source>
        <translation>Nom du moteur de l’écurie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pit lane speed limit</source>
        <translation>Limitation de vitesse dans les stands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No speed limit</source>
        <translation>Pas de limitation de vitesse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save records when racing less than 100% race length</source>
        <translation>Enregistrer les records des courses de moins de 100&#xa0;% de la distance</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Grip in practices and race, car %1</source>
        <translation>Adhérence en essais et en course, voiture %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grip in qualifying, car %1</source>
        <translation>Adhérence en qualifications, voiture %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random grip, car %1</source>
        <translation>Adhérence aléatoire, voiture %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second random value (not shown), car %1</source>
        <translation>Seconde valeur aléatoire (non affichée), voiture %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 bitmap</source>
        <translation>Image de l’écurie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game folder</source>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path slot %1</source>
        <translation>Emplacement de chemin %1</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Select driver, %1</source>
        <translation>Sélectionner le pilote, %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Saved-state byte %1</source>
        <translation>Octet %1 de qelstate.sav</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved-state checksum byte %1</source>
        <translation>Octet %1 de la somme de contrôle de qelstate.sav</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved-state byte %1 (second copy of %2)</source>
        <translation>Octet %1 de qelstate.sav (seconde copie de %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reserved byte %1</source>
        <translation>Octet réservé %1</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+162"/>
        <source>Standard options, %1</source>
        <translation>Options standard, %1</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>no selection</source>
        <translation>aucune sélection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>must pick an item</source>
        <translation>doit être un élément de la liste</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>must be 0 or 255</source>
        <translation>doit être 0 ou 255</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>must be %1-%2 (255 is stored as 0)</source>
        <translation>doit être entre %1 et %2 (255 est enregistré comme 0)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location line="-250"/>
        <source>Driving</source>
        <translation>Pilotage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Advanced, Music</source>
        <translation>Avancé, musique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link, Printer, Failures</source>
        <translation>Liaison, imprimante, pannes</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+43"/>
        <source>Quickrace</source>
        <translation>Course rapide</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+9"/>
        <source>Track</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grid position</source>
        <translation>Place sur la grille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Length</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+7"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+2"/>
        <source>Race</source>
        <translation>Course</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="-5"/>
        <source>Practice</source>
        <translation>Essais</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Qualifying</source>
        <translation>Qualifications</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Race </source>
        <translation>Course </translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="-1"/>
        <source>Pitstop strategy</source>
        <translation>Stratégie des arrêts aux stands</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+3"/>
        <source>Use car setup</source>
        <translation>Selon les réglages de la voiture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decide pitstop strategy at race start</source>
        <translation>Choisir la stratégie des arrêts au départ</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+2"/>
        <source>General options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+2"/>
        <source>Number of turns in Multiplayer Mode</source>
        <translation>Nombre de tours de jeu en mode multijoueur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opposition standard</source>
        <translation>Niveau des adversaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rookie</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semi Pro</source>
        <translation>Semi-pro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opposition spread</source>
        <translation>Écart entre les adversaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All the same</source>
        <translation>Tous pareils</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1994 levels</source>
        <translation>Niveaux de 1994</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Player cars only
(when more than one player)</source>
        <translation>Voitures des joueurs seules
(à plusieurs joueurs)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+47"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+9"/>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+47"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+1"/>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="-60"/>
        <source>Show distance in</source>
        <translation>Distances en</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kilometers</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Miles</source>
        <translation>Miles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date format</source>
        <translation>Format de la date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>October 10th 1996</source>
        <translation>octobre 10 1996</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10th October 1996</source>
        <translation>10 octobre 1996</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1996 October 10th</source>
        <translation>1996 octobre 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hard disk swap file</source>
        <translation>Fichier d’échange sur le disque dur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use BIOS for palette</source>
        <translation>Palette par le BIOS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mouse speed in menus</source>
        <translation>Vitesse de la souris dans les menus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Lente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable  joystick control in menus</source>
        <translation>Désactiver le joystick dans les menus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menu delay time</source>
        <translation>Délai des menus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1/10 sec.</source>
        <translation>1/10 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fade speed (1 slowest ... 255 fastest)</source>
        <translation>Vitesse des fondus (1 lente … 255 rapide)</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+1"/>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+2"/>
        <source>Music volume</source>
        <translation>Volume de la musique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background music</source>
        <translation>Musique de fond</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Car engine volume</source>
        <translation>Volume des moteurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Car skid volume</source>
        <translation>Volume des dérapages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound effect volume</source>
        <translation>Volume des effets sonores</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+1"/>
        <source>Link</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+5"/>
        <source>Comm port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port 1</source>
        <translation>Port 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port 2</source>
        <translation>Port 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port 3</source>
        <translation>Port 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port 4</source>
        <translation>Port 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baud rate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link type</source>
        <translation>Type de liaison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Direct</source>
        <translation>Directe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modem Link</source>
        <translation>Liaison par modem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait for call</source>
        <translation>Attendre un appel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dial</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dial using</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tone</source>
        <translation>Fréquences vocales</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pulse</source>
        <translation>Impulsions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direct link</source>
        <translation>Liaison directe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead</source>
        <translation>Meneur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Follow</source>
        <translation>Suiveur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dail number</source>
        <translation>Numéro à appeler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Init string</source>
        <translation>Chaîne d’initialisation</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+1"/>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+2"/>
        <source>Printer type</source>
        <translation>Type d’imprimante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer port</source>
        <translation>Port de l’imprimante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send at end of line</source>
        <translation>Envoyer en fin de ligne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send form feed after print</source>
        <translation>Saut de page après l’impression</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+1"/>
        <source>Car realism</source>
        <translation>Réalisme des voitures</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+5"/>
        <source>Suspension Failure</source>
        <translation>Casse de suspension</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loose Wheel</source>
        <translation>Perte de roue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Puncture</source>
        <translation>Crevaison</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Engine Failure</source>
        <translation>Casse moteur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmission Failure</source>
        <translation>Casse de transmission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oil or Water Leaks</source>
        <translation>Fuites d’huile ou d’eau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Throttle or Brake Problems</source>
        <translation>Problèmes d’accélérateur ou de freins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Electrical Problems</source>
        <translation>Problèmes électriques</translation>
    </message>
</context>
<context>
    <name>PaletteImage</name>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="+45"/>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dull red</source>
        <translation>rouge terne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2</source>
        <extracomment>A palette entry: its run of shades, then its number (&quot;grey 12&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>colour %1</source>
        <translation>couleur %1</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <location filename="../src/widgets/prompter.cpp" line="+62"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+14"/>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>RowName</name>
    <message>
        <location filename="../src/widgets/row_name.h" line="+25"/>
        <source>Team %1</source>
        <translation>Écurie %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Driver %1</source>
        <translation>Pilote %1</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <location filename="../src/widgets/command.cpp" line="+23"/>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <location filename="../src/model/sharing/set_compare.h" line="+21"/>
        <source>Names and Car Numbers</source>
        <translation>Noms et numéros des voitures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teams and Drivers Performance</source>
        <translation>Performances écuries et pilotes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard VYR Options</source>
        <translation>Options standard de VYR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed Limit and Car Damage</source>
        <translation>Limitation de vitesse et dégâts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of laps in 100% races</source>
        <translation>Tours des courses à 100&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitlane Teams Order</source>
        <translation>Ordre des écuries aux stands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driving Aids</source>
        <translation>Aides au pilotage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cockpit Colors</source>
        <translation>Couleurs des cockpits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps</source>
        <translation>Images des écuries</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game folder</source>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other bytes</source>
        <translation>Autres octets</translation>
    </message>
</context>
<context>
    <name>SetHistory</name>
    <message>
        <location filename="../src/shell/set_history.h" line="+80"/>
        <source>Names and car numbers</source>
        <translation>Noms et numéros des voitures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teams and drivers performance</source>
        <translation>Performances des écuries et des pilotes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard options</source>
        <translation>Options standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed limit and car damage</source>
        <translation>Limitation de vitesse et dégâts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Race laps</source>
        <translation>Tours de course</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitlane order</source>
        <translation>Ordre des stands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driving aids</source>
        <translation>Aides au pilotage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cockpit colours</source>
        <translation>Couleurs des cockpits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps</source>
        <translation>Images des écuries</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from qelstate.sav</source>
        <translation>Importation de qelstate.sav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from vyr.exe</source>
        <translation>Importation de vyr.exe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game folder</source>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open %1</source>
        <translation>Ouverture de %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/shell/about_box.cpp" line="-45"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+19"/>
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
        <location line="+8"/>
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
        <location filename="../src/editors/aids_dlg.cpp" line="+27"/>
        <source>Driving Aids</source>
        <translation>Aides au pilotage</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1, %2</source>
        <extracomment>A driving aid&apos;s check box: the aid, then the level.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Original</source>
        <translation>Valeurs d’origine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here for original VYR values.</source>
        <translation>Cliquez ici pour les valeurs d’origine de VYR.</translation>
    </message>
</context>
<context>
    <name>TBitmapDlg</name>
    <message>
        <location filename="../src/bitmaps/bitmap_dlg.cpp" line="+21"/>
        <source>Bitmap Viewer</source>
        <translation>Visionneuse d’images</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No bitmap shown</source>
        <translation>Aucune image affichée</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Bitmap %1</source>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>TChangesDlg</name>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="+26"/>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>Avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Après</translation>
    </message>
</context>
<context>
    <name>TCockpitDlg</name>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="+37"/>
        <source>Cockpit</source>
        <translation>Cockpit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cockpit</source>
        <translation>cockpit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirrors</source>
        <translation>Rétroviseurs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mirrors</source>
        <translation>rétroviseurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front wing</source>
        <translation>Aileron avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>front wing</source>
        <translation>aileron avant</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>team without a name</source>
        <translation>écurie sans nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cockpit colour of %1, %2: %3</source>
        <translation>Couleur de cockpit de %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cockpit Colors</source>
        <translation>Couleurs des cockpits</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Space or Enter picks another colour.</source>
        <translation>Espace ou Entrée choisit une autre couleur.</translation>
    </message>
</context>
<context>
    <name>TCompareWindow</name>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="-125"/>
        <source>checked</source>
        <translation>coché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>partly checked</source>
        <translation>partiellement coché</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not checked</source>
        <translation>non coché</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <extracomment>%1 is what the box takes (&quot;Take Race laps, Monza from season97.vye&quot;), %2 its state (&quot;checked&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 field</source>
        <translation>1 champ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 fields</source>
        <translation>%1 champs</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1 other byte</source>
        <translation>1 autre octet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 other bytes</source>
        <translation>%1 autres octets</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+490"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="-483"/>
        <source>This set and %1 hold the same values.</source>
        <translation>Ce jeu de réglages et %1 contiennent les mêmes valeurs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 differs between this set and %2.</source>
        <extracomment>%1 is what differs: &quot;1 field&quot;, &quot;1 other byte&quot;.</extracomment>
        <translation>%1 diffère entre ce jeu de réglages et %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 differ between this set and %2.</source>
        <extracomment>%1 is what differs: &quot;3 fields&quot;, &quot;2 fields and 4 other bytes&quot;.</extracomment>
        <translation>%1 diffèrent entre ce jeu de réglages et %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n other byte(s) are the saved state&apos;s checksum, which exports and imports of qelstate.sav renew in this set without counting that as a change of the set.</source>
        <translation>
            <numerusform>%n autre octet est la somme de contrôle de qelstate.sav, que les exportations et importations de qelstate.sav renouvellent dans ce jeu de réglages sans la compter comme une modification.</numerusform>
            <numerusform>%n autres octets sont la somme de contrôle de qelstate.sav, que les exportations et importations de qelstate.sav renouvellent dans ce jeu de réglages sans la compter comme une modification.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part of a field&apos;s name or value</source>
        <translation>Partie du nom ou de la valeur d’un champ</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Clear filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Take into my set</source>
        <translation>&amp;Prendre dans mes réglages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brings the checked fields of the other side into this set: one step that Edit › Undo takes back.</source>
        <translation>Reprend les champs cochés de l’autre côté dans ce jeu de réglages&#xa0;: une seule étape, que l’on défait par Édition › Annuler.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy as text</source>
        <translation>&amp;Copier en texte</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Compare with %1</source>
        <translation>Comparer avec %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <location line="+347"/>
        <location filename="../src/shell/main_form_dialogs.cpp" line="+96"/>
        <source>This set</source>
        <translation>Ce jeu de réglages</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Compare with Game Files</source>
        <translation>Comparer avec les fichiers du jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the current folder</source>
        <translation>le dossier courant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no qelstate.sav in %1, so its fields are left out.</source>
        <translation>Il n’y a pas de qelstate.sav dans %1, ses champs sont donc laissés de côté.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>%1 Its fields are left out.</source>
        <extracomment>%1 is a message that ends with its full stop.</extracomment>
        <translation>%1 Ses champs sont laissés de côté.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>qelstate.sav cannot be read (%1), so its fields are left out.</source>
        <translation>qelstate.sav ne peut pas être lu (%1), ses champs sont donc laissés de côté.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There is no vyr.exe in %1, so its fields are left out.</source>
        <translation>Il n’y a pas de vyr.exe dans %1, ses champs sont donc laissés de côté.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>vyr.exe cannot be read (%1), so its fields are left out.</source>
        <translation>vyr.exe ne peut pas être lu (%1), ses champs sont donc laissés de côté.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/shell/main_form_dialogs.cpp" line="+1"/>
        <source>the game files</source>
        <translation>les fichiers du jeu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game folder %1 holds neither a readable qelstate.sav nor vyr.exe: there is nothing to compare with. Check the game folder in Configure.</source>
        <translation>Le dossier du jeu %1 ne contient ni qelstate.sav ni vyr.exe lisible&#xa0;: il n’y a rien à comparer. Vérifiez le dossier du jeu dans Configurer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game&apos;s files already hold this set: an export would change nothing.</source>
        <translation>Les fichiers du jeu contiennent déjà ce jeu de réglages&#xa0;: une exportation ne changerait rien.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An export would change %1 in the game.</source>
        <translation>Une exportation changerait %1 dans le jeu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the game</source>
        <translation>Dans le jeu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Values: %1 → %2</source>
        <translation>Valeurs&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>%1 (taken with %2)</source>
        <translation>%1 (pris avec %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One byte of the set file holds this field and %1, so they are taken together</source>
        <translation>Un même octet du fichier de réglages contient ce champ et %1, ils sont donc pris ensemble</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Take all of %1 from %2</source>
        <translation>Prendre tout %1 dans %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+77"/>
        <source>Take %1 from %2</source>
        <translation>Prendre %1 dans %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: %2</source>
        <extracomment>%1 is the field refused, %2 the message that says why.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_controller.cpp" line="+40"/>
        <source>What the Game Changed</source>
        <translation>Ce que le jeu a changé</translation>
    </message>
</context>
<context>
    <name>TConfigDlg</name>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="+30"/>
        <source>Editor Configuration</source>
        <translation>Configuration de l’éditeur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>VYR path</source>
        <translation>Chemin de VYR</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write path to vyr.exe.</source>
        <translation>Saisissez le chemin de vyr.exe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Find the Game...</source>
        <translation>&amp;Trouver le jeu…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Looks for vyr.exe and qelstate.sav in the usual places and lets you choose the folder; nothing is changed until OK.</source>
        <translation>Cherche vyr.exe et qelstate.sav aux emplacements habituels et vous laisse choisir le dossier&#xa0;; rien n’est changé avant OK.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Play command</source>
        <translation>&amp;Commande de lancement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the editor starts vyr.exe itself</source>
        <translation>vide&#xa0;: l’éditeur lance lui-même vyr.exe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your own command for Game › Play, for another launcher: the program and its arguments, separated by blanks, &quot;quoted&quot; where one holds a blank; %GAME% stands for the game folder. No shell reads it.</source>
        <extracomment>%GAME% is a word of the command and stays as it is.</extracomment>
        <translation>Votre propre commande pour Jeu › Jouer, pour un autre lanceur&#xa0;: le programme et ses arguments, séparés par des espaces, entre &quot;guillemets droits&quot; quand l’un d’eux contient un espace&#xa0;; %GAME% représente le dossier du jeu. Aucun shell ne la lit.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the windows, from the next start</source>
        <translation>La langue des fenêtres, au prochain démarrage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(from the next start)</source>
        <translation>(au prochain démarrage)</translation>
    </message>
</context>
<context>
    <name>TFindGameDlg</name>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="-128"/>
        <source>Find the Game</source>
        <translation>Trouver le jeu</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+79"/>
        <source>Looking for VYR in the usual places...</source>
        <translation>Recherche de VYR aux emplacements habituels…</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Folders that hold VYR</source>
        <translation>Dossiers qui contiennent VYR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Use This Folder</source>
        <translation>&amp;Utiliser ce dossier</translation>
    </message>
    <message numerus="yes">
        <location line="+64"/>
        <source>Looking for VYR in the usual places... found in %n folder(s) so far.</source>
        <translation>
            <numerusform>Recherche de VYR aux emplacements habituels… trouvé dans %n dossier jusqu’ici.</numerusform>
            <numerusform>Recherche de VYR aux emplacements habituels… trouvé dans %n dossiers jusqu’ici.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>too long to use: a set keeps at most %n character(s)</source>
        <extracomment>The second line of a folder&apos;s row in the list.</extracomment>
        <translation>
            <numerusform>trop long&#xa0;: un jeu de réglages garde au plus %n caractère</numerusform>
            <numerusform>trop long&#xa0;: un jeu de réglages garde au plus %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VYR was not found in the usual places. Type its folder as VYR path in the configuration.</source>
        <translation>VYR n’a pas été trouvé aux emplacements habituels. Saisissez son dossier comme chemin de VYR dans la configuration.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYR is in these folders. Choose the one the editor is to use:</source>
        <translation>VYR se trouve dans ces dossiers. Choisissez celui que l’éditeur doit utiliser&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The search stopped after %n second(s), with places left to look into.</source>
        <translation>
            <numerusform>La recherche s’est arrêtée au bout de %n seconde, avant d’avoir vu tous les emplacements.</numerusform>
            <numerusform>La recherche s’est arrêtée au bout de %n secondes, avant d’avoir vu tous les emplacements.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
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
        <location filename="../src/shell/history_window.cpp" line="-21"/>
        <location line="+10"/>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message numerus="yes">
        <location line="-8"/>
        <source>Click a step, or go to it with the arrow keys and press Enter, to take the set back to it. The last %n step(s) are kept.</source>
        <translation>
            <numerusform>Cliquez sur une étape, ou allez-y avec les flèches et appuyez sur Entrée, pour ramener le jeu de réglages à cette étape. Seule la dernière étape (%n) est gardée.</numerusform>
            <numerusform>Cliquez sur une étape, ou allez-y avec les flèches et appuyez sur Entrée, pour ramener le jeu de réglages à cette étape. Les %n dernières étapes sont gardées.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Start</source>
        <extracomment>The first row: the set before the oldest step kept.</extracomment>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (last saved)</source>
        <translation>%1 (enregistré)</translation>
    </message>
</context>
<context>
    <name>TJamProgressDlg</name>
    <message>
        <location filename="../src/bitmaps/jam_progress_dlg.cpp" line="+13"/>
        <source>Converting Progress</source>
        <translation>Progression de la conversion</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bitmaps converted</source>
        <translation>Images converties</translation>
    </message>
</context>
<context>
    <name>TJamRunningDlg</name>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="+16"/>
        <source>Converting Bitmaps</source>
        <translation>Conversion des images</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>vyrjam.exe is converting the bitmaps of these teams:</source>
        <translation>vyrjam.exe convertit les images de ces écuries&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Team</source>
        <translation>Écurie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Running for</source>
        <translation>En cours depuis</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Teams still converting</source>
        <translation>Écuries en cours de conversion</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ends the converters of this run; the others are not touched.</source>
        <translation>Arrête les convertisseurs lancés cette fois-ci&#xa0;; les autres ne sont pas touchés.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Stopping...</source>
        <translation>Arrêt en cours…</translation>
    </message>
</context>
<context>
    <name>TJamsDlg</name>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="+32"/>
        <source>Team Bitmaps</source>
        <translation>Images des écuries</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Write here bitmap file name with full path to it.</source>
        <translation>Saisissez ici le nom du fichier image avec son chemin complet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click here to select bitmap file.</source>
        <translation>Cliquez ici pour choisir le fichier image.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click here to see bitmap.</source>
        <translation>Cliquez ici pour voir l’image.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>team %1</source>
        <translation>écurie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmap file of %1</source>
        <translation>Fichier image de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose bitmap file of %1</source>
        <translation>Choisir le fichier image de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show bitmap of %1</source>
        <translation>Afficher l’image de %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bitmap (*.bmp)</source>
        <translation>Image bitmap (*.bmp)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="+44"/>
        <source>Names and Car Numbers</source>
        <translation>Noms et numéros des voitures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teams and Drivers Performance</source>
        <translation>Performances écuries et pilotes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard VYR Options</source>
        <translation>Options standard de VYR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed Limit and Car Damage</source>
        <translation>Limitation de vitesse et dégâts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of laps in 100% races</source>
        <translation>Tours des courses à 100&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitlane Teams Order</source>
        <translation>Ordre des écuries aux stands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driving Aids</source>
        <translation>Aides au pilotage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cockpit Colors</source>
        <translation>Couleurs des cockpits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps</source>
        <translation>Images des écuries</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="+223"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Play (F5): export both files and start the game</source>
        <translation>Jouer (F5)&#xa0;: exporter les deux fichiers et lancer le jeu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Run vyrjam.exe</source>
        <translation>Lancer vyrjam.exe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from qelstate.sav</source>
        <translation>Importer depuis qelstate.sav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to qelstate.sav</source>
        <translation>Exporter vers qelstate.sav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from vyr.exe</source>
        <translation>Importer depuis vyr.exe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to vyr.exe</source>
        <translation>Exporter vers vyr.exe</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Changes the game&apos;s files: Edit › Undo cannot take it back.</source>
        <translation>Modifie les fichiers du jeu&#xa0;: impossible à défaire par Édition › Annuler.</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_files.cpp" line="+213"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="+22"/>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Con&amp;figure...</source>
        <translation>Con&amp;figurer…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Undo</source>
        <extracomment>Followed by a blank and the step&apos;s name: &quot;Undo Race laps&quot;.</extracomment>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Redo</source>
        <extracomment>Followed by a blank and the step&apos;s name: &quot;Redo Race laps&quot;.</extracomment>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Check Set...</source>
        <translation>&amp;Contrôler le jeu de réglages…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import from &amp;qelstate.sav</source>
        <translation>Importer &amp;depuis qelstate.sav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from &amp;vyr.exe</source>
        <translation>Importer depuis &amp;vyr.exe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export to qelstate.sav (cannot be undone)</source>
        <translation>&amp;Exporter vers qelstate.sav (irréversible)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to vyr.e&amp;xe (cannot be undone)</source>
        <translation>Exporter vers vyr.e&amp;xe (irréversible)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Run vyrjam.exe (cannot be undone)</source>
        <translation>Lance&amp;r vyrjam.exe (irréversible)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Play: export both and start the game (cannot be undone)</source>
        <translation>Jouer&#xa0;: exporter les deux et &amp;lancer le jeu (irréversible)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import What the Game &amp;Changed...</source>
        <translation>Importer ce que le jeu a &amp;changé…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Compare with set file...</source>
        <translation>&amp;Comparer avec un fichier de réglages…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare with &amp;game files...</source>
        <translation>Comparer avec les fichiers du &amp;jeu…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;tore game files...</source>
        <translation>Res&amp;taurer les fichiers du jeu…</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (missing)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Clear list</source>
        <translation>Effa&amp;cer la liste</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_parts.h" line="+26"/>
        <source>Zazir save (*.vye)</source>
        <translation>Sauvegarde Zazir (*.vye)</translation>
    </message>
    <message>
        <location filename="../src/shell/table_controller.cpp" line="+23"/>
        <source>CSV or text table (*.csv *.txt *.tsv)</source>
        <translation>Tableau CSV ou texte (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CSV, cells separated by commas (*.csv)</source>
        <translation>CSV, cellules séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation>CSV, cellules séparées par des points-virgules (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV, cells separated by tabs (*.csv)</source>
        <translation>CSV, cellules séparées par des tabulations (*.csv)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV, cells separated by %1s (*.csv)</source>
        <extracomment>%1 is the separator&apos;s English name, as vyr-set takes it (&quot;comma&quot;).</extracomment>
        <translation>CSV, cellules séparées par des «&#xa0;%1&#xa0;» (*.csv)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&amp;Export Table</source>
        <translation>&amp;Exporter un tableau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import Table</source>
        <translation>&amp;Importer un tableau</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Import %1 from %2</source>
        <translation>Importation de %1 depuis %2</translation>
    </message>
</context>
<context>
    <name>TNamesDlg</name>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="+103"/>
        <source>1st driver number</source>
        <translation>Numéro du 1er pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd driver number</source>
        <translation>Numéro du 2e pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st driver name</source>
        <translation>Nom du 1er pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd driver name</source>
        <translation>Nom du 2e pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st driver</source>
        <translation>1er pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd driver</source>
        <translation>2e pilote</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Team and driver names</source>
        <translation>Noms des écuries et des pilotes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Teams</source>
        <translation>Écuries</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drivers</source>
        <translation>Pilotes</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Team name</source>
        <translation>Nom de l’écurie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+71"/>
        <source>Team %1</source>
        <translation>Écurie %1</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Team %1 name</source>
        <translation>Nom de l’écurie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 engine name</source>
        <translation>Nom du moteur de l’écurie %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+62"/>
        <source>Select driver</source>
        <translation>Sélectionner le pilote</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Team %1, %2 selected</source>
        <translation>Écurie %1, %2 sélectionné</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>Team %1, %2</source>
        <translation>Écurie %1, %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Select</source>
        <translation>Choix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
</context>
<context>
    <name>TOptions2Dlg</name>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="+40"/>
        <source>= %1 kph</source>
        <translation>= %1 km/h</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aditional Options</source>
        <translation>Options supplémentaires</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Speed limit</source>
        <translation>Limitation de vitesse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in mph</source>
        <translation>Limitation de vitesse en mph</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No speed limit</source>
        <translation>Pas de limitation de vitesse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Car damage</source>
        <translation>Dégâts des voitures</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hiting wall</source>
        <translation>Choc contre un mur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hiting car</source>
        <translation>Choc contre une voiture</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+2"/>
        <source>%1 scale</source>
        <translation>%1, curseur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save records when racing less than 100% race length</source>
        <translation>Enregistrer les records des courses de moins de 100&#xa0;% de la distance</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Original</source>
        <translation>Valeurs d’origine</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <location filename="../src/editors/options_dlg.cpp" line="+166"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>%1 scale</source>
        <translation>%1, curseur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 in %2</source>
        <extracomment>An edit&apos;s name for a screen reader: what it holds, in its unit (&quot;Race length in %&quot;).</extracomment>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>TPaletteDlg</name>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="+54"/>
        <source>Colour choice %1: %2, picked</source>
        <translation>Choix de couleur %1&#xa0;: %2, retenu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour choice %1: %2</source>
        <translation>Choix de couleur %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cockpit colors</source>
        <translation>Couleurs des cockpits</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cockpit colour picker</source>
        <translation>Sélecteur de couleur de cockpit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Space marks this colour, Enter picks it and closes.</source>
        <translation>Espace marque cette couleur, Entrée la choisit et ferme.</translation>
    </message>
</context>
<context>
    <name>TPerformDlg</name>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="+49"/>
        <source>Power in
Practices &amp; Race</source>
        <translation>Puissance en
essais et course</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Team power in practices and races.</source>
        <translation>Puissance de l’écurie en essais et en course.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power in
Qualifying</source>
        <translation>Puissance en
qualifications</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Team power in qualifying.</source>
        <translation>Puissance de l’écurie en qualifications.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Car Failure</source>
        <translation>Casse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Car failure probability.</source>
        <translation>Probabilité de casse de la voiture.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Grip in
Practices &amp; Race</source>
        <translation>Adhérence en
essais et course</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Driver grip in practices and race.</source>
        <translation>Adhérence du pilote en essais et en course.</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Grip in
Qualifying</source>
        <translation>Adhérence en
qualifications</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Driver grip in qualifying.</source>
        <translation>Adhérence du pilote en qualifications.</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Random Grip</source>
        <translation>Adhérence aléatoire</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Random range of grip.</source>
        <translation>Marge aléatoire de l’adhérence.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Power +</source>
        <translation>Puissance +</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Increase power to all teams.</source>
        <translation>Augmente la puissance de toutes les écuries.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power -</source>
        <translation>Puissance -</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Decrease power to all teams.</source>
        <translation>Diminue la puissance de toutes les écuries.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failure +</source>
        <translation>Casse +</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Increase failure probability to all teams.</source>
        <translation>Augmente la probabilité de casse de toutes les écuries.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failure -</source>
        <translation>Casse -</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Decrease failure probability to all teams.</source>
        <translation>Diminue la probabilité de casse de toutes les écuries.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Grip +</source>
        <translation>Adhérence +</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Increase grip to all drivers.</source>
        <translation>Augmente l’adhérence de tous les pilotes.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Grip -</source>
        <translation>Adhérence -</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Decrease grip to all drivers.</source>
        <translation>Diminue l’adhérence de tous les pilotes.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Rnd Grip +</source>
        <translation>Aléatoire +</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Increase random grip to all drivers.</source>
        <translation>Augmente l’adhérence aléatoire de tous les pilotes.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Rnd Grip -</source>
        <translation>Aléatoire -</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Decrease random grip to all drivers.</source>
        <translation>Diminue l’adhérence aléatoire de tous les pilotes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Step of power and failure</source>
        <translation>Pas de la puissance et de la casse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step of 1st driver grip</source>
        <translation>Pas de l’adhérence du 1er pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step of 2nd driver grip</source>
        <translation>Pas de l’adhérence du 2e pilote</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Original</source>
        <translation>Valeurs d’origine</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Original VYR values.</source>
        <translation>Valeurs d’origine de VYR.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Team %1 power in practices and race</source>
        <translation>Puissance de l’écurie %1 en essais et en course</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 power in qualifying</source>
        <translation>Puissance de l’écurie %1 en qualifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 car failure</source>
        <translation>Casse de l’écurie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 1st driver grip</source>
        <translation>Écurie %1, adhérence du 1er pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 1st driver grip in qualifying</source>
        <translation>Écurie %1, adhérence du 1er pilote en qualifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 1st driver random grip</source>
        <translation>Écurie %1, adhérence aléatoire du 1er pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 2nd driver grip</source>
        <translation>Écurie %1, adhérence du 2e pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 2nd driver grip in qualifying</source>
        <translation>Écurie %1, adhérence du 2e pilote en qualifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 2nd driver random grip</source>
        <translation>Écurie %1, adhérence aléatoire du 2e pilote</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Teams and drivers performance</source>
        <translation>Performances des écuries et des pilotes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Driver</source>
        <translation>1er pilote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Driver</source>
        <translation>2e pilote</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>For all drivers</source>
        <translation>Pour tous les pilotes</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Increase and decrease value.</source>
        <translation>Valeur des augmentations et diminutions.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Step:</source>
        <translation>&amp;Pas&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TPitLineDlg</name>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="+81"/>
        <source>[team %1]</source>
        <translation>[écurie %1]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pit position %1: %2</source>
        <translation>Stand %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Pitlane order</source>
        <translation>Ordre des stands</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pit lane order</source>
        <translation>Ordre des stands</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Teams from the first pit position down; Ctrl+Up and Ctrl+Down move the selected team.</source>
        <translation>Les écuries depuis le premier stand&#xa0;; Ctrl+Haut et Ctrl+Bas déplacent l’écurie sélectionnée.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Move up.</source>
        <translation>Monter.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move team up</source>
        <translation>Monter l’écurie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down.</source>
        <translation>Descendre.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move team down</source>
        <translation>Descendre l’écurie</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Original</source>
        <translation>Valeurs d’origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original VYR order.</source>
        <translation>Ordre d’origine de VYR.</translation>
    </message>
</context>
<context>
    <name>TRaceLapsDlg</name>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="+29"/>
        <source>Number of laps for 100% races</source>
        <translation>Nombre de tours des courses à 100&#xa0;%</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Number of laps for 100% race.</source>
        <translation>Nombre de tours d’une course à 100&#xa0;%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laps in %1</source>
        <translation>Tours à %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Percentage for multiplying laps.</source>
        <translation>Pourcentage à appliquer au nombre de tours.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percentage of laps</source>
        <translation>Pourcentage des tours</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click for multiplying values.</source>
        <translation>Cliquez pour multiplier les valeurs.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Original</source>
        <translation>Valeurs d’origine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click for original VYR values.</source>
        <translation>Cliquez pour les valeurs d’origine de VYR.</translation>
    </message>
</context>
<context>
    <name>TRestoreDlg</name>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="-44"/>
        <source>the current folder</source>
        <translation>le dossier courant</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore Game Files</source>
        <translation>Restaurer les fichiers du jeu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Backups</source>
        <translation>Copies de sauvegarde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Backup</source>
        <extracomment>Column: the backup&apos;s file.</extracomment>
        <translation>Copie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restores</source>
        <extracomment>Column: the game&apos;s file the backup restores.</extracomment>
        <translation>Fichier du jeu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Taken</source>
        <extracomment>Column: when the backup was taken.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <extracomment>Column: the backup&apos;s size.</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Restore...</source>
        <translation>&amp;Restaurer…</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Backups in %1, kept by the first export of each file:</source>
        <translation>Copies de sauvegarde dans %1, faites à la première exportation de chaque fichier&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not a file</source>
        <extracomment>In the column &quot;Taken&quot;: the backup is something other than a file.</extracomment>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no backups here yet: the first export to qelstate.sav or vyr.exe keeps the game&apos;s file as it was.</source>
        <translation>Il n’y a encore aucune copie de sauvegarde ici&#xa0;: la première exportation vers qelstate.sav ou vyr.exe garde le fichier du jeu tel qu’il était.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restoring puts the backup back as the game&apos;s file and keeps the backup. The set is not changed.</source>
        <translation>La restauration remet la copie à la place du fichier du jeu et garde la copie. Le jeu de réglages n’est pas modifié.</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <location filename="../src/model/sharing/set_tables.h" line="+29"/>
        <source>Names and car numbers</source>
        <translation>Noms et numéros des voitures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team performance</source>
        <translation>Performances des écuries</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver performance</source>
        <translation>Performances des pilotes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Race laps</source>
        <translation>Tours de course</translation>
    </message>
</context>
</TS>
