#include "foundation/AssociationCardinalDomaine.h"

#include "foundation/AssociationImpl.h"

template class TAssociation<uint32_t, TypeDomaine, TComparaisonElements<uint32_t>, TOrdreDomaineAssociation>;

MK_DEFINIR_CLASSE(TAssociationCardinalDomaine_BASE, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TAssociationCardinalDomaine, TAssociationCardinalDomaine_BASE, nullptr)

TAssociationCardinalDomaine_BASE::TAssociationCardinalDomaine_BASE(const TypeDomaine& AValeurNulle,
                                                                   bool AIndexerParValeur, bool AProprietaire,
                                                                   bool AClesUniques)
    : TAssociationCardinalDomaine_Modele(AValeurNulle, AIndexerParValeur, AProprietaire, AClesUniques) {}

void TAssociationCardinalDomaine_BASE::Cumuler(uint32_t ACle, const TypeDomaine& ADomaine) {
  Associer(ACle, (Valeur(ACle) + ADomaine) * DomaineComplet);
}

TAssociationCardinalDomaine::TAssociationCardinalDomaine()
    : TAssociationCardinalDomaine_BASE(DomaineVide, false, false, true) {}
