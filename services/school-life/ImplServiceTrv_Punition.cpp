#include "services/school-life/ImplServiceTrv_Punition.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/Duree.h"
#include "queries/OutilsVieScolaire.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Punition.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/school-life/Aux_DossiersIncidents.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

MK_DEFINIR_CADRE_SERVICE(TServicePunition, IServicePunition, DescriptionServicePunition, cMasqueClientsTrvEtVlm)

namespace {

// A detention's length is counted in minutes; an execution's in days.
constexpr int32_t cMinutesParJour = 24 * 60;

}  // namespace

TXiPunition& TServicePunition::Xi() const { return *BaseTrv().XiPunition(); }

void TServicePunition::AffecterDureeSelonCours(TypePunition& APunition) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t exclusionCours = base.XiNaturePunition()->NumeroNatureExclusionCours();
  if (exclusionCours == 0 || APunition.NumeroNaturePunition != exclusionCours) return;
  TXiCours& cours = *base.XiCours();
  if (cours.NbArticles() == 0) {
    APunition.DureePunition = 1;
    return;
  }
  uint32_t matiere = 0;
  uint32_t professeur = 0;
  uint32_t numeroCours = 0;
  base.RequetesPunition()->CoursDExclusion(APunition.NumeroEleve, APunition.PlaceExclusion, matiere, professeur,
                                           numeroCours);
  APunition.NumeroMatiere = matiere;
  // The course's teacher asked for the exclusion; with none, nobody is
  // named.
  APunition.NumeroProfesseurDemandeur = professeur;
  APunition.NumeroPersonnelDemandeur = 0;
  if (numeroCours == 0) {
    APunition.DureePunition = 1;
    return;
  }
  const TypeCours* record = RecordSiExiste(cours, numeroCours);
  if (record == nullptr) return;
  int32_t semaine = 0;
  bool ouvert = false;
  const uint32_t placeDansSemaine = base.RequetesPlaces()->DecomposerPlace(APunition.PlaceExclusion, semaine, ouvert);
  // A child's own place counts from its father's: its place on the grid.
  const uint32_t finCours = cours.PlaceReelle(*record) + record->Duree;
  if (placeDansSemaine <= finCours) APunition.DureePunition = finCours - placeDansSemaine;
  if (APunition.DureePunition == 0) APunition.DureePunition = 1;
}

void TServicePunition::DeplacerPlaceALaDate(TypePunition& APunition, TDateTime ADate) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t placesParJour = vie_scolaire::PlacesParJour(*base.ParametresGrille());
  APunition.PlaceExclusion = APunition.PlaceExclusion % placesParJour + base.RequetesPlaces()->PlaceDeDate(ADate);
  AffecterDureeSelonCours(APunition);
}

uint32_t TServicePunition::MatiereSelonDemandeur(uint32_t ANumeroPunition) {
  TBaseXiTrv& base = BaseTrv();
  const TypePunition* punition = RecordSiExiste(Xi(), ANumeroPunition);
  if (punition == nullptr) return 0;
  // Copied: the timetable queries below may look at the punishments again.
  const uint32_t professeur = punition->NumeroProfesseurDemandeur;
  const uint32_t matiereStockee = punition->NumeroMatiere;
  if (Xi().GenrePunitionDe(*punition) != GP_ExclusionCours || professeur == 0) return matiereStockee;
  uint32_t matiere = 0;
  uint32_t professeurCours = 0;
  uint32_t cours = 0;
  base.RequetesPunition()->InfosExclusionPunition(ANumeroPunition, matiere, professeurCours, cours);
  const bool enseigne =
      base.XiRelationCoursRessource()->NumerosRelationsCoursRessource(cours, TypeGenreRessource::Professeur, professeur)
          .Count() > 0;
  return enseigne ? matiere : 0;
}

void TServicePunition::CreerSurModele(TypePunition& APunition, bool AAffecterDureeSelonCours,
                                      uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  uint32_t numero = 0;
  DansTransaction([&] {
    Xi().VerifierReferences(&APunition);
    TypePunition punition = APunition;
    if (AAffecterDureeSelonCours) AffecterDureeSelonCours(punition);
    TXiNaturePunition& natures = *base.XiNaturePunition();
    if (punition.NumeroLettreType == 0)
      punition.NumeroLettreType = natures.NumeroLettreTypeDeNature(punition.NumeroNaturePunition);
    if (punition.NumeroSMSType == 0)
      punition.NumeroSMSType = natures.NumeroSMSTypeDeNature(punition.NumeroNaturePunition);
    numero = Creation(Xi(), punition);
    if (punition.NumeroObjetDossier != 0 && Xi().DossierObligatoire(numero)) {
      uint32_t dossier = 0;
      Service<IServiceDossier>()->CreerPourElementDeGenre(GE_Punition, numero, punition.NumeroObjetDossier,
                                                          ANumeroProfesseur, dossier);
    }
    uint32_t programmation = 0;
    Service<IServiceProgrammationPunition>()->Creer(numero, programmation);
  });
  // Only once committed: a rolled-back creation hands out no number.
  ANumeroCree = numero;
}

void TServicePunition::Modifier(uint32_t ANumeroPunition, TypePunition& APunition) {
  RemplacementSurModele(Xi(), ANumeroPunition, APunition);
}

void TServicePunition::ModifierObjetDossier(uint32_t ANumeroPunition, uint32_t ANumeroObjetDossier,
                                            uint32_t ANumeroProfesseur) {
  TBaseXiTrv& base = BaseTrv();
  TXiElementDossier& elements = *base.XiElementDossier();
  TXiDossier& dossiers = *base.XiDossier();
  DansTransaction([&] {
    base.XiObjetDossier()->VerifierArticleExiste(ANumeroObjetDossier, true);
    uint32_t ancienObjet = 0;
    ModificationSansControle(Xi(), ANumeroPunition, [&](TypePunition& APunition) {
      ancienObjet = APunition.NumeroObjetDossier;
      APunition.NumeroObjetDossier = ANumeroObjetDossier;
    });
    const bool obligatoire = base.XiObjetDossier()->EstDossierObligatoire(ANumeroObjetDossier);
    const TCardinalDynArray elementsPunition = elements.NumerosElementsDElement(ANumeroPunition, GE_Punition);
    if (elementsPunition.Length() == 0) {
      if (!obligatoire) return;
      uint32_t dossier = 0;
      Service<IServiceDossier>()->CreerPourElementDeGenre(GE_Punition, ANumeroPunition, ANumeroObjetDossier,
                                                          ANumeroProfesseur, dossier);
      return;
    }
    if (obligatoire) {
      // Only the files that followed the punishment's object follow it
      // still; a file of another object keeps its own.
      std::vector<uint32_t> aReetiqueter;
      for (const uint32_t element : elementsPunition) {
        const TypeElementDossier* ligne = RecordSiExiste(elements, element);
        if (ligne == nullptr) continue;
        const TypeDossier* dossier = RecordSiExiste(dossiers, ligne->NumeroDossier);
        if (dossier == nullptr || dossier->NumeroObjetDossier != ancienObjet) continue;
        if (std::find(aReetiqueter.begin(), aReetiqueter.end(), ligne->NumeroDossier) == aReetiqueter.end())
          aReetiqueter.push_back(ligne->NumeroDossier);
      }
      if (!aReetiqueter.empty())
        Service<IServiceDossier>()->ModifierObjetDossierTableau(aReetiqueter, ANumeroObjetDossier,
                                                                OOT_AnnulerSiErreur);
      return;
    }
    // Read afresh at each element: deleting a file takes its elements.
    for (const uint32_t element : elementsPunition) {
      const TypeElementDossier* ligne = RecordSiExiste(elements, element);
      if (ligne == nullptr) continue;
      const uint32_t dossier = ligne->NumeroDossier;
      if (!dossiers.ArticleExiste(dossier)) continue;
      if (elements.NumerosElementsDeDossier(dossier).Length() == 1)
        Service<IServiceDossier>()->Supprimer(dossier);
      else
        Service<IServiceElementDossier>()->Supprimer(element);
    }
  });
}

void TServicePunition::ModifierPlaceExclusion(uint32_t ANumeroPunition, uint32_t APlace) {
  ModificationSansControle(Xi(), ANumeroPunition, [&](TypePunition& APunition) {
    APunition.PlaceExclusion = APlace;
    AffecterDureeSelonCours(APunition);
  });
}

void TServicePunition::ModifierDuree(uint32_t ANumeroPunition, uint32_t ADuree) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    TypePunition punition;
    ModificationSansControle(Xi(), ANumeroPunition, [&](TypePunition& APunition) {
      APunition.DureePunition = ADuree;
      punition = APunition;
    });
    if (Xi().GenrePunitionDe(punition) != GP_Retenues || punition.RetenueMultiple) return;
    bool plusieurs = false;
    const uint32_t programmation =
        base.XiProgrammationPunition()->NumeroProgrammationUniqueDePunition(ANumeroPunition, plusieurs);
    if (programmation == 0) return;
    Service<IServiceProgrammationPunition>()->ModifierDureeExecution(
        programmation, TypeDuree::DepuisUnites(static_cast<int32_t>(ADuree), cMinutesParJour));
  });
}

void TServicePunition::ModifierPlaceEtDureeExclusion(uint32_t ANumeroPunition, uint32_t APlace, uint32_t ADuree) {
  Modification(Xi(), ANumeroPunition, [&](TypePunition& APunition) {
    APunition.PlaceExclusion = APlace;
    APunition.DureePunition = ADuree;
  });
}

void TServicePunition::ModifierDateDemande(uint32_t ANumeroPunition, TDateTime ADate) {
  ModificationSansControle(Xi(), ANumeroPunition, [&](TypePunition& APunition) {
    APunition.DateDemande = ADate;
    DeplacerPlaceALaDate(APunition, ADate);
  });
}

void TServicePunition::ModifierDemandeurs(uint32_t ANumeroPunition, uint32_t ANumeroPersonnelDemandeur,
                                          uint32_t ANumeroProfesseurDemandeur) {
  TBaseXiTrv& base = BaseTrv();
  base.XiPersonnel()->VerifierArticleExiste(ANumeroPersonnelDemandeur, true);
  base.XiProfesseur()->VerifierArticleExiste(ANumeroProfesseurDemandeur, true);
  ModificationSansControle(Xi(), ANumeroPunition, [&](TypePunition& APunition) {
    APunition.NumeroPersonnelDemandeur = ANumeroPersonnelDemandeur;
    APunition.NumeroProfesseurDemandeur = ANumeroProfesseurDemandeur;
    // The stored row, not yet written: its previous requesters decide.
    APunition.NumeroMatiere = MatiereSelonDemandeur(ANumeroPunition);
  });
}

void TServicePunition::DepersonnaliserTableau(TOpenArray<uint32_t> ATableauPunitions,
                                              TypeOptionOperationTableau /*AOption*/) {
  DansTransaction([&] {
    for (const uint32_t numero : ATableauPunitions) {
      TypePunition punition;
      Xi().LireArticle(numero, punition);
      DossiersIncidents::RetirerDesDossiers(*this, numero, GE_Punition);
      punition.NumeroEleve = 0;
      Modifier(numero, punition);
    }
  });
}

void TServicePunition::Supprimer(uint32_t ANumeroPunition) {
  TBaseXiTrv& base = BaseTrv();
  SuppressionEnCascade(Xi(), ANumeroPunition, Controle::Existence, [&] {
    const TCardinalDynArray programmations =
        base.XiProgrammationPunition()->NumerosProgrammationsDePunition(ANumeroPunition);
    if (programmations.Length() != 0)
      Service<IServiceProgrammationPunition>()->SupprimerTableau(programmations, OOT_AnnulerSiErreur);
    DossiersIncidents::RetirerDesDossiers(*this, ANumeroPunition, GE_Punition);
  });
}

IPtr<IResultat> TServicePunition::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Punition_Operations.inc"
