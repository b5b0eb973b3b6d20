#!/usr/bin/python3
"""The ENT partners' first-page web service of the running program, as a
partner and a browser see it.

    service_web_ent.py <web-service port> <space port> <partner script> <login> <password> <pupil's INE>

- "/wsdl" and "/WSDL" answer the service description with the address the
  client used and the copyright year, which python3-zeep reads: the service
  IJvSvcWPageservice, its three operations;
- the partner double (tools/PartenaireENT, SOAP::Lite over LWP's Digest)
  asks GetPremierePageEleve for the pupil named by his national number: the
  six-line frameset to the spaces' public address "host/dir" on port 81,
  whose hidden frame carries the token; the Python client of the spaces logs
  the pupil in with it, once;
- the identifier enciphered under another password gives the pupil's
  identification error page, the parents (unpublished for the ENT) the page
  "Erreur pas de publication", a broken random part "Erreur dans les aleas",
  a wrong Digest password 403.
Prints what it checks; exit status 1 when anything fails."""
import os
import re
import subprocess
import sys
import tempfile
import urllib.request

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tools", "ClientEspaces"))

from client_espaces import connexions_par_jeton  # noqa: E402

ESPACE_ELEVE = 3
ERREUR_ELEVE = "<HTML><BODY>Erreur Identifiant Eleve. <BR>Connexion impossible.</BODY></HTML>"
PAS_DE_PUBLICATION = "<HTML><BODY>Erreur pas de publication. <BR>Connexion impossible.</BODY></HTML>"
ERREUR_ALEAS = "<HTML><BODY>Erreur dans les aleas. <BR>Connexion impossible.</BODY></HTML>"


class Echecs:
    def __init__(self):
        self.liste = []

    def verifier(self, condition, quoi):
        print("%s %s" % ("OK" if condition else "ECHEC", quoi), flush=True)
        if not condition:
            self.liste.append(quoi)
        return condition


def essai_wsdl(port_ws, echecs):
    for chemin in ("/wsdl", "/WSDL"):
        with urllib.request.urlopen("http://127.0.0.1:%s%s" % (port_ws, chemin), timeout=30) as reponse:
            texte = reponse.read().decode("utf-8")
            type_contenu = reponse.headers.get("Content-Type", "")
        echecs.verifier(type_contenu.startswith("text/xml"), "%s en text/xml (%s)" % (chemin, type_contenu))
        echecs.verifier('location="http://127.0.0.1:%s/IJvSvcWPage"' % port_ws in texte,
                        "%s : adresse du port avec l'hôte de la requête" % chemin)
        echecs.verifier("{RequestHost}" not in texte and "{DateCopyright}" not in texte and "2005" in texte,
                        "%s : marques remplacées" % chemin)
    import zeep
    with tempfile.NamedTemporaryFile("w", suffix=".wsdl", encoding="utf-8", delete=False) as fichier:
        fichier.write(texte)
    try:
        client = zeep.Client(fichier.name)
    finally:
        os.unlink(fichier.name)
    operations = []
    for service in client.wsdl.services.values():
        echecs.verifier(service.name == "IJvSvcWPageservice", "service %s" % service.name)
        for port in service.ports.values():
            operations += sorted(port.binding._operations.keys())
            action = port.binding._operations["GetPremierePageEleve"].soapaction
            echecs.verifier(action == "urn:JvSvcWDonnees-PortPage#GetPremierePageEleve", "SOAPAction %s" % action)
    echecs.verifier(operations == ["GetPremierePageEleve", "GetPremierePageParent", "GetPremierePageProfesseur"],
                    "trois opérations lues par zeep : %r" % operations)


def partenaire(script, port_ws, login, mot_de_passe, operation, identifiant, *options):
    commande = ["perl", script, "--url", "http://127.0.0.1:%s/IJvSvcWPage" % port_ws, "--login", login,
                "--mot-de-passe", mot_de_passe, "--operation", operation, "--identifiant", identifiant]
    # The page's line ends are the service's own: read as bytes.
    resultat = subprocess.run(commande + list(options), capture_output=True, timeout=60)
    resultat.stdout = resultat.stdout.decode("utf-8")
    resultat.stderr = resultat.stderr.decode("utf-8")
    print("partenaire %s %s : %s %s" % (operation, " ".join(options), resultat.returncode, resultat.stderr.strip()),
          flush=True)
    return resultat


def essai_partenaire(script, port_ws, port_web, login, mot_de_passe, ine, echecs):
    resultat = partenaire(script, port_ws, login, mot_de_passe, "GetPremierePageEleve", ine,
                          "--marquage", "1,2,3,4,perso,5")
    page = resultat.stdout
    print(page, flush=True)
    echecs.verifier(resultat.returncode == 0 and "ALEAS renvoyes" in resultat.stderr, "page de l'élève")
    lignes = page.split("\r\n")
    echecs.verifier(len(lignes) == 7 and lignes[6] == "", "six lignes terminées par CR LF")
    trouve = re.fullmatch(r'  <frame name="ConnexionENT&&(\d+)__(\w{16})" src="http://host:81/dir/espaceent" '
                          r'noresize marginwidth="0" marginheight="0" scrolling="no" frameborder="0">',
                          lignes[2] if len(lignes) > 2 else "")
    echecs.verifier(trouve is not None, "cadre caché avec le jeton vers http://host:81/dir/espaceent")
    echecs.verifier(len(lignes) > 3 and lignes[3] ==
                    '  <frame id="ajax" src="http://host:81/dir/connexionent?espace=eleve" noresize '
                    'marginwidth="0" marginheight="0" scrolling="yes" frameborder="0">', "cadre de connexion de l'élève")
    if trouve:
        premiere, seconde = connexions_par_jeton(port_web, ESPACE_ELEVE, trouve.group(1), trouve.group(2))
        echecs.verifier(premiere, "connexion avec le jeton")
        echecs.verifier(seconde, "le jeton ne sert qu'une fois")

    autre = partenaire(script, port_ws, login, mot_de_passe, "GetPremierePageEleve", ine, "--cle", "Autre.Secret")
    echecs.verifier(autre.returncode == 0 and autre.stdout == ERREUR_ELEVE and "ALEAS autres" in autre.stderr,
                    "autre mot de passe : %r" % autre.stdout)
    parent = partenaire(script, port_ws, login, mot_de_passe, "GetPremierePageParent", "Nom%Prenom%" + ine)
    echecs.verifier(parent.returncode == 0 and parent.stdout == PAS_DE_PUBLICATION,
                    "parents non publiés : %r" % parent.stdout)
    aleas = partenaire(script, port_ws, login, mot_de_passe, "GetPremierePageProfesseur", ine, "--aleas-casses")
    echecs.verifier(aleas.returncode == 0 and aleas.stdout == ERREUR_ALEAS, "aléas cassés : %r" % aleas.stdout)
    refus = partenaire(script, port_ws, login, mot_de_passe + "x", "GetPremierePageEleve", ine)
    echecs.verifier(refus.returncode == 1 and "HTTP 403" in refus.stderr, "mauvais mot de passe Digest")


def main():
    port_ws, port_web, script, login, mot_de_passe, ine = sys.argv[1:7]
    echecs = Echecs()
    essai_wsdl(port_ws, echecs)
    essai_partenaire(script, port_ws, port_web, login, mot_de_passe, ine, echecs)
    if echecs.liste:
        print("%d échec(s) : %s" % (len(echecs.liste), "; ".join(echecs.liste)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
