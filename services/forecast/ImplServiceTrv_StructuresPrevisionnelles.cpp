#include "services/forecast/ImplServiceTrv_StructuresPrevisionnelles.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "foundation/TypeEnsemble.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationClassePrevMEF.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

namespace {

// A class's headcount that holds every bit stands for no count at all.
constexpr uint32_t cEffectifNonRenseigne = 0xFFFFFFFFu;

// The level the forecast classes of the alignment's services share. The
// query answers all bits set when none of those classes could be read:
// that names no level, the course then has none.
uint32_t NiveauCommunDAlignement(TBaseXiTrv& ABase, uint32_t ANumeroAlignementPrev) {
  const uint32_t niveau = ABase.RequetesPrevisionnels()->NiveauDuServicePrevisionnel(ANumeroAlignementPrev);
  return niveau == 0xFFFFFFFFu ? 0 : niveau;
}

}  // namespace

// ---- forecast classes

MK_DEFINIR_CADRE_SERVICE(TServiceClassePrev, IServiceClassePrev, DescriptionServiceClassePrev, cMasqueClientsTrvEtVlm)

TXiClassePrev& TServiceClassePrev::Xi() const { return *BaseTrv().XiClassePrev(); }

void TServiceClassePrev::CreerSurModele(TypeClassePrev& AClassePrev, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AClassePrev);
}

void TServiceClassePrev::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeClassePrev& AClassePrev) { AClassePrev.Nom = ANom; });
}

void TServiceClassePrev::ModifierNiveau(uint32_t ANumeroClassePrev, uint32_t ANumeroNiveau) {
  TBaseXiTrv& base = BaseTrv();
  TXi::VerifierArticleExiste(base.XiNiveau(), ANumeroNiveau, true);
  Verifier(&Xi(), ANumeroClassePrev, Controle::Modifiable);
  TypeClassePrev classe;
  Xi().LireArticle(ANumeroClassePrev, classe);
  const bool change = classe.NumeroNiveau != ANumeroNiveau;
  classe.NumeroNiveau = ANumeroNiveau;
  DansTransaction([&] {
    Ecriture(Xi(), ANumeroClassePrev, classe);
    if (!change) return;
    TXiCoursPrevisionnel& cours = *base.XiCoursPrevisionnel();
    for (const uint32_t service :
         base.XiServicePrevisionnel()->NumerosServicesDeClassePrev(ANumeroClassePrev).VersTableau()) {
      Service<IServiceServicePrevisionnel>()->DetacherDAlignement(service, false);
      // Taken out of its alignment, the service has the course of its own.
      const uint32_t numeroCours = base.RequetesPrevisionnels()->CoursPrevisionnelDuService(service);
      TypeCoursPrevisionnel coursService;
      if (numeroCours != 0 && cours.TryLireArticle(numeroCours, coursService) &&
          coursService.NumeroNiveau != ANumeroNiveau)
        Service<IServiceCoursPrevisionnel>()->ModifierNiveau(numeroCours, ANumeroNiveau);
    }
  });
}

void TServiceClassePrev::CreerAPartirDesClasses() {
  TBaseXiTrv& base = BaseTrv();
  TXiClasse& classes = *base.XiClasse();
  DansTransaction([&] {
    for (const uint32_t numeroClasse : NumerosArticles(classes)) {
      if (numeroClasse == classes.GetNumeroClasseVide()) continue;
      TypeClasse classe;
      classes.LireArticle(numeroClasse, classe);
      if (Xi().NumeroClassePrevDeNom(classe.Nom) != 0) continue;
      TypeClassePrev classePrev{};
      classePrev.Nom = classe.Nom;
      classePrev.NumeroNiveau = classe.NumeroNiveau;
      uint32_t numeroClassePrev = 0;
      CreerSurModele(classePrev, numeroClassePrev);
      const uint32_t effectif = classe.Effectif == cEffectifNonRenseigne ? 0 : classe.Effectif;
      TXiRelationClasseMEF& relationsClasse = *base.XiRelationClasseMEF();
      for (const uint32_t relation : relationsClasse.NumerosRelationsDeClasse(numeroClasse).VersTableau()) {
        TypeRelationClasseMEF lien;
        relationsClasse.LireArticle(relation, lien);
        const uint32_t existant = base.XiRelationClassePrevMEF()->NumeroRelation(numeroClassePrev, lien.NumeroMEF);
        if (existant != 0) {
          Service<IServiceRelationClassePrevMEF>()->ModifierEffectif(existant, effectif);
        } else {
          uint32_t cree = 0;
          Service<IServiceRelationClassePrevMEF>()->Creer(numeroClassePrev, lien.NumeroMEF, effectif, cree);
        }
      }
    }
  });
}

void TServiceClassePrev::Supprimer(uint32_t ANumeroClassePrev) {
  SuppressionEnCascade(Xi(), ANumeroClassePrev, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    Service<IServiceRelationClassePrevMEF>()->SupprimerTableau(
        base.XiRelationClassePrevMEF()->NumerosRelationsDeClassePrev(ANumeroClassePrev).VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceServicePrevisionnel>()->SupprimerTableau(
        base.XiServicePrevisionnel()->NumerosServicesDeClassePrev(ANumeroClassePrev).VersTableau(),
        OOT_AnnulerSiErreur);
  });
}

// ---- forecast courses

MK_DEFINIR_CADRE_SERVICE(TServiceCoursPrevisionnel, IServiceCoursPrevisionnel, DescriptionServiceCoursPrevisionnel,
                         cMasqueClientsTrvEtVlm)

TXiCoursPrevisionnel& TServiceCoursPrevisionnel::Xi() const { return *BaseTrv().XiCoursPrevisionnel(); }

void TServiceCoursPrevisionnel::Composer(const TypeDuree& ADureeClasse, const TypeDuree& ADureeDedoublee,
                                         const TypeDuree& ADureeReduite, TypeCoursPrevisionnel& ACours) const {
  const TRequetesPrevisionnels& requetes = *BaseTrv().RequetesPrevisionnels();
  TypeListeCompositionCoursPrev dedoublee;
  TypeListeCompositionCoursPrev reduite;
  TypeListeCompositionCoursPrev classe;
  requetes.CompositionsDeDuree(ADureeDedoublee, true, dedoublee);
  requetes.CompositionsDeDuree(ADureeReduite, false, reduite);
  requetes.CompositionsDeDuree(ADureeClasse, false, classe);
  TXiCoursPrevisionnel_Base::ComposerListeCompositions(reduite, dedoublee, classe, ACours);
}

void TServiceCoursPrevisionnel::CreerSurModele(TypeCoursPrevisionnel& ACoursPrevisionnel, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ACoursPrevisionnel);
}

void TServiceCoursPrevisionnel::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroService, uint32_t ANumeroAlignement,
                                      uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeCoursPrevisionnel& ACours) {
    ACours.NumeroNiveau = ANumeroNiveau;
    ACours.NumeroServicePrev = ANumeroService;
    ACours.NumeroAlignementPrev = ANumeroAlignement;
  });
}

void TServiceCoursPrevisionnel::CreerPourService(uint32_t ANumeroService, uint32_t ANumeroAlignement,
                                                 uint32_t& ANumeroCree) {
  // No course leaves no stale number behind for the caller to take.
  ANumeroCree = 0;
  TBaseXiTrv& base = BaseTrv();
  TypeServicePrevisionnel service;
  base.XiServicePrevisionnel()->LireArticle(ANumeroService, service);
  if (!TXiServicePrevisionnel::EstAvecDuree(service)) return;
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeCoursPrevisionnel& ACours) {
    if (ANumeroAlignement != 0) {
      ACours.NumeroNiveau = NiveauCommunDAlignement(base, ANumeroAlignement);
      ACours.NumeroServicePrev = 0;
      ACours.NumeroAlignementPrev = ANumeroAlignement;
    } else {
      ACours.NumeroNiveau = base.XiClassePrev()->NumeroNiveauDeClassePrev(service.NumeroClassePrev);
      ACours.NumeroServicePrev = ANumeroService;
      ACours.NumeroAlignementPrev = 0;
    }
    Composer(service.DureeClasse, service.DureeDedoublee, service.DureeReduite, ACours);
  });
}

void TServiceCoursPrevisionnel::ModifierSurModele(uint32_t ANumeroCoursPrevisionnel,
                                                  TypeCoursPrevisionnel& ACoursPrevisionnel) {
  RemplacementSurModele(Xi(), ANumeroCoursPrevisionnel, ACoursPrevisionnel);
}

void TServiceCoursPrevisionnel::ModifierNiveau(uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroNiveau) {
  TXi::VerifierArticleExiste(BaseTrv().XiNiveau(), ANumeroNiveau, true);
  ModificationChampSansControle(Xi(), ANumeroCoursPrevisionnel, &TypeCoursPrevisionnel::NumeroNiveau, ANumeroNiveau);
}

void TServiceCoursPrevisionnel::ReInitialiserSuivantDuree(uint32_t ANumeroCoursPrevisionnel,
                                                          const TypeDuree& ADureeClasse,
                                                          const TypeDuree& ADureeDedoublee,
                                                          const TypeDuree& ADureeReduite) {
  ModificationSansControle(Xi(), ANumeroCoursPrevisionnel, [&](TypeCoursPrevisionnel& ACours) {
    Composer(ADureeClasse, ADureeDedoublee, ADureeReduite, ACours);
  });
}

void TServiceCoursPrevisionnel::Supprimer(uint32_t ANumeroCoursPrevisionnel) {
  Suppression(Xi(), ANumeroCoursPrevisionnel, Controle::Existence);
}

// ---- alignments

MK_DEFINIR_CADRE_SERVICE(TServiceAlignementPrevisionnel, IServiceAlignementPrevisionnel,
                         DescriptionServiceAlignementPrevisionnel, cMasqueClientsTrvEtVlm)

TXiAlignementPrevisionnel& TServiceAlignementPrevisionnel::Xi() const { return *BaseTrv().XiAlignementPrevisionnel(); }

void TServiceAlignementPrevisionnel::CreerSurModele(TypeAlignementPrevisionnel& AAlignementPrevisionnel,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AAlignementPrevisionnel);
}

void TServiceAlignementPrevisionnel::Creer(uint32_t ANumeroMatiere, int32_t ACouleur, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeAlignementPrevisionnel& AAlignement) {
    AAlignement.NumeroMatiere = ANumeroMatiere;
    AAlignement.Couleur = ACouleur;
  });
}

void TServiceAlignementPrevisionnel::ModifierMatiere(uint32_t ANumeroAlignementPrevisionnel, uint32_t ANumeroMatiere) {
  TXi::VerifierArticleExiste(BaseTrv().XiMatiere(), ANumeroMatiere, false);
  ModificationChamp(Xi(), ANumeroAlignementPrevisionnel, &TypeAlignementPrevisionnel::NumeroMatiere, ANumeroMatiere);
}

IPtr<IResultat> TServiceAlignementPrevisionnel::ModifierMatiereTableau(
    TOpenArray<uint32_t> ATableauAlignementsPrevisionnel, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAlignementsPrevisionnel, AOption,
                          [&](uint32_t ANumero) { ModifierMatiere(ANumero, ANumeroMatiere); });
}

void TServiceAlignementPrevisionnel::RegrouperAvecCible(uint32_t ANumeroAlignementPrevisionnel,
                                                        uint32_t ANumeroAlignementsPrevisionnelCible,
                                                        uint32_t ANumeroMatiere, int32_t ACouleur) {
  TBaseXiTrv& base = BaseTrv();
  const uint32_t source = ANumeroAlignementPrevisionnel;
  const uint32_t cible = ANumeroAlignementsPrevisionnelCible;
  TXi::VerifierArticleExiste(&Xi(), cible, true);
  TXi::VerifierArticleExiste(base.XiMatiere(), ANumeroMatiere, false);
  TXiCoursPrevisionnel& cours = *base.XiCoursPrevisionnel();
  const uint32_t coursCible = cours.NumeroCoursPrevisionnelDAlignement(cible);
  const uint32_t coursSource = cours.NumeroCoursPrevisionnelDAlignement(source);
  TXi::VerifierArticleExiste(&cours, coursCible, false);
  TXi::VerifierArticleExiste(&cours, coursSource, false);

  DansTransaction([&] {
    TXiAlignementMatierePrevisionnel& matieres = *base.XiAlignementMatierePrevisionnel();
    TXiProfesseurPrevisionnel& professeurs = *base.XiProfesseurPrevisionnel();
    TXiProfesseur& professeursExistants = *base.XiProfesseur();
    for (const uint32_t matiereSource : matieres.NumerosAlignementsMatiereDAlignement(source).VersTableau()) {
      TypeAlignementMatierePrevisionnel lienSource;
      if (!matieres.TryLireArticle(matiereSource, lienSource)) continue;
      const TDynArray<uint32_t> servicesSource =
          base.XiServicePrevisionnel()->NumerosServicesDAlignementMatiere(matiereSource).VersTableau();
      uint32_t matiereCible = matieres.NumeroAlignementMatiere(lienSource.NumeroMatiere, cible);
      if (matiereCible == 0)
        Service<IServiceAlignementMatierePrevisionnel>()->Creer(lienSource.NumeroMatiere, cible, matiereCible);

      // The teachers wished on either side stay wished once; the entries
      // without wished teacher are kept as many as the side that had more.
      TypeEnsembleCardinal souhaites;
      const auto sansSouhait = [&](uint32_t ALien) {
        uint32_t nombre = 0;
        for (const uint32_t entree : professeurs.NumerosProfesseursDAlignementMatiere(ALien).VersTableau()) {
          TypeProfesseurPrevisionnel professeur;
          if (!professeurs.TryLireArticle(entree, professeur)) continue;
          if (professeursExistants.ArticleExiste(professeur.NumeroProfSouhaite))
            souhaites.Ajouter(professeur.NumeroProfSouhaite);
          else
            ++nombre;
        }
        return nombre;
      };
      const uint32_t nombreSource = sansSouhait(matiereSource);
      const uint32_t nombreCible = sansSouhait(matiereCible);
      const uint32_t nombre = std::max(nombreSource, nombreCible);

      Service<IServiceProfesseurPrevisionnel>()->SupprimerTableau(
          professeurs.NumerosProfesseursDAlignementMatiere(matiereCible).VersTableau(), OOT_AnnulerSiErreur);
      uint32_t cree = 0;
      for (uint32_t i = 0; i < nombre; ++i)
        Service<IServiceProfesseurPrevisionnel>()->Creer(matiereCible, coursCible, 0, cree);
      for (int32_t i = 0; i < souhaites.Count(); ++i)
        Service<IServiceProfesseurPrevisionnel>()->Creer(matiereCible, coursCible, souhaites.Element(i), cree);
      Service<IServiceServicePrevisionnel>()->ModifierAlignementMatierePrevisionnelTableau(servicesSource, matiereCible,
                                                                                           OOT_AnnulerSiErreur);
    }
    Service<IServiceCoursPrevisionnel>()->Supprimer(coursSource);
    Supprimer(source);
    Service<IServiceCoursPrevisionnel>()->ModifierNiveau(coursCible, NiveauCommunDAlignement(base, cible));
    TypeAlignementPrevisionnel alignement;
    Xi().LireArticle(cible, alignement);
    alignement.NumeroMatiere = ANumeroMatiere;
    alignement.Couleur = ACouleur;
    Ecriture(Xi(), cible, alignement);
  });
}

IPtr<IResultat> TServiceAlignementPrevisionnel::RegrouperTableauAvecCible(
    TOpenArray<uint32_t> ATableauAlignementsPrevisionnel, uint32_t ANumeroAlignementPrevisionnelCible,
    uint32_t ANumeroMatiere, int32_t ACouleur, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauAlignementsPrevisionnel, AOption,
                          [&](uint32_t ANumero) {
                            RegrouperAvecCible(ANumero, ANumeroAlignementPrevisionnelCible, ANumeroMatiere, ACouleur);
                          });
}

void TServiceAlignementPrevisionnel::Supprimer(uint32_t ANumeroAlignementPrevisionnel) {
  SuppressionEnCascade(Xi(), ANumeroAlignementPrevisionnel, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    Service<IServiceAlignementMatierePrevisionnel>()->SupprimerTableau(
        base.XiAlignementMatierePrevisionnel()
            ->NumerosAlignementsMatiereDAlignement(ANumeroAlignementPrevisionnel)
            .VersTableau(),
        OOT_AnnulerSiErreur);
    Service<IServiceCoursPrevisionnel>()->SupprimerTableau(
        base.XiCoursPrevisionnel()->NumerosCoursPrevisionnelsDAlignement(ANumeroAlignementPrevisionnel).VersTableau(),
        OOT_AnnulerSiErreur);
  });
}

// ---- subjects of the alignments

MK_DEFINIR_CADRE_SERVICE(TServiceAlignementMatierePrevisionnel, IServiceAlignementMatierePrevisionnel,
                         DescriptionServiceAlignementMatierePrevisionnel, cMasqueClientsTrvEtVlm)

TXiAlignementMatierePrevisionnel& TServiceAlignementMatierePrevisionnel::Xi() const {
  return *BaseTrv().XiAlignementMatierePrevisionnel();
}

void TServiceAlignementMatierePrevisionnel::CreerSurModele(
    TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AAlignementMatierePrevisionnel);
}

void TServiceAlignementMatierePrevisionnel::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrevisionnel,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeAlignementMatierePrevisionnel& ALien) {
    ALien.NumeroMatiere = ANumeroMatiere;
    ALien.NumeroAlignementPrev = ANumeroAlignementPrevisionnel;
  });
}

void TServiceAlignementMatierePrevisionnel::ModifierSurModele(
    uint32_t ANumeroAlignementMatierePrevisionnel, TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel) {
  Xi().VerifierReferences(&AAlignementMatierePrevisionnel);
  RemplacementSurModele(Xi(), ANumeroAlignementMatierePrevisionnel, AAlignementMatierePrevisionnel);
}

void TServiceAlignementMatierePrevisionnel::Supprimer(uint32_t ANumeroAlignementMatierePrevisionnel) {
  SuppressionEnCascade(Xi(), ANumeroAlignementMatierePrevisionnel, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    Service<IServiceServicePrevisionnel>()->ModifierAlignementMatierePrevisionnelTableau(
        base.XiServicePrevisionnel()
            ->NumerosServicesDAlignementMatiere(ANumeroAlignementMatierePrevisionnel)
            .VersTableau(),
        0, OOT_AnnulerSiErreur);
    Service<IServiceProfesseurPrevisionnel>()->SupprimerTableau(
        base.XiProfesseurPrevisionnel()
            ->NumerosProfesseursDAlignementMatiere(ANumeroAlignementMatierePrevisionnel)
            .VersTableau(),
        OOT_AnnulerSiErreur);
  });
}

IPtr<IResultat> TServiceAlignementMatierePrevisionnel::SupprimerTableau(
    TOpenArray<uint32_t> ATableauAlignementsMatierePrevisionnel, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauAlignementsMatierePrevisionnel,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel_Operations.inc"
#include "services/interfaces/ServiceTrv_ClassePrev_Operations.inc"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel_Operations.inc"
