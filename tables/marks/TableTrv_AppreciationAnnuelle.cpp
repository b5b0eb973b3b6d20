#include "tables/marks/TableTrv_AppreciationAnnuelle.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TXiAppreciationAnnuelle_Base, TXiClientServeur<TypeAppreciationAnnuelle>, nullptr)
MK_DEFINIR_CLASSE(TXiAppreciationAnnuelle, TXiAppreciationAnnuelle_Base, nullptr)

TXiAppreciationAnnuelle_Base::TXiAppreciationAnnuelle_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres,
                                                           TXiNiveau* ANiveaux, TXiService* AServices)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FServices(AServices) {
  FIndexCle = DeclarerIndex(true, {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere", u"NumeroService"});
  FIndexEleveNiveauMetaMatiere = DeclarerIndex(false, {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere"});
  FIndexService = DeclarerIndex(false, {u"NumeroService"});
  FIndexEleveServiceMetaMatiere = DeclarerIndex(false, {u"NumeroEleve", u"NumeroService", u"NumeroMetaMatiere"});
  FIndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
  FIndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiAppreciationAnnuelle_Base::DeclarerReferences() {
  TXiClientServeur<TypeAppreciationAnnuelle>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReference(u"NumeroService", FServices, true);
}

uint32_t TXiAppreciationAnnuelle_Base::NumeroAppreciationAnnuelle(uint32_t ANumeroEleve, uint32_t ANumeroNiveau,
                                                                  uint32_t ANumeroMetaMatiere,
                                                                  uint32_t ANumeroService) {
  return NumeroDeCle(FIndexCle, {ANumeroEleve, ANumeroNiveau, ANumeroMetaMatiere, ANumeroService});
}

void TXiAppreciationAnnuelle_Base::NumerosAppreciationsAnnuellesDEleve(uint32_t ANumeroEleve,
                                                                       TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEleveServiceMetaMatiere, {ANumeroEleve}, ANumeros);
}

void TXiAppreciationAnnuelle_Base::NumerosAppreciationsAnnuellesDeMetaMatiere(uint32_t ANumeroMetaMatiere,
                                                                              TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMetaMatiere, {ANumeroMetaMatiere}, ANumeros);
}

void TXiAppreciationAnnuelle_Base::NumerosAppreciationsAnnuellesDeNiveau(uint32_t ANumeroNiveau,
                                                                         TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexNiveau, {ANumeroNiveau}, ANumeros);
}

void TXiAppreciationAnnuelle_Base::NumerosAppreciationsAnnuellesDeService(uint32_t ANumeroService,
                                                                          TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexService, {ANumeroService}, ANumeros);
}

TXiAppreciationAnnuelle::TXiAppreciationAnnuelle(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres,
                                                 TXiNiveau* ANiveaux, TXiService* AServices)
    : TXiAppreciationAnnuelle_Base(AEleves, AMetaMatieres, ANiveaux, AServices) {}
