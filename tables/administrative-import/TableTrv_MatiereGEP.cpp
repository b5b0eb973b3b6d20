#include "tables/administrative-import/TableTrv_MatiereGEP.h"

#include "platform/Assertions.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

MK_DEFINIR_CLASSE(TXiMatiereGEP_Base, TXiClientServeur<TypeMatiereGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiMatiereGEP, TXiMatiereGEP_Base, nullptr)

TXiMatiereGEP_Base::TXiMatiereGEP_Base(TXiEtablissementBase* AEtablissementsBase)
    : FEtablissementsBase(AEtablissementsBase) {
  MK_ASSERT(AEtablissementsBase != nullptr, LoadResString(rsMatiereGEPSansEtablissementsBase));
  FIndexEtablissementCode = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Code"});
  FIndexEtablissementMatricule = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Matricule"});
  FIndexLibelleLong = DeclarerIndex(false, {u"LibelleLong"});
  FIndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

void TXiMatiereGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeMatiereGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
}

TXiMatiereGEP::TXiMatiereGEP(TXiEtablissementBase* AEtablissementsBase) : TXiMatiereGEP_Base(AEtablissementsBase) {}

void TXiMatiereGEP::InitialiserArticle(TypeMatiereGEP& AArticle) {
  TXiMatiereGEP_Base::InitialiserArticle(AArticle);
  AArticle.NumeroEtablissementBase = FEtablissementsBase->GetEtablissementPrincipal();
}

uint32_t TXiMatiereGEP::NumeroMatiereGEPDeCode(uint32_t ANumeroEtablissementBase, const Chaine& ACode) {
  return NumeroDeCle(FIndexEtablissementCode, {ANumeroEtablissementBase, ACode});
}

uint32_t TXiMatiereGEP::NumeroMatiereGEPDeMatricule(uint32_t ANumeroEtablissementBase, const Chaine& AMatricule) {
  return NumeroDeCle(FIndexEtablissementMatricule, {ANumeroEtablissementBase, AMatricule});
}
