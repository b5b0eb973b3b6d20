"""The answers of the spaces made readable: the XML indented, one element a
line, with what each known "G" stands for in a comment beside it; and a
plain-text rendering of the two pages a school person reads most, the
timetable ("PageEmploiDuTempsReponse": days, hours, subjects, teachers,
classes and groups, rooms) and the report card ("PageBulletinsReponse":
services with their teachers, averages, ranks and appreciations, then the
general average, the general appreciations, the absences and the
signatory).

The timetable's courses carry their places in the week grid ("Debut",
"Fin"); the hours of those places are the grid's, which the parameters
request ("FonctionParametresReponse") gives: Grille reads it.

Standard library only; nothing here talks to a server.
"""
import xml.etree.ElementTree as ET
from datetime import datetime, timedelta
from xml.sax.saxutils import escape, quoteattr

import vocabulaire_espaces as voc

JOURS = ("lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche")


def racine_de(texte):
    return texte if isinstance(texte, ET.Element) else ET.fromstring(texte)


def reponse_vide(racine):
    """An answer that holds nothing but its stopwatch: what the server
    answers to a request its checks refused without running it."""
    return all(enfant.tag == "Chrono" for enfant in racine_de(racine))


# --- indented XML

def xml_lisible(texte):
    """The answer's XML, indented by two blanks, with the meaning of each G
    the client knows in a comment at the end of its element's line."""
    lignes = ['<?xml version="1.0" encoding="UTF-8"?>']
    _ecrire_element(racine_de(texte), 0, lignes)
    return "\n".join(lignes) + "\n"


def _ecrire_element(element, niveau, lignes):
    marge = "  " * niveau
    attributs = "".join(" %s=%s" % (nom, quoteattr(valeur)) for nom, valeur in element.attrib.items())
    nom_g = voc.nom_du_g(element.tag, element.get("G")) if element.get("G") is not None else None
    note = "  <!-- G=%s %s -->" % (element.get("G"), nom_g) if nom_g else ""
    texte = (element.text or "").strip()
    enfants = list(element)
    if not enfants:
        if texte:
            lignes.append("%s<%s%s>%s</%s>%s" % (marge, element.tag, attributs, escape(texte), element.tag, note))
        else:
            lignes.append("%s<%s%s/>%s" % (marge, element.tag, attributs, note))
        return
    lignes.append("%s<%s%s>%s" % (marge, element.tag, attributs, note))
    if texte:
        lignes.append("%s  %s" % (marge, escape(texte)))
    for enfant in enfants:
        _ecrire_element(enfant, niveau + 1, lignes)
    lignes.append("%s</%s>" % (marge, element.tag))


# --- shared pieces of the text renderings

def _texte(element, nom):
    """The text of a typed value child, "" when absent."""
    enfant = element.find(nom)
    return (enfant.text or "").strip() if enfant is not None else ""


def _tableau(entetes, lignes, marge="  "):
    """Rows in columns as wide as their widest cell; a column empty in every
    row is left out."""
    gardees = [i for i in range(len(entetes)) if any(ligne[i] for ligne in lignes)]
    largeurs = {i: max([len(entetes[i])] + [len(ligne[i]) for ligne in lignes]) for i in gardees}

    def mettre_en_forme(cellules):
        return (marge + "  ".join(cellules[i].ljust(largeurs[i]) for i in gardees)).rstrip()

    return [mettre_en_forme(entetes)] + [mettre_en_forme(ligne) for ligne in lignes] if lignes else []


def _message_erreur(racine):
    """The handler's error ("MessageErreur", with the text meant for the
    user in its "Detail"), or None."""
    erreur = racine.find("MessageErreur")
    if erreur is None:
        return None
    detail = erreur.find("Detail")
    texte = ""
    if detail is not None:
        texte = (detail.text or detail.get("L") or "").strip()
    return "Erreur de la page%s" % (" : " + texte if texte else " (sans détail)")


# --- the timetable

class Grille:
    """The week grid of the base: places per day, and the hour at which each
    place of a day starts (the place after the last one giving the end of
    the day)."""

    def __init__(self, places_par_jour, heures, places_par_heure=2):
        self.places_par_jour = places_par_jour
        self.heures = heures
        self.places_par_heure = places_par_heure

    @classmethod
    def depuis_parametres(cls, parametres):
        """From the answer to "FonctionParametres"; None when it gives no
        grid."""
        if parametres is None:
            return None
        general = racine_de(parametres).find("General")
        if general is None or not _texte(general, "PlacesParJour").isdigit():
            return None
        heures = {}
        liste = general.find("ListeHeures")
        for heure in (liste if liste is not None else []):
            if (heure.get("G") or "").isdigit() and heure.get("L"):
                heures[int(heure.get("G"))] = heure.get("L")
        par_heure = _texte(general, "PlacesParHeure")
        return cls(int(_texte(general, "PlacesParJour")), heures, int(par_heure) if par_heure.isdigit() else 2)

    def heure(self, place, debut):
        """The hour text of the start of a place (of its end when debut is
        false), None when the grid does not say."""
        if self.places_par_jour <= 0:
            return None
        rang = place % self.places_par_jour + (0 if debut else 1)
        return self.heures.get(rang)


def _date_du_cours(cours):
    try:
        return datetime.strptime(_texte(cours, "DateDuCours"), "%d/%m/%Y %H:%M:%S")
    except ValueError:
        return None


def _horaire(cours, date, grille):
    debut, fin = _texte(cours, "Debut"), _texte(cours, "Fin")
    if not (debut.isdigit() and fin.isdigit()):
        return ""
    debut, fin = int(debut), int(fin)
    heure_debut = grille.heure(debut, True) if grille else None
    heure_fin = grille.heure(fin, False) if grille else None
    if date is not None and heure_debut is None:
        heure_debut = date.strftime("%H:%M")
    if date is not None and heure_fin is None:
        par_heure = grille.places_par_heure if grille else 2
        heure_fin = (date + timedelta(minutes=60 * (fin - debut + 1) // max(par_heure, 1))).strftime("%H:%M")
    return "%s-%s" % (heure_debut or "?", heure_fin or "?")


def texte_emploi_du_temps(racine, grille=None, titre=None):
    """The timetable as text: a title, then each day that has courses with
    its courses in the order of their hours."""
    racine = racine_de(racine)
    lignes = [titre or "Emploi du temps"]
    erreur = _message_erreur(racine)
    if erreur:
        return "\n".join(lignes + [erreur]) + "\n"
    cours = []
    for element in racine.findall("Cours"):
        date = _date_du_cours(element)
        contenus = {}
        for contenu in element.findall("Contenu"):
            contenus.setdefault(int(contenu.get("G", "0")), []).append(contenu.get("L") or "")
        statut = voc.STATUTS_COURS.get(int(element.get("G", "0")), ("", ""))[1]
        libelle = _texte(element, "Statut")
        remarque = ", ".join(t for t in (statut, libelle) if t)
        place = int(_texte(element, "Debut") or 0)
        cours.append((date or datetime.max, place, [
            _horaire(element, date, grille),
            ", ".join(t for t in contenus.get(voc.MATIERE, []) if t),
            ", ".join(t for t in contenus.get(voc.GENRE_ENSEIGNANT, []) if t),
            " ".join(t for t in contenus.get(voc.CLASSE, []) + contenus.get(voc.GROUPE, []) if t),
            ", ".join("salle " + t for t in contenus.get(voc.SALLE, []) if t),
            "(%s)" % remarque if remarque else ""]))
    if not cours:
        lignes.append("  aucun cours")
        return "\n".join(lignes) + "\n"
    cours.sort(key=lambda c: (c[0].date() if c[0] != datetime.max else datetime.max.date(), c[1]))
    entetes = ["horaire", "matière", "professeurs", "classe, groupe", "salle", ""]
    tableau = _tableau(entetes, [c[2] for c in cours], "    ")
    lignes.append(tableau[0])
    jour_precedent = None
    for (date, _, _), ligne in zip(cours, tableau[1:]):
        jour = date.date() if date != datetime.max else None
        if jour != jour_precedent:
            lignes.append("  %s" % ("%s %s" % (JOURS[jour.weekday()], jour.strftime("%d/%m/%Y")) if jour else
                                    "jour inconnu"))
            jour_precedent = jour
        lignes.append(ligne)
    return "\n".join(lignes) + "\n"


# --- the report card

def _appreciations_de_service(service, intitules):
    lignes = []
    for appreciation in service.findall("Appreciation"):
        texte = (appreciation.get("L") or "").strip()
        if texte:
            rang = appreciation.get("G")
            lignes.append("%s %s" % (intitules.get(rang, "App. %s :" % rang), texte))
    return lignes


def _lignes_services(conteneur, intitules, profondeur, lignes, appreciations):
    """The rows of the services under a node (a sub-service under its
    subject), each row's appreciations kept by row number."""
    for service in conteneur.findall("Service"):
        matiere = service.find("Matiere")
        nom = (matiere.get("L") if matiere is not None else None) or service.get("L") or ""
        professeurs = ", ".join(p.get("L") or "" for p in service.findall("Professeur"))
        rang = _texte(service, "ClassementEleve")
        ects = _texte(service, "ECTS")
        lignes.append(["  " * profondeur + nom, professeurs, _texte(service, "Coefficient"),
                       _texte(service, "MoyenneEleve"), _texte(service, "MoyenneClasse"),
                       _texte(service, "MoyenneInf"), _texte(service, "MoyenneSup"), "" if rang == "0" else rang,
                       _texte(service, "VolumeHoraire"), _texte(service, "NombreDevoirs"), ects])
        appreciations[len(lignes) - 1] = _appreciations_de_service(service, intitules)
        _lignes_services(service, intitules, profondeur + 1, lignes, appreciations)


def texte_bulletin(racine, titre=None):
    """The report card as text: its class, one row per service (subject,
    teachers, coefficient, the pupil's and the class's averages, the lowest
    and highest, the rank, the weekly hours, the assessments, the credits)
    with its teachers' appreciations under it, then the general average,
    the general appreciations, the absences and the signatory."""
    racine = racine_de(racine)
    classe = racine.find("Classe")
    lignes = [(titre or "Bulletin") + (" — classe %s" % classe.get("L") if classe is not None and
                                        classe.get("L") else "")]
    for cas in (_message_erreur(racine), _texte(racine, "Message")):
        if cas:
            return "\n".join(lignes + ["  " + cas]) + "\n"
    intitules = {}
    affichage = racine.find("ParametresAffichage")
    for intitule in (affichage.findall("IntituleAppreciation") if affichage is not None else []):
        intitules[intitule.get("G")] = (intitule.get("L") or "App. %s" % intitule.get("G")) + " :"
    services = racine.find("ListeServices")
    rangees, appreciations = [], {}
    if services is not None:
        _lignes_services(services, intitules, 0, rangees, appreciations)
    if rangees:
        entetes = ["matière", "professeurs", "coef.", "moy. élève", "moy. classe", "min.", "max.", "rang",
                   "volume", "devoirs", "ECTS"]
        tableau = _tableau(entetes, rangees)
        lignes.append(tableau[0])
        for numero, ligne in enumerate(tableau[1:]):
            lignes.append(ligne)
            lignes += ["      " + texte for texte in appreciations.get(numero, [])]
    else:
        lignes.append("  aucun service")
    general = racine.find("General")
    if general is not None:
        morceaux = [("moyenne générale de l'élève", _texte(general, "MoyenneEleve")),
                    ("de la classe", _texte(general, "MoyenneClasse")),
                    ("rang", "" if _texte(general, "ClassementEleve") == "0" else _texte(general, "ClassementEleve")),
                    ("annuelle", _texte(general, "MoyenneAnnuelle"))]
        periodes = [(p.text or "").strip() for p in general.findall("MoyennePeriode") if (p.text or "").strip()]
        if periodes:
            morceaux.append(("des périodes", ", ".join(periodes)))
        evolution = general.find("Evolution")
        if evolution is not None:
            morceaux.append(("évolution", voc.EVOLUTIONS.get(int(evolution.get("G", "0")), ("", ""))[1]))
        texte = " ; ".join("%s %s" % (nom, valeur) for nom, valeur in morceaux if valeur)
        if texte:
            lignes.append("  " + texte[0].upper() + texte[1:])
    generales = racine.find("ListeAppreciations")
    textes = []
    for appreciation in (generales.findall("Appreciation") if generales is not None else []):
        if (appreciation.get("L") or "").strip():
            intitule = _texte(appreciation, "Intitule") or "Appréciation %s" % appreciation.get("G")
            textes.append("    %s : %s" % (intitule, appreciation.get("L").strip()))
    if textes:
        lignes += ["  Appréciations générales :"] + textes
    for nom_liste, nom_element in (("ListeAttestations", "Attestation"), ("ListeOrientations", "Orientation")):
        liste = racine.find(nom_liste)
        for element in (liste.findall(nom_element) if liste is not None else []):
            valeurs = [(i.text or "").strip() for i in element.findall("Intitule") if (i.text or "").strip()]
            lignes.append("  %s : %s" % (element.get("L") or nom_element, " ; ".join(valeurs) or "-"))
    paliers = racine.find("ListePaliers")
    if paliers is not None and paliers.findall("Palier"):
        lignes.append("  Paliers : %s" % ", ".join(p.get("L") or "" for p in paliers.findall("Palier")))
    absences = racine.find("ListeAbsences")
    if absences is not None:
        morceaux = [("absences", _texte(absences, "NombreAbsences")),
                    ("dont injustifiées", _texte(absences, "NombreAbsencesInjustifiees")),
                    ("cours manqués", _texte(absences, "DureeCoursManques")),
                    ("retards", _texte(absences, "NombreRetards")),
                    ("punitions", _texte(absences, "NombrePunitions")),
                    ("sanctions", _texte(absences, "NombreSanctions"))]
        texte = ", ".join("%s %s" % (nom, valeur) for nom, valeur in morceaux if valeur)
        if texte:
            lignes.append("  Vie scolaire : " + texte)
    signataire = _texte(racine, "Signataire")
    if signataire:
        lignes.append("  Signataire : " + signataire)
    return "\n".join(lignes) + "\n"


# The answers that have a text rendering, by their root's name.
RENDUS_TEXTE = {"PageEmploiDuTempsReponse": "emploi du temps", "PageBulletinsReponse": "bulletin"}


def texte_de_reponse(racine, grille=None, titre=None):
    """The text rendering of an answer that has one; None otherwise."""
    racine = racine_de(racine)
    if racine.tag == "PageEmploiDuTempsReponse":
        return texte_emploi_du_temps(racine, grille, titre)
    if racine.tag == "PageBulletinsReponse":
        return texte_bulletin(racine, titre)
    return None
