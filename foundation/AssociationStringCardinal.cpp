#include "foundation/AssociationStringCardinal.h"

#include "foundation/AssociationImpl.h"

template class TAssociation<Chaine, uint32_t, TComparaisonElements<Chaine>, TComparaisonElements<uint32_t>>;

MK_DEFINIR_CLASSE(TAssociationStringCardinal_BASE, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TAssociationStringCardinal, TAssociationStringCardinal_BASE, nullptr)

TAssociationStringCardinal_BASE::TAssociationStringCardinal_BASE(uint32_t AValeurNulle, bool AIndexerParValeur,
                                                                 bool AProprietaire, bool AClesUniques)
    : TAssociationStringCardinal_Modele(AValeurNulle, AIndexerParValeur, AProprietaire, AClesUniques) {}

TAssociationStringCardinal::TAssociationStringCardinal(uint32_t AValeurNulle, bool AIndexerParValeur)
    : TAssociationStringCardinal_BASE(AValeurNulle, AIndexerParValeur, false, true) {}
