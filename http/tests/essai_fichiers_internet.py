"""ServeurHttpEssai --fichiers-internet driven by curl: the web spaces' files
of the fixture (data/wwwroot), made into resources by the build step's
tool, served under their versioned URLs: cached two years from the
program's date and answered 304 to a browser that holds them; read from
disk, never cached; the translation script only under its current
version."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from email.utils import formatdate

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serveur_essai import Echecs, Serveur  # noqa: E402

BINAIRE, GENERATEUR = sys.argv[1], sys.argv[2]
DONNEES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
echecs = Echecs()


def curl(*arguments):
    r = subprocess.run(["curl", "-s", "-i", "--max-time", "20"] + list(arguments), capture_output=True)
    tete, _, corps = r.stdout.partition(b"\r\n\r\n")
    lignes = tete.split(b"\r\n")
    valeurs = {}
    for ligne in lignes[1:]:
        nom, _, valeur = ligne.partition(b":")
        valeurs[nom.strip().lower().decode()] = valeur.strip().decode()
    statut = int(lignes[0].split()[1]) if lignes and lignes[0] else 0
    return statut, valeurs, corps


programme = tempfile.mkdtemp()
shutil.copytree(os.path.join(DONNEES, "wwwroot"), os.path.join(programme, "wwwroot"))
subprocess.run([GENERATEUR, programme, os.path.join(programme, "ressources", "RCDATA")], check=True)
os.environ["MK_DOSSIER_PROGRAMME"] = programme + "/"
secondes = int(os.stat(BINAIRE).st_mtime)
DATE = formatdate(secondes, usegmt=True)

with Serveur(BINAIRE, "--fichiers-internet", echecs=echecs) as serveur:
    u = serveur.url
    statut, _, page = curl(u + "/page-espace-1.html")
    echecs.egal(statut, 200, "page : statut")
    adresses = re.findall(r'(?:href|src)="(E_[^"]+)"', page.decode())
    feuille = [a for a in adresses if a.endswith("/espace/css/professeur.css")][0]
    statut, _, page2 = curl(u + "/page-espace-2.html")
    traductions = re.findall(r'src="(E_2_C_[0-9]+/traductions\.js)"', page2.decode())[0]
    echecs.verifier(re.fullmatch(r"E_1_C_[0-9A-F]{64}/espace/css/professeur\.css", feuille) is not None, feuille)

    statut, valeurs, corps = curl(u + "/" + feuille)
    echecs.egal(statut, 200, "feuille : statut")
    echecs.egal(corps[:3], b"\xef\xbb\xbf", "feuille : marque UTF-8")
    echecs.verifier(b"body { margin: 0; }" in corps and b"h1 { color: #c00; }" in corps, "feuille : membres")
    echecs.egal(valeurs.get("content-type"), "text/css", "feuille : type")
    echecs.egal(valeurs.get("last-modified"), DATE, "feuille : Last-Modified")
    echecs.egal(valeurs.get("expires"), formatdate(secondes + 730 * 86400, usegmt=True), "feuille : Expires")
    echecs.verifier("pragma" not in valeurs and "cache-control" not in valeurs, "feuille : ni Pragma ni Cache-Control")

    statut, _, corps = curl("-H", "If-Modified-Since: " + DATE, u + "/" + feuille)
    echecs.egal((statut, corps), (304, b""), "If-Modified-Since égal")
    statut, _, _ = curl("-H", "If-Modified-Since: " + formatdate(secondes - 1, usegmt=True), u + "/" + feuille)
    echecs.egal(statut, 200, "If-Modified-Since une seconde avant")

    outils = open(os.path.join(DONNEES, "wwwroot", "Espace", "js", "outils.js"), "rb").read()
    for chemin, attendu in [("/E_1_C_ABC/espace/js/outils.js", 200), ("/E_1/espace/js/outils.js", 200),
                            ("/espace/js/outils.js", 200), ("/E_x_C_1/espace/js/outils.js", 404),
                            ("/E_x_C_1/a.css", 404), ("/E_1_C_1/espace/css/commun.css", 404)]:
        statut, _, corps = curl(u + chemin)
        echecs.egal(statut, attendu, chemin)
        if attendu == 200:
            echecs.egal(corps, outils, chemin + " : corps")

    statut, valeurs, corps = curl(u + "/" + traductions)
    echecs.egal(statut, 200, "traductions : statut")
    echecs.verifier('GTraductions.add("liste.creer", "Créer");'.encode() in corps, "traductions : corps")
    echecs.verifier(valeurs.get("content-type", "").startswith("application/x-javascript"), "traductions : type")
    echecs.egal(valeurs.get("expires"), formatdate(secondes + 730 * 86400, usegmt=True), "traductions : Expires")
    ancienne = "/E_2_C_%d/traductions.js" % (int(traductions.split("_")[3].split("/")[0]) ^ 1)
    for chemin in [ancienne, "/E_1_C_" + traductions[6:], "/a/" + traductions, "/E_14_C_/traductions.js"]:
        echecs.egal(curl(u + chemin)[0], 404, chemin)

with Serveur(BINAIRE, "--fichiers-internet", "--sur-disque", echecs=echecs) as serveur:
    u = serveur.url
    for entetes in [[], ["-H", "If-Modified-Since: " + DATE]]:
        statut, valeurs, corps = curl(*entetes, u + "/E_1_C_/espace/js/outils.js")
        echecs.egal(statut, 200, "disque : statut %r" % entetes)
        echecs.egal(corps, outils, "disque : corps")
        echecs.egal((valeurs.get("pragma"), valeurs.get("cache-control")), ("no-cache", "no-cache"),
                    "disque : jamais en cache")

shutil.rmtree(programme)
echecs.terminer()
