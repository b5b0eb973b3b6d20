#!/bin/sh
# Runs scripts/verifier-unite on small source trees written in a temporary
# folder, one tree per case of the table below, and checks its verdict. Each
# case also says what the compiler makes of the tree's files joined in one
# unit (as a batch would join them), and the compiler is asked when it is
# there: the checker must refuse what breaks a batch, and may refuse more only
# where the table says so (a same-named file-local helper that still compiles
# today, but that a batch may silently call in place of the other).
#
# cas NAME VERDICT COMPILER FOLDER FILE CONTENT [FILE CONTENT...]
#   VERDICT   succes, or echec:TEXT: the checker run on FOLDER accepts it,
#             or refuses it and its report shows TEXT (the clashing name);
#   COMPILER  echec | succes | -: what `$CXX -fsyntax-only` says of the
#             files, in this order, included by one unit (- : not asked).
# The cases run side by side (each costs an interpreter's and a compiler's
# start), then are judged in order.
set -u

ici=$(cd "$(dirname "$0")" && pwd)
verificateur="$ici/../verifier-unite"
# The interpreter is looked up once: a version manager's shim in PATH can
# cost more than the check itself, on each of the cases.
interprete=$(python3 -c 'import sys; print(sys.executable)' 2>/dev/null) || interprete=python3
compilateur=${CXX:-g++}
command -v "$compilateur" >/dev/null 2>&1 || compilateur=
temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
numero=0

cas() {
  numero=$((numero + 1))
  racine="$temporaire/$numero"
  mkdir -p "$racine"
  printf '%s\n' "$1" >"$racine.nom"
  printf '%s\n' "$2" >"$racine.verdict"
  printf '%s\n' "$3" >"$racine.compilation"
  dossier=$4
  shift 4
  : >"$racine.unite.cpp"
  while [ $# -ge 2 ]; do
    mkdir -p "$(dirname "$racine/$1")"
    printf '%s\n' "$2" >"$racine/$1"
    printf '#include "%s"\n' "$racine/$1" >>"$racine.unite.cpp"
    shift 2
  done
  (
    "$interprete" "$verificateur" --racine "$racine" - "$dossier" >"$racine.sortie" 2>&1
    echo $? >"$racine.code"
  ) &
  if [ "$(cat "$racine.compilation")" != - ] && [ -n "$compilateur" ]; then
    (
      "$compilateur" -std=c++20 -fsyntax-only "$racine.unite.cpp" >"$racine.compilateur" 2>&1
      echo $? >"$racine.code-compilateur"
    ) &
  fi
}

# --- What the checker must refuse ------------------------------------------

# A layer made of family folders compiles them in one run of batches: the
# families are checked as one, under the layer's name (the tree's
# CMakeLists.txt is no source: the compiler is not asked).
cas "same helper in two family folders of one layer" "echec:'Aide'" - mk_f \
  CMakeLists.txt 'set(_familles x y)
mk_layer_familles(mk_f f TESTS f/tests FAMILLES ${_familles} LIENS mk_a)' \
  f/x/A.cpp 'namespace {
int Aide() { return 1; }
}  // namespace
int ValeurA() { return Aide(); }' \
  f/y/B.cpp 'namespace {
int Aide() { return 2; }
}  // namespace
int ValeurB() { return Aide(); }'

cas "same helper in two anonymous namespaces" "echec:'Aide'" echec couche \
  couche/A.cpp 'namespace {
int Aide() { return 1; }
}  // namespace
int ValeurA() { return Aide(); }' \
  couche/B.cpp 'namespace {
int Aide() { return 2; }
}  // namespace
int ValeurB() { return Aide(); }'

cas "same helper name, other parameters (compiles today)" "echec:'Aide'" succes couche \
  couche/A.cpp 'namespace {
int Aide(int AValeur) { return AValeur; }
}  // namespace
int ValeurA() { return Aide(1); }' \
  couche/B.cpp 'namespace {
int Aide(const char* ATexte) { return ATexte[0]; }
}  // namespace
int ValeurB() { return Aide("b"); }'

cas "same static helper" "echec:'Aide'" echec couche \
  couche/A.cpp 'static int Aide() { return 1; }
int ValeurA() { return Aide(); }' \
  couche/B.cpp 'static int Aide() { return 2; }
int ValeurB() { return Aide(); }'

cas "same constant at global scope" "echec:'kX'" echec couche \
  couche/A.cpp 'constexpr int kX = 1;
int ValeurA() { return kX; }' \
  couche/B.cpp 'constexpr int kX = 1;
int ValeurB() { return kX; }'

cas "same struct in anonymous namespaces" "echec:'TAide'" echec couche \
  couche/A.cpp 'namespace {
struct TAide {
  int FValeur = 1;
};
}  // namespace
int ValeurA() { return TAide().FValeur; }' \
  couche/B.cpp 'namespace {
struct TAide {
  int FValeur = 2;
};
}  // namespace
int ValeurB() { return TAide().FValeur; }'

cas "same struct outside any anonymous namespace" "echec:'TAide'" echec couche \
  couche/A.cpp 'struct TAide {
  int FValeur = 1;
};
int ValeurA() { return TAide().FValeur; }' \
  couche/B.cpp 'struct TAide {
  int FValeur = 2;
};
int ValeurB() { return TAide().FValeur; }'

cas "same enumerator of unscoped enumerations" "echec:'Rouge'" echec couche \
  couche/A.cpp 'namespace {
enum { Rouge };
}  // namespace
int ValeurA() { return Rouge; }' \
  couche/B.cpp 'namespace {
enum Teinte { Vert, Rouge };
}  // namespace
int ValeurB() { return Rouge; }'

cas "same alias of other types" "echec:'Alias'" echec couche \
  couche/A.cpp 'namespace {
using Alias = int;
}  // namespace
Alias ValeurA() { return 1; }' \
  couche/B.cpp 'namespace {
using Alias = long;
}  // namespace
Alias ValeurB() { return 2; }'

cas "same alias of the same type (compiles today)" "echec:'Alias'" succes couche \
  couche/A.cpp 'namespace {
using Alias = int;
}  // namespace
Alias ValeurA() { return 1; }' \
  couche/B.cpp 'namespace {
using Alias = int;
}  // namespace
Alias ValeurB() { return 2; }'

cas "anonymous-namespace helper against a static one" "echec:'Aide'" echec couche \
  couche/A.cpp 'namespace {
int Aide() { return 1; }
}  // namespace
int ValeurA() { return Aide(); }' \
  couche/B.cpp 'static int Aide() { return 2; }
int ValeurB() { return Aide(); }'

cas "helper behind raw strings, digit separators and character literals" "echec:'Aide'" echec couche \
  couche/A.cpp 'const char* const kBrut = R"x(")} namespace {)x";
constexpr long kMillion = 1'"'"'000'"'"'000;
constexpr char kAccolade = '"'"'}'"'"';
namespace {
int Aide() { return 1; }
}  // namespace
int ValeurA() { return Aide() + kBrut[0] + kAccolade + kMillion; }' \
  couche/B.cpp 'namespace {
int Aide() { return 2; }
}  // namespace
int ValeurB() { return Aide(); }'

cas "macro left defined, used as a name in another file" "echec:macro NOMBRE_AIDES" echec couche \
  couche/A.cpp '#define NOMBRE_AIDES 3
int ValeurA() { return NOMBRE_AIDES; }' \
  couche/B.cpp 'int NOMBRE_AIDES = 2;
int ValeurB() { return NOMBRE_AIDES; }'

cas "test file whose tests are not in its namespace" "echec:namespace AideTest" - couche/tests \
  couche/tests/AideTest.cpp 'namespace {
int Aide() { return 1; }
}  // namespace'

cas "fixture of another folder compiled with the tests" "echec:'Aide'" echec queries/tests \
  base/tests/BaseEssai.cpp 'namespace {
int Aide() { return 1; }
}  // namespace
int ValeurEssai() { return Aide(); }' \
  queries/tests/RequeteTest.cpp 'namespace {
int Aide() { return 2; }
}  // namespace
namespace RequeteTest {
int Valeur() { return Aide(); }
}  // namespace RequeteTest'

# --- What the checker must accept ------------------------------------------

cas "same helper in per-file namespaces" succes succes couche/tests \
  couche/tests/ATest.cpp 'namespace ATest {
namespace {
int Aide() { return 1; }
}  // namespace
int Valeur() { return Aide(); }
}  // namespace ATest' \
  couche/tests/BTest.cpp 'namespace BTest {
namespace {
int Aide() { return 2; }
}  // namespace
int Valeur() { return Aide(); }
}  // namespace BTest'

cas "same local variables in function bodies" succes succes couche \
  couche/A.cpp 'int ValeurA() {
  int total = 1;
  static int appels = 0;
  struct TLocal {
    int n;
  };
  return total + appels + TLocal{1}.n;
}' \
  couche/B.cpp 'int ValeurB() {
  int total = 2;
  static int appels = 0;
  struct TLocal {
    int n;
  };
  return total + appels + TLocal{2}.n;
}'

cas "same member names in different classes" succes succes couche \
  couche/A.cpp 'namespace {
struct TAideA {
  static constexpr int kX = 1;
  using Alias = int;
  enum { Rouge };
  int Aide() const { return kX; }
  int FValeur = 0;
};
}  // namespace
int ValeurA() { return TAideA().Aide(); }' \
  couche/B.cpp 'namespace {
class TAideB {
 public:
  static constexpr int kX = 2;
  using Alias = long;
  enum { Rouge };
  int Aide() const { return kX; }
  int FValeur = 0;
};
}  // namespace
int ValeurB() { return TAideB().Aide(); }'

cas "out-of-line member definitions" succes succes couche \
  couche/A.cpp 'struct TAideA {
  void f();
  static int kCompte;
};
void TAideA::f() {}
int TAideA::kCompte = 0;' \
  couche/B.cpp 'struct TAideB {
  void f();
  static int kCompte;
};
void TAideB::f() {}
int TAideB::kCompte = 0;'

cas "macro #undef-ed at the end of its file" succes succes couche \
  couche/A.cpp '#define NOMBRE_AIDES 3
int ValeurA() { return NOMBRE_AIDES; }
#undef NOMBRE_AIDES' \
  couche/B.cpp 'int NOMBRE_AIDES = 2;
int ValeurB() { return NOMBRE_AIDES; }'

cas "names inside string literals and comments" succes succes couche \
  couche/A.cpp 'namespace {
int Aide() { return 1; }
}  // namespace
int ValeurA() { return Aide(); }' \
  couche/B.cpp '// namespace { int Aide() { return 2; } }
/* static int Aide() { return 2; }
   #define NOMBRE_AIDES 3 */
const char* const kTexte = "namespace { int Aide() { return 2; } }";
const char* const kBrut = R"(static int Aide() { return 2; })";
int ValeurB() { return kTexte[0] + kBrut[0]; }'

cas "same prototypes and forward declarations only" succes succes couche \
  couche/A.cpp 'int Aide(int);
struct TAide;
namespace {
struct TAvant;
}  // namespace
int ValeurA() { return 1; }' \
  couche/B.cpp 'int Aide(int);
struct TAide;
namespace {
struct TAvant;
}  // namespace
int ValeurB() { return 2; }'

cas "same helper in differently named namespaces" succes succes couche \
  couche/A.cpp 'namespace Un {
namespace {
int Aide() { return 1; }
}  // namespace
int Valeur() { return Aide(); }
}  // namespace Un' \
  couche/B.cpp 'namespace Deux {
namespace {
int Aide() { return 2; }
}  // namespace
int Valeur() { return Aide(); }
}  // namespace Deux'

wait
echecs=0
i=0
while [ "$i" -lt "$numero" ]; do
  i=$((i + 1))
  racine="$temporaire/$i"
  nom=$(cat "$racine.nom")
  verdict=$(cat "$racine.verdict")
  compilation=$(cat "$racine.compilation")
  if [ "$(cat "$racine.code")" = 0 ]; then obtenu=succes; else obtenu=echec; fi
  if [ "${verdict%%:*}" != "$obtenu" ]; then
    echecs=$((echecs + 1))
    echo "ECHEC - $nom: verifier-unite says $obtenu, expected ${verdict%%:*}"
    sed 's/^/    /' "$racine.sortie"
    continue
  fi
  if [ "$obtenu" = echec ] && ! grep -qF -- "${verdict#echec:}" "$racine.sortie"; then
    echecs=$((echecs + 1))
    echo "ECHEC - $nom: verifier-unite refuses it, but its report does not show ${verdict#echec:}"
    sed 's/^/    /' "$racine.sortie"
    continue
  fi
  if [ -f "$racine.code-compilateur" ]; then
    if [ "$(cat "$racine.code-compilateur")" = 0 ]; then compile=succes; else compile=echec; fi
    if [ "$compile" != "$compilation" ]; then
      echecs=$((echecs + 1))
      echo "ECHEC - $nom: the joined unit's compile gives $compile, the table says $compilation"
      sed 's/^/    /' "$racine.compilateur"
      continue
    fi
  fi
  echo "ok - $nom ($obtenu)"
done

if [ -z "$compilateur" ]; then
  echo "(no compiler found: the joined units were not compiled)"
fi
if [ "$echecs" -ne 0 ]; then
  echo "$echecs case(s) failed"
  exit 1
fi
echo "all $numero cases passed"
