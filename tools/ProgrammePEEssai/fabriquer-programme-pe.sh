#!/bin/sh
# Makes a small Windows program with the binutils of mingw-w64, for the tests
# of the resource patcher and of the rich-client installer.
#   fabriquer-programme-pe.sh <sortie.exe> <forme>
# forme: pe32plus   64-bit, resources last (RCDATA CONFIGURATION "ancienne",
#                   RCDATA AUTRE, a named type MANIFESTE)
#        pe32       the same in 32 bits
#        reloc      64-bit, a relocation section after the resources
#        nu         64-bit, no resources at all
set -e
sortie=$1
forme=$2
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier"
# windres preprocesses with gcc, which the tests need not have: the script
# has no directive, so it is given as is.
printf '#!/bin/sh\nfor a; do f="$a"; done\ncat "$f"\n' > pp.sh
chmod +x pp.sh
cat > r.rc <<'FIN'
LANGUAGE 0, 0
CONFIGURATION RCDATA { "ancienne" }
AUTRE RCDATA { "autre donnee" }
1 MANIFESTE { "<assembly/>" }
LANGUAGE 12, 1
CONFIGURATION RCDATA { "francaise" }
FIN
# An address in the data, which the relocation section lists.
adresse=.quad
[ "$forme" = pe32 ] && adresse=.long
printf '.text\n.globl debut\ndebut:\n  ret\n.data\n%s debut\n' "$adresse" > c.s
options="-s -e debut --subsystem windows --no-insert-timestamp"
case "$forme" in
  pe32)
    x86_64-w64-mingw32-windres --preprocessor=./pp.sh -F pe-i386 -i r.rc -o r.o
    x86_64-w64-mingw32-as --32 c.s -o c.o
    # The 64-bit binutils carry no default script for 32-bit programs.
    cat > s32.x <<'FIN'
OUTPUT_FORMAT(pei-i386)
SECTIONS
{
  . = SIZEOF_HEADERS;
  . = ALIGN(__section_alignment__);
  .text __image_base__ + __section_alignment__ : { *(.text) }
  .data BLOCK(__section_alignment__) : { *(.data) }
  .rsrc BLOCK(__section_alignment__) : { *(.rsrc) *(SORT(.rsrc$*)) }
  /DISCARD/ : { *(.drectve) }
}
FIN
    x86_64-w64-mingw32-ld -m i386pe -T s32.x $options -o p.exe c.o r.o ;;
  pe32plus)
    x86_64-w64-mingw32-windres --preprocessor=./pp.sh -i r.rc -o r.o
    x86_64-w64-mingw32-as c.s -o c.o
    x86_64-w64-mingw32-ld $options --disable-reloc-section -o p.exe c.o r.o ;;
  reloc)
    x86_64-w64-mingw32-windres --preprocessor=./pp.sh -i r.rc -o r.o
    x86_64-w64-mingw32-as c.s -o c.o
    x86_64-w64-mingw32-ld $options --dynamicbase --enable-reloc-section -o p.exe c.o r.o ;;
  nu)
    x86_64-w64-mingw32-as c.s -o c.o
    x86_64-w64-mingw32-ld $options --disable-reloc-section -o p.exe c.o ;;
  *) echo "forme inconnue : $forme" >&2; exit 2 ;;
esac
cp p.exe "$sortie"
