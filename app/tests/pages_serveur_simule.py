"""The pages of the running program give the answers of the page tests'
golden files: for each golden answer that has its request beside it
(pages/tests/donnees/<name>.requete.xml), the account it names logs in to
its space as a browser does, sends the request (its row idents made the
session's tokens, learned from the session's earlier answers) and gets the
golden answer, tokens standing for the idents throughout the session
(tools/ClientEspaces/reponses_attendues.py). Then a pupil naming another
pupil in "PageEmploiDuTemps" with a token of his own session gets the
empty answer of the request check.

The program's clock must stand where the in-process calls had it (the
calling script starts it under faketime); a request made in process at
another instant is left out and said so.

    python3 pages_serveur_simule.py <port> <comptes-essai.tsv> <golden folder> <instant>

Prints one line per case ("OK", "ECART" with the differences, "NON JOUE"
with the reason) and ends with status 1 when an answer differs or the
refusal does not hold.
"""
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "ClientEspaces"))

import client_espaces as ce  # noqa: E402
import reponses_attendues as ra  # noqa: E402

ESPACE_ELEVE = 3
ONGLET_EMPLOI_DU_TEMPS = 16


def comptes(fichier):
    with open(fichier, encoding="utf-8") as f:
        lignes = [ligne.rstrip("\n").split("\t") for ligne in f if ligne.strip()]
    entete = lignes[0]
    return {l[entete.index("cas")]: (l[entete.index("login")], l[entete.index("mot_de_passe")]) for l in lignes[1:]}


class Session:
    """One browser of an account in a space, and what it learned."""

    def __init__(self, port, source, login, mot_de_passe, espace):
        self.client = ce.ClientEspaces(port, espace=espace, source=source)
        self.authentification = self.client.connecter(login, mot_de_passe)
        self.connectee = self.authentification.find("Acces") is None and len(self.client.cle) == 16
        self.correspondance = ra.Correspondance()
        self.connexion_apprise = False

    def appeler(self, fonction, requete):
        reponse = self.client.appeler(fonction, ET.tostring(requete, encoding="unicode"))
        if reponse.corps is None:
            return None, reponse.erreur
        return ET.fromstring(reponse.corps), reponse.erreur


def jouer(cas, sessions, port, table):
    """Plays the cases whose idents the sessions know, until none is left
    that can be played; answers the number of differences."""
    ecarts = 0
    restants = list(cas)
    while restants:
        suivants = []
        for c in restants:
            cle = (c.compte, c.espace)
            if cle not in sessions:
                login, mot_de_passe = table[c.compte]
                sessions[cle] = Session(port, "127.0.5.%d" % (len(sessions) + 1), login, mot_de_passe, c.espace)
            session = sessions[cle]
            if not session.connectee:
                print("NON JOUE %s : %s ne se connecte pas à l'espace %d" % (c.nom, c.compte, c.espace))
                continue
            if not session.connexion_apprise and c.connexion is not None:
                session.correspondance.apprendre(c.connexion, session.authentification)
                session.connexion_apprise = True
            requete = session.correspondance.vers_jetons(c.requete)
            if requete is None:
                suivants.append(c)
                continue
            reponse, erreur = session.appeler(c.fonction, requete)
            if reponse is None:
                print("ECART %s : pas de réponse (erreur %s)" % (c.nom, erreur))
                ecarts += 1
                continue
            differences = ra.comparer(c.attendu, reponse, session.correspondance)
            if differences and reponse.tag != c.attendu.tag:
                differences.append("réponse : %s" % ET.tostring(reponse, encoding="unicode")[:300])
            if differences:
                ecarts += 1
                print("ECART %s :\n  %s" % (c.nom, "\n  ".join(differences)))
            else:
                print("OK %s" % c.nom)
        if len(suivants) == len(restants):
            for c in suivants:
                print("NON JOUE %s : une ligne de la requête n'a paru dans aucune réponse de la session" % c.nom)
            break
        restants = suivants
    return ecarts


def refus_eleve(sessions, port, table):
    """The pupil names, in "PageEmploiDuTemps", a pupil other than himself
    with a genuine token of his session (the token of an ident of another
    table's row, which a pupil of the same ident has too): the request
    check answers nothing, where naming himself gives his timetable (not
    played while the page does not give it). Answers the number of
    failures."""
    cle = ("eleve", ESPACE_ELEVE)
    if cle not in sessions:
        login, mot_de_passe = table["eleve"]
        sessions[cle] = Session(port, "127.0.5.250", login, mot_de_passe, ESPACE_ELEVE)
    session = sessions[cle]
    if not session.connectee:
        print("ECHEC refus : l'élève ne se connecte pas")
        return 1
    membre = session.authentification.find(".//Membre")
    if membre is None:
        membre = session.authentification.find(".//Ressource")
    lui = membre.get("N") if membre is not None else None
    if lui is None:
        print("ECHEC refus : l'authentification de l'élève ne le nomme pas")
        return 1

    def demander(jeton):
        requete = ET.fromstring('<PageEmploiDuTemps><_Signature_><Onglet G="%d"/></_Signature_>'
                                '<Membre N="%s" G="4"/><NumeroSemaine T="1">11</NumeroSemaine>'
                                '</PageEmploiDuTemps>' % (ONGLET_EMPLOI_DU_TEMPS, jeton))
        return session.appeler("PageEmploiDuTemps", requete)

    # Rows of every table are numbered from 1, one after the other, and the
    # generated base has some 200 pupils: an ident up to 100 seen in the
    # session names a pupil too. The idents come from the golden answers;
    # without them, from the pupil's own timetable, whose first courses are
    # the first the base made (those of his class).
    autres = sorted((int(i), j) for j, i in session.correspondance.ident_de.items()
                    if i.isdigit() and 1 < int(i) <= 100 and j != lui)
    propre, erreur = demander(lui)
    if propre is None or erreur is not None or not [e for e in propre if e.tag == "Cours"]:
        print("NON JOUE refus : \"PageEmploiDuTemps\" ne donne pas à l'élève son emploi du temps (erreur %s)" % erreur)
        return 0
    if not autres:
        autres = [(0, c.get("N")) for c in propre if c.tag == "Cours" and c.get("N") not in (None, lui)][:1]
    if not autres:
        print("ECHEC refus : pas de jeton d'un autre élève dans la session")
        return 1

    echecs = 0
    reponse, erreur = demander(autres[0][1])
    if reponse is None or erreur is not None or [e for e in reponse if e.tag != "Chrono"]:
        print("ECHEC refus : l'élève obtient l'emploi du temps de l'élève %d : %s"
              % (autres[0][0], ET.tostring(reponse)[:300] if reponse is not None else erreur))
        echecs += 1
    else:
        print("OK refus : l'élève ne peut nommer un autre élève (%s)" % (autres[0][0] or autres[0][1]))
    return echecs


def main():
    port, fichier_comptes, dossier, instant = sys.argv[1:5]
    port = int(port)
    table = comptes(fichier_comptes)
    tous = ra.lire_cas(dossier)
    cas = []
    for c in tous:
        if c.instant != instant:
            print("NON JOUE %s : demandé à %s, le programme est à %s" % (c.nom, c.instant, instant))
        elif c.compte not in table:
            print("NON JOUE %s : compte %s inconnu" % (c.nom, c.compte))
        else:
            cas.append(c)
    sessions = {}
    ecarts = jouer(cas, sessions, port, table)
    ecarts += refus_eleve(sessions, port, table)
    print("%d cas, %d écarts" % (len(tous), ecarts))
    return 1 if ecarts else 0


if __name__ == "__main__":
    sys.exit(main())
