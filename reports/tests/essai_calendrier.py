"""The calendar files of the spaces as a calendar program reads them: Debian's
python3-icalendar parses what ServeurEspacesEssai --ecole --calendrier
answers to the links of the small school's teacher and pupil (their
timetable: web/tests/EcoleCalendrierEssai.h, in Paris time), and the
refusals answer 404 without a body.

    /usr/bin/python3 essai_calendrier.py <ServeurEspacesEssai>
"""
import datetime
import os
import sys
import urllib.error
import urllib.request

import icalendar

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))

import serveur_essai  # noqa: E402

UTC = datetime.timezone.utc
MATHS = "Maths"
HISTOIRE = "Histoire, géo; arts\\plastiques"


def obtenir(serveur, chemin):
    """(status, headers, body bytes) of one GET."""
    try:
        with urllib.request.urlopen(serveur.url + chemin, timeout=30) as reponse:
            return reponse.status, reponse.headers, reponse.read()
    except urllib.error.HTTPError as erreur:
        return erreur.code, erreur.headers, erreur.read()


def lien(serveur, qui):
    serveur.processus.stdin.write("ical %s\n" % qui)
    serveur.processus.stdin.flush()
    reponse = serveur.processus.stdout.readline().split()
    if len(reponse) != 2 or reponse[0] != "OK":
        raise RuntimeError("pas de lien : %r" % reponse)
    return "/ical/edt.ics?icalsecurise=" + reponse[1]


def evenements(corps):
    calendrier = icalendar.Calendar.from_ical(corps)
    return [c for c in calendrier.walk() if c.name == "VEVENT"], calendrier


def debut_utc(evenement):
    debut = evenement.decoded("DTSTART")
    return debut.astimezone(UTC).replace(tzinfo=None)


def professeur(echecs, serveur):
    adresse = lien(serveur, "professeur")
    statut, entetes, corps = obtenir(serveur, adresse + "&d=%5B1..4%5D")
    echecs.egal(statut, 200, "fichier du professeur")
    echecs.egal(entetes.get_content_type(), "application/octet-stream", "type du fichier")
    liste, _ = evenements(corps)
    # Weeks 1 to 4: Monday 08h-10h and Wednesday 10h-11h (Paris), the
    # Wednesday of week 2 cancelled.
    attendus = {}
    for semaine in range(4):
        lundi = datetime.datetime(2025, 9, 1, 6) + datetime.timedelta(weeks=semaine)
        mercredi = datetime.datetime(2025, 9, 3, 8) + datetime.timedelta(weeks=semaine)
        attendus[lundi] = (MATHS, "CONFIRMED")
        attendus[mercredi] = (HISTOIRE, "CANCELLED" if semaine == 1 else "CONFIRMED")
    obtenus = {debut_utc(e): (str(e.get("SUMMARY")), str(e.get("STATUS"))) for e in liste}
    echecs.egal(obtenus, attendus, "cours des semaines 1 à 4")
    echecs.egal(len({str(e.get("UID")) for e in liste}), len(liste), "un identifiant par cours et semaine")
    lundi = [e for e in liste if str(e.get("SUMMARY")) == MATHS][0]
    echecs.egal(str(lundi.get("LOCATION")), "B12 - Annexe", "salle et site")
    echecs.egal(str(lundi.get("DESCRIPTION")), "Dupont\n6A", "professeur et classe")
    echecs.egal(lundi.decoded("DTEND") - lundi.decoded("DTSTART"), datetime.timedelta(hours=2), "durée")

    # Without "d": every week of the year (12 Mondays, 44 Wednesdays, the
    # summer course; nothing on the holiday of 2025-11-11).
    statut, _, corps = obtenir(serveur, adresse)
    liste, _ = evenements(corps)
    echecs.egal(len(liste), 57, "toute l'année")
    echecs.verifier(all(debut_utc(e).date() != datetime.date(2025, 11, 11) for e in liste), "rien le jour férié")

    # "fh=1": wall-clock times in the described zone.
    statut, _, corps = obtenir(serveur, adresse + "&fh=1&d=%5B10%5D")
    liste, calendrier = evenements(corps)
    echecs.egal(len([c for c in calendrier.walk() if c.name == "VTIMEZONE"]), 1, "un fuseau décrit")
    echecs.egal(len(liste), 2, "semaine 10")
    heures = sorted((e.decoded("DTSTART").replace(tzinfo=None), e["DTSTART"].params.get("TZID")) for e in liste)
    echecs.egal(heures, [(datetime.datetime(2025, 11, 3, 8), "Europe/Paris"),
                         (datetime.datetime(2025, 11, 5, 10), "Europe/Paris")], "heures locales de novembre")
    echecs.egal(sorted(debut_utc(e) for e in liste),
                [datetime.datetime(2025, 11, 3, 7), datetime.datetime(2025, 11, 5, 9)], "instants de novembre")

    # The export taken out of the teacher's profile: 404 without body.
    serveur.commande("exportical 0")
    statut, _, corps = obtenir(serveur, adresse)
    echecs.egal((statut, corps), (404, b""), "professeur sans l'export")
    serveur.commande("exportical 1")
    # An altered identity.
    altere = adresse[:-1] + ("0" if adresse[-1] != "0" else "1")
    statut, _, corps = obtenir(serveur, altere)
    echecs.egal((statut, corps), (404, b""), "identité altérée")


def eleve(echecs, serveur):
    adresse = lien(serveur, "eleve")
    statut, _, corps = obtenir(serveur, adresse + "&d=%5B3%5D")
    echecs.egal(statut, 200, "fichier de l'élève")
    liste, _ = evenements(corps)
    echecs.egal(sorted(str(e.get("SUMMARY")) for e in liste), sorted([MATHS, HISTOIRE, "SVT"]), "cours de l'élève")
    serveur.commande("publierical 0")
    statut, _, corps = obtenir(serveur, adresse)
    echecs.egal((statut, corps), (404, b""), "export des élèves non publié")
    serveur.commande("publierical 1")


def chemins(echecs, serveur):
    adresse = lien(serveur, "professeur")
    requete = adresse[adresse.index("?"):]
    for chemin in ("/ical/x/a.ics", "/ical/A.ICS"):
        statut, _, corps = obtenir(serveur, chemin + requete)
        echecs.egal(statut, 200, chemin)
    # Never the calendar handler: no calendar, whatever else answers.
    for chemin in ("/ICAL/x.ics", "/x/ical/a.ics"):
        statut, _, corps = obtenir(serveur, chemin + requete)
        echecs.verifier(b"BEGIN:VCALENDAR" not in corps, "%s : %d" % (chemin, statut))


def main():
    echecs = serveur_essai.Echecs()
    serveur = serveur_essai.ServeurCommande(sys.argv[1], "--ecole", "--calendrier", echecs=echecs)
    try:
        professeur(echecs, serveur)
        eleve(echecs, serveur)
        chemins(echecs, serveur)
    finally:
        serveur.arreter()
    echecs.terminer()


if __name__ == "__main__":
    main()
