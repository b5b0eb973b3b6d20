"""ServeurHttpEssai under load from wrk, kept-alive then closing, bounded in
time; then the raw socket checks against the same server: no sanitizer
report, a clean exit on SIGTERM."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serveur_essai import Client, Echecs, Serveur  # noqa: E402

BINAIRE = sys.argv[1]
echecs = Echecs()

with Serveur(BINAIRE, echecs=echecs) as serveur:
    for connexion in ("keep-alive", "close"):
        r = subprocess.run(["wrk", "-t", "1", "-c", "8", "-d", "2s", "--timeout", "5s", "-H", "Connection: " + connexion,
                            serveur.url + "/kio"], capture_output=True, text=True, timeout=60)
        print(r.stdout, flush=True)
        echecs.egal(r.returncode, 0, "wrk " + connexion)
        requetes = re.search(r"(\d+) requests in", r.stdout)
        echecs.verifier(requetes is not None and int(requetes.group(1)) > 0, "wrk %s : des requêtes" % connexion)
        echecs.verifier("Non-2xx" not in r.stdout, "wrk %s : seulement des 200" % connexion)
        erreurs = re.search(r"Socket errors: connect (\d+), read (\d+), write (\d+), timeout (\d+)", r.stdout)
        echecs.verifier(erreurs is None or erreurs.group(1) == "0" and erreurs.group(4) == "0",
                        "wrk %s : ni refus ni délai : %s" % (connexion, erreurs.group(0) if erreurs else ""))
    c = Client(serveur.port)
    c.envoyer(b"GET /kio HTTP/1.1\r\n\r\n")
    echecs.verifier(c.reponse().startswith(b"HTTP/1.1 200 OK"), "servi après la charge")
    c.fermer()

echecs.terminer()
