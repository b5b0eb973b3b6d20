#include "foundation/AssociationStringObject.h"

#include "foundation/AssociationImpl.h"

template class TAssociation<Chaine, TObject*, TComparaisonElements<Chaine>, TComparaisonElements<TObject*>>;

MK_DEFINIR_CLASSE(TAssociationStringObject_BASE, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TAssociationStringObject, TAssociationStringObject_BASE, nullptr)

TAssociationStringObject_BASE::TAssociationStringObject_BASE(TObject* AValeurNulle, bool AIndexerParValeur,
                                                             bool AProprietaire, bool AClesUniques)
    : TAssociationStringObject_Modele(AValeurNulle, AIndexerParValeur, AProprietaire, AClesUniques) {}

TAssociationStringObject::TAssociationStringObject(bool AProprietaire, bool AIndexerParValeur)
    : TAssociationStringObject_BASE(nullptr, AIndexerParValeur, AProprietaire, true) {}

TAssociationStringObject::~TAssociationStringObject() { Vider(); }

void TAssociationStringObject::LibererValeur(TObject*& AValeur) {
  TObject* objet = AValeur;
  AValeur = nullptr;
  delete objet;
}
