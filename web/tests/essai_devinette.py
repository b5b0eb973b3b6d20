"""Offline password guessing over HTTP, against ServeurEspacesEssai --ecole:
the answer to "Identification" is the session's challenge enciphered under
the user's password, so that an attacker who knows a login can ask for
challenges and try passwords on them away from the server. The blacklist
counts the identifications of a client until it proves a password: after
four, that client's identifications are refused for the quarantine, whatever
login they name, while the login itself stays open to everyone else (naming
a login proves nothing against it). What counts against a login is a
password proven wrong: five of them, from any addresses, and that login's
identifications are refused for the quarantine, its right password
included. The journal "Blacklist" says whose, without secrets. Proven
passwords count nothing against a client, and the other users still log in.

Clients are told apart by the loopback address they bind (127.0.x.y).

    python3 essai_devinette.py <ServeurEspacesEssai>
"""
import glob
import os
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ClientEspaces"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))

import client_espaces as ce  # noqa: E402
import serveur_essai  # noqa: E402

PROFESSEURS, PARENTS, ELEVES = 1, 2, 3
# Among the candidates, dupont's password: one challenge is enough.
CANDIDATS = ["azerty", "motdepasse", "Secret12", "123456"]


def acces(racine):
    noeud = racine.find("Acces")
    return None if noeud is None else int(noeud.get("G"))


def identification_servie(port, login, source, espace=PROFESSEURS):
    client = ce.ClientEspaces(port, espace=espace, source=source)
    client.appeler("FonctionParametres", '<FonctionParametres><Espace G="%d"/></FonctionParametres>' % espace)
    client.identifier(login)
    return bool(client.challenge_chiffre)


def devinette(echecs, port):
    # A school's users first: each login proves its password, which counts
    # nothing against their shared address.
    for tour in range(3):
        for espace, login, mot_de_passe in [(PROFESSEURS, "dupont", "Secret12"), (PARENTS, "martin", "PARENT78"),
                                            (ELEVES, "zola", "eleve56")]:
            client = ce.ClientEspaces(port, espace=espace, source="127.0.3.1")
            echecs.egal(acces(client.connecter(login, mot_de_passe)), None, "%s, tour %d" % (login, tour))

    # The attack: twenty identifications of dupont from one address, no
    # password ever sent.
    servis, refuses, trouve = ce.attaque_devinette(port, PROFESSEURS, "dupont", 20, CANDIDATS, source="127.0.3.2")
    echecs.egal(servis, 4, "défis servis à l'attaquant")
    echecs.egal(refuses, 16, "identifications refusées à l'attaquant")
    # What one challenge gives away: the password, offline (the protocol's
    # own weakness; the limit bounds how many the attacker gets).
    echecs.egal(trouve, "Secret12", "mot de passe deviné sur un défi servi")
    # The attacker's address is what is held, for any login it names.
    echecs.verifier(not identification_servie(port, "durand", "127.0.3.2"), "l'adresse de l'attaquant reste refusée")
    # No password was proven wrong: dupont logs in from another address, and
    # so do the others.
    client = ce.ClientEspaces(port, espace=PROFESSEURS, source="127.0.3.3")
    echecs.egal(acces(client.connecter("DUPONT", "Secret12")), None, "dupont se connecte depuis une autre adresse")
    echecs.verifier(identification_servie(port, "durand", "127.0.3.3"), "durand servi")
    client = ce.ClientEspaces(port, espace=PARENTS, source="127.0.3.3")
    echecs.egal(acces(client.connecter("martin", "PARENT78")), None, "martin se connecte")

    # A harvest: one identification each of many logins from one address;
    # the fifth is refused, and that client's next ones too.
    logins = ["hugo", "seul", "durand", "martin", "zola", "dupont2"]
    servies = [identification_servie(port, login, "127.0.3.4") for login in logins]
    echecs.egal(servies, [True, True, True, True, False, False], "moisson de logins")
    client = ce.ClientEspaces(port, espace=ELEVES, source="127.0.3.5")
    echecs.egal(acces(client.connecter("zola", "eleve56")), None, "zola se connecte d'ailleurs")

    # Passwords proven wrong count against the login, from any address:
    # three from one, two from another, and martin is refused for the
    # quarantine from a third, with his right password; dupont is served
    # there.
    for source, nombre in (("127.0.3.6", 3), ("127.0.3.7", 2)):
        for essai in range(nombre):
            client = ce.ClientEspaces(port, espace=PARENTS, source=source)
            echecs.egal(acces(client.connecter("martin", "Faux0000")), 1, "mauvais mot de passe %s, %d" % (source, essai))
    client = ce.ClientEspaces(port, espace=PARENTS, source="127.0.3.8")
    echecs.egal(acces(client.connecter("martin", "PARENT78")), 1, "martin refusé pendant sa quarantaine")
    echecs.verifier(not identification_servie(port, "Martin", "127.0.3.9", PARENTS), "martin refusé partout")
    client = ce.ClientEspaces(port, espace=PROFESSEURS, source="127.0.3.8")
    echecs.egal(acces(client.connecter("dupont", "Secret12")), None, "dupont servi pendant la quarantaine de martin")
    # A refusal that comes after a proven password (durand has no web
    # access) is no wrong password: however many, durand is never held.
    for essai in range(6):
        client = ce.ClientEspaces(port, espace=PROFESSEURS, source="127.0.3.%d" % (10 + essai))
        echecs.egal(acces(client.connecter("durand", "Autre34")), 2, "durand sans accès web, %d" % essai)


def journal(echecs, dossier):
    contenu = ""
    for chemin in glob.glob(os.path.join(dossier, "Journaux", "ServeurHttp", "Blacklist", "*.log")):
        with open(chemin, encoding="utf-8", errors="replace") as f:
            contenu += f.read()
    echecs.verifier("Identifications de 127.0.3.2 refusées pendant 30 minutes : trop d'identifications sans mot de "
                    "passe prouvé (client 127.0.3.2)" in contenu, "quarantaine de l'attaquant journalisée : %r"
                    % contenu[-600:])
    echecs.verifier("« dupont »" not in contenu, "dupont n'est pas mis en quarantaine")
    echecs.verifier("Identifications de 127.0.3.4 refusées" in contenu, "quarantaine du client journalisée")
    echecs.verifier("Identifications de « martin » refusées pendant 30 minutes : trop de mots de passe faux "
                    "(client 127.0.3.7)" in contenu, "quarantaine de martin journalisée")
    for secret in ["Secret12", "PARENT78", "eleve56"]:
        echecs.verifier(secret not in contenu, "pas de mot de passe au journal")


def main():
    echecs = serveur_essai.Echecs()
    with tempfile.TemporaryDirectory() as journaux:
        with serveur_essai.Serveur(sys.argv[1], "--ecole", "--journaux", journaux, echecs=echecs) as serveur:
            devinette(echecs, serveur.port)
        journal(echecs, journaux)
    echecs.terminer()


if __name__ == "__main__":
    main()
