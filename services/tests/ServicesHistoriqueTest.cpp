// The pupils' results of former years on a small school base: a parent
// named by its ident (which differs from the row's number here), the kind
// of each named pupil, class and teacher choosing the table it is checked
// in, the deletion of a summary row with its details, and the array
// deletion that then deletes the former teachers, pupils and classes no row
// names any more, unless the loop was broken off. The former teachers',
// pupils' and classes' services are recording doubles that delete the rows
// their array deletions name.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_ProfesseurHistorique.h"
#include "services/marks/ImplServiceTrv_Historique.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

namespace ServicesHistoriqueTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

const Chaine cInexistant = u"Article inexistant";

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class Historiques : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceHistorique>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceHistorique>(B.Liste());
    SimulerSuppressions(DescriptionServiceProfesseurHistorique, Base().XiProfesseurHistorique());
    SimulerSuppressions(DescriptionServiceEleveHistorique, Base().XiEleveHistorique());
    SimulerSuppressions(DescriptionServiceClasseHistorique, Base().XiClasseHistorique());
    Eleve = B.CreerEleve(u"Alice", 0);
    // Idents far from the numbers: a parent given by its number would be
    // another row, or none.
    Xi().SetDernierIdent(500);
  }
  void TearDown() override { S.reset(); }

  // The double deletes the rows of ATable its array deletion names.
  void SimulerSuppressions(const TDescriptionService& ADescription, TXiClientServeur_* ATable) {
    const TDescriptionService* description = &ADescription;
    D.Simuler(ADescription, [description, ATable](int32_t ASlot, void* const* A) {
      if (Methode(*description, ASlot, u"SupprimerTableau"))
        for (const uint32_t numero : Tableau(A, 1)) ATable->Supprimer(numero);
    });
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiHistorique& Xi() const { return *Base().XiHistorique(); }
  uint32_t Ident(uint32_t ANumero) const { return Xi().GetIdentDeNumero(ANumero); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat(
        {&Xi(), Base().XiProfesseurHistorique(), Base().XiEleveHistorique(), Base().XiClasseHistorique()});
  }

  // A result of the year (each row its own year, so that keys differ) of
  // the current pupil, made through the service.
  uint32_t Creer(uint32_t AAnnee, const std::function<void(TypeHistorique&)>& ARemplir = {}) {
    TypeHistorique h{};
    h.Annee = AAnnee;
    h.GenreEleveHistorique = EH_Eleve;
    h.NumeroEleve = Eleve;
    if (ARemplir) ARemplir(h);
    uint32_t numero = 0;
    S->CreerSurModele(h, numero);
    EXPECT_NE(numero, 0u);
    EXPECT_EQ(h.Ident, Ident(numero));
    return numero;
  }
  uint32_t ProfesseurHistorique(const Chaine& ANom) {
    TypeProfesseurHistorique p{};
    p.Nom = ANom;
    return LigneBrute(*Base().XiProfesseurHistorique(), p);
  }
  uint32_t EleveHistorique(const Chaine& ANom) {
    TypeEleveHistorique e{};
    e.Nom = ANom;
    return LigneBrute(*Base().XiEleveHistorique(), e);
  }
  uint32_t ClasseHistorique(const Chaine& ANom) {
    TypeClasseHistorique c{};
    c.Nom = ANom;
    return LigneBrute(*Base().XiClasseHistorique(), c);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceHistorique> S;
  uint32_t Eleve = 0;
};

TEST_F(Historiques, ModifierIdentPereFaitUnPereOuUnEnfant) {
  const uint32_t pere = Creer(2020);
  const uint32_t enfant = Creer(2021);
  ASSERT_NE(Ident(pere), pere);

  // Its own ident: a father naming itself.
  S->ModifierIdentPere(pere, Ident(pere));
  EXPECT_TRUE(Lire(Xi(), pere).EstPere);
  EXPECT_EQ(Lire(Xi(), pere).IdentHistoriquePere, Ident(pere));
  // Another's: a child of that row.
  S->ModifierIdentPere(enfant, Ident(pere));
  EXPECT_FALSE(Lire(Xi(), enfant).EstPere);
  EXPECT_EQ(Lire(Xi(), enfant).IdentHistoriquePere, Ident(pere));
  // A father made a child again stops being one.
  S->ModifierIdentPere(pere, Ident(enfant));
  EXPECT_FALSE(Lire(Xi(), pere).EstPere);

  // The father's number (no row has it as ident), 0, or an absent row:
  // refused, nothing changed.
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->ModifierIdentPere(enfant, pere); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->ModifierIdentPere(enfant, 0); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->ModifierIdentPere(99, Ident(pere)); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Historiques, CreerEtModifierDonnentLIdentStocke) {
  const uint32_t h = Creer(2020);
  TypeHistorique modele = Lire(Xi(), h);
  modele.Ident = 7;
  modele.MoyenneEleve = 3000;
  S->Modifier(h, modele);
  // The caller's record receives the stored ident, which the row keeps.
  EXPECT_EQ(modele.Ident, Ident(h));
  EXPECT_EQ(Lire(Xi(), h).Ident, Ident(h));
  EXPECT_EQ(Lire(Xi(), h).MoyenneEleve, 3000);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->Modifier(99, modele); }), cInexistant);
  EXPECT_EQ(Etat(), avant);

  S->ModifierMoyenneEleve(h, 2816);
  S->ModifierMoyenneClasse(h, 2560);
  EXPECT_EQ(Lire(Xi(), h).MoyenneEleve, 2816);
  EXPECT_EQ(Lire(Xi(), h).MoyenneClasse, 2560);
}

// Each reference checked in the table its kind names: a pupil must be
// given, a class, teacher, subject group or level may be 0.
TEST_F(Historiques, ReferencesSelonLeurGenre) {
  const uint32_t h = Creer(2020);
  const uint32_t ancien = EleveHistorique(u"Ancien");
  const uint32_t classeAncienne = ClasseHistorique(u"3B");
  const uint32_t profAncien = ProfesseurHistorique(u"Durand");
  // A current pupil's number that the former pupils' table does not have.
  const uint32_t eleve2 = B.CreerEleve(u"Bruno", 0);
  ASSERT_FALSE(Base().XiEleveHistorique()->ArticleExiste(eleve2));

  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    bool Refuse;
  };
  const Cas cas[] = {
      {"élève historique", [&] { S->ModifierNumeroEleve(h, EH_EleveHistorique, ancien); }, false},
      {"élève courant en historique", [&] { S->ModifierNumeroEleve(h, EH_EleveHistorique, eleve2); }, true},
      {"élève 0", [&] { S->ModifierNumeroEleve(h, EH_Eleve, 0); }, true},
      {"classe historique", [&] { S->ModifierNumeroClasse(h, CH_ClasseHistorique, classeAncienne); }, false},
      {"classe absente", [&] { S->ModifierNumeroClasse(h, CH_Classe, 77); }, true},
      {"classe 0", [&] { S->ModifierNumeroClasse(h, CH_ClasseHistorique, 0); }, false},
      {"professeur historique", [&] { S->ModifierNumeroProfesseur(h, PH_ProfesseurHistorique, profAncien); }, false},
      {"professeur absent", [&] { S->ModifierNumeroProfesseur(h, PH_Professeur, 77); }, true},
      {"professeur 0", [&] { S->ModifierNumeroProfesseur(h, PH_Professeur, 0); }, false},
      {"groupe absent", [&] { S->ModifierNumeroMetaMatiere(h, 77); }, true},
      {"groupe 0", [&] { S->ModifierNumeroMetaMatiere(h, 0); }, false},
      {"niveau absent", [&] { S->ModifierNumeroNiveau(h, 77); }, true},
      {"niveau 0", [&] { S->ModifierNumeroNiveau(h, 0); }, false},
      {"ligne absente", [&] { S->ModifierNumeroNiveau(99, 0); }, true},
  };
  for (const Cas& c : cas) {
    const std::string avant = Etat();
    const Chaine message = MessageDe(c.Appel);
    if (c.Refuse) {
      EXPECT_EQ(message, cInexistant) << c.Nom;
      EXPECT_EQ(Etat(), avant) << c.Nom;
    } else {
      EXPECT_EQ(message, u"(aucune exception)") << c.Nom;
    }
  }
  const TypeHistorique apres = Lire(Xi(), h);
  EXPECT_EQ(apres.GenreEleveHistorique, EH_EleveHistorique);
  EXPECT_EQ(apres.NumeroEleve, ancien);
  EXPECT_EQ(apres.GenreClasseHistorique, CH_ClasseHistorique);
  EXPECT_EQ(apres.NumeroClasse, 0u);
  EXPECT_EQ(apres.GenreProfesseurHistorique, PH_Professeur);
  EXPECT_EQ(apres.NumeroProfesseur, 0u);
}

TEST_F(Historiques, UnPereSupprimeEmporteSesEnfants) {
  const uint32_t pere = Creer(2020);
  S->ModifierIdentPere(pere, Ident(pere));
  std::vector<uint32_t> enfants;
  for (uint32_t annee : {2021u, 2022u, 2023u}) {
    enfants.push_back(Creer(annee));
    S->ModifierIdentPere(enfants.back(), Ident(pere));
  }
  const uint32_t autrePere = Creer(2024);
  S->ModifierIdentPere(autrePere, Ident(autrePere));
  const uint32_t autreEnfant = Creer(2025);
  S->ModifierIdentPere(autreEnfant, Ident(autrePere));
  ASSERT_EQ(Xi().NbArticles(), 6u);

  // A child alone leaves its father.
  S->Supprimer(autreEnfant);
  EXPECT_TRUE(Xi().ArticleExiste(autrePere));
  // A father with three children: four rows.
  S->Supprimer(pere);
  EXPECT_EQ(Xi().NbArticles(), 1u);
  EXPECT_TRUE(Xi().ArticleExiste(autrePere));
  EXPECT_EQ(MessageDe([&] { S->Supprimer(pere); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0); }), cInexistant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Historiques, SupprimerTableauPurgeLesHistoriquesQuePlusRienNeNomme) {
  const uint32_t durand = ProfesseurHistorique(u"Durand");
  const uint32_t martin = ProfesseurHistorique(u"Martin");
  const uint32_t ancien = EleveHistorique(u"Ancien");
  const uint32_t classe = ClasseHistorique(u"3B");
  // Durand named by two rows, Martin by one that stays; the former pupil
  // and class by the first row.
  const uint32_t h1 = Creer(2020, [&](TypeHistorique& H) {
    H.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    H.NumeroProfesseur = durand;
    H.GenreEleveHistorique = EH_EleveHistorique;
    H.NumeroEleve = ancien;
    H.GenreClasseHistorique = CH_ClasseHistorique;
    H.NumeroClasse = classe;
  });
  const uint32_t h2 = Creer(2021, [&](TypeHistorique& H) {
    H.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    H.NumeroProfesseur = durand;
  });
  const uint32_t h3 = Creer(2022, [&](TypeHistorique& H) {
    H.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    H.NumeroProfesseur = martin;
  });

  // One of Durand's two rows: nobody is left unnamed, no call.
  EXPECT_EQ(S->SupprimerTableau({h2}, OOT_ContinuerSiErreur), nullptr);
  EXPECT_TRUE(D.Journal().empty());

  // The last row naming Durand, the former pupil and the class: each
  // deleted through its service, teachers first; Martin stays.
  const IPtr<IResultatOperationTableau> partiel = Partiel(S->SupprimerTableau({h1}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(D.Journal(), (std::vector<std::string>{
                             "IServiceProfesseurHistorique.SupprimerTableau(" + Liste({durand}) + ",1)",
                             "IServiceEleveHistorique.SupprimerTableau(" + Liste({ancien}) + ",1)",
                             "IServiceClasseHistorique.SupprimerTableau(" + Liste({classe}) + ",1)",
                         }));
  EXPECT_FALSE(Base().XiProfesseurHistorique()->ArticleExiste(durand));
  EXPECT_TRUE(Base().XiProfesseurHistorique()->ArticleExiste(martin));
  EXPECT_TRUE(Xi().ArticleExiste(h3));
  EXPECT_EQ(Base().XiEleveHistorique()->NbArticles(), 0u);
  EXPECT_EQ(Base().XiClasseHistorique()->NbArticles(), 0u);
}

TEST_F(Historiques, TableauVideOuInterrompu) {
  const uint32_t h = Creer(2020);
  const uint32_t orphelin = ProfesseurHistorique(u"Orphelin");

  // The loop broken off by a failure under OOT_AnnulerSiErreur: no purge.
  EXPECT_NE(MessageDe([&] { S->SupprimerTableau({99, h}, OOT_AnnulerSiErreur); }), u"(aucune exception)");
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_TRUE(Base().XiProfesseurHistorique()->ArticleExiste(orphelin));

  // An empty array deletes no row, still purges, answers nil.
  EXPECT_EQ(S->SupprimerTableau(TOpenArray<uint32_t>(), OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(D.Journal(),
            (std::vector<std::string>{"IServiceProfesseurHistorique.SupprimerTableau(" + Liste({orphelin}) + ",1)"}));
  EXPECT_FALSE(Base().XiProfesseurHistorique()->ArticleExiste(orphelin));
  EXPECT_TRUE(Xi().ArticleExiste(h));

  // Under OOT_ContinuerSiErreurRetourSucces: the empty partial result.
  const IPtr<IResultatOperationTableau> vide =
      Partiel(S->SupprimerTableau(TOpenArray<uint32_t>(), OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(vide, nullptr);
  EXPECT_EQ(vide->NombreReussites(), 0);
  EXPECT_EQ(vide->NombreErreurs(), 0);
  // A failing element under OOT_ContinuerSiErreur is the loop's, not an
  // exception: the purge runs, the error comes back.
  const uint32_t autre = ProfesseurHistorique(u"Autre");
  const IPtr<IResultatOperationTableau> erreur = Partiel(S->SupprimerTableau({99, h}, OOT_ContinuerSiErreur));
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->NombreErreurs(), 1);
  EXPECT_EQ(erreur->NombreReussites(), 1);
  EXPECT_FALSE(Xi().ArticleExiste(h));
  EXPECT_FALSE(Base().XiProfesseurHistorique()->ArticleExiste(autre));
}

}  // namespace ServicesHistoriqueTest
