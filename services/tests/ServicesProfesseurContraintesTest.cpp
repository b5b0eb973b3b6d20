// The teacher's timetable constraints, quotas and teaching attributes on a
// small school base whose forecast and subject-relation services are
// recording doubles: how each constraint caps its value, the canteen days
// added and removed, a teacher without a constraints row and the fresh row
// that mends him, the quotas' cap, the discipline change that frees the
// forecast entries proposed for the discipline, the preferred subject that
// becomes a main subject, and the reset of every constraint over a list of
// teachers (which, when something escapes the steps, undoes them all).
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "foundation/ExceptionResultat.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationProfMatiere.h"
#include "services/interfaces/TypesServices.h"
#include "services/people/ImplServiceTrv_Professeur.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ProfesseursEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"

namespace ServicesProfesseurContraintesTest {

using DoublesServicesEssai::Methode;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

const char16_t cParDefaut[] = u"Le traitement n'est pas autorisé sur un article par défaut";
const char16_t cImpossible[] = u"Modification impossible";

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

TypeDuree Heures(int32_t AHeures) { return TypeDuree::DepuisUnites(AHeures, 24); }

// A hook of the constraints table that lets AAutorisees changes through,
// then throws what no array operation turns into a result.
class TPanneApres final : public THookXi {
 public:
  TPanneApres(TXi* AXi, int32_t AAutorisees) : THookXi(AXi), FReste(AAutorisees) {}
  bool AvantModification(uint32_t, const void*, const void*) override {
    if (FReste-- <= 0) throw std::runtime_error("panne");
    return true;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  int32_t FReste;
};

class ProfesseurContraintes : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& x = B.Base();
    // Five days of two sequences of five places: ten places a day.
    TParametresGrille& grille = *x.ParametresGrille();
    grille.SetPremierJourSemaine(2);
    grille.SetJoursOuvres(TypeDrapeauxJours{true, true, true, true, true, false, false});
    grille.SetPlacesParSequence(2);
    grille.SetSequencesParJour(5);
    Doubles.Simuler(DescriptionServiceProfesseurPrevisionnel);
    // The relation service makes the row it is asked for and sets its flag.
    Doubles.Simuler(DescriptionServiceRelationProfMatiere, [&x](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceRelationProfMatiere, ASlot, u"Creer")) {
        TypeRelationProfMatiere relation{};
        relation.NumeroProf = ArgumentService<uint32_t>(A, 0);
        relation.NumeroMatiere = ArgumentService<uint32_t>(A, 1);
        relation.CreationManuelle = ArgumentService<Boolean>(A, 2);
        ArgumentService<uint32_t>(A, 3) = LigneBrute(*x.XiRelationProfMatiere(), relation);
      } else if (Methode(DescriptionServiceRelationProfMatiere, ASlot, u"ModifierMatierePrincipale")) {
        const Boolean principale = ArgumentService<Boolean>(A, 1);
        Changer(*x.XiRelationProfMatiere(), ArgumentService<uint32_t>(A, 0),
                [&](TypeRelationProfMatiere& R) { R.MatierePrincipale = principale; });
      }
    });
    // The implementation itself: what is under test is its behaviour, not
    // its lookup in the list.
    S = IPtr<IServiceProfesseur>(CreerService<TServiceProfesseur>(B.Liste(), &B.Base(), B.NetBase()));
    Defaut = B.CreerProfesseur(u"DEFAUT");
    x.XiProfesseur()->SetNumeroProfesseurVide(Defaut);
    P = ProfesseursEssai::AutreProfesseur(B, Defaut, u"DUPONT");
    Q = ProfesseursEssai::AutreProfesseur(B, Defaut, u"MARTIN");
  }
  void TearDown() override { S.reset(); }

  TXiContraintesProfesseur& Contraintes() const { return *B.Base().XiContraintesProfesseur(); }
  TypeProfesseur Prof(uint32_t ANumero) const { return Lire(*B.Base().XiProfesseur(), ANumero); }
  TypeContraintesProfesseur ContraintesDe(uint32_t AProfesseur) const {
    return Lire(Contraintes(), Prof(AProfesseur).NumeroContraintes);
  }
  void ChangerContraintes(uint32_t AProfesseur, const std::function<void(TypeContraintesProfesseur&)>& AChangement) {
    Changer(Contraintes(), Prof(AProfesseur).NumeroContraintes, AChangement);
  }
  static std::string Texte(const TypeContraintesProfesseur& AContraintes) {
    return TDoublesServices::Valeur(&AContraintes, &TypeInfo_TypeContraintesProfesseur);
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({B.Base().XiProfesseur(), &Contraintes(), B.Base().XiRelationProfMatiere()});
  }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceProfesseur> S;
  uint32_t Defaut = 0, P = 0, Q = 0;
};

using TChangementContraintes = std::function<void(TypeContraintesProfesseur&)>;

struct CasPlafond {
  const char* Nom;
  TChangementContraintes Avant;
  std::function<void(IServiceProfesseur&, uint32_t)> Appel;
  // What the call must change of the row.
  TChangementContraintes Effet;
};

// Each constraint stores its value, capped as its rule says; the rest of
// the row stays.
TEST_F(ProfesseurContraintes, ChaqueContrainteEtSonPlafond) {
  using C = TypeContraintesProfesseur&;
  using I = IServiceProfesseur&;
  const CasPlafond cas[] = {
      {"jour 4 sur matin 5 et après-midi 3",
       [](C K) {
         K.MaxHeuresMatin = 5;
         K.MaxHeuresApresMidi = 3;
       },
       [](I A, uint32_t T) { A.ModifierMaxHeuresParJour(T, 4); },
       [](C K) {
         K.MaxHeuresParJour = 4;
         K.MaxHeuresMatin = 4;
       }},
      {"jour 0 laisse les demi-journées",
       [](C K) {
         K.MaxHeuresParJour = 6;
         K.MaxHeuresMatin = 5;
         K.MaxHeuresApresMidi = 3;
       },
       [](I A, uint32_t T) { A.ModifierMaxHeuresParJour(T, 0); }, [](C K) { K.MaxHeuresParJour = 0; }},
      {"matin 6 sous un jour de 4", [](C K) { K.MaxHeuresParJour = 4; },
       [](I A, uint32_t T) { A.ModifierMaxHeuresMatin(T, 6); }, [](C K) { K.MaxHeuresMatin = 4; }},
      {"matin 6 sans maximum du jour", [](C K) { K.MaxHeuresParJour = 0; },
       [](I A, uint32_t T) { A.ModifierMaxHeuresMatin(T, 6); }, [](C K) { K.MaxHeuresMatin = 6; }},
      {"après-midi 7 sous un jour de 5", [](C K) { K.MaxHeuresParJour = 5; },
       [](I A, uint32_t T) { A.ModifierMaxHeuresApresMidi(T, 7); }, [](C K) { K.MaxHeuresApresMidi = 5; }},
      {"après-midi 3 sous un jour de 5", [](C K) { K.MaxHeuresParJour = 5; },
       [](I A, uint32_t T) { A.ModifierMaxHeuresApresMidi(T, 3); }, [](C K) { K.MaxHeuresApresMidi = 3; }},
      {"9 matins écourtés sur cinq jours", [](C) {}, [](I A, uint32_t T) { A.ModifierJoursEcourtesMatin(T, 9); },
       [](C K) { K.JoursEcourtesAuPlusTotGarantis = 5; }},
      {"3 après-midi écourtés", [](C) {}, [](I A, uint32_t T) { A.ModifierJoursEcourtesApresMidi(T, 3); },
       [](C K) { K.JoursEcourtesAuPlusTardGarantis = 3; }},
      {"heures écourtées l'après-midi: les places d'un jour", [](C) {},
       [](I A, uint32_t T) { A.ModifierHeuresEcourteesApresMidi(T, 10); },
       [](C K) { K.NombreHeuresEcourteesAuPlusTard = 9; }},
      {"heures écourtées le matin: au-delà des places", [](C) {},
       [](I A, uint32_t T) { A.ModifierHeuresEcourteesMatin(T, 25); },
       [](C K) { K.NombreHeuresEcourteesAuPlusTot = 9; }},
      {"heures écourtées le matin: 4", [](C) {}, [](I A, uint32_t T) { A.ModifierHeuresEcourteesMatin(T, 4); },
       [](C K) { K.NombreHeuresEcourteesAuPlusTot = 4; }},
      {"matins travaillés", [](C) {}, [](I A, uint32_t T) { A.ModifierMaxMatinsTravailles(T, 3); },
       [](C K) { K.MaxMatinsTravailles = 3; }},
      {"après-midi travaillés", [](C) {}, [](I A, uint32_t T) { A.ModifierMaxApresMidisTravailles(T, 2); },
       [](C K) { K.MaxApresMidisTravailles = 2; }},
      {"jours libres", [](C) {}, [](I A, uint32_t T) { A.ModifierJoursLibresGarantis(T, 12); },
       [](C K) { K.JoursLibresGarantis = 12; }},
      {"demi-jours libres", [](C) {}, [](I A, uint32_t T) { A.ModifierDemiJoursLibresGarantis(T, 2); },
       [](C K) { K.DemiJoursLibresGarantis = 2; }},
      {"travail en demi-journée", [](C) {}, [](I A, uint32_t T) { A.ModifierTravailEnDemiJournee(T, true); },
       [](C K) { K.TravailEnDemiJournee = true; }},
      {"jours de demi-pension", [](C) {},
       [](I A, uint32_t T) {
         A.ModifierJoursConcernesDemiPension(T, TypeJoursSemaine{1, 3});
       },
       [](C K) {
         K.JoursConcernesDemiPension = TypeJoursSemaine{1, 3};
       }},
  };
  for (const CasPlafond& c : cas) {
    SCOPED_TRACE(c.Nom);
    ChangerContraintes(P, [](TypeContraintesProfesseur& K) {
      const uint32_t ident = K.Ident;
      K = TypeContraintesProfesseur{};
      K.Ident = ident;
    });
    ChangerContraintes(P, c.Avant);
    TypeContraintesProfesseur attendu = ContraintesDe(P);
    c.Effet(attendu);
    c.Appel(*S, P);
    EXPECT_EQ(Texte(ContraintesDe(P)), Texte(attendu));
    // The default teacher keeps his; an absent one is reported as such.
    const std::string avant = Etat();
    EXPECT_EQ(MessageDe([&] { c.Appel(*S, Defaut); }), cParDefaut);
    EXPECT_EQ(Etat(), avant);
    EXPECT_THROW(c.Appel(*S, 9999), EExceptionArticleInexistant);
  }
}

struct CasJours {
  const char* Nom;
  TypeJoursSemaine Jours;
  bool Ajout;
  TypeJoursSemaine Attendu;
};

// Days already in the set added, or days not in it removed, leave it as it
// was; the others join or leave it.
TEST_F(ProfesseurContraintes, JoursDeDemiPensionAjoutesOuRetires) {
  const CasJours cas[] = {
      {"retrait de jours absents", TypeJoursSemaine{3, 4}, false, TypeJoursSemaine{0, 1, 2}},
      {"ajout de jours présents", TypeJoursSemaine{0, 2}, true, TypeJoursSemaine{0, 1, 2}},
      {"ajout", TypeJoursSemaine{2, 4}, true, TypeJoursSemaine{0, 1, 2, 4}},
      {"retrait", TypeJoursSemaine{1, 3}, false, TypeJoursSemaine{0, 2}},
  };
  for (const CasJours& c : cas) {
    SCOPED_TRACE(c.Nom);
    ChangerContraintes(P, [](TypeContraintesProfesseur& K) {
      K.JoursConcernesDemiPension = TypeJoursSemaine{0, 1, 2};
    });
    S->AjouterOuRetirerJoursDansJoursConcernesDemiPension(P, c.Jours, c.Ajout);
    EXPECT_TRUE(ContraintesDe(P).JoursConcernesDemiPension == c.Attendu);
  }
  // The array form, past the default teacher.
  const IPtr<IResultat> resultat = S->AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
      {Defaut, P, Q}, TypeJoursSemaine{6}, true, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{Defaut}));
  EXPECT_TRUE(ContraintesDe(P).JoursConcernesDemiPension.Contient(6));
  EXPECT_TRUE(ContraintesDe(Q).JoursConcernesDemiPension.Contient(6));
  EXPECT_FALSE(ContraintesDe(Defaut).JoursConcernesDemiPension.Contient(6));
}

// Without a constraints row every constraint setter refuses and changes
// nothing; a fresh row from the defaults mends him, the old one staying.
TEST_F(ProfesseurContraintes, SansLigneDeContraintesPuisContraintesInitiales) {
  // Only a row written past the table's checks can lack one: DUPONT's
  // twin without constraints.
  TypeProfesseur ligne = Prof(P);
  ligne.Nom = u"SANS";
  ligne.NumeroContraintes = 0;
  const uint32_t Sans = LigneBrute(*B.Base().XiProfesseur(), ligne);
  const std::function<void()> appels[] = {
      [&] { S->ModifierTravailEnDemiJournee(Sans, true); },
      [&] { S->ModifierMaxHeuresParJour(Sans, 4); },
      [&] { S->ModifierMaxHeuresMatin(Sans, 4); },
      [&] { S->ModifierMaxHeuresApresMidi(Sans, 4); },
      [&] { S->ModifierMaxMatinsTravailles(Sans, 4); },
      [&] { S->ModifierMaxApresMidisTravailles(Sans, 4); },
      [&] { S->ModifierJoursLibresGarantis(Sans, 1); },
      [&] { S->ModifierDemiJoursLibresGarantis(Sans, 1); },
      [&] { S->ModifierJoursEcourtesMatin(Sans, 1); },
      [&] { S->ModifierHeuresEcourteesMatin(Sans, 1); },
      [&] { S->ModifierJoursEcourtesApresMidi(Sans, 1); },
      [&] { S->ModifierHeuresEcourteesApresMidi(Sans, 1); },
      [&] { S->ModifierJoursConcernesDemiPension(Sans, TypeJoursSemaine{1}); },
      [&] { S->AjouterOuRetirerJoursDansJoursConcernesDemiPension(Sans, TypeJoursSemaine{1}, true); },
  };
  const std::string avant = Etat();
  for (const auto& appel : appels) {
    EXPECT_EQ(MessageDe(appel), cImpossible);
    EXPECT_EQ(Etat(), avant);
  }

  S->AffecterContraintesInitiales(Sans);
  ASSERT_NE(Prof(Sans).NumeroContraintes, 0u);
  TypeContraintesProfesseur defauts;
  Contraintes().InitialiserArticle(defauts);
  defauts.Ident = ContraintesDe(Sans).Ident;
  EXPECT_EQ(Texte(ContraintesDe(Sans)), Texte(defauts));
  S->ModifierMaxHeuresParJour(Sans, 4);
  EXPECT_EQ(ContraintesDe(Sans).MaxHeuresParJour, 4u);

  // Another fresh row: the one he had stays in its table.
  const uint32_t ancienne = Prof(Sans).NumeroContraintes;
  S->AffecterContraintesInitiales(Sans);
  EXPECT_NE(Prof(Sans).NumeroContraintes, ancienne);
  EXPECT_TRUE(Contraintes().ArticleExiste(ancienne));

  // The default teacher cannot be given one: nothing is left behind.
  const std::string avantDefaut = Etat();
  EXPECT_EQ(MessageDe([&] { S->AffecterContraintesInitiales(Defaut); }), cParDefaut);
  EXPECT_EQ(Etat(), avantDefaut);
}

struct CasQuotite {
  const char* Nom;
  std::function<void(IServiceProfesseur&, uint32_t)> Appel;
  int32_t Service;
  int32_t Rendu;
};

// The rendered quota never exceeds the quota, whichever of the two moves.
TEST_F(ProfesseurContraintes, QuotitesPlafonnees) {
  const CasQuotite cas[] = {
      {"quotité abaissée sous le rendu",
       [](IServiceProfesseur& A, uint32_t T) { A.ModifierQuotiteService(T, Heures(12)); }, 12, 12},
      {"quotité relevée", [](IServiceProfesseur& A, uint32_t T) { A.ModifierQuotiteService(T, Heures(20)); }, 20, 15},
      {"rendu au-dessus de la quotité",
       [](IServiceProfesseur& A, uint32_t T) { A.ModifierQuotiteServiceRendu(T, Heures(20)); }, 18, 18},
      {"rendu sous la quotité", [](IServiceProfesseur& A, uint32_t T) { A.ModifierQuotiteServiceRendu(T, Heures(10)); },
       18, 10},
  };
  for (const CasQuotite& c : cas) {
    SCOPED_TRACE(c.Nom);
    Changer(*B.Base().XiProfesseur(), P, [](TypeProfesseur& T) {
      T.QuotiteService = Heures(18);
      T.QuotiteServiceRendu = Heures(15);
    });
    c.Appel(*S, P);
    EXPECT_EQ(Prof(P).QuotiteService.EnUnites(24), c.Service);
    EXPECT_EQ(Prof(P).QuotiteServiceRendu.EnUnites(24), c.Rendu);
    EXPECT_EQ(MessageDe([&] { c.Appel(*S, Defaut); }), cParDefaut);
  }
  S->ModifierQuotiteAnnuelle(P, Heures(600));
  S->ModifierMaxHeuresServices(P, Heures(3));
  S->ModifierRemplacantPotentiel(P, true);
  S->ModifierNombreHeuresP1(P, 2);
  EXPECT_EQ(Prof(P).QuotiteAnnuelle.EnUnites(24), 600);
  EXPECT_EQ(Prof(P).MaxHeuresServices.EnUnites(24), 3);
  EXPECT_TRUE(Prof(P).RemplacantPotentiel);
  EXPECT_EQ(Prof(P).NombreHeuresP1, 2u);
  EXPECT_EQ(MessageDe([&] { S->ModifierNombreHeuresP1(Defaut, 2); }), cParDefaut);
}

// Only the entries proposed to him as a teacher of the discipline go back to
// be assigned; a failing reset undoes the discipline too.
TEST_F(ProfesseurContraintes, DisciplineLibereLesPrevisionsDeLaDiscipline) {
  TBaseXiTrv& x = B.Base();
  const uint32_t discipline = LigneBrute(*x.XiDiscipline(), TypeDiscipline{});
  TypeProfesseurPrevisionnel entree{};
  entree.NumeroProfPropose = P;
  entree.ProfDeLaDiscipline = true;
  const uint32_t deLaDiscipline = LigneBrute(*x.XiProfesseurPrevisionnel(), entree);
  entree.ProfDeLaDiscipline = false;
  LigneBrute(*x.XiProfesseurPrevisionnel(), entree);
  entree.NumeroProfPropose = Q;
  entree.ProfDeLaDiscipline = true;
  LigneBrute(*x.XiProfesseurPrevisionnel(), entree);

  S->ModifierDiscipline(P, discipline);
  EXPECT_EQ(Prof(P).NumeroDiscipline, discipline);
  EXPECT_EQ(Doubles.Journal(), (V{"IServiceProfesseurPrevisionnel.ModifierEtatServiceEtProfsTableau([" +
                                  N(deLaDiscipline) + "],0,0,0,0,0)"}));

  Doubles.EchouerAuAppel(2, [] { throw EExceptionArticleInexistant(nullptr, 1); });
  EXPECT_THROW(S->ModifierDiscipline(P, 0), EExceptionArticleInexistant);
  EXPECT_EQ(Prof(P).NumeroDiscipline, discipline);
  EXPECT_EQ(MessageDe([&] { S->ModifierDiscipline(Defaut, discipline); }), cParDefaut);
}

// The preferred subject becomes a main subject of his when none of his
// subjects is it; an existing relation keeps its flag; none for no subject.
TEST_F(ProfesseurContraintes, MatierePrefereeEtSesRelations) {
  TBaseXiTrv& x = B.Base();
  TXiMatiere& matieres = *x.XiMatiere();
  TypeMatiere matiere{};
  matiere.Code = u"MATHS";
  const uint32_t maths = LigneBrute(matieres, matiere);
  matiere.Code = u"FRANC";
  const uint32_t francais = LigneBrute(matieres, matiere);
  matiere.Code = u"";
  const uint32_t vide = LigneBrute(matieres, matiere);
  matieres.SetNumeroMatiereVide(vide);
  TypeRelationProfMatiere relation{};
  relation.NumeroProf = P;
  relation.NumeroMatiere = francais;
  const uint32_t existante = LigneBrute(*x.XiRelationProfMatiere(), relation);

  S->ModifierMatierePref(P, francais);
  EXPECT_EQ(Prof(P).NumeroMatierePref, francais);
  EXPECT_FALSE(Lire(*x.XiRelationProfMatiere(), existante).MatierePrincipale);
  EXPECT_TRUE(Doubles.Journal().empty());

  S->ModifierMatierePref(P, vide);
  EXPECT_EQ(Prof(P).NumeroMatierePref, vide);
  EXPECT_TRUE(Doubles.Journal().empty());
  // Every teacher has one: the table refuses none.
  const std::string avantAucune = Etat();
  EXPECT_THROW(S->ModifierMatierePref(P, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(Etat(), avantAucune);

  S->ModifierMatierePref(P, maths);
  const uint32_t creee = x.XiRelationProfMatiere()->NumeroRelation(P, maths);
  ASSERT_NE(creee, 0u);
  EXPECT_EQ(Doubles.Journal(), (V{"IServiceRelationProfMatiere.Creer(" + N(P) + "," + N(maths) + ",1)",
                                  "IServiceRelationProfMatiere.ModifierMatierePrincipale(" + N(creee) + ",1)"}));
  EXPECT_TRUE(Lire(*x.XiRelationProfMatiere(), creee).MatierePrincipale);

  // A refused relation undoes the preferred subject; a subject that does
  // not exist is refused first.
  const std::string avant = Etat();
  Doubles.EchouerAuAppel(3, [] { throw EExceptionArticleInexistant(nullptr, 1); });
  EXPECT_THROW(S->ModifierMatierePref(Q, maths), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_THROW(S->ModifierMatierePref(Q, 9999), EExceptionArticleInexistant);
  EXPECT_EQ(MessageDe([&] { S->ModifierMatierePref(Defaut, maths); }), cParDefaut);
  EXPECT_EQ(Etat(), avant);
}

// Every constraint of the ordinary teacher back to the defaults; the
// default teacher refused at the first step, then left out of the others,
// each step's result a part of the answer.
TEST_F(ProfesseurContraintes, ReinitialisationParEtapes) {
  ChangerContraintes(P, [](TypeContraintesProfesseur& K) {
    K.TravailEnDemiJournee = true;
    K.MaxHeuresParJour = 6;
    K.MaxHeuresMatin = 4;
    K.MaxHeuresApresMidi = 3;
    K.MaxMatinsTravailles = 2;
    K.JoursLibresGarantis = 1;
    K.NombreHeuresEcourteesAuPlusTard = 7;
    K.JoursEcourtesAuPlusTotGarantis = 2;
    K.JoursConcernesDemiPension = TypeJoursSemaine{4};
  });
  const std::string defautAvant = Texte(ContraintesDe(Defaut));
  TypeContraintesProfesseur defauts;
  Contraintes().InitialiserArticle(defauts);
  defauts.Ident = ContraintesDe(P).Ident;

  const IPtr<IResultat> resultat = S->ReInitialiserContraintesTableau({P, Defaut, P}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Texte(ContraintesDe(P)), Texte(defauts));
  EXPECT_EQ(Texte(ContraintesDe(Defaut)), defautAvant);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{Defaut}));
  const IResultats etapes = resultat->GetResultats();
  ASSERT_EQ(etapes.Length(), 13);
  for (int32_t i = 0; i < etapes.Length(); ++i) {
    SCOPED_TRACE(i);
    const IPtr<IResultatOperationTableau> etape = Partiel(etapes[i]);
    ASSERT_TRUE(etape);
    EXPECT_EQ(Numeros(etape->NumerosEnErreur()), i == 0 ? std::vector<uint32_t>{Defaut} : std::vector<uint32_t>{});
    EXPECT_EQ(etape->NombreReussites(), 1);
  }
}

// What no step turns into a result undoes the steps already done and
// reaches the caller, rather than an empty answer over a half-reset
// teacher.
TEST_F(ProfesseurContraintes, ReinitialisationInterrompueAnnuleTout) {
  ChangerContraintes(P, [](TypeContraintesProfesseur& K) {
    K.NombreHeuresEcourteesAuPlusTard = 7;
    K.JoursEcourtesAuPlusTardGarantis = 3;
  });
  const std::string avant = Etat();
  auto* panne = new TPanneApres(&Contraintes(), 1);
  Contraintes().AjouterHook(panne);
  EXPECT_THROW(S->ReInitialiserContraintesTableau({P}, OOT_ContinuerSiErreurRetourSucces), std::runtime_error);
  Contraintes().RetirerHook(panne);
  delete panne;
  EXPECT_EQ(Etat(), avant);
}

}  // namespace ServicesProfesseurContraintesTest
