// Pupils: names, birth date, attestations and address.
#include "queries/RequetesVisu_Eleve.h"

#include <gtest/gtest.h>

#include "platform/DateHeure.h"
#include "queries/tests/VisuEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"

namespace RequetesVisu_EleveTest {

namespace {

class RequetesVisu_EleveTest : public ::testing::Test {
 protected:
  RequetesVisu_EleveTest() {
    TBaseXiTrvEssai& b = *FEssai.Base;
    // The membership and regime queries are not consulted by these texts.
    FVisu = std::make_unique<TRequetesVisuEleve>(b.XiEleve(), b.XiGroupe(), b.XiMatiere(), b.XiProvenance(),
                                                 b.XiRelationMatiereEleve(), nullptr, FEssai.Coordonnees.get(),
                                                 FEssai.VisuCoordonnees.get(), FEssai.VisuVille.get(), nullptr);
    FCivilite = FEssai.Civilite(u"Mlle");
  }
  ~RequetesVisu_EleveTest() override { FVisu.reset(); }

  // Each pupil gets a surname of its own: the pupils' name index is unique.
  uint32_t Eleve(TypeEtatAttestation AASSR1 = ATT_NonRempli, TypeEtatAttestation AASSR2 = ATT_NonRempli,
                 TypeEtatAttestation APSC1 = ATT_NonRempli, uint32_t ACoordonnees = 0) {
    TypeEleve eleve{};
    eleve.Nom = u"Garnier" + Chaine(FNombreEleves++, u'x');
    eleve.Prenom = u"Lou";
    eleve.Prenom2 = u"Anne";
    eleve.NumeroCivilite = FCivilite;
    eleve.ASSR1 = AASSR1;
    eleve.ASSR2 = AASSR2;
    eleve.PSC1 = APSC1;
    eleve.NumeroCoordonnees = ACoordonnees;
    return CreerLigne(*FEssai.Base->XiEleve(), eleve);
  }

  TVisuEssai FEssai;
  std::unique_ptr<TRequetesVisuEleve> FVisu;
  size_t FNombreEleves = 0;
  uint32_t FCivilite = 0;
};

TEST_F(RequetesVisu_EleveTest, NomsSansCivilite) {
  const uint32_t eleve = Eleve();
  EXPECT_EQ(FVisu->NomEleveDeNumero(eleve, MNP_Nom_Prenom), u"Garnier Lou");
  EXPECT_EQ(FVisu->NomEleveDeNumero(eleve, MNP_Prenoms), u"Lou Anne");
  EXPECT_EQ(FVisu->NomEleveDeNumero(eleve, MNP_Civ_Nom), u"");
  EXPECT_EQ(FVisu->GetCivilite(eleve), u"");
  EXPECT_EQ(FVisu->NomEleveDeNumero(99, MNP_Nom), u"");
}

TEST_F(RequetesVisu_EleveTest, DateDeNaissance) {
  TypeEleve eleve{};
  eleve.InfoNaissance.Date = EncodeDate(2012, 3, 14);
  const uint32_t ne = CreerLigne(*FEssai.Base->XiEleve(), eleve);
  EXPECT_EQ(FVisu->DateNaissanceEleve(ne), DateToStr(EncodeDate(2012, 3, 14)));
  EXPECT_EQ(FVisu->DateNaissanceEleve(Eleve()), u"");
  EXPECT_EQ(FVisu->DateNaissanceEleve(99), u"");
}

TEST_F(RequetesVisu_EleveTest, Attestations) {
  EXPECT_EQ(FVisu->TexteASSR(Eleve(ATT_Delivree, ATT_Delivree)), u"de l'ASSR 1 et ASSR 2");
  EXPECT_EQ(FVisu->TexteASSR(Eleve(ATT_Delivree, ATT_NonDelivree)), u"de l'ASSR 1");
  EXPECT_EQ(FVisu->TexteASSR(Eleve(ATT_NonRempli, ATT_Delivree)), u"de l'ASSR 2");
  EXPECT_EQ(FVisu->TexteASSR(Eleve()), u"Aucune");
  EXPECT_EQ(FVisu->TexteASSR(99), u"Aucune");
  EXPECT_EQ(FVisu->TextePSC1(Eleve(ATT_NonRempli, ATT_NonRempli, ATT_Delivree)), u"Délivrée");
  EXPECT_EQ(FVisu->TextePSC1(Eleve(ATT_NonRempli, ATT_NonRempli, ATT_NonDelivree)), u"Non délivrée");
  EXPECT_EQ(FVisu->TextePSC1(Eleve()), u"Non renseigné");
  EXPECT_EQ(FVisu->TextePSC1(99), u"");
}

TEST_F(RequetesVisu_EleveTest, AdresseEtInterface) {
  const uint32_t ville = FEssai.Ville(u"Brest", FEssai.Departement(u"029"));
  const uint32_t eleve =
      Eleve(ATT_NonRempli, ATT_NonRempli, ATT_NonRempli, FEssai.Adresse(u"2 rue Siam", u"29200", ville));
  TypeInfosAdresse infos;
  FVisu->InfosAdresseEleve(eleve, infos);
  EXPECT_EQ(infos.Adresse1, u"2 rue Siam");
  EXPECT_EQ(infos.Ville, u"Brest");
  EXPECT_EQ(FVisu->GetCodePostal(eleve), u"29200");
  EXPECT_EQ(FVisu->GetCodeDepartement(eleve), u"029");
  FVisu->InfosAdresseEleve(99, infos);
  EXPECT_EQ(infos.Adresse1, u"");
  EXPECT_FALSE(infos.CourrierPapierAutorise);
  EXPECT_EQ(FVisu->GetVille(99), u"");
}

}  // namespace

}  // namespace RequetesVisu_EleveTest
