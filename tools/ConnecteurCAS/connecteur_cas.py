#!/usr/bin/env python3
"""The CAS connector of a regional digital workspace, as the program's
tests need it: it talks to the space server on "appelInitCAS" and
"appelProxyCAS" (form field "ParametresProxyCAS"), from a local address of
its choice (127.0.0.2, 127.0.0.3, ...), enciphering its messages with the
shared password in the AES form of the exchange (tools/ClientEspaces) unless
told the cipher is off.

    connecteur = Connecteur(port, source="127.0.0.2", mot_de_passe="Secret", texte_controle="Ab3xY9k")
    code, reponse = connecteur.initialiser()
    version, racine = connecteur.federer(nom="DUPONT", prenom="Jean", login="jdupont", espaces=[1])
    jeton, numero = connecteur.demander_jeton(1, ident)

Run alone: python3 connecteur_cas.py --port P [--source A] --mot-de-passe M --texte-controle T
init | federer NOM PRENOM LOGIN ESPACE... | jeton ESPACE IDENT
"""

import argparse
import http.client
import os
import sys
import urllib.parse
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape, quoteattr

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ClientEspaces"))
from client_espaces import forme_aes, lire_forme_aes  # noqa: E402

# Types of the typed values of the exchange.
T_CARDINAL, T_BOOLEEN, T_TEXTE, T_DATE = 1, 2, 3, 7


def valeur(nom, type_valeur, texte):
    return '<%s T="%d">%s</%s>' % (nom, type_valeur, escape(str(texte)), nom)


def texte_simple(nom, texte):
    return "<%s>%s</%s>" % (nom, escape(texte), nom)


def categorie_version(nom_application, version):
    numeros = list(version) + [0] * (4 - len(version))
    noms = ["noVersion", "noSousVersion", "noRelease", "noSousRelease"]
    return ('<version G="0">' + valeur("nomApplication", T_TEXTE, nom_application) +
            "".join(valeur(n, T_CARDINAL, v) for n, v in zip(noms, numeros)) + "</version>")


def code_erreur(racine):
    """The G of the root's last "CodeErreur" child; None without one."""
    codes = racine.findall("CodeErreur")
    return int(codes[-1].get("G")) if codes else None


class Connecteur:
    def __init__(self, port, hote="127.0.0.1", source=None, mot_de_passe="", texte_controle="",
                 chiffrement=True, nom_application="VIRAMEL", version=(12, 0, 0, 0), x_forwarded_for=None):
        self.port = port
        self.hote = hote
        self.source = source
        self.mot_de_passe = mot_de_passe
        self.texte_controle = texte_controle
        self.chiffrement = chiffrement
        self.nom_application = nom_application
        self.version = version
        self.x_forwarded_for = x_forwarded_for

    def poster(self, chemin, message):
        connexion = http.client.HTTPConnection(self.hote, self.port, timeout=30,
                                               source_address=(self.source, 0) if self.source else None)
        try:
            corps = urllib.parse.urlencode({"ParametresProxyCAS": message}).encode("ascii")
            entetes = {"Content-Type": "application/x-www-form-urlencoded"}
            if self.x_forwarded_for:
                entetes["X-Forwarded-For"] = self.x_forwarded_for
            connexion.request("POST", chemin, corps, entetes)
            reponse = connexion.getresponse()
            return reponse.status, reponse.read().decode("utf-8", "surrogatepass")
        finally:
            connexion.close()

    # --- initialisation: plain XML both ways

    def message_initialisation(self, texte_controle=None):
        texte = self.texte_controle if texte_controle is None else texte_controle
        return ("<CAS_Initialisation>" + categorie_version(self.nom_application, self.version) +
                valeur("test", T_TEXTE, forme_aes(texte, self.mot_de_passe)) + "</CAS_Initialisation>")

    def initialiser(self, texte_controle=None):
        """(code, root of the answer); the code is None when the answer is
        not XML (an empty answer included)."""
        statut, texte = self.poster("/appelInitCAS", self.message_initialisation(texte_controle))
        if statut != 200 or not texte:
            return None, None
        racine = ET.fromstring(texte)
        return code_erreur(racine), racine

    # --- proxy requests

    def chiffrer(self, texte):
        return forme_aes(texte, self.mot_de_passe) if self.chiffrement else texte

    def dechiffrer(self, texte):
        return lire_forme_aes(texte, self.mot_de_passe) if self.chiffrement else texte

    def message_federation(self, nom="", prenom="", login="", espaces=(), date_naissance=None, code_postal=None,
                           classes=(), user=""):
        parties = ["<CAS_FederationIdentites>", texte_simple("nom", nom), texte_simple("prenom", prenom),
                   texte_simple("user", user), texte_simple("login", login)]
        if date_naissance:
            parties.append(valeur("dateNaissance", T_DATE, date_naissance))
        if code_postal is not None:
            parties.append(texte_simple("codePostal", code_postal))
        parties.append('<Classes G="0">' + "".join("<Classe L=%s/>" % quoteattr(c) for c in classes) + "</Classes>")
        parties.append(categorie_version(self.nom_application, self.version))
        parties.append(valeur("modeProxy", T_BOOLEEN, "true"))
        parties.append('<Espaces G="0">' + "".join('<Espace G="%d"/>' % e for e in espaces) + "</Espaces>")
        parties.append("</CAS_FederationIdentites>")
        return "".join(parties)

    def proxy(self, message):
        """The raw answer of "appelProxyCAS" to a message sent as it is."""
        return self.poster("/appelProxyCAS", message)

    def federer(self, **identite):
        """(version text, root of the answer). Raises when the answer does
        not begin with a version and "#"."""
        statut, texte = self.proxy(self.chiffrer(self.message_federation(**identite)))
        if statut != 200 or "#" not in texte:
            raise ValueError("réponse de fédération inattendue : %d %r" % (statut, texte[:200]))
        version, corps = texte.split("#", 1)
        return version, ET.fromstring(self.dechiffrer(corps))

    def message_jeton(self, espace, ident, xiti=None):
        parties = ["<CAS_Frame>", valeur("espace", T_CARDINAL, espace), '<user G="0" N="%d"/>' % ident]
        if xiti:
            parties.append('<XITI G="0">' + "".join(
                valeur(n, T_TEXTE if n == "ID_PERSO" else T_CARDINAL, v) for n, v in xiti.items()) + "</XITI>")
        parties.append("</CAS_Frame>")
        return "".join(parties)

    def demander_jeton(self, espace, ident, xiti=None):
        """(token text, token number)."""
        statut, texte = self.proxy(self.chiffrer(self.message_jeton(espace, ident, xiti)))
        if statut != 200:
            raise ValueError("réponse de jeton inattendue : %d" % statut)
        racine = ET.fromstring(self.dechiffrer(texte))
        return racine.findtext("Jeton"), int(racine.findtext("NumeroJeton"))


def main():
    analyse = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    analyse.add_argument("--port", type=int, required=True)
    analyse.add_argument("--hote", default="127.0.0.1")
    analyse.add_argument("--source")
    analyse.add_argument("--mot-de-passe", default="")
    analyse.add_argument("--texte-controle", default="")
    analyse.add_argument("--en-clair", action="store_true")
    analyse.add_argument("commande", nargs="+")
    args = analyse.parse_args()
    connecteur = Connecteur(args.port, args.hote, args.source, args.mot_de_passe, args.texte_controle,
                            not args.en_clair)
    commande, reste = args.commande[0], args.commande[1:]
    if commande == "init":
        code, racine = connecteur.initialiser()
        print(code, ET.tostring(racine, encoding="unicode") if racine is not None else "")
    elif commande == "federer":
        version, racine = connecteur.federer(nom=reste[0], prenom=reste[1], login=reste[2],
                                             espaces=[int(e) for e in reste[3:]])
        print(version, ET.tostring(racine, encoding="unicode"))
    elif commande == "jeton":
        print(*connecteur.demander_jeton(int(reste[0]), int(reste[1])))
    else:
        analyse.error("commande inconnue : " + commande)


if __name__ == "__main__":
    main()
