// The program's published base verified as the server verifies it: the
// simulated main server serves a generated school whose first class is named
// with a trailing blank (a fault the storage keeps, unlike a broken
// reference, which it reads as 0); the base loads and gets its verifier,
// registered switched off. Switched on by the internal-use menu's item,
// the empty queue's turn runs it once with its default options (report
// only): the fault is shown under "Erreur Base de données", the published
// base stays as the file holds it, and the verifier, switched off by its
// fault, runs no more.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/SingletonVerifiables.h"
#include "datacore/Verifiable.h"
#include "http/VlmNetBaseServeurHttp.h"
#include "http/tests/PublicationServeurSimuleEssai.h"
#include "link/MenuMorvane.h"
#include "platform/Texte.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "shell/ApplicationCommuneMorvane.h"
#include "shell/ServicesApplication.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "tools/VerificationBase/tests/DifferencesBasesEssai.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationBasePublieeTest {

namespace {

// The application's messages kept, "<title>|<text>", instead of written.
class TApplicationVerificationEssai : public TApplicationCommuneMorvane {
 public:
  void AfficherMessage(const Chaine& ATitre, const Chaine& AMessage) override {
    Messages.push_back(Utf8V(ATitre) + "|" + Utf8V(AMessage));
  }
  std::vector<std::string> Messages;
};

// The published base gets the program's local services and its verifier
// as the server application registers them at start.
class VerificationBasePubliee : public PublicationServeurSimuleEssai::TPublicationServeurSimule {
 protected:
  TApplicationMorvane* CreerApplication() override {
    FApplicationVerification = new TApplicationVerificationEssai();
    return FApplicationVerification;
  }
  void Enregistrer() override {
    TFabriqueServicesLocaux::Enregistrer();
    TFabriqueVerificateurBaseVlm::Enregistrer();
  }
  void Retirer() override {
    TFabriqueVerificateurBaseVlm::Retirer();
    TFabriqueServicesLocaux::Retirer();
  }
  // What the main loop does when its queue is empty.
  static void TourDeLaFileVide() { TServicesApplication::Invoquer(TServicesApplication::S_Defaut); }

  TApplicationVerificationEssai* FApplicationVerification = nullptr;
};

}  // namespace

TEST_F(VerificationBasePubliee, FauteSignaleeBaseInchangeeVerificateurEteint) {
  ASSERT_TRUE(GenererBase());
  const std::string fautes = FDossier + "/serveur/fautes.vlm";
  std::filesystem::copy_file(FDossier + "/serveur/base.vlm", fautes);
  uint32_t classe = 0;
  std::string nom;
  {
    // Rank 1: rank 0 is the published base's.
    VerificationBase::TBaseFichier base(DepuisUtf8(fautes), true, 1);
    TXiClasse* classes = base.BaseXi()->XiClasse();
    TDynArray<uint32_t> numeros;
    classes->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length() && classe == 0; ++i)
      if (numeros[i] != classes->GetNumeroClasseVide()) classe = numeros[i];
    ASSERT_NE(classe, 0u);
    TypeClasse enregistrement;
    classes->LireArticle(classe, enregistrement);
    nom = Utf8V(enregistrement.Nom);
    enregistrement.Nom += u" ";
    ASSERT_TRUE(classes->ModifierArticle(classe, enregistrement));
    base.Enregistrer();
  }

  ASSERT_TRUE(DemarrerServeur(fautes));
  Connecter();
  ASSERT_TRUE(AllerJusqua("TEtatServeurHttpBaseChargee"));
  TVlmNetBaseServeurHttp* publiee = Base();
  ASSERT_NE(publiee, nullptr);
  const IPtr<IVerifiable> verificateur = publiee->GetVerificateur();
  ASSERT_TRUE(verificateur);
  auto* baseXi = static_cast<TBaseXiVlm*>(publiee->GetBaseXi());
  TypeClasse chargee;
  baseXi->XiClasse()->LireArticle(classe, chargee);
  ASSERT_EQ(Utf8V(chargee.Nom), nom + " ");

  // Registered switched off: the queue's turns run nothing.
  TourDeLaFileVide();
  EXPECT_EQ(FApplicationVerification->Messages, std::vector<std::string>{});

  ::MenuMorvane::TMenuItem item;
  TMenuMorvane::ActiverDesactiverVerificateurBase(&item, verificateur.get());
  EXPECT_TRUE(item.Checked);
  TourDeLaFileVide();
  const std::string numero = std::to_string(classe);
  const std::vector<std::string> attendus{
      "Erreur Base de données|TServiceVerifiables.Verifier\r\n\r\nDétail :\r\n\r\n"
      "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurClasse)\r\n"
      "Le nom de la classe numéro " + numero + " contient des espaces"};
  EXPECT_EQ(FApplicationVerification->Messages, attendus);

  // Reported, not corrected: the published base is the file's, row for row.
  {
    VerificationBase::TBaseFichier fichier(DepuisUtf8(fautes), false, 1);
    EXPECT_EQ(DifferencesBasesEssai::Differences(*fichier.BaseXi(), *baseXi), std::set<std::string>{});
  }

  // Its fault switched the verifier off: the registry, still on, runs it no more.
  TourDeLaFileVide();
  TourDeLaFileVide();
  EXPECT_EQ(FApplicationVerification->Messages, attendus);
  TMenuMorvane::ActiverDesactiverVerificateurBase(&item, verificateur.get());
  EXPECT_FALSE(item.Checked);
}

}  // namespace VerificationBasePublieeTest
