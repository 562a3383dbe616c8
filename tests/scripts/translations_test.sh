#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# translations_test.sh SCRIPTS: scripts/check-translations over small
# translation files, one fault each, and scripts/update-translations over a
# small source tree (lupdate with the core's markers, the English plural
# forms filled by their rule).
source "$(dirname "${BASH_SOURCE[0]}")/script_test.sh"
scripts=$1

# A folder with translations/languages (German in STATE), a vyr_en.ts of one
# plural entry and a vyr_de.ts whose messages are MESSAGES, in context Dlg.
make_folder() {  # folder state de-messages [en-messages]
  local dir=$1 state=$2 de=$3
  local en=${4-'<message numerus="yes"><source>%n team(s)</source><translation><numerusform>%n team</numerusform><numerusform>%n teams</numerusform></translation></message>'}
  mkdir -p "$dir"
  echo "de Deutsch $state" >"$dir/languages"
  printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en"><context><name>Dlg</name>%s</context></TS>\n' "$en" >"$dir/vyr_en.ts"
  printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de"><context><name>Dlg</name>%s</context></TS>\n' "$de" >"$dir/vyr_de.ts"
}
msg() { echo "<message><source>$1</source><translation${3:+ type=\"$3\"}>$2</translation></message>"; }
plural() { echo "<message numerus=\"yes\"><source>$1</source><translation${4:+ type=\"$4\"}><numerusform>$2</numerusform>$3</translation></message>"; }
form() { echo "<numerusform>$1</numerusform>"; }

# name | state | German messages | English messages (empty: the sound one) | the problem's words (empty: passes)
good=$(msg '&amp;Open %1' '&amp;Öffnen %1')$(msg '&amp;Save' '&amp;Speichern')$(plural '%n team(s) in %1' '%n Team in %1' "$(form '%n Teams in %1')")
cases=(
  "sound|complete|$good||"
  "unfinished in a partial language|partial|$good$(msg 'Close' '' unfinished)||"
  "unfinished in a complete language|complete|$good$(msg 'Close' '' unfinished)||\"Close\": unfinished, in a language marked complete"
  "obsolete|partial|$good$(msg 'Gone' 'Weg' obsolete)||\"Gone\": obsolete"
  "vanished|partial|$good$(msg 'Gone' 'Weg' vanished)||\"Gone\": obsolete"
  "argument lost|partial|$(msg 'Open %1 in %2' 'Öffne %1')||has the arguments ['1'], the source ['1', '2']"
  "argument renumbered|partial|$(msg 'Open %1' 'Öffne %2')||has the arguments ['2'], the source ['1']"
  "argument in an unfinished text|partial|$(msg 'Open %1' 'Öffne' unfinished)||has the arguments none"
  "argument in one plural form|partial|$(plural '%n team(s) in %1' '%n Team in %1' "$(form '%n Teams')")||\"%n Teams\" has the arguments none"
  "plural form missing|partial|$(plural '%n team(s)' '%n Team' '')||needs all 2 forms"
  "plural form empty|partial|$(plural '%n team(s)' '%n Team' "$(form '')")||needs all 2 forms"
  "mnemonic twice|partial|$(msg '&amp;Open' '&amp;Öffnen')$(msg '&amp;Save' '&amp;Ökonomie')||has the mnemonic &ö, as \"&Öffnen\" has in the same window"
  "mnemonic twice, other case|partial|$(msg '&amp;Open' '&amp;Aus')$(msg '&amp;Save' 'W&amp;ahl')||has the mnemonic &a"
  "mnemonic shared in English too|complete|$(msg '&amp;Export Table' '&amp;Tabelle exportieren')$(msg '&amp;Edit' '&amp;Tabelle')||"
  "literal ampersands are no mnemonic|complete|$(msg 'Tom and &amp;Jerry' 'Tom &amp;&amp; &amp;Jerry')$(msg '&amp;Salt' 'Salz &amp;&amp; Pfeffer')||"
  "English form off the rule|partial|$good|$(plural '%n team(s)' '%n team' "$(form '%n teamz')")|the English forms must be ['%n team', '%n teams']"
  "English form unfinished|partial|$good|$(plural '%n team(s)' '' "$(form '')" unfinished)|the English forms must be"
  "English holds a plain text|partial|$good|$(msg 'Open' 'Opened')|vyr_en holds plural forms only"
)
i=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name state de en want <<<"$entry"
  dir=$scratch/case$((i++))
  if [ -n "$en" ]; then make_folder "$dir" "$state" "$de" "$en"; else make_folder "$dir" "$state" "$de"; fi
  status=0
  out=$("$scripts/check-translations" "$dir" 2>&1) || status=$?
  if [ -z "$want" ]; then
    [ "$status" = 0 ] || fail "$name: refused: $out"
  else
    [ "$status" = 1 ] || fail "$name: passed (status $status): $out"
    grep -qF -- "$want" <<<"$out" || fail "$name: no line saying '$want': $out"
    # One fault, one line.
    [ "$(grep -c '^.*vyr_..\.ts: ' <<<"$out")" = 1 ] || fail "$name: not one line: $out"
  fi
done

# A language listed without its file, and one with a broken file.
make_folder "$scratch/missing" partial "$good"
rm "$scratch/missing/vyr_de.ts"
out=$("$scripts/check-translations" "$scratch/missing" 2>&1) && fail "a missing file passed"
grep -qF "vyr_de.ts: missing" <<<"$out" || fail "missing: $out"
make_folder "$scratch/broken" partial "<message><source>x</source>"
out=$("$scripts/check-translations" "$scratch/broken" 2>&1) && fail "a broken file passed"
grep -qF "vyr_de.ts: cannot be read" <<<"$out" || fail "broken: $out"

# make translations over a small tree: tr() and the core's markers reach the
# German file, the English file gets its plural forms by the rule, and a
# German text written before is kept.
root=$scratch/tree
mkdir -p "$root/src/widgets" "$root/src/model" "$root/translations"
echo "de Deutsch partial" >"$root/translations/languages"
cat >"$root/src/widgets/dlg.cpp" <<'CPP'
class TDlg : public QDialog {
    Q_OBJECT
    void Build();
};

void TDlg::Build()
{
    label->setText(tr("&Open %1", nullptr));
    status->setText(tr("vyrjam.exe started for %n team(s) in %1", nullptr, teams));
    //: A note for translators comes between the text and its translation.
    hint->setText(tr("at most %n character(s)", "a name", limit));
}
CPP
cat >"$root/src/model/core_messages.h" <<'CPP'
inline constexpr Message Laps{VYR_TR_NOOP("vyr::msg", "All values must be between 3-127")};
inline constexpr Message Teams{VYR_TR_N_NOOP("vyr::msg", "%n lap(s) in %1")};
inline constexpr const char* Levels[] = {VYR_TR_WORD("Labels", "Rookie"), VYR_TR_WORD("Labels", "Ace")};
CPP
"$scripts/update-translations" "$root" || fail "update-translations failed"
de=$root/translations/vyr_de.ts en=$root/translations/vyr_en.ts
for text in '&amp;Open %1' 'vyrjam.exe started for %n team(s) in %1' 'All values must be between 3-127' '%n lap(s) in %1' \
  Rookie Ace; do
  grep -qF "<source>$text</source>" "$de" || fail "vyr_de.ts lacks $text: $(cat "$de")"
done
grep -qF '<name>vyr::msg</name>' "$de" || fail "the core's context is not vyr::msg: $(cat "$de")"
grep -qF '<name>Labels</name>' "$de" || fail "the table's words have no context Labels: $(cat "$de")"
grep -qF '&amp;Open' "$en" && fail "vyr_en.ts holds a text without a plural: $(cat "$en")"
for form in '%n team in %1' '%n teams in %1' '%n lap in %1' '%n laps in %1' 'at most %n character' 'at most %n characters'; do
  grep -qF "<numerusform>vyrjam.exe started for $form</numerusform>" "$en" ||
    grep -qF "<numerusform>$form</numerusform>" "$en" || fail "vyr_en.ts lacks the form $form: $(cat "$en")"
done
"$scripts/check-translations" "$root/translations" >/dev/null || fail "a fresh tree does not pass as partial"
sed -i 's/partial/complete/' "$root/translations/languages"
"$scripts/check-translations" "$root/translations" >/dev/null && fail "an untranslated tree passes as complete"
sed -i 's/complete/partial/' "$root/translations/languages"
# A translation written in between is kept by the next run.
python3 - "$de" <<'PY'
import sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
text = text.replace('<source>&amp;Open %1</source>\n        <translation type="unfinished"></translation>',
                    '<source>&amp;Open %1</source>\n        <translation>&amp;Öffnen %1</translation>')
open(path, "w", encoding="utf-8").write(text)
PY
grep -qF '&amp;Öffnen %1' "$de" || fail "the fixture's translation was not written: $(cat "$de")"
"$scripts/update-translations" "$root" || fail "update-translations failed the second time"
grep -qF '<translation>&amp;Öffnen %1</translation>' "$de" || fail "the German text was lost: $(cat "$de")"
# A text gone from the source stays obsolete until DROP_OBSOLETE=1.
sed -i 's/&Open %1/\&Load %1/' "$root/src/widgets/dlg.cpp"
"$scripts/update-translations" "$root" || fail "update-translations failed the third time"
grep -qF '<translation type="vanished">&amp;Öffnen %1</translation>' "$de" || fail "the old text is not kept obsolete: $(cat "$de")"
grep -qF '<source>&amp;Load %1</source>' "$de" || fail "the new text is missing: $(cat "$de")"
"$scripts/check-translations" "$root/translations" >/dev/null && fail "an obsolete entry passes"
DROP_OBSOLETE=1 "$scripts/update-translations" "$root" || fail "update-translations failed with DROP_OBSOLETE"
grep -qF '&amp;Öffnen %1' "$de" && fail "DROP_OBSOLETE kept the obsolete entry: $(cat "$de")"
"$scripts/check-translations" "$root/translations" >/dev/null || fail "still refused after DROP_OBSOLETE"
echo "translations: ${#cases[@]} cases and make translations passed"
