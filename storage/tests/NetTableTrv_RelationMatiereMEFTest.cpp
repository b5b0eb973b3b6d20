#include "storage/forecast/NetTableTrv_RelationMatiereMEF.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/NetBase.h"
#include "storage/forecast/NetTableTrv_RelationRelationsMatiereMEF.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Ponderation.h"

namespace NetTableTrv_RelationMatiereMEFTest {

using namespace NetTableEssai;

namespace {

TClass RelationMatiereMEFEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationMatiereMEF::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONMATIEREMEF");
  return net != nullptr ? net->ClassType() : nullptr;
}

// One subject, one MEF and one weighting.
struct TReferencesMatiereMEFEssai {
  TypeMatiere Matiere{};
  TypeMEF MEF{};
  TypePonderation Ponderation{};
  uint32_t NumeroMatiere = 0, NumeroMEF = 0, NumeroPonderation = 0;

  explicit TReferencesMatiereMEFEssai(TBaseXiTrv* ABase) {
    NumeroMatiere = CreerLigne(*ABase->XiMatiere(), Matiere);
    NumeroMEF = CreerLigne(*ABase->XiMEF(), MEF);
    NumeroPonderation = CreerLigne(*ABase->XiPonderation(), Ponderation);
  }
  // A stored row of those references, its own ident, mother and mother flag.
  std::string Stocke(uint32_t AIdent, uint32_t AIdentMere, bool AEstMere) const {
    return Hexa32(AIdent) + Hexa32(Matiere.Ident) + Hexa32(MEF.Ident) + Hexa32(Ponderation.Ident) + "00000000" +
           Hexa32(AIdentMere) + "1E000000" "0F000000" + std::string(6 * 16, '0') + "04" + (AEstMere ? "01" : "00") +
           "010000";
  }
};

}  // namespace

TEST(NetTableTrv_RelationMatiereMEF, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TReferencesMatiereMEFEssai refs(base.get());
  TypeDiscipline discipline{};
  discipline.Nom = u"L1";
  const uint32_t numeroDiscipline = CreerLigne(*base->XiDiscipline(), discipline);
  auto net = Mapping<TNetRelationMatiereMEF>(base.get(), base->XiRelationMatiereMEF(), u"RELATIONMATIEREMEF");
  TypeRelationMatiereMEF relation{};
  relation.Ident = 3;
  relation.NumeroMatiere = refs.NumeroMatiere;
  relation.NumeroMEF = refs.NumeroMEF;
  relation.NumeroPonderation = refs.NumeroPonderation;
  relation.NumeroDiscipline = numeroDiscipline;
  relation.Effectif = 30;
  relation.EffectifParGroupe = 15;
  relation.DureeMinimum = TypeDuree::DepuisReel(0.5);
  relation.DureeReduiteEtablissement = TypeDuree::DepuisReel(-2.0);
  relation.ModaliteDElection = TypeModaliteDElection::Facultative;
  relation.Desactivee = true;
  relation.CreationManuelle = true;
  const std::string hexa = "03000000" + Hexa32(refs.Matiere.Ident) + Hexa32(refs.MEF.Ident) +
                           Hexa32(refs.Ponderation.Ident) + Hexa32(discipline.Ident) + "00000000" + "1E000000" +
                           "0F000000" + "000000000000E03F" + std::string(4 * 16, '0') + "00000000000000C0" + "03" +
                           "00" "00" "01" "01";
  ASSERT_EQ(hexa.size(), 85u * 2);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationMatiereMEF>(*net, hexa);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroMatiere, refs.NumeroMatiere);
  EXPECT_EQ(lu.NumeroMEF, refs.NumeroMEF);
  EXPECT_EQ(lu.NumeroPonderation, refs.NumeroPonderation);
  EXPECT_EQ(lu.NumeroDiscipline, numeroDiscipline);
  EXPECT_EQ(lu.NumeroRelationMere, 0u);
  EXPECT_EQ(lu.Effectif, 30u);
  EXPECT_EQ(lu.EffectifParGroupe, 15u);
  EXPECT_EQ(static_cast<double>(lu.DureeMinimum), 0.5);
  EXPECT_EQ(static_cast<double>(lu.DureeReduiteEtablissement), -2.0);
  EXPECT_EQ(lu.ModaliteDElection, TypeModaliteDElection::Facultative);
  EXPECT_FALSE(lu.DepuisGEP);
  EXPECT_TRUE(lu.Desactivee);
  EXPECT_TRUE(lu.CreationManuelle);

  // A mother refers to itself: it is stored as a mother, with its own ident.
  const uint32_t numero = CreerLigne(*base->XiRelationMatiereMEF(), relation);
  relation.NumeroRelationMere = numero;
  TypeNetRelationMatiereMEF stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(relation, stocke, erreur, numero, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_TRUE(stocke.EstMere);
  EXPECT_EQ(uint32_t{stocke.IdentRelationMere}, relation.Ident);
  // Outside a file read the stored mother is translated.
  stocke.ModaliteDElection = 6;
  TypeRelationMatiereMEF relu{};
  net->ConvertirDepuisNet(stocke, relu, erreur, 0);
  EXPECT_EQ(relu.NumeroRelationMere, numero);
  EXPECT_EQ(relu.ModaliteDElection, TypeModaliteDElection::SansModalite);
  EXPECT_NE(Messages(erreur).find("Valeur 6 inconnue pour le champ ModaliteDElection"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_RelationMatiereMEF, LectureDuFichierMeresEtFilles) {
  auto declarer = [](TNetBase* ANetBase) {
    TInstanciateurRelationMatiereMEF::Instancier(ANetBase);
    TInstanciateurRelationRelationsMatiereMEF::Instancier(ANetBase);
  };
  TContexteMatieresEssai contexte(PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({21}), declarer);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TReferencesMatiereMEFEssai refs(base);
  TXiRelationMatiereMEF* table = base->XiRelationMatiereMEF();
  const std::string marqueur = "41725469";
  IPtr<IResultat> erreur;
  contexte.Base->DebuterOperation(onb_Lecture);
  contexte.LireArticle(u"RELATIONMATIEREMEF", marqueur + refs.Stocke(100, 100, true), erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  contexte.LireArticle(u"RELATIONMATIEREMEF", marqueur + refs.Stocke(101, 100, false), erreur);
  contexte.LireArticle(u"RELATIONMATIEREMEF", marqueur + refs.Stocke(102, 0, false), erreur);
  const uint32_t mere = table->GetNumeroDIdent(100), fille = table->GetNumeroDIdent(101),
                 seule = table->GetNumeroDIdent(102);
  ASSERT_NE(mere, 0u);
  ASSERT_NE(fille, 0u);
  ASSERT_NE(seule, 0u);
  TypeRelationMatiereMEF lu;
  table->LireArticle(mere, lu);
  EXPECT_EQ(lu.NumeroRelationMere, mere);
  table->LireArticle(fille, lu);
  EXPECT_EQ(lu.NumeroRelationMere, 0u);
  // The mother-daughter link gives the daughter its mother.
  contexte.LireArticle(u"RELATIONRELATIONSMATIEREMEF", marqueur + "01000000" "64000000" "65000000", erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  // A link whose daughter is missing changes nothing.
  contexte.LireArticle(u"RELATIONRELATIONSMATIEREMEF", marqueur + "02000000" "64000000" "99000000", erreur);
  contexte.Base->TerminerOperation(onb_Lecture);
  table->LireArticle(fille, lu);
  EXPECT_EQ(lu.NumeroRelationMere, mere);
  table->LireArticle(seule, lu);
  EXPECT_EQ(lu.NumeroRelationMere, 0u);
  table->LireArticle(mere, lu);
  EXPECT_EQ(lu.NumeroRelationMere, mere);
}

TEST(NetTableTrv_RelationMatiereMEF, EmploiDuTempsAvantSeize) {
  auto base = NouvelleBaseXiTrvEssai();
  TReferencesMatiereMEFEssai refs(base.get());
  TypeDiscipline sansNom{};
  CreerLigne(*base->XiDiscipline(), sansNom);
  TypeDiscipline nommee{};
  nommee.Nom = u"H2";
  const uint32_t numeroNommee = CreerLigne(*base->XiDiscipline(), nommee);
  TypeRelationMatiereMEF mere{};
  mere.Ident = 100;
  const uint32_t numeroMere = base->XiRelationMatiereMEF()->CreerArticle(mere);
  TypeRelationMatiereMEF defaut{};
  base->XiRelationMatiereMEF()->InitialiserArticle(&defaut);
  auto net = Mapping<TNetRelationMatiereMEFQELAvant1600>(base.get(), base->XiRelationMatiereMEF(),
                                                         u"RELATIONMATIEREMEF");
  TypeNetRelationMatiereMEFQELAvant1600 stocke{};
  stocke.Ident = 7;
  stocke.IdentMatiere = refs.Matiere.Ident;
  stocke.IdentMEF = refs.MEF.Ident;
  stocke.IdentPonderation = refs.Ponderation.Ident;
  stocke.IdentDiscipline = sansNom.Ident;
  stocke.IdentRelationMere = 100;
  TypeRelationMatiereMEF relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(relation.NumeroDiscipline, defaut.NumeroDiscipline);
  EXPECT_EQ(relation.NumeroRelationMere, 0u);
  stocke.IdentDiscipline = nommee.Ident;
  net->ConvertirDepuisNet(stocke, relation, erreur, static_cast<uint8_t>(TypeNetCommande::M));
  EXPECT_EQ(relation.NumeroDiscipline, numeroNommee);
  EXPECT_EQ(relation.NumeroRelationMere, numeroMere);
  // The discipline is required in this form.
  stocke.IdentDiscipline = 0;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_NE(Messages(erreur).find("TXiDiscipline - IDENT = 0"), std::string::npos) << Messages(erreur);
  EXPECT_ANY_THROW(Ecrire(*net, relation));
}

TEST(NetTableTrv_RelationMatiereMEF, ChoixDuFormat) {
  EXPECT_EQ(RelationMatiereMEFEssaiClasse(PMK_QEL, 15), TNetRelationMatiereMEFQELAvant1600::StaticClass());
  EXPECT_EQ(RelationMatiereMEFEssaiClasse(PMK_QEL, 16), TNetRelationMatiereMEF::StaticClass());
  EXPECT_EQ(RelationMatiereMEFEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(RelationMatiereMEFEssaiClasse(PMK_VIRAMEL, 20), TNetRelationMatiereMEF::StaticClass());
  EXPECT_EQ(RelationMatiereMEFEssaiClasse(PMK_TARVIK, 19), nullptr);
}

}  // namespace NetTableTrv_RelationMatiereMEFTest
