#!/usr/bin/env python3
"""Prints a free port of the loopback for a listener started a moment later.

A port handed out for bind(0) comes from the ephemeral range, where every
outgoing connection of the machine takes its local port too: under a
parallel run that opens thousands of connections, one of them can take it
before the listener binds. The port is drawn at random below that range
instead, and kept only if it binds now.

Nor does it hold two ones side by side: the windows draw "11" narrower than
any other pair of digits (their font kerns it), and the window tests'
pictures mask the addresses' text, not the columns placed after it."""
import random
import socket


def port_libre():
    try:
        with open("/proc/sys/net/ipv4/ip_local_port_range") as plage:
            premier_ephemere = int(plage.read().split()[0])
    except (OSError, ValueError, IndexError):
        premier_ephemere = 32768
    candidats = [random.randrange(10000, premier_ephemere) for _ in range(400)] if premier_ephemere > 11000 else []
    candidats = [port for port in candidats if "11" not in str(port)]
    for port in candidats + [0]:
        s = socket.socket()
        try:
            s.bind(("127.0.0.1", port))
            return s.getsockname()[1]
        except OSError:
            continue
        finally:
            s.close()
    raise SystemExit("aucun port libre")


if __name__ == "__main__":
    print(port_libre())
