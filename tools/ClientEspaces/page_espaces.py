"""A page after the login, as the web client asks it: the request built from
a JSON object, the member it is about, and what an answer means.

The signature ("_Signature_") of every request of a logged-in session
carries the tab the page belongs to ("Onglet"); in the parents', companies'
and academy's spaces (2, 7, 4, 5) it also names the member the request is
about ("Membre": a guardian's child, a supervisor's intern, an inspector's
teacher), one of the rows the login's answer listed. A request whose
signature lacks one of them is refused by the server's checks without a
word: its answer holds nothing but its stopwatch. explication_reponse_vide
says which node was missing.

Standard library only; the requests are sent by client_espaces.ClientEspaces.
"""
import xml.etree.ElementTree as ET

import vocabulaire_espaces as voc

# The keys of the JSON object that go to the signature, not to the root.
CLES_DE_SIGNATURE = ("Onglet", "Membre")


class ErreurRequete(ValueError):
    """A request the client cannot build from what it was given."""


def _valeur_typee(element, valeur):
    """A JSON scalar as the exchange's typed value: an integer T="1", a
    boolean T="2", a text T="3"."""
    if isinstance(valeur, bool):
        element.set("T", "2")
        element.text = "true" if valeur else "false"
    elif isinstance(valeur, int):
        element.set("T", "1")
        element.text = str(valeur)
    elif isinstance(valeur, str):
        element.set("T", "3")
        element.text = valeur
    else:
        raise ErreurRequete("valeur ni entier, ni booléen, ni texte : %r" % (valeur,))


def _ligne_de_la_connexion(portees, nom, genre):
    """The token of the first row of that name and kind in the first of the
    portees (elements of the login answer) that names one, else of the first
    "Ressource" of that kind there (the user himself, a guardian's child);
    None when none names one."""
    for portee in portees:
        if portee is None:
            continue
        for etiquette in (nom, "Ressource"):
            for element in portee.iter(etiquette):
                if element.get("G") == str(genre) and element.get("N"):
                    return element.get("N")
    return None


def _element_de_json(parent, nom, valeur, portees):
    if isinstance(valeur, list):
        for v in valeur:
            _element_de_json(parent, nom, v, portees)
        return
    element = ET.SubElement(parent, nom)
    if not isinstance(valeur, dict):
        _valeur_typee(element, valeur)
        return
    for cle, v in valeur.items():
        if cle == "#":
            element.text = str(v)
        elif isinstance(v, (dict, list)):
            _element_de_json(element, cle, v, portees)
        else:
            element.set(cle, ("true" if v else "false") if isinstance(v, bool) else str(v))
    if element.get("G") is not None and element.get("N") is None:
        jeton = _ligne_de_la_connexion(portees, nom, element.get("G"))
        if jeton is None:
            raise ErreurRequete("la connexion ne nomme aucune ligne %s de genre %s" % (nom, element.get("G")))
        element.set("N", jeton)


def requete_de_page(nom, parametres, authentification=None, membre=None):
    """The request of the page function `nom` from a JSON object:
    "Onglet": n goes to the signature (<_Signature_><Onglet G="n"/>), and so
    does "Membre"; any other key is an element: an integer, a boolean or a
    text its typed value (T 1, 2, 3), an object its attributes ("#" its
    text; an object or a list inside, child elements), a list the element
    repeated. An element given a "G" but no "N" names the row of that kind
    that the member's part of the login answer names first, else the whole
    answer (the pupil himself, the member, the default period): the
    session's tokens are not known before the login.
    membre: the element of the login answer that the request is about (see
    membres_de_la_connexion); it becomes the signature's "Membre" unless the
    object gives one.
        {"Onglet": 16, "Ressource": {"G": 4}, "NumeroSemaine": 11}
    gives <PageEmploiDuTemps><_Signature_><Onglet G="16"/></_Signature_>
    <Ressource G="4" N="<token>"/><NumeroSemaine T="1">11</NumeroSemaine>
    </PageEmploiDuTemps>."""
    racine = ET.Element(nom)
    parametres = dict(parametres or {})
    portees = (membre, authentification)
    if membre is not None and "Membre" not in parametres:
        parametres["Membre"] = {"G": int(membre.get("G")), "N": membre.get("N")}
    if any(cle in parametres for cle in CLES_DE_SIGNATURE):
        signature = ET.SubElement(racine, "_Signature_")
        if "Onglet" in parametres:
            ET.SubElement(signature, "Onglet", G=str(parametres.pop("Onglet")))
        if "Membre" in parametres:
            _element_de_json(signature, "Membre", parametres.pop("Membre"), portees)
    for cle, valeur in parametres.items():
        _element_de_json(racine, cle, valeur, portees)
    return ET.tostring(racine, encoding="unicode")


def demander_page(client, authentification, nom, parametres, membre=None):
    """Asks the page of a logged-in client: (answer's XML, error code)."""
    reponse = client.appeler(nom, requete_de_page(nom, parametres, authentification, membre))
    return reponse.corps, reponse.erreur


# --- the members a login lists

def membres_de_la_connexion(authentification, espace):
    """The rows a request of that space may be about, as the login answer
    lists them under its user (a guardian's children, a supervisor's
    interns, an inspector's teachers), each once, in the answer's order;
    empty in the spaces whose requests name no member."""
    genre = voc.MEMBRE_REQUIS.get(espace)
    utilisateur = authentification.find("Ressource") if authentification is not None else None
    if genre is None or utilisateur is None:
        return []
    membres, vus = [], set()
    for element in utilisateur.iter("Ressource"):
        if element is not utilisateur and element.get("G") == str(genre) and element.get("N") not in vus:
            vus.add(element.get("N"))
            membres.append(element)
    return membres


def liste_des_membres(membres):
    return ", ".join("%d %s" % (rang, m.get("L") or "?") for rang, m in enumerate(membres, start=1)) or "aucun"


def choisir_membre(membres, choix):
    """The member named by its rank among the login's members (1 the first)
    or by its name (the whole name or a part of it that names one member
    only, case ignored)."""
    choix = choix.strip()
    if choix.isdigit():
        rang = int(choix)
        if 1 <= rang <= len(membres):
            return membres[rang - 1]
        raise ErreurRequete("pas de membre %d ; les membres de ce compte : %s" % (rang, liste_des_membres(membres)))
    cherche = choix.casefold()
    exacts = [m for m in membres if (m.get("L") or "").casefold() == cherche]
    proches = exacts or [m for m in membres if cherche in (m.get("L") or "").casefold()]
    if len(proches) == 1:
        return proches[0]
    raise ErreurRequete("%s membre « %s » ; les membres de ce compte : %s"
                        % ("plus d'un" if proches else "aucun", choix, liste_des_membres(membres)))


def libelle_du_jeton(authentification, etiquettes, jeton, genre=None):
    """The label the login answer gives the row of that token among its
    elements of those names (and of that kind when given): a token stands
    for an ident, which names a row in every table, so that the same token
    may name a pupil and a level. None when it names none."""
    if authentification is None or not jeton:
        return None
    for element in authentification.iter():
        if element.tag in etiquettes and element.get("N") == jeton and element.get("L") and \
                (genre is None or element.get("G") == genre):
            return element.get("L")
    return None


def titre_de_page(authentification, requete):
    """The heading of a text rendering: whose page it is (the row of the
    request's "Ressource" or "Eleve", else its member, else the user) and
    for when (its week or its period)."""
    racine = ET.fromstring(requete)
    nom = None
    for chemin in ("Ressource", "Eleve", "_Signature_/Membre"):
        element = racine.find(chemin)
        if element is not None and nom is None:
            nom = libelle_du_jeton(authentification, ("Ressource",), element.get("N"), element.get("G"))
    utilisateur = authentification.find("Ressource") if authentification is not None else None
    nom = nom or (utilisateur.get("L") if utilisateur is not None else None)
    quand = []
    semaine = racine.findtext("NumeroSemaine")
    if semaine:
        quand.append("semaine %s" % semaine)
    periode = racine.find("Periode")
    libelle = libelle_du_jeton(authentification, ("Periode", "PeriodeParDefaut"),
                               periode.get("N") if periode is not None else None)
    if libelle:
        quand.append(libelle)
    sujet = {"PageEmploiDuTemps": "Emploi du temps", "PageBulletins": "Bulletin"}.get(racine.tag, racine.tag)
    return "%s%s%s" % (sujet, " de " + nom if nom else "", ", " + ", ".join(quand) if quand else "")


# --- what an empty answer means

def explication_reponse_vide(requete, espace, membres):
    """Why the server answered nothing to that request: the node of the
    signature it lacks, when one is missing."""
    racine = ET.fromstring(requete)
    signature = racine.find("_Signature_")
    if signature is None or signature.find("Onglet") is None:
        return ("réponse vide : la demande n'a pas d'onglet dans sa signature, que le serveur exige de toute "
                "demande d'une session ouverte ; donnez-le dans --parametres (\"Onglet\": le numéro de l'onglet "
                "de la page, par exemple 16 %s, 13 %s)" % (voc.ONGLETS[16], voc.ONGLETS[13]))
    if espace in voc.MEMBRE_REQUIS and signature.find("Membre") is None:
        return ("réponse vide : dans l'espace %d (%s), la signature de la demande doit nommer le membre dont elle "
                "parle ; nommez-le avec --membre (son rang ou son nom) : %s"
                % (espace, voc.ESPACES[espace][0], liste_des_membres(membres)))
    return ("réponse vide : le contrôle des droits a refusé la demande (un élément qui ne nomme pas une ligne de "
            "ce compte ?), ou la page n'a rien à montrer pour ces paramètres (période d'un autre genre que 2 ou "
            "4, date hors de l'année scolaire)")
