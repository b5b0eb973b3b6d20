#pragma once
// The text form of a component description (the help and notice boxes'
// "DFM" resources, ui/kit/format-textes-riches.md): "object Name: Class",
// its properties "Name.Sub = value" one a line, its children, "end".
// Values: integers (decimal or "$" hexadecimal), reals, strings (quoted
// runs, "#" codes, "+" continuations), identifiers, sets "[a, b]", lists
// "( ... )", binary "{ hex }" and collections "< item ... end >". The text
// comes from outside the program: nesting, sizes and counts are bounded, and
// a malformed or cut text gives no object at all. No window system here.
// Any thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Texte.h"

namespace LecteurDescription {

inline constexpr size_t cTailleMax = 1024 * 1024;
// Objects within objects, lists within lists (each counts one level).
inline constexpr int32_t cProfondeurMax = 32;
// Properties of one object or item, children of one object, elements of one
// list or set, items of one collection.
inline constexpr size_t cElementsMax = 4096;
inline constexpr size_t cLongueurNomMax = 255;

struct TPropriete;

enum class TGenreValeur : uint8_t { Entier, Reel, Chaine, Identifiant, Ensemble, Liste, Binaire, Collection };

struct TValeur {
  TGenreValeur Genre = TGenreValeur::Entier;
  int64_t Entier = 0;
  double Reel = 0;
  // A string's characters, an identifier's name.
  Chaine Texte;
  // A set's members.
  std::vector<Chaine> Membres;
  std::vector<TValeur> Liste;
  std::string Octets;
  // A collection's items, each its properties.
  std::vector<std::vector<TPropriete>> Items;
};

struct TPropriete {
  // The dotted path as written ("Aide.Possible").
  Chaine Nom;
  TValeur Valeur;
};

struct TObjet {
  Chaine Nom;
  Chaine Classe;
  std::vector<TPropriete> Proprietes;
  std::vector<TObjet> Enfants;
};

enum class TErreur : uint8_t {
  Aucune,
  TropLong,
  // The text ends before the last "end", or inside a value.
  Tronque,
  // Anything the form does not allow where it stands.
  Syntaxe,
  TropProfond,
  TropDElements,
};

struct TResultat {
  TErreur Erreur = TErreur::Aucune;
  // The line (from 1) where the reading stopped on an error.
  int32_t Ligne = 0;
  bool Reussi() const { return Erreur == TErreur::Aucune; }
};

// Reads the description of one object (what follows its "end" is not
// read); AObjet is emptied first and stays empty on an error. The text's
// bytes are in code page 1252.
TResultat Lire(std::string_view AOctets, TObjet& AObjet);

// The title of a box described in ATexte (the description's bytes read in
// code page 1252), read as the assistant service reads it, from the text
// alone: the first line "  Titre = '...", its literal made of quoted runs
// and "#" codes and ended by the line's end; a doubled quote, a "+"
// continuation or anything else gives an empty title, as does a text
// without that line.
Chaine TitreDeDescription(ChaineVue ATexte);

}  // namespace LecteurDescription
