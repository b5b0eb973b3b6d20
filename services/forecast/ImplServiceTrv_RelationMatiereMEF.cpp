#include "services/forecast/ImplServiceTrv_RelationMatiereMEF.h"

#include "base/BaseXiTrv.h"
#include "datacore/IndexComparaison.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationRelationsMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace {

const TypeGenresDureePrev cTousGenresDuree{gdpClasse, gdpDedoublee, gdpReduite};

TypeDuree DureeTotale(const TypeRelationMatiereMEF& ARelation) {
  return ARelation.DureeClasseEtablissement + ARelation.DureeDedoubleeEtablissement +
         ARelation.DureeReduiteEtablissement;
}

// The discipline the administrative import gives the subject in that
// establishment: that of the first imported service of the subject's
// imported subject there, as the base's discipline linked to it; 0 when a
// step finds nothing.
uint32_t DisciplineDImport(TBaseXiTrv& ABase, uint32_t ANumeroMatiere, uint32_t ANumeroEtablissement) {
  const uint32_t matiereGEP =
      ABase.XiRelationMatiereMatiereGEP()->NumeroMatiereGEPDEtablissement(ANumeroMatiere, ANumeroEtablissement);
  if (matiereGEP == 0) return 0;
  const uint32_t disciplineGEP = ABase.XiServiceGEP()->NumeroDisciplineDeMatiereGEP(matiereGEP);
  if (disciplineGEP == 0) return 0;
  TypeDiscipline cle{};
  cle.NumeroDisciplineGEP = disciplineGEP;
  return ABase.XiDiscipline()->FIndexNumeroDisciplineGEP->NumeroPremierEgal(cle, 1);
}

}  // namespace

MK_DEFINIR_CADRE_SERVICE(TServiceRelationMatiereMEF, IServiceRelationMatiereMEF,
                         DescriptionServiceRelationMatiereMEF, cMasqueClientsTrvEtVlm)

TypeDuree& TServiceRelationMatiereMEF::DureeEtablissement(TypeRelationMatiereMEF& ARelation,
                                                          TypeGenreDureePrev AGenreDuree) {
  switch (AGenreDuree) {
    case gdpDedoublee:
      return ARelation.DureeDedoubleeEtablissement;
    case gdpReduite:
      return ARelation.DureeReduiteEtablissement;
    default:
      return ARelation.DureeClasseEtablissement;
  }
}

TXiRelationMatiereMEF& TServiceRelationMatiereMEF::Xi() const { return *BaseTrv().XiRelationMatiereMEF(); }

TypeRelationMatiereMEF TServiceRelationMatiereMEF::Lire(uint32_t ANumero) const {
  TypeRelationMatiereMEF relation;
  Xi().LireArticle(ANumero, relation);
  return relation;
}

bool TServiceRelationMatiereMEF::MEFANiveau(uint32_t ANumeroMEF) const {
  TypeMEF mef;
  return BaseTrv().XiMEF()->TryLireArticle(ANumeroMEF, mef) && mef.NumeroNiveau != 0;
}

TDynArray<uint32_t> TServiceRelationMatiereMEF::ClassesPrevDeMEF(uint32_t ANumeroMEF) const {
  return BaseTrv().XiRelationClassePrevMEF()->NumerosClassesPrevDeMEF(ANumeroMEF).VersTableau();
}

uint32_t TServiceRelationMatiereMEF::StructureDeGenre(uint32_t ANumeroRelation, TypeGenreDureePrev AGenreDuree) {
  uint32_t structure = 0;
  if (!BaseTrv().RequetesPrevisionnels()->StructurePRVDeRelationMatiereMEF(ANumeroRelation, AGenreDuree, structure))
    Service<IServiceStructurePRV>()->CreerDeRelationMatiereMEF(ANumeroRelation, AGenreDuree, structure);
  return BaseTrv().XiStructurePRV()->ArticleExiste(structure) ? structure : 0;
}

// ---- Creation

void TServiceRelationMatiereMEF::CreerSurModele(TypeRelationMatiereMEF& ARelationMatiereMEF, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationMatiereMEF);
}

void TServiceRelationMatiereMEF::Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroMatiere, uint32_t ANumeroMEF,
                                       bool ADepuisGEP, uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  TypeRelationMatiereMEF relation;
  Xi().InitialiserArticle(relation);
  relation.NumeroRelationMere = ANumeroRelationMere;
  relation.NumeroMatiere = ANumeroMatiere;
  relation.NumeroMEF = ANumeroMEF;
  relation.DepuisGEP = ADepuisGEP;
  DansTransaction([&] {
    const uint32_t n = Creation(Xi(), relation);
    ANumeroCree = n;
    relation = Lire(n);
    if (ANumeroRelationMere != 0) {
      uint32_t paire = 0;
      Service<IServiceRelationRelationsMatiereMEF>()->Creer(ANumeroRelationMere, n, paire);
      const TypeRelationMatiereMEF mere = Lire(ANumeroRelationMere);
      relation.NumeroDiscipline = mere.NumeroDiscipline;
      relation.Effectif = mere.Effectif;
      relation.EffectifParGroupe = mere.EffectifParGroupe;
    } else {
      relation.NumeroRelationMere = n;
      relation.NumeroDiscipline = 0;
      TypeMatiere matiere;
      if (base.XiMatiere()->TryLireArticle(ANumeroMatiere, matiere)) {
        relation.NumeroDiscipline = ADepuisGEP && ANumeroEtablissement != 0
                                        ? DisciplineDImport(base, ANumeroMatiere, ANumeroEtablissement)
                                        : matiere.NumeroDiscipline;
        relation.EffectifParGroupe = matiere.EffectifParGroupe;
      }
      TypeMEF mef;
      if (base.XiMEF()->TryLireArticle(ANumeroMEF, mef)) relation.Effectif = mef.EffectifMEF;
    }
    Ecriture(Xi(), n, relation);
  });
}

void TServiceRelationMatiereMEF::CreerUnSousService(uint32_t ANumeroRelationMere, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  const TypeRelationMatiereMEF mere = Lire(ANumeroRelationMere);
  if (mere.NumeroRelationMere != ANumeroRelationMere) return;
  DansTransaction([&] {
    TypeRelationMatiereMEF fille = mere;
    fille.CreationManuelle = true;
    fille.DepuisGEP = false;
    const uint32_t d = Creation(Xi(), fille);
    ANumeroCree = d;
    uint32_t paire = 0;
    Service<IServiceRelationRelationsMatiereMEF>()->Creer(ANumeroRelationMere, d, paire);

    TXiRelationServicePrevisionnelMatiereMEF& liensServices = *base.XiRelationServicePrevisionnelMatiereMEF();
    for (const uint32_t classe : ClassesPrevDeMEF(mere.NumeroMEF)) {
      const uint32_t service = liensServices.NumeroServiceCorrespondant(classe, ANumeroRelationMere);
      if (service != 0) {
        LierServicePrevisionnel(service, d);
      } else {
        uint32_t cree = 0;
        Service<IServiceServicePrevisionnel>()->CreerSelonRelationMatiereMEFPourClassePrev(d, classe, false, cree);
      }
    }
    // The mother's services that no daughter took over go; one that cannot
    // is left to the forecast's own checks, as the whole rest must be done.
    Service<IServiceServicePrevisionnel>()->SupprimerTableau(
        liensServices.NumerosServicesDeRelationMatiereMEF(ANumeroRelationMere).VersTableau(), OOT_ContinuerSiErreur);

    if (base.XiRelationRelationsMatiereMEF()->NombreRelationsFilles(ANumeroRelationMere) == 1) {
      UnParUn<IServiceRelationStructureMatiereMEF>(
          base.XiRelationStructureMatiereMEF()->NumerosRelationsDeRelationMatiereMEF(ANumeroRelationMere).VersTableau(),
          [d](IServiceRelationStructureMatiereMEF& AService, uint32_t ALien) {
            AService.ModifierRelationMatiereMEF(ALien, d);
          });
    } else if (MEFANiveau(mere.NumeroMEF)) {
      CreerSiNecessaireStructurePRVPourDureesDuGenre(d, cTousGenresDuree);
    }
  });
}

void TServiceRelationMatiereMEF::CreerManuelle(uint32_t ANumeroMatiere, TOpenArray<uint32_t> ATableauMEF) {
  TBaseXiTrv& base = BaseTrv();
  TXi::VerifierArticleExiste(base.XiMatiere(), ANumeroMatiere, false);
  DansTransaction([&] {
    for (const uint32_t numeroMEF : ATableauMEF) {
      uint32_t n = 0;
      Creer(0, ANumeroMatiere, numeroMEF, false, 0, n);
      TypeRelationMatiereMEF relation = Lire(n);
      relation.DureeClasseEtablissement = base.ParametresGrille()->GetDureeSequence();
      relation.CreationManuelle = true;
      Ecriture(Xi(), n, relation);
      if (MEFANiveau(numeroMEF)) CreerSiNecessaireStructurePRVPourDureesDuGenre(n, TypeGenresDureePrev{gdpClasse});
      for (const uint32_t classe : ClassesPrevDeMEF(numeroMEF)) CreerServicePrevisionnelDeClasse(classe, n);
    }
  });
}

// ---- Structures and forecast services

void TServiceRelationMatiereMEF::CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t ANumeroRelationMatiereMEF,
                                                                                TypeGenresDureePrev AGenresDureePrev) {
  DansTransaction([&] {
    TypeRelationMatiereMEF relation = Lire(ANumeroRelationMatiereMEF);
    for (const TypeGenreDureePrev genre : {gdpClasse, gdpDedoublee, gdpReduite}) {
      if (!AGenresDureePrev.Contient(genre) || !(DureeEtablissement(relation, genre) > 0.0)) continue;
      const uint32_t structure = StructureDeGenre(ANumeroRelationMatiereMEF, genre);
      if (structure != 0 &&
          BaseTrv().XiRelationStructureMatiereMEF()->NumeroRelation(structure, ANumeroRelationMatiereMEF) == 0) {
        uint32_t lien = 0;
        Service<IServiceRelationStructureMatiereMEF>()->Creer(structure, ANumeroRelationMatiereMEF, lien);
      }
    }
  });
}

void TServiceRelationMatiereMEF::CreerStructurePRVEtServicesPrevisionnels(uint32_t ANumeroRelationMatiereMEF) {
  DansTransaction([&] {
    const TypeRelationMatiereMEF relation = Lire(ANumeroRelationMatiereMEF);
    if (MEFANiveau(relation.NumeroMEF))
      CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroRelationMatiereMEF, cTousGenresDuree);
    for (const uint32_t classe : ClassesPrevDeMEF(relation.NumeroMEF))
      CreerServicePrevisionnelDeClasse(classe, ANumeroRelationMatiereMEF);
  });
}

void TServiceRelationMatiereMEF::LierServicePrevisionnel(uint32_t AServicePrev, uint32_t ANumeroRelation) {
  const uint32_t mere = Lire(ANumeroRelation).NumeroRelationMere;
  const uint32_t lien = BaseTrv().XiRelationServicePrevisionnelMatiereMEF()->NumeroRelation(AServicePrev, mere);
  const IPtr<IServiceRelationServicePrevisionnelMatiereMEF> liens =
      Service<IServiceRelationServicePrevisionnelMatiereMEF>();
  if (lien != 0) {
    liens->ModifierRelationMatiereMEF(lien, ANumeroRelation);
  } else {
    uint32_t cree = 0;
    liens->Creer(AServicePrev, ANumeroRelation, cree);
  }
}

void TServiceRelationMatiereMEF::CreerServicePrevisionnelDeClasse(uint32_t ANumeroClassePrev,
                                                                  uint32_t ANumeroRelation) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationServicePrevisionnelMatiereMEF& liensServices = *base.XiRelationServicePrevisionnelMatiereMEF();
  const IPtr<IServiceRelationServicePrevisionnelMatiereMEF> liens =
      Service<IServiceRelationServicePrevisionnelMatiereMEF>();
  uint32_t lien = 0;
  const uint32_t correspondant = liensServices.NumeroServiceCorrespondant(ANumeroClassePrev, ANumeroRelation);
  if (correspondant != 0) {
    // The matching service may already implement the link: a second link
    // of the same pair is one the table refuses.
    if (liensServices.NumeroRelation(correspondant, ANumeroRelation) == 0)
      liens->Creer(correspondant, ANumeroRelation, lien);
    return;
  }
  const TypeRelationMatiereMEF relation = Lire(ANumeroRelation);
  TXiServicePrevisionnel& services = *base.XiServicePrevisionnel();
  TypeServicePrevisionnel nouveau;
  services.InitialiserArticle(nouveau);
  nouveau.NumeroClassePrev = ANumeroClassePrev;
  nouveau.NumeroMatiere = relation.NumeroMatiere;
  nouveau.NumeroDiscipline = relation.NumeroDiscipline;
  nouveau.ModaliteDElection = relation.ModaliteDElection;
  nouveau.DureeClasse = relation.DureeClasseEtablissement;
  nouveau.DureeDedoublee = relation.DureeDedoubleeEtablissement;
  nouveau.DureeReduite = relation.DureeReduiteEtablissement;
  nouveau.Effectif = 0;
  nouveau.CreationManuelle = false;
  nouveau.Desactive = DureeTotale(relation) == 0.0;
  const IPtr<IServiceServicePrevisionnel> servicesPrev = Service<IServiceServicePrevisionnel>();
  uint32_t service = 0;
  servicesPrev->CreerSurModele(nouveau, service);
  liens->Creer(service, ANumeroRelation, lien);

  TypeServicePrevisionnel cree;
  services.LireArticle(service, cree);
  if (TXiServicePrevisionnel::EstPereAvecDuree(cree)) servicesPrev->CreerFilsDePere(service, false);
  if (services.EstServicePereAvecDuree(service))
    Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(service, cTousGenresDuree);
  servicesPrev->ModifierEffectif(service, cEffectifACalculer);
}

// ---- Plain changes

void TServiceRelationMatiereMEF::ModifierSurModele(uint32_t ANumeroRelationMatiereMEF,
                                                   TypeRelationMatiereMEF& ARelationMatiereMEF) {
  RemplacementSurModele(Xi(), ANumeroRelationMatiereMEF, ARelationMatiereMEF);
}

void TServiceRelationMatiereMEF::ModifierRelationMere(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroRelationMere) {
  TXi::VerifierArticleExiste(&Xi(), ANumeroRelationMere, true);
  ModificationChampSansControle(Xi(), ANumeroRelationMatiereMEF, &TypeRelationMatiereMEF::NumeroRelationMere,
                                ANumeroRelationMere);
}

// ---- Activation

void TServiceRelationMatiereMEF::GererActivation(uint32_t ANumeroRelationMatiereMEF, bool AActive) {
  TBaseXiTrv& base = BaseTrv();
  TypeRelationMatiereMEF relation = Lire(ANumeroRelationMatiereMEF);
  if (static_cast<bool>(relation.Desactivee) == !AActive) return;
  DansTransaction([&] {
    if (!AActive)
      Service<IServiceRelationStructureMatiereMEF>()->DetacherStructuresTableau(
          base.XiRelationStructureMatiereMEF()->NumerosRelationsDeRelationMatiereMEF(ANumeroRelationMatiereMEF)
              .VersTableau(),
          OOT_AnnulerSiErreur);
    relation.Desactivee = !AActive;
    Ecriture(Xi(), ANumeroRelationMatiereMEF, relation);
    if (!AActive) {
      SupprimerServicesPrevisionnel(ANumeroRelationMatiereMEF);
      return;
    }
    if (MEFANiveau(relation.NumeroMEF) &&
        base.XiRelationRelationsMatiereMEF()->EstRelationMereSansFille(ANumeroRelationMatiereMEF))
      CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroRelationMatiereMEF, cTousGenresDuree);
    TXiRelationClassePrevMEF& classesMEF = *base.XiRelationClassePrevMEF();
    for (const uint32_t classe : ClassesPrevDeMEF(relation.NumeroMEF)) {
      const uint32_t classeMEF = classesMEF.NumeroRelation(classe, relation.NumeroMEF);
      if (classesMEF.ArticleExiste(classeMEF))
        Service<IServiceServicePrevisionnel>()->CreerSelonRelationClassePrevMEF(classeMEF, ANumeroRelationMatiereMEF);
    }
  });
}

// ---- Deletion

void TServiceRelationMatiereMEF::SupprimerServicesPrevisionnel(uint32_t ANumeroRelationMatiereMEF) {
  TBaseXiTrv& base = BaseTrv();
  TXi::VerifierArticleExiste(&Xi(), ANumeroRelationMatiereMEF, false);
  DansTransaction([&] {
    TXiRelationServicePrevisionnelMatiereMEF& liensServices = *base.XiRelationServicePrevisionnelMatiereMEF();
    // The services are taken once, in the order of the links: a callee that
    // left a link in place must not make the loop run for ever.
    for (const uint32_t service :
         liensServices.NumerosServicesDeRelationMatiereMEF(ANumeroRelationMatiereMEF).VersTableau()) {
      const uint32_t lien = liensServices.NumeroRelation(service, ANumeroRelationMatiereMEF);
      if (lien == 0) continue;
      const bool automatique = base.RequetesPrevisionnels()->EffectifServiceConformeAuxMEF(service);
      Service<IServiceRelationServicePrevisionnelMatiereMEF>()->Supprimer(lien);
      if (liensServices.NumerosRelationsDeService(service).Count() == 0)
        Service<IServiceServicePrevisionnel>()->Supprimer(service);
      else if (automatique)
        Service<IServiceServicePrevisionnel>()->ModifierEffectif(service, cEffectifACalculer);
    }
  });
}

void TServiceRelationMatiereMEF::Supprimer(uint32_t ANumeroRelationMatiereMEF) {
  TBaseXiTrv& base = BaseTrv();
  TXi::VerifierArticleExiste(&Xi(), ANumeroRelationMatiereMEF, false);
  const TypeRelationMatiereMEF relation = Lire(ANumeroRelationMatiereMEF);
  DansTransaction([&] {
    TXiRelationRelationsMatiereMEF& paires = *base.XiRelationRelationsMatiereMEF();
    const TDynArray<uint32_t> classes = ClassesPrevDeMEF(relation.NumeroMEF);
    const uint32_t mere = relation.NumeroRelationMere;
    const bool estFille = mere != ANumeroRelationMatiereMEF;
    const bool restaurerMere = estFille && paires.NombreRelationsFilles(mere) == 1;

    Service<IServiceRelationStructureMatiereMEF>()->DetacherStructuresTableau(
        base.XiRelationStructureMatiereMEF()->NumerosRelationsDeRelationMatiereMEF(ANumeroRelationMatiereMEF)
            .VersTableau(),
        OOT_AnnulerSiErreur);
    SupprimerServicesPrevisionnel(ANumeroRelationMatiereMEF);
    if (!estFille) {
      Service<IServiceRelationRelationsMatiereMEF>()->SupprimerTableau(
          paires.NumerosRelationsDeMere(ANumeroRelationMatiereMEF).VersTableau(), OOT_AnnulerSiErreur);
    } else {
      const uint32_t paire = paires.NumeroRelationDeFille(ANumeroRelationMatiereMEF);
      if (paire != 0) Service<IServiceRelationRelationsMatiereMEF>()->Supprimer(paire);
    }
    Suppression(Xi(), ANumeroRelationMatiereMEF, Controle::Aucun);

    if (restaurerMere) {
      for (const uint32_t classe : classes) {
        uint32_t cree = 0;
        Service<IServiceServicePrevisionnel>()->CreerSelonRelationMatiereMEFPourClassePrev(mere, classe, false, cree);
      }
      CreerSiNecessaireStructurePRVPourDureesDuGenre(mere, cTousGenresDuree);
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationMatiereMEF_Operations.inc"
