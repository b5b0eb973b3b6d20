#!/usr/bin/env python3
"""Writes a Client.cfg (link/format-client-cfg.md) for the program's tests.

    client_cfg.py <file> <protocol: 0 UDP discovery, 1 TCP> <UDP port>
"""
import struct
import sys


def chaine255(texte):
    octets = texte.encode("utf-16-le")
    return struct.pack("<H", len(texte)) + octets + b"\0" * (510 - len(octets))


def main():
    chemin, protocole, port_udp = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    version = struct.pack("<4H", 21, 0, 0, 15) + b"\0" * 56
    octets = (struct.pack("<h", -2) + version + b"\0" + chaine255(port_udp) + struct.pack("<H", protocole) +
              chaine255("0") + struct.pack("<I", 0))
    assert len(octets) == 1097
    with open(chemin, "wb") as fichier:
        fichier.write(octets)


if __name__ == "__main__":
    main()
