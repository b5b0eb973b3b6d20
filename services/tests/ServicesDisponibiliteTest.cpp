// The availabilities of resources and courses on a small school base: the
// rows the block operations leave (overrides, blocking kinds, merges, cuts),
// a random run of adds and removes checked against a plain model of the
// weeks of each place, a failure inside a call undoing the whole call, the
// plain operations, the standard availabilities and copies, and the
// adjustments to the school year, a moved period and new fortnights.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Disponibilite.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace ServicesDisponibiliteTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Partiel;

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (const uint8_t s : ASemaines) domaine.Inclure(s);
  return domaine;
}

TypeDomaine Plage(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

// Every other week from APremiere to 52.
TypeDomaine UneSurDeux(uint8_t APremiere) {
  TypeDomaine domaine;
  for (uint8_t s = APremiere; s <= 52; s += 2) domaine.Inclure(s);
  return domaine;
}

// A hook that lets AAutorisees writes through (creations, modifications and
// deletions together), then refuses every other.
class TRefusApres final : public THookXi {
 public:
  TRefusApres(TXi* AXi, int32_t AAutorisees) : THookXi(AXi), FReste(AAutorisees) {}
  bool AvantCreation(uint32_t, const void*) override { return Ecrire(); }
  bool AvantModification(uint32_t, const void*, const void*) override { return Ecrire(); }
  bool AvantSuppression(uint32_t, const void*) override { return Ecrire(); }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}
  bool Refuse = false;

 private:
  bool Ecrire() {
    if (FReste-- > 0) return true;
    Refuse = true;
    return false;
  }
  int32_t FReste;
};

class Disponibilites : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceDisponibilite>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceDisponibilite>(B.Liste());
    for (uint32_t* professeur : {&ProfesseurDefaut, &Professeur, &Professeur2, &NonDesigne}) {
      TypeProfesseur ligne{};
      ligne.Nom = u"P" + IntToStr(professeur - &ProfesseurDefaut);
      *professeur = LigneBrute(*Base().XiProfesseur(), ligne);
    }
    Base().XiProfesseur()->SetNumeroProfesseurVide(ProfesseurDefaut);
    Base().XiProfesseur()->SetNumeroProfesseurNonDesigne(NonDesigne);
    Cours = LigneBrute(*Base().XiCours(), TypeCours{});
    Base().ParametresAnnee()->SetDomaineFrequence(TypeFrequencePlace::QZ1, UneSurDeux(1));
    Base().ParametresAnnee()->SetDomaineFrequence(TypeFrequencePlace::QZ2, UneSurDeux(2));
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiDisponibilite& Xi() const { return *Base().XiDisponibilite(); }

  uint32_t Brute(TypeGenreArticleDispo AGenre, uint32_t ANumero, TypeGenreDisponibilite AGenreDispo, uint32_t ADebut,
                 uint32_t AFin, const TypeDomaine& ADomaine) {
    TypeDisponibilite ligne{};
    ligne.GenreArticle = AGenre;
    ligne.NumeroArticle = ANumero;
    ligne.GenreDisponibilite = AGenreDispo;
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    ligne.DomaineDisponibilite = ADomaine;
    return LigneBrute(Xi(), ligne);
  }
  void Ajouter(TypeGenreDisponibilite K, uint32_t a, uint32_t c, const TypeDomaine& D, uint32_t N = 0) {
    S->AjouterArticleNumero(GA_Professeur, N == 0 ? Professeur : N, K, a, c, D);
  }
  void Enlever(TypeGenreDisponibilite K, uint32_t a, uint32_t c, const TypeDomaine& D, uint32_t N = 0) {
    S->EnleverArticleNumero(GA_Professeur, N == 0 ? Professeur : N, K, a, c, D);
  }

  // The article's rows of the kind as "first-last [weeks]", by first place.
  std::vector<std::string> Rangs(TypeGenreDisponibilite K, uint32_t N = 0,
                                 TypeGenreArticleDispo G = GA_Professeur) const {
    std::vector<TypeDisponibilite> lignes;
    TDynArray<uint32_t> numeros;
    Xi().GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      const TypeDisponibilite ligne = Lire(Xi(), numero);
      if (ligne.GenreArticle == G && ligne.NumeroArticle == (N == 0 ? Professeur : N) && ligne.GenreDisponibilite == K)
        lignes.push_back(ligne);
    }
    std::sort(lignes.begin(), lignes.end(), [](const TypeDisponibilite& A, const TypeDisponibilite& B) {
      return A.PlaceDebut != B.PlaceDebut ? A.PlaceDebut < B.PlaceDebut : A.PlaceFin < B.PlaceFin;
    });
    std::vector<std::string> textes;
    for (const TypeDisponibilite& ligne : lignes)
      textes.push_back(std::to_string(ligne.PlaceDebut) + "-" + std::to_string(ligne.PlaceFin) + " " +
                       VersUtf8(ligne.DomaineDisponibilite.VersChaineCourte()));
    return textes;
  }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi()}); }

  TBaseServicesEssai B;
  IPtr<IServiceDisponibilite> S;
  uint32_t ProfesseurDefaut = 0;
  uint32_t Professeur = 0;
  uint32_t Professeur2 = 0;
  uint32_t NonDesigne = 0;
  uint32_t Cours = 0;
};

using V = std::vector<std::string>;

// ---- Block operations

TEST_F(Disponibilites, UneIndisponibiliteDureCoupeLeVoeu) {
  Ajouter(GD_Voeu, 8, 15, DomaineComplet);
  Ajouter(GD_IndisponibiliteDure, 10, 12, DomaineComplet);
  EXPECT_EQ(Rangs(GD_Voeu), (V{"8-9 [1..52]", "13-15 [1..52]"}));
  EXPECT_EQ(Rangs(GD_IndisponibiliteDure), (V{"10-12 [1..52]"}));
}

TEST_F(Disponibilites, DeuxVoeuxVoisinsDesMemesSemainesNeFontQuUneLigne) {
  Ajouter(GD_Voeu, 7, 9, Plage(1, 10));
  Ajouter(GD_Voeu, 5, 6, Plage(1, 10));
  EXPECT_EQ(Rangs(GD_Voeu), (V{"5-9 [1..10]"}));
  // On the other side, and over it: still one row.
  Ajouter(GD_Voeu, 10, 11, Plage(1, 10));
  Ajouter(GD_Voeu, 6, 8, Plage(1, 10));
  EXPECT_EQ(Rangs(GD_Voeu), (V{"5-11 [1..10]"}));
}

TEST_F(Disponibilites, LesGenresBloquants) {
  // A soft unavailability under a hard one: nothing.
  Ajouter(GD_IndisponibiliteDure, 4, 6, Plage(1, 10));
  Ajouter(GD_IndisponibiliteSouple, 4, 6, Plage(1, 10));
  EXPECT_EQ(Rangs(GD_IndisponibiliteSouple), V{});
  // Around it and on other weeks: only what the hard one leaves.
  Ajouter(GD_IndisponibiliteSouple, 2, 8, Plage(1, 12));
  EXPECT_EQ(Rangs(GD_IndisponibiliteSouple), (V{"2-3 [1..12]", "4-6 [11..12]", "7-8 [1..12]"}));
  // A hard one where one is: only what is missing, merged.
  Ajouter(GD_IndisponibiliteDure, 3, 6, Plage(1, 10));
  EXPECT_EQ(Rangs(GD_IndisponibiliteDure), (V{"3-6 [1..10]"}));
  // A wish is blocked by the soft ones (which all hold week 12 from 2 to
  // 8), not by the hard ones.
  Ajouter(GD_Voeu, 0, 9, Semaines({12}));
  EXPECT_EQ(Rangs(GD_Voeu), (V{"0-1 [12]", "9-9 [12]"}));
  // A priority takes the other priority's place.
  Ajouter(GD_Priorite1, 20, 25, Plage(1, 4));
  Ajouter(GD_Priorite2, 22, 23, Plage(1, 4));
  EXPECT_EQ(Rangs(GD_Priorite1), (V{"20-21 [1..4]", "24-25 [1..4]"}));
  EXPECT_EQ(Rangs(GD_Priorite2), (V{"22-23 [1..4]"}));
}

TEST_F(Disponibilites, LesSemainesSeReunissentOuSeSeparent) {
  Ajouter(GD_Voeu, 3, 4, Semaines({1}));
  Ajouter(GD_Voeu, 3, 4, Semaines({2}));
  EXPECT_EQ(Rangs(GD_Voeu), (V{"3-4 [1..2]"}));
  EXPECT_EQ(Xi().NbArticles(), 1u);

  Ajouter(GD_Voeu, 15, 18, Semaines({1}), Professeur2);
  Ajouter(GD_Voeu, 13, 16, Semaines({2}), Professeur2);
  EXPECT_EQ(Rangs(GD_Voeu, Professeur2), (V{"13-14 [2]", "15-16 [1..2]", "17-18 [1]"}));
}

TEST_F(Disponibilites, EnleverCoupeLaLigneSurSesSemaines) {
  Ajouter(GD_Voeu, 1, 6, Semaines({10, 11}));
  Enlever(GD_Voeu, 3, 4, Semaines({10}));
  EXPECT_EQ(Rangs(GD_Voeu), (V{"1-2 [10..11]", "3-4 [11]", "5-6 [10..11]"}));
  // Weeks the row does not hold leave it whole.
  const std::string avant = Etat();
  Enlever(GD_Voeu, 0, 9, Semaines({30}));
  EXPECT_EQ(Etat(), avant);
  // A block over several rows takes each one's places off.
  Enlever(GD_Voeu, 2, 5, Semaines({10, 11}));
  EXPECT_EQ(Rangs(GD_Voeu), (V{"1-1 [10..11]", "6-6 [10..11]"}));
}

TEST_F(Disponibilites, EntreesRefuseesOuSansEffet) {
  Ajouter(GD_Voeu, 1, 6, Semaines({10, 11}));
  const std::string avant = Etat();
  EXPECT_THROW(Ajouter(GD_Voeu, 5, 2, DomaineComplet), EArgumentInvalide);
  EXPECT_THROW(Enlever(GD_Voeu, 5, 2, DomaineComplet), EArgumentInvalide);
  // No week: nothing to add or take off (weeks past 52 are none).
  Ajouter(GD_Voeu, 8, 9, DomaineVide);
  Ajouter(GD_Voeu, 8, 9, Semaines({53}));
  Enlever(GD_Voeu, 1, 6, Semaines({54}));
  EXPECT_EQ(Etat(), avant);
}

// The weeks of each place of one article, per kind: what the block
// operations must leave, computed plainly.
struct TModele {
  static constexpr uint32_t cPlaces = 24;
  std::array<std::array<TypeDomaine, cPlaces>, 5> Semaines{};

  void Enlever(TypeGenreDisponibilite K, uint32_t a, uint32_t c, const TypeDomaine& D) {
    for (uint32_t p = a; p <= c; ++p) Semaines[K][p] = Semaines[K][p] - D;
  }
  void Ajouter(TypeGenreDisponibilite K, uint32_t a, uint32_t c, const TypeDomaine& D) {
    switch (K) {
      case GD_IndisponibiliteSouple: Enlever(GD_Voeu, a, c, D); break;
      case GD_IndisponibiliteDure:
        Enlever(GD_Voeu, a, c, D);
        Enlever(GD_IndisponibiliteSouple, a, c, D);
        break;
      case GD_Priorite1: Enlever(GD_Priorite2, a, c, D); break;
      case GD_Priorite2: Enlever(GD_Priorite1, a, c, D); break;
      case GD_Voeu: break;
    }
    const TypeGenreDisponibilite bloquant = K == GD_Voeu ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure;
    for (uint32_t p = a; p <= c; ++p) {
      const TypeDomaine ajout = K == bloquant ? D : D - Semaines[bloquant][p];
      Semaines[K][p] = Semaines[K][p] + ajout;
    }
  }
};

class DisponibilitesAleatoires : public Disponibilites {
 protected:
  // The rows of the article agree with the model: of one kind they never
  // share a place, each holds a week, and each place carries the model's
  // weeks; with AFusionnees, no two runs side by side have the same weeks.
  void Verifier(const TModele& AModele, bool AFusionnees, const std::string& AOperation) {
    for (int k = 0; k < 5; ++k) {
      const auto K = static_cast<TypeGenreDisponibilite>(k);
      std::array<TypeDomaine, TModele::cPlaces> vues{};
      std::array<int, TModele::cPlaces> nombres{};
      std::vector<TypeDisponibilite> lignes;
      TDynArray<uint32_t> numeros;
      Xi().GetNumerosArticles(numeros);
      for (const uint32_t numero : numeros) {
        const TypeDisponibilite ligne = Lire(Xi(), numero);
        if (ligne.NumeroArticle != Professeur || ligne.GenreDisponibilite != K) continue;
        lignes.push_back(ligne);
        ASSERT_GT(ligne.DomaineDisponibilite.NombreSemaines(), 0) << AOperation;
        ASSERT_LE(ligne.PlaceDebut, ligne.PlaceFin) << AOperation;
        ASSERT_LT(ligne.PlaceFin, TModele::cPlaces) << AOperation;
        for (uint32_t p = ligne.PlaceDebut; p <= ligne.PlaceFin; ++p) {
          vues[p] = ligne.DomaineDisponibilite;
          ++nombres[p];
        }
      }
      for (uint32_t p = 0; p < TModele::cPlaces; ++p) {
        ASSERT_LE(nombres[p], 1) << "kind " << k << " place " << p << " after " << AOperation;
        ASSERT_TRUE(vues[p] == AModele.Semaines[k][p])
            << "kind " << k << " place " << p << ": " << VersUtf8(vues[p].VersChaineCourte()) << " instead of "
            << VersUtf8(AModele.Semaines[k][p].VersChaineCourte()) << " after " << AOperation;
      }
      if (!AFusionnees) continue;
      for (const TypeDisponibilite& x : lignes)
        for (const TypeDisponibilite& y : lignes)
          ASSERT_FALSE(x.PlaceFin + 1 == y.PlaceDebut && x.DomaineDisponibilite == y.DomaineDisponibilite)
              << "kind " << k << ": " << x.PlaceFin << " and " << y.PlaceDebut << " not merged after " << AOperation;
    }
  }
  struct TOperation {
    bool Ajout;
    TypeGenreDisponibilite Genre;
    uint32_t Debut, Fin;
    TypeDomaine Domaine;
    std::string Texte() const {
      return std::string(Ajout ? "add " : "remove ") + std::to_string(Genre) + " " + std::to_string(Debut) + "-" +
             std::to_string(Fin) + " " + VersUtf8(Domaine.VersChaineCourte());
    }
  };
  TOperation Tirer(std::mt19937& AGenerateur, bool AVoeuxSeuls) {
    std::uniform_int_distribution<uint32_t> place(0, TModele::cPlaces - 1);
    std::uniform_int_distribution<int> genre(0, 4);
    std::uniform_int_distribution<int> semaines(1, 15);
    TOperation o;
    o.Ajout = AVoeuxSeuls || (AGenerateur() % 3 != 0);
    o.Genre = AVoeuxSeuls ? GD_Voeu : static_cast<TypeGenreDisponibilite>(genre(AGenerateur));
    o.Debut = place(AGenerateur);
    o.Fin = place(AGenerateur);
    if (o.Debut > o.Fin) std::swap(o.Debut, o.Fin);
    // Four weeks only, so that rows often meet with the same weeks.
    const int masque = semaines(AGenerateur);
    for (uint8_t s = 1; s <= 4; ++s)
      if ((masque >> (s - 1)) & 1) o.Domaine.Inclure(s);
    return o;
  }
  void Appliquer(const TOperation& AOperation) {
    if (AOperation.Ajout)
      Ajouter(AOperation.Genre, AOperation.Debut, AOperation.Fin, AOperation.Domaine);
    else
      Enlever(AOperation.Genre, AOperation.Debut, AOperation.Fin, AOperation.Domaine);
  }
};

TEST_F(DisponibilitesAleatoires, DesVoeuxSeulsRestentDisjointsEtFusionnes) {
  std::mt19937 generateur(1789);
  for (int serie = 0; serie < 4; ++serie) {
    TModele modele;
    for (int i = 0; i < 40; ++i) {
      const TOperation o = Tirer(generateur, true);
      Appliquer(o);
      modele.Ajouter(o.Genre, o.Debut, o.Fin, o.Domaine);
      Verifier(modele, true, o.Texte());
      if (HasFatalFailure()) return;
    }
    S->SupprimerTableau(Xi().NumerosDisponibilitesDArticle(Professeur, GA_Professeur).VersTableau(),
                        OOT_AnnulerSiErreur);
  }
}

TEST_F(DisponibilitesAleatoires, AjoutsEtRetraitsDeTousGenres) {
  std::mt19937 generateur(1848);
  TModele modele;
  for (int i = 0; i < 250; ++i) {
    const TOperation o = Tirer(generateur, false);
    Appliquer(o);
    if (o.Ajout)
      modele.Ajouter(o.Genre, o.Debut, o.Fin, o.Domaine);
    else
      modele.Enlever(o.Genre, o.Debut, o.Fin, o.Domaine);
    Verifier(modele, false, o.Texte());
    if (HasFatalFailure()) return;
  }
}

// A write refused anywhere inside a call, recursive steps included, undoes
// the whole call and reaches the caller.
TEST_F(DisponibilitesAleatoires, UnRefusAuMilieuAnnuleToutLAppel) {
  std::mt19937 generateur(1914);
  TModele modele;
  int refus = 0;
  for (int i = 0; i < 120; ++i) {
    const TOperation o = Tirer(generateur, false);
    const std::string avant = Etat();
    auto* hook = new TRefusApres(&Xi(), static_cast<int32_t>(generateur() % 6));
    Xi().AjouterHook(hook);
    bool leve = false;
    try {
      Appliquer(o);
    } catch (const Exception&) {
      leve = true;
    }
    const bool refuse = hook->Refuse;
    Xi().RetirerHook(hook);
    delete hook;
    EXPECT_EQ(leve, refuse) << o.Texte();
    if (leve) {
      ++refus;
      ASSERT_EQ(Etat(), avant) << o.Texte();
    } else if (o.Ajout) {
      modele.Ajouter(o.Genre, o.Debut, o.Fin, o.Domaine);
    } else {
      modele.Enlever(o.Genre, o.Debut, o.Fin, o.Domaine);
    }
    Verifier(modele, false, o.Texte());
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(refus, 10);
}

// ---- Plain operations

TEST_F(Disponibilites, OperationsSimples) {
  uint32_t d = 0;
  S->Creer(GA_Professeur, Professeur, GD_Voeu, 9, 3, Semaines({5}), d);
  TypeDisponibilite ligne = Lire(Xi(), d);
  EXPECT_EQ(ligne.PlaceDebut, 9u);
  EXPECT_EQ(ligne.PlaceFin, 3u);
  // The places as given, the grid's size not asked.
  S->ModifierPlaces(d, 2, 5000);
  EXPECT_EQ(Lire(Xi(), d).PlaceFin, 5000u);
  S->ModifierDomaine(d, Semaines({5}));
  S->ModifierDomaine(d, Semaines({6, 53}));
  EXPECT_EQ(VersUtf8(Lire(Xi(), d).DomaineDisponibilite.VersChaineCourte()), "[6]");
  // Week 53 alone is a domain to write; no bit at all deletes.
  S->ModifierDomaine(d, Semaines({53}));
  EXPECT_TRUE(Xi().ArticleExiste(d));
  S->ModifierDomaine(d, DomaineVide);
  EXPECT_FALSE(Xi().ArticleExiste(d));
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierDomaine(d, DomaineComplet), EExceptionArticleInexistant);
  // A row of a missing teacher: the table refuses it.
  uint32_t refusee = 0;
  EXPECT_ANY_THROW(S->Creer(GA_Professeur, 999, GD_Voeu, 1, 2, DomaineComplet, refusee));
}

TEST_F(Disponibilites, LesTableauxNeComptentPasLeursSucces) {
  const uint32_t a = Brute(GA_Professeur, Professeur, GD_Voeu, 1, 2, DomaineComplet);
  const uint32_t b = Brute(GA_Professeur, Professeur, GD_Voeu, 4, 5, DomaineComplet);
  IPtr<IResultat> r = S->ModifierPlacesTableau({a, 77, b}, 6, 7, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(r));
  EXPECT_EQ(Partiel(r)->NombreReussites(), 0);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(r)->NumerosEnErreur()), std::vector<uint32_t>{77});
  EXPECT_EQ(Lire(Xi(), b).PlaceDebut, 6u);
  r = S->SupprimerTableau({a, 77, b}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(r));
  EXPECT_EQ(Partiel(r)->NombreReussites(), 0);
  EXPECT_EQ(Xi().NbArticles(), 0u);
  EXPECT_FALSE(S->SupprimerTableau({}, OOT_ContinuerSiErreur));
}

TEST_F(Disponibilites, CopiesEtValeursStandards) {
  Brute(GA_Professeur, ProfesseurDefaut, GD_Voeu, 1, 2, DomaineComplet);
  Brute(GA_Professeur, ProfesseurDefaut, GD_IndisponibiliteDure, 5, 6, Semaines({3}));
  Brute(GA_Professeur, Professeur, GD_Voeu, 10, 12, Semaines({4}));
  Brute(GA_Professeur, NonDesigne, GD_Voeu, 20, 21, Semaines({4}));
  // A copy goes beside the destination's rows.
  EXPECT_FALSE(S->CopierArticle(GA_Professeur, ProfesseurDefaut, Professeur, OOT_AnnulerSiErreur));
  EXPECT_EQ(Rangs(GD_Voeu), (V{"1-2 [1..52]", "10-12 [4]"}));
  EXPECT_EQ(Rangs(GD_IndisponibiliteDure), (V{"5-6 [3]"}));

  // Every teacher but the default one and the one not yet designated takes
  // the default's rows instead of its own.
  S->AffecterStandardsATousLesArticles(GA_Professeur);
  EXPECT_EQ(Rangs(GD_Voeu), (V{"1-2 [1..52]"}));
  EXPECT_EQ(Rangs(GD_Voeu, Professeur2), (V{"1-2 [1..52]"}));
  EXPECT_EQ(Rangs(GD_Voeu, NonDesigne), (V{"20-21 [4]"}));
  EXPECT_EQ(Rangs(GD_Voeu, ProfesseurDefaut), (V{"1-2 [1..52]"}));
  const std::string avant = Etat();
  S->AffecterStandardsATousLesArticles(GA_Cours);
  EXPECT_EQ(Etat(), avant);

  // New standard values: rooms and rows of another article are refused
  // before anything changes.
  TypeDisponibilite standard{};
  standard.GenreArticle = GA_Professeur;
  standard.NumeroArticle = ProfesseurDefaut;
  standard.GenreDisponibilite = GD_IndisponibiliteSouple;
  standard.PlaceDebut = 7;
  standard.PlaceFin = 8;
  standard.DomaineDisponibilite = Semaines({1});
  TypeDisponibilite autre = standard;
  autre.NumeroArticle = Professeur;
  EXPECT_THROW(S->AffecterValeursStandards(GA_Salle, TTypeDisponibiliteDynArray{standard}), EArgumentInvalide);
  EXPECT_THROW(S->AffecterValeursStandards(GA_Professeur, TTypeDisponibiliteDynArray{standard, autre}),
               EArgumentInvalide);
  EXPECT_EQ(Etat(), avant);
  S->AffecterValeursStandards(GA_Professeur, TTypeDisponibiliteDynArray{standard});
  EXPECT_EQ(Rangs(GD_Voeu, ProfesseurDefaut), V{});
  EXPECT_EQ(Rangs(GD_IndisponibiliteSouple, ProfesseurDefaut), (V{"7-8 [1]"}));
  EXPECT_EQ(Rangs(GD_Voeu), (V{"1-2 [1..52]"}));
}

// ---- Adjustments

TEST_F(Disponibilites, FinDAnneeAvanceeAvecPeriodesConservees) {
  Brute(GA_Professeur, Professeur, GD_Voeu, 1, 2, Plage(1, 40));
  Brute(GA_Professeur, Professeur, GD_Voeu, 3, 4, Plage(39, 40));
  const uint32_t cours = Brute(GA_Cours, Cours, GD_Voeu, 1, 2, Plage(1, 40));
  const TypeDomainesFrequences frequences{Plage(1, 52), UneSurDeux(1), UneSurDeux(2)};
  S->MAJDisposRessourcesSurChangementAnneeScolaire(true, DomaineVide, DomaineVide, 38, 40, frequences);
  EXPECT_EQ(Rangs(GD_Voeu), (V{"1-2 [1..38]"}));
  EXPECT_EQ(VersUtf8(Lire(Xi(), cours).DomaineDisponibilite.VersChaineCourte()), "[1..40]");

  // A later last week: each fortnight the row held at the old end goes on.
  Brute(GA_Professeur, Professeur2, GD_Voeu, 1, 2, UneSurDeux(1) * Plage(1, 38));
  Brute(GA_Professeur, Professeur2, GD_Voeu, 5, 6, Plage(1, 38));
  S->MAJDisposRessourcesSurChangementAnneeScolaire(true, DomaineVide, DomaineVide, 42, 38, frequences);
  EXPECT_EQ(Rangs(GD_Voeu, Professeur2),
            (V{"1-2 [1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37,39,41]", "5-6 [1..42]"}));
}

// Without kept periods every resource's availabilities are built again
// from its fortnight grids: none is lost, none overlaps.
TEST_F(Disponibilites, ChangementDAnneeSansPeriodesReconstruit) {
  ASSERT_GT(Base().ParametresGrille()->GetPlacesParSemaine(), 12);
  Ajouter(GD_Voeu, 2, 4, DomaineComplet);
  Ajouter(GD_IndisponibiliteDure, 6, 7, UneSurDeux(1));
  Ajouter(GD_IndisponibiliteSouple, 9, 9, DomaineComplet, Professeur2);
  // Priorities are not rebuilt: they never come back as unavailabilities.
  Ajouter(GD_Priorite1, 11, 12, DomaineComplet, Professeur2);
  const TypeDomainesFrequences frequences{Plage(1, 52), UneSurDeux(1), UneSurDeux(2)};
  S->MAJDisposRessourcesSurChangementAnneeScolaire(false, Plage(1, 26), Plage(27, 52), 52, 52, frequences);
  EXPECT_EQ(Rangs(GD_Voeu), (V{"2-4 [1..52]"}));
  EXPECT_EQ(Rangs(GD_IndisponibiliteDure), (V{"6-7 " + VersUtf8(UneSurDeux(1).VersChaineCourte())}));
  EXPECT_EQ(Rangs(GD_IndisponibiliteSouple, Professeur2), (V{"9-9 [1..52]"}));
  EXPECT_EQ(Rangs(GD_Priorite1, Professeur2), V{});
  EXPECT_EQ(Rangs(GD_IndisponibiliteDure, Professeur2), V{});
}

TEST_F(Disponibilites, ClasseDuPremierCalendrierOuDUnAutre) {
  TypeCalendrier calendrier{};
  calendrier.Rang = 1;
  const uint32_t premier = LigneBrute(*Base().XiCalendrier(), calendrier);
  calendrier.Rang = 2;
  calendrier.Libelle = u"B";
  const uint32_t second = LigneBrute(*Base().XiCalendrier(), calendrier);
  ASSERT_NE(second, 0u);
  TypeClasse classe{};
  classe.Nom = u"6A";
  classe.NumeroCalendrier = premier;
  const uint32_t c1 = LigneBrute(*Base().XiClasse(), classe);
  classe.Nom = u"6B";
  classe.NumeroCalendrier = second;
  const uint32_t c2 = LigneBrute(*Base().XiClasse(), classe);
  ASSERT_NE(c1, 0u);
  ASSERT_NE(c2, 0u);
  for (const uint32_t c : {c1, c2}) {
    Brute(GA_Classe, c, GD_Voeu, 1, 1, Plage(1, 10));
    Brute(GA_Classe, c, GD_Voeu, 5, 5, Plage(40, 50));
  }
  const TypeDomainesFrequences frequences{Plage(1, 52), UneSurDeux(1), UneSurDeux(2)};
  S->MAJDisposRessourcesSurChangementAnneeScolaire(false, Plage(1, 20), Plage(30, 52), 52, 52, frequences);
  // Only what the class's weeks of reference see comes back, on all the
  // fortnight weeks.
  EXPECT_EQ(Rangs(GD_Voeu, c1, GA_Classe), (V{"1-1 [1..52]"}));
  EXPECT_EQ(Rangs(GD_Voeu, c2, GA_Classe), (V{"5-5 [1..52]"}));
}

TEST_F(Disponibilites, AnneeEnCoursDecalee) {
  // Weeks 3 to 10 become weeks 1 to 8 of the new year.
  Brute(GA_Professeur, Professeur, GD_Voeu, 1, 2, Plage(5, 6));
  Brute(GA_Professeur, Professeur, GD_Voeu, 4, 4, Semaines({1}));
  const uint32_t cours = Brute(GA_Cours, Cours, GD_Voeu, 1, 2, Plage(5, 6));
  S->MAJDisposRessourcesSurModifAnneeScolaireEnCours(3, 52, 52);
  EXPECT_EQ(Rangs(GD_Voeu), (V{"1-2 [3..4]"}));
  EXPECT_EQ(VersUtf8(Lire(Xi(), cours).DomaineDisponibilite.VersChaineCourte()), "[5..6]");
}

TEST_F(Disponibilites, PeriodeDeplacee) {
  TypeCalendrier calendrier{};
  calendrier.Rang = 1;
  const uint32_t cal = LigneBrute(*Base().XiCalendrier(), calendrier);
  calendrier.Rang = 2;
  calendrier.Libelle = u"B";
  const uint32_t autreCal = LigneBrute(*Base().XiCalendrier(), calendrier);
  TypeClasse classe{};
  classe.Nom = u"6A";
  classe.NumeroCalendrier = autreCal;
  const uint32_t autreClasse = LigneBrute(*Base().XiClasse(), classe);
  ASSERT_NE(autreClasse, 0u);
  // A teacher holding the odd weeks up to 9; weeks 10 to 12 move.
  Brute(GA_Professeur, Professeur, GD_Voeu, 1, 2, UneSurDeux(1) * Plage(1, 9));
  Brute(GA_Professeur, Professeur2, GD_Voeu, 1, 2, Plage(10, 12));
  Brute(GA_Classe, autreClasse, GD_Voeu, 1, 2, Plage(10, 12));
  S->MAJDomainesDisposRessourcesSurModificationPeriode(cal, true, 10, 2);
  EXPECT_EQ(Rangs(GD_Voeu), (V{"1-2 [1,3,5,7,9,11]"}));
  // Weeks 10 to 12 taken off, and neither fortnight's reference week held.
  EXPECT_EQ(Rangs(GD_Voeu, Professeur2), V{});
  // A class of another calendar is left alone.
  EXPECT_EQ(Rangs(GD_Voeu, autreClasse, GA_Classe), (V{"1-2 [10..12]"}));
}

TEST_F(Disponibilites, NouvellesQuinzaines) {
  // A period from week 20 cuts the year in two.
  TypePeriodeCalendrier periode{};
  periode.DomainePeriode = Plage(20, 30);
  LigneBrute(*Base().XiPeriodeCalendrier(), periode);
  // Odd weeks before 20 and every week from 20: both move to the new
  // fortnights; a row that holds only part of a fortnight in a segment
  // loses it there.
  Brute(GA_Professeur, Professeur, GD_Voeu, 1, 2, (UneSurDeux(1) * Plage(1, 19)) + Plage(20, 52));
  Brute(GA_Professeur, Professeur2, GD_Voeu, 1, 2, Semaines({1, 3}));
  const TypeDomainesFrequences nouvelles{Plage(1, 52), UneSurDeux(2), UneSurDeux(1)};
  S->MettreAJourIndisponibilitesSurChangementDomainesFrequences(nouvelles);
  EXPECT_EQ(Rangs(GD_Voeu),
            (V{"1-2 " + VersUtf8(((UneSurDeux(2) * Plage(1, 19)) + Plage(20, 52)).VersChaineCourte())}));
  EXPECT_EQ(Rangs(GD_Voeu, Professeur2), V{});
}

}  // namespace ServicesDisponibiliteTest
