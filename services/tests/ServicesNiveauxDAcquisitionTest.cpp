// The acquisition levels on a small school base holding the eight built-in
// levels: the one-field changes refused on an unmodifiable level while the
// whole-row change goes through (and alone can make it modifiable again),
// the unique order and label, a whole-row change of no row refused with
// nothing written, and the deletion that clears the level on the pupils'
// pillar rows and certificate data and deletes the results that use it,
// undone whole when a result cannot go. The certificate data's service is
// the real one; the pupils' results' services are recording doubles that
// delete the rows their array deletions name (but the one a test refuses)
// and set the level their array change names.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/Ressources.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_NiveauDAcquisition.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "services/marks/ImplServiceTrv_InfosBrevetEleve.h"
#include "services/marks/ImplServiceTrv_NiveauDAcquisition.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"

namespace ServicesNiveauxDAcquisitionTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

const Chaine cParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

class NiveauxDAcquisition : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceNiveauDAcquisition>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInfosBrevetEleve>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceNiveauDAcquisition>(B.Liste());
    // As a new base gets them.
    for (const TypeDefinitionNiveauDAcquisition& definition : NiveauxDAcquisitionPredefinis) {
      TypeNiveauDAcquisition niveau;
      Xi().InitialiserArticle(niveau);
      niveau.OrigineCreation = definition.Origine;
      niveau.Ordre = definition.Origine;
      niveau.Libelle = LoadResString(*definition.Libelle);
      niveau.Abreviation = LoadResString(*definition.Abreviation);
      niveau.Couleur = definition.Couleur;
      niveau.ActifPour = definition.ActifPour;
      niveau.Modifiable = definition.Modifiable;
      uint32_t numero = 0;
      S->CreerSurModele(niveau, numero);
      ASSERT_NE(numero, 0u);
    }
    SimulerSuppressions(DescriptionServiceRelationEleveCompetence, Base().XiRelationEleveCompetence());
    SimulerSuppressions(DescriptionServiceRelationEleveElementPilier, Base().XiRelationEleveElementPilier());
    SimulerSuppressions(DescriptionServiceRelationEleveSousItem, Base().XiRelationEleveSousItem());
    SimulerSuppressions(DescriptionServiceRelationEvaluationEleve, Base().XiRelationEvaluationEleve());
    D.Simuler(DescriptionServiceRelationElevePilierDeCompetence, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceRelationElevePilierDeCompetence, ASlot, u"ModifierNiveauDAcquisitionTableau"))
        return;
      const uint32_t niveau = *static_cast<const uint32_t*>(A[2]);
      for (const uint32_t relation : Tableau(A, 1))
        Changer(*Base().XiRelationElevePilierDeCompetence(), relation,
                [&](TypeRelationElevePilierDeCompetence& R) { R.NumeroNiveauDAcquisition = niveau; });
    });
  }
  void TearDown() override { S.reset(); }

  // The double of ADescription deletes the rows of ATable its array
  // deletion names, OOT_ContinuerSiErreur skipping the refused one.
  void SimulerSuppressions(const TDescriptionService& ADescription, TXiClientServeur_* ATable) {
    const TDescriptionService* description = &ADescription;
    D.Simuler(ADescription, [this, description, ATable](int32_t ASlot, void* const* A) {
      if (!Methode(*description, ASlot, u"SupprimerTableau")) return;
      for (const uint32_t numero : Tableau(A, 1))
        if (!(ATable == RefusTable && numero == RefusNumero)) ATable->Supprimer(numero);
    });
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiNiveauDAcquisition& Xi() const { return *Base().XiNiveauDAcquisition(); }
  uint32_t Origine(TypeOrigineCreationNiveauDAcquisition AOrigine) const { return Xi().NumeroNiveauDOrigine(AOrigine); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Xi(), Base().XiInfosBrevetEleve(), Base().XiRelationElevePilierDeCompetence(),
                                     Base().XiRelationEleveCompetence(), Base().XiRelationEleveElementPilier(),
                                     Base().XiRelationEleveSousItem(), Base().XiRelationEvaluationEleve()});
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceNiveauDAcquisition> S;
  TXiClientServeur_* RefusTable = nullptr;
  uint32_t RefusNumero = 0;
};

TEST_F(NiveauxDAcquisition, CreationsEtChampsSurNiveauNonModifiable) {
  ASSERT_EQ(Xi().NbArticles(), 8u);
  const uint32_t acquis = Origine(OCNDA_Acquis);
  EXPECT_FALSE(Lire(Xi(), acquis).Modifiable);
  EXPECT_TRUE(Lire(Xi(), Origine(OCNDA_Expert)).Modifiable);

  // The one-field changes, each refused on the built-in "acquired" level.
  const std::string avant = Etat();
  const std::vector<std::function<void()>> changements = {
      [&] { S->ModifierLibelle(acquis, u"Réussi"); },
      [&] { S->ModifierAbreviation(acquis, u"R"); },
      [&] { S->ModifierOrdre(acquis, 40); },
      [&] { S->ModifierCouleur(acquis, 0x00FF00); },
      [&] { S->ModifierActifPour(acquis, TypeChoixValidationCompetence{tGVC_Item}); },
      [&] { S->ModifierModifiable(acquis, true); },
  };
  for (size_t i = 0; i < changements.size(); ++i) EXPECT_EQ(MessageDe(changements[i]), cParDefaut) << i;
  EXPECT_EQ(Etat(), avant);

  // The whole row goes through whatever the flag, keeping the stored Ident;
  // the caller's record stays as it was passed.
  TypeNiveauDAcquisition niveau = Lire(Xi(), acquis);
  const uint32_t ident = niveau.Ident;
  niveau.Ident = ident + 77;
  niveau.Libelle = u"Réussi";
  niveau.Couleur = 0x00FF00;
  S->Modifier(acquis, niveau);
  EXPECT_EQ(niveau.Ident, ident + 77);
  const TypeNiveauDAcquisition stocke = Lire(Xi(), acquis);
  EXPECT_EQ(stocke.Ident, ident);
  EXPECT_EQ(stocke.Libelle, u"Réussi");
  EXPECT_EQ(stocke.Couleur, 0x00FF00);
  EXPECT_FALSE(stocke.Modifiable);

  // A user level: the table's defaults with the label and the order.
  uint32_t cree = 0;
  S->Creer(u"Approfondi", 20, cree);
  const TypeNiveauDAcquisition utilisateur = Lire(Xi(), cree);
  EXPECT_EQ(utilisateur.OrigineCreation, OCNDA_Utilisateur);
  EXPECT_EQ(utilisateur.Libelle, u"Approfondi");
  EXPECT_EQ(utilisateur.Ordre, 20);
  EXPECT_TRUE(utilisateur.ActifPour.EstVide());
  EXPECT_TRUE(utilisateur.Modifiable);
  S->ModifierAbreviation(cree, u"AP");
  S->ModifierCouleur(cree, 0x0000FF);
  S->ModifierActifPour(cree, TypeChoixValidationCompetence{tGVC_Evaluation, tGVC_Competence});
  S->ModifierOrdre(cree, 21);
  S->ModifierLibelle(cree, u"Approfondi+");
  const TypeNiveauDAcquisition change = Lire(Xi(), cree);
  EXPECT_EQ(change.Abreviation, u"AP");
  EXPECT_EQ(change.Couleur, 0x0000FF);
  EXPECT_EQ(change.ActifPour, (TypeChoixValidationCompetence{tGVC_Evaluation, tGVC_Competence}));
  EXPECT_EQ(change.Ordre, 21);
  EXPECT_EQ(change.Libelle, u"Approfondi+");
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(NiveauxDAcquisition, UnNiveauRenduNonModifiableNeRedevientModifiableQueParLaLigneEntiere) {
  uint32_t niveau = 0;
  S->Creer(u"Approfondi", 20, niveau);
  S->ModifierModifiable(niveau, false);
  EXPECT_FALSE(Lire(Xi(), niveau).Modifiable);
  EXPECT_EQ(MessageDe([&] { S->ModifierModifiable(niveau, true); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { S->ModifierLibelle(niveau, u"Autre"); }), cParDefaut);
  EXPECT_FALSE(Lire(Xi(), niveau).Modifiable);

  TypeNiveauDAcquisition record = Lire(Xi(), niveau);
  record.Modifiable = true;
  S->Modifier(niveau, record);
  S->ModifierLibelle(niveau, u"Autre");
  EXPECT_EQ(Lire(Xi(), niveau).Libelle, u"Autre");
}

TEST_F(NiveauxDAcquisition, OrdreEtLibelleUniques) {
  const std::string avant = Etat();
  uint32_t cree = 0;
  // The order of "acquired", then its label.
  EXPECT_ANY_THROW(S->Creer(u"Nouveau", OCNDA_Acquis, cree));
  EXPECT_ANY_THROW(S->Creer(Lire(Xi(), Origine(OCNDA_Acquis)).Libelle, 30, cree));
  EXPECT_EQ(Etat(), avant);

  S->Creer(u"Nouveau", 30, cree);
  const std::string apres = Etat();
  EXPECT_ANY_THROW(S->ModifierOrdre(cree, OCNDA_Expert));
  EXPECT_ANY_THROW(S->ModifierLibelle(cree, Lire(Xi(), Origine(OCNDA_Expert)).Libelle));
  TypeNiveauDAcquisition record = Lire(Xi(), cree);
  record.Ordre = OCNDA_Expert;
  EXPECT_ANY_THROW(S->Modifier(cree, record));
  EXPECT_EQ(Etat(), apres);
}

TEST_F(NiveauxDAcquisition, LigneEntiereSurUnNumeroSansLigne) {
  const std::string avant = Etat();
  TypeNiveauDAcquisition record = Lire(Xi(), Origine(OCNDA_Expert));
  record.Libelle = u"Fantôme";
  record.Ordre = 50;
  const TypeNiveauDAcquisition appelant = record;
  uint32_t absent = 0;
  S->Creer(u"Éphémère", 60, absent);
  Xi().Supprimer(absent);
  for (const uint32_t numero : {absent, 0u}) {
    EXPECT_EQ(MessageDe([&] { S->Modifier(numero, record); }), u"Article inexistant") << numero;
    EXPECT_THROW(S->Modifier(numero, record), EExceptionArticleInexistant);
  }
  // Nothing written, nothing created, the caller's record as it was.
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(record.Ident, appelant.Ident);
  EXPECT_EQ(record.Libelle, u"Fantôme");
}

class SuppressionNiveau : public NiveauxDAcquisition {
 protected:
  void SetUp() override {
    NiveauxDAcquisition::SetUp();
    if (HasFatalFailure()) return;
    Niveau = Origine(OCNDA_PresqueAcquis);
    Autre = Origine(OCNDA_Expert);
    Eleves = {B.CreerEleve(u"ALPHA", 0), B.CreerEleve(u"BETA", 0)};
    TypePalier palier{};
    palier.Libelle = u"P3";
    Palier = LigneBrute(*Base().XiPalier(), palier);
    TypePilierDeCompetence pilier{};
    pilier.Libelle = u"Langue française";
    Pilier = LigneBrute(*Base().XiPilierDeCompetence(), pilier);
    for (size_t e = 0; e < Eleves.size(); ++e) {
      const uint32_t niveau = e == 0 ? Niveau : Autre;
      TypeRelationElevePilierDeCompetence rp{};
      rp.NumeroEleve = Eleves[e];
      rp.NumeroPilierDeCompetence = Pilier;
      rp.NumeroPalier = Palier;
      rp.NumeroNiveauDAcquisition = niveau;
      Piliers.push_back(LigneBrute(*Base().XiRelationElevePilierDeCompetence(), rp));
      TypeInfosBrevetEleve infos{};
      infos.NumeroEleve = Eleves[e];
      infos.NumeroPalier = Palier;
      infos.NumeroRelationElevePilier = Piliers.back();
      infos.NumeroNiveauDAcquisitionSocle = niveau;
      Infos.push_back(LigneBrute(*Base().XiInfosBrevetEleve(), infos));
      // Two results of each kind per pupil, on distinct rows of what they
      // assess.
      for (uint32_t k = 1; k <= 2; ++k) {
        TypeRelationEleveCompetence rc{};
        rc.NumeroEleve = Eleves[e];
        rc.NumeroCompetence = k;
        rc.NumeroNiveauDAcquisition = niveau;
        Competences.push_back(LigneBrute(*Base().XiRelationEleveCompetence(), rc));
        TypeRelationEleveElementPilier re{};
        re.NumeroEleve = Eleves[e];
        re.NumeroElementPilier = k;
        re.NumeroNiveauDAcquisition = niveau;
        Elements.push_back(LigneBrute(*Base().XiRelationEleveElementPilier(), re));
        TypeRelationEleveSousItem rs{};
        rs.NumeroEleve = Eleves[e];
        rs.NumeroSousItem = k;
        rs.NumeroNiveauDAcquisition = niveau;
        SousItems.push_back(LigneBrute(*Base().XiRelationEleveSousItem(), rs));
        TypeRelationEvaluationEleve rv{};
        rv.NumeroEleve = Eleves[e];
        rv.NumeroRelationEvaluationSousItem = k;
        rv.NumeroNiveauDAcquisition = niveau;
        Evaluations.push_back(LigneBrute(*Base().XiRelationEvaluationEleve(), rv));
      }
    }
  }

  // Rows 0 and 1 of each kind are the first pupil's, of the deleted level.
  static std::vector<uint32_t> DuNiveau(const std::vector<uint32_t>& ALignes) { return {ALignes[0], ALignes[1]}; }

  uint32_t Niveau = 0;
  uint32_t Autre = 0;
  uint32_t Palier = 0;
  uint32_t Pilier = 0;
  std::vector<uint32_t> Eleves, Piliers, Infos, Competences, Elements, SousItems, Evaluations;
};

TEST_F(SuppressionNiveau, NiveauEteintSurLesPiliersEtLeBrevetResultatsSupprimes) {
  S->Supprimer(Niveau);
  EXPECT_FALSE(Xi().ArticleExiste(Niveau));
  // Kept with no level: the first pupil's certificate data and pillar row.
  EXPECT_EQ(Lire(*Base().XiInfosBrevetEleve(), Infos[0]).NumeroNiveauDAcquisitionSocle, 0u);
  EXPECT_EQ(Lire(*Base().XiRelationElevePilierDeCompetence(), Piliers[0]).NumeroNiveauDAcquisition, 0u);
  // The other pupil's rows keep their level.
  EXPECT_EQ(Lire(*Base().XiInfosBrevetEleve(), Infos[1]).NumeroNiveauDAcquisitionSocle, Autre);
  EXPECT_EQ(Lire(*Base().XiRelationElevePilierDeCompetence(), Piliers[1]).NumeroNiveauDAcquisition, Autre);
  // The results of the level gone, the others there.
  struct TCas {
    const char* Nom;
    TXiClientServeur_* Table;
    const std::vector<uint32_t>* Lignes;
  };
  const TCas cas[] = {{"competences", Base().XiRelationEleveCompetence(), &Competences},
                      {"elements", Base().XiRelationEleveElementPilier(), &Elements},
                      {"sous-items", Base().XiRelationEleveSousItem(), &SousItems},
                      {"evaluations", Base().XiRelationEvaluationEleve(), &Evaluations}};
  for (const TCas& c : cas) {
    for (size_t i = 0; i < c.Lignes->size(); ++i)
      EXPECT_EQ(c.Table->ArticleExiste((*c.Lignes)[i]), i >= 2) << c.Nom << " " << i;
  }
  // In the order of the cascade, each going on past a failing row.
  const std::string niveau = std::to_string(Niveau);
  EXPECT_EQ(
      D.Journal(),
      (std::vector<std::string>{
          "IServiceRelationEleveCompetence.SupprimerTableau(" + Liste(DuNiveau(Competences)) + ",1)",
          "IServiceRelationEleveElementPilier.SupprimerTableau(" + Liste(DuNiveau(Elements)) + ",1)",
          "IServiceRelationElevePilierDeCompetence.ModifierNiveauDAcquisitionTableau(" + Liste({Piliers[0]}) + ",0,1)",
          "IServiceRelationEleveSousItem.SupprimerTableau(" + Liste(DuNiveau(SousItems)) + ",1)",
          "IServiceRelationEvaluationEleve.SupprimerTableau(" + Liste(DuNiveau(Evaluations)) + ",1)"}));

  // A level nothing uses calls nobody; a built-in one goes like any other.
  const size_t appels = D.Journal().size();
  S->Supprimer(Origine(OCNDA_NonEvalue));
  EXPECT_FALSE(Xi().ArticleExiste(Origine(OCNDA_NonEvalue)));
  EXPECT_EQ(D.Journal().size(), appels);
  EXPECT_THROW(S->Supprimer(Niveau), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(SuppressionNiveau, UnResultatQuiResteDefaitToutLaSuppression) {
  const std::string avant = Etat();
  RefusTable = Base().XiRelationEleveSousItem();
  RefusNumero = SousItems[1];
  // The refused result is skipped; the level still named by it cannot go,
  // and everything done before is undone.
  EXPECT_ANY_THROW(S->Supprimer(Niveau));
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Xi().ArticleExiste(Niveau));
  EXPECT_EQ(D.NombreAppels(), 5);
}

TEST_F(SuppressionNiveau, SuppressionDUnTableau) {
  RefusTable = Base().XiRelationEleveCompetence();
  RefusNumero = Competences[0];
  const uint32_t libre = Origine(OCNDA_DebutAcquisition);
  const IPtr<IResultatOperationTableau> partiel =
      ResultatsServicesEssai::Partiel(S->SupprimerTableau({libre, Niveau, Autre}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  // The second level keeps the refused result, so it stays; the third goes
  // with its own results.
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{Niveau});
  EXPECT_FALSE(Xi().ArticleExiste(libre));
  EXPECT_TRUE(Xi().ArticleExiste(Niveau));
  EXPECT_FALSE(Xi().ArticleExiste(Autre));
  EXPECT_EQ(Lire(*Base().XiRelationEleveCompetence(), Competences[1]).NumeroNiveauDAcquisition, Niveau);
  EXPECT_EQ(S->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
}

}  // namespace ServicesNiveauxDAcquisitionTest
