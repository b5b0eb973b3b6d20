#include "storage/administrative-import/NetTableTrv_RelationMatiereMEFGEP.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/RelationsImportAdministratifEssai.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"

namespace NetTableTrv_RelationMatiereMEFGEPTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerRelationsMatiereMEFGEP(TNetBase* ANetBase) { TInstanciateurRelationMatiereMEFGEP::Instancier(ANetBase); }

struct CasClasseRelationMatiereMEFGEP {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
  bool AvecConvertisseur;
};

std::string RelationMatiereMEFGEPEssaiAncienne(uint32_t AIdent, uint32_t AIdentMatiere, uint32_t AIdentMEF,
                                               const std::string& AModalite) {
  return HexCardinal(AIdent) + HexCardinal(AIdentMatiere) + HexCardinal(AIdentMEF) + AModalite;
}

}  // namespace

TEST(NetTableTrv_RelationMatiereMEFGEP, ClasseSelonProduitEtVersion) {
  const CasClasseRelationMatiereMEFGEP cas[] = {
      {PMK_VIRAMEL, {10, 0, 0}, "TNetRelationMatiereMEFVLMAvant11_0_0", true},
      {PMK_VIRAMEL, {11, 5}, "TNetRelationMatiereMEFVLMAvant12_0_0", true},
      {PMK_VIRAMEL, {15}, "TNetRelationMatiereMEFVLMAvantTarvik", true},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationMatiereMEFGEP", false},
      {PMK_QEL, {10}, "TNetRelationMatiereMEFGEP", false},
      {PMK_TARVIK, {19}, "nil", false},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationMatiereMEFGEP", false},
  };
  for (const CasClasseRelationMatiereMEFGEP& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerRelationsMatiereMEFGEP);
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONMATIEREMEFGEP"), c.Classe) << c.Classe;
    EXPECT_EQ(ConvertisseursNetXiTrv::Convertisseur(contexte.NetXi(u"RELATIONMATIEREMEFGEP"),
                                                    u"TransformationRelationMatiereMEFVLMAvantTarvik") != nullptr,
              c.AvecConvertisseur)
        << c.Classe;
  }
}

TEST(NetTableTrv_RelationMatiereMEFGEP, OctetsCourantsEcritsEtRelus) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerRelationsMatiereMEFGEP);
  TBaseXiTrvEssai* base = contexte.BaseXi.get();
  const uint32_t etablissement = CreerLigneRelationEssai<TypeEtablissementBase>(base->XiEtablissementBase(), 3);
  const uint32_t matiere = CreerLigneRelationEssai<TypeMatiereGEP>(
      base->XiMatiereGEP(), 12, [&](TypeMatiereGEP& m) { m.NumeroEtablissementBase = etablissement; });
  const uint32_t mef = CreerLigneRelationEssai<TypeMEFGEP>(base->XiMEFGEP(), 13);
  TypeRelationMatiereMEFGEP relation{};
  relation.Ident = 4;
  relation.NumeroMatiereGEP = matiere;
  relation.NumeroMEFGEP = mef;
  relation.DureeService = 1;
  relation.DureeMinimum = 2;
  relation.DureeMaximum = 3;
  relation.DureeDedoublee = 0x01020304;
  relation.ModaliteDElection = TypeModaliteDElection::Obligatoire;
  const std::string hex = contexte.Ecrire(u"RELATIONMATIEREMEFGEP", &relation);
  EXPECT_EQ(hex, HexCardinal(4) + HexCardinal(12) + HexCardinal(13) + HexCardinal(1) + HexCardinal(2) + HexCardinal(3) +
                     HexCardinal(0x01020304) + "02");
  TypeRelationMatiereMEFGEP lu{};
  contexte.Lire(u"RELATIONMATIEREMEFGEP", hex, &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.NumeroMatiereGEP, matiere);
  EXPECT_EQ(lu.NumeroMEFGEP, mef);
  EXPECT_EQ(lu.DureeMaximum, 3u);
  EXPECT_EQ(lu.DureeDedoublee, 0x01020304u);
  EXPECT_EQ(lu.ModaliteDElection, TypeModaliteDElection::Obligatoire);
  EXPECT_THROW(contexte.Lire(u"RELATIONMATIEREMEFGEP",
                             HexCardinal(4) + HexCardinal(12) + HexCardinal(14) + HexCardinal(1) + HexCardinal(2) +
                                 HexCardinal(3) + HexCardinal(4) + "02",
                             &lu),
               Exception);
}

// A grades base of 11.5: the links are collected, then turned into imported
// links once everything is read.
TEST(NetTableTrv_RelationMatiereMEFGEP, NotesAnciennesConverties) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11, 5}), DeclarerRelationsMatiereMEFGEP);
  TBaseXiTrvEssai* base = contexte.BaseXi.get();
  TNetXi* netXi = contexte.NetXi(u"RELATIONMATIEREMEFGEP");
  const uint32_t principal = CreerLigneRelationEssai<TypeEtablissementBase>(
      base->XiEtablissementBase(), 3, [](TypeEtablissementBase& e) { e.Rang = Et_Principal; });
  const uint32_t autre = CreerLigneRelationEssai<TypeEtablissementBase>(
      base->XiEtablissementBase(), 4, [](TypeEtablissementBase& e) { e.Rang = Et_Secondaire; });
  const uint32_t maths = CreerLigneRelationEssai<TypeMatiere>(base->XiMatiere(), 40, [](TypeMatiere& m) {
    m.Code = u"MATHS";
    m.Libelle = u"Mathematiques";
  });
  const uint32_t anglais = CreerLigneRelationEssai<TypeMatiere>(base->XiMatiere(), 42, [](TypeMatiere& m) {
    m.Code = u"ANG";
    m.Libelle = u"Anglais";
  });
  const uint32_t mathsGEP = CreerLigneRelationEssai<TypeMatiereGEP>(
      base->XiMatiereGEP(), 41, [&](TypeMatiereGEP& m) { m.NumeroEtablissementBase = principal; });
  const uint32_t anglaisGEP = CreerLigneRelationEssai<TypeMatiereGEP>(
      base->XiMatiereGEP(), 43, [&](TypeMatiereGEP& m) { m.NumeroEtablissementBase = autre; });
  CreerLigneRelationEssai<TypeRelationMatiereMatiereGEP>(base->XiRelationMatiereMatiereGEP(), 50,
                                                         [&](TypeRelationMatiereMatiereGEP& r) {
                                                           r.NumeroMatiere = maths;
                                                           r.NumeroMatiereGEP = mathsGEP;
                                                         });
  CreerLigneRelationEssai<TypeRelationMatiereMatiereGEP>(base->XiRelationMatiereMatiereGEP(), 51,
                                                         [&](TypeRelationMatiereMatiereGEP& r) {
                                                           r.NumeroMatiere = anglais;
                                                           r.NumeroMatiereGEP = anglaisGEP;
                                                         });
  const uint32_t mef = CreerLigneRelationEssai<TypeMEF>(base->XiMEF(), 7, [](TypeMEF& m) {
    m.Matricule = u"10010012110";
    m.Code = u"3EME";
    m.Code2 = u"3E";
    m.Libelle = u"3EME";
    m.LibelleLong = u"3EME GENERALE";
  });
  // The MEF table merged MEF 9 into MEF 7.
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, u"MEFVlmAvant12_GestionClePrimaire"));
  ConvertisseursNetXiTrv::AjouterTranslation(netXi, u"MEFVlmAvant12_GestionClePrimaire", 7, 7);
  ConvertisseursNetXiTrv::AjouterTranslation(netXi, u"MEFVlmAvant12_GestionClePrimaire", 9, 7);

  IPtr<IResultat> erreur;
  contexte.LireArticle(u"RELATIONMATIEREMEFGEP", "41725469" + RelationMatiereMEFGEPEssaiAncienne(1, 40, 9, "02"), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  contexte.LireArticle(u"RELATIONMATIEREMEFGEP", "41725469" + RelationMatiereMEFGEPEssaiAncienne(2, 40, 7, "03"), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  contexte.LireArticle(u"RELATIONMATIEREMEFGEP", "41725469" + RelationMatiereMEFGEPEssaiAncienne(3, 42, 7, "02"), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  // A MEF the translator does not know: reported and dropped.
  contexte.LireArticle(u"RELATIONMATIEREMEFGEP", "41725469" + RelationMatiereMEFGEPEssaiAncienne(4, 40, 55, "02"), erreur);
  EXPECT_NE(MessagesErreur(erreur), "");
  EXPECT_NE(MessagesErreur(erreur).find("Ident = 0"), std::string::npos) << MessagesErreur(erreur);
  TXiRelationMatiereMEFGEP* relations = base->XiRelationMatiereMEFGEP();
  EXPECT_EQ(relations->NbArticles(), 0u);

  auto* convertisseur = dynamic_cast<TConvertisseurRelationMatiereMEFVLMAvantTarvik*>(
      ConvertisseursNetXiTrv::Convertisseur(netXi, u"TransformationRelationMatiereMEFVLMAvantTarvik"));
  ASSERT_NE(convertisseur, nullptr);
  ASSERT_EQ(convertisseur->RelationsLues().size(), 3u);
  EXPECT_EQ(convertisseur->RelationsLues()[0].NumeroMEF, mef);
  EXPECT_EQ(convertisseur->RelationsLues()[2].NumeroMatiere, anglais);
  convertisseur->TraiterPostLecture();

  // One imported MEF made from the MEF, recorded in it, shared by both links.
  ASSERT_EQ(base->XiMEFGEP()->NbArticles(), 1u);
  TypeMEF mefLu;
  base->XiMEF()->LireArticle(mef, mefLu);
  ASSERT_NE(mefLu.NumeroMEFGEP, 0u);
  TypeMEFGEP mefGEP;
  base->XiMEFGEP()->LireArticle(mefLu.NumeroMEFGEP, mefGEP);
  EXPECT_EQ(mefGEP.Matricule, u"10010012110");
  EXPECT_EQ(mefGEP.Code2, u"3E");
  EXPECT_EQ(mefGEP.LibelleLong, u"3EME GENERALE");
  // The subject linked only to another establishment's subject makes nothing.
  ASSERT_EQ(relations->NbArticles(), 2u);
  TDynArray<uint32_t> numeros;
  relations->GetNumerosArticles(numeros);
  int obligatoires = 0;
  for (uint32_t numero : numeros) {
    TypeRelationMatiereMEFGEP r;
    relations->LireArticle(numero, r);
    EXPECT_EQ(r.NumeroMatiereGEP, mathsGEP);
    EXPECT_EQ(r.NumeroMEFGEP, mefLu.NumeroMEFGEP);
    EXPECT_EQ(r.DureeService, 0u);
    if (r.ModaliteDElection == TypeModaliteDElection::Obligatoire) ++obligatoires;
  }
  EXPECT_EQ(obligatoires, 1);
}

TEST(NetTableTrv_RelationMatiereMEFGEP, NotesAvantTarvikSansTraducteurDeMEF) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({15}), DeclarerRelationsMatiereMEFGEP);
  TBaseXiTrvEssai* base = contexte.BaseXi.get();
  CreerLigneRelationEssai<TypeMatiere>(base->XiMatiere(), 40, [](TypeMatiere& m) { m.Code = u"MATHS"; });
  const uint32_t mef = CreerLigneRelationEssai<TypeMEF>(base->XiMEF(), 9, [](TypeMEF& m) { m.Code = u"3EME"; });
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"RELATIONMATIEREMEFGEP", "41725469" + RelationMatiereMEFGEPEssaiAncienne(1, 40, 9, "01"), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  // An unknown subject.
  contexte.LireArticle(u"RELATIONMATIEREMEFGEP", "41725469" + RelationMatiereMEFGEPEssaiAncienne(2, 41, 9, "01"), erreur);
  EXPECT_NE(MessagesErreur(erreur), "");
  auto* convertisseur = dynamic_cast<TConvertisseurRelationMatiereMEFVLMAvantTarvik*>(ConvertisseursNetXiTrv::Convertisseur(
      contexte.NetXi(u"RELATIONMATIEREMEFGEP"), u"TransformationRelationMatiereMEFVLMAvantTarvik"));
  ASSERT_NE(convertisseur, nullptr);
  ASSERT_EQ(convertisseur->RelationsLues().size(), 1u);
  EXPECT_EQ(convertisseur->RelationsLues()[0].NumeroMEF, mef);
  EXPECT_EQ(convertisseur->RelationsLues()[0].ModaliteDElection, TypeModaliteDElection::Sans);
  // The subject has no imported subject: nothing is created.
  convertisseur->TraiterPostLecture();
  EXPECT_EQ(base->XiRelationMatiereMEFGEP()->NbArticles(), 0u);
  EXPECT_EQ(base->XiMEFGEP()->NbArticles(), 0u);
}

}  // namespace NetTableTrv_RelationMatiereMEFGEPTest
