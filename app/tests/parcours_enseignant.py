"""A teacher's visit to the running program, as the browser makes it: the
login (with the programmes of the levels), an input queued and followed until the main server took it, a
document of 10 MiB posted and the lesson-book input that names it, and the
disconnection;
a parent's browser posting a file gets nothing. Prints what the calling
script checks on the main server's side:
    session=<n> fichier=<name> md5=<digest> taille=<bytes>
and exits 1 at the first answer that is not the expected one.

    python3 parcours_enseignant.py <port> <login> <password> <parent login> <parent password>
"""
import hashlib
import os
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "ClientEspaces"))

import client_espaces as ce  # noqa: E402

PROFESSEURS, PARENTS = 1, 2
# The tab of the roll call and the lesson book's input tab.
ONGLET_PRESENCE, ONGLET_CAHIER_DE_TEXTES = 16, 28
TAILLE_MAX_FICHIER = 10 * 1024 * 1024
# The error answer of a session the entry no longer knows: its secured
# path is refused before the session sees the request.
ERREUR_CHEMIN_SECURISE = 11
# The programmes of the simulated main server's file for the levels of the
# generated base ("6ème", "5ème").
PROGRAMMES_ATTENDUS = sorted(["Mathématiques=Mathématiques, cycle 3|Français=Français, cycle 3",
                              "Physique-chimie=Physique-chimie, cycle 4"])


class Echec(Exception):
    pass


def signature(onglet):
    return '<_Signature_><Onglet G="%d"/></_Signature_>' % onglet


def corps(reponse, quoi):
    if reponse.erreur is not None or reponse.corps is None:
        raise Echec("%s : réponse %r" % (quoi, reponse.brut[:120]))
    return ET.fromstring(reponse.corps)


def saisir(client, fonction, contenu, onglet, id_saisie=None):
    """Queues an input and follows it with "TraitementEnCours" until the
    main server's answer comes back."""
    racine = corps(client.appeler(fonction, "<%s>%s%s</%s>" % (fonction, signature(onglet), contenu, fonction),
                                  id_saisie=id_saisie), fonction)
    traitement = racine.find("Traitement")
    if traitement is None:
        raise Echec("%s non mise en file : %r" % (fonction, ET.tostring(racine)[:200]))
    suivi = '<TraitementEnCours>%s<Traitement G="%s"/></TraitementEnCours>' % (signature(onglet), traitement.get("G"))
    fin = time.monotonic() + 60
    while time.monotonic() < fin:
        racine = corps(client.appeler("TraitementEnCours", suivi), "TraitementEnCours")
        if racine.find("MessageSucces") is not None:
            return
        if racine.find("Traitement") is None:
            raise Echec("%s : %r" % (fonction, ET.tostring(racine)[:200]))
        time.sleep(0.1)
    raise Echec("%s : pas de \"MessageSucces\"" % fonction)


def connecter(port, espace, source, login, mot_de_passe):
    client = ce.ClientEspaces(port, espace=espace, source=source)
    client.reponse_connexion = client.connecter(login, mot_de_passe)
    if client.reponse_connexion.find("Acces") is not None or len(client.cle) != 16:
        raise Echec("connexion de %s à l'espace %d refusée" % (login, espace))
    return client


def programmes_niveaux(racine):
    """The subjects and titles of each level of "ListeProgrammesNiveaux"
    ("subject=title|..." per level), sorted; None without the list."""
    liste = racine.find("ListeProgrammesNiveaux")
    if liste is None:
        return None
    return sorted("|".join("%s=%s" % (m.get("L"), m.findtext("T")) for m in n.findall("M"))
                  for n in liste.findall("N"))


def main():
    port, login, mot_de_passe, login_parent, mot_de_passe_parent = sys.argv[1:6]
    port = int(port)
    # The document: announced, posted and confirmed by one session of the
    # teacher, which then sends the input that names it: the file waits in
    # the input ring for an input of the session that posted it only.
    envoyeur = connecter(port, PROFESSEURS, "127.0.3.1", login, mot_de_passe)
    nom = "devoir-essai.bin"
    contenu = hashlib.shake_256(b"document d'essai").digest(TAILLE_MAX_FICHIER)
    annonce = corps(envoyeur.appeler(
        "AnnonceTransfertDeFichier", "<AnnonceTransfertDeFichier>%s%s</AnnonceTransfertDeFichier>" %
        (signature(ONGLET_CAHIER_DE_TEXTES), ce.valeur_texte("NomFichier", nom))), "AnnonceTransfertDeFichier")
    if annonce.find("MessageErreur") is not None or annonce.find("Erreur") is not None:
        raise Echec("pièce jointe refusée au professeur : %r" % ET.tostring(annonce)[:200])
    envoi = envoyeur.televerser(nom, contenu, "F1", "S1")
    if envoi.statut != 200 or envoi.session != envoyeur.session or envoi.erreur is not None:
        raise Echec("envoi du fichier : %d %r" % (envoi.statut, envoi.brut[:120]))
    corps(envoyeur.appeler("ConfirmationTransfertDeFichier", "<ConfirmationTransfertDeFichier>%s"
                           "</ConfirmationTransfertDeFichier>" % signature(ONGLET_CAHIER_DE_TEXTES)),
          "ConfirmationTransfertDeFichier")
    saisir(envoyeur, "SaisieCahierDeTextes",
           '<ListeFichiers><Fichier G="1" IDFichier="F1">%s</Fichier></ListeFichiers>' % ce.valeur_texte("Nom", nom),
           ONGLET_CAHIER_DE_TEXTES, id_saisie="S1")

    professeur = connecter(port, PROFESSEURS, "127.0.3.2", login, mot_de_passe)
    # The programmes of the levels, as the main server's progression folders'
    # service lists them from its programmes file for the levels of the base.
    programmes = programmes_niveaux(professeur.reponse_connexion)
    if programmes != PROGRAMMES_ATTENDUS:
        raise Echec("programmes des niveaux : %r" % (programmes,))
    saisir(professeur, "SaisiePresence", "", ONGLET_PRESENCE)

    # A parent's session takes no file: an empty body.
    parent = connecter(port, PARENTS, "127.0.3.3", login_parent, mot_de_passe_parent)
    envoi = parent.televerser(nom, b"x" * 16, "F2", "S2")
    if envoi.statut != 200 or envoi.brut != "":
        raise Echec("fichier d'un parent : %d %r" % (envoi.statut, envoi.brut[:120]))

    session = professeur.session
    corps(professeur.appeler("SaisieDeconnexion", "<SaisieDeconnexion>%s</SaisieDeconnexion>" % signature(0)),
          "SaisieDeconnexion")
    apres = professeur.appeler("SaisiePresence", "<SaisiePresence>%s</SaisiePresence>" % signature(ONGLET_PRESENCE))
    if apres.erreur != ERREUR_CHEMIN_SECURISE:
        raise Echec("après la déconnexion : %r" % apres.brut[:120])
    print("session=%d fichier=%s md5=%s taille=%d" % (session, nom, hashlib.md5(contenu).hexdigest().upper(),
                                                      len(contenu)))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Echec as e:
        print("ÉCHEC : %s" % e)
        sys.exit(1)
