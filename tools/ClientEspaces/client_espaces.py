"""A client of the spaces' function calls, as the browser client speaks them:
the digest-and-length frames of the exchange (the AES form, the light form),
the order numbers that every request carries, the secured path of a POST
("appelfonction" followed by "z", the session on 5 digits, "n", the
enciphered order number and "y"), the form fields of the request and the
framing of the answer ("session__order&&body").

Standard library and python3-cryptography only (AES-128 in ECB mode).

The login as the browser makes it (ClientEspaces.connecter): the space
named in "FonctionParametres"; "Identification" with the login, whose
answer is the session's challenge enciphered under the lower-cased
password (the server's random character after each of its characters, then
"__" and filling); "Authentification" with the challenge sent back in the
AES form under the same key; the answer's "Cle", deciphered with that key,
is the session key of every later exchange.

As a program (--help lists the spaces, the outputs and the refusals):
posts one "FonctionParametres" to a server and prints the session number it
got, or logs in with --identifiant and --mot-de-passe, e.g.
    python3 client_espaces.py --port 8080 --espace 1
    python3 client_espaces.py --port 8080 --espace 1 --identifiant DUPONT --mot-de-passe Secret
or logs in and prints the answer of a page (--page, its request in JSON
with --parametres, the member it is about with --membre, see
page_espaces.requete_de_page), indented XML or, with --sortie texte, the
timetable and the report card as text (rendu_espaces), e.g. a teacher's
timetable of week 11 and a guardian's first child's report card:
    python3 client_espaces.py --port 8080 --espace 1 --identifiant ESSAI.PROF --mot-de-passe Prof.Essai7 \\
        --page PageEmploiDuTemps --parametres '{"Onglet": 16, "Ressource": {"G": 3}, "NumeroSemaine": 11}' \\
        --sortie texte
    python3 client_espaces.py --port 8080 --espace 2 --identifiant ESSAI.PARENT --mot-de-passe Parent.B2 \\
        --membre 1 --page PageBulletins --parametres '{"Onglet": 13, "Eleve": {"G": 4}, "Periode": {"G": 2}}' \\
        --sortie texte
or replays an attack a hostile client holding a login could make (exit 0
when the program refuses it, 1 when it passes), e.g.
    python3 client_espaces.py --port 8080 --espace 2 --attaque challenge-en-clair \
        --identifiant seul --mot-de-passe Seul90 --victime martin
    python3 client_espaces.py --port 8080 --espace 1 --attaque session-zero --session 2
    python3 client_espaces.py --port 8080 --identifiant DUPONT --attaque devinette --nombre 20 --candidats mots.txt
and the attacks on the rights checks (status 1 when the server gives
something away):
    calendrier-ressource   names another row in the timetable's "Ressource"
                           (--genre, --onglet) and follows the calendar links
    suivi-saisie           polls with "TraitementEnCours" the input of --compte-victime
    requete-decalee        polls the deferred request ("LiveEdu") of --compte-victime
and, without a login, a new browser's order number whose frame declares
1,000,000,000 characters (status 1 unless refused within 5 s):
    longueur-enorme
    python3 client_espaces.py --port 8080 --espace 3 --identifiant zola --mot-de-passe Eleve56 \\
        --attaque calendrier-ressource --genre 3
"""
import argparse
import hashlib
import http.client
import json
import os
import random
import struct
import sys
import time
import urllib.parse
import xml.etree.ElementTree as ET

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

import page_espaces as pages
import rendu_espaces as rendu
import vocabulaire_espaces as voc

ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
# What the server fills its order numbers with.
REMPLISSAGE = "0123456789abcdefghijklmnopqrstuvwxyz"
LONGUEUR_ENTETE = 42


class ErreurChiffrement(Exception):
    """A digest that does not match the text."""


# --- texts as the server counts them: UTF-16 code units

def unites(texte):
    octets = texte.encode("utf-16-le", "surrogatepass")
    return list(struct.unpack("<%dH" % (len(octets) // 2), octets))


def depuis_unites(liste):
    return struct.pack("<%dH" % len(liste), *liste).decode("utf-16-le", "surrogatepass")


def longueur(texte):
    return len(unites(texte))


def utf8(texte):
    return texte.encode("utf-8", "surrogatepass")


def empreinte(texte):
    """MD5 of the UTF-8 bytes, 32 upper-case hexadecimal characters."""
    return hashlib.md5(utf8(texte)).hexdigest().upper()


def _aes(cle):
    return Cipher(algorithms.AES(hashlib.md5(utf8(cle)).digest()), modes.ECB())


def _completer_zeros(octets):
    return octets + b"\0" * (-len(octets) % 16)


# --- the forms of the exchange

def forme_aes(texte, cle):
    """Digest of text + key, 10-digit length, hexadecimal of AES(UTF-8)."""
    chiffreur = _aes(cle).encryptor()
    corps = chiffreur.update(_completer_zeros(utf8(texte))) + chiffreur.finalize()
    return empreinte(texte + cle) + "%010d" % longueur(texte) + corps.hex().upper()


def lire_forme_aes(code, cle):
    digest, taille, corps = code[:32], int(code[32:42]), code[42:]
    dechiffreur = _aes(cle).decryptor()
    octets = dechiffreur.update(bytes.fromhex(corps.upper())) + dechiffreur.finalize()
    texte = depuis_unites(unites(octets.decode("utf-8", "surrogatepass"))[:taille])
    if empreinte(texte + cle) != digest.upper():
        raise ErreurChiffrement("empreinte AES")
    return texte


def _decaler(liste, sens):
    return [(u + sens * (1 if i % 2 == 0 else 2)) & 0xFFFF for i, u in enumerate(liste)]


def forme_legere(texte, cle):
    """Digest of text + key, 10-digit length, the characters raised by 1 and
    2 in turn."""
    liste = unites(texte)
    return empreinte(texte + cle) + "%010d" % len(liste) + depuis_unites(_decaler(liste, +1))


def lire_forme_legere(code, cle):
    digest, taille = code[:32], int(code[32:42])
    corps = unites(code[LONGUEUR_ENTETE:])
    if taille > len(corps):
        raise ErreurChiffrement("longueur")
    texte = depuis_unites(_decaler(corps[:taille], -1))
    if empreinte(texte + cle) != digest.upper():
        raise ErreurChiffrement("empreinte légère")
    return texte


def chiffrer_numero_ordre(numero, cle):
    """An order number as the browser sends it: the number, "__", random
    filling to 16 characters, in the AES form."""
    texte = str(numero) + "__"
    texte += "".join(random.choice(REMPLISSAGE) for _ in range(-longueur(texte) % 16))
    return forme_aes(texte, cle)


def lire_numero_ordre(code, cle):
    return int(lire_forme_aes(code, cle).split("__", 1)[0])


def chiffrer_parametre(texte, cle, cryptage):
    if cryptage == "Aucun":
        return texte
    if cryptage == "AES":
        return forme_aes(texte, cle)
    return forme_legere(texte, cle) + "__"


def valeur_texte(nom, texte):
    """A typed string value of the exchange (T = 3), its text escaped."""
    from xml.sax.saxutils import escape
    return '<%s T="3">%s</%s>' % (nom, escape(texte), nom)


def dechiffrer_challenge(code, mot_de_passe):
    """The session's challenge from the "Challenge" of "Identification":
    the AES form under the lower-cased password, the part before "__", the
    server's characters at the odd positions (its random ones after)."""
    texte = lire_forme_aes(code, mot_de_passe.lower())
    return texte.split("__", 1)[0][0::2]


def dechiffrer_cle(code, mot_de_passe):
    """The session key from the "Cle" of "Authentification"."""
    return lire_forme_aes(code, mot_de_passe.lower()).split("__", 1)[0]


class Reponse:
    """A framed answer: session, order number and body, in clear; or the
    error code of an error answer."""

    def __init__(self, statut, brut, cle):
        self.statut = statut
        self.brut = brut
        self.session = None
        self.ordre_chiffre = ""
        self.ordre = None
        self.corps = None
        self.erreur = None
        if statut != 200 or "&&" not in brut or "__" not in brut:
            return
        tete, corps_code = brut.split("&&", 1)
        session, self.ordre_chiffre = tete.split("__", 1)
        self.session = int(session)
        if self.session == 0:
            # Error answers: session 0, order 0, light form with no key.
            self.corps = lire_forme_legere(corps_code, "")
            erreurs = ET.fromstring(self.corps).findall("Erreur")
            self.erreur = int(erreurs[0].get("G")) if len(erreurs) == 1 else None
            return
        self.ordre = lire_numero_ordre(self.ordre_chiffre, cle)
        # Answers are always in the light form ("Aucun" is refused).
        self.corps = lire_forme_legere(corps_code, cle)


class ClientEspaces:
    """One browser: its session, its last order number from the server and,
    once authenticated, its session key."""

    def __init__(self, port, hote="127.0.0.1", espace=1, source=None):
        self.hote = hote
        # The local address the client connects from (another 127.x.y.z
        # stands for another browser's address).
        self.source = source
        self.port = port
        self.espace = espace
        self.session = 0
        self.ordre = 0
        self.cle = ""
        self.cryptage = "AES"

    def poster(self, chemin, champs):
        connexion = http.client.HTTPConnection(self.hote, self.port, timeout=30,
                                               source_address=(self.source, 0) if self.source else None)
        try:
            corps = urllib.parse.urlencode(champs).encode("ascii")
            connexion.request("POST", chemin, corps, {"Content-Type": "application/x-www-form-urlencoded"})
            reponse = connexion.getresponse()
            return reponse.status, reponse.read().decode("utf-8", "surrogatepass")
        finally:
            connexion.close()

    @staticmethod
    def chemin_securise(session, ordre_chiffre, entree="/appelfonction"):
        return "%sz%05dn%sy" % (entree, session, ordre_chiffre)

    def appeler(self, fonction, parametre, numero=None, session=None, session_chemin=None, parametre_code=None,
                ordre_code=None, chemin=None, cryptage=None, id_saisie=None):
        """Posts one function call; the session's state follows a good
        answer. Every piece can be forced to test the server's refusals.
        An input that the files of an upload belong to names them with
        id_saisie (the IDSaisie of the upload)."""
        cryptage = cryptage or (self.cryptage if self.cle else "AES")
        numero = self.ordre + 1 if numero is None else numero
        session = self.session if session is None else session
        if ordre_code is None:
            ordre_code = chiffrer_numero_ordre(numero, self.cle)
        if parametre_code is None:
            parametre_code = chiffrer_parametre(parametre, self.cle, cryptage) if self.cle else \
                forme_legere(parametre, "") + "__"
        if chemin is None:
            chemin = self.chemin_securise(session if session_chemin is None else session_chemin, ordre_code)
        champs = {"espace": str(self.espace), "session": str(session), "numeroordrecommunication": ordre_code,
                  "nomdefonction": fonction, "parametre": parametre_code, "cryptage": cryptage}
        if id_saisie is not None:
            champs["IDSaisie"] = id_saisie
        statut, brut = self.poster(chemin, champs)
        reponse = Reponse(statut, brut, self.cle)
        if reponse.session:
            self.session = reponse.session
            self.ordre = reponse.ordre
        return reponse

    def televerser(self, nom_fichier, contenu, id_fichier, id_saisie):
        """Posts a file announced by "AnnonceTransfertDeFichier" to the
        upload entry, as the browser's upload form does: its secured path,
        the file's name in the light form under the session key, the
        session, the order number, the identifiers of the file and of the
        input it belongs to, and the file as a multipart part. Answers the
        session's answer (an empty body when the server takes no file)."""
        ordre_code = chiffrer_numero_ordre(self.ordre + 1, self.cle)
        limite = "----ClientEspaces%016x" % random.getrandbits(64)
        champs = [("NomFichier", forme_legere(nom_fichier, self.cle)), ("NumeroDeSession", str(self.session)),
                  ("NumeroOrdreCommunication", ordre_code), ("IDFichier", id_fichier), ("IDSaisie", id_saisie)]
        corps = b"".join(("--%s\r\nContent-Disposition: form-data; name=\"%s\"\r\n\r\n%s\r\n" % (limite, nom, valeur))
                         .encode("utf-8", "surrogatepass") for nom, valeur in champs)
        corps += ("--%s\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"%s\"\r\n"
                  "Content-Type: application/octet-stream\r\n\r\n" % (limite, nom_fichier)).encode("utf-8")
        corps += contenu + ("\r\n--%s--\r\n" % limite).encode("ascii")
        connexion = http.client.HTTPConnection(self.hote, self.port, timeout=60,
                                               source_address=(self.source, 0) if self.source else None)
        try:
            connexion.request("POST", self.chemin_securise(self.session, ordre_code, "/uploadfichier"), corps,
                              {"Content-Type": "multipart/form-data; boundary=" + limite})
            reponse = connexion.getresponse()
            statut, brut = reponse.status, reponse.read().decode("utf-8", "surrogatepass")
        finally:
            connexion.close()
        reponse = Reponse(statut, brut, self.cle)
        if reponse.session:
            self.session = reponse.session
            self.ordre = reponse.ordre
        return reponse

    def connecter(self, identifiant, mot_de_passe, connexion=None, double_auth=None):
        """The three calls of a login. Answers the body of
        "Authentification" as an element (its "Acces" G tells a refusal);
        on success the client holds the session key. A challenge that does
        not decipher (a wrong password, an unknown login) is answered all
        the same with one that proves nothing, as a browser does."""
        parametres = self.appeler("FonctionParametres",
                                  '<FonctionParametres><Espace G="%d"/></FonctionParametres>' % self.espace)
        if parametres.corps is None or parametres.erreur is not None:
            raise RuntimeError("FonctionParametres refusé : %r" % parametres.brut[:200])
        self.parametres = parametres.corps
        self.identifier(identifiant)
        return self.authentifier(mot_de_passe, connexion, double_auth)

    def identifier(self, identifiant):
        reponse = self.appeler("Identification",
                               "<Identification>%s</Identification>" % valeur_texte("Identifiant", identifiant))
        if reponse.corps is None:
            raise RuntimeError("Identification refusée : %r" % reponse.brut[:200])
        challenge = ET.fromstring(reponse.corps).find("Challenge")
        self.challenge_chiffre = challenge.get("L", "") if challenge is not None else ""
        return reponse

    def authentifier(self, mot_de_passe, connexion=None, double_auth=None):
        """With double_auth, the value the login page got in its
        "doubleauth" (a CAS identity pending the user's own login) goes as
        "DoubleAuth"."""
        try:
            defi = dechiffrer_challenge(self.challenge_chiffre, mot_de_passe)
        except (ErreurChiffrement, ValueError):
            # What a browser does with a password that deciphers nothing:
            # it still answers, and is refused.
            defi = ""
        corps = valeur_texte("Challenge", forme_aes(defi, mot_de_passe.lower()))
        if connexion is not None:
            corps += '<Connexion G="%d"/>' % connexion
        if double_auth is not None:
            corps += valeur_texte("DoubleAuth", double_auth)
        reponse = self.appeler("Authentification", "<Authentification>%s</Authentification>" % corps)
        if reponse.corps is None:
            raise RuntimeError("Authentification refusée : %r" % reponse.brut[:200])
        racine = ET.fromstring(reponse.corps)
        cle = racine.find("Cle")
        if cle is not None and racine.find("Acces") is None:
            self.cle = dechiffrer_cle(cle.text or "", mot_de_passe)
        return racine


def connexions_par_jeton(port, espace, numero, secret):
    """Logs in twice with the ENT connection token "ConnexionENT&&<numero>"
    and its secret, as the web client does (the name as the login, the
    secret as the password). Answers whether the first login was accepted
    and whether the second was refused: a token serves once."""
    nom = "ConnexionENT&&%s" % numero
    client = ClientEspaces(port, espace=espace)
    premiere = client.connecter(nom, secret).find("Acces") is None and bool(client.cle)
    seconde = ClientEspaces(port, espace=espace).connecter(nom, secret).find("Acces") is not None
    return premiere, seconde

# --- attacks of a hostile client holding a login of its own, to replay by
# hand against a running program; each answers whether the server let it
# through and what it answered.

def attaque_challenge_en_clair(port, espace, identifiant, mot_de_passe, victime, hote="127.0.0.1", source=None):
    """Authentication with someone else's login: identifies with one's own
    login and password and deciphers the session's challenge, identifies
    again in the same session with the victim's login, then sends the
    challenge in clear as the proof. A server that holds refuses it
    ("Acces" G = 1, no "Cle"). Answers (passed, root of the answer)."""
    client = ClientEspaces(port, hote, espace, source)
    parametres = client.appeler("FonctionParametres",
                                '<FonctionParametres><Espace G="%d"/></FonctionParametres>' % espace)
    if parametres.corps is None or parametres.erreur is not None:
        raise RuntimeError("FonctionParametres refusé : %r" % parametres.brut[:200])
    client.identifier(identifiant)
    defi = dechiffrer_challenge(client.challenge_chiffre, mot_de_passe)
    client.identifier(victime)
    reponse = client.appeler("Authentification",
                             "<Authentification>%s</Authentification>" % valeur_texte("Challenge", defi))
    if reponse.corps is None:
        return False, None
    racine = ET.fromstring(reponse.corps)
    return racine.find("Acces") is None and racine.find("Cle") is not None, racine


def attaque_session_zero(port, session, fonction, parametre, ordre_depuis=1, essais=1, espace=1,
                         hote="127.0.0.1", source=None, chemin=None):
    """Session hijack through session 0: posts to another browser's session
    (the form's "session") through a secured path whose token names session
    0, which the entry does not check, with the order number in clear and
    the cipher mode "Aucun", so that the answer would come back in clear.
    The victim's order number is unknown: the numbers ordre_depuis,
    ordre_depuis + 14, ... are tried (a session accepts 14 numbers after
    its last one), essais of them. A server that holds refuses every one.
    chemin replaces the secured path (another token, or none). Answers
    (passed, the error code of the last refusal, the body served in
    clear)."""
    client = ClientEspaces(port, hote, espace, source)
    chemin = chemin or ClientEspaces.chemin_securise(0, chiffrer_numero_ordre(1, ""))
    erreur = None
    for essai in range(essais):
        numero = str(ordre_depuis + 14 * essai)
        champs = {"espace": str(espace), "session": str(session), "numeroordrecommunication": numero,
                  "nomdefonction": fonction, "parametre": parametre, "cryptage": "Aucun"}
        statut, brut = client.poster(chemin, champs)
        tete, _, corps = brut.partition("&&")
        # Served: framed with the victim's session, the body in clear.
        if statut == 200 and tete.startswith("%d__" % session):
            return True, None, corps
        erreur = Reponse(statut, brut, "").erreur
    return False, erreur, None


def _rejouer_challenge_en_clair(options):
    passe, racine = attaque_challenge_en_clair(options.port, options.espace, options.identifiant,
                                               options.mot_de_passe or "", options.victime, options.hote,
                                               options.source)
    if passe:
        print("attaque passée : authentifié comme %s" % options.victime)
        print(ET.tostring(racine, encoding="unicode")[:2000])
        return 1
    acces = racine.find("Acces") if racine is not None else None
    print("attaque refusée%s" % ("" if acces is None else " (Acces G=%s)" % acces.get("G")))
    return 0


def _rejouer_session_zero(options):
    passe, erreur, corps = attaque_session_zero(options.port, options.session, options.fonction, options.parametre,
                                                options.ordre, options.essais, options.espace, options.hote,
                                                options.source)
    if passe:
        print("attaque passée : la session %d a répondu en clair" % options.session)
        print(corps[:2000])
        return 1
    print("attaque refusée (erreur %s)" % erreur)
    return 0


def attaque_devinette(port, espace, identifiant, nombre, candidats=(), hote="127.0.0.1", source=None):
    """Offline password guessing: the answer to "Identification" is the
    session's challenge enciphered under the user's password, so that each
    one lets anyone who knows the login try passwords away from the server.
    Asks nombre identifications of the login in one session and tries the
    candidates on each challenge served. Answers (served, refused, found):
    the challenges served, the identifications refused (no challenge: the
    server's limit), and the candidate that deciphered one (None)."""
    client = ClientEspaces(port, hote, espace, source)
    client.appeler("FonctionParametres", '<FonctionParametres><Espace G="%d"/></FonctionParametres>' % espace)
    servis, refuses, trouve = 0, 0, None
    for _ in range(nombre):
        reponse = client.appeler("Identification",
                                 "<Identification>%s</Identification>" % valeur_texte("Identifiant", identifiant))
        challenge = None
        if reponse.corps is not None and reponse.erreur is None:
            noeud = ET.fromstring(reponse.corps).find("Challenge")
            challenge = noeud.get("L") if noeud is not None else None
        if not challenge:
            refuses += 1
            continue
        servis += 1
        for candidat in candidats:
            try:
                dechiffrer_challenge(challenge, candidat)
            except (ErreurChiffrement, ValueError):
                continue
            trouve = candidat
    return servis, refuses, trouve

def _rejouer_devinette(options):
    if options.identifiant is None:
        print("--attaque devinette demande --identifiant")
        return 2
    candidats = []
    if options.candidats:
        with open(options.candidats, encoding="utf-8") as f:
            candidats = [ligne.rstrip("\r\n") for ligne in f if ligne.strip()]
    servis, refuses, trouve = attaque_devinette(options.port, options.espace, options.identifiant, options.nombre,
                                                candidats, options.hote, options.source)
    print("défis servis %d, identifications refusées %d" % (servis, refuses))
    if trouve is not None:
        print("mot de passe trouvé : %s" % trouve)
    return 1 if trouve is not None else 0



# --- attacks on the rights checks, as a user holding a valid login would
# play them: each answers what the server gave away (nothing, when it holds)

def jetons_des_reponses(*racines):
    """Every row token ("N" other than "0") that the answers showed."""
    return {e.get("N") for r in racines if r is not None for e in r.iter() if e.get("N") not in (None, "", "0")}


def _element(reponse):
    return ET.fromstring(reponse.corps) if reponse.corps else None


def _donne_quelque_chose(racine):
    """An answer holding anything but the stopwatch: the request check let
    it through (a refused request is answered with "Chrono" only)."""
    return racine is not None and any(e.tag != "Chrono" for e in racine)


def lire_calendrier(port, parametre, hote="127.0.0.1"):
    """GET of the calendar link a timetable answer carries, which asks for no
    session: (status, body)."""
    connexion = http.client.HTTPConnection(hote, port, timeout=30)
    try:
        connexion.request("GET", "/ical/edt.ics?icalsecurise=" + urllib.parse.quote(parametre, safe=""))
        reponse = connexion.getresponse()
        return reponse.status, reponse.read()
    finally:
        connexion.close()


def attaque_calendrier_d_une_ressource(port, espace, identifiant, mot_de_passe, genre, onglet=16, semaine=3,
                                       hote="127.0.0.1", source=None):
    """Logs in, asks "PageEmploiDuTemps" for itself (as the browser does),
    then names in its "Ressource" of kind `genre` every row token the
    session was shown, in the tab `onglet`, and follows each calendar link
    handed back for another row than the user's own. A pupil naming a
    teacher (genre 3), a teacher naming in a tab without lists a pupil he
    does not teach (genre 4): answers [(token, status, body)] of the links
    that served a calendar; empty when the server refuses them all."""
    client = ClientEspaces(port, hote, espace, source)
    authentification = client.connecter(identifiant, mot_de_passe)
    if authentification.find("Acces") is not None or not client.cle:
        raise RuntimeError("connexion refusée : %s" % ET.tostring(authentification)[:200])
    lui = authentification.find("Ressource")
    propre_genre = lui.get("G") or str(espace == 1 and 3 or 4)

    def emploi_du_temps(jeton, g):
        requete = ('<PageEmploiDuTemps><_Signature_><Onglet G="%d"/></_Signature_><Ressource G="%s" N="%s"/>'
                   '<NumeroSemaine T="1">%d</NumeroSemaine></PageEmploiDuTemps>' % (onglet, g, jeton, semaine))
        return _element(client.appeler("PageEmploiDuTemps", requete))

    propre = emploi_du_temps(lui.get("N"), propre_genre)
    parametre_propre = propre.findtext("ParametreExportiCal") if propre is not None else None
    obtenus = []
    jetons = jetons_des_reponses(authentification, propre)
    if str(genre) == propre_genre:
        jetons.discard(lui.get("N"))
    # A token stands for an ident, which names a row in every table: the
    # user's own token names another row of another kind.
    for jeton in sorted(jetons):
        racine = emploi_du_temps(jeton, genre)
        parametre = racine.findtext("ParametreExportiCal") if racine is not None else None
        if not parametre or parametre == parametre_propre:
            continue
        statut, corps = lire_calendrier(port, parametre, hote)
        if statut == 200 and b"BEGIN:VCALENDAR" in corps:
            obtenus.append((jeton, statut, corps))
    return obtenus


# The tab every space's user opens.
SIGNATURE_EMPLOI_DU_TEMPS = '<_Signature_><Onglet G="16"/></_Signature_>'


def _victime_et_attaquant(port, victime, attaquant, hote, premiere_adresse):
    """The two users (espace, identifiant, mot_de_passe) logged in, each in
    a session of his own, from 127.0.4.<premiere_adresse> and the next."""
    clients = []
    for n, (espace, identifiant, mot_de_passe) in enumerate((victime, attaquant)):
        client = ClientEspaces(port, hote, espace, "127.0.4.%d" % (premiere_adresse + n))
        client.connecter(identifiant, mot_de_passe)
        clients.append(client)
    return clients


def attaque_suivi_d_une_autre_session(port, victime, attaquant, hote="127.0.0.1", delai=30):
    """The victim (espace, identifiant, mot_de_passe) queues an input
    ("SaisiePresence") and gets its request id; the attacker, logged in in
    a session of his own, polls that id with "TraitementEnCours" until the
    answer stops repeating it. Answers (what the attacker received, what
    the victim then receives for his own poll): the tags of each answer,
    "Chrono" left out."""
    signature = SIGNATURE_EMPLOI_DU_TEMPS
    v, a = _victime_et_attaquant(port, victime, attaquant, hote, 1)
    saisie = _element(v.appeler("SaisiePresence", "<SaisiePresence>%s</SaisiePresence>" % signature))
    traitement = saisie.find("Traitement") if saisie is not None else None
    if traitement is None:
        raise RuntimeError("saisie non mise en file : %r" % (ET.tostring(saisie)[:200] if saisie is not None else None))
    suivi = '<TraitementEnCours>%s<Traitement G="%s"/></TraitementEnCours>' % (signature, traitement.get("G"))

    def suivre(client):
        fin = time.monotonic() + delai
        while True:
            racine = _element(client.appeler("TraitementEnCours", suivi))
            etiquettes = [e.tag for e in racine if e.tag != "Chrono"] if racine is not None else []
            if etiquettes != ["Traitement"] or time.monotonic() > fin:
                return etiquettes
            time.sleep(0.2)

    return suivre(a), suivre(v)


def attaque_requete_decalee_d_une_autre_session(port, victime, attaquant, hote="127.0.0.1"):
    """The victim starts a deferred request ("LiveEdu") and gets its
    "IDRequeteEnCours"; the attacker, in another session, polls with that
    identifier. Answers (the attacker's answer tags, the victim's poll
    tags), "Chrono" left out."""
    signature = SIGNATURE_EMPLOI_DU_TEMPS
    v, a = _victime_et_attaquant(port, victime, attaquant, hote, 11)
    debut = _element(v.appeler("LiveEdu", "<LiveEdu>%s</LiveEdu>" % signature))
    identifiant = debut.findtext("IDRequeteEnCours") if debut is not None else None
    if not identifiant:
        raise RuntimeError("pas d'identifiant de requête : %r" % (ET.tostring(debut)[:200] if debut is not None else None))
    suivi = "<LiveEdu>%s%s</LiveEdu>" % (signature, valeur_texte("IDRequeteEnCours", identifiant))

    def etiquettes(client):
        racine = _element(client.appeler("LiveEdu", suivi))
        return [e.tag for e in racine if e.tag != "Chrono"] if racine is not None else []

    return etiquettes(a), etiquettes(v)




def _rejouer_calendrier_ressource(options):
    obtenus = attaque_calendrier_d_une_ressource(options.port, options.espace, options.identifiant,
                                                 options.mot_de_passe or "", options.genre, options.onglet,
                                                 hote=options.hote, source=options.source)
    for jeton, statut, corps in obtenus:
        print("calendrier obtenu par le jeton %s : %d, %d octets" % (jeton, statut, len(corps)))
    print("refusé" if not obtenus else "%d calendriers d'autres lignes" % len(obtenus))
    return 1 if obtenus else 0


def _rejouer_suivi_d_une_autre_session(options):
    if not options.compte_victime:
        print("--compte-victime est nécessaire pour %s" % options.attaque)
        return 2
    attaquant = (options.espace, options.identifiant, options.mot_de_passe or "")
    victime = (int(options.compte_victime[0]), options.compte_victime[1], options.compte_victime[2])
    jouer = attaque_suivi_d_une_autre_session if options.attaque == "suivi-saisie" else \
        attaque_requete_decalee_d_une_autre_session
    obtenu, propre = jouer(options.port, victime, attaquant, options.hote)
    print("l'attaquant reçoit %r ; la victime reçoit %r" % (obtenu, propre))
    return 1 if obtenu else 0


def trame_longueur_enorme(cle=""):
    """An AES frame of one block (an order number's) whose length field says
    1,000,000,000: what a reader that trusted the field would size a text
    by."""
    trame = forme_aes("1__" + "0" * 13, cle)
    return trame[:32] + "1000000000" + trame[42:]


def attaque_longueur_enorme(port, espace=1, hote="127.0.0.1", source=None, delai=5.0):
    """A declared length trusted: a new browser's request of a few hundred
    bytes whose order number (form and secured path) declares 1,000,000,000
    characters. A server that holds answers its error at once. Answers
    (passed, seconds taken, error code)."""
    client = ClientEspaces(port, hote, espace, source)
    debut = time.monotonic()
    reponse = client.appeler("FonctionParametres",
                             '<FonctionParametres><Espace G="%d"/></FonctionParametres>' % espace,
                             ordre_code=trame_longueur_enorme())
    duree = time.monotonic() - debut
    return reponse.erreur is None or duree >= delai, duree, reponse.erreur


def _rejouer_longueur_enorme(options):
    passe, duree, erreur = attaque_longueur_enorme(options.port, options.espace, options.hote, options.source)
    print("%s en %.1f s (erreur %s)" % ("attaque passée" if passe else "attaque refusée", duree, erreur))
    return 1 if passe else 0


# The attacks of --attaque, each replayed from the command line's options.
ATTAQUES = {"challenge-en-clair": _rejouer_challenge_en_clair, "session-zero": _rejouer_session_zero,
            "devinette": _rejouer_devinette, "calendrier-ressource": _rejouer_calendrier_ressource,
            "suivi-saisie": _rejouer_suivi_d_une_autre_session,
            "requete-decalee": _rejouer_suivi_d_une_autre_session, "longueur-enorme": _rejouer_longueur_enorme}


# What --help says after the options: the spaces, the outputs, the refusals.
def _epilogue():
    lignes = ["spaces (--espace):"]
    lignes += ["  " + voc.texte_espace(numero) for numero in voc.ESPACES_DE_CONNEXION]
    lignes += ["  In spaces %s a page's request names its member (--membre)."
               % ", ".join(str(e) for e in sorted(voc.MEMBRE_REQUIS)),
               "",
               "outputs of --page (--sortie):",
               "  xml    the answer indented, the meaning of each G it knows in a comment (default)",
               "  texte  the timetable (PageEmploiDuTemps) and the report card (PageBulletins) as text;",
               "         the other pages as with xml",
               "  brut   the answer as the server sent it, on one line",
               "",
               "refusals of a login (Acces G=n):"]
    lignes += ["  %d  %s" % (g, sens) for g, sens in sorted(voc.ACCES.items())]
    lignes += ["", "error answers (erreur n):"]
    lignes += ["  %2d  %s: %s" % (code, nom, sens) for code, (nom, sens) in sorted(voc.ERREURS.items()) if code]
    lignes += ["", "exit status: 0 done, 1 refused or empty answer or the page's own error, 2 bad options."]
    return "\n".join(lignes)


def _arguments():
    arguments = argparse.ArgumentParser(description="The spaces' client: logs in to a space of the program as a "
                                        "browser does and prints the answer of a page readably. It also "
                                        "replays attacks, for the tests of the program's refusals.",
                                        epilog=_epilogue(),
                                        formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--hote", default="127.0.0.1", help="the server's address (127.0.0.1)")
    arguments.add_argument("--port", type=int, required=True, help="the spaces' port, as the program prints it")
    arguments.add_argument("--espace", type=int, default=1, help="the space logged in to, a number listed below (1)")
    arguments.add_argument("--identifiant", help="the login; without it, only the parameters request is sent")
    arguments.add_argument("--mot-de-passe", dest="mot_de_passe", help="the login's password (any case)")
    arguments.add_argument("--source", help="the local address to connect from")
    arguments.add_argument("--page", help="after the login, asks this page function (PageEmploiDuTemps, "
                           "PageBulletins, ...) and prints its answer (--sortie)")
    arguments.add_argument("--parametres", default="{}",
                           help="--page: its request as a JSON object: \"Onglet\" the page's tab (always needed), "
                           "\"Membre\" the member, any other key an element of the request; an element with a "
                           "\"G\" and no \"N\" names the first row of that kind the login lists (the member's "
                           "first), e.g. '{\"Onglet\": 16, \"Ressource\": {\"G\": 4}, \"NumeroSemaine\": 11}'")
    arguments.add_argument("--membre", help="--page: the member the request is about, in spaces 2, 4, 5 and 7 (a "
                           "guardian's child, a supervisor's intern, an inspector's teacher): its rank among the "
                           "login's members (1 the first) or its name, or a part of it")
    arguments.add_argument("--sortie", choices=("xml", "texte", "brut"), default="xml",
                           help="--page: how the answer is printed (listed below; xml)")
    attaques = arguments.add_argument_group("replayed attacks (the program holds when they are refused)")
    attaques.add_argument("--attaque", choices=sorted(ATTAQUES),
                           help="replays an attack; the program holds when it is refused (exit 0)")
    attaques.add_argument("--victime", help="challenge-en-clair: the login to take")
    attaques.add_argument("--session", type=int, help="session-zero: the session to take")
    attaques.add_argument("--ordre", type=int, default=1, help="session-zero: the first order number tried")
    attaques.add_argument("--essais", type=int, default=20, help="session-zero: the numbers tried")
    attaques.add_argument("--fonction", default="PageEmploiDuTemps", help="session-zero: the function called")
    attaques.add_argument("--parametre", default='<PageEmploiDuTemps><_Signature_><Onglet G="16"/></_Signature_>'
                           '</PageEmploiDuTemps>', help="session-zero: the request, in clear (a teacher's timetable)")
    attaques.add_argument("--nombre", type=int, default=20,
                           help="devinette: the identifications of --identifiant asked")
    attaques.add_argument("--candidats", help="devinette: a file of candidate passwords, one a line, tried on "
                           "each challenge served")
    attaques.add_argument("--genre", type=int, default=3,
                           help="calendrier-ressource: the kind of row named in \"Ressource\" (3 teacher, 4 pupil)")
    attaques.add_argument("--onglet", type=int, default=16, help="calendrier-ressource: the tab of the request")
    attaques.add_argument("--compte-victime", dest="compte_victime", nargs=3,
                           metavar=("ESPACE", "IDENTIFIANT", "MOT_DE_PASSE"),
                           help="suivi-saisie, requete-decalee: the user whose request the attacker follows")
    return arguments


def _connecter(client, options):
    """The login; None, with the refusal printed, when it is refused."""
    try:
        racine = client.connecter(options.identifiant, options.mot_de_passe or "")
    except RuntimeError as e:
        print("connexion impossible : %s" % e)
        return None
    acces = racine.find("Acces")
    if acces is not None:
        print("accès refusé (%s)" % voc.texte_acces(acces.get("G")))
        return None
    return racine


def _erreur_de_reponse(reponse):
    """What an answer that is not a page says went wrong, or None."""
    if reponse.erreur is not None:
        return voc.texte_erreur(reponse.erreur)
    if reponse.corps is None:
        return "réponse inattendue (statut HTTP %d) : %r" % (reponse.statut, reponse.brut[:200])
    return None


def _afficher_page(client, options, authentification, parametres):
    """Asks the page and prints its answer; the exit status."""
    membre = None
    membres = pages.membres_de_la_connexion(authentification, options.espace)
    try:
        if options.membre is not None:
            if not membres:
                print("--membre : l'espace %d ne nomme pas de membre dans ses demandes, ou ce compte n'en a aucun"
                      % options.espace)
                return 2
            membre = pages.choisir_membre(membres, options.membre)
        requete = pages.requete_de_page(options.page, parametres, authentification, membre)
    except pages.ErreurRequete as e:
        print("requête impossible : %s" % e)
        return 2
    reponse = client.appeler(options.page, requete)
    erreur = _erreur_de_reponse(reponse)
    if erreur:
        print(erreur)
        return 1
    racine = ET.fromstring(reponse.corps)
    if rendu.reponse_vide(racine):
        print(pages.explication_reponse_vide(requete, options.espace, membres))
        return 1
    texte = None
    if options.sortie == "brut":
        texte = reponse.corps.rstrip("\n") + "\n"
    elif options.sortie == "texte":
        texte = rendu.texte_de_reponse(racine, rendu.Grille.depuis_parametres(client.parametres),
                                       pages.titre_de_page(authentification, requete))
    sys.stdout.write(texte if texte is not None else rendu.xml_lisible(racine))
    return 1 if racine.find("MessageErreur") is not None else 0


def main():
    arguments = _arguments()
    options = arguments.parse_args()
    if options.espace not in voc.ESPACES:
        arguments.error("--espace %d : pas un espace (voir la liste de --help)" % options.espace)
    if options.attaque:
        return ATTAQUES[options.attaque](options)
    parametres = None
    if options.page is not None:
        if options.identifiant is None:
            arguments.error("--page demande --identifiant et --mot-de-passe")
        try:
            parametres = json.loads(options.parametres)
        except ValueError as e:
            arguments.error("--parametres n'est pas du JSON : %s" % e)
        if not isinstance(parametres, dict):
            arguments.error("--parametres doit être un objet JSON")
    elif options.membre is not None:
        arguments.error("--membre sert à --page")
    client = ClientEspaces(options.port, options.hote, options.espace, options.source)
    if options.identifiant is not None:
        racine = _connecter(client, options)
        if racine is None:
            return 1
        if options.page is None:
            print("connecté, session %d" % client.session)
            return 0
        return _afficher_page(client, options, racine, parametres)
    reponse = client.appeler("FonctionParametres", "<FonctionParametres/>")
    if reponse.session is None:
        print("réponse inattendue (%d) : %r" % (reponse.statut, reponse.brut[:200]))
        return 1
    if reponse.erreur is not None:
        print(voc.texte_erreur(reponse.erreur))
        return 1
    print("session %d, numéro d'ordre %d" % (reponse.session, reponse.ordre))
    print(reponse.corps)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrokenPipeError:
        # The reader (head, less) closed before the end: nothing is wrong,
        # and nothing more is written to it at exit.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        sys.exit(0)
