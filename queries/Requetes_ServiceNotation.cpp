#include "queries/Requetes_ServiceNotation.h"

#include <cmath>

#include "foundation/ListeIntervalDatetime.h"
#include "queries/RequetesVlm_Eleve.h"
#include "queries/RequetesVlm_Groupe.h"
#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TRequetesServiceNotation, TRequetesXi, nullptr)

namespace {

// Services point to their parents and sons by idents received from the
// main server: a walk deeper than this is a cycle.
constexpr int32_t cServiceNotationProfondeurMax = 32;

// The coefficients of a period without settings: 1.00 in mark format.
constexpr TypeNote cServiceNotationCoefficientUn = 256;

// A class service is closed when its class is; a group service as soon as one
// of its classes is.
template <class TClasseCloturee>
bool ServiceNotation_ClotureParClasses(TXiService& AServices, uint32_t ANumeroService, const TypeService& AService,
                                       TClasseCloturee AClasseCloturee) {
  if (AService.NumeroClasse != 0) return AClasseCloturee(AService.NumeroClasse);
  if (AService.NumeroGroupe == 0) return false;
  for (const uint32_t fils : AServices.NumerosServicesFils(ANumeroService).VersTableau()) {
    const uint32_t classe = AServices.NumeroClasseDeService(fils);
    if (classe != 0 && AClasseCloturee(classe)) return true;
  }
  return false;
}

}  // namespace

TRequetesServiceNotation::TRequetesServiceNotation(
    TXiClasse* AClasses, TXiDevoir* ADevoirs, TXiService* AServices, TXiPeriodeNotation* APeriodesNotation,
    TXiRelationDevoirService* ARelationsDevoirService, TXiMatiere* AMatieres,
    TXiRelationEleveService* ARelationsEleveService, TXiRelationPeriodeNotationService* ARelationsPeriodeNotationService,
    TXiRelationPeriodeNotationClasse* ARelationsPeriodeNotationClasse,
    TXiRelationProfMetaMatiere* ARelationsProfMetaMatiere, TXiRelationNiveauMetaMatiere* ARelationsNiveauMetaMatiere,
    TXiRelationNiveauPeriodeNotation* ARelationsNiveauPeriodeNotation, TXiMetaMatiere* AMetaMatieres,
    TParametresAnnee* AParametresAnnee, TParametresBrevet* AParametresBrevet, TRequetesEleveVlm* ARequetesEleve,
    TRequetesGroupeVlm* ARequetesGroupe)
    : FParametresAnnee(AParametresAnnee),
      FClasses(AClasses),
      FDevoirs(ADevoirs),
      FServices(AServices),
      FPeriodesNotation(APeriodesNotation),
      FRelationsDevoirService(ARelationsDevoirService),
      FRequetesEleve(ARequetesEleve),
      FRequetesGroupe(ARequetesGroupe),
      FMatieres(AMatieres),
      FRelationsEleveService(ARelationsEleveService),
      FRelationsPeriodeNotationService(ARelationsPeriodeNotationService),
      FRelationsPeriodeNotationClasse(ARelationsPeriodeNotationClasse),
      FRelationsProfMetaMatiere(ARelationsProfMetaMatiere),
      FRelationsNiveauMetaMatiere(ARelationsNiveauMetaMatiere),
      FRelationsNiveauPeriodeNotation(ARelationsNiveauPeriodeNotation),
      FMetaMatieres(AMetaMatieres),
      FParametresBrevet(AParametresBrevet) {}

// ------------------------------------------------------------ services of a pupil

bool TRequetesServiceNotation::EstServiceHistoireDesArts(uint32_t ANumeroService) {
  return FMetaMatieres->EstHistoireDesArts(FServices->NumeroMetaMatiereDeService(ANumeroService));
}

void TRequetesServiceNotation::ServicesDEleve(uint32_t ANumeroEleve, bool AExclureHistoireDesArts,
                                              TDateTime ADateDebut, TDateTime ADateFin,
                                              TypeEnsembleCardinal& AServices) {
  AServices.Vider();
  const bool exclure = AExclureHistoireDesArts && FParametresBrevet->GetMasquerMatiereHistoireDesArts();
  const auto ajouter = [&](uint32_t AService) {
    if (!exclure || !EstServiceHistoireDesArts(AService)) AServices.Ajouter(AService);
  };
  TypeEnsembleCardinal classes;
  FRequetesEleve->ClassesDEleve(ANumeroEleve, classes, ADateDebut, ADateFin);
  for (const uint32_t classe : classes.VersTableau()) {
    for (const uint32_t service : FServices->NumerosServicesDeClasse(classe, false).VersTableau()) ajouter(service);
    TypeListeIntervalDatetime intervalles;
    FRequetesEleve->IntervallesDansClasse(ANumeroEleve, classe, ADateDebut, ADateFin, true, intervalles);
    for (const TypeIntervalDatetime& intervalle : intervalles.VersTableau()) {
      TypeEnsembleCardinal groupes;
      FRequetesEleve->GroupesDEleve(ANumeroEleve, 0, intervalle.DateDebut, intervalle.DateFin, groupes);
      for (const uint32_t groupe : groupes.VersTableau())
        for (const uint32_t service : FServices->NumerosServicesDeGroupeDeClasse(groupe, classe, true).VersTableau())
          ajouter(service);
    }
  }
}

void TRequetesServiceNotation::ServicesMatiereDEleve(uint32_t ANumeroEleve, TypeListeCardinal& AServices) {
  AServices.Vider();
  TypeEnsembleCardinal services;
  ServicesDEleve(ANumeroEleve, false, FParametresAnnee->GetPremiereDate(), FParametresAnnee->GetDerniereDate(),
                 services);
  for (const uint32_t service : services.VersTableau())
    if (EstServiceMatiereValide(service) && !AServices.Contient(service)) AServices.Ajouter(service);
}

bool TRequetesServiceNotation::EstServiceMatiereValide(uint32_t ANumeroService) {
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  return service != nullptr && service->GenreService == GS_Matiere &&
         FMatieres->ArticleExiste(service->NumeroMatiere);
}

bool TRequetesServiceNotation::EstServiceMatiereDEleve(uint32_t ANumeroService, uint32_t ANumeroEleve) {
  TypeListeCardinal services;
  ServicesMatiereDEleve(ANumeroEleve, services);
  return services.Contient(ANumeroService);
}

bool TRequetesServiceNotation::RelationDevoirServiceDEleve(uint32_t ANumeroEleve, uint32_t ANumeroDevoir,
                                                           uint32_t& ANumeroRelation) {
  ANumeroRelation = 0;
  const TypeDevoir* devoir = RecordSiExiste(*FDevoirs, ANumeroDevoir);
  if (devoir == nullptr) return false;
  TypeEnsembleCardinal classes;
  FRequetesEleve->ClassesDEleveALaDate(ANumeroEleve, classes, devoir->DateDevoir);
  // A pupil who changes class on that day has no single class.
  if (classes.Count() != 1) return false;
  const uint32_t classe = classes.Element(0);
  for (const uint32_t relation : FRelationsDevoirService->NumerosRelationsDeDevoir(ANumeroDevoir).VersTableau()) {
    const TypeRelationDevoirService& lien = RecordDe(*FRelationsDevoirService, relation);
    if (FServices->ArticleExiste(lien.NumeroService) && FServices->NumeroClasseDeService(lien.NumeroService) == classe) {
      ANumeroRelation = relation;
      return true;
    }
  }
  return false;
}

uint32_t TRequetesServiceNotation::ServiceDeDevoirPourEleve(uint32_t ANumeroEleve, uint32_t ANumeroDevoir) {
  uint32_t relation = 0;
  if (!RelationDevoirServiceDEleve(ANumeroEleve, ANumeroDevoir, relation)) return 0;
  return RecordDe(*FRelationsDevoirService, relation).NumeroService;
}

void TRequetesServiceNotation::ElevesDuService(uint32_t ANumeroService, TypeEnsembleCardinal& AEleves,
                                               TDateTime ADateDebut, TDateTime ADateFin) {
  AEleves.Vider();
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr) return;
  const uint32_t classe = service->NumeroClasse;
  const uint32_t groupe = service->NumeroGroupe;
  if (classe != 0 && groupe != 0)
    FRequetesEleve->ElevesDeClasseDansGroupe(classe, groupe, ADateDebut, ADateFin, AEleves);
  else if (classe != 0)
    FRequetesEleve->ElevesDeClasse(classe, AEleves, ADateDebut, ADateFin);
  else if (groupe != 0)
    FRequetesEleve->ElevesDeGroupe(groupe, 0, ADateDebut, ADateFin, AEleves);
}

namespace {

bool ServiceNotation_EstEleveDuService(TXiService& AServices, TRequetesEleve& AEleves, uint32_t AEleve,
                                       uint32_t AService, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                       int32_t AProfondeur) {
  if (AProfondeur > cServiceNotationProfondeurMax) return false;
  const TypeService* service = RecordSiExiste(AServices, AService);
  if (service == nullptr) return false;
  if (service->NumeroClasse != 0) {
    const uint32_t classe = AClasse != 0 ? AClasse : service->NumeroClasse;
    if (service->NumeroGroupe != 0)
      return AEleves.EstDansClassePendantGroupe(AEleve, classe, service->NumeroGroupe, ADebut, AFin);
    return AEleves.EstEleveDeClasse(AEleve, classe, ADebut, AFin);
  }
  for (const uint32_t fils : AServices.NumerosServicesFils(AService).VersTableau())
    if (fils != AService &&
        ServiceNotation_EstEleveDuService(AServices, AEleves, AEleve, fils, AClasse, ADebut, AFin, AProfondeur + 1))
      return true;
  return false;
}

}  // namespace

bool TRequetesServiceNotation::EstEleveDuService(uint32_t ANumeroEleve, uint32_t ANumeroService,
                                                 uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin) {
  return ServiceNotation_EstEleveDuService(*FServices, *FRequetesEleve, ANumeroEleve, ANumeroService, ANumeroClasse,
                                           ADateDebut, ADateFin, 0);
}

bool TRequetesServiceNotation::EstEleveDuService(uint32_t ANumeroEleve, uint32_t ANumeroService,
                                                 uint32_t ANumeroClasse, TDateTime ADate) {
  return EstEleveDuService(ANumeroEleve, ANumeroService, ANumeroClasse, ADate, ADate);
}

// ------------------------------------------------------------ periods

bool TRequetesServiceNotation::EstPeriodeActiveDuService(uint32_t ANumeroPeriode, uint32_t ANumeroService) {
  if (ANumeroPeriode == 0) return true;
  uint32_t service = ANumeroService;
  if (FServices->EstServiceDeGroupeDeClasse(service)) {
    const uint32_t pere = FServices->NumeroServicePere(service);
    if (pere != 0) service = pere;
  }
  const TypeRelationPeriodeNotationService* lien = RecordSiExiste(
      *FRelationsPeriodeNotationService, FRelationsPeriodeNotationService->NumeroRelation(ANumeroPeriode, service));
  return lien != nullptr && lien->PeriodeActive;
}

int32_t TRequetesServiceNotation::NombrePeriodesPredefiniesActives(uint32_t ANumeroService) {
  uint32_t service = ANumeroService;
  if (FServices->EstServiceDeGroupeDeClasse(service)) service = FServices->NumeroServiceDeGroupeSeul(service);
  int32_t nombre = 0;
  for (const uint32_t periode : FRelationsPeriodeNotationService->NumerosPeriodesDeService(service).VersTableau())
    if (FPeriodesNotation->EstPeriodePredefinie(periode) && EstPeriodeActiveDuService(periode, service)) ++nombre;
  return nombre;
}

bool TRequetesServiceNotation::NotesClotureesDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  return FRelationsPeriodeNotationClasse->NotesCloturees(ANumeroPeriode, ANumeroClasse);
}

bool TRequetesServiceNotation::AppreciationsClotureesDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  return FRelationsPeriodeNotationClasse->AppreciationsCloturees(ANumeroPeriode, ANumeroClasse);
}

bool TRequetesServiceNotation::PeriodeDuService(uint32_t ANumeroPeriode, uint32_t ANumeroService) {
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr || !EstPeriodeActiveDuService(ANumeroPeriode, ANumeroService)) return false;
  return ServiceNotation_ClotureParClasses(*FServices, ANumeroService, *service, [&](uint32_t AClasse) {
    return NotesClotureesDeClasse(AClasse, ANumeroPeriode);
  });
}

bool TRequetesServiceNotation::AppreciationsClotureesDuService(uint32_t ANumeroPeriode, uint32_t ANumeroService) {
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr) return false;
  return ServiceNotation_ClotureParClasses(*FServices, ANumeroService, *service, [&](uint32_t AClasse) {
    return AppreciationsClotureesDeClasse(AClasse, ANumeroPeriode);
  });
}

bool TRequetesServiceNotation::EstServiceCloture(uint32_t ANumeroPeriode, uint32_t ANumeroService) {
  return PeriodeDuService(ANumeroPeriode, ANumeroService) ||
         AppreciationsClotureesDuService(ANumeroPeriode, ANumeroService);
}

bool TRequetesServiceNotation::EstPeriodeClotureePourService(uint32_t ANumeroPeriode, uint32_t ANumeroService) {
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr) return false;
  return ServiceNotation_ClotureParClasses(*FServices, ANumeroService, *service, [&](uint32_t AClasse) {
    return NotesClotureesDeClasse(AClasse, ANumeroPeriode) || AppreciationsClotureesDeClasse(AClasse, ANumeroPeriode);
  });
}

void TRequetesServiceNotation::RelationsPeriodesNonClotureesDuService(uint32_t ANumeroService,
                                                                      TypeListeCardinal& ARelations) {
  ARelations.Vider();
  if (!FServices->ArticleExiste(ANumeroService)) return;
  const uint32_t classe = FServices->NumeroClasseDeService(ANumeroService);
  for (const uint32_t relation :
       FRelationsPeriodeNotationService->NumerosRelationsDeService(ANumeroService).VersTableau()) {
    const uint32_t periode = RecordDe(*FRelationsPeriodeNotationService, relation).NumeroPeriodeNotation;
    if (!NotesClotureesDeClasse(classe, periode)) ARelations.Ajouter(relation);
  }
}

bool TRequetesServiceNotation::PeriodeActivePourLesDeuxServices(uint32_t ANumeroPeriode, uint32_t ANumeroService1,
                                                                uint32_t ANumeroService2, bool AMode,
                                                                bool& ALesDeuxActifs) {
  const auto actif = [this, ANumeroPeriode](uint32_t AService) {
    const TypeRelationPeriodeNotationService* lien =
        RecordSiExiste(*FRelationsPeriodeNotationService,
                       FRelationsPeriodeNotationService->NumeroRelationEffective(ANumeroPeriode, AService));
    return lien != nullptr && lien->PeriodeActive;
  };
  ALesDeuxActifs = actif(ANumeroService1) && actif(ANumeroService2);
  return AMode || ALesDeuxActifs;
}

bool TRequetesServiceNotation::EstServiceSelectionneSansRemplacement(uint32_t ANumeroService,
                                                                     const TypeSelectionPeriodeNotation& ASelection) {
  if (ASelection.Genre == 0 || ASelection.Genre == 3) return true;
  if (ASelection.Genre == 1) {
    for (uint8_t genre = pnTrimestre1; genre <= pnAnnuelle; ++genre) {
      const uint32_t periode = FPeriodesNotation->NumeroPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(genre));
      if (periode == 0) continue;
      const TypeRelationPeriodeNotationService* lien = RecordSiExiste(
          *FRelationsPeriodeNotationService, FRelationsPeriodeNotationService->NumeroRelation(periode, ANumeroService));
      if (lien != nullptr && lien->PeriodeActive) return true;
    }
    return false;
  }
  const TypeRelationPeriodeNotationService* lien =
      RecordSiExiste(*FRelationsPeriodeNotationService,
                     FRelationsPeriodeNotationService->NumeroRelation(ASelection.NumeroPeriode, ANumeroService));
  return lien == nullptr || lien->PeriodeActive;
}

bool TRequetesServiceNotation::EstServiceSelectionne(uint32_t ANumeroService,
                                                     const TypeSelectionPeriodeNotation& ASelection) {
  if (!FServices->ArticleExiste(ANumeroService)) return true;
  uint32_t service = ANumeroService;
  if (FServices->EstServiceDeGroupeDeClasse(service)) {
    const uint32_t pere = FServices->NumeroServicePere(service);
    if (pere != 0) service = pere;
  }
  return EstServiceSelectionneSansRemplacement(service, ASelection);
}

void TRequetesServiceNotation::SousServicesSelectionnes(uint32_t ANumeroService,
                                                        const TypeSelectionPeriodeNotation& ASelection,
                                                        TypeListeCardinal& ASousServices) {
  ASousServices.Vider();
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr || service->GenreService != GS_Matiere) return;
  for (const uint32_t sous : FServices->NumerosSousServices(ANumeroService).VersTableau())
    if (EstServiceSelectionne(sous, ASelection)) ASousServices.Ajouter(sous);
}

int32_t TRequetesServiceNotation::NombreSousServicesSelectionnes(uint32_t ANumeroService,
                                                                 const TypeSelectionPeriodeNotation& ASelection) {
  TypeListeCardinal sousServices;
  SousServicesSelectionnes(ANumeroService, ASelection, sousServices);
  return sousServices.Count();
}

// ------------------------------------------------------------ settings of a period

uint32_t TRequetesServiceNotation::RelationEffectiveDeSelection(uint32_t ANumeroService,
                                                                const TypeSelectionPeriodeNotation& ASelection) {
  if (ASelection.Genre == 0 || ASelection.NumeroPeriode == 0) return 0;
  return FRelationsPeriodeNotationService->NumeroRelationEffective(ASelection.NumeroPeriode, ANumeroService);
}

Type_Arrondi::TypeArrondi TRequetesServiceNotation::ArrondiService(uint32_t ANumeroService,
                                                                   const TypeSelectionPeriodeNotation& ASelection) {
  const TypeRelationPeriodeNotationService* lien =
      RecordSiExiste(*FRelationsPeriodeNotationService, RelationEffectiveDeSelection(ANumeroService, ASelection));
  return lien != nullptr ? lien->Arrondi : Type_Arrondi::TypeArrondi::PasDArrondi;
}

Type_Arrondi::TypeArrondi TRequetesServiceNotation::ArrondiMoyClasseGroupeService(
    uint32_t ANumeroService, const TypeSelectionPeriodeNotation& ASelection) {
  const TypeRelationPeriodeNotationService* lien =
      RecordSiExiste(*FRelationsPeriodeNotationService, RelationEffectiveDeSelection(ANumeroService, ASelection));
  return lien != nullptr ? lien->ArrondiMoyClasseGroupe : Type_Arrondi::TypeArrondi::PasDArrondi;
}

TypeNote TRequetesServiceNotation::CoefficientService(uint32_t ANumeroService,
                                                      const TypeSelectionPeriodeNotation& ASelection) {
  const TypeRelationPeriodeNotationService* lien =
      RecordSiExiste(*FRelationsPeriodeNotationService, RelationEffectiveDeSelection(ANumeroService, ASelection));
  return lien != nullptr ? lien->CoefficientService : cServiceNotationCoefficientUn;
}

TypeNote TRequetesServiceNotation::CoefficientNoteHauteService(uint32_t ANumeroService,
                                                               const TypeSelectionPeriodeNotation& ASelection) {
  const TypeRelationPeriodeNotationService* lien =
      RecordSiExiste(*FRelationsPeriodeNotationService, RelationEffectiveDeSelection(ANumeroService, ASelection));
  return lien != nullptr ? lien->CoefficientNoteHaute : cServiceNotationCoefficientUn;
}

TypeNote TRequetesServiceNotation::CoefficientNoteBasseService(uint32_t ANumeroService,
                                                               const TypeSelectionPeriodeNotation& ASelection) {
  const TypeRelationPeriodeNotationService* lien =
      RecordSiExiste(*FRelationsPeriodeNotationService, RelationEffectiveDeSelection(ANumeroService, ASelection));
  return lien != nullptr ? lien->CoefficientNoteBasse : cServiceNotationCoefficientUn;
}

bool TRequetesServiceNotation::UniquementNotesSupA10Service(uint32_t ANumeroService,
                                                            const TypeSelectionPeriodeNotation& ASelection) {
  const TypeRelationPeriodeNotationService* lien =
      RecordSiExiste(*FRelationsPeriodeNotationService, RelationEffectiveDeSelection(ANumeroService, ASelection));
  return lien != nullptr && lien->UniquementNotesSupA10;
}

Type_Arrondi::TypeArrondi TRequetesServiceNotation::ArrondiDuService(uint32_t ANumeroService) {
  const TypeRelationPeriodeNotationService* lien = RecordSiExiste(
      *FRelationsPeriodeNotationService, FRelationsPeriodeNotationService->NumeroRelationEffective(0, ANumeroService));
  return lien != nullptr ? lien->Arrondi : Type_Arrondi::TypeArrondi::PasDArrondi;
}

TypeNote TRequetesServiceNotation::BonusDEleve(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroPeriode,
                                               bool AIgnorerAvecBonus) {
  if (ANumeroPeriode == 0) return 0;
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr || service->GenreService != GS_Matiere || service->IdentServiceRattachement != 0) return 0;
  const uint32_t relation = FRelationsPeriodeNotationService->NumeroRelationEffective(ANumeroPeriode, ANumeroService);
  const TypeRelationPeriodeNotationService* lien = RecordSiExiste(*FRelationsPeriodeNotationService, relation);
  if (lien == nullptr) return 0;
  if (!AIgnorerAvecBonus && !lien->AvecBonus) return 0;
  const TypeRelationEleveService* bonus = RecordSiExiste(
      *FRelationsEleveService, NumeroDeCle(FRelationsEleveService->FIndexEleveRelation, {ANumeroEleve, relation}));
  return bonus != nullptr ? bonus->Bonus : TypeNote(0);
}

// ------------------------------------------------------------ levels and meta-subjects

uint32_t TRequetesServiceNotation::NiveauDuService(uint32_t ANumeroService) {
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr) return 0;
  if (service->NumeroClasse != 0) return FClasses->GetNumeroNiveau(service->NumeroClasse);
  if (service->NumeroGroupe == 0) return 0;
  return FRequetesGroupe->NiveauDeGroupe(service->NumeroGroupe, FParametresAnnee->GetPremiereDate(),
                                         FParametresAnnee->GetDerniereDate());
}

void TRequetesServiceNotation::NiveauxDuService(uint32_t ANumeroService, TypeListeCardinal& ANiveaux) {
  ANiveaux.Vider();
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr) return;
  if (service->NumeroClasse != 0) {
    const uint32_t niveau = FClasses->GetNumeroNiveau(service->NumeroClasse);
    if (niveau != 0) ANiveaux.Ajouter(niveau);
    return;
  }
  if (service->NumeroGroupe == 0) return;
  TypeEnsembleCardinal niveaux;
  FRequetesGroupe->NiveauxDeGroupeSurAnnee(service->NumeroGroupe, niveaux);
  for (const uint32_t niveau : niveaux.VersTableau()) ANiveaux.Ajouter(niveau);
}

void TRequetesServiceNotation::ServicesDeMetaMatiereEtNiveau(uint32_t ANumeroNiveau, uint32_t ANumeroMetaMatiere,
                                                             TypeListeCardinal& AServices) {
  AServices.Vider();
  for (const uint32_t matiere : FMatieres->GetMatieresDeMetaMatiere(ANumeroMetaMatiere).VersTableau())
    for (const uint32_t service : FServices->NumerosServicesDeGenreEtMatiere(matiere, GS_Matiere).VersTableau())
      if (NiveauDuService(service) == ANumeroNiveau && !AServices.Contient(service)) AServices.Ajouter(service);
}

void TRequetesServiceNotation::ServicesDeProfesseurMetaMatiereEtNiveau(uint32_t ANumeroProfesseur,
                                                                       uint32_t ANumeroMetaMatiere,
                                                                       uint32_t ANumeroNiveau,
                                                                       TypeListeCardinal& AServices) {
  TypeListeCardinal services;
  ServicesDeMetaMatiereEtNiveau(ANumeroNiveau, ANumeroMetaMatiere, services);
  AServices.Vider();
  for (const uint32_t service : services.VersTableau())
    if (FServices->NumerosProfesseursCoEnseignement(service, true).Contient(ANumeroProfesseur))
      AServices.Ajouter(service);
}

uint32_t TRequetesServiceNotation::RelationNiveauMetaMatiereDuService(uint32_t ANumeroService) {
  if (!FServices->ArticleExiste(ANumeroService)) return 0;
  return FRelationsNiveauMetaMatiere->NumeroRelation(FServices->NumeroMetaMatiereDeService(ANumeroService),
                                                     NiveauDuService(ANumeroService));
}

uint32_t TRequetesServiceNotation::RelationProfMetaMatiereDuService(uint32_t ANumeroService) {
  if (!FServices->ArticleExiste(ANumeroService)) return 0;
  return FRelationsProfMetaMatiere->NumeroRelation(FServices->NumeroMetaMatiereDeService(ANumeroService),
                                                   NiveauDuService(ANumeroService),
                                                   FServices->NumeroProfesseurDeService(ANumeroService));
}

uint32_t TRequetesServiceNotation::RelationProfMetaMatiereDeDevoir(uint32_t ANumeroDevoir, uint32_t& ANumeroService) {
  ANumeroService = FRelationsDevoirService->NumeroServiceDeDevoir(ANumeroDevoir);
  return ANumeroService != 0 ? RelationProfMetaMatiereDuService(ANumeroService) : 0;
}

void TRequetesServiceNotation::NiveauxDeMatiere(uint32_t ANumeroMatiere, TypeEnsembleCardinal& ANiveaux) {
  ANiveaux.Vider();
  for (const uint32_t service : FServices->NumerosServicesDeGenreEtMatiere(ANumeroMatiere, GS_Matiere).VersTableau()) {
    TypeListeCardinal niveaux;
    NiveauxDuService(service, niveaux);
    ANiveaux.UnionTableau(niveaux.VersTableau());
  }
}

void TRequetesServiceNotation::NiveauxDeMetaMatiere(uint32_t ANumeroMetaMatiere, TypeEnsembleCardinal& ANiveaux) {
  ANiveaux.Vider();
  for (const uint32_t matiere : FMatieres->GetMatieresDeMetaMatiere(ANumeroMetaMatiere).VersTableau()) {
    TypeEnsembleCardinal niveaux;
    NiveauxDeMatiere(matiere, niveaux);
    ANiveaux.Union(niveaux);
  }
}

void TRequetesServiceNotation::NiveauxDeProfesseur(uint32_t ANumeroProfesseur, TypeEnsembleCardinal& ANiveaux) {
  ANiveaux.Vider();
  for (const uint32_t service : FServices->NumerosServicesDeProfesseur(ANumeroProfesseur).VersTableau()) {
    if (!FServices->EstServiceDeMatiere(service)) continue;
    TypeListeCardinal niveaux;
    NiveauxDuService(service, niveaux);
    ANiveaux.UnionTableau(niveaux.VersTableau());
  }
}

void TRequetesServiceNotation::MatieresDeProfesseurEtNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau,
                                                            TypeEnsembleCardinal& AMatieres) {
  AMatieres.Vider();
  for (const uint32_t service : FServices->NumerosServicesDeProfesseur(ANumeroProfesseur).VersTableau()) {
    if (!FServices->EstServiceDeMatiere(service)) continue;
    TypeListeCardinal niveaux;
    NiveauxDuService(service, niveaux);
    if (niveaux.Contient(ANumeroNiveau)) AMatieres.Ajouter(FServices->NumeroMatiereDeService(service));
  }
}

bool TRequetesServiceNotation::EstPeriodeHorsNiveauDeClasse(uint32_t ANumeroPeriode, uint32_t ANumeroClasse) {
  if (FPeriodesNotation->EstPeriodePredefinie(ANumeroPeriode)) return false;
  const uint32_t niveau = FClasses->GetNumeroNiveau(ANumeroClasse);
  return FRelationsNiveauPeriodeNotation->NumeroRelation(ANumeroPeriode, niveau) == 0;
}

void TRequetesServiceNotation::InfosProfesseursSousServices(uint32_t ANumeroService, bool& AProfesseurDifferent,
                                                            bool& APlusieursProfesseurs,
                                                            TypeEnsembleCardinal& AProfesseurs) {
  AProfesseurs.Vider();
  for (const uint32_t sous : FServices->NumerosSousServices(ANumeroService).VersTableau()) {
    TypeService service;
    FServices->LireArticle(sous, service);  // a missing sub-service raises
    AProfesseurs.Ajouter(service.NumeroProfesseur);
  }
  APlusieursProfesseurs = AProfesseurs.Count() > 1;
  AProfesseurDifferent =
      AProfesseurs.Count() > 0 && !AProfesseurs.Contient(FServices->NumeroProfesseurDeService(ANumeroService));
}

// ------------------------------------------------------------ assessments

int32_t TRequetesServiceNotation::EtatVerrouillageDevoir(uint32_t ANumeroDevoir) {
  const TypeDevoir* devoir = RecordSiExiste(*FDevoirs, ANumeroDevoir);
  if (devoir == nullptr) return 0;
  int32_t etat = devoir->Verrouille ? cDevoirVerrouille : 0;
  for (const uint32_t relation : FRelationsDevoirService->NumerosRelationsDeDevoir(ANumeroDevoir).VersTableau()) {
    const TypeRelationDevoirService& lien = RecordDe(*FRelationsDevoirService, relation);
    const uint32_t principale = lien.NumeroPeriodeNotationPrincipale;
    const uint32_t secondaire = lien.NumeroPeriodeNotationSecondaire;
    if ((principale != 0 && PeriodeDuService(principale, lien.NumeroService)) ||
        (secondaire != 0 && PeriodeDuService(secondaire, lien.NumeroService))) {
      etat |= cDevoirSurPeriodeCloturee;
      break;
    }
  }
  return etat;
}

bool TRequetesServiceNotation::EstDevoirModifiable(uint32_t ANumeroDevoir) {
  return EtatVerrouillageDevoir(ANumeroDevoir) == 0;
}

bool TRequetesServiceNotation::PeriodeCorrespondante(uint32_t& ANumeroPeriode, TypeGenreNotation AGenre,
                                                     TDateTime ADate) {
  const TDateTime jour = std::trunc(ADate);
  const bool dansAnnee = jour >= std::trunc(FParametresAnnee->GetPremiereDate()) &&
                         jour <= std::trunc(FParametresAnnee->GetDerniereDate());
  const auto finOfficielle = [this](TypePeriodeNotationOfficielle APeriode) {
    return std::trunc(FParametresAnnee->GetDateFinPeriodeNotationOfficielle(APeriode));
  };
  const auto remplacer = [&](TypeGenrePeriodeNotation AGenrePeriode) {
    const uint32_t periode = FPeriodesNotation->NumeroPeriodePredefinie(AGenrePeriode);
    if (periode == 0) return false;
    ANumeroPeriode = periode;
    return true;
  };
  if (dansAnnee && AGenre == TypeGenreNotation::Trimestrielle) {
    if (jour <= finOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre)) return remplacer(pnTrimestre1);
    if (jour <= finOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre)) return remplacer(pnTrimestre2);
    return remplacer(pnTrimestre3);
  }
  if (dansAnnee && AGenre == TypeGenreNotation::Semestrielle) {
    if (jour <= finOfficielle(TypePeriodeNotationOfficielle::PremierSemestre)) return remplacer(pnSemestre1);
    return remplacer(pnSemestre2);
  }
  const TypeGenrePeriodeNotation genre = FPeriodesNotation->GenrePeriodePredefinie(ANumeroPeriode);
  const bool trimestre = genre == pnTrimestre1 || genre == pnTrimestre2 || genre == pnTrimestre3;
  const bool semestre = genre == pnSemestre1 || genre == pnSemestre2;
  if (trimestre && AGenre == TypeGenreNotation::Semestrielle)
    return remplacer(genre == pnTrimestre1 ? pnSemestre1 : pnSemestre2);
  if (semestre && AGenre == TypeGenreNotation::Trimestrielle)
    return remplacer(genre == pnSemestre2 ? pnTrimestre3 : pnTrimestre1);
  return false;
}
