#!/usr/bin/env python3
"""A stand-in for the maker's update-information service, over HTTPS.

    double_infos_dynamiques.py --certificat SERVEUR.pem --cle SERVEUR.key
                               [--port 0] [--fichiers DOSSIER] [--cas FICHIER.json]

On start it writes "PORT <n>" on its standard output. Each line read on its
standard input is the JSON of the next answers (a "case"); it is acknowledged
by "CAS". Every SOAP call is written as one line "APPEL <json>": the path,
the SOAPAction and the question's elements in order, as [name, text] pairs.
Every file fetched is written "FICHIER <name>". It ends when its standard
input closes (unless started with --cas) or on SIGTERM.

A case (every key optional):
- "reponse": the answer document's text, sent in a TReponseInfos (default "");
- "faute": a SOAP fault string: 500 with a fault instead;
- "statut" and "corps": a raw HTTP answer instead of any SOAP envelope.
With --cas, the file's JSON is the case from the start (for scripts that
cannot write on its input).

GET /fichiers/<name> answers the file <name> of the --fichiers folder (a bare
name, nothing else), 404 when missing.
"""
import argparse
import http.server
import json
import os
import signal
import ssl
import sys
import threading
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

NS_SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
NS_ACTION = "urn:InfosDynamiques-InfosDynamiquesPort"

verrou = threading.Lock()
cas = {}


def ecrire(ligne):
    with verrou:
        sys.stdout.write(ligne + "\n")
        sys.stdout.flush()


def nom_local(balise):
    return balise.rsplit("}", 1)[-1]


def question(corps):
    """The question document's elements, in order, from the call's envelope."""
    racine = ET.fromstring(corps)
    texte = None
    for element in racine.iter():
        if nom_local(element.tag) == "Demande" and len(element) == 0:
            texte = element.text or ""
    if texte is None:
        return None
    document = ET.fromstring(texte)
    return [nom_local(document.tag)] + [[nom_local(e.tag), e.text or ""] for e in document]


def enveloppe(contenu):
    return ('<?xml version="1.0" encoding="UTF-8"?>'
            '<SOAP-ENV:Envelope xmlns:SOAP-ENV="%s" '
            'xmlns:xsd="http://www.w3.org/2001/XMLSchema" '
            'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">'
            '<SOAP-ENV:Body>%s</SOAP-ENV:Body></SOAP-ENV:Envelope>' % (NS_SOAP, contenu)).encode("utf-8")


class Gestionnaire(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def repondre(self, statut, corps, type_contenu="text/xml; charset=utf-8"):
        self.send_response(statut)
        self.send_header("Content-Type", type_contenu)
        self.send_header("Content-Length", str(len(corps)))
        self.end_headers()
        self.wfile.write(corps)

    def do_GET(self):
        prefixe = "/fichiers/"
        nom = self.path[len(prefixe):] if self.path.startswith(prefixe) else ""
        dossier = self.server.fichiers
        if not nom or "/" in nom or nom.startswith(".") or not dossier \
                or not os.path.isfile(os.path.join(dossier, nom)):
            self.repondre(404, b"absent", "text/plain")
            return
        ecrire("FICHIER " + nom)
        with open(os.path.join(dossier, nom), "rb") as fichier:
            self.repondre(200, fichier.read(), "application/octet-stream")

    def do_POST(self):
        corps = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        try:
            elements = question(corps)
        except ET.ParseError:
            elements = None
        ecrire("APPEL " + json.dumps({"chemin": self.path, "action": self.headers.get("SOAPAction", ""),
                                      "question": elements}, ensure_ascii=False))
        with verrou:
            courant = dict(cas)
        if "statut" in courant:
            self.repondre(int(courant["statut"]), courant.get("corps", "").encode("utf-8"), "text/plain")
        elif "faute" in courant:
            self.repondre(500, enveloppe("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                                         "<faultstring>%s</faultstring></SOAP-ENV:Fault>" % escape(courant["faute"])))
        else:
            self.repondre(200, enveloppe(
                '<NS1:DemanderURLMiseAJourResponse xmlns:NS1="%s">'
                '<return xsi:type="NS2:TReponseInfos" xmlns:NS2="urn:essai">'
                '<Reponse xsi:type="xsd:string">%s</Reponse></return>'
                '</NS1:DemanderURLMiseAJourResponse>' % (NS_ACTION, escape(courant.get("reponse", "")))))


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--certificat", required=True)
    arguments.add_argument("--cle", required=True)
    arguments.add_argument("--port", type=int, default=0)
    arguments.add_argument("--fichiers", default="")
    arguments.add_argument("--cas", default="")
    options = arguments.parse_args()
    if options.cas:
        with open(options.cas, encoding="utf-8") as fichier:
            cas.update(json.load(fichier))
    serveur = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), Gestionnaire)
    serveur.daemon_threads = True
    serveur.fichiers = options.fichiers
    contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexte.load_cert_chain(options.certificat, options.cle)
    serveur.socket = contexte.wrap_socket(serveur.socket, server_side=True)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    threading.Thread(target=serveur.serve_forever, daemon=True).start()
    ecrire("PORT %d" % serveur.server_address[1])
    for ligne in sys.stdin:
        ligne = ligne.strip()
        if not ligne:
            continue
        nouveau = json.loads(ligne)
        with verrou:
            cas.clear()
            cas.update(nouveau)
        ecrire("CAS")
    # Started with its case from a file, it serves until SIGTERM.
    if options.cas:
        threading.Event().wait()
    os._exit(0)


if __name__ == "__main__":
    main()
