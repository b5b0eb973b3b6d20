#pragma once
// Mapping from an unsigned 32-bit key (numeric order) to a sorted set of
// numbers, filled number by number with AjouterDansEnsemble; an absent key
// reads as the empty set.
#include <cstdint>

#include "foundation/ComparaisonElements.h"
#include "foundation/Mapping.h"
#include "foundation/TypeEnsemble.h"

// Sets in mappings: the set with fewer values first, then the first differing
// value decides (unsigned).
struct TOrdreEnsembleCardinalMapping {
  static int32_t Comparer(const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2) {
    const int32_t ordre = A1.Comparer(A2);
    return ordre < 0 ? -1 : (ordre > 0 ? 1 : 0);
  }
};

using TMappingCardinalEnsembleCardinal_Modele =
    TemplateMapping<uint32_t, TypeEnsembleCardinal, TComparaisonElements<uint32_t>, TOrdreEnsembleCardinalMapping>;
extern template struct TemplateMapping<uint32_t, TypeEnsembleCardinal, TComparaisonElements<uint32_t>,
                                       TOrdreEnsembleCardinalMapping>;

struct MappingCardinalEnsembleCardinal : private TMappingCardinalEnsembleCardinal_Modele {
  using TMappingCardinalEnsembleCardinal_Modele::TIterateurMappingClef;
  using TMappingCardinalEnsembleCardinal_Modele::TPaire;

  using TMappingCardinalEnsembleCardinal_Modele::Initialiser;
  using TMappingCardinalEnsembleCardinal_Modele::Vider;
  using TMappingCardinalEnsembleCardinal_Modele::Valeur;
  using TMappingCardinalEnsembleCardinal_Modele::Existe;
  using TMappingCardinalEnsembleCardinal_Modele::NombreAssocs;
  using TMappingCardinalEnsembleCardinal_Modele::Clefs;
  // Adds ANombre to the key's set; an absent key gets the set {ANombre}.
  void AjouterDansEnsemble(uint32_t ACle, uint32_t ANombre);

  using TMappingCardinalEnsembleCardinal_Modele::Assocs;
  using TMappingCardinalEnsembleCardinal_Modele::Trous;
  using TMappingCardinalEnsembleCardinal_Modele::IndexParCle;
  using TMappingCardinalEnsembleCardinal_Modele::IndexParValeur;
  using TMappingCardinalEnsembleCardinal_Modele::NbAssocs;
  using TMappingCardinalEnsembleCardinal_Modele::NbAssocsIndexees;
  using TMappingCardinalEnsembleCardinal_Modele::AvecLookupInverse;
};
