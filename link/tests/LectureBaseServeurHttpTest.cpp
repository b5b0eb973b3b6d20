// The published base read from a downloaded stream: its file name first (a
// plain string), then the base's files agglomerated; the base takes that
// name before its files are read; an empty name is no base, and nothing is
// read. The base written back for the main server: its files through a
// size-carrying formatter, the base marked as written meanwhile.
#include "link/LectureBaseServeurHttp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/NetBase.h"
#include "datacore/NetBaseChemins.h"
#include "datacore/tests/ProgressionEssai.h"
#include "foundation/BinaryFormatter.h"
#include "link/tests/AidesBaseFlux.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Texte.h"

namespace LectureBaseServeurHttpTest {
namespace {

// The texts a reading shows, and whether the base was being written at
// each step reported.
class TProgressionTemoin : public ProgressionEssai::TProgressionMuette {
 public:
  explicit TProgressionTemoin(TNetBase* ABase) : TProgressionMuette(false), FBase(ABase) {}
  void Avancer(uint32_t) override {
    EcritureMarquee.push_back(FBase->EstOperationEnCours(onb_Ecriture));
    Noms.push_back(FBase->GetNomBase());
  }
  // At each step: whether the base was being written, and its name.
  std::vector<bool> EcritureMarquee;
  std::vector<Chaine> Noms;

 private:
  TNetBase* FBase;
};

// The stream the main server hands out: ANom, then the files of ASource.
void EcrireFlux(TMemoryStream& AFlux, const Chaine& ANom, TNetBase& ASource) {
  {
    TBinaryFormatter nom(TEncoding::UTF8(), true, &AFlux, false, nullptr);
    nom.WriteString(ANom);
  }
  TBinaryFormatterWithSize ecrivain(TEncoding::UTF8(), true, &AFlux, false, nullptr);
  ASource.EcrireDansFluxAgglomere(&ecrivain, false);
  AFlux.SetPosition(0);
}

TEST(LectureBaseServeurHttp, LeNomDuFluxDecideDeLaLecture) {
  struct TCas {
    const char* Nom;
    Chaine NomFlux;
    bool Lue;
  };
  const std::vector<TCas> cas = {
      {"un nom : la base est lue", u"College.vlm", true},
      {"un nom vide : rien n'est lu", u"", false},
  };
  for (const TCas& c : cas) {
    AidesBaseFlux::TDossierEssai dossier;
    AidesBaseFlux::TBaseFluxEssai source;
    source.Creer(dossier.Chemin(), 3);
    TMemoryStream flux;
    EcrireFlux(flux, c.NomFlux, *source.Base);

    AidesBaseFlux::TBaseFluxEssai cible;
    bool incompatibles = true;
    Chaine nom = u"avant";
    TProgressionTemoin progression(cible.Base.get());
    const bool lue =
        EcnPrincipalServeurHttp::LireBase(cible.Base.get(), &flux, false, incompatibles, &progression, nom);
    EXPECT_EQ(lue, c.Lue) << c.Nom;
    EXPECT_FALSE(incompatibles) << c.Nom;
    EXPECT_EQ(nom, c.NomFlux) << c.Nom;
    // The base bears the main server's file name, already while its files
    // were read.
    EXPECT_EQ(NetBaseChemins::NomFichier(cible.Base->GetNomBase()), c.NomFlux) << c.Nom;
    EXPECT_EQ(progression.Noms.empty(), !c.Lue) << c.Nom;
    for (const Chaine& n : progression.Noms) EXPECT_EQ(NetBaseChemins::NomFichier(n), c.NomFlux) << c.Nom;
    EXPECT_EQ(cible.Base->EstOperationEnCours(onb_Chargee), c.Lue) << c.Nom;
    // Only the name was read from a stream without one.
    if (!c.Lue) EXPECT_LT(flux.GetPosition(), flux.GetSize()) << c.Nom;
  }
}

// What goes to the main server is the base's files through a size-carrying
// formatter (each file a counted block), which the same formatter reads back
// into a base; the base is marked as written only while it is.
TEST(LectureBaseServeurHttp, LaBaseEcriteRelitSesFichiers) {
  AidesBaseFlux::TDossierEssai dossier;
  AidesBaseFlux::TBaseFluxEssai source;
  source.Creer(dossier.Chemin(), 3);
  TProgressionTemoin progression(source.Base.get());
  TMemoryStream flux;
  IPtr<IResultat> erreur;
  EcnPrincipalServeurHttp::EcrireBaseCouranteDansFlux(source.Base.get(), &flux, &progression, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_GT(flux.GetSize(), 0);
  EXPECT_FALSE(source.Base->EstOperationEnCours(onb_Ecriture));
  ASSERT_FALSE(progression.EcritureMarquee.empty());
  for (bool marquee : progression.EcritureMarquee) EXPECT_TRUE(marquee);

  // Read back under a name, as the main server would hand it out.
  TMemoryStream telecharge;
  {
    TBinaryFormatterWithSize nom(TEncoding::UTF8(), true, &telecharge, false, nullptr);
    nom.WriteString(u"College.vlm");
  }
  flux.SetPosition(0);
  telecharge.CopyFrom(flux, flux.GetSize());
  telecharge.SetPosition(0);
  AidesBaseFlux::TBaseFluxEssai cible;
  bool incompatibles = true;
  Chaine nom;
  EXPECT_TRUE(EcnPrincipalServeurHttp::LireBase(cible.Base.get(), &telecharge, false, incompatibles, nullptr, nom));
  EXPECT_EQ(nom, u"College.vlm");
}

}  // namespace
}  // namespace LectureBaseServeurHttpTest
