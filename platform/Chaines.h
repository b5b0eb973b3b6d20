#pragma once
// The runtime's string routines. Positions are 1-based and lengths count
// UTF-16 code units, as the program's texts do.
//
// Two families of comparison and case mapping:
// - UpperCase, LowerCase, CompareText, SameText touch ASCII letters only and
//   compare code units: fast, locale-free, for keys and identifiers.
// - The Ansi* routines are linguistic (ICU, French rules, never the process
//   locale), for texts a person reads. AnsiCompareStr uses the French collator
//   at tertiary strength (accents, then case, count after the base letters,
//   like CompareString without flags). AnsiCompareText is CompareString with
//   NORM_IGNORECASE: ICU has no "ignore case but keep accents" strength, so it
//   uses secondary strength (accents count, case does not); "école" sorts
//   after "Ecole" and "ecole" equals "ECOLE". Like Windows' word sort, hyphens
//   and apostrophes count only when the texts are otherwise equal, so
//   "coop" and "co-op" sort together without being equal. Both answer <0, 0
//   or >0 and may be called from any thread (the collators are built once and
//   only read).
#include <cstdint>

#include "platform/Texte.h"

// Removes leading and trailing characters <= U+0020 (blanks, tabs, controls).
Chaine Trim(ChaineVue AChaine);
Chaine TrimLeft(ChaineVue AChaine);
Chaine TrimRight(ChaineVue AChaine);

// 'a'..'z' <-> 'A'..'Z' only; every other code unit is kept.
Chaine UpperCase(ChaineVue AChaine);
Chaine LowerCase(ChaineVue AChaine);
// Full case mapping with French rules ("é" -> "É", "ß" -> "SS").
Chaine AnsiUpperCase(ChaineVue AChaine);
Chaine AnsiLowerCase(ChaineVue AChaine);

// Code-unit order.
int CompareStr(ChaineVue A1, ChaineVue A2);
// Code-unit order after folding ASCII letters to upper case.
int CompareText(ChaineVue A1, ChaineVue A2);
bool SameText(ChaineVue A1, ChaineVue A2);
// French collation (see above).
int AnsiCompareStr(ChaineVue A1, ChaineVue A2);
int AnsiCompareText(ChaineVue A1, ChaineVue A2);
// The first 8 bytes of the text's sort key in AnsiCompareText's order, the
// first byte highest: when two prefixes differ, AnsiCompareText orders the
// texts as the prefixes; equal texts have equal prefixes.
uint64_t PrefixeTriAnsiText(ChaineVue AChaine);
bool AnsiSameText(ChaineVue A1, ChaineVue A2);

// Position (1-based) of ASous in AChaine from ADepart on; 0 when absent, when
// ASous is empty or when ADepart is out of range.
int Pos(ChaineVue ASous, ChaineVue AChaine, int ADepart = 1);
// ACount code units from AIndex (1-based). Out-of-range arguments are clipped:
// AIndex < 1 counts from 1, a negative count or an index past the end gives "".
Chaine Copy(ChaineVue AChaine, int AIndex, int ACount);
// Replaces the first (or every) occurrence of AAncien; AIgnorerCasse compares
// characters after their one-to-one upper-case mapping ("é" matches "É").
Chaine StringReplace(ChaineVue AChaine, ChaineVue AAncien, ChaineVue ANouveau, bool ATout,
                     bool AIgnorerCasse);
// ANombre copies of ACaractere ("" when ANombre <= 0).
Chaine StringOfChar(Char ACaractere, int ANombre);
// Surrounds with single quotes, doubling the quotes inside.
Chaine QuotedStr(ChaineVue AChaine);
// Upper-case hexadecimal, at least ANbChiffres digits (zero padded).
Chaine IntToHex(uint64_t AValeur, int ANbChiffres);
