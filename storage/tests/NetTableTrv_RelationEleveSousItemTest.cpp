#include "storage/marks/NetTableTrv_RelationEleveSousItem.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "storage/marks/ConvertisseurRelEleveSousItemAvant12.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace NetTableTrv_RelationEleveSousItemTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_RelationEleveSousItemDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationEleveSousItem::Instancier(ANetBase);
}

const char16_t* const cNetTableTrv_RelationEleveSousItemNom = u"RELATIONELEVESOUSITEM";

}  // namespace

TEST(NetTableTrv_RelationEleveSousItem, ClasseEtConvertisseurSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
    bool Convertisseur;
  };
  const Cas cas[] = {
      {PMK_TARVIK, {19}, "nil", false},
      {PMK_TARVIK, {20, 3}, "TNetRelationEleveSousItem", false},
      {PMK_QEL, {16, 2}, "nil", false},
      {PMK_VIRAMEL, {11, 5}, "nil", true},
      {PMK_VIRAMEL, {12, 4}, "TNetRelationEleveSousItemAvantTarvik", false},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationEleveSousItem", false},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), NetTableTrv_RelationEleveSousItemDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(cNetTableTrv_RelationEleveSousItemNom), c.Classe) << static_cast<int>(c.Produit);
    TDictionnaireConvertisseurs* dictionnaire = contexte.Base->GetDictionnaireConvertisseurs();
    const bool present = dictionnaire != nullptr &&
                         dynamic_cast<TConvertisseurRelEleveSousItemAvant12*>(
                             dictionnaire->Get(u"RelEleveSousItemAvant12")) != nullptr;
    EXPECT_EQ(present, c.Convertisseur) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_RelationEleveSousItem, EcritEtReluAvecIndividuParGenre) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_RelationEleveSousItemDeclarer);
  TBaseXiTrv& base = *contexte.BaseXi;
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base.XiEleve(), eleve);
  TypeSousItem item{};
  const uint32_t numeroItem = CreerLigne(*base.XiSousItem(), item);
  TypeRelationElevePilierDeCompetence validation{};
  const uint32_t numeroValidation = CreerLigne(*base.XiRelationElevePilierDeCompetence(), validation);
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base.XiProfesseur(), professeur);
  TypeRelationEleveSousItem relation{};
  relation.Ident = 5;
  relation.NumeroEleve = numeroEleve;
  relation.NumeroSousItem = numeroItem;
  relation.NumeroRelationElevePilier = numeroValidation;
  relation.NumeroNiveauDAcquisition = 0;
  relation.Date = 2.0;
  relation.GenreIndividu = tGI_Professeur;
  relation.NumeroIndividu = numeroProfesseur;
  const std::string hex = contexte.Ecrire(cNetTableTrv_RelationEleveSousItemNom, &relation);
  EXPECT_EQ(hex, "05000000" + HexCardinal(eleve.Ident) + HexCardinal(item.Ident) + HexCardinal(validation.Ident) +
                     "00000000" "0000000000000040" "03" + HexCardinal(professeur.Ident));
  TypeRelationEleveSousItem lu{};
  contexte.Lire(cNetTableTrv_RelationEleveSousItemNom, hex, &lu);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroSousItem, numeroItem);
  EXPECT_EQ(lu.NumeroRelationElevePilier, numeroValidation);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, 0u);
  EXPECT_EQ(lu.Date, 2.0);
  EXPECT_EQ(lu.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(lu.NumeroIndividu, numeroProfesseur);

  auto* net = dynamic_cast<TNetRelationEleveSousItem*>(contexte.NetXi(cNetTableTrv_RelationEleveSousItemNom));
  ASSERT_NE(net, nullptr);
  struct CasGenre {
    uint8_t Genre;
    TypeGenreIndividu GenreLu;
    bool Erreur;
  };
  // Nobody is 0 without error; inspectors and unknown bytes keep nobody and
  // are reported; the row is still converted.
  const CasGenre casGenres[] = {{0, tGI_Administratif, false}, {1, tGI_Inspecteur, true}, {7, tGI_Administratif, true}};
  for (const CasGenre& c : casGenres) {
    TypeNetRelationEleveSousItem stocke{};
    stocke.Ident = 5;
    stocke.IdentEleve = eleve.Ident;
    stocke.IdentSousItem = item.Ident;
    stocke.IdentRelationElevePilier = validation.Ident;
    stocke.GenreIndividu = static_cast<TypeGenreIndividu>(c.Genre);
    stocke.IdentIndividu = professeur.Ident;
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, 0);
    EXPECT_EQ(lu.GenreIndividu, c.GenreLu) << static_cast<int>(c.Genre);
    EXPECT_EQ(lu.NumeroIndividu, 0u) << static_cast<int>(c.Genre);
    EXPECT_EQ(lu.NumeroEleve, numeroEleve);
    EXPECT_EQ(MessagesErreur(erreur).find("Individu inexistant") != std::string::npos, c.Erreur)
        << static_cast<int>(c.Genre) << MessagesErreur(erreur);
  }
}

TEST(NetTableTrv_RelationEleveSousItem, AncienFormatSansIndividu) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({12, 4}), NetTableTrv_RelationEleveSousItemDeclarer);
  TBaseXiTrv& base = *contexte.BaseXi;
  auto* net =
      dynamic_cast<TNetRelationEleveSousItemAvantTarvik*>(contexte.NetXi(cNetTableTrv_RelationEleveSousItemNom));
  ASSERT_NE(net, nullptr);
  IPtr<IResultat> erreur;
  net->AvantLecture(erreur);
  TypeSousItem item{};
  const uint32_t numeroItem = CreerLigne(*base.XiSousItem(), item);
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base.XiEleve(), eleve);
  TypeRelationElevePilierDeCompetence validation{};
  const uint32_t numeroValidation = CreerLigne(*base.XiRelationElevePilierDeCompetence(), validation);
  const uint32_t nonAcquis = CreerLigneAvec(*base.XiNiveauDAcquisition(), &TypeNiveauDAcquisition::OrigineCreation,
                                            OCNDA_NonAcquis);
  // 25 bytes: the kind byte at 16, the date at 17.
  TypeRelationEleveSousItem lu{};
  lu.GenreIndividu = tGI_Professeur;
  lu.NumeroIndividu = 4;
  contexte.Lire(cNetTableTrv_RelationEleveSousItemNom,
                "01000000" + HexCardinal(eleve.Ident) + HexCardinal(item.Ident) + HexCardinal(validation.Ident) + "02"
                "0000000000000040",
                &lu);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroSousItem, numeroItem);
  EXPECT_EQ(lu.NumeroRelationElevePilier, numeroValidation);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, nonAcquis);
  EXPECT_EQ(lu.Date, 2.0);
  EXPECT_EQ(lu.GenreIndividu, tGI_Administratif);
  EXPECT_EQ(lu.NumeroIndividu, 0u);
}

}  // namespace NetTableTrv_RelationEleveSousItemTest
