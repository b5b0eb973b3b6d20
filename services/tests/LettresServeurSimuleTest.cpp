// The letters sent on the real path: the simulated main server serves a
// generated base with the program's letters service (--services-base) and
// keeps the external files under a folder of its own (--fichiers); the
// client's copy gets the published base's remote list, where the main
// server's letters service stays. A letter with its document to each
// guardian of 6A is made there, by idents, each document a file of kind 3,
// and comes back; the new-year deletion of every letter then leaves no
// letter, file row or document, and no broken reference; a letter without
// a file name is refused ("Contexte d'appel incorrect") and nothing is
// written on either side.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "domain/TraitementsTrv.h"
#include "foundation/FluxSerialisable.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"

namespace LettresServeurSimuleTest {

namespace fs = std::filesystem;
using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using TLignes = std::vector<std::string>;

class LettresServeurSimule : public ServicesServeurSimuleFichiersEssai {
 protected:
  // The guardians of the pupils of the class of that name, in the client's
  // copy, each once.
  std::vector<uint32_t> ResponsablesDeClasse(const Chaine& ANom) const {
    const uint32_t classe = Classe(ANom);
    TypeEnsembleCardinal eleves;
    if (classe != 0) FBase->RequetesEleve()->ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, classe, 0, eleves);
    std::set<uint32_t> dansLaClasse;
    for (int32_t i = 0; i < eleves.Count(); ++i) dansLaClasse.insert(eleves.Element(i));
    std::vector<uint32_t> responsables;
    TDynArray<uint32_t> liens;
    FBase->XiRelationEleveResponsable()->GetNumerosArticles(liens);
    for (const uint32_t numero : liens) {
      TypeRelationEleveResponsable lien;
      FBase->XiRelationEleveResponsable()->LireArticle(numero, lien);
      if (dansLaClasse.count(lien.NumeroEleve) != 0 &&
          std::find(responsables.begin(), responsables.end(), lien.NumeroResponsable) == responsables.end())
        responsables.push_back(lien.NumeroResponsable);
    }
    return responsables;
  }
};

TEST_F(LettresServeurSimule, UneLettreParResponsablePuisToutesSupprimeesAuNouvelAn) {
  const std::vector<uint32_t> responsables = ResponsablesDeClasse(u"6A");
  ASSERT_FALSE(responsables.empty());
  TXiLettreEnvoyee& lettres = *FBase->XiLettreEnvoyee();
  const uint32_t lettresAvant = lettres.NbArticles();
  const uint32_t fichiersAvant = FichiersDeGenre(3);
  LignesServeur();

  std::vector<uint32_t> crees;
  for (const uint32_t responsable : responsables) {
    const uint32_t ident = FBase->XiResponsable()->GetIdentDeNumero(responsable);
    const std::string contenu = "%PDF convocation " + std::to_string(ident);
    auto flux = std::make_unique<TFluxSerialisable>();
    flux->Write(contenu.data(), static_cast<int32_t>(contenu.size()));
    flux->SetPosition(0);
    uint32_t numero = 0;
    EXPECT_EQ(Service<IServiceLettreEnvoyee>()->Creer(DepuisUtf8("convocation_" + std::to_string(ident) + ".pdf"),
                                                      flux.get(), GIM_Responsable, u"Responsable " + UIntToStr(ident),
                                                      responsable, GIM_Responsable, u"", u"6A", responsable,
                                                      TypeCategorieMessage(0), 45000.0, u"Convocation", 0, 0,
                                                      TypeMediaLettreEnvoyee{MLE_Lettre}, TypeProduitMessage{}, numero),
              nullptr);
    ASSERT_NE(numero, 0u);
    crees.push_back(numero);
    TypeLettreEnvoyeeCP lettre;
    lettres.LireArticle(numero, lettre);
    EXPECT_EQ(lettre.NumeroDestinataire, responsable);
    TypeFichierExterne fichier;
    FBase->XiFichierExterne()->LireArticle(lettre.NumeroFichierExterne, fichier);
    EXPECT_EQ(fichier.Genre, 3u);
    EXPECT_EQ(VersUtf8(fichier.CheminRelatif), "convocation_" + std::to_string(ident) + ".pdf");
    EXPECT_EQ(fichier.Taille, static_cast<int64_t>(contenu.size()));
    const TLignes serveur = LignesServeur();
    // Run on the server (no template, no header); the guardian and the
    // pupil went as idents, which the copies' comparison below checks.
    EXPECT_EQ(Debutant(serveur, "SERVICE IServiceLettreEnvoyee."), TLignes{"SERVICE IServiceLettreEnvoyee.Creer 0 0"})
        << ::testing::PrintToString(serveur);
    EXPECT_TRUE(Notifie(serveur, &lettres, 0, lettre.Ident)) << ::testing::PrintToString(serveur);
    EXPECT_TRUE(Notifie(serveur, FBase->XiFichierExterne(), 0, fichier.Ident)) << ::testing::PrintToString(serveur);
  }
  EXPECT_EQ(lettres.NbArticles(), lettresAvant + responsables.size());
  EXPECT_EQ(FichiersDeGenre(3), fichiersAvant + responsables.size());
  // Each document stored on the server, under the letters' folder.
  const std::set<std::string> documents = FichiersServeur();
  EXPECT_EQ(documents.size(), responsables.size()) << ::testing::PrintToString(documents);
  for (const std::string& document : documents) {
    EXPECT_EQ(document.rfind("Archive/", 0), 0u) << document;
    EXPECT_NE(LireFichierEssai(FFichiers / document).find("%PDF convocation"), std::string::npos) << document;
  }
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  // The new-year deletion of every letter.
  EXPECT_TRUE(TraitementsTrv_LettreEnvoyee::SupprimerToutes());
  EXPECT_EQ(lettres.NbArticles(), 0u);
  EXPECT_EQ(FichiersDeGenre(3), 0u);
  for (const uint32_t numero : crees) EXPECT_FALSE(lettres.ArticleExiste(numero));
  EXPECT_TRUE(FichiersServeur().empty()) << ::testing::PrintToString(FichiersServeur());
  EXPECT_TRUE(LignesAReferencesInvalides().empty()) << ::testing::PrintToString(LignesAReferencesInvalides());
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(LettresServeurSimule, SansNomDeFichierRefuseSansRienEcrire) {
  const std::vector<uint32_t> responsables = ResponsablesDeClasse(u"6A");
  ASSERT_FALSE(responsables.empty());
  TXiLettreEnvoyee& lettres = *FBase->XiLettreEnvoyee();
  const uint32_t lettresAvant = lettres.NbArticles();
  const uint32_t fichiersAvant = FBase->XiFichierExterne()->NbArticles();
  LignesServeur();
  auto flux = std::make_unique<TFluxSerialisable>();
  flux->Write("x", 1);
  flux->SetPosition(0);
  uint32_t numero = 0;
  EXPECT_EQ(MessageDe([&] {
              Service<IServiceLettreEnvoyee>()->Creer(
                  u"", flux.get(), GIM_Responsable, u"", responsables[0], GIM_Responsable, u"", u"", responsables[0],
                  TypeCategorieMessage(0), 45000.0, u"", 0, 0, TypeMediaLettreEnvoyee{}, TypeProduitMessage{}, numero);
            }),
            u"Contexte d'appel incorrect");
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(lettres.NbArticles(), lettresAvant);
  EXPECT_EQ(FBase->XiFichierExterne()->NbArticles(), fichiersAvant);
  EXPECT_TRUE(Debutant(LignesServeur(), "NOTIFICATION MA:").empty());
  EXPECT_TRUE(FichiersServeur().empty());
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace LettresServeurSimuleTest
