#include "tables/internships/TableTrv_RelationEntrepriseMetier.h"

#include "tables/common/CleIndex.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_Metier.h"

MK_DEFINIR_CLASSE(TXiRelationEntrepriseMetier_Base, TXiClientServeur<TypeRelationEntrepriseMetier>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationEntrepriseMetier, TXiRelationEntrepriseMetier_Base, nullptr)

TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base(TXiEntreprise* AEntreprises, TXiMetier* AMetiers)
    : FEntreprises(AEntreprises), FMetiers(AMetiers) {
  FIndexEntrepriseMetier = DeclarerIndex(true, {u"NumeroEntreprise", u"NumeroMetier"});
  FIndexMetier = DeclarerIndex(false, {u"NumeroMetier"});
}

void TXiRelationEntrepriseMetier_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEntrepriseMetier>::DeclarerReferences();
  DeclarerReference(u"NumeroEntreprise", FEntreprises, false);
  DeclarerReference(u"NumeroMetier", FMetiers, false);
}

void TXiRelationEntrepriseMetier_Base::NumerosRelationsDEntreprise(uint32_t ANumeroEntreprise,
                                                                   TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEntrepriseMetier, {ANumeroEntreprise}, ANumeros);
}

void TXiRelationEntrepriseMetier_Base::NumerosRelationsDeMetier(uint32_t ANumeroMetier, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMetier, {ANumeroMetier}, ANumeros);
}

TXiRelationEntrepriseMetier::TXiRelationEntrepriseMetier(TXiEntreprise* AEntreprises, TXiMetier* AMetiers)
    : TXiRelationEntrepriseMetier_Base(AEntreprises, AMetiers) {}
