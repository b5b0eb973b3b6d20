#pragma once
// The rich texts of the help and notice boxes, read from their RTF bytes
// into paragraphs of formatted runs (ui/kit/format-textes-riches.md): bold,
// italic, underline, the colour table's colours, "\'xx" in code page 1252,
// "\u", HYPERLINK fields (their result text carries the link); every other
// destination (fonts, styles, pictures, information...) is skipped. The
// bytes come from outside the program (resources, files): nesting, sizes
// and counts are bounded, and a malformed or cut text gives no content at
// all, never a part of it. No window system here. Any thread.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Texte.h"

namespace LecteurRTF {

// The bounds of a text: its size, the depth of its groups, its colour
// table, a control word's letters and its parameter's digits, a field's
// instruction.
inline constexpr size_t cTailleMax = 1024 * 1024;
inline constexpr int32_t cProfondeurMax = 64;
inline constexpr size_t cCouleursMax = 1024;
inline constexpr size_t cLettresMotMax = 32;
inline constexpr size_t cChiffresParametreMax = 10;
inline constexpr size_t cInstructionChampMax = 4096;

struct TFragment {
  Chaine Texte;
  bool Gras = false;
  bool Italique = false;
  bool Souligne = false;
  // A TColor (0x00BBGGRR) from the colour table; -1: the default colour.
  int32_t Couleur = -1;
  // The target of the HYPERLINK field the run shows; empty: no link.
  Chaine Lien;
};

struct TParagraphe {
  std::vector<TFragment> Fragments;
};

struct TDocument {
  std::vector<TParagraphe> Paragraphes;
  // The text of every run, paragraphs separated by "\n".
  Chaine TexteBrut() const;
};

enum class TErreur : uint8_t {
  Aucune,
  // The bytes do not begin with "{\rtf".
  PasRTF,
  // More than cTailleMax bytes.
  TropLong,
  // The text ends inside a group, or in the middle of a control.
  Tronque,
  // A "}" with no group open.
  GroupeNonOuvert,
  // Groups nested deeper than cProfondeurMax.
  TropProfond,
  // A control word or its parameter longer than allowed, or "\'" not
  // followed by two hexadecimal digits.
  ControleInvalide,
  // More colours than cCouleursMax, fields within fields deeper than
  // cProfondeurMax, or a field instruction longer than cInstructionChampMax.
  TropDElements,
};

struct TResultat {
  TErreur Erreur = TErreur::Aucune;
  // The byte where the reading stopped on an error.
  size_t Position = 0;
  bool Reussi() const { return Erreur == TErreur::Aucune; }
};

// Reads AOctets into ADocument, emptied first; on an error ADocument stays
// empty.
TResultat Lire(std::string_view AOctets, TDocument& ADocument);

}  // namespace LecteurRTF
