#pragma once
// Association from a text key to an unsigned 32-bit value, keys unique. Keys
// are ordered by their UTF-16 code units, case counting ("B" before "a").
// The null value, given at creation, is what an absent key reads as;
// associating it removes the key.
#include <cstdint>

#include "foundation/Association.h"
#include "foundation/ComparaisonElements.h"

using TAssociationStringCardinal_Modele =
    TAssociation<Chaine, uint32_t, TComparaisonElements<Chaine>, TComparaisonElements<uint32_t>>;
extern template class TAssociation<Chaine, uint32_t, TComparaisonElements<Chaine>, TComparaisonElements<uint32_t>>;

class TAssociationStringCardinal_BASE : public TAssociationStringCardinal_Modele {
  MK_CLASSE(TAssociationStringCardinal_BASE);

 public:
  TAssociationStringCardinal_BASE(uint32_t AValeurNulle, bool AIndexerParValeur, bool AProprietaire,
                                  bool AClesUniques);

  using TAssociationStringCardinal_Modele::Associer;
  using TAssociationStringCardinal_Modele::Valeur;
  using TAssociationStringCardinal_Modele::Vider;
  using TAssociationStringCardinal_Modele::Existe;
  using TAssociationStringCardinal_Modele::NombreCles;
  using TAssociationStringCardinal_Modele::PremiereCle;
  using TAssociationStringCardinal_Modele::CleSuivante;
  using TAssociationStringCardinal_Modele::PremiereValeur;
  using TAssociationStringCardinal_Modele::ValeurSuivante;
};

class TAssociationStringCardinal : public TAssociationStringCardinal_BASE {
  MK_CLASSE(TAssociationStringCardinal);

 public:
  TAssociationStringCardinal(uint32_t AValeurNulle, bool AIndexerParValeur);
};
