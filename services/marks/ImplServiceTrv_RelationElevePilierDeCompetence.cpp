#include "services/marks/ImplServiceTrv_RelationElevePilierDeCompetence.h"

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Competence.h"
#include "queries/Requetes_CompetenceEleve.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationElevePilierDeCompetence, IServiceRelationElevePilierDeCompetence,
                         DescriptionServiceRelationElevePilierDeCompetence, cMasqueClientsTrvEtVlm)

TXiRelationElevePilierDeCompetence& TServiceRelationElevePilierDeCompetence::Xi() const {
  return *BaseTrv().XiRelationElevePilierDeCompetence();
}

void TServiceRelationElevePilierDeCompetence::CreerSurModele(
    TypeRelationElevePilierDeCompetence& ARelationElevePilierDeCompetence, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationElevePilierDeCompetence);
}

void TServiceRelationElevePilierDeCompetence::Creer(uint32_t ANumeroEleve, uint32_t ANumeroPilierDeCompetence,
                                                    uint32_t ANumeroPalier, uint32_t ANumeroService,
                                                    uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
    base.XiPilierDeCompetence()->VerifierArticleExiste(ANumeroPilierDeCompetence, false);
    base.XiPalier()->VerifierArticleExiste(ANumeroPalier, false);
    base.XiService()->VerifierArticleExiste(ANumeroService, true);
    const uint32_t cree = CreationInitialisee(Xi(), [&](TypeRelationElevePilierDeCompetence& ARelation) {
      ARelation.NumeroEleve = ANumeroEleve;
      ARelation.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
      ARelation.NumeroPalier = ANumeroPalier;
      ARelation.NumeroService = ANumeroService;
    });
    ANumeroCree = cree;
    // The record points at the pupil's modern-language link of the level.
    const bool lve = base.XiPilierDeCompetence()->EstPilierLVE(ANumeroPilierDeCompetence);
    TXiInfosBrevetEleve& infos = *base.XiInfosBrevetEleve();
    const uint32_t brevet = infos.NumeroInfosBrevet(ANumeroEleve, ANumeroPalier);
    if (brevet == 0) {
      uint32_t infosCree = 0;
      Service<IServiceInfosBrevetEleve>()->Creer(ANumeroEleve, ANumeroPalier, lve ? cree : 0, infosCree);
      return;
    }
    TypeInfosBrevetEleve record{};
    if (lve && infos.TryLireArticle(brevet, record) && record.NumeroRelationElevePilier == 0)
      Service<IServiceInfosBrevetEleve>()->ModifierRelationElevePilier(brevet, cree);
  });
}

void TServiceRelationElevePilierDeCompetence::ModifierService(uint32_t ANumeroRelationElevePilierDeCompetence,
                                                              uint32_t ANumeroService) {
  BaseTrv().XiService()->VerifierArticleExiste(ANumeroService, true);
  ModificationChampSansControle(Xi(), ANumeroRelationElevePilierDeCompetence,
                                &TypeRelationElevePilierDeCompetence::NumeroService, ANumeroService);
}

void TServiceRelationElevePilierDeCompetence::ModifierNiveauDAcquisition(
    uint32_t ANumeroRelationElevePilierDeCompetence, uint32_t ANumeroNiveauDAcquisition) {
  ModificationChamp(Xi(), ANumeroRelationElevePilierDeCompetence,
                    &TypeRelationElevePilierDeCompetence::NumeroNiveauDAcquisition, ANumeroNiveauDAcquisition);
}

IPtr<IResultat> TServiceRelationElevePilierDeCompetence::ModifierNiveauDAcquisitionTableau(
    TOpenArray<uint32_t> ATableauRelations, uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { ModifierNiveauDAcquisition(ANumero, ANumeroNiveauDAcquisition); });
}

void TServiceRelationElevePilierDeCompetence::Assurer(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                                      uint32_t AService) {
  if (Xi().NumeroRelation(AEleve, APilier, APalier, AService) != 0) return;
  uint32_t cree = 0;
  Creer(AEleve, APilier, APalier, AService, cree);
}

void TServiceRelationElevePilierDeCompetence::AssurerServicesEvalues(uint32_t AEleve, uint32_t APilier,
                                                                     uint32_t APalier) {
  TypeListeCardinal services;
  BaseTrv().RequetesCompetenceEleve()->ServicesEvaluesDEleve(APilier, AEleve, services);
  for (const uint32_t service : services.VersTableau()) Assurer(AEleve, APilier, APalier, service);
}

void TServiceRelationElevePilierDeCompetence::AjouterLVE(uint32_t ANumeroEleve) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t pilier = base.XiPilierDeCompetence()->GetPilierLVE();
  if (pilier == 0) return;
  TXiService& tableServices = *base.XiService();
  TXiRelationClassePilierDeCompetence& classesPiliers = *base.XiRelationClassePilierDeCompetence();
  TypeListeCardinal services;
  base.RequetesCompetenceEleve()->ServicesEvaluesDEleve(pilier, ANumeroEleve, services);
  for (const uint32_t service : services.VersTableau()) {
    TypeService record{};
    if (!tableServices.TryLireArticle(service, record)) continue;
    TypeListeCardinal liens;
    if (record.NumeroClasse != 0)
      liens = classesPiliers.NumerosRelationsDeClasseEtPilier(record.NumeroClasse, pilier);
    else
      base.RequetesCompetence()->RelationsClassePilierDeGroupe(record.NumeroGroupe, pilier, liens);
    for (const uint32_t lien : liens.VersTableau()) {
      TypeRelationClassePilierDeCompetence classePilier{};
      if (!classesPiliers.TryLireArticle(lien, classePilier) || classePilier.NumeroPalier == 0) continue;
      Assurer(ANumeroEleve, pilier, classePilier.NumeroPalier, service);
    }
  }
}

void TServiceRelationElevePilierDeCompetence::AjouterLVESurChangementStickerLVE(uint32_t ANumeroMatiere,
                                                                                bool AAncienneValeurLVE,
                                                                                bool ANouvelleValeurLVE) {
  if (!AAncienneValeurLVE && ANouvelleValeurLVE)
    AjouterLVEDeMatiere(ANumeroMatiere);
  else if (AAncienneValeurLVE && !ANouvelleValeurLVE)
    RetirerLVEDeMatiere(ANumeroMatiere);
}

void TServiceRelationElevePilierDeCompetence::AjouterLVEDeMatiere(uint32_t AMatiere) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t pilier = base.XiPilierDeCompetence()->GetPilierLVE();
  if (pilier == 0) return;
  TXiService& tableServices = *base.XiService();
  TXiRelationClassePilierDeCompetence& classesPiliers = *base.XiRelationClassePilierDeCompetence();
  TypeListeCardinal classes;
  for (const uint32_t service : tableServices.NumerosServicesDeGenreEtMatiere(AMatiere, GS_Matiere).VersTableau()) {
    const uint32_t classe = tableServices.NumeroClasseDeService(service);
    if (classe != 0 && !classes.Contient(classe)) classes.Ajouter(classe);
  }
  for (const uint32_t classe : classes.VersTableau())
    for (const uint32_t lien : classesPiliers.NumerosRelationsDeClasseEtPilier(classe, pilier).VersTableau()) {
      TypeRelationClassePilierDeCompetence classePilier{};
      if (!classesPiliers.TryLireArticle(lien, classePilier) || classePilier.NumeroPalier == 0) continue;
      TypeEnsembleCardinal eleves;
      base.RequetesEleve()->ElevesDeClassePrincipaleSurAnnee(classe, eleves);
      for (const uint32_t eleve : eleves.VersTableau())
        AssurerServicesEvalues(eleve, pilier, classePilier.NumeroPalier);
    }
}

void TServiceRelationElevePilierDeCompetence::RetirerLVEDeMatiere(uint32_t AMatiere) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t pilier = base.XiPilierDeCompetence()->GetPilierLVE();
  TXiService& tableServices = *base.XiService();
  const TypeListeCardinal classesDuPilier = base.XiRelationClassePilierDeCompetence()->NumerosClassesDePilier(pilier);
  // The services of the subject whose links nobody uses: none evaluated,
  // none referred to by another table.
  TypeListeCardinal inutilises;
  for (const uint32_t service : tableServices.NumerosServicesDeGenreEtMatiere(AMatiere, GS_Matiere).VersTableau()) {
    if (!classesDuPilier.Contient(tableServices.NumeroClasseDeService(service))) continue;
    bool utilise = false;
    for (const uint32_t lien : Xi().NumerosRelationsDeService(service).VersTableau())
      if (Xi().EstRenseignee(lien) || Xi().EstReference(lien)) {
        utilise = true;
        break;
      }
    if (!utilise) inutilises.Ajouter(service);
  }
  // A service of a group goes only when the subject's services of that
  // group, class by class over the year, are all unused; the search stops
  // at the first class that leaves the answer negative, a class without
  // such a service included (the first class having none keeps them all).
  TypeListeCardinal liens;
  for (const uint32_t service : inutilises.VersTableau()) {
    const uint32_t groupe = tableServices.NumeroGroupeDeService(service);
    bool retenu = groupe == 0;
    if (!retenu) {
      TypeEnsembleCardinal classes;
      base.RequetesGroupe()->ClassesDesElevesDeGroupeSurAnnee(groupe, classes);
      for (const uint32_t classe : classes.VersTableau()) {
        for (const uint32_t autre : tableServices.NumerosServicesDeGroupeDeClasse(groupe, classe, true).VersTableau()) {
          TypeService record{};
          if (!tableServices.TryLireArticle(autre, record) || !TableTrv_Service::EstServiceMatiere(record) ||
              record.NumeroMatiere != AMatiere)
            continue;
          retenu = inutilises.Contient(autre);
          if (!retenu) break;
        }
        if (!retenu) break;
      }
    }
    if (!retenu) continue;
    for (const uint32_t lien : Xi().NumerosRelationsDeService(service).VersTableau())
      if (!liens.Contient(lien)) liens.Ajouter(lien);
  }
  if (liens.Count() != 0) SupprimerTableau(liens.VersTableau(), OOT_ContinuerSiErreur);
}

void TServiceRelationElevePilierDeCompetence::ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(
    uint32_t ANumeroEleve, uint32_t ANumeroNouvelleClasse, uint32_t ANumeroAncienneClasse) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationClassePilierDeCompetence& classesPiliers = *base.XiRelationClassePilierDeCompetence();
  if (ANumeroNouvelleClasse == 0) {
    // Links that cannot go are left.
    SupprimerTableau(Xi().NumerosRelationsDEleve(ANumeroEleve).VersTableau(), OOT_ContinuerSiErreur);
    return;
  }
  if (ANumeroAncienneClasse == 0) {
    for (const uint32_t lien : classesPiliers.NumerosRelationsDeClasse(ANumeroNouvelleClasse).VersTableau()) {
      TypeRelationClassePilierDeCompetence classePilier{};
      if (!classesPiliers.TryLireArticle(lien, classePilier)) continue;
      AssurerServicesEvalues(ANumeroEleve, classePilier.NumeroPilierDeCompetence, classePilier.NumeroPalier);
    }
    return;
  }
  TXiRelationPalierPilierDeCompetence& paliersPiliers = *base.XiRelationPalierPilierDeCompetence();
  TypeEnsembleCardinal anciennes;
  TypeEnsembleCardinal nouvelles;
  base.RequetesCompetence()->RelationsPalierPilierDeClasse(ANumeroAncienneClasse, anciennes);
  base.RequetesCompetence()->RelationsPalierPilierDeClasse(ANumeroNouvelleClasse, nouvelles);
  // The new class receives the former one's pillars.
  for (const uint32_t paire : anciennes.VersTableau()) {
    TypeRelationPalierPilierDeCompetence record{};
    if (nouvelles.Contient(paire) || !paliersPiliers.TryLireArticle(paire, record)) continue;
    uint32_t cree = 0;
    Service<IServiceRelationClassePilierDeCompetence>()->Creer(ANumeroNouvelleClasse, record.NumeroPilierDeCompetence,
                                                                record.NumeroPalier, cree);
  }
  TypeListeCardinal paires;
  for (const uint32_t paire : nouvelles.VersTableau())
    if (!anciennes.Contient(paire)) paires.Ajouter(paire);
  bool ancienneLVE = false;
  for (const uint32_t lien : classesPiliers.NumerosRelationsLVEDeClasse(ANumeroAncienneClasse).VersTableau()) {
    TypeRelationClassePilierDeCompetence classePilier{};
    if (!classesPiliers.TryLireArticle(lien, classePilier)) continue;
    ancienneLVE = true;
    const uint32_t paire =
        paliersPiliers.NumeroRelation(classePilier.NumeroPalier, classePilier.NumeroPilierDeCompetence);
    if (paire != 0 && !paires.Contient(paire)) paires.Ajouter(paire);
  }
  for (const uint32_t paire : paires.VersTableau()) {
    TypeRelationPalierPilierDeCompetence record{};
    if (!paliersPiliers.TryLireArticle(paire, record)) continue;
    AssurerServicesEvalues(ANumeroEleve, record.NumeroPilierDeCompetence, record.NumeroPalier);
  }
  if (!ancienneLVE) return;
  // The modern-language links of services the pupil no longer follows.
  TypeEnsembleCardinal services;
  const TParametresAnnee& annee = *base.ParametresAnnee();
  base.RequetesServiceNotation()->ServicesDEleve(ANumeroEleve, false, annee.GetPremiereDate(),
                                                 annee.GetDerniereDate(), services);
  TypeListeCardinal liens;
  for (const uint32_t lien : Xi().NumerosRelationsLVEDEleve(ANumeroEleve).VersTableau()) {
    TypeRelationElevePilierDeCompetence record{};
    if (Xi().TryLireArticle(lien, record) && record.NumeroService != 0 && !services.Contient(record.NumeroService))
      liens.Ajouter(lien);
  }
  SupprimerTableau(liens.VersTableau(), OOT_AnnulerSiErreur);
}

void TServiceRelationElevePilierDeCompetence::Supprimer(uint32_t ANumeroRelationElevePilierDeCompetence) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t lien = ANumeroRelationElevePilierDeCompetence;
  DansTransaction([&] {
    TypeRelationElevePilierDeCompetence record{};
    Xi().LireArticle(lien, record);
    // Each list is taken when its turn comes; the calls are made even empty.
    Service<IServiceRelationEleveElementPilier>()->SupprimerTableau(
        base.XiRelationEleveElementPilier()->NumerosRelationsDeRelationPilier(lien).VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceRelationEleveCompetence>()->SupprimerTableau(
        base.XiRelationEleveCompetence()->NumerosRelationsDeRelationPilier(lien).VersTableau(), OOT_AnnulerSiErreur);
    Service<IServiceRelationEleveSousItem>()->SupprimerTableau(
        base.XiRelationEleveSousItem()->NumerosRelationsDeRelationPilier(lien).VersTableau(), OOT_AnnulerSiErreur);
    TXiInfosBrevetEleve& infos = *base.XiInfosBrevetEleve();
    for (const uint32_t brevet : infos.NumerosInfosDeRelation(lien).VersTableau())
      Service<IServiceInfosBrevetEleve>()->ModifierRelationElevePilier(brevet, 0);
    if (Xi().NumerosRelationsDElevePalier(record.NumeroEleve, record.NumeroPalier).Count() == 1) {
      const uint32_t brevet = infos.NumeroInfosBrevet(record.NumeroEleve, record.NumeroPalier);
      if (brevet != 0) Service<IServiceInfosBrevetEleve>()->Supprimer(brevet);
    }
    Suppression(Xi(), lien, Controle::Existence);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence_Operations.inc"
