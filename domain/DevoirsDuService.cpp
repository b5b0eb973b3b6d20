#include "domain/DevoirsDuService.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesDomaine.h"
#include "domain/ServiceTrv_Devoir.h"
#include "domain/ServiceTrv_SousMatiere.h"
#include "domain/VlmJournalChargement.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmSituation.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_Service.h"

namespace {

TBaseXiTrv* BaseDevoirsDuService() { return BaseXiVlm::BaseXiCourante(); }

// The tests visited by the outermost walk, and how deep the walks nest:
// each thread's own, as pages walk the tests side by side.
struct TVisitesDevoirs {
  TypeEnsembleCardinal Vus;
  int32_t Profondeur = 0;
};

TVisitesDevoirs& Visites() {
  thread_local TVisitesDevoirs visites;
  return visites;
}

// One level of walk: the outermost empties the set on entry and on every
// way out.
class TNiveauVisite {
 public:
  TNiveauVisite() {
    if (Visites().Profondeur++ == 0) Visites().Vus.Vider();
  }
  ~TNiveauVisite() {
    if (--Visites().Profondeur == 0) Visites().Vus.Vider();
  }
  TNiveauVisite(const TNiveauVisite&) = delete;
  TNiveauVisite& operator=(const TNiveauVisite&) = delete;
};

bool EstDeProfesseursService(uint32_t AService, const TypeEnsembleCardinal& AProfesseurs) {
  TXiService& services = *BaseDevoirsDuService()->XiService();
  const TypeService* service = RecordSiExiste(services, AService);
  if (service == nullptr) return false;
  if (AProfesseurs.Contient(service->NumeroProfesseur)) return true;
  const auto coEnseignant = [&](uint32_t ANumero) {
    const TypeEnsembleCardinal co = services.NumerosProfesseursCoEnseignement(ANumero, false);
    for (int32_t i = 0; i < co.Count(); ++i)
      if (AProfesseurs.Contient(co.Element(i))) return true;
    return false;
  };
  if (service->GenreService == GS_Matiere) return coEnseignant(AService);
  const uint32_t pere = services.NumeroServicePere(AService);
  const TypeService* parent = RecordSiExiste(services, pere);
  return parent != nullptr && (AProfesseurs.Contient(parent->NumeroProfesseur) || coEnseignant(pere));
}

struct TFiltresDevoirs {
  bool AvecSousServices;
  const TypeEnsembleCardinal& Professeurs;
  bool ControlePeriode;
  bool ControleCloture;
  bool SansDoublon;
  bool AvecRattaches;
};

bool MarquesClotureesPourClasse(uint32_t APeriode, uint32_t AClasse) {
  return APeriode != 0 && BaseDevoirsDuService()->XiRelationPeriodeNotationClasse()->NotesCloturees(APeriode, AClasse);
}

bool ParcourirDevoirsDe(uint32_t AService, const TypeFonctionParcours& AVisiteur, const TFiltresDevoirs& AFiltres) {
  TBaseXiTrv& base = *BaseDevoirsDuService();
  TXiService& services = *base.XiService();
  const TypeService* service = RecordSiExiste(services, AService);
  if (service == nullptr) return false;
  if (service->NumeroClasse == 0) {
    // A group service: its class parts.
    const TypeListeCardinal parties = services.NumerosServicesFils(AService);
    for (int32_t i = 0; i < parties.Count(); ++i)
      if (parties.Element(i) != AService && ParcourirDevoirsDe(parties.Element(i), AVisiteur, AFiltres)) return true;
    return false;
  }
  if (AFiltres.Professeurs.Count() == 0 || EstDeProfesseursService(AService, AFiltres.Professeurs)) {
    TXiRelationDevoirService& liens = *base.XiRelationDevoirService();
    const TypeListeCardinal numeros = liens.NumerosRelationsDeService(AService);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      const TypeRelationDevoirService* lien = RecordSiExiste(liens, numeros.Element(i));
      if (lien == nullptr || !base.XiDevoir()->ArticleExiste(lien->NumeroDevoir)) continue;
      const uint32_t classe = service->NumeroClasse;
      const TypeDevoir* devoir = RecordSiExiste(*base.XiDevoir(), lien->NumeroDevoir);
      if (AFiltres.ControlePeriode && !VlmPeriodeNotation::DevoirRetenu(lien->NumeroDevoir, &classe, devoir->DateDevoir))
        continue;
      if (AFiltres.ControleCloture && (MarquesClotureesPourClasse(lien->NumeroPeriodeNotationPrincipale, classe) ||
                                       MarquesClotureesPourClasse(lien->NumeroPeriodeNotationSecondaire, classe)))
        continue;
      if (AFiltres.SansDoublon) {
        if (Visites().Vus.Contient(lien->NumeroDevoir)) continue;
        Visites().Vus.Ajouter(lien->NumeroDevoir);
      }
      base.XiDevoir()->GestionCourant()->Acceder(lien->NumeroDevoir);
      if (AVisiteur()) return true;
    }
  }
  if (service->GenreService == GS_Matiere) {
    if (AFiltres.AvecSousServices) {
      TypeListeCardinal sous;
      VlmOutilsBase::ListeSousServices(AService, sous);
      for (int32_t i = 0; i < sous.Count(); ++i)
        if (ParcourirDevoirsDe(sous.Element(i), AVisiteur, AFiltres)) return true;
    }
    if (AFiltres.AvecRattaches) {
      const TypeListeCardinal rattaches = services.NumerosServicesRattaches(AService);
      for (int32_t i = 0; i < rattaches.Count(); ++i)
        if (ParcourirDevoirsDe(rattaches.Element(i), AVisiteur, AFiltres)) return true;
    }
  }
  return false;
}

uint32_t ServiceCourantDevoirs() { return OutilsCurseur::NumeroCourant(BaseDevoirsDuService()->XiService()); }

}  // namespace

namespace ServiceTrv_SousMatiere {

bool ParcourirDevoirsDuService(const TypeFonctionParcours& AVisiteur, bool AAvecSousServices,
                               const TypeEnsembleCardinal& AProfesseurs, bool AControlePeriode,
                               bool AControleCloture, bool ASansDoublon, bool AAvecRattaches) {
  TBaseXiTrv* base = BaseDevoirsDuService();
  if (base == nullptr) return false;
  TGardeCurseur gardeServices(base->XiService());
  TGardeCurseur gardeDevoirs(base->XiDevoir());
  TNiveauVisite niveau;
  const TFiltresDevoirs filtres{AAvecSousServices, AProfesseurs, AControlePeriode,
                                AControleCloture,  ASansDoublon,  AAvecRattaches};
  return ParcourirDevoirsDe(ServiceCourantDevoirs(), AVisiteur, filtres);
}

bool ParcourirDevoirsDuServiceFiltres(const TypeFonctionParcours& AVisiteur, bool AAvecSousServices,
                                      const TypeListeCardinal& AProfesseurs, bool AControlePeriode,
                                      bool AControleCloture, bool ASansDoublon, bool AAvecRattaches) {
  TypeEnsembleCardinal professeurs;
  for (int32_t i = 0; i < AProfesseurs.Count(); ++i) professeurs.Ajouter(AProfesseurs.Element(i));
  return ParcourirDevoirsDuService(AVisiteur, AAvecSousServices, professeurs, AControlePeriode, AControleCloture,
                                   ASansDoublon, AAvecRattaches);
}

namespace {

int32_t CompterDevoirs(bool AAvecSousServices, bool AAvecRattaches, const TypeEnsembleCardinal& AProfesseurs,
                       bool AControlePeriode, const uint32_t* AClasse) {
  TBaseXiTrv* base = BaseDevoirsDuService();
  if (base == nullptr) return 0;
  int32_t nombre = 0;
  ParcourirDevoirsDuService(
      [&] {
        const uint32_t devoir = OutilsCurseur::NumeroCourant(base->XiDevoir());
        const TypeDevoir* record = RecordSiExiste(*base->XiDevoir(), devoir);
        if (record != nullptr && VlmPeriodeNotation::DevoirRetenu(devoir, AClasse, record->DateDevoir)) ++nombre;
        return false;
      },
      AAvecSousServices, AProfesseurs, AControlePeriode, false, true, AAvecRattaches);
  return nombre;
}

}  // namespace

int32_t NbDevoirsDuService(bool AAvecSousServices, bool AAvecRattaches) {
  return CompterDevoirs(AAvecSousServices, AAvecRattaches, TypeEnsembleCardinal(), false, nullptr);
}

int32_t NbDevoirsDuServiceSelon(bool AAvecSousServices, bool AAvecRattaches, const TypeEnsembleCardinal& AProfesseurs,
                                uint32_t AParametre) {
  return CompterDevoirs(AAvecSousServices, AAvecRattaches, AProfesseurs, false, &AParametre);
}

int32_t NbDevoirsDuServiceDansPeriode(bool AAvecSousServices, bool AAvecRattaches,
                                      const TypeEnsembleCardinal& AProfesseurs) {
  const TypeService* service = RecordSiExiste(*BaseDevoirsDuService()->XiService(), ServiceCourantDevoirs());
  const uint32_t classe = service != nullptr ? service->NumeroClasse : 0;
  return CompterDevoirs(AAvecSousServices, AAvecRattaches, AProfesseurs, true, &classe);
}

bool EstDeProfesseurs(const TypeEnsembleCardinal& AProfesseurs) {
  return EstDeProfesseursService(ServiceCourantDevoirs(), AProfesseurs);
}

bool DevoirAvecService() {
  TBaseXiTrv* base = BaseDevoirsDuService();
  if (base == nullptr) return false;
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  const TypeListeCardinal numeros = liens.NumerosRelationsDeDevoir(OutilsCurseur::NumeroCourant(base->XiDevoir()));
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const TypeRelationDevoirService* lien = RecordSiExiste(liens, numeros.Element(i));
    if (lien != nullptr && base->XiService()->ArticleExiste(lien->NumeroService)) return true;
  }
  return false;
}

bool DevoirDansPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroPeriode) {
  TBaseXiTrv* base = BaseDevoirsDuService();
  if (base == nullptr) return false;
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  const TypeListeCardinal numeros = liens.NumerosRelationsDeDevoir(ANumeroDevoir);
  if (numeros.Count() == 0) return false;
  const auto acceptee = [&](uint32_t APeriode) { return APeriode == 0 || APeriode == ANumeroPeriode; };
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const TypeRelationDevoirService* lien = RecordSiExiste(liens, numeros.Element(i));
    if (lien == nullptr || !acceptee(lien->NumeroPeriodeNotationPrincipale) ||
        !acceptee(lien->NumeroPeriodeNotationSecondaire))
      return false;
  }
  return true;
}

bool ParcourirRelationsDevoirService(const TypeFonctionParcours& AVisiteur) {
  TBaseXiTrv* base = BaseDevoirsDuService();
  if (base == nullptr) return false;
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  TGardeCurseur garde(&liens);
  return OutilsCurseur::ParcourirIndexDepuisPremier<TypeRelationDevoirService>(
      liens.GestionCourant(), liens.IndexCreation(), [&](const TypeRelationDevoirService&) { return AVisiteur(); });
}

int32_t ReparerRelationsDevoirService() {
  TBaseXiTrv* base = BaseDevoirsDuService();
  if (base == nullptr) return 0;
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  TXiService& services = *base->XiService();
  TGardeCurseur gardeDevoirs(base->XiDevoir());
  TSuppressionsApresChargement suppressions(&liens, rsDomaineJournalLienDevoirService);
  int32_t supprimes = 0;
  const auto supprimer = [&](uint32_t ALien, const TResourceString& ARaison) {
    suppressions.Ajouter(ALien, LoadResString(ARaison));
    if (ServiceTrv_RelationDevoirService::DetruireLien(ALien)) ++supprimes;
  };
  for (uint32_t n = 1; n <= liens.PlusGrandNumero(); ++n) {
    const TypeRelationDevoirService* lien = RecordSiExiste(liens, n);
    if (lien == nullptr) continue;
    const TypeRelationDevoirService copie = *lien;
    const TypeDevoir* devoir = RecordSiExiste(*base->XiDevoir(), copie.NumeroDevoir);
    if (devoir == nullptr) {
      supprimer(n, rsDomaineRaisonLienSansDevoir);
      continue;
    }
    base->XiDevoir()->GestionCourant()->Acceder(copie.NumeroDevoir);
    if (!services.ArticleExiste(copie.NumeroService)) {
      supprimer(n, rsDomaineRaisonLienSansService);
      continue;
    }
    uint32_t numeroService = copie.NumeroService;
    if (services.EstServiceDeGroupeDeClasse(numeroService)) {
      const uint32_t jumeau = services.NumeroServiceDeGroupeSeul(numeroService);
      if (jumeau != 0) numeroService = jumeau;
    }
    if (numeroService == devoir->NumeroService) continue;
    const TypeService* service = RecordSiExiste(services, numeroService);
    const TDateTime date = devoir->DateDevoir;
    TRequetesEleve& eleves = *base->RequetesEleve();
    bool tousDuService = true;
    const TypeListeCardinal elevesDuDevoir = base->XiNoteDEleve()->NumerosElevesDeDevoir(copie.NumeroDevoir);
    for (int32_t i = 0; i < elevesDuDevoir.Count() && tousDuService; ++i) {
      const uint32_t eleve = elevesDuDevoir.Element(i);
      tousDuService = service->NumeroGroupe != 0 ? eleves.EleveDansGroupeALaDate(eleve, service->NumeroGroupe, date)
                                                 : eleves.EstEleveDeClasseALaDate(eleve, service->NumeroClasse, date);
    }
    if (!tousDuService)
      supprimer(n, rsDomaineRaisonLienElevesHorsService);
    else
      ServiceTrv_Devoir::ModifierServiceDevoir(copie.NumeroDevoir, numeroService);
  }
  suppressions.Journaliser();
  return supprimes;
}

bool& ConversionProgrammeEnCours() {
  static bool conversion = false;
  return conversion;
}

bool RattacherDevoirASousService(TBaseXiTrv* ABase, uint32_t ALien) {
  if (ABase == nullptr) return false;
  TXiService& services = *ABase->XiService();
  TXiRelationDevoirService& liens = *ABase->XiRelationDevoirService();
  TypeRelationDevoirService lien;
  TypeService service;
  if (!liens.TryLireArticle(ALien, lien) || !services.TryLireArticle(lien.NumeroService, service)) return false;
  const TypeListeCardinal sousServices = services.NumerosSousServicesEtFils(lien.NumeroService);
  for (int32_t i = 0; i < sousServices.Count(); ++i) {
    const TypeService* sous = RecordSiExiste(services, sousServices.Element(i));
    if (sous != nullptr && sous->GenreService == GS_SousMatiere &&
        liens.NumeroRelation(lien.NumeroDevoir, sousServices.Element(i)) != 0)
      return true;
  }
  TListeProxiesServicesInvocables* liste = ABase->Services();
  const Chaine nom = u"ServiceTrv_SousMatiere.RattacherDevoirASousService";
  uint32_t sousMatiere = 0;
  uint32_t sousService = 0;
  uint32_t cree = 0;
  return AppelService::Appeler(liste, ServiceSousMatiere, nom,
                               [&](IServiceSousMatiere& S) { S.CreerDeMatiere(service.NumeroMatiere, sousMatiere); }) &&
         AppelService::Appeler(liste, ServiceTrv_Service::ServiceService, nom,
                               [&](IServiceService& S) {
                                 S.CreerSousService(lien.NumeroService, sousMatiere, cNoteCoefficientNeutre, true, true,
                                                    service.NumeroProfesseur, sousService);
                               }) &&
         AppelService::Appeler(liste, ServiceTrv_RelationDevoirService::ServiceRelationDevoirService, nom,
                               [&](IServiceRelationDevoirService& S) {
                                 S.AffecterDevoirAuService(lien.NumeroDevoir, sousService,
                                                           lien.NumeroPeriodeNotationPrincipale,
                                                           lien.NumeroPeriodeNotationSecondaire, cree);
                               });
}

void RattacherDevoirsAuxSousServices() {
  TBaseXiTrv* base = BaseDevoirsDuService();
  if (base == nullptr) return;
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  TXiService& services = *base->XiService();
  VlmPeriodeNotation::TGardeSelection garde;
  TSuppressionsApresChargement suppressions(&liens, rsDomaineJournalLienDevoirService);
  const uint32_t dernier = liens.PlusGrandNumero();
  for (uint32_t n = 1; n <= dernier; ++n) {
    TypeRelationDevoirService lien;
    if (!liens.TryLireArticle(n, lien)) continue;
    const TypeService* service = RecordSiExiste(services, lien.NumeroService);
    if (service == nullptr || service->GenreService != GS_Matiere) continue;
    // The link's principal period over the school year.
    TypeSelectionNotation& selection = VlmPeriodeNotation::Selection();
    selection.NumeroPeriodeSelection = lien.NumeroPeriodeNotationPrincipale;
    VlmPeriodeNotation::RemplirDepuisPeriode(lien.NumeroPeriodeNotationPrincipale, selection.PeriodeNotationCalcul);
    TypePeriodeNotationCalcul annee;
    VlmPeriodeNotation::RemplirDepuisPeriode(0, annee);
    selection.PeriodeNotationCalcul.DateDebutNotation = annee.DateDebutNotation;
    selection.PeriodeNotationCalcul.DateFinNotation = annee.DateFinNotation;
    const TypeSelectionPeriodeNotation pourRequetes =
        VlmPeriodeNotation::SelectionPourRequetes(selection.PeriodeNotationCalcul);
    if (base->RequetesServiceNotation()->NombreSousServicesSelectionnes(lien.NumeroService, pourRequetes) == 0)
      continue;
    if (!RattacherDevoirASousService(base, n)) continue;
    suppressions.Ajouter(n, LoadResString(rsDomaineRaisonLienRattacheSousService));
    ServiceTrv_RelationDevoirService::DetruireLien(n);
  }
  suppressions.Journaliser();
}

void ConvertirDevoirsApresImport() {
  ReparerRelationsDevoirService();
  if (ConversionProgrammeEnCours()) RattacherDevoirsAuxSousServices();
}

void ConvertirDevoirsApresChargement() {
  ReparerRelationsDevoirService();
  if (VlmSituation::BaseCouranteEnConversion()) RattacherDevoirsAuxSousServices();
}

}  // namespace ServiceTrv_SousMatiere
