"""The answers of the spaces compared with the golden files of the page tests
(pages/tests/donnees/<name>.xml, written in process with row numbers in
clear) as parsed XML: element names, attributes as sets, texts trimmed,
children in order, the answer's "Chrono" left out.

In a running program's session every N is a token of the session: a token
stands for one row ident and an ident for one token for the whole session
(Correspondance learns the pairs from the answers compared and refuses a
token seen for two idents or an ident seen under two tokens). The texts
that depend on the session or on a secret of the program are compared by
form only: the secured paths of documents ("cheminsecurise..."), and the
enciphered calendar parameter.

Each golden file <name>.xml may have beside it <name>.requete.xml: the
account ("Compte", a "cas" of comptes-essai.tsv), the space, the function,
the clock of the in-process call, the authentication's answer of that
session ("Connexion", its rows in clear) and the request ("Requete").
"""
import os
import re
import xml.etree.ElementTree as ET

CHEMIN_SECURISE = re.compile(r"cheminsecurise[^\"'<>\s]*")
# Elements whose text is a secret of the program, of the session or of the
# run (the calendar link, the gadget's user token).
TEXTES_SECRETS = {"ParametreExportiCal", "RessourcePourUrl"}


class Correspondance:
    """Tokens of one session and the idents they stand for."""

    def __init__(self):
        self.ident_de = {}
        self.jeton_de = {}

    def associer(self, jeton, ident):
        """False when the pair contradicts one seen before."""
        if self.ident_de.get(jeton, ident) != ident or self.jeton_de.get(ident, jeton) != jeton:
            return False
        self.ident_de[jeton] = ident
        self.jeton_de[ident] = jeton
        return True

    def apprendre(self, attendu, obtenu):
        """Learns the pairs of two trees of the same form (the recorded
        authentication and the session's own), as far as their forms agree."""
        if attendu is None or obtenu is None or attendu.tag != obtenu.tag:
            return
        if "N" in attendu.attrib and "N" in obtenu.attrib and attendu.get("N") not in ("", "0"):
            self.associer(obtenu.get("N"), attendu.get("N"))
        for a, o in zip(list(attendu), list(obtenu)):
            self.apprendre(a, o)

    def vers_jetons(self, requete):
        """The request with each N made the session's token; None when an
        ident has not been seen in the session yet."""
        copie = ET.fromstring(ET.tostring(requete))
        for element in copie.iter():
            n = element.get("N")
            if n is None or n in ("", "0"):
                continue
            if n not in self.jeton_de:
                return None
            element.set("N", self.jeton_de[n])
        return copie


# What the recorded authentication answers leave out at their root: the
# session key and the stopwatch.
RETIRES_DE_LA_CONNEXION = {"Cle", "Chrono"}


def connexion_comme_enregistree(authentification):
    """The session's authentication answer as the golden requests record
    it: without the root's "Cle" and "Chrono", so that the children of both
    stand at the same places (some spaces write the key first)."""
    copie = ET.fromstring(ET.tostring(authentification))
    for enfant in [e for e in copie if e.tag in RETIRES_DE_LA_CONNEXION]:
        copie.remove(enfant)
    return copie


def _texte(element):
    return (element.text or "").strip()


def _forme(texte):
    return CHEMIN_SECURISE.sub("cheminsecurise…", texte)


def comparer(attendu, obtenu, correspondance, chemin=None, differences=None):
    """The differences between the golden tree and the session's answer, one
    line each (at most 40); empty when they match."""
    if differences is None:
        differences = []
    if chemin is None:
        chemin = "/" + obtenu.tag
    if len(differences) >= 40:
        return differences
    if attendu.tag != obtenu.tag:
        differences.append("%s: attendu <%s>, obtenu <%s>" % (chemin, attendu.tag, obtenu.tag))
        return differences
    for nom in sorted(set(attendu.attrib) | set(obtenu.attrib)):
        a, o = attendu.get(nom), obtenu.get(nom)
        if a is None or o is None:
            differences.append("%s/@%s: attendu %r, obtenu %r" % (chemin, nom, a, o))
        elif nom == "N" and a not in ("", "0"):
            if not correspondance.associer(o, a):
                differences.append("%s/@N: le jeton %s ne tient pas lieu de %s dans la session" % (chemin, o, a))
        elif _forme(a) != _forme(o):
            differences.append("%s/@%s: attendu %r, obtenu %r" % (chemin, nom, a, o))
    a, o = _texte(attendu), _texte(obtenu)
    if attendu.tag in TEXTES_SECRETS:
        if bool(a) != bool(o):
            differences.append("%s/text(): attendu %r, obtenu %r" % (chemin, a, o))
    elif _forme(a) != _forme(o):
        differences.append("%s/text(): attendu %r, obtenu %r" % (chemin, a[:200], o[:200]))
    enfants_a = [e for e in attendu if not (chemin.count("/") == 1 and e.tag == "Chrono")]
    enfants_o = [e for e in obtenu if not (chemin.count("/") == 1 and e.tag == "Chrono")]
    for i, (ea, eo) in enumerate(zip(enfants_a, enfants_o)):
        comparer(ea, eo, correspondance, "%s/%s[%d]" % (chemin, eo.tag, i + 1), differences)
    for i in range(len(enfants_o), len(enfants_a)):
        differences.append("%s: enfant %d attendu, absent: <%s>" % (chemin, i + 1, enfants_a[i].tag))
    for i in range(len(enfants_a), len(enfants_o)):
        differences.append("%s: enfant %d en trop: <%s>" % (chemin, i + 1, enfants_o[i].tag))
    return differences


class Cas:
    """One golden answer and the request that gave it."""

    def __init__(self, dossier, nom):
        self.nom = nom
        self.attendu = ET.parse(os.path.join(dossier, nom + ".xml")).getroot()
        cas = ET.parse(os.path.join(dossier, nom + ".requete.xml")).getroot()
        self.compte = cas.get("Compte")
        self.espace = int(cas.get("Espace"))
        self.fonction = cas.get("Fonction")
        self.instant = cas.get("Instant")
        connexion = cas.find("Connexion")
        self.connexion = connexion[0] if connexion is not None and len(connexion) else None
        requete = cas.find("Requete")
        self.requete = requete[0] if requete is not None and len(requete) else ET.Element(self.fonction)


def lire_cas(dossier):
    """Every golden answer of the folder that has its request, by name."""
    if not os.path.isdir(dossier):
        return []
    noms = sorted(f[:-len(".requete.xml")] for f in os.listdir(dossier) if f.endswith(".requete.xml"))
    return [Cas(dossier, nom) for nom in noms if os.path.exists(os.path.join(dossier, nom + ".xml"))]
