// The changes of a subject-MEF link that the forecast built from it
// follows: its forecast services, its structures and their links.
#include "base/BaseXiTrv.h"
#include "datacore/IndexComparaison.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/forecast/ImplServiceTrv_RelationMatiereMEF.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace {

bool ServiceParmi(const TDynArray<uint32_t>& ANumeros, uint32_t ANumero) {
  for (const uint32_t numero : ANumeros)
    if (numero == ANumero) return true;
  return false;
}

TDynArray<uint32_t> LiensDisciplineStructure(TBaseXiTrv& ABase, uint32_t AStructure) {
  TCardinalDynArray liens;
  ABase.XiRelationDisciplineStructurePRV()->NumerosRelationsDeStructure(AStructure, liens);
  return liens;
}

}  // namespace

// ---- Subject, weighting, discipline, election mode

void TServiceRelationMatiereMEF::ModifierChampPropage(uint32_t ANumero, GenreChangement AGenre, uint32_t AValeur,
                                                      const std::function<void(TypeRelationMatiereMEF&)>& AChanger) {
  DansTransaction([&] {
    // The services that follow the link are those that still agree with it
    // before the change.
    const TDynArray<uint32_t> conformes =
        BaseTrv().XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesConformesDeRelation(ANumero).VersTableau();
    TypeRelationMatiereMEF relation = Lire(ANumero);
    const uint32_t ancienneDiscipline = relation.NumeroDiscipline;
    AChanger(relation);
    Ecriture(Xi(), ANumero, relation);
    if (AGenre == GenreChangement::Discipline)
      ChangerDisciplineDesStructures(ANumero, ancienneDiscipline, relation.NumeroDiscipline);
    PropagerAuxServicesPrevisionnels(ANumero, AGenre, TypeDuree{}, AValeur, conformes);
  });
}

void TServiceRelationMatiereMEF::ModifierMatiere(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroMatiere) {
  TXi::VerifierArticleExiste(BaseTrv().XiMatiere(), ANumeroMatiere, false);
  ModifierChampPropage(ANumeroRelationMatiereMEF, GenreChangement::Matiere, ANumeroMatiere,
                       [&](TypeRelationMatiereMEF& R) { R.NumeroMatiere = ANumeroMatiere; });
}

void TServiceRelationMatiereMEF::ModifierPonderation(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroPonderation) {
  TXi::VerifierArticleExiste(BaseTrv().XiPonderation(), ANumeroPonderation, false);
  ModifierChampPropage(ANumeroRelationMatiereMEF, GenreChangement::Ponderation, ANumeroPonderation,
                       [&](TypeRelationMatiereMEF& R) { R.NumeroPonderation = ANumeroPonderation; });
}

void TServiceRelationMatiereMEF::ModifierDiscipline(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroDiscipline) {
  ModifierChampPropage(ANumeroRelationMatiereMEF, GenreChangement::Discipline, ANumeroDiscipline,
                       [&](TypeRelationMatiereMEF& R) { R.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceRelationMatiereMEF::ModifierModaliteDElection(uint32_t ANumeroRelationMatiereMEF,
                                                           TypeModaliteDElection AModaliteDElection) {
  ModifierChampPropage(ANumeroRelationMatiereMEF, GenreChangement::ModaliteDElection,
                       static_cast<uint32_t>(AModaliteDElection),
                       [&](TypeRelationMatiereMEF& R) { R.ModaliteDElection = AModaliteDElection; });
}

// ---- Establishment durations

void TServiceRelationMatiereMEF::ModifierDureeEtablissement(uint32_t ANumero, TypeGenreDureePrev AGenreDuree,
                                                            const TypeDuree& ADuree) {
  static constexpr GenreChangement cChangements[] = {GenreChangement::DureeClasse, GenreChangement::DureeDedoublee,
                                                     GenreChangement::DureeReduite};
  TypeRelationMatiereMEF relation = Lire(ANumero);
  DansTransaction([&] {
    const TDynArray<uint32_t> conformes =
        BaseTrv().XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesConformesDeRelation(ANumero).VersTableau();
    TypeDuree& champ = DureeEtablissement(relation, AGenreDuree);
    const TypeDuree ancienne = champ;
    champ = ADuree;
    Ecriture(Xi(), ANumero, relation);
    PropagerAuxServicesPrevisionnels(ANumero, cChangements[AGenreDuree], ADuree, 0, conformes);
    if (!TypeDuree::EstDifferente(ancienne, ADuree)) return;
    if (ancienne == 0.0) {
      if (MEFANiveau(relation.NumeroMEF))
        CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumero, TypeGenresDureePrev{AGenreDuree});
    } else {
      ActualiserDureeDesStructuresPRV(ANumero, AGenreDuree, ADuree);
    }
  });
}

void TServiceRelationMatiereMEF::ModifierDureeClasseEtablissement(uint32_t ANumeroRelationMatiereMEF,
                                                                  const TypeDuree& ADuree) {
  ModifierDureeEtablissement(ANumeroRelationMatiereMEF, gdpClasse, ADuree);
}

void TServiceRelationMatiereMEF::ModifierDureeDedoubleeEtablissement(uint32_t ANumeroRelationMatiereMEF,
                                                                     const TypeDuree& ADuree) {
  ModifierDureeEtablissement(ANumeroRelationMatiereMEF, gdpDedoublee, ADuree);
}

void TServiceRelationMatiereMEF::ModifierDureeReduiteEtablissement(uint32_t ANumeroRelationMatiereMEF,
                                                                   const TypeDuree& ADuree) {
  ModifierDureeEtablissement(ANumeroRelationMatiereMEF, gdpReduite, ADuree);
}

// ---- Head counts

void TServiceRelationMatiereMEF::ModifierEffectifPropage(
    uint32_t ANumero, TypeGenresDureePrev AGenres, const std::function<void(TypeRelationMatiereMEF&)>& AChanger) {
  TBaseXiTrv& base = BaseTrv();
  TypeRelationMatiereMEF relation = Lire(ANumero);
  AChanger(relation);
  DansTransaction([&] {
    Ecriture(Xi(), ANumero, relation);
    TXiRelationStructureMatiereMEF& liensStructures = *base.XiRelationStructureMatiereMEF();
    for (const uint32_t lien : liensStructures.NumerosRelationsDeRelationMatiereMEF(ANumero).VersTableau()) {
      TypeRelationStructureMatiereMEF ligne;
      TypeStructurePRV structure;
      if (!liensStructures.TryLireArticle(lien, ligne) ||
          !base.XiStructurePRV()->TryLireArticle(ligne.NumeroStructure, structure) ||
          !AGenres.Contient(structure.GenreDuree))
        continue;
      ViderStructure(ligne.NumeroStructure);
    }
  });
}

void TServiceRelationMatiereMEF::ModifierEffectif(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectif) {
  ModifierEffectifPropage(ANumeroRelationMatiereMEF, TypeGenresDureePrev{gdpClasse, gdpDedoublee},
                          [&](TypeRelationMatiereMEF& R) { R.Effectif = AEffectif; });
}

void TServiceRelationMatiereMEF::ModifierEffectifParGroupe(uint32_t ANumeroRelationMatiereMEF,
                                                           uint32_t AEffectifParGroupe) {
  ModifierEffectifPropage(ANumeroRelationMatiereMEF, TypeGenresDureePrev{gdpDedoublee},
                          [&](TypeRelationMatiereMEF& R) { R.EffectifParGroupe = AEffectifParGroupe; });
}

void TServiceRelationMatiereMEF::ViderStructure(uint32_t AStructure) {
  Service<IServiceRelationDisciplineStructurePRV>()->SupprimerTableau(LiensDisciplineStructure(BaseTrv(), AStructure),
                                                                      OOT_AnnulerSiErreur);
  const IPtr<IServiceStructurePRV> structures = Service<IServiceStructurePRV>();
  structures->ModifierNombreClasses(AStructure, 0, false);
  structures->ModifierNombreGroupes(AStructure, 0, false);
}

// ---- The forecast services

void TServiceRelationMatiereMEF::PropagerAuxServicesPrevisionnels(uint32_t ANumero, GenreChangement AGenre,
                                                                  const TypeDuree& ADuree, uint32_t AValeur,
                                                                  const TDynArray<uint32_t>& AConformes) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationServicePrevisionnelMatiereMEF& liensServices = *base.XiRelationServicePrevisionnelMatiereMEF();
  const TRequetesPrevisionnels& requetes = *base.RequetesPrevisionnels();
  const IPtr<IServiceServicePrevisionnel> servicesPrev = Service<IServiceServicePrevisionnel>();
  for (const uint32_t service : liensServices.NumerosServicesDeRelationMatiereMEF(ANumero).VersTableau()) {
    TypeServicePrevisionnel ligne;
    if (!ServiceParmi(AConformes, service) || !base.XiServicePrevisionnel()->TryLireArticle(service, ligne)) continue;
    const uint32_t classe = ligne.NumeroClassePrev;
    if (!base.XiClassePrev()->ArticleExiste(classe)) continue;
    const uint32_t autre = liensServices.NumeroServiceCorrespondant(classe, ANumero);
    const bool autreDistinct = autre != 0 && autre != service;

    if (liensServices.NumerosMEFDeService(service).Count() > 1) {
      // Shared with other MEF: the link leaves it for a service of its own.
      const bool automatique = requetes.EffectifServiceConformeAuxMEF(service);
      const uint32_t lien = liensServices.NumeroRelation(service, ANumero);
      if (lien != 0) Service<IServiceRelationServicePrevisionnelMatiereMEF>()->Supprimer(lien);
      if (automatique) servicesPrev->ModifierEffectif(service, cEffectifACalculer);
      if (autreDistinct) {
        const bool autreAutomatique = requetes.EffectifServiceConformeAuxMEF(autre);
        LierServicePrevisionnel(autre, ANumero);
        if (autreAutomatique) servicesPrev->ModifierEffectif(autre, cEffectifACalculer);
      } else {
        uint32_t cree = 0;
        servicesPrev->CreerSelonRelationMatiereMEFPourClassePrev(ANumero, classe, false, cree);
      }
      continue;
    }
    if (autreDistinct) {
      // Another service of the class already fits the changed link.
      const bool autreAutomatique = requetes.EffectifServiceConformeAuxMEF(autre);
      LierServicePrevisionnel(autre, ANumero);
      servicesPrev->Supprimer(service);
      if (autreAutomatique) servicesPrev->ModifierEffectif(autre, cEffectifACalculer);
      continue;
    }
    switch (AGenre) {
      case GenreChangement::Matiere:
        servicesPrev->ModifierMatiere(service, AValeur);
        break;
      case GenreChangement::Ponderation:
        servicesPrev->ModifierPonderation(service, AValeur);
        break;
      case GenreChangement::Discipline:
        servicesPrev->ModifierDiscipline(service, AValeur);
        break;
      case GenreChangement::ModaliteDElection:
        servicesPrev->ModifierModaliteDElection(service, static_cast<TypeModaliteDElection>(AValeur));
        break;
      case GenreChangement::DureeClasse:
        servicesPrev->ActualisationDureeClasseEntiere(service, ADuree);
        break;
      case GenreChangement::DureeDedoublee:
        servicesPrev->ActualisationDureeDedoublee(service, ADuree);
        break;
      case GenreChangement::DureeReduite:
        servicesPrev->ActualisationDureeReduite(service, ADuree);
        break;
    }
  }
}

// ---- The structures

void TServiceRelationMatiereMEF::ChangerDisciplineDesStructures(uint32_t ANumero, uint32_t AAncienne,
                                                                uint32_t ANouvelle) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationStructureMatiereMEF& liensStructures = *base.XiRelationStructureMatiereMEF();
  TXiStructurePRV& tableStructures = *base.XiStructurePRV();
  const IPtr<IServiceStructurePRV> structures = Service<IServiceStructurePRV>();
  const IPtr<IServiceRelationStructureMatiereMEF> liens = Service<IServiceRelationStructureMatiereMEF>();
  const IPtr<IServiceRelationDisciplineStructurePRV> disciplines = Service<IServiceRelationDisciplineStructurePRV>();
  for (const uint32_t lien : liensStructures.NumerosRelationsDeRelationMatiereMEF(ANumero).VersTableau()) {
    TypeRelationStructureMatiereMEF ligne;
    TypeStructurePRV structure;
    if (!liensStructures.TryLireArticle(lien, ligne) ||
        !tableStructures.TryLireArticle(ligne.NumeroStructure, structure))
      continue;
    const uint32_t ancienne = ligne.NumeroStructure;
    if (liensStructures.EstStructureAUneRelation(ancienne)) {
      bool modifiee = true;
      try {
        structures->ModifierDiscipline(ancienne, ANouvelle);
      } catch (const Exception&) {
        // Refused (another structure already has these values with the new
        // discipline): the link moves to that one instead.
        modifiee = false;
      }
      if (modifiee) {
        TCardinalDynArray liensDiscipline;
        base.XiRelationDisciplineStructurePRV()->NumerosRelationsDeStructureEtDiscipline(ancienne, AAncienne,
                                                                                      liensDiscipline);
        disciplines->ModifierDisciplineTableau(liensDiscipline, ANouvelle, OOT_AnnulerSiErreur);
      } else {
        TypeStructurePRV cle = structure;
        cle.NumeroDiscipline = ANouvelle;
        const uint32_t autre = tableStructures.FIndexCle->NumeroPremierEgal(cle, 8);
        if (autre != 0) {
          liens->ModifierStructure(lien, autre);
          disciplines->SupprimerTableau(LiensDisciplineStructure(base, ancienne), OOT_AnnulerSiErreur);
          structures->ModifierNombreClasses(autre, 0, false);
          structures->ModifierNombreGroupes(autre, 0, false);
        }
        structures->Supprimer(ancienne);
      }
    } else {
      ViderStructure(ancienne);
    }
    const uint32_t nouvelle = StructureDeGenre(ANumero, structure.GenreDuree);
    if (nouvelle == 0) continue;
    if (liensStructures.ArticleExiste(lien)) {
      liens->ModifierStructure(lien, nouvelle);
    } else if (liensStructures.NumeroRelation(nouvelle, ANumero) == 0) {
      // The link went with its old structure: the link gets one to the
      // structure that now fits it.
      uint32_t cree = 0;
      liens->Creer(nouvelle, ANumero, cree);
    }
  }
}

void TServiceRelationMatiereMEF::ActualiserDureeDesStructuresPRV(uint32_t ANumeroRelationMatiereMEF,
                                                                 TypeGenreDureePrev AGenreDuree, const TypeDuree&) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    TypeRelationMatiereMEF relation = Lire(ANumeroRelationMatiereMEF);
    TXiRelationStructureMatiereMEF& liensStructures = *base.XiRelationStructureMatiereMEF();
    const IPtr<IServiceStructurePRV> structures = Service<IServiceStructurePRV>();
    const IPtr<IServiceRelationStructureMatiereMEF> liens = Service<IServiceRelationStructureMatiereMEF>();
    for (const uint32_t lien :
         liensStructures.NumerosRelationsDeRelationMatiereMEF(ANumeroRelationMatiereMEF).VersTableau()) {
      TypeRelationStructureMatiereMEF ligne;
      TypeStructurePRV structure;
      if (!liensStructures.TryLireArticle(lien, ligne) ||
          !base.XiStructurePRV()->TryLireArticle(ligne.NumeroStructure, structure) ||
          structure.GenreDuree != AGenreDuree)
        continue;
      const uint32_t numero = ligne.NumeroStructure;
      if (AGenreDuree == gdpClasse)
        structures->ModifierNombreClasses(numero, 0, false);
      else
        structures->ModifierNombreGroupes(numero, 0, false);
      Service<IServiceRelationDisciplineStructurePRV>()->SupprimerTableau(LiensDisciplineStructure(base, numero),
                                                                          OOT_AnnulerSiErreur);
      if (liensStructures.EstStructureAUneRelation(numero)) {
        structures->Supprimer(numero);
        CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroRelationMatiereMEF, TypeGenresDureePrev{AGenreDuree});
        continue;
      }
      if (!(DureeEtablissement(relation, AGenreDuree) > 0.0)) {
        liens->Supprimer(lien);
        continue;
      }
      const uint32_t nouvelle = StructureDeGenre(ANumeroRelationMatiereMEF, AGenreDuree);
      if (nouvelle != 0) liens->ModifierStructure(lien, nouvelle);
    }
  });
}
