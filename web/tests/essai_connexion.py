"""The login of the spaces over HTTP: the Python client of the spaces
(tools/ClientEspaces) logs in to ServeurEspacesEssai --ecole, the real
login over a small school (web/tests/EcoleConnexionEssai.h), as a browser
does: a password typed in capitals, the refusals in framed answers, an
unknown login's random challenges, the end of a session, and the blacklist
of an address that keeps failing while another one logs in.

    python3 essai_connexion.py <ServeurEspacesEssai>
"""
import os
import sys
import tempfile
import xml.etree.ElementTree as ET

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ClientEspaces"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))

import client_espaces as ce  # noqa: E402
import serveur_essai  # noqa: E402

PROFESSEURS, PARENTS, ELEVES, ACADEMIE = 1, 2, 3, 5


def adresse(n):
    """Each browser of the test from an address of its own, so that the
    refusals of one do not blacklist the others."""
    return "127.0.1.%d" % n


def acces(racine):
    noeud = racine.find("Acces")
    return None if noeud is None else int(noeud.get("G"))


def presence(client):
    return client.appeler("SaisiePresence",
                          '<SaisiePresence><_Signature_><Onglet G="16"/></_Signature_></SaisiePresence>')


def connexions(echecs, port):
    # A password typed in capitals, and a login in capitals too.
    professeur = ce.ClientEspaces(port, espace=PROFESSEURS)
    racine = professeur.connecter("DUPONT", "SECRET12")
    echecs.egal(acces(racine), None, "professeur en capitales")
    echecs.egal(len(professeur.cle), 16, "clé de session déchiffrée")
    ressource = racine.find("Ressource")
    echecs.verifier(ressource is not None and len(ressource.get("N", "")) == 16,
                    "la ligne du professeur en jeton de 16 caractères")
    reponse = presence(professeur)
    echecs.egal(reponse.erreur, None, "requête chiffrée avec la clé de session")
    racine_presence = ET.fromstring(reponse.corps) if reponse.corps else None
    echecs.verifier(racine_presence is not None and racine_presence.tag == "SaisiePresenceReponse",
                    "réponse de la requête : %r" % (reponse.corps or reponse.brut)[:80])
    # The same row, the same token within the session; another session,
    # another token.
    autre = ce.ClientEspaces(port, espace=PROFESSEURS)
    autre_ressource = autre.connecter("dupont", "Secret12").find("Ressource")
    echecs.verifier(autre_ressource.get("N") != ressource.get("N"), "jeton d'une autre session")
    # Disconnection: answered, then the session is gone: the entry's check of
    # the secured path already refuses the next call (error 11), before the
    # session itself would (error 18, as the in-process test shows).
    deconnexion = professeur.appeler(
        "SaisieDeconnexion", '<SaisieDeconnexion><_Signature_><Onglet G="0"/></_Signature_></SaisieDeconnexion>')
    echecs.egal(deconnexion.erreur, None, "déconnexion répondue")
    echecs.egal(presence(professeur).erreur, 11, "la session déconnectée")

    # A wrong password: a framed answer, "Acces" G = 1.
    faux = ce.ClientEspaces(port, espace=PROFESSEURS, source=adresse(1))
    racine = faux.connecter("dupont", "Secret13")
    echecs.egal(acces(racine), 1, "mauvais mot de passe")
    echecs.verifier(faux.session, "réponse encadrée de la session")
    echecs.verifier(racine.find("Cle") is None, "pas de clé")

    # An unknown login: a challenge under a random key, different each time.
    inconnu = ce.ClientEspaces(port, espace=PROFESSEURS, source=adresse(2))
    inconnu.appeler("FonctionParametres", '<FonctionParametres><Espace G="1"/></FonctionParametres>')
    inconnu.identifier("personne")
    premier = inconnu.challenge_chiffre
    inconnu.identifier("personne")
    echecs.verifier(premier and premier != inconnu.challenge_chiffre, "deux défis d'un login inconnu")
    echecs.egal(acces(inconnu.authentifier("Secret12")), 1, "login inconnu")

    for numero, (espace, login, mot_de_passe, attendu, motif) in enumerate([
            (PROFESSEURS, "durand", "Autre34", 2, "professeur sans accès web"),
            (ACADEMIE, "hugo", "Inspe12", 3, "inspecteur sans professeurs"),
            (PARENTS, "seul", "Seul90", 5, "responsable sans élève"),
            (PARENTS, "martin", "PARENT78", None, "responsable"),
            (ELEVES, "zola", "eleve56", None, "élève")]):
        client = ce.ClientEspaces(port, espace=espace, source=adresse(10 + numero))
        racine = client.connecter(login, mot_de_passe)
        echecs.egal(acces(racine), attendu, motif)
        if attendu == 3:
            echecs.verifier(racine.find("Cle") is None and racine.find("Ressource") is None,
                            "ni clé ni ressource pour l'inspecteur sans professeurs")


def liste_noire(echecs, port):
    # 20 for the parameters, 200 for each refused authentication: the fourth
    # passes the threshold of 800. (The suspect tries durand's password:
    # wrong passwords count against their login too, and dupont already has
    # one above.)
    suspect = ce.ClientEspaces(port, espace=PROFESSEURS, source="127.0.0.2")
    suspect.appeler("FonctionParametres", '<FonctionParametres><Espace G="1"/></FonctionParametres>')
    suspect.identifier("durand")
    for essai in range(4):
        echecs.egal(acces(suspect.authentifier("mauvais%d" % essai)), 1, "refus %d" % (essai + 1))
    # Another address logs in meanwhile.
    voisin = ce.ClientEspaces(port, espace=PROFESSEURS, source="127.0.0.3")
    echecs.egal(acces(voisin.connecter("dupont", "Secret12")), None, "127.0.0.3 se connecte")
    echecs.egal(suspect.appeler("Identification", ce.valeur_texte("Identifiant", "dupont")).erreur, 7,
                "127.0.0.2 en liste noire")
    echecs.egal(presence(voisin).erreur, None, "127.0.0.3 servi")


def essayer_sur_l_ecole(*essais):
    """Runs each essai(echecs, port), in turn, against ServeurEspacesEssai
    --ecole (the program named first on the command line, its journals in a
    folder of its own), then exits with the verdict."""
    echecs = serveur_essai.Echecs()
    with tempfile.TemporaryDirectory() as journaux, \
            serveur_essai.Serveur(sys.argv[1], "--ecole", "--journaux", journaux, echecs=echecs) as serveur:
        for essai in essais:
            essai(echecs, serveur.port)
    echecs.terminer()


def main():
    essayer_sur_l_ecole(connexions, liste_noire)


if __name__ == "__main__":
    main()
