#include "verification/VerificationsTrv_Services.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Erreur.h"
#include "platform/Format.h"
#include "queries/RequetesVisu_Service.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerificationsMetier.h"

MK_DEFINIR_CLASSE(TVerificateurServicePereDeService, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurExistenceRelationNiveauMetaMatiereDeService, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoEnseignementDeService, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurProfesseurServicesPartiesDeServiceEnGroupe, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurMatiereMereDeSousService, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPeriodeNotationDeSousService, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurServiceDeRattachement, TVerificationArticleTrvCorrectionModification, nullptr)

// Helpers of this unit, named apart from those of the other units that may
// share its translation unit.
namespace ServicesTrv {

bool EstSousService(const TypeService& AService) { return AService.GenreService == GS_SousMatiere; }
bool EstServicePartie(const TypeService& AService) { return AService.NumeroClasse != 0 && AService.NumeroGroupe != 0; }
bool EstServiceDeGroupe(const TypeService& AService) {
  return AService.NumeroGroupe != 0 && AService.NumeroClasse == 0;
}

Chaine Libelle(TBaseXiTrv* ABase, uint32_t AService) {
  return ABase->RequetesVisuService()->LibelleCompletService(AService);
}

// The services of the verified base's list; a missing one raises.
IPtr<IServiceService> Services(TBaseXi* ABase) {
  IPtr<IServiceService> service;
  ServiceTrv_Service::ServiceService(ABase->Services(), service);
  return service;
}

IPtr<IServiceSousMatiere> SousMatieres(TBaseXi* ABase) {
  IPtr<IServiceSousMatiere> service;
  ServiceTrv_SousMatiere::ServiceSousMatiere(ABase->Services(), service);
  return service;
}

// The parent of a sub-subject service that the grading periods compare
// with: the group service for a parent that is a class part; 0 for none.
uint32_t PereDesPeriodes(TBaseXiTrv* ABase, uint32_t AService) {
  TXiService* services = ABase->XiService();
  uint32_t pere = services->NumeroServicePere(AService);
  TypeService lu;
  if (pere != 0 && services->TryLireArticle(pere, lu) && EstServicePartie(lu)) pere = services->NumeroServicePere(pere);
  return pere;
}

// The same period's link of the parent, 0 when it has none.
uint32_t LienDuPere(TBaseXiTrv* ABase, uint32_t APere, const TypeRelationPeriodeNotationService& ALien) {
  return ABase->XiRelationPeriodeNotationService()->NumeroRelation(ALien.NumeroPeriodeNotation, APere);
}

}  // namespace ServicesTrv

void TVerificateurServicePereDeService::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiService* services = base->XiService();
  TypeService service;
  if (!services->TryLireArticle(ANumeroArticle, service)) return;
  if (!ServicesTrv::EstSousService(service) && !ServicesTrv::EstServicePartie(service)) {
    if (services->GetIdentDeNumero(ANumeroArticle) != service.IdentServicePere)
      AErreur = ErreurVerification(LoadResString(rsVerifAutoreferencementServicePere) +
                                   ServicesTrv::Libelle(base, ANumeroArticle));
    return;
  }
  // A parent that is not there is the reference correctors' business.
  TypeService pere;
  const uint32_t numeroPere = services->NumeroServicePere(ANumeroArticle);
  if (numeroPere == 0 || !services->TryLireArticle(numeroPere, pere)) return;
  if (!ServicesTrv::EstSousService(service)) {
    if (ServicesTrv::EstSousService(pere) || pere.NumeroGroupe != service.NumeroGroupe ||
        pere.NumeroProfesseur != service.NumeroProfesseur || pere.NumeroClasse != 0)
      AErreur =
          ErreurVerification(LoadResString(rsVerifServicePereDePartie) + ServicesTrv::Libelle(base, ANumeroArticle));
    return;
  }
  const bool valide = !ServicesTrv::EstServicePartie(service)
                          ? !ServicesTrv::EstSousService(pere) && pere.NumeroClasse == service.NumeroClasse &&
                                pere.NumeroGroupe == service.NumeroGroupe
                          : ServicesTrv::EstSousService(pere) && pere.NumeroGroupe == service.NumeroGroupe &&
                                pere.NumeroProfesseur == service.NumeroProfesseur && pere.NumeroClasse == 0;
  if (!valide)
    AErreur =
        ErreurVerification(LoadResString(rsVerifServicePereDeSousService) + ServicesTrv::Libelle(base, ANumeroArticle));
}

void TVerificateurServicePereDeService::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  AOptions->SetArret(true);
  TBaseXiTrv* base = GetBaseXiTrv();
  // A refusal leaves the service as it was; the next verification finds it.
  AppelReussi([&] {
    TXiRelationDevoirService* liens = base->XiRelationDevoirService();
    const TypeListeCardinal liensDuService = liens->NumerosRelationsDeService(ANumeroArticle);
    for (int32_t i = 0; i < liensDuService.Count(); ++i) {
      TypeRelationDevoirService lien;
      liens->LireArticle(liensDuService.Element(i), lien);
      // An assessment shared with other services stays theirs.
      if (liens->NumerosRelationsDeDevoir(lien.NumeroDevoir).Count() > 1) {
        IPtr<IServiceRelationDevoirService> service;
        ServiceTrv_RelationDevoirService::ServiceRelationDevoirService(FBaseXi->Services(), service);
        service->Detruire(liensDuService.Element(i));
      }
    }
    ServicesTrv::Services(FBaseXi)->Supprimer(ANumeroArticle);
  });
}

void TVerificateurExistenceRelationNiveauMetaMatiereDeService::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                      IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeService service;
  if (!base->XiService()->TryLireArticle(ANumeroArticle, service)) return;
  if (ServicesTrv::EstSousService(service) || service.NumeroClasse == 0) return;
  TypeMatiere matiere;
  TypeClasse classe;
  if (!base->XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere) ||
      !base->XiClasse()->TryLireArticle(service.NumeroClasse, classe))
    return;
  // A subject outside every subject group, or a class without level, needs
  // no link.
  if (matiere.NumeroMetaMatiere == 0 || classe.NumeroNiveau == 0) return;
  if (base->XiRelationNiveauMetaMatiere()->NumeroRelation(matiere.NumeroMetaMatiere, classe.NumeroNiveau) == 0)
    GenerationErreurStandard(LoadResString(rsVerifRelationNiveauMetaMatiereManquante), ANumeroArticle, AErreur);
}

void TVerificateurExistenceRelationNiveauMetaMatiereDeService::Corriger(uint32_t ANumeroArticle,
                                                                        IOptionsVerification* AOptions,
                                                                        IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeService service;
  base->XiService()->LireArticle(ANumeroArticle, service);
  TypeMatiere matiere;
  base->XiMatiere()->LireArticle(service.NumeroMatiere, matiere);
  TypeClasse classe;
  base->XiClasse()->LireArticle(service.NumeroClasse, classe);
  IPtr<IServiceRelationNiveauMetaMatiere> liens;
  ServiceTrv_RelationNiveauMetaMatiere::ServiceRelationNiveauMetaMatiere(FBaseXi->Services(), liens);
  uint32_t cree = 0;
  liens->AffecterNiveauALaMetaMatiere(classe.NumeroNiveau, matiere.NumeroMetaMatiere, cree);
  // Tested again: it passes now.
  AOptions->SetArret(false);
}

void TVerificateurCoEnseignementDeService::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FListeProfesseurs.Vider();
  FDisparitionProfesseurDuServicePere = false;
  FLeServiceResteEnCoEnseignement = true;
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiService* services = base->XiService();
  TypeService service;
  if (!services->TryLireArticle(ANumeroArticle, service)) return;
  if (ServicesTrv::EstSousService(service) || !service.EstEnCoEnseignement) return;
  const TypeEnsembleCardinal sousServices = services->NumerosSousServices(ANumeroArticle);
  for (int32_t i = 0; i < sousServices.Count(); ++i) {
    TypeService sousService;
    if (services->TryLireArticle(sousServices.Element(i), sousService))
      FListeProfesseurs.Ajouter(sousService.NumeroProfesseur);
  }
  FLeServiceResteEnCoEnseignement = FListeProfesseurs.Count() > 1;
  FDisparitionProfesseurDuServicePere =
      FListeProfesseurs.Count() > 0 && !FListeProfesseurs.Contient(service.NumeroProfesseur);
  const Chaine debut = LoadResString(rsVerifCoEnseignementIncoherent) + ServicesTrv::Libelle(base, ANumeroArticle);
  // With both faults, the one-teacher text is the one said.
  if (!FLeServiceResteEnCoEnseignement) {
    AErreur = ErreurVerification(debut + LoadResString(rsVerifServiceMonoEnseignant));
  } else if (FDisparitionProfesseurDuServicePere) {
    TypeProfesseur professeur;
    Chaine nom;
    if (base->XiProfesseur()->TryLireArticle(FListeProfesseurs.Element(0), professeur)) nom = professeur.Nom;
    AErreur = ErreurVerification(debut + LoadResString(rsVerifSousServiceManquant) + nom);
  }
}

void TVerificateurCoEnseignementDeService::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  AOptions->SetArret(true);
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeService service;
  base->XiService()->LireArticle(ANumeroArticle, service);
  const IPtr<IServiceService> services = ServicesTrv::Services(FBaseXi);
  if (FDisparitionProfesseurDuServicePere) {
    uint32_t sousMatiere = 0;
    ServicesTrv::SousMatieres(FBaseXi)->CreerDeMatiere(service.NumeroMatiere, sousMatiere);
    uint32_t cree = 0;
    // 256 is the mark format's 1.00.
    services->CreerSousService(ANumeroArticle, sousMatiere, 256, false, false, service.NumeroProfesseur, cree);
  }
  if (!FLeServiceResteEnCoEnseignement) {
    const uint32_t responsable =
        FDisparitionProfesseurDuServicePere ? FListeProfesseurs.Element(0) : service.NumeroProfesseur;
    services->ModifierProfesseurResponsable(ANumeroArticle, responsable);
    services->ModifierStatutCoEnseignement(ANumeroArticle, false);
  }
  AErreur =
      ErreurVerification(LoadResString(rsVerifCorrectionCoEnseignement) + ServicesTrv::Libelle(base, ANumeroArticle));
}

void TVerificateurProfesseurServicesPartiesDeServiceEnGroupe::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiService* services = base->XiService();
  TypeService service;
  if (!services->TryLireArticle(ANumeroArticle, service)) return;
  const TypeListeCardinal fils = services->NumerosServicesFils(ANumeroArticle);
  for (int32_t i = 0; i < fils.Count(); ++i) {
    TypeService partie;
    if (services->TryLireArticle(fils.Element(i), partie) && partie.NumeroProfesseur != service.NumeroProfesseur) {
      AErreur = ErreurVerification(LoadResString(rsVerifProfesseurServicePartie) +
                                   ServicesTrv::Libelle(base, ANumeroArticle));
      return;
    }
  }
}

void TVerificateurProfesseurServicesPartiesDeServiceEnGroupe::Corriger(uint32_t ANumeroArticle,
                                                                       IOptionsVerification* AOptions,
                                                                       IPtr<IErreur>& AErreur) {
  AErreur.reset();
  AOptions->SetArret(true);
  TXiService* services = GetBaseXiTrv()->XiService();
  TypeService service;
  if (!services->TryLireArticle(ANumeroArticle, service) || !ServicesTrv::EstServiceDeGroupe(service)) return;
  const TypeListeCardinal fils = services->NumerosServicesFils(ANumeroArticle);
  for (int32_t i = 0; i < fils.Count(); ++i) {
    const uint32_t numero = fils.Element(i);
    TypeService partie;
    if (!services->TryLireArticle(numero, partie) || partie.NumeroProfesseur == service.NumeroProfesseur) continue;
    partie.NumeroProfesseur = service.NumeroProfesseur;
    // A refused part keeps its teacher; the other parts go on.
    AppelReussi([&] { ServicesTrv::Services(FBaseXi)->Modifier(numero, partie); });
  }
}

void TVerificateurMatiereMereDeSousService::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                   IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiService* services = base->XiService();
  TypeService service;
  if (!services->TryLireArticle(ANumeroArticle, service) || !ServicesTrv::EstSousService(service)) return;
  const uint32_t pere = services->NumeroServicePere(ANumeroArticle);
  if (pere == 0 || !services->ArticleExiste(pere)) return;
  if (services->NumeroMatiereDeService(ANumeroArticle) != services->NumeroMatiereDeService(pere))
    AErreur =
        ErreurVerification(LoadResString(rsVerifSousMatiereHorsMatiere) + ServicesTrv::Libelle(base, ANumeroArticle));
}

void TVerificateurMatiereMereDeSousService::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  AOptions->SetArret(true);
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiService* services = base->XiService();
  TypeService service;
  TypeSousMatiere sousMatiere;
  if (!services->TryLireArticle(ANumeroArticle, service) ||
      !base->XiSousMatiere()->TryLireArticle(service.NumeroMatiere, sousMatiere))
    return;
  const uint32_t matiere = services->NumeroMatiereDeService(services->NumeroServicePere(ANumeroArticle));
  // A refusal shows at the next verification.
  AppelReussi([&] {
    uint32_t cible = base->XiSousMatiere()->NumeroSousMatiere(matiere, sousMatiere.Libelle, false);
    if (cible == 0) ServicesTrv::SousMatieres(FBaseXi)->Creer(matiere, sousMatiere.Libelle, cible);
    ServicesTrv::Services(FBaseXi)->ModifierMatiere(ANumeroArticle, 0, cible);
  });
}

void TVerificateurPeriodeNotationDeSousService::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                       IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeService service;
  if (!base->XiService()->TryLireArticle(ANumeroArticle, service) || !ServicesTrv::EstSousService(service)) return;
  const uint32_t pere = ServicesTrv::PereDesPeriodes(base, ANumeroArticle);
  if (pere == 0) return;
  TXiRelationPeriodeNotationService* liens = base->XiRelationPeriodeNotationService();
  const TypeListeCardinal liensDuService = liens->NumerosRelationsDeService(ANumeroArticle);
  // Several faults: the last one is said.
  const TResourceString* faute = nullptr;
  for (int32_t i = 0; i < liensDuService.Count(); ++i) {
    TypeRelationPeriodeNotationService lien;
    if (!liens->TryLireArticle(liensDuService.Element(i), lien)) continue;
    const uint32_t numeroLienPere = ServicesTrv::LienDuPere(base, pere, lien);
    TypeRelationPeriodeNotationService lienPere;
    if (numeroLienPere == 0)
      faute = &MessageErreurePeriodeSousService;
    else if (liens->TryLireArticle(numeroLienPere, lienPere) && !lienPere.PeriodeActive && lien.PeriodeActive)
      faute = &MessageErreurePeriodeActive;
  }
  if (faute != nullptr) GenerationErreurStandard(LoadResString(*faute), ANumeroArticle, AErreur);
}

void TVerificateurPeriodeNotationDeSousService::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                         IPtr<IErreur>& AErreur) {
  AErreur.reset();
  // The repair is made once: a fault still there afterwards has been said
  // again by the re-test, and repeating the same calls would change nothing.
  if (CorrectionRepetee(AOptions)) {
    TerminerArticle(AOptions);
    return;
  }
  TBaseXiTrv* base = GetBaseXiTrv();
  const uint32_t pere = ServicesTrv::PereDesPeriodes(base, ANumeroArticle);
  if (pere == 0) return;
  TXiRelationPeriodeNotationService* liens = base->XiRelationPeriodeNotationService();
  IPtr<IServiceRelationPeriodeNotationService> service;
  ServiceTrv_RelationPeriodeNotationService::ServiceRelationPeriodeNotationService(FBaseXi->Services(), service);
  const TypeListeCardinal liensDuService = liens->NumerosRelationsDeService(ANumeroArticle);
  for (int32_t i = 0; i < liensDuService.Count(); ++i) {
    TypeRelationPeriodeNotationService lien;
    if (!liens->TryLireArticle(liensDuService.Element(i), lien)) continue;
    const uint32_t numeroLienPere = ServicesTrv::LienDuPere(base, pere, lien);
    TypeRelationPeriodeNotationService lienPere;
    if (numeroLienPere == 0) {
      TypeRelationPeriodeNotationService copie = lien;
      copie.NumeroService = pere;
      uint32_t cree = 0;
      service->CreerSurModele(copie, cree);
    } else if (liens->TryLireArticle(numeroLienPere, lienPere) && !lienPere.PeriodeActive && lien.PeriodeActive) {
      service->ModifierPeriodeActive(numeroLienPere, true);
    }
  }
}

void TVerificateurServiceDeRattachement::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TXiService* services = GetBaseXiTrv()->XiService();
  TypeService service;
  if (!services->TryLireArticle(ANumeroArticle, service) || service.IdentServiceRattachement == 0) return;
  const TResourceString* faute = nullptr;
  if (ServicesTrv::EstSousService(service)) {
    faute = &MessageErreurSousServiceBase;
  } else if (!ServicesTrv::EstServicePartie(service)) {
    faute = &MessageErreurServiceNonPartieBase;
  } else {
    // An attachment that names no service raises.
    TypeService rattache;
    services->LireArticle(services->GetNumeroDIdentAvecException(service.IdentServiceRattachement), rattache);
    if (rattache.NumeroGroupe != 0)
      faute = &MessageErreurServiceRattacheNonClasse;
    else if (ServicesTrv::EstSousService(rattache))
      faute = &MessageErreurSousServiceRattache;
  }
  if (faute != nullptr) GenerationErreurStandard(LoadResString(*faute), ANumeroArticle, AErreur);
}

void TVerificateurServiceDeRattachement::CorrigerArticle(void* ARecord) {
  static_cast<TypeService*>(ARecord)->IdentServiceRattachement = 0;
}

void EnregistrerVerificationsServices() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurServicePereDeService>(
      u"TVerificateurServicePereDeService");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurExistenceRelationNiveauMetaMatiereDeService>(
      u"TVerificateurExistenceRelationNiveauMetaMatiereDeService");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoEnseignementDeService>(
      u"TVerificateurCoEnseignementDeService");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurProfesseurServicesPartiesDeServiceEnGroupe>(
      u"TVerificateurProfesseurServicesPartiesDeServiceEnGroupe");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurMatiereMereDeSousService>(
      u"TVerificateurMatiereMereDeSousService");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPeriodeNotationDeSousService>(
      u"TVerificateurPeriodeNotationDeSousService");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurServiceDeRattachement>(
      u"TVerificateurServiceDeRattachement");
}
