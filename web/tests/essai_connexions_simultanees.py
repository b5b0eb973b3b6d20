"""Logins at once over HTTP, against ServeurEspacesEssai --ecole: 64
browsers, each from a loopback address of its own (127.0.6.1 to
127.0.6.64), log in to two accounts (32 to dupont's, 32 to zola's) with the
right password, every step taken by all of them before any takes the next:
64 "FonctionParametres", then 64 "Identification", then 64
"Authentification". A right password is never refused while its login is in
no quarantine, however many of its identifications wait at once: the 64 are
served, in each of the rounds.

    python3 essai_connexions_simultanees.py <ServeurEspacesEssai>
"""
import os
import sys
import threading

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ClientEspaces"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))

import client_espaces as ce  # noqa: E402
import serveur_essai  # noqa: E402

PROFESSEURS, ELEVES = 1, 3
COMPTES = [(PROFESSEURS, "dupont", "Secret12"), (ELEVES, "zola", "Eleve56")]
NAVIGATEURS = 64
TOURS = 5
# One generous deadline for a step of all the browsers.
DELAI = 120


def tour(port, numero):
    """One round: the 64 logins, step by step; answers what each got (None
    for a login served, else the "Acces" G or the error met)."""
    clients = []
    for i in range(NAVIGATEURS):
        espace, login, mot_de_passe = COMPTES[i % len(COMPTES)]
        clients.append((ce.ClientEspaces(port, espace=espace, source="127.0.6.%d" % (i + 1)), login, mot_de_passe))
    resultats = [None] * NAVIGATEURS
    barriere = threading.Barrier(NAVIGATEURS, timeout=DELAI)

    def navigateur(i):
        client, login, mot_de_passe = clients[i]
        try:
            client.appeler("FonctionParametres",
                           '<FonctionParametres><Espace G="%d"/></FonctionParametres>' % client.espace)
            barriere.wait()
            client.identifier(login)
            barriere.wait()
            racine = client.authentifier(mot_de_passe)
            acces = racine.find("Acces")
            if acces is not None:
                resultats[i] = "Acces G=%s" % acces.get("G")
            elif len(client.cle) != 16:
                resultats[i] = "pas de clé de session"
        except Exception as e:  # noqa: BLE001 - each browser's failure is reported with the others
            resultats[i] = "%s: %s" % (type(e).__name__, e)
            barriere.abort()

    fils = [threading.Thread(target=navigateur, args=(i,)) for i in range(NAVIGATEURS)]
    for f in fils:
        f.start()
    for f in fils:
        f.join(3 * DELAI)
    return [(clients[i][1], "127.0.6.%d" % (i + 1), r) for i, r in enumerate(resultats) if r is not None]


def main():
    echecs = serveur_essai.Echecs()
    with serveur_essai.Serveur(sys.argv[1], "--ecole", echecs=echecs) as serveur:
        for numero in range(1, TOURS + 1):
            refus = tour(serveur.port, numero)
            echecs.egal(len(refus), 0, "tour %d : connexions refusées sur %d (les premières : %r)"
                        % (numero, NAVIGATEURS, refus[:4]))
    echecs.terminer()


if __name__ == "__main__":
    main()
