#!/usr/bin/env python3
"""images-kit.py <source folder> <resource folder>: the kit's pictures,
drawn as text grids (<source folder>/<name>.txt, one character per pixel),
written as PNG files into <resource folder>/<NAME> (the resource type's
folder, the name in capitals as resources are). The pictures are drawn in
the shades of the reference colour set "Olive", which the skin manager
recolours into a skin's set; fuchsia is the transparent colour.

Characters: "." fuchsia, "L" CouleurLight, "l" CouleurLegere, "c"
CouleurClaire, "1" CouleurMoyen1, "2" CouleurMoyen2, "f" CouleurFoncee,
"s" CouleurSombre, "w" white, "k" black. Lines starting with "#" are
comments. Every row has the same width; anything else stops the build.
"""
import os
import struct
import sys
import zlib

# "Olive" as RGB (its TColor values are blue-green-red).
TEINTES = {
    ".": (0xFF, 0x00, 0xFF),
    "L": (0xFE, 0xFF, 0xE5), "l": (0xF1, 0xF2, 0xC2), "c": (0xD6, 0xD9, 0x8D), "1": (0xC9, 0xCC, 0x66),
    "2": (0xAF, 0xB3, 0x3E), "f": (0x89, 0x8C, 0x1C), "s": (0x63, 0x66, 0x0A),
    "w": (0xFF, 0xFF, 0xFF), "k": (0x00, 0x00, 0x00),
}


def png(lignes):
    largeur, hauteur = len(lignes[0]), len(lignes)
    brut = b"".join(b"\x00" + b"".join(bytes(TEINTES[c]) for c in ligne) for ligne in lignes)

    def bloc(genre, donnees):
        return struct.pack(">I", len(donnees)) + genre + donnees + struct.pack(">I", zlib.crc32(genre + donnees))

    return (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 2, 0, 0, 0)) +
            bloc(b"IDAT", zlib.compress(brut, 9)) + bloc(b"IEND", b""))


def lire(chemin):
    with open(chemin, encoding="utf-8") as f:
        lignes = [l.rstrip("\n") for l in f if not l.startswith("#") and l.strip()]
    if not lignes:
        raise ValueError("%s : pas d'image" % chemin)
    for numero, ligne in enumerate(lignes, 1):
        if len(ligne) != len(lignes[0]):
            raise ValueError("%s : la ligne %d n'a pas la largeur de la première" % (chemin, numero))
        for c in ligne:
            if c not in TEINTES:
                raise ValueError("%s : caractère %r inconnu ligne %d" % (chemin, c, numero))
    return lignes


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, sortie = sys.argv[1], sys.argv[2]
    os.makedirs(sortie, exist_ok=True)
    try:
        for nom in sorted(os.listdir(source)):
            if nom.endswith(".txt"):
                octets = png(lire(os.path.join(source, nom)))
                with open(os.path.join(sortie, nom[:-4].upper()), "wb") as f:
                    f.write(octets)
    except ValueError as erreur:
        sys.exit("images-kit : %s" % erreur)


main()
