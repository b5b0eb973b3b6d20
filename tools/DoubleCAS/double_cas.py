#!/usr/bin/env python3
"""A CAS server double for the tests of the sign-on: Python standard library
only, HTTPS on 127.0.0.1 with a certificate the test makes (its own test
authority, made with openssl).

    double_cas.py --certificat serveur.pem --cle serveur.key --config cas.json [--port 0]

It prints "PRET <port>" once it listens, and ends on SIGTERM or SIGINT.

- "/login?service=URL" logs in the configured user at once and redirects
  (302) to URL with "ticket=ST-<n>-<random>" added ("?" or "&").
- "/samlValidate?TARGET=URL" (POST, SOAP 1.1 body holding
  samlp:AssertionArtifact and RequestID) checks the content type (an XML
  type, else 415), the ticket (known, not used yet, not expired, issued for
  the service TARGET names) and answers SOAP 1.1 with a SAML 1.0 Response
  (or 2.0 namespaces) carrying InResponseTo, Recipient, an audience
  restriction on TARGET, NotOnOrAfter, the subject and the attributes; a
  refused ticket gets a Response whose StatusCode is "samlp:RequestDenied"
  with its StatusMessage.
- "/logout" answers a small page.
- "/compte" answers, as JSON, the requests received so far.

The configuration file is read again at each request, so that a test
changes the double's behaviour between two requests by rewriting it:
    {"identifiant": "eleve.cas", "attributs": {"nom": ["DUPONT"], ...},
     "duree_ticket": 30, "faute": "", "delai": 0}
Faults ("faute"): "500" (status 500), "pasxml" (a body that is not XML),
"espace" (a Response in another namespace), "sansstatut" (no StatusCode),
"refus" (RequestDenied with the message of "message"), "refuscode"
(RequestDenied without message), "saml2" (SAML 2.0 namespaces),
"inresponseto", "recipient", "audience" (a wrong value), "expiree" (a
NotOnOrAfter already past). "delai" (seconds) delays each validation
answer; "attributs" decides which attributes come (leave one out for a
missing attribute).
"""
import argparse
import datetime
import html
import json
import secrets
import signal
import ssl
import sys
import threading
import time
import urllib.parse
import xml.etree.ElementTree as ET
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ESPACE_SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
ESPACES = {
    "1.0": ("urn:oasis:names:tc:SAML:1.0:protocol", "urn:oasis:names:tc:SAML:1.0:assertion"),
    "2.0": ("urn:oasis:names:tc:SAML:2.0:protocol", "urn:oasis:names:tc:SAML:2.0:assertion"),
}


class Etat:
    def __init__(self, fichier_config):
        self.fichier_config = fichier_config
        self.verrou = threading.Lock()
        self.tickets = {}
        self.numero = 0
        self.requetes = []

    def config(self):
        try:
            with open(self.fichier_config, encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError):
            return {}

    def noter(self, chemin, detail):
        with self.verrou:
            self.requetes.append({"chemin": chemin, **detail})

    def emettre(self, service, config):
        with self.verrou:
            self.numero += 1
            ticket = "ST-%d-%s" % (self.numero, secrets.token_urlsafe(18))
            self.tickets[ticket] = {
                "service": service,
                "identifiant": config.get("identifiant", "utilisateur.cas"),
                "emis": time.time(),
                "utilise": False,
            }
            return ticket

    def consommer(self, ticket, service, config):
        """The user of a valid ticket, or raises ValueError with the reason."""
        with self.verrou:
            infos = self.tickets.get(ticket)
            if infos is None:
                raise ValueError("Ticket '%s' not recognized" % ticket)
            if infos["utilise"]:
                raise ValueError("Ticket '%s' has already been used" % ticket)
            infos["utilise"] = True
            if time.time() - infos["emis"] > float(config.get("duree_ticket", 30)):
                raise ValueError("Ticket '%s' has expired" % ticket)
            if infos["service"] != service:
                raise ValueError("Ticket '%s' was not issued for service '%s'" % (ticket, service))
            return infos["identifiant"]


def instant(decalage=0.0):
    moment = datetime.datetime.now(datetime.timezone.utc) + datetime.timedelta(seconds=decalage)
    return moment.strftime("%Y-%m-%dT%H:%M:%S.") + "%03dZ" % (moment.microsecond // 1000)


def reponse_saml(config, cible, id_requete, identifiant, refus=None):
    faute = config.get("faute", "")
    version = "2.0" if faute == "saml2" else "1.0"
    protocole, assertion = ESPACES[version]
    if faute == "espace":
        protocole = "urn:example:autre:protocol"
    e = html.escape
    destinataire = "https://ailleurs.example/cas" if faute == "recipient" else cible
    audience = "https://ailleurs.example/cas" if faute == "audience" else cible
    en_reponse = "_autre_demande" if faute == "inresponseto" else id_requete
    fin = instant(-600 if faute == "expiree" else 30)
    lignes = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<SOAP-ENV:Envelope xmlns:SOAP-ENV="%s"><SOAP-ENV:Header/><SOAP-ENV:Body>' % ESPACE_SOAP,
        '<Response xmlns="%s" xmlns:saml="%s" xmlns:samlp="%s" IssueInstant="%s" MajorVersion="1" '
        'MinorVersion="1" Recipient="%s" ResponseID="_%s" InResponseTo="%s">'
        % (protocole, assertion, protocole, instant(), e(destinataire), secrets.token_hex(16), e(en_reponse)),
    ]
    if faute != "sansstatut":
        if refus is not None:
            lignes.append('<Status><StatusCode Value="samlp:RequestDenied"/>')
            if refus:
                lignes.append("<StatusMessage>%s</StatusMessage>" % e(refus))
            lignes.append("</Status>")
        else:
            lignes.append('<Status><StatusCode Value="samlp:Success"/></Status>')
    if refus is None:
        lignes.append(
            '<Assertion xmlns="%s" AssertionID="_%s" IssueInstant="%s" Issuer="127.0.0.1" MajorVersion="1" '
            'MinorVersion="1">' % (assertion, secrets.token_hex(16), instant())
        )
        lignes.append(
            '<Conditions NotBefore="%s" NotOnOrAfter="%s"><AudienceRestrictionCondition><Audience>%s</Audience>'
            "</AudienceRestrictionCondition></Conditions>" % (instant(-30), fin, e(audience))
        )
        sujet = (
            "<Subject><NameIdentifier>%s</NameIdentifier><SubjectConfirmation><ConfirmationMethod>"
            "urn:oasis:names:tc:SAML:1.0:cm:artifact</ConfirmationMethod></SubjectConfirmation></Subject>"
            % e(identifiant)
        )
        lignes.append("<AttributeStatement>" + sujet)
        for nom, valeurs in config.get("attributs", {}).items():
            if isinstance(valeurs, str):
                valeurs = [valeurs]
            lignes.append(
                '<Attribute AttributeName="%s" AttributeNamespace="http://www.ja-sig.org/products/cas/">' % e(nom)
                + "".join("<AttributeValue>%s</AttributeValue>" % e(v) for v in valeurs)
                + "</Attribute>"
            )
        lignes.append("</AttributeStatement>")
        lignes.append(
            '<AuthenticationStatement AuthenticationInstant="%s" '
            'AuthenticationMethod="urn:oasis:names:tc:SAML:1.0:am:password">%s</AuthenticationStatement>'
            % (instant(-1), sujet)
        )
        lignes.append("</Assertion>")
    lignes.append("</Response></SOAP-ENV:Body></SOAP-ENV:Envelope>")
    return "\r\n".join(lignes).encode("utf-8")


def lire_demande(corps):
    """The ticket and the request ID of a SOAP validation request."""
    racine = ET.fromstring(corps)
    ticket = None
    id_requete = ""
    for element in racine.iter():
        local = element.tag.rsplit("}", 1)[-1]
        if local == "AssertionArtifact":
            ticket = (element.text or "").strip()
        elif local == "Request":
            id_requete = element.get("RequestID", "")
    if ticket is None:
        raise ValueError("no AssertionArtifact")
    return ticket, id_requete


class Gestionnaire(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "DoubleCAS/1.0"

    def log_message(self, *args):
        pass

    def repondre(self, statut, corps, type_contenu="text/html; charset=utf-8", entetes=()):
        self.send_response(statut)
        self.send_header("Content-Type", type_contenu)
        self.send_header("Content-Length", str(len(corps)))
        for nom, valeur in entetes:
            self.send_header(nom, valeur)
        self.end_headers()
        self.wfile.write(corps)

    def do_GET(self):
        etat = self.server.etat
        url = urllib.parse.urlsplit(self.path)
        parametres = urllib.parse.parse_qs(url.query)
        if url.path == "/login":
            service = parametres.get("service", [""])[0]
            etat.noter("/login", {"service": service})
            if not service.startswith(("http://", "https://")):
                self.repondre(400, b"service manquant")
                return
            ticket = etat.emettre(service, etat.config())
            separateur = "&" if "?" in service else "?"
            self.repondre(302, b"", entetes=[("Location", service + separateur + "ticket=" + ticket)])
        elif url.path == "/logout":
            etat.noter("/logout", {})
            self.repondre(200, b"<html><body><p>Deconnexion</p></body></html>")
        elif url.path == "/compte":
            with etat.verrou:
                corps = json.dumps(etat.requetes).encode("utf-8")
            self.repondre(200, corps, "application/json")
        else:
            self.repondre(404, b"inconnu")

    def do_POST(self):
        etat = self.server.etat
        url = urllib.parse.urlsplit(self.path)
        longueur = int(self.headers.get("Content-Length", "0") or "0")
        corps = self.rfile.read(longueur) if longueur > 0 else b""
        if url.path != "/samlValidate":
            self.repondre(404, b"inconnu")
            return
        config = etat.config()
        type_contenu = self.headers.get("Content-Type", "")
        cible = urllib.parse.parse_qs(url.query).get("TARGET", [""])[0]
        etat.noter(
            "/samlValidate",
            {"target": cible, "type": type_contenu, "requete": url.query, "corps": corps.decode("utf-8", "replace")},
        )
        delai = float(config.get("delai", 0) or 0)
        if delai > 0:
            time.sleep(delai)
        if "xml" not in type_contenu.split(";")[0].lower():
            self.repondre(415, b"type de contenu non XML", "text/plain")
            return
        faute = config.get("faute", "")
        if faute == "500":
            self.repondre(500, b"erreur interne", "text/plain")
            return
        if faute == "pasxml":
            self.repondre(200, b"<html><body>pas du SAML", "text/xml")
            return
        try:
            ticket, id_requete = lire_demande(corps)
        except (ET.ParseError, ValueError):
            self.repondre(400, b"demande illisible", "text/plain")
            return
        refus = None
        identifiant = ""
        try:
            identifiant = etat.consommer(ticket, cible, config)
        except ValueError as raison:
            refus = str(raison)
        if faute == "refus":
            refus = config.get("message", "Le compte est suspendu")
        elif faute == "refuscode":
            refus = ""
        self.repondre(200, reponse_saml(config, cible, id_requete, identifiant, refus), "text/xml; charset=utf-8")


def main():
    arguments = argparse.ArgumentParser(description="CAS server double")
    arguments.add_argument("--port", type=int, default=0)
    arguments.add_argument("--adresse", default="127.0.0.1")
    arguments.add_argument("--certificat", required=True)
    arguments.add_argument("--cle", required=True)
    arguments.add_argument("--config", required=True)
    options = arguments.parse_args()

    serveur = ThreadingHTTPServer((options.adresse, options.port), Gestionnaire)
    serveur.daemon_threads = True
    serveur.etat = Etat(options.config)
    contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexte.load_cert_chain(options.certificat, options.cle)
    serveur.socket = contexte.wrap_socket(serveur.socket, server_side=True)

    def arreter(*_):
        threading.Thread(target=serveur.shutdown, daemon=True).start()

    signal.signal(signal.SIGTERM, arreter)
    signal.signal(signal.SIGINT, arreter)
    print("PRET %d" % serveur.server_address[1], flush=True)
    serveur.serve_forever()
    serveur.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
