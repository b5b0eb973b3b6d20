"""The space pages over HTTP against ServeurEspacesEssai, as a browser and
curl see them: the entry page of a space (its exact Start call), the
message pages of an unpublished space, of exclusive use and of stopped
publication, the site's root with one space or several, the mobile pages,
the ENT entry, the incompatible-browser pages and "FD=1"; then headless
Chromium with JavaScript off reads the entry, message and incompatible
pages (screenshots in the test's captures folder).

    /usr/bin/python3 essai_pages_espaces.py <ServeurEspacesEssai>
"""
import http.client
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "NavigateurEssai"))

from navigateur_essai import Echecs, Navigateur, ServeurCommande, dossier_captures  # noqa: E402

FIREFOX = "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:120.0) Gecko/20100101 Firefox/120.0"
IE6 = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)"
CURL = "curl/7.88.1"
TOUS = [1, 2, 3, 4, 5, 13]


def lire(port, chemin, agent=FIREFOX):
    connexion = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    connexion.request("GET", chemin, headers={"User-Agent": agent})
    reponse = connexion.getresponse()
    corps = reponse.read().decode("utf-8")
    connexion.close()
    return reponse.status, corps


def start(espace, ent="false", jeton=0, double=""):
    return "onload=\"Start(%d, %s, false, 0, %d, '', '%s');\"" % (espace, ent, jeton, double)


def pages_par_http(echecs, serveur):
    port = serveur.port
    statut, page = lire(port, "/professeur.html")
    echecs.egal(statut, 200, "professeur.html")
    echecs.verifier(page.startswith('<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" '), "doctype")
    echecs.verifier("\r\n" in page and "\n" not in page.replace("\r\n", ""), "lignes en CR LF")
    echecs.verifier('<script type="text/javascript" src="E_1_C_' in page and '/traductions.js"></script>' in page,
                    "script des traductions")
    echecs.verifier(start(1) in page, "Start de l'espace : %s" % page[-1500:])
    echecs.verifier("Java script non activé.<br />Veuillez le réactiver." in page, "noscript")
    for requete, attendu, motif in [
            ("/professeur.html?doubleauth=Ab12", start(1, double="Ab12"), "doubleauth alphanumérique"),
            ("/professeur.html?doubleauth=%27);alert(1)//", start(1), "doubleauth refusé"),
            ("/professeur.html?jeton=7", start(1, jeton=7), "numéro de jeton, jamais son secret"),
            ("/PROFESSEUR.HTML", start(1), "casse du chemin"),
            ("/connexionent?espace=eleve&mobile=true", start(6, ent="true"), "connexionent mobile élève"),
            ("/connexionent?espace=professeur", start(1, ent="true"), "connexionent professeur")]:
        echecs.verifier(attendu in lire(port, requete)[1], motif)
    echecs.egal(lire(port, "/connexionent?espace=x")[0], 404, "connexionent d'un espace inconnu")

    serveur.commande("espace 4 0")
    corps = lire(port, "/entreprise.html")[1]
    echecs.verifier("Impossible d'afficher la page" in corps and
                    "L'Espace auquel vous voulez accéder n'est pas publié<" in corps, "espace non publié")
    serveur.commande("exclusif 1")
    corps = lire(port, "/professeur.html")[1]
    echecs.verifier("Le site est momentanément indisponible !" in corps and
                    "La base de l'établissement est en cours de maintenance.<br>Veuillez recharger la page "
                    "ultérieurement." in corps, "mode exclusif")
    serveur.commande("exclusif 0")
    serveur.commande("publication 0")
    echecs.verifier("La page que vous recherchez est actuellement indisponible ou inexistante<" in
                    lire(port, "/professeur.html")[1], "publication arrêtée")
    serveur.commande("publication 1")

    corps = lire(port, "/")[1]
    echecs.verifier('onload="ControlerDelimiteurFinUrl(0, false, false);"' in corps, "racine : page commune")
    for espace in TOUS:
        if espace != 3:
            serveur.commande("espace %d 0" % espace)
    echecs.egal(lire(port, "/")[1], "<html>\r\n<body onload=\"window.location = window.location + 'eleve.html';\">"
                "\r\n </body>\r\n</html>\r\n", "racine : un seul espace publié")
    for espace in TOUS:
        serveur.commande("espace %d 1" % espace)
    echecs.verifier("indisponible ou inexistante" in lire(port, "/mobile.html")[1], "mobile.html")
    echecs.verifier('<iframe src="mobile.parent.html"' in lire(port, "/testmobileparent.html")[1],
                    "démonstration mobile des parents")

    corps = lire(port, "/NavigateurNonCompatible.html", IE6)[1]
    echecs.verifier("Votre navigateur est incompatible avec ce site,<br>" in corps.replace("\r\n", ""),
                    "liste des navigateurs")
    for nom in ["Internet Explorer</a> version 7 et suivantes", "Firefox</a> version 3 et suivantes",
                "Chrome</a> version 1 et suivantes", "Safari version 3,2 et suivantes"]:
        echecs.verifier(nom in corps, "navigateur de Windows : %s" % nom)
    for agent, motif in [(IE6, "Internet Explorer 6"), (CURL, "agent de curl")]:
        corps = lire(port, "/professeur.html", agent)[1]
        echecs.verifier("Votre navigateur est incompatible avec ce site." in corps and
                        "liste ci-dessous" not in corps, "phrase seule : %s" % motif)
        echecs.verifier('<a href="professeur.html?FD=1">' in corps, "lien pour entrer : %s" % motif)
        echecs.verifier(start(1) in lire(port, "/professeur.html?FD=1", agent)[1], "FD=1 : %s" % motif)


def pages_sans_javascript(echecs, serveur, captures):
    with Navigateur(captures, javascript=False) as navigateur:
        echecs.verifier("HeadlessChrome" in navigateur.agent(), "agent de Chromium sans tête")
        navigateur.charger(serveur.url + "/professeur.html")
        texte = navigateur.texte()
        echecs.verifier("Java script non activé." in texte and "Veuillez le réactiver." in texte,
                        "page d'entrée sans JavaScript : %r" % texte)
        navigateur.capture("professeur-sans-javascript")
        serveur.commande("espace 4 0")
        navigateur.charger(serveur.url + "/entreprise.html")
        texte = navigateur.texte()
        echecs.verifier("Impossible d'afficher la page" in texte and "n'est pas publié" in texte,
                        "page de message : %r" % texte)
        navigateur.capture("entreprise-non-publie")
        serveur.commande("espace 4 1")
    with Navigateur(captures, javascript=False, agent=IE6) as navigateur:
        navigateur.charger(serveur.url + "/NavigateurNonCompatible.html")
        texte = navigateur.texte()
        echecs.verifier("Votre navigateur est incompatible avec ce site," in texte and "Internet Explorer" in texte,
                        "page des navigateurs : %r" % texte)
        navigateur.capture("navigateurs-compatibles")
        navigateur.charger(serveur.url + "/professeur.html")
        echecs.verifier("Votre navigateur est incompatible avec ce site." in navigateur.texte(),
                        "page incompatible d'un espace")
        navigateur.capture("professeur-incompatible")


def main():
    echecs = Echecs()
    captures = dossier_captures("pages_espaces")
    with ServeurCommande(sys.argv[1], echecs=echecs) as serveur:
        pages_par_http(echecs, serveur)
        pages_sans_javascript(echecs, serveur, captures)
    echecs.terminer()


if __name__ == "__main__":
    main()
