"""The pages of the running program give the answers of the page tests'
golden files: for each golden answer that has its request beside it
(pages/tests/donnees/<name>.requete.xml), the account it names logs in to
its space as a browser does, sends the request (its row idents made the
session's tokens, learned from the session's earlier answers) and gets the
golden answer, tokens standing for the idents throughout the session
(tools/ClientEspaces/reponses_attendues.py). Then a pupil naming another
pupil in "PageEmploiDuTemps" with a token of his own session gets the
empty answer of the request check, and so does a guardian naming in
"PageCompteEleve" a child of another family, and the pupil and the
guardian naming another pupil in "PageReleve", where their own mark
statement is served; a teacher's session whose
upload is on its way serves nothing until "ConfirmationTransfertDeFichier"
ends the transfer, then serves again; the guardian's GET of his child's
result graph answers a PNG of the asked size (bars and spider).

The program's clock must stand where the in-process calls had it (the
calling script starts it under faketime); a request made in process at
another instant is left out and said so.

    python3 pages_serveur_simule.py <port> <comptes-essai.tsv> <golden folder> <instant>

Prints one line per case ("OK", "ECART" with the differences, "NON JOUE"
with the reason) and ends with status 1 when an answer differs or the
refusal does not hold.
"""
import http.client
import os
import struct
import sys
import urllib.parse
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "ClientEspaces"))

import client_espaces as ce  # noqa: E402
import reponses_attendues as ra  # noqa: E402

ESPACE_PROFESSEUR, ESPACE_PARENT, ESPACE_ELEVE = 1, 2, 3
ONGLET_EMPLOI_DU_TEMPS = 16
ONGLET_SAISIE_CAHIER_DE_TEXTES = 28
ONGLET_INFOS_PERSO = 49
ONGLET_COMPTE_ELEVE = 22
ONGLET_RELEVE = 12
# The graph image: the widest the program draws, and the two kinds asked
# (3 the bars, any other the spider).
LARGEUR_MAX_GRAPHE = 1920
GRAPHES = {"barres": 3, "araignée": 2}
SIGNATURE_PNG = b"\x89PNG\r\n\x1a\n"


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
                session.correspondance.apprendre(c.connexion, ra.connexion_comme_enregistree(session.authentification))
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


def session_de(sessions, port, table, compte, espace, source):
    """The session of the account in the space that the golden cases
    opened, or a new one from that address."""
    cle = (compte, espace)
    if cle not in sessions:
        login, mot_de_passe = table[compte]
        sessions[cle] = Session(port, source, login, mot_de_passe, espace)
    return sessions[cle]


def refusee(reponse, erreur):
    """What the request check answers: no error, nothing but "Chrono"."""
    return reponse is not None and erreur is None and not [e for e in reponse if e.tag != "Chrono"]


def refus_eleve(sessions, port, table):
    """The pupil names, in "PageEmploiDuTemps", a pupil other than himself
    with a genuine token of his session (the token of an ident of another
    table's row, which a pupil of the same ident has too): the request
    check answers nothing, where naming himself gives his timetable (not
    played while the page does not give it). Answers the number of
    failures."""
    session = session_de(sessions, port, table, "eleve", ESPACE_ELEVE, "127.0.5.250")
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
    if not refusee(reponse, erreur):
        print("ECHEC refus : l'élève obtient l'emploi du temps de l'élève %d : %s"
              % (autres[0][0], ET.tostring(reponse)[:300] if reponse is not None else erreur))
        echecs += 1
    else:
        print("OK refus : l'élève ne peut nommer un autre élève (%s)" % (autres[0][0] or autres[0][1]))
    return echecs


def enfants_de(session):
    """The tokens of the guardian's children in his login answer."""
    return [r.get("N") for r in session.authentification.iter("Ressource") if r.get("G") == "4" and r.get("N")]


def refus_parent(sessions, port, table):
    """The guardian names, in "PageCompteEleve", a pupil of another family
    with a genuine token of his session (an ident of another table's row,
    as for the pupil above): the request check answers nothing, where his
    own child gets the child's credential. Answers the number of failures."""
    session = session_de(sessions, port, table, "parent", ESPACE_PARENT, "127.0.5.249")
    if not session.connectee:
        print("ECHEC refus parent : le responsable ne se connecte pas")
        return 1
    enfants = enfants_de(session)
    if not enfants:
        print("ECHEC refus parent : l'authentification du responsable ne nomme pas d'enfant")
        return 1

    def demander(jeton):
        requete = ET.fromstring('<PageCompteEleve><_Signature_><Onglet G="%d"/><Membre G="4" N="%s"/></_Signature_>'
                                '<Eleve N="%s"/></PageCompteEleve>' % (ONGLET_COMPTE_ELEVE, enfants[0], jeton))
        return session.appeler("PageCompteEleve", requete)

    propre, erreur = demander(enfants[0])
    if propre is None or erreur is not None or propre.find("Identifiant") is None:
        print("ECHEC refus parent : \"PageCompteEleve\" ne donne pas au responsable le compte de son enfant (%s)"
              % (ET.tostring(propre)[:300] if propre is not None else erreur))
        return 1
    autres = sorted((int(i), j) for j, i in session.correspondance.ident_de.items()
                    if i.isdigit() and 1 < int(i) <= 100 and j not in enfants)
    if not autres:
        print("ECHEC refus parent : pas de jeton d'un autre élève dans la session")
        return 1
    reponse, erreur = demander(autres[0][1])
    if not refusee(reponse, erreur):
        print("ECHEC refus parent : le responsable obtient le compte de l'élève %d : %s"
              % (autres[0][0], ET.tostring(reponse)[:300] if reponse is not None else erreur))
        return 1
    print("OK refus parent : le responsable ne peut nommer l'enfant d'une autre famille (%d)" % autres[0][0])
    return 0


def refus_releve(sessions, port, table):
    """The pupil and the guardian ask "PageReleve" for the period their
    login offers in the mark statement's tab: the pupil's own statement, the
    guardian's child's, is served; the same request naming another pupil
    (for the guardian, a pupil of another family) with a genuine token of
    the session gets the empty answer of the request check. Answers the
    number of failures."""
    echecs = 0
    for compte, espace, source in (("eleve", ESPACE_ELEVE, "127.0.5.250"), ("parent", ESPACE_PARENT, "127.0.5.249")):
        session = session_de(sessions, port, table, compte, espace, source)
        if not session.connectee:
            print("ECHEC relevé : %s ne se connecte pas" % compte)
            echecs += 1
            continue
        onglet = session.authentification.find(".//Onglet[@G='%d']/Periode" % ONGLET_RELEVE)
        if espace == ESPACE_PARENT:
            siens = enfants_de(session)
        else:
            membre = session.authentification.find(".//Ressource")
            siens = [membre.get("N")] if membre is not None else []
        if onglet is None or not siens:
            print("ECHEC relevé : la connexion de %s n'offre ni période ni élève" % compte)
            echecs += 1
            continue
        membre = '<Membre G="4" N="%s"/>' % siens[0] if espace == ESPACE_PARENT else ""

        def demander(jeton):
            requete = ET.fromstring('<PageReleve><_Signature_><Onglet G="%d"/>%s</_Signature_><Eleve N="%s" G="4"/>'
                                    '<Periode N="%s" G="2"/></PageReleve>'
                                    % (ONGLET_RELEVE, membre, jeton, onglet.get("N")))
            return session.appeler("PageReleve", requete)

        propre, erreur = demander(siens[0])
        if propre is None or erreur is not None or propre.find("ListeServices") is None:
            print("ECHEC relevé : %s n'obtient pas son relevé (%s)"
                  % (compte, ET.tostring(propre)[:300] if propre is not None else erreur))
            echecs += 1
            continue
        autres = sorted((int(i), j) for j, i in session.correspondance.ident_de.items()
                        if i.isdigit() and 1 < int(i) <= 100 and j not in siens)
        if not autres:
            print("ECHEC relevé : pas de jeton d'un autre élève dans la session de %s" % compte)
            echecs += 1
            continue
        reponse, erreur = demander(autres[0][1])
        if not refusee(reponse, erreur):
            print("ECHEC relevé : %s obtient le relevé de l'élève %d : %s"
                  % (compte, autres[0][0], ET.tostring(reponse)[:300] if reponse is not None else erreur))
            echecs += 1
        else:
            print("OK relevé : %s obtient son relevé et ne peut nommer un autre élève (%d)" % (compte, autres[0][0]))
    return echecs


def transfert(port, table):
    """A teacher's session announces a file and posts it: until
    "ConfirmationTransfertDeFichier" it serves nothing else; the
    confirmation ends the transfer and the next page is served again, as
    its golden answer. Answers the number of failures."""
    session = Session(port, "127.0.5.248", *table["enseignant"], ESPACE_PROFESSEUR)
    if not session.connectee:
        print("ECHEC transfert : l'enseignant ne se connecte pas")
        return 1
    client = session.client
    signature = '<_Signature_><Onglet G="%d"/></_Signature_>' % ONGLET_SAISIE_CAHIER_DE_TEXTES
    nom = "transfert-essai.txt"
    annonce = client.appeler("AnnonceTransfertDeFichier", "<AnnonceTransfertDeFichier>%s%s</AnnonceTransfertDeFichier>"
                             % (signature, ce.valeur_texte("NomFichier", nom)))
    if annonce.corps is None or annonce.erreur is not None or "MessageErreur" in annonce.corps:
        print("ECHEC transfert : annonce refusée (%s)" % annonce.brut[:200])
        return 1
    envoi = client.televerser(nom, b"Document de la confirmation.\n", "F9", "S9")
    if envoi.statut != 200 or envoi.session != client.session or envoi.erreur is not None:
        print("ECHEC transfert : envoi du fichier %d %r" % (envoi.statut, envoi.brut[:120]))
        return 1

    page = ET.fromstring('<PageInfosPerso><_Signature_><Onglet G="%d"/></_Signature_></PageInfosPerso>'
                         % ONGLET_INFOS_PERSO)
    pendant, erreur = session.appeler("PageInfosPerso", page)
    if not refusee(pendant, erreur):
        print("ECHEC transfert : une page est servie pendant le transfert : %s"
              % (ET.tostring(pendant)[:300] if pendant is not None else erreur))
        return 1
    confirmation = client.appeler("ConfirmationTransfertDeFichier",
                                  "<ConfirmationTransfertDeFichier>%s</ConfirmationTransfertDeFichier>" % signature)
    if confirmation.corps is None or confirmation.erreur is not None or \
            ET.fromstring(confirmation.corps).tag != "ConfirmationTransfertDeFichierReponse":
        print("ECHEC transfert : confirmation %r" % confirmation.brut[:200])
        return 1
    apres, erreur = session.appeler("PageInfosPerso", page)
    dossier = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "pages", "tests", "donnees")
    attendu = ET.parse(os.path.join(dossier, "PageInfosPerso_Enseignant.xml")).getroot()
    differences = ["pas de réponse (erreur %s)" % erreur] if apres is None else \
        ra.comparer(attendu, apres, ra.Correspondance())
    if differences:
        print("ECHEC transfert : après la confirmation :\n  %s" % "\n  ".join(differences))
        return 1
    print("OK transfert : rien n'est servi pendant le transfert, tout l'est après la confirmation")
    return 0


def png(corps):
    """Width and height of a PNG (its signature, its header chunk first,
    its end chunk last); None when the bytes are not one."""
    if len(corps) < 36 or corps[:8] != SIGNATURE_PNG or corps[12:16] != b"IHDR" or corps[-8:-4] != b"IEND":
        return None
    return struct.unpack(">II", corps[16:24])


def graphe_parent(sessions, port, table):
    """The guardian's GET of his child's result graph for the first period,
    wider than the program draws: a PNG of the widest width and the asked
    height, for the bars and the spider. Answers the number of failures."""
    session = session_de(sessions, port, table, "parent", ESPACE_PARENT, "127.0.5.249")
    enfants = enfants_de(session) if session.connectee else []
    periode = session.authentification.find(".//Periode") if session.connectee else None
    if not enfants or periode is None:
        print("ECHEC graphe : le responsable n'a ni enfant ni période")
        return 1
    echecs = 0
    for nom, genre in GRAPHES.items():
        champs = {"Session": session.client.session, "R": enfants[0], "P": periode.get("N"), "L": 5000, "H": 600,
                  "G": genre}
        connexion = http.client.HTTPConnection("127.0.0.1", port, timeout=60, source_address=("127.0.5.249", 0))
        try:
            connexion.request("GET", "/Telechargements/images/image.png?" + urllib.parse.urlencode(champs))
            reponse = connexion.getresponse()
            statut, corps = reponse.status, reponse.read()
        finally:
            connexion.close()
        taille = png(corps) if statut == 200 else None
        if taille != (LARGEUR_MAX_GRAPHE, 600):
            print("ECHEC graphe %s : %d, %d octets, taille %r" % (nom, statut, len(corps), taille))
            echecs += 1
        else:
            print("OK graphe %s : PNG %dx%d (%d octets)" % (nom, taille[0], taille[1], len(corps)))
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
    ecarts += refus_parent(sessions, port, table)
    ecarts += refus_releve(sessions, port, table)
    ecarts += transfert(port, table)
    ecarts += graphe_parent(sessions, port, table)
    print("%d cas, %d écarts" % (len(tous), ecarts))
    return 1 if ecarts else 0


if __name__ == "__main__":
    sys.exit(main())
