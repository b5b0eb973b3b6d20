#include "domain/VlmOutilsBase.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmGlobales.h"
#include "foundation/BaseCourante.h"
#include "platform/Conversions.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_Service.h"

using OutilsCurseur::LireCourant;
using OutilsCurseur::NumeroCourant;
using OutilsCurseur::ParcourirIndexDepuisCle;
using OutilsCurseur::ParcourirIndexDepuisPremier;
using OutilsCurseur::VisiterEnsemble;

namespace {

using TRelationParcours = TypeRelationRessourceEleve;

bool RelationChevaucheFenetre(const TRelationParcours& ARelation, TDateTime ADateDebut, TDateTime ADateFin) {
  return ARelation.DateDebut <= ADateFin && ARelation.DateFin >= ADateDebut;
}

// The memberships of the resource (AGenre, ARessource) overlapping the
// window, walked in the order (genre, resource, end date, pupil); AVisiter
// runs on each.
bool ParcourirRelationsDeRessource(TBaseXiTrv& ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                                   TDateTime ADateDebut, TDateTime ADateFin,
                                   const std::function<bool(const TRelationParcours&)>& AVisiter) {
  TXiRelationRessourceEleve* relations = ABase.XiRelationRessourceEleve();
  TRelationParcours cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  cle.DateFin = ADateDebut;
  return ParcourirIndexDepuisCle<TRelationParcours>(
      relations->GestionCourant(), relations->FIndexGenreRessourceFinEleve, cle,
      [&](const TRelationParcours& R) { return R.GenreRessource == AGenre && R.NumeroRessource == ARessource; },
      [&](const TRelationParcours& R) { return RelationChevaucheFenetre(R, ADateDebut, ADateFin) && AVisiter(R); });
}

// The memberships of the pupil in resources of AGenre overlapping the
// window, in the order (pupil, genre, end date, resource).
bool ParcourirRelationsDEleve(TBaseXiTrv& ABase, uint32_t ANumeroEleve, TypeGenreRessource AGenre, TDateTime ADateDebut,
                              TDateTime ADateFin, const std::function<bool(const TRelationParcours&)>& AVisiter) {
  TXiRelationRessourceEleve* relations = ABase.XiRelationRessourceEleve();
  TRelationParcours cle{};
  cle.NumeroEleve = ANumeroEleve;
  cle.GenreRessource = AGenre;
  cle.DateFin = ADateDebut;
  return ParcourirIndexDepuisCle<TRelationParcours>(
      relations->GestionCourant(), relations->FIndexEleveGenreFinRessource, cle,
      [&](const TRelationParcours& R) { return R.NumeroEleve == ANumeroEleve && R.GenreRessource == AGenre; },
      [&](const TRelationParcours& R) { return RelationChevaucheFenetre(R, ADateDebut, ADateFin) && AVisiter(R); });
}

// The resources of the pupil's memberships of AGenre (the groups or classes
// table then visited), per membership or gathered.
bool ParcourirRessourcesDEleve(uint32_t ANumeroEleve, TypeGenreRessource AGenre, TXiCourant* ARessources,
                               const TypeFonctionParcours& AFonction, bool AParRelation, TDateTime ADateDebut,
                               TDateTime ADateFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TGardeCurseur gardeRelations(base->XiRelationRessourceEleve());
  TGardeCurseur gardeRessources(ARessources);
  if (AParRelation)
    return ParcourirRelationsDEleve(*base, ANumeroEleve, AGenre, ADateDebut, ADateFin, [&](const TRelationParcours& R) {
      ARessources->GestionCourant()->Acceder(R.NumeroRessource);
      return AFonction();
    });
  TypeEnsembleCardinal ressources;
  ParcourirRelationsDEleve(*base, ANumeroEleve, AGenre, ADateDebut, ADateFin, [&](const TRelationParcours& R) {
    ressources.Ajouter(R.NumeroRessource);
    return false;
  });
  return VisiterEnsemble(ARessources, ressources, AFonction);
}

// The services of an index of the services table from ACle while AMemeCle
// holds, each made current; ACurseurGarde (may be nil) is put back after
// each callback.
bool ParcourirServicesIndex(TXiService& AServices, TIndexComparaison_* AIndex, const TypeService& ACle,
                            const std::function<bool(const TypeService&)>& AMemeCle, TXiCourant* ACurseurGarde,
                            const TypeFonctionParcours& AFonction) {
  TGardeCurseur gardeServices(&AServices);
  return ParcourirIndexDepuisCle<TypeService>(AServices.GestionCourant(), AIndex, ACle, AMemeCle,
                                              [&](const TypeService&) {
                                                TGardeCurseur garde(ACurseurGarde);
                                                return AFonction();
                                              });
}

}  // namespace

namespace VlmOutilsBase {

// ------------------------------------------------------------------ weeks

void DomaineSemaineCourante(int32_t ANumeroBase, TypeDomaine& ADomaine) {
  ADomaine = DomaineVide;
  TBaseXiTrv* base = BaseXiVlm::BaseXiDeNumero(ANumeroBase);
  if (base == nullptr || base->ParametresAnnee() == nullptr) return;
  const TParametresAnnee& annee = *base->ParametresAnnee();
  const TDateTime aujourdhui = Date();
  const TDateTime premierJour = annee.GetPremiereDateGrille();
  const TDateTime derniereDate = annee.GetDerniereDate();
  int64_t semaine = 1;
  if (aujourdhui > derniereDate)
    semaine = Trunc(derniereDate - premierJour) / 7 + 1;
  else if (aujourdhui >= premierJour)
    semaine = Trunc(aujourdhui - premierJour) / 7 + 1;
  ADomaine.Inclure(static_cast<uint8_t>(std::clamp<int64_t>(semaine, 1, 52)));
}

void DatesDuDomaine(int32_t ANumeroBase, const TypeDomaine& ADomaine, TDateTime& ADateDebut, TDateTime& ADateFin) {
  ADateDebut = 0;
  ADateFin = 0;
  TBaseXiTrv* base = BaseXiVlm::BaseXiDeNumero(ANumeroBase);
  if (base == nullptr || base->ParametresAnnee() == nullptr) return;
  base->ParametresAnnee()->GetDatesDeDomaine(ADomaine, ADateDebut, ADateFin);
}

void MettreAJourDomaineSemaineCourante() {
  DomaineSemaineCourante(Stockage::BaseCourante, VlmGlobales::Etat().GDomaineSemaineCourante);
}

// ------------------------------------------------------------------ pupils

bool ParcourirEleves(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiEleve* eleves = base->XiEleve();
  TGardeCurseur garde(eleves);
  return ParcourirIndexDepuisPremier<TypeEleve>(eleves->GestionCourant(), eleves->IndexCreation(),
                                                [&](const TypeEleve&) { return AFonction(); });
}

bool ParcourirElevesDeRessource(const TypeFonctionParcours& AFonction, TypeGenreRessource AGenre, TDateTime ADateDebut,
                                TDateTime ADateFin, bool AParRelation) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  uint32_t ressource = 0;
  if (AGenre == TypeGenreRessource::Groupe)
    ressource = NumeroCourant(base->XiGroupe());
  else if (AGenre == TypeGenreRessource::Classe)
    ressource = NumeroCourant(base->XiClasse());
  else
    return false;
  TXiEleve* eleves = base->XiEleve();
  TGardeCurseur gardeRelations(base->XiRelationRessourceEleve());
  TGardeCurseur gardeEleves(eleves);
  if (AParRelation)
    return ParcourirRelationsDeRessource(*base, AGenre, ressource, ADateDebut, ADateFin,
                                         [&](const TRelationParcours& R) {
                                           eleves->GestionCourant()->Acceder(R.NumeroEleve);
                                           return AFonction();
                                         });
  TypeEnsembleCardinal numeros;
  ParcourirRelationsDeRessource(*base, AGenre, ressource, ADateDebut, ADateFin, [&](const TRelationParcours& R) {
    numeros.Ajouter(R.NumeroEleve);
    return false;
  });
  return VisiterEnsemble(eleves, numeros, AFonction);
}

bool ParcourirElevesDuGroupe(const TypeFonctionParcours& AFonction, TDateTime ADateDebut, TDateTime ADateFin,
                             bool AParRelation) {
  return ParcourirElevesDeRessource(AFonction, TypeGenreRessource::Groupe, ADateDebut, ADateFin, AParRelation);
}

bool ParcourirElevesDeLaClasse(const TypeFonctionParcours& AFonction, TDateTime ADateDebut, TDateTime ADateFin,
                               bool AParRelation) {
  return ParcourirElevesDeRessource(AFonction, TypeGenreRessource::Classe, ADateDebut, ADateFin, AParRelation);
}

bool ParcourirGroupesDeLEleve(uint32_t ANumeroEleve, const TypeFonctionParcours& AFonction, bool AParRelation,
                              TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  return ParcourirRessourcesDEleve(ANumeroEleve, TypeGenreRessource::Groupe, base->XiGroupe(), AFonction, AParRelation,
                                   ADateDebut, ADateFin);
}

bool ParcourirGroupesDeLEleveCourant(const TypeFonctionParcours& AFonction, bool AParRelation, TDateTime ADateDebut,
                                     TDateTime ADateFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  return ParcourirGroupesDeLEleve(NumeroCourant(base->XiEleve()), AFonction, AParRelation, ADateDebut, ADateFin);
}

bool ParcourirClassesDeLEleve(uint32_t ANumeroEleve, const TypeFonctionParcours& AFonction, bool AParRelation,
                              TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  return ParcourirRessourcesDEleve(ANumeroEleve, TypeGenreRessource::Classe, base->XiClasse(), AFonction, AParRelation,
                                   ADateDebut, ADateFin);
}

// ------------------------------------------------------------------ classes

bool ParcourirClassesDuGroupe(const TypeFonctionParcours& AFonction, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiClasse* classes = base->XiClasse();
  TXiEleve* eleves = base->XiEleve();
  TGardeCurseur gardeClasses(classes);
  TypeEnsembleCardinal numeros;
  ParcourirElevesDuGroupe(
      [&] {
        ParcourirClassesDeLEleve(NumeroCourant(eleves), AjouterClasseCourante(numeros), false, ADateDebut, ADateFin);
        return false;
      },
      ADateDebut, ADateFin, false);
  return VisiterEnsemble(classes, numeros, AFonction);
}

bool ParcourirClassesDuNiveau(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiClasse* classes = base->XiClasse();
  TypeClasse cle{};
  cle.NumeroNiveau = NumeroCourant(base->XiNiveau());
  TDynArray<uint32_t> numeros;
  classes->FIndexNiveau->GetNumerosEgaux(cle, 0, numeros);
  TGardeCurseur garde(classes);
  bool resultat = false;
  for (uint32_t numero : numeros) {
    classes->GestionCourant()->Acceder(numero);
    resultat = AFonction();
  }
  return resultat;
}

bool ParcourirProfesseursDuCours(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
  TXiProfesseur* professeurs = base->XiProfesseur();
  const uint32_t cours = NumeroCourant(base->XiCours());
  TGardeCurseur gardeLiens(liens);
  TGardeCurseur gardeProfesseurs(professeurs);
  TypeRelationCoursRessource cle{};
  cle.NumeroCours = cours;
  cle.GenreRessource = TypeGenreRessource::Professeur;
  return ParcourirIndexDepuisCle<TypeRelationCoursRessource>(
      liens->GestionCourant(), liens->FIndexCoursRessource, cle,
      [&](const TypeRelationCoursRessource& L) {
        return L.NumeroCours == cours && L.GenreRessource == TypeGenreRessource::Professeur;
      },
      [&](const TypeRelationCoursRessource& L) {
        professeurs->GestionCourant()->Acceder(L.NumeroRessource);
        return AFonction();
      });
}

bool ParcourirClassesDuProfesseurPrincipal(uint32_t ANumeroProfesseur, const TypeFonctionParcours& AFonction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiClasse* classes = base->XiClasse();
  TGardeCurseur garde(classes);
  TypeClasse cle{};
  cle.NumeroProfPrincipal = ANumeroProfesseur;
  cle.NumeroProfPrincipal2 = ANumeroProfesseur;
  const auto visiter = [&](const TypeClasse&) { return AFonction(); };
  return ParcourirIndexDepuisCle<TypeClasse>(
             classes->GestionCourant(), classes->FIndexProfPrincipal, cle,
             [&](const TypeClasse& C) { return C.NumeroProfPrincipal == ANumeroProfesseur; }, visiter) ||
         ParcourirIndexDepuisCle<TypeClasse>(
             classes->GestionCourant(), classes->FIndexProfPrincipal2, cle,
             [&](const TypeClasse& C) { return C.NumeroProfPrincipal2 == ANumeroProfesseur; }, visiter);
}

bool ParcourirClassesDuProfesseurPrincipalCourant(const TypeFonctionParcours& AFonction) {
  return ParcourirClassesDuProfesseurPrincipal(VlmGlobales::ProfesseurCourant().NumeroProfesseurCourant, AFonction);
}

// ------------------------------------------------------------------ services

bool ParcourirServicesDeLaClasse(uint32_t ANumeroClasse, const TypeFonctionParcours& AFonction, bool AAvecParties) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TypeService cle{};
  cle.NumeroClasse = ANumeroClasse;
  return ParcourirServicesIndex(
      *base->XiService(), base->XiService()->FIndexClasseGroupe, cle,
      [&](const TypeService& S) { return S.NumeroClasse == ANumeroClasse && (AAvecParties || S.NumeroGroupe == 0); },
      base->XiClasse(), AFonction);
}

bool ParcourirServicesDeLaClasseCourante(const TypeFonctionParcours& AFonction, bool AAvecParties) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  return ParcourirServicesDeLaClasse(NumeroCourant(base->XiClasse()), AFonction, AAvecParties);
}

bool ParcourirServicesDuGroupeCourant(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TypeService cle{};
  cle.NumeroGroupe = NumeroCourant(base->XiGroupe());
  return ParcourirServicesIndex(
      *base->XiService(), base->XiService()->FIndexGroupeClasse, cle,
      [&](const TypeService& S) { return S.NumeroGroupe == cle.NumeroGroupe; }, base->XiGroupe(), AFonction);
}

bool ParcourirServicesDuDevoirCourant(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiRelationDevoirService* liens = base->XiRelationDevoirService();
  TXiService* services = base->XiService();
  const uint32_t devoir = NumeroCourant(base->XiDevoir());
  TGardeCurseur gardeLiens(liens);
  TGardeCurseur gardeServices(services);
  TypeRelationDevoirService cle{};
  cle.NumeroDevoir = devoir;
  return ParcourirIndexDepuisCle<TypeRelationDevoirService>(
      liens->GestionCourant(), liens->FIndexDevoirService, cle,
      [&](const TypeRelationDevoirService& L) { return L.NumeroDevoir == devoir; },
      [&](const TypeRelationDevoirService& L) {
        services->GestionCourant()->Acceder(L.NumeroService);
        return AFonction();
      });
}

bool ParcourirServicesDeLaMatiereCourante(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiService* services = base->XiService();
  TXiMatiere* matieres = base->XiMatiere();
  const uint32_t matiere = NumeroCourant(matieres);
  TGardeCurseur garde(services);
  return ParcourirIndexDepuisPremier<TypeService>(
      services->GestionCourant(), services->IndexCreation(), [&](const TypeService&) {
        if (services->NumeroMatiereDeService(NumeroCourant(services)) != matiere) return false;
        TGardeCurseur gardeMatieres(matieres);
        return AFonction();
      });
}

bool ParcourirServicesFils(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiService* services = base->XiService();
  TypeService pere;
  LireCourant(services, pere);
  const bool pereEstMatiere = pere.GenreService == GS_Matiere;
  TypeService cle{};
  cle.IdentServicePere = pere.Ident;
  cle.GenreService = pere.GenreService;
  TGardeCurseur garde(services);
  return ParcourirIndexDepuisCle<TypeService>(
      services->GestionCourant(), services->FIndexPereGenre, cle,
      [&](const TypeService& S) {
        return S.IdentServicePere == pere.Ident && (S.GenreService == GS_Matiere) == pereEstMatiere;
      },
      [&](const TypeService& S) { return S.Ident != S.IdentServicePere && AFonction(); });
}

bool ParcourirSousServices(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiService* services = base->XiService();
  TypeService service;
  LireCourant(services, service);
  if (service.GenreService != GS_Matiere) return false;
  TGardeCurseur garde(services);
  if (service.NumeroClasse != 0 && service.NumeroGroupe != 0) {
    // A class part: the class's children of its group service's sub-subject
    // services.
    const uint32_t classe = service.NumeroClasse;
    if (!AccederServicePere()) return false;
    return ParcourirSousServices([&] { return ParcourirServicesFils(FiltrerServiceDeClasse(classe, AFonction)); });
  }
  TypeService cle{};
  cle.IdentServicePere = service.Ident;
  cle.GenreService = GS_SousMatiere;
  return ParcourirIndexDepuisCle<TypeService>(
      services->GestionCourant(), services->FIndexPereGenre, cle,
      [&](const TypeService& S) { return S.GenreService != GS_Matiere && S.IdentServicePere == service.Ident; },
      [&](const TypeService&) {
        const uint32_t sousService = NumeroCourant(services);
        const bool trouve = AccederServicePere();
        TypeService pere;
        LireCourant(services, pere);
        services->GestionCourant()->Acceder(sousService);
        return trouve && pere.IdentServicePere == service.Ident && AFonction();
      });
}

bool ParcourirServicesDeLEleveCourant(const TypeFonctionParcours& AFonction, bool AMasquerHistoireDesArts,
                                      TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiClasse* classes = base->XiClasse();
  TXiService* services = base->XiService();
  TXiRelationRessourceEleve* relations = base->XiRelationRessourceEleve();
  TGardeCurseur gardeClasses(classes);
  TGardeCurseur gardeEleves(base->XiEleve());
  TGardeCurseur gardeServices(services);
  const uint32_t eleve = NumeroCourant(base->XiEleve());
  TypeEnsembleCardinal numeros;
  ParcourirClassesDeLEleve(
      eleve,
      [&] {
        // The membership is current in its cursor: the window narrowed to it.
        TypeRelationRessourceEleve relation;
        LireCourant(relations, relation);
        const TDateTime debut = std::max(relation.DateDebut, ADateDebut);
        const TDateTime fin = std::min(relation.DateFin, ADateFin);
        const uint32_t classe = relation.NumeroRessource;
        ParcourirServicesDeLaClasseCourante(AjouterServiceCourant(numeros), false);
        ParcourirGroupesDeLEleve(
            eleve,
            [&] {
              ParcourirServicesDuGroupeCourant(FiltrerServiceDeClasse(classe, AjouterServiceCourant(numeros)));
              return false;
            },
            false, debut, fin);
        return false;
      },
      true, ADateDebut, ADateFin);
  const bool masquer = AMasquerHistoireDesArts && base->ParametresBrevet() != nullptr &&
                       base->ParametresBrevet()->GetMasquerMatiereHistoireDesArts();
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t numero = numeros.Element(i);
    if (masquer && base->RequetesServiceNotation()->EstServiceHistoireDesArts(numero)) continue;
    services->GestionCourant()->Acceder(numero);
    if (AFonction()) return true;
  }
  return false;
}

bool ParcourirServicesDeLEleve(const TypeFonctionParcours& AFonction, uint32_t ANumeroEleve, TDateTime ADateDebut,
                               TDateTime ADateFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TGardeCurseur gardeEleves(base->XiEleve());
  base->XiEleve()->GestionCourant()->Acceder(ANumeroEleve);
  return ParcourirServicesDeLEleveCourant(AFonction, false, ADateDebut, ADateFin);
}

bool ParcourirElevesDuServiceCourant(const TypeFonctionParcours& AFonction, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TypeService service;
  LireCourant(base->XiService(), service);
  TGardeCurseur gardeGroupes(base->XiGroupe());
  TGardeCurseur gardeClasses(base->XiClasse());
  if (service.NumeroGroupe != 0) {
    base->XiGroupe()->GestionCourant()->Acceder(service.NumeroGroupe);
    const TypeFonctionParcours fonction =
        service.NumeroClasse != 0 ? FiltrerEleveDeClasse(service.NumeroClasse, ADateDebut, ADateFin, AFonction)
                                  : AFonction;
    return ParcourirElevesDuGroupe(fonction, ADateDebut, ADateFin, false);
  }
  base->XiClasse()->GestionCourant()->Acceder(service.NumeroClasse);
  return ParcourirElevesDeLaClasse(AFonction, ADateDebut, ADateFin, false);
}

// ------------------------------------------------------------------ helpers

bool AccederServicePere() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiService* services = base->XiService();
  TGestionCourant<TypeService>* curseur = services->GestionCourant();
  TypeService service;
  LireCourant(services, service);
  curseur->Contenu = TypeService{};
  curseur->Contenu.Ident = service.IdentServicePere;
  curseur->Chercher(services->IndexIdent());
  return DernierResultat() == 1;
}

void ListeSousServices(uint32_t ANumeroService, TypeListeCardinal& AListe) {
  AListe.Vider();
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return;
  TypeEnsembleCardinal numeros;
  {
    TGardeCurseur garde(base->XiService());
    base->XiService()->GestionCourant()->Acceder(ANumeroService);
    ParcourirSousServices(AjouterServiceCourant(numeros));
  }
  for (int32_t i = 0; i < numeros.Count(); ++i) AListe.Ajouter(numeros.Element(i));
}

TypeFonctionParcours AjouterClasseCourante(TypeEnsembleCardinal& AEnsemble) {
  return [&AEnsemble] {
    TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
    if (base != nullptr) AEnsemble.Ajouter(NumeroCourant(base->XiClasse()));
    return false;
  };
}

TypeFonctionParcours AjouterServiceCourant(TypeEnsembleCardinal& AEnsemble) {
  return [&AEnsemble] {
    TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
    if (base != nullptr) AEnsemble.Ajouter(NumeroCourant(base->XiService()));
    return false;
  };
}

TypeFonctionParcours FiltrerServiceDeClasse(uint32_t ANumeroClasse, const TypeFonctionParcours& AFonction) {
  return [ANumeroClasse, AFonction] {
    TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
    if (base == nullptr) return false;
    TypeService service;
    LireCourant(base->XiService(), service);
    return service.NumeroClasse == ANumeroClasse && AFonction();
  };
}

TypeFonctionParcours FiltrerEleveDeClasse(uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin,
                                          const TypeFonctionParcours& AFonction) {
  return [ANumeroClasse, ADateDebut, ADateFin, AFonction] {
    TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
    if (base == nullptr) return false;
    return base->XiRelationRessourceEleve()->ExisteRelationSurPeriode(
               NumeroCourant(base->XiEleve()), TypeGenreRessource::Classe, ANumeroClasse, ADateDebut, ADateFin) &&
           AFonction();
  };
}

}  // namespace VlmOutilsBase
