#include "tables/administrative-import/TableTrv_GroupeGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

MK_DEFINIR_CLASSE(TXiGroupeGEP_Base, TXiClientServeur<TypeGroupeGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiGroupeGEP, TXiGroupeGEP_Base, nullptr)

TXiGroupeGEP_Base::TXiGroupeGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase)
    : FContrats(AContrats), FEtablissementsBase(AEtablissementsBase) {
  FIndexEtablissementBaseNom = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Nom"});
  FIndexContrat = DeclarerIndex(false, {u"NumeroContrat"});
}

void TXiGroupeGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeGroupeGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroContrat", FContrats, false);
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
}

uint32_t TXiGroupeGEP_Base::GetNumeroGroupeGEP(uint32_t ANumeroEtablissementBase, const Chaine& ANom) {
  return NumeroDeCle(FIndexEtablissementBaseNom, {ANumeroEtablissementBase, ANom});
}

TypeListeCardinal TXiGroupeGEP_Base::GetGroupesGEPDeContrat(uint32_t ANumeroContrat) {
  return ListeNumerosDeCle(FIndexContrat, {ANumeroContrat});
}

TXiGroupeGEP::TXiGroupeGEP(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase)
    : TXiGroupeGEP_Base(AContrats, AEtablissementsBase) {}

void TXiGroupeGEP::InitialiserArticle(TypeGroupeGEP& AArticle) {
  TXiGroupeGEP_Base::InitialiserArticle(AArticle);
  AArticle.NumeroEtablissementBase = FEtablissementsBase->GetEtablissementPrincipal();
  AArticle.NumeroContrat = FContrats->NumeroContratVide();
}
