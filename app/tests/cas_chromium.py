"""The CAS flow in headless Chromium (JavaScript on), against the program
publishing with CAS on and the CAS server double (app/tests/cas-serveur-simule.sh).

    /usr/bin/python3 cas_chromium.py <space port> <CAS double port> <test authority>

"/eleve.html" must answer the frameset "Cadres"; its hidden frame goes to
the double's login, which sends it back to the callback with a ticket; the
callback validates it and moves the frames: frame 0 named
"ConnexionENT&&<n>__<secret>" and sent to "espaceent", frame 1 sent to
"connexionent?espace=eleve&redimcadres=true&mobile=false". The browser is
kept from loading those two addresses (the space's own client would use the
token): the Python client logs in with the token instead, once; a second
login with it is refused. Prints "OK" or "ECHEC <what>" lines; exit status 1
on any failure.
"""
import json
import os
import ssl
import sys
import time
import urllib.request

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "NavigateurEssai"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ClientEspaces"))

from client_espaces import ClientEspaces  # noqa: E402
from navigateur_essai import Navigateur, dossier_captures  # noqa: E402

ESPACE_ELEVE = 3
DELAI = 30


def main():
    port_web, port_cas, autorite = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    echecs = []

    def verifier(condition, quoi):
        if not condition:
            echecs.append(quoi)
            print("ECHEC %s" % quoi, flush=True)

    navigateur = Navigateur(dossier_captures("cas"), javascript=True)
    try:
        pilote = navigateur.pilote
        # The double's certificate is the test authority's, which Chromium
        # does not know (the program itself verifies it); the two addresses
        # of the space are not loaded, so that the token stays unused.
        pilote.execute_cdp_cmd("Security.setIgnoreCertificateErrors", {"ignore": True})
        pilote.execute_cdp_cmd("Network.enable", {})
        pilote.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/espaceent*", "*/connexionent*"]})
        navigateur.charger("http://127.0.0.1:%d/eleve.html" % port_web)
        verifier(navigateur.executer("return document.getElementById('Cadres') !== null"), "frameset Cadres")
        verifier(navigateur.executer("return document.getElementsByTagName('frame').length") == 3, "trois cadres")

        # The callback's page (in the hidden frame "authcas") names frame 0
        # and moves both frames.
        fin = time.time() + DELAI
        rappel = ""
        while time.time() < fin and "parent.frames[0].name" not in rappel:
            try:
                pilote.switch_to.frame(2)
                rappel = pilote.page_source
            except Exception:  # the frame between two documents
                rappel = ""
            finally:
                pilote.switch_to.default_content()
            time.sleep(0.1)
        print("page du rappel : %s" % rappel, flush=True)
        verifier("/espaceent\";" in rappel, "cadre 0 vers espaceent")
        verifier("/connexionent?espace=eleve&amp;redimcadres=true&amp;mobile=false\";" in rappel or
                 "/connexionent?espace=eleve&redimcadres=true&mobile=false\";" in rappel, "cadre 1 vers connexionent")
        nom = ""
        fin = time.time() + DELAI
        while time.time() < fin and not nom.startswith("ConnexionENT&&"):
            try:
                pilote.switch_to.frame(0)
                nom = navigateur.executer("return window.name") or ""
            except Exception:
                nom = ""
            finally:
                pilote.switch_to.default_content()
            time.sleep(0.1)
        verifier(nom.startswith("ConnexionENT&&") and "__" in nom, "nom du cadre 0 : %r" % nom)
        navigateur.capture("cas-apres-validation")
    finally:
        navigateur.fermer()

    # What the double saw: one login, one validation of the callback's service.
    contexte = ssl.create_default_context(cafile=autorite)
    with urllib.request.urlopen("https://127.0.0.1:%d/compte" % port_cas, context=contexte, timeout=10) as r:
        requetes = json.load(r)
    validations = [q for q in requetes if q["chemin"] == "/samlValidate"]
    verifier(len(validations) == 1, "une validation : %r" % validations)
    if validations:
        verifier(validations[0]["target"].endswith("/viramel.net/cas/eleve.html"), "TARGET %r" % validations[0]["target"])

    if nom.startswith("ConnexionENT&&") and "__" in nom:
        secret = nom.split("__", 1)[1]
        client = ClientEspaces(port_web, espace=ESPACE_ELEVE)
        reponse = client.connecter(nom, secret)
        verifier(reponse.find("Acces") is None and client.cle, "connexion avec le jeton")
        encore = ClientEspaces(port_web, espace=ESPACE_ELEVE)
        verifier(encore.connecter(nom, secret).find("Acces") is not None, "le jeton ne sert qu'une fois")

    if not echecs:
        print("OK", flush=True)
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
