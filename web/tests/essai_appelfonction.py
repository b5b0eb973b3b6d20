"""The function-call entry over HTTP, driven by the Python client of the
spaces (tools/ClientEspaces) against ServeurEspacesEssai: session numbers,
order-number windows, the framing and the ciphers of the answers, the
secured POST paths and the refusals of the entry.

    python3 essai_appelfonction.py <ServeurEspacesEssai>
"""
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ClientEspaces"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))

import client_espaces as ce  # noqa: E402
import serveur_essai  # noqa: E402


def jeton_valide(client):
    """The secured path of the client's session with the next good number:
    what passes the entry's check, the form's number left to the session."""
    return ce.ClientEspaces.chemin_securise(client.session, ce.chiffrer_numero_ordre(client.ordre + 1, client.cle))


def session_et_erreurs(echecs, port):
    premier = ce.ClientEspaces(port)
    ordre_envoye = ce.chiffrer_numero_ordre(1, "")
    echecs.egal(len(ordre_envoye), 74, "longueur d'un numéro d'ordre chiffré")
    reponse = premier.appeler("FonctionParametres", "<FonctionParametres/>", ordre_code=ordre_envoye,
                              chemin=ce.ClientEspaces.chemin_securise(0, ordre_envoye))
    echecs.egal(reponse.statut, 200, "statut de la première requête")
    echecs.verifier(reponse.brut.startswith("2__"), "le premier navigateur a la session 2 : %r" % reponse.brut[:80])
    echecs.egal(len(reponse.ordre_chiffre), 74, "numéro d'ordre de la réponse")
    echecs.egal(reponse.brut[77:79], "&&", "séparateur de la réponse")
    echecs.verifier(reponse.brut.endswith("__"), "corps de forme légère terminé par __")
    echecs.egal(reponse.ordre, 2, "numéro d'ordre suivant")
    echecs.egal(reponse.corps, "<FonctionParametresReponse><FonctionParametres/></FonctionParametresReponse>",
                "corps déchiffré")
    echecs.egal(ce.ClientEspaces(port).appeler("FonctionParametres", "<p/>").session, 3, "navigateur suivant")

    # The same order number again: refused before authentication.
    rejeu = premier.appeler("Navigation", "<p/>", numero=1, chemin=jeton_valide(premier))
    echecs.verifier(rejeu.brut.startswith("0__0&&"), "réponse d'erreur : %r" % rejeu.brut[:40])
    echecs.egal(rejeu.erreur, 16, "rejeu avant authentification")
    echecs.egal(premier.appeler("Navigation", "", numero=1, chemin=jeton_valide(premier), parametre_code="").erreur,
                18, "mauvais numéro et paramètre vide")
    echecs.egal(ce.ClientEspaces(port).appeler("FonctionParametres", "", numero=10, parametre_code="").erreur, 13,
                "mauvais numéro et paramètre vide sur une première requête")
    # The form names the session the token names, or nothing is served.
    echecs.egal(premier.appeler("Navigation", "<p/>", session=10000, session_chemin=0).erreur, 11,
                "champ session 10000, jeton de la session 0")
    echecs.egal(premier.appeler("Navigation", "<p/>", session=70000, session_chemin=0).erreur, 11,
                "champ session au-delà de la table, jeton de la session 0")
    echecs.egal(premier.appeler("Navigation", "<p/>", session_chemin=10000).erreur, 11, "jeton de la session 10000")
    bon = ce.chiffrer_numero_ordre(premier.ordre + 1, "")
    for chemin, motif in [("/appelfonctionz00000n%sxy" % bon, "y à 82 caractères"),
                          ("/appelfonctionz00000n%sy" % bon[1:], "y à 80 caractères"),
                          ("/appelfonction", "sans jeton")]:
        echecs.egal(premier.appeler("Navigation", "<p/>", chemin=chemin).erreur, 11, motif)
    for chemin in ["/autre", "/appelGadgetz00000n%sy" % bon, "/erreur"]:
        echecs.egal(premier.appeler("Navigation", "<p/>", chemin=chemin).statut, 404, "POST de %s" % chemin)
    # After all these refusals the window has not moved.
    echecs.egal(premier.appeler("Navigation", "<n/>").erreur, None, "numéro suivant après les refus")


def authentifie(echecs, port):
    client = ce.ClientEspaces(port)
    client.appeler("FonctionParametres", "<p/>")
    client.appeler("Identification", "<i/>")
    reponse = client.appeler("Authentification", "<a/>")
    cle = reponse.corps[len("<AuthentificationReponse><Cle>"):-len("</Cle></AuthentificationReponse>")]
    echecs.egal(len(cle), 16, "clé de session")
    echecs.verifier(all(c in ce.ALPHABET for c in cle), "clé de 62 caractères")
    client.cle = cle
    client.cryptage = "HEXA"
    for ecart in range(1, 15):
        reponse = client.appeler("Page", "<e%d/>" % ecart, numero=client.ordre + ecart)
        echecs.egal(reponse.corps, "<PageReponse><e%d/></PageReponse>" % ecart, "L + %d" % ecart)
    dernier = client.ordre - 1
    # The path's token checks the number first; a token that passes leaves
    # the form's number to the session.
    echecs.egal(client.appeler("Page", "<p/>", numero=dernier).erreur, 11, "rejeu, jeton de la session")
    echecs.egal(client.appeler("Page", "<p/>", numero=dernier, chemin=jeton_valide(client)).erreur, 15,
                "rejeu après authentification")
    echecs.egal(client.appeler("Page", "<p/>", numero=client.ordre + 15, chemin=jeton_valide(client)).erreur, 15,
                "L + 15")
    faux = ce.forme_legere("<p/>", cle) + "__"
    faux = ("0" if faux[0] != "0" else "1") + faux[1:]
    echecs.egal(client.appeler("Page", "<p/>", parametre_code=faux).erreur, 14, "empreinte fausse")
    client.ordre += 1
    client.cryptage = "AES"
    echecs.egal(client.appeler("Page", "<é€😀/>").corps, "<PageReponse><é€😀/></PageReponse>", "mode AES")
    # A parameter in clear is refused, and no answer goes out in clear.
    client.cryptage = "Aucun"
    echecs.egal(client.appeler("Page", "<c/>").erreur, 14, "mode Aucun")


def refus_de_l_entree(echecs, serveur):
    client = ce.ClientEspaces(serveur.port)
    for commande, retour, code, motif in [("exclusif 1", "exclusif 0", 2, "mode exclusif"),
                                          ("publication 0", "publication 1", 1, "publication arrêtée"),
                                          ("espace 1 0", "espace 1 1", 23, "espace non publié")]:
        serveur.commande(commande)
        echecs.egal(client.appeler("FonctionParametres", "<p/>").erreur, code, motif)
        serveur.commande(retour)
    echecs.egal(client.appeler("FonctionParametres", "<p/>").erreur, None, "après les refus")
    # Only the low byte of "espace" counts: 257 is the teachers' space.
    serveur.commande("espace 1 0")
    client.espace = 257
    echecs.egal(client.appeler("FonctionParametres", "<p/>", session=0).erreur, 23, "octet bas de l'espace")
    serveur.commande("espace 1 1")


def main():
    echecs = serveur_essai.Echecs()
    serveur = serveur_essai.ServeurCommande(sys.argv[1], echecs=echecs)
    try:
        session_et_erreurs(echecs, serveur.port)
        authentifie(echecs, serveur.port)
        refus_de_l_entree(echecs, serveur)
    finally:
        serveur.arreter()
    echecs.terminer()


if __name__ == "__main__":
    main()
