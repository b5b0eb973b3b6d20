#include "verification/VerificationsTrv_Disponibilites.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "foundation/Erreur.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationsTrv_ConseilsReunions.h"
#include "verification/VerificationsTrv_ContraintesSalles.h"

MK_DEFINIR_CLASSE(TVerificateurDatesDAbsenceRessource, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurStatutMotifDeMotifAbsence, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurSemaineInfosDemandeRemplacement, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurGenreArticleDeDisponibilite, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurGenreDisponibiliteDeDisponibilite, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPlaceDebutDeDisponibilite, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPlaceFinDeDisponibilite, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPlacesDebutEtFinDeDisponibilite, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDomaineInf52Disponibilite, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDomaineDisponibilite, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDoublonDisponibilite, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDisponibiliteCoursFils, TVerificationArticleTrvCorrectionSuppression, nullptr)

namespace VerifDispo {

TypeDisponibilite Disponibilite(TXiClientServeur_* AXiObj, uint32_t ANumero) {
  TypeDisponibilite disponibilite;
  TranstyperObjet<TXiDisponibilite_Base>(AXiObj)->LireArticle(ANumero, disponibilite);
  return disponibilite;
}

// The not-placed place of the grid: the places of the open days of its week.
uint32_t NonPlace(TBaseXiTrv* ABaseXi) {
  const int32_t places = ABaseXi->ParametresGrille()->GetPlacesParSemaine();
  return places > 0 ? static_cast<uint32_t>(places) : 0;
}

// The bits of a week set that hold no week of 1 to 52 (bit 0, bits 53 to 63).
constexpr uint64_t cHorsSemainesValides = ~DomaineComplet.Image();

}  // namespace VerifDispo

void TVerificateurDatesDAbsenceRessource::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                 IPtr<IErreur>& AErreur) {
  TypeAbsenceRessource absence;
  TranstyperObjet<TXiAbsenceRessource_Base>(FXiObj)->LireArticle(ANumeroArticle, absence);
  if (absence.PlaceFin < absence.PlaceDebut)
    GenerationErreurStandard(LoadResString(rsVerifPlacesAbsenceRessource), ANumeroArticle, AErreur);
}

namespace VerifDispo {

TypeStatutMotif& StatutPour(TypeTableauStatutsMotifs& AStatuts, TypeGenreRessource AGenre) {
  return AStatuts[static_cast<size_t>(AGenre)];
}

}  // namespace VerifDispo

void TVerificateurStatutMotifDeMotifAbsence::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  TypeMotifAbsenceRessource motif;
  TranstyperObjet<TXiMotifAbsenceRessource_Base>(FXiObj)->LireArticle(ANumeroArticle, motif);
  if (VerifDispo::StatutPour(motif.StatutMotif, TypeGenreRessource::Classe) == TypeStatutMotif::SMAucun) return;
  if (VerifDispo::StatutPour(motif.StatutMotif, TypeGenreRessource::PartieDivision) == TypeStatutMotif::SMAucun ||
      VerifDispo::StatutPour(motif.StatutMotif, TypeGenreRessource::Groupe) == TypeStatutMotif::SMAucun)
    ErreurVerificationNumerotee(rsVerifStatutMotifManquant, ANumeroArticle, AErreur);
}

void TVerificateurStatutMotifDeMotifAbsence::CorrigerArticle(void* ARecord) {
  auto& motif = *static_cast<TypeMotifAbsenceRessource*>(ARecord);
  const TypeStatutMotif classe = VerifDispo::StatutPour(motif.StatutMotif, TypeGenreRessource::Classe);
  VerifDispo::StatutPour(motif.StatutMotif, TypeGenreRessource::PartieDivision) = classe;
  VerifDispo::StatutPour(motif.StatutMotif, TypeGenreRessource::Groupe) = classe;
}

void TVerificateurSemaineInfosDemandeRemplacement::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                          IPtr<IErreur>& AErreur) {
  auto* table = TranstyperObjet<TXiInfosDemandeRemplacement_Base>(FXiObj);
  TypeInfosDemandeRemplacement demande;
  table->LireArticle(ANumeroArticle, demande);
  TypeDomaine domaine = DomaineVide;
  if (table->FAnnulations != nullptr) table->FAnnulations->GetDomaineAnnulation(demande.NumeroAnnulation, domaine);
  // Only weeks 1 to 52 count: a week above that lies in no cancellation.
  const bool dansDomaine = demande.SemaineRemplacement >= 1 && demande.SemaineRemplacement <= 52 &&
                           domaine.Contient(demande.SemaineRemplacement);
  if (!dansDomaine) GenerationErreurStandard(LoadResString(rsVerifSemaineDemandeRemplacement), ANumeroArticle, AErreur);
}

void TVerificateurGenreArticleDeDisponibilite::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                      IPtr<IErreur>& AErreur) {
  if (VerifDispo::Disponibilite(FXiObj, ANumeroArticle).GenreArticle > GA_Cours)
    ErreurVerificationNumerotee(rsVerifDispoGenreArticle, ANumeroArticle, AErreur);
}

void TVerificateurGenreDisponibiliteDeDisponibilite::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                            IPtr<IErreur>& AErreur) {
  if (VerifDispo::Disponibilite(FXiObj, ANumeroArticle).GenreDisponibilite > GD_Priorite2)
    ErreurVerificationNumerotee(rsVerifDispoGenreDisponibilite, ANumeroArticle, AErreur);
}

void TVerificateurPlaceDebutDeDisponibilite::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  if (VerifDispo::Disponibilite(FXiObj, ANumeroArticle).PlaceDebut >= VerifDispo::NonPlace(GetBaseXiTrv()))
    ErreurVerificationNumerotee(rsVerifDispoPlaceDebut, ANumeroArticle, AErreur);
}

void TVerificateurPlaceFinDeDisponibilite::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                  IPtr<IErreur>& AErreur) {
  if (VerifDispo::Disponibilite(FXiObj, ANumeroArticle).PlaceFin >= VerifDispo::NonPlace(GetBaseXiTrv()))
    ErreurVerificationNumerotee(rsVerifDispoPlaceFin, ANumeroArticle, AErreur);
}

void TVerificateurPlacesDebutEtFinDeDisponibilite::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                          IPtr<IErreur>& AErreur) {
  const TypeDisponibilite disponibilite = VerifDispo::Disponibilite(FXiObj, ANumeroArticle);
  if (disponibilite.PlaceFin < disponibilite.PlaceDebut)
    ErreurVerificationNumerotee(rsVerifDispoPlacesDebutFin, ANumeroArticle, AErreur);
}

void TVerificateurDomaineInf52Disponibilite::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  if ((VerifDispo::Disponibilite(FXiObj, ANumeroArticle).DomaineDisponibilite.Image() &
       VerifDispo::cHorsSemainesValides) != 0)
    ErreurVerificationNumerotee(rsVerifDispoDomaineInf52, ANumeroArticle, AErreur);
}

void TVerificateurDomaineInf52Disponibilite::CorrigerArticle(void* ARecord) {
  auto& disponibilite = *static_cast<TypeDisponibilite*>(ARecord);
  disponibilite.DomaineDisponibilite =
      TypeDomaine::DepuisImage(disponibilite.DomaineDisponibilite.Image() & DomaineComplet.Image());
}

void TVerificateurDomaineDisponibilite::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  const TypeDomaine& annee = GetBaseXiTrv()->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::H);
  if (!SeRencontrent(VerifDispo::Disponibilite(FXiObj, ANumeroArticle).DomaineDisponibilite, annee))
    ErreurVerificationNumerotee(rsVerifDispoDomaine, ANumeroArticle, AErreur);
}

bool TVerificateurDoublonDisponibilite::ChercherDoublons(uint32_t ANumeroDisponibilite) {
  FTableauDoublons.Vider();
  auto* table = TranstyperObjet<TXiDisponibilite>(FXiObj);
  TypeDisponibilite reference;
  if (!table->TryLireArticle(ANumeroDisponibilite, reference)) return false;
  // The index holds the article's availabilities by kind: every one of
  // this article, kind of availability included, is among them.
  const TypeListeCardinal numeros =
      table->NumerosDisponibilitesDArticle(reference.NumeroArticle, reference.GenreArticle);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t numero = numeros.Element(i);
    if (numero == ANumeroDisponibilite) continue;
    TypeDisponibilite autre;
    if (!table->TryLireArticle(numero, autre)) continue;
    if (autre.GenreArticle == reference.GenreArticle && autre.GenreDisponibilite == reference.GenreDisponibilite &&
        autre.PlaceDebut == reference.PlaceDebut && autre.PlaceFin == reference.PlaceFin &&
        autre.DomaineDisponibilite == reference.DomaineDisponibilite)
      FTableauDoublons.Ajouter(numero);
  }
  return FTableauDoublons.Count() > 0;
}

void TVerificateurDoublonDisponibilite::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  if (ChercherDoublons(ANumeroArticle)) ErreurVerificationNumerotee(rsVerifDispoDoublons, ANumeroArticle, AErreur);
}

void TVerificateurDoublonDisponibilite::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!CorrectionRepetee(AOptions)) {
    // A refused deletion shows at the test that follows; the account is the
    // same either way.
    ServiceTrv_Disponibilite::SupprimerDisponibilites(FBaseXi->Services(), FTableauDoublons.VersTableau());
    ErreurVerificationNumerotee(rsVerifDispoCorrectionDoublons, ANumeroArticle, AErreur);
    RetesterArticle(AOptions);
    return;
  }
  AOptions->SetArret(true);
  VerificateurTrv_Disponibilite::SupprimerDisponibiliteAvecMessage(FBaseXi->Services(), ANumeroArticle, AErreur);
}

void TVerificateurDisponibiliteCoursFils::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                 IPtr<IErreur>& AErreur) {
  const TypeDisponibilite disponibilite = VerifDispo::Disponibilite(FXiObj, ANumeroArticle);
  if (disponibilite.GenreArticle == GA_Cours && GetBaseXiTrv()->XiCours()->EstCoursFils(disponibilite.NumeroArticle))
    ErreurVerificationNumerotee(rsVerifDispoCoursFils, ANumeroArticle, AErreur);
}

void VerificateurTrv_MotifAbsenceRessource::VerifierStatutMotifClasseDeMotifAbsence(TBaseXiTrv* ABaseXi,
                                                                                    IPtr<IErreur>& AErreurMere) {
  TVerificateurTable::CorrigerUnitaire(ABaseXi, ABaseXi->XiMotifAbsenceRessource(),
                                       u"TVerificateurMotifAbsenceRessource", nullptr, AErreurMere,
                                       {new TVerificateurStatutMotifDeMotifAbsence()});
}

bool ServiceTrv_Disponibilite::SupprimerDisponibilite(TListeProxiesServicesInvocables* AListe,
                                                      uint32_t ANumeroDisponibilite) {
  return AppelReussi([&] {
    IPtr<IServiceDisponibilite> service;
    ServiceDisponibilite(AListe, service);
    service->Supprimer(ANumeroDisponibilite);
  });
}

bool ServiceTrv_Disponibilite::SupprimerDisponibilites(TListeProxiesServicesInvocables* AListe,
                                                       const TCardinalDynArray& ADisponibilites) {
  bool sansErreur = false;
  const bool appel = AppelReussi([&] {
    IPtr<IServiceDisponibilite> service;
    ServiceDisponibilite(AListe, service);
    const IPtr<IResultat> resultat = service->SupprimerTableau(ADisponibilites, OOT_ContinuerSiErreur);
    sansErreur = !resultat || !resultat->EstErreur();
  });
  return appel && sansErreur;
}

void VerificateurTrv_Disponibilite::SupprimerDisponibiliteAvecMessage(TListeProxiesServicesInvocables* AListe,
                                                                      uint32_t ANumeroDisponibilite,
                                                                      IPtr<IErreur>& AErreur) {
  ErreurVerificationNumerotee(ServiceTrv_Disponibilite::SupprimerDisponibilite(AListe, ANumeroDisponibilite)
                                  ? rsVerifDispoSuppression
                                  : rsVerifDispoSuppressionImpossible,
                              ANumeroDisponibilite, AErreur);
}

void EnregistrerVerificationsDisponibilites() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDatesDAbsenceRessource>(
      u"TVerificateurDatesDAbsenceRessource");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurStatutMotifDeMotifAbsence>(
      u"TVerificateurStatutMotifDeMotifAbsence");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurSemaineInfosDemandeRemplacement>(
      u"TVerificateurSemaineInfosDemandeRemplacement");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurGenreArticleDeDisponibilite>(
      u"TVerificateurGenreArticleDeDisponibilite");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurGenreDisponibiliteDeDisponibilite>(
      u"TVerificateurGenreDisponibiliteDeDisponibilite");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPlaceDebutDeDisponibilite>(
      u"TVerificateurPlaceDebutDeDisponibilite");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPlaceFinDeDisponibilite>(
      u"TVerificateurPlaceFinDeDisponibilite");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPlacesDebutEtFinDeDisponibilite>(
      u"TVerificateurPlacesDebutEtFinDeDisponibilite");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDomaineInf52Disponibilite>(
      u"TVerificateurDomaineInf52Disponibilite");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDomaineDisponibilite>(
      u"TVerificateurDomaineDisponibilite");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDoublonDisponibilite>(
      u"TVerificateurDoublonDisponibilite");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDisponibiliteCoursFils>(
      u"TVerificateurDisponibiliteCoursFils");
}

void EnregistrerVerificationsRessourcesConseilsSalles() {
  EnregistrerVerificationsDisponibilites();
  EnregistrerVerificationsConseilsReunions();
  EnregistrerVerificationsContraintesSalles();
}
