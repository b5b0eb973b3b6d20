// The school layer's stored table: its section header in every generation
// of file, the count of records of a per-table file worked out from its
// size, the refusal of a base object that is not a school one, and the
// read-only older forms.
#include <gtest/gtest.h>

#include "datacore/I_FormatterTessarinAncien.h"
#include "datacore/NetFichier.h"
#include "datacore/VlmFormattersViraMel.h"
#include "datacore/tests/BaseTransEssai.h"
#include "datacore/tests/FluxBaseEssai.h"
#include "datacore/tests/NetBaseEssai.h"
#include "datacore/tests/NetXiTrvEssai.h"
#include "foundation/ExceptionNet.h"
#include "platform/ErreursClasses.h"

namespace NetXiTrvTest {

using namespace Type_ProduitMorvaneKelsa;

namespace {

std::vector<uint8_t> Concatener(std::initializer_list<std::vector<uint8_t>> AParties) {
  std::vector<uint8_t> octets;
  for (const auto& partie : AParties) octets.insert(octets.end(), partie.begin(), partie.end());
  return octets;
}

std::vector<uint8_t> Compteur(uint32_t AValeur) {
  return {static_cast<uint8_t>(AValeur), static_cast<uint8_t>(AValeur >> 8), static_cast<uint8_t>(AValeur >> 16),
          static_cast<uint8_t>(AValeur >> 24)};
}

// A formatter of the old grade books: it knows how many records each table has.
class TFormatterTessarinEssai : public TNetFormatter, public IFormatterTessarinAncien {
 public:
  explicit TFormatterTessarinEssai(IFormatter* AFormatter) : TNetFormatter(AFormatter) {}
  int32_t LireVersion(TypeVersion&, TypeProduitMorvaneKelsa&) override { return -1; }
  uint32_t NombreArticles(const Chaine& ANom) override { return ANom == u"CLASSE" ? 12 : 0; }
  void DefinirEntete(const TypeEnteteComptesTessarin&) override {}
  void LireEnteteComptes(TypeEnteteComptesTessarin& AEntete) override { AEntete.fill(0); }
  void LireParametres(IFormatter*, TNetBase*, TypeTableEntetesComptesTessarin&) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFormatterTessarinEssai, IFormatterTessarinAncien>(this, AIID, AObj) ||
           TNetFormatter::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(NetXiTrv, FichierSansEnteteCompteLesStockesApresLePremier) {
  TContexteMF contexte(CreerVersion({10, 5, 0, 0}));
  // 5 records of 40 bytes: the first, all 0xFF, is skipped.
  const auto octets = Concatener({std::vector<uint8_t>(40, 0xFF), StockeClasseMF(1, 10), StockeClasseMF(2, 20),
                                  StockeClasseMF(3, 30), StockeClasseMF(4, 40)});
  ASSERT_EQ(octets.size(), 200u);
  IPtr<IResultat> erreur;
  contexte.LireFichierClasses(octets, erreur);
  EXPECT_EQ(ArbreNB(erreur), "");
  EXPECT_EQ(contexte.Base->NetClasses()->GetNbArticlesAnnonces(), 4u);
  EXPECT_EQ(contexte.Classes(), "1:C1:10 2:C2:20 3:C3:30 4:C4:40");
}

TEST(NetXiTrv, FichierAvecCompteurDonneLeCompteurALaTable) {
  TContexteMF contexte(CreerVersion({10, 5, 0, 0}));
  const auto octets =
      Concatener({EnteteCompteurMF(kIdentifiantMF), Compteur(77), StockeClasseMF(99, 0), StockeClasseMF(1, 10),
                  StockeClasseMF(2, 20), StockeClasseMF(3, 30), StockeClasseMF(4, 40), StockeClasseMF(5, 50)});
  ASSERT_EQ(octets.size(), 316u + 4 + 6 * 40);
  IPtr<IResultat> erreur;
  contexte.LireFichierClasses(octets, erreur);
  EXPECT_EQ(ArbreNB(erreur), "");
  EXPECT_EQ(contexte.Base->NetClasses()->GetNbArticlesAnnonces(), 5u);
  EXPECT_EQ(contexte.Classes(), "1:C1:10 2:C2:20 3:C3:30 4:C4:40 5:C5:50");
  EXPECT_EQ(contexte.BaseXi->FClasses->DernierIdent(), 77u);
}

TEST(NetXiTrv, AutreIdentifiantSignaleMaisFichierLu) {
  TContexteMF contexte(CreerVersion({10, 5, 0, 0}));
  const auto octets = Concatener({EnteteCompteurMF(u"{99999999-2222-3333-4444-555555555555}"), Compteur(3),
                                  StockeClasseMF(0, 0), StockeClasseMF(1, 10), StockeClasseMF(2, 20)});
  IPtr<IResultat> erreur;
  contexte.LireFichierClasses(octets, erreur);
  const std::string attendu =
      "IdentifiantBase différent dans le fichier " + VersUtf8(contexte.FichierClasses()->GetNomComplet());
  EXPECT_NE(ArbreNB(erreur).find(attendu), std::string::npos) << ArbreNB(erreur);
  EXPECT_EQ(contexte.Classes(), "1:C1:10 2:C2:20");
}

TEST(NetXiTrv, FichiersAbimesRefusesSansPlantage) {
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
    const char* message;  // expected in the error tree; nullptr: only the refusal
  };
  const std::vector<Cas> cas = {
      {"compteur coupe", Concatener({EnteteCompteurMF(kIdentifiantMF), {0x01, 0x02}}),
       "Erreur lecture entête de la donnée CLASSE"},
      {"entete coupee", Concatener({{0xBD, 0xED}, std::vector<uint8_t>(100, 0)}), nullptr},
      {"identifiant trop long", [] {
         auto octets = Concatener({EnteteCompteurMF(kIdentifiantMF), Compteur(1)});
         octets[276] = 39;
         return octets;
       }(), "Erreur chargement"},
  };
  for (const auto& c : cas) {
    TContexteMF contexte(CreerVersion({10, 5, 0, 0}));
    try {
      IPtr<IResultat> erreur;
      contexte.LireFichierClasses(c.octets, erreur);
      ADD_FAILURE() << c.nom << ": read without failure";
    } catch (EExceptionLectureFichier& e) {
      if (c.message != nullptr) {
        EXPECT_NE(ArbreNB(e.GetResultat()).find(c.message), std::string::npos) << c.nom << ArbreNB(e.GetResultat());
      }
    }
    EXPECT_EQ(contexte.Classes(), "") << c.nom;
  }
}

TEST(NetXiTrv, FormatInconnuRefuse) {
  TContexteMF contexte(CreerVersion({10, 5, 0, 0}));
  IPtr<IResultat> erreur;
  try {
    contexte.LireFichierClasses({0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0, 0, 0, 0, 0}, erreur);
    ADD_FAILURE() << "an unknown layout was read";
  } catch (EExceptionFormatFichierInconnu& e) {
    EXPECT_NE(ArbreNB(e.GetResultat()).find("TNetFichier.Lire : Format de fichier inconnu"), std::string::npos);
  }
}

TEST(NetXiTrv, FichierPlusCourtQueLeStockeSaute) {
  TContexteMF contexte(CreerVersion({10, 5, 0, 0}));
  IPtr<IResultat> erreur;
  contexte.LireFichierClasses(std::vector<uint8_t>(20, 0xFF), erreur);
  EXPECT_EQ(contexte.Base->NetClasses()->GetNbArticlesAnnonces(), 0u);
  EXPECT_EQ(contexte.Classes(), "");
}

TEST(NetXiTrv, CompteDuFormatterDesAnciensCarnets) {
  TContexteMF contexte(CreerVersion({10, 5, 0, 0}));
  TSourceEssai source({});
  TFormatterTessarinEssai formatter(static_cast<IFormatter*>(&source.FFormatter));
  IPtr<IResultat> erreur;
  contexte.Base->NetClasses()->LireEntete(&formatter, erreur);
  EXPECT_EQ(contexte.Base->NetClasses()->GetNbArticlesAnnonces(), 12u);
  EXPECT_EQ(source.FFlux.GetPosition(), 0);
}

TEST(NetXiTrv, EnteteMonoFichierParLeFormatterMonoFichier) {
  TContexteMF contexte(CreerVersion({21, 0, 0, 0}));
  TSourceEssai source(DepuisHex("1100000003000000"));
  IPtr<IResultat> erreur;
  contexte.Base->NetClasses()->LireEntete(&source.FNetFormatter, erreur);
  EXPECT_EQ(contexte.Base->NetClasses()->GetNbArticlesAnnonces(), 3u);
  EXPECT_EQ(contexte.BaseXi->FClasses->DernierIdent(), 17u);
  contexte.Base->NetClasses()->LireEntete(nullptr, erreur);
  EXPECT_FALSE(erreur);
}

TEST(NetXiTrv, BaseObjetNonScolaireRefusee) {
  TBaseXiBT* baseXi = TBaseXi::Creer<TBaseXiBT>(0);
  EXPECT_THROW(TNetClasseMF(nullptr, {}, u"CLASSE", nullptr, baseXi), EInvalidCast);
  delete baseXi;
}

TEST(NetXiTrv, AncienneFormeLueMaisJamaisEcrite) {
  TContexteMF contexte(CreerVersion({10, 5, 0, 0}));
  TNetClasseAncienMF ancien(contexte.Base, {}, u"ANCIEN", nullptr, contexte.BaseXi);
  TypeNetClasseMF stocke{7, 70, 0, 0, 0, 0, 0, 0, 0, 0};
  TypeClasseT classe{};
  IPtr<IResultat> erreur;
  ancien.StockeVersArticle(&stocke, &classe, erreur, 0);
  EXPECT_EQ(classe.Ident, 7u);
  EXPECT_EQ(classe.Rang, 70);
  EXPECT_THROW(ancien.ArticleVersStocke(&classe, &stocke, erreur, 1, 1), EAbstractError);
}

TEST(NetXiTrv, SansTableLaConversionLaisseLArticle) {
  TContexteMF contexte(CreerVersion({21, 0, 0, 0}));
  TNetClasseMF netXi(contexte.Base, {}, u"SANSTABLE", nullptr, contexte.BaseXi);
  TypeNetClasseMF stocke{7, -1, 0, 0, 0, 0, 0, 0, 0, 0};
  IPtr<IResultat> erreur;
  netXi.StockeVersArticle(&stocke, nullptr, erreur, 0);
  EXPECT_EQ(netXi.FConversions, 1);
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(erreur));
}

}  // namespace NetXiTrvTest
