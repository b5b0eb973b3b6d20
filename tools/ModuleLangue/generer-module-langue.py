#!/usr/bin/env python3
"""The French language module laid beside the program, made from the catalogue.

Every text of the program is a catalogue entry declared in the sources as
    const TResourceString rsNom{"cle", u"texte", numero};
(numero optional). This script reads those declarations from the program's
sources (the layers' folders and app/, tests and tools left out) and writes,
in the output folder (the program's folder of a build):
    Config.lng                          Defaut=langues/francais, CR LF
    langues/francais/RCDATA/CHAINES     one <chaine> per key, UTF-8
and, with --catalogue-compile, a C++ source listing the entries that headers
declare, by which a test compares the module with the compiled-in texts.

The texts are C++ string literals: adjacent literals are joined and every
escape is resolved as the compiler does. CR and LF are written as numeric
entities, since the reader turns raw line breaks into CR LF: a text keeps its
exact line breaks. The module's locale entry is the French one, "1036".

generer-module-langue.py <source folder> <output folder> [--catalogue-compile <file.cpp>]
"""
import os
import re
import sys

DOSSIERS_PROGRAMME = ["platform", "foundation", "shell", "datacore", "tables", "queries", "base", "services",
                      "storage", "link", "domain", "http", "web", "pages", "reports", "verification", "ui", "app"]
CLE_LOCALE = "ChangementDeLangue_RS_LocaleModuleDeRessources"
LOCALE_FRANCAIS = "1036"
MODULE = "langues/francais"


class ErreurCatalogue(Exception):
    pass


def sources_du_programme(racine):
    """The program's .cpp and .h files, in a fixed order."""
    fichiers = []
    for dossier in DOSSIERS_PROGRAMME:
        base = os.path.join(racine, dossier)
        for chemin, sous_dossiers, noms in os.walk(base):
            sous_dossiers[:] = sorted(d for d in sous_dossiers if d != "tests")
            for nom in sorted(noms):
                if nom.endswith((".cpp", ".h")):
                    fichiers.append(os.path.join(chemin, nom))
    return fichiers


ECHAPPEMENTS_SIMPLES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", "\"": "\"", "'": "'", "?": "?", "a": "\a",
                        "b": "\b", "f": "\f", "v": "\v"}


def decoder_echappements(brut, position, fichier):
    """The text of a literal's content (between its quotes), escapes resolved."""
    texte = []
    i = 0
    while i < len(brut):
        c = brut[i]
        if c != "\\":
            texte.append(c)
            i += 1
            continue
        i += 1
        if i >= len(brut):
            raise ErreurCatalogue("%s:%d : échappement incomplet" % (fichier, position))
        c = brut[i]
        if c in ECHAPPEMENTS_SIMPLES:
            texte.append(ECHAPPEMENTS_SIMPLES[c])
            i += 1
        elif c in "01234567":
            j = i
            while j < len(brut) and j < i + 3 and brut[j] in "01234567":
                j += 1
            texte.append(chr(int(brut[i:j], 8)))
            i = j
        elif c == "x":
            j = i + 1
            while j < len(brut) and brut[j] in "0123456789abcdefABCDEF":
                j += 1
            if j == i + 1:
                raise ErreurCatalogue("%s:%d : \\x sans chiffre" % (fichier, position))
            texte.append(chr(int(brut[i + 1:j], 16)))
            i = j
        elif c in "uU":
            n = 4 if c == "u" else 8
            chiffres = brut[i + 1:i + 1 + n]
            if len(chiffres) != n or not re.fullmatch(r"[0-9a-fA-F]+", chiffres):
                raise ErreurCatalogue("%s:%d : \\%s incorrect" % (fichier, position, c))
            texte.append(chr(int(chiffres, 16)))
            i += 1 + n
        else:
            # What the compiler does with an unknown escape (with a warning).
            texte.append(c)
            i += 1
    return "".join(texte)


# One token of an initializer: a comment, a string literal (ordinary or raw,
# with its prefix), a number, a comma, blanks.
JETON = re.compile(r"""
    (?P<blanc>\s+)
  | (?P<commentaire>//[^\n]*|/\*.*?\*/)
  | (?P<brut>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?P<contenu_brut>.*?)\)(?P=delim)")
  | (?P<chaine>(?:u8|u|U|L)?"(?P<contenu>(?:\\.|[^"\\\n])*)")
  | (?P<nombre>[0-9]+[uUlL]*)
  | (?P<virgule>,)
  | (?P<fin>\})
""", re.VERBOSE | re.DOTALL)

DECLARATION = re.compile(r"\bTResourceString\s+(\w+)\s*\{")


def sans_commentaires_ni_chaines(texte):
    """The text with comments and literals blanked (same length), so that a
    declaration is looked for in code only."""
    resultat = list(texte)
    motif = re.compile(r'//[^\n]*|/\*.*?\*/|(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(.*?\)\1"|(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"'
                       r"|'(?:\\.|[^'\\\n])*'", re.DOTALL)
    for m in motif.finditer(texte):
        for i in range(m.start(), m.end()):
            if resultat[i] != "\n":
                resultat[i] = " "
    return "".join(resultat)


def lire_initialiseur(texte, debut, fichier):
    """The values (strings and numbers) of the braces that start at debut, and
    the position after the closing brace."""
    ligne = texte.count("\n", 0, debut) + 1
    valeurs = [[]]
    i = debut
    while True:
        m = JETON.match(texte, i)
        if m is None:
            raise ErreurCatalogue("%s:%d : initialiseur non reconnu : %r" % (fichier, ligne, texte[i:i + 40]))
        i = m.end()
        if m.group("fin"):
            break
        if m.group("virgule"):
            valeurs.append([])
        elif m.group("chaine") is not None:
            valeurs[-1].append(decoder_echappements(m.group("contenu"), ligne, fichier))
        elif m.group("brut") is not None:
            valeurs[-1].append(m.group("contenu_brut"))
        elif m.group("nombre"):
            valeurs[-1].append(int(re.match(r"[0-9]+", m.group("nombre")).group(0)))
    if valeurs and valeurs[-1] == [] and len(valeurs) > 1:
        valeurs.pop()  # a trailing comma
    champs = []
    for morceaux in valeurs:
        if morceaux and all(isinstance(x, str) for x in morceaux):
            champs.append("".join(morceaux))
        elif len(morceaux) == 1 and isinstance(morceaux[0], int):
            champs.append(morceaux[0])
        else:
            raise ErreurCatalogue("%s:%d : valeur d'entrée non reconnue" % (fichier, ligne))
    if not (2 <= len(champs) <= 3) or not isinstance(champs[0], str) or not isinstance(champs[1], str) or (
            len(champs) == 3 and not isinstance(champs[2], int)):
        raise ErreurCatalogue("%s:%d : une entrée est {\"clé\", u\"texte\"[, numéro]}" % (fichier, ligne))
    return champs, i


def lire_catalogue(racine):
    """The entries (key, text, number, file, name) in source order, and the
    names that headers declare (file, name)."""
    entrees = []
    externes = []
    for fichier in sources_du_programme(racine):
        with open(fichier, encoding="utf-8") as f:
            texte = f.read()
        code = sans_commentaires_ni_chaines(texte)
        relatif = os.path.relpath(fichier, racine)
        for m in DECLARATION.finditer(code):
            champs, _ = lire_initialiseur(texte, m.end(), relatif)
            numero = champs[2] if len(champs) == 3 else 0
            entrees.append((champs[0], champs[1], numero, relatif, m.group(1)))
        if fichier.endswith(".h"):
            for m in re.finditer(r"\bextern\s+const\s+TResourceString\s+(\w+)\s*;", code):
                externes.append((relatif, m.group(1)))
    return entrees, externes


def textes_par_cle(entrees):
    """key -> text, the locale entry given its French value. A key declared
    twice must carry one text (keys are compared without case)."""
    vus = {}
    textes = []
    for cle, texte, _, fichier, nom in entrees:
        if cle == CLE_LOCALE:
            texte = LOCALE_FRANCAIS
        cle_min = cle.lower()
        if cle_min in vus:
            if vus[cle_min][1] != texte:
                raise ErreurCatalogue("%s : la clé %s a deux textes (%s, %s)" % (fichier, cle, vus[cle_min][0], nom))
            continue
        vus[cle_min] = (nom, texte)
        textes.append((cle, texte))
    if CLE_LOCALE.lower() not in vus:
        raise ErreurCatalogue("le catalogue n'a pas l'entrée " + CLE_LOCALE)
    return textes


def echapper(texte, dans_cle):
    sortie = []
    for c in texte:
        o = ord(c)
        if c == "&":
            sortie.append("&amp;")
        elif c == "<":
            sortie.append("&lt;")
        elif c == ">":
            sortie.append("&gt;")
        elif c == "\"" and dans_cle:
            sortie.append("&quot;")
        elif (o < 32 and c != "\t") or o == 127:
            # CR and LF as entities keep their exact form (raw breaks read as CR LF).
            sortie.append("&#%d;" % o)
        elif 0xD800 <= o <= 0xDFFF:
            raise ErreurCatalogue("texte avec une demi-paire UTF-16")
        else:
            sortie.append(c)
    return "".join(sortie)


def chaines(textes):
    lignes = ["<chaines>"]
    for cle, texte in textes:
        lignes.append("<chaine cle=\"%s\">%s</chaine>" % (echapper(cle, True), echapper(texte, False)))
    lignes.append("</chaines>")
    return ("\r\n".join(lignes) + "\r\n").encode("utf-8")


def litteral_cpp(texte):
    return "\"" + "".join("\\%03o" % b if b < 32 or b >= 127 or b in (34, 92) else chr(b)
                          for b in texte.encode("utf-8")) + "\""


def catalogue_compile(entrees, externes):
    """A C++ source listing, for the module's test, every entry a header
    declares, and the number of keys the module must hold."""
    definis = {nom for _, _, _, _, nom in entrees}
    entetes = sorted({f for f, nom in externes if nom in definis})
    noms = []
    for _, nom in externes:
        if nom in definis and nom not in noms:
            noms.append(nom)
    cles = len(textes_par_cle(entrees))
    lignes = ["// Made by tools/ModuleLangue/generer-module-langue.py: do not edit.",
              "#include <cstddef>", "", "#include \"platform/Ressources.h\""]
    lignes += ["#include \"%s\"" % e for e in entetes]
    lignes += ["", "namespace CatalogueCompile {", "",
               "extern const TResourceString* const kEntrees[];", "extern const size_t kNombreEntrees;",
               "extern const size_t kNombreCles;", "extern const char* const kClesLues[];", "",
               "const TResourceString* const kEntrees[] = {"]
    lignes += ["    &%s," % nom for nom in noms]
    lignes += ["};", "const size_t kNombreEntrees = sizeof(kEntrees) / sizeof(kEntrees[0]);",
               "const size_t kNombreCles = %d;" % cles, "// Every key the script read, in its order.",
               "const char* const kClesLues[] = {"]
    lignes += ["    %s," % litteral_cpp(cle) for cle, _ in textes_par_cle(entrees)]
    lignes += ["};", "", "}  // namespace CatalogueCompile", ""]
    return "\n".join(lignes).encode("utf-8")


def ecrire(chemin, octets):
    """Writes only what changed, so that dependent steps do not run again."""
    try:
        with open(chemin, "rb") as f:
            if f.read() == octets:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(chemin) or ".", exist_ok=True)
    provisoire = chemin + ".tmp"
    with open(provisoire, "wb") as f:
        f.write(octets)
    os.replace(provisoire, chemin)


def main(arguments):
    if len(arguments) not in (2, 4) or (len(arguments) == 4 and arguments[2] != "--catalogue-compile"):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    racine, sortie = arguments[0], arguments[1]
    try:
        entrees, externes = lire_catalogue(racine)
        textes = textes_par_cle(entrees)
        ecrire(os.path.join(sortie, "Config.lng"), ("Defaut=" + MODULE + "\r\n").encode("ascii"))
        ecrire(os.path.join(sortie, MODULE, "RCDATA", "CHAINES"), chaines(textes))
        if len(arguments) == 4:
            ecrire(arguments[3], catalogue_compile(entrees, externes))
    except ErreurCatalogue as e:
        print("ECHEC : " + str(e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
