// The competence links on the real path: the simulated main server serves a
// generated base with the program's own services (--services-base), the
// client's copy calls them through the published base's list. The school's
// own pillar "PROJET", which no class works on, is put at the level "P1",
// where 6A's pupils have no pillar row, then given to 6A and taken back:
// each of 6A's pupils gets his row there (and his exam-certificate data of
// that level, his first row there), then loses both, here as there; with
// the pillar taken off the level again, every stored table holds the same
// idents as before and both copies agree. Bad input there: an evaluation of
// a French-language competence under ESSAI.ELEVE's B2I row is refused as a
// business-logic error, and nothing is created nor sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/ExceptionResultat.h"
#include "link/ResultatBaseTrv.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

namespace CompetencesServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

class CompetencesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiRelationElevePilierDeCompetence& LiensEleves() const { return *FBase->XiRelationElevePilierDeCompetence(); }
  TXiInfosBrevetEleve& InfosBrevet() const { return *FBase->XiInfosBrevetEleve(); }

  // The pupils whose last class over the year is AClasse, in the client's
  // copy: those a class's pillar reaches.
  std::vector<uint32_t> ElevesDeClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal eleves;
    FBase->RequetesEleve()->ElevesDeClassePrincipaleSurAnnee(AClasse, eleves);
    std::vector<uint32_t> liste;
    for (int32_t i = 0; i < eleves.Count(); ++i) liste.push_back(eleves.Element(i));
    return liste;
  }

  // The pillar's rows of the pupils at the level, by ident.
  std::set<uint32_t> IdentsLiensEleves(uint32_t APilier, uint32_t APalier) const {
    std::set<uint32_t> idents;
    TDynArray<uint32_t> numeros;
    LiensEleves().GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      const TypeRelationElevePilierDeCompetence lien = LignesEssai::Lire(LiensEleves(), numero);
      if (lien.NumeroPilierDeCompetence == APilier && lien.NumeroPalier == APalier) idents.insert(lien.Ident);
    }
    return idents;
  }
};

// "PROJET" put at "P1", given to 6A and taken back, then taken off "P1":
// at each step the pupils' rows and their exam-certificate data appear or
// go on both sides, and the base ends with the idents it began with.
TEST_F(CompetencesServeurSimule, PilierDonneAUneClassePuisRetire) {
  TXiPilierDeCompetence& piliers = *FBase->XiPilierDeCompetence();
  const uint32_t pilier = piliers.ChercherParCode(u"PROJET", false);
  const uint32_t palier = FBase->XiPalier()->NumeroPalierP1();
  const uint32_t classe = Classe(u"6A");
  ASSERT_NE(pilier, 0u);
  ASSERT_NE(palier, 0u);
  ASSERT_NE(classe, 0u);
  // The base the fixture leaves: the pillar nowhere at "P1", no pupil of
  // 6A with a row or exam-certificate data there.
  ASSERT_EQ(FBase->XiRelationPalierPilierDeCompetence()->NumeroRelation(palier, pilier), 0u);
  const std::vector<uint32_t> eleves = ElevesDeClasse(classe);
  ASSERT_GE(eleves.size(), 4u);
  for (const uint32_t eleve : eleves) {
    ASSERT_EQ(LiensEleves().NumerosRelationsDElevePilierPalier(eleve, pilier, palier).Count(), 0);
    ASSERT_EQ(InfosBrevet().NumeroInfosBrevet(eleve, palier), 0u);
  }
  const auto avant = IdentsDesTables();
  const uint32_t liensEleves = LiensEleves().NbArticles();
  const uint32_t infosBrevet = InfosBrevet().NbArticles();
  LignesServeur();

  // The pillar at the level.
  uint32_t niveau = 0;
  Service<IServiceRelationPalierPilierDeCompetence>()->Creer(palier, pilier, false, false, false, u"", false, u"", u"",
                                                             3, niveau);
  ASSERT_TRUE(FBase->XiRelationPalierPilierDeCompetence()->ArticleExiste(niveau));
  const uint32_t identNiveau = FBase->XiRelationPalierPilierDeCompetence()->GetIdentDeNumero(niveau);
  V lignes = LignesServeur();
  EXPECT_TRUE(Notifie(lignes, FBase->XiRelationPalierPilierDeCompetence(), GMA_Creation, identNiveau))
      << ::testing::PrintToString(lignes);

  // Given to 6A: each pupil gets his row (no service: the pillar is not
  // the language one) and his data of the level, which point at no row.
  uint32_t lienClasse = 0;
  Service<IServiceRelationClassePilierDeCompetence>()->Creer(classe, pilier, palier, lienClasse);
  TXiRelationClassePilierDeCompetence& liensClasses = *FBase->XiRelationClassePilierDeCompetence();
  ASSERT_TRUE(liensClasses.ArticleExiste(lienClasse));
  EXPECT_EQ(liensClasses.NumeroRelation(classe, pilier, palier), lienClasse);
  const uint32_t identLienClasse = liensClasses.GetIdentDeNumero(lienClasse);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceRelationClassePilierDeCompetence."),
            V{"SERVICE IServiceRelationClassePilierDeCompetence.Creer " +
              std::to_string(FBase->XiClasse()->GetIdentDeNumero(classe)) + " " +
              std::to_string(piliers.GetIdentDeNumero(pilier)) + " " +
              std::to_string(FBase->XiPalier()->GetIdentDeNumero(palier))});
  EXPECT_TRUE(Notifie(lignes, &liensClasses, GMA_Creation, identLienClasse)) << ::testing::PrintToString(lignes);
  std::set<uint32_t> donnees;
  for (const uint32_t eleve : eleves) {
    SCOPED_TRACE(eleve);
    const uint32_t lien = LiensEleves().NumeroRelation(eleve, pilier, palier, 0);
    ASSERT_NE(lien, 0u);
    const TypeRelationElevePilierDeCompetence ligne = LignesEssai::Lire(LiensEleves(), lien);
    EXPECT_EQ(ligne.NumeroNiveauDAcquisition, 0u);
    EXPECT_EQ(ligne.Observation, u"");
    const uint32_t infos = InfosBrevet().NumeroInfosBrevet(eleve, palier);
    ASSERT_NE(infos, 0u);
    EXPECT_EQ(LignesEssai::Lire(InfosBrevet(), infos).NumeroRelationElevePilier, 0u);
    donnees.insert(InfosBrevet().GetIdentDeNumero(infos));
  }
  const std::set<uint32_t> liens = IdentsLiensEleves(pilier, palier);
  EXPECT_EQ(liens.size(), eleves.size());
  EXPECT_EQ(LiensEleves().NbArticles(), liensEleves + eleves.size());
  EXPECT_EQ(InfosBrevet().NbArticles(), infosBrevet + eleves.size());
  EXPECT_TRUE(TousNotifies(lignes, &LiensEleves(), GMA_Creation, liens)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &InfosBrevet(), GMA_Creation, donnees)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  // Taken back from 6A: the pupils' rows and data go with it.
  LignesServeur();
  Service<IServiceRelationClassePilierDeCompetence>()->Supprimer(lienClasse);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceRelationClassePilierDeCompetence."),
            V{"SERVICE IServiceRelationClassePilierDeCompetence.Supprimer " + std::to_string(identLienClasse)});
  EXPECT_TRUE(Notifie(lignes, &liensClasses, GMA_Suppression, identLienClasse)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &LiensEleves(), GMA_Suppression, liens)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &InfosBrevet(), GMA_Suppression, donnees)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(liensClasses.GetNumeroDIdent(identLienClasse), 0u);
  EXPECT_EQ(IdentsLiensEleves(pilier, palier), std::set<uint32_t>{});
  for (const uint32_t eleve : eleves) EXPECT_EQ(InfosBrevet().NumeroInfosBrevet(eleve, palier), 0u) << eleve;
  EXPECT_EQ(LiensEleves().NbArticles(), liensEleves);
  EXPECT_EQ(InfosBrevet().NbArticles(), infosBrevet);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  // Off the level again: the base as it began.
  Service<IServiceRelationPalierPilierDeCompetence>()->Supprimer(niveau);
  lignes = LignesServeur();
  EXPECT_TRUE(Notifie(lignes, FBase->XiRelationPalierPilierDeCompetence(), GMA_Suppression, identNiveau))
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(IdentsDesTables(), avant);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// An evaluation of a French-language competence under ESSAI.ELEVE's B2I
// row, whole or from its values: refused there as a business-logic error,
// which comes back here whole; nothing created, nothing sent.
TEST_F(CompetencesServeurSimule, CompetenceDUnAutrePilierRefusee) {
  const uint32_t eleve = EleveEssai();
  const uint32_t infcom = FBase->XiPilierDeCompetence()->GetPilierINFCOM();
  const uint32_t palier = FBase->XiPalier()->NumeroPalierP3();
  const uint32_t competence = FBase->XiCompetence()->NumeroCompetenceDIdCompetence(u"ESSAI-F3-1-1");
  ASSERT_NE(eleve, 0u);
  ASSERT_NE(infcom, 0u);
  ASSERT_NE(competence, 0u);
  const uint32_t lien = LiensEleves().NumeroRelation(eleve, infcom, palier, 0);
  ASSERT_NE(lien, 0u);
  TXiRelationEleveCompetence& evaluations = *FBase->XiRelationEleveCompetence();
  const uint32_t nombre = evaluations.NbArticles();
  const uint32_t professeur = Professeur();
  const TDateTime date = EncodeDate(2025, 10, 2) + EncodeTime(12, 0, 0, 0);
  // The level of his French-language row, an acquisition level of the base.
  const uint32_t francais =
      LiensEleves().NumeroRelation(eleve, FBase->XiPilierDeCompetence()->GetPilierLANGFRANC(), palier, 0);
  ASSERT_NE(francais, 0u);
  const uint32_t acquis = LignesEssai::Lire(LiensEleves(), francais).NumeroNiveauDAcquisition;
  // Its output line names the pupil, the competence and the row by their
  // idents; the whole row's form names none.
  const std::string identsCreer = std::to_string(FBase->XiEleve()->GetIdentDeNumero(eleve)) + " " +
                                  std::to_string(FBase->XiCompetence()->GetIdentDeNumero(competence)) + " " +
                                  std::to_string(LiensEleves().GetIdentDeNumero(lien)) + " ";
  LignesServeur();

  const struct {
    const char* Methode;
    std::string Ligne;
    std::function<void()> Appel;
  } cas[] = {
      {"Creer", "SERVICE IServiceRelationEleveCompetence.Creer " + identsCreer,
       [&] {
         uint32_t cree = 0;
         Service<IServiceRelationEleveCompetence>()->Creer(eleve, competence, lien, date, acquis, false, tGI_Professeur,
                                                           professeur, cree);
       }},
      {"CreerSurModele", "SERVICE IServiceRelationEleveCompetence.CreerSurModele",
       [&] {
         TypeRelationEleveCompetence ligne;
         evaluations.InitialiserArticle(ligne);
         ligne.NumeroEleve = eleve;
         ligne.NumeroCompetence = competence;
         ligne.NumeroRelationElevePilier = lien;
         ligne.NumeroNiveauDAcquisition = acquis;
         ligne.DateEvaluation = date;
         ligne.GenreIndividu = tGI_Professeur;
         ligne.NumeroIndividu = professeur;
         uint32_t cree = 0;
         Service<IServiceRelationEleveCompetence>()->CreerSurModele(ligne, cree);
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Methode);
    bool refuse = false;
    try {
      c.Appel();
    } catch (EResultat& e) {
      refuse = true;
      EXPECT_EQ(e.Message(), u"Erreur logique metier");
      EXPECT_NE(dynamic_cast<TResultatErreurLogiqueMetier*>(e.GetResultat().get()), nullptr);
    }
    EXPECT_TRUE(refuse);
    const V lignes = LignesServeur();
    const V appels = Debutant(lignes, "SERVICE IServiceRelationEleveCompetence.");
    ASSERT_EQ(appels.size(), 1u) << ::testing::PrintToString(lignes);
    EXPECT_EQ(appels[0].rfind(c.Ligne, 0), 0u) << appels[0];
    EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
    EXPECT_EQ(evaluations.NbArticles(), nombre);
  }
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace CompetencesServeurSimuleTest
