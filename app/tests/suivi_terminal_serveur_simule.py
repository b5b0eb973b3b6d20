#!/usr/bin/env python3
"""What a person who starts the program by hand in a terminal sees, as
"make run ARGS=..." starts it: the program runs with its standard output on
a pseudo-terminal, against the simulated main server serving a small
generated base, and each of its lines is waited for in order:

- towards a port where no main server listens: the connection, its refusal
  and why, then that it tries again every 5 s, and nothing more while the
  attempts go on; each failed attempt is one line of the journal
  "Application" (no "Deconnecté du serveur" for a connection that never
  opened, no second copy of the refusal);
- without arguments, the main server its parameter file names (the
  service parameters MotDePasseService writes): the console's address, the
  connection, the base it announces, the download and the reading at 100 %,
  the base loaded, the spaces published at their address; no search;
- with no service password stored: the warning, once, then the refusal of
  the account by the main server;
- with its standard output a file, not a line of any of these.

    suivi_terminal_serveur_simule.py <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>

Prints "OK", or "ECHEC <what>" with the end of the files at fault; status 1
on failure.
"""
import errno
import glob
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from port_libre import port_libre  # noqa: E402

DELAI_S = 240
MOT_DE_PASSE = "Superviseur1"
FICHIERS_PROGRAMME = ("Config.lng", "langues", "ressources")


class Echec(Exception):
    def __init__(self, raison, *fichiers):
        super().__init__(raison)
        self.fichiers = fichiers


def fin_de(chemin, lignes=30):
    try:
        with open(chemin, encoding="utf-8", errors="replace") as f:
            return "".join(f.readlines()[-lignes:])
    except OSError:
        return ""


class Essai:
    def __init__(self, programme, serveur, generateur, outil):
        self.programme = os.path.abspath(programme)
        self.serveur = serveur
        self.generateur = generateur
        self.outil = outil
        # Beside the program, so that its files link rather than copy.
        self.dossier = tempfile.mkdtemp(prefix="essai-suivi-terminal.", dir=os.path.dirname(self.programme))
        self.processus = []
        self.environnement = dict(os.environ)
        # Neither the developer's display (windows would ask) nor another
        # program folder.
        for nom in ("DISPLAY", "WAYLAND_DISPLAY", "APPDATA", "MK_DOSSIER_PROGRAMME", "MK_RACINE_DONNEES"):
            self.environnement.pop(nom, None)
        self.environnement["MK_DOSSIER_VERROUS"] = os.path.join(self.dossier, "verrous")

    def finir(self):
        for p in self.processus:
            if p.poll() is None:
                p.kill()
                p.wait()
        shutil.rmtree(self.dossier, ignore_errors=True)

    def chemin(self, *parties):
        return os.path.join(self.dossier, *parties)

    # --- the program's folder and the simulated main server

    def dossier_programme(self, nom):
        dossier = self.chemin(nom)
        os.makedirs(dossier)
        source = os.path.dirname(self.programme)
        for f in (os.path.basename(self.programme),) + FICHIERS_PROGRAMME:
            if os.path.isdir(os.path.join(source, f)):
                shutil.copytree(os.path.join(source, f), os.path.join(dossier, f), copy_function=os.link)
            else:
                os.link(os.path.join(source, f), os.path.join(dossier, f))
        return dossier

    def parametres(self, dossier):
        return os.path.join(dossier, os.path.basename(self.programme) + ".xcfg")

    def ecrire_mot_de_passe(self, dossier, *options):
        outil = subprocess.run([self.outil, "--fichier", self.parametres(dossier)] + list(options),
                               input=MOT_DE_PASSE + "\n", capture_output=True, text=True, env=self.environnement)
        if outil.returncode != 0:
            raise Echec("MotDePasseService : %s" % (outil.stderr or outil.stdout).strip())

    def ajouter_groupes(self, dossier, port_web, port_console):
        with open(self.parametres(dossier), encoding="utf-8") as f:
            texte = f.read()
        groupes = ("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>%d</PORT><ADRESSE>127.0.0.1</ADRESSE>"
                   "<OPTIONS><AUTOPUBLICATION>1</AUTOPUBLICATION></OPTIONS></PARAMETRESPUBLICATION>"
                   "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE>"
                   "<PORTTCP>%d</PORTTCP></PARAMETRESSERVICEWEBADMIN>" % (port_web, port_console))
        if "</ROOT>" not in texte:
            raise Echec("le fichier de paramètres n'a pas de </ROOT>", self.parametres(dossier))
        with open(self.parametres(dossier), "w", encoding="utf-8") as f:
            f.write(texte.replace("</ROOT>", groupes + "</ROOT>"))

    def demarrer_serveur(self):
        base = self.chemin("base.vlm")
        with open(self.chemin("comptes.txt"), "w") as sortie:
            if subprocess.call([self.generateur, "--graine", "1", "--sortie", base, "--taille", "petite"],
                               stdout=sortie, stderr=subprocess.STDOUT, env=self.environnement) != 0:
                raise Echec("la base n'est pas générée", self.chemin("comptes.txt"))
        self.sortie_serveur = self.chemin("serveur.out")
        with open(self.sortie_serveur, "w") as sortie:
            # Its standard input stays open while it serves: its end ends it.
            serveur = subprocess.Popen([self.serveur, "--tcp", "127.0.0.1:0", "--udp", "127.0.0.1:0", "--base", base,
                                        "--mot-de-passe-spr", MOT_DE_PASSE, "--automatique"],
                                       stdin=subprocess.PIPE, stdout=sortie, stderr=subprocess.STDOUT,
                                       env=self.environnement)
        self.processus.append(serveur)
        limite = time.monotonic() + DELAI_S
        while time.monotonic() < limite:
            m = re.search(r"^PRET tcp=(\d+) ", fin_de(self.sortie_serveur), re.M)
            if m:
                return int(m.group(1))
            if serveur.poll() is not None:
                break
            time.sleep(0.1)
        raise Echec("le serveur principal simulé ne démarre pas", self.sortie_serveur)

    # --- the program on a pseudo-terminal

    def lancer(self, dossier, arguments, terminal=True):
        erreurs = open(os.path.join(dossier, "programme.err"), "w")
        if terminal:
            maitre, esclave = os.openpty()
            sortie = esclave
        else:
            maitre = None
            sortie = open(os.path.join(dossier, "programme.out"), "w")
        p = subprocess.Popen([os.path.join(dossier, os.path.basename(self.programme))] + arguments, cwd=dossier,
                             stdin=subprocess.DEVNULL, stdout=sortie, stderr=erreurs, env=self.environnement,
                             start_new_session=True)
        if terminal:
            os.close(esclave)
        else:
            sortie.close()
        erreurs.close()
        self.processus.append(p)
        return Programme(p, maitre, dossier)


class Programme:
    """The program started, the lines of its terminal as they come."""

    def __init__(self, processus, maitre, dossier):
        self.processus = processus
        self.maitre = maitre
        self.dossier = dossier
        self.lignes = []
        self.reste = b""

    def journal(self):
        return "".join(fin_de(f, 100000) for f in sorted(glob.glob(
            os.path.join(self.dossier, "Journaux", "ServeurHttp", "Application", "*.log"))))

    def lire(self, delai):
        if self.maitre is None:
            time.sleep(delai)
            return
        prets, _, _ = select.select([self.maitre], [], [], delai)
        if not prets:
            return
        try:
            octets = os.read(self.maitre, 65536)
        except OSError as e:
            # The program ended: its side of the terminal is closed.
            if e.errno != errno.EIO:
                raise
            octets = b""
        if not octets:
            time.sleep(delai)
            return
        self.reste += octets
        *completes, self.reste = self.reste.split(b"\n")
        self.lignes += [l.decode("utf-8", errors="replace").rstrip("\r") for l in completes]

    def attendre_lignes(self, motifs, limite):
        """Each pattern, in order, matched by a line after the one before."""
        suivante = 0
        for motif in motifs:
            while True:
                trouvee = next((i for i in range(suivante, len(self.lignes)) if re.fullmatch(motif, self.lignes[i])),
                               None)
                if trouvee is not None:
                    suivante = trouvee + 1
                    break
                if time.monotonic() > limite or self.processus.poll() is not None:
                    raise Echec("pas de ligne « %s » sur le terminal après : %s" % (motif, self.lignes[suivante:]),
                                os.path.join(self.dossier, "programme.err"))
                self.lire(0.2)
        return suivante

    def attendre_journal(self, condition, quoi, limite):
        while not condition(self.journal()):
            if time.monotonic() > limite or self.processus.poll() is not None:
                raise Echec(quoi, *glob.glob(os.path.join(self.dossier, "Journaux", "ServeurHttp", "Application",
                                                           "*.log")))
            self.lire(0.2)

    def arreter(self):
        self.processus.send_signal(signal.SIGTERM)
        try:
            statut = self.processus.wait(DELAI_S)
        except subprocess.TimeoutExpired:
            raise Echec("SIGTERM n'arrête pas le programme")
        if self.maitre is not None:
            os.close(self.maitre)
        if statut != 0:
            raise Echec("arrêt avec le statut %d" % statut, os.path.join(self.dossier, "programme.err"))


def echappe(texte):
    return re.escape(texte)


def essai_refus(essai):
    """Towards a port where nothing listens: three lines, then silence while
    the attempts go on, one journal line each."""
    dossier = essai.dossier_programme("refus")
    port = port_libre()
    programme = essai.lancer(dossier, ["127.0.0.1", str(port)])
    limite = time.monotonic() + DELAI_S
    serveur = "127.0.0.1, port %d" % port
    programme.attendre_lignes([echappe("Connexion au serveur principal %s..." % serveur),
                               r"Connexion impossible : Le serveur est introuvable \(erreur n° \d+\)\. Vérifiez : .*",
                               echappe("Nouvel essai de connexion au serveur principal %s, toutes les 5 s..." %
                                       serveur)], limite)
    tentative = "(EPS_ServeurSelectionne -> EPS_EnCoursDeConnexion)"
    programme.attendre_journal(lambda j: j.count(tentative) >= 4, "moins de quatre tentatives au journal", limite)
    # The attempts are separated by their start; the last may not be over.
    tentatives = programme.journal().split(tentative)[1:-1]
    for i, texte in enumerate(tentatives, 1):
        refus = texte.count(" : Connexion impossible : Le serveur est introuvable")
        if refus != 1:
            raise Echec("la tentative %d est journalisée %d fois" % (i, refus))
        if "Deconnecté du serveur" in texte:
            raise Echec("la tentative %d journalise « Deconnecté du serveur » sans avoir été connectée" % i)
    programme.lire(0.5)
    if len(programme.lignes) != 3:
        raise Echec("les tentatives suivantes s'écrivent encore sur le terminal : %s" % programme.lignes[3:])
    programme.arreter()


def essai_parametres(essai, port):
    """No arguments: the main server of the parameter file, up to the
    spaces published."""
    dossier = essai.dossier_programme("parametres")
    essai.ecrire_mot_de_passe(dossier, "--adresse", "127.0.0.1", "--port", str(port))
    port_web, port_console = port_libre(), port_libre()
    while port_console == port_web:
        port_console = port_libre()
    essai.ajouter_groupes(dossier, port_web, port_console)
    programme = essai.lancer(dossier, [])
    limite = time.monotonic() + DELAI_S
    serveur = "127.0.0.1, port %d" % port
    programme.attendre_lignes([
        echappe("Console d'administration sur http://127.0.0.1:%d/administration.serveurhttp.html" % port_console),
        echappe("Connexion au serveur principal %s..." % serveur),
        echappe("Connecté au serveur principal %s : base « BaseSimulee.vdb »" % serveur),
        r"Transfert de la base en cours \.\.\. 100 %",
        r"Lecture de la base.* 100 %",
        r"Base « .+ » chargée\.",
        echappe("Espaces publiés sur http://127.0.0.1:%d/ : professeur.html, parent.html, eleve.html" % port_web) +
        ".*"], limite)
    recherches = [l for l in programme.lignes if l.startswith("Recherche des serveurs")]
    if recherches:
        raise Echec("le programme cherche des serveurs au lieu de celui de son fichier de paramètres")
    programme.attendre_journal(lambda j: "Démarrage OK." in j, "pas de « Démarrage OK. » au journal", limite)
    programme.arreter()


def essai_sans_mot_de_passe(essai, port):
    """No service password: said once, before the refusal."""
    dossier = essai.dossier_programme("sans-mot-de-passe")
    programme = essai.lancer(dossier, ["127.0.0.1", str(port)])
    limite = time.monotonic() + DELAI_S
    programme.attendre_lignes([
        echappe("Connecté au serveur principal 127.0.0.1, port %d : base « BaseSimulee.vdb »" % port),
        echappe("Aucun mot de passe de service n'est enregistré : le serveur principal refusera le compte SPR. "
                "Écrivez-le avec MotDePasseService --fichier %s" % essai.parametres(dossier)) + ".*",
        r"Accès à la base impossible ! : Votre identifiant ou votre mot de passe est incorrect\. .*"], limite)
    # The next attempt refused again: the warning is not repeated.
    programme.attendre_journal(lambda j: j.count("Accès à la base impossible") >= 2, "pas de second refus", limite)
    programme.lire(0.5)
    avertissements = [l for l in programme.lignes if l.startswith("Aucun mot de passe de service")]
    if len(avertissements) != 1:
        raise Echec("l'absence de mot de passe est dite %d fois" % len(avertissements))
    programme.arreter()


def essai_sans_terminal(essai, port):
    """Its output a file: nothing of these lines."""
    dossier = essai.dossier_programme("sans-terminal")
    essai.ecrire_mot_de_passe(dossier)
    programme = essai.lancer(dossier, ["127.0.0.1", str(port)], terminal=False)
    limite = time.monotonic() + DELAI_S
    programme.attendre_journal(lambda j: "Changement d'état (EPS_EnCoursDeChargementBase -> EPS_BaseChargee)" in j,
                               "la base n'est pas chargée", limite)
    programme.arreter()
    sortie = fin_de(os.path.join(dossier, "programme.out"))
    if sortie:
        raise Echec("des lignes sur une sortie qui n'est pas un terminal : %s" % sortie)


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    essai = Essai(*sys.argv[1:])
    try:
        essai_refus(essai)
        port = essai.demarrer_serveur()
        essai_parametres(essai, port)
        essai_sans_mot_de_passe(essai, port)
        essai_sans_terminal(essai, port)
    except Echec as e:
        print("ECHEC %s" % e, flush=True)
        for fichier in e.fichiers + (getattr(essai, "sortie_serveur", ""),):
            fin = fin_de(fichier) if fichier else ""
            if fin:
                print("--- %s\n%s" % (fichier, fin), flush=True)
        return 1
    finally:
        essai.finir()
    print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
