<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message numerus="yes">
        <location filename="../src/model/text/messages.h" line="+51"/>
        <source>vyrjam.exe started for %n team(s) in %1</source>
        <translation>
            <numerusform>vyrjam.exe started for %n team in %1</numerusform>
            <numerusform>vyrjam.exe started for %n teams in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%1 from %2 changes %n value(s) of the set. Import it?</source>
        <translation>
            <numerusform>%1 from %2 changes %n value of the set. Import it?</numerusform>
            <numerusform>%1 from %2 changes %n values of the set. Import it?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>The file %1 is only %n byte(s) long, shorter than the game&apos;s vyr.exe (at least %2 bytes), so neither the file nor the set was changed.</source>
        <translation>
            <numerusform>The file %1 is only %n byte long, shorter than the game&apos;s vyr.exe (at least %2 bytes), so neither the file nor the set was changed.</numerusform>
            <numerusform>The file %1 is only %n bytes long, shorter than the game&apos;s vyr.exe (at least %2 bytes), so neither the file nor the set was changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+331"/>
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
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/model/sections/section.h" line="+119"/>
        <source>no NUL in its first %n byte(s)</source>
        <translation>
            <numerusform>no NUL in its first %n byte</numerusform>
            <numerusform>no NUL in its first %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>must be at most %n character(s)</source>
        <translation>
            <numerusform>must be at most %n character</numerusform>
            <numerusform>must be at most %n characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCompareWindow</name>
    <message numerus="yes">
        <location filename="../src/shell/compare_window.cpp" line="+112"/>
        <source>%n other byte(s) are the saved state&apos;s checksum, which exports and imports of qelstate.sav renew in this set without counting that as a change of the set.</source>
        <translation>
            <numerusform>%n other byte are the saved state&apos;s checksum, which exports and imports of qelstate.sav renew in this set without counting that as a change of the set.</numerusform>
            <numerusform>%n other bytes are the saved state&apos;s checksum, which exports and imports of qelstate.sav renew in this set without counting that as a change of the set.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFindGameDlg</name>
    <message numerus="yes">
        <location filename="../src/shell/find_game_dlg.cpp" line="+119"/>
        <source>Looking for VYR in the usual places... found in %n folder(s) so far.</source>
        <translation>
            <numerusform>Looking for VYR in the usual places... found in %n folder so far.</numerusform>
            <numerusform>Looking for VYR in the usual places... found in %n folders so far.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>too long to use: a set keeps at most %n character(s)</source>
        <extracomment>The second line of a folder&apos;s row in the list.</extracomment>
        <translation>
            <numerusform>too long to use: a set keeps at most %n character</numerusform>
            <numerusform>too long to use: a set keeps at most %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>The search stopped after %n second(s), with places left to look into.</source>
        <translation>
            <numerusform>The search stopped after %n second, with places left to look into.</numerusform>
            <numerusform>The search stopped after %n seconds, with places left to look into.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Looked into %n folder(s); nothing was changed.</source>
        <translation>
            <numerusform>Looked into %n folder; nothing was changed.</numerusform>
            <numerusform>Looked into %n folders; nothing was changed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message numerus="yes">
        <location filename="../src/shell/history_window.cpp" line="+23"/>
        <source>Click a step, or go to it with the arrow keys and press Enter, to take the set back to it. The last %n step(s) are kept.</source>
        <translation>
            <numerusform>Click a step, or go to it with the arrow keys and press Enter, to take the set back to it. The last %n step are kept.</numerusform>
            <numerusform>Click a step, or go to it with the arrow keys and press Enter, to take the set back to it. The last %n steps are kept.</numerusform>
        </translation>
    </message>
</context>
</TS>
