#include "domain/ServiceTrv_RelationPeriodeNotationService.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/XiClientServeur.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/ServiceTrv_SousMatiere.h"
#include "domain/VlmPeriodeNotation.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace {

TBaseXiTrv* BaseServices() { return BaseXiVlm::BaseXiCourante(); }

TXiRelationPeriodeNotationService* RelationsServices() {
  TBaseXiTrv* base = BaseServices();
  return base != nullptr ? base->XiRelationPeriodeNotationService() : nullptr;
}

const TypeRelationPeriodeNotationService* RelationEffective(uint32_t ANumeroPeriode, uint32_t ANumeroService) {
  TXiRelationPeriodeNotationService* relations = RelationsServices();
  if (relations == nullptr) return nullptr;
  return RecordSiExiste(*relations, relations->NumeroRelationEffective(ANumeroPeriode, ANumeroService));
}

const TypeService* Service(uint32_t ANumero) {
  TBaseXiTrv* base = BaseServices();
  return base != nullptr ? RecordSiExiste(*base->XiService(), ANumero) : nullptr;
}

template <class TOperation>
bool AppelerService(const char16_t* ANom, TOperation&& AOperation) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(),
                               ServiceTrv_RelationPeriodeNotationService::ServiceRelationPeriodeNotationService, ANom,
                               std::forward<TOperation>(AOperation));
}

uint32_t RelationServiceCourante() { return OutilsCurseur::NumeroCourant(RelationsServices()); }

// The periods that the selection reads for a service of that class: every
// predefined period of the class's kind for the whole year, else the
// record's period alone.
TypeListeCardinal PeriodesDeLaSelection(uint32_t ANumeroClasse) {
  TypeListeCardinal periodes;
  const TypePeriodeNotationCalcul& r = VlmPeriodeNotation::PeriodeNotationCalcul();
  TBaseXiTrv* base = BaseServices();
  if (base == nullptr) return periodes;
  if (r.ChoixNotation != TypeChoixNotation::AnneeComplete) {
    periodes.Ajouter(r.NumeroPeriodeNotation);
    return periodes;
  }
  const TypeGenreNotation genre = base->XiClasse()->ArticleExiste(ANumeroClasse)
                                      ? base->XiClasse()->GetGenreNotation(ANumeroClasse)
                                      : VlmPeriodeNotation::Selection().GenreNotationSelection;
  if (genre == TypeGenreNotation::Annuelle) {
    periodes.Ajouter(VlmPeriodeNotation::PremierePeriodeDeGenre(TypeGenreNotation::Annuelle));
    return periodes;
  }
  if (genre != TypeGenreNotation::Trimestrielle && genre != TypeGenreNotation::Semestrielle) return periodes;
  const uint32_t premiere = VlmPeriodeNotation::PremierePeriodeDeGenre(genre);
  const uint32_t suivante =
      VlmPeriodeNotation::PremierePeriodeDeGenre(static_cast<TypeGenreNotation>(static_cast<uint8_t>(genre) + 1));
  for (uint32_t p = premiere; premiere != 0 && p < suivante; ++p) periodes.Ajouter(p);
  return periodes;
}

// The services a group-level service is examined through: its sub-services;
// a service with a class is examined itself.
TypeListeCardinal ServicesExamines(uint32_t ANumeroService) {
  TypeListeCardinal services;
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr) return services;
  if (service->NumeroClasse != 0) {
    services.Ajouter(ANumeroService);
    return services;
  }
  const TypeListeCardinal fils = BaseServices()->XiService()->NumerosServicesFils(ANumeroService);
  for (int32_t i = 0; i < fils.Count(); ++i)
    if (fils.Element(i) != ANumeroService) services.Ajouter(fils.Element(i));
  return services;
}

}  // namespace

namespace ServiceTrv_RelationPeriodeNotationService {

bool CreerRelation(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService) {
  uint32_t cree = 0;
  const bool ok =
      AppelerService(u"ServiceTrv_RelationPeriodeNotationService.CreerRelation",
              [&](IServiceRelationPeriodeNotationService& S) { S.Creer(ANumeroPeriodeNotation, ANumeroService, cree); });
  if (ok && cree != 0 && RelationsServices() != nullptr) RelationsServices()->GestionCourant()->Acceder(cree);
  return ok;
}

bool ModifierPeriodeActive(uint32_t ANumeroRelation, bool APeriodeActive) {
  return AppelerService(u"ServiceTrv_RelationPeriodeNotationService.ModifierPeriodeActive",
                 [&](IServiceRelationPeriodeNotationService& S) { S.ModifierPeriodeActive(ANumeroRelation, APeriodeActive); });
}
bool ModifierPeriodeActiveCourante(bool APeriodeActive) { return ModifierPeriodeActive(RelationServiceCourante(), APeriodeActive); }

bool ModifierUniquementNotesSupA10(uint32_t ANumeroRelation, bool AValeur) {
  return AppelerService(u"ServiceTrv_RelationPeriodeNotationService.ModifierUniquementNotesSupA10",
                 [&](IServiceRelationPeriodeNotationService& S) { S.ModifierUniquementNotesSupA10(ANumeroRelation, AValeur); });
}
bool ModifierUniquementNotesSupA10Courante(bool AValeur) {
  return ModifierUniquementNotesSupA10(RelationServiceCourante(), AValeur);
}

bool ModifierCoefficientNoteHaute(uint32_t ANumeroRelation, TypeNote ACoefficient) {
  return AppelerService(u"ServiceTrv_RelationPeriodeNotationService.ModifierCoefficientNoteHaute",
                 [&](IServiceRelationPeriodeNotationService& S) { S.ModifierCoefficientNoteHaute(ANumeroRelation, ACoefficient); });
}
bool ModifierCoefficientNoteHauteCourante(TypeNote ACoefficient) {
  return ModifierCoefficientNoteHaute(RelationServiceCourante(), ACoefficient);
}

bool ModifierCoefficientNoteBasse(uint32_t ANumeroRelation, TypeNote ACoefficient) {
  return AppelerService(u"ServiceTrv_RelationPeriodeNotationService.ModifierCoefficientNoteBasse",
                 [&](IServiceRelationPeriodeNotationService& S) { S.ModifierCoefficientNoteBasse(ANumeroRelation, ACoefficient); });
}
bool ModifierCoefficientNoteBasseCourante(TypeNote ACoefficient) {
  return ModifierCoefficientNoteBasse(RelationServiceCourante(), ACoefficient);
}

bool AccederRelationSelection(const TypePeriodeNotationCalcul& ARecord, uint32_t ANumeroService) {
  if (ARecord.ChoixNotation == TypeChoixNotation::TousLesDevoirs || ARecord.NumeroPeriodeNotation == 0) return false;
  TXiRelationPeriodeNotationService* relations = RelationsServices();
  if (relations == nullptr) return false;
  const uint32_t n = relations->NumeroRelationEffective(ARecord.NumeroPeriodeNotation, ANumeroService);
  return n != 0 && relations->GestionCourant()->Acceder(n);
}

int32_t CoefficientServiceDeLaSelectionDuService(uint32_t ANumeroService) {
  int32_t resultat = -2;
  const TypeListeCardinal examines = ServicesExamines(ANumeroService);
  for (int32_t i = 0; i < examines.Count(); ++i) {
    const TypeService* service = Service(examines.Element(i));
    const TypeListeCardinal periodes = PeriodesDeLaSelection(service->NumeroClasse);
    for (int32_t p = 0; p < periodes.Count(); ++p) {
      const TypeRelationPeriodeNotationService* r = RelationEffective(periodes.Element(p), examines.Element(i));
      if (r == nullptr || periodes.Element(p) == 0) continue;
      if (resultat == -2) resultat = r->CoefficientService;
      else if (resultat != r->CoefficientService) resultat = -1;
    }
  }
  return resultat;
}

int32_t CoefficientServiceDeLaSelection() {
  TBaseXiTrv* base = BaseServices();
  return base != nullptr ? CoefficientServiceDeLaSelectionDuService(OutilsCurseur::NumeroCourant(base->XiService()))
                         : -2;
}

void MoyenneParSousMatiereSurSelection(bool& AAvec, bool& ASans) {
  AAvec = false;
  ASans = false;
  TBaseXiTrv* base = BaseServices();
  if (base == nullptr) return;
  const TypeListeCardinal examines = ServicesExamines(OutilsCurseur::NumeroCourant(base->XiService()));
  for (int32_t i = 0; i < examines.Count(); ++i) {
    const TypeListeCardinal periodes = PeriodesDeLaSelection(Service(examines.Element(i))->NumeroClasse);
    for (int32_t p = 0; p < periodes.Count(); ++p) {
      const TypeRelationPeriodeNotationService* r = RelationEffective(periodes.Element(p), examines.Element(i));
      if (r == nullptr || periodes.Element(p) == 0) continue;
      if (r->MoyenneParSousMatiere) AAvec = true;
      else ASans = true;
    }
  }
}

bool MoyenneParSousMatiereDuService(uint32_t ANumeroService) {
  TBaseXiTrv* base = BaseServices();
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr) return false;
  const TypePeriodeNotationCalcul& r = VlmPeriodeNotation::PeriodeNotationCalcul();
  if (r.ChoixNotation == TypeChoixNotation::TousLesDevoirs || r.NumeroPeriodeNotation == 0) return false;
  const auto lire = [&](uint32_t AExamine) {
    const TypeService* examine = Service(AExamine);
    if (examine == nullptr) return false;
    uint32_t porteur;
    if (examine->IdentServiceRattachement != 0) {
      porteur = base->XiService()->NumeroServiceRattachement(AExamine);
    } else {
      porteur = base->XiService()->NumeroServicePere(AExamine);
      porteur = porteur != 0 ? base->XiService()->NumeroServicePere(porteur) : 0;
    }
    const TypeRelationPeriodeNotationService* relation = RelationEffective(r.NumeroPeriodeNotation, porteur);
    return relation != nullptr && relation->MoyenneParSousMatiere;
  };
  if (service->GenreService == GS_Matiere || service->NumeroClasse != 0) return lire(ANumeroService);
  const TypeListeCardinal fils = base->XiService()->NumerosServicesFils(ANumeroService);
  for (int32_t i = 0; i < fils.Count(); ++i)
    if (fils.Element(i) != ANumeroService && lire(fils.Element(i))) return true;
  return false;
}

bool MoyenneParSousMatiereDuServiceCourant() {
  TBaseXiTrv* base = BaseServices();
  return base != nullptr && MoyenneParSousMatiereDuService(OutilsCurseur::NumeroCourant(base->XiService()));
}

bool MettreAJourRelationsDuService(uint32_t ANumeroService) {
  TBaseXiTrv* base = BaseServices();
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr) return true;
  TGardeCurseur gardeServices(base->XiService());
  TGardeCurseur gardeRelations(base->XiRelationPeriodeNotationService());
  TGardeCurseur gardePeriodes(base->XiPeriodeNotation());
  base->XiService()->GestionCourant()->Acceder(ANumeroService);
  TXiRelationPeriodeNotationService& relations = *base->XiRelationPeriodeNotationService();
  const bool matiere = service->GenreService == GS_Matiere;
  const bool partie = service->NumeroClasse != 0 && service->NumeroGroupe != 0;
  if (matiere && !partie && relations.NumeroRelation(0, ANumeroService) == 0) CreerRelation(0, ANumeroService);
  const uint32_t pere = base->XiService()->NumeroServicePere(ANumeroService);
  TXiPeriodeNotation& periodes = *base->XiPeriodeNotation();
  for (uint32_t p = 1; p <= periodes.PlusGrandNumero(); ++p) {
    if (!periodes.ArticleExiste(p) || partie) continue;
    periodes.GestionCourant()->Acceder(p);
    if (relations.NumeroRelation(p, ANumeroService) != 0) continue;
    if (!CreerRelation(p, ANumeroService)) continue;
    const uint32_t cree = relations.NumeroRelation(p, ANumeroService);
    if (cree == 0) continue;
    const bool cloturee = TRelationPeriodeNotationClasse::NotationCloturee(p, ANumeroService);
    if (matiere) {
      ModifierPeriodeActive(cree, !cloturee);
    } else {
      const TypeRelationPeriodeNotationService* relationPere =
          pere != 0 ? RecordSiExiste(relations, relations.NumeroRelation(p, pere)) : nullptr;
      const bool activePere = relationPere == nullptr || relationPere->PeriodeActive;
      const bool notesSup = relationPere != nullptr && relationPere->UniquementNotesSupA10;
      ModifierPeriodeActive(cree, !cloturee && activePere);
      ModifierUniquementNotesSupA10(cree, notesSup);
    }
  }
  return true;
}

void CorrigerCoefficientsNotesHautesBasses() {
  TBaseXiTrv* base = BaseServices();
  if (base == nullptr || !ServiceTrv_RelationPeriodeNotationClasse::ConversionEnCours()) return;
  TXiRelationPeriodeNotationService& relations = *base->XiRelationPeriodeNotationService();
  const auto indefini = [](TypeNote ACoefficient) { return ACoefficient == 0xFFFF || ACoefficient == 0xFFFE; };
  for (uint32_t n = 1; n <= relations.PlusGrandNumero(); ++n) {
    const TypeRelationPeriodeNotationService* r = RecordSiExiste(relations, n);
    if (r == nullptr) continue;
    const bool haute = indefini(r->CoefficientNoteHaute);
    const bool basse = indefini(r->CoefficientNoteBasse);
    if (haute) ModifierCoefficientNoteHaute(n, cNoteCoefficientNeutre);
    if (basse) ModifierCoefficientNoteBasse(n, cNoteCoefficientNeutre);
  }
}

bool ServiceDeLaSelectionDansLaClasse(uint32_t ANumeroService) {
  TBaseXiTrv* base = BaseServices();
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr) return false;
  uint32_t examine = ANumeroService;
  if (service->NumeroClasse != 0 && service->NumeroGroupe != 0) {
    const uint32_t pere = base->XiService()->NumeroServicePere(ANumeroService);
    if (pere != 0) examine = pere;
  }
  const TypeService* s = Service(examine);
  TypeListeCardinal periodes;
  const uint32_t classe = s->NumeroClasse != 0 ? s->NumeroClasse : service->NumeroClasse;
  switch (base->XiClasse()->ArticleExiste(classe) ? base->XiClasse()->GetGenreNotation(classe)
                                                   : TypeGenreNotation::Aucun) {
    case TypeGenreNotation::Trimestrielle:
      for (uint32_t p = cPeriodeTrimestre1; p <= cPeriodeTrimestre3; ++p) periodes.Ajouter(p);
      break;
    case TypeGenreNotation::Semestrielle:
      periodes.Ajouter(cPeriodeSemestre1);
      periodes.Ajouter(cPeriodeSemestre2);
      break;
    case TypeGenreNotation::Annuelle: periodes.Ajouter(cPeriodeAnnuelle); break;
    default: break;
  }
  for (uint32_t p = cPeriodeAnnuelle + 1; p <= base->XiPeriodeNotation()->PlusGrandNumero(); ++p) periodes.Ajouter(p);
  const uint32_t courant = OutilsCurseur::NumeroCourant(base->XiService());
  for (int32_t i = 0; i < periodes.Count(); ++i) {
    bool lesDeux = false;
    base->RequetesServiceNotation()->PeriodeActivePourLesDeuxServices(periodes.Element(i), examine, courant, false, lesDeux);
    if (lesDeux) return true;
  }
  return false;
}

bool AccederServiceDeReferenceBulletin(uint32_t ANumeroService) {
  TBaseXiTrv* base = BaseServices();
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr) return false;
  TGestionCourant_* curseur = base->XiService()->GestionCourant();
  curseur->Acceder(ANumeroService);
  if (service->NumeroClasse == 0 || service->NumeroGroupe == 0) return true;
  uint32_t lu = ANumeroService;
  if (service->GenreService != GS_Matiere) {
    const uint32_t pere = base->XiService()->NumeroServicePere(ANumeroService);
    if (pere != 0) lu = pere;
  }
  const TypeRelationPeriodeNotationService* r =
      RelationEffective(VlmPeriodeNotation::PeriodeNotationCalcul().NumeroPeriodeNotation, lu);
  if (r != nullptr && r->RefBulletinSurLaClasse) return true;
  const uint32_t pere = base->XiService()->NumeroServicePere(ANumeroService);
  return pere != 0 && curseur->Acceder(pere);
}

}  // namespace ServiceTrv_RelationPeriodeNotationService

// ---------------------------------------------------------------- cursors of the whole base, sub-subject repair

namespace ServiceTrv_RelationPeriodeNotationService {

namespace {

template <class TAction>
void PourChaqueCurseurDeLaBase(TAction&& AAction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return;
  for (int32_t i = 0; i < base->NbTables(); ++i) {
    TXiClientServeur_* table = base->GetTableParRang(i);
    if (table != nullptr && table->GestionCourant() != nullptr) AAction(*table->GestionCourant());
  }
}

}  // namespace

void SauverTousLesCurseurs() {
  PourChaqueCurseurDeLaBase([](TGestionCourant_& ACurseur) { ACurseur.Sauver(); });
}

void RestaurerTousLesCurseurs() {
  PourChaqueCurseurDeLaBase([](TGestionCourant_& ACurseur) { ACurseur.Restaurer(); });
}

bool ReaffecterSousMatiereDuService(TBaseXiTrv* ABase, uint32_t ANumeroService) {
  if (ABase == nullptr) return true;
  TXiService& services = *ABase->XiService();
  TXiSousMatiere& sousMatieres = *ABase->XiSousMatiere();
  TypeService service;
  TypeSousMatiere sousMatiere;
  // A subject service is left alone: its number is a subject's, not a
  // sub-subject's.
  if (!services.TryLireArticle(ANumeroService, service) || service.GenreService != GS_SousMatiere ||
      !sousMatieres.TryLireArticle(service.NumeroMatiere, sousMatiere))
    return true;
  const uint32_t pere = services.NumeroServicePere(ANumeroService);
  const uint32_t matiere = services.ArticleExiste(pere) ? services.NumeroMatiereDeService(pere) : 0;
  // Already under its parent's subject: nothing to move.
  if (matiere == 0 || matiere == sousMatiere.NumeroMatiereMere) return true;
  uint32_t cible = sousMatieres.NumeroSousMatiere(matiere, sousMatiere.Libelle, false);
  if (cible == 0 &&
      !AppelService::Appeler(ABase->Services(), ServiceTrv_SousMatiere::ServiceSousMatiere,
                             u"ServiceTrv_RelationPeriodeNotationService.ReaffecterSousMatiereDuService",
                             [&](IServiceSousMatiere& S) { S.Creer(matiere, sousMatiere.Libelle, cible); }))
    return false;
  if (cible == 0) return true;
  return AppelService::Appeler(ABase->Services(), ServiceTrv_Service::ServiceService,
                               u"ServiceTrv_RelationPeriodeNotationService.ReaffecterSousMatiereDuService",
                               [&](IServiceService& S) { S.ModifierMatiere(ANumeroService, 0, cible); });
}

}  // namespace ServiceTrv_RelationPeriodeNotationService
