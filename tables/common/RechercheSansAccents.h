#pragma once
// The accent-insensitive finders of the school tables. The searched texts
// (one per leading text field of the index) are turned into US-ASCII, so that
// accented letters lose their accents; a walk of the index starts at the first
// entry whose key is not below them, and only that first entry is accepted,
// when each of its fields equals its text ignoring case and diacritics (French
// collation, string sort: hyphens and apostrophes count). Some tables trim
// both sides of the comparison of blanks and control characters, others
// compare them as they are.
//   uint32_t TXiCivilite::NumeroCiviliteDeNom(const Chaine& ANom, bool ASansAccents) {
//     if (!ASansAccents) return NumeroCiviliteDeNomExact(ANom);
//     return NumeroSansAccents(FIndexNom, {ANom}, true);
//   }
// Tables whose search checks more (the next entry, another field) use the two
// steps. Main thread only, as the tables.
#include <cstdint>
#include <initializer_list>

#include "datacore/IndexXi.h"

// The text as the key of these searches: through US-ASCII and back.
Chaine TexteCleSansAccents(ChaineVue ATexte);

// Starts the walk at the first entry not below the converted texts, comparing
// as many fields as texts; True when that entry's key equals them exactly.
bool InitParcoursSansAccents(TParcoursIndex& AParcours, TIndexComparaison_* AIndex,
                             std::initializer_list<ChaineVue> ATextes);

// Whether the leading fields of the article (texts of AIndex's record) equal
// ATextes ignoring case and diacritics; both sides trimmed when ARogner.
bool TextesEgauxSansAccents(TIndexComparaison_* AIndex, uint32_t ANumero, std::initializer_list<ChaineVue> ATextes,
                            bool ARogner);

// The whole search: the first entry of the walk when it matches, else 0.
uint32_t NumeroSansAccents(TIndexComparaison_* AIndex, std::initializer_list<ChaineVue> ATextes, bool ARogner);
