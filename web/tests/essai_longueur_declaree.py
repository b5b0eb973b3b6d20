"""A declared length trusted, over HTTP, against ServeurEspacesEssai --ecole:
the frames of the exchange carry the clear text's length on 10 digits, and
a reader that sized the text by it before checking it against the body let
one unauthenticated POST of some 400 bytes with the length 1,000,000,000
hold the server for tens of seconds and take gigabytes. Each request here
puts that length where a browser's frame goes: the order number of a new
browser (form and secured path), the secured path's order number of a live
session, and the AES parameter of an authenticated one. Each is answered at
once with the session's error, the server's peak memory does not move, and
the server goes on serving.

    python3 essai_longueur_declaree.py <ServeurEspacesEssai>
"""
import os
import sys
import time
import urllib.parse

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ClientEspaces"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))

import client_espaces as ce  # noqa: E402
import serveur_essai  # noqa: E402

PROFESSEURS = 1
PAGE_EXPIREE_2 = 11
PAGE_EXPIREE_5 = 14
# Seconds within which a refusal is prompt, even under the sanitizers.
DELAI = 5.0
# Peak memory the three requests may add, in kilobytes.
CROISSANCE_MAX_KO = 100 * 1024


def pic_memoire_ko(pid):
    with open("/proc/%d/status" % pid) as f:
        for ligne in f:
            if ligne.startswith("VmHWM:"):
                return int(ligne.split()[1])
    raise RuntimeError("VmHWM absent")


def refus_prompt(echecs, client, motif, erreur, **options):
    debut = time.monotonic()
    reponse = client.appeler(**options)
    duree = time.monotonic() - debut
    echecs.verifier(duree < DELAI, "%s : réponse en %.1f s" % (motif, duree))
    echecs.egal(reponse.statut, 200, "%s : statut" % motif)
    echecs.verifier(reponse.brut.startswith("0__0&&"), "%s : réponse d'erreur %r" % (motif, reponse.brut[:40]))
    echecs.egal(reponse.erreur, erreur, "%s : code" % motif)


def attaques(echecs, serveur):
    port = serveur.port
    pid = serveur.processus.pid
    parametres = '<FonctionParametres><Espace G="%d"/></FonctionParametres>' % PROFESSEURS
    # A session the attacker holds, and a teacher logged in, before the
    # measure starts.
    vivant = ce.ClientEspaces(port, espace=PROFESSEURS)
    echecs.egal(vivant.appeler("FonctionParametres", parametres).erreur, None, "session vivante")
    dupont = ce.ClientEspaces(port, espace=PROFESSEURS)
    echecs.egal(dupont.connecter("dupont", "Secret12").find("Acces"), None, "dupont se connecte")
    avant = pic_memoire_ko(pid)

    enorme = ce.trame_longueur_enorme()
    champs = {"espace": str(PROFESSEURS), "session": "0", "numeroordrecommunication": enorme,
              "nomdefonction": "FonctionParametres", "parametre": ce.forme_legere(parametres, "") + "__",
              "cryptage": "AES"}
    taille = len(urllib.parse.urlencode(champs)) + len(ce.ClientEspaces.chemin_securise(0, enorme))
    echecs.verifier(taille < 450, "requête de quelques centaines d'octets : %d" % taille)
    passe, duree, erreur = ce.attaque_longueur_enorme(port, PROFESSEURS, delai=DELAI)
    echecs.verifier(not passe, "numéro d'ordre d'un nouveau navigateur : réponse en %.1f s" % duree)
    echecs.egal(erreur, PAGE_EXPIREE_2, "numéro d'ordre d'un nouveau navigateur : code")
    refus_prompt(echecs, vivant, "jeton d'une session vivante", PAGE_EXPIREE_2, fonction="Navigation",
                 parametre="<p/>", chemin=ce.ClientEspaces.chemin_securise(vivant.session, enorme))
    refus_prompt(echecs, dupont, "paramètre AES d'une session authentifiée", PAGE_EXPIREE_5,
                 fonction="PageEmploiDuTemps", parametre="", cryptage="AES",
                 parametre_code=ce.trame_longueur_enorme(dupont.cle))

    croissance = pic_memoire_ko(pid) - avant
    echecs.verifier(croissance < CROISSANCE_MAX_KO, "pic de mémoire accru de %d Ko" % croissance)
    # The server goes on serving.
    echecs.egal(ce.ClientEspaces(port, espace=PROFESSEURS).appeler("FonctionParametres", parametres).erreur, None,
                "un navigateur servi après les attaques")


def main():
    echecs = serveur_essai.Echecs()
    with serveur_essai.Serveur(sys.argv[1], "--ecole", echecs=echecs) as serveur:
        attaques(echecs, serveur)
    echecs.terminer()


if __name__ == "__main__":
    main()
