#include "services/structure/ImplServiceTrv_PartieDeClasse.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/framework/NumerosLignes.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_Partition.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableTrv_Violation.h"

const TResourceString rsValeurGenerationInvalide{"services.ValeurGenerationInvalide", u"valeur génération invalide"};

MK_DEFINIR_CADRE_SERVICE(TServicePartieDeClasse, IServicePartieDeClasse, DescriptionServicePartieDeClasse,
                         cMasqueClientsTrvEtVlm)

// A namespace of their own: the sources of a layer are compiled in batches.
namespace ImplServiceTrv_PartieDeClasse {

constexpr TypeGenreRessource cPartie = TypeGenreRessource::PartieDivision;

// Whether AValeur may go with the generation rule AGenre.
bool ValeurGenerationValide(TBaseXiTrv& ABase, TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur) {
  switch (AGenre) {
    case GAPAucun:
    case GAPAutre:
      return AValeur == 0;
    case GAPMatiere:
      return ABase.XiMatiere()->ArticleExiste(AValeur);
    case GAPDedoublement:
    case GAPFillesGarcons:
      return AValeur == 1 || AValeur == 2;
    case GAPUnTiersDeuxTiers:
      return false;
  }
  // A rule this program does not know (from a peer) fits no value.
  return false;
}

}  // namespace ImplServiceTrv_PartieDeClasse

using namespace ImplServiceTrv_PartieDeClasse;

TXiPartieDeClasse& TServicePartieDeClasse::Xi() const { return *BaseTrv().XiPartieDeClasse(); }

// ---- Creation

void TServicePartieDeClasse::AppliquerRegleCouleur(uint32_t ANumeroPartie, const TypePartieDeClasse& APartie) {
  // A part outside any partition has no partition to colour.
  if (APartie.NumeroPartition == 0) return;
  const TypeListeCardinal soeurs = Xi().GetPartiesDePartition(APartie.NumeroPartition);
  if (soeurs.Count() == 1 && soeurs.Element(0) == ANumeroPartie)
    Service<IServicePartition>()->MettreAJourCouleurDeClasse(APartie.NumeroClasse);
}

void TServicePartieDeClasse::LierNouvellePartie(uint32_t ANumeroPartie, const TypePartieDeClasse& APartie) {
  TXiPartieDeClasse& parties = Xi();
  const TypeEnsembleCardinal autres =
      NumerosLignes::Ensemble(parties.GetPartiesDeClasseHorsPartition(APartie.NumeroClasse, APartie.NumeroPartition));
  TypeEnsembleCardinal obligatoires;
  TypeEnsembleCardinal facultatives;
  if (BaseTrv().XiPartition()->EstPartitionGaev(APartie.NumeroPartition)) {
    obligatoires = autres;
  } else {
    const TypeEnsembleCardinal gaev = NumerosLignes::Ensemble(parties.GetPartiesGAEVDeClasse(APartie.NumeroClasse));
    obligatoires = autres;
    obligatoires.Intersection(gaev);
    facultatives = autres;
    facultatives.Difference(gaev);
  }
  const TDynArray<uint32_t> tableauObligatoires = obligatoires.VersTableau();
  const TDynArray<uint32_t> tableauFacultatives = facultatives.VersTableau();
  EnUnAppel<IServiceRelationPartiesDeClasse>(
      tableauObligatoires, [ANumeroPartie](IServiceRelationPartiesDeClasse& S, TOpenArray<uint32_t> N) {
        S.LierLaPartieAuxParties(ANumeroPartie, N, true, true);
      });
  EnUnAppel<IServiceRelationPartiesDeClasse>(
      tableauFacultatives, [ANumeroPartie](IServiceRelationPartiesDeClasse& S, TOpenArray<uint32_t> N) {
        S.LierLaPartieAuxParties(ANumeroPartie, N, false, true);
      });
}

uint32_t TServicePartieDeClasse::CreerPartie(TypePartieDeClasse& APartie, bool ALier) {
  Xi().VerifierReferences(&APartie);
  uint32_t numero = 0;
  DansTransaction([&] {
    numero = Creation(Xi(), APartie);
    AppliquerRegleCouleur(numero, APartie);
    if (ALier) LierNouvellePartie(numero, APartie);
  });
  return numero;
}

void TServicePartieDeClasse::CreerSurModele(TypePartieDeClasse& APartieDeClasse, uint32_t& ANumeroCree) {
  ANumeroCree = CreerPartie(APartieDeClasse, false);
}

void TServicePartieDeClasse::Creer(const Chaine& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                                   bool AOptionsCreerRelations, uint32_t& ANumeroCree) {
  TypePartieDeClasse partie;
  Xi().InitialiserArticle(partie);
  partie.Nom = ANom;
  partie.NumeroClasse = ANumeroClasse;
  partie.NumeroPartition = ANumeroPartition;
  ANumeroCree = CreerPartie(partie, AOptionsCreerRelations);
}

void TServicePartieDeClasse::CreerParGenerationAuto(const Chaine& ANom, uint32_t ANumeroClasse,
                                                    uint32_t ANumeroPartition,
                                                    TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique,
                                                    uint32_t AValeurGeneration, uint32_t& ANumeroCree) {
  if (!ValeurGenerationValide(BaseTrv(), AGenreGenerationAutomatique, AValeurGeneration))
    throw EArgumentInvalide(LoadResString(rsValeurGenerationInvalide));
  TypePartieDeClasse partie;
  Xi().InitialiserArticle(partie);
  partie.Nom = ANom;
  partie.NumeroClasse = ANumeroClasse;
  partie.NumeroPartition = ANumeroPartition;
  partie.GenerationAutomatique = AGenreGenerationAutomatique;
  partie.ValeurGeneration = AValeurGeneration;
  ANumeroCree = CreerPartie(partie, true);
}

void TServicePartieDeClasse::TransformerEnClasse(uint32_t ANumeroPartie, uint32_t& ANumeroCree) {
  Verifier(&Xi(), ANumeroPartie, Controle::Supprimable);
  uint32_t classe = 0;
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    Service<IServiceRelationCoursServiceGEP>()->SupprimerCorrespondancesRessourcesLieesA(cPartie, ANumeroPartie, 0,
                                                                                          false);
    TypePartieDeClasse partie;
    Xi().LireArticle(ANumeroPartie, partie);
    TXiContraintesClasse& tableContraintes = *base.XiContraintesClasse();
    TypeContraintesClasse contraintes;
    tableContraintes.InitialiserArticle(contraintes);
    const uint32_t numeroContraintes = Creation(tableContraintes, contraintes);
    classe = CreationInitialisee(*base.XiClasse(), [&](TypeClasse& AClasse) {
      AClasse.Nom = partie.Nom;
      AClasse.Effectif = partie.Effectif;
      AClasse.NumeroDivisionGEP = partie.NumeroDivisionGEP;
      AClasse.NomDivisionGEP = partie.NomDivisionGEP;
      AClasse.EstExtrait = true;
      AClasse.NumeroCalendrier = base.XiCalendrier()->NumeroCalendrierDePosition(1);
      AClasse.NumeroContraintes = numeroContraintes;
    });

    // The groups that held the part hold the new class instead.
    TXiRelationGroupeComposante& composantes = *base.XiRelationGroupeComposante();
    UnParUn<IServiceRelationGroupeComposante>(
        composantes.GetRelationsDeComposante(ANumeroPartie, cPartie).VersTableau(),
        [&](IServiceRelationGroupeComposante& S, uint32_t ARelation) {
          TypeRelationGroupeComposante composante;
          composantes.LireArticle(ARelation, composante);
          S.Supprimer(ARelation);
          uint32_t recreee = 0;
          S.Creer(composante.NumeroGroupe, classe, TypeGenreRessource::Classe, recreee);
        });

    // So do the part's courses, over the links that meet the year's weeks.
    TXiRelationCoursRessource& liens = *base.XiRelationCoursRessource();
    const TDynArray<uint32_t> tousLiens = liens.NumerosRelationsDeRessource(ANumeroPartie, cPartie).VersTableau();
    TypeListeCardinal liensAnnee;
    for (const uint32_t lien : tousLiens) {
      TypeRelationCoursRessource record;
      liens.LireArticle(lien, record);
      if (SeRencontrent(record.DomaineRelation, DomaineComplet)) liensAnnee.Ajouter(lien);
    }
    UnParUn<IServiceRessourceCoursDirect>(liensAnnee.VersTableau(),
                                          [&](IServiceRessourceCoursDirect& S, uint32_t ALien) {
                                            TypeRelationCoursRessource record;
                                            liens.LireArticle(ALien, record);
                                            record.GenreRessource = TypeGenreRessource::Classe;
                                            record.NumeroRessource = classe;
                                            S.ModifierSurModele(ALien, record);
                                          });

    Supprimer(ANumeroPartie, true);
  });
  ANumeroCree = classe;
}

// ---- Changes

void TServicePartieDeClasse::ModifierGenerationAutomatique(uint32_t ANumeroPartieDeClasse,
                                                           TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                                           uint32_t AValeurGeneration) {
  if (AGenerationAutomatique == GAPMatiere) return;
  ModificationSansControle(Xi(), ANumeroPartieDeClasse, [&](TypePartieDeClasse& APartie) {
    APartie.GenerationAutomatique = AGenerationAutomatique;
    APartie.ValeurGeneration = AValeurGeneration;
  });
}

void TServicePartieDeClasse::ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse,
                                                                  uint32_t ANumeroMatiere) {
  BaseTrv().XiMatiere()->VerifierArticleExiste(ANumeroMatiere, false);
  ModificationSansControle(Xi(), ANumeroPartieDeClasse, [&](TypePartieDeClasse& APartie) {
    APartie.GenerationAutomatique = GAPMatiere;
    APartie.ValeurGeneration = ANumeroMatiere;
  });
}

void TServicePartieDeClasse::ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroDivisionGEP) {
  TXiDivisionGEP& divisions = *BaseTrv().XiDivisionGEP();
  divisions.VerifierArticleExiste(ANumeroDivisionGEP, true);
  ModificationSansControle(Xi(), ANumeroPartieDeClasse, [&](TypePartieDeClasse& APartie) {
    APartie.NumeroDivisionGEP = ANumeroDivisionGEP;
    TypeDivisionGEP division;
    if (divisions.TryLireArticle(ANumeroDivisionGEP, division)) {
      APartie.NomDivisionGEP = division.Nom;
      if (APartie.Effectif == 0) APartie.Effectif = division.Effectif;
    } else {
      APartie.NomDivisionGEP.clear();
    }
  });
}

// ---- Deletion

void TServicePartieDeClasse::Supprimer(uint32_t ANumeroPartieDeClasse, bool AGestionParEleve) {
  const uint32_t numero = ANumeroPartieDeClasse;
  Verifier(&Xi(), numero, Controle::Supprimable);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TypePartieDeClasse partie;
    Xi().LireArticle(numero, partie);

    SupprimerLignes<IServiceRelationGroupeComposante>(
        base.XiRelationGroupeComposante()->GetRelationsDeComposante(numero, cPartie).VersTableau());
    EnUnAppel<IServiceRelationRessourceEleve>(
        base.XiRelationRessourceEleve()->GetRelationsDeRessource(numero, cPartie).VersTableau(),
        [AGestionParEleve](IServiceRelationRessourceEleve& S, TOpenArray<uint32_t> N) {
          S.SupprimerTableau(N, AGestionParEleve, true, true, OOT_AnnulerSiErreur);
        });
    SupprimerLignes<IServiceRelationPartiesDeClasse>(
        base.XiRelationPartiesDeClasse()->NumerosRelationsDePartie(numero).VersTableau());
    {
      // One by one, on the base object's list rather than the service's own.
      const TDynArray<uint32_t> violations =
          base.XiViolation()->NumerosViolationsDeRessource(numero, cPartie).VersTableau();
      if (violations.Length() != 0) {
        const IPtr<IServiceViolation> service = ServiceListeBase<IServiceViolation>();
        for (const uint32_t violation : violations) service->Supprimer(violation);
      }
    }
    SupprimerLignes<IServiceModificationRessource>(
        base.XiModificationRessource()->NumerosModificationsDeRessource(numero, PartieEx).VersTableau());
    SupprimerLignes<IServicePublication>(
        base.XiPublication()->GetPublicationsDeRessource(numero, PartieEx).VersTableau());
    SupprimerLignes<IServiceAbsenceRessource>(
        base.XiAbsenceRessource()->NumerosAbsencesDeRessource(numero, cPartie).VersTableau());
    SupprimerLignes<IServiceRelationPersonnelRessource>(
        base.XiRelationPersonnelRessource()->GetRelationsDeRessource(numero, cPartie).VersTableau());

    if (!Xi().Supprimer(numero)) TServicesBase::LeverResultatArticleParDefaut(&Xi());

    // A part outside any partition (old bases have some) leaves no
    // partition to recolour or delete.
    if (partie.NumeroPartition != 0 && Xi().GetPartiesDePartition(partie.NumeroPartition).Count() == 0) {
      const IPtr<IServicePartition> partitions = Service<IServicePartition>();
      partitions->MettreAJourCouleurDeClasse(partie.NumeroClasse);
      partitions->Supprimer(partie.NumeroPartition, base.ParametresConfiguration()->GetGestionParEleves());
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_PartieDeClasse_Operations.inc"
