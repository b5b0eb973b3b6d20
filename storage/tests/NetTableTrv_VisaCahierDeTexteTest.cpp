#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/lesson-book/NetTableTrv_VisaCahierDeTexte.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"

namespace NetTableTrv_VisaCahierDeTexteTest {

using namespace NetTableEssai;

TEST(NetTableTrv_VisaCahierDeTexte, IndividuSelonSonGenre) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCahierDeTexte cahier{};
  const uint32_t numeroCahier = CreerLigne(*base->XiCahierDeTexte(), cahier);
  TypeInspecteurPedagogique inspecteur{};
  const uint32_t numeroInspecteur = CreerLigne(*base->XiInspecteurPedagogique(), inspecteur);
  TypePersonnel personnel{};
  const uint32_t numeroPersonnel = CreerLigne(*base->XiPersonnel(), personnel);
  auto net = Mapping<TNetVisaCahierDeTexte>(base.get(), base->XiVisaCahierDeTexte(), u"VISACAHIERDETEXTE");

  struct Cas {
    TypeGenreIndividu genre;
    uint32_t identIndividu;
    uint32_t numeroAttendu;
    const char* erreur;
  };
  const Cas cas[] = {
      {tGI_Administratif, 123, 0, nullptr},
      {tGI_Inspecteur, inspecteur.Ident, numeroInspecteur, nullptr},
      {tGI_Personnel, personnel.Ident, numeroPersonnel, nullptr},
      {tGI_Personnel, 4242, 0, "Article inexistant TXiPersonnel - IDENT = 4242"},
      {tGI_Professeur, 1, 0, "Individu inexistant"},
      {tGI_ProfesseurHistorique, 1, 0, "Individu inexistant"},
  };
  for (const Cas& c : cas) {
    TypeNetVisaCahierDeTexte stocke{};
    stocke.Ident = 1;
    stocke.IdentCahierDeTexte = cahier.Ident;
    stocke.GenreIndividu = c.genre;
    stocke.IdentIndividu = c.identIndividu;
    stocke.DateVisa = 4.0;
    stocke.Commentaire = u"vu";
    TypeVisaCahierDeTexte visa{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, visa, erreur, 0);
    EXPECT_EQ(visa.NumeroCahierDeTexte, numeroCahier);
    EXPECT_EQ(visa.GenreIndividu, c.genre);
    EXPECT_EQ(visa.NumeroIndividu, c.numeroAttendu) << int(c.genre);
    EXPECT_EQ(visa.Commentaire, u"vu");
    if (c.erreur == nullptr) {
      EXPECT_FALSE(erreur) << int(c.genre) << " " << Messages(erreur);
    } else {
      EXPECT_NE(Messages(erreur).find(c.erreur), std::string::npos) << int(c.genre) << " " << Messages(erreur);
    }
  }
}

TEST(NetTableTrv_VisaCahierDeTexte, EcritureEtRelecture) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCahierDeTexte cahier{};
  const uint32_t numeroCahier = CreerLigne(*base->XiCahierDeTexte(), cahier);
  TypeInspecteurPedagogique inspecteur{};
  const uint32_t numeroInspecteur = CreerLigne(*base->XiInspecteurPedagogique(), inspecteur);
  auto net = Mapping<TNetVisaCahierDeTexte>(base.get(), base->XiVisaCahierDeTexte(), u"VISACAHIERDETEXTE");
  TypeVisaCahierDeTexte visa{};
  visa.Ident = 5;
  visa.NumeroCahierDeTexte = numeroCahier;
  visa.GenreIndividu = tGI_Inspecteur;
  visa.NumeroIndividu = numeroInspecteur;
  visa.DateVisa = 2.0;
  visa.Commentaire = u"ok";
  const std::string hexa = "05000000" + Hexa32(cahier.Ident) + "01" + Hexa32(inspecteur.Ident) + "0000000000000040" +
                           "02000000"
                           "6F6B";
  EXPECT_EQ(Ecrire(*net, visa), hexa);
  const auto lu = Lire<TypeVisaCahierDeTexte>(*net, hexa);
  EXPECT_EQ(lu.NumeroCahierDeTexte, numeroCahier);
  EXPECT_EQ(lu.GenreIndividu, tGI_Inspecteur);
  EXPECT_EQ(lu.NumeroIndividu, numeroInspecteur);
  EXPECT_EQ(lu.DateVisa, 2.0);
  EXPECT_EQ(lu.Commentaire, u"ok");

  // A teacher's visa is written without individual, the error reported.
  visa.GenreIndividu = tGI_Professeur;
  TypeNetVisaCahierDeTexte stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(visa, stocke, erreur, 1, 0);
  EXPECT_EQ(stocke.IdentIndividu, 0u);
  EXPECT_NE(Messages(erreur).find("Erreur conversion sérialisation VISACAHIERDETEXTE"), std::string::npos)
      << Messages(erreur);
  EXPECT_NE(Messages(erreur).find("Individu inexistant"), std::string::npos);
}

namespace {

TClass VisaCahierDeTexteEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurVisaCahierDeTexte::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"VISACAHIERDETEXTE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_VisaCahierDeTexte, ChoixDuFormat) {
  EXPECT_EQ(VisaCahierDeTexteEssaiClasse(PMK_VIRAMEL, {19}), nullptr);
  EXPECT_EQ(VisaCahierDeTexteEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetVisaCahierDeTexte::StaticClass());
}

}  // namespace NetTableTrv_VisaCahierDeTexteTest
