#pragma once
// Association from an unsigned 32-bit key to an unsigned 32-bit value, both in
// numeric order, keys unique. The null value, given at creation, is what an
// absent key reads as; associating it removes the key.
#include <cstdint>

#include "foundation/Association.h"
#include "foundation/ComparaisonElements.h"

using TAssociationCardinalCardinal_Modele =
    TAssociation<uint32_t, uint32_t, TComparaisonElements<uint32_t>, TComparaisonElements<uint32_t>>;
extern template class TAssociation<uint32_t, uint32_t, TComparaisonElements<uint32_t>, TComparaisonElements<uint32_t>>;

class TAssociationCardinalCardinal_BASE : public TAssociationCardinalCardinal_Modele {
  MK_CLASSE(TAssociationCardinalCardinal_BASE);

 public:
  TAssociationCardinalCardinal_BASE(uint32_t AValeurNulle, bool AIndexerParValeur, bool AProprietaire,
                                    bool AClesUniques);

  using TAssociationCardinalCardinal_Modele::Associer;
  using TAssociationCardinalCardinal_Modele::Valeur;
  using TAssociationCardinalCardinal_Modele::Vider;
  using TAssociationCardinalCardinal_Modele::Existe;
  using TAssociationCardinalCardinal_Modele::NombreCles;
  using TAssociationCardinalCardinal_Modele::PremiereCle;
  using TAssociationCardinalCardinal_Modele::CleSuivante;
  using TAssociationCardinalCardinal_Modele::Cle;
  using TAssociationCardinalCardinal_Modele::PremiereValeur;
  using TAssociationCardinalCardinal_Modele::ValeurSuivante;
  using TAssociationCardinalCardinal_Modele::PremierePaire;
  using TAssociationCardinalCardinal_Modele::PaireSuivante;
};

class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
  MK_CLASSE(TAssociationCardinalCardinal);

 public:
  TAssociationCardinalCardinal(uint32_t AValeurNulle, bool AIndexerParValeur);
};
