#include "domain/VlmService.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "domain/AppelService.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesDomaine.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/ServiceTrv_Service.h"
#include "domain/ServiceTrv_SousMatiere.h"
#include "domain/VlmCours.h"
#include "domain/VlmGlobales.h"
#include "domain/VlmJournalChargement.h"
#include "domain/VlmMatiere.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmSituation.h"
#include "foundation/BaseCourante.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Chaines.h"
#include "platform/Format.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/Requetes_Devoir.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_BasesProfesseurs.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

using OutilsCurseur::LireCourant;
using OutilsCurseur::NumeroCourant;
using TableTrv_Service::EstServiceMatiere;

namespace {

TXiService* TableServices() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiService() : nullptr;
}

bool EstPartieDeClasse(const TypeService& AService) { return AService.NumeroClasse != 0 && AService.NumeroGroupe != 0; }

bool EstServiceDeGroupeSeul(const TypeService& AService) {
  return AService.NumeroClasse == 0 && AService.NumeroGroupe != 0;
}

TDynArray<uint32_t> EnTableau(const TypeEnsembleCardinal& AEnsemble) { return AEnsemble.VersTableau(); }

// The record of the service; False and the blank record when it is absent.
bool LireServiceNumero(TXiService* AServices, uint32_t ANumero, TypeService& AService) {
  AService = TypeService{};
  return AServices != nullptr && ANumero != 0 && AServices->TryLireArticle(ANumero, AService);
}

Chaine LibelleMatiereDeService(TBaseXiTrv* ABase, const TypeService& AService) {
  if (AService.GenreService == GS_SousMatiere) {
    TypeSousMatiere sousMatiere;
    return ABase->XiSousMatiere()->TryLireArticle(AService.NumeroMatiere, sousMatiere) ? sousMatiere.Libelle : Chaine();
  }
  TypeMatiere matiere;
  return ABase->XiMatiere()->TryLireArticle(AService.NumeroMatiere, matiere) ? matiere.Libelle : Chaine();
}

// ---- Journal of the conversion's creations (deletions: TSuppressionsApresChargement)

void JournaliserCreationService(uint32_t AIdentModele, bool AFaite, const Chaine& ARaison) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  journaux->AjouterEvenement(
      u"Base", LoadResString(AFaite ? I_JournalEvenements_RS_PrioriteInfo : I_JournalEvenements_RS_PrioriteWarning),
      LoadResString(AFaite ? rsDomaineCreationApresChargement : rsDomaineCreationApresChargementRefusee),
      Format(LoadResString(rsDomaineLigneSuppressionApresChargement),
             {LoadResString(rsDomaineJournalService), static_cast<int64_t>(AIdentModele), ARaison}),
      1);
}

// Deletes the current service through the interface and journals it.
bool SupprimerServiceCourantJournalise(const TResourceString& ARaison) {
  TXiService* services = TableServices();
  TSuppressionsApresChargement suppression(services, rsDomaineJournalService);
  suppression.Ajouter(NumeroCourant(services), LoadResString(ARaison));
  const bool fait = ServiceTrv_Service::SupprimerServiceCourant();
  suppression.Journaliser();
  return fait;
}

// Creates the service from the record and journals it under the ident of
// the service it was made for; the services' cursor is put back.
bool CreerServiceJournalise(TypeService AService, uint32_t AIdentModele, const TResourceString& ARaison) {
  TXiService* services = TableServices();
  TGardeCurseur garde(services);
  AService.Ident = 0;
  const bool fait = ServiceTrv_Service::CreerService(AService, TOpenArray<uint32_t>());
  JournaliserCreationService(AIdentModele, fait, LoadResString(ARaison));
  return fait;
}

bool ModifierCourant(TypeService& AService) { return ServiceTrv_Service::ModifierServiceCourant(AService); }

// The sub-subject of that label under the subject, created through the
// sub-subject service when there is none; 0 when it cannot be had.
uint32_t SousMatiereDeMemeLibelle(TBaseXiTrv* ABase, uint32_t ANumeroMatiere, const Chaine& ALibelle) {
  const uint32_t numero = TSousMatiere::GetArticleNumero(ANumeroMatiere, ALibelle);
  if (numero != 0) return numero;
  TGardeCurseur garde(ABase->XiSousMatiere());
  return ServiceTrv_SousMatiere::CreerSousMatiere(ANumeroMatiere, ALibelle) ? NumeroCourant(ABase->XiSousMatiere())
                                                                             : 0;
}

}  // namespace

// ---- Lists

bool TService::ParcourirServices(const TypeFonctionParcours& AVisiteur) {
  TXiService* services = TableServices();
  if (services == nullptr) return false;
  TGardeCurseur garde(services);
  return OutilsCurseur::ParcourirIndexDepuisPremier<TypeService>(services->GestionCourant(), services->IndexCreation(),
                                                                 [&](const TypeService&) { return AVisiteur(); });
}

bool TService::ParcourirServicesDuProfesseurCourant(const TypeFonctionParcours& AVisiteur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiService() == nullptr) return false;
  TXiService* services = base->XiService();
  const uint32_t professeur = NumeroCourant(base->XiProfesseur());
  if (professeur == 0) return false;
  TGardeCurseur garde(services);
  TypeEnsembleCardinal ensemble;
  const TypeListeCardinal siens = services->NumerosServicesDeProfesseur(professeur);
  for (int32_t i = 0; i < siens.Count(); ++i) {
    const uint32_t numero = siens.Element(i);
    ensemble.Ajouter(numero);
    TypeService service;
    if (!LireServiceNumero(services, numero, service)) continue;
    uint32_t matiere = numero;
    if (service.GenreService == GS_SousMatiere) {
      services->GestionCourant()->Acceder(numero);
      if (EstPartieDeClasse(service)) {
        matiere = AccederServiceMatiereDePartie() ? NumeroCourant(services) : 0;
      } else {
        matiere = services->NumeroServicePere(numero);
      }
    }
    if (matiere == 0 || !services->EstServiceDeMatiere(matiere)) continue;
    TypeService serviceMatiere;
    if (!LireServiceNumero(services, matiere, serviceMatiere) || !serviceMatiere.EstEnCoEnseignement) continue;
    const TypeListeCardinal parties = services->NumerosServicesFils(matiere);
    for (int32_t j = 0; j < parties.Count(); ++j) ensemble.Ajouter(parties.Element(j));
    const TypeEnsembleCardinal sousServices = services->NumerosSousServices(matiere);
    for (int32_t j = 0; j < sousServices.Count(); ++j) ensemble.Ajouter(sousServices.Element(j));
  }
  for (int32_t i = 0; i < ensemble.Count(); ++i) {
    services->GestionCourant()->Acceder(ensemble.Element(i));
    TGardeCurseur gardeProfesseur(base->XiProfesseur());
    if (AVisiteur()) return true;
  }
  return false;
}

bool TService::ParcourirServicesDuProfesseur(uint32_t ANumeroProfesseur, const TypeFonctionParcours& AVisiteur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumeroProfesseur == 0) return false;
  TGardeCurseur garde(base->XiProfesseur());
  if (!base->XiProfesseur()->GestionCourant()->Acceder(ANumeroProfesseur)) return false;
  return ParcourirServicesDuProfesseurCourant(AVisiteur);
}

namespace {

// Whether service N, or what it stands for, is taught in a class of that
// marking kind (see EstDeGenreNotationCourant).
bool ServiceDeGenreNotation(TBaseXiTrv* ABase, uint32_t ANumero, TypeGenreNotation AGenre) {
  TXiService* services = ABase->XiService();
  TypeService service;
  if (!LireServiceNumero(services, ANumero, service)) return false;
  if (service.NumeroClasse != 0) {
    if (ABase->XiClasse()->ArticleExiste(service.NumeroClasse) &&
        ABase->XiClasse()->GetGenreNotation(service.NumeroClasse) == AGenre)
      return true;
    if (!EstServiceMatiere(service) || service.NumeroGroupe != 0) return false;
    const TypeListeCardinal rattaches = services->NumerosServicesRattaches(ANumero);
    for (int32_t i = 0; i < rattaches.Count(); ++i)
      if (rattaches.Element(i) != ANumero && ServiceDeGenreNotation(ABase, rattaches.Element(i), AGenre)) return true;
    return false;
  }
  const TypeListeCardinal parties = services->NumerosServicesFils(ANumero);
  for (int32_t i = 0; i < parties.Count(); ++i)
    if (ServiceDeGenreNotation(ABase, parties.Element(i), AGenre)) return true;
  return false;
}

void AjouterGenresDesClassesDuService(TBaseXiTrv* ABase, uint32_t ANumero, uint32_t& AGenres) {
  TXiService* services = ABase->XiService();
  TypeService service;
  if (!LireServiceNumero(services, ANumero, service)) return;
  if (service.NumeroClasse != 0) {
    if (ABase->XiClasse()->GestionCourant()->Acceder(service.NumeroClasse))
      VlmPeriodeNotation::AjouterGenreNotationDeClasse(AGenres);
    if (!EstServiceMatiere(service) || service.NumeroGroupe != 0) return;
    const TypeListeCardinal rattaches = services->NumerosServicesRattaches(ANumero);
    for (int32_t i = 0; i < rattaches.Count(); ++i)
      if (rattaches.Element(i) != ANumero) AjouterGenresDesClassesDuService(ABase, rattaches.Element(i), AGenres);
    return;
  }
  const TypeListeCardinal parties = services->NumerosServicesFils(ANumero);
  for (int32_t i = 0; i < parties.Count(); ++i) AjouterGenresDesClassesDuService(ABase, parties.Element(i), AGenres);
}

// The whole-class subject services of the current subject service's class
// that the selection keeps; empty for any other service.
TypeEnsembleCardinal ServicesMatiereDeLaClasse(TBaseXiTrv* ABase) {
  TypeEnsembleCardinal resultat;
  TXiService* services = ABase->XiService();
  TypeService service;
  if (!LireCourant(services, service) || !EstServiceMatiere(service) || service.NumeroClasse == 0) return resultat;
  const TypeListeCardinal candidats = services->NumerosServicesDeClasse(service.NumeroClasse, false);
  for (int32_t i = 0; i < candidats.Count(); ++i) {
    TypeService candidat;
    const uint32_t numero = candidats.Element(i);
    if (LireServiceNumero(services, numero, candidat) && EstServiceMatiere(candidat) && candidat.NumeroGroupe == 0 &&
        ServiceTrv_RelationPeriodeNotationService::ServiceDeLaSelectionDansLaClasse(numero))
      resultat.Ajouter(numero);
  }
  return resultat;
}

}  // namespace

bool TService::EstDeGenreNotationCourant() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  const uint32_t courant = base != nullptr ? NumeroCourant(base->XiService()) : 0;
  if (courant == 0) return false;
  const TypePeriodeNotationCalcul& selection = VlmPeriodeNotation::PeriodeNotationCalcul();
  if (selection.ChoixNotation != TypeChoixNotation::NotationParDefaut) return true;
  return ServiceDeGenreNotation(base, courant, selection.InfosPeriodeNotation.GenreNotation);
}

void TService::ParcourirClassesDuService(uint32_t& AGenresNotation) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  const uint32_t courant = base != nullptr ? NumeroCourant(base->XiService()) : 0;
  if (courant == 0) return;
  TGardeCurseur gardeClasses(base->XiClasse());
  TGardeCurseur gardeServices(base->XiService());
  AjouterGenresDesClassesDuService(base, courant, AGenresNotation);
}

bool TService::ParcourirServicesMatiereDeLaClasse(const TypeFonctionParcours& AVisiteur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  const TypeEnsembleCardinal aVisiter = ServicesMatiereDeLaClasse(base);
  TGardeCurseur garde(base->XiService());
  return OutilsCurseur::VisiterEnsemble(base->XiService(), aVisiter, AVisiteur);
}

int32_t TService::NbServicesMatiereDeLaClasse() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? ServicesMatiereDeLaClasse(base).Count() : 0;
}

bool TService::GetServiceDeLElevePourLeDevoir(uint32_t ANumeroEleve, uint32_t ANumeroDevoir, TypeService& AArticle,
                                              TypeRelationDevoirService& ARelationDevoirService) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TypeDevoir devoir;
  base->XiDevoir()->LireArticle(ANumeroDevoir, devoir);
  const uint32_t classe = base->RequetesEleve()->ClasseDEleveALaDate(ANumeroEleve, devoir.DateDevoir);
  if (classe == 0) return false;
  TXiRelationDevoirService* liens = base->XiRelationDevoirService();
  TGardeCurseur garde(liens);
  TypeRelationDevoirService cle{};
  cle.NumeroDevoir = ANumeroDevoir;
  ARelationDevoirService = cle;
  bool trouve = false;
  OutilsCurseur::ParcourirIndexDepuisCle<TypeRelationDevoirService>(
      liens->GestionCourant(), liens->FIndexDevoirService, cle,
      [&](const TypeRelationDevoirService& L) { return L.NumeroDevoir == ANumeroDevoir; },
      [&](const TypeRelationDevoirService& L) {
        ARelationDevoirService = L;
        base->XiService()->LireArticle(L.NumeroService, AArticle);
        trouve = AArticle.NumeroClasse == classe;
        return trouve;
      });
  return trouve;
}

bool TService::ParcourirServicesDeRelationProfMetaMatiere(const TypeFonctionParcours& AVisiteur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeRelationProfMetaMatiere relation;
  if (base == nullptr || base->RequetesServiceNotation() == nullptr ||
      !LireCourant(base->XiRelationProfMetaMatiere(), relation))
    return false;
  TGardeCurseur garde(base->XiProfesseur());
  if (!base->XiProfesseur()->GestionCourant()->Acceder(relation.NumeroProfesseur)) return false;
  TXiService* services = base->XiService();
  return ParcourirServicesDuProfesseurCourant([&] {
    const uint32_t service = NumeroCourant(services);
    if (base->RequetesServiceNotation()->NiveauDuService(service) != relation.NumeroNiveau ||
        services->NumeroMetaMatiereDeService(service) != relation.NumeroMetaMatiere)
      return false;
    return AVisiteur();
  });
}

bool TService::ClasseAServiceDeProfesseurEtMetaMatiere(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere,
                                                       uint32_t ANumeroClasse) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumeroClasse == 0) return false;
  TXiService* services = base->XiService();
  TGardeCurseur garde(services);
  return VlmOutilsBase::ParcourirServicesDeLaClasse(
      ANumeroClasse,
      [&] {
        TypeService service;
        return LireCourant(services, service) && EstServiceMatiere(service) &&
               service.NumeroProfesseur == ANumeroProfesseur &&
               base->XiMatiere()->ArticleExiste(service.NumeroMatiere) &&
               base->XiMatiere()->GetNumeroMetaMatiere(service.NumeroMatiere) == ANumeroMetaMatiere;
      },
      true);
}

TypeListeCardinal TService::GetListeDesServicesDuProfesseur(uint32_t ANumeroProfesseur) {
  TypeListeCardinal liste;
  TXiService* services = TableServices();
  ParcourirServicesDuProfesseur(ANumeroProfesseur, [&] {
    liste.Ajouter(NumeroCourant(services));
    return false;
  });
  return liste;
}

TypeListeCardinal TService::GetListeDesServicesDeLEleve(uint32_t ANumeroEleve) {
  TypeListeCardinal liste;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return liste;
  const TParametresAnnee& annee = *base->ParametresAnnee();
  VlmOutilsBase::ParcourirServicesDeLEleve(
      [&] {
        liste.Ajouter(NumeroCourant(base->XiService()));
        return false;
      },
      ANumeroEleve, annee.GetPremiereDate(), annee.GetDerniereDate());
  return liste;
}

TDynArray<uint32_t> TService::GetTableauSousServices(uint32_t ANumeroService) {
  TXiService* services = TableServices();
  if (services == nullptr || ANumeroService == 0 || !services->ArticleExiste(ANumeroService))
    return TDynArray<uint32_t>();
  return EnTableau(services->NumerosSousServices(ANumeroService));
}

uint32_t TService::CalculVolumeHoraire(uint32_t ANumeroService) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeService service;
  if (base == nullptr || !LireServiceNumero(base->XiService(), ANumeroService, service)) return 0;
  if (service.GenreService == GS_SousMatiere) return service.VolumeHoraire;
  const TypeEnsembleCardinal cours = service.NumeroClasse != 0
                                         ? TCours::GetListeArticleDeServiceEnClasseNumero(ANumeroService)
                                         : TCours::GetListeArticleDeServiceEnGroupeNumero(ANumeroService);
  std::vector<uint32_t> retenus;
  for (int32_t i = 0; i < cours.Count(); ++i)
    if (TCours::EstUnCoursNormal(cours.Element(i))) retenus.push_back(cours.Element(i));
  uint32_t volume = 0;
  for (size_t i = 0; i < retenus.size(); ++i) {
    bool jumeau = false;
    for (size_t j = 0; j < i && !jumeau; ++j) jumeau = TGestionCours::EstIdentiqueALaSallePres(retenus[i], retenus[j]);
    if (jumeau) continue;
    TypeCours ligne;
    base->XiCours()->LireArticle(retenus[i], ligne);
    volume += ligne.Periode == SemaineAB ? ligne.Duree : ligne.Duree / 2;
  }
  return volume;
}

// ---- Display strings

Chaine TService::StrLibelleMatiere(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (ANumero == 0 || base == nullptr) return Chaine();
  TypeService service;
  base->XiService()->LireArticle(ANumero, service);
  return LibelleMatiereDeService(base, service);
}

Chaine TService::StrMatiere(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return Chaine();
  TypeService service;
  if (!LireServiceNumero(base->XiService(), ANumero, service)) return Chaine();
  if (service.GenreService == GS_SousMatiere &&
      !LireServiceNumero(base->XiService(), base->XiService()->NumeroServicePere(ANumero), service))
    return Chaine();
  TypeMatiere matiere;
  return base->XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere) ? matiere.Libelle : Chaine();
}

Chaine TService::StrSousMatiere(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return Chaine();
  TypeService service;
  if (!LireServiceNumero(base->XiService(), ANumero, service) || service.GenreService != GS_SousMatiere)
    return Chaine();
  return LibelleMatiereDeService(base, service);
}

Chaine TService::StrVolumeHoraire(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return Chaine();
  TXiService* services = base->XiService();
  TypeService service;
  services->LireArticle(ANumero, service);
  if (service.NumeroClasse != 0 && service.NumeroGroupe != 0 && !services->LireServicePere(ANumero, service))
    return Chaine();
  if (service.VolumeHoraire == 0) return Chaine();
  return VlmPeriodeNotation::StrDureeEnPlaces(static_cast<int32_t>(service.VolumeHoraire));
}

Chaine TService::StrInfosProfesseurEtMatiere(uint32_t ANumero, const Chaine& ASeparateur,
                                             TypeModeNomEtPrenom ATypeNomPrenom) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumero == 0 || !base->XiService()->ArticleExiste(ANumero)) return Chaine();
  Chaine texte = StrLibelleMatiere(ANumero);
  // The grade books' placeholder teacher sees the subject alone; 1 stands for
  // it while no base is loaded.
  const uint32_t bidon = base->XiProfesseur() != nullptr ? base->XiProfesseur()->GetNumeroProfesseurVide() : 1;
  if (VlmGlobales::ProfesseurCourant().NumeroProfesseurCourant != bidon)
    texte += ASeparateur + StrProfesseursDuService(ANumero, true, ATypeNomPrenom, u"/");
  return texte;
}

Chaine TService::StrLibelleMatiereCourant() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return Chaine();
  TypeService service;
  if (!LireCourant(base->XiService(), service)) return Chaine();
  return LibelleMatiereDeService(base, service);
}

Chaine TService::StrProfesseursDuServiceCourant(bool AAvecProfesseurDuService, TypeModeNomEtPrenom ATypeNomPrenom,
                                                const Chaine& ASeparateur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || NumeroCourant(base->XiService()) == 0) return Chaine();
  TypeEnsembleCardinal professeurs;
  AjouterProfesseursDuService(professeurs, AAvecProfesseurDuService, true);
  const TDynArray<uint32_t> numeros = professeurs.VersTableau();
  Chaine texte;
  base->RequetesVisuProfesseur()->ListeNomsProfesseurs(numeros, numeros.Length() - 1, ATypeNomPrenom, ASeparateur,
                                                       false, false, texte);
  return texte;
}

Chaine TService::StrProfesseursDuService(uint32_t ANumeroService, bool AAvecProfesseurDuService,
                                         TypeModeNomEtPrenom ATypeNomPrenom, const Chaine& ASeparateur) {
  TXiService* services = TableServices();
  if (services == nullptr || ANumeroService == 0) return Chaine();
  TGardeCurseur garde(services);
  if (!services->GestionCourant()->Acceder(ANumeroService)) return Chaine();
  return StrProfesseursDuServiceCourant(AAvecProfesseurDuService, ATypeNomPrenom, ASeparateur);
}

// ---- Navigation

int32_t TService::NombreSousServicesNotes(uint32_t ANumeroService, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || !base->XiService()->EstServiceDeMatiere(ANumeroService)) return 0;
  TXiDevoir* devoirs = base->XiDevoir();
  int32_t nombre = 0;
  for (const uint32_t sousService : EnTableau(base->XiService()->NumerosSousServices(ANumeroService))) {
    TypeEnsembleCardinal numeros;
    base->RequetesDevoir()->DevoirsDeService(sousService, 0, TypeEnsembleCardinal(), numeros);
    for (const uint32_t numero : EnTableau(numeros)) {
      TypeDevoir devoir;
      if (devoirs->TryLireArticle(numero, devoir) && devoir.DateDevoir >= ADateDebut &&
          devoir.DateDevoir < ADateFin + 1) {
        ++nombre;
        break;
      }
    }
  }
  return nombre;
}

bool TService::AccederServiceMatiereDePartie() {
  TXiService* services = TableServices();
  if (services == nullptr) return true;
  TypeService service;
  LireCourant(services, service);
  if (service.GenreService != GS_SousMatiere || !EstPartieDeClasse(service)) return true;
  // The parent is the group's sub-subject service; its parent, the group
  // subject service. A broken chain leaves the service where it was.
  const uint32_t partie = NumeroCourant(services);
  if (!VlmOutilsBase::AccederServicePere() || !VlmOutilsBase::AccederServicePere()) {
    services->GestionCourant()->Acceder(partie);
    return false;
  }
  const uint32_t serviceGroupe = NumeroCourant(services);
  const TypeListeCardinal parties = services->NumerosServicesFils(serviceGroupe);
  for (int32_t i = 0; i < parties.Count(); ++i)
    if (services->NumeroClasseDeService(parties.Element(i)) == service.NumeroClasse)
      return services->GestionCourant()->Acceder(parties.Element(i));
  return false;
}

bool TService::AccederServiceRattachement() {
  TXiService* services = TableServices();
  if (services == nullptr) return false;
  TypeService service;
  LireCourant(services, service);
  if (service.IdentServiceRattachement == 0) return true;
  const uint32_t precedent = NumeroCourant(services);
  const uint32_t rattachement = services->GetNumeroDIdent(service.IdentServiceRattachement);
  if (rattachement != 0 && services->GestionCourant()->Acceder(rattachement)) return true;
  services->GestionCourant()->Acceder(precedent);
  return false;
}

uint32_t TService::NumeroServiceDeRattachement() {
  TXiService* services = TableServices();
  TypeService service;
  if (!LireCourant(services, service) || service.IdentServiceRattachement == 0) return 0;
  return services->GetNumeroDIdent(service.IdentServiceRattachement);
}

bool TService::AccederServiceDeRattachement() {
  const uint32_t numero = NumeroServiceDeRattachement();
  return numero != 0 && TableServices()->GestionCourant()->Acceder(numero);
}

// ---- Attachment

bool TService::EstRattache(uint32_t& AIdent) {
  AIdent = 0;
  TXiService* services = TableServices();
  TypeService service;
  if (!LireCourant(services, service)) return false;
  TGardeCurseur garde(services);
  const auto partieRattachee = [&](uint32_t AService) {
    const TypeListeCardinal parties = services->NumerosServicesFils(AService);
    for (int32_t i = 0; i < parties.Count(); ++i) {
      services->GestionCourant()->Acceder(parties.Element(i));
      uint32_t ident = 0;
      if (EstRattache(ident)) return true;
    }
    return false;
  };
  if (EstServiceDeGroupeSeul(service)) return partieRattachee(NumeroCourant(services));
  if (service.GenreService == GS_SousMatiere) {
    if (EstPartieDeClasse(service)) {
      if (!AccederServiceMatiereDePartie()) return false;
    } else if (!VlmOutilsBase::AccederServicePere()) {
      return false;
    }
  }
  TypeService matiere;
  LireCourant(services, matiere);
  AIdent = matiere.IdentServiceRattachement;
  if (AIdent != 0) return true;
  // A class part's own parts are none; only a group's subject service has
  // class parts among its children.
  return EstServiceDeGroupeSeul(matiere) && partieRattachee(NumeroCourant(services));
}

uint32_t TService::IdentServiceRattachement() {
  uint32_t ident = 0;
  EstRattache(ident);
  return ident;
}

int32_t TService::NbServicesRattaches() {
  TXiService* services = TableServices();
  const uint32_t numero = NumeroCourant(services);
  return numero != 0 ? services->NumerosServicesRattaches(numero).Count() : 0;
}

int32_t TService::NbPartiesRattachees() {
  TXiService* services = TableServices();
  TypeService service;
  if (!LireCourant(services, service) || service.GenreService != GS_Matiere || !EstServiceDeGroupeSeul(service))
    return 0;
  const TypeListeCardinal parties = services->NumerosServicesFils(NumeroCourant(services));
  int32_t nombre = 0;
  for (int32_t i = 0; i < parties.Count(); ++i) {
    TypeService partie;
    if (LireServiceNumero(services, parties.Element(i), partie) && partie.IdentServiceRattachement != 0) ++nombre;
  }
  return nombre;
}

// ---- Tests

bool TService::EstServiceMatiereAutonome() {
  TypeService service;
  if (!LireCourant(TableServices(), service) || service.GenreService != GS_Matiere) return false;
  uint32_t ident = 0;
  return service.NumeroGroupe == 0 || !EstRattache(ident);
}

bool TService::EstServiceFacultatif() {
  TypeService service;
  return LireCourant(TableServices(), service) && EstServiceFacultatif(service);
}

bool TService::EstServiceFacultatif(const TypeService& AService) {
  return AService.GenreService == GS_Matiere && AService.IdentServiceRattachement == 0 && AService.Facultatif;
}

bool TService::EstEnCoEnseignementCourant() {
  TypeService service;
  return LireCourant(TableServices(), service) && service.EstEnCoEnseignement;
}

int32_t TService::NbSousServices() { return NbSousServices(false, TypeSelectionPeriodeNotation{}); }

// ---- Teachers

void TService::AjouterProfesseursDuService(TypeEnsembleCardinal& ASet, bool AAvecProfesseurDuService, bool AVider) {
  if (AVider) ASet.Vider();
  TXiService* services = TableServices();
  TypeService service;
  if (!LireCourant(services, service)) return;
  if (service.GenreService == GS_SousMatiere) {
    ASet.Ajouter(service.NumeroProfesseur);
    return;
  }
  if (AAvecProfesseurDuService) ASet.Ajouter(service.NumeroProfesseur);
  if (!service.EstEnCoEnseignement) return;
  const TypeEnsembleCardinal sousServices = services->NumerosSousServices(NumeroCourant(services));
  for (int32_t i = 0; i < sousServices.Count(); ++i) {
    const uint32_t professeur = services->NumeroProfesseurDeService(sousServices.Element(i));
    if (!AAvecProfesseurDuService && professeur == service.NumeroProfesseur) continue;
    ASet.Ajouter(professeur);
  }
}

TDynArray<uint32_t> TService::GetTableauProfesseursDuService(uint32_t ANumeroService, bool AAvecProfesseurDuService) {
  TXiService* services = TableServices();
  if (services == nullptr || ANumeroService == 0) return TDynArray<uint32_t>();
  TGardeCurseur garde(services);
  if (!services->GestionCourant()->Acceder(ANumeroService)) return TDynArray<uint32_t>();
  TypeEnsembleCardinal professeurs;
  AjouterProfesseursDuService(professeurs, AAvecProfesseurDuService, true);
  return professeurs.VersTableau();
}

uint32_t TService::NumeroCoEnseignant() {
  TXiService* services = TableServices();
  TypeService service;
  if (!LireCourant(services, service) || !service.EstEnCoEnseignement) return 0;
  const TypeEnsembleCardinal sousServices = services->NumerosSousServices(NumeroCourant(services));
  uint32_t plusPetit = 0;
  for (int32_t i = 0; i < sousServices.Count(); ++i) {
    const uint32_t professeur = services->NumeroProfesseurDeService(sousServices.Element(i));
    if (professeur == 0 || professeur == service.NumeroProfesseur) continue;
    if (plusPetit == 0 || professeur < plusPetit) plusPetit = professeur;
  }
  return plusPetit;
}

int32_t TService::NbProfesseursDesSousServices() {
  TXiService* services = TableServices();
  const uint32_t numero = NumeroCourant(services);
  if (numero == 0) return 0;
  TypeEnsembleCardinal professeurs;
  const TypeEnsembleCardinal sousServices = services->NumerosSousServices(numero);
  for (int32_t i = 0; i < sousServices.Count(); ++i)
    professeurs.Ajouter(services->NumeroProfesseurDeService(sousServices.Element(i)));
  return professeurs.Count();
}

bool TService::EstEnseigneParDansSousService(uint32_t ANumeroProfesseur) {
  TXiService* services = TableServices();
  const uint32_t numero = NumeroCourant(services);
  if (numero == 0) return false;
  TGardeCurseur garde(services);
  const TypeEnsembleCardinal sousServices = services->NumerosSousServices(numero);
  for (int32_t i = 0; i < sousServices.Count(); ++i) {
    services->GestionCourant()->Acceder(sousServices.Element(i));
    if (EstEnseignePar(ANumeroProfesseur)) return true;
  }
  return false;
}

bool TService::EstEnseignePar(uint32_t ANumeroProfesseur) {
  TXiService* services = TableServices();
  TypeService service;
  if (!LireCourant(services, service)) return false;
  if (service.NumeroProfesseur == ANumeroProfesseur) return true;
  if (service.GenreService != GS_Matiere) return false;
  if (EstEnseigneParDansSousService(ANumeroProfesseur)) return true;
  if (service.NumeroGroupe != 0) return false;
  TGardeCurseur garde(services);
  const TypeListeCardinal rattaches = services->NumerosServicesRattaches(NumeroCourant(services));
  for (int32_t i = 0; i < rattaches.Count(); ++i) {
    services->GestionCourant()->Acceder(rattaches.Element(i));
    if (EstEnseignePar(ANumeroProfesseur)) return true;
  }
  return false;
}

bool TService::EstProfesseurDuServiceCourant(uint32_t ANumeroProfesseur) {
  TXiService* services = TableServices();
  const uint32_t service = NumeroCourant(services);
  return service != 0 && services->NumerosProfesseursDeService(service).Contient(ANumeroProfesseur);
}

bool TService::EstProfesseurDuService(uint32_t ANumeroProfesseur, uint32_t ANumeroService) {
  TXiService* services = TableServices();
  return services != nullptr && ANumeroService != 0 && services->ArticleExiste(ANumeroService) &&
         services->NumerosProfesseursDeService(ANumeroService).Contient(ANumeroProfesseur);
}

bool TService::EstProfesseurDuServiceNumero(uint32_t ANumeroService, uint32_t ANumeroProfesseur) {
  return EstProfesseurDuService(ANumeroProfesseur, ANumeroService);
}

bool TService::EstProfesseurDuServiceDansBase(TNetBase* ANetBase, uint32_t ANumeroProfesseur, uint32_t ANumeroService) {
  if (ANetBase == nullptr) return false;
  Stockage::TGardeBaseCourante gardeBase(static_cast<int32_t>(ANetBase->GetNumeroBase()));
  TXiService* services = TableServices();
  if (services == nullptr || ANumeroService == 0) return false;
  TGardeCurseur garde(services);
  if (!services->GestionCourant()->Acceder(ANumeroService)) return false;
  return EstProfesseurDuServiceCourant(ANumeroProfesseur);
}

bool TService::EstEnseigneParDansSousServiceDansBase(TNetBase* ANetBase, uint32_t ANumeroProfesseur,
                                                     uint32_t ANumeroService) {
  if (ANetBase == nullptr) return false;
  Stockage::TGardeBaseCourante gardeBase(static_cast<int32_t>(ANetBase->GetNumeroBase()));
  TXiService* services = TableServices();
  if (services == nullptr || ANumeroService == 0) return false;
  TGardeCurseur garde(services);
  if (!services->GestionCourant()->Acceder(ANumeroService)) return false;
  return EstEnseigneParDansSousService(ANumeroProfesseur);
}

// ---- Conversion after a load

namespace {

// Step 1 on the current service; AGroupes receives the group services whose
// class parts are to be completed.
void ReparerServiceCourant(TBaseXiTrv* ABase, TypeEnsembleCardinal& AGroupes) {
  TXiService* services = ABase->XiService();
  const uint32_t numero = NumeroCourant(services);
  TypeService service;
  if (!LireCourant(services, service)) return;
  if (service.IdentServicePere != 0 && services->GetNumeroDIdent(service.IdentServicePere) == 0) {
    service.IdentServicePere = 0;
    ModifierCourant(service);
    LireCourant(services, service);
  }
  ServiceTrv_RelationPeriodeNotationService::MettreAJourRelationsDuService(numero);
  const auto identDe = [&](uint32_t ANumero) { return ANumero != 0 ? services->GetIdentDeNumero(ANumero) : 0; };
  if (!EstPartieDeClasse(service)) {
    if (EstServiceDeGroupeSeul(service)) AGroupes.Ajouter(numero);
    if (service.IdentServicePere == 0) {
      uint32_t pere = 0;
      if (service.GenreService == GS_Matiere) {
        pere = service.Ident;
      } else {
        TypeSousMatiere sousMatiere;
        if (ABase->XiSousMatiere()->TryLireArticle(service.NumeroMatiere, sousMatiere))
          pere = identDe(services->NumeroService(GS_Matiere, sousMatiere.NumeroMatiereMere, service.NumeroClasse,
                                                 service.NumeroGroupe, service.NumeroProfesseur));
      }
      if (pere != 0) {
        service.IdentServicePere = pere;
        ModifierCourant(service);
        LireCourant(services, service);
      }
    }
  } else if (service.IdentServicePere == 0) {
    const uint32_t jumeau = identDe(services->NumeroService(service.GenreService, service.NumeroMatiere, 0,
                                                            service.NumeroGroupe, service.NumeroProfesseur));
    if (jumeau != 0) {
      service.IdentServicePere = jumeau;
      ModifierCourant(service);
      LireCourant(services, service);
    }
  }
  TypeService pere;
  const uint32_t numeroPere = service.IdentServicePere != 0 ? services->GetNumeroDIdent(service.IdentServicePere) : 0;
  LireServiceNumero(services, numeroPere, pere);
  if (EstPartieDeClasse(service)) {
    if (numeroPere != 0 && service.NumeroMatiere == pere.NumeroMatiere && service.NumeroGroupe == pere.NumeroGroupe) {
      TypeEnsembleCardinal classes;
      ABase->RequetesGroupe()->ClassesDesElevesDeGroupeSurAnnee(service.NumeroGroupe, classes);
      if (classes.Contient(service.NumeroClasse)) return;
      if (SupprimerServiceCourantJournalise(rsDomaineRaisonPartieSansEleve)) {
        AGroupes.Enlever(numero);
        AGroupes.Ajouter(numeroPere);
      }
      return;
    }
    const uint32_t jumeau = services->NumeroService(service.GenreService, service.NumeroMatiere, 0,
                                                    service.NumeroGroupe, service.NumeroProfesseur);
    if (jumeau != 0) {
      service.IdentServicePere = services->GetIdentDeNumero(jumeau);
      ModifierCourant(service);
    } else if (SupprimerServiceCourantJournalise(rsDomaineRaisonPartieSansServiceDeGroupe)) {
      AGroupes.Enlever(numero);
      if (numeroPere != 0) AGroupes.Ajouter(numeroPere);
    }
    return;
  }
  if (numeroPere != 0 && service.NumeroClasse == pere.NumeroClasse && service.NumeroGroupe == pere.NumeroGroupe) {
    if (services->NumeroMatiereDeService(numero) != services->NumeroMatiereDeService(numeroPere))
      ServiceTrv_RelationPeriodeNotationService::ReaffecterSousMatiereDuService(ABase, numero);
    return;
  }
  if (service.IdentServicePere == 0) {
    SupprimerServiceCourantJournalise(rsDomaineRaisonServiceSansPere);
    return;
  }
  // A parent of another class or group: the subject service of this class
  // and group becomes the parent, created when there is none.
  const uint32_t matiere = services->NumeroMatiereDeRecord(service);
  uint32_t nouveauPere = services->NumeroService(GS_Matiere, matiere, service.NumeroClasse, service.NumeroGroupe,
                                                 service.NumeroProfesseur);
  if (nouveauPere == 0) {
    const TypeListeCardinal candidats = services->NumerosServicesDeGenreEtMatiere(matiere, GS_Matiere);
    for (int32_t i = 0; i < candidats.Count() && nouveauPere == 0; ++i)
      if (services->NumeroClasseDeService(candidats.Element(i)) == service.NumeroClasse &&
          services->NumeroGroupeDeService(candidats.Element(i)) == service.NumeroGroupe)
        nouveauPere = candidats.Element(i);
  }
  if (nouveauPere == 0) {
    TypeService modele = service;
    modele.GenreService = GS_Matiere;
    modele.NumeroMatiere = matiere;
    // A new subject service heads its own tree.
    modele.IdentServicePere = 0;
    if (CreerServiceJournalise(modele, service.Ident, rsDomaineRaisonServiceMatiereManquant))
      nouveauPere = services->NumeroService(GS_Matiere, matiere, service.NumeroClasse, service.NumeroGroupe,
                                            service.NumeroProfesseur);
    if (nouveauPere == 0) {
      SupprimerServiceCourantJournalise(rsDomaineRaisonServiceMatiereManquant);
      return;
    }
  }
  service.IdentServicePere = services->GetIdentDeNumero(nouveauPere);
  ModifierCourant(service);
}

// Step 2: the class parts of a group service for the classes of its pupils.
void CompleterPartiesDeGroupe(TBaseXiTrv* ABase, uint32_t ANumero) {
  TXiService* services = ABase->XiService();
  TypeService modele;
  if (!LireServiceNumero(services, ANumero, modele)) return;
  TGardeCurseur gardeGroupe(ABase->XiGroupe());
  ABase->XiGroupe()->GestionCourant()->Acceder(modele.NumeroGroupe);
  TypeEnsembleCardinal classes;
  if (modele.GenreService == GS_Matiere) {
    ABase->RequetesGroupe()->ClassesDesElevesDeGroupeSurAnnee(modele.NumeroGroupe, classes);
  } else {
    const TypeListeCardinal partiesPere = services->NumerosServicesFils(services->NumeroServicePere(ANumero));
    for (int32_t i = 0; i < partiesPere.Count(); ++i) {
      const uint32_t classe = services->NumeroClasseDeService(partiesPere.Element(i));
      if (classe != 0 && services->NumeroService(modele.GenreService, modele.NumeroMatiere, classe, modele.NumeroGroupe,
                                                 modele.NumeroProfesseur) == 0)
        classes.Ajouter(classe);
    }
  }
  for (int32_t i = 0; i < classes.Count(); ++i) {
    if (classes.Element(i) == 0) continue;
    TypeService partie = modele;
    partie.IdentServicePere = modele.Ident;
    partie.NumeroClasse = classes.Element(i);
    // A refused creation (the part exists already, say) is journaled and
    // passed over.
    CreerServiceJournalise(partie, modele.Ident, rsDomaineRaisonPartieManquante);
  }
}

// Step 3: the teacher/meta-subject/level relations of every service with a
// teacher and a meta-subject, then its marking-period relations again.
void CompleterRelationsProfMetaMatiere(TBaseXiTrv* ABase) {
  TXiService* services = ABase->XiService();
  TService::ParcourirServices([&] {
    const uint32_t numero = NumeroCourant(services);
    TypeService service;
    LireCourant(services, service);
    const uint32_t meta = services->NumeroMetaMatiereDeService(numero);
    if (service.NumeroProfesseur != 0 && meta != 0 && ABase->RequetesServiceNotation() != nullptr) {
      TypeListeCardinal niveaux;
      ABase->RequetesServiceNotation()->NiveauxDuService(numero, niveaux);
      for (int32_t i = 0; i < niveaux.Count(); ++i)
        if (TRelationProfMetaMatiere::GetNumeroRelation(meta, niveaux.Element(i), service.NumeroProfesseur) == 0) {
          TGardeCurseur garde(ABase->XiRelationProfMetaMatiere());
          ServiceTrv_RelationProfMetaMatiere::CreerRelation(service.NumeroProfesseur, meta, niveaux.Element(i));
        }
    }
    ServiceTrv_RelationPeriodeNotationService::MettreAJourRelationsDuService(numero);
    return false;
  });
}

}  // namespace

void TService::ConvertirServicesApresChargement(const TypeVersion& AVersion) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiService() == nullptr) return;
  if (VlmSituation::BaseCouranteEnConversion()) {
    TypeEnsembleCardinal groupes;
    ParcourirServices([&] {
      ReparerServiceCourant(base, groupes);
      return false;
    });
    for (int32_t i = 0; i < groupes.Count(); ++i)
      if (base->XiService()->ArticleExiste(groupes.Element(i))) CompleterPartiesDeGroupe(base, groupes.Element(i));
    CompleterRelationsProfMetaMatiere(base);
  }
  ConvertirAffichageProfVieScolaire(AVersion);
  const bool carnets = base->XiBasesProfesseurs() != nullptr && base->XiBasesProfesseurs()->NbArticles() > 0;
  if ((Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 9})) &&
       carnets) ||
      VlmSituation::BaseCouranteEnConversion())
    ReaffecterSousMatieresDesSousServices();
}

uint32_t TService::ReaffecterSousMatieresDesSousServices() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiService() == nullptr) return 0;
  TXiService* services = base->XiService();
  uint32_t nombre = 0;
  ParcourirServices([&] {
    TypeService service;
    LireCourant(services, service);
    const uint32_t numero = NumeroCourant(services);
    if (service.GenreService != GS_SousMatiere || EstPartieDeClasse(service)) return false;
    TypeSousMatiere sousMatiere;
    if (!base->XiSousMatiere()->TryLireArticle(service.NumeroMatiere, sousMatiere)) return false;
    TypeService pere;
    if (!LireServiceNumero(services, services->NumeroServicePere(numero), pere) ||
        sousMatiere.NumeroMatiereMere == pere.NumeroMatiere)
      return false;
    const uint32_t cible = SousMatiereDeMemeLibelle(base, pere.NumeroMatiere, sousMatiere.Libelle);
    if (cible == 0) return false;
    std::vector<uint32_t> aModifier{numero};
    const TypeListeCardinal parties = services->NumerosServicesFils(numero);
    for (int32_t i = 0; i < parties.Count(); ++i) aModifier.push_back(parties.Element(i));
    for (const uint32_t n : aModifier) {
      TypeService ligne;
      if (!LireServiceNumero(services, n, ligne)) continue;
      ligne.NumeroMatiere = cible;
      if (ServiceTrv_Service::ModifierService(n, ligne)) ++nombre;
    }
    return false;
  });
  return nombre;
}

void TService::ConvertirAffichageProfVieScolaire(const TypeVersion& AVersion) {
  if (!Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({8, 0, 0, 12})))
    return;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiService() == nullptr) return;
  TXiService* services = base->XiService();
  ParcourirServices([&] {
    TypeService service;
    LireCourant(services, service);
    if (service.GenreService != GS_Matiere || service.AfficherProfResponsable) return false;
    TypeMatiere matiere;
    if (!base->XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere) ||
        AnsiUpperCase(matiere.Libelle) != u"VIE SCOLAIRE")
      return false;
    if (NbProfesseursDesSousServices() > 1) return false;
    service.AfficherProfResponsable = true;
    ModifierCourant(service);
    return false;
  });
}
