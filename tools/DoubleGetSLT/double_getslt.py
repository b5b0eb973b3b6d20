#!/usr/bin/env python3
"""A stand-in for the outside mail service's credential interface.

It answers the SOAP call "GetSLT" (a short-lived sign-in ticket for a Live
ID) over HTTPS on 127.0.0.1, and demands a client certificate signed by the
test authority, as the real service demands the school's.

    double_getslt.py --certificat SERVEUR.pem --cle SERVEUR.key --autorite CA.pem
                     [--port 0] [--site SITE] [--delai SECONDES]

On start it writes "PORT <n>" on its standard output; then, for every call,
one line "APPEL <json>" (path, SOAPAction, content type, client certificate's
subject, site ID of the header, Live ID, language code). It ends on SIGTERM
or when its standard input closes.

Answers:
- the path is not "/pksecure/PPSACredentialPK.srf": 404;
- the query's "id" or the header's site ID differs from --site, or the
  SOAPAction is not "#GetSLT", or the content type not text/xml: 500 with a
  SOAP fault;
- an empty Live ID, or one beginning "inconnu": 200 with a SOAP fault
  (the service's way of saying there is no such account);
- a Live ID beginning "erreur500": 500 with the text "Erreur interne";
- otherwise 200 with <SLT>ticket-<n>-<Live ID's local part></SLT>, in the
  API namespace.
"""
import argparse
import http.server
import json
import signal
import ssl
import sys
import threading
import time
import urllib.parse
import xml.etree.ElementTree as ET

NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
NS_API = "http://schemas.microsoft.com/Passport/SoapServices/CredentialServiceAPI/V1"
NS_ENTETE = "http://schemas.microsoft.com/Passport/SoapServices/SOAPHeader"
NS_SITE = "http://schemas.microsoft.com/Passport/SiteToken"
CHEMIN = "/pksecure/PPSACredentialPK.srf"

VERROU = threading.Lock()
COMPTEUR = [0]


def ecrire(ligne):
    with VERROU:
        sys.stdout.write(ligne + "\n")
        sys.stdout.flush()


def faute(code, texte):
    return (
        '<?xml version="1.0" encoding="utf-8"?>'
        '<soap:Envelope xmlns:soap="%s"><soap:Body><soap:Fault>'
        "<faultcode>soap:%s</faultcode><faultstring>%s</faultstring>"
        "</soap:Fault></soap:Body></soap:Envelope>" % (NS_SOAP, code, texte)
    )


def sujet_client(connexion):
    certificat = connexion.getpeercert()
    if not certificat:
        return ""
    return ",".join("%s=%s" % paire for rdn in certificat.get("subject", ()) for paire in rdn)


class Traitement(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def repondre(self, statut, texte, type_contenu="text/xml; charset=utf-8"):
        corps = texte.encode("utf-8")
        self.send_response(statut)
        self.send_header("Content-Type", type_contenu)
        self.send_header("Content-Length", str(len(corps)))
        self.end_headers()
        self.wfile.write(corps)

    def do_POST(self):
        longueur = int(self.headers.get("Content-Length") or 0)
        corps = self.rfile.read(longueur)
        url = urllib.parse.urlsplit(self.path)
        requete = urllib.parse.parse_qs(url.query)
        appel = {
            "chemin": url.path,
            "id": (requete.get("id") or [""])[0],
            "soapaction": self.headers.get("SOAPAction", ""),
            "contenttype": self.headers.get("Content-Type", ""),
            "sujet": sujet_client(self.connection),
            "site": None,
            "liveid": None,
            "lcid": None,
            "login": None,
        }
        try:
            racine = ET.fromstring(corps)
            site = racine.find(".//{%s}siteheader" % NS_SITE)
            appel["site"] = site.get("id") if site is not None else None
            appel["liveid"] = racine.findtext(".//{%s}PassIDIn/{%s}bstrID" % (NS_API, NS_API))
            appel["pit"] = racine.findtext(".//{%s}PassIDIn/{%s}pit" % (NS_API, NS_API))
            appel["lcid"] = racine.findtext(".//{%s}lcid" % NS_ENTETE)
            appel["login"] = racine.findtext(".//{%s}GetSLT/{%s}LoginSeconds" % (NS_API, NS_API))
        except ET.ParseError as erreur:
            appel["erreur"] = str(erreur)
        ecrire("APPEL " + json.dumps(appel, sort_keys=True))
        if self.server.delai:
            time.sleep(self.server.delai)

        if url.path != CHEMIN:
            self.repondre(404, "Not Found", "text/plain")
            return
        if (appel["id"] != self.server.site or appel["site"] != self.server.site
                or appel["soapaction"] != '"#GetSLT"' or not appel["contenttype"].startswith("text/xml")
                or "erreur" in appel):
            self.repondre(500, faute("Client", "Requete refusee"))
            return
        liveid = appel["liveid"] or ""
        if liveid.startswith("erreur500"):
            self.repondre(500, "Erreur interne", "text/plain")
            return
        if not liveid or liveid.startswith("inconnu"):
            self.repondre(200, faute("Client", "Compte inconnu : %s" % liveid))
            return
        with VERROU:
            COMPTEUR[0] += 1
            numero = COMPTEUR[0]
        ticket = "ticket-%d-%s" % (numero, liveid.split("@")[0])
        self.repondre(
            200,
            '<?xml version="1.0" encoding="utf-8"?>'
            '<soap:Envelope xmlns:soap="%s"><soap:Body>'
            '<GetSLTResponse xmlns="%s"><SLT>%s</SLT></GetSLTResponse>'
            "</soap:Body></soap:Envelope>" % (NS_SOAP, NS_API, ticket),
        )


class Serveur(http.server.ThreadingHTTPServer):
    daemon_threads = True


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--port", type=int, default=0)
    arguments.add_argument("--certificat", required=True)
    arguments.add_argument("--cle", required=True)
    arguments.add_argument("--autorite", required=True)
    arguments.add_argument("--site", default="SITE-ESSAI")
    arguments.add_argument("--delai", type=float, default=0)
    options = arguments.parse_args()

    contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexte.load_cert_chain(options.certificat, options.cle)
    contexte.load_verify_locations(options.autorite)
    contexte.verify_mode = ssl.CERT_REQUIRED

    serveur = Serveur(("127.0.0.1", options.port), Traitement)
    serveur.socket = contexte.wrap_socket(serveur.socket, server_side=True)
    serveur.site = options.site
    serveur.delai = options.delai

    def arreter(*_):
        threading.Thread(target=serveur.shutdown, daemon=True).start()

    signal.signal(signal.SIGTERM, arreter)

    def surveiller_entree():
        sys.stdin.read()
        arreter()

    threading.Thread(target=surveiller_entree, daemon=True).start()
    ecrire("PORT %d" % serveur.server_address[1])
    serveur.serve_forever()


if __name__ == "__main__":
    main()
