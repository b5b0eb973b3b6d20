#include "verification/VerificationsTrv_PublicsEntetesMessages.h"

#include "datacore/BaseXi.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "platform/ErreursClasses.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/ServiceCP_Entete.h"
#include "services/interfaces/ServiceTrv_Entete.h"
#include "storage/common/RessourcesStockage.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/communication/TableTrv_SMSEnvoye.h"
#include "verification/DeclarationsVerification.h"
#include "verification/RessourcesVerification.h"

MK_DEFINIR_CLASSE(TVerificateurInternetActualiteDInternetRelationActualitePublic_,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPublicDInternetRelationActualitePublic_, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurInternetEvenementDInternetRelationEvenementPublic_,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPublicDInternetRelationEvenementPublic_, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurDestinataireDeSMSEnvoye, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCibleDeSMSEnvoye, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDestinataireDeLettreEnvoyee, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCibleDeLettreEnvoyee, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurExistenceEntetePrincipal, TVerificationTable, nullptr)

namespace {

// Whether ANumero is a live article of ATable; a kind without table has no
// member to name.
bool ExisteDansTable(const TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable != nullptr && ATable->ArticleExiste(ANumero);
}

TAssocParGenreValeurEtTable* AssociationDeBase(TBaseXi* ABaseXi) {
  return ABaseXi != nullptr ? ABaseXi->AssocParGenreValeurEtTable() : nullptr;
}

// The low byte of a stored kind of person, as the school tables read it.
TypeGenreIndividuMessage GenreIndividuMessageDe(int32_t AGenre) {
  return static_cast<TypeGenreIndividuMessage>(static_cast<uint8_t>(AGenre & 0xFF));
}

// The kinds of public whose events name a member that must exist.
bool PublicEvenementVerifie(TypeGenreInternetPublic AGenre) {
  switch (AGenre) {
    case InternetPublic_Classe:
    case InternetPublic_Groupe:
    case InternetPublic_Professeur:
    case InternetPublic_Inspecteur:
    case InternetPublic_Personnel:
      return true;
    default:
      return false;
  }
}

// One check of a message sent: nothing for a message without target,
// otherwise the person of that kind must exist.
template <class TTable, class TRecord, class FNumero, class FGenre>
bool PersonneDeMessageAbsente(TXiClientServeur_* AXiObj, TBaseXi* ABaseXi, uint32_t ANumeroArticle, FNumero ANumero,
                              FGenre AGenre) {
  TRecord message;
  TranstyperObjet<TTable>(AXiObj)->LireArticle(ANumeroArticle, message);
  if (message.NumeroCible == 0) return false;
  return !ExisteDansTable(
      VerificateurTrv_LettreEnvoyee::TableDeGenre(AssociationDeBase(ABaseXi), GenreIndividuMessageDe(AGenre(message))),
      ANumero(message));
}

}  // namespace

TXiClientServeur_* VerificateurTrv_InternetRelationActualitePublic::TableDeGenre(
    const TAssocParGenreValeurEtTable* AAssociation, TypeGenreInternetPublic AGenre) {
  return AAssociation != nullptr
             ? AAssociation->TableDuGenre(&TypeInfo_TypeGenreInternetPublic, static_cast<int64_t>(AGenre))
             : nullptr;
}

TXiClientServeur_* VerificateurTrv_LettreEnvoyee::TableDeGenre(const TAssocParGenreValeurEtTable* AAssociation,
                                                               TypeGenreIndividuMessage AGenre) {
  return AAssociation != nullptr
             ? AAssociation->TableDuGenre(&TypeInfo_TypeGenreIndividuMessage, static_cast<int64_t>(AGenre))
             : nullptr;
}

void TVerificateurInternetActualiteDInternetRelationActualitePublic_::Tester(uint32_t ANumeroArticle,
                                                                           IOptionsVerification*,
                                                                           IPtr<IErreur>& AErreur) {
  auto* table = TranstyperObjet<TXiInternetRelationActualitePublic>(FXiObj);
  TypeInternetRelationActualitePublic relation;
  table->LireArticle(ANumeroArticle, relation);
  if (!ExisteDansTable(table->FInfos, relation.NumeroInternetActualite))
    GenerationErreurStandard(LoadResString(rsVerifActualiteIncorrecte), ANumeroArticle, AErreur);
}

void TVerificateurPublicDInternetRelationActualitePublic_::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                 IPtr<IErreur>& AErreur) {
  TypeInternetRelationActualitePublic relation;
  TranstyperObjet<TXiInternetRelationActualitePublic>(FXiObj)->LireArticle(ANumeroArticle, relation);
  if (!ExisteDansTable(VerificateurTrv_InternetRelationActualitePublic::TableDeGenre(AssociationDeBase(FBaseXi),
                                                                                     relation.GenrePublic),
                       relation.NumeroPublic))
    GenerationErreurStandard(LoadResString(rsVerifPublicIncorrect), ANumeroArticle, AErreur);
}

void TVerificateurInternetEvenementDInternetRelationEvenementPublic_::Tester(uint32_t ANumeroArticle,
                                                                           IOptionsVerification*,
                                                                           IPtr<IErreur>& AErreur) {
  auto* table = TranstyperObjet<TXiInternetRelationEvenementPublic>(FXiObj);
  TypeInternetRelationEvenementPublic relation;
  table->LireArticle(ANumeroArticle, relation);
  if (!ExisteDansTable(table->FEvenements, relation.NumeroInternetEvenement))
    GenerationErreurStandard(LoadResString(rsVerifEvenementIncorrect), ANumeroArticle, AErreur);
}

void TVerificateurPublicDInternetRelationEvenementPublic_::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                 IPtr<IErreur>& AErreur) {
  TypeInternetRelationEvenementPublic relation;
  TranstyperObjet<TXiInternetRelationEvenementPublic>(FXiObj)->LireArticle(ANumeroArticle, relation);
  if (!PublicEvenementVerifie(relation.GenrePublic)) return;
  if (!ExisteDansTable(VerificateurTrv_InternetRelationActualitePublic::TableDeGenre(AssociationDeBase(FBaseXi),
                                                                                     relation.GenrePublic),
                       relation.NumeroPublic))
    GenerationErreurStandard(LoadResString(rsVerifPublicIncorrect), ANumeroArticle, AErreur);
}

void TVerificateurDestinataireDeSMSEnvoye::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                  IPtr<IErreur>& AErreur) {
  if (PersonneDeMessageAbsente<TXiSMSEnvoyeCP, TypeSMSEnvoyeCP>(
          FXiObj, FBaseXi, ANumeroArticle, [](const TypeSMSEnvoyeCP& A) { return A.NumeroDestinataire; },
          [](const TypeSMSEnvoyeCP& A) { return A._GenreDestinataire; }))
    GenerationErreurStandard(LoadResString(rsVerifDestinataireIncorrect), ANumeroArticle, AErreur);
}

void TVerificateurCibleDeSMSEnvoye::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  if (PersonneDeMessageAbsente<TXiSMSEnvoyeCP, TypeSMSEnvoyeCP>(
          FXiObj, FBaseXi, ANumeroArticle, [](const TypeSMSEnvoyeCP& A) { return A.NumeroCible; },
          [](const TypeSMSEnvoyeCP& A) { return A._GenreCible; }))
    GenerationErreurStandard(LoadResString(rsVerifCibleIncorrecte), ANumeroArticle, AErreur);
}

void TVerificateurDestinataireDeLettreEnvoyee::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                      IPtr<IErreur>& AErreur) {
  if (PersonneDeMessageAbsente<TXiLettreEnvoyeeCP, TypeLettreEnvoyeeCP>(
          FXiObj, FBaseXi, ANumeroArticle, [](const TypeLettreEnvoyeeCP& A) { return A.NumeroDestinataire; },
          [](const TypeLettreEnvoyeeCP& A) { return A._GenreDestinataire; }))
    GenerationErreurStandard(LoadResString(rsVerifDestinataireIncorrect), ANumeroArticle, AErreur);
}

void TVerificateurCibleDeLettreEnvoyee::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                               IPtr<IErreur>& AErreur) {
  if (PersonneDeMessageAbsente<TXiLettreEnvoyeeCP, TypeLettreEnvoyeeCP>(
          FXiObj, FBaseXi, ANumeroArticle, [](const TypeLettreEnvoyeeCP& A) { return A.NumeroCible; },
          [](const TypeLettreEnvoyeeCP& A) { return A._GenreCible; }))
    GenerationErreurStandard(LoadResString(rsVerifCibleIncorrecte), ANumeroArticle, AErreur);
}

namespace {

// The letterheads' common service. A school base's list registers the
// school service alone, under its own interface, whose first methods are
// the common ones: it answers for them there.
IPtr<IServiceEnteteCP> ServiceDesEntetes(TListeProxiesServicesInvocables* AListe) {
  IPtr<IServiceEnteteCP> service;
  if (AListe != nullptr && !AListe->ProxyRecense(IServiceEnteteCP::IID) &&
      AListe->ProxyRecense(IServiceEntete::IID)) {
    IPtr<IServiceEntete> ecole;
    ServiceTrv_Entete::ServiceEntete(AListe, ecole);
    service = IPtr<IServiceEnteteCP>(static_cast<IServiceEnteteCP*>(ecole.get()));
    return service;
  }
  ServiceCP_Entete::ServiceEnteteCP(AListe, service);
  return service;
}

}  // namespace

void TVerificateurExistenceEntetePrincipal::Tester(IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const auto* entetes = TranstyperObjet<TXiEnteteCP>(FXiObj);
  if (!entetes->ArticleExiste(entetes->NumeroEntetePrincipal()))
    GenerationErreurStandard(LoadResString(rsVerifEntetePrincipalInexistant), 0, AErreur);
}

void TVerificateurExistenceEntetePrincipal::Corriger(IOptionsVerification*, IPtr<IErreur>& AErreur) {
  // The loop goes on: a letterhead made here passes the next test, and a
  // refusal is tried again until the table verifier's bound.
  AErreur.reset();
  auto* entetes = TranstyperObjet<TXiEnteteCP>(FXiObj);
  TDynArray<uint32_t> numeros;
  entetes->GetNumerosParIdent(numeros);
  if (numeros.Length() == 0) {
    try {
      TypeEnteteCP entete;
      entetes->InitialiserArticle(entete);
      entete.OrigineCreation = OCE_Pre_Principal;
      entete.Libelle = LoadResString(rsStockageEntetePrincipale);
      const IPtr<IServiceEnteteCP> service = ServiceDesEntetes(FBaseXi->Services());
      uint32_t numero = 0;
      service->CreerSurModele(entete, numero);
      entetes->SetNumeroEntetePrincipal(numero);
    } catch (const std::exception&) {
      // The reason stays with the service; the report says what is missing.
      GenerationErreurStandard(LoadResString(rsVerifCreationEntetePrincipalImpossible), 0, AErreur);
    }
    return;
  }
  const uint32_t premier = numeros[0];
  try {
    TypeEnteteCP entete;
    entetes->LireArticle(premier, entete);
    entete.OrigineCreation = OCE_Pre_Principal;
    const IPtr<IServiceEnteteCP> service = ServiceDesEntetes(FBaseXi->Services());
    service->ModifierSurModele(premier, entete);
    entetes->SetNumeroEntetePrincipal(premier);
  } catch (const std::exception&) {
    GenerationErreurStandard(LoadResString(rsVerifPromotionEntetePrincipalImpossible), 0, AErreur);
  }
}

void EnregistrerVerificationsPublicsEntetesMessages() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDestinataireDeLettreEnvoyee>(u"TVerificateurDestinataireDeLettreEnvoyee");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCibleDeLettreEnvoyee>(u"TVerificateurCibleDeLettreEnvoyee");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDestinataireDeSMSEnvoye>(u"TVerificateurDestinataireDeSMSEnvoye");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCibleDeSMSEnvoye>(u"TVerificateurCibleDeSMSEnvoye");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurExistenceEntetePrincipal>(u"TVerificateurExistenceEntetePrincipal");
}
