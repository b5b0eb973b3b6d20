#include "storage/marks/NetTableTrv_RelationPeriodeNotationClasse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/BinaryFormatter.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace NetTableTrv_RelationPeriodeNotationClasseTest {

using namespace NetTableEssai;

namespace {

struct TRelationPeriodeNotationClasseEssai {
  std::unique_ptr<TBaseXiTrvEssai> Base = NouvelleBaseXiTrvEssai();
  uint32_t Classe = 0, Periode = 0, Bulletin = 0;
  uint32_t IdentClasse = 0, IdentPeriode = 0, IdentBulletin = 0;

  TRelationPeriodeNotationClasseEssai() {
    TypeClasse classe{};
    Classe = CreerLigne(*Base->XiClasse(), classe);
    IdentClasse = classe.Ident;
    TypePeriodeNotation periode{};
    Periode = CreerLigne(*Base->XiPeriodeNotation(), periode);
    IdentPeriode = periode.Ident;
    TypeBulletin bulletin{};
    Bulletin = CreerLigne(*Base->XiBulletin(), bulletin);
    IdentBulletin = bulletin.Ident;
  }
  template <class TNet>
  std::unique_ptr<TNet> Net() {
    return Mapping<TNet>(Base.get(), Base->XiRelationPeriodeNotationClasse(), u"RELATIONPERIODENOTATIONCLASSE");
  }
};

TClass RelationPeriodeNotationClasseEssaiClasse(TypeProduitMorvaneKelsa AProduit,
                                                std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationPeriodeNotationClasse::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONPERIODENOTATIONCLASSE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// Reads one stored record into the table as a file read does.
IPtr<IResultat> RelationPeriodeNotationClasseEssaiInserer(TNetXi& ANet, const std::string& AHexa) {
  TBytesStream flux(Octets(Hexa32(kCanaryArticleEcrit) + AHexa));
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  ANet.LireArticle(&f, erreur);
  return erreur;
}

}  // namespace

TEST(NetTableTrv_RelationPeriodeNotationClasse, EnregistrementOctets) {
  TRelationPeriodeNotationClasseEssai essai;
  auto net = essai.Net<TNetRelationPeriodeNotationClasse>();
  TypeRelationPeriodeNotationClasse lien{};
  lien.Ident = 0x31;
  lien.NumeroClasse = essai.Classe;
  lien.NumeroPeriodeNotation = essai.Periode;
  lien.NumeroBulletin = essai.Bulletin;
  lien.Coefficient = 0x0102;
  lien.Arrondi = Type_Arrondi::TypeArrondi::PointLePlusProche;
  lien.NoteCloturee = true;
  lien.B2ICloture = true;
  lien.DatePublicationBulletin = 1.5;
  lien.RelevePublie = true;
  lien.DateConseilSaisie = 2.0;
  const std::string hexa = "31000000" + Hexa32(essai.IdentClasse) + Hexa32(essai.IdentPeriode) +
                           Hexa32(essai.IdentBulletin) + "0201" "05" "01" "00" "01" "0000000000000000"
                           "0000000000000000" "000000000000F83F" "00" "01" "0000000000000040";
  EXPECT_EQ(hexa.size(), 56u * 2);
  EXPECT_EQ(Ecrire(*net, lien), hexa);
  const auto lu = Lire<TypeRelationPeriodeNotationClasse>(*net, hexa);
  EXPECT_EQ(lu.Ident, 0x31u);
  EXPECT_EQ(lu.NumeroClasse, essai.Classe);
  EXPECT_EQ(lu.NumeroPeriodeNotation, essai.Periode);
  EXPECT_EQ(lu.NumeroBulletin, essai.Bulletin);
  EXPECT_EQ(lu.Coefficient, 0x0102);
  EXPECT_EQ(lu.Arrondi, Type_Arrondi::TypeArrondi::PointLePlusProche);
  EXPECT_TRUE(lu.NoteCloturee);
  EXPECT_FALSE(lu.AppCloturee);
  EXPECT_TRUE(lu.B2ICloture);
  EXPECT_EQ(lu.DatePublicationBulletin, 1.5);
  EXPECT_TRUE(lu.RelevePublie);
  EXPECT_EQ(lu.DateConseilSaisie, 2.0);
}

TEST(NetTableTrv_RelationPeriodeNotationClasse, PeriodeFacultativeArrondiInconnuEtSuppression) {
  TRelationPeriodeNotationClasseEssai essai;
  auto net = essai.Net<TNetRelationPeriodeNotationClasse>();
  TypeNetRelationPeriodeNotationClasse stocke{};
  stocke.Ident = 4;
  stocke.IdentClasse = essai.IdentClasse;
  stocke.IdentBulletin = 999;
  stocke.Arrondi = 7;
  TypeRelationPeriodeNotationClasse lien{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lien, erreur, 0);
  EXPECT_EQ(lien.NumeroClasse, essai.Classe);
  EXPECT_EQ(lien.NumeroPeriodeNotation, 0u);
  EXPECT_EQ(lien.NumeroBulletin, 0u);
  EXPECT_EQ(lien.Arrondi, Type_Arrondi::TypeArrondi::PasDArrondi);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiBulletin - IDENT = 999"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 7 inconnue pour le champ Arrondi"), std::string::npos) << messages;
  EXPECT_EQ(messages.find("TXiPeriodeNotation"), std::string::npos) << messages;

  TypeRelationPeriodeNotationClasse intact{};
  intact.Ident = 77;
  net->ConvertirDepuisNet(stocke, intact, erreur, static_cast<uint8_t>(TypeNetCommande::S));
  EXPECT_EQ(intact.Ident, 77u);
  EXPECT_FALSE(erreur);
}

TEST(NetTableTrv_RelationPeriodeNotationClasse, AncienFormat11ClasseHistoriqueAbandonnee) {
  TRelationPeriodeNotationClasseEssai essai;
  auto net = essai.Net<TNetRelationPeriodeClasseVLMAvant11_0_0>();
  auto* table = essai.Base->XiRelationPeriodeNotationClasse();
  // Aligned record: 3 padding bytes after AppCloturee, 6 at the end.
  const std::string suite = Hexa32(essai.IdentPeriode) + Hexa32(essai.IdentBulletin) + "0300" "01" "01" "01" "AAAAAA"
                            "000000000000F83F" "0000000000000000" "0000000000000000" "01" "00" "BBBBBBBBBBBB";
  const std::string hexaAbsente = "05000000" "63000000" + suite;
  ASSERT_EQ(hexaAbsente.size(), 56u * 2);
  const uint32_t avant = table->NbArticles();
  const std::string messages = ArbreResultatStockage(RelationPeriodeNotationClasseEssaiInserer(*net, hexaAbsente));
  EXPECT_NE(messages.find("RelationPeriodeClasse référençant une classe invalide (historique ?)"), std::string::npos)
      << messages;
  EXPECT_EQ(table->NbArticles(), avant);

  const std::string hexa = "06000000" + Hexa32(essai.IdentClasse) + suite;
  const auto lu = Lire<TypeRelationPeriodeNotationClasse>(*net, hexa);
  EXPECT_EQ(lu.NumeroClasse, essai.Classe);
  EXPECT_EQ(lu.NumeroPeriodeNotation, essai.Periode);
  EXPECT_EQ(lu.Coefficient, 3);
  EXPECT_EQ(lu.Arrondi, Type_Arrondi::TypeArrondi::DemiPointSuperieur);
  EXPECT_TRUE(lu.AppCloturee);
  EXPECT_FALSE(lu.B2ICloture);
  EXPECT_EQ(lu.DateClotureVS, 1.5);
  EXPECT_TRUE(lu.BulletinPublie);
  EXPECT_FALSE(lu.RelevePublie);
}

TEST(NetTableTrv_RelationPeriodeNotationClasse, AnciensFormats48Octets) {
  TRelationPeriodeNotationClasseEssai essai;
  const std::string hexaAbsente = "07000000" "63000000" + Hexa32(essai.IdentPeriode) + Hexa32(essai.IdentBulletin) +
                                  "0100" "00" "00" "00" "01" "0000000000000000" "0000000000000000"
                                  "0000000000000000" "00" "01";
  ASSERT_EQ(hexaAbsente.size(), 48u * 2);
  // Below 12 a missing class drops the row; below 20 it is only reported.
  auto net12 = essai.Net<TNetRelationPeriodeClasseVLMAvant12_0_0>();
  auto* table = essai.Base->XiRelationPeriodeNotationClasse();
  const uint32_t avant = table->NbArticles();
  EXPECT_NE(ArbreResultatStockage(RelationPeriodeNotationClasseEssaiInserer(*net12, hexaAbsente))
                .find("classe invalide (historique ?)"),
            std::string::npos);
  EXPECT_EQ(table->NbArticles(), avant);
  auto net20 = essai.Net<TNetRelationPeriodeClasseVLMAvantTarvik>();
  TypeNetRelationPeriodeNotationClasseAvantTarvik stocke{};
  stocke.Ident = 8;
  stocke.IdentClasse = essai.IdentClasse;
  stocke.IdentBulletin = essai.IdentBulletin;
  stocke.B2ICloture = true;
  TypeRelationPeriodeNotationClasse lien{};
  lien.DateConseilSaisie = 4.0;
  IPtr<IResultat> erreur;
  net20->ConvertirDepuisNet(stocke, lien, erreur, 0);
  EXPECT_FALSE(erreur) << ArbreResultatStockage(erreur);
  EXPECT_TRUE(lien.B2ICloture);
  EXPECT_EQ(lien.DateConseilSaisie, 4.0);
  stocke.IdentClasse = 0x63;
  net20->ConvertirDepuisNet(stocke, lien, erreur, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiClasse - IDENT = 99"), std::string::npos);
}

TEST(NetTableTrv_RelationPeriodeNotationClasse, ChoixDuFormat) {
  EXPECT_EQ(RelationPeriodeNotationClasseEssaiClasse(PMK_VIRAMEL, {10, 5, 0, 0}),
            TNetRelationPeriodeClasseVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationPeriodeNotationClasseEssaiClasse(PMK_VIRAMEL, {11, 2, 0, 0}),
            TNetRelationPeriodeClasseVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(RelationPeriodeNotationClasseEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}),
            TNetRelationPeriodeClasseVLMAvantTarvik::StaticClass());
  EXPECT_EQ(RelationPeriodeNotationClasseEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}),
            TNetRelationPeriodeNotationClasse::StaticClass());
  EXPECT_EQ(RelationPeriodeNotationClasseEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}),
            TNetRelationPeriodeNotationClasse::StaticClass());
  EXPECT_EQ(RelationPeriodeNotationClasseEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_RelationPeriodeNotationClasseTest
