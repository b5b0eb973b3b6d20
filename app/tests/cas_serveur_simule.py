"""The sign-on through CAS in headless Chromium (JavaScript on), against the
program publishing with CAS on and the CAS server double
(app/tests/cas-serveur-simule.sh).

    /usr/bin/python3 cas_serveur_simule.py jeton <space port> <CAS double port> <test authority> <server output> <CAS login>
    /usr/bin/python3 cas_serveur_simule.py doubleauth <space port> <CAS double port> <test authority> <server output> \
        <CAS login> <login> <password>

"jeton" (the user searched by his identity): "/eleve.html" answers the
frameset "Cadres"; its hidden frame goes to the double's login, which sends
it back to the callback with a ticket; the callback validates it (the double
saw one validation, of the callback's service) and moves the frames: frame 0
named "ConnexionENT&&<n>__<secret>" and sent to "espaceent", frame 1 sent to
"connexionent?espace=eleve&redimcadres=true&mobile=false". The pages the
browser then loads leave the token unused (no login is driven there): the
Python client logs in with it once, and a second login with it is refused.
The CAS login found is bound: the simulated main server runs the pupil
service's "ModifierLoginCAS" once, which makes the pupil's CAS credential:
the changes it sends back create a credential and change that pupil.

"doubleauth" (the CAS login unknown, the user's own login asked for): the
callback sends frame 1 to the space's login page with "doubleauth=<nonce>";
the Python client logs in with the account's login and password and a
"DoubleAuth" that is not the nonce: nothing is bound; with the nonce: the
simulated server runs "ModifierLoginCAS" of that pupil, whose CAS credential
(made by "jeton") takes the new login: the changes it sends back change
that credential only; the same nonce a second time binds nothing more.

Prints "OK" or "ECHEC <what>" lines; exit status 1 on any failure.
"""
import json
import os
import re
import ssl
import sys
import time
import urllib.request

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "NavigateurEssai"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ClientEspaces"))

from client_espaces import ClientEspaces, connexions_par_jeton  # noqa: E402
from navigateur_essai import Navigateur, dossier_captures  # noqa: E402

ESPACE_ELEVE = 3
DELAI = 30
LIGNE_LOGIN_CAS = re.compile(r"^SERVICE IServiceEleve\.ModifierLoginCAS (\d+) login=.*$")


class Echecs:
    def __init__(self):
        self.liste = []

    def verifier(self, condition, quoi):
        if not condition:
            self.liste.append(quoi)
            print("ECHEC %s" % quoi, flush=True)
        return condition


def logins_cas(sortie):
    """The pupil service's "ModifierLoginCAS" calls on the simulated server so
    far: (pupil ident, the changes sent back after it) pairs, the changes
    being the "NOTIFICATION" line that follows the call ("" while none
    does)."""
    with open(sortie, encoding="utf-8", errors="replace") as f:
        lignes = [l.rstrip("\n") for l in f]
    appels = []
    for i, ligne in enumerate(lignes):
        m = LIGNE_LOGIN_CAS.match(ligne)
        if not m:
            continue
        suite = next((l for l in lignes[i + 1:] if l.startswith("NOTIFICATION ") or l.startswith("SERVICE ")), "")
        appels.append((m.group(1), suite if suite.startswith("NOTIFICATION ") else ""))
    return appels


def liaison_creee(appel):
    """The call made the pupil's CAS credential: a credential created, the
    pupil changed."""
    ident, changements = appel
    mots = changements.split()
    return any(re.match(r"^MA:AUTHENTIFIANT:0:\d+$", m) for m in mots) and ("MA:ELEVE:1:%s" % ident) in mots


def liaison_renommee(appel):
    """The call changed the login of the pupil's CAS credential only."""
    mots = appel[1].split()[1:]
    return len(mots) == 1 and re.match(r"^MA:AUTHENTIFIANT:1:\d+$", mots[0]) is not None


def attendre_logins(sortie, nombre, delai=10):
    """The calls once there are that many, each with its changes."""
    fin = time.time() + delai
    while True:
        lignes = logins_cas(sortie)
        if (len(lignes) >= nombre and all(l[1] for l in lignes[:nombre])) or time.time() >= fin:
            return lignes
        time.sleep(0.2)


def page_rappel(navigateur, attendu):
    """The source of the hidden frame once the callback's page holding
    "attendu" stands there; empty when it never does."""
    pilote = navigateur.pilote
    fin = time.time() + DELAI
    while time.time() < fin:
        try:
            pilote.switch_to.frame(pilote.find_elements("css selector", "frame")[2])
            rappel = pilote.page_source
            if attendu in rappel:
                return rappel
        except Exception:  # the frame between two documents
            pass
        finally:
            pilote.switch_to.default_content()
        time.sleep(0.1)
    return ""


def validations(port_cas, autorite):
    contexte = ssl.create_default_context(cafile=autorite)
    with urllib.request.urlopen("https://127.0.0.1:%d/compte" % port_cas, context=contexte, timeout=10) as r:
        return [q for q in json.load(r) if q["chemin"] == "/samlValidate"]


def parcours_cas(port_web, echecs):
    """Opens "/eleve.html" and answers the page of the callback, or ""."""
    navigateur = Navigateur(dossier_captures("cas_serveur_simule"), javascript=True)
    try:
        pilote = navigateur.pilote
        # The double's certificate is the test authority's, which Chromium
        # does not know (the program itself verifies it).
        pilote.execute_cdp_cmd("Security.setIgnoreCertificateErrors", {"ignore": True})
        navigateur.charger("http://127.0.0.1:%d/eleve.html" % port_web)
        echecs.verifier(navigateur.executer("return document.getElementById('Cadres') !== null"), "frameset Cadres")
        echecs.verifier(navigateur.executer("return document.getElementsByTagName('frame').length") == 3,
                        "trois cadres")
        rappel = page_rappel(navigateur, "parent.frames[1].location")
        echecs.verifier(rappel != "", "page du rappel")
        navigateur.capture("cas-apres-validation")
        return rappel
    finally:
        navigateur.fermer()


def essai_jeton(port_web, port_cas, autorite, sortie, login_cas, echecs):
    avant = len(logins_cas(sortie))
    rappel = parcours_cas(port_web, echecs)
    print("page du rappel : %s" % rappel, flush=True)
    echecs.verifier('/espaceent";' in rappel, "cadre 0 vers espaceent")
    echecs.verifier("/connexionent?espace=eleve&amp;redimcadres=true&amp;mobile=false\";" in rappel or
                    "/connexionent?espace=eleve&redimcadres=true&mobile=false\";" in rappel, "cadre 1 vers connexionent")
    trouve = re.search(r'parent\.frames\[0\]\.name = "ConnexionENT(?:&amp;&amp;|&&)(\d+)__(\w+)";', rappel)
    echecs.verifier(trouve is not None, "jeton du cadre 0")

    requetes = validations(port_cas, autorite)
    echecs.verifier(len(requetes) == 1, "une validation : %r" % requetes)
    if requetes:
        echecs.verifier(requetes[0]["target"].endswith("/eleve.html"), "TARGET %r" % requetes[0]["target"])

    lignes = attendre_logins(sortie, avant + 1)[avant:]
    echecs.verifier(len(lignes) == 1 and liaison_creee(lignes[0]), "login CAS lié : %r" % lignes)

    if trouve:
        premiere, seconde = connexions_par_jeton(port_web, ESPACE_ELEVE, trouve.group(1), trouve.group(2))
        echecs.verifier(premiere, "connexion avec le jeton")
        echecs.verifier(seconde, "le jeton ne sert qu'une fois")


def essai_double_auth(port_web, sortie, login_cas, login, mot_de_passe, echecs):
    avant = len(logins_cas(sortie))
    # The login page the browser is sent to drives no login: the nonce
    # stays unused until the Python client logs in with it.
    rappel = parcours_cas(port_web, echecs)
    print("page du rappel : %s" % rappel, flush=True)
    trouve = re.search(r'parent\.frames\[1\]\.location = "http://127\.0\.0\.1:%d/eleve\.html\?doubleauth=([0-9A-Za-z]+)'
                       r'(?:&amp;|&)redimcadres=true";' % port_web, rappel)
    if not echecs.verifier(trouve is not None, "cadre 1 vers la page de connexion avec doubleauth"):
        return
    nonce = trouve.group(1)
    echecs.verifier(login_cas not in rappel, "l'identifiant CAS hors de la page")

    # A value the server does not hold pending binds nothing; the login
    # itself succeeds.
    for autre in ("0" * len(nonce), nonce[::-1], login_cas):
        client = ClientEspaces(port_web, espace=ESPACE_ELEVE)
        reponse = client.connecter(login, mot_de_passe, double_auth=autre)
        echecs.verifier(reponse.find("Acces") is None and client.cle, "connexion avec DoubleAuth %r" % autre)
    time.sleep(1)
    echecs.verifier(len(logins_cas(sortie)) == avant, "rien de lié sans le bon DoubleAuth : %r" % logins_cas(sortie))

    client = ClientEspaces(port_web, espace=ESPACE_ELEVE)
    reponse = client.connecter(login, mot_de_passe, double_auth=nonce)
    echecs.verifier(reponse.find("Acces") is None and client.cle, "connexion avec le DoubleAuth de la page")
    lignes = attendre_logins(sortie, avant + 1)[avant:]
    echecs.verifier(len(lignes) == 1 and liaison_renommee(lignes[0]),
                    "login CAS lié par la double authentification : %r" % lignes)

    # The nonce serves once.
    encore = ClientEspaces(port_web, espace=ESPACE_ELEVE)
    encore.connecter(login, mot_de_passe, double_auth=nonce)
    time.sleep(1)
    echecs.verifier(len(logins_cas(sortie)) == avant + 1, "le DoubleAuth ne sert qu'une fois : %r" % logins_cas(sortie))


def main():
    mode, port_web, port_cas, autorite, sortie, login_cas = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), \
        sys.argv[4], sys.argv[5], sys.argv[6]
    echecs = Echecs()
    if mode == "jeton":
        essai_jeton(port_web, port_cas, autorite, sortie, login_cas, echecs)
    else:
        essai_double_auth(port_web, sortie, login_cas, sys.argv[7], sys.argv[8], echecs)
    if not echecs.liste:
        print("OK", flush=True)
    return 1 if echecs.liste else 0


if __name__ == "__main__":
    sys.exit(main())
