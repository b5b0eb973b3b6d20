#include "services/structure/ImplServiceTrv_Partition.h"

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_GAEV.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/framework/NumerosLignes.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "services/structure/EGACoule.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_Partition.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"

MK_DEFINIR_CADRE_SERVICE(TServicePartition, IServicePartition, DescriptionServicePartition, cMasqueClientsTrvEtVlm)

// A namespace of their own: the sources of a layer are compiled in batches.
namespace ImplServiceTrv_Partition {

// The two palette entries the partitions of a class take in turn.
constexpr int32_t cCouleurPaire = 5;
constexpr int32_t cCouleurImpaire = 11;

}  // namespace ImplServiceTrv_Partition

using namespace ImplServiceTrv_Partition;

TXiPartition& TServicePartition::Xi() const { return *BaseTrv().XiPartition(); }

void TServicePartition::CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), APartition);
}

void TServicePartition::Creer(const Chaine& ANom, uint32_t ANumeroClasse,
                              TypeGenreGenerationAutomatiquePartie AGenerationAutomatique, bool AGAEV,
                              uint32_t& ANumeroCree) {
  // A class of no row is told as such, not as a reference the new row
  // would break.
  BaseTrv().XiClasse()->VerifierArticleExiste(ANumeroClasse, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypePartition& APartition) {
    APartition.Nom = ANom;
    APartition.NumeroClasse = ANumeroClasse;
    APartition.GenerationAutomatique = AGenerationAutomatique;
    APartition.Gaev = AGAEV;
  });
}

void TServicePartition::ModifierNom(uint32_t ANumeroPartition, const Chaine& ANom) {
  DansTransaction([&] {
    ModificationChampSansControle(Xi(), ANumeroPartition, &TypePartition::Nom, ANom);
    if (BaseTrv().XiPartieDeClasse()->GetPartiesDePartition(ANumeroPartition).Count() != 0)
      MettreAJourCouleurDeClasse(Xi().GetNumeroClasse(ANumeroPartition));
  });
}

void TServicePartition::MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) {
  BaseTrv().XiClasse()->VerifierArticleExiste(ANumeroClasse, false);
  DansTransaction([&] {
    TXiPartieDeClasse& parties = *BaseTrv().XiPartieDeClasse();
    const TDynArray<uint32_t> partitions =
        NumerosLignes::Ensemble(Xi().GetPartitionsDeClasse(ANumeroClasse)).VersTableau();
    bool paire = true;
    for (const uint32_t partition : partitions) {
      if (parties.GetPartiesDePartition(partition).Count() == 0) continue;
      try {
        ModifierCouleurParties(partition, CouleursEGA[paire ? cCouleurPaire : cCouleurImpaire]);
        paire = !paire;
      } catch (const Exception&) {
        // A partition that refuses its colour keeps the one it had; the
        // next one takes the turn it would have taken.
      }
    }
  });
}

TypeEnsembleCardinal TServicePartition::PartitionsABasculer(TOpenArray<uint32_t> ATableauPartitions, bool AGaev,
                                                            bool AForcerPropagation) {
  TypeEnsembleCardinal demandees;
  demandees.Assigner(ATableauPartitions);
  TypeEnsembleCardinal atteintes;
  TRequetesGAEV& requetes = *BaseTrv().RequetesGAEV();
  bool possible = false;
  if (AGaev) {
    TypeRaisonsGAEV raisons = 0;
    possible = requetes.VerifierPartitions(demandees, raisons, atteintes);
  } else {
    possible = requetes.ParcourirPartitions(demandees, atteintes);
  }
  if (!possible || (!AForcerPropagation && !atteintes.EstEgal(demandees))) LeverResultatModificationImpossible(nullptr);
  return atteintes;
}

void TServicePartition::AffecterGAEVPartie(uint32_t ANumeroPartie) {
  TBaseXiTrv& base = BaseTrv();
  TXiPartieDeClasse& parties = *base.XiPartieDeClasse();
  TypePartieDeClasse partie;
  parties.LireArticle(ANumeroPartie, partie);
  EnUnAppel<IServiceRelationPartiesDeClasse>(
      parties.GetPartiesDeClasseHorsPartition(partie.NumeroClasse, partie.NumeroPartition).VersTableau(),
      [ANumeroPartie](IServiceRelationPartiesDeClasse& S, TOpenArray<uint32_t> N) {
        S.LierLaPartieAuxParties(ANumeroPartie, N, true, true);
      });
  TXiRelationPartiesDeClasse& relations = *base.XiRelationPartiesDeClasse();
  TypeListeCardinal aSupprimer;
  for (const uint32_t soeur : parties.GetPartiesSoeurs(ANumeroPartie).VersTableau())
    aSupprimer.AjouterTableau(relations.NumerosRelationsEntreParties(ANumeroPartie, soeur).VersTableau());
  SupprimerLignes<IServiceRelationPartiesDeClasse>(aSupprimer.VersTableau());
}

void TServicePartition::EnleverGAEVPartie(uint32_t ANumeroPartie) {
  TBaseXiTrv& base = BaseTrv();
  TXiPartieDeClasse& parties = *base.XiPartieDeClasse();
  TXiRelationPartiesDeClasse& relations = *base.XiRelationPartiesDeClasse();
  TRequetesEleve& eleves = *base.RequetesEleve();
  TypePartieDeClasse partie;
  parties.LireArticle(ANumeroPartie, partie);
  TypeListeCardinal facultatives;
  for (const uint32_t autre :
       parties.GetPartiesDeClasseHorsPartition(partie.NumeroClasse, partie.NumeroPartition).VersTableau()) {
    if (parties.EstPartieGAEV(autre) || eleves.PartiesOntElevesCommuns(ANumeroPartie, autre)) continue;
    facultatives.AjouterTableau(relations.NumerosRelationsEntreParties(ANumeroPartie, autre).VersTableau());
  }
  EnUnAppel<IServiceRelationPartiesDeClasse>(facultatives.VersTableau(),
                                             [](IServiceRelationPartiesDeClasse& S, TOpenArray<uint32_t> N) {
                                               S.ModifierObligatoireTableau(N, false, OOT_AnnulerSiErreur);
                                             });
}

void TServicePartition::AffecterGAEVTableau(TOpenArray<uint32_t> ATableauPartitions, bool AForcerPropagation) {
  const TDynArray<uint32_t> partitions = PartitionsABasculer(ATableauPartitions, true, AForcerPropagation).VersTableau();
  DansTransaction([&] {
    TXiPartieDeClasse& parties = *BaseTrv().XiPartieDeClasse();
    for (const uint32_t partition : partitions) {
      ModificationChampSansControle(Xi(), partition, &TypePartition::Gaev, Boolean(true));
      for (const uint32_t partie : parties.GetPartiesDePartition(partition).VersTableau()) AffecterGAEVPartie(partie);
    }
  });
}

void TServicePartition::EnleverGAEVTableau(TOpenArray<uint32_t> ATableauPartitions, bool AForcerPropagation) {
  const TDynArray<uint32_t> partitions =
      PartitionsABasculer(ATableauPartitions, false, AForcerPropagation).VersTableau();
  DansTransaction([&] {
    TXiPartieDeClasse& parties = *BaseTrv().XiPartieDeClasse();
    for (const uint32_t partition : partitions) {
      ModificationChampSansControle(Xi(), partition, &TypePartition::Gaev, Boolean(false));
      for (const uint32_t partie : parties.GetPartiesDePartition(partition).VersTableau()) EnleverGAEVPartie(partie);
    }
  });
}

void TServicePartition::Supprimer(uint32_t ANumeroPartition, bool AGestionParEleve) {
  const uint32_t partition = ANumeroPartition;
  Verifier(&Xi(), partition, Controle::Existence);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    EnUnAppel<IServicePartieDeClasse>(
        base.XiPartieDeClasse()->GetPartiesDePartition(partition).VersTableau(),
        [AGestionParEleve](IServicePartieDeClasse& S, TOpenArray<uint32_t> N) {
          S.SupprimerTableau(N, AGestionParEleve, OOT_AnnulerSiErreur);
        });
    EnUnAppel<IServiceSaisiePrecision>(base.XiSaisiePrecision()->NumerosPrecisionsDePartition(partition).VersTableau(),
                                       [](IServiceSaisiePrecision& S, TOpenArray<uint32_t> N) {
                                         S.ModifierPartitionTableau(N, 0, OOT_AnnulerSiErreur);
                                       });
    // Deleting the last part has already deleted the partition.
    if (Xi().ArticleExiste(partition) && !Xi().Supprimer(partition)) TServicesBase::LeverResultatArticleParDefaut(&Xi());
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Partition_Operations.inc"
