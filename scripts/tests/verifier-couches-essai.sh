#!/bin/sh
# Runs scripts/verifier-couches on small checkouts written in a temporary
# folder, one per case of the table below, and checks its verdict. Every
# checkout holds three layers declared in this order: a/, b/ over a/, c/ over
# b/ (through a variable, as the real build names some links), and a/ linked
# back to b/ as a group, which gives a/ no right to include b/; then f/, a
# layer over b/ made of the family folders f/x/ and f/y/ (named through a
# variable), its tests in f/couche/tests/.
#
# cas NAME VERDICT FILE CONTENT [FILE CONTENT...]
#   VERDICT  succes, or echec:TEXT: the checker accepts the tree, or refuses
#            it and its report shows TEXT.
set -u

ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/verdict-essai.sh"
verificateur="$ici/../verifier-couches"
interprete=$(python3 -c 'import sys; print(sys.executable)' 2>/dev/null) || interprete=python3
temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
echecs=0
numero=0

cmake='mk_layer(mk_a a)
mk_layer(mk_b b mk_a)
set(_dessous mk_a)
set(_dessous mk_b)
mk_layer(mk_c c ${_dessous})
# target_link_libraries(mk_a PUBLIC mk_c) in a comment is no link
target_link_libraries(mk_a PUBLIC mk_b)
add_library(mk_services STATIC)
add_library(mk_ui_kit STATIC)
add_library(mk_ui_screens STATIC)
set(_familles x y)
mk_layer_familles(mk_f f TESTS f/couche/tests FAMILLES ${_familles} LIENS mk_b)'

cas() {
  numero=$((numero + 1))
  nom=$1
  verdict=$2
  shift 2
  racine="$temporaire/$numero"
  mkdir -p "$racine/scripts" "$racine/a" "$racine/b" "$racine/c"
  printf '%s\n' "$cmake" >"$racine/CMakeLists.txt"
  while [ $# -ge 2 ]; do
    mkdir -p "$(dirname "$racine/$1")"
    printf '%s\n' "$2" >"$racine/$1"
    shift 2
  done
  "$interprete" "$verificateur" --source "$racine" >"$racine.sortie" 2>&1
  juger "$nom" "$verdict" $? "$racine.sortie"
}

# --- What the checker accepts ----------------------------------------------
cas "includes down, directly and through a layer between" succes \
  a/A.h '#pragma once' \
  b/B.h '#include "a/A.h"' \
  c/C.cpp '#include "c/C.h"
#include "b/B.h"
#include "a/A.h"' \
  c/C.h '#pragma once'
cas "a neighbour named without its folder" succes \
  b/B.h '#include "Voisin.h"' b/Voisin.h '#include "a/A.h"' a/A.h ''
cas "a test includes whatever its test program links" succes \
  a/tests/ATest.cpp '#include "c/C.h"' c/C.h ''
cas "an upward include the allow-list still holds" succes \
  a/A.cpp '#include "b/B.h"' b/B.h '' \
  scripts/couches-permises '# remaining
a/A.cpp -> b/B.h'
cas "a system header or a file outside the layers" succes \
  a/A.h '#include <vector>
#include "outil/Outil.h"'
cas "a family includes another family and the layers below" succes \
  f/x/X.cpp '#include "f/x/X.h"
#include "f/y/Y.h"
#include "b/B.h"' f/x/X.h '' f/y/Y.h '' b/B.h ''
cas "a family layer's tests beside its families" succes \
  f/couche/tests/XTest.cpp '#include "c/C.h"' c/C.h ''

# --- What it refuses -------------------------------------------------------
cas "an include up a layer" "echec:upward include: b/B.h -> c/C.h" \
  b/B.h '#include "c/C.h"' c/C.h ''
cas "a link back as a group gives no right to include" "echec:upward include: a/A.cpp -> b/B.h" \
  a/A.cpp '#include "b/B.h"' b/B.h ''
cas "an include up through a relative path" "echec:upward include: a/A.h -> c/C.h" \
  a/A.h '#include "../c/C.h"' c/C.h ''
cas "a new upward include beside allowed ones" "echec:upward include: a/A.h -> c/C.h" \
  a/A.h '#include "c/C.h"' c/C.h '' a/A.cpp '#include "b/B.h"' b/B.h '' \
  scripts/couches-permises 'a/A.cpp -> b/B.h'
cas "an allowed include that is gone" "echec:no longer an upward include, remove the line: a/A.cpp -> b/B.h" \
  a/A.cpp '#include "a/A.h"' a/A.h '' \
  scripts/couches-permises 'a/A.cpp -> b/B.h'
cas "an include up into a family layer" "echec:upward include: b/B.h -> f/y/Y.h" \
  b/B.h '#include "f/y/Y.h"' f/y/Y.h ''
cas "a family includes a layer its layer does not link" "echec:upward include: f/x/X.cpp -> c/C.h" \
  f/x/X.cpp '#include "c/C.h"' c/C.h ''
cas "sources in a folder no family names" "echec:f/z: sources in a folder that is no family" \
  f/z/Z.h '#pragma once'

if [ "$echecs" -ne 0 ]; then
  echo "$echecs of $numero cases failed"
  exit 1
fi
echo "$numero cases passed"
