// The statuses of teachers: the default kind of a new row, the protection of
// the built-in rows, the definitive status of a new teacher, the indexes in
// reverse origin order.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/reference/tests/BaseListesEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_StatutTest {

TEST(TableTrv_Statut, UnNouveauStatutEstDefinitifQuelleQueSoitSonOrigine) {
  TBaseListesEssai base;
  TypeStatut r;
  r.Ident = 3;
  r.OrigineCreation = OCST_Pre_Provisoire;
  r.Libelle = u"x";
  r.Statut = STP_Aucun;
  base.B->Statuts->InitialiserArticle(r);
  EXPECT_EQ(r.Ident, 0u);
  EXPECT_EQ(r.OrigineCreation, OCST_Utilisateur);
  EXPECT_EQ(r.Statut, STP_Definitif);
  EXPECT_TRUE(r.Libelle.empty());
}

TEST(TableTrv_Statut, StatutDefinitifEtStatutDOrigine) {
  TBaseListesEssai base;
  TXiStatut* table = base.B->Statuts;
  // A base without the built-in statuses.
  EXPECT_EQ(table->GetStatutDefinitif(), 0u);
  const uint32_t utilisateur = base.CreerStatut(u"Stagiaire", OCST_Utilisateur, STP_Provisoire);
  EXPECT_EQ(table->GetStatutDefinitif(), 0u);
  EXPECT_EQ(table->NumeroStatutDOrigine(OCST_Utilisateur), 0u);

  const uint32_t provisoire = base.CreerStatut(u"Provisoire", OCST_Pre_Provisoire, STP_Provisoire);
  const uint32_t definitif = base.CreerStatut(u"Définitif", OCST_Pre_Definitif, STP_Definitif);
  EXPECT_EQ(table->GetStatutDefinitif(), definitif);
  EXPECT_EQ(table->NumeroStatutDOrigine(OCST_Pre_Provisoire), provisoire);
  EXPECT_EQ(table->NumeroStatutDOrigine(OCST_Utilisateur), 0u);
  // An origin outside the enumeration is not looked up.
  EXPECT_EQ(table->NumeroStatutDOrigine(static_cast<TypeOrigineCreationStatutProfesseur>(3)), 0u);
  EXPECT_EQ(table->NumeroStatutDOrigine(static_cast<TypeOrigineCreationStatutProfesseur>(255)), 0u);
  EXPECT_NE(utilisateur, 0u);
}

TEST(TableTrv_Statut, ProtectionDesStatutsPredefinis) {
  TBaseListesEssai base;
  TXiStatut* table = base.B->Statuts;
  const uint32_t provisoire = base.CreerStatut(u"Provisoire", OCST_Pre_Provisoire, STP_Provisoire);
  const uint32_t definitif = base.CreerStatut(u"Définitif", OCST_Pre_Definitif, STP_Definitif);
  const uint32_t utilisateur = base.CreerStatut(u"Contractuel", OCST_Utilisateur, STP_Aucun);
  const struct {
    const char* nom;
    uint32_t numero;
    bool permis;
  } cas[] = {
      {"provisoire", provisoire, false},
      {"définitif", definitif, false},
      {"utilisateur", utilisateur, true},
      {"inexistant", 42, true},
      {"zéro", 0, true},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(table->EstModifiable(c.numero), c.permis) << c.nom;
    EXPECT_EQ(table->EstSupprimable(c.numero), c.permis) << c.nom;
  }
  EXPECT_THROW(base.CreerStatut(u"Définitif bis", OCST_Pre_Definitif, STP_Definitif), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerStatut(u"Provisoire", OCST_Utilisateur, STP_Provisoire), EExceptionCreationImpossible);
}

TEST(TableTrv_Statut, IndexParOrigineDecroissante) {
  TBaseListesEssai base;
  TXiStatut* table = base.B->Statuts;
  base.CreerStatut(u"B", OCST_Utilisateur, STP_Provisoire);              // 1
  base.CreerStatut(u"Provisoire", OCST_Pre_Provisoire, STP_Provisoire);  // 2
  base.CreerStatut(u"A", OCST_Utilisateur, STP_Aucun);                   // 3
  base.CreerStatut(u"Définitif", OCST_Pre_Definitif, STP_Definitif);     // 4
  base.CreerStatut(u"C", OCST_Utilisateur, STP_Provisoire);              // 5
  // Origin 2, then 1, then the user rows by label, or by kind (equal kinds
  // in number order).
  EXPECT_EQ(NumerosIndexTrv(table->FIndexOrigineCreationLibelle), "[4, 2, 3, 1, 5]");
  EXPECT_EQ(NumerosIndexTrv(table->FIndexOrigineCreationStatut), "[4, 2, 1, 5, 3]");
  EXPECT_EQ(NumerosIndexTrv(table->FIndexOrigineCreation), "[2, 4]");
}

}  // namespace TableTrv_StatutTest
