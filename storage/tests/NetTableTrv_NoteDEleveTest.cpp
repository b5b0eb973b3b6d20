#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/marks/NetTableTrv_NoteDEleve.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Devoir.h"

namespace NetTableTrv_NoteDEleveTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_NoteDEleveDeclarer(TNetBase* ANetBase) { TInstanciateurNoteDEleve::Instancier(ANetBase); }

}  // namespace

TEST(NetTableTrv_NoteDEleve, ClasseSelonProduitEtVersion) {
  EXPECT_EQ(TContexteMatieresEssai(PMK_VIRAMEL, CreerVersion({10}), NetTableTrv_NoteDEleveDeclarer)
                .ClasseNetXi(u"NOTEDELEVE"),
            "TNetNoteDEleveVLMAvant11_0_0");
  EXPECT_EQ(TContexteMatieresEssai(PMK_VIRAMEL, CreerVersion({11}), NetTableTrv_NoteDEleveDeclarer)
                .ClasseNetXi(u"NOTEDELEVE"),
            "TNetNoteDEleve");
  EXPECT_EQ(
      TContexteMatieresEssai(PMK_QEL, CreerVersion({19}), NetTableTrv_NoteDEleveDeclarer).ClasseNetXi(u"NOTEDELEVE"),
      "nil");
}

TEST(NetTableTrv_NoteDEleve, NoteInchangeeDansLesDeuxSens) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_NoteDEleveDeclarer);
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*contexte.BaseXi->XiEleve(), eleve);
  TypeDevoir devoir{};
  const uint32_t numeroDevoir = CreerLigne(*contexte.BaseXi->XiDevoir(), devoir);
  // Ordinary marks and special codes alike.
  const uint16_t notes[] = {0, 1250, 0xFFFF, 0xFFFE, 0x8001};
  for (uint16_t valeur : notes) {
    TypeNoteDEleve note{};
    note.Ident = 3;
    note.Note = valeur;
    note.NumeroEleve = numeroEleve;
    note.NumeroDevoir = numeroDevoir;
    const std::string hex = contexte.Ecrire(u"NOTEDELEVE", &note);
    char attendu[8];
    std::snprintf(attendu, sizeof attendu, "%02X%02X", valeur & 0xFF, valeur >> 8);
    EXPECT_EQ(hex, "03000000" + std::string(attendu) + HexCardinal(eleve.Ident) + HexCardinal(devoir.Ident));
    TypeNoteDEleve lu{};
    contexte.Lire(u"NOTEDELEVE", hex, &lu);
    EXPECT_EQ(lu.Note, valeur);
    EXPECT_EQ(lu.NumeroEleve, numeroEleve);
    EXPECT_EQ(lu.NumeroDevoir, numeroDevoir);
  }
  // Both references are required.
  TypeNoteDEleve lu{};
  EXPECT_THROW(contexte.Lire(u"NOTEDELEVE",
                             "03000000"
                             "0100"
                             "00000000" +
                                 HexCardinal(devoir.Ident),
                             &lu),
               Exception);
}

TEST(NetTableTrv_NoteDEleve, NotesAvantOnzeEnregistrementAligne) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10, 2}), NetTableTrv_NoteDEleveDeclarer);
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*contexte.BaseXi->XiEleve(), eleve);
  TypeDevoir devoir{};
  const uint32_t numeroDevoir = CreerLigne(*contexte.BaseXi->XiDevoir(), devoir);
  TypeNoteDEleve lu{};
  // Two padding bytes after the mark.
  contexte.Lire(u"NOTEDELEVE",
                "04000000"
                "3412"
                "ABCD" +
                    HexCardinal(eleve.Ident) + HexCardinal(devoir.Ident),
                &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Note, 0x1234);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroDevoir, numeroDevoir);
  EXPECT_ANY_THROW(contexte.Ecrire(u"NOTEDELEVE", &lu));
}

}  // namespace NetTableTrv_NoteDEleveTest
