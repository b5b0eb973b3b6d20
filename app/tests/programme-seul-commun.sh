# What the scripts that run the program alone (no main server) share:
# echec, attendre, dossier_programme, executer_jusqu_a_la_fin, port_libre.
# Sourced after setting $programme, $essai and $pid_p; sets $dossier_build.
dossier_build="$(dirname "$programme")"
# The program must not reach the developer's own display: it would open
# windows there and wait for answers.
unset DISPLAY WAYLAND_DISPLAY

echec() {
  echo "ECHEC : $*" >&2
  for f in "$essai"/*.err; do [ -f "$f" ] && { echo "--- $f" >&2; tail -n 20 "$f" >&2; }; done
  exit 1
}

# attendre <command> <tenths of a second>; port_libre.
. "$(dirname "$0")/attendre.sh"

# A program folder $1 with what the build lays beside the program, less
# the names that follow.
dossier_programme() {
  mkdir -p "$1"
  cible="$1"
  shift
  for f in Config.lng langues ressources; do
    case " $* " in *" $f "*) continue ;; esac
    cp -r "$dossier_build/$f" "$cible/" || echec "$f n'est pas copié"
  done
}

# Runs the program from folder $1 (name $2 for its files) towards the main
# server's port $3 and waits for its end (at most 120 s): its status in
# $statut, its standard error in "$essai/$2.err".
executer_jusqu_a_la_fin() {
  MK_DOSSIER_PROGRAMME="$1" "$programme" 127.0.0.1 "$3" < /dev/null > "$essai/$2.out" 2> "$essai/$2.err" &
  pid_p=$!
  attendre '! kill -0 "$pid_p" 2>/dev/null' 1200 || echec "$2 : le programme ne s'arrête pas"
  wait "$pid_p"
  statut=$?
  pid_p=
}

