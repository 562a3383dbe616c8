<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../src/widgets/accessibility.cpp" line="+225"/>
        <source>Last message: %1</source>
        <translation>Letzte Meldung: %1</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="-104"/>
        <location line="+105"/>
        <location filename="../src/widgets/dialog_buttons.h" line="-1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Driving aids</name>
    <message>
        <location filename="../src/model/text/labels.h" line="+27"/>
        <source>Rookie</source>
        <translation>Rookie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semi Pro</source>
        <translation>Semi Pro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ace</source>
        <translation>Ace</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Auto-breaking</source>
        <translation>Bremshilfe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatic gearbox</source>
        <translation>Automatikgetriebe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spining help</source>
        <translation>Schleuderhilfe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Indestructable</source>
        <translation>Unzerstörbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gear help</source>
        <translation>Schalthilfe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best line</source>
        <translation>Ideallinie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throttle help</source>
        <translation>Gashilfe</translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <location filename="../src/app/editor_app.cpp" line="+35"/>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show the windows in LANG for this run: %1 (in place of the configuration&apos;s choice).</source>
        <translation>Zeigt die Fenster für diesen Lauf in der Sprache LANG: %1 (statt der Wahl in der Konfiguration).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show the options and end.</source>
        <translation>Zeigt die Optionen an und beendet das Programm.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the version and end.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Edits the settings of the racing game VYR.</source>
        <translation>Bearbeitet die Einstellungen des Rennspiels VYR.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A .vye set file to open in place of the last one.</source>
        <translation>Eine .vye-Satzdatei, die statt der zuletzt benutzten geöffnet wird.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>give at most one FILE</source>
        <translation>höchstens eine Datei (FILE) angeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <source>Try &apos;vyr-editor --help&apos;.</source>
        <translation>Siehe &apos;vyr-editor --help&apos;.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>no language &apos;%1&apos;: choose %2</source>
        <translation>keine Sprache &apos;%1&apos;: wählen Sie %2</translation>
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
        <translation>%1: %2</translation>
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
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/cli/read_input.cpp" line="+87"/>
        <location filename="../src/model/files/file_io_posix.cpp" line="+197"/>
        <location filename="../src/model/files/file_io_win.cpp" line="+145"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location filename="../src/model/files/file_io_posix.cpp" line="+2"/>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/files/file_io_win.cpp" line="+1"/>
        <source>no file of a known kind</source>
        <translation>keine Datei bekannter Art</translation>
    </message>
    <message>
        <location filename="../src/model/files/file_io_win.cpp" line="-3"/>
        <location line="+57"/>
        <location line="+442"/>
        <location line="+42"/>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <location filename="../src/model/text/errors.cpp" line="+15"/>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <location filename="../src/model/text/messages.h" line="+21"/>
        <source>%1 don&apos;t exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error in %1!</source>
        <translation>Fehler in %1!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to save changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the current folder</source>
        <translation>den aktuellen Ordner</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>qelstate.sav exported to %1 (the original is kept as qelstate.sav.bak)</source>
        <translation>qelstate.sav in %1 exportiert (das Original bleibt als qelstate.sav.bak erhalten)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>vyr.exe exported to %1 (the original is kept as vyr.exe.bak)</source>
        <translation>vyr.exe in %1 exportiert (das Original bleibt als vyr.exe.bak erhalten)</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>vyrjam.exe started for %n team(s) in %1</source>
        <translation>
            <numerusform>vyrjam.exe für %n Team in %1 gestartet</numerusform>
            <numerusform>vyrjam.exe für %n Teams in %1 gestartet</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 exported to %2</source>
        <translation>Tabelle „%1“ nach %2 exportiert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 imported from %2</source>
        <translation>Tabelle „%1“ aus %2 importiert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: done (Edit › Undo takes it back)</source>
        <translation>%1: erledigt (Bearbeiten › Rückgängig nimmt es zurück)</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 from %2 changes %n value(s) of the set. Import it?</source>
        <translation>
            <numerusform>Die Tabelle „%1“ aus %2 ändert %n Wert des Satzes. Importieren?</numerusform>
            <numerusform>Die Tabelle „%1“ aus %2 ändert %n Werte des Satzes. Importieren?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 from %2 holds what the set holds; nothing was changed.</source>
        <translation>Die Tabelle „%1“ aus %2 enthält dasselbe wie der Satz; nichts wurde geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[no file name]</source>
        <translation>[kein Dateiname]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qelstate.sav don&apos;t exist.<byte value="xd"/>
Check VYR path in File/Config.</source>
        <translation>qelstate.sav existiert nicht.<byte value="xd"/>
Prüfen Sie den VYR-Pfad unter Datei/Konfigurieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error in qelstate.sav file!</source>
        <translation>Fehler in der Datei qelstate.sav!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vyr.exe don&apos;t exist.<byte value="xd"/>
Check VYR path in File/Config.</source>
        <translation>vyr.exe existiert nicht.<byte value="xd"/>
Prüfen Sie den VYR-Pfad unter Datei/Konfigurieren.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The file %1 is only %n byte(s) long, shorter than the game&apos;s vyr.exe (at least %2 bytes), so neither the file nor the set was changed.</source>
        <translation>
            <numerusform>Die Datei %1 ist nur %n Byte lang, kürzer als die vyr.exe des Spiels (mindestens %2 Bytes); weder die Datei noch der Satz wurde geändert.</numerusform>
            <numerusform>Die Datei %1 ist nur %n Bytes lang, kürzer als die vyr.exe des Spiels (mindestens %2 Bytes); weder die Datei noch der Satz wurde geändert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a regular file (it is %2).</source>
        <translation>%1 ist keine gewöhnliche Datei (es ist %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a symbolic link that leads round in a circle to no file.</source>
        <translation>%1 ist ein symbolischer Link, der im Kreis und zu keiner Datei führt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a symbolic link that leads to no file.</source>
        <translation>%1 ist ein symbolischer Link, der zu keiner Datei führt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is larger than %2 bytes, more than is ever read from it.</source>
        <translation>%1 ist größer als %2 Bytes, mehr als je daraus gelesen wird.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup %1 could not be made: %2</source>
        <translation>Die Sicherung %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing was written to %1: every byte of it would be zero, and a file of zeros cannot be told from a damaged one.</source>
        <translation>Nichts wurde in %1 geschrieben: Jedes Byte wäre null, und eine Datei aus Nullen ist von einer beschädigten nicht zu unterscheiden.</translation>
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
%2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The settings file %1 was left as it is, since it could not be read: %2</source>
        <translation>Die Einstellungsdatei %1 blieb unverändert, da sie nicht gelesen werden konnte: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Put %1 back as %2?<byte value="xd"/>
The present %2 is replaced; the backup is kept.</source>
        <translation>%1 als %2 zurückspielen?<byte value="xd"/>
Die jetzige %2 wird ersetzt; die Sicherung bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 was put back from %2. The backup is kept.</source>
        <translation>%1 wurde aus %2 zurückgespielt. Die Sicherung bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already holds what %2 holds; nothing was written.</source>
        <translation>%1 enthält bereits dasselbe wie %2; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no backup %1, so nothing was restored.</source>
        <translation>Es gibt keine Sicherung %1; nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a file, so nothing was restored.</source>
        <translation>%1 ist keine Datei; nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is %2 bytes long but %3 is %4: they are not the same build of the game, so %3 was not changed.</source>
        <translation>%1 ist %2 Bytes lang, %3 aber %4: Sie stammen nicht aus derselben Version des Spiels, daher wurde %3 nicht geändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 was not restored: %2. It is as it was; the backup is kept.</source>
        <translation>%1 wurde nicht wiederhergestellt: %2. Die Datei ist unverändert; die Sicherung bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Driver numbers must be between 1-40.</source>
        <translation>Startnummern müssen zwischen 1 und 40 liegen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All values must be between 3-127</source>
        <translation>Alle Werte müssen zwischen 3 und 127 liegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range check error</source>
        <translation>Fehler bei Bereichsprüfung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every value of the set is one the editors would store.</source>
        <translation>Jeder Wert des Satzes ist einer, den die Editoren speichern würden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These values of the set would not be stored by the editors, or the game is known to go wrong on them:</source>
        <translation>Diese Werte des Satzes würden die Editoren nicht speichern, oder das Spiel läuft mit ihnen bekanntermaßen falsch:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>vyrjam.exe could not be started for these teams:</source>
        <translation>vyrjam.exe konnte für diese Teams nicht gestartet werden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>vyrjam.exe is neither in %1 nor on the PATH</source>
        <translation>vyrjam.exe ist weder in %1 noch im PATH</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is not marked as a program that may be started: make it one with chmod +x, as described in %2</source>
        <translation>%1 ist nicht als ausführbares Programm markiert: Machen Sie es mit chmod +x dazu, wie unter %2 beschrieben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a Windows program and this system has no handler for it: set up Wine as described in %2</source>
        <translation>%1 ist ein Windows-Programm, und dieses System hat nichts, das es startet: Richten Sie Wine ein, wie unter %2 beschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a program this system can start</source>
        <translation>%1 ist kein Programm, das dieses System starten kann</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is a Windows program and the Wine that is to start it is missing: set up Wine as described in %2</source>
        <translation>%1 ist ein Windows-Programm, und das Wine, das es starten soll, fehlt: Richten Sie Wine ein, wie unter %2 beschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 names a program to start it (on its first line) that is missing</source>
        <translation>%1 nennt (in seiner ersten Zeile) ein Programm zum Starten, das fehlt</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+25"/>
        <source>%1 is a 32-bit Windows program and this system has only the 64-bit Wine: install wine32:i386 as described in %2</source>
        <translation>%1 ist ein 32-Bit-Windows-Programm, und dieses System hat nur das 64-Bit-Wine: Installieren Sie wine32:i386, wie unter %2 beschrieben</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>%1 could not be started: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is a Windows program, and Wine, which starts it on this system, is not installed: set up Wine as described in %2</source>
        <translation>%1 ist ein Windows-Programm, und Wine, das es auf diesem System startet, ist nicht installiert: Richten Sie Wine ein, wie unter %2 beschrieben</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is a DOS program, and DOSBox, which starts it on this system, is not installed: install DOSBox as described in %2</source>
        <translation>%1 ist ein DOS-Programm, und DOSBox, das es auf diesem System startet, ist nicht installiert: Installieren Sie DOSBox, wie unter %2 beschrieben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is neither a Windows nor a DOS program, so the editor does not know what starts it: give the command that does as your own in Configure, as described in %2</source>
        <translation>%1 ist weder ein Windows- noch ein DOS-Programm, daher weiß der Editor nicht, womit es zu starten ist: Geben Sie den Befehl dafür als Ihren eigenen unter Konfigurieren an, wie unter %2 beschrieben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your own command for Play has a quote that is not closed, so it was not started: %1</source>
        <translation>Ihr eigener Befehl für Spielen hat ein nicht geschlossenes Anführungszeichen und wurde daher nicht gestartet: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>VYR could not be started: %1: %2</source>
        <translation>VYR konnte nicht gestartet werden: %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no such program</source>
        <translation>kein solches Programm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VYR started in %1</source>
        <translation>VYR in %1 gestartet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VYR has ended.</source>
        <translation>VYR wurde beendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VYR has ended: %1.</source>
        <translation>VYR wurde beendet: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it exited with status %1</source>
        <translation>es endete mit Status %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it was killed by signal %1</source>
        <translation>es wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it was killed by signal %1 (SIG%2)</source>
        <translation>es wurde durch Signal %1 (SIG%2) beendet</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it crashed with exception %1</source>
        <translation>es stürzte mit Ausnahme %1 ab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>VYR is still running and may be using its files, so what it writes may replace the export, or the export may fail. Export all the same?</source>
        <translation>VYR läuft noch und benutzt vielleicht seine Dateien; was es schreibt, könnte den Export ersetzen, oder der Export könnte fehlschlagen. Trotzdem exportieren?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYR is still running and may be using its files. Export both files and start it once more all the same?</source>
        <translation>VYR läuft noch und benutzt vielleicht seine Dateien. Trotzdem beide Dateien exportieren und es noch einmal starten?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>VYR has changed qelstate.sav while it ran (records, or options set in the game). Look at what it changed, to take it into the set?<byte value="xd"/>
(Later: Game › Import What the Game Changed.)</source>
        <translation>VYR hat qelstate.sav während des Spiels geändert (Rekorde oder im Spiel gesetzte Optionen). Ansehen, was es geändert hat, um es in den Satz zu übernehmen?<byte value="xd"/>
(Später: Spiel › Vom Spiel Geändertes importieren.)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The bitmap names of these teams are not UTF-8, so vyrjam.exe, a Windows program, gets them with the sign &quot;�&quot; in place of each byte that is not, and will not find those files:</source>
        <translation>Die Bitmap-Namen dieser Teams sind nicht UTF-8; vyrjam.exe, ein Windows-Programm, erhält sie mit dem Zeichen „�“ an Stelle jedes Bytes, das es nicht ist, und wird diese Dateien nicht finden:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Run vyrjam.exe all the same?</source>
        <translation>vyrjam.exe trotzdem ausführen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wine is setting up %1 for its first start, which takes a minute or so; its own window &quot;The Wine configuration is being updated&quot; closes by itself.</source>
        <translation>Wine richtet %1 für seinen ersten Start ein, was etwa eine Minute dauert; sein eigenes Fenster, das die Aktualisierung der Wine-Konfiguration meldet, schließt sich von selbst.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>vyrjam.exe is still converting the bitmaps of the last run. Wait until it has ended, or press Stop in the window &quot;Converting Bitmaps&quot;, then run it again.</source>
        <translation>vyrjam.exe konvertiert noch die Bitmaps des letzten Laufs. Warten Sie, bis es fertig ist, oder drücken Sie „Anhalten“ im Fenster „Bitmaps werden konvertiert“, und führen Sie es dann erneut aus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>vyrjam.exe did not convert the bitmaps of these teams:</source>
        <translation>vyrjam.exe hat die Bitmaps dieser Teams nicht konvertiert:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>vyrjam.exe exited with status %1</source>
        <translation>vyrjam.exe endete mit Status %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>vyrjam.exe crashed with exception %1</source>
        <translation>vyrjam.exe stürzte mit Ausnahme %1 ab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>vyrjam.exe was stopped</source>
        <translation>vyrjam.exe wurde angehalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>vyrjam.exe was killed by signal %1</source>
        <translation>vyrjam.exe wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vyrjam.exe was killed by signal %1 (SIG%2)</source>
        <translation>vyrjam.exe wurde durch Signal %1 (SIG%2) beendet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is older than the run</source>
        <translation>%1 ist älter als der Lauf</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>vyrjam.exe was still running after %1 (no longer watched)</source>
        <translation>vyrjam.exe lief nach %1 noch (wird nicht mehr beobachtet)</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: not a set file, saved-state file or game executable (%2 bytes).</source>
        <translation>%1: weder Satzdatei noch Spielstandsdatei noch Programmdatei des Spiels (%2 Bytes).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: a game folder may have at most %2 characters, its final / included.</source>
        <translation>%1: Ein Spielordner darf höchstens %2 Zeichen haben, das letzte / eingeschlossen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The old %1 is kept as %2.</source>
        <translation>Die alte %1 bleibt als %2 erhalten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: not a plain file; nothing changed.</source>
        <translation>%1: keine gewöhnliche Datei; nichts geändert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Read beyond end of file (a %1 has %2 bytes)</source>
        <translation>Lesen über das Dateiende hinaus (eine %1 hat %2 Bytes)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not a set dump: arrays and objects are nested more than %1 deep</source>
        <translation>kein Satz-Dump: Arrays und Objekte sind tiefer als %1 verschachtelt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the key &quot;%1&quot; is given twice in one object</source>
        <translation>der Schlüssel „%1“ steht zweimal in einem Objekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(its values are read from a file named vyr.exe)</source>
        <translation>(seine Werte werden aus einer Datei namens vyr.exe gelesen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>checksum holds</source>
        <translation>Prüfsumme stimmt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no checksum</source>
        <translation>keine Prüfsumme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>checksum renewed</source>
        <translation>Prüfsumme erneuert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Row %1, column &quot;%2&quot;: %3</source>
        <translation>Zeile %1, Spalte „%2“: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A name here holds at most %1 characters.</source>
        <translation>Ein Name hat hier höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game&apos;s names hold Latin-1 characters only (no €, no Greek, no Cyrillic).</source>
        <translation>Die Namen des Spiels enthalten nur Latin-1-Zeichen (kein €, nichts Griechisches, nichts Kyrillisches).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select driver is yes or no.</source>
        <translation>„Select driver“ ist yes oder no.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This seat holds no car number, so its cells stay empty.</source>
        <translation>Dieser Platz hat keine Startnummer, daher bleiben seine Zellen leer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a row of this table.</source>
        <translation>%1 ist keine Zeile dieser Tabelle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already in row %2.</source>
        <translation>%1 steht schon in Zeile %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The table has no row for %1; every row must be there.</source>
        <translation>Die Tabelle hat keine Zeile für %1; jede Zeile muss vorhanden sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is empty: the first row must hold the column captions.</source>
        <translation>Die Datei ist leer: Die erste Zeile muss die Spaltenüberschriften enthalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first row has no column &quot;%1&quot;.</source>
        <translation>Die erste Zeile hat keine Spalte „%1“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The first row holds &quot;%1&quot;, which is not a column of this table.</source>
        <translation>Die erste Zeile enthält „%1“, das keine Spalte dieser Tabelle ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The first row holds the column &quot;%1&quot; twice.</source>
        <translation>Die erste Zeile enthält die Spalte „%1“ zweimal.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Row %1 has too few cells.</source>
        <translation>Zeile %1 hat zu wenige Zellen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row %1 has too many cells.</source>
        <translation>Zeile %1 hat zu viele Zellen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Row %1 has a quoted cell that is not closed on its line.</source>
        <translation>Zeile %1 hat eine Zelle in Anführungszeichen, die auf ihrer Zeile nicht geschlossen wird.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file begins with the UTF-8 mark but is not UTF-8 text; save it from the spreadsheet as CSV UTF-8.</source>
        <translation>Die Datei beginnt mit der UTF-8-Markierung, ist aber kein UTF-8-Text; speichern Sie sie in der Tabellenkalkulation als CSV UTF-8.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is UTF-16 text, which a table is not read in; save it from the spreadsheet as CSV UTF-8.</source>
        <translation>Die Datei ist UTF-16-Text, in dem keine Tabelle gelesen wird; speichern Sie sie in der Tabellenkalkulation als CSV UTF-8.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A cell cannot hold a NUL byte.</source>
        <translation>Eine Zelle kann kein NUL-Byte enthalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A cell cannot hold a line break (or a quote in it is not closed).</source>
        <translation>Eine Zelle kann keinen Zeilenumbruch enthalten (oder ein Anführungszeichen darin ist nicht geschlossen).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Cells must be separated by commas, semicolons or tabs.</source>
        <translation> Die Zellen müssen durch Kommas, Semikolons oder Tabulatoren getrennt sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name cannot hold control characters (tabs, line breaks).</source>
        <translation>Ein Name kann keine Steuerzeichen enthalten (Tabulatoren, Zeilenumbrüche).</translation>
    </message>
    <message>
        <location filename="../src/model/sections/aids_section.cpp" line="+40"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="+175"/>
        <source>Driving aids, %1: %2</source>
        <translation>Fahrhilfen, %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/model/sections/speed_section.cpp" line="+107"/>
        <source>must be 0 or 1</source>
        <translation>muss 0 oder 1 sein</translation>
    </message>
    <message>
        <location filename="../src/model/sections/names_section.cpp" line="+27"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="-118"/>
        <source>team %1 1st driver</source>
        <translation>Team %1, 1. Fahrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="+1"/>
        <source>team %1 2nd driver</source>
        <translation>Team %1, 2. Fahrer</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="+218"/>
        <source>Car number, %1</source>
        <translation>Startnummer, %1</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Team name, team %1</source>
        <translation>Teamname, Team %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine name, team %1</source>
        <translation>Motorname, Team %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Driver name, %1</source>
        <translation>Fahrername, %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>also the number of %1</source>
        <translation>auch die Startnummer von %1</translation>
    </message>
    <message>
        <location filename="../src/model/sections/perform_section.cpp" line="+107"/>
        <source>Performance, team %1 power in practices and race</source>
        <translation>Leistung, Teamleistung von Team %1 in Training und Rennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 power in qualifying</source>
        <translation>Leistung, Teamleistung von Team %1 im Qualifying</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 car failure</source>
        <translation>Leistung, Defektrisiko von Team %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance, team %1 1st driver grip</source>
        <translation>Leistung, Grip des 1. Fahrers von Team %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 1st driver grip in qualifying</source>
        <translation>Leistung, Grip des 1. Fahrers von Team %1 im Qualifying</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 1st driver random grip</source>
        <translation>Leistung, Zufallsgrip des 1. Fahrers von Team %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Performance, team %1 2nd driver grip</source>
        <translation>Leistung, Grip des 2. Fahrers von Team %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 2nd driver grip in qualifying</source>
        <translation>Leistung, Grip des 2. Fahrers von Team %1 im Qualifying</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance, team %1 2nd driver random grip</source>
        <translation>Leistung, Zufallsgrip des 2. Fahrers von Team %1</translation>
    </message>
    <message>
        <location filename="../src/model/sections/pit_order_section.cpp" line="+21"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="-104"/>
        <source>Pit lane position %1</source>
        <translation>Boxenplatz %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>must be a team 1-14, each team once</source>
        <translation>muss ein Team 1-14 sein, jedes Team einmal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>each team once: also at position %1</source>
        <translation>jedes Team einmal: auch auf Platz %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>team %1 at no position</source>
        <translation>Team %1 an keiner Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pit lane order</source>
        <translation>Boxenreihenfolge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>each team once</source>
        <translation>jedes Team einmal</translation>
    </message>
    <message>
        <location filename="../src/model/sections/race_laps_section.cpp" line="+92"/>
        <location filename="../src/model/sharing/set_compare.cpp" line="-1"/>
        <source>Race laps, %1</source>
        <translation>Rundenzahl, %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/sections/section.h" line="+119"/>
        <source>no NUL in its first %n byte(s)</source>
        <translation>
            <numerusform>kein NUL im ersten Byte</numerusform>
            <numerusform>kein NUL in den ersten %n Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>must be at most %n character(s)</source>
        <translation>
            <numerusform>darf höchstens %n Zeichen haben</numerusform>
            <numerusform>darf höchstens %n Zeichen haben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>must be %1-%2</source>
        <translation>muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <location filename="../src/model/sections/speed_section.cpp" line="-3"/>
        <source>Speed limit and car damage, Speed limit in mph</source>
        <translation>Tempolimit und Fahrzeugschaden, Tempolimit in mph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>must be mph x 324 + 392 for %1-%2 mph</source>
        <translation>muss mph x 324 + 392 für %1-%2 mph sein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speed limit and car damage, No speed limit</source>
        <translation>Tempolimit und Fahrzeugschaden, Kein Tempolimit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed limit and car damage, Hiting wall</source>
        <translation>Tempolimit und Fahrzeugschaden, Aufprall auf Mauer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit and car damage, Hiting car</source>
        <translation>Tempolimit und Fahrzeugschaden, Aufprall auf Wagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit and car damage, half of Hiting car</source>
        <translation>Tempolimit und Fahrzeugschaden, Hälfte von Aufprall auf Wagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>must be Hiting car div 2, %1</source>
        <translation>muss Aufprall auf Wagen div 2 sein, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed limit and car damage, Save records when racing less than 100% race length</source>
        <translation>Tempolimit und Fahrzeugschaden, Rekorde auch bei weniger als 100&#xa0;% Renndistanz speichern</translation>
    </message>
    <message>
        <location filename="../src/model/sharing/set_compare.cpp" line="-117"/>
        <source>seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Quickrace grid position</source>
        <translation>Startplatz im schnellen Rennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quickrace track</source>
        <translation>Strecke des schnellen Rennens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quickrace length</source>
        <translation>Länge des schnellen Rennens</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Race length</source>
        <translation>Renndistanz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qualifying length</source>
        <translation>Dauer des Qualifyings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice length</source>
        <translation>Dauer des Trainings</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show distance in, 1st byte</source>
        <translation>Entfernung anzeigen in, 1. Byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show distance in, 2nd byte</source>
        <translation>Entfernung anzeigen in, 2. Byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player cars only</source>
        <translation>Nur Spielerautos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Car realism failures</source>
        <translation>Fahrzeugrealismus, Defekte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fade speed</source>
        <translation>Blendtempo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disable joystick control in menus</source>
        <translation>Joystick in Menüs abschalten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dial number</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Standard option %1</source>
        <translation>Standardoption %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cockpit colour, team %1</source>
        <translation>Cockpitfarbe, Team %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirrors colour, team %1</source>
        <translation>Spiegelfarbe, Team %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front wing colour, team %1</source>
        <translation>Frontflügelfarbe, Team %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Power in practices and race, team %1</source>
        <translation>Motorleistung in Training und Rennen, Team %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power in qualifying, team %1</source>
        <translation>Motorleistung im Qualifying, Team %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Car failure, team %1</source>
        <translation>Defekte, Team %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hiting wall</source>
        <translation>Aufprall auf Mauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hiting car</source>
        <translation>Aufprall auf Wagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Car damage value 3</source>
        <translation>Fahrzeugschaden, Wert 3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Seat of car %1</source>
        <translation>Platz des Wagens %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver %1 name</source>
        <translation>Name von Fahrer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 name</source>
        <translation>Name von Team %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 engine name</source>
        <translation>Motorname von Team %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pit lane speed limit</source>
        <translation>Tempolimit in der Boxengasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No speed limit</source>
        <translation>Kein Tempolimit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save records when racing less than 100% race length</source>
        <translation>Rekorde auch bei weniger als 100&#xa0;% Renndistanz speichern</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Grip in practices and race, car %1</source>
        <translation>Grip in Training und Rennen, Wagen %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grip in qualifying, car %1</source>
        <translation>Grip im Qualifying, Wagen %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random grip, car %1</source>
        <translation>Zufallsgrip, Wagen %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second random value (not shown), car %1</source>
        <translation>Zweiter Zufallswert (nicht angezeigt), Wagen %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 bitmap</source>
        <translation>Bitmap von Team %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path slot %1</source>
        <translation>Pfadplatz %1</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Select driver, %1</source>
        <translation>Fahrer auswählen, %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Saved-state byte %1</source>
        <translation>Spielstand-Byte %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved-state checksum byte %1</source>
        <translation>Prüfsummen-Byte %1 des Spielstands</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved-state byte %1 (second copy of %2)</source>
        <translation>Spielstand-Byte %1 (zweite Kopie von %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reserved byte %1</source>
        <translation>Reserviertes Byte %1</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+162"/>
        <source>Standard options, %1</source>
        <translation>Standardoptionen, %1</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>no selection</source>
        <translation>keine Auswahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>must pick an item</source>
        <translation>muss ein Eintrag der Liste sein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>must be 0 or 255</source>
        <translation>muss 0 oder 255 sein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>must be %1-%2 (255 is stored as 0)</source>
        <translation>muss %1-%2 sein (255 wird als 0 gespeichert)</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location line="-250"/>
        <source>Driving</source>
        <translation>Fahren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Advanced, Music</source>
        <translation>Erweitert, Musik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link, Printer, Failures</source>
        <translation>Verbindung, Drucker, Defekte</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+43"/>
        <source>Quickrace</source>
        <translation>Schnelles Rennen</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+9"/>
        <source>Track</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grid position</source>
        <translation>Startplatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Length</source>
        <translation>Länge</translation>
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
        <translation>Rennen</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="-5"/>
        <source>Practice</source>
        <translation>Training</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Qualifying</source>
        <translation>Qualifying</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Race </source>
        <translation>Rennen </translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="-1"/>
        <source>Pitstop strategy</source>
        <translation>Boxenstopp-Strategie</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+3"/>
        <source>Use car setup</source>
        <translation>Fahrzeug-Setup verwenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Decide pitstop strategy at race start</source>
        <translation>Boxenstopp-Strategie beim Rennstart festlegen</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+2"/>
        <source>General options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+2"/>
        <source>Number of turns in Multiplayer Mode</source>
        <translation>Anzahl der Züge im Mehrspielermodus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opposition standard</source>
        <translation>Stärke der Gegner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rookie</source>
        <translation>Rookie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semi Pro</source>
        <translation>Semi Pro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ace</source>
        <translation>Ace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opposition spread</source>
        <translation>Streuung der Gegner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All the same</source>
        <translation>Alle gleich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1994 levels</source>
        <translation>Stand von 1994</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Player cars only
(when more than one player)</source>
        <translation>Nur Spielerautos
(bei mehr als einem Spieler)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+47"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+9"/>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+47"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+1"/>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="-60"/>
        <source>Show distance in</source>
        <translation>Entfernung anzeigen in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>October 10th 1996</source>
        <translation>October 10th 1996</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10th October 1996</source>
        <translation>10th October 1996</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1996 October 10th</source>
        <translation>1996 October 10th</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use hard disk swap file</source>
        <translation>Auslagerungsdatei verwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use BIOS for palette</source>
        <translation>BIOS für Palette verwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mouse speed in menus</source>
        <translation>Mausgeschwindigkeit in Menüs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable  joystick control in menus</source>
        <translation>Joystick in Menüs abschalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menu delay time</source>
        <translation>Menüverzögerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1/10 sec.</source>
        <translation>1/10 Sek.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fade speed (1 slowest ... 255 fastest)</source>
        <translation>Blendtempo (1 langsamstes ... 255 schnellstes)</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+1"/>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+2"/>
        <source>Music volume</source>
        <translation>Musiklautstärke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Car engine volume</source>
        <translation>Motorlautstärke</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Car skid volume</source>
        <translation>Lautstärke Reifenquietschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound effect volume</source>
        <translation>Lautstärke Soundeffekte</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+1"/>
        <source>Link</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+5"/>
        <source>Comm port</source>
        <translation>COM-Port</translation>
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
        <translation>Baudrate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modem Link</source>
        <translation>Modemverbindung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait for call</source>
        <translation>Auf Anruf warten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dial using</source>
        <translation>Wählverfahren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tone</source>
        <translation>Tonwahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pulse</source>
        <translation>Impulswahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direct link</source>
        <translation>Direktverbindung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead</source>
        <translation>Führen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Follow</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dail number</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Init string</source>
        <translation>Init-String</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+1"/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+2"/>
        <source>Printer type</source>
        <translation>Druckertyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer port</source>
        <translation>Druckeranschluss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send at end of line</source>
        <translation>Am Zeilenende senden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send form feed after print</source>
        <translation>Seitenvorschub nach dem Druck</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.h" line="+1"/>
        <source>Car realism</source>
        <translation>Fahrzeugrealismus</translation>
    </message>
    <message>
        <location filename="../src/model/sections/options_section.cpp" line="+5"/>
        <source>Suspension Failure</source>
        <translation>Aufhängungsschaden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loose Wheel</source>
        <translation>Loses Rad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Puncture</source>
        <translation>Reifenschaden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Engine Failure</source>
        <translation>Motorschaden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transmission Failure</source>
        <translation>Getriebeschaden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oil or Water Leaks</source>
        <translation>Öl- oder Wasserverlust</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Throttle or Brake Problems</source>
        <translation>Gas- oder Bremsprobleme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Electrical Problems</source>
        <translation>Elektrikprobleme</translation>
    </message>
</context>
<context>
    <name>PaletteImage</name>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="+45"/>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dull red</source>
        <translation>mattrot</translation>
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
        <translation>grün</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dark blue</source>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>olive</source>
        <translation>oliv</translation>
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
        <translation>Farbe %1</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <location filename="../src/widgets/prompter.cpp" line="+62"/>
        <source>Error</source>
        <translation>Fehler</translation>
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
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>RowName</name>
    <message>
        <location filename="../src/widgets/row_name.h" line="+25"/>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Driver %1</source>
        <translation>Fahrer %1</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <location filename="../src/widgets/command.cpp" line="+23"/>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <location filename="../src/model/sharing/set_compare.h" line="+21"/>
        <source>Names and Car Numbers</source>
        <translation>Namen und Startnummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teams and Drivers Performance</source>
        <translation>Leistung von Teams und Fahrern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard VYR Options</source>
        <translation>VYR-Standardoptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed Limit and Car Damage</source>
        <translation>Tempolimit und Fahrzeugschaden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of laps in 100% races</source>
        <translation>Runden bei 100&#xa0;% Renndistanz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitlane Teams Order</source>
        <translation>Boxenreihenfolge der Teams</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driving Aids</source>
        <translation>Fahrhilfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cockpit Colors</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other bytes</source>
        <translation>Weitere Bytes</translation>
    </message>
</context>
<context>
    <name>SetHistory</name>
    <message>
        <location filename="../src/shell/set_history.h" line="+80"/>
        <source>Names and car numbers</source>
        <translation>Namen und Startnummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teams and drivers performance</source>
        <translation>Leistung von Teams und Fahrern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard options</source>
        <translation>Standardoptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed limit and car damage</source>
        <translation>Tempolimit und Fahrzeugschaden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Race laps</source>
        <translation>Rundenzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitlane order</source>
        <translation>Boxenreihenfolge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driving aids</source>
        <translation>Fahrhilfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cockpit colours</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from qelstate.sav</source>
        <translation>Import aus qelstate.sav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from vyr.exe</source>
        <translation>Import aus vyr.exe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Neuer Satz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open %1</source>
        <translation>Öffnen von %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/shell/about_box.cpp" line="-45"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Settings editor for the racing game VYR.
Written by the VYR Editor developers,
with thanks to the players who mapped
the game&apos;s files.</source>
        <translation>Einstellungseditor für das Rennspiel VYR.
Geschrieben von den Entwicklern des VYR Editors,
mit Dank an die Spieler, die die Dateien
des Spiels entschlüsselt haben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Free software under the GNU General Public
License, version 3 or later. It comes with
no warranty.</source>
        <translation>Freie Software unter der GNU General Public
License, Version 3 oder später. Sie wird ohne
jede Gewährleistung geliefert.</translation>
    </message>
</context>
<context>
    <name>TAidsDlg</name>
    <message>
        <location filename="../src/editors/aids_dlg.cpp" line="+27"/>
        <source>Driving Aids</source>
        <translation>Fahrhilfen</translation>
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
        <translation>Original</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here for original VYR values.</source>
        <translation>Klicken Sie hier für die VYR-Originalwerte.</translation>
    </message>
</context>
<context>
    <name>TBitmapDlg</name>
    <message>
        <location filename="../src/bitmaps/bitmap_dlg.cpp" line="+21"/>
        <source>Bitmap Viewer</source>
        <translation>Bitmap-Betrachter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No bitmap shown</source>
        <translation>Keine Bitmap angezeigt</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Bitmap %1</source>
        <translation>Bitmap %1</translation>
    </message>
</context>
<context>
    <name>TChangesDlg</name>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="+26"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Neu</translation>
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
        <translation>Cockpit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirrors</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mirrors</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front wing</source>
        <translation>Frontflügel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>front wing</source>
        <translation>Frontflügel</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>team without a name</source>
        <translation>Team ohne Namen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cockpit colour of %1, %2: %3</source>
        <translation>Cockpitfarbe von %1, %2: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cockpit Colors</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Space or Enter picks another colour.</source>
        <translation>Leertaste oder Enter wählt eine andere Farbe.</translation>
    </message>
</context>
<context>
    <name>TCompareWindow</name>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="-125"/>
        <source>checked</source>
        <translation>angekreuzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>partly checked</source>
        <translation>teilweise angekreuzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not checked</source>
        <translation>nicht angekreuzt</translation>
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
        <translation>1 Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 fields</source>
        <translation>%1 Felder</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1 other byte</source>
        <translation>1 weiteres Byte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 other bytes</source>
        <translation>%1 weitere Bytes</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+490"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="-483"/>
        <source>This set and %1 hold the same values.</source>
        <translation>In diesem Satz und in %1 stehen dieselben Werte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 differs between this set and %2.</source>
        <extracomment>%1 is what differs: &quot;1 field&quot;, &quot;1 other byte&quot;.</extracomment>
        <translation>%1 unterscheidet sich zwischen diesem Satz und %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 differ between this set and %2.</source>
        <extracomment>%1 is what differs: &quot;3 fields&quot;, &quot;2 fields and 4 other bytes&quot;.</extracomment>
        <translation>%1 unterscheiden sich zwischen diesem Satz und %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n other byte(s) are the saved state&apos;s checksum, which exports and imports of qelstate.sav renew in this set without counting that as a change of the set.</source>
        <translation>
            <numerusform>%n weiteres Byte ist die Prüfsumme des Spielstands, die Exporte und Importe von qelstate.sav in diesem Satz erneuern, ohne das als Änderung des Satzes zu zählen.</numerusform>
            <numerusform>%n weitere Bytes sind die Prüfsumme des Spielstands, die Exporte und Importe von qelstate.sav in diesem Satz erneuern, ohne das als Änderung des Satzes zu zählen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Part of a field&apos;s name or value</source>
        <translation>Teil des Namens oder Werts eines Felds</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Clear filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Take into my set</source>
        <translation>In meinen Satz ü&amp;bernehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brings the checked fields of the other side into this set: one step that Edit › Undo takes back.</source>
        <translation>Übernimmt die angekreuzten Felder der anderen Seite in diesen Satz: ein Schritt, den Bearbeiten › Rückgängig zurücknimmt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Copy as text</source>
        <translation>Als Text &amp;kopieren</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Compare with %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <location line="+347"/>
        <location filename="../src/shell/main_form_dialogs.cpp" line="+96"/>
        <source>This set</source>
        <translation>Dieser Satz</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Compare with Game Files</source>
        <translation>Vergleich mit den Spieldateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the current folder</source>
        <translation>dem aktuellen Ordner</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no qelstate.sav in %1, so its fields are left out.</source>
        <translation>In %1 gibt es keine qelstate.sav; ihre Felder werden daher ausgelassen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+13"/>
        <source>%1 Its fields are left out.</source>
        <extracomment>%1 is a message that ends with its full stop.</extracomment>
        <translation>%1 Ihre Felder werden daher ausgelassen.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>qelstate.sav cannot be read (%1), so its fields are left out.</source>
        <translation>qelstate.sav kann nicht gelesen werden (%1); ihre Felder werden daher ausgelassen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There is no vyr.exe in %1, so its fields are left out.</source>
        <translation>In %1 gibt es keine vyr.exe; ihre Felder werden daher ausgelassen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>vyr.exe cannot be read (%1), so its fields are left out.</source>
        <translation>vyr.exe kann nicht gelesen werden (%1); ihre Felder werden daher ausgelassen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/shell/main_form_dialogs.cpp" line="+1"/>
        <source>the game files</source>
        <translation>den Spieldateien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The game folder %1 holds neither a readable qelstate.sav nor vyr.exe: there is nothing to compare with. Check the game folder in Configure.</source>
        <translation>In %1, dem Spielordner, gibt es weder eine lesbare qelstate.sav noch eine vyr.exe: Es gibt nichts zu vergleichen. Prüfen Sie den Spielordner in der Konfiguration.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The game&apos;s files already hold this set: an export would change nothing.</source>
        <translation>Die Dateien des Spiels enthalten diesen Satz bereits: Ein Export würde nichts ändern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An export would change %1 in the game.</source>
        <translation>Ein Export würde im Spiel %1 ändern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the game</source>
        <translation>Im Spiel</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Values: %1 → %2</source>
        <translation>Werte: %1 → %2</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>%1 (taken with %2)</source>
        <translation>%1 (übernommen mit %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One byte of the set file holds this field and %1, so they are taken together</source>
        <translation>Ein Byte der Satzdatei enthält dieses Feld und %1, daher werden sie zusammen übernommen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Take all of %1 from %2</source>
        <translation>Alles von %1 aus %2 übernehmen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+77"/>
        <source>Take %1 from %2</source>
        <translation>%1 aus %2 übernehmen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: %2</source>
        <extracomment>%1 is the field refused, %2 the message that says why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_controller.cpp" line="+40"/>
        <source>What the Game Changed</source>
        <translation>Was das Spiel geändert hat</translation>
    </message>
</context>
<context>
    <name>TConfigDlg</name>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="+30"/>
        <source>Editor Configuration</source>
        <translation>Editor-Konfiguration</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>VYR path</source>
        <translation>VYR-Pfad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write path to vyr.exe.</source>
        <translation>Geben Sie den Pfad zu vyr.exe ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Find the Game...</source>
        <translation>Spiel s&amp;uchen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Looks for vyr.exe and qelstate.sav in the usual places and lets you choose the folder; nothing is changed until OK.</source>
        <translation>Sucht vyr.exe und qelstate.sav an den üblichen Orten und lässt Sie den Ordner wählen; geändert wird erst mit OK.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Play command</source>
        <translation>S&amp;tartbefehl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>empty: the editor starts vyr.exe itself</source>
        <translation>leer: Der Editor startet vyr.exe selbst</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your own command for Game › Play, for another launcher: the program and its arguments, separated by blanks, &quot;quoted&quot; where one holds a blank; %GAME% stands for the game folder. No shell reads it.</source>
        <extracomment>%GAME% is a word of the command and stays as it is.</extracomment>
        <translation>Ihr eigener Befehl für Spiel › Spielen, etwa für einen anderen Starter: das Programm und seine Argumente, durch Leerzeichen getrennt, in &quot;Anführungszeichen&quot;, wo eines ein Leerzeichen enthält; %GAME% steht für den Spielordner. Keine Shell liest ihn.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the windows, from the next start</source>
        <translation>Die Sprache der Fenster, ab dem nächsten Start</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(from the next start)</source>
        <translation>(ab dem nächsten Start)</translation>
    </message>
</context>
<context>
    <name>TFindGameDlg</name>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="-128"/>
        <source>Find the Game</source>
        <translation>Spiel suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+79"/>
        <source>Looking for VYR in the usual places...</source>
        <translation>VYR wird an den üblichen Orten gesucht...</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Folders that hold VYR</source>
        <translation>Ordner mit VYR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Use This Folder</source>
        <translation>Diesen Ordner &amp;verwenden</translation>
    </message>
    <message numerus="yes">
        <location line="+64"/>
        <source>Looking for VYR in the usual places... found in %n folder(s) so far.</source>
        <translation>
            <numerusform>VYR wird an den üblichen Orten gesucht... bisher in %n Ordner gefunden.</numerusform>
            <numerusform>VYR wird an den üblichen Orten gesucht... bisher in %n Ordnern gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>too long to use: a set keeps at most %n character(s)</source>
        <extracomment>The second line of a folder&apos;s row in the list.</extracomment>
        <translation>
            <numerusform>zu lang: Ein Satz speichert höchstens %n Zeichen</numerusform>
            <numerusform>zu lang: Ein Satz speichert höchstens %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>VYR was not found in the usual places. Type its folder as VYR path in the configuration.</source>
        <translation>VYR wurde an den üblichen Orten nicht gefunden. Geben Sie seinen Ordner in der Konfiguration als VYR-Pfad ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VYR is in these folders. Choose the one the editor is to use:</source>
        <translation>VYR liegt in diesen Ordnern. Wählen Sie den, den der Editor verwenden soll:</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The search stopped after %n second(s), with places left to look into.</source>
        <translation>
            <numerusform>Die Suche wurde nach %n Sekunde beendet; nicht alle Orte wurden durchsucht.</numerusform>
            <numerusform>Die Suche wurde nach %n Sekunden beendet; nicht alle Orte wurden durchsucht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Looked into %n folder(s); nothing was changed.</source>
        <translation>
            <numerusform>%n Ordner durchsucht; nichts wurde geändert.</numerusform>
            <numerusform>%n Ordner durchsucht; nichts wurde geändert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <location filename="../src/shell/history_window.cpp" line="-21"/>
        <location line="+10"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message numerus="yes">
        <location line="-8"/>
        <source>Click a step, or go to it with the arrow keys and press Enter, to take the set back to it. The last %n step(s) are kept.</source>
        <translation>
            <numerusform>Klicken Sie auf einen Schritt oder gehen Sie mit den Pfeiltasten zu ihm und drücken Sie Enter, um den Satz auf diesen Stand zurückzusetzen. Aufbewahrt wird nur der letzte Schritt (%n).</numerusform>
            <numerusform>Klicken Sie auf einen Schritt oder gehen Sie mit den Pfeiltasten zu ihm und drücken Sie Enter, um den Satz auf diesen Stand zurückzusetzen. Die letzten %n Schritte werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Start</source>
        <extracomment>The first row: the set before the oldest step kept.</extracomment>
        <translation>Anfang</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (last saved)</source>
        <translation>%1 (gespeichert)</translation>
    </message>
</context>
<context>
    <name>TJamProgressDlg</name>
    <message>
        <location filename="../src/bitmaps/jam_progress_dlg.cpp" line="+13"/>
        <source>Converting Progress</source>
        <translation>Fortschritt der Konvertierung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bitmaps converted</source>
        <translation>Konvertierte Bitmaps</translation>
    </message>
</context>
<context>
    <name>TJamRunningDlg</name>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="+16"/>
        <source>Converting Bitmaps</source>
        <translation>Bitmaps werden konvertiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>vyrjam.exe is converting the bitmaps of these teams:</source>
        <translation>vyrjam.exe konvertiert die Bitmaps dieser Teams:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Running for</source>
        <translation>Läuft seit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Teams still converting</source>
        <translation>Teams, die noch konvertiert werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ends the converters of this run; the others are not touched.</source>
        <translation>Beendet die Konverter dieses Laufs; andere bleiben unberührt.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
</context>
<context>
    <name>TJamsDlg</name>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="+32"/>
        <source>Team Bitmaps</source>
        <translation>Team-Bitmaps</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Write here bitmap file name with full path to it.</source>
        <translation>Geben Sie hier den Namen der Bitmap-Datei mit vollständigem Pfad ein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click here to select bitmap file.</source>
        <translation>Klicken Sie hier, um eine Bitmap-Datei zu wählen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Click here to see bitmap.</source>
        <translation>Klicken Sie hier, um die Bitmap anzuzeigen.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmap file of %1</source>
        <translation>Bitmap-Datei von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose bitmap file of %1</source>
        <translation>Bitmap-Datei von %1 wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show bitmap of %1</source>
        <translation>Bitmap von %1 anzeigen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="+44"/>
        <source>Names and Car Numbers</source>
        <translation>Namen und Startnummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teams and Drivers Performance</source>
        <translation>Leistung von Teams und Fahrern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard VYR Options</source>
        <translation>VYR-Standardoptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed Limit and Car Damage</source>
        <translation>Tempolimit und Fahrzeugschaden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of laps in 100% races</source>
        <translation>Runden bei 100&#xa0;% Renndistanz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitlane Teams Order</source>
        <translation>Boxenreihenfolge der Teams</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driving Aids</source>
        <translation>Fahrhilfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cockpit Colors</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="+223"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Play (F5): export both files and start the game</source>
        <translation>Spielen (F5): beide Dateien exportieren und das Spiel starten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Run vyrjam.exe</source>
        <translation>vyrjam.exe ausführen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from qelstate.sav</source>
        <translation>Aus qelstate.sav importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to qelstate.sav</source>
        <translation>In qelstate.sav exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from vyr.exe</source>
        <translation>Aus vyr.exe importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to vyr.exe</source>
        <translation>In vyr.exe exportieren</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Changes the game&apos;s files: Edit › Undo cannot take it back.</source>
        <translation>Ändert die Dateien des Spiels: Bearbeiten › Rückgängig kann das nicht zurücknehmen.</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_files.cpp" line="+213"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="+22"/>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Con&amp;figure...</source>
        <translation>&amp;Konfigurieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Undo</source>
        <extracomment>Followed by a blank and the step&apos;s name: &quot;Undo Race laps&quot;.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Redo</source>
        <extracomment>Followed by a blank and the step&apos;s name: &quot;Redo Race laps&quot;.</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Check Set...</source>
        <translation>Satz auf &amp;Fehler prüfen...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import from &amp;qelstate.sav</source>
        <translation>Aus &amp;qelstate.sav importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import from &amp;vyr.exe</source>
        <translation>Aus v&amp;yr.exe importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export to qelstate.sav (cannot be undone)</source>
        <translation>In qelstate.sav e&amp;xportieren (nicht rückgängig zu machen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to vyr.e&amp;xe (cannot be undone)</source>
        <translation>In vyr.exe &amp;exportieren (nicht rückgängig zu machen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Run vyrjam.exe (cannot be undone)</source>
        <translation>vyrjam.exe &amp;ausführen (nicht rückgängig zu machen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Play: export both and start the game (cannot be undone)</source>
        <translation>Spielen: beide exportieren und das Spiel s&amp;tarten (nicht rückgängig zu machen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import What the Game &amp;Changed...</source>
        <translation>Vom Spiel &amp;Geändertes importieren...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Compare with set file...</source>
        <translation>&amp;Mit Satzdatei vergleichen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare with &amp;game files...</source>
        <translation>Mit &amp;Spieldateien vergleichen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res&amp;tore game files...</source>
        <translation>Spieldateien aus Si&amp;cherung wiederherstellen...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Clear list</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_parts.h" line="+26"/>
        <source>Zazir save (*.vye)</source>
        <translation>Zazir-Speicherdatei (*.vye)</translation>
    </message>
    <message>
        <location filename="../src/shell/table_controller.cpp" line="+23"/>
        <source>CSV or text table (*.csv *.txt *.tsv)</source>
        <translation>CSV- oder Texttabelle (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CSV, cells separated by commas (*.csv)</source>
        <translation>CSV, Trennzeichen Komma (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation>CSV, Trennzeichen Semikolon (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV, cells separated by tabs (*.csv)</source>
        <translation>CSV, Trennzeichen Tabulator (*.csv)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV, cells separated by %1s (*.csv)</source>
        <extracomment>%1 is the separator&apos;s English name, as vyr-set takes it (&quot;comma&quot;).</extracomment>
        <translation>CSV, Trennzeichen %1 (*.csv)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>&amp;Export Table</source>
        <translation>Tabelle e&amp;xportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import Table</source>
        <translation>Tabelle &amp;importieren</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Import %1 from %2</source>
        <translation>Import von %1 aus %2</translation>
    </message>
</context>
<context>
    <name>TNamesDlg</name>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="+103"/>
        <source>1st driver number</source>
        <translation>Startnummer des 1. Fahrers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd driver number</source>
        <translation>Startnummer des 2. Fahrers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st driver name</source>
        <translation>Name des 1. Fahrers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd driver name</source>
        <translation>Name des 2. Fahrers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st driver</source>
        <translation>1. Fahrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd driver</source>
        <translation>2. Fahrer</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Team and driver names</source>
        <translation>Team- und Fahrernamen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drivers</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Team name</source>
        <translation>Teamname</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+71"/>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Team %1 name</source>
        <translation>Name von Team %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 engine name</source>
        <translation>Motorname von Team %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+62"/>
        <source>Select driver</source>
        <translation>Fahrer auswählen</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Team %1, %2 selected</source>
        <translation>Team %1, %2 ausgewählt</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>Team %1, %2</source>
        <translation>Team %1, %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number</source>
        <translation>Nummer</translation>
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
        <translation>Zusätzliche Optionen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Speed limit</source>
        <translation>Tempolimit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed limit in mph</source>
        <translation>Tempolimit in mph</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No speed limit</source>
        <translation>Kein Tempolimit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Car damage</source>
        <translation>Fahrzeugschaden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hiting wall</source>
        <translation>Aufprall auf Mauer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hiting car</source>
        <translation>Aufprall auf Wagen</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+2"/>
        <source>%1 scale</source>
        <translation>Schieberegler %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save records when racing less than 100% race length</source>
        <translation>Rekorde auch bei weniger als 100&#xa0;% Renndistanz speichern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <location filename="../src/editors/options_dlg.cpp" line="+166"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>%1 scale</source>
        <translation>Schieberegler %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 in %2</source>
        <extracomment>An edit&apos;s name for a screen reader: what it holds, in its unit (&quot;Race length in %&quot;).</extracomment>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>TPaletteDlg</name>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="+54"/>
        <source>Colour choice %1: %2, picked</source>
        <translation>Farbauswahl %1: %2, gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour choice %1: %2</source>
        <translation>Farbauswahl %1: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cockpit colors</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cockpit colour picker</source>
        <translation>Cockpit-Farbwähler</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Space marks this colour, Enter picks it and closes.</source>
        <translation>Leertaste markiert diese Farbe, Enter wählt sie und schließt.</translation>
    </message>
</context>
<context>
    <name>TPerformDlg</name>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="+49"/>
        <source>Power in
Practices &amp; Race</source>
        <translation>Leistung in
Training &amp; Rennen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Team power in practices and races.</source>
        <translation>Teamleistung in Training und Rennen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power in
Qualifying</source>
        <translation>Leistung im
Qualifying</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Team power in qualifying.</source>
        <translation>Teamleistung im Qualifying.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Car Failure</source>
        <translation>Defektrisiko</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Car failure probability.</source>
        <translation>Wahrscheinlichkeit eines Defekts.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Grip in
Practices &amp; Race</source>
        <translation>Grip in
Training &amp; Rennen</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Driver grip in practices and race.</source>
        <translation>Grip des Fahrers in Training und Rennen.</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Grip in
Qualifying</source>
        <translation>Grip im
Qualifying</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Driver grip in qualifying.</source>
        <translation>Grip des Fahrers im Qualifying.</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Random Grip</source>
        <translation>Zufallsgrip</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Random range of grip.</source>
        <translation>Zufällige Schwankungsbreite des Grips.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Power +</source>
        <translation>Leistung +</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Increase power to all teams.</source>
        <translation>Leistung aller Teams erhöhen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power -</source>
        <translation>Leistung -</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Decrease power to all teams.</source>
        <translation>Leistung aller Teams senken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failure +</source>
        <translation>Defekte +</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Increase failure probability to all teams.</source>
        <translation>Defektrisiko aller Teams erhöhen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failure -</source>
        <translation>Defekte -</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Decrease failure probability to all teams.</source>
        <translation>Defektrisiko aller Teams senken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Grip +</source>
        <translation>Grip +</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Increase grip to all drivers.</source>
        <translation>Grip aller Fahrer erhöhen.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Grip -</source>
        <translation>Grip -</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Decrease grip to all drivers.</source>
        <translation>Grip aller Fahrer senken.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Rnd Grip +</source>
        <translation>Zufallsgrip +</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Increase random grip to all drivers.</source>
        <translation>Zufallsgrip aller Fahrer erhöhen.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Rnd Grip -</source>
        <translation>Zufallsgrip -</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>Decrease random grip to all drivers.</source>
        <translation>Zufallsgrip aller Fahrer senken.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Step of power and failure</source>
        <translation>Schrittweite für Leistung und Defektrisiko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step of 1st driver grip</source>
        <translation>Schrittweite für den Grip des 1. Fahrers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step of 2nd driver grip</source>
        <translation>Schrittweite für den Grip des 2. Fahrers</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Original VYR values.</source>
        <translation>VYR-Originalwerte.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Team %1 power in practices and race</source>
        <translation>Team %1, Leistung in Training und Rennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 power in qualifying</source>
        <translation>Team %1, Leistung im Qualifying</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1 car failure</source>
        <translation>Team %1, Defektrisiko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 1st driver grip</source>
        <translation>Team %1, Grip des 1. Fahrers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 1st driver grip in qualifying</source>
        <translation>Team %1, Grip des 1. Fahrers im Qualifying</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 1st driver random grip</source>
        <translation>Team %1, Zufallsgrip des 1. Fahrers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 2nd driver grip</source>
        <translation>Team %1, Grip des 2. Fahrers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 2nd driver grip in qualifying</source>
        <translation>Team %1, Grip des 2. Fahrers im Qualifying</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team %1, 2nd driver random grip</source>
        <translation>Team %1, Zufallsgrip des 2. Fahrers</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Teams and drivers performance</source>
        <translation>Leistung von Teams und Fahrern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Driver</source>
        <translation>1. Fahrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2nd Driver</source>
        <translation>2. Fahrer</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>For all drivers</source>
        <translation>Für alle Fahrer</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Increase and decrease value.</source>
        <translation>Wert erhöhen oder senken.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Step:</source>
        <translation>&amp;Schrittweite:</translation>
    </message>
</context>
<context>
    <name>TPitLineDlg</name>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="+81"/>
        <source>[team %1]</source>
        <translation>[Team %1]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pit position %1: %2</source>
        <translation>Boxenplatz %1: %2</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Pitlane order</source>
        <translation>Boxenreihenfolge</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pit lane order</source>
        <translation>Reihenfolge in der Boxengasse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Teams from the first pit position down; Ctrl+Up and Ctrl+Down move the selected team.</source>
        <translation>Teams vom ersten Boxenplatz abwärts; Strg+Hoch und Strg+Runter verschieben das gewählte Team.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Move up.</source>
        <translation>Nach oben.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move team up</source>
        <translation>Team nach oben verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down.</source>
        <translation>Nach unten.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move team down</source>
        <translation>Team nach unten verschieben</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original VYR order.</source>
        <translation>VYR-Originalreihenfolge.</translation>
    </message>
</context>
<context>
    <name>TRaceLapsDlg</name>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="+29"/>
        <source>Number of laps for 100% races</source>
        <translation>Rundenzahl bei 100&#xa0;% Renndistanz</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Number of laps for 100% race.</source>
        <translation>Rundenzahl bei 100&#xa0;% Renndistanz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laps in %1</source>
        <translation>Runden in %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Percentage for multiplying laps.</source>
        <translation>Prozentsatz, mit dem die Runden multipliziert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percentage of laps</source>
        <translation>Prozentsatz der Runden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click for multiplying values.</source>
        <translation>Klicken Sie hier, um die Werte zu multiplizieren.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click for original VYR values.</source>
        <translation>Klicken Sie hier für die VYR-Originalwerte.</translation>
    </message>
</context>
<context>
    <name>TRestoreDlg</name>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="-44"/>
        <source>the current folder</source>
        <translation>dem aktuellen Ordner</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Restore Game Files</source>
        <translation>Spieldateien wiederherstellen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Backup</source>
        <extracomment>Column: the backup&apos;s file.</extracomment>
        <translation>Sicherung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restores</source>
        <extracomment>Column: the game&apos;s file the backup restores.</extracomment>
        <translation>Spieldatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Taken</source>
        <extracomment>Column: when the backup was taken.</extracomment>
        <translation>Angelegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <extracomment>Column: the backup&apos;s size.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Restore...</source>
        <translation>&amp;Wiederherstellen...</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Backups in %1, kept by the first export of each file:</source>
        <translation>Sicherungen in %1, angelegt beim ersten Export jeder Datei:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not a file</source>
        <extracomment>In the column &quot;Taken&quot;: the backup is something other than a file.</extracomment>
        <translation>keine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There are no backups here yet: the first export to qelstate.sav or vyr.exe keeps the game&apos;s file as it was.</source>
        <translation>Hier gibt es noch keine Sicherungen: Der erste Export nach qelstate.sav oder vyr.exe bewahrt die Datei des Spiels, wie sie war.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restoring puts the backup back as the game&apos;s file and keeps the backup. The set is not changed.</source>
        <translation>Beim Wiederherstellen wird die Sicherung wieder zur Datei des Spiels; die Sicherung bleibt erhalten. Der Satz wird nicht geändert.</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <location filename="../src/model/sharing/set_tables.h" line="+29"/>
        <source>Names and car numbers</source>
        <translation>Namen und Startnummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Team performance</source>
        <translation>Teamleistung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver performance</source>
        <translation>Fahrerleistung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Race laps</source>
        <translation>Rundenzahl</translation>
    </message>
</context>
</TS>
