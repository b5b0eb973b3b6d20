"""A page of the teachers' space whose head is the space's block, served by
ServeurHttpEssai --fichiers-internet from the fixture's resources and
loaded by headless Chromium: every script and style sheet answers 200,
deflated; the console stays free of errors; every script ran (the loading
counter reaches the number of progress calls); a second page with the
same head asks the server for none of them. A screenshot of the page is
left where the third argument says."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serveur_essai import Echecs, Serveur  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "tests"))
from port_libre import port_libre  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.options import Options  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

BINAIRE, GENERATEUR, CAPTURE = sys.argv[1], sys.argv[2], sys.argv[3]
DONNEES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
echecs = Echecs()

programme = tempfile.mkdtemp()
shutil.copytree(os.path.join(DONNEES, "wwwroot"), os.path.join(programme, "wwwroot"))
subprocess.run([GENERATEUR, programme, os.path.join(programme, "ressources", "RCDATA")], check=True)
os.environ["MK_DOSSIER_PROGRAMME"] = programme + "/"


def reponses_versionnees(journal):
    return [ligne for ligne in journal.splitlines() if "GEH_Reponse" in ligne and " /E_" in ligne]


def charger(pilote, url):
    pilote.get(url)
    fin = time.time() + 30
    while pilote.execute_script("return document.readyState") != "complete" and time.time() < fin:
        time.sleep(0.1)


with Serveur(BINAIRE, "--fichiers-internet", "--journal", echecs=echecs) as serveur:
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--window-size=1000,700", "--user-data-dir=" + os.path.join(programme, "profil")]:
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    # chromedriver's port drawn below the ephemeral range: Selenium's own
    # choice, from bind(0), can be taken by another test's outgoing connection
    # before chromedriver listens on it.
    pilote = webdriver.Chrome(service=Service("/usr/bin/chromedriver", port=port_libre()), options=options)
    try:
        charger(pilote, serveur.url + "/page-espace-1.html")
        source = pilote.page_source
        attendues = set(re.findall(r'(?:href|src)="(E_[^"]+)"', source))
        echecs.verifier(len(attendues) == 7, "page : %d fichiers versionnés" % len(attendues))
        reponses = {}
        for entree in pilote.get_log("performance"):
            message = json.loads(entree["message"])["message"]
            if message.get("method") != "Network.responseReceived":
                continue
            reponse = message["params"]["response"]
            if not reponse["url"].startswith(serveur.url + "/E_"):
                continue
            chemin = reponse["url"][len(serveur.url) + 1:]
            entetes = {k.lower(): v for k, v in reponse["headers"].items()}
            reponses[chemin] = (reponse["status"], entetes.get("content-encoding"))
        echecs.egal(set(reponses), attendues, "fichiers demandés")
        for chemin, (statut, codage) in sorted(reponses.items()):
            echecs.egal((statut, codage), (200, "deflate"), chemin)
        erreurs = [e for e in pilote.get_log("browser") if e["level"] == "SEVERE"]
        echecs.egal(erreurs, [], "console sans erreur")
        echecs.egal(pilote.execute_script("return document.getElementById('etat').textContent").split(" ; ")[0],
                    "5 / 6", "progressions / GNbFichiersSources")
        echecs.verifier(pilote.execute_script("return typeof somme === 'function' && GTrace === 'somme'"),
                        "scripts exécutés")
        pilote.save_screenshot(CAPTURE)
        echecs.verifier(os.path.getsize(CAPTURE) > 0, "capture")

        avant = len(reponses_versionnees(serveur.journal()))
        echecs.egal(avant, 7, "réponses versionnées de la première page")
        charger(pilote, serveur.url + "/page-espace-1-bis.html")
        echecs.egal(pilote.execute_script("return document.getElementById('etat').textContent").split(" ; ")[0],
                    "5 / 6", "seconde page : scripts exécutés")
        time.sleep(0.5)
        echecs.egal(reponses_versionnees(serveur.journal())[avant:], [], "seconde page : rien redemandé")
        echecs.egal([e for e in pilote.get_log("browser") if e["level"] == "SEVERE"], [], "seconde page : console")
    finally:
        pilote.quit()

shutil.rmtree(programme)
echecs.terminer()
