#pragma once
// MappingStringCardinal: the mapping from texts (unique keys) to unsigned
// 32-bit values that the table mappings use, an instance of the foundation's
// mapping template (foundation/Mapping.h). Keys compare ordinally, code unit
// by code unit and case-sensitive, a prefix sorting first; values as unsigned
// numbers; the index by value orders by value, then key. A value type: copies
// share their arrays until one of them writes. One thread at a time.
#include <cstdint>

#include "foundation/ComparaisonElements.h"
#include "foundation/Mapping.h"
#include "platform/Texte.h"

using TMappingStringCardinal_Modele =
    TemplateMapping<Chaine, uint32_t, TComparaisonElements<Chaine>, TComparaisonElements<uint32_t>>;
extern template struct TemplateMapping<Chaine, uint32_t, TComparaisonElements<Chaine>, TComparaisonElements<uint32_t>>;

struct MappingStringCardinal : private TMappingStringCardinal_Modele {
  using TMappingStringCardinal_Modele::TIterateurMappingClef;
  using TMappingStringCardinal_Modele::TPaire;

  using TMappingStringCardinal_Modele::Initialiser;
  // Both counts to 0 and the holes forgotten; Assocs and the indexes keep
  // their storage.
  using TMappingStringCardinal_Modele::Vider;
  // The key's value; 0 when absent (Existe tells an absent key from a 0).
  using TMappingStringCardinal_Modele::Valeur;
  using TMappingStringCardinal_Modele::Existe;
  using TMappingStringCardinal_Modele::NombreAssocs;
  using TMappingStringCardinal_Modele::Clefs;
  // Binary search of the key in IndexParCle: True with its position, or
  // False with the position where it would be inserted.
  using TMappingStringCardinal_Modele::ChercherCle;

  // A present key takes the value (ModifierValeur); an absent one is inserted
  // with it (Inserer).
  void Definir(const Chaine& ACle, uint32_t AValeur);
  // Inserts an absent key at APosition of IndexParCle (as ChercherCle gives
  // it): in the last hole, or in the next slot (Assocs growing by 10 when
  // full), then in both indexes. A position outside 0..NbAssocsIndexees (it
  // would write past the index) or a key already present (it would be there
  // twice) raises EListError.
  void Inserer(const Chaine& ACle, uint32_t AValeur, int32_t APosition);
  // The key at APosition of IndexParCle takes AValeur, the index by value
  // following it. A position outside the live keys raises EListError.
  void ModifierValeur(int32_t APosition, uint32_t AValeur);

  using TMappingStringCardinal_Modele::Assocs;
  using TMappingStringCardinal_Modele::Trous;
  using TMappingStringCardinal_Modele::IndexParCle;
  using TMappingStringCardinal_Modele::IndexParValeur;
  using TMappingStringCardinal_Modele::NbAssocs;
  using TMappingStringCardinal_Modele::NbAssocsIndexees;
  using TMappingStringCardinal_Modele::AvecLookupInverse;
};
