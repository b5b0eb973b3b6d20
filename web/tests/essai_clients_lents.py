"""The spaces' server (ServeurEspacesEssai, with the product's blacklist and
its default limits) under slowhttptest from 127.0.0.1: slow bodies posted
to "appelfonction" and slow heads, each run opening more connections than
one client may hold, both at once: those over the cap are refused, those
held are closed once they fall under the minimum pace. Meanwhile a client at 127.0.0.2 asks
for the spaces' first page every half second and must get each 200 within
a second; the server's resident memory must stay within 64 MiB of what it
held before the attack. Afterwards the attacking address is in the
blacklist's table, scored once for its refused connections.

    python3 essai_clients_lents.py <ServeurEspacesEssai>
"""
import os
import re
import socket
import subprocess
import sys
import threading
import time

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))

from serveur_essai import Echecs, Serveur  # noqa: E402

BINAIRE = sys.argv[1]
# More than the 256 connections one client may hold by default.
CONNEXIONS = 320
DUREE = 40
CROISSANCE_MAX = 64 * 1024 * 1024
echecs = Echecs()


def memoire_residente(pid):
    with open("/proc/%d/status" % pid) as f:
        for ligne in f:
            if ligne.startswith("VmRSS:"):
                return int(ligne.split()[1]) * 1024
    return 0


def demander(port, source, chemin="/"):
    """The status and the seconds taken by one GET from that address."""
    debut = time.monotonic()
    s = socket.create_connection(("127.0.0.1", port), timeout=5, source_address=(source, 0))
    try:
        s.sendall(("GET %s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n" % chemin).encode())
        recu = b""
        while True:
            morceau = s.recv(65536)
            if not morceau:
                break
            recu += morceau
    finally:
        s.close()
    statut = int(recu[9:12]) if recu.startswith(b"HTTP/1.") else 0
    return statut, time.monotonic() - debut, recu


def slowhttptest(mode, port, chemin):
    # slowhttptest polls its sockets without waiting: left at the normal
    # priority it takes a whole core for the attack's forty seconds, away
    # from the tests run beside this one. At the lowest priority it runs on
    # what they leave, which is plenty for a byte every two seconds per
    # connection.
    return subprocess.Popen(["nice", "-n", "19", "slowhttptest", mode, "-c", str(CONNEXIONS), "-r", "200", "-i", "2", "-x", "10",
                             "-s", "65536", "-l", str(DUREE), "-p", "3", "-u",
                             "http://127.0.0.1:%d%s" % (port, chemin)],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


with Serveur(BINAIRE, "--blacklist", echecs=echecs) as serveur:
    port = serveur.port
    pid = serveur.processus.pid
    statut, _, _ = demander(port, "127.0.0.2")
    echecs.egal(statut, 200, "première page avant l'attaque")
    avant = memoire_residente(pid)

    attaques = [slowhttptest("-B", port, "/appelfonction"), slowhttptest("-H", port, "/")]
    sondes = []
    pic = avant
    fin = time.monotonic() + DUREE
    while time.monotonic() < fin:
        try:
            sondes.append(demander(port, "127.0.0.2")[:2])
        except OSError as e:
            sondes.append((0, 99.0))
            print("sonde : %s" % e, flush=True)
        pic = max(pic, memoire_residente(pid))
        time.sleep(0.5)
    sorties = []
    for attaque in attaques:
        try:
            sorties.append(attaque.communicate(timeout=60)[0])
        except subprocess.TimeoutExpired:
            attaque.kill()
            sorties.append(attaque.communicate()[0])

    echecs.verifier(len(sondes) >= DUREE, "sondes faites : %d" % len(sondes))
    refusees = [s for s in sondes if s[0] != 200]
    lentes = [s for s in sondes if s[1] > 1.0]
    echecs.verifier(not refusees, "127.0.0.2 servie à chaque fois : %r" % refusees[:5])
    echecs.verifier(not lentes, "127.0.0.2 servie en moins d'une seconde : %r" % lentes[:5])
    print("sondes %d, la plus lente %.3f s ; mémoire %d Kio avant, %d Kio au plus haut" %
          (len(sondes), max(s[1] for s in sondes), avant // 1024, pic // 1024), flush=True)
    echecs.verifier(pic - avant <= CROISSANCE_MAX,
                    "mémoire résidente : %d Kio de plus (au plus %d)" % ((pic - avant) // 1024, CROISSANCE_MAX // 1024))
    # slowhttptest saw connections refused or closed by the server, not
    # all of them held.
    for mode, sortie in zip(("corps lent", "entête lent"), sorties):
        sortie = re.sub(r"\x1b\[[0-9;]*[A-Za-z]", "", sortie)
        connectees = [int(n) for n in re.findall(r"connected:\s+(\d+)", sortie)]
        fermees = [int(n) for n in re.findall(r"closed:\s+(\d+)", sortie)]
        print("%s : au plus %d connexions tenues, %d fermées" % (mode, max(connectees or [0]), max(fermees or [0])),
              flush=True)
        # A connection being refused may be counted a moment before its
        # 503 is read: a small margin.
        echecs.verifier(connectees and max(connectees) <= 256 + 16,
                        "%s : jamais plus de 256 connexions tenues : %r" % (mode, connectees[-5:]))
        echecs.verifier(fermees and max(fermees) >= CONNEXIONS - 256,
                        "%s : des connexions refusées par le serveur : %r" % (mode, fermees[-5:]))
        # Those held were closed by the server, too slow, before the end.
        echecs.verifier("No open connections left" in sortie,
                        "%s : toutes fermées par le serveur avant la fin : %r" % (mode, sortie[-300:]))

    # Once the attack is over, the attacker is served again, and the
    # blacklist (which answers 127.0.0.1 only) scored it.
    statut, _, page = demander(port, "127.0.0.1", "/BlacklistEnCours.html")
    echecs.egal(statut, 200, "page de la blacklist")
    echecs.verifier(b'"127.0.0.1"' in page, "127.0.0.1 notée dans la blacklist")
    code, journal = serveur.arreter()

echecs.terminer()
