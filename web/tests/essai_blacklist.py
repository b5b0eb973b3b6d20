"""The blacklist of the spaces over HTTP, against ServeurEspacesEssai with
the product's blacklist: a client that sends nine function calls with a bad
order number (+100 each, four tries: threshold 800) is suspended, its next
call gets the blacklist error (G="7") and its pages the suspension text,
while another address is served; the diagnostic pages answer the server
itself only. Clients are told apart by the loopback address they bind
(127.0.0.2, 127.0.0.3: Linux routes all of 127/8 to the loopback).

Headless Chromium (tools/NavigateurEssai) draws "BlacklistEnCours.html":
the suspended address's row is red and counts nine refused private pages
and one suspension, and an X-Forwarded-For value a trusted proxy relayed,
made of markup, shows as text; the filter form keeps the matching rows.

    /usr/bin/python3 essai_blacklist.py <ServeurEspacesEssai>
"""
import http.client
import os
import sys
import urllib.parse

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ClientEspaces"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "http", "tests"))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "NavigateurEssai"))

import client_espaces as ce  # noqa: E402
import serveur_essai  # noqa: E402
from navigateur_essai import Navigateur, dossier_captures  # noqa: E402

SUSPENDU = "127.0.0.2"
AUTRE = "127.0.0.3"
PROXY = "127.0.0.4"
# What the trusted proxy says its client is: markup that must stay text.
ORIGINE_BALISES = '"</script><script>document.title="injecte"</script>'
ERREUR_BLACKLIST = 7


def demarrer(binaire, echecs):
    """The server with the blacklist, trusting PROXY."""
    return serveur_essai.ServeurCommande(binaire, "--blacklist", "--proxys", PROXY, echecs=echecs)


class ClientDepuis(ce.ClientEspaces):
    """A browser at a given loopback address, possibly behind a proxy."""

    def __init__(self, port, source, x_forwarded_for=None):
        super().__init__(port)
        self.source = source
        self.x_forwarded_for = x_forwarded_for

    def connexion(self):
        return http.client.HTTPConnection(self.hote, self.port, timeout=30, source_address=(self.source, 0))

    def entetes(self):
        return {"X-Forwarded-For": self.x_forwarded_for} if self.x_forwarded_for else {}

    def poster(self, chemin, champs):
        connexion = self.connexion()
        try:
            corps = urllib.parse.urlencode(champs).encode("ascii")
            entetes = dict(self.entetes(), **{"Content-Type": "application/x-www-form-urlencoded"})
            connexion.request("POST", chemin, corps, entetes)
            reponse = connexion.getresponse()
            return reponse.status, reponse.read().decode("utf-8", "surrogatepass")
        finally:
            connexion.close()

    def obtenir(self, chemin):
        connexion = self.connexion()
        try:
            connexion.request("GET", chemin, headers=dict(self.entetes(), **{
                "User-Agent": "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0"}))
            reponse = connexion.getresponse()
            return reponse.status, reponse.read().decode("utf-8", "replace")
        finally:
            connexion.close()

    def ordre_faux(self):
        """A first call whose order number lies outside the window a new
        session accepts (1 to 9)."""
        self.session = 0
        self.ordre = 0
        return self.appeler("FonctionParametres", "<FonctionParametres/>", numero=50)


def suspension(echecs, serveur):
    suspendu = ClientDepuis(serveur.port, SUSPENDU)
    for essai in range(1, 10):
        reponse = suspendu.ordre_faux()
        echecs.egal(reponse.statut, 200, "appel %d au mauvais numéro d'ordre" % essai)
        echecs.verifier(reponse.erreur not in (None, ERREUR_BLACKLIST),
                        "appel %d refusé pour son numéro d'ordre, pas encore suspendu : %r" % (essai, reponse.brut[:60]))
    echecs.egal(suspendu.ordre_faux().erreur, ERREUR_BLACKLIST, "l'appel suivant est refusé par la blacklist")
    statut, page = suspendu.obtenir("/eleve.html")
    echecs.egal(statut, 200, "page d'espace du suspendu")
    echecs.verifier("Votre adresse IP est provisoirement suspendue!" in page, "page d'espace suspendue : %r" % page[:200])
    autre = ClientDepuis(serveur.port, AUTRE)
    reponse = autre.appeler("FonctionParametres", "<FonctionParametres/>")
    echecs.verifier(reponse.session not in (None, 0) and reponse.erreur is None,
                    "une autre adresse est servie : %r" % reponse.brut[:60])
    for client in (suspendu, autre):
        for chemin in ("/BlacklistEnCours.html", "/ConnexionEnCours.html", "/Test.html?detail=1"):
            statut, page = client.obtenir(chemin)
            if chemin.startswith("/Test"):
                echecs.verifier("Base de donn" not in page, "%s sans détail depuis %s" % (chemin, client.source))
            else:
                echecs.egal(statut, 403, "%s depuis %s" % (chemin, client.source))


def relais_du_proxy(echecs, serveur):
    relaye = ClientDepuis(serveur.port, PROXY, ORIGINE_BALISES)
    reponse = relaye.appeler("FonctionParametres", "<FonctionParametres/>")
    echecs.verifier(reponse.session not in (None, 0), "le client du proxy est servi : %r" % reponse.brut[:60])


def page_du_serveur(echecs, serveur):
    local = ClientDepuis(serveur.port, "127.0.0.1")
    statut, page = local.obtenir("/BlacklistEnCours.html")
    echecs.egal(statut, 200, "page de la blacklist depuis le serveur")
    echecs.verifier('AjouterBlacklist ("1", "%s", ' % SUSPENDU in page, "ligne du suspendu : %r" % page[-600:])
    echecs.verifier('"9", "1");' in page, "neuf refus et une suspension")
    echecs.verifier(ORIGINE_BALISES not in page and "[%s]" % PROXY in page,
                    "la clé du client du proxy est dans la page, ses balises échappées")
    statut, page = local.obtenir("/ConnexionEnCours.html")
    echecs.egal(statut, 200, "page des connexions depuis le serveur")
    echecs.verifier("AjouterNombreConnectes (" in page, "résumé des connexions")
    return page


def navigateur(echecs, serveur):
    """The page as headless Chromium draws it."""
    with Navigateur(dossier_captures("blacklist")) as chromium:
        chromium.charger(serveur.url + "/BlacklistEnCours.html")
        lignes = chromium.executer("""
            var lignes = [];
            var trs = document.querySelectorAll('#Resultat table.Tableau tr');
            for (var i = 1; i < trs.length; i++) {
              var cellules = [];
              for (var j = 1; j < trs[i].cells.length; j++) cellules.push(trs[i].cells[j].textContent);
              lignes.push({fond: getComputedStyle(trs[i]).backgroundColor, cellules: cellules});
            }
            return lignes;""")
        suspendu = [ligne for ligne in lignes if ligne["cellules"] and ligne["cellules"][0] == SUSPENDU]
        echecs.egal(len(suspendu), 1, "une ligne pour %s" % SUSPENDU)
        if suspendu:
            echecs.egal(suspendu[0]["fond"], "rgb(255, 0, 0)", "ligne rouge")
            echecs.egal(suspendu[0]["cellules"][6], "9", "accès sur page privée refusés")
            echecs.egal(suspendu[0]["cellules"][7], "1", "suspensions de l'adresse")
        cle = "[%s] %s" % (PROXY, ORIGINE_BALISES)
        echecs.verifier(any(ligne["cellules"] and ligne["cellules"][0] == cle for ligne in lignes),
                        "la clé du client du proxy en texte : %r" % [l["cellules"][:1] for l in lignes])
        echecs.verifier(chromium.executer("return document.title") != "injecte", "aucun script du client n'a tourné")
        echecs.egal([e for e in chromium.erreurs_console() if e.get("source") != "network"], [],
                    "aucune erreur de script")
        chromium.capture("blacklist-en-cours")
        # Filtering on 127.0.* with "Masquer" keeps the suspended row, not
        # the proxy's client.
        echecs.egal(chromium.executer("return document.forms['Requete'] ? 1 : 0"), 1, "formulaire de filtre")
        chromium.executer("""
            var f = document.forms['Requete'];
            f.elements['IP0'].value = '127.0.*';
            f.elements['Masquer'].checked = true;
            f.elements['Valider'].click();""")
        restantes = chromium.executer(
            "return Array.prototype.map.call(document.querySelectorAll('#Resultat table.Tableau tr'), "
            "function (l) { return l.cells.length > 1 ? l.cells[1].textContent : ''; });")
        echecs.verifier(SUSPENDU in restantes and cle not in restantes, "filtre sur 127.0.* : %r" % restantes)
        marques = chromium.executer(
            "return document.querySelectorAll('#Resultat table.Tableau tr td span.Marque').length")
        echecs.verifier(marques >= 1, "les lignes retenues portent la marque du critère")
        chromium.capture("blacklist-filtree")


def main():
    echecs = serveur_essai.Echecs()
    serveur = demarrer(sys.argv[1], echecs)
    try:
        suspension(echecs, serveur)
        relais_du_proxy(echecs, serveur)
        page_du_serveur(echecs, serveur)
        navigateur(echecs, serveur)
    finally:
        serveur.arreter()
    echecs.terminer()


if __name__ == "__main__":
    main()
