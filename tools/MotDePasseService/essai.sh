#!/bin/sh
# MotDePasseService writes the scrambled password, the address and the port
# into a parameter file readable by its owner only, never in clear, and
# refuses to run without a password or a file.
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

# No password, no file: refused.
if "$outil" --fichier "$fichier" </dev/null 2>/dev/null; then exit 1; fi
if printf 'x\n' | env -u MK_DOSSIER_PROGRAMME "$outil" 2>/dev/null; then exit 1; fi
echo "essai MotDePasseService : OK"
