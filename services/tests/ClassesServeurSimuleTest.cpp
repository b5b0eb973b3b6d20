// The classes' service on the real path: the simulated main server serves a
// generated base with the program's local services, the client's copy calls
// them through the published base's proxies. The domain's main-teacher
// wrapper runs there and the class row comes back by an article command
// before the reply; a teacher number without row never leaves the client; a
// deletion whose cascade the server refuses on the way (at its subject
// services) comes back as that error and changes nothing on either side.
// Afterwards both copies agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "domain/ServiceTrv_Classe.h"
#include "foundation/TypeListe.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Professeur.h"
#include "tables/teaching/TableTrv_Service.h"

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
    for (const uint32_t numero : numeros)
      if (numero != Xi().GetNumeroClasseVide() && !Lire(numero).Nom.empty()) return numero;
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

TEST_F(ClassesServeurSimule, SuppressionRefuseeParLaCascade) {
  const uint32_t classe = Classe();
  ASSERT_NE(classe, 0u);
  const uint32_t ident = Xi().GetIdentDeNumero(classe);
  // The class's subject services, its groups' included, as the cascade
  // hands them to their service.
  std::string services;
  const TypeListeCardinal tous = FBase->XiService()->NumerosServicesDeClasse(classe, true);
  for (int32_t i = 0; i < tous.Count(); ++i)
    if (FBase->XiService()->EstServiceDeMatiere(tous.Element(i)))
      services += " " + std::to_string(FBase->XiService()->GetIdentDeNumero(tous.Element(i)));
  ASSERT_FALSE(services.empty());
  LignesServeur();
  // The cascade's first services are served (the family links among them)
  // and it reaches the subject services: the server's stand-in of their
  // service clears the class's appreciations of each, which their unique
  // index refuses. That error comes back, the transaction there rolled
  // back.
  try {
    Service()->Supprimer(classe);
    ADD_FAILURE() << "aucune exception";
  } catch (Exception& e) {
    EXPECT_EQ(VersUtf8(e.Message()).rfind("Modification impossible", 0), 0u) << VersUtf8(e.Message());
    EXPECT_NE(VersUtf8(e.Message()).find("TypeAppreciation"), std::string::npos) << VersUtf8(e.Message());
  }
  EXPECT_TRUE(Xi().ArticleExiste(classe));
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            (std::vector<std::string>{"SERVICE IServiceClasse.Supprimer " + std::to_string(ident),
                                      "SERVICE IServiceService.SupprimerTableau" + services}));
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace ClassesServeurSimuleTest
