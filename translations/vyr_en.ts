<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TCompareWindow</name>
    <message numerus="yes">
        <location filename="../src/shell/compare_window.cpp" line="+115"/>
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
