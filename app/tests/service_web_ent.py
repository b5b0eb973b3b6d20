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
  a wrong Digest password 403;
- the service listens on the publication's address (127.0.0.1) only;
- wrong Digest answers are scored by the program's blacklist: thirty from
  127.0.0.2, each on a challenge of its own, and the right one after them is
  refused (403, the address suspended) as the spaces' logins are, while
  127.0.0.3 is served;
- a body announced beyond the room for bodies in flight (CORPSMAXENCOURS,
  64 KiB here) is refused (503) before a byte of it is read, while a small
  call is served.
Prints what it checks; exit status 1 when anything fails."""
import hashlib
import http.client
import os
import re
import socket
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


ROYAUME = "Web Services Viramel"
SUSPENDUE = "Votre adresse IP est provisoirement suspendue!"


def poster(port_ws, source, entetes=None, corps=b"<appel/>", longueur=None):
    """One POST of the service from the loopback address source: (status,
    headers, body); (None, {}, the error) when no answer came. longueur
    announces another Content-Length than the body's (a body that never
    comes whole)."""
    connexion = http.client.HTTPConnection("127.0.0.1", int(port_ws), timeout=30, source_address=(source, 0))
    try:
        connexion.putrequest("POST", "/IJvSvcWPage")
        connexion.putheader("Content-Length", str(len(corps) if longueur is None else longueur))
        connexion.putheader("SOAPAction", '"urn:JvSvcWDonnees-PortPage#GetPremierePageEleve"')
        for nom, valeur in (entetes or {}).items():
            connexion.putheader(nom, valeur)
        connexion.endheaders(corps)
        reponse = connexion.getresponse()
        return reponse.status, reponse.headers, reponse.read().decode("utf-8", "replace")
    except (OSError, http.client.HTTPException) as e:
        return None, {}, "%s: %s" % (type(e).__name__, e)
    finally:
        connexion.close()


def defi(port_ws, source):
    """The nonce and opaque of a new Digest challenge."""
    _, entetes, _ = poster(port_ws, source)
    trouve = re.search(r'nonce="([0-9a-f]{32})", opaque="([0-9a-f]{32})"', entetes.get("WWW-Authenticate", ""))
    return trouve.groups() if trouve else (None, None)


def autorisation(login, mot_de_passe, nonce, opaque, nc="00000001"):
    """The Digest answer (MD5, qop auth) of a POST to /IJvSvcWPage."""
    md5 = lambda texte: hashlib.md5(texte.encode("utf-8")).hexdigest()  # noqa: E731
    ha1 = md5("%s:%s:%s" % (login, ROYAUME, mot_de_passe))
    ha2 = md5("POST:/IJvSvcWPage")
    reponse = md5("%s:%s:%s:c0ffee:auth:%s" % (ha1, nonce, nc, ha2))
    return {"Authorization": 'Digest username="%s", realm="%s", qop=auth, uri="/IJvSvcWPage", nonce="%s", '
                             'nc=%s, cnonce="c0ffee", response="%s", opaque="%s"'
                             % (login, ROYAUME, nonce, nc, reponse, opaque)}


def message(corps):
    trouve = re.search(r"<P>(.*)</P>", corps)
    return trouve.group(1) if trouve else corps[:120]


def essai_adresse_d_ecoute(port_ws, echecs):
    for adresse, attendu in (("127.0.0.1", True), ("127.0.0.2", False)):
        s = socket.socket()
        s.settimeout(10)
        try:
            s.connect((adresse, int(port_ws)))
            ecoute = True
        except OSError:
            ecoute = False
        finally:
            s.close()
        echecs.verifier(ecoute == attendu, "service %sjoignable sur %s" % ("" if attendu else "in", adresse))


def essai_mots_de_passe_faux(port_ws, login, mot_de_passe, echecs):
    statuts = {}
    for essai in range(30):
        nonce, opaque = defi(port_ws, "127.0.0.3")
        statut, _, corps = poster(port_ws, "127.0.0.2", autorisation(login, mot_de_passe + "x", nonce, opaque))
        cle = (statut, message(corps))
        statuts[cle] = statuts.get(cle, 0) + 1
    echecs.verifier(statuts == {(403, "Erreur authentification : Erreur identification"): 5, (403, SUSPENDUE): 25},
                    "trente mauvais mots de passe : %r" % statuts)
    nonce, opaque = defi(port_ws, "127.0.0.3")
    statut, _, corps = poster(port_ws, "127.0.0.2", autorisation(login, mot_de_passe, nonce, opaque))
    echecs.verifier((statut, message(corps)) == (403, SUSPENDUE), "le bon ensuite refusé : %s %s" % (statut, corps[:200]))
    nonce, opaque = defi(port_ws, "127.0.0.3")
    statut, _, corps = poster(port_ws, "127.0.0.3", autorisation(login, mot_de_passe, nonce, opaque))
    echecs.verifier(statut == 200 and "Envelope" in corps, "une autre adresse servie : %s %s" % (statut, corps[:200]))


def essai_corps_en_cours(port_ws, login, mot_de_passe, echecs):
    nonce, opaque = defi(port_ws, "127.0.0.3")
    # More than the room for bodies in flight (64 KiB here), announced and
    # never sent: refused at once.
    statut, entetes, _ = poster(port_ws, "127.0.0.3", autorisation(login, mot_de_passe, nonce, opaque),
                                longueur=100000)
    echecs.verifier(statut == 503 and entetes.get("Retry-After") == "10", "corps au-delà de la place : %s" % statut)
    statut, _, _ = poster(port_ws, "127.0.0.3", autorisation(login, mot_de_passe, nonce, opaque, "00000002"))
    echecs.verifier(statut == 200, "un petit appel servi ensuite : %s" % statut)


def main():
    port_ws, port_web, script, login, mot_de_passe, ine = sys.argv[1:7]
    echecs = Echecs()
    essai_wsdl(port_ws, echecs)
    essai_partenaire(script, port_ws, port_web, login, mot_de_passe, ine, echecs)
    essai_adresse_d_ecoute(port_ws, echecs)
    essai_corps_en_cours(port_ws, login, mot_de_passe, echecs)
    essai_mots_de_passe_faux(port_ws, login, mot_de_passe, echecs)
    if echecs.liste:
        print("%d échec(s) : %s" % (len(echecs.liste), "; ".join(echecs.liste)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
