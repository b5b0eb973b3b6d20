#!/bin/sh
# The web server's external files pass the anti-virus scan before they are
# stored. Against the simulated main server serving a generated base with
# its files, and a private ICAP peer (c-icap with ClamAV's engine,
# tools/PairIcap) named in the program's parameter file: every published
# file is fetched, scanned, written, and "FichiersExternes/..." serves it
# byte for byte. The main server then gives one of them the anti-virus test
# string (its row's new size and MD5 pushed to the program): the download
# is refused ("Fichier infecté" in the event journal, the cache's reception
# error), its URL serves nothing, the others still do. With the peer
# stopped, a new content is written all the same and "Échec de l'analyse
# anti-virus" is journaled.
#
# anti-virus-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-anti-virus
. "$(dirname "$0")/serveur-simule-commun.sh"
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log $essai/pair.out"
options_generateur="--fichiers $essai/fichiers"
options_serveur="--fichiers $essai/fichiers"

# The peer, kept until it is sent SIGTERM (by its number, at the end of
# this script) or this script ends.
python3 "$racine_source/tools/PairIcap/pair_icap.py" --jusqu-au-signal > "$essai/pair.out" 2>&1 &
pid_pair=$!
trap 'kill $pid_p $pid_s $pid_pair 2>/dev/null; wait $pid_pair 2>/dev/null; exec 3>&- 2>/dev/null; rm -rf "$essai"' EXIT
attendre 'grep -q "^PORT " "$essai/pair.out"' 600 || echec "le pair ICAP ne démarre pas"
port_icap=$(sed -n 's/^PORT \([0-9]*\) .*/\1/p' "$essai/pair.out")

preparer_publication "Superviseur1"
groupe="<PARAMETRESANTIVIRUS VERSION=\"1\"><ACTIF>1</ACTIF><ADRESSE>127.0.0.1</ADRESSE><PORT>$port_icap</PORT>"
groupe="$groupe<TYPECLIENT>ServeurPublicationWeb</TYPECLIENT></PARAMETRESANTIVIRUS>"
sed -i "s|</ROOT>|$groupe</ROOT>|" "$parametres"

# The external files' folder in plain URLs: the spaces otherwise reach it
# only through paths ciphered for a session.
printf '<Options><Boolean nom="ChiffrementURL" val="0"/></Options>\n' > "$essai/prog/Options VIRAMEL.NET.xml"

# The external-file cache's journal, with its downloads' steps.
mkdir -p "$essai/prog/registre"
cat > "$essai/prog/registre/registre.mkreg" <<'FIN'
MKREGISTRE 1

[HKEY_CURRENT_USER\Software]

[HKEY_CURRENT_USER\Software\Morvane Kelsa]

[HKEY_CURRENT_USER\Software\Morvane Kelsa\VIRAMEL]

[HKEY_CURRENT_USER\Software\Morvane Kelsa\VIRAMEL\21.0]

[HKEY_CURRENT_USER\Software\Morvane Kelsa\VIRAMEL\21.0\Session]
"JournalCacheFichiersExternes"=sz:"TacheDeFond=2,Analyse=2\0"
FIN

"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre_publication

# Like attendre, but bounded by the clock: each try here runs programs.
attendre_secondes() {
  fin=$(($(date +%s) + $2))
  while [ "$(date +%s)" -lt "$fin" ]; do
    eval "$1" && return 0
    sleep 0.5
  done
  return 1
}

# The URL of a served file: its path under the served folder, encoded.
url() {
  python3 -c 'import sys, urllib.parse; print("http://127.0.0.1:%s/FichiersExternes/%s" % (sys.argv[1], urllib.parse.quote(sys.argv[2])))' \
    "$port_web" "$1"
}
# The URL of $1 (a path under the served folder) gives the bytes of $2.
servi() {
  curl -s -f --max-time 10 -o "$essai/recu" "$(url "$1")" && cmp -s "$essai/recu" "$2"
}
publies="DocJointEtablissement InternetCategorie DocJoint"
tous_servis() {
  for genre in $publies; do
    for f in $(cd "$essai/fichiers" && find "$genre" -type f | tr ' ' '\001'); do
      f=$(printf '%s' "$f" | tr '\001' ' ')
      servi "$f" "$essai/fichiers/$f" || return 1
    done
  done
}
attendre_secondes tous_servis 120 || echec "les fichiers publiés ne sont pas servis tels quels"
grep -q "^FICHIER " "$essai/serveur.out" || echec "aucun fichier n'a été téléchargé"

# The test string, built from its reversed text.
python3 -c 'import sys; sys.stdout.write("*H+H$!ELIF-TSET-SURIVITNA-DRADNATS-RACIE$}7)CC7)^P(45XZP\\4[PA@%P!O5X"[::-1])' \
  > "$essai/contenu-infecte"
[ "$(wc -c < "$essai/contenu-infecte")" -eq 68 ] || echec "la chaîne d'essai n'a pas 68 octets"
cible=$(cd "$essai/fichiers" && find DocJointEtablissement -type f -name 'Reglement_interieur.pdf' | head -1)
[ -n "$cible" ] || echec "pas de règlement intérieur parmi les fichiers servis"
cp "$essai/fichiers/$cible" "$essai/avant"
echo "pousser contenu 7 $essai/contenu-infecte ${cible#*/*/}" >&3
attendre 'grep -q "^POUSSE MA:" "$essai/serveur.out"' 300 || echec "la modification du fichier n'est pas poussée"
evenements="$essai/prog/JournalEvenements"
attendre 'grep -rqs "Fichier infecté" "$evenements"' 600 || echec "pas d'événement \"Fichier infecté\""
grep -rs "Fichier infecté" "$evenements" | grep -q "Eicar-Test-Signature.UNOFFICIAL" ||
  echec "l'événement ne nomme pas le virus : $(grep -rs "Fichier infecté" "$evenements")"
attendre 'grep -rs "Eicar-Test-Signature.UNOFFICIAL" "$essai/prog/JournalCache" | grep -q "${cible##*/}"' 300 ||
  echec "le journal du cache n'a pas l'erreur de réception : $(tail -c 600 "$essai"/prog/JournalCache/* 2>&1)"
# Its URL serves nothing, the others still do.
curl -s --max-time 10 -o /dev/null -w '%{http_code}' "$(url "$cible")" > "$essai/statut"
[ "$(cat "$essai/statut")" = 404 ] || echec "le fichier refusé est servi (statut $(cat "$essai/statut"))"
cmp -s "$essai/avant" "$essai/fichiers/$cible" && echec "le fichier servi par le serveur principal n'a pas changé"
publies_sans_cible() {
  for genre in $publies; do
    for f in $(cd "$essai/fichiers" && find "$genre" -type f | tr ' ' '\001'); do
      f=$(printf '%s' "$f" | tr '\001' ' ')
      [ "$f" = "$cible" ] && continue
      servi "$f" "$essai/fichiers/$f" || return 1
    done
  done
}
publies_sans_cible || echec "les autres fichiers ne sont plus servis"

# The peer stopped: a content that cannot be scanned is refused like an
# infected one, the failure of the scan journaled, and the file stays unserved.
kill $pid_pair
wait $pid_pair
pid_pair=
printf 'Nouveau règlement intérieur\n' > "$essai/contenu-propre"
echo "pousser contenu 7 $essai/contenu-propre ${cible#*/*/}" >&3
refus=$(python3 -c 'import errno; print(errno.ECONNREFUSED)')
# The journal's page escapes the apostrophe.
echec_analyse() {
  grep -rs "analyse anti-virus" "$evenements" | grep "Échec de l" | grep -q "a échoué ($refus)"
}
attendre echec_analyse 100 ||
  echec "l'échec de l'analyse n'est pas journalé : $(grep -rs "Anti-virus" "$evenements")"
curl -s --max-time 10 -o /dev/null -w '%{http_code}' "$(url "$cible")" > "$essai/statut"
[ "$(cat "$essai/statut")" = 404 ] || echec "le contenu non analysé est servi (statut $(cat "$essai/statut"))"
publies_sans_cible || echec "les autres fichiers ne sont plus servis sans le pair"

arreter_programme
echo quitter >&3
exit 0
