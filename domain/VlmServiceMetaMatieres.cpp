// The teaching services seen through the meta-subjects of the report cards
// and exams, the selections the averages are computed over, the
// sub-subject services counted by period, and the subject averages switched
// on after a teacher's grade book is imported.
#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_Service.h"
#include "domain/VlmMatiere.h"
#include "domain/VlmRelationClasseEleve.h"
#include "domain/VlmService.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Service.h"

using OutilsCurseur::LireCourant;
using OutilsCurseur::NumeroCourant;

namespace {

TBaseXiTrv* BaseAvecServices() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr && base->XiService() != nullptr ? base : nullptr;
}

bool EstServiceMatiereCourant(TXiService* AServices, TypeService& AService) {
  return LireCourant(AServices, AService) && AService.GenreService == GS_Matiere;
}

// The pupil sits a school exam: his own meta-subject relations say which
// subject stands for a meta-subject.
bool EleveAvecExamen(TBaseXiTrv* ABase, uint32_t ANumeroEleve) {
  TypeEleve eleve;
  return ANumeroEleve != 0 && ABase->XiEleve()->TryLireArticle(ANumeroEleve, eleve) && eleve.NumeroExamenScolaire != 0;
}

// Whether service N belongs to the meta-subject for the pupil: through his
// relations when he sits an exam, through the subject's meta-subject
// otherwise.
bool ServiceDeMetaMatierePourEleve(TBaseXiTrv* ABase, uint32_t ANumeroService, uint32_t ANumeroMetaMatiere,
                                   uint32_t ANumeroEleve) {
  if (EleveAvecExamen(ABase, ANumeroEleve))
    return TService::EstLieeAMetaMatiereParEleve(ANumeroMetaMatiere, ANumeroService, ANumeroEleve);
  return ABase->XiService()->NumeroMetaMatiereDeService(ANumeroService) == ANumeroMetaMatiere;
}

// The current service when it is an autonomous subject service taught by
// the teacher (0: any teacher); 0 otherwise.
uint32_t ServiceAutonomeEnseignePar(uint32_t ANumeroProfesseur) {
  TBaseXiTrv* base = BaseAvecServices();
  if (base == nullptr) return 0;
  TypeService service;
  if (!EstServiceMatiereCourant(base->XiService(), service) || !TService::EstServiceMatiereAutonome()) return 0;
  if (ANumeroProfesseur != 0 && !TService::EstEnseignePar(ANumeroProfesseur)) return 0;
  return NumeroCourant(base->XiService());
}

// The pupil's services over the dates of the membership under the
// memberships' cursor, each made current.
bool ParcourirServicesDeLaRelationCourante(TBaseXiTrv* ABase, const TypeFonctionParcours& AVisiteur) {
  TypeRelationRessourceEleve relation;
  if (!LireCourant(ABase->XiRelationRessourceEleve(), relation)) return false;
  return VlmOutilsBase::ParcourirServicesDeLEleve(AVisiteur, relation.NumeroEleve, relation.DateDebut,
                                                  relation.DateFin);
}

}  // namespace

int32_t TService::NbSousServices(bool AParPeriode, const TypeSelectionPeriodeNotation& ASelection) {
  TBaseXiTrv* base = BaseAvecServices();
  if (base == nullptr) return 0;
  TypeService service;
  if (!LireCourant(base->XiService(), service) || service.GenreService == GS_SousMatiere) return 0;
  const uint32_t numero = NumeroCourant(base->XiService());
  if (AParPeriode && base->RequetesServiceNotation() != nullptr)
    return base->RequetesServiceNotation()->NombreSousServicesSelectionnes(numero, ASelection);
  return base->XiService()->NumerosSousServices(numero).Count();
}

// ---- Meta-subjects

bool TService::EstLieeAMetaMatiereParEleve(uint32_t ANumeroMetaMatiere, uint32_t ANumeroService,
                                           uint32_t ANumeroEleve) {
  TBaseXiTrv* base = BaseAvecServices();
  if (base == nullptr || ANumeroService == 0 || !base->XiService()->ArticleExiste(ANumeroService)) return false;
  const uint32_t matiere = base->XiService()->NumeroMatiereDeService(ANumeroService);
  return matiere != 0 && TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(
                             ANumeroMetaMatiere, ANumeroEleve, matiere) != 0;
}

bool TService::ServiceEnseigneParDansMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                                 uint32_t ANumeroEleve, uint32_t ANumeroClasse) {
  TBaseXiTrv* base = BaseAvecServices();
  if (base == nullptr || ANumeroEleve == 0 || ANumeroClasse == 0) return false;
  TGardeCurseur gardeEleve(base->XiEleve());
  TGardeCurseur gardeClasse(base->XiClasse());
  TGardeCurseur gardeRelation(base->XiRelationRessourceEleve());
  TGardeCurseur gardeService(base->XiService());
  if (!base->XiEleve()->GestionCourant()->Acceder(ANumeroEleve) ||
      !base->XiClasse()->GestionCourant()->Acceder(ANumeroClasse) ||
      !VlmRelationClasseEleve::AccederDerniereRelationClasse())
    return false;
  TXiService* services = base->XiService();
  return ParcourirServicesDeLaRelationCourante(base, [&] {
    TypeService service;
    const uint32_t numero = NumeroCourant(services);
    return EstServiceMatiereCourant(services, service) && EstProfesseurDuServiceCourant(ANumeroProfesseur) &&
           TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(
               ANumeroMetaMatiere, ANumeroEleve, services->NumeroMatiereDeService(numero)) != 0;
  });
}

bool TService::ClasseAServiceEnseigneParDansMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                                        uint32_t ANumeroClasse) {
  TBaseXiTrv* base = BaseAvecServices();
  if (base == nullptr || ANumeroClasse == 0 || base->RequetesEleve() == nullptr) return false;
  const TParametresAnnee& annee = *base->ParametresAnnee();
  TypeEnsembleCardinal eleves;
  base->RequetesEleve()->ElevesDeClasse(ANumeroClasse, eleves, annee.GetPremiereDate(), annee.GetDerniereDate());
  for (int32_t i = 0; i < eleves.Count(); ++i)
    if (ServiceEnseigneParDansMetaMatiere(ANumeroMetaMatiere, ANumeroProfesseur, eleves.Element(i), ANumeroClasse))
      return true;
  return false;
}

void TService::AjouterServicesDeMetaMatiereDeLEleve(TypeEnsembleCardinal& ASet, uint32_t ANumeroMetaMatiere) {
  TBaseXiTrv* base = BaseAvecServices();
  if (base == nullptr) return;
  TypeRelationRessourceEleve relation;
  if (!LireCourant(base->XiRelationRessourceEleve(), relation) || relation.GenreRessource != TypeGenreRessource::Classe)
    return;
  TXiService* services = base->XiService();
  TGardeCurseur garde(services);
  ParcourirServicesDeLaRelationCourante(base, [&] {
    TypeService service;
    const uint32_t numero = NumeroCourant(services);
    if (EstServiceMatiereCourant(services, service) && service.NumeroClasse == relation.NumeroRessource &&
        ServiceDeMetaMatierePourEleve(base, numero, ANumeroMetaMatiere, relation.NumeroEleve))
      ASet.Ajouter(numero);
    return false;
  });
}

uint32_t TService::PremierServiceDeMetaMatiereDeLEleve(uint32_t ANumeroMetaMatiere) {
  TypeEnsembleCardinal services;
  AjouterServicesDeMetaMatiereDeLEleve(services, ANumeroMetaMatiere);
  return services.Count() != 0 ? services.Element(0) : 0;
}

uint32_t TService::PremierServiceDeDisciplineDEleve(uint32_t ANumeroMetaMatiere) {
  TBaseXiTrv* base = BaseAvecServices();
  if (base == nullptr) return 0;
  TGardeCurseur garde(base->XiRelationRessourceEleve());
  if (!VlmRelationClasseEleve::AccederDerniereRelationClasse()) return 0;
  return PremierServiceDeMetaMatiereDeLEleve(ANumeroMetaMatiere);
}

int32_t TService::CouleurMetaMatiereDuService() {
  TBaseXiTrv* base = BaseAvecServices();
  if (base == nullptr) return 0;
  const uint32_t numero = NumeroCourant(base->XiService());
  if (numero == 0) return 0;
  TypeMetaMatiere meta;
  const uint32_t numeroMeta = base->XiService()->NumeroMetaMatiereDeService(numero);
  return numeroMeta != 0 && base->XiMetaMatiere()->TryLireArticle(numeroMeta, meta) ? meta.CouleurMeta : 0;
}

// ---- Selections

bool TService::SelectionnerServiceDeClasse(TypeEnsembleCardinal& ASet, uint32_t ANumeroClasse) {
  const uint32_t numero = ServiceAutonomeEnseignePar(0);
  if (numero == 0) return false;
  const uint32_t classe = BaseXiVlm::BaseXiCourante()->XiService()->NumeroClasseDeService(numero);
  if (classe == 0 || classe == ANumeroClasse) ASet.Ajouter(numero);
  return false;
}

bool TService::SelectionnerServiceDeMetaMatiere(TypeEnsembleCardinal& ASet, uint32_t ANumeroMetaMatiere,
                                                uint32_t ANumeroProfesseur) {
  const uint32_t numero = ServiceAutonomeEnseignePar(ANumeroProfesseur);
  if (numero != 0 && BaseXiVlm::BaseXiCourante()->XiService()->NumeroMetaMatiereDeService(numero) == ANumeroMetaMatiere)
    ASet.Ajouter(numero);
  return false;
}

bool TService::SelectionnerServiceDeMetaMatiereDeLEleve(TypeEnsembleCardinal& ASet, uint32_t ANumeroMetaMatiere,
                                                        uint32_t ANumeroProfesseur) {
  const uint32_t numero = ServiceAutonomeEnseignePar(ANumeroProfesseur);
  if (numero == 0) return false;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (ServiceDeMetaMatierePourEleve(base, numero, ANumeroMetaMatiere, NumeroCourant(base->XiEleve())))
    ASet.Ajouter(numero);
  return false;
}

bool TService::SelectionnerServiceDeMetaMatieres(TypeEnsembleCardinal& ASet, const TypeEnsembleCardinal& AMetaMatieres,
                                                 uint32_t ANumeroProfesseur) {
  const uint32_t numero = ServiceAutonomeEnseignePar(ANumeroProfesseur);
  if (numero != 0 && AMetaMatieres.Contient(BaseXiVlm::BaseXiCourante()->XiService()->NumeroMetaMatiereDeService(numero)))
    ASet.Ajouter(numero);
  return false;
}

// ---- After a grade book's import

uint32_t TService::ActiverMoyenneMatiereSansSousService(uint32_t ANombre) {
  TBaseXiTrv* base = BaseAvecServices();
  if (base == nullptr || ANombre == 0) return 0;
  TXiService* services = base->XiService();
  uint32_t nombre = 0;
  ParcourirServices([&] {
    TypeService service;
    if (!EstServiceMatiereCourant(services, service) || service.AvecMoyenneMatiere ||
        services->NumerosSousServices(NumeroCourant(services)).Count() != 0)
      return false;
    service.AvecMoyenneMatiere = true;
    if (ServiceTrv_Service::ModifierServiceCourant(service)) ++nombre;
    return false;
  });
  return nombre;
}
