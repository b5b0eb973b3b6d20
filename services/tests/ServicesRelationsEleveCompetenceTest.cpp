// The pupils' competence evaluations and element validations over a small
// tree of two pillars: a single creation refuses a competence of another
// pillar than its pupil-pillar link's, before any change, while the list
// creation takes the same row; the list creations stop at a failing row and
// keep the rows before it; the evaluator's kind and number change together
// and travel, in a remote call, by the table the kind selects; the array
// operations count their successes. Both services are the program's; they
// call no other service.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/ExceptionResultat.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatBaseTrv.h"
#include "link/SerialisateursArticle.h"
#include "platform/Conversions.h"
#include "platform/Flux.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier.h"
#include "services/marks/ImplServiceTrv_RelationEleveCompetence.h"
#include "services/marks/ImplServiceTrv_RelationEleveElementPilier.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/StockageEssai.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

namespace ServicesRelationsEleveCompetenceTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

class EvaluationsEleves : public ::testing::Test {
 public:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationEleveCompetence>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationEleveElementPilier>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceRelationEleveCompetence>(B.Liste());
    E = ServicesInvocables::Service<IServiceRelationEleveElementPilier>(B.Liste());
    PilierA = Pilier(u"PA");
    PilierB = Pilier(u"PB");
    Palier1 = Palier(u"L1", 101);
    ElementA = Element(PilierA, Palier1);
    ElementB = Element(PilierB, Palier1);
    CompetenceA = Competence(ElementA);
    CompetenceB = Competence(ElementB);
    TypeNiveauDAcquisition niveau{};
    niveau.Libelle = u"Niveau d'essai";
    niveau.Ordre = 99;
    Niveau = Nouvelle(LigneBrute(*Base().XiNiveauDAcquisition(), niveau));
    Eleve = B.CreerEleve(u"DUPONT", 0);
    LienA = LienPilier(Eleve, PilierA);
    LienB = LienPilier(Eleve, PilierB);
  }
  void TearDown() override {
    S.reset();
    E.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationEleveCompetence& Evaluations() const { return *Base().XiRelationEleveCompetence(); }
  TXiRelationEleveElementPilier& Validations() const { return *Base().XiRelationEleveElementPilier(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Evaluations(), &Validations()}); }

  uint32_t Pilier(const Chaine& ACode) {
    TypePilierDeCompetence pilier{};
    pilier.Code = ACode;
    pilier.Ordre = 100 + static_cast<int32_t>(Base().XiPilierDeCompetence()->NbArticles());
    return Nouvelle(LigneBrute(*Base().XiPilierDeCompetence(), pilier));
  }
  uint32_t Palier(const Chaine& ACode, int32_t AOrdre) {
    TypePalier palier{};
    palier.Code = ACode;
    palier.Libelle = ACode;
    palier.Ordre = AOrdre;
    return Nouvelle(LigneBrute(*Base().XiPalier(), palier));
  }
  uint32_t Element(uint32_t APilier, uint32_t APalier) {
    TypeElementPilierDeCompetence element{};
    element.NumeroPilierDeCompetence = APilier;
    element.NumeroPalier = APalier;
    element.Ordre = 1;
    return Nouvelle(LigneBrute(*Base().XiElementPilierDeCompetence(), element));
  }
  uint32_t Competence(uint32_t AElement) {
    TypeCompetence competence{};
    competence.NumeroElementPilierDeCompetence = AElement;
    competence.Ordre = 1;
    competence.IdCompetence = u"C" + IntToStr(static_cast<int64_t>(AElement));
    return Nouvelle(LigneBrute(*Base().XiCompetence(), competence));
  }
  uint32_t LienPilier(uint32_t AEleve, uint32_t APilier) {
    TypeRelationElevePilierDeCompetence lien{};
    lien.NumeroEleve = AEleve;
    lien.NumeroPilierDeCompetence = APilier;
    lien.NumeroPalier = Palier1;
    return Nouvelle(LigneBrute(*Base().XiRelationElevePilierDeCompetence(), lien));
  }
  TypeRelationEleveCompetence Ligne(uint32_t AEleve, uint32_t ACompetence, uint32_t ALien) const {
    TypeRelationEleveCompetence ligne{};
    ligne.NumeroEleve = AEleve;
    ligne.NumeroCompetence = ACompetence;
    ligne.NumeroRelationElevePilier = ALien;
    ligne.NumeroNiveauDAcquisition = Niveau;
    ligne.DateEvaluation = 45000.5;
    ligne.GenreIndividu = tGI_Administratif;
    return ligne;
  }
  TypeRelationEleveElementPilier Validation(uint32_t AEleve, uint32_t AElement, uint32_t ALien) const {
    TypeRelationEleveElementPilier ligne{};
    ligne.NumeroEleve = AEleve;
    ligne.NumeroElementPilier = AElement;
    ligne.NumeroRelationElevePilier = ALien;
    ligne.Date = 45001.0;
    return ligne;
  }
  uint32_t Evaluation(uint32_t ACompetence, uint32_t ALien) {
    return Nouvelle(LigneBrute(Evaluations(), Ligne(Eleve, ACompetence, ALien)));
  }
  static uint32_t Nouvelle(uint32_t ANumero) {
    EXPECT_NE(ANumero, 0u);
    return ANumero;
  }

  TBaseServicesEssai B;
  IPtr<IServiceRelationEleveCompetence> S;
  IPtr<IServiceRelationEleveElementPilier> E;
  uint32_t PilierA = 0, PilierB = 0, Palier1 = 0, ElementA = 0, ElementB = 0;
  uint32_t CompetenceA = 0, CompetenceB = 0, Niveau = 0, Eleve = 0, LienA = 0, LienB = 0;
};

struct TCasCreation {
  const char* Nom;
  std::function<void(EvaluationsEleves&, uint32_t, uint32_t, uint32_t, uint32_t&)> Creer;
};

// Both single creations: the competence's pillar against the link's, then
// the references, each refused before anything is written.
const TCasCreation cCreations[] = {
    {"CreerSurModele",
     [](EvaluationsEleves& F, uint32_t AEleve, uint32_t ACompetence, uint32_t ALien, uint32_t& ACree) {
       TypeRelationEleveCompetence ligne = F.Ligne(AEleve, ACompetence, ALien);
       F.S->CreerSurModele(ligne, ACree);
     }},
    {"Creer",
     [](EvaluationsEleves& F, uint32_t AEleve, uint32_t ACompetence, uint32_t ALien, uint32_t& ACree) {
       F.S->Creer(AEleve, ACompetence, ALien, 45000.5, F.Niveau, false, tGI_Administratif, 0, ACree);
     }},
};

TEST_F(EvaluationsEleves, CompetenceDUnAutrePilierRefuseeAvantToutChangement) {
  for (const TCasCreation& c : cCreations) {
    const std::string avant = Etat();
    uint32_t cree = 77;
    try {
      c.Creer(*this, Eleve, CompetenceA, LienB, cree);
      ADD_FAILURE() << c.Nom << ": pas d'exception";
    } catch (EResultat& e) {
      EXPECT_EQ(e.Message(), u"Erreur logique metier") << c.Nom;
      EXPECT_NE(dynamic_cast<TResultatErreurLogiqueMetier*>(e.GetResultat().get()), nullptr) << c.Nom;
    }
    EXPECT_EQ(cree, 77u) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
  // The same row through the list: the pillar is not checked there.
  const TTypeRelationEleveCompetenceDynArray lignes{Ligne(Eleve, CompetenceA, LienB)};
  S->CreerListe(lignes);
  ASSERT_EQ(Evaluations().NbArticles(), 1u);
  const uint32_t numero = Evaluations().NumeroRelation(Eleve, CompetenceA, LienB);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(Lire(Evaluations(), numero).NumeroNiveauDAcquisition, Niveau);
}

TEST_F(EvaluationsEleves, ReferencesAbsentesRefuseesAvantToutChangement) {
  struct TCasReference {
    const char* Nom;
    uint32_t Eleve, Competence, Lien;
  };
  const uint32_t absent = 999;
  const TCasReference references[] = {
      {"élève 0", 0, CompetenceA, LienA}, {"élève absent", absent, CompetenceA, LienA},
      {"compétence 0", Eleve, 0, LienA},  {"compétence absente", Eleve, absent, LienA},
      {"lien 0", Eleve, CompetenceA, 0},  {"lien absent", Eleve, CompetenceA, absent},
  };
  for (const TCasCreation& c : cCreations)
    for (const TCasReference& r : references) {
      const std::string avant = Etat();
      uint32_t cree = 0;
      EXPECT_THROW(c.Creer(*this, r.Eleve, r.Competence, r.Lien, cree), EExceptionArticleInexistant)
          << c.Nom << " " << r.Nom;
      EXPECT_EQ(Etat(), avant) << c.Nom << " " << r.Nom;
    }
}

TEST_F(EvaluationsEleves, CreationsDansLePilierDuLien) {
  uint32_t parModele = 0;
  TypeRelationEleveCompetence ligne = Ligne(Eleve, CompetenceA, LienA);
  ligne.Importee = true;
  S->CreerSurModele(ligne, parModele);
  ASSERT_NE(parModele, 0u);
  EXPECT_TRUE(static_cast<bool>(Lire(Evaluations(), parModele).Importee));

  const uint32_t prof = B.CreerProfesseur(u"MARTIN");
  uint32_t cree = 0;
  S->Creer(Eleve, CompetenceB, LienB, 45100.25, Niveau, true, tGI_Professeur, prof, cree);
  ASSERT_NE(cree, 0u);
  const TypeRelationEleveCompetence lu = Lire(Evaluations(), cree);
  EXPECT_EQ(lu.NumeroEleve, Eleve);
  EXPECT_EQ(lu.NumeroCompetence, CompetenceB);
  EXPECT_EQ(lu.NumeroRelationElevePilier, LienB);
  EXPECT_EQ(lu.DateEvaluation, 45100.25);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, Niveau);
  EXPECT_TRUE(static_cast<bool>(lu.Importee));
  EXPECT_EQ(lu.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(lu.NumeroIndividu, prof);
}

// A failing row stops the list; the rows before it stay, those after it
// are not created; an empty list changes nothing.
TEST_F(EvaluationsEleves, CreerListeSansResultatPartiel) {
  const std::string vide = Etat();
  S->CreerListe(TTypeRelationEleveCompetenceDynArray());
  E->CreerListe(TTypeRelationEleveElementPilierDynArray());
  EXPECT_EQ(Etat(), vide);

  const TTypeRelationEleveCompetenceDynArray evaluations{Ligne(Eleve, CompetenceA, LienA), Ligne(Eleve, 999, LienA),
                                                         Ligne(Eleve, CompetenceB, LienB)};
  EXPECT_THROW(S->CreerListe(evaluations), EExceptionArticleInexistant);
  EXPECT_EQ(Evaluations().NbArticles(), 1u);
  EXPECT_NE(Evaluations().NumeroRelation(Eleve, CompetenceA, LienA), 0u);
  EXPECT_EQ(Evaluations().NumeroRelation(Eleve, CompetenceB, LienB), 0u);

  // The validations' list: the table's own refusal of a second row of the
  // same pupil, element and link stops it.
  const TTypeRelationEleveElementPilierDynArray validations{
      Validation(Eleve, ElementA, LienA), Validation(Eleve, ElementA, LienA), Validation(Eleve, ElementB, LienB)};
  EXPECT_THROW(E->CreerListe(validations), Exception);
  EXPECT_EQ(Validations().NbArticles(), 1u);
  EXPECT_NE(Validations().NumeroRelation(Eleve, ElementA, LienA), 0u);
  EXPECT_EQ(Validations().NumeroRelation(Eleve, ElementB, LienB), 0u);
}

// A list of rows whose second the table declines (its Creer answering 0),
// given to ACreerListe: refused as a whole, the first row alone created,
// the third not asked for.
template <class T, class TLignes>
void DeuxiemeLigneDeclinee(TXiClientServeur<T>& ATable, const TLignes& ALignes,
                           const std::function<void(const TLignes&)>& ACreerListe) {
  TStockageEssai<T> stockage(ATable, 2);
  EXPECT_THROW(ACreerListe(ALignes), EResultat);
  EXPECT_EQ(stockage.Creations(), 2);
  EXPECT_EQ(ATable.NbArticles(), 1u);
}

// A row the table declines stops either list as a refused reference does.
TEST_F(EvaluationsEleves, CreerListeArreteeParUneLigneDeclinee) {
  DeuxiemeLigneDeclinee<TypeRelationEleveCompetence, TTypeRelationEleveCompetenceDynArray>(
      Evaluations(),
      {Ligne(Eleve, CompetenceA, LienA), Ligne(Eleve, CompetenceB, LienB), Ligne(Eleve, CompetenceA, LienB)},
      [&](const TTypeRelationEleveCompetenceDynArray& ALignes) { S->CreerListe(ALignes); });
  EXPECT_NE(Evaluations().NumeroRelation(Eleve, CompetenceA, LienA), 0u);
  DeuxiemeLigneDeclinee<TypeRelationEleveElementPilier, TTypeRelationEleveElementPilierDynArray>(
      Validations(),
      {Validation(Eleve, ElementA, LienA), Validation(Eleve, ElementB, LienB), Validation(Eleve, ElementA, LienB)},
      [&](const TTypeRelationEleveElementPilierDynArray& ALignes) { E->CreerListe(ALignes); });
  EXPECT_NE(Validations().NumeroRelation(Eleve, ElementA, LienA), 0u);
}

TEST_F(EvaluationsEleves, IndividuChangeAvecSonGenre) {
  const uint32_t prof = B.CreerProfesseur(u"MARTIN");
  const uint32_t evaluation = Evaluation(CompetenceA, LienA);
  S->ModifierIndividu(evaluation, tGI_Professeur, prof);
  EXPECT_EQ(Lire(Evaluations(), evaluation).GenreIndividu, tGI_Professeur);
  EXPECT_EQ(Lire(Evaluations(), evaluation).NumeroIndividu, prof);
  S->ModifierIndividu(evaluation, tGI_Administratif, 0);
  EXPECT_EQ(Lire(Evaluations(), evaluation).GenreIndividu, tGI_Administratif);
  EXPECT_EQ(Lire(Evaluations(), evaluation).NumeroIndividu, 0u);
  EXPECT_THROW(S->ModifierIndividu(999, tGI_Professeur, prof), EExceptionArticleInexistant);
}

// The array operations count their successes and record an absent row
// under OOT_ContinuerSiErreur.
TEST_F(EvaluationsEleves, TableauxComptentLesReussites) {
  const uint32_t prof = B.CreerProfesseur(u"MARTIN");
  const uint32_t e1 = Evaluation(CompetenceA, LienA);
  const uint32_t e2 = Evaluation(CompetenceB, LienB);
  const uint32_t absent = 999;
  const std::vector<uint32_t> numeros = {e1, absent, e2};
  struct TCasTableau {
    const char* Nom;
    std::function<IPtr<IResultat>()> Appel;
    std::function<bool(const TypeRelationEleveCompetence&)> Fait;
  };
  const TCasTableau cas[] = {
      {"niveau", [&] { return S->ModifierNiveauDAcquisitionTableau(numeros, 0, OOT_ContinuerSiErreur); },
       [](const TypeRelationEleveCompetence& L) { return L.NumeroNiveauDAcquisition == 0; }},
      {"date", [&] { return S->ModifierDateEvaluationTableau(numeros, 46000.0, OOT_ContinuerSiErreur); },
       [](const TypeRelationEleveCompetence& L) { return L.DateEvaluation == 46000.0; }},
      {"individu", [&] { return S->ModifierIndividuTableau(numeros, tGI_Professeur, prof, OOT_ContinuerSiErreur); },
       [&](const TypeRelationEleveCompetence& L) {
         return L.GenreIndividu == tGI_Professeur && L.NumeroIndividu == prof;
       }},
  };
  for (const TCasTableau& c : cas) {
    const IPtr<IResultatOperationTableau> partiel = Partiel(c.Appel());
    ASSERT_TRUE(partiel) << c.Nom;
    EXPECT_EQ(partiel->NombreReussites(), 2) << c.Nom;
    EXPECT_EQ(ResultatsServicesEssai::Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{absent}) << c.Nom;
    EXPECT_TRUE(c.Fait(Lire(Evaluations(), e1))) << c.Nom;
    EXPECT_TRUE(c.Fait(Lire(Evaluations(), e2))) << c.Nom;
  }
  const IPtr<IResultatOperationTableau> supprimes = Partiel(S->SupprimerTableau(numeros, OOT_ContinuerSiErreur));
  ASSERT_TRUE(supprimes);
  EXPECT_EQ(supprimes->NombreReussites(), 2);
  EXPECT_EQ(Evaluations().NbArticles(), 0u);
}

// The simple modifiers and the pupil-pillar link moved without checking the
// pillar again.
TEST_F(EvaluationsEleves, ModificateursSimples) {
  const uint32_t evaluation = Evaluation(CompetenceA, LienA);
  S->ModifierDateEvaluation(evaluation, 45200.0);
  S->ModifierDonneeImportee(evaluation, true);
  S->ModifierNiveauDAcquisition(evaluation, 0);
  S->ModifierNumeroRelElevePilier(evaluation, LienB);
  const TypeRelationEleveCompetence lu = Lire(Evaluations(), evaluation);
  EXPECT_EQ(lu.DateEvaluation, 45200.0);
  EXPECT_TRUE(static_cast<bool>(lu.Importee));
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, 0u);
  EXPECT_EQ(lu.NumeroRelationElevePilier, LienB);
  S->Supprimer(evaluation);
  EXPECT_EQ(Evaluations().NbArticles(), 0u);
  EXPECT_THROW(S->Supprimer(evaluation), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(EvaluationsEleves, ValidationsDElements) {
  uint32_t v = 0;
  E->Creer(Eleve, ElementA, LienA, Niveau, 45300.0, v);
  ASSERT_NE(v, 0u);
  TypeRelationEleveElementPilier lu = Lire(Validations(), v);
  EXPECT_EQ(lu.NumeroEleve, Eleve);
  EXPECT_EQ(lu.NumeroElementPilier, ElementA);
  EXPECT_EQ(lu.NumeroRelationElevePilier, LienA);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, Niveau);
  EXPECT_EQ(lu.Date, 45300.0);
  uint32_t w = 0;
  E->Creer(Eleve, ElementB, LienB, 0, 45301.0, w);
  const std::vector<uint32_t> numeros = {v, 999, w};
  const IPtr<IResultatOperationTableau> observations =
      Partiel(E->ModifierObservationTableau(numeros, u"Acquis", OOT_ContinuerSiErreur));
  ASSERT_TRUE(observations);
  EXPECT_EQ(observations->NombreReussites(), 2);
  EXPECT_EQ(Lire(Validations(), w).Observation, u"Acquis");
  E->ModifierDate(v, 45400.0);
  E->ModifierNiveauDAcquisition(v, 0);
  lu = Lire(Validations(), v);
  EXPECT_EQ(lu.Date, 45400.0);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, 0u);
  EXPECT_EQ(lu.Observation, u"Acquis");
  EXPECT_THROW(E->Supprimer(999), EExceptionArticleInexistant);
  const IPtr<IResultatOperationTableau> supprimes = Partiel(E->SupprimerTableau(numeros, OOT_ContinuerSiErreur));
  ASSERT_TRUE(supprimes);
  EXPECT_EQ(supprimes->NombreReussites(), 2);
  EXPECT_EQ(Validations().NbArticles(), 0u);
}

// A remote call of ModifierIndividu: the person's number goes as its
// genre's byte and the ident of the row in the genre's table, and comes
// back as the number of the row of that ident there; the same number under
// another genre is another row.
TEST_F(EvaluationsEleves, IndividuTraduitParLaTableDuGenreEnvoye) {
  const uint32_t prof = B.CreerProfesseur(u"MARTIN");
  TXiProfesseurHistorique& historiques = *Base().XiProfesseurHistorique();
  // A historical teacher under the teacher's number, of another ident.
  historiques.SetDernierIdent(Base().XiProfesseur()->GetIdentDeNumero(prof) + 500);
  while (historiques.NbArticles() < prof) {
    TypeProfesseurHistorique historique{};
    historique.Nom = u"ANCIEN" + IntToStr(static_cast<int64_t>(historiques.NbArticles()));
    Nouvelle(LigneBrute(historiques, historique));
  }
  const TDescriptionService& d = DescriptionServiceRelationEleveCompetence;
  const std::vector<IPtr<TInfoMethodeServiceInvocable>> table = ProxiesServices::ConstruireTable(d, &Base());
  int32_t m = 0;
  while (m < d.NombreMethodes && Chaine(d.Methodes[m].Nom) != u"ModifierIndividu") ++m;
  ASSERT_LT(m, d.NombreMethodes);
  TInfoParametreServiceInvocable* individu = table[m + 3]->ParametreParNom(u"ANumeroIndividu");
  TInfoParametreServiceInvocable* genre = table[m + 3]->ParametreParNom(u"AGenreIndividu");
  ASSERT_NE(individu, nullptr);
  ASSERT_NE(genre, nullptr);
  TGestionnaireConteneurs conteneurs;
  TConteneurParametre* conteneur = conteneurs.GetOrCreate(individu);
  TConteneurParametre* conteneurGenre = conteneurs.GetOrCreate(genre);
  auto& valeur = *static_cast<uint32_t*>(conteneur->FAdresseValeur);
  auto& valeurGenre = *static_cast<TypeGenreIndividu*>(conteneurGenre->FAdresseValeur);
  ISerialisateurParametre* serialisateur = individu->GetSerialisateur();

  struct TCasGenre {
    const char* Nom;
    TypeGenreIndividu Genre;
    uint32_t Ident;  // what travels
  };
  const TCasGenre cas[] = {
      {"professeur", tGI_Professeur, Base().XiProfesseur()->GetIdentDeNumero(prof)},
      {"historique", tGI_ProfesseurHistorique, historiques.GetIdentDeNumero(prof)},
      {"administration", tGI_Administratif, prof},  // no table: the number as it is
  };
  ASSERT_NE(cas[0].Ident, cas[1].Ident);
  for (const TCasGenre& c : cas) {
    valeurGenre = c.Genre;
    valeur = prof;
    TMemoryStream flux;
    {
      TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
      serialisateur->SerialiserValeur(conteneur, &ecrivain, false);
    }
    const std::vector<uint8_t> octets = flux.Octets();
    ASSERT_EQ(octets.size(), 5u) << c.Nom;
    EXPECT_EQ(octets[0], static_cast<uint8_t>(c.Genre)) << c.Nom;
    const uint32_t envoye = octets[1] | (octets[2] << 8) | (octets[3] << 16) | (static_cast<uint32_t>(octets[4]) << 24);
    EXPECT_EQ(envoye, c.Ident) << c.Nom;
    // The receiving side reads the ident back as its own number.
    valeur = 0;
    TBytesStream lu(octets);
    TBinaryFormatter lecteur(nullptr, true, &lu, false, nullptr);
    serialisateur->DeserialiserValeur(conteneur, &lecteur, false);
    EXPECT_EQ(valeur, prof) << c.Nom;
  }
  // A number without a row in the genre's table is refused before sending.
  valeurGenre = tGI_Professeur;
  valeur = 999;
  TMemoryStream flux;
  TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
  EXPECT_THROW(serialisateur->SerialiserValeur(conteneur, &ecrivain, false), EExceptionArticleInexistant);
}

TEST_F(EvaluationsEleves, EnregistresPourLesClientsDeLEcole) {
  for (const TGUID& guid : {IServiceRelationEleveCompetence::IID, IServiceRelationEleveElementPilier::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 10);
  }
}

}  // namespace ServicesRelationsEleveCompetenceTest
