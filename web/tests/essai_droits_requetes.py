"""The rights checks of the requests against a user who holds a valid login
and forges what his browser sends, over HTTP against ServeurEspacesEssai
--ecole --calendrier --saisies (the real login and request registry over the
small school of web/tests/EcoleConnexionEssai.h, with the timetable of
web/tests/EcoleCalendrierEssai.h, a class 6B with a pupil, Balzac, and the
input ring running), the attacks played by the client of the spaces
(tools/ClientEspaces/client_espaces.py):
- a pupil names a teacher in the timetable's "Ressource" and follows the
  calendar link it is handed, which asks for no session;
- a teacher names, in a tab without lists of its own, a pupil he does not
  teach;
- a session polls the input another session queued, and the deferred
  request another session started.
Each is refused, while the same requests about the user's own rows pass.

    python3 essai_droits_requetes.py <ServeurEspacesEssai>
"""
import os
import sys
import xml.etree.ElementTree as ET

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ClientEspaces"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))

import client_espaces as ce  # noqa: E402
import serveur_essai  # noqa: E402

PROFESSEURS, PARENTS, ELEVES = 1, 2, 3
ENSEIGNANT, ELEVE = 3, 4
ZOLA = (ELEVES, "zola", "Eleve56")
DUPONT = (PROFESSEURS, "dupont", "Secret12")
MARTIN = (PARENTS, "martin", "Parent78")


def propre_calendrier(echecs, port, compte, genre, source):
    """The user's own timetable gives a calendar link that serves his
    courses: the well-behaved request still passes."""
    espace, identifiant, mot_de_passe = compte
    client = ce.ClientEspaces(port, espace=espace, source=source)
    racine = client.connecter(identifiant, mot_de_passe)
    lui = racine.find("Ressource").get("N")
    reponse = client.appeler("PageEmploiDuTemps",
                             '<PageEmploiDuTemps><_Signature_><Onglet G="16"/></_Signature_>'
                             '<Ressource G="%d" N="%s"/><NumeroSemaine T="1">3</NumeroSemaine></PageEmploiDuTemps>'
                             % (genre, lui))
    corps = ET.fromstring(reponse.corps)
    echecs.verifier(corps.find("Cours") is not None, "%s : son emploi du temps" % identifiant)
    statut, calendrier = ce.lire_calendrier(port, corps.findtext("ParametreExportiCal") or "")
    echecs.egal(statut, 200, "%s : son calendrier" % identifiant)
    echecs.verifier(b"BEGIN:VEVENT" in calendrier, "%s : ses cours dans son calendrier" % identifiant)


def calendriers(echecs, port):
    propre_calendrier(echecs, port, ZOLA, ELEVE, "127.0.3.1")
    propre_calendrier(echecs, port, DUPONT, ENSEIGNANT, "127.0.3.2")

    # The pupil tries every token of his session as a teacher: no link to
    # another row's calendar is handed back.
    obtenus = ce.attaque_calendrier_d_une_ressource(port, *ZOLA, genre=ENSEIGNANT, source="127.0.3.3")
    echecs.egal([jeton for jeton, _, _ in obtenus], [], "l'élève n'obtient le calendrier d'aucun professeur")

    # The teacher, in the timetable's tab (no list of its own), names every
    # token as a pupil: only the pupils of his classes answer (zola, whose
    # calendar holds his courses), never Balzac of 6B (a calendar without
    # a course).
    obtenus = ce.attaque_calendrier_d_une_ressource(port, *DUPONT, genre=ELEVE, onglet=16, source="127.0.3.4")
    echecs.egal([jeton for jeton, _, corps in obtenus if b"BEGIN:VEVENT" not in corps], [],
                "le professeur n'obtient pas le calendrier d'un élève qu'il n'a pas")


def suivis(echecs, port):
    # Another session (another user) polls the victim's input: nothing;
    # the victim then gets his own result.
    obtenu, propre = ce.attaque_suivi_d_une_autre_session(port, ZOLA, MARTIN)
    echecs.egal(obtenu, [], "le suivi de la saisie d'une autre session")
    echecs.verifier(propre and propre != ["Traitement"], "la victime reçoit son résultat : %r" % propre)
    # The same user in another session is another session.
    obtenu, propre = ce.attaque_suivi_d_une_autre_session(port, ZOLA, ZOLA)
    echecs.egal(obtenu, [], "le suivi depuis une autre session du même utilisateur")
    echecs.verifier(propre and propre != ["Traitement"], "la victime reçoit encore son résultat : %r" % propre)

    obtenu, propre = ce.attaque_requete_decalee_d_une_autre_session(port, DUPONT, ZOLA)
    echecs.egal(obtenu, [], "la requête décalée d'une autre session")
    echecs.egal(propre, ["IDRequeteEnCours"], "la requête décalée suivie par sa session")


def main():
    echecs = serveur_essai.Echecs()
    serveur = serveur_essai.ServeurCommande(sys.argv[1], "--ecole", "--calendrier", "--saisies", echecs=echecs)
    try:
        serveur.commande("exportical 1")
        serveur.commande("publierical 1")
        calendriers(echecs, serveur.port)
        suivis(echecs, serveur.port)
    finally:
        serveur.arreter()
    echecs.terminer()


if __name__ == "__main__":
    main()
