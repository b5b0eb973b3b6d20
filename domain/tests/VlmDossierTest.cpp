#include <gtest/gtest.h>

#include <string>

#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_Dossier.h"
#include "domain/VlmDossier.h"
#include "domain/VlmLieuDossier.h"
#include "domain/VlmObjetDossier.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesVieScolaireEssai.h"
#include "platform/Conversions.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_Punition.h"

namespace VlmDossierTest {

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

uint32_t Dossier(TBaseCouranteEssai& ABase, uint32_t AEleve, TDateTime ADate,
                 TypeGenreCategorieDossier ACategorie = CD_Comportement) {
  TypeDossier dossier{};
  dossier.NumeroEleve = AEleve;
  dossier.DateDossier = ADate;
  dossier.GenreCategorieDossier = ACategorie;
  dossier.Commentaire = u"Bagarre";
  return CreerLigne(*ABase->XiDossier(), dossier);
}

uint32_t Element(TBaseCouranteEssai& ABase, uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement) {
  TypeElementDossier element{};
  element.NumeroDossier = ADossier;
  element.GenreElement = AGenre;
  element.NumeroElement = AElement;
  return CreerLigne(*ABase->XiElementDossier(), element);
}

// A punishment with one file per entry of ATaillesDossiers: a file of size
// 1 holds the punishment alone, of size 2 also an absence.
struct TPunitionAvecDossiers {
  TPunitionAvecDossiers(TBaseCouranteEssai& ABase, std::initializer_list<int> ATaillesDossiers) {
    const uint32_t eleve = ABase.Eleve(u"Durand");
    TypePunition punition{};
    punition.NumeroEleve = eleve;
    Punition = CreerLigne(*ABase->XiPunition(), punition);
    for (const int taille : ATaillesDossiers) {
      const uint32_t dossier = Dossier(ABase, eleve, EncodeDate(2026, 3, 2));
      Dossiers.push_back(dossier);
      Element(ABase, dossier, GE_Punition, Punition);
      if (taille == 2) Element(ABase, dossier, GE_Absence, 7);
    }
  }
  uint32_t Punition;
  std::vector<uint32_t> Dossiers;
};

std::vector<std::string> Suppressions(const std::vector<uint32_t>& ADossiers) {
  std::vector<std::string> appels;
  for (const uint32_t dossier : ADossiers) appels.push_back("Dossier.Supprimer " + std::to_string(dossier));
  return appels;
}

TEST(ServiceTrv_Dossier, DossiersEnDoubleDesPunitions) {
  const struct {
    const char* Nom;
    std::initializer_list<int> Tailles;
    std::vector<size_t> Supprimes;  // indexes in the files made
  } cas[] = {
      {"deux seuls et un partage", {1, 2, 1}, {0, 2}},
      {"trois seuls: le dernier reste", {1, 1, 1}, {0, 1}},
      {"un seul", {1}, {}},
      {"deux partages", {2, 2}, {}},
  };
  for (const auto& c : cas) {
    TBaseCouranteEssai base(0);
    TJournauxDomaineInscrits journaux;
    TServicesVieScolaireEssai services(base.Base);
    const TPunitionAvecDossiers punition(base, c.Tailles);
    ServiceTrv_Dossier::SupprimerDossiersEnDoubleDesPunitions();
    std::vector<uint32_t> attendus;
    for (const size_t i : c.Supprimes) attendus.push_back(punition.Dossiers[i]);
    EXPECT_EQ(services.Appels(), Suppressions(attendus)) << c.Nom;
    // Each deletion is journaled with the file's ident.
    EXPECT_EQ(journaux.Lignes().size(), attendus.size()) << c.Nom;
  }
}

TEST(TDossier, DossiersDUnePeriode) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t avant = Dossier(base, eleve, EncodeDate(2026, 3, 1) + 0.5);
  const uint32_t premier = Dossier(base, eleve, EncodeDate(2026, 3, 2) + 0.3);
  const uint32_t dernier = Dossier(base, eleve, EncodeDate(2026, 3, 6) + 14.0 / 24);
  Dossier(base, eleve, EncodeDate(2026, 3, 7));
  EXPECT_EQ(TexteTableauEssai(
                TDossier::ListeDossiersDEleve(eleve, EncodeDate(2026, 3, 2), EncodeDate(2026, 3, 6)).VersTableau()),
            TexteTableauEssai({premier, dernier}));
  EXPECT_EQ(TDossier::ListeDossiersDEleve(eleve).Count(), 4);
  EXPECT_EQ(TDossier::ListeDossiersDEleve(eleve).Element(0), avant);
}

TEST(TDossier, CouleursEtLibellesDesCategories) {
  const struct {
    TypeGenreCategorieDossier Categorie;
    TColor Couleur;
    const char* Libelle;
  } cas[] = {{CD_Comportement, 0x8080E0, "Comportement"},
             {CD_Sante, 0x64CA6D, "Santé"},
             {CD_Social, 0xE3A484, "Famille / Social"},
             {CD_Divers, 0x7EA6F4, "Divers"},
             {CD_Stage, 0xFFFFFF, ""},
             {CD_Aucun, 0xFFFFFF, ""}};
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  for (const auto& c : cas) {
    const uint32_t dossier = Dossier(base, eleve, EncodeDate(2026, 3, 2) + static_cast<int>(c.Categorie), c.Categorie);
    EXPECT_EQ(TDossier::GetCouleurCategorieDossier(dossier), c.Couleur) << c.Libelle;
    EXPECT_EQ(TDossier::CouleurCategorie(c.Categorie), c.Couleur) << c.Libelle;
    EXPECT_EQ(Texte(TDossier::StrGenreCategorieDossier(dossier)), c.Libelle);
    EXPECT_EQ(Texte(VlmObjetDossier::StrCategorieDossier(c.Categorie)), c.Libelle);
  }
  EXPECT_ANY_THROW(TDossier::GetCouleurCategorieDossier(99));
  EXPECT_EQ(Texte(TDossier::StrGenreCategorieDossier(99)), "");
  EXPECT_EQ(Texte(TDossier::StrCommentaire(99)), "");
}

TEST(VlmObjetDossier, CouleurEtLibelleDUnObjet) {
  TBaseCouranteEssai base(0);
  TypeObjetDossier objet{};
  objet.Libelle = u"Retards répétés";
  objet.Couleur = 0x123456;
  const uint32_t numero = CreerLigne(*base->XiObjetDossier(), objet);
  EXPECT_EQ(VlmObjetDossier::CouleurObjetDossier(numero), 0x123456);
  EXPECT_EQ(VlmObjetDossier::CouleurObjetDossier(0), 0xFFFFFF);
  EXPECT_EQ(Texte(TObjetDossier::StrLibelle(numero)), "Retards répétés");
  EXPECT_ANY_THROW(TObjetDossier::StrLibelle(99));
  int visites = 0;
  EXPECT_FALSE(VlmObjetDossier::PourChaqueObjetDossierDeCategorie([&] { return ++visites > 5; }, CD_Comportement));
  EXPECT_EQ(visites, 1);
  EXPECT_EQ(Texte(TLieuDossier::StrNom(99)), "");
}

TEST(ServiceTrv_Dossier, ParcoursDesElements) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Durand");
  const uint32_t dossier = Dossier(base, eleve, EncodeDate(2026, 3, 2));
  const uint32_t a = Element(base, dossier, GE_Absence, 3);
  const uint32_t b = Element(base, dossier, GE_Punition, 4);
  std::vector<uint32_t> vus;
  EXPECT_FALSE(ServiceTrv_Dossier::PourChaqueElementDuDossier(dossier, [&] {
    vus.push_back(OutilsCurseur::NumeroCourant(base->XiElementDossier()));
    return false;
  }));
  EXPECT_EQ(vus, (std::vector<uint32_t>{a, b}));
  EXPECT_TRUE(ServiceTrv_Dossier::PourChaqueElementDeGenre(GE_Punition, 4, [] { return true; }));
  base->XiDossier()->GestionCourant()->Acceder(dossier);
  EXPECT_EQ(ServiceTrv_Dossier::NombreElementsDuDossierCourant(), 2);
}

}  // namespace VlmDossierTest
