#!/bin/sh
# MotDePasseService writes the scrambled password, the address and the port
# into a parameter file readable by its owner only, never in clear; it
# refuses a password the field would cut, and to run without a password or
# a file.
set -eu
outil="$1"
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
fichier="$dossier/ServeurPublicationWeb.xcfg"

printf 'Secret-42\n' | "$outil" --fichier "$fichier" --adresse 127.0.0.1 --port 49200 | grep -qx OK
test "$(stat -c %a "$fichier")" = 600
grep -q '<PARAMETRESSERVICENT' "$fichier"
grep -q '127.0.0.1' "$fichier"
grep -q '49200' "$fichier"
grep -Eq '<MOTDEPASSE>[0-9A-F]{56}</MOTDEPASSE>' "$fichier"
if grep -qi 'secret' "$fichier"; then echo "mot de passe en clair" >&2; exit 1; fi

# The program's folder from the environment.
printf 'Autre\n' | MK_DOSSIER_PROGRAMME="$dossier" "$outil" | grep -qx OK

# The reserved account's password field keeps 12 characters (UTF-16 units,
# once upper-cased): one that fits is written, a longer one is refused with
# the reason and leaves the file as it was, never cut.
avant=$(cat "$fichier")
while IFS='|' read -r cas mot attendu; do
  [ -n "$cas" ] || continue
  sortie=$(printf '%s\n' "$mot" | "$outil" --fichier "$fichier" 2>&1) && statut=0 || statut=$?
  case "$attendu" in
    OK) [ "$statut" -eq 0 ] && [ "$sortie" = OK ] || { echo "$cas : $statut $sortie" >&2; exit 1; }
        avant=$(cat "$fichier") ;;
    *) [ "$statut" -eq 1 ] || { echo "$cas : statut $statut ($sortie)" >&2; exit 1; }
       [ "$sortie" = "ERREUR Le mot de passe ne peut pas être enregistré : 12 caractères au plus, sans caractère nul." ] ||
         { echo "$cas : $sortie" >&2; exit 1; }
       [ "$(cat "$fichier")" = "$avant" ] || { echo "$cas : fichier changé" >&2; exit 1; } ;;
  esac
done <<'CAS'
douze|Abcdef123456|OK
treize|Abcdef1234567|refus
seize|l1FzCD3SXhtydluG|refus
douze accentués|éèàùçôîêâëïü|OK
treize accentués|éèàùçôîêâëïüé|refus
eszett doublé en majuscules|ß23456789012|refus
hors du premier plan|😀😀😀😀😀😀|OK
hors du premier plan, treize unités|😀😀😀😀😀😀a|refus
CAS

# No password, no file: refused.
if "$outil" --fichier "$fichier" </dev/null 2>/dev/null; then exit 1; fi
if printf 'x\n' | env -u MK_DOSSIER_PROGRAMME "$outil" 2>/dev/null; then exit 1; fi
echo "essai MotDePasseService : OK"
