#pragma once
// Mapping from an unsigned 32-bit key to an unsigned 32-bit value, both in
// numeric order; an absent key reads as 0.
#include <cstdint>

#include "foundation/ComparaisonElements.h"
#include "foundation/Mapping.h"

using TMappingCardinalCardinal_Modele =
    TemplateMapping<uint32_t, uint32_t, TComparaisonElements<uint32_t>, TComparaisonElements<uint32_t>>;
extern template struct TemplateMapping<uint32_t, uint32_t, TComparaisonElements<uint32_t>,
                                       TComparaisonElements<uint32_t>>;

struct MappingCardinalCardinal : private TMappingCardinalCardinal_Modele {
  using TMappingCardinalCardinal_Modele::TIterateurMappingClef;
  using TMappingCardinalCardinal_Modele::TPaire;

  using TMappingCardinalCardinal_Modele::Initialiser;
  using TMappingCardinalCardinal_Modele::Vider;
  using TMappingCardinalCardinal_Modele::Associer;
  using TMappingCardinalCardinal_Modele::Valeur;
  using TMappingCardinalCardinal_Modele::Existe;
  using TMappingCardinalCardinal_Modele::NombreAssocs;
  using TMappingCardinalCardinal_Modele::Clefs;

  using TMappingCardinalCardinal_Modele::Assocs;
  using TMappingCardinalCardinal_Modele::Trous;
  using TMappingCardinalCardinal_Modele::IndexParCle;
  using TMappingCardinalCardinal_Modele::IndexParValeur;
  using TMappingCardinalCardinal_Modele::NbAssocs;
  using TMappingCardinalCardinal_Modele::NbAssocsIndexees;
  using TMappingCardinalCardinal_Modele::AvecLookupInverse;
};
