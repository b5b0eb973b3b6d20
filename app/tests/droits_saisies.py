"""The rights checks of inputs against families and pupils who hold a valid
login and forge what their browser sends, against the running program: a
node deep inside an input naming a pupil the user may not name is refused
with the answer of a refused request (nothing but "Chrono"), journalled once
and never reaches the main server; the same inputs naming the user's own
child, or the pupil himself, are taken and reach it.

The accounts are those of the generated base (comptes-essai.tsv):
ESSAI.PARENT, the guardian of ESSAI.ELEVE and of his brother;
ESSAI.PARENT3, the guardian of another family's child; ESSAI.ELEVE, the
pupil. A browser can only name the rows its session was shown, by their
tokens, but a token stands for a number whatever the table it was shown
for: the attacker takes, among his session's tokens, one whose number is a
pupil of another family. The numbers behind a session's tokens are learned
from the main server's side: a first input of each session carries every
token of its login answer in nodes that name no row ("Sonde"), and the
simulated main server writes the input it receives, numbers in clear
("SAISIE <signed XML> flux=...").

Every input carries a mark of its own ("Marque"), so that the main server's
receipt of exactly the inputs taken can be checked. Prints the figures, one
"name=value" per line, and exits 1 at the first check that fails.

    python3 droits_saisies.py <port> <server output> <journal folder> <comptes-essai.tsv>
"""
import glob
import os
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "ClientEspaces"))

import client_espaces as ce  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pages_serveur_simule import comptes  # noqa: E402

ESPACE_PARENT, ESPACE_ELEVE = 2, 3
ELEVE = 4
ONGLET_ACTUALITES, ONGLET_COMPTE_ELEVE, ONGLET_INFO_MEDICALE, ONGLET_INFOS_PERSO = 8, 22, 36, 49
DELAI = 120
# What the journal "Saisie" writes for each input the check refuses.
REFUS_JOURNAL = "RequeteAutorisee> Refus : "


class Echec(Exception):
    pass


class ServeurPrincipal:
    """The inputs the simulated main server received: their signed XML, in
    the order it received them."""

    def __init__(self, sortie):
        self.sortie = sortie

    def saisies(self):
        recues = []
        with open(self.sortie, encoding="utf-8", errors="replace") as f:
            for ligne in f:
                if not ligne.startswith("SAISIE <"):
                    continue
                xml = ligne[len("SAISIE "):].rstrip("\n")
                xml = xml[:xml.rfind(" flux=")]
                try:
                    recues.append(ET.fromstring(xml))
                except ET.ParseError:
                    continue
        return recues

    def marques(self):
        return {m.text for s in self.saisies() for m in s.iter("Marque")}

    def saisie_marquee(self, marque):
        """The input carrying that mark, once the main server has it."""
        fin = time.monotonic() + DELAI
        while time.monotonic() < fin:
            for saisie in self.saisies():
                if any(m.text == marque for m in saisie.iter("Marque")):
                    return saisie
            time.sleep(0.1)
        raise Echec("le serveur principal n'a pas reçu la saisie %s" % marque)


class Navigateur:
    """One logged-in browser of an account, and what its session showed."""

    def __init__(self, port, source, login, mot_de_passe, espace, nom):
        self.nom = nom
        self.espace = espace
        self.client = ce.ClientEspaces(port, espace=espace, source=source)
        self.authentification = self.client.connecter(login, mot_de_passe)
        if self.authentification.find("Acces") is not None or len(self.client.cle) != 16:
            raise Echec("%s ne se connecte pas à l'espace %d" % (nom, espace))
        self.enfants = [r.get("N") for r in self.authentification.iter("Ressource")
                        if r.get("G") == str(ELEVE) and r.get("N")]
        self.jetons = sorted({e.get("N") for e in self.authentification.iter() if e.get("N") not in (None, "", "0")})
        self.numero_de = {}
        self.numero_utilisateur = None

    def signature(self, onglet):
        # A guardian's requests name the child he is looking at.
        membre = '<Membre G="4" N="%s"/>' % self.enfants[0] if self.espace == ESPACE_PARENT else ""
        return '<_Signature_><Onglet G="%d"/>%s</_Signature_>' % (onglet, membre)

    def envoyer(self, fonction, onglet, contenu, marque):
        parametre = "<%s>%s%s%s</%s>" % (fonction, self.signature(onglet), contenu,
                                          ce.valeur_texte("Marque", marque), fonction)
        reponse = self.client.appeler(fonction, parametre)
        if reponse.erreur is not None or reponse.corps is None:
            raise Echec("%s, %s : réponse %r" % (self.nom, fonction, reponse.brut[:200]))
        return ET.fromstring(reponse.corps)

    def suivre(self, fonction, traitement):
        """Polls an input taken until the main server's answer comes back."""
        suivi = '<TraitementEnCours>%s<Traitement G="%s"/></TraitementEnCours>' % (self.signature(0), traitement)
        fin = time.monotonic() + DELAI
        while time.monotonic() < fin:
            reponse = self.client.appeler("TraitementEnCours", suivi)
            racine = ET.fromstring(reponse.corps)
            if racine.find("MessageSucces") is not None:
                return
            if racine.find("Traitement") is None:
                raise Echec("%s, %s : %r" % (self.nom, fonction, ET.tostring(racine)[:200]))
            time.sleep(0.05)
        raise Echec("%s, %s : pas de \"MessageSucces\"" % (self.nom, fonction))

    def saisir(self, fonction, onglet, contenu, marque):
        """An input that must be taken and answered."""
        racine = self.envoyer(fonction, onglet, contenu, marque)
        traitement = racine.find("Traitement")
        if traitement is None or racine.find("MessageErreur") is not None:
            raise Echec("%s, %s (%s) non prise : %r" % (self.nom, fonction, marque, ET.tostring(racine)[:300]))
        self.suivre(fonction, traitement.get("G"))

    def apprendre_numeros(self, serveur, marque):
        """The number behind each token of the login answer, and the user's
        own number, from the main server's copy of a probe input."""
        sondes = "".join('<Sonde I="%d" N="%s"/>' % (i, j) for i, j in enumerate(self.jetons))
        self.saisir("SaisiePresence", 0, sondes, marque)
        recue = serveur.saisie_marquee(marque)
        for sonde in recue.iter("Sonde"):
            self.numero_de[self.jetons[int(sonde.get("I"))]] = sonde.get("N")
        utilisateur = recue.find("_Signature_/Utilisateur")
        self.numero_utilisateur = utilisateur.get("N") if utilisateur is not None else None
        if len(self.numero_de) != len(self.jetons) or not self.numero_utilisateur:
            raise Echec("%s : les numéros de la session ne sont pas appris" % self.nom)

    def jeton_parmi(self, numeros):
        """A token of the session whose number is one of those, or None."""
        for jeton in self.jetons:
            if self.numero_de.get(jeton) in numeros:
                return jeton
        return None


# Where a node naming a pupil stands in an input, and in which form: {x} is
# the pupil's token, {a} a medical item's (or 0).
POSITIONS = [
    ("allergie, profondeur 3", "SaisieInfoMedicales", ONGLET_INFO_MEDICALE,
     '<Eleve N="{soi}"/><ListeAllergies><Allergie N="{a}"><Eleve N="{x}"/></Allergie></ListeAllergies>'),
    ("restriction, dans une liste après son élève", "SaisieInfoMedicales", ONGLET_INFO_MEDICALE,
     '<Eleve N="{soi}"/><ListeRestrictions><Restriction N="{a}"><ListeEleves><Eleve N="{soi}"/>'
     '<Eleve N="{x}"/></ListeEleves></Restriction></ListeRestrictions>'),
    ("actualité, profondeur 2", "SaisieActualites", ONGLET_ACTUALITES,
     '<Actualite N="0"><Eleve N="{x}"/></Actualite>'),
    ("actualité, ressource en profondeur 3", "SaisieActualites", ONGLET_ACTUALITES,
     '<ListeActualites><Actualite N="0"><Ressource G="4" N="{x}" L="x"/></Actualite></ListeActualites>'),
    ("informations, membre en profondeur 2", "SaisieInformations", ONGLET_INFOS_PERSO,
     '<Informations><Membre G="4" N="{x}"/></Informations>'),
    ("présence, élève avec genre et libellé en profondeur 4", "SaisiePresence", 0,
     '<A><B><C><Eleve G="4" N="{x}" L="x"/></C></B></A>'),
]
# The pupil's own inputs among them (the medical file and the personal
# details are the guardian's).
FONCTIONS_ELEVE = ("SaisieActualites", "SaisiePresence")
POSITIONS_PARENT = [
    ("compte d'un enfant, profondeur 2", "SaisieMotDePasseEleve", ONGLET_COMPTE_ELEVE,
     '<Compte><Eleve N="{x}"/><MotDePasse T="3">Nouveau.Secret9</MotDePasse></Compte>'),
]


def allergie_de(parent, enfant):
    """The token of a medical item the guardian's child's page shows, or 0."""
    reponse = parent.client.appeler("PageInfoMedicales", "<PageInfoMedicales>%s<Eleve N=\"%s\"/></PageInfoMedicales>"
                                    % (parent.signature(ONGLET_INFO_MEDICALE), enfant))
    racine = ET.fromstring(reponse.corps) if reponse.corps else None
    item = racine.find("Allergies/Allergie") if racine is not None else None
    return item.get("N") if item is not None else "0"


class Essai:
    def __init__(self, serveur, dossier_journal):
        self.serveur = serveur
        self.dossier_journal = dossier_journal
        self.compteur = 0
        self.prises = []
        self.refusees = []

    def marque(self, quoi):
        self.compteur += 1
        return "droits-%d-%s" % (self.compteur, quoi)

    def jouer(self, navigateur, soi, victime, positions, allergie="0"):
        """Each position twice: naming the victim, refused at once; naming
        the user's own pupil, taken."""
        for cas, fonction, onglet, modele in positions:
            contenu = modele.format(x=victime, soi=soi, a=allergie)
            marque = self.marque("refus")
            racine = navigateur.envoyer(fonction, onglet, contenu, marque)
            if [e.tag for e in racine] != ["Chrono"]:
                raise Echec("%s, %s : la saisie nommant un élève interdit n'est pas refusée : %r"
                            % (navigateur.nom, cas, ET.tostring(racine)[:300]))
            self.refusees.append(marque)
            marque = self.marque("prise")
            navigateur.saisir(fonction, onglet, modele.format(x=soi, soi=soi, a=allergie), marque)
            self.prises.append(marque)
            print("OK %s, %s" % (navigateur.nom, cas))

    def journal(self):
        lignes = []
        for fichier in glob.glob(os.path.join(self.dossier_journal, "*.log")):
            with open(fichier, encoding="utf-8", errors="replace") as f:
                lignes += [l for l in f if REFUS_JOURNAL in l]
        return lignes

    def verifier_serveur_et_journal(self):
        # Every input taken was answered, so that anything queued before it
        # has reached the main server too.
        recues = self.serveur.marques()
        manquantes = [m for m in self.prises if m not in recues]
        if manquantes:
            raise Echec("saisies prises absentes du serveur principal : %s" % manquantes)
        parvenues = [m for m in self.refusees if m in recues]
        if parvenues:
            raise Echec("saisies refusées parvenues au serveur principal : %s" % parvenues)
        fin = time.monotonic() + DELAI
        while len(self.journal()) < len(self.refusees) and time.monotonic() < fin:
            time.sleep(0.1)
        lignes = self.journal()
        if len(lignes) != len(self.refusees):
            raise Echec("%d refus journalisés pour %d saisies refusées" % (len(lignes), len(self.refusees)))


def main():
    port, sortie, dossier_journal, fichier_comptes = sys.argv[1:5]
    port = int(port)
    table = comptes(fichier_comptes)
    serveur = ServeurPrincipal(sortie)
    essai = Essai(serveur, dossier_journal)

    eleve = Navigateur(port, "127.0.6.1", *table["eleve"], ESPACE_ELEVE, "élève")
    parent = Navigateur(port, "127.0.6.2", *table["parent"], ESPACE_PARENT, "responsable")
    autre_parent = Navigateur(port, "127.0.6.3", *table["parent-troisieme"], ESPACE_PARENT, "autre responsable")
    for navigateur in (eleve, parent, autre_parent):
        navigateur.apprendre_numeros(serveur, essai.marque("sonde"))
    if len(parent.enfants) < 2 or not autre_parent.enfants:
        raise Echec("les responsables n'ont pas leurs enfants : %d, %d" % (len(parent.enfants),
                                                                             len(autre_parent.enfants)))

    # The pupils of each family, by their numbers: ESSAI.ELEVE and his
    # brother; the other family's child.
    famille = {parent.numero_de[j] for j in parent.enfants}
    autre_famille = {autre_parent.numero_de[j] for j in autre_parent.enfants}
    if eleve.numero_utilisateur not in famille or famille & autre_famille:
        raise Echec("familles inattendues : %s, %s, élève %s" % (famille, autre_famille, eleve.numero_utilisateur))

    # The other family's guardian names ESSAI.ELEVE or his brother.
    victime = autre_parent.jeton_parmi(famille)
    if victime is None:
        raise Echec("aucun jeton de l'autre responsable ne porte le numéro d'un élève de l'autre famille")
    soi = autre_parent.enfants[0]
    print("victime_du_responsable=%s" % autre_parent.numero_de[victime])
    essai.jouer(autre_parent, soi, victime, POSITIONS + POSITIONS_PARENT, allergie_de(autre_parent, soi))

    # The pupil names his brother or the other family's child.
    victime = eleve.jeton_parmi((famille | autre_famille) - {eleve.numero_utilisateur})
    if victime is None:
        raise Echec("aucun jeton de l'élève ne porte le numéro d'un autre élève")
    soi = eleve.jeton_parmi({eleve.numero_utilisateur})
    if soi is None:
        raise Echec("la connexion de l'élève ne le nomme pas")
    print("victime_de_l_eleve=%s" % eleve.numero_de[victime])
    essai.jouer(eleve, soi, victime, [p for p in POSITIONS if p[1] in FONCTIONS_ELEVE])

    # The first family's guardian names his second child, nested in the
    # medical input he makes about his first: his own rows, taken.
    marque = essai.marque("prise")
    parent.saisir("SaisieInfoMedicales", ONGLET_INFO_MEDICALE,
                  '<Eleve N="%s"/><ListeAllergies><Allergie N="0"><Eleve N="%s"/></Allergie></ListeAllergies>'
                  % (parent.enfants[0], parent.enfants[1]), marque)
    essai.prises.append(marque)
    print("OK responsable, son second enfant en profondeur 3")

    essai.verifier_serveur_et_journal()
    print("saisies_refusees=%d" % len(essai.refusees))
    print("saisies_prises=%d" % len(essai.prises))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Echec, RuntimeError) as e:
        print("ÉCHEC : %s" % e)
        sys.exit(1)
