// The reasons and natures on the real path: the simulated main server
// serves a generated base with the program's reason and nature services
// (--services-base). The deletion of a built-in nature through the published
// base's proxy raises the server's refusal in the program, and neither copy
// changes. Every user reason and nature of the base deleted through the
// proxies (the array forms with OOT_ContinuerSiErreur), their cascades run
// on the server: the user rows are gone, the built-in rows stay, no row of
// the base is left with a reference it did not already have wrong, and both
// copies agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "datacore/NetXi.h"
#include "datacore/XiClientServeur.h"
#include "foundation/ResultatOperationTableau.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceEleve.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceRessource.h"
#include "services/interfaces/ServiceTrv_MotifDeSortie.h"
#include "services/interfaces/ServiceTrv_MotifRetard.h"
#include "services/interfaces/ServiceTrv_Nature.h"
#include "services/interfaces/ServiceTrv_NaturePunition.h"
#include "services/interfaces/ServiceTrv_NatureSanction.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_NatureSanction.h"

namespace MotifsEtNaturesServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using TLignes = std::vector<std::string>;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

class MotifsEtNaturesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
};

TEST_F(MotifsEtNaturesServeurSimule, NatureParDefautRefuseeDansLeProgramme) {
  TXiNaturePunition& natures = *FBase->XiNaturePunition();
  TDynArray<uint32_t> numeros;
  natures.GetNumerosArticles(numeros);
  uint32_t parDefaut = 0;
  for (const uint32_t numero : numeros) {
    TypeNaturePunition nature;
    natures.LireArticle(numero, nature);
    if (nature.OrigineCreation != OCNP_Utilisateur && parDefaut == 0) parDefaut = numero;
  }
  ASSERT_NE(parDefaut, 0u);
  const uint32_t ident = natures.GetIdentDeNumero(parDefaut);
  LignesServeur();

  EXPECT_EQ(MessageDe([&] { Service<IServiceNaturePunition>()->Supprimer(parDefaut); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_TRUE(natures.ArticleExiste(parDefaut));
  const TLignes lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceNaturePunition.Supprimer"),
            TLignes{"SERVICE IServiceNaturePunition.Supprimer " + std::to_string(ident)});
  // Refused before its cascade: nothing called further, nothing sent back.
  EXPECT_EQ(Debutant(lignes, "SERVICE ").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Debutant(lignes, "NOTIFICATION MA:").empty()) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(MotifsEtNaturesServeurSimule, SuppressionDeToutesLesLignesUtilisateur) {
  // One more user row of each table, created through the proxies.
  uint32_t cree = 0;
  Service<IServiceMotifAbsenceEleve>()->Creer(u"Motif essai", cree);
  Service<IServiceMotifAbsenceRessource>()->Creer(0x0000FF, TypeTableauStatutsMotifs{}, u"Motif essai", cree);
  Service<IServiceMotifDeSortie>()->Creer(u"Motif essai", cree);
  Service<IServiceMotifRetard>()->Creer(u"Motif essai", cree);
  Service<IServiceNature>()->Creer(u"Nature essai", cree);
  Service<IServiceNaturePunition>()->Creer(u"Nature essai", GP_Autre, cree);
  Service<IServiceNatureSanction>()->Creer(u"Nature essai", GS_Autre_Sanction, cree);

  using TNumeros = std::vector<uint32_t>;
  struct TCas {
    const char* Nom;
    TXiClientServeur_* Table;
    // The row is the user's (not built in).
    std::function<bool(uint32_t)> Utilisateur;
    // Deletes the rows: the array form where there is one.
    std::function<IPtr<IResultat>(const TNumeros&)> Supprimer;
  };
  TBaseXiVlm& b = *FBase;
  const auto unParUn = [](const std::function<void(uint32_t)>& ASupprimer) {
    return [ASupprimer](const TNumeros& ANumeros) {
      for (const uint32_t numero : ANumeros) ASupprimer(numero);
      return IPtr<IResultat>();
    };
  };
  const TCas cas[] = {
      {"MotifAbsenceEleve", b.XiMotifAbsenceEleve(),
       [&](uint32_t N) {
         TypeMotifAbsenceEleve m;
         b.XiMotifAbsenceEleve()->LireArticle(N, m);
         return m.OrigineCreation == OCMAE_Utilisateur;
       },
       unParUn([&](uint32_t N) { Service<IServiceMotifAbsenceEleve>()->Supprimer(N); })},
      {"MotifAbsenceRessource", b.XiMotifAbsenceRessource(),
       [&](uint32_t N) {
         TypeMotifAbsenceRessource m;
         b.XiMotifAbsenceRessource()->LireArticle(N, m);
         return m.OrigineCreation == OCMAR_Utilisateur;
       },
       [&](const TNumeros& A) {
         return Service<IServiceMotifAbsenceRessource>()->SupprimerTableau(A, OOT_ContinuerSiErreur);
       }},
      {"MotifDeSortie", b.XiMotifDeSortie(), [](uint32_t) { return true; },
       unParUn([&](uint32_t N) { Service<IServiceMotifDeSortie>()->Supprimer(N); })},
      {"MotifRetard", b.XiMotifRetard(),
       [&](uint32_t N) {
         TypeMotifRetard m;
         b.XiMotifRetard()->LireArticle(N, m);
         return m.OrigineCreation == OCMR_Utilisateur;
       },
       unParUn([&](uint32_t N) { Service<IServiceMotifRetard>()->Supprimer(N); })},
      {"Nature", b.XiNature(),
       [&](uint32_t N) {
         TypeNature n;
         b.XiNature()->LireArticle(N, n);
         return n.OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur;
       },
       [&](const TNumeros& A) { return Service<IServiceNature>()->SupprimerTableau(A, OOT_ContinuerSiErreur); }},
      {"NaturePunition", b.XiNaturePunition(),
       [&](uint32_t N) {
         TypeNaturePunition n;
         b.XiNaturePunition()->LireArticle(N, n);
         return n.OrigineCreation == OCNP_Utilisateur;
       },
       [&](const TNumeros& A) {
         return Service<IServiceNaturePunition>()->SupprimerTableau(A, OOT_ContinuerSiErreur);
       }},
      {"NatureSanction", b.XiNatureSanction(),
       [&](uint32_t N) {
         TypeNatureSanction n;
         b.XiNatureSanction()->LireArticle(N, n);
         return n.OrigineCreation == TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
       },
       [&](const TNumeros& A) {
         return Service<IServiceNatureSanction>()->SupprimerTableau(A, OOT_ContinuerSiErreur);
       }},
  };
  const std::set<std::string> invalidesAvant = LignesAReferencesInvalides();
  // How many events named a user row: the cascades had work to do.
  uint32_t referencements = 0;
  for (const TCas& c : cas) {
    TDynArray<uint32_t> numeros;
    c.Table->GetNumerosArticles(numeros);
    TNumeros utilisateur;
    std::vector<uint32_t> identsParDefaut;
    for (const uint32_t numero : numeros)
      if (c.Utilisateur(numero))
        utilisateur.push_back(numero);
      else
        identsParDefaut.push_back(c.Table->GetIdentDeNumero(numero));
    ASSERT_FALSE(utilisateur.empty()) << c.Nom;
    for (const uint32_t numero : utilisateur) referencements += c.Table->NbReferencements(numero);
    IPtr<IResultat> resultat;
    EXPECT_NO_THROW(resultat = c.Supprimer(utilisateur)) << c.Nom;
    if (const IPtr<IResultatOperationTableau> partiel = Partiel(resultat))
      EXPECT_EQ(partiel->NombreErreurs(), 0) << c.Nom;
    // What stays is what was built in.
    c.Table->GetNumerosArticles(numeros);
    std::vector<uint32_t> identsRestes;
    for (const uint32_t numero : numeros) identsRestes.push_back(c.Table->GetIdentDeNumero(numero));
    EXPECT_EQ(std::set<uint32_t>(identsRestes.begin(), identsRestes.end()),
              std::set<uint32_t>(identsParDefaut.begin(), identsParDefaut.end()))
        << c.Nom;
  }
  EXPECT_GT(referencements, 0u);
  // No row lost a reference on the way.
  for (const std::string& ligne : LignesAReferencesInvalides()) EXPECT_TRUE(invalidesAvant.count(ligne) != 0) << ligne;
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace MotifsEtNaturesServeurSimuleTest
