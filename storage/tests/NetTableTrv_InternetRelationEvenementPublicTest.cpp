#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/NetBase.h"
#include "foundation/BinaryFormatter.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/communication/NetTableTrv_InternetRelationEvenementPublic.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InternetRelationEvenementPublicTest {

using namespace NetTableEssai;

TEST(NetTableTrv_InternetRelationEvenementPublic, EnregistrementOctetsProfesseur) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeInternetEvenement evenement{};
  const uint32_t numeroEvenement = CreerLigne(*base->XiInternetEvenement(), evenement);
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  auto net = Mapping<TNetInternetRelationEvenementPublic>(base.get(), base->XiInternetRelationEvenementPublic(),
                                                          u"INTERNETRELATIONEVENEMENTPUBLIC");
  TypeInternetRelationEvenementPublic relation{};
  relation.Ident = 0x0102;
  relation.NumeroInternetEvenement = numeroEvenement;
  relation.NumeroPublic = numeroProfesseur;
  relation.GenrePublic = InternetPublic_Professeur;
  const std::string hexa = "02010000" + Hexa32(evenement.Ident) + Hexa32(professeur.Ident) + "02";
  ASSERT_EQ(hexa.size(), 2u * 13);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeInternetRelationEvenementPublic>(*net, hexa);
  EXPECT_EQ(lu.NumeroInternetEvenement, numeroEvenement);
  EXPECT_EQ(lu.NumeroPublic, numeroProfesseur);
  EXPECT_EQ(lu.GenrePublic, InternetPublic_Professeur);
}

TEST(NetTableTrv_InternetRelationEvenementPublic, ElevesSansDestinataire) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeInternetEvenement evenement{};
  CreerLigne(*base->XiInternetEvenement(), evenement);
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  auto net = Mapping<TNetInternetRelationEvenementPublic>(base.get(), base->XiInternetRelationEvenementPublic(),
                                                          u"INTERNETRELATIONEVENEMENTPUBLIC");
  // Events are not addressed to guardians, pupils or internship masters.
  for (TypeGenreInternetPublic genre : {InternetPublic_Parent, InternetPublic_Eleve, InternetPublic_MaitreDeStage}) {
    TypeNetInternetRelationEvenementPublic stocke{};
    stocke.Ident = 4;
    stocke.IdentInternetEvenement = evenement.Ident;
    stocke.IdentPublic = eleve.Ident;
    stocke.GenrePublic = genre;
    TypeInternetRelationEvenementPublic relation{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, relation, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(relation.NumeroPublic, 0u);
    EXPECT_EQ(relation.GenrePublic, genre);
    relation.NumeroPublic = numeroEleve;
    TypeNetInternetRelationEvenementPublic ecrit{};
    net->ConvertirVersNet(relation, ecrit, erreur, 1, 1);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(ecrit.IdentPublic, 0u);
    EXPECT_EQ(ecrit.GenrePublic, genre);
  }
}

TEST(NetTableTrv_InternetRelationEvenementPublic, InspecteursDesAnciennesBasesDeNotes) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurInternetRelationEvenementPublic::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {11, 5, 0, 0});
  auto* net = dynamic_cast<TNetInternetRelationEvenementPublicVLMAvant12_0_0*>(
      contexte.Base->GetNetXiParNom(u"INTERNETRELATIONEVENEMENTPUBLIC"));
  ASSERT_NE(net, nullptr);
  TypeInspecteurPedagogique inspecteur{};
  const uint32_t numeroInspecteur = CreerLigne(*contexte.BaseXi->XiInspecteurPedagogique(), inspecteur);
  TypeInternetEvenement evenement{};
  CreerLigne(*contexte.BaseXi->XiInternetEvenement(), evenement);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"AgentVlmEnInspecteurPedagogique"));
  ConvertisseursNetXiTrv::AjouterTranslation(net, u"AgentVlmEnInspecteurPedagogique", 12, inspecteur.Ident);
  TypeNetInternetRelationEvenementPublicVLMAvant12_0_0 stocke{};
  stocke.Ident = 3;
  stocke.IdentInternetEvenement = evenement.Ident;
  stocke.IdentPublic = 12;
  stocke.GenrePublic = InternetPublic_Inspecteur;
  TypeInternetRelationEvenementPublic relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(relation.NumeroPublic, numeroInspecteur);
  stocke.IdentPublic = 13;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.NumeroPublic, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiInspecteurPedagogique - IDENT = 0"), std::string::npos) << messages;
}

// The event services address an event to pupils one by one, but the stored
// form carries no pupil (nor guardian, nor internship master): every such
// row of an event is written with addressee 0, and so reads back as one
// row. While a base is read, the rows after the first of an event and genre
// are dropped as the duplicates they are, instead of being refused by the
// table's unique index, which fails the whole read.
TEST(NetTableTrv_InternetRelationEvenementPublic, PlusieursElevesDUnEvenementSeRelisent) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurInternetRelationEvenementPublic::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {21, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETRELATIONEVENEMENTPUBLIC");
  ASSERT_NE(net, nullptr);
  TBaseXiTrvEssai& base = *contexte.BaseXi;
  TXiInternetRelationEvenementPublic* publics = base.XiInternetRelationEvenementPublic();
  TypeInternetEvenement evenement{};
  const uint32_t numeroEvenement = CreerLigne(*base.XiInternetEvenement(), evenement);
  const auto ajouter = [&](TypeGenreInternetPublic AGenre, uint32_t ANumero) {
    TypeInternetRelationEvenementPublic relation;
    publics->InitialiserArticle(relation);
    relation.NumeroInternetEvenement = numeroEvenement;
    relation.GenrePublic = AGenre;
    relation.NumeroPublic = ANumero;
    return publics->Creer(relation);
  };
  for (const char16_t* nom : {u"A", u"B", u"C"}) {
    TypeEleve eleve{};
    eleve.Nom = nom;
    ajouter(InternetPublic_Eleve, CreerLigne(*base.XiEleve(), eleve));
  }
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base.XiProfesseur(), professeur);
  ajouter(InternetPublic_Professeur, numeroProfesseur);
  TBytesStream flux;
  {
    TBinaryFormatter ecriture(TEncoding::UTF8(), true, &flux, false, nullptr);
    for (uint32_t numero : *publics) {
      IPtr<IResultat> erreur;
      net->EcrireArticle(&ecriture, numero, erreur);
      ASSERT_FALSE(erreur) << Messages(erreur);
    }
  }
  const uint32_t premierIdent = publics->GetIdentDeNumero(1);
  publics->Vider();

  contexte.Base->DebuterOperation(onb_Lecture);
  flux.SetPosition(0);
  TBinaryFormatter lecture(TEncoding::UTF8(), true, &flux, false, nullptr);
  for (int i = 0; i < 4; ++i) {
    IPtr<IResultat> erreur;
    net->LireArticle(&lecture, erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
  }
  contexte.Base->TerminerOperation(onb_Lecture);
  ASSERT_EQ(publics->NbArticles(), 2u);
  TypeInternetRelationEvenementPublic relation;
  publics->LireArticle(publics->GetNumeroDIdent(premierIdent), relation);
  EXPECT_EQ(relation.GenrePublic, InternetPublic_Eleve);
  EXPECT_EQ(relation.NumeroPublic, 0u);
  EXPECT_EQ(publics->NumerosRelationsDePublic(numeroProfesseur, InternetPublic_Professeur).Count(), 1);
}

}  // namespace NetTableTrv_InternetRelationEvenementPublicTest
