#!/bin/sh
# The program stops cleanly on SIGTERM and SIGINT, writes its parameter file
# when it has none, and a second copy started from the same folder ends at
# once while a copy from another folder runs. A sanitized start on a loaded
# machine can take several seconds: the waits leave room for it.
set -u
# Headless: the program must not reach the developer's own display.
unset DISPLAY WAYLAND_DISPLAY
pid_a= pid_c=
programme="$1"
essai=$(mktemp -d)
trap 'kill $pid_a $pid_c 2>/dev/null; rm -rf "$essai"' EXIT
mkdir "$essai/a" "$essai/c"
export MK_DOSSIER_VERROUS="$essai/verrous"

echec() { echo "ECHEC : $*" >&2; exit 1; }

# Each program folder holds what the build lays beside the program: the
# program does not start without its language module.
for dossier in "$essai/a" "$essai/c"; do
  for f in Config.lng langues ressources; do
    cp -rl "$(dirname "$programme")/$f" "$dossier/" 2>/dev/null || cp -r "$(dirname "$programme")/$f" "$dossier/" ||
      echec "$f n'est pas copié dans $dossier"
  done
  # Started without a main server's address, the program would search
  # servers with a broadcast beyond this machine: its Client.cfg asks for
  # the search over TCP instead (towards this machine, where nothing
  # answers).
  python3 "$(dirname "$0")/client_cfg.py" "$dossier/Client.cfg" 1 55000 || echec "Client.cfg n'est pas écrit"
done

# Waits until the copy started in folder $1 holds its single-instance lock.
attendre_verrou() {
  for _ in $(seq 1 100); do
    for f in "$MK_DOSSIER_VERROUS"/*.lock; do
      [ -e "$f" ] || continue
      if ! flock -n "$f" true; then
        [ "$(ls "$MK_DOSSIER_VERROUS" | wc -l)" -ge "$1" ] && return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Waits at most 10 s for process $1 to end; its status in $statut.
attendre_fin() {
  for _ in $(seq 1 100); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1"; statut=$?; return 0
    fi
    sleep 0.1
  done
  return 1
}

MK_DOSSIER_PROGRAMME="$essai/a" "$programme" 2>"$essai/a.err" &
pid_a=$!
attendre_verrou 1 || echec "la première copie ne prend pas son verrou"
# A program started without a parameter file writes it, root "ROOT".
parametres="$essai/a/$(basename "$programme").xcfg"
for _ in $(seq 1 50); do grep -q "<ROOT VERSION=" "$parametres" 2>/dev/null && break; sleep 0.1; done
grep -q "<ROOT VERSION=" "$parametres" || echec "le fichier de paramètres n'est pas créé au démarrage"

MK_DOSSIER_PROGRAMME="$essai/a" timeout 30 "$programme" 2>"$essai/b.err"
[ $? -eq 124 ] && echec "la seconde copie du même dossier ne s'arrête pas"
grep -q "Cette application ne peut être lancée qu'une seule fois sur ce poste." "$essai/b.err" ||
  echec "la seconde copie ne dit pas pourquoi elle s'arrête"

MK_DOSSIER_PROGRAMME="$essai/c" "$programme" 2>"$essai/c.err" &
pid_c=$!
attendre_verrou 2 || echec "une copie d'un autre dossier ne démarre pas"
kill -0 "$pid_c" || echec "la copie de l'autre dossier s'est arrêtée"

kill -INT "$pid_c"
attendre_fin "$pid_c" || echec "SIGINT n'arrête pas le programme"
[ "$statut" -eq 0 ] || echec "arrêt sur SIGINT avec le statut $statut"

kill -TERM "$pid_a"
attendre_fin "$pid_a" || echec "SIGTERM n'arrête pas le programme"
[ "$statut" -eq 0 ] || echec "arrêt sur SIGTERM avec le statut $statut"
[ -s "$essai/a.err" ] && echec "sortie d'erreur inattendue : $(cat "$essai/a.err")"
exit 0
