#!/bin/sh
# Runs scripts/verifier-documentation on small checkouts written in a
# temporary folder, one per case of the table below, and checks its verdict.
#
# cas NAME VERDICT FILE CONTENT [FILE CONTENT...]
#   VERDICT  succes, or echec:TEXT: the checker accepts the tree, or refuses
#            it and its report shows TEXT.
#   FILE     relative to the checkout; a file under build/ is what the build
#            drew (the checker is given build/ as its build folder).
set -u

ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/verdict-essai.sh"
verificateur="$ici/../verifier-documentation"
interprete=$(python3 -c 'import sys; print(sys.executable)' 2>/dev/null) || interprete=python3
temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
echecs=0
numero=0

cas() {
  numero=$((numero + 1))
  nom=$1
  verdict=$2
  shift 2
  racine="$temporaire/$numero"
  mkdir -p "$racine/docs"
  while [ $# -ge 2 ]; do
    mkdir -p "$(dirname "$racine/$1")"
    printf '%s\n' "$2" >"$racine/$1"
    shift 2
  done
  "$interprete" "$verificateur" --source "$racine" --construction "$racine/build" >"$racine.sortie" 2>&1
  juger "$nom" "$verdict" $? "$racine.sortie"
}

# A README of n lines.
lignes() {
  i=0
  while [ "$i" -lt "$1" ]; do
    echo "line $i"
    i=$((i + 1))
  done
}

# --- What the checker accepts ----------------------------------------------

cas "links to files, folders, headings and outside addresses" succes \
  README.md '# Title
See [the page](docs/a.md), [its section](docs/a.md#a-section-with-code), [a folder](docs/),
[here](#title), [outside](https://example.org/x#y) and <a href="docs/a.md">a tag</a>.' \
  docs/a.md '# A page
## A section with `code`
Back to [the README](../README.md#title).'

cas "anchors of repeated headings, accents and explicit ids" succes \
  README.md '# Notes
## Démarrage OK
## Notes
<a id="ce-que-sert-le-programme"></a>
## What the program serves
[one](#démarrage-ok) [two](#notes-1) [three](#ce-que-sert-le-programme) [four](#what-the-program-serves)'

cas "links inside code are text" succes \
  README.md '# Title
`[not a link](absent.md)`

```
[not a link either](absent.md)
```'

cas "inline code that runs over a line end is text" succes \
  README.md '# Title
Set `<GROUP [not a link](absent.md)
VERSION="1">` in the file.'

cas "a picture drawn by the build from its text" succes \
  README.md '# Title
![layers](docs/images/couches.svg)' \
  docs/images/couches.dot 'digraph { a -> b }' \
  build/docs/images/couches.svg '<svg/>'

cas "a picture of the checkout, and one inside a link" succes \
  README.md '# Title
![logo](docs/logo.png) [![logo](docs/logo.png)](docs/a.md)' \
  docs/logo.png 'png' \
  docs/a.md '# A'

cas "a README of 260 lines" succes \
  README.md "$(lignes 260)"

# --- What it refuses --------------------------------------------------------

cas "a link to a missing page" "echec:docs/absent.md does not exist" \
  README.md '# Title
[missing](docs/absent.md)'

cas "a link whose text runs over a line end" "echec:README.md:2: docs/absent.md does not exist" \
  README.md '# Title
See [the missing
page](docs/absent.md).'

cas "an anchor missing in the same page" 'echec:no heading or anchor "nowhere"' \
  README.md '# Title
[missing](#nowhere)'

cas "an anchor missing in another page" 'echec:no heading or anchor "other" in docs/a.md' \
  README.md '# Title' \
  docs/a.md '# A
[missing](../README.md#title) [missing](a.md#other)'

cas "a picture the build did not draw" "echec:docs/images/couches.svg is not drawn by the build" \
  README.md '# Title
![layers](docs/images/couches.svg)' \
  docs/images/couches.dot 'digraph { a -> b }'

cas "a picture with neither file nor text" "echec:docs/images/absent.svg does not exist" \
  README.md '# Title
![gone](docs/images/absent.svg)'

cas "a link outside the checkout" "echec:leads outside the checkout" \
  README.md '# Title
[out](../outside.md)'

cas "a broken link of a docs page" "echec:docs/b.md:2: c.md does not exist" \
  README.md '# Title' \
  docs/b.md '# B
[gone](c.md)'

cas "a README of 261 lines" "echec:README.md: 261 lines, more than 260" \
  README.md "$(lignes 261)"

if [ "$echecs" -ne 0 ]; then
  echo "$echecs of $numero cases failed"
  exit 1
fi
echo "$numero cases, all as expected"
