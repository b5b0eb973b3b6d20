#include "storage/administrative-import/NetTableTrv_EleveGEP.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_RegimeSortie.h"

namespace NetTableTrv_EleveGEPTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerElevesGEP(TNetBase* ANetBase) { TInstanciateurEleveGEP::Instancier(ANetBase); }

std::string HexTexteGEP(const std::string& ATexte) {
  std::string hex = HexCardinal(static_cast<uint32_t>(ATexte.size()));
  static const char* kChiffres = "0123456789ABCDEF";
  for (unsigned char c : ATexte) {
    hex += kChiffres[c >> 4];
    hex += kChiffres[c & 15];
  }
  return hex;
}

const std::string kZeros8 = "0000000000000000";

// Rows of the tables the records refer to: a regime without label
// (ident 71), an exit regime (72, the empty one), a base establishment
// (73, principal) and a division of another base establishment (74).
struct TLignesGEP {
  uint32_t RegimeSansLibelle, RegimeSortie, EtablissementPrincipal, AutreEtablissement, Division;
};

TLignesGEP CreerLignesGEP(TBaseXiTrv* ABase) {
  TLignesGEP l{};
  TypeRegimeEleve regime;
  ABase->XiRegimeEleve()->InitialiserArticle(regime);
  regime.Ident = 71;
  l.RegimeSansLibelle = ABase->XiRegimeEleve()->CreerArticle(regime);
  TypeRegimeSortie sortie;
  ABase->XiRegimeSortie()->InitialiserArticle(sortie);
  sortie.Ident = 72;
  l.RegimeSortie = ABase->XiRegimeSortie()->CreerArticle(sortie);
  ABase->XiRegimeSortie()->SetNumeroRegimeSortieVide(l.RegimeSortie);
  TypeEtablissementBase etablissement;
  ABase->XiEtablissementBase()->InitialiserArticle(etablissement);
  etablissement.Ident = 73;
  etablissement.Rang = Et_Principal;
  l.EtablissementPrincipal = ABase->XiEtablissementBase()->CreerArticle(etablissement);
  etablissement.Ident = 75;
  etablissement.Rang = Et_Secondaire;
  l.AutreEtablissement = ABase->XiEtablissementBase()->CreerArticle(etablissement);
  TypeDivisionGEP division;
  ABase->XiDivisionGEP()->InitialiserArticle(division);
  division.Ident = 74;
  division.Nom = u"3A";
  division.NumeroEtablissementBase = l.AutreEtablissement;
  l.Division = ABase->XiDivisionGEP()->CreerArticle(division);
  return l;
}

// A timetable-product record: names, the current year's regime, the
// previous year's class "4B", the division by ident.
std::string HexEleveGEPQEL(bool AAvant16, uint32_t AIdentRegime, uint32_t AIdentDivision) {
  std::string h = HexCardinal(9) + HexCourte("MARTIN", 25) + HexCourte("Lea", 25) + HexCourte("", 25) +
                  HexCourte("", 25) + HexCourte("E12", 11);
  if (AAvant16) h += HexCardinal(0);
  h += HexCourte("NAT1", 16) + kZeros8 + HexCardinal(0) + HexCardinal(0) + HexCardinal(0) + "01";
  h += HexCardinal(0) + "01" + HexCardinal(AIdentRegime) + HexCardinal(999) + HexCardinal(0) + kZeros8 + kZeros8 +
       HexCourte("3A", 16);
  h += HexCardinal(0) + "00" + HexCardinal(0) + HexCardinal(0) + HexCardinal(0) + kZeros8 + kZeros8 +
       HexCourte("4B", 16);
  h += HexCardinal(AIdentDivision) + HexCourte("0600000000", 20) + "01";
  for (int i = 0; i < 4; ++i) h += HexCourte("rue", 32);
  h += HexCourte("29200", 5) + HexCardinal(0) + HexCardinal(0) + HexCardinal(0) + HexCardinal(0) +
       HexCourte("lea@x.fr", 60) + kZeros8 + "01" + HexCardinal(55);
  return h;
}

}  // namespace

TEST(NetTableTrv_EleveGEP, ClasseSelonProduitEtVersion) {
  EXPECT_EQ(TContexteMatieresEssai(PMK_QEL, CreerVersion({15}), DeclarerElevesGEP).ClasseNetXi(u"ELEVEGEP"),
            "TNetEleveGEPQELAvant1600");
  EXPECT_EQ(TContexteMatieresEssai(PMK_QEL, CreerVersion({19, 9}), DeclarerElevesGEP).ClasseNetXi(u"ELEVEGEP"),
            "TNetEleveGEPQELAvantTarvik");
  EXPECT_EQ(TContexteMatieresEssai(PMK_QEL, CreerVersion({20}), DeclarerElevesGEP).ClasseNetXi(u"ELEVEGEP"),
            "TNetEleveGEP");
  EXPECT_EQ(TContexteMatieresEssai(PMK_VIRAMEL, CreerVersion({19}), DeclarerElevesGEP).ClasseNetXi(u"ELEVEGEP"), "nil");
  EXPECT_EQ(TContexteMatieresEssai(PMK_TARVIK, CreerVersion({21}), DeclarerElevesGEP).ClasseNetXi(u"ELEVEGEP"),
            "TNetEleveGEP");
}

TEST(NetTableTrv_EleveGEP, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerElevesGEP);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const TLignesGEP l = CreerLignesGEP(base);
  TypeEleveGEP eleve{};
  eleve.Ident = 3;
  eleve.Nom = u"N";
  eleve.InfoNaissance.Sexe = true;
  eleve.InfoAnneeEnCours.Redoublant = true;
  eleve.InfoAnneeEnCours.NumeroRegimeEleve = l.RegimeSansLibelle;
  eleve.InfoAnneeEnCours.NumeroRegimeSortie = l.RegimeSortie;
  eleve.InfoAnneePrecedente.NomClasse = u"4B";
  eleve.NumeroDivision = l.Division;
  eleve.AdhesionTransport = true;
  eleve.IdPrv = 8;
  eleve.NumeroEtablissementBase = l.EtablissementPrincipal;
  eleve.NumeroCoordonneesMemoire = 5;
  const std::string hex = contexte.Ecrire(u"ELEVEGEP", &eleve);
  const std::string attendu = HexCardinal(3) + HexTexteGEP("N") + HexTexteGEP("") + HexTexteGEP("") +
                              HexTexteGEP("") + HexTexteGEP("") + HexTexteGEP("") + kZeros8 + HexCardinal(0) +
                              HexCardinal(0) + HexCardinal(0) + "01" + HexCardinal(0) + "01" + HexCardinal(71) +
                              HexCardinal(72) + HexCardinal(0) + kZeros8 + kZeros8 + HexCardinal(0) +
                              HexTexteGEP("4B") + HexCardinal(0) + HexCardinal(74) + HexCardinal(0) + HexCardinal(0) +
                              kZeros8 + "01" + HexCardinal(8) + HexCardinal(73) + kZeros8;
  EXPECT_EQ(hex, attendu);
  TypeEleveGEP lu{};
  lu.NumeroCoordonneesMemoire = 5;
  lu.ATraiter = true;
  contexte.Lire(u"ELEVEGEP", hex, &lu);
  EXPECT_EQ(lu.Nom, u"N");
  EXPECT_TRUE(lu.InfoNaissance.Sexe);
  EXPECT_EQ(lu.InfoAnneeEnCours.NumeroRegimeEleve, l.RegimeSansLibelle);
  EXPECT_EQ(lu.InfoAnneeEnCours.NumeroRegimeSortie, l.RegimeSortie);
  EXPECT_EQ(lu.InfoAnneePrecedente.NomClasse, u"4B");
  EXPECT_EQ(lu.NumeroDivision, l.Division);
  EXPECT_EQ(lu.IdPrv, 8u);
  EXPECT_EQ(lu.NumeroEtablissementBase, l.EtablissementPrincipal);
  // Fields no stored form holds keep the article's value.
  EXPECT_EQ(lu.NumeroCoordonneesMemoire, 5u);
  EXPECT_TRUE(lu.ATraiter);
  // A zero exit regime is reported.
  std::string sansSortie = attendu;
  const std::string sortie = "01" + HexCardinal(71) + HexCardinal(72);
  sansSortie.replace(sansSortie.find(sortie), sortie.size(), "01" + HexCardinal(71) + HexCardinal(0));
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"ELEVEGEP", "41725469" + sansSortie, erreur);
  EXPECT_NE(MessagesErreur(erreur).find("IDENT = 0"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_EleveGEP, EmploiDuTempsAvantTarvik) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({17}), DeclarerElevesGEP);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const TLignesGEP l = CreerLignesGEP(base);
  const std::string hex = HexEleveGEPQEL(false, 71, 74);
  ASSERT_EQ(hex.size(), 2u * 899);
  TypeEleveGEP lu{};
  lu.ATraiter = true;
  lu.DateModifSconet = 12.5;
  contexte.Lire(u"ELEVEGEP", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.Nom, u"MARTIN");
  EXPECT_EQ(lu.Prenom, u"Lea");
  EXPECT_EQ(lu.NumeroDansEtablissement, u"E12");
  EXPECT_EQ(lu.NumeroNational, u"NAT1");
  EXPECT_TRUE(lu.InfoNaissance.Sexe);
  EXPECT_TRUE(lu.InfoAnneeEnCours.Redoublant);
  // From 16 the regime without label is kept; the stored exit regime is
  // ignored for the empty one.
  EXPECT_EQ(lu.InfoAnneeEnCours.NumeroRegimeEleve, l.RegimeSansLibelle);
  EXPECT_EQ(lu.InfoAnneeEnCours.NumeroRegimeSortie, l.RegimeSortie);
  EXPECT_EQ(lu.InfoAnneePrecedente.NomClasse, u"4B");
  EXPECT_EQ(lu.InfoAnneePrecedente.NumeroEtablissement, 0u);
  EXPECT_EQ(lu.NumeroDivision, l.Division);
  EXPECT_EQ(lu.NumeroEtablissementBase, l.AutreEtablissement);
  EXPECT_TRUE(lu.AdhesionTransport);
  EXPECT_EQ(lu.IdPrv, 55u);
  EXPECT_FALSE(lu.ATraiter);
  EXPECT_EQ(lu.DateModifSconet, 0.0);
  // A division that designates no row: the principal base establishment,
  // and the unknown division reported.
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"ELEVEGEP", "41725469" + HexEleveGEPQEL(false, 71, 4040), erreur);
  EXPECT_NE(MessagesErreur(erreur).find("IDENT = 4040"), std::string::npos) << MessagesErreur(erreur);
  const uint32_t numero = base->XiEleveGEP()->GetNumeroDIdent(9);
  ASSERT_NE(numero, 0u);
  base->XiEleveGEP()->LireArticle(numero, lu);
  EXPECT_EQ(lu.NumeroDivision, 0u);
  EXPECT_EQ(lu.NumeroEtablissementBase, l.EtablissementPrincipal);
}

TEST(NetTableTrv_EleveGEP, EmploiDuTempsAvant16) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({15}), DeclarerElevesGEP);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const TLignesGEP l = CreerLignesGEP(base);
  const std::string hex = HexEleveGEPQEL(true, 71, 74);
  ASSERT_EQ(hex.size(), 2u * 903);
  TypeEleveGEP lu{};
  contexte.Lire(u"ELEVEGEP", hex, &lu);
  EXPECT_EQ(lu.NumeroNational, u"NAT1");
  EXPECT_EQ(lu.InfoAnneePrecedente.NomClasse, u"4B");
  EXPECT_EQ(lu.IdPrv, 55u);
  // Below 16 the regime without label is "no regime".
  EXPECT_EQ(lu.InfoAnneeEnCours.NumeroRegimeEleve, 0u);
  EXPECT_EQ(lu.NumeroEtablissementBase, l.AutreEtablissement);
  // The regime is required there.
  EXPECT_THROW(contexte.Lire(u"ELEVEGEP", HexEleveGEPQEL(true, 0, 74), &lu), Exception);
}

}  // namespace NetTableTrv_EleveGEPTest
