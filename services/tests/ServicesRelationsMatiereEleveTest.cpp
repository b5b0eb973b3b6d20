// The seven link services over subjects on a small school base: the pupils'
// options ranked per year kind (a subject added at a rank moving the
// following options down in one transaction, refused past rank 12, or given
// to the first option at or after the rank), the pupils' subject groups,
// the levels' subject groups, the exams' papers written only when they
// change, and the three links of the administrative import; with the
// success counts of their array operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatBaseTrv.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_RelationMatiereEleveGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationMatiereMEFGEP.h"
#include "services/administrative-import/ImplServiceTrv_RelationMatiereMatiereGEP.h"
#include "services/forecast/ImplServiceTrv_RelationMatiereEleve.h"
#include "services/forecast/ImplServiceTrv_RelationMetaMatiereEleve.h"
#include "services/forecast/ImplServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/marks/ImplServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"

namespace ServicesRelationsMatiereEleveTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using U = std::vector<uint32_t>;
using M = TypeModaliteDElection;

constexpr uint32_t cAbsent = 999;

// An observer of one table: counts its writes and refuses those of the rows
// a test names.
class TEcrituresTable final : public THookXi {
 public:
  explicit TEcrituresTable(TXi* ATable) : THookXi(ATable) {}
  bool AvantModification(uint32_t ANumero, const void*, const void*) override {
    if (Refusees.count(ANumero) != 0) return false;
    ++Modifications;
    return true;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

  int32_t Modifications = 0;
  std::set<uint32_t> Refusees;
};

// Public: the tables of cases below call the services and make rows.
class RelationsMatiereEleve : public ::testing::Test {
 public:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TListeProxiesServicesInvocables* liste = B.Liste();
    CreerService<TServiceRelationMatiereEleve>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationMetaMatiereEleve>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationNiveauMetaMatiere>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationExamenScolaireMetaMatiere>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationMatiereEleveGEP>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationMatiereMatiereGEP>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationMatiereMEFGEP>(liste, &B.Base(), B.NetBase());
    Options = ServicesInvocables::Service<IServiceRelationMatiereEleve>(liste);
    Groupes = ServicesInvocables::Service<IServiceRelationMetaMatiereEleve>(liste);
    Niveaux = ServicesInvocables::Service<IServiceRelationNiveauMetaMatiere>(liste);
    Epreuves = ServicesInvocables::Service<IServiceRelationExamenScolaireMetaMatiere>(liste);
    OptionsGEP = ServicesInvocables::Service<IServiceRelationMatiereEleveGEP>(liste);
    MatieresGEP = ServicesInvocables::Service<IServiceRelationMatiereMatiereGEP>(liste);
    MEFGEP = ServicesInvocables::Service<IServiceRelationMatiereMEFGEP>(liste);
  }
  void TearDown() override {
    Options.reset();
    Groupes.reset();
    Niveaux.reset();
    Epreuves.reset();
    OptionsGEP.reset();
    MatieresGEP.reset();
    MEFGEP.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationMatiereEleve& Liens() const { return *Base().XiRelationMatiereEleve(); }
  std::string Etat() const { return B.EtatComplet(); }

  // ---- rows
  // A plain row; the table's unique keys must accept it.
  template <class T>
  uint32_t Ligne(TXiClientServeur<T>& ATable, const T& ARecord) {
    const uint32_t n = LigneBrute(ATable, ARecord);
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Matiere(const Chaine& ACode) {
    TypeMatiere m{};
    m.Libelle = ACode;
    m.Code = ACode;
    return Ligne(*Base().XiMatiere(), m);
  }
  uint32_t Eleve(const Chaine& ANom) {
    TypeEleve e{};
    e.Nom = ANom;
    return Ligne(*Base().XiEleve(), e);
  }
  uint32_t MetaMatiere(const Chaine& ALibelle) {
    TypeMetaMatiere m{};
    m.Libelle = ALibelle;
    return Ligne(*Base().XiMetaMatiere(), m);
  }
  uint32_t Niveau(const Chaine& ALibelle) {
    TypeNiveau n{};
    n.Libelle = ALibelle;
    return Ligne(*Base().XiNiveau(), n);
  }
  uint32_t Examen(const Chaine& ALibelle) {
    TypeExamenScolaire e{};
    e.LibelleCourt = ALibelle;
    return Ligne(*Base().XiExamenScolaire(), e);
  }
  uint32_t EleveGEP(const Chaine& ANom) {
    TypeEleveGEP e{};
    e.Nom = ANom;
    return Ligne(*Base().XiEleveGEP(), e);
  }
  uint32_t MatiereGEP(const Chaine& ACode) {
    TypeMatiereGEP m{};
    m.Code = ACode;
    m.Matricule = ACode;
    return Ligne(*Base().XiMatiereGEP(), m);
  }
  uint32_t ModuleGEP(const Chaine& ACode) {
    TypeMEFGEP m{};
    m.Code = ACode;
    return Ligne(*Base().XiMEFGEP(), m);
  }
  // An option of the pupil at that rank, as a base holds it.
  uint32_t Option(uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre, TypeGenreAnnee AGenre = IA_EnCours,
                  M AModalite = M::Normale) {
    return Ligne<TypeRelationMatiereEleve>(Liens(), {0, AMatiere, AEleve, AOrdre, AGenre, AModalite});
  }
  // The pupil's options of the year kind, rank by rank: (rank, subject,
  // election mode).
  std::vector<std::tuple<uint32_t, uint32_t, M>> OptionsDe(uint32_t AEleve, TypeGenreAnnee AGenre = IA_EnCours) {
    std::vector<std::tuple<uint32_t, uint32_t, M>> options;
    const TypeListeCardinal liens = Liens().NumerosRelationsDEleveDepuisOrdre(AEleve, AGenre, 0);
    for (int32_t i = 0; i < liens.Count(); ++i) {
      const TypeRelationMatiereEleve r = Lire(Liens(), liens.Element(i));
      options.emplace_back(r.Ordre, r.NumeroMatiere, r.ModaliteDElection);
    }
    return options;
  }
  template <class T>
  TEcrituresTable& Observer(TXiClientServeur<T>& ATable) {
    auto* ecritures = new TEcrituresTable(&ATable);
    ATable.AjouterHook(ecritures);
    return *ecritures;
  }

  TBaseServicesEssai B;
  IPtr<IServiceRelationMatiereEleve> Options;
  IPtr<IServiceRelationMetaMatiereEleve> Groupes;
  IPtr<IServiceRelationNiveauMetaMatiere> Niveaux;
  IPtr<IServiceRelationExamenScolaireMetaMatiere> Epreuves;
  IPtr<IServiceRelationMatiereEleveGEP> OptionsGEP;
  IPtr<IServiceRelationMatiereMatiereGEP> MatieresGEP;
  IPtr<IServiceRelationMatiereMEFGEP> MEFGEP;
};

using O = std::vector<std::tuple<uint32_t, uint32_t, M>>;

TEST_F(RelationsMatiereEleve, EnregistresSousLeurGuid) {
  using EnregistrementServicesEssai::VerifierEnregistrement;
  VerifierEnregistrement<TServiceRelationMatiereEleve, IServiceRelationMatiereEleve>(*B.Liste());
  VerifierEnregistrement<TServiceRelationMetaMatiereEleve, IServiceRelationMetaMatiereEleve>(*B.Liste());
  VerifierEnregistrement<TServiceRelationNiveauMetaMatiere, IServiceRelationNiveauMetaMatiere>(*B.Liste());
  VerifierEnregistrement<TServiceRelationExamenScolaireMetaMatiere, IServiceRelationExamenScolaireMetaMatiere>(
      *B.Liste());
  VerifierEnregistrement<TServiceRelationMatiereEleveGEP, IServiceRelationMatiereEleveGEP>(*B.Liste());
  VerifierEnregistrement<TServiceRelationMatiereMatiereGEP, IServiceRelationMatiereMatiereGEP>(*B.Liste());
  VerifierEnregistrement<TServiceRelationMatiereMEFGEP, IServiceRelationMatiereMEFGEP>(*B.Liste());
}

// ---- The insertion that moves the following options down

TEST_F(RelationsMatiereEleve, AjoutJVDecaleLesOptionsSuivantesAvecLaModalite) {
  const uint32_t e = Eleve(u"DURAND");
  const uint32_t a = Matiere(u"A"), b = Matiere(u"B"), c = Matiere(u"C"), x = Matiere(u"X");
  Option(e, a, 1);
  Option(e, b, 2);
  Option(e, c, 3);
  uint32_t cree = 77;
  Options->AjouterMatiereALEleveJV(x, e, 2, IA_EnCours, false, M::Facultative, cree);
  // The rank-1 option is not reached; the three touched links carry the
  // given election mode.
  EXPECT_EQ(OptionsDe(e),
            (O{{1, a, M::Normale}, {2, x, M::Facultative}, {3, b, M::Facultative}, {4, c, M::Facultative}}));
  EXPECT_EQ(cree, Liens().NumeroRelationDOrdre(IA_EnCours, e, 4));
  // The other year kind is a list of its own.
  EXPECT_TRUE(OptionsDe(e, IA_Precedente).empty());
}

TEST_F(RelationsMatiereEleve, AjoutJVAUnRangLibreOuDejaSuivieOuAutreAnnee) {
  const uint32_t e = Eleve(u"DURAND");
  const uint32_t a = Matiere(u"A"), b = Matiere(u"B"), x = Matiere(u"X");
  Option(e, a, 1);
  Option(e, b, 3);
  Option(e, b, 1, IA_Precedente);
  // Rank 2 free: the subject is created there, rank 3 stays.
  uint32_t cree = 0;
  Options->AjouterMatiereALEleveJV(x, e, 2, IA_EnCours, false, M::Obligatoire, cree);
  EXPECT_EQ(OptionsDe(e), (O{{1, a, M::Normale}, {2, x, M::Obligatoire}, {3, b, M::Normale}}));
  EXPECT_EQ(cree, Liens().NumeroRelationDOrdre(IA_EnCours, e, 2));
  // A subject the pupil has for the year kind: nothing, ANumeroCree left.
  const std::string avant = Etat();
  cree = 55;
  Options->AjouterMatiereALEleveJV(a, e, 3, IA_EnCours, false, M::Extra, cree);
  EXPECT_EQ(cree, 55u);
  EXPECT_EQ(Etat(), avant);
  // The previous year's options move on their own.
  Options->AjouterMatiereALEleveJV(x, e, 1, IA_Precedente, false, M::Sans, cree);
  EXPECT_EQ(OptionsDe(e, IA_Precedente), (O{{1, x, M::Sans}, {2, b, M::Sans}}));
  EXPECT_EQ(OptionsDe(e).size(), 3u);
}

TEST_F(RelationsMatiereEleve, AjoutJVAvecReinitialisationRetireDAbordLesOptionsDeLAnnee) {
  const uint32_t e = Eleve(u"DURAND");
  const uint32_t autre = Eleve(u"PETIT");
  const uint32_t a = Matiere(u"A"), b = Matiere(u"B"), x = Matiere(u"X");
  Option(e, a, 1);
  Option(e, b, 2);
  Option(e, x, 3);
  Option(e, a, 1, IA_Precedente);
  Option(autre, a, 2);
  uint32_t cree = 0;
  // The pupil had the subject: gone with the others, it is placed again.
  Options->AjouterMatiereALEleveJV(x, e, 2, IA_EnCours, true, M::Normale, cree);
  EXPECT_EQ(OptionsDe(e), (O{{2, x, M::Normale}}));
  EXPECT_EQ(cree, Liens().NumeroRelationDOrdre(IA_EnCours, e, 2));
  EXPECT_EQ(OptionsDe(e, IA_Precedente), (O{{1, a, M::Normale}}));
  EXPECT_EQ(OptionsDe(autre), (O{{2, a, M::Normale}}));
}

TEST_F(RelationsMatiereEleve, AjoutJVSArreteAuRangDouze) {
  const uint32_t e = Eleve(u"DURAND");
  const uint32_t a = Matiere(u"A"), x = Matiere(u"X"), y = Matiere(u"Y");
  Option(e, a, 11);
  // The last rank free: the subject takes it.
  uint32_t cree = 0;
  Options->AjouterMatiereALEleveJV(x, e, 12, IA_EnCours, false, M::Normale, cree);
  EXPECT_EQ(OptionsDe(e), (O{{11, a, M::Normale}, {12, x, M::Normale}}));
  EXPECT_NE(cree, 0u);
  // Past it, nothing is created.
  cree = 0;
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Options->AjouterMatiereALEleveJV(y, e, 13, IA_EnCours, false, M::Normale, cree); }),
            u"Modification impossible");
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Etat(), avant);
}

// A move that would push a subject past rank 12 is refused whole, where the
// subject that held rank 12 used to be dropped without a word.
TEST_F(RelationsMatiereEleve, AjoutJVRefuseQuandUneOptionPasseraitAuDelaDuRangDouze) {
  const uint32_t e = Eleve(u"DURAND");
  const uint32_t a = Matiere(u"A"), b = Matiere(u"B"), x = Matiere(u"X");
  Option(e, a, 11);
  Option(e, b, 12);
  const std::string avant = Etat();
  uint32_t cree = 66;
  try {
    Options->AjouterMatiereALEleveJV(x, e, 12, IA_EnCours, false, M::Facultative, cree);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& E) {
    EXPECT_EQ(E.Message(), u"Modification impossible");
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(OptionsDe(e), (O{{11, a, M::Normale}, {12, b, M::Normale}}));
  EXPECT_EQ(cree, 66u);
  // From rank 11 as well: b would be pushed to 13.
  EXPECT_THROW(Options->AjouterMatiereALEleveJV(x, e, 11, IA_EnCours, false, M::Facultative, cree), EResultat);
  EXPECT_EQ(Etat(), avant);
}

// A move the table refuses halfway undoes the links already moved and
// reaches the caller, where it used to be swallowed with the options left
// half moved.
TEST_F(RelationsMatiereEleve, AjoutJVRefusEnCoursDeDecalageAnnuleToutEtRemonte) {
  const uint32_t e = Eleve(u"DURAND");
  const uint32_t a = Matiere(u"A"), b = Matiere(u"B"), c = Matiere(u"C"), x = Matiere(u"X");
  Option(e, a, 1);
  Option(e, b, 2);
  const uint32_t troisieme = Option(e, c, 3);
  TEcrituresTable& ecritures = Observer(Liens());
  ecritures.Refusees.insert(troisieme);
  const std::string avant = Etat();
  uint32_t cree = 44;
  EXPECT_THROW(Options->AjouterMatiereALEleveJV(x, e, 1, IA_EnCours, false, M::Extra, cree),
               EExceptionModificationImpossible);
  // Ranks 1 and 2 had taken x and a: both are back.
  EXPECT_EQ(ecritures.Modifications, 2);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(OptionsDe(e), (O{{1, a, M::Normale}, {2, b, M::Normale}, {3, c, M::Normale}}));
  EXPECT_EQ(cree, 44u);
  // With reinitialisation, the deletions are undone too.
  EXPECT_THROW(Options->AjouterMatiereALEleveJV(x, e, 13, IA_EnCours, true, M::Extra, cree), EResultat);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsMatiereEleve, AjoutJVVerifieLaMatiereEtLEleve) {
  const uint32_t e = Eleve(u"DURAND");
  const uint32_t a = Matiere(u"A");
  uint32_t cree = 0;
  const std::string avant = Etat();
  EXPECT_THROW(Options->AjouterMatiereALEleveJV(0, e, 1, IA_EnCours, false, M::Normale, cree),
               EExceptionArticleInexistant);
  EXPECT_THROW(Options->AjouterMatiereALEleveJV(a, 0, 1, IA_EnCours, false, M::Normale, cree),
               EExceptionArticleInexistant);
  EXPECT_THROW(Options->AjouterMatiereALEleveJV(a, cAbsent, 1, IA_EnCours, true, M::Normale, cree),
               EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// ---- The insertion that replaces

TEST_F(RelationsMatiereEleve, AjoutQELDonneLaMatiereALaPremiereOptionSuivante) {
  const uint32_t e = Eleve(u"DURAND");
  const uint32_t a = Matiere(u"A"), b = Matiere(u"B"), x = Matiere(u"X");
  Option(e, a, 1);
  const uint32_t cinquieme = Option(e, b, 5);
  uint32_t cree = 9;
  Options->AjouterMatiereALEleveQEL(x, e, 3, IA_EnCours, M::Obligatoire, cree);
  EXPECT_EQ(OptionsDe(e), (O{{1, a, M::Normale}, {5, x, M::Obligatoire}}));
  EXPECT_EQ(Lire(Liens(), cinquieme).NumeroMatiere, x);
  EXPECT_EQ(cree, 0u);
  // At a rank with no option at or after it: created there.
  const uint32_t y = Matiere(u"Y");
  Options->AjouterMatiereALEleveQEL(y, e, 7, IA_EnCours, M::Normale, cree);
  EXPECT_EQ(cree, Liens().NumeroRelationDOrdre(IA_EnCours, e, 7));
  // Already taken for the year kind: nothing, ANumeroCree cleared.
  const std::string avant = Etat();
  Options->AjouterMatiereALEleveQEL(a, e, 1, IA_EnCours, M::Extra, cree);
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsMatiereEleve, AjoutQELAuDelaDuRangDouzeRefuseSeulementUneCreation) {
  const uint32_t e = Eleve(u"DURAND");
  const uint32_t a = Matiere(u"A"), x = Matiere(u"X");
  Option(e, a, 2);
  uint32_t cree = 9;
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Options->AjouterMatiereALEleveQEL(x, e, 13, IA_EnCours, M::Normale, cree); }),
            u"Modification impossible");
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Etat(), avant);
  // An option at 14 takes the subject: no creation, no refusal.
  const uint32_t quatorze = Option(e, Matiere(u"B"), 14);
  Options->AjouterMatiereALEleveQEL(x, e, 13, IA_EnCours, M::Normale, cree);
  EXPECT_EQ(Lire(Liens(), quatorze).NumeroMatiere, x);
}

// ---- The options' other methods

TEST_F(RelationsMatiereEleve, CreationsEtModificationsDesOptions) {
  const uint32_t e = Eleve(u"DURAND");
  const uint32_t a = Matiere(u"A"), b = Matiere(u"B");
  uint32_t n = 0;
  Options->Creer(a, e, 4, IA_Precedente, M::Facultative, n);
  TypeRelationMatiereEleve r = Lire(Liens(), n);
  EXPECT_EQ(std::make_tuple(r.NumeroMatiere, r.NumeroEleve, r.Ordre, r.GenreAnnee, r.ModaliteDElection),
            std::make_tuple(a, e, 4u, IA_Precedente, M::Facultative));
  Options->ModifierMatiere(n, b, M::Extra);
  Options->ModifierOrdre(n, 6);
  Options->ModifierGenreAnnee(n, IA_EnCours);
  r = Lire(Liens(), n);
  EXPECT_EQ(std::make_tuple(r.NumeroMatiere, r.Ordre, r.GenreAnnee, r.ModaliteDElection),
            std::make_tuple(b, 6u, IA_EnCours, M::Extra));
  // The new subject must exist.
  EXPECT_THROW(Options->ModifierMatiere(n, 0, M::Normale), EExceptionArticleInexistant);
  EXPECT_THROW(Options->ModifierMatiere(n, cAbsent, M::Normale), EExceptionArticleInexistant);
  EXPECT_EQ(Lire(Liens(), n).NumeroMatiere, b);
  TypeRelationMatiereEleve modele{0, a, e, 1, IA_EnCours, M::Sans};
  uint32_t copie = 0;
  Options->CreerSurModele(modele, copie);
  EXPECT_EQ(Lire(Liens(), copie).Ordre, 1u);
  EXPECT_NE(modele.Ident, 0u);
  Options->Supprimer(copie);
  EXPECT_FALSE(Liens().ArticleExiste(copie));
  EXPECT_THROW(Options->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(RelationsMatiereEleve, OptionsDonneesAUnTableauDEleves) {
  const uint32_t e1 = Eleve(u"DURAND"), e2 = Eleve(u"PETIT"), e3 = Eleve(u"MARTIN");
  const uint32_t a = Matiere(u"A");
  Option(e2, a, 1);  // e2 has the subject: its creation is refused
  TCardinalDynArray crees;
  IPtr<IResultat> resultat =
      Options->CreerDepuisTableauEleves(a, U{e1, e2, e3}, 3, IA_EnCours, M::Normale, crees, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_TRUE(dynamic_cast<TResultatBaseCreationTableauPartielleAPartirEleve*>(resultat.get()));
  EXPECT_EQ(resultat->GetMessage(), u"Erreur à l'affectation des options des élèves");
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), U{e2});
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(Numeros(crees), (U{Liens().NumeroRelation(IA_EnCours, e1, a), Liens().NumeroRelation(IA_EnCours, e3, a)}));
  // Stopping at the first failure still hands back the links made.
  const uint32_t b = Matiere(u"B");
  Option(e3, b, 2);
  EXPECT_THROW(
      Options->CreerDepuisTableauEleves(b, U{e1, e3, e2}, 2, IA_EnCours, M::Normale, crees, OOT_AnnulerSiErreur),
      EResultat);
  EXPECT_EQ(Numeros(crees), U{Liens().NumeroRelation(IA_EnCours, e1, b)});
  EXPECT_EQ(Liens().NumeroRelation(IA_EnCours, e2, b), 0u);
  // All done: nil, or the empty partial result when asked.
  const uint32_t c = Matiere(u"C");
  EXPECT_FALSE(Options->CreerDepuisTableauEleves(c, U{e1}, 5, IA_EnCours, M::Normale, crees, OOT_ContinuerSiErreur));
  resultat =
      Options->CreerDepuisTableauEleves(c, U{e2}, 5, IA_EnCours, M::Normale, crees, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(Numeros(crees).size(), 1u);
  // The subject must exist, before anything.
  crees = TCardinalDynArray{5};
  EXPECT_THROW(Options->CreerDepuisTableauEleves(0, U{e1}, 5, IA_EnCours, M::Normale, crees, OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
  EXPECT_TRUE(Numeros(crees).empty());
}

// ---- The pupils' and the levels' subject groups, the exams' papers

TEST_F(RelationsMatiereEleve, GroupesDesElevesVerifiesALaCreation) {
  const uint32_t g = MetaMatiere(u"Langues"), h = MetaMatiere(u"Sciences");
  const uint32_t e = Eleve(u"DURAND");
  const uint32_t a = Matiere(u"A");
  TXiRelationMetaMatiereEleve& liens = *Base().XiRelationMetaMatiereEleve();
  uint32_t n = 0;
  Groupes->Creer(g, e, 0, n);
  EXPECT_EQ(Lire(liens, n).NumeroMatiere, 0u);
  const std::string avant = Etat();
  uint32_t m = 0;
  EXPECT_THROW(Groupes->Creer(0, e, a, m), EExceptionArticleInexistant);
  EXPECT_THROW(Groupes->Creer(g, 0, a, m), EExceptionArticleInexistant);
  EXPECT_THROW(Groupes->Creer(g, e, cAbsent, m), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  Groupes->ModifierMatiere(n, a);
  Groupes->ModifierMetaMatiere(n, h);
  EXPECT_EQ(Lire(liens, n).NumeroMatiere, a);
  EXPECT_EQ(Lire(liens, n).NumeroMetaMatiere, h);
  Groupes->ModifierMatiere(n, 0);
  EXPECT_EQ(Lire(liens, n).NumeroMatiere, 0u);
  EXPECT_THROW(Groupes->ModifierMetaMatiere(n, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Groupes->ModifierMatiere(n, cAbsent), EExceptionArticleInexistant);
  Groupes->Supprimer(n);
  EXPECT_FALSE(liens.ArticleExiste(n));
}

TEST_F(RelationsMatiereEleve, GroupesDesNiveaux) {
  const uint32_t niveau = Niveau(u"6E");
  const uint32_t g = MetaMatiere(u"Langues");
  TXiRelationNiveauMetaMatiere& liens = *Base().XiRelationNiveauMetaMatiere();
  uint32_t n = 0;
  Niveaux->AffecterNiveauALaMetaMatiere(niveau, g, n);
  TypeRelationNiveauMetaMatiere defaut;
  liens.InitialiserArticle(defaut);
  const TypeRelationNiveauMetaMatiere r = Lire(liens, n);
  EXPECT_EQ(std::make_tuple(r.NumeroNiveau, r.NumeroMetaMatiere, r.Ordre, static_cast<bool>(r.EstAffiche)),
            std::make_tuple(niveau, g, defaut.Ordre, static_cast<bool>(defaut.EstAffiche)));
  uint32_t m = 0;
  EXPECT_THROW(Niveaux->AffecterNiveauALaMetaMatiere(0, g, m), EExceptionArticleInexistant);
  EXPECT_THROW(Niveaux->AffecterNiveauALaMetaMatiere(niveau, cAbsent, m), EExceptionArticleInexistant);
  TypeRelationNiveauMetaMatiere modele{0, Niveau(u"5E"), g, 3, Boolean(false)};
  Niveaux->CreerSurModele(modele, m);
  EXPECT_EQ(Lire(liens, m).Ordre, 3u);
  Niveaux->Supprimer(m);
  EXPECT_FALSE(liens.ArticleExiste(m));
  EXPECT_THROW(Niveaux->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(RelationsMatiereEleve, EpreuveAjouteeEcriteSeulementQuandElleChange) {
  const uint32_t g = MetaMatiere(u"Français");
  const uint32_t x = Examen(u"DNB");
  TXiRelationExamenScolaireMetaMatiere& liens = *Base().XiRelationExamenScolaireMetaMatiere();
  TEcrituresTable& ecritures = Observer(liens);
  uint32_t cree = 0;
  Epreuves->AjouterMetaMatiereALExamenScolaire(g, x, 2, u"FR", 3, false, true, cree);
  ASSERT_NE(cree, 0u);
  TypeRelationExamenScolaireMetaMatiere r = Lire(liens, cree);
  EXPECT_EQ(std::make_tuple(r.NumeroExamenScolaire, r.NumeroMetaMatiere, r.Ordre, r.CodeEpreuve, r.Coefficient,
                            static_cast<bool>(r.NonCalculee), static_cast<bool>(r.Facultatif)),
            std::make_tuple(x, g, 2u, Chaine(u"FR"), uint16_t{3}, false, true));
  // The same values again: not written, ANumeroCree left as it was.
  uint32_t encore = 42;
  Epreuves->AjouterMetaMatiereALExamenScolaire(g, x, 2, u"FR", 3, false, true, encore);
  EXPECT_EQ(ecritures.Modifications, 0);
  EXPECT_EQ(encore, 42u);
  // Another coefficient: the paper is written once more, still the same.
  Epreuves->AjouterMetaMatiereALExamenScolaire(g, x, 2, u"FR", 5, false, true, encore);
  EXPECT_EQ(ecritures.Modifications, 1);
  EXPECT_EQ(encore, 42u);
  EXPECT_EQ(Lire(liens, cree).Coefficient, 5);
  TDynArray<uint32_t> toutes;
  liens.GetNumerosArticles(toutes);
  EXPECT_EQ(Numeros(toutes), U{cree});
  // Each of the five values counts.
  Epreuves->AjouterMetaMatiereALExamenScolaire(g, x, 2, u"FR", 5, true, true, encore);
  Epreuves->AjouterMetaMatiereALExamenScolaire(g, x, 2, u"FR", 5, true, false, encore);
  Epreuves->AjouterMetaMatiereALExamenScolaire(g, x, 1, u"FR", 5, true, false, encore);
  Epreuves->AjouterMetaMatiereALExamenScolaire(g, x, 1, u"FR2", 5, true, false, encore);
  EXPECT_EQ(ecritures.Modifications, 5);
  r = Lire(liens, cree);
  EXPECT_EQ(std::make_tuple(r.Ordre, r.CodeEpreuve, static_cast<bool>(r.NonCalculee), static_cast<bool>(r.Facultatif)),
            std::make_tuple(1u, Chaine(u"FR2"), true, false));
  // Both rows must exist.
  EXPECT_THROW(Epreuves->AjouterMetaMatiereALExamenScolaire(0, x, 1, u"", 1, false, false, encore),
               EExceptionArticleInexistant);
  EXPECT_THROW(Epreuves->AjouterMetaMatiereALExamenScolaire(g, cAbsent, 1, u"", 1, false, false, encore),
               EExceptionArticleInexistant);
}

TEST_F(RelationsMatiereEleve, EpreuveRemplaceeEntiereGardeSonIdent) {
  const uint32_t g = MetaMatiere(u"Français"), h = MetaMatiere(u"Maths");
  const uint32_t x = Examen(u"DNB");
  TXiRelationExamenScolaireMetaMatiere& liens = *Base().XiRelationExamenScolaireMetaMatiere();
  TypeRelationExamenScolaireMetaMatiere modele{0, x, g, 1, u"FR", 2, Boolean(false), Boolean(false)};
  uint32_t n = 0;
  Epreuves->CreerSurModele(modele, n);
  const uint32_t ident = Lire(liens, n).Ident;
  TypeRelationExamenScolaireMetaMatiere nouveau{12345, x, h, 4, u"MA", 6, Boolean(true), Boolean(false)};
  Epreuves->Modifier(n, nouveau);
  EXPECT_EQ(nouveau.Ident, ident);
  const TypeRelationExamenScolaireMetaMatiere r = Lire(liens, n);
  EXPECT_EQ(std::make_tuple(r.Ident, r.NumeroMetaMatiere, r.Ordre, r.CodeEpreuve, r.Coefficient),
            std::make_tuple(ident, h, 4u, Chaine(u"MA"), uint16_t{6}));
  EXPECT_THROW(Epreuves->Modifier(0, nouveau), EExceptionArticleInexistant);
  Epreuves->Supprimer(n);
  EXPECT_FALSE(liens.ArticleExiste(n));
}

// ---- The links of the administrative import

TEST_F(RelationsMatiereEleve, DereferencementGEPGardeLeCodeEtLeMatricule) {
  const uint32_t a = Matiere(u"A");
  const uint32_t ga = MatiereGEP(u"030201");
  TXiRelationMatiereMatiereGEP& liens = *Base().XiRelationMatiereMatiereGEP();
  uint32_t n = 0;
  MatieresGEP->Creer(a, ga, u"030201", u"M0302", n);
  MatieresGEP->DeferencerGEP(n);
  const TypeRelationMatiereMatiereGEP r = Lire(liens, n);
  EXPECT_EQ(std::make_tuple(r.NumeroMatiere, r.NumeroMatiereGEP, r.CodeMatiereGEP, r.MatriculeMatiereGEP),
            std::make_tuple(a, 0u, Chaine(u"030201"), Chaine(u"M0302")));
  EXPECT_THROW(MatieresGEP->DeferencerGEP(0), EExceptionArticleInexistant);
  MatieresGEP->Supprimer(n);
  EXPECT_FALSE(liens.ArticleExiste(n));
  EXPECT_THROW(MatieresGEP->Supprimer(n), EExceptionArticleInexistant);
  TypeRelationMatiereMatiereGEP modele{0, a, ga, u"C", u"M"};
  MatieresGEP->CreerSurModele(modele, n);
  EXPECT_EQ(Lire(liens, n).MatriculeMatiereGEP, u"M");
}

TEST_F(RelationsMatiereEleve, OptionsEtModulesDeLImport) {
  const uint32_t eleve = EleveGEP(u"DURAND");
  const uint32_t ga = MatiereGEP(u"A"), gb = MatiereGEP(u"B");
  const uint32_t module = ModuleGEP(u"2NDE");
  TXiRelationMatiereEleveGEP& options = *Base().XiRelationMatiereEleveGEP();
  TXiRelationMatiereMEFGEP& modules = *Base().XiRelationMatiereMEFGEP();
  uint32_t o = 0;
  OptionsGEP->Creer(3, eleve, ga, M::Facultative, o);
  TypeRelationMatiereEleveGEP ro = Lire(options, o);
  EXPECT_EQ(std::make_tuple(ro.Rang, ro.NumeroEleveGEP, ro.NumeroMatiereGEP, ro.ModaliteDElection),
            std::make_tuple(3u, eleve, ga, M::Facultative));
  OptionsGEP->ModifierMatiereGEP(o, gb);
  EXPECT_EQ(Lire(options, o).NumeroMatiereGEP, gb);
  EXPECT_THROW(OptionsGEP->ModifierMatiereGEP(o, 0), EExceptionArticleInexistant);
  OptionsGEP->Supprimer(o);
  EXPECT_FALSE(options.ArticleExiste(o));

  uint32_t m = 0;
  MEFGEP->Creer(ga, module, M::Obligatoire, m);
  MEFGEP->ModifierMatiere(m, gb);
  MEFGEP->ModifierDureeService(m, 4);
  MEFGEP->ModifierDureeMinimum(m, 2);
  MEFGEP->ModifierDureeMaximum(m, 6);
  MEFGEP->ModifierDureeDedoublee(m, 1);
  MEFGEP->ModifierModaliteDElection(m, M::Facultative);
  const TypeRelationMatiereMEFGEP rm = Lire(modules, m);
  EXPECT_EQ(std::make_tuple(rm.NumeroMatiereGEP, rm.NumeroMEFGEP, rm.DureeService, rm.DureeMinimum, rm.DureeMaximum,
                            rm.DureeDedoublee, rm.ModaliteDElection),
            std::make_tuple(gb, module, 4u, 2u, 6u, 1u, M::Facultative));
  EXPECT_THROW(MEFGEP->ModifierMatiere(m, cAbsent), EExceptionArticleInexistant);
  TypeRelationMatiereMEFGEP modele{0, ga, module, 1, 1, 1, 1, M::Sans};
  uint32_t copie = 0;
  MEFGEP->CreerSurModele(modele, copie);
  EXPECT_EQ(Lire(modules, copie).ModaliteDElection, M::Sans);
  MEFGEP->Supprimer(copie);
  EXPECT_FALSE(modules.ArticleExiste(copie));
}

// ---- The array operations: the second of three elements fails (a link
// that does not exist); the success count as each one's kind says.

struct TCasTableau {
  const char* Nom;
  // The three links of the call, made on the fixture.
  std::function<U(RelationsMatiereEleve&)> Liens;
  std::function<IPtr<IResultat>(RelationsMatiereEleve&, const U&, TypeOptionOperationTableau)> Appel;
  int32_t Reussites;
};

class TableauxRelationsMatiere : public RelationsMatiereEleve {
 public:
  // A code no row holds yet: the cases share one base, whose subjects and
  // imported rows keep their codes unique.
  Chaine Code(const Chaine& APrefixe) { return APrefixe + IntToStr(++FCodes); }
  // One pupil each, so that one new subject or rank suits both.
  U TroisOptions() {
    return {Option(Eleve(Code(u"E")), Matiere(Code(u"A")), 1), cAbsent,
            Option(Eleve(Code(u"E")), Matiere(Code(u"B")), 2)};
  }
  U TroisGroupes() {
    const uint32_t g = MetaMatiere(Code(u"G"));
    const uint32_t e = Eleve(Code(u"E"));
    auto lien = [&](const Chaine& AMatiere) {
      return LigneBrute<TypeRelationMetaMatiereEleve>(*Base().XiRelationMetaMatiereEleve(),
                                                      {0, g, e, Matiere(Code(AMatiere))});
    };
    return {lien(u"A"), cAbsent, lien(u"B")};
  }
  U TroisOptionsGEP() {
    const uint32_t e = EleveGEP(Code(u"E"));
    auto lien = [&](uint32_t ARang) {
      return LigneBrute<TypeRelationMatiereEleveGEP>(*Base().XiRelationMatiereEleveGEP(),
                                                     {0, ARang, e, MatiereGEP(Code(u"A")), M::Normale});
    };
    return {lien(1), cAbsent, lien(2)};
  }
  U TroisLiensGEP() {
    auto lien = [&](const Chaine& APrefixe) {
      const Chaine code = Code(APrefixe);
      return LigneBrute<TypeRelationMatiereMatiereGEP>(*Base().XiRelationMatiereMatiereGEP(),
                                                       {0, Matiere(code), MatiereGEP(code), code, code});
    };
    return {lien(u"A"), cAbsent, lien(u"B")};
  }
  U TroisModulesGEP() {
    auto lien = [&](const Chaine& APrefixe) {
      const Chaine code = Code(APrefixe);
      return LigneBrute<TypeRelationMatiereMEFGEP>(*Base().XiRelationMatiereMEFGEP(),
                                                   {0, MatiereGEP(code), ModuleGEP(code), 0, 0, 0, 0, M::Normale});
    };
    return {lien(u"A"), cAbsent, lien(u"B")};
  }

 private:
  int32_t FCodes = 0;
};

using F = RelationsMatiereEleve;
using T = TableauxRelationsMatiere;

const TCasTableau cCasTableaux[] = {
    {"options: ModifierMatiereTableau", [](F& f) { return static_cast<T&>(f).TroisOptions(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) {
       return f.Options->ModifierMatiereTableau(L, f.Matiere(static_cast<T&>(f).Code(u"X")), M::Extra, O);
     },
     0},
    {"options: ModifierOrdreTableau", [](F& f) { return static_cast<T&>(f).TroisOptions(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) { return f.Options->ModifierOrdreTableau(L, 9, O); }, 0},
    {"options: ModifierGenreAnneeTableau", [](F& f) { return static_cast<T&>(f).TroisOptions(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) {
       return f.Options->ModifierGenreAnneeTableau(L, IA_Precedente, O);
     },
     0},
    {"options: SupprimerTableau", [](F& f) { return static_cast<T&>(f).TroisOptions(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) { return f.Options->SupprimerTableau(L, O); }, 0},
    {"groupes: ModifierMetaMatiereTableau", [](F& f) { return static_cast<T&>(f).TroisGroupes(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) {
       return f.Groupes->ModifierMetaMatiereTableau(L, f.MetaMatiere(static_cast<T&>(f).Code(u"H")), O);
     },
     2},
    {"groupes: SupprimerTableau", [](F& f) { return static_cast<T&>(f).TroisGroupes(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) { return f.Groupes->SupprimerTableau(L, O); }, 2},
    {"options GEP: ModifierMatiereGEPTableau", [](F& f) { return static_cast<T&>(f).TroisOptionsGEP(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) {
       return f.OptionsGEP->ModifierMatiereGEPTableau(L, f.MatiereGEP(static_cast<T&>(f).Code(u"X")), O);
     },
     0},
    {"options GEP: SupprimerTableau", [](F& f) { return static_cast<T&>(f).TroisOptionsGEP(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) { return f.OptionsGEP->SupprimerTableau(L, O); }, 0},
    {"matières GEP: DeferencerGEPTableau", [](F& f) { return static_cast<T&>(f).TroisLiensGEP(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) { return f.MatieresGEP->DeferencerGEPTableau(L, O); }, 2},
    {"matières GEP: SupprimerTableau", [](F& f) { return static_cast<T&>(f).TroisLiensGEP(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) { return f.MatieresGEP->SupprimerTableau(L, O); }, 2},
    {"modules GEP: ModifierMatiereTableau", [](F& f) { return static_cast<T&>(f).TroisModulesGEP(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) {
       return f.MEFGEP->ModifierMatiereTableau(L, f.MatiereGEP(static_cast<T&>(f).Code(u"X")), O);
     },
     0},
    {"modules GEP: SupprimerTableau", [](F& f) { return static_cast<T&>(f).TroisModulesGEP(); },
     [](F& f, const U& L, TypeOptionOperationTableau O) { return f.MEFGEP->SupprimerTableau(L, O); }, 0},
};

TEST_F(TableauxRelationsMatiere, SecondEnEchecEtNombreDeReussites) {
  for (const TCasTableau& c : cCasTableaux) {
    // Every element tried; the partial result lists the second.
    U liens = c.Liens(*this);
    std::string avant = Etat();
    IPtr<IResultat> resultat = c.Appel(*this, liens, OOT_ContinuerSiErreur);
    ASSERT_TRUE(Partiel(resultat)) << c.Nom;
    EXPECT_TRUE(resultat->EstErreur()) << c.Nom;
    EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), U{cAbsent}) << c.Nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), c.Reussites) << c.Nom;
    EXPECT_NE(Etat(), avant) << c.Nom;
    // Stopped at the second: the first done, the third not tried.
    liens = c.Liens(*this);
    const std::string avantPremier = Etat();
    EXPECT_THROW(c.Appel(*this, liens, OOT_AnnulerSiErreur), EResultat) << c.Nom;
    EXPECT_NE(Etat(), avantPremier) << c.Nom;
    avant = Etat();
    resultat = c.Appel(*this, U{liens[2]}, OOT_ContinuerSiErreur);
    EXPECT_FALSE(resultat) << c.Nom;
    EXPECT_NE(Etat(), avant) << c.Nom << " : le troisième avait été traité";
    // Nothing to do: nil, nil, an empty partial result.
    EXPECT_FALSE(c.Appel(*this, U{}, OOT_AnnulerSiErreur)) << c.Nom;
    EXPECT_FALSE(c.Appel(*this, U{}, OOT_ContinuerSiErreur)) << c.Nom;
    resultat = c.Appel(*this, U{}, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(Partiel(resultat)) << c.Nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0) << c.Nom;
  }
}

TEST_F(RelationsMatiereEleve, CreationDeGroupesPourUnTableauDElevesComptee) {
  const uint32_t g = MetaMatiere(u"Langues");
  const uint32_t a = Matiere(u"A");
  const uint32_t e1 = Eleve(u"DURAND"), e3 = Eleve(u"MARTIN");
  IPtr<IResultat> resultat = Groupes->CreerTableauPourTableauEleve(U{e1, cAbsent, e3}, g, a, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la création d'un tableau d'articles");
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), U{cAbsent});
  TXiRelationMetaMatiereEleve& liens = *Base().XiRelationMetaMatiereEleve();
  EXPECT_EQ(liens.NumerosRelationsDeMetaMatiere(g).Count(), 2);
  resultat = Groupes->CreerTableauPourTableauEleve(U{Eleve(u"PETIT")}, g, 0, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
}

}  // namespace ServicesRelationsMatiereEleveTest
