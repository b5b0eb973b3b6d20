#pragma once
// Associations from an unsigned 32-bit key to objects (compared by address,
// nil is the null value): TAssociationCardinalObjet with one object per key,
// TMultiAssociationCardinalObjet with several, each pair (key, object) at most
// once, walked key by key in address order.
// Created as owner, they free their objects: the object of a removed entry,
// and all of them when emptied or destroyed. An object replaced by another
// one under a present key is not freed: the caller that replaces it keeps it
// and frees it itself.
// With the value index, an object held by several entries is freed with its
// last entry; without it, each object must belong to one entry.
#include <cstdint>

#include "foundation/Association.h"
#include "foundation/ComparaisonElements.h"

using TAssociationCardinalObjet_Modele =
    TAssociation<uint32_t, TObject*, TComparaisonElements<uint32_t>, TComparaisonElements<TObject*>>;
extern template class TAssociation<uint32_t, TObject*, TComparaisonElements<uint32_t>, TComparaisonElements<TObject*>>;

class TAssociationCardinalObjet_BASE : public TAssociationCardinalObjet_Modele {
  MK_CLASSE(TAssociationCardinalObjet_BASE);

 public:
  TAssociationCardinalObjet_BASE(TObject* AValeurNulle, bool AIndexerParValeur, bool AProprietaire,
                                 bool AClesUniques);

  using TAssociationCardinalObjet_Modele::Associer;
  using TAssociationCardinalObjet_Modele::Valeur;
  using TAssociationCardinalObjet_Modele::Vider;
  using TAssociationCardinalObjet_Modele::PremiereValeur;
  using TAssociationCardinalObjet_Modele::ValeurSuivante;
  using TAssociationCardinalObjet_Modele::PremierePaire;
  using TAssociationCardinalObjet_Modele::PaireSuivante;
  using TAssociationCardinalObjet_Modele::AssocierPaire;
  using TAssociationCardinalObjet_Modele::SupprimerCle;
  using TAssociationCardinalObjet_Modele::PremiereValeurDe;
  using TAssociationCardinalObjet_Modele::ValeurSuivanteDe;
  using TAssociationCardinalObjet_Modele::InitParcours;

 protected:
  // Frees the object and clears the reference; for the owning descendants.
  void LibererObjet(TObject*& AValeur);
};

class TAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
  MK_CLASSE(TAssociationCardinalObjet);

 public:
  TAssociationCardinalObjet(bool AProprietaire, bool AIndexerParValeur);
  ~TAssociationCardinalObjet() override;

 protected:
  void LibererValeur(TObject*& AValeur) override;
};

class TMultiAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
  MK_CLASSE(TMultiAssociationCardinalObjet);

 public:
  TMultiAssociationCardinalObjet(bool AProprietaire, bool AIndexerParValeur);
  ~TMultiAssociationCardinalObjet() override;

 protected:
  void LibererValeur(TObject*& AValeur) override;
};
