<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../src/widgets/accessibility.cpp" line="225"/>
        <source>Last message: %1</source>
        <translation>Letzte Meldung: %1</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="59"/>
        <location filename="../src/shell/find_game_dlg.cpp" line="164"/>
        <location filename="../src/widgets/dialog_buttons.h" line="24"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <location filename="../src/app/editor_app.cpp" line="30"/>
        <source>Show the options and end.</source>
        <translation>Zeigt die Optionen an und beendet das Programm.</translation>
    </message>
    <message>
        <location filename="../src/app/editor_app.cpp" line="34"/>
        <source>Show the version and end.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <location filename="../src/app/editor_app.cpp" line="39"/>
        <source>Edits the settings of the racing game VYR.</source>
        <translation>Bearbeitet die Einstellungen des Rennspiels VYR.</translation>
    </message>
    <message>
        <location filename="../src/app/editor_app.cpp" line="44"/>
        <source>A .vye set file to open in place of the last one.</source>
        <translation>Eine .vye-Satzdatei, die statt der zuletzt benutzten geöffnet wird.</translation>
    </message>
    <message>
        <location filename="../src/app/editor_app.cpp" line="95"/>
        <source>give at most one FILE</source>
        <translation>höchstens eine Datei (FILE) angeben</translation>
    </message>
    <message>
        <location filename="../src/app/editor_app.cpp" line="97"/>
        <source>Try &apos;vyr-editor --help&apos;.</source>
        <translation>Siehe &apos;vyr-editor --help&apos;.</translation>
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
        <translation>%1: %2</translation>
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
        <translation>1 Minute</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="53"/>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="56"/>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="57"/>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="277"/>
        <source>%1: %2</source>
        <extracomment>A team, then what went wrong with its converter.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_runner.cpp" line="277"/>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>PaletteImage</name>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="45"/>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="46"/>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="47"/>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="48"/>
        <source>dull red</source>
        <translation>mattrot</translation>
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
        <translation>grün</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="51"/>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="52"/>
        <source>dark blue</source>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_image.cpp" line="54"/>
        <source>olive</source>
        <translation>oliv</translation>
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
        <translation>Farbe %1</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <location filename="../src/widgets/prompter.cpp" line="62"/>
        <source>Error</source>
        <translation>Fehler</translation>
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
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>RowName</name>
    <message>
        <location filename="../src/widgets/row_name.h" line="25"/>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <location filename="../src/widgets/row_name.h" line="33"/>
        <source>Driver %1</source>
        <translation>Fahrer %1</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <location filename="../src/widgets/command.cpp" line="23"/>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>SetHistory</name>
    <message>
        <location filename="../src/shell/set_history.h" line="80"/>
        <source>Names and car numbers</source>
        <translation>Namen und Startnummern</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="81"/>
        <source>Teams and drivers performance</source>
        <translation>Leistung von Teams und Fahrern</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="82"/>
        <source>Standard options</source>
        <translation>Standardoptionen</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="83"/>
        <source>Speed limit and car damage</source>
        <translation>Tempolimit und Fahrzeugschaden</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="84"/>
        <source>Race laps</source>
        <translation>Rundenzahl</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="85"/>
        <source>Pitlane order</source>
        <translation>Boxenreihenfolge</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="86"/>
        <source>Driving aids</source>
        <translation>Fahrhilfen</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="87"/>
        <source>Cockpit colours</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="88"/>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="89"/>
        <source>Import from qelstate.sav</source>
        <translation>Import aus qelstate.sav</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="90"/>
        <source>Import from vyr.exe</source>
        <translation>Import aus vyr.exe</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="91"/>
        <source>Game folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="92"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="93"/>
        <source>New</source>
        <translation>Neuer Satz</translation>
    </message>
    <message>
        <location filename="../src/shell/set_history.h" line="95"/>
        <source>Open %1</source>
        <translation>Öffnen von %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../src/shell/about_box.cpp" line="16"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../src/shell/about_box.cpp" line="35"/>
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
        <location filename="../src/shell/about_box.cpp" line="43"/>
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
        <location filename="../src/editors/aids_dlg.cpp" line="27"/>
        <source>Driving Aids</source>
        <translation>Fahrhilfen</translation>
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
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../src/editors/aids_dlg.cpp" line="75"/>
        <source>Click here for original VYR values.</source>
        <translation>Klicken Sie hier für die VYR-Originalwerte.</translation>
    </message>
</context>
<context>
    <name>TBitmapDlg</name>
    <message>
        <location filename="../src/bitmaps/bitmap_dlg.cpp" line="21"/>
        <source>Bitmap Viewer</source>
        <translation>Bitmap-Betrachter</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/bitmap_dlg.cpp" line="35"/>
        <source>No bitmap shown</source>
        <translation>Keine Bitmap angezeigt</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/bitmap_dlg.cpp" line="71"/>
        <source>Bitmap %1</source>
        <translation>Bitmap %1</translation>
    </message>
</context>
<context>
    <name>TChangesDlg</name>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="26"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="36"/>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="39"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="39"/>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location filename="../src/widgets/changes_dlg.cpp" line="39"/>
        <source>New</source>
        <translation>Neu</translation>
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
        <translation>Cockpit</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="38"/>
        <source>Mirrors</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="38"/>
        <source>mirrors</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="39"/>
        <source>Front wing</source>
        <translation>Frontflügel</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="39"/>
        <source>front wing</source>
        <translation>Frontflügel</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="59"/>
        <source>team without a name</source>
        <translation>Team ohne Namen</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="60"/>
        <source>Cockpit colour of %1, %2: %3</source>
        <translation>Cockpitfarbe von %1, %2: %3</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="78"/>
        <source>Cockpit Colors</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <location filename="../src/editors/cockpit_dlg.cpp" line="112"/>
        <source>Space or Enter picks another colour.</source>
        <translation>Leertaste oder Enter wählt eine andere Farbe.</translation>
    </message>
</context>
<context>
    <name>TCompareWindow</name>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="48"/>
        <source>checked</source>
        <translation>angekreuzt</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="49"/>
        <source>partly checked</source>
        <translation>teilweise angekreuzt</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="52"/>
        <source>not checked</source>
        <translation>nicht angekreuzt</translation>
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
        <translation>1 Feld</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="70"/>
        <source>%1 fields</source>
        <translation>%1 Felder</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="85"/>
        <source>1 other byte</source>
        <translation>1 weiteres Byte</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="85"/>
        <source>%1 other bytes</source>
        <translation>%1 weitere Bytes</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="88"/>
        <location filename="../src/shell/compare_window.cpp" line="588"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="95"/>
        <source>This set and %1 hold the same values.</source>
        <translation>In diesem Satz und in %1 stehen dieselben Werte.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="99"/>
        <source>%1 differs between this set and %2.</source>
        <extracomment>%1 is what differs: &quot;1 field&quot;, &quot;1 other byte&quot;.</extracomment>
        <translation>%1 unterscheidet sich zwischen diesem Satz und %2.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="101"/>
        <source>%1 differ between this set and %2.</source>
        <extracomment>%1 is what differs: &quot;3 fields&quot;, &quot;2 fields and 4 other bytes&quot;.</extracomment>
        <translation>%1 unterscheiden sich zwischen diesem Satz und %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/compare_window.cpp" line="115"/>
        <source>%n other byte(s) are the saved state&apos;s checksum, which exports and imports of qelstate.sav renew in this set without counting that as a change of the set.</source>
        <translation>
            <numerusform>%n weiteres Byte ist die Prüfsumme des Spielstands, die Exporte und Importe von qelstate.sav in diesem Satz erneuern, ohne das als Änderung des Satzes zu zählen.</numerusform>
            <numerusform>%n weitere Bytes sind die Prüfsumme des Spielstands, die Exporte und Importe von qelstate.sav in diesem Satz erneuern, ohne das als Änderung des Satzes zu zählen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="134"/>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="147"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="150"/>
        <source>Part of a field&apos;s name or value</source>
        <translation>Teil des Namens oder Werts eines Felds</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="154"/>
        <location filename="../src/shell/compare_window.cpp" line="158"/>
        <source>Clear filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="164"/>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="169"/>
        <source>&amp;Take into my set</source>
        <translation>In meinen Satz ü&amp;bernehmen</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="172"/>
        <source>Brings the checked fields of the other side into this set: one step that Edit › Undo takes back.</source>
        <translation>Übernimmt die angekreuzten Felder der anderen Seite in diesen Satz: ein Schritt, den Bearbeiten › Rückgängig zurücknimmt.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="178"/>
        <source>&amp;Copy as text</source>
        <translation>Als Text &amp;kopieren</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="225"/>
        <source>Compare with %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="228"/>
        <location filename="../src/shell/compare_window.cpp" line="282"/>
        <location filename="../src/shell/compare_window.cpp" line="630"/>
        <location filename="../src/shell/main_form_dialogs.cpp" line="95"/>
        <source>This set</source>
        <translation>Dieser Satz</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="234"/>
        <source>Compare with Game Files</source>
        <translation>Vergleich mit den Spieldateien</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="235"/>
        <source>the current folder</source>
        <translation>dem aktuellen Ordner</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="246"/>
        <source>There is no qelstate.sav in %1, so its fields are left out.</source>
        <translation>In %1 gibt es keine qelstate.sav; ihre Felder werden daher ausgelassen.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="249"/>
        <location filename="../src/shell/compare_window.cpp" line="260"/>
        <source>%1 Its fields are left out.</source>
        <extracomment>%1 is a message that ends with its full stop.</extracomment>
        <translation>%1 Ihre Felder werden daher ausgelassen.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="251"/>
        <source>qelstate.sav cannot be read (%1), so its fields are left out.</source>
        <translation>qelstate.sav kann nicht gelesen werden (%1); ihre Felder werden daher ausgelassen.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="258"/>
        <source>There is no vyr.exe in %1, so its fields are left out.</source>
        <translation>In %1 gibt es keine vyr.exe; ihre Felder werden daher ausgelassen.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="262"/>
        <source>vyr.exe cannot be read (%1), so its fields are left out.</source>
        <translation>vyr.exe kann nicht gelesen werden (%1); ihre Felder werden daher ausgelassen.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="268"/>
        <location filename="../src/shell/main_form_dialogs.cpp" line="96"/>
        <source>the game files</source>
        <translation>den Spieldateien</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="271"/>
        <source>The game folder %1 holds neither a readable qelstate.sav nor vyr.exe: there is nothing to compare with. Check the game folder in Configure.</source>
        <translation>In %1, dem Spielordner, gibt es weder eine lesbare qelstate.sav noch eine vyr.exe: Es gibt nichts zu vergleichen. Prüfen Sie den Spielordner in der Konfiguration.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="278"/>
        <source>The game&apos;s files already hold this set: an export would change nothing.</source>
        <translation>Die Dateien des Spiels enthalten diesen Satz bereits: Ein Export würde nichts ändern.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="280"/>
        <source>An export would change %1 in the game.</source>
        <translation>Ein Export würde im Spiel %1 ändern.</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="282"/>
        <source>In the game</source>
        <translation>Im Spiel</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="294"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="419"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="430"/>
        <source>Values: %1 → %2</source>
        <translation>Werte: %1 → %2</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="494"/>
        <source>%1 (taken with %2)</source>
        <translation>%1 (übernommen mit %2)</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="496"/>
        <source>One byte of the set file holds this field and %1, so they are taken together</source>
        <translation>Ein Byte der Satzdatei enthält dieses Feld und %1, daher werden sie zusammen übernommen</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="506"/>
        <source>Take all of %1 from %2</source>
        <translation>Alles von %1 aus %2 übernehmen</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="515"/>
        <location filename="../src/shell/compare_window.cpp" line="592"/>
        <source>Take %1 from %2</source>
        <translation>%1 aus %2 übernehmen</translation>
    </message>
    <message>
        <location filename="../src/shell/compare_window.cpp" line="609"/>
        <source>%1: %2</source>
        <extracomment>%1 is the field refused, %2 the message that says why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_game.cpp" line="108"/>
        <source>What the Game Changed</source>
        <translation>Was das Spiel geändert hat</translation>
    </message>
</context>
<context>
    <name>TConfigDlg</name>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="30"/>
        <source>Editor Configuration</source>
        <translation>Editor-Konfiguration</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="36"/>
        <source>VYR path</source>
        <translation>VYR-Pfad</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="39"/>
        <source>Write path to vyr.exe.</source>
        <translation>Geben Sie den Pfad zu vyr.exe ein.</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="43"/>
        <source>&amp;Find the Game...</source>
        <translation>Spiel &amp;suchen...</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="46"/>
        <source>Looks for vyr.exe and qelstate.sav in the usual places and lets you choose the folder; nothing is changed until OK.</source>
        <translation>Sucht vyr.exe und qelstate.sav an den üblichen Orten und lässt Sie den Ordner wählen; geändert wird erst mit OK.</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="50"/>
        <source>&amp;Play command</source>
        <translation>S&amp;tartbefehl</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="54"/>
        <source>empty: the editor starts vyr.exe itself</source>
        <translation>leer: Der Editor startet vyr.exe selbst</translation>
    </message>
    <message>
        <location filename="../src/shell/config_dlg.cpp" line="57"/>
        <source>Your own command for Game › Play, for another launcher: the program and its arguments, separated by blanks, &quot;quoted&quot; where one holds a blank; %GAME% stands for the game folder. No shell reads it.</source>
        <extracomment>%GAME% is a word of the command and stays as it is.</extracomment>
        <translation>Ihr eigener Befehl für Spiel › Spielen, etwa für einen anderen Starter: das Programm und seine Argumente, durch Leerzeichen getrennt, in &quot;Anführungszeichen&quot;, wo eines ein Leerzeichen enthält; %GAME% steht für den Spielordner. Keine Shell liest ihn.</translation>
    </message>
</context>
<context>
    <name>TFindGameDlg</name>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="36"/>
        <source>Find the Game</source>
        <translation>Spiel suchen</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="39"/>
        <location filename="../src/shell/find_game_dlg.cpp" line="118"/>
        <source>Looking for VYR in the usual places...</source>
        <translation>VYR wird an den üblichen Orten gesucht...</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="48"/>
        <source>Folders that hold VYR</source>
        <translation>Ordner mit VYR</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="55"/>
        <source>&amp;Use This Folder</source>
        <translation>Diesen Ordner &amp;verwenden</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/find_game_dlg.cpp" line="119"/>
        <source>Looking for VYR in the usual places... found in %n folder(s) so far.</source>
        <translation>
            <numerusform>VYR wird an den üblichen Orten gesucht... bisher in %n Ordner gefunden.</numerusform>
            <numerusform>VYR wird an den üblichen Orten gesucht... bisher in %n Ordnern gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/find_game_dlg.cpp" line="144"/>
        <source>too long to use: a set keeps at most %n character(s)</source>
        <extracomment>The second line of a folder&apos;s row in the list.</extracomment>
        <translation>
            <numerusform>zu lang: Ein Satz speichert höchstens %n Zeichen</numerusform>
            <numerusform>zu lang: Ein Satz speichert höchstens %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="153"/>
        <source>VYR was not found in the usual places. Type its folder as VYR path in the configuration.</source>
        <translation>VYR wurde an den üblichen Orten nicht gefunden. Geben Sie seinen Ordner in der Konfiguration als VYR-Pfad ein.</translation>
    </message>
    <message>
        <location filename="../src/shell/find_game_dlg.cpp" line="155"/>
        <source>VYR is in these folders. Choose the one the editor is to use:</source>
        <translation>VYR liegt in diesen Ordnern. Wählen Sie den, den der Editor verwenden soll:</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/find_game_dlg.cpp" line="157"/>
        <source>The search stopped after %n second(s), with places left to look into.</source>
        <translation>
            <numerusform>Die Suche wurde nach %n Sekunde beendet; nicht alle Orte wurden durchsucht.</numerusform>
            <numerusform>Die Suche wurde nach %n Sekunden beendet; nicht alle Orte wurden durchsucht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/find_game_dlg.cpp" line="162"/>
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
        <location filename="../src/shell/history_window.cpp" line="21"/>
        <location filename="../src/shell/history_window.cpp" line="31"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/shell/history_window.cpp" line="23"/>
        <source>Click a step, or go to it with the arrow keys and press Enter, to take the set back to it. The last %n step(s) are kept.</source>
        <translation>
            <numerusform>Klicken Sie auf einen Schritt oder gehen Sie mit den Pfeiltasten zu ihm und drücken Sie Enter, um den Satz auf diesen Stand zurückzusetzen. Aufbewahrt wird nur der letzte Schritt (%n).</numerusform>
            <numerusform>Klicken Sie auf einen Schritt oder gehen Sie mit den Pfeiltasten zu ihm und drücken Sie Enter, um den Satz auf diesen Stand zurückzusetzen. Die letzten %n Schritte werden aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/shell/history_window.cpp" line="86"/>
        <source>Start</source>
        <extracomment>The first row: the set before the oldest step kept.</extracomment>
        <translation>Anfang</translation>
    </message>
    <message>
        <location filename="../src/shell/history_window.cpp" line="90"/>
        <source>%1 (last saved)</source>
        <translation>%1 (gespeichert)</translation>
    </message>
</context>
<context>
    <name>TJamProgressDlg</name>
    <message>
        <location filename="../src/bitmaps/jam_progress_dlg.cpp" line="13"/>
        <source>Converting Progress</source>
        <translation>Fortschritt der Konvertierung</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_progress_dlg.cpp" line="23"/>
        <source>Bitmaps converted</source>
        <translation>Konvertierte Bitmaps</translation>
    </message>
</context>
<context>
    <name>TJamRunningDlg</name>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="16"/>
        <source>Converting Bitmaps</source>
        <translation>Bitmaps werden konvertiert</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="19"/>
        <source>vyrjam.exe is converting the bitmaps of these teams:</source>
        <translation>vyrjam.exe konvertiert die Bitmaps dieser Teams:</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="25"/>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="25"/>
        <source>Running for</source>
        <translation>Läuft seit</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="31"/>
        <source>Teams still converting</source>
        <translation>Teams, die noch konvertiert werden</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="39"/>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="41"/>
        <source>Ends the converters of this run; the others are not touched.</source>
        <translation>Beendet die Konverter dieses Laufs; andere bleiben unberührt.</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jam_running_dlg.cpp" line="94"/>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
</context>
<context>
    <name>TJamsDlg</name>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="32"/>
        <source>Team Bitmaps</source>
        <translation>Team-Bitmaps</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="58"/>
        <source>Write here bitmap file name with full path to it.</source>
        <translation>Geben Sie hier den Namen der Bitmap-Datei mit vollständigem Pfad ein.</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="65"/>
        <source>Click here to select bitmap file.</source>
        <translation>Klicken Sie hier, um eine Bitmap-Datei zu wählen.</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="73"/>
        <source>Click here to see bitmap.</source>
        <translation>Klicken Sie hier, um die Bitmap anzuzeigen.</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="124"/>
        <source>team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="125"/>
        <source>Bitmap file of %1</source>
        <translation>Bitmap-Datei von %1</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="126"/>
        <source>Choose bitmap file of %1</source>
        <translation>Bitmap-Datei von %1 wählen</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="127"/>
        <source>Show bitmap of %1</source>
        <translation>Bitmap von %1 anzeigen</translation>
    </message>
    <message>
        <location filename="../src/bitmaps/jams_dlg.cpp" line="147"/>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="44"/>
        <source>Names and Car Numbers</source>
        <translation>Namen und Startnummern</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="45"/>
        <source>Teams and Drivers Performance</source>
        <translation>Leistung von Teams und Fahrern</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="46"/>
        <source>Standard VYR Options</source>
        <translation>VYR-Standardoptionen</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="47"/>
        <source>Speed Limit and Car Damage</source>
        <translation>Tempolimit und Fahrzeugschaden</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="48"/>
        <source>Number of laps in 100% races</source>
        <translation>Runden bei 100&#xa0;% Renndistanz</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="49"/>
        <source>Pitlane Teams Order</source>
        <translation>Boxenreihenfolge der Teams</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="50"/>
        <source>Driving Aids</source>
        <translation>Fahrhilfen</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="51"/>
        <source>Cockpit Colors</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <location filename="../src/shell/editor_rows.cpp" line="52"/>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="200"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="213"/>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="224"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="225"/>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="226"/>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="227"/>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="228"/>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="229"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="244"/>
        <source>Play (F5): export both files and start the game</source>
        <translation>Spielen (F5): beide Dateien exportieren und das Spiel starten</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="255"/>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="267"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="270"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="295"/>
        <source>Run vyrjam.exe</source>
        <translation>vyrjam.exe ausführen</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="296"/>
        <source>Import from qelstate.sav</source>
        <translation>Aus qelstate.sav importieren</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="297"/>
        <source>Export to qelstate.sav</source>
        <translation>In qelstate.sav exportieren</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="298"/>
        <source>Import from vyr.exe</source>
        <translation>Aus vyr.exe importieren</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="299"/>
        <source>Export to vyr.exe</source>
        <translation>In vyr.exe exportieren</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="358"/>
        <source>Changes the game&apos;s files: Edit › Undo cannot take it back.</source>
        <translation>Ändert die Dateien des Spiels: Bearbeiten › Rückgängig kann das nicht zurücknehmen.</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="421"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form.cpp" line="421"/>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="19"/>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="20"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="29"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="30"/>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="31"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="35"/>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="36"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="41"/>
        <source>Con&amp;figure...</source>
        <translation>&amp;Konfigurieren...</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="43"/>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="46"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="47"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="52"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="56"/>
        <source>&amp;Undo</source>
        <extracomment>Followed by a blank and the step&apos;s name: &quot;Undo Race laps&quot;.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="62"/>
        <source>&amp;Redo</source>
        <extracomment>Followed by a blank and the step&apos;s name: &quot;Redo Race laps&quot;.</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="70"/>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="74"/>
        <source>&amp;Check Set...</source>
        <translation>Satz auf &amp;Fehler prüfen...</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="83"/>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="90"/>
        <source>Import from &amp;qelstate.sav</source>
        <translation>Aus &amp;qelstate.sav importieren</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="91"/>
        <source>Import from &amp;vyr.exe</source>
        <translation>Aus v&amp;yr.exe importieren</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="92"/>
        <source>&amp;Export to qelstate.sav (cannot be undone)</source>
        <translation>In qelstate.sav e&amp;xportieren (nicht rückgängig zu machen)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="93"/>
        <source>Export to vyr.e&amp;xe (cannot be undone)</source>
        <translation>In vyr.exe &amp;exportieren (nicht rückgängig zu machen)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="94"/>
        <source>&amp;Run vyrjam.exe (cannot be undone)</source>
        <translation>vyrjam.exe &amp;ausführen (nicht rückgängig zu machen)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="95"/>
        <source>&amp;Play: export both and start the game (cannot be undone)</source>
        <translation>Spielen: beide exportieren und das Spiel s&amp;tarten (nicht rückgängig zu machen)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="96"/>
        <source>Import What the Game &amp;Changed...</source>
        <translation>Vom Spiel &amp;Geändertes importieren...</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="121"/>
        <source>&amp;Compare with set file...</source>
        <translation>&amp;Mit Satzdatei vergleichen...</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="122"/>
        <source>Compare with &amp;game files...</source>
        <translation>Mit &amp;Spieldateien vergleichen...</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="123"/>
        <source>Res&amp;tore game files...</source>
        <translation>Spieldateien aus Si&amp;cherung wiederherstellen...</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="145"/>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_menus.cpp" line="153"/>
        <source>&amp;Clear list</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_parts.h" line="23"/>
        <source>Zazir save (*.vye)</source>
        <translation>Zazir-Speicherdatei (*.vye)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="27"/>
        <source>CSV or text table (*.csv *.txt *.tsv)</source>
        <translation>CSV- oder Texttabelle (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="28"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="35"/>
        <source>CSV, cells separated by commas (*.csv)</source>
        <translation>CSV, Trennzeichen Komma (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="36"/>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation>CSV, Trennzeichen Semikolon (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="37"/>
        <source>CSV, cells separated by tabs (*.csv)</source>
        <translation>CSV, Trennzeichen Tabulator (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="42"/>
        <source>CSV, cells separated by %1s (*.csv)</source>
        <extracomment>%1 is the separator&apos;s English name, as vyr-set takes it (&quot;comma&quot;).</extracomment>
        <translation>CSV, Trennzeichen %1 (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="86"/>
        <source>&amp;Export Table</source>
        <translation>Tabelle e&amp;xportieren</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="88"/>
        <source>&amp;Import Table</source>
        <translation>Tabelle &amp;importieren</translation>
    </message>
    <message>
        <location filename="../src/shell/main_form_tables.cpp" line="164"/>
        <source>Import %1 from %2</source>
        <translation>Import von %1 aus %2</translation>
    </message>
</context>
<context>
    <name>TNamesDlg</name>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="104"/>
        <source>1st driver number</source>
        <translation>Startnummer des 1. Fahrers</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="105"/>
        <source>2nd driver number</source>
        <translation>Startnummer des 2. Fahrers</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="106"/>
        <source>1st driver name</source>
        <translation>Name des 1. Fahrers</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="107"/>
        <source>2nd driver name</source>
        <translation>Name des 2. Fahrers</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="108"/>
        <source>1st driver</source>
        <translation>1. Fahrer</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="109"/>
        <source>2nd driver</source>
        <translation>2. Fahrer</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="150"/>
        <source>Team and driver names</source>
        <translation>Team- und Fahrernamen</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="156"/>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="157"/>
        <source>Drivers</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="196"/>
        <source>Team name</source>
        <translation>Teamname</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="196"/>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="203"/>
        <location filename="../src/editors/names_dlg.cpp" line="274"/>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="210"/>
        <source>Team %1 name</source>
        <translation>Name von Team %1</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="211"/>
        <source>Team %1 engine name</source>
        <translation>Motorname von Team %1</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="231"/>
        <location filename="../src/editors/names_dlg.cpp" line="234"/>
        <location filename="../src/editors/names_dlg.cpp" line="296"/>
        <source>Select driver</source>
        <translation>Fahrer auswählen</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="232"/>
        <source>Team %1, %2 selected</source>
        <translation>Team %1, %2 ausgewählt</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="242"/>
        <location filename="../src/editors/names_dlg.cpp" line="249"/>
        <source>Team %1, %2</source>
        <translation>Team %1, %2</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="291"/>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location filename="../src/editors/names_dlg.cpp" line="291"/>
        <source>Number</source>
        <translation>Nummer</translation>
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
        <translation>Zusätzliche Optionen</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="65"/>
        <source>Speed limit</source>
        <translation>Tempolimit</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="67"/>
        <source>Speed limit in mph</source>
        <translation>Tempolimit in mph</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="74"/>
        <source>No speed limit</source>
        <translation>Kein Tempolimit</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="84"/>
        <source>Car damage</source>
        <translation>Fahrzeugschaden</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="87"/>
        <source>Hiting wall</source>
        <translation>Aufprall auf Mauer</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="87"/>
        <source>Hiting car</source>
        <translation>Aufprall auf Wagen</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="99"/>
        <location filename="../src/editors/options2_dlg.cpp" line="101"/>
        <source>%1 scale</source>
        <translation>Schieberegler %1</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="103"/>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="105"/>
        <source>Save records when racing less than 100% race length</source>
        <translation>Rekorde auch bei weniger als 100&#xa0;% Renndistanz speichern</translation>
    </message>
    <message>
        <location filename="../src/editors/options2_dlg.cpp" line="114"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <location filename="../src/editors/options_dlg.cpp" line="146"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location filename="../src/editors/options_dlg.cpp" line="332"/>
        <source>%1 scale</source>
        <translation>Schieberegler %1</translation>
    </message>
    <message>
        <location filename="../src/editors/options_dlg.cpp" line="339"/>
        <source>%1 in %2</source>
        <extracomment>An edit&apos;s name for a screen reader: what it holds, in its unit (&quot;Race length in %&quot;).</extracomment>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>TPaletteDlg</name>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="54"/>
        <source>Colour choice %1: %2, picked</source>
        <translation>Farbauswahl %1: %2, gewählt</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="55"/>
        <source>Colour choice %1: %2</source>
        <translation>Farbauswahl %1: %2</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="71"/>
        <source>Cockpit colors</source>
        <translation>Cockpitfarben</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="75"/>
        <source>Cockpit colour picker</source>
        <translation>Cockpit-Farbwähler</translation>
    </message>
    <message>
        <location filename="../src/editors/palette_dlg.cpp" line="87"/>
        <source>Space marks this colour, Enter picks it and closes.</source>
        <translation>Leertaste markiert diese Farbe, Enter wählt sie und schließt.</translation>
    </message>
</context>
<context>
    <name>TPerformDlg</name>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="49"/>
        <source>Power in
Practices &amp; Race</source>
        <translation>Leistung in
Training &amp; Rennen</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="49"/>
        <source>Team power in practices and races.</source>
        <translation>Teamleistung in Training und Rennen.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="50"/>
        <source>Power in
Qualifying</source>
        <translation>Leistung im
Qualifying</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="50"/>
        <source>Team power in qualifying.</source>
        <translation>Teamleistung im Qualifying.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="51"/>
        <source>Car Failure</source>
        <translation>Defektrisiko</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="51"/>
        <source>Car failure probability.</source>
        <translation>Wahrscheinlichkeit eines Defekts.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="52"/>
        <location filename="../src/editors/perform_dlg.cpp" line="55"/>
        <source>Grip in
Practices &amp; Race</source>
        <translation>Grip in
Training &amp; Rennen</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="52"/>
        <location filename="../src/editors/perform_dlg.cpp" line="55"/>
        <source>Driver grip in practices and race.</source>
        <translation>Grip des Fahrers in Training und Rennen.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="53"/>
        <location filename="../src/editors/perform_dlg.cpp" line="56"/>
        <source>Grip in
Qualifying</source>
        <translation>Grip im
Qualifying</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="53"/>
        <location filename="../src/editors/perform_dlg.cpp" line="56"/>
        <source>Driver grip in qualifying.</source>
        <translation>Grip des Fahrers im Qualifying.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="54"/>
        <location filename="../src/editors/perform_dlg.cpp" line="57"/>
        <source>Random Grip</source>
        <translation>Zufallsgrip</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="54"/>
        <location filename="../src/editors/perform_dlg.cpp" line="57"/>
        <source>Random range of grip.</source>
        <translation>Zufällige Schwankungsbreite des Grips.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="84"/>
        <source>Power +</source>
        <translation>Leistung +</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="84"/>
        <source>Increase power to all teams.</source>
        <translation>Leistung aller Teams erhöhen.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="85"/>
        <source>Power -</source>
        <translation>Leistung -</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="85"/>
        <source>Decrease power to all teams.</source>
        <translation>Leistung aller Teams senken.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="86"/>
        <source>Failure +</source>
        <translation>Defekte +</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="86"/>
        <source>Increase failure probability to all teams.</source>
        <translation>Defektrisiko aller Teams erhöhen.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="87"/>
        <source>Failure -</source>
        <translation>Defekte -</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="87"/>
        <source>Decrease failure probability to all teams.</source>
        <translation>Defektrisiko aller Teams senken.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="88"/>
        <location filename="../src/editors/perform_dlg.cpp" line="92"/>
        <source>Grip +</source>
        <translation>Grip +</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="88"/>
        <location filename="../src/editors/perform_dlg.cpp" line="92"/>
        <source>Increase grip to all drivers.</source>
        <translation>Grip aller Fahrer erhöhen.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="89"/>
        <location filename="../src/editors/perform_dlg.cpp" line="93"/>
        <source>Grip -</source>
        <translation>Grip -</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="89"/>
        <location filename="../src/editors/perform_dlg.cpp" line="93"/>
        <source>Decrease grip to all drivers.</source>
        <translation>Grip aller Fahrer senken.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="90"/>
        <location filename="../src/editors/perform_dlg.cpp" line="94"/>
        <source>Rnd Grip +</source>
        <translation>Zufallsgrip +</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="90"/>
        <location filename="../src/editors/perform_dlg.cpp" line="94"/>
        <source>Increase random grip to all drivers.</source>
        <translation>Zufallsgrip aller Fahrer erhöhen.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="91"/>
        <location filename="../src/editors/perform_dlg.cpp" line="95"/>
        <source>Rnd Grip -</source>
        <translation>Zufallsgrip -</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="91"/>
        <location filename="../src/editors/perform_dlg.cpp" line="95"/>
        <source>Decrease random grip to all drivers.</source>
        <translation>Zufallsgrip aller Fahrer senken.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="108"/>
        <source>Step of power and failure</source>
        <translation>Schrittweite für Leistung und Defektrisiko</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="109"/>
        <source>Step of 1st driver grip</source>
        <translation>Schrittweite für den Grip des 1. Fahrers</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="110"/>
        <source>Step of 2nd driver grip</source>
        <translation>Schrittweite für den Grip des 2. Fahrers</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="115"/>
        <location filename="../src/editors/perform_dlg.cpp" line="117"/>
        <location filename="../src/editors/perform_dlg.cpp" line="119"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="116"/>
        <location filename="../src/editors/perform_dlg.cpp" line="118"/>
        <location filename="../src/editors/perform_dlg.cpp" line="120"/>
        <source>Original VYR values.</source>
        <translation>VYR-Originalwerte.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="147"/>
        <source>Team %1 power in practices and race</source>
        <translation>Team %1, Leistung in Training und Rennen</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="148"/>
        <source>Team %1 power in qualifying</source>
        <translation>Team %1, Leistung im Qualifying</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="149"/>
        <source>Team %1 car failure</source>
        <translation>Team %1, Defektrisiko</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="150"/>
        <source>Team %1, 1st driver grip</source>
        <translation>Team %1, Grip des 1. Fahrers</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="151"/>
        <source>Team %1, 1st driver grip in qualifying</source>
        <translation>Team %1, Grip des 1. Fahrers im Qualifying</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="152"/>
        <source>Team %1, 1st driver random grip</source>
        <translation>Team %1, Zufallsgrip des 1. Fahrers</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="153"/>
        <source>Team %1, 2nd driver grip</source>
        <translation>Team %1, Grip des 2. Fahrers</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="154"/>
        <source>Team %1, 2nd driver grip in qualifying</source>
        <translation>Team %1, Grip des 2. Fahrers im Qualifying</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="155"/>
        <source>Team %1, 2nd driver random grip</source>
        <translation>Team %1, Zufallsgrip des 2. Fahrers</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="163"/>
        <source>Teams and drivers performance</source>
        <translation>Leistung von Teams und Fahrern</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="167"/>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="168"/>
        <source>1st Driver</source>
        <translation>1. Fahrer</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="169"/>
        <source>2nd Driver</source>
        <translation>2. Fahrer</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="366"/>
        <source>For all drivers</source>
        <translation>Für alle Fahrer</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="398"/>
        <source>Increase and decrease value.</source>
        <translation>Wert erhöhen oder senken.</translation>
    </message>
    <message>
        <location filename="../src/editors/perform_dlg.cpp" line="402"/>
        <source>&amp;Step:</source>
        <translation>&amp;Schrittweite:</translation>
    </message>
</context>
<context>
    <name>TPitLineDlg</name>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="81"/>
        <source>[team %1]</source>
        <translation>[Team %1]</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="87"/>
        <source>Pit position %1: %2</source>
        <translation>Boxenplatz %1: %2</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="217"/>
        <source>Pitlane order</source>
        <translation>Boxenreihenfolge</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="224"/>
        <source>Pit lane order</source>
        <translation>Reihenfolge in der Boxengasse</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="226"/>
        <source>Teams from the first pit position down; Ctrl+Up and Ctrl+Down move the selected team.</source>
        <translation>Teams vom ersten Boxenplatz abwärts; Strg+Hoch und Strg+Runter verschieben das gewählte Team.</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="252"/>
        <source>Move up.</source>
        <translation>Nach oben.</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="252"/>
        <source>Move team up</source>
        <translation>Team nach oben verschieben</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="253"/>
        <source>Move down.</source>
        <translation>Nach unten.</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="253"/>
        <source>Move team down</source>
        <translation>Team nach unten verschieben</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="270"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../src/editors/pit_line_dlg.cpp" line="271"/>
        <source>Original VYR order.</source>
        <translation>VYR-Originalreihenfolge.</translation>
    </message>
</context>
<context>
    <name>TRaceLapsDlg</name>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="29"/>
        <source>Number of laps for 100% races</source>
        <translation>Rundenzahl bei 100&#xa0;% Renndistanz</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="46"/>
        <source>Number of laps for 100% race.</source>
        <translation>Rundenzahl bei 100&#xa0;% Renndistanz.</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="49"/>
        <source>Laps in %1</source>
        <translation>Runden in %1</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="73"/>
        <source>Percentage for multiplying laps.</source>
        <translation>Prozentsatz, mit dem die Runden multipliziert werden.</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="74"/>
        <source>Percentage of laps</source>
        <translation>Prozentsatz der Runden</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="79"/>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="81"/>
        <source>Click for multiplying values.</source>
        <translation>Klicken Sie hier, um die Werte zu multiplizieren.</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="90"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../src/editors/race_laps_dlg.cpp" line="92"/>
        <source>Click for original VYR values.</source>
        <translation>Klicken Sie hier für die VYR-Originalwerte.</translation>
    </message>
</context>
<context>
    <name>TRestoreDlg</name>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="28"/>
        <source>the current folder</source>
        <translation>dem aktuellen Ordner</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="37"/>
        <source>Restore Game Files</source>
        <translation>Spieldateien wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="47"/>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="52"/>
        <source>Backup</source>
        <extracomment>Column: the backup&apos;s file.</extracomment>
        <translation>Sicherung</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="54"/>
        <source>Restores</source>
        <extracomment>Column: the game&apos;s file the backup restores.</extracomment>
        <translation>Spieldatei</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="56"/>
        <source>Taken</source>
        <extracomment>Column: when the backup was taken.</extracomment>
        <translation>Angelegt</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="58"/>
        <source>Size</source>
        <extracomment>Column: the backup&apos;s size.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="68"/>
        <source>&amp;Restore...</source>
        <translation>&amp;Wiederherstellen...</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="118"/>
        <source>Backups in %1, kept by the first export of each file:</source>
        <translation>Sicherungen in %1, angelegt beim ersten Export jeder Datei:</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="130"/>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="134"/>
        <source>not a file</source>
        <extracomment>In the column &quot;Taken&quot;: the backup is something other than a file.</extracomment>
        <translation>keine Datei</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="136"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="141"/>
        <source>There are no backups here yet: the first export to qelstate.sav or vyr.exe keeps the game&apos;s file as it was.</source>
        <translation>Hier gibt es noch keine Sicherungen: Der erste Export nach qelstate.sav oder vyr.exe bewahrt die Datei des Spiels, wie sie war.</translation>
    </message>
    <message>
        <location filename="../src/shell/restore_dlg.cpp" line="143"/>
        <source>Restoring puts the backup back as the game&apos;s file and keeps the backup. The set is not changed.</source>
        <translation>Beim Wiederherstellen wird die Sicherung wieder zur Datei des Spiels; die Sicherung bleibt erhalten. Der Satz wird nicht geändert.</translation>
    </message>
</context>
</TS>
