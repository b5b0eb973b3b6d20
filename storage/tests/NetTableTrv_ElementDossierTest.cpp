#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/school-life/NetTableTrv_ElementDossier.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_Sanction.h"

namespace NetTableTrv_ElementDossierTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void ElementDossierEssaiDeclarer(TNetBase* ANetBase) { TInstanciateurElementDossier::Instancier(ANetBase); }

// The base of the product and version given, with a file and one row of
// each kind of element.
struct TElementDossierEssai {
  TElementDossierEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), ElementDossierEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroDossier = CreerLigne(*base->XiDossier(), Dossier);
    Numeros[GE_Absence] = CreerLigne(*base->XiAbsenceEleve(), Absence);
    Idents[GE_Absence] = Absence.Ident;
    Numeros[GE_Retard] = CreerLigne(*base->XiRetard(), Retard);
    Idents[GE_Retard] = Retard.Ident;
    Numeros[GE_Dispense] = CreerLigne(*base->XiDispense(), Dispense);
    Idents[GE_Dispense] = Dispense.Ident;
    Numeros[GE_Punition] = CreerLigne(*base->XiPunition(), Punition);
    Idents[GE_Punition] = Punition.Ident;
    Numeros[GE_Sanction] = CreerLigne(*base->XiSanction(), Sanction);
    Idents[GE_Sanction] = Sanction.Ident;
    Numeros[GE_Communication] = CreerLigne(*base->XiCommunication(), Communication);
    Idents[GE_Communication] = Communication.Ident;
  }
  TNetXi* Net() const { return Contexte.NetXi(u"ELEMENTDOSSIER"); }

  TContexteMatieresEssai Contexte;
  TypeDossier Dossier{};
  TypeAbsenceEleve Absence{};
  TypeRetard Retard{};
  TypeDispense Dispense{};
  TypePunition Punition{};
  TypeSanction Sanction{};
  TypeCommunication Communication{};
  uint32_t NumeroDossier = 0;
  uint32_t Numeros[6] = {};
  uint32_t Idents[6] = {};
};

}  // namespace

TEST(NetTableTrv_ElementDossier, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "TNetElementDossierVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {15}, "TNetElementDossierVLMAvantTarvik"},
                     {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetElementDossier"},
                     {PMK_QEL, {19}, "nil"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetElementDossier"}};
  for (const Cas& c : cas) {
    TElementDossierEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"ELEMENTDOSSIER"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_ElementDossier, ChaqueGenreOctetsEtRelecture) {
  TElementDossierEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  const char* const octetsGenre[] = {"00", "01", "02", "03", "04", "05"};
  for (uint8_t genre = GE_Absence; genre <= GE_Communication; ++genre) {
    TypeElementDossier element{};
    element.Ident = 9;
    element.NumeroDossier = essai.NumeroDossier;
    element.GenreElement = static_cast<TypeGenreElementDossier>(genre);
    element.NumeroElement = essai.Numeros[genre];
    element.PublicationWeb = true;
    const std::string hex =
        "09000000" + HexCardinal(essai.Dossier.Ident) + octetsGenre[genre] + HexCardinal(essai.Idents[genre]) + "01";
    EXPECT_EQ(essai.Contexte.Ecrire(u"ELEMENTDOSSIER", &element), hex) << int(genre);
    TypeElementDossier lu{};
    essai.Contexte.Lire(u"ELEMENTDOSSIER", hex, &lu);
    EXPECT_EQ(lu.Ident, 9u);
    EXPECT_EQ(lu.NumeroDossier, essai.NumeroDossier);
    EXPECT_EQ(lu.GenreElement, genre);
    EXPECT_EQ(lu.NumeroElement, essai.Numeros[genre]) << int(genre);
    EXPECT_TRUE(lu.PublicationWeb);
  }
}

TEST(NetTableTrv_ElementDossier, GenreSansTableEtReferenceManquante) {
  TElementDossierEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetElementDossier*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetElementDossier stocke{4, essai.Dossier.Ident, 6, essai.Idents[GE_Absence], Boolean(false)};
  TypeElementDossier lu{};
  lu.NumeroElement = 5;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroDossier, essai.NumeroDossier);
  EXPECT_EQ(lu.NumeroElement, 0u);
  // A missing absence is reported.
  stocke.GenreElement = GE_Absence;
  stocke.IdentElement = 777;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_EQ(lu.NumeroElement, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("TXiAbsenceEleve - IDENT = 777"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_ElementDossier, NotesAvantVingtElementsAbandonnes) {
  TElementDossierEssai essai(PMK_VIRAMEL, {15});
  TNetXi* netXi = essai.Net();
  auto* net = dynamic_cast<TNetElementDossierVLMAvantTarvik*>(netXi);
  ASSERT_NE(net, nullptr);
  auto* separation = new TConvertisseurEleveHistorique;
  separation->AjouterDossierSupprime(40);
  separation->AjouterSanctionSupprimee(41);
  separation->AjouterCommunicationSupprimee(42);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(netXi, u"SeparationEleveHistoriqueVLM", separation));
  struct Cas {
    uint32_t IdentDossier;
    uint8_t Genre;
    uint32_t IdentElement;
    bool Abandon;
  };
  const Cas cas[] = {
      // The file was dropped with its pupil.
      {40, GE_Absence, essai.Idents[GE_Absence], true},
      // The sanction, the communication were dropped.
      {essai.Dossier.Ident, GE_Sanction, 41, true},
      {essai.Dossier.Ident, GE_Communication, 42, true},
      // Simply missing: kept, without error.
      {43, GE_Absence, essai.Idents[GE_Absence], false},
      {essai.Dossier.Ident, GE_Sanction, 42, false},
      {essai.Dossier.Ident, GE_Retard, 41, false},
  };
  for (const Cas& c : cas) {
    TypeNetElementDossierVLMAvantTarvik stocke{5, c.IdentDossier, c.Genre, c.IdentElement, Boolean(false)};
    TypeElementDossier lu{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
    EXPECT_EQ(Supports<IAbandonLectureArticle>(erreur.get()) != nullptr, c.Abandon)
        << c.IdentDossier << " " << c.IdentElement;
    if (!c.Abandon) {
      EXPECT_FALSE(erreur) << MessagesErreur(erreur);
    }
  }
}

TEST(NetTableTrv_ElementDossier, NotesAvantOnzeEnregistrementAligne) {
  TElementDossierEssai essai(PMK_VIRAMEL, {10});
  // Ident, file, kind and padding, element, published and padding.
  const std::string hex = "03000000" + HexCardinal(essai.Dossier.Ident) +
                          "03"
                          "000000" +
                          HexCardinal(essai.Idents[GE_Punition]) +
                          "01"
                          "000000";
  ASSERT_EQ(hex.size(), 2u * 20);
  TypeElementDossier lu{};
  essai.Contexte.Lire(u"ELEMENTDOSSIER", hex, &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroDossier, essai.NumeroDossier);
  EXPECT_EQ(lu.GenreElement, GE_Punition);
  EXPECT_EQ(lu.NumeroElement, essai.Numeros[GE_Punition]);
  EXPECT_TRUE(lu.PublicationWeb);
}

}  // namespace NetTableTrv_ElementDossierTest
