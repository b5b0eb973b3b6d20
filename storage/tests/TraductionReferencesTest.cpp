#include "storage/common/TraductionReferences.h"

#include <gtest/gtest.h>

#include "storage/tests/NetBaseStockageEssai.h"
#include "tables/structure/TableTrv_Departement.h"

namespace TraductionReferencesTest {

namespace {

struct CasLecture {
  const char* Nom;
  bool IdentConnu;   // the department's own ident, else AIdent
  uint32_t Ident;
  bool Obligatoire;
  uint32_t Defaut;
  bool AvecDefaut;
  bool NumeroAttendu;  // the department's number expected
  uint32_t Attendu;    // otherwise this value
  const char* Erreur;
};

const CasLecture kCasLecture[] = {
    {"zero facultatif", false, 0, false, 0, false, false, 0, "<nil>"},
    {"zero obligatoire", false, 0, true, 0, false, false, 0,
     "Erreur conversion déserialisation TXiVille | Article inexistant TXiDepartement - IDENT = 0"},
    {"zero obligatoire avec defaut", false, 0, true, 9, true, false, 9, "<nil>"},
    {"ident connu", true, 0, true, 0, false, true, 0, "<nil>"},
    {"ident inconnu", false, 77, false, 0, false, false, 0,
     "Erreur conversion déserialisation TXiVille | Article inexistant TXiDepartement - IDENT = 77"},
    {"ident inconnu avec defaut", false, 77, false, 4, true, false, 4, "<nil>"},
};

}  // namespace

TEST(TraductionReferences, IdentVersNumeroSelonObligationEtDefaut) {
  TContexteStockageEssai contexte;
  const uint32_t numero = contexte.CreerDepartement(u"75", u"Paris");
  const uint32_t ident = contexte.Departements()->GetIdentDeNumero(numero);
  ASSERT_NE(ident, 0u);
  for (const CasLecture& cas : kCasLecture) {
    SCOPED_TRACE(cas.Nom);
    IPtr<IResultat> erreur;
    const uint32_t resultat = IdentVersNumero(contexte.Departements(), cas.IdentConnu ? ident : cas.Ident,
                                              cas.Obligatoire, cas.Defaut, cas.AvecDefaut, erreur, contexte.Villes());
    EXPECT_EQ(resultat, cas.NumeroAttendu ? numero : cas.Attendu);
    EXPECT_EQ(ArbreResultatStockage(erreur), cas.Erreur);
  }
}

TEST(TraductionReferences, EchecsDUnArticleSousUnSeulParent) {
  TContexteStockageEssai contexte;
  IPtr<IResultat> erreur;
  EXPECT_EQ(IdentVersNumero(contexte.Departements(), 5, false, 0, false, erreur, contexte.Villes()), 0u);
  EXPECT_EQ(IdentVersNumero(contexte.Departements(), 6, false, 0, false, erreur, contexte.Villes()), 0u);
  EXPECT_EQ(ArbreResultatStockage(erreur),
            "Erreur conversion déserialisation TXiVille | Article inexistant TXiDepartement - IDENT = 5"
            " | Article inexistant TXiDepartement - IDENT = 6");
}

TEST(TraductionReferences, SansTableProprietaireNiCible) {
  TContexteStockageEssai contexte;
  IPtr<IResultat> erreur;
  EXPECT_EQ(IdentVersNumero(contexte.Departements(), 5, false, 0, false, erreur, nullptr), 0u);
  EXPECT_EQ(ArbreResultatStockage(erreur),
            "Erreur conversion déserialisation Table obsolète et supprimée | Article inexistant TXiDepartement - "
            "IDENT = 5");
  IPtr<IResultat> erreurCible;
  EXPECT_EQ(IdentVersNumero(nullptr, 5, false, 0, false, erreurCible, contexte.Villes()), 0u);
  EXPECT_EQ(ArbreResultatStockage(erreurCible),
            "Erreur conversion déserialisation TXiVille | Article inexistant  - IDENT = 5");
}

TEST(TraductionReferences, NumeroVersIdentSelonObligationEtDefaut) {
  TContexteStockageEssai contexte;
  const uint32_t numero = contexte.CreerDepartement(u"75", u"Paris");
  const uint32_t ident = contexte.Departements()->GetIdentDeNumero(numero);
  IPtr<IResultat> erreur;
  EXPECT_EQ(NumeroVersIdent(contexte.Departements(), numero, true, 0, false, erreur, contexte.Villes()), ident);
  EXPECT_EQ(NumeroVersIdent(contexte.Departements(), 0, false, 0, false, erreur, contexte.Villes()), 0u);
  EXPECT_EQ(ArbreResultatStockage(erreur), "<nil>");
  EXPECT_EQ(NumeroVersIdent(contexte.Departements(), numero + 40, false, 3, true, erreur, contexte.Villes()), 3u);
  EXPECT_EQ(ArbreResultatStockage(erreur), "<nil>");
  EXPECT_EQ(NumeroVersIdent(contexte.Departements(), numero + 40, false, 0, false, erreur, contexte.Villes()), 0u);
  EXPECT_EQ(NumeroVersIdent(contexte.Departements(), 0, true, 0, false, erreur, contexte.Villes()), 0u);
  EXPECT_EQ(ArbreResultatStockage(erreur), "Erreur conversion sérialisation TXiVille | Article inexistant TXiDepartement"
                                           " - Numero = " + std::to_string(numero + 40) +
                                           " | Article inexistant TXiDepartement - Numero = 0");
}

TEST(TraductionReferences, ArticleSupprimeNeSeTraduitPlus) {
  TContexteStockageEssai contexte;
  const uint32_t numero = contexte.CreerDepartement(u"75", u"Paris");
  const uint32_t ident = contexte.Departements()->GetIdentDeNumero(numero);
  contexte.Departements()->Supprimer(numero);
  IPtr<IResultat> erreur;
  EXPECT_EQ(IdentVersNumero(contexte.Departements(), ident, false, 0, false, erreur, contexte.Villes()), 0u);
  EXPECT_EQ(NumeroVersIdent(contexte.Departements(), numero, false, 0, false, erreur, contexte.Villes()), 0u);
  EXPECT_EQ(erreur->GetResultats().Length(), 2);
}

}  // namespace TraductionReferencesTest
