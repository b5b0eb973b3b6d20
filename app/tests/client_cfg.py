#!/usr/bin/env python3
"""Writes a Client.cfg (link/format-client-cfg.md) for the program's tests.

    client_cfg.py <file> <protocol: 0 UDP discovery, 1 TCP> <UDP port> [<address> <TCP port> <designation>]...

Each triple after the UDP port is a server of the establishment (the direct
list), written in the order given.
"""
import struct
import sys


def chaine255(texte):
    octets = texte.encode("utf-16-le")
    return struct.pack("<H", len(texte)) + octets + b"\0" * (510 - len(octets))


def chaine(texte, capacite):
    octets = texte.encode("utf-16-le")
    return struct.pack("<H", len(texte)) + octets + b"\0" * (2 * capacite - len(octets))


def ligne(adresse, port, designation):
    octets = b"\0" * 8 + chaine(adresse, 60) + chaine(port, 32) + chaine(designation, 50) + b"\0" * 2
    assert len(octets) == 300
    return octets


def main():
    chemin, protocole, port_udp = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    serveurs = [sys.argv[i:i + 3] for i in range(4, len(sys.argv) - 2, 3)]
    version = struct.pack("<4H", 21, 0, 0, 15) + b"\0" * 56
    octets = (struct.pack("<h", -2) + version + b"\0" + chaine255(port_udp) + struct.pack("<H", protocole) +
              chaine255("0") + struct.pack("<I", len(serveurs)))
    assert len(octets) == 1097
    octets += b"".join(ligne(*serveur) for serveur in serveurs)
    with open(chemin, "wb") as fichier:
        fichier.write(octets)


if __name__ == "__main__":
    main()
