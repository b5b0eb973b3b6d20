#include "storage/marks/NetTableTrv_Competence.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"

namespace NetTableTrv_CompetenceTest {

namespace {

void DeclarerCompetences(TNetBase* ANetBase) {
  TInstanciateurTexteVlmAvant1200::Instancier(ANetBase);
  TInstanciateurCompetence::Instancier(ANetBase);
}

TypeVersion VersionCompetence(std::initializer_list<uint8_t> AVersion) {
  return Type_ProduitMorvaneKelsa::CreerVersion(AVersion);
}

// A pillar element of the base; its ident in AIdent.
uint32_t ElementCompetenceEssai(TBaseXiTrv* ABase, uint32_t& AIdent) {
  TypeElementPilierDeCompetence element{};
  element.Libelle = u"E";
  const uint32_t numero = CreerLigne(*ABase->XiElementPilierDeCompetence(), element);
  AIdent = element.Ident;
  return numero;
}

struct CasClasseCompetence {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_Competence, ClasseSelonProduitEtVersion) {
  const CasClasseCompetence cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetCompetenceAvant21"},
      {PMK_TARVIK, {21}, "TNetCompetence"},
      {PMK_QEL, {15}, "nil"},
      {PMK_QEL, {19}, "TNetCompetenceQELAvant20_0_0"},
      {PMK_QEL, {20}, "TNetCompetenceAvant21"},
      {PMK_VIRAMEL, {9}, "nil"},
      {PMK_VIRAMEL, {10, 0, 0, 0}, "TNetCompetenceVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetCompetenceVLMAvant12_0_0"},
      {PMK_VIRAMEL, {12}, "TNetCompetenceAvant21"},
      {PMK_VIRAMEL, {21}, "TNetCompetence"},
  };
  for (const CasClasseCompetence& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, VersionCompetence(c.Version), DeclarerCompetences);
    EXPECT_EQ(contexte.ClasseNetXi(u"COMPETENCE"), c.Classe) << static_cast<int>(c.Produit);
    const bool avecConvertisseur = c.Produit == PMK_VIRAMEL && *c.Version.begin() == 10;
    EXPECT_EQ(ConvertisseursNetXiTrv::Convertisseur(contexte.NetXi(u"COMPETENCE"), u"CompetenceAvantVlm11") != nullptr,
              avecConvertisseur);
  }
}

TEST(NetTableTrv_Competence, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, VersionCompetence({21, 0, 0, 0}), DeclarerCompetences);
  uint32_t identElement = 0;
  const uint32_t element = ElementCompetenceEssai(contexte.BaseXi.get(), identElement);
  TypeCompetence competence{};
  competence.Ident = 6;
  competence.NumeroElementPilierDeCompetence = element;
  competence.Ordre = -1;
  competence.CodeReference = u"C";
  competence.Libelle = u"Lé";
  competence.IdCompetence = u"L1";
  competence.DepuisXML = true;
  competence.IdLPC = u"X";
  const std::string hex = "06000000" + HexCardinal(identElement) +
                          "FFFFFFFF" "0100000043" "030000004CC3A9" "020000004C31" "01" "0100000058";
  EXPECT_EQ(contexte.Ecrire(u"COMPETENCE", &competence), hex);
  TypeCompetence lue{};
  contexte.Lire(u"COMPETENCE", hex, &lue);
  EXPECT_EQ(lue.NumeroElementPilierDeCompetence, element);
  EXPECT_EQ(lue.Ordre, -1);
  EXPECT_EQ(lue.Libelle, u"Lé");
  EXPECT_EQ(lue.IdLPC, u"X");
  EXPECT_TRUE(lue.DepuisXML);
  // The pillar element is required both ways.
  competence.NumeroElementPilierDeCompetence = 0;
  EXPECT_THROW(contexte.Ecrire(u"COMPETENCE", &competence), Exception);
  EXPECT_THROW(contexte.Lire(u"COMPETENCE", "06000000" "39300000" "FFFFFFFF" "00000000" "00000000" "00000000" "00"
                                            "00000000",
                             &lue),
               Exception);
}

TEST(NetTableTrv_Competence, FormesAnciennes) {
  // Below 21 the stored flag is kept and there is no LPC identifier.
  {
    TContexteMatieresEssai contexte(PMK_VIRAMEL, VersionCompetence({20, 1}), DeclarerCompetences);
    uint32_t ident = 0;
    const uint32_t element = ElementCompetenceEssai(contexte.BaseXi.get(), ident);
    TypeCompetence lue{};
    lue.IdLPC = u"avant";
    contexte.Lire(u"COMPETENCE", "01000000" + HexCardinal(ident) + "02000000" "00000000" "0100000041"
                                 "020000004C32" "00",
                  &lue);
    EXPECT_EQ(lue.NumeroElementPilierDeCompetence, element);
    EXPECT_EQ(lue.Libelle, u"A");
    EXPECT_EQ(lue.IdCompetence, u"L2");
    EXPECT_FALSE(lue.DepuisXML);
    EXPECT_EQ(lue.IdLPC, u"");
  }
  // The timetable product below 20: always from the reference file.
  {
    TContexteMatieresEssai contexte(PMK_QEL, VersionCompetence({19}), DeclarerCompetences);
    uint32_t ident = 0;
    ElementCompetenceEssai(contexte.BaseXi.get(), ident);
    TypeCompetence lue{};
    contexte.Lire(u"COMPETENCE", "01000000" + HexCardinal(ident) + "09000000" "03000000" "00000000" "0100000041"
                                 "020000004C33",
                  &lue);
    EXPECT_EQ(lue.Ordre, 3);
    EXPECT_EQ(lue.IdCompetence, u"L3");
    EXPECT_TRUE(lue.DepuisXML);
  }
  // The grades product 11: IDCompetence unchanged.
  {
    TContexteMatieresEssai contexte(PMK_VIRAMEL, VersionCompetence({11, 2}), DeclarerCompetences);
    uint32_t ident = 0;
    ElementCompetenceEssai(contexte.BaseXi.get(), ident);
    TypeCompetence lue{};
    contexte.Lire(u"COMPETENCE", "01000000" + HexCardinal(ident) + "04000000" "00000000" "0100000041"
                                 "03000000783132" "00",
                  &lue);
    EXPECT_EQ(lue.IdCompetence, u"x12");
    EXPECT_TRUE(lue.DepuisXML);
  }
}

TEST(NetTableTrv_Competence, NotesAvantOnzeIdentifiantDuLibelle) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, VersionCompetence({10, 3}), DeclarerCompetences);
  TBaseXiTrv* base = contexte.BaseXi.get();
  uint32_t identElement = 0;
  ElementCompetenceEssai(base, identElement);
  auto* textes = static_cast<TXiTexteVlmAvant1200*>(base->GetTable(TXiTexteVlmAvant1200::StaticClass()));
  ASSERT_NE(textes, nullptr);
  auto texte = [textes](const Chaine& AChaine) {
    TypeTexteVlmAvant1200 ligne{};
    ligne.Chaine = AChaine;
    CreerLigne(*textes, ligne);
    return ligne.Ident;
  };
  auto* net = dynamic_cast<TNetCompetenceVLMAvant11_0_0*>(contexte.NetXi(u"COMPETENCE"));
  ASSERT_NE(net, nullptr);
  TypeNetCompetenceVLMAvant11_0_0 stocke{};
  stocke.Ident = 8;
  stocke.IdentElementPilierDeCompetence = identElement;
  stocke.Ordre = 2;
  const uint8_t code[] = {3, 'A', '1', 0xE9};
  for (size_t i = 0; i < sizeof(code); ++i) stocke.CodeReference[i] = code[i];
  struct {
    const char16_t* Libelle;
    const char16_t* Identifiant;
  } const reconnus[] = {
      {u"Copier", u"L13"},
      {u"Je m'interroge  sur les résultats des traitements informatiques (calcul, représentation graphique, "
       u"correcteur...)",
       u"32"},
      {u"Je sais gérer des groupes de destinataires", u"82"},
  };
  for (const auto& r : reconnus) {
    stocke.IdentLibelle = texte(r.Libelle);
    TypeCompetence competence{};
    competence.IdLPC = u"avant";
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, competence, erreur, 0);
    EXPECT_FALSE(erreur) << MessagesErreur(erreur);
    EXPECT_EQ(competence.Libelle, r.Libelle);
    EXPECT_EQ(competence.IdCompetence, r.Identifiant);
    EXPECT_EQ(competence.CodeReference, u"A1é");
    EXPECT_EQ(competence.Ordre, 2);
    EXPECT_TRUE(competence.DepuisXML);
    EXPECT_EQ(competence.IdLPC, u"");
  }
  // A label that differs in case or by a trailing blank stops the reading.
  for (const char16_t* libelle : {u"copier", u"Copier ", u""}) {
    stocke.IdentLibelle = texte(libelle);
    TypeCompetence competence{};
    IPtr<IResultat> erreur;
    try {
      net->ConvertirDepuisNet(stocke, competence, erreur, 0);
      ADD_FAILURE() << VersUtf8(libelle);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), Chaine(u"ID INVALID ") + libelle);
    }
  }
  // A damaged code length is refused.
  stocke.CodeReference[0] = 12;
  stocke.IdentLibelle = texte(u"Copier");
  TypeCompetence competence{};
  IPtr<IResultat> erreur;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, competence, erreur, 0), Exception);
}

}  // namespace NetTableTrv_CompetenceTest
