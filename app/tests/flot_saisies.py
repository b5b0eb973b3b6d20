"""A pupil floods the input queue of the running program while the main
server is held, and a teacher's roll call from another address must still
be taken; once the main server goes on, every input the program took
reaches it and is answered. Deferred requests ("LiveEdu") flooded by the
same pupil keep only the last few pending.

The simulated main server (process <pid>, output <file>) is stopped with
SIGSTOP, so that the input it was handed first stays unanswered and every
later input waits in the program's queue; SIGCONT lets it go on (it is
always let go on before the script ends). Each pupil input carries a mark
of its own ("Marque"), so that the main server's receipt of exactly the
accepted ones can be checked.

Prints the figures, one "name=value" per line, and exits 1 at the first
check that fails.

    python3 flot_saisies.py <port> <pid> <server output> <pupil login> <pupil password> \\
        <teacher login> <teacher password>
"""
import os
import re
import signal
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import parcours_enseignant as pe  # noqa: E402
import client_espaces as ce  # noqa: E402

ELEVES = 3
# The pupil floods as the issue measured it: enough to fill the queue past
# its program-wide saturation (4,000 inputs) on its own.
NOMBRE_SAISIES_ELEVE = 4100
# The roll call of the teacher, sent once in the middle of the flood and
# once after it.
ONGLET_SAISIE_ABSENCES = 29
# What the program answers when it refuses an input as busy.
SERVEUR_OCCUPE = "Le serveur est occupé"
DELAI = 300
LIVEEDU_APPELS = 50


def saisie_eleve(marque):
    return "<SaisiePresence>%s%s</SaisiePresence>" % (pe.signature(0), '<Marque T="1">%d</Marque>' % marque)


def appel_professeur(marque):
    return "<SaisieAbsences>%s%s</SaisieAbsences>" % (pe.signature(ONGLET_SAISIE_ABSENCES),
                                                      '<Marque T="1">%d</Marque>' % marque)


def issue(racine):
    """("pris", id) for an input the program queued, ("occupe", detail) for
    its busy refusal, ("autre", answer) for anything else."""
    traitement = racine.find("Traitement")
    if traitement is not None and racine.find("MessageErreur") is None:
        return "pris", int(traitement.get("G"))
    erreur = racine.find("MessageErreur")
    detail = erreur.find("Detail") if erreur is not None else None
    texte = (detail.get("L") or detail.text or "") if detail is not None else ""
    if traitement is None and SERVEUR_OCCUPE in texte:
        return "occupe", texte
    return "autre", pe.ET.tostring(racine, encoding="unicode")[:300]


def envoyer(client, fonction, parametre):
    return issue(pe.corps(client.appeler(fonction, parametre), fonction))


class Serveur:
    """The simulated main server's output: the marks of the inputs it
    received, by root element and space."""

    def __init__(self, pid, sortie):
        self.pid = pid
        self.sortie = sortie

    def marques(self, racine, espace):
        trouvees = []
        motif = re.compile(r'^SAISIE <%s>.*<Espace G="%d"/>' % (racine, espace))
        with open(self.sortie, encoding="utf-8", errors="replace") as f:
            for ligne in f:
                if motif.search(ligne):
                    m = re.search(r'<Marque T="1">(\d+)</Marque>', ligne)
                    if m:
                        trouvees.append(int(m.group(1)))
        return trouvees

    def attendre(self, condition, quoi):
        fin = time.monotonic() + DELAI
        while time.monotonic() < fin:
            if condition():
                return
            time.sleep(0.1)
        raise pe.Echec("le serveur principal n'a pas reçu %s" % quoi)


def suivre(client, identifiant, onglet):
    """Polls an accepted input until its answer; the answer's tag."""
    suivi = '<TraitementEnCours>%s<Traitement G="%d"/></TraitementEnCours>' % (pe.signature(onglet), identifiant)
    fin = time.monotonic() + DELAI
    while time.monotonic() < fin:
        racine = pe.corps(client.appeler("TraitementEnCours", suivi), "TraitementEnCours")
        for etiquette in ("MessageSucces", "MessageErreur", "MessageAnnulation"):
            if racine.find(etiquette) is not None:
                return etiquette
        if racine.find("Traitement") is None:
            return "perdue"
        time.sleep(0.1)
    return "sans réponse"


def inonder(eleve, professeur, figures):
    """The pupil's flood, the teacher's roll call in the middle of it from
    his own thread, then after it. Answers the pupil's accepted marks and
    ids, and the teacher's."""
    acceptees, refusees = {}, 0
    appels = {}
    milieu = threading.Event()
    erreurs = []

    def appel_pendant():
        milieu.wait()
        try:
            debut = time.monotonic()
            appels[1] = envoyer(professeur, "SaisieAbsences", appel_professeur(1))
            figures["appel_pendant_ms"] = int((time.monotonic() - debut) * 1000)
        except Exception as e:  # noqa: BLE001 - reported by the main thread
            erreurs.append(e)

    fil = threading.Thread(target=appel_pendant)
    fil.start()
    debut = time.monotonic()
    try:
        for marque in range(1, NOMBRE_SAISIES_ELEVE + 1):
            if marque == NOMBRE_SAISIES_ELEVE // 2:
                milieu.set()
            genre, valeur = envoyer(eleve, "SaisiePresence", saisie_eleve(marque))
            if genre == "pris":
                acceptees[marque] = valeur
            elif genre == "occupe":
                refusees += 1
            else:
                raise pe.Echec("saisie %d de l'élève : ni prise ni refusée : %s" % (marque, valeur))
    finally:
        milieu.set()
        fil.join()
    figures["flot_s"] = round(time.monotonic() - debut, 1)
    if erreurs:
        raise erreurs[0]
    debut = time.monotonic()
    appels[2] = envoyer(professeur, "SaisieAbsences", appel_professeur(2))
    figures["appel_apres_ms"] = int((time.monotonic() - debut) * 1000)
    figures["eleve_prises"] = len(acceptees)
    figures["eleve_refusees"] = refusees
    return acceptees, appels


def main():
    port, pid, sortie, eleve_login, eleve_passe, prof_login, prof_passe = sys.argv[1:8]
    serveur = Serveur(int(pid), sortie)
    eleve = pe.connecter(int(port), ELEVES, "127.0.5.1", eleve_login, eleve_passe)
    professeur = pe.connecter(int(port), pe.PROFESSEURS, "127.0.5.2", prof_login, prof_passe)
    figures = {}
    try:
        return verifier(serveur, eleve, professeur, figures)
    finally:
        for nom, valeur in figures.items():
            print("%s=%s" % (nom, valeur))


def verifier(serveur, eleve, professeur, figures):
    os.kill(serveur.pid, signal.SIGSTOP)
    try:
        acceptees, appels = inonder(eleve, professeur, figures)
    finally:
        os.kill(serveur.pid, signal.SIGCONT)
    for rang, (genre, valeur) in sorted(appels.items()):
        if genre != "pris":
            raise pe.Echec("appel %d du professeur pendant le flot : %s %s" % (rang, genre, valeur))
    if figures["eleve_refusees"] == 0:
        raise pe.Echec("l'élève n'est jamais refusé : %d saisies prises" % len(acceptees))
    # Refused as soon as its share is held, not once the queue is full.
    if len(acceptees) > 64:
        raise pe.Echec("%d saisies de l'élève prises pendant que le serveur principal attend" % len(acceptees))

    # The main server goes on: the teacher's roll calls and every pupil
    # input the program took reach it, and their answers come back.
    serveur.attendre(lambda: sorted(serveur.marques("SaisieAbsences", 1)) == [1, 2], "les deux appels du professeur")
    serveur.attendre(lambda: sorted(serveur.marques("SaisiePresence", ELEVES)) == sorted(acceptees),
                     "les %d saisies prises de l'élève" % len(acceptees))
    for rang, (_, identifiant) in sorted(appels.items()):
        reponse = suivre(professeur, identifiant, ONGLET_SAISIE_ABSENCES)
        if reponse != "MessageSucces":
            raise pe.Echec("appel %d du professeur : %s" % (rang, reponse))
    for marque, identifiant in sorted(acceptees.items()):
        reponse = suivre(eleve, identifiant, 0)
        if reponse != "MessageSucces":
            raise pe.Echec("saisie %d de l'élève : %s" % (marque, reponse))
    # Its share held no more, the pupil is taken again.
    genre, valeur = envoyer(eleve, "SaisiePresence", saisie_eleve(NOMBRE_SAISIES_ELEVE + 1))
    if genre != "pris":
        raise pe.Echec("l'élève reste refusé une fois ses saisies traitées : %s %s" % (genre, valeur))

    # Deferred requests: the pupil starts many and polls none; only the last
    # few stay pending, while the teacher's own is kept.
    signature = pe.signature(0)
    def liveedu(client):
        racine = pe.corps(client.appeler("LiveEdu", "<LiveEdu>%s</LiveEdu>" % signature), "LiveEdu")
        identifiant = racine.findtext("IDRequeteEnCours")
        if not identifiant:
            raise pe.Echec("LiveEdu sans identifiant : %r" % pe.ET.tostring(racine)[:200])
        return identifiant

    def en_attente(client, identifiant):
        racine = pe.corps(client.appeler("LiveEdu", "<LiveEdu>%s%s</LiveEdu>" % (
            signature, ce.valeur_texte("IDRequeteEnCours", identifiant))), "LiveEdu")
        return racine.findtext("IDRequeteEnCours") == identifiant

    du_professeur = liveedu(professeur)
    identifiants = [liveedu(eleve) for _ in range(LIVEEDU_APPELS)]
    gardees = [i for i in identifiants if en_attente(eleve, i)]
    figures["liveedu_eleve_gardees"] = len(gardees)
    if not gardees or gardees != identifiants[-len(gardees):] or len(gardees) > 8:
        raise pe.Echec("requêtes différées gardées de l'élève : %d sur %d" % (len(gardees), len(identifiants)))
    if not en_attente(professeur, du_professeur):
        raise pe.Echec("la requête différée du professeur est oubliée")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (pe.Echec, RuntimeError) as e:
        print("ÉCHEC : %s" % e)
        sys.exit(1)
