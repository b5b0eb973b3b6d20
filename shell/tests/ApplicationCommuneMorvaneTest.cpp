#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "platform/AppelInstance.h"
#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "shell/ApplicationCommuneMorvane.h"
#include "shell/EvenementsProgramme.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/Interlocuteur.h"

namespace ApplicationCommuneMorvaneTest {

namespace {

class ApplicationCommuneEssai : public ::testing::Test {
 protected:
  // Each test keeps its lock files in a folder of its own.
  void SetUp() override {
    FDossierVerrous = VersUtf8(RepertoireTemporaireSysteme() + u"essai-verrous-" + GUIDToString(NouveauGUID()));
    ::setenv("MK_DOSSIER_VERROUS", FDossierVerrous.c_str(), 1);
  }
  void TearDown() override {
    TApplicationCommuneMorvane::DefinirActionsLigneDeCommande(nullptr);
    ExecuterFinalisations();
    ::unsetenv("MK_DOSSIER_VERROUS");
    std::filesystem::remove_all(FDossierVerrous);
  }
  std::string FDossierVerrous;
  static Chaine NomUnique() { return u"essai-" + GUIDToString(NouveauGUID()); }
  static Chaine Message(TApplicationCommuneMorvane& AApplication, bool AAfficher, const Chaine& ANom,
                        int32_t ANombre) {
    try {
      AApplication.VerifierInstanceUnique(AAfficher, ANom, ANombre, u"");
    } catch (const Exception& E) {
      return u"refus:" + E.Message();
    }
    return u"ok";
  }
};

TEST_F(ApplicationCommuneEssai, SecondeInstanceRefusee) {
  const Chaine nom = NomUnique();
  TApplicationCommuneMorvane premiere, seconde;
  EXPECT_EQ(Message(premiere, true, nom, 1), u"ok");
  EXPECT_EQ(Message(seconde, true, nom, 1),
            u"refus:Cette application ne peut être lancée qu'une seule fois sur ce poste.");
  EXPECT_EQ(Message(seconde, false, nom, 1), u"refus:");
  // Another folder's name is free.
  EXPECT_EQ(Message(seconde, true, NomUnique(), 1), u"ok");
}

TEST_F(ApplicationCommuneEssai, PlusieursInstancesPermises) {
  const Chaine nom = NomUnique();
  TApplicationCommuneMorvane a, b, c;
  EXPECT_EQ(Message(a, true, nom, 2), u"ok");
  EXPECT_EQ(Message(b, true, nom, 2), u"ok");
  EXPECT_EQ(Message(c, true, nom, 2), u"refus:Cette application ne peut être lancée que 2 fois sur ce poste.");
}

TEST_F(ApplicationCommuneEssai, VerrouRelacheAvecLApplication) {
  const Chaine nom = NomUnique();
  {
    TApplicationCommuneMorvane premiere;
    ASSERT_EQ(Message(premiere, true, nom, 1), u"ok");
  }
  TApplicationCommuneMorvane seconde;
  EXPECT_EQ(Message(seconde, true, nom, 1), u"ok");
}

// The holder of a name listens beside it: a later copy refused on that name
// has it come forward (the routine with the holder's window class), on the
// holder's main loop; once the holder stopped, nobody is called.
std::vector<Chaine> gFenetresMontrees;
void MontrerEssai(const Chaine& AClasseFenetre) { gFenetresMontrees.push_back(AClasseFenetre); }

TEST_F(ApplicationCommuneEssai, CopieRefuseeFaitVenirLaPremiere) {
  // The call points in a runtime folder of the test's own.
  const std::string runtime = FDossierVerrous + "-runtime";
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const char* ancien = std::getenv("XDG_RUNTIME_DIR");
  const std::string runtimeAncien = ancien != nullptr ? ancien : "";
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  TApplicationCommuneMorvane::DefinirRoutineMontrerInstance(&MontrerEssai);
  struct TFin {
    const std::string& Ancien;
    const std::string& Dossier;
    bool Avait;
    ~TFin() {
      TApplicationCommuneMorvane::DefinirRoutineMontrerInstance(nullptr);
      gFenetresMontrees.clear();
      if (Avait)
        ::setenv("XDG_RUNTIME_DIR", Ancien.c_str(), 1);
      else
        ::unsetenv("XDG_RUNTIME_DIR");
      std::filesystem::remove_all(Dossier);
    }
  } fin{runtimeAncien, runtime, ancien != nullptr};
  using namespace std::chrono_literals;
  const Chaine nom = NomUnique();
  TApplicationCommuneMorvane premiere, seconde;
  premiere.Initialiser();
  ASSERT_EQ(Message(premiere, true, nom, 1), u"ok");
  EXPECT_TRUE(std::filesystem::exists(VersUtf8(TPointAppelInstance::CheminPoint(u"Global\\" + nom))));
  try {
    seconde.VerifierInstanceUnique(true, nom, 1, u"TFenetreEssai");
    ADD_FAILURE() << "la seconde copie n'est pas refusée";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Cette application ne peut être lancée qu'une seule fois sur ce poste.");
  }
  // The holder's own class is the one it was given.
  EXPECT_TRUE(TraiterMessagesJusqua([] { return !gFenetresMontrees.empty(); }, 10s));
  EXPECT_EQ(gFenetresMontrees, std::vector<Chaine>{u""});
  // Stopped, the holder keeps its name but no longer listens.
  premiere.Arreter();
  gFenetresMontrees.clear();
  EXPECT_EQ(Message(seconde, true, nom, 1),
            u"refus:Cette application ne peut être lancée qu'une seule fois sur ce poste.");
  TraiterMessagesJusqua([] { return false; }, 300ms);
  EXPECT_TRUE(gFenetresMontrees.empty());
  EXPECT_FALSE(std::filesystem::exists(VersUtf8(TPointAppelInstance::CheminPoint(u"Global\\" + nom))));
}

TEST_F(ApplicationCommuneEssai, NomInstanceUniqueIgnoreLaCasse) {
  using ApplicationCommuneMorvane::NomInstanceUnique;
  const Chaine nom = NomInstanceUnique(u"/opt/Serveur/");
  EXPECT_EQ(nom, NomInstanceUnique(u"/OPT/serveur/"));
  EXPECT_NE(nom, NomInstanceUnique(u"/opt/serveur2/"));
  // MD5 of "/opt/serveur/", upper-case hexadecimal.
  EXPECT_EQ(nom, u"7B6CCF4EF87C81C350E33BAD0C51EC80");
}

TEST_F(ApplicationCommuneEssai, ModeCommitEnregistreAuDemarrageEtRetireALArret) {
  TApplicationCommuneMorvane application;
  application.Initialiser();
  application.Demarrer();
  const IPtr<IModeCommit> mode = GetExtensionTypee<IModeCommit>();
  ASSERT_TRUE(mode);
  EXPECT_FALSE(mode->GetModeCommit());
  application.Arreter();
  EXPECT_FALSE(GetExtensionTypee<IModeCommit>());
}

TEST_F(ApplicationCommuneEssai, GestionnaireInterlocuteursEnregistreALInitialisationEtRetireALArret) {
  TApplicationCommuneMorvane application;
  application.Initialiser();
  const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs();
  ASSERT_TRUE(gestionnaire);
  IPtr<IInterlocuteur> interlocuteur;
  EXPECT_FALSE(gestionnaire->GetInterlocuteur(1, interlocuteur));
  application.Arreter();
  EXPECT_FALSE(GestionnaireInterlocuteurs());
}

bool gActionsVues = false;
bool ActionsEssai(TApplicationCommuneMorvane&) {
  gActionsVues = true;
  return true;
}

TEST_F(ApplicationCommuneEssai, ActionsDeLigneDeCommandeParLeCrochet) {
  TApplicationCommuneMorvane application;
  EXPECT_FALSE(application.TraiterLigneDeCommande());
  TApplicationCommuneMorvane::DefinirActionsLigneDeCommande(&ActionsEssai);
  gActionsVues = false;
  EXPECT_TRUE(application.TraiterLigneDeCommande());
  EXPECT_TRUE(gActionsVues);
}

TEST_F(ApplicationCommuneEssai, ApplicationCommuneVerifieLaClasse) {
  auto* application = new TApplicationMorvane();
  TInstanceApplicationMorvane::Enregistrer(application);
  EXPECT_THROW(ApplicationCommuneMorvane::ApplicationCommune(), EInvalidCast);
}

TEST_F(ApplicationCommuneEssai, ErreurDeVerificationAffichee) {
  TApplicationCommuneMorvane application;
  testing::internal::CaptureStdout();
  GestionnaireEvenementsProgramme().Event<TErreurVerificationEvent>().Invoke()(nullptr);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(sortie, "Erreur Base de données : \n");
}

// The detail lists every sub-result, nested ones flattened after their parent.
TEST_F(ApplicationCommuneEssai, ErreurDeVerificationAvecDetail) {
  TApplicationCommuneMorvane application;
  IPtr<IErreur> erreur(new TErreur(u"TServiceVerifiables.Verifier"));
  IPtr<IErreur> base(new TErreur(u"DETECTION DE PROBLEMES DE REFERENCEMENTS"));
  base->AjouterResultat(IPtr<IResultat>(new TErreur(u"TABLE TXiEleve")));
  erreur->AjouterResultat(IPtr<IResultat>(base));
  testing::internal::CaptureStdout();
  GestionnaireEvenementsProgramme().Event<TErreurVerificationEvent>().Invoke()(erreur.get());
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(sortie,
            "Erreur Base de données : TServiceVerifiables.Verifier\r\n\r\nDétail :\r\n\r\n"
            "DETECTION DE PROBLEMES DE REFERENCEMENTS\r\nTABLE TXiEleve\n");
}

}  // namespace

namespace {

TEST_F(ApplicationCommuneEssai, BibliothequeXmlPresente) {
  TApplicationCommuneMorvane application;
  EXPECT_NO_THROW(application.VerifierMSXML());
}

}  // namespace

}  // namespace ApplicationCommuneMorvaneTest
