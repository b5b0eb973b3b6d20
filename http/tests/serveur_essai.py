"""What the tests of ServeurHttpEssai share: the server started on a free
port of 127.0.0.1 and ended by its process number with SIGTERM, its clean
exit checked (code 0, no sanitizer report), raw socket clients and checks
that count their failures."""
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time

RAPPORTS_SANITIZER = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer")


class Echecs:
    def __init__(self):
        self.nombre = 0
        self.passes = 0

    def verifier(self, condition, message):
        if condition:
            self.passes += 1
        else:
            self.nombre += 1
            print("ECHEC : " + message, flush=True)

    def egal(self, obtenu, attendu, message):
        self.verifier(obtenu == attendu, "%s : obtenu %r, attendu %r" % (message, obtenu, attendu))

    def terminer(self):
        print("%d passed, %d failed" % (self.passes, self.nombre), flush=True)
        sys.exit(1 if self.nombre else 0)


class Serveur:
    def __init__(self, binaire, *options, echecs=None):
        self.echecs = echecs
        self.erreurs = tempfile.TemporaryFile(mode="w+")
        self.processus = subprocess.Popen([binaire, "--port", "0"] + list(options), stdout=subprocess.PIPE,
                                          stderr=self.erreurs, text=True)
        ligne = self.processus.stdout.readline().strip()
        if not ligne.startswith("PRET "):
            raise RuntimeError("le serveur n'a pas démarré : %r" % ligne)
        self.port = int(ligne.split()[1])
        self.url = "http://127.0.0.1:%d" % self.port

    def journal(self):
        self.erreurs.flush()
        self.erreurs.seek(0)
        return self.erreurs.read()

    def arreter(self):
        """Ends the server by its process number; checks it exits cleanly."""
        self.processus.send_signal(signal.SIGTERM)
        try:
            code = self.processus.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.processus.kill()
            code = self.processus.wait()
        texte = self.journal()
        if self.echecs is not None:
            self.echecs.egal(code, 0, "code de sortie du serveur sur SIGTERM")
            rapports = [r for r in RAPPORTS_SANITIZER if r in texte]
            self.echecs.verifier(not rapports, "rapport du sanitizer : %s" % texte[-4000:])
        return code, texte

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.processus.poll() is None:
            self.arreter()


class Client:
    """A raw socket client that keeps what came after an answer."""

    def __init__(self, port, source=None):
        self.s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        if source:
            self.s.bind((source, 0))
        self.s.settimeout(10)
        self.s.connect(("127.0.0.1", port))
        self.tampon = b""

    def envoyer(self, donnees):
        self.s.sendall(donnees)

    def _lire(self):
        try:
            morceau = self.s.recv(65536)
        except ConnectionResetError:
            morceau = b""
        self.tampon += morceau
        return bool(morceau)

    def reponse(self, sans_corps=False):
        """One whole answer (head and Content-Length bytes), or what came
        before the server closed."""
        while b"\r\n\r\n" not in self.tampon:
            if not self._lire():
                tout, self.tampon = self.tampon, b""
                return tout
        tete, _, reste = self.tampon.partition(b"\r\n\r\n")
        longueur = 0
        for ligne in tete.split(b"\r\n")[1:]:
            nom, _, valeur = ligne.partition(b":")
            if nom.lower() == b"content-length":
                longueur = int(valeur.strip())
        if sans_corps:
            longueur = 0
        while len(self.tampon) < len(tete) + 4 + longueur:
            if not self._lire():
                break
        fin = len(tete) + 4 + longueur
        reponse, self.tampon = self.tampon[:fin], self.tampon[fin:]
        return reponse

    def ferme_par_le_serveur(self, delai=10):
        """True when the server ends the connection within delai seconds
        (what it still sends is kept)."""
        self.s.settimeout(delai)
        try:
            while self._lire():
                pass
            return True
        except socket.timeout:
            return False
        finally:
            self.s.settimeout(10)

    def fermer(self):
        self.s.close()


class ServeurCommande(Serveur):
    """A test server on a free port of 127.0.0.1, with a pipe on its
    standard input for its commands and, when `journaux` is true, its
    journals in a temporary folder removed when it ends."""

    def __init__(self, binaire, *options, echecs=None, journaux=True):
        self.echecs = echecs
        self.erreurs = tempfile.TemporaryFile(mode="w+")
        self.dossier = tempfile.TemporaryDirectory() if journaux else None
        arguments = [binaire, "--port", "0"] + list(options)
        if self.dossier:
            arguments += ["--journaux", self.dossier.name]
        self.processus = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                          stderr=self.erreurs, text=True)
        ligne = self.processus.stdout.readline().strip()
        if not ligne.startswith("PRET "):
            raise RuntimeError("le serveur n'a pas démarré : %r %s" % (ligne, self.journal()[-2000:]))
        self.port = int(ligne.split()[1])
        self.url = "http://127.0.0.1:%d" % self.port

    def commande(self, texte):
        self.processus.stdin.write(texte + "\n")
        self.processus.stdin.flush()
        reponse = self.processus.stdout.readline().strip()
        if reponse != "OK":
            raise RuntimeError("commande refusée : %s (%r)" % (texte, reponse))

    def arreter(self):
        resultat = super().arreter()
        if self.dossier:
            self.dossier.cleanup()
        return resultat
