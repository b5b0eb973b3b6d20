"""ServeurHttpRappelEssai driven from outside: curl and raw sockets against
the sign-on callback listener and its test servers on two prefixes of one
port; the two main-thread calls, the early answer, large heads and bodies,
the 500 page, the traces in order, a port held by another process, a stop
with a request half received; each run ends with a clean exit (no sanitizer
report). The TLS checks use a test authority and server certificate made
by openssl in a temporary folder."""
import os
import re
import signal
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serveur_essai import RAPPORTS_SANITIZER, Client, Echecs  # noqa: E402
# A port drawn below the ephemeral range, which outgoing connections take
# from (the other tests' connections among them).
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "tests"))
from port_libre import port_libre  # noqa: E402

BINAIRE = sys.argv[1]
echecs = Echecs()


class ServeurRappel:
    """The tool on its prefixes; ended by its process number."""

    def __init__(self, *options, attendre=True):
        self.erreurs = tempfile.TemporaryFile(mode="w+")
        self.processus = subprocess.Popen([BINAIRE] + list(options), stdout=subprocess.PIPE, stderr=self.erreurs,
                                          text=True)
        self.ligne = self.processus.stdout.readline().rstrip("\n")
        if attendre and not self.ligne.startswith("PRET "):
            self.arreter()
            raise RuntimeError("le serveur n'a pas démarré : %r / %s" % (self.ligne, self.journal()[-2000:]))

    def journal(self):
        self.erreurs.flush()
        self.erreurs.seek(0)
        return self.erreurs.read()

    def traces(self):
        return [ligne[6:] for ligne in self.journal().splitlines() if ligne.startswith("TRACE ")]

    def attendre_trace(self, trace, depuis=0, delai=60):
        """The traces from the rank depuis on, once they hold trace (the
        server writes them from its own threads, after the answer)."""
        fin = time.monotonic() + delai
        while trace not in self.traces()[depuis:] and time.monotonic() < fin and self.processus.poll() is None:
            time.sleep(0.05)
        return self.traces()[depuis:]

    def appels(self, genre):
        return [ligne.split()[2:] for ligne in self.journal().splitlines() if ligne.startswith("APPEL " + genre + " ")]

    def arreter(self, de_lui_meme=False):
        if de_lui_meme:
            try:
                self.processus.wait(timeout=30)
            except subprocess.TimeoutExpired:
                pass
        if self.processus.poll() is None:
            self.processus.send_signal(signal.SIGTERM)
        try:
            code = self.processus.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.processus.kill()
            code = self.processus.wait()
        texte = self.journal()
        rapports = [r for r in RAPPORTS_SANITIZER if r in texte]
        echecs.verifier(not rapports, "rapport du sanitizer : %s" % texte[-4000:])
        return code


def curl(*arguments):
    r = subprocess.run(["curl", "-s", "--max-time", "20"] + list(arguments), capture_output=True)
    return r.returncode, r.stdout, r.stderr.decode("utf-8", "replace")


def entetes(reponse):
    tete = reponse.partition(b"\r\n\r\n")[0].decode("latin-1").split("\r\n")
    valeurs = {}
    for ligne in tete[1:]:
        nom, _, valeur = ligne.partition(":")
        valeurs[nom.strip().lower()] = valeur.strip()
    return tete[0], valeurs


def corps(reponse):
    return reponse.partition(b"\r\n\r\n")[2]


def sous_suite(lignes, attendues):
    """True when the expected lines come among the lines, in this order."""
    i = 0
    for ligne in lignes:
        if i < len(attendues) and ligne == attendues[i]:
            i += 1
    return i == len(attendues)


PAGE_500 = (b'<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" '
            b'"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">\r\n'
            b'<html xmlns="http://www.w3.org/1999/xhtml">\r\n'
            b'<head>\r\n'
            b'<meta http-equiv="Content-Type" content="text/html; charset=UTF-8" />\r\n'
            b'<title>Internal Server Error</title>\r\n'
            b'</head>\r\n'
            b'<body>\r\n'
            b'<p>a&lt;b&amp;c</p>\r\n'
            b'</body>\r\n'
            b'</html>\r\n')

port = port_libre()
base = "http://127.0.0.1:%d" % port
serveur = ServeurRappel("--prefixe", base + "/cas/", "--prefixe", base + "/test/", "--traces")
try:
    # A GET answered by TraiterRequete: body, length, type, Server.
    code, sortie, _ = curl("-i", base + "/test/abc?x=1")
    ligne, valeurs = entetes(sortie)
    echecs.egal(ligne, "HTTP/1.1 200 OK", "GET : statut")
    echecs.verifier(b"prefixe=" + base.encode() + b"/test/\n" in corps(sortie), "GET : préfixe /test/ : %r" % sortie)
    echecs.verifier(b"verbe=GET\nchemin=/test/abc\nrequete=?x=1\n" in corps(sortie), "GET : requête : %r" % sortie)
    echecs.egal(valeurs.get("content-length"), str(len(corps(sortie))), "GET : Content-Length")
    echecs.egal(valeurs.get("content-type"), "text/plain; charset=utf-8", "GET : Content-Type")
    echecs.egal(valeurs.get("server"), "VIRAMEL 2011 - 0.0.15", "GET : Server")
    echecs.verifier("date" in valeurs, "GET : Date")

    # Both prefixes of the port answer; another path gets 404.
    code, sortie, _ = curl(base + "/cas/retour?ticket=ST-1")
    echecs.verifier(sortie.startswith(b"prefixe=" + base.encode() + b"/cas/\n"), "préfixe /cas/ : %r" % sortie)
    echecs.verifier(b"\nurl=" + base.encode() + b"/cas/retour?ticket=ST-1\n" in sortie, "URL complète : %r" % sortie)
    code, sortie, _ = curl("-i", base + "/autre/")
    echecs.verifier(sortie.startswith(b"HTTP/1.1 404 Not Found"), "hors préfixe : 404 : %r" % sortie[:40])

    # A request kept alive, then one that asks to close after the answer.
    c = Client(port)
    c.envoyer(b"GET /test/un HTTP/1.1\r\nHost: a\r\nConnection: keep-alive\r\n\r\n")
    r = c.reponse()
    echecs.verifier(r.startswith(b"HTTP/1.1 200 OK") and b"Connection: keep-alive\r\n" in r, "maintenue : %r" % r[:200])
    c.envoyer(b"GET /test/fermer HTTP/1.1\r\nHost: a\r\nConnection: keep-alive\r\n\r\n")
    r = c.reponse()
    echecs.verifier(r.startswith(b"HTTP/1.1 200 OK") and b"Connection: Close\r\n" in r, "fermer : %r" % r[:200])
    echecs.verifier(c.ferme_par_le_serveur(), "FDemanderDeconnexion : fermée après la réponse")
    c.fermer()

    # VerifierEntetes answers 401 before any body byte is sent.
    c = Client(port)
    c.envoyer(b"POST /test/refuser HTTP/1.1\r\nHost: a\r\nContent-Length: 1000000\r\n\r\n")
    r = c.reponse()
    echecs.verifier(r.startswith(b"HTTP/1.1 401 Unauthorized") and r.endswith(b"\r\n\r\nrefus"), "401 : %r" % r)
    echecs.verifier(c.ferme_par_le_serveur(), "401 : fermée (le corps ne sera pas lu)")
    c.fermer()

    # A 40 KiB head is taken whole.
    tete = b"GET /test/grand HTTP/1.1\r\nHost: a\r\n" + b"".join(
        b"X-Long-%02d: %s\r\n" % (i, b"v" * 2000) for i in range(21)) + b"\r\n"
    echecs.verifier(len(tete) > 40 * 1024, "tête de plus de 40 Kio")
    c = Client(port)
    c.envoyer(tete)
    r = c.reponse()
    echecs.verifier(r.startswith(b"HTTP/1.1 200 OK"), "40 Kio : 200 : %r" % r[:100])
    echecs.verifier(b"\ntampon-entetes=%d\n" % len(tete) in r, "40 Kio : tampon d'entêtes de la taille reçue : %r" % r)
    c.fermer()

    # A 100 KiB body in 16 KiB chunks, whole at TraiterRequete, once.
    donnees = bytes((i * 7) % 251 for i in range(100 * 1024))
    c = Client(port)
    c.envoyer(b"POST /test/corps HTTP/1.1\r\nHost: a\r\nContent-Length: %d\r\n\r\n" % len(donnees))
    c.envoyer(donnees)
    r = c.reponse()
    echecs.verifier(b"\ncorps=102400\nsomme=%d\n" % sum(donnees) in r, "100 Kio : corps entier : %r" % r)
    echecs.verifier(b"\ntampon-corps=16384\n" in r, "100 Kio : morceaux de 16 Kio")
    c.fermer()
    corps_100 = [a for a in serveur.appels("TraiterRequete") if a[1] == "102400"]
    echecs.egal(len(corps_100), 1, "100 Kio : TraiterRequete une fois")

    # A request without body goes straight to TraiterRequete.
    code, sortie, _ = curl(base + "/test/sans-corps")
    echecs.verifier(b"\ncorps=0\n" in sortie, "sans corps : %r" % sortie)

    # A raising TraiterRequete: the 500 page, which xmllint reads.
    code, sortie, _ = curl("-i", base + "/test/erreur")
    ligne, valeurs = entetes(sortie)
    echecs.egal(ligne, "HTTP/1.1 500 Internal Server Error", "500 : statut")
    echecs.egal(valeurs.get("content-type"), "text/html; charset=utf-8", "500 : Content-Type")
    echecs.egal(corps(sortie), PAGE_500, "500 : page")
    xml = subprocess.run(["xmllint", "--noout", "--nonet", "-"], input=corps(sortie), capture_output=True)
    echecs.egal(xml.returncode, 0, "500 : xmllint : %s" % xml.stderr.decode("utf-8", "replace"))
    code, sortie, _ = curl(base + "/test/erreur?message=%C3%A9t%C3%A9%20%3E")
    echecs.verifier(b"<p>\xc3\xa9t\xc3\xa9 &gt;</p>" in sortie, "500 : message UTF-8 échappé : %r" % sortie)

    # Accept decides GetAccepteTypeMimeXhtml.
    _, sortie, _ = curl("-H", "Accept: text/html,application/xhtml+xml;q=0.9", base + "/test/x")
    echecs.verifier(b"\nxhtml=oui\n" in sortie, "Accept xhtml : %r" % sortie)
    _, sortie, _ = curl("-H", "Accept: text/html", base + "/test/x")
    echecs.verifier(b"\nxhtml=non\n" in sortie, "Accept html : %r" % sortie)

    # Header values are ASCII; one that could end its line gives the 500 page.
    _, sortie, _ = curl("-i", base + "/test/accents")
    echecs.verifier(b"\r\nCache-Control: ??x\r\n" in sortie, "en-tête non ASCII : %r" % sortie[:300])
    _, sortie, _ = curl("-i", base + "/test/entete")
    echecs.verifier(sortie.startswith(b"HTTP/1.1 500") and b"Set-Cookie" not in sortie.partition(b"\r\n\r\n")[0],
                    "en-tête forgé : %r" % sortie[:300])

    # The traces of one GET, in order.
    avant = len(serveur.traces())
    _, sortie, _ = curl("-i", base + "/test/trace")
    traces = serveur.attendre_trace("Réponse envoyée (%d octets)" % len(sortie), avant)
    echecs.verifier(sous_suite(traces, ["Requête entrante - Entêtes disponibles", "Requête entrante - Corps reçu",
                                        "Réponse prête à être envoyée", "Réponse envoyée (%d octets)" % len(sortie)]),
                    "traces d'un GET : %r" % traces)
    echecs.verifier(sous_suite(serveur.traces(), ["En attente ...", "Requête entrante - Entêtes disponibles"]),
                    "En attente avant la première requête")
    echecs.verifier(any(t == "Requête entrante - Buffer agrandi" for t in serveur.traces()), "trace du tampon agrandi")

    # Stopping while a body is awaited: released unanswered.
    avant = len(serveur.traces())
    c = Client(port)
    c.envoyer(b"POST /test/attente HTTP/1.1\r\nHost: a\r\nContent-Length: 1000\r\n\r\n0123456789")
    serveur.attendre_trace("Requête entrante - Entêtes disponibles", avant)
    code = serveur.arreter()
    echecs.egal(code, 0, "arrêt : code de sortie")
    echecs.verifier(c.ferme_par_le_serveur(5) and c.tampon == b"", "arrêt : connexion fermée sans réponse : %r" % c.tampon)
    c.fermer()
    echecs.verifier("Arrêt du serveur" in serveur.traces(), "arrêt : tracé")
finally:
    if serveur.processus.poll() is None:
        serveur.arreter()

# The port held by another process: the idle pass raises the listener's
# failure with the reasons.
port = port_libre()
base = "http://127.0.0.1:%d" % port
occupant = subprocess.Popen([sys.executable, "-c",
                             "import socket,sys,time\n"
                             "s=socket.socket(); s.bind(('127.0.0.1', %d)); s.listen(); print('pret', flush=True)\n"
                             "time.sleep(60)" % port], stdout=subprocess.PIPE, text=True)
try:
    occupant.stdout.readline()
    prefixe = base + "/test/"
    serveur = ServeurRappel("--prefixe", prefixe, attendre=False)
    attendu = ("ERREUR Arrêt du serveur HTTP (0x00000020) : Address already in use.\\r\\n"
               "Les raisons possibles sont :\\r\\n"
               "- Le préfixe d'URL %s n'est pas réservé ou vous n'avez pas les droits nécessaires\\r\\n"
               "- Une autre application écoute actuellement sur la même adresse" % prefixe)
    echecs.egal(serveur.ligne, attendu, "port occupé")
    echecs.egal(serveur.arreter(de_lui_meme=True), 1, "port occupé : code de sortie")
finally:
    occupant.kill()
    occupant.wait()

# TLS: a test authority and a server certificate made by openssl, the
# certificate in the store and bound to 127.0.0.1 and the port, written as
# the configuration keeps them.
donnees = tempfile.mkdtemp()
travail = tempfile.mkdtemp()


def openssl(*arguments):
    r = subprocess.run(["openssl"] + list(arguments), cwd=travail, capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError("openssl %s : %s" % (" ".join(arguments), r.stderr))
    return r.stdout


courbe = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
openssl("req", "-x509", *courbe, "-keyout", "ac.cle", "-out", "ac.pem", "-days", "2", "-subj", "/CN=Autorite d'essai")
openssl("req", *courbe, "-keyout", "serveur.cle", "-out", "serveur.csr", "-subj", "/CN=Serveur de rappel")
with open(os.path.join(travail, "ext.txt"), "w") as f:
    f.write("subjectAltName=IP:127.0.0.1\n")
openssl("x509", "-req", "-in", "serveur.csr", "-CA", "ac.pem", "-CAkey", "ac.cle", "-CAcreateserial", "-out",
        "serveur.pem", "-days", "2", "-extfile", "ext.txt")
empreinte = openssl("x509", "-in", "serveur.pem", "-noout", "-fingerprint", "-sha1").strip().split("=")[1].replace(":", "")
magasin = os.path.join(donnees, "configuration-http", "magasins", "MY")
os.makedirs(magasin, mode=0o700)
for source, extension in (("serveur.pem", ".pem"), ("serveur.cle", ".cle")):
    with open(os.path.join(travail, source), "rb") as f, open(os.path.join(magasin, empreinte + extension), "wb") as g:
        g.write(f.read())
os.chmod(os.path.join(magasin, empreinte + ".cle"), 0o600)
port = port_libre()
with open(os.path.join(donnees, "configuration-http", "liaisons-certificats.txt"), "w") as f:
    f.write("127.0.0.1:%d %s {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}\n" % (port, empreinte))

base = "https://127.0.0.1:%d" % port
serveur = ServeurRappel("--donnees", donnees, "--prefixe", base + "/test/", "--prefixe", base + "/cas/")
try:
    ac = os.path.join(travail, "ac.pem")
    code, sortie, erreur = curl("-i", "--cacert", ac, base + "/test/")
    echecs.egal(code, 0, "https : curl avec l'autorité : %s" % erreur)
    echecs.verifier(sortie.startswith(b"HTTP/1.1 200 OK") and b"\nurl=" + base.encode() + b"/test/\n" in sortie,
                    "https : réponse : %r" % sortie[:300])
    code, sortie, erreur = curl("-i", base + "/test/")
    echecs.egal(code, 60, "https : sans l'autorité, curl refuse le certificat : %s" % erreur)
    # Kept alive over TLS, two prefixes, a body, then a closing answer.
    donnees_corps = bytes(range(256)) * 400
    chemin_corps = os.path.join(travail, "corps.bin")
    with open(chemin_corps, "wb") as f:
        f.write(donnees_corps)
    code, sortie, erreur = curl("--cacert", ac, "-H", "Connection: keep-alive", base + "/cas/a", "--next", "--cacert",
                                ac, "-H", "Connection: keep-alive", "--data-binary", "@" + chemin_corps, base + "/test/b",
                                "--next", "--cacert", ac, "-i", base + "/test/fermer", "-v")
    echecs.egal(code, 0, "https : trois requêtes : %s" % erreur)
    echecs.verifier(b"prefixe=" + base.encode() + b"/cas/\n" in sortie, "https : /cas/ : %r" % sortie[:200])
    echecs.verifier(b"\ncorps=102400\nsomme=%d\n" % sum(donnees_corps) in sortie, "https : corps de 100 Kio")
    echecs.verifier("Re-using existing connection" in erreur or "Reusing existing" in erreur,
                    "https : connexion réutilisée : %s" % erreur[-1500:])
    echecs.verifier(b"Connection: Close" in sortie, "https : fermeture demandée")
    # Clear HTTP on the TLS port is no request.
    c = Client(port)
    c.envoyer(b"GET /test/ HTTP/1.1\r\nHost: a\r\n\r\n")
    echecs.verifier(c.ferme_par_le_serveur() and b"HTTP/1.1 200" not in c.tampon, "https : HTTP en clair refusé")
    c.fermer()
    code, sortie, erreur = curl("--cacert", ac, base + "/test/apres")
    echecs.verifier(b"chemin=/test/apres" in sortie, "https : servi après un client en clair : %s" % erreur)
    echecs.egal(serveur.arreter(), 0, "https : code de sortie")
finally:
    if serveur.processus.poll() is None:
        serveur.arreter()

# An https prefix without a binding does not start; the complement names
# the binding that is missing.
port = port_libre()
serveur = ServeurRappel("--donnees", donnees, "--prefixe", "https://127.0.0.1:%d/test/" % port, attendre=False)
attendu = ("ERREUR Arrêt du serveur HTTP (0x00000490) : Élément introuvable.\\r\\n"
           "Aucun certificat n'est lié à 127.0.0.1:%d, 0.0.0.0:%d, [::]:%d (configuration du serveur HTTP)"
           % (port, port, port))
echecs.egal(serveur.ligne, attendu, "https sans liaison")
echecs.egal(serveur.arreter(de_lui_meme=True), 1, "https sans liaison : code de sortie")

echecs.terminer()
