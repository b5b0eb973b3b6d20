#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Mention.h"
#include "storage/marks/NetTableTrv_Mention.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_MentionTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_MentionDeclarer(TNetBase* ANetBase) { TInstanciateurMention::Instancier(ANetBase); }

class TServiceMentionEssai : public TObjetInterfacable, public IServiceMention {
 public:
  explicit TServiceMentionEssai(TXiMention* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    ++FCreations;
    if (FRefuser) throw Exception(u"refusé");
    TypeMention mention{};
    mention.Libelle = ALibelle;
    ANumeroCree = CreerLigne(*FTable, mention);
  }
  void CreerSurModele(TypeMention&, uint32_t&) override { throw Exception(u"non attendu"); }
  void ModifierLibelle(uint32_t, const Chaine&) override { throw Exception(u"non attendu"); }
  void Supprimer(uint32_t) override { throw Exception(u"non attendu"); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) override {
    throw Exception(u"non attendu");
  }

  bool FRefuser = false;
  int FCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceMentionEssai, IServiceMention>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiMention* FTable;
};

struct TMentionsEssai {
  TMentionsEssai() : Base(NouvelleBaseXiTrvEssai()) {
    Service = new TServiceMentionEssai(Base->XiMention());
    IServiceMention& interface = *Service;
    IInterface& proxy = interface;
    Services.RecenserProxy(IServiceMention::IID, &proxy);
    Base->SetServices(&Services);
  }
  ~TMentionsEssai() { Base->SetServices(nullptr); }
  void Completer(uint32_t ANbAvant) {
    std::unique_ptr<TGestionnaireArticlesInitiauxMention> gestionnaire(
        new TGestionnaireArticlesInitiauxMention(Base.get(), false));
    gestionnaire->CompleterArticlesInitiaux(ANbAvant);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TListeProxiesServicesInvocables Services;
  TServiceMentionEssai* Service = nullptr;
};

}  // namespace

TEST(NetTableTrv_Mention, EnregistrementsEcritsEtRelus) {
  EXPECT_EQ(TContexteMatieresEssai(PMK_VIRAMEL, CreerVersion({9}), NetTableTrv_MentionDeclarer).ClasseNetXi(u"MENTION"),
            "nil");
  EXPECT_EQ(
      TContexteMatieresEssai(PMK_VIRAMEL, CreerVersion({19}), NetTableTrv_MentionDeclarer).ClasseNetXi(u"MENTION"),
      "TNetMentionVLMAvantTarvik");
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({20, 0, 0, 0}), NetTableTrv_MentionDeclarer);
  TypeMention mention{};
  mention.Ident = 5;
  mention.Libelle = u"Encouragements";
  mention.OrigineCreation = OCMent_Expl_Encouragements;
  const std::string hex = contexte.Ecrire(u"MENTION", &mention);
  EXPECT_EQ(hex,
            "05000000"
            "0E000000"
            "456E636F75726167656D656E7473"
            "02");
  TypeMention lu{};
  contexte.Lire(u"MENTION", hex, &lu);
  EXPECT_EQ(lu.Libelle, u"Encouragements");
  EXPECT_EQ(lu.OrigineCreation, OCMent_Expl_Encouragements);
  EXPECT_THROW(contexte.Lire(u"MENTION",
                             "05000000"
                             "00000000"
                             "05",
                             &lu),
               Exception);
}

TEST(NetTableTrv_Mention, NotesAnciennesOrigineDuLibelleNonRogne) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({12}), NetTableTrv_MentionDeclarer);
  TypeMention lu{};
  contexte.Lire(u"MENTION", "06000000" + HexCourte("AVERTISSEMENT DE TRAVAIL", 150) + "0000", &lu);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.OrigineCreation, OCMent_Expl_AvertissementDeTravail);
  contexte.Lire(u"MENTION", "06000000" + HexCourte(" Encouragements", 150) + "0000", &lu);
  EXPECT_EQ(lu.Libelle, u" Encouragements");
  EXPECT_EQ(lu.OrigineCreation, OCMent_Utilisateur);
  EXPECT_ANY_THROW(contexte.Lire(u"MENTION",
                                 "06000000"
                                 "9700" +
                                     std::string(600, '0'),
                                 &lu));

  TContexteMatieresEssai vieux(PMK_VIRAMEL, CreerVersion({10, 0, 0, 0}), NetTableTrv_MentionDeclarer);
  vieux.Lire(u"MENTION", "07000000" + HexCourteAnsi("F\xE9licitations", 151), &lu);
  EXPECT_EQ(lu.Libelle, u"Félicitations");
  EXPECT_EQ(lu.OrigineCreation, OCMent_Expl_Felicitations);
  vieux.Lire(u"MENTION", "07000000" + HexCourteAnsi(" F\xE9licitations", 151), &lu);
  EXPECT_EQ(lu.OrigineCreation, OCMent_Utilisateur);
}

TEST(NetTableTrv_Mention, NouvelleBaseSeulementRecoitLesQuatre) {
  TMentionsEssai essai;
  TXiMention* table = essai.Base->XiMention();
  // An existing "Félicitations" (a user's) is adopted.
  TypeMention felicitations{};
  felicitations.Libelle = u"Félicitations";
  const uint32_t numeroFelicitations = CreerLigne(*table, felicitations);
  essai.Completer(0);
  EXPECT_EQ(table->NbArticles(), 4u);
  EXPECT_EQ(essai.Service->FCreations, 3);
  TypeMention lu;
  table->LireArticle(numeroFelicitations, lu);
  EXPECT_EQ(lu.OrigineCreation, OCMent_Expl_Felicitations);
  const uint32_t conduite = NumeroDeCle(table->FIndexOrigineCreation, {OCMent_Expl_AvertissementDeConduite});
  ASSERT_NE(conduite, 0u);
  table->LireArticle(conduite, lu);
  EXPECT_EQ(lu.Libelle, u"Avertissement de conduite");
}

TEST(NetTableTrv_Mention, RienQuandLaTableAvaitDesLignesOuSiLeServiceRefuse) {
  TMentionsEssai essai;
  TXiMention* table = essai.Base->XiMention();
  essai.Completer(2);
  EXPECT_EQ(table->NbArticles(), 0u);
  EXPECT_EQ(essai.Service->FCreations, 0);
  essai.Service->FRefuser = true;
  EXPECT_NO_THROW(essai.Completer(0));
  EXPECT_EQ(table->NbArticles(), 0u);
  EXPECT_EQ(essai.Service->FCreations, 4);
}

}  // namespace NetTableTrv_MentionTest
