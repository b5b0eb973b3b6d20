#include "services/structure/ImplServiceTrv_Matiere.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "base/BaseXiTrv.h"
#include "domain/VlmMatiere.h"
#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/Environnement.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_AlignementMatierePrevisionnel.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationAssouplissementMatiereRessource.h"
#include "services/interfaces/ServiceTrv_RelationClasseMatiere.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMatiereGEP.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfMatiere.h"
#include "services/interfaces/ServiceTrv_RelationRemplacantMatiere.h"
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/structure/DBase.h"
#include "tables/timetable/TableTrv_Correspondance.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"
#include "tables/structure/TableTrv_RelationClasseMatiere.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"
#include "tables/people/TableTrv_RelationRemplacantMatiere.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

MK_DEFINIR_CADRE_SERVICE(TServiceMatiere, IServiceMatiere, DescriptionServiceMatiere, cMasqueClientsTrvEtVlm)

namespace {

// The meta-subject labels every dictionary holds, each its own key.
const char16_t* const cLibellesMetaMatieresIntegres[] = {
    u"FRANCAIS",
    u"MATHEMATIQUES",
    u"LV1",
    u"SVT",
    u"PHYSIQUE-CHIMIE",
    u"EPS",
    u"ARTS PLASTIQUES",
    u"EDUCATION MUSICALE",
    u"TECHNOLOGIE",
    u"LV2",
    u"LATIN",
    u"GREC",
    u"LANGUE REGIONALE",
    u"HISTOIRE-GEOGRAPHIE",
    u"EDUCATION CIVIQUE",
    u"SCIENCES PHYSIQUES",
    u"PREVENTION SANTE ENVIRONNEMENT",
    u"EDUCATION ARTISTIQUE",
    u"HIST-GEO-ED.CIVIQUE",
    u"ECONOMIE FAMILIALE ET SOCIALE",
    u"EDUCATION SOCIO-CULTURELLE",
    u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES",
    u"SECT.TECHN.AGRIC.TERT.",
    u"DECOUV. PROFESSION. 6H",
    u"DECOUV. PROFESSION. 3H",
    u"VIE SCOLAIRE",
    u"B2I",
    u"NIVEAU A2 EN LANGUE ETRANGERE",
    u"NIVEAU A2 EN LANGUE REGIONALE",
};

// One normalising rule: a label that starts with (or contains) one of the
// texts gets the result.
struct TRegleLibelle {
  bool AuDebut;
  std::initializer_list<const char16_t*> Textes;
  const char16_t* Resultat;
};

const TRegleLibelle cReglesLibelles[] = {
    {true, {u"FRANCAIS", u"Français", u"Francais", u"français", u"francais"}, u"FRANCAIS"},
    {true, {u"MATH", u"Math", u"math"}, u"MATHEMATIQUES"},
    {false, {u"LV1", u"lv1"}, u"LV1"},
    {false, {u"LV2", u"lv2"}, u"LV2"},
    {false, {u"LV3", u"lv3"}, u"LV3"},
    {false, {u"chimie", u"CHIMIE"}, u"PHYSIQUE-CHIMIE"},
    {false, {u"techno", u"TECHNO", u"technologie", u"TECHNOLOGIE"}, u"TECHNOLOGIE"},
};

bool RegleSatisfaite(const TRegleLibelle& ARegle, const Chaine& ALibelle) {
  for (const char16_t* texte : ARegle.Textes) {
    const ChaineVue t(texte);
    if (ARegle.AuDebut ? ALibelle.starts_with(t) : ALibelle.find(t) != Chaine::npos) return true;
  }
  return false;
}

}  // namespace

TXiMatiere& TServiceMatiere::Xi() const { return *BaseTrv().XiMatiere(); }

// ---- The dictionary

Chaine TServiceMatiere::NormaliserLibelle(const Chaine& ALibelle) {
  Chaine resultat = Trim(ALibelle);
  for (const TRegleLibelle& regle : cReglesLibelles)
    if (RegleSatisfaite(regle, ALibelle)) resultat = regle.Resultat;
  return resultat;
}

void TServiceMatiere::AjouterLigneFichierMatieres(const Chaine& AMat, const Chaine& ACourt) {
  if (!ACourt.empty()) FDictMatieres.emplace(AMat, ACourt);
}

void TServiceMatiere::RemplirDictMatieres() {
  FDictMatieres.clear();
  for (const char16_t* libelle : cLibellesMetaMatieresIntegres) FDictMatieres.emplace(libelle, libelle);
  const Chaine fichier = NomFichierMatieres();
  std::error_code erreur;
  if (!std::filesystem::is_regular_file(CheminNatif(fichier), erreur)) return;
  // The reader reports a file it cannot open or read itself; what was read
  // before stays in the dictionary.
  TFichierDBase::Parcourir(fichier, [this](TFichierDBase_& AFichier) {
    Chaine mat;
    Chaine court;
    AFichier.LireChaine(u"MAT", mat, true);
    AFichier.LireChaine(u"COURT", court, true);
    AjouterLigneFichierMatieres(mat, court);
    return false;
  });
}

Chaine TServiceMatiere::NomFichierMatieres() { return DossierDuChemin(CheminExecutable()) + u"Matieres.dbf"; }

Chaine TServiceMatiere::LibelleMetaMatiereDe(const Chaine& ALibelle) {
  if (FDictMatieres.empty()) RemplirDictMatieres();
  const auto trouve = FDictMatieres.find(NormaliserLibelle(ALibelle));
  return trouve != FDictMatieres.end() ? trouve->second : Chaine();
}

Chaine TServiceMatiere::LibelleMetaMatiereOuLibelle(const Chaine& ALibelle) {
  const Chaine libelle = LibelleMetaMatiereDe(ALibelle);
  return libelle.empty() ? ALibelle : libelle;
}

// ---- Creation

void TServiceMatiere::CreerSurModele(TypeMatiere& AMatiere, bool AAvecInitContraintes, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    if (AMatiere.NumeroMetaMatiere == 0 && !TXiMatiere::EstMatiereVide(AMatiere)) {
      TXiMetaMatiere& metaMatieres = *BaseTrv().XiMetaMatiere();
      const Chaine libelle = LibelleMetaMatiereOuLibelle(AMatiere.Libelle);
      uint32_t metaMatiere = metaMatieres.ChercherParLibelle(libelle, true);
      if (metaMatiere == 0) Service<IServiceMetaMatiere>()->Creer(libelle, Chaine(), 0, metaMatiere);
      AMatiere.NumeroMetaMatiere = metaMatiere;
      AMatiere.EstLVE = metaMatieres.EstMetaMatiereLangueVivante(metaMatiere);
    }
    ANumeroCree = Creation(Xi(), AMatiere);
    if (AAvecInitContraintes)
      Service<IServiceContrainteMatiereClasse>()->Initialiser(ANumeroCree, ANumeroCree, TypeIncompatibiliteMatiereClasse::MemeJournee);
  });
}

void TServiceMatiere::Creer(const Chaine& ALibelle, const Chaine& ACode, uint32_t ANumeroMetaMatiere, int32_t ACouleur,
                            bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TypeMatiere matiere;
    Xi().InitialiserArticle(matiere);
    matiere.Libelle = ALibelle;
    matiere.Code = ACode;
    matiere.NumeroMetaMatiere = ANumeroMetaMatiere;
    matiere.CouleurMatiere = ACouleur;
    CreerSurModele(matiere, AAvecInitContraintes, ANumeroCree);
    Xi().LireArticle(ANumeroCree, matiere);
    if (TXiMatiere::EstMatiereVide(matiere)) return;
    if (AAvecSousMatieresParDefaut) {
      const IPtr<IServiceSousMatiere> sousMatieres = Service<IServiceSousMatiere>();
      uint32_t sousMatiere = 0;
      sousMatieres->Creer(ANumeroCree, u"Écrit", sousMatiere);
      sousMatieres->Creer(ANumeroCree, u"Oral", sousMatiere);
    }
    Service<IServiceMetaMatiere>()->ModifierCouleur(matiere.NumeroMetaMatiere, ACouleur);
    LierElevesDesExamens(ANumeroCree, matiere.NumeroMetaMatiere);
  });
}

void TServiceMatiere::LierElevesDesExamens(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere) {
  TBaseXiTrv& base = BaseTrv();
  TCardinalDynArray examens;
  base.XiRelationExamenScolaireMetaMatiere()->NumerosExamensScolairesDeMetaMatiere(ANumeroMetaMatiere, examens);
  for (const uint32_t examen : examens)
    Service<IServiceRelationMetaMatiereEleve>()->CreerTableauPourTableauEleve(
        base.XiEleve()->GetElevesDExamenScolaire(examen).VersTableau(), ANumeroMetaMatiere, ANumeroMatiere,
        OOT_AnnulerSiErreur);
}

// ---- One-field changes

void TServiceMatiere::ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const Chaine& ACode, const Chaine& ALibelle) {
  Modification(Xi(), ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    AMatiere.Code = ACode;
    AMatiere.Libelle = ALibelle;
  });
}

// ---- Changes carried over

void TServiceMatiere::ModifierEffectifParGroupe(uint32_t ANumeroMatiere, uint32_t AEffectifParGroupe) {
  DansTransaction([&] {
    uint32_t ancien = 0;
    Modification(Xi(), ANumeroMatiere, [&](TypeMatiere& AMatiere) {
      ancien = AMatiere.EffectifParGroupe;
      AMatiere.EffectifParGroupe = AEffectifParGroupe;
    });
    Service<IServiceRelationMatiereMEF>()->ModifierEffectifParGroupeTableau(
        BaseTrv().XiRelationMatiereMEF()->NumerosRelationsDeMatiereDEffectifParGroupe(ANumeroMatiere, ancien)
            .VersTableau(),
        AEffectifParGroupe, OOT_AnnulerSiErreur);
  });
}

void TServiceMatiere::ModifierDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    uint32_t ancienne = 0;
    Modification(Xi(), ANumeroMatiere, [&](TypeMatiere& AMatiere) {
      ancienne = AMatiere.NumeroDiscipline;
      AMatiere.NumeroDiscipline = ANumeroDiscipline;
    });
    Service<IServiceRelationMatiereMEF>()->ModifierDisciplineTableau(
        base.XiRelationMatiereMEF()->NumerosRelationsDeMatiereEtDiscipline(ANumeroMatiere, ancienne).VersTableau(),
        ANumeroDiscipline, OOT_AnnulerSiErreur);
    const TypeListeCardinal structures = base.XiStructurePRV()->NumerosStructuresDeMatiere(ANumeroMatiere);
    TXiRelationDisciplineStructurePRV& liens = *base.XiRelationDisciplineStructurePRV();
    for (int32_t i = 0; i < structures.Count(); ++i) {
      // Only the links that carry the old discipline: those without one
      // keep none.
      TCardinalDynArray relations;
      liens.NumerosRelationsDeStructure(structures.Element(i), relations);
      std::vector<uint32_t> aReporter;
      for (const uint32_t relation : relations) {
        TypeRelationDisciplineStructurePRV lien;
        liens.LireArticle(relation, lien);
        if (lien.NumeroDiscipline == ancienne) aReporter.push_back(relation);
      }
      Service<IServiceRelationDisciplineStructurePRV>()->ModifierDisciplineTableau(aReporter, ANumeroDiscipline,
                                                                                   OOT_AnnulerSiErreur);
    }
  });
}

void TServiceMatiere::ModifierMetaMatiere(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TXiMetaMatiere& metaMatieres = *base.XiMetaMatiere();
    uint32_t ancienne = 0;
    bool ancienLVE = false;
    bool nouveauLVE = false;
    Modification(Xi(), ANumeroMatiere, [&](TypeMatiere& AMatiere) {
      ancienne = AMatiere.NumeroMetaMatiere;
      ancienLVE = AMatiere.EstLVE;
      AMatiere.NumeroMetaMatiere = ANumeroMetaMatiere;
      // A subject may carry the language flag on its own: it is never
      // turned off here.
      if (!AMatiere.EstLVE) AMatiere.EstLVE = metaMatieres.EstMetaMatiereLangueVivante(ANumeroMetaMatiere);
      nouveauLVE = AMatiere.EstLVE;
    });

    // The levels taught in the subject, and those still taught in the
    // subjects left in the old meta-subject.
    TXiService& services = *base.XiService();
    TRequetesServiceNotation& requetes = *base.RequetesServiceNotation();
    const auto niveauxDesServices = [&](uint32_t AMatiere, std::set<uint32_t>& ANiveaux) {
      const TypeListeCardinal servicesMatiere = services.NumerosServicesDeMatiere(AMatiere);
      for (int32_t i = 0; i < servicesMatiere.Count(); ++i)
        ANiveaux.insert(requetes.NiveauDuService(servicesMatiere.Element(i)));
    };
    std::set<uint32_t> niveaux;
    niveauxDesServices(ANumeroMatiere, niveaux);
    std::set<uint32_t> niveauxRestants;
    if (ancienne != 0) {
      const TypeListeCardinal restantes = Xi().GetMatieresDeMetaMatiere(ancienne);
      for (int32_t i = 0; i < restantes.Count(); ++i) niveauxDesServices(restantes.Element(i), niveauxRestants);
    }
    TXiRelationNiveauMetaMatiere& relationsNiveaux = *base.XiRelationNiveauMetaMatiere();
    const IPtr<IServiceRelationNiveauMetaMatiere> serviceNiveaux = Service<IServiceRelationNiveauMetaMatiere>();
    for (const uint32_t niveau : niveaux) {
      // A service without level gives no link; no link is made towards no
      // meta-subject (the subjects of a deleted meta-subject come here).
      if (niveau == 0) continue;
      if (!niveauxRestants.contains(niveau)) {
        const uint32_t relation = relationsNiveaux.NumeroRelation(ancienne, niveau);
        if (relation != 0) serviceNiveaux->Supprimer(relation);
      }
      if (ANumeroMetaMatiere != 0 && relationsNiveaux.NumeroRelation(ANumeroMetaMatiere, niveau) == 0) {
        uint32_t cree = 0;
        serviceNiveaux->AffecterNiveauALaMetaMatiere(niveau, ANumeroMetaMatiere, cree);
      }
    }

    TRelationProfMetaMatiere::RecalculerRelationsDeMatiere(ANumeroMatiere, ancienne, ANumeroMetaMatiere);
    ReporterMetaMatiereHistoriques(ANumeroMatiere, ANumeroMetaMatiere);
    ReporterMetaMatiereAppreciationsAnnuelles(ANumeroMatiere, ANumeroMetaMatiere);

    Service<IServiceRelationMetaMatiereEleve>()->SupprimerTableau(
        base.XiRelationMetaMatiereEleve()->NumerosRelationsDeMatiere(ANumeroMatiere).VersTableau(),
        OOT_AnnulerSiErreur);
    LierElevesDesExamens(ANumeroMatiere, ANumeroMetaMatiere);

    Service<IServiceRelationElevePilierDeCompetence>()->AjouterLVESurChangementStickerLVE(ANumeroMatiere, ancienLVE,
                                                                                         nouveauLVE);
  });
}

void TServiceMatiere::ReporterMetaMatiereHistoriques(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere) {
  TCardinalDynArray historiques;
  BaseTrv().XiHistorique()->NumerosHistoriquesDeMatiere(ANumeroMatiere, historiques);
  if (historiques.Length() == 0) return;
  const IPtr<IServiceHistorique> service = Service<IServiceHistorique>();
  for (const uint32_t historique : historiques) service->ModifierNumeroMetaMatiere(historique, ANumeroMetaMatiere);
}

void TServiceMatiere::ReporterMetaMatiereAppreciationsAnnuelles(uint32_t ANumeroMatiere,
                                                                uint32_t ANumeroMetaMatiere) {
  TBaseXiTrv& base = BaseTrv();
  TXiAppreciationAnnuelle& appreciations = *base.XiAppreciationAnnuelle();
  const TypeListeCardinal services = base.XiService()->NumerosServicesDeMatiere(ANumeroMatiere);
  for (int32_t i = 0; i < services.Count(); ++i) {
    TCardinalDynArray numeros;
    appreciations.NumerosAppreciationsAnnuellesDeService(services.Element(i), numeros);
    for (const uint32_t numero : numeros) {
      TypeAppreciationAnnuelle appreciation;
      appreciations.LireArticle(numero, appreciation);
      if (appreciation.NumeroMetaMatiere == ANumeroMetaMatiere) continue;
      appreciation.NumeroMetaMatiere = ANumeroMetaMatiere;
      Service<IServiceAppreciationAnnuelle>()->Modifier(numero, appreciation);
    }
  }
}

void TServiceMatiere::AffecterMetaMatiereParDefaut(uint32_t ANumeroMatiere, int32_t ACouleurAAffecter) {
  DansTransaction([&] {
    TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroMatiere);
    TypeMatiere matiere;
    Xi().LireArticle(ANumeroMatiere, matiere);
    const Chaine libelle = LibelleMetaMatiereOuLibelle(matiere.Libelle);
    const IPtr<IServiceMetaMatiere> metaMatieres = Service<IServiceMetaMatiere>();
    uint32_t metaMatiere = BaseTrv().XiMetaMatiere()->NumeroMetaMatiereDeLibelle(libelle);
    if (metaMatiere == 0) metaMatieres->Creer(libelle, Chaine(), 0, metaMatiere);
    metaMatieres->ModifierCouleur(metaMatiere, ACouleurAAffecter);
    ModifierMetaMatiere(ANumeroMatiere, metaMatiere);
    metaMatieres->SupprimerInutilisees(OOT_ContinuerSiErreur);
  });
}

void TServiceMatiere::ModifierEstLVE(uint32_t ANumeroMatiere, bool AEstLVE) {
  bool ancien = false;
  Modification(Xi(), ANumeroMatiere, [&](TypeMatiere& AMatiere) {
    ancien = AMatiere.EstLVE;
    AMatiere.EstLVE = AEstLVE;
  });
  Service<IServiceRelationElevePilierDeCompetence>()->AjouterLVESurChangementStickerLVE(ANumeroMatiere, ancien,
                                                                                       AEstLVE);
}

// ---- Deletion

void TServiceMatiere::Supprimer(uint32_t ANumeroMatiere) {
  const uint32_t n = ANumeroMatiere;
  TBaseXiTrv& base = BaseTrv();
  SuppressionEnCascade(Xi(), n, Controle::Supprimable, [&] {
    const uint32_t vide = Xi().GetNumeroMatiereVide();
    const uint32_t ident = Xi().GetIdentDeNumero(n);
    constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur;
    Service<IServiceProfesseur>()->ModifierMatierePrefTableau(
        base.XiProfesseur()->GetProfesseursDeMatierePref(n).VersTableau(), vide, annuler);
    Service<IServiceAlignementPrevisionnel>()->ModifierMatiereTableau(
        base.XiAlignementPrevisionnel()->NumerosAlignementsDeMatiere(n).VersTableau(), vide, annuler);
    {
      TCardinalDynArray familles;
      base.XiRelationFamille()->NumerosRelationsDElement(n, FAM_Matiere, familles);
      Service<IServiceRelationFamille>()->SupprimerTableau(familles, annuler);
    }
    Service<IServiceRelationMatiereEleve>()->SupprimerTableau(
        base.XiRelationMatiereEleve()->NumerosRelationsDeMatiere(n).VersTableau(), annuler);
    Service<IServiceRelationRencontreMatiere>()->NettoyerSurSuppressionMatiere(n);
    {
      // The refusals are not examined: whatever a course keeps, the final
      // deletion of the subject still checks the references.
      const IPtr<IServiceCours> cours = Service<IServiceCours>();
      for (const uint32_t c : base.XiCours()->NumerosCoursDeMatiere(n))
        cours->Supprimer(c, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                        cSupprimerAussiSurDomaineCloture});
    }
    {
      const TypeListeCardinal parties = base.XiPartieDeClasse()->GetPartiesDeMatiere(n);
      for (int32_t i = 0; i < parties.Count(); ++i)
        Service<IServicePartieDeClasse>()->ModifierGenerationAutomatique(parties.Element(i), GAPAutre, 0);
    }
    Service<IServiceRelationMatiereMEF>()->SupprimerTableau(
        base.XiRelationMatiereMEF()->NumerosRelationsDeMatiere(n).VersTableau(), annuler);
    Service<IServiceServicePrevisionnel>()->SupprimerTableau(
        base.XiServicePrevisionnel()->NumerosServicesDeMatiere(n).VersTableau(), annuler);
    Service<IServiceAlignementMatierePrevisionnel>()->SupprimerTableau(
        base.XiAlignementMatierePrevisionnel()->NumerosAlignementsMatiereDeMatiere(n).VersTableau(), annuler);
    Service<IServiceContrainteMatiereClasse>()->SupprimerTableau(
        base.XiContrainteMatiereClasse()->NumerosContraintesDeMatiere(n).VersTableau(), false, annuler);
    Service<IServiceRelationClasseMatiere>()->SupprimerTableau(
        base.XiRelationClasseMatiere()->NumerosRelationsDeMatiere(n).VersTableau(), annuler);
    {
      TCardinalDynArray professeurs;
      base.XiRelationProfMatiere()->NumerosRelationsDeMatiere(n, professeurs);
      Service<IServiceRelationProfMatiere>()->SupprimerTableau(professeurs, annuler);
    }
    Service<IServiceRelationAssouplissementMatiereRessource>()->SupprimerTableau(
        base.XiRelationAssouplissementMatiereRessource()->NumerosRelationsDeMatiere(n).VersTableau(), annuler);
    {
      TCardinalDynArray remplacants;
      base.XiRelationRemplacantMatiere()->NumerosRelationsDeMatiere(n, remplacants);
      Service<IServiceRelationRemplacantMatiere>()->SupprimerTableau(remplacants, annuler);
    }
    {
      const IPtr<IServiceStructurePRV> structures = Service<IServiceStructurePRV>();
      structures->SupprimerTableau(base.XiStructurePRV()->NumerosStructuresDeMatiere(n).VersTableau(), annuler);
      structures->SupprimerTableau(base.XiStructurePRV()->NumerosStructuresDeSousMatiere(n).VersTableau(), annuler);
    }
    Service<IServiceRelationMatiereMatiereGEP>()->SupprimerTableau(
        base.XiRelationMatiereMatiereGEP()->NumerosRelationsDeMatiere(n).VersTableau(), annuler);
    Service<IServiceSaisiePrecision>()->ModifierMatiereTableau(
        base.XiSaisiePrecision()->NumerosPrecisionsDeMatiere(n).VersTableau(), vide, annuler);
    {
      const TypeListeCardinal sousMatieres = base.XiSousMatiere()->NumerosSousMatieresDeMatiere(n);
      for (int32_t i = 0; i < sousMatieres.Count(); ++i)
        Service<IServiceSousMatiere>()->Supprimer(sousMatieres.Element(i));
    }
    {
      const TypeListeCardinal coefficients = base.XiCoefficientGeneral()->NumerosCoefficientsDeMatiere(n);
      for (int32_t i = 0; i < coefficients.Count(); ++i)
        Service<IServiceCoefficientGeneral>()->Supprimer(coefficients.Element(i));
    }
    Service<IServiceService>()->SupprimerTableau(base.XiService()->NumerosServicesDeMatiere(n).VersTableau(),
                                                 annuler);
    Service<IServiceDispense>()->SupprimerTableau(base.XiDispense()->NumerosDispensesDeMatiere(n), annuler);
    for (const uint32_t p : base.XiPunition()->NumerosPunitionsDeMatiere(n)) {
      TypePunition punition;
      base.XiPunition()->LireArticle(p, punition);
      punition.NumeroMatiere = 0;
      Service<IServicePunition>()->Modifier(p, punition);
    }
    // The correspondences that cannot go are left: the import's mirror
    // keeps them.
    Service<IServiceCorrespondance>()->SupprimerTableau(
        base.XiCorrespondance()->NumerosCorrespondancesDeRessource(MatiereQeL, ident).VersTableau(),
        OOT_ContinuerSiErreur);
    Service<IServiceRelationMetaMatiereEleve>()->SupprimerTableau(
        base.XiRelationMetaMatiereEleve()->NumerosRelationsDeMatiere(n).VersTableau(), annuler);
    Service<IServiceEvaluation>()->SupprimerTableau(
        base.XiEvaluation()->NumerosEvaluationsDeMatiere(n).VersTableau(), annuler);
    {
      const IPtr<IServiceEvaluationHistorique> evaluations = Service<IServiceEvaluationHistorique>();
      evaluations->SupprimerTableau(base.XiEvaluationHistorique()->NumerosEvaluationsDeMatiere(n).VersTableau(),
                                    annuler);
      evaluations->SupprimerTableau(base.XiEvaluationHistorique()->NumerosEvaluationsDeMatiereLVE(n).VersTableau(),
                                    annuler);
    }
    Service<IServiceProgression>()->SupprimerTableau(base.XiProgression()->NumerosProgressionsDeMatiere(n), true,
                                                     annuler);
    {
      // Deleting a parent row takes its detail rows with it: each number is
      // looked at again when its turn comes.
      TXiHistorique& historiques = *base.XiHistorique();
      TCardinalDynArray numeros;
      historiques.NumerosHistoriquesDeMatiere(n, numeros);
      for (const uint32_t h : numeros) {
        if (!historiques.ArticleExiste(h)) continue;
        TypeHistorique historique;
        historiques.LireArticle(h, historique);
        if (historique.EstPere) Service<IServiceHistorique>()->Supprimer(h);
      }
    }
  });
}

IPtr<IResultat> TServiceMatiere::SupprimerToutes(TypeOptionOperationTableau AOption) {
  TDynArray<uint32_t> matieres;
  Xi().GetNumerosArticles(matieres);
  return SupprimerTableau(matieres, AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Matiere_Operations.inc"
