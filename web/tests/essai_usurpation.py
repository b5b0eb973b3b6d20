"""A hostile client holding a login of its own, against ServeurEspacesEssai
--ecole over HTTP (the attacks of tools/ClientEspaces/client_espaces.py):

- authentication with someone else's login: the parent "seul" identifies,
  deciphers his challenge, identifies again as "martin" and sends that
  challenge in clear; or answers a challenge of an earlier identification;
- a session taken through a secured path that names session 0 (or no token
  at all), the order number in clear and the cipher mode "Aucun";

each refused, while the well-behaved logins and requests of the victims go
on being served.

    python3 essai_usurpation.py <ServeurEspacesEssai>
"""
import os
import sys
import xml.etree.ElementTree as ET

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ClientEspaces"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))

import client_espaces as ce  # noqa: E402
from essai_connexion import acces, essayer_sur_l_ecole, presence  # noqa: E402

PROFESSEURS, PARENTS = 1, 2
# The error answer of a secured path that does not hold.
CHEMIN_REFUSE = 11


def adresse(n):
    """Each client from an address of its own: the refusals of the attacker
    must not blacklist the victims."""
    return "127.0.4.%d" % n


def challenge_d_un_autre(echecs, port):
    passe, racine = ce.attaque_challenge_en_clair(port, PARENTS, "seul", "Seul90", "martin", source=adresse(1))
    if racine is None:
        echecs.verifier(False, "l'authentification du challenge en clair n'a pas de réponse encadrée")
        return
    echecs.verifier(not passe, "le challenge en clair authentifie comme martin : %r"
                    % ET.tostring(racine, encoding="unicode")[:300])
    echecs.egal(acces(racine), 1, "challenge en clair")
    echecs.verifier(racine.find("Cle") is None and racine.find("Ressource") is None,
                    "ni clé ni ressource pour le challenge en clair")

    # The challenge of an earlier identification, even deciphered and sent
    # back as a browser does under the right password, proves nothing once
    # the session identified again.
    client = ce.ClientEspaces(port, espace=PARENTS, source=adresse(2))
    client.appeler("FonctionParametres", '<FonctionParametres><Espace G="2"/></FonctionParametres>')
    client.identifier("martin")
    premier = ce.dechiffrer_challenge(client.challenge_chiffre, "Parent78")
    client.identifier("martin")
    second = ce.dechiffrer_challenge(client.challenge_chiffre, "Parent78")
    echecs.verifier(premier != second, "chaque identification tire un nouveau challenge")
    ancien = client.appeler("Authentification", "<Authentification>%s</Authentification>"
                            % ce.valeur_texte("Challenge", ce.forme_aes(premier, "parent78")))
    echecs.egal(acces(ET.fromstring(ancien.corps)), 1, "le challenge oublié")
    # The current one still opens the session.
    echecs.egal(acces(client.authentifier("Parent78")), None, "le challenge courant")
    echecs.egal(len(client.cle), 16, "clé de session de martin")

    # The victim logs in as a browser does.
    martin = ce.ClientEspaces(port, espace=PARENTS, source=adresse(3))
    echecs.egal(acces(martin.connecter("martin", "Parent78")), None, "martin se connecte")


def session_d_un_autre(echecs, port):
    victime = ce.ClientEspaces(port, espace=PROFESSEURS, source=adresse(4))
    echecs.egal(acces(victime.connecter("dupont", "Secret12")), None, "la victime se connecte")
    echecs.egal(presence(victime).erreur, None, "requête de la victime")
    suivant = victime.ordre + 1
    # The victim's timetable: its answer holds the identity of his calendar
    # link.
    requete = '<PageEmploiDuTemps><_Signature_><Onglet G="16"/></_Signature_></PageEmploiDuTemps>'
    for numero, (chemin, motif) in enumerate([
            (lambda n: ce.ClientEspaces.chemin_securise(0, ce.chiffrer_numero_ordre(1, "")), "jeton de la session 0"),
            # A token of the victim's session whose order number, in clear,
            # is not 74 characters long: a session field of 6 digits.
            (lambda n: "/appelfonctionz%06dn%073dy" % (victime.session, n), "numéro d'ordre en clair dans le jeton"),
            (lambda n: "/APPELFONCTION", "entrée sans jeton, en capitales"),
            (lambda n: "/appel%66onction", "entrée sans jeton, encodée")]):
        passe, erreur, corps = ce.attaque_session_zero(port, victime.session, "PageEmploiDuTemps", requete,
                                                       ordre_depuis=suivant, espace=PROFESSEURS,
                                                       source=adresse(10 + numero), chemin=chemin(suivant))
        echecs.verifier(not passe, "%s : la session de la victime a répondu en clair : %r"
                        % (motif, (corps or "")[:200]))
        echecs.egal(erreur, CHEMIN_REFUSE, motif)
        if passe:
            # The number taken, and the one the server answered with.
            suivant += 2
    # "Aucun" with frames under the session key (the victim's own browser):
    # refused all the same, and the answer never goes out in clear.
    aucun = victime.appeler("PageEmploiDuTemps", requete, cryptage="Aucun")
    echecs.egal(aucun.erreur, 14, "mode Aucun d'une session authentifiée")
    # Its order number was good, and taken.
    victime.ordre += 1
    echecs.egal(presence(victime).erreur, None, "la victime reste servie")


def main():
    essayer_sur_l_ecole(challenge_d_un_autre, session_d_un_autre)


if __name__ == "__main__":
    main()
