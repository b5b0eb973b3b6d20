// The exit regimes on the real path: the simulated main server serves a
// generated base with the program's local services, the client's copy
// calls them through the published base's proxies. Two regimes created from
// the client, worn by the pupils of 6A, then deleted by the array form with
// the built-in regime between them: the pupils wear the built-in regime on
// both sides, the partial result comes back with its count and the built-in
// regime failed. Bad input: a change of the built-in regime comes back as
// EResultat with its message and changes nothing; a regime number without
// row never leaves the client. Afterwards both copies agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/TypeEnsemble.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_RegimeSortie.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeSortie.h"

namespace RegimesServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class RegimesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  uint32_t ClasseDeNom(const Chaine& ANom) const {
    TDynArray<uint32_t> numeros;
    FBase->XiClasse()->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      TypeClasse classe;
      FBase->XiClasse()->LireArticle(numeros[i], classe);
      if (classe.Nom == ANom) return numeros[i];
    }
    return 0;
  }
  uint32_t RegimeSortieDe(uint32_t AEleve) const {
    TypeEleve eleve;
    FBase->XiEleve()->LireArticle(AEleve, eleve);
    return eleve.ScolariteActive.NumeroRegimeSortie;
  }
  IPtr<IServiceRegimeSortie> Regimes() const { return ServicesInvocables::Service<IServiceRegimeSortie>(FListe); }
};

TEST_F(RegimesServeurSimule, SuppressionTableauAvecLeRegimeIntegrePuisCopiesEgales) {
  TXiRegimeSortie& regimes = *FBase->XiRegimeSortie();
  const uint32_t integre = regimes.NumeroRegimeSortieDeCode(Chaine());
  ASSERT_NE(integre, 0u);
  const uint32_t classe = ClasseDeNom(u"6A");
  ASSERT_NE(classe, 0u);
  TypeEnsembleCardinal ensemble;
  FBase->RequetesEleve()->ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, classe, 0, ensemble);
  ASSERT_GE(ensemble.Count(), 2);
  std::vector<uint32_t> eleves;
  for (int32_t i = 0; i < ensemble.Count(); ++i) eleves.push_back(ensemble.Element(i));
  LignesServeur();

  // Two regimes created on the server, back before the replies.
  uint32_t premier = 0, second = 0;
  Regimes()->Creer(u"SL", u"Sortie libre", premier);
  Regimes()->Creer(u"SA", u"Sortie autorisée l'après-midi", second);
  ASSERT_TRUE(regimes.ArticleExiste(premier));
  ASSERT_TRUE(regimes.ArticleExiste(second));
  TypeRegimeSortie lu;
  regimes.LireArticle(second, lu);
  EXPECT_EQ(lu.Code, u"SA");
  EXPECT_EQ(lu.Description, u"Sortie autorisée l'après-midi");
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "),
            (std::vector<std::string>{"SERVICE IServiceRegimeSortie.Creer", "SERVICE IServiceRegimeSortie.Creer"}));

  // The first half of 6A wears the first, the others the second.
  const size_t moitie = eleves.size() / 2;
  const std::vector<uint32_t> avecPremier(eleves.begin(), eleves.begin() + static_cast<std::ptrdiff_t>(moitie));
  const std::vector<uint32_t> avecSecond(eleves.begin() + static_cast<std::ptrdiff_t>(moitie), eleves.end());
  const IPtr<IServiceEleve> elevesService = ServicesInvocables::Service<IServiceEleve>(FListe);
  EXPECT_FALSE(elevesService->ModifierRegimeSortieTableau(avecPremier, premier, OOT_AnnulerSiErreur));
  EXPECT_FALSE(elevesService->ModifierRegimeSortieTableau(avecSecond, second, OOT_AnnulerSiErreur));
  for (const uint32_t eleve : avecPremier) EXPECT_EQ(RegimeSortieDe(eleve), premier);
  for (const uint32_t eleve : avecSecond) EXPECT_EQ(RegimeSortieDe(eleve), second);
  LignesServeur();

  // Deleted with the built-in regime between them, carrying on.
  const uint32_t identPremier = regimes.GetIdentDeNumero(premier);
  const uint32_t identIntegre = regimes.GetIdentDeNumero(integre);
  const uint32_t identSecond = regimes.GetIdentDeNumero(second);
  const IPtr<IResultat> resultat =
      Regimes()->SupprimerTableau(std::vector<uint32_t>{premier, integre, second}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(resultat.get());
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(partiel->NombreReussites(), 2);
  // The failed element came back as this copy's number.
  const TDynArray<uint32_t> echecs = partiel->NumerosEnErreur();
  EXPECT_EQ(std::vector<uint32_t>(echecs.begin(), echecs.end()), std::vector<uint32_t>{integre});
  ASSERT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_FALSE(regimes.ArticleExiste(premier));
  EXPECT_FALSE(regimes.ArticleExiste(second));
  EXPECT_TRUE(regimes.ArticleExiste(integre));
  for (const uint32_t eleve : eleves) EXPECT_EQ(RegimeSortieDe(eleve), integre);
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceRegimeSortie.SupprimerTableau " + std::to_string(identPremier) +
                                     " " + std::to_string(identIntegre) + " " + std::to_string(identSecond)});
  EXPECT_TRUE(Notifie(lignes, &regimes, 2, identPremier)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &regimes, 2, identSecond)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, FBase->XiEleve(), 1, FBase->XiEleve()->GetIdentDeNumero(eleves[0])))
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(RegimesServeurSimule, MauvaisesEntreesSansChangement) {
  TXiRegimeSortie& regimes = *FBase->XiRegimeSortie();
  const uint32_t integre = regimes.NumeroRegimeSortieDeCode(Chaine());
  ASSERT_NE(integre, 0u);
  LignesServeur();

  // The built-in regime refused on the server: its result comes back whole,
  // no change is notified.
  try {
    Regimes()->ModifierCode(integre, u"X");
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
    ASSERT_TRUE(e.GetResultat());
    EXPECT_TRUE(e.GetResultat()->EstErreur());
  }
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), std::vector<std::string>{"SERVICE IServiceRegimeSortie.ModifierCode " +
                                                                   std::to_string(regimes.GetIdentDeNumero(integre))});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), std::vector<std::string>{});
  TypeRegimeSortie lu;
  regimes.LireArticle(integre, lu);
  EXPECT_EQ(lu.Code, Chaine());

  // A number without row fails in the client's serialiser: nothing sent.
  EXPECT_THROW(Regimes()->ModifierCode(99999, u"X"), Exception);
  EXPECT_THROW(Regimes()->SupprimerTableau(std::vector<uint32_t>{99999}, OOT_ContinuerSiErreur), Exception);
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace RegimesServeurSimuleTest
