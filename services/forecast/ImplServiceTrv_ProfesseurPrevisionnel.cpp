#include "services/forecast/ImplServiceTrv_ProfesseurPrevisionnel.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/TypeEnsemble.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationProfMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfNiveau.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurPrevisionnel.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"

MK_DEFINIR_CADRE_SERVICE(TServiceProfesseurPrevisionnel, IServiceProfesseurPrevisionnel,
                         DescriptionServiceProfesseurPrevisionnel, cMasqueClientsTrvEtVlm)

namespace {

// The order a generated level link takes while the teacher is wished on the
// level, and once he no longer is.
constexpr int32_t cOrdreNiveauSouhaite = 1;
constexpr int32_t cOrdreNiveauDelaisse = 2;

}  // namespace

TXiProfesseurPrevisionnel& TServiceProfesseurPrevisionnel::Xi() const { return *BaseTrv().XiProfesseurPrevisionnel(); }

void TServiceProfesseurPrevisionnel::VerifierProfesseur(uint32_t ANumeroProfesseur) const {
  BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, true);
}

uint32_t TServiceProfesseurPrevisionnel::PereDe(uint32_t ANumeroProfesseurPrevisionnel) const {
  const uint32_t pere = BaseTrv().XiRelationProfesseurPrevisionnel()->NumeroPereDe(ANumeroProfesseurPrevisionnel);
  return pere != ANumeroProfesseurPrevisionnel ? pere : 0;
}

void TServiceProfesseurPrevisionnel::CreerSurModele(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AProfesseurPrevisionnel);
}

void TServiceProfesseurPrevisionnel::Creer(uint32_t ANumeroAlignementMatiere, uint32_t ANumeroCoursPrevisionnel,
                                           uint32_t ANumeroProfSouhaite, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  TRequetesPrevisionnels& requetes = *base.RequetesPrevisionnels();
  TypeProfesseurPrevisionnel record;
  Xi().InitialiserArticle(record);
  record.NumeroAlignementMatiere = ANumeroAlignementMatiere;
  requetes.DureeCoursPrevisionnel(ANumeroCoursPrevisionnel, false, record.Duree);
  record.NumeroProfSouhaite = ANumeroProfSouhaite;
  record.NumeroDiscipline = requetes.DisciplineDeProfesseurOuDAlignement(ANumeroProfSouhaite, ANumeroAlignementMatiere);
  record.ProfDeLaDiscipline = record.NumeroDiscipline != 0;
  DansTransaction([&] {
    ANumeroCree = Creation(Xi(), record);
    if (base.XiProfesseur()->ArticleExiste(ANumeroProfSouhaite)) LierProfesseurSouhaite(ANumeroCree, ANumeroProfSouhaite);
  });
}

void TServiceProfesseurPrevisionnel::LierProfesseurSouhaite(uint32_t ANumeroProfesseurPrevisionnel,
                                                            uint32_t ANumeroProfSouhaite) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationProfNiveau& niveaux = *base.XiRelationProfNiveau();
  TypeEnsembleCardinal classes;
  base.RequetesPrevisionnels()->ClassesPrevDeProfesseurPrevisionnel(ANumeroProfesseurPrevisionnel, classes);
  for (int32_t i = 0; i < classes.Count(); ++i) {
    TypeClassePrev classe;
    if (!base.XiClassePrev()->TryLireArticle(classes.Element(i), classe) ||
        !base.XiNiveau()->ArticleExiste(classe.NumeroNiveau))
      continue;
    const uint32_t relation = niveaux.NumeroRelation(ANumeroProfSouhaite, classe.NumeroNiveau);
    if (relation == 0) {
      uint32_t cree = 0;
      Service<IServiceRelationProfNiveau>()->Creer(ANumeroProfSouhaite, classe.NumeroNiveau, cOrdreNiveauSouhaite,
                                                   false, cree);
    } else {
      TypeRelationProfNiveau lien;
      niveaux.LireArticle(relation, lien);
      if (!lien.CreationManuelle) Service<IServiceRelationProfNiveau>()->ModifierOrdre(relation, cOrdreNiveauSouhaite);
    }
  }
  const uint32_t matiere = Xi().NumeroMatiereDe(ANumeroProfesseurPrevisionnel);
  if (base.XiMatiere()->ArticleExiste(matiere) &&
      base.XiRelationProfMatiere()->NumeroRelation(ANumeroProfSouhaite, matiere) == 0) {
    uint32_t cree = 0;
    Service<IServiceRelationProfMatiere>()->Creer(ANumeroProfSouhaite, matiere, false, cree);
  }
}

void TServiceProfesseurPrevisionnel::ModifierSurModele(uint32_t ANumeroProfesseurPrevisionnel,
                                                       TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) {
  RemplacementSurModele(Xi(), ANumeroProfesseurPrevisionnel, AProfesseurPrevisionnel);
}

void TServiceProfesseurPrevisionnel::ModifierEtatServiceEtProfs(uint32_t ANumeroProfesseurPrevisionnel,
                                                                TypeEtatServiceRepart AEtatService,
                                                                TypeCauseEchecRepart ACauseEchec,
                                                                uint32_t ANumeroProfSouhaite,
                                                                uint32_t ANumeroProfPropose) {
  VerifierProfesseur(ANumeroProfSouhaite);
  VerifierProfesseur(ANumeroProfPropose);
  TypeProfesseurPrevisionnel record;
  Xi().LireArticle(ANumeroProfesseurPrevisionnel, record);
  record.EtatService = AEtatService;
  record.CauseEchec = ACauseEchec;
  record.NumeroProfSouhaite = ANumeroProfSouhaite;
  DansTransaction([&] {
    Ecriture(Xi(), ANumeroProfesseurPrevisionnel, record);
    ModifierProfPropose(ANumeroProfesseurPrevisionnel, ANumeroProfPropose);
  });
}

void TServiceProfesseurPrevisionnel::ModifierChangementEtatProfPrevisionnel(uint32_t ANumeroProfesseurPrevisionnel,
                                                                            bool AEstRattache,
                                                                            TypeEtatServiceRepart AEtatService,
                                                                            TypeCauseEchecRepart ACauseEchec,
                                                                            uint32_t ANumeroProfPropose) {
  VerifierProfesseur(ANumeroProfPropose);
  TypeProfesseurPrevisionnel record;
  Xi().LireArticle(ANumeroProfesseurPrevisionnel, record);
  record.EstRattache = AEstRattache;
  record.EtatService = AEtatService;
  record.CauseEchec = ACauseEchec;
  DansTransaction([&] {
    Ecriture(Xi(), ANumeroProfesseurPrevisionnel, record);
    ModifierProfPropose(ANumeroProfesseurPrevisionnel, ANumeroProfPropose);
  });
}

void TServiceProfesseurPrevisionnel::ModifierChangementEtatProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel,
                                                                        bool AEstRattache,
                                                                        TypeEtatServiceRepart AEtatService,
                                                                        TypeCauseEchecRepart ACauseEchec,
                                                                        uint32_t ANumeroProfSouhaite) {
  VerifierProfesseur(ANumeroProfSouhaite);
  ModificationSansControle(Xi(), ANumeroProfesseurPrevisionnel, [&](TypeProfesseurPrevisionnel& ARecord) {
    ARecord.EstRattache = AEstRattache;
    ARecord.EtatService = AEtatService;
    ARecord.CauseEchec = ACauseEchec;
    ARecord.NumeroProfSouhaite = ANumeroProfSouhaite;
  });
}

void TServiceProfesseurPrevisionnel::ModifierProfPropose(uint32_t ANumeroProfesseurPrevisionnel,
                                                         uint32_t ANumeroProfPropose) {
  VerifierProfesseur(ANumeroProfPropose);
  TypeProfesseurPrevisionnel record;
  Xi().LireArticle(ANumeroProfesseurPrevisionnel, record);
  record.NumeroProfPropose = ANumeroProfPropose;
  DansTransaction([&] {
    Ecriture(Xi(), ANumeroProfesseurPrevisionnel, record);
    if (FDiffusionProfPropose || !TXiProfesseurPrevisionnel::EstSansAlignementMatiere(record)) return;
    FDiffusionProfPropose = true;
    try {
      ModifierProfProposeTableau(
          BaseTrv().XiRelationProfesseurPrevisionnel()->NumerosDescendants(ANumeroProfesseurPrevisionnel),
          ANumeroProfPropose, OOT_AnnulerSiErreur);
    } catch (...) {
      FDiffusionProfPropose = false;
      throw;
    }
    FDiffusionProfPropose = false;
  });
}

void TServiceProfesseurPrevisionnel::ModifierProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel,
                                                          uint32_t ANumeroProfSouhaite) {
  VerifierProfesseur(ANumeroProfSouhaite);
  ModificationChampSansControle(Xi(), ANumeroProfesseurPrevisionnel, &TypeProfesseurPrevisionnel::NumeroProfSouhaite,
                                ANumeroProfSouhaite);
}

void TServiceProfesseurPrevisionnel::ModifierDuree(uint32_t ANumeroProfesseurPrevisionnel, const TypeDuree& ADuree) {
  TypeProfesseurPrevisionnel record;
  Xi().LireArticle(ANumeroProfesseurPrevisionnel, record);
  if (TypeDuree::EstEgaleAReel(ADuree, 0)) return;
  // The entry and its ancestors, the top grouping last (each grows once,
  // from the top down): the climb stops at an entry met twice.
  std::vector<uint32_t> lignee{ANumeroProfesseurPrevisionnel};
  TypeEnsembleCardinal vus;
  vus.Ajouter(ANumeroProfesseurPrevisionnel);
  for (uint32_t pere = PereDe(ANumeroProfesseurPrevisionnel); pere != 0 && vus.Ajouter(pere); pere = PereDe(pere))
    lignee.push_back(pere);
  DansTransaction([&] {
    for (auto entree = lignee.rbegin(); entree != lignee.rend(); ++entree) {
      TypeProfesseurPrevisionnel ligne;
      Xi().LireArticle(*entree, ligne);
      const TypeDuree somme = TypeDuree::Additionner(ligne.Duree, ADuree);
      ligne.Duree = TypeDuree::ComparerAReel(somme, 0) < 0 ? TypeDuree{} : somme;
      Ecriture(Xi(), *entree, ligne);
      // A duration change undoes the distribution of an unlocked entry.
      if (ligne.EtatService != TypeEtatServiceRepart::VerrouilleRepart)
        ModifierChangementEtatProfPrevisionnel(*entree, false, TypeEtatServiceRepart::NonAttribue, ligne.CauseEchec,
                                               0);
    }
  });
}

void TServiceProfesseurPrevisionnel::InitialiserDuree(uint32_t ANumeroProfesseurPrevisionnel,
                                                      const TypeDuree& ADuree) {
  TypeProfesseurPrevisionnel record;
  Xi().LireArticle(ANumeroProfesseurPrevisionnel, record);
  ModifierDuree(ANumeroProfesseurPrevisionnel, ADuree - record.Duree);
}

void TServiceProfesseurPrevisionnel::RattacherAuGroupe(uint32_t AGroupe, uint32_t ANumero,
                                                       const TypeProfesseurPrevisionnel& AMembre) {
  uint32_t lien = 0;
  Service<IServiceRelationProfesseurPrevisionnel>()->Creer(AGroupe, ANumero, lien);
  ModifierDuree(AGroupe, AMembre.Duree);
  TypeProfesseurPrevisionnel groupe;
  Xi().LireArticle(AGroupe, groupe);
  ModifierChangementEtatProfPrevisionnel(
      AGroupe, false, TypeEtatServiceRepart::NonAttribue, ceInconnu,
      groupe.NumeroProfPropose == AMembre.NumeroProfPropose ? groupe.NumeroProfPropose : 0);
}

void TServiceProfesseurPrevisionnel::Regroupement(uint32_t ANumeroProfesseurPrevisionnel,
                                                  uint32_t ANumeroProfesseurPrevARegrouper) {
  const uint32_t numeroA = ANumeroProfesseurPrevisionnel;
  const uint32_t numeroB = ANumeroProfesseurPrevARegrouper;
  TXiRelationProfesseurPrevisionnel& relations = *BaseTrv().XiRelationProfesseurPrevisionnel();
  Xi().VerifierArticleExiste(numeroB, true);
  TypeProfesseurPrevisionnel a;
  TypeProfesseurPrevisionnel b;
  Xi().LireArticle(numeroA, a);
  Xi().LireArticle(numeroB, b);
  DansTransaction([&] {
    // A grouping is dissolved, each of its members then regrouped with the
    // other entry.
    const auto dissoudre = [&](uint32_t AGroupe, uint32_t AAutre) {
      const TCardinalDynArray membres = relations.NumerosDescendants(AGroupe);
      Supprimer(AGroupe);
      RegroupementTableau(membres, AAutre, OOT_AnnulerSiErreur);
    };
    if (TXiProfesseurPrevisionnel::EstSansAlignementMatiere(a)) return dissoudre(numeroA, numeroB);
    if (TXiProfesseurPrevisionnel::EstSansAlignementMatiere(b)) return dissoudre(numeroB, numeroA);
    const uint32_t pereA = PereDe(numeroA);
    const uint32_t pereB = PereDe(numeroB);
    if (pereA != 0 && pereA == pereB) return;
    if (pereA != 0 && pereB == 0) return RattacherAuGroupe(pereA, numeroB, b);
    if (pereB != 0 && pereA == 0) return RattacherAuGroupe(pereB, numeroA, a);
    const IPtr<IServiceRelationProfesseurPrevisionnel> liens = Service<IServiceRelationProfesseurPrevisionnel>();
    if (pereA != 0 && pereB != 0) {
      liens->Supprimer(relations.NumeroRelationDeFils(numeroA), true);
      liens->Supprimer(relations.NumeroRelationDeFils(numeroB), true);
    }
    TypeProfesseurPrevisionnel groupe;
    Xi().InitialiserArticle(groupe);
    groupe.Duree = TypeDuree::Additionner(a.Duree, b.Duree);
    groupe.NumeroProfSouhaite = a.NumeroProfSouhaite == b.NumeroProfSouhaite ? a.NumeroProfSouhaite : 0;
    if (a.NumeroProfPropose == b.NumeroProfPropose) groupe.NumeroProfPropose = a.NumeroProfPropose;
    groupe.NumeroDiscipline = a.NumeroDiscipline == b.NumeroDiscipline ? a.NumeroDiscipline : 0;
    groupe.ProfDeLaDiscipline = groupe.NumeroDiscipline != 0;
    groupe.NumeroAlignementMatiere = 0;
    uint32_t numeroGroupe = 0;
    CreerSurModele(groupe, numeroGroupe);
    uint32_t lien = 0;
    liens->Creer(numeroGroupe, numeroA, lien);
    liens->Creer(numeroGroupe, numeroB, lien);
    ModifierChangementEtatProfPrevisionnel(numeroA, false, TypeEtatServiceRepart::NonAttribue, ceInconnu,
                                           a.NumeroProfPropose);
    ModifierChangementEtatProfPrevisionnel(numeroB, false, TypeEtatServiceRepart::NonAttribue, ceInconnu,
                                           b.NumeroProfPropose);
  });
}

IPtr<IResultat> TServiceProfesseurPrevisionnel::ModifierEtatServiceEtProfsTableau(
    TOpenArray<uint32_t> ATableauArticles, TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
    uint32_t ANumeroProfSouhaite, uint32_t ANumeroProfPropose, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauArticles, AOption,
                          [&](uint32_t ANumero) {
                            ModifierEtatServiceEtProfs(ANumero, AEtatService, ACauseEchec, ANumeroProfSouhaite,
                                                       ANumeroProfPropose);
                          });
}

IPtr<IResultat> TServiceProfesseurPrevisionnel::ModifierChangementEtatTableauProfPrevisionnel(
    TOpenArray<uint32_t> ATableauArticles, bool AEstRattache, TypeEtatServiceRepart AEtatService,
    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfPropose, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauArticles, AOption,
                          [&](uint32_t ANumero) {
                            ModifierChangementEtatProfPrevisionnel(ANumero, AEstRattache, AEtatService, ACauseEchec,
                                                                   ANumeroProfPropose);
                          });
}

IPtr<IResultat> TServiceProfesseurPrevisionnel::ModifierChangementEtatTableauProfSouhaite(
    TOpenArray<uint32_t> ATableauArticles, bool AEstRattache, TypeEtatServiceRepart AEtatService,
    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfSouhaite, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauArticles, AOption,
                          [&](uint32_t ANumero) {
                            ModifierChangementEtatProfSouhaite(ANumero, AEstRattache, AEtatService, ACauseEchec,
                                                               ANumeroProfSouhaite);
                          });
}

void TServiceProfesseurPrevisionnel::Supprimer(uint32_t ANumeroProfesseurPrevisionnel) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationProfesseurPrevisionnel& relations = *base.XiRelationProfesseurPrevisionnel();
  Xi().VerifierArticleExiste(ANumeroProfesseurPrevisionnel, false);
  TypeProfesseurPrevisionnel record;
  Xi().LireArticle(ANumeroProfesseurPrevisionnel, record);
  const bool groupe = TXiProfesseurPrevisionnel::EstSansAlignementMatiere(record);
  const uint32_t souhaite = record.NumeroProfSouhaite;
  DansTransaction([&] {
    TypeEnsembleCardinal liens;
    if (groupe) {
      relations.NumerosRelationsDescendantes(ANumeroProfesseurPrevisionnel, liens);
    } else if (const uint32_t lien = relations.NumeroRelationDeFils(ANumeroProfesseurPrevisionnel); lien != 0) {
      liens.Ajouter(lien);
    }
    Service<IServiceRelationProfesseurPrevisionnel>()->SupprimerTableau(liens.VersTableau(), false,
                                                                        OOT_AnnulerSiErreur);
    TypeEnsembleCardinal niveaux;
    if (!groupe && base.XiProfesseur()->ArticleExiste(souhaite))
      base.RequetesPrevisionnels()->NiveauxDeProfesseurPrevisionnel(ANumeroProfesseurPrevisionnel, niveaux);
    Suppression(Xi(), ANumeroProfesseurPrevisionnel, Controle::Aucun);
    TXiRelationProfNiveau& liensNiveaux = *base.XiRelationProfNiveau();
    for (int32_t i = 0; i < niveaux.Count(); ++i) {
      const uint32_t relation = liensNiveaux.NumeroRelation(souhaite, niveaux.Element(i));
      if (relation == 0) continue;
      TypeRelationProfNiveau lien;
      liensNiveaux.LireArticle(relation, lien);
      if (lien.CreationManuelle || lien.Ordre == cOrdreNiveauDelaisse ||
          base.RequetesPrevisionnels()->ProfesseurSouhaiteAuNiveau(souhaite, niveaux.Element(i)))
        continue;
      Service<IServiceRelationProfNiveau>()->ModifierOrdre(relation, cOrdreNiveauDelaisse);
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel_Operations.inc"
