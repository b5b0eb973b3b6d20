#include "queries/Requetes_GAEV.h"

#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_PartiesDeClasse.h"
#include "queries/RequetesVlm_Eleve.h"
#include "queries/RequetesVlm_Groupe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"

MK_DEFINIR_CLASSE(TRequetesGAEV, TRequetesXi, nullptr)

// The state of one walk: the parts already checked, those still to check
// and the reasons found so far.
struct TRequetesGAEV::TParcours {
  TypeEnsembleCardinal FVisitees;
  TypeEnsembleCardinal FAVisiter;
  TypeRaisonsGAEV FRaisons = 0;

  void AVisiter(const TypeListeCardinal& AParties) {
    for (int32_t i = 0; i < AParties.Count(); ++i) FAVisiter.Ajouter(AParties.Element(i));
  }
  void AVisiter(const TypeEnsembleCardinal& AParties) { FAVisiter.Union(AParties); }
  // The reason with the code of the parts asked for, or of the parts
  // reached afterwards.
  void AjouterRaison(TypeRaisonsGAEV ARaison, bool APremiereCouche) {
    FRaisons |= static_cast<TypeRaisonsGAEV>(APremiereCouche ? ARaison : ARaison << 8);
  }
};

namespace {

bool RequetesGAEVGenerationParMoities(TypeGenreGenerationAutomatiquePartie AGeneration) {
  return AGeneration == GAPDedoublement || AGeneration == GAPUnTiersDeuxTiers || AGeneration == GAPFillesGarcons;
}

}  // namespace

TRequetesGAEV::TRequetesGAEV(TXiCours* ACours, TXiPartieDeClasse* APartiesDeClasse,
                             TXiRelationCoursRessource* ARelationsCoursRessource,
                             TXiRelationGroupeComposante* ARelationsGroupeComposante,
                             TXiRelationPartiesDeClasse* ARelationsPartiesDeClasse, TRequetesCours* ARequetesCours,
                             TRequetesCoursDeRessource* ARequetesCoursDeRessource, TRequetesEleveVlm* ARequetesEleve,
                             TRequetesGroupeVlm* ARequetesGroupe, TRequetesPartiesDeClasse* ARequetesPartiesDeClasse,
                             TRequetesRessource* ARequetesRessource)
    : FCours(ACours),
      FPartiesDeClasse(APartiesDeClasse),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FRelationsGroupeComposante(ARelationsGroupeComposante),
      FRelationsPartiesDeClasse(ARelationsPartiesDeClasse),
      FRequetesCours(ARequetesCours),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource),
      FRequetesEleve(ARequetesEleve),
      FRequetesGroupe(ARequetesGroupe),
      FRequetesPartiesDeClasse(ARequetesPartiesDeClasse),
      FRequetesRessource(ARequetesRessource) {}

bool TRequetesGAEV::EstRessourceGAEV(TypeGenreRessource AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      return FRequetesGroupe->GroupeValide(ANumero);
    case TypeGenreRessource::PartieDivision:
      return FPartiesDeClasse->EstPartieGAEV(ANumero);
    default:
      return false;
  }
}

bool TRequetesGAEV::VerifierPartitions(const TypeEnsembleCardinal& APartitions, TypeRaisonsGAEV& ARaisons,
                                       TypeEnsembleCardinal& APartitionsAtteintes) {
  return Parcourir(APartitions, true, ARaisons, APartitionsAtteintes);
}

bool TRequetesGAEV::ParcourirPartitions(const TypeEnsembleCardinal& APartitions,
                                        TypeEnsembleCardinal& APartitionsAtteintes) {
  TypeRaisonsGAEV raisons = 0;
  return Parcourir(APartitions, false, raisons, APartitionsAtteintes);
}

bool TRequetesGAEV::Parcourir(const TypeEnsembleCardinal& APartitions, bool AVerifier, TypeRaisonsGAEV& ARaisons,
                              TypeEnsembleCardinal& APartitionsAtteintes) {
  ARaisons = 0;
  APartitionsAtteintes.Vider();
  TParcours parcours;

  // Checks one part, then records its partition when it passed. A part
  // outside any partition adds no partition.
  auto verifier = [&](uint32_t APartie, bool APremiereCouche) {
    const bool existe = FPartiesDeClasse->ArticleExiste(APartie);
    const bool reussi = !existe || (AVerifier ? VerifierPartie(APartie, APremiereCouche, parcours)
                                              : ParcourirPartie(APartie, parcours));
    if (existe) {
      parcours.AVisiter(FPartiesDeClasse->GetPartiesSoeurs(APartie));
      parcours.FVisitees.Ajouter(APartie);
      parcours.FAVisiter.Difference(parcours.FVisitees);
      const uint32_t partition = FPartiesDeClasse->GetNumeroPartition(APartie);
      if (reussi && partition != 0) APartitionsAtteintes.Ajouter(partition);
    }
    return reussi;
  };

  TypeEnsembleCardinal couche;
  for (int32_t i = 0; i < APartitions.Count(); ++i) {
    const TypeListeCardinal parties = FPartiesDeClasse->GetPartiesDePartition(APartitions.Element(i));
    for (int32_t j = 0; j < parties.Count(); ++j) couche.Ajouter(parties.Element(j));
  }
  // Every part asked for is checked, so that the reasons of all of them are
  // known at once.
  bool resultat = true;
  for (int32_t i = 0; i < couche.Count(); ++i)
    if (!verifier(couche.Element(i), true)) resultat = false;
  if (resultat) {
    while (parcours.FAVisiter.Count() > 0) {
      couche = parcours.FAVisiter;
      parcours.FAVisiter.Vider();
      for (int32_t i = 0; i < couche.Count(); ++i) {
        if (!verifier(couche.Element(i), false)) {
          resultat = false;
          break;
        }
      }
      if (!resultat) break;
    }
  }
  ARaisons = parcours.FRaisons;
  return resultat;
}

TypeEnsembleCardinal TRequetesGAEV::CoursDePartie(uint32_t APartie) {
  const TypeEnsembleStatutsCours statuts{EnseignementNormal, EnseignementRemplacement, EnseignementPermanence};
  const TypeEnsembleParentesCours sansPeres{CoursPere};
  return FRelationsCoursRessource->NumerosCoursDeRessourceFiltres(TypeGenreRessource::PartieDivision, APartie, statuts,
                                                                  DomaineComplet, sansPeres, true);
}

TypeEnsembleCardinal TRequetesGAEV::PartiesDeCours(uint32_t ACours) {
  return FRelationsCoursRessource->NumerosRessourcesDeCours(ACours, TypeGenreRessource::PartieDivision);
}

bool TRequetesGAEV::VerifierPartie(uint32_t APartie, bool APremiereCouche, TParcours& AParcours) {
  if (FPartiesDeClasse->EstPartieGAEV(APartie)) return true;
  const TypePartieDeClasse& partie = RecordDe(*FPartiesDeClasse, APartie);
  const uint32_t classe = partie.NumeroClasse;
  const uint32_t partition = partie.NumeroPartition;
  bool reussi = true;

  if (RequetesGAEVGenerationParMoities(partie.GenerationAutomatique)) {
    AParcours.AjouterRaison(cRaisonGAEVGenerationAutomatique, APremiereCouche);
    reussi = false;
  }

  const TypeListeCardinal groupes =
      FRelationsGroupeComposante->GetNumerosGroupesDeComposante(TypeGenreRessource::PartieDivision, APartie);
  for (int32_t i = 0; i < groupes.Count(); ++i) {
    const uint32_t groupe = groupes.Element(i);
    if (FRelationsGroupeComposante->GetClassesComposantesDeGroupe(groupe).Count() > 0) {
      AParcours.AjouterRaison(cRaisonGAEVGroupeAvecClasse, APremiereCouche);
      reussi = false;
    }
    const TypeListeCardinal partiesDuGroupe = FRelationsGroupeComposante->GetPartiesDeGroupe(groupe);
    for (int32_t j = 0; j < partiesDuGroupe.Count(); ++j) {
      const uint32_t autre = partiesDuGroupe.Element(j);
      if (autre != APartie && FPartiesDeClasse->GetNumeroClasse(autre) == classe) {
        AParcours.AjouterRaison(cRaisonGAEVGroupeAvecAutrePartie, APremiereCouche);
        reussi = false;
        break;
      }
    }
    if (!reussi) break;
    AParcours.AVisiter(partiesDuGroupe);
  }

  const TypeEnsembleCardinal cours = CoursDePartie(APartie);
  for (int32_t i = 0; i < cours.Count(); ++i)
    if (!VerifierCours(cours.Element(i), APremiereCouche, AParcours)) reussi = false;

  TypeEnsembleCardinal eleves;
  FRequetesEleve->ElevesDeRessourceSurAnnee(TypeGenreRessource::PartieDivision, APartie, 0, eleves);
  if (eleves.Count() > 0) {
    const TypeListeCardinal soeurs = FPartiesDeClasse->GetPartiesDePartition(partition);
    TypeEnsembleCardinal autres;
    for (int32_t i = 0; i < soeurs.Count(); ++i)
      if (soeurs.Element(i) != APartie) autres.Ajouter(soeurs.Element(i));
    TypeEnsembleCardinal elevesAutre;
    for (int32_t i = 0; i < autres.Count(); ++i) {
      const uint32_t autre = autres.Element(i);
      if (AParcours.FVisitees.Contient(autre)) continue;
      FRequetesEleve->ElevesDeRessourceSurAnnee(TypeGenreRessource::PartieDivision, autre, 0, elevesAutre);
      if (elevesAutre.Intersecte(eleves)) {
        AParcours.AjouterRaison(cRaisonGAEVElevesCommuns, APremiereCouche);
        reussi = false;
        break;
      }
    }
  }

  const TypeListeCardinal horsPartition = FPartiesDeClasse->GetPartiesDeClasseHorsPartition(classe, partition);
  for (int32_t i = 0; i < horsPartition.Count(); ++i) {
    const uint32_t autre = horsPartition.Element(i);
    if (FRelationsPartiesDeClasse->NumerosRelationsEntreParties(APartie, autre).Count() > 0) continue;
    bool memePartition = false;
    bool avecCours = false;
    if (FRequetesPartiesDeClasse->PartiesEnConflit(APartie, autre, memePartition, avecCours)) {
      AParcours.AjouterRaison(cRaisonGAEVConflitAutrePartition, APremiereCouche);
      reussi = false;
      break;
    }
  }
  return reussi;
}

bool TRequetesGAEV::VerifierCours(uint32_t ACours, bool APremiereCouche, TParcours& AParcours) {
  if (FCours->EstCoursPere(ACours)) return false;
  bool raison = false;
  if (FRelationsCoursRessource->NumerosRessourcesDeCours(ACours, TypeGenreRessource::Classe).Count() > 0) {
    AParcours.AjouterRaison(cRaisonGAEVCoursAvecClasse, APremiereCouche);
    raison = true;
  }
  const TypeListeCardinal liens =
      FRelationsCoursRessource->NumerosRelationsDeCoursEtGenre(ACours, TypeGenreRessource::PartieDivision);
  TypeEnsemblesParGenreRessource vues;
  for (int32_t i = 0; i < liens.Count(); ++i) {
    if (i > 0 && raison) break;
    const uint32_t partie = RecordDe(*FRelationsCoursRessource, liens.Element(i)).NumeroRessource;
    const uint32_t classe = FPartiesDeClasse->GetNumeroClasse(partie);
    FRequetesCoursDeRessource->RessourcesDeCoursVuesDeRessource(TypeGenreRessource::PartieDivision, false, ACours,
                                                                TypeGenreRessource::PartieDivision, partie, false,
                                                                false, false, false, DomaineComplet, false, vues);
    const TypeEnsembleCardinal& parties = vues[TypeGenreRessource::PartieDivision];
    for (int32_t j = 0; j < parties.Count(); ++j) {
      const uint32_t autre = parties.Element(j);
      if (autre != partie && FPartiesDeClasse->GetNumeroClasse(autre) == classe) {
        AParcours.AjouterRaison(cRaisonGAEVCoursAvecAutrePartie, APremiereCouche);
        raison = true;
        break;
      }
    }
  }
  if (!raison) AParcours.AVisiter(PartiesDeCours(ACours));
  return !raison;
}

bool TRequetesGAEV::ParcourirPartie(uint32_t APartie, TParcours& AParcours) {
  if (!FPartiesDeClasse->EstPartieGAEV(APartie)) return true;
  if (!FRequetesEleve->ElevesDePartieSuiventClasse(APartie, DomaineComplet)) return false;
  const TypeListeCardinal groupes =
      FRelationsGroupeComposante->GetNumerosGroupesDeComposante(TypeGenreRessource::PartieDivision, APartie);
  for (int32_t i = 0; i < groupes.Count(); ++i)
    AParcours.AVisiter(FRelationsGroupeComposante->GetPartiesDeGroupe(groupes.Element(i)));
  const TypeEnsembleCardinal cours = CoursDePartie(APartie);
  for (int32_t i = 0; i < cours.Count(); ++i) AParcours.AVisiter(PartiesDeCours(cours.Element(i)));
  return true;
}
