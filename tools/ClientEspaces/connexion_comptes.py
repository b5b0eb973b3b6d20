"""Logs in to a running space server with every account of a login fixture
(tools/GenerateurBaseScolaire/comptes-essai.tsv), each in every space it
names, and checks each refusal it must get; prints one line per login (a
space the server does not publish is said so and left out) and exits 1 at
the first one that does not go as the fixture says.

    python3 connexion_comptes.py <port> <comptes-essai.tsv>

Each account logs in from an address of its own (127.0.2.n), so that the
refusals of one never blacklist another.
"""
import csv
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import client_espaces as ce  # noqa: E402


# The error of a space the server does not publish.
ESPACE_NON_PUBLIE = 23


def main():
    port, fichier = int(sys.argv[1]), sys.argv[2]
    with open(fichier, encoding="utf-8") as f:
        comptes = list(csv.DictReader(f, delimiter="\t"))
    essais = 0
    for numero, compte in enumerate(comptes, start=1):
        attendus = {}
        for espace in compte["espaces"].split():
            attendus[(int(espace), None)] = None
        for refus in compte["refus"].split():
            espace, g = refus.split(":")
            connexion = None
            if "+allegee" in espace:
                espace, connexion = espace.split("+")[0], 1
            attendus[(int(espace), connexion)] = int(g)
        for (espace, connexion), attendu in sorted(attendus.items(), key=str):
            client = ce.ClientEspaces(port, espace=espace, source="127.0.2.%d" % numero)
            if client.appeler("FonctionParametres", "<FonctionParametres/>").erreur == ESPACE_NON_PUBLIE:
                print("%s espace %d : espace non publié" % (compte["cas"], espace))
                continue
            client = ce.ClientEspaces(port, espace=espace, source="127.0.2.%d" % numero)
            # The password typed in capitals: the key is always lower-cased.
            racine = client.connecter(compte["login"].lower(), compte["mot_de_passe"].upper(), connexion)
            acces = racine.find("Acces")
            obtenu = None if acces is None else int(acces.get("G"))
            essais += 1
            print("%s espace %d%s : %s" % (compte["cas"], espace, " allégée" if connexion else "",
                                          "connecté" if obtenu is None else "Acces G=%d" % obtenu))
            if obtenu != attendu or (attendu is None and len(client.cle) != 16):
                print("ÉCHEC : attendu %s ; défi %r" % ("la connexion" if attendu is None else "Acces G=%d" % attendu,
                                                       client.challenge_chiffre[:80]))
                print("paramètres : %r" % client.parametres[:300])
                return 1
    print("%d connexions conformes" % essais)
    return 0


if __name__ == "__main__":
    sys.exit(main())
