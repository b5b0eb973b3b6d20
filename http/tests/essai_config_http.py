"""The program started with "CONFIG_HTTP", driven through its standard input
in a temporary data folder, with certificates made by openssl: imports
(PKCS #12 with and without the right password, a DER certificate without
key), bindings by address family (the machine's, then IPv6 only and none in
network namespaces of their own), refused certificates, deletion with its
confirmation, a binding whose certificate went, the proxy setting saved,
read back and failing, an account that is not root (setpriv), the
arguments ("CONFIG_HTTP" alone, with a URL, "config_http"), and the sign-on
callback listener serving TLS with a binding the tool made.
Usage: essai_config_http.py <program> <ServeurHttpRappelEssai>."""
import os
import select
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serveur_essai import RAPPORTS_SANITIZER, Echecs  # noqa: E402
# A port drawn below the ephemeral range, which outgoing connections take
# from (the other tests' connections among them).
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "tests"))
from port_libre import port_libre  # noqa: E402

PROGRAMME = sys.argv[1]
RAPPEL = sys.argv[2]
echecs = Echecs()

racine = tempfile.mkdtemp(prefix="essai-config-http-")
os.chmod(racine, 0o755)
donnees = os.path.join(racine, "donnees")
dossier_programme = os.path.join(racine, "programme")
travail = os.path.join(racine, "travail")
for dossier in (donnees, dossier_programme, travail):
    os.makedirs(dossier)
    os.chmod(dossier, 0o755)
configuration = os.path.join(donnees, "configuration-http")
magasin = os.path.join(configuration, "magasins", "MY")
fichier_liaisons = os.path.join(configuration, "liaisons-certificats.txt")
fichier_proxy = os.path.join(configuration, "proxy.txt")
# The server does not start without the language module the build lays
# beside the program: the program's folder holds a copy.
for nom in ("Config.lng", "langues"):
    source = os.path.join(os.path.dirname(os.path.abspath(PROGRAMME)), nom)
    if os.path.isdir(source):
        shutil.copytree(source, os.path.join(dossier_programme, nom))
    else:
        shutil.copy(source, dossier_programme)

# Without a display the tool is the terminal's, which these tests drive.
ENVIRONNEMENT = {k: v for k, v in os.environ.items()
                 if not k.lower().endswith("_proxy") and k not in ("DISPLAY", "WAYLAND_DISPLAY")}
ENVIRONNEMENT.update({"MK_RACINE_DONNEES": donnees, "MK_DOSSIER_PROGRAMME": dossier_programme,
                      "MK_DOSSIER_VERROUS": os.path.join(racine, "verrous"),
                      "https_proxy": "http://relais.academie:3128", "no_proxy": "localhost,.lycee.fr"})

NON_ADMINISTRATEUR = ("Il faut être administrateur Windows pour modifier les réservations d'URL. "
                      "Vous ne pourrez que consulter les réservations.")
APPID = "{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}"


def openssl(*arguments):
    r = subprocess.run(["openssl"] + list(arguments), cwd=travail, capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError("openssl %s : %s" % (" ".join(arguments), r.stderr))
    return r.stdout


def empreinte(pem):
    return openssl("x509", "-in", pem, "-noout", "-fingerprint", "-sha1").strip().split("=")[1].replace(":", "")


def chemin(nom):
    return os.path.join(travail, nom)


class Resultat:
    def __init__(self, processus, sortie, erreurs):
        self.code = processus.returncode
        self.sortie = sortie
        self.erreurs = erreurs
        rapports = [r for r in RAPPORTS_SANITIZER if r in erreurs]
        echecs.verifier(not rapports, "rapport du sanitizer : %s" % erreurs[-4000:])


def outil(*arguments, entree="", avant=(), environnement=None):
    """The program with the arguments, its input given whole; it ends at the
    end of its input."""
    env = dict(ENVIRONNEMENT)
    env.update(environnement or {})
    p = subprocess.run(list(avant) + [PROGRAMME] + list(arguments), input=entree, capture_output=True, text=True,
                       env=env, timeout=180)
    return Resultat(p, p.stdout, p.stderr)


def config(entree="", **options):
    return outil("CONFIG_HTTP", "Configuration du serveur HTTP", entree=entree, **options)


def lire(nom, defaut=None):
    try:
        with open(nom) as f:
            return f.read()
    except FileNotFoundError:
        return defaut


def fichiers_magasin():
    return sorted(os.listdir(magasin)) if os.path.isdir(magasin) else []


# The certificates: a test authority; the callback server's certificate
# (server authentication, 127.0.0.1) with its key in a PKCS #12 protected by
# a password; a client certificate with its key in a PKCS #12; a server
# certificate alone, in DER.
courbe = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
openssl("req", "-x509", *courbe, "-keyout", "ac.cle", "-out", "ac.pem", "-days", "2", "-subj", "/CN=Autorite d'essai")
openssl("req", *courbe, "-keyout", "serveur.cle", "-out", "serveur.csr", "-subj", "/CN=Serveur de rappel")
with open(chemin("ext.txt"), "w") as f:
    f.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n")
openssl("x509", "-req", "-in", "serveur.csr", "-CA", "ac.pem", "-CAkey", "ac.cle", "-CAcreateserial", "-out",
        "serveur.pem", "-days", "2", "-extfile", "ext.txt")
openssl("pkcs12", "-export", "-inkey", "serveur.cle", "-in", "serveur.pem", "-passout", "pass:Mot de passe 1",
        "-out", "serveur.p12")
openssl("req", "-x509", *courbe, "-keyout", "client.cle", "-out", "client.pem", "-days", "2", "-subj",
        "/CN=Poste client", "-addext", "extendedKeyUsage=clientAuth")
openssl("pkcs12", "-export", "-inkey", "client.cle", "-in", "client.pem", "-passout", "pass:autre", "-out",
        "client.p12")
openssl("req", "-x509", *courbe, "-keyout", "seul.cle", "-out", "seul.pem", "-days", "2", "-subj", "/CN=Sans cle",
        "-addext", "extendedKeyUsage=serverAuth")
openssl("x509", "-in", "seul.pem", "-outform", "DER", "-out", "seul.der")
SERVEUR = empreinte("serveur.pem")
CLIENT = empreinte("client.pem")
SEUL = empreinte("seul.pem")

try:
    # "CONFIG_HTTP" alone: an empty caption, nothing reserved, nothing
    # written.
    r = outil("CONFIG_HTTP")
    echecs.egal(r.code, 0, "seul : code de sortie : %s" % r.erreurs[-2000:])
    echecs.verifier(r.sortie.startswith("[]\n== Préfixes d'URL réservés ==\n"), "seul : titre vide : %r" % r.sortie[:200])
    echecs.verifier("Les réservations d'URL n'existent pas sous Linux" in r.sortie, "seul : réservations indisponibles")
    echecs.verifier("a échoué" not in r.sortie + r.erreurs, "seul : aucune réservation tentée : %s" % r.erreurs)
    echecs.verifier("  Serveur proxy : http://relais.academie:3128\n" in r.sortie and
                    "commençant par : localhost,.lycee.fr\n" in r.sortie and
                    "  URL de configuration automatique : (vide)\n" in r.sortie and
                    "  Détecter automatiquement les paramètres de connexion : Non\n" in r.sortie,
                    "seul : proxy de l'environnement : %s" % r.sortie)
    echecs.verifier(not os.path.exists(configuration) or not os.listdir(configuration),
                    "seul : rien d'écrit : %s" % (os.listdir(configuration) if os.path.exists(configuration) else ""))

    # A URL to reserve: tried once as root, with the message that Linux has
    # no reservations.
    r = outil("CONFIG_HTTP", "Titre", "https://+:8443/cas/", entree="quitter\n")
    attendu = ("La réservation du préfixe d'URL https://+:8443/cas/ a échoué (0x00000032) : "
               "Les réservations d'URL n'existent pas sous Linux")
    echecs.egal(r.sortie.count(attendu), 1, "URL : une tentative : %s" % r.sortie[-1500:])
    echecs.verifier(r.sortie.startswith("[Titre]\n"), "URL : titre")

    # Imports: a wrong password adds nothing and reaches the error display;
    # the right one imports the certificate with its key.
    r = config("importer %s\nfaux\n" % chemin("serveur.p12"))
    echecs.verifier("Échec de l'importation (0x00000056) : Le mot de passe du fichier PKCS #12 est incorrect"
                    in r.erreurs, "mauvais mot de passe : %s" % r.erreurs)
    echecs.verifier("Certificats importés" not in r.sortie, "mauvais mot de passe : pas de succès")
    echecs.egal(fichiers_magasin(), [], "mauvais mot de passe : rien d'ajouté")
    echecs.verifier("faux" not in r.sortie + r.erreurs, "mauvais mot de passe : jamais affiché")

    r = config("importer %s\nMot de passe 1\ncertificats\n" % chemin("serveur.p12"))
    echecs.verifier("Mot de passe : Certificats importés avec succès\n" in r.sortie, "import : %s" % r.sortie[-800:])
    echecs.verifier("Mot de passe 1" not in r.sortie + r.erreurs, "import : mot de passe jamais affiché")
    echecs.verifier("  %s Serveur de rappel (avec sa clé privée)\n" % SERVEUR in r.sortie, "import : magasin listé")
    echecs.egal(fichiers_magasin(), [SERVEUR + ".cle", SERVEUR + ".pem"], "import : fichiers du magasin")
    echecs.egal(stat.S_IMODE(os.stat(os.path.join(magasin, SERVEUR + ".cle")).st_mode), 0o600, "import : clé en 0600")
    echecs.egal(stat.S_IMODE(os.stat(os.path.join(magasin, SERVEUR + ".pem")).st_mode), 0o644, "import : certificat")
    echecs.egal(stat.S_IMODE(os.stat(magasin).st_mode), 0o755, "import : dossier du magasin lisible")
    with open(os.path.join(magasin, SERVEUR + ".cle")) as f:
        cle = f.read()
    echecs.verifier(cle.startswith("-----BEGIN PRIVATE KEY-----") and cle.split("\n")[1] not in r.sortie,
                    "import : la clé n'est jamais affichée")

    # On a terminal the password is not echoed (the commands are).
    maitre, esclave = os.openpty()
    env = dict(ENVIRONNEMENT)
    terminal = subprocess.Popen([PROGRAMME, "CONFIG_HTTP", "Terminal"], stdin=esclave, stdout=esclave,
                                stderr=subprocess.PIPE, env=env, close_fds=True)
    os.close(esclave)
    ecran = b""

    def attendre_ecran(texte, delai=60, depuis=0):
        """Waits for the text on the screen after the offset."""
        global ecran
        fin = time.time() + delai
        while texte.encode() not in ecran[depuis:] and time.time() < fin:
            lisibles, _, _ = select.select([maitre], [], [], 0.5)
            if lisibles:
                try:
                    ecran += os.read(maitre, 65536)
                except OSError:
                    break
        return texte.encode() in ecran[depuis:]

    try:
        echecs.verifier(attendre_ecran("Commandes :"), "terminal : fenêtre écrite : %r" % ecran[-300:])
        depuis = len(ecran)
        os.write(maitre, ("importer %s\n" % chemin("serveur.p12")).encode())
        # The prompt, not the field's label of the listing.
        echecs.verifier(attendre_ecran("\nMot de passe : ", depuis=depuis), "terminal : mot de passe demandé")
        os.write(maitre, b"Mot de passe 1\n")
        echecs.verifier(attendre_ecran("Certificats importés avec succès"), "terminal : import : %r" % ecran[-300:])
        os.write(maitre, b"quitter\n")
        terminal.wait(timeout=60)
        attendre_ecran("\0", delai=1)
        echecs.verifier(b"importer " in ecran, "terminal : la commande est écrite en écho")
        echecs.verifier(b"Mot de passe 1" not in ecran, "terminal : le mot de passe n'est pas écrit : %r" % ecran[-400:])
        echecs.egal(terminal.returncode, 0, "terminal : code de sortie")
    finally:
        if terminal.poll() is None:
            terminal.kill()
            terminal.wait()
        os.close(maitre)

    # A certificate alone (DER, which the PKCS #12 reader refuses as badly
    # encoded), then refused for want of its key; a client certificate
    # refused for want of the server purpose.
    r = config("importer %s\n\nlier %s 8443\nimporter %s\nautre\nlier %s 8443\n"
               % (chemin("seul.der"), SEUL, chemin("client.p12"), CLIENT))
    echecs.egal(r.sortie.count("Certificats importés avec succès\n"), 2, "DER et client : importés : %s" % r.erreurs)
    echecs.verifier("Ce certificat ne convient pas car il n'y a pas de clé privée associée.\n" in r.sortie,
                    "sans clé : refusé")
    echecs.verifier("Ce certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un serveur "
                    "distant.\n" in r.sortie, "client : refusé")
    echecs.verifier(not os.path.exists(os.path.join(magasin, SEUL + ".cle")), "DER : sans clé")
    echecs.egal(lire(fichier_liaisons), None, "refus : aucune liaison")

    # The machine's families.
    ipv6 = bool(lire("/proc/net/if_inet6", "").strip())
    r = config("lier %s 8443\n" % SERVEUR)
    if ipv6:
        echecs.verifier("  1. 0.0.0.0:8443 | Serveur de rappel\n  2. [::]:8443 | Serveur de rappel\n" in r.sortie,
                        "lier : deux liaisons : %s" % r.sortie[-1200:])
        echecs.verifier("Liaisons créées avec succès\n" in r.sortie, "lier : message")
        echecs.egal(lire(fichier_liaisons), "0.0.0.0:8443 %s %s\n[::]:8443 %s %s\n" % (SERVEUR, APPID, SERVEUR, APPID),
                    "lier : fichier")
    else:
        echecs.verifier("Liaison créée avec succès\n" in r.sortie, "lier (IPv4 seul) : message")
    echecs.egal(stat.S_IMODE(os.stat(fichier_liaisons).st_mode), 0o644, "liaisons lisibles")

    # Deletion: "n" keeps, "o" deletes; the listing is written again.
    liaisons = lire(fichier_liaisons)
    r = config("supprimer 1\nn\nsupprimer 1\no\n")
    question = "Confirmez-vous la suppression de cette liaison avec le certificat Serveur de rappel ? (o/n)"
    echecs.egal(r.sortie.count(question), 2, "supprimer : deux confirmations")
    echecs.verifier("La liaison avec le certificat Serveur de rappel a été supprimée.\n" in r.sortie, "supprimer : message")
    apres = r.sortie.split(question)[-1]
    echecs.verifier("== Préfixes d'URL réservés ==" in apres.split("La liaison avec")[0] and
                    ("0.0.0.0:8443" not in apres.split("La liaison avec")[0] or not ipv6),
                    "supprimer : listage rafraîchi avant le message : %s" % apres[:1500])
    echecs.egal(lire(fichier_liaisons), "\n".join(liaisons.split("\n")[1:]), "supprimer : la première seule")

    # Without a port: 443.
    r = config("lier %s\n" % SERVEUR)
    echecs.verifier("0.0.0.0:443 | Serveur de rappel" in r.sortie, "lier sans port : 443 : %s" % r.sortie[-1000:])

    # IPv6 only, then no family at all, in network namespaces of their own.
    if subprocess.run(["unshare", "-n", "true"], capture_output=True).returncode == 0:
        sauve = lire(fichier_liaisons)
        os.remove(fichier_liaisons)
        r = outil("CONFIG_HTTP", "", entree="lier %s 8443\n" % SERVEUR, avant=[
            "unshare", "-n", "sh", "-c", 'ip link set lo up && ip addr del 127.0.0.1/8 dev lo && exec "$@"', "ipv6"])
        echecs.verifier("[Créer une liaison IP V6 pour ce port ...]" in r.sortie, "IPv6 seul : bouton : %s" % r.erreurs)
        echecs.verifier("  1. [::]:8443 | Serveur de rappel\n" in r.sortie and "  2. " not in r.sortie,
                        "IPv6 seul : une liaison")
        echecs.verifier("Liaison créée avec succès\n" in r.sortie, "IPv6 seul : message")
        echecs.egal(lire(fichier_liaisons), "[::]:8443 %s %s\n" % (SERVEUR, APPID), "IPv6 seul : fichier")
        r = outil("CONFIG_HTTP", "", entree="lier %s 8443\n" % SERVEUR, avant=["unshare", "-n"])
        echecs.verifier("Aucun des deux protocoles IP V4 et IP V6 n'est activé sur ce poste" in r.erreurs,
                        "aucune famille : %s / %s" % (r.sortie[-300:], r.erreurs[-300:]))
        with open(fichier_liaisons, "w") as f:
            f.write(sauve)
    else:
        print("IPv6 seul et aucune famille : ignorés (unshare -n impossible ici)")

    # A binding whose certificate left the store.
    premiere = lire(fichier_liaisons).split()[0]
    shutil.move(os.path.join(magasin, SERVEUR + ".pem"), chemin("de-cote.pem"))
    r = config("afficher 1\n")
    echecs.verifier("  1. %s | Certificat introuvable\n" % premiere in r.sortie, "disparu : listage : %s" % r.sortie[-900:])
    echecs.verifier("Certificat %s introuvable dans le magasin de certificats MY de l'ordinateur local\n" % SERVEUR
                    in r.sortie, "disparu : message")
    shutil.move(chemin("de-cote.pem"), os.path.join(magasin, SERVEUR + ".pem"))
    r = config("afficher 1\n")
    echecs.verifier("Sujet : CN = Serveur de rappel\n" in r.sortie and "Émetteur : CN = Autorite d'essai\n" in r.sortie
                    and "Empreinte SHA-1 : %s\n" % SERVEUR in r.sortie and "Valide du " in r.sortie,
                    "afficher : %s" % r.sortie[-600:])

    # The proxy: saved, read back by a later run, then a failed save.
    r = config("proxy relais.lycee:8080 <local>;*.lycee.fr\n")
    echecs.egal(lire(fichier_proxy), "acces=proxy\nserveur=relais.lycee:8080\nexceptions=<local>;*.lycee.fr\n",
                "proxy : fichier")
    r = config()
    echecs.verifier("  [ ] Accéder à Internet directement\n  Serveur proxy : relais.lycee:8080\n"
                    "  Ne pas utiliser de proxy pour les adresses commençant par : <local>;*.lycee.fr\n" in r.sortie,
                    "proxy : relu : %s" % r.sortie[-900:])
    r = config("proxy direct\n")
    echecs.egal(lire(fichier_proxy), "acces=direct\n", "proxy direct : fichier")
    echecs.verifier("  [x] Accéder à Internet directement\n" in r.sortie.split("== Proxy HTTP ==")[-1],
                    "proxy direct : listage rafraîchi")
    os.remove(fichier_proxy)
    os.mkdir(fichier_proxy)
    r = config("proxy relais.lycee:8080\n")
    message = "Échec de l'enregistrement de la configuration (0x00000015) : Is a directory\n"
    echecs.verifier(message in r.sortie, "proxy en échec : %s" % r.sortie[-900:])
    echecs.verifier("== Préfixes d'URL réservés ==" in r.sortie.split(message)[-1], "proxy en échec : listage rafraîchi")
    os.rmdir(fichier_proxy)

    # An account that is not root: one message, the listing, no change.
    liaisons = lire(fichier_liaisons)
    nobody = ["setpriv", "--reuid", "65534", "--regid", "65534", "--clear-groups"]
    if subprocess.run(nobody + ["true"], capture_output=True).returncode == 0:
        r = outil("CONFIG_HTTP", "Titre", "https://+:8443/cas/", avant=nobody,
                  entree="importer %s\nx\nlier %s 9443\nsupprimer 1\nproxy direct\nafficher 1\nactualiser\n"
                  % (chemin("serveur.p12"), SERVEUR))
        echecs.egal(r.code, 0, "non root : code de sortie : %s" % r.erreurs[-1500:])
        echecs.egal(r.sortie.count(NON_ADMINISTRATEUR), 1, "non root : un message : %s" % r.sortie[:600])
        echecs.verifier(r.sortie.startswith("[Titre]\n" + NON_ADMINISTRATEUR + "\n"), "non root : le message d'abord")
        echecs.verifier("a échoué" not in r.sortie, "non root : l'URL n'est pas réservée")
        for commande in ("importer", "lier", "supprimer", "proxy"):
            echecs.verifier("La commande %s n'est pas disponible" % commande in r.sortie, "non root : %s refusé" % commande)
        echecs.verifier("Sujet : CN = Serveur de rappel\n" in r.sortie, "non root : certificat affiché : %s" % r.erreurs)
        echecs.egal(r.sortie.count("  1. %s | Serveur de rappel\n" % premiere), 2, "non root : listé deux fois")
        echecs.egal(lire(fichier_liaisons), liaisons, "non root : liaisons inchangées")
        echecs.egal(lire(fichier_proxy), None, "non root : proxy inchangé")
        echecs.verifier("Cliquez ici pour réserver" not in r.sortie, "non root : pas de ligne de création")
    else:
        print("compte non root : ignoré (setpriv ne peut pas changer d'utilisateur ici : le test ne tourne pas en root)")

    # "config_http" is no tool: the server starts.
    env = dict(ENVIRONNEMENT)
    serveur = subprocess.Popen([PROGRAMME, "config_http"], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, env=env)
    parametres = os.path.join(dossier_programme, os.path.basename(PROGRAMME) + ".xcfg")
    # A sanitized program starting beside a whole test run can take long to
    # write its parameters: wait up to two minutes, leaving at once when done.
    for _ in range(1200):
        if "<ROOT VERSION=" in (lire(parametres) or "") or serveur.poll() is not None:
            break
        time.sleep(0.1)
    encore = serveur.poll() is None
    serveur.send_signal(signal.SIGTERM)
    sortie, erreurs = serveur.communicate(timeout=60)
    echecs.verifier(encore, "config_http : le serveur tourne : %s" % erreurs[-1500:])
    echecs.verifier("<ROOT VERSION=" in (lire(parametres) or ""), "config_http : paramètres du serveur écrits")
    echecs.verifier("Préfixes d'URL réservés" not in sortie, "config_http : pas l'outil")

    # The callback listener serves TLS with the binding the tool made.
    port = port_libre()
    r = config("lier %s %d\n" % (SERVEUR, port))
    base = "https://127.0.0.1:%d" % port
    rappel = subprocess.Popen([RAPPEL, "--donnees", donnees, "--prefixe", base + "/test/"], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)
    ligne = rappel.stdout.readline().rstrip("\n")
    try:
        echecs.verifier(ligne.startswith("PRET "), "TLS : le serveur démarre : %r" % ligne)
        c = subprocess.run(["curl", "-s", "--max-time", "20", "--noproxy", "*", "--cacert", chemin("ac.pem"),
                            base + "/test/"], capture_output=True)
        echecs.egal(c.returncode, 0, "TLS : curl --cacert : %s" % c.stderr)
        echecs.verifier(b"chemin=/test/" in c.stdout, "TLS : réponse : %r" % c.stdout[:300])
    finally:
        rappel.send_signal(signal.SIGTERM)
        _, erreurs = rappel.communicate(timeout=60)
        echecs.verifier(not [x for x in RAPPORTS_SANITIZER if x in erreurs], "TLS : sanitizer : %s" % erreurs[-2000:])
finally:
    shutil.rmtree(racine, ignore_errors=True)

echecs.terminer()
