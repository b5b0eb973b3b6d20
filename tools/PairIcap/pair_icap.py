#!/usr/bin/env python3
"""A private ICAP anti-virus peer for the tests: c-icap with ClamAV's engine.

The peer listens on a free port of 127.0.0.1 with a configuration of its own
(no user switch, its pid file, commands socket, logs and temporary files in
a folder of the test) and a signature base that holds only the test string's
MD5, which ClamAV reports as "Eicar-Test-Signature.UNOFFICIAL". ClamAV's
module reads its bases from /var/lib/clamav alone: the peer runs in mount
and user namespaces of its own (unshare -Urm), where that folder is the
test's one bound over it, so that nothing of the machine is touched and no
privilege is needed.

From Python:
    with PairIcap() as pair:
        ... pair.port ...
From another program: `python3 pair_icap.py [--dossier D]
[--jusqu-au-signal]` prints "PORT <port> PID <pid>" once the peer accepts
connections, then keeps it until its standard input ends (unless
--jusqu-au-signal), it receives SIGTERM or SIGINT, or the program that
started it ends, and stops it.

The peer is ended by its process number only. It is also asked to end when
the process that started it dies (the parent-death signal), and when the
environment names a folder in MK_PAIRS_ICAP its number is written there for
as long as it runs, so that the script running the tests can end a peer
left over by a test that was killed.
"""
import argparse
import ctypes
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

# The free port drawn below the ephemeral range, as the programs' tests draw it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "tests"))
from port_libre import port_libre  # noqa: E402

SIGNATURE_ESSAI = "44d88612fea8a8f36de82e1278abb02f:68:Eicar-Test-Signature\n"
DOSSIER_MODULES = "/usr/lib/x86_64-linux-gnu/c_icap"
DELAI_DEMARRAGE = 20.0


def _signal_a_la_mort_du_parent():
    # PR_SET_PDEATHSIG (1): the peer gets SIGTERM when its starter dies.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGTERM, 0, 0, 0)


def _dossier_modules():
    if os.path.isdir(DOSSIER_MODULES):
        return DOSSIER_MODULES
    multiarch = subprocess.run(["gcc", "-print-multiarch"], capture_output=True, text=True).stdout.strip()
    return "/usr/lib/%s/c_icap" % multiarch


class PairIcap:
    def __init__(self, dossier=None):
        self._dossier_donne = dossier
        self.dossier = None
        self.port = None
        self.processus = None
        self._fichier_pid = None

    def __enter__(self):
        self.demarrer()
        return self

    def __exit__(self, *exception):
        self.arreter()

    def _configuration(self, port):
        d = self.dossier
        modules = _dossier_modules()
        lignes = [
            "PidFile %s/c-icap.pid" % d,
            "CommandsSocket %s/c-icap.ctl" % d,
            "Port 127.0.0.1:%d" % port,
            "StartServers 1",
            "MaxServers 2",
            "ThreadsPerChild 4",
            "MinSpareThreads 1",
            "MaxSpareThreads 4",
            "TmpDir %s/tmp" % d,
            "ServerLog %s/server.log" % d,
            "AccessLog %s/access.log" % d,
            "DebugLevel 1",
            "ModulesDir %s" % modules,
            "ServicesDir %s" % modules,
            "TemplateDir /usr/share/c_icap/templates/",
            "TemplateDefaultLanguage en",
            "LoadMagicFile /etc/c-icap/c-icap.magic",
            "Module common clamav_mod.so",
            "Service antivirus_module virus_scan.so",
            "ServiceAlias AVSCAN virus_scan?allow204=on&sizelimit=off&mode=simple",
            "virus_scan.ScanFileTypes TEXT DATA EXECUTABLE ARCHIVE",
        ]
        with open(os.path.join(d, "c-icap.conf"), "w") as f:
            f.write("\n".join(lignes) + "\n")

    def demarrer(self):
        if shutil.which("c-icap") is None:
            raise RuntimeError("c-icap absent : scripts/install-deps installe c-icap, "
                               "libc-icap-mod-virus-scan et clamav")
        self.dossier = self._dossier_donne or tempfile.mkdtemp(prefix="pair-icap-")
        os.makedirs(os.path.join(self.dossier, "db"), exist_ok=True)
        os.makedirs(os.path.join(self.dossier, "tmp"), exist_ok=True)
        with open(os.path.join(self.dossier, "db", "test.hdb"), "w") as f:
            f.write(SIGNATURE_ESSAI)
        # A port found free may be taken before the peer binds it: a peer
        # that ends at once is started again on another.
        for _ in range(5):
            port = port_libre()
            self._configuration(port)
            if self._lancer(port):
                self.port = port
                return port
        raise RuntimeError("le pair ICAP n'a pas démarré : " + self._journal())

    def _lancer(self, port):
        commande = "mount --bind %s /var/lib/clamav && exec c-icap -N -f %s" % (
            _citer(os.path.join(self.dossier, "db")), _citer(os.path.join(self.dossier, "c-icap.conf")))
        sortie = open(os.path.join(self.dossier, "sortie.log"), "ab")
        # A session of its own: the peer's workers share its group, which is
        # ended with it.
        self.processus = subprocess.Popen(["unshare", "-Urm", "sh", "-c", commande], stdin=subprocess.DEVNULL,
                                          stdout=sortie, stderr=subprocess.STDOUT, start_new_session=True,
                                          preexec_fn=_signal_a_la_mort_du_parent)
        sortie.close()
        self._noter_pid()
        echeance = time.monotonic() + DELAI_DEMARRAGE
        while time.monotonic() < echeance:
            if self.processus.poll() is not None:
                self._oublier_pid()
                return False
            try:
                with socket.create_connection(("127.0.0.1", port), timeout=0.5):
                    return True
            except OSError:
                time.sleep(0.05)
        self.arreter()
        raise RuntimeError("le pair ICAP n'écoute pas après %d s : %s" % (DELAI_DEMARRAGE, self._journal()))

    def _journal(self):
        textes = []
        for nom in ("sortie.log", "server.log"):
            try:
                with open(os.path.join(self.dossier, nom), errors="replace") as f:
                    textes.append(f.read()[-2000:])
            except OSError:
                pass
        return " | ".join(textes)

    def _noter_pid(self):
        dossier = os.environ.get("MK_PAIRS_ICAP")
        if not dossier or not os.path.isdir(dossier):
            return
        self._fichier_pid = os.path.join(dossier, "%d.pid" % self.processus.pid)
        with open(self._fichier_pid, "w") as f:
            f.write("%d\n" % self.processus.pid)

    def _oublier_pid(self):
        if self._fichier_pid:
            try:
                os.unlink(self._fichier_pid)
            except OSError:
                pass
            self._fichier_pid = None

    def arreter(self):
        """Ends the peer by its number (its group once it is gone); removes
        its folder when this object made it."""
        if self.processus is not None:
            pid = self.processus.pid
            if self.processus.poll() is None:
                self.processus.send_signal(signal.SIGTERM)
                try:
                    self.processus.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    self.processus.kill()
                    self.processus.wait()
            # Workers that outlived the main process.
            try:
                os.killpg(pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
            # The signal is delivered after killpg returns: until the last
            # worker is gone, a connection can still be taken, then reset.
            # The peer is stopped once its port refuses connections.
            fin = time.monotonic() + 5
            while self.port and time.monotonic() < fin:
                try:
                    with socket.create_connection(("127.0.0.1", self.port), timeout=0.5):
                        pass
                except ConnectionRefusedError:
                    break
                except OSError:
                    pass
                time.sleep(0.05)
            self.processus = None
            self._oublier_pid()
        if self.dossier is not None and self._dossier_donne is None:
            shutil.rmtree(self.dossier, ignore_errors=True)
            self.dossier = None

    def en_marche(self):
        return self.processus is not None and self.processus.poll() is None


def _citer(texte):
    return "'" + texte.replace("'", "'\\''") + "'"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dossier", help="dossier du pair (un dossier temporaire sinon)")
    parser.add_argument("--jusqu-au-signal", action="store_true",
                        help="garder le pair jusqu'à SIGTERM ou SIGINT, sans lire l'entrée standard")
    arguments = parser.parse_args()

    def fin(signum, frame):
        raise SystemExit(0)

    signal.signal(signal.SIGTERM, fin)
    signal.signal(signal.SIGINT, fin)
    parent = os.getppid()
    pair = PairIcap(arguments.dossier)
    try:
        pair.demarrer()
        print("PORT %d PID %d" % (pair.port, pair.processus.pid), flush=True)
        entree = None if arguments.jusqu_au_signal else sys.stdin.buffer
        # Until the input ends, a signal comes, the starter dies (the
        # process is then given to another parent) or the peer itself ends.
        while os.getppid() == parent and pair.en_marche():
            if entree is None:
                time.sleep(1)
            elif select.select([entree], [], [], 1)[0] and not os.read(entree.fileno(), 4096):
                break
    finally:
        # The end signal that follows a closed input must not cut the stop
        # short: the peer's workers would outlive it, still holding the port.
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        pair.arreter()


if __name__ == "__main__":
    main()
