// Establishments: contact details in their layout, establishments of a town,
// search by RNE number or by name and town, base establishments and their
// display names.
#include "queries/Requetes_Etablissement.h"

#include <gtest/gtest.h>

#include "queries/RequetesVisu_Etablissement.h"
#include "queries/RequetesVisu_EtablissementBase.h"
#include "queries/Requetes_EtablissementBase.h"
#include "queries/tests/VisuEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_EtablissementTest {

namespace {

class Requetes_EtablissementTest : public ::testing::Test {
 protected:
  Requetes_EtablissementTest() {
    TBaseXiTrvEssai& b = *FEssai.Base;
    FRequetes = std::make_unique<TRequetesEtablissement>(b.XiEtablissement(), b.XiCoordonnees(), b.XiVille(),
                                                         b.XiPays(), b.XiDepartement(), FEssai.Coordonnees.get());
    FBase = std::make_unique<TRequetesEtablissementBase>(b.XiEtablissement(), b.XiEtablissementBase(),
                                                         b.XiCoordonnees(), FEssai.Coordonnees.get(), FRequetes.get());
    FVisu = std::make_unique<TRequetesVisuEtablissement>(b.XiEtablissement(), FRequetes.get());
    FVisuBase = std::make_unique<TRequetesVisuEtablissementBase>(b.XiEtablissementBase(), b.XiEtablissement(),
                                                                 FRequetes.get(), FBase.get(), FVisu.get());
    FTours = FEssai.Ville(u"Tours");
    FBlois = FEssai.Ville(u"Blois");
  }
  ~Requetes_EtablissementTest() override {
    FVisuBase.reset();
    FVisu.reset();
    FBase.reset();
    FRequetes.reset();
  }

  uint32_t Etablissement(const char16_t* ANom, const char16_t* ARNE, const char16_t* ASigle, uint32_t AVille) {
    TypeEtablissement etablissement{};
    etablissement.Nom = ANom;
    etablissement.NumeroRNE = ARNE;
    etablissement.Sigle = ASigle;
    etablissement.NumeroCoordonnees = AVille != 0 ? FEssai.Adresse(u"1 rue Nationale", u"37000", AVille) : 0;
    return CreerLigne(*FEssai.Base->XiEtablissement(), etablissement);
  }
  uint32_t EtablissementBase(TypeRangEtablissement ARang, uint32_t AEtablissement) {
    TypeEtablissementBase base{};
    base.Rang = ARang;
    base.NumeroEtablissement = AEtablissement;
    return CreerLigne(*FEssai.Base->XiEtablissementBase(), base);
  }

  TVisuEssai FEssai;
  std::unique_ptr<TRequetesEtablissement> FRequetes;
  std::unique_ptr<TRequetesEtablissementBase> FBase;
  std::unique_ptr<TRequetesVisuEtablissement> FVisu;
  std::unique_ptr<TRequetesVisuEtablissementBase> FVisuBase;
  uint32_t FTours = 0;
  uint32_t FBlois = 0;
};

TEST_F(Requetes_EtablissementTest, CoordonneesDansLaDispositionDesEtablissements) {
  TypeCoordonnees coordonnees{};
  coordonnees.Adresse1 = u"10 rue des Écoles";
  coordonnees.CodePostal = u"37000";
  coordonnees.NumeroVille = FTours;
  coordonnees.TelephoneFixe = u"0247000001";
  coordonnees.TelephonePortable.Indicatif = u"+33";
  coordonnees.TelephonePortable.Numero = u"0247000002";
  coordonnees.AutreTelephone = u"0247000003";
  coordonnees.SiteInternet = u"college.fr";
  coordonnees.Email = u"ce@college.fr";
  TypeEtablissement etablissement{};
  etablissement.Nom = u"Collège Balzac";
  etablissement.NumeroCoordonnees = CreerLigne(*FEssai.Base->XiCoordonnees(), coordonnees);
  const uint32_t numero = CreerLigne(*FEssai.Base->XiEtablissement(), etablissement);
  TypeCoordonneesEtablissement resultat;
  FRequetes->CoordonneesEtablissement(numero, resultat);
  EXPECT_EQ(resultat.Adresse1, u"10 rue des Écoles");
  EXPECT_EQ(resultat.CodePostal, u"37000");
  EXPECT_EQ(resultat.NumeroVille, FTours);
  EXPECT_EQ(resultat.TelSecretariat, u"0247000001");
  EXPECT_EQ(resultat.TelScolarite, u"0247000002");
  EXPECT_EQ(resultat.Fax, u"0247000003");
  EXPECT_EQ(resultat.SiteInternet, u"college.fr");
  EXPECT_EQ(resultat.EMail, u"ce@college.fr");
  // A missing establishment: the blank row.
  FRequetes->CoordonneesEtablissement(numero + 1, resultat);
  EXPECT_EQ(resultat.Adresse1, u"");
  EXPECT_EQ(resultat.NumeroVille, 0u);
  TypeCoordonneesEtablissement vides;
  FRequetes->CoordonneesEtablissementVides(vides);
  EXPECT_EQ(vides.TelSecretariat, u"");
  TypeInfosAdresse infos;
  FRequetes->InfosAdresseEtablissement(numero, infos);
  EXPECT_EQ(infos.Ville, u"Tours");
}

TEST_F(Requetes_EtablissementTest, EtablissementsDUneVille) {
  const uint32_t premier = Etablissement(u"Lycée Descartes", u"", u"", FTours);
  Etablissement(u"Lycée Augustin Thierry", u"", u"", FBlois);
  const uint32_t second = Etablissement(u"Collège Ronsard", u"", u"", FTours);
  Etablissement(u"Sans adresse", u"", u"", 0);
  TCardinalDynArray etablissements;
  FRequetes->EtablissementsDeVille(FTours, etablissements);
  ASSERT_EQ(etablissements.Length(), 2);
  EXPECT_EQ(etablissements[0], premier);
  EXPECT_EQ(etablissements[1], second);
  EXPECT_EQ(FRequetes->NombreEtablissementsDeVille(FTours), 2);
  EXPECT_EQ(FRequetes->NombreEtablissementsDeVille(FBlois + 10), 0);
}

TEST_F(Requetes_EtablissementTest, RechercheParRNEOuParNomEtVille) {
  const uint32_t toursDescartes = Etablissement(u"Lycée Descartes", u"0370035M", u"", FTours);
  const uint32_t bloisDescartes = Etablissement(u"Lycée Descartes", u"0410001A", u"", FBlois);
  // The RNE number alone decides.
  EXPECT_EQ(FRequetes->EtablissementDeRNEOuNom(u"0410001A", u"Autre", u"Tours"), bloisDescartes);
  EXPECT_EQ(FRequetes->EtablissementDeRNEOuNom(u"0999999Z", u"Lycée Descartes", u"Tours"), 0u);
  // By name and town, the town in any letter case.
  EXPECT_EQ(FRequetes->EtablissementDeRNEOuNom(u"", u"Lycée Descartes", u"BLOIS"), bloisDescartes);
  EXPECT_EQ(FRequetes->EtablissementDeRNEOuNom(u"", u"Lycée Descartes", u"tours"), toursDescartes);
  EXPECT_EQ(FRequetes->EtablissementDeRNEOuNom(u"", u"Lycée Descartes", u""), 0u);
  EXPECT_EQ(FRequetes->EtablissementDeRNEOuNomEtVille(u"", u"Lycée Descartes", FBlois), bloisDescartes);
  EXPECT_EQ(FRequetes->EtablissementDeRNEOuNomEtVille(u"", u"Lycée Descartes", 999), 0u);
}

TEST_F(Requetes_EtablissementTest, NomComplet) {
  const uint32_t complet = Etablissement(u"Balzac", u"0370001A", u"CLG", FTours);
  const uint32_t simple = Etablissement(u"Ronsard", u"", u"", 0);
  Chaine nom;
  FVisu->NomCompletEtablissement(complet, true, true, nom);
  EXPECT_EQ(nom, u"0370001A - CLG Balzac - Tours");
  FVisu->NomCompletEtablissement(complet, false, false, nom);
  EXPECT_EQ(nom, u"CLG Balzac");
  FVisu->NomCompletEtablissement(simple, true, true, nom);
  EXPECT_EQ(nom, u"Ronsard");
  FVisu->NomCompletEtablissement(simple + 1, true, true, nom);
  EXPECT_EQ(nom, u"");
  EXPECT_EQ(FVisu->VilleEtablissement(complet), u"Tours");
  EXPECT_EQ(FVisu->VilleEtablissement(simple), u"");
}

TEST_F(Requetes_EtablissementTest, EtablissementsDeLaBase) {
  const uint32_t etablissement = Etablissement(u"Collège Balzac", u"0370001A", u"", FTours);
  const uint32_t principal = EtablissementBase(Et_Principal, etablissement);
  const uint32_t orphelin = EtablissementBase(Et_Secondaire, etablissement + 5);
  EXPECT_EQ(FBase->EtablissementDeBase(principal), etablissement);
  EXPECT_EQ(FBase->EtablissementDeBase(orphelin), 0u);
  TypeEtablissement record{};
  EXPECT_TRUE(FBase->EtablissementDeBaseEnregistrement(principal, record));
  EXPECT_EQ(record.Nom, u"Collège Balzac");
  EXPECT_FALSE(FBase->EtablissementDeBaseEnregistrement(orphelin, record));
  Chaine texte;
  FBase->NumeroRNEPrincipal(texte);
  EXPECT_EQ(texte, u"0370001A");
  FBase->NumeroRNEDeRang(Et_Secondaire, texte);
  EXPECT_EQ(texte, u"");
  FBase->NomEtablissementPrincipal(texte);
  EXPECT_EQ(texte, u"Collège Balzac");
  EXPECT_EQ(FVisuBase->NomEtablissementDeBase(principal), u"Collège Balzac");
  EXPECT_EQ(FVisuBase->NomEtablissementDeBase(orphelin), u"");
}

TEST_F(Requetes_EtablissementTest, SansEtablissementPrincipal) {
  Chaine texte = u"reste";
  FBase->NumeroRNEPrincipal(texte);
  EXPECT_EQ(texte, u"");
  texte = u"reste";
  FBase->NomEtablissementPrincipal(texte);
  EXPECT_EQ(texte, u"");
}

}  // namespace

}  // namespace Requetes_EtablissementTest
