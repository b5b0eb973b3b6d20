#include "queries/RequetesVisuVlm_Devoir.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/DateHeure.h"
#include "queries/RequetesVisu_Service.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_Service.h"

namespace RequetesVisuVlm_DevoirTest {

namespace {

class RequetesVisuVlm_DevoirTest : public ::testing::Test {
 protected:
  RequetesVisuVlm_DevoirTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Services(Base->XiService(), Base->XiMatiere(), Base->XiSousMatiere(), Base->XiClasse(), Base->XiGroupe()),
        Requetes(Base->XiDevoir(), &Services) {
    TypeMatiere matiere{};
    matiere.Libelle = u"Anglais";
    TypeClasse classe{};
    classe.Nom = u"4B";
    TypeService service{};
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = CreerLigne(*Base->XiMatiere(), matiere);
    service.NumeroClasse = CreerLigne(*Base->XiClasse(), classe);
    Service = CreerLigne(*Base->XiService(), service);
  }

  uint32_t Devoir(TDateTime ADateCreation) {
    TypeDevoir devoir{};
    devoir.NumeroService = Service;
    devoir.DateCreation = ADateCreation;
    return CreerLigne(*Base->XiDevoir(), devoir);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesVisuService Services;
  TRequetesVisuDevoir Requetes;
  uint32_t Service = 0;
};

TEST_F(RequetesVisuVlm_DevoirTest, DateCreation) {
  const uint32_t devoir = Devoir(EncodeDate(2025, 10, 3) + EncodeTime(14, 5, 30, 0));
  EXPECT_EQ(VersUtf8(Requetes.DateCreationDevoir(devoir)), "03/10/25 à 14:05");
  EXPECT_EQ(Requetes.DateCreationDevoir(Devoir(0.5)), u"");
  EXPECT_EQ(Requetes.DateCreationDevoir(devoir + 10), u"");
}

TEST_F(RequetesVisuVlm_DevoirTest, Description) {
  const uint32_t devoir = Devoir(EncodeDate(2025, 10, 3) + EncodeTime(14, 5, 0, 0));
  const uint32_t ident = RecordDe(*Base->XiDevoir(), devoir).Ident;
  EXPECT_EQ(VersUtf8(Requetes.DescriptionDevoir(devoir)),
            "Ident = " + std::to_string(ident) + " > Service = Anglais (Matière) > 4B > Créé le = 03/10/25 à 14:05");
  EXPECT_EQ(VersUtf8(Requetes.DescriptionDevoir(devoir + 41)),
            "Le devoir numéro " + std::to_string(devoir + 41) + " n'existe plus");
}

}  // namespace

}  // namespace RequetesVisuVlm_DevoirTest
