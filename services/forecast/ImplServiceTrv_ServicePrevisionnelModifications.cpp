// The changes, durations, alignments and deletion of the forecast teaching
// services (the class is declared in ImplServiceTrv_ServicePrevisionnel.h).
#include "base/BaseXiTrv.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/forecast/ImplServiceTrv_ServicePrevisionnel.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_AlignementMatierePrevisionnel.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicesPrevisionnels.h"
#include "services/interfaces/ServiceTrv_RelationStructureServiceClassePrev.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

namespace {

const TypeGenresDureePrev cGenresServicePrevModif{gdpClasse, gdpDedoublee, gdpReduite};

TypeDuree DureeTotaleServicePrevModif(const TypeServicePrevisionnel& AService) {
  TypeDuree duree;
  TXiServicePrevisionnel::DureeTotale(AService, duree);
  return duree;
}

}  // namespace

// ---- Plain setters

void TServiceServicePrevisionnel::ModifierSurModele(uint32_t ANumeroServicePrevisionnel,
                                                    TypeServicePrevisionnel& AServicePrevisionnel) {
  RemplacementSurModele(Xi(), ANumeroServicePrevisionnel, AServicePrevisionnel);
}

IPtr<IResultat> TServiceServicePrevisionnel::ModifierCreationManuelleTableau(TOpenArray<uint32_t> ATableauServices,
                                                                           bool ACreationManuelle,
                                                                           TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauServices, AOption,
                 [&](uint32_t n) { ModifierCreationManuelle(n, ACreationManuelle); });
}

void TServiceServicePrevisionnel::ModifierAlignementMatierePrevisionnel(uint32_t ANumeroServicePrevisionnel,
                                                                        uint32_t ANumeroAlignementMatiere) {
  TXi::VerifierArticleExiste(BaseTrv().XiAlignementMatierePrevisionnel(), ANumeroAlignementMatiere, true);
  ModificationChampSansControle(Xi(), ANumeroServicePrevisionnel, &TypeServicePrevisionnel::NumeroAlignementMatiere,
                                ANumeroAlignementMatiere);
}

IPtr<IResultat> TServiceServicePrevisionnel::ModifierAlignementMatierePrevisionnelTableau(
    TOpenArray<uint32_t> ATableauServices, uint32_t ANumeroAlignementMatiere, TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauServices, AOption,
                 [&](uint32_t n) { ModifierAlignementMatierePrevisionnel(n, ANumeroAlignementMatiere); });
}

// ---- Changes that reach the sons

void TServiceServicePrevisionnel::ModifierPropage(uint32_t ANumero,
                                                  const std::function<void(TypeServicePrevisionnel&)>& AChanger,
                                                  const std::function<void(uint32_t)>& ARecursion,
                                                  const std::function<void()>& AAvantFils,
                                                  const std::function<void()>& ASansFils) {
  DansTransaction([&] {
    TypeServicePrevisionnel service = Lire(ANumero);
    AChanger(service);
    Ecriture(Xi(), ANumero, service);
    if (service.EstPere) {
      if (AAvantFils) AAvantFils();
      for (const uint32_t fils : Fils(ANumero))
        if (!Lire(fils).CreationManuelle) ARecursion(fils);
      DetacherDeSesRegroupements(ANumero, cGenresServicePrevModif);
    } else if (ASansFils) {
      ASansFils();
    }
  });
}

void TServiceServicePrevisionnel::ModifierDiscipline(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroDiscipline) {
  const uint32_t n = ANumeroServicePrevisionnel;
  ModifierPropage(
      n, [&](TypeServicePrevisionnel& S) { S.NumeroDiscipline = ANumeroDiscipline; },
      [&](uint32_t AFils) { ModifierDiscipline(AFils, ANumeroDiscipline); },
      [&] {
        const TDynArray<uint32_t> structures =
            BaseTrv().XiRelationStructureServiceClassePrev()->NumerosStructuresDeService(n).VersTableau();
        EnUnAppel<IServiceStructureClassePrev>(structures,
                                               [&](IServiceStructureClassePrev& S, TOpenArray<uint32_t> A) {
                                                 S.ModifierDisciplineTableau(A, ANumeroDiscipline, OOT_AnnulerSiErreur);
                                               });
      },
      {});
}

IPtr<IResultat> TServiceServicePrevisionnel::ModifierDisciplineTableau(TOpenArray<uint32_t> ATableauServices,
                                                                     uint32_t ANumeroDiscipline,
                                                                     TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauServices, AOption,
                 [&](uint32_t n) { ModifierDiscipline(n, ANumeroDiscipline); });
}

void TServiceServicePrevisionnel::ModifierPonderation(uint32_t ANumeroServicePrevisionnel,
                                                      uint32_t ANumeroPonderation) {
  TBaseXiTrv& base = BaseTrv();
  TXi::VerifierArticleExiste(base.XiPonderation(), ANumeroPonderation, true);
  const uint32_t n = ANumeroServicePrevisionnel;
  ModifierPropage(
      n, [&](TypeServicePrevisionnel& S) { S.NumeroPonderation = ANumeroPonderation; },
      [&](uint32_t AFils) { ModifierPonderation(AFils, ANumeroPonderation); }, {},
      [&] {
        // The teachers of the service's alignment take its course's new
        // weighted duration.
        const uint32_t alignement = Lire(n).NumeroAlignementMatiere;
        if (alignement == 0) return;
        const uint32_t cours = base.RequetesPrevisionnels()->CoursPrevisionnelDuService(n);
        TypeDuree duree;
        if (cours != 0) base.RequetesPrevisionnels()->DureeCoursPrevisionnel(cours, false, duree);
        EnUnAppel<IServiceProfesseurPrevisionnel>(
            base.XiProfesseurPrevisionnel()->NumerosProfesseursDAlignementMatiere(alignement).VersTableau(),
            [&](IServiceProfesseurPrevisionnel& S, TOpenArray<uint32_t> A) {
              S.InitialiserDureeTableau(A, duree, OOT_AnnulerSiErreur);
            });
      });
}

IPtr<IResultat> TServiceServicePrevisionnel::ModifierPonderationTableau(TOpenArray<uint32_t> ATableauServices,
                                                                      uint32_t ANumeroPonderation,
                                                                      TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauServices, AOption,
                 [&](uint32_t n) { ModifierPonderation(n, ANumeroPonderation); });
}

void TServiceServicePrevisionnel::ModifierModaliteDElection(uint32_t ANumeroServicePrevisionnel,
                                                            TypeModaliteDElection AModaliteDElection) {
  ModifierPropage(
      ANumeroServicePrevisionnel, [&](TypeServicePrevisionnel& S) { S.ModaliteDElection = AModaliteDElection; },
      [&](uint32_t AFils) { ModifierModaliteDElection(AFils, AModaliteDElection); }, {}, {});
}

void TServiceServicePrevisionnel::ModifierMatiere(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroMatiere) {
  TXi::VerifierArticleExiste(BaseTrv().XiMatiere(), ANumeroMatiere, false);
  const uint32_t n = ANumeroServicePrevisionnel;
  ModifierPropage(
      n, [&](TypeServicePrevisionnel& S) { S.NumeroMatiere = ANumeroMatiere; },
      [&](uint32_t AFils) { ModifierMatiere(AFils, ANumeroMatiere); }, {},
      [&] {
        SupprimerAlignement(n);
        if (TXiServicePrevisionnel::EstActifAvecDuree(Lire(n))) CreerAlignement(n);
      });
}

IPtr<IResultat> TServiceServicePrevisionnel::ModifierMatiereTableau(TOpenArray<uint32_t> ATableauServices,
                                                                  uint32_t ANumeroMatiere,
                                                                  TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauServices, AOption,
                 [&](uint32_t n) { ModifierMatiere(n, ANumeroMatiere); });
}

void TServiceServicePrevisionnel::ModifierEffectif(uint32_t ANumeroServicePrevisionnel, uint32_t AEffectif) {
  const uint32_t n = ANumeroServicePrevisionnel;
  DansTransaction([&] {
    TypeServicePrevisionnel service = Lire(n);
    const uint32_t ancien = service.Effectif;
    if (AEffectif == cEffectifACalculer) {
      const uint32_t racine = Xi().NumeroServiceRacine(n);
      service.Effectif = racine != 0 ? BaseTrv().RequetesPrevisionnels()->EffectifDesMEFDuService(racine) : 0;
    } else {
      service.Effectif = AEffectif;
    }
    Ecriture(Xi(), n, service);
    // The asked value goes down, so that each son computes its own.
    if (AEffectif != ancien && service.EstPere)
      for (const uint32_t fils : Fils(n)) ModifierEffectif(fils, AEffectif);
  });
}

IPtr<IResultat> TServiceServicePrevisionnel::ModifierEffectifTableau(TOpenArray<uint32_t> ATableauServices,
                                                                   uint32_t AEffectif,
                                                                   TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauServices, AOption,
                 [&](uint32_t n) { ModifierEffectif(n, AEffectif); });
}

void TServiceServicePrevisionnel::ModifierDesactive(uint32_t ANumeroServicePrevisionnel, bool ADesactive) {
  const uint32_t n = ANumeroServicePrevisionnel;
  DansTransaction([&] {
    ModificationChampSansControle(Xi(), n, &TypeServicePrevisionnel::Desactive, Boolean(ADesactive));
    if (ADesactive)
      SupprimerAlignement(n);
    else if (TXiServicePrevisionnel::EstActifAvecDuree(Lire(n)))
      CreerAlignement(n);
    const TypeServicePrevisionnel service = Lire(n);
    if (!service.EstPere) return;
    const bool avecDuree = TXiServicePrevisionnel::EstPereAvecDuree(service);
    if (ADesactive)
      Service<IServiceStructureClassePrev>()->SupprimerDeServicePrevPourGenresDuree(n, cGenresServicePrevModif);
    else if (avecDuree)
      Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(n, cGenresServicePrevModif);
    const TDynArray<uint32_t> fils = Fils(n);
    if (fils.Length() != 0)
      ModifierDesactiveTableau(fils, ADesactive, OOT_AnnulerSiErreur);
    else if (avecDuree)
      CreerFilsDePere(n, false);
  });
}

IPtr<IResultat> TServiceServicePrevisionnel::ModifierDesactiveTableau(TOpenArray<uint32_t> ATableauServices,
                                                                    bool ADesactive,
                                                                    TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauServices, AOption,
                 [&](uint32_t n) { ModifierDesactive(n, ADesactive); });
}

// ---- Durations

void TServiceServicePrevisionnel::SuivreStructures(uint32_t ANumero, TypeGenreDureePrev AGenreDuree,
                                                   const TypeDuree& AAncienne, const TypeDuree& ANouvelle) {
  if (ANouvelle == AAncienne) return;
  const TypeGenresDureePrev genre{AGenreDuree};
  DetacherDeSesRegroupements(ANumero, genre);
  if (AAncienne == 0.0 && TXiServicePrevisionnel::EstPereAvecDuree(Lire(ANumero)))
    Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(ANumero, genre);
  if (ANouvelle == 0.0) Service<IServiceStructureClassePrev>()->SupprimerDeServicePrevPourGenresDuree(ANumero, genre);
}

void TServiceServicePrevisionnel::SuivreCours(uint32_t ANumero) {
  TBaseXiTrv& base = BaseTrv();
  TRequetesPrevisionnels& requetes = *base.RequetesPrevisionnels();
  const TypeServicePrevisionnel service = Lire(ANumero);
  // A father's (or a grouping's) teaching runs through its sons' courses: a
  // course of its own would count it twice, and the base's verification
  // takes such a course away.
  if (service.EstPere || service.EstRegroupement) return;
  const bool avecDuree = DureeTotaleServicePrevModif(service) > 0.0;
  const uint32_t cours = requetes.CoursPrevisionnelDuService(ANumero);
  if (cours != 0) {
    if (!avecDuree) {
      const uint32_t alignement = Xi().NumeroAlignementPrevDeService(ANumero);
      Service<IServiceCoursPrevisionnel>()->Supprimer(cours);
      if (alignement != 0) Service<IServiceAlignementPrevisionnel>()->Supprimer(alignement);
      return;
    }
    Service<IServiceCoursPrevisionnel>()->ReInitialiserSuivantDuree(cours, service.DureeClasse, service.DureeDedoublee,
                                                                   service.DureeReduite);
    TypeDuree duree;
    requetes.DureeCoursPrevisionnel(cours, false, duree);
    TypeEnsembleCardinal professeurs;
    requetes.ProfesseursPrevisionnelsDeCours(cours, professeurs);
    EnUnAppel<IServiceProfesseurPrevisionnel>(professeurs.VersTableau(),
                                              [&](IServiceProfesseurPrevisionnel& S, TOpenArray<uint32_t> A) {
                                                S.InitialiserDureeTableau(A, duree, OOT_AnnulerSiErreur);
                                              });
  } else if (avecDuree) {
    if (TXiServicePrevisionnel::EstActifAvecDuree(service)) {
      CreerAlignement(ANumero);
    } else {
      uint32_t cree = 0;
      Service<IServiceCoursPrevisionnel>()->CreerPourService(ANumero, 0, cree);
    }
  }
}

void TServiceServicePrevisionnel::ActualisationDureeDeGenre(uint32_t ANumero, TypeGenreDureePrev AGenreDuree,
                                                            const TypeDuree& ADuree) {
  DansTransaction([&] {
    TypeServicePrevisionnel service = Lire(ANumero);
    const TypeDuree ancienne = Duree(service, AGenreDuree);
    if (service.EstRegroupement) {
      for (const uint32_t membre : Fils(ANumero)) ActualisationDureeDeGenre(membre, AGenreDuree, ADuree);
      service = Lire(ANumero);
      Duree(service, AGenreDuree) = ADuree;
      Ecriture(Xi(), ANumero, service);
    } else if (service.EstPere) {
      TypeDuree somme;
      BaseTrv().XiRelationServicesPrevisionnels()->DureeDesFils(ANumero, AGenreDuree, somme);
      if (!(ADuree == somme)) {
        uint32_t fils = 0;
        TypeServicePrevisionnel nouveau = service;
        Duree(nouveau, AGenreDuree) = ADuree;
        if (BaseTrv().XiRelationServicesPrevisionnels()->PremierFilsAvecDuree(ANumero, AGenreDuree, fils)) {
          TypeServicePrevisionnel son = Lire(fils);
          ActualisationDureeDeGenre(fils, AGenreDuree, Duree(son, AGenreDuree) + (ADuree - somme));
        } else if (TXiServicePrevisionnel::EstPereAvecDuree(nouveau)) {
          CreerFilsEnGroupe(ANumero, ADuree - somme, service.Effectif, AGenreDuree, false, fils);
        }
      }
      service = Lire(ANumero);
      Duree(service, AGenreDuree) = ADuree;
      Ecriture(Xi(), ANumero, service);
      SuivreStructures(ANumero, AGenreDuree, ancienne, ADuree);
    } else {
      if (service.CreationManuelle) return;
      if (!(ADuree > 0.0)) {
        Supprimer(ANumero);
        return;
      }
      DetacherDAlignement(ANumero, true);
      service = Lire(ANumero);
      service.DureeClasse = TypeDuree();
      service.DureeDedoublee = TypeDuree();
      service.DureeReduite = TypeDuree();
      Duree(service, AGenreDuree) = ADuree;
      Ecriture(Xi(), ANumero, service);
      SuivreCours(ANumero);
    }
  });
}

void TServiceServicePrevisionnel::ActualisationDureeClasseEntiere(uint32_t ANumeroServicePrevisionnel,
                                                                  const TypeDuree& ADureeClasseEntiere) {
  ActualisationDureeDeGenre(ANumeroServicePrevisionnel, gdpClasse, ADureeClasseEntiere);
}

void TServiceServicePrevisionnel::ActualisationDureeDedoublee(uint32_t ANumeroServicePrevisionnel,
                                                              const TypeDuree& ADureeDedoublee) {
  ActualisationDureeDeGenre(ANumeroServicePrevisionnel, gdpDedoublee, ADureeDedoublee);
}

void TServiceServicePrevisionnel::ActualisationDureeReduite(uint32_t ANumeroServicePrevisionnel,
                                                            const TypeDuree& ADureeReduite) {
  ActualisationDureeDeGenre(ANumeroServicePrevisionnel, gdpReduite, ADureeReduite);
}

void TServiceServicePrevisionnel::ActualisationDuree(uint32_t ANumeroServicePrevisionnel,
                                                     const TypeDuree& ADureeClasse, const TypeDuree& ADureeDedoublee,
                                                     const TypeDuree& ADureeReduite) {
  const uint32_t n = ANumeroServicePrevisionnel;
  TypeServicePrevisionnel service = Lire(n);
  if (service.DureeClasse == ADureeClasse && service.DureeDedoublee == ADureeDedoublee &&
      service.DureeReduite == ADureeReduite)
    return;
  DansTransaction([&] {
    const TypeServicePrevisionnel ancien = service;
    service.DureeClasse = ADureeClasse;
    service.DureeDedoublee = ADureeDedoublee;
    service.DureeReduite = ADureeReduite;
    Ecriture(Xi(), n, service);
    SuivreCours(n);
    SuivreStructures(n, gdpClasse, ancien.DureeClasse, ADureeClasse);
    SuivreStructures(n, gdpDedoublee, ancien.DureeDedoublee, ADureeDedoublee);
    SuivreStructures(n, gdpReduite, ancien.DureeReduite, ADureeReduite);
  });
}

IPtr<IResultat> TServiceServicePrevisionnel::ActualisationDureeTableau(TOpenArray<uint32_t> ATableauServices,
                                                                     const TypeDuree& ADureeClasse,
                                                                     const TypeDuree& ADureeDedoublee,
                                                                     const TypeDuree& ADureeReduite,
                                                                     TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauServices, AOption,
                 [&](uint32_t n) { ActualisationDuree(n, ADureeClasse, ADureeDedoublee, ADureeReduite); });
}

// ---- Alignments

void TServiceServicePrevisionnel::CreerAlignement(uint32_t ANumeroServicePrevisionnel) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t n = ANumeroServicePrevisionnel;
  const TypeServicePrevisionnel service = Lire(n);
  if (!TXiServicePrevisionnel::EstActifAvecDuree(service) ||
      base.XiAlignementMatierePrevisionnel()->ArticleExiste(service.NumeroAlignementMatiere))
    return;
  DansTransaction([&] {
    uint32_t alignement = 0;
    Service<IServiceAlignementPrevisionnel>()->Creer(service.NumeroMatiere, cSansCouleur, alignement);
    uint32_t lien = 0;
    Service<IServiceAlignementMatierePrevisionnel>()->Creer(service.NumeroMatiere, alignement, lien);
    uint32_t cours = base.RequetesPrevisionnels()->CoursPrevisionnelDuService(n);
    if (cours != 0) {
      TypeCoursPrevisionnel enregistrement;
      base.XiCoursPrevisionnel()->LireArticle(cours, enregistrement);
      // The course of an alignment belongs to no service.
      enregistrement.NumeroServicePrev = 0;
      enregistrement.NumeroAlignementPrev = alignement;
      Service<IServiceCoursPrevisionnel>()->ModifierSurModele(cours, enregistrement);
      ModifierAlignementMatierePrevisionnel(n, lien);
    } else {
      ModifierAlignementMatierePrevisionnel(n, lien);
      Service<IServiceCoursPrevisionnel>()->CreerPourService(n, alignement, cours);
    }
    uint32_t professeur = 0;
    Service<IServiceProfesseurPrevisionnel>()->Creer(lien, cours, 0, professeur);
  });
}

void TServiceServicePrevisionnel::SupprimerAlignement(uint32_t ANumeroServicePrevisionnel) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t n = ANumeroServicePrevisionnel;
  const TypeServicePrevisionnel service = Lire(n);
  TypeAlignementMatierePrevisionnel lien;
  if (!base.XiAlignementMatierePrevisionnel()->TryLireArticle(service.NumeroAlignementMatiere, lien)) return;
  DansTransaction([&] {
    const uint32_t alignement = lien.NumeroAlignementPrev;
    const uint32_t niveau = base.XiClassePrev()->NumeroNiveauDeClassePrev(service.NumeroClassePrev);
    if (Xi().NombreServicesDAlignement(alignement) <= 1) {
      const uint32_t cours = base.RequetesPrevisionnels()->CoursPrevisionnelDuService(n);
      if (cours != 0) {
        TypeCoursPrevisionnel enregistrement;
        base.XiCoursPrevisionnel()->LireArticle(cours, enregistrement);
        enregistrement.NumeroAlignementPrev = 0;
        enregistrement.NumeroServicePrev = n;
        enregistrement.NumeroNiveau = niveau;
        Service<IServiceCoursPrevisionnel>()->ModifierSurModele(cours, enregistrement);
      }
      Service<IServiceAlignementPrevisionnel>()->Supprimer(alignement);
    } else {
      if (DureeTotaleServicePrevModif(service) > 0.0) {
        TypeCoursPrevisionnel cours;
        base.XiCoursPrevisionnel()->InitialiserArticle(cours);
        cours.NumeroServicePrev = n;
        cours.NumeroAlignementPrev = 0;
        cours.NumeroNiveau = niveau;
        uint32_t cree = 0;
        Service<IServiceCoursPrevisionnel>()->CreerSurModele(cours, cree);
      }
      if (Xi().NombreServicesDAlignementMatiere(service.NumeroAlignementMatiere) <= 1)
        Service<IServiceAlignementMatierePrevisionnel>()->Supprimer(service.NumeroAlignementMatiere);
    }
    ModifierAlignementMatierePrevisionnel(n, 0);
    if (base.XiAlignementPrevisionnel()->ArticleExiste(alignement) && Xi().NombreServicesDAlignement(alignement) == 1) {
      const uint32_t restant = Xi().NumerosServicesDAlignement(alignement).Element(0);
      Service<IServiceAlignementPrevisionnel>()->ModifierMatiere(alignement, Lire(restant).NumeroMatiere);
      Service<IServiceAlignementPrevisionnel>()->ModifierCouleur(alignement, cSansCouleur);
    }
  });
}

void TServiceServicePrevisionnel::DetacherDAlignement(uint32_t ANumeroServicePrevisionnel,
                                                      bool AConserverProfesseurs) {
  TBaseXiTrv& base = BaseTrv();
  TRequetesPrevisionnels& requetes = *base.RequetesPrevisionnels();
  const uint32_t n = ANumeroServicePrevisionnel;
  const TypeServicePrevisionnel service = Lire(n);
  TypeAlignementMatierePrevisionnel ancienLien;
  if (!base.XiAlignementMatierePrevisionnel()->TryLireArticle(service.NumeroAlignementMatiere, ancienLien)) return;
  DansTransaction([&] {
    const uint32_t ancien = ancienLien.NumeroAlignementPrev;
    const IPtr<IServiceAlignementPrevisionnel> alignements = Service<IServiceAlignementPrevisionnel>();
    if (Xi().NombreServicesDAlignement(ancien) <= 1) {
      alignements->ModifierMatiere(ancien, service.NumeroMatiere);
      alignements->ModifierCouleur(ancien, cSansCouleur);
      return;
    }
    const TDynArray<uint32_t> anciensProfesseurs =
        base.XiProfesseurPrevisionnel()->NumerosProfesseursDAlignementMatiere(service.NumeroAlignementMatiere)
            .VersTableau();
    uint32_t nouvel = 0;
    alignements->Creer(service.NumeroMatiere, cSansCouleur, nouvel);
    uint32_t lien = service.NumeroAlignementMatiere;
    bool nouveauLien = false;
    if (Xi().NombreServicesDAlignementMatiere(lien) <= 1) {
      TypeAlignementMatierePrevisionnel deplace = ancienLien;
      deplace.NumeroAlignementPrev = nouvel;
      Service<IServiceAlignementMatierePrevisionnel>()->ModifierSurModele(lien, deplace);
    } else {
      Service<IServiceAlignementMatierePrevisionnel>()->Creer(service.NumeroMatiere, nouvel, lien);
      ModifierAlignementMatierePrevisionnel(n, lien);
      nouveauLien = true;
    }
    TypeCoursPrevisionnel nouveauCours;
    base.XiCoursPrevisionnel()->InitialiserArticle(nouveauCours);
    nouveauCours.NumeroServicePrev = 0;
    nouveauCours.NumeroAlignementPrev = nouvel;
    nouveauCours.NumeroNiveau = requetes.NiveauDuServicePrevisionnel(nouvel);
    uint32_t cours = 0;
    Service<IServiceCoursPrevisionnel>()->CreerSurModele(nouveauCours, cours);

    if (Xi().NombreServicesDAlignement(ancien) == 1) {
      const uint32_t restant = Xi().NumerosServicesDAlignement(ancien).Element(0);
      alignements->ModifierMatiere(ancien, Lire(restant).NumeroMatiere);
      alignements->ModifierCouleur(ancien, cSansCouleur);
      const uint32_t ancienCours = base.XiCoursPrevisionnel()->NumeroCoursPrevisionnelDAlignement(ancien);
      if (ancienCours != 0)
        Service<IServiceCoursPrevisionnel>()->ModifierNiveau(ancienCours, requetes.NiveauDuServicePrevisionnel(ancien));
    }

    if (!AConserverProfesseurs) {
      SupprimerLignes<IServiceProfesseurPrevisionnel>(
          base.XiProfesseurPrevisionnel()->NumerosProfesseursDAlignementMatiere(lien).VersTableau());
      uint32_t professeur = 0;
      Service<IServiceProfesseurPrevisionnel>()->Creer(lien, cours, 0, professeur);
    } else if (nouveauLien && anciensProfesseurs.Length() != 0) {
      TypeDuree duree;
      requetes.DureeCoursPrevisionnel(cours, false, duree);
      const IPtr<IServiceProfesseurPrevisionnel> professeurs = Service<IServiceProfesseurPrevisionnel>();
      for (const uint32_t ancienProfesseur : anciensProfesseurs) {
        TypeProfesseurPrevisionnel copie;
        base.XiProfesseurPrevisionnel()->LireArticle(ancienProfesseur, copie);
        copie.NumeroAlignementMatiere = lien;
        copie.Duree = duree;
        uint32_t cree = 0;
        professeurs->CreerSurModele(copie, cree);
      }
    }
  });
}

IPtr<IResultat> TServiceServicePrevisionnel::DetacherTableauDAlignement(TOpenArray<uint32_t> ATableauServices,
                                                                      bool AConserverProfesseurs,
                                                                      TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauServices, AOption,
                 [&](uint32_t n) { DetacherDAlignement(n, AConserverProfesseurs); });
}

void TServiceServicePrevisionnel::DetacherDeSesRegroupements(uint32_t ANumeroServicePrevisionnel,
                                                             TypeGenresDureePrev AGenresDurees) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t n = ANumeroServicePrevisionnel;
  DansTransaction([&] {
    for (const TypeGenreDureePrev genre : {gdpClasse, gdpDedoublee, gdpReduite}) {
      if (!AGenresDurees.Contient(genre)) continue;
      TXiRelationStructureServiceClassePrev& liens = *base.XiRelationStructureServiceClassePrev();
      const uint32_t structure = liens.NumeroStructureDeServiceEtGenreDuree(n, genre);
      if (structure == 0 || !base.RequetesPrevisionnels()->StructureAPlusieursServices(structure)) continue;
      Service<IServiceRelationStructureServiceClassePrev>()->Supprimer(liens.NumeroRelation(structure, n));
      Service<IServiceStructureClassePrev>()->ModifierNombreStructures(structure, cEffectifACalculer);
      Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(n, TypeGenresDureePrev{genre});
    }
  });
}

IPtr<IResultat> TServiceServicePrevisionnel::DetacherTableauDeSesRegroupements(TOpenArray<uint32_t> ATableauServices,
                                                                             TypeGenresDureePrev AGenresDurees,
                                                                             TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Modification, ATableauServices, AOption,
                 [&](uint32_t n) { DetacherDeSesRegroupements(n, AGenresDurees); });
}

// ---- Deletion

void TServiceServicePrevisionnel::Supprimer(uint32_t ANumeroServicePrevisionnel) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t n = ANumeroServicePrevisionnel;
  TXi::VerifierArticleExiste(&Xi(), n, false);
  const TypeServicePrevisionnel service = Lire(n);
  TXiRelationServicesPrevisionnels& peres = *base.XiRelationServicesPrevisionnels();
  DansTransaction([&] {
    const uint32_t lienPere = peres.NumeroRelationDeServiceFils(n);
    const uint32_t pere = peres.NumeroServicePere(n);
    const TDynArray<uint32_t> liensMEF =
        base.XiRelationServicePrevisionnelMatiereMEF()->NumerosRelationsDeService(n).VersTableau();
    if (service.EstPere) {
      if (lienPere != 0 && pere != n) {
        Service<IServiceRelationServicesPrevisionnels>()->Supprimer(lienPere);
        TypeServicePrevisionnel regroupement = Lire(pere);
        if (regroupement.NombreDeFils > 0) --regroupement.NombreDeFils;
        if (regroupement.NombreDeFils == 0) regroupement.EstRegroupement = false;
        Ecriture(Xi(), pere, regroupement);
        if (regroupement.NombreDeFils == 0 && TXiServicePrevisionnel::EstPereAvecDuree(Lire(pere))) {
          CreerFilsDePere(pere, false);
          Service<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(pere, cGenresServicePrevModif);
        }
      }
      SupprimerTableau(Fils(n), OOT_AnnulerSiErreur);
      SupprimerLignes<IServiceRelationServicePrevisionnelMatiereMEF>(liensMEF);
    } else {
      SupprimerAlignement(n);
      const uint32_t cours = base.RequetesPrevisionnels()->CoursPrevisionnelDuService(n);
      if (cours != 0) Service<IServiceCoursPrevisionnel>()->Supprimer(cours);
      SupprimerLignes<IServiceRelationServicePrevisionnelMatiereMEF>(liensMEF);
      if (lienPere != 0 && pere != 0 && pere != n) {
        Service<IServiceRelationServicesPrevisionnels>()->Supprimer(lienPere);
        TypeServicePrevisionnel p = Lire(pere);
        if (p.NombreDeFils > 0) --p.NombreDeFils;
        if (p.NombreDeFils == 0) p.Desactive = true;
        Ecriture(Xi(), pere, p);
        if (!TXiServicePrevisionnel::EstPereAvecDuree(p))
          Service<IServiceStructureClassePrev>()->SupprimerDeServicePrevPourGenresDuree(pere, cGenresServicePrevModif);
      }
    }
    Service<IServiceStructureClassePrev>()->SupprimerDeServicePrevPourGenresDuree(n, cGenresServicePrevModif);
    SupprimerTableau(Fils(n), OOT_AnnulerSiErreur);
    Suppression(Xi(), n, Controle::Aucun);
  });
}

IPtr<IResultat> TServiceServicePrevisionnel::SupprimerTableau(TOpenArray<uint32_t> ATableauServices,
                                                            TypeOptionOperationTableau AOption) {
  return Tableau(GenreTableau::Suppression, ATableauServices, AOption, [&](uint32_t n) { Supprimer(n); });
}
