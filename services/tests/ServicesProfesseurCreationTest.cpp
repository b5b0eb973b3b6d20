// The teachers' service: creation (with its constraints row, credentials,
// the default teacher's availabilities and levels), the full creation, the
// whole-row changes and the renamings, with the history of a historical
// teacher of the same name taken back; the teachers without photo. The
// real credential, yearly-history, evaluation-history, availability and
// photo services over a small base; recording doubles for the pupils'
// competence and sub-item relations, the default levels and the historical
// teachers' service, doing to the rows what those services promise.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "queries/I_FournisseurDossierPhotos.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_ProfesseurHistorique.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationProfNiveau.h"
#include "services/marks/ImplServiceTrv_EvaluationHistorique.h"
#include "services/marks/ImplServiceTrv_Historique.h"
#include "services/people/ImplServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Photos.h"
#include "services/people/ImplServiceTrv_Professeur.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Disponibilite.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"

namespace ServicesProfesseurCreationTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

const Chaine cArticleParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// A small school base with the teachers' service and its callees.
class TProfesseursEssai {
 public:
  TProfesseursEssai() {
    DeclarerServicesInterfaces();
    // The relation rows here name only the assessor: their other
    // references are left empty.
    Base().XiRelationEleveCompetence()->SetToleranceReferencesNulles(true);
    Base().XiRelationEleveSousItem()->SetToleranceReferencesNulles(true);
    Base().XiEvaluationHistorique()->SetToleranceReferencesNulles(true);
    D.Simuler(DescriptionServiceRelationEleveCompetence, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceRelationEleveCompetence, ASlot, u"ModifierIndividuTableau"))
        ChangerIndividus(*Base().XiRelationEleveCompetence(), A);
    });
    D.Simuler(DescriptionServiceRelationEleveSousItem, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceRelationEleveSousItem, ASlot, u"ModifierIndividuTableau"))
        ChangerIndividus(*Base().XiRelationEleveSousItem(), A);
    });
    D.Simuler(DescriptionServiceRelationProfNiveau);
    // The historical teachers' deletion: the table refuses while a row
    // still names him.
    D.Simuler(DescriptionServiceProfesseurHistorique, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceProfesseurHistorique, ASlot, u"Supprimer"))
        Base().XiProfesseurHistorique()->Supprimer(ArgumentService<uint32_t>(A, 0));
    });
    CreerService<TServiceAuthentifiant>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceHistorique>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEvaluationHistorique>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceDisponibilite>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePhotos>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceProfesseur>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceProfesseur>(B.Liste());

    // The built-in rows a new teacher's defaults name.
    TypeStatut statut{};
    statut.OrigineCreation = OCST_Pre_Definitif;
    LigneBrute(*Base().XiStatut(), statut);
    TypeAutorisationProfesseur autorisation{};
    autorisation.OrigineCreation = OCAPr_Pre_Profil1;
    LigneBrute(*Base().XiAutorisationProfesseur(), autorisation);
    Base().XiMatiere()->SetNumeroMatiereVide(LigneBrute(*Base().XiMatiere(), TypeMatiere{}));
    // The default teacher, with two availabilities that new teachers take.
    TypeProfesseur defaut{};
    Defaut = LigneBrute(Xi(), defaut);
    Xi().SetNumeroProfesseurVide(Defaut);
    for (const uint32_t debut : {3u, 20u}) {
      TypeDisponibilite disponibilite{};
      disponibilite.GenreArticle = GA_Professeur;
      disponibilite.NumeroArticle = Defaut;
      disponibilite.PlaceDebut = debut;
      disponibilite.PlaceFin = debut + 4;
      LigneBrute(*Base().XiDisponibilite(), disponibilite);
    }
    Eleve1 = B.CreerEleve(u"Eleve1", 0);
    Eleve2 = B.CreerEleve(u"Eleve2", 0);
  }
  ~TProfesseursEssai() { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiProfesseur& Xi() const { return *Base().XiProfesseur(); }
  TXiHistorique& Annuels() const { return *Base().XiHistorique(); }
  TXiProfesseurHistorique& Historiques() const { return *Base().XiProfesseurHistorique(); }

  // Every table the calls here may change.
  std::string Etat() const { return B.EtatComplet(); }

  uint32_t Historique(const Chaine& ANom, const Chaine& APrenom) {
    TypeProfesseurHistorique historique{};
    historique.Nom = ANom;
    historique.Prenom = APrenom;
    return Historiques().Creer(historique);
  }
  // A yearly-history row of the teacher (of that genre) for the pupil in
  // that year.
  uint32_t Annuel(TypeGenreProfesseurHistorique AGenre, uint32_t AProfesseur, uint32_t AEleve, uint32_t AAnnee) {
    TypeHistorique historique{};
    historique.Annee = AAnnee;
    historique.GenreEleveHistorique = EH_Eleve;
    historique.NumeroEleve = AEleve;
    historique.GenreProfesseurHistorique = AGenre;
    historique.NumeroProfesseur = AProfesseur;
    return LigneBrute(Annuels(), historique);
  }
  uint32_t Evaluation(TypeGenreIndividu AGenre, uint32_t AIndividu) {
    TypeEvaluationHistorique evaluation{};
    evaluation.IdentifiantGUID.D1 = ++FGuid;
    evaluation.GenreIndividu = AGenre;
    evaluation.NumeroIndividu = AIndividu;
    evaluation.Libelle = u"E" + IntToStr(FGuid);
    return LigneBrute(*Base().XiEvaluationHistorique(), evaluation);
  }
  // A pupil's competence or sub-item relation assessed by the individual.
  template <class T>
  static uint32_t Relation(TXiClientServeur<T>& ATable, TypeGenreIndividu AGenre, uint32_t AIndividu) {
    T relation{};
    relation.GenreIndividu = AGenre;
    relation.NumeroIndividu = AIndividu;
    return LigneBrute(ATable, relation);
  }
  uint32_t Competence(TypeGenreIndividu AGenre, uint32_t AIndividu) {
    return Relation(*Base().XiRelationEleveCompetence(), AGenre, AIndividu);
  }
  uint32_t SousItem(TypeGenreIndividu AGenre, uint32_t AIndividu) {
    return Relation(*Base().XiRelationEleveSousItem(), AGenre, AIndividu);
  }
  // A teacher created by the service.
  uint32_t Professeur(const Chaine& ANom, const Chaine& APrenom) {
    uint32_t numero = 0;
    S->Creer(ANom, APrenom, numero);
    D.EchouerAuAppel(0, {});
    return numero;
  }

  // The teacher and number a yearly-history row names, "P5" or "H2".
  std::string ProfesseurDAnnuel(uint32_t ALigne) const {
    const TypeHistorique h = Lire(Annuels(), ALigne);
    return (h.GenreProfesseurHistorique == PH_Professeur ? "P" : "H") + N(h.NumeroProfesseur);
  }
  template <class T>
  static std::string Individu(TXiClientServeur<T>& ATable, uint32_t ALigne) {
    const T ligne = Lire(ATable, ALigne);
    return N(ligne.GenreIndividu) + ":" + N(ligne.NumeroIndividu);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceProfesseur> S;
  uint32_t Defaut = 0;
  uint32_t Eleve1 = 0;
  uint32_t Eleve2 = 0;

 private:
  // ModifierIndividuTableau (result, array, genre, number, option).
  template <class T>
  static void ChangerIndividus(TXiClientServeur<T>& ATable, void* const* A) {
    for (const uint32_t numero : Tableau(A, 1)) {
      T ligne = Lire(ATable, numero);
      ligne.GenreIndividu = ArgumentService<TypeGenreIndividu>(A, 2);
      ligne.NumeroIndividu = ArgumentService<uint32_t>(A, 3);
      ASSERT_TRUE(ATable.Modifier(numero, ligne));
    }
  }

  uint32_t FGuid = 0;
};

// ---- Creer

TEST(ProfesseurCreation, CreerDonneContraintesAuthentifiantsDisponibilitesEtNiveaux) {
  TProfesseursEssai e;
  const uint32_t p = e.Professeur(u"Martin", u"Paul");
  ASSERT_NE(p, 0u);
  const TypeProfesseur professeur = Lire(e.Xi(), p);
  EXPECT_EQ(professeur.Nom, u"Martin");
  EXPECT_EQ(professeur.Prenom, u"Paul");

  TypeContraintesProfesseur attendues;
  e.Base().XiContraintesProfesseur()->InitialiserArticle(attendues);
  TypeContraintesProfesseur contraintes = Lire(*e.Base().XiContraintesProfesseur(), professeur.NumeroContraintes);
  attendues.Ident = contraintes.Ident;
  EXPECT_EQ(TBaseServicesEssai::Etat({e.Base().XiContraintesProfesseur()}),
            "TXiContraintesProfesseur " + N(professeur.NumeroContraintes) + " " +
                TDoublesServices::Valeur(&attendues, &TypeInfo_TypeContraintesProfesseur) + "\n");

  struct TCas {
    uint32_t Numero;
    TypeGenreAuthentifiant Genre;
    int32_t LongueurMotDePasse;
  };
  for (const TCas& c : {TCas{professeur.NumeroAuthentifiant, GAut_Tarvik, 6},
                        TCas{professeur.NumeroAuthentifiantENT, GAut_ENT, 0},
                        TCas{professeur.NumeroAuthentifiantTessarin, GAut_Tessarin, 0}}) {
    ASSERT_TRUE(e.Base().XiAuthentifiant()->ArticleExiste(c.Numero)) << c.Genre;
    const TypeAuthentifiant authentifiant = Lire(*e.Base().XiAuthentifiant(), c.Numero);
    EXPECT_EQ(authentifiant.GenreAuthentifiant, c.Genre);
    EXPECT_EQ(authentifiant.GenreConnexion, GConnex_PersonnelProfs) << c.Genre;
    EXPECT_FALSE(authentifiant.Login.GetLogin().empty()) << c.Genre;
    EXPECT_EQ(authentifiant.MotDePasse.Longueur(), c.LongueurMotDePasse) << c.Genre;
  }
  EXPECT_EQ(professeur.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(e.Base().XiAuthentifiant()->NbArticles(), 2u * 2 + 3);  // the two pupils' and his

  const TypeListeCardinal siennes = e.Base().XiDisponibilite()->NumerosDisponibilitesDArticle(p, GA_Professeur);
  std::vector<uint32_t> places;
  for (const uint32_t d : siennes.VersTableau()) places.push_back(Lire(*e.Base().XiDisponibilite(), d).PlaceDebut);
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<uint32_t>{3, 20}));
  EXPECT_EQ(e.D.Journal(), (V{"IServiceRelationProfNiveau.CreerDefautDuProfesseur(" + N(p) + ")"}));
}

// The historical teacher's name as it was kept, the name the new teacher is
// given, and whether that is his.
struct TCasNom {
  const char16_t* NomHistorique;
  const char16_t* PrenomHistorique;
  const char16_t* Nom;
  const char16_t* Prenom;
  bool Reprend;
};
const TCasNom kCasNoms[] = {
    {u"Martin", u"Elodie", u"Martin", u"Elodie", true},
    {u"Martin", u"Elodie", u"MARTIN", u"Élodie", true},
    {u"Lefèvre", u"Hélène", u"lefevre", u"helene", true},
    // A letter without an ASCII form must not hide the historical teacher.
    {u"Lœuvre", u"Jean", u"Lœuvre", u"Jean", true},
    {u"Lœuvre", u"Jean", u"LŒUVRE", u"jean", true},
    {u"Martin", u"Elodie", u"Martin", u"Eloise", false},
    {u"Martin", u"Elodie", u"Martinez", u"Elodie", false},
};

TEST(ProfesseurCreation, CreerReprendLHistoriqueDuProfesseurHistoriqueDeMemeNom) {
  for (const TCasNom& c : kCasNoms) {
    const std::string cas = VersUtf8(c.Nom) + " " + VersUtf8(c.Prenom);
    TProfesseursEssai e;
    // Another historical teacher who sorts first must not be taken instead.
    const uint32_t autre = e.Historique(u"Labbé", u"Anne");
    const uint32_t h = e.Historique(c.NomHistorique, c.PrenomHistorique);
    // A new teacher has no yearly row of his own: all of the historical
    // teacher's follow him.
    const uint32_t a1 = e.Annuel(PH_ProfesseurHistorique, h, e.Eleve1, 2024);
    const uint32_t a2 = e.Annuel(PH_ProfesseurHistorique, h, e.Eleve2, 2023);
    const uint32_t a3 = e.Annuel(PH_ProfesseurHistorique, autre, e.Eleve1, 2024);
    const uint32_t ev = e.Evaluation(tGI_ProfesseurHistorique, h);
    const uint32_t co = e.Competence(tGI_ProfesseurHistorique, h);
    const uint32_t si = e.SousItem(tGI_ProfesseurHistorique, h);

    const uint32_t p = e.Professeur(c.Nom, c.Prenom);
    ASSERT_NE(p, 0u) << cas;
    const std::string hist = c.Reprend ? "P" + N(p) : "H" + N(h);
    EXPECT_EQ(e.ProfesseurDAnnuel(a1), hist) << cas;
    EXPECT_EQ(e.ProfesseurDAnnuel(a2), hist) << cas;
    EXPECT_EQ(e.ProfesseurDAnnuel(a3), "H" + N(autre)) << cas;
    const std::string individu = c.Reprend ? N(tGI_Professeur) + ":" + N(p) : N(tGI_ProfesseurHistorique) + ":" + N(h);
    EXPECT_EQ(TProfesseursEssai::Individu(*e.Base().XiEvaluationHistorique(), ev), individu) << cas;
    EXPECT_EQ(TProfesseursEssai::Individu(*e.Base().XiRelationEleveCompetence(), co), individu) << cas;
    EXPECT_EQ(TProfesseursEssai::Individu(*e.Base().XiRelationEleveSousItem(), si), individu) << cas;
    EXPECT_EQ(e.Historiques().ArticleExiste(h), !c.Reprend) << cas;
    EXPECT_TRUE(e.Historiques().ArticleExiste(autre)) << cas;
    V journal{"IServiceRelationProfNiveau.CreerDefautDuProfesseur(" + N(p) + ")"};
    if (c.Reprend) {
      journal.push_back("IServiceRelationEleveCompetence.ModifierIndividuTableau(" + Liste({co}) + ",3," + N(p) +
                        ",1)");
      journal.push_back("IServiceRelationEleveSousItem.ModifierIndividuTableau(" + Liste({si}) + ",3," + N(p) +
                        ",1)");
      journal.push_back("IServiceProfesseurHistorique.Supprimer(" + N(h) + ")");
    }
    EXPECT_EQ(e.D.Journal(), journal) << cas;
  }
}

TEST(ProfesseurCreation, CreerEnEchecNeLaisseRien) {
  TProfesseursEssai e;
  const uint32_t h = e.Historique(u"Martin", u"Elodie");
  e.Annuel(PH_ProfesseurHistorique, h, e.Eleve1, 2024);
  e.Evaluation(tGI_ProfesseurHistorique, h);
  e.Competence(tGI_ProfesseurHistorique, h);
  e.Professeur(u"Durand", u"Luc");
  // Each callee in turn fails: the default levels, the two relations, the
  // historical teacher's deletion.
  for (int32_t echec = 1; echec <= 4; ++echec) {
    const std::string avant = e.Etat();
    e.D.EchouerAuAppel(e.D.NombreAppels() + echec, [] { throw Exception(u"refusé"); });
    uint32_t numero = 99;
    EXPECT_EQ(MessageDe([&] { e.S->Creer(u"Martin", u"Elodie", numero); }), u"refusé") << echec;
    e.D.EchouerAuAppel(0, {});
    EXPECT_EQ(numero, 0u) << echec;
    EXPECT_EQ(e.Etat(), avant) << echec;
  }
  // A teacher of the same name already there: the table refuses him, and
  // his constraints row and credentials go with him.
  const std::string avant = e.Etat();
  uint32_t numero = 99;
  EXPECT_THROW(e.S->Creer(u"Durand", u"Luc", numero), Exception);
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(e.Etat(), avant);
}

// ---- CreerAvecInfosCompletAvecAuthEtContraintesDef

TEST(ProfesseurCreation, CreationCompleteSansHistoriqueNiDisponibilites) {
  TProfesseursEssai e;
  const uint32_t h = e.Historique(u"Martin", u"Elodie");
  const uint32_t a = e.Annuel(PH_ProfesseurHistorique, h, e.Eleve1, 2024);
  const uint32_t coordonnees = e.B.CreerCoordonnees(u"e.martin@exemple.fr");
  const uint32_t madame = LigneBrute(*e.Base().XiCivilite(), TypeCivilite{});
  TypeTableauTentativeConnexionCompte tentatives{};
  tentatives[10] = 4;
  const TypeProfesseur defauts = [&] {
    TypeProfesseur d;
    e.Xi().InitialiserArticle(d);
    return d;
  }();
  uint32_t p = 0;
  e.S->CreerAvecInfosCompletAvecAuthEtContraintesDef(
      u"Martin", u"Elodie", u"MAR", u"infos", 2, madame, 0, u"IND1", defauts.NumeroStatut, TypeDuree::DepuisReel(18),
      TypeDuree::DepuisReel(17), TypeDuree::DepuisReel(16), TypeDuree::DepuisReel(2), true, 3, 4, 30000.0, 0,
      u"agrégation", 0, u"commentaire", u"INSEE", 30001.0, 15.5, 0, defauts.NumeroMatierePref,
      defauts.NumeroAutorisation, coordonnees, u"Dupuis", 0, 7, 0, 0, 0, 0, 0, TypeSupport::Secondaire, 30002.0, 30003.0,
      30004.0, 9, u"NUMEN1", u"param", true, u"CODE", 30005.0, tentatives, false, true, p);
  ASSERT_NE(p, 0u);
  const TypeProfesseur r = Lire(e.Xi(), p);
  EXPECT_EQ(r.Nom, u"Martin");
  EXPECT_EQ(r.AbreviationNom, u"MAR");
  EXPECT_EQ(r.NombreDOccurences, 2);
  EXPECT_EQ(r.NumeroCivilite, madame);
  EXPECT_EQ(r.NumeroIndividu, u"IND1");
  EXPECT_EQ(r.QuotiteService.FValeur, TypeDuree::DepuisReel(17).FValeur);
  EXPECT_TRUE(r.RemplacantPotentiel);
  EXPECT_EQ(r.DemiJourneesAbsence, 4u);
  EXPECT_EQ(r.Diplome, u"agrégation");
  EXPECT_EQ(r.NoteInspection, 15.5);
  EXPECT_EQ(r.NumeroCoordonnees, coordonnees);
  EXPECT_EQ(r.NomJeuneFille, u"Dupuis");
  EXPECT_EQ(r.EchelonGrade, 7u);
  EXPECT_EQ(r.Support, TypeSupport::Secondaire);
  EXPECT_EQ(r.DateInspection, 30004.0);
  EXPECT_EQ(r.NumeroGeneration, 9u);
  EXPECT_EQ(r.NUMEN, u"NUMEN1");
  EXPECT_EQ(r.CodeProfesseur, u"CODE");
  EXPECT_EQ(r.DateDerniereTentativeAuthentification, 30005.0);
  EXPECT_EQ(r.TentativeConnexionCompteAvecEchec, tentatives);
  EXPECT_FALSE(r.DestinataireInfosGenerales);
  EXPECT_TRUE(r.DestinataireInfosParent);
  EXPECT_TRUE(e.Base().XiContraintesProfesseur()->ArticleExiste(r.NumeroContraintes));
  EXPECT_TRUE(e.Base().XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiant));
  EXPECT_TRUE(e.Base().XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiantENT));
  EXPECT_TRUE(e.Base().XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiantTessarin));
  EXPECT_EQ(r.NumeroAuthentifiantCAS, 0u);
  // No history taken, no availability, no default levels.
  EXPECT_TRUE(e.Historiques().ArticleExiste(h));
  EXPECT_EQ(e.ProfesseurDAnnuel(a), "H" + N(h));
  EXPECT_EQ(e.Base().XiDisponibilite()->NumerosDisponibilitesDArticle(p, GA_Professeur).VersTableau().Length(), 0);
  EXPECT_EQ(e.D.Journal(), V{});

  // A broken reference: nothing is left, neither constraints nor credentials.
  const std::string avant = e.Etat();
  uint32_t q = 99;
  EXPECT_THROW(e.S->CreerAvecInfosCompletAvecAuthEtContraintesDef(
                   u"Autre", u"X", u"", u"", 1, 999, 0, u"", defauts.NumeroStatut, TypeDuree(), TypeDuree(),
                   TypeDuree(), TypeDuree(), false, 0, 0, 0, 0, u"", 0, u"", u"", 0, 0, 0, defauts.NumeroMatierePref,
                   defauts.NumeroAutorisation, 0, u"", 0, 0, 0, 0, 0, 0, 0, TypeSupport::Principal, 0, 0, 0, 0, u"",
                   u"", false, u"", 0, TypeTableauTentativeConnexionCompte{}, true, false, q),
               EExceptionReferencementInvalide);
  EXPECT_EQ(q, 0u);
  EXPECT_EQ(e.Etat(), avant);
}

// ---- Renamings and whole-row changes with the history taken back

// How the teacher Durand Luc comes to bear the historical teacher's name
// Dupont Luc (or Durand Marc).
struct TCasRenommage {
  const char* Nom;
  const char16_t* NomHistorique;
  const char16_t* PrenomHistorique;
  std::function<void(TProfesseursEssai&, uint32_t)> Renommer;
  const char16_t* NomAttendu;
  const char16_t* PrenomAttendu;
};

TEST(ProfesseurCreation, RenommerVersUnProfesseurHistoriqueSupprimeSesDoublons) {
  const TCasRenommage cas[] = {
      {"ModifierNom", u"Dupont", u"Luc", [](TProfesseursEssai& e, uint32_t p) { e.S->ModifierNom(p, u"DUPONT"); },
       u"DUPONT", u"Luc"},
      {"ModifierPrenom", u"Durand", u"Marc", [](TProfesseursEssai& e, uint32_t p) { e.S->ModifierPrenom(p, u"marc"); },
       u"Durand", u"marc"},
      {"ModifierSurModele avec restauration", u"Dupont", u"Luc",
       [](TProfesseursEssai& e, uint32_t p) {
         TypeProfesseur r = Lire(e.Xi(), p);
         r.Nom = u"Dupont";
         e.S->ModifierSurModele(p, r, true);
       },
       u"Dupont", u"Luc"},
  };
  for (const TCasRenommage& c : cas) {
    TProfesseursEssai e;
    const uint32_t p = e.Professeur(u"Durand", u"Luc");
    const uint32_t h = e.Historique(c.NomHistorique, c.PrenomHistorique);
    const uint32_t sienne = e.Annuel(PH_Professeur, p, e.Eleve1, 2024);
    const uint32_t doublon = e.Annuel(PH_ProfesseurHistorique, h, e.Eleve1, 2024);
    const uint32_t autreAnnee = e.Annuel(PH_ProfesseurHistorique, h, e.Eleve1, 2023);
    const uint32_t autreEleve = e.Annuel(PH_ProfesseurHistorique, h, e.Eleve2, 2024);
    const uint32_t ev = e.Evaluation(tGI_ProfesseurHistorique, h);
    c.Renommer(e, p);
    const TypeProfesseur r = Lire(e.Xi(), p);
    EXPECT_EQ(r.Nom, c.NomAttendu) << c.Nom;
    EXPECT_EQ(r.Prenom, c.PrenomAttendu) << c.Nom;
    EXPECT_FALSE(e.Annuels().ArticleExiste(doublon)) << c.Nom;
    for (const uint32_t ligne : {sienne, autreAnnee, autreEleve}) EXPECT_EQ(e.ProfesseurDAnnuel(ligne), "P" + N(p)) << c.Nom;
    EXPECT_EQ(TProfesseursEssai::Individu(*e.Base().XiEvaluationHistorique(), ev),
              N(tGI_Professeur) + ":" + N(p))
        << c.Nom;
    EXPECT_FALSE(e.Historiques().ArticleExiste(h)) << c.Nom;
  }
}

TEST(ProfesseurCreation, ModifierSurModeleSansRestaurationLaisseLesProfesseursHistoriques) {
  TProfesseursEssai e;
  const uint32_t p = e.Professeur(u"Durand", u"Luc");
  const uint32_t h = e.Historique(u"Dupont", u"Luc");
  const uint32_t a = e.Annuel(PH_ProfesseurHistorique, h, e.Eleve1, 2024);
  const uint32_t identStocke = Lire(e.Xi(), p).Ident;
  TypeProfesseur r = Lire(e.Xi(), p);
  r.Nom = u"Dupont";
  r.Infos = u"nouvelles";
  r.Ident = identStocke + 1000;
  const int32_t appels = e.D.NombreAppels();
  e.S->ModifierSurModele(p, r, false);
  EXPECT_EQ(r.Ident, identStocke);
  const TypeProfesseur stocke = Lire(e.Xi(), p);
  EXPECT_EQ(stocke.Ident, identStocke);
  EXPECT_EQ(stocke.Nom, u"Dupont");
  EXPECT_EQ(stocke.Infos, u"nouvelles");
  EXPECT_TRUE(e.Historiques().ArticleExiste(h));
  EXPECT_EQ(e.ProfesseurDAnnuel(a), "H" + N(h));
  EXPECT_EQ(e.D.NombreAppels(), appels);
}

// The calls that change a teacher's row, on a given teacher.
struct TCasModification {
  const char* Nom;
  std::function<void(TProfesseursEssai&, uint32_t)> Appel;
};
std::vector<TCasModification> Modifications() {
  return {
      {"ModifierNom", [](TProfesseursEssai& e, uint32_t p) { e.S->ModifierNom(p, u"Dupont"); }},
      {"ModifierPrenom", [](TProfesseursEssai& e, uint32_t p) { e.S->ModifierPrenom(p, u"Luc"); }},
      {"ModifierSurModele",
       [](TProfesseursEssai& e, uint32_t p) {
         TypeProfesseur r = e.Xi().ArticleExiste(p) ? Lire(e.Xi(), p) : TypeProfesseur{};
         r.Nom = u"Dupont";
         e.S->ModifierSurModele(p, r, true);
       }},
      {"ModifierSurModeleAvecAuthentifiant",
       [](TProfesseursEssai& e, uint32_t p) {
         TypeProfesseur r{};
         TypeAuthentifiant a{};
         e.S->ModifierSurModeleAvecAuthentifiant(p, r, a, true);
       }},
      {"ModifierSurModeleAvecCoordonneesEtAuthentifiant",
       [](TProfesseursEssai& e, uint32_t p) {
         TypeProfesseur r{};
         TypeCoordonnees c{};
         TypeAuthentifiant a{};
         e.S->ModifierSurModeleAvecCoordonneesEtAuthentifiant(p, r, c, a, true);
       }},
  };
}

TEST(ProfesseurCreation, ProfesseurParDefautEtProfesseurAbsentRefuses) {
  for (const TCasModification& c : Modifications()) {
    TProfesseursEssai e;
    e.Historique(u"Dupont", u"Luc");
    const std::string avant = e.Etat();
    EXPECT_EQ(MessageDe([&] { c.Appel(e, e.Defaut); }), cArticleParDefaut) << c.Nom;
    EXPECT_THROW(c.Appel(e, 0), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Appel(e, 999), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(e.Etat(), avant) << c.Nom;
    EXPECT_EQ(e.D.Journal(), V{}) << c.Nom;
  }
}

TEST(ProfesseurCreation, ModificationEnEchecRestaureLesTables) {
  // The renamings fail at the historical teacher's relations or deletion.
  // The teacher already bears his name: every renaming here keeps it.
  const std::vector<TCasModification> cas = Modifications();
  for (size_t k = 0; k < 3; ++k) {
    const TCasModification& c = cas[k];
    for (int32_t echec = 1; echec <= 3; ++echec) {
      TProfesseursEssai e;
      const uint32_t p = e.Professeur(u"Dupont", u"Luc");
      const uint32_t h = e.Historique(u"Dupont", u"Luc");
      e.Annuel(PH_Professeur, p, e.Eleve1, 2024);
      e.Annuel(PH_ProfesseurHistorique, h, e.Eleve1, 2024);
      e.Annuel(PH_ProfesseurHistorique, h, e.Eleve2, 2024);
      e.Evaluation(tGI_ProfesseurHistorique, h);
      e.Competence(tGI_ProfesseurHistorique, h);
      const std::string avant = e.Etat();
      e.D.EchouerAuAppel(e.D.NombreAppels() + echec, [] { throw Exception(u"refusé"); });
      EXPECT_EQ(MessageDe([&] { c.Appel(e, p); }), u"refusé") << c.Nom << " " << echec;
      EXPECT_EQ(e.Etat(), avant) << c.Nom << " " << echec;
    }
  }
  // The whole row written, then the teacher's own credential, which the
  // new row no longer designates, cannot be changed: the row comes back.
  for (const bool avecCoordonnees : {false, true}) {
    TProfesseursEssai e;
    const uint32_t p = e.Professeur(u"Dupont", u"Marc");
    const std::string avant = e.Etat();
    TypeProfesseur r = Lire(e.Xi(), p);
    r.Infos = u"changées";
    r.NumeroAuthentifiant = 0;
    TypeCoordonnees coordonnees;
    e.Base().XiCoordonnees()->InitialiserArticle(coordonnees);
    coordonnees.Email = u"d.marc@exemple.fr";
    TypeAuthentifiant authentifiant = Lire(*e.Base().XiAuthentifiant(), Lire(e.Xi(), p).NumeroAuthentifiant);
    if (avecCoordonnees)
      EXPECT_THROW(e.S->ModifierSurModeleAvecCoordonneesEtAuthentifiant(p, r, coordonnees, authentifiant, true),
                   Exception);
    else
      EXPECT_THROW(e.S->ModifierSurModeleAvecAuthentifiant(p, r, authentifiant, true), Exception);
    EXPECT_EQ(e.Etat(), avant) << avecCoordonnees;
  }
  // A broken reference in the record of ModifierSurModele.
  TProfesseursEssai e;
  const uint32_t p = e.Professeur(u"Dupont", u"Marc");
  const std::string avant = e.Etat();
  TypeProfesseur r = Lire(e.Xi(), p);
  r.NumeroCivilite = 999;
  EXPECT_THROW(e.S->ModifierSurModele(p, r, true), EExceptionReferencementInvalide);
  EXPECT_EQ(e.Etat(), avant);
}

// ---- RemplirTableauSansPhoto

class TFournisseurPhotosProfesseurCreation : public TObjetInterfacable, public IFournisseurDossierPhotos {
 public:
  explicit TFournisseurPhotosProfesseurCreation(Chaine ADossier)
      : TObjetInterfacable(true), FDossier(std::move(ADossier)) {}
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFournisseurPhotosProfesseurCreation, IFournisseurDossierPhotos>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
  Chaine DossierPhotos(bool, int32_t, TypeGenreRessourcePhoto) override { return FDossier; }

 private:
  Chaine FDossier;
};

TEST(ProfesseurCreation, RemplirTableauSansPhoto) {
  char modele[] = "/tmp/photos-professeurs-XXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  const std::string dossier = modele;
  IPtr<IFournisseurDossierPhotos> fournisseur(new TFournisseurPhotosProfesseurCreation(DepuisUtf8(dossier)));
  TSingletonDictionnaireExtensions::AjouterExtension(IFournisseurDossierPhotos::IID, fournisseur);
  {
    TProfesseursEssai e;
    const uint32_t a = e.Professeur(u"Aubert", u"Anne");
    const uint32_t b = e.Professeur(u"Bernard", u"Bruno");
    const auto photo = [&](uint32_t p) {
      return dossier + "/" + std::to_string(e.Xi().GetIdentDeNumero(p)) + ".jpg";
    };
    for (const uint32_t p : {e.Defaut, a, b}) std::ofstream(photo(p)) << "jpeg";
    TCardinalDynArray sansPhoto;
    e.S->RemplirTableauSansPhoto(sansPhoto);
    EXPECT_EQ(sansPhoto.Length(), 0);
    std::filesystem::remove(photo(b));
    std::filesystem::remove(photo(e.Defaut));
    e.S->RemplirTableauSansPhoto(sansPhoto);
    std::vector<uint32_t> attendus{e.Defaut, b};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(ResultatsServicesEssai::Numeros(sansPhoto), attendus);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IFournisseurDossierPhotos::IID);
  std::filesystem::remove_all(dossier);
}

}  // namespace ServicesProfesseurCreationTest
