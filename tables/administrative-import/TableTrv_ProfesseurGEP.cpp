#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"

#include "platform/Assertions.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

MK_DEFINIR_CLASSE(TXiProfesseurGEP_Base, TXiClientServeur<TypeProfesseurGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiProfesseurGEP, TXiProfesseurGEP_Base, nullptr)

TXiProfesseurGEP_Base::TXiProfesseurGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase)
    : FDisciplines(ADisciplines), FEtablissementsBase(AEtablissementsBase) {
  MK_ASSERT(AEtablissementsBase != nullptr, LoadResString(rsProfesseurGEPSansEtablissementsBase));
  FIndexEtablissementNomPrenom = DeclarerIndex(false, {u"NumeroEtablissementBase", u"Nom", u"Prenom"});
  FIndexEtablissementIndividu = DeclarerIndex(true, {u"NumeroEtablissementBase", u"NumeroIndividu"});
  FIndexNumeroDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiProfesseurGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeProfesseurGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
}

uint32_t TXiProfesseurGEP_Base::NumeroProfesseurGEPDeIndividu(uint32_t ANumeroEtablissementBase,
                                                              const Chaine& ANumeroIndividu) {
  return NumeroDeCle(FIndexEtablissementIndividu, {ANumeroEtablissementBase, ANumeroIndividu});
}

TXiProfesseurGEP::TXiProfesseurGEP(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase)
    : TXiProfesseurGEP_Base(ADisciplines, AEtablissementsBase) {}

void TXiProfesseurGEP::InitialiserArticle(TypeProfesseurGEP& AArticle) {
  TXiProfesseurGEP_Base::InitialiserArticle(AArticle);
  AArticle.NumeroDiscipline = 0;
  AArticle.NumeroEtablissementBase = FEtablissementsBase->GetEtablissementPrincipal();
  AArticle.TypeRessourceProf = RP_Epp;
}
