#include "foundation/AssociationCardinalObjet.h"

#include "foundation/AssociationImpl.h"

template class TAssociation<uint32_t, TObject*, TComparaisonElements<uint32_t>, TComparaisonElements<TObject*>>;

MK_DEFINIR_CLASSE(TAssociationCardinalObjet_BASE, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TAssociationCardinalObjet, TAssociationCardinalObjet_BASE, nullptr)
MK_DEFINIR_CLASSE(TMultiAssociationCardinalObjet, TAssociationCardinalObjet_BASE, nullptr)

TAssociationCardinalObjet_BASE::TAssociationCardinalObjet_BASE(TObject* AValeurNulle, bool AIndexerParValeur,
                                                               bool AProprietaire, bool AClesUniques)
    : TAssociationCardinalObjet_Modele(AValeurNulle, AIndexerParValeur, AProprietaire, AClesUniques) {}

void TAssociationCardinalObjet_BASE::LibererObjet(TObject*& AValeur) {
  TObject* objet = AValeur;
  AValeur = nullptr;
  delete objet;
}

TAssociationCardinalObjet::TAssociationCardinalObjet(bool AProprietaire, bool AIndexerParValeur)
    : TAssociationCardinalObjet_BASE(nullptr, AIndexerParValeur, AProprietaire, true) {}

TAssociationCardinalObjet::~TAssociationCardinalObjet() { Vider(); }

void TAssociationCardinalObjet::LibererValeur(TObject*& AValeur) { LibererObjet(AValeur); }

TMultiAssociationCardinalObjet::TMultiAssociationCardinalObjet(bool AProprietaire, bool AIndexerParValeur)
    : TAssociationCardinalObjet_BASE(nullptr, AIndexerParValeur, AProprietaire, false) {}

TMultiAssociationCardinalObjet::~TMultiAssociationCardinalObjet() { Vider(); }

void TMultiAssociationCardinalObjet::LibererValeur(TObject*& AValeur) { LibererObjet(AValeur); }
