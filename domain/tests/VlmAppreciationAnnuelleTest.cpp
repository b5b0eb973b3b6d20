#include <gtest/gtest.h>

#include "domain/OutilsCurseur.h"
#include "domain/VlmAppreciationAnnuelle.h"
#include "domain/tests/DomaineEssai.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/teaching/TableTrv_AppreciationAnnuelle.h"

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

}  // namespace VlmAppreciationAnnuelleTest
