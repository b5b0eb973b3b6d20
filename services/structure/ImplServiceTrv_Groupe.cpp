#include "services/structure/ImplServiceTrv_Groupe.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/ExceptionResultat.h"
#include "link/ResultatsServices.h"
#include "platform/Chaines.h"
#include "platform/SansAccents.h"
#include "queries/RequetesVisu_GroupeGEP.h"
#include "queries/Requetes_Contrat.h"
#include "queries/Requetes_Groupe.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "services/interfaces/ServiceTrv_RelationSessionDeStageRessource.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/timetable/TableTrv_Correspondance.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CADRE_SERVICE(TServiceGroupe, IServiceGroupe, DescriptionServiceGroupe, cMasqueClientsTrvEtVlm)

namespace {


[[noreturn]] void LeverModificationElementImpossible() {
  throw EResultat(IPtr<IResultat>(new TResultatBaseModificationElementImpossible()));
}

}  // namespace

TXiGroupe& TServiceGroupe::Xi() const { return *BaseTrv().XiGroupe(); }

// ---- The name rules

bool TServiceGroupe::MemesNoms(const Chaine& A, const Chaine& B) {
  return ComparerTextesSansAccents(DepuisAnsi(VersAnsi(A)), DepuisAnsi(VersAnsi(B))) == 0;
}

Chaine TServiceGroupe::NomVIRAMELUnique(const Chaine& ANom, uint32_t ANumeroGroupe) {
  Chaine nom;
  if (!Xi().ChercherNomVIRAMELUnique(ANom, ANumeroGroupe, nom)) LeverModificationElementImpossible();
  return nom;
}

// ---- Creation

void TServiceGroupe::CreerSurModele(TypeGroupe& AGroupe, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AGroupe);
}

void TServiceGroupe::Creer(const Chaine& ANom, bool ACreeParQEL, bool AMAJAutoDepuisQEL,
                           uint32_t& ANumeroCree) {
  TypeGroupe groupe;
  Xi().InitialiserArticle(groupe);
  groupe.GenreNotation = TypeGenreNotation::Aucun;
  groupe.CreeDansQEL = ACreeParQEL;
  groupe.MAJAutoDepuisQEL = AMAJAutoDepuisQEL;
  if (ACreeParQEL) {
    groupe.NomQEL = ANom;
    groupe.NomVIRAMEL = NomVIRAMELUnique(ANom, 0);
    groupe.NumeroNiveau = BaseTrv().XiNiveau()->NumeroNiveauDeCode(groupe.NomQEL);
  } else {
    groupe.NomVIRAMEL = ANom;
    groupe.NomQEL = Xi().GetNomQELUnique(ANom, 0);
  }
  ANumeroCree = Creation(Xi(), groupe);
}

void TServiceGroupe::CreerParRepartition(const Chaine& ANom, uint32_t& ANumeroCree) {
  TypeGroupe groupe;
  Xi().InitialiserArticle(groupe);
  groupe.NomQEL = ANom;
  groupe.NomVIRAMEL = NomVIRAMELUnique(ANom, 0);
  groupe.CreeDansQEL = true;
  groupe.CreeParRepartition = true;
  groupe.NumeroNiveau = BaseTrv().XiNiveau()->NumeroNiveauDeCode(ANom);
  Xi().VerifierReferences(&groupe);
  ANumeroCree = Creation(Xi(), groupe);
}

// ---- Names

void TServiceGroupe::ModifierNomQEL(uint32_t ANumeroGroupe, const Chaine& ANomQEL) {
  Modification(Xi(), ANumeroGroupe, [&](TypeGroupe& AGroupe) {
    bool suit = MemesNoms(AGroupe.NomQEL, AGroupe.NomVIRAMEL);
    if (!suit) {
      // A display name the rule derived from the timetable name (cut, or
      // shifted to stay unique) is the one the rule gives again for this
      // group; one the user set apart is not, and stays.
      Chaine derive;
      suit = Xi().ChercherNomVIRAMELUnique(AGroupe.NomQEL, ANumeroGroupe, derive) && derive == AGroupe.NomVIRAMEL;
    }
    if (suit) AGroupe.NomVIRAMEL = NomVIRAMELUnique(ANomQEL, ANumeroGroupe);
    AGroupe.NomQEL = ANomQEL;
  });
}

void TServiceGroupe::ModifierNomVIRAMEL(uint32_t ANumeroGroupe, const Chaine& ANomVIRAMEL) {
  Modification(Xi(), ANumeroGroupe, [&](TypeGroupe& AGroupe) {
    if (!AGroupe.CreeDansQEL) AGroupe.NomQEL = Xi().GetNomQELUnique(ANomVIRAMEL, ANumeroGroupe);
    AGroupe.NomVIRAMEL = ANomVIRAMEL;
  });
}

// ---- One-field changes

void TServiceGroupe::ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) {
  BaseTrv().XiNiveau()->VerifierArticleExiste(ANumeroNiveau, true);
  ModificationChamp(Xi(), ANumeroGroupe, &TypeGroupe::NumeroNiveau, ANumeroNiveau);
}

void TServiceGroupe::ModifierGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP) {
  BaseTrv().XiGroupeGEP()->VerifierArticleExiste(ANumeroGroupeGEP, true);
  Modification(Xi(), ANumeroGroupe, [&](TypeGroupe& AGroupe) {
    AGroupe.NumeroGroupeGEP = ANumeroGroupeGEP;
    AGroupe.NomGroupeGEP = BaseTrv().RequetesVisuGroupeGEP()->NomGroupeGEP(ANumeroGroupeGEP);
  });
}

void TServiceGroupe::ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) {
  BaseTrv().XiContrat()->VerifierArticleExiste(ANumeroContrat, true);
  ModificationChamp(Xi(), ANumeroGroupe, &TypeGroupe::NumeroContrat, ANumeroContrat);
}

void TServiceGroupe::ActualiserGenreNotation(uint32_t ANumeroGroupe) {
  ModifierGenreNotation(ANumeroGroupe, BaseTrv().RequetesGroupe()->GenreNotationDeGroupeSurAnnee(ANumeroGroupe));
}

IPtr<IResultat> TServiceGroupe::ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) {
  TDynArray<uint32_t> tous;
  Xi().GetNumerosArticles(tous);
  std::vector<uint32_t> groupes;
  for (int32_t i = 0; i < tous.Length(); ++i)
    if (tous[i] != Xi().NumeroGroupeVide()) groupes.push_back(tous[i]);
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), groupes, AOption,
                          [&](uint32_t ANumero) { ModifierNomGroupeGEP(ANumero, Chaine()); });
}

// ---- Contracts

bool TServiceGroupe::EstEtablissementPriveSTSWEB() const {
  TBaseXiTrv& base = BaseTrv();
  TXiEtablissementBase& etablissementsBase = *base.XiEtablissementBase();
  const uint32_t principal = etablissementsBase.GetEtablissementPrincipal();
  if (!etablissementsBase.ArticleExiste(principal)) return false;
  TypeEtablissementBase etablissementBase;
  etablissementsBase.LireArticle(principal, etablissementBase);
  if (etablissementBase.OrigineConstruction != OC_STSWEB) return false;
  TXiEtablissement& etablissements = *base.XiEtablissement();
  if (!etablissements.ArticleExiste(etablissementBase.NumeroEtablissement)) return false;
  TypeEtablissement etablissement;
  etablissements.LireArticle(etablissementBase.NumeroEtablissement, etablissement);
  return etablissement.Statut == SE_Prive;
}

void TServiceGroupe::MettreAJourContratSiNecessaire(uint32_t ANumeroGroupe) {
  if (!EstEtablissementPriveSTSWEB()) return;
  TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroGroupe);
  TypeGroupe groupe;
  Xi().LireArticle(ANumeroGroupe, groupe);
  uint32_t contrat = groupe.NumeroContrat;
  if (!BaseTrv().RequetesContrat()->EstContratDeGroupeValide(ANumeroGroupe, contrat) &&
      contrat != groupe.NumeroContrat)
    ModifierContrat(ANumeroGroupe, contrat);
}

void TServiceGroupe::MettreAJourContratDeClasse(uint32_t ANumeroClasse) {
  BaseTrv().XiClasse()->VerifierArticleExiste(ANumeroClasse, true);
  if (!EstEtablissementPriveSTSWEB()) return;
  TypeEnsembleCardinal groupes;
  BaseTrv().RequetesGroupe()->GroupesDesElevesDeClasseSurAnnee(ANumeroClasse, groupes);
  // The failures are the groups' own: the class's change goes on.
  if (groupes.Count() > 0) MettreAJourContratTableauSiNecessaire(groupes.VersTableau(), OOT_ContinuerSiErreur);
}

// ---- Merge and deletion

void TServiceGroupe::Identifier(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2, const TypeDomaine& ADomaine) {
  Xi().VerifierArticleExiste(ANumeroGroupe1, true);
  Xi().VerifierArticleExiste(ANumeroGroupe2, true);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TXiRelationCoursRessource& relations = *base.XiRelationCoursRessource();
    TXiCours& cours = *base.XiCours();
    TypeEnsembleCardinal aModifier;
    const TypeListeCardinal liens = relations.NumerosRelationsDeRessource(ANumeroGroupe2, TypeGenreRessource::Groupe);
    for (int32_t i = 0; i < liens.Count(); ++i) {
      TypeRelationCoursRessource lien;
      relations.LireArticle(liens.Element(i), lien);
      if (!cours.ArticleExiste(lien.NumeroCours)) continue;
      TypeCours unCours;
      cours.LireArticle(lien.NumeroCours, unCours);
      if (unCours.Parente == CoursPere || !SeRencontrent(lien.DomaineRelation, ADomaine)) continue;
      aModifier.Ajouter(lien.NumeroCours);
    }
    const std::vector<uint32_t> remplaces = {ANumeroGroupe2};
    const std::vector<uint32_t> remplacants = {ANumeroGroupe1};
    const TypeRefusMultiple refus = Service<IServiceCours>()->ModifierRessources(
        aModifier.VersTableau(), TypeGenreRessource::Groupe, remplaces, remplacants, ADomaine,
        TypeOptionsModifRessource{cSansAjouterAuPere});
    if (refus.Length() > 0) LeverModificationElementImpossible();
    Supprimer(ANumeroGroupe2);
  });
}

void TServiceGroupe::Supprimer(uint32_t ANumeroGroupe) {
  const uint32_t g = ANumeroGroupe;
  SuppressionEnCascade(Xi(), g, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    TypeGroupe groupe;
    Xi().LireArticle(g, groupe);

    TCardinalDynArray familles;
    base.XiRelationFamille()->NumerosRelationsDElement(g, FAM_Groupe, familles);
    Service<IServiceRelationFamille>()->SupprimerTableau(familles, OOT_AnnulerSiErreur);
    Service<IServiceRelationGroupeComposante>()->SupprimerTableau(
        base.XiRelationGroupeComposante()->GetRelationsDeGroupe(g).VersTableau(), OOT_AnnulerSiErreur);
    Service<IServiceModificationRessource>()->SupprimerTableau(
        base.XiModificationRessource()->NumerosModificationsDeRessource(g, GroupeEx).VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServicePublication>()->SupprimerTableau(
        base.XiPublication()->GetPublicationsDeRessource(g, GroupeEx).VersTableau(), OOT_AnnulerSiErreur);
    Service<IServiceInternetRelationActualitePublic>()->SupprimerTableau(
        base.XiInternetRelationActualitePublic()->GetRelationsDePublic(g, InternetPublic_Groupe).VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceInternetRelationEvenementPublic>()->SupprimerTableau(
        base.XiInternetRelationEvenementPublic()->NumerosRelationsDePublic(g, InternetPublic_Groupe).VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceService>()->SupprimerTableau(base.XiService()->NumerosServicesDeGroupe(g, true).VersTableau(),
                                                 OOT_AnnulerSiErreur);
    // The evaluations that cannot go stay, without their group's row.
    Service<IServiceEvaluation>()->SupprimerTableau(
        base.XiEvaluation()->NumerosEvaluationsDeRessource(g, TypeGenreRessource::Groupe).VersTableau(),
        OOT_ContinuerSiErreur);
    Service<IServiceRelationPersonnelRessource>()->SupprimerTableau(
        base.XiRelationPersonnelRessource()->GetRelationsDeRessource(g, TypeGenreRessource::Groupe).VersTableau(),
        OOT_AnnulerSiErreur);
    // Raising on error, the course service reports what it refuses itself.
    Service<IServiceCours>()->Supprimer(
        base.XiRelationCoursRessource()->NumerosCoursDeGroupe(g).VersTableau(),
        TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture,
                                    cRaiseSiErreur});
    const TypeListeCardinal membres =
        base.XiRelationRessourceEleve()->GetRelationsDeRessource(g, TypeGenreRessource::Groupe);
    const IPtr<IServiceRelationRessourceEleveTrv> serviceMembres = Service<IServiceRelationRessourceEleveTrv>();
    for (int32_t i = 0; i < membres.Count(); ++i) serviceMembres->Detruire(membres.Element(i));
    Service<IServiceCorrespondance>()->SupprimerTableau(
        base.XiCorrespondance()->NumerosCorrespondancesDeRessource(GroupeQeL, groupe.Ident).VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceRelationSessionDeStageRessource>()->SupprimerTableau(
        base.XiRelationSessionDeStageRessource()->NumerosRelationsDeRessource(g, TypeGenreRessource::Groupe),
        OOT_AnnulerSiErreur);
  });
}

IPtr<IResultat> TServiceGroupe::SupprimerTous(TypeOptionOperationTableau AOption) {
  TDynArray<uint32_t> groupes;
  Xi().GetNumerosArticles(groupes);
  return SupprimerTableau(groupes, AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Groupe_Operations.inc"
