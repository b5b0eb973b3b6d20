#pragma once
// Association from a text key to an object, keys unique and ordered by their
// UTF-16 code units; values compare by address, nil is the null value.
// Created as owner, the association frees its objects: the object of a
// removed key, and all of them when it is emptied or destroyed. An object
// replaced by another one under a present key is not freed: the caller that
// replaces it keeps it and frees it itself. With the value index, an object held by several keys
// is freed with its last key; without it, each object must belong to one key.
#include "foundation/Association.h"
#include "foundation/ComparaisonElements.h"

using TAssociationStringObject_Modele =
    TAssociation<Chaine, TObject*, TComparaisonElements<Chaine>, TComparaisonElements<TObject*>>;
extern template class TAssociation<Chaine, TObject*, TComparaisonElements<Chaine>, TComparaisonElements<TObject*>>;

class TAssociationStringObject_BASE : public TAssociationStringObject_Modele {
  MK_CLASSE(TAssociationStringObject_BASE);

 public:
  TAssociationStringObject_BASE(TObject* AValeurNulle, bool AIndexerParValeur, bool AProprietaire,
                                bool AClesUniques);

  using TAssociationStringObject_Modele::Associer;
  using TAssociationStringObject_Modele::Valeur;
  using TAssociationStringObject_Modele::Vider;
  using TAssociationStringObject_Modele::NombreCles;
  using TAssociationStringObject_Modele::PremiereCle;
  using TAssociationStringObject_Modele::CleSuivante;
  using TAssociationStringObject_Modele::PremiereValeur;
  using TAssociationStringObject_Modele::ValeurSuivante;
  using TAssociationStringObject_Modele::PremierePaire;
  using TAssociationStringObject_Modele::PaireSuivante;
};

class TAssociationStringObject : public TAssociationStringObject_BASE {
  MK_CLASSE(TAssociationStringObject);

 public:
  TAssociationStringObject(bool AProprietaire, bool AIndexerParValeur);
  // Frees the owned objects (the base destructor cannot reach LibererValeur).
  ~TAssociationStringObject() override;

 protected:
  // Frees the object and clears the reference.
  void LibererValeur(TObject*& AValeur) override;
};
