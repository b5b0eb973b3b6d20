// The published base read from a downloaded stream: its file name first (a
// plain string), then the base's files agglomerated; an empty name is no
// base, and nothing is read.
#include "link/LectureBaseServeurHttp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/NetBase.h"
#include "foundation/BinaryFormatter.h"
#include "link/tests/AidesBaseFlux.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Texte.h"

namespace LectureBaseServeurHttpTest {
namespace {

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
    const bool lue =
        EcnPrincipalServeurHttp::LireBase(cible.Base.get(), &flux, false, incompatibles, nullptr, nom);
    EXPECT_EQ(lue, c.Lue) << c.Nom;
    EXPECT_FALSE(incompatibles) << c.Nom;
    EXPECT_EQ(nom, c.NomFlux) << c.Nom;
    EXPECT_EQ(cible.Base->EstOperationEnCours(onb_Chargee), c.Lue) << c.Nom;
    // Only the name was read from a stream without one.
    if (!c.Lue) EXPECT_LT(flux.GetPosition(), flux.GetSize()) << c.Nom;
  }
}

}  // namespace
}  // namespace LectureBaseServeurHttpTest
