#include "verification/VerificationsTrv_Authentifiants.h"

#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "platform/Chaines.h"
#include "platform/DateHeure.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificationsTrv_AuthentifiantsSecrets.h"

MK_DEFINIR_CLASSE(TVerificateurUnSeulReferencementDeAuthentifiant, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceAuthentifiant, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurTestCoherenceGenreConnexionDeAuthentifiant,
                  TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurAuthentifiantDePersonne, TCorrecteurArticle, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurAuthentifiantDEleve, TCorrecteurAuthentifiantDePersonne, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurAuthentifiantDInspecteur, TCorrecteurAuthentifiantDePersonne, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurAuthentifiantDeMaitreDeStage, TCorrecteurAuthentifiantDePersonne, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurAuthentifiantDePersonnel, TCorrecteurAuthentifiantDePersonne, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurAuthentifiantParAppel, TCorrecteurArticle, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurAuthentifiantDeProfesseur, TCorrecteurAuthentifiantParAppel, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurAuthentifiantENTDeProfesseur, TCorrecteurAuthentifiantParAppel, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurAuthentifiantTessarinDeProfesseur, TCorrecteurAuthentifiantParAppel, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurAuthentifiantDeResponsable, TCorrecteurAuthentifiantParAppel, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurAuthentifiantENTDeResponsable, TCorrecteurAuthentifiantParAppel, nullptr)

// A namespace of its own: the sources of a layer are compiled in batches.
namespace AuthentifiantsVerification {

// A password date may not be later than now plus this many days.
constexpr double cJoursMaximumDateModifMDP = 365000.0;

// The service of the verified base; raises when the base has none, so
// that the caller's refusal handling applies.
template <class I>
IPtr<I> ServiceDe(TBaseXi* ABase) {
  IPtr<I> service = ABase != nullptr ? ABase->GetService<I>() : nullptr;
  if (!service) throw Exception(LoadResString(rsServiceAbsent));
  return service;
}

void Effacer(void* ADonnees, size_t ATaille) {
  volatile uint8_t* octets = static_cast<volatile uint8_t*>(ADonnees);
  for (size_t i = 0; i < ATaille; ++i) octets[i] = 0;
}

bool AppelSansErreur(const std::function<void()>& AAppel) {
  try {
    AAppel();
    return true;
  } catch (const std::exception&) {
    // The reason stays with the service: it may hold no secret here.
    return false;
  }
}

}  // namespace AuthentifiantsVerification

namespace AV = AuthentifiantsVerification;

// ---- The checks

TVerificateurUnSeulReferencementDeAuthentifiant::TVerificateurUnSeulReferencementDeAuthentifiant()
    : FDuplicateur(std::make_unique<TDuplicateurAuthentifiant>()) {}

TVerificateurUnSeulReferencementDeAuthentifiant::~TVerificateurUnSeulReferencementDeAuthentifiant() = default;

void TVerificateurUnSeulReferencementDeAuthentifiant::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                             IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FNbreReferencants = FXiObj->NbReferencements(ANumeroArticle);
  if (FNbreReferencants > 1)
    GenerationErreurStandard(LoadResString(rsAuthentifiantTropReference), ANumeroArticle, AErreur);
  else if (FNbreReferencants == 0)
    GenerationErreurStandard(LoadResString(rsAuthentifiantNonReference), ANumeroArticle, AErreur);
}

void TVerificateurUnSeulReferencementDeAuthentifiant::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                               IPtr<IErreur>& AErreur) {
  AErreur.reset();
  switch (FNbreReferencants) {
    case 0:
      AV::ServiceDe<IServiceAuthentifiant>(FBaseXi)->Supprimer(ANumeroArticle);
      AOptions->SetArret(true);
      return;
    case 1: AOptions->SetArret(false); return;
    default:
      FDuplicateur->DupliquerLAuthentifiant(ANumeroArticle, GetBaseXiTrv());
      // The logins the split could not carry over are its account.
      AErreur = FDuplicateur->Echecs();
      AOptions->SetArret(true);
      return;
  }
}

void TVerificateurCoherenceAuthentifiant::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  AV::TAuthentifiantSecret authentifiant;
  TranstyperObjet<TXiAuthentifiant>(FXiObj)->LireArticle(ANumeroArticle, authentifiant.Valeur);
  const TypeAuthentifiant& A = authentifiant.Valeur;
  const bool coherent = static_cast<uint8_t>(A.GenreAuthentifiant) < 4 && static_cast<uint8_t>(A.GenreConnexion) < 5 &&
                        static_cast<uint8_t>(A.GenreModifMDP) < 3 &&
                        !(A.DateModifMDP > Now() + AV::cJoursMaximumDateModifMDP);
  if (!coherent) GenerationErreurStandard(LoadResString(rsAuthentifiantIncoherent), ANumeroArticle, AErreur);
}

void TVerificateurCoherenceAuthentifiant::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                   IPtr<IErreur>& AErreur) {
  if (PremiereCorrectionArticle(AOptions)) {
    TVerificationArticleTrvCorrectionModification::Corriger(ANumeroArticle, AOptions, AErreur);
    return;
  }
  try {
    AV::ServiceDe<IServiceAuthentifiant>(FBaseXi)->Supprimer(ANumeroArticle);
    AErreur = IPtr<IErreur>(new TErreur(LoadResString(rsVerifSuppressionEffectuee)));
  } catch (const Exception& e) {
    // A refused deletion is an account of the verification, not a failure of it.
    AErreur = IPtr<IErreur>(new TErreur(Format(LoadResString(rsVerifSuppressionImpossible), {e.Message()})));
  }
  AOptions->SetArret(true);
}

void TVerificateurCoherenceAuthentifiant::CorrigerArticle(void* ARecord) {
  auto& authentifiant = *static_cast<TypeAuthentifiant*>(ARecord);
  if (static_cast<uint8_t>(authentifiant.GenreModifMDP) > 2) authentifiant.GenreModifMDP = TMMDP_Initialisation;
  const TDateTime maintenant = Now();
  if (authentifiant.DateModifMDP > maintenant + AV::cJoursMaximumDateModifMDP) authentifiant.DateModifMDP = maintenant;
}

void TVerificateurTestCoherenceGenreConnexionDeAuthentifiant::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (FXiObj->NbReferencements(ANumeroArticle) != 1) return;
  AV::TAuthentifiantSecret authentifiant;
  if (!TranstyperObjet<TXiAuthentifiant>(FXiObj)->TryLireArticle(ANumeroArticle, authentifiant.Valeur)) return;
  TBaseXiTrv& base = *GetBaseXiTrv();
  struct TGenreEtTable {
    TypeGenreConnexion Genre;
    TXiClientServeur_* Table;
  };
  const TGenreEtTable essais[] = {
      {GConnex_PersonnelProfs, base.XiProfesseur()},
      {GConnex_PersonnelProfs, base.XiPersonnel()},
      {GConnex_Resp, base.XiResponsable()},
      {GConnex_Eleves, base.XiEleve()},
      {GConnex_MaitresStages, base.XiMaitreDeStage()},
      {GConnex_Academie, base.XiInspecteurPedagogique()},
  };
  for (const TGenreEtTable& essai : essais) {
    if (essai.Table == nullptr || !FXiObj->EstReferencePar(ANumeroArticle, essai.Table)) continue;
    if (authentifiant.Valeur.GenreConnexion == essai.Genre) return;
    FGenreConnexionValid = essai.Genre;
    GenerationErreurStandard(LoadResString(rsAuthentifiantGenreConnexion), ANumeroArticle, AErreur);
    return;
  }
}

void TVerificateurTestCoherenceGenreConnexionDeAuthentifiant::CorrigerArticle(void* ARecord) {
  static_cast<TypeAuthentifiant*>(ARecord)->GenreConnexion = FGenreConnexionValid;
}

// ---- The own correctors of the persons' fields

void TCorrecteurAuthentifiantDePersonne::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeGenreAuthentifiant genre;
  if (SameText(FNomChamp, u"NumeroAuthentifiant"))
    genre = GAut_Tarvik;
  else if (SameText(FNomChamp, u"NumeroAuthentifiantENT"))
    genre = GAut_ENT;
  else
    return;
  if (AV::AppelSansErreur([&] { AffecterInitial(ANumeroArticle, genre); }))
    GenerationErreurStandard(LoadResString(rsVerifModificationEffectuee), ANumeroArticle, AErreur);
  else
    GenerationErreurStandard(LoadResString(rsVerifModificationImpossibleSeul), ANumeroArticle, AErreur);
}

void TCorrecteurAuthentifiantDEleve::AffecterInitial(uint32_t ANumeroArticle, TypeGenreAuthentifiant AGenre) {
  AV::ServiceDe<IServiceEleve>(FBaseXi)->AffecterAuthentifiantInitialDeGenre(ANumeroArticle, AGenre);
}

void TCorrecteurAuthentifiantDInspecteur::AffecterInitial(uint32_t ANumeroArticle, TypeGenreAuthentifiant AGenre) {
  AV::ServiceDe<IServiceInspecteurPedagogique>(FBaseXi)->AffecterAuthentifiantInitialDeGenre(ANumeroArticle, AGenre);
}

void TCorrecteurAuthentifiantDeMaitreDeStage::AffecterInitial(uint32_t ANumeroArticle, TypeGenreAuthentifiant AGenre) {
  AV::ServiceDe<IServiceMaitreDeStage>(FBaseXi)->AffecterAuthentifiantInitialDeGenre(ANumeroArticle, AGenre);
}

void TCorrecteurAuthentifiantDePersonnel::AffecterInitial(uint32_t ANumeroArticle, TypeGenreAuthentifiant AGenre) {
  AV::ServiceDe<IServicePersonnel>(FBaseXi)->AffecterAuthentifiantInitialDeGenre(ANumeroArticle, AGenre);
}

void TCorrecteurAuthentifiantParAppel::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (AV::AppelSansErreur([&] { Appeler(ANumeroArticle); }))
    GenerationErreurStandard(LoadResString(rsVerifModificationEffectuee), ANumeroArticle, AErreur);
  else
    GenerationErreurStandard(LoadResString(rsVerifModificationImpossibleSeul), ANumeroArticle, AErreur);
}

void TCorrecteurAuthentifiantDeProfesseur::Appeler(uint32_t ANumeroArticle) {
  AV::ServiceDe<IServiceProfesseur>(FBaseXi)->AffecterAuthentifiantInitialDeGenre(ANumeroArticle, GAut_Tarvik);
}

void TCorrecteurAuthentifiantENTDeProfesseur::Appeler(uint32_t ANumeroArticle) {
  AV::ServiceDe<IServiceProfesseur>(FBaseXi)->AffecterAuthentifiantInitialDeGenre(ANumeroArticle, GAut_ENT);
}

void TCorrecteurAuthentifiantTessarinDeProfesseur::Appeler(uint32_t ANumeroArticle) {
  AV::ServiceDe<IServiceProfesseur>(FBaseXi)->AffecterAuthentifiantInitialDeGenre(ANumeroArticle, GAut_Tessarin);
}

void TCorrecteurAuthentifiantDeResponsable::Appeler(uint32_t ANumeroArticle) {
  AV::ServiceDe<IServiceResponsable>(FBaseXi)->AffecterAuthentifiantParDefaut(ANumeroArticle);
}

void TCorrecteurAuthentifiantENTDeResponsable::Appeler(uint32_t ANumeroArticle) {
  AV::ServiceDe<IServiceResponsable>(FBaseXi)->AffecterAuthentifiantENTParDefaut(ANumeroArticle);
}

// ---- Registration

namespace AuthentifiantsVerification {

template <class T>
void DeclarerCorrecteurParClasse(const Chaine& AClasse) {
  TRegistreVerification::DeclarerCorrecteur(
      AClasse, [](const Chaine& AChamp) { return IPtr<ICorrecteurArticle>(new T(AChamp)); });
}

}  // namespace AuthentifiantsVerification

void EnregistrerVerificationsAuthentifiants() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurUnSeulReferencementDeAuthentifiant>(
      u"TVerificateurUnSeulReferencementDeAuthentifiant");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceAuthentifiant>(
      u"TVerificateurCoherenceAuthentifiant");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurTestCoherenceGenreConnexionDeAuthentifiant>(
      u"TVerificateurTestCoherenceGenreConnexionDeAuthentifiant");
  AV::DeclarerCorrecteurParClasse<TCorrecteurAuthentifiantDEleve>(u"TCorrecteurAuthentifiantDEleve");
  AV::DeclarerCorrecteurParClasse<TCorrecteurAuthentifiantDInspecteur>(u"TCorrecteurAuthentifiantDInspecteur");
  AV::DeclarerCorrecteurParClasse<TCorrecteurAuthentifiantDeMaitreDeStage>(u"TCorrecteurAuthentifiantDeMaitreDeStage");
  AV::DeclarerCorrecteurParClasse<TCorrecteurAuthentifiantDePersonnel>(u"TCorrecteurAuthentifiantDePersonnel");
  AV::DeclarerCorrecteurParClasse<TCorrecteurAuthentifiantDeProfesseur>(u"TCorrecteurAuthentifiantDeProfesseur");
  AV::DeclarerCorrecteurParClasse<TCorrecteurAuthentifiantENTDeProfesseur>(u"TCorrecteurAuthentifiantENTDeProfesseur");
  AV::DeclarerCorrecteurParClasse<TCorrecteurAuthentifiantTessarinDeProfesseur>(
      u"TCorrecteurAuthentifiantTessarinDeProfesseur");
  AV::DeclarerCorrecteurParClasse<TCorrecteurAuthentifiantDeResponsable>(u"TCorrecteurAuthentifiantDeResponsable");
  AV::DeclarerCorrecteurParClasse<TCorrecteurAuthentifiantENTDeResponsable>(
      u"TCorrecteurAuthentifiantENTDeResponsable");
}
