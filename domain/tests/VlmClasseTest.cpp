#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/OutilsCurseur.h"
#include "domain/VlmClasse.h"
#include "domain/VlmExamenScolaire.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "queries/RequetesVisu_Professeur.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_ExamenScolaire.h"
#include "tables/reference/TableTrv_MaquetteReleve.h"
#include "tables/reference/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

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

}  // namespace VlmClasseTest
