#include <gtest/gtest.h>

#include "domain/OutilsCurseur.h"
#include "domain/VlmAppreciationAnnuelle.h"
#include "domain/tests/DomaineEssai.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"

namespace VlmAppreciationAnnuelleTest {

using OutilsCurseur::NumeroCourant;

// Pupil E has, at the third-year level, a general annual appreciation, one
// for meta-subject 7 and one for meta-subject 7 tied to service 3; pupil F
// none.
struct TAppreciationsEssai {
  TAppreciationsEssai() {
    E = B.Eleve(u"E");
    F = B.Eleve(u"F");
    Niveau = B.Niveau(u"3ème", true);
    Generale = Creer(0, 0, u"Bonne année.");
    Discipline = Creer(7, 0, u"Progrès constants.");
    ParService = Creer(7, 3, u"Oral soigné.");
  }
  uint32_t Creer(uint32_t AMeta, uint32_t AService, const char16_t* ALibelle) {
    TypeAppreciationAnnuelle ligne{};
    ligne.NumeroEleve = E;
    ligne.NumeroNiveau = Niveau;
    ligne.NumeroMetaMatiere = AMeta;
    ligne.NumeroService = AService;
    ligne.Libelle = ALibelle;
    return CreerLigne(*B->XiAppreciationAnnuelle(), ligne);
  }
  TBaseCouranteEssai B;
  uint32_t E = 0, F = 0, Niveau = 0, Generale = 0, Discipline = 0, ParService = 0;
};

// Found by pupil, meta-subject and level, never the row tied to a service;
// a miss leaves the cursor where it was.
TEST(VlmAppreciationAnnuelle, ChercherAppreciationAnnuelle) {
  TAppreciationsEssai a;
  const struct {
    uint32_t Eleve, Meta, Niveau;
    bool Trouvee;
    uint32_t Courante;
  } cas[] = {
      {a.E, 0, a.Niveau, true, a.Generale},   {a.E, 7, a.Niveau, true, a.Discipline},
      {a.E, 8, a.Niveau, false, a.ParService}, {a.F, 7, a.Niveau, false, a.ParService},
      {a.E, 7, 0, false, a.ParService},        {0, 7, a.Niveau, false, a.ParService},
  };
  for (const auto& c : cas) {
    a.B->XiAppreciationAnnuelle()->GestionCourant()->Acceder(a.ParService);
    a.B->XiEleve()->GestionCourant()->Acceder(c.Eleve);
    EXPECT_EQ(VlmAppreciationAnnuelle::ChercherAppreciationAnnuelle(c.Meta, c.Niveau), c.Trouvee)
        << c.Eleve << " " << c.Meta;
    EXPECT_EQ(NumeroCourant(a.B->XiAppreciationAnnuelle()), c.Courante) << c.Eleve << " " << c.Meta;
  }
}

// Pupil E of class C sits an exam whose discipline FRANCAIS is his French,
// taught in C by "Enseignant"; C's principal teachers are "Principal",
// whose web profile lets him modify the other teachers' appreciations, and
// "Sans droit", whose profile does not.
TEST(VlmAppreciationAnnuelle, ProfesseurSaisitDiscipline) {
  TBaseCouranteEssai b;
  b.Professeur(u"Interne");
  TypeAutorisationProfesseur profil{};
  profil.Libelle = u"Principal";
  profil.AutInternet.AutProfPrincipal.ModifAppAutresProfs = true;
  const uint32_t avecDroit = CreerLigne(*b->XiAutorisationProfesseur(), profil);
  profil.Libelle = u"Sans droit";
  profil.AutInternet.AutProfPrincipal.ModifAppAutresProfs = false;
  const uint32_t sansDroit = CreerLigne(*b->XiAutorisationProfesseur(), profil);
  const uint32_t enseignant = b.Professeur(u"Enseignant", sansDroit);
  const uint32_t principal = b.Professeur(u"Principal", avecDroit);
  const uint32_t principalSansDroit = b.Professeur(u"Sans droit", sansDroit);
  const uint32_t autre = b.Professeur(u"Autre", avecDroit);
  const uint32_t classe = b.Classe(u"3A", 0, principal, principalSansDroit);
  const uint32_t autreClasse = b.Classe(u"3B", 0, autre);
  TypeMetaMatiere meta{};
  meta.Libelle = u"FRANCAIS";
  const uint32_t francais = CreerLigne(*b->XiMetaMatiere(), meta);
  TypeMatiere matiere{};
  matiere.Libelle = u"Français";
  const uint32_t matiereFrancais = CreerLigne(*b->XiMatiere(), matiere);
  const uint32_t eleve = b.Eleve(u"E");
  TypeEleve ligne;
  b->XiEleve()->LireArticle(eleve, ligne);
  ligne.NumeroExamenScolaire = 1;
  b->XiEleve()->ModifierArticle(eleve, ligne);
  TypeRelationMetaMatiereEleve relation{};
  relation.NumeroMetaMatiere = francais;
  relation.NumeroEleve = eleve;
  relation.NumeroMatiere = matiereFrancais;
  CreerLigne(*b->XiRelationMetaMatiereEleve(), relation);
  b.Appartenance(TypeGenreRessource::Classe, classe, eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
  b.Service(GS_Matiere, matiereFrancais, classe, 0, enseignant, 0);

  const struct {
    uint32_t Professeur, Classe;
    bool Attendu;
  } cas[] = {
      {enseignant, classe, true},          {principal, classe, true},  {principalSansDroit, classe, false},
      {autre, classe, false},              {0, classe, false},         {enseignant, autreClasse, false},
      {autre, autreClasse, true},
  };
  for (const auto& c : cas)
    EXPECT_EQ(VlmAppreciationAnnuelle::ProfesseurSaisitDiscipline(c.Professeur, francais, eleve, c.Classe), c.Attendu)
        << c.Professeur << " " << c.Classe;
}

}  // namespace VlmAppreciationAnnuelleTest
