#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/Exceptions.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/administrative-import/NetTableTrv_ServiceGEP.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ServiceGEPTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

struct TServiceGEPEssai {
  TContexteMatieresEssai Contexte;
  uint32_t Modalite = 0, Matiere = 0, Groupe = 0, Division = 0, Etablissement = 0;
  uint32_t IdentModalite = 0, IdentMatiere = 0, IdentGroupe = 0, IdentDivision = 0;
  static constexpr uint32_t cIdentEtablissement = 9;

  TServiceGEPEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), TInstanciateurServiceGEP::Instancier) {
    TBaseXiTrvEssai* base = Contexte.BaseXi.get();
    TypeEtablissementBase etablissement;
    base->XiEtablissementBase()->InitialiserArticle(etablissement);
    etablissement.Ident = cIdentEtablissement;
    Etablissement = base->XiEtablissementBase()->CreerArticle(etablissement);
    TypeModaliteGEP modalite{};
    Modalite = CreerLigne(*base->XiModaliteGEP(), modalite);
    IdentModalite = modalite.Ident;
    TypeMatiereGEP matiere;
    base->XiMatiereGEP()->InitialiserArticle(matiere);
    matiere.NumeroEtablissementBase = Etablissement;
    Matiere = CreerLigne(*base->XiMatiereGEP(), matiere);
    IdentMatiere = matiere.Ident;
    TypeGroupeGEP groupe;
    base->XiGroupeGEP()->InitialiserArticle(groupe);
    groupe.Nom = u"G1";
    Groupe = CreerLigne(*base->XiGroupeGEP(), groupe);
    IdentGroupe = groupe.Ident;
    TypeDivisionGEP division;
    base->XiDivisionGEP()->InitialiserArticle(division);
    division.Nom = u"D1";
    Division = CreerLigne(*base->XiDivisionGEP(), division);
    IdentDivision = division.Ident;
  }
  // The fields after the texts, as stored by every format.
  std::string Suite(uint32_t AIdentGroupe, uint32_t AIdentEtablissement, const char* AModalite = "02") const {
    return HexCardinal(IdentModalite) + HexCardinal(IdentMatiere) + HexCardinal(0) + HexCardinal(AIdentGroupe) +
           HexCardinal(0) + HexCardinal(36) + HexCardinal(18) + HexCardinal(0) + HexCardinal(40) + AModalite + "01" +
           HexCardinal(AIdentEtablissement);
  }
};

}  // namespace

TEST(NetTableTrv_ServiceGEP, EnregistrementEcritEtRelu) {
  TServiceGEPEssai essai(PMK_TARVIK, {21});
  EXPECT_EQ(essai.Contexte.ClasseNetXi(u"SERVICEGEP"), "TNetServiceGEP");
  TypeServiceGEP service{};
  service.Ident = 4;
  service.GenreGroupe = EstUnGroupeGEP;
  service.Matricule = u"12345";
  service.NumeroAgent = u"A1";
  service.NumeroModalite = essai.Modalite;
  service.NumeroMatiere = essai.Matiere;
  service.NumeroGroupe = essai.Groupe;
  service.NumeroEtablissement = essai.Etablissement;
  service.DureeEnseignee = 36;
  service.DureeEnseignementGroupe = 18;
  service.DureePonderee = 40;
  service.ModaliteDElection = TypeModaliteDElection::Obligatoire;
  service.Traite = true;
  const std::string hexa = essai.Contexte.Ecrire(u"SERVICEGEP", &service);
  EXPECT_NE(hexa.find(essai.Suite(essai.IdentGroupe, TServiceGEPEssai::cIdentEtablissement)), std::string::npos)
      << hexa;
  TypeServiceGEP lu{};
  essai.Contexte.Lire(u"SERVICEGEP", hexa, &lu);
  EXPECT_EQ(lu.GenreGroupe, EstUnGroupeGEP);
  EXPECT_EQ(lu.Matricule, u"12345");
  EXPECT_EQ(lu.NumeroAgent, u"A1");
  EXPECT_EQ(lu.NumeroGroupe, essai.Groupe);
  EXPECT_EQ(lu.NumeroEtablissement, essai.Etablissement);
  EXPECT_EQ(lu.ModaliteDElection, TypeModaliteDElection::Obligatoire);
  EXPECT_TRUE(lu.Traite);
}

TEST(NetTableTrv_ServiceGEP, EmploiDuTempsAvantTarvikChainesCourtesEtDivision) {
  TServiceGEPEssai essai(PMK_QEL, {19});
  EXPECT_EQ(essai.Contexte.ClasseNetXi(u"SERVICEGEP"), "TNetServiceGEPQELAvantTarvik");
  const std::string hexa = HexCardinal(3) + "00" + HexCourte("00042", 5) + HexCourte("AGENT7", 10) +
                           essai.Suite(essai.IdentDivision, TServiceGEPEssai::cIdentEtablissement);
  EXPECT_EQ(hexa.size(), 81u * 2);
  TypeServiceGEP lu{};
  essai.Contexte.Lire(u"SERVICEGEP", hexa, &lu);
  EXPECT_EQ(lu.GenreGroupe, EstUneDivisionGEP);
  EXPECT_EQ(lu.Matricule, u"00042");
  EXPECT_EQ(lu.NumeroAgent, u"AGENT7");
  EXPECT_EQ(lu.NumeroGroupe, essai.Division);
  EXPECT_EQ(lu.NumeroEtablissement, essai.Etablissement);
  // A short string longer than its capacity stops the record.
  std::string abime = hexa;
  abime.replace(10, 4, "0600");
  EXPECT_THROW(essai.Contexte.Lire(u"SERVICEGEP", abime, &lu), Exception);
}

TEST(NetTableTrv_ServiceGEP, EmploiDuTempsAvantSeizeTraduitLEtablissement) {
  TServiceGEPEssai essai(PMK_QEL, {15});
  EXPECT_EQ(essai.Contexte.ClasseNetXi(u"SERVICEGEP"), "TNetServiceGEPQELAvant1600");
  TNetXi* netXi = essai.Contexte.NetXi(u"SERVICEGEP");
  const std::string hexa =
      HexCardinal(3) + "01" + HexCourte("1", 5) + HexCourte("", 10) + essai.Suite(essai.IdentGroupe, 5);
  TypeServiceGEP lu{};
  // Not held by the translator: 0, reported as missing.
  EXPECT_THROW(essai.Contexte.Lire(u"SERVICEGEP", hexa, &lu), Exception);
  ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, u"SuppressionEtablissementQELAvantTarvik");
  ConvertisseursNetXiTrv::AjouterTranslation(netXi, u"SuppressionEtablissementQELAvantTarvik", 5,
                                             TServiceGEPEssai::cIdentEtablissement);
  essai.Contexte.Lire(u"SERVICEGEP", hexa, &lu);
  EXPECT_EQ(lu.NumeroEtablissement, essai.Etablissement);
  EXPECT_EQ(lu.NumeroGroupe, essai.Groupe);
}

TEST(NetTableTrv_ServiceGEP, ModaliteInconnueSignalee) {
  TServiceGEPEssai essai(PMK_TARVIK, {21});
  auto* net = dynamic_cast<TNetServiceGEP*>(essai.Contexte.NetXi(u"SERVICEGEP"));
  ASSERT_NE(net, nullptr);
  TypeNetServiceGEP stocke{};
  stocke.IdentModalite = essai.IdentModalite;
  stocke.IdentMatiere = essai.IdentMatiere;
  stocke.IdentGroupe = essai.IdentDivision;
  stocke.IdentEtablissement = TServiceGEPEssai::cIdentEtablissement;
  stocke.ModaliteDElection = 6;
  TypeServiceGEP lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.ModaliteDElection, TypeModaliteDElection::SansModalite);
  EXPECT_EQ(lu.NumeroGroupe, essai.Division);
  EXPECT_NE(MessagesErreur(erreur).find("ModaliteDElection"), std::string::npos) << MessagesErreur(erreur);
}

}  // namespace NetTableTrv_ServiceGEPTest
