"""ServeurHttpEssai driven by curl: status pages, content coding, keep-alive,
forms and files, trusted proxies, paths under a root, a busy port."""
import os
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serveur_essai import Echecs, Serveur  # noqa: E402

BINAIRE = sys.argv[1]
echecs = Echecs()


def curl(*arguments):
    r = subprocess.run(["curl", "-s", "--max-time", "20"] + list(arguments), capture_output=True)
    return r.stdout, r.stderr.decode("utf-8", "replace")


PAGE_404 = (b"<HTML><HEAD><TITLE>Not Found</TITLE></HEAD><BODY><H1>Not Found</H1>The server has not found anything "
            b"matching the requested address (URI) ( not found ).<P></BODY></HTML>")

racine = tempfile.mkdtemp()
with open(os.path.join(racine, "a.txt"), "wb") as f:
    f.write(b"contenu de a")
secret = os.path.join(os.path.dirname(racine), "secret-%d.txt" % os.getpid())
with open(secret, "wb") as f:
    f.write(b"secret")

with Serveur(BINAIRE, "--racine", racine, "--journal", echecs=echecs) as serveur:
    u = serveur.url
    sortie, _ = curl("-i", u + "/nulle")
    echecs.egal(sortie, b"HTTP/1.1 404 Not Found\r\nContent-Type: text/html; charset=UTF-8\r\nContent-Length: 169\r\n"
                b"Pragma: no-cache\r\nCache-Control: no-cache\r\nConnection: Close\r\n\r\n" + PAGE_404, "404 exacte")
    sortie, _ = curl("-I", u + "/nulle")
    echecs.verifier(sortie.endswith(b"Connection: Close\r\n\r\n") and b"Content-Length: 169" in sortie, "HEAD : %r" % sortie)
    sortie, _ = curl("-i", "-H", "Accept-Encoding: identity;q=0", u + "/nulle")
    echecs.egal(sortie, b"HTTP/1.1 406 Not Acceptable\r\nContent-Type: text/html\r\nContent-Length: 0\r\n"
                b"Pragma: no-cache\r\nCache-Control: no-cache\r\nConnection: Close\r\n\r\n", "406")

    # deflate: curl inflates it, and the raw bytes inflate back as raw
    # deflate data.
    sortie, _ = curl("-i", "--compressed", u + "/bonjour")
    echecs.verifier(b"\r\nContent-Encoding: deflate\r\n" in sortie and sortie.endswith(b"\r\n\r\nhello hello hello"),
                    "curl --compressed : %r" % sortie)
    sortie, _ = curl("-H", "Accept-Encoding: deflate", u + "/bonjour")
    echecs.egal(sortie.hex(), "cb48cdc9c957c8409000", "octets deflate")
    echecs.egal(zlib.decompress(sortie, -15), b"hello hello hello", "inflate brut")
    sortie, _ = curl("-H", "Accept-Encoding: gzip", u + "/bonjour")
    echecs.egal(sortie, b"hello hello hello", "gzip seul : identité")

    # Keep-alive: only a Connection header keeps the connection.
    _, trace = curl("-v", "-H", "Connection: keep-alive", u + "/bonjour", u + "/kio")
    echecs.verifier("Re-using existing connection" in trace, "keep-alive HTTP/1.1 réutilise la connexion")
    _, trace = curl("-v", u + "/bonjour", u + "/kio")
    echecs.verifier("Re-using" not in trace and "< Connection: Close" in trace, "sans Connection : Close")
    _, trace = curl("-v", "-0", u + "/bonjour", u + "/kio")
    echecs.verifier("Re-using" not in trace, "HTTP/1.0 sans keep-alive")
    _, trace = curl("-v", "-0", "-H", "Connection: keep-alive", u + "/bonjour", u + "/kio")
    echecs.verifier("Re-using existing connection" in trace, "HTTP/1.0 avec keep-alive")

    # Forms: the query beats the body; URL-encoded and multipart fields.
    sortie, _ = curl("-d", "x=7", u + "/champs?x=5")
    echecs.verifier(b"x=[5]\n" in sortie, "la requête l'emporte : %r" % sortie)
    sortie, _ = curl("--data-urlencode", "texte=a b&c=d", u + "/champs")
    echecs.verifier(b"texte=[a b&c=d]\n" in sortie, "--data-urlencode : %r" % sortie)
    fichier = os.path.join(racine, "envoi.bin")
    with open(fichier, "wb") as f:
        f.write(bytes(range(256)) * 4)
    sortie, _ = curl("-F", "nom=\u00e9l\u00e8ve", "-F", "fichier2=@" + fichier, "-F", "fichier=@" + os.path.join(racine, "a.txt"),
                     u + "/champs")
    echecs.verifier("nom=[\u00e9l\u00e8ve]\n".encode() in sortie, "-F nom : %r" % sortie)
    echecs.verifier(b"fichier=[contenu de a]\n" in sortie, "-F fichier, le nom exact : %r" % sortie)
    echecs.verifier(b"flux fichier=[a.txt] 12\n" in sortie and b"flux fichier2=[envoi.bin] 1024\n" in sortie,
                    "parties fichier : %r" % sortie)
    gros = os.path.join(racine, "gros.bin")
    with open(gros, "wb") as f:
        f.write(os.urandom(3 * 1024 * 1024))
    sortie, _ = curl("-H", "Expect:", "-F", "fichier=@" + gros, u + "/champs")
    echecs.verifier(b"flux fichier=[gros.bin] 3145728\n" in sortie, "gros envoi : %r" % sortie[-200:])

    # A handler that raises.
    sortie, _ = curl(u + "/erreur")
    echecs.verifier(sortie.endswith(b"request.<BR>x<P></BODY></HTML>"), "500 : %r" % sortie)
    sortie, _ = curl("-i", u + "/entete")
    echecs.verifier(sortie.startswith(b"HTTP/1.1 500") and b"Set-Cookie" not in sortie, "en-tête forgé : %r" % sortie)
    sortie, _ = curl(u + "/suivi")
    echecs.egal(sortie, b'"12_3", "Inconnu ", "", "FonctionEssai<LI>curl/' + sortie.split(b"curl/")[-1], "suivi")

    # Paths under the root.
    sortie, _ = curl(u + "/fichiers/a.txt")
    echecs.egal(sortie, b"contenu de a", "fichier sous la racine")
    nom_secret = os.path.basename(secret)
    for chemin in ("/fichiers/../" + nom_secret, "/fichiers/%2e%2e%2f" + nom_secret, "/fichiers/..%5c" + nom_secret,
                   "/fichiers/%2E%2E/" + nom_secret):
        sortie, _ = curl("-i", "--path-as-is", u + chemin)
        echecs.verifier(sortie.startswith(b"HTTP/1.1 403") and b"secret" not in sortie, "%s : %r" % (chemin, sortie[:40]))

    # A second server on the same port: the failure is journaled, then
    # raised.
    r = subprocess.run([BINAIRE, "--port", str(serveur.port), "--journal"], capture_output=True, text=True, timeout=60)
    echecs.egal(r.returncode, 1, "port occupé : code")
    echecs.verifier(r.stdout.startswith("ERREUR") and "EVENEMENT GEH_ErreurActivation" in r.stderr,
                    "port occupé : %r %r" % (r.stdout, r.stderr))
    code, journal = serveur.arreter()
    echecs.verifier('EVENEMENT GEH_Reponse 500 /erreur "", "", "", "x"' in journal, "ligne de suivi du 500")
os.remove(secret)

for mode, attendu, reutilise in (("1", "Keep-Alive", True), ("2", "Close", False)):
    with Serveur(BINAIRE, "--mode-connexion", mode, echecs=echecs) as serveur:
        _, trace = curl("-v", "-H", "Connection: keep-alive", serveur.url + "/bonjour", serveur.url + "/kio")
        echecs.verifier("< Connection: " + attendu in trace, "mode %s : Connection %s" % (mode, attendu))
        echecs.egal("Re-using existing connection" in trace, reutilise, "mode %s : réutilisation" % mode)

# X-Forwarded-For is believed only from a trusted proxy.
for proxys, attendu in (("", b"403"), ("127.0.0.2", b"200")):
    options = ["--adresse", "0.0.0.0"] + (["--proxys", proxys] if proxys else [])
    with Serveur(BINAIRE, *options, echecs=echecs) as serveur:
        sortie, _ = curl("-i", "--interface", "127.0.0.2", "-H", "X-Forwarded-For: 127.0.0.1", serveur.url + "/prive")
        echecs.egal(sortie[9:12], attendu, "X-Forwarded-For depuis 127.0.0.2, proxys %r" % proxys)

echecs.terminer()
