// The classes' service on the real path: the simulated main server serves a
// generated base with the program's local services, the client's copy calls
// them through the published base's proxies. The domain's main-teacher
// wrapper runs there and the class row comes back by an article command
// before the reply; a teacher number without row never leaves the client; a
// deletion runs its whole cascade on the server (the teaching services with
// what hangs off them) and comes back in one notification. Afterwards both
// copies agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "domain/ServiceTrv_Classe.h"
#include "foundation/TypeListe.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Service.h"

namespace ClassesServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class ClassesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiClasse& Xi() const { return *FBase->XiClasse(); }
  TypeClasse Lire(uint32_t ANumero) const {
    TypeClasse classe;
    Xi().LireArticle(ANumero, classe);
    return classe;
  }
  // A class of the copy other than the empty class; 0 when none.
  uint32_t Classe() const {
    TDynArray<uint32_t> numeros;
    Xi().GetNumerosArticles(numeros);
    // A class an internship session of the year is open to cannot go: the
    // deletion's test takes another.
    for (const uint32_t numero : numeros)
      if (numero != Xi().GetNumeroClasseVide() && !Lire(numero).Nom.empty() &&
          FBase->XiRelationSessionDeStageRessource()->NumerosRelationsDeRessource(numero, TypeGenreRessource::Classe)
                  .Length() == 0)
        return numero;
    return 0;
  }
  // The teachers of the copy, the blank teacher left out.
  std::vector<uint32_t> Professeurs() const {
    TDynArray<uint32_t> numeros;
    FBase->XiProfesseur()->GetNumerosArticles(numeros);
    std::vector<uint32_t> professeurs;
    for (const uint32_t numero : numeros)
      if (numero != FBase->XiProfesseur()->GetNumeroProfesseurVide()) professeurs.push_back(numero);
    return professeurs;
  }
  IPtr<IServiceClasse> Service() const { return ServicesInvocables::Service<IServiceClasse>(FListe); }
};

TEST_F(ClassesServeurSimule, ProfesseurPrincipalParLeWrapperDuDomaine) {
  const uint32_t classe = Classe();
  ASSERT_NE(classe, 0u);
  const std::vector<uint32_t> professeurs = Professeurs();
  ASSERT_GE(professeurs.size(), 2u);
  const uint32_t ident = Xi().GetIdentDeNumero(classe);
  LignesServeur();

  // The first main teacher, then the second one moved up by a 0.
  ASSERT_TRUE(ServiceTrv_Classe::ModifierProfPrincipal(classe, professeurs[0]));
  ASSERT_TRUE(ServiceTrv_Classe::ModifierProfPrincipal2(classe, professeurs[1]));
  EXPECT_EQ(Lire(classe).NumeroProfPrincipal, professeurs[0]);
  EXPECT_EQ(Lire(classe).NumeroProfPrincipal2, professeurs[1]);
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            (std::vector<std::string>{
                "SERVICE IServiceClasse.ModifierProfPrincipal " + std::to_string(ident) + " " +
                    std::to_string(FBase->XiProfesseur()->GetIdentDeNumero(professeurs[0])),
                "SERVICE IServiceClasse.ModifierProfPrincipal2 " + std::to_string(ident) + " " +
                    std::to_string(FBase->XiProfesseur()->GetIdentDeNumero(professeurs[1]))}));
  EXPECT_TRUE(Notifie(lignes, &Xi(), 1, ident)) << ::testing::PrintToString(lignes);

  ASSERT_TRUE(ServiceTrv_Classe::ModifierProfPrincipal(classe, 0));
  EXPECT_EQ(Lire(classe).NumeroProfPrincipal, professeurs[1]);
  EXPECT_EQ(Lire(classe).NumeroProfPrincipal2, 0u);
  lignes = LignesServeur();
  EXPECT_TRUE(Notifie(lignes, &Xi(), 1, ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(ClassesServeurSimule, ProfesseurSansLigneRienNEstEnvoye) {
  const uint32_t classe = Classe();
  ASSERT_NE(classe, 0u);
  const TypeClasse avant = Lire(classe);
  TDynArray<uint32_t> numeros;
  FBase->XiProfesseur()->GetNumerosArticles(numeros);
  const uint32_t sansLigne = *std::max_element(numeros.begin(), numeros.end()) + 100;
  LignesServeur();
  EXPECT_THROW(Service()->ModifierProfPrincipal(classe, sansLigne), EExceptionArticleInexistant);
  EXPECT_FALSE(ServiceTrv_Classe::ModifierProfPrincipal(classe, sansLigne));
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});
  EXPECT_EQ(Lire(classe).NumeroProfPrincipal, avant.NumeroProfPrincipal);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(ClassesServeurSimule, SuppressionAvecToutSaCascade) {
  const uint32_t classe = Classe();
  ASSERT_NE(classe, 0u);
  const uint32_t ident = Xi().GetIdentDeNumero(classe);
  // The class's services, its groups' parts included.
  std::set<uint32_t> services;
  const TypeListeCardinal tous = FBase->XiService()->NumerosServicesDeClasse(classe, true);
  for (int32_t i = 0; i < tous.Count(); ++i) services.insert(FBase->XiService()->GetIdentDeNumero(tous.Element(i)));
  ASSERT_FALSE(services.empty());
  LignesServeur();
  // The whole cascade runs on the server, the teaching services' deletions
  // among it (each with its appreciations, assessments and period links):
  // the class goes, and every change comes back in the call's one
  // notification. Inside the server only the course labels' calls are
  // followed by a line of their own.
  Service()->Supprimer(classe);
  EXPECT_FALSE(Xi().ArticleExiste(classe));
  for (int32_t i = 0; i < tous.Count(); ++i) EXPECT_FALSE(FBase->XiService()->ArticleExiste(tous.Element(i)));
  const std::vector<std::string> lignes = LignesServeur();
  const std::vector<std::string> appels = Debutant(lignes, "SERVICE ");
  ASSERT_FALSE(appels.empty());
  EXPECT_EQ(appels[0], "SERVICE IServiceClasse.Supprimer " + std::to_string(ident));
  for (size_t i = 1; i < appels.size(); ++i)
    EXPECT_EQ(appels[i].rfind("SERVICE IServiceRelationCoursEtiquette.", 0), 0u) << appels[i];
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Xi(), GMA_Suppression, ident));
  EXPECT_TRUE(TousNotifies(lignes, FBase->XiService(), GMA_Suppression, services));
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace ClassesServeurSimuleTest
