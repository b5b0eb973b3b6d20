#!/usr/bin/env python3
"""A stand-in for chromium in the tests of the CAS test window: it speaks the
DevTools protocol on descriptors 3 (commands) and 4 (messages) as chromium
started with --remote-debugging-pipe does, without loading anything.

- It writes its arguments, one a line, to $FAUX_CHROMIUM_ARGUMENTS.
- Page.navigate pauses a document request for the URL; let go, a URL that
  holds "erreur" fails with net::ERR_CONNECTION_REFUSED, any other loads
  (frame navigated, load event).
- Browser.getVersion answers $FAUX_CHROMIUM_AGENT; Runtime.evaluate answers
  the cookies as $FAUX_CHROMIUM_COOKIES ("0": off).
- Browser.close, or the end of its commands, ends it.
- Once an answer is written, its method is added as a line to
  $FAUX_CHROMIUM_REPONSES: a test knows the answer waits in the pipe.
"""
import json
import os
import sys

ENTREE = os.fdopen(3, "rb", buffering=0)
SORTIE = os.fdopen(4, "wb", buffering=0)
SESSION = "SESSION-1"
requetes = {}


def envoyer(message):
    SORTIE.write(json.dumps(message).encode() + b"\0")


def evenement(methode, parametres):
    envoyer({"method": methode, "params": parametres, "sessionId": SESSION})


def traiter(commande):
    methode = commande.get("method")
    parametres = commande.get("params", {})
    ident = commande["id"]
    reponse = {"id": ident, "result": {}}
    if "sessionId" in commande:
        reponse["sessionId"] = commande["sessionId"]
    if methode == "Target.setDiscoverTargets":
        envoyer(reponse)
        envoyer({"method": "Target.targetCreated",
                 "params": {"targetInfo": {"targetId": "PAGE", "type": "page", "url": "data:text/html,"}}})
        return True
    if methode == "Target.attachToTarget":
        reponse["result"] = {"sessionId": SESSION}
    elif methode == "Browser.getVersion":
        reponse["result"] = {"userAgent": os.environ.get("FAUX_CHROMIUM_AGENT", "Mozilla/5.0 (X11; Linux x86_64) Chrome/156")}
    elif methode == "Runtime.evaluate":
        actifs = os.environ.get("FAUX_CHROMIUM_COOKIES", "1") != "0"
        reponse["result"] = {"result": {"type": "boolean", "value": actifs}}
    elif methode == "Page.navigate":
        numero = str(len(requetes) + 1)
        requetes["F" + numero] = (parametres["url"], "N" + numero)
        envoyer(reponse)
        evenement("Fetch.requestPaused", {"requestId": "F" + numero, "request": {"url": parametres["url"]},
                                          "networkId": "N" + numero, "resourceType": "Document"})
        return True
    elif methode == "Fetch.continueRequest":
        url, reseau = requetes[parametres["requestId"]]
        envoyer(reponse)
        if "erreur" in url:
            evenement("Network.loadingFailed", {"requestId": reseau, "type": "Document",
                                                "errorText": "net::ERR_CONNECTION_REFUSED", "canceled": False})
        else:
            evenement("Page.frameNavigated", {"frame": {"id": "PAGE", "url": url}})
            evenement("Page.loadEventFired", {"timestamp": 1})
        return True
    elif methode == "Fetch.failRequest":
        url, reseau = requetes[parametres["requestId"]]
        envoyer(reponse)
        evenement("Network.loadingFailed", {"requestId": reseau, "type": "Document",
                                            "errorText": "net::ERR_ABORTED", "canceled": False})
        return True
    elif methode == "Browser.close":
        envoyer(reponse)
        return False
    envoyer(reponse)
    reponses = os.environ.get("FAUX_CHROMIUM_REPONSES")
    if reponses:
        with open(reponses, "a", encoding="utf-8") as f:
            f.write(methode + "\n")
    return True


def main():
    fichier = os.environ.get("FAUX_CHROMIUM_ARGUMENTS")
    if fichier:
        with open(fichier, "w", encoding="utf-8") as f:
            f.write("\n".join(sys.argv[1:]) + "\n")
    tampon = b""
    while True:
        morceau = ENTREE.read(65536)
        if not morceau:
            return
        tampon += morceau
        while b"\0" in tampon:
            message, tampon = tampon.split(b"\0", 1)
            if not traiter(json.loads(message)):
                return


main()
