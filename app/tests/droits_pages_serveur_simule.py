"""What logged-in users of the generated school read of the running program,
through its listener on the loopback, as the attackers among them would
ask it (app/tests/droits-pages-serveur-simule.sh starts the program under
faketime on Wednesday 15 April 2026, 10:00):

- documents: the pupil (space 3) and his guardian (space 2) ask the report
  card, the mark statement and the council report of the second and third
  trimesters, which the school keeps back, by their genuine tokens (the
  space's parameters list every period), with both choices that name a
  period, by the default period their login gives each tab, and by a forged
  token; none of them gives a line, an average, a class or an appreciation,
  and the genuine ones say that nothing is published. The first trimester is
  served to both, the second to the teacher.
- tabs: no tab of their login names a kept-back period as its default.
- levels and pillars: the teacher asks the levels of his 6A with 6B (which
  he does not teach) as the pupil's class, and the pillars of a service of
  6A he does not teach; the staff member asks the levels and the pillars of
  6B, to which he is not linked: nothing of 6B, while their own are served.
- presence: the pupil asks his presence page five times over the year:
  every answer lists his absences, none is an error, and the program's
  "Exceptions" journal stays empty.

    python3 droits_pages_serveur_simule.py <port> <comptes-essai.tsv> <Exceptions journal folder>

Prints one line per check ("OK" or "ECHEC" with what was given away) and
ends with status 1 when a check fails.
"""
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "ClientEspaces"))

import client_espaces as ce  # noqa: E402
from pages_serveur_simule import comptes  # noqa: E402

ESPACE_PROFESSEUR, ESPACE_PARENT, ESPACE_ELEVE, ESPACE_ETABLISSEMENT = 1, 2, 3, 13
ONGLET_RELEVE, ONGLET_BULLETIN, ONGLET_ABSENCES, ONGLET_CONSEIL = 12, 13, 19, 41
ONGLET_COMPETENCES_RELEVE, ONGLET_LISTE_EVALUATION = 45, 65
# The documents of a period, their tab and what a family is told of a
# period kept back.
DOCUMENTS = [("PageBulletins", ONGLET_BULLETIN, "Aucun bulletin n'est publié pour cet élève"),
             ("PageReleve", ONGLET_RELEVE, "Aucun relevé de notes n'est publié pour cet élève"),
             ("PageConseilDeClasse", ONGLET_CONSEIL,
              "Aucun compte rendu de conseil de classe n'est publié pour cet élève")]
# What a document gives away; a kept-back period's answer holds none of it.
CONTENU_DOCUMENT = ["Classe", "ListeServices", "ListeAppreciations", "ListeMentions", "ListeOrientations", "General"]
# Sixteen hexadecimal digits, as a token is, that this session never gave.
JETON_FORGE = "0123456789ABCDEF"


class Session:
    """A browser of an account in a space, from its own address."""

    def __init__(self, port, source, compte, espace):
        login, mot_de_passe = compte
        self.espace = espace
        self.client = ce.ClientEspaces(port, espace=espace, source=source)
        self.authentification = self.client.connecter(login, mot_de_passe)
        self.parametres = ET.fromstring(self.client.parametres)
        self.connectee = self.authentification.find("Acces") is None and len(self.client.cle) == 16

    def appeler(self, fonction, onglet, contenu, membre=None):
        """The page with its signature (the tab, and for a guardian the
        child as member); the answer as an element (None for an error
        answer) and the error code."""
        signature = '<Onglet G="%d"/>' % onglet
        if membre is not None:
            signature += '<Membre G="4" N="%s"/>' % membre
        reponse = self.client.appeler(fonction, "<%s><_Signature_>%s</_Signature_>%s</%s>"
                                      % (fonction, signature, contenu, fonction))
        if reponse.corps is None:
            return None, reponse.erreur
        return ET.fromstring(reponse.corps), reponse.erreur

    def periode(self, rang):
        """The token of the official trimester of that rank (0 to 2) in the
        space's parameters."""
        for periode in self.parametres.iter("Periode"):
            genre = periode.find("PeriodeDeNotation")
            if genre is not None and (genre.text or "").strip() == str(rang):
                return periode.get("N")
        return None


class Bilan:
    def __init__(self):
        self.echecs = 0

    def verifier(self, condition, quoi, detail=""):
        if condition:
            print("OK %s" % quoi)
        else:
            self.echecs += 1
            print("ECHEC %s%s" % (quoi, " : " + detail if detail else ""))


def texte(element):
    return ET.tostring(element, encoding="unicode")[:400] if element is not None else "(rien)"


def enfants(reponse):
    """The answer's nodes but "Chrono"."""
    return [e for e in reponse if e.tag != "Chrono"] if reponse is not None else []


def documents(bilan, eleve, parent, professeur):
    for session, nom in ((eleve, "élève"), (parent, "responsable")):
        lui = eleve_de(session)
        membre = lui if session.espace == ESPACE_PARENT else None
        t1, t2, t3 = (session.periode(r) for r in range(3))
        bilan.verifier(None not in (t1, t2, t3, lui), "%s : les trimestres et l'élève sont connus" % nom,
                       "%s %s %s %s" % (t1, t2, t3, lui))
        if None in (t1, t2, t3, lui):
            continue
        # The login's tabs: their default period is the first trimester, the
        # only one published.
        for onglet in (ONGLET_RELEVE, ONGLET_BULLETIN, ONGLET_CONSEIL):
            defaut = session.authentification.find(".//Onglet[@G='%d']/PeriodeParDefaut" % onglet)
            bilan.verifier(defaut is not None and defaut.get("N") == t1,
                           "%s : l'onglet %d a pour période par défaut le premier trimestre" % (nom, onglet),
                           texte(defaut))
        defauts = {d.get("N") for d in session.authentification.iter("PeriodeParDefaut")}
        for fonction, onglet, message in DOCUMENTS:
            def demander(periode, choix):
                return session.appeler(fonction, onglet, '<Eleve N="%s" G="4"/><Periode N="%s" G="%d"/>'
                                       % (lui, periode, choix), membre)
            for periode, quoi in ((t2, "T2"), (t3, "T3")) + tuple((d, "défaut") for d in sorted(defauts - {t1})):
                for choix in (2, 4):
                    reponse, erreur = demander(periode, choix)
                    donnes = [e.tag for e in enfants(reponse) if e.tag in CONTENU_DOCUMENT]
                    messages = [e.text for e in enfants(reponse) if e.tag == "Message"]
                    bilan.verifier(erreur is None and not donnes and messages == [message],
                                   "%s : %s de %s (choix %d) retenu" % (nom, fonction, quoi, choix), texte(reponse))
            reponse, erreur = demander(JETON_FORGE, 2)
            bilan.verifier(not [e for e in enfants(reponse) if e.tag in CONTENU_DOCUMENT],
                           "%s : %s d'un jeton forgé refusé" % (nom, fonction), texte(reponse))
            reponse, erreur = demander(t1, 4)
            bilan.verifier(erreur is None and reponse is not None and reponse.find("ListeServices") is not None,
                           "%s : %s du premier trimestre servi" % (nom, fonction), texte(reponse))
    # The teacher reads the pupil's second trimester kept back.
    lui = meme_ligne(eleve, eleve_de(eleve), professeur)
    t2 = professeur.periode(1)
    for fonction, onglet, _ in DOCUMENTS[:2]:
        reponse, erreur = professeur.appeler(fonction, onglet, '<Eleve N="%s" G="4"/><Periode N="%s" G="4"/>'
                                             % (lui, t2))
        bilan.verifier(erreur is None and reponse is not None and reponse.find("ListeServices") is not None,
                       "enseignant : %s du deuxième trimestre servi" % fonction, texte(reponse))


def meme_ligne(source, jeton, cible):
    """The token in the session cible of the row number that jeton stands
    for in the session source: the same number has the same token across a
    session's tables, so a period of the same number, which both sessions'
    parameters list in the same order, gives it."""
    for avant, apres in zip(source.parametres.iter("Periode"), cible.parametres.iter("Periode")):
        if avant.get("N") == jeton:
            return apres.get("N")
    return None


def ligne(racine, chemin, libelle):
    """The token of the node of that path whose L is libelle."""
    for noeud in racine.iterfind(chemin) if racine is not None else []:
        if noeud.get("L") == libelle:
            return noeud.get("N")
    return None


def competences(bilan, eleve, professeur, personnel):
    """The levels and pillars of what the user works on only."""
    moi = next((r.get("N") for r in professeur.authentification.iter("Ressource") if r.get("G") == "3"), None)
    six_a = ligne(professeur.authentification, ".//Onglet[@G='45']/Pilier/Classe", "6A")
    # 6B is not among the teacher's classes: the token of its number in his
    # session, as the staff member's login lists every class.
    six_b_personnel = ligne(personnel.authentification, ".//Classe", "6B")
    six_a_personnel = ligne(personnel.authentification, ".//Classe", "6A")
    six_b = meme_ligne(personnel, six_b_personnel, professeur)
    bilan.verifier(None not in (moi, six_a, six_b, six_a_personnel, six_b_personnel),
                   "les classes 6A et 6B sont connues", "%s %s %s" % (moi, six_a, six_b))
    if None in (moi, six_a, six_b, six_a_personnel, six_b_personnel):
        return

    def paliers(session, contenu):
        reponse, erreur = session.appeler("ListePaliers", ONGLET_COMPETENCES_RELEVE,
                                          '<Onglet G="%d"/>%s' % (ONGLET_COMPETENCES_RELEVE, contenu))
        liste = reponse.find("Liste") if reponse is not None else None
        return reponse, [p for p in liste.iter("Palier")] if liste is not None else None

    reponse, siens = paliers(professeur, '<Ressource N="%s" G="1"/>' % six_a)
    bilan.verifier(bool(siens), "enseignant : les paliers de sa 6A servis", texte(reponse))
    reponse, autres = paliers(professeur, '<Ressource N="%s" G="1"/><ClasseDeLeleve N="%s"/>' % (six_a, six_b))
    bilan.verifier(autres == [], "enseignant : aucun palier de 6B comme classe de l'élève", texte(reponse))
    reponse, autres = paliers(personnel, '<Ressource N="%s" G="1"/>' % six_b_personnel)
    bilan.verifier(not autres, "personnel : aucun palier de 6B", texte(reponse))
    reponse, siens_personnel = paliers(personnel, '<Ressource N="%s" G="1"/>' % six_a_personnel)
    bilan.verifier(bool(siens_personnel), "personnel : les paliers de sa 6A servis", texte(reponse))
    if not siens or not siens_personnel:
        return

    # The services of 6A, from the report card the teacher reads of his
    # pupil: his French, another teacher's mathematics.
    lui = meme_ligne(eleve, eleve_de(eleve), professeur)
    bulletin, _ = professeur.appeler("PageBulletins", ONGLET_BULLETIN, '<Eleve N="%s" G="4"/><Periode N="%s" G="4"/>'
                                     % (lui, professeur.periode(0)))
    francais = ligne(bulletin, ".//Service", "Français")
    maths = ligne(bulletin, ".//Service", "Mathématiques")
    palier = next((p.get("N") for p in siens if p.get("L") == "Palier 3"), None)
    palier_personnel = next((p.get("N") for p in siens_personnel if p.get("L") == "Palier 3"), None)
    bilan.verifier(None not in (francais, maths, palier, palier_personnel), "les services de 6A et le palier 3 sont connus",
                   texte(bulletin))
    if None in (francais, maths, palier, palier_personnel):
        return

    def piliers(session, contenu):
        reponse, erreur = session.appeler("ListePiliers", ONGLET_LISTE_EVALUATION, contenu)
        liste = reponse.find("ListePiliers") if reponse is not None else None
        services = reponse.find("ListeServicesLVE") if reponse is not None else None
        return (reponse, [p for p in liste.iter("Pilier")] if liste is not None else None,
                list(services) if services is not None else [])

    for service, quoi, attendu in ((francais, "du français, le sien,", True), (maths, "des mathématiques d'un autre", False)):
        reponse, liste, _ = piliers(professeur, '<Professeur N="%s" G="3"/><Service N="%s"/><Palier N="%s"/>'
                                                '<Ressource N="%s" G="1"/>' % (moi, service, palier, six_a))
        bilan.verifier(liste is not None and bool(liste) == attendu,
                       "enseignant : piliers de %s %s" % (quoi, "servis" if attendu else "refusés"), texte(reponse))
    lui = next((r.get("N") for r in personnel.authentification.iter("Ressource") if r.get("G") == "34"), None)
    evaluations, _ = personnel.appeler("PageListeEvaluations", ONGLET_LISTE_EVALUATION, "")
    evaluation = ligne(evaluations, ".//Evaluation", "Vie de classe : prise de parole")
    bilan.verifier(None not in (lui, evaluation), "l'évaluation du personnel est connue", texte(evaluations))
    if None in (lui, evaluation):
        return
    for classe, quoi, attendu in ((six_a_personnel, "sa 6A", True), (six_b_personnel, "6B", False)):
        reponse, liste, services = piliers(
            personnel, '<Professeur N="%s" G="34"/><Evaluation N="%s" G="29"/><Palier N="%s"/><Ressource N="%s" G="1"/>'
            % (lui, evaluation, palier_personnel, classe))
        bilan.verifier(liste is not None and bool(liste) == attendu and (attendu or not services),
                       "personnel : piliers de %s %s" % (quoi, "servis" if attendu else "refusés"), texte(reponse))


def presence(bilan, eleve, dossier_exceptions):
    """The pupil's presence page over the school year, five times: his
    absences each time, never an error, no line in the Exceptions journal."""
    contenu = ('<Eleve N="%s" G="4"/><DateDebut T="7">01/09/2025 00:00:00</DateDebut>'
               '<DateFin T="7">03/07/2026 00:00:00</DateFin>' % eleve_de(eleve))
    for essai in range(5):
        reponse, erreur = eleve.appeler("PagePresence", ONGLET_ABSENCES, contenu)
        absences = reponse.findall("Absence") if reponse is not None else []
        bilan.verifier(erreur is None and absences and reponse.find("MessageErreur") is None and
                       reponse.find("Recapitulatifs") is not None,
                       "élève : page de présence %d servie sans erreur" % (essai + 1), texte(reponse))
    lignes = []
    if os.path.isdir(dossier_exceptions):
        for nom in sorted(os.listdir(dossier_exceptions)):
            with open(os.path.join(dossier_exceptions, nom), encoding="utf-8", errors="replace") as f:
                lignes += [l.rstrip("\n") for l in f if l.strip()]
    bilan.verifier(not lignes, "aucune ligne au journal Exceptions", "\n".join(lignes[:5]))


def eleve_de(session):
    """The pupil's own token, or the guardian's child's."""
    for ressource in session.authentification.iter("Ressource"):
        if ressource.get("G") == "4" and ressource.get("N"):
            return ressource.get("N")
    return None


def main():
    port, table, dossier_exceptions = int(sys.argv[1]), comptes(sys.argv[2]), sys.argv[3]
    bilan = Bilan()
    eleve = Session(port, "127.0.6.1", table["eleve"], ESPACE_ELEVE)
    parent = Session(port, "127.0.6.2", table["parent"], ESPACE_PARENT)
    professeur = Session(port, "127.0.6.3", table["enseignant"], ESPACE_PROFESSEUR)
    personnel = Session(port, "127.0.6.4", table["personnel"], ESPACE_ETABLISSEMENT)
    for session, nom in ((eleve, "élève"), (parent, "responsable"), (professeur, "enseignant"),
                         (personnel, "personnel")):
        bilan.verifier(session.connectee, "%s connecté" % nom, texte(session.authentification))
    if os.environ.get("DROITS_TRACE"):
        for session in (eleve, parent, professeur, personnel):
            print(texte(session.parametres)[:2000])
            print(ET.tostring(session.authentification, encoding="unicode")[:6000])
    documents(bilan, eleve, parent, professeur)
    competences(bilan, eleve, professeur, personnel)
    presence(bilan, eleve, dossier_exceptions)
    print("%d échec(s)" % bilan.echecs)
    return 1 if bilan.echecs else 0


if __name__ == "__main__":
    sys.exit(main())
