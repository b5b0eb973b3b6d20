#include "storage/settings/NetParametresTrv_Grille.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TNetParametresGrille, TNetParametresBaseTarvik, nullptr)

TNetParametresGrille::TNetParametresGrille(TNetBase* ANetBase, TParametresGrille* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresGrille), FBloc(AParametres) {}

void TNetParametresGrille::AppliquerTailleLue(TParametresGrille* AGrille, uint32_t APlacesParSequence,
                                              uint32_t ASequencesParJour) {
  // Every table sized by the grid would follow a stored size that is too
  // large: it is refused before it reaches the grid.
  if (!TParametresGrille::TailleAdmise(APlacesParSequence, ASequencesParJour))
    throw EReadError(Format(LoadResString(rsGrilleTropGrande),
                            {static_cast<long long>(APlacesParSequence), static_cast<long long>(ASequencesParJour)}));
  // The grid holds the new pair; when it could not hold the new sequences
  // with its current places, the new places (then smaller) go first.
  if (TParametresGrille::TailleAdmise(AGrille->GetPlacesParSequence(), ASequencesParJour)) {
    AGrille->SetSequencesParJour(ASequencesParJour);
    AGrille->SetPlacesParSequence(APlacesParSequence);
  } else {
    AGrille->SetPlacesParSequence(APlacesParSequence);
    AGrille->SetSequencesParJour(ASequencesParJour);
  }
}

void TNetParametresGrille::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  const uint32_t sequences = LireC(AFormatter);
  const uint32_t places = LireC(AFormatter);
  AppliquerTailleLue(FBloc, places, sequences);
  FBloc->SetDureeSequence(TypeDuree::DepuisReel(LireF(AFormatter)));
  FBloc->SetPremierJourSemaine(LireC(AFormatter));
  VerifierCanary(AFormatter);
  TypeDrapeauxJours ouverts{};
  for (Boolean& jour : ouverts) jour = LireB(AFormatter);
  FBloc->SetJoursOuvres(ouverts);
  VerifierCanary(AFormatter);
  FBloc->SetJourneeContinue(LireB(AFormatter));
  VerifierCanary(AFormatter);
  const Boolean activation = LireB(AFormatter);
  const Boolean repartition = LireB(AFormatter);
  FBloc->SetDemiPensionActivations(activation, repartition);
  const uint32_t debut = LireC(AFormatter);
  const uint32_t fin = LireC(AFormatter);
  FBloc->SetDemiPensionDebutFin(debut, fin);
  for (uint32_t service = 0; service < TParametresGrille::cNombreServicesDemiPension; ++service) {
    const uint32_t debutService = LireC(AFormatter);
    const uint32_t finService = LireC(AFormatter);
    FBloc->SetDemiPensionServiceDebutFin(service, debutService, finService);
    FBloc->SetDemiPensionServiceEffectif(service, LireC(AFormatter));
    TypeRemplissage remplissage{};
    for (auto& semaine : remplissage)
      for (uint32_t& jour : semaine) jour = LireC(AFormatter);
    FBloc->SetDemiPensionServiceRemplissage(service, remplissage);
    FBloc->SetDemiPensionServiceActif(service, LireB(AFormatter));
  }
  VerifierCanary(AFormatter);
  for (uint32_t jour = 0; jour < 7; ++jour) FBloc->SetJourConcerneDemiPension(jour, LireB(AFormatter));
  VerifierCanary(AFormatter);
  for (uint32_t interClasse = 1; interClasse <= 2; ++interClasse) {
    FBloc->SetInterClasseActive(interClasse, LireB(AFormatter));
    FBloc->SetInterClassePlace(interClasse, static_cast<uint8_t>(LireC(AFormatter)));
  }
  VerifierCanary(AFormatter);
  for (const TypeDemiJournee demiJournee : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
    for (uint32_t jour = 0; jour < 7; ++jour) FBloc->SetJourLibre(demiJournee, jour, LireB(AFormatter));
  VerifierCanary(AFormatter);
  FBloc->SetAvecHeuresPleinesApresMidi(LireB(AFormatter));
  VerifierCanary(AFormatter);
  FBloc->SetGrilleImposeeParQEL(LireB(AFormatter));
  if (VersionInferieureA({20, 0, 0, 0})) {
    // Older bases split the day at the end of the half-board period.
    FBloc->SetPlaceDemiJourneeAbsence(FBloc->GetDemiPensionFin());
  } else {
    VerifierCanary(AFormatter);
    FBloc->SetPlaceDemiJourneeAbsence(LireC(AFormatter));
  }
  FBloc->CalculerTailles();
}

void TNetParametresGrille::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireC(AFormatter, FBloc->GetSequencesParJour());
  EcrireC(AFormatter, FBloc->GetPlacesParSequence());
  EcrireF(AFormatter, static_cast<double>(FBloc->GetDureeSequence()));
  EcrireC(AFormatter, FBloc->GetPremierJourSemaine());
  EcrireCanary(AFormatter);
  for (const Boolean jour : FBloc->GetJoursOuvres()) EcrireB(AFormatter, jour);
  EcrireCanary(AFormatter);
  EcrireB(AFormatter, FBloc->GetJourneeContinue());
  EcrireCanary(AFormatter);
  EcrireB(AFormatter, FBloc->GetDemiPensionActive());
  EcrireB(AFormatter, FBloc->GetActivationRepartition());
  EcrireC(AFormatter, FBloc->GetDemiPensionDebut());
  EcrireC(AFormatter, FBloc->GetDemiPensionFin());
  for (uint32_t service = 0; service < TParametresGrille::cNombreServicesDemiPension; ++service) {
    const TypeServiceDemiPension& demiPension = FBloc->GetServiceDemiPension(service);
    EcrireC(AFormatter, demiPension.Debut);
    EcrireC(AFormatter, demiPension.Fin);
    EcrireC(AFormatter, demiPension.Effectif);
    for (const auto& semaine : demiPension.Remplissage)
      for (const uint32_t jour : semaine) EcrireC(AFormatter, jour);
    EcrireB(AFormatter, demiPension.Actif);
  }
  EcrireCanary(AFormatter);
  for (const Boolean jour : FBloc->GetJoursConcernesDemiPensionParRang()) EcrireB(AFormatter, jour);
  EcrireCanary(AFormatter);
  for (uint32_t interClasse = 1; interClasse <= 2; ++interClasse) {
    EcrireB(AFormatter, FBloc->GetInterClasseActive(interClasse));
    EcrireC(AFormatter, FBloc->GetInterClassePlace(interClasse));
  }
  EcrireCanary(AFormatter);
  for (const auto& demiJournee : FBloc->GetJoursLibres())
    for (const Boolean jour : demiJournee) EcrireB(AFormatter, jour);
  EcrireCanary(AFormatter);
  EcrireB(AFormatter, FBloc->GetAvecHeuresPleinesApresMidi());
  EcrireCanary(AFormatter);
  EcrireB(AFormatter, FBloc->GetGrilleImposeeParQEL());
  EcrireCanary(AFormatter);
  EcrireC(AFormatter, FBloc->GetPlaceDemiJourneeAbsence());
}
