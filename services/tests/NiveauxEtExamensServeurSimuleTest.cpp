// The acquisition levels and the exams on the real path: the simulated main
// server serves a generated base with the program's level and exam services
// (--services-base). A label change of the built-in "acquired" level through
// the published base's proxy raises the server's refusal in the program and
// neither copy changes. The deletion of the base's user exam through the
// proxy runs its cascade on the server (the pupils through the program's
// pupil service, the exam's and the pupils' subject links through the
// program's link services, which delete them): its pupils are left without
// exam, its links are gone here as there, and both copies agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "datacore/XiClientServeur.h"
#include "services/interfaces/ServiceTrv_ExamenScolaire.h"
#include "services/interfaces/ServiceTrv_NiveauDAcquisition.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"

namespace NiveauxEtExamensServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using TLignes = std::vector<std::string>;
using ResultatsServicesEssai::MessageDe;

class NiveauxEtExamensServeurSimule : public ServicesServeurSimuleEssai {
 protected:
};

TEST_F(NiveauxEtExamensServeurSimule, LibelleDuNiveauAcquisRefuseDansLeProgramme) {
  TXiNiveauDAcquisition& niveaux = *FBase->XiNiveauDAcquisition();
  const uint32_t acquis = niveaux.NumeroNiveauDOrigine(OCNDA_Acquis);
  ASSERT_NE(acquis, 0u);
  TypeNiveauDAcquisition avant;
  niveaux.LireArticle(acquis, avant);
  ASSERT_FALSE(avant.Modifiable);
  LignesServeur();

  EXPECT_EQ(MessageDe([&] { Service<IServiceNiveauDAcquisition>()->ModifierLibelle(acquis, u"Réussi"); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  TypeNiveauDAcquisition apres;
  niveaux.LireArticle(acquis, apres);
  EXPECT_EQ(apres.Libelle, avant.Libelle);
  const TLignes lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            TLignes{"SERVICE IServiceNiveauDAcquisition.ModifierLibelle " + std::to_string(avant.Ident)});
  EXPECT_TRUE(Debutant(lignes, "NOTIFICATION MA:").empty()) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(NiveauxEtExamensServeurSimule, SuppressionDeLExamenUtilisateur) {
  TXiExamenScolaire& examens = *FBase->XiExamenScolaire();
  TDynArray<uint32_t> numeros;
  examens.GetNumerosArticles(numeros);
  uint32_t examen = 0;
  for (const uint32_t numero : numeros) {
    TypeExamenScolaire ligne;
    examens.LireArticle(numero, ligne);
    if (ligne.OrigineCreation == OCES_Utilisateur && examen == 0) examen = numero;
  }
  if (examen == 0) GTEST_SKIP() << "the generated base has no user exam";
  const uint32_t ident = examens.GetIdentDeNumero(examen);
  const TypeListeCardinal eleves = FBase->XiEleve()->GetElevesDExamenScolaire(examen);
  const TypeListeCardinal classes = FBase->XiClasse()->GetClassesDExamenScolaire(examen);
  TCardinalDynArray liens;
  FBase->XiRelationExamenScolaireMetaMatiere()->NumerosRelationsDExamenScolaire(examen, liens);
  ASSERT_GT(eleves.Count(), 0);
  ASSERT_GT(liens.Length(), 0);
  std::set<uint32_t> identsLiens;
  for (const uint32_t lien : liens) identsLiens.insert(FBase->XiRelationExamenScolaireMetaMatiere()->GetIdentDeNumero(lien));
  LignesServeur();

  Service<IServiceExamenScolaire>()->Supprimer(examen);
  EXPECT_FALSE(examens.ArticleExiste(examen));
  for (const uint32_t eleve : eleves.VersTableau()) {
    TypeEleve ligne;
    FBase->XiEleve()->LireArticle(eleve, ligne);
    EXPECT_EQ(ligne.NumeroExamenScolaire, 0u) << eleve;
  }
  for (const uint32_t classe : classes.VersTableau()) {
    TypeClasse ligne;
    FBase->XiClasse()->LireArticle(classe, ligne);
    EXPECT_EQ(ligne.NumeroExamenScolaire, 0u) << classe;
  }
  for (const uint32_t lien : liens) EXPECT_FALSE(FBase->XiRelationExamenScolaireMetaMatiere()->ArticleExiste(lien));
  const TLignes lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceExamenScolaire."),
            TLignes{"SERVICE IServiceExamenScolaire.Supprimer " + std::to_string(ident)});
  // The links' deletions ran in the program's service: no double, each
  // link's deletion sent.
  EXPECT_EQ(Debutant(lignes, "DOUBLE "), TLignes{}) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, FBase->XiRelationExamenScolaireMetaMatiere(), GMA_Suppression, identsLiens))
      << ::testing::PrintToString(lignes);
  EXPECT_FALSE(Debutant(lignes, "NOTIFICATION MA:").empty());
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace NiveauxEtExamensServeurSimuleTest
