#include "services/marks/ImplServiceTrv_Service.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "link/ResultatBaseTrv.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Devoir.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "services/marks/UtilitaireTrv_LiaisonPeriodeNotation.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

MK_DEFINIR_CADRE_SERVICE(TServiceService, IServiceService, DescriptionServiceService, cMasqueClientsTrvEtVlm)

namespace {

std::vector<uint32_t> VecteurServices(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AListe.Count(); ++i) v.push_back(AListe.Element(i));
  return v;
}

std::vector<uint32_t> VecteurServices(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) v.push_back(AEnsemble.Element(i));
  return v;
}

bool ContientService(const std::vector<uint32_t>& ANumeros, uint32_t ANumero) {
  return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

// The numbers of A that B does not hold, in A's order, each once.
std::vector<uint32_t> SansLesNumeros(const std::vector<uint32_t>& A, const std::vector<uint32_t>& B) {
  std::vector<uint32_t> resultat;
  for (const uint32_t n : A)
    if (!ContientService(B, n) && !ContientService(resultat, n)) resultat.push_back(n);
  return resultat;
}

// A subject service with both a class and a group: one class of its
// group-only service.
bool EstPartieDeGroupe(const TypeService& AService) { return AService.NumeroClasse != 0 && AService.NumeroGroupe != 0; }

}  // namespace

TXiService& TServiceService::Xi() const { return *BaseTrv().XiService(); }

TypeService TServiceService::Lire(uint32_t ANumero) const {
  TypeService service;
  Xi().LireArticle(ANumero, service);
  return service;
}

void TServiceService::Ecrire(uint32_t ANumero, TypeService& AService) { Ecriture(Xi(), ANumero, AService); }

std::vector<uint32_t> TServiceService::PartiesDeClasse(uint32_t ANumeroService) const {
  TypeService record;
  if (!Xi().TryLireArticle(ANumeroService, record) || record.NumeroClasse != 0) return {};
  return VecteurServices(Xi().NumerosServicesFils(ANumeroService));
}

std::vector<uint32_t> TServiceService::NiveauxDuService(const TypeService& AService) const {
  TXiClasse& classes = *BaseTrv().XiClasse();
  std::vector<uint32_t> niveaux;
  auto ajouter = [&](uint32_t AClasse) {
    const uint32_t niveau = classes.GetNumeroNiveau(AClasse);
    if (niveau != 0 && !ContientService(niveaux, niveau)) niveaux.push_back(niveau);
  };
  if (AService.NumeroClasse != 0) {
    ajouter(AService.NumeroClasse);
  } else if (AService.NumeroGroupe != 0) {
    TypeEnsembleCardinal classesDuGroupe;
    BaseTrv().RequetesGroupe()->ClassesDesElevesDeGroupeSurAnnee(AService.NumeroGroupe, classesDuGroupe);
    for (const uint32_t classe : VecteurServices(classesDuGroupe)) ajouter(classe);
  }
  return niveaux;
}

std::vector<uint32_t> TServiceService::DevoirsOuverts(uint32_t ANumeroService) const {
  TypeEnsembleCardinal devoirs;
  BaseTrv().RequetesDevoir()->DevoirsDeService(ANumeroService, cDevoirsAvecSousServices | cDevoirsSansPeriodesCloturees,
                                               TypeEnsembleCardinal(), devoirs);
  return VecteurServices(devoirs);
}

uint32_t TServiceService::SousMatiereDeLibelle(uint32_t ANumeroMatiere, const Chaine& ALibelle) {
  const uint32_t existante = BaseTrv().XiSousMatiere()->NumeroSousMatiere(ANumeroMatiere, ALibelle, false);
  if (existante != 0) return existante;
  uint32_t creee = 0;
  Service<IServiceSousMatiere>()->Creer(ANumeroMatiere, ALibelle, creee);
  return creee;
}

// ---- Creation

void TServiceService::Creer(TypeService& AService, TOpenArray<uint32_t> ATabNoCoEnseignant, uint32_t& ANumeroCree) {
  // The new row and every follow-up row stand or fall together.
  uint32_t cree = 0;
  DansTransaction([&] {
    cree = Creation(Xi(), AService);
    CompleterService(cree, ATabNoCoEnseignant);
    CreerLiensCompetencesLangue(cree);
    if (TableTrv_Service::EstServiceMatiere(AService)) {
      uint32_t progression = 0;
      Service<IServiceProgression>()->CreerParDefautDeService(cree, progression);
    }
  });
  ANumeroCree = cree;
}

void TServiceService::CompleterService(uint32_t ANumeroService, TOpenArray<uint32_t> ACoEnseignants) {
  TypeService service;
  if (!Xi().TryLireArticle(ANumeroService, service)) return;
  const bool matiere = TableTrv_Service::EstServiceMatiere(service);
  if (!matiere) {
    ModifierVolumeHoraire(ANumeroService, 0);
  } else if (!EstPartieDeGroupe(service)) {
    service = Lire(ANumeroService);
    service.IdentServicePere = service.Ident;
    Modifier(ANumeroService, service);
  }
  service = Lire(ANumeroService);

  if (service.NumeroClasse == 0) {
    if (matiere && service.NumeroGroupe != 0) {
      TypeEnsembleCardinal classes;
      BaseTrv().RequetesGroupe()->ClassesDesElevesDeGroupeSurAnnee(service.NumeroGroupe, classes);
      for (const uint32_t classe : VecteurServices(classes)) {
        TypeService partie = service;
        partie.IdentServicePere = service.Ident;
        partie.NumeroClasse = classe;
        uint32_t creee = 0;
        Creer(partie, TOpenArray<uint32_t>(), creee);
      }
    } else if (!matiere) {
      // A sub-subject service of a group service: one copy in each class
      // part of its parent.
      const uint32_t pere = Xi().NumeroServicePere(ANumeroService);
      TypeService servicePere;
      if (pere != 0 && Xi().TryLireArticle(pere, servicePere) && servicePere.NumeroClasse == 0) {
        for (const uint32_t partie : VecteurServices(Xi().NumerosServicesFils(pere))) {
          TypeService copie = service;
          copie.NumeroClasse = Xi().NumeroClasseDeService(partie);
          if (Xi().NumeroService(copie.GenreService, copie.NumeroMatiere, copie.NumeroClasse, copie.NumeroGroupe,
                                 copie.NumeroProfesseur) != 0)
            continue;
          uint32_t creee = 0;
          Creer(copie, TOpenArray<uint32_t>(), creee);
        }
      }
    }
  }

  if (matiere && service.EstEnCoEnseignement) {
    service = Lire(ANumeroService);
    service.AfficherSousMatiere = true;
    service.AfficherProfSousMatiere = true;
    service.AfficherMoyenneSousMatiere = false;
    service.AfficherProfResponsable = false;
    service.AfficherMatiereSousService = false;
    service.AfficherMatiereProfSurMemeLigne = false;
    Modifier(ANumeroService, service);
    CreerSousServicesCoEnseignants(ANumeroService, service.NumeroProfesseur,
                                   std::vector<uint32_t>(ACoEnseignants.begin(), ACoEnseignants.end()));
  }

  const uint32_t metaMatiere = Xi().NumeroMetaMatiereDeService(ANumeroService);
  if (service.NumeroProfesseur != 0 && metaMatiere != 0) {
    TXiRelationProfMetaMatiere& liensProf = *BaseTrv().XiRelationProfMetaMatiere();
    for (const uint32_t niveau : NiveauxDuService(service)) {
      if (liensProf.NumeroRelation(metaMatiere, niveau, service.NumeroProfesseur) != 0) continue;
      uint32_t lien = 0;
      Service<IServiceRelationProfMetaMatiere>()->Creer(service.NumeroProfesseur, metaMatiere, niveau, lien);
    }
  }
  if (service.NumeroClasse != 0 && metaMatiere != 0) {
    const uint32_t niveau = BaseTrv().XiClasse()->GetNumeroNiveau(service.NumeroClasse);
    if (niveau != 0 && BaseTrv().XiRelationNiveauMetaMatiere()->NumeroRelation(metaMatiere, niveau) == 0) {
      uint32_t lien = 0;
      Service<IServiceRelationNiveauMetaMatiere>()->AffecterNiveauALaMetaMatiere(niveau, metaMatiere, lien);
    }
  }

  AssurerRelationsPeriodes(ANumeroService);

  if (!matiere) {
    const uint32_t pere = Xi().NumeroServicePere(ANumeroService);
    if (pere != 0 && Xi().NombreSousServices(pere) == 1) {
      const TypeListeCardinal liens = BaseTrv().XiRelationPeriodeNotationService()->NumerosRelationsDeService(pere);
      UnParUn<IServiceRelationPeriodeNotationService>(VecteurServices(liens),
                                                      [](IServiceRelationPeriodeNotationService& S, uint32_t ALien) {
                                                        S.ModifierMoyenneParSousMatiere(ALien, true);
                                                      });
    }
  }
}

void TServiceService::AssurerRelationsPeriodes(uint32_t ANumeroService) {
  const TypeService service = Lire(ANumeroService);
  if (TableTrv_Service::EstServiceMatiere(service) && !EstPartieDeGroupe(service) &&
      BaseTrv().XiRelationPeriodeNotationService()->NumeroRelation(0, ANumeroService) == 0) {
    uint32_t lien = 0;
    Service<IServiceRelationPeriodeNotationService>()->Creer(0, ANumeroService, lien);
  }
  for (const uint32_t periode : NumerosArticles(*BaseTrv().XiPeriodeNotation()))
    LierServiceAPeriodeNotation(BaseTrv(), periode, ANumeroService);
}

void TServiceService::CreerLiensCompetencesLangue(uint32_t ANumeroService) {
  const TypeService service = Lire(ANumeroService);
  if (!TableTrv_Service::EstServiceMatiere(service) || service.NumeroClasse == 0 ||
      !Xi().EstServiceDeLVE(ANumeroService))
    return;
  TypeEnsembleCardinal eleves;
  TRequetesEleve& requetes = *BaseTrv().RequetesEleve();
  if (service.NumeroGroupe != 0)
    requetes.ElevesDeClasseDansGroupeSurAnnee(service.NumeroClasse, service.NumeroGroupe, eleves);
  else
    requetes.ElevesDeClasse(service.NumeroClasse, eleves, BaseTrv().ParametresAnnee()->GetPremiereDate(),
                            BaseTrv().ParametresAnnee()->GetDerniereDate());
  if (eleves.Count() == 0) return;
  const uint32_t pilierLVE = BaseTrv().XiPilierDeCompetence()->GetPilierLVE();
  TXiRelationClassePilierDeCompetence& liensClasse = *BaseTrv().XiRelationClassePilierDeCompetence();
  TXiRelationElevePilierDeCompetence& liensEleve = *BaseTrv().XiRelationElevePilierDeCompetence();
  for (const uint32_t lienClasse :
       VecteurServices(liensClasse.NumerosRelationsDeClasseEtPilier(service.NumeroClasse, pilierLVE))) {
    TypeRelationClassePilierDeCompetence lien;
    liensClasse.LireArticle(lienClasse, lien);
    for (const uint32_t eleve : VecteurServices(eleves)) {
      if (liensEleve.NumeroRelation(eleve, lien.NumeroPilierDeCompetence, lien.NumeroPalier, ANumeroService) != 0)
        continue;
      uint32_t cree = 0;
      Service<IServiceRelationElevePilierDeCompetence>()->Creer(eleve, lien.NumeroPilierDeCompetence, lien.NumeroPalier,
                                                                ANumeroService, cree);
    }
  }
}

uint32_t TServiceService::CreerCopieSousService(uint32_t APere, uint32_t ASousMatiere, uint16_t ACoefficient,
                                                uint32_t ANumeroProfesseur) {
  TypeService copie = Lire(APere);
  copie.GenreService = GS_SousMatiere;
  copie.IdentServicePere = copie.Ident;
  copie.NumeroMatiere = ASousMatiere;
  copie.EstIssuDeCoEnseignement = copie.EstEnCoEnseignement;
  copie.EstEnCoEnseignement = false;
  if (ANumeroProfesseur != 0) copie.NumeroProfesseur = ANumeroProfesseur;
  uint32_t creee = 0;
  Creer(copie, TOpenArray<uint32_t>(), creee);
  TXiRelationPeriodeNotationService& liens = *BaseTrv().XiRelationPeriodeNotationService();
  for (const uint32_t lien : VecteurServices(liens.NumerosRelationsDeService(creee))) {
    TypeRelationPeriodeNotationService relation;
    liens.LireArticle(lien, relation);
    if (!BaseTrv().RequetesServiceNotation()->PeriodeDuService(relation.NumeroPeriodeNotation, creee))
      Service<IServiceRelationPeriodeNotationService>()->ModifierCoefficientService(lien, ACoefficient);
  }
  return creee;
}

void TServiceService::CreerSousService(uint32_t ANumeroService, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                                       bool ADeplacerDevoirs, bool ASurNouveauSousService, uint32_t ANumeroProfesseur,
                                       uint32_t& ANumeroCree) {
  DansTransaction([&] {
    Xi().VerifierArticleExiste(ANumeroService, false);
    BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, false);
    BaseTrv().XiSousMatiere()->VerifierArticleExiste(ANumeroSousMatiere, false);
    ANumeroCree = 0;
    const TypeService demande = Lire(ANumeroService);
    const uint32_t pere = EstPartieDeGroupe(demande) ? Xi().NumeroServicePere(ANumeroService) : ANumeroService;
    const TypeService servicePere = Lire(pere);
    const std::vector<uint32_t> devoirs = DevoirsOuverts(pere);
    if (!ADeplacerDevoirs && !devoirs.empty()) return;

    const uint32_t trouve = Xi().NumeroService(GS_SousMatiere, ANumeroSousMatiere, servicePere.NumeroClasse,
                                               servicePere.NumeroGroupe, servicePere.NumeroProfesseur);
    if (trouve == 0 || (servicePere.EstEnCoEnseignement && ANumeroProfesseur != 0 &&
                        Xi().NumeroProfesseurDeService(trouve) != ANumeroProfesseur))
      ANumeroCree = CreerCopieSousService(pere, ANumeroSousMatiere, ACoefficient, ANumeroProfesseur);
    else
      ANumeroCree = trouve;

    if (!ADeplacerDevoirs || devoirs.empty()) return;
    uint32_t destination = ANumeroCree;
    if (ASurNouveauSousService) {
      const uint32_t matiere = servicePere.NumeroMatiere;
      const uint32_t sousMatiere = SousMatiereDeLibelle(matiere, BaseTrv().XiMatiere()->GetLibelle(matiere));
      destination = Xi().NumeroService(GS_SousMatiere, sousMatiere, servicePere.NumeroClasse, servicePere.NumeroGroupe,
                                       servicePere.NumeroProfesseur);
      if (destination == 0) destination = CreerCopieSousService(pere, sousMatiere, ACoefficient, 0);
    }
    DeplacerDevoirs(pere, destination, true);
  });
}

void TServiceService::CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse,
                                                         uint32_t& ANumeroCree) {
  DansTransaction([&] {
    const TypeService groupe = Lire(ANumeroServiceGroupe);
    if (groupe.NumeroGroupe == 0 || groupe.NumeroClasse != 0) return;
    TypeService partie = groupe;
    partie.IdentServicePere = groupe.Ident;
    partie.NumeroClasse = ANumeroClasse;
    Creer(partie, TOpenArray<uint32_t>(), ANumeroCree);
    TypeClasse classe;
    BaseTrv().XiClasse()->LireArticle(ANumeroClasse, classe);
    TXiRelationDevoirService& liens = *BaseTrv().XiRelationDevoirService();
    std::vector<uint32_t> devoirsVus;
    for (const uint32_t lien : VecteurServices(liens.NumerosRelationsDeService(ANumeroServiceGroupe))) {
      TypeRelationDevoirService relation;
      liens.LireArticle(lien, relation);
      if (ContientService(devoirsVus, relation.NumeroDevoir)) continue;
      devoirsVus.push_back(relation.NumeroDevoir);
      RattacherDevoirAuService(lien, ANumeroCree, classe.GenreNotation);
    }
  });
}

void TServiceService::RattacherDevoirAuService(uint32_t ANumeroRelation, uint32_t ANumeroService,
                                               TypeGenreNotation AGenre) {
  TypeRelationDevoirService relation;
  BaseTrv().XiRelationDevoirService()->LireArticle(ANumeroRelation, relation);
  TypeDevoir devoir;
  BaseTrv().XiDevoir()->LireArticle(relation.NumeroDevoir, devoir);
  TXiPeriodeNotation& periodes = *BaseTrv().XiPeriodeNotation();
  uint32_t principale = relation.NumeroPeriodeNotationPrincipale;
  uint32_t secondaire = relation.NumeroPeriodeNotationSecondaire;
  if (periodes.EstPeriodePredefinie(principale))
    BaseTrv().RequetesServiceNotation()->PeriodeCorrespondante(principale, AGenre, devoir.DateDevoir);
  if (periodes.EstPeriodePredefinie(secondaire))
    BaseTrv().RequetesServiceNotation()->PeriodeCorrespondante(secondaire, AGenre, devoir.DateDevoir);
  if (secondaire == principale) secondaire = 0;
  uint32_t cree = 0;
  Service<IServiceRelationDevoirService>()->AffecterDevoirAuService(relation.NumeroDevoir, ANumeroService, principale,
                                                                    secondaire, cree);
}

void TServiceService::DeplacerDevoirs(uint32_t ASource, uint32_t ADestination, bool AOuvertesSeules) {
  TypeEnsembleCardinal liensSource;
  BaseTrv().RequetesDevoir()->RelationsDevoirDeService(ASource, AOuvertesSeules ? cDevoirsSansPeriodesCloturees : 0,
                                                       TypeEnsembleCardinal(), liensSource);
  const TypeService destination = Lire(ADestination);
  // A class part receives nothing: its group service carries the homework.
  if (EstPartieDeGroupe(destination)) return;
  TXiRelationDevoirService& liens = *BaseTrv().XiRelationDevoirService();
  for (const uint32_t lien : VecteurServices(liensSource)) {
    TypeRelationDevoirService relation;
    liens.LireArticle(lien, relation);
    Service<IServiceDevoir>()->ModifierService(relation.NumeroDevoir, ADestination);
    if (destination.NumeroGroupe == 0) {
      Service<IServiceRelationDevoirService>()->ModifierService(lien, ADestination);
    } else if (destination.NumeroClasse == 0) {
      const uint32_t partie =
          Xi().NumeroServiceDeMemeGroupePourClasse(ADestination, Xi().NumeroClasseDeService(relation.NumeroService));
      if (partie != 0) Service<IServiceRelationDevoirService>()->ModifierService(lien, partie);
    }
  }
}

void TServiceService::Modifier(uint32_t ANumeroService, TypeService& AService) {
  RemplacementSurModele(Xi(), ANumeroService, AService);
}

// ---- Attachment

void TServiceService::AffecterRattachement(uint32_t ANumeroService, uint32_t ANumeroServiceRattachement) {
  DansTransaction([&] {
    Xi().VerifierArticleExiste(ANumeroService, false);
    Xi().VerifierArticleExiste(ANumeroServiceRattachement, true);
    TypeService service = Lire(ANumeroService);
    if (!TableTrv_Service::EstServiceMatiere(service) || !EstPartieDeGroupe(service)) return;
    uint32_t ident = 0;
    if (ANumeroServiceRattachement != 0) {
      ident = Xi().GetIdentDeNumero(ANumeroServiceRattachement);
      if (Xi().NombreSousServices(ANumeroServiceRattachement) == 0) {
        const uint32_t matiere = Xi().NumeroMatiereDeService(ANumeroServiceRattachement);
        const Chaine libelle = Copy(BaseTrv().XiMatiere()->GetLibelle(matiere), 1, 20);
        uint32_t sousMatiere = 0;
        try {
          Service<IServiceSousMatiere>()->Creer(matiere, libelle, sousMatiere);
        } catch (Exception&) {
          // The label is taken: the existing sub-subject serves.
          sousMatiere = BaseTrv().XiSousMatiere()->NumeroSousMatiere(matiere, libelle, false);
        }
        TypeService sousService = Lire(ANumeroServiceRattachement);
        sousService.GenreService = GS_SousMatiere;
        sousService.IdentServicePere = sousService.Ident;
        sousService.NumeroMatiere = sousMatiere;
        sousService.EstEnCoEnseignement = false;
        uint32_t cree = 0;
        Creer(sousService, TOpenArray<uint32_t>(), cree);
        DeplacerDevoirs(ANumeroServiceRattachement, cree, false);
      }
    }
    service = Lire(ANumeroService);
    service.IdentServiceRattachement = ident;
    Ecrire(ANumeroService, service);
  });
}

// ---- Subject

void TServiceService::ModifierMatiere(uint32_t ANumeroService, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere) {
  DansTransaction([&] {
    TypeService service = Lire(ANumeroService);
    const uint32_t ancienneMatiere = Xi().NumeroMatiereDeService(ANumeroService);
    service.NumeroMatiere = ANumeroMatiere != 0 ? ANumeroMatiere : ANumeroSousMatiere;
    Ecrire(ANumeroService, service);
    if (TableTrv_Service::EstServiceMatiere(service)) {
      TXiMatiere& matieres = *BaseTrv().XiMatiere();
      TXiSousMatiere& sousMatieres = *BaseTrv().XiSousMatiere();
      const Chaine ancienLibelle = matieres.GetLibelle(ancienneMatiere);
      const Chaine nouveauLibelle = matieres.GetLibelle(service.NumeroMatiere);
      for (const uint32_t sousService : VecteurServices(Xi().NumerosSousServices(ANumeroService))) {
        const TypeService sous = Lire(sousService);
        TypeSousMatiere sousMatiere;
        Chaine libelle;
        if (sousMatieres.TryLireArticle(sous.NumeroMatiere, sousMatiere)) libelle = sousMatiere.Libelle;
        if (sous.EstIssuDeCoEnseignement && libelle == ancienLibelle) libelle = nouveauLibelle;
        ModifierMatiere(sousService, 0, SousMatiereDeLibelle(service.NumeroMatiere, libelle));
      }
    }
    if (service.NumeroClasse != 0) {
      MettreAJourRelationsMetaMatiere(ANumeroService, ancienneMatiere, service.NumeroClasse, service.NumeroProfesseur);
    } else {
      const std::vector<uint32_t> parties = PartiesDeClasse(ANumeroService);
      if (!parties.empty()) ModifierMatiereTableau(parties, ANumeroMatiere, ANumeroSousMatiere, OOT_AnnulerSiErreur);
    }
  });
}

void TServiceService::MettreAJourRelationsMetaMatiere(uint32_t ANumeroService, uint32_t AAncienneMatiere,
                                                      uint32_t AAncienneClasse, uint32_t AAncienProfesseur) {
  const TypeService service = Lire(ANumeroService);
  TXiClasse& classes = *BaseTrv().XiClasse();
  TXiRelationNiveauMetaMatiere& liensNiveau = *BaseTrv().XiRelationNiveauMetaMatiere();
  TXiRelationProfMetaMatiere& liensProf = *BaseTrv().XiRelationProfMetaMatiere();
  const uint32_t niveau = classes.GetNumeroNiveau(service.NumeroClasse);
  const uint32_t metaMatiere = Xi().NumeroMetaMatiereDeService(ANumeroService);
  if (niveau != 0 && metaMatiere != 0) {
    uint32_t cree = 0;
    if (liensNiveau.NumeroRelation(metaMatiere, niveau) == 0)
      Service<IServiceRelationNiveauMetaMatiere>()->AffecterNiveauALaMetaMatiere(niveau, metaMatiere, cree);
    if (service.NumeroProfesseur != 0 && liensProf.NumeroRelation(metaMatiere, niveau, service.NumeroProfesseur) == 0)
      Service<IServiceRelationProfMetaMatiere>()->Creer(service.NumeroProfesseur, metaMatiere, niveau, cree);
  }
  const uint32_t ancienneMeta = BaseTrv().XiMatiere()->GetNumeroMetaMatiere(AAncienneMatiere);
  const uint32_t ancienNiveau = classes.GetNumeroNiveau(AAncienneClasse);
  TRequetesServiceNotation& requetes = *BaseTrv().RequetesServiceNotation();
  TypeListeCardinal restants;
  requetes.ServicesDeMetaMatiereEtNiveau(ancienNiveau, ancienneMeta, restants);
  const uint32_t lienNiveau = liensNiveau.NumeroRelation(ancienneMeta, ancienNiveau);
  if (restants.Count() == 0 && lienNiveau != 0) Service<IServiceRelationNiveauMetaMatiere>()->Supprimer(lienNiveau);
  TypeListeCardinal restantsProf;
  requetes.ServicesDeProfesseurMetaMatiereEtNiveau(AAncienProfesseur, ancienneMeta, ancienNiveau, restantsProf);
  const uint32_t lienProf = liensProf.NumeroRelation(ancienneMeta, ancienNiveau, AAncienProfesseur);
  if (restantsProf.Count() == 0 && lienProf != 0) Service<IServiceRelationProfMetaMatiere>()->Supprimer(lienProf);
}

// ---- Teachers

void TServiceService::ModifierProfesseur(uint32_t ANumeroService, uint32_t ANumeroProfesseur) {
  DansTransaction([&] {
    const TypeService service = Lire(ANumeroService);
    const bool matiere = TableTrv_Service::EstServiceMatiere(service);
    const bool avecDevoirs =
        BaseTrv().XiDevoir()->NombreDevoirsDeService(ANumeroService) > 0 ||
        (!matiere && BaseTrv().XiRelationDevoirService()->NumerosRelationsDeService(ANumeroService).Count() > 0);
    // A sub-subject service that carries homework keeps its teacher: the
    // marks already given stay his.
    if (!matiere && avecDevoirs) return;
    if (matiere && avecDevoirs) {
      uint32_t sousMatiere = 0;
      Service<IServiceSousMatiere>()->CreerDeMatiere(service.NumeroMatiere, sousMatiere);
      uint32_t sousService = 0;
      CreerSousService(ANumeroService, sousMatiere, 256, true, true, ANumeroProfesseur, sousService);
    }
    std::vector<uint32_t> concernes{ANumeroService};
    for (const uint32_t partie : PartiesDeClasse(ANumeroService)) concernes.push_back(partie);
    for (const uint32_t numero : concernes) {
      TypeService record = Lire(numero);
      const uint32_t ancien = record.NumeroProfesseur;
      record.NumeroProfesseur = ANumeroProfesseur;
      Ecrire(numero, record);
      const std::vector<uint32_t> sousServices = VecteurServices(Xi().NumerosSousServicesDeProfesseur(numero, ancien));
      if (!sousServices.empty()) ModifierProfesseurTableau(sousServices, ANumeroProfesseur, OOT_AnnulerSiErreur);
      if (record.NumeroClasse != 0)
        MettreAJourRelationsMetaMatiere(numero, Xi().NumeroMatiereDeService(numero), record.NumeroClasse, ancien);
    }
  });
}

void TServiceService::ModifierProfesseurResponsable(uint32_t ANumeroService, uint32_t ANumeroProfesseur) {
  const TypeService service = Lire(ANumeroService);
  if (!service.EstEnCoEnseignement || !Xi().NumerosProfesseursDeService(ANumeroService).Contient(ANumeroProfesseur))
    IPtr<IResultat>(new TResultatErreurLogiqueMetier())->Lever();
  DansTransaction([&] {
    std::vector<uint32_t> concernes{ANumeroService};
    for (const uint32_t partie : PartiesDeClasse(ANumeroService)) concernes.push_back(partie);
    for (const uint32_t numero : concernes) {
      TypeService record = Lire(numero);
      const uint32_t ancien = record.NumeroProfesseur;
      record.NumeroProfesseur = ANumeroProfesseur;
      Ecrire(numero, record);
      if (record.NumeroClasse != 0)
        MettreAJourRelationsMetaMatiere(numero, Xi().NumeroMatiereDeService(numero), record.NumeroClasse, ancien);
    }
  });
}

void TServiceService::ModifierLesProfesseurs(uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                             TOpenArray<uint32_t> ATableauCoEnseignants) {
  std::vector<uint32_t> nouveaux = SansLesNumeros(
      std::vector<uint32_t>(ATableauCoEnseignants.begin(), ATableauCoEnseignants.end()), std::vector<uint32_t>());
  if (!ContientService(nouveaux, ANumeroProfesseur)) nouveaux.push_back(ANumeroProfesseur);
  const TypeService service = Lire(ANumeroService);
  std::vector<uint32_t> anciens = VecteurServices(Xi().NumerosProfesseursDeService(ANumeroService));
  if (SansLesNumeros(nouveaux, anciens).empty() && SansLesNumeros(anciens, nouveaux).empty() &&
      service.NumeroProfesseur == ANumeroProfesseur)
    return;
  const std::vector<uint32_t> coEnseignants = SansLesNumeros(nouveaux, {ANumeroProfesseur});
  if (!service.EstEnCoEnseignement && coEnseignants.empty()) return;
  DansTransaction([&] {
    if (!coEnseignants.empty()) {
      if (service.EstEnCoEnseignement) {
        MettreAJourCoEnseignants(ANumeroService, ANumeroProfesseur, anciens, nouveaux);
      } else {
        std::vector<uint32_t> tous = coEnseignants;
        tous.push_back(ANumeroProfesseur);
        AjouterCoEnseignants(ANumeroService, service.NumeroProfesseur, tous);
      }
      ModifierProfesseurResponsable(ANumeroService, ANumeroProfesseur);
    } else {
      anciens = SansLesNumeros(anciens, {ANumeroProfesseur});
      ModifierProfesseurResponsable(ANumeroService, ANumeroProfesseur);
      RetirerCoEnseignants(ANumeroService, anciens);
    }
  });
}

void TServiceService::MettreAJourCoEnseignants(uint32_t ANumeroService, uint32_t ANumeroResponsable,
                                               const std::vector<uint32_t>& AAnciens,
                                               const std::vector<uint32_t>& ANouveaux) {
  DansTransaction([&] {
    const std::vector<uint32_t> ajoutes = SansLesNumeros(ANouveaux, AAnciens);
    const std::vector<uint32_t> retires = SansLesNumeros(AAnciens, ANouveaux);
    if (!ajoutes.empty()) AjouterCoEnseignants(ANumeroService, ANumeroResponsable, ajoutes);
    if (!retires.empty()) RetirerCoEnseignants(ANumeroService, retires);
  });
}

void TServiceService::AjouterCoEnseignants(uint32_t ANumeroService, uint32_t ANumeroResponsable,
                                           const std::vector<uint32_t>& AProfesseurs) {
  DansTransaction([&] {
    if (!Lire(ANumeroService).EstEnCoEnseignement) ModifierStatutCoEnseignement(ANumeroService, true);
    CreerSousServicesCoEnseignants(ANumeroService, ANumeroResponsable, AProfesseurs);
  });
}

void TServiceService::CreerSousServicesCoEnseignants(uint32_t ANumeroService, uint32_t ANumeroResponsable,
                                                     const std::vector<uint32_t>& AProfesseurs) {
  if (AProfesseurs.empty()) return;
  uint32_t sousMatiere = 0;
  Service<IServiceSousMatiere>()->CreerDeMatiere(Xi().NumeroMatiereDeService(ANumeroService), sousMatiere);
  std::vector<uint32_t> professeurs = AProfesseurs;
  // The first sub-service is the responsible teacher's, whether the array
  // names him or not.
  if (Xi().NombreSousServices(ANumeroService) == 0) {
    professeurs.erase(std::remove(professeurs.begin(), professeurs.end(), ANumeroResponsable), professeurs.end());
    professeurs.insert(professeurs.begin(), ANumeroResponsable);
  }
  const bool deplacer = !DevoirsOuverts(ANumeroService).empty();
  uint32_t pere = Xi().NumeroServicePere(ANumeroService);
  if (pere == 0) pere = ANumeroService;
  for (const uint32_t professeur : professeurs) {
    try {
      uint32_t cree = 0;
      CreerSousService(pere, sousMatiere, 256, deplacer, professeur == ANumeroResponsable, professeur, cree);
      ModifierEstIssuDeCoEnseignement(cree, true);
    } catch (Exception&) {
      // One co-teacher's refusal leaves the others their sub-services; his
      // own sub-service was undone by its transaction.
    }
  }
}

void TServiceService::RetirerCoEnseignants(uint32_t ANumeroService, const std::vector<uint32_t>& AProfesseurs) {
  DansTransaction([&] {
    for (const uint32_t professeur : AProfesseurs) {
      const std::vector<uint32_t> sousServices =
          VecteurServices(Xi().NumerosSousServicesDeProfesseur(ANumeroService, professeur));
      if (!sousServices.empty()) SupprimerTableau(sousServices, OOT_AnnulerSiErreur);
    }
    if (Xi().NombreSousServices(ANumeroService) == 0 || Xi().NumerosProfesseursDeService(ANumeroService).Count() < 2)
      ModifierStatutCoEnseignement(ANumeroService, false);
  });
}

void TServiceService::ModifierStatutCoEnseignement(uint32_t ANumeroService, bool AEstEnCoEnseignement) {
  DansTransaction([&] {
    AppliquerStatutCoEnseignement(ANumeroService, AEstEnCoEnseignement);
    for (const uint32_t partie : PartiesDeClasse(ANumeroService))
      AppliquerStatutCoEnseignement(partie, AEstEnCoEnseignement);
    const std::vector<uint32_t> sousServices = VecteurServices(Xi().NumerosSousServices(ANumeroService));
    if (!sousServices.empty())
      ModifierEstIssuDeCoEnseignementTableau(sousServices, AEstEnCoEnseignement, OOT_AnnulerSiErreur);
  });
}

void TServiceService::AppliquerStatutCoEnseignement(uint32_t ANumeroService, bool AStatut) {
  TypeService service = Lire(ANumeroService);
  if (!TableTrv_Service::EstServiceMatiere(service)) return;
  service.EstEnCoEnseignement = AStatut;
  service.AfficherSousMatiere = true;
  service.AfficherProfSousMatiere = AStatut;
  service.AfficherMoyenneSousMatiere = !AStatut;
  service.AfficherProfResponsable = !AStatut;
  service.AfficherMatiereSousService = !AStatut;
  service.AfficherMatiereProfSurMemeLigne = !AStatut;
  Modifier(ANumeroService, service);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Service_Operations.inc"
