#include "verification/VerificationsTrv_StagesVieScolaire.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Erreur.h"
#include "foundation/ListeIntervalDatetime.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_RelationSessionDeStageRessource.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/internships/TableTrv_SuiviStage.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/RessourcesVerificationsMetier.h"

MK_DEFINIR_CLASSE(TVerificateurElevePresentRessourceSession, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceStageClasseEtGroupe, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurLettreTypeDeSuiviStage, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurSuivisAbsenceRetard_, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurSuivisDAbsenceEleve, TVerificateurSuivisAbsenceRetard_, nullptr)
MK_DEFINIR_CLASSE(TVerificateurSuivisDeRetard, TVerificateurSuivisAbsenceRetard_, nullptr)
MK_DEFINIR_CLASSE(TVerificateurSuivisDAbsenceRepas, TVerificateurSuivisAbsenceRetard_, nullptr)
MK_DEFINIR_CLASSE(TVerificateurSuivisDAbsenceInternat, TVerificateurSuivisAbsenceRetard_, nullptr)
MK_DEFINIR_CLASSE(TVerificateurProgrammationPunitionDePunition, TVerificationArticleTrv, nullptr)

namespace {

// A follow-up template number that names no template.
constexpr uint32_t cSansLettreType = 4294967295u;

TListeProxiesServicesInvocables* ListeAvec(TBaseXi* ABaseXi, const TGUID& AIID) {
  TListeProxiesServicesInvocables* liste = ABaseXi != nullptr ? ABaseXi->Services() : nullptr;
  return liste != nullptr && liste->ProxyRecense(AIID) ? liste : nullptr;
}

// Whether the pupil belongs to the resource at some time of the period.
bool EstMembreDeRessource(TBaseXiTrv* ABase, uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                          TDateTime ADebut, TDateTime AFin) {
  TypeEnsembleCardinal ressources;
  ABase->RequetesEleve()->RessourcesDEleve(AGenre, AEleve, ADebut, AFin, 0, ressources);
  return ressources.Contient(ARessource);
}

}  // namespace

IPtr<IServiceStage> VerificateurTrv_Stage::ServiceStage(TBaseXi* ABaseXi) {
  IPtr<IServiceStage> service;
  if (TListeProxiesServicesInvocables* liste = ListeAvec(ABaseXi, IServiceStage::IID))
    ServiceTrv_Stage::ServiceStage(liste, service);
  return service;
}

IPtr<IServiceRelationSessionDeStageRessource> VerificateurTrv_Stage::ServiceRelationSessionDeStageRessource(
    TBaseXi* ABaseXi) {
  IPtr<IServiceRelationSessionDeStageRessource> service;
  if (TListeProxiesServicesInvocables* liste = ListeAvec(ABaseXi, IServiceRelationSessionDeStageRessource::IID))
    ServiceTrv_RelationSessionDeStageRessource::ServiceRelationSessionDeStageRessource(liste, service);
  return service;
}

void TVerificateurElevePresentRessourceSession::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                       IPtr<IErreur>& AErreur) {
  FNumeroClasseAAjouter = 0;
  FNumeroSessionAModifier = 0;
  FChaineSession.clear();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeStage stage;
  if (!base->XiStage()->TryLireArticle(ANumeroArticle, stage)) return;
  const TDateTime premiere = base->ParametresAnnee()->GetPremiereDate();
  const TDateTime derniere = base->ParametresAnnee()->GetDerniereDate();
  TXiRelationSessionDeStageRessource* relations = base->XiRelationSessionDeStageRessource();
  for (const TypeGenreRessource genre : {TypeGenreRessource::Groupe, TypeGenreRessource::Classe}) {
    TypeEnsembleCardinal membre;
    base->RequetesEleve()->RessourcesDEleve(genre, stage.NumeroEleve, premiere, derniere, 0, membre);
    const TCardinalDynArray ressources = relations->NumerosRessourcesDeSession(stage.NumeroSessionDeStage, genre);
    for (int32_t i = 0; i < ressources.Length(); ++i)
      if (membre.Contient(ressources[i])) return;
  }
  FChaineEleve = base->RequetesVisuEleve()->NomEleveDeNumero(stage.NumeroEleve, MNP_Nom_Prenom);
  TypeSessionDeStage session;
  if (base->XiSessionDeStage()->TryLireArticle(stage.NumeroSessionDeStage, session)) FChaineSession = session.Libelle;
  GenerationErreurStandard(Format(LoadResString(rsVerifEleveAbsentRessourcesSession), {FChaineEleve, FChaineSession}),
                           ANumeroArticle, AErreur);
  FNumeroSessionAModifier = stage.NumeroSessionDeStage;
  FNumeroClasseAAjouter = base->RequetesEleve()->DerniereClasseDEleveSurAnnee(stage.NumeroEleve);
}

void TVerificateurElevePresentRessourceSession::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                         IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeClasse classe;
  if (FNumeroClasseAAjouter != 0 && base->XiClasse()->TryLireArticle(FNumeroClasseAAjouter, classe)) {
    const IPtr<IServiceRelationSessionDeStageRessource> service =
        VerificateurTrv_Stage::ServiceRelationSessionDeStageRessource(FBaseXi);
    uint32_t cree = 0;
    const bool ouverte =
        service && AppelReussi([&] {
          service->Creer(FNumeroSessionAModifier, TypeGenreRessource::Classe, FNumeroClasseAAjouter, cree);
        });
    GenerationErreurStandard(
        Format(LoadResString(ouverte ? rsVerifClasseAjouteeSession : rsVerifClasseNonAjouteeSession),
               {classe.Nom, FChaineSession}),
        ANumeroArticle, AErreur);
    // Refused, the opening would be asked again at each pass: the fault
    // stays reported instead.
    if (!ouverte) AOptions->SetArret(true);
    return;
  }
  AOptions->SetArret(true);
  const IPtr<IServiceStage> service = VerificateurTrv_Stage::ServiceStage(FBaseXi);
  if (service && AppelReussi([&] { service->Supprimer(ANumeroArticle); }))
    GenerationErreurStandard(Format(LoadResString(rsVerifSuppressionStageSansClasse), {FChaineEleve}), ANumeroArticle,
                             AErreur);
  else
    GenerationErreurStandard(LoadResString(rsVerifSuppressionStageImpossible), ANumeroArticle, AErreur);
}

void TVerificateurCoherenceStageClasseEtGroupe::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                       IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeStage stage;
  if (!base->XiStage()->TryLireArticle(ANumeroArticle, stage)) return;
  // Found again from the rows as they are now.
  FDatesStageParStage.erase(ANumeroArticle);
  const TDateTime premiere = base->ParametresAnnee()->GetPremiereDate();
  TXiRelationSessionDeStageRessource* relations = base->XiRelationSessionDeStageRessource();
  const TCardinalDynArray liens = relations->NumerosRelationsDeSession(stage.NumeroSessionDeStage);
  const TCardinalDynArray dates = base->XiDatesStage()->NumerosDatesDeStage(ANumeroArticle);
  for (int32_t i = 0; i < dates.Length(); ++i) {
    TypeDatesStage intervalle;
    if (!base->XiDatesStage()->TryLireArticle(dates[i], intervalle)) continue;
    bool coherent = intervalle.DateFin < premiere;
    for (int32_t j = 0; j < liens.Length() && !coherent; ++j) {
      TypeRelationSessionDeStageRessource lien;
      coherent = relations->TryLireArticle(liens[j], lien) &&
                 EstMembreDeRessource(base, stage.NumeroEleve, lien.GenreRessource, lien.NumeroRessource,
                                      intervalle.DateDebut, intervalle.DateFin);
    }
    if (!coherent) FDatesStageParStage[ANumeroArticle].Ajouter(dates[i]);
  }
  if (FDatesStageParStage.count(ANumeroArticle) != 0)
    GenerationErreurStandard(Format(LoadResString(rsVerifDatesStageSansRessource),
                                    {base->RequetesVisuEleve()->NomEleveDeNumero(stage.NumeroEleve, MNP_Nom_Prenom)}),
                             ANumeroArticle, AErreur);
}

void TVerificateurCoherenceStageClasseEtGroupe::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                         IPtr<IErreur>& AErreur) {
  const auto incoherentes = FDatesStageParStage.find(ANumeroArticle);
  if (incoherentes == FDatesStageParStage.end()) return;
  TBaseXiTrv* base = GetBaseXiTrv();
  // The service keeps the ranges that start before the school year and
  // replaces the others: those it keeps are not given again, or it would
  // hold them twice.
  const TDateTime premiere = base->ParametresAnnee()->GetPremiereDate();
  std::vector<TypeIntervalDatetime> coherentes;
  const TCardinalDynArray dates = base->XiDatesStage()->NumerosDatesDeStage(ANumeroArticle);
  for (int32_t i = 0; i < dates.Length(); ++i) {
    TypeDatesStage intervalle;
    if (incoherentes->second.Contient(dates[i]) || !base->XiDatesStage()->TryLireArticle(dates[i], intervalle) ||
        intervalle.DateDebut < premiere)
      continue;
    coherentes.push_back(TypeIntervalDatetime::Create(intervalle.DateDebut, intervalle.DateFin));
  }
  TIntervalDatetimeDynArray gardees;
  gardees.SetLength(static_cast<int32_t>(coherentes.size()));
  TypeIntervalDatetime* elements = gardees.Modifiable();
  for (size_t i = 0; i < coherentes.size(); ++i) elements[i] = coherentes[i];
  FDatesStageParStage.erase(incoherentes);
  AOptions->SetArret(true);
  // Called directly, as the Part says: a missing service raises the
  // getter's "Service non recensé".
  IPtr<IServiceStage> service;
  ServiceTrv_Stage::ServiceStage(FBaseXi->Services(), service);
  service->ModifierDates(ANumeroArticle, gardees);
  GenerationErreurStandard(LoadResString(rsVerifDatesStageSupprimees), ANumeroArticle, AErreur);
}

void TVerificateurLettreTypeDeSuiviStage::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                 IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeSuiviStage suivi;
  if (!base->XiSuiviStage()->TryLireArticle(ANumeroArticle, suivi)) return;
  if (suivi.NumeroLettreType == 0 || suivi.NumeroLettreType == cSansLettreType) return;
  if (!base->XiLettreType()->ArticleExiste(suivi.NumeroLettreType))
    GenerationErreurStandard(LoadResString(rsVerifLettreTypeIncorrecte), ANumeroArticle, AErreur);
}

void TVerificateurLettreTypeDeSuiviStage::CorrigerArticle(void* ARecord) {
  static_cast<TypeSuiviStage*>(ARecord)->NumeroLettreType = 0;
}

void TVerificateurSuivisAbsenceRetard_::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  if (!Concerne(ANumeroArticle)) return;
  if (!GetBaseXiTrv()->XiSuiviAbsenceRetard()->ExisteSuiviPere(ANumeroArticle, Genre()))
    GenerationErreurStandard(Message(), ANumeroArticle, AErreur);
}

void TVerificateurSuivisAbsenceRetard_::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                 IPtr<IErreur>&) {
  TXiSuiviAbsenceRetard* suivis = GetBaseXiTrv()->XiSuiviAbsenceRetard();
  TypeSuiviAbsenceRetard suivi;
  suivis->InitialiserArticle(suivi);
  suivi.GenreAbsenceRetard = Genre();
  suivi.NumeroElement = ANumeroArticle;
  IPtr<IServiceSuiviAbsenceRetard> service;
  if (TListeProxiesServicesInvocables* liste = ListeAvec(FBaseXi, IServiceSuiviAbsenceRetard::IID))
    ServiceTrv_SuiviAbsenceRetard::ServiceSuiviAbsenceRetard(liste, service);
  uint32_t cree = 0;
  // The element is tested again; refused, it would be corrected again at
  // each pass: its fault stays reported instead.
  if (!service || !AppelReussi([&] { service->Creer(suivi, cree); })) AOptions->SetArret(true);
}

TypeGenreAbsenceRetard TVerificateurSuivisDAbsenceEleve::Genre() const { return GAR_Absence; }
Chaine TVerificateurSuivisDAbsenceEleve::Message() const { return LoadResString(rsVerifSuiviAbsenceManquant); }
TypeGenreAbsenceRetard TVerificateurSuivisDeRetard::Genre() const { return GAR_Retard; }
Chaine TVerificateurSuivisDeRetard::Message() const { return LoadResString(rsVerifSuiviRetardManquant); }
TypeGenreAbsenceRetard TVerificateurSuivisDAbsenceRepas::Genre() const { return GAR_AbsenceRepas; }
Chaine TVerificateurSuivisDAbsenceRepas::Message() const { return LoadResString(rsVerifSuiviAbsenceRepasManquant); }
bool TVerificateurSuivisDAbsenceRepas::Concerne(uint32_t ANumeroArticle) {
  return GetBaseXiTrv()->XiAbsenceRepas()->EstAbsenceValidee(ANumeroArticle);
}
TypeGenreAbsenceRetard TVerificateurSuivisDAbsenceInternat::Genre() const { return GAR_AbsenceInternat; }
Chaine TVerificateurSuivisDAbsenceInternat::Message() const {
  return LoadResString(rsVerifSuiviAbsenceInternatManquant);
}

void TVerificateurProgrammationPunitionDePunition::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                          IPtr<IErreur>& AErreur) {
  if (GetBaseXiTrv()->XiProgrammationPunition()->NumerosProgrammationsDePunition(ANumeroArticle).Length() == 0)
    AErreur =
        IPtr<IErreur>(new TErreur(LoadResString(rsVerifProgrammationPunitionManquante) + UIntToStr(ANumeroArticle)));
}

void TVerificateurProgrammationPunitionDePunition::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                            IPtr<IErreur>&) {
  AOptions->SetArret(true);
  TXiProgrammationPunition* programmations = GetBaseXiTrv()->XiProgrammationPunition();
  TypeProgrammationPunition programmation;
  programmations->InitialiserArticle(programmation);
  programmation.NumeroPunition = ANumeroArticle;
  IPtr<IServiceProgrammationPunition> service;
  if (TListeProxiesServicesInvocables* liste = ListeAvec(FBaseXi, IServiceProgrammationPunition::IID))
    ServiceTrv_ProgrammationPunition::ServiceProgrammationPunition(liste, service);
  uint32_t cree = 0;
  if (service) AppelReussi([&] { service->CreerSurModele(programmation, cree); });
}

void EnregistrerVerificationsStagesVieScolaire() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurElevePresentRessourceSession>(
      u"TVerificateurElevePresentRessourceSession");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceStageClasseEtGroupe>(
      u"TVerificateurCoherenceStageClasseEtGroupe");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurLettreTypeDeSuiviStage>(
      u"TVerificateurLettreTypeDeSuiviStage");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurSuivisDAbsenceEleve>(
      u"TVerificateurSuivisDAbsenceEleve");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurSuivisDeRetard>(u"TVerificateurSuivisDeRetard");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurSuivisDAbsenceRepas>(
      u"TVerificateurSuivisDAbsenceRepas");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurSuivisDAbsenceInternat>(
      u"TVerificateurSuivisDAbsenceInternat");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurProgrammationPunitionDePunition>(
      u"TVerificateurProgrammationPunitionDePunition");
}
