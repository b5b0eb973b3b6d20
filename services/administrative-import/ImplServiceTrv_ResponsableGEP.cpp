#include "services/administrative-import/ImplServiceTrv_ResponsableGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/reference/TableTrv_Civilite.h"
#include "tables/reference/TableTrv_Pays.h"
#include "tables/reference/TableTrv_Profession.h"
#include "tables/reference/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/reference/TableTrv_ResponsableGEP.h"
#include "tables/reference/TableTrv_Situation.h"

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

void TServiceResponsableGEP::ModifierAdresse1(uint32_t ANumeroResponsableGEP, const Chaine& AAdresse1) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::Adresse1, AAdresse1);
}

void TServiceResponsableGEP::ModifierAdresse2(uint32_t ANumeroResponsableGEP, const Chaine& AAdresse2) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::Adresse2, AAdresse2);
}

void TServiceResponsableGEP::ModifierAdresse3(uint32_t ANumeroResponsableGEP, const Chaine& AAdresse3) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::Adresse3, AAdresse3);
}

void TServiceResponsableGEP::ModifierAdresse4(uint32_t ANumeroResponsableGEP, const Chaine& AAdresse4) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::Adresse4, AAdresse4);
}

void TServiceResponsableGEP::ModifierCodePostal(uint32_t ANumeroResponsableGEP, const Chaine& ACodePostal) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::CodePostal, ACodePostal);
}

void TServiceResponsableGEP::ModifierVille(uint32_t ANumeroResponsableGEP, const Chaine& AVille) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::Ville, AVille);
}

void TServiceResponsableGEP::ModifierDepartement(uint32_t ANumeroResponsableGEP, const Chaine& ADepartement) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::Departement, ADepartement);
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

IPtr<IResultat> TServiceResponsableGEP::ModifierProfessionTableau(TOpenArray<uint32_t> ATableauResponsablesGEP,
                                                                  uint32_t ANumeroProfession,
                                                                  TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauResponsablesGEP, AOption,
                          [&](uint32_t ANumero) { ModifierProfession(ANumero, ANumeroProfession); });
}

void TServiceResponsableGEP::ModifierSituation(uint32_t ANumeroResponsableGEP, uint32_t ANumeroSituation) {
  BaseTrv().XiSituation()->VerifierArticleExiste(ANumeroSituation, true);
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::NumeroSituation, ANumeroSituation);
}

IPtr<IResultat> TServiceResponsableGEP::ModifierSituationTableau(TOpenArray<uint32_t> ATableauResponsablesGEP,
                                                                 uint32_t ANumeroSituation,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauResponsablesGEP, AOption,
                          [&](uint32_t ANumero) { ModifierSituation(ANumero, ANumeroSituation); });
}

void TServiceResponsableGEP::ModifierEmail(uint32_t ANumeroResponsableGEP, const Chaine& AEmail) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::Email, AEmail);
}

void TServiceResponsableGEP::ModifierTelephone(uint32_t ANumeroResponsableGEP, const Chaine& ATelephone) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::Telephone, ATelephone);
}

void TServiceResponsableGEP::ModifierTelephonePortable(uint32_t ANumeroResponsableGEP,
                                                       const Chaine& ATelephonePortable) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::TelephonePortable,
                                ATelephonePortable);
}

void TServiceResponsableGEP::ModifierAutreTelephone(uint32_t ANumeroResponsableGEP, const Chaine& AAutreTelephone) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::AutreTelephone, AAutreTelephone);
}

void TServiceResponsableGEP::ModifierCivilite(uint32_t ANumeroResponsableGEP, uint32_t ANumeroCivilite) {
  BaseTrv().XiCivilite()->VerifierArticleExiste(ANumeroCivilite, true);
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::NumeroCivilite, ANumeroCivilite);
}

IPtr<IResultat> TServiceResponsableGEP::ModifierCiviliteTableau(TOpenArray<uint32_t> ATableauResponsablesGEP,
                                                                uint32_t ANumeroCivilite,
                                                                TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauResponsablesGEP, AOption,
                          [&](uint32_t ANumero) { ModifierCivilite(ANumero, ANumeroCivilite); });
}

void TServiceResponsableGEP::ModifierAvecSMS(uint32_t ANumeroResponsableGEP, bool AAvecSMS) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::AvecSMS, Boolean(AAvecSMS));
}

void TServiceResponsableGEP::ModifierAdressePrivee(uint32_t ANumeroResponsableGEP, bool AAdressePrivee) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::AdressePrivee,
                                Boolean(AAdressePrivee));
}

void TServiceResponsableGEP::ModifierIdPrv(uint32_t ANumeroResponsableGEP, uint32_t AIdPrv) {
  ModificationChampSansControle(Xi(), ANumeroResponsableGEP, &TypeResponsableGEP::IdPrv, AIdPrv);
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

IPtr<IResultat> TServiceResponsableGEP::SupprimerTableau(TOpenArray<uint32_t> ATableauResponsablesGEP,
                                                         TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauResponsablesGEP, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}

IPtr<IResultat> TServiceResponsableGEP::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}
