#include "services/administrative-import/ImplServiceTrv_ResponsableGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/people/TableTrv_Situation.h"

MK_DEFINIR_CLASSE(TServiceResponsableGEP, TServiceLocal, nullptr)

TServiceResponsableGEP::TServiceResponsableGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                               TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceResponsableGEP::EnregistrerProxies() { EnregistrerLocal(IServiceResponsableGEP::IID); }

bool TServiceResponsableGEP::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceResponsableGEP, IServiceResponsableGEP>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiResponsableGEP& TServiceResponsableGEP::Xi() const { return *BaseTrv().XiResponsableGEP(); }

void TServiceResponsableGEP::CreerSurModele(TypeResponsableGEP& AResponsableGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AResponsableGEP);
}

void TServiceResponsableGEP::ModifierSurModele(uint32_t ANumeroResponsableGEP, TypeResponsableGEP& AResponsableGEP) {
  Ecriture(Xi(), ANumeroResponsableGEP, AResponsableGEP);
}

void TServiceResponsableGEP::ModifierPays(uint32_t ANumeroResponsableGEP, uint32_t ANumeroPays) {
  BaseTrv().XiPays()->VerifierArticleExiste(ANumeroPays, true);
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::NumeroPays, ANumeroPays);
}

void TServiceResponsableGEP::ModifierProfession(uint32_t ANumeroResponsableGEP, uint32_t ANumeroProfession) {
  BaseTrv().XiProfession()->VerifierArticleExiste(ANumeroProfession, true);
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::NumeroProfession,
                                ANumeroProfession);
}

void TServiceResponsableGEP::ModifierSituation(uint32_t ANumeroResponsableGEP, uint32_t ANumeroSituation) {
  BaseTrv().XiSituation()->VerifierArticleExiste(ANumeroSituation, true);
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::NumeroSituation, ANumeroSituation);
}

void TServiceResponsableGEP::ModifierCivilite(uint32_t ANumeroResponsableGEP, uint32_t ANumeroCivilite) {
  BaseTrv().XiCivilite()->VerifierArticleExiste(ANumeroCivilite, true);
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::NumeroCivilite, ANumeroCivilite);
}

void TServiceResponsableGEP::Supprimer(uint32_t ANumeroResponsableGEP) {
  SuppressionEnCascade(Xi(), ANumeroResponsableGEP, Controle::Existence, [&] {
    // The pupils keep their relations, without guardian: the import's
    // next reading finds them again.
    EnUnAppel<IServiceRelationEleveGEPResponsableGEP>(
        BaseTrv().XiRelationEleveGEPResponsableGEP()->NumerosRelationsDeResponsableGEP(ANumeroResponsableGEP).VersTableau(),
        [](IServiceRelationEleveGEPResponsableGEP& S, TOpenArray<uint32_t> N) {
          S.ModifierResponsableGEPTableau(N, 0, OOT_AnnulerSiErreur);
        });
  });
}

IPtr<IResultat> TServiceResponsableGEP::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ResponsableGEP_Operations.inc"
