#include "tables/marks/TableTrv_Service.h"

#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/marks/TableTrv_SurMatiere.h"

MK_DEFINIR_CLASSE(TXiService_Base, TXiClientServeur<TypeService>, nullptr)
MK_DEFINIR_CLASSE(TXiService, TXiService_Base, nullptr)

namespace {

// The last place in the mark statement: services not yet ordered come after
// the others.
constexpr uint32_t cOrdreDansReleveParDefaut = 0xFFFFFFFF;

void AjouterListe(TypeEnsembleCardinal& AEnsemble, const TypeListeCardinal& AListe) {
  for (int32_t i = 0; i < AListe.Count(); ++i) AEnsemble.Ajouter(AListe.Element(i));
}

}  // namespace

TXiService_Base::TXiService_Base(TParametresConfiguration* AParametresConfiguration, TXiClasse* AClasses,
                                 TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs,
                                 TXiSousMatiere* ASousMatieres, TXiSurMatiere* ASurMatieres)
    : FParametresConfiguration(AParametresConfiguration),
      FClasses(AClasses),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FProfesseurs(AProfesseurs),
      FSousMatieres(ASousMatieres),
      FSurMatieres(ASurMatieres) {
  FIndexRattachement =
      DeclarerIndex(false, {u"IdentServiceRattachement", u"!GenreService", u"IdentServicePere", u"Ident"});
  FIndexCle =
      DeclarerIndex(true, {u"GenreService", u"NumeroMatiere", u"NumeroClasse", u"NumeroGroupe", u"NumeroProfesseur"});
  FIndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
  FIndexGroupeClasse = DeclarerIndex(false, {u"NumeroGroupe", u"NumeroClasse"});
  FIndexClasseGroupe = DeclarerIndex(false, {u"NumeroClasse", u"NumeroGroupe"});
  FIndexPereGenre = DeclarerIndex(false, {u"IdentServicePere", u"GenreService"});
  FIndexSurMatiere = DeclarerIndex(false, {u"NumeroSurMatiere"});
}

void TXiService_Base::DeclarerReferences() {
  TXiClientServeur<TypeService>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, true);
  DeclarerReference(u"NumeroGroupe", FGroupes, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReferenceParIdent(u"IdentServicePere", this, true);
  DeclarerReferenceParIdent(u"IdentServiceRattachement", this, true);
  DeclarerReference(u"NumeroSurMatiere", FSurMatieres, true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreService, false, false, u"GenreService", u"NumeroMatiere");
}

TXiService::TXiService(TParametresConfiguration* AParametresConfiguration, TXiClasse* AClasses, TXiGroupe* AGroupes,
                       TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSousMatiere* ASousMatieres,
                       TXiSurMatiere* ASurMatieres)
    : TXiService_Base(AParametresConfiguration, AClasses, AGroupes, AMatieres, AProfesseurs, ASousMatieres,
                      ASurMatieres) {}

void TXiService::InitialiserArticle(TypeService& AArticle) {
  TXiService_Base::InitialiserArticle(AArticle);
  AArticle.GenreService = GS_Matiere;
  AArticle.AfficherProfResponsable = true;
  AArticle.Visible = true;
  AArticle.VisibleDansReleve = true;
  AArticle.OrdreDansReleve = cOrdreDansReleveParDefaut;
  if (FParametresConfiguration == nullptr) return;
  // The options ProfResponsable, AfficherProfServiceSansSousServices and
  // AfficherProfServiceMonoEnseignant of the block govern the display, not
  // the service: they are not copied.
  const TypeParametresServiceParDefaut& defaut = FParametresConfiguration->GetParametresServiceParDefaut();
  AArticle.AfficherSousMatiere = defaut.AvecSousServices;
  AArticle.AfficherMoyenneSousMatiere = defaut.AvecMoyennesSousServices;
  AArticle.AvecMoyenneMatiere = defaut.AvecMoyenneMatiere;
  AArticle.AppreciationParSousService = defaut.AppreciationParSousService;
  AArticle.AfficherToutProfSurLigneResponsable = defaut.ToutProfSurLigneResponsable;
  AArticle.AfficherProfSousMatiere = defaut.ProfSousMatiere;
  AArticle.AfficherMatiereSousService = defaut.MatiereSousService;
  AArticle.AfficherMatiereProfSurMemeLigne = defaut.MatiereProfSurMemeLigne;
}

const TypeService* TXiService::Service(uint32_t ANumeroService) const {
  return RecordSiExiste(*this, ANumeroService);
}

// ---------------------------------------------------------------- lookups

uint32_t TXiService::NumeroService(TypeGenreService AGenre, uint32_t ANumeroMatiere, uint32_t ANumeroClasse,
                                   uint32_t ANumeroGroupe, uint32_t ANumeroProfesseur) {
  return NumeroDeCle(FIndexCle, {AGenre, ANumeroMatiere, ANumeroClasse, ANumeroGroupe, ANumeroProfesseur});
}

TypeListeCardinal TXiService::NumerosServicesDeGenreEtMatiere(uint32_t ANumeroMatiere, TypeGenreService AGenre) {
  return ListeNumerosDeCle(FIndexCle, {AGenre, ANumeroMatiere});
}

TypeListeCardinal TXiService::NumerosServicesDeMatiere(uint32_t ANumeroMatiere) {
  return NumerosServicesDeGenreEtMatiere(ANumeroMatiere, GS_Matiere);
}

TypeListeCardinal TXiService::NumerosServicesDeSousMatiere(uint32_t ANumeroSousMatiere) {
  return NumerosServicesDeGenreEtMatiere(ANumeroSousMatiere, GS_SousMatiere);
}

TypeListeCardinal TXiService::NumerosServicesDeGenre(TypeGenreService AGenre) {
  return ListeNumerosDeCle(FIndexCle, {AGenre});
}

TypeListeCardinal TXiService::NumerosServicesDeProfesseur(uint32_t ANumeroProfesseur) {
  return ListeNumerosDeCle(FIndexProfesseur, {ANumeroProfesseur});
}

TypeListeCardinal TXiService::NumerosServicesDeSurMatiere(uint32_t ANumeroSurMatiere) {
  return ListeNumerosDeCle(FIndexSurMatiere, {ANumeroSurMatiere});
}

TypeListeCardinal TXiService::NumerosServicesDeGroupe(uint32_t ANumeroGroupe, bool AAvecClasse) {
  TypeListeCardinal liste;
  if (AAvecClasse)
    AjouterNumerosDeCle(FIndexGroupeClasse, {ANumeroGroupe}, liste);
  else
    AjouterNumerosDeCle(FIndexGroupeClasse, {ANumeroGroupe, 0u}, liste);
  return liste;
}

TypeListeCardinal TXiService::NumerosServicesDeClasse(uint32_t ANumeroClasse, bool AAvecGroupes) {
  TypeListeCardinal liste;
  if (AAvecGroupes)
    AjouterNumerosDeCle(FIndexClasseGroupe, {ANumeroClasse}, liste);
  else
    AjouterNumerosDeCle(FIndexClasseGroupe, {ANumeroClasse, 0u}, liste);
  return liste;
}

TypeListeCardinal TXiService::NumerosServicesMatiereDeClasse(uint32_t ANumeroClasse, bool AAvecGroupes) {
  const TypeListeCardinal services = NumerosServicesDeClasse(ANumeroClasse, AAvecGroupes);
  TypeListeCardinal liste;
  for (int32_t i = 0; i < services.Count(); ++i)
    if (EstServiceDeMatiere(services.Element(i))) liste.Ajouter(services.Element(i));
  return liste;
}

TypeListeCardinal TXiService::NumerosServicesDeGroupeDeClasse(uint32_t ANumeroGroupe, uint32_t ANumeroClasse,
                                                              bool ATousGenres) {
  TypeListeCardinal services;
  AjouterNumerosDeCle(FIndexGroupeClasse, {ANumeroGroupe, ANumeroClasse}, services);
  if (ATousGenres) return services;
  TypeListeCardinal liste;
  for (int32_t i = 0; i < services.Count(); ++i)
    if (EstServiceDeMatiere(services.Element(i))) liste.Ajouter(services.Element(i));
  return liste;
}

TypeListeCardinal TXiService::NumerosServicesRattaches(uint32_t ANumeroService) {
  TypeListeCardinal liste;
  const TypeService* service = Service(ANumeroService);
  // Ident 0 stands for "attached to nothing".
  if (service == nullptr || service->Ident == 0) return liste;
  AjouterNumerosDeCle(FIndexRattachement, {service->Ident, GS_Matiere}, liste);
  return liste;
}

TypeListeCardinal TXiService::NumerosServicesFils(uint32_t ANumeroService) {
  TypeListeCardinal liste;
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr || service->Ident == 0) return liste;
  TypeListeCardinal fils;
  AjouterNumerosDeCle(FIndexPereGenre, {service->Ident, service->GenreService}, fils);
  for (int32_t i = 0; i < fils.Count(); ++i) {
    const TypeService* enfant = Service(fils.Element(i));
    if (enfant->IdentServicePere != enfant->Ident) liste.Ajouter(fils.Element(i));
  }
  return liste;
}

TypeEnsembleCardinal TXiService::NumerosSousServices(uint32_t ANumeroService) {
  TypeEnsembleCardinal sousServices;
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr) return sousServices;
  if (service->NumeroClasse != 0 && service->NumeroGroupe != 0) {
    // The sub-services live under the group-only service; those of this
    // class are their children in the class.
    const uint32_t classe = service->NumeroClasse;
    const TypeEnsembleCardinal sousServicesDuGroupe = NumerosSousServices(NumeroServiceDeGroupeSeul(ANumeroService));
    for (int32_t i = 0; i < sousServicesDuGroupe.Count(); ++i) {
      const TypeListeCardinal fils = NumerosServicesFils(sousServicesDuGroupe.Element(i));
      for (int32_t j = 0; j < fils.Count(); ++j)
        if (Service(fils.Element(j))->NumeroClasse == classe) sousServices.Ajouter(fils.Element(j));
    }
    return sousServices;
  }
  if (service->Ident == 0) return sousServices;
  TypeListeCardinal liste;
  AjouterNumerosDeCle(FIndexPereGenre, {service->Ident, GS_SousMatiere}, liste);
  AjouterListe(sousServices, liste);
  return sousServices;
}

TypeListeCardinal TXiService::NumerosSousServicesEtFils(uint32_t ANumeroService) {
  const TypeEnsembleCardinal sousServices = NumerosSousServices(ANumeroService);
  TypeListeCardinal liste;
  liste.AjouterTableau(sousServices.VersTableau());
  TypeEnsembleCardinal autresFils;
  const TypeListeCardinal fils = NumerosServicesFils(ANumeroService);
  for (int32_t i = 0; i < fils.Count(); ++i)
    if (!sousServices.Contient(fils.Element(i))) autresFils.Ajouter(fils.Element(i));
  liste.AjouterTableau(autresFils.VersTableau());
  return liste;
}

TypeEnsembleCardinal TXiService::NumerosSousServicesDeProfesseur(uint32_t ANumeroService,
                                                                 uint32_t ANumeroProfesseur) {
  const TypeEnsembleCardinal sousServices = NumerosSousServices(ANumeroService);
  TypeEnsembleCardinal resultat;
  for (int32_t i = 0; i < sousServices.Count(); ++i)
    if (Service(sousServices.Element(i))->NumeroProfesseur == ANumeroProfesseur)
      resultat.Ajouter(sousServices.Element(i));
  return resultat;
}

int32_t TXiService::NombreSousServices(uint32_t ANumeroService) { return NumerosSousServices(ANumeroService).Count(); }

uint32_t TXiService::NumeroServicePere(uint32_t ANumeroService) {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr ? NumeroServicePereDeRecord(*service) : 0;
}

uint32_t TXiService::NumeroServicePereDeRecord(const TypeService& AService) {
  return AService.IdentServicePere != 0 ? GetNumeroDIdent(AService.IdentServicePere) : 0;
}

uint32_t TXiService::NumeroServiceRacine(uint32_t ANumeroService) {
  const uint32_t pere = NumeroServicePere(ANumeroService);
  if (pere == 0) return 0;
  const TypeService* servicePere = Service(pere);
  if (servicePere->IdentServicePere == servicePere->Ident) return pere;
  return NumeroServicePere(pere);
}

uint32_t TXiService::NumeroServiceRattachement(uint32_t ANumeroService) {
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr || service->IdentServiceRattachement == 0) return 0;
  return GetNumeroDIdent(service->IdentServiceRattachement);
}

bool TXiService::LireServicePere(uint32_t ANumeroService, TypeService& AService) {
  return TryLireArticle(NumeroServicePere(ANumeroService), AService);
}

bool TXiService::CopierServicePere(uint32_t ANumeroService, TypeService& AService) {
  return TryLireArticle(NumeroServicePere(ANumeroService), AService);
}

uint32_t TXiService::NumeroServiceDeGroupeSeul(uint32_t ANumeroService) {
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr || service->NumeroClasse == 0 || service->NumeroGroupe == 0) return 0;
  return NumeroService(service->GenreService, service->NumeroMatiere, 0, service->NumeroGroupe,
                       service->NumeroProfesseur);
}

uint32_t TXiService::NumeroServiceDeMemeGroupePourClasse(uint32_t ANumeroService, uint32_t ANumeroClasse) {
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr) return 0;
  return NumeroService(GS_Matiere, service->NumeroMatiere, ANumeroClasse, service->NumeroGroupe,
                       service->NumeroProfesseur);
}

bool TXiService::TrouverServiceDeSousMatiere(uint32_t ANumeroSousMatiere, uint32_t ANumeroClasse,
                                             uint32_t ANumeroGroupe, uint32_t ANumeroProfesseur,
                                             uint32_t& ANumeroService) {
  ANumeroService = NumeroService(GS_SousMatiere, ANumeroSousMatiere, ANumeroClasse, ANumeroGroupe, ANumeroProfesseur);
  return ANumeroService != 0;
}

uint32_t TXiService::NumeroClasseDeService(uint32_t ANumeroService) const {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr ? service->NumeroClasse : 0;
}

uint32_t TXiService::NumeroGroupeDeService(uint32_t ANumeroService) const {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr ? service->NumeroGroupe : 0;
}

uint32_t TXiService::NumeroProfesseurDeService(uint32_t ANumeroService) const {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr ? service->NumeroProfesseur : 0;
}

uint32_t TXiService::NumeroMatiereOuSousMatiere(uint32_t ANumeroService) const {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr ? service->NumeroMatiere : 0;
}

uint32_t TXiService::NumeroMatiereDeService(uint32_t ANumeroService) const {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr ? NumeroMatiereDeRecord(*service) : 0;
}

uint32_t TXiService::NumeroMatiereDeRecord(const TypeService& AService) const {
  if (AService.GenreService == GS_Matiere) return AService.NumeroMatiere;
  if (FSousMatieres == nullptr || !FSousMatieres->ArticleExiste(AService.NumeroMatiere)) return 0;
  return static_cast<const TypeSousMatiere*>(FSousMatieres->RecordDeNumero(AService.NumeroMatiere))->NumeroMatiereMere;
}

uint32_t TXiService::NumeroMetaMatiereDeService(uint32_t ANumeroService) const {
  return FMatieres != nullptr ? FMatieres->GetNumeroMetaMatiere(NumeroMatiereDeService(ANumeroService)) : 0;
}

TypeEnsembleCardinal TXiService::NumerosMatieresDeProfesseur(uint32_t ANumeroProfesseur) {
  const TypeListeCardinal services = NumerosServicesDeProfesseur(ANumeroProfesseur);
  TypeEnsembleCardinal matieres;
  for (int32_t i = 0; i < services.Count(); ++i) {
    const TypeService* service = Service(services.Element(i));
    if (service->GenreService == GS_Matiere) matieres.Ajouter(service->NumeroMatiere);
  }
  return matieres;
}

uint32_t TXiService::VolumeHoraireDeService(uint32_t ANumeroService) {
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr) return 0;
  if (service->NumeroClasse == 0 || service->NumeroGroupe == 0) return service->VolumeHoraire;
  const TypeService* pere = Service(NumeroServicePere(ANumeroService));
  return pere != nullptr ? pere->VolumeHoraire : 0;
}

// ------------------------------------------------------------------ tests

bool TXiService::EstServiceDeMatiere(uint32_t ANumeroService) const {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr && service->GenreService == GS_Matiere;
}

bool TXiService::EstEnCoEnseignement(uint32_t ANumeroService) {
  // A sub-subject service answers for the subject service above it; the
  // climb is bounded so that a loop of parents in bad data ends.
  uint32_t numero = ANumeroService;
  for (uint32_t etape = 0; etape <= NbArticles(); ++etape) {
    const TypeService* service = Service(numero);
    if (service == nullptr) return false;
    if (service->GenreService == GS_Matiere) return service->EstEnCoEnseignement;
    const uint32_t pere = NumeroServicePereDeRecord(*service);
    if (pere == numero) return false;
    numero = pere;
  }
  return false;
}

bool TXiService::EstServiceDeGroupeDeClasse(uint32_t ANumeroService) const {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr && service->NumeroClasse != 0 && service->NumeroGroupe != 0;
}

bool TXiService::EstServiceSansClasse(uint32_t ANumeroService) const {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr && service->NumeroClasse == 0;
}

bool TXiService::EstServiceSansGroupe(uint32_t ANumeroService) const {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr && service->NumeroGroupe == 0;
}

bool TXiService::EstServiceDeLVE(uint32_t ANumeroService) const {
  return FMatieres != nullptr && ArticleExiste(ANumeroService) &&
         FMatieres->EstMatiereLVE(NumeroMatiereDeService(ANumeroService));
}

bool TXiService::NEstPasSonProprePere(uint32_t ANumeroService) {
  return ArticleExiste(ANumeroService) && NumeroServicePere(ANumeroService) != ANumeroService;
}

bool TXiService::EstAppreciationParSousService(uint32_t ANumeroService) const {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr && service->AppreciationParSousService;
}

bool TXiService::EstProfesseurDeServiceEnCoEnseignement(uint32_t ANumeroService, uint32_t ANumeroProfesseur) {
  const TypeService* service = Service(ANumeroService);
  return service != nullptr && service->NumeroProfesseur == ANumeroProfesseur && EstEnCoEnseignement(ANumeroService);
}

bool TXiService::EstProfesseurDuService(uint32_t ANumeroService, uint32_t ANumeroProfesseur) {
  return NumerosProfesseursCoEnseignement(ANumeroService, true).Contient(ANumeroProfesseur);
}

// ------------------------------------------------- teachers and co-teaching

TypeEnsembleCardinal TXiService::NumerosProfesseursDeService(uint32_t ANumeroService) {
  TypeEnsembleCardinal professeurs;
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr) return professeurs;
  professeurs.Ajouter(service->NumeroProfesseur);
  if (service->GenreService == GS_Matiere) {
    if (service->EstEnCoEnseignement) professeurs.Union(NumerosProfesseursCoEnseignement(ANumeroService, true));
    return professeurs;
  }
  const uint32_t racine = NumeroServiceRacine(ANumeroService);
  const TypeService* serviceRacine = Service(racine);
  if (serviceRacine == nullptr) return professeurs;
  professeurs.Ajouter(serviceRacine->NumeroProfesseur);
  if (EstEnCoEnseignement(racine)) professeurs.Union(NumerosProfesseursCoEnseignement(racine, true));
  return professeurs;
}

TypeEnsembleCardinal TXiService::NumerosProfesseursCoEnseignement(uint32_t ANumeroService,
                                                                  bool AAvecProfesseurDuService) {
  TypeEnsembleCardinal professeurs;
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr) return professeurs;
  if (service->GenreService == GS_SousMatiere) {
    professeurs.Ajouter(service->NumeroProfesseur);
    return professeurs;
  }
  const uint32_t professeur = service->NumeroProfesseur;
  if (AAvecProfesseurDuService) professeurs.Ajouter(professeur);
  if (!service->EstEnCoEnseignement) return professeurs;
  const TypeEnsembleCardinal sousServices = NumerosSousServices(ANumeroService);
  for (int32_t i = 0; i < sousServices.Count(); ++i) {
    const uint32_t professeurSousService = Service(sousServices.Element(i))->NumeroProfesseur;
    if (AAvecProfesseurDuService || professeurSousService != professeur) professeurs.Ajouter(professeurSousService);
  }
  return professeurs;
}

TypeEnsembleCardinal TXiService::NumerosServicesDuProfesseurAvecCoEnseignement(uint32_t ANumeroProfesseur) {
  TypeEnsembleCardinal resultat;
  const TypeListeCardinal services = NumerosServicesDeProfesseur(ANumeroProfesseur);
  for (int32_t i = 0; i < services.Count(); ++i) {
    const uint32_t numero = services.Element(i);
    const TypeService* service = Service(numero);
    if (service == nullptr) continue;
    resultat.Ajouter(numero);
    // The subject service that the teacher's service depends on.
    uint32_t serviceMatiere = 0;
    if (service->GenreService == GS_Matiere)
      serviceMatiere = numero;
    else if (service->NumeroClasse != 0 && service->NumeroGroupe != 0)
      serviceMatiere = NumeroServiceDeMemeGroupePourClasse(NumeroServiceRacine(numero), service->NumeroClasse);
    else
      serviceMatiere = NumeroServicePere(numero);
    const TypeService* dependance = Service(serviceMatiere);
    if (dependance == nullptr || !dependance->EstEnCoEnseignement) continue;
    resultat.Ajouter(serviceMatiere);
    AjouterListe(resultat, NumerosServicesFils(serviceMatiere));
    resultat.Union(NumerosSousServices(serviceMatiere));
  }
  return resultat;
}

TypeEnsembleCardinal TXiService::NumerosServicesDuProfesseurDansClasse(uint32_t ANumeroProfesseur,
                                                                       uint32_t ANumeroClasse) {
  const TypeEnsembleCardinal services = NumerosServicesDuProfesseurAvecCoEnseignement(ANumeroProfesseur);
  TypeEnsembleCardinal resultat;
  for (int32_t i = 0; i < services.Count(); ++i)
    if (Service(services.Element(i))->NumeroClasse == ANumeroClasse) resultat.Ajouter(services.Element(i));
  return resultat;
}

bool TXiService::GetRegroupementDeService(uint32_t ANumeroService, uint32_t& AOrdreRegroupement,
                                          uint32_t& AOrdreDansRegroupement, uint32_t& ANumeroSurMatiere) {
  AOrdreRegroupement = 0;
  AOrdreDansRegroupement = 0;
  ANumeroSurMatiere = 0;
  const TypeService* service = Service(ANumeroService);
  if (service == nullptr || service->NumeroClasse == 0) return false;
  const TypeService* source = nullptr;
  if (service->GenreService == GS_Matiere) {
    source = service;
  } else {
    const TypeService* pere = Service(NumeroServicePere(ANumeroService));
    if (pere == nullptr) return true;
    if (pere->NumeroClasse != 0 && pere->GenreService == GS_Matiere)
      source = pere;
    else
      source = Service(NumeroServiceDeMemeGroupePourClasse(NumeroServiceRacine(ANumeroService), service->NumeroClasse));
  }
  if (source != nullptr) {
    AOrdreRegroupement = source->OrdreRegroupement;
    AOrdreDansRegroupement = source->OrdreDansRegroupement;
    ANumeroSurMatiere = source->NumeroSurMatiere;
  }
  return true;
}
