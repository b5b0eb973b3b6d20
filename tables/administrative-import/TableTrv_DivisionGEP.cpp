#include "tables/administrative-import/TableTrv_DivisionGEP.h"

#include "platform/Assertions.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"

MK_DEFINIR_CLASSE(TXiDivisionGEP_Base, TXiClientServeur<TypeDivisionGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiDivisionGEP, TXiDivisionGEP_Base, nullptr)

TXiDivisionGEP_Base::TXiDivisionGEP_Base(TXiContrat* AContrats, TXiProfesseurGEP* AProfesseurs,
                                         TXiEtablissementBase* AEtablissementsBase)
    : FContrats(AContrats), FEtablissementsBase(AEtablissementsBase), FProfesseurs(AProfesseurs) {
  MK_ASSERT(AContrats != nullptr, LoadResString(rsDivisionGEPSansContrats));
  MK_ASSERT(AEtablissementsBase != nullptr, LoadResString(rsDivisionGEPSansEtablissementsBase));
  FIndexEtablissementPartieNom = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Partie", u"Nom"});
  FIndexPartieNom = DeclarerIndex(false, {u"Partie", u"Nom"});
  FIndexNumeroContrat = DeclarerIndex(false, {u"NumeroContrat"});
  FIndexNumeroProfPrincipal = DeclarerIndex(false, {u"NumeroProfPrincipal"});
}

void TXiDivisionGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeDivisionGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroContrat", FContrats, false);
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
  DeclarerReference(u"NumeroProfPrincipal", FProfesseurs, true);
}

uint32_t TXiDivisionGEP_Base::NumeroDivisionGEPDeNom(uint32_t ANumeroEtablissementBase, bool APartie,
                                                     const Chaine& ANom) {
  return NumeroDeCle(FIndexEtablissementPartieNom, {ANumeroEtablissementBase, Boolean(APartie), ANom});
}

uint32_t TXiDivisionGEP_Base::ChercherDivision(const Chaine& ANom, bool APartie) {
  return NumeroDeCle(FIndexPartieNom, {Boolean(APartie), ANom});
}

void TXiDivisionGEP_Base::InitParcoursParContrat(uint32_t ANumero, TParcoursIndex& AParcours) {
  InitParcoursDeCle(AParcours, FIndexNumeroContrat, {ANumero});
}

void TXiDivisionGEP_Base::InitParcoursParProfPrincipal(uint32_t ANumero, TParcoursIndex& AParcours) {
  InitParcoursDeCle(AParcours, FIndexNumeroProfPrincipal, {ANumero});
}

TXiDivisionGEP::TXiDivisionGEP(TXiContrat* AContrats, TXiProfesseurGEP* AProfesseurs,
                               TXiEtablissementBase* AEtablissementsBase)
    : TXiDivisionGEP_Base(AContrats, AProfesseurs, AEtablissementsBase) {}

void TXiDivisionGEP::InitialiserArticle(TypeDivisionGEP& AArticle) {
  TXiDivisionGEP_Base::InitialiserArticle(AArticle);
  AArticle.NumeroEtablissementBase = FEtablissementsBase->GetEtablissementPrincipal();
  AArticle.NumeroContrat = FContrats->NumeroContratVide();
}
