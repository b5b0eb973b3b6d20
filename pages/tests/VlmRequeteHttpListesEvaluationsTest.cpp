// The evaluation lists' handlers run through their frame on a small school
// made in memory: what the request check of the registry does not cover
// (the user named by "ListePiliers", a former evaluation of a staff member,
// the language services a teacher may give an evaluation to, a space
// without pillar rules).
#include <gtest/gtest.h>

#include <string>

#include "pages/VlmRequeteHttpListeEvaluations.h"
#include "pages/VlmRequeteHttpListePiliers.h"
#include "pages/VlmRequeteHttpListeServicesDEvaluation.h"
#include "pages/tests/ConsultationEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"

namespace VlmRequeteHttpListesEvaluationsTest {

// A class working on the French and language pillars at "P3", a group of
// its own, a teacher with French and English services (one English service
// of the class and the group at once), another teacher, a staff member and
// a guardian.
struct TEcole : TConsultationEssai {
  TEcole() {
    Niveau6 = Base.Niveau(u"6ème");
    Classe = Base.Classe(u"6A", Niveau6);
    Groupe = Base.Groupe(u"6A anglais");
    Francais = Matiere(u"FRANC", false);
    Anglais = Matiere(u"ANGL1", true);
    Professeur = Base.Professeur(u"PROF");
    AutreProfesseur = Base.Professeur(u"AUTRE");
    ServiceFrancais = Base.Service(GS_Matiere, Francais, Classe, 0, Professeur, 0);
    ServiceAnglais = Base.Service(GS_Matiere, Anglais, Classe, 0, Professeur, 0);
    ServiceAnglaisClasseEtGroupe = Base.Service(GS_Matiere, Anglais, Classe, Groupe, Professeur, 0);

    P3 = Ligne(*Base->XiPalier(), [](TypePalier& P) {
      P.Code = u"P3";
      P.Libelle = u"Palier 3";
      P.Ordre = 3;
    });
    LangFranc = Pilier(u"LANGFRANC", OCPIL_LANGFRANC, 1);
    Lve = Pilier(u"LVE-A2", OCPIL_LVE_A2, 2);
    CompetenceFrancais = Competence(LangFranc, u"F3-1-1");
    CompetenceLangue = Competence(Lve, u"V3-1-1");
    for (const uint32_t pilier : {LangFranc, Lve})
      Ligne(*Base->XiRelationClassePilierDeCompetence(), [&](TypeRelationClassePilierDeCompetence& R) {
        R.NumeroClasse = Classe;
        R.NumeroPilierDeCompetence = pilier;
        R.NumeroPalier = P3;
      });

    Personnel = Ligne(*Base->XiPersonnel(), [](TypePersonnel& P) { P.Nom = u"VIESCO"; });
    Responsable = Ligne(*Base->XiResponsable(), [](TypeResponsable& R) { R.Nom = u"PARENT"; });
  }

  template <class T, class F>
  uint32_t Ligne(TXiClientServeur<T>& ATable, F ARemplir) {
    T ligne{};
    ARemplir(ligne);
    return CreerLigne(ATable, ligne);
  }

  uint32_t Matiere(const char16_t* ACode, bool ALangue) {
    return Ligne(*Base->XiMatiere(), [&](TypeMatiere& M) {
      M.Code = ACode;
      M.Libelle = ACode;
      M.EstLVE = ALangue;
    });
  }

  uint32_t Pilier(const char16_t* ACode, TypeOrigineCreationPilier AOrigine, int32_t AOrdre) {
    const uint32_t pilier = Ligne(*Base->XiPilierDeCompetence(), [&](TypePilierDeCompetence& P) {
      P.Code = ACode;
      P.Libelle = ACode;
      P.OrigineCreation = AOrigine;
      P.Ordre = AOrdre;
    });
    Ligne(*Base->XiRelationPalierPilierDeCompetence(), [&](TypeRelationPalierPilierDeCompetence& R) {
      R.NumeroPalier = P3;
      R.NumeroPilierDeCompetence = pilier;
      R.OrdreDansPalier = AOrdre;
    });
    return pilier;
  }

  // The pillar's element at "P3" with one competence.
  uint32_t Competence(uint32_t APilier, const char16_t* AIdentifiant) {
    const uint32_t element = Ligne(*Base->XiElementPilierDeCompetence(), [&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = APilier;
      E.NumeroPalier = P3;
      E.Ordre = 1;
      E.Libelle = AIdentifiant;
    });
    return Ligne(*Base->XiCompetence(), [&](TypeCompetence& C) {
      C.NumeroElementPilierDeCompetence = element;
      C.Ordre = 1;
      C.Libelle = AIdentifiant;
      C.IdCompetence = AIdentifiant;
    });
  }

  // A current evaluation of the teacher's service, or a staff member's on
  // the class (AService 0), assessing the competence.
  uint32_t Evaluation(TypeGenreIndividu AGenre, uint32_t AIndividu, uint32_t AService, uint32_t ACompetence) {
    const uint32_t evaluation = Ligne(*Base->XiEvaluation(), [&](TypeEvaluation& E) {
      E.GenreIndividu = AGenre;
      E.NumeroIndividu = AIndividu;
      E.NumeroService = AService;
      E.GenreRessource = TypeGenreRessource::Classe;
      E.NumeroRessource = AService == 0 ? Classe : 0;
      E.NumeroMatiere = AService == 0 ? Francais : 0;
      E.Libelle = u"Évaluation";
      E.IdentifiantGUID.D1 = ++FGuids;
    });
    Lien(tGE_Evaluation, evaluation, ACompetence);
    return evaluation;
  }

  uint32_t EvaluationHistorique(TypeGenreIndividu AGenre, uint32_t AIndividu, uint32_t ACompetence) {
    const uint32_t evaluation = Ligne(*Base->XiEvaluationHistorique(), [&](TypeEvaluationHistorique& E) {
      E.GenreIndividu = AGenre;
      E.NumeroIndividu = AIndividu;
      E.NumeroMatiere = Francais;
      E.NumeroNiveau = Niveau6;
      E.Libelle = u"Ancienne";
      E.IdentifiantGUID.D1 = ++FGuids;
    });
    Lien(tGE_EvaluationHistorique, evaluation, ACompetence);
    return evaluation;
  }

  void Lien(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ACompetence) {
    Ligne(*Base->XiRelationEvaluationSousItem(), [&](TypeRelationEvaluationSousItem& L) {
      L.GenreEvaluation = AGenre;
      L.NumeroEvaluation = AEvaluation;
      L.NumeroCompetence = ACompetence;
    });
  }

  std::string NoeudEvaluation(uint32_t AEvaluation, bool AHistorique) {
    return "<Evaluation N=\"" +
           Ident(AHistorique ? static_cast<TXiClientServeur_*>(Base->XiEvaluationHistorique()) : Base->XiEvaluation(),
                 AEvaluation) +
           "\" G=\"" + (AHistorique ? "35" : "29") + "\"/>";
  }

  // A service of the class as the lists write it, its teacher PROF.
  std::string NoeudService(uint32_t AService, const std::string& ALibelle) {
    return "<Service N=\"" + Ident(Base->XiService(), AService) + "\" L=\"" + ALibelle + "\"><Classe G=\"1\" N=\"" +
           Ident(Base->XiClasse(), Classe) + "\" L=\"6A\"/><Profs T=\"3\">PROF</Profs></Service>";
  }

  template <class T>
  std::string Page(TypeGenreEspace AEspace, uint32_t AUtilisateur, const std::string& AContenu) {
    return Executer<T>(AEspace, AUtilisateur, "<P>" + Signature(Onglet_ListeEvaluation) + AContenu + "</P>");
  }

  uint32_t Niveau6, Classe, Groupe, Francais, Anglais, Professeur, AutreProfesseur;
  uint32_t ServiceFrancais, ServiceAnglais, ServiceAnglaisClasseEtGroupe;
  uint32_t P3 = 0, LangFranc = 0, Lve = 0, CompetenceFrancais = 0, CompetenceLangue = 0;
  uint32_t Personnel, Responsable;

 private:
  // The evaluations' GUIDs are unique in their table.
  uint32_t FGuids = 0;
};

TEST(ListesEvaluations, LUtilisateurDesPiliersEstLUtilisateurConnecte) {
  TEcole e;
  const std::string palier = "<Palier N=\"" + e.Ident(e.Base->XiPalier(), e.P3) + "\"/>";
  const auto professeur = [&](uint32_t ANumero) {
    return "<Professeur N=\"" + e.Ident(e.Base->XiProfesseur(), ANumero) + "\" G=\"3\"/>";
  };
  // Naming another teacher is a reading error, whatever the rest.
  EXPECT_EQ(e.Page<TRequeteHttpListePiliers>(Espace_Professeur, e.Professeur, professeur(e.AutreProfesseur) + palier),
            "<R><MessageErreur/></R>");
  EXPECT_EQ(e.Page<TRequeteHttpListePiliers>(Espace_Professeur, e.Professeur, palier), "<R><MessageErreur/></R>");
  // Himself: his list (no profile, so no pillar he may enter).
  EXPECT_EQ(e.Page<TRequeteHttpListePiliers>(Espace_Professeur, e.Professeur, professeur(e.Professeur) + palier),
            "<R><ListePiliers><PilierParDefaut N=\"0\"/></ListePiliers></R>");
  // A guardian, for whom no rule gives pillars, still gets the list with
  // its default pillar.
  EXPECT_EQ(e.Page<TRequeteHttpListePiliers>(
                Espace_Parent, e.Responsable,
                "<Professeur N=\"" + e.Ident(e.Base->XiResponsable(), e.Responsable) + "\" G=\"5\"/>" + palier),
            "<R><ListePiliers><PilierParDefaut N=\"0\"/></ListePiliers></R>");
}

TEST(ListesEvaluations, AccesAuxEvaluationsParGenre) {
  TEcole e;
  const uint32_t duProfesseur = e.Evaluation(tGI_Professeur, e.Professeur, e.ServiceFrancais, e.CompetenceFrancais);
  const uint32_t historiqueDuPersonnel = e.EvaluationHistorique(tGI_Personnel, e.Personnel, e.CompetenceFrancais);
  const uint32_t historiqueDeLAutre =
      e.EvaluationHistorique(tGI_Professeur, e.AutreProfesseur, e.CompetenceFrancais);
  struct Cas {
    const char* Nom;
    TypeGenreEspace Espace;
    uint32_t Utilisateur;
    uint32_t Evaluation;
    bool Historique;
    std::string Attendu;
  };
  const std::string refus = "<R><MessageErreur/></R>";
  const Cas cas[] = {
      // Every subject service of his that works on the pillar, English too;
      // never the service of the class and the group at once.
      {"l'évaluation de son service", Espace_Professeur, e.Professeur, duProfesseur, false,
       "<R><ListeServices>" + e.NoeudService(e.ServiceFrancais, "FRANC") + e.NoeudService(e.ServiceAnglais, "ANGL1") +
           "</ListeServices></R>"},
      {"pas celle d'un autre", Espace_Professeur, e.AutreProfesseur, duProfesseur, false, refus},
      {"ni son ancienne", Espace_Professeur, e.Professeur, historiqueDeLAutre, true, refus},
      {"ni pour le personnel", Espace_Etablissement, e.Personnel, duProfesseur, false, refus},
      // A staff member's former evaluation is his, looked for among the
      // former ones: no class of a current evaluation to list.
      {"l'ancienne évaluation du personnel", Espace_Etablissement, e.Personnel, historiqueDuPersonnel, true,
       "<R><ListeClasses/></R>"},
      {"ni un parent", Espace_Parent, e.Responsable, duProfesseur, false, refus},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(e.Page<TRequeteHttpListeServicesDEvaluation>(c.Espace, c.Utilisateur,
                                                           e.NoeudEvaluation(c.Evaluation, c.Historique)),
              c.Attendu);
  }
}

TEST(ListesEvaluations, UneEvaluationDeLangueVaAuxSeulsServicesDeLangue) {
  TEcole e;
  // The French service is left out, and so is the English service of the
  // class and the group at once.
  const uint32_t langue = e.Evaluation(tGI_Professeur, e.Professeur, e.ServiceAnglais, e.CompetenceLangue);
  EXPECT_EQ(e.Page<TRequeteHttpListeServicesDEvaluation>(Espace_Professeur, e.Professeur,
                                                         e.NoeudEvaluation(langue, false)),
            "<R><ListeServices>" + e.NoeudService(e.ServiceAnglais, "ANGL1") + "</ListeServices></R>");
}

}  // namespace VlmRequeteHttpListesEvaluationsTest
