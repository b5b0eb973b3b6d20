"""The sign-on through CAS in headless Chromium (JavaScript on): the space
server of the tests (ServeurEspacesEssai --cas --client-cas, the school of
web/tests/CasEssai.h and the product's CAS client) and the CAS server double
of tools/DoubleCAS over HTTPS under a test authority made here with openssl,
which the server trusts and Chromium is told to accept.

"/eleve.html" answers the frameset "Cadres"; its hidden frame goes to the
double's login, which sends it back to the callback listener with a ticket;
the callback validates it (ZOLA Émile, born 12/03/2008, postal code 75005,
category "National_1": the pupil), records the CAS login through the user
service and moves the frames: frame 0 named "ConnexionENT&&<n>__<secret>"
and sent to "espaceent" (whose page keeps that name in GJeton), frame 1 to
"connexionent?espace=eleve&redimcadres=true&mobile=false"; the double saw
one validation of that service.

    /usr/bin/python3 essai_cas_chromium.py <ServeurEspacesEssai>
"""
import json
import re
import os
import ssl
import subprocess
import sys
import tempfile
import time
import urllib.request

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.join(ICI, "..", "..")
# A port drawn below the ephemeral range, which outgoing connections take
# from (the other tests' connections among them).
sys.path.insert(0, os.path.join(RACINE, "app", "tests"))
from port_libre import port_libre  # noqa: E402
sys.path.insert(0, os.path.join(RACINE, "http", "tests"))
sys.path.insert(0, os.path.join(RACINE, "tools", "NavigateurEssai"))

from navigateur_essai import Navigateur, dossier_captures  # noqa: E402
from serveur_essai import Echecs, ServeurCommande  # noqa: E402

DELAI = 30
IDENTITE = {"identifiant": "ezola.cas",
            "attributs": {"nom": ["ZOLA"], "prenom": ["Émile"], "dateNaissance": ["12/03/2008"],
                          "codePostal": ["75005"], "categories": ["National_1"]}}


def autorite(dossier):
    """The test authority and the double's certificate for 127.0.0.1."""
    with open(os.path.join(dossier, "ext.cnf"), "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n")
    d = dossier + "/"
    for commande in (
            ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", d + "ca.key", "-out", d + "ca.pem",
             "-days", "2", "-subj", "/CN=Autorite essai CAS"],
            ["openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", d + "cas.key", "-out", d + "cas.csr",
             "-subj", "/CN=127.0.0.1"],
            ["openssl", "x509", "-req", "-in", d + "cas.csr", "-CA", d + "ca.pem", "-CAkey", d + "ca.key",
             "-CAcreateserial", "-out", d + "cas.pem", "-days", "2", "-extfile", d + "ext.cnf"]):
        subprocess.run(commande, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def appels(serveur):
    serveur.processus.stdin.write("appels\n")
    serveur.processus.stdin.flush()
    ligne = serveur.processus.stdout.readline().rstrip("\n")
    return ligne[3:].split("|") if ligne.startswith("OK ") else []


def main():
    binaire = sys.argv[1]
    echecs = Echecs()
    with tempfile.TemporaryDirectory(prefix="essai-cas-") as dossier:
        autorite(dossier)
        with open(os.path.join(dossier, "cas.json"), "w", encoding="utf-8") as f:
            json.dump(IDENTITE, f)
        double = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(RACINE, "tools", "DoubleCAS", "double_cas.py"), "--certificat",
             os.path.join(dossier, "cas.pem"), "--cle", os.path.join(dossier, "cas.key"), "--config",
             os.path.join(dossier, "cas.json")], stdout=subprocess.PIPE, text=True)
        try:
            ligne = double.stdout.readline().strip()
            if not ligne.startswith("PRET "):
                raise RuntimeError("le double CAS n'a pas démarré : %r" % ligne)
            port_cas = int(ligne.split()[1])
            serveur = ServeurCommande(binaire, "--cas", "Kx7Pq2m", "--client-cas", "https://127.0.0.1:%d" % port_cas,
                                      "--port-rappel", str(port_libre()), "--autorites-cas",
                                      os.path.join(dossier, "ca.pem"), echecs=echecs)
            try:
                parcours(serveur, port_cas, os.path.join(dossier, "ca.pem"), echecs)
            finally:
                serveur.arreter()
        finally:
            double.terminate()
            double.wait(10)
    echecs.terminer()


def parcours(serveur, port_cas, ca, echecs):
    navigateur = Navigateur(dossier_captures("cas_chromium"), javascript=True)
    try:
        pilote = navigateur.pilote
        # The double's certificate is the test authority's: Chromium does
        # not know it (the server verifies it with the authority).
        pilote.execute_cdp_cmd("Security.setIgnoreCertificateErrors", {"ignore": True})
        navigateur.charger(serveur.url + "/eleve.html")
        echecs.verifier(navigateur.executer("return document.getElementById('Cadres') !== null"), "frameset Cadres")
        rappel = ""
        derniere = ""
        fin = time.time() + DELAI
        while time.time() < fin and "parent.frames[0].name" not in rappel:
            try:
                pilote.switch_to.frame(pilote.find_element("css selector", "frame[src*=\"login\"]"))
                rappel = pilote.page_source
            except Exception as erreur:  # the frame between two documents
                rappel = ""
                derniere = repr(erreur)
            finally:
                pilote.switch_to.default_content()
            time.sleep(0.1)
        if not rappel:
            print("cadres : %r %s" % (navigateur.executer(
                "var f = document.getElementsByTagName('frame'); var r = [];"
                "for (var i = 0; i < f.length; i++) r.push(f[i].name + ' ' + f[i].src); return r;"), derniere))
        echecs.verifier("parent.frames[0].name" in rappel, "page du rappel : %s" % rappel[:3000])
        echecs.verifier('/espaceent";' in rappel, "cadre 0 vers espaceent")
        echecs.verifier("/connexionent?espace=eleve&amp;redimcadres=true&amp;mobile=false\";" in rappel or
                        "/connexionent?espace=eleve&redimcadres=true&mobile=false\";" in rappel,
                        "cadre 1 vers connexionent")
        # The token the page names frame 0 with ("ConnexionENT&&<n>__<secret>").
        trouve = re.search(r'parent\.frames\[0\]\.name = "(ConnexionENT&amp;&amp;|ConnexionENT&&)(\d+)__(\w{16})";',
                           rappel)
        echecs.verifier(trouve is not None, "jeton du cadre 0")
        jeton = "ConnexionENT&&%s__%s" % (trouve.group(2), trouve.group(3)) if trouve else None
        # Frame 0, named with the token, loaded "espaceent", which keeps its
        # name (the token) in GJeton and renames the frame "espaceent".
        garde = None
        fin = time.time() + DELAI
        while time.time() < fin and garde != jeton:
            try:
                pilote.switch_to.frame(pilote.find_elements("css selector", "frame")[0])
                garde = navigateur.executer("return typeof GJeton === 'undefined' ? null : GJeton")
            except Exception:
                garde = None
            finally:
                pilote.switch_to.default_content()
            time.sleep(0.1)
        echecs.verifier(jeton is not None and garde == jeton, "nom du cadre 0 : %r, attendu %r" % (garde, jeton))
        navigateur.capture("cas-apres-validation")
    finally:
        navigateur.fermer()

    contexte = ssl.create_default_context(cafile=ca)
    with urllib.request.urlopen("https://127.0.0.1:%d/compte" % port_cas, context=contexte, timeout=10) as r:
        requetes = json.load(r)
    validations = [q for q in requetes if q["chemin"] == "/samlValidate"]
    echecs.verifier(len(validations) == 1, "une validation : %r" % validations)
    if validations:
        echecs.verifier(validations[0]["target"].endswith("/viramel.net/cas/eleve.html"),
                        "TARGET %r" % validations[0]["target"])
    notes = appels(serveur)
    echecs.verifier(any("ModifierLoginCAS" in a and "ezola.cas" in a.lower() for a in notes), "login CAS noté : %r" % notes)


if __name__ == "__main__":
    sys.exit(main())
