#include "foundation/AssociationCardinalCardinal.h"

#include "foundation/AssociationImpl.h"

template class TAssociation<uint32_t, uint32_t, TComparaisonElements<uint32_t>, TComparaisonElements<uint32_t>>;

MK_DEFINIR_CLASSE(TAssociationCardinalCardinal_BASE, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE, nullptr)

TAssociationCardinalCardinal_BASE::TAssociationCardinalCardinal_BASE(uint32_t AValeurNulle, bool AIndexerParValeur,
                                                                     bool AProprietaire, bool AClesUniques)
    : TAssociationCardinalCardinal_Modele(AValeurNulle, AIndexerParValeur, AProprietaire, AClesUniques) {}

TAssociationCardinalCardinal::TAssociationCardinalCardinal(uint32_t AValeurNulle, bool AIndexerParValeur)
    : TAssociationCardinalCardinal_BASE(AValeurNulle, AIndexerParValeur, false, true) {}
