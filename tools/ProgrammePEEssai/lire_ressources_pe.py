#!/usr/bin/python3
"""Prints what python3-pefile reads of a Windows program, for the tests of
the resource patcher and of the rich-client installer:
  verification <ok|ko>        the optional header's checksum
  taille-image <n>            SizeOfImage
  section <nom> <va> <taille virtuelle> <position> <taille brute>
  ressource <type> <nom> <langue> <hexa>
  avertissement <texte>       each warning of pefile (but the share of zeros)
Types and names are their numbers, or their texts."""
import sys

import pefile


def nom(entree):
    return str(entree.name) if entree.name is not None else str(entree.id)


def main():
    pe = pefile.PE(sys.argv[1])
    print("verification", "ok" if pe.verify_checksum() else "ko")
    print("taille-image", pe.OPTIONAL_HEADER.SizeOfImage)
    for s in pe.sections:
        print("section", s.Name.rstrip(b"\0").decode(), s.VirtualAddress, s.Misc_VirtualSize,
              s.PointerToRawData, s.SizeOfRawData)
    if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        for t in pe.DIRECTORY_ENTRY_RESOURCE.entries:
            for n in t.directory.entries:
                for l in n.directory.entries:
                    donnees = pe.get_data(l.data.struct.OffsetToData, l.data.struct.Size)
                    print("ressource", nom(t), nom(n), l.id, donnees.hex())
    for a in pe.get_warnings():
        # Small programs are mostly zeros; pefile says so, and it means nothing.
        if not a.startswith("Byte 0x00 makes up"):
            print("avertissement", a)


main()
