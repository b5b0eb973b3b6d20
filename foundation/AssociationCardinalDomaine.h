#pragma once
// Association from an unsigned 32-bit key to a week set, keys unique, the
// empty set as null value (associating a set empty on weeks 1 to 52 removes
// the key). Cumuler gathers, key by key, the weeks met.
#include <cstdint>

#include "foundation/Association.h"
#include "foundation/ComparaisonElements.h"
#include "foundation/Domaine.h"

// The order of week sets inside associations: equal on weeks 1 to 52;
// otherwise the first week, from 1 upwards, held by one set only puts that
// set first. It is not the order of stored fields (ComparerDomaines).
struct TOrdreDomaineAssociation {
  static bool Egal(const TypeDomaine& A1, const TypeDomaine& A2) { return A1 == A2; }
  static int32_t Comparer(const TypeDomaine& A1, const TypeDomaine& A2) {
    return TComparerDomaine::ComparerDomainesCompat(A1, A2);
  }
};

using TAssociationCardinalDomaine_Modele =
    TAssociation<uint32_t, TypeDomaine, TComparaisonElements<uint32_t>, TOrdreDomaineAssociation>;
extern template class TAssociation<uint32_t, TypeDomaine, TComparaisonElements<uint32_t>, TOrdreDomaineAssociation>;

class TAssociationCardinalDomaine_BASE : public TAssociationCardinalDomaine_Modele {
  MK_CLASSE(TAssociationCardinalDomaine_BASE);

 public:
  TAssociationCardinalDomaine_BASE(const TypeDomaine& AValeurNulle, bool AIndexerParValeur, bool AProprietaire,
                                   bool AClesUniques);

  using TAssociationCardinalDomaine_Modele::Associer;
  using TAssociationCardinalDomaine_Modele::Valeur;
  using TAssociationCardinalDomaine_Modele::Vider;
  using TAssociationCardinalDomaine_Modele::NombreCles;
  using TAssociationCardinalDomaine_Modele::PremiereCle;
  using TAssociationCardinalDomaine_Modele::CleSuivante;
  using TAssociationCardinalDomaine_Modele::PremiereValeur;
  using TAssociationCardinalDomaine_Modele::ValeurSuivante;

  // The key's set becomes its union with ADomaine, cut to weeks 1 to 52.
  void Cumuler(uint32_t ACle, const TypeDomaine& ADomaine);
};

class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE {
  MK_CLASSE(TAssociationCardinalDomaine);

 public:
  TAssociationCardinalDomaine();
};
