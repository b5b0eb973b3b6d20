#include "queries/RequetesVisu_Service.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace RequetesVisu_ServiceTest {

namespace {

class RequetesVisu_ServiceTest : public ::testing::Test {
 protected:
  RequetesVisu_ServiceTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Requetes(Base->XiService(), Base->XiMatiere(), Base->XiSousMatiere(), Base->XiClasse(), Base->XiGroupe()) {
    TypeMatiere matiere{};
    matiere.Libelle = u"Mathématiques";
    Matiere = CreerLigne(*Base->XiMatiere(), matiere);
    TypeSousMatiere sousMatiere{};
    sousMatiere.NumeroMatiereMere = Matiere;
    sousMatiere.Libelle = u"Géométrie";
    SousMatiere = CreerLigne(*Base->XiSousMatiere(), sousMatiere);
    TypeClasse classe{};
    classe.Nom = u"3A";
    Classe = CreerLigne(*Base->XiClasse(), classe);
    TypeGroupe groupe{};
    groupe.NomVIRAMEL = u"G1";
    groupe.NomQEL = u"groupe QEL";
    Groupe = CreerLigne(*Base->XiGroupe(), groupe);
  }

  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe) {
    TypeService service{};
    service.GenreService = AGenre;
    service.NumeroMatiere = AMatiere;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    return CreerLigne(*Base->XiService(), service);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesVisuService Requetes;
  uint32_t Matiere = 0;
  uint32_t SousMatiere = 0;
  uint32_t Classe = 0;
  uint32_t Groupe = 0;
};

TEST_F(RequetesVisu_ServiceTest, LibelleCompletService) {
  const uint32_t deClasse = Service(GS_Matiere, Matiere, Classe, 0);
  const uint32_t deSousMatiereEnGroupe = Service(GS_SousMatiere, SousMatiere, 0, Groupe);
  const uint32_t deClasseEtGroupe = Service(GS_Matiere, Matiere, Classe, Groupe);
  EXPECT_EQ(VersUtf8(Requetes.LibelleCompletService(deClasse)), "Mathématiques (Matière) > 3A");
  EXPECT_EQ(VersUtf8(Requetes.LibelleCompletService(deSousMatiereEnGroupe)), "Géométrie (Sous-Matière) > G1");
  EXPECT_EQ(VersUtf8(Requetes.LibelleCompletService(deClasseEtGroupe)), "Mathématiques (Matière) > 3A > G1");
  EXPECT_EQ(Requetes.LibelleCompletService(0), u"");
  EXPECT_EQ(Requetes.LibelleCompletService(deClasseEtGroupe + 10), u"");
}

TEST_F(RequetesVisu_ServiceTest, LibelleService) {
  EXPECT_EQ(VersUtf8(Requetes.LibelleService(Service(GS_Matiere, Matiere, Classe, 0))), "Mathématiques");
  EXPECT_EQ(VersUtf8(Requetes.LibelleService(Service(GS_SousMatiere, SousMatiere, Classe, 0))), "Géométrie");
  EXPECT_EQ(Requetes.LibelleService(0), u"");
}

}  // namespace

}  // namespace RequetesVisu_ServiceTest
