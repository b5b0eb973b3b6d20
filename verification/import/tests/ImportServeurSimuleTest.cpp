// The import of a teacher's grade book on its whole road: the file the
// grade-book stand-in writes from the generated school, read as a caller
// reads it, handed through the published base's list to the import the
// simulated main server offers the product's clients, merged there into the
// school it serves, and the merge carried back to the program's copy of that
// school by the change notifications that come before the call's reply.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "datacore/XiClientServeurType.h"
#include "domain/tests/CopiesServeurSimule.h"
#include "foundation/Erreur.h"
#include "foundation/FluxSerialisable.h"
#include "link/ProxiesBaseCliente.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Guid.h"
#include "platform/TableauDynamique.h"
#include "services/framework/FabriqueServicesLocauxClient.h"
#include "services/interfaces/ServiceVlm_ImportTessarin.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tools/GenerateurCarnetDeNotes/GenerateurCarnetDeNotes.h"
#include "verification/import/VlmInfosFusionClient.h"
#include "verification/import/VlmResultatImportTessarin.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace ImportServeurSimuleTest {

namespace {

// The generated school the server serves and the grade-book stand-in makes
// its grade book from: the same seed, hence the same rows and idents.
constexpr uint32_t cGraineEcole = 5;

// A text of each row of a table of the base (ADecrire of its record).
template <class T>
std::set<std::string> TextesDesLignes(TXiClientServeur<T>& ATable, const std::function<std::string(const T&)>& ADecrire) {
  std::set<std::string> textes;
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) {
    T ligne;
    ATable.LireArticle(numero, ligne);
    textes.insert(ADecrire(ligne));
  }
  return textes;
}

std::set<std::string> GUIDsDevoirs(TBaseXiVlm& ABase) {
  return TextesDesLignes<TypeDevoir>(*ABase.XiDevoir(),
                                     [](const TypeDevoir& A) { return VersUtf8(GUIDToString(A.IdentifiantGUID)); });
}

std::set<std::string> LibellesSousMatieres(TBaseXiVlm& ABase) {
  return TextesDesLignes<TypeSousMatiere>(*ABase.XiSousMatiere(),
                                          [](const TypeSousMatiere& A) { return VersUtf8(A.Libelle); });
}

}  // namespace

class ImportServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerVlmInfosFusionClient();
    DeclarerVlmResultatImportTessarin();
    char modele[] = "/tmp/mk-import-serveur-simule-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    FDossier = modele;
    FCopies.Ouvrir(cGraineEcole, true);
    if (HasFatalFailure()) return;
    // The published base's list, as the web server's base instanciator
    // gives it: the main server's proxies for the product's clients.
    TFabriqueServicesLocauxClient::Enregistrer();
    FListe = new TProxiesServicesDistantsServeurHttpVLM(FCopies.Connexion.Interlocuteur.get(), FCopies.Base,
                                                        FCopies.NetBase);
    FCopies.NetBase->SetProxiesClients(FListe);
  }
  void TearDown() override {
    TFabriqueServicesLocauxClient::Retirer();
    FCopies.Fermer();
    std::error_code erreur;
    if (!FDossier.empty()) std::filesystem::remove_all(FDossier, erreur);
  }

  CopiesServeurSimule::TCopiesServeurSimule FCopies;
  TListeProxiesServicesInvocables* FListe = nullptr;
  std::string FDossier;
};

TEST_F(ImportServeurSimule, CarnetDeNotesFusionneParLeServeurPrincipal) {
  // The teacher's grade book, as the stand-in program writes its file: a new
  // assessment with marks, a changed one, a new sub-subject.
  GenerateurCarnetDeNotes::TOptionsProgramme options;
  options.Graine = cGraineEcole;
  options.Sortie = DepuisUtf8(FDossier + "/carnet.bin");
  options.Carnet.Editions.DateNouveauDevoir = EncodeDate(2025, 11, 12);
  options.Carnet.Editions.NotesModifiees = 2;
  options.Carnet.Editions.NouvelleSousMatiere = u"Oral du carnet par le lien";
  GenerateurCarnetDeNotes::Generer(options);
  const std::vector<uint8_t> octets = GenerateurCarnetDeNotes::LireFichier(options.Sortie);
  ASSERT_FALSE(octets.empty());

  // What the grade book holds that the school does not: its new assessment.
  const std::set<std::string> devoirsAvant = GUIDsDevoirs(*FCopies.Base);
  std::set<std::string> nouveaux;
  {
    const GenerateurCarnetDeNotes::TCarnetRelu relu(octets, 3);
    for (const std::string& guid : GUIDsDevoirs(relu.Base()))
      if (!devoirsAvant.contains(guid)) nouveaux.insert(guid);
  }
  ASSERT_EQ(nouveaux.size(), 1u);
  ASSERT_FALSE(LibellesSousMatieres(*FCopies.Base).contains("Oral du carnet par le lien"));
  FCopies.LignesServeur();

  // The import the main server offers this program's published base.
  const IPtr<IServiceImportTessarin> import = ServicesInvocables::Service<IServiceImportTessarin>(FListe);
  ASSERT_TRUE(import);
  TFluxSerialisable flux;
  flux.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  bool reussi = false;
  TObject* infos = nullptr;
  const IPtr<IResultat> resultat = import->Importer(&flux, reussi, infos);
  const std::unique_ptr<TObject> possede(infos);
  EXPECT_TRUE(reussi) << BaseScolaireVerifieeEssai::TexteArbre(resultat);
  EXPECT_FALSE(resultat && resultat->EstErreur()) << BaseScolaireVerifieeEssai::TexteArbre(resultat);
  const auto* comptes = dynamic_cast<const TVlmInfosFusionClient*>(infos);
  ASSERT_NE(comptes, nullptr);
  TypeInfosFusionClient devoirs;
  comptes->GetInfos(u"TXiDevoir", devoirs);
  EXPECT_GE(devoirs.NombreArticlesCrees, 2);  // the new one, the changed one afresh
  EXPECT_GT(devoirs.NombreDansBaseTessarin, 0);
  TypeInfosFusionClient sousMatieres;
  comptes->GetInfos(u"TXiSousMatiere", sousMatieres);
  EXPECT_GE(sousMatieres.NombreArticlesCrees, 1);

  // The merge ran on the main server...
  const std::vector<std::string> lignes = FCopies.LignesServeur();
  EXPECT_EQ(CopiesServeurSimule::Debutant(lignes, "SERVICE IServiceImportTessarin.Importer").size(), 1u);
  EXPECT_FALSE(CopiesServeurSimule::Debutant(lignes, "NOTIFICATION MA:").empty());
  // ...and the program's copy of the school holds what it merged, the same
  // school as the server's, table by table.
  EXPECT_TRUE(GUIDsDevoirs(*FCopies.Base).contains(*nouveaux.begin()));
  EXPECT_TRUE(LibellesSousMatieres(*FCopies.Base).contains("Oral du carnet par le lien"));
  EXPECT_EQ(FCopies.ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace ImportServeurSimuleTest
