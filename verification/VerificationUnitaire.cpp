#include "verification/VerificationUnitaire.h"

#include "datacore/BaseXiTrv.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"

MK_DEFINIR_CLASSE(TVerificationUnitaire, TObject, nullptr)
MK_DEFINIR_CLASSE(TVerificationArticle, TVerificationUnitaire, nullptr)
MK_DEFINIR_CLASSE(TVerificationTable, TVerificationUnitaire, nullptr)
MK_DEFINIR_CLASSE(TVerificationArticleTrv, TVerificationArticle, nullptr)
MK_DEFINIR_CLASSE(TVerificationArticleTrvCorrectionSuppression, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificationArticleTrvCorrectionModificationAvecNumero, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificationArticleTrvCorrectionModification,
                  TVerificationArticleTrvCorrectionModificationAvecNumero, nullptr)

IPtr<IErreur> ErreurVerification(const Chaine& AMessage) { return IPtr<IErreur>(new TErreur(AMessage)); }

void ErreurVerificationNumerotee(const TResourceString& ATexte, uint32_t ANumero, IPtr<IErreur>& AErreur) {
  AErreur = ErreurVerification(Format(LoadResString(ATexte), {ANumero}));
}

void TVerificationUnitaire::GenerationErreurStandard(const Chaine& AInfos, uint32_t ANumeroArticle,
                                                     IPtr<IErreur>& AErreur) {
  const Chaine table = FXiObj != nullptr ? FXiObj->ClassName() : Chaine();
  AErreur = ErreurVerification(ANumeroArticle != 0
                               ? Format(LoadResString(rsVerifErreurStandardArticle), {AInfos, table, ANumeroArticle})
                               : Format(LoadResString(rsVerifErreurStandardTable), {AInfos, table}));
}

void TVerificationUnitaire::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) {
  FBaseXi = ABaseXi;
  FXiObj = AXiObj;
}

void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(Chaine& AStrErreur, IPtr<IErreur>& AErreurFille) {
  if (!AErreurFille) return;
  if (!AStrErreur.empty()) AStrErreur += u"\r\n";
  AStrErreur += AErreurFille->GetMessage();
  const IResultats tous = AErreurFille->GetTousLesResultats();
  for (int32_t i = 0; i < tous.Length(); ++i)
    AStrErreur += u"\r\n" + (tous[i] ? tous[i]->GetMessage() : Chaine());
  AErreurFille.reset();
}

void TVerificationUnitaire::SupprimerArticle(uint32_t ANumeroArticle) { FXiObj->Supprimer(ANumeroArticle); }

void TVerificationUnitaire::SuppressionArticle(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  try {
    SupprimerArticle(ANumeroArticle);
    AErreur = ErreurVerification(LoadResString(rsVerifSuppressionEffectuee));
  } catch (const Exception& e) {
    // A refused deletion is an account of the verification, not a failure of it.
    AErreur = ErreurVerification(Format(LoadResString(rsVerifSuppressionImpossible), {e.Message()}));
  }
}

void TVerificationUnitaire::ModificationArticle(uint32_t ANumeroArticle, void* ARecord, IPtr<IErreur>& AErreur) {
  try {
    FXiObj->Modifier(ANumeroArticle, ARecord);
    AErreur = ErreurVerification(LoadResString(rsVerifModificationEffectuee));
  } catch (const Exception& e) {
    // As for deletions: the refusal becomes the account.
    AErreur = ErreurVerification(Format(LoadResString(rsVerifModificationImpossible), {e.Message()}));
  }
}

void TVerificationArticle::GenerationErreurStandard(const Chaine& AInfos, uint32_t ANumeroArticle,
                                                    IPtr<IErreur>& AErreur) {
  if (ANumeroArticle == 0) return;
  TVerificationUnitaire::GenerationErreurStandard(AInfos, ANumeroArticle, AErreur);
}

void TVerificationArticle::Tester(uint32_t, IOptionsVerification*, IPtr<IErreur>& AErreur) { AErreur.reset(); }

void TVerificationArticle::Corriger(uint32_t, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (TOptionsVerificationArticle* options = OptionsArticle(AOptions)) options->ContinuerArticle = false;
}

void TVerificationArticle::DebutPasse() {}

void TVerificationArticle::FinPasse() {}

void TVerificationTable::Tester(IOptionsVerification*, IPtr<IErreur>& AErreur) { AErreur.reset(); }

void TVerificationTable::Corriger(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (TOptionsVerificationArticle* options = OptionsArticle(AOptions)) options->ContinuerArticle = false;
}

void TVerificationArticles::VerifierLArticleNumero(TVerificationArticle* AVerificateur, uint32_t ANumeroArticle,
                                                   Chaine& AStrErreur, TOptionsVerificationArticle* AOptions) {
  if (AOptions == nullptr) return;
  const TypeOptionsVerification options = AOptions->GetOptions();
  AOptions->NombreCorrections = 0;
  AOptions->ContinuerArticle = true;
  while (AOptions->ContinuerArticle && !AOptions->GetArret() && AVerificateur->FXiObj->ArticleExiste(ANumeroArticle)) {
    IPtr<IErreur> erreur;
    AVerificateur->Tester(ANumeroArticle, AOptions, erreur);
    if (!erreur) break;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(AStrErreur, erreur);
    if (AvecOption(options, OV_ArretSurErreur)) {
      AOptions->SetArret(true);
      break;
    }
    if (!AvecOption(options, OV_AvecCorrection)) {
      AOptions->ContinuerArticle = false;
      continue;
    }
    if (AOptions->NombreCorrections >= cNombreMaximumCorrections) {
      IPtr<IErreur> abandon = ErreurVerification(Format(LoadResString(rsVerifCorrectionsInterrompuesArticle),
                                                    {AOptions->NombreCorrections,
                                                     AVerificateur->FXiObj->ClassName(), ANumeroArticle}));
      TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(AStrErreur, abandon);
      AOptions->ContinuerArticle = false;
      continue;
    }
    ++AOptions->NombreCorrections;
    IPtr<IErreur> compte;
    AVerificateur->Corriger(ANumeroArticle, AOptions, compte);
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(AStrErreur, compte);
  }
}

TBaseXiTrv* TVerificationArticleTrv::GetBaseXiTrv() const { return TranstyperObjet<TBaseXiTrv>(FBaseXi); }

void TVerificationArticleTrvCorrectionSuppression::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                            IPtr<IErreur>& AErreur) {
  SuppressionArticle(ANumeroArticle, AErreur);
  AOptions->SetArret(true);
}

void TVerificationArticleTrvCorrectionModificationAvecNumero::Corriger(uint32_t ANumeroArticle,
                                                                      IOptionsVerification* AOptions,
                                                                      IPtr<IErreur>& AErreur) {
  TOptionsVerificationArticle* options = OptionsArticle(AOptions);
  // A zeroed record is a live one: the copy may then assign its managed fields.
  void* tampon = FXiObj->AllouerBufferTmp(true);
  try {
    FXiObj->CopierArticle(ANumeroArticle, tampon);
    if (options != nullptr && options->NombreCorrections == 1 && CorrigerArticleNumero(tampon, ANumeroArticle)) {
      ModificationArticle(ANumeroArticle, tampon, AErreur);
      options->ContinuerArticle = true;
    } else {
      SuppressionArticle(ANumeroArticle, AErreur);
      AOptions->SetArret(true);
    }
  } catch (...) {
    // The buffer goes back to the table whatever the repair raised.
    FXiObj->LibererBufferTmp(tampon, true);
    throw;
  }
  FXiObj->LibererBufferTmp(tampon, true);
}

bool TVerificationArticleTrvCorrectionModification::CorrigerArticleNumero(void* ARecord, uint32_t) {
  CorrigerArticle(ARecord);
  return true;
}
