#pragma once
// Mapping from an unsigned 32-bit key (numeric order) to a week set; an absent
// key reads as the empty set.
#include <cstdint>

#include "foundation/ComparaisonElements.h"
#include "foundation/Domaine.h"
#include "foundation/Mapping.h"

// Week sets have no order inside mappings: every comparison puts the first
// set before the second, so that an inverse lookup keeps the sets in the
// order they were given.
struct TOrdreDomaineMapping {
  static int32_t Comparer(const TypeDomaine&, const TypeDomaine&) { return -1; }
};

using TMappingCardinalDomaine_Modele =
    TemplateMapping<uint32_t, TypeDomaine, TComparaisonElements<uint32_t>, TOrdreDomaineMapping>;
extern template struct TemplateMapping<uint32_t, TypeDomaine, TComparaisonElements<uint32_t>, TOrdreDomaineMapping>;

struct MappingCardinalDomaine : private TMappingCardinalDomaine_Modele {
  using TMappingCardinalDomaine_Modele::TIterateurMappingClef;
  using TMappingCardinalDomaine_Modele::TPaire;

  using TMappingCardinalDomaine_Modele::Initialiser;
  using TMappingCardinalDomaine_Modele::Vider;
  void Assigner(const MappingCardinalDomaine& AMapping) { TMappingCardinalDomaine_Modele::Assigner(AMapping); }
  using TMappingCardinalDomaine_Modele::Associer;
  using TMappingCardinalDomaine_Modele::Valeur;
  using TMappingCardinalDomaine_Modele::Existe;
  using TMappingCardinalDomaine_Modele::NombreAssocs;
  using TMappingCardinalDomaine_Modele::Clefs;

  using TMappingCardinalDomaine_Modele::Assocs;
  using TMappingCardinalDomaine_Modele::Trous;
  using TMappingCardinalDomaine_Modele::IndexParCle;
  using TMappingCardinalDomaine_Modele::IndexParValeur;
  using TMappingCardinalDomaine_Modele::NbAssocs;
  using TMappingCardinalDomaine_Modele::NbAssocsIndexees;
  using TMappingCardinalDomaine_Modele::AvecLookupInverse;
};
