#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmClasse.h"
#include "domain/VlmExamenScolaire.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "queries/RequetesVisu_Professeur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

namespace VlmClasseTest {

using OutilsCurseur::NumeroCourant;

TEST(TClasse, ProfesseursPrincipaux) {
  TBaseCouranteEssai B(0);
  const uint32_t dupont = B.Professeur(u"Dupont"), durand = B.Professeur(u"Durand");
  const uint32_t seulSecond = B.Classe(u"6A", 0, 0, durand);
  const uint32_t lesDeux = B.Classe(u"6B", 0, dupont, durand);
  const uint32_t aucun = B.Classe(u"6C");
  TRequetesVisuProfesseur* visu = B->RequetesVisuProfesseur();
  const Chaine nomDurand = visu->NomProfesseurDeNumero(durand, MNP_Civ_Nom_Prenom);
  EXPECT_EQ(TClasse::StrProfesseursPrincipal(seulSecond), nomDurand);
  EXPECT_EQ(TClasse::StrProfesseursPrincipal(lesDeux),
            visu->NomProfesseurDeNumero(dupont, MNP_Civ_Nom_Prenom) + u", " + nomDurand);
  EXPECT_EQ(TClasse::StrProfesseursPrincipal(aucun), u"");
  EXPECT_EQ(TClasse::StrProfesseursPrincipal(aucun + 10), u"");

  // Seen from a pupil of the class at a date.
  const uint32_t eleve = B.Eleve(u"Eleve");
  B.Appartenance(TypeGenreRessource::Classe, seulSecond, eleve, EncodeDate(2025, 9, 1), EncodeDate(2025, 12, 31));
  B.Appartenance(TypeGenreRessource::Classe, aucun, eleve, EncodeDate(2026, 1, 1), EncodeDate(2026, 7, 3));
  B.Appartenance(TypeGenreRessource::Classe, lesDeux, eleve, EncodeDate(2026, 7, 4), EncodeDate(2026, 7, 31));
  B->XiClasse()->GestionCourant()->Acceder(lesDeux);
  EXPECT_EQ(TClasse::StrProfesseursPrincipauxDeLEleve(eleve, EncodeDate(2025, 10, 1)), u"Durand");
  EXPECT_EQ(TClasse::StrProfesseursPrincipauxDeLEleve(eleve, EncodeDate(2026, 2, 1)), u"Sans");
  EXPECT_EQ(TClasse::StrProfesseursPrincipauxDeLEleve(eleve, EncodeDate(2026, 7, 10)), u"Dupont, Durand");
  EXPECT_EQ(TClasse::StrProfesseursPrincipauxDeLEleve(eleve + 10, EncodeDate(2025, 10, 1)), u"");
  EXPECT_EQ(NumeroCourant(B->XiClasse()), lesDeux);
}

TEST(TClasse, ArticleParDefautHorsDesListes) {
  TBaseCouranteEssai B(0);
  const uint32_t vide = B.Classe(u"");
  B->XiClasse()->SetNumeroClasseVide(vide);
  EXPECT_EQ(TClasse::GetNbrClasses(), 0u);
  EXPECT_EQ(TClasse::GetListeClasses().Count(), 0);
  const uint32_t c = B.Classe(u"6A");
  EXPECT_EQ(TClasse::GetNbrClasses(), 1u);
  ASSERT_EQ(TClasse::GetListeClasses().Count(), 1);
  EXPECT_EQ(TClasse::GetListeClasses().Element(0), c);
}

TEST(TClasse, NumeroParNom) {
  TBaseCouranteEssai B(0);
  const uint32_t c = B.Classe(u"6ème A");
  EXPECT_EQ(TClasse::GetArticleNumero(u" 6EME a "), c);
  EXPECT_EQ(TClasse::GetArticleNumero(u"6ème"), 0u);
  EXPECT_EQ(TClasse::StrNom(c), u"6ème A");
  EXPECT_EQ(TClasse::StrNom(0), u"");
}

TEST(TClasse, MaquetteParDefautSelonLaVersion) {
  const struct {
    uint8_t Dernier;
    bool Convertie;
  } cas[] = {{8, true}, {9, false}};
  for (const auto& k : cas) {
    TBaseCouranteEssai B(0);
    TServicesDomaineEssai services(B.Base);
    TypeMaquetteReleve maquette{};
    maquette.Libelle = u"Standard";
    const uint32_t standard = CreerLigne(*B->XiMaquetteReleve(), maquette);
    maquette.Libelle = u"Autre";
    const uint32_t autre = CreerLigne(*B->XiMaquetteReleve(), maquette);
    ASSERT_NE(autre, 0u);
    B->XiMaquetteReleve()->SetNumeroMaquetteStandard(standard);
    const uint32_t sans = B.Classe(u"6A");
    const uint32_t avec = B.Classe(u"6B");
    TypeClasse classe;
    B->XiClasse()->LireArticle(avec, classe);
    classe.NumeroMaquetteReleve = autre;
    B->XiClasse()->ModifierArticle(avec, classe);
    TClasse::ConvertirClassesApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({9, 0, 0, k.Dernier}));
    EXPECT_EQ(TClasse::NumeroMaquetteReleve(sans), k.Convertie ? standard : 0u) << int(k.Dernier);
    EXPECT_EQ(TClasse::NumeroMaquetteReleve(avec), autre) << int(k.Dernier);
  }
}

// ---- School-exam series labels

TEST(VlmExamenScolaire, LibellesDeSerie) {
  const struct {
    TypeOrigineCreationExamenScolaire Origine;
    const char16_t* Long;
  } cas[] = {
      {OCES_Utilisateur, u"Série Générale"},
      {OCES_Pre_BrevetSCLV2_LATIN, u"Série Générale"},
      {OCES_Pre_BrevetSCLV2_LANGUE, u"Série Générale ou étrangère"},
      {OCES_Pre_BrevetSCDPRO_LV2, u"Série Générale"},
      {OCES_Pre_BrevetSCDPRO_LANGUE, u"Série Générale ou étrangère"},
  };
  for (const auto& k : cas) {
    TBaseCouranteEssai B(0);
    TypeExamenScolaire examen{};
    examen.OrigineCreation = k.Origine;
    examen.Abreviation = u"DNB";
    examen.LibelleCourt = u"G";
    examen.LibelleLong = u"Générale";
    B->XiExamenScolaire()->GestionCourant()->Acceder(CreerLigne(*B->XiExamenScolaire(), examen));
    Chaine texte;
    VlmExamenScolaire::LibelleSerieExamenCourant(false, texte);
    EXPECT_EQ(texte, k.Long) << int(k.Origine);
    VlmExamenScolaire::LibelleSerieExamenCourant(true, texte);
    EXPECT_EQ(texte, u"Série G") << int(k.Origine);
    VlmExamenScolaire::AbreviationExamenCourant(texte);
    EXPECT_EQ(texte, u"DNB");
  }
}

TEST(VlmExamenScolaire, SansExamenCourant) {
  TBaseCouranteEssai B(0);
  B->XiExamenScolaire()->GestionCourant()->Acceder(0);
  Chaine texte = u"x";
  VlmExamenScolaire::AbreviationExamenCourant(texte);
  EXPECT_EQ(texte, u"");
  VlmExamenScolaire::LibelleSerieExamenCourant(false, texte);
  EXPECT_EQ(texte, u"Série ");
  VlmExamenScolaire::LibelleSerieExamenCourant(true, texte);
  EXPECT_EQ(texte, u"Série ");
}

bool EstExtraitPostBac(TBaseCouranteEssai& B, uint32_t AClasse) {
  TypeClasse classe;
  B->XiClasse()->LireArticle(AClasse, classe);
  return classe.EstExtraitPostBac;
}

bool EstExportePostBac(TBaseCouranteEssai& B, uint32_t AEleve) {
  TypeEleve eleve;
  B->XiEleve()->LireArticle(AEleve, eleve);
  return eleve.EstExportePostBac;
}

// Class A flagged with pupil EA (not flagged), class B not flagged with
// pupil EB (flagged).
struct TPostBacEssai {
  TPostBacEssai() : B(0), Services(B.Base) {
    A = B.Classe(u"TA");
    C = B.Classe(u"TB");
    EA = B.Eleve(u"Arnaud");
    EB = B.Eleve(u"Bernard");
    B.Appartenance(TypeGenreRessource::Classe, A, EA, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    B.Appartenance(TypeGenreRessource::Classe, C, EB, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    TypeClasse classe;
    B->XiClasse()->LireArticle(A, classe);
    classe.EstExtraitPostBac = true;
    B->XiClasse()->ModifierArticle(A, classe);
    TypeEleve eleve;
    B->XiEleve()->LireArticle(EB, eleve);
    eleve.EstExportePostBac = true;
    B->XiEleve()->ModifierArticle(EB, eleve);
  }
  TBaseCouranteEssai B;
  TServicesDomaineEssai Services;
  uint32_t A, C, EA, EB;
};

TEST(TClasse, ExtractionPostBacSelonLaVersion) {
  const struct {
    std::vector<uint8_t> Version;
    bool ClasseA, EleveA, EleveB;
  } cas[] = {
      // Before 9.0.0.16 every flag is reset, pupils included.
      {{9, 0, 0, 15}, false, false, false},
      // Before 11.0.0.4 a flagged class passes its flag on to its pupils.
      {{9, 0, 0, 16}, true, true, true},
      {{11, 0, 0, 3}, true, true, true},
      {{11, 0, 0, 4}, true, false, true},
  };
  for (const auto& k : cas) {
    TPostBacEssai p;
    TClasse::ConvertirClassesApresChargement(
        Type_ProduitMorvaneKelsa::CreerVersion({k.Version[0], k.Version[1], k.Version[2], k.Version[3]}));
    const std::string version = std::to_string(k.Version[0]) + "." + std::to_string(k.Version[3]);
    EXPECT_EQ(EstExtraitPostBac(p.B, p.A), k.ClasseA) << version;
    EXPECT_FALSE(EstExtraitPostBac(p.B, p.C)) << version;
    EXPECT_EQ(EstExportePostBac(p.B, p.EA), k.EleveA) << version;
    EXPECT_EQ(EstExportePostBac(p.B, p.EB), k.EleveB) << version;
  }
}

TEST(TClasse, ModifierExtractionPostBac) {
  TPostBacEssai p;
  const uint32_t horsAnnee = p.B.Eleve(u"Colin");
  p.B.Appartenance(TypeGenreRessource::Classe, p.C, horsAnnee, EncodeDate(2024, 9, 1), EncodeDate(2025, 7, 3));
  p.B->XiClasse()->GestionCourant()->Acceder(p.A);
  EXPECT_TRUE(TClasse::ModifierEstExtraitPostBac(p.C, true));
  EXPECT_TRUE(EstExtraitPostBac(p.B, p.C));
  EXPECT_TRUE(EstExportePostBac(p.B, p.EB));
  // A pupil of the class in another year keeps his flag.
  EXPECT_FALSE(EstExportePostBac(p.B, horsAnnee));
  EXPECT_EQ(NumeroCourant(p.B->XiClasse()), p.A);
  EXPECT_FALSE(TClasse::ModifierEstExtraitPostBac(0, true));
  EXPECT_FALSE(TClasse::ModifierEstExtraitPostBac(p.C + 10, true));
  EXPECT_TRUE(TClasse::ModifierEstExtraitPostBacClasseCourante(false));
  EXPECT_FALSE(EstExtraitPostBac(p.B, p.A));
}

TEST(TClasse, DateDuConseilDeClasse) {
  TBaseCouranteEssai B(0);
  const uint32_t c = B.Classe(u"6A"), autre = B.Classe(u"6B");
  const auto periode = [&](const char16_t* ALibelle, TypeOrigineCreationPeriodeNotation AOrigine) {
    TypePeriodeNotation p{};
    p.Libelle = ALibelle;
    p.OrigineCreation = AOrigine;
    return CreerLigne(*B->XiPeriodeNotation(), p);
  };
  const uint32_t t1 = periode(u"Trimestre 1", OCPN_Pre_Trimestre1);
  const uint32_t t2 = periode(u"Trimestre 2", OCPN_Pre_Trimestre2);
  const uint32_t libre = periode(u"Stage", OCPN_Utilisateur);
  const auto conseil = [&](uint32_t AClasse, uint32_t APeriode, TDateTime ADate) {
    TypeRelationPeriodeNotationClasse r{};
    r.NumeroClasse = AClasse;
    r.NumeroPeriodeNotation = APeriode;
    r.DateConseilSaisie = ADate;
    CreerLigne(*B->XiRelationPeriodeNotationClasse(), r);
  };
  conseil(c, t1, EncodeDate(2025, 12, 9));
  conseil(autre, t1, -1);
  conseil(c, libre, EncodeDate(2026, 3, 1));
  const struct {
    uint32_t Classe, Periode;
    TDateTime Attendue;
  } cas[] = {{c, t1, EncodeDate(2025, 12, 9)}, {autre, t1, 0}, {c, t2, 0}, {c, libre, 0}, {c, 0, 0}, {0, t1, 0}};
  for (const auto& k : cas)
    EXPECT_EQ(TClasse::GetDateConseilDeClasse(k.Classe, k.Periode), k.Attendue) << k.Classe << " " << k.Periode;
}

TEST(VlmClasse, RangDesClassesDansLOrdreDesNoms) {
  TBaseCouranteEssai B(0);
  const uint32_t b6 = B.Classe(u"6B"), a6 = B.Classe(u"6A"), c5 = B.Classe(u"5C");
  B->XiClasse()->GestionCourant()->Acceder(a6);
  const struct {
    uint32_t Classe, Rang;
  } cas[] = {{c5, 1}, {a6, 2}, {b6, 3}};
  for (const auto& k : cas) {
    TypeEnsembleCardinal rangs;
    TGardeCurseur garde(B->XiClasse());
    B->XiClasse()->GestionCourant()->Acceder(k.Classe);
    VlmClasse::AjouterRangClasseCourante(rangs)();
    ASSERT_EQ(rangs.Count(), 1) << k.Classe;
    EXPECT_EQ(rangs.Element(0), k.Rang) << k.Classe;
    EXPECT_EQ(NumeroCourant(B->XiClasse()), k.Classe);
  }
  TypeEnsembleCardinal tous;
  TClasse::ParcourirClasses(VlmClasse::AjouterRangClasseCourante(tous));
  EXPECT_EQ(tous.Count(), 3);
  EXPECT_EQ(NumeroCourant(B->XiClasse()), a6);
}

}  // namespace VlmClasseTest
