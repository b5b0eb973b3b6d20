"""The CAS connector of a regional digital workspace over HTTP: the peer of
tools/ConnecteurCAS talks to ServeurEspacesEssai --cas (the school of
web/tests/CasEssai.h, the connector 127.0.0.2 authorised) on "appelInitCAS"
and "appelProxyCAS": initialisation codes, federation, tokens, the refusals
of an address that is not authorised and of CAS off, the cipher off.

    python3 essai_connecteur_cas.py <ServeurEspacesEssai>
"""
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ConnecteurCAS"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))

import connecteur_cas  # noqa: E402
import serveur_essai  # noqa: E402

MOT_DE_PASSE = "MotDePasse12"
TEXTE_CONTROLE = "Kx7Pq2m"
PROFESSEURS, PARENTS, ELEVES = 1, 2, 3


def connecteur(port, source="127.0.0.2", mot_de_passe=MOT_DE_PASSE, **options):
    return connecteur_cas.Connecteur(port, source=source, mot_de_passe=mot_de_passe, texte_controle=TEXTE_CONTROLE,
                                     **options)


def appels(serveur):
    serveur.processus.stdin.write("appels\n")
    serveur.processus.stdin.flush()
    ligne = serveur.processus.stdout.readline().rstrip("\n")
    if not ligne.startswith("OK"):
        raise RuntimeError("commande refusée : appels (%r)" % ligne)
    reste = ligne[3:]
    return reste.split("|") if reste else []


def espaces(racine):
    """{space code: (code, [(user ident, own login)])} and the final code."""
    resultat = {}
    for espace in racine.findall("Espace"):
        utilisateurs = [(int(u.get("N")), u.findtext("Identifiant")) for u in espace.findall("User")]
        resultat[int(espace.get("G"))] = (connecteur_cas.code_erreur(espace), utilisateurs)
    return resultat, connecteur_cas.code_erreur(racine)


def initialisations(echecs, port):
    for motif, options, texte, attendu in [
            ("à jour", {}, None, 0),
            ("version antérieure à 12", {"version": (11, 9, 0, 0)}, None, 10),
            ("mauvais texte de contrôle", {}, "Faux123", 12),
            ("autre mot de passe", {"mot_de_passe": "autre"}, None, 12),
            ("autre application", {"nom_application": "AUTRE"}, None, 14)]:
        code, racine = connecteur(port, **options).initialiser(texte)
        echecs.egal(code, attendu, "initialisation : " + motif)
        if racine is not None:
            echecs.egal(racine.tag, "CAS_InitialisationReponse", "racine de l'initialisation (%s)" % motif)
            echecs.egal(racine.findtext("encryption"), "true", "chiffrement annoncé (%s)" % motif)
    # An address that is not authorised: 1, whatever it sends.
    code, _ = connecteur(port, source="127.0.0.3").initialiser()
    echecs.egal(code, 1, "initialisation depuis 127.0.0.3")
    statut, texte = connecteur(port, source="127.0.0.3").proxy(
        connecteur(port).chiffrer(connecteur(port).message_federation(nom="DUPONT", prenom="Jean", espaces=[1])))
    echecs.egal(texte, '<Racine><CodeErreur G="1"/></Racine>', "fédération depuis 127.0.0.3")


def federations(echecs, serveur):
    port = serveur.port
    c = connecteur(port)
    version, racine = c.federer(nom="DURAND", prenom="Jean", espaces=[PARENTS], code_postal="75001")
    echecs.egal(version, "21.0.0.15", "la réponse commence par la version et #")
    trouves, final = espaces(racine)
    echecs.egal((trouves[PARENTS][0], len(trouves[PARENTS][1]), final), (0, 1, 0), "homonymes, un au code postal")
    echecs.egal(trouves[PARENTS][1][0][1], "JDURAND", "identifiant propre du responsable")
    trouves, final = espaces(c.federer(nom="DURAND", prenom="Jean", espaces=[PARENTS], code_postal="69001")[1])
    echecs.egal((trouves[PARENTS][0], len(trouves[PARENTS][1]), final), (3, 2, 3), "homonymes, deux au code postal")
    trouves, final = espaces(c.federer(prenom="Jean", espaces=[PROFESSEURS])[1])
    echecs.egal((trouves[PROFESSEURS][0], final), (4, 4), "sans nom")
    trouves, final = espaces(c.federer(nom="ZOLA", prenom="Émile", espaces=[ELEVES])[1])
    echecs.egal((trouves[ELEVES][0], final), (9, 9), "élève sans date de naissance")
    trouves, final = espaces(c.federer(nom="DUPONT", prenom="Jean", espaces=[ELEVES, PROFESSEURS])[1])
    echecs.egal((trouves[ELEVES][0], trouves[PROFESSEURS][0], final), (9, 0, 0),
                "sans date de naissance, le second espace cherché")
    trouves, final = espaces(c.federer(nom="ZOLA", prenom="Émile", date_naissance="12/03/2008", login="ez-cas",
                                       espaces=[ELEVES])[1])
    echecs.egal((trouves[ELEVES][0], final), (0, 0), "élève de cette date de naissance")
    liste = appels(serveur)
    echecs.verifier(len(liste) == 1 and liste[0].startswith("Eleve.ModifierLoginCAS ") and
                    liste[0].endswith(" EZ-CAS"), "identifiant CAS enregistré : %r" % liste)

    # A token for the teacher found.
    trouves, _ = espaces(c.federer(nom="DUPONT", prenom="Jean", espaces=[PROFESSEURS])[1])
    ident = trouves[PROFESSEURS][1][0][0]
    jeton, numero = c.demander_jeton(PROFESSEURS, ident, {"ID_PROJET": 3, "ID_PERSO": "p"})
    echecs.verifier(numero > 0 and jeton == "ConnexionENT&&%d__%s" % (numero, jeton.split("__", 1)[-1]) and
                    len(jeton.split("__", 1)[-1]) == 16, "jeton : %r %r" % (jeton, numero))
    jeton, numero = c.demander_jeton(9, ident)
    echecs.egal((jeton, numero), ("Erreur Identification ", 0), "jeton d'un espace sans utilisateurs")

    # Garbage, or another password: 12.
    statut, texte = c.proxy("n'importe quoi")
    echecs.egal(texte, '<Racine><CodeErreur G="12"/></Racine>', "message indéchiffrable")

    # The cipher off: both ways in clear, and announced by the initialisation.
    serveur.commande("enclair 1")
    clair = connecteur(port, chiffrement=False)
    version, racine = clair.federer(nom="DURAND", prenom="Jean", espaces=[PARENTS], code_postal="75001")
    echecs.egal(espaces(racine)[1], 0, "fédération en clair")
    code, racine = clair.initialiser()
    echecs.egal((code, racine.findtext("encryption")), (0, "false"), "initialisation, chiffrement coupé")
    jeton, numero = clair.demander_jeton(PROFESSEURS, ident)
    echecs.verifier(numero > 0, "jeton en clair")
    serveur.commande("enclair 0")

    # CAS off: 7.
    serveur.commande("cas 0")
    code, _ = connecteur(port).initialiser()
    echecs.egal(code, 7, "CAS désactivé")
    statut, texte = c.proxy(c.chiffrer(c.message_jeton(PROFESSEURS, ident)))
    echecs.egal(texte, '<Racine><CodeErreur G="7"/></Racine>', "jeton, CAS désactivé")
    serveur.commande("cas 1")


def main():
    echecs = serveur_essai.Echecs()
    with serveur_essai.ServeurCommande(sys.argv[1], "--cas", TEXTE_CONTROLE, "--blacklist", echecs=echecs) as serveur:
        initialisations(echecs, serveur.port)
        federations(echecs, serveur)
    echecs.terminer()


if __name__ == "__main__":
    main()
