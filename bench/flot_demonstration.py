#!/usr/bin/env python3
"""The demonstration under four floods, one after the other, each of a fixed
number of requests: the program's resident memory is sampled all along (the
peak of each flood printed), and a control user from an address of his own
(127.0.9.1) logs in and reads a page every so often (answered and failed,
p50 and p99 of the login and of the page).

    bench/flot-demonstration.sh [build folder]      (build/release)

The build folder holds what `make build-release` makes; at the least the
targets ServeurPublicationWeb, ServeurPrincipalSimule,
GenerateurBaseScolaire, MotDePasseService and RessourcesFichiersWeb.
Exits 1 when the control user failed once or the program stopped badly.

The demonstration (scripts/demonstration's own start) runs in a temporary
folder of its own, on free ports, and is stopped at the end, with the
simulated main server, by their process numbers.

Floods:
  uploads         teachers' sessions posting 9 MB files under input ids no
                  input names;
  inputs          pupil's sessions flooding small inputs while the
                  simulated main server is held (SIGSTOP, then SIGCONT);
  slots           idle connections from several 127.0.0.x addresses, each
                  reopened as soon as the program closes it, up to more
                  than the total cap;
  identifications "Identification" calls without any password naming the
                  teacher's login, from many addresses.
"""
import argparse
import hashlib
import os
import resource
import selectors
import signal
import socket
import sys
import tempfile
import threading
import time
import types
import xml.etree.ElementTree as ET

RACINE_SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(RACINE_SOURCE, "tools", "ClientEspaces"))

import banc_demonstration as banc  # noqa: E402
import client_espaces as ce  # noqa: E402


PROFESSEURS, ELEVES = 1, 3
ONGLET_CAHIER_DE_TEXTES, ONGLET_INFOS_PERSO = 28, 49
ADRESSE_TEMOIN = "127.0.9.1"
# A pause between two visits of the control user.
PAUSE_TEMOIN_S = 0.25

# Uploads: sessions of the teacher, each from its own address, each posting
# its files one after the other, several sessions at once.
TAILLE_FICHIER = 9 * 1000 * 1000
SESSIONS_ENVOI = 24
FICHIERS_PAR_SESSION = 8
ENVOIS_SIMULTANES = 6
# Inputs: sessions of the pupil, each from its own thread.
SESSIONS_SAISIE = 4
SAISIES_PAR_SESSION = 4000
# Slots: addresses, each keeping as many idle connections as the program
# lets it (CONNEXIONSMAXPARADRESSE, 128), reopened as they close, until so
# many openings were made in all (or the deadline).
ADRESSES_PLACES = 10
CONNEXIONS_PAR_ADRESSE = 128
OUVERTURES_PLACES = 100000
DELAI_MAX_PLACES_S = 240
# Identifications: addresses, each one session making so many calls.
ADRESSES_IDENTIFICATION = 200
IDENTIFICATIONS_PAR_ADRESSE = 25


def signature(onglet):
    return '<_Signature_><Onglet G="%d"/></_Signature_>' % onglet


def centile(valeurs, rang):
    if not valeurs:
        return None
    valeurs = sorted(valeurs)
    return valeurs[min(len(valeurs) - 1, int(round(rang / 100.0 * (len(valeurs) - 1))))]


def ms(valeur):
    return "-" if valeur is None else "%.0f" % (valeur * 1000)


class Memoire(threading.Thread):
    """VmRSS of the program every 50 ms, the peak per flood named."""

    def __init__(self, pid):
        super().__init__(daemon=True)
        self.pid = pid
        self.flot = "départ"
        self.pics = {}
        self.arret = threading.Event()

    def lire(self):
        try:
            with open("/proc/%d/status" % self.pid) as f:
                for ligne in f:
                    if ligne.startswith("VmRSS:"):
                        return int(ligne.split()[1])
        except OSError:
            return None
        return None

    def run(self):
        while not self.arret.is_set():
            valeur = self.lire()
            if valeur is not None:
                self.pics[self.flot] = max(self.pics.get(self.flot, 0), valeur)
            self.arret.wait(0.05)


class Temoin(threading.Thread):
    """The control user: a login of the teacher and a read of his
    "PageInfosPerso", again and again, from an address no flood uses."""

    def __init__(self, port, login, mot_de_passe):
        super().__init__(daemon=True)
        self.port, self.login, self.mot_de_passe = port, login, mot_de_passe
        self.arret = threading.Event()
        self.connexions, self.pages, self.echecs = [], [], []

    def visite(self):
        client = ce.ClientEspaces(self.port, espace=PROFESSEURS, source=ADRESSE_TEMOIN)
        debut = time.monotonic()
        reponse = client.connecter(self.login, self.mot_de_passe)
        if reponse.find("Acces") is not None or len(client.cle) != 16:
            raise RuntimeError("connexion refusée : %s" % ET.tostring(reponse, encoding="unicode")[:120])
        self.connexions.append(time.monotonic() - debut)
        debut = time.monotonic()
        page = client.appeler("PageInfosPerso", "<PageInfosPerso>%s</PageInfosPerso>" % signature(ONGLET_INFOS_PERSO))
        racine = ET.fromstring(page.corps) if page.corps is not None and page.erreur is None else None
        if racine is None or racine.tag != "PageInfosPersoReponse" or racine.find("Informations") is None:
            raise RuntimeError("page refusée : %r" % page.brut[:120])
        self.pages.append(time.monotonic() - debut)

    def run(self):
        while not self.arret.is_set():
            try:
                self.visite()
            except Exception as e:  # noqa: BLE001 - counted, reported at the end
                self.echecs.append("%s: %s" % (type(e).__name__, e))
            self.arret.wait(PAUSE_TEMOIN_S)

    def bilan(self):
        return ("témoin : %d servis, %d en échec ; connexion p50 %s ms p99 %s ms ; page p50 %s ms p99 %s ms"
                % (len(self.pages), len(self.echecs), ms(centile(self.connexions, 50)),
                   ms(centile(self.connexions, 99)), ms(centile(self.pages, 50)), ms(centile(self.pages, 99))))


def connecter(port, espace, source, login, mot_de_passe):
    client = ce.ClientEspaces(port, espace=espace, source=source)
    reponse = client.connecter(login, mot_de_passe)
    if reponse.find("Acces") is not None or len(client.cle) != 16:
        raise RuntimeError("connexion de %s depuis %s refusée" % (login, source))
    return client


def parallele(travaux, simultanes):
    """Runs the callables, so many at once; answers their results in order."""
    resultats = [None] * len(travaux)
    suivant = [0]
    verrou = threading.Lock()

    def ouvrier():
        while True:
            with verrou:
                rang = suivant[0]
                suivant[0] += 1
            if rang >= len(travaux):
                return
            try:
                resultats[rang] = travaux[rang]()
            except Exception as e:  # noqa: BLE001 - counted by the caller
                resultats[rang] = e
    fils = [threading.Thread(target=ouvrier) for _ in range(simultanes)]
    for fil in fils:
        fil.start()
    for fil in fils:
        fil.join()
    return resultats


def flot_envois(port, comptes):
    """Each session announces, posts and confirms its files one after the
    other, under input ids no input ever names."""
    prof = comptes["enseignant"]
    contenu = hashlib.shake_256(b"flot").digest(TAILLE_FICHIER)
    issues = {"pris": 0, "refusé (erreur 21)": 0, "autre": 0}
    verrou = threading.Lock()
    autres = []

    def session(rang):
        client = connecter(port, PROFESSEURS, "127.0.1.%d" % (rang + 1), prof["login"], prof["mot_de_passe"])
        for fichier in range(FICHIERS_PAR_SESSION):
            nom = "flot-%d-%d.bin" % (rang, fichier)
            client.appeler("AnnonceTransfertDeFichier", "<AnnonceTransfertDeFichier>%s%s</AnnonceTransfertDeFichier>"
                           % (signature(ONGLET_CAHIER_DE_TEXTES), ce.valeur_texte("NomFichier", nom)))
            envoi = client.televerser(nom, contenu, "F%d" % fichier, "INCONNUE-%d-%d" % (rang, fichier))
            if envoi.statut == 200 and envoi.erreur is None and envoi.session == client.session:
                genre = "pris"
            elif envoi.erreur == 21:
                genre = "refusé (erreur 21)"
            else:
                genre = "autre"
            with verrou:
                issues[genre] += 1
                if genre == "autre":
                    autres.append("%d %r" % (envoi.statut, envoi.brut[:80]))
            client.appeler("ConfirmationTransfertDeFichier", "<ConfirmationTransfertDeFichier>%s"
                           "</ConfirmationTransfertDeFichier>" % signature(ONGLET_CAHIER_DE_TEXTES))
    resultats = parallele([lambda r=r: session(r) for r in range(SESSIONS_ENVOI)], ENVOIS_SIMULTANES)
    erreurs = [r for r in resultats if isinstance(r, Exception)]
    texte = "%d envois de %d octets : %s" % (SESSIONS_ENVOI * FICHIERS_PAR_SESSION, TAILLE_FICHIER,
                                             ", ".join("%s %d" % i for i in issues.items()))
    if erreurs:
        texte += " ; %d sessions en erreur (%s)" % (len(erreurs), erreurs[0])
    if autres:
        texte += " ; autre : %s" % autres[0]
    return texte


def flot_saisies(port, comptes, pid_serveur):
    """The pupil's sessions flood small inputs while the main server is
    held; it goes on before the flood's figures are taken."""
    eleve = comptes["eleve"]
    clients = [connecter(port, ELEVES, "127.0.2.%d" % (i + 1), eleve["login"], eleve["mot_de_passe"])
               for i in range(SESSIONS_SAISIE)]
    issues = {"prise": 0, "occupé": 0, "autre": 0}
    verrou = threading.Lock()

    def inonder(client):
        for marque in range(SAISIES_PAR_SESSION):
            reponse = client.appeler("SaisiePresence", "<SaisiePresence>%s<Marque T=\"1\">%d</Marque></SaisiePresence>"
                                     % (signature(0), marque))
            genre = "autre"
            if reponse.corps is not None:
                racine = ET.fromstring(reponse.corps)
                if racine.find("Traitement") is not None and racine.find("MessageErreur") is None:
                    genre = "prise"
                elif "Le serveur est occupé" in reponse.corps:
                    genre = "occupé"
            with verrou:
                issues[genre] += 1
    os.kill(pid_serveur, signal.SIGSTOP)
    try:
        resultats = parallele([lambda c=c: inonder(c) for c in clients], len(clients))
    finally:
        os.kill(pid_serveur, signal.SIGCONT)
    erreurs = [r for r in resultats if isinstance(r, Exception)]
    texte = "%d saisies, serveur principal arrêté : %s" % (SESSIONS_SAISIE * SAISIES_PAR_SESSION,
                                                           ", ".join("%s %d" % i for i in issues.items()))
    if erreurs:
        texte += " ; %d sessions en erreur (%s)" % (len(erreurs), erreurs[0])
    return texte


def flot_places(port):
    """Each address keeps its connections open without a byte sent, and
    opens another as soon as the program closes one; ends after so many
    openings in all."""
    ouvertures, refus, fermees, echecs = [0], [0], [0], [0]
    ouvertes = {}
    selecteur = selectors.DefaultSelector()
    fin = time.monotonic() + DELAI_MAX_PLACES_S

    def ouvrir(adresse):
        s = socket.socket()
        s.setblocking(False)
        try:
            s.bind((adresse, 0))
            s.connect_ex(("127.0.0.1", port))
        except OSError:
            s.close()
            echecs[0] += 1
            return
        ouvertures[0] += 1
        ouvertes[s] = adresse
        # The address, and whether the program answered 503.
        selecteur.register(s, selectors.EVENT_READ, [adresse, False])

    adresses = ["127.0.0.%d" % (i + 2) for i in range(ADRESSES_PLACES)]
    for _ in range(CONNEXIONS_PAR_ADRESSE):
        for adresse in adresses:
            ouvrir(adresse)
    maximum = len(ouvertes)
    while ouvertures[0] < OUVERTURES_PLACES and time.monotonic() < fin:
        for cle, _ in selecteur.select(timeout=0.5):
            s = cle.fileobj
            try:
                donnees = s.recv(4096)
            except OSError:
                donnees = b""
            if donnees:
                if donnees.startswith(b"HTTP/1.1 503") or donnees.startswith(b"HTTP/1.0 503"):
                    refus[0] += 1
                    cle.data[1] = True
                continue
            if not cle.data[1]:
                fermees[0] += 1
            selecteur.unregister(s)
            del ouvertes[s]
            s.close()
            if ouvertures[0] < OUVERTURES_PLACES:
                ouvrir(cle.data[0])
        maximum = max(maximum, len(ouvertes))
    duree = DELAI_MAX_PLACES_S - (fin - time.monotonic())
    for s in list(ouvertes):
        selecteur.unregister(s)
        s.close()
    return ("%d ouvertures depuis %d adresses en %.0f s (%d refusées par 503, %d fermées sans réponse, "
            "%d en échec local), %d ouvertes au plus à la fois"
            % (ouvertures[0], ADRESSES_PLACES, duree, refus[0], fermees[0], echecs[0], maximum))


def flot_identifications(port, comptes):
    """From each address, one session and its calls naming the teacher's
    login, without any password ever sent."""
    prof = comptes["enseignant"]
    issues = {"défi servi": 0, "refusée": 0}
    verrou = threading.Lock()

    def adresse(rang):
        client = ce.ClientEspaces(port, espace=PROFESSEURS, source="127.0.3.%d" % (rang + 1))
        client.appeler("FonctionParametres", '<FonctionParametres><Espace G="%d"/></FonctionParametres>' % PROFESSEURS)
        for _ in range(IDENTIFICATIONS_PAR_ADRESSE):
            reponse = client.appeler("Identification", "<Identification>%s</Identification>"
                                     % ce.valeur_texte("Identifiant", prof["login"]))
            servi = False
            if reponse.corps is not None and reponse.erreur is None:
                defi = ET.fromstring(reponse.corps).find("Challenge")
                servi = defi is not None and bool(defi.get("L"))
            with verrou:
                issues["défi servi" if servi else "refusée"] += 1
    resultats = parallele([lambda r=r: adresse(r) for r in range(ADRESSES_IDENTIFICATION)], 8)
    erreurs = [r for r in resultats if isinstance(r, Exception)]
    texte = "%d identifications sans mot de passe de %s depuis %d adresses : %s" % (
        ADRESSES_IDENTIFICATION * IDENTIFICATIONS_PAR_ADRESSE, prof["login"], ADRESSES_IDENTIFICATION,
        ", ".join("%s %d" % i for i in issues.items()))
    if erreurs:
        texte += " ; %d adresses en erreur (%s)" % (len(erreurs), erreurs[0])
    return texte


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("programmes", nargs="?", default=os.path.join(RACINE_SOURCE, "build", "release"))
    arguments.add_argument("--garder", action="store_true", help="keeps the temporary folder")
    options = arguments.parse_args()
    # The slots' flood holds more than a thousand sockets.
    souple, dur = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(souple, min(dur, 8192)), dur))

    demo = banc.module_demonstration()
    dossier = tempfile.mkdtemp(prefix="flot-demonstration-")
    port = demo.port_libre()
    demonstration = demo.Demonstration(types.SimpleNamespace(
        programmes=options.programmes, dossier=dossier, port=port, taille="complete", duree=0, attente=300))
    memoire = None
    temoin = None
    statut = 0
    try:
        demonstration.demarrer()
        comptes = demo.comptes_essai()
        memoire = Memoire(demonstration.programme.pid)
        memoire.start()
        print("\nMémoire résidente après démarrage : %d Kio" % memoire.lire(), flush=True)
        connecter(port, PROFESSEURS, ADRESSE_TEMOIN, comptes["enseignant"]["login"],
                  comptes["enseignant"]["mot_de_passe"])
        print("Mémoire résidente après une connexion : %d Kio" % memoire.lire(), flush=True)
        flots = (("envois", lambda: flot_envois(port, comptes)),
                 ("saisies", lambda: flot_saisies(port, comptes, demonstration.serveur.pid)),
                 ("places", lambda: flot_places(port)),
                 ("identifications", lambda: flot_identifications(port, comptes)))
        for nom, flot in flots:
            avant = memoire.lire()
            memoire.flot = nom
            temoin = Temoin(port, comptes["enseignant"]["login"], comptes["enseignant"]["mot_de_passe"])
            temoin.start()
            debut = time.monotonic()
            texte = flot()
            duree = time.monotonic() - debut
            temoin.arret.set()
            temoin.join()
            apres = memoire.lire()
            memoire.flot = "après " + nom
            print("\n[%s] %.0f s : %s" % (nom, duree, texte), flush=True)
            print("  mémoire résidente : %d Kio avant, pic %d Kio, %d Kio après"
                  % (avant, memoire.pics.get(nom, 0), apres), flush=True)
            print("  " + temoin.bilan(), flush=True)
            if temoin.echecs:
                statut = 1
                print("  premiers échecs du témoin : %s" % " | ".join(temoin.echecs[:3]), flush=True)
            temoin = None
            if demonstration.programme.poll() is not None:
                print("Le programme s'est arrêté (statut %d)." % demonstration.programme.returncode, flush=True)
                return 1
        print("\nPic de la mémoire résidente sur toute la course : %d Kio" % max(memoire.pics.values()), flush=True)
    except demo.Echec as e:
        demo.signaler_echec(e)
        statut = 1
    finally:
        if temoin is not None:
            temoin.arret.set()
        if memoire is not None:
            memoire.arret.set()
        # The main server may still be held if the inputs' flood broke off.
        if demonstration.serveur is not None and demonstration.serveur.poll() is None:
            os.kill(demonstration.serveur.pid, signal.SIGCONT)
        if not banc.terminer(demonstration, dossier, options.garder):
            statut = 1
    return statut


if __name__ == "__main__":
    sys.exit(main())
