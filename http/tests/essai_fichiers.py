"""ServeurHttpEssai's file handler driven by curl: a file with its media type
and Last-Modified, If-Modified-Since in whole seconds (304 without a body),
404 for what is missing, and never a byte from outside the served folder,
whatever the path or the symbolic links inside it; a compressed file the same
bytes at every request, and compressed anew once it changes."""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serveur_essai import Echecs, Serveur  # noqa: E402

BINAIRE = sys.argv[1]
echecs = Echecs()
SECRET = b"CONTENU-SECRET-42"


def curl(*arguments):
    r = subprocess.run(["curl", "-s", "--max-time", "20"] + list(arguments), capture_output=True)
    return r.stdout


def entetes(reponse):
    tete, _, corps = reponse.partition(b"\r\n\r\n")
    lignes = tete.split(b"\r\n")
    valeurs = {}
    for ligne in lignes[1:]:
        nom, _, valeur = ligne.partition(b":")
        valeurs[nom.strip().lower().decode()] = valeur.strip().decode()
    return lignes[0].decode(), valeurs, corps


base = tempfile.mkdtemp()
racine = os.path.join(base, "racine")
os.makedirs(os.path.join(racine, "sous"))
with open(os.path.join(racine, "a.txt"), "wb") as f:
    f.write(b"contenu de a")
with open(os.path.join(racine, "image.png"), "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n")
with open(os.path.join(base, "secret.txt"), "wb") as f:
    f.write(SECRET)
os.symlink(os.path.join(base, "secret.txt"), os.path.join(racine, "lien-secret.txt"))
os.symlink("../secret.txt", os.path.join(racine, "lien-relatif.txt"))
os.symlink(base, os.path.join(racine, "lien-dossier"))
os.symlink("a.txt", os.path.join(racine, "lien-interne.txt"))
os.mkfifo(os.path.join(racine, "tube"))
# 5 March 2012 14:07:09.7 UTC: the file's time has a fraction of a second.
os.utime(os.path.join(racine, "a.txt"), ns=(1330956429700000000, 1330956429700000000))
# A 47 KiB script, compressible and not only repeats.
aleatoire = random.Random(72)
SCRIPT = "".join("var v%d = %d; // %s\n" % (i, aleatoire.randrange(10 ** 6), "abcdefghij"[i % 10] * (i % 23))
                 for i in range(1500)).encode()[:47 * 1024]
with open(os.path.join(racine, "script.js"), "wb") as f:
    f.write(SCRIPT)


def deflate_brut(donnees):
    return zlib.decompress(donnees, -15)

with Serveur(BINAIRE, "--dossier", racine, echecs=echecs) as serveur:
    u = serveur.url
    statut, valeurs, corps = entetes(curl("-i", u + "/a.txt"))
    echecs.egal(statut, "HTTP/1.1 200 OK", "fichier : statut")
    echecs.egal(valeurs.get("content-type"), "text/plain", "fichier : type sans charset")
    echecs.egal(valeurs.get("last-modified"), "Mon, 05 Mar 2012 14:07:09 GMT", "fichier : Last-Modified")
    echecs.egal(corps, b"contenu de a", "fichier : corps")
    date = valeurs.get("last-modified", "")

    statut, valeurs, corps = entetes(curl("-i", "-H", "If-Modified-Since: " + date, u + "/a.txt"))
    echecs.egal(statut, "HTTP/1.1 304 Not Modified", "If-Modified-Since égal : 304")
    echecs.egal(corps, b"", "304 sans corps")
    echecs.verifier("content-type" not in valeurs, "304 sans Content-Type : %r" % valeurs)
    for nom, valeur, attendu in (("une seconde plus tôt", "Mon, 05 Mar 2012 14:07:08 GMT", b"contenu de a"),
                                 ("pas une date", "demain", b"contenu de a"),
                                 ("une seconde plus tard", "Mon, 05 Mar 2012 14:07:10 GMT", b"")):
        sortie = curl("-H", "If-Modified-Since: " + valeur, u + "/a.txt")
        echecs.egal(sortie, attendu, "If-Modified-Since %s" % nom)
    # curl's own conditional request: -z with the file's date.
    sortie = curl("-i", "-z", date, u + "/a.txt")
    echecs.verifier(sortie.startswith(b"HTTP/1.1 304"), "curl -z : %r" % sortie[:40])

    statut, valeurs, corps = entetes(curl("-i", u + "/image.png"))
    echecs.egal((statut, valeurs.get("content-type"), corps), ("HTTP/1.1 200 OK", "image/png", b"\x89PNG\r\n\x1a\n"),
                "image.png")
    echecs.egal(curl(u + "/lien-interne.txt"), b"contenu de a", "lien restant dans le dossier")
    sortie = curl("-I", u + "/a.txt")
    echecs.verifier(b"Content-Length: 12\r\n" in sortie and sortie.endswith(b"\r\n\r\n"), "HEAD : %r" % sortie)

    for chemin in ("/absent.txt", "/sous", "/", "/tube"):
        statut, _, _ = entetes(curl("-i", u + chemin))
        echecs.egal(statut, "HTTP/1.1 404 Not Found", "absent ou pas un fichier : %s" % chemin)

    for chemin in ("/../secret.txt", "/%2e%2e/secret.txt", "/..%5csecret.txt", "/%2E%2E%2Fsecret.txt",
                   "/sous/../../secret.txt", "/sous/..%2f..%2fsecret.txt", "/a.txt%00", "/lien-secret.txt",
                   "/lien-relatif.txt", "/lien-dossier/secret.txt"):
        sortie = curl("-i", "--path-as-is", u + chemin)
        echecs.verifier(sortie.startswith(b"HTTP/1.1 404") and SECRET not in sortie, "%s : %r" % (chemin, sortie[:60]))

    # The compressed form is kept with the file's state: the same bytes at
    # every request, the file's content once inflated, and the new content
    # as soon as the file changes, even at the same size and time.
    script = os.path.join(racine, "script.js")
    compresses = []
    for _ in range(3):
        statut, valeurs, corps = entetes(curl("-i", "-H", "Accept-Encoding: gzip, deflate", u + "/script.js"))
        compresses.append((statut, valeurs.get("content-encoding"), corps))
    echecs.egal(compresses[0][:2], ("HTTP/1.1 200 OK", "deflate"), "script : compressé")
    echecs.verifier(compresses[0] == compresses[1] == compresses[2], "script : les mêmes octets à chaque requête")
    echecs.egal(deflate_brut(compresses[0][2]), SCRIPT, "script : contenu une fois décompressé")
    echecs.egal(curl(u + "/script.js"), SCRIPT, "script : sans compression")
    horodatage = os.stat(script).st_mtime_ns
    autre = SCRIPT.replace(b"var ", b"let ")
    with open(script, "r+b") as f:
        f.write(autre)
    os.utime(script, ns=(horodatage, horodatage))
    corps = entetes(curl("-i", "-H", "Accept-Encoding: deflate", u + "/script.js"))[2]
    echecs.egal(deflate_brut(corps), autre, "script réécrit à la même taille et à la même date : nouveau contenu")
    remplacant = os.path.join(racine, "script.js.nouveau")
    with open(remplacant, "wb") as f:
        f.write(SCRIPT[::-1])
    os.replace(remplacant, script)
    corps = entetes(curl("-i", "-H", "Accept-Encoding: deflate", u + "/script.js"))[2]
    echecs.egal(deflate_brut(corps), SCRIPT[::-1], "script remplacé : nouveau contenu")
    serveur.arreter()
shutil.rmtree(base)

echecs.terminer()
