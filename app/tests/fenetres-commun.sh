# What the window tests share; sourced after they set $nom_essai.
# Run outside a display of their own, a test runs itself again under Xvfb
# (xvfb-run -a: a free display number; one screen of 1280 x 1024, or of
# $taille_ecran ("<w>x<h>") when the test sets it, x 24 at 96 dots per
# inch, never reset); without xvfb-run it is skipped (77).
#   fenetre_par_titre <title> [tenths]: the X id of the window of that exact
#                  title, once it exists (echoed); fails after the time
#                  (30 s by default; the waits here count tries of a tenth
#                  of a second, longer on a loaded machine).
#   fenetre_visible <title>: the X id of a shown window of that exact title
#                  (a pattern of xdotool), echoed; fails when none is shown.
#   fenetre_de_taille <part of a title> <size> [tenths]: the X id of a shown
#                  window whose title holds that part, of that size
#                  ("<w>x<h>"), once there (echoed); fails after the time.
#   fenetre_du_processus <pid> [tenths]: the X id of a shown window of that
#                  process (a box of an empty caption, say), once there.
#   fenetres_visibles: the shown windows' ids, one a line, sorted.
#   taille_fenetre <id>: its size, "<w>x<h>".
#   capturer <id> <name>: the window's pixels in $captures/<name>.png.
#   comparer <name> <reference>: the capture against the reference PNG of
#                  the repository, with the tolerance written beside it in
#                  <reference without .png>.tolerance ("fuzz <percent>" and
#                  "ae <pixels>": at most that many pixels differ by more
#                  than that fuzz); the differences in $captures/<name>-diff.png.
#   capturer_jusqua <id> <name> <reference>: captures and compares until
#                  they agree (the window painted whole), at most 200 tries; then
#                  the last comparison says why, and it fails.
#   premier_plan <id>: the window raised above the others, so that the
#                  pointer's clicks and the keys (the focus follows the
#                  pointer: the display has no window manager, which
#                  "xdotool windowactivate" needs) reach it.
#   touche <id> <keys...>: once the window is viewable, it is focused and
#                  the keys typed (xdotool).
#   saisir_mot_de_passe <title> <password>: the visible password dialog of
#                  that title (the real program's "Connexion" once
#                  connected, "Connexion de l'administrateur" at a gated
#                  action), the password typed, Enter (to OK), Enter (OK).
# For a test of a test tool "$outil", after sortie_de_l_outil [dossier]
# ($sortie, the tool's output; with "dossier", $dossier too, a folder of
# the test's own for the tool's files; both removed at the end):
#   lancer_outil <arguments...>: the tool started with them ($pid); fails
#                  unless it prints PRET within 30 s.
#   point_de_l_outil <key>: "<x> <y>", from the tool's line "<key> <x> <y>";
#                  fails when the tool printed none.
# For a kit's test tool "$outil --montrer <name>":
#   montrer_fenetre <name> <title> <size> [title pattern]: the tool started
#                  (its output in $sortie, $pid); once it prints PRET, its
#                  window of that title ($id) of that size ("<w>x<h>").
#   capturer_fenetre <name> <capture>: the pointer off the window (no button
#                  drawn as hovered), captured until it agrees with the
#                  reference <capture>.png.
#   fin_de_l_outil <name> <what closes it>: the window closed, the tool
#                  ended with 0.
# The captures go to $MK_DOSSIER_CAPTURES (Testing/captures of the build
# folder under ctest). A failing test leaves the whole screen there too
# (<$nom_essai>-echec.png) and lists the windows shown (ecran_echec).
set -u
if [ -z "${MK_SOUS_XVFB:-}" ]; then
  command -v xvfb-run > /dev/null || { echo "xvfb-run absent : essai sauté"; exit 77; }
  # No regeneration of the server each time its last client leaves (between
  # two runs of a tool): the display stays as the first run found it. Its
  # messages shown when the test fails.
  _jx="${MK_DOSSIER_CAPTURES:-$(pwd)/Testing/captures}"
  mkdir -p "$_jx"
  _jx="$_jx/xvfb-$nom_essai.log"
  : > "$_jx"
  MK_SOUS_XVFB=1 xvfb-run -a -e "$_jx" -s "-screen 0 ${taille_ecran:-1280x1024}x24 -dpi 96 -noreset" "$0" "$@"
  _sx=$?
  if [ "$_sx" -ne 0 ] && [ "$_sx" -ne 77 ] && [ -s "$_jx" ]; then
    echo "--- messages de Xvfb ($_jx)"
    tail -n 15 "$_jx"
  fi >&2
  exit "$_sx"
fi
# Qt's runtime folder, private to the test.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
# Removed at the end by serveur-simule-commun.sh's trap too.
dossier_execution_essai="$XDG_RUNTIME_DIR"
# In a sanitized build, what the system's D-Bus library keeps to the end
# is not a leak of the program.
# Full stacks, so that the suppressions can name the library a leak comes
# through.
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/fuites-qt.supp:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
captures="${MK_DOSSIER_CAPTURES:-$(pwd)/Testing/captures}"
mkdir -p "$captures"
references="$(cd "$(dirname "$0")" && pwd)/references"

. "$(dirname "$0")/attendre.sh"

# What the screen showed when a test failed: its capture, and the shown
# windows' titles and sizes on the error output.
ecran_echec() {
  import -window root "$captures/$nom_essai-echec.png" 2> /dev/null &&
    echo "--- écran : $captures/$nom_essai-echec.png" >&2
  for _ee_id in $(fenetres_visibles); do
    echo "fenêtre visible : $(xdotool getwindowname "$_ee_id" 2> /dev/null) ($(taille_fenetre "$_ee_id" 2> /dev/null))"
  done >&2
}

# The state of a display's own server, for the message of a failure on it:
# whether its process lives, the owner of the display's lock (a server
# started with -displayfd takes none) and its listening sockets
# (etat_affichage <number> <server's process>).
etat_affichage() {
  printf 'Xvfb %s %s ; verrou : %s ; prises : %s' "$2" "$(kill -0 "$2" 2> /dev/null && echo vivant || echo absent)" \
    "$({ tr -d ' \n' < "/tmp/.X$1-lock"; } 2> /dev/null || echo aucun)" \
    "$(ss -xlpn 2> /dev/null | grep "/tmp/.X11-unix/X$1 " | tr -s ' ' | tr '\n' ';')"
}

fenetre_par_titre() {
  _titre="$1"
  _fois="${2:-300}"
  while [ "$_fois" -gt 0 ]; do
    _id=$(xdotool search --name "^$_titre\$" 2> /dev/null | head -1)
    [ -n "$_id" ] && { echo "$_id"; return 0; }
    sleep 0.1
    _fois=$((_fois - 1))
  done
  return 1
}

fenetre_visible() {
  _fv_id=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -1)
  [ -n "$_fv_id" ] && echo "$_fv_id"
}

# The hidden windows of the same title (the program's server selection
# screen, say) are left out by the size.
fenetre_de_taille() {
  _ft_fois="${3:-300}"
  while :; do
    for _ft_id in $(xdotool search --onlyvisible --name "$1" 2> /dev/null); do
      [ "$(taille_fenetre "$_ft_id" 2> /dev/null)" = "$2" ] && { echo "$_ft_id"; return 0; }
    done
    _ft_fois=$((_ft_fois - 1))
    [ "$_ft_fois" -gt 0 ] || return 1
    sleep 0.1
  done
}

fenetre_du_processus() {
  _fp_pid="$1"
  attendre '_fp_id=$(xdotool search --onlyvisible --pid "$_fp_pid" 2> /dev/null | head -1); [ -n "$_fp_id" ]' "${2:-300}" &&
    echo "$_fp_id"
}

fenetres_visibles() {
  xdotool search --onlyvisible --name '' 2> /dev/null | sort
}

taille_fenetre() {
  xdotool getwindowgeometry "$1" | sed -n 's/ *Geometry: //p'
}

capturer() {
  import -window "$1" "$captures/$2.png"
}

comparer() {
  _capture="$captures/$1.png"
  _reference="$references/$2"
  _tolerance="${_reference%.png}.tolerance"
  [ -f "$_reference" ] || { echo "pas de référence $_reference" >&2; return 1; }
  _fuzz=$(sed -n 's/^fuzz *//p' "$_tolerance")
  _ae=$(sed -n 's/^ae *//p' "$_tolerance")
  [ -n "$_fuzz" ] && [ -n "$_ae" ] || { echo "tolérance illisible $_tolerance" >&2; return 1; }
  # compare writes the count of differing pixels on its error output;
  # status 2 when the images cannot be compared (sizes, files).
  _differents=$(compare -metric AE -fuzz "$_fuzz" "$_capture" "$_reference" "$captures/$1-diff.png" 2>&1 > /dev/null)
  _statut=$?
  [ "$_statut" -le 1 ] || { echo "comparaison impossible de $1 : $_differents" >&2; return 1; }
  _differents=${_differents%% *}
  [ "${_differents%.*}" -le "$_ae" ] || { echo "$1 : $_differents pixels différents (au plus $_ae)" >&2; return 1; }
}

capturer_jusqua() {
  _cj_id="$1"
  _cj_nom="$2"
  _cj_reference="$3"
  attendre 'capturer "$_cj_id" "$_cj_nom" && comparer "$_cj_nom" "$_cj_reference" 2> /dev/null' 200 ||
    { comparer "$_cj_nom" "$_cj_reference"; return 1; }
}

premier_plan() {
  xdotool windowraise "$1" 2> /dev/null
}

touche() {
  _id="$1"
  shift
  # A window found by its title may not be mapped yet: focusing it would
  # fail (BadMatch).
  attendre 'xwininfo -id "$_id" 2> /dev/null | grep -q "Map State: IsViewable"' 300 &&
    xdotool windowfocus --sync "$_id" && xdotool key --delay 50 "$@"
}

# For a test of a test tool: $sortie, a file for the tool's output, shown
# by echec and removed at the end with Qt's runtime folder (and $dossier
# when asked), the tool ($pid, once started) killed if it still runs.
sortie_de_l_outil() {
  sortie=$(mktemp)
  pid=
  if [ "${1:-}" = dossier ]; then
    dossier=$(mktemp -d)
    trap 'kill $pid 2>/dev/null; rm -rf "$sortie" "$dossier" "$XDG_RUNTIME_DIR"' EXIT
  else
    trap 'kill $pid 2>/dev/null; rm -rf "$sortie" "$XDG_RUNTIME_DIR"' EXIT
  fi
  echec() {
    echo "ECHEC : $*" >&2
    ecran_echec
    cat "$sortie" >&2
    exit 1
  }
}

# The output emptied before the tool starts, here: emptied by the redirection
# of the tool's own process, it could still hold the previous run's "PRET"
# when the wait below reads it.
lancer_outil() {
  : > "$sortie"
  "$outil" "$@" < /dev/null >> "$sortie" 2>&1 &
  pid=$!
  attendre 'grep -q "^PRET" "$sortie"' 300
}

point_de_l_outil() {
  _po_x=$(sed -n "s/^$1 //p" "$sortie" | cut -d' ' -f1)
  _po_y=$(sed -n "s/^$1 //p" "$sortie" | cut -d' ' -f2)
  [ -n "$_po_x" ] && [ -n "$_po_y" ] && echo "$_po_x $_po_y"
}

montrer_fenetre() {
  _mf_nom="$1"
  _mf_titre="$2"
  _mf_taille="$3"
  lancer_outil --montrer "$_mf_nom" || echec "$_mf_nom : la fenêtre ne s'ouvre pas"
  id=$(fenetre_par_titre "${4:-$_mf_titre}") || echec "$_mf_nom : pas de fenêtre « $_mf_titre »"
  _mf_obtenue=$(taille_fenetre "$id")
  [ "$_mf_obtenue" = "$_mf_taille" ] || echec "$_mf_nom : taille $_mf_obtenue au lieu de $_mf_taille"
}

capturer_fenetre() {
  xdotool mousemove 1270 1010
  # Until painted whole.
  capturer_jusqua "$id" "$2" "$2.png" || echec "$1 : la fenêtre ne s'ouvre pas telle que sa référence"
}

fin_de_l_outil() {
  # A sanitized program's end (the leak check included) takes seconds on
  # a loaded machine.
  attendre '! kill -0 "$pid" 2>/dev/null' 600 || echec "$1 : la fenêtre ne se ferme pas ($2)"
  wait "$pid"
  _fo_statut=$?
  pid=
  [ "$_fo_statut" -eq 0 ] || echec "$1 : fin avec le statut $_fo_statut"
}


saisir_mot_de_passe() {
  _smp_titre="$1"
  attendre '_smp_id=$(fenetre_visible "$_smp_titre")' 600 || return 1
  xdotool windowfocus --sync "$_smp_id" && xdotool type --delay 50 "$2" && xdotool key --delay 50 Return Return
}
