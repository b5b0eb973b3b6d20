#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/marks/NetTableTrv_NoteExamen.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace NetTableTrv_NoteExamenTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_NoteExamenDeclarer(TNetBase* ANetBase) { TInstanciateurNoteExamen::Instancier(ANetBase); }

}  // namespace

TEST(NetTableTrv_NoteExamen, EcritRelueEtReferences) {
  EXPECT_EQ(TContexteMatieresEssai(PMK_TARVIK, CreerVersion({20, 9}), NetTableTrv_NoteExamenDeclarer)
                .ClasseNetXi(u"NOTEEXAMEN"),
            "nil");
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({21, 0, 0, 0}), NetTableTrv_NoteExamenDeclarer);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeMetaMatiere metaMatiere{};
  const uint32_t numeroMetaMatiere = CreerLigne(*base->XiMetaMatiere(), metaMatiere);
  TypePeriodeNotation periode{};
  const uint32_t numeroPeriode = CreerLigne(*base->XiPeriodeNotation(), periode);
  TypeNoteExamen note{};
  note.Ident = 2;
  note.NumeroEleve = numeroEleve;
  note.NumeroMetaMatiere = numeroMetaMatiere;
  note.NumeroPeriodeNotation = numeroPeriode;
  note.Note = 0xFFFD;
  const std::string hex = contexte.Ecrire(u"NOTEEXAMEN", &note);
  EXPECT_EQ(hex, "02000000" + HexCardinal(eleve.Ident) + HexCardinal(metaMatiere.Ident) + HexCardinal(periode.Ident) +
                     "FDFF");
  TypeNoteExamen lu{};
  contexte.Lire(u"NOTEEXAMEN", hex, &lu);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroMetaMatiere, numeroMetaMatiere);
  EXPECT_EQ(lu.NumeroPeriodeNotation, numeroPeriode);
  EXPECT_EQ(lu.Note, 0xFFFD);

  auto* net = dynamic_cast<TNetNoteExamen*>(contexte.NetXi(u"NOTEEXAMEN"));
  ASSERT_NE(net, nullptr);
  // Without a grading period: no error.
  TypeNetNoteExamen stocke{};
  stocke.Ident = 2;
  stocke.IdentEleve = eleve.Ident;
  stocke.IdentMetaMatiere = metaMatiere.Ident;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroPeriodeNotation, 0u);
  // Without pupil nor subject: reported, 0 there.
  stocke.IdentEleve = 0;
  stocke.IdentMetaMatiere = 777;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.NumeroEleve, 0u);
  EXPECT_EQ(lu.NumeroMetaMatiere, 0u);
  const std::string messages = MessagesErreur(erreur);
  EXPECT_NE(messages.find("TXiEleve - IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("TXiMetaMatiere - IDENT = 777"), std::string::npos) << messages;
}

}  // namespace NetTableTrv_NoteExamenTest
